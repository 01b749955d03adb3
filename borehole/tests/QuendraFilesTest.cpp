#include "borehole/core/QuendraFiles.h"
#include "borehole/core/BoreholeInputRules.h"
#include "borehole/core/QuendraRun.h"
#include "borehole/tests/QuendraInputs.h"
#include "coaxsim/core/Runner.h"
#include "common/core/Resources.h"
#include "heatpumps/core/CoefficientDisplay.h"
#include "loads/core/LoadsInputRules.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>

using namespace cvn::bh;

namespace {

double lineValue(const QStringList& lines, int number) {
    return lines.at(number - 1).toDouble();
}

} // namespace

TEST(QuendraInputFile, LinesCarryTheDesignInSIUnits) {
    const QStringList lines = quendraInputLines(cvn::bh::test::sampleQuendraInputs());
    ASSERT_EQ(lines.size(), 151);
    struct Case {
        int line;
        double expected;
    } cases[] = {
        {1, 0},
        {2, (2.5 + 3) * 31536000.0},
        {3, 86400},
        {4, 1e-6},
        {5, 400 * 0.3048},
        {6, 8 * 0.3048 / 12},
        {8, (1.66 - 1.35) * 0.3048 / 24},
        {11, 1.2 / 0.5777892},
        {14, 10.0},                                 // 50 F
        {23, 62.4 * 16.0185 * 0.06309 * 40 / 1000}, // the larger flow
        {24, 0},                                    // heating None
        {25, 0},                                    // cooling None: no chiller (not -1, which is on)
        {28, 78000.0 * 1000 * 0.000293071},         // sum of 1..12 thousand kBtu
        {29, 0},                                    // no cooling energy
        {30, 1.0 / 78.0},                           // January share of heating
        {42, 0},                                    // cooling shares are 0
        {54, 1000 * 0.293071},
        {78, 2}, // 2.5 years rounds to 2
        {79, 0.15 * 0.5777892},
        {80, 80 * 0.2931 * 1000},
        {81, 1800},
        {82, 100 * 0.2931 * 1000},
        {83, 3600},
        {86, 1.0}, // g at -15
        {125, 1.0 + 0.25 * 39},
        // Heating capacity 10 + 0.5 T + 0.001 T^2 kBtu/h (T in F) as a curve in
        // C: T = 1.8 t + 32 gives 27.024 + 1.0152 t + 0.00324 t^2, in kW.
        {130, 0.293071 * 27.024},
        {131, 0.293071 * 1.0152},
        {132, 0.293071 * 0.00324},
        {136, 2 + 0.01 * 32}, // heating power 2 + 0.01 T W: B0
        {142, 0},             // cooling polynomial of a pump without cooling data
        {151, 12},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(lineValue(lines, c.line), c.expected, 1e-9 * (1 + std::abs(c.expected))) << c.line;
    EXPECT_EQ(lines[125], QString()); // g row 40 without a value
    EXPECT_EQ(lines[3], QStringLiteral("1E-06"));
    double shares = 0;
    for (int l = 30; l <= 41; ++l)
        shares += lineValue(lines, l);
    EXPECT_NEAR(shares, 1.0, 1e-12); // no hybrid share: the shares add up to 1
    for (const QString& l : lines)
        EXPECT_LE(l.size(), 99);
}

// A curve in C gives at every temperature the value of the curve in F at the
// same temperature.
TEST(QuendraInputFile, CurvesInCelsiusAgreeWithTheCurvesInFahrenheit) {
    const double a[3] = {35.2, -0.41, 0.0027};
    for (const double scale : {1.0, 0.293071}) {
        const std::array<double, 3> c = curveInCelsius(a, scale);
        for (const double t : {-10.0, 0.0, 7.5, 25.0, 40.0}) {
            const double f = t * 9.0 / 5.0 + 32.0;
            EXPECT_NEAR(c[0] + c[1] * t + c[2] * t * t, scale * (a[0] + a[1] * f + a[2] * f * f), 1e-12) << t;
        }
    }
}

// The heat pump editor's metric coefficients are the curves the simulator
// reads: one conversion for both.
TEST(QuendraInputFile, SimulatorCurvesAreTheEditorsMetricCoefficients) {
    cvn::pump p;
    const double capacity[3] = {35.2, -0.41, 0.0027}, watts[3] = {2.1, 0.012, -0.00004};
    for (int k = 0; k < 3; ++k) {
        p.coefficients.capacity[k][1] = capacity[k];
        p.coefficients.watts[k][1] = watts[k];
    }
    const cvn::CoefficientDisplay shown = cvn::ConvertCoefficientUnits(p);
    const std::array<double, 3> A = curveInCelsius(capacity, 0.293071);
    const std::array<double, 3> B = curveInCelsius(watts, 1.0);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(shown.capacity[k][1], A[size_t(k)]) << k;
        EXPECT_EQ(shown.watts[k][1], B[size_t(k)]) << k;
    }
}

