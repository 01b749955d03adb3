// The horizontal and surface water project reports filled from the real
// windows: every row by control name in English and metric units (the same
// values to display rounding), the values the reports work out themselves
// (long-term soil temperatures, field area, pipe layout, ground shares), the
// report of each print option in a preview, and no report but a message for
// a design without results of its current inputs.
#include "common/core/Format.h"
#include "common/core/NumberText.h"
#include "common/core/Resources.h"
#include "common/ui/MessageBox.h"
#include "contracts/core/ProjectReportSource.h"
#include "horizontal/ui/HZReportSource.h"
#include "reports/core/HorizontalReportPart.h"
#include "reports/core/ProjectReportLayouts.h"
#include "reports/core/ReportPreparation.h"
#include "reports/core/ReportText.h"
#include "reports/tests/DesignWindows.h"
#include "reports/ui/ReportCommands.h"
#include "reports/ui/ReportPreviewWindow.h"
#include "surfacewater/ui/SWReportSource.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <gtest/gtest.h>

using namespace cvn;
using namespace cvn::test;

namespace {

// Tests that loop over these lists cover the short, the detailed and the residential layout of a
// design.
const ProjectReportKind HorizontalKinds[] = {ProjectReportKind::HZShort, ProjectReportKind::HZ,
                                             ProjectReportKind::HZResidential};
const ProjectReportKind SurfaceWaterKinds[] = {ProjectReportKind::SWShort, ProjectReportKind::SW,
                                               ProjectReportKind::SWResidential};

// The text a window control shows, by objectName.
QString shownText(const QWidget& w, const QString& name) {
    // The search goes through all nested children, so the control may sit on any page or frame of
    // the window.
    QWidget* c = w.findChild<QWidget*>(name);
    EXPECT_TRUE(c) << "the window has no " << name.toStdString();
    // A missing control is a null pointer, which qobject_cast passes on as null. The function then
    // falls through to the empty text at the end, and the test goes on after the failure recorded
    // above.
    if (auto* l = qobject_cast<QLabel*>(c)) return l->text();
    if (auto* e = qobject_cast<QLineEdit*>(c)) return e->text();
    if (auto* b = qobject_cast<QComboBox*>(c)) return b->currentText();
    if (auto* b = qobject_cast<QAbstractButton*>(c)) return b->text();
    if (auto* g = qobject_cast<QGroupBox*>(c)) return g->title();
    // A control of some other class also ends here, with an empty text and no failure of its own.
    // A row that copies a new class of control needs a cast added above.
    return {};
}

// The caption of a report label; empty when the layout has no such label.
std::optional<QString> printed(const ReportLayout& layout, const QString& name) {
    // The caption is copied into the result, so the text stays valid when the layout was a
    // temporary. A missing label gives nullopt, which compares unequal to every text, so an
    // EXPECT_EQ on it fails instead of passing as blank.
    const ReportControl* c = layout.control(name);
    if (!c) return std::nullopt;
    return c->caption;
}

// Fills a report straight from the window through its report source, without opening a preview.
ReportLayout filledHorizontal(ProjectReportKind kind, hz::frmHZDesign& w) {
    const auto source = hz::makeHorizontalReportSource(w);
    // The preparation ends in one of three ways: a document, a notCalculated text, or a fillError.
    // The check below prints whichever reason is there.
    ReportPreparation prepared = prepareHorizontalReport(kind, *source, ReportLogo{}, 12000);
    EXPECT_TRUE(prepared.document) << prepared.notCalculated.toStdString()
                                   << (prepared.fillError ? prepared.fillError->description().toStdString()
                                                          : std::string());
    // The layout is returned by value because the prepared document ends with this function. After
    // a failure an empty layout comes back, so later checks fail on missing labels and no null
    // document is read.
    return prepared.document ? prepared.document->layout() : ReportLayout{};
}

// The surface water twin of filledHorizontal, with the same handling of a failed preparation.
ReportLayout filledSurfaceWater(ProjectReportKind kind, frmSWDesign& w) {
    const auto source = makeSurfaceWaterReportSource(w);
    ReportPreparation prepared = prepareSurfaceWaterReport(kind, *source, ReportLogo{}, 12000);
    EXPECT_TRUE(prepared.document) << prepared.notCalculated.toStdString()
                                   << (prepared.fillError ? prepared.fillError->description().toStdString()
                                                          : std::string());
    return prepared.document ? prepared.document->layout() : ReportLayout{};
}

// A report row and the window controls it copies: the first control's text,
// then for each further control a blank and its text.
struct CopiedRow {
    // The report label's name; the row is skipped for layouts that have no such label.
    const char* label;
    // Window control names in the order they print, usually the value and then its unit.
    std::vector<const char*> controls;
};

// One table serves all three layouts of a design, although each layout carries a different choice
// of rows.
void expectCopied(const ReportLayout& layout, const QWidget& w, const std::vector<CopiedRow>& rows) {
    int found = 0;
    for (const CopiedRow& r : rows) {
        const auto text = printed(layout, QLatin1String(r.label));
        // A label the layout lacks is not an error here. Which variant has which label is checked
        // separately.
        if (!text) continue;
        ++found;
        QStringList parts;
        for (const char* c : r.controls)
            parts << shownText(w, QLatin1String(c));
        // The parts are joined by one blank: a value box showing 3 and a unit label showing gpm
        // must print as "3 gpm". A row with one control must equal that control's text exactly.
        EXPECT_EQ(*text, parts.join(QLatin1Char(' '))) << layout.layoutName.toStdString() << " " << r.label;
    }
    // Since missing labels are skipped, a table of misspelt names or an empty layout would
    // otherwise pass without comparing anything. At least 11 rows must have been found.
    EXPECT_GT(found, 10) << layout.layoutName.toStdString();
}

// In the trench and length rows, control index 0 feeds the cooling label, 1 the heating label and
// 2 the label with neither word. The day boxes run the other way from their rows here: SODayText_1
// is winter and SODayText_0 is summer.
const std::vector<CopiedRow> HorizontalRows = {
    {"TotalLengthCoolingTextLabel", {"CATotalLengthLabel_0"}},
    {"TotalLengthLabel", {"CATotalLengthLabel_2"}},
    {"TrenchNumberCoolingTextLabel", {"CATrenchNumberLabel_0"}},
    {"TrenchNumberHeatingTextLabel", {"CATrenchNumberLabel_1"}},
    {"TrenchNumberLabel", {"CATrenchNumberLabel_2"}},
    {"SingleTrenchLengthCoolingTextLabel", {"CATrenchLengthLabel_0"}},
    {"SingleTrenchLengthLabel", {"CATrenchLengthLabel_2"}},
    {"TotalPipeLengthHeatingTextLabel", {"CATotalPipeLengthLabel_1"}},
    {"SingleTrenchPipeLengthCoolingTextLabel", {"CAPipeLengthPerTrenchLabel_0"}},
    {"SingleTrenchPipeLengthLabel", {"CAPipeLengthPerTrenchLabel_2"}},
    {"UnitInletCoolingTextLabel", {"CAUnitInletLabel_0"}},
    {"SystemFlowRateHeatingTextLabel", {"CAFlowRateLabel_1"}},
    {"FlowRatePerTonTextLabel", {"FLFlowRateText", "FLFlowRateUnitsLabel"}},
    {"GroundTempTextLabel", {"SOGroundTempText", "SOGroundTempUnitsLabel"}},
    {"SoilTypeTextLabel", {"SOSoilTypeCombo"}},
    {"ThermalConductivityTextLabel", {"SOThermalConductivityText", "SOThermalConductivityUnitsLabel"}},
    {"ThermalDiffusivityTextLabel", {"SOThermalDiffusivityText", "SOThermalDiffusivityUnitsLabel"}},
    {"RegionalSwingTextLabel", {"SOAirTempSwingText", "SOAirTempSwingUnitsLabel"}},
    {"ExtremeDayWinterLabel", {"SODayText_1"}},
    {"ExtremeDaySummerLabel", {"SODayText_0"}},
    {"PipeResistanceTextLabel", {"PIPipeResistanceText", "PIPipeResistanceUnitsLabel"}},
    {"TimeTextLabel", {"PATimeText_0", "PATimeUnitsLabel_0"}},
    {"NumberOfTrenchesTextLabel", {"PASeparationText_6"}},
    {"TrenchSeparationLabel", {"PASeparationLabel_0"}},
    {"TrenchSeparationTextLabel", {"PASeparationText_0", "PASeparationUnitsLabel_0"}},
    {"TrenchDepthTextLabel", {"PASeparationText_1", "PASeparationUnitsLabel_1"}},
    {"TrenchWidthLabel", {"PASeparationLabel_2"}},
    {"TrenchWidthTextLabel", {"PASeparationText_2", "PASeparationUnitsLabel_2"}},
    {"CoolingTowerPumpTextLabel", {"EKWPumpPowerText_3", "EKWPumpPowerUnitsLabel_3"}},
    {"CoolingTowerFanTextLabel", {"EKWPumpPowerText_5", "EKWPumpPowerUnitsLabel_5"}},
    {"CoolingTowerFlowRateTextLabel", {"CAPercentPeakHybridLabel_0"}},
    {"CoolingRangeTextLabel1", {"CAPercentTotalHybridLabel_1"}},
};

// While a test runs the windows speak the program's English library and
// message boxes are answered OK (and logged).
struct Quiet {
    // Declare it first in a test, so that the locals declared after it are destroyed while the
    // English texts and the answerer are still in place.
    Quiet() {
        // The library is loaded from the build directory, so it has to be built before these tests
        // run. Expected captions such as "Pipe Type:" are English and depend on it.
        const QString english = QStringLiteral(CORVANE_BINARY_DIR "/resources/lib") +
                                resourceLibraryName(1033) + QStringLiteral(".so");
        EXPECT_TRUE(loadResourceLibraryFile(english)) << "the English language library is not built";
        // Some tests count the logged messages, so the log must not carry over entries from an
        // earlier test.
        clearMsgBoxLog();
        // With an answerer set, a message box gets its reply at once and the test does not wait
        // for a click.
        setMsgBoxAnswerer([](const MsgBoxCall&) { return vbOK; });
    }
    ~Quiet() {
        // The destructor puts the shared state back: no answerer, and the test texts in place of
        // the English library, so that tests which run later do not depend on this one. The log is
        // left as it is.
        setMsgBoxAnswerer({});
        loadResourceLibraryFile(QStringLiteral(REPORTS_TEST_TEXTS));
    }
};

// The leading number of a shown value ("1,234.5" reads 1234.5).
double number(const QString& text) {
    // The separators go first because reading stops at a character that is not part of the number:
    // "4,800.0 ft" becomes "4800.0 ft" and reads 4800. The copy is needed because remove changes
    // the string it is called on.
    return Val(QString(text).remove(QLatin1Char(',')));
}

} // namespace

