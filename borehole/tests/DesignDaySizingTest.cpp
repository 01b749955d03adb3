#include "borehole/core/DesignDaySizing.h"
#include "borehole/core/BoreholeInputRules.h"
#include "borehole/core/GridFiles.h"
#include "borehole/core/ResultsDisplay.h"
#include "common/core/Folders.h"
#include "common/core/Resources.h"
#include "common/core/Units.h"

#include "borehole/tests/StandardDesign.h"
#include "common/tests/RuleSweep.h"
#include "engineering/core/GFunction.h"
#include "engineering/tests/FieldShapes.h"
#include "loads/core/Zone.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

using namespace cvn;
using namespace cvn::bh;

namespace {

// The two-zone example of the zone load routines.
void twoZones(BoreholeDesign& d) {
    struct Z {
        double cool[4], heat[4], days, hours[2], capacity[2], watts[2];
    } zones[] = {
        {{30, 40, 35, 10}, {20, 15, 18, 25}, 5, {1000, 800}, {48, 36}, {3.5, 3.0}},
        {{12, 18, 24, 6}, {10, 8, 9, 14}, 7, {1200, 900}, {24, 18}, {2.0, 1.6}},
    };
    d.ReDimZoneList(2);
    d.zoneNumber = 2;
    for (int i = 0; i < 2; ++i) {
        auto z = newZoneWithPump();
        for (int b = 0; b < 4; ++b) {
            z->setGains(b, 0, zones[i].cool[b]);
            z->setGains(b, 1, zones[i].heat[b]);
        }
        z->setDays(zones[i].days);
        for (int m = 0; m < 2; ++m) {
            z->setHours(m, zones[i].hours[m]);
            z->pump()->capacity[m] = zones[i].capacity[m];
            z->pump()->watts[m] = zones[i].watts[m];
        }
        d.ZoneList[i] = z;
    }
}

BoreholeDesign exampleDesign() {
    BoreholeDesign d;
    twoZones(d);
    test::standardField(d);
    d.extraKW[0] = 1.0;
    d.extraKW[2] = 0.5;
    d.coolingRange = 10;
    return d;
}

} // namespace

TEST(DesignDaySizing, ChainReproducesTheTwoZoneWorkedValues) {
    BoreholeDesign d = exampleDesign();
    DesignDayState s;
    DesignDaySizing sizing(d, s, {});
    sizing.findPeakLoads();
    sizing.calculatePartLoadRatios();
    sizing.applyHybridShare();
    sizing.calculatePartLoadFactors();
    sizing.calculateSystemCOP();
    sizing.calculateLoadTonHours();
    sizing.sizeHybridSystem(nullptr);
    ASSERT_TRUE(sizing.calculateFluidTemperatures());
    struct Row {
        const char* what;
        double value, expected, tolerance;
    } rows[] = {
        {"cooling peak load", d.peakLoad[0], 59, 1e-12},
        {"heating peak load", d.peakLoad[1], 39, 1e-12},
        {"cooling peak demand", d.heatPumpPower[0], 4.55208, 1e-5},
        {"heating peak demand", d.heatPumpPower[1], 3.32778, 1e-5},
        {"cooling part-load factor", s.partLoadFactor[0], 0.47579, 1e-5},
        {"heating part-load factor", s.partLoadFactor[1], 0.68559, 1e-5},
        {"cooling heat pump COP", d.heatPumpCOP[0], 3.83673, 1e-5},
        {"seasonal COP is the heat pump COP", d.seasonalCOP[1], 3.44054, 1e-5},
        {"cooling system COP", d.systemCOP[0], 2.85718, 1e-5},
        {"annual ground load", d.annualGroundLoad, -7.26110, 1e-5},
        {"cooling system flow", d.systemFlow[0], 14.75, 1e-12},
        {"heating outlet", d.unitOutletTemp[1], 29.3356, 1e-4},
        {"cooling outlet", d.unitOutletTemp[0], 100.0944, 1e-4},
    };
    for (const Row& r : rows)
        EXPECT_NEAR(r.value, r.expected, r.tolerance) << r.what;
    // The length equation with the published pulse resistances and the start penalties.
    s.groundResistances = {0.309915, 0.306286, 0.141009};
    sizing.initializeTemperaturePenalties();
    sizing.calculateDesignLengths();
    EXPECT_NEAR(d.totalLength[0], 1051.31, 0.01);
    EXPECT_NEAR(d.totalLength[1], 662.47, 0.01);
}

// Heat pumps that cannot carry their zone's peak-block load run at full power
// and carry their capacity: the system COP is that of the load carried, and
// never above the best unit's COP; the results panel says so.
TEST(DesignDaySizing, UnitsShortOfThePeakLoadGiveTheCOPOfTheLoadCarried) {
    struct Zone {
        double coolingGains[4], capacity, watts;
    };
    const struct {
        std::vector<Zone> zones;
        double extra0, extra2;
        double systemEER; // worked by hand, 0 where not given
        const char* regime;
    } cases[] = {
        {{{{300, 250, 200, 100}, 36, 2.6}}, 0, 0, 36 / 2.6, "one 36 kBtu/h unit against 300 kBtu/h"},
        {{{{300, 250, 200, 100}, 36, 2.6}}, 1.0, 0.5, 36 / 4.1, "the same with 1.5 kW of pumps"},
        {{{{60, 40, 30, 10}, 48, 3.5}, {{20, 15, 10, 5}, 24, 2.0}}, 1.0, 0.5, 0, "one zone of two short"},
        {{{{30, 40, 35, 10}, 48, 3.5}, {{12, 18, 24, 6}, 24, 2.0}},
         1.0,
         0.5,
         0,
         "units larger than the loads"},
    };
    for (const auto& c : cases) {
        BoreholeDesign d;
        test::standardField(d);
        d.ReDimZoneList(int(c.zones.size()));
        d.zoneNumber = int(c.zones.size());
        for (size_t i = 0; i < c.zones.size(); ++i) {
            auto z = newZoneWithPump();
            for (int b = 0; b < 4; ++b)
                z->setGains(b, 0, c.zones[i].coolingGains[b]);
            z->setDays(7);
            z->setHours(0, 1000);
            z->pump()->capacity[0] = c.zones[i].capacity;
            z->pump()->watts[0] = c.zones[i].watts;
            d.ZoneList[i] = z;
        }
        d.extraKW[0] = c.extra0;
        d.extraKW[2] = c.extra2;
        DesignDayState s;
        DesignDaySizing sizing(d, s, {});
        sizing.findPeakLoads();
        sizing.calculatePartLoadRatios();
        sizing.applyHybridShare();
        sizing.calculatePartLoadFactors();
        sizing.calculateSystemCOP();
        // By hand: at the peak block each unit carries its load up to its capacity and draws
        // its power in proportion.
        int peak = 0;
        for (int b = 1; b < 4; ++b) {
            double sb = 0, sp = 0;
            for (const Zone& z : c.zones) {
                sb += z.coolingGains[b];
                sp += z.coolingGains[peak];
            }
            if (sb > sp) peak = b;
        }
        double carried = 0, power = 0, load = 0, bestCOP = 0;
        for (const Zone& z : c.zones) {
            const double share = std::min(z.coolingGains[peak] / z.capacity, 1.0);
            load += z.coolingGains[peak];
            carried += share * z.capacity;
            power += share * z.watts;
            bestCOP = std::max(bestCOP, z.capacity / 3.412 / z.watts);
        }
        EXPECT_NEAR(d.peakLoad[0], load, 1e-12) << c.regime;
        EXPECT_NEAR(d.heatPumpPower[0], power, 1e-12) << c.regime;
        EXPECT_NEAR(d.systemCOP[0], carried / 3.412 / (power + c.extra0 + c.extra2), 1e-12) << c.regime;
        EXPECT_LE(d.systemCOP[0], bestCOP + 1e-12) << c.regime;
        // The panel says so when the units' total capacity is below the peak
        // load: what they carry and the shortfall, by hand from the zones.
        const ResultsPanelTexts t = resultsPanelTexts(
            d, s, {}, {}, [](int id) { return id == 19531 ? QStringLiteral("%2|%4|%5#%1%3") : QString(); });
        double unitsCapacity = 0;
        for (const Zone& z : c.zones)
            unitsCapacity += z.capacity;
        const bool totalShort = unitsCapacity < load;
        EXPECT_EQ(!t.mode[0].capacityNote.isEmpty(), totalShort) << c.regime;
        if (totalShort) {
            const auto kbtuh = [](double v) {
                return QString::number(v, 'f', 1) + QStringLiteral(" kBtu/h");
            };
            EXPECT_EQ(t.mode[0].capacityNote.section(QLatin1Char('#'), 0, 0),
                      kbtuh(unitsCapacity) + "|" + kbtuh(load - unitsCapacity) + "|" + kbtuh(load))
                << c.regime;
        }
        // One 36 kBtu/h unit at 2.6 kW: EER 13.8 for the unit and the system (not 115.4).
        if (c.systemEER > 0) {
            EXPECT_NEAR(d.systemCOP[0] * 3.412, c.systemEER, 1e-9) << c.regime;
        }
    }
}

TEST(DesignDaySizing, HybridShareScalesThePeaksAndSizesTheTower) {
    BoreholeDesign d = exampleDesign();
    d.hybridRecalculation = true;
    d.hybridLoadPercent = {20, 10};
    d.peakOnly = {0, 1};
    DesignDayState s;
    DesignDaySizing sizing(d, s, {});
    sizing.findPeakLoads();
    sizing.calculatePartLoadRatios();
    sizing.applyHybridShare();
    sizing.calculatePartLoadFactors();
    sizing.calculateSystemCOP();
    sizing.calculateLoadTonHours();
    sizing.sizeHybridSystem(nullptr);
    EXPECT_NEAR(d.peakLoad[0], 47.2, 1e-12);
    EXPECT_NEAR(d.peakLoad[1], 35.1, 1e-12);
    EXPECT_NEAR(s.originalPeakLoad[0], 59, 1e-12);
    EXPECT_NEAR(d.condenserCapacity, 11.8, 1e-9);
    EXPECT_NEAR(d.coolingTowerHours, 1166.10, 0.01);
    EXPECT_NEAR(d.boilerCapacity, 3.9, 1e-9);
    EXPECT_NEAR(d.annualGroundLoad, -5.28091, 1e-5);
    EXPECT_NEAR(d.coolingTowerFlow, 2.35730, 1e-5); // 10 F range, water
    // A plain Calculate puts the hybrid values back to 0.
    d.hybridRecalculation = false;
    sizing.applyHybridShare();
    EXPECT_EQ(d.hybridLoadPercent[0], 0);
    EXPECT_EQ(d.condenserCapacity, 0);
    EXPECT_EQ(d.boilerCapacity, 0);
}

