// A zone's catalogue heat pump at the design conditions, and the automatic
// choice of model and number of units. Expected values are worked by hand
// from the coefficients below.
#include "loads/core/ZoneManagePumps.h"

#include "common/core/VbError.h"
#include "heatpumps/core/PumpCatalogueTarget.h"
#include "loads/core/LoadsWindowData.h"
#include "loads/core/Zone.h"
#include "loads/tests/LoadsTestSupport.h"

#include <gtest/gtest.h>

#include <array>

using namespace cvn;

using cvn::LoadsWindowData;
using cvn::PumpEvaluationFlags;
using cvn::Zone;

namespace {

using Blocks = std::array<double, 4>;

// A water-to-air model. Cooling: capacity 20 + 0.2 T, power 2 + 0.01 T,
// capacity correction 0.4 + 0.01 x, flow correction 0.9 + 0.001 p, nominal
// 1200 cfm, flow factors 1.1 (capacity) and 0.95 (power), rated flows 6 and 9
// gpm. Heating: capacity 30 + 0.5 T, power 2.5, no corrections, flow factors 1.
cvn::pump sampleModel() {
    cvn::pump p;
    p.name = QStringLiteral("TEST-036");
    p.mfgInfo.mfgName = QStringLiteral("Acme");
    p.seriesInfo.seriesName = QStringLiteral("AX");
    p.pumpType = 0;
    p.nominalFlow = 1200;
    auto& c = p.coefficients;
    c.capacity[0][0] = 20;
    c.capacity[1][0] = 0.2;
    c.watts[0][0] = 2;
    c.watts[1][0] = 0.01;
    c.capacityCorrection[0][0] = 0.4;
    c.capacityCorrection[1][0] = 0.01;
    c.wattsCorrection[0][0] = 1;
    c.capacityFlowCorrection[0][0] = 0.9;
    c.capacityFlowCorrection[1][0] = 0.001;
    c.wattsFlowCorrection[0][0] = 1;
    c.capacity[0][1] = 30;
    c.capacity[1][1] = 0.5;
    c.watts[0][1] = 2.5;
    c.capacityCorrection[0][1] = 1;
    c.wattsCorrection[0][1] = 1;
    c.capacityFlowCorrection[0][1] = 1;
    c.wattsFlowCorrection[0][1] = 1;
    p.flowCf[0][0] = 1.1;
    p.flowCf[1][0] = 0.95;
    p.flowCf[0][1] = 1;
    p.flowCf[1][1] = 1;
    p.ewt[3].flowRate[0].flowRate = 6;
    p.ewt[3].flowRate[1].flowRate = 9;
    // Rated where its curves say, wide of every condition the tests ask.
    cvn::test::rateFromCurves(p);
    return p;
}

LoadsWindowData conditions() {
    LoadsWindowData d;
    d.inletTemp[0] = 85;
    d.inletTemp[1] = 40;
    d.flowRate = 3;
    d.inletLoadAirTemp[0] = 67;
    d.inletLoadAirTemp[1] = 70;
    d.inletLoadWaterTemp[0] = 55;
    d.inletLoadWaterTemp[1] = 100;
    return d;
}

struct Expected {
    double capacity, watts, efficiency, flowRate, plf;
};

void expectMode(const cvn::MiniPump& p, int m, Expected e) {
    SCOPED_TRACE(testing::Message() << "mode " << m);
    EXPECT_NEAR(p.capacity[m], e.capacity, 1e-9);
    EXPECT_NEAR(p.watts[m], e.watts, 1e-9);
    EXPECT_NEAR(p.efficiency[m], e.efficiency, 1e-9);
    EXPECT_NEAR(p.flowRate[m], e.flowRate, 1e-9);
    EXPECT_NEAR(p.plf[m], e.plf, 1e-9);
}

// Cooling of one unit at 85 °F, 67 °F and 1080 cfm (90 % of nominal):
// 37 x 1.07 x 0.99 = 39.1941 kBtu/h and 2.85 kW at the first rated flow; the
// slopes are 39.1941 x 0.1 / 3 = 1.30647 kBtu/h and 2.85 x -0.05 / 3 = -0.0475 kW per gpm.
constexpr double kQu = 39.1941;
constexpr double kSlopeQ = 1.30647;
constexpr double kWu = 2.85;
constexpr double kSlopeW = -0.0475;

TEST(ZoneManagePumpsTest, UnitsRunAtTheDesignFlowForTheirShareOfThePeak) {
    struct Case {
        const char* what;
        double coolingPeak;
        int units;
        Expected cooling;
    };
    const auto ratio = [](double cap, double watts) { return cap / (watts * 3.412); };
    const Case cases[] = {
        // 40 / 39.1941 < 1.2: 3 gpm/ton x 40 / 12 = 10 gpm, 4 gpm above the first rated flow.
        {"one unit",
         40,
         1,
         {kQu + 4 * kSlopeQ, kWu + 4 * kSlopeW, ratio(kQu + 4 * kSlopeQ, kWu + 4 * kSlopeW), 10,
          40 / (kQu + 4 * kSlopeQ)}},
        // Two units share the peak: 5 gpm each, 1 gpm below the first rated flow.
        {"two units",
         40,
         2,
         {2 * (kQu - kSlopeQ), 2 * (kWu - kSlopeW), ratio(kQu - kSlopeQ, kWu - kSlopeW), 10,
          40 / (2 * (kQu - kSlopeQ))}},
        // 50 / 39.1941 >= 1.2: the flow for the unit's own capacity, no flow
        // correction; the unit carries its capacity all the time, a part-load factor of 1.
        {"overloaded unit", 50, 1, {kQu, kWu, ratio(kQu, kWu), 3 * kQu / 12, 1}},
        // No cooling load: no source flow to correct for, so the unit is taken
        // at its first rated flow rather than extrapolated to 0 gpm.
        {"no load", 0, 1, {kQu, kWu, ratio(kQu, kWu), 0, 0}},
        // No units: nothing.
        {"no units", 40, 0, {0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto z = cvn::test::zoneWithGains({c.coolingPeak / 2, c.coolingPeak, c.coolingPeak / 8, 0},
                                          {20, 10, 10, 30});
        z->pump()->elf[0] = 1080;
        cvn::SetPumpValues(sampleModel(), c.units, *z, conditions(), {});
        const cvn::MiniPump& p = *z->pump();
        expectMode(p, 0, c.cooling);
        EXPECT_EQ(p.number, c.units);
        // Heating at 40 °F: 30 + 20 = 50 kBtu/h and 2.5 kW a unit, at 100 % of nominal flow.
        if (c.units == 1) expectMode(p, 1, {50, 2.5, 50 / (2.5 * 3.412), 7.5, 0.6});
    }
}

TEST(ZoneManagePumpsTest, EvaluationMakesACatalogueHeatPumpOfTheZone) {
    auto z = cvn::test::zoneWithGains({10, 40, 20, 0}, {20, 10, 10, 30});
    cvn::MiniPump& p = *z->pump();
    p.customPump = 1;
    p.elf[0] = 1080;
    cvn::pump model = sampleModel();
    model.nominalFlow = 1200.5; // stored rounded, halves to even
    cvn::SetPumpValues(model, 1, *z, conditions(), {});
    EXPECT_EQ(p.customPump, 0);
    EXPECT_EQ(p.name, QStringLiteral("TEST-036"));
    EXPECT_EQ(p.mfgName, QStringLiteral("Acme"));
    EXPECT_EQ(p.seriesName, QStringLiteral("AX"));
    EXPECT_EQ(p.nominalFlow, 1200);
    // No caller flag: the window's air temperatures, the zone's own flow (or the nominal one).
    EXPECT_EQ(p.elt[0], 67);
    EXPECT_EQ(p.elt[1], 70);
    EXPECT_EQ(p.elf[0], 1080);
    EXPECT_EQ(p.elf[1], 1200.5);
}

TEST(ZoneManagePumpsTest, CallerFlagsChooseTheLoadSide) {
    struct Case {
        const char* what;
        PumpEvaluationFlags flags;
        double elf0; // cooling load-side flow used
    };
    PumpEvaluationFlags selecting;
    selecting.selectingPump = true;
    PumpEvaluationFlags returning;
    returning.returningFromDetails = true;
    returning.samePumpUpdated = true;
    returning.temporaryInletFlow[0] = 960;
    returning.temporaryInletFlow[1] = 0;
    const Case cases[] = {
        {"select pump: nominal flow", selecting, 1200},
        {"return from details: the zone's own flow", returning, 960},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto z = cvn::test::zoneWithGains({0, 40, 0, 0}, {0, 0, 0, 0});
        z->pump()->elf[0] = 1080;
        LoadsWindowData d = conditions();
        d.temporaryInletTemp[0] = 72;
        d.temporaryInletTemp[1] = 65;
        cvn::SetPumpValues(sampleModel(), 1, *z, d, c.flags);
        EXPECT_EQ(z->pump()->elt[0], 72);
        EXPECT_EQ(z->pump()->elt[1], 65);
        EXPECT_EQ(z->pump()->elf[0], c.elf0);
        EXPECT_EQ(z->pump()->elf[1], 1200); // 0 is replaced by the nominal flow
    }
}

TEST(ZoneManagePumpsTest, NoDivisionByZero) {
    struct Case {
        const char* what;
        std::function<void(cvn::pump&)> change;
        Expected cooling;
    };
    const Case cases[] = {
        // A model without coefficients: nothing at all, no COP or PLF from 0 / 0.
        {"no coefficients", [](cvn::pump& p) { p.coefficients = cvn::coefficients{}; }, {0, 0, 0, 0, 0}},
        // Capacity but no power: no heat pump has that, so nothing is taken
        // (and no COP is formed from it).
        {"no power",
         [](cvn::pump& p) {
             for (int i = 0; i < 3; ++i)
                 p.coefficients.watts[i][0] = 0;
             p.flowCf[0][0] = 1;
         },
         {0, 0, 0, 0, 0}},
        // No first rated flow: no slope, and COP, flow and PLF are 0.
        {"no rated flow", [](cvn::pump& p) { p.ewt[3].flowRate[0].flowRate = 0; }, {kQu, kWu, 0, 0, 0}},
        // Equal rated flows: no slope; 40 kBtu/h is more than the unit's
        // 39.1941, so it runs all the time (a part-load factor of 1).
        {"equal rated flows",
         [](cvn::pump& p) { p.ewt[3].flowRate[1].flowRate = 6; },
         {kQu, kWu, kQu / (kWu * 3.412), 10, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        cvn::pump model = sampleModel();
        c.change(model);
        auto z = cvn::test::zoneWithGains({0, 40, 0, 0}, {0, 0, 0, 0});
        z->pump()->elf[0] = 1080;
        cvn::SetPumpValues(model, 1, *z, conditions(), {});
        expectMode(*z->pump(), 0, c.cooling);
    }
}

// Side 0 of a window's pump lists holding the given models.
struct Lists : cvn::PumpCatalogueLists {
    explicit Lists(const std::vector<cvn::pump>& models) {
        ReDimPreservePumpList(1, static_cast<int>(models.size()));
        for (size_t i = 0; i < models.size(); ++i)
            PumpList(0, static_cast<int>(i)) = models[i];
        setSize(0, static_cast<int>(models.size()));
    }
};

// A model whose capacity is the same at every temperature and flow.
cvn::pump flat(const char* name, double cooling, double heating, int type = 0) {
    cvn::pump p;
    p.name = QString::fromLatin1(name);
    p.pumpType = static_cast<int16_t>(type);
    for (int m = 0; m < 2; ++m) {
        p.coefficients.capacity[0][m] = m == 0 ? cooling : heating;
        p.coefficients.watts[0][m] = 1;
        p.coefficients.capacityCorrection[0][m] = 1;
        p.coefficients.wattsCorrection[0][m] = 1;
        p.flowCf[0][m] = 1;
        p.flowCf[1][m] = 1;
    }
    p.ewt[3].flowRate[0].flowRate = 6;
    p.ewt[3].flowRate[1].flowRate = 9;
    cvn::test::rateFromCurves(p);
    return p;
}

TEST(ZoneManagePumpsTest, SearchTakesTheFewestUnitsAndTheLeastSurplus) {
    struct Case {
        const char* what;
        std::vector<cvn::pump> models;
        Blocks cooling, heating;
        int model, units;
    };
    const std::vector<cvn::pump> series = {flat("S24", 24, 26), flat("S36", 36, 38), flat("S48", 48, 50)};
    const Case cases[] = {
        // Only 48 covers 40 with one unit.
        {"one unit", series, {20, 40, 30, 10}, {30, 0, 0, 10}, 2, 1},
        // 100 needs three units: 3 x 24 = 72 too small, 3 x 36 = 108 (surplus 8, 64) beats 3 x 48 = 144.
        {"three units", series, {0, 100, 0, 0}, {50, 0, 0, 0}, 1, 3},
        // Cooling only: the heating surplus plays no part; 36 leaves the least surplus.
        {"cooling only", series, {0, 30, 0, 0}, {0, 0, 0, 0}, 1, 1},
        // Heating only: 26 covers 25.
        {"heating only", series, {0, 0, 0, 0}, {25, 0, 0, 0}, 0, 1},
        // Equal surpluses: the later model wins.
        {"tie", {flat("A", 36, 38), flat("B", 36, 38)}, {0, 30, 0, 0}, {20, 0, 0, 0}, 1, 1},
        // A later model larger in one mode does not replace an earlier one.
        {"no larger in both modes",
         {flat("A", 40, 40), flat("B", 35, 45)},
         {0, 30, 0, 0},
         {30, 0, 0, 0},
         0,
         1},
        // No load at all: no model.
        {"no load", series, {0, 0, 0, 0}, {0, 0, 0, 0}, cvn::NoPumpFound, 0},
        // Beyond 100 of the largest model: none.
        {"too large", series, {0, 6000, 0, 0}, {0, 0, 0, 0}, cvn::NoPumpFound, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Lists lists(c.models);
        auto z = cvn::test::zoneWithGains(c.cooling, c.heating);
        z->pump()->number = 7;
        z->pump()->elf[0] = 500;
        const int found = cvn::AutoFindBestPump(*z, lists, conditions(), false);
        EXPECT_EQ(found, c.model);
        if (found == cvn::NoPumpFound) {
            EXPECT_EQ(z->pump()->number, 7); // the zone is left as it was
            EXPECT_EQ(z->pump()->elf[0], 500);
        } else {
            EXPECT_EQ(z->pump()->number, c.units);
            EXPECT_EQ(z->pump()->elf[0], 0);
        }
    }
}

TEST(ZoneManagePumpsTest, SearchCountsTheSourceFlowGain) {
    // 30 kBtu/h at the first rated flow of 6 gpm, 10 % more at 9 gpm: 1 kBtu/h per gpm.
    // A peak of 31 (31 / 30 < 1.2) gives 3 x 31 / 12 = 7.75 gpm, 1.75 gpm above:
    // 31.75 kBtu/h, so one unit covers a peak it could not cover at its rated flow.
    cvn::pump p = flat("F30", 30, 30);
    p.flowCf[0][0] = 1.1;
    cvn::test::rateFromCurves(p); // its ratings as its flow factor has them
    Lists lists({p});
    auto z = cvn::test::zoneWithGains({0, 31, 0, 0}, {0, 0, 0, 0});
    EXPECT_EQ(cvn::AutoFindBestPump(*z, lists, conditions(), false), 0);
    EXPECT_EQ(z->pump()->number, 1);
}

TEST(ZoneManagePumpsTest, SearchTakesTheLoadSideTemperaturesOfTheSeriesType) {
    struct Case {
        const char* what;
        int type;
        bool updating;
        double elt0, elt1;
    };
    const Case cases[] = {
        {"water to air", 0, false, 67, 70},
        {"water to water", 1, false, 55, 100},
        {"other type keeps the zone's", 5, false, 61, 62},
        {"updating", 1, true, 72, 65},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Lists lists({flat("M", 48, 48, c.type)});
        auto z = cvn::test::zoneWithGains({0, 30, 0, 0}, {0, 30, 0, 0});
        z->pump()->elt[0] = 61;
        z->pump()->elt[1] = 62;
        LoadsWindowData d = conditions();
        d.temporaryInletTemp[0] = 72;
        d.temporaryInletTemp[1] = 65;
        ASSERT_EQ(cvn::AutoFindBestPump(*z, lists, d, c.updating), 0);
        EXPECT_EQ(z->pump()->elt[0], c.elt0);
        EXPECT_EQ(z->pump()->elt[1], c.elt1);
    }
}

} // namespace
