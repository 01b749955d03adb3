// The road of each surface water input: its box's rule, the loads check a
// run makes, the design file, the settings file and the zone file the design
// keeps. What the box accepts, every step further down accepts too, and a
// value derived from inputs (the required input power, the ground
// temperature at header depth) stays inside the rules it is read by.
#include "common/core/Format.h"
#include "common/core/Resources.h"
#include "designframe/core/LinkedLoads.h"
#include "loads/core/LoadsInputRules.h"
#include "loads/core/ZoneFile.h"
#include "surfacewater/core/SurfaceWaterFiles.h"
#include "surfacewater/core/SurfaceWaterInputRules.h"
#include "surfacewater/tests/SurfaceWaterFixture.h"
#include "surfacewater/tests/SurfaceWaterInputSetters.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <map>
#include <string>

using namespace cvn;

namespace {

QString limits(const InputRule& r) {
    const auto number = [](const std::optional<double>& v) {
        return v ? QString::number(*v, 'g', 12) : QStringLiteral("none");
    };
    return QString::fromLatin1(r.minExclusive ? "(" : "[") + number(r.min) + QStringLiteral(" .. ") +
           number(r.max) + QString::fromLatin1(r.maxExclusive ? ")" : "]") +
           (r.integer ? QStringLiteral(" whole") : QString());
}

// Whether every value `inner` takes, `outer` takes too; why not in `why`.
bool liesInside(const InputRule& inner, const InputRule& outer, bool innerHeldWhole, std::string& why) {
    why = limits(inner).toStdString() + " within " + limits(outer).toStdString();
    if (outer.min) {
        if (!inner.min || *inner.min < *outer.min) return false;
        if (*inner.min == *outer.min && outer.minExclusive && !inner.minExclusive) return false;
    }
    if (outer.max) {
        if (!inner.max || *inner.max > *outer.max) return false;
        if (*inner.max == *outer.max && outer.maxExclusive && !inner.maxExclusive) return false;
    }
    if (outer.integer && !inner.integer && !innerHeldWhole) return false;
    return true;
}

// Inputs whose box rounds a typed fraction to a whole number before the
// design holds it: their rule takes fractions, the value held is whole.
bool heldWhole(SwInput input) {
    return input == SwInput::ParallelCircuits;
}

// The rules an input meets outside the design's own files, as the loads
// window and its zone file read them.
std::vector<std::pair<std::string, InputRule>> furtherDown(SwInput input) {
    const ZoneFileRules& zone = zoneFileRules();
    switch (input) {
    case SwInput::CoolingInlet:
        return {{"loads check", loadsRule(LoadsInput::CoolingInlet)}, {"zone file", zone.loopTemperature}};
    case SwInput::HeatingInlet:
        return {{"loads check", loadsRule(LoadsInput::HeatingInlet)}, {"zone file", zone.loopTemperature}};
    case SwInput::FlowRate:
        return {{"loads check", loadsRule(LoadsInput::LoopFlow)}, {"zone file", zone.loopFlow}};
    default:
        return {};
    }
}

// The rules the readers read an input's lines by, from the readers' own
// field lists of a written file.
std::map<SwInput, std::vector<std::pair<std::string, InputRule>>> readerRules() {
    std::map<SwInput, std::vector<std::pair<std::string, InputRule>>> out;
    const SurfaceWaterDesign d = test::everyValueSet();
    const std::pair<const char*, SurfaceWaterFileFields> files[] = {
        {"design file", surfaceWaterDesignFileFields(surfaceWaterDesignFileLines(d))},
        {"settings file", surfaceWaterSettingsFileFields(surfaceWaterSettingsFileLines(d))}};
    for (const auto& [file, fields] : files)
        for (const SwInputLine& held : fields.inputs)
            for (const FileField& f : fields.numbers)
                if (f.line == held.line)
                    out[held.input].push_back(
                        {std::string(file) + " line " + std::to_string(f.line), f.rule});
    return out;
}

class SurfaceWaterRoad : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_EQ(loadResourceLibrary(1033), 1033); }
};

} // namespace

