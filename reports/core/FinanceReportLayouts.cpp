/*
 * Draws the five finance layouts control by control, with placeholder texts and field bindings but
 * no values. buildFinanceReportLayout picks the parts for a kind; each part opens a section on the
 * shared ReportLayoutBuilder, and the controls and tables that follow go into that section until
 * the next one is opened. Repeated rows are described in small local arrays of names and tops,
 * which a loop turns into controls. Controls are known by name, so the names matter as much as the
 * places. Measures are in twips, 1440 to the inch.
 */
#include "reports/core/FinanceReportLayouts.h"

#include "finance/core/FinanceResultsDisplay.h"

namespace cvn {

namespace {

const QString TNR = QStringLiteral("Times New Roman");
const QString Arial = QStringLiteral("Arial");
const QColor Grey224(224, 224, 224);
const QColor Grey240(240, 240, 240);
// The bound text boxes of both alternate-system bands pass this chapter name, and setCommon lists
// it in the layout. Both sides have to use the same text, hence the one constant.
const QString Chapter = QStringLiteral("SystemDetails");

// The style flags are positional: bold, italic, underline. So tnr(9.75, false, true) is
// plain-weight italic, and tnr(12, true, false, true) is bold and underlined.
ReportFont tnr(double size, bool bold = false, bool italic = false, bool underline = false) {
    return reportFont(TNR, size, bold, italic, underline);
}
ReportFont arial(double size, bool bold = false, bool italic = false, bool underline = false) {
    return reportFont(Arial, size, bold, italic, underline);
}

// Visible texts are read as UTF-8, so a caption may hold characters outside ASCII. Control names
// go through QLatin1String instead and should stay plain ASCII.
QString s(const char* text) {
    return QString::fromUtf8(text);
}

// Runs before the first section of a layout is built, so that name, width and default font are in
// place when controls are added. The stored caption is passed in because it does not follow from
// the kind by one rule.
void setCommon(ReportLayout& l, FinanceReportKind kind, const QString& storedCaption) {
    l.layoutName = financeLayoutName(kind);
    // Drops the last character of the layout name: "rptFIShort2" gives the name "rptFIShort". This
    // relies on financeLayoutName ending each name with a one-character suffix; a name without one
    // would lose a real letter.
    l.name = l.layoutName.chopped(1);
    l.caption = storedCaption;
    // The same width as the grey project box in financeHeader, which starts at 0 and spans the
    // page body. Controls further down are placed to end inside 8955.
    l.width = 8955;
    l.defaultFont = arial(8.25);
    l.chapters = {Chapter};
}

// The report header of every finance layout: product title, report title,
// the grey project block and the custom logo. `shift` raises the block.
struct LogoPlace {
    // The logo's height is not here because financeHeader fixes it at 765. The top is used as
    // given and is not raised by `shift`, so a layout that raises its block sets the logo's top on
    // its own.
    int left, top, width;
};

// Opens the ReportHeader section, so it has to come before the other parts. `shift` is subtracted
// from the top of the titles, the box and the project rows alike, which keeps their distances. The
// product title starts at 144, so a shift above 144 would give it a negative top. With shift 144
// the box runs from 810 to 3195, inside the concise height of 3315; a larger shift goes with a
// smaller height.
void financeHeader(ReportLayoutBuilder& b, int height, int shift, LogoPlace logo) {
    b.section(QStringLiteral("ReportHeader"), ReportSectionKind::ReportHeader, height);
    b.picture(QStringLiteral("imgLogo"), logo.left, logo.top, logo.width, 765, false);
    b.label(QStringLiteral("CVNTitleLabel"), 225, 144 - shift, 8505, 285, QStringLiteral("Corvane"),
            tnr(14.25, true), ReportAlign::Center);
    b.label(QStringLiteral("TitleLabel"), 240, 519 - shift, 8505, 300,
            QStringLiteral("Financial Project Report"), tnr(12, true), ReportAlign::Center);
    // Drawn before the project labels, which lie on top of it. The box spans 2385 from its top and
    // the last row, at 3069, ends at 3294, inside the unshifted lower edge of 3339.
    b.box(QStringLiteral("Shape1"), 0, 954 - shift, 8955, 2385, Grey240, true);
    struct Row {
        const char* x;
        const char* caption;
        int top;
        int capLeft, capWidth, valueLeft, valueWidth;
    };
    // Rows with the same top share a line, and the left value is narrowed to clear the right
    // caption: the Date value ends at 2010 + 1680 = 3690 and "Project Start Date:" begins at 3735.
    // Widening a left value on the shared lines runs it into its neighbour.
    const Row rows[] = {
        {"ProjectName", "Project Name:", 1029, 165, 1770, 2010, 6660},
        {"DesignerName", "Designer Name:", 1284, 165, 1770, 2010, 6660},
        {"Date", "Date:", 1539, 165, 1770, 2010, 1680},
        {"ProjectStartDate", "Project Start Date:", 1539, 3735, 2265, 6075, 2610},
        {"ClientName", "Client Name:", 1794, 165, 1770, 2010, 6660},
        {"AddressLine1", "Address Line 1:", 2049, 165, 1770, 2010, 6660},
        {"AddressLine2", "Address Line 2:", 2304, 165, 1770, 2010, 6660},
        {"City", "City:", 2559, 150, 1770, 2010, 2775},
        {"Phone", "Phone:", 2559, 4800, 1200, 6090, 2625},
        {"State", "State:", 2814, 150, 1770, 2010, 2805},
        {"Fax", "FAX:", 2814, 4860, 1155, 6090, 2610},
        {"Zip", "Zip:", 3069, 150, 1770, 2010, 2820},
        {"Email", "Email:", 3069, 4860, 1155, 6090, 2610},
    };
    for (const Row& r : rows) {
        // The key yields both control names: "City" gives CityLabel for the caption and
        // CityTextLabel for the value. Changing a key therefore renames two controls, and whatever
        // looks them up must change with it.
        const QString x = QLatin1String(r.x);
        b.label(x + QStringLiteral("Label"), r.capLeft, r.top - shift, r.capWidth, 225, s(r.caption),
                tnr(9.75, true), ReportAlign::Right);
        // The project and client names stand out in bold Times; the other values use plain Arial
        // of the same size. The test is on the key, so a renamed key also loses its bold face.
        const bool bold = x == QLatin1String("ProjectName") || x == QLatin1String("ClientName");
        b.label(x + QStringLiteral("TextLabel"), r.valueLeft, r.top - shift, r.valueWidth, 225, QString(),
                bold ? tnr(9.75, true) : arial(9.75));
    }
}

// `detailed` moves the footer's picture and page number 144 to the right and makes the section 6
// higher. The detailed inputs layout passes false, so the flag follows the results layout and not
// the wider notion of a detailed report.
void pageFooter(ReportLayoutBuilder& b, bool detailed) {
    b.section(QStringLiteral("PageFooter"), ReportSectionKind::PageFooter, detailed ? 771 : 765);
    b.picture(QStringLiteral("imgLogo2"), detailed ? 288 : 144, 0, 2250, 765, false);
    // The text is stored as it stands; no page number is put in at this point. The label is given
    // no font of its own, unlike the titles and project labels.
    b.label(QStringLiteral("PageNumberLabel"), detailed ? 3888 : 3744, 288, 1440, 240,
            QStringLiteral("%p / %P"), ReportAlign::Center);
}

// A horizontal line is a line control of height 0. The default runs from 240 to 8715, and callers
// that give a left edge also give a width, not a right edge.
void rule(ReportLayoutBuilder& b, const QString& name, int top, int left = 240, int width = 8475,
          const QColor& color = Qt::black) {
    b.line(name, left, top, width, 0, color);
}

// ---- The geothermal results block of the concise and detailed layouts ----

struct Tops {
    // The detailed top comes first and the concise top second, so Tops{60, 0}.at(d) is 60 in the
    // detailed layout. InputsBlock::T takes its pair the other way round, concise first; copying
    // numbers between the two blocks needs a swap.
    int detailed, concise;
    int at(bool d) const { return d ? detailed : concise; }
};

// One row of the breakdown: the caption label and its three value cells.
struct BreakdownRow {
    // The middle part of the control names, without prefix or period. breakdownRow puts "lbl" and
    // the period before it, which lets one array serve the annual and the lifecycle table.
    const char* quantity;
    bool indented = false; // geothermal and hybrid parts: indented, italic
    bool total = false;    // the total row: bold cells
    // Leaves the total cell out altogether, so no control of that name exists in the row. The
    // cells hidden by totalOnly differ: they are built and can be found by name.
    bool noTotalCell = false;
    bool totalOnly = false; // the cooling and heating cells are hidden
    // Names for the cooling and heating cells that replace the composed ones; null keeps the
    // composed name. They differ by layout because the detailed layout's alternate-system band
    // already uses Label1 to Label5, Label14 and Label15, so its breakdown takes Label6 to Label13
    // and no name recurs in the two sections.
    const char* hiddenDetailed[2] = {nullptr, nullptr};
    const char* hiddenConcise[2] = {nullptr, nullptr};
    const char* totalCellName = nullptr; // when not lbl + period + quantity + "Total"
};

// The columns of the geothermal breakdown, shared by columnHeads and breakdownRow so that heads
// and cells stay in line. The total column ends at 6900 + 1440 = 8340, inside the closing rules at
// 8715.
constexpr int CoolingLeft = 3024, HeatingLeft = 5040, TotalLeft = 6900, CellWidth = 1440, RowHeight = 285;

// Builds a caption and up to three cells whose names grow from it: period "Annual" and quantity
// "WaterUsage" give lblAnnualWaterUsage, then lblAnnualWaterUsageCooling, ...Heating and ...Total.
// `stored` is the placeholder of the cells and shows the decimals of the table, "0.0" for amounts
// and "0.00" for costs.
void breakdownRow(ReportLayoutBuilder& b, const QString& period, const BreakdownRow& r, int top,
                  bool detailed, const QString& stored) {
    const QString caption = QStringLiteral("lbl") + period + QLatin1String(r.quantity);
    const int left = r.indented ? 432 : 240;
    // The caption stops 60 short of the cooling column: 3024 - 240 - 60 = 2724 wide, or 2532 when
    // indented. Its text is an asterisk and its own name, so a caption that no fill writes is easy
    // to spot on the page.
    b.label(caption, left, top, CoolingLeft - left - 60, RowHeight, QStringLiteral("*") + caption,
            r.indented ? tnr(9.75, false, true) : tnr(9.75, true));
    // A total row wins over an indented one, and what is neither gets the small Arial face. The
    // caption's font is chosen apart from this, by the indent alone.
    const ReportFont cellFont = r.total ? tnr(9.75, true) : r.indented ? tnr(9.75, false, true) : arial(8.25);
    const char* const* hidden = detailed ? r.hiddenDetailed : r.hiddenConcise;
    const int lefts[2] = {CoolingLeft, HeatingLeft};
    const char* const modes[2] = {"Cooling", "Heating"};
    for (int m = 0; m < 2; ++m) {
        // An explicit name replaces the composed one, mode by mode. For the lifecycle equipment
        // costs the cooling cell is Label6 in the detailed layout and Label2 in the concise one,
        // so code that looks for a hidden cell must know the layout.
        const QString name = hidden[m] ? QLatin1String(hidden[m]) : caption + QLatin1String(modes[m]);
        // For a total-only row the two mode cells are still created, at their normal places, and
        // just made invisible. Their names can thus be looked up as in other rows.
        b.label(name, lefts[m], top, CellWidth, RowHeight, stored, cellFont, ReportAlign::Right).visible =
            !r.totalOnly;
    }
    // The override is needed where the total's name is not caption plus "Total": the subsurface
    // row has the caption lblLifecycleInstallationSubsurfaceCost, but its total cell is spelled
    // with "SubSurface".
    if (!r.noTotalCell)
        b.label(r.totalCellName ? QLatin1String(r.totalCellName) : caption + QStringLiteral("Total"),
                TotalLeft, top, CellWidth, RowHeight, stored, cellFont, ReportAlign::Right);
}

// A table of the band being built: from its title to its closing rule.
void table(ReportLayoutBuilder& b, const char* first, const QString& headings, const char* last) {
    // Adds the table to the section open at this moment, so it has to be called before the next
    // section is begun. The three texts are control names: the first control, the last one of the
    // heads (the rightmost head or a rule), and the last control of the table. They are not
    // checked here, so a renamed control has to be renamed in these calls too.
    b.current().tables.push_back({QLatin1String(first), headings, QLatin1String(last)});
}

// The digit makes the names distinct within a layout: 0 to 3 are used by the geothermal breakdown,
// 4, 6 and 7 by the alternate-system band. With digit 0 the heads are lblCooling0, lblHeating0 and
// lblTotal0, and the last is the name that the table calls give for the heads.
void columnHeads(ReportLayoutBuilder& b, int digit, int top) {
    const char* const names[3] = {"lblCooling%1", "lblHeating%1", "lblTotal%1"};
    const char* const stored[3] = {"Cooling", "Heating", "Total"};
    const int lefts[3] = {CoolingLeft, HeatingLeft, TotalLeft};
    for (int i = 0; i < 3; ++i)
        b.label(QString::fromLatin1(names[i]).arg(digit), lefts[i], top, CellWidth, RowHeight, s(stored[i]),
                tnr(11.25, true), ReportAlign::Center);
}

// Serves the concise and the detailed layout with the same rows at slightly different heights. The
// section is taller than a Letter page of 15840, so it spreads over pages; the four tables
// registered at the end keep their rows together. The part titles above the annual amounts lie
// outside those tables.
void resultsBlock(ReportLayoutBuilder& b, bool d) {
    b.section(QStringLiteral("AltProjectID_Header"), ReportSectionKind::GroupHeader, d ? 16497 : 16128, 0);
    b.label(QStringLiteral("lblGeothermalSystem"), 2392, Tops{60, 0}.at(d), 4170, 435,
            QStringLiteral("Geothermal System"), tnr(15.75, true, true), ReportAlign::Center);
    b.label(QStringLiteral("lblAmountsUsedorGenerated"), 2032, Tops{510, 432}.at(d), 4890, 435,
            QStringLiteral("Amounts Used or Generated"), tnr(12, true, true), ReportAlign::Center);
    rule(b, QStringLiteral("Line9"), Tops{855, 780}.at(d), 2752, 3450);

    // Used twice, for the annual and the lifecycle amounts. Position decides meaning: the third
    // flag after the name in the "Other" row is noTotalCell, so that row has a cooling and a
    // heating amount but no sum.
    const BreakdownRow amounts[] = {
        {"GeothermalPower", true},     {"HybridPower", true}, {"TotalPower"},
        {"Other", false, false, true}, {"WaterUsage"},        {"CO2Emissions"},
    };
    b.label(QStringLiteral("lblAnnualAmounts"), 240, Tops{870, 864}.at(d), 2010, RowHeight,
            QStringLiteral("Annual Amounts"), tnr(11.25, false, true));
    columnHeads(b, 0, 1102);
    rule(b, QStringLiteral("Line1"), 1440);
    // The tops go with `amounts` by index. Just the last one depends on the layout, and the
    // lifecycle tops below serve both layouts unchanged.
    const int annualAmountTops[6] = {1584, 1872, 2160, 2445, 2730, d ? 3030 : 3024};
    for (int i = 0; i < 6; ++i) {
        // Index 2 is the total power row, and the grey line sums up the two indented parts above
        // it. It spans the value columns, from 3024 to 8415, and lies 40 above the row: 2160 - 40
        // = 2120. A row inserted before it would need this index moved as well.
        if (i == 2) rule(b, QStringLiteral("Line13"), 2120, CoolingLeft, 8415 - CoolingLeft, Grey224);
        breakdownRow(b, QStringLiteral("Annual"), amounts[i], annualAmountTops[i], d, QStringLiteral("0.0"));
    }
    rule(b, QStringLiteral("Line3"), 3312);

    b.label(QStringLiteral("lblLifecycleAmounts"), 240, Tops{3540, 3600}.at(d), 3885, RowHeight,
            QStringLiteral("Lifecycle Amounts"), tnr(11.25, false, true));
    columnHeads(b, 1, 3838);
    rule(b, QStringLiteral("Line2"), 4176);
    const int lifeAmountTops[6] = {4320, 4608, 4894, 5178, 5463, 5760};
    for (int i = 0; i < 6; ++i) {
        if (i == 2) rule(b, QStringLiteral("Line14"), 4855, CoolingLeft, 8415 - CoolingLeft, Grey224);
        breakdownRow(b, QStringLiteral("Lifecycle"), amounts[i], lifeAmountTops[i], d, QStringLiteral("0.0"));
    }
    rule(b, QStringLiteral("Line4"), 6048);

    b.label(QStringLiteral("lblGeothermalCosts"), 2745, Tops{6420, 6336}.at(d), 3465, 435,
            QStringLiteral("Calculated Costs - $"), tnr(12, true, true), ReportAlign::Center);
    rule(b, QStringLiteral("Line10"), Tops{6795, 6708}.at(d), 3037, 2880);
    b.label(QStringLiteral("lblAnnualCosts"), 240, Tops{6855, 6768}.at(d), 2010, RowHeight,
            QStringLiteral("Annual Costs"), tnr(11.25, false, true));
    columnHeads(b, 2, Tops{7095, 7006}.at(d));
    rule(b, QStringLiteral("Line5"), Tops{7440, 7344}.at(d));
    // The annual cost rows all have three visible cells. The lifecycle list below repeats the
    // first eight and then adds rows that have just a total, which is why the two are separate
    // arrays.
    const BreakdownRow costs[] = {
        {"GeothermalPowerCost", true},
        {"HybridPowerCost", true},
        {"TotalPowerCost"},
        {"OtherCost"},
        {"WaterCost"},
        {"CO2EmissionsCost"},
        {"MaintenanceCost"},
        {"LeaseValueCost"},
        {"TotalCost", false, true},
    };
    // The first line holds the detailed tops and the second the concise ones, which the index d ?
    // 0 : 1 below follows. InputsBlock's arrays are the other way round. Row 0 stands at 7575 in
    // the detailed layout and at 7488 in the concise one.
    const int annualCostTops[2][9] = {{7575, 7860, 8145, 8430, 8730, 9015, 9300, 9600, 9885},
                                      {7488, 7776, 8061, 8346, 8640, 8928, 9216, 9504, 9792}};
    // The bound has to match the cost rows and both lines of tops. A new row without new tops
    // would read past the end of a line, or land at 0 if the array were made longer but not
    // filled.
    for (int i = 0; i < 9; ++i) {
        const int top = annualCostTops[d ? 0 : 1][i];
        // The subtotal line is worked out from the row's top here, so it follows the layout: 8145
        // - 40 = 8105 in the detailed one, 8061 - 40 = 8021 in the concise one.
        if (i == 2) rule(b, QStringLiteral("Line15"), top - 40, CoolingLeft, 8415 - CoolingLeft, Grey224);
        breakdownRow(b, QStringLiteral("Annual"), costs[i], top, d, QStringLiteral("0.00"));
    }
    rule(b, QStringLiteral("Line6"), Tops{10245, 10224}.at(d));

    b.label(QStringLiteral("lblLifecycleCosts"), 240, Tops{10395, 10512}.at(d), 3885, RowHeight,
            QStringLiteral("Lifecycle Costs"), tnr(11.25, false, true));
    columnHeads(b, 3, Tops{10665, 10750}.at(d));
    rule(b, QStringLiteral("Line7"), Tops{10995, 11088}.at(d));
    // From the installation costs on, the rows have one figure for the whole system, so totalOnly
    // is set and the names of the hidden cells are given. Fields are positional: the two name
    // pairs are detailed first, then concise, and the total's own name comes last.
    const BreakdownRow lifeCosts[] = {
        {"GeothermalPowerCost", true},
        {"HybridPowerCost", true},
        {"TotalPowerCost"},
        {"OtherCost"},
        {"WaterCost"},
        {"CO2EmissionsCost"},
        {"MaintenanceCost"},
        {"LeaseValueCost"},
        {"InstallationSubsurfaceCost",
         false,
         false,
         false,
         true,
         {"lblLifecycleInstallationCostCooling", "lblLifecycleInstallationCostHeating"},
         {"lblLifecycleInstallationCostCooling", "lblLifecycleInstallationCostHeating"},
         "lblLifecycleInstallationSubSurfaceCostTotal"},
        {"InstallationEquipmentCost", false, false, false, true, {"Label6", "Label7"}, {"Label2", "Label3"}},
        {"InstallationControlsCost", false, false, false, true, {"Label8", "Label9"}, {"Label4", "Label5"}},
        {"IncentivesCost",
         false,
         false,
         false,
         true,
         {"lblLifecycleIncentivesCostCooling", "lblLifecycleIncentivesCostHeating"},
         {"lblLifecycleIncentivesCostCooling", "lblLifecycleIncentivesCostHeating"}},
        {"DepreciationCost", false, false, false, true, {"Label10", "Label11"}, {"Label6", "Label7"}},
        {"EquipmentReplacementCost",
         false,
         false,
         false,
         true,
         {"Label12", "Label13"},
         {"Label10", "Label11"}},
        {"SalvageValueCost",
         false,
         false,
         false,
         true,
         {"lblLifecycleSalvageValueCostCooling", "lblLifecycleSalvageValueCostHeating"},
         {"Label12", "Label13"}},
        {"TotalCost",
         false,
         true,
         false,
         true,
         {"lblLifecycleTotalCostCooling", "lblLifecycleTotalCostHeating"},
         {"lblLifecycleTotalCostCooling", "lblLifecycleTotalCostHeating"}},
    };
    // Again detailed first, concise second, with sixteen tops to match the sixteen rows. The last
    // row, at 15510 or 15552, has to end before Line8 at 15825 or 15984.
    const int lifeCostTops[2][16] = {{11145, 11430, 11715, 12000, 12300, 12585, 12870, 13155, 13440, 13740,
                                      14025, 14325, 14625, 14910, 15225, 15510},
                                     {11232, 11520, 11808, 12093, 12384, 12672, 12960, 13248, 13536, 13824,
                                      14112, 14400, 14688, 14976, 15264, 15552}};
    for (int i = 0; i < 16; ++i) {
        const int top = lifeCostTops[d ? 0 : 1][i];
        if (i == 2) rule(b, QStringLiteral("Line16"), top - 40, CoolingLeft, 8415 - CoolingLeft, Grey224);
        breakdownRow(b, QStringLiteral("Lifecycle"), lifeCosts[i], top, d, QStringLiteral("0.00"));
    }
    rule(b, QStringLiteral("Line8"), Tops{15825, 15984}.at(d));
    // The tables run from a heading to a closing rule and follow one another without overlap. The
    // third begins at the "Calculated Costs" title, so that title moves with the annual costs and
    // not alone.
    table(b, "lblAnnualAmounts", QStringLiteral("lblTotal0"), "Line3");
    table(b, "lblLifecycleAmounts", QStringLiteral("lblTotal1"), "Line4");
    table(b, "lblGeothermalCosts", QStringLiteral("lblTotal2"), "Line6");
    table(b, "lblLifecycleCosts", QStringLiteral("lblTotal3"), "Line8");
}

// ---- The alternate-system band of the detailed results layout ----

QString boxName(const QString& field) {
    QString n = field;
    // Works on a copy, since remove changes the string in place. "Annual Power Cooling" becomes
    // txtAnnualPowerCooling, so a box's name can be told from its field, and two boxes on the same
    // field through row() would share a name.
    n.remove(QLatin1Char(' '));
    return QStringLiteral("txt") + n;
}

// The alternate-system band's parts: they share the builder, the fonts of
// the captions and cells, and the formats of amounts and money.
struct AlternateBand {
    // A row of up to three bound cells; an empty field leaves its cell out.
    struct Row {
        const char* caption;
        int top;
        // Cooling, heating and total, in that order. A null leaves out the box but not its place:
        // the other cells keep their columns.
        const char* fields[3];
        QString format;
        bool bold = false;
        // Builds the cooling and heating boxes but makes them invisible, leaving the total on
        // show. For a row where the split has no box at all, the fields are null instead.
        bool hideModes = false;
    };

