/*
 * Builds the five zone report layouts in memory: sections, labels, bound text boxes, lines, boxes
 * and pictures, each with a fixed place and size. buildZoneReportLayout picks one function by
 * kind; that function sets the common properties, then opens sections one after another through a
 * ReportLayoutBuilder, and each control goes into the section opened last. Order of calls
 * therefore decides where a control lands. The helpers for header, monthly loads and page footer
 * are shared, with the differences passed in as geometry. FillZoneReport later finds the controls
 * by name, and text boxes name the chapter and field they show, so both sets of strings must be
 * kept exactly.
 */
#include "reports/core/ZoneReportLayouts.h"

namespace cvn {

namespace {

const QString TNR = QStringLiteral("Times New Roman");
const QString Arial = QStringLiteral("Arial");
// The darkest grey sets heating rows off from cooling rows, 64 colours the report title, 192 the
// second load flow unit, 224 the monthly bands and 240 the ground of the project block.
const QColor Grey48(48, 48, 48);
const QColor Grey64(64, 64, 64);
const QColor Grey192(192, 192, 192);
const QColor Grey224(224, 224, 224);
const QColor Grey240(240, 240, 240);
// Height of one line of text. Rows commonly follow each other at 255, which leaves 30 between
// them.
constexpr int RowHeight = 225;

// The three flags are positional: tnr(11.25, false, true, true) is italic and underlined but not
// bold.
ReportFont tnr(double size, bool bold = false, bool italic = false, bool underline = false) {
    return reportFont(TNR, size, bold, italic, underline);
}

// Pump data cells stand right-aligned, the short one-decimal COP centred,
// clear of the numbers either side ("4.8 1362.7", not "4.81362.7").
ReportAlign cellAlign(const QString& column) {
    return column == QLatin1String("COP") ? ReportAlign::Center : ReportAlign::Right;
}

void setCommon(ReportLayout& l, ZoneReportKind kind, int width, const QString& storedTag) {
    l.layoutName = zoneLayoutName(kind);
    // The report name is the layout name without its last character, so "rptZoneSM2" gives
    // "rptZoneSM". A layout name must therefore end in exactly one character that is to be
    // dropped.
    l.name = l.layoutName.chopped(1);
    l.caption = storedTag;
    // This tag holds until FillZoneReport replaces it with the one in the report language; the
    // caption is not rewritten there.
    l.tag = storedTag;
    l.width = width;
    l.defaultFont = reportFont(Arial, 8.25);
    // The two chapters that text boxes refer to by name. A misspelt chapter or field in a textBox
    // call is not noticed while the layout is built.
    l.chapters = {QStringLiteral("Zones"), QStringLiteral("Pumps")};
}

// The title and project block of every zone layout.
struct HeaderGeometry {
    // The defaults are the geometry of the equipment, loads and names layouts. The detailed form
    // changes just the logo's visibility, while the concise form moves nearly everything to the
    // left, apart from the ground, which moves right by 30.
    int shapeLeft = 0, shapeTop = 765;
    int cvnLeft = 225, titleLeft = 240, logoLeft = 6645;
    // The low value belongs to the captions of city, state and zip, which start 15 further left
    // than those above them.
    int captionLeft = 165, captionLeftLow = 150, valueLeft = 2010;
    int startCaptionLeft = 3735, startValueLeft = 6075;
    int phoneLeft = 4800, faxLeft = 4860, contactValueLeft = 6090;
    // The state the logo starts in, before applyReportLogo handles the control during the fill.
    bool logoVisible = true;
};

void zoneHeader(ReportLayoutBuilder& b, int height, const HeaderGeometry& g) {
    // The height has to reach the foot of the grey ground: 765 + 2385 = 3150 with the default
    // geometry and 840 + 2385 = 3225 in the concise form, the very heights the callers pass.
    b.section(QStringLiteral("ReportHeader"), ReportSectionKind::ReportHeader, height);
    b.box(QStringLiteral("Shape1"), g.shapeLeft, g.shapeTop, 8955, 2385, Grey240, true);
    b.label(QStringLiteral("CVNTitleLabel"), g.cvnLeft, 0, 8505, 285, QStringLiteral("*Corvane"),
            tnr(14.25, true), ReportAlign::Center);
    b.label(QStringLiteral("TitleLabel"), g.titleLeft, 375, 8505, 300, QStringLiteral("*Zone Report"),
            tnr(12, true), ReportAlign::Center)
        .foreColor = Grey64;
    b.picture(QStringLiteral("imgLogo"), g.logoLeft, 0, 2250, 765, g.logoVisible, 2);
    struct Pair {
        // One word makes two controls: "City" gives the caption CityLabel and the value
        // CityTextLabel. These are the names the fill passes to projectBlockText.
        const char* x;
        int top;
        int caption; // 0 first column, 1 first column low, 2 start date, 3 phone, 4 fax/e-mail
        int width;
    };
    // Rows that share a top hold two pairs side by side, so the width of the left value is limited
    // by the next caption. At the defaults the city value runs from 2010 to 4785 and the phone
    // caption starts at 4800; the project date ends at 3690, before the start date caption at
    // 3735.
    const Pair pairs[] = {
        {"ProjectName", 840, 0, 6660},   {"DesignerName", 1095, 0, 6660},
        {"Date", 1350, 0, 1680},         {"ProjectStartDate", 1350, 2, 2610},
        {"ClientName", 1605, 0, 6660},   {"AddressLine1", 1860, 0, 6660},
        {"AddressLine2", 2115, 0, 6660}, {"City", 2370, 1, 2775},
        {"Phone", 2370, 3, 2625},        {"State", 2625, 1, 2805},
        {"Fax", 2625, 4, 2610},          {"Zip", 2880, 1, 2820},
        {"Email", 2880, 4, 2610},
    };
    for (const Pair& p : pairs) {
        const QString x = QLatin1String(p.x);
        // The values for the first column; the cases below replace what differs. Captions are
        // right-aligned and end shortly before their value: 165 + 1770 = 1935 against a value at
        // 2010. Moving one of the two means moving the other.
        int capLeft = g.captionLeft, capWidth = 1770, valueLeft = g.valueLeft;
        switch (p.caption) {
        case 1:
            capLeft = g.captionLeftLow;
            break;
        case 2:
            capLeft = g.startCaptionLeft;
            capWidth = 2265;
            valueLeft = g.startValueLeft;
            break;
        case 3:
            capLeft = g.phoneLeft;
            capWidth = 1200;
            valueLeft = g.contactValueLeft;
            break;
        case 4:
            capLeft = g.faxLeft;
            capWidth = 1155;
            valueLeft = g.contactValueLeft;
            break;
        default:
            break;
        }
        b.label(x + QStringLiteral("Label"), capLeft, p.top, capWidth, RowHeight,
                QStringLiteral("*") + x + ':', tnr(9.75, true), ReportAlign::Right);
        // The project and client names are the two values that print bold and in the caption face;
        // the rest use Arial.
        const bool bold = x == QLatin1String("ProjectName") || x == QLatin1String("ClientName");
        b.label(x + QStringLiteral("TextLabel"), valueLeft, p.top, p.width, RowHeight,
                QStringLiteral("*") + x, bold ? tnr(9.75, true) : reportFont(Arial, 9.75));
    }
}

HeaderGeometry conciseHeaderGeometry() {
    HeaderGeometry g;
    // The ground starts at 30 and is 8955 wide, so it ends at 8985, the full width of this layout.
    g.shapeLeft = 30;
    g.shapeTop = 840;
    g.cvnLeft = 75;
    g.titleLeft = 90;
    g.logoLeft = 6705;
    // The captions start inside the grey ground that begins at 30 (a long
    // caption fills its label to the left edge).
    g.captionLeft = 45;
    g.captionLeftLow = 30;
    // The value columns and the second-column captions stand 150 left of their defaults, which
    // keeps the fixed widths of the pairs valid: the city value ends at 1860 + 2775 = 4635, just
    // before the phone caption at 4650.
    g.valueLeft = 1860;
    g.startCaptionLeft = 3585;
    g.startValueLeft = 5925;
    g.phoneLeft = 4650;
    g.faxLeft = 4710;
    g.contactValueLeft = 5940;
    g.logoVisible = false;
    return g;
}

void pageFooter(ReportLayoutBuilder& b, int height, int numberLeft, int numberTop, int logoLeft, int logoTop,
                int logoWidth, int logoHeight) {
    // Opens a new section, so the controls of the section before must be complete. The height has
    // to hold the logo as well: in the concise form 150 + 690 = 840.
    b.section(QStringLiteral("PageFooter"), ReportSectionKind::PageFooter, height);
    b.label(QStringLiteral("PageNumberLabel"), numberLeft, numberTop, 1440, 240, QStringLiteral("%p / %P"),
            ReportAlign::Center);
    // Stored hidden and without a picture; FillZoneReport supplies the picture for imgLogo2 and
    // then shows it.
    b.picture(QStringLiteral("imgLogo2"), logoLeft, logoTop, logoWidth, logoHeight, false);
}

// The unit inlet band: the mode headings over the two inlet temperatures.
void inletBand(ReportLayoutBuilder& b, int frameLeft, int coolHeadLeft, int coolHeadWidth, int heatHeadLeft,
               int heatHeadWidth, int headTop, int captionLeft, int valueTop, int coolLeft, int coolWidth,
               int heatLeft, int heatWidth, const QString& coolHead = QStringLiteral("CoolingLabel2"),
               const QString& heatHead = QStringLiteral("HeatingLabel2")) {
    // Adds to the section that is open and does not start one itself. The frame is 690 high, so
    // what follows in the same section must start below that. The two "0.0" texts are placeholders
    // for the inlet temperatures taken from the window.
    b.box(QStringLiteral("Shape3"), frameLeft, 0, 8955, 690, Qt::white, false);
    b.label(coolHead, coolHeadLeft, headTop, coolHeadWidth, RowHeight, QStringLiteral("*Cooling"),
            tnr(9.75, true), ReportAlign::Center);
    b.label(heatHead, heatHeadLeft, headTop, heatHeadWidth, RowHeight, QStringLiteral("*Heating"),
            tnr(9.75, true), ReportAlign::Center);
    b.label(QStringLiteral("UnitInletLabel"), captionLeft, valueTop, 2985, RowHeight,
            QStringLiteral("*Unit Inlet:"), tnr(9.75, true));
    b.label(QStringLiteral("UnitInletCoolingTextLabel"), coolLeft, valueTop, coolWidth, RowHeight,
            QStringLiteral("0.0"), tnr(9.75, true), ReportAlign::Center);
    b.label(QStringLiteral("UnitInletHeatingTextLabel"), heatLeft, valueTop, heatWidth, RowHeight,
            QStringLiteral("0.0"), tnr(9.75, true), ReportAlign::Center);
}

// The monthly loads block (group footer of the project level) at the
// geometry of the detailed and the loads layouts.
struct MonthlyGeometry {
    // Has no defaults, so whoever fills it must set each member. The vertical positions count from
    // the top of the project footer, the section that holds the block.
    int bandTop, labelTop, bandHeight;
    int modeTop, modeBoxTop, coolModeLeft, coolBoxLeft, heatModeLeft, heatBoxLeft;
    int headTop;
    // The four-element position arrays share one column order: total cooling, peak cooling, total
    // heating, peak heating.
    int heads[4];
    int units[4];
    int lineTop;
    int monthLeft;
    // The first of the twelve is January, matching the order of the month names in monthlyBlock.
    int monthTops[12];
    int values[4];
    int totalsLine, totalTop, hoursTop, endLine;
    int hourlyBandTop, hourlyBandHeight, hourlyLabelTop, includedTop, fileTop, includedValueLeft,
        fileValueLeft;
    // Size of the monthly figures and of the two hourly data texts. The total and peak hours rows
    // have a fixed size of 9.75.
    double valueSize;
    // Plain pointers, so they should be given string literals, which outlive the structure. The
    // names differ by layout because the detailed form has already used Shape2 and Shape3 for
    // other boxes.
    const char* shapes[4]; // mode boxes, title band, hourly band
};

void monthlyBlock(ReportLayoutBuilder& b, const MonthlyGeometry& g) {
    // Fills the section that is open, which must be the project footer, and relies on its height
    // to hold the last row. In the detailed form the file name row ends at 6255 + 225 = 6480 of
    // 6624, in the loads form at 6420 + 225 = 6645 of 6768.
    b.box(QLatin1String(g.shapes[2]), 0, g.bandTop, 8955, g.bandHeight, Grey224, true);
    b.label(QStringLiteral("MonthlyLoadsDataLabel"), 3015, g.labelTop, 3150, 240,
            QStringLiteral("*Monthly Loads Data"), tnr(9.75, true), ReportAlign::Center);
    b.box(QLatin1String(g.shapes[0]), g.coolBoxLeft, g.modeBoxTop, 960, 300, Qt::white, false);
    b.label(QStringLiteral("CoolingLoadsLabel"), g.coolModeLeft, g.modeTop, 1290, RowHeight,
            QStringLiteral("*Cooling"), tnr(8.25, true));
    b.box(QLatin1String(g.shapes[1]), g.heatBoxLeft, g.modeBoxTop, 960, 300, Qt::white, false);
    b.label(QStringLiteral("HeatingLoadsLabel"), g.heatModeLeft, g.modeTop, 1290, RowHeight,
            QStringLiteral("*Heating"), tnr(8.25, true));
    const char* heads[4] = {"TotalCooling", "PeakCooling", "TotalHeating", "PeakHeating"};
    // Each heading is split into a caption and a unit control, such as TotalCoolingLabel and
    // TotalCoolingUnits, since the caption is fixed while the unit follows the unit system. In the
    // detailed form the first caption ends at 2280 + 570 = 2850, where its unit begins.
    for (int c = 0; c < 4; ++c) {
        const QString h = QLatin1String(heads[c]);
        b.label(h + QStringLiteral("Label"), g.heads[c], g.headTop, 570, RowHeight, QStringLiteral("*") + h,
                tnr(8.25, true));
        b.label(h + QStringLiteral("Units"), g.units[c], g.headTop, 960, RowHeight, QStringLiteral("*(MBtu)"),
                tnr(8.25));
    }
    b.line(QStringLiteral("Line6"), 375, g.lineTop, 7440, 0);
    // The short forms end the names of the value labels, the long forms begin those of the
    // captions. monthlyBlockText compares against the same spellings, so a month must not be
    // changed in one place alone.
    const char* months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const char* monthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                "July",    "August",   "September", "October", "November", "December"};
    const char* valueNames[4] = {"TextTotalCool", "TextPeakCool", "TextTotalHeat", "TextPeakHeat"};
    // Makes 12 captions and 48 values. For March and the last column the value is TextPeakHeatMar,
    // which the fill reads from entry 2 + 13 = 15 of the peaks.
    for (int m = 0; m < 12; ++m) {
        b.label(QLatin1String(monthNames[m]) + QStringLiteral("Label"), g.monthLeft, g.monthTops[m], 1290,
                240, QStringLiteral("*") + QLatin1String(monthNames[m]), tnr(8.25, true));
        for (int c = 0; c < 4; ++c)
            b.label(QLatin1String(valueNames[c]) + QLatin1String(months[m]), g.values[c], g.monthTops[m],
                    1290, 240, QStringLiteral("0.0"), tnr(g.valueSize), ReportAlign::Right);
    }
    b.line(QStringLiteral("Line8"), 375, g.totalsLine, 7440, 0);
    b.label(QStringLiteral("TotalLabel"), g.monthLeft, g.totalTop, 1290, 240, QStringLiteral("*Total"),
            tnr(9.75, true));
    // The name without a month is what marks the closing row for the fill. The totals row has
    // figures under the two total columns and leaves the peak columns empty.
    b.label(QStringLiteral("TextTotalCool"), g.values[0], g.totalTop, 1290, 240, QStringLiteral("0.0"),
            tnr(9.75, true), ReportAlign::Right);
    b.label(QStringLiteral("TextTotalHeat"), g.values[2], g.totalTop, 1290, 240, QStringLiteral("0.0"),
            tnr(9.75, true), ReportAlign::Right);
    b.label(QStringLiteral("PeakHoursLabel"), g.monthLeft, g.hoursTop, 1395, 240,
            QStringLiteral("*Hours at Peak"), tnr(9.75, true));
    // The opposite of the row above: hours at peak stand under the two peak columns. They are
    // labels of the peak series without a month, so the fill takes them from lblPeak at 12 and 25.
    b.label(QStringLiteral("TextPeakCool"), g.values[1], g.hoursTop, 1290, 240, QStringLiteral("0.0"),
            tnr(9.75, true), ReportAlign::Right);
    b.label(QStringLiteral("TextPeakHeat"), g.values[3], g.hoursTop, 1290, 240, QStringLiteral("0.0"),
            tnr(9.75, true), ReportAlign::Right);
    b.line(QStringLiteral("Line7"), 375, g.endLine, 7440, 0);
    b.box(QLatin1String(g.shapes[3]), 0, g.hourlyBandTop, 8955, g.hourlyBandHeight, Grey224, true);
    b.label(QStringLiteral("HourlyLoadsDataLabel"), 3015, g.hourlyLabelTop, 3150, 240,
            QStringLiteral("*Hourly Loads Data"), tnr(9.75, true), ReportAlign::Center);
    b.label(QStringLiteral("HourlyLoadsDataIncludedLabel"), g.monthLeft, g.includedTop, 1395, RowHeight,
            QStringLiteral("*Included:"), tnr(9.75, true));
    // Wide enough to run nearly to the right edge, as a file name in the row below may be long:
    // 1980 + 6800 = 8780 of 8955 in the detailed form.
    b.label(QStringLiteral("HourlyLoadsDataIncludedTextLabel"), g.includedValueLeft, g.includedTop, 6800,
            RowHeight, QStringLiteral("*None"), tnr(g.valueSize));
    b.label(QStringLiteral("HourlyLoadsDataFileNameLabel"), g.monthLeft, g.fileTop, 1395, RowHeight,
            QStringLiteral("*File Name:"), tnr(9.75, true));
    b.label(QStringLiteral("HourlyLoadsDataFileNameTextLabel"), g.fileValueLeft, g.fileTop, 6800, RowHeight,
            QStringLiteral("*None"), tnr(g.valueSize));
}

// ---- rptZoneSM2 -------------------------------------------------------------

ReportLayout conciseLayout() {
    // The builder writes into this object, so it has to be declared before the builder and
    // returned once the last section is complete.
    ReportLayout l;
    setCommon(l, ZoneReportKind::Concise, 8985, QStringLiteral("*Zone Report - Short Form"));
    ReportLayoutBuilder b(l);
    zoneHeader(b, 3225, conciseHeaderGeometry());
    b.section(QStringLiteral("PageHeader"), ReportSectionKind::PageHeader, 0);
    // Level 0 is the project, 1 the zone and 2 the pump. The repeat point is given by control
    // name, so LoadsLabel below must keep its name; the inlet band, from 0 to 690, lies above it.
    b.section(QStringLiteral("ProjectID_Header"), ReportSectionKind::GroupHeader, 2235, 0).repeatFrom =
        QStringLiteral("LoadsLabel");
    inletBand(b, 30, 3945, 1455, 6225, 1530, 105, 390, 390, 4110, 1125, 6435, 1110);
    // The table's columns: every heading stands over its cells, and every
    // cell holds the widest number it prints (a 4-digit load "1296.0", a
    // flow "1362.7", a power "123.45") with a thin space to its neighbour.
    // The power heading is wide enough for "消費電力" on one line.
    struct Column {
        int left, width;
    };
    // Columns follow one another with a gap of 15: the zone column ends at 15 + 405 = 420 and the
    // pump column starts at 435. A wider column must be paid for by its neighbours, since the last
    // one already ends at 8295 + 675 = 8970 of 8985.
    const Column zoneCol{15, 405}, pumpCol{435, 630}, unitsCol{1080, 330}, modeCol{1425, 885},
        hoursCol{2325, 435}, capacityCol{4995, 630}, powerCol{5640, 690}, copCol{6345, 375},
        flowCol{6735, 570}, plfCol{7320, 420}, loadTempCol{7755, 525}, loadFlowCol{8295, 675};
    // One column for each period of the day, in the order 8-12, 12-4, 4-8 and the night period
    // 8-8.
    const Column loadCols[4] = {{2775, 540}, {3330, 540}, {3885, 540}, {4440, 540}};
    // The group headings and their rules are derived from the columns, so they follow when a
    // column moves. The loads group spans 2775 to 4980 and the pumps group 4995 to 8970.
    const int loadsLeft = loadCols[0].left, loadsRight = loadCols[3].left + loadCols[3].width;
    const int pumpsLeft = capacityCol.left, pumpsRight = loadFlowCol.left + loadFlowCol.width;

    b.label(QStringLiteral("LoadsLabel"), loadsLeft, 1080, loadsRight - loadsLeft, RowHeight,
            QStringLiteral("*Loads"), tnr(9.75, true), ReportAlign::Center);
    // Starts 30 early and ends 15 short of the loads group, at 4965. The rule over the pumps
    // starts at 4995, so a gap of 30 keeps the two groups apart.
    b.line(QStringLiteral("Line5"), loadsLeft - 30, 1350, loadsRight - loadsLeft + 15, 0);
    b.label(QStringLiteral("HeatPumpLabel"), pumpsLeft, 1080, pumpsRight - pumpsLeft, RowHeight,
            QStringLiteral("*Heat Pumps"), tnr(9.75, true), ReportAlign::Center);
    b.line(QStringLiteral("Line4"), pumpsLeft, 1350, pumpsRight - pumpsLeft, 0);
    b.label(QStringLiteral("DesignDayLoadsLabel"), loadsLeft, 1425, loadsRight - loadsLeft, RowHeight,
            QStringLiteral("*Design Day Loads"), tnr(8.25), ReportAlign::Center);
    b.label(QStringLiteral("LoadsUnitsLabel"), loadsLeft, 1635, loadsRight - loadsLeft, RowHeight,
            QStringLiteral("*(MBtu/Hr)"), tnr(8.25), ReportAlign::Center);
    b.line(QStringLiteral("Line3"), loadsLeft + 30, 1860, loadsRight - loadsLeft - 60, 0);
    // A heading takes left and width from its column, so it cannot drift from the cells below it;
    // the top alone is its own.
    struct Head {
        const char* name;
        Column column;
        int top;
        const char* stored;
    };
    // Headings are built upwards from a common last line at 1920: a unit stands there with its
    // quantity at 1740. Load flow needs four lines, at 1380, 1560, 1740 and 1920, and so starts
    // just under the group rule at 1350.
    const Head heads[] = {
        {"ZoneLabel", zoneCol, 1920, "*Zone"},
        {"PumpLabel", pumpCol, 1920, "*Pump"},
        {"UnitNumberLabel", unitsCol, 1920, "*#"},
        {"ModeLabel", modeCol, 1920, "*Mode"},
        {"HoursLabel", hoursCol, 1920, "*Hours"},
        {"EightToNoonLabel1", loadCols[0], 1920, "*8-12"},
        {"NoonToFourLabel1", loadCols[1], 1920, "*12-4"},
        {"FourToEightLabel1", loadCols[2], 1920, "*4-8"},
        {"EightToEightLabel1", loadCols[3], 1920, "*8-8"},
        {"CapacityLabel", capacityCol, 1740, "*Capacity"},
        {"CapacityUnitsLabel", capacityCol, 1920, "*(MBtu/Hr)"},
        {"PowerLabel", powerCol, 1740, "*Power"},
        {"PowerUnitsLabel", powerCol, 1920, "*(kW)"},
        {"COPLabel", copCol, 1920, "*COP"},
        {"FlowRateLabel", flowCol, 1740, "*Flow"},
        {"FlowRateUnitsLabel", flowCol, 1920, "*(gpm)"},
        {"PLFLabel", plfCol, 1920, "*PLF"},
        {"LoadTempLabel", loadTempCol, 1740, "*Load T"},
        {"LoadTempUnitsLabel", loadTempCol, 1920, "*(deg C)"},
        {"LoadFlowLabel1", loadFlowCol, 1380, "*Load"},
        {"LoadFlowLabel2", loadFlowCol, 1560, "*Flow"},
        {"LoadFlowUnitsLabel1", loadFlowCol, 1740, "*( L/s )"},
        {"LoadFlowUnitsLabel2", loadFlowCol, 1920, "*( L/min )"},
    };
    for (const Head& h : heads) {
        auto& c = b.label(
            QLatin1String(h.name), h.column.left, h.top, h.column.width, RowHeight, QLatin1String(h.stored),
            tnr(8.25, QLatin1String(h.name) == QLatin1String("ZoneLabel")), ReportAlign::Center);
        // Load flow has two units stacked in one heading; the second is greyed to set it apart
        // from the first.
        if (c.name == QLatin1String("LoadFlowUnitsLabel2")) c.foreColor = Grey192;
    }
    b.line(QStringLiteral("Line2"), 30, 2160, 8940, 0);
    // Empty, as the zone's values are printed in the pump row itself and so repeat with each pump
    // of the zone.
    b.section(QStringLiteral("Zones_Header"), ReportSectionKind::GroupHeader, 0, 1);
    b.section(QStringLiteral("Pump_Detail"), ReportSectionKind::Detail, 750, 2);
    // The cells print in 9 points, a little smaller than the captions around
    // the table, so that thirteen columns of numbers keep apart.
    const double cellSize = 9;
    // The single-line cells stand at 135, between the cooling line at 0 and the heating line at
    // 255. The zone id is a field of the pump chapter, unlike the hours and loads, which come from
    // the zones.
    b.textBox(QStringLiteral("txtZoneID"), zoneCol.left, 135, zoneCol.width, RowHeight,
              QStringLiteral("Pumps"), QStringLiteral("Zone ID"), tnr(9.75, true), ReportAlign::Center);
    b.textBox(QStringLiteral("txtName"), pumpCol.left, 135, pumpCol.width, RowHeight, QStringLiteral("Pumps"),
              QStringLiteral("Name"), tnr(8.25, true), ReportAlign::Center);
    b.textBox(QStringLiteral("txtUnitNumber"), unitsCol.left, 135, unitsCol.width, RowHeight,
              QStringLiteral("Pumps"), QStringLiteral("UnitNumber"), tnr(cellSize), ReportAlign::Center);
    // A mode caption inside the detail section, so it prints with each pump. The ending 1 keeps it
    // apart from the inlet heading CoolingLabel2 of the same layout.
    b.label(QStringLiteral("CoolingLabel1"), modeCol.left, 0, modeCol.width, RowHeight,
            QStringLiteral("*Cooling"), tnr(8.25), ReportAlign::Center);
    b.label(QStringLiteral("HeatingLabel1"), modeCol.left, 255, modeCol.width, RowHeight,
            QStringLiteral("*Heating"), tnr(8.25), ReportAlign::Center)
        .foreColor = Grey48;
    b.textBox(QStringLiteral("txtCoolingHours"), hoursCol.left, 0, hoursCol.width, RowHeight,
              QStringLiteral("Zones"), QStringLiteral("Cooling Hours"), tnr(cellSize), ReportAlign::Center)
        .format = QStringLiteral("###0");
    b.textBox(QStringLiteral("txtHeatingHours"), hoursCol.left, 270, hoursCol.width, RowHeight,
              QStringLiteral("Zones"), QStringLiteral("Heating Hours"), tnr(cellSize), ReportAlign::Center)
        .foreColor = Grey48;
    // The chained assignment above has already used the returned control for its colour, so the
    // format is set on the last control of the open section. It must stay directly after that
    // textBox call, or it would reach another control.
    b.current().controls.back().format = QStringLiteral("###0");

    for (int i = 0; i < 4; ++i) {
        // The first period has no number in the control name but does have one in the field: i = 0
        // gives txtLoadsCool on "Loads 0 Cool", and i = 3 gives txtLoadsCool3 on "Loads 3 Cool".
        const QString suffix = i == 0 ? QString() : QString::number(i);
        b.textBox(QStringLiteral("txtLoadsCool") + suffix, loadCols[i].left, 0, loadCols[i].width, RowHeight,
                  QStringLiteral("Zones"), QStringLiteral("Loads %1 Cool").arg(i), tnr(cellSize));
        b.textBox(QStringLiteral("txtLoadsHeat") + suffix, loadCols[i].left, 255, loadCols[i].width,
                  RowHeight, QStringLiteral("Zones"), QStringLiteral("Loads %1 Heat").arg(i), tnr(cellSize))
            .foreColor = Grey48;
    }
    // One column word makes both cells and both fields: "COP" gives txtCOPCool on "COP Cool" and
    // txtCOPHeat on "COP Heat". The word is the field's, so the column under PowerLabel is called
    // Watts.
    struct Value {
        const char* column;
        Column at;
        bool bold;
    };
    const Value values[] = {{"Capacity", capacityCol, true}, {"Watts", powerCol, false},
                            {"COP", copCol, false},          {"FlowRate", flowCol, false},
                            {"PLF", plfCol, false},          {"LoadTemp", loadTempCol, false},
                            {"LoadFlow", loadFlowCol, false}};
    for (const Value& v : values) {
        const QString c = QLatin1String(v.column);
        b.textBox(QStringLiteral("txt") + c + QStringLiteral("Cool"), v.at.left, 0, v.at.width, RowHeight,
                  QStringLiteral("Pumps"), c + QStringLiteral(" Cool"), tnr(cellSize, v.bold), cellAlign(c));
        auto& heat = b.textBox(QStringLiteral("txt") + c + QStringLiteral("Heat"), v.at.left, 255, v.at.width,
                               RowHeight, QStringLiteral("Pumps"), c + QStringLiteral(" Heat"),
                               tnr(cellSize, v.bold), cellAlign(c));
        // The heating value of the load flow is left out here and keeps the colour the builder
        // gave it.
        if (c != QLatin1String("LoadFlow")) heat.foreColor = Grey48;
    }
    // The footers close the groups from the inside out, level 1 before level 0, mirroring the
    // headers above.
    b.section(QStringLiteral("Zones_Footer"), ReportSectionKind::GroupFooter, 0, 1);
    b.section(QStringLiteral("ProjectID_Footer"), ReportSectionKind::GroupFooter, 0, 0);
    pageFooter(b, 840, 3675, 285, 150, 150, 1875, 690);
    b.section(QStringLiteral("ReportFooter"), ReportSectionKind::ReportFooter, 0);
    return l;
}

// ---- rptZone2 ---------------------------------------------------------------

// The unit inlet temperatures above the zones.
void detailedInletsHeader(ReportLayoutBuilder& b) {
    // Opens the project header itself, so it is called between the page header and the zone
    // header. The control names equal those of inletBand, which lets the fill treat both layouts
    // alike; the section is exactly as high as the frame.
    b.section(QStringLiteral("ProjectID_Header"), ReportSectionKind::GroupHeader, 690, 0);
    b.box(QStringLiteral("Shape3"), 0, 0, 8955, 690, Qt::white, false);
    // The ending 2 matters here: plain CoolingLabel and HeatingLabel are the hours captions of
    // this layout, with other texts, and they disappear when the hours are hidden.
    b.label(QStringLiteral("CoolingLabel2"), 4185, 120, 1455, RowHeight, QStringLiteral("*Cooling"),
            tnr(9.75, true), ReportAlign::Center);
    b.label(QStringLiteral("HeatingLabel2"), 6465, 120, 1530, RowHeight, QStringLiteral("*Heating"),
            tnr(9.75, true), ReportAlign::Center);
    b.label(QStringLiteral("UnitInletLabel"), 630, 405, 2985, RowHeight, QStringLiteral("*Unit Inlet:"),
            tnr(9.75, true));
    b.label(QStringLiteral("UnitInletCoolingTextLabel"), 4350, 405, 1125, RowHeight, QStringLiteral("0.0"),
            tnr(9.75, true), ReportAlign::Center);
    b.label(QStringLiteral("UnitInletHeatingTextLabel"), 6675, 405, 1110, RowHeight, QStringLiteral("0.0"),
            tnr(9.75, true), ReportAlign::Center);
}

// A zone's heading: its loads by time of day and its equivalent hours.
void detailedZoneHeader(ReportLayoutBuilder& b) {
    // Opens the zone level, which prints once for each zone, before its pumps. The height covers
    // the heat pumps heading at the foot, 2730 + 255 = 2985.
    b.section(QStringLiteral("Zones_Header"), ReportSectionKind::GroupHeader, 3030, 1);
    // The control name and the field differ: this box shows the zone's Name, and the box beside it
    // the zone's Title.
    b.textBox(QStringLiteral("txtZoneNumber"), 0, 45, 1095, 255, QStringLiteral("Zones"),
              QStringLiteral("Name"), tnr(11.25, true), ReportAlign::Left);
    b.textBox(QStringLiteral("txtTitle"), 1140, 45, 7515, 255, QStringLiteral("Zones"),
              QStringLiteral("Title"), tnr(11.25, true), ReportAlign::Left);
    b.label(QStringLiteral("LoadsLabel"), 345, 345, 1500, 255, QStringLiteral("*Loads"),
            tnr(11.25, false, true, true));
    b.label(QStringLiteral("DesignDayLoadsLabel"), 435, 645, 5070, RowHeight,
            QStringLiteral("*Design Day Loads"), tnr(9.75), ReportAlign::Center);
    b.box(QStringLiteral("Shape2"), 360, 915, 5370, 1665, Qt::white, false);
    b.line(QStringLiteral("Line1"), 360, 1470, 5370, 0);
    b.label(QStringLiteral("TimeOfDayLabel"), 855, 1155, 1470, RowHeight, QStringLiteral("*Time of Day"),
            tnr(9.75, false, true), ReportAlign::Center);
    b.label(QStringLiteral("HeatGainsLabel"), 2655, 975, 1005, RowHeight, QStringLiteral("*Heat Gains"),
            tnr(9.75, false, true), ReportAlign::Center);
    b.label(QStringLiteral("HeatLossesLabel"), 4275, 975, 1005, RowHeight, QStringLiteral("*Heat Losses"),
            tnr(9.75, false, true), ReportAlign::Center);
    b.label(QStringLiteral("HeatGainsUnitsLabel"), 2655, 1200, 1005, RowHeight, QStringLiteral("*(MBtu/Hr)"),
            tnr(9.75, false, true), ReportAlign::Center);
    b.label(QStringLiteral("HeatLossesUnitsLabel"), 4275, 1200, 1005, RowHeight, QStringLiteral("*(MBtu/Hr)"),
            tnr(9.75, false, true), ReportAlign::Center);
    // Row i takes its caption, its top and its two load fields from the same index, so both arrays
    // must keep the order of the fields. The last row ends at 2310 + 225 = 2535, inside the frame
    // that ends at 2580. Unlike in the table layouts, these caption names have no 1 at the end.
    const char* periods[] = {"EightToNoonLabel", "NoonToFourLabel", "FourToEightLabel", "EightToEightLabel"};
    const int rowTops[] = {1545, 1800, 2055, 2310};
    for (int i = 0; i < 4; ++i) {
        const QString suffix = i == 0 ? QString() : QString::number(i);
        b.label(QLatin1String(periods[i]), 405, rowTops[i], 1800, RowHeight, QStringLiteral("*Period"),
                tnr(9.75), ReportAlign::Right);
        b.textBox(QStringLiteral("txtLoadsCool") + suffix, 2700, rowTops[i], 600, RowHeight,
                  QStringLiteral("Zones"), QStringLiteral("Loads %1 Cool").arg(i), tnr(9.75));
        b.textBox(QStringLiteral("txtLoadsHeat") + suffix, 4350, rowTops[i], 600, RowHeight,
                  QStringLiteral("Zones"), QStringLiteral("Loads %1 Heat").arg(i), tnr(9.75));
    }
    b.label(QStringLiteral("HoursLabel"), 5820, 930, 3090, RowHeight,
            QStringLiteral("*Annual Equivalent Hours"), tnr(9.75), ReportAlign::Center);
    // This caption, its heating counterpart and the hours and days controls around them are hidden
    // together when the window hides its days box, which is why the loads table stays in a frame
    // of its own to the left.
    b.label(QStringLiteral("CoolingLabel"), 5880, 1185, 885, RowHeight, QStringLiteral("*Cooling:"),
            tnr(9.75, false, true), ReportAlign::Right);
    b.textBox(QStringLiteral("txtCoolingHours"), 6825, 1185, 525, RowHeight, QStringLiteral("Zones"),
              QStringLiteral("Cooling Hours"), tnr(9.75), ReportAlign::Left)
        .format = QStringLiteral("###0");
    b.label(QStringLiteral("HeatingLabel"), 7380, 1185, 930, RowHeight, QStringLiteral("*Heating:"),
            tnr(9.75, false, true), ReportAlign::Right);
    b.textBox(QStringLiteral("txtHeatingHours"), 8355, 1185, 525, RowHeight, QStringLiteral("Zones"),
              QStringLiteral("Heating Hours"), tnr(9.75), ReportAlign::Left);
    // Reaches the heating hours box just added; a control inserted between the two statements
    // would take the format instead.
    b.current().controls.back().format = QStringLiteral("###0");
    b.label(QStringLiteral("DaysPerWeekLabel"), 5955, 1695, 2355, RowHeight,
            QStringLiteral("*Days per Week:"), tnr(9.75), ReportAlign::Right);
    // The box is spelt with a small p and its caption, DaysPerWeekLabel, with a capital one. The
    // fill compares names exactly and lists both spellings.
    b.textBox(QStringLiteral("txtDaysperWeek"), 8355, 1695, 540, RowHeight, QStringLiteral("Zones"),
              QStringLiteral("Days per Week"), tnr(9.75), ReportAlign::Left);
    b.label(QStringLiteral("PumpsLabel"), 345, 2730, 1500, 255, QStringLiteral("*Heat Pumps"),
            tnr(11.25, false, true, true));
}

// A heat pump's band: its names on the left, its cooling and heating values on the right.
void detailedPumpDetail(ReportLayoutBuilder& b) {
    // One band for each pump. Its height covers the load flow row, which ends at 1785 + 240 =
    // 2025, and leaves room before the next pump.
    b.section(QStringLiteral("Pump_Detail"), ReportSectionKind::Detail, 2280, 2);
    // Caption, box and field are spelt out separately because they follow no common pattern:
    // PumpTypeLabel is both the caption's name and the field's, and the box is txtPumpTypeLabel.
    struct Left {
        const char* caption;
        const char* box;
        const char* field;
        int top, width;
        bool bold;
    };
    // The widest boxes end at 1770 + 2715 = 4485, before the captions of the right-hand half at
    // 4530.
    const Left left[] = {{"PumpLabel", "txtName", "Name", 255, 2700, true},
                         {"UnitNumberLabel", "txtUnitNumber", "UnitNumber", 510, 405, false},
                         {"ManufacturerLabel", "txtManufacturer", "Manufacturer", 765, 2715, false},
                         {"SeriesLabel", "txtSeries", "Series", 1020, 2715, false},
                         {"PumpTypeLabel", "txtPumpTypeLabel", "PumpTypeLabel", 1275, 2715, false}};
    for (const Left& r : left) {
        b.label(QLatin1String(r.caption), 360, r.top, 1380, RowHeight,
                QStringLiteral("*") + QLatin1String(r.caption), tnr(9.75));
        b.textBox(QLatin1String(r.box), 1770, r.top, r.width, RowHeight, QStringLiteral("Pumps"),
                  QLatin1String(r.field), tnr(9.75, r.bold), ReportAlign::Left);
    }
    b.label(QStringLiteral("CoolingLabel1"), 6840, 0, 975, RowHeight, QStringLiteral("*Cooling"),
            tnr(9.75, true), ReportAlign::Center);
    b.label(QStringLiteral("HeatingLabel1"), 7950, 0, 990, RowHeight, QStringLiteral("*Heating"),
            tnr(9.75, true), ReportAlign::Center);
    // Pairs a caption name with the word that makes up the field names, since the two can differ:
    // PowerLabel stands before the Watts fields.
    struct Right {
        const char* caption;
        const char* column;
        int top;
        bool bold;
    };
    const Right right[] = {
        {"CapacityLabel", "Capacity", 255, true}, {"PowerLabel", "Watts", 510, false},
        {"COPLabel", "COP", 765, false},          {"FlowRateLabel", "FlowRate", 1020, false},
        {"PLFLabel", "PLF", 1275, false},         {"LoadTempLabel", "LoadTemp", 1530, false}};
    // There are no unit controls in these rows: for capacity, COP, flow rate and load temperature
    // the fill sets a caption that already depends on the unit system.
    for (const Right& r : right) {
        b.label(QLatin1String(r.caption), 4530, r.top, 1920, RowHeight,
                QStringLiteral("*") + QLatin1String(r.caption), tnr(9.75));
        const QString c = QLatin1String(r.column);
        b.textBox(QStringLiteral("txt") + c + QStringLiteral("Cool"), 6870, r.top, 600, RowHeight,
                  QStringLiteral("Pumps"), c + QStringLiteral(" Cool"), tnr(9.75, r.bold));
        b.textBox(QStringLiteral("txt") + c + QStringLiteral("Heat"), 8025, r.top, 600, RowHeight,
                  QStringLiteral("Pumps"), c + QStringLiteral(" Heat"), tnr(9.75, r.bold));
    }
    // This row stands outside the loop because it has two unit captions between its heading and
    // the values. They follow closely: 5640 + 570 = 6210, where the second one starts, and it ends
    // at 6795, before the cooling value at 6870.
    b.label(QStringLiteral("LoadFlowsLabel"), 4530, 1785, 1095, RowHeight, QStringLiteral("*Load Flows"),
            tnr(9.75));
    b.label(QStringLiteral("LoadFlowUnitsLabel1"), 5640, 1785, 570, RowHeight, QStringLiteral("*( L/s )"),
            tnr(8.25));
    b.label(QStringLiteral("LoadFlowUnitsLabel2"), 6210, 1785, 585, RowHeight, QStringLiteral("*( L/min )"),
            tnr(8.25))
        .foreColor = Grey192;
    b.textBox(QStringLiteral("txtLoadFlowCool"), 6870, 1785, 600, 240, QStringLiteral("Pumps"),
              QStringLiteral("LoadFlow Cool"), tnr(9.75));
    b.textBox(QStringLiteral("txtLoadFlowHeat"), 8025, 1785, 600, 240, QStringLiteral("Pumps"),
              QStringLiteral("LoadFlow Heat"), tnr(9.75));
}

// Where the detailed form puts the monthly loads block.
MonthlyGeometry detailedMonthlyGeometry() {
    // The braces clear the structure, so a member forgotten below would be 0 and its control would
    // land at the top or left edge without an error.
    MonthlyGeometry m{};
    m.bandTop = 75;
    m.labelTop = 90;
    m.bandHeight = 270;
    m.modeTop = 810;
    m.modeBoxTop = 765;
    m.coolModeLeft = 3270;
    m.coolBoxLeft = 3105;
    m.heatModeLeft = 6375;
    m.heatBoxLeft = 6210;
    m.headTop = 1170;
    // Local arrays are needed because an array member cannot be assigned as a whole; each is
    // copied into place below.
    const int heads[4] = {2280, 3885, 5415, 7005}, units[4] = {2850, 4440, 5970, 7530};
    // The steps are 240 or 255, so rows of height 240 touch but do not overlap. December ends at
    // 4290 + 240 = 4530, just above the line at 4545.
    const int tops[12] = {1605, 1845, 2085, 2340, 2580, 2820, 3075, 3315, 3555, 3795, 4035, 4290};
    const int values[4] = {1800, 3375, 4935, 6510};
    std::copy(heads, heads + 4, m.heads);
    std::copy(units, units + 4, m.units);
    std::copy(tops, tops + 12, m.monthTops);
    std::copy(values, values + 4, m.values);
    m.lineTop = 1500;
    m.monthLeft = 495;
    m.totalsLine = 4545;
    m.totalTop = 4620;
    m.hoursTop = 4920;
    m.endLine = 5220;
    m.hourlyBandTop = 5490;
    m.hourlyBandHeight = 270;
    m.hourlyLabelTop = 5505;
    m.includedTop = 5970;
    m.fileTop = 6255;
    m.includedValueLeft = 1980;
    m.fileValueLeft = 1965;
    m.valueSize = 9.75;
    // Shape1, Shape2 and Shape3 are taken in this layout by the header ground, the loads frame and
    // the inlet frame.
    m.shapes[0] = "Shape4";
    m.shapes[1] = "Shape5";
    m.shapes[2] = "Shape7";
    m.shapes[3] = "Shape6";
    return m;
}

ReportLayout detailedLayout() {
    ReportLayout l;
    setCommon(l, ZoneReportKind::Detailed, 8955, QStringLiteral("*Zone Report - Detailed Form"));
    ReportLayoutBuilder b(l);
    HeaderGeometry g;
    // The one departure from the default header; the geometry is otherwise used unchanged, and so
    // is the height of 3150.
    g.logoVisible = false;
    zoneHeader(b, 3150, g);
    b.section(QStringLiteral("PageHeader"), ReportSectionKind::PageHeader, 0);
    // Each of the three helpers opens its own section, so their order is the nesting of the
    // report: project, zone, pump.
    detailedInletsHeader(b);
    detailedZoneHeader(b);
    detailedPumpDetail(b);
    b.section(QStringLiteral("Zones_Footer"), ReportSectionKind::GroupFooter, 0, 1);
    b.section(QStringLiteral("ProjectID_Footer"), ReportSectionKind::GroupFooter, 6624, 0);
    // Relies on the project footer being open from the line above. FillZoneReport hides this whole
    // section, by its name, for a zone manager window.
    monthlyBlock(b, detailedMonthlyGeometry());
    pageFooter(b, 771, 3840, 240, 0, 0, 2250, 765);
    b.section(QStringLiteral("ReportFooter"), ReportSectionKind::ReportFooter, 0);
    return l;
}

// ---- rptZoneEQ2 -------------------------------------------------------------

ReportLayout equipmentLayout() {
    ReportLayout l;
    setCommon(l, ZoneReportKind::Equipment, 8955, QStringLiteral("*Zone Report - Equipment"));
    ReportLayoutBuilder b(l);
    zoneHeader(b, 3150, HeaderGeometry{});
    // Inlet band and table headings stand in the page header here, not in the project group, so no
    // repeat point is needed for them to appear on later pages.
    b.section(QStringLiteral("PageHeader"), ReportSectionKind::PageHeader, 2049);
    b.box(QStringLiteral("Shape3"), 0, 15, 8955, 690, Qt::white, false);
    // The inlet headings have no ending 2 in this layout. The fill gives both spellings the same
    // text, and this layout has no hours captions to confuse them with.
    b.label(QStringLiteral("CoolingLabel"), 4185, 120, 1455, RowHeight, QStringLiteral("*Cooling"),
            tnr(9.75, true), ReportAlign::Center);
    b.label(QStringLiteral("HeatingLabel"), 6465, 120, 1530, RowHeight, QStringLiteral("*Heating"),
            tnr(9.75, true), ReportAlign::Center);
    b.label(QStringLiteral("UnitInletLabel"), 630, 405, 2985, RowHeight, QStringLiteral("*Unit Inlet:"),
            tnr(9.75, true));
    b.label(QStringLiteral("UnitInletCoolingTextLabel"), 4350, 405, 1125, RowHeight, QStringLiteral("0.0"),
            tnr(9.75, true), ReportAlign::Center);
    b.label(QStringLiteral("UnitInletHeatingTextLabel"), 6675, 405, 1110, RowHeight, QStringLiteral("0.0"),
            tnr(9.75, true), ReportAlign::Center);
    b.label(QStringLiteral("PumpDataLabel"), 4650, 870, 4290, RowHeight, QStringLiteral("*Pump Data"),
            tnr(9.75, true), ReportAlign::Center);
    b.line(QStringLiteral("Line4"), 4650, 1140, 4290, 0);
    // The pump data columns: one geometry for headings and cells, each wide
    // enough for the widest value it prints ("1440.0", "123.45", "1362.7")
    // and the power heading wide enough for "消費電力" on one line.
    struct Column {
        int left, width;
    };
    // The columns are again 15 apart and fill the layout to its edge: the last one ends at 8115 +
    // 840 = 8955. Widening one means narrowing another.
    const Column modeCol{4155, 660}, capacityCol{4830, 600}, powerCol{5445, 690}, copCol{6150, 375},
        flowCol{6540, 570}, plfCol{7125, 435}, loadTempCol{7575, 525}, loadFlowCol{8115, 840};
    // Carries its own place, size and weight, since the four descriptive headings on the left have
    // their own geometry and print larger than the pump data headings.
    struct Head {
        const char* name;
        int left, top, width;
        double size;
        bool bold;
        const char* stored;
    };
    // The data headings take left and width from the column constants, and quantity and unit stand
    // at 1380 and 1605. Load flow again stacks four lines, from 1155 to 1695, starting just under
    // the rule at 1140.
    const Head heads[] = {
        {"ZoneLabel", 0, 1605, 525, 9.75, true, "*Zone"},
        {"PumpLabel", 630, 1605, 1125, 9.75, false, "*Pump"},
        {"UnitNumberLabel", 1800, 1605, 315, 9.75, false, "*#"},
        {"PumpInfoLabel", 2115, 1605, 1905, 9.75, true, "*Pump Information"},
        {"ModeLabel", modeCol.left, 1515, modeCol.width, 8.25, false, "*Mode"},
        {"CapacityLabel", capacityCol.left, 1380, capacityCol.width, 8.25, false, "*Capacity"},
        {"CapacityUnitsLabel", capacityCol.left, 1605, capacityCol.width, 8.25, false, "(MBtu/Hr)"},
        {"PowerLabel", powerCol.left, 1380, powerCol.width, 8.25, false, "Power (kW)"},
        {"PowerUnitsLabel", powerCol.left, 1605, powerCol.width, 8.25, false, "*(kW)"},
        {"COPLabel", copCol.left, 1485, copCol.width, 8.25, false, "*COP"},
        {"FlowRateLabel", flowCol.left, 1380, flowCol.width, 8.25, false, "*Flow"},
        {"FlowRateUnitsLabel", flowCol.left, 1605, flowCol.width, 8.25, false, "*(gpm)"},
        {"PLFLabel", plfCol.left, 1485, plfCol.width, 8.25, false, "*PLF"},
        {"LoadTempLabel", loadTempCol.left, 1380, loadTempCol.width, 8.25, false, "*Load T"},
        {"LoadTempUnitsLabel", loadTempCol.left, 1605, loadTempCol.width, 8.25, false, "(deg C)"},
        {"LoadFlowLabel1", loadFlowCol.left, 1155, loadFlowCol.width, 8.25, false, "*Load"},
        {"LoadFlowLabel2", loadFlowCol.left, 1335, loadFlowCol.width, 8.25, false, "*Flow"},
        {"LoadFlowUnitsLabel1", loadFlowCol.left, 1515, loadFlowCol.width, 8.25, false, "*( L/s )"},
        {"LoadFlowUnitsLabel2", loadFlowCol.left, 1695, loadFlowCol.width, 8.25, false, "*( L/min )"},
    };
    for (const Head& h : heads) {
        auto& c = b.label(QLatin1String(h.name), h.left, h.top, h.width, RowHeight, QLatin1String(h.stored),
                          tnr(h.size, h.bold), ReportAlign::Center);
        if (c.name == QLatin1String("LoadFlowUnitsLabel2")) c.foreColor = Grey192;
    }
    b.line(QStringLiteral("Line2"), 0, 1890, 8940, 0);
    b.section(QStringLiteral("ProjectID_Header"), ReportSectionKind::GroupHeader, 6, 0);
    b.section(QStringLiteral("Zones_Header"), ReportSectionKind::GroupHeader, 0, 1);
    // The detail section has another name here and in the loads layout than in the other three,
    // which use Pump_Detail. The fill does not look it up by name; level 2 gives its place in the
    // nesting.
    b.section(QStringLiteral("Pumps_Detail"), ReportSectionKind::Detail, 570, 2);
    b.textBox(QStringLiteral("txtZoneID"), 0, 0, 495, 240, QStringLiteral("Pumps"), QStringLiteral("Zone ID"),
              tnr(9.75, true), ReportAlign::Center);
    // The descriptive cells use both lines of the row: name over pump type, and manufacturer over
    // series, the lower line in smaller type.
    b.textBox(QStringLiteral("txtName"), 510, 0, 1245, RowHeight, QStringLiteral("Pumps"),
              QStringLiteral("Name"), tnr(9.75, true), ReportAlign::Center);
    b.textBox(QStringLiteral("txtPumpTypeLabel"), 510, 255, 1245, RowHeight, QStringLiteral("Pumps"),
              QStringLiteral("PumpTypeLabel"), tnr(8.25), ReportAlign::Center);
    b.textBox(QStringLiteral("txtUnitNumber"), 1785, 0, 330, RowHeight, QStringLiteral("Pumps"),
              QStringLiteral("UnitNumber"), tnr(9.75), ReportAlign::Center);
    b.textBox(QStringLiteral("txtManufacturer"), 2115, 0, 2085, RowHeight, QStringLiteral("Pumps"),
              QStringLiteral("Manufacturer"), tnr(9.75), ReportAlign::Center);
    b.textBox(QStringLiteral("txtSeries"), 1935, 255, 2280, RowHeight, QStringLiteral("Pumps"),
              QStringLiteral("Series"), tnr(8.25), ReportAlign::Center);
    b.label(QStringLiteral("CoolingLabel1"), modeCol.left, 0, modeCol.width, RowHeight,
            QStringLiteral("*Cooling"), tnr(9), ReportAlign::Center);
    b.label(QStringLiteral("HeatingLabel1"), modeCol.left, 255, modeCol.width, RowHeight,
            QStringLiteral("*Heating"), tnr(9), ReportAlign::Center)
        .foreColor = Grey48;
    struct Value {
        const char* column;
        Column at;
        bool bold;
    };
    const Value values[] = {{"Capacity", capacityCol, true}, {"Watts", powerCol, false},
                            {"COP", copCol, false},          {"FlowRate", flowCol, false},
                            {"PLF", plfCol, false},          {"LoadTemp", loadTempCol, false},
                            {"LoadFlow", loadFlowCol, false}};
    // The cells print in 9 points so that the columns of numbers keep apart.
    for (const Value& v : values) {
        const QString c = QLatin1String(v.column);
        const int height = c == QLatin1String("LoadFlow") ? 240 : RowHeight;
        b.textBox(QStringLiteral("txt") + c + QStringLiteral("Cool"), v.at.left, 0, v.at.width, height,
                  QStringLiteral("Pumps"), c + QStringLiteral(" Cool"), tnr(9, v.bold), cellAlign(c));
        auto& heat =
            b.textBox(QStringLiteral("txt") + c + QStringLiteral("Heat"), v.at.left, 255, v.at.width, height,
                      QStringLiteral("Pumps"), c + QStringLiteral(" Heat"), tnr(9, v.bold), cellAlign(c));
        if (c != QLatin1String("LoadFlow")) heat.foreColor = Grey48;
    }
    // The zone footer has a height here because it draws the line that separates one zone's pumps
    // from the next zone.
    b.section(QStringLiteral("Zones_Footer"), ReportSectionKind::GroupFooter, 165, 1);
    b.line(QStringLiteral("Line3"), 0, 0, 8940, 0);
    b.section(QStringLiteral("ProjectID_Footer"), ReportSectionKind::GroupFooter, 0, 0);
    pageFooter(b, 720, 3555, 270, 0, 30, 1875, 690);
    b.section(QStringLiteral("ReportFooter"), ReportSectionKind::ReportFooter, 0);
    return l;
}

// ---- rptZoneLO2 -------------------------------------------------------------

ReportLayout loadsLayout() {
    ReportLayout l;
    setCommon(l, ZoneReportKind::Loads, 8955, QStringLiteral("Zone Report - Loads"));
    ReportLayoutBuilder b(l);
    zoneHeader(b, 3150, HeaderGeometry{});
    b.section(QStringLiteral("PageHeader"), ReportSectionKind::PageHeader, 0);
    // The repeat point is the first control of this header, at top 0, so the whole heading belongs
    // to the repeated part. It is found by name.
    b.section(QStringLiteral("ProjectID_Header"), ReportSectionKind::GroupHeader, 780, 0).repeatFrom =
        QStringLiteral("DesignDayLoadsLabel");
    // The heading ends short of its unit beside it, so that a long heading
    // ("Cargas del día de diseño") prints smaller rather than against it.
    b.label(QStringLiteral("DesignDayLoadsLabel"), 2595, 0, 1725, RowHeight,
            QStringLiteral("*Design Day Loads"), tnr(9.75, true), ReportAlign::Center);
    b.label(QStringLiteral("LoadsUnitsLabel"), 4425, 0, 1095, RowHeight, QStringLiteral("*(MBtu/Hr)"),
            tnr(9.75, true));
    // Spans the four period headings, from 1440 to 6645, where the last one ends (5445 + 1200).
    b.line(QStringLiteral("Line3"), 1440, 288, 5205, 0);
    struct Head {
        const char* name;
        int left, width;
        const char* stored;
    };
    // The period names end in 1 and so match the entries for this kind in ownText. This kind does
    // not fall back on the heat pump captions, so a heading added here also needs an entry there.
    const Head heads[] = {{"ZoneLabel", 0, 570, "*Zone"},
                          {"ModeLabel", 630, 660, "*Mode"},
                          {"EightToNoonLabel1", 1455, 1200, "*8-12"},
                          {"NoonToFourLabel1", 2760, 1275, "*12-4"},
                          {"FourToEightLabel1", 4140, 1200, "*4-8"},
                          {"EightToEightLabel1", 5445, 1200, "*8-8"},
                          {"HoursLabel", 6780, 765, "*Hours"},
                          {"DaysPerWeekLabel", 7560, 1380, "*Days"}};
    for (const Head& h : heads)
        b.label(QLatin1String(h.name), h.left, 435, h.width, RowHeight, QLatin1String(h.stored),
                tnr(9.75, QLatin1String(h.name) == QLatin1String("ZoneLabel")), ReportAlign::Center);
    // Runs under the hours and days headings too; the fill shortens it to 6660, by name, when
    // those columns are hidden.
    b.line(QStringLiteral("Line2"), 0, 720, 8955, 0);
    b.section(QStringLiteral("Zones_Header"), ReportSectionKind::GroupHeader, 0, 1);
    b.section(QStringLiteral("Pumps_Detail"), ReportSectionKind::Detail, 615, 2);
    // Zone id and days per week stand at 120, between the cooling and heating lines. Zone values
    // repeat in the row of each pump, as the zone header is empty.
    b.textBox(QStringLiteral("txtZoneID"), 0, 120, 495, RowHeight, QStringLiteral("Pumps"),
              QStringLiteral("Zone ID"), tnr(9.75, true), ReportAlign::Center);
    b.label(QStringLiteral("CoolingLabel1"), 585, 0, 750, RowHeight, QStringLiteral("*Cooling"), tnr(9.75),
            ReportAlign::Center);
    b.label(QStringLiteral("HeatingLabel1"), 585, 255, 750, RowHeight, QStringLiteral("*Heating"), tnr(9.75),
            ReportAlign::Center)
        .foreColor = Grey48;
    const int lefts[4] = {1710, 3045, 4395, 5715};
    for (int i = 0; i < 4; ++i) {
        // As in the other layouts, the first period's boxes go without a number while their fields
        // are "Loads 0 Cool" and "Loads 0 Heat".
        const QString suffix = i == 0 ? QString() : QString::number(i);
        b.textBox(QStringLiteral("txtLoadsCool") + suffix, lefts[i], 0, 495, RowHeight,
                  QStringLiteral("Zones"), QStringLiteral("Loads %1 Cool").arg(i), tnr(9.75));
        b.textBox(QStringLiteral("txtLoadsHeat") + suffix, lefts[i], 255, 495, RowHeight,
                  QStringLiteral("Zones"), QStringLiteral("Loads %1 Heat").arg(i), tnr(9.75))
            .foreColor = Grey48;
    }
    b.textBox(QStringLiteral("txtCoolingHours"), 6915, 0, 495, RowHeight, QStringLiteral("Zones"),
              QStringLiteral("Cooling Hours"), tnr(9.75), ReportAlign::Center)
        .format = QStringLiteral("###0");
    b.textBox(QStringLiteral("txtHeatingHours"), 6915, 270, 495, RowHeight, QStringLiteral("Zones"),
              QStringLiteral("Heating Hours"), tnr(9.75), ReportAlign::Center)
        .foreColor = Grey48;
    // Applies to the heating hours box just added, whose chained assignment has already been used
    // for the colour.
    b.current().controls.back().format = QStringLiteral("###0");

    b.textBox(QStringLiteral("txtDaysperWeek"), 7920, 120, 675, RowHeight, QStringLiteral("Zones"),
              QStringLiteral("Days per Week"), tnr(9.75), ReportAlign::Center);
    b.section(QStringLiteral("Zones_Footer"), ReportSectionKind::GroupFooter, 0, 1);
    b.section(QStringLiteral("ProjectID_Footer"), ReportSectionKind::GroupFooter, 6768, 0);
    // The block is the detailed form's, moved: its month rows and totals are 120 lower and its
    // value columns 30 further left. Members left out would stay 0.
    MonthlyGeometry m{};
    m.bandTop = 180;
    m.labelTop = 180;
    m.bandHeight = 270;
    m.modeTop = 930;
    m.modeBoxTop = 885;
    m.coolModeLeft = 3240;
    m.coolBoxLeft = 3075;
    m.heatModeLeft = 6345;
    m.heatBoxLeft = 6180;
    m.headTop = 1275;
    // Called heads2 because heads already names the table headings of this function.
    const int heads2[4] = {2295, 3900, 5430, 7020}, units[4] = {2865, 4455, 5985, 7545};
    const int tops[12] = {1725, 1965, 2205, 2460, 2700, 2940, 3195, 3435, 3675, 3915, 4155, 4410};
    const int values[4] = {1770, 3345, 4905, 6480};
    std::copy(heads2, heads2 + 4, m.heads);
    std::copy(units, units + 4, m.units);
    std::copy(tops, tops + 12, m.monthTops);
    std::copy(values, values + 4, m.values);
    m.lineTop = 1620;
    m.monthLeft = 375;
    m.totalsLine = 4665;
    m.totalTop = 4740;
    m.hoursTop = 5040;
    m.endLine = 5340;
    m.hourlyBandTop = 5625;
    m.hourlyBandHeight = 300;
    m.hourlyLabelTop = 5670;
    m.includedTop = 6135;
    m.fileTop = 6420;
    m.includedValueLeft = 1800;
    m.fileValueLeft = 1800;
    m.valueSize = 8.25;
    // Shape2 is free in this layout, where the header ground is the one box outside the block.
    m.shapes[0] = "Shape2";
    m.shapes[1] = "Shape4";
    m.shapes[2] = "Shape7";
    m.shapes[3] = "Shape6";
    // Must come after the project footer has been opened and before pageFooter opens the next
    // section, or the block would land in the wrong one.
    monthlyBlock(b, m);
    pageFooter(b, 765, 3690, 345, 435, 75, 1875, 690);
    b.section(QStringLiteral("ReportFooter"), ReportSectionKind::ReportFooter, 0);
    return l;
}

// ---- rptZoneNM2 -------------------------------------------------------------

ReportLayout namesLayout() {
    ReportLayout l;
    setCommon(l, ZoneReportKind::Names, 9024, QStringLiteral("*Zone Report - Names"));
    ReportLayoutBuilder b(l);
    zoneHeader(b, 3150, HeaderGeometry{});
    // The column headings stand in the page header, as in the equipment layout, and the groups
    // below have no height; the report is a plain list with one line for each pump.
    b.section(QStringLiteral("PageHeader"), ReportSectionKind::PageHeader, 945);
    b.label(QStringLiteral("ZoneLabel"), 0, 435, 570, RowHeight, QStringLiteral("*Zone"), tnr(9.75, true),
            ReportAlign::Center);
    b.label(QStringLiteral("PumpLabel"), 615, 435, 1335, RowHeight, QStringLiteral("*Pump"), tnr(9.75, true),
            ReportAlign::Center);
    b.label(QStringLiteral("UnitNumberLabel"), 1973, 435, 315, RowHeight, QStringLiteral("*#"),
            ReportAlign::Center);
    b.label(QStringLiteral("ZoneReferenceLabel"), 2475, 435, 6450, 210, QStringLiteral("Zone Name"),
            tnr(9.75, true));
    b.line(QStringLiteral("Line1"), 0, 735, 8910, 0);
    b.section(QStringLiteral("ProjectID_Header"), ReportSectionKind::GroupHeader, 0, 0);
    b.section(QStringLiteral("Zones_Header"), ReportSectionKind::GroupHeader, 0, 1);
    b.section(QStringLiteral("Pump_Detail"), ReportSectionKind::Detail, 390, 2);
    b.textBox(QStringLiteral("txtZoneID"), 45, 90, 495, RowHeight, QStringLiteral("Pumps"),
              QStringLiteral("Zone ID"), tnr(9.75, true), ReportAlign::Center);
    // Uses the default font that setCommon stored in the layout, so setCommon has to run before
    // this point. The fill then replaces the face of the text boxes and keeps the size.
    b.textBox(QStringLiteral("txtName"), 615, 90, 1335, RowHeight, QStringLiteral("Pumps"),
              QStringLiteral("Name"), l.defaultFont, ReportAlign::Center);
    b.textBox(QStringLiteral("txtUnitNumber"), 1965, 90, 330, RowHeight, QStringLiteral("Pumps"),
              QStringLiteral("UnitNumber"), l.defaultFont, ReportAlign::Center);
    // The title belongs to the zone, so zones with several pumps show it again on each pump's
    // line.
    b.textBox(QStringLiteral("txtTitle"), 2400, 90, 6405, RowHeight, QStringLiteral("Zones"),
              QStringLiteral("Title"), l.defaultFont, ReportAlign::Left);
    b.section(QStringLiteral("Zones_Footer"), ReportSectionKind::GroupFooter, 0, 1);
    b.section(QStringLiteral("ProjectID_Footer"), ReportSectionKind::GroupFooter, 0, 0);
    pageFooter(b, 750, 3744, 432, 435, 60, 1875, 690);
    // The report footer has a name of its own here, where the other layouts call it ReportFooter;
    // its kind is what marks it as the footer.
    b.section(QStringLiteral("Section5"), ReportSectionKind::ReportFooter, 6);
    return l;
}

} // namespace

