// Runs of the simulator: the energy balance of a one-year integration, the
// monthly result rows against a hand-worked fixture, the files and exit
// codes of whole program runs, and the variant that reports the entered
// borehole resistance.

#include "coaxsim/core/InputFile.h"
#include "coaxsim/core/Runner.h"
#include "coaxsim/core/SimulationContext.h"
#include "coaxsim/tests/MessageLines.h"
#include "coaxsim/tests/TestInputs.h"
#include "common/core/Resources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

using namespace cvn::coaxsim;
namespace fs = std::filesystem;

namespace {
using cvn::coaxsim::test::readAll;
using cvn::coaxsim::test::splitLines;

std::vector<double> fields(const std::string& row) {
    std::vector<double> out;
    std::stringstream s(row);
    for (std::string f; std::getline(s, f, ';');)
        out.push_back(std::strtod(f.c_str(), nullptr));
    return out;
}

class RunFolder : public testing::Test {
protected:
    void SetUp() override {
        // The process id too: two builds' suites may run the same test at once.
        m_folder =
            fs::temp_directory_path() /
            ("coaxsim-run-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) +
             "-" + std::to_string(getpid()));
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
    }
    void TearDown() override { fs::remove_all(m_folder); }
    // Starts a built simulator program in the folder and returns its exit code.
    int runProgram(const char* program, const std::string& argument = {}) {
        const std::string command =
            "cd '" + m_folder.string() + "' && '" + program + "' " + argument + " 2>/dev/null";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    fs::path m_folder;
};
} // namespace

TEST(EnergyBalance, OneYearClosesOnThePlantAndTheGroundBoundaries) {
    // One year with the monthly loads from the start (no long-term years):
    // the heat the plant puts into the brine and the heat that enters the
    // soil rings through their top, bottom and far-field faces must equal
    // the change of the heat stored in fluid, walls, grout and soil.
    const std::vector<double> lines = test::referenceInputLines(0);
    const std::vector<double> u(lines.begin() + 5, lines.end());
    SimulationContext ctx(ProbeModel(computeProbeParameters(ModelInputs(u), GapVariant::Correlation)));
    ctx.setStartTime(0);
    ctx.setStopTime(SecondsPerYear);
    ctx.setOutputStep(600);
    ctx.setTolerance(1e-6);
    ASSERT_TRUE(ctx.initialize()) << ctx.messages() << ctx.errorLines();
    double plantHeat = 0, boundaryHeat = 0, plantHeatMagnitude = 0;
    double t = ctx.time();
    const ProbeModel& model = ctx.model();
    // The values at the start of each interval hold over it (the relations
    // change only at its ends).
    double q = model.plantHeatFlow(t, ctx.states().data()), b = model.boundaryHeatFlow(ctx.states().data());
    while (ctx.time() < SecondsPerYear) {
        ASSERT_TRUE(ctx.doStep()) << ctx.messages() << ctx.errorLines();
        const double dt = ctx.time() - t;
        const double q1 = model.plantHeatFlow(ctx.time(), ctx.states().data());
        const double b1 = model.boundaryHeatFlow(ctx.states().data());
        plantHeat += q * dt;
        boundaryHeat += 0.5 * (b + b1) * dt;
        plantHeatMagnitude += std::abs(q) * dt;
        q = q1;
        b = b1;
        t = ctx.time();
    }
    const double stored = model.storedHeat(ctx.states().data());
    // The plant took heat out of the ground over the heating-dominated year.
    EXPECT_LT(plantHeat, 0.0);
    EXPECT_GT(plantHeatMagnitude, 1e9);
    // Closes within 0.2 % of the heat the plant moved.
    EXPECT_NEAR(stored, plantHeat + boundaryHeat, 2e-3 * plantHeatMagnitude)
        << "stored " << stored << " plant " << plantHeat << " boundary " << boundaryHeat;
}

TEST(StateCoupling, TheDerivativesReadExactlyTheSolverBand) {
    // The integrator's Jacobian is formed by difference quotients over the
    // band: a state read from outside the band would give a wrong
    // Jacobian, a band wider than the widest coupling costs work for
    // nothing. Each state is moved alone and the derivatives that change
    // are the ones that read it; in the long-term phase and in the
    // recorded years (the monthly loads).
    const std::vector<double> lines = test::referenceInputLines(1);
    const std::vector<double> u(lines.begin() + 5, lines.end());
    ProbeModel model(computeProbeParameters(ModelInputs(u), GapVariant::Correlation));
    const double TL = model.parameters().t_end_longterm;
    std::vector<double> y = model.startValues();
    for (std::size_t i = 0; i < y.size(); ++i) // no state equal to its neighbour
        y[i] *= 1.0 + 1e-3 * std::sin(1.0 + static_cast<double>(i));
    // The Jacobian groups the states by the pattern the model declares:
    // every derivative a state moves must declare that it reads the state
    // (in the statistics year too, whose monthly integral reads the plant).
    std::vector<std::vector<int>> seen(static_cast<std::size_t>(state::Count));
    for (double t : {0.5 * TL, TL + 0.5 * SecondsPerYear, TL + 1.5 * SecondsPerYear}) {
        model.updateMode(t);
        std::vector<double> dy0(y.size()), dy(y.size());
        model.derivatives(t, y.data(), dy0.data());
        int upper = 0, lower = 0;
        for (int j = 0; j < state::Count; ++j) {
            std::vector<double> moved = y;
            moved[static_cast<std::size_t>(j)] +=
                1e-4 * std::max(1.0, std::abs(y[static_cast<std::size_t>(j)]));
            model.derivatives(t, moved.data(), dy.data());
            for (int i = 0; i < state::Count; ++i)
                if (dy[static_cast<std::size_t>(i)] != dy0[static_cast<std::size_t>(i)]) {
                    upper = std::max(upper, j - i);
                    lower = std::max(lower, i - j);
                    seen[static_cast<std::size_t>(i)].push_back(j);
                }
        }
        EXPECT_EQ(upper, state::Bandwidth) << "upper, time " << t;
        EXPECT_EQ(lower, state::Bandwidth) << "lower, time " << t;
    }
    for (int i = 0; i < state::Count; ++i) {
        const std::vector<int> declared = state::statesRead(i);
        EXPECT_TRUE(std::is_sorted(declared.begin(), declared.end())) << "state " << i;
        EXPECT_TRUE(std::binary_search(declared.begin(), declared.end(), i)) << "state " << i;
        for (int j : seen[static_cast<std::size_t>(i)])
            EXPECT_TRUE(std::binary_search(declared.begin(), declared.end(), j))
                << "the derivative of state " << i << " reads state " << j;
    }
}

TEST(MonthlyResults, RowsFromTheRecordsOfTheThreePhases) {
    LongTermRecord lt(12);
    for (int j = 0; j < 12; ++j) {
        lt.t.add(-(11 - j) * 0.1);
        lt.t_in.add(-(11 - j) * 0.1);
        lt.t_out.add(-(11 - j) * 0.1);
    }
    RecordedYearsRecord rec;
    for (MonthlySeries* s : {&rec.Q_heat, &rec.Q_cool, &rec.P_heat, &rec.P_cool})
        s->add(0.0);
    for (int k = 0; k < 24; ++k) {
        rec.t.add(5 + 0.1 * k);
        rec.t_in.add(4.5 + 0.1 * k);
        rec.t_out.add(5.5 + 0.1 * k);
        rec.Q_heat.add(3.6e8 * (k + 1)); // 100 kWh a month
        rec.Q_cool.add(0.0);
        rec.P_heat.add(9e7 * (k + 1)); // 25 kWh a month
        rec.P_cool.add(0.0);
    }
    PeakDayExtremes pk;
    pk.heating = {4.0, -2.0, 0.5, 1.0, 1.5, 10 * 86400.0 + 3600, 10 * 86400.0 + 3600};
    pk.cooling = {12.0, -0.2, 3.0, 200 * 86400.0, 200 * 86400.0, 15.5, 16.0};
    std::vector<std::string> rows;
    ASSERT_TRUE(monthlyResultRows(lt, rec, pk, rows));
    ASSERT_EQ(rows.size(), 12u);
    EXPECT_EQ(rows[0].substr(0, 4), "  1;");
    // Worked by hand from the formation rules of the table.
    const double row1[] = {1,
                           5.1,
                           0.8251488095238084,
                           13.361290322580643,
                           0.8251488095238093,
                           14.461290322580645,
                           4.6,
                           5.6,
                           0.4,
                           13.3,
                           100,
                           0,
                           25,
                           0};
    const double row6[] = {6,
                           6.1,
                           1.3251488095238084,
                           13.861290322580643,
                           0.8251488095238093,
                           14.461290322580645,
                           5.6,
                           6.6,
                           1.4,
                           14.3,
                           100,
                           0,
                           25,
                           0};
    const std::vector<double> f1 = fields(rows[0]), f6 = fields(rows[5]);
    ASSERT_EQ(f1.size(), 14u);
    for (std::size_t c = 0; c < 14; ++c) {
        EXPECT_NEAR(f1[c], row1[c], 1e-4) << "column " << c;
        EXPECT_NEAR(f6[c], row6[c], 1e-4) << "column " << c;
    }
    // Too short a record stops the rows.
    RecordedYearsRecord shortRecord;
    rows.clear();
    EXPECT_FALSE(monthlyResultRows(lt, shortRecord, pk, rows));
    EXPECT_TRUE(rows.empty());
}

TEST(DetailTable, RowFormat) {
    std::array<double, OutputCount> o{};
    o[0] = 123.456;
    o[1] = -0.5;
    o[2] = 1e100;
    const std::string row = detailRow(86400.0, o);
    EXPECT_EQ(row.substr(0, 12), "     86400.0");
    EXPECT_EQ(row.substr(12, 50), "; 1.23456000e+02;-5.00000000e-01; 1.00000000e+100;");
}

TEST_F(RunFolder, ProgramWritesTheMonthlyTableDetailAndLog) {
    test::writeInputFile((m_folder / InputFileName).string(), test::referenceInputLines(1));
    ASSERT_EQ(runProgram(COAXSIM_PROGRAM_FALSE, "-d"), 0) << readAll(m_folder / LogFileName);
    const std::vector<std::string> lines = splitLines(readAll(m_folder / OutputFileName));
    ASSERT_EQ(lines.size(), 2u + 12u);
    EXPECT_EQ(lines[0], OutputHeaderLine);
    EXPECT_EQ(lines[1], OutputUnitsLine);
    EXPECT_NE(readAll(m_folder / OutputFileName).find("\r\n"), std::string::npos);
    double heat = 0, heatPower = 0;
    for (int m = 1; m <= 12; ++m) {
        const std::vector<double> f = fields(lines[static_cast<std::size_t>(m + 1)]);
        ASSERT_EQ(f.size(), 14u);
        EXPECT_EQ(f[0], m);
        // Mean fluid temperature near the 10 degC ground, the extremes around it.
        EXPECT_GT(f[1], 0.0);
        EXPECT_LT(f[1], 15.0);
        EXPECT_LE(f[2], f[1]);
        EXPECT_GE(f[3], f[1]);
        EXPECT_LE(f[8], f[7] + 1e-9);
        EXPECT_GE(f[9], f[7] - 1e-9);
        heat += f[10];
        heatPower += f[12];
    }
    // A probe's share of the ground's heating energy: 40000 kWh / 8 probes
    // times (COP - 1) / COP, with the heat pump's COP between 4 and 5.4 over
    // brine temperatures of 0 to 15 degC.
    EXPECT_GT(heat, 5000 * 0.75);
    EXPECT_LT(heat, 5000 * 0.82);
    EXPECT_NEAR(heat + heatPower, 5000.0, 5.0); // ground share plus electricity: the building's load
    const std::string log = readAll(m_folder / LogFileName);
    EXPECT_EQ(log.rfind("Start simQuendraCVN\r\nReached end of simQuendraCVN\r\n", 0), 0u) << log;
    EXPECT_NE(log.find("Reached end of simQuendraCVN"), std::string::npos);
    const std::vector<std::string> detail = splitLines(readAll(m_folder / DetailFileName));
    ASSERT_GT(detail.size(), 4u * 365u);
    EXPECT_EQ(detail[0], DetailHeaderLine);
    EXPECT_EQ(fields(detail[1]).size(), 17u);
    EXPECT_FALSE(fs::exists(m_folder / "Quendra-sim-out.txt"));
    EXPECT_FALSE(fs::exists(m_folder / "Quendra-sim-err.txt"));

    // Replaying the detail table gives the same monthly table.
    const std::string table = readAll(m_folder / OutputFileName);
    ASSERT_EQ(runProgram(COAXSIM_PROGRAM_FALSE, "-t"), 0) << readAll(m_folder / LogFileName);
    // The detail table keeps nine digits, the monthly table six: the replayed
    // table agrees to its last digit.
    const std::vector<std::string> original = splitLines(table),
                                   replayed = splitLines(readAll(m_folder / OutputFileName));
    ASSERT_EQ(replayed.size(), original.size());
    for (std::size_t i = 2; i < original.size(); ++i) {
        const std::vector<double> a = fields(original[i]), b = fields(replayed[i]);
        ASSERT_EQ(a.size(), b.size());
        for (std::size_t c = 0; c < a.size(); ++c)
            EXPECT_NEAR(a[c], b[c], 1e-5 * (1.0 + std::abs(a[c]))) << original[i];
    }
}

TEST_F(RunFolder, ExitCodesOfFailedRuns) {
    // Missing input file.
    EXPECT_EQ(runProgram(COAXSIM_PROGRAM_FALSE), 2);
    EXPECT_TRUE(fs::exists(m_folder / OutputFileName));
    EXPECT_EQ(fs::file_size(m_folder / OutputFileName), 0u);
    std::string log = readAll(m_folder / LogFileName);
    EXPECT_NE(log.find("Start simQuendraCVN"), std::string::npos);
    EXPECT_NE(log.find("error: file \"Quendra-input.txt\" not found"), std::string::npos);

    struct Case {
        const char* what;
        const char* program;
        int line;
        double value;
        const char* logged;
    };
    const Case cases[] = {
        {"antifreeze above 100 %", COAXSIM_PROGRAM_FALSE, 22, 120,
         "line 22: Antifreeze share must be between 0 % and 100 %."},
        {"non-integer years", COAXSIM_PROGRAM_FALSE, 78, 2.5,
         "line 78: Number of long-term years must be a whole number."},
        {"a yearly load no field has", COAXSIM_PROGRAM_FALSE, 28, 1e30,
         "line 28: Yearly heating energy must be between"},
        {"a soil without mass", COAXSIM_PROGRAM_TRUE, 12, 1e-300, "line 12: Soil density must be between"},
        {"resistance below wall and grout", COAXSIM_PROGRAM_TRUE, 79, 0.1,
         "line 79: The borehole thermal resistance (0.1 m K/W) must exceed"},
        // A switched-on heat pump without electric power: refused before
        // the run, naming its curves.
        {"heat pump without power", COAXSIM_PROGRAM_FALSE, 136, 0,
         "line 127: The heat pump's heating curves (lines 127 to 138) give no power at a fluid temperature "
         "of "
         "10 °C"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<double> lines = test::referenceInputLines(1);
        lines[static_cast<std::size_t>(c.line)] = c.value;
        test::writeInputFile((m_folder / InputFileName).string(), lines);
        EXPECT_EQ(runProgram(c.program), 1);
        log = readAll(m_folder / LogFileName);
        EXPECT_NE(log.find(c.logged), std::string::npos) << log;
        EXPECT_NE(log.find("Error 1 in call of simQuendraCVN"), std::string::npos) << log;
        // No result table that looks complete.
        EXPECT_EQ(fs::file_size(m_folder / OutputFileName), 0u);
        EXPECT_FALSE(fs::exists(m_folder / (std::string(OutputFileName) + ".part")));
    }
    // A malformed file, refused by the second program as well.
    {
        std::ofstream out(m_folder / InputFileName, std::ios::binary);
        out << "0\r\n1\r\nabc\r\n";
    }
    EXPECT_EQ(runProgram(COAXSIM_PROGRAM_TRUE), 1);
    EXPECT_NE(readAll(m_folder / LogFileName)
                  .find("line 4: The file ends after line 3: Solver tolerance and the lines"),
              std::string::npos)
        << readAll(m_folder / LogFileName);
}

// The simulator that works the borehole resistance out takes whatever the
// window writes for the entered one: it does not use it.
TEST_F(RunFolder, AnEnteredResistanceTheSimulatorDoesNotUseIsNotRefused) {
    std::vector<double> lines = test::referenceInputLines(0);
    lines[79] = 0.05; // below the outer wall and grout of this probe
    test::writeInputFile((m_folder / InputFileName).string(), lines);
    const RunReport r = runSimulator({}, GapVariant::Correlation, m_folder.string());
    EXPECT_EQ(r.exitCode, 0) << readAll(m_folder / LogFileName);
}

// One 100 m probe carrying a 100 kW chiller all year: the fluid heats past
// 150 C within hours, where the run stops and says why instead of going on
// to absurd values or a failed model evaluation.
TEST_F(RunFolder, ARunWhoseFluidLeavesThePlausibleRangeStops) {
    std::vector<double> lines = test::referenceInputLines(1);
    lines[151] = 1;
    lines[23] = 0.5;
    lines[82] = 100000;
    lines[29] = 800000;
    for (int k = 0; k < 12; ++k) {
        lines[static_cast<std::size_t>(42 + k)] = 1.0 / 12;
        lines[static_cast<std::size_t>(66 + k)] = 800000.0 / 12;
    }
    lines[143] = -0.02; // the chiller's capacity stays above 0 up to 600 C
    lines[149] = 0;     // and its COP (12 - 0.02 t) / 3 at 3 or above up to 150 C
    lines[131] = 0;     // the heat pump's COP 10 / 2.5 at any temperature
    test::writeInputFile((m_folder / InputFileName).string(), lines);
    EXPECT_EQ(runProgram(COAXSIM_PROGRAM_FALSE), 1);
    const std::string log = readAll(m_folder / LogFileName);
    EXPECT_NE(log.find("error: The fluid temperature left the range from -50 to 150 °C ("), std::string::npos)
        << log;
    EXPECT_NE(log.find("the simulation was stopped"), std::string::npos) << log;
    EXPECT_NE(log.find("\nlines: 5 151 27-83 127-150 23 14 85\r\n"), std::string::npos) << log;
    EXPECT_EQ(log.find("Dassl"), std::string::npos) << log;
    EXPECT_EQ(log.find("division by zero"), std::string::npos) << log;
    EXPECT_EQ(fs::file_size(m_folder / OutputFileName), 0u);
}

TEST_F(RunFolder, VariantReportsTheEnteredResistance) {
    // One recorded year and the peak days after no long-term years.
    std::vector<double> lines = test::referenceInputLines(0);
    lines[79] = 0.2;
    test::writeInputFile((m_folder / InputFileName).string(), lines);
    const RunReport r = runSimulator({"-d"}, GapVariant::EnteredResistance, m_folder.string());
    ASSERT_EQ(r.exitCode, 0) << readAll(m_folder / LogFileName);
    const std::vector<std::string> detail = splitLines(readAll(m_folder / DetailFileName));
    ASSERT_GT(detail.size(), 365u);
    for (std::size_t i : {std::size_t(1), detail.size() / 2, detail.size() - 1})
        EXPECT_NEAR(fields(detail[i])[6], 0.2, 1e-9) << detail[i];
    // No long-term months: the table holds its two header lines only.
    EXPECT_EQ(splitLines(readAll(m_folder / OutputFileName)).size(), 2u);
    // The first program reports the resistance it forms from the flow.
    ASSERT_EQ(runSimulator({"-d"}, GapVariant::Correlation, m_folder.string()).exitCode, 0);
    const double formed = fields(splitLines(readAll(m_folder / DetailFileName))[1])[6];
    EXPECT_GT(std::abs(formed - 0.2), 0.01);
    EXPECT_NEAR(formed,
                computeProbeParameters(ModelInputs(std::vector<double>(lines.begin() + 5, lines.end())),
                                       GapVariant::Correlation)
                    .Rb,
                1e-8);
}

namespace {
// Every number of every row after the two header lines of a table is finite.
bool allFinite(const std::vector<std::string>& lines, std::size_t from) {
    for (std::size_t i = from; i < lines.size(); ++i)
        for (double v : fields(lines[i]))
            if (!std::isfinite(v)) return false;
    return true;
}
// Processor time of the calling thread, in seconds.
double threadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}
} // namespace

// How much longer a run may take in a build with the address sanitizer
// (the developer's check), which slows the simulator several times over.
#if defined(__SANITIZE_ADDRESS__)
constexpr double RunTimeAllowance = 10.0;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr double RunTimeAllowance = 10.0;
#else
constexpr double RunTimeAllowance = 1.0;
#endif
#else
constexpr double RunTimeAllowance = 1.0;
#endif

// The ends of the narrowed rules are values the solver can use: a run at
// each completes, with finite values in every row, and soon.
TEST_F(RunFolder, RunsCompleteAtTheEndsOfTheToleranceAndGValueRules) {
    struct Case {
        const char* what;
        int firstLine, lastLine; // lines set to value
        double value;
    };
    const Case cases[] = {
        {"tolerance 1E-09", 4, 4, 1e-9},
        {"tolerance 1E-02", 4, 4, 1e-2},
        {"every g-value -10", 86, 126, -10.0},
        {"every g-value 100", 86, 126, 100.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<double> lines = test::referenceInputLines(0);
        for (int line = c.firstLine; line <= c.lastLine; ++line)
            lines[static_cast<std::size_t>(line)] = c.value;
        test::writeInputFile((m_folder / InputFileName).string(), lines);
        // Soon in the processor time of this thread, which runs the solver:
        // the clock also counts the tests that share the processors.
        const double cpu0 = threadSeconds();
        const RunReport r = runSimulator({"-d"}, GapVariant::Correlation, m_folder.string());
        ASSERT_EQ(r.exitCode, 0) << readAll(m_folder / LogFileName);
        EXPECT_LT(threadSeconds() - cpu0, 30.0 * RunTimeAllowance);
        // Three years of daily rows, each finite.
        const std::vector<std::string> detail = splitLines(readAll(m_folder / DetailFileName));
        EXPECT_GT(detail.size(), 3u * 365u);
        EXPECT_TRUE(allFinite(detail, 1));
    }
}

// A solver that gives up (here made to by a step limit far below what a
// day needs) ends the run with the message that names the likely inputs,
// not with the integrator's return code.
TEST_F(RunFolder, ASolverThatGivesUpNamesTheLikelyInputs) {
    ASSERT_EQ(cvn::loadResourceLibrary(1033), 1033); // the message is a text of the language library
    test::writeInputFile((m_folder / InputFileName).string(), test::referenceInputLines(0));
    SolverLimits limits;
    limits.maxStepsPerOutput = 1;
    testing::internal::CaptureStderr();
    const RunReport r = runSimulator({}, GapVariant::Correlation, m_folder.string(), limits);
    const std::string shown = testing::internal::GetCapturedStderr();
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(shown.find("error: the solver could not go on after 0.0 days."), std::string::npos) << shown;
    EXPECT_NE(shown.find("tolerance (line 4)"), std::string::npos) << shown;
    EXPECT_NE(shown.find("(lines 86 to 126)"), std::string::npos) << shown;
    EXPECT_EQ(shown.find("Dassl"), std::string::npos) << shown;
    EXPECT_EQ(fs::file_size(m_folder / OutputFileName), 0u);
    // The log keeps the integrator's code for whoever looks into the run.
    EXPECT_NE(readAll(m_folder / LogFileName).find("Dassl failed: -1."), std::string::npos);
    // The lines it cites, in a line of no language: the same in Japanese.
    EXPECT_NE(shown.find("\nlines: 4 86-126\n"), std::string::npos) << shown;
    ASSERT_EQ(cvn::loadResourceLibrary(1041), 1041);
    testing::internal::CaptureStderr();
    EXPECT_EQ(runSimulator({}, GapVariant::Correlation, m_folder.string(), limits).exitCode, 1);
    const std::string japanese = testing::internal::GetCapturedStderr();
    cvn::loadResourceLibrary(1033);
    EXPECT_EQ(japanese.find("tolerance (line 4)"), std::string::npos) << japanese;
    EXPECT_NE(japanese.find("\nlines: 4 86-126\n"), std::string::npos) << japanese;
}

// Each text a failed run shows cites in words the very lines its line of no
// language gives, line for line over the whole file.
TEST(FailureLines, EachFailureTextCitesTheLinesWrittenBesideIt) {
    ASSERT_EQ(cvn::loadResourceLibrary(1033), 1033);
    for (int id : FailureTextIds) {
        SCOPED_TRACE(id);
        const QString text = cvn::GetResourceText(id);
        const std::vector<LineSpan> spans = linesCitedBy(id);
        EXPECT_FALSE(spans.empty());
        for (int line = 1; line <= InputLineCount; ++line) {
            bool cited = false;
            for (const LineSpan& s : spans)
                cited = cited || (s.first <= line && line <= s.last);
            EXPECT_EQ(test::namesLine(text, line), cited) << "line " << line << ": " << text.toStdString();
        }
        // And the caller reads back what was written.
        const std::vector<LineSpan> read = citedLinesIn("error: x\n" + citedLinesLine(spans) + "Error 1\n");
        ASSERT_EQ(read.size(), spans.size());
        for (std::size_t k = 0; k < spans.size(); ++k) {
            EXPECT_EQ(read[k].first, spans[k].first);
            EXPECT_EQ(read[k].last, spans[k].last);
        }
    }
}