// A hybrid system's efficiency at each share of the peak on the ground: the
// whole peak load against the heat pumps' whole power at peak (worked by hand
// from the two zones: 35 of 48 kBtu/h at 3.5 kW plus 24 of 24 at 2.0 kW in
// cooling, 25 of 36 at 3.0 plus 14 of 18 at 1.6 in heating) with the extra
// items, the tower's pump and fan in cooling once it takes a share. Never
// above the units' own COP, whatever the share.
class HybridShareSystemCOP : public ::testing::TestWithParam<double> {};

TEST_P(HybridShareSystemCOP, IsTheWholeSystemsAndNeverAboveTheUnits) {
    const double share = GetParam(); // % of each mode's peak off the ground
    BoreholeDesign d = exampleDesign();
    d.extraKW[3] = 0.4; // tower pump
    d.extraKW[5] = 0.3; // tower fan
    d.hybridRecalculation = true;
    d.hybridLoadPercent = {share, share};
    DesignDayState s;
    DesignDaySizing sizing(d, s, {});
    sizing.findPeakLoads();
    sizing.calculatePartLoadRatios();
    sizing.applyHybridShare();
    sizing.calculatePartLoadFactors();
    sizing.calculateSystemCOP();
    const double power[2] = {3.5 * 35 / 48 + 2.0, 3.0 * 25 / 36 + 1.6 * 14 / 18}; // kW
    const double load[2] = {59, 39};                                              // kBtu/h
    const double unitCOP[2] = {72 / 3.412 / 5.5, 54 / 3.412 / 4.6};
    const double tower = share != 0 ? 0.4 + 0.3 : 0.0;
    const double expected[2] = {load[0] / 3.412 / (power[0] + 1.0 + 0.5 + tower),
                                load[1] / 3.412 / (power[1] + 1.0 + 0.5)};
    for (int m = 0; m < 2; ++m) {
        EXPECT_NEAR(d.systemCOP[m], expected[m], 1e-9) << "mode " << m;
        EXPECT_NEAR(d.heatPumpCOP[m], unitCOP[m], 1e-9) << "mode " << m;
        EXPECT_LE(d.systemCOP[m], d.heatPumpCOP[m]) << "mode " << m;
    }
}

INSTANTIATE_TEST_SUITE_P(Shares, HybridShareSystemCOP,
                         ::testing::Values(0.0, 10.0, 25.0, 50.0, 75.0, 90.0, 100.0), [](const auto& i) {
                             return "HybridShare" + std::to_string(int(i.param)) + "Percent";
                         });

// ---- the length solve ------------------------------------------------------

namespace {

// A side's equation L = F(L) with a penalty K / L: F(L) = N / (B - K / L), no
// length where the denominator turns against N (below the pole, when the
// penalty works against the side). Root by hand: L = (N + K) / B, and there
// F'(L) = -K / N.
struct SideEquation {
    double N, B, K;
    double operator()(double L) const {
        const double F = N / (B - K / L);
        return F > 0 ? F : 0;
    }
    bool belowPole(double L) const { return N / B > 0 && N / (B - K / L) <= 0; }
    double root() const { return (N + K) / B; }
    double slope() const { return -K / N; }
};

struct Solved {
    LengthRootSolve::State state;
    double length; // F at the last trial
    int passes;
};

Solved solve(const SideEquation& f, double start) {
    LengthRootSolve solve;
    double L = start, F = 0;
    int passes = 0;
    do {
        ++passes;
        F = f(L);
        solve.step(L, F, f.belowPole(L));
        L = solve.next();
    } while (solve.state() == LengthRootSolve::State::Searching && passes < 100);
    return {solve.state(), F, passes};
}

// Plain substitution with the 1 % test: the length it settles on, or 0 when
// it does not within 100 passes or leaves the positive lengths.
double substitute(const std::function<double(double)>& f, double start) {
    double L = start;
    for (int pass = 0; pass < 100; ++pass) {
        const double F = f(L);
        if (F <= 1) return 0;
        if (std::abs(1 - L / F) <= 0.01) return F;
        L = F;
    }
    return 0;
}

} // namespace

TEST(LengthRootSolve, FindsTheRootWhereSubstitutionOvershoots) {
    struct Case {
        const char* regime;
        SideEquation f;
        double start;
    } cases[] = {
        {"slope -1.5 (penalty 18 F of a 30 F difference)", {12000, 30, 18000}, 1500},
        {"slope -5, first trial far above", {5000, 30, 25000}, 20000},
        {"slope -5, first trial below the pole", {5000, 30, 25000}, 300},
        {"cooling signs, slope -1.5", {-12000, -30, -18000}, 700},
    };
    for (const Case& c : cases) {
        ASSERT_LT(c.f.slope(), -1) << c.regime;
        EXPECT_EQ(substitute(c.f, c.start), 0.0) << c.regime << ": built to run away under substitution";
        const Solved s = solve(c.f, c.start);
        EXPECT_EQ(s.state, LengthRootSolve::State::Converged) << c.regime;
        EXPECT_NEAR(s.length / c.f.root(), 1.0, 0.01) << c.regime;
        EXPECT_LT(s.passes, 30) << c.regime;
    }
}

TEST(LengthRootSolve, KeepsWhatSubstitutionFindsWhereItConverges) {
    struct Case {
        const char* regime;
        SideEquation f;
        double start;
    } cases[] = {
        {"penalty for the side, slope 0.5, from above", {40000, 30, -20000}, 3000},
        {"penalty for the side, slope 0.5, from below", {40000, 30, -20000}, 100},
        {"penalty against the side, slope -0.3", {20000, 30, 6000}, 2000},
    };
    for (const Case& c : cases) {
        const double substituted = substitute(c.f, c.start);
        ASSERT_GT(substituted, 0) << c.regime;
        const Solved s = solve(c.f, c.start);
        EXPECT_EQ(s.state, LengthRootSolve::State::Converged) << c.regime;
        EXPECT_NEAR(s.length / substituted, 1.0, 0.01) << c.regime;
        EXPECT_NEAR(s.length / c.f.root(), 1.0, 0.02) << c.regime;
    }
}

TEST(LengthRootSolve, NoPositiveRootNeedsNoLength) {
    // The penalty for the side alone covers its demand: (N + K) / B < 0; and a side without load.
    const SideEquation covered{20000, 30, -50000}, noLoad{0, 30, -50000};
    ASSERT_LT(covered.root(), 0);
    EXPECT_EQ(solve(covered, 2000).state, LengthRootSolve::State::NoLength);
    EXPECT_EQ(solve(noLoad, 2000).state, LengthRootSolve::State::NoLength);
    EXPECT_EQ(solve(noLoad, 0).state, LengthRootSolve::State::NoLength);
}

namespace {

// The example's zones with other full-load hours; the rest of the example
// design on a 5 x 5 field for 20 years.
BoreholeDesign fieldDesign(double coolingHours, double heatingHours, double coolingInlet, double separation) {
    BoreholeDesign d = exampleDesign();
    for (int z = 0; z < 2; ++z) {
        d.ZoneList[z]->setHours(0, coolingHours);
        d.ZoneList[z]->setHours(1, heatingHours);
    }
    d.inletTemp = {coolingInlet, 35};
    d.numberOfYears = 20;
    d.patternRows = {5, 5};
    d.numberOfBoreholes = 25;
    d.separationDistance = separation;
    return d;
}

// Each side's equation with the line-source penalty, after the chain: the
// penalty is proportional to the annual load over the length (Tp = K / L,
// K taken from the library at one point), and the length equation is
// L = N / (B - Tp) with N = 1000 [qa Rga + (s Q - 3.412 W)(Rb + PLF Rgm + Fsc Rgd)].
std::array<SideEquation, 2> sideEquations(const BoreholeDesign& d, const DesignDayState& s) {
    ModeValues unitPenalty{};
    EXPECT_TRUE(modCalculations::CalculateTemperaturePenaltyLineSource(
        d.separationDistance, d.diffusionLimit, static_cast<int>(d.patternRows[0]),
        static_cast<int>(d.patternRows[1]), d.soilDiffusivity, d.soilConductivity, d.numberOfYears, 1.0,
        {1.0, 1.0}, s.neighbourCounts, unitPenalty));
    const double fsc = 1.04; // one loop per bore at 3 gpm per ton
    const double* R = s.groundResistances.data();
    std::array<SideEquation, 2> sides{};
    for (int m = 0; m < 2; ++m) {
        const double sign = m == 0 ? -1 : 1;
        sides[m].N = 1000 * (R[0] * d.annualGroundLoad +
                             (d.boreholeResistance + R[1] * s.partLoadFactor[m] + fsc * R[2]) *
                                 (sign * d.peakLoad[m] - 3.412 * d.heatPumpPower[m]));
        sides[m].B = d.groundTemp - (d.inletTemp[m] + d.unitOutletTemp[m]) / 2.0;
        sides[m].K = unitPenalty[0] * d.annualGroundLoad;
    }
    return sides;
}

struct Sized {
    ModeValues length, penalty, start;
    std::array<SideEquation, 2> sides;
    std::vector<QString> messages;
    int passes, heatCoolIndex;
    double governingYear;
};

// eachPass, when given, sees the design and the state at each pass whose
// penalty reads the field's table (the chain's and the length iteration's).
Sized size(BoreholeDesign& d,
           const std::function<void(const BoreholeDesign&, const DesignDayState&)>& eachPass = {},
           DesignDayState* state = nullptr) {
    DesignDayState own;
    DesignDayState& s = state ? *state : own;
    Sized out;
    SizingHooks hooks;
    hooks.message = [&](const QString& m) { out.messages.push_back(m); };
    if (eachPass) hooks.showIntermediateResults = [&d, &s, &eachPass] { eachPass(d, s); };
    DesignDaySizing sizing(d, s, hooks);
    sizing.findPeakLoads();
    sizing.calculatePartLoadRatios();
    sizing.applyHybridShare();
    d.gFunctionStale = d.useGFunction;
    EXPECT_TRUE(sizing.runChain(nullptr, nullptr));
    sizing.calculateDesignLengths(); // as Calculate does before the iteration
    out.start = d.totalLength;
    out.sides = sideEquations(d, s);
    out.passes = sizing.iterateLengths();
    out.length = d.totalLength;
    out.penalty = d.temperaturePenalty;
    out.heatCoolIndex = s.heatCoolIndex;
    out.governingYear = s.governingYear;
    return out;
}

} // namespace