    // A reference, so the const methods below can still add controls: const protects the struct's
    // own members, not the builder it points to. The struct is set up as AlternateBand{b}, with
    // the other members taking their defaults.
    ReportLayoutBuilder& b;
    const ReportFont caption = tnr(9.75, true);
    const ReportFont cell = arial(8.25);
    const QString amount = QStringLiteral("#,##0.0");
    // Money in the one form of the window and every report page.
    const QString money = QString::fromUtf16(fin::kMoneyPattern);

    // Draws the caption, if there is one, and binds a box to each field given. The box's name
    // comes from the field, through boxName, and not from the caption as in breakdownRow.
    void row(const Row& r) const {
        // The other-fuel rows pass null because their caption is drawn separately, in two halves
        // with the fuel names between caption and values.
        if (r.caption)
            b.label(QLatin1String(r.caption), 240, r.top, 2700, RowHeight,
                    QStringLiteral("*") + QLatin1String(r.caption), caption);
        const int lefts[3] = {3000, 5040, 6915};
        for (int i = 0; i < 3; ++i) {
            if (!r.fields[i]) continue;
            const QString field = QLatin1String(r.fields[i]);
            // The box is 240 high while its caption is 285, and its place comes from the column
            // index, so a missing field does not pull later cells to the left.
            auto& box = b.textBox(boxName(field), lefts[i], r.top, CellWidth, 240, Chapter, field,
                                  r.bold ? tnr(9.75, true) : cell);
            box.format = r.format;
            // Indexes 0 and 1 are cooling and heating; index 2, the total, stays visible whatever
            // hideModes says.
            box.visible = !(r.hideModes && i < 2);
        }
    }

