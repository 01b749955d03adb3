#include "borehole/core/HourlySimulation.h"

#include "borehole/core/ResultDataFiles.h"
#include "heatpumps/core/PumpFields.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

using namespace cvn::bh;

namespace {

// A table whose g is linear in ln(t/ts) (g = a + b lnt), so that reading it
// between rows is exact and the response has a closed form.
GTable linearTable(double a, double b) {
    GTable t(51);
    for (int r = 0; r <= 40; ++r)
        t[r] = {-15.0 + 0.5 * r, a + b * (-15.0 + 0.5 * r)};
    return t;
}

// A smooth, non-linear field-like table.
GTable curvedTable() {
    GTable t(51);
    for (int r = 0; r <= 40; ++r) {
        const double lnt = -15.0 + 0.5 * r;
        t[r] = {lnt, 6.0 + 2.5 * std::tanh(0.4 * (lnt + 2.0)) + 0.05 * lnt};
    }
    return t;
}

} // namespace

TEST(FieldResponse, TableReadingAtItsEdges) {
    const GTable t = linearTable(2.0, 0.5);
    struct Case {
        double y, expected;
    } cases[] = {
        {-20.0, t[0].g},            // below -15: row 0
        {-15.0, 2.0 + 0.5 * -15.0}, // exactly -15: rows 0 and 1
        {-3.25, 2.0 + 0.5 * -3.25}, // between rows
        {4.999, 2.0 + 0.5 * 4.999}, // last interval
        {5.0, t[40].g},             // 5 and above: row 40
        {9.0, t[40].g},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(hourlyGValue(t, c.y), c.expected, 1e-12) << c.y;
        EXPECT_NEAR(monthlyGValue(t, c.y), c.expected, 1e-12) << c.y;
    }
}

TEST(FieldResponse, FftRoundTripAndKnownTransform) {
    std::vector<double> re{1, 2, 3, 4, 0, 0, 0, 0}, im(8, 0.0);
    fftInPlace(re, im, false);
    // X(0) = sum = 10; X(4) = 1 - 2 + 3 - 4 = -2.
    EXPECT_NEAR(re[0], 10.0, 1e-12);
    EXPECT_NEAR(re[4], -2.0, 1e-12);
    EXPECT_NEAR(im[4], 0.0, 1e-12);
    fftInPlace(re, im, true);
    const double expected[] = {1, 2, 3, 4, 0, 0, 0, 0};
    for (int i = 0; i < 8; ++i)
        EXPECT_NEAR(re[i] / 8.0, expected[i], 1e-12);
}

TEST(FieldResponse, FastAndDirectCausalSumsAgreeWithFeedback) {
    // Each pulse depends on the response so far (as the heat pump feedback does).
    std::mt19937 gen(7);
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    const std::size_t n = 5000;
    std::vector<double> kernel(n);
    for (std::size_t k = 0; k < n; ++k)
        kernel[k] = 5.0 + std::log(1.0 + static_cast<double>(k)) + 0.1 * u(gen);
    std::vector<double> drive(n);
    for (double& d : drive)
        d = u(gen);
    auto runWith = [&](ConvolutionMethod m) {
        std::vector<double> total(n);
        runCausalConvolution(kernel, n, m, [&](std::size_t i, double past) -> std::optional<double> {
            const double x = drive[i] - 0.001 * past;
            total[i] = past + kernel[0] * x;
            return x;
        });
        return total;
    };
    const auto direct = runWith(ConvolutionMethod::Direct);
    const auto fast = runWith(ConvolutionMethod::Fast);
    double worst = 0;
    for (std::size_t i = 0; i < n; ++i)
        worst = std::max(worst, std::abs(fast[i] - direct[i]) / (1.0 + std::abs(direct[i])));
    EXPECT_LT(worst, 1e-11);
}