TEST(HorizontalReports, RowsCopyTheWindowInBothUnitSystems) {
    Quiet quiet;
    // One window per unit system serves all three layouts, so filling one report must not disturb
    // the window for the next.
    for (bool metric : {false, true}) {
        auto w = calculatedHorizontalWindow(metric);
        for (ProjectReportKind kind : HorizontalKinds) {
            const ReportLayout l = filledHorizontal(kind, *w);
            expectCopied(l, *w, HorizontalRows);
            // The pipe type joins the pipe size in the detailed report, the
            // flow type in the others.
            const QString size = shownText(*w, "PIPipeDiameterCombo");
            const QString type = shownText(*w, "PIPipeResistanceCombo_0");
            const QString flow = shownText(*w, "PIPipeResistanceCombo_1");
            // With size S, pipe type T and flow F, the detailed report prints "S - T" and "F",
            // while the short and residential ones print "S" and "F - T". Both labels are checked,
            // so the type cannot go missing or print twice.
            const bool detailed = kind == ProjectReportKind::HZ;
            EXPECT_EQ(printed(l, "PipeSizeTextLabel"), detailed ? size + " - " + type : size);
            EXPECT_EQ(printed(l, "FlowTypeTextLabel"), detailed ? flow : flow + " - " + type);
            // The caption is the same in all three layouts, whether or not the pipe type is joined
            // to the size.
            EXPECT_EQ(printed(l, "PipeSizeLabel"), "Pipe Type:");
            // The title ends with the day of printing, so the expected text is built at run time.
            EXPECT_EQ(printed(l, "TitleLabel"),
                      "Horizontal Design Project Report - " + reportDateText(QDate::currentDate()));
            // The tag is the title without the date.
            EXPECT_EQ(l.tag, "Horizontal Design Project Report");
            // The residential layout has no field area, fixed area, prediction or resistance rows.
            const bool residential = kind == ProjectReportKind::HZResidential;
            // Absence is compared with the residential flag, so the test fails both when the
            // residential layout gains a row and when another layout loses it.
            EXPECT_EQ(l.control("FieldAreaTextLabel") == nullptr, residential);
            EXPECT_EQ(l.control("FixedAreaModeTextLabel") == nullptr, residential);
            EXPECT_EQ(l.control("TimeTextLabel") == nullptr, residential);
            EXPECT_EQ(l.control("PipeResistanceTextLabel") == nullptr, residential);
            // The concise layout has no regional swing or extreme day.
            EXPECT_EQ(l.control("RegionalSwingTextLabel") == nullptr, kind == ProjectReportKind::HZShort);
        }
    }
}

