// The five zone reports filled from a loads window: titles, headings, unit
// captions, the hours rule, the monthly block and the logos.
#include "reports/core/ZoneReportFill.h"
#include "reports/core/ReportText.h"
#include "reports/core/ZoneReportLayouts.h"
#include "reports/tests/ReportFixtures.h"

#include <QDate>
#include <QSet>
#include <gtest/gtest.h>

using namespace cvn;
using namespace cvn::test;

namespace {

// The five kinds that the layout test walks through. Tests of a rule that touches fewer kinds name
// their own subset instead.
const ZoneReportKind AllKinds[] = {ZoneReportKind::Concise, ZoneReportKind::Detailed,
                                   ZoneReportKind::Equipment, ZoneReportKind::Loads, ZoneReportKind::Names};

// Builds a fresh layout for each call and then fills it, so a caption, width or hidden flag set by
// one fill cannot carry over into the next. The window is read at the moment of the call: set its
// fields first, then call. Without a logo argument the fill gets a default ReportLogo.
ReportLayout filled(ZoneReportKind kind, ZoneReportSource& window, const ReportLogo& logo = {}) {
    ReportLayout layout = buildZoneReportLayout(kind);
    FillZoneReport(layout, kind, window, logo);
    return layout;
}

// Looks a control up by name and gives its caption whether or not the control is visible. A
// missing control records a failure and yields a null string, which Qt treats as equal to an empty
// one; without that recorded failure, a test expecting a blank caption would pass on a control
// that does not exist.
QString caption(const ReportLayout& layout, const char* name) {
    const ReportControl* c = layout.control(QLatin1String(name));
    EXPECT_TRUE(c) << layout.layoutName.toStdString() << " has no " << name;
    return c ? c->caption : QString();
}

} // namespace

// Checks the layouts as built, before any fill: control names must be unique because the tests
// find controls by name, and each text box needs a place to draw its data from.
TEST(ZoneLayouts, NineSectionsUniqueNamesAndBoundBoxes) {
    for (ZoneReportKind kind : AllKinds) {
        const ReportLayout l = buildZoneReportLayout(kind);
        EXPECT_EQ(l.sections.size(), 9u) << l.layoutName.toStdString();
        const QStringList names = l.controlNames();
        // A set drops repeats, so the sizes agree only when no name occurs twice: three names with
        // one repeated would give 2 against 3.
        EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), names.size())
            << l.layoutName.toStdString();
        for (const auto& s : l.sections)
            for (const auto& c : s.controls)
                if (c.kind == ReportControlKind::TextBox) {
                    // A bound box must name a data member that the layout knows at level 1 or
                    // deeper, and also a field within it.
                    EXPECT_GE(l.levelOf(c.dataMember), 1) << c.name.toStdString();
                    EXPECT_FALSE(c.dataField.isEmpty()) << c.name.toStdString();
                }
    }
    // The two heat pump headings are not shared by the kinds: the equipment layout has no
    // HeatPumpLabel and the concise one has no PumpInfoLabel, so a lookup gives null.
    EXPECT_EQ(buildZoneReportLayout(ZoneReportKind::Equipment).control(QStringLiteral("HeatPumpLabel")),
              nullptr);
    EXPECT_EQ(buildZoneReportLayout(ZoneReportKind::Concise).control(QStringLiteral("PumpInfoLabel")),
              nullptr);
    // The temporary layout lives until the whole comparison is done, so the control's member can
    // still be read here.
    EXPECT_EQ(buildZoneReportLayout(ZoneReportKind::Names).control(QStringLiteral("txtTitle"))->dataMember,
              QStringLiteral("Zones"));
}