// Every input: its box's rule lies inside the loads check's and the zone
// file's rule where it meets them, and inside the rule of every line of the
// design and settings files that holds it; every input is held by some line
// of the design file.
TEST_F(SurfaceWaterRoad, EveryBoxRuleLiesInsideEveryRuleFurtherDown) {
    const auto readers = readerRules();
    const SurfaceWaterFileFields designFields =
        surfaceWaterDesignFileFields(surfaceWaterDesignFileLines(test::everyValueSet()));
    for (const SwInput input : everyInput<SwInput>()) {
        const InputRule box = surfaceWaterRule(input);
        SCOPED_TRACE(box.name.toStdString());
        std::vector<std::pair<std::string, InputRule>> road = furtherDown(input);
        if (readers.count(input)) road.insert(road.end(), readers.at(input).begin(), readers.at(input).end());
        bool inDesignFile = false;
        for (const SwInputLine& held : designFields.inputs)
            inDesignFile = inDesignFile || held.input == input;
        EXPECT_TRUE(inDesignFile) << "no line of the design file holds it";
        for (const auto& [where, rule] : road) {
            std::string why;
            EXPECT_TRUE(liesInside(box, rule, heldWhole(input), why)) << where << ": " << why;
        }
        // A replacement the box puts in place of a refused entry is a value
        // the rule takes.
        if (box.replacement) {
            EXPECT_TRUE(box.accepts(*box.replacement)) << *box.replacement;
        }
        // A range the engine can compute over: finite on both sides.
        EXPECT_TRUE(box.min && box.max) << "no range";
    }
}

// The values derived from inputs stay inside the rules they are held to,
// for every input the boxes accept: the required input power from the
// shaft power and the motor efficiency, the ground temperature at header
// depth from the ground temperature and the air temperature swing.
TEST_F(SurfaceWaterRoad, DerivedValuesStayInsideTheirRulesForEveryAcceptedInput) {
    const InputRule shaft = surfaceWaterRule(SwInput::PumpShaftPower);
    const InputRule efficiency = surfaceWaterRule(SwInput::PumpMotorEfficiency);
    const InputRule input = surfaceWaterRule(SwInput::InputPower);
    // The largest shaft power over the smallest efficiency; by hand:
    // 10000 kW at 1 % draws 1 000 000 kW.
    const double most = requiredInputPower(*shaft.max, *efficiency.min);
    EXPECT_DOUBLE_EQ(most, *shaft.max * 100.0 / *efficiency.min);
    EXPECT_TRUE(input.accepts(most)) << most;
    // Just above the smallest efficiency too (an efficiency of 0 itself
    // derives no power).
    EXPECT_TRUE(input.accepts(requiredInputPower(*shaft.max, *efficiency.min + 1e-6)));
    EXPECT_TRUE(input.accepts(requiredInputPower(*shaft.min, *efficiency.max)));
    // The table held for the loop: a temporary's element would not outlive its first pass.
    const auto rules = readerRules();
    for (const auto& [where, rule] : rules.at(SwInput::InputPower))
        EXPECT_TRUE(rule.accepts(most)) << where;

    // The ground wave at depth 0 swings by the whole air swing about the
    // ground temperature: the corrected temperature spans ground -/+ swing.
    const InputRule ground = surfaceWaterRule(SwInput::GroundTemperature);
    const InputRule swing = surfaceWaterRule(SwInput::AirTemperatureSwing);
    const InputRule corrected = surfaceWaterRule(SwInput::CorrectedGroundTemperature);
    for (double tm : {*ground.min, *ground.max})
        for (double days : {0.0, 182.0, 365.0}) {
            SurfaceWaterDesign d = test::standardSurfaceWaterDesign();
            d.groundTemp = tm;
            d.airTempSwing = *swing.max;
            d.headerDepth = 0;
            d.extremeDay = {int16_t(days), 0};
            calculateCorrectedGroundTemperature(d);
            for (int i = 0; i < 2; ++i) {
                EXPECT_TRUE(corrected.accepts(d.correctedGroundTemp[size_t(i)]))
                    << tm << " " << days << ": " << d.correctedGroundTemp[size_t(i)];
                EXPECT_LE(std::fabs(d.correctedGroundTemp[size_t(i)] - tm), *swing.max + 1e-9);
            }
        }
}