    // The "*Other Fuel:" caption of a row with the fuels of cooling and
    // heating after it, "cooling / heating", in the caption column.
    void otherFuelTypes(const char* captionName, const char* coolingBox, const char* slash,
                        const char* heatingBox, int top) const {
        // The four controls stand edge to edge: the caption ends at 240 + 1200 = 1440, the cooling
        // fuel at 2220, the slash at 2370, where the heating fuel starts. The cooling fuel is
        // right-aligned and the heating fuel left-aligned, so both names close up to the slash.
        // Changing one width means moving the controls after it.
        b.label(QLatin1String(captionName), 240, top, 1200, RowHeight, QStringLiteral("*Other Fuel:"),
                caption);
        b.textBox(QLatin1String(coolingBox), 1440, top, 780, RowHeight, Chapter,
                  QStringLiteral("Fuel Type Cooling"), cell, ReportAlign::Right);
        b.label(QLatin1String(slash), 2220, top, 150, 300, QStringLiteral("/"), tnr(11.25, true),
                ReportAlign::Center);
        b.textBox(QLatin1String(heatingBox), 2370, top, 980, RowHeight, Chapter,
                  QStringLiteral("Fuel Type Heating"), cell, ReportAlign::Left);
    }

    // The system's number and its cooling and heating equipment.
    void heading() const {
        b.label(QStringLiteral("lblAlternateSystem"), 240, 165, 5325, 345, QStringLiteral("Alternate System"),
                tnr(15.75, true, true), ReportAlign::Right);
        // The number stands a little apart from the caption, as in the inputs band.
        b.textBox(QStringLiteral("txtSystemID"), 5655, 165, 1410, 345, Chapter, QStringLiteral("System ID"),
                  tnr(15.75, true, true), ReportAlign::Left);
        b.label(QStringLiteral("Label3"), 240, 585, 4335, 345, QStringLiteral("Cooling Equipment:"),
                tnr(12, true), ReportAlign::Right);
        b.textBox(QStringLiteral("txtEquipmentNameCooling"), 4740, 585, 3975, 345, Chapter,
                  QStringLiteral("Equipment Name Cooling"), tnr(12, true, true), ReportAlign::Left);
        b.label(QStringLiteral("Label4"), 240, 930, 4335, 345, QStringLiteral("Heating Equipment:"),
                tnr(12, true), ReportAlign::Right);
        b.textBox(QStringLiteral("txtEquipmentNameHeating"), 4740, 930, 3975, 345, Chapter,
                  QStringLiteral("Equipment Name Heating"), tnr(12, true, true), ReportAlign::Left);
    }

    // The annual amounts of power, fuel, water and CO2.
    void amounts() const {
        // These names carry "Alt" where the geothermal block has lblAmountsUsedorGenerated and
        // lblAnnualAmounts, because the detailed layout holds both blocks.
        b.label(QStringLiteral("lblAltAmountsUsedorGenerated"), 2032, 1515, 4890, 435,
                QStringLiteral("Amounts Used or Generated"), tnr(12, true, true), ReportAlign::Center);
        rule(b, QStringLiteral("Line19"), 1860, 2752, 3450);
        b.label(QStringLiteral("lblAltAnnualAmounts"), 240, 2040, 2010, RowHeight,
                QStringLiteral("Annual Amounts"), tnr(11.25, false, true));
        columnHeads(b, 4, 2265);
        rule(b, QStringLiteral("Line17"), 2610);

        row({"lblAltAnnualTotalPower",
             2775,
             {"Annual Power Cooling", "Annual Power Heating", "Total Annual Power"},
             amount});
        // The fuels of the other-fuel rows stand in the caption column after the caption.
        otherFuelTypes("lblAltAnnualOther", "txtFuelTypeCooling1", "Label1", "txtFuelTypeCooling0", 3060);
        // Shares the top 3060 with the fuel names above, which supply its caption. The third field
        // is null because the two fuels may differ in kind, so the row has no total box.
        row({nullptr, 3060, {"Annual Fuel Amount Cooling", "Annual Fuel Amount Heating", nullptr}, amount});
        // The fuel amounts print with their unit (kWh of natural gas in metric,
        // therm in English units), "None" for an electric mode.
        for (const char* mode : {"Cooling", "Heating"}) {
            // Finds the boxes that the row just above created, under the names boxName gave them:
            // "Annual Fuel Amount Cooling" became txtAnnualFuelAmountCooling. The pointer is used
            // without a test, so the row must come first and its field names must keep this
            // spelling.
            ReportControl* box =
                b.current().control(QStringLiteral("txtAnnualFuelAmount") + QLatin1String(mode));
            // Rebinds the box to a text field but leaves its name as it was. The number pattern is
            // then cleared, because the value now carries its unit or a word and is no longer a
            // bare number.
            box->dataField = QStringLiteral("Annual Fuel Text ") + QLatin1String(mode);
            box->format.clear();
        }
        row({"lblAltAnnualWaterUsage",
             3360,
             {"Annual Water Amount Cooling", "Annual Water Amount Heating", "Total Annual Water Amount"},
             amount});
        row({"lblAltAnnualCO2Emissions",
             3645,
             {"Annual CO2 Amount Cooling", "Annual CO2 Amount Heating", "Total Annual CO2 Amount"},
             amount});
        rule(b, QStringLiteral("Line18"), 3945);
    }

    // The annual costs, cooling, heating and total.
    void annualCosts() const {
        b.label(QStringLiteral("lblAltCosts"), 2745, 4170, 3465, 435,
                QStringLiteral("Alternate System Costs"), tnr(12, true, true), ReportAlign::Center);
        rule(b, QStringLiteral("Line25"), 4545, 3037, 2880);
        b.label(QStringLiteral("lblAltAnnualCosts"), 240, 4635, 2010, RowHeight,
                QStringLiteral("Annual Costs"), tnr(11.25, false, true));
        columnHeads(b, 6, 4875);
        rule(b, QStringLiteral("Line23"), 5205);
        row({"lblAltAnnualTotalPowerCost",
             5325,
             {"Annual Power Cost Cooling", "Annual Power Cost Heating", "Total Annual Power Cost"},
             money});
        // Same layout as the annual amounts' fuel names, but with other control names, since both
        // rows stand in one section. Here the value row that follows does have a total: costs in
        // money can be added across fuels.
        otherFuelTypes("lblAltAnnualOtherCost", "Text1", "Label2", "Text2", 5610);
        row({nullptr,
             5610,
             {"Annual Other Energy Cost Cooling", "Annual Other Energy Cost Heating",
              "Total Annual Other Energy Cost"},
             money});
        row({"lblAltAnnualWaterCost",
             5910,
             {"Annual Water Cost Cooling", "Annual Water Cost Heating", "Total Annual Water Cost"},
             money});
        row({"lblAltAnnualCO2EmissionsCost",
             6195,
             {"Annual CO2 Cost Cooling", "Annual CO2 Cost Heating", "Total Annual CO2 Cost"},
             money});
        row({"lblAltAnnualMaintenanceCost",
             6480,
             {"Annual Maintenance Cost Cooling", "Annual Maintenance Cost Heating",
              "Total Annual Maintenance Cost"},
             money});
        row({"lblAltAnnualLeaseValueCost",
             6765,
             {"Annual Mechanical Room Lease Cost Cooling", "Annual Mechanical Room Lease Cost Heating",
              "Total Annual Mechanical Room Lease Cost"},
             money});
        row({"lblAltAnnualTotalCost",
             7065,
             {"Annual Total Cost Cooling", "Annual Total Cost Heating", "Total Annual Total Cost"},
             money,
             true});
        rule(b, QStringLiteral("Line24"), 7395);
    }