TEST(HourlySimulation, ConstantLoadWithoutPumpFollowsTheClosedForm) {
    // Constant loads give one pulse at hour 1 only; then
    // Tb(hour i) = T0 + g(ln(3600 i / ts)) (-Q) / (2 pi ks).
    std::vector<std::array<double, 2>> loads(8760, {12.0, 3.0}); // kBtu/h
    HourlyRunInputs in;
    in.plan.totalLength = 1000.0;
    in.plan.boreLength = 250.0;
    in.plan.systemFlow = 30.0;
    in.plan.hours = 8760;
    in.plan.ts = 3600.0 * std::exp(3.0); // ln(t/ts) reaches 5 inside the year
    in.numberOfYears = 1.0;
    in.groundTemperature = 55.0;
    in.soilConductivity = 1.3;
    in.boreholeResistance = 0.2;
    in.fluidDensity = 62.4;
    in.specificHeat = 1.0;
    in.hourlyLoads = loads;
    in.gTable = linearTable(1.5, 0.8);
    const HourlyRunResult r = runHourlySimulation(in);
    ASSERT_FALSE(r.cancelled);
    // Q = -12000/1000 + 3000/1000 = -9 Btu/(h ft) (net heat into the ground).
    const double q = -9.0;
    const double pi = 3.1415926535;
    const double c = 30.0 * 62.4 * 60.0 * 0.1337 * 1.0;
    for (long i : {1L, 2L, 20L, 21L, 500L, 8760L}) {
        const double y = std::log(3600.0 * i / in.plan.ts);
        const double g = y >= 5.0 ? 1.5 + 0.8 * 5.0 : 1.5 + 0.8 * y;
        const double tb = 55.0 + g * (-q) / (2.0 * pi * 1.3);
        const double tf = tb - 0.2 * q;
        const double ewt = tf + q * 1000.0 / (2.0 * c);
        EXPECT_NEAR(r.Q[i], q, 1e-12);
        EXPECT_NEAR(r.Tb[i + 1], tb, 1e-10) << i;
        EXPECT_NEAR(r.Tf[i + 1], tf, 1e-10) << i;
        EXPECT_NEAR(r.EWT[i + 1], ewt, 1e-10) << i;
        EXPECT_NEAR(r.ExWT[i + 1], 2 * tf - ewt, 1e-10) << i;
    }
    // Without a pump there is no power, so no seasonal efficiency.
    EXPECT_EQ(r.seasonalCOP[0], 0.0);
    EXPECT_EQ(r.seasonalCOP[1], 0.0);
    // Heat goes into the ground: the entering temperature only rises, so the
    // maximum is the last hour and the minimum stays at T0 with hour 0.
    EXPECT_EQ(r.extremes.inletAvgMaxMin[0][1], 8760);
    EXPECT_EQ(r.extremes.inletAvgMaxMin[1][0], 55.0);
    EXPECT_EQ(r.extremes.inletAvgMaxMin[1][1], 0);
}

namespace {

HourlyRunInputs twoYearRun(std::vector<std::array<double, 2>>& loads) {
    loads.resize(8760);
    for (int h = 0; h < 8760; ++h) {
        const double day = 2 * 3.14159265 * h / 24.0, year = 2 * 3.14159265 * h / 8760.0;
        loads[h] = {std::max(0.0, 60.0 * std::sin(year - 1.5) + 15.0 * std::sin(day)),
                    std::max(0.0, 50.0 * std::cos(year) + 10.0 * std::cos(day))};
    }
    HourlyRunInputs in;
    in.plan.totalLength = 6000.0;
    in.plan.boreLength = 300.0;
    in.plan.systemFlow = 45.0;
    in.plan.hours = 2 * 8760;
    in.plan.ts = fieldTimeScale(300.0, 0.8);
    in.numberOfYears = 2.0;
    in.groundTemperature = 52.0;
    in.soilConductivity = 1.2;
    in.boreholeResistance = 0.25;
    in.fluidDensity = 62.4;
    in.specificHeat = 1.0;
    in.hourlyLoads = loads;
    in.gTable = curvedTable();
    // A heat pump whose efficiency falls with the entering temperature in
    // cooling and rises with it in heating: the feedback of the real run.
    in.pump = [](double ewt, double qc, double qh) {
        const double eerC = 5.5 - 0.03 * (ewt - 50.0), copH = 3.2 + 0.02 * (ewt - 50.0);
        return PumpPower{{{qc, qc, qc / eerC / 3.412}, {qh, qh, qh / copH / 3.412}}};
    };
    return in;
}

} // namespace

