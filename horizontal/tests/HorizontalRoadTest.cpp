// A value of the horizontal design on its way: the box's rule (the one the
// check before Calculate uses too) against every rule it meets further down
// (the design file's reader, cvnhz.ini's, the zone file's and the loads
// rules of the loads window), found by writing each input at a value of its
// own and looking for the lines and quantities that changed; and values the
// layout derives that leave their reader's rule, refused at Calculate and at
// the save, naming the input.
#include "horizontal/tests/HorizontalRoad.h"
#include "common/core/Resources.h"
#include "common/core/TextFile.h"
#include "common/tests/RuleSweep.h"
#include "designframe/core/LinkedLoads.h"
#include "designframe/ui/DesignFrame.h"
#include "horizontal/core/HorizontalDesignFile.h"
#include "horizontal/core/HorizontalInputRules.h"
#include "horizontal/tests/HorizontalFixture.h"
#include "loads/core/ZoneFile.h"

#include <QDir>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <set>

using namespace cvn;
using namespace cvn::hz;
using cvn::hz::test::heldInput;
using cvn::hz::test::heldInputs;
using cvn::hz::test::rangeText;
using cvn::hz::test::ruleLiesInside;

namespace {

class HorizontalRoad : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_NE(loadResourceLibrary(1033), 0); }
};

// A value inside the rule that no standard design holds: a third of the way
// up its range, a few digits as typed.
double markerOf(const InputRule& r) {
    double v = *r.min + (*r.max - *r.min) * 0.3173;
    v = QString::number(v, 'g', 4).toDouble();
    if (r.integer) v = std::floor(v);
    if (!r.accepts(v)) v = r.replacement.value_or(*r.max);
    return v;
}

// The (line, place) of the numbers that differ between two files' lines.
std::set<std::pair<int, int>> changedItems(const QStringList& before, const QStringList& after) {
    std::set<std::pair<int, int>> out;
    for (int i = 0; i < std::min(before.size(), after.size()); ++i) {
        if (before[i] == after[i]) continue;
        const QStringList a = before[i].split(u','), b = after[i].split(u',');
        for (int k = 0; k < std::max(a.size(), b.size()); ++k)
            if (k >= a.size() || k >= b.size() || a[k] != b[k]) out.insert({i + 1, k});
    }
    return out;
}

// Every changed number of a file is a listed field whose rule holds the
// input's rule; returns the number of fields checked.
int expectFieldsHoldTheRule(const char* file, const InputRule& rule, const QStringList& before,
                            const QStringList& after, const FileFields& fields,
                            const TextFileFields& texts = {}) {
    int checked = 0;
    for (const auto& changed : changedItems(before, after)) {
        const auto line = changed.first;
        const auto item = changed.second;
        // A text line read by a rule of its own (the digest of the loads).
        if (std::any_of(texts.begin(), texts.end(), [&](const TextFileField& t) { return t.line == line; }))
            continue;
        SCOPED_TRACE(std::string(file) + " line " + std::to_string(line) + " item " + std::to_string(item));
        const auto it = std::find_if(fields.begin(), fields.end(),
                                     [&](const FileField& f) { return f.line == line && f.item == item; });
        if (it == fields.end()) {
            ADD_FAILURE() << "a number the reader reads by no listed rule: " << after[line - 1].toStdString();
            continue;
        }
        EXPECT_TRUE(ruleLiesInside(rule, it->rule))
            << rangeText(rule) << " is not inside " << rangeText(it->rule);
        ++checked;
    }
    return checked;
}

QStringList zoneLines(const HorizontalDesign& d) {
    return zoneFileLines(d.ZoneList, zoneFileConditionsOf(d), false, noHourlyFileText());
}

} // namespace

TEST_F(HorizontalRoad, EveryInputIsHeld) {
    for (const HzInput input : everyInput<HzInput>())
        EXPECT_NE(heldInput(input), nullptr) << horizontalRule(input).name.toStdString();
}