    // The costs over the system's life.
    void lifecycleCosts() const {
        b.label(QStringLiteral("lblAltLifecycleCosts"), 240, 7605, 3900, RowHeight,
                QStringLiteral("Lifecycle Costs"), tnr(11.25, false, true));
        columnHeads(b, 7, 7890);
        rule(b, QStringLiteral("Line27"), 8235);
        row({"lblAltLifecycleTotalPowerCost",
             8400,
             {"Lifecycle Power Cost Cooling", "Lifecycle Power Cost Heating", "Total Lifecycle Power Cost"},
             money});
        // The same places as otherFuelTypes at top 8670, written out here. A change to the widths
        // there has to be repeated here to keep the three other-fuel rows alike.
        b.label(QStringLiteral("lblAltLifecycleOtherCost"), 240, 8670, 1200, RowHeight,
                QStringLiteral("*Other Fuel:"), caption);
        b.textBox(QStringLiteral("Text3"), 1440, 8670, 780, RowHeight, Chapter,
                  QStringLiteral("Fuel Type Cooling"), cell, ReportAlign::Right);
        b.label(QStringLiteral("Label5"), 2220, 8670, 150, 300, QStringLiteral("/"), tnr(11.25, true),
                ReportAlign::Center);
        b.textBox(QStringLiteral("Text4"), 2370, 8670, 980, RowHeight, Chapter,
                  QStringLiteral("Fuel Type Heating"), cell, ReportAlign::Left);
        row({nullptr,
             8670,
             {"Lifecycle Other Energy Cost Cooling", "Lifecycle Other Energy Cost Heating",
              "Total Lifecycle Other Energy Cost"},
             money});
        row({"lblAltLifecycleWaterCost",
             8970,
             {"Lifecycle Water Cost Cooling", "Lifecycle Water Cost Heating", "Total Lifecycle Water Cost"},
             money});
        row({"lblAltLifecycleCO2EmissionsCost",
             9270,
             {"Lifecycle CO2 Cost Cooling", "Lifecycle CO2 Cost Heating", "Total Lifecycle CO2 Cost"},
             money});
        row({"lblAltLifecycleMaintenanceCost",
             9555,
             {"Lifecycle Maintenance Cost Cooling", "Lifecycle Maintenance Cost Heating",
              "Total Lifecycle Maintenance Cost"},
             money});
        row({"lblAltLifecycleLeaseValueCost",
             9840,
             {"Lifecycle Mechanical Room Lease Cost Cooling", "Lifecycle Mechanical Room Lease Cost Heating",
              "Total Lifecycle Mechanical Room Lease Cost"},
             money});
        // Draws the caption alone, as the three fields are null. The money format has no box to
        // apply to.
        row({"lblAltLifecycleInstallationSubsurfaceCost", 10185, {nullptr, nullptr, nullptr}, money});
        // Stands in the total column in place of a figure. Its right edge, 7575 + 780 = 8355, is
        // that of the total boxes, 6915 + 1440 = 8355, so the text lines up with the money below
        // it.
        b.label(QStringLiteral("Label14"), 7575, 10185, 780, RowHeight,
                QString::fromUtf16(fin::kNotApplicableText), tnr(9.75, false, true), ReportAlign::Right);
        row({"lblAltLifecycleInstallationEquipmentCost",
             10470,
             {"Lifecycle Installation Cost Cooling", "Lifecycle Installation Cost Heating",
              "Total Lifecycle Installation Cost"},
             money,
             false,
             true});
        // Here the cooling and heating fields are null, so no boxes exist for them; in the
        // equipment row above they exist but are hidden. The printed page looks the same, but a
        // lookup by name does not.
        row({"lblAltLifecycleInstallationControlsCost",
             10755,
             {nullptr, nullptr, "Lifecycle Controls Total Costs"},
             money});
        row({"lblAltLifecycleIncentivesCost", 11055, {nullptr, nullptr, nullptr}, money});
        b.label(QStringLiteral("Label15"), 7575, 11055, 780, RowHeight,
                QString::fromUtf16(fin::kNotApplicableText), tnr(9.75, false, true), ReportAlign::Right);
        row({"lblAltLifecycleDepreciationCost",
             11340,
             {nullptr, nullptr, "Lifecycle Depreciation Total Costs"},
             money});
        row({"lblAltLifecycleEquipmentReplacementCost",
             11625,
             {nullptr, nullptr, "Lifecycle Equipment Replacement Total Costs"},
             money});
        row({"lblAltLifecycleSalvageValueCost",
             11925,
             {"Lifecycle Salvage Cost Cooling", "Lifecycle Salvage Cost Heating",
              "Total Lifecycle Salvage Cost"},
             money,
             false,
             true});
        row({"lblAltLifecycleTotalCost",
             12225,
             {"Lifecycle Total Cost Cooling", "Lifecycle Total Cost Heating", "Total Lifecycle Total Cost"},
             money,
             true,
             true});
        rule(b, QStringLiteral("Line28"), 12525);
    }
};

// Builds the repeated band as a Detail section one level below the group header. The parts are
// placed at full size first and drawn together afterwards: the 12669 they are planned for would
// not fit into 12189.
void alternateBand(ReportLayoutBuilder& b) {
    b.section(QStringLiteral("SystemDetails_Detail"), ReportSectionKind::Detail, 12669, 1);
    const AlternateBand band{b};
    band.heading();
    band.amounts();
    band.annualCosts();
    band.lifecycleCosts();
    // One band per alternate system, never split across pages: the band is
    // drawn a little closer together so that it fits the Letter page with
    // its footer (12189 twips).
    ReportSection& section = b.current();
    // Has to follow the four parts, since a control added later would keep its full-size top. Tops
    // are cut to whole twips, so 165 becomes 155 (from 155.1). Heights and fonts stay as they are:
    // rows planned 285 apart end up about 268 apart.
    for (ReportControl& c : section.controls)
        c.top = int(c.top * 0.94);
    // The section shrinks by the same factor as the tops, 12669 to 11908, which leaves 281 to
    // spare below 12189. A row added to the band has to keep the scaled height under that limit,
    // or the band no longer fits a page.
    section.height = int(section.height * 0.94);
}

// ---- The comparison block of the financial analysis layout ----

// The comparison block's parts: they share the builder, the fonts, the
// column heads and the row builder.
struct ComparisonBlock {
    // The cell names are written out in full because they do not follow from the caption:
    // lblAnnualWaterUsage has cells named lblAnnualWaterVolume..., and the savings cells end in
    // "Savings" in some rows and "TotalSavings" in others.
    struct Row {
        const char* caption;
        const char* cells[3];
        int top;
        bool amountRow = false; // a CO2 or water amount: right-aligned caption, italic underlined cells
        bool total = false;
    };

    ReportLayoutBuilder& b;
    const ReportFont caption = tnr(9.75, true);
    const ReportFont cell = arial(8.25);
    const ReportFont amount = arial(8.25, false, true, true);

    // The three names are passed in whole, as the annual and lifecycle heads are spelled
    // differently (lblGeoColumn, lblLifeCycleGeoColumn). The middle head is twice as wide as the
    // others and fills the room from 4470 up to the savings head at 7365.
    void heads(const char* geo, const char* alt, const char* savings, int top) const {
        b.label(QLatin1String(geo), 3015, top, 1440, RowHeight, QStringLiteral("Geothermal"),
                tnr(11.25, true), ReportAlign::Center);
        // "Alternate 1" is the stored text, and "Alternate1" stays part of the control names
        // whichever alternate the report compares.
        b.label(QLatin1String(alt), 4470, top, 2880, RowHeight, QStringLiteral("Alternate 1"),
                tnr(11.25, true), ReportAlign::Center);
        b.label(QLatin1String(savings), 7365, top, 1440, RowHeight, QStringLiteral("Savings"),
                tnr(11.25, true), ReportAlign::Center);
    }
    // Draws a caption and exactly three cells; unlike AlternateBand::row it does not test for
    // null, so the three names must be given. The cells are labels with a placeholder, not boxes
    // bound to data.
    void row(const Row& r) const {
        b.label(QLatin1String(r.caption), 285, r.top, 2700, RowHeight,
                QStringLiteral("*") + QLatin1String(r.caption), caption,
                r.amountRow ? ReportAlign::Right : ReportAlign::Left);
        // The cells start at 5040 in the middle column although its head starts at 4470: the head
        // is wider and is centred roughly over them.
        const int lefts[3] = {3015, 5040, 6900};
        for (int i = 0; i < 3; ++i) {
            ReportFont f = r.amountRow ? amount : cell;
            // In a total row the font grows towards the result: the geothermal cell keeps the
            // small plain face, the alternate's is bold, and the savings are larger, bold and
            // underlined. This choice replaces the one made for amount rows.
            if (r.total) f = i == 2 ? tnr(12, true, false, true) : i == 1 ? tnr(9.75, true) : cell;
            b.label(QLatin1String(r.cells[i]), lefts[i], r.top, CellWidth, RowHeight, QStringLiteral("0.00"),
                    f, ReportAlign::Right);
        }
    }

    // The annual costs of the geothermal and the alternate system, and the savings.
    void annualCosts() const {
        b.label(QStringLiteral("lblGeothermalCosts"), 2715, 75, 3465, 435,
                QStringLiteral("Calculated Costs - $"), tnr(15.75, true, true), ReportAlign::Center);
        rule(b, QStringLiteral("Line10"), 450, 3007, 2880);
        b.label(QStringLiteral("lblAnnualCosts"), 285, 510, 2700, RowHeight, QStringLiteral("Annual"),
                tnr(11.25, false, true));
        heads("lblGeoColumn", "lblAlternate1Column", "lblSavingsColumn", 750);
        rule(b, QStringLiteral("Line5"), 1080);
        // Mind the spelling of the names: the tonnage rows have "C02" with a zero, the cost rows
        // "CO2" with the letter O. The two look alike on the screen but are different names in a
        // lookup.
        const Row annual[] = {
            {"lblAnnualTotalPowerCost",
             {"lblAnnualTotalPowerCostGeothermal", "lblAnnualTotalPowerCostAlternate1",
              "lblAnnualTotalPowerCostSavings"},
             1230},
            {"lblAnnualCO2EmissionsCost",
             {"lblAnnualCO2EmissionsCostGeothermal", "lblAnnualCO2EmissionsCostAlternate1",
              "lblAnnualCO2EmissionsCostSavings"},
             1530},
            {"lblAnnualC02EmissionsTons",
             {"lblAnnualC02EmissionsTonsGeothermal", "lblAnnualC02EmissionsTonsAlternate1",
              "lblAnnualC02EmissionsTonsSavings"},
             1845,
             true},
            {"lblAnnualWaterCost",
             {"lblAnnualWaterCostGeothermal", "lblAnnualWaterCostAlternate1",
              "lblAnnualWaterCostTotalSavings"},
             2190},
            {"lblAnnualWaterUsage",
             {"lblAnnualWaterVolumeGeothermal", "lblAnnualWaterVolumeAlternate1",
              "lblAnnualWaterVolumeSavings"},
             2475,
             true},
            {"lblAnnualMaintenanceCost",
             {"lblAnnualMaintenanceCostGeothermal", "lblAnnualMaintenanceCostAlternate1",
              "lblAnnualMaintenanceCostTotalSavings"},
             2775},
            {"lblAnnualLeaseValueCost",
             {"lblAnnualLeaseValueCostGeothermal", "lblAnnualLeaseValueCostAlternate1",
              "lblAnnualLeaseValueCostTotalSavings"},
             3060},
            {"lblAnnualTotalCost",
             {"lblAnnualTotalCostGeothermal", "lblAnnualTotalCostAlternate1",
              "lblAnnualTotalCostTotalSavings"},
             3345,
             false,
             true},
        };
        for (const Row& r : annual)
            row(r);
        rule(b, QStringLiteral("Line6"), 3780);
    }

