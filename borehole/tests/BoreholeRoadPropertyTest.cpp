// The whole road of random borehole designs through each design method:
// several inputs and the loads set at once inside their rules (fixed seeds),
// Calculate through the core path the window takes (its checks before the
// run included), then the design file, the zone file it keeps its loads in
// and the settings file written and read back. Each run completes with sound
// results or is refused naming an input; each file reads back equal; no
// message shows a solver's words: what the boxes take, every writer writes.
// CORVANE_ROAD_DESIGNS raises the count.
#include "borehole/core/BoreholeCalculation.h"
#include "borehole/core/BoreholeDefaults.h"
#include "borehole/core/BoreholeDesignFile.h"
#include "borehole/core/BoreholeInputPlaces.h"
#include "borehole/core/BoreholeInputRules.h"
#include "borehole/core/BoreholeResistance.h"
#include "borehole/core/BoreholeSettingsFile.h"
#include "borehole/tests/QuietCalculationView.h"
#include "borehole/tests/StandardDesign.h"
#include "common/core/Resources.h"
#include "common/tests/RuleSweep.h"
#include "designframe/core/KeptZoneConditions.h"
#include "designframe/core/LinkedLoads.h"
#include "loads/core/LoadsInputRules.h"
#include "loads/core/ZoneFile.h"

#include <QDir>
#include <QTemporaryDir>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <iostream>
#include <map>
#include <random>

using namespace cvn;
using namespace cvn::bh;

