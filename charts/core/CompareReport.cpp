/*
 * Builds the comparison report as a list of bands holding named labels, then fills those labels by
 * matching their names. The tables kRows, kColumns and kHeads drive both steps: rptCompare2Layout
 * composes row and value label names from them, and fillCompareReport composes the same names
 * again to find the text for a label. A name changed in one place only would leave its label
 * showing the placeholder. The file also holds the pointer to the installed viewer, which it
 * neither creates nor deletes.
 */
#include "charts/core/CompareReport.h"

#include "common/core/Folders.h"

namespace cvn {

namespace {

// One report row: caption is the full name of its caption label, stem the start of its six value
// label names, and windowRow the row handed to CompareTable::cell. The link to the window's table
// goes through windowRow, not through the position in kRows.
struct RowSpec {
    const char* caption;
    int top;
    int captionWidth;
    const char* stem;
    int windowRow;
};

// The array bound is CompareRowCount: surplus entries would not compile, while missing ones would
// be zero-filled and leave null names for the loops below.
const RowSpec kRows[CompareRowCount] = {
    {"TotalLengthLabel", 849, 2970, "TotalLength", RowTotalLength},
    {"BoreholeNumberLabel", 1104, 2970, "BoreholeNumber", RowBoreholeNumber},
    {"BoreholeLengthLabel", 1359, 2970, "BoreholeLength", RowBoreholeLength},
    {"GroundTemperatureChangeLabel", 1734, 3120, "GroundTemperatureChange", RowSoilTempChange},
    {"UnitInletLabel", 2064, 2985, "UnitInlet", RowUnitInlet},
    {"UnitOutletLabel", 2319, 2985, "UnitOutlet", RowUnitOutlet},
    {"TotalCapacityLabel", 2780, 2985, "TotalCapacity", RowTotalCapacity},
    {"PeakLoadLabel", 3025, 2985, "PeakLoad", RowPeakLoad},
    {"PeakDemandLabel", 3303, 2985, "PeakDemand", RowPeakDemand},
    {"PumpCOPLabel", 3558, 2985, "PumpCOP", RowPumpCOP},
    {"SystemCOPLabel", 3813, 2985, "SystemCOP", RowSystemCOP},
    {"AverageAnnualPowerLabel", 4068, 2985, "AverageAnnualPower", RowEnergyUsage},
    {"EquipmentFlowRateLabel", 4452, 2985, "EquipFlowRate", RowEquipFlowRate},
    {"SystemFlowRateLabel", 4740, 2985, "SystemFlowRate", RowFlowRate},
};

struct ColumnSpec {
    const char* part;
    int left;
};
// The position in this array is also the column number passed to cell(), 0 for CoolingDD up to 5
// for HeatingHourly, so reordering the entries would move values under the wrong heads.
const ColumnSpec kColumns[6] = {{"CoolingDD", 3168}, {"CoolingMonthly", 4176}, {"CoolingHourly", 5040},
                                {"HeatingDD", 6192}, {"HeatingMonthly", 7200}, {"HeatingHourly", 8064}};

// Title and column-head labels with their resource texts.
struct HeadSpec {
    const char* name;
    int id;
};
// The names must equal those given to label() in rptCompare2Layout. Two names may share a resource
// text, as both DD heads do with 6537.
const HeadSpec kHeads[] = {
    {"lblCompareTitle", 6566}, {"lblCoolingTitle", 2102},     {"lblHeatingTitle", 2103},
    {"CoolingDDLabel", 6537},  {"CoolingMonthlyLabel", 1509}, {"CoolingHourlyLabel", 6536},
    {"HeatingDDLabel", 6537},  {"HeatingMonthlyLabel", 1509}, {"HeatingHourlyLabel", 6536}};

CompareReportControl label(const char* name, int left, int top, int width, int height, ReportFontSpec font,
                           bool centred, const QString& placeholder) {
    CompareReportControl c;
    c.name = QString::fromLatin1(name);
    c.left = left;
    c.top = top;
    c.width = width;
    c.height = height;
    c.font = font;
    c.centred = centred;
    c.text = placeholder;
    return c;
}

// The empty face stands until fillCompareReport puts in the face from the resource text.
const ReportFontSpec kReportFont{QString(), 8.25, false};

} // namespace

// The labels come to 107: one title, eight heads, and seven for each of the 14 rows (a caption and
// six values).
CompareReportLayout rptCompare2Layout() {
    CompareReportLayout layout;
    const ReportFontSpec tnrTitle{QStringLiteral("Times New Roman"), 12, true};
    const ReportFontSpec tnrHeads{QStringLiteral("Times New Roman"), 11.25, true};
    const ReportFontSpec tnrValues{QStringLiteral("Times New Roman"), 9.75, true};

    CompareReportSection header{QStringLiteral("ReportHeader"), 495, {}};
    header.controls << label("lblCompareTitle", 0, 0, 8940, 420, tnrTitle, true,
                             QStringLiteral("*Compare Results Report"));
    CompareReportControl line;
    line.name = QStringLiteral("Line1");
    line.isLine = true;
    line.left = 0;
    // The title ends at 420, so the line at 432 runs just below it and still lies within the
    // band's height of 495.
    line.top = 432;
    line.width = 8940;
    line.height = 0;
    header.controls << line;

    CompareReportSection group{QStringLiteral("AltProjectID_Header"), 5109, {}};
    group.controls
        << label("lblCoolingTitle", 3168, 144, 2580, 255, tnrHeads, true, QStringLiteral("*COOLING"))
        << label("lblHeatingTitle", 6192, 144, 2595, 255, tnrHeads, true, QStringLiteral("*HEATING"))
        << label("CoolingDDLabel", 3168, 432, 1005, 225, kReportFont, false, QStringLiteral("*Day:"))
        << label("CoolingMonthlyLabel", 4150, 432, 720, 225, kReportFont, false, QStringLiteral("*Month:"))
        << label("CoolingHourlyLabel", 5040, 432, 720, 225, kReportFont, false, QStringLiteral("*Hour:"))
        << label("HeatingDDLabel", 6192, 432, 1020, 225, kReportFont, false, QStringLiteral("*Day:"))
        << label("HeatingMonthlyLabel", 7174, 432, 720, 225, kReportFont, false, QStringLiteral("*Month:"))
        << label("HeatingHourlyLabel", 8064, 432, 720, 225, kReportFont, false, QStringLiteral("*Hour:"));
    for (const RowSpec& row : kRows) {
        group.controls << label(row.caption, 57, row.top, row.captionWidth, 225, kReportFont, false,
                                QStringLiteral("*") + QString::fromLatin1(row.caption));
        for (const ColumnSpec& col : kColumns) {
            // The stem "PeakLoad" and the part "CoolingDD" give "PeakLoadCoolingDDTextLabel",
            // placed at left 3168 and top 3025.
            const QString name =
                QString::fromLatin1(row.stem) + QString::fromLatin1(col.part) + QStringLiteral("TextLabel");
            group.controls << label(name.toLatin1().constData(), col.left, row.top, 720, 225, tnrValues,
                                    false, QStringLiteral("0.0"));
        }
    }

    // Bands of height 0 stay in the list so that it holds the full sequence from report header to
    // report footer.
    layout.sections = {header,
                       {QStringLiteral("PageHeader"), 0, {}},
                       group,
                       {QStringLiteral("SystemDetails_Detail"), 6, {}},
                       {QStringLiteral("AltProjectID_Footer"), 0, {}},
                       {QStringLiteral("PageFooter"), 0, {}},
                       {QStringLiteral("ReportFooter"), 0, {}}};
    return layout;
}

// Starts from a fresh layout on every call, so nothing of an earlier report carries over. The
// window's table is only read.
CompareReportLayout fillCompareReport(const CompareTable& window, const ChartTextSource& text) {
    CompareReportLayout layout = rptCompare2Layout();
    layout.tag = text(6566);
    layout.fontFace = text(1103);
    for (CompareReportSection& section : layout.sections) {
        for (CompareReportControl& control : section.controls) {
            if (control.isLine) continue;
            bool set = false;
            for (const HeadSpec& head : kHeads) {
                if (control.name == QLatin1String(head.name)) {
                    control.text = text(head.id);
                    set = true;
                }
            }
            for (const RowSpec& row : kRows) {
                // Ends the row search once a head or a value has matched; the break in the column
                // loop leaves only that inner loop.
                if (set) break;
                if (control.name == QLatin1String(row.caption)) {
                    // Column 6 of the window's table holds the row captions, after the value
                    // columns 0 to 5.
                    control.text = window.cell(row.windowRow, 6);
                    set = true;
                    break;
                }
                for (int c = 0; c < 6; ++c) {
                    const QString name = QString::fromLatin1(row.stem) +
                                         QString::fromLatin1(kColumns[c].part) + QStringLiteral("TextLabel");
                    if (control.name == name) {
                        // For "UnitInletHeatingDDTextLabel" the row is RowUnitInlet and c is 3, so
                        // the text comes from cell(RowUnitInlet, 3).
                        control.text = window.cell(row.windowRow, c);
                        set = true;
                        break;
                    }
                }
            }
            // Every label takes the report font face of the language library;
            // sizes and weights stay as stored.
            control.font.face = layout.fontFace;
        }
    }
    return layout;
}

// The pointer refers into the caller's layout: it must not outlive that layout or be kept across
// changes to its lists, so do not pass a temporary. If a name occurs twice, the first in band
// order is returned.
const CompareReportControl* findReportControl(const CompareReportLayout& layout, const QString& name) {
    for (const CompareReportSection& section : layout.sections)
        for (const CompareReportControl& control : section.controls)
            if (control.name == name) return &control;
    return nullptr;
}

namespace {
CompareReportViewer* g_viewer = nullptr;
}

CompareReportViewer* compareReportViewer() {
    return g_viewer;
}
// Only the pointer is stored. The caller keeps ownership and should set nullptr before the viewer
// is destroyed; a second call simply replaces the first viewer.
void setCompareReportViewer(CompareReportViewer* viewer) {
    g_viewer = viewer;
}

QString compareReportDatabasePath() {
    return appDataFile(QStringLiteral("\\Data\\cvn3.sqlite"));
}

} // namespace cvn
