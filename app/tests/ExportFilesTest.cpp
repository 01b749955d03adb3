#include "app/core/ExportFiles.h"
#include "common/core/Folders.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace cvn;

using namespace cvn::app;

// A bore at x = 3.048 m, y = -6.096 m, 6 in across: the coordinates in each
// unit, and the radius (half of the 6 in) that answers CIRCLE's prompt.
TEST(GridScriptTest, OneCirclePerBoreInEachUnit) {
    struct Case {
        int unit;
        const char* centre;
        const char* radius;
    };
    const std::vector<std::pair<double, double>> bore = {{3.048, -6.096}};
    for (const Case& c : {Case{0, "10.00,-20.00", "0.25"},      // feet: 6 in = 0.5 ft
                          Case{1, "120.00,-240.00", "3.00"},    // inches
                          Case{2, "3.05,-6.10", "0.08"},        // meters: 0.1524 m across
                          Case{3, "304.80,-609.60", "7.62"}}) { // centimeters: 15.24 cm across
        EXPECT_EQ(gridScriptLines(6.0, bore, c.unit), QStringList({"circle", c.centre, c.radius})) << c.unit;
    }
    // The diameter in each unit, as the export's table gives it.
    EXPECT_DOUBLE_EQ(gridScriptDiameter(6, 0), 0.5);
    EXPECT_DOUBLE_EQ(gridScriptDiameter(6, 1), 6.0);
    EXPECT_NEAR(gridScriptDiameter(6, 2), 0.1524, 1e-12);
    EXPECT_NEAR(gridScriptDiameter(6, 3), 15.24, 1e-12);
}

TEST(GridScriptTest, NumbersKeepTwoDecimalsAndNoGrouping) {
    // 4 in across is 0.1016 m: radius 0.0508 m.
    const QStringList lines = gridScriptLines(4.0, {{1234.5, 0.0}, {0.004, 2.0}}, 2);
    EXPECT_EQ(lines, QStringList({"circle", "1234.50,0.00", "0.05", "circle", "0.00,2.00", "0.05"}));
    EXPECT_TRUE(gridScriptLines(6.0, {}, 0).isEmpty());
}

TEST(HybridExportTest, TablesFolderAndDatedCopyName) {
    EXPECT_EQ(hybridTableName(true), "Hyb_Hourly.hyb");
    EXPECT_EQ(hybridTableName(false), "Hyb_Monthly.hyb");
    EXPECT_EQ(hybridCopyFolder("/docs"), "/docs/Loads Files/Hybrid Data Files");
    const QDateTime when(QDate(2009, 3, 9), QTime(14, 5, 9));
    EXPECT_EQ(hybridCopyName(false, when), "Hyb_Monthly_03-09-2009_14_05_09.txt");
    EXPECT_EQ(hybridCopyName(true, QDateTime(QDate(2024, 11, 30), QTime(9, 0, 0))),
              "Hyb_Hourly_11-30-2024_09_00_00.txt");
}

TEST(ExportCopyTest, ACopyHoldsExactlyTheSourceBytes) {
    QTemporaryDir dir;
    const QString source = dir.filePath("Hyb_Monthly.hyb");
    const QByteArray bytes("Month\tCooling\r\n1\t12.5\n\xE9\x00\xFF end", 30);
    {
        QFile f(source);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    const QString target = dir.filePath("copy.txt");
    ASSERT_TRUE(copyFileExactly(source, target));
    QFile f(target);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), bytes);

    QString error;
    EXPECT_FALSE(copyFileExactly(dir.filePath("none.hyb"), dir.filePath("x.txt"), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(QFile::exists(dir.filePath("x.txt")));
}