    // The same over the system's life.
    void lifecycleCosts() const {

        b.label(QStringLiteral("lblLifecycleCosts"), 285, 4380, 3885, RowHeight,
                QStringLiteral("Lifecycle - 20 Years"), tnr(11.25, false, true));
        heads("lblLifeCycleGeoColumn", "lblLifeCycleAlternate1Column", "lblLifeCycleSavingsColumn", 4620);
        rule(b, QStringLiteral("Line7"), 4965);
        // Besides the zero in "C02", the names here mix "lblLifecycle" and "lblLifeCycle": the
        // caption lblLifecycleWaterUsage has cells that begin with lblLifeCycleWaterVolume. Copy a
        // name from here rather than typing it by analogy.
        const Row lifecycle[] = {
            {"lblLifecycleTotalPowerCost",
             {"lblLifecycleTotalPowerCostGeothermal", "lblLifecycleTotalPowerCostAlternate1",
              "lblLifecycleTotalPowerCostSavings"},
             5280},
            {"lblLifecycleCO2EmissionsCost",
             {"lblLifecycleCO2EmissionsCostGeothermal", "lblLifecycleCO2EmissionsCostAlternate1",
              "lblLifecycleCO2EmissionsCostSavings"},
             5595},
            {"lblLifeCycleC02EmissionsTons",
             {"lblLifeCycleC02EmissionsVolumeGeothermal", "lblLifeCycleC02EmissionsVolumeAlternate1",
              "lblLifeCycleC02EmissionsVolumeSavings"},
             5925,
             true},
            {"lblLifecycleWaterCost",
             {"lblLifecycleWaterCostGeothermal", "lblLifecycleWaterCostAlternate1",
              "lblLifecycleWaterCostSavings"},
             6240},
            {"lblLifecycleWaterUsage",
             {"lblLifeCycleWaterVolumeGeothermal", "lblLifeCycleWaterVolumeAlternate1",
              "lblLifeCycleWaterVolumeSavings"},
             6570,
             true},
            {"lblLifecycleMaintenanceCost",
             {"lblLifecycleMaintenanceCostGeothermal", "lblLifecycleMaintenanceCostAlternate1",
              "lblLifecycleMaintenanceCostSavings"},
             6930},
            {"lblLifecycleLeaseValueCost",
             {"lblLifecycleLeaseValueCostGeothermal", "lblLifecycleLeaseValueCostAlternate1",
              "lblLifecycleLeaseValueCostSavings"},
             7215},
            {"lblLifecycleInstallationSubsurfaceCost",
             {"lblLifecycleSubSurfaceCostGeothermal", "lblLifecycleSubSurfaceCostAlternate1",
              "lblLifecycleSubSurfaceCostSavings"},
             7500},
            {"lblLifecycleInstallationEquipmentCost",
             {"lblLifecycleEquipmentInstallationCostGeothermal",
              "lblLifecycleEquipmentInstallationCostAlternate1",
              "lblLifecycleEquipmentInstallationCostSavings"},
             7800},
            {"lblLifecycleInstallationControlsCost",
             {"lblLifecycleInstallationControlsCostGeothermal",
              "lblLifecycleInstallationControlsCostAlternate1",
              "lblLifecycleInstallationControlsCostSavings"},
             8085},
            {"lblLifecycleIncentivesCost",
             {"lblLifecycleIncentivesCostGeothermal", "lblLifecycleIncentivesCostAlternate1",
              "lblLifecycleIncentivesCostSavings"},
             8385},
            {"lblLifecycleDepreciationCost",
             {"lblLifecycleDepreciationCostGeothermal", "lblLifecycleDepreciationCostAlternate1",
              "lblLifecycleDepreciationCostSavings"},
             8685},
            {"lblLifecycleEquipmentReplacementCost",
             {"lblLifecycleEquipmentReplacementCostGeothermal",
              "lblLifecycleEquipmentReplacementCostAlternate1",
              "lblLifecycleEquipmentReplacementCostSavings"},
             8985},
            {"lblLifecycleSalvageValueCost",
             {"lblLifecycleSalvageValueCostGeothermal", "lblLifecycleSalvageValueCostAlternate1",
              "lblLifecycleSalvageValueCostSavings"},
             9270},
            {"lblLifecycleTotalCost",
             {"lblLifecycleTotalCostGeothermal", "lblLifecycleTotalCostAlternate1",
              "lblLifecycleTotalCostSavings"},
             9570,
             false,
             true},
        };
        for (const Row& r : lifecycle)
            row(r);
        rule(b, QStringLiteral("Line1"), 9930);
    }

    // The savings, the CO2 reduction, the pay-back and the incentives.
    void financialAnalysis() const {
        b.label(QStringLiteral("lblFinancialAnalysis"), 2715, 10185, 3465, 435,
                QStringLiteral("Financial Analysis"), tnr(15.75, true, true), ReportAlign::Center);
        rule(b, QStringLiteral("Line2"), 10560, 3007, 2880);
        // Pairs a caption with its result label. The endings vary, "Result" in most rows but
        // "result" after IRR and RHI, so the second name cannot be made from the first.
        const std::pair<const char*, const char*> results[] = {
            {"lblAnnualTotalSavings", "lblAnnualTotalSavingsResult"},
            {"lblNPVTotalSavings", "lblNPVTotalSavingsResult"},
            {"lblAnnualC02", "lblAnnualC02ReductionResult"},
            {"lblTotalC02", "lblTotalC02ReductionResult"},
            {"lblSimplePayBack", "lblSimplePayBackResult"},
            {"lblIRR", "lblIRRresult"},
            {"lblAnnualRHI", "lblAnnualRHIresult"},
            {"lblNPVTotalRHI", "lblNPVTotalRHIresult"},
        };
        // Matched to `results` by index, eight of each, as the loop expects. The last row ends at
        // 13125 + 285 = 13410, inside the section's 13875.
        const int tops[8] = {10785, 11115, 11460, 11790, 12120, 12465, 12795, 13125};
        for (int i = 0; i < 8; ++i) {
            b.label(QLatin1String(results[i].first), 285, tops[i], 2700, RowHeight,
                    QStringLiteral("*") + QLatin1String(results[i].first), caption);
            b.label(QLatin1String(results[i].second), 3015, tops[i], CellWidth, RowHeight,
                    QStringLiteral("0.00"), cell, ReportAlign::Right);
        }
    }

    // Each part is a table that a page end moves whole.
    void tables() const {
        table(b, "lblGeothermalCosts", QStringLiteral("lblSavingsColumn"), "Line6");
        table(b, "lblLifecycleCosts", QStringLiteral("lblLifeCycleSavingsColumn"), "Line1");
        // This part has no column heads, so its title rule, Line2, is named as the end of the
        // heads. Nor does it have a closing rule: the last result ends the table, and a row added
        // below it must be named here instead.
        table(b, "lblFinancialAnalysis", QStringLiteral("Line2"), "lblNPVTotalRHIresult");
    }
};

// The group header that takes the place of resultsBlock in the financial analysis. The parts carry
// fixed tops, so their order does not move them on the page; tables() comes last because it refers
// to controls of all three.
void comparisonBlock(ReportLayoutBuilder& b) {
    b.section(QStringLiteral("AltProjectID_Header"), ReportSectionKind::GroupHeader, 13875, 0);
    const ComparisonBlock block{b};
    block.annualCosts();
    block.lifecycleCosts();
    block.financialAnalysis();
    block.tables();
}

// ---- The inputs block of the two inputs layouts ----

// The geothermal system, hybrid and cost inputs of the concise (d false) or
// detailed layout. Its parts share the builder, the fonts and the columns.
struct InputsBlock {
    // A row: caption, then one value (single) or a cooling and a heating value.
    struct Row {
        const char* caption;
        const char* stored;
        // The cooling value's name or, in a row with a single value, the name of that value. Such
        // a row is placed by pairRow's singleLeft and not in the cooling column.
        const char* cool;
        const char* heat; // null: a single value
        int top;
        int captionWidth = 2985;
        const char* valueStored = "0.0";
    };
    // The fuels of the rates and of the inflation rates, by name and caption.
    static constexpr const char* fuels[8] = {"Electricity", "FuelOil", "NaturalGas", "Propane",
                                             "WoodPellets", "Coal",    "Biomass",    "Water"};
    // Goes with `fuels` by index, as do the tops in fuelRates and inflationRates. A fuel added or
    // moved has to be added or moved in all of them, and the loops' bound of 8 adjusted.
    static constexpr const char* fuelStored[8] = {
        "*Electricity:",  "*Fuel Oil:", "*Natural Gas:", "*Propane:",
        "*Wood Pellets:", "*Coal:",     "*Biomass:",     "*Water:"};

    ReportLayoutBuilder& b;
    // Has to be declared before coolLeft and heatLeft: members are initialised in order of
    // declaration, and those two call T, which reads this flag.
    const bool d;
    const ReportFont text = tnr(9.75);
    const ReportFont head = tnr(9.75, true);
    // Left edges of the value cells, which are 1125 wide. In the concise layout the cooling values
    // end at 4485 + 1125 = 5610 and the heating values at 7965; the detailed columns stand 45
    // further left.
    const int coolLeft = T(4485, 4440), heatLeft = T(6840, 6795);

