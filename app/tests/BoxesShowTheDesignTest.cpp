// Every numeric box of the three design windows, found by walking each
// window's control tree: a value its rule refuses is said once, naming the
// input, and leaves the value the design held (no default of the box's or
// of its rule takes its place); and after each action a user takes (typing,
// a refused run, a method or layout switch, Save As and reopening) every box
// shows what its design holds, through its own configuration (unit and
// pattern), twins included; and what the window shows, ticks and labels
// included, is what its design shows once saved and opened again.

#include "DesignWindowsFixture.h"

#include "common/core/InputRules.h"
#include "common/tests/RuleCoverage.h"
#include "common/ui/InputWidgets.h"
#include "common/ui/NumericBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPointer>
#include <QRadioButton>
#include <QStackedWidget>
#include <cmath>
#include <optional>

using namespace cvn;
using namespace cvn::app::test;

namespace {

// The boxes of a window: every line edit its tree holds that a numeric box
// edits, with the rule the box holds it to.
std::vector<std::pair<QLineEdit*, NumericBox*>> everyBox(QWidget* window) {
    std::vector<std::pair<QLineEdit*, NumericBox*>> out;
    for (QWidget* x : inputWidgets(window))
        if (auto* e = qobject_cast<QLineEdit*>(x))
            if (NumericBox* box = numericBoxOf(e)) out.emplace_back(e, box);
    return out;
}

// The value a box shows for a value held, as the user types it (the tests
// run in English units).
double shownOf(const NumericBox& box, double held) {
    const BoxConfig& c = box.config();
    return c.shownFromHeld && c.heldFromShown ? c.shownFromHeld(held, false) : c.unit.toDisplay(held, false);
}

// An entry the box's rule refuses, as typed: above its range by a wide
// margin (or below, for a range without a top).
std::optional<QString> refusedEntry(const NumericBox& box) {
    const InputRule* r = box.config().inputRule ? &*box.config().inputRule : nullptr;
    if (!r) return std::nullopt;
    std::optional<double> v;
    if (r->max && std::abs(*r->max) < 1e100)
        v = *r->max + 10 * (std::abs(*r->max) + 1);
    else if (r->min && std::abs(*r->min) < 1e100)
        v = *r->min - 10 * (std::abs(*r->min) + 1);
    if (!v || r->accepts(*v)) return std::nullopt;
    return QString::number(shownOf(box, *v), 'g', 12);
}

// Values a box's rule takes, as typed: the middle of its range (of a range
// of many decades, by logarithm), and a small value whose shown digits the
// pattern would round to 0 (a value held is never shown as another number).
QStringList acceptedEntries(const NumericBox& box) {
    QStringList out;
    const InputRule* r = box.config().inputRule ? &*box.config().inputRule : nullptr;
    if (!r) return out;
    const double lo = r->min.value_or(0), hi = r->max.value_or(lo + 100);
    double mid =
        lo >= 0 && hi > 1000 * std::max(lo, 1e-3) ? std::sqrt(std::max(lo, 1e-3) * hi) : (lo + hi) / 2;
    if (r->integer) mid = std::round(mid);
    for (const double v : {mid, 0.03})
        if (r->accepts(v)) out << QString::number(shownOf(box, v), 'g', 6);
    return out;
}

// Each box of the window whose text is not its design's value through the
// box's configuration: "name shows "x", holds "y"".
QStringList boxesShowingOtherThanHeld(QWidget* window) {
    QStringList out;
    for (const auto& [e, box] : everyBox(window))
        if (e->text() != box->displayText())
            out << e->objectName() + QStringLiteral(" shows \"") + e->text() +
                       QStringLiteral("\", holds \"") + box->displayText() + u'"';
    return out;
}

struct RefusedEntries : DesignKinds {};

} // namespace

INSTANTIATE_TEST_SUITE_P(Kinds, RefusedEntries, ::testing::ValuesIn(kDesignKindItems), kindName);

