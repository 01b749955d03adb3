// The representative heat pump at the design conditions, against values
// worked by hand from a model with simple coefficients:
//   cooling: capacity 60 - 0.3 T kBtu/h, power 1 + 0.02 T kW (33 and 2.8 at 90 °F)
//   heating: capacity 10 + 0.5 T, power 2 (30 and 2 at 40 °F)
//   rated source flows 6 and 8 gpm, capacity 10 % and power 5 % higher at 8 gpm,
//   so per gpm: cooling 1.65 kBtu/h and 0.07 kW, heating 1.5 and 0.05.
// One unit, loop flow 3 gpm per ton, load-side corrections 1.
#include "loads/core/AvgBlockPerformance.h"
#include "loads/core/LoadsWindowData.h"
#include "loads/core/Zone.h"
#include "loads/core/ZoneManagePumps.h"
#include "loads/tests/LoadsTestSupport.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <utility>

using namespace cvn;

namespace {

pump testModel(double firstFlow = 6, double secondFlow = 8) {
    pump p;
    NewDefaultPump(p, 0);
    p.name = QStringLiteral("T-1");
    p.mfgInfo.mfgName = QStringLiteral("Maker");
    p.seriesInfo.seriesName = QStringLiteral("Line");
    p.nominalFlow = 400;
    auto& c = p.coefficients;
    c.capacity[0][0] = 60;
    c.capacity[1][0] = -0.3;
    c.watts[0][0] = 1;
    c.watts[1][0] = 0.02;
    c.capacity[0][1] = 10;
    c.capacity[1][1] = 0.5;
    c.watts[0][1] = 2;
    for (int m = 0; m < 2; ++m) {
        c.capacityCorrection[0][m] = 1;
        c.wattsCorrection[0][m] = 1;
        p.flowCf[0][m] = 1.1;
        p.flowCf[1][m] = 1.05;
    }
    p.ewt[3].flowRate[0].flowRate = firstFlow;
    p.ewt[3].flowRate[1].flowRate = secondFlow;
    // Rated where its curves say, wide of every condition the tests ask.
    cvn::test::rateFromCurves(p);
    return p;
}

struct Expected {
    double capacity[2], watts[2], cop[2], plf[2], flow[2];
};

void expectPump(const MiniPump& p, const Expected& e, const char* what) {
    for (int m = 0; m < 2; ++m) {
        EXPECT_NEAR(p.capacity[m], e.capacity[m], 1e-9) << what << " mode " << m;
        EXPECT_NEAR(p.watts[m], e.watts[m], 1e-9) << what << " mode " << m;
        EXPECT_NEAR(p.efficiency[m], e.cop[m], 1e-9) << what << " mode " << m;
        EXPECT_NEAR(p.plf[m], e.plf[m], 1e-9) << what << " mode " << m;
        EXPECT_NEAR(p.flowRate[m], e.flow[m], 1e-9) << what << " mode " << m;
    }
}

} // namespace

