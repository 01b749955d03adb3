#include "loads/core/LoadsSplitRecord.h"

#include "common/core/TextFile.h"
#include "loads/core/AvgBlockHybrid.h"
#include "loads/core/Zone.h"
#include "loads/core/ZoneManageTotals.h"
#include <QLocale>
#include <QString>

namespace cvn {

bool applyLoadsSplit(const LoadsSplitRecord& split, const std::vector<std::shared_ptr<Zone>>& zones,
                     bool includesHourlyData, LoadsSplitTotals& totals) {
    if (split.by == LoadsSplitBy::None || zones.empty() || !zones[0]) return false;
    const double* tf = split.totalFraction;
    const double* pf = split.peakFraction;
    if (split.by == LoadsSplitBy::AverageBlock) {
        Zone& zone = *zones[0];
        // As the window holds the loads once linked: copies of the loads as
        // entered, then the split the design asked for.
        AvgBlockLoads loads;
        loads.initialise();
        loads.createOrigGains(zone);
        loads.createOrigLoads(zone, includesHourlyData);
        loads.designDayMode = split.designDay;
        loads.originalGainsKept = split.designDay;
        loads.HybridSplitLoads(zone, includesHourlyData, tf[0], tf[1], pf[0], pf[1]);
        for (int s = 0; s < 3; ++s)
            for (int m = 0; m < 2; ++m) {
                totals.totalSum[s][m] = loads.totalSum(s, m);
                totals.peakMaxRef[s][m] = loads.peakMaxRef(s, m);
                totals.hoursRef[s][m] = loads.hoursRef(s, m);
            }
        return true;
    }
    ZoneLoadSplit zoneSplit;
    zoneSplit.createNewLoads(zones, tf, pf);
    for (int s = 0; s < 3; ++s)
        for (int m = 0; m < 2; ++m) {
            totals.totalSum[s][m] = zoneSplit.totals.totalSum(s, m);
            totals.peakMaxRef[s][m] = zoneSplit.totals.peakMaxRef(s, m);
            totals.hoursRef[s][m] = zoneSplit.totals.hoursRef(s, m);
        }
    return true;
}

void writeLoadsSplit(TextFileWriter& w, const LoadsSplitRecord& s) {
    w.integer(int(s.by));
    w.flag(s.designDay);
    for (double f : {s.totalFraction[0], s.totalFraction[1], s.peakFraction[0], s.peakFraction[1]})
        w.number(f);
}

} // namespace cvn