// The APS file's hourly columns are each hour's own: the energy the units
// drew in it and their efficiency at that hour's entering water, which the
// run's pump gives as 5.5 - 0.03 (EWT - 50) in cooling and 3.2 + 0.02 (EWT -
// 50) in heating (EWT at the start of the hour); the hours' heat sums to the
// run's.
TEST(HourlySimulation, TheApsColumnsHoldEachHoursEnergyAndEfficiency) {
    std::vector<std::array<double, 2>> loads;
    const HourlyRunResult r = runHourlySimulation(twoYearRun(loads));
    const cvn::PumpFigureField* cop[2] = {
        cvn::findPumpField(cvn::PumpFieldReader::ApsDataFile, "Cooling COP", 0),
        cvn::findPumpField(cvn::PumpFieldReader::ApsDataFile, "Heating COP", 1)};
    const cvn::PumpFigureField* energy[2] = {
        cvn::findPumpField(cvn::PumpFieldReader::ApsDataFile, "Power-Cooling", 0),
        cvn::findPumpField(cvn::PumpFieldReader::ApsDataFile, "Power-Heating", 1)};
    int checked[2] = {0, 0};
    for (long i = 1; i <= r.hours; i += 97) {
        const double ewt = std::min(r.EWT[std::size_t(i)], 120.0);
        const double expected[2] = {5.5 - 0.03 * (ewt - 50.0), 3.2 + 0.02 * (ewt - 50.0)};
        for (int m = 0; m < 2; ++m) {
            const double e = apsStepFigure(*energy[m], r, i);
            EXPECT_EQ(e, m == 0 ? r.P0[std::size_t(i)] : r.P1[std::size_t(i)]);
            if (loads[std::size_t(i % 8760)][std::size_t(m)] == 0) {
                EXPECT_EQ(apsStepFigure(*cop[m], r, i), 0.0) << "hour " << i;
                continue;
            }
            EXPECT_NEAR(apsStepFigure(*cop[m], r, i), expected[m], 1e-9) << "hour " << i << " mode " << m;
            ++checked[m];
        }
    }
    EXPECT_GT(checked[0], 50);
    EXPECT_GT(checked[1], 50);
    for (int m = 0; m < 2; ++m) {
        double heat = 0;
        for (long i = 1; i <= r.hours; ++i)
            heat += (m == 0 ? r.H0 : r.H1)[std::size_t(i)];
        EXPECT_NEAR(heat, r.runDuty[m].heat, 1e-9 * r.runDuty[m].heat);
    }
}

TEST(HourlySimulation, FastConvolutionGivesTheDirectSumTemperaturesOverTwoYears) {
    std::vector<std::array<double, 2>> loads;
    HourlyRunInputs in = twoYearRun(loads);
    in.method = ConvolutionMethod::Direct;
    const HourlyRunResult direct = runHourlySimulation(in);
    in.method = ConvolutionMethod::Fast;
    const HourlyRunResult fast = runHourlySimulation(in);
    double worst = 0;
    for (std::size_t i = 1; i < direct.Tb.size(); ++i) {
        worst = std::max(worst, std::abs(fast.Tb[i] - direct.Tb[i]) / std::abs(direct.Tb[i]));
        worst = std::max(worst, std::abs(fast.EWT[i] - direct.EWT[i]) / std::abs(direct.EWT[i]));
        worst = std::max(worst, std::abs(fast.ExWT[i] - direct.ExWT[i]) / std::abs(direct.ExWT[i]));
    }
    EXPECT_LT(worst, 1e-9);
    EXPECT_NEAR(fast.seasonalCOP[0], direct.seasonalCOP[0], 1e-9 * direct.seasonalCOP[0]);
    EXPECT_EQ(fast.extremes.inletAvgMaxMin[0][1], direct.extremes.inletAvgMaxMin[0][1]);
    EXPECT_EQ(fast.extremes.inletAvgMaxMin[1][1], direct.extremes.inletAvgMaxMin[1][1]);
}

