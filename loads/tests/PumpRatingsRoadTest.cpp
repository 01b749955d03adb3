// Every way the loads windows and the simulations evaluate a catalogue pump
// (the Zone Manager's evaluation and search, the Average Block's evaluation
// and the simulations' power) keeps every pump of the shipped catalogue
// within what its ratings allow, over unit counts, loop flows, loads and loop
// temperatures inside and outside its ratings: a capacity and power of 0 or
// more, a COP no better than the best rating widened by the corrections, and
// a notice naming the pump whenever a condition lay outside them.
#include "heatpumps/core/PumpCatalogueFiles.h"
#include "heatpumps/core/PumpEnvelope.h"
#include "loads/core/AvgBlockPerformance.h"
#include "loads/core/LoadsWindowData.h"
#include "loads/core/ZoneManagePumps.h"
#include "loads/tests/LoadsTestSupport.h"

#include <QDir>
#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

using namespace cvn;

namespace {

using cvn::test::shippedPumps;

// The best COP the ratings of a mode allow: the best rating row, times the
// best capacity-to-power ratio of the load-temperature and load-flow
// correction points, plus 5 % for a fitted curve running past its points.
double mostRatedCOP(const pump& p, int mode) {
    const int first = mode == 0 ? 3 : 0;
    double best = 0;
    for (int pt = first; pt < first + 3; ++pt)
        for (int k = 0; k < 2; ++k) {
            const HeatMode& h = p.ewt[pt].flowRate[k].HeatMode[mode];
            best = std::max(best, h.capacity / (h.watts * 3.412));
        }
    double t = 1, f = 1;
    for (int k = 0; k <= 4; ++k) {
        t = std::max(t, p.eat[k].capacityCorrection[mode] / p.eat[k].wattsCorrection[mode]);
        f = std::max(f, p.elf[k].capacityCorrection[mode] / p.elf[k].wattsCorrection[mode]);
    }
    return best * t * f * 1.05;
}

struct Condition {
    int units;
    double loopFlow; // gpm per ton
    double peak[2];  // kBtu/h
    double inlet[2]; // loop entering water, F
};

std::vector<Condition> conditions(const pump& p) {
    const double rated = p.ewt[4].flowRate[0].HeatMode[0].capacity; // one unit at 85 F
    std::vector<Condition> out;
    for (int units : {1, 2, 5})
        for (double loopFlow : {1.0, 3.0, 20.0, 50.0})
            for (double share : {0.3, 1.0, 1.15, 10.0})
                for (const auto& inlet : {std::array<double, 2>{90, 40}, std::array<double, 2>{115, 25},
                                          std::array<double, 2>{60, 75}})
                    out.push_back({units,
                                   loopFlow,
                                   {share * units * rated, 0.7 * share * units * rated},
                                   {inlet[0], inlet[1]}});
    return out;
}

// One entry point: evaluates the pump for the zone at the condition, leaving
// its result in the zone's heat pump (or in `result`), with its notices.
using EntryPoint =
    std::function<std::vector<QString>(const pump&, Zone&, const Condition&, MiniPump& result)>;

LoadsWindowData windowData(const Condition& c) {
    LoadsWindowData d;
    d.flowRate = c.loopFlow;
    for (int m = 0; m < 2; ++m)
        d.inletTemp[m] = c.inlet[m];
    return d;
}

} // namespace

