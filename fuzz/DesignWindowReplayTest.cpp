// Every design file of the design-file corpus and regression folders opened
// in the real main window with a zone file of loads beside it: a file the
// reader refuses gives a message naming the file and no window; any other
// opens linked to its loads, calculates (finite, non-negative lengths),
// draws its graphs, prints and saves to a file that opens again.

#include "borehole/core/BoreholeDesignFile.h"
#include "borehole/ui/frmBHDesign.h"
#include "fuzz/DesignReplaySupport.h"

#include <gtest/gtest.h>

using namespace cvn;

TEST(DesignWindowReplay, CraftedDesignFilesOpenWithLoadsAndCalculate) {
    if (!QFileInfo::exists(fuzz::englishLibrary())) GTEST_SKIP() << "the English library is not built";
    fuzz::DesignKindReplay kind;
    kind.target = "design_file";
    kind.formName = "frmBHDesign";
    kind.linkLoads = [](const QString& path, const QString& zoneFile) {
        BoreholeDesign d;
        if (!readBoreholeDesignFile(path, d, documentsPath()).ok) return false;
        d.workingZoneFile = zoneFile;
        d.workingZoneDirectory = QFileInfo(path).absolutePath();
        d.workingFileCheck = true;
        d.linkType = QStringLiteral("frmZoneManage");
        return writeBoreholeDesignFile(path, d).ok;
    };
    kind.readsBack = [](const QString& path) {
        BoreholeDesign d;
        return readBoreholeDesignFile(path, d, documentsPath()).ok;
    };
    kind.prepareWindow = [](QWidget* w) {
        if (auto* bh = dynamic_cast<frmBHDesign*>(w)) bh->setTransferPauseMs(0);
    };
    const auto counts = fuzz::DesignWindowReplay(kind).run();
    EXPECT_GE(counts.files, 10);
    EXPECT_GE(counts.opened, 1) << "the sample file opens";
    EXPECT_GE(counts.calculated, 1) << "the sample file calculates with its loads";
}