// setCommon drops the last character of these names to form the report name. A value outside the
// enumeration falls through to the names form, here as in buildZoneReportLayout, so name and
// layout still agree.
QString zoneLayoutName(ZoneReportKind kind) {
    switch (kind) {
    case ZoneReportKind::Concise:
        return QStringLiteral("rptZoneSM2");
    case ZoneReportKind::Detailed:
        return QStringLiteral("rptZone2");
    case ZoneReportKind::Equipment:
        return QStringLiteral("rptZoneEQ2");
    case ZoneReportKind::Loads:
        return QStringLiteral("rptZoneLO2");
    case ZoneReportKind::Names:
        break;
    }
    return QStringLiteral("rptZoneNM2");
}

// Builds afresh on each call and returns by value, so a caller may fill and change its layout
// without affecting the next one. The texts are still the stored ones; FillZoneReport has to
// follow, with the same kind.
ReportLayout buildZoneReportLayout(ZoneReportKind kind) {
    switch (kind) {
    case ZoneReportKind::Concise:
        return conciseLayout();
    case ZoneReportKind::Detailed:
        return detailedLayout();
    case ZoneReportKind::Equipment:
        return equipmentLayout();
    case ZoneReportKind::Loads:
        return loadsLayout();
    case ZoneReportKind::Names:
        break;
    }
    return namesLayout();
}

} // namespace cvn