    // Takes the concise number first and the detailed one second, the reverse of Tops. T(3438,
    // 3420) is 3420 in the detailed layout.
    int T(int concise, int detailed) const { return d ? detailed : concise; }
    void longRule(const char* name, int top) const { rule(b, QLatin1String(name), top, 465, 8190); }
    // The heading of an input group, in one of two styles: bold upright for the geothermal and
    // hybrid groups, italic without bold for the cost groups.
    void group(const char* name, const char* stored, int left, int top, int width, bool bold) const {
        b.label(QLatin1String(name), left, top, width, 255, s(stored),
                bold ? tnr(11.25, true) : tnr(11.25, false, true));
    }
    // Heads are wider than the values below and both are right-aligned, so callers move the heads
    // left by the difference: 1455 - 1125 = 330 for cooling and 1530 - 1125 = 405 for heating. In
    // the concise layout the cooling head then runs from 4155 to 5610, the right edge of the
    // cooling values.
    void modeHeads(const char* cool, const char* heat, int top, int coolAt, int heatAt) const {
        b.label(QLatin1String(cool), coolAt, top, 1455, 225, QStringLiteral("*COOLING"), head,
                ReportAlign::Right);
        b.label(QLatin1String(heat), heatAt, top, 1530, 225, QStringLiteral("*HEATING"), head,
                ReportAlign::Right);
    }
    // A null `heat` turns the row into a single value, placed by singleLeft and singleWidth;
    // otherwise those two go unused and the value columns of the layout apply. The caption's width
    // comes from the row, so long captions can be given more room.
    void pairRow(const Row& r, int captionLeft, int singleLeft, int singleWidth) const {
        b.label(QLatin1String(r.caption), captionLeft, r.top, r.captionWidth, 225, s(r.stored), text);
        if (r.heat) {
            b.label(QLatin1String(r.cool), coolLeft, r.top, 1125, 225, s(r.valueStored), text,
                    ReportAlign::Right);
            b.label(QLatin1String(r.heat), heatLeft, r.top, 1125, 225, s(r.valueStored), text,
                    ReportAlign::Right);
        } else {
            b.label(QLatin1String(r.cool), singleLeft, r.top, singleWidth, 225, s(r.valueStored), text,
                    ReportAlign::Right);
        }
    }

    // The block's title and the primary geothermal inputs.
    void primaryInputs() const {
        b.label(QStringLiteral("GeothermalSystemInputsLabel"), 900, 135, 7155, 255,
                QStringLiteral("*Geothermal System Inputs"), tnr(14.25, true, true), ReportAlign::Center);
        rule(b, QStringLiteral("Line9"), 495, 2752, 3450);
        group("PrimaryGeothermalInputsLabel", "*Primary Geothermal Inputs", T(435, 540), 645, 3555, true);
        modeHeads("lblCooling0", "lblHeating0", 885, coolLeft - 330, heatLeft - 405);
        longRule("Line2", 1170);
        // The first seven rows have a cooling and a heating value and the same tops in both
        // layouts. The rest hold one value for the whole system and move with the layout. Their
        // captions can be 4245 wide, as nothing stands in the cooling column: 795 + 4245 = 5040,
        // clear of the value at 5685.
        const Row primary[] = {
            {"FullLoadHoursLabel", "*Equivalent Full Load Hours:", "FullLoadHourCoolingTextLabel",
             "FullLoadHourHeatingTextLabel", 1275},
            {"PeakCapacityLabel", "*Peak Capacity:", "PeakCapacityCoolingTextLabel",
             "PeakCapacityHeatingTextLabel", 1530},
            {"AverageHeatPumpEfficiencyLabel", "*Heat Pump Efficiency:", "HeatPumpEfficiencyCoolingTextLabel",
             "HeatPumpEfficiencyHeatingTextLabel", 1785, 3450},
            {"CircPumpInputPowerLabel", "*Circulation Pump Input Power:",
             "CircPumpInputPowerCoolingTextLabel", "CircPumpInputPowerHeatingTextLabel", 2040, 3120},
            {"PumpPowerLabel", "*Pump Power:", "PumpPowerCoolingTextLabel", "PumpPowerHeatingTextLabel",
             2310},
            {"PumpMotorEfficiencyLabel", "*Pump Motor Efficiency:", "PumpMotorEfficiencyCoolingTextLabel",
             "PumpMotorEfficiencyHeatingTextLabel", 2565},
            {"AdditionalPowerLabel", "*Additional Power:", "AdditionalPowerCoolingTextLabel",
             "AdditionalPowerHeatingTextLabel", 2820},
            {"InstallationAreaLabel", "*Installation Area:", "InstallationAreaTextLabel", nullptr, 3150},
            {"InstalledPipeLengthLabel", "*Installed Pipe:", "InstalledPipeLengthTextLabel", nullptr,
             T(3438, 3420), 4245},
            {"SubsurfaceInstallationCostsLabel", "*Subsurface Installation Costs:",
             "SubsurfaceInstallationCostsTextLabel", nullptr, T(3726, 3705), 4245},
            {"EquipmentInstallationCostsLabel", "*Equipment Installation Costs:",
             "EquipmentInstallationCostsTextLabel", nullptr, T(4014, 3990), 4245},
            {"ControlsInstallationCostsLabel", "*Controls Installation Costs:",
             "ControlsInstallationCostsTextLabel", nullptr, T(4320, 4305), 4245, "0.00"},
            {"GeothermalMaintenanceCostsLabel", "*Maintenance Costs:", "GeothermalMaintenanceCostsTextLabel",
             nullptr, T(4638, 4575), 4245, "0.00"},
            {"GeothermalReplacementPeriodLabel", "*Replacement Period:",
             "GeothermalReplacementPeriodTextLabel", nullptr, T(4918, 4850), 4245, "0.00"},
        };
        for (const Row& r : primary)
            pairRow(r, 795, 5685, 1125);
    }

    // The hybrid system's inputs.
    void hybridInputs() const {
        longRule("Line13", T(5313, 5220));
        group("HybridGeothermalInputsLabel", "*Hybrid Geothermal Inputs", 495, T(5394, 5445), 4380, true);
        modeHeads("lblCooling1", "lblHeating1", T(5679, 5730), coolLeft - 330, heatLeft - 405);
        longRule("Line3", T(6009, 6060));
        const int hybridLeft = T(795, 750);
        // The hybrid type: the equipment names are wider than a number.
        b.label(QStringLiteral("HybridTypeLabel"), hybridLeft, T(6429, 6240), d ? 2535 : 2985, 225,
                QStringLiteral("*Hybrid Type:"), text);
        // Placed by hand because names need more room than the 1125 of a normal value. The edges
        // still match the columns in the concise layout: 3960 + 1650 = 5610, and 5685 + 2280 =
        // 7965 for heating. In the detailed layout the caption is cut to 2535 so that it ends at
        // 3285, before the cooling name at 3300.
        b.label(QStringLiteral("HybridTypeCoolingTextLabel"), d ? 3300 : 3960, T(6429, 6240), d ? 2280 : 1650,
                225, QStringLiteral("0.0"), text, ReportAlign::Right);
        b.label(QStringLiteral("HybridTypeHeatingTextLabel"), d ? 5610 : 5685, T(6429, 6240), d ? 2310 : 2280,
                225, QStringLiteral("0.0"), text, ReportAlign::Right);
        // The order in the array is not the order on the page. By their tops, the concise layout
        // prints full load hours (6174), hybrid type (6429), fuel type (6684); the detailed one
        // prints hybrid type (6240), fuel type (6495), full load hours (6750). Check both numbers
        // of a T pair before moving a row.
        const Row hybrid[] = {
            {"HybridFullLoadHoursLabel", "*Equivalent Full Load Hours:", "HybridFullLoadHourCoolingTextLabel",
             "HybridFullLoadHourHeatingTextLabel", T(6174, 6750)},
            {"HybridFuelTypeLabel", "*Fuel Type:", "FuelTypeCoolingTextLabel", "FuelTypeHeatingTextLabel",
             T(6684, 6495)},
            {"HybridSystemCapacityLabel", "*Hybrid System Capacity:", "HybridSystemCapacityCoolingTextLabel",
             "HybridSystemCapacityHeatingTextLabel", T(6954, 7005), 3120},
            {"HybridUnitEfficiencyLabel", "*Hybrid Unit Efficiency:", "HybridUnitEfficiencyCoolingTextLabel",
             "HybridUnitEfficiencyHeatingTextLabel", T(7224, 7275)},
            {"HybridAdditionalPowerLabel", "*Additional Power:", "HybridAdditionalPowerCoolingTextLabel",
             "HybridAdditionalPowerHeatingTextLabel", T(7479, 7530)},
            {"HybridInstallationAreaLabel", "*Installation Area:", "HybridInstallationAreaCoolingTextLabel",
             "HybridInstallationAreaHeatingTextLabel", T(7734, 7785)},
            {"HybridWaterUsageRateLabel", "*Water Usage Rate:", "HybridWaterUsageRateCoolingTextLabel",
             "HybridWaterUsageRateHeatingTextLabel", T(7974, 8025)},
            {"HybridInstallationCostsLabel",
             "*Installation Costs:", "HybridInstallationCostsCoolingTextLabel",
             "HybridInstallationCostsHeatingTextLabel", T(8244, 8295), 3120, "0.00"},
            {"HybridControlsInstallationCostsLabel",
             "*Controls Installation Costs:", "HybridControlsCostsCoolingTextLabel",
             "HybridControlsCostsHeatingTextLabel", T(8510, 8565), 3120, "0.00"},
            {"HybridMaintenanceCostsLabel", "*Maintenance Costs:", "HybridMaintenanceCostsCoolingTextLabel",
             "HybridMaintenanceCostsHeatingTextLabel", T(8787, 8835), 3120, "0.00"},
            {"HybridReplacementPeriodLabel",
             "*Replacement Period:", "HybridReplacementPeriodCoolingTextLabel",
             "HybridReplacementPeriodHeatingTextLabel", T(9078, 9120), 3120, "0.00"},
        };
        for (const Row& r : hybrid)
            pairRow(r, hybridLeft, 5685, 1125);
    }

