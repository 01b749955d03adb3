#include "finance/core/FinanceImport.h"

#include "common/core/Format.h"
#include "common/core/NumberText.h"
#include "common/core/Resources.h"
#include "common/core/Units.h"
#include "common/core/VbError.h"
#include "heatpumps/core/PumpFields.h"

#include <algorithm>

namespace cvn::fin {

double& financeImportFigure(SystemDetails& system, const PumpFigureField& field) {
    const int mode = field.mode == 1 ? kHeating : kCooling;
    return field.figure == PumpFigure::Capacity ? system.installedCapacity[mode]
                                                : system.unitEfficiency[mode];
}

int16_t weightedEqvHours(double geoCapacity, double geoHours, double hybridCapacity, double hybridHours) {
    const double sum = geoCapacity + hybridCapacity;
    if (sum == 0) return 0;
    return CInt((hybridHours * hybridCapacity + geoHours * geoCapacity) / sum);
}

namespace {

// The building load of a mode as its loads window gives it: the peak
// (kBtu/h) and the year's load (kBtu). A mode without a peak has no load.
struct BuildingLoad {
    double peak = 0;
    double annual = 0;
    bool linked = true; // a loads window of a kind the import reads
};

BuildingLoad buildingLoad(const FinanceImportSource& s, int mode) {
    BuildingLoad b;
    if (s.linkType == QLatin1String("frmAvgBlock")) {
        if (s.zones.empty()) raise(ErrSubscript);
        const auto& z = s.zones.front();
        for (const auto& block : z.gains)
            b.peak = std::max(b.peak, block[size_t(mode)]);
        b.annual = b.peak * z.hours[size_t(mode)];
    } else if (s.linkType == QLatin1String("frmZoneManage")) {
        std::array<double, 4> building{};
        for (const auto& z : s.zones) {
            double zonePeak = 0;
            for (size_t blk = 0; blk < 4; ++blk) {
                zonePeak = std::max(zonePeak, z.gains[blk][size_t(mode)]);
                building[blk] += z.gains[blk][size_t(mode)];
            }
            b.annual += zonePeak * z.hours[size_t(mode)];
        }
        for (double t : building)
            b.peak = std::max(b.peak, t);
    } else {
        b.linked = false;
    }
    if (!(b.peak > 0)) b.annual = 0;
    return b;
}

// The heat the units move in a year (kBtu) and the load they leave, from the
// run's sums where it made them, else at their capacity over the building's
// full-load hours, never more than the load asked of them.
struct CarriedLoad {
    double heat = 0;
    double left = 0;
};

CarriedLoad carriedLoad(const FinanceImportSource::Units& u, const BuildingLoad& b, double asked) {
    CarriedLoad c;
    if (!(u.capacity > 0)) // units without ratings in the mode carry none of it
        c.heat = 0;
    else if (u.summed)
        c.heat = std::max(0.0, u.heat);
    else if (b.peak > 0)
        c.heat = std::min(u.capacity * (b.annual / b.peak), asked);
    c.left = asked - c.heat;
    return c;
}

QString annualLoadText(double kbtu, bool metric) {
    return metric ? Format(kbtu * units::KwPerKbtuhFine, u"###,###,##0") + QStringLiteral(" kWh")
                  : Format(kbtu, u"###,###,##0") + QStringLiteral(" kBtu");
}

} // namespace

FinanceImportResult importFromDesign(FinanceModel& model, const FinanceImportSource& s) {
    FinanceImportResult r;
    r.baseName = s.fileName.isEmpty() ? s.caption : s.fileName.section(QLatin1Char('.'), 0, 0);
    r.suggestedFileName = r.baseName + QStringLiteral(".fin");
    if (!s.linked) {
        r.message = ProgramText(
            16438, QStringLiteral("The design window has no loads window linked: nothing was imported."));
        return r;
    }
    // The lengths and areas are results: those of earlier inputs, or of no
    // run, are not the design's (as its reports refuse them).
    if (s.resultsState != ResultsState::Current) {
        r.message =
            s.resultsState == ResultsState::Stale
                ? ProgramText(18201, QStringLiteral("The inputs of %1 have changed since its last "
                                                    "calculation: nothing was imported. Press Calculate "
                                                    "in the design window, then import again."))
                : ProgramText(18202, QStringLiteral("%1 has not been calculated: nothing was imported. "
                                                    "Press Calculate in the design window, then import "
                                                    "again."));
        r.message = r.message.arg(s.caption);
        return r;
    }
    FinanceModel m = model;
    try {
        m.numberOfYears = s.numberOfYears;
        SystemDetails& g = m.geoSystem;
        SystemDetails& h = m.hybridSystem;
        bool anyLoad = false;
        for (int mode : {kCooling, kHeating}) {
            const BuildingLoad b = buildingLoad(s, mode);
            // A mode without load (a cooling-only building) runs no hours.
            const int16_t buildingHours = b.peak > 0 ? CInt(b.annual / b.peak) : int16_t(0);
            anyLoad = anyLoad || b.peak > 0;
            const QString modeWord = mode == kCooling ? ProgramText(18964, QStringLiteral("cooling"))
                                                      : ProgramText(18965, QStringLiteral("heating"));
            // A mode with a load whose heat pumps have no efficiency (none
            // chosen) had no energy worked out: an efficiency of 0 would
            // take that energy as none at all.
            if (b.peak > 0 && !(s.seasonalCOP[size_t(mode)] > 0)) {
                r.message =
                    ProgramText(18963, QStringLiteral("%1 has no heat pump chosen for %2: its heat pump "
                                                      "efficiency and energy were not computed, so "
                                                      "nothing was imported. Choose the heat pumps in "
                                                      "the loads window, press Calculate in the design "
                                                      "window, then import again."))
                        .arg(s.caption, modeWord);
                return r;
            }
            const double hours = s.supplementalHours[size_t(mode)];
            h.installedCapacity[mode] = hours != 0 ? s.supplementalLoad[size_t(mode)] / hours : 0;
            h.eqvFullLoadHours[mode] = CInt(hours);
            // The alternates carry the whole building load at its hours.
            const int16_t altHours = weightedEqvHours(b.peak > 0 ? b.peak : 0.0, buildingHours,
                                                      h.installedCapacity[mode], h.eqvFullLoadHours[mode]);
            for (int k = 0; k < m.numberOfAlternateSystems; ++k)
                m.alternateSystem[k].eqvFullLoadHours[mode] = altHours;

            double unitsCapacity = 0;
            if (b.linked) {
                // The geothermal system: the design's units as its run
                // evaluated them, carrying the ground's share of the load.
                const FinanceImportSource::Units& u = s.units[size_t(mode)];
                const double asked =
                    std::max(0.0, b.annual - std::max(0.0, s.supplementalLoad[size_t(mode)]));
                const CarriedLoad c = carriedLoad(u, b, asked);
                const double capacity = std::max(0.0, u.capacity);
                unitsCapacity = b.peak > 0 ? capacity : 0.0;
                const double unitsHours = b.peak > 0 && capacity > 0 ? c.heat / capacity : 0.0;
                // Hours the analysis cannot hold are said, naming the units and their capacity.
                if (!(unitsHours < 32767.5)) {
                    r.message =
                        ProgramText(21491,
                                    QStringLiteral("%1, %2: the heat pumps %3 would run %4 full-load hours "
                                                   "a year at their capacity of %5, more than the "
                                                   "analysis holds (32,767): nothing was imported."))
                            .arg(s.caption, modeWord, u.name.isEmpty() ? s.caption : u.name,
                                 Format(unitsHours, u"###,###,##0"),
                                 s.metric ? Format(capacity * units::KwPerKbtuhFine, u"###,##0.0") +
                                                QStringLiteral(" kW")
                                          : Format(capacity, u"###,##0.0") + QStringLiteral(" kBtu/h"));
                    return r;
                }
                g.eqvFullLoadHours[mode] = CInt(unitsHours);
                // What is left beyond a rounding of the loads is said, named.
                if (b.peak > 0 && c.left > 0.005 * asked)
                    r.notes << ProgramText(21490, QStringLiteral("%1, %2: the heat pumps %3 carry %4 of the "
                                                                 "%5 a year asked of them. The %6 they do "
                                                                 "not carry is in none of the geothermal "
                                                                 "system's energy and costs."))
                                   .arg(s.caption, modeWord, u.name.isEmpty() ? s.caption : u.name,
                                        annualLoadText(c.heat, s.metric), annualLoadText(asked, s.metric),
                                        annualLoadText(c.left, s.metric));
            } else {
                g.eqvFullLoadHours[mode] = 0;
            }
            // The units' capacity and efficiency as the design's run worked them out.
            for (const PumpFigureField& f : pumpFields(PumpFieldReader::FinanceImport))
                if (f.mode == mode)
                    financeImportFigure(g, f) =
                        f.figure == PumpFigure::Capacity ? unitsCapacity : s.seasonalCOP[size_t(mode)];
            g.circulationPumpInputPower[mode] = s.extraKW[0];
            g.circulationPumpPower[mode] = s.extraKW[1];
            g.circulationPumpMotorEfficiency[mode] = s.pumpMotorEfficiency;
            g.annualAdditionalPower[mode] = s.extraKW[2];
        }
        // Loads in neither mode give nothing to weigh, from either loads window.
        if (!anyLoad) {
            r.message = ProgramText(
                16439, QStringLiteral("The linked zones have no peak load: nothing was imported."));
            return r;
        }
        if (h.unitEfficiency[kHeating] == 0) h.unitEfficiency[kHeating] = 0.8;
        h.annualAdditionalPower[kCooling] = s.extraKW[3] + s.extraKW[5];
    } catch (const VbError& e) {
        r.message = e.messageText();
        return r;
    }

    const QString comments = m.project.comments;
    m.project = s.project;
    m.project.comments = comments;

    r.areaBasisAvailable = s.formName == QLatin1String("frmHZDesign");
    m.totalPipeLength = s.pipeLength;
    if (r.areaBasisAvailable) m.totalArea = s.area;
    m.pipeLengthBasis = true;
    m.importOption = true;
    m.importedFromDesign = true;
    m.importedFileName = r.suggestedFileName;
    m.metricDisplay = s.metric;
    model = std::move(m);
    r.ok = true;
    return r;
}

} // namespace cvn::fin
