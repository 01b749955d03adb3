// The whole road of the simulators' input file: every line of a written file
// edited to what a reader must refuse, and random probe fields (several
// inputs drawn at once from their rules, fixed seeds) run through the
// simulators' entry point, whose result tables must hold energies that agree
// with the loads and with a COP a heat pump has, or whose refusal names an
// input.
#include "borehole/core/QuendraRun.h"
#include "coaxsim/core/InputFile.h"
#include "coaxsim/core/Runner.h"
#include "coaxsim/tests/MessageLines.h"
#include "coaxsim/tests/TestInputs.h"
#include "common/core/Resources.h"
#include "common/tests/RuleSweep.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QString>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>
#include <unistd.h>

using namespace cvn;
using namespace cvn::coaxsim;
namespace coax = cvn::coaxsim::test;
namespace fs = std::filesystem;

using cvn::coaxsim::test::namesLine;

namespace {

const char* variantName(GapVariant v) {
    return v == GapVariant::Correlation ? "simQuendraCVN_false" : "simQuendraCVN_true";
}

class SimulatorRoad : public testing::TestWithParam<GapVariant> {
protected:
    void SetUp() override {
        ASSERT_EQ(loadResourceLibrary(1033), 1033);
        m_folder = fs::temp_directory_path() /
                   ("coaxsim-road-" + std::string(variantName(GetParam())) + "-" + std::to_string(getpid()));
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
    }
    void TearDown() override { fs::remove_all(m_folder); }
    fs::path m_folder;
};

} // namespace

// Each line of a good file set in turn to an empty line, text, NaN, 1E+09
// and -1E+09: refused naming the file and that line (on its own, or among
// the lines of a relation it belongs to), or, a value inside the line's
// rule, read back equal.
TEST_P(SimulatorRoad, EveryLineEditedIsRefusedNamingItOrReadBackEqual) {
    const GapVariant variant = GetParam();
    const std::string path = (m_folder / InputFileName).string();
    std::vector<std::string> goodText;
    std::vector<double> good;
    for (double v : coax::fileValues(coax::referenceInputLines(1))) {
        goodText.push_back(QString::number(v, 'g', 15).toStdString());
        good.push_back(std::strtod(goodText.back().c_str(), nullptr));
    }
    const QString file = QString::fromStdString(fs::absolute(path).string());
    int refused = 0, read = 0;
    for (int line = 1; line <= InputLineCount; ++line)
        for (const char* edit : {"", "abc", "nan", "1e9", "-1e9"}) {
            SCOPED_TRACE("line " + std::to_string(line) + " = \"" + edit + "\"");
            {
                std::ofstream out(path, std::ios::binary);
                for (int n = 1; n <= InputLineCount; ++n)
                    out << (n == line ? std::string(edit) : goodText[std::size_t(n - 1)]) << "\r\n";
            }
            const InputReading r = readInputFile(path, variant);
            if (r.status == InputStatus::Read) {
                ++read;
                ASSERT_EQ(r.values.size(), std::size_t(InputLineCount));
                EXPECT_TRUE(*edit == '1' || *edit == '-') << "no number read as " << r.values[line - 1];
                EXPECT_EQ(r.values[std::size_t(line - 1)], std::strtod(edit, nullptr));
                for (int n = 1; n <= InputLineCount; ++n) {
                    if (n == line) continue;
                    EXPECT_EQ(r.values[std::size_t(n - 1)], good[std::size_t(n - 1)]) << n;
                }
                continue;
            }
            ++refused;
            EXPECT_EQ(r.status, InputStatus::Refused);
            EXPECT_TRUE(r.values.empty());
            const QString message = QString::fromStdString(r.message);
            EXPECT_TRUE(message.startsWith(QStringLiteral("The file \"%1\" was not opened: line ").arg(file)))
                << r.message;
            // The line itself, or a relation whose lines the message names.
            EXPECT_TRUE(r.line == line || namesLine(message, line)) << r.message;
        }
    std::cout << variantName(variant) << ": " << refused << " edits refused, " << read << " read back\n";
}

