// The borehole project reports filled from a borehole window: the layouts'
// labels by name, in both unit systems, linked and not linked.
#include "common/core/Resources.h"
#include "common/core/VbError.h"
#include "reports/core/BoreholeReportPart.h"
#include "reports/core/ProjectReportFill.h"
#include "reports/core/ProjectReportLayouts.h"
#include "reports/core/ReportPreparation.h"
#include "reports/core/ReportText.h"
#include "reports/tests/ReportFixtures.h"

#include <QDate>
#include <QSet>
#include <gtest/gtest.h>

using namespace cvn;
using namespace cvn::test;

namespace {

// The structure test below walks this list, and the governing year test compares the length of its
// own table with it. A kind added here therefore needs a row there as well.
const ProjectReportKind AllKinds[] = {ProjectReportKind::BHShort,      ProjectReportKind::BH,
                                      ProjectReportKind::BHLoads,      ProjectReportKind::BHLoadsTemps,
                                      ProjectReportKind::BHTemp,       ProjectReportKind::BHTemp2,
                                      ProjectReportKind::BHResidential};

// Looks a control up by name and gives its caption. A missing control is recorded as a failure
// with the layout and control named, and the empty string returned then avoids a null access. A
// test that expects an empty caption therefore still fails when the control is gone. The check is
// an EXPECT because the fatal ASSERT forms of the test library work only in functions returning
// void.
QString caption(const ReportLayout& layout, const QString& name) {
    const ReportControl* c = layout.control(name);
    EXPECT_TRUE(c) << layout.layoutName.toStdString() << " has no " << name.toStdString();
    return c ? c->caption : QString();
}

// A borehole window as it shows a small design in English units.
void fillWindow(FakeBoreholeWindow& w) {
    // Keys are the names of the window's controls, with the array index in brackets. In the
    // results panel index 0 is cooling, 1 is heating and 2 is the row heading, as the expected
    // captions further down show. Values are read as UTF-8 because units such as °F are not plain
    // ASCII.
    auto set = [&](const char* key, const char* value) {
        w.t.set(QLatin1String(key), QString::fromUtf8(value));
    };
    set("CATotalLengthLabel(0)", "1200.0");
    set("CATotalLengthLabel(1)", "1500.0");
    set("CATotalLengthLabel(2)", "Total Bore Length (ft):");
    set("CAUnitInletLabel(0)", "90.0");
    set("CAUnitInletLabel(1)", "40.0");
    set("CAUnitInletLabel(2)", "Unit Inlet (°F):");
    set("CAPumpCOPLabel(2)", "Heat Pump COP:");
    set("CAPumpCOPLabel(0)", "4.5");
    set("CAPumpCOPLabel(1)", "3.8");
    set("CAEnergyUsageLabel(0)", "12,345.0");
    set("CAEnergyUsageLabel(1)", "23,456.0");
    set("CAEnergyUsageLabel(2)", "Avg. Annual Power (kWh):");
    set("CATimeModeCbox(0)", "Monthly");
    set("FLFlowRateText", "3.0");
    set("FLFlowRateUnitsLabel", "gpm/ton");
    set("FLPercentAntifreezeText", "100");
    set("FLFluidTypeCombo", "Water");
    set("FLSpecificHeatText", "1.00");
    set("FLSpecificHeatUnitsLabel", "Btu/(°F*lbm)");
    set("SOGroundTempText", "62.0");
    set("SOGroundTempUnitsLabel", "°F");
    set("SOSoilTypeCombo", "Light Soil, Dry");
    set("PIPipeDiameterCombo(0)", "3/4 in.");
    set("PIPipeDiameterCombo(1)", "2 in.");
    set("PIPipeResistanceCombo(0)", "SDR 11");
    set("PIPipeResistanceCombo(1)", "Turbulent");
    set("EKWPumpPowerText(0)", "1.5");
    set("EKWPumpPowerText(2)", "0.5");
    set("EKWPumpPowerText(3)", "2.0");
    set("EKWPumpPowerText(5)", "3.0");
    // Box 2 gets no unit label here, yet the input rows test expects "0.5 kW" from its 0.5. The
    // unit printed there does not come from a label this function sets for that index.
    for (int i : {0, 3, 5})
        w.t.set(QStringLiteral("EKWPumpPowerUnitsLabel(%1)").arg(i), QStringLiteral("kW"));
    set("CABoreholeNumberLabel(0)", "12");
    set("CABoreholeNumberLabel(1)", "15");
    set("CABoreholeNumberLabel(2)", "Number of Bores:");
    set("CABoreholeNumberLabel(5)", "Total Number of Bores:");
    set("CABoreholeNumberLabel(6)", "16");
    set("CABoreholeLengthLabel(0)", "100.0");
    set("CABoreholeLengthLabel(1)", "125.0");
    set("CABoreholeLengthLabel(2)", "Bore Length (ft):");
    set("CASoilTempChangeLabel(0)", "+1.2");
    set("CASoilTempChangeLabel(1)", "0.4");
    set("CASoilTempChangeLabel(2)", "Ground Temperature Change (°F):");
    set("CAPercentPeakHybridLabel(0)", "30%");
    set("CAPercentPeakHybridLabel(1)", "0%");
    set("CAPercentTotalHybridLabel(0)", "12.5%");
    set("CAPercentTotalHybridLabel(1)", "abc");
    set("CACoolingTowerHoursLabel(0)", "1500");
    set("CACoolingTowerHoursLabel(2)", "Annual Operating Hours (hr/yr):");
    set("SOThermalConductivityText", "1.30");
    set("SOThermalConductivityUnitsLabel", "Btu/(h*ft*°F)");
    set("SOTimeText(0)", "10");
    set("SOTimeUnitsLabel(0)", "years");
    set("PIPipeResistanceText(0)", "0.09");
    set("PIPipeResistanceUnitsLabel(0)", "(h*ft*°F)/Btu");
    set("PIConfigurationOption(0)", "Single U-Tube");
    set("PIConfigurationOption(1)", "Double U-Tube");
    set("PIPlacementOption(0)", "Close Together");
    set("PIPlacementOption(1)", "Average");
    set("PIBoreholeDiameterText", "6.0");
    set("PIBoreholeDiameterUnitsLabel(0)", "in");
    set("PIGroutConductivityText(0)", "0.85");
    set("PIGroutConductivityText(1)", "1.10");
    set("PIGroutThermalConductivityUnitsLabel(0)", "Btu/(h*ft*°F)");
    set("PIThermalResistanceLabel", "Borehole Thermal Resistance:");
    set("PIThermalResistanceText", "0.25");
    set("PIThermalResistanceUnitsLabel", "(h*ft*°F)/Btu");
    set("PIPileCombo", "300mm | 60mm");
    set("PIPileDiameterText(0)", "11.8");
    set("PIPileDiameterText(1)", "2.4");
    set("PIPileDiameterUnitsLabel(0)", "in");
    set("PIPileDiameterUnitsLabel(1)", "in");
    set("PICementConductivityText", "0.9");
    set("PADepthOfInsulationText", "3.0");
    set("PADepthOfInsulationUnitsLabel", "ft");
    set("PAPatternRowsText(0)", "4");
    set("PAPatternRowsText(1)", "3");
    set("PASeparationLabel(0)", "Bore Separation:");
    set("PASeparationText(0)", "20.0");
    set("PASeparationUnitsLabel(0)", "ft");
    set("PABoresPerParallelLoopLabel", "Bores per Circuit:");
    set("PABoresPerParallelLoopText", "2");
    set("PAFileNameText(0)", "No File");
    // The project block is plain data rather than control texts. No phone number is set, and the
    // title test expects that line to print empty.
    w.info.projectName = QStringLiteral("Library");
    w.info.designerName = QStringLiteral("A. Designer");
    // A two-digit and a one-digit day show the date form the report uses: month first and no
    // leading zeros, so 1/31/2024 here and 3/5/2024 for the start date.
    w.info.currentDate = QDate(2024, 1, 31);
    w.info.projectStartDate = QDate(2024, 3, 5);
    w.info.clientName = QStringLiteral("Town");
    w.info.email = QStringLiteral("town@example.org");
}

// Builds a new layout on each call, because FillDesignReport writes into the layout it is given. A
// test can change the window and call this again without finding captions, positions or visibility
// left over from the previous fill. The logo defaults to an empty one, so only the logo test
// passes its own.
ReportLayout filled(ProjectReportKind kind, FakeBoreholeWindow& w, const ReportLogo& logo = {}) {
    ReportLayout layout = buildProjectReportLayout(kind);
    FillDesignReport(layout, w, logo);
    return layout;
}

} // namespace