TEST(HorizontalReports, EnglishAndMetricReportsAgreeToDisplayRounding) {
    Quiet quiet;
    // Two separate windows hold the same design, one in each unit system, so the conversions are
    // tested from the inputs through to the printed text.
    auto english = calculatedHorizontalWindow(false);
    auto metric = calculatedHorizontalWindow(true);
    const ReportLayout e = filledHorizontal(ProjectReportKind::HZ, *english);
    const ReportLayout m = filledHorizontal(ProjectReportKind::HZ, *metric);
    // Lengths: 1200 ft and 1500 ft of trench, 200 ft and 250 ft per trench,
    // 4800 ft and 6000 ft of pipe; ft x 0.3048 = m, each shown to 0.1.
    struct Length {
        const char* label;
        double feet;
    };
    // The numbers fit together: both modes have 6 trenches (1200 / 200 and 1500 / 250) and 4 ft of
    // pipe per ft of trench (4800 / 1200 and 6000 / 1500).
    const Length lengths[] = {
        {"TotalLengthCoolingTextLabel", 1200},       {"TotalLengthHeatingTextLabel", 1500},
        {"SingleTrenchLengthCoolingTextLabel", 200}, {"SingleTrenchLengthHeatingTextLabel", 250},
        {"TotalPipeLengthCoolingTextLabel", 4800},   {"TotalPipeLengthHeatingTextLabel", 6000}};
    for (const Length& x : lengths) {
        // The tolerance is half of the last shown digit, 0.05, plus a little for binary fractions.
        EXPECT_NEAR(number(*printed(e, x.label)), x.feet, 0.051) << x.label;
        // For 200 ft the exact value is 60.96 m, which shows as 61.0 and is 0.04 off, inside the
        // tolerance.
        EXPECT_NEAR(number(*printed(m, x.label)), x.feet * 0.3048, 0.051) << x.label;
    }
    // A count has no unit, so both reports must print the very same text.
    EXPECT_EQ(printed(e, "TrenchNumberCoolingTextLabel"), printed(m, "TrenchNumberCoolingTextLabel"));
    // Long-term soil temperature: 50 F less the penalties -2 F and 3 F gives
    // 52 and 47 F; in C, (50 - 32) x 5/9 = 10, less -1.11 and 1.67: 11.1 and 8.3.
    EXPECT_EQ(printed(e, "LongTermSoilTemperaturesCoolingTextLabel"), QString::fromUtf8("52 °F"));
    EXPECT_EQ(printed(e, "LongTermSoilTemperaturesHeatingTextLabel"), QString::fromUtf8("47 °F"));
    // A penalty is a temperature difference, so it is scaled by 5/9 without the offset of 32: -2 F
    // becomes -1.11. Subtracting it from 10 gives 11.11, shown as 11.1. Converting it as a
    // temperature would give a wrong result.
    EXPECT_EQ(printed(m, "LongTermSoilTemperaturesCoolingTextLabel"), QString::fromUtf8("11.1 °C"));
    // Here 3 F becomes 1.67, and 10 - 1.67 = 8.33 prints as 8.3.
    EXPECT_EQ(printed(m, "LongTermSoilTemperaturesHeatingTextLabel"), QString::fromUtf8("8.3 °C"));
    // Field area: the fixed area of 300 ft x 300 ft, or 91.44 m x 91.44 m.
    EXPECT_EQ(printed(e, "FieldAreaTextLabel"), "90000.0 ft^2");
    // 91.44 x 91.44 = 8361.27, shown to one decimal. The area prints without a thousands separator
    // in both unit systems.
    EXPECT_EQ(printed(m, "FieldAreaTextLabel"), "8361.3 m^2");
    EXPECT_EQ(printed(e, "FieldAreaLabel"), "Total Area");
    // Trench separation 20 ft = 6.1 m, as the layout page shows it.
    EXPECT_NEAR(number(*printed(e, "TrenchSeparationTextLabel")), 20, 0.051);
    // 20 x 0.3048 = 6.096, so the 6.1 on the page is within the tolerance.
    EXPECT_NEAR(number(*printed(m, "TrenchSeparationTextLabel")), 20 * 0.3048, 0.051);
}

TEST(HorizontalReports, PipeConfigurationRowsFollowTheArrangement) {
    Quiet quiet;
    auto w = calculatedHorizontalWindow(false);
    // A vertical slinky: loop pitch (box 0) and loop diameter (box 1).
    w->findChild<QAbstractButton*>("PAConfigurationOption_3")->click();
    // The click changes the design, and a report is refused when inputs have changed since the
    // results were taken. Results are therefore taken again before the fill.
    hz::takeRunResults(w->design());
    ReportLayout l = filledHorizontal(ProjectReportKind::HZ, *w);
    // The same labels serve both arrangements: a slinky prints pitch and diameter where a standard
    // layout prints vertical and horizontal separation. Captions are checked together with values
    // for that reason.
    EXPECT_EQ(printed(l, "PipeConfigurationTextLabel"), "Slinky");
    EXPECT_EQ(printed(l, "PipeLayoutLabel"), "Pipe Layout:");
    EXPECT_EQ(printed(l, "PipeLayoutTextLabel"), "Vertical");
    EXPECT_EQ(printed(l, "PipeVerticalSeparationOrPitchLabel"), "Loop Pitch:");
    EXPECT_EQ(printed(l, "PipeVerticalSeparationOrPitchTextLabel"),
              shownText(*w, "PAInTrenchConfigurationText_0") + " " +
                  shownText(*w, "PAInTrenchConfigurationUnitsLabel_0"));
    EXPECT_EQ(printed(l, "PipeHorizontalSeparationOrDiameterLabel"), "Loop Diameter:");
    EXPECT_EQ(printed(l, "PipeHorizontalSeparationOrDiameterTextLabel"),
              shownText(*w, "PAInTrenchConfigurationText_1") + " " +
                  shownText(*w, "PAInTrenchConfigurationUnitsLabel_1"));
    // One row of pipes: no horizontal separation, which prints as a blank.
    w->findChild<QAbstractButton*>("PAConfigurationOption_0")->click();
    // The same window is switched over, so this also shows that nothing of the slinky captions
    // stays behind in the next report.
    hz::takeRunResults(w->design());
    l = filledHorizontal(ProjectReportKind::HZ, *w);
    EXPECT_EQ(printed(l, "PipeConfigurationTextLabel"), "Standard");
    EXPECT_EQ(printed(l, "PipeLayoutLabel"), "Pipe Layout [X x Y]:");
    // Option 0 has one column, so the whole pipe count stands after the x.
    EXPECT_EQ(printed(l, "PipeLayoutTextLabel"), "1 x " + shownText(*w, "PAPipeNumberText"));
    EXPECT_EQ(printed(l, "PipeVerticalSeparationOrPitchLabel"), "Vertical Separation:");
    // The label is still present and its caption is a single blank. A missing label or an empty
    // caption would fail here.
    EXPECT_EQ(printed(l, "PipeHorizontalSeparationOrDiameterLabel"), " ");
    EXPECT_EQ(printed(l, "PipeHorizontalSeparationOrDiameterTextLabel"), " ");
    EXPECT_EQ(printed(l, "FixedAreaModeTextLabel"), "Off");
}

