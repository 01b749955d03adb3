// What both loads windows show of a catalogue pump stays within what its
// ratings allow, whatever the load: every shipped pump (and one made
// heating-only), 1 to 10 units, loads from 0.1 to 10 times the units'
// rating, seasonal loads and loads without hours, loop temperatures, loop
// flows and load-side temperatures inside and outside the ratings. Checked
// for the Zone Manager's and the Average Block's evaluation and for the power
// the simulations draw: no capacity above the units' count times the largest
// rated capacity at the entering water used, no power above the units' rated
// power or below what that capacity (for the simulations: the load they
// carry, the load or their capacity below it) takes at the best rated COP,
// no COP above the best rating, and a part-load factor of 0 to 1. A peak above the units'
// capacity is told, naming the units.
#include "heatpumps/core/PumpCatalogueFiles.h"
#include "loads/core/AvgBlockPerformance.h"
#include "loads/core/LoadsWindowData.h"
#include "loads/core/ZoneManagePumps.h"
#include "loads/tests/LoadsTestSupport.h"

#include <QDir>
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

using namespace cvn;

namespace {

using cvn::test::shippedPumps;

// A pump with the cooling ratings and curves of another taken away: a unit
// that only heats.
pump heatingOnly(pump p) {
    p.name += QStringLiteral("-H");
    for (auto& point : p.ewt)
        for (auto& f : point.flowRate)
            f.HeatMode[0].capacity = f.HeatMode[0].watts = 0;
    for (int i = 0; i <= 2; ++i)
        p.coefficients.capacity[i][0] = p.coefficients.watts[i][0] = 0;
    return p;
}

// What the ratings allow n units of a mode at loop entering water t, worked
// from the rating rows alone: the largest capacity and power of the rows at
// the rated temperatures either side of t (t held to the rated ones), times
// the largest load-side temperature and flow correction factors, plus 5 % for
// a fitted curve between its points; the best COP of the rows times the best
// correction ratios, plus 5 %. A mode without rating rows allows nothing.
struct Bound {
    double capacity = 0, power = 0, cop = 0;
};
Bound ratedBound(const pump& p, int mode, int units, double t) {
    const int first = mode == 0 ? 3 : 0;
    std::vector<int> rated;
    for (int pt = first; pt < first + 3; ++pt)
        for (int k = 0; k < 2; ++k)
            if (p.ewt[pt].flowRate[k].HeatMode[mode].capacity > 0 &&
                p.ewt[pt].flowRate[k].HeatMode[mode].watts > 0)
                rated.push_back(pt);
    Bound b;
    if (rated.empty()) return b;
    double lo = 1e9, hi = -1e9;
    for (int pt : rated) {
        lo = std::min(lo, p.ewt[pt].temperature);
        hi = std::max(hi, p.ewt[pt].temperature);
    }
    const double held = std::clamp(t, lo, hi);
    double below = lo, above = hi;
    for (int pt : rated) {
        const double at = p.ewt[pt].temperature;
        if (at <= held) below = std::max(below, at);
        if (at >= held) above = std::min(above, at);
    }
    double capacity = 0, power = 0, cop = 0;
    for (int pt : rated)
        for (int k = 0; k < 2; ++k) {
            const HeatMode& h = p.ewt[pt].flowRate[k].HeatMode[mode];
            if (!(h.capacity > 0 && h.watts > 0)) continue;
            cop = std::max(cop, h.capacity / (h.watts * 3.412));
            if (p.ewt[pt].temperature < below || p.ewt[pt].temperature > above) continue;
            capacity = std::max(capacity, h.capacity);
            power = std::max(power, h.watts);
        }
    // The correction factors: the largest of the points a mode has, 1 without points.
    double tc = 0, tw = 0, tr = 0, fc = 0, fw = 0, fr = 0;
    bool tAny = false, fAny = false;
    for (int k = 0; k <= 4; ++k) {
        if (p.eat[k].temperature[mode] != 0) {
            tAny = true;
            tc = std::max(tc, p.eat[k].capacityCorrection[mode]);
            tw = std::max(tw, p.eat[k].wattsCorrection[mode]);
            tr = std::max(tr, p.eat[k].capacityCorrection[mode] / p.eat[k].wattsCorrection[mode]);
        }
        if (p.nominalFlow != 0 && p.elf[k].percent[mode] > 0) {
            fAny = true;
            fc = std::max(fc, p.elf[k].capacityCorrection[mode]);
            fw = std::max(fw, p.elf[k].wattsCorrection[mode]);
            fr = std::max(fr, p.elf[k].capacityCorrection[mode] / p.elf[k].wattsCorrection[mode]);
        }
    }
    if (!tAny) tc = tw = tr = 1;
    if (!fAny) fc = fw = fr = 1;
    b.capacity = units * capacity * tc * fc * 1.05;
    b.power = units * power * tw * fw * 1.05;
    b.cop = cop * tr * fr * 1.05;
    return b;
}

// One rated capacity of a unit: its first cooling rating row, or the first
// heating one for a unit that only heats.
double unitRating(const pump& p) {
    const double c = p.ewt[4].flowRate[0].HeatMode[0].capacity;
    return c > 0 ? c : p.ewt[1].flowRate[0].HeatMode[1].capacity;
}

enum class Shape { BothModes, CoolingSeason, HeatingSeason, NoHours };
struct Condition {
    int units;
    double share; // the peaks against the units' rating
    Shape shape;
    double loopFlow;                // gpm per ton
    std::array<double, 2> inlet;    // loop entering water, °F
    std::array<double, 2> loadSide; // load-side entering air (water) temperature, °F
};

// The zone for a condition: cooling peak share x units x rating in its
// afternoon block, heating peak 0.7 times that in the morning, each mode's
// other blocks below its peak, and its hours (0 for NoHours).
std::shared_ptr<Zone> zoneFor(const pump& p, const Condition& c) {
    const double peak = c.share * c.units * unitRating(p);
    const double cool = c.shape == Shape::HeatingSeason ? 0 : peak;
    const double heat = c.shape == Shape::CoolingSeason ? 0 : 0.7 * peak;
    auto z = test::zoneWithGains({cool / 2, cool, cool / 4, 0}, {heat, 0, heat / 3, heat / 2});
    for (int m = 0; m < 2; ++m)
        z->setHours(m, c.shape == Shape::NoHours ? 0 : 1500);
    return z;
}

struct Shown {
    MiniPump pump;
    std::vector<QString> notes;
    bool windowValues = true; // the loads window's boxes (not the simulation's power for a load)
};
using Path = std::function<Shown(const pump&, const Condition&, Zone&)>;

LoadsWindowData windowData(const Condition& c) {
    LoadsWindowData d;
    d.flowRate = c.loopFlow;
    for (int m = 0; m < 2; ++m) {
        d.inletTemp[m] = c.inlet[m];
        d.inletLoadAirTemp[m] = d.inletLoadWaterTemp[m] = c.loadSide[m];
    }
    return d;
}

} // namespace