namespace {

constexpr std::array<int, 12> DaysOfMonth{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// The lines a random field draws, several at a time, from their rules: the
// probe, the ground, the brine, the loads, the plant and the field.
const std::vector<int>& drawnLines() {
    static const std::vector<int> lines{5,  6,  7,  9,  11, 13, 14, 15,  16,  19,  22,  23,  24,  25, 26,
                                        27, 28, 29, 79, 80, 82, 85, 130, 131, 136, 142, 143, 148, 151};
    return lines;
}

// A field of the tests with `count` of the drawn lines set at random; half
// of the draws scale the value of the tests by 1/3 to 3 instead (a field
// close to a real one), half take any value of the line's rule.
std::vector<double> randomField(std::mt19937& rng, const std::vector<InputRule>& rules, int count,
                                std::string& drawn) {
    std::vector<double> v = coax::referenceInputLines(1);
    v[4] = 1e-4;
    std::uniform_int_distribution<std::size_t> pick(0, drawnLines().size() - 1);
    std::uniform_real_distribution<double> u(0.0, 1.0);
    for (int k = 0; k < count; ++k) {
        const int line = drawnLines()[pick(rng)];
        const InputRule& r = rules[std::size_t(line)];
        double x;
        if (line >= 24 && line <= 26)
            x = u(rng) < 0.5 ? 0.0 : 1.0; // a switch
        else if (u(rng) < 0.5 && v[std::size_t(line)] != 0.0)
            x = QString::number(v[std::size_t(line)] * std::pow(3.0, 2.0 * u(rng) - 1.0), 'g', 6).toDouble();
        else
            x = cvn::test::randomSpreadValue(r, rng);
        if (r.integer) x = std::round(x);
        if (!r.accepts(x)) x = v[std::size_t(line)];
        v[std::size_t(line)] = x;
        drawn += "line " + std::to_string(line) + " = " + QString::number(x, 'g', 8).toStdString() + "; ";
    }
    return v;
}

std::vector<std::vector<double>> resultRows(const fs::path& table) {
    std::vector<std::vector<double>> rows;
    const std::vector<std::string> lines = coax::splitLines(coax::readAll(table));
    for (std::size_t i = 2; i < lines.size(); ++i) {
        std::stringstream row(lines[i]);
        std::vector<double> f;
        for (std::string field; std::getline(row, field, ';');)
            f.push_back(std::strtod(field.c_str(), nullptr));
        rows.push_back(f);
    }
    return rows;
}

int roadDesigns(int normal) {
    const char* env = std::getenv("CORVANE_ROAD_DESIGNS");
    const int n = env ? std::atoi(env) : 0;
    return n > 0 ? n : normal;
}

} // namespace

// Random fields run through the simulator's entry point: each ends with a
// result table whose temperatures lie within -50 to 150 C and whose month
// energies agree with the loads of the file (ground heat plus electric
// energy is the building's heat, per probe) with an electric energy between
// the heat over the largest and over the smallest COP a heat pump has; or is
// refused with exit code 1, naming a line, in words of no solver.
TEST_P(SimulatorRoad, RandomFieldsGiveEnergiesOfTheirLoadsOrANamedRefusal) {
    const GapVariant variant = GetParam();
    const std::vector<InputRule> rules = inputRules(variant);
    std::mt19937 rng(variant == GapVariant::Correlation ? 2711 : 3137);
    const int designs = roadDesigns(16);
    int completed = 0, refused = 0;
    for (int d = 0; d < designs; ++d) {
        std::string drawn;
        const std::vector<double> v = randomField(rng, rules, 2 + d % 5, drawn);
        SCOPED_TRACE("field " + std::to_string(d) + ": " + drawn);
        coax::writeInputFile((m_folder / InputFileName).string(), v);
        testing::internal::CaptureStderr();
        const RunReport report = runSimulator({}, variant, m_folder.string());
        const std::string err = testing::internal::GetCapturedStderr();
        const std::string log = coax::readAll(m_folder / LogFileName);
        const std::vector<std::vector<double>> rows = resultRows(m_folder / OutputFileName);
        if (report.exitCode != 0) {
            ++refused;
            EXPECT_EQ(report.exitCode, 1) << log;
            EXPECT_TRUE(rows.empty()) << log;
            // What the borehole window shows of the failed run.
            bh::QuendraRunOutcome outcome;
            outcome.status = bh::QuendraRunStatus::SimulationFailed;
            outcome.exitCode = report.exitCode;
            outcome.errorOutput = QString::fromLocal8Bit(err.c_str());
            const QString shown = outcome.message(bh::QuendraPaths{});
            bool named = false;
            for (int line = 1; line <= InputLineCount && !named; ++line)
                named = namesLine(shown, line);
            EXPECT_TRUE(named) << shown.toStdString();
            EXPECT_FALSE(cvn::test::showsSolverWords(shown)) << shown.toStdString();
            continue;
        }
        ++completed;
        const double nb = v[151];
        ASSERT_EQ(rows.size(), std::size_t(12 * v[78])) << log;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const std::vector<double>& f = rows[i];
            ASSERT_EQ(f.size(), 14u);
            SCOPED_TRACE("month " + std::to_string(i + 1));
            for (std::size_t c = 1; c <= 9; ++c)
                EXPECT_TRUE(f[c] >= FluidTemperatureMin && f[c] <= FluidTemperatureMax) << f[c];
            const int m = int(i % 12);
            const bool yearly = v[26] != 0.0;
            // The month's heat and cooling of one probe, kWh, from the file.
            const double heat = ((yearly ? v[28] * v[std::size_t(30 + m)] : v[std::size_t(54 + m)]) +
                                 v[27] * DaysOfMonth[m] / 365.0) /
                                nb;
            const double cool = (yearly ? v[29] * v[std::size_t(42 + m)] : v[std::size_t(66 + m)]) / nb;
            const double Qh = f[10], Qc = f[11], Ph = f[12], Pc = f[13];
            const double slack = 0.02;
            // Ground heat plus electric energy is the building's heat; the
            // cooling's heat rejected less the electric energy is the cooling.
            EXPECT_NEAR(Qh + Ph, heat, slack * heat + 1e-6) << Qh << " + " << Ph;
            EXPECT_NEAR(-Qc - Pc, cool, slack * cool + 1e-6) << Qc << " " << Pc;
            if (v[24] != 0.0) {
                EXPECT_GE(Ph, heat / CopMax * (1 - slack) - 1e-6);
                EXPECT_LE(Ph, heat / CopMin * (1 + slack) + 1e-6);
            } else {
                EXPECT_NEAR(Ph, 0.0, 1e-6 * heat + 1e-9); // no heat pump: the ground gives the heat
            }
            if (v[25] != 0.0) {
                EXPECT_GE(Pc, cool / CopMax * (1 - slack) - 1e-6);
                EXPECT_LE(Pc, cool / CopMin * (1 + slack) + 1e-6);
            } else {
                EXPECT_NEAR(Pc, 0.0, 1e-6 * cool + 1e-9);
            }
        }
        if (HasFatalFailure()) return;
    }
    std::cout << variantName(variant) << ": " << completed << " of " << designs
              << " random fields completed, " << refused << " refused naming a line\n";
    // The draws reach fields that run, not only refusals.
    EXPECT_GE(completed, designs / 4);
}

INSTANTIATE_TEST_SUITE_P(Variants, SimulatorRoad,
                         testing::Values(GapVariant::Correlation, GapVariant::EnteredResistance),
                         [](const auto& info) { return gapVariantName(info.param); });