TEST(QuendraInputFile, AntifreezeAndOptionLines) {
    // Methanol (0.7913) at 20 % by weight is 24.008 % by volume; by volume it stays 20.
    EXPECT_NEAR(antifreezeVolumePercent(true, 20, 0.7913), 24.008, 5e-4);
    EXPECT_EQ(antifreezeVolumePercent(false, 20, 0.7913), 20);
    // A water loop marked by weight, with no antifreeze gravity: none either way.
    EXPECT_EQ(antifreezeVolumePercent(true, 0, 0), 0);
    EXPECT_EQ(antifreezeVolumePercent(false, 0, 0), 0);
    // A gravity not known is water's: 20 % by weight is 20 % by volume.
    EXPECT_NEAR(antifreezeVolumePercent(true, 20, 0), 20, 1e-12);
    QuendraInputValues v = cvn::bh::test::sampleQuendraInputs();
    v.quendraOperation[0] = 1; // Passive
    v.quendraOperation[1] = 0; // Active
    v.numberOfYears = 3.5;
    v.hasPump = false;
    const QStringList lines = quendraInputLines(v);
    ASSERT_EQ(lines.size(), 151);
    EXPECT_EQ(lines[24], QStringLiteral("0"));
    EXPECT_EQ(lines[23], QStringLiteral("1"));
    EXPECT_EQ(lines[77], QStringLiteral("4"));
    for (int l : {130, 131, 132, 136, 137, 138, 142, 143, 144, 148, 149, 150}) {
        EXPECT_EQ(lines[l - 1], QStringLiteral("0")) << l;
    }
}

TEST(QuendraOutputFile, ReaderFollowsTheTableRules) {
    const QString path = QStringLiteral(CORVANE_SOURCE_DIR "/borehole/tests/fixtures/Quendra-output.csv");
    const QuendraReadOutcome out = readQuendraOutput(path, 3); // the table has 4 rows: entries 1..3 are read
    ASSERT_TRUE(out.message.isEmpty()) << out.message.toStdString();
    const QuendraResults& r = out.results;
    ASSERT_EQ(r.month.size(), 4u);
    EXPECT_EQ(r.month[1], 1);
    EXPECT_EQ(r.month[2], 2); // the blank line between rows is passed over
    EXPECT_DOUBLE_EQ(r.outp_t[2], 11.25);
    EXPECT_DOUBLE_EQ(r.P_cool[2], 120);
    EXPECT_EQ(r.month[3], 2);             // 2.5 rounds to the even 2
    EXPECT_DOUBLE_EQ(r.outp_t[3], 12.5);  // "12.5abc"
    EXPECT_DOUBLE_EQ(r.outp_t_min[3], 0); // empty field
    EXPECT_DOUBLE_EQ(r.outp_t_max[3], 1); // "1,5" reads as 1
    EXPECT_DOUBLE_EQ(r.P_cool[3], 0.001); // "1e-3;extra": the remainder read by the leading number
    const QuendraReadOutcome longer = readQuendraOutput(path, 6);
    EXPECT_EQ(longer.results.month[4], 4);
    EXPECT_EQ(longer.results.month[5], 0); // fewer rows: the last entries stay 0
}

