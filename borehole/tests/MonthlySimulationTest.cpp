#include "borehole/core/MonthlySimulation.h"
#include "borehole/core/HourlySimulation.h"
#include "common/core/Resources.h"
#include "engineering/core/EngineeringTypes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace cvn::bh;

namespace {

GTable linearTable(double a, double b) {
    GTable t(51);
    for (int r = 0; r <= 40; ++r)
        t[r] = {-15.0 + 0.5 * r, a + b * (-15.0 + 0.5 * r)};
    return t;
}

MonthlyPlanRequest request() {
    MonthlyPlanRequest r;
    r.fixedLengthMode = true;
    r.numberOfBoreholes = 10;
    r.fixedBoreLength = 300;
    r.systemFlowRate[0] = 30;
    r.systemFlowRate[1] = 20;
    r.numberOfYears = 1;
    r.soilDiffusivity = 1.0;
    r.soilConductivity = 1.2;
    r.boreholeDiameter = 6;
    return r;
}

} // namespace

TEST(MonthlySimulation, PlanRefusalsAndCounts) {
    struct Case {
        const char* what;
        double years;
        int bores;
        double boreLength;
        int refusal; // resource id, -1 accepted
        int months;
    } cases[] = {
        {"0.04 years is no month", 0.04, 10, 300, 6520, 0},
        {"0.125 years rounds 1.5 to 2 months", 0.125, 10, 300, -1, 2},
        {"2.5 years rounds 30 months", 2.5, 10, 300, -1, 30},
        {"no bores in fixed length mode", 1, 0, 300, 12892, 0},
        {"zero bore length in fixed length mode", 1, 10, 0, 12891, 0},
    };
    for (const Case& c : cases) {
        MonthlyPlanRequest r = request();
        r.numberOfYears = c.years;
        r.numberOfBoreholes = c.bores;
        r.fixedBoreLength = c.boreLength;
        const auto plan = planMonthlyRun(r);
        if (c.refusal >= 0) {
            ASSERT_TRUE(std::holds_alternative<Refusal>(plan)) << c.what;
            EXPECT_EQ(std::get<Refusal>(plan).resourceId, c.refusal) << c.what;
        } else {
            ASSERT_TRUE(std::holds_alternative<MonthlyPlan>(plan)) << c.what;
            EXPECT_EQ(std::get<MonthlyPlan>(plan).months, c.months) << c.what;
        }
    }
}

TEST(MonthlySimulation, UndefinedRunsAreRefusedBeforeAnyStep) {
    MonthlyPlanRequest r = request();
    r.soilDiffusivity = 0;
    EXPECT_TRUE(std::holds_alternative<Refusal>(planMonthlyRun(r)));
    r = request();
    r.hoursAtPeak[0] = r.hoursAtPeak[1] = 744; // no base period left
    EXPECT_TRUE(std::holds_alternative<Refusal>(planMonthlyRun(r)));
    r = request();
    r.fixedLengthMode = false; // no required length yet
    EXPECT_TRUE(std::holds_alternative<Refusal>(planMonthlyRun(r)));
}

TEST(MonthlySimulation, TimeAxisAndControllingMode) {
    MonthlyPlanRequest r = request();
    r.hoursAtPeak[0] = 4;
    r.hoursAtPeak[1] = 6; // p = 5 h
    r.fixedLengthMode = false;
    r.totalLength[0] = r.totalLength[1] = 3000; // a tie: heating controls
    const MonthlyPlan plan = std::get<MonthlyPlan>(planMonthlyRun(r));
    EXPECT_EQ(plan.controllingMode, 1);
    EXPECT_DOUBLE_EQ(plan.systemFlow, 20);
    EXPECT_DOUBLE_EQ(plan.boreLength, 300);
    EXPECT_DOUBLE_EQ(plan.timeAxis[1], 2678400 - 5 * 3600);
    EXPECT_DOUBLE_EQ(plan.timeAxis[2], 2678400);
    EXPECT_DOUBLE_EQ(plan.timeAxis[24], 12 * 2678400.0);
    // ts = (0.3048 H)^2 / (9 alpha), alpha = 1 / 930001.85856 m2/s.
    EXPECT_NEAR(plan.ts, std::pow(0.3048 * 300, 2) / 9.0 * 930001.85856, 1e-3);
}

