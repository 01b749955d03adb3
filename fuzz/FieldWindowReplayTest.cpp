// Every horizontal and surface water design file of their corpus and
// regression folders opened in the real main window with a zone file of
// loads beside it: a file the reader refuses gives a message naming the file
// and no window; any other opens linked to its loads, calculates (finite,
// non-negative lengths), draws its graph, prints and saves to a file that
// opens again.

#include "fuzz/DesignReplaySupport.h"
#include "horizontal/core/HorizontalDesignFile.h"
#include "horizontal/ui/frmHZDesign.h"
#include "surfacewater/core/SurfaceWaterFiles.h"
#include "surfacewater/ui/frmSWDesign.h"

#include <gtest/gtest.h>

using namespace cvn;

TEST(FieldWindowReplay, HorizontalDesignFilesOpenWithLoadsAndCalculate) {
    if (!QFileInfo::exists(fuzz::englishLibrary())) GTEST_SKIP() << "the English library is not built";
    fuzz::DesignKindReplay kind;
    kind.target = "horizontal_design_file";
    kind.formName = "frmHZDesign";
    kind.linkLoads = [](const QString& path, const QString& zoneFile) {
        hz::HorizontalDesign d;
        hz::InitializeDesign(d, documentsPath());
        if (!hz::readHorizontalDesignFile(path, d, documentsPath()).ok) return false;
        d.workingZoneFile = zoneFile;
        d.workingZoneDirectory = QFileInfo(path).absolutePath();
        d.workingFileCheck = true;
        d.linkType = QStringLiteral("frmZoneManage");
        return hz::writeHorizontalDesignFile(path, d).ok;
    };
    kind.readsBack = [](const QString& path) {
        hz::HorizontalDesign d;
        hz::InitializeDesign(d, documentsPath());
        return hz::readHorizontalDesignFile(path, d, documentsPath()).ok;
    };
    kind.prepareWindow = [](QWidget* w) {
        if (auto* hzw = dynamic_cast<hz::frmHZDesign*>(w)) hzw->setTransferPauseMs(0);
    };
    const auto counts = fuzz::DesignWindowReplay(kind).run();
    EXPECT_GE(counts.files, 10);
    EXPECT_GE(counts.opened, 5) << "the program's own files open";
    EXPECT_GE(counts.calculated, 3) << "the program's own files calculate with their loads";
}

TEST(FieldWindowReplay, SurfaceWaterDesignFilesOpenWithLoadsAndCalculate) {
    if (!QFileInfo::exists(fuzz::englishLibrary())) GTEST_SKIP() << "the English library is not built";
    fuzz::DesignKindReplay kind;
    kind.target = "surfacewater_design_file";
    kind.formName = "frmSWDesign";
    kind.linkLoads = [](const QString& path, const QString& zoneFile) {
        SurfaceWaterDesign d;
        initializeDesign(d, documentsPath());
        if (!readSurfaceWaterDesignFile(path, d, documentsPath()).ok) return false;
        d.workingZoneFile = zoneFile;
        d.workingZoneDirectory = QFileInfo(path).absolutePath();
        d.workingFileCheck = true;
        d.linkType = QStringLiteral("frmZoneManage");
        return writeSurfaceWaterDesignFile(path, d).ok;
    };
    kind.readsBack = [](const QString& path) {
        SurfaceWaterDesign d;
        initializeDesign(d, documentsPath());
        return readSurfaceWaterDesignFile(path, d, documentsPath()).ok;
    };
    kind.prepareWindow = [](QWidget* w) {
        if (auto* sw = dynamic_cast<frmSWDesign*>(w)) sw->setTransferPauseMs(0);
    };
    const auto counts = fuzz::DesignWindowReplay(kind).run();
    EXPECT_GE(counts.files, 5);
    EXPECT_GE(counts.opened, 3) << "the program's own files open";
    EXPECT_GE(counts.calculated, 2) << "the program's own files calculate with their loads";
}
