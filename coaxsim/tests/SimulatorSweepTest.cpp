// Each model input of the simulators' input file swept over its rule through
// whole runs of both simulators, the others at a probe field of the tests:
// every run either ends with a result table whose temperatures lie within
// -50 to 150 C and whose energies are finite, which the borehole window then
// reads back to the same values, or is refused with a run log that names
// the input and an exit code of 1, and what the borehole window shows of it
// holds no solver's words.
//
// Runs are costly (a long-term year, two recorded years and two peak days
// at the loosest tolerance the file allows take some 0.3 s): each input is
// run at the two ends of its rule and at one value inside, and the lines of
// one kind over the months, the g-function table or a curve's factors are
// set together.
#include "borehole/core/BoreholeInputRules.h"
#include "borehole/core/QuendraFiles.h"
#include "borehole/core/QuendraRun.h"
#include "borehole/tests/QuendraInputs.h"
#include "coaxsim/core/InputFile.h"
#include "coaxsim/core/Runner.h"
#include "coaxsim/tests/MessageLines.h"
#include "coaxsim/tests/TestInputs.h"
#include "common/core/Resources.h"
#include "common/tests/LineKinds.h"
#include "common/tests/RuleSweep.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QString>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <limits>
#include <map>
#include <sstream>
#include <unistd.h>

using namespace cvn;
using namespace cvn::coaxsim;
namespace fs = std::filesystem;

using cvn::coaxsim::test::namesLine;

namespace {

// Lines first..last of the file, set together to each value of the first one's rule.
struct SweptLines {
    int first, last;
};

// The model inputs the sweep runs: one line each, or the lines of one kind.
const std::vector<SweptLines>& sweptInputs() {
    static const std::vector<SweptLines> inputs = [] {
        std::vector<SweptLines> v;
        for (int line = 5; line <= 29; ++line)
            v.push_back({line, line});
        for (int first : {30, 42, 54, 66}) // shares and energies of the twelve months
            v.push_back({first, first + 11});
        for (int line = 78; line <= 85; ++line)
            v.push_back({line, line});
        v.push_back({86, 126}); // the g-function table
        for (int curve = 0; curve < 4; ++curve) {
            const int first = 127 + 6 * curve;
            v.push_back({first, first + 2}); // the curve's three factors
            for (int c = 0; c < 3; ++c)
                v.push_back({first + 3 + c, first + 3 + c}); // each coefficient
        }
        v.push_back({151, 151});
        return v;
    }();
    return inputs;
}

// Lines no run sweeps, each with the reason.
const std::map<int, const char*>& notSwept() {
    static const std::map<int, const char*> exempt{
        {1, "the run's start: one value only, 0, which every run uses"},
        {2, "read and not used: every phase sets its own stop time"},
        {3, "replaced by every phase before its first step"},
        {4, "the tolerance: its ends are run by RunTest's RunsCompleteAtTheEnds..."},
    };
    return exempt;
}

// The probe field of the tests at the loosest tolerance, one long-term year.
std::vector<double> baseLines() {
    std::vector<double> v = cvn::coaxsim::test::referenceInputLines(1);
    v[4] = 1e-2;
    return v;
}

// The ends of a rule and one value inside it (as typed: a few digits); any
// number: the largest ones and 0.
std::vector<double> runValues(const InputRule& r) {
    constexpr double big = std::numeric_limits<double>::max();
    if (*r.min == -big && *r.max == big) return {-big, 0.0, big};
    const std::vector<double> all = cvn::test::sweepValues(r);
    std::vector<double> v;
    for (double x : {all.front(), all[all.size() / 2], all.back()})
        if (v.empty() || v.back() != x) v.push_back(x);
    return v;
}

std::vector<double> fileValuesOf(const std::vector<double>& byLine) {
    return cvn::coaxsim::test::fileValues(byLine);
}

bool namesALine(const QString& message) {
    for (int line = 1; line <= InputLineCount; ++line)
        if (namesLine(message, line)) return true;
    return false;
}

using cvn::coaxsim::test::readAll;
using cvn::coaxsim::test::splitLines;

const char* variantName(GapVariant v) {
    return v == GapVariant::Correlation ? "simQuendraCVN_false" : "simQuendraCVN_true";
}

class SimulatorSweep : public testing::TestWithParam<GapVariant> {
protected:
    void SetUp() override {
        ASSERT_EQ(loadResourceLibrary(1033), 1033);
        m_folder = fs::temp_directory_path() /
                   ("coaxsim-sweep-" + std::string(variantName(GetParam())) + "-" + std::to_string(getpid()));
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
    }
    void TearDown() override { fs::remove_all(m_folder); }