namespace {
// Each side's equation for a prediction time of `years`: the pulse
// resistances and the line-source penalty of that time, the rest of the
// chain as it ran. The first design month (`years` 0) has no year of ground
// load before it: no yearly pulse and no penalty.
std::array<SideEquation, 2> sideEquationsFor(const BoreholeDesign& sized, const DesignDayState& s,
                                             double years) {
    BoreholeDesign d = sized;
    if (years == 0) {
        d.annualGroundLoad = 0;
        years = 1; // the month and the peak pulse do not depend on it
    }
    d.numberOfYears = years;
    DesignDayState at = s;
    EXPECT_TRUE(modCalculations::CalculateGroundResistances(at.groundResistances, s.peakBlock,
                                                            d.boreholeDiameter / 12.0, years,
                                                            d.soilDiffusivity, d.soilConductivity));
    return sideEquations(d, at);
}
} // namespace

// The field is sized for the first year of the prediction time as well as
// the last, and keeps the longer. By hand, each side of each year: L = (N + K)
// / B, the first year's design month with no yearly load before it. A field
// whose yearly heat balance warms the ground sizes its heating side in the
// first year, before the warming helps it; a field whose yearly balance works
// against its controlling side sizes it in the last.
TEST(DesignDaySizing, TheYearThatNeedsTheLongerFieldGovernsIt) {
    struct Case {
        const char* regime;
        double coolingHours, heatingHours, coolingInlet, heatingInlet, separation;
        double governing;            // year
        double heatingPeakScale = 1; // the zones' heating loads scaled
    };
    const Case cases[] = {
        {"cooling-dominated, cooling governs: the last year", 2000, 500, 90, 35, 15, 20},
        {"heating-dominated, heating governs: the last year", 300, 2500, 90, 35, 15, 20},
        {"warming field, a heating peak three times the example's governs: the first year", 1500, 300, 95, 30,
         15, 1, 3},
        {"cooling field, cooling peak governs: the first year", 400, 1600, 70, 40, 15, 1},
    };
    for (const Case& c : cases) {
        BoreholeDesign d = fieldDesign(c.coolingHours, c.heatingHours, c.coolingInlet, c.separation);
        d.inletTemp[1] = c.heatingInlet;
        for (int z = 0; z < 2; ++z)
            for (int b = 0; b < 4; ++b)
                d.ZoneList[z]->setGains(b, 1, d.ZoneList[z]->gains(b, 1) * c.heatingPeakScale);
        DesignDayState s;
        SizingHooks hooks;
        std::vector<QString> messages;
        hooks.message = [&](const QString& m) { messages.push_back(m); };
        DesignDaySizing sizing(d, s, hooks);
        sizing.findPeakLoads();
        sizing.calculatePartLoadRatios();
        sizing.applyHybridShare();
        ASSERT_TRUE(sizing.runChain(nullptr, nullptr)) << c.regime;
        sizing.calculateDesignLengths();
        const std::array<SideEquation, 2> last = sideEquationsFor(d, s, 20),
                                          first = sideEquationsFor(d, s, 0);
        sizing.iterateLengths();
        ASSERT_FALSE(sizing.failed()) << c.regime;
        auto longest = [](const std::array<SideEquation, 2>& e) {
            return std::max(std::max(e[0].root(), 0.0), std::max(e[1].root(), 0.0));
        };
        const double year = longest(first) > longest(last) ? 1 : 20;
        EXPECT_EQ(year, c.governing) << c.regime;
        EXPECT_EQ(s.governingYear, year) << c.regime;
        const std::array<SideEquation, 2>& governing = year == 1 ? first : last;
        const int m = governing[0].root() > governing[1].root() ? 0 : 1;
        EXPECT_NEAR(std::max(d.totalLength[0], d.totalLength[1]) / governing[m].root(), 1.0, 0.01)
            << c.regime;
        EXPECT_EQ(d.numberOfYears, 20) << c.regime << ": the prediction time stays the design's";
    }
}

namespace {
double penaltyTimesLength(const BoreholeDesign& d, double H);
} // namespace

// A run says what the sizing it keeps found: a side with a length carries no
// message that it needs none, and a side with a load and no length says
// why. The first year governs each side here, once where the last year's
// sizing gave that side no length (its message would stand beside the first
// year's length) and once where it gave one, by each penalty (with the
// g-function those regimes need other loads). By hand, as above: each side of
// each year L = (N + K) / B; a side needs no length where its root is 1 ft
// or less, its penalty K / L lies beyond 100 F, or its inlet leaves no
// temperature difference to the ground.
TEST(DesignDaySizing, TheMessagesAreThoseOfTheSizingTheFieldKeeps) {
    enum Methods { LineSource = 1, GFunction = 2, Both = 3 };
    struct Case {
        const char* regime;
        double coolingHours, heatingHours, coolingInlet, separation, heatingPeakScale;
        int side;          // the side the first year governs
        bool lastYearNone; // the last year's sizing gives that side no length
        int methods;
    };
    const Case cases[] = {
        {"warming field, heating peak x3: no heating length in the last year", 1700, 50, 90, 10, 3, 1, true,
         LineSource},
        {"warming field, heating peak x5: no heating length in the last year", 3500, 50, 90, 10, 5, 1, true,
         GFunction},
        {"heating peak x2: heating needs a length in both years", 300, 50, 90, 15, 2, 1, false, Both},
        {"cooled field, cooling inlet 65 F: no cooling length in the last year", 100, 3500, 65, 10, 1, 0,
         true, LineSource},
        {"cooled field, 5000 heating hours: no cooling length in the last year", 100, 5000, 65, 10, 1, 0,
         true, GFunction},
        {"cooled field at 15 ft: cooling needs a length in both years", 100, 1600, 65, 15, 1, 0, false, Both},
        {"cooling inlet at the ground temperature: no cooling length in either year", 300, 50, 55, 15, 2, 1,
         false, Both},
        // The last year's sizing finds no length on either side: the run
        // stands on the first year's.
        {"cooling inlet at the ground temperature, warming field: no length on either side in the last year",
         1700, 50, 55, 10, 3, 1, true, LineSource},
    };
    ASSERT_NE(loadResourceLibrary(1033), 0);
    const std::string noLength[2] = {GetResourceText(18042).toStdString(),
                                     GetResourceText(18043).toStdString()};
    const std::string noDifference[2] = {GetResourceText(16200).toStdString(),
                                         GetResourceText(16201).toStdString()};
    for (const bool gFunction : {false, true})
        for (const Case& c : cases) {
            if (!(c.methods & (gFunction ? GFunction : LineSource))) continue;
            BoreholeDesign d = fieldDesign(c.coolingHours, c.heatingHours, c.coolingInlet, c.separation);
            d.useGFunction = gFunction;
            const std::string what = std::string(c.regime) + (gFunction ? ", g-function" : ", line source");
            for (int z = 0; z < 2; ++z)
                for (int b = 0; b < 4; ++b)
                    d.ZoneList[z]->setGains(b, 1, d.ZoneList[z]->gains(b, 1) * c.heatingPeakScale);
            const bool flat[2] = {d.inletTemp[0] <= d.groundTemp, d.inletTemp[1] >= d.groundTemp};
            DesignDayState s;
            SizingHooks hooks;
            std::vector<std::string> messages;
            hooks.message = [&](const QString& m) { messages.push_back(m.toStdString()); };
            DesignDaySizing sizing(d, s, hooks);
            sizing.findPeakLoads();
            sizing.calculatePartLoadRatios();
            sizing.applyHybridShare();
            d.gFunctionStale = gFunction;
            ASSERT_TRUE(sizing.runChain(nullptr, nullptr)) << what;
            sizing.calculateDesignLengths();
            const std::array<SideEquation, 2> last = sideEquationsFor(d, s, 20),
                                              first = sideEquationsFor(d, s, 0);
            const auto length = [&](const std::array<SideEquation, 2>& e, int m) {
                const double L = e[m].root();
                return flat[m] || L <= 1 || std::abs(e[m].K / L) > 100 ? 0.0 : L;
            };
            // The premise (the closed form holds for the line source alone): the
            // first year governs c.side, whose last-year length is as the case says.
            if (!gFunction) {
                ASSERT_GT(length(first, c.side), std::max(length(last, 0), length(last, 1))) << what;
                ASSERT_GT(length(first, c.side), length(first, 1 - c.side)) << what;
                ASSERT_EQ(length(last, c.side) == 0, c.lastYearNone) << what;
            }
            sizing.iterateLengths();
            ASSERT_FALSE(sizing.failed()) << what;
            EXPECT_EQ(s.governingYear, 1) << what;
            std::vector<std::string> expected;
            for (int m = 0; m < 2; ++m) {
                const double L = gFunction ? d.totalLength[m] : length(first, m);
                if (L > 0) {
                    EXPECT_NEAR(d.totalLength[m] / L, 1.0, 0.01) << what << ", side " << m;
                    // The penalty shown is that of the kept field over the whole prediction time.
                    const double TpL =
                        gFunction ? penaltyTimesLength(d, std::max(d.totalLength[0], d.totalLength[1]) /
                                                              d.numberOfBoreholes)
                                  : last[m].K;
                    EXPECT_NEAR(d.temperaturePenalty[m] / (TpL / d.totalLength[m]), 1.0, 1e-6)
                        << what << ", side " << m;
                } else {
                    EXPECT_EQ(d.totalLength[m], 0.0) << what << ", side " << m;
                    EXPECT_EQ(d.temperaturePenalty[m], 0.0) << what << ", side " << m;
                    expected.push_back(flat[m] ? noDifference[m] : noLength[m]);
                }
            }
            EXPECT_EQ(messages, expected) << what;
        }
}

