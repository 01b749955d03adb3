// The cases of losing what a user entered that were found by hand, each
// replayed step by step through the commands and the ledger of the random
// use test (RandomUseCommands.h): each must keep every rule the random
// sequences are held to. A case whose fault is not mended yet is
// here; enable it, and remove its entry of kKnownFaults, once the fault is
// fixed. Each replay goes on after a rule broken (from the program's state
// as it is then), so a failure lists every rule the case breaks. What each
// case broke before its fault was mended:
//   1. shared Average Block     (c) at the paste, (d) and (a) at the switch, (a) at the quit (not mended)
//   2. shown text typed back    (d) and (b) (the gains box also (c))
//   3. builder closes           (a): closed without its question
//   4. refused entries          (a): the message does not say what it became; two messages
//   5. one box, its own input   (d) left with nothing typed; (a) another input moved
//   6. file changed outside     (a): Save wrote over it without a word
//   7. design file edited       (c): opens current, Calculate gives other results
//   8. opened over pasted loads (a) at the open and the quit: the ledger did not follow the No
//                               to the program's "Save them first?" (the program asked)
//   9. refused, a second link   none as replayed here (met once by a random sequence)
//  10. a diameter typed back    (d), (a) and (b): the resistance typed was worked out again

#include "RandomUseCommands.h"

#include <optional>

using namespace cvn;
using namespace cvn::app::test;
using namespace cvn::app::test::use;

namespace {

using Steps = std::vector<std::shared_ptr<const UseCommand>>;

int itemNamed(const char* item) {
    const auto& c = World::catalogue();
    for (size_t i = 0; i < c.size(); ++i)
        if (c[i].item == QLatin1String(item)) return int(i);
    ADD_FAILURE() << "no window of the menus opens with " << item;
    return 0;
}

template <class C, class... Args> std::shared_ptr<const UseCommand> step(Args&&... args) {
    return std::make_shared<C>(std::forward<Args>(args)...);
}

// The steps run in turn on a fresh program, as a random sequence runs
// them, then the quit: every rule broken on the way, in the random test's
// words (the run going on from the program's state after each); none when
// every rule held.
std::optional<std::string> replay(const Steps& steps, bool quit = true) {
    std::vector<std::string> failures;
    struct Replaying {
        explicit Replaying(std::vector<std::string>* kept) {
            replayingCases() = true;
            collectedFailures() = kept;
        }
        ~Replaying() {
            replayingCases() = false;
            collectedFailures() = nullptr;
        }
    } replaying(&failures);
    World w;
    UseModel m;
    try {
        for (const auto& c : steps) {
            c->checkPreconditions(m);
            c->run(m, w);
            c->apply(m);
        }
    } catch (const rc::detail::CaseResult& r) {
        failures.push_back("a step does not apply: " + r.description);
    }
    if (quit) {
        w.quitAndReopen();
        if (!w.failures().isEmpty())
            failures.push_back("after the last step, " +
                               w.failures().join(QStringLiteral("\n    ")).toStdString());
    }
    if (failures.empty()) return std::nullopt;
    std::string all;
    for (const std::string& f : failures)
        all += f + "\n";
    return all;
}

// A year of monthly block loads; July holds julyTotal kBtu.
Table monthlyTable(double julyTotal) {
    Table t(12);
    for (int m = 0; m < 12; ++m) {
        const bool winter = m < 3 || m > 9;
        t[size_t(m)] = {m == 6 ? julyTotal : 3000.0, m == 6 ? 100.0 : 30.0, winter ? 12000.0 : 0.0,
                        winter ? 50.0 : 0.0};
    }
    return t;
}

struct RandomUseCases : ::testing::Test {
    void SetUp() override {
        if (!libraryBuilt(1033)) GTEST_SKIP() << "English library not built";
    }
};

} // namespace

// The design kinds, by the menu items that open a new one.
const char* const kDesignItems[] = {"NewBorehole", "NewHorizontal", "NewSurfaceWater"};

// A loads window's block loads from a pasted table (its Update after):
// window #1 the Average Block Loads window.
Steps blockWithLoads(double july = 30000) {
    return {step<OpenWindow>(itemNamed("mnuAvgBlock")), step<PasteTable>(1, monthlyTable(july)),
            step<LoadsButton>(1, true)};
}

