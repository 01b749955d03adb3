// The road of each borehole input, walked input by input: the rule its box
// takes lies inside every rule its value meets further down (the loads
// windows' rule of the quantity a transfer carries, the line rule of the zone
// file the design keeps its loads in, the checks Calculate runs), and every
// value the box takes, together with what the bore page derives from it, is
// written by the design, zone and settings writers and read back by their
// readers. A writer never writes a line its reader refuses.
#include "borehole/core/BoreholeDefaults.h"
#include "borehole/core/BoreholeDesignFile.h"
#include "borehole/core/BoreholeInputPlaces.h"
#include "borehole/core/BoreholeInputRules.h"
#include "borehole/core/BoreholeResistance.h"
#include "borehole/core/BoreholeSettingsFile.h"
#include "borehole/tests/StandardDesign.h"
#include "common/core/FileFields.h"
#include "common/core/Resources.h"
#include "common/tests/RuleSweep.h"
#include "designframe/core/KeptZoneConditions.h"
#include "designframe/core/LinkedLoads.h"
#include "engineering/core/ExtraPower.h"
#include "loads/core/LoadsInputRules.h"
#include "loads/core/ZoneFile.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <type_traits>

using namespace cvn;

namespace {

class BoreholeRoad : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_NE(loadResourceLibrary(1033), 0); }
};

using Place = BhInputPlace;

// Every member each input is held in, by input: the rules' own list of them.
std::map<BhInput, std::vector<Place>> places() {
    std::map<BhInput, std::vector<Place>> all;
    for (const BhInput input : everyInput<BhInput>())
        if (!boreholeInputPlaces(input).empty()) all[input] = boreholeInputPlaces(input);
    return all;
}

// The new design of the window with a soil layer and the standard zone of loads.
BoreholeDesign startDesign() {
    BoreholeDesign d;
    applyBuiltInDefaults(d, false, QStringLiteral("/docs"));
    test::standardBlockDesign(d);
    d.ZoneList[0]->pump()->number = 1; // one unit of the zone's heat pump, as its box gives it
    test::oneClayLayer(d);
    return d;
}

// What the bore page works out when a pipe value changes: the pipe
// resistances from the diameters, then the borehole resistance.
void pageDerives(BoreholeDesign& d) {
    for (int pipe = 0; pipe < 2; ++pipe)
        if (const std::optional<double> r = derivedPipeResistance(d, pipe))
            d.pipeResistance[size_t(pipe)] = *r;
    (void)calculateBoreholeResistance(d, false);
}

QStringList zoneLinesOf(const BoreholeDesign& d) {
    std::vector<std::shared_ptr<Zone>> zones;
    for (int k = 0; k < d.zoneNumber; ++k)
        zones.push_back(d.ZoneList[size_t(k)]);
    return zoneFileLines(zones, zoneFileConditionsOf(d), false, noHourlyFileText());
}

// `inner` takes nothing `outer` refuses.
bool liesInside(const InputRule& inner, const InputRule& outer) {
    if (outer.min) {
        if (!inner.min || *inner.min < *outer.min) return false;
        if (*inner.min == *outer.min && outer.minExclusive && !inner.minExclusive) return false;
    }
    if (outer.max) {
        if (!inner.max || *inner.max > *outer.max) return false;
        if (*inner.max == *outer.max && outer.maxExclusive && !inner.maxExclusive) return false;
    }
    return !outer.integer || inner.integer;
}

std::string range(const InputRule& r) {
    return (r.minExclusive ? "(" : "[") + QString::number(r.min.value_or(-1e300)).toStdString() + ", " +
           QString::number(r.max.value_or(1e300)).toStdString() + (r.maxExclusive ? ")" : "]");
}

} // namespace

// The place table reaches every input: an input added without its places fails here.
TEST_F(BoreholeRoad, EveryInputHasItsPlacesInTheDesign) {
    for (const BhInput input : everyInput<BhInput>())
        EXPECT_TRUE(places().count(input)) << boreholeRule(input).name.toStdString() << " has no place";
}