TEST(PumpCapacityBound, EveryShownQuantityStaysWithinTheUnitsRatings) {
    std::vector<pump> pumps = shippedPumps();
    ASSERT_EQ(pumps.size(), 10u);
    pumps.push_back(heatingOnly(pumps.front()));
    const struct {
        const char* name;
        Path run;
    } paths[] = {
        {"Zone Manager",
         [](const pump& p, const Condition& c, Zone& z) {
             Shown s;
             s.notes = SetPumpValues(p, c.units, z, windowData(c), {});
             s.pump = *z.pump();
             return s;
         }},
        {"Average Block",
         [](const pump& p, const Condition& c, Zone& z) {
             AvgBlockConditions a;
             a.flowRate = c.loopFlow;
             for (int m = 0; m < 2; ++m) {
                 a.inletTemp[m] = c.inlet[m];
                 a.inletLoadAirTemp[m] = a.inletLoadWaterTemp[m] = c.loadSide[m];
             }
             Shown s;
             s.notes = avgBlockSetPumpValues(p, c.units, z, a);
             s.pump = *z.pump();
             return s;
         }},
        // The simulations' power for the peak loads, each mode at its loop temperature.
        {"simulation power",
         [](const pump& p, const Condition& c, Zone& z) {
             z.pump()->number = static_cast<int16_t>(c.units);
             for (int m = 0; m < 2; ++m)
                 z.pump()->elt[m] = c.loadSide[m];
             const double load[2] = {avgBlockPeakLoad(z, 0), avgBlockPeakLoad(z, 1)};
             Shown s;
             s.windowValues = false;
             MiniPump heating;
             avgBlockGetWatts(activePumpCopy(p), s.pump, z, c.inlet[0], load[0], load[1], c.loopFlow);
             avgBlockGetWatts(activePumpCopy(p), heating, z, c.inlet[1], load[0], load[1], c.loopFlow);
             s.pump.capacity[1] = heating.capacity[1];
             s.pump.watts[1] = heating.watts[1];
             s.pump.efficiency[1] = heating.efficiency[1];
             return s;
         }},
    };
    const double shares[] = {0.1, 0.5, 1.0, 1.19, 1.2, 3.0, 10.0};
    const Shape shapes[] = {Shape::BothModes, Shape::CoolingSeason, Shape::HeatingSeason, Shape::NoHours};
    const double loopFlows[] = {1.0, 3.0, 20.0};
    // Rated (85 / 50 °F), below the rated ones and above them.
    const std::array<double, 2> inlets[] = {{85, 50}, {60, 20}, {115, 80}};
    // The usual load-side temperatures, and ones beyond every rated correction point.
    const std::array<double, 2> loadSides[] = {{67, 70}, {100, 30}};
    int evaluations = 0, refusals = 0;
    for (const auto& path : paths)
        for (const pump& p : pumps)
            for (int units = 1; units <= 10; ++units)
                for (double share : shares)
                    for (Shape shape : shapes)
                        for (double loopFlow : loopFlows)
                            for (const auto& inlet : inlets)
                                for (const auto& loadSide : loadSides) {
                                    const Condition c{units, share, shape, loopFlow, inlet, loadSide};
                                    auto z = zoneFor(p, c);
                                    const Shown s = path.run(p, c, *z);
                                    ++evaluations;
                                    const auto where = [&](int m) {
                                        return testing::Message()
                                               << path.name << " " << p.name.toStdString() << " x " << units
                                               << " share " << share << " shape " << int(shape) << " loop "
                                               << loopFlow << " inlet " << inlet[m] << " load side "
                                               << loadSide[m] << " mode " << m;
                                    };
                                    for (int m = 0; m < 2; ++m) {
                                        const Bound b = ratedBound(p, m, units, inlet[m]);
                                        const MiniPump& r = s.pump;
                                        const double peak = avgBlockPeakLoad(*z, m);
                                        ASSERT_TRUE(std::isfinite(r.capacity[m]) &&
                                                    std::isfinite(r.watts[m]) &&
                                                    std::isfinite(r.efficiency[m]))
                                            << where(m);
                                        ASSERT_GE(r.capacity[m], 0) << where(m);
                                        ASSERT_GE(r.watts[m], 0) << where(m);
                                        ASSERT_LE(r.capacity[m], b.capacity) << where(m);
                                        ASSERT_LE(r.efficiency[m], b.cop) << where(m);
                                        if (!s.windowValues) {
                                            // The units' own power for the load they carry (the
                                            // peak, or their capacity below it): no more than
                                            // their rated power, and what it takes at a COP the
                                            // ratings allow.
                                            ASSERT_LE(r.watts[m], b.power) << where(m);
                                            ASSERT_GE(r.watts[m] * b.cop * 3.412,
                                                      std::min(peak, r.capacity[m]) * (1 - 1e-9))
                                                << where(m);
                                            continue;
                                        }
                                        ASSERT_LE(r.watts[m], b.power) << where(m);
                                        ASSERT_GE(r.watts[m] * b.cop * 3.412, r.capacity[m] * (1 - 1e-9))
                                            << where(m);
                                        ASSERT_GE(r.plf[m], 0) << where(m);
                                        ASSERT_LE(r.plf[m], 1) << where(m);
                                        // A peak the units do not carry is told, naming them and the mode.
                                        const QString named = QStringLiteral("Heat pump \"%1\" × %2, %3: ")
                                                                  .arg(p.name)
                                                                  .arg(units)
                                                                  .arg(m == 0 ? "cooling" : "heating");
                                        // A mode without ratings says it credits them nothing.
                                        const QString unrated =
                                            QStringLiteral("Heat pump \"%1\" has no %2 ratings")
                                                .arg(p.name, m == 0 ? "cooling" : "heating");
                                        const bool told = std::any_of(
                                            s.notes.begin(), s.notes.end(), [&](const QString& n) {
                                                return (n.startsWith(named) &&
                                                        n.contains(QStringLiteral(" below the peak load"))) ||
                                                       n.startsWith(unrated);
                                            });
                                        ASSERT_EQ(told, peak > r.capacity[m]) << where(m);
                                        // No shipped pump's units need refusing (nothing shown) anywhere
                                        // here.
                                        refusals += r.capacity[m] == 0 && r.watts[m] == 0 && b.capacity > 0;
                                    }
                                }
    EXPECT_EQ(evaluations, 3 * 11 * 10 * 7 * 4 * 3 * 3 * 2);
    EXPECT_EQ(refusals, 0);
}