TEST(QuendraOutputFile, EmptyMissingAndShortTables) {
    QTemporaryDir dir;
    const QString empty = dir.filePath(QStringLiteral("empty.csv"));
    QFile(empty).open(QIODevice::WriteOnly);
    EXPECT_EQ(
        readQuendraOutput(empty, 12).message,
        QStringLiteral("The file \"empty.csv\" was not opened: line 1: the coaxial simulator wrote no data "
                       "into it."));
    const QuendraReadOutcome missing = readQuendraOutput(dir.filePath(QStringLiteral("none.csv")), 12);
    EXPECT_EQ(missing.message, QStringLiteral("The file \"") + dir.filePath(QStringLiteral("none.csv")) +
                                   QStringLiteral("\" was not opened: it does not exist."));
    const QString headOnly = dir.filePath(QStringLiteral("head.csv"));
    QFile f(headOnly);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("month;outp_t\n");
    f.close();
    // Named, without the number of a read past the end (62).
    const QString cut = readQuendraOutput(headOnly, 12).message;
    EXPECT_TRUE(cut.contains(QStringLiteral("head.csv"))) << cut.toStdString();
    EXPECT_FALSE(cut.endsWith(QStringLiteral(" - 62"))) << cut.toStdString();
}

TEST(QuendraFluidDeltaT, CasesOfTheCoolingOption) {
    QuendraFluid f;
    f.fluidDensity = 62.4;
    f.specificHeat = 1.0;
    f.systemFlowRate[0] = 30;
    f.systemFlowRate[1] = 40;
    f.numberOfBoreholes = 10;
    const double C = 62.4 * 16.01846 * (0.06309 * 40 / 1000) * 4186.8; // 1 Btu/(lb F) = 4186.8 J/(kg K)
    const double Wc = 100 * 293.1, Wh = 80 * 293.1;
    // Active: cooling only, Qc = -500, Pc = 100 -> COPc = 4, A = 1.25 Wc, wc = -1.
    EXPECT_NEAR(quendraFluidDeltaT(f, 100, 80, -500, 0, 100, 0), -1.25 * Wc / C, 1e-12);
    // Active: both, Qh = 500, Ph = 125 -> COPh = 5, B = 0.8 Wh; weights -0.5, 0.5.
    EXPECT_NEAR(quendraFluidDeltaT(f, 100, 80, -500, 500, 100, 125), (-0.5 * 1.25 * Wc + 0.5 * 0.8 * Wh) / C,
                1e-12);
    // Active: heating only.
    EXPECT_NEAR(quendraFluidDeltaT(f, 100, 80, 0, 500, 0, 125), 0.8 * Wh / C, 1e-12);
    // Ph = 0 gives COPh = 0: the heating term is never used.
    EXPECT_EQ(quendraFluidDeltaT(f, 100, 80, 0, 500, 0, 0), 0);
    // Passive: a month without heating energy: |Qc| n 1000 / 720 / C (wc = -1 for Qc < 0).
    f.coolingOperation = 1;
    EXPECT_NEAR(quendraFluidDeltaT(f, 100, 80, -720, 0, 0, 0), 720.0 * 10 * 1000 / 720 / C, 1e-12);
    // No capacity flow: no difference.
    f.systemFlowRate[0] = f.systemFlowRate[1] = 0;
    EXPECT_EQ(quendraFluidDeltaT(f, 100, 80, -500, 500, 100, 125), 0);
}

TEST(QuendraInputFile, MonthlySharesCarryTheHybridShareOfTheYear) {
    QuendraInputValues v = cvn::bh::test::sampleQuendraInputs();
    v.hybridLoadBalance[1] = 40; // 40 % of the heating goes to the hybrid system
    const QStringList lines = quendraInputLines(v);
    double shares = 0;
    for (int l = 30; l <= 41; ++l)
        shares += lineValue(lines, l);
    EXPECT_NEAR(shares, 1.0, 1e-12);
    EXPECT_NEAR(lineValue(lines, 30), 1.0 / 78.0, 1e-12); // January's share is that without the hybrid
    EXPECT_NEAR(lineValue(lines, 28), 78000.0 * 1000 * 0.6 * 0.000293071, 1e-6);
}