// Two dates are at work: the title carries the day of the report, while DateTextLabel carries the
// project's own date. They are set apart here so that a mix-up shows.
TEST(ZoneReportFill, TagsAndTitles) {
    const QDate day(2024, 6, 1);
    struct Case {
        ZoneReportKind kind;
        const char* tag;
        const char* title;
    };
    // The concise and detailed reports share one title, so their tags are what tell them apart.
    // The dash in a title has two spaces on each side, the one in a tag has one.
    const Case cases[] = {
        {ZoneReportKind::Concise, "Zone Report - Concise Form", "Zone Report  -  6/1/2024"},
        {ZoneReportKind::Detailed, "Zone Report - Detailed Form", "Zone Report  -  6/1/2024"},
        {ZoneReportKind::Equipment, "Zone Report - Equipment", "Zone Report  -  Equipment  -  6/1/2024"},
        {ZoneReportKind::Loads, "Zone Report - Loads", "Zone Report  -  Loads  -  6/1/2024"},
        {ZoneReportKind::Names, "Zone Report - Names", "Zone Report  -  Names  -  6/1/2024"},
    };
    FakeZoneManager window;
    window.info.projectName = QStringLiteral("School");
    // A past date, so it cannot equal the current day that the filled title uses.
    window.info.currentDate = QDate(2023, 12, 24);
    for (const Case& c : cases) {
        EXPECT_EQ(zoneReportTag(c.kind), QLatin1String(c.tag));
        // The title's wording is checked with a fixed day; the filled layout below is compared
        // with the title for today, since FillZoneReport takes no date from the test.
        EXPECT_EQ(zoneReportTitle(c.kind, day), QLatin1String(c.title));
        const ReportLayout l = filled(c.kind, window);
        EXPECT_EQ(l.tag, QLatin1String(c.tag));
        EXPECT_EQ(caption(l, "TitleLabel"), zoneReportTitle(c.kind, QDate::currentDate()));
        EXPECT_EQ(caption(l, "CVNTitleLabel"), QStringLiteral("Corvane"));
        EXPECT_EQ(caption(l, "ProjectNameTextLabel"), QStringLiteral("School"));
        EXPECT_EQ(caption(l, "DateTextLabel"), QStringLiteral("12/24/2023"));
        EXPECT_EQ(caption(l, "ZipLabel"), QStringLiteral("Zip:"));
        // The test gives the project no city, and the label has to come out blank.
        EXPECT_EQ(caption(l, "CityTextLabel"), QString());
        // The fill leaves the two page marks in the caption as they are; no number is put in at
        // this stage.
        EXPECT_EQ(caption(l, "PageNumberLabel"), QStringLiteral("%p / %P"));
        EXPECT_EQ(l.windowWidth, 13500);
        EXPECT_EQ(l.windowHeight, 11500);
        // The small logo of the footer shows the language library's picture.
        const ReportControl* small = l.control(QStringLiteral("imgLogo2"));
        // No logo was passed to this fill, so the small picture does not depend on the ReportLogo
        // argument.
        EXPECT_TRUE(small->visible);
        EXPECT_FALSE(small->picture.isNull());
    }
}

