#include "app/core/WindowRegistry.h"
#include "app/tests/AppFixtures.h"
#include "common/core/VbError.h"

#include <gtest/gtest.h>

using namespace cvn;
using namespace cvn::app;
using namespace cvn::app::test;

TEST(WindowRegistryTest, ArraysHaveTheirFixedBounds) {
    WindowRegistry r;
    EXPECT_FALSE(r.bHExists[0]);
    EXPECT_FALSE(r.sWExists[50]);
    EXPECT_EQ(errorOf([&] { (void)r.bHExists[51]; }), 9);
    EXPECT_EQ(errorOf([&] { (void)r.hZExists[-1]; }), 9);
    EXPECT_TRUE(r.openWindowFiles(4, 50).isEmpty());
    EXPECT_EQ(errorOf([&] { (void)r.openWindowFiles(5, 1); }), 9);
    EXPECT_EQ(errorOf([&] { (void)r.openWindowFiles(0, 51); }), 9);
    EXPECT_EQ(errorOf([&] { (void)r.transferPLFm[2]; }), 9);
    EXPECT_EQ(r.GBDesignerIndex.ubound(), 1);
}

TEST(WindowRegistryTest, ReportsAnyOpenDesignSlotOrWindowFlag) {
    WindowRegistry r;
    r.TestForWindowExists();
    EXPECT_FALSE(r.windowExists);

    r.bHExists[50] = true;
    r.TestForWindowExists();
    EXPECT_TRUE(r.windowExists);
    r.bHExists[50] = false;

    r.frmDesignerDetailsExists = true;
    r.TestForWindowExists();
    EXPECT_TRUE(r.windowExists);
    r.frmDesignerDetailsExists = false;

    r.frmEcGraph2DTCWindowExists = true;
    r.TestForWindowExists();
    EXPECT_TRUE(r.windowExists);
    r.frmEcGraph2DTCWindowExists = false;

    r.windowCounter = 5; // a drifted count is the caller's to repair
    r.TestForWindowExists();
    EXPECT_FALSE(r.windowExists);
    EXPECT_EQ(r.windowCounter, 5);
}

TEST(WindowRegistryTest, StartUpResetClearsItsMembersAndLeavesTheRest) {
    WindowRegistry r;
    r.windowCounter = 3;
    r.bHExists[2] = r.sWExists[50] = r.hZExists[1] = true;
    r.bHMarker = 2;
    r.sWMarker = 50;
    r.hZMarker = 1;
    r.frmZoneManageWindowExists = r.HPEditWindowExists = r.frmImport1Exists = true;
    r.frmFinanceWindowExists = true; // not one of the reset's flags
    r.PrintOption = 3;
    r.Graph2DSaveOption = 50;
    r.openCall = true;
    r.designerName = "Ann";
    r.logoFileName = "a.bmp";
    r.loadReportLogoFromFile = false;

    r.resetAtStartup("/docs/Corvane");

    EXPECT_EQ(r.MainDirectory, "/docs/Corvane");
    EXPECT_FALSE(r.anyDesignWindowOpen());
    EXPECT_EQ(r.bHMarker + r.sWMarker + r.hZMarker, 0);
    EXPECT_FALSE(r.frmZoneManageWindowExists || r.HPEditWindowExists || r.frmImport1Exists);
    EXPECT_TRUE(r.frmFinanceWindowExists);
    EXPECT_EQ(r.PrintOption, 0);
    EXPECT_EQ(r.Graph2DSaveOption, 0);
    EXPECT_FALSE(r.openCall);
    EXPECT_TRUE(r.designerName.isEmpty() && r.logoFileName.isEmpty());
    EXPECT_TRUE(r.loadReportLogoFromFile);
    EXPECT_EQ(r.windowCounter, 3);
}