// A ten-year run with the heat pump's feedback keeps the temperatures it had
// before the superposition was made faster (worked out then by the same
// inputs, within 1e-9 relative), hour by hour at spread hours and at its
// extremes.
// The Peak Unit Outlet of each side is the units' outlet in the hour of
// that side's peak inlet: the mean fluid temperature is the mean of the two,
// so the outlet is 2 Tf - EWT of that hour, apart from the inlet by the
// drop across the units (a run that took the peak inlet for the outlet
// would show, and hold to the freezing point, the warmer of the two in
// heating).
TEST(HourlySimulation, ThePeakOutletIsTheUnitsOutletInThePeakHour) {
    std::vector<std::array<double, 2>> loads;
    HourlyRunInputs in = twoYearRun(loads);
    in.plan.hours = 8760;
    in.numberOfYears = 1.0;
    const HourlyRunResult r = runHourlySimulation(in);
    ASSERT_FALSE(r.cancelled);
    for (int m = 0; m < 2; ++m) {
        const auto at = static_cast<size_t>(r.extremes.inletPkMaxMin[size_t(m)][1]) + 1;
        ASSERT_LT(at, r.EWT.size()) << m;
        EXPECT_DOUBLE_EQ(r.extremes.inletPkMaxMin[size_t(m)][0], r.EWT[at]) << m;
        EXPECT_NEAR(r.extremes.outletPkMaxMin[size_t(m)], 2 * r.Tf[at] - r.EWT[at], 1e-9) << m;
        EXPECT_GT(std::abs(r.extremes.outletPkMaxMin[size_t(m)] - r.EWT[at]), 0.5) << m;
    }
    // Cooling leaves the units warmer than it enters, heating colder.
    EXPECT_GT(r.extremes.outletPkMaxMin[0], r.extremes.inletPkMaxMin[0][0]);
    EXPECT_LT(r.extremes.outletPkMaxMin[1], r.extremes.inletPkMaxMin[1][0]);
}

TEST(HourlySimulation, TenYearRunKeepsItsTemperatures) {
    std::vector<std::array<double, 2>> loads;
    HourlyRunInputs in = twoYearRun(loads);
    in.plan.hours = 10 * 8760;
    in.numberOfYears = 10.0;
    in.method = ConvolutionMethod::Fast;
    const HourlyRunResult r = runHourlySimulation(in);
    ASSERT_FALSE(r.cancelled);
    struct Case {
        long hour;
        double tb, ewt;
    };
    const Case cases[] = {
        {1, 49.382898385196292, 48.579845984518364},    {65, 49.77016192362079, 49.137567250514742},
        {4000, 56.243995721399969, 57.304635500339835}, {8760, 49.34221761247219, 48.542391293189574},
        {40001, 56.44193037384607, 57.334099953911384}, {65537, 56.928045819340269, 57.981254681076088},
        {87600, 49.89116023774136, 49.09006581761458}};
    for (const Case& c : cases) {
        EXPECT_NEAR(r.Tb[static_cast<size_t>(c.hour) + 1], c.tb, 1e-9 * std::abs(c.tb)) << c.hour;
        EXPECT_NEAR(r.EWT[static_cast<size_t>(c.hour) + 1], c.ewt, 1e-9 * std::abs(c.ewt)) << c.hour;
    }
    EXPECT_NEAR(r.extremes.inletAvgMaxMin[0][0], 61.049949848367056, 1e-9 * 61.05);
    EXPECT_EQ(r.extremes.inletAvgMaxMin[0][1], 83238);
    EXPECT_NEAR(r.extremes.inletAvgMaxMin[1][0], 48.363721547546, 1e-9 * 48.36);
    EXPECT_EQ(r.extremes.inletAvgMaxMin[1][1], 240);
}

