// The finance window's state follows its data, over every input control the
// window has (found by walking it, not listed here): the results are current
// exactly while the inputs are those of the last Calculate, and the window
// has something to save exactly while what Save would write differs from
// its file. Events that change no input change nothing and ask nothing.
#include "common/core/Folders.h"
#include "common/core/Resources.h"
#include "common/tests/InputChanges.h"
#include "common/ui/FileDialogs.h"
#include "common/ui/InputWidgets.h"
#include "common/ui/MessageBox.h"
#include "finance/core/FinanceFiles.h"
#include "finance/ui/frmFinance.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFile>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace cvn::fin::test {
namespace {

// Choices of what the window shows, which no calculation reads: the units,
// the alternate on show and the rows the Utilities and Other Costs pages
// show. The file keeps which rows are on show (so a change of them is
// something to save), but not the units.
const QRegularExpression
    kShownOnly(QStringLiteral("^(MetricCheck|updCurrentSystem_\\d|cbxEnergyInflationRate|"
                              "cbxSystemMaintenanceType|cbxMaintenanceFuelType)$"));
const QString kUnits = QStringLiteral("MetricCheck");

class FinanceState : public ::testing::Test {
protected:
    void SetUp() override {
#ifdef FINANCE_TEST_TEXTS
        static const bool loaded = loadResourceLibraryFile(QStringLiteral(FINANCE_TEST_TEXTS));
        ASSERT_TRUE(loaded);
#else
        GTEST_SKIP() << "the English language library is not part of this build";
#endif
        QFile::remove(financeDefaultsPath());
        setMsgBoxAnswerer([this](const MsgBoxCall& call) {
            messages << call.text;
            return int(vbCancel);
        });
        w = new frmFinance;
        w->Form_Load();
        w->printReports = [this] { ++reports; };
        w->show();
        // A calculated analysis, saved: nothing to save, the results current.
        w->findChild<QPushButton*>(QStringLiteral("CACalculateCommand_0"))->click();
        ASSERT_TRUE(w->saveFinanceFile(documentsFile(QStringLiteral("Finance/State.fin"), true)));
        settle();
        ASSERT_EQ(w->resultsState(), ResultsState::Current) << messages.join('|').toStdString();
        ASSERT_FALSE(w->hasUnsavedChanges());
        saved = financeProjectLines(w->model());
        messages.clear();
    }
    void TearDown() override {
        setMsgBoxAnswerer(nullptr);
        setFileDialogAnswerer(nullptr);
        delete w.data();
        QFile::remove(financeDefaultsPath());
    }
    // The event over: the window shows its state again.
    static void settle() {
        QCoreApplication::processEvents();
    }
    bool saveOffered() const {
        return w->findChild<QPushButton*>(QStringLiteral("FISaveCommand"))->isEnabled();
    }
    bool staleShown() const {
        return !w->findChild<QPushButton*>(QStringLiteral("CACalculateCommand_0"))->styleSheet().isEmpty();
    }
    // What the window holds and shows of its state, in one line.
    QString state() const {
        const ResultsState s = w->resultsState();
        return QStringLiteral("%1%2%3%4")
            .arg(s == ResultsState::Current ? "current"
                 : s == ResultsState::Stale ? "stale"
                                            : "none")
            .arg(w->hasUnsavedChanges() ? ", unsaved" : "")
            .arg(saveOffered() ? ", Save offered" : "")
            .arg(staleShown() ? ", shown stale" : "");
    }

