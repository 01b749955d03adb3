#include "heatpumps/core/PumpCatalogueIndex.h"

#include "common/core/Folders.h"
#include "common/core/Resources.h"
#include "heatpumps/core/PumpCatalogueFiles.h"
#include "heatpumps/core/PumpMessageParts.h"

#include <QCollator>
#include <QDir>

namespace cvn {

namespace {

constexpr int kMaxSeries = 101;

bool sameName(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

int PumpCatalogueIndex::compareNames(const QString& a, const QString& b) {
    static const QCollator collator = [] {
        QCollator c;
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    return collator.compare(a.toCaseFolded(), b.toCaseFolded());
}

bool PumpCatalogueIndex::ReadPumpList(PumpMessageSink& messages) {
    const QString path = PumpListFilePath();
    if (const auto unreadable = pumpFileUnreadable(path)) {
        messages.showPumpMessage(unreadable->message, PumpMessageStyle::Warning, QString());
        // A file there that cannot be read is never written over.
        readIncomplete = !unreadable->missing;
        return false;
    }
    PumpListFileContents contents = ParsePumpListFile(path);
    if (contents.countRead) {
        const int read = static_cast<int>(contents.manufacturers.size());
        mfgList.redim(0, read);
        for (int k = 0; k < read; ++k)
            mfgList[k] = std::move(contents.manufacturers[k]);
        mfgCount = read;
        readIncomplete = contents.error.number != 0;
    } else {
        readIncomplete = true;
    }
    if (contents.error.number != 0)
        messages.showPumpMessage(contents.error.messageText, PumpMessageStyle::Warning, QString());
    QDir::setCurrent(appDataPath());
    return true;
}

bool PumpCatalogueIndex::WritePumpList(QString* error) const {
    if (readIncomplete) {
        if (error)
            *error =
                ProgramText(16786, QStringLiteral("The pump list file was not read completely; it is not "
                                                  "written over, so that no manufacturer is lost."));
        return false;
    }
    QList<PumpList> entries;
    for (int m = 0; m < mfgCount; ++m)
        entries.append(mfgList[m]);
    return WritePumpListFile(PumpListFilePath(true), entries, error);
}

QString PumpCatalogueIndex::invalidFileNameText() {
    return ProgramText(
        16787,
        QStringLiteral("The filename must be a plain file name, without a folder or the characters / \\ :."));
}

QString PumpCatalogueIndex::seriesLimitText() {
    return ProgramText(
        16788, QStringLiteral("This manufacturer already has 101 series, the most a manufacturer can hold."));
}

QString PumpCatalogueIndex::checkMessage(int result) {
    if (result == -1) return invalidFileNameText();
    if (result == -2) return seriesLimitText();
    return result > 0 ? GetResourceText(result) : QString();
}

int PumpCatalogueIndex::CheckSeriesEntry(const PumpManufacturerInfo& mfg, const PumpSeriesInfo& series,
                                         bool editing, bool checkManufacturer, int activeMfg,
                                         int activeSeries, int newSeriesMfg) const {
    if (mfg.mfgName.isEmpty() || series.seriesName.isEmpty() || series.FileName.isEmpty()) return 4513;
    if (!isPlainSeriesFileName(series.FileName)) return -1;
    for (int i = 0; i < mfgCount; ++i) {
        const PumpList& entry = mfgList[i];
        // Names are compared as the lists sort them, ignoring case, like file names.
        const bool sameMfg = sameName(entry.mfgInfo.mfgName, mfg.mfgName);
        if (checkManufacturer && sameMfg && (!editing || i != activeMfg)) return 4514;
        for (int j = 0; j < entry.seriesCount; ++j) {
            const PumpSeriesInfo& s = entry.seriesInfo[j];
            const bool self = editing && i == activeMfg && j == activeSeries;
            if (self) continue;
            if (sameMfg && sameName(s.seriesName, series.seriesName)) return 4515;
            // Series files are looked up ignoring case, so names differing
            // only in case would share one file.
            if (s.FileName.compare(series.FileName, Qt::CaseInsensitive) == 0) return 4516;
        }
    }
    if (newSeriesMfg >= 0 && newSeriesMfg < mfgCount && mfgList[newSeriesMfg].seriesCount >= kMaxSeries)
        return -2;
    return 0;
}

void PumpCatalogueIndex::CopyMfgListEntry(int source, int destination) {
    const PumpList& s = mfgList[source];
    PumpList& d = mfgList[destination];
    d.mfgInfo = s.mfgInfo;
    d.seriesCount = s.seriesCount;
    for (int j = 0; j < s.seriesCount; ++j)
        d.seriesInfo[j] = s.seriesInfo[j];
}

void PumpCatalogueIndex::SortManufacturers() {
    const int spare = mfgCount;
    for (int i = 0; i <= mfgCount - 2; ++i)
        for (int j = i + 1; j <= mfgCount - 1; ++j)
            if (compareNames(mfgList[i].mfgInfo.mfgName, mfgList[j].mfgInfo.mfgName) > 0) {
                CopyMfgListEntry(i, spare);
                CopyMfgListEntry(j, i);
                CopyMfgListEntry(spare, j);
            }
    mfgList[spare] = PumpList{};
}

void PumpCatalogueIndex::SortSeries(int mfg) {
    PumpList& m = mfgList[mfg];
    for (int i = 0; i <= m.seriesCount - 2; ++i)
        for (int j = i + 1; j <= m.seriesCount - 1; ++j)
            if (compareNames(m.seriesInfo[i].seriesName, m.seriesInfo[j].seriesName) > 0)
                std::swap(m.seriesInfo[i], m.seriesInfo[j]);
}

int PumpCatalogueIndex::InsertNewManufacturer(const PumpManufacturerInfo& mfg, const PumpSeriesInfo& series) {
    if (mfgList.ubound() < mfgCount) mfgList.redimPreserve(mfgCount);
    PumpList entry;
    entry.mfgInfo = mfg;
    entry.seriesCount = 1;
    entry.seriesInfo[0] = series;
    mfgList[mfgCount] = std::move(entry);
    mfgCount += 1;
    mfgList.redimPreserve(mfgCount);
    mfgList[mfgCount] = PumpList{};
    SortManufacturers();
    int found = 0;
    for (int i = 0; i < mfgCount; ++i)
        if (mfgList[i].mfgInfo.mfgName == mfg.mfgName) found = i;
    return found;
}

int PumpCatalogueIndex::InsertNewSeries(int mfg, const PumpSeriesInfo& series) {
    PumpList& m = mfgList[mfg];
    m.seriesInfo[m.seriesCount] = series; // error 9 beyond 101 series: the check refuses that first
    m.seriesCount += 1;
    SortSeries(mfg);
    int found = 0;
    for (int j = 0; j < m.seriesCount; ++j)
        if (m.seriesInfo[j].seriesName == series.seriesName) found = j;
    return found;
}

void PumpCatalogueIndex::UpdateSeriesInformation(int& mfg, int& series, const PumpManufacturerInfo& mfgInfo,
                                                 const PumpSeriesInfo& seriesInfo) {
    mfgList[mfg].mfgInfo = mfgInfo;
    mfgList[mfg].seriesInfo[series] = seriesInfo;
    if (mfgList.ubound() < mfgCount) mfgList.redimPreserve(mfgCount);
    mfgList[mfgCount] = PumpList{};
    SortManufacturers();
    // The checks keep manufacturer names and a manufacturer's series names
    // unique, so the names find the edited entries again.
    for (int i = 0; i < mfgCount; ++i)
        if (mfgList[i].mfgInfo.mfgName == mfgInfo.mfgName) mfg = i;
    SortSeries(mfg);
    const PumpList& m = mfgList[mfg];
    for (int j = 0; j < m.seriesCount; ++j)
        if (m.seriesInfo[j].seriesName == seriesInfo.seriesName) series = j;
}

void PumpCatalogueIndex::DeleteSeries(int mfg, int series) {
    PumpList& m = mfgList[mfg];
    m.seriesCount -= 1;
    for (int j = series; j < m.seriesCount; ++j)
        m.seriesInfo[j] = m.seriesInfo[j + 1];
    m.seriesInfo[m.seriesCount] = PumpSeriesInfo{};
    if (m.seriesCount == 0) {
        mfgCount -= 1;
        for (int i = mfg; i < mfgCount; ++i)
            CopyMfgListEntry(i + 1, i);
    }
    mfgList.redimPreserve(mfgCount);
    mfgList[mfgCount] = PumpList{};
}

PumpSeriesForEditing ReadPumpSeries(const QString& fileName, PumpMessageSink& messages) {
    PumpSeriesForEditing out;
    const QString path = PumpSeriesFilePath(fileName);
    if (const auto unreadable = pumpFileUnreadable(path)) {
        messages.showPumpMessage(unreadable->message, PumpMessageStyle::Warning, QString());
        out.missing = true;
        return out;
    }
    PumpSeriesFileContents contents = ParsePumpSeriesFile(path);
    out.version = contents.version;
    out.pumps = std::move(contents.pumps);
    if (contents.error.number != 0) {
        out.complete = false;
        messages.showPumpMessage(contents.error.messageText, PumpMessageStyle::Warning, QString());
    }
    QDir::setCurrent(appDataPath());
    return out;
}

bool WritePumpFile(const QString& fileName, const PumpManufacturerInfo& mfg, const PumpSeriesInfo& series,
                   const std::vector<pump>& pumps, QString* error) {
    return WritePumpSeriesFile(PumpSeriesFilePath(fileName, true), mfg, series, pumps, error);
}

void CreatePumpRecord(std::vector<pump>& pumps, int index, int listCount) {
    if (static_cast<int>(pumps.size()) <= index) pumps.resize(static_cast<size_t>(index) + 1);
    const int16_t type = listCount > 0 ? pumps[0].pumpType : int16_t(0);
    pump p;
    NewDefaultPump(p, type);
    if (index > 0) {
        const pump& before = pumps[static_cast<size_t>(index) - 1];
        for (int i = 0; i <= 5; ++i)
            p.ewt[i].temperature = before.ewt[i].temperature;
        for (int m = 0; m <= 1; ++m)
            for (int i = 0; i <= 4; ++i) {
                p.eat[i].temperature[m] = before.eat[i].temperature[m];
                p.elf[i].percent[m] = before.elf[i].percent[m];
            }
    }
    pumps[static_cast<size_t>(index)] = std::move(p);
}

} // namespace cvn
