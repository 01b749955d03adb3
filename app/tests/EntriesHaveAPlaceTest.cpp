// What a box of any window takes has a place, over every window the main
// menu opens, walked through its control tree:
//  - a window with a file of its own, in the empty state it opens in (no
//    grid point, no piping network, no zone), takes no entry that it then
//    loses: a box it lets the user type into either keeps the entry so that
//    the window says unsaved (its close asks), or says why it did not take
//    it; a box with nothing to change is disabled;
//  - every box of a fluid's strength (in every window that offers a fluid
//    list) refuses a strength past the fluid's published range, naming the
//    range, and keeps the strength it held;
//  - every design temperature below the fluid's published freezing point
//    is told once per cause, in every window with a fluid list.

#include "DesignWindowsFixture.h"
#include "MainMenuItems.h"

#include "builder/ui/frmPipingSystemBuilder.h"
#include "common/core/FileClaim.h"
#include "common/tests/RuleCoverage.h"
#include "common/ui/InputWidgets.h"
#include "common/ui/NumericBox.h"
#include "common/ui/RuleGuard.h"
#include "conductivity/ui/frmConductivity.h"
#include "contracts/core/LoadsModule.h"
#include "designframe/ui/DesignFrame.h"
#include "finance/ui/frmFinance.h"
#include "piping/ui/frmPiping.h"
#include "tools/ui/frmGridBuilder.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <iostream>
#include <map>

using namespace cvn;
using namespace cvn::app::test;

namespace {

// Whether the window says it holds unsaved changes; none for a window that
// keeps no file of its own.
std::optional<bool> saysUnsaved(QWidget* x) {
    if (auto* d = dynamic_cast<DesignFrame*>(x)) return d->hasUnsavedChanges();
    if (auto* l = dynamic_cast<LoadsModule*>(x)) return l->holdsUnsavedZones();
    if (auto* f = dynamic_cast<fin::frmFinance*>(x)) return f->hasUnsavedChanges();
    if (auto* c = dynamic_cast<frmConductivity*>(x)) return c->hasUnsavedChanges();
    if (auto* b = dynamic_cast<frmPipingSystemBuilder*>(x)) return b->hasUnsavedChanges();
    if (auto* g = dynamic_cast<tools::frmGridBuilder*>(x)) return g->hasUnsavedChanges();
    if (auto* p = dynamic_cast<piping::frmPiping*>(x)) return p->changed();
    if (dynamic_cast<HoldsClaimedFiles*>(x)) {
        static const QRegularExpression save(QStringLiteral("^(cmd|[A-Z]{2})?Save(Command|File)?(_\\d+)?$"));
        for (QAbstractButton* b : x->findChildren<QAbstractButton*>())
            if (save.match(b->objectName()).hasMatch()) return b->isEnabled();
    }
    return std::nullopt;
}

// Brings forward every tab page the control lies on; false when a page of
// its cannot be chosen.
bool showPageOf(QWidget* control) {
    for (QWidget* p = control; p && p->parentWidget(); p = p->parentWidget())
        if (auto* tabs = qobject_cast<QTabWidget*>(p->parentWidget()->parentWidget())) {
            const int i = tabs->indexOf(p);
            if (i < 0) continue;
            if (!tabs->isTabEnabled(i)) return false;
            tabs->setCurrentIndex(i);
        }
    QApplication::processEvents();
    return true;
}

// A box a user can type into now, its page brought forward.
bool typeable(QWidget* window, QLineEdit* e) {
    return showPageOf(e) && e->isEnabled() && !e->isReadOnly() && e->isVisibleTo(window);
}

// A value its rule takes (a box's own range where it has no rule), as the
// box shows it, other than what it shows; none where it takes no other.
QString entryFor(QLineEdit* e) {
    InputRule r;
    if (const InputRule* bound = boundRule(e)) {
        r = *bound;
    } else if (const NumericBox* b = numericBoxOf(e)) {
        r.min = b->config().minValue;
        r.max = b->config().maxValue;
    } else {
        return e->text() == QLatin1String("Entry") ? QStringLiteral("Other") : QStringLiteral("Entry");
    }
    const QString inside = coverage::insideEntry(e, r);
    if (!inside.isEmpty() && !coverage::showsTheSame(inside, e->text())) return inside;
    // One step from what it shows, in the box's units.
    bool ok = false;
    const double shown = QString(e->text()).remove(u',').trimmed().toDouble(&ok);
    for (const double step : {1.0, -1.0})
        if (ok && r.accepts(r.unit.fromDisplay(shown + step, false))) return QString::number(shown + step);
    return {};
}

// Windows whose empty state loses entries in a part of the program mended
// on its own (named as the random use test's known fault): what the walk
// finds there is told, not failed, and the walk fails once one is mended,
// so that its line goes.
const std::map<QString, const char*> kMendedElsewhere = {};

struct EntriesHaveAPlace : DesignWindows {
    // The child window a menu item opens; none for a dialog of its own (closed).
    QWidget* openChild(const char* item) {
        const QList<QMdiSubWindow*> before = w->mdiArea()->subWindowList();
        trigger(item);
        QMdiSubWindow* sub = w->mdiArea()->currentSubWindow();
        if (!sub || before.contains(sub)) {
            for (QWidget* x : QApplication::topLevelWidgets())
                if (x != w.get() && x->isVisible() && x->isWindow()) x->close();
            QApplication::processEvents();
            return nullptr;
        }
        return sub->widget();
    }
    void closeUnsaved(QWidget* x) {
        answers = {int(vbNo), int(vbNo), int(vbNo)};
        closeWindow(x);
        answers.clear();
    }
};

} // namespace