    QPointer<frmFinance> w;
    QStringList saved;
    QStringList messages;
    int reports = 0;
};

// Every input control changed as a user changes it: an input makes the
// results stale (shown on the Calculate button) and the analysis unsaved
// (Save offered); a choice of what is shown leaves the results current.
// Changed back to its value: current again, nothing to save, Save not
// offered, the file's lines exactly.
TEST_F(FinanceState, EveryInputChangedIsStaleAndUnsavedAndTypedBackIsCurrentAndSaved) {
    QStringList wrong, changed;
    for (QWidget* input : inputWidgets(w)) {
        const QString name = input->objectName();
        cvn::test::InputChange c = cvn::test::changeInput(input);
        if (!c.changed) continue;
        settle();
        // A box that holds whole numbers holds a fraction typed as the
        // whole number it had: the next whole number is a change.
        auto* box = qobject_cast<QLineEdit*>(input);
        if (box && name != kUnits && financeProjectLines(w->model()) == saved) {
            c.undo();
            const QString was = box->text();
            cvn::test::typeAndLeave(box, QString::number(std::round(was.toDouble()) + 1));
            settle();
            c.what = name + QStringLiteral(": ") + was + QStringLiteral(" -> ") + box->text();
            c.undo = [box, was] { cvn::test::typeAndLeave(box, was); };
        }
        changed << c.what;
        const bool shownOnly = kShownOnly.match(name).hasMatch();
        const QString expected = name == kUnits ? QStringLiteral("current")
                                 : shownOnly    ? QStringLiteral("current, unsaved, Save offered")
                                                : QStringLiteral("stale, unsaved, Save offered, shown stale");
        if (state() != expected)
            wrong << c.what + QStringLiteral(": ") + state() + QStringLiteral(", not ") + expected;
        c.undo();
        settle();
        if (state() != QLatin1String("current"))
            wrong << c.what + QStringLiteral(" and back: ") + state();
        else if (financeProjectLines(w->model()) != saved)
            wrong << c.what + QStringLiteral(" and back: other lines");
    }
    EXPECT_GT(changed.size(), 80) << changed.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(wrong.isEmpty()) << wrong.size() << " of " << changed.size() << ":\n"
                                 << wrong.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();
}

// Over every input control: focus in and out, Return, Escape, the window
// deactivated and activated again, each page shown, and Print (which
// calculates the same results again): the analysis writes the same lines,
// its results stay current, nothing is to save, no message, and closing asks
// nothing.
TEST_F(FinanceState, EventsWithoutAChangeChangeNothingAndAskNothing) {
    const auto keep = [this](const QString& what, const std::function<void()>& event) {
        messages.clear();
        event();
        settle();
        QStringList said = messages;
        if (financeProjectLines(w->model()) != saved) said.prepend(QStringLiteral("other lines"));
        if (state() != QLatin1String("current")) said.prepend(state());
        return said.isEmpty() ? QString() : what + QStringLiteral(": ") + said.join(QStringLiteral(" | "));
    };
    QStringList wrong;
    int events = 0;
    for (QWidget* input : inputWidgets(w)) {
        const QString name = input->objectName();
        const std::pair<const char*, std::function<void()>> kinds[] = {
            {"focus in and out",
             [input] {
                 QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason),
                     out(QEvent::FocusOut, Qt::TabFocusReason);
                 QCoreApplication::sendEvent(input, &in);
                 QCoreApplication::sendEvent(input, &out);
             }},
            {"Return", [input] { cvn::test::pressKey(input, Qt::Key_Return, QStringLiteral("\r")); }},
            {"Escape", [input] { cvn::test::pressKey(input, Qt::Key_Escape, QString()); }},
            {"Return, then out",
             [input] {
                 QFocusEvent in(QEvent::FocusIn, Qt::OtherFocusReason),
                     out(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
                 QCoreApplication::sendEvent(input, &in);
                 cvn::test::pressKey(input, Qt::Key_Return, QStringLiteral("\r"));
                 QCoreApplication::sendEvent(input, &out);
             }},
        };
        for (const auto& [kind, event] : kinds) {
            ++events;
            const QString fault = keep(name + QLatin1Char(' ') + QLatin1String(kind), event);
            if (!fault.isEmpty()) wrong << fault;
        }
    }
    const std::pair<const char*, std::function<void()>> windowEvents[] = {
        {"deactivated and activated",
         [this] {
             QEvent off(QEvent::WindowDeactivate), on(QEvent::WindowActivate);
             QCoreApplication::sendEvent(w, &off);
             QCoreApplication::sendEvent(w, &on);
             w->Form_Activate();
         }},
        {"every page shown",
         [this] {
             auto* tabs = w->findChild<QTabWidget*>(QStringLiteral("sstFinance1"));
             for (int page : {1, 2, 3, 4, 5, 0})
                 tabs->setCurrentIndex(page);
         }},
        {"Print", [this] { w->findChild<QPushButton*>(QStringLiteral("FIPrintCommand"))->click(); }},
        {"redrawn", [this] { w->repaint(); }},
    };
    for (const auto& [kind, event] : windowEvents) {
        ++events;
        const QString fault = keep(QLatin1String(kind), event);
        if (!fault.isEmpty()) wrong << fault;
    }
    EXPECT_EQ(reports, 1); // Print printed
    EXPECT_GT(events, 300);
    EXPECT_TRUE(wrong.isEmpty()) << wrong.size() << " events changed something:\n"
                                 << wrong.join(QLatin1Char('\n')).toStdString();
    // Nothing to ask: the window closes without a question.
    messages.clear();
    EXPECT_TRUE(w->close());
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();
}

// A close asks exactly while there is something to save, and nothing else
// decides it: a change asks (Cancel keeps the window), the change typed back
// asks nothing, a new window asks nothing, and a window opened from its file
// asks nothing until something is changed.
TEST_F(FinanceState, TheCloseQuestionFollowsWhatSaveWouldWrite) {
    auto* years = w->findChild<QLineEdit*>(QStringLiteral("txtYears"));
    auto* manual = w->findChild<QAbstractButton*>(QStringLiteral("optImport_1"));
    ASSERT_TRUE(years && manual && manual->isChecked());
    const QString was = years->text();
    cvn::test::typeAndLeave(years, QStringLiteral("25"));
    settle();
    EXPECT_TRUE(saveOffered());
    EXPECT_FALSE(w->close()); // asked, and Cancel keeps it
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], QStringLiteral("Save State.fin before closing?"));
    cvn::test::typeAndLeave(years, was);
    settle();
    EXPECT_FALSE(saveOffered());
    messages.clear();
    EXPECT_TRUE(w->close());
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // A new window, and the file opened in it.
    w = new frmFinance;
    w->Form_Load();
    EXPECT_FALSE(w->hasUnsavedChanges());
    ASSERT_TRUE(w->openFinanceFile(documentsFile(QStringLiteral("Finance/State.fin"))));
    EXPECT_EQ(w->resultsState(), ResultsState::Current);
    EXPECT_FALSE(w->hasUnsavedChanges());
    EXPECT_FALSE(saveOffered());
    messages.clear();
    EXPECT_TRUE(w->close());
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
}

