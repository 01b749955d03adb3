// The heat pump catalogue as the editor reads it and writes it back: the
// index PumpList.cvn and, after a line "%%", the series file of the index's
// first series. What is read must name no file outside the pumps folder,
// evaluate without a crash, and read back the same after it is written.
//
// The catalogue readers leave the application-data folder as the working
// folder, as the program expects; the fuzzer names its corpus folders
// relative to the folder it was started in, so each input puts that back.
#include "fuzz/FuzzSupport.h"
#include "heatpumps/core/PumpCatalogueFiles.h"
#include "heatpumps/core/PumpCatalogueIndex.h"
#include "heatpumps/core/PumpPerformance.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cmath>

using namespace cvn;

namespace {

class Quiet : public PumpMessageSink {
public:
    void showPumpMessage(const QString&, PumpMessageStyle, const QString&) override {}
};

// The pumps folder of the private application-data folder (the setup of
// FuzzSupport sets that folder, so it is made first: never the user's own).
void removePumpsFolder() {
    (void)fuzz::documentsFolder();
    QDir(QFileInfo(PumpListFilePath(true)).absolutePath()).removeRecursively();
}

// Puts the working folder back when an input is done.
class KeepWorkingFolder {
public:
    KeepWorkingFolder() : m_folder(QDir::currentPath()) {}
    ~KeepWorkingFolder() { QDir::setCurrent(m_folder); }
    KeepWorkingFolder(const KeepWorkingFolder&) = delete;
    KeepWorkingFolder& operator=(const KeepWorkingFolder&) = delete;

private:
    QString m_folder;
};

bool sameIndex(const PumpCatalogueIndex& a, const PumpCatalogueIndex& b) {
    if (a.mfgCount != b.mfgCount) return false;
    for (int m = 0; m < a.mfgCount; ++m) {
        const PumpList& x = a.mfgList[m];
        const PumpList& y = b.mfgList[m];
        if (!(x.mfgInfo == y.mfgInfo) || x.seriesCount != y.seriesCount) return false;
        for (int s = 0; s < x.seriesCount; ++s)
            if (!(x.seriesInfo[s] == y.seriesInfo[s])) return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const KeepWorkingFolder keep;
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const qsizetype cut = bytes.indexOf("\n%%\n");
    const QByteArray indexBytes = cut < 0 ? bytes : bytes.left(cut);
    const QByteArray seriesBytes = cut < 0 ? QByteArray() : bytes.mid(cut + 4);
    removePumpsFolder();
    fuzz::writeInput(reinterpret_cast<const uint8_t*>(indexBytes.constData()),
                     static_cast<size_t>(indexBytes.size()), PumpListFilePath(true));
    Quiet quiet;

    PumpCatalogueIndex index;
    index.ReadPumpList(quiet);
    for (int m = 0; m < index.mfgCount; ++m)
        for (int s = 0; s < index.mfgList[m].seriesCount; ++s)
            if (!isPlainSeriesFileName(index.mfgList[m].seriesInfo[s].FileName))
                fuzz::broken("a series file name that leaves the pumps folder was accepted");

    // Written back and read again, a completely read index is the same.
    if (!index.readIncomplete && index.WritePumpList()) {
        PumpCatalogueIndex again;
        again.ReadPumpList(quiet);
        if (again.readIncomplete || !sameIndex(index, again))
            fuzz::broken("the index does not read back the same");
    }

    // The first series, as the editor opens, evaluates and saves it.
    if (index.mfgCount > 0 && index.mfgList[0].seriesCount > 0 && !seriesBytes.isEmpty()) {
        const PumpManufacturerInfo& mfg = index.mfgList[0].mfgInfo;
        const PumpSeriesInfo& series = index.mfgList[0].seriesInfo[0];
        fuzz::writeInput(reinterpret_cast<const uint8_t*>(seriesBytes.constData()),
                         static_cast<size_t>(seriesBytes.size()), PumpSeriesFilePath(series.FileName, true));
        const PumpSeriesForEditing read = ReadPumpSeries(series.FileName, quiet);
        if (read.pumps.size() > 32768) fuzz::broken("more pumps than a 16-bit count");
        for (const pump& p : read.pumps)
            for (int mode = 0; mode <= 1; ++mode)
                (void)EvaluatePumpPerformance(p, mode, mode == 0 ? 85.0 : 45.0, mode == 0 ? 67.0 : 70.0,
                                              p.nominalFlow, 9.0);
        if (read.complete && !read.missing) {
            // One write settles the numbers to their file form; a second
            // write of what the first gave back must read back equal.
            if (WritePumpFile(series.FileName, mfg, series, read.pumps)) {
                const PumpSeriesForEditing first = ReadPumpSeries(series.FileName, quiet);
                if (!first.complete || first.pumps.size() != read.pumps.size())
                    fuzz::broken("a saved series does not read back whole");
                if (WritePumpFile(series.FileName, mfg, series, first.pumps)) {
                    const PumpSeriesForEditing second = ReadPumpSeries(series.FileName, quiet);
                    if (!second.complete || second.pumps != first.pumps)
                        fuzz::broken("a saved series does not read back the same");
                }
            }
        }
    }
    removePumpsFolder();
    return 0;
}
