#include "conductivity/core/LineSourceAnalysis.h"
#include "conductivity/core/TestRigDataFile.h"

#include "ConductivityTestSupport.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace cvn::conductivity;
using namespace cvn::conductivity::testing;

namespace {

TEST(LineSource, WorkedValueOfSlopeThreePowerThreeKilowattsThreeHundredFeet) {
    // q = 3000 W x 3.414 / 300 ft = 34.14 Btu/(h ft); k = 34.14 / (3 x 12.566368).
    const LineSourceValues v = lineSourceValues(3.0, 3000.0 * 3.414, 300.0);
    EXPECT_NEAR(v.heatRatePerLength, 34.14, 1e-12);
    EXPECT_NEAR(v.heatFlux, 10.0, 1e-12);
    EXPECT_NEAR(v.conductivity, 0.90559, 5e-6);
}

TEST(LineSource, ZeroLengthOrSlopeGiveNoConductivity) {
    EXPECT_EQ(lineSourceValues(3.0, 10000, 0).conductivity, 0.0);
    EXPECT_EQ(lineSourceValues(0.0, 10000, 300).conductivity, 0.0);
}

TEST(LineSource, BoreholeResistanceMatchesTheFourierForm) {
    // R = b/q - (ln(4 alpha t / r^2) - gamma) / (4 pi k), alpha t taken in
    // ft^2 with t = 1 h: 1 ft^2/day for 1/24 day, r = 2.5 in = 5/24 ft.
    const double k = 34.14 / (3 * 12.566368);
    const double expected =
        2.0 / 34.14 -
        (std::log(4.0 * (1.0 / 24.0) / ((5.0 / 24.0) * (5.0 / 24.0))) - 0.5772) / (k * 12.566368);
    const std::optional<double> r = boreholeResistance(2.0, 34.14, k, 1.0, 5.0);
    ASSERT_TRUE(r.has_value());
    EXPECT_NEAR(*r, expected, 1e-12);
    EXPECT_FALSE(boreholeResistance(2.0, 34.14, k, 0.0, 5.0).has_value());
    // The smallest double as the diffusivity: 4 alpha / r^2 underflows to 0
    // and its logarithm is -inf; as the conductivity the quotient is inf.
    // Neither is a resistance.
    EXPECT_FALSE(boreholeResistance(2.0, 34.14, k, 4.9406564584124654e-324, 5.0).has_value());
    EXPECT_FALSE(boreholeResistance(2.0, 34.14, 4.9406564584124654e-324, 1.0, 5.0).has_value());
}

TEST(LineSource, DiffusivityOfMoistSoil) {
    const struct {
        double moisture, expected;
    } cases[] = {
        {0, 1.3 / (100 * 0.2) * 24},     // 1.56 ft²/day
        {10, 1.3 / (96.24 * 0.28) * 24}, // 1.1578
        {100, 1.3 / 62.4 * 24},          // 0.50
    };
    for (const auto& c : cases)
        EXPECT_NEAR(thermalDiffusivity(1.3, 0.2, 100, c.moisture), c.expected, 1e-12);
    EXPECT_NEAR(thermalDiffusivity(1.3, 0.2, 100, 10), 1.1578, 5e-5);
    EXPECT_EQ(thermalDiffusivity(1.3, 0.2, 0, 0), 0.0);
}

// Least squares of a line by the closed-form sums, for comparison with the fit.
std::pair<double, double> closedFormLine(const std::vector<double>& x, const std::vector<double>& y) {
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    const double n = static_cast<double>(x.size());
    for (size_t i = 0; i < x.size(); ++i) {
        sx += x[i];
        sy += y[i];
        sxx += x[i] * x[i];
        sxy += x[i] * y[i];
    }
    const double m = (n * sxy - sx * sy) / (n * sxx - sx * sx);
    return {(sy - m * sx) / n, m};
}

TEST(LineSource, EvaluatesALineInLnTime) {
    ConductivityTest t;
    t.boreholeLength = 300.0;
    fillLineTest(t, 48.0, 1, 2.0, 3.0); // 3000 W, rise 2 + 3 ln t
    const AnalysisOutcome out = analyseTest(t);
    ASSERT_EQ(out.status, AnalysisOutcome::Evaluated);
    EXPECT_TRUE(out.messages.isEmpty());
    // s: first row past 12 h (row 721); e: first row past 40 h (row 2401).
    EXPECT_EQ(t.intervalRows[0], 721);
    EXPECT_EQ(t.intervalRows[1], 2401);

    // The fit points, built here from the rows: n points evenly spaced in ln t.
    const int s = 721, e = 2401, n = e - s;
    std::vector<double> X(n), Y(n);
    for (int k = 0; k < n; ++k) {
        X[k] = std::log(s / 60.0) + k * (std::log(e / 60.0) - std::log(s / 60.0)) / n;
        int r = 1;
        while (std::log(r / 60.0) < X[k])
            ++r;
        Y[k] = 2.0 + 3.0 * std::log(r / 60.0);
    }
    const auto [b, m] = closedFormLine(X, Y);
    ASSERT_TRUE(t.temperatureSlope.has_value());
    EXPECT_NEAR(*t.temperatureSlope, m, 1e-9);
    EXPECT_NEAR(out.intercept, b, 1e-8);
    EXPECT_NEAR(m, 3.0, 2e-3); // the rows lie on the line; the grid takes the next row
    EXPECT_NEAR(t.temperatureSlopeMetric, m * 5 / 9, 1e-12);
    EXPECT_NEAR(t.averagePower, 3000.0, 1e-9);
    EXPECT_NEAR(t.averageHeatFlux, 10.0, 1e-9);
    EXPECT_NEAR(t.thermalConductivity, 34.14 / (m * 12.566368), 1e-9);
    EXPECT_NEAR(t.thermalConductivity, 0.90559, 1e-3);
    EXPECT_EQ(t.averageFlowRate, 0.0);                 // no flow data
    EXPECT_EQ(t.boreholeResistance.value_or(-1), 0.0); // no diffusivity
    // A straight line in ln t passes both slope tests and the power tests.
    EXPECT_TRUE(t.qualityPassed[0]);
    EXPECT_TRUE(t.qualityPassed[3]);
    EXPECT_TRUE(t.qualityPassed[4]);
    EXPECT_TRUE(t.qualityPassed[5]);
    EXPECT_FALSE(t.qualityPassed[2]); // no flow data: average 0
}

TEST(LineSource, FittedLineIsDrawnAtTheHourOfEachTableRow) {
    ConductivityTest t;
    fillLineTest(t, 48.0, 1, 2.0, 3.0);
    const AnalysisOutcome out = analyseTest(t);
    ASSERT_EQ(out.status, AnalysisOutcome::Evaluated);
    const double m = *t.temperatureSlope;
    ASSERT_EQ(t.x.numberOfTimeSteps, 49);
    EXPECT_FALSE(t.x.cell(2, 5).has_value()); // hour 0: ln t has no value
    for (int i = 3; i <= 49; ++i) {
        const int h = i - 2;
        ASSERT_TRUE(t.x.cell(i, 5).has_value());
        EXPECT_NEAR(*t.x.cell(i, 5), out.intercept + m * std::log(h), 1e-12) << i;
        // The measured rise of the same row is at the same hour, so both lie on one line.
        EXPECT_NEAR(*t.x.cell(i, 2), 2.0 + 3.0 * std::log(h), 1e-9) << i;
        EXPECT_NEAR(*t.x.cell(i, 5), *t.x.cell(i, 2), 0.02) << i;
    }
}

TEST(LineSource, IntervalBeyondTheDataFallsBackToTheFullRange) {
    ConductivityTest t;
    fillLineTest(t, 10.0, 2, 2.0, 3.0);
    t.intervalTime = {12.0, 40.0, 0};
    const AnalysisOutcome out = analyseTest(t);
    ASSERT_EQ(out.status, AnalysisOutcome::Evaluated);
    EXPECT_EQ(out.messages, QStringList{QStringLiteral("Time range inputs incorrect.  Using full range.")});
    EXPECT_DOUBLE_EQ(t.intervalTime[0], 2.0 / 60);
    EXPECT_DOUBLE_EQ(t.intervalTime[1], t.rows[t.endMarker - 1].elapsedHours);
    // The full range: row 1 to the last but one; the next run over the same
    // test and interval takes the very same rows.
    EXPECT_EQ(t.intervalRows[0], 1);
    EXPECT_EQ(t.intervalRows[1], t.endMarker - 1);
    const ConductivityResults first = t.results.value();
    const AnalysisOutcome again = analyseTest(t);
    ASSERT_EQ(again.status, AnalysisOutcome::Evaluated);
    EXPECT_TRUE(again.messages.isEmpty());
    EXPECT_EQ(t.results.value(), first);
}

// Every way an interval falls back to the full range (a start past the
// data, an end at or past the test's end, a start at or after the end), an
// interval typed as the full range's hours, and an ordinary interval beside
// them. The rows evaluated are those of the interval's rule (the full range:
// row 1 to the last but one), on every run over the same test; the
// conductivity is worked out here from those rows: the mean heater power
// over them, and the slope of the least-squares line through the points
// evenly spaced in ln t from the first row to the last, each taking the rise
// of the first row at or after it. The rise bends away from a line in ln t
// and the heater current drifts, so other rows give another conductivity.
TEST(LineSource, EveryFallbackOfTheIntervalEvaluatesTheFullRangesRows) {
    struct Case {
        const char* regime;
        double start, end; // h
        bool fallsBack;
        int s, e;
    };
    const Case cases[] = {
        {"end at the test's end (48 of 48 h)", 12, 48, true, 1, 47},
        {"end past the test", 12, 60, true, 1, 47},
        {"start past the test", 50, 60, true, 1, 47},
        {"start after the end", 30, 20, true, 1, 47},
        {"start at the end", 20, 20, true, 1, 47},
        {"the full range's hours typed", 1, 47, false, 1, 47},
        {"an ordinary interval", 12, 40, false, 13, 41},
    };
    const double length = 300.0;
    for (const Case& c : cases) {
        ConductivityTest t;
        t.boreholeLength = length;
        fillLineTest(t, 48.0, 60, 2.0, 3.0); // rows 0 to 48, one an hour
        for (int i = 1; i <= t.endMarker; ++i) {
            TestRow& r = t.rows[i];
            const double lnT = std::log(r.elapsedHours);
            r.loopTemperature[2] += 0.4 * lnT * lnT;
            r.heaterCurrent = 12.0 + 0.05 * i;
        }
        t.intervalTime = {c.start, c.end, 0};

        // The conductivity of rows s to e.
        const int s = c.s, e = c.e, n = e - s;
        double power = 0;
        for (int i = s; i <= e; ++i)
            power += t.rows[i].heaterVoltage * t.rows[i].heaterCurrent * 3.414;
        power /= e - s + 1;
        std::vector<double> X(static_cast<size_t>(n)), Y(static_cast<size_t>(n));
        for (int k = 0; k < n; ++k) {
            X[k] = std::log(double(s)) + k * (std::log(double(e)) - std::log(double(s))) / n;
            int r = 1;
            while (std::log(double(r)) < X[k] - 1e-12)
                ++r;
            const double lnT = std::log(double(r));
            Y[k] = 2.0 + 3.0 * lnT + 0.4 * lnT * lnT;
        }
        const double m = closedFormLine(X, Y).second;
        const double k = power / length / (m * 12.566368);

        for (int run = 1; run <= 2; ++run) {
            const AnalysisOutcome out = analyseTest(t);
            ASSERT_EQ(out.status, AnalysisOutcome::Evaluated) << c.regime << ", run " << run;
            EXPECT_EQ(out.messages.isEmpty(), !(c.fallsBack && run == 1))
                << c.regime << ", run " << run << ": " << out.messages.join('|').toStdString();
            EXPECT_EQ(t.intervalRows[0], s) << c.regime << ", run " << run;
            EXPECT_EQ(t.intervalRows[1], e) << c.regime << ", run " << run;
            EXPECT_NEAR(t.thermalConductivity, k, 1e-9 * k) << c.regime << ", run " << run;
            if (c.fallsBack) {
                EXPECT_EQ(t.intervalTime[0], 1.0) << c.regime;
                EXPECT_EQ(t.intervalTime[1], 47.0) << c.regime;
            }
        }
    }
}

TEST(LineSource, NoGroundTemperatureChangesNothing) {
    ConductivityTest t;
    fillLineTest(t, 48.0, 2, 2.0, 3.0);
    t.groundTemperature = 0.0;
    t.groundTemperatureEstimator = false;
    const AnalysisOutcome out = analyseTest(t);
    EXPECT_EQ(out.status, AnalysisOutcome::NoGroundTemperature);
    EXPECT_FALSE(t.temperatureSlope.has_value());
    EXPECT_EQ(t.thermalConductivity, 0.0);
    ConductivityTest empty;
    EXPECT_EQ(analyseTest(empty).status, AnalysisOutcome::NoTestData);
}

TEST(QualityTests, StandardDeviationIsTheSampleForm) {
    EXPECT_NEAR(StandardDeviation({2, 4, 4, 4, 5, 5, 7, 9}), std::sqrt(32.0 / 7.0), 1e-12);
    EXPECT_NEAR(StandardDeviation({2, 4, 4, 4, 5, 5, 7, 9}), 2.138, 5e-4);
    EXPECT_EQ(StandardDeviation({5}), 0.0);
}

// A rising test with e = 300 for the temperature and power tests.
ConductivityTest risingTest() {
    ConductivityTest t;
    t.endMarker = 300;
    for (int i = 0; i <= 300; ++i) {
        TestRow& r = t.rows[i];
        r.elapsedSeconds = i * 120;
        r.elapsedHours = i / 30.0;
        r.heaterVoltage = 240;
        r.heaterCurrent = 12.5;
        r.loopTemperature[3] = 1.0 + 0.1 * i;
    }
    t.intervalRows = {1, 300};
    t.averagePower = 3000;
    return t;
}

TEST(QualityTests, TemperatureFailsOnMoreFallsThanOnePercentOfTheEndRow) {
    for (int falls : {3, 4}) {
        ConductivityTest t = risingTest();
        for (int i = 0; i < falls; ++i)
            t.rows[100 + i].loopTemperature[3] = 0.0; // far below the maximum
        RunDataQualityTests(t);
        EXPECT_EQ(t.qualityPassed[1], falls == 3) << falls;
    }
}

TEST(QualityTests, OneRowElevenPercentOffFailsPowerVariation) {
    ConductivityTest t = risingTest();
    t.rows[150].heaterCurrent = 12.5 * 1.11;
    RunDataQualityTests(t);
    EXPECT_FALSE(t.qualityPassed[4]);
    // One row in 300 hardly moves the standard deviation: 1.5 % still passes.
    EXPECT_TRUE(t.qualityPassed[0]);
}

TEST(QualityTests, FallingPartialSlopesFailTheWaterFlowTest) {
    // s = 100, e = 600: the partial slopes end at rows 200, 300, 400, 500 and
    // 600. S0 = 10 and S1..S4 = 9.9, 9.8, 9.7, 9.6: every one below the one
    // before, while their mean 9.75 lies within 20 % of S0.
    ConductivityTest t;
    fillLineTest(t, 24.0, 2, 0.0, 0.0);
    t.intervalRows = {100, 600};
    const double lnS = std::log(t.rows[100].elapsedHours);
    auto riseAt = [&](int row, double slope) {
        t.rows[row].loopTemperature[3] = slope * (std::log(t.rows[row].elapsedHours) - lnS);
    };
    t.rows[100].loopTemperature[3] = 0.0;
    riseAt(600, 10.0);
    riseAt(200, 9.9);
    riseAt(300, 9.8);
    riseAt(400, 9.7);
    riseAt(500, 9.6);
    const std::array<double, 6> S = partialSlopes(t);
    EXPECT_NEAR(S[0], 10.0, 1e-12);
    EXPECT_NEAR(S[4], 9.6, 1e-12);
    EXPECT_DOUBLE_EQ(S[5], S[0]);
    EXPECT_FALSE(SlopeChangeTest(t));
    EXPECT_TRUE(SlopeStabilityTest(t)); // all within 25 %
    // Rising slopes instead pass.
    riseAt(200, 9.6);
    riseAt(500, 9.9);
    EXPECT_TRUE(SlopeChangeTest(t));
}

TEST(LoopFlow, FromPressuresAndFromCounts) {
    ConductivityTest t;
    t.testRigModels = {TCUnit{"Other", {1, 2, 0.5}}};
    t.testRigModelIndex = 0;
    t.endMarker = 1;
    t.hasRigFlowData = true;
    t.rows[0].rigPressure = {12.0, 15.0};
    t.rows[1].rigPressure = {15.0, 12.0};
    CalculateLoopFlowRates(t);
    // dp = 3: 1 + 2 x 3 + 0.5 x 9 = 11.5 gpm, whichever reading is larger.
    EXPECT_DOUBLE_EQ(t.rows[0].loopFlowRate, 11.5);
    EXPECT_DOUBLE_EQ(t.rows[1].loopFlowRate, 11.5);

    t.hasFlowCounts = true;
    t.rows[1].elapsedSeconds = 120;
    t.rows[1].flowMeterCounts = 120;
    CalculateLoopFlowRates(t);
    EXPECT_DOUBLE_EQ(t.rows[1].loopFlowRate, 60.0); // 120 counts in 2 minutes

    t.hasFlowCounts = false;
    t.hasRigFlowData = false;
    CalculateLoopFlowRates(t);
    EXPECT_EQ(t.rows[0].loopFlowRate, 0.0);
}

TEST(GraphTable, OneRowPerWholeHourFromTheNearestSample) {
    ConductivityTest t;
    fillLineTest(t, 10.0, 1, 2.0, 3.0);
    for (int i = 0; i <= t.endMarker; ++i)
        t.rows[i].heaterVoltage = i; // marks the source row
    FillGraphDataTable(t);
    EXPECT_EQ(t.x.numberOfTimeSteps, 11);
    EXPECT_EQ(t.x.rows[1].period, QStringLiteral("Period"));
    EXPECT_EQ(t.x.rows[2].period, QStringLiteral(" 0"));
    EXPECT_DOUBLE_EQ(*t.x.cell(2, 4), 0.0 * 12.5);
    EXPECT_DOUBLE_EQ(*t.x.cell(11, 4), 540 * 12.5);
    t.metric = true;
    FillGraphDataTable(t);
    EXPECT_NEAR(*t.x.cell(11, 2), (2.0 + 3.0 * std::log(9.0)) * 5 / 9, 1e-12);

    ConductivityTest shortTest;
    fillLineTest(shortTest, 0.5, 2, 2.0, 3.0);
    FillGraphDataTable(shortTest);
    EXPECT_EQ(shortTest.x.numberOfTimeSteps, 1);
}

TEST(SensorSets, EstimatorTakesRowOneAndWarnsOnIdenticalSensors) {
    ASSERT_TRUE(englishTexts());
    ConductivityTest t;
    t.groundTemperature = 51.0;
    fillLineTest(t, 4.0, 2, 2.0, 3.0);
    t.groundTemperatureEstimator = true;
    const SensorChoice c = evaluateSensorSets(t, 2);
    EXPECT_DOUBLE_EQ(t.groundTemperature, t.rows[1].loopTemperature[2]);
    EXPECT_DOUBLE_EQ(t.estimatedGroundTemperature, t.rows[1].loopTemperature[2]);
    ASSERT_EQ(c.messages.size(), 1); // identical sums: d1 = 0
    EXPECT_TRUE(c.messages[0].startsWith(QStringLiteral("TC temperature data is possibly corrupt.")));

    // With the estimator off the entered temperature stays.
    ConductivityTest u;
    fillLineTest(u, 4.0, 2, 2.0, 3.0);
    u.groundTemperature = 50.0;
    for (int i = 0; i <= u.endMarker; ++i)
        u.rows[i].loopTemperature[1] += 0.5;
    const SensorChoice d = evaluateSensorSets(u, 2);
    EXPECT_DOUBLE_EQ(u.groundTemperature, 50.0);
    EXPECT_TRUE(d.messages.isEmpty());
}

TEST(SensorSets, TheSteadierSetIsUsed) {
    ConductivityTest t;
    fillLineTest(t, 48.0, 2, 2.0, 3.0);
    for (int i = 0; i <= t.endMarker; ++i) {
        TestRow& r = t.rows[i];
        r.loopTemperature[1] += 0.5;
        // Set 2 rises as a line in ln t; set 1 wobbles.
        r.sensorSet2Temperature = {r.loopTemperature[0], r.loopTemperature[0] + 0.5};
        if (i > 0) r.loopTemperature[0] += 2.0 * std::sin(i / 50.0);
    }
    t.groundTemperatureEstimator = true;
    const SensorChoice c = evaluateSensorSets(t, 4);
    EXPECT_EQ(c.setInUse, 2);
    EXPECT_DOUBLE_EQ(t.rows[5].loopTemperature[2],
                     (t.rows[5].sensorSet2Temperature[0] + t.rows[5].sensorSet2Temperature[1]) / 2);
}

} // namespace