TEST(MonthlySimulation, SteadyLoadFollowsTheClosedForm) {
    // 30 kBtu/h of cooling every hour of every month, and a cooling peak of
    // 60 kBtu/h with equal peak hours and no heating: the combined peak load
    // equals the month's average, so the only pulse is the first one and
    // Tb after step n = T0 + g(ln(t_n / ts)) (-Q) / (2 pi ks).
    MonthlyRunInputs in;
    in.plan = std::get<MonthlyPlan>(planMonthlyRun(request()));
    in.groundTemperature = 55;
    in.soilConductivity = 1.2;
    in.boreholeResistance = 0.2;
    in.fluidDensity = 62.4;
    in.specificHeat = 1.0;
    for (int c = 0; c < 12; ++c) {
        in.totalLoads[c][0] = 30.0 * 24.0 * MonthDays[c];
        in.peakLoads[c][0] = 60000.0;
    }
    in.gTable = linearTable(2.0, 0.6);
    const MonthlyRunResult r = runMonthlySimulation(in);
    const double L = 3000.0, q = -30000.0 / L, pi = 3.1415926535, ks = 1.2;
    const double C = 30 * 62.4 * 1.0 * 60 * 0.1337;
    for (int n : {1, 2, 3, 10, 23, 24}) {
        const double y = std::log(in.plan.timeAxis[n] / in.plan.ts);
        const double g = y >= 5 ? 2.0 + 0.6 * 5 : 2.0 + 0.6 * y;
        const double tb = 55 + g * (-q) / (2 * pi * ks);
        EXPECT_NEAR(r.Tb[n + 2], tb, 1e-10) << n;
        EXPECT_NEAR(r.EWT[n + 2], tb - 0.2 * q + q * L / (2 * C), 1e-10) << n;
    }
    // The peak rise of the cooling peak (line source over the peak hours).
    const double rb = 6.0 / 24.0 * 0.3048, alpha = 1.0 / 930001.85856;
    const double pkC = -60000.0 / L;
    const double dTc = std::log(4 * alpha * 4 * 3600 / (rb * rb)) * (-pkC) / (4 * pi * ks);
    EXPECT_NEAR(r.EWTmax[3 + 2] - r.EWT[3 + 2], dTc, 1e-10);
    // Month 1 has no peak rise yet.
    EXPECT_NEAR(r.EWTmax[1 + 2], r.EWT[1 + 2], 1e-12);
    // Without a pump no energy and no seasonal COP; the heating minimum is
    // replaced at every base step (no heating demand found), the last one
    // being month 12, reported as month 13.
    EXPECT_EQ(r.energyUsed[0], 0.0);
    EXPECT_EQ(r.seasonalCOP[0], 0.0);
    EXPECT_EQ(r.extremes.inletPkMaxMin[1][1], 13);
}

TEST(MonthlySimulation, SeasonalCopOfAConstantEfficiencyPumpIsThatEfficiency) {
    MonthlyRunInputs in;
    MonthlyPlanRequest req = request();
    req.numberOfYears = 2;
    in.plan = std::get<MonthlyPlan>(planMonthlyRun(req));
    in.groundTemperature = 50;
    in.soilConductivity = 1.2;
    in.boreholeResistance = 0.2;
    in.fluidDensity = 62.4;
    in.specificHeat = 1.0;
    for (int c = 0; c < 12; ++c) {
        in.totalLoads[c][0] = 1000.0 * (c + 1);
        in.totalLoads[c][1] = 800.0 * (12 - c);
        in.peakLoads[c][0] = 20000;
        in.peakLoads[c][1] = 15000;
    }
    in.gTable = linearTable(3.0, 0.5);
    // Units that carry every load at a COP of 4 in cooling and 3 in heating.
    in.pump = [](double, double qc, double qh) {
        return PumpPower{{{qc, qc, qc / (4.0 * 3.412)}, {qh, qh, qh / (3.0 * 3.412)}}};
    };
    const MonthlyRunResult r = runMonthlySimulation(in);
    EXPECT_NEAR(r.seasonalCOP[0], 4.0, 1e-12);
    EXPECT_NEAR(r.seasonalCOP[1], 3.0, 1e-12);
    // Energy of the cooling base step of month 1: qc / (4 3.412) W/ft over the month.
    EXPECT_NEAR(r.E0[1], 1000.0 * 1000.0 / 3000.0 / 24 / 31 / (4 * 3.412) * 3000 * 24 * 31 / 1000, 1e-9);
}