TEST(DesignDaySizing, LengthIterationSettlesOnTheFixedPointOfLengthAndPenalty) {
    BoreholeDesign d = exampleDesign();
    const Sized r = size(d);
    EXPECT_GE(r.passes, 2);
    EXPECT_LT(r.passes, 100);
    EXPECT_TRUE(r.messages.empty());
    for (int m = 0; m < 2; ++m) {
        EXPECT_NEAR(r.length[m] / r.sides[m].root(), 1.0, 0.01) << m;
        // Substitution settles here too; the solve keeps its result.
        EXPECT_NEAR(r.length[m] / substitute(r.sides[m], r.start[m]), 1.0, 0.01) << m;
    }
    // Cooling needs the longer field here: heating is shown grey.
    EXPECT_GT(d.totalLength[0], d.totalLength[1]);
    EXPECT_EQ(r.heatCoolIndex, 0);
}

TEST(DesignDaySizing, AFieldWhosePenaltyMakesSubstitutionRunAwayIsSizedAtItsRoot) {
    // Cooling-dominated (2500 cooling hours, 300 heating) at 10 ft spacing
    // with cooling fluid at 80 F: the field warms so much that the cooling
    // side's map falls with slope below -1 (substitution overshoots further
    // each pass and leaves the positive lengths), while its root lies at a
    // penalty below 20 F. The same warming covers all the heating demand:
    // heating has no positive root and needs no length, and says so.
    BoreholeDesign d = fieldDesign(2500, 300, 80, 10);
    const Sized r = size(d);
    const SideEquation& cooling = r.sides[0];
    ASSERT_LT(cooling.slope(), -1);
    ASSERT_LT(std::abs(cooling.K / cooling.root()), 20);
    EXPECT_EQ(substitute(cooling, r.start[0]), 0.0) << "runs away under substitution";
    ASSERT_EQ(r.messages.size(), 1u);
    EXPECT_EQ(r.messages[0], GetResourceText(18043)); // heating: covered by the field
    EXPECT_NEAR(r.length[0] / cooling.root(), 1.0, 0.01);
    EXPECT_NEAR(r.penalty[0] / (cooling.K / cooling.root()), 1.0, 0.01);
    ASSERT_LT(r.sides[1].root(), 0);
    EXPECT_EQ(r.length[1], 0.0);
    EXPECT_EQ(r.penalty[1], 0.0);
    EXPECT_LT(r.passes, 20);
}

TEST(DesignDaySizing, ARootBeyondTheRangeOfThePenaltyNeedsNoLength) {
    // 1700 cooling hours against 300 heating: the warming of the field all
    // but covers the heating demand. Heating's root is a few dozen feet with
    // a penalty of well over 100 F: no length, and the message says why.
    BoreholeDesign d = fieldDesign(1700, 300, 90, 20);
    const Sized r = size(d);
    const SideEquation& heating = r.sides[1];
    ASSERT_GT(heating.root(), 1);
    ASSERT_GT(std::abs(heating.K / heating.root()), 100);
    ASSERT_EQ(r.messages.size(), 1u);
    EXPECT_EQ(r.messages[0], GetResourceText(18043));
    EXPECT_EQ(r.length[1], 0.0);
    EXPECT_EQ(r.penalty[1], 0.0);
    EXPECT_NEAR(r.length[0] / r.sides[0].root(), 1.0, 0.01);
}

// With the g-function penalty the field's response depends on the bore
// depth. Each field is sized; then, apart from the iteration, the field's
// table is built at the depth found and the length equation evaluated with
// it: the sized length must be the equation's own (within the iteration's
// 1 %). A table kept at the first pass's depth fails this where the root lies
// far from that depth (a dense field heated or cooled for decades).
struct GFunctionField {
    const char* name;
    double coolingHours, heatingHours, coolingInlet, separation; // h, h, F, ft
    double rows, years;
};

void PrintTo(const GFunctionField& c, std::ostream* os) {
    *os << c.name;
}

class GFunctionSizing : public ::testing::TestWithParam<GFunctionField> {};

TEST_P(GFunctionSizing, LengthSatisfiesItsEquationWithTheTableOfItsOwnDepth) {
    const GFunctionField f = GetParam();
    BoreholeDesign d = fieldDesign(f.coolingHours, f.heatingHours, f.coolingInlet, f.separation);
    d.patternRows = {f.rows, f.rows};
    d.numberOfBoreholes = int16_t(f.rows * f.rows);
    d.numberOfYears = f.years;
    d.useGFunction = true;
    const Sized r = size(d);
    // A side the field covers says so; no other message.
    for (const QString& m : r.messages)
        EXPECT_TRUE(m == GetResourceText(18042) || m == GetResourceText(18043)) << m.toStdString();
    const int c = r.length[0] >= r.length[1] ? 0 : 1;
    ASSERT_GT(r.length[c], 1.0);

    // The second calculation: the chain again for the year that governs the
    // length, the table built at the sized depth, the penalty and the
    // lengths once.
    const double years = d.numberOfYears;
    d.numberOfYears = r.governingYear;
    DesignDayState s;
    DesignDaySizing sizing(d, s, {});
    sizing.findPeakLoads();
    sizing.calculatePartLoadRatios();
    sizing.applyHybridShare();
    d.gFunctionStale = true;
    ASSERT_TRUE(sizing.runChain(nullptr, nullptr));
    if (r.governingYear == 1) d.annualGroundLoad = 0; // the first design month: no year before it
    d.totalLength = r.length;
    ASSERT_TRUE(sizing.computeFieldGFunction(nullptr));
    EXPECT_NEAR(s.gFunctionDepth, r.length[c] / d.numberOfBoreholes, 1e-9);
    ASSERT_TRUE(sizing.updateTemperaturePenalty());
    sizing.calculateDesignLengths();
    EXPECT_NEAR(d.totalLength[c] / r.length[c], 1.0, 0.011) << "sized " << r.length[c] << " ft";
    EXPECT_TRUE(r.governingYear == 1 || r.governingYear == years) << r.governingYear;
}

INSTANTIATE_TEST_SUITE_P(
    Fields, GFunctionSizing,
    ::testing::Values(GFunctionField{"WarmingFieldAt10ft", 2500, 300, 80, 10, 5, 20},
                      GFunctionField{"Dense7x7HeatedAt16ft", 300, 2500, 90, 16.4, 7, 10},
                      GFunctionField{"Field5x5At26ftFor20Years", 2000, 600, 85, 26.2, 5, 20},
                      GFunctionField{"Field10x10At20ft", 1500, 1500, 85, 20, 10, 20}),
    [](const ::testing::TestParamInfo<GFunctionField>& i) { return std::string(i.param.name); });

namespace {

// The field's penalty written apart from the sizing: the library's table of
// the a x b field built at the bore depth H (ft), read at the prediction time
// by linear interpolation between its rows, less ln(r / rb) at the diffusion
// limit; Tp L = 1000 qa gr / (2 pi k) is the same for every length L.
double penaltyTimesLength(const BoreholeDesign& d, double H) {
    GFunctionTable table;
    int bores = 0;
    const int a = static_cast<int>(d.patternRows[0]), b = static_cast<int>(d.patternRows[1]);
    EXPECT_TRUE(modGFunction::CalculateGFunction(nullptr, table, H, d.soilDiffusivity,
                                                 d.boreholeDiameter / 12.0, a, b, d.separationDistance, false,
                                                 QString(), bores));
    EXPECT_EQ(bores, a * b);
    const double alpha = d.soilDiffusivity / 930001.85856; // m2/s
    const double Hm = H * 0.3048;
    const double lnt = std::log(d.numberOfYears * 365 * 24 * 3600.0 / (Hm * Hm / (9 * alpha)));
    double g = table.value(0, 1);
    for (int row = 0; row < GFunctionTable::LastTimeRow; ++row) {
        const double x0 = table.value(row, 0), x1 = table.value(row + 1, 0);
        if (lnt >= x0 && lnt <= x1)
            g = table.value(row, 1) +
                (lnt - x0) / (x1 - x0) * (table.value(row + 1, 1) - table.value(row, 1));
    }
    if (lnt > table.value(GFunctionTable::LastTimeRow, 0)) g = table.value(GFunctionTable::LastTimeRow, 1);
    const double gr = g - std::log(d.diffusionLimit / (d.boreholeDiameter / 24.0));
    return 1000 * d.annualGroundLoad * gr / (2 * std::numbers::pi * d.soilConductivity);
}

// The longer side's length per bore (ft) that the three-pulse equation gives
// with the penalty of a field of bore depth H: L = (N + Tp L) / B per side.
double requiredDepth(const BoreholeDesign& d, const std::array<SideEquation, 2>& sides, double H) {
    const double TpL = penaltyTimesLength(d, H);
    double longest = 0;
    for (const SideEquation& side : sides)
        longest = std::max(longest, (side.N + TpL) / side.B);
    return longest / d.numberOfBoreholes;
}

// The bore depth H whose own field penalty asks for H again, by bisection
// between a depth that asks for more and one that asks for less.
double consistentDepth(const BoreholeDesign& d, const std::array<SideEquation, 2>& sides) {
    double low = 20, high = 2000; // ft
    EXPECT_GT(requiredDepth(d, sides, low), low);
    EXPECT_LT(requiredDepth(d, sides, high), high);
    while (high - low > 1e-4) {
        const double H = 0.5 * (low + high);
        (requiredDepth(d, sides, H) > H ? low : high) = H;
    }
    return 0.5 * (low + high);
}

} // namespace

// Two fields sized with the g-function where the first pass's depth lies far
// from the root: a dense 7 x 7 field at 5 m heated for 10 years (24 % deeper
// at the first pass) and a 5 x 5 field at 8 m cooled for 20 years (42 %
// deeper). A table kept at the first pass's depth gave 44.0 m and 115.8 m
// per bore. The sized depth must be the one whose own field table
// satisfies the three-pulse equation, found here by a second calculation.
struct ConsistentField {
    const char* name;
    double coolingHours, heatingHours, coolingInlet; // h, h, F
    double separation;                               // m
    double rows, years, loads;                       // loads: times the example's zones
    int controlling;                                 // 0 cooling, 1 heating
};

