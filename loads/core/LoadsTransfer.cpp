#include "loads/core/LoadsTransfer.h"

#include "loads/core/Zone.h"

namespace cvn {

void transferSideIntoZone(Zone& zone, int mode, double peakMax, double eqvHours, const double* totals,
                          const double* peaks, double& plf) {
    for (int block = 0; block < 4; ++block)
        zone.setGains(block, mode, 0);
    const double peak = peakMax / 1000;
    const int peakBlock = mode == 0 ? 1 : 0;
    zone.setGains(peakBlock, mode, peak);
    zone.setHours(mode, eqvHours);
    for (int month = 0; month < 12; ++month) {
        if (totals) zone.setTotalLoads(month, mode, totals[month]);
        if (peaks) zone.setPeakLoads(month, mode, peaks[month]);
    }
    if (plf > 1) plf = 1;
    zone.setDays(7);
    const double minimum = zone.days() * 4 / 168;
    if (plf <= minimum) {
        plf = minimum;
        return;
    }
    const double offPeak = (peak * 24 * plf - peak * 4) / 20;
    for (int block = 0; block < 4; ++block)
        if (block != peakBlock) zone.setGains(block, mode, offPeak);
}

HoursTransferSource hoursTransferSource(bool importWindowOpen, bool calculatorOpen,
                                        const std::function<int()>& askWhich) {
    if (!importWindowOpen && !calculatorOpen) return HoursTransferSource::NoneOpen;
    if (!calculatorOpen) return HoursTransferSource::ImportWindow;
    if (!importWindowOpen) return HoursTransferSource::Calculator;
    switch (askWhich()) {
    case 1:
        return HoursTransferSource::ImportWindow;
    case 0:
        return HoursTransferSource::Calculator;
    default:
        return HoursTransferSource::Cancelled;
    }
}

} // namespace cvn