// A pump whose curves leave its rating rows between its points: rows of 30
// to 32 kBtu/h at 75 °F, 28 to 29.5 at 85 and 25 to 26 at 95 (2.0 to 2.7 kW),
// and curves of 33 kBtu/h at 2.5 kW at every temperature. At 80 °F one unit
// may show up to 32 x 1.05 = 33.6 kBtu/h and 2.4 x 1.05 = 2.52 kW: the curves
// are shown. At 95 °F it may show 26 x 1.05 = 27.3 kBtu/h: 33 is refused in
// both loads windows, the pump and the quantity named, and nothing shown.
TEST(PumpCapacityBound, CurvesBeyondTheRatingsAtTheEnteringWaterAreRefused) {
    pump p;
    NewDefaultPump(p, 0);
    p.name = QStringLiteral("T-3");
    const double rows[3][2][2] = {{{30, 2.0}, {32, 2.1}}, {{28, 2.3}, {29.5, 2.4}}, {{25, 2.6}, {26, 2.7}}};
    for (int i = 0; i < 3; ++i)
        for (int k = 0; k < 2; ++k) {
            p.ewt[3 + i].flowRate[k].flowRate = k == 0 ? 6 : 8;
            p.ewt[3 + i].flowRate[k].HeatMode[0].capacity = rows[i][k][0];
            p.ewt[3 + i].flowRate[k].HeatMode[0].watts = rows[i][k][1];
        }
    p.coefficients.capacity[0][0] = 33;
    p.coefficients.watts[0][0] = 2.5;
    for (double inlet : {80.0, 95.0}) {
        SCOPED_TRACE(inlet);
        const bool refused = inlet == 95;
        LoadsWindowData d;
        d.inletTemp[0] = inlet;
        AvgBlockConditions a;
        a.inletTemp[0] = inlet;
        auto zm = test::zoneWithGains({0, 20, 0, 0}, {0, 0, 0, 0});
        auto ab = test::zoneWithGains({0, 20, 0, 0}, {0, 0, 0, 0});
        const std::vector<QString> told[] = {SetPumpValues(p, 1, *zm, d, {}),
                                             avgBlockSetPumpValues(p, 1, *ab, a)};
        for (const Zone* z : {zm.get(), ab.get()}) {
            EXPECT_EQ(z->pump()->capacity[0], refused ? 0.0 : 33.0);
            EXPECT_EQ(z->pump()->watts[0], refused ? 0.0 : 2.5);
        }
        for (const auto& notes : told) {
            const bool named = std::any_of(notes.begin(), notes.end(), [](const QString& n) {
                return n.startsWith(QStringLiteral(
                    "Heat pump \"T-3\", cooling: its fitted curves give a capacity of 33.0 kBtu/h"));
            });
            EXPECT_EQ(named, refused) << pumpNotesText(notes).toStdString();
        }
    }
}
