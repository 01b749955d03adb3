// Nothing a user entered is lost, whatever the windows and the gestures:
// random sequences of what a user does through the real main window (see
// RandomUseCommands.h), each from a fresh program in folders of its own,
// held after every step to a ledger of what the user entered and saved
// (RandomUseWorld.h), and at the end quit with Yes to every question and
// every file opened again. A failure prints the shortest sequence rapidcheck
// finds that shows it, step by step in a user's words.
//
// The seeds are fixed. CORVANE_RANDOM_USE_RUNS sets the number of
// sequences, CORVANE_RANDOM_USE_STEPS the most steps of one, and
// CORVANE_RANDOM_USE_SEED the seed; the developer's check runs many more.
// CORVANE_RANDOM_USE_NO_SHRINK=1 shows a failure as first found.

#include "RandomUseCommands.h"

#include <rapidcheck/gtest.h>

#include <iostream>

using namespace cvn;
using namespace cvn::app::test;
using namespace cvn::app::test::use;

namespace rc::detail {
// rapidcheck's own listener (its log of a run and of a failure's shrinking,
// by RC_PARAMS), which its library defines and its headers do not declare.
TestListener& globalTestListener();
} // namespace rc::detail

namespace {

// One order of Qt's hashed sets in every run, so that a sequence run again
// (rapidcheck's shrinking, a reproduction) takes the same path.
const bool kFixedHashOrder = [] {
    if (!qEnvironmentVariableIsSet("QT_HASH_SEED")) qputenv("QT_HASH_SEED", "0");
    return true;
}();

int environmentValue(const char* name, int fallback) {
    bool ok = false;
    const int v = qEnvironmentVariableIntValue(name, &ok);
    return ok && v > 0 ? v : fallback;
}

// One sequence: the commands drawn on the model, run on a fresh program, then the quit.
void oneSequence(int steps) {
    const auto commands = *rc::gen::resize(
        steps, rc::state::gen::commands(UseModel{}, [](const UseModel& m) { return nextCommand(m); }));
    World world;
    rc::state::runAll(commands, UseModel{}, world);
    world.quitAndReopen();
    // The quit's failures one by one: a window's own known fault is told, not failed.
    QStringList unknown;
    for (const QString& f : world.failures())
        if (!knownAs(QString::fromStdString(world.gesture) + QStringLiteral(" :: ") + f)) unknown << f;
    if (!unknown.isEmpty())
        throw rc::detail::CaseResult(
            rc::detail::CaseResult::Type::Failure,
            QStringLiteral("after the last step, %1:\n    %2")
                .arg(QString::fromStdString(world.gesture), unknown.join(QStringLiteral("\n    ")))
                .toStdString());
}

} // namespace

// The catalogue holds every window of the menus that keeps a file, each with
// what the sequences need of it: a window with a Save command says whether
// it holds unsaved changes, and names the kind of file its save writes.
TEST(RandomUse, EveryWindowWithAFileIsDrivenAndJudged) {
    if (!libraryBuilt(1033)) GTEST_SKIP() << "English library not built";
    const auto& c = World::catalogue();
    int withFiles = 0, designs = 0, loads = 0;
    for (const CatalogueWindow& k : c) {
        SCOPED_TRACE(k.item.toStdString());
        if (!k.holdsFiles) continue;
        ++withFiles;
        designs += k.design;
        loads += k.loads;
        // One that writes where its data comes from (a catalogue series) opens no file by a dialog.
        EXPECT_TRUE(!k.extension.isEmpty() || k.open.isEmpty()) << "its open names no kind of file";
        World w;
        w.trigger(k.item.toLatin1().constData());
        QWidget* x = newWindowOf(w.main(), {}, QString());
        ASSERT_TRUE(x);
        EXPECT_TRUE(w.saysUnsaved(x).has_value()) << "what it holds unsaved cannot be read";
        EXPECT_FALSE(k.boxes.empty() && !k.loads) << "no box to type into";
    }
    EXPECT_GE(designs, 3);
    EXPECT_EQ(loads, 2);
    EXPECT_GE(withFiles, 10);
}

// Random sequences of a few hundred steps at most, from fixed seeds.
TEST(RandomUse, NothingEnteredIsLostWhateverTheWindowsAndGestures) {
    if (!libraryBuilt(1033)) GTEST_SKIP() << "English library not built";
    World::catalogue();
    rc::detail::TestParams params;
    params.seed = uint64_t(environmentValue("CORVANE_RANDOM_USE_SEED", 125));
    params.maxSuccess = environmentValue("CORVANE_RANDOM_USE_RUNS", 6);
    params.maxSize = environmentValue("CORVANE_RANDOM_USE_STEPS", 300);
    params.maxDiscardRatio = 10;
    // A first look at a failure without its shrinking (which runs it again many times).
    params.disableShrinking = qEnvironmentVariableIntValue("CORVANE_RANDOM_USE_NO_SHRINK") != 0;
    const int steps = params.maxSize;
    rc::detail::TestMetadata metadata;
    metadata.id = "RandomUse";
    metadata.description = "nothing entered is lost";
    // A failure found can be run again alone: RC_PARAMS="reproduce=..." as the failure says.
    const auto result =
        rc::detail::checkProperty(rc::detail::toProperty([steps] { oneSequence(steps); }), metadata, params,
                                  rc::detail::globalTestListener(), rc::detail::configuration().reproduce);
    if (!result.is<rc::detail::SuccessResult>()) {
        std::ostringstream ss;
        rc::detail::printResultMessage(result, ss);
        FAIL() << ss.str();
    }
}