void PrintTo(const ConsistentField& c, std::ostream* os) {
    *os << c.name;
}

class FieldTableAtTheSizedDepth : public ::testing::TestWithParam<ConsistentField> {};

TEST_P(FieldTableAtTheSizedDepth, SizedDepthSolvesTheEquationWithItsOwnTable) {
    const ConsistentField f = GetParam();
    BoreholeDesign d = fieldDesign(f.coolingHours, f.heatingHours, f.coolingInlet, f.separation / 0.3048);
    for (int z = 0; z < d.zoneNumber; ++z) {
        const auto& zone = d.ZoneList[z];
        for (int m = 0; m < 2; ++m) {
            for (int b = 0; b < 4; ++b)
                zone->setGains(b, m, f.loads * zone->gains(b, m));
            zone->pump()->capacity[m] *= f.loads;
            zone->pump()->watts[m] *= f.loads;
        }
    }
    d.patternRows = {f.rows, f.rows};
    d.numberOfBoreholes = int16_t(f.rows * f.rows);
    d.numberOfYears = f.years;
    d.useGFunction = true;
    const Sized r = size(d);
    // The side that does not control may need no length of its own, and says so.
    for (const QString& m : r.messages)
        ASSERT_EQ(m, GetResourceText(f.controlling == 0 ? 18043 : 18042));
    EXPECT_GT(r.length[f.controlling], r.length[1 - f.controlling]);
    const double sized = r.length[f.controlling] / d.numberOfBoreholes;
    const double first = std::max(r.start[0], r.start[1]) / d.numberOfBoreholes;
    ASSERT_GT(std::abs(first / sized - 1), 0.2) << "the first pass lies far from the root";

    const double H = consistentDepth(d, r.sides);
    EXPECT_NEAR(sized / H, 1.0, 0.01)
        << "sized " << sized * 0.3048 << " m, consistent " << H * 0.3048 << " m";
}

INSTANTIATE_TEST_SUITE_P(
    Fields, FieldTableAtTheSizedDepth,
    ::testing::Values(ConsistentField{"Field7x7At5mHeatedFor10Years", 300, 2500, 90, 5, 7, 10, 6, 1},
                      ConsistentField{"Field5x5At8mCooledFor20Years", 2000, 600, 85, 8, 5, 20, 5, 0},
                      ConsistentField{"Dense5x5At4mCooledFor10Years", 2000, 600, 85, 4, 5, 10, 5, 0},
                      ConsistentField{"Dense5x5At4mCooledFor20Years", 2000, 600, 85, 4, 5, 20, 5, 0},
                      ConsistentField{"Dense5x5At4mCooledFor30Years", 2000, 600, 85, 4, 5, 30, 5, 0},
                      ConsistentField{"Dense5x5At4mCooledFor40Years", 2000, 600, 85, 4, 5, 40, 5, 0},
                      ConsistentField{"Dense7x7At4mHeatedFor30Years", 300, 2500, 90, 4, 7, 30, 6, 1},
                      ConsistentField{"Dense6x6At3mCooledFor50Years", 2200, 400, 85, 3, 6, 50, 6, 0}),
    [](const ::testing::TestParamInfo<ConsistentField>& i) { return std::string(i.param.name); });

TEST(DesignDaySizing, NoLoadOnEitherSideIsReported) {
    BoreholeDesign d = exampleDesign();
    for (int z = 0; z < 2; ++z)
        for (int b = 0; b < 4; ++b)
            for (int m = 0; m < 2; ++m)
                d.ZoneList[z]->setGains(b, m, 0);
    const Sized r = size(d);
    ASSERT_EQ(r.messages.size(), 1u);
    // The inputs to change, never the iteration's count.
    EXPECT_EQ(r.messages[0], notSettledText(false));
    EXPECT_FALSE(test::showsSolverWords(r.messages[0])) << r.messages[0].toStdString();
    EXPECT_EQ(r.length, (ModeValues{0, 0}));
}

// A ground warmer than both inlets, past the check Calculate runs before the
// sizing (and a fixed field in such a ground): whatever stops the sizing
// names the inputs to change, never the iteration's count.
TEST(DesignDaySizing, ASizingThatDoesNotSettleNamesItsInputsNotItsPasses) {
    ASSERT_NE(loadResourceLibrary(1033), 0);
    for (const bool fixedLength : {false, true}) {
        for (const double ground : {120.0, 150.0, 176.0, 212.0}) {
            SCOPED_TRACE((fixedLength ? "fixed length, ground " : "ground ") + std::to_string(ground));
            BoreholeDesign d = exampleDesign();
            d.groundTemp = ground;
            d.inletTemp = {90, 40};
            d.fixedLengthMode = fixedLength;
            d.fixedBoreLength = 300;
            DesignDayState s;
            std::vector<QString> messages;
            SizingHooks hooks;
            hooks.message = [&](const QString& m) { messages.push_back(m); };
            DesignDaySizing sizing(d, s, hooks);
            sizing.findPeakLoads();
            sizing.calculatePartLoadRatios();
            sizing.applyHybridShare();
            d.gFunctionStale = d.useGFunction;
            if (!sizing.runChain(nullptr, nullptr)) continue;
            sizing.calculateDesignLengths();
            (void)sizing.iterateLengths();
            for (const QString& m : messages) {
                EXPECT_FALSE(test::showsSolverWords(m)) << m.toStdString();
                EXPECT_TRUE(m.contains(QStringLiteral("ground temperature"), Qt::CaseInsensitive) ||
                            m.contains(QStringLiteral("bore length"), Qt::CaseInsensitive))
                    << m.toStdString();
            }
            if (!sizing.failed()) continue;
            EXPECT_FALSE(messages.empty());
        }
    }
}

namespace {
// A table's progress that counts the values it was given.
struct CountingProgress : GFunctionProgress {
    int values = 0;
    double minimum() const override { return 0.0; }
    void setValue(double) override { ++values; }
};
} // namespace

// A caller hands the sizing the progress of its tables for one call: the
// chain's for runChain, the iteration's for iterateLengths. The object may
// end with the call (Calculate's does), so the sizing reads it during that
// call alone: the tables the iteration builds again at its trial depths
// show on the iteration's progress, none on the chain's.
TEST(DesignDaySizing, ATablesProgressIsReadOnlyDuringTheCallThatHandedItIn) {
    BoreholeDesign d = fieldDesign(1500, 1200, 85, 15);
    d.useGFunction = true;
    DesignDayState s;
    DesignDaySizing sizing(d, s, {});
    sizing.findPeakLoads();
    sizing.calculatePartLoadRatios();
    sizing.applyHybridShare();
    d.gFunctionStale = true;
    CountingProgress chain, iteration;
    ASSERT_TRUE(sizing.runChain(nullptr, &chain));
    EXPECT_GT(chain.values, 0) << "the chain built its table";
    const int chainValues = chain.values;
    sizing.calculateDesignLengths();
    const long tables = modGFunction::tablesSummedOnThisThread();
    sizing.iterateLengths(&iteration);
    ASSERT_GT(modGFunction::tablesSummedOnThisThread(), tables) << "the trial depths build tables";
    EXPECT_GT(iteration.values, 0);
    EXPECT_EQ(chain.values, chainValues);
    // An iteration handed no progress shows none on either.
    const int iterationValues = iteration.values;
    d.gFunctionStale = true;
    d.totalLength = {1, 1};
    const long tablesBefore = modGFunction::tablesSummedOnThisThread();
    sizing.iterateLengths();
    ASSERT_GT(modGFunction::tablesSummedOnThisThread(), tablesBefore);
    EXPECT_EQ(chain.values, chainValues);
    EXPECT_EQ(iteration.values, iterationValues);
}

TEST(DesignDaySizing, AModeWithoutLoadIsZeroWithoutMessage) {
    BoreholeDesign d = exampleDesign();
    for (int z = 0; z < 2; ++z)
        for (int b = 0; b < 4; ++b)
            d.ZoneList[z]->setGains(b, 1, 0);
    DesignDayState s;
    std::vector<QString> messages;
    SizingHooks hooks;
    hooks.message = [&](const QString& m) { messages.push_back(m); };
    DesignDaySizing sizing(d, s, hooks);
    sizing.findPeakLoads();
    sizing.calculatePartLoadRatios();
    sizing.applyHybridShare();
    d.gFunctionStale = false;
    ASSERT_TRUE(sizing.runChain(nullptr, nullptr));
    sizing.iterateLengths();
    EXPECT_EQ(d.totalLength[1], 0.0);
    EXPECT_GT(d.totalLength[0], 1.0);
    EXPECT_TRUE(messages.empty());
}

TEST(DesignDaySizing, FixedLengthRoundTripGivesBackTheDesignTemperatures) {
    // Size the field for 90 F / 35 F without penalty feedback, then fix that
    // length: the inlet temperatures found for it are the design temperatures.
    BoreholeDesign d = exampleDesign();
    d.patternRows = {1, 1}; // a single bore has no penalty (the penalty stays 0)
    d.numberOfBoreholes = 1;
    DesignDayState s;
    DesignDaySizing sizing(d, s, {});
    sizing.findPeakLoads();
    sizing.calculatePartLoadRatios();
    sizing.applyHybridShare();
    d.gFunctionStale = false;
    ASSERT_TRUE(sizing.runChain(nullptr, nullptr));
    sizing.iterateLengths();
    const ModeValues sized = d.totalLength;
    ASSERT_GT(sized[0], 0);
    // Fix the cooling length; the cooling inlet comes back as 90 F, the heating
    // inlet is the one the longer field gives (warmer than 35 F).
    d.fixedLengthMode = true;
    d.fixedBoreLength = sized[0];
    sizing.iterateLengths();
    EXPECT_NEAR(d.inletTemp[0], 90.0, 1e-6);
    EXPECT_GT(d.inletTemp[1], 35.0);
    EXPECT_EQ(s.heatCoolIndex, 0);
    // Fixing the heating length gives 35 F back for heating.
    d.fixedBoreLength = sized[1];
    d.inletTemp = {90, 35};
    sizing.iterateLengths();
    EXPECT_NEAR(d.inletTemp[1], 35.0, 1e-6);
}