// Each input at either end of its box's rule: the design saves (its design
// file, settings file and zone file each read back), and the files read back
// to the same lines.
TEST_F(SurfaceWaterRoad, EachInputAtTheEndsOfItsRuleIsSavedAndReadBack) {
    EXPECT_EQ(test::inputsWithoutSetter(), std::vector<int>{});
    for (const test::SwSetter& s : test::everySetter()) {
        const InputRule rule = surfaceWaterRule(s.input);
        for (double v : {*rule.min, *rule.max}) {
            if (rule.minExclusive && v == *rule.min) v = std::nextafter(v, *rule.max);
            if (rule.maxExclusive && v == *rule.max) v = std::nextafter(v, *rule.min);
            SCOPED_TRACE(rule.name.toStdString() + " = " + fileNumber(v).toStdString());
            SurfaceWaterDesign d = test::everyValueSet();
            s.set(d, v);
            const std::optional<QString> refused = surfaceWaterSaveRefusal(d);
            EXPECT_FALSE(refused.has_value()) << refused.value_or(QString()).toStdString();
            const QStringList lines = surfaceWaterDesignFileLines(d);
            SurfaceWaterDesign back;
            const DesignFileResult read = readSurfaceWaterDesignLines(lines, back, QDir::tempPath());
            ASSERT_TRUE(read.ok) << read.message.toStdString();
            takeCarriedLoads(back, d); // the loads come back through the zone file
            EXPECT_EQ(surfaceWaterDesignFileLines(back), lines);
            const QStringList settings = surfaceWaterSettingsFileLines(d);
            SurfaceWaterDesign fresh;
            ASSERT_TRUE(readSurfaceWaterSettingsLines(settings, fresh).ok);
            EXPECT_EQ(surfaceWaterSettingsFileLines(fresh), settings);
            const QStringList zone = surfaceWaterZoneFileLines(d);
            const ZoneFileContent c =
                readZoneFileLines(zone, QStringLiteral("lake.zon"), QStringLiteral("Zone"), {});
            EXPECT_EQ(zoneFileLines(c.zones, c.conditions, false, c.hourlyDataFile), zone);
        }
    }
}

// A value the readers refuse is never written: the writers refuse the file
// naming the input, and write nothing.
TEST_F(SurfaceWaterRoad, AWriterRefusesAFileItsReaderWouldRefuseNamingTheInput) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("lake.cvn"));
    const QString ini = dir.filePath(QStringLiteral("cvnsw.ini"));
    SurfaceWaterDesign d = test::everyValueSet();
    d.specificHeat = 0.01; // no fluid
    const DesignFileResult w = writeSurfaceWaterDesignFile(path, d);
    EXPECT_FALSE(w.ok);
    EXPECT_TRUE(w.message.contains(surfaceWaterRule(SwInput::SpecificHeat).name)) << w.message.toStdString();
    EXPECT_FALSE(QFileInfo::exists(path));
    const SettingsFileResult s = writeSurfaceWaterSettingsFile(ini, d);
    EXPECT_FALSE(s.ok);
    EXPECT_TRUE(s.message.contains(surfaceWaterRule(SwInput::SpecificHeat).name)) << s.message.toStdString();
    EXPECT_FALSE(QFileInfo::exists(ini));
    const std::optional<QString> why = surfaceWaterSaveRefusal(d);
    ASSERT_TRUE(why.has_value());
    EXPECT_TRUE(why->contains(surfaceWaterRule(SwInput::SpecificHeat).name)) << why->toStdString();
}

// A heat pump performance the loads window worked out at an inlet
// temperature, which the zone file cannot hold (a COP below 0 at 212 F),
// keeps the design from being saved, naming that inlet temperature.
TEST_F(SurfaceWaterRoad, APumpPerformanceTheZoneFileCannotHoldNamesItsInlet) {
    for (int m = 0; m < 2; ++m) {
        SurfaceWaterDesign d = test::everyValueSet();
        d.inletTemp[size_t(m)] = 212;
        d.ZoneList[0]->pump()->efficiency[m] = -0.4;
        const std::optional<QString> why = surfaceWaterSaveRefusal(d);
        ASSERT_TRUE(why.has_value()) << m;
        const InputRule inlet = surfaceWaterRule(m == 0 ? SwInput::CoolingInlet : SwInput::HeatingInlet);
        EXPECT_TRUE(why->contains(inlet.name)) << why->toStdString();
        EXPECT_TRUE(why->contains(QStringLiteral("212"))) << why->toStdString();
        EXPECT_TRUE(why->contains(zoneFileRules().efficiency.name)) << why->toStdString();
    }
}
