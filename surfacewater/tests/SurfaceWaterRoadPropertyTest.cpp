// Random surface water designs along the whole road: several inputs set at
// once inside their rules, random loads inside the loads rules, Calculate as
// the window runs it (the checks before the run included), then the design
// file, the settings file and the zone file written and read back. Each run
// is sound or refused naming an input, and every file reads back with every
// input, result and state equal. CORVANE_ROAD_DESIGNS raises the count.
#include "common/core/Format.h"
#include "common/core/Resources.h"
#include "common/tests/RuleSweep.h"
#include "loads/core/LoadsInputRules.h"
#include "loads/core/ZoneFile.h"
#include "surfacewater/core/SurfaceWaterFiles.h"
#include "surfacewater/core/SurfaceWaterInputRules.h"
#include "surfacewater/tests/SurfaceWaterFixture.h"
#include "surfacewater/tests/SurfaceWaterInputSetters.h"

#include <gtest/gtest.h>

#include <QDir>
#include <algorithm>
#include <random>

using namespace cvn;

namespace {

int designCount() {
    bool ok = false;
    const int n = qEnvironmentVariableIntValue("CORVANE_ROAD_DESIGNS", &ok);
    return ok && n > 0 ? n : 300;
}

// A value inside a rule: mostly spread over its range, sometimes at one end.
double drawn(const InputRule& r, std::mt19937& rng) {
    std::uniform_int_distribution<int> pick(0, 9);
    const int k = pick(rng);
    double v = k == 0 ? *r.min : k == 1 ? *r.max : test::randomSpreadValue(r, rng);
    if (!r.accepts(v)) v = test::randomValue(r, rng);
    return v;
}

// Loads of one to three zones, each value inside its loads rule.
void drawLoads(SurfaceWaterDesign& d, std::mt19937& rng) {
    const InputRule blockLoad = loadsRule(LoadsInput::BlockLoad);
    InputRule upTo = blockLoad;
    upTo.max = 2000; // kBtu/h
    const InputRule typicalLoad = narrowedTo(blockLoad, upTo);
    std::uniform_int_distribution<int> pick(0, 9);
    std::uniform_int_distribution<int> zones(1, 3);
    const int n = zones(rng);
    d.ReDimZoneList(n);
    for (int k = 0; k < n; ++k) {
        auto z = test::standardZone();
        z->setName(QStringLiteral("Zone %1").arg(k + 1));
        for (int m = 0; m < 2; ++m) {
            // Mostly loads a lake or pond can serve, sometimes any the rule takes.
            for (int b = 0; b < 4; ++b)
                z->setGains(b, m, drawn(pick(rng) < 2 ? blockLoad : typicalLoad, rng));
            z->setHours(m, drawn(loadsRule(LoadsInput::FullLoadHours), rng));
            MiniPump& p = *z->pump();
            p.capacity[m] = drawn(loadsRule(LoadsInput::PumpCapacity), rng);
            p.watts[m] = drawn(loadsRule(LoadsInput::PumpPower), rng);
            p.efficiency[m] = drawn(loadsRule(LoadsInput::PumpEfficiency), rng);
            p.flowRate[m] = drawn(loadsRule(LoadsInput::PumpSourceFlow), rng);
            p.plf[m] = drawn(loadsRule(LoadsInput::PumpPartLoadFactor), rng);
        }
        z->setDays(drawn(loadsRule(LoadsInput::DaysPerWeek), rng));
        d.ZoneList[size_t(k)] = z;
    }
    d.zoneNumber = n;
    d.zoneCount = n;
}

// Whether a message names an input of the design, of the loads or a zone.
bool namesAnInput(const QString& message) {
    for (const SwInput input : everyInput<SwInput>())
        if (message.contains(surfaceWaterRule(input).name, Qt::CaseInsensitive)) return true;
    for (const LoadsInput input : everyInput<LoadsInput>())
        if (message.contains(loadsRule(input).name, Qt::CaseInsensitive)) return true;
    return false;
}

class SurfaceWaterRoadProperty : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_EQ(loadResourceLibrary(1033), 1033); }
};

} // namespace

