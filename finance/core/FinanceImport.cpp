#include "finance/core/FinanceImport.h"

#include "common/core/NumberText.h"
#include "common/core/Resources.h"
#include "common/core/VbError.h"
#include "heatpumps/core/PumpFields.h"

#include <algorithm>

namespace cvn::fin {

double& financeImportFigure(SystemDetails& system, const PumpFigureField& field) {
    return system.unitEfficiency[field.mode == 1 ? kHeating : kCooling];
}

int16_t weightedEqvHours(double geoCapacity, double geoHours, double hybridCapacity, double hybridHours) {
    const double sum = geoCapacity + hybridCapacity;
    if (sum == 0) return 0;
    return CInt((hybridHours * hybridCapacity + geoHours * geoCapacity) / sum);
}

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
        for (int mode : {kCooling, kHeating}) {
            if (s.linkType == QLatin1String("frmAvgBlock")) {
                if (s.zones.empty()) raise(ErrSubscript);
                const auto& z = s.zones.front();
                double peak = 0;
                for (const auto& block : z.gains)
                    peak = std::max(peak, block[size_t(mode)]);
                // A mode without load runs no hours, whatever hours it lists.
                g.eqvFullLoadHours[mode] = peak > 0 ? CInt(z.hours[size_t(mode)]) : int16_t(0);
                g.installedCapacity[mode] = peak;
            } else if (s.linkType == QLatin1String("frmZoneManage")) {
                std::array<double, 4> building{};
                double energy = 0;
                for (const auto& z : s.zones) {
                    double zonePeak = 0;
                    for (size_t b = 0; b < 4; ++b) {
                        zonePeak = std::max(zonePeak, z.gains[b][size_t(mode)]);
                        building[b] += z.gains[b][size_t(mode)];
                    }
                    energy += zonePeak * z.hours[size_t(mode)];
                }
                double peak = 0;
                for (double t : building)
                    peak = std::max(peak, t);
                // A mode without load (a cooling-only building) runs no
                // hours, as an Average Block window gives it.
                g.eqvFullLoadHours[mode] = peak > 0 ? CInt(energy / peak) : int16_t(0);
                g.installedCapacity[mode] = peak;
            } else {
                g.eqvFullLoadHours[mode] = 0;
            }
            // A mode with a load whose heat pumps have no efficiency (none
            // chosen) had no energy worked out: an efficiency of 0 would
            // take that energy as none at all.
            if (g.installedCapacity[mode] > 0 && !(s.seasonalCOP[size_t(mode)] > 0)) {
                r.message =
                    ProgramText(18963, QStringLiteral("%1 has no heat pump chosen for %2: its heat pump "
                                                      "efficiency and energy were not computed, so "
                                                      "nothing was imported. Choose the heat pumps in "
                                                      "the loads window, press Calculate in the design "
                                                      "window, then import again."))
                        .arg(s.caption, mode == kCooling ? ProgramText(18964, QStringLiteral("cooling"))
                                                         : ProgramText(18965, QStringLiteral("heating")));
                return r;
            }
            // The units' efficiency the design's run worked out.
            for (const PumpFigureField& f : pumpFields(PumpFieldReader::FinanceImport))
                if (f.mode == mode) financeImportFigure(g, f) = s.seasonalCOP[size_t(mode)];
            g.circulationPumpInputPower[mode] = s.extraKW[0];
            g.circulationPumpPower[mode] = s.extraKW[1];
            g.circulationPumpMotorEfficiency[mode] = s.pumpMotorEfficiency;
            g.annualAdditionalPower[mode] = s.extraKW[2];

            const double hours = s.supplementalHours[size_t(mode)];
            h.installedCapacity[mode] = hours != 0 ? s.supplementalLoad[size_t(mode)] / hours : 0;
            h.eqvFullLoadHours[mode] = CInt(hours);
            const int16_t altHours = weightedEqvHours(g.installedCapacity[mode], g.eqvFullLoadHours[mode],
                                                      h.installedCapacity[mode], h.eqvFullLoadHours[mode]);
            for (int k = 0; k < m.numberOfAlternateSystems; ++k)
                m.alternateSystem[k].eqvFullLoadHours[mode] = altHours;
        }
        // Loads in neither mode give nothing to weigh, from either loads window.
        if (!(g.installedCapacity[kCooling] > 0) && !(g.installedCapacity[kHeating] > 0)) {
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
