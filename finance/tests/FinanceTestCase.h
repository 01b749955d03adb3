#pragma once
// The finance tests' shared case: the built-in defaults with English names,
// and a worked analysis over them.
//
// Worked case (d = 4 %, N = 20 years, electricity 0.09 $/kWh at 3 %,
// natural gas 1.5 $/therm at 8 %, maintenance inflation 4 %):
// - geothermal heat pumps 120 kBtu/h at COP 4 for 1000 h in each mode, a
//   1 kW circulation pump at 50 % motor efficiency in each mode (2 kW input);
// - hybrid: no cooler, a natural-gas boiler of 100 kBtu/h at 80 % for 1000 h
//   with 0.5 kW of additional power;
// - alternate 1: an electric air-cooled chiller of 120 kBtu/h at COP 3 for
//   1000 h, and a natural-gas boiler of 120 kBtu/h at 80 % for 1000 h.

#include "common/core/Resources.h"
#include "finance/core/FinanceCalculation.h"
#include "finance/core/FinanceDefaults.h"

#include <gtest/gtest.h>

#include <cmath>

namespace cvn::fin::test {

class FinanceTest : public ::testing::Test {
protected:
    void SetUp() override {
#ifdef FINANCE_TEST_TEXTS
        static const bool loaded = loadResourceLibraryFile(QStringLiteral(FINANCE_TEST_TEXTS));
        ASSERT_TRUE(loaded);
#else
        GTEST_SKIP() << "the English language library is not part of this build";
#endif
        InitializeFinanceDefaults(m);
    }

    // The worked case above, over the defaults.
    void useWorkedCase() {
        SystemDetails& g = m.geoSystem;
        for (int mode : {kCooling, kHeating}) {
            g.installedCapacity[mode] = 120;
            g.unitEfficiency[mode] = 4;
            g.eqvFullLoadHours[mode] = 1000;
            g.circulationPumpPower[mode] = 1;
            g.circulationPumpMotorEfficiency[mode] = 50;
        }
        SystemDetails& h = m.hybridSystem;
        h.fuelType[kHeating] = QStringLiteral("Natural Gas");
        h.installedCapacity[kHeating] = 100;
        h.unitEfficiency[kHeating] = 0.8;
        h.eqvFullLoadHours[kHeating] = 1000;
        h.annualAdditionalPower[kHeating] = 0.5;
        SystemDetails& a = m.alternateSystem[0];
        a.installedCapacity[kCooling] = 120;
        a.unitEfficiency[kCooling] = 3;
        a.eqvFullLoadHours[kCooling] = 1000;
        a.fuelType[kHeating] = QStringLiteral("Natural Gas");
        a.installedCapacity[kHeating] = 120;
        a.unitEfficiency[kHeating] = 0.8;
        a.eqvFullLoadHours[kHeating] = 1000;
    }

    FinanceRun calculate() {
        m.csvWriteSuppressed = true;
        return CalculateFinance(m, {englishTexts(), QDateTime(QDate(2026, 3, 7), QTime(14, 5, 9))});
    }

    static TextSource englishTexts() {
        return resourceTexts();
    }

    // A geometric series sum_{i=from}^{to} q^i, the closed form the tests check the loops against.
    static double geometric(double q, int from, int to) {
        if (to < from) return 0;
        return (std::pow(q, from) - std::pow(q, to + 1)) / (1 - q);
    }

    FinanceModel m;
};

} // namespace cvn::fin::test