    // One run and what it must have given; `named` the lines one of which a
    // refusal must name. True when the run completed.
    bool checkRun(const std::vector<double>& lines, const SweptLines& named, const std::string& where);
    const std::vector<InputRule>& rules() {
        if (m_rules.empty()) m_rules = inputRules(GetParam());
        return m_rules;
    }
    std::vector<InputRule> m_rules;

    // What a run gave, by the bytes of its input file: a file a run of this
    // test already took (a swept value that is the field's own, two values
    // cut to the same number of years) is checked again on what that run
    // gave, its table put back, and not run twice.
    struct Ran {
        RunReport report;
        std::string shownToStderr, table, log;
    };
    std::map<std::string, Ran> m_ran;

    fs::path m_folder;
};

bool SimulatorSweep::checkRun(const std::vector<double>& lines, const SweptLines& named,
                              const std::string& where) {
    SCOPED_TRACE(where);
    const GapVariant variant = GetParam();
    cvn::coaxsim::test::writeInputFile((m_folder / InputFileName).string(), lines);
    auto ran = m_ran.find(readAll(m_folder / InputFileName));
    if (ran == m_ran.end()) {
        Ran r;
        testing::internal::CaptureStderr();
        r.report = runSimulator({}, variant, m_folder.string());
        r.shownToStderr = testing::internal::GetCapturedStderr();
        r.table = readAll(m_folder / OutputFileName);
        r.log = readAll(m_folder / LogFileName);
        ran = m_ran.emplace(readAll(m_folder / InputFileName), std::move(r)).first;
    } else {
        std::ofstream(m_folder / OutputFileName, std::ios::binary | std::ios::trunc) << ran->second.table;
    }
    const RunReport& report = ran->second.report;
    const std::string& shownToStderr = ran->second.shownToStderr;
    const std::vector<std::string> table = splitLines(ran->second.table);
    const std::string& log = ran->second.log;
    if (report.exitCode != 0) {
        EXPECT_EQ(report.exitCode, 1) << log;
        // No table that looks complete.
        EXPECT_TRUE(table.empty()) << log;
        // The log names the input: its line, or its name. A relation of
        // inputs refused names the line of one of them; a field that cannot
        // carry the loads (its fluid left the range a run may reach) names
        // the lines that make it carry them.
        const QString logged = QString::fromStdString(log);
        const bool relation =
            !checkInputValues(fileValuesOf(lines), GetParam()).empty() &&
            std::all_of(&lines[std::size_t(named.first)], &lines[std::size_t(named.last)] + 1,
                        [&](double v) { return rules()[std::size_t(named.first)].accepts(v); });
        bool namesIt = relation && namesALine(logged);
        for (int line = named.first; line <= named.last; ++line)
            namesIt = namesIt || namesLine(logged, line) || logged.contains(inputName(line));
        EXPECT_TRUE(namesIt) << log;
        // What the borehole window shows of the failed run.
        bh::QuendraRunOutcome outcome;
        outcome.status = bh::QuendraRunStatus::SimulationFailed;
        outcome.exitCode = report.exitCode;
        outcome.errorOutput = QString::fromLocal8Bit(shownToStderr.c_str());
        const QString shown = outcome.message(bh::QuendraPaths{});
        EXPECT_FALSE(cvn::test::showsSolverWords(shown)) << shown.toStdString();
        EXPECT_TRUE(namesALine(shown)) << shown.toStdString();
        return false;
    }
    // A sound table: its two header lines and a row per long-term month.
    const int months = 12 * static_cast<int>(lines[78]);
    EXPECT_EQ(static_cast<int>(table.size()), 2 + months) << log;
    for (std::size_t i = 2; i < table.size(); ++i) {
        std::stringstream row(table[i]);
        std::vector<double> f;
        for (std::string field; std::getline(row, field, ';');)
            f.push_back(std::strtod(field.c_str(), nullptr));
        EXPECT_EQ(f.size(), 14u) << table[i];
        if (f.size() != 14u) continue;
        for (std::size_t c = 1; c <= 9; ++c)
            EXPECT_TRUE(f[c] >= FluidTemperatureMin && f[c] <= FluidTemperatureMax) << table[i];
        for (std::size_t c = 10; c <= 13; ++c)
            EXPECT_TRUE(std::isfinite(f[c])) << table[i];
    }
    // The borehole window reads the table to the values it holds.
    const QString path = QString::fromStdString((m_folder / OutputFileName).string());
    const bh::QuendraReadOutcome read = bh::readQuendraOutput(path, months);
    EXPECT_TRUE(read.message.isEmpty()) << read.message.toStdString();
    EXPECT_EQ(read.results.rowsRead, months);
    for (int m = 1; m <= read.results.rowsRead && m + 1 < static_cast<int>(table.size()); ++m) {
        std::stringstream row(table[static_cast<std::size_t>(m + 1)]);
        std::vector<double> f;
        for (std::string field; std::getline(row, field, ';');)
            f.push_back(std::strtod(field.c_str(), nullptr));
        const bh::QuendraResults& r = read.results;
        const double back[] = {r.outp_t[m],         r.outp_t_min[m], r.outp_t_max[m], r.outp_t_min2[m],
                               r.outp_t_max2[m],    r.outp_t_in[m],  r.outp_t_out[m], r.outp_t_out_min[m],
                               r.outp_t_out_max[m], r.Q_heat[m],     r.Q_cool[m],     r.P_heat[m],
                               r.P_cool[m]};
        EXPECT_EQ(r.month[m], m);
        if (f.size() != 14u) continue;
        for (std::size_t c = 0; c < 13; ++c)
            EXPECT_EQ(back[c], f[c + 1]) << "month " << m << " column " << c + 1;
    }
    return true;
}

} // namespace

