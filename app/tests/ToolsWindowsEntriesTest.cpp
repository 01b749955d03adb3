// Every window the Tools menu opens (found from the menu itself, not listed
// here), in both unit systems: each box a user can type in is typed with
// what a hostile user tries (a number too small for any quantity, 0, -1, a
// number near the largest a double holds, text that is no number) and left.
// After each entry nothing the window shows is "inf", "nan", an error
// number or a raw number of more digits than any pattern gives; an entry
// the window says something about keeps what the box held, or becomes what
// the message says, a value the window itself takes (typed again, nothing
// is said) that turns no result into "--"; an entry it says nothing about
// shows as the number typed.

#include "DesignWindowsFixture.h"

#include "common/tests/RuleCoverage.h"
#include "common/ui/RuleGuard.h"

#include <QMenu>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTabWidget>
#include <algorithm>
#include <vector>

using namespace cvn;
using namespace cvn::app::test;

namespace {

const char* const kHostileEntries[] = {"1e-320", "0", "-1", "1e308", "abc"};

// Faults known and left, each by the start of what the walk finds and the
// unit systems it is found in: the test fails when one is no longer found,
// so the list only shrinks (none now).
struct Known {
    const char* found;
    bool english, metric;
};
const std::vector<Known> kKnown = {};

// A text no user should read: no number ("nan", "inf"), an error number, a
// number in exponent form beyond two digits, or one of more digits than
// any pattern of the program shows.
bool rawText(const QString& s) {
    static const QRegularExpression notANumber(QStringLiteral("\\b(nan|inf|infinity)\\b"),
                                               QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression bigExponent(QStringLiteral("\\d[eE][+-]?\\d{3,}"));
    static const QRegularExpression manyDigits(QStringLiteral("\\d{16,}"));
    static const QRegularExpression errorNumber(QStringLiteral("\\b[Ee]rror\\s*#?\\d+"));
    return notANumber.match(s).hasMatch() || bigExponent.match(s).hasMatch() ||
           manyDigits.match(s).hasMatch() || errorNumber.match(s).hasMatch();
}

// What the window shows that no user should read, by control.
QStringList rawShown(QWidget* window) {
    QStringList out;
    for (const auto& [name, text] : shownTexts(window))
        if (rawText(text)) out << name + QStringLiteral(" \"") + text.left(60) + u'"';
    return out;
}

// The results the window cannot show ("--").
int notShown(QWidget* window) {
    int n = 0;
    for (QLabel* l : window->findChildren<QLabel*>())
        if (l->text().trimmed() == QLatin1String("--")) ++n;
    for (QLineEdit* e : window->findChildren<QLineEdit*>())
        if (e->text().trimmed() == QLatin1String("--")) ++n;
    return n;
}

// A box the user can reach: enabled, editable, named, and shown once the
// page it is on is brought forward.
bool reachable(QLineEdit* e, QWidget* window) {
    if (e->objectName().isEmpty() || e->objectName().startsWith(QLatin1String("qt_"))) return false;
    if (!e->isEnabled() || e->isReadOnly()) return false;
    for (QWidget* x = e; x && x != window; x = x->parentWidget())
        if (x->isHidden() && !qobject_cast<QStackedWidget*>(x->parentWidget())) return false;
    return true;
}

// Brings forward the tab pages a box is on.
void bringForward(QLineEdit* e, QWidget* window) {
    for (QWidget* x = e; x && x != window; x = x->parentWidget()) {
        auto* stack = qobject_cast<QStackedWidget*>(x->parentWidget());
        auto* tabs = stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr;
        if (tabs) tabs->setCurrentWidget(x);
    }
}

// A text box that takes any text (no number is judged in it).
bool freeText(QLineEdit* e) {
    return !numericBoxOf(e) && !RuleGuard::of(e) && !boundRule(e);
}

struct ToolsWindows : DesignWindows, ::testing::WithParamInterface<bool> {
    // The window an item of the menu opens: the active child window, or a
    // window of its own.
    QWidget* open(QAction* item) {
        const QList<QWidget*> before = QApplication::topLevelWidgets();
        item->trigger();
        QApplication::processEvents();
        QWidget* opened = w->ActiveForm();
        for (QWidget* t : QApplication::topLevelWidgets())
            if (!before.contains(t) && t->isVisible() && t != w.get()) opened = t;
        return opened;
    }
    void close(QWidget* window) {
        if (QMdiSubWindow* sub = subOf(window))
            sub->close();
        else
            window->close();
        QApplication::processEvents();
    }
    // What was wrong after one entry into the box.
    QStringList judge(QWidget* window, QLineEdit* e, const QString& entry) {
        const QString where = e->objectName() + QStringLiteral(" \"") + entry + QStringLiteral("\": ");
        const QString shownBefore = e->text();
        const QStringList rawBefore = rawShown(window);
        const int notShownBefore = notShown(window);
        messages.clear();
        if (coverage::typeAsUser(e, entry) != entry) return {}; // keys the box turns away
        QApplication::processEvents();
        QStringList wrong;
        for (const QString& r : rawShown(window))
            if (!rawBefore.contains(r)) wrong << where + QStringLiteral("shows ") + r;
        for (const QString& m : messages)
            if (rawText(m)) wrong << where + QStringLiteral("says \"") + m + u'"';
        const QString shown = e->text().trimmed();
        const QString said = messages.join(QStringLiteral(" | "));
        if (messages.isEmpty()) {
            // Taken: the box shows what was typed (in the decimals it shows).
            const bool number = entry != QLatin1String("abc");
            if (!freeText(e) && (!number || !coverage::showsTheSame(shown, entry)))
                wrong << where + QStringLiteral("became \"") + shown + QStringLiteral("\" without a word");
            return wrong;
        }
        if (coverage::showsTheSame(shown, shownBefore)) {
            if (notShown(window) > notShownBefore)
                wrong << where + QStringLiteral("kept, but a result turned to \"--\": ") + said;
            return wrong;
        }
        // Replaced: the message says what it became, a value the window takes.
        if (!said.contains(shown)) {
            wrong << where + QStringLiteral("became \"") + shown + QStringLiteral("\", said [") + said + u']';
            return wrong;
        }
        if (notShown(window) > notShownBefore)
            wrong << where + QStringLiteral("became \"") + shown +
                         QStringLiteral("\", which the window cannot calculate with");
        messages.clear();
        coverage::typeAsUser(e, shown);
        QApplication::processEvents();
        if (!messages.isEmpty())
            wrong << where + QStringLiteral("became \"") + shown + QStringLiteral("\", which it refuses: ") +
                         messages.join(QStringLiteral(" | "));
        return wrong;
    }
};

std::string unitsName(const ::testing::TestParamInfo<bool>& info) {
    return info.param ? "metric" : "english";
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Units, ToolsWindows, ::testing::Bool(), unitsName);

TEST_P(ToolsWindows, NoEntryShowsARawNumberAndEveryRefusalKeepsOrSaysWhatItBecame) {
    if (GetParam()) trigger("Metric");
    QAction* tools = w->menuItem(QStringLiteral("mnuTools"));
    ASSERT_TRUE(tools && tools->menu());
    QStringList wrong;
    int windows = 0, boxes = 0;
    for (QAction* item : tools->menu()->actions()) {
        if (item->isSeparator() || item->menu() || !item->isEnabled()) continue;
        QWidget* window = open(item);
        ASSERT_NE(window, nullptr) << item->objectName().toStdString();
        ++windows;
        QStringList names;
        for (QLineEdit* e : window->findChildren<QLineEdit*>())
            if (reachable(e, window)) names << e->objectName();
        close(window);
        for (const QString& name : names) {
            // Each box in a window of its own, as it opens.
            window = open(item);
            auto* e = window->findChild<QLineEdit*>(name);
            ASSERT_NE(e, nullptr) << name.toStdString();
            bringForward(e, window);
            QApplication::processEvents();
            ++boxes;
            const QString original = e->text();
            for (const char* entry : kHostileEntries) {
                wrong << judge(window, e, QString::fromLatin1(entry));
                if (e->text() != original) coverage::typeAsUser(e, original);
                QApplication::processEvents();
            }
            close(window);
        }
    }
    for (const Known& k : kKnown) {
        if (!(GetParam() ? k.metric : k.english)) continue;
        const qsizetype before = wrong.size();
        wrong.erase(std::remove_if(wrong.begin(), wrong.end(),
                                   [&](const QString& x) { return x.startsWith(QLatin1String(k.found)); }),
                    wrong.end());
        EXPECT_LT(wrong.size(), before) << "no longer found, to take off the list: " << k.found;
    }
    EXPECT_GE(windows, 5);
    EXPECT_GT(boxes, 30);
    EXPECT_TRUE(wrong.isEmpty()) << wrong.size() << " entries:\n  "
                                 << wrong.join(QStringLiteral("\n  ")).toStdString();
}
