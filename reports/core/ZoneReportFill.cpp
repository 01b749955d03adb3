/*
 * Turns a built zone layout into a finished one by overwriting its controls from the loads window,
 * in passes: fonts of the bound boxes, hiding of the hours columns, captions and logos, then
 * units. The texts come from small lookup functions that take a control name and answer with
 * nothing when they do not know it, so that the next source can be tried. Control names are thus
 * the contract with the functions that build the layouts: a renamed control keeps its stored text
 * without an error. The passes write straight into the report, so an exception part way leaves it
 * partly filled.
 */
#include "reports/core/ZoneReportFill.h"

#include "common/core/Resources.h"
#include "contracts/core/ZoneReportSource.h"
#include "reports/core/ReportText.h"

#include <functional>
#include <optional>

namespace cvn {

namespace {

using Text = std::optional<QString>;

// The tag uses this text for all five kinds, the title for three of them. Names leaves the switch
// and takes the id after it, which also serves a value outside the enumeration.
int optionTextId(ZoneReportKind kind) {
    switch (kind) {
    case ZoneReportKind::Concise:
        return 9303;
    case ZoneReportKind::Detailed:
        return 9304;
    case ZoneReportKind::Equipment:
        return 9215;
    case ZoneReportKind::Loads:
        return 2009;
    case ZoneReportKind::Names:
        break;
    }
    return 9217;
}

// Both counts are read before their loops, and the section reference is held while its controls
// are visited. A visitor may therefore change sections and controls in place, but must not add or
// remove them. A section without controls gets no visit at all.
void walk(ReportLayout& report, const std::function<void(ReportSection&, ReportControl&)>& visit) {
    const int sections = int(report.sections.size());
    for (int i = 0; i < sections; ++i) {
        ReportSection& s = report.sections[size_t(i)];
        const int count = int(s.controls.size());
        for (int j = 0; j < count; ++j)
            visit(s, s.controls[size_t(j)]);
    }
}

// The common header block: product title, report title and project information.
Text frameText(const QString& name, ZoneReportKind kind, const ZoneReportSource& w) {
    // The title is dated with the day of filling. The project information is handed on as a
    // callable, so it is fetched when projectBlockText asks for it and not for each control that
    // comes past.
    if (name == QLatin1String("CVNTitleLabel")) return GetResourceText(1001);
    if (name == QLatin1String("TitleLabel")) return zoneReportTitle(kind, QDate::currentDate());
    return projectBlockText(name, [&w] { return w.projectInformation(); });
}

// The fixed captions and inlet temperatures of the heat pump block.
Text heatPumpBlockText(const QString& name, const ZoneReportSource& w) {
    // Built on the first call and shared by later ones; it holds ids and not texts, so each lookup
    // asks the resources afresh. PowerUnitsLabel stands here and not among the unit captions
    // because its text is the same in both unit systems.
    static const QHash<QString, int> fixed = {
        {QStringLiteral("CoolingLabel"), 2102},    {QStringLiteral("CoolingLabel2"), 2102},
        {QStringLiteral("HeatingLabel"), 2103},    {QStringLiteral("HeatingLabel2"), 2103},
        {QStringLiteral("ZoneLabel"), 2815},       {QStringLiteral("PumpInfoLabel"), 4106},
        {QStringLiteral("PumpDataLabel"), 9216},   {QStringLiteral("HeatPumpLabel"), 2008},
        {QStringLiteral("ModeLabel"), 9214},       {QStringLiteral("PumpLabel"), 4246},
        {QStringLiteral("UnitNumberLabel"), 9201}, {QStringLiteral("CoolingLabel1"), 2839},
        {QStringLiteral("HeatingLabel1"), 2840},   {QStringLiteral("CapacityLabel"), 4233},
        {QStringLiteral("PowerLabel"), 4236},      {QStringLiteral("PowerUnitsLabel"), 4234},
        {QStringLiteral("COPLabel"), 2844},        {QStringLiteral("FlowRateLabel"), 9212},
        {QStringLiteral("PLFLabel"), 9204},        {QStringLiteral("LoadTempLabel"), 9213},
        {QStringLiteral("LoadFlowLabel1"), 9218},  {QStringLiteral("LoadFlowLabel2"), 9212},
    };
    if (const auto it = fixed.find(name); it != fixed.end()) return GetResourceText(it.value());
    // Index 0 asks the window for the cooling inlet temperature and 1 for the heating one.
    if (name == QLatin1String("UnitInletCoolingTextLabel")) return w.LOInletTempText(0);
    if (name == QLatin1String("UnitInletHeatingTextLabel")) return w.LOInletTempText(1);
    return std::nullopt;
}

// The unit captions of the heat pump block.
Text heatPumpUnitsText(const QString& name, const ZoneReportSource& w) {
    // Exactly 1 means metric; another value gives the other set of units.
    const bool metric = w.MetricCheck() == 1;
    if (name == QLatin1String("UnitInletLabel")) return GetResourceText(metric ? 2109 : 2110);
    if (name == QLatin1String("CapacityUnitsLabel") || name == QLatin1String("LoadsUnitsLabel"))
        return GetResourceText(metric ? 4234 : 4235);
    if (name == QLatin1String("FlowRateUnitsLabel")) return GetResourceText(metric ? 9205 : 9206);
    if (name == QLatin1String("LoadTempUnitsLabel")) return GetResourceText(metric ? 4231 : 4232);
    if (name == QLatin1String("LoadFlowUnitsLabel1"))
        return QLatin1Char('(') + GetResourceText(metric ? 2873 : 2874) + QLatin1Char(')');
    if (name == QLatin1String("LoadFlowUnitsLabel2"))
        return QLatin1Char('(') + GetResourceText(metric ? 3214 : 3215) + QLatin1Char(')');
    return std::nullopt;
}

// Shared by the three layouts that carry DesignDayLoadsLabel, so that the hybrid mode wording
// changes in all of them together.
Text designDayHeading(const ZoneReportSource& w) {
    return GetResourceText(w.hybridModeOn() ? 12884 : 2818);
}

// The monthly loads block, from the average block window.
Text monthlyBlockText(const QString& name, ZoneReportSource& w) {
    const bool metric = w.MetricCheck() == 1;
    static const QHash<QString, int> fixed = {
        {QStringLiteral("CoolingLoadsLabel"), 2839}, {QStringLiteral("HeatingLoadsLabel"), 2840},
        {QStringLiteral("TotalCoolingLabel"), 1511}, {QStringLiteral("TotalHeatingLabel"), 1511},
        {QStringLiteral("TotalLabel"), 1511},        {QStringLiteral("PeakCoolingLabel"), 1512},
        {QStringLiteral("PeakHeatingLabel"), 1512},  {QStringLiteral("PeakHoursLabel"), 9017},
    };
    if (const auto it = fixed.find(name); it != fixed.end()) return GetResourceText(it.value());
    if (name == QLatin1String("MonthlyLoadsDataLabel"))
        return GetResourceText(w.hybridModeOn() ? 12885 : 9015);
    if (name == QLatin1String("HourlyLoadsDataLabel"))
        return GetResourceText(w.hybridModeOn() ? 12886 : 14300);
    if (name == QLatin1String("TotalCoolingUnits") || name == QLatin1String("TotalHeatingUnits"))
        return GetResourceText(metric ? 9020 : 9019);
    if (name == QLatin1String("PeakCoolingUnits") || name == QLatin1String("PeakHeatingUnits"))
        return GetResourceText(metric ? 4234 : 4235);
    static const char* const monthLabels[] = {
        "JanuaryLabel", "FebruaryLabel", "MarchLabel",     "AprilLabel",   "MayLabel",      "JuneLabel",
        "JulyLabel",    "AugustLabel",   "SeptemberLabel", "OctoberLabel", "NovemberLabel", "DecemberLabel"};
    static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // The month captions have consecutive resource ids, so January is 5113 and December 5113 + 11
    // = 5124.
    for (int m = 0; m < 12; ++m)
        if (name == QLatin1String(monthLabels[m])) return GetResourceText(5113 + m);
    if (name == QLatin1String("HourlyLoadsDataIncludedLabel")) return resourceWithColon(12102);
    if (name == QLatin1String("HourlyLoadsDataFileNameLabel")) return resourceWithColon(1503);
    if (name == QLatin1String("HourlyLoadsDataIncludedTextLabel"))
        return GetResourceText(w.includesHourlyData() ? 11523 : 9052);
    // Without hourly data the file name shows the same text, 9052, as the line that says whether
    // data is included.
    if (name == QLatin1String("HourlyLoadsDataFileNameTextLabel"))
        return w.includesHourlyData() ? w.LOWorkingZoneText() : GetResourceText(9052);

    // Describes one value column by the start of its control names. The window keeps cooling and
    // heating in one run of 13 entries each, twelve months and a closing figure, so heating begins
    // at offset 13.
    struct Column {
        const char* prefix;
        bool total;
        int offset;
    };
    const Column columns[] = {{"TextTotalCool", true, 0},
                              {"TextPeakCool", false, 0},
                              {"TextTotalHeat", true, 13},
                              {"TextPeakHeat", false, 13}};
    for (const Column& c : columns) {
        const QString prefix = QLatin1String(c.prefix);
        if (!name.startsWith(prefix)) continue;
        const QString month = name.mid(prefix.size());
        // A name without a month is the closing row and takes index 12; the month loop is then
        // skipped because the index is no longer negative. "TextPeakHeatMar" gives month 2 and
        // reads lblPeak(2 + 13) = lblPeak(15), while "TextTotalCool" reads lblTotal(12).
        int index = month.isEmpty() ? 12 : -1;
        for (int m = 0; m < 12 && index < 0; ++m)
            if (month == QLatin1String(months[m])) index = m;
        // A control that merely shares the prefix is passed back as unknown, before the window is
        // asked for anything.
        if (index < 0) return std::nullopt;
        // The monthly figures exist on the average block interface alone. The caption pass comes
        // here just for windows of that kind, so the error arises when a window reports the kind
        // without implementing the interface.
        auto* avg = dynamic_cast<AvgBlockReportSource*>(&w);
        if (!avg) throw missingMemberError();
        return c.total ? avg->lblTotal(index + c.offset) : avg->lblPeak(index + c.offset);
    }
    return std::nullopt;
}

// The captions particular to each layout (they prevail over the heat pump block).
Text ownText(const QString& name, ZoneReportKind kind, const ZoneReportSource& w) {
    // Tried before heatPumpBlockText, which knows some of the same names with other ids:
    // PowerLabel is 2843 in the detailed form and 4236 in the heat pump block. For the loads and
    // names forms the heat pump block is not tried, so their captions must be listed here in full,
    // even where the id is the same.
    switch (kind) {
    case ZoneReportKind::Concise: {
        static const QHash<QString, int> fixed = {
            {QStringLiteral("LoadsLabel"), 2009},        {QStringLiteral("HoursLabel"), 9207},
            {QStringLiteral("EightToNoonLabel1"), 9208}, {QStringLiteral("NoonToFourLabel1"), 9209},
            {QStringLiteral("FourToEightLabel1"), 9210}, {QStringLiteral("EightToEightLabel1"), 9211}};
        if (const auto it = fixed.find(name); it != fixed.end()) return GetResourceText(it.value());
        if (name == QLatin1String("DesignDayLoadsLabel")) return designDayHeading(w);
        return std::nullopt;
    }
    case ZoneReportKind::Detailed: {
        static const QHash<QString, int> fixed = {
            {QStringLiteral("LoadsLabel"), 2009},        {QStringLiteral("PumpsLabel"), 1012},
            {QStringLiteral("TimeOfDayLabel"), 2819},    {QStringLiteral("EightToNoonLabel"), 2824},
            {QStringLiteral("NoonToFourLabel"), 2825},   {QStringLiteral("FourToEightLabel"), 2826},
            {QStringLiteral("EightToEightLabel"), 2827}, {QStringLiteral("HeatGainsLabel"), 2820},
            {QStringLiteral("HeatLossesLabel"), 2821},   {QStringLiteral("HoursLabel"), 2828},
            {QStringLiteral("DaysPerWeekLabel"), 2830},  {QStringLiteral("CoolingLabel"), 2203},
            {QStringLiteral("HeatingLabel"), 2204},      {QStringLiteral("PLFLabel"), 2848},
            {QStringLiteral("PowerLabel"), 2843},        {QStringLiteral("CoolingLabel1"), 2839},
            {QStringLiteral("HeatingLabel1"), 2840},     {QStringLiteral("LoadFlowsLabel"), 4252}};
        if (const auto it = fixed.find(name); it != fixed.end()) return GetResourceText(it.value());
        // These captions stand directly before their value in the detailed form and so end in a
        // colon; in the table layouts the same control names are column headings without one.
        static const QHash<QString, int> colon = {{QStringLiteral("PumpLabel"), 2836},
                                                  {QStringLiteral("UnitNumberLabel"), 2838},
                                                  {QStringLiteral("ManufacturerLabel"), 9112},
                                                  {QStringLiteral("SeriesLabel"), 9113},
                                                  {QStringLiteral("PumpTypeLabel"), 4224}};
        if (const auto it = colon.find(name); it != colon.end()) return resourceWithColon(it.value());
        if (name == QLatin1String("DesignDayLoadsLabel")) return designDayHeading(w);
        return std::nullopt;
    }
    case ZoneReportKind::Loads: {
        static const QHash<QString, int> fixed = {
            {QStringLiteral("ZoneLabel"), 2815},         {QStringLiteral("ModeLabel"), 9214},
            {QStringLiteral("EightToNoonLabel1"), 2824}, {QStringLiteral("NoonToFourLabel1"), 2825},
            {QStringLiteral("FourToEightLabel1"), 2826}, {QStringLiteral("EightToEightLabel1"), 2827},
            {QStringLiteral("HoursLabel"), 9207},        {QStringLiteral("DaysPerWeekLabel"), 2829},
            {QStringLiteral("CoolingLabel1"), 2839},     {QStringLiteral("HeatingLabel1"), 2840}};
        if (const auto it = fixed.find(name); it != fixed.end()) return GetResourceText(it.value());
        if (name == QLatin1String("DesignDayLoadsLabel")) return designDayHeading(w);
        return std::nullopt;
    }
    case ZoneReportKind::Names: {
        static const QHash<QString, int> fixed = {{QStringLiteral("ZoneLabel"), 2815},
                                                  {QStringLiteral("ZoneReferenceLabel"), 2817},
                                                  {QStringLiteral("PumpLabel"), 4246},
                                                  {QStringLiteral("UnitNumberLabel"), 9201}};
        if (const auto it = fixed.find(name); it != fixed.end()) return GetResourceText(it.value());
        return std::nullopt;
    }
    case ZoneReportKind::Equipment:
        break;
    }
    return std::nullopt;
}

// The unit captions of each layout.
Text unitsText(const QString& name, ZoneReportKind kind, const ZoneReportSource& w) {
    // The detailed form has single captions that hold quantity and unit together, such as
    // CapacityLabel, so here the choice of units picks the whole caption. The concise and
    // equipment forms keep the unit in a control of its own.
    const bool metric = w.MetricCheck() == 1;
    switch (kind) {
    case ZoneReportKind::Concise:
    case ZoneReportKind::Equipment:
        return heatPumpUnitsText(name, w);
    case ZoneReportKind::Loads:
        if (name == QLatin1String("LoadsUnitsLabel")) return GetResourceText(metric ? 4234 : 4235);
        return std::nullopt;
    case ZoneReportKind::Detailed:
        if (name == QLatin1String("UnitInletLabel")) return GetResourceText(metric ? 2109 : 2110);
        // The non-metric id, 2823, is the detailed form's own; the other layouts use 4235 for
        // their loads.
        if (name == QLatin1String("HeatGainsUnitsLabel") || name == QLatin1String("HeatLossesUnitsLabel"))
            return GetResourceText(metric ? 4234 : 2823);
        if (name == QLatin1String("CapacityLabel")) return GetResourceText(metric ? 2841 : 2842);
        if (name == QLatin1String("COPLabel")) return GetResourceText(metric ? 2844 : 2845);
        if (name == QLatin1String("FlowRateLabel")) return GetResourceText(metric ? 2846 : 2847);
        if (name == QLatin1String("LoadTempLabel")) return GetResourceText(metric ? 9202 : 9203);
        if (name == QLatin1String("LoadFlowUnitsLabel1") || name == QLatin1String("LoadFlowUnitsLabel2"))
            return heatPumpUnitsText(name, w);
        return std::nullopt;
    case ZoneReportKind::Names:
        break;
    }
    return std::nullopt;
}

} // namespace

QString zoneReportTag(ZoneReportKind kind) {
    return GetResourceText(2815) + QLatin1Char(' ') + GetResourceText(9101) + QStringLiteral(" - ") +
           GetResourceText(optionTextId(kind));
}

QString zoneReportTitle(ZoneReportKind kind, const QDate& date) {
    const QString separator = QStringLiteral("  -  ");
    QString title = GetResourceText(2815) + QLatin1Char(' ') + GetResourceText(9101) + separator;
    // The concise and detailed forms print the same bare title, so the tag is what tells them
    // apart.
    if (kind != ZoneReportKind::Concise && kind != ZoneReportKind::Detailed)
        title += GetResourceText(optionTextId(kind)) + separator;
    return title + reportDateText(date);
}

void FillZoneReport(ReportLayout& report, ZoneReportKind kind, ZoneReportSource& window,
                    const ReportLogo& logo) {
    // The kind has to be the one the layout was built for. It is not checked against the report:
    // with another kind the lookups simply miss names and stored captions remain.
    report.tag = zoneReportTag(kind);

    // Font pass: the bound boxes take the report face of the language.
    walk(report, [](ReportSection&, ReportControl& c) {
        // The comparison is case-sensitive, so the monthly value labels, whose names begin with
        // "Text", are not touched.
        if (c.name.startsWith(QLatin1String("txt"))) c.font.name = GetResourceText(1103);
    });

    // Hours pass: no hours or days columns while the window hides its days box.
    const bool hoursRule =
        kind == ZoneReportKind::Concise || kind == ZoneReportKind::Detailed || kind == ZoneReportKind::Loads;
    if (hoursRule && !window.LODaysperWeekTextVisible()) {
        QStringList hidden = {QStringLiteral("txtCoolingHours"), QStringLiteral("txtHeatingHours"),
                              QStringLiteral("HoursLabel")};
        // The concise layout has no days per week box. In the detailed form CoolingLabel and
        // HeatingLabel caption the two hours values and go with them; the inlet headings there are
        // CoolingLabel2 and HeatingLabel2 and stay visible.
        if (kind != ZoneReportKind::Concise)
            hidden << QStringLiteral("txtDaysperWeek") << QStringLiteral("DaysPerWeekLabel");
        if (kind == ZoneReportKind::Detailed)
            hidden << QStringLiteral("CoolingLabel") << QStringLiteral("HeatingLabel");
        walk(report, [&](ReportSection&, ReportControl& c) {
            if (hidden.contains(c.name)) c.visible = false;
            // Line2 runs 8955 wide under the headings of the loads table. Cut to 6660 it ends
            // before the hours heading, which starts at 6780, so no rule is left under the hidden
            // columns.
            if (kind == ZoneReportKind::Loads &&
                (c.name == QLatin1String("Line2") || c.name == QLatin1String("Line4")))
                c.width = 6660;
        });
    }

    // Caption pass.
    const bool monthly = kind == ZoneReportKind::Detailed || kind == ZoneReportKind::Loads;
    const bool avgBlock = window.kind() == WindowKind::AverageBlock;
    const bool zoneManager = window.kind() == WindowKind::ZoneManager;
    walk(report, [&](ReportSection& s, ReportControl& c) {
        // Stands before the returns below so that each visited control sets it. The project footer
        // holds the monthly loads block, which a zone manager window has no figures for; the other
        // visited sections are switched back on.
        if (monthly) s.visible = !(s.name == QLatin1String("ProjectID_Footer") && zoneManager);
        // Monthly names are looked up first, and a hit ends the visit. For other windows the block
        // is not filled from here, and its controls go on through the common lookups.
        if (monthly && avgBlock)
            if (const Text text = monthlyBlockText(c.name, window)) {
                SetLoadsReportLabel(c, *text);
                return;
            }
        // The layouts store this logo hidden. It is shown after the picture has been fetched, so a
        // missing picture raises its error with the control still hidden.
        if (c.name == QLatin1String("imgLogo2")) {
            c.picture = GetResourceImage(32010);
            c.visible = true;
            return;
        }
        if (c.name == QLatin1String("imgLogo")) {
            applyReportLogo(c, logo);
            return;
        }
        // The first source that knows the name wins: the header block, then the layout's own
        // captions, then the heat pump block.
        Text text = frameText(c.name, kind, window);
        if (!text) text = ownText(c.name, kind, window);
        if (!text && kind != ZoneReportKind::Names && kind != ZoneReportKind::Loads) {
            // In the detailed form CapacityLabel, COPLabel, FlowRateLabel and LoadTempLabel are
            // known to both the heat pump block and the unit captions. They are left for the units
            // pass, so that a bare heading is not set first and then replaced.
            const bool ownUnits = kind == ZoneReportKind::Detailed && unitsText(c.name, kind, window);
            if (!ownUnits) text = heatPumpBlockText(c.name, window);
        }
        if (text) SetLoadsReportLabel(c, *text);
    });

    // Units pass.
    walk(report, [&](ReportSection&, ReportControl& c) {
        // Runs last, so a unit caption prevails over a text set for the same control by the
        // caption pass.
        if (const Text text = unitsText(c.name, kind, window)) SetLoadsReportLabel(c, *text);
    });

    report.windowWidth = 13500;
    report.windowHeight = 11500;
}

} // namespace cvn