// Calls the text function directly and needs no window, so odd input such as letters in the pipe
// count can be tried.
TEST(HorizontalReports, StandardPipeLayoutText) {
    Quiet quiet;
    struct Case {
        // Counts from 0, and the X that prints is option + 1.
        int option;
        // The count as text, the way it stands in the window's box.
        const char* pipes;
        bool offset;
        const char* text;
    };
    // Y is the pipe count divided by X: option 2 with 6 pipes gives 6 / 3 = 2, and option 1 with 5
    // pipes gives 5 / 2 = 2.5. Text without a number counts as 0, so "abc" with option 2 gives 0 /
    // 3 = 0.
    const Case cases[] = {
        {0, "4", true, "1 x 4  Offset"},                             // two blanks before the word
        {2, "6", false, "3 x 2"},        {1, "5", false, "2 x 2.5"}, // the quotient is not rounded
        {1, "4", true, "2 x 2  Offset"}, {2, "abc", false, "3 x 0"}, // no number reads as 0
    };
    for (const Case& c : cases)
        EXPECT_EQ(standardPipeLayoutText(c.option, QLatin1String(c.pipes), c.offset), QLatin1String(c.text))
            << c.text;
}

TEST(HorizontalReports, HybridSharesPrintTheGroundsShareAndTheWindowsCaption) {
    Quiet quiet;
    auto w = calculatedHorizontalWindow(false);
    // The slider holds the share taken off the ground at peak cooling. The report prints both
    // sides of it: 25% for the hybrid part and 100 - 25 = 75% for the ground.
    w->findChild<QSlider*>("CAHybridPeakSlider_0")->setValue(25);
    // Makes sure the slider's change has reached the window's label before the report copies it;
    // otherwise the checks below would compare old values.
    ASSERT_EQ(shownText(*w, "CAPercentPeakHybridLabel_0"), "25%");
    hz::takeRunResults(w->design());
    // The residential layout is left out because it has no load balance rows.
    for (ProjectReportKind kind : {ProjectReportKind::HZ, ProjectReportKind::HZShort}) {
        const ReportLayout l = filledHorizontal(kind, *w);
        EXPECT_EQ(printed(l, "LoadBalanceTextLabel"), "75%");
        // The second slider was not moved, so the ground keeps the full share there.
        EXPECT_EQ(printed(l, "LoadBalanceTextLabel1"), "100%");
        EXPECT_EQ(printed(l, "CoolingTowerFlowRateTextLabel"), "25%");
        EXPECT_EQ(printed(l, "CoolingTowerFlowRateTextLabel1"), shownText(*w, "CAPercentPeakHybridLabel_1"));
        EXPECT_EQ(printed(l, "LoadBalanceLabel"), "Geo Peak (%)");
        // The two blanks after "Hybrid" belong to the caption and must be kept.
        EXPECT_EQ(printed(l, "CoolingTowerFlowRateLabel"), "Hybrid  Peak (%)");
        EXPECT_EQ(printed(l, "CapacityLabel"), "Geo Total (%)");
        EXPECT_EQ(printed(l, "OptionalCoolingTowerLabel"), "Cooling");
    }
}