// Checks the layouts as built, before any window is read: their sections, their names, and that
// the controls fit the space they are drawn in.
TEST(BoreholeLayouts, EveryLayoutHasSevenSectionsAndUniqueNames) {
    for (ProjectReportKind kind : AllKinds) {
        const ReportLayout l = buildProjectReportLayout(kind);
        EXPECT_EQ(l.sections.size(), 7u) << l.layoutName.toStdString();
        // The two names are tied together: the layout name is the report name followed by the
        // digit 2.
        EXPECT_EQ(l.layoutName, l.name + QLatin1Char('2'));
        const QStringList names = l.controlNames();
        // A set drops duplicates, so equal sizes mean that no name occurs twice. The fill and
        // these tests find controls by name, and with a repeated name a lookup could not tell the
        // two apart.
        EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), names.size())
            << l.layoutName.toStdString();
        for (const auto& s : l.sections)
            for (const auto& c : s.controls) {
                // A control may pass the bottom of its section by one unit, and a section of
                // height 0 counts as height 1. In such a section a control at top 0 with height 2
                // still passes, since 0 + 2 is not more than 1 + 1; height 3 fails.
                EXPECT_LE(c.top + c.height, std::max(s.height, 1) + 1)
                    << l.layoutName.toStdString() << " " << c.name.toStdString() << " leaves its section";
                // The right edge is allowed 15 units beyond the layout's width.
                EXPECT_LE(c.left + c.width, l.width + 15)
                    << l.layoutName.toStdString() << " " << c.name.toStdString();
            }
    }
    // Names that only some layouts carry.
    struct Case {
        ProjectReportKind kind;
        const char* name;
        bool present;
    };
    // The lookup distinguishes upper and lower case: the short layout has "fixedLengthModeLabel"
    // and must not have "FixedLengthModeLabel", while the detailed layout uses the capital form.
    // Code that fills both has to use the exact spelling of the layout at hand.
    const Case cases[] = {
        {ProjectReportKind::BH, "Label5", true},
        {ProjectReportKind::BH, "CoolingTowerHoursLabel", false},
        {ProjectReportKind::BHLoads, "SeriesLabel", false},
        {ProjectReportKind::BHLoads, "SeriesTextLabel", true},
        {ProjectReportKind::BHLoads, "ExternalGridFileNameLabel", false},
        {ProjectReportKind::BHLoadsTemps, "ExternalGridFileNameLabel", true},
        {ProjectReportKind::BHShort, "fixedLengthModeLabel", true},
        {ProjectReportKind::BHShort, "FixedLengthModeLabel", false},
        {ProjectReportKind::BHResidential, "Image1", true},
        {ProjectReportKind::BHResidential, "Label1", true},
        {ProjectReportKind::BHTemp, "InputParametersLabel", false},
        {ProjectReportKind::BH, "Shape20", false},
        {ProjectReportKind::BHLoads, "Shape20", true},
        {ProjectReportKind::BHLoadsTemps, "KeyQLabel", true},
        {ProjectReportKind::BHTemp2, "KeyQLabel", false},
    };
    // The control is looked up directly and not through caption(), because absence is a correct
    // result for some rows and caption() would record it as a failure.
    for (const Case& c : cases)
        EXPECT_EQ(buildProjectReportLayout(c.kind).control(QLatin1String(c.name)) != nullptr, c.present)
            << projectLayoutName(c.kind).toStdString() << " " << c.name;
}