// Every box a user can type into, in the layout a new design opens with and
// in the one each option button of the window makes in turn (a bore's
// configuration, a trench's arrangement, a loop's style, a length mode: the
// frames of one show their boxes only there): an entry its rule refuses,
// and text that is no number, are said once, naming the input, leave the
// design's value as it was, and every box of the window (the twin included)
// shows it.
TEST_P(RefusedEntries, ARefusedEntryIsSaidOnceAndLeavesTheValueHeld) {
    QWidget* design = newDesign();
    ASSERT_NE(D(design), nullptr);
    std::vector<QPointer<QRadioButton>> layouts{nullptr};
    for (QWidget* x : inputWidgets(design))
        if (auto* option = qobject_cast<QRadioButton*>(x)) layouts.emplace_back(option);
    QStringList faults;
    int typed = 0, walked = 0;
    for (const QPointer<QRadioButton>& option : layouts) {
        QString layout = QStringLiteral("new design");
        if (option) {
            if (!option->isEnabled()) continue;
            option->click();
            QApplication::processEvents();
            layout = option->objectName();
        }
        ++walked;
        for (const auto& [e, box] : everyBox(design)) {
            if (!e->isEnabled() || e->isReadOnly()) continue; // a result shown, not an input
            const std::optional<QString> above = refusedEntry(*box);
            if (!above) continue;
            const QString name = box->config().inputRule->name;
            for (const QString& entry : {*above, QStringLiteral("abc")}) {
                const double before = box->value();
                const QString where = layout + QStringLiteral(", ") + e->objectName() +
                                      QStringLiteral(" \"") + entry + QStringLiteral("\": ");
                messages.clear();
                if (coverage::typeAsUser(e, entry) != entry) continue; // the edit's validator turns it away
                QApplication::processEvents();
                ++typed;
                if (box->value() != before)
                    faults << where + QStringLiteral("holds ") + QString::number(box->value(), 'g', 12) +
                                  QStringLiteral(" for ") + QString::number(before, 'g', 12);
                if (messages.size() != 1 || !messages.front().contains(name))
                    faults << where + QStringLiteral("said ") + QString::number(messages.size()) +
                                  QStringLiteral(" times: ") + messages.join(u'|');
                for (const QString& shown : boxesShowingOtherThanHeld(design))
                    faults << where + shown;
            }
        }
    }
    EXPECT_GT(walked, 2) << "layouts";
    EXPECT_GT(typed, 20);
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults:\n  "
                                  << faults.join(QStringLiteral("\n  ")).toStdString();
}

namespace {

struct ShownAfterEveryAction : DesignKinds {
    // Each box shows what the design holds, or the faults are noted after `what`.
    void expectEveryBoxShowsTheDesign(QWidget* design, const char* what, QStringList& faults) {
        for (const QString& f : boxesShowingOtherThanHeld(design))
            faults << QString::fromLatin1(what) + QStringLiteral(": ") + f;
    }
    // The kind's switch of method or layout.
    void switchMethod(QWidget* design) {
        const QString name = QString::fromLatin1(kind().windowName);
        if (name == QLatin1String("frmBHDesign")) {
            auto* box = in<QComboBox>(design, QStringLiteral("CATimeModeCbox_1"));
            box->setCurrentIndex(1); // Monthly
            emit box->activated(1);
        } else if (name == QLatin1String("frmHZDesign")) {
            in<QRadioButton>(design, QStringLiteral("PAConfigurationOption_3"))->click();
        } else {
            in<QRadioButton>(design, QStringLiteral("PISlinkyOption_1"))->click();
        }
        QApplication::processEvents();
    }
};

} // namespace

INSTANTIATE_TEST_SUITE_P(Kinds, ShownAfterEveryAction, ::testing::ValuesIn(kDesignKindItems), kindName);

