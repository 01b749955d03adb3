#include "loads/core/ZoneManageTotals.h"

#include "common/core/VbError.h"
#include "loads/core/Zone.h"

namespace cvn {

ZoneLoadTotals::ZoneLoadTotals() : m_totalSum(2, 1), m_peakMaxRef(2, 1), m_hoursRef(2, 1) {}

void ZoneLoadTotals::clear() {
    m_totalSum.fill(0);
    m_peakMaxRef.fill(0);
    m_hoursRef.fill(0);
}

namespace {

void requireZones(const ZoneRefs& zones) {
    for (const auto& z : zones)
        if (!z) raise(ErrObjectNotSet);
}

// The largest block sum, at least 0; an equal block replaces the running value.
double coincidentPeak(const double sums[4]) {
    double peak = 0;
    for (int b = 0; b < 4; ++b)
        if (sums[b] >= peak) peak = sums[b];
    return peak;
}

} // namespace

bool SplitZoneLoads(const ZoneRefs& zones, double tf0, double tf1, double pf0, double pf1,
                    ZoneLoadTotals& totals) {
    requireZones(zones);
    const double tf[2] = {tf0, tf1};
    const double pf[2] = {pf0, pf1};
    const bool hybrid = tf0 != 1.0 || tf1 != 1.0 || pf0 != 1.0 || pf1 != 1.0;
    totals.clear();

    const size_t n = zones.size();
    double sum[4][2] = {};
    for (const auto& z : zones)
        for (int m = 0; m < 2; ++m)
            for (int b = 0; b < 4; ++b)
                sum[b][m] += z->gains(b, m);

    double peak[2];
    double capped[4][2];
    for (int m = 0; m < 2; ++m) {
        const double s[4] = {sum[0][m], sum[1][m], sum[2][m], sum[3][m]};
        peak[m] = coincidentPeak(s);
        const double limit = peak[m] * pf[m];
        for (int b = 0; b < 4; ++b)
            capped[b][m] = sum[b][m] >= limit ? limit : sum[b][m];
    }

    // Each zone keeps its share of every block; its own peak before (z0) and
    // after (z1) the cut.
    std::vector<double> z0(2 * n, 0.0), z1(2 * n, 0.0);
    for (size_t j = 0; j < n; ++j) {
        Zone& zone = *zones[j];
        for (int m = 0; m < 2; ++m) {
            double before = 0, after = 0;
            for (int b = 0; b < 4; ++b) {
                const double g = zone.gains(b, m);
                if (g > before) before = g;
                const double cut = sum[b][m] != 0 ? capped[b][m] / sum[b][m] * g : 0.0;
                zone.setGains(b, m, cut);
                if (cut > after) after = cut;
            }
            z0[2 * j + m] = before;
            z1[2 * j + m] = after;
            totals.setTotalSum(0, m, totals.totalSum(0, m) + zone.hours(m) * before);
        }
    }
    for (size_t j = 0; j < n; ++j) {
        Zone& zone = *zones[j];
        for (int m = 0; m < 2; ++m) {
            const double before = z0[2 * j + m];
            const double after = z1[2 * j + m];
            if (after != 0) zone.setHours(m, zone.hours(m) * before / after * tf[m]);
            totals.setTotalSum(1, m, totals.totalSum(1, m) + zone.hours(m) * after);
        }
    }

    for (int m = 0; m < 2; ++m) {
        double ground[4] = {0, 0, 0, 0};
        for (const auto& z : zones)
            for (int b = 0; b < 4; ++b)
                ground[b] += z->gains(b, m);
        const double groundPeak = coincidentPeak(ground);
        const double peaks[3] = {peak[m], groundPeak, peak[m] - groundPeak};
        totals.setTotalSum(2, m, totals.totalSum(0, m) - totals.totalSum(1, m));
        for (int s = 0; s < 3; ++s) {
            totals.setPeakMaxRef(s, m, 1000 * peaks[s]);
            totals.setHoursRef(
                s, m, peaks[s] != 0 ? totals.totalSum(s, m) / (totals.peakMaxRef(s, m) / 1000) : 0.0);
        }
    }
    return hybrid;
}

void createOrigGains(const ZoneRefs& zones) {
    requireZones(zones);
    for (const auto& z : zones)
        for (int m = 0; m < 2; ++m) {
            for (int b = 0; b < 4; ++b)
                z->setOrigGains(b, m, z->gains(b, m));
            z->setOrigHours(m, z->hours(m));
        }
}

void ZoneLoadSplit::createNewLoads(const ZoneRefs& zones, const double totalFractions[2],
                                   const double peakFractions[2], const std::function<void()>& reset) {
    // Read the fractions first: the caller may hand the stored ones.
    const double tf0 = totalFractions[0], tf1 = totalFractions[1];
    const double pf0 = peakFractions[0], pf1 = peakFractions[1];
    if (origLoadsKept) {
        if (reset)
            reset();
        else
            resetLoads(zones);
    }
    // The zones now hold their loads before any split (also what was entered
    // since the last split): they are what this split starts from.
    createOrigGains(zones);
    origLoadsKept = true;
    hybridModeOn = SplitZoneLoads(zones, tf0, tf1, pf0, pf1, totals);
}

bool ZoneLoadSplit::resetLoads(const ZoneRefs& zones) {
    if (zones.empty()) return false;
    requireZones(zones);
    for (int m = 0; m < 2; ++m) {
        totalFraction[m] = 1.0;
        peakFraction[m] = 1.0;
    }
    // Only split zones are put back: loads entered after a reset stay.
    const bool split = hybridModeOn;
    hybridModeOn = false;
    if (origLoadsKept && split)
        for (const auto& z : zones)
            for (int m = 0; m < 2; ++m) {
                for (int b = 0; b < 4; ++b)
                    z->setGains(b, m, z->origGains(b, m));
                z->setHours(m, z->origHours(m));
            }
    hybridModeOn =
        SplitZoneLoads(zones, totalFraction[0], totalFraction[1], peakFraction[0], peakFraction[1], totals);
    return true;
}

} // namespace cvn