TEST(BoreholeReportFill, TitleProjectBlockAndHeadings) {
    FakeBoreholeWindow w;
    fillWindow(w);
    // Uses the detailed layout, which carries the controls named in the table below.
    const ReportLayout l = filled(ProjectReportKind::BH, w);
    // Two different dates are in play. The report title carries the day of printing, taken from
    // the system clock, while DateTextLabel carries the date held in the window's project block,
    // here 31 January 2024.
    const QString today = reportDateText(QDate::currentDate());
    struct Case {
        const char* name;
        QString expected;
    };
    // The empty expectation for PhoneTextLabel means that missing project data leaves a blank line
    // and not a leftover placeholder. PageNumberLabel still holds its pattern "%p / %P" after the
    // fill, not actual page numbers.
    const Case cases[] = {
        {"CVNTitleLabel", QStringLiteral("Corvane")},
        {"TitleLabel", QStringLiteral("Borehole Design Project Report - ") + today},
        {"ProjectNameLabel", QStringLiteral("Project Name:")},
        {"ProjectNameTextLabel", QStringLiteral("Library")},
        {"DateTextLabel", QStringLiteral("1/31/2024")},
        {"ProjectStartDateTextLabel", QStringLiteral("3/5/2024")},
        {"EmailLabel", QStringLiteral("Email:")},
        {"EmailTextLabel", QStringLiteral("town@example.org")},
        {"PhoneTextLabel", QString()},
        {"InputParametersLabel", QStringLiteral("Input Parameters")},
        {"InputParametersContLabel", QStringLiteral("Input Parameters (Cont.)")},
        {"HeatPumpLabel", QStringLiteral("Default Heat Pumps")},
        {"OptionalBoilerCoolingTowerLabel", QStringLiteral("Optional Hybrid Loads")},
        {"CalculationResultsLabel", QStringLiteral("Calculation Results")},
        {"DesignMethodLabel", QStringLiteral("Design Method:")},
        {"DesignMethodTextLabel", QStringLiteral("Monthly")},
        {"CoolingLabel", QStringLiteral("COOLING")},
        {"PageNumberLabel", QStringLiteral("%p / %P")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(caption(l, QLatin1String(c.name)), c.expected) << c.name;
    // Filled labels take the report face and may grow; untouched ones keep theirs.
    EXPECT_EQ(l.control(QStringLiteral("ProjectNameTextLabel"))->font.name,
              QStringLiteral("Times New Roman"));
    EXPECT_EQ(l.control(QStringLiteral("DateTextLabel"))->font.name, QStringLiteral("Times New Roman"));
    EXPECT_DOUBLE_EQ(l.control(QStringLiteral("DateTextLabel"))->font.size, 9.75);
    EXPECT_TRUE(l.control(QStringLiteral("DateTextLabel"))->canGrow);
    // The page number label shows the other side of the rule: the fill does not set its text, so
    // it keeps the font the layout was built with.
    EXPECT_EQ(l.control(QStringLiteral("PageNumberLabel"))->font.name, QStringLiteral("Arial"));
}

// Every layout that prints a Design Day length prints the year it is sized
// for beside it, as the results page notes it (the detailed ones under the
// prediction time, the short ones under the lengths); a design with no such
// year prints an empty row. Which layouts print a length is read from the
// layouts themselves, so a layout that gains the length rows without the
// year fails here.
TEST(BoreholeReportFill, EveryLayoutThatPrintsALengthPrintsTheYearThatGovernsIt) {
    // States by hand which layouts print a length. The loop compares this with what the layouts
    // really contain, so a change on either side shows up as a difference.
    const struct {
        ProjectReportKind kind;
        bool printsLength;
    } cases[] = {{ProjectReportKind::BHShort, true},      {ProjectReportKind::BH, true},
                 {ProjectReportKind::BHLoads, true},      {ProjectReportKind::BHLoadsTemps, true},
                 {ProjectReportKind::BHTemp, false},      {ProjectReportKind::BHTemp2, false},
                 {ProjectReportKind::BHResidential, true}};
    // A kind added to AllKinds without a row here stops the test at once, instead of being
    // silently passed over by the loop.
    ASSERT_EQ(std::size(cases), std::size(AllKinds));
    for (const auto& c : cases) {
        const ReportLayout drawn = buildProjectReportLayout(c.kind);
        const std::string name = drawn.layoutName.toStdString();
        // Either cooling length control is enough to count as printing a length, since a layout
        // may show the length per bore, the total, or both.
        const bool printsLength = drawn.control(QStringLiteral("BoreholeLengthCoolingTextLabel")) ||
                                  drawn.control(QStringLiteral("TotalLengthCoolingTextLabel"));
        EXPECT_EQ(printsLength, c.printsLength) << name;
        // A layout with no length must not carry the year label at all. The rest of the loop body
        // is skipped for it, because there would be no control whose caption could be read.
        if (!printsLength) {
            EXPECT_FALSE(drawn.control(QStringLiteral("GoverningYearTextLabel"))) << name;
            continue;
        }
        FakeBoreholeWindow w;
        fillWindow(w);
        // The note is expected to be copied word for word; the report does not build the sentence
        // itself.
        w.yearNote = QStringLiteral("Length sized for year 1 of 20");
        EXPECT_EQ(caption(filled(c.kind, w), QStringLiteral("GoverningYearTextLabel")), w.yearNote) << name;
        // Clearing the note and filling a new layout checks the case of a design without a
        // governing year. The control must still exist, since caption() fails on a missing one,
        // but its text is empty.
        w.yearNote.clear();
        EXPECT_EQ(caption(filled(c.kind, w), QStringLiteral("GoverningYearTextLabel")), QString()) << name;
    }
}

// A design the window marks as invalid prints the window's warning above
// everything else on the first page; a valid one prints no such line.
TEST(BoreholeReportFill, ADesignMarkedInvalidCarriesTheWarning) {
    const QString warning = QStringLiteral("Design Invalid: Inlet Temp out of range for selected pump");
    for (ProjectReportKind kind :
         {ProjectReportKind::BHShort, ProjectReportKind::BH, ProjectReportKind::BHResidential}) {
        // The two windows differ only in the warning text, so a difference between the two filled
        // layouts can only come from the warning.
        FakeBoreholeWindow valid;
        fillWindow(valid);
        FakeBoreholeWindow invalid;
        fillWindow(invalid);
        invalid.warning = warning;
        const ReportLayout plain = filled(kind, valid);
        const ReportLayout marked = filled(kind, invalid);
        // For a valid design the label does not exist at all; it is added during the fill and is
        // not a hidden control of the layout.
        EXPECT_EQ(plain.control(QStringLiteral("DesignWarningLabel")), nullptr);
        const ReportControl* label = marked.control(QStringLiteral("DesignWarningLabel"));
        // This is fatal because the label is dereferenced right below, and a null pointer would
        // end the whole test program.
        ASSERT_NE(label, nullptr) << int(kind);
        EXPECT_EQ(label->caption, warning);
        EXPECT_TRUE(label->visible);
        // It stands first in the report header, and what stood there moves down below it.
        const ReportSection& header = marked.sections.front();
        // The checks below assume that the first section is the report header, so this is settled
        // before its controls are read.
        ASSERT_EQ(header.kind, ReportSectionKind::ReportHeader);
        EXPECT_EQ(header.controls.front().name, QStringLiteral("DesignWarningLabel"));
        const ReportControl* titleBefore = plain.control(QStringLiteral("TitleLabel"));
        const ReportControl* titleAfter = marked.control(QStringLiteral("TitleLabel"));
        ASSERT_TRUE(titleBefore && titleAfter);
        // The title has to start at or below the bottom edge of the warning, so the two cannot
        // overlap.
        EXPECT_GE(titleAfter->top, label->top + label->height);
        // The distance the title moved equals the growth of the header. With a smaller growth the
        // lowest controls would be pushed out of the section; with a larger one an empty strip
        // would remain. Comparing the two differences avoids tying the test to a fixed height for
        // the warning.
        EXPECT_EQ(titleAfter->top - titleBefore->top, header.height - plain.sections.front().height);
    }
}

TEST(BoreholeReportFill, ResultsRowsCopyTheResultsPanel) {
    FakeBoreholeWindow w;
    fillWindow(w);
    // Mode 1 is needed for the annual power rows in the table, because in mode 0 they print empty,
    // as the end of this test checks.
    w.timeMode = 1;
    struct Case {
        ProjectReportKind kind;
        const char* name;
        const char* expected;
    };
    // The results are copied as text and not parsed or formatted again, so "+1.2" keeps its sign
    // and "12,345.0" its thousands separator. The headings come from the window too, and with them
    // the unit in brackets. Cooling captions come from index 0 and heating captions from index 1.
    const Case cases[] = {
        {ProjectReportKind::BH, "TotalLengthLabel", "Total Bore Length (ft):"},
        {ProjectReportKind::BH, "TotalLengthCoolingTextLabel", "1200.0"},
        {ProjectReportKind::BH, "TotalLengthHeatingTextLabel", "1500.0"},
        {ProjectReportKind::BHShort, "UnitInletLabel", "Unit Inlet (°F):"},
        {ProjectReportKind::BHResidential, "PumpCOPHeatingTextLabel", "3.8"},
        {ProjectReportKind::BH, "AverageAnnualPowerLabel", "Avg. Annual Power (kWh):"},
        {ProjectReportKind::BH, "AverageAnnualPowerCoolingLabel", "12,345.0"},
        {ProjectReportKind::BHLoads, "BoreholeNumberLabel", "Number of Bores:"},
        {ProjectReportKind::BHLoads, "BoreholeNumberHeatingTextLabel", "15"},
        {ProjectReportKind::BHLoadsTemps, "BoreholeLengthCoolingTextLabel", "100.0"},
        {ProjectReportKind::BH, "GroundTemperatureChangeCoolingTextLabel", "+1.2"},
        {ProjectReportKind::BH, "GroundTemperatureChangeLabel", "Ground Temperature Change (°F):"},
    };
    for (const Case& c : cases) {
        const ReportLayout l = filled(c.kind, w);
        EXPECT_EQ(caption(l, QLatin1String(c.name)), QString::fromUtf8(c.expected))
            << projectLayoutName(c.kind).toStdString() << " " << c.name;
    }
    // The Design Day method prints the annual power row empty, heading included.
    w.timeMode = 0;
    // The window still holds 23,456.0 for heating at this point. The empty captions therefore
    // result from the mode and not from missing data.
    const ReportLayout l = filled(ProjectReportKind::BHShort, w);
    EXPECT_EQ(caption(l, QStringLiteral("AverageAnnualPowerLabel")), QString());
    EXPECT_EQ(caption(l, QStringLiteral("AverageAnnualPowerHeatingLabel")), QString());
}

TEST(BoreholeReportFill, InputRowsJoinTheWindowsTextsAndUnits) {
    FakeBoreholeWindow w;
    fillWindow(w);
    // Placement 1 selects the second placement option, whose text is "Average", so the table can
    // tell it from the first one, "Close Together".
    w.placement = 1;
    // The switch is printed as a word: 1 is expected as "On" in FixedLengthModeTextLabel.
    w.fixedLength = 1;
    // With no external file in use, the mode prints "None" and the file name line holds a single
    // space, not an empty string.
    w.useExternalFile = 0;
    struct Case {
        ProjectReportKind kind;
        const char* name;
        const char* expected;
    };
    // Most values are a text and its unit joined by a space, such as "3.0" and "gpm/ton". The
    // fluid is put together differently: 100 and "Water" give "100% Water". The detailed layout
    // prints pipe size and SDR together and the flow type alone, while the short layout prints the
    // size alone and adds the SDR to the flow type. A few headings also differ between layouts,
    // for example "Loads File" with and without a colon.
    const Case cases[] = {
        {ProjectReportKind::BH, "FlowRatePerTonLabel", "Flow Rate"},
        {ProjectReportKind::BH, "FlowRatePerTonTextLabel", "3.0 gpm/ton"},
        {ProjectReportKind::BH, "FluidTypeLabel", "Fluid:"},
        {ProjectReportKind::BH, "FluidTypeTextLabel", "100% Water"},
        {ProjectReportKind::BH, "SpecificHeatTextLabel", "1.00 Btu/(°F*lbm)"},
        {ProjectReportKind::BHResidential, "SoilTypeTextLabel", "Light Soil, Dry"},
        {ProjectReportKind::BHResidential, "GroundTempTextLabel", "62.0 °F"},
        {ProjectReportKind::BH, "CirculationPumpPowerTextLabel", "1.5 kW"},
        {ProjectReportKind::BH, "AdditionalPowerTextLabel", "0.5 kW"},
        {ProjectReportKind::BH, "CoolingTowerPumpTextLabel", "2.0 kW"},
        {ProjectReportKind::BHShort, "CoolingTowerFanTextLabel", "3.0 kW"},
        {ProjectReportKind::BH, "ThermalConductivityLabel", "Thermal Conductivity:"},
        {ProjectReportKind::BH, "ThermalConductivityTextLabel", "1.30 Btu/(h*ft*°F)"},
        {ProjectReportKind::BH, "PipeSizeLabel", "Pipe Type:"},
        {ProjectReportKind::BH, "PipeSizeTextLabel", "3/4 in. - SDR 11"},
        {ProjectReportKind::BH, "FlowTypeTextLabel", "Turbulent"},
        {ProjectReportKind::BHShort, "PipeSizeTextLabel", "3/4 in."},
        {ProjectReportKind::BHShort, "FlowTypeTextLabel", "Turbulent - SDR 11"},
        {ProjectReportKind::BHLoads, "ConfigurationTextLabel", "Single U-Tube"},
        {ProjectReportKind::BHLoads, "RadialPlacementTextLabel", "Average"},
        {ProjectReportKind::BH, "BoreholeThermalResistanceLabel", "Borehole Thermal Resistance:"},
        {ProjectReportKind::BH, "BoreholeThermalResistanceTextLabel", "0.25 (h*ft*°F)/Btu"},
        {ProjectReportKind::BH, "ArrangementTextLabel", "4 x 3"},
        {ProjectReportKind::BHShort, "ArrangementSmallTextLabel", "4 x 3"},
        {ProjectReportKind::BH, "BoreholeSeparationTextLabel", "20.0 ft"},
        {ProjectReportKind::BH, "BoresPerCircuitLabel", "Bores per Circuit:"},
        {ProjectReportKind::BH, "FixedLengthModeTextLabel", "On"},
        {ProjectReportKind::BH, "FixedLengthModeLabel", "Fixed Length Mode"},
        {ProjectReportKind::BHShort, "fixedLengthModeLabel", "Fixed Length Mode"},
        {ProjectReportKind::BH, "ExternalGridFileModeTextLabel", "None"},
        {ProjectReportKind::BH, "ExternalFileModeTextLabel", " "},
        {ProjectReportKind::BH, "TotalBoreholeNumberTextLabel", "16"},
        {ProjectReportKind::BH, "TimeTextLabel", "10 years"},
        {ProjectReportKind::BH, "LongTermSoilTemperaturesCoolingLabel", "Cooling:"},
        {ProjectReportKind::BH, "PileSizeLabel", "Pile [Diameter | Wall]:"},
        {ProjectReportKind::BH, "PileExternalDiameterTextLabel", "11.8 in"},
        {ProjectReportKind::BH, "PileCementConductivityTextLabel", "0.9 Btu/(h*ft*°F)"},
        {ProjectReportKind::BH, "PileGroutConductivityTextLabel", "1.10 Btu/(h*ft*°F)"},
        {ProjectReportKind::BH, "PileInsulationDepthTextLabel", "3.0 ft"},
        {ProjectReportKind::BHShort, "LoadsFileLabel", "Loads File:"},
        {ProjectReportKind::BH, "LoadsFileLabel", "Loads File"},
    };
    // A new layout is filled for each row, so the rows do not depend on their order.
    for (const Case& c : cases) {
        const ReportLayout l = filled(c.kind, w);
        EXPECT_EQ(caption(l, QLatin1String(c.name)), QString::fromUtf8(c.expected))
            << projectLayoutName(c.kind).toStdString() << " " << c.name;
    }
}

TEST(BoreholeReportFill, CoaxialBoresAndGridFiles) {
    FakeBoreholeWindow w;
    fillWindow(w);
    // Configuration 3 is the coaxial bore. It prints its own word, "Coaxial", and changes how the
    // pipe and flow lines are composed.
    w.configuration = 3;
    struct Case {
        int source;
        const char* pipe;
        const char* flow;
    };
    // With source 0 the two pipe diameters from the window are joined by a slash, and the flow
    // reads "Laminar" although the window's flow box holds "Turbulent". With sources 1 and 2 the
    // pipe line is a fixed name, the diameters are not printed there, and the flow covers both
    // types.
    const Case cases[] = {{0, "3/4 in./2 in.", "Laminar"},
                          {1, "QUENDRA-US", "Laminar/Turbulent"},
                          {2, "QUENDRA", "Laminar/Turbulent"}};
    for (const Case& c : cases) {
        w.coaxialSource = c.source;
        // Both layouts must give the same texts here, unlike for U-tubes, where the short layout
        // moves the SDR to the flow line.
        for (ProjectReportKind kind : {ProjectReportKind::BH, ProjectReportKind::BHShort}) {
            const ReportLayout l = filled(kind, w);
            EXPECT_EQ(caption(l, QStringLiteral("PipeSizeTextLabel")), QLatin1String(c.pipe)) << c.source;
            EXPECT_EQ(caption(l, QStringLiteral("FlowTypeTextLabel")), QLatin1String(c.flow)) << c.source;
            EXPECT_EQ(caption(l, QStringLiteral("ConfigurationTextLabel")), QStringLiteral("Coaxial"));
        }
    }
    // No grid file, whatever the file box shows in the user's language: the
    // rows and the separation print.
    w.t.set(QStringLiteral("PAFileNameText(0)"), QStringLiteral("ファイルなし"));
    // The values differ from the 4 x 3 that fillWindow sets, so "6 x 4" shows that the boxes are
    // read at the time of the fill.
    w.t.set(QStringLiteral("PAPatternRowsText(0)"), QStringLiteral("6"));
    w.t.set(QStringLiteral("PAPatternRowsText(1)"), QStringLiteral("4"));
    // This flag decides whether a grid file is chosen. Comparing the box text with the English "No
    // File" would take the translated text set above for a file name.
    w.gridFile = false;
    {
        const ReportLayout plain = filled(ProjectReportKind::BH, w);
        EXPECT_EQ(caption(plain, QStringLiteral("ArrangementTextLabel")), QStringLiteral("6 x 4"));
        EXPECT_EQ(caption(plain, QStringLiteral("ExternalGridFileModeTextLabel")), QStringLiteral("None"));
    }
    // A grid file is chosen and used.
    w.t.set(QStringLiteral("PAFileNameText(0)"), QStringLiteral("campus.grd"));
    // A file has to be both chosen and switched on. The name then moves to
    // ExternalFileModeTextLabel, and the arrangement and bores per circuit refer to the file,
    // because the row and column boxes no longer describe the field. Those boxes still hold 6 and
    // 4, which must not be printed.
    w.gridFile = true;
    w.useExternalFile = 1;
    const ReportLayout detailed = filled(ProjectReportKind::BH, w);
    EXPECT_EQ(caption(detailed, QStringLiteral("ArrangementTextLabel")), QStringLiteral("See Grid File"));
    EXPECT_EQ(caption(detailed, QStringLiteral("BoresPerCircuitTextLabel")), QStringLiteral("See Grid File"));
    EXPECT_EQ(caption(detailed, QStringLiteral("ExternalGridFileModeTextLabel")), QStringLiteral("Imported"));
    EXPECT_EQ(caption(detailed, QStringLiteral("ExternalFileModeTextLabel")), QStringLiteral("campus.grd"));
    // The short layout uses the single word "File" in its small separation field, where the
    // detailed layout writes "See Grid File" in its fields.
    const ReportLayout concise = filled(ProjectReportKind::BHShort, w);
    EXPECT_EQ(caption(concise, QStringLiteral("BoreholeSeparationSmallTextLabel")), QStringLiteral("File"));
}

TEST(BoreholeReportFill, LongTermSoilTemperaturesAndHybridShares) {
    // 62 - (-3.1) = 65.1; 62 - (-3.0) = 65; metric (62 - 32) x 5/9 + 3.1 x 5/9
    // = 16.667 + 1.722 = 18.39.
    EXPECT_EQ(longTermSoilTemperatureText(62.0, -3.1, false), QStringLiteral("65.1"));
    // A whole result is printed without a decimal, so 65.0 becomes "65".
    EXPECT_EQ(longTermSoilTemperatureText(62.0, -3.0, false), QStringLiteral("65"));
    // The ground temperature is converted with the 32 degree offset, but the change is a
    // difference and takes only the factor 5/9. Using the offset for both would give a wrong sum.
    EXPECT_EQ(longTermSoilTemperatureText(62.0, -3.1, true), QStringLiteral("18.4"));
    // 50 - 2.04 = 47.96 rounds to 48.0 at one decimal, and the zero is then dropped.
    EXPECT_EQ(longTermSoilTemperatureText(50.0, 2.04, false), QStringLiteral("48"));

    FakeBoreholeWindow w;
    fillWindow(w);
    // Index 0 is the cooling penalty and index 1 the heating penalty. With the window's ground
    // temperature of 62.0, cooling gives 62 + 3.1 = 65.1 and heating gives 62 - 2.04 = 59.96,
    // printed as 60. A negative penalty raises the temperature.
    w.penalty[0] = -3.1;
    w.penalty[1] = 2.04;
    const ReportLayout l = filled(ProjectReportKind::BH, w);
    EXPECT_EQ(caption(l, QStringLiteral("LongTermSoilTemperaturesCoolingTextLabel")),
              QString::fromUtf8("65.1 °F"));
    EXPECT_EQ(caption(l, QStringLiteral("LongTermSoilTemperaturesHeatingTextLabel")),
              QString::fromUtf8("60 °F"));
    struct Case {
        const char* name;
        const char* expected;
    };
    // Several control names do not match what they print: LoadBalanceLabel heads the ground loop's
    // share of the peak, and CapacityLabel its share of the total. The ground share is 100 less
    // the hybrid share, so 30% hybrid leaves 70%. The hybrid share itself is copied as shown,
    // which is why 12.5% keeps its decimal while the matching 87.5 is rounded to 88%. The two
    // spaces in "Hybrid  Peak (%)" are part of the expected text.
    const Case cases[] = {
        {"LoadBalanceLabel", "Geo Peak (%)"},
        {"CoolingTowerFlowRateLabel", "Hybrid  Peak (%)"},
        {"CapacityLabel", "Geo Total (%)"},
        {"LoadBalanceTextLabel", "70%"},
        {"LoadBalanceTextLabel1", "100%"},
        {"CondenserCapacityTextLabel", "88%"}, // 100 - 12.5 = 87.5, halves away from zero
        {"BoilerCapacityTextLabel1", "100%"},  // no leading number counts as 0
        {"CoolingTowerFlowRateTextLabel", "30%"},
        {"CoolingRangeTextLabel", "12.5%"},
        {"CoolingTowerHoursTextLabel", "1500"},
        {"OptionalCoolingTowerLabel", "Cooling"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(caption(l, QLatin1String(c.name)), QLatin1String(c.expected)) << c.name;
    // The hidden hours pair gets its captions but stays hidden.
    EXPECT_FALSE(l.control(QStringLiteral("CoolingTowerHoursTextLabel"))->visible);
}

TEST(BoreholeReportFill, TemperatureBlockInBothUnitSystems) {
    FakeBoreholeWindow w;
    fillWindow(w);
    // In both arrays the first index is 0 for the maximum and 1 for the minimum; the second is 0
    // for the temperature and 1 for the time at which it occurs. The temperatures are in °F
    // whatever the unit switch says. 85.25 is a tie at one decimal and has to print as 85.3, so a
    // change to rounding halves to even, which gives 85.2, would be noticed.
    w.avgMaxMin[0][0] = 85.25;
    w.avgMaxMin[0][1] = 7;
    w.avgMaxMin[1][0] = 41.0;
    w.avgMaxMin[1][1] = 1;
    w.pkMaxMin[0][0] = 95.0;
    // Times are printed as whole numbers and are not touched by the unit switch: the metric row
    // expects the same 4380.
    w.pkMaxMin[0][1] = 4380;
    w.pkMaxMin[1][0] = 30.2;
    w.pkMaxMin[1][1] = 25;
    struct Case {
        int metric;
        const char* name;
        const char* expected;
    };
    // Metric by hand: (85.25 - 32) x 5/9 = 29.58; (41 - 32) x 5/9 = 5;
    // (95 - 32) x 5/9 = 35; (30.2 - 32) x 5/9 = -1.
    const Case cases[] = {
        {0, "TempTextLabel", "Temp. (°F)"},
        {1, "TempTextLabel", "Temp. (°C)"},
        {0, "MaxATTempTextLabel", "85.3"},
        {1, "MaxATTempTextLabel", "29.6"},
        {0, "MinATTempTextLabel", "41.0"},
        {1, "MinATTempTextLabel", "5.0"},
        {1, "MaxPTTempTextLabel", "35.0"},
        {1, "MinPTTempTextLabel", "-1.0"},
        {0, "MaxATMonthTextLabel", "7"},
        {1, "MaxPTMonthTextLabel", "4380"},
        {0, "QUnitsLabel", "(Btu/hr*ft)"},
        {1, "QUnitsLabel", "(W/m)"},
        {0, "EWTUnitsLabel", "( °F )"},
        {1, "MaxEWTUnitsLabel", "( °C )"},
        {1, "TimeUnitsLabel", "(Months)"},
        {1, "PowerUnitsLabel", "(kW-hr)"},
        {0, "MinEWTLabelUnitsLabel", "MinEWT"},
        {0, "MonthlyInletTempResultsLabel", "Monthly Inlet Temperature Results"},
        {0, "MaxPTLabel", "Maximum Peak Temperature"},
    };
    for (const Case& c : cases) {
        // Only the switch changes between rows. The stored temperatures stay as they are, so the
        // conversion has to happen during the fill.
        w.metric = c.metric;
        for (ProjectReportKind kind : {ProjectReportKind::BHTemp, ProjectReportKind::BHTemp2}) {
            const ReportLayout l = filled(kind, w);
            EXPECT_EQ(caption(l, QLatin1String(c.name)), QString::fromUtf8(c.expected))
                << projectLayoutName(kind).toStdString() << " " << c.name << " metric " << c.metric;
        }
    }
    w.metric = 0;
    // The key texts are checked on the loads and temperatures layout because the second
    // temperature layout has no KeyQLabel, as the structure test states.
    const ReportLayout l = filled(ProjectReportKind::BHLoadsTemps, w);
    EXPECT_EQ(caption(l, QStringLiteral("KeyQLabel")),
              QStringLiteral("Heat Extraction Rate From (+) or To (-) Borehole"));
    EXPECT_EQ(caption(l, QStringLiteral("KeyPowerLabel")), QStringLiteral("Total Pump Power"));
}

TEST(BoreholeReportFill, HeatPumpBlockFollowsTheLink) {
    FakeBoreholeWindow w;
    fillWindow(w);
    // Without a comment text the heading must disappear too, so that no heading prints above an
    // empty space.
    w.commentText.clear();
    {
        const ReportLayout l = filled(ProjectReportKind::BH, w);
        EXPECT_EQ(caption(l, QStringLiteral("ManufacturerTextLabel")), QStringLiteral("Manufacturer"));
        EXPECT_EQ(caption(l, QStringLiteral("SeriesTextLabel")), QStringLiteral("Series"));
        EXPECT_EQ(caption(l, QStringLiteral("WALoadTempCoolLabel")), QString());
        // No link, no zone file: the library's word for it, never the layout's placeholder.
        EXPECT_EQ(caption(l, QStringLiteral("LoadsFilenameLabel")), QStringLiteral("No File"));
        EXPECT_EQ(caption(l, QStringLiteral("CommentsLabel")), QString());
        EXPECT_EQ(caption(l, QStringLiteral("CommentsTextLabel")), QString());
        EXPECT_EQ(caption(l, QStringLiteral("WaterToAirLabel")), QStringLiteral("Water to Air:"));
        EXPECT_EQ(caption(l, QStringLiteral("CoolingLabel2")), QStringLiteral("Cooling (WB)"));
    }
    // Declared at test level and not inside a block, because the window keeps a pointer to it
    // through the fills that follow.
    FakeZoneManager zm;
    zm.workingZone = QStringLiteral("office.zon");
    // The link name and the pointer belong together: the name tells which kind of loads window is
    // linked, and the pointer gives the window to read. They are changed as a pair here and again
    // for the average block window.
    w.link = QStringLiteral("frmZoneManage");
    w.loadsHome = &zm;
    w.commentText = QStringLiteral("Phase one.");
    {
        // With the link in place, the pump names, load temperatures and zone file name come from
        // the loads window and replace the fallback words seen above. The space in front of "Acme"
        // is part of the expected text.
        const ReportLayout l = filled(ProjectReportKind::BH, w);
        EXPECT_EQ(caption(l, QStringLiteral("ManufacturerTextLabel")), QStringLiteral(" Acme"));
        EXPECT_EQ(caption(l, QStringLiteral("WWLoadTempHeatLabel")), QString::fromUtf8("100.0 °F"));
        EXPECT_EQ(caption(l, QStringLiteral("LoadsFilenameLabel")), QStringLiteral("office.zon"));
        EXPECT_EQ(caption(l, QStringLiteral("CommentsLabel")), QStringLiteral("Comments"));
        EXPECT_EQ(caption(l, QStringLiteral("CommentsTextLabel")), QStringLiteral("Phase one."));
    }
    {
        // Calculated with no heat pump chosen (both efficiencies not
        // computed): no catalogue unit is listed as the design's.
        FakeBoreholeWindow none = w;
        // The changes are made to a copy, so the linked window used further down stays as it was.
        // The copy points to the same zone manager, which still has a pump to offer, so the names
        // are suppressed by the efficiency texts alone.
        none.t.set(QStringLiteral("CASystemCOPLabel(0)"), GetResourceText(18703));
        none.t.set(QStringLiteral("CASystemCOPLabel(1)"), GetResourceText(18703));
        const ReportLayout l = filled(ProjectReportKind::BH, none);
        for (const char* label : {"ManufacturerTextLabel", "SeriesTextLabel"})
            EXPECT_EQ(caption(l, QString::fromLatin1(label)), GetResourceText(18966)) << label;
        // One mode with heat pumps: the unit is the design's.
        none.t.set(QStringLiteral("CASystemCOPLabel(0)"), QStringLiteral("13.6"));
        // The heating efficiency still reads as not computed, yet the manufacturer is printed
        // again. Only the case where both modes lack a value hides the unit.
        EXPECT_EQ(caption(filled(ProjectReportKind::BH, none), QStringLiteral("ManufacturerTextLabel")),
                  QStringLiteral(" Acme"));
    }
    // A file name made only of spaces counts as no file, just like an empty one.
    zm.workingZone = QStringLiteral("  ");
    EXPECT_EQ(caption(filled(ProjectReportKind::BH, w), QStringLiteral("LoadsFilenameLabel")),
              QStringLiteral("No File"));
    zm.workingZone = QStringLiteral("office.zon");
    FakeAvgBlock avg;
    avg.workingZone = QStringLiteral("block.zon");
    w.link = QStringLiteral("frmAvgBlock");
    w.loadsHome = &avg;
    {
        const ReportLayout l = filled(ProjectReportKind::BHResidential, w);
        // The fill makes the average block window recompute its totals, and does so once per
        // report. This has to be checked after the first fill from this window, because later
        // fills can raise the counter.
        EXPECT_EQ(avg.totalsRecomputed, 1);
        // The temperatures of this link print without a decimal in English units, as "67 °F",
        // while the converted metric values further down carry one.
        EXPECT_EQ(caption(l, QStringLiteral("ManufacturerTextLabel")), QStringLiteral("Block Mfg"));
        EXPECT_EQ(caption(l, QStringLiteral("WALoadTempCoolLabel")), QString::fromUtf8("67 °F"));
        EXPECT_EQ(caption(l, QStringLiteral("WALoadTempHeatLabel")), QString::fromUtf8("70 °F"));
        EXPECT_EQ(caption(l, QStringLiteral("WWLoadTempCoolLabel")), QString::fromUtf8("55 °F"));
        EXPECT_EQ(caption(l, QStringLiteral("LoadsFilenameLabel")), QStringLiteral("block.zon"));
    }
    // Metric design window: (67 - 32) x 5/9 = 19.44, (70 - 32) x 5/9 = 21.11,
    // (55 - 32) x 5/9 = 12.78, (100 - 32) x 5/9 = 37.78. The unit follows the
    // design window's switch too, whatever the loads window shows.
    w.metric = 1;
    // The loads window is made to show °F while the design window is metric. A fill that copied
    // the unit text along with the value would print °F next to a Celsius figure.
    for (auto& u : avg.units)
        u = QString::fromUtf8("°F");
    const ReportLayout l = filled(ProjectReportKind::BH, w);
    EXPECT_EQ(caption(l, QStringLiteral("WALoadTempCoolLabel")), QString::fromUtf8("19.4 °C"));
    EXPECT_EQ(caption(l, QStringLiteral("WALoadTempHeatLabel")), QString::fromUtf8("21.1 °C"));
    EXPECT_EQ(caption(l, QStringLiteral("WWLoadTempCoolLabel")), QString::fromUtf8("12.8 °C"));
    EXPECT_EQ(caption(l, QStringLiteral("WWLoadTempHeatLabel")), QString::fromUtf8("37.8 °C"));
}

TEST(BoreholeReportFill, LoadsSectionCopiesTheLinkedAverageBlockWindow) {
    FakeBoreholeWindow w;
    fillWindow(w);
    // Not linked: no loads to list. The block keeps its headings, its cells
    // are blank and the hourly data note says None; no layout placeholder
    // ("*Monthly Loads Data", "Load", "hours", "0") reaches the page.
    {
        // The heading, the unit and the month table are still there without a link, so the page
        // keeps its form; only the cells are empty.
        const ReportLayout l = filled(ProjectReportKind::BHLoads, w);
        EXPECT_EQ(caption(l, QStringLiteral("GainsEightToNoonTextLabel")), QString());
        EXPECT_EQ(caption(l, QStringLiteral("HeatGainsUnitsLabel")), QStringLiteral("(kBtu/Hr)"));
        EXPECT_EQ(caption(l, QStringLiteral("TextTotalCoolJan")), QString());
        EXPECT_EQ(caption(l, QStringLiteral("TextPeakHeat")), QString());
        EXPECT_EQ(caption(l, QStringLiteral("DaysOccupiedTextLabel")), QString());
        EXPECT_EQ(caption(l, QStringLiteral("MonthlyLoadsDataLabel")), QStringLiteral("Monthly Loads Data"));
        EXPECT_EQ(caption(l, QStringLiteral("HourlyLoadsDataFileNameTextLabel")), QStringLiteral("None"));
        // Goes through the whole layout, so a starred placeholder is also found in a control that
        // this test does not name. Hidden controls are left out, since their text is not printed.
        for (const ReportSection& s : l.sections)
            for (const ReportControl& c : s.controls)
                if (c.visible && c.isText()) {
                    EXPECT_FALSE(c.caption.startsWith(QLatin1Char('*'))) << c.name.toStdString();
                }
    }
    FakeAvgBlock avg;
    // Hourly data is switched on so that the note below the table shows its source and the file
    // name; the case without it follows after the loop.
    avg.hourly = true;
    avg.workingZone = QStringLiteral("hourly.zon");
    w.link = QStringLiteral("frmAvgBlock");
    w.loadsHome = &avg;
    struct Case {
        int metric;
        const char* name;
        const char* expected;
    };
    // The texts G, T and P with a number show which cell was copied. Gains 0 to 3 are cooling and
    // heating starts at 4, so the losses from noon to four are G5. In the month table 0 to 11 are
    // the cooling months and 12 their total, 13 to 24 the heating months and 25 their total:
    // February heating is 13 + 1 = 14 and November is 13 + 10 = 23. The cooling total must read
    // "recomputed" and not T12, which proves that the totals are refreshed before they are copied.
    const Case cases[] = {
        {0, "LoadsDataLabel", "Loads"},
        {0, "DesignDayLoadsLabel", "Design Day Loads"},
        {0, "GainsEightToNoonTextLabel", "G0"},
        {0, "GainsEightToEightTextLabel", "G3"},
        {0, "LossesNoonToFourTextLabel", "G5"},
        {0, "CoolingAnnualEquivHoursLabel", "COOLING"},
        {0, "HeatingAnnualEquivHoursTextLabel", "900"},
        {0, "DaysOccupiedTextLabel", "5.0"},
        {0, "HeatGainsUnitsLabel", "(kBtu/Hr)"},
        {1, "HeatLossesUnitsLabel", "( kW )"},
        {0, "TotalCoolingUnits", "(kBtu)"},
        {1, "TotalHeatingUnits", "(kWh)"},
        {0, "PeakCoolingUnits", "(kBtu/hr)"},
        {1, "PeakHeatingUnits", "( kW )"},
        {0, "MarchLabel", "March"},
        {0, "TextTotalCoolJan", "T0"},
        {0, "TextPeakCoolDec", "P11"},
        {0, "TextTotalHeatFeb", "T14"},
        {0, "TextPeakHeatNov", "P23"},
        {0, "TextTotalCool", "recomputed"},
        {0, "TextTotalHeat", "T25"},
        {0, "TextPeakCool", "P12"},
        {0, "TextPeakHeat", "P25"},
        {0, "PeakHoursLabel", "Hours at Peak"},
        {0, "MonthlyLoadsDataLabel", "Monthly Loads Data"},
        {0, "HourlyLoadsDataIncludedLabel", "Included:"},
        {0, "HourlyLoadsDataIncludedTextLabel", "Import Data File"},
        {0, "HourlyLoadsDataFileNameTextLabel", "hourly.zon"},
    };
    // The switch changes only the units in the headings here; the cells are copied as the loads
    // window shows them.
    for (const Case& c : cases) {
        w.metric = c.metric;
        const ReportLayout l = filled(ProjectReportKind::BHLoads, w);
        EXPECT_EQ(caption(l, QLatin1String(c.name)), QString::fromUtf8(c.expected)) << c.name;
    }
    // Without hourly data both lines read "None"; the loads and temperatures
    // layout has the monthly table but no hourly note.
    avg.hourly = false;
    w.metric = 0;
    const ReportLayout l = filled(ProjectReportKind::BHLoads, w);
    EXPECT_EQ(caption(l, QStringLiteral("HourlyLoadsDataFileNameTextLabel")), QStringLiteral("None"));
    // July is the seventh month, so its cooling peak is cell 6. The month table therefore uses the
    // same cell order in this layout as in the loads layout.
    const ReportLayout lt = filled(ProjectReportKind::BHLoadsTemps, w);
    EXPECT_EQ(caption(lt, QStringLiteral("TextPeakCoolJul")), QStringLiteral("P6"));
    EXPECT_EQ(caption(lt, QStringLiteral("LoadsCategoryLabel")), QStringLiteral("Loads"));
}

// Error 438 is Visual Basic's number for a property or method that an object does not support. The
// loads layout needs boxes that only the average block window has, so this link has to end in an
// error and not in a page with missing figures.
TEST(BoreholeReportFill, LoadsLayoutFromAZoneManagerLinkStopsWithError438) {
    FakeBoreholeWindow w;
    fillWindow(w);
    FakeZoneManager zm;
    w.link = QStringLiteral("frmZoneManage");
    w.loadsHome = &zm;
    // The layout is built outside the try block, so an error while building it would not be taken
    // for the one expected from the fill.
    ReportLayout layout = buildProjectReportLayout(ProjectReportKind::BHLoads);
    try {
        FillDesignReport(layout, w, {});
        // Reached only when the fill returns normally, which would mean that the unsupported link
        // was accepted.
        FAIL() << "the zone manager has no design-day boxes of the average block window";
    } catch (const VbError& e) {
        // The number is checked as well as the type, because a VbError can carry another cause. An
        // exception of a different type is not caught here and fails the test.
        EXPECT_EQ(e.number(), 438);
    }
    // The same link prints the detailed layout, which reads no such box.
    ReportLayout detailed = buildProjectReportLayout(ProjectReportKind::BH);
    // The link itself is valid; what fails above is the combination with the loads layout.
    EXPECT_NO_THROW(FillDesignReport(detailed, w, {}));
}

TEST(BoreholeReportFill, DetailedLayoutHidesThePileBlockAndMovesTheComments) {
    FakeBoreholeWindow w;
    fillWindow(w);
    const ReportLayout l = filled(ProjectReportKind::BH, w);
    // The heading and its text move up together and stay 265 units apart (17950 - 17685).
    EXPECT_EQ(l.control(QStringLiteral("CommentsLabel"))->top, 17685);
    EXPECT_EQ(l.control(QStringLiteral("CommentsTextLabel"))->top, 17950);
    // The pile controls are hidden and not removed, so they can still be looked up by name; the
    // input rows test finds captions in several of them.
    EXPECT_FALSE(l.control(QStringLiteral("PileLabel"))->visible);
    EXPECT_EQ(caption(l, QStringLiteral("PileLabel")), QString());
    EXPECT_FALSE(l.control(QStringLiteral("Shape19"))->visible);
    EXPECT_FALSE(l.control(QStringLiteral("PileSizeTextLabel"))->visible);
    // The pile block's grey bar goes with it: the comments heading moved up
    // into its place would otherwise print on an empty bar.
    EXPECT_FALSE(l.control(QStringLiteral("Shape18"))->visible);
    // The loads layout keeps its positions.
    const ReportLayout loads = filled(ProjectReportKind::BHLoads, w);
    // Another layout can use the same control names in another place. Shape19 stays visible here,
    // so hiding and moving must depend on the layout and not just on the name.
    EXPECT_EQ(loads.control(QStringLiteral("CommentsLabel"))->top, 31110);
    EXPECT_TRUE(loads.control(QStringLiteral("Shape19"))->visible);
}

TEST(BoreholeReportFill, LogoFollowsTheMainWindowsSettings) {
    FakeBoreholeWindow w;
    fillWindow(w);
    // Any picture that is not null will do, since the test looks only at whether one was set and
    // how it is aligned.
    QImage picture(20, 10, QImage::Format_RGB32);
    picture.fill(Qt::red);
    struct Case {
        bool fromFile, exists;
        ProjectReportKind kind;
        bool visible, hasPicture;
    };
    // A logo from a file is shown with its picture when it exists, and the control is hidden when
    // it does not. When the logo is not taken from a file, the result depends on the layout: the
    // detailed one hides the control, and the residential one shows it without the supplied
    // picture being placed in it.
    const Case cases[] = {
        {true, true, ProjectReportKind::BH, true, true},
        {true, false, ProjectReportKind::BHResidential, false, false},
        {false, true, ProjectReportKind::BH, false, false},
        {false, true, ProjectReportKind::BHResidential, true, false},
    };
    for (const Case& c : cases) {
        ReportLogo logo;
        logo.loadReportLogoFromFile = c.fromFile;
        logo.LogoImageExists = c.exists;
        // The picture stays null when the logo is said not to exist, so the flag and the image
        // agree.
        if (c.exists) logo.logoImage = picture;
        const ReportLayout l = filled(c.kind, w, logo);
        const ReportControl* img = l.control(QStringLiteral("imgLogo"));
        EXPECT_EQ(img->visible, c.visible);
        EXPECT_EQ(!img->picture.isNull(), c.hasPicture);
        // Alignment is checked only where a picture was set; the other rows make no statement
        // about it.
        if (c.hasPicture) {
            EXPECT_EQ(img->pictureAlignment, 2);
        }
        // The second logo control stays hidden whatever the settings, in both layouts used here.
        EXPECT_FALSE(l.control(QStringLiteral("imgLogo2"))->visible);
    }
}

TEST(BoreholeReports, PrintOptionsChooseTheLayouts) {
    struct Case {
        int option;
        bool residential;
        // An empty value means that the option has no layout of its own, and a caller has to be
        // ready for that.
        std::optional<ProjectReportKind> kind;
    };
    // Options 0 to 5 each lead to a layout. The residential flag is tried with option 0 only,
    // where it replaces the short layout by the residential one. 6 is the first number past the
    // list and gives no layout, and neither does 100.
    const Case cases[] = {
        {0, false, ProjectReportKind::BHShort},
        {0, true, ProjectReportKind::BHResidential},
        {1, false, ProjectReportKind::BH},
        {2, false, ProjectReportKind::BHLoads},
        {3, false, ProjectReportKind::BHLoadsTemps},
        {4, false, ProjectReportKind::BHTemp},
        {5, false, ProjectReportKind::BHTemp2},
        {100, false, std::nullopt},
        {6, false, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(boreholeReportForOption(c.option, c.residential), c.kind) << c.option;
    EXPECT_EQ(boreholeReportTitle(), QStringLiteral("Borehole Design Project Report"));
    EXPECT_EQ(projectReportWindowHeight(10000), 8400);
}