// A fixed field's first step starts from the temperature penalty of the
// last run, which may belong to a far shorter field: a step that leaves the
// range a heat pump takes is no answer, and the iteration goes on from the
// mode's start temperature. The field sized for 90 F, fixed, gives 90 F back
// (the round trip above) with no message, whatever penalty it starts from; a
// field of 1 ft a bore still cannot carry the loads and says so.
TEST(DesignDaySizing, AFixedFieldSettlesFromAStepOutsideTheRangeAndRefusesOnlyWhatCannotCarry) {
    BoreholeDesign d = exampleDesign();
    d.patternRows = {1, 1}; // a single bore has no penalty: its steps end at 0
    d.numberOfBoreholes = 1;
    DesignDayState s;
    std::vector<QString> messages;
    SizingHooks hooks;
    hooks.message = [&](const QString& m) { messages.push_back(m); };
    DesignDaySizing sizing(d, s, hooks);
    sizing.findPeakLoads();
    sizing.calculatePartLoadRatios();
    sizing.applyHybridShare();
    d.gFunctionStale = false;
    ASSERT_TRUE(sizing.runChain(nullptr, nullptr));
    sizing.iterateLengths();
    const double sized = d.totalLength[0];
    ASSERT_GT(sized, 0);
    ASSERT_TRUE(messages.empty());
    d.fixedLengthMode = true;
    const auto fixedField = [&](double boreLength, ModeValues penalty) {
        d.fixedBoreLength = boreLength;
        d.totalLength = {boreLength, boreLength};
        d.inletTemp = {90.0, 40.0};
        d.temperaturePenalty = penalty;
        messages.clear();
        return sizing.calculateFixedLengthTemperatures();
    };
    // 200 F of penalty the wrong way: the first cooling step lies above 212 F.
    EXPECT_TRUE(fixedField(sized, {-200.0, 200.0}));
    EXPECT_NEAR(d.inletTemp[0], 90.0, 1e-6);
    EXPECT_TRUE(messages.empty()) << messages.front().toStdString();
    // From no penalty, the same.
    EXPECT_TRUE(fixedField(sized, {0.0, 0.0}));
    EXPECT_NEAR(d.inletTemp[0], 90.0, 1e-6);
    // 1 ft a bore: every step leaves the range.
    EXPECT_FALSE(fixedField(1.0, {0.0, 0.0}));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages.back(), fieldCannotCarryLoadsText());
}

namespace {

// A second look at a sized field, apart from the sizing: the design period
// stepped month by month, every month a base period at its mean ground load
// and a peak period of `peakHours` at its end, and the mean fluid temperature
// after every step by superposition of the load steps on the field's
// g-function (the library's table at the bore depth, read linearly between
// its rows) plus the borehole resistance.
//
// The year's loads are those the Design Day method sizes for: the heating
// design month (January) runs at the part-load factor of the heating peak
// ground load with that peak over its last hours, the cooling design month
// (July) likewise, and the ten other months share what is left of the yearly
// ground load evenly, so that every year's mean is the design's annual ground
// load. Ground loads are extraction, kBtu/h: the heating peak less the heat
// pumps' power, the cooling peak and its power rejected.
struct FieldTemperatures {
    double lowest = 0, highest = 0;        // F, mean fluid temperature
    int lowestMonth = 0, highestMonth = 0; // 1 = the first January
    double firstJanuary = 0;               // F, at the end of the first January's peak
};

FieldTemperatures simulateField(const BoreholeDesign& d, const DesignDayState& s, double totalLength,
                                double peakHours, bool cylinder = false) {
    const double H = totalLength / d.numberOfBoreholes;
    GFunctionTable table;
    int bores = 0;
    EXPECT_TRUE(modGFunction::CalculateGFunction(
        nullptr, table, H, d.soilDiffusivity, d.boreholeDiameter / 12.0, static_cast<int>(d.patternRows[0]),
        static_cast<int>(d.patternRows[1]), d.separationDistance, false, QString(), bores));
    const double alpha = d.soilDiffusivity / 930001.85856; // m2/s
    const double Hm = H * 0.3048;
    const double ts = Hm * Hm / (9 * alpha);
    auto gField = [&](double hours) {
        const double lnt = std::log(hours * 3600.0 / ts);
        if (lnt <= table.value(0, 0)) return table.value(0, 1);
        for (int row = 0; row < GFunctionTable::LastTimeRow; ++row) {
            const double x0 = table.value(row, 0), x1 = table.value(row + 1, 0);
            if (lnt <= x1)
                return table.value(row, 1) +
                       (lnt - x0) / (x1 - x0) * (table.value(row + 1, 1) - table.value(row, 1));
        }
        return table.value(GFunctionTable::LastTimeRow, 1);
    };
    const double rb = d.boreholeDiameter / 24.0; // ft
    auto g = [&](double hours) {
        if (!cylinder) return gField(hours);
        const double fo = 4 * d.soilDiffusivity * hours / 24 / (4 * rb * rb);
        const double cyl = 2 * std::numbers::pi * modCalculations::CylinderSourceGFactor(fo);
        const double ils = 0.5 * -std::expint(-rb * rb / (4 * d.soilDiffusivity * hours / 24));
        return cyl + gField(hours) - ils;
    };
    const double peak[2] = {-d.peakLoad[0] - 3.412 * d.heatPumpPower[0],
                            d.peakLoad[1] - 3.412 * d.heatPumpPower[1]};
    const double designMonth[2] = {s.partLoadFactor[0] * peak[0], s.partLoadFactor[1] * peak[1]};
    const double otherMonths = (12 * d.annualGroundLoad - designMonth[0] - designMonth[1]) / 10;
    const double monthHours = 8760.0 / 12;
    std::vector<double> ends, loads; // hours, kBtu/h of each step
    const int months = static_cast<int>(std::lround(12 * d.numberOfYears));
    double t = 0;
    for (int k = 0; k < months; ++k) {
        const int month = k % 12;
        const double base = month == 0 ? designMonth[1] : month == 6 ? designMonth[0] : otherMonths;
        const double top = month == 0 ? peak[1] : month == 6 ? peak[0] : base;
        ends.push_back(t += monthHours - peakHours);
        loads.push_back(base);
        ends.push_back(t += peakHours);
        loads.push_back(top);
    }
    const double k2pi = 2 * std::numbers::pi * d.soilConductivity;
    FieldTemperatures out;
    out.lowest = 1e9;
    out.highest = -1e9;
    for (size_t n = 0; n < ends.size(); ++n) {
        double sum = 0;
        for (size_t j = 0; j <= n; ++j) {
            const double start = j == 0 ? 0 : ends[j - 1];
            sum += (loads[j] - (j == 0 ? 0 : loads[j - 1])) * g(ends[n] - start);
        }
        const double tf = d.groundTemp - 1000 * sum / (k2pi * totalLength) -
                          1000 * loads[n] * d.boreholeResistance / totalLength;
        const int month = static_cast<int>(n / 2) + 1;
        if (tf < out.lowest) {
            out.lowest = tf;
            out.lowestMonth = month;
        }
        if (tf > out.highest) {
            out.highest = tf;
            out.highestMonth = month;
        }
        if (n == 1) out.firstJanuary = tf;
    }
    return out;
}

struct YearField {
    const char* name;
    double coolingHours, heatingHours, coolingInlet, heatingInlet, separation; // h, h, F, F, ft
    double rows, years;
    bool gFunction;
    double heatingPeakScale; // the zones' heating loads scaled
    double governing;        // the year the sizing is for
    double breaks;           // a field this much shorter leaves a limit
};

} // namespace

// Each field sized by Design Day, then stepped through its whole design
// period with 4-hour peaks: the mean fluid temperature stays within the
// limits the sizing took (the mean of each side's design inlet and outlet) in
// every month, the first January included, and a shorter field leaves them.
// Where the first year governs a warming field, the first January is the
// coldest month of the period, and a field 10 % shorter is too cold then. The
// sizing is conservative against the stepped period (its cylinder-source
// pulses, the short-circuit factor and a line-source penalty that takes no
// heat from the ends of these short bores): 7 to 38 % here, so the shorter
// field that must leave a limit is 30 % shorter where the last year governs.
TEST(DesignDaySizing, ASteppedDesignPeriodStaysWithinTheLimitsOfTheSizedField) {
    const YearField fields[] = {
        {"cooling-dominated, last year", 2000, 500, 90, 35, 15, 5, 20, false, 1, 20, 0.70},
        {"heating-dominated, last year", 300, 2500, 90, 35, 15, 5, 20, false, 1, 20, 0.70},
        {"warming field, heating peak x3, first year", 1500, 300, 95, 30, 15, 5, 20, false, 3, 1, 0.90},
        {"cooling field, cooling peak, first year", 400, 1600, 70, 40, 15, 5, 20, false, 1, 1, 0.80},
        {"dense 7 x 7 at 16 ft heated for 10 years, first year", 300, 2500, 90, 35, 16.4, 7, 10, true, 1, 1,
         0.80},
    };
    constexpr double Tolerance = 0.05; // F
    for (const YearField& f : fields) {
        SCOPED_TRACE(f.name);
        BoreholeDesign d = fieldDesign(f.coolingHours, f.heatingHours, f.coolingInlet, f.separation);
        d.inletTemp[1] = f.heatingInlet;
        d.patternRows = {f.rows, f.rows};
        d.numberOfBoreholes = int16_t(f.rows * f.rows);
        d.numberOfYears = f.years;
        d.useGFunction = f.gFunction;
        for (int z = 0; z < 2; ++z)
            for (int b = 0; b < 4; ++b)
                d.ZoneList[z]->setGains(b, 1, d.ZoneList[z]->gains(b, 1) * f.heatingPeakScale);
        DesignDayState s;
        DesignDaySizing sizing(d, s, {});
        sizing.findPeakLoads();
        sizing.calculatePartLoadRatios();
        sizing.applyHybridShare();
        d.gFunctionStale = d.useGFunction;
        ASSERT_TRUE(sizing.runChain(nullptr, nullptr));
        sizing.calculateDesignLengths();
        sizing.iterateLengths();
        ASSERT_FALSE(sizing.failed());
        EXPECT_EQ(s.governingYear, f.governing);
        const double L = std::max(d.totalLength[0], d.totalLength[1]);
        const double coolLimit = (d.inletTemp[0] + d.unitOutletTemp[0]) / 2;
        const double heatLimit = (d.inletTemp[1] + d.unitOutletTemp[1]) / 2;
        const FieldTemperatures sized = simulateField(d, s, L, 4);
        EXPECT_GE(sized.lowest, heatLimit - Tolerance) << "month " << sized.lowestMonth << ", " << L << " ft";
        EXPECT_LE(sized.highest, coolLimit + Tolerance)
            << "month " << sized.highestMonth << ", " << L << " ft";
        EXPECT_GE(sized.firstJanuary, heatLimit - Tolerance);
        EXPECT_LE(sized.firstJanuary, coolLimit + Tolerance);
        const FieldTemperatures shorter = simulateField(d, s, f.breaks * L, 4);
        EXPECT_TRUE(shorter.lowest < heatLimit || shorter.highest > coolLimit)
            << shorter.lowest << " F to " << shorter.highest << " F at " << f.breaks * L << " ft";
        if (f.governing == 1 && f.heatingPeakScale > 1) {
            EXPECT_EQ(sized.lowestMonth, 1) << "the first January is the coldest";
            EXPECT_LT(shorter.firstJanuary, heatLimit);
        }
    }
}