// Runs of different lengths in one process share what their transforms need:
// a run of twice the length and a twenty-year run between two one-year runs
// keep their temperatures (the two-year run those of the direct sum, the
// others those worked out before with the same inputs), and the second
// one-year run repeats the first bit for bit.
TEST(HourlySimulation, RunsOfOtherLengthsInBetweenKeepEachRunsTemperatures) {
    std::vector<std::array<double, 2>> loads;
    HourlyRunInputs in = twoYearRun(loads);
    in.method = ConvolutionMethod::Fast;
    const auto runFor = [&](double years) {
        in.plan.hours = static_cast<long>(years * 8760);
        in.numberOfYears = years;
        return runHourlySimulation(in);
    };
    const HourlyRunResult first = runFor(1.0);
    const HourlyRunResult two = runFor(2.0);
    const HourlyRunResult twenty = runFor(20.0);
    const HourlyRunResult again = runFor(1.0);
    in.method = ConvolutionMethod::Direct;
    const HourlyRunResult twoDirect = runFor(2.0);
    double worst = 0;
    for (std::size_t i = 1; i < twoDirect.Tb.size(); ++i)
        worst = std::max(worst, std::abs(two.Tb[i] - twoDirect.Tb[i]) / std::abs(twoDirect.Tb[i]));
    EXPECT_LT(worst, 1e-9);
    struct Case {
        const HourlyRunResult* run;
        long hour;
        double tb, ewt;
    };
    const Case cases[] = {{&first, 1, 49.38289838519629, 48.579845984518364},
                          {&first, 4001, 56.12333584370736, 57.14924060862835},
                          {&first, 8760, 49.34221761247219, 48.542391293189574},
                          {&twenty, 65537, 56.92804581934028, 57.981254681076095},
                          {&twenty, 131073, 50.884499414179075, 50.327867721209905},
                          {&twenty, 175200, 50.05205358625416, 49.25058915241229}};
    for (const Case& c : cases) {
        EXPECT_NEAR(c.run->Tb[static_cast<size_t>(c.hour) + 1], c.tb, 1e-9 * std::abs(c.tb)) << c.hour;
        EXPECT_NEAR(c.run->EWT[static_cast<size_t>(c.hour) + 1], c.ewt, 1e-9 * std::abs(c.ewt)) << c.hour;
    }
    EXPECT_NEAR(first.extremes.inletAvgMaxMin[0][0], 60.366901296384995, 1e-9 * 60.37);
    EXPECT_EQ(first.extremes.inletAvgMaxMin[0][1], 4398);
    EXPECT_NEAR(twenty.extremes.inletAvgMaxMin[0][0], 61.218965738248464, 1e-9 * 61.22);
    EXPECT_EQ(twenty.extremes.inletAvgMaxMin[0][1], 170838);
    EXPECT_EQ(again.Tb, first.Tb);
    EXPECT_EQ(again.EWT, first.EWT);
}

// Fields run one after another with the same length each keep their own
// temperatures (worked out before with the same inputs, each run alone): a
// table bent in one row that only the run's last months read (which only the
// transformed part of the sum sees), the first table again, then a shorter
// bore (another time scale alone).
TEST(HourlySimulation, FieldsOfTheSameLengthRunInTurnKeepTheirOwnTemperatures) {
    std::vector<std::array<double, 2>> loads;
    HourlyRunInputs in = twoYearRun(loads);
    in.method = ConvolutionMethod::Fast;
    const HourlyRunResult base = runHourlySimulation(in);
    const GTable table = in.gTable;
    in.gTable[25].g += 0.05;
    const HourlyRunResult bent = runHourlySimulation(in);
    in.gTable = table;
    const HourlyRunResult again = runHourlySimulation(in);
    in.plan.ts = fieldTimeScale(250.0, 0.8);
    const HourlyRunResult shorter = runHourlySimulation(in);
    struct Case {
        const HourlyRunResult* run;
        long hour;
        double tb, ewt;
    };
    const Case cases[] = {{&base, 4001, 56.123335843707359, 57.149240608628347},
                          {&base, 17520, 49.474599113943739, 48.674466162060511},
                          {&again, 17520, 49.474599113943739, 48.674466162060511},
                          {&shorter, 65, 49.750138201939968, 49.117578681196036},
                          {&shorter, 12000, 55.938259813767893, 56.957142426249028},
                          {&shorter, 17520, 49.5069827820803, 48.706774313636501},
                          {&bent, 8760, 49.342217612472197, 48.542391293189581},
                          {&bent, 12000, 55.860986507099184, 56.879800437362121},
                          {&bent, 17520, 49.469375868480164, 48.669255007863832}};
    for (const Case& c : cases) {
        EXPECT_NEAR(c.run->Tb[static_cast<size_t>(c.hour) + 1], c.tb, 1e-9 * std::abs(c.tb)) << c.hour;
        EXPECT_NEAR(c.run->EWT[static_cast<size_t>(c.hour) + 1], c.ewt, 1e-9 * std::abs(c.ewt)) << c.hour;
    }
    EXPECT_NEAR(shorter.extremes.inletAvgMaxMin[0][0], 60.742848800858368, 1e-9 * 60.74);
    EXPECT_EQ(shorter.extremes.inletAvgMaxMin[0][1], 13182);
}

