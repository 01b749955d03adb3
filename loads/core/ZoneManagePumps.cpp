#include "loads/core/ZoneManagePumps.h"

#include "common/core/NumberText.h"
#include "common/core/Resources.h"
#include "common/core/Units.h"
#include "heatpumps/core/PumpCatalogueTarget.h"
#include "heatpumps/core/PumpEnvelope.h"
#include "loads/core/LoadsInputRules.h"
#include "loads/core/LoadsWindowData.h"
#include "loads/core/Zone.h"

#include <algorithm>

namespace cvn {

namespace {

constexpr double kBtuhPerKw = units::KbtuhPerKw;
constexpr int TextUnitsShort = 19530; // Heat pump "%1" x %2, %3: the units' capacity of %4 is %5 below ...
constexpr int TextModeCooling = 2839, TextModeHeating = 2840;

QString capacityShown(double kbtuh, bool metric) {
    return metric ? QString::number(kbtuh * units::KwPerKbtuh, 'f', 1) + QStringLiteral(" kW")
                  : QString::number(kbtuh, 'f', 1) + QStringLiteral(" kBtu/h");
}

} // namespace

QString unitsShortNotice(const QString& pumpName, int units, int mode, double capacity, double peak,
                         bool metric) {
    return GetResourceText(TextUnitsShort)
        .arg(pumpName, QString::number(units),
             GetResourceText(mode == 0 ? TextModeCooling : TextModeHeating).toLower(),
             capacityShown(capacity, metric), capacityShown(peak - capacity, metric),
             capacityShown(peak, metric));
}

double zonePeakBlockLoad(const Zone& zone, int mode) {
    double peak = 0;
    for (int b = 0; b < 4; ++b)
        if (zone.gains(b, mode) > peak) peak = zone.gains(b, mode);
    return peak;
}

PumpUnitsAtLoad zonePumpUnits(const pump& model, int mode, const Zone& zone, double inletTemp,
                              double flowRate, bool metric, PumpBeyondNotes& notes) {
    const MiniPump& zp = *zone.pump();
    const PumpUnitsAtLoad u = evaluatePumpUnits(model, mode, {inletTemp, zp.elt[mode], zp.elf[mode], 0.0},
                                                zonePeakBlockLoad(zone, mode), zp.number, flowRate, metric);
    notes.note(model.name, mode, u, metric, zp.number,
               loadsRule(LoadsInput::LoopFlow).valueText(flowRate, metric));
    return u;
}

std::vector<QString> SetPumpValues(const pump& model, int numberOfUnits, Zone& zone, const LoadsWindowData& d,
                                   const PumpEvaluationFlags& flags, bool metric) {
    MiniPump& zp = *zone.pump();
    const int16_t nominal = CInt(model.nominalFlow);
    const int16_t n = static_cast<int16_t>(numberOfUnits);

    zp.mfgName = model.mfgInfo.mfgName;
    zp.seriesName = model.seriesInfo.seriesName;
    zp.name = model.name;
    zp.pumpType = model.pumpType;
    zp.nominalFlow = nominal;
    zp.number = n;
    zp.customPump = 0;

    PumpBeyondNotes notes;
    for (int m = 0; m < 2; ++m) {
        const double peak = zonePeakBlockLoad(zone, m);
        if (flags.fromCaller()) {
            zp.elt[m] = d.temporaryInletTemp[m];
            zp.elf[m] = flags.samePumpUpdated ? flags.temporaryInletFlow[m] : 0.0;
        } else {
            zp.elt[m] = model.pumpType != 0 ? d.inletLoadWaterTemp[m] : d.inletLoadAirTemp[m];
        }
        if (zp.elf[m] == 0) zp.elf[m] = model.nominalFlow;

        PumpUnitsAtLoad u = zonePumpUnits(model, m, zone, d.inletTemp[m], d.flowRate, metric, notes);
        // What the units show never leaves what their ratings allow at the
        // entering water used: a result beyond it is refused, as the
        // evaluation refuses one beyond its envelope.
        if (!u.refusal)
            if (auto beyond =
                    pumpUnitsBoundRefusal(model, m, n, d.inletTemp[m], u.capacity, u.watts, metric)) {
                notes.add(*beyond);
                u = PumpUnitsAtLoad{};
                u.refusal = beyond;
            }
        zp.capacity[m] = u.capacity;
        zp.watts[m] = u.watts;
        if (u.firstFlow == 0) {
            zp.efficiency[m] = 0;
            zp.flowRate[m] = 0;
            zp.plf[m] = 0;
        } else {
            zp.efficiency[m] = zp.watts[m] != 0 ? zp.capacity[m] / (zp.watts[m] * kBtuhPerKw) : 0.0;
            zp.flowRate[m] = n * u.unitFlow;
            // Units short of the peak run all the time: a factor of 1, never more.
            zp.plf[m] = zp.capacity[m] != 0 ? std::min(peak / zp.capacity[m], 1.0) : 0.0;
        }
        // The capacity shown is the units' own: a peak beyond it is said, with the shortfall.
        if (peak > 0 && zp.capacity[m] < peak && !u.refusal)
            notes.add(unitsShortNotice(model.name, n, m, zp.capacity[m], peak, metric));
    }
    return notes.texts();
}

int AutoFindBestPump(Zone& zone, PumpSeriesTarget& lists, const LoadsWindowData& d, bool updating) {
    MiniPump& zp = *zone.pump();
    const int count = lists.Size(0);

    double x[2];
    for (int m = 0; m < 2; ++m) {
        if (updating) {
            x[m] = d.temporaryInletTemp[m];
        } else {
            const int type = count > 0 ? lists.PumpList(0, 0).pumpType : -1;
            x[m] = type == 0 ? d.inletLoadAirTemp[m] : type == 1 ? d.inletLoadWaterTemp[m] : zp.elt[m];
        }
    }
    const double peak[2] = {zonePeakBlockLoad(zone, 0), zonePeakBlockLoad(zone, 1)};
    double best[2] = {10000, 10000};
    int chosen = NoPumpFound;
    int units = 0;

    for (int k = 1; k <= 100 && chosen == NoPumpFound; ++k) {
        for (int i = 0; i < count; ++i) {
            const pump& model = lists.PumpList(0, i);
            double surplus[2];
            for (int m = 0; m < 2; ++m) {
                // Without the load-side flow correction; a model whose ratings
                // refuse the condition covers nothing.
                const PumpUnitsAtLoad u =
                    evaluatePumpUnits(model, m, {d.inletTemp[m], x[m], 0.0, 0.0}, peak[m], k, d.flowRate);
                surplus[m] = u.capacity - peak[m];
            }
            if (peak[0] > 0 && peak[1] > 0) {
                if (surplus[0] > 0 && surplus[1] > 0 && surplus[0] <= best[0] && surplus[1] <= best[1]) {
                    best[0] = surplus[0];
                    best[1] = surplus[1];
                    chosen = i;
                    units = k;
                }
            } else if (peak[0] == 0 && peak[1] > 0) {
                if (surplus[1] > 0 && surplus[1] <= best[1]) {
                    best[0] = 0;
                    best[1] = surplus[1];
                    chosen = i;
                    units = k;
                }
            } else if (peak[0] > 0 && peak[1] == 0) {
                if (surplus[0] > 0 && surplus[0] <= best[0]) {
                    best[0] = surplus[0];
                    best[1] = 0;
                    chosen = i;
                    units = k;
                }
            }
        }
    }
    if (chosen == NoPumpFound) return NoPumpFound;
    for (int m = 0; m < 2; ++m) {
        zp.elt[m] = x[m];
        zp.elf[m] = 0;
    }
    zp.number = static_cast<int16_t>(units);
    return chosen;
}

} // namespace cvn