TEST(AvgBlockPerformanceTest, EvaluationAtTheDesignConditions) {
    struct Case {
        const char* what;
        std::array<double, 4> cooling, heating;
        int units;
        double firstFlow, secondFlow;
        Expected e;
        const char* shortOf; // the shortfall notice's opening, none when the units carry both peaks
    };
    const Case cases[] = {
        // Peaks 30 and 25: unit flows 7.5 and 6.25 gpm, 1.5 and 0.25 above the
        // first rated flow. Cooling 33 + 1.5 x 1.65 = 35.475 kBtu/h at
        // 2.8 + 1.5 x 0.07 = 2.905 kW; heating 30.375 at 2.0125.
        {"covered",
         {20, 30, 25, 10},
         {25, 20, 15, 22},
         1,
         6,
         8,
         {{35.475, 30.375},
          {2.905, 2.0125},
          {3.5790457088780516, 4.423554426102975},
          {0.8456659619450316, 0.823045267489712},
          {7.5, 6.25}},
         nullptr},
        // Cooling peak 45 is 1.2 times 33 or more: the unit runs at its own
        // capacity's flow (3 x 33 / 12 = 8.25 gpm) with no correction, 33
        // kBtu/h at 2.8 kW, all the time: a part-load factor of 1, and 12
        // kBtu/h of the peak it does not carry. Heating as when covered.
        {"cooling undersized",
         {45, 30, 20, 10},
         {25, 20, 15, 22},
         1,
         6,
         8,
         {{33, 30.375},
          {2.8, 2.0125},
          {3.454195277173003, 4.423554426102975},
          {1, 0.823045267489712},
          {8.25, 6.25}},
         "Heat pump \"T-1\" \u00d7 1, cooling: the units' capacity of 33.0 kBtu/h is 12.0 kBtu/h below the "
         "peak "
         "load of 45.0 kBtu/h."},
        // Heating peak 40 is 1.33 times 30: heating runs at 30 kBtu/h and
        // 2 kW at 3 x 30 / 12 = 7.5 gpm, 10 kBtu/h short. Cooling 10 at
        // 2.5 gpm, 3.5 below the rated flow: 27.225 at 2.555 kW.
        {"heating undersized",
         {10, 5, 5, 5},
         {40, 10, 10, 10},
         1,
         6,
         8,
         {{27.225, 30}, {2.555, 2}, {3.122971072512578, 4.396248534583822}, {10 / 27.225, 1}, {2.5, 7.5}},
         "Heat pump \"T-1\" \u00d7 1, heating: the units' capacity of 30.0 kBtu/h is 10.0 kBtu/h below the "
         "peak "
         "load of 40.0 kBtu/h."},
        // Equal rated flows: no flow correction (and no division by zero).
        {"equal rated flows",
         {20, 30, 25, 10},
         {25, 20, 15, 22},
         1,
         6,
         6,
         {{33, 30}, {2.8, 2}, {3.454195277173003, 4.396248534583822}, {30.0 / 33, 25.0 / 30}, {7.5, 6.25}},
         nullptr},
        // No first rated flow: the units at their curves, with COP, flow and
        // part-load factor 0.
        {"no rated flow",
         {20, 30, 25, 10},
         {25, 20, 15, 22},
         1,
         0,
         8,
         {{33, 30}, {2.8, 2}, {0, 0}, {0, 0}, {0, 0}},
         nullptr},
        // No units: nothing installed, nothing carried; both peaks are short.
        {"no units",
         {20, 30, 25, 10},
         {25, 20, 15, 22},
         0,
         6,
         8,
         {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}},
         "Heat pump \"T-1\" \u00d7 0, cooling: the units' capacity of 0.0 kBtu/h is 30.0 kBtu/h below"},
        // No loads: the unit at its first rated flow, nothing to carry (part-load factor and flow 0).
        {"no loads",
         {0, 0, 0, 0},
         {0, 0, 0, 0},
         1,
         6,
         8,
         {{33, 30}, {2.8, 2}, {3.454195277173003, 4.396248534583822}, {0, 0}, {0, 0}},
         nullptr},
    };
    // The window's own values at the same conditions (its loop entering
    // water set to 90 and 40 °F) give the same pump.
    const auto byWindowValues = [](const pump& model, int units, Zone& zone) {
        LoadsWindowData d;
        d.inletTemp[0] = 90;
        d.inletTemp[1] = 40;
        d.flowRate = 3;
        return avgBlockSetPumpValues(model, units, zone, d, PumpEvaluationFlags{}, false);
    };
    const auto byConditions = [](const pump& model, int units, Zone& zone) {
        return avgBlockSetPumpValues(model, units, zone, AvgBlockConditions{});
    };
    for (const auto& [route, evaluate] : {std::pair{"conditions", std::function(byConditions)},
                                          {"window values", std::function(byWindowValues)}})
        for (const Case& c : cases) {
            SCOPED_TRACE(route);
            auto z = test::zoneWithGains(c.cooling, c.heating);
            const std::vector<QString> notes = evaluate(testModel(c.firstFlow, c.secondFlow), c.units, *z);
            expectPump(*z->pump(), c.e, c.what);
            int told = 0;
            for (const QString& n : notes)
                told += n.contains(QStringLiteral(" below the peak load"));
            if (!c.shortOf) {
                EXPECT_EQ(told, 0) << c.what;
                continue;
            }
            const QString opening = QString::fromUtf8(c.shortOf);
            EXPECT_TRUE(std::any_of(notes.begin(), notes.end(),
                                    [&](const QString& n) { return n.startsWith(opening); }))
                << c.what << ": " << pumpNotesText(notes).toStdString();
            EXPECT_EQ(told, c.units == 0 ? 2 : 1) << c.what;
        }
}

TEST(AvgBlockPerformanceTest, ModelIsRecordedAsACataloguePump) {
    auto z = test::zoneWithGains({10, 10, 10, 10}, {10, 10, 10, 10});
    MiniPump& mp = *z->pump();
    mp.customPump = 1;
    mp.elf[0] = 350;
    AvgBlockConditions cond; // no caller flag: the window's air temperatures
    avgBlockSetPumpValues(testModel(), 3, *z, cond);
    EXPECT_EQ(mp.customPump, 0);
    EXPECT_EQ(mp.number, 3);
    EXPECT_EQ(mp.name, QStringLiteral("T-1"));
    EXPECT_EQ(mp.mfgName, QStringLiteral("Maker"));
    EXPECT_EQ(mp.seriesName, QStringLiteral("Line"));
    EXPECT_EQ(mp.nominalFlow, 400);
    EXPECT_EQ(mp.elt[0], 67);
    EXPECT_EQ(mp.elt[1], 70);
    EXPECT_EQ(mp.elf[0], 350); // kept
    EXPECT_EQ(mp.elf[1], 400); // 0 becomes the nominal flow

    cond.selectingPump = true; // Select Pump: the temperatures handed over, flows reset
    cond.temporaryInletTemp[0] = 55;
    cond.temporaryInletTemp[1] = 100;
    avgBlockSetPumpValues(testModel(), 1, *z, cond);
    EXPECT_EQ(mp.elt[0], 55);
    EXPECT_EQ(mp.elt[1], 100);
    EXPECT_EQ(mp.elf[0], 400);

    cond.samePumpUpdated = true; // the same pump: its load-side flows stay
    cond.temporaryInletFlow[0] = 300;
    avgBlockSetPumpValues(testModel(), 1, *z, cond);
    EXPECT_EQ(mp.elf[0], 300);
}