namespace {

// Indexes 0 and 1 of the header head loss boxes are header cooling and heating, and 2 and 3 are
// the same for the sub-header. The header length boxes go by place instead: 0 in water, 1 in soil,
// then 2 and 3 for the sub-header. SOSwingdegCLabel is the unit of three rows, the swing and both
// corrected temperatures.
const std::vector<CopiedRow> SurfaceWaterRows = {
    {"CircuitLengthLabel", {"CALoopLengthLabel_2"}},
    {"CircuitLengthCoolingTextLabel", {"CALoopLengthLabel_0"}},
    {"CircuitLengthHeatingTextLabel", {"CALoopLengthLabel_1"}},
    {"NumberOfCircuitsCoolingTextLabel", {"CALoopNumberLabel_0"}},
    {"MaxParallelCircuitsHeatingTextLabel", {"CAMaxParallelLoopNumberLabel_1"}},
    {"ApproachTempLabel", {"CAApproachTempLabel_2"}},
    {"ApproachTempCoolingTextLabel", {"CAApproachTempLabel_0"}},
    {"TotalLossLabel", {"CATotalLossLabel_2"}},
    {"TotalLossHeatingTextLabel", {"CATotalLossLabel_1"}},
    {"HeaderLossCoolingTextLabel", {"CAHeaderLossLabel_0"}},
    {"CircuitLossLabel", {"CALoopLossLabel_2"}},
    {"CircuitLossHeatingTextLabel", {"CALoopLossLabel_1"}},
    {"SystemFlowRateLabel", {"CAFlowRateLabel_2"}},
    {"SystemFlowRateCoolingTextLabel", {"CAFlowRateLabel_0"}},
    {"SystemFlowRateHeatingTextLabel", {"CAFlowRateLabel_1"}},
    {"PrimaryHeaderFlowRateLabel", {"CAPrimaryHeaderFlowRateLabel_2"}},
    {"PrimaryHeaderFlowRateCoolingTextLabel", {"CAPrimaryHeaderFlowRateLabel_0"}},
    {"BranchHeaderFlowRateHeatingTextLabel", {"CABranchHeaderFlowRateLabel_1"}},
    {"CircuitFlowRateCoolingTextLabel", {"CACircuitFlowRateLabel_0"}},
    {"TotalLengthCoolingTextLabel", {"CATotalLengthLabel_0"}},
    {"CoolingTextLabel1", {"FLMinFlowText_0", "FLMinFlowUnitsLabel_0"}},
    {"HeatingTextLabel1", {"FLMinFlowText_1", "FLMinFlowUnitsLabel_1"}},
    {"DepthOfHeaderTextLabel", {"SOHeaderDepthText", "SOHeaderDepthUnitsLabel"}},
    {"SoilTypeTextLabel", {"SOSoilTypeCombo"}},
    {"RegionalSwingTextLabel", {"SOAirTempSwingText", "SOSwingdegCLabel"}},
    {"ExtremeDayWinterLabel", {"SODayText_1"}},
    {"ExtremeDaySummerLabel", {"SODayText_0"}},
    {"CorrectedTempWinterLabel", {"SOCorrectedTempText_1", "SOSwingdegCLabel"}},
    {"CorrectedTempSummerLabel", {"SOCorrectedTempText_0", "SOSwingdegCLabel"}},
    {"SurfaceWaterTypeTextLabel", {"WASurfaceWaterTypeCombo"}},
    {"SurfaceAreaTextLabel", {"WASurfaceAreaText", "WASurfaceAreaUnitsLabel"}},
    {"CircuitPipeDepthTextLabel", {"WALoopPipeDepthText", "WALoopPipeDepthUnitsLabel"}},
    {"CircuitSummerTextLabel", {"WALoopTempText_0", "WALoopTempUnitsLabel_0"}},
    {"CircuitWinterTextLabel", {"WALoopTempText_1", "WALoopTempUnitsLabel_1"}},
    {"HeaderSummerTextLabel", {"WAHeaderTempText_0", "WAHeaderTempUnitsLabel_0"}},
    {"HeaderWinterTextLabel", {"WAHeaderTempText_1", "WAHeaderTempUnitsLabel_1"}},
    {"CircuitPipeSizeTextLabel", {"PILoopPipeSizeCombo"}},
    {"EqvLengthTextLabel", {"PIExtraEqvLengthText", "PIExtraEqvLengthUnitsLabel"}},
    {"CoolingTextLabel4", {"PILoopHeadLossText_0", "PILoopHeadLossUnitsLabel_0"}},
    {"HeatingTextLabel4", {"PILoopHeadLossText_1", "PILoopHeadLossUnitsLabel_1"}},
    {"NumberOfHeadersTextLabel", {"PIHeaderNumberText_0"}},
    {"NumberOfBranchHeadersTextLabel", {"PIHeaderNumberText_1"}},
    {"HeaderPipeSizeTextLabel", {"PIHeaderPipeSizeCombo_0"}},
    {"SubHeaderPipeSizeTextLabel", {"PIHeaderPipeSizeCombo_1"}},
    {"InWaterLabel", {"PIHeaderLengthLabel_0"}},
    {"InSoilLabel", {"PIHeaderLengthLabel_1"}},
    {"InWaterTextLabel", {"PIHeaderLengthText_0", "PIHeaderLengthUnitsLabel_0"}},
    {"InSoilTextLabel", {"PIHeaderLengthText_1", "PIHeaderLengthUnitsLabel_1"}},
    {"InWaterSubHeaderTextLabel", {"PIHeaderLengthText_2", "PIHeaderLengthUnitsLabel_2"}},
    {"InSoilSubHeaderTextLabel", {"PIHeaderLengthText_3", "PIHeaderLengthUnitsLabel_3"}},
    {"CoolingTextLabel5", {"PIHeaderHeadLossText_0", "PIHeaderHeadLossUnitsLabel_0"}},
    {"HeatingTextLabel5", {"PIHeaderHeadLossText_1", "PIHeaderHeadLossUnitsLabel_1"}},
    {"SubHeaderCoolingTextLabel", {"PIHeaderHeadLossText_2", "PIHeaderHeadLossUnitsLabel_2"}},
    {"SubHeaderHeatingTextLabel", {"PIHeaderHeadLossText_3", "PIHeaderHeadLossUnitsLabel_3"}},
    {"CirculationPumpPowerTextLabel", {"EKWPumpPowerText_0", "EKWPumpPowerUnitsLabel_0"}},
};

// Owns the host and the windows made on it, so a test can ask for as many windows as it needs and
// leave the deleting to the fixture.
class SurfaceWaterReports : public ::testing::Test {
protected:
    // Runs after the test body has ended, when its local report sources are gone, and before the
    // fixture's members are destroyed. The windows are thus deleted while their host still exists.
    void TearDown() override { qDeleteAll(windows); }
    // The returned window belongs to the fixture, and a test must not delete it.
    frmSWDesign* window(bool metric) {
        windows << calculatedSurfaceWaterWindow(host, metric);
        return windows.last();
    }
    // Shared by all windows of one test. Each test gets a new fixture and with it a new host.
    StandaloneSWHost host;
    // Holds plain pointers that the list itself does not delete; a window created by hand must be
    // added here or it leaks.
    QList<frmSWDesign*> windows;
};

} // namespace

TEST_F(SurfaceWaterReports, RowsCopyTheWindowInBothUnitSystems) {
    Quiet quiet;
    for (bool metric : {false, true}) {
        frmSWDesign* w = window(metric);
        for (ProjectReportKind kind : SurfaceWaterKinds) {
            const ReportLayout l = filledSurfaceWater(kind, *w);
            expectCopied(l, *w, SurfaceWaterRows);
            EXPECT_EQ(printed(l, "TitleLabel"),
                      "Surface Water Design Project Report - " + reportDateText(QDate::currentDate()));
            EXPECT_EQ(l.tag, "Surface Water Design Project Report");
            // The style row prints the text of whichever option button is chosen. The test asks
            // the window which one that is and does not assume a default.
            EXPECT_EQ(printed(l, "CircuitStyleTextLabel"),
                      shownText(*w, w->findChild<QAbstractButton*>("PISlinkyOption_0")->isChecked()
                                        ? "PISlinkyOption_0"
                                        : "PICoilOption_0"));
            // The report takes the frame's title and adds a colon, so the caption follows the
            // title when that changes.
            EXPECT_EQ(printed(l, "CircuitHeadLossPerXLabel"), shownText(*w, "PIHeadLossFrame") + ":");
            EXPECT_EQ(printed(l, "HeaderHeadLossPerXLabel"), shownText(*w, "PIHeaderHeadLossFrame_0") + ":");
            EXPECT_EQ(printed(l, "NumberOfCircuitsLabel"), "Number of Circuits:");
            EXPECT_EQ(printed(l, "SurfaceWaterPropertiesLabel"), "Surface Water Properties");
            // The residential layout has no branch header, soil or minimum flow rows.
            const bool residential = kind == ProjectReportKind::SWResidential;
            // As in the horizontal test, the comparison works both ways: these six labels must be
            // missing from the residential layout and present in the short and detailed ones.
            for (const char* name :
                 {"BranchHeaderFlowRateCoolingTextLabel", "SubHeaderLabel", "InSoilSubHeaderTextLabel",
                  "DepthOfHeaderTextLabel", "CoolingTextLabel1", "HeaderSummerTextLabel"})
                EXPECT_EQ(l.control(QLatin1String(name)) == nullptr, residential) << name;
            // This label belongs to the short layout alone.
            EXPECT_EQ(l.control("CoolingLabel6") != nullptr, kind == ProjectReportKind::SWShort);
        }
    }
}