// Each row is one fill with the given metric flag and one caption to compare. The same control
// name can carry different texts by kind: CoolingLabel is "COOLING" on the equipment report and
// "Cooling:" on the detailed one.
TEST(ZoneReportFill, HeatPumpBlockCaptionsAndUnits) {
    FakeZoneManager window;
    // Element 0 is the cooling inlet and element 1 the heating inlet. The text "4." keeps its bare
    // point, which shows that the window's text is taken over and not formatted as a number again.
    window.inletText[0] = QStringLiteral("32.2");
    window.inletText[1] = QStringLiteral("4.");
    struct Case {
        ZoneReportKind kind;
        int metric;
        const char* name;
        const char* expected;
    };
    // Power stays in kW when metric is 0, while capacity changes to kBtu/hr. Load flow has two
    // unit lines, L/s or CFM on the first and L/min or gpm on the second. The detailed report
    // writes "kBtu/Hr" with a capital H, and its COPLabel reads "EER/COP" when metric is 0 but
    // "COP" when it is 1.
    const Case cases[] = {
        {ZoneReportKind::Equipment, 1, "UnitInletLabel", "Unit Inlet (°C):"},
        {ZoneReportKind::Equipment, 0, "UnitInletLabel", "Unit Inlet (°F):"},
        {ZoneReportKind::Equipment, 1, "CapacityUnitsLabel", "( kW )"},
        {ZoneReportKind::Equipment, 0, "CapacityUnitsLabel", "(kBtu/hr)"},
        {ZoneReportKind::Equipment, 0, "PowerUnitsLabel", "( kW )"},
        {ZoneReportKind::Equipment, 1, "FlowRateUnitsLabel", "(L/min)"},
        {ZoneReportKind::Equipment, 0, "FlowRateUnitsLabel", "(gpm)"},
        {ZoneReportKind::Equipment, 1, "LoadTempUnitsLabel", "( °C )"},
        {ZoneReportKind::Equipment, 1, "LoadFlowUnitsLabel1", "(L/s)"},
        {ZoneReportKind::Equipment, 0, "LoadFlowUnitsLabel1", "(CFM)"},
        {ZoneReportKind::Equipment, 1, "LoadFlowUnitsLabel2", "(L/min)"},
        {ZoneReportKind::Equipment, 0, "LoadFlowUnitsLabel2", "(gpm)"},
        {ZoneReportKind::Equipment, 0, "COPLabel", "COP"},
        {ZoneReportKind::Equipment, 0, "CoolingLabel", "COOLING"},
        {ZoneReportKind::Equipment, 0, "PumpInfoLabel", "Pump Information"},
        {ZoneReportKind::Equipment, 0, "PumpDataLabel", "Pump Data"},
        {ZoneReportKind::Equipment, 0, "LoadFlowLabel1", "Load"},
        {ZoneReportKind::Equipment, 0, "LoadFlowLabel2", "Flow"},
        {ZoneReportKind::Equipment, 0, "UnitInletCoolingTextLabel", "32.2"},
        {ZoneReportKind::Equipment, 0, "UnitInletHeatingTextLabel", "4."},
        {ZoneReportKind::Concise, 0, "HeatPumpLabel", "Heat Pumps"},
        {ZoneReportKind::Concise, 1, "LoadsUnitsLabel", "( kW )"},
        {ZoneReportKind::Concise, 0, "LoadsUnitsLabel", "(kBtu/hr)"},
        {ZoneReportKind::Concise, 0, "EightToNoonLabel1", "8-12"},
        {ZoneReportKind::Concise, 0, "EightToEightLabel1", "8-8"},
        {ZoneReportKind::Concise, 0, "HoursLabel", "Hours"},
        {ZoneReportKind::Concise, 0, "LoadsLabel", "Loads"},
        {ZoneReportKind::Concise, 0, "CoolingLabel2", "COOLING"},
        {ZoneReportKind::Concise, 0, "HeatingLabel1", "Heating"},
        // The detailed report's own texts prevail.
        {ZoneReportKind::Detailed, 1, "CapacityLabel", "Capacity (kW)"},
        {ZoneReportKind::Detailed, 0, "CapacityLabel", "Capacity (kBtu/Hr)"},
        {ZoneReportKind::Detailed, 0, "COPLabel", "EER/COP"},
        {ZoneReportKind::Detailed, 1, "COPLabel", "COP"},
        {ZoneReportKind::Detailed, 1, "FlowRateLabel", "Flow Rate (L/min)"},
        {ZoneReportKind::Detailed, 0, "LoadTempLabel", "Load Temp. (°F)"},
        {ZoneReportKind::Detailed, 0, "PowerLabel", "Power (kW)"},
        {ZoneReportKind::Detailed, 1, "PLFLabel", "Partial Load Factor"},
        {ZoneReportKind::Detailed, 0, "PumpLabel", "Pump Name:"},
        {ZoneReportKind::Detailed, 0, "PumpTypeLabel", "Pump Type:"},
        {ZoneReportKind::Detailed, 0, "CoolingLabel", "Cooling:"},
        {ZoneReportKind::Detailed, 0, "HeatingLabel2", "HEATING"},
        {ZoneReportKind::Detailed, 1, "HeatGainsUnitsLabel", "( kW )"},
        {ZoneReportKind::Detailed, 0, "HeatLossesUnitsLabel", "(kBtu/Hr)"},
        {ZoneReportKind::Detailed, 1, "LoadFlowUnitsLabel1", "(L/s)"},
        {ZoneReportKind::Detailed, 0, "PumpsLabel", "Heat Pumps"},
        {ZoneReportKind::Detailed, 0, "HoursLabel", "Annual Equivalent Full-Load Hours"},
        {ZoneReportKind::Detailed, 0, "EightToNoonLabel", "8 a.m. - Noon"},
        {ZoneReportKind::Loads, 0, "DaysPerWeekLabel", "Days per Week"},
        {ZoneReportKind::Loads, 0, "FourToEightLabel1", "4 p.m. - 8 p.m."},
        {ZoneReportKind::Loads, 0, "ModeLabel", "Mode"},
        {ZoneReportKind::Names, 0, "ZoneReferenceLabel", "Reference Label"},
        {ZoneReportKind::Names, 0, "UnitNumberLabel", "#"},
        {ZoneReportKind::Names, 0, "PumpLabel", "Pump"},
    };
    for (const Case& c : cases) {
        // The one window serves all the rows, so the flag must be set before each fill.
        window.metric = c.metric;
        const ReportLayout l = filled(c.kind, window);
        // The degree sign takes two bytes in UTF-8; read as Latin-1 it would become two characters
        // and the °C and °F rows would not match.
        EXPECT_EQ(caption(l, c.name), QString::fromUtf8(c.expected))
            << zoneLayoutName(c.kind).toStdString() << " " << c.name << " metric " << c.metric;
    }
}

