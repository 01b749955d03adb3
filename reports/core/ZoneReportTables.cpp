/*
 * Turns the zones of a loads window into two matching sets of report rows and passes them to the
 * report database. One pass over the window's zone list appends a zone row and a pump row per
 * position, and both carry the same zone number, which is what ties them together. Unit conversion
 * and rounding happen while the rows are built, so the measured values reach the tables as
 * finished text. The rows are complete in memory before the database is touched, and both tables
 * are then replaced in a single call.
 */
#include "reports/core/ZoneReportTables.h"

#include "common/core/Format.h"
#include "common/core/Resources.h"
#include "common/core/Units.h"
#include "contracts/core/ZoneReportSource.h"
#include "heatpumps/core/PumpFields.h"
#include "loads/core/Zone.h"

namespace cvn {

namespace {

// An empty text becomes one space, so a column filled through here never receives an empty string.
QString orBlank(const QString& text) {
    return text.isEmpty() ? QStringLiteral(" ") : text;
}

} // namespace

// The kind of figure decides both the factor and the decimals. A cooling COP of 4.0 prints as
// about 13.6 in English units and as 4.0 in metric; a heating COP is the same number in both.
QString zonePumpFigureText(const PumpFigureField& f, double value, bool metric) {
    switch (f.figure) {
    case PumpFigure::Capacity:
        return Format(value * (metric ? units::KwPerKbtuh : 1.0), u"###0.0");
    case PumpFigure::Efficiency:
        // The cooling COP as an EER in English units.
        return Format(value * (!metric && f.mode == 0 ? units::KbtuhPerKw : 1.0), u"###0.0");
    default:
        return Format(value, u"###0.00");
    }
}

ZoneReportRows zoneReportRows(const ZoneReportSource& window) {
    ZoneReportRows rows;
    const int count = window.LOZoneListCount();
    for (int i = 0; i < count; ++i) {
        std::shared_ptr<Zone> zone = window.ZoneList(i);
        // A null entry still produces its two rows, from a default zone, so the zones after it
        // keep their numbers.
        if (!zone) zone = std::make_shared<Zone>();
        // The pump is copied, and a zone without one gets a default pump, so the code below needs
        // no null checks.
        const MiniPump pump = zone->pump() ? *zone->pump() : MiniPump{};
        const bool metric = window.MetricCheck() == 1;
        // The number is the 1-based place in the list, not something stored in the zone.
        const int zoneId = i + 1;

        QString title = zone->title();
        if (title.isEmpty())
            title = QStringLiteral(" ");
        else if (title.size() > MaxZoneTitleLength)
            title = title.left(MaxZoneTitleLength);
        ReportValues z = {
            {QStringLiteral("Project ID"), 1},
            {QStringLiteral("Zone ID"), zoneId},
            {QStringLiteral("Title"), title},
            {QStringLiteral("Name"), orBlank(window.LOZoneListText(i))},
            {QStringLiteral("Cooling Hours"), zone->hours(0)},
            {QStringLiteral("Heating Hours"), zone->hours(1)},
            {QStringLiteral("Days per Week"), Format(zone->days(), u"###0.0")},
        };
        const double loadFactor = metric ? units::KwPerKbtuh : 1.0;
        for (int mode = 0; mode < 2; ++mode)
            for (int b = 0; b < 4; ++b)
                z.push_back({QStringLiteral("Loads %1 %2").arg(b).arg(mode == 0 ? u"Cool" : u"Heat"),
                             Format(zone->gains(b, mode) * loadFactor, u"###0.0")});
        rows.zones.push_back(std::move(z));

        // A custom pump has no catalogue entry to show: its manufacturer is a fixed resource text,
        // and its series and type label are blank.
        const bool custom = pump.customPump == 1;
        const bool waterToAir = pump.pumpType == 0;
        ReportValues p = {
            {QStringLiteral("Project ID"), 1},
            {QStringLiteral("Zone ID"), zoneId},
            {QStringLiteral("Pump ID"), 1},
            {QStringLiteral("Name"), orBlank(pump.name)},
            {QStringLiteral("Manufacturer"), custom ? GetResourceText(2864) : orBlank(pump.mfgName)},
            {QStringLiteral("Series"), custom ? QStringLiteral(" ") : orBlank(pump.seriesName)},
            {QStringLiteral("PumpType"), int(pump.customPump)},
            {QStringLiteral("PumpTypeLabel"),
             custom ? QStringLiteral(" ") : GetResourceText(waterToAir ? 2862 : 2863)},
            {QStringLiteral("UnitNumber"), int(pump.number)},
        };
        // The units' figures, each as the zone's evaluation holds it.
        for (const PumpFigureField& f : pumpFields(PumpFieldReader::ZonePump))
            p.push_back(
                {QString::fromLatin1(f.name), zonePumpFigureText(f, zonePumpFigure(pump, f), metric)});
        const double airFlow = metric ? units::LitreSecondPerCfm : 1.0; // cfm -> L/s
        const double waterFlow = metric ? units::LitrePerGallon : 1.0;  // gpm -> L/min
        auto temperature = [&](double f) { return metric ? units::fToC(f) : f; };
        p.push_back({QStringLiteral("FlowRate Cool"), Format(pump.flowRate[0] * waterFlow, u"###0.0")});
        p.push_back({QStringLiteral("FlowRate Heat"), Format(pump.flowRate[1] * waterFlow, u"###0.0")});
        p.push_back({QStringLiteral("LoadTemp Cool"), Format(temperature(pump.elt[0]), u"###0.0")});
        p.push_back({QStringLiteral("LoadTemp Heat"), Format(temperature(pump.elt[1]), u"###0.0")});
        // For a water-to-air unit the nominal and load flows are air flows and take the cfm
        // factor; for other units they are water flows and take the gpm factor.
        p.push_back({QStringLiteral("NominalFlow"),
                     Format(pump.nominalFlow * (waterToAir ? airFlow : waterFlow), u"###0")});
        for (int mode = 0; mode < 2; ++mode)
            p.push_back({mode == 0 ? QStringLiteral("LoadFlow Cool") : QStringLiteral("LoadFlow Heat"),
                         waterToAir ? Format(pump.elf[mode] * airFlow, u"###0")
                                    : Format(pump.elf[mode] * waterFlow, u"###0.0")});
        rows.pumps.push_back(std::move(p));
    }
    return rows;
}

bool FillLoadsReportTables(ReportDatabase& database, const ZoneReportSource& window, QString* error) {
    const ZoneReportRows rows = zoneReportRows(window);
    return database.replaceRows(
        {{QStringLiteral("Zone Table"), rows.zones}, {QStringLiteral("Pump Table"), rows.pumps}}, error);
}

} // namespace cvn