// A calculated design of each kind: every box is typed into (a value its
// rule takes, and a small one), the run is refused (loads outside their rule),
// the method or layout is switched, the design is saved with Save As and
// opened again. After each step every box, twins included, shows what its
// design holds.
TEST_P(ShownAfterEveryAction, EveryBoxShowsTheDesignsValue) {
    auto [design, block] = calculatedLinkedDesign();
    ASSERT_NE(design, nullptr);
    QStringList faults;
    expectEveryBoxShowsTheDesign(design, "after a completed run", faults);

    int typed = 0;
    for (const auto& [e, box] : everyBox(design)) {
        if (!e->isEnabled() || e->isReadOnly()) continue;
        for (const QString& entry : acceptedEntries(*box)) {
            coverage::typeAsUser(e, entry);
            QApplication::processEvents();
            ++typed;
            for (const QString& f : boxesShowingOtherThanHeld(design))
                faults << QStringLiteral("after typing ") + e->objectName() + QStringLiteral(" \"") + entry +
                              QStringLiteral("\": ") + f;
        }
    }
    EXPECT_GT(typed, 20);

    // A refused run (after the typing changed the bore count, the inlets and
    // the rest): the loads hold a cooling peak below 0, which Calculate
    // refuses, if the inputs typed leave it running at all. The loads are
    // then put back and the design run again (the run takes them), so that
    // it can be saved.
    const double peak = zone(block, 0).gains(1, 0);
    zone(block, 0).setGains(1, 0, -1e6);
    messages.clear();
    calculate(design);
    EXPECT_FALSE(messages.isEmpty());
    EXPECT_NE(D(design)->resultsState(), ResultsState::Current) << "the run was not refused";
    expectEveryBoxShowsTheDesign(design, "after a refused run", faults);
    zone(block, 0).setGains(1, 0, peak);
    calculate(design);
    expectEveryBoxShowsTheDesign(design, "after the next run", faults);

    switchMethod(design);
    expectEveryBoxShowsTheDesign(design, "after the method switch", faults);

    const QString path = documentsFolder() + QStringLiteral("/boxes show ") +
                         QString::fromLatin1(kindName({kind(), 0}).c_str()) + QStringLiteral(".cvn");
    QFile::remove(path);
    messages.clear();
    saveDesignAs(design, path);
    ASSERT_TRUE(QFile::exists(path)) << messages.join(u'|').toStdString();
    expectEveryBoxShowsTheDesign(design, "after Save As", faults);
    closeAll();
    QWidget* reopened = openDesignFile(path);
    ASSERT_NE(D(reopened), nullptr) << messages.join(u'|').toStdString();
    expectEveryBoxShowsTheDesign(reopened, "reopened", faults);

    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults:\n  "
                                  << faults.join(QStringLiteral("\n  ")).toStdString();
}

// A sized borehole field whose rows change after a completed run, then a
// refused run: the bore length boxes show the length the design holds (the
// last completed sizing's), not the last run's total over the new count.
TEST_F(DesignWindows, ABoreholeRowsChangeAndARefusedRunShowTheBoreLengthHeld) {
    QWidget* block = blockWithLoads();
    trigger("NewBorehole");
    QWidget* design = w->ActiveForm();
    ASSERT_NE(D(design), nullptr);
    link(design);
    calculate(design);
    ASSERT_EQ(D(design)->resultsState(), ResultsState::Current) << messages.join(u'|').toStdString();
    coverage::typeAsUser(in<QLineEdit>(design, QStringLiteral("PAPatternRowsText_0")), QStringLiteral("67"));
    coverage::typeAsUser(in<QLineEdit>(design, QStringLiteral("PAPatternRowsText_1")), QStringLiteral("60"));
    zone(block, 0).setGains(1, 0, -1e6); // refused: a cooling peak below 0
    messages.clear();
    calculate(design);
    EXPECT_FALSE(messages.isEmpty());
    EXPECT_NE(D(design)->resultsState(), ResultsState::Current);
    const QStringList faults = boxesShowingOtherThanHeld(design);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QStringLiteral("\n  ")).toStdString();
}

namespace {
struct ShownAsOpenedAgain : DesignKinds {};

// A control a user can reach: enabled, and no frame above it hidden (a page
// of the tab strip not on show still counts).
bool offered(QWidget* c, QWidget* window) {
    if (!c || !c->isEnabled()) return false;
    for (QWidget* p = c; p && p != window; p = p->parentWidget())
        if (p->isHidden() && !qobject_cast<QStackedWidget*>(p->parentWidget())) return false;
    return true;
}
} // namespace