// The quantities the loads transfers carry into a design, each by its loads
// rule: the input whose member a carried value lands in has a box rule
// inside that loads rule. Found by carrying a marked value in, so a carried
// quantity added later is walked without being listed here.
TEST_F(BoreholeRoad, TheBoxRuleLiesInsideTheLoadsRuleOfEveryCarriedQuantity) {
    int checked = 0;
    for (const CarriedQuantity& q : carriedQuantities()) {
        if (q.carrier != Carrier::Design || !q.rule || !q.setDesign) continue;
        for (int i = 0; i < q.count; ++i) {
            const LoadsInput loadsInput = i == 1 && q.heatingRule ? *q.heatingRule : *q.rule;
            const InputRule loads = loadsRule(loadsInput);
            const double marker = 12.3456789 + i;
            BoreholeDesign d = startDesign();
            q.setDesign(d, i, marker);
            bool landed = false;
            for (const auto& [input, list] : places())
                for (const Place& p : list) {
                    if (p.get(d) != marker) continue;
                    landed = true;
                    ++checked;
                    const InputRule box = boreholeRule(input);
                    EXPECT_TRUE(liesInside(box, loads))
                        << q.name << " " << i << ": box " << box.name.toStdString() << " " << range(box)
                        << " beyond the loads rule " << range(loads);
                }
            EXPECT_TRUE(landed) << q.name << " " << i << " lands in no input of the borehole design";
        }
    }
    EXPECT_GE(checked, 3); // the loop flow and both inlets at least
}

// Each input's value written into the zone file the design keeps, marked:
// the line it lands on is read by a rule that takes everything the box takes.
TEST_F(BoreholeRoad, TheBoxRuleLiesInsideTheZoneFileLineRuleOfEveryValueWrittenThere) {
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("Road.zon"));
    int checked = 0;
    for (const auto& [input, list] : places())
        for (const Place& p : list) {
            const InputRule box = boreholeRule(input);
            BoreholeDesign d = startDesign();
            const double marker =
                QString::number(*box.min + (*box.max - *box.min) * 0.0123456, 'g', 9).toDouble();
            if (!box.accepts(marker)) continue;
            p.set(d, marker);
            const QStringList lines = zoneLinesOf(d);
            const QStringList before = zoneLinesOf(startDesign());
            ASSERT_TRUE(writeZoneFile(path, lines)) << p.what;
            const FileFields fields = zoneFileFields(path);
            for (const FileField& f : fields) {
                if (f.line < 1 || f.line > lines.size()) continue;
                if (lines[f.line - 1] == before[f.line - 1]) continue;
                ++checked;
                EXPECT_TRUE(liesInside(box, f.rule))
                    << p.what << " on line " << f.line << ": box " << range(box) << " beyond the line's rule "
                    << f.rule.name.toStdString() << " " << range(f.rule);
            }
        }
    EXPECT_GE(checked, 7); // flow, both inlets, four load-side temperatures
}

// Every value the box takes of every input, at each of its places, with what
// the bore page derives from it: the design file and the settings file write
// it and read it back equal, and the zone file the design keeps reads back.
TEST_F(BoreholeRoad, EveryValueTheBoxTakesIsWrittenAndReadBackByEveryFile) {
    for (const auto& [input, list] : places()) {
        const InputRule box = boreholeRule(input);
        for (const Place& p : list)
            for (const double v : test::sweepValuesAndNeighbours(box)) {
                SCOPED_TRACE(std::string(p.what) + " = " + QString::number(v, 'g', 12).toStdString());
                BoreholeDesign d = startDesign();
                p.set(d, v);
                // One row the other way: the bore count stays a 16-bit number.
                if (input == BhInput::RowsAcross) d.patternRows[1] = 1;
                if (input == BhInput::RowsDown) d.patternRows[0] = 1;
                pageDerives(d);
                const QStringList lines = boreholeDesignFileLines(d);
                BoreholeDesign back = startDesign();
                const DesignFileResult r =
                    readBoreholeDesignLines(lines, back, QStringLiteral("/docs"), QStringLiteral("Road.cvn"));
                ASSERT_TRUE(r.ok) << r.message.toStdString();
                EXPECT_EQ(boreholeDesignFileLines(back), lines);
                const QStringList settings = boreholeSettingsFileLines(d);
                BoreholeDesign fromSettings = startDesign();
                const SettingsFileResult s =
                    readBoreholeSettingsLines(settings, fromSettings, QStringLiteral("cvnbh.ini"));
                ASSERT_TRUE(s.ok) << s.message.toStdString();
                EXPECT_EQ(boreholeSettingsFileLines(fromSettings), settings);
                const std::optional<QString> zone =
                    zoneLinesRefusal(zoneLinesOf(d), QStringLiteral("Road.zon"));
                EXPECT_FALSE(zone.has_value()) << zone.value_or(QString()).toStdString();
            }
    }
}