// Units of 10 kBtu/h at 1 kW in each mode (COP 10 / 3.412), for a field
// whose loads are above them in some months and below in others: in a month
// above they carry their capacity and draw their full power, never the load
// over their COP; below, the load's share of it. Worked out month by month
// from the loads the run is given.
TEST(MonthlySimulation, UnitsShortOfTheLoadDrawTheirOwnPower) {
    MonthlyRunInputs in;
    MonthlyPlanRequest req = request();
    req.numberOfYears = 1;
    in.plan = std::get<MonthlyPlan>(planMonthlyRun(req));
    in.groundTemperature = 50;
    in.soilConductivity = 1.2;
    in.boreholeResistance = 0.2;
    in.fluidDensity = 62.4;
    in.specificHeat = 1.0;
    for (int c = 0; c < 12; ++c) {
        // 5 to 16 kBtu/h in cooling, month by month; a 4 kBtu/h heating load.
        in.totalLoads[c][0] = (5.0 + c) * 24 * MonthDays[c];
        in.totalLoads[c][1] = 4.0 * 24 * MonthDays[c];
        in.peakLoads[c][0] = 30000; // Btu/h: three times the units
        in.peakLoads[c][1] = 6000;
    }
    in.gTable = linearTable(3.0, 0.5);
    in.pump = [](double, double qc, double qh) { return PumpPower{{{qc, 10, 1}, {qh, 10, 1}}}; };
    const MonthlyRunResult r = runMonthlySimulation(in);
    double cooling = 0, heat = 0;
    for (int c = 0; c < 12; ++c) {
        const double hours = 24.0 * MonthDays[c];
        const double load = 5.0 + c;
        const double kw = load >= 10 ? 1.0 : load / 10.0;
        EXPECT_NEAR(r.E0[2 * c + 1], kw * hours, 1e-9) << c;
        EXPECT_NEAR(r.E1[2 * c + 1], 0.4 * hours, 1e-9) << c;
        cooling += kw * hours;
        heat += std::min(load, 10.0) * hours;
    }
    EXPECT_NEAR(r.energyUsed[0], cooling, 1e-6);
    // The heat they moved over the power they drew: their own COP.
    EXPECT_NEAR(heat / (cooling * 3.412), 10 / 3.412, 1e-9);
    EXPECT_NEAR(r.seasonalCOP[0], 10 / 3.412, 1e-9);
    // The peak: 30 kBtu/h asked, 10 carried at 1 kW; heating 6 of 10 at 0.6 kW.
    EXPECT_NEAR(r.monthlyPeakPower[0], 1.0, 1e-12);
    EXPECT_NEAR(r.peakCOP[0], 10 / 3.412, 1e-12);
    EXPECT_NEAR(r.monthlyPeakPower[1], 0.6, 1e-12);
    EXPECT_NEAR(r.peakCapacity[0], 10, 1e-12);
}

