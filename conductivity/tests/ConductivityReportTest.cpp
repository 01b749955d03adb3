#include "reports/core/ConductivityReportLayout.h"

#include "ConductivityTestSupport.h"
#include "reports/core/ReportDocument.h"

#include <gtest/gtest.h>

using namespace cvn;
using namespace cvn::conductivity::testing;

namespace {

ConductivityReportValues shownValues() {
    ConductivityReportValues v;
    v.projectName = "Pilot bore";
    v.resultValues = {"0.91", "10.0", "0.0", "3.00", "0.00", "3000.0", "0.00"};
    v.resultUnits = {QString::fromUtf8("Btu/(h*ft*°F)"), "W/ft", "gpm", "", "ft^2/day", "Watts",
                     QString::fromUtf8("h*ft*°F/Btu")};
    v.intervalStart = "12.0";
    v.intervalEnd = "40.0";
    v.groundTemperatureUnits = QString::fromUtf8("°F");
    v.thresholds = {"1.50", "10.00", "5.00", "5.00", "25.00", "20.00"};
    v.passed = {true, true, true, true, true, false};
    v.soilValues = {"0.200", "100.0", "0.0"};
    return v;
}

QString caption(const ReportLayout& l, const char* name) {
    return l.control(QString::fromLatin1(name))->caption;
}

TEST(ConductivityReport, BodyShowsWhatTheWindowShows) {
    ASSERT_TRUE(englishTexts());
    ReportLayout layout = conductivityReportLayout();
    fillConductivityReport(layout, shownValues());
    EXPECT_EQ(caption(layout, "ThermalConductivityLabel"),
              QString::fromUtf8("Thermal Conductivity (Btu/(h*ft*°F)) :"));
    EXPECT_EQ(caption(layout, "ThermalConductivityTextLabel"), "0.91");
    EXPECT_EQ(caption(layout, "InitialPeriodAnalyzedTextLabel"), "12.0 - 40.0 Hours");
    EXPECT_EQ(caption(layout, "PeriodAnalyzedTextLabel"), "12.0 - 40.0 Hours");
    EXPECT_EQ(caption(layout, "TestDurationTextLabel"), "28");
    EXPECT_EQ(caption(layout, "TempMethodLabel"), "(User-Estimated)");
    EXPECT_EQ(caption(layout, "SoilRockSpecificHeatTextLabel"), "N/A");
    EXPECT_EQ(caption(layout, "CommentsTextLabel"), "Comments");
    EXPECT_EQ(caption(layout, "PowerDeviationThresholdTextLabel"), "1.50 %");
    EXPECT_EQ(caption(layout, "AveragePowerTextLabel"), "3000.0 Watts");
    for (const char* grade : {"PowerDeviationTextLabel", "PowerVariationTextLabel", "TemperatureTextLabel",
                              "FlowRateTextLabel", "StabilityTextLabel"})
        EXPECT_EQ(caption(layout, grade), "Pass") << grade;
    EXPECT_EQ(caption(layout, "ReliabilityTextLabel"), "Fail");
    EXPECT_EQ(caption(layout, "Label1"), ">>");
    EXPECT_FALSE(layout.control("LnTimeLabel")->visible);
    EXPECT_EQ(layout.tag, "Thermal Conductivity Report - Detailed Form");
    EXPECT_TRUE(layout.control("imgLogo2")->visible);
    EXPECT_FALSE(layout.control("imgLogo")->visible); // the custom logo is off

    ConductivityReportValues estimated = shownValues();
    estimated.groundTemperatureEstimator = true;
    estimated.diffusivityEstimator = true;
    estimated.intervalEnd = "40.5";
    estimated.comments = "Grouted with bentonite";
    ReportLayout second = conductivityReportLayout();
    fillConductivityReport(second, estimated);
    EXPECT_EQ(caption(second, "TempMethodLabel"), "(Auto-Estimated)");
    EXPECT_EQ(caption(second, "SoilRockDensityTextLabel"), "100.0");
    EXPECT_EQ(caption(second, "TestDurationTextLabel"), "28.5");
    EXPECT_EQ(caption(second, "CommentsTextLabel"), "Grouted with bentonite");
}

TEST(ConductivityReport, PrintsOnNumberedPages) {
    ASSERT_TRUE(englishTexts());
    ReportLayout layout = conductivityReportLayout();
    fillConductivityReport(layout, shownValues());
    auto rows = std::make_shared<ReportRowSet>();
    rows->rows.emplace_back();
    ReportDocument document(std::move(layout), rows);
    EXPECT_GT(document.pageCount(), 1);
    int page = -1;
    QString text;
    ASSERT_TRUE(document.findControl(QStringLiteral("PageNumberLabel"), &page, nullptr, &text));
    EXPECT_EQ(text, QStringLiteral("1 / %1").arg(document.pageCount()));
    ASSERT_TRUE(document.findControl(QStringLiteral("Label16"), &page, nullptr, &text));
    EXPECT_EQ(page, document.pageCount() - 1);
}

} // namespace
