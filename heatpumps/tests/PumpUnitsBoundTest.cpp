// What the ratings allow a number of units at a source entering temperature,
// against values worked by hand from three cooling rating points with no
// load-side corrections (every correction factor 1):
//   75 °F: 30 kBtu/h at 2.0 kW and 32 at 2.1 (COP 32 x 0.2931 / 2.1 = 4.4665, the best)
//   85 °F: 28 at 2.3 and 29.5 at 2.4
//   95 °F: 25 at 2.6 and 26 at 2.7
// Each bound is widened by the fit's 5 %. Heating has no ratings.
#include "heatpumps/core/PumpEnvelope.h"

#include "RecordingSink.h"

#include <gtest/gtest.h>

using namespace cvn;

namespace {

pump coolingOnly() {
    pump p;
    NewDefaultPump(p, 0);
    p.name = QStringLiteral("T-2");
    const double rows[3][2][2] = {{{30, 2.0}, {32, 2.1}}, {{28, 2.3}, {29.5, 2.4}}, {{25, 2.6}, {26, 2.7}}};
    for (int i = 0; i < 3; ++i)
        for (int k = 0; k < 2; ++k) {
            p.ewt[3 + i].flowRate[k].flowRate = k == 0 ? 6 : 8;
            p.ewt[3 + i].flowRate[k].HeatMode[0].capacity = rows[i][k][0];
            p.ewt[3 + i].flowRate[k].HeatMode[0].watts = rows[i][k][1];
        }
    return p;
}

constexpr double kBestCOP = 32 * 0.2931 / 2.1 * 1.05;

} // namespace

TEST(PumpUnitsBound, TheRatingsEitherSideOfTheEnteringWater) {
    const struct {
        const char* what;
        double t;
        int units;
        double capacity, power; // of all units
    } cases[] = {
        {"between 75 and 85", 80, 2, 2 * 32 * 1.05, 2 * 2.4 * 1.05},
        {"at 85 only", 85, 2, 2 * 29.5 * 1.05, 2 * 2.4 * 1.05},
        {"between 85 and 95", 90, 1, 29.5 * 1.05, 2.7 * 1.05},
        {"above the ratings: held at 95", 120, 3, 3 * 26 * 1.05, 3 * 2.7 * 1.05},
        {"below the ratings: held at 75", 40, 1, 32 * 1.05, 2.1 * 1.05},
        {"no units", 80, 0, 0, 0},
    };
    const pump p = coolingOnly();
    for (const auto& c : cases) {
        const PumpUnitsBound b = pumpUnitsBound(p, 0, c.units, c.t);
        EXPECT_NEAR(b.mostCapacity, c.capacity, 1e-9) << c.what;
        EXPECT_NEAR(b.mostPower, c.power, 1e-9) << c.what;
        if (c.units > 0) {
            EXPECT_NEAR(b.mostCOP, kBestCOP, 1e-9) << c.what;
        }
    }
    // A mode without ratings allows nothing.
    const PumpUnitsBound heating = pumpUnitsBound(p, 1, 2, 50);
    EXPECT_EQ(heating.mostCapacity, 0);
    EXPECT_EQ(heating.mostPower, 0);
}

TEST(PumpUnitsBound, AResultBeyondItIsRefusedNamingThePumpAndTheQuantity) {
    test::loadTestTexts();
    const pump p = coolingOnly();
    const double most = 2 * 32 * 1.05; // two units at 80 °F: 67.2 kBtu/h, 5.04 kW
    const struct {
        const char* what;
        double capacity, power;
        const char* refused; // the quantity named, none when allowed
    } cases[] = {
        {"inside", 60, 4.5, nullptr},
        {"at the capacity bound", most, 5.04, nullptr},
        {"more capacity", 67.3, 5.0, "capacity"},
        {"more power", 60, 5.1, "power"},
        // 60 kBtu/h at 3 kW is a COP of 60 x 0.2931 / 3 = 5.86, above the best 4.69.
        {"less power than the best COP takes", 60, 3.0, "COP"},
    };
    for (const auto& c : cases) {
        const auto r = pumpUnitsBoundRefusal(p, 0, 2, 80, c.capacity, c.power);
        ASSERT_EQ(r.has_value(), c.refused != nullptr) << c.what;
        if (r) {
            EXPECT_TRUE(r->contains(QStringLiteral("\"T-2\""))) << r->toStdString();
            EXPECT_TRUE(r->contains(QString::fromLatin1(c.refused))) << r->toStdString();
        }
    }
    // Nothing bounds a mode without ratings.
    EXPECT_FALSE(pumpUnitsBoundRefusal(p, 1, 2, 50, 100, 1).has_value());
}