// A grid file's field is sized as the same field laid out by the pattern
// page: the g-function and the penalty both take the file's bores, whatever
// rows the pattern page held before the file was chosen.
TEST(DesignDaySizing, AGridFileFieldIsSizedAsTheSamePatternField) {
    QTemporaryDir docs;
    ASSERT_TRUE(docs.isValid());
    const QByteArray oldDocs = qgetenv("CORVANE_DOCUMENTS");
    qputenv("CORVANE_DOCUMENTS", docs.path().toLocal8Bit());
    ASSERT_TRUE(QDir(docs.path()).mkpath(QStringLiteral("Grid Files")));
    ASSERT_TRUE(
        writeRectangularGridFile(docs.path() + QStringLiteral("/Grid Files/field3x4.txt"), 3, 4, 15, false));

    for (const auto& [coolingHours, heatingHours] : {std::pair{2000.0, 600.0}, std::pair{300.0, 2500.0}}) {
        SCOPED_TRACE(coolingHours);
        BoreholeDesign pattern = fieldDesign(coolingHours, heatingHours, 85, 15);
        pattern.patternRows = {3, 4};
        pattern.numberOfBoreholes = 12;
        pattern.useGFunction = true;
        const Sized byPattern = size(pattern);

        BoreholeDesign grid = fieldDesign(coolingHours, heatingHours, 85, 15);
        grid.patternRows = {10, 10}; // what the pattern page held before the file
        grid.useExternalGrid = 1;
        grid.gridFileName = QStringLiteral("field3x4.txt");
        grid.numberOfBoreholes = 12;
        grid.useGFunction = true;
        const Sized byGrid = size(grid);

        for (int m = 0; m < 2; ++m) {
            EXPECT_NEAR(byGrid.length[m], byPattern.length[m], 1e-6 * std::max(1.0, byPattern.length[m]))
                << m;
            EXPECT_NEAR(byGrid.penalty[m], byPattern.penalty[m], 1e-9 + 1e-6 * std::abs(byPattern.penalty[m]))
                << m;
        }
        EXPECT_GT(std::max(byPattern.length[0], byPattern.length[1]), 100.0);
    }
    if (oldDocs.isNull())
        qunsetenv("CORVANE_DOCUMENTS");
    else
        qputenv("CORVANE_DOCUMENTS", oldDocs);
}

namespace {

// A design of the field's bores from a grid file in metres, its loads the
// two-zone example's times `loads`, sized with the g-function; plain: every
// table of the sizing groups the field afresh and is summed whole at every
// trial depth, also where no penalty reads it, its panels' factors by the
// library's exp.
struct GroupedSizing {
    Sized sized;
    long groupings = 0, tables = 0;
    long pairsGrouped = 0;                    // by the sizing's groupings of its field
    std::vector<std::array<double, 2>> table; // the table the sizing shows
};

struct SizingPass {
    double tableDepth; // ft
    ModeValues lengths;
};

GroupedSizing sizeGridField(const BoreField& field, double loads, bool plain, double coolingHours = 1500,
                            double heatingHours = 1200, std::vector<SizingPass>* passes = nullptr,
                            double* shownDepth = nullptr) {
    QFile f(documentsFile(QStringLiteral("\\Grid Files\\shaped.grd"), true));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("Metric\r\n");
    for (int i = 0; i < field.count; ++i)
        f.write(QStringLiteral("%1,%2\r\n")
                    .arg(field.coordinates[size_t(i)][0], 0, 'f', 3)
                    .arg(field.coordinates[size_t(i)][1], 0, 'f', 3)
                    .toLatin1());
    f.close();
    BoreholeDesign d = fieldDesign(coolingHours, heatingHours, 85, 15);
    for (int z = 0; z < d.zoneNumber; ++z) {
        const auto& zone = d.ZoneList[z];
        for (int m = 0; m < 2; ++m) {
            for (int b = 0; b < 4; ++b)
                zone->setGains(b, m, loads * zone->gains(b, m));
            zone->pump()->capacity[m] *= loads;
            zone->pump()->watts[m] *= loads;
        }
    }
    d.useExternalGrid = 1;
    d.gridFileName = QStringLiteral("shaped.grd");
    d.numberOfBoreholes = int16_t(field.count);
    d.patternRows = {double(field.count), 1};
    d.numberOfYears = 10;
    d.useGFunction = true;
    modGFunction::holdTableGroupings(!plain);
    buildUnreadTables(plain);
    modGFunction::sumTablesWithLibraryExp(plain);
    const long groupings = modGFunction::tableGroupingsOnThisThread();
    const long tables = modGFunction::tablesSummedOnThisThread();
    const long pairsGrouped = modGFunction::pairsGroupedOnThisThread();
    GroupedSizing out;
    DesignDayState state;
    const auto record = [passes](const BoreholeDesign& at, const DesignDayState& st) {
        passes->push_back({st.gFunctionDepth, at.totalLength});
    };
    out.sized = size(d,
                     passes ? std::function<void(const BoreholeDesign&, const DesignDayState&)>(record)
                            : std::function<void(const BoreholeDesign&, const DesignDayState&)>(),
                     &state);
    if (shownDepth) *shownDepth = state.gFunctionDepth;
    out.groupings = modGFunction::tableGroupingsOnThisThread() - groupings;
    out.tables = modGFunction::tablesSummedOnThisThread() - tables;
    out.pairsGrouped = modGFunction::pairsGroupedOnThisThread() - pairsGrouped;
    out.table = d.gFunctionTable;
    modGFunction::holdTableGroupings(true);
    buildUnreadTables(false);
    modGFunction::sumTablesWithLibraryExp(false);
    return out;
}

} // namespace