TEST_F(SurfaceWaterReports, EnglishAndMetricReportsAgreeToDisplayRounding) {
    Quiet quiet;
    // Both windows live on the same host and stay open together, so one unit system must not leak
    // into the other.
    const ReportLayout e = filledSurfaceWater(ProjectReportKind::SW, *window(false));
    const ReportLayout m = filledSurfaceWater(ProjectReportKind::SW, *window(true));
    // 3000 ft and 3600 ft of circuit in 6 parallel circuits: 500 ft and 600
    // ft each, 152.4 m and 182.88 m; head losses in ft and m of head; flows
    // in gpm and L/min (x 3.785411784).
    struct Value {
        const char* label;
        // The expected metric value is english times metricFactor, and the tolerance applies to
        // both reports.
        double english, metricFactor, tolerance;
    };
    // The lengths are per circuit and not totals: 3000 / 6 = 500 and 3600 / 6 = 600.
    const Value values[] = {{"CircuitLengthCoolingTextLabel", 500, 0.3048, 0.051},
                            {"CircuitLengthHeatingTextLabel", 600, 0.3048, 0.051},
                            {"CircuitLossCoolingTextLabel", 6.2, 0.3048, 0.051},
                            {"HeaderLossHeatingTextLabel", 1.6, 0.3048, 0.051},
                            {"SystemFlowRateCoolingTextLabel", 30, 3.785411784, 0.051},
                            {"CircuitFlowRateHeatingTextLabel", 3, 3.785411784, 0.051}};
    for (const Value& v : values) {
        EXPECT_NEAR(number(*printed(e, v.label)), v.english, v.tolerance) << v.label;
        // The tightest case is the circuit flow: 3 x 3.785411784 = 11.356, which shows as 11.4 and
        // is 0.044 off. A tolerance much below 0.05 would fail on correct output.
        EXPECT_NEAR(number(*printed(m, v.label)), v.english * v.metricFactor, v.tolerance) << v.label;
    }
    // An approach of 8.4 F is 4.7 K.
    EXPECT_NEAR(number(*printed(e, "ApproachTempCoolingTextLabel")), 8.4, 0.051);
    // The approach is a temperature difference, so it is divided by 1.8 with no offset: 8.4 / 1.8
    // = 4.667, shown as 4.7.
    EXPECT_NEAR(number(*printed(m, "ApproachTempCoolingTextLabel")), 8.4 / 1.8, 0.051);
    EXPECT_EQ(printed(e, "NumberOfCircuitsCoolingTextLabel"), "6");
    EXPECT_EQ(printed(m, "NumberOfCircuitsCoolingTextLabel"), "6");
    // The header depth keeps the window's two decimals in metric.
    const double depthFeet = number(*printed(e, "DepthOfHeaderTextLabel"));
    // Two roundings add up. The metric text has two decimals and may be off by 0.005 m, and the
    // English value it is compared with may be off by 0.05 ft, which is 0.01524 m. Together with
    // the slack this allows about 0.0203 m.
    EXPECT_NEAR(number(*printed(m, "DepthOfHeaderTextLabel")), depthFeet * 0.3048, 0.0051 + 0.05 * 0.3048);
    EXPECT_TRUE(printed(m, "DepthOfHeaderTextLabel")->endsWith(" m"));
}

TEST_F(SurfaceWaterReports, EachPrintOptionOpensItsLayoutInAPreview) {
    Quiet quiet;
    // Previews left open by an earlier test would add to the count of three checked at the end.
    for (ReportPreviewWindow* p : openReportPreviews())
        delete p;
    frmSWDesign* w = window(false);
    const auto source = makeSurfaceWaterReportSource(*w);
    for (ProjectReportKind kind : SurfaceWaterKinds) {
        ReportPreviewWindow* preview = ShowSurfaceWaterReport(kind, *source);
        // Stops the test before a null preview is read.
        ASSERT_TRUE(preview);
        // Compares the stored layout's name, which differs from the report name: rptSW2 against
        // rptSW.
        EXPECT_EQ(preview->document().layout().layoutName, projectLayoutName(kind));
        EXPECT_GE(preview->document().pageCount(), 1);
    }
    // Each call opens a window of its own, and a later report does not replace an earlier one.
    EXPECT_EQ(openReportPreviews().size(), 3);
    // The previews must go before the test ends, since other tests expect that none are open.
    for (ReportPreviewWindow* p : openReportPreviews())
        delete p;
}

// A design without results of its current inputs prints no report: the
// message says whether it was never calculated or changed since.
TEST_F(SurfaceWaterReports, NoReportWithoutCurrentResults) {
    Quiet quiet;
    // Made by hand because the helper returns a window that is already calculated. It is handed to
    // the fixture's list at once so that it is deleted with the others.
    auto* fresh = new frmSWDesign(&host);
    windows << fresh;
    fresh->Form_Load();
    // Cleared after loading, so a message shown while the window loads cannot count among the two
    // expected below.
    clearMsgBoxLog();
    const auto freshSource = makeSurfaceWaterReportSource(*fresh);
    // A refused report returns null and shows its reason in a message box.
    EXPECT_EQ(ShowSurfaceWaterReport(ProjectReportKind::SW, *freshSource), nullptr);
    frmSWDesign* changed = window(false);
    // Written straight into the design and not through a control, which shows that stale results
    // are recognised from the inputs themselves.
    changed->design().flowRate += 0.5; // an input changed
    const auto changedSource = makeSurfaceWaterReportSource(*changed);
    EXPECT_EQ(ShowSurfaceWaterReport(ProjectReportKind::SWShort, *changedSource), nullptr);
    // An ASSERT, because the two entries are read by index next. They come in the order of the
    // calls: the window that was never calculated first, the changed one second.
    ASSERT_EQ(msgBoxLog().size(), 2);
    EXPECT_EQ(msgBoxLog()[0].text,
              "The design has not been calculated. Press Calculate before printing the report.");
    EXPECT_EQ(
        msgBoxLog()[1].text,
        "The inputs have changed since the last calculation. Press Calculate before printing the report.");
    // Neither refusal may leave a preview behind. This relies on earlier tests having closed
    // theirs.
    EXPECT_TRUE(openReportPreviews().isEmpty());
}