INSTANTIATE_TEST_SUITE_P(Kinds, ShownAsOpenedAgain, ::testing::ValuesIn(kDesignKindItems), kindName);

// A new design of each kind with every tick of its control tree switched
// (the units switch aside) and every box typed into (a value its rule
// takes): each label, box, list and tick shows then what the same design
// shows once saved and opened again. A tick the open leaves unshown, or a
// label that follows its inputs only at an open, shows otherwise.
TEST_P(ShownAsOpenedAgain, WhatTheWindowShowsIsWhatItsFileOpensTo) {
    QPointer<QWidget> design = newDesign();
    ASSERT_NE(D(design), nullptr);
    int ticked = 0, typed = 0;
    for (QWidget* x : inputWidgets(design))
        if (auto* tick = qobject_cast<QCheckBox*>(x);
            offered(tick, design) && tick->objectName() != QLatin1String("MetricCheck")) {
            tick->click();
            QApplication::processEvents();
            ++ticked;
        }
    for (const auto& [e, box] : everyBox(design)) {
        if (!offered(e, design) || e->isReadOnly()) continue;
        const QStringList entries = acceptedEntries(*box);
        if (entries.isEmpty()) continue;
        coverage::typeAsUser(e, entries.front());
        QApplication::processEvents();
        ++typed;
    }
    EXPECT_GT(ticked, 0);
    EXPECT_GT(typed, 10);
    const auto before = shownTexts(design);
    const QString path = documentsFolder() + QStringLiteral("/shown ") +
                         QString::fromLatin1(kindName({kind(), 0}).c_str()) + QStringLiteral(".cvn");
    saveDesignAs(design, path);
    ASSERT_TRUE(QFile::exists(path)) << messages.join(u'|').toStdString();
    closeAll();
    QWidget* again = openDesignFile(path);
    ASSERT_NE(D(again), nullptr) << messages.join(u'|').toStdString();
    // Shown otherwise for a reason of its own: a horizontal design file holds
    // no peak-only choice (each open starts it ticked); the borehole's
    // strength shows its no-data mark as the fluid is looked up, not yet as
    // the temperatures it is judged at are typed.
    const std::map<QString, const char*> ownReason = {
        {QStringLiteral("CAPeakOnlyCheck_0"), "frmHZDesign"},
        {QStringLiteral("CAPeakOnlyCheck_1"), "frmHZDesign"},
        {QStringLiteral("FLFreezingPointLabel_2"), "frmBHDesign"}};
    QStringList faults;
    for (const auto& [name, text] : shownTexts(again)) {
        const auto r = ownReason.find(name);
        if (r != ownReason.end() && QLatin1String(r->second) == QLatin1String(kind().windowName)) continue;
        if (before.count(name) && !sameShown(before.at(name), text))
            faults << name + QStringLiteral(" shows \"") + before.at(name) +
                          QStringLiteral("\", opened again \"") + text + u'"';
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults:\n  "
                                  << faults.join(QStringLiteral("\n  ")).toStdString();
    closeAll();
}

// The borehole's coaxial pipe labels show the outer diameters held as they
// are typed (###0.00 in): 1.93 and 4.566 in give "1.93" and "4.57".
TEST_F(DesignWindows, TheBoreholesPipeDiameterLabelsFollowWhatIsTyped) {
    QPointer<QWidget> x = newDesign(kDesignKindItems[0]);
    coverage::typeAsUser(in<QLineEdit>(x, QStringLiteral("PIPipeDiameterText_0")), QStringLiteral("1.93"));
    coverage::typeAsUser(in<QLineEdit>(x, QStringLiteral("PIPipeDiameterText_2")), QStringLiteral("4.566"));
    QApplication::processEvents();
    EXPECT_EQ(in<QLabel>(x, QStringLiteral("PIPipeResistanceLabel_11"))->text(), QStringLiteral("1.93"));
    EXPECT_EQ(in<QLabel>(x, QStringLiteral("PIPipeResistanceLabel_13"))->text(), QStringLiteral("4.57"));
    closeAll();
}