// Design Day builds its field's table at every trial depth, from the deep
// trials of the length root's search back to the depth it settles on. The
// field's pair distances are grouped once for all of them, whatever its
// shape: sites and clusters far apart are grouped as far as their pairs
// reach short of the gap between them, compact fields whole (clusters are
// grouped again where the kept depth's table reaches further); a trial's
// table is summed as far as its penalty reads it (its pairs reach less far
// than the whole table's), the kept depth's table whole, and the first
// year's trials, whose penalty without a yearly load reads none, build
// none. The lengths and the table shown are those of the plain sizing,
// which groups the field afresh for each table and sums every table whole.
TEST(DesignDaySizing, ATrialDepthTakesTheFieldsGroupsOnce) {
    QTemporaryDir docs;
    ASSERT_TRUE(docs.isValid());
    const QByteArray oldDocs = qgetenv("CORVANE_DOCUMENTS");
    qputenv("CORVANE_DOCUMENTS", docs.path().toLocal8Bit());
    struct Case {
        const char* name;
        test::FieldShape shape;
        int bores;
        double size, loads, cool = 1500, heat = 1200;
        long groupings = 1;
    };
    const Case cases[] = {
        {"a lattice and one bore 99 km off", test::FieldShape::LatticeFar, 600, 99000, 40},
        {"two sites 150 km apart", test::FieldShape::TwoSites, 600, 150000, 40},
        {"16 clusters over 100 km", test::FieldShape::Clusters, 640, 100000, 40},
        {"random bores over 120 m", test::FieldShape::Random, 400, 120, 30},
        {"random bores over 100 km", test::FieldShape::Random, 300, 100000, 30},
        // Loads the ground takes up over the years: the search tries depths
        // far beyond the first and the kept one.
        {"two sites, cooling the year through", test::FieldShape::TwoSites, 601, 150000, 40, 2500, 300},
        {"16 clusters, cooling the year through", test::FieldShape::Clusters, 650, 100000, 70, 2500, 300},
        {"16 clusters, cooling alone", test::FieldShape::Clusters, 654, 100000, 70, 2000, 100},
        // The kept depth's whole table reaches further than the first
        // trial's groups are exact to: the pairs between the clusters are
        // grouped and added to the groups held, not the field again.
        {"16 clusters, the kept depth deeper", test::FieldShape::Clusters, 701, 100000, 40, 2500, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const BoreField field = test::shapedField(c.shape, c.bores, c.size);
        const GroupedSizing held = sizeGridField(field, c.loads, false, c.cool, c.heat);
        const GroupedSizing plain = sizeGridField(field, c.loads, true, c.cool, c.heat);
        EXPECT_EQ(held.groupings, c.groupings);
        EXPECT_GE(plain.tables, 3) << "the sizing builds its table at several depths";
        EXPECT_LT(held.tables, plain.tables) << "the first year's trials build no table";
        for (int m = 0; m < 2; ++m)
            EXPECT_NEAR(held.sized.length[m], plain.sized.length[m], 1e-9 * plain.sized.length[m]) << m;
        EXPECT_GT(std::max(held.sized.length[0], held.sized.length[1]) / c.bores, 100.0) << "ft a bore";
        ASSERT_EQ(held.table.size(), 41u);
        ASSERT_EQ(plain.table.size(), 41u);
        for (size_t r = 0; r < 41; ++r) {
            EXPECT_EQ(held.table[r][0], plain.table[r][0]) << r;
            EXPECT_NEAR(held.table[r][1], plain.table[r][1], 1e-12 * std::fabs(plain.table[r][1])) << r;
        }
    }
    if (oldDocs.isNull())
        qunsetenv("CORVANE_DOCUMENTS");
    else
        qputenv("CORVANE_DOCUMENTS", oldDocs);
}

namespace {
// The panels of pair responses a table for bores H ft deep sums for its
// rows 0..row, worked out from the field's pair distances as the plain pass
// groups them: the table's panels lie on u = ln x from ln(1.5) - 5/2 in
// quarters (panel 40 - r starts at row r's time point), and a pair at
// rho = r / H (the bore radius for a distance of 0) needs those up to where
// rho^2 x^2 reaches 60. Rows 0..row read the panels from 40 - row on.
long panelsOfRows(const std::vector<DistanceGroup>& groups, double H, double rb, int row) {
    const double Hm = H * units::MetrePerFootFile, rbm = rb * units::MetrePerFootFile;
    const double firstPanel = std::log(1.5) - 2.5;
    long panels = 0;
    for (const DistanceGroup& g : groups) {
        const double rho = (g.distance != 0.0 ? g.distance : rbm) / Hm;
        const double needed = std::ceil((std::log(std::sqrt(60.0) / rho) - firstPanel) / 0.25);
        panels += std::max(0L, static_cast<long>(needed) - (GFunctionTable::LastTimeRow - row));
    }
    return panels;
}

// The last table row a trial's penalty reads: the two rows about its time
// point ln(t / ts), t the prediction time, ts = H^2 / (9 alpha) for the
// field's longer side over its bores.
int penaltyRowRead(const BoreholeDesign& d, const ModeValues& lengths) {
    const double H = std::max(lengths[0], lengths[1]) / d.numberOfBoreholes * units::MetrePerFoot;
    const double alpha = d.soilDiffusivity / units::SqftDayPerSqmSecond;
    const double lambda = std::log(d.numberOfYears * 365.0 * 24.0 * 3600.0 / (H * H / (9.0 * alpha)));
    if (lambda < -15.0) return 0;
    if (lambda > 5.0) return GFunctionTable::LastTimeRow;
    return std::min(static_cast<int>(std::floor(2.0 * (lambda + 15.0))) + 1, GFunctionTable::LastTimeRow);
}

// The distance (m) from which a pair adds nothing to rows 0..row of a table
// for bores H ft deep: its panels from 40 - row on lie where rho^2 x^2
// passes 60 (see panelsOfRows).
double pairsReachOfRows(double H, int row) {
    const double firstPanel = std::log(1.5) - 2.5;
    return H * units::MetrePerFootFile * std::sqrt(60.0) /
           std::exp(firstPanel + 0.25 * (GFunctionTable::LastTimeRow - row));
}

// The field's pairs closer than reach, counted one by one; all n (n - 1) / 2
// where the reach spans half the field's bounding box's diagonal (the field
// is grouped whole).
long pairsWithin(const BoreField& field, double reach) {
    const long n = field.count;
    double x0 = field.coordinates[0][0], x1 = x0, y0 = field.coordinates[0][1], y1 = y0;
    for (long i = 0; i < n; ++i) {
        x0 = std::min(x0, field.coordinates[size_t(i)][0]);
        x1 = std::max(x1, field.coordinates[size_t(i)][0]);
        y0 = std::min(y0, field.coordinates[size_t(i)][1]);
        y1 = std::max(y1, field.coordinates[size_t(i)][1]);
    }
    if (reach >= std::hypot(x1 - x0, y1 - y0) / 2.0) return n * (n - 1) / 2;
    long within = 0;
    for (long i = 0; i < n; ++i)
        for (long j = i + 1; j < n; ++j)
            within += std::hypot(field.coordinates[size_t(i)][0] - field.coordinates[size_t(j)][0],
                                 field.coordinates[size_t(i)][1] - field.coordinates[size_t(j)][1]) < reach
                          ? 1
                          : 0;
    return within;
}
} // namespace

// A sizing of any shape of field groups it once and reads each trial
// depth's table for the rows its penalties read, each row once, and the
// kept depth's table whole once, all from one expansion of the field's pair
// responses: its lengths and table are those of the sizing that groups the
// field afresh and sums the whole table pair by pair at every trial by the
// library's exp. Each pair of the field is grouped at most once: the
// pairs its groupings take are at most those within the grouping's reach of
// the farthest pairs its tables read (all n (n - 1) / 2 where that reach
// spans the field), each once.
TEST(DesignDaySizing, ASizingSumsEachTrialDepthsRowsOnce) {
    QTemporaryDir docs;
    ASSERT_TRUE(docs.isValid());
    const QByteArray oldDocs = qgetenv("CORVANE_DOCUMENTS");
    qputenv("CORVANE_DOCUMENTS", docs.path().toLocal8Bit());
    struct Case {
        const char* name;
        test::FieldShape shape;
        int bores;
        double size, loads, cool = 1500, heat = 1200;
    };
    const Case cases[] = {
        {"a lattice and one bore 99 km off", test::FieldShape::LatticeFar, 400, 99000, 30},
        {"two sites 150 km apart", test::FieldShape::TwoSites, 400, 150000, 30},
        {"16 clusters over 100 km", test::FieldShape::Clusters, 1000, 100000, 80},
        // Clusters some of which lie within the first trial's whole table's
        // reach of each other, some across it.
        {"16 clusters over 20 km", test::FieldShape::Clusters, 1000, 20000, 80},
        // The kept depth's table reaches past the first trial's groups: the
        // rows summed stand, the groups added start from nothing.
        {"16 clusters, the kept depth deeper", test::FieldShape::Clusters, 701, 100000, 40, 2500, 300},
        {"random 100 bores 3 m apart", test::FieldShape::Random, 100, 30, 10},
        {"random 1000 bores 3 m apart", test::FieldShape::Random, 1000, 95, 70},
        {"random 4000 bores 3 m apart", test::FieldShape::Random, 4000, 190, 250},
        {"random 32767 bores 3 m apart", test::FieldShape::Random, 32767, 543, 1500},
    };
    const double rb = 6.0 / 24.0; // ft, the design's 6 in bores
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const BoreField field = test::shapedField(c.shape, c.bores, c.size);
        ASSERT_EQ(field.count, c.bores);
        std::vector<SizingPass> passes;
        double shown = 0.0;
        const long panels0 = modGFunction::pairPanelsSummedOnThisThread();
        const long terms0 = modGFunction::pairTermsExpandedOnThisThread();
        const GroupedSizing held = sizeGridField(field, c.loads, false, c.cool, c.heat, &passes, &shown);
        const long panels = modGFunction::pairPanelsSummedOnThisThread() - panels0;
        const long terms = modGFunction::pairTermsExpandedOnThisThread() - terms0;
        const GroupedSizing plain = sizeGridField(field, c.loads, true, c.cool, c.heat);
        EXPECT_EQ(held.groupings, 1);
        for (int m = 0; m < 2; ++m)
            EXPECT_NEAR(held.sized.length[m], plain.sized.length[m], 1e-9 * plain.sized.length[m]) << m;
        EXPECT_GT(std::max(held.sized.length[0], held.sized.length[1]) / c.bores, 100.0) << "ft a bore";
        ASSERT_EQ(held.table.size(), 41u);
        ASSERT_EQ(plain.table.size(), 41u);
        for (size_t r = 0; r < 41; ++r)
            EXPECT_NEAR(held.table[r][1], plain.table[r][1], 1e-12 * std::fabs(plain.table[r][1])) << r;

        // The work allowed: each table started, for the rows its passes'
        // penalties read; the kept table whole, less what its trial summed.
        BoreholeDesign d = fieldDesign(1500, 1200, 85, 15);
        d.numberOfBoreholes = int16_t(c.bores);
        d.numberOfYears = 10;
        const std::vector<DistanceGroup> groups = modGFunction::GroupBoreDistances(field);
        ASSERT_FALSE(passes.empty());
        // The first year's sizing keeps a field its trials built no table
        // for: that table is started once it governs.
        const bool firstYearTable = shown != passes.back().tableDepth;
        long allowed = firstYearTable ? panelsOfRows(groups, shown, rb, GFunctionTable::LastTimeRow) : 0;
        double reach = firstYearTable ? pairsReachOfRows(shown, GFunctionTable::LastTimeRow) : 0.0; // m
        int tables = firstYearTable ? 1 : 0;
        for (size_t k = 0; k < passes.size();) {
            int row = 0;
            size_t e = k;
            for (; e < passes.size() && passes[e].tableDepth == passes[k].tableDepth; ++e)
                row = std::max(row, penaltyRowRead(d, passes[e].lengths));
            ++tables;
            const bool kept = e == passes.size() && !firstYearTable;
            allowed +=
                panelsOfRows(groups, passes[k].tableDepth, rb, kept ? GFunctionTable::LastTimeRow : row);
            reach = std::max(
                reach, pairsReachOfRows(passes[k].tableDepth, kept ? GFunctionTable::LastTimeRow : row));
            k = e;
        }
        // The pairs a quarter beyond the farthest a table reads and a metre
        // more (the margin the plain pass's groups need to be exact there;
        // 1e-5 over the rounding of where a pair's panels end).
        const long pairsReached = pairsWithin(field, 1.25 * reach * (1.0 + 1e-5) + 1.0);
        EXPECT_LE(held.pairsGrouped, long(c.bores) * (c.bores - 1) / 2);
        EXPECT_LE(held.pairsGrouped, pairsReached) << "each pair within the reach grouped at most once";
        EXPECT_EQ(held.tables, tables) << "a table at each trial depth";
        // Every row is read from the expansion of the field's pair
        // responses, made about once for all the trial depths: its pair
        // terms are at most one and a half times those of the kept depth's
        // whole table summed pair by pair (8 a panel), and fewer than the
        // trials' rows summed pair by pair would take.
        const long whole = panelsOfRows(groups, shown, rb, GFunctionTable::LastTimeRow);
        EXPECT_EQ(panels, 0);
        EXPECT_GT(terms, 0);
        EXPECT_LE(terms, 12 * whole);
        EXPECT_LT(terms, 8 * allowed);
    }
    if (oldDocs.isNull())
        qunsetenv("CORVANE_DOCUMENTS");
    else
        qputenv("CORVANE_DOCUMENTS", oldDocs);
}