// The copy the design windows simulate with has no flow correction, so at
// 50 °F one unit gives cooling 45 kBtu/h at 2 kW (COP 45 / 6.824) and heating
// 35 at 2 kW. Loads 20 and 15: source flows 5 and 3.75 gpm, powers for the
// loads 20 x 2 / 45 and 15 x 2 / 35 kW, the zone's part-load factors.
TEST(AvgBlockPerformanceTest, PowerAtASimulatedEnteringTemperature) {
    const pump copy = activePumpCopy(testModel());
    EXPECT_EQ(copy.name, QStringLiteral("T-1"));
    EXPECT_EQ(copy.nominalFlow, 0);
    EXPECT_EQ(copy.flowCf[0][0], 1.0);
    EXPECT_EQ(copy.coefficients.capacity[1][0], -0.3);
    EXPECT_EQ(copy.ewt[3].flowRate[1].flowRate, 8);
    EXPECT_TRUE(copy.mfgInfo.mfgName.isEmpty());

    auto z = test::zoneWithGains({0, 0, 0, 0}, {0, 0, 0, 0});
    z->pump()->number = 1;
    z->pump()->plf[0] = 0.5;
    z->pump()->plf[1] = 0.6;
    MiniPump out;
    avgBlockGetWatts(copy, out, *z, 50, 20, 15, 3.0);
    EXPECT_NEAR(out.capacity[0], 45, 1e-9);
    EXPECT_NEAR(out.capacity[1], 35, 1e-9);
    EXPECT_NEAR(out.efficiency[0], 6.594372801875733, 1e-9);
    EXPECT_NEAR(out.efficiency[1], 5.128956623681126, 1e-9);
    EXPECT_NEAR(out.watts[0], 0.8888888888888888, 1e-9);
    EXPECT_NEAR(out.watts[1], 0.8571428571428571, 1e-9);
    EXPECT_NEAR(out.flowRate[0], 5, 1e-9);
    EXPECT_NEAR(out.flowRate[1], 3.75, 1e-9);
    EXPECT_EQ(out.plf[0], 0.5);
    EXPECT_EQ(out.plf[1], 0.6);

    // A zero load: no power, the capacity at no flow stays.
    avgBlockGetWatts(copy, out, *z, 50, 0, 15, 3.0);
    EXPECT_EQ(out.watts[0], 0);
    EXPECT_NEAR(out.capacity[0], 45, 1e-9);
}

// A run notes as it goes, step by step, and tells each quantity once. One
// NV-024 (cooling rated 75 to 95 °F at 4.5 and 6 gpm, 24 kBtu/h at 85 °F and
// 4.5 gpm; heating 35 to 70 °F) at 85 °F, 3 gpm/ton: cooling 10 kBtu/h takes
// 2.5 gpm, below the rated flows only at part load (not told), while heating
// is beyond its rated temperatures at every step; then cooling 26 kBtu/h,
// 26 / 24 < 1.2 times the unit's capacity, takes 3 x 26 / 12 = 6.5 gpm: a
// flow told for the first time after steps that told nothing new, with the
// loop flow that drove it.
TEST(AvgBlockPerformanceTest, ARunTellsEachQuantityOnceWithTheLoopFlowThatDroveIt) {
    std::vector<pump> shipped = test::shippedPumps();
    const auto nv = std::find_if(shipped.begin(), shipped.end(),
                                 [](const pump& p) { return p.name == QLatin1String("NV-024"); });
    ASSERT_NE(nv, shipped.end());
    const RatedPump copy(activePumpCopy(*nv));
    auto z = test::zoneWithGains({0, 0, 0, 0}, {0, 0, 0, 0});
    z->pump()->number = 1;
    z->pump()->elt[0] = 67;
    z->pump()->elt[1] = 70;
    PumpBeyondNotes notes;
    MiniPump out;
    for (const double cooling : {10.0, 10.0, 10.0, 26.0, 26.0})
        avgBlockGetWatts(copy, out, *z, 85, cooling, 0, 3.0, &notes);
    EXPECT_EQ(
        QStringList(notes.texts().begin(), notes.texts().end()),
        (QStringList{
            QStringLiteral("Heat pump \"NV-024\", heating: the source entering water temperature of 85.0 °F "
                           "is outside its rated 35.0 °F to 70.0 °F; the rating at 70.0 °F is used."),
            QStringLiteral("Heat pump \"NV-024\", cooling: a loop flow of 3 gpm/ton over a unit count of 1 "
                           "gives a source flow per unit of 6.5 gpm, outside its rated 4.5 gpm to 6.0 gpm; "
                           "the rating at 6.0 gpm is used.")}));
}