TEST_F(SurfaceWaterRoadProperty, RandomDesignsRunSoundOrNameAnInputAndReadBackEqual) {
    const int count = designCount();
    const std::vector<test::SwSetter>& setters = test::everySetter();
    int completed = 0, refused = 0, notSaved = 0;
    for (int k = 0; k < count; ++k) {
        std::mt19937 rng(unsigned(20240 + k));
        SurfaceWaterDesign d = test::standardSurfaceWaterDesign();
        drawLoads(d, rng);
        std::string drawnInputs;
        std::uniform_int_distribution<int> howMany(3, 6);
        std::uniform_int_distribution<size_t> which(0, setters.size() - 1);
        for (int i = howMany(rng); i > 0; --i) {
            const test::SwSetter& s = setters[which(rng)];
            const InputRule rule = surfaceWaterRule(s.input);
            const double v = drawn(rule, rng);
            s.set(d, v);
            drawnInputs += rule.name.toStdString() + " " + fileNumber(v).toStdString() + "; ";
        }
        SCOPED_TRACE("design " + std::to_string(k) + ": " + drawnInputs);

        const SurfaceWaterRun run = runSurfaceWaterCalculate(d, false);
        EXPECT_FALSE(test::showsSolverWords(run.refusal)) << run.refusal.toStdString();
        if (run.completed) {
            ++completed;
            const SurfaceWaterResults& r = d.results.value();
            EXPECT_EQ(resultsStateOf(d), ResultsState::Current);
            for (int m = 0; m < 2; ++m) {
                EXPECT_TRUE(std::isfinite(r.totalCircuitLength[m])) << m;
                if (r.peakLoad[m] > 0) {
                    EXPECT_GT(r.totalCircuitLength[m], 0.0) << m;
                }
                EXPECT_TRUE(test::soundTemperatureF(r.inletTemp[m])) << r.inletTemp[m];
                EXPECT_TRUE(test::soundTemperatureF(r.unitOutletTemp[m])) << r.unitOutletTemp[m];
                EXPECT_TRUE(std::isfinite(r.approachTemp[m]) && std::isfinite(r.circuitLoss[m]) &&
                            std::isfinite(r.headerLoss[m]) && std::isfinite(r.pumpCOP[m]) &&
                            std::isfinite(r.systemCOP[m]))
                    << m;
            }
        } else if (!run.refusal.isEmpty()) {
            ++refused;
            std::cout << "R " << run.refusal.toStdString() << "\n";
            EXPECT_TRUE(namesAnInput(run.refusal)) << run.refusal.toStdString();
        } else {
            // Not computed: no load to size for, which the window says.
            EXPECT_FALSE(run.outcome.calculated);
        }

        // Saved: or refused naming the input that keeps it from being saved.
        if (const std::optional<QString> why = surfaceWaterSaveRefusal(d)) {
            ++notSaved;
            EXPECT_TRUE(namesAnInput(*why)) << why->toStdString();
            EXPECT_FALSE(test::showsSolverWords(*why)) << why->toStdString();
            continue;
        }
        const QStringList lines = surfaceWaterDesignFileLines(d);
        SurfaceWaterDesign back;
        initializeDesign(back, QDir::tempPath());
        const DesignFileResult read =
            readSurfaceWaterDesignLines(lines, back, QDir::tempPath(), QStringLiteral("R.cvn"));
        ASSERT_TRUE(read.ok) << read.message.toStdString();
        back.ZoneList = d.ZoneList; // the zones come back through the zone file
        back.zoneCount = d.zoneCount;
        test::expectSameStoredValues(d, back);
        EXPECT_EQ(surfaceWaterDesignFileLines(back), lines);

        const QStringList settings = surfaceWaterSettingsFileLines(d);
        SurfaceWaterDesign fresh;
        initializeDesign(fresh, QDir::tempPath());
        const SettingsFileResult s =
            readSurfaceWaterSettingsLines(settings, fresh, QStringLiteral("cvnsw.ini"));
        ASSERT_TRUE(s.ok) << s.message.toStdString();
        EXPECT_EQ(surfaceWaterSettingsFileLines(fresh), settings);

        const QStringList zone = surfaceWaterZoneFileLines(d);
        const ZoneFileContent c =
            readZoneFileLines(zone, QStringLiteral("R.zon"), QStringLiteral("Zone"), {});
        EXPECT_EQ(zoneFileLines(c.zones, c.conditions, false, c.hourlyDataFile), zone);
        ASSERT_EQ(c.zones.size(), size_t(d.zoneNumber));
        for (size_t z = 0; z < c.zones.size(); ++z)
            for (int m = 0; m < 2; ++m) {
                EXPECT_EQ(c.zones[z]->pump()->efficiency[m], d.ZoneList[z]->pump()->efficiency[m]);
                for (int b = 0; b < 4; ++b)
                    EXPECT_EQ(c.zones[z]->gains(b, m), d.ZoneList[z]->gains(b, m));
            }
        EXPECT_EQ(c.conditions.flowRate, d.flowRate);
        EXPECT_EQ(c.conditions.inletTemp[0], d.inletTemp[0]);
        EXPECT_EQ(c.conditions.inletTemp[1], d.inletTemp[1]);
        if (::testing::Test::HasFatalFailure()) return;
    }
    // Some of each: the rules let most designs run, and some are refused.
    std::cout << "[ road ] " << count << " designs: " << completed << " completed, " << refused
              << " refused naming an input, " << notSaved << " not saved naming an input\n";
    EXPECT_GT(completed, count / 4);
    EXPECT_EQ(notSaved, 0);
}