// The heart of the road: whatever a box takes, every reader and every loads
// rule the value reaches takes too. The value is followed, not looked up:
// each input is written at a value of its own, and every number that changed
// in the design file, cvnhz.ini and the zone file, and every quantity the
// loads transfer hands on, is held against the input's rule.
TEST_F(HorizontalRoad, EveryRuleAValueMeetsFurtherDownTakesWhatItsBoxTakes) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString zonePath = QDir(dir.path()).filePath(QStringLiteral("road.zon"));
    HorizontalDesign base = cvn::hz::test::roadDesign(cvn::hz::test::standardDesign());
    base.workingZoneFile = QStringLiteral("road.zon");
    const QStringList designBefore = horizontalDesignFileLines(base);
    const QStringList settingsBefore = horizontalSettingsFileLines(base);
    const QStringList zoneBefore = zoneLines(base);
    const FileFields designFields = horizontalDesignFileFields(designBefore);
    const FileFields settingsFields = horizontalSettingsFileFields(settingsBefore);
    const TextFileFields designTexts = horizontalDesignFileTextFields(designBefore);
    ASSERT_FALSE(designTexts.empty());
    ASSERT_TRUE(writeZoneFile(zonePath, zoneBefore));
    const FileFields zoneFields = zoneFileFields(zonePath);
    ASSERT_FALSE(zoneFields.empty());
    const LoadsRules loads = horizontalLoadsRules(base);

    std::map<std::string, int> reached; // where the values went, to see the walk reach every place
    for (const HzInput input : everyInput<HzInput>()) {
        const InputRule rule = horizontalRule(input);
        SCOPED_TRACE(rangeText(rule));
        ASSERT_TRUE(rule.min && rule.max);
        HorizontalDesign d = base;
        heldInput(input)->set(d, markerOf(rule));

        reached["design file"] += expectFieldsHoldTheRule(
            "design file", rule, designBefore, horizontalDesignFileLines(d), designFields, designTexts);
        reached["cvnhz.ini"] += expectFieldsHoldTheRule("cvnhz.ini", rule, settingsBefore,
                                                        horizontalSettingsFileLines(d), settingsFields);
        reached["zone file"] +=
            expectFieldsHoldTheRule("zone file", rule, zoneBefore, zoneLines(d), zoneFields);
        forEachCarriedQuantity([&](const CarriedQuantity& q) {
            if (q.carrier != Carrier::Design || !carries(loads, q) || !q.ofDesign) return;
            for (int i = 0; i < q.count; ++i) {
                if (q.ofDesign(base, i) == q.ofDesign(d, i)) continue;
                const std::optional<LoadsInput> l = ruleOfValue(q, i);
                if (!l) continue; // a text or a flag: no number a run reads
                const InputRule further = loadsRule(*l);
                EXPECT_TRUE(ruleLiesInside(rule, further)) << q.name << ": " << rangeText(further);
                ++reached["loads"];
            }
        });
    }
    // The walk reached each place (a table or a lookup that went wrong finds
    // nothing and checks nothing).
    for (const char* place : {"design file", "cvnhz.ini", "zone file", "loads"})
        EXPECT_GT(reached[place], 0) << place;
}

// Each rule beyond the design that the table names holds the design's rule
// (the narrowing is what makes it so, and a rule changed in the loads or
// zone file tables later is seen here).
TEST_F(HorizontalRoad, TheDesignsRuleLiesInsideEveryStepOfItsRoad) {
    int steps = 0;
    for (const HzInput input : everyInput<HzInput>())
        for (const RoadStep& step : roadBeyondDesign(input)) {
            EXPECT_TRUE(ruleLiesInside(horizontalRule(input), step.rule))
                << rangeText(horizontalRule(input)) << " / " << rangeText(step.rule);
            ++steps;
        }
    EXPECT_EQ(steps, 6); // the inlets and the flow, each to the loads window and the zone file
    // The flow the design takes is the loads window's (1 to 50 gpm per ton).
    const InputRule flow = horizontalRule(HzInput::FlowRate);
    EXPECT_EQ(*flow.min, 1.0);
    EXPECT_EQ(*flow.max, 50.0);
}

// Values the layout derives from inputs each box takes, which the reader of
// the file they are written to refuses: each is refused at Calculate naming
// the input that derives it, and the design is as it was.
TEST_F(HorizontalRoad, DerivedValuesPastTheirReadersRuleAreRefusedNamingTheirInput) {
    const struct {
        const char* what;
        std::function<void(HorizontalDesign&)> change;
        HzInput named;
    } cases[] = {
        // 10 000 trenches 20 ft apart: a field 200 000 ft wide, its rule 100 000 ft.
        {"10000 trenches", [](HorizontalDesign& d) { d.trenchNumber = 10000; }, HzInput::TrenchNumber},
        // 5001 trenches 20 ft apart: 100 020 ft.
        {"5001 trenches", [](HorizontalDesign& d) { d.trenchNumber = 5001; }, HzInput::TrenchNumber},
        // A fixed field 100 000 ft wide with trenches 3 ft apart holds 33 333
        // trenches, the count's rule 32 767.
        {"fixed field of 33333 trenches",
         [](HorizontalDesign& d) {
             d.fixedLengthModeOn = true;
             d.fixedAreaDimensions[0] = 100000;
             d.trenchDimension[0] = 3;
         },
         HzInput::FieldWidth},
        // A slab 100 000 ft wide with pipe lines 1 ft apart: 100 000 lines, the rule 32 767.
        {"slab of 100000 pipe lines",
         [](HorizontalDesign& d) {
             d.energySlabModeOn = true;
             d.fixedAreaDimensions[0] = 100000;
             d.energySlabPipeSpacing = 1;
         },
         HzInput::SlabPipeSpacing},
        // A 10 000 kW pump shaft at 5 % needs 200 000 kW, the file's 10 000 kW.
        {"pump at 5 %",
         [](HorizontalDesign& d) {
             d.extraKW[1] = 10000;
             d.pumpMotorEfficiency = 5;
         },
         HzInput::MotorEfficiency},
    };
    for (const auto& c : cases) {
        HorizontalDesign d = cvn::hz::test::standardDesign();
        c.change(d);
        const QStringList before = horizontalDesignFileLines(d);
        const CalculateOutcome out = Calculate(d);
        EXPECT_EQ(out.result, CalculateResult::InvalidInput) << c.what;
        ASSERT_FALSE(out.messages.empty()) << c.what;
        const QString why = out.messages[0].text(resourceTexts());
        EXPECT_TRUE(why.startsWith(QStringLiteral("With ") + horizontalRule(c.named).name))
            << why.toStdString();
        EXPECT_EQ(horizontalDesignFileLines(d), before) << c.what;
    }
    // Just inside: 5000 trenches 20 ft apart make a field of 100 000 ft.
    HorizontalDesign d = cvn::hz::test::standardDesign();
    d.trenchNumber = 5000;
    EXPECT_FALSE(derivedRefusal(d).has_value());
}

