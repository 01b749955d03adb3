// The hybrid export files of the block zone's split.
#include "loads/core/AvgBlockHybridExport.h"
#include "loads/core/AvgBlockHybrid.h"

#include "common/core/TextFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace cvn;

namespace {

HybridExportTexts englishTexts() {
    return {QStringLiteral("Project Name:"), QStringLiteral("Zone"),  QStringLiteral("Filename"),
            QStringLiteral("Date:"),         QStringLiteral("Units"), QStringLiteral("Metric"),
            QStringLiteral("English")};
}

HybridExportInput input(bool hourly, bool metric) {
    HybridExportInput in;
    in.peakPercent[0] = 30;
    in.peakPercent[1] = 0;
    in.totalPercent[0] = 12.5;
    in.totalPercent[1] = 0;
    in.projectName = QStringLiteral("Office");
    in.workingZoneFile = QStringLiteral("block.zon");
    in.hybridModeOn = true;
    in.includesHourlyData = hourly;
    in.metric = metric;
    in.now = QDateTime(QDate(2024, 3, 7), QTime(14, 5, 9));
    return in;
}

struct Folder {
    QTemporaryDir dir;
    QString path(const QString& name) const { return QDir(dir.path()).filePath(name); }
    QStringList lines(const QString& name) const { return readTextLines(path(name)); }
    bool exists(const QString& name) const { return QFile::exists(path(name)); }
};

} // namespace

TEST(AvgBlockHybridExportTest, MonthlyFileWithoutHourlyLoads) {
    Folder f;
    writeFileAtomically(f.path(hybridHourlyFileName()), "old");
    AvgBlockLoads loads;
    loads.outputPeakArray(0, 0, 0) = 34.12; // 10.0 kW in metric
    loads.outputTotalArray(1, 0, 1) = 3412; // 1000.0 kWh in metric
    loads.outputPeakArray(2, 11, 1) = 12345.67;
    ASSERT_TRUE(writeHybridExportFiles(f.dir.path(), input(false, false), loads, englishTexts()));

    EXPECT_FALSE(f.exists(hybridHourlyFileName())); // an older hourly file is gone
    const QStringList l = f.lines(hybridMonthlyFileName());
    ASSERT_EQ(l.size(), 25);
    EXPECT_EQ(l[0], QStringLiteral("Monthly Hybrid Data"));
    EXPECT_EQ(l[1], QStringLiteral("Monthly Hybrid Data"));
    EXPECT_EQ(l[2], QStringLiteral("Project Name: Office"));
    EXPECT_EQ(l[3], QStringLiteral("Peak Cooling Slider:  30%"));
    EXPECT_EQ(l[4], QStringLiteral("Peak Heating Slider:  0%"));
    EXPECT_EQ(l[5], QStringLiteral("Total Cooling Slider:  12.5%"));
    EXPECT_EQ(l[6], QStringLiteral("Total Heating Slider:  0%"));
    EXPECT_EQ(l[7], QStringLiteral("Zone Filename: block.zon"));
    EXPECT_EQ(l[8], QStringLiteral("Date: 03/07/2024 14:05:09"));
    EXPECT_EQ(l[9], QStringLiteral("Units: English"));
    EXPECT_EQ(l[10], QStringLiteral(" "));
    EXPECT_TRUE(l[11].startsWith(QStringLiteral("Month,Orig Cooling Peak Loads,Geo Cooling Peak Loads,")));
    EXPECT_TRUE(l[11].endsWith(QStringLiteral("Geo Heating Total Loads,Hybrid Heating Total Loads")));
    EXPECT_EQ(l[12],
              QStringLiteral("(Month),(kBtu/hr),(kBtu/hr),(kBtu/hr),(kBtu/hr),(kBtu/hr),(kBtu/hr),(kBtu),"
                             "(kBtu),(kBtu),(kBtu),(kBtu),(kBtu)"));
    EXPECT_EQ(l[13], QStringLiteral("1,34.1,0.0,0.0,0.0,0.0,0.0,0.0,0.0,0.0,0.0,3412.0,0.0"));
    EXPECT_EQ(l[24], QStringLiteral("12,0.0,0.0,0.0,0.0,0.0,12345.7,0.0,0.0,0.0,0.0,0.0,0.0"));

    // The file ends each line with CR LF.
    QFile raw(f.path(hybridMonthlyFileName()));
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    EXPECT_TRUE(raw.readAll().startsWith("Monthly Hybrid Data\r\nMonthly Hybrid Data\r\n"));
}