    // The cost inputs: emissions, building costs, incentives and depreciation.
    void costInputs() const {
        // This rule closes the hybrid table, which names Line12 as its end, although it is drawn
        // here with the cost inputs.
        longRule("Line12", T(9360, 9450));
        b.label(QStringLiteral("CostInputsLabel"), T(1035, 990), T(9495, 9570), 7005, 360,
                QStringLiteral("*Cost Inputs"), tnr(14.25, true, true), ReportAlign::Center);
        rule(b, QStringLiteral("Line4"), T(9870, 9945), 2752, 3450);
        const int costCaption = T(1065, 1020);
        const int costValue = 5685;
        group("EmissionsCostsLabel", "*Emissions Costs", T(450, 405), T(10065, 10170), 3555, false);
        longRule("Line5", T(10380, 10455));
        // Caption and value differ in spelling in the cost row: C02EmissionsCostLabel has a zero,
        // CO2EmissionsCostTextLabel the letter O. The caption width of 4560 ends at 5625 in the
        // concise layout, just before the value at 5685.
        const Row emissions[] = {
            {"EmissionsRateLabel", "*Electrical Source C02 Emissions Rate:", "EmissionsRateTextLabel",
             nullptr, T(10620, 10560), 4560},
            {"C02EmissionsCostLabel", "*C02 Emissions Cost:", "CO2EmissionsCostTextLabel", nullptr,
             T(10875, 10815), 4560},
            {"InitiationDelayLabel", "*Effective Initiation Delay:", "EffectiveInitiationDelayTextLabel",
             nullptr, T(11130, 11070), 4560},
        };
        for (const Row& r : emissions)
            pairRow(r, costCaption, costValue, 1125);
        longRule("Line16", T(11445, 11385));
        group("AverageBuildingCostsLabel", "*Average Building Costs", 450, T(11646, 11595), 4380, false);
        longRule("Line15", T(11961, 11865));
        const Row building[] = {
            {"StructureFloorSpaceLabel", "*Total Structure Floor Space:", "StructureFloorSpaceTextLabel",
             nullptr, T(12156, 11955), 4560},
            {"ConstructionCostsLabel", "*Average Building Construction Costs:", "ConstructionCostsTextLabel",
             nullptr, T(12411, 12210), 4560},
            {"LeaseValueLabel", "*Lease Value:", "LeaseValueTextLabel", nullptr, T(12666, 12465), 4560},
        };
        for (const Row& r : building)
            pairRow(r, costCaption, costValue, 1125);
        longRule("Line17", T(12956, 12765));
        group("IncentivesLabel", "*Incentives", 450, T(13248, 12990), 5880, false);
        longRule("Line14", T(13527, 13290));
        const Row incentives[] = {
            {"InvestmentTaxCreditLabel", "*Investment Tax Credit:", "InvestmentTaxCreditTextLabel", nullptr,
             T(13617, 13380), 4560},
            {"FixedTaxCreditLabel", "*Fixed Tax Credit:", "FixedTaxCreditTextLabel", nullptr, T(13872, 13635),
             4560},
        };
        for (const Row& r : incentives)
            pairRow(r, costCaption, costValue, 1125);
        // The rule's name depends on the layout because names in a layout should not recur: the
        // detailed one uses Line7 further down among the inflation rates. The next rule is Line22
        // there, as Line19 belongs to the alternate-system inputs band.
        longRule(d ? "Line18" : "Line7", T(14212, 13965));
        group("DepreciationScheduleLabel", "*Depreciation Schedule", 450, T(14400, 14115), 4380, false);
        longRule(d ? "Line22" : "Line19", T(14679, 14400));
        const Row depreciation[] = {
            {"TaxRateLabel", "*Tax Rate:", "TaxRateTextLabel", nullptr, T(14769, 14490), 4560},
            {"BonusDepreciationLabel", "*First Year Bonus Depreciation:", "BonusDepreciationTextLabel",
             nullptr, T(15024, 14745), 4560},
        };
        for (const Row& r : depreciation)
            pairRow(r, costCaption, costValue, 1125);
        // The schedules: a text ("MACRS", or the straight line with its years).
        b.label(QStringLiteral("GeothermalDepreciationScheduleLabel"), costCaption, T(15302, 15015), 3300,
                225, QStringLiteral("*Geothermal Depreciation Schedule:"), text);
        // Wide and left-aligned, unlike the numbers above, since it holds words. It begins at
        // 4395, just after the caption's end at 1065 + 3300 = 4365 in the concise layout.
        b.label(QStringLiteral("GeothermalDepreciationScheduleTextLabel"), 4395, T(15302, 15015), 4380, 225,
                QStringLiteral("0.0"), text, ReportAlign::Left);
        // The concise layout has no control for the conventional schedule, so code that fills both
        // layouts has to allow for its absence. In the detailed one it sits between the geothermal
        // schedule at 15015 and the renewable heat row at 15555.
        if (d) {
            b.label(QStringLiteral("ConventionalDepreciationScheduleLabel"), costCaption, 15285, 3300, 225,
                    QStringLiteral("*Conv. Depreciation Schedule:"), text);
            b.label(QStringLiteral("ConventionalDepreciationScheduleTextLabel"), 4395, 15285, 4380, 225,
                    QStringLiteral("0.0"), text, ReportAlign::Left);
        }
        pairRow({"RHILabel", "*Renewable Heat Incentive:", "RHITextLabel", nullptr, T(15567, 15555), 4560},
                costCaption, costValue, 1125);
    }

    // The rates for common fuels, summer and winter.
    void fuelRates() const {
        longRule(d ? "Line21" : "Line18", T(15840, 15915));
        group("UtilityCostsLabel", "*Rates for Common Fuels", 450, T(15984, 16110), 4980, false);
        longRule("Line11", T(16293, 16410));
        b.label(QStringLiteral("EnergySourceLabel"), T(1065, 1005), T(16428, 16545), 2115, 225,
                QStringLiteral("*Energy Source"), head);
        b.label(QStringLiteral("lblSummer0"), T(4095, 4035), T(16428, 16545), 1455, 225,
                QStringLiteral("*SUMMER"), head, ReportAlign::Right);
        b.label(QStringLiteral("lblWinter0"), T(6390, 6330), T(16428, 16545), 1530, 225,
                QStringLiteral("*WINTER"), head, ReportAlign::Right);
        longRule("Line1", T(16758, 16875));
        // Concise tops first, detailed second, chosen by d ? 1 : 0. That matches T but is the
        // reverse of the arrays in resultsBlock. Electricity stands at 16779 in the concise layout
        // and at 17040 in the detailed one.
        const int rateTops[2][8] = {{16779, 17034, 17289, 17559, 17829, 18069, 18324, 18564},
                                    {17040, 17295, 17550, 17820, 18090, 18330, 18585, 18825}};
        for (int k = 0; k < 8; ++k) {
            // The fuel's key makes three names: "Coal" gives CoalCostsLabel,
            // CoalCostsSummerTextLabel and CoalCostsWinterTextLabel. The same key makes the names
            // of the inflation rates below.
            const QString f = QLatin1String(fuels[k]);
            const int top = rateTops[d ? 1 : 0][k];
            b.label(f + QStringLiteral("CostsLabel"), T(1065, 1005), top, 3120, 225, s(fuelStored[k]), text);
            b.label(f + QStringLiteral("CostsSummerTextLabel"), T(4305, 4245) + 300, top, 1125, 225,
                    QStringLiteral("0.0"), text, ReportAlign::Right);
            b.label(f + QStringLiteral("CostsWinterTextLabel"), T(6660, 6600) + 300, top, 1125, 225,
                    QStringLiteral("0.0"), text, ReportAlign::Right);
        }
    }

    // The discount rate and the inflation rates of maintenance and of each fuel.
    void inflationRates() const {
        longRule("Line8", T(18912, 19155));
        group("InflationRatesLabel", "*Inflation Rates", 450, T(18966, 19320), 3630, false);
        longRule("Line6", T(19311, 19620));
        b.label(QStringLiteral("OverallDiscountRateLabel"), 1065, T(19476, 19785), 3120, 225,
                QStringLiteral("*Overall Discount Rate:"), head);
        b.label(QStringLiteral("OverallDiscountRateTextLabel"), 4605, T(19476, 19785), 1125, 225,
                QStringLiteral("0.0"), head, ReportAlign::Right);
        b.label(QStringLiteral("MaintenanceInflationRateLabel"), 1065, T(19764, 20130), 3120, 225,
                QStringLiteral("*Maintenance Inflation Rate:"), text);
        b.label(QStringLiteral("MaintenanceInflationRateTextLabel"), 4605, T(19764, 20130), 1125, 225,
                QStringLiteral("0.0"), text, ReportAlign::Right);
        // An extra rule under the maintenance heading part of the detailed layout. The concise
        // layout has no room for it, as its first fuel row stands at the same height, 20055.
        if (d) longRule("Line7", 20055);
        // Concise first, as in fuelRates, and matched to `fuels` by index. The last detailed row
        // ends at 22170 + 225 = 22395, inside that section's 22569.
        const int inflationTops[2][8] = {{20055, 20310, 20565, 20805, 21060, 21315, 21570, 21825},
                                         {20385, 20655, 20910, 21150, 21405, 21660, 21915, 22170}};
        for (int k = 0; k < 8; ++k) {
            const QString f = QLatin1String(fuels[k]);
            const int top = inflationTops[d ? 1 : 0][k];
            b.label(f + QStringLiteral("InflationRateLabel"), 1065, top, 3120, 225, s(fuelStored[k]), text);
            b.label(f + QStringLiteral("InflationRateTextLabel"), 4605, top, 1125, 225, QStringLiteral("0.0"),
                    text, ReportAlign::Right);
        }
    }