namespace {

struct Host : CalculationHost {
    QTemporaryDir docs;
    QStringList messages;
    BoreholeDesign* design = nullptr;
    int message(const QString& t, int) override {
        messages << t;
        return 6; // Yes: the hourly run's question
    }
    void animateLinkLights(int) override {}
    void processEvents() override {}
    bool zoneManagerOpen() const override { return false; }
    bool averageBlockOpen() const override { return false; }
    void transferLoadsVariablesIn() override {}
    void sendInletTemperatures(double, double) override {}
    LoadsModel* averageBlockLoads() override { return nullptr; }
    QString workingZoneFile() override { return {}; }
    // The bore page's work: the resistance from the pipes and the grout.
    CalcStatus recalculateBoreholeResistance() override {
        return calculateBoreholeResistance(*design, false).status;
    }
    void refreshFluidAndPatternPages() override {}
    void checkHeatPumpInletRange() override {}
    void writeEnergyPlusFile() override {}
    void setExportApsEnabled(bool) override {}
    bool stripGraphButtonVisible() const override { return false; }
    QString documentsFolder() const override { return docs.path(); }
};

enum Method { DesignDay, Monthly, Hourly };

const char* methodName(Method m) {
    return m == DesignDay ? "DesignDay" : m == Monthly ? "Monthly" : "Hourly";
}

// The standard design keeping its own zone, with a year of monthly and
// hourly loads, over 2 years.
BoreholeDesign standardDesign() {
    BoreholeDesign d;
    applyBuiltInDefaults(d, false, QStringLiteral("/docs"));
    test::standardBlockDesign(d);
    d.borePipeDiameter[0] = {1.05, 0.824};
    d.groutConductivity = 0.85;
    d.pipeResistance[0] = 0.08;
    const auto& z = d.ZoneList[0];
    z->pump()->number = 1;
    for (int c = 0; c < 12; ++c) {
        z->setTotalLoads(c, 0, 8000.0 * (1 + (c >= 4 && c <= 8)));
        z->setTotalLoads(c, 1, 6000.0 * (1 + (c <= 2 || c >= 10)));
        z->setPeakLoads(c, 0, 60000.0);
        z->setPeakLoads(c, 1, 50000.0);
    }
    z->ReDimHourlyLoads(8760);
    for (int h = 0; h < 8760; ++h) {
        z->setHourlyLoads(h, 0, (h / 24) % 365 > 120 && (h / 24) % 365 < 270 ? 40.0 : 5.0);
        z->setHourlyLoads(h, 1, (h / 24) % 365 < 90 || (h / 24) % 365 > 300 ? 35.0 : 3.0);
    }
    d.includesHourlyData = true;
    d.numberOfYears = 2;
    return d;
}

// An input a random design sets, with the member it sets.
struct Drawn {
    BhInput input;
    std::function<void(BoreholeDesign&, double)> set;
};

void setRows(BoreholeDesign& d, int k, double v) {
    d.patternRows[size_t(k)] = v;
    d.numberOfBoreholes = int(d.patternRows[0] * d.patternRows[1]);
    d.gFunctionStale = true;
}

// Inputs a random U-tube design does not draw, and why.
const std::map<BhInput, const char*>& notDrawn() {
    static const std::map<BhInput, const char*> exempt{
        {BhInput::PercentAntifreeze, "swept on the Quendra probe"},
        {BhInput::DesignTemperature, "swept on the coaxial bore"},
        {BhInput::Viscosity, "drawn on a coaxial bore"},
        {BhInput::FreezingPoint, "picks the fluid tables' entry: the fluid sweep runs every entry"},
        {BhInput::LayerThickness, "averaged into the drawn soil conductivity and diffusivity"},
        {BhInput::LayerConductivity, "averaged into the drawn soil conductivity"},
        {BhInput::LayerDiffusivity, "averaged into the drawn soil diffusivity"},
        {BhInput::PipeResistance, "derived by the bore page from the drawn pipes and grout"},
        {BhInput::BoreholeResistance, "swept on the Quendra probe"},
        {BhInput::CementConductivity, "drawn on an energy pile"},
        {BhInput::PileDiameter, "drawn on an energy pile"},
        {BhInput::PileWallThickness, "drawn on an energy pile"},
        {BhInput::CycleTime, "swept on the Quendra probe"},
        {BhInput::BoreFlowRate, "drawn on a coaxial bore"},
        {BhInput::InsulationDepth, "swept on the Quendra probe"},
        {BhInput::InputPower, "derived from the drawn shaft power and motor efficiency"},
        {BhInput::LoadAirTemperature, "the loads side's value, no input of this design"},
        {BhInput::LoadWaterTemperature, "the loads side's value, no input of this design"},
        {BhInput::OutletTemperature, "a result of the run"},
    };
    return exempt;
}

// The inputs a run reads, as a user sets them on the pages: every input of
// the rules but those above, in its first member (the rules' own list), the
// rows with the bore count they give.
const std::vector<Drawn>& drawnInputs() {
    static const std::vector<Drawn> inputs = [] {
        std::vector<Drawn> all;
        for (const BhInput input : everyInput<BhInput>()) {
            if (notDrawn().count(input) || boreholeInputPlaces(input).empty()) continue;
            if (input == BhInput::RowsAcross || input == BhInput::RowsDown) {
                const int k = input == BhInput::RowsAcross ? 0 : 1;
                all.push_back({input, [k](BoreholeDesign& d, double v) { setRows(d, k, v); }});
            } else {
                all.push_back({input, boreholeInputPlaces(input).front().set});
            }
        }
        return all;
    }();
    return inputs;
}

// The loads of the zone a design keeps, drawn inside the loads rules.
struct DrawnLoad {
    LoadsInput input;
    std::function<void(Zone&, double)> set;
};

const std::vector<DrawnLoad>& drawnLoads() {
    static const std::vector<DrawnLoad> loads{
        {LoadsInput::BlockLoad,
         [](Zone& z, double v) {
             for (int b = 0; b < 4; ++b)
                 z.setGains(b, 0, v * (b + 1) / 4.0);
         }},
        {LoadsInput::BlockLoad,
         [](Zone& z, double v) {
             for (int b = 0; b < 4; ++b)
                 z.setGains(b, 1, v * (4 - b) / 4.0);
         }},
        {LoadsInput::FullLoadHours, [](Zone& z, double v) { z.setHours(0, v); }},
        {LoadsInput::FullLoadHours, [](Zone& z, double v) { z.setHours(1, v); }},
        {LoadsInput::DaysPerWeek, [](Zone& z, double v) { z.setDays(v); }},
        {LoadsInput::PumpCapacity, [](Zone& z, double v) { z.pump()->capacity[0] = v; }},
        {LoadsInput::PumpCapacity, [](Zone& z, double v) { z.pump()->capacity[1] = v; }},
        {LoadsInput::PumpPower, [](Zone& z, double v) { z.pump()->watts[0] = v; }},
        {LoadsInput::PumpPower, [](Zone& z, double v) { z.pump()->watts[1] = v; }},
        {LoadsInput::MonthlyLoad,
         [](Zone& z, double v) {
             for (int c = 0; c < 12; ++c)
                 z.setTotalLoads(c, 0, v * (1 + c % 3) / 3.0);
         }},
        {LoadsInput::MonthlyLoad,
         [](Zone& z, double v) {
             for (int c = 0; c < 12; ++c)
                 z.setTotalLoads(c, 1, v * (3 - c % 3) / 3.0);
         }},
        {LoadsInput::HourlyLoad,
         [](Zone& z, double v) {
             for (int h = 0; h < 8760; ++h)
                 z.setHourlyLoads(h, 0, (h / 24) % 365 > 120 && (h / 24) % 365 < 270 ? v : v / 8);
         }},
        {LoadsInput::HourlyLoad,
         [](Zone& z, double v) {
             for (int h = 0; h < 8760; ++h)
                 z.setHourlyLoads(h, 1, (h / 24) % 365 < 90 || (h / 24) % 365 > 300 ? v : v / 10);
         }},
    };
    return loads;
}

// The inputs only a coaxial bore or an energy pile reads.
const std::vector<Drawn>& coaxialInputs() {
    using D = BoreholeDesign&;
    static const std::vector<Drawn> inputs{
        {BhInput::PipeOuterDiameter, [](D d, double v) { d.borePipeDiameter[1][0] = v; }},
        {BhInput::PipeInnerDiameter, [](D d, double v) { d.borePipeDiameter[1][1] = v; }},
        {BhInput::Viscosity, [](D d, double v) { d.viscosity = v; }},
        {BhInput::BoreFlowRate, [](D d, double v) { d.boreFlowRate = v; }},
    };
    return inputs;
}
const std::vector<Drawn>& pileInputs() {
    using D = BoreholeDesign&;
    static const std::vector<Drawn> inputs{
        {BhInput::PileDiameter, [](D d, double v) { d.pileDimension[0] = v; }},
        {BhInput::PileWallThickness, [](D d, double v) { d.pileDimension[1] = v; }},
        {BhInput::CementConductivity, [](D d, double v) { d.cementConductivity = v; }},
    };
    return inputs;
}

// A design with three to five of its inputs and one to three of its loads
// drawn at random inside their rules, on a U-tube (half the designs), a
// coaxial bore or an energy pile; `drawn` lists them, to repeat a run.
BoreholeDesign randomDesign(std::mt19937& rng, std::string& drawn) {
    BoreholeDesign d = standardDesign();
    const auto pick = [&rng](size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(rng); };
    const size_t kind = pick(4);
    std::vector<Drawn> candidates = drawnInputs();
    if (kind == 2) {
        test::makePlainCoaxial(d);
        candidates.insert(candidates.end(), coaxialInputs().begin(), coaxialInputs().end());
        drawn += "coaxial; ";
    } else if (kind == 3) {
        test::makeEnergyPile(d);
        candidates.insert(candidates.end(), pileInputs().begin(), pileInputs().end());
        drawn += "energy pile; ";
    }
    const size_t inputs = 3 + pick(3), loads = 1 + pick(3);
    for (size_t k = 0; k < inputs; ++k) {
        const Drawn& i = candidates[pick(candidates.size())];
        InputRule r = boreholeRule(i.input);
        // Fields of a few bores each way and runs of a few years: the sweeps
        // try the ends of these rules one at a time.
        if (i.input == BhInput::RowsAcross || i.input == BhInput::RowsDown) r.min = 1, r.max = 8;
        // Pipes and bores of the sizes they come in, so most runs reach the
        // engine (the bore sweeps try the ends of these rules).
        const bool pipe = i.input == BhInput::PipeOuterDiameter || i.input == BhInput::PipeInnerDiameter;
        if (pipe) r.max = kind == 2 ? 8 : 3;
        if (i.input == BhInput::BoreholeDiameter) r.max = 12;
        if (i.input == BhInput::PileDiameter || i.input == BhInput::PileWallThickness) r.max = 60;
        if (i.input == BhInput::PredictionTime) r.max = 5;
        const double v = test::randomSpreadValue(r, rng);
        i.set(d, v);
        drawn += r.name.toStdString() + " " + QString::number(v, 'g', 10).toStdString() + "; ";
    }
    for (size_t k = 0; k < loads; ++k) {
        const size_t which = pick(drawnLoads().size());
        const DrawnLoad& l = drawnLoads()[which];
        const InputRule r = loadsRule(l.input);
        const double v = test::randomSpreadValue(r, rng);
        l.set(*d.ZoneList[0], v);
        drawn += "load " + std::to_string(which) + " " + r.name.toStdString() + " " +
                 QString::number(v, 'g', 10).toStdString() + "; ";
    }
    // The pipe resistances as the bore page derives them from the diameters.
    for (int pipe = 0; pipe < 2; ++pipe)
        if (const std::optional<double> r = derivedPipeResistance(d, pipe))
            d.pipeResistance[size_t(pipe)] = *r;
    return d;
}

// A message names an input of the design or of its loads.
bool namesAnInput(const QString& message) {
    for (const BhInput input : everyInput<BhInput>())
        if (message.contains(boreholeRule(input).name, Qt::CaseInsensitive)) return true;
    for (const LoadsInput input : everyInput<LoadsInput>())
        if (message.contains(loadsRule(input).name, Qt::CaseInsensitive)) return true;
    return false;
}

struct Outcome {
    bool completed = false;
    bool refused = false;
};

// One design through Calculate and its three files.
Outcome roadOf(BoreholeDesign d, Method method, const QString& folder) {
    Outcome out;
    Host host;
    host.design = &d;
    test::QuietCalculationView view;
    BoreholeCalculation calc(d, host, view);
    if (method != DesignDay) calc.selectDesignMethod(method);
    calc.calculate(0);
    for (const QString& m : host.messages)
        EXPECT_FALSE(test::showsSolverWords(m)) << m.toStdString();
    const QString why = host.messages.join(QLatin1Char(' '));
    if (!calc.lastRunCompleted()) {
        out.refused = true;
        if (std::getenv("CORVANE_ROAD_WHY")) std::cout << "refused: " << why.left(90).toStdString() << "\n";
        EXPECT_FALSE(host.messages.isEmpty()) << "a run that gives no result says why";
        // A field too small for its loads says to add bores or length.
        if (!why.contains(ProgramText(16100, QString()))) {
            EXPECT_TRUE(namesAnInput(why)) << why.toStdString();
        }
        EXPECT_FALSE((resultsStateOf(d) == ResultsState::Current));
    } else {
        out.completed = true;
        EXPECT_TRUE((resultsStateOf(d) == ResultsState::Current));
        const BoreholeResults& r = d.results.value();
        for (int m = 0; m < 2; ++m) {
            SCOPED_TRACE("mode " + std::to_string(m));
            EXPECT_TRUE(std::isfinite(r.totalLength[m]) && r.totalLength[m] >= 0) << r.totalLength[m];
            // A side with a load and no length says why.
            if (r.peakLoad[m] > 0 && !(r.totalLength[m] > 0)) {
                EXPECT_FALSE(host.messages.isEmpty());
            }
            EXPECT_TRUE(test::soundTemperatureF(r.inletTemp[m])) << r.inletTemp[m];
            EXPECT_TRUE(test::soundTemperatureF(r.unitOutletTemp[m])) << r.unitOutletTemp[m];
            for (const double v : {r.heatPumpCOP[m], r.systemCOP[m], r.seasonalCOP[m], r.heatPumpPower[m],
                                   r.systemFlow[m], r.peakLoad[m]})
                EXPECT_TRUE(std::isfinite(v)) << v;
            // The system takes the units' power and more: no better than the units.
            if (r.heatPumpCOP[m] > 0 && r.systemCOP[m] > 0) {
                EXPECT_LE(r.systemCOP[m], r.heatPumpCOP[m] * (1 + 1e-9));
            }
            if (method != DesignDay) {
                for (const double t : {r.inletAvgMaxMin[m][0], r.inletPkMaxMin[m][0], r.outletAvgMaxMin[m],
                                       r.outletPkMaxMin[m]})
                    EXPECT_TRUE(test::soundTemperatureF(t)) << t;
            }
        }
    }

    // Save As and reopen: the design file, the zone file of its loads, the settings.
    const QString designPath = QDir(folder).filePath(QStringLiteral("Road.cvn"));
    QFile::remove(designPath);
    // Every value of the design is one its box takes: every writer writes it
    // (the design file as the window saves it, with the digest of its loads).
    BoreholeDesign saving = d;
    saving.loadsDigest = loadsDigest(d, boreholeLoadsRules(d));
    const DesignFileResult saved = writeBoreholeDesignFile(designPath, saving);
    EXPECT_TRUE(saved.ok) << saved.message.toStdString();
    if (saved.ok) {
        BoreholeDesign back = standardDesign();
        const DesignFileResult read = readBoreholeDesignFile(designPath, back, folder);
        EXPECT_TRUE(read.ok) << read.message.toStdString();
        if (read.ok) {
            takeCarriedLoads(back, d); // the loads of its zone file
            EXPECT_EQ(boreholeDesignFileLines(back), boreholeDesignFileLines(saving));
            EXPECT_EQ(resultsStateOf(back), resultsStateOf(d));
            EXPECT_TRUE(back.results.value() == d.results.value());
        }
    }
    std::vector<std::shared_ptr<Zone>> zones{d.ZoneList[0]};
    const QStringList zoneLines = zoneFileLines(zones, zoneFileConditionsOf(d), false, noHourlyFileText());
    const QString zonePath = QDir(folder).filePath(QStringLiteral("Road.zon"));
    QFile::remove(zonePath);
    QString zoneError;
    const bool zoneSaved = writeZoneFile(zonePath, zoneLines, &zoneError);
    EXPECT_TRUE(zoneSaved) << zoneError.toStdString();
    if (zoneSaved) {
        try {
            const ZoneFileContent c = readZoneFile(zonePath, QStringLiteral("Zone"), QString());
            EXPECT_EQ(zoneFileLines(c.zones, c.conditions, false, noHourlyFileText()), zoneLines);
        } catch (const VbError& e) {
            ADD_FAILURE() << "the zone file written does not open: " << e.messageText().toStdString();
        }
    }
    const QString settingsPath = QDir(folder).filePath(QStringLiteral("cvnbh.ini"));
    QFile::remove(settingsPath);
    const SettingsFileResult settings = writeBoreholeSettingsFile(settingsPath, d);
    EXPECT_TRUE(settings.ok) << settings.message.toStdString();
    if (settings.ok) {
        BoreholeDesign back = standardDesign();
        const SettingsFileResult read = readBoreholeSettingsFile(settingsPath, back, false, QString());
        EXPECT_TRUE(read.ok) << read.message.toStdString();
        if (read.ok) {
            EXPECT_EQ(boreholeSettingsFileLines(back), boreholeSettingsFileLines(d));
        }
    }
    return out;
}

// Designs per method in the normal run; CORVANE_ROAD_DESIGNS sets the count
// of the long developer check.
int designCount(Method m) {
    if (const char* v = std::getenv("CORVANE_ROAD_DESIGNS"))
        if (const int n = std::atoi(v); n > 0) return n;
    return m == Hourly ? 200 : 250;
}

class BoreholeRoadProperty : public ::testing::TestWithParam<Method> {
protected:
    static void SetUpTestSuite() { ASSERT_NE(loadResourceLibrary(1033), 0); }
};

} // namespace