// What the window shows over its results is what the report says: the
// range warning it shows prints at the top of the first page, and a design
// it shows no warning for prints none.
TEST(HorizontalReports, ADesignShownInvalidPrintsTheWarning) {
    Quiet quiet;
    auto w = calculatedHorizontalWindow(false);
    // The label is found by its object name, so renaming it in the window breaks this lookup.
    auto* warning = w->findChild<QLabel*>(QStringLiteral("rangeErrorLbl"));
    ASSERT_TRUE(warning);
    // Just the label's state is changed; the design and its results stay the same. That shows the
    // report goes by what the window displays and does not judge the range again.
    warning->hide();
    for (ProjectReportKind kind : {ProjectReportKind::HZShort, ProjectReportKind::HZ})
        EXPECT_FALSE(printed(filledHorizontal(kind, *w), QStringLiteral("DesignWarningLabel"))) << int(kind);
    // The same window is now filled again with the label shown, and all three layouts must carry
    // the warning.
    warning->show();
    for (ProjectReportKind kind :
         {ProjectReportKind::HZShort, ProjectReportKind::HZ, ProjectReportKind::HZResidential}) {
        // The filled layout is a temporary, but printed returns a copy of the caption, so the text
        // can be used on the following lines.
        const auto text = printed(filledHorizontal(kind, *w), QStringLiteral("DesignWarningLabel"));
        ASSERT_TRUE(text) << int(kind);
        EXPECT_EQ(*text, "Design Invalid: Inlet Temp out of range for selected pump");
    }
}

TEST(HorizontalReports, NoReportWithoutCurrentResults) {
    Quiet quiet;
    // This window takes ownership of its host, unlike the surface water window, which is given a
    // pointer to a host kept elsewhere.
    auto fresh = std::make_unique<hz::frmHZDesign>(std::make_unique<hz::StandaloneHZDesignHost>());
    fresh->Form_Load();
    const auto freshSource = hz::makeHorizontalReportSource(*fresh);
    // Preparing without showing puts the reason into notCalculated, so no message log is needed
    // here.
    ReportPreparation p = prepareHorizontalReport(ProjectReportKind::HZ, *freshSource, ReportLogo{}, 12000);
    EXPECT_FALSE(p.document);
    EXPECT_EQ(p.notCalculated,
              "The design has not been calculated. Press Calculate before printing the report.");
    auto changed = calculatedHorizontalWindow(false);
    // A calculated design whose flow rate then moves by 0.5 keeps its old results but must no
    // longer print them.
    changed->design().flowRate += 0.5; // an input changed
    const auto changedSource = hz::makeHorizontalReportSource(*changed);
    p = prepareHorizontalReport(ProjectReportKind::HZShort, *changedSource, ReportLogo{}, 12000);
    EXPECT_FALSE(p.document);
    EXPECT_EQ(
        p.notCalculated,
        "The inputs have changed since the last calculation. Press Calculate before printing the report.");
    // Calculated and unchanged: the report opens in a preview.
    auto calculated = calculatedHorizontalWindow(false);
    const auto source = hz::makeHorizontalReportSource(*calculated);
    // The counterpart to the two refusals: without it, code that refuses every report would pass
    // this test.
    ReportPreviewWindow* preview = ShowHorizontalReport(ProjectReportKind::HZResidential, *source);
    ASSERT_TRUE(preview);
    EXPECT_EQ(preview->document().layout().layoutName, "rptHZResidential2");
    // The preview has to be closed here because the failed fill test expects that none are open.
    delete preview;
}