// Every box of every window with a file, in the state the window opens in:
// an entry it shows taken makes the window unsaved; one it did not take is
// said. A window that became unsaved is opened afresh for the next box.
TEST_F(EntriesHaveAPlace, NoWindowInItsEmptyStateTakesAnEntryItLoses) {
    QStringList faults;
    std::map<QString, QStringList> elsewhere;
    int windows = 0, boxes = 0;
    for (const char* item : kMenuWindows) {
        QStringList& found =
            kMendedElsewhere.count(QLatin1String(item)) ? elsewhere[QLatin1String(item)] : faults;
        QWidget* x = openChild(item);
        if (!x || !saysUnsaved(x)) {
            if (x) closeUnsaved(x);
            continue;
        }
        ++windows;
        QStringList names;
        for (QWidget* in : inputWidgets(x))
            if (auto* e = qobject_cast<QLineEdit*>(in); e && !e->objectName().isEmpty())
                if (!(!numericBoxOf(e) && !boundRule(e) &&
                      e->objectName().contains(QRegularExpression(QStringLiteral("File|Working")))))
                    names << e->objectName();
        names.removeDuplicates();
        for (const QString& name : names) {
            auto* e = x->findChild<QLineEdit*>(name);
            if (!e || !typeable(x, e)) continue;
            const QString entry = entryFor(e);
            if (entry.isEmpty() || coverage::showsTheSame(entry, e->text())) continue;
            ++boxes;
            messages.clear();
            coverage::typeAsUser(e, entry);
            QApplication::processEvents();
            const QString where = QStringLiteral("%1 %2 \"%3\": ").arg(QLatin1String(item), name, entry);
            if (!messages.isEmpty()) continue; // said why (judged by the refusal walks)
            if (saysUnsaved(x).value_or(false)) {
                closeUnsaved(x);
                x = openChild(item);
                if (!x) break;
                continue;
            }
            found << where +
                         (coverage::showsTheSame(entry, e->text())
                              ? QStringLiteral("taken, yet the window says nothing is unsaved")
                              : QStringLiteral("dropped without a word (it shows \"%1\")").arg(e->text()));
        }
        if (x) closeUnsaved(x);
    }
    for (const auto& [item, fault] : kMendedElsewhere) {
        if (elsewhere[item].isEmpty())
            faults << item + QStringLiteral(": \"%1\" is mended: its line goes").arg(QLatin1String(fault));
        else
            std::cerr << "[ elsewhere ] " << fault << ": "
                      << elsewhere[item].join(QStringLiteral(" / ")).toStdString() << std::endl;
    }
    EXPECT_GE(windows, 10);
    EXPECT_GT(boxes, 100);
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << ":\n  "
                                  << faults.join(QStringLiteral("\n  ")).toStdString();
}