// The same window is filled with the split off and then on, so the word "Hybrid" has to come from
// the flag at the time of the fill.
TEST(ZoneReportFill, DesignDayHeadingFollowsTheHybridSplit) {
    FakeAvgBlock window;
    for (bool hybrid : {false, true}) {
        window.hybrid = hybrid;
        for (ZoneReportKind kind :
             {ZoneReportKind::Concise, ZoneReportKind::Detailed, ZoneReportKind::Loads}) {
            const ReportLayout l = filled(kind, window);
            EXPECT_EQ(caption(l, "DesignDayLoadsLabel"), hybrid ? QStringLiteral("Hybrid Design Day Loads")
                                                                : QStringLiteral("Design Day Loads"));
        }
        // The monthly and hourly headings are checked on the loads report alone; the design day
        // heading is checked on three kinds.
        const ReportLayout l = filled(ZoneReportKind::Loads, window);
        EXPECT_EQ(caption(l, "MonthlyLoadsDataLabel"), hybrid ? QStringLiteral("Hybrid Monthly Loads Data")
                                                              : QStringLiteral("Monthly Loads Data"));
        EXPECT_EQ(caption(l, "HourlyLoadsDataLabel"),
                  hybrid ? QStringLiteral("Hybrid Hourly Loads Data") : QStringLiteral("Hourly Loads Data"));
    }
}

// When the window does not show its days, the report drops the hours and days columns and shortens
// the rule line beside them, while the loads columns stay.
TEST(ZoneReportFill, HoursRuleHidesTheHoursAndDaysColumns) {
    FakeZoneManager window;
    window.daysVisible = false;
    const ReportLayout loads = filled(ZoneReportKind::Loads, window);
    for (const char* name :
         {"txtCoolingHours", "txtHeatingHours", "txtDaysperWeek", "HoursLabel", "DaysPerWeekLabel"})
        EXPECT_FALSE(loads.control(QLatin1String(name))->visible) << name;
    // The line loses the width of the dropped columns: 8955 with them, as checked at the end of
    // this test, and 6660 without, which is 2295 less.
    EXPECT_EQ(loads.control(QStringLiteral("Line2"))->width, 6660);
    EXPECT_TRUE(loads.control(QStringLiteral("txtLoadsCool3"))->visible);

    const ReportLayout detailed = filled(ZoneReportKind::Detailed, window);
    for (const char* name : {"CoolingLabel", "HeatingLabel", "txtDaysperWeek", "DaysPerWeekLabel"})
        EXPECT_FALSE(detailed.control(QLatin1String(name))->visible) << name;
    // A hidden label gets its caption all the same and stays hidden.
    EXPECT_EQ(caption(detailed, "HoursLabel"), QStringLiteral("Annual Equivalent Full-Load Hours"));
    EXPECT_TRUE(detailed.control(QStringLiteral("LoadsLabel"))->visible);

    const ReportLayout concise = filled(ZoneReportKind::Concise, window);
    EXPECT_FALSE(concise.control(QStringLiteral("HoursLabel"))->visible);
    EXPECT_EQ(concise.control(QStringLiteral("Line2"))->width, 8940);

    // Back to visible on the same window: a new fill shows the column and the full line again, so
    // hiding leaves no trace in later layouts.
    window.daysVisible = true;
    const ReportLayout shown = filled(ZoneReportKind::Loads, window);
    EXPECT_TRUE(shown.control(QStringLiteral("txtDaysperWeek"))->visible);
    EXPECT_EQ(shown.control(QStringLiteral("Line2"))->width, 8955);
}