namespace {

// A horizontal window that lacks a control the report reads.
class IncompleteHorizontalWindow : public HorizontalReportSource {
public:
    // Takes over the real source. In the initialiser the outer s is the member and the inner one
    // is the parameter, which is empty after the move.
    explicit IncompleteHorizontalWindow(std::unique_ptr<HorizontalReportSource> s) : s(std::move(s)) {}
    // Every member but one passes the call on unchanged, so a failing fill can be blamed on that
    // one. If the interface gains a pure virtual member, it must be forwarded here too, or the
    // class cannot be created.
    WindowKind kind() const override { return s->kind(); }
    QString linkType() const override { return s->linkType(); }
    ZoneReportSource* reportLoadsHome() const override { return s->reportLoadsHome(); }
    int MetricCheck() const override { return s->MetricCheck(); }
    QString comments() const override { return s->comments(); }
    ProjectInfo reportProjectInformation() const override { return s->reportProjectInformation(); }
    QString CATotalLengthLabel(int i) const override { return s->CATotalLengthLabel(i); }
    QString CAUnitInletLabel(int i) const override { return s->CAUnitInletLabel(i); }
    QString CAUnitOutletLabel(int i) const override { return s->CAUnitOutletLabel(i); }
    QString CATotalCapacityLabel(int i) const override { return s->CATotalCapacityLabel(i); }
    QString CAPeakLoadLabel(int i) const override { return s->CAPeakLoadLabel(i); }
    QString CAPeakDemandLabel(int i) const override { return s->CAPeakDemandLabel(i); }
    QString CAPumpCOPLabel(int i) const override { return s->CAPumpCOPLabel(i); }
    QString CASystemCOPLabel(int i) const override { return s->CASystemCOPLabel(i); }
    QString CAFlowRateLabel(int i) const override { return s->CAFlowRateLabel(i); }
    QString FLFlowRateText() const override { return s->FLFlowRateText(); }
    QString FLFlowRateUnitsLabel() const override { return s->FLFlowRateUnitsLabel(); }
    QString FLPercentAntifreezeText() const override { return s->FLPercentAntifreezeText(); }
    QString FLFluidTypeCombo() const override { return s->FLFluidTypeCombo(); }
    QString FLSpecificHeatText() const override { return s->FLSpecificHeatText(); }
    QString FLSpecificHeatUnitsLabel() const override { return s->FLSpecificHeatUnitsLabel(); }
    QString FLFluidDensityText() const override { return s->FLFluidDensityText(); }
    QString FLDensityUnitsLabel() const override { return s->FLDensityUnitsLabel(); }
    QString SOGroundTempText() const override { return s->SOGroundTempText(); }
    QString SOGroundTempUnitsLabel() const override { return s->SOGroundTempUnitsLabel(); }
    QString SOSoilTypeCombo() const override { return s->SOSoilTypeCombo(); }
    QString PIPipeDiameterCombo(int i) const override { return s->PIPipeDiameterCombo(i); }
    QString EKWPumpPowerText(int i) const override { return s->EKWPumpPowerText(i); }
    QString EKWPumpPowerUnitsLabel(int i) const override { return s->EKWPumpPowerUnitsLabel(i); }
    bool hasResults() const override { return s->hasResults(); }
    bool resultsStale() const override { return s->resultsStale(); }
    QString CATrenchNumberLabel(int i) const override { return s->CATrenchNumberLabel(i); }
    QString CATrenchLengthLabel(int i) const override { return s->CATrenchLengthLabel(i); }
    QString CATotalPipeLengthLabel(int i) const override { return s->CATotalPipeLengthLabel(i); }
    QString CAPipeLengthPerTrenchLabel(int i) const override { return s->CAPipeLengthPerTrenchLabel(i); }
    QString CAPercentPeakHybridLabel(int i) const override { return s->CAPercentPeakHybridLabel(i); }
    QString CAPercentTotalHybridLabel(int i) const override { return s->CAPercentTotalHybridLabel(i); }
    double GetGroundTemp() const override { return s->GetGroundTemp(); }
    double GetTemperaturePenalty(int m) const override { return s->GetTemperaturePenalty(m); }
    QString SOThermalConductivityText() const override { return s->SOThermalConductivityText(); }
    QString SOThermalConductivityUnitsLabel() const override { return s->SOThermalConductivityUnitsLabel(); }
    QString SOThermalDiffusivityText() const override { return s->SOThermalDiffusivityText(); }
    QString SOThermalDiffusivityUnitsLabel() const override { return s->SOThermalDiffusivityUnitsLabel(); }
    QString SOAirTempSwingText() const override { return s->SOAirTempSwingText(); }
    QString SOSwingdegCLabel() const override { return s->SOSwingdegCLabel(); }
    QString SODayText(int i) const override { return s->SODayText(i); }
    QString PIPipeResistanceCombo(int i) const override { return s->PIPipeResistanceCombo(i); }
    // The value of the pipe resistance row still answers; its unit, next, is what throws.
    QString PIPipeResistanceText() const override { return s->PIPipeResistanceText(); }
    // The pipe resistance unit label is missing.
    QString PIPipeResistanceUnitsLabel() const override { throw missingMemberError(); }
    QString PASeparationText(int i) const override { return s->PASeparationText(i); }
    QString PASeparationUnitsLabel(int i) const override { return s->PASeparationUnitsLabel(i); }
    QString PASeparationLabel(int i) const override { return s->PASeparationLabel(i); }
    int PAFixedLengthModeCheck() const override { return s->PAFixedLengthModeCheck(); }
    QString PATotalAreaLabel(int i) const override { return s->PATotalAreaLabel(i); }
    bool PAConfigurationOption(int i) const override { return s->PAConfigurationOption(i); }
    QString PAInTrenchConfigurationLabel(int i) const override { return s->PAInTrenchConfigurationLabel(i); }
    int PAOffsetCheck() const override { return s->PAOffsetCheck(); }
    QString PAInTrenchConfigurationText(int i) const override { return s->PAInTrenchConfigurationText(i); }
    bool PAInTrenchConfigurationTextEnabled(int i) const override {
        return s->PAInTrenchConfigurationTextEnabled(i);
    }
    QString PAInTrenchConfigurationUnitsLabel(int i) const override {
        return s->PAInTrenchConfigurationUnitsLabel(i);
    }
    QString PATimeText(int i) const override { return s->PATimeText(i); }
    QString PATimeUnitsLabel(int i) const override { return s->PATimeUnitsLabel(i); }

private:
    // Holds the wrapped source for as long as this object lives. The window behind that source
    // must live at least as long.
    std::unique_ptr<HorizontalReportSource> s;
};

} // namespace

// A fill that stops half way shows no report and names the cause.
TEST(HorizontalReports, AFailedFillShowsNoReportAndSaysWhy) {
    Quiet quiet;
    auto w = calculatedHorizontalWindow(false);
    // Wraps a calculated, unchanged window, so the results check passes and the failure can come
    // from the fill alone. The window is declared before the wrapper and is therefore destroyed
    // after it.
    IncompleteHorizontalWindow incomplete(hz::makeHorizontalReportSource(*w));
    clearMsgBoxLog();
    for (ProjectReportKind kind : {ProjectReportKind::HZ, ProjectReportKind::HZShort}) {
        // Both layouts have a pipe resistance row and so reach the throwing member. The error must
        // be caught on the way: the caller gets null and a message, not an exception.
        EXPECT_EQ(ShowHorizontalReport(kind, incomplete), nullptr);
        // The same fill again without the message box, to look at the error itself.
        ReportPreparation p = prepareHorizontalReport(kind, incomplete, ReportLogo{}, 12000);
        EXPECT_FALSE(p.document);
        // Must hold before the error is read through the pointer on the next line.
        ASSERT_TRUE(p.fillError);
        EXPECT_EQ(p.fillError->number(), 438);
    }
    // The residential layout has no pipe resistance row: it prints.
    ReportPreparation p =
        prepareHorizontalReport(ProjectReportKind::HZResidential, incomplete, ReportLogo{}, 12000);
    // The source is just as incomplete as before, so a document here means that a layout is not
    // asked for values it has no label for.
    EXPECT_TRUE(p.document);
    // Two messages, one for each Show call in the loop. The three prepare calls report through
    // their result and add none.
    ASSERT_EQ(msgBoxLog().size(), 2);
    // The message ends with the error's number, the same 438 that fillError carries.
    EXPECT_TRUE(msgBoxLog()[0].text.endsWith(" - 438")) << msgBoxLog()[0].text.toStdString();
    // A fill that breaks off must not leave a half filled preview open.
    EXPECT_TRUE(openReportPreviews().isEmpty());
}