// Every line of the file is swept, once, or stands on the short list of
// lines no run sweeps: a line added to the rules without either fails here.
TEST(SimulatorSweepInputs, EveryLineIsSweptOrSaysWhyNot) {
    const std::vector<InputRule> rules = inputRules(GapVariant::EnteredResistance);
    EXPECT_EQ(rules.size(), static_cast<std::size_t>(InputLineCount) + 1);
    for (int line = 1; line < static_cast<int>(rules.size()); ++line) {
        const auto covers = [line](const SweptLines& s) { return s.first <= line && line <= s.last; };
        const long swept = std::count_if(sweptInputs().begin(), sweptInputs().end(), covers);
        EXPECT_LE(swept, 1) << "line " << line;
        EXPECT_NE(swept == 1, notSwept().count(line) == 1) << "line " << line;
    }
    // The lines set together share one rule, as the sweep tries the first one's.
    for (const SweptLines& s : sweptInputs())
        for (int line = s.first + 1; line <= s.last; ++line) {
            EXPECT_EQ(rules[std::size_t(line)].min, rules[std::size_t(s.first)].min) << "line " << line;
            EXPECT_EQ(rules[std::size_t(line)].max, rules[std::size_t(s.first)].max) << "line " << line;
        }
}

TEST_P(SimulatorSweep, EachModelInputOverItsRuleGivesASoundTableOrANamedRefusal) {
    const GapVariant variant = GetParam();
    const std::vector<InputRule> rules = inputRules(variant);
    const auto started = std::chrono::steady_clock::now();
    // The sweep runs the simulator: the field of the tests completes.
    ASSERT_TRUE(checkRun(baseLines(), {5, 5}, "the field of the tests"));
    int completed = 0, runs = 0, refusedBeforeRun = 0;
    for (const SweptLines& s : sweptInputs()) {
        const InputRule& rule = rules[static_cast<std::size_t>(s.first)];
        for (double v : runValues(rule)) {
            // Long runs: the long-term years at most 5.
            if (s.first == 78 && v > 5) v = 5;
            std::vector<double> lines = baseLines();
            for (int line = s.first; line <= s.last; ++line)
                lines[static_cast<std::size_t>(line)] = v;
            const std::string where = "lines " + std::to_string(s.first) + "-" + std::to_string(s.last) +
                                      " (" + rule.name.toStdString() +
                                      ") = " + QString::number(v, 'g', 10).toStdString();
            ++runs;
            // Values the file's own checks refuse end the run before it starts.
            if (!checkInputValues(cvn::coaxsim::test::fileValues(lines), variant).empty()) ++refusedBeforeRun;
            completed += checkRun(lines, s, where);
            if (HasFatalFailure()) return;
        }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::cout << variantName(variant) << ": " << completed << " of " << runs << " runs completed, "
              << refusedBeforeRun << " refused by the file's checks, " << seconds << " s\n";
}

INSTANTIATE_TEST_SUITE_P(Variants, SimulatorSweep,
                         testing::Values(GapVariant::Correlation, GapVariant::EnteredResistance),
                         [](const auto& info) { return gapVariantName(info.param); });

namespace {

// The coaxial field of the borehole tests with heating and cooling Active
// and loads of both.
bh::QuendraInputValues boreholeDesign() {
    bh::QuendraInputValues v = bh::test::sampleQuendraInputs();
    v.numberOfYears = 10;
    v.boreholeResistance = 0.3;
    v.quendraOperation[0] = v.quendraOperation[1] = 0; // cooling and heating Active
    v.quendraCycleTime[0] = v.quendraCycleTime[1] = 3600;
    for (int c = 0; c < 12; ++c) {
        v.totalLoads[c][0] = 8000.0 * (1 + (c >= 4 && c <= 8));
        v.totalLoads[c][1] = 6000.0 * (1 + (c <= 2 || c >= 10));
    }
    // A catalogue heat pump's curves in both modes (kBtu/h and kW against
    // F): at 50 F heating 37.5 / 3.412 kW over 2.5 kW, COP 4.4; cooling
    // 35 / 3.412 kW over 3 kW, COP 3.4.
    v.hasPump = true;
    v.capacity[0][0] = 40;
    v.capacity[1][0] = -0.1;
    v.capacity[2][0] = 0;
    v.watts[0][0] = 2;
    v.watts[1][0] = 0.02;
    v.watts[2][0] = 0;
    // Every row of the g-function table holds its value (a row without one
    // is refused before the run: the simulator reads no empty line).
    v.gValues[40] = v.gValues[39];
    return v;
}

// The design's inputs the writer carries into the file, each with its member.
struct WrittenInput {
    cvn::BhInput input;
    std::function<void(bh::QuendraInputValues&, double)> set;
};
const std::vector<WrittenInput>& writtenInputs() {
    using cvn::BhInput;
    using V = bh::QuendraInputValues;
    static const std::vector<WrittenInput> inputs{
        {BhInput::BoreLength, [](V& v, double x) { v.fixedBoreLength = x; }},
        {BhInput::BoreholeDiameter, [](V& v, double x) { v.boreholeDiameter = x; }},
        {BhInput::PipeOuterDiameter, [](V& v, double x) { v.coaxialPipeDiameters[1][0] = x; }},
        {BhInput::PipeInnerDiameter, [](V& v, double x) { v.coaxialPipeDiameters[1][1] = x; }},
        {BhInput::SoilConductivity, [](V& v, double x) { v.soilConductivity = x; }},
        {BhInput::SoilDiffusivity, [](V& v, double x) { v.soilDiffusivity = x; }},
        {BhInput::GroundTemperature, [](V& v, double x) { v.groundTemperature = x; }},
        {BhInput::GroutConductivity, [](V& v, double x) { v.groutConductivity = x; }},
        {BhInput::PercentAntifreeze, [](V& v, double x) { v.percentAntifreeze = x; }},
        {BhInput::FluidDensity, [](V& v, double x) { v.fluidDensity = x; }},
        {BhInput::PredictionTime, [](V& v, double x) { v.numberOfYears = x; }},
        {BhInput::BoreholeResistance, [](V& v, double x) { v.boreholeResistance = x; }},
        {BhInput::CycleTime, [](V& v, double x) { v.quendraCycleTime[0] = v.quendraCycleTime[1] = int(x); }},
        {BhInput::RowsAcross, [](V& v, double x) { v.numberOfBoreholes = int(x); }},
    };
    return inputs;
}

} // namespace

// A design the borehole window accepts writes a file the simulator takes, or
// is refused before the run, naming the design's input; a file it takes the
// simulator reads back to the numbers written.
TEST(SimulatorInputFromTheBoreholeWindow, EveryAcceptedDesignIsTakenOrRefusedNamingItsInput) {
    ASSERT_EQ(loadResourceLibrary(1033), 1033);
    const fs::path folder = fs::temp_directory_path() / ("coaxsim-written-" + std::to_string(getpid()));
    fs::create_directories(folder);
    const std::string path = (folder / InputFileName).string();
    int taken = 0, refused = 0;
    for (bool entered : {false, true})
        for (const WrittenInput& w : writtenInputs()) {
            const InputRule rule = cvn::boreholeRule(w.input);
            for (double x : cvn::test::sweepValues(rule)) {
                SCOPED_TRACE(rule.name.toStdString() + " = " + QString::number(x, 'g', 10).toStdString() +
                             (entered ? ", entered resistance" : ""));
                bh::QuendraInputValues v = boreholeDesign();
                w.set(v, x);
                const QStringList lines = bh::quendraInputLines(v);
                if (const std::optional<QString> why = bh::quendraInputRefusal(lines, entered)) {
                    ++refused;
                    EXPECT_TRUE(why->contains(rule.name)) << why->toStdString();
                    EXPECT_FALSE(cvn::test::showsSolverWords(*why)) << why->toStdString();
                    continue;
                }
                ++taken;
                {
                    std::ofstream out(path, std::ios::binary);
                    for (const QString& l : lines)
                        out << l.toStdString() << "\r\n";
                }
                const InputReading read =
                    readInputFile(path, entered ? GapVariant::EnteredResistance : GapVariant::Correlation);
                ASSERT_EQ(read.status, InputStatus::Read) << read.message;
                for (int n = 1; n <= InputLineCount; ++n)
                    EXPECT_EQ(read.values[std::size_t(n - 1)], lines[n - 1].toDouble()) << "line " << n;
            }
        }
    fs::remove_all(folder);
    std::cout << taken << " designs taken, " << refused << " refused naming their input\n";
}

// Every line of the input file is read by its rule: text and 1E+308 are
// refused on each, whichever simulator reads it, and 1E+299 on all but the
// commented lines of any number, so a line read without a range of its own
// fails here.
TEST(SimulatorInputFile, EveryLineIsReadByItsRule) {
    ASSERT_EQ(loadResourceLibrary(1033), 1033);
    const fs::path folder = fs::temp_directory_path() / ("coaxsim-kinds-" + std::to_string(getpid()));
    fs::create_directories(folder);
    const std::string path = (folder / InputFileName).string();
    QStringList good;
    for (double v : cvn::coaxsim::test::fileValues(cvn::coaxsim::test::referenceInputLines(1)))
        good << QString::number(v, 'g', 15);
    for (GapVariant variant : {GapVariant::Correlation, GapVariant::EnteredResistance}) {
        const auto reads = [&](const QStringList& lines) {
            {
                std::ofstream out(path, std::ios::binary);
                for (const QString& l : lines)
                    out << l.toStdString() << "\r\n";
            }
            return readInputFile(path, variant).status == InputStatus::Read;
        };
        ASSERT_TRUE(reads(good));
        const cvn::test::LineKinds kinds = cvn::test::lineKinds(good, reads, 1, InputLineCount);
        EXPECT_EQ(kinds.anyNumber, QList<int>());
        EXPECT_EQ(kinds.text, QList<int>());
        // The lines of any number (up to 1E+300, all a line of fifteen
        // digits holds): the stop time and the output step, which the phases
        // replace, the three switches (on when not 0), and the entered
        // resistance where the simulator works its own out.
        QList<int> anyNumber{2, 3, 24, 25, 26};
        if (variant == GapVariant::Correlation) anyNumber << 79;
        QList<int> taken;
        for (int line = 1; line <= InputLineCount; ++line) {
            QStringList edited = good;
            edited[line - 1] = QStringLiteral("1E+299");
            if (reads(edited)) taken << line;
        }
        EXPECT_EQ(taken, anyNumber);
    }
    fs::remove_all(folder);
}