TEST(AvgBlockHybridExportTest, MetricValuesAreDividedBy3412) {
    Folder f;
    AvgBlockLoads loads;
    loads.outputPeakArray(0, 0, 0) = 34.12;
    loads.outputTotalArray(1, 0, 1) = 3412;
    ASSERT_TRUE(writeHybridExportFiles(f.dir.path(), input(false, true), loads, englishTexts()));
    const QStringList l = f.lines(hybridMonthlyFileName());
    EXPECT_EQ(l[9], QStringLiteral("Units: Metric"));
    EXPECT_EQ(l[12],
              QStringLiteral("(Month),(kW),(kW),(kW),(kW),(kW),(kW),(kWh),(kWh),(kWh),(kWh),(kWh),(kWh)"));
    EXPECT_EQ(l[13], QStringLiteral("1,10.0,0.0,0.0,0.0,0.0,0.0,0.0,0.0,0.0,0.0,1000.0,0.0"));
}

TEST(AvgBlockHybridExportTest, HourlyAndMonthlyFilesWithHourlyLoads) {
    Folder f;
    AvgBlockLoads loads;
    loads.hybridHourlyLoads.redim(2, 8760, 1);
    loads.hybridHourlyLoads(0, 8760, 0) = 40;
    loads.hybridHourlyLoads(1, 8760, 0) = 20;
    loads.hybridHourlyLoads(2, 8760, 0) = 20;
    loads.hybridHourlyLoads(2, 0, 1) = -1.25;
    HybridExportInput in = input(true, false);
    in.workingZoneFile.clear();
    ASSERT_TRUE(writeHybridExportFiles(f.dir.path(), in, loads, englishTexts()));

    const QStringList h = f.lines(hybridHourlyFileName());
    ASSERT_EQ(h.size(), 8772);
    EXPECT_EQ(h[0], QStringLiteral("Hourly Hybrid Data"));
    EXPECT_EQ(h[2], QStringLiteral("Peak Cooling Slider:  30%"));
    EXPECT_EQ(h[4], QStringLiteral("Zone Filename: "));
    EXPECT_EQ(h[9], QStringLiteral("(Hr),(kBtu/hr),(kBtu/hr),(kBtu/hr),(kBtu/hr),(kBtu/hr),(kBtu/hr)"));
    EXPECT_EQ(h[10], QStringLiteral(" "));
    EXPECT_EQ(h[11], QStringLiteral("0,0.0,0.0,0.0,0.0,0.0,-1.3"));
    EXPECT_EQ(h[8771], QStringLiteral("8760,40.0,20.0,20.0,0.0,0.0,0.0"));

    const QStringList m = f.lines(hybridMonthlyFileName());
    ASSERT_EQ(m.size(), 24);
    EXPECT_EQ(m[1], QStringLiteral("Project Name: Office"));
    EXPECT_EQ(m[12], QStringLiteral("1,0.0,0.0,0.0,0.0,0.0,0.0,0.0,0.0,0.0,0.0,0.0,0.0"));
}

TEST(AvgBlockHybridExportTest, OutsideHybridModeBothFilesAreDeleted) {
    Folder f;
    writeFileAtomically(f.path(hybridHourlyFileName()), "old");
    writeFileAtomically(f.path(hybridMonthlyFileName()), "old");
    HybridExportInput in = input(true, false);
    in.hybridModeOn = false;
    EXPECT_TRUE(writeHybridExportFiles(f.dir.path(), in, AvgBlockLoads{}, englishTexts()));
    EXPECT_FALSE(f.exists(hybridHourlyFileName()));
    EXPECT_FALSE(f.exists(hybridMonthlyFileName()));
}