Steps operator+(Steps a, const Steps& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

struct RandomUseTwoDesigns : RandomUseCases, ::testing::WithParamInterface<const char*> {};
INSTANTIATE_TEST_SUITE_P(SecondKind, RandomUseTwoDesigns, ::testing::ValuesIn(kDesignItems),
                         [](const auto& info) { return std::string(info.param); });

// 1. A borehole design and a second design (any kind) on one Average
// Block: new monthly loads pasted while the second is in front stay the
// block's, unsaved, and the first is no longer current.
TEST_P(RandomUseTwoDesigns, LoadsPastedForTheSecondStayWhenTheFirstComesForward) {
    const auto r = replay(blockWithLoads() + Steps{
                                                 step<OpenWindow>(itemNamed("NewBorehole")), // #2
                                                 step<Link>(2, 0, Answer::No),
                                                 step<Calculate>(2),
                                                 step<OpenWindow>(itemNamed(GetParam())), // #3
                                                 step<Link>(3, 0, Answer::No),
                                                 step<SwitchTo>(3),
                                                 step<PasteTable>(1, monthlyTable(45000)),
                                                 step<SwitchTo>(3),
                                                 step<SwitchTo>(2),
                                             });
    EXPECT_FALSE(r) << *r;
}

// A linked design's file opened again (any kind) while its Average Block
// holds loads pasted since the design's save: the open asks whether to save
// them first, and No replaces them by the zone file's, as it says; the
// quit, Yes to every question, then writes and loses nothing else.
TEST_P(RandomUseTwoDesigns, ALinkedDesignOpenedAgainOverPastedLoadsAsksFirst) {
    const auto r = replay(blockWithLoads() + Steps{
                                                 step<Save>(1, false, false),
                                                 step<OpenWindow>(itemNamed(GetParam())), // #2
                                                 step<Link>(2, 0, Answer::No),
                                                 step<Calculate>(2),
                                                 step<Save>(2, false, false),
                                                 step<CloseWindow>(2, CloseWay::TitleBar, Answer::No),
                                                 step<PasteTable>(1, monthlyTable(45000)),
                                                 step<OpenFile>(itemNamed(GetParam()), 0), // #3
                                                 step<SwitchTo>(1),
                                                 step<PasteTable>(1, monthlyTable(52000)),
                                                 step<SwitchTo>(3),
                                             });
    EXPECT_FALSE(r) << *r;
}

// A refused entry in a linked design (any kind) keeps what it held, and so
// does its file at the quit, a second design having linked to its loads
// window since (with and without a save of the first before).
TEST_P(RandomUseTwoDesigns, ARefusedEntryBehindASecondLinkKeepsWhatWasHeld) {
    for (const bool savedFirst : {false, true}) {
        SCOPED_TRACE(savedFirst ? "saved first" : "never saved");
        Steps steps = blockWithLoads() +
                      Steps{
                          step<OpenWindow>(itemNamed("NewBorehole")), // #2
                          step<Link>(2, 0, Answer::No),
                          step<TypeValue>(2, QStringLiteral("SOGroundTempText"), QStringLiteral("55")),
                      };
        if (savedFirst) steps.push_back(step<Save>(2, false, false));
        steps = steps + Steps{
                            step<TypeValue>(2, QStringLiteral("SOGroundTempText"), QStringLiteral("1000")),
                            step<OpenWindow>(itemNamed(GetParam())), // #3
                            step<Link>(3, 0, Answer::No),
                            step<Calculate>(3),
                            step<SwitchTo>(2),
                            step<TypeValue>(2, QStringLiteral("SOGroundTempText"), QStringLiteral("abc")),
                            step<SwitchTo>(3),
                        };
        const auto r = replay(steps);
        EXPECT_FALSE(r) << *r;
    }
}

// A unit of the shipped catalogue, named, chosen for window #1's zone.
std::shared_ptr<const UseCommand> chooseUnit(const QString& model, int units) {
    return step<CustomStep>("choose " + model.toStdString() + " x" + std::to_string(units) + " in window #1",
                            [model, units](World& w) {
                                QWidget* x = w.windowOf(1);
                                w.activate(x);
                                w.click(x, QStringLiteral("LOSelectCommand"));
                                auto* models = x->findChild<QComboBox*>(QStringLiteral("LOPumpNameCombo"));
                                const int i = models ? models->findText(model, Qt::MatchContains) : -1;
                                if (i < 0)
                                    return w.fail(QStringLiteral("no unit %1 in the catalogue").arg(model));
                                models->setCurrentIndex(i);
                                models->setEditText(models->itemText(i));
                                w.typeInto(x, QStringLiteral("LONumberOfUnitsText_1"),
                                           QString::number(units));
                                w.click(x, QStringLiteral("LOSelectPumpCommand"));
                                dropRewritten(w, *w.tracked(1));
                                w.resync(*w.tracked(1));
                            });
}

// The box of window #id shows a value it holds to more digits than it shows.
std::shared_ptr<const UseCommand> holdsMoreThanItShows(int id, const QString& box) {
    return step<CustomStep>(
        "(" + box.toStdString() + " holds more digits than it shows)", [id, box](World& w) {
            const NumericBox* b = numericBoxOf(w.box(w.windowOf(id), box));
            if (!b || b->showsHeldExactly())
                w.fail(QStringLiteral("the case needs %1 to hold more digits than it shows (it shows %2)")
                           .arg(box, b ? b->displayText() : QStringLiteral("nothing")));
        });
}

// 2. The shown text typed back is no change: a catalogue unit's capacity
// (the unit stays the catalogue's, the zone file keeps its maker and
// series), and a block load worked out of the monthly table (the design
// on it stays current and saved).
TEST_F(RandomUseCases, TheShownTextTypedBackIsNoChange) {
    const auto capacity =
        replay(blockWithLoads() + Steps{
                                      chooseUnit(QStringLiteral("NV-060"), 1),
                                      step<Save>(1, false, false),
                                      holdsMoreThanItShows(1, QStringLiteral("LOCapacityText_0")),
                                      step<TypeShownBack>(1, QStringLiteral("LOCapacityText_0")),
                                  });
    EXPECT_FALSE(capacity) << *capacity;
    const auto gains = replay(blockWithLoads() + Steps{
                                                     step<Save>(1, false, false),
                                                     step<OpenWindow>(itemNamed("NewBorehole")),
                                                     step<Link>(2, 0, Answer::No),
                                                     step<Calculate>(2),
                                                     step<Save>(2, true, false),
                                                     holdsMoreThanItShows(1, QStringLiteral("LOGainsText_0")),
                                                     step<TypeShownBack>(1, QStringLiteral("LOGainsText_0")),
                                                 });
    EXPECT_FALSE(gains) << *gains;
}

struct RandomUseBuilderCloses : RandomUseCases, ::testing::WithParamInterface<CloseWay> {};
INSTANTIATE_TEST_SUITE_P(Ways, RandomUseBuilderCloses,
                         ::testing::Values(CloseWay::Escape, CloseWay::CancelButton, CloseWay::OkButton),
                         [](const auto& info) {
                             return std::string(info.param == CloseWay::Escape         ? "Escape"
                                                : info.param == CloseWay::CancelButton ? "Cancel"
                                                                                       : "OK");
                         });

// 3. Every close of the builder asks its question: 12 circuits, nothing
// saved, closed by Escape, Cancel or OK and the question answered Cancel,
// the builder stays with its circuits.
TEST_P(RandomUseBuilderCloses, AsksItsQuestion) {
    const int builder = itemNamed("mnuPipingSystemBuilder");
    const auto r = replay({
        step<OpenWindow>(builder),
        step<TypeValue>(1, QStringLiteral("txtTotalCircuitNumber"), QStringLiteral("12")),
        step<CloseWindow>(1, GetParam(), Answer::Cancel),
    });
    EXPECT_FALSE(r) << *r;
}

// A window's unit switch set to metric.
std::shared_ptr<const UseCommand> metric(int id) {
    return step<CustomStep>("switch window #" + std::to_string(id) + " to metric", [id](World& w) {
        QWidget* x = w.windowOf(id);
        w.activate(x);
        if (auto* m = x->findChild<QAbstractButton*>(QStringLiteral("MetricCheck")); m && !m->isChecked())
            m->click();
        w.settle();
        w.acceptAsIs();
    });
}

// 4. A refused entry keeps what was held, or says what it became: the
// builder's circuit count 32768 and a length of 5000 m, a load box's "abc",
// the finance tax rate 101 and discount rate -50.
TEST_F(RandomUseCases, ARefusedEntryKeepsWhatWasHeld) {
    const int builder = itemNamed("mnuPipingSystemBuilder");
    const int finance = itemNamed("mnuFinance");
    struct Row {
        const char* what;
        Steps steps;
    };
    const Row rows[] = {
        {"the builder's circuits",
         {step<OpenWindow>(builder),
          step<TypeValue>(1, QStringLiteral("txtTotalCircuitNumber"), QStringLiteral("32768"))}},
        {"the builder's length in metres",
         {step<OpenWindow>(builder), metric(1),
          step<TypeValue>(1, QStringLiteral("txtSingleCircuitPipeLength"), QStringLiteral("5000"))}},
        {"a load box", blockWithLoads() +
                           Steps{step<TypeValue>(1, QStringLiteral("LOGainsText_1"), QStringLiteral("30")),
                                 step<TypeValue>(1, QStringLiteral("LOGainsText_1"), QStringLiteral("abc"))}},
        {"the tax rate",
         {step<OpenWindow>(finance),
          step<TypeValue>(1, QStringLiteral("txtTaxCredit_5"), QStringLiteral("30")),
          step<TypeValue>(1, QStringLiteral("txtTaxCredit_5"), QStringLiteral("101"))}},
        {"the discount rate",
         {step<OpenWindow>(finance),
          step<TypeValue>(1, QStringLiteral("txtInflationRate_0"), QStringLiteral("5")),
          step<TypeValue>(1, QStringLiteral("txtInflationRate_0"), QStringLiteral("-50"))}},
    };
    for (const Row& row : rows) {
        const auto r = replay(row.steps, false);
        EXPECT_FALSE(r) << row.what << ":\n" << *r;
    }
}

// 5. A box changes only its own input: a new surface water design on a new
// Average Block (heating inlet 40 F, winter water 39.2 F) left with nothing
// typed in its winter water, winter water 34 F under an inlet of 36 F, and a
// borehole of 2.50 in with pipes of 1.315 in.
TEST_F(RandomUseCases, ABoxChangesOnlyItsOwnInput) {
    const int block = itemNamed("mnuAvgBlock");
    const int water = itemNamed("NewSurfaceWater");
    const auto linked = Steps{step<OpenWindow>(block), step<LoadsButton>(1, false), step<OpenWindow>(water),
                              step<Link>(2, 0, Answer::No)};
    const auto left = replay(linked + Steps{step<FocusThrough>(2, QStringLiteral("WALoopTempText_1"))});
    EXPECT_FALSE(left) << "left with nothing typed:\n" << *left;
    const auto below =
        replay(linked + Steps{step<TypeValue>(2, QStringLiteral("FLInletTempText_1"), QStringLiteral("36")),
                              step<TypeValue>(2, QStringLiteral("WALoopTempText_1"), QStringLiteral("34"))});
    EXPECT_FALSE(below) << "winter water below the inlet:\n" << *below;
    const auto bore =
        replay({step<OpenWindow>(itemNamed("NewBorehole")),
                step<TypeValue>(1, QStringLiteral("PIBoreholeDiameterText"), QStringLiteral("2.5")),
                step<TypeValue>(1, QStringLiteral("PIPipeDiameterText_0"), QStringLiteral("1.315"))},
               false);
    EXPECT_FALSE(bore) << "pipes too large for the bore:\n" << *bore;
}

// The first box of the window of `item` a user can type a number into as it opens.
QString firstTypeableBox(int item) {
    World w;
    w.trigger(World::catalogue()[size_t(item)].item.toLatin1().constData());
    QWidget* x = newWindowOf(w.main(), {}, QString());
    if (const QString n = World::catalogue()[size_t(item)].newCommand; x && !n.isEmpty()) w.click(x, n);
    for (const CatalogueBox& b : World::catalogue()[size_t(item)].boxes)
        if (QLineEdit* e = x ? w.box(x, b.name) : nullptr;
            e && !b.text && e->isEnabled() && !e->isReadOnly() && e->isVisibleTo(x) && b.max && *b.max >= 2)
            return b.name;
    return {};
}

// 6. A window's own file another program changed while it is open is told
// at its next Save, naming it, and the user's choice holds: what the window
// holds kept and saved over the file, or the file's taken into the window.
// Every window of the menus that keeps a file.
TEST_F(RandomUseCases, AFileChangedOutsideIsToldAtTheNextSave) {
    int walked = 0;
    for (size_t item = 0; item < World::catalogue().size(); ++item) {
        const CatalogueWindow& k = World::catalogue()[item];
        if (!k.holdsFiles || k.extension.isEmpty()) continue;
        const QString box = firstTypeableBox(int(item));
        if (box.isEmpty()) continue;
        ++walked;
        for (const bool keep : {true, false}) {
            SCOPED_TRACE(k.item.toStdString() + (keep ? ", kept" : ", taken"));
            Steps steps{step<OpenWindow>(int(item))};
            if (!k.newCommand.isEmpty()) steps.push_back(step<LoadsButton>(1, false));
            steps.push_back(step<TypeValue>(1, box, QStringLiteral("1")));
            steps.push_back(step<Save>(1, false, false));
            steps.push_back(step<ChangeOutside>(0, true));
            steps.push_back(step<TypeValue>(1, box, QStringLiteral("2")));
            steps.push_back(step<Save>(1, false, false, keep));
            const auto r = replay(steps, false);
            EXPECT_FALSE(r) << *r;
        }
    }
    EXPECT_GE(walked, 6);
}

// 7. A design file whose inputs were edited by hand, its results kept,
// opens stale (a horizontal arrangement 0 -> 3).
TEST_F(RandomUseCases, ADesignFileEditedByHandOpensStale) {
    const int horizontal = itemNamed("NewHorizontal");
    const auto edit =
        step<CustomStep>("another program sets the trench arrangement of the design file to 3", [](World& w) {
            for (auto& [path, r] : w.files()) {
                if (!path.endsWith(QLatin1String(".cvn"))) continue;
                QFile f(path);
                if (!f.open(QIODevice::ReadOnly)) continue;
                QList<QByteArray> lines = f.readAll().split('\n');
                f.close();
                // The layout block: the arrangement, the pipes, the trenches, then the trench's three
                // dimensions.
                static const QRegularExpression three(QStringLiteral("^[0-9.]+,[0-9.]+,[0-9.]+\\r?$"));
                for (qsizetype i = 3; i < lines.size(); ++i)
                    if (three.match(QString::fromLatin1(lines[i])).hasMatch()) {
                        lines[i - 3] = "3\r";
                        break;
                    }
                if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(lines.join('\n'));
                r.changedOutside = true;
            }
        });
    const auto r = replay(blockWithLoads() +
                              Steps{
                                  step<OpenWindow>(horizontal),
                                  step<Link>(2, 0, Answer::No),
                                  step<Calculate>(2),
                                  step<Save>(2, true, false),
                                  step<CloseWindow>(2, CloseWay::TitleBar, Answer::No),
                                  edit,
                                  step<OpenFile>(horizontal, 0),
                              },
                          false);
    EXPECT_FALSE(r) << *r;
}

// Found by the random sequences: a surface water design's Required Input
// Power typed by hand was worked out again from its pump power and motor
// efficiency when another window opened (Loads > Monthly Loads Import), the
// entry gone and the design saying nothing unsaved. It is shown now, worked
// out, as in the other kinds: it takes no entry, follows the pump power
// typed, and another window opening changes nothing of the design.
TEST_F(RandomUseCases, ARequiredInputPowerIsShownAndStaysWhenAnotherWindowOpens) {
    const auto shown = step<CustomStep>("(the Required Input Power is shown, not typed)", [](World& w) {
        QLineEdit* e = w.box(w.windowOf(1), QStringLiteral("EKWPumpPowerText_0"));
        if (!e || !e->isReadOnly())
            w.fail(QStringLiteral(
                "(a) the Required Input Power takes an entry that its design works out again"));
    });
    const auto another =
        step<CustomStep>("open Loads > Monthly Loads Import (nothing of window #1 changes)", [](World& w) {
            const Snapshot before = w.snapshot();
            w.trigger("mnuMonthlyLoadsImport");
            w.checkNothingChanged(before);
        });
    const auto r =
        replay({step<OpenWindow>(itemNamed("NewSurfaceWater")),
                step<TypeValue>(1, QStringLiteral("EKWPumpPowerText_1"), QStringLiteral("5")), shown,
                step<TypeValue>(1, QStringLiteral("EKWPumpPowerText_0"), QStringLiteral("7")), another},
               false);
    EXPECT_FALSE(r) << *r;
}

// 10. A pipe resistance typed, then a pipe diameter's shown text typed back
// (each design kind whose resistance the diameter gives): the resistance
// typed stays (found by a random sequence of seed 15 in an energy slab).
TEST_F(RandomUseCases, ADiametersShownTextTypedBackKeepsATypedResistance) {
    const struct {
        const char* item;
        const char* resistance;
    } kinds[] = {{"NewHorizontal", "PIPipeResistanceText"},
                 {"NewEnergySlab", "PIPipeResistanceText"},
                 {"NewBorehole", "PIPipeResistanceText_0"}};
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.item);
        const auto r =
            replay(Steps{step<OpenWindow>(itemNamed(k.item)),
                         step<TypeValue>(1, QString::fromLatin1(k.resistance), QStringLiteral("0.43")),
                         step<TypeShownBack>(1, QStringLiteral("PIPipeDiameterText_0")),
                         step<TypeShownBack>(1, QStringLiteral("PIPipeDiameterText_1"))},
                   false);
        EXPECT_FALSE(r) << *r;
    }
}