TEST(QuendraEvaluation, GroundLoadPerLengthOfBore) {
    // 744 kWh in January's 744 hours are 1000 W, over a 100 ft bore
    // 3412 Btu/h / 100 ft, or 1000 W / 30.48 m.
    EXPECT_NEAR(quendraSpecificGroundLoad(744, 1, 100, false), 34.12, 1e-9);
    EXPECT_NEAR(quendraSpecificGroundLoad(744, 1, 100, true), 1000 / 30.48, 1e-9);
    // February has 672 hours; month 14 is February again; extraction is
    // positive, injection negative.
    EXPECT_NEAR(quendraSpecificGroundLoad(-672, 14, 100, false), -34.12, 1e-9);
    EXPECT_EQ(quendraSpecificGroundLoad(744, 1, 0, false), 0.0);
}

TEST(QuendraEvaluation, ExtremesEnergiesAndCops) {
    QuendraResults t;
    t.resize(3);
    // Months 1 and 2 count (M - 1 = 2); month 3 does not.
    t.outp_t_out_max = {0, 20, 25, 99};
    t.outp_t_out_min = {0, 5, 0, -99};
    t.Q_cool = {0, -500, -600, 0};
    t.P_cool = {0, 100, 200, 0}; // COPc 4 then 2
    t.Q_heat = {0, 0, 500, 0};
    t.P_heat = {0, 0, 125, 0}; // COPh 5
    QuendraFluid f;
    f.fluidDensity = 62.4;
    f.specificHeat = 1;
    f.systemFlowRate[1] = 40;
    f.numberOfBoreholes = 10;
    const double peak[2] = {100, 80};
    const QuendraEvaluation e = evaluateQuendra(t, 3, f, peak);
    EXPECT_NEAR(e.inletPkMaxMin[0][0], 25 * 1.8 + 32, 1e-12);
    EXPECT_NEAR(e.inletPkMaxMin[1][0], 32, 1e-12);
    EXPECT_NEAR(e.energyUsed[0], 10 * 300, 1e-12);
    EXPECT_NEAR(e.energyUsed[1], 10 * 125, 1e-12);
    EXPECT_NEAR(e.quendraCOP[0], 2, 1e-12);
    // The mean over the two months summed (not over three).
    EXPECT_NEAR(e.seasonalCOP[0], (4 + 2) / 2.0, 1e-12);
    EXPECT_NEAR(e.seasonalCOP[1], (0 + 5) / 2.0, 1e-12); // no COP before the first heating month
    // The months of the extremes: both in month 2.
    EXPECT_EQ(e.inletPkMaxMin[0][1], 2.0);
    EXPECT_EQ(e.inletPkMaxMin[1][1], 2.0);
    t.outp_t_out_min = {0, -3, 0, -99};
    EXPECT_EQ(evaluateQuendra(t, 3, f, peak).inletPkMaxMin[1][1], 1.0);
    EXPECT_NEAR(e.monthlyPeakPower[0], 100 * 0.2931 / 2, 1e-12);
    EXPECT_NEAR(e.monthlyPeakPower[1], 80 * 0.2931 / 5, 1e-12);
}

namespace {

// A stand-in simulator: a shell script that copies the fixture and exits
// with the given code (the real simulators are separate programs).
QuendraPaths fakeSimulator(const QTemporaryDir& docs, const QByteArray& script) {
    QuendraPaths p = quendraPaths(docs.path(), 0);
    QDir().mkpath(p.binFolder);
    QDir().mkpath(p.dataFolder);
    QFile f(QDir(p.binFolder).filePath(QStringLiteral("simQuendraCVN_true")));
    f.open(QIODevice::WriteOnly);
    f.write("#!/bin/sh\n" + script);
    f.close();
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return quendraPaths(docs.path(), 0);
}

} // namespace