TEST(PumpRatingsRoad, EveryEntryPointKeepsEveryPumpWithinItsRatings) {
    const std::vector<pump> pumps = shippedPumps();
    ASSERT_EQ(pumps.size(), 10u);
    const struct {
        const char* name;
        EntryPoint run;
    } entries[] = {
        {"Zone Manager evaluation",
         [](const pump& p, Zone& z, const Condition& c, MiniPump& r) {
             const auto notes = SetPumpValues(p, c.units, z, windowData(c), {});
             r = *z.pump();
             return notes;
         }},
        {"Average Block evaluation",
         [](const pump& p, Zone& z, const Condition& c, MiniPump& r) {
             AvgBlockConditions a;
             a.flowRate = c.loopFlow;
             for (int m = 0; m < 2; ++m)
                 a.inletTemp[m] = c.inlet[m];
             const auto notes = avgBlockSetPumpValues(p, c.units, z, a);
             r = *z.pump();
             return notes;
         }},
        {"simulation power",
         [](const pump& p, Zone& z, const Condition& c, MiniPump& r) {
             z.pump()->number = static_cast<int16_t>(c.units);
             for (int m = 0; m < 2; ++m)
                 z.pump()->elt[m] = m == 0 ? 67 : 70;
             PumpBeyondNotes notes;
             // each mode at its own loop temperature
             MiniPump heating;
             avgBlockGetWatts(activePumpCopy(p), r, z, c.inlet[0], c.peak[0], c.peak[1], c.loopFlow, &notes);
             avgBlockGetWatts(activePumpCopy(p), heating, z, c.inlet[1], c.peak[0], c.peak[1], c.loopFlow,
                              &notes);
             r.efficiency[1] = heating.efficiency[1];
             r.capacity[1] = heating.capacity[1];
             r.watts[1] = heating.watts[1];
             return notes.texts();
         }},
    };
    int evaluations = 0;
    for (const auto& entry : entries)
        for (const pump& p : pumps) {
            const PumpEnvelope e = pumpEnvelope(p);
            for (const Condition& c : conditions(p)) {
                SCOPED_TRACE(std::string(entry.name) + " " + p.name.toStdString() + " units " +
                             std::to_string(c.units) + " loop " + std::to_string(c.loopFlow) + " peak " +
                             std::to_string(c.peak[0]) + " inlet " + std::to_string(c.inlet[0]) + "/" +
                             std::to_string(c.inlet[1]));
                auto z = test::zoneWithGains({c.peak[0], c.peak[0] / 2, 0, 0}, {c.peak[1], 0, 0, 0});
                MiniPump r;
                const std::vector<QString> notes = entry.run(p, *z, c, r);
                ++evaluations;
                bool outside = false;
                for (int m = 0; m < 2; ++m) {
                    EXPECT_GE(r.capacity[m], 0);
                    EXPECT_GE(r.watts[m], 0);
                    EXPECT_TRUE(std::isfinite(r.efficiency[m]));
                    EXPECT_LE(r.efficiency[m], mostRatedCOP(p, m)) << "mode " << m;
                    outside = outside || !e.mode[m].sourceTemperature.holds(c.inlet[m]);
                }
                // A loop temperature outside the ratings is always told, naming the pump.
                if (outside) {
                    EXPECT_FALSE(notes.empty());
                }
                for (const QString& n : notes)
                    EXPECT_TRUE(n.contains(QStringLiteral("\"") + p.name + QStringLiteral("\"")))
                        << n.toStdString();
            }
        }
    EXPECT_EQ(evaluations, 3 * 10 * 3 * 4 * 4 * 3);
}

// The search for the best pump takes only what the ratings give: a unit count
// it finds covers the peak at the nearest rated point of every quantity, so
// the evaluation of what it found gives that capacity back.
TEST(PumpRatingsRoad, TheSearchFindsWhatTheRatingsCover) {
    std::vector<pump> pumps = shippedPumps();
    PumpCatalogueLists lists;
    std::vector<pump> series;
    for (const pump& p : pumps)
        if (p.seriesInfo.seriesName == pumps.front().seriesInfo.seriesName) series.push_back(p);
    lists.ReDimPreservePumpList(1, static_cast<int>(series.size()));
    for (std::size_t i = 0; i < series.size(); ++i)
        lists.PumpList(0, static_cast<int>(i)) = series[i];
    lists.setSize(0, static_cast<int>(series.size()));
    for (double loopFlow : {1.0, 3.0, 20.0, 50.0})
        for (double peak : {20.0, 60.0, 200.0}) {
            SCOPED_TRACE(std::to_string(loopFlow) + " " + std::to_string(peak));
            Condition c{1, loopFlow, {peak, peak / 2}, {90, 40}};
            auto z = test::zoneWithGains({peak, 0, 0, 0}, {peak / 2, 0, 0, 0});
            const int found = AutoFindBestPump(*z, lists, windowData(c), false);
            ASSERT_NE(found, NoPumpFound);
            SetPumpValues(lists.PumpList(0, found), z->pump()->number, *z, windowData(c), {});
            for (int m = 0; m < 2; ++m) {
                EXPECT_GE(z->pump()->capacity[m], m == 0 ? peak : peak / 2);
                EXPECT_LE(z->pump()->efficiency[m], mostRatedCOP(lists.PumpList(0, found), m));
            }
        }
}