// A design whose lines its reader would refuse is not written: the save
// says what the reader says (the input named), and the file there stays.
TEST_F(HorizontalRoad, TheWriterWritesNoLineItsReaderRefuses) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = QDir(dir.path()).filePath(QStringLiteral("kept.cvn"));
    const QString ini = QDir(dir.path()).filePath(QStringLiteral("cvnhz.ini"));
    HorizontalDesign d = cvn::hz::test::standardDesign();
    ASSERT_TRUE(writeHorizontalDesignFile(path, d).ok);
    ASSERT_TRUE(writeHorizontalSettingsFile(ini, d).ok);
    const QStringList kept = readTextLines(path), keptIni = readTextLines(ini);
    // What the window derived from 10 000 trenches before this save refused it.
    d.fixedAreaDimensions[0] = 200000;
    const DesignFileResult r = writeHorizontalDesignFile(path, d);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.message.startsWith(horizontalRule(HzInput::FieldWidth).name)) << r.message.toStdString();
    EXPECT_EQ(readTextLines(path), kept);
    const SettingsFileResult s = writeHorizontalSettingsFile(ini, d);
    EXPECT_FALSE(s.ok);
    EXPECT_TRUE(s.message.startsWith(horizontalRule(HzInput::FieldWidth).name)) << s.message.toStdString();
    EXPECT_EQ(readTextLines(ini), keptIni);
}

// A fixed field whose heat pumps' power follows the inlet temperature more
// steeply than the field can take it back: each pass moves the inlet by more
// than the last. The run ends within a few passes, names the inputs to
// change, and shows no pass count.
TEST_F(HorizontalRoad, AFixedFieldWhosePassesSwingApartEndsQuicklyNamingTheInputs) {
    HorizontalDesign d = cvn::hz::test::standardDesign();
    d.fixedLengthModeOn = true;
    d.fixedAreaDimensions = {80, 300};
    const double w0 = d.ZoneList[0]->pump()->watts[0], w1 = d.ZoneList[1]->pump()->watts[0];
    int passes = 0;
    CalculateHooks hooks;
    hooks.linkedLoadsOpen = [] { return true; };
    // The loads window re-rates its heat pumps at each trial inlet: here a
    // cooling power that grows by 40 % per °F above 90 °F (and falls below).
    hooks.pushInletTemperatures = [&](double cooling, double) {
        ++passes;
        const double f = std::max(0.0, 1.0 + 0.4 * (cooling - 90));
        d.ZoneList[0]->pump()->watts[0] = w0 * f;
        d.ZoneList[1]->pump()->watts[0] = w1 * f;
    };
    const CalculateOutcome out = Calculate(d, hooks);
    EXPECT_EQ(out.result, CalculateResult::NotConverged);
    ASSERT_EQ(out.messages.size(), 1u);
    const QString why = out.messages[0].text(resourceTexts());
    EXPECT_FALSE(cvn::test::showsSolverWords(why)) << why.toStdString();
    EXPECT_TRUE(why.contains(horizontalRule(HzInput::FieldLength).name)) << why.toStdString();
    EXPECT_TRUE(why.contains(horizontalRule(HzInput::FieldWidth).name)) << why.toStdString();
    EXPECT_LT(passes, 12); // the pushes of the passes and the one putting the design back
    EXPECT_EQ(resultsStateOf(d), ResultsState::None);
}