TEST(QuendraRun, ProgramChoiceAndOutcomes) {
    QTemporaryDir docs;
    EXPECT_TRUE(quendraPaths(docs.path(), 1).program.endsWith(QStringLiteral("simQuendraCVN_false")));
    EXPECT_TRUE(quendraPaths(docs.path(), 0).program.endsWith(QStringLiteral("simQuendraCVN_true")));
    EXPECT_EQ(runQuendraProgram(quendraPaths(docs.path(), 1), {}).status, QuendraRunStatus::ProgramMissing);

    const QByteArray fixture = CORVANE_SOURCE_DIR "/borehole/tests/fixtures/Quendra-output.csv";
    int waits = 0;
    QuendraPaths p = fakeSimulator(docs, "sleep 0.3\ncp '" + fixture + "' Quendra-output.csv\nexit 0\n");
    QuendraRunOutcome ok = runQuendraProgram(p, [&] { ++waits; });
    EXPECT_EQ(ok.status, QuendraRunStatus::Finished);
    EXPECT_GT(waits, 0); // the window was let through while it ran
    // A run that ends well but leaves the old output untouched is not taken as new.
    p = fakeSimulator(docs, "exit 0\n");
    EXPECT_EQ(runQuendraProgram(p, {}).status, QuendraRunStatus::NoNewOutput);
    p = fakeSimulator(docs, "echo 'error: file \"Quendra-input.txt\" not found' >&2\nexit 2\n");
    EXPECT_EQ(runQuendraProgram(p, {}).status, QuendraRunStatus::InputMissing);
    p = fakeSimulator(docs, "exit 1\n");
    const QuendraRunOutcome failed = runQuendraProgram(p, {});
    EXPECT_EQ(failed.status, QuendraRunStatus::SimulationFailed);
    EXPECT_FALSE(failed.message(p).isEmpty());
}