// A rig data file's rows replace the test's: pressures leave the flow counts
// the test had, counts replace them, a file of neither leaves them at 0; the
// end marker stands at the last row.
TEST(TakeRigData, RowsReplaceTheTestsAndFlowCountsFollowWhatTheFileHolds) {
    struct Case {
        bool pressure, counts;
        double expectedCounts; // of row 1, which the test held as 7 and the file as 3
    };
    for (const Case c : {Case{true, false, 7}, Case{false, true, 3}, Case{false, false, 0}}) {
        ConductivityTest test;
        TestRow held;
        held.flowMeterCounts = 7;
        for (int i = 0; i < 3; ++i)
            test.rows[size_t(i)] = held;
        TestRigData data;
        data.hasPressure = c.pressure;
        data.hasFlowCounts = c.counts;
        data.temperatureColumns = 1;
        data.checksum = QStringLiteral("abc");
        for (int i = 0; i < 3; ++i) {
            TestRow r;
            r.elapsedHours = i;
            r.heaterCurrent = 10;
            r.flowMeterCounts = 3;
            data.rows.push_back(r);
        }
        (void)takeRigData(test, data);
        EXPECT_EQ(test.rows[1].flowMeterCounts, c.expectedCounts) << c.pressure << c.counts;
        EXPECT_EQ(test.rows[2].elapsedHours, 2);
        EXPECT_EQ(test.endMarker, 2);
        EXPECT_EQ(test.importChecksum, QStringLiteral("abc"));
        EXPECT_EQ(test.hasRigFlowData, c.pressure || c.counts);
    }
}