// Every window with a fluid list, methanol chosen by weight and typed by
// hand: each of its strength boxes takes 40 %, refuses 50 % (methanol's
// freezing point is published up to 47.4 % by weight) in one message naming
// the range, and keeps 40 %. The strength boxes are those of the control
// tree that speak of a percentage or an antifreeze; a window with a fluid
// list and none of them fails.
TEST_F(EntriesHaveAPlace, EveryStrengthBoxRefusesAStrengthPastThePublishedRange) {
    const QString methanol = GetResourceText(2225);
    ASSERT_EQ(methanol, QStringLiteral("Methanol"));
    static const QRegularExpression strength(QStringLiteral("Percent|Antifreeze|Strength|Concentration"),
                                             QRegularExpression::CaseInsensitiveOption);
    QStringList faults, walked;
    int found = 0;
    for (const char* item : kMenuWindows) {
        QWidget* x = openChild(item);
        if (!x) continue;
        QComboBox* fluids = nullptr;
        for (QComboBox* c : x->findChildren<QComboBox*>())
            if (c->findText(methanol) >= 0) fluids = c;
        if (!fluids) {
            closeUnsaved(x);
            continue;
        }
        walked << QLatin1String(item);
        if (auto* automatic = x->findChild<QCheckBox*>(QStringLiteral("FLAutoEntryCheck"));
            automatic && automatic->isChecked()) {
            showPageOf(automatic);
            automatic->click();
        }
        showPageOf(fluids);
        fluids->setCurrentIndex(fluids->findText(methanol));
        emit fluids->activated(fluids->currentIndex());
        QApplication::processEvents();
        if (auto* byWeight = x->findChild<QRadioButton*>(QStringLiteral("optPercent_0")))
            if (!byWeight->isChecked()) byWeight->click();
        QApplication::processEvents();
        int boxes = 0;
        for (QWidget* in : inputWidgets(x)) {
            auto* e = qobject_cast<QLineEdit*>(in);
            if (!e || (!numericBoxOf(e) && !boundRule(e)) || !strength.match(e->objectName()).hasMatch())
                continue;
            const QString where = QStringLiteral("%1 %2: ").arg(QLatin1String(item), e->objectName());
            if (!typeable(x, e)) {
                faults << where + QStringLiteral("cannot be typed into with methanol typed by hand");
                continue;
            }
            ++boxes;
            coverage::typeAsUser(e, QStringLiteral("40"));
            QApplication::processEvents();
            messages.clear();
            coverage::typeAsUser(e, QStringLiteral("50"));
            QApplication::processEvents();
            if (messages.size() != 1 ||
                !messages[0].contains(QStringLiteral("between 0 and 47.4% by Weight for Methanol")))
                faults << where + QStringLiteral("50 %: said ") + messages.join(u'|');
            const NumericBox* b = numericBoxOf(e);
            if (!coverage::showsTheSame(e->text(), QStringLiteral("40")) || (b && b->value() != 40))
                faults << where + QStringLiteral("50 % refused, it shows \"%1\" (held %2), not 40")
                                      .arg(e->text())
                                      .arg(b ? b->value() : std::nan(""));
        }
        if (boxes == 0) faults << QLatin1String(item) + QStringLiteral(": a fluid list, and no strength box");
        found += boxes;
        closeUnsaved(x);
    }
    // The design kinds, the piping window, the builder and the coaxial tool.
    EXPECT_GE(walked.size(), 7) << walked.join(u' ').toStdString();
    EXPECT_GE(found, walked.size());
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << ":\n  "
                                  << faults.join(QStringLiteral("\n  ")).toStdString();
}

