#include "heatpumps/core/PumpRecords.h"

#include "common/core/NumberText.h"
#include "common/core/VbError.h"

#include <gtest/gtest.h>

#include <functional>

using namespace cvn;

namespace {

template <typename F> int errorOf(F&& f) {
    try {
        f();
    } catch (const VbError& e) {
        return e.number();
    }
    return 0;
}

} // namespace

TEST(PumpRecords, BoundsOfThePumpTree) {
    pump p;
    NewDefaultPump(p, 0);
    // spare slots exist and hold zero records
    EXPECT_EQ(errorOf([&] { (void)p.ewt[6].temperature; }), 0);
    EXPECT_EQ(p.ewt[6].temperature, 0.0);
    EXPECT_EQ(errorOf([&] { (void)p.eat[5].temperature[0]; }), 0);
    EXPECT_EQ(p.eat[5].temperature[0], 0.0);
    struct Case {
        const char* what;
        std::function<void()> access;
        int error;
    };
    const Case cases[] = {
        {"ewt 7", [&] { (void)p.ewt[7]; }, 9},
        {"ewt -1", [&] { (void)p.ewt[-1]; }, 9},
        {"eat 6", [&] { (void)p.eat[6]; }, 9},
        {"elf percent mode 2", [&] { (void)p.elf[0].percent[2]; }, 9},
        {"elf capacity mode 2", [&] { (void)p.elf[0].capacityCorrection[2]; }, 0},
        {"flowRate 3", [&] { (void)p.ewt[0].flowRate[3]; }, 0},
        {"flowRate 4", [&] { (void)p.ewt[0].flowRate[4]; }, 9},
        {"HeatMode 3", [&] { (void)p.ewt[0].flowRate[0].HeatMode[3]; }, 9},
        {"capacity coefficient 4", [&] { (void)p.coefficients.capacity[4][0]; }, 9},
        {"capacity coefficient mode 2", [&] { (void)p.coefficients.capacity[0][2]; }, 9},
        {"flowCf kind 2", [&] { (void)p.flowCf[2][0]; }, 9},
        {"recommendedFlow 2", [&] { (void)p.recommendedFlow[2]; }, 9},
    };
    for (const auto& c : cases)
        EXPECT_EQ(errorOf(c.access), c.error) << c.what;
    EXPECT_EQ(p.elf[0].capacityCorrection[2], 0.0);

    PumpList list;
    EXPECT_EQ(errorOf([&] { list.seriesInfo[100].seriesName = "x"; }), 0);
    EXPECT_EQ(errorOf([&] { list.seriesInfo[101].seriesName = "x"; }), 9);

    MiniPump mp;
    EXPECT_EQ(errorOf([&] { mp.capacity[2] = 1; }), 0);
    EXPECT_EQ(errorOf([&] { mp.capacity[3] = 1; }), 9);
}

TEST(PumpRecords, StoringOutsideTheBoundsChangesNothing) {
    pump p;
    const pump before = p;
    EXPECT_EQ(errorOf([&] { p.ewt[7].temperature = 5; }), 9);
    EXPECT_EQ(p, before);
}

TEST(PumpRecords, MiniPumpNominalFlowIsAWholeNumberRoundedToEven) {
    struct Case {
        double catalogue;
        int16_t held;
    };
    for (const Case c : {Case{1200.5, 1200}, Case{1201.5, 1202}, Case{1200.4, 1200}}) {
        MiniPump mp;
        mp.nominalFlow = CInt(c.catalogue);
        EXPECT_EQ(mp.nominalFlow, c.held) << c.catalogue;
    }
    MiniPump mp;
    mp.nominalFlow = 7;
    EXPECT_EQ(errorOf([&] { mp.nominalFlow = CInt(40000.0); }), 6);
    EXPECT_EQ(mp.nominalFlow, 7);
}

TEST(PumpRecords, NewDefaultPumpPointsByType) {
    struct Case {
        int16_t type;
        double cooling[5];
        double heating[5];
    };
    const Case cases[] = {
        {0, {61, 64, 67, 70, 73}, {60, 65, 70, 75, 80}},
        {1, {50, 53, 55, 57, 60}, {90, 100, 110, 115, 120}},
        {2, {50, 53, 55, 57, 60}, {90, 100, 110, 115, 120}},
    };
    for (const auto& c : cases) {
        pump p;
        p.name = "old";
        p.recommendedFlow[0] = 4;
        NewDefaultPump(p, c.type);
        EXPECT_EQ(p.pumpType, c.type);
        EXPECT_TRUE(p.name.isEmpty());
        EXPECT_EQ(p.nominalFlow, 0.0);
        EXPECT_EQ(p.recommendedFlow[0], 0.0);
        EXPECT_EQ(p.recommendedFlow[1], 0.0);
        EXPECT_EQ(p.seriesInfo.currentDate, QDate::currentDate());
        const double source[6] = {35, 50, 70, 75, 85, 95};
        for (int pt = 0; pt <= 5; ++pt)
            EXPECT_EQ(p.ewt[pt].temperature, source[pt]);
        for (int pt = 0; pt <= 4; ++pt) {
            EXPECT_EQ(p.eat[pt].temperature[0], c.cooling[pt]) << c.type << " " << pt;
            EXPECT_EQ(p.eat[pt].temperature[1], c.heating[pt]) << c.type << " " << pt;
            EXPECT_EQ(p.elf[pt].percent[0], 80 + 10 * pt);
            EXPECT_EQ(p.elf[pt].percent[1], 80 + 10 * pt);
            for (int m = 0; m <= 1; ++m) {
                EXPECT_EQ(p.eat[pt].capacityCorrection[m], 1.0);
                EXPECT_EQ(p.eat[pt].wattsCorrection[m], 1.0);
                EXPECT_EQ(p.elf[pt].capacityCorrection[m], 1.0);
                EXPECT_EQ(p.elf[pt].wattsCorrection[m], 1.0);
            }
            EXPECT_EQ(p.eat[pt].capacityCorrection[2], 0.0);
        }
        for (int kind = 0; kind <= 1; ++kind)
            for (int m = 0; m <= 1; ++m)
                EXPECT_EQ(p.flowCf[kind][m], 1.0);
        for (int m = 0; m <= 1; ++m) {
            EXPECT_EQ(p.coefficients.capacity[3][m], 0.0);
            for (int i = 0; i <= 3; ++i) {
                const double v = i == 0 ? 1.0 : 0.0;
                EXPECT_EQ(p.coefficients.capacityCorrection[i][m], v);
                EXPECT_EQ(p.coefficients.wattsFlowCorrection[i][m], v);
            }
        }
    }
}
