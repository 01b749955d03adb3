#pragma once
// What the heat pump targets share: the private pumps folder, the index
// written back and read again, and a series as the catalogue editor opens,
// evaluates and saves it.
#include "fuzz/FuzzSupport.h"
#include "heatpumps/core/PumpCatalogueFiles.h"
#include "heatpumps/core/PumpCatalogueIndex.h"
#include "heatpumps/core/PumpPerformance.h"

#include <QDir>
#include <QFileInfo>

namespace cvn::fuzz::pumps {

class Quiet : public PumpMessageSink {
public:
    void showPumpMessage(const QString&, PumpMessageStyle, const QString&) override {}
};

// The pumps folder of the private application-data folder (the setup of
// FuzzSupport sets that folder, so it is made first: never the user's own).
inline void removePumpsFolder() {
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

inline bool sameIndex(const PumpCatalogueIndex& a, const PumpCatalogueIndex& b) {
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

// Written back and read again, a completely read index is the same; true
// when it was read whole.
inline bool indexReadsBack(PumpCatalogueIndex& index, PumpMessageSink& quiet) {
    if (index.readIncomplete || !index.WritePumpList()) return false;
    PumpCatalogueIndex again;
    again.ReadPumpList(quiet);
    if (again.readIncomplete || !sameIndex(index, again))
        fuzz::broken("the index does not read back the same");
    return true;
}

// The series file of that name, as the editor opens, evaluates (cooling at
// 85 F entering water, heating at 45 F, nominal flow) and saves it; true
// when it held pumps to evaluate.
inline bool seriesEvaluatesAndReadsBack(const QString& fileName, const PumpManufacturerInfo& mfg,
                                        const PumpSeriesInfo& series, PumpMessageSink& quiet) {
    const PumpSeriesForEditing read = ReadPumpSeries(fileName, quiet);
    if (read.pumps.size() > 32768) fuzz::broken("more pumps than a 16-bit count");
    for (const pump& p : read.pumps)
        for (int mode = 0; mode <= 1; ++mode)
            (void)EvaluatePumpPerformance(p, mode, mode == 0 ? 85.0 : 45.0, mode == 0 ? 67.0 : 70.0,
                                          p.nominalFlow, 9.0);
    if (read.complete && !read.missing) {
        // One write settles the numbers to their file form; a second
        // write of what the first gave back must read back equal.
        if (WritePumpFile(fileName, mfg, series, read.pumps)) {
            const PumpSeriesForEditing first = ReadPumpSeries(fileName, quiet);
            if (!first.complete || first.pumps.size() != read.pumps.size())
                fuzz::broken("a saved series does not read back whole");
            if (WritePumpFile(fileName, mfg, series, first.pumps)) {
                const PumpSeriesForEditing second = ReadPumpSeries(fileName, quiet);
                if (!second.complete || second.pumps != first.pumps)
                    fuzz::broken("a saved series does not read back the same");
            }
        }
    }
    return !read.pumps.empty();
}

} // namespace cvn::fuzz::pumps
