// Each input of a thermal response test swept over its rule through the
// whole evaluation (the rig data file read and taken, the rig's flow from the
// fit points, Calculate), the others at a standard test and at random tests
// of their own rules: every run either completes with a conductivity above 0,
// a diffusivity of 0 (not computed) or above, and a borehole resistance above
// 0 or not computed, all finite, or is refused with a message that names an
// input and shows no solver's words. What a completed run leaves, the project
// file writes and reads back equal; what the rig data reader takes, a data
// file written again gives back equal.
#include "ConductivityTestSupport.h"
#include "common/core/Format.h"
#include "common/tests/RuleSweep.h"
#include "conductivity/core/ConductivityFiles.h"
#include "conductivity/core/LineSourceAnalysis.h"
#include "conductivity/core/PolyFit.h"
#include "conductivity/core/TestRigDataFile.h"
#include "conductivity/core/TestRigModels.h"

#include <QDateTime>
#include <array>
#include <cstdio>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <iostream>
#include <random>

using namespace cvn;
using namespace cvn::conductivity;

namespace {

// The rig's log of a test: one row every `minutes` minutes over `hours`
// hours; the loop temperature rises as ground + a + m ln(t / 1 h) from the
// second row on. A value set in one of the optional members holds on every
// row instead.
struct RigLog {
    double hours = 48;
    int minutes = 5;
    double ground = 51.0, a = 9.4, m = 2.51; // F
    double amps = 12.5, volts = 240.0;
    std::optional<double> sensor1, sensor2;     // F
    double pressureIn = 6.0, pressureOut = 2.0; // psig
};

const QString RigHeader =
    QStringLiteral("\"#\",\"Time, GMT\",\"Current, A\",\"Voltage, VAC\",\"Temp, F\",\"Temp, "
                   "F\",\"Pressure, PSIG\",\"Pressure, PSIG\"");

// The data rows as the rig writes them.
struct RigRow {
    QDateTime time;
    double amps, volts, t1, t2, p1, p2;
};

std::vector<RigRow> rigRows(const RigLog& log) {
    std::vector<RigRow> rows;
    const QDateTime start(QDate(2024, 3, 15), QTime(8, 0), Qt::UTC);
    const int count = static_cast<int>(log.hours * 60 / log.minutes) + 1;
    for (int i = 0; i < count; ++i) {
        const double h = i * log.minutes / 60.0;
        const double t = log.ground + (i == 0 ? 0.0 : log.a + log.m * std::log(h));
        rows.push_back({start.addSecs(60LL * log.minutes * i), log.amps, log.volts, log.sensor1.value_or(t),
                        log.sensor2.value_or(t), log.pressureIn, log.pressureOut});
    }
    return rows;
}

// A sample time as the rig writes it ("M/d/yyyy H:mm:ss"), put together
// from its fields for the years of four digits (a sweep writes some
// hundred thousand), any other by QDateTime itself.
QString rigTime(const QDateTime& time) {
    const QDate d = time.date();
    if (!time.isValid() || d.year() < 1000 || d.year() > 9999)
        return time.toString(QStringLiteral("M/d/yyyy H:mm:ss"));
    const QTime t = time.time();
    char out[24];
    const int n = std::snprintf(out, sizeof out, "%d/%d/%d %d:%02d:%02d", d.month(), d.day(), d.year(),
                                t.hour(), t.minute(), t.second());
    return QString::fromLatin1(out, n);
}

// A rig data file of those rows, its numbers as the program writes numbers.
// A column's number that is the same double as the row above's is written
// as it was there (the current, the voltage and the pressures stay the
// same all test long).
QStringList rigFileLines(const std::vector<RigRow>& rows, const QString& header = RigHeader) {
    QStringList lines{QStringLiteral("Test rig log"), header};
    lines.reserve(qsizetype(rows.size()) + 2);
    std::array<std::pair<double, QString>, 6> last;
    const auto written = [&](size_t row, int column, double v) {
        auto& [value, text] = last[size_t(column)];
        if (row == 0 || std::memcmp(&value, &v, sizeof v) != 0) {
            value = v;
            text = fileNumber(v);
        }
        return text;
    };
    for (size_t i = 0; i < rows.size(); ++i) {
        const RigRow& r = rows[i];
        lines << QStringList{QString::number(i + 1), rigTime(r.time),     written(i, 0, r.amps),
                             written(i, 1, r.volts), written(i, 2, r.t1), written(i, 3, r.t2),
                             written(i, 4, r.p1),    written(i, 5, r.p2)}
                     .join(QLatin1Char(','));
    }
    return lines;
}

// A test and the rig log it imports.
struct TestSetup {
    ConductivityTest test;
    RigLog log;
};

// The standard test: 48 hours of a 3 kW heater on 250 ft of bore; the rise
// gives k = 40.97 / (4 pi 2.51) = 1.30 Btu/(h ft F) and a resistance of
// about 0.2 h ft F/Btu at a diffusivity of 0.75 ft2/day.
TestSetup standardTest() {
    TestSetup s;
    s.test.initializeDefaults(QDate(2024, 3, 15));
    s.test.thermalDiffusivity = 0.75;
    s.test.fitPressureDrop = {2.0, 4.0, 8.0};
    s.test.fitFlowRate = {5.0, 8.0, 12.0};
    return s;
}

using Member = std::function<void(TestSetup&, double)>;
struct Swept {
    const char* what;
    std::function<InputRule()> rule;
    Member set;
};

const ConductivityInputRules& rules() {
    return conductivityInputRules();
}

InputRule rigRule(ColumnRole role, const char* name) {
    return rigColumnRule(role, QString::fromLatin1(name), false);
}

// The inputs an evaluation reads, each with what it sets.
const std::vector<Swept>& sweptInputs() {
    static const std::vector<Swept> inputs{
        {"ground temperature", [] { return rules().groundTemperature; },
         [](TestSetup& s, double v) { s.test.groundTemperature = v; }},
        {"interval start", [] { return rules().intervalTime; },
         [](TestSetup& s, double v) { s.test.intervalTime[0] = v; }},
        {"interval end", [] { return rules().intervalTime; },
         [](TestSetup& s, double v) { s.test.intervalTime[1] = v; }},
        {"borehole length", [] { return rules().boreholeLength; },
         [](TestSetup& s, double v) { s.test.boreholeLength = v; }},
        {"borehole diameter", [] { return rules().boreholeDiameter; },
         [](TestSetup& s, double v) { s.test.boreholeDiameter = v; }},
        {"thermal diffusivity", [] { return rules().thermalDiffusivity; },
         [](TestSetup& s, double v) {
             s.test.diffusivityEstimator = false;
             s.test.thermalDiffusivity = v;
         }},
        {"soil specific heat", [] { return rules().soilSpecificHeat; },
         [](TestSetup& s, double v) {
             s.test.diffusivityEstimator = true;
             s.test.soilSpecificHeat = v;
         }},
        {"soil density", [] { return rules().soilDryDensity; },
         [](TestSetup& s, double v) {
             s.test.diffusivityEstimator = true;
             s.test.soilDryDensity = v;
         }},
        {"soil moisture", [] { return rules().soilMoisture; },
         [](TestSetup& s, double v) {
             s.test.diffusivityEstimator = true;
             s.test.soilMoisture = v;
         }},
        {"quality thresholds", [] { return rules().qualityThreshold; },
         [](TestSetup& s, double v) {
             for (auto& q : s.test.qualityThreshold)
                 q = {v, v};
         }},
        {"fit flow rate 1", [] { return rules().fitFlowRate; },
         [](TestSetup& s, double v) { s.test.fitFlowRate[0] = v; }},
        {"fit flow rate 3", [] { return rules().fitFlowRate; },
         [](TestSetup& s, double v) { s.test.fitFlowRate[2] = v; }},
        {"fit pressure drop 1", [] { return rules().fitPressureDrop; },
         [](TestSetup& s, double v) { s.test.fitPressureDrop[0] = v; }},
        {"fit pressure drop 3", [] { return rules().fitPressureDrop; },
         [](TestSetup& s, double v) { s.test.fitPressureDrop[2] = v; }},
        {"heater current", [] { return rigRule(ColumnRole::Current, "Current, A"); },
         [](TestSetup& s, double v) { s.log.amps = v; }},
        {"heater voltage", [] { return rigRule(ColumnRole::Voltage, "Voltage, VAC"); },
         [](TestSetup& s, double v) { s.log.volts = v; }},
        {"first loop temperature", [] { return rigRule(ColumnRole::Temp, "Temp, F"); },
         [](TestSetup& s, double v) { s.log.sensor1 = v; }},
        {"second loop temperature", [] { return rigRule(ColumnRole::Temp, "Temp, F"); },
         [](TestSetup& s, double v) { s.log.sensor2 = v; }},
        {"rig inlet pressure", [] { return rigRule(ColumnRole::Pressure, "Pressure, PSIG"); },
         [](TestSetup& s, double v) { s.log.pressureIn = v; }},
        {"rig outlet pressure", [] { return rigRule(ColumnRole::Pressure, "Pressure, PSIG"); },
         [](TestSetup& s, double v) { s.log.pressureOut = v; }},
    };
    return inputs;
}

// Every rule of the test's inputs, for the enumeration below: an input rule
// appended to ConductivityInputRules changes its size and fails to compile
// here until it is listed.
constexpr InputRule ConductivityInputRules::*RuleMembers[] = {
    &ConductivityInputRules::groundTemperature,  &ConductivityInputRules::intervalTime,
    &ConductivityInputRules::boreholeLength,     &ConductivityInputRules::boreholeDiameter,
    &ConductivityInputRules::uTubeArrangement,   &ConductivityInputRules::pipeSizeIndex,
    &ConductivityInputRules::groutConductivity,  &ConductivityInputRules::drillingTime,
    &ConductivityInputRules::thermalDiffusivity, &ConductivityInputRules::soilConductivity,
    &ConductivityInputRules::soilSpecificHeat,   &ConductivityInputRules::soilDryDensity,
    &ConductivityInputRules::soilMoisture,       &ConductivityInputRules::qualityThreshold,
    &ConductivityInputRules::fitFlowRate,        &ConductivityInputRules::fitPressureDrop,
};
static_assert(sizeof(ConductivityInputRules) == std::size(RuleMembers) * sizeof(InputRule),
              "an input rule without its entry in RuleMembers");

// Rules no evaluation reads, each with the reason (by the rule's name).
const std::map<QString, const char*>& notSwept() {
    static const std::map<QString, const char*> exempt{
        {rules().uTubeArrangement.name, "the bore's description: checked against the pipes by the window"},
        {rules().pipeSizeIndex.name, "the bore's description: checked against the bore by the window"},
        {rules().groutConductivity.name, "the bore's description for the report; no step reads it"},
        {rules().drillingTime.name, "the drilling's description for the report; no step reads it"},
        {rules().soilConductivity.name,
         "the diffusivity calculator's entry: the evaluation replaces it by the measured conductivity"},
    };
    return exempt;
}

// A test drawn at random from the rules of its inputs; `drawn` lists the values.
TestSetup randomTest(std::mt19937& rng, std::string& drawn) {
    TestSetup s = standardTest();
    for (const Swept& w : sweptInputs()) {
        const double v = test::randomValue(w.rule(), rng);
        w.set(s, v);
        drawn += std::string(w.what) + " " + QString::number(v).toStdString() + "; ";
    }
    return s;
}

// Names of every input, for a refusal that must name one.
QStringList inputNames() {
    QStringList names;
    for (const Swept& w : sweptInputs())
        names << w.rule().name.section(QLatin1Char(','), 0, 0);
    return names;
}

bool namesOneOf(const QString& message, const QStringList& names) {
    for (const QString& n : names)
        if (message.contains(n, Qt::CaseInsensitive)) return true;
    return false;
}

// One evaluation of a setup and what it must give. `input`: the rule of the
// input swept, whose name a refusal of an otherwise standard test must hold.
// True when the run completed.
bool checkRun(const TestSetup& s, const std::optional<InputRule>& input, const std::string& where) {
    SCOPED_TRACE(where);
    // The rig data file read and taken as Import takes it.
    const std::vector<RigRow> written = rigRows(s.log);
    const QStringList lines = rigFileLines(written);
    const TestRigData data = readTestRigData(lines);
    QStringList messages;
    ConductivityTest t = s.test;
    const auto refused = [&] {
        const QString why = messages.join(QLatin1Char(' '));
        EXPECT_FALSE(why.isEmpty()) << "a run that gives no result says why";
        EXPECT_FALSE(test::showsSolverWords(why)) << why.toStdString();
        const QStringList names =
            input ? QStringList{input->name.section(QLatin1Char(','), 0, 0)} : inputNames();
        EXPECT_TRUE(namesOneOf(why, names)) << why.toStdString();
        return false;
    };
    if (data.status != TestRigData::Read) {
        messages << data.message;
        return refused();
    }
    // What the reader took, a file written again gives back equal.
    std::vector<RigRow> taken;
    for (const TestRow& r : data.rows)
        taken.push_back({r.sampleTime, r.heaterCurrent, r.heaterVoltage, r.loopTemperature[0],
                         r.loopTemperature[1], r.rigPressure[0], r.rigPressure[1]});
    const QStringList takenLines = rigFileLines(taken);
    const TestRigData again = readTestRigData(takenLines);
    EXPECT_EQ(again.status, TestRigData::Read) << again.message.toStdString();
    EXPECT_EQ(takenLines, lines.mid(0, int(taken.size()) + 2));
    const SensorChoice choice = takeRigData(t, data);
    messages << choice.messages;
    if (!calculateCoefficients(t)) messages << fittingErrorText();
    CalculateLoopFlowRates(t);
    const AnalysisOutcome out = analyseTest(t);
    messages << out.messages;
    for (const QString& m : messages)
        EXPECT_FALSE(test::showsSolverWords(m)) << m.toStdString();
    if (out.status != AnalysisOutcome::Evaluated) return refused();
    EXPECT_EQ(conductivityResultsState(t), ResultsState::Current);
    const ConductivityResults& r = t.results.value();
    EXPECT_TRUE(std::isfinite(r.thermalConductivity) && r.thermalConductivity > 0) << r.thermalConductivity;
    EXPECT_TRUE(std::isfinite(r.thermalDiffusivity) && r.thermalDiffusivity >= 0) << r.thermalDiffusivity;
    EXPECT_TRUE(std::isfinite(r.boreholeResistance) && r.boreholeResistance >= 0) << r.boreholeResistance;
    // A resistance the run could not compute says why, naming an input.
    if (r.diffusivityComputed() && r.boreholeResistance == 0) {
        EXPECT_TRUE(namesOneOf(messages.join(QLatin1Char(' ')), inputNames())) << "no resistance, no reason";
    }
    for (double v : {r.averageHeatFlux, r.averageFlowRate, r.temperatureSlope, r.averagePower})
        EXPECT_TRUE(std::isfinite(v)) << v;
    // What a completed run leaves, the project file writes and reads back equal.
    const QStringList project = projectFileLines(t);
    ConductivityTest back;
    back.initializeDefaults(QDate(2024, 3, 15));
    const ProjectReadResult read = readProjectFile(project, back, QStringLiteral("Sweep.qtc"));
    EXPECT_TRUE(read.ok) << read.error.toStdString();
    if (read.ok) {
        EXPECT_EQ(projectFileLines(back), project);
    }
    return true;
}

} // namespace

