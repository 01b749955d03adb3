#include "heatpumps/core/PumpRecords.h"

namespace cvn {

coefficients::coefficients() = default;
coefficients::coefficients(const coefficients&) = default;
coefficients& coefficients::operator=(const coefficients&) = default;
coefficients::~coefficients() = default;

pump::pump() = default;
pump::pump(const pump&) = default;
pump& pump::operator=(const pump&) = default;
pump::~pump() = default;

void NewDefaultPump(pump& target, int16_t pumpType) {
    pump p; // every record of the tree exists from the start

    p.pumpType = pumpType;
    p.name = QString();
    p.nominalFlow = 0;
    for (int kind = 0; kind <= 1; ++kind)
        for (int mode = 0; mode <= 1; ++mode)
            p.flowCf[kind][mode] = 1.0;

    p.mfgInfo = PumpManufacturerInfo{};
    p.seriesInfo = PumpSeriesInfo{};
    p.seriesInfo.currentDate = QDate::currentDate();

    static const double sourceTemps[6] = {35, 50, 70, 75, 85, 95};
    for (int pt = 0; pt <= 5; ++pt)
        p.ewt[pt].temperature = sourceTemps[pt];

    static const double airTemps[2][5] = {{61, 64, 67, 70, 73}, {60, 65, 70, 75, 80}};
    static const double waterTemps[2][5] = {{50, 53, 55, 57, 60}, {90, 100, 110, 115, 120}};
    const auto& loadTemps = pumpType == 0 ? airTemps : waterTemps;
    static const double percents[5] = {80, 90, 100, 110, 120};
    for (int pt = 0; pt <= 4; ++pt) {
        for (int mode = 0; mode <= 1; ++mode) {
            p.eat[pt].temperature[mode] = loadTemps[mode][pt];
            p.elf[pt].percent[mode] = percents[pt];
            p.eat[pt].capacityCorrection[mode] = 1.0;
            p.eat[pt].wattsCorrection[mode] = 1.0;
            p.elf[pt].capacityCorrection[mode] = 1.0;
            p.elf[pt].wattsCorrection[mode] = 1.0;
        }
    }

    for (int pt = 0; pt <= 5; ++pt)
        for (int k = 0; k <= 2; ++k) {
            p.ewt[pt].flowRate[k].flowRate = 0;
            for (int mode = 0; mode <= 1; ++mode) {
                p.ewt[pt].flowRate[k].HeatMode[mode].capacity = 0;
                p.ewt[pt].flowRate[k].HeatMode[mode].watts = 0;
            }
        }

    for (int mode = 0; mode <= 1; ++mode) {
        for (int i = 0; i <= 2; ++i) {
            p.coefficients.capacity[i][mode] = 0;
            p.coefficients.watts[i][mode] = 0;
        }
        for (int i = 0; i <= 3; ++i) {
            const double v = i == 0 ? 1.0 : 0.0;
            p.coefficients.capacityCorrection[i][mode] = v;
            p.coefficients.wattsCorrection[i][mode] = v;
            p.coefficients.capacityFlowCorrection[i][mode] = v;
            p.coefficients.wattsFlowCorrection[i][mode] = v;
        }
    }

    target = std::move(p);
}

} // namespace cvn