// Kernels of the same length run in turn, the second differing from the
// first only at lags the direct blocks never reach, each give their own
// direct sum; the first again gives its first sums bit for bit.
TEST(FieldResponse, KernelsOfTheSameLengthInTurnEachGiveTheirDirectSum) {
    const std::size_t n = 5000;
    std::vector<double> first(n);
    for (std::size_t k = 0; k < n; ++k)
        first[k] = 5.0 + std::log(1.0 + static_cast<double>(k));
    std::vector<double> second = first;
    for (std::size_t k = 3000; k < n; ++k)
        second[k] += 0.5;
    const auto runWith = [&](const std::vector<double>& kernel, ConvolutionMethod m) {
        std::vector<double> total(n);
        runCausalConvolution(kernel, n, m, [&](std::size_t i, double past) -> std::optional<double> {
            const double x = std::sin(0.01 * static_cast<double>(i)) - 0.001 * past;
            total[i] = past + kernel[0] * x;
            return x;
        });
        return total;
    };
    const auto worstAgainstDirect = [&](const std::vector<double>& kernel, const std::vector<double>& fast) {
        const auto direct = runWith(kernel, ConvolutionMethod::Direct);
        double worst = 0;
        for (std::size_t i = 0; i < n; ++i)
            worst = std::max(worst, std::abs(fast[i] - direct[i]) / (1.0 + std::abs(direct[i])));
        return worst;
    };
    const auto fastFirst = runWith(first, ConvolutionMethod::Fast);
    const auto fastSecond = runWith(second, ConvolutionMethod::Fast);
    const auto fastFirstAgain = runWith(first, ConvolutionMethod::Fast);
    EXPECT_LT(worstAgainstDirect(first, fastFirst), 1e-11);
    EXPECT_LT(worstAgainstDirect(second, fastSecond), 1e-11);
    EXPECT_EQ(fastFirstAgain, fastFirst);
}

// A result run into again and again holds what a fresh result of the same
// run holds, every array, count and extreme alike, whatever the runs before
// left in it or the caller wrote into it: a longer run, a run cancelled part
// way, a run of one hour, runs at another ground temperature and without a
// pump.
TEST(HourlySimulation, AResultRunIntoAgainHoldsWhatAFreshResultHolds) {
    std::vector<std::array<double, 2>> loads;
    const HourlyRunInputs base = twoYearRun(loads);
    struct Case {
        const char* what;
        long hours;
        long cancelAt; // 0: never
        double groundTemperature;
        bool pump;
        bool writtenInto = false; // by the caller before the run
    };
    const Case cases[] = {{"three years", 3 * 8760, 0, 52.0, true},
                          {"one year after a longer run", 8760, 0, 52.0, true},
                          {"two years cancelled at hour 9000", 2 * 8760, 9000, 52.0, true},
                          {"one year after a cancelled run", 8760, 0, 48.0, true},
                          {"one hour", 1, 0, 52.0, true},
                          {"two years without a pump", 2 * 8760, 0, 52.0, false},
                          {"cancelled at hour 30", 8760, 30, 55.0, true},
                          {"one year into a result written into", 8760, 0, 52.0, true, true},
                          {"two years again", 2 * 8760, 0, 52.0, true}};
    HourlyRunResult kept;
    for (const Case& c : cases) {
        HourlyRunInputs in = base;
        in.plan.hours = c.hours;
        in.numberOfYears = static_cast<double>(c.hours) / 8760.0;
        in.groundTemperature = c.groundTemperature;
        if (!c.pump) in.pump = {};
        if (c.cancelAt > 0) in.checkpoint = [&c](long hour) { return hour >= c.cancelAt; };
        if (c.writtenInto) {
            for (auto* v : {&kept.Q, &kept.P0, &kept.P1, &kept.P, &kept.Tb, &kept.Tf, &kept.EWT, &kept.ExWT,
                            &kept.EWTpkmax, &kept.EWTpkmin})
                std::fill(v->begin(), v->end(), 1e300);
            kept.energy[0] = kept.loadSum[1] = kept.extremes.inletPkMaxMin[0][0] = 1e300;
        }
        runHourlySimulation(in, kept);
        const HourlyRunResult fresh = runHourlySimulation(in);
        EXPECT_EQ(kept.cancelled, c.cancelAt > 0) << c.what;
        EXPECT_EQ(kept.Tb.size(), static_cast<std::size_t>(c.hours) + 3) << c.what;
        EXPECT_TRUE(kept == fresh) << c.what;
    }
}