// Every rule of the test's inputs is swept or stands on the short list of
// rules no evaluation reads: a rule added without either fails here.
TEST(ConductivitySweepInputs, EveryRuleIsSweptOrSaysWhyNot) {
    ASSERT_TRUE(cvn::conductivity::testing::englishTexts());
    const ConductivityInputRules& r = rules();
    for (InputRule ConductivityInputRules::*member : RuleMembers) {
        const InputRule& rule = r.*member;
        const bool swept = std::any_of(sweptInputs().begin(), sweptInputs().end(),
                                       [&](const Swept& w) { return w.rule().name == rule.name; });
        EXPECT_NE(swept, notSwept().count(rule.name) == 1) << rule.name.toStdString();
    }
    // And every ruled column of the rig data file.
    for (ColumnRole role : RuledRigColumns) {
        if (role == ColumnRole::Counts)
            continue; // a count has no upper end: the pressures stand for the flow
        const bool swept = std::any_of(sweptInputs().begin(), sweptInputs().end(), [&](const Swept& w) {
            const InputRule a = w.rule(), b = rigColumnRule(role, a.name, false);
            return a.min == b.min && a.max == b.max && columnRole(a.name) == role;
        });
        EXPECT_TRUE(swept) << "rig column kind " << int(role);
    }
}