// Every input with a member is drawn or says why not: an input added to the
// rules is drawn by itself, and one left out has no member.
TEST(BoreholeRoadInputs, EveryInputIsDrawnOrSaysWhyNot) {
    for (const BhInput input : everyInput<BhInput>()) {
        const bool drawn = test::sweeps(drawnInputs(), input);
        EXPECT_NE(drawn, notDrawn().count(input) == 1) << boreholeRule(input).name.toStdString();
    }
}

TEST_P(BoreholeRoadProperty, RandomDesignsRunSoundlyOrAreRefusedNamingAnInputAndReopenEqual) {
    const Method method = GetParam();
    QTemporaryDir folder;
    std::mt19937 rng(20261219u + unsigned(method));
    const int n = designCount(method);
    int completed = 0, refused = 0;
    const auto start = std::chrono::steady_clock::now();
    for (int k = 0; k < n; ++k) {
        std::string drawn;
        const BoreholeDesign d = randomDesign(rng, drawn);
        SCOPED_TRACE("design " + std::to_string(k) + ": " + drawn);
        const Outcome o = roadOf(d, method, folder.path());
        completed += o.completed;
        refused += o.refused;
        if (::testing::Test::HasFailure()) break; // the first design at fault, to repeat it
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::cout << methodName(method) << ": " << completed << " completed, " << refused << " refused of " << n
              << " in " << seconds << " s\n";
    // The road reaches the engine: most random designs inside the rules run.
    if (!::testing::Test::HasFailure()) {
        EXPECT_GT(completed, n / 4);
    }
}

INSTANTIATE_TEST_SUITE_P(Methods, BoreholeRoadProperty, ::testing::Values(DesignDay, Monthly, Hourly),
                         [](const auto& info) { return std::string(methodName(info.param)); });

// Designs measured once as ending in a solver's words ("Results do not
// converge ... Iterations = 6"): each now ends in a message that names the
// inputs to change.
TEST(BoreholeRoadCases, DesignsThatOnceNamedTheIterationsNameTheirInputs) {
    ASSERT_NE(loadResourceLibrary(1033), 0);
    const struct {
        const char* what;
        std::function<void(BoreholeDesign&)> change;
        std::vector<BhInput> named;
    } cases[] = {
        {"ground 120 F, inlets 90 / 40",
         [](BoreholeDesign& d) {
             d.groundTemp = 120, d.inletTemp = {90, 40};
         },
         {BhInput::GroundTemperature, BhInput::CoolingInlet}},
        {"ground 150 F, inlets 90 / 40",
         [](BoreholeDesign& d) {
             d.groundTemp = 150, d.inletTemp = {90, 40};
         },
         {BhInput::GroundTemperature, BhInput::CoolingInlet}},
        {"ground 176 F, inlets 90 / 40",
         [](BoreholeDesign& d) {
             d.groundTemp = 176, d.inletTemp = {90, 40};
         },
         {BhInput::GroundTemperature, BhInput::CoolingInlet}},
        {"ground 212 F, inlets 90 / 40",
         [](BoreholeDesign& d) {
             d.groundTemp = 212, d.inletTemp = {90, 40};
         },
         {BhInput::GroundTemperature, BhInput::CoolingInlet}},
        {"ground 100 F, flow 1 gpm/ton",
         [](BoreholeDesign& d) {
             d.groundTemp = 100, d.flowRate = 1, d.inletTemp = {90, 40};
         },
         {BhInput::GroundTemperature}},
        {"heating inlet 0.5 F, ground 212 F",
         [](BoreholeDesign& d) {
             d.groundTemp = 212, d.inletTemp = {90, 0.5};
         },
         {BhInput::GroundTemperature}},
        {"heat pump power 100 000 kW",
         [](BoreholeDesign& d) { d.ZoneList[0]->pump()->watts[0] = d.ZoneList[0]->pump()->watts[1] = 1e5; },
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        BoreholeDesign d = standardDesign();
        c.change(d);
        Host host;
        host.design = &d;
        test::QuietCalculationView view;
        BoreholeCalculation calc(d, host, view);
        calc.calculate(0);
        const QString why = host.messages.join(QLatin1Char(' '));
        std::cout << c.what << ": " << why.toStdString() << "\n";
        EXPECT_FALSE(test::showsSolverWords(why)) << why.toStdString();
        if (calc.lastRunCompleted()) continue;
        EXPECT_TRUE(namesAnInput(why)) << why.toStdString();
        for (const BhInput input : c.named)
            EXPECT_TRUE(why.contains(boreholeRule(input).name, Qt::CaseInsensitive)) << why.toStdString();
    }
}