// Every window with a fluid list uses its fluid at a design temperature: a
// design temperature below the fluid's published freezing point is told
// once per cause, naming the fluid with its strength, its freezing point and
// the design temperature, when the temperature is chosen or typed and when
// the fluid or its strength changes so that it lies below; nothing is said
// at or above the freezing point. Published points: water 32 F; ethylene
// glycol 20 % by weight 17.7 F (Melinder 2010, -7.9 C).
TEST_F(EntriesHaveAPlace, EveryDesignTemperatureBelowTheFluidsFreezingPointIsTold) {
    const QString water = GetResourceText(2224), glycol = GetResourceText(2227);
    ASSERT_EQ(water, QStringLiteral("Water"));
    ASSERT_EQ(glycol, QStringLiteral("Ethylene Glycol"));
    static const QRegularExpression designTemperature(QStringLiteral("DesignTemperature(Combo|Text)$"));
    const QString waterFreezes =
        QStringLiteral("Water freezes at 32.0 \u00B0F, and the design temperature is %1");
    const QString glycolFreezes = QStringLiteral("Ethylene Glycol 20.0% by Weight freezes at 17.7 \u00B0F, "
                                                 "and the design temperature is 15.0 \u00B0F");
    QStringList faults, walked;
    for (const char* item : kMenuWindows) {
        QWidget* x = openChild(item);
        if (!x) continue;
        QComboBox* fluids = nullptr;
        for (QComboBox* c : x->findChildren<QComboBox*>())
            if (c->findText(glycol) >= 0) fluids = c;
        if (!fluids) {
            closeUnsaved(x);
            continue;
        }
        walked << QLatin1String(item);
        const QString where = QLatin1String(item) + QStringLiteral(": ");
        // What one step said, against what it should have said (none: nothing).
        const auto expect = [&](const QString& step, const std::optional<QString>& said) {
            QApplication::processEvents();
            const bool right =
                said ? messages.size() == 1 && messages[0].contains(*said) : messages.isEmpty();
            if (!right) faults << where + step + QStringLiteral(": said \"") + messages.join(u'|') + u'"';
            messages.clear();
        };
        const auto choose = [&](QComboBox* list, const QString& entry) {
            showPageOf(list);
            const int i = list->findText(entry);
            if (i < 0) {
                faults << where + list->objectName() + QStringLiteral(" has no entry ") + entry;
                return;
            }
            list->setCurrentIndex(i);
            emit list->activated(i);
        };
        // The design temperature control the user sees now (the list, or
        // the box of typed entry).
        const auto shownTemperature = [&]() -> QWidget* {
            for (QWidget* c : x->findChildren<QWidget*>())
                if (designTemperature.match(c->objectName()).hasMatch() && showPageOf(c) &&
                    c->isVisibleTo(x) && c->isEnabled() &&
                    (qobject_cast<QComboBox*>(c) || qobject_cast<QLineEdit*>(c)))
                    return c;
            return nullptr;
        };
        const auto setTemperature = [&](const QString& t) {
            QWidget* c = shownTemperature();
            if (auto* list = qobject_cast<QComboBox*>(c))
                choose(list, t);
            else if (auto* box = qobject_cast<QLineEdit*>(c))
                coverage::typeAsUser(box, t);
            else
                faults << where + QStringLiteral("no design temperature to set");
        };
        auto* automatic = x->findChild<QCheckBox*>(QStringLiteral("FLAutoEntryCheck"));
        if (!automatic) {
            faults << where + QStringLiteral("no automatic entry");
            closeUnsaved(x);
            continue;
        }
        // Automatic entry: water and the list of design temperatures.
        showPageOf(automatic);
        if (!automatic->isChecked()) automatic->click();
        choose(fluids, water);
        setTemperature(QStringLiteral("32"));
        messages.clear();
        setTemperature(QStringLiteral("40"));
        expect(QStringLiteral("water, 40 F"), std::nullopt);
        setTemperature(QStringLiteral("32"));
        expect(QStringLiteral("water, 32 F"), std::nullopt);
        setTemperature(QStringLiteral("15"));
        expect(QStringLiteral("water, 15 F"), waterFreezes.arg(QStringLiteral("15.0 \u00B0F")));
        setTemperature(QStringLiteral("15"));
        expect(QStringLiteral("water, 15 F again"), std::nullopt);
        setTemperature(QStringLiteral("20"));
        expect(QStringLiteral("water, 20 F"), waterFreezes.arg(QStringLiteral("20.0 \u00B0F")));
        setTemperature(QStringLiteral("40"));
        expect(QStringLiteral("water, back to 40 F"), std::nullopt);
        setTemperature(QStringLiteral("15"));
        expect(QStringLiteral("water, 15 F once more"), waterFreezes.arg(QStringLiteral("15.0 \u00B0F")));
        // The fluid and its strength changed so that it is below: glycol
        // (whatever strength a kind gives it when chosen), protecting to the
        // list's lowest freezing point, then to 20 F.
        choose(fluids, glycol);
        QApplication::processEvents();
        if (messages.size() > 1 ||
            (messages.size() == 1 && !messages[0].startsWith(QStringLiteral("Ethylene Glycol "))))
            faults << where + QStringLiteral("glycol chosen at 15 F: said \"") + messages.join(u'|') + u'"';
        messages.clear();
        if (auto* freezing = x->findChild<QComboBox*>(QStringLiteral("FLFreezePointCombo"))) {
            choose(freezing, QStringLiteral("5"));
            expect(QStringLiteral("glycol to 5 F at 15 F"), std::nullopt);
            choose(freezing, QStringLiteral("20"));
            if (messages.size() != 1 || !messages[0].startsWith(QStringLiteral("Ethylene Glycol ")))
                faults << where + QStringLiteral("glycol to 20 F at 15 F: said \"") + messages.join(u'|') +
                              u'"';
            expect(QStringLiteral("glycol to 20 F at 15 F"),
                   QStringLiteral("and the design temperature is 15.0 \u00B0F"));
        } else {
            faults << where + QStringLiteral("no freezing point list");
        }
        choose(fluids, water);
        expect(QStringLiteral("water chosen at 15 F (automatic)"),
               waterFreezes.arg(QStringLiteral("15.0 \u00B0F")));
        // Typed entry: ethylene glycol 20 % by weight, its strength typed.
        showPageOf(automatic);
        automatic->click();
        choose(fluids, glycol);
        if (auto* byWeight = x->findChild<QRadioButton*>(QStringLiteral("optPercent_0")))
            if (!byWeight->isChecked()) byWeight->click();
        // A window whose typed entry shows no design temperature uses none.
        if (!shownTemperature()) {
            closeUnsaved(x);
            continue;
        }
        QLineEdit* strength = nullptr;
        for (QLineEdit* e : x->findChildren<QLineEdit*>(QStringLiteral("FLPercentAntifreezeText")))
            if (typeable(x, e)) strength = e;
        if (!strength) {
            faults << where + QStringLiteral("no strength box to type in");
            closeUnsaved(x);
            continue;
        }
        coverage::typeAsUser(strength, QStringLiteral("20"));
        messages.clear();
        setTemperature(QStringLiteral("20"));
        expect(QStringLiteral("glycol 20 %, 20 F"), std::nullopt);
        setTemperature(QStringLiteral("15"));
        expect(QStringLiteral("glycol 20 %, 15 F"), glycolFreezes);
        coverage::typeAsUser(strength, QStringLiteral("30"));
        expect(QStringLiteral("glycol 30 %, 15 F"), std::nullopt);
        coverage::typeAsUser(strength, QStringLiteral("20"));
        expect(QStringLiteral("glycol back to 20 %, 15 F"), glycolFreezes);
        choose(fluids, water);
        expect(QStringLiteral("water chosen at 15 F"), waterFreezes.arg(QStringLiteral("15.0 \u00B0F")));
        closeUnsaved(x);
    }
    // The design kinds, the piping window, the builder and the coaxial tool.
    EXPECT_GE(walked.size(), 7) << walked.join(u' ').toStdString();
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << ":\n  "
                                  << faults.join(QStringLiteral("\n  ")).toStdString();
}