TEST(ConductivitySweep, EachInputOverItsRuleGivesASoundResultOrANamedRefusal) {
    ASSERT_TRUE(cvn::conductivity::testing::englishTexts());
    std::mt19937 rng(71);
    std::vector<TestSetup> bases{standardTest()};
    std::vector<std::string> drawn(3);
    for (int k = 1; k <= 2; ++k)
        bases.push_back(randomTest(rng, drawn[size_t(k)]));
    // The sweep runs the evaluation: the standard test completes.
    ASSERT_TRUE(checkRun(bases[0], std::nullopt, "standard test"));
    int completed = 0, runs = 0;
    for (size_t b = 0; b < bases.size(); ++b) {
        for (const Swept& w : sweptInputs()) {
            const InputRule rule = w.rule();
            for (double v : test::sweepValues(rule)) {
                TestSetup s = bases[b];
                w.set(s, v);
                const std::string where = "base " + std::to_string(b) + " (" + drawn[b] + "), " + w.what +
                                          " = " + QString::number(v, 'g', 10).toStdString();
                ++runs;
                completed += checkRun(s, b == 0 ? std::optional<InputRule>(rule) : std::nullopt, where);
                if (HasFatalFailure()) return;
            }
        }
    }
    std::cout << completed << " of " << runs << " runs completed\n";
}