// The Results page's two captions that name the period name the years of
// what is shown, whatever brought the analysis there: a period typed with no
// results on show, a run, a period typed while the results of the last run
// are shown (they are that run's years), a file opened with results of its
// own or none. A redraw (the units switched there and back, an alternate
// shown and back, every page shown) then changes neither caption.
TEST_F(FinanceState, ThePeriodCaptionsNameTheYearsOfWhatIsShown) {
    const auto caption = [this](int label) {
        return w->findChild<QLabel*>(QStringLiteral("lblFinancialComparison_%1").arg(label))->text();
    };
    const auto expectNamed = [&](const QString& period, const char* after) {
        EXPECT_EQ(caption(28), QStringLiteral("NPV Total Savings (") + period + u')') << after;
        EXPECT_EQ(caption(31), QStringLiteral("Total CO2 Reduction (") + period + u')') << after;
        const QString before[2] = {caption(28), caption(31)};
        auto* metric = w->findChild<QAbstractButton*>(kUnits);
        metric->click();
        settle();
        metric->click();
        settle();
        auto* alternate = w->findChild<QSpinBox*>(QStringLiteral("updCurrentSystem_1"));
        const int shown = alternate->value();
        alternate->setValue(shown == 1 ? 2 : 1);
        settle();
        alternate->setValue(shown);
        auto* tabs = w->findChild<QTabWidget*>(QStringLiteral("sstFinance1"));
        for (int page : {1, 2, 3, 4, 5, 0})
            tabs->setCurrentIndex(page);
        settle();
        EXPECT_EQ(caption(28), before[0]) << after << ", redrawn";
        EXPECT_EQ(caption(31), before[1]) << after << ", redrawn";
    };
    auto* years = w->findChild<QLineEdit*>(QStringLiteral("txtYears"));
    auto* calculate = w->findChild<QPushButton*>(QStringLiteral("CACalculateCommand_0"));
    const QString twenty = documentsFile(QStringLiteral("Finance/State.fin"));
    expectNamed(QStringLiteral("20 years"), "the run of 20 years");
    cvn::test::typeAndLeave(years, QStringLiteral("5"));
    settle();
    expectNamed(QStringLiteral("20 years"), "5 typed: the 20 years' results shown");
    calculate->click();
    settle();
    expectNamed(QStringLiteral("5 years"), "the run of 5 years");
    const QString five = documentsFile(QStringLiteral("Finance/Five.fin"), true);
    ASSERT_TRUE(w->saveFinanceFile(five));
    ASSERT_TRUE(w->openFinanceFile(twenty));
    settle();
    expectNamed(QStringLiteral("20 years"), "the file of 20 years opened");
    ASSERT_TRUE(w->openFinanceFile(five));
    settle();
    expectNamed(QStringLiteral("5 years"), "the file of 5 years opened");
    delete w.data();

    // No results on show: the period entered.
    w = new frmFinance;
    w->Form_Load();
    w->show();
    settle();
    ASSERT_EQ(w->resultsState(), ResultsState::None);
    years = w->findChild<QLineEdit*>(QStringLiteral("txtYears"));
    // A new analysis starts from the defaults the last save wrote: 5 years.
    ASSERT_EQ(years->text(), QStringLiteral("5"));
    expectNamed(QStringLiteral("5 years"), "a new analysis");
    cvn::test::typeAndLeave(years, QStringLiteral("1"));
    settle();
    expectNamed(QStringLiteral("1 year"), "1 typed, no results");
    const QString one = documentsFile(QStringLiteral("Finance/One.fin"), true);
    ASSERT_TRUE(w->saveFinanceFile(one));
    ASSERT_TRUE(w->openFinanceFile(five));
    settle();
    expectNamed(QStringLiteral("5 years"), "the file of 5 years opened after 1 typed");
    ASSERT_TRUE(w->openFinanceFile(one));
    settle();
    ASSERT_EQ(w->resultsState(), ResultsState::None);
    expectNamed(QStringLiteral("1 year"), "the file of 1 year, without results, opened");
    cvn::test::typeAndLeave(years, QStringLiteral("12"));
    settle();
    expectNamed(QStringLiteral("12 years"), "12 typed, no results");
    QFile::remove(five);
    QFile::remove(one);
}

} // namespace
} // namespace cvn::fin::test