// A value past what the simulator computes (below absolute zero, or an
// energy that would overflow the evaluation) refuses the table, naming the
// file, the line and the column; values at the ends are taken.
TEST(QuendraOutputFile, ValuesPastTheSimulatorsRangeAreRefusedNamingTheColumn) {
    if (cvn::loadResourceLibrary(1033) == 0) GTEST_SKIP() << "the English language library is not built";
    struct Unload {
        ~Unload() { cvn::unloadResourceLibrary(); }
    } unload;
    QTemporaryDir dir;
    struct Case {
        const char* row;
        const char* column; // refused, or "" when taken
    };
    const Case cases[] = {{"1;10;9;12;8;12;11;10;8;13;-1.7976931348623157e+308;-300;400;60", "Q_heat"},
                          {"1;10;9;12;8;12;11;10;8;13;1200;-300;400;1.1e15", "P_cool"},
                          {"1;-300;9;12;8;12;11;10;8;13;1200;-300;400;60", "outp_t"},
                          {"1;10;9;12;8;12;11;10;8;10001;1200;-300;400;60", "outp_t_out_max"},
                          {"1;-273.15;9;12;8;12;11;10;8;10000;1e15;-1e15;400;60", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        const QString path = dir.filePath(QStringLiteral("Quendra-output.csv"));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(
            "month;outp_t;outp_t_min;outp_t_max;outp_t_min2;outp_t_max2;outp_t_in;outp_t_out;outp_t_out_min;"
            "outp_t_out_max;Q_heat;Q_cool;P_heat;P_cool\n#;[degC];[degC]\n");
        f.write(c.row);
        f.write("\n");
        f.close();
        const QuendraReadOutcome out = readQuendraOutput(path, 1);
        if (!*c.column) {
            EXPECT_TRUE(out.message.isEmpty()) << out.message.toStdString();
            EXPECT_EQ(out.results.rowsRead, 1);
            continue;
        }
        EXPECT_TRUE(out.message.contains(QStringLiteral("Quendra-output.csv"))) << out.message.toStdString();
        EXPECT_TRUE(out.message.contains(QStringLiteral("line 3"))) << out.message.toStdString();
        EXPECT_TRUE(out.message.contains(QLatin1String(c.column) + QStringLiteral(" must be between")))
            << out.message.toStdString();
    }
}

// A failed run names the design's inputs written to the lines its standard
// error cites on its line of no language: one line, a span of lines,
// several of them; no such line, no names, whatever its words say.
TEST(QuendraFailure, NamesTheInputsOfTheLinesCited) {
    using cvn::BhInput;
    using cvn::boreholeRule;
    if (cvn::loadResourceLibrary(1033) == 0) GTEST_SKIP() << "the English language library is not built";
    struct Unload {
        ~Unload() { cvn::unloadResourceLibrary(); }
    } unload;
    const auto name = [](BhInput i) { return boreholeRule(i).name; };
    // A message in another language, with the lines beside it.
    const QString both = cvn::bh::quendraFailureInputs(
        QString::fromUtf8("error: \xe6\x8e\xa2\xe6\x9f\xbb\xe3\x82\x92\xe9\x95\xb7\xe3\x81\x8f\nlines: 5 151 "
                          "11-15\nError 1 in call of simQuendraCVN\n"));
    for (BhInput i : {BhInput::BoreLength, BhInput::RowsAcross, BhInput::RowsDown, BhInput::SoilConductivity,
                      BhInput::SoilDiffusivity, BhInput::GroundTemperature})
        EXPECT_TRUE(both.contains(name(i))) << both.toStdString() << " | " << name(i).toStdString();
    EXPECT_FALSE(both.contains(name(BhInput::GroutConductivity))) << both.toStdString();
    EXPECT_EQ(both.count(name(BhInput::SoilConductivity)), 1)
        << both.toStdString(); // once, though lines 11 and 13
    EXPECT_EQ(cvn::bh::quendraFailureInputs(QStringLiteral("lines: 19\r\n")),
              name(BhInput::GroutConductivity));
    // The words alone cite nothing: they may be in any language.
    EXPECT_TRUE(
        cvn::bh::quendraFailureInputs(QStringLiteral("error: check the grout (line 19)\n")).isEmpty());
    EXPECT_TRUE(cvn::bh::quendraFailureInputs(QStringLiteral("The simulation stopped.")).isEmpty());
    EXPECT_TRUE(cvn::bh::quendraFailureInputs(QStringLiteral("lines: 4000\n")).isEmpty()); // no input's line
}

// Every line written from the design's own inputs that the simulator would
// refuse is refused naming one of them: each line of a sound field, set to
// a value no rule takes, in turn. The lines the program writes itself (run
// settings, options, constants) are those two different designs share; the
// loads and the heat pump's curves come with the loads window's own rules.
TEST(QuendraInputFile, EachLineTheSimulatorRefusesNamesTheDesignsInput) {
    using cvn::BhInput;
    if (cvn::loadResourceLibrary(1033) == 0) GTEST_SKIP() << "the English language library is not built";
    struct Unload {
        ~Unload() { cvn::unloadResourceLibrary(); }
    } unload;
    QuendraInputValues one = cvn::bh::test::sampleQuendraInputs();
    one.gValues[40] = 11.0;
    QuendraInputValues other = one;
    other.numberOfYears = 7.5;
    other.numberOfBoreholes = 20;
    other.fixedBoreLength = 300;
    other.boreholeDiameter = 7;
    other.coaxialPipeDiameters[0][0] = 1.9;
    other.coaxialPipeDiameters[0][1] = 1.5;
    other.coaxialPipeDiameters[1][0] = 4.5;
    other.coaxialPipeDiameters[1][1] = 4.0;
    other.pipeConductivity[1] = 0.24;
    other.groutConductivity = 1.0;
    other.soilConductivity = 1.5;
    other.soilDiffusivity = 0.8;
    other.groundTemperature = 55;
    other.boreholeResistance = 0.2;
    other.percentAntifreeze = 20;
    other.fluidDensity = 64;
    other.systemFlowRate[1] = 45;
    other.quendraCycleTime[0] = 1200;
    other.quendraCycleTime[1] = 2400;
    for (auto& g : other.gValues)
        g = *g + 0.5;
    const QStringList lines = quendraInputLines(one), otherLines = quendraInputLines(other);
    ASSERT_FALSE(quendraInputRefusal(lines, true)) << quendraInputRefusal(lines, true)->toStdString();
    QStringList names;
    for (BhInput i : cvn::everyInput<BhInput>())
        names << cvn::boreholeRule(i).name;
    int checked = 0;
    for (int line = 1; line <= QuendraInputLineCount; ++line) {
        const bool loadsOrPump = (line >= 28 && line <= 77) || line == 80 || line == 82 || line >= 127;
        // Line 16 is the outer pipe's wall, of a type picked from a list
        // whose every conductivity the simulator takes.
        if (lines[line - 1] == otherLines[line - 1] || (loadsOrPump && line != 151) || line == 16) continue;
        for (const char* bad : {"1E+30", "-1E+30"}) {
            QStringList refused = lines;
            refused[line - 1] = QString::fromLatin1(bad);
            const std::optional<QString> why = quendraInputRefusal(refused, true);
            if (!why) continue; // a line whose rule takes it
            const QString named = why->section(QStringLiteral(": the coaxial simulator"), 0, 0);
            bool design = !named.isEmpty();
            for (const QString& n : named.split(QStringLiteral(", ")))
                design = design && names.contains(n);
            EXPECT_TRUE(design) << "line " << line << ": " << why->toStdString();
            ++checked;
        }
    }
    EXPECT_GE(checked, 2 * 40); // the g-function's 41 lines among them
}

// The ground's drift over the years before the recorded ones: the year's
// mean load through the field's g-function and the bore's resistance, at
// the COPs of the start. One bore of 100 m in soil of 2 W/(m K), g = 10 at
// every time, an entered resistance of 0.15 h ft F/Btu (0.0866684 m K/W),
// ground at 10 C (50 F), cooling only (Active), and a chiller of 12 kBtu/h
// (3.51685 kW) drawing 0.0207487 kW/F: a COP of 3.51685 / (0.0207487 x 50)
// = 3.38995 at the start, whose cooling puts 1 + 1/3.38995 = 1.29499 of its
// load into the ground. 41 280.5 kWh a year give 6 102.58 W, 61.0258 W/m,
// and a drift of 61.0258 x (0.0866684 + 10 / (2 pi 2)) = 53.8540 K: the
// ground at 63.854 C (146.937 F), where the COP is 3.51685 / (0.0207487 x
// 146.937) = 1.15, below its range (the simulator too stops on this field).
// A quarter of the load drifts a quarter as far, to 23.4635 C.
TEST(QuendraInputFile, AFieldThatCannotCarryItsLoadsIsRefusedBeforeTheRun) {
    using cvn::BhInput;
    if (cvn::loadResourceLibrary(1033) == 0) GTEST_SKIP() << "the English language library is not built";
    struct Unload {
        ~Unload() { cvn::unloadResourceLibrary(); }
    } unload;
    const auto field = [](double kWhAYear) {
        QuendraInputValues v = cvn::bh::test::sampleQuendraInputs();
        v.numberOfBoreholes = 1;
        v.fixedBoreLength = 100 / 0.3048;
        v.soilConductivity = 2 * 0.5777892;
        v.groundTemperature = 50;
        v.quendraOperation[0] = 0; // cooling Active
        v.quendraOperation[1] = 1; // no heating
        v.peakLoad[0] = 12;        // the chiller's capacity
        for (int c = 0; c < 12; ++c) {
            v.totalLoads[c][0] = kWhAYear / 12 / 0.293071; // kBtu
            v.totalLoads[c][1] = 0;
        }
        for (auto& g : v.gValues)
            g = 10.0;
        for (int i = 0; i < 3; ++i)
            v.capacity[i][0] = v.watts[i][0] = 0;
        v.capacity[0][0] = 12;
        v.watts[1][0] = 0.0207487;
        return quendraInputLines(v);
    };
    const double kWh = 41280.5;
    const QStringList quarter = field(kWh / 4), notCarried = field(kWh);
    ASSERT_FALSE(quendraInputRefusal(quarter, true)) << quendraInputRefusal(quarter, true)->toStdString();
    ASSERT_FALSE(quendraInputRefusal(notCarried, true))
        << quendraInputRefusal(notCarried, true)->toStdString();
    const std::optional<QuendraFieldEstimate> e = quendraFieldEstimate(notCarried, true);
    const std::optional<QuendraFieldEstimate> q = quendraFieldEstimate(quarter, true);
    ASSERT_TRUE(e && q);
    EXPECT_NEAR(e->drift, 63.854, 0.01);
    EXPECT_NEAR(q->drift, 23.4635, 0.01);
    EXPECT_FALSE(e->peak[0].working); // no heating
    EXPECT_TRUE(e->peak[1].working);
    const std::optional<QString> refused = quendraFieldRefusal(notCarried, true);
    ASSERT_TRUE(refused);
    for (BhInput i : {BhInput::BoreLength, BhInput::RowsAcross, BhInput::RowsDown, BhInput::SoilConductivity,
                      BhInput::PredictionTime, BhInput::GroundTemperature})
        EXPECT_TRUE(refused->contains(cvn::boreholeRule(i).name)) << refused->toStdString();
    EXPECT_TRUE(refused->contains(cvn::loadsRule(cvn::LoadsInput::MonthlyLoad).name))
        << refused->toStdString();
}

// Fields of random designs, each judged before the run and run: the check
// refuses exactly those whose run fails. The fields that fail reach a COP
// of 1.5 after 19, 72 and 72 years and after 3 days (ground at -14, 0, 0
// and 49 C), and one of three bores only at the peak day of its 102nd
// year, with peaks three times those it runs with twice; those that run
// come close to a COP's edge (heating at -15.5 C), to the fluid's range (a
// small flow and sixfold peaks, with the resistance entered or worked out)
// or to a warm ground's COP (49 C).
TEST(QuendraInputFile, TheFieldCheckRefusesTheFieldsWhoseRunFailsAndNoOther) {
    if (cvn::loadResourceLibrary(1033) == 0) GTEST_SKIP() << "the English language library is not built";
    struct Unload {
        ~Unload() { cvn::unloadResourceLibrary(); }
    } unload;
    struct Field {
        const char* file;
        bool fails;
        bool enteredResistance = true; // else the simulator works the resistance out
    };
    const Field fields[] = {
        {"cold-ground-19-years.txt", true},
        {"ground-at-freezing-72-years-10-bores.txt", true},
        {"ground-at-freezing-72-years-9-bores.txt", true},
        {"warm-ground-one-bore-54-years.txt", true},
        {"three-bores-100-years-triple-peaks.txt", true},
        {"three-bores-100-years.txt", false},
        {"three-bores-100-years-double-peaks.txt", false},
        {"cold-ground-sixfold-peaks.txt", false},
        {"small-flow-sixfold-peaks.txt", false},
        {"warm-ground.txt", false},
        {"worked-out-resistance-sixfold-peaks.txt", false, false},
    };
    for (const Field& f : fields) {
        SCOPED_TRACE(f.file);
        QFile in(QStringLiteral(CORVANE_SOURCE_DIR "/borehole/tests/fixtures/probe-fields/") +
                 QLatin1String(f.file));
        ASSERT_TRUE(in.open(QIODevice::ReadOnly));
        const QByteArray bytes = in.readAll();
        QStringList lines = QString::fromLatin1(bytes).split(u'\n');
        if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
        for (QString& l : lines)
            if (l.endsWith(u'\r')) l.chop(1);
        ASSERT_EQ(lines.size(), QuendraInputLineCount);
        const bool entered = f.enteredResistance;
        ASSERT_FALSE(quendraInputRefusal(lines, entered))
            << quendraInputRefusal(lines, entered)->toStdString();
        // The simulator of the same kind, on the same lines.
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        QFile out(folder.filePath(QStringLiteral("Quendra-input.txt")));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        out.close();
        const cvn::coaxsim::GapVariant kind =
            entered ? cvn::coaxsim::GapVariant::EnteredResistance : cvn::coaxsim::GapVariant::Correlation;
        const bool failed = cvn::coaxsim::runSimulator({}, kind, folder.path().toStdString()).exitCode != 0;
        ASSERT_EQ(failed, f.fails);
        const std::optional<QString> refused = quendraFieldRefusal(lines, entered);
        EXPECT_EQ(refused.has_value(), failed)
            << (refused ? refused->toStdString() : std::string("not refused"));
        if (refused) {
            for (cvn::BhInput i :
                 {cvn::BhInput::RowsAcross, cvn::BhInput::BoreLength, cvn::BhInput::PredictionTime})
                EXPECT_TRUE(refused->contains(cvn::boreholeRule(i).name)) << refused->toStdString();
        }
    }
}