// Tests measured once as giving a negative borehole resistance, a project
// file its own reader refuses, or a message naming no input: each now
// completes without the resistance or is refused, naming its input.
TEST(ConductivitySweepCases, MeasuredTestsNameTheirInput) {
    ASSERT_TRUE(cvn::conductivity::testing::englishTexts());
    const struct {
        const char* what;
        std::function<void(TestSetup&)> change;
        bool completes;
        QString named;
    } cases[] = {
        // A resistance of -3.7 h ft F/Btu: the ground above the loop.
        {"ground 212 F", [](TestSetup& s) { s.test.groundTemperature = 212; }, true,
         rules().groundTemperature.name},
        {"diffusivity 1000 ft2/day", [](TestSetup& s) { s.test.thermalDiffusivity = 1000; }, true,
         rules().thermalDiffusivity.name},
        // An estimated diffusivity of 15 600 ft2/day, which the project file's reader refuses.
        {"dry density 0.01 lb/ft3",
         [](TestSetup& s) {
             s.test.diffusivityEstimator = true;
             s.test.soilDryDensity = 0.01;
         },
         false, rules().soilDryDensity.name},
        {"heater off", [](TestSetup& s) { s.log.amps = 0; }, false, QStringLiteral("current")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestSetup s = standardTest();
        c.change(s);
        ConductivityTest& t = s.test;
        takeRigData(t, readTestRigData(rigFileLines(rigRows(s.log))));
        ASSERT_TRUE(calculateCoefficients(t));
        CalculateLoopFlowRates(t);
        const AnalysisOutcome out = analyseTest(t);
        const QString why = out.messages.join(QLatin1Char(' '));
        EXPECT_EQ(out.status == AnalysisOutcome::Evaluated, c.completes) << why.toStdString();
        EXPECT_TRUE(why.contains(c.named, Qt::CaseInsensitive)) << why.toStdString();
        if (c.completes) {
            EXPECT_EQ(t.results.value().boreholeResistance, 0.0);
            EXPECT_GT(t.results.value().thermalConductivity, 0.0);
        }
    }
}

// Random tests, several inputs at once (fixed seed): half drawn near a real
// test (heater, rise, bore and interval at random), whose conductivity must
// be the line source's Q / (4 pi m L) worked out from the drawn log, half
// drawn anywhere in the rules, which must each be sound or refused naming an
// input. CORVANE_ROAD_DESIGNS raises the count.
TEST(ConductivityRoad, RandomTestsGiveTheLineSourceConductivityOrANamedRefusal) {
    ASSERT_TRUE(cvn::conductivity::testing::englishTexts());
    const char* env = std::getenv("CORVANE_ROAD_DESIGNS");
    const int designs = env && std::atoi(env) > 0 ? std::atoi(env) : 200;
    std::mt19937 rng(4099);
    std::uniform_real_distribution<double> u(0.0, 1.0);
    int completed = 0, checked = 0;
    for (int d = 0; d < designs; ++d) {
        std::string drawn;
        TestSetup s;
        const bool nearReal = d % 2 == 0;
        if (nearReal) {
            s = standardTest();
            s.log.amps = 5 + 15 * u(rng);
            s.log.volts = 200 + 50 * u(rng);
            s.log.m = 1 + 3 * u(rng);
            s.log.a = 5 + 10 * u(rng);
            s.log.ground = 40 + 30 * u(rng);
            s.test.groundTemperature = s.log.ground;
            s.test.boreholeLength = 100 + 500 * u(rng);
            s.test.intervalTime[0] = 6 + 14 * u(rng);
            s.test.intervalTime[1] = 30 + 18 * u(rng);
            drawn = "amps " + std::to_string(s.log.amps) + ", volts " + std::to_string(s.log.volts) + ", m " +
                    std::to_string(s.log.m) + ", length " + std::to_string(s.test.boreholeLength);
        } else {
            s = randomTest(rng, drawn);
        }
        SCOPED_TRACE("test " + std::to_string(d) + ": " + drawn);
        const bool done = checkRun(s, std::nullopt, drawn);
        completed += done;
        if (!done || !nearReal) continue;
        // The line source: k = Q / (4 pi L m), Q the heater's W in Btu/h.
        ConductivityTest t = s.test;
        takeRigData(t, readTestRigData(rigFileLines(rigRows(s.log))));
        calculateCoefficients(t);
        CalculateLoopFlowRates(t);
        ASSERT_EQ(analyseTest(t).status, AnalysisOutcome::Evaluated);
        const double q = s.log.amps * s.log.volts * 3.412142;
        const double expected = q / (4 * M_PI * s.test.boreholeLength * s.log.m);
        EXPECT_NEAR(t.results.value().thermalConductivity, expected, 0.01 * expected);
        ++checked;
    }
    std::cout << completed << " of " << designs << " random tests completed, " << checked
              << " against the line source\n";
    EXPECT_GE(checked, designs / 4);
}