// A design holding a value its reader refuses (set around the box, as an
// older build or an import could leave it) is not saved: each writer says
// why, naming the input, and leaves no file.
TEST_F(BoreholeRoad, AWriterRefusesALineItsReaderWouldRefuseNamingTheInput) {
    QTemporaryDir dir;
    const struct {
        const char* what;
        std::function<void(BoreholeDesign&)> change;
        BhInput named;
    } cases[] = {
        {"loop flow 0.7 gpm/ton", [](BoreholeDesign& d) { d.flowRate = 0.7; }, BhInput::FlowRate},
        {"loop flow 100 gpm/ton", [](BoreholeDesign& d) { d.flowRate = 100; }, BhInput::FlowRate},
        {"pipe resistance 10000", [](BoreholeDesign& d) { d.pipeResistance[0] = 10000; },
         BhInput::PipeResistance},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        BoreholeDesign d = startDesign();
        c.change(d);
        const QString design = QDir(dir.path()).filePath(QStringLiteral("Refused.cvn"));
        const DesignFileResult r = writeBoreholeDesignFile(design, d);
        EXPECT_FALSE(r.ok);
        EXPECT_FALSE(QFileInfo::exists(design));
        const QString zonePath = QDir(dir.path()).filePath(QStringLiteral("Refused.zon"));
        QString zoneError;
        const bool zoneWritten = writeZoneFile(zonePath, zoneLinesOf(d), &zoneError);
        const QString settingsPath = QDir(dir.path()).filePath(QStringLiteral("cvnbh.ini"));
        const SettingsFileResult s = writeBoreholeSettingsFile(settingsPath, d);
        EXPECT_FALSE(s.ok);
        EXPECT_FALSE(QFileInfo::exists(settingsPath));
        for (const QString& why : {r.message, s.message}) {
            EXPECT_TRUE(why.contains(boreholeRule(c.named).name, Qt::CaseInsensitive)) << why.toStdString();
            EXPECT_FALSE(test::showsSolverWords(why)) << why.toStdString();
        }
        // The zone file keeps the flow (its own name for it), not the pipes.
        if (c.named == BhInput::FlowRate) {
            EXPECT_FALSE(zoneWritten);
            EXPECT_FALSE(QFileInfo::exists(zonePath));
            const QString loopFlow = loadsRule(LoadsInput::LoopFlow).name;
            EXPECT_TRUE(zoneError.contains(loopFlow, Qt::CaseInsensitive)) << zoneError.toStdString();
        } else {
            EXPECT_TRUE(zoneWritten) << zoneError.toStdString();
            QFile::remove(zonePath);
        }
    }
}

// The pipe resistance the bore page derives from the diameters stays inside
// its rule for every pair of diameters the boxes take; pairs that give none
// (no inner diameter, an inner one not below the outer) derive nothing, and
// Calculate's check names the diameter.
TEST_F(BoreholeRoad, ThePipeResistanceDerivedFromTheDiametersStaysInsideItsRule) {
    const InputRule resistance = boreholeRule(BhInput::PipeResistance);
    const std::vector<double> outer = test::sweepValues(boreholeRule(BhInput::PipeOuterDiameter));
    const std::vector<double> inner = test::sweepValues(boreholeRule(BhInput::PipeInnerDiameter));
    for (const double o : outer)
        for (const double i : inner)
            for (int config = 0; config < 4; ++config) {
                BoreholeDesign d = startDesign();
                d.configuration = config;
                d.borePipeDiameter[0] = {o, i};
                const std::optional<double> r = derivedPipeResistance(d, 0);
                if (r) {
                    EXPECT_TRUE(resistance.accepts(*r)) << o << " / " << i << ": " << *r;
                    EXPECT_GT(o, i);
                } else if (config < 3) {
                    const std::optional<QString> why = uTubeBoreRefusal(d);
                    ASSERT_TRUE(why.has_value()) << o << " / " << i;
                    EXPECT_TRUE(
                        why->contains(boreholeRule(BhInput::PipeInnerDiameter).name, Qt::CaseInsensitive) ||
                        why->contains(boreholeRule(BhInput::PipeOuterDiameter).name, Qt::CaseInsensitive))
                        << why->toStdString();
                }
            }
    // The two edges by themselves.
    BoreholeDesign d = startDesign();
    d.configuration = 0;
    d.borePipeDiameter[0] = {1.315, 0.0};
    EXPECT_FALSE(derivedPipeResistance(d, 0).has_value()); // no inner diameter
    d.borePipeDiameter[0] = {1.315, 1.315};
    EXPECT_FALSE(derivedPipeResistance(d, 0).has_value()); // no wall
}