    // The input groups with column heads, the fuel rates and the inflation
    // rates are tables: a page end moves each whole to the next page rather
    // than leave its rows without their title and heads.
    void tables() const {
        // Ends at Line13, which hybridInputs draws as its first rule, so the table takes in the
        // rule below its rows. The cost inputs between Line12 and the fuel rates belong to no
        // table.
        table(b, "PrimaryGeothermalInputsLabel", QStringLiteral("lblHeating0"), "Line13");
        table(b, "HybridGeothermalInputsLabel", QStringLiteral("lblHeating1"), "Line12");
        // Ends at the winter rate of water because water is the last entry of `fuels`. If another
        // fuel became the last one, this name and the one in the next call would have to change,
        // or the table would end before its last row.
        table(b, "UtilityCostsLabel", QStringLiteral("lblWinter0"), "WaterCostsWinterTextLabel");
        table(b, "InflationRatesLabel", QStringLiteral("Line6"), "WaterInflationRateTextLabel");
    }
};

// Opens the section that the six parts write into, so it must do so before the first of them runs.
// The tops are absolute within the section, and tables() comes last since it names controls from
// several parts.
void inputsBlock(ReportLayoutBuilder& b, bool d) {
    b.section(QStringLiteral("AltProjectID_Header"), ReportSectionKind::GroupHeader, d ? 22569 : 22242, 0);
    const InputsBlock block{b, d};
    block.primaryInputs();
    block.hybridInputs();
    block.costInputs();
    block.fuelRates();
    block.inflationRates();
    block.tables();
}

// The alternate-system inputs band of the detailed inputs layout.
void alternateInputsBand(ReportLayoutBuilder& b) {
    // Replaces the results band in the detailed inputs layout. At 5619 it needs no drawing
    // together as alternateBand does; its last control, the rule at 5475, lies inside it.
    b.section(QStringLiteral("SystemDetails_Detail"), ReportSectionKind::Detail, 5619, 1);
    const ReportFont text = tnr(9.75);
    const ReportFont cell = arial(8.25);
    b.label(QStringLiteral("lblAlternateSystem"), 804, 195, 4605, 345, QStringLiteral("Alternate System "),
            tnr(14.25, true, true), ReportAlign::Right);
    b.textBox(QStringLiteral("txtSystemID"), 5499, 195, 1440, 345, Chapter, QStringLiteral("System ID"),
              tnr(14.25, true, true), ReportAlign::Left);
    b.label(QStringLiteral("AlternateInputsLabel"), 684, 750, 4380, 255,
            QStringLiteral("*Alternate System Inputs"), tnr(11.25, true));
    b.label(QStringLiteral("lblCooling2"), 4209, 1035, 1455, 225, QStringLiteral("*COOLING"), tnr(9.75, true),
            ReportAlign::Right);
    b.label(QStringLiteral("lblHeating2"), 6399, 1035, 1530, 225, QStringLiteral("*HEATING"), tnr(9.75, true),
            ReportAlign::Right);
    rule(b, QStringLiteral("Line19"), 1365, 465, 8190);
    b.label(QStringLiteral("AltTypeLabel"), 804, 1552, 2205, 225, QStringLiteral("*Type:"), text);
    // Equipment names get wider boxes than the values below them. This one ends at 3054 + 2610 =
    // 5664, the right edge of the cooling head, and the heating one at 8109, the right edge of the
    // heating values.
    b.textBox(QStringLiteral("Text1"), 3054, 1552, 2610, 240, Chapter,
              QStringLiteral("Equipment Name Cooling"), text);
    b.textBox(QStringLiteral("Text2"), 5709, 1552, 2400, 240, Chapter,
              QStringLiteral("Equipment Name Heating"), text);
    // Money in the one form of the window and every report page.
    const QString money = QString::fromUtf16(fin::kMoneyPattern);
    struct Row {
        const char* caption;
        int top;
        // Box names are listed beside the fields here, not derived with boxName, since the two do
        // not match in each row: txtEqvFullLoadHoursCooling does, txtWaterUsageCooling does,
        // txtLifecycleControlsCostCooling does not. Go by the field to see what a box is bound to.
        const char* boxes[2];
        const char* fields[2];
        QString format;
        // Gives the caption 3120 in place of 2985. It then ends at 804 + 3120 = 3924, still clear
        // of the cooling values at 4254.
        bool wide = false;
    };
    const Row rows[] = {
        {"AltFuelTypeLabel",
         1815,
         {"txtFuelTypeCooling", "txtFuelTypeHeating"},
         {"Fuel Type Cooling", "Fuel Type Heating"},
         ""},
        {"AltFullLoadHoursLabel",
         2085,
         {"txtEqvFullLoadHoursCooling", "txtEqvFullLoadHoursHeating"},
         {"Eqv Full Load Hours Cooling", "Eqv Full Load Hours Heating"},
         ""},
        {"AltSystemCapacityLabel",
         2355,
         {"txtInstalledCapacityCooling", "txtInstalledCapacityHeating"},
         {"Installed Capacity Cooling", "Installed Capacity Heating"},
         "#,##0.0",
         true},
        {"AltUnitEfficiencyLabel",
         2625,
         {"txtUnitEfficiencyCooling", "txtUnitEfficiencyHeating"},
         {"Unit Efficiency Cooling", "Unit Efficiency Heating"},
         "#,##0.00"},
        {"AltAdditionalPowerLabel",
         2895,
         {"txtAnnualAdditionalPowerCooling", "txtAnnualAdditionalPowerHeating"},
         {"Annual Additional Power Cooling", "Annual Additional Power Heating"},
         "#,##0.0"},
        {"AltInstallationAreaLabel",
         3165,
         {"txtInstallationAreaCooling", "txtInstallationAreaHeating"},
         {"Installation Area Cooling", "Installation Area Heating"},
         "#,##0.0"},
        {"AltWaterUsageRateLabel",
         3435,
         {"txtWaterUsageCooling", "txtWaterUsageHeating"},
         {"Water Usage Cooling", "Water Usage Heating"},
         "#,##0.000"},
        {"AltInstallationCostsLabel",
         3705,
         {"txtLifecycleInstallationCostCooling", "txtLifecycleInstallationCostHeating"},
         {"Lifecycle Installation Cost Cooling", "Lifecycle Installation Cost Heating"},
         money},
        {"altControlsCostsLabel",
         3990,
         {"txtLifecycleControlsCostCooling", "txtLifecycleControlsCostHeating"},
         {"Lifecycle Salvage Cost Cooling", "Lifecycle Salvage Cost Heating"},
         money},
        {"AltMaintenanceCostsLabel",
         4260,
         {"txtLifecycleMaintenanceCostCooling", "txtLifecycleMaintenanceCostHeating"},
         {"Lifecycle Maintenance Cost Cooling", "Lifecycle Maintenance Cost Heating"},
         money},
        {"altReplacementLabel",
         4530,
         {"txtEquipmentReplacementPeriodCooling", "txtEquipmentReplacementPeriodHeating"},
         {"Equipment Replacement Period Cooling", "Equipment Replacement Period Heating"},
         "###0"},
    };
    for (const Row& r : rows) {
        b.label(QLatin1String(r.caption), 804, r.top, r.wide ? 3120 : 2985, 225,
                QStringLiteral("*") + QLatin1String(r.caption), text);
        // Tells the fuel-name row from the number rows by the start of its field name, and gives
        // it the Times face of the captions. A field renamed so that it no longer starts with
        // "Fuel Type" would fall back to the small Arial of the numbers.
        const bool names = QLatin1String(r.fields[0]).startsWith(QLatin1String("Fuel Type"));
        const int lefts[2] = {4254, 6669};
        for (int m = 0; m < 2; ++m) {
            auto& box = b.textBox(QLatin1String(r.boxes[m]), lefts[m], r.top, 1440, 240, Chapter,
                                  QLatin1String(r.fields[m]), names ? text : cell);
            // The pattern belongs to the row, so the cooling and heating boxes share it.
            box.format = r.format;
        }
    }
    rule(b, QStringLiteral("Line20"), 5475, 465, 8190);
}

// Adds a section with no controls. It keeps the five layouts to one set of section kinds, from
// report header to report footer, even where a layout prints nothing there.
void emptySection(ReportLayoutBuilder& b, const QString& name, ReportSectionKind kind, int height,
                  int level = 0) {
    b.section(name, kind, height, level);
}

} // namespace

// The names end in "2", which setCommon cuts off to get the layout's short name. A new kind needs
// a name with such an ending.
QString financeLayoutName(FinanceReportKind kind) {
    switch (kind) {
    case FinanceReportKind::Concise:
        return QStringLiteral("rptFIShort2");
    case FinanceReportKind::Detailed:
        return QStringLiteral("rptFI2");
    case FinanceReportKind::ConciseInputs:
        return QStringLiteral("rptFIInputsShort2");
    case FinanceReportKind::DetailedInputs:
        return QStringLiteral("rptFIInputs2");
    case FinanceReportKind::Analysis:
        // Leaves the switch so that the name is returned after it. The function then ends in a
        // return on each path, and a value outside the enumeration gets the analysis name too.
        break;
    }
    return QStringLiteral("rptFIShortCompare2");
}

// True for the two kinds whose layout gets a band bound to the alternate-system rows, through
// alternateBand or alternateInputsBand in buildFinanceReportLayout. The two places have to agree:
// a band added to another kind must be entered here as well.
bool financeReportListsAlternates(FinanceReportKind kind) {
    return kind == FinanceReportKind::Detailed || kind == FinanceReportKind::DetailedInputs;
}

// True for the kinds built from resultsBlock or comparisonBlock; the remaining two are built from
// inputsBlock. A new kind is counted as inputs until it is listed here.
bool financeReportShowsResults(FinanceReportKind kind) {
    return kind == FinanceReportKind::Concise || kind == FinanceReportKind::Detailed ||
           kind == FinanceReportKind::Analysis;
}

// Assembles a layout from top to bottom: header, page header, the block of the kind, detail, group
// footer, page footer. The calls have to stay in this order, since each opens the section that the
// next controls join. The result still holds placeholders, and its values are filled in elsewhere.
ReportLayout buildFinanceReportLayout(FinanceReportKind kind) {
    ReportLayout l;
    // The builder works on the local layout, so the sections it adds are in `l` when that is
    // returned, and setCommon can write to `l` directly alongside it.
    ReportLayoutBuilder b(l);
    switch (kind) {
    case FinanceReportKind::Concise:
        setCommon(l, kind, QStringLiteral("rptFIShort"));
        // The concise header is raised by the full 144, which puts the product title at 0, and its
        // height is cut to 3315 to suit. The detailed one is not raised and needs 3483.
        financeHeader(b, 3315, 144, {6645, 0, 2250});
        emptySection(b, QStringLiteral("PageHeader"), ReportSectionKind::PageHeader, 0);
        resultsBlock(b, false);
        emptySection(b, QStringLiteral("Section1"), ReportSectionKind::Detail, 0, 1);
        emptySection(b, QStringLiteral("AltProjectID_Footer"), ReportSectionKind::GroupFooter, 0);
        pageFooter(b, false);
        break;
    case FinanceReportKind::Detailed:
        setCommon(l, kind, QStringLiteral("rptFI"));
        financeHeader(b, 3483, 0, {6630, 60, 2250});
        emptySection(b, QStringLiteral("PageHeader"), ReportSectionKind::PageHeader, 0);
        resultsBlock(b, true);
        // Follows the group header and takes the place of the empty Detail section of the concise
        // layout. Its rows are read from the database, one band for each alternate system.
        alternateBand(b);
        emptySection(b, QStringLiteral("AltProjectID_Footer"), ReportSectionKind::GroupFooter, 6);
        pageFooter(b, true);
        break;
    case FinanceReportKind::ConciseInputs:
        setCommon(l, kind, QStringLiteral("rptFIInputsShort"));
        financeHeader(b, 3483, 0, {6555, 0, 2370});
        emptySection(b, QStringLiteral("PageHeader"), ReportSectionKind::PageHeader, 0);
        inputsBlock(b, false);
        emptySection(b, QStringLiteral("SystemDetails_Detail"), ReportSectionKind::Detail, 0, 1);
        emptySection(b, QStringLiteral("AltProjectID_Footer"), ReportSectionKind::GroupFooter, 0);
        pageFooter(b, false);
        break;
    case FinanceReportKind::DetailedInputs:
        setCommon(l, kind, QString());
        financeHeader(b, 3483, 0, {6675, 0, 2250});
        emptySection(b, QStringLiteral("PageHeader"), ReportSectionKind::PageHeader, 0);
        inputsBlock(b, true);
        alternateInputsBand(b);
        emptySection(b, QStringLiteral("AltProjectID_Footer"), ReportSectionKind::GroupFooter, 0);
        pageFooter(b, false);
        break;
    case FinanceReportKind::Analysis:
        setCommon(l, kind, QStringLiteral("rptFIShortCompare"));
        // Raised by 99, so the product title starts at 45, level with the logo's top of 45. The
        // box then ends at 3240, which leaves 144 of the 3384.
        financeHeader(b, 3384, 99, {6645, 45, 2250});
        emptySection(b, QStringLiteral("PageHeader"), ReportSectionKind::PageHeader, 6);
        comparisonBlock(b);
        emptySection(b, QStringLiteral("SystemDetails_Detail"), ReportSectionKind::Detail, 0, 1);
        emptySection(b, QStringLiteral("AltProjectID_Footer"), ReportSectionKind::GroupFooter, 0);
        pageFooter(b, false);
        break;
    }
    // Common to the five kinds and so added after the switch, as the last section.
    emptySection(b, QStringLiteral("ReportFooter"), ReportSectionKind::ReportFooter, 0);
    return l;
}

} // namespace cvn