// The checks that refuse a simulation, and the engine's own checks that stop
// a Calculate, speak the user's language: in Japanese and Spanish none of
// them is the English text (nor a placeholder marked with '*').
TEST(MonthlySimulation, RefusalsAreInTheUsersLanguage) {
    struct Case {
        const char* what;
        std::function<QString()> message;
    };
    const auto monthly = [](std::function<void(MonthlyPlanRequest&)> spoil) {
        return [spoil] {
            MonthlyPlanRequest r = request();
            spoil(r);
            const auto plan = planMonthlyRun(r);
            return std::holds_alternative<Refusal>(plan) ? std::get<Refusal>(plan).text() : QString();
        };
    };
    const auto hourly = [](std::function<void(HourlyPlanRequest&)> spoil) {
        return [spoil] {
            HourlyPlanRequest r;
            r.fixedLengthMode = true;
            r.numberOfBoreholes = 10;
            r.fixedBoreLength = 300;
            r.systemFlowRate[0] = 30;
            r.numberOfYears = 1;
            r.soilDiffusivity = 1.0;
            r.soilConductivity = 1.2;
            r.hourlyTableEntries = 8760;
            spoil(r);
            const auto plan = planHourlyRun(r);
            return std::holds_alternative<Refusal>(plan) ? std::get<Refusal>(plan).text() : QString();
        };
    };
    const auto status = [](cvn::CalcFailure f) { return [f] { return cvn::CalcStatus::fail(f).message(); }; };
    const Case cases[] = {
        {"monthly: no bore length", monthly([](MonthlyPlanRequest& r) { r.fixedLengthMode = false; })},
        {"monthly: no diffusivity", monthly([](MonthlyPlanRequest& r) { r.soilDiffusivity = 0; })},
        {"monthly: no conductivity", monthly([](MonthlyPlanRequest& r) { r.soilConductivity = 0; })},
        {"monthly: no bore diameter", monthly([](MonthlyPlanRequest& r) { r.boreholeDiameter = 0; })},
        {"monthly: no flow",
         monthly([](MonthlyPlanRequest& r) { r.systemFlowRate[0] = r.systemFlowRate[1] = 0; })},
        {"monthly: peak hours fill the month",
         monthly([](MonthlyPlanRequest& r) { r.hoursAtPeak[0] = r.hoursAtPeak[1] = 744; })},
        {"hourly: no diffusivity", hourly([](HourlyPlanRequest& r) { r.soilDiffusivity = 0; })},
        {"hourly: no conductivity", hourly([](HourlyPlanRequest& r) { r.soilConductivity = 0; })},
        {"hourly: no flow", hourly([](HourlyPlanRequest& r) { r.systemFlowRate[0] = 0; })},
        {"engine: conductivity", status(cvn::CalcFailure::NonPositiveConductivity)},
        {"engine: diffusivity", status(cvn::CalcFailure::NonPositiveDiffusivity)},
        {"engine: prediction time", status(cvn::CalcFailure::NonPositiveYears)},
        {"engine: pipe diameters", status(cvn::CalcFailure::InvalidPipeDiameters)},
        {"engine: flow", status(cvn::CalcFailure::ZeroFlow)},
        {"engine: fluid", status(cvn::CalcFailure::ZeroFluidProperty)},
        {"engine: negative length", status(cvn::CalcFailure::NegativeLength)},
        {"engine: penalty", status(cvn::CalcFailure::PenaltyOutOfRange)},
        {"engine: no table", status(cvn::CalcFailure::NoGFunctionTable)},
        {"engine: no bores", status(cvn::CalcFailure::NoBores)},
        {"engine: grid file", status(cvn::CalcFailure::GridFileError)},
    };
    ASSERT_EQ(cvn::loadResourceLibrary(1033), 1033) << "the language libraries must be built";
    std::vector<QString> english;
    for (const Case& c : cases) {
        english.push_back(c.message());
        EXPECT_FALSE(english.back().isEmpty()) << c.what;
    }
    for (int lcid : {1041, 3082, 2052, 1042}) {
        ASSERT_EQ(cvn::loadResourceLibrary(lcid), lcid);
        for (std::size_t i = 0; i < std::size(cases); ++i) {
            const QString text = cases[i].message();
            EXPECT_FALSE(text.isEmpty()) << cases[i].what;
            EXPECT_FALSE(text.startsWith(QLatin1Char('*'))) << cases[i].what;
            EXPECT_NE(text, english[i]) << lcid << " " << cases[i].what << ": " << text.toStdString();
        }
    }
    cvn::loadResourceLibrary(1033);
}