// The relations Calculate checks before the sizing, at their edges (values
// by hand): a side that carries a load needs its inlet on its own side of
// the ground, and a heat pump draws less power than its capacity.
TEST_F(BoreholeRoad, TheInletsAndTheHeatPumpPowerAreHeldToTheirRelationsAtTheirEdges) {
    const QString ground = boreholeRule(BhInput::GroundTemperature).name;
    BoreholeDesign d = startDesign();
    d.groundTemp = 55;
    d.peakLoad = {100, 80};
    d.hybridLoadPercent = {0, 0};
    const struct {
        double cooling, heating;
        std::optional<BhInput> named;
    } inlets[] = {
        {55.01, 54.99, std::nullopt},
        {55, 40, BhInput::CoolingInlet},
        {90, 55, BhInput::HeatingInlet},
        {40, 30, BhInput::CoolingInlet},
    };
    for (const auto& c : inlets) {
        d.inletTemp = {c.cooling, c.heating};
        const std::optional<QString> why = inletGroundRefusal(d);
        ASSERT_EQ(why.has_value(), c.named.has_value()) << c.cooling << " / " << c.heating;
        if (why) {
            EXPECT_TRUE(why->contains(boreholeRule(*c.named).name, Qt::CaseInsensitive))
                << why->toStdString();
            EXPECT_TRUE(why->contains(ground, Qt::CaseInsensitive)) << why->toStdString();
        }
    }
    // A side without a load, or whose load the hybrid system takes whole, is not held.
    d.inletTemp = {40, 30};
    d.peakLoad = {0, 80};
    EXPECT_FALSE(inletGroundRefusal(d).has_value());
    d.peakLoad = {100, 80};
    d.hybridLoadPercent = {100, 0};
    EXPECT_FALSE(inletGroundRefusal(d).has_value());

    // 96 kBtu/h moved for at most 96 / 3.412 = 28.136 kW drawn.
    const QString power = loadsRule(LoadsInput::PumpPower).name;
    BoreholeDesign p = startDesign();
    p.ZoneList[0]->setName(QStringLiteral("Lobby"));
    p.ZoneList[0]->pump()->capacity[0] = 96;
    p.ZoneList[0]->pump()->capacity[1] = 72;
    p.ZoneList[0]->pump()->watts[1] = 6;
    p.ZoneList[0]->pump()->watts[0] = 28.13;
    EXPECT_FALSE(heatPumpPowerRefusal(p).has_value());
    for (const double kw : {28.14, 1e5}) {
        p.ZoneList[0]->pump()->watts[0] = kw;
        const std::optional<QString> why = heatPumpPowerRefusal(p);
        ASSERT_TRUE(why.has_value()) << kw;
        EXPECT_TRUE(why->startsWith(QStringLiteral("Lobby: "))) << why->toStdString();
        EXPECT_TRUE(why->contains(power, Qt::CaseInsensitive)) << why->toStdString();
    }
    // No capacity, no unit to hold: nothing is checked.
    p.ZoneList[0]->pump()->capacity[0] = 0;
    EXPECT_FALSE(heatPumpPowerRefusal(p).has_value());
}

// The checks Calculate runs before any step, walked over every value the box
// takes of every input on the standard U-tube design: none refuses the value
// by a range of its own narrower than the box's ("Rows Across must be between
// 1 and ..." for a 0 the box took). A check may still refuse a value against
// another input (outer against inner diameter, inlet against ground). The
// checks of one kind of bore only, narrower than the boxes and refused at
// Calculate naming the input: a coaxial bore's diameters, flow per bore and
// bore length above 0, and a Quendra probe's cycle time, bore length, ground,
// soil and borehole resistance within what its simulators take.
TEST_F(BoreholeRoad, TheChecksBeforeTheRunRefuseNoValueTheBoxTakesByANarrowerRange) {
    for (const auto& [input, list] : places()) {
        const InputRule box = boreholeBoxRule(input);
        const QString ownRange = box.name + QStringLiteral(" must be ");
        for (const Place& p : list)
            for (const double v : test::sweepValuesAndNeighbours(box)) {
                BoreholeDesign d = startDesign();
                d.fixedLengthMode = true; // the bore length is read too
                p.set(d, v);
                if (input == BhInput::RowsAcross) d.patternRows[1] = 1;
                if (input == BhInput::RowsDown) d.patternRows[0] = 1;
                pageDerives(d);
                for (const std::optional<QString>& why : {boreholeInputRefusal(d), uTubeBoreRefusal(d)}) {
                    if (!why || !why->startsWith(ownRange)) continue;
                    // "X must be greater than Y": a relation to another input.
                    bool relation = false;
                    for (const BhInput other : everyInput<BhInput>())
                        relation = relation || (other != input &&
                                                why->contains(boreholeRule(other).name, Qt::CaseInsensitive));
                    EXPECT_TRUE(relation) << p.what << " = " << v << ": " << why->toStdString();
                }
            }
    }
}