TEST(ZoneReportFill, MonthlyBlockOnlyForTheAverageBlockWindow) {
    FakeZoneManager zm;
    const ReportLayout fromZones = filled(ZoneReportKind::Loads, zm);
    // The cast is there because section() is called on a layout held as const; the result is only
    // read.
    EXPECT_FALSE(const_cast<ReportLayout&>(fromZones).section(QStringLiteral("ProjectID_Footer"))->visible);
    // The hidden block's totals still hold "0.0" and are not blank.
    EXPECT_EQ(caption(fromZones, "TextTotalCoolJan"), QStringLiteral("0.0"));

    FakeAvgBlock avg;
    avg.hourly = true;
    avg.workingZone = QStringLiteral("block.zon");
    struct Case {
        int metric;
        const char* name;
        const char* expected;
    };
    // The number after T (total) or P (peak) is the position the value is read from. Cooling
    // months take 0 to 11 and their total 12; heating months take 13 to 24 and their total 25. So
    // March heating is 13 + 2 = 15, and December heating 13 + 11 = 24. Totals are energy, in kBtu
    // or kWh; peaks are rates, in kBtu/hr or kW.
    const Case cases[] = {
        {0, "TextTotalCoolJan", "T0"},
        {0, "TextPeakCoolJan", "P0"},
        {0, "TextTotalHeatDec", "T24"},
        {0, "TextPeakHeatMar", "P15"},
        {0, "TextTotalCool", "T12"},
        {0, "TextPeakHeat", "P25"},
        {0, "TotalCoolingUnits", "(kBtu)"},
        {1, "TotalCoolingUnits", "(kWh)"},
        {0, "PeakHeatingUnits", "(kBtu/hr)"},
        {1, "PeakCoolingUnits", "( kW )"},
        {0, "DecemberLabel", "December"},
        {0, "TotalLabel", "Total"},
        {0, "HourlyLoadsDataIncludedTextLabel", "Import Data File"},
        {0, "HourlyLoadsDataFileNameTextLabel", "block.zon"},
        {0, "HourlyLoadsDataFileNameLabel", "Filename:"},
    };
    // Both kinds carry the monthly block, so each row is run against both.
    for (ZoneReportKind kind : {ZoneReportKind::Detailed, ZoneReportKind::Loads})
        for (const Case& c : cases) {
            avg.metric = c.metric;
            ReportLayout l = filled(kind, avg);
            EXPECT_TRUE(l.section(QStringLiteral("ProjectID_Footer"))->visible);
            EXPECT_EQ(caption(l, c.name), QLatin1String(c.expected))
                << zoneLayoutName(kind).toStdString() << " " << c.name;
        }
    // workingZone still holds "block.zon" here, yet both labels must read "None": the hourly flag
    // decides, not whether a name is present.
    avg.hourly = false;
    const ReportLayout l = filled(ZoneReportKind::Loads, avg);
    EXPECT_EQ(caption(l, "HourlyLoadsDataFileNameTextLabel"), QStringLiteral("None"));
    EXPECT_EQ(caption(l, "HourlyLoadsDataIncludedTextLabel"), QStringLiteral("None"));
}

// The fonts have to be changed between building and filling, so this test does the two steps
// itself and does not use filled().
TEST(ZoneReportFill, BoundBoxesTakeTheReportFace) {
    FakeZoneManager window;
    ReportLayout loads = buildZoneReportLayout(ZoneReportKind::Loads);
    // A label whose name begins "Text", not "txt", keeps its font.
    loads.control(QStringLiteral("TextTotalCool"))->font.name = QStringLiteral("Arial");
    // Starting from another face proves that the fill sets the name, and that it was not merely
    // right in the layout already.
    loads.control(QStringLiteral("txtZoneID"))->font.name = QStringLiteral("Arial");
    FillZoneReport(loads, ZoneReportKind::Loads, window, {});
    EXPECT_EQ(loads.control(QStringLiteral("txtZoneID"))->font.name, QStringLiteral("Times New Roman"));
    EXPECT_TRUE(loads.control(QStringLiteral("txtZoneID"))->font.bold);
    EXPECT_EQ(loads.control(QStringLiteral("TextTotalCool"))->font.name, QStringLiteral("Arial"));
}

// Three cases: "missing" differs from "on" in its second flag and empty picture, "off" in its
// first flag alone.
TEST(ZoneReportFill, LogoRule) {
    FakeZoneManager window;
    QImage picture(8, 8, QImage::Format_RGB32);
    // A new QImage has undefined pixels, so it is filled before it is compared.
    picture.fill(Qt::blue);
    ReportLogo on{true, true, picture};
    ReportLogo missing{true, false, {}};
    ReportLogo off{false, true, picture};
    const ReportLayout withLogo = filled(ZoneReportKind::Names, window, on);
    EXPECT_TRUE(withLogo.control(QStringLiteral("imgLogo"))->visible);
    EXPECT_EQ(withLogo.control(QStringLiteral("imgLogo"))->picture, picture);
    EXPECT_FALSE(filled(ZoneReportKind::Names, window, missing).control(QStringLiteral("imgLogo"))->visible);
    // The picture handed over is a real one, so a null picture in the control shows that the first
    // flag keeps it out.
    EXPECT_TRUE(
        filled(ZoneReportKind::Names, window, off).control(QStringLiteral("imgLogo"))->picture.isNull());
}
