#include "borehole/core/ResultsDisplay.h"
#include "loads/core/Zone.h"

#include <gtest/gtest.h>

using namespace cvn;
using namespace cvn::bh;

namespace {

QString number(int id) {
    return QString::number(id);
}

struct Panel {
    BoreholeDesign d;
    DesignDayState s;
    SimulationResults sim;
    ResultsPanelTexts show(bool metric, bool linked = true) {
        return resultsPanelTexts(d, s, sim, {metric, linked}, number);
    }
};

} // namespace

TEST(ResultsDisplay, DesignDayValuesInBothUnitSystems) {
    Panel p;
    p.d.inletTemp = {90, 40};
    p.d.totalLength = {500, 400};
    p.d.numberOfBoreholes = 5;
    p.d.temperaturePenalty = {1.8, -1.8};
    p.d.heatPumpCOP = {4.0, 3.5};
    p.d.peakLoad = {120, 60};
    p.s.totalCapacity = {200, 100};
    p.d.hybridLoadPercent = {10, 0};
    p.d.systemFlow = {30, 15};
    struct Row {
        const char* what;
        QString shown, expected;
    };
    const ResultsPanelTexts us = p.show(false), si = p.show(true);
    const Row rows[] = {
        {"inlet in C", si.mode[0].unitInlet, "32.2"},
        {"total length in m", si.mode[0].totalLength, "152.4"},
        {"bore length", us.mode[0].boreLength, "100.0"},
        {"ground change of a positive penalty", us.mode[0].soilTempChange, "-1.8"},
        {"the same in metric", si.mode[0].soilTempChange, "-1.0"},
        {"ground change of a negative penalty", us.mode[1].soilTempChange, "+1.8"},
        {"metric", si.mode[1].soilTempChange, "+1.0"},
        {"cooling COP as EER", us.mode[0].pumpCOP, "13.6"},
        {"heating COP as held", us.mode[1].pumpCOP, "3.5"},
        {"capacity with 10 % to the tower", us.mode[0].totalCapacity, "180.0"},
        {"flow with 10 % to the tower", us.mode[0].flowRate, "27.0"},
        {"peak load not reduced", us.mode[0].peakLoad, "120.0"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(r.shown, r.expected) << r.what;
    EXPECT_EQ(us.unitInletCaption, QStringLiteral("2110"));
    EXPECT_EQ(si.totalLengthCaption, QStringLiteral("2104"));
}

TEST(ResultsDisplay, FixedLengthAndNoBores) {
    Panel p;
    p.d.fixedLengthMode = true;
    p.d.numberOfBoreholes = 10;
    p.d.fixedBoreLength = 300;
    p.d.totalLength = {1234, 999};
    const ResultsPanelTexts t = p.show(false);
    EXPECT_EQ(t.mode[0].totalLength, QStringLiteral("3000.0"));
    EXPECT_EQ(t.mode[1].boreLength, QStringLiteral("300.0"));
    p.d.fixedLengthMode = false;
    p.d.numberOfBoreholes = 0;
    EXPECT_EQ(p.show(false).mode[0].boreLength, QStringLiteral("0.0"));
}

// The results page says which year of the prediction time the sized length
// is for; a fixed field, a time-step method and a run that sized nothing
// name none.
TEST(ResultsDisplay, TheYearThatGovernsTheLength) {
    struct Case {
        const char* what;
        int method;
        bool fixed;
        double year;
        const char* shown;
    };
    const Case cases[] = {
        {"the first year", 0, false, 1, "Length sized for year 1 of 20"},
        {"the last year", 0, false, 20, "Length sized for year 20 of 20"},
        {"a fixed field", 0, true, 20, ""},
        {"a monthly run", 1, false, 20, ""},
        {"no sizing", 0, false, 0, ""},
    };
    const TextSource texts = [](int id) {
        return id == 19544 ? QStringLiteral("Length sized for year %1 of %2") : QString::number(id);
    };
    for (const Case& c : cases) {
        Panel p;
        p.d.numberOfYears = 20;
        p.d.numberOfBoreholes = 5;
        p.d.timeModeValue = static_cast<int16_t>(c.method);
        p.d.fixedLengthMode = c.fixed;
        p.s.governingYear = c.year;
        ResultsPanelTexts t = resultsPanelTexts(p.d, p.s, p.sim, {false, true}, texts);
        EXPECT_EQ(t.governingYear, QString::fromUtf8(c.shown)) << c.what;
        clearResultValues(t);
        EXPECT_TRUE(t.governingYear.isEmpty()) << c.what;
    }
}

TEST(ResultsDisplay, TimeStepMethods) {
    Panel p;
    p.d.timeModeValue = 2;
    p.d.peakLoad = {120, 60};
    p.d.seasonalCOP = {4.0, 3.5}; // heat pumps chosen
    p.sim.hourlyPeakPower[0] = 7;
    p.d.extraKW[0] = 1.0;
    p.d.extraKW[2] = 0.5;
    // The peak COP is the run's own (heat over power at its peak step), kept
    // when the run ends with the block loads' pump; the peak load and the
    // peak power of other steps do not enter it.
    p.sim.peakPumpCOP[0] = 5.0;
    EXPECT_EQ(peakPumpCOP(p.d, p.sim, true, 0), 5.0);
    EXPECT_EQ(peakPumpCOP(p.d, p.sim, false, 0), 0.0); // no pump to read
    p.d.timeModeValue = 0;
    EXPECT_EQ(peakPumpCOP(p.d, p.sim, true, 0), 0.0); // Design Day has its own
    p.d.timeModeValue = 2;
    ResultsPanelTexts t = p.show(false, false);
    EXPECT_EQ(p.sim.peakPumpCOP[0], 5.0); // drawing (here without the loads window) writes nothing
    // The "EER/COP" row holds the cooling EER in English units, as the
    // Design Day method shows it: EER 5 x 3.412.
    EXPECT_EQ(t.mode[0].pumpCOP, QStringLiteral("17.1"));
    EXPECT_EQ(p.show(true).mode[0].pumpCOP, QStringLiteral("5.0"));
    // No heat pump energy: a plain 0, not "0.00E+0".
    EXPECT_EQ(t.mode[1].energyUsage, QStringLiteral("0"));
    // No heat pump power, no COP worked out: not computed (not 0.0), with the reason.
    EXPECT_EQ(t.mode[1].pumpCOP, QStringLiteral("18703"));
    EXPECT_EQ(t.mode[1].capacityNote, QStringLiteral("18250"));
    // A side without a load has none to show, and misses no heat pump.
    p.d.peakLoad[1] = 0;
    EXPECT_EQ(p.show(false, false).mode[1].pumpCOP, QStringLiteral("18703"));
    EXPECT_TRUE(p.show(false, false).mode[1].capacityNote.isEmpty());
    p.d.peakLoad[1] = 60;
    EXPECT_EQ(t.mode[0].peakDemand, QStringLiteral("8.5"));
    EXPECT_EQ(t.mode[0].soilTempChange, QStringLiteral("6588"));
    EXPECT_FALSE(t.soilTempChangeEnabled);
    EXPECT_EQ(t.unitInletCaption, QStringLiteral("1512 2110"));
    // The run's COP stays on show when the loads window is closed later.
    EXPECT_EQ(p.show(false, false).mode[0].pumpCOP, QStringLiteral("17.1"));
    // A run without the Average Block Loads window has no peak COP.
    p.sim.peakPumpCOP[0] = 0;
    t = p.show(false, false);
    EXPECT_EQ(t.mode[0].pumpCOP, QStringLiteral("18703"));
    EXPECT_FALSE(t.mode[0].pumpCOPEnabled);
}

// Design Day without heat pump data (none chosen): the run used no heat pump
// power, so the units' capacity and COPs are no results; a side with a load
// whose length the run did not work out (it needs none of its own) shows no
// length either. Both read "not computed" rather than 0.0.
TEST(ResultsDisplay, DesignDayValuesNotWorkedOutAreNotShownAsZero) {
    Panel p;
    p.d.numberOfBoreholes = 5;
    p.d.peakLoad = {120, 60};
    p.d.totalLength = {500, 0};
    p.d.heatPumpCOP = {0, 3.5};
    p.d.systemCOP = {0, 3.0};
    p.s.totalCapacity = {0, 100};
    const ResultsPanelTexts t = p.show(false);
    for (const QString& v : {t.mode[0].totalCapacity, t.mode[0].pumpCOP, t.mode[0].systemCOP,
                             t.mode[1].totalLength, t.mode[1].boreLength})
        EXPECT_EQ(v, QStringLiteral("18703"));
    EXPECT_EQ(t.mode[0].capacityNote, QStringLiteral("18250"));
    EXPECT_EQ(t.mode[0].totalLength, QStringLiteral("500.0"));
    EXPECT_EQ(t.mode[1].pumpCOP, QStringLiteral("3.5"));
    EXPECT_EQ(t.mode[1].totalCapacity, QStringLiteral("100.0"));
    EXPECT_TRUE(t.mode[1].capacityNote.isEmpty());
    // A side without a load needs no length: 0.0 is its length.
    p.d.peakLoad[1] = 0;
    EXPECT_EQ(p.show(false).mode[1].totalLength, QStringLiteral("0.0"));
}

// A unit rated in one mode only, chosen for loads of both: the mode it has
// no ratings for names it (19743, its words "Heat pump \"%1\" has no %2
// ratings ..."), by every method, never that no heat pump is chosen; the
// mode it is rated for shows its figures.
TEST(ResultsDisplay, AUnitOfOneModeIsNamedInTheOtherMode) {
    const auto texts = [](int id) {
        if (id == 19743) return QStringLiteral("unrated %1 %2");
        if (id == 2839) return QStringLiteral("Cooling");
        if (id == 2840) return QStringLiteral("Heating");
        return number(id);
    };
    for (const int method : {0, 1, 2}) {
        SCOPED_TRACE(method);
        Panel p;
        p.d.timeModeValue = int16_t(method);
        p.d.fixedLengthMode = method != 0;
        p.d.numberOfBoreholes = 5;
        p.d.fixedBoreLength = 300;
        p.d.peakLoad = {20, 12};
        p.d.totalLength = {500, 0};
        p.d.ReDimZoneList(1);
        p.d.zoneNumber = 1;
        auto z = std::make_shared<Zone>();
        z->setPump(std::make_shared<MiniPump>());
        z->setGains(1, 0, 20);
        z->setGains(0, 1, 12);
        MiniPump& u = *z->pump();
        u.name = QStringLiteral("NV-024");
        u.number = 1;
        u.capacity[0] = 23.3; // cooling only
        u.watts[0] = 1.6;
        p.d.ZoneList[0] = z;
        p.d.heatPumpCOP = {4.3, 0};
        p.d.seasonalCOP = {4.3, 0};
        p.s.totalCapacity = {23.3, 0};
        p.sim.monthlyPeakPower[0] = p.sim.hourlyPeakPower[0] = 1.2;
        p.sim.peakPumpCOP[0] = 4.9;
        p.sim.peakUnitCapacity[0] = 25.7;
        const ResultsPanelTexts t = resultsPanelTexts(p.d, p.s, p.sim, {false, true}, texts);
        EXPECT_EQ(t.mode[1].capacityNote, QStringLiteral("unrated NV-024 heating"));
        EXPECT_EQ(t.mode[1].pumpCOP, QStringLiteral("18703"));
        EXPECT_TRUE(t.mode[0].capacityNote.isEmpty()) << t.mode[0].capacityNote.toStdString();
        EXPECT_NE(t.mode[0].pumpCOP, QStringLiteral("18703"));
        // Without a unit chosen, none is named: no heat pump is chosen.
        u.name.clear();
        u.number = 0;
        EXPECT_EQ(resultsPanelTexts(p.d, p.s, p.sim, {false, true}, texts).mode[1].capacityNote,
                  QStringLiteral("18250"));
    }
}

// The Total Unit Capacity of a time-step run is the units' own at its peak
// step (the hybrid design's ground share of it), never the peak load; a
// record without it (a coaxial simulator run, an older file) shows the
// units' design-day capacity. Below the peak load the panel names the
// shortfall.
TEST(ResultsDisplay, TimeStepCapacityIsTheUnitsOwn) {
    const auto texts = [](int id) { return id == 19531 ? QStringLiteral("%2|%4|%5#%1%3") : number(id); };
    const struct {
        const char* what;
        int method;
        double atPeak, designDay, share;
        const char *shown, *note;
    } cases[] = {
        {"Monthly", 1, 24.0, 30.0, 0, "24.0", "24.0 kBtu/h|96.0 kBtu/h|120.0 kBtu/h"},
        {"Hourly", 2, 24.0, 30.0, 0, "24.0", "24.0 kBtu/h|96.0 kBtu/h|120.0 kBtu/h"},
        {"a hybrid share of 20 %", 1, 24.0, 30.0, 20, "19.2", "19.2 kBtu/h|100.8 kBtu/h|120.0 kBtu/h"},
        {"no capacity at the peak step kept", 2, 0, 30.0, 0, "30.0", "30.0 kBtu/h|90.0 kBtu/h|120.0 kBtu/h"},
        {"units enough for the peak", 1, 130.0, 30.0, 0, "130.0", ""},
    };
    for (const auto& c : cases) {
        Panel p;
        p.d.timeModeValue = static_cast<int16_t>(c.method);
        p.d.fixedLengthMode = true;
        p.d.peakLoad = {120, 0};
        p.d.seasonalCOP = {4.0, 3.5};
        p.d.hybridLoadPercent = {c.share, 0};
        p.sim.peakPumpCOP[0] = 4.5;
        p.sim.peakUnitCapacity[0] = c.atPeak;
        p.s.totalCapacity = {c.designDay, 0};
        const ResultsPanelTexts t = resultsPanelTexts(p.d, p.s, p.sim, {false, true}, texts);
        EXPECT_EQ(t.mode[0].totalCapacity, QString::fromLatin1(c.shown)) << c.what;
        EXPECT_EQ(t.mode[0].capacityNote.section(QLatin1Char('#'), 0, 0), QString::fromLatin1(c.note))
            << c.what;
    }
}