// A run longer than 2^18 hours between shorter ones keeps its temperatures
// (worked out before with the same inputs, each run alone), so does one whose
// table is bent where only its last years read it, and the first long run
// again repeats itself bit for bit: what long runs leave for the next run
// (the transforms' factors, the field's kernel) serves only runs it fits.
TEST(HourlySimulation, LongRunsBetweenShorterOnesKeepTheirOwnTemperatures) {
    std::vector<std::array<double, 2>> loads;
    HourlyRunInputs in = twoYearRun(loads);
    in.method = ConvolutionMethod::Fast;
    const auto runFor = [&](long years) {
        in.plan.hours = years * 8760;
        in.numberOfYears = static_cast<double>(years);
        return runHourlySimulation(in);
    };
    const GTable table = in.gTable;
    const HourlyRunResult twenty = runFor(20);
    const HourlyRunResult longRun = runFor(31);
    in.gTable[30].g += 0.05;
    const HourlyRunResult bent = runFor(31);
    in.gTable = table;
    const HourlyRunResult oneYear = runFor(1);
    const HourlyRunResult again = runFor(31);
    struct Case {
        const HourlyRunResult* run;
        long hour;
        double tb, ewt;
    };
    const Case cases[] = {{&twenty, 131073, 50.884499414179047, 50.327867721209877},
                          {&twenty, 175200, 50.052053586254189, 49.250589152412317},
                          {&oneYear, 4001, 56.123335843707359, 57.149240608628347},
                          {&longRun, 1, 49.382898385196292, 48.579845984518364},
                          {&longRun, 65537, 56.928045819340277, 57.981254681076095},
                          {&longRun, 262145, 51.126932369188957, 50.563694273813923},
                          {&longRun, 271560, 50.133797506622628, 49.332145369668787},
                          {&bent, 175200, 50.052053586254175, 49.250589152412303},
                          {&bent, 262145, 51.135907171217013, 50.572654885782676},
                          {&bent, 271560, 50.143491115694317, 49.341816732940245}};
    for (const Case& c : cases) {
        EXPECT_NEAR(c.run->Tb[static_cast<size_t>(c.hour) + 1], c.tb, 1e-9 * std::abs(c.tb)) << c.hour;
        EXPECT_NEAR(c.run->EWT[static_cast<size_t>(c.hour) + 1], c.ewt, 1e-9 * std::abs(c.ewt)) << c.hour;
    }
    EXPECT_NEAR(longRun.extremes.inletAvgMaxMin[0][0], 61.302001632917936, 1e-9 * 61.3);
    EXPECT_EQ(longRun.extremes.inletAvgMaxMin[0][1], 267198);
    EXPECT_NEAR(bent.extremes.inletAvgMaxMin[0][0], 61.313219139510295, 1e-9 * 61.3);
    EXPECT_TRUE(again == longRun);
}
