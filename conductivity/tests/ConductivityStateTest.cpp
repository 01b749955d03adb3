// The conductivity window's state follows its data, over every input control
// the window has (found by walking it, not listed here): the results are
// current exactly while the inputs and the test data are those of the last
// Calculate, and the window has something to save exactly while what Save
// would write differs from its file. Events that change no input change
// nothing and ask nothing.
#include "ConductivityTestSupport.h"
#include "common/core/Folders.h"
#include "common/core/TextFile.h"
#include "common/tests/InputChanges.h"
#include "common/ui/FileDialogs.h"
#include "common/ui/InputWidgets.h"
#include "common/ui/MessageBox.h"
#include "conductivity/core/ConductivityFiles.h"
#include "conductivity/ui/frmConductivity.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFocusEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

using namespace cvn;
using namespace cvn::conductivity;
using namespace cvn::conductivity::testing;

namespace {

// Controls that hold nothing the project file keeps: the units and the two
// boxes that only show the file names.
const QRegularExpression
    kNoInput(QStringLiteral("^(MetricCheck|txtImportFileName|txtWorkingConductivityFile)$"));
// The soil's conductivity is an entry of the diffusivity estimator: while
// the estimator is off it enters no calculation, but the file keeps it, so
// it is something to save. After a Calculate the box holds the measured
// conductivity, shown rounded: what it shows, typed back, is another value.
const QString kEstimatorConductivity = QStringLiteral("txtDiffCalc_1");
// The project information (the names of its boxes begin with IN) and the
// choice to write the graph data file at each Calculate enter no
// calculation: a change of them is something to save, the results stay.
const QRegularExpression kInformation(QStringLiteral("^(IN|TCSaveGraphDataCheck$)"));

// Rows two minutes apart over 48 hours: 3000 W and a mean loop temperature
// of 52 + 3 ln(t / 1 h) °F from row 1 on.
QStringList lineTestFile() {
    QStringList lines{
        QStringLiteral("Rig log"),
        QStringLiteral("\"#\",\"Time, GMT\",\"Current, A\",\"Voltage, VAC\",\"Temp, F\",\"Temp, F\"")};
    const QDateTime start(QDate(2024, 3, 15), QTime(8, 0), Qt::UTC);
    for (int i = 0; i <= 48 * 30; ++i) {
        const double mean = i == 0 ? 50.0 : 52.0 + 3.0 * std::log(i / 30.0);
        lines << QStringLiteral("%1,%2,12.5,240,%3,%4")
                     .arg(i + 1)
                     .arg(start.addSecs(120 * i).toString(QStringLiteral("M/d/yyyy H:mm:ss")))
                     .arg(mean - 0.25, 0, 'f', 6)
                     .arg(mean + 0.25, 0, 'f', 6);
    }
    return lines;
}

class ConductivityState : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(englishTexts());
        setMsgBoxAnswerer([this](const MsgBoxCall& c) {
            messages << c.text;
            return int(vbCancel);
        });
        const QString folder =
            documentsFile(QStringLiteral("Thermal Conductivity/Thermal Conductivity Data Files"), true);
        QDir().mkpath(folder);
        QDir(documentsPath()).remove(QStringLiteral("cvntc.ini"));
        data = QDir(folder).filePath(QStringLiteral("state.csv"));
        TextFileWriter w;
        for (const QString& l : lineTestFile())
            w.line(l);
        ASSERT_TRUE(w.commit(data));
        project = documentsFile(QStringLiteral("Thermal Conductivity/state.qtc"), true);
        setFileDialogAnswerer([this](const FileDialogCall& call) {
            return call.filter.contains(QStringLiteral("CSV")) ? data : project;
        });
        window = new frmConductivity;
        window->showGraphWindow = [this](frmEcGraph2DTC* g) { graph = g; };
        window->showReport = [this](frmConductivity&) { ++reports; };
        window->show();
        // The test imported and calculated, and saved: nothing to save, the
        // results current.
        window->TCImportCommand_Click();
        ASSERT_TRUE(window->TCSaveCommand_Click());
        settle();
        ASSERT_EQ(window->resultsState(), ResultsState::Current) << messages.join('|').toStdString();
        ASSERT_FALSE(window->hasUnsavedChanges());
        saved = projectFileLines(window->test());
        messages.clear();
    }
    void TearDown() override {
        setMsgBoxAnswerer(nullptr);
        setFileDialogAnswerer(nullptr);
        if (window) {
            setMsgBoxAnswerer([](const MsgBoxCall&) { return int(vbNo); });
            window->close();
            delete window.data();
            setMsgBoxAnswerer(nullptr);
        }
        delete graph.data();
    }
    static void settle() { QCoreApplication::processEvents(); }
    bool staleShown() const {
        return !window->findChild<QPushButton*>(QStringLiteral("cmdCalculate"))->styleSheet().isEmpty();
    }
    // What the window holds and shows of its state, in one line.
    QString state() const {
        const ResultsState s = window->resultsState();
        return QStringLiteral("%1%2%3")
            .arg(s == ResultsState::Current ? "current"
                 : s == ResultsState::Stale ? "stale"
                                            : "none")
            .arg(window->hasUnsavedChanges() ? ", unsaved" : "")
            .arg(staleShown() ? ", shown stale" : "");
    }

    QPointer<frmConductivity> window;
    QPointer<frmEcGraph2DTC> graph;
    QString data, project;
    QStringList saved;
    QStringList messages;
    int reports = 0;
};

} // namespace

// Every input control changed as a user changes it: an input makes the
// results stale (shown on the Calculate button) and the project unsaved;
// the project information only unsaved; a control the file keeps nothing of
// changes neither. Changed back: current again, nothing to save, the file's
// lines exactly. A change the window refuses (a pipe too wide for the bore)
// says why and changes nothing.
TEST_F(ConductivityState, EveryInputChangedIsStaleAndUnsavedAndTypedBackIsCurrentAndSaved) {
    QStringList wrong, changed, refused;
    // With the diffusivity typed, then with it estimated from the soil.
    for (const bool estimated : {false, true}) {
        if (estimated) {
            window->findChild<QCheckBox*>(QStringLiteral("FLAutoEntryCheck"))->click();
            window->cmdCalculate_Click();
            ASSERT_TRUE(window->TCSaveCommand_Click());
            settle();
            ASSERT_EQ(state().toStdString(), "current") << messages.join('|').toStdString();
            saved = projectFileLines(window->test());
        }
        for (QWidget* input : inputWidgets(window)) {
            const QString name = input->objectName();
            messages.clear();
            const cvn::test::InputChange c = cvn::test::changeInput(input);
            if (!c.changed) continue;
            settle();
            if (!messages.isEmpty() && projectFileLines(window->test()) == saved) {
                refused << c.what + QStringLiteral(": ") + messages.join(QStringLiteral(" | "));
                c.undo();
                settle();
                continue;
            }
            changed << c.what;
            const bool information =
                kInformation.match(name).hasMatch() || (name == kEstimatorConductivity && !estimated);
            const QString expected = kNoInput.match(name).hasMatch() ? QStringLiteral("current")
                                     : information                   ? QStringLiteral("current, unsaved")
                                                   : QStringLiteral("stale, unsaved, shown stale");
            if (state() != expected)
                wrong << c.what + QStringLiteral(": ") + state() + QStringLiteral(", not ") + expected;
            c.undo();
            settle();
            if (name == kEstimatorConductivity) {
                window->TCOpenCommand_Click(); // the test as saved, to go on from
                settle();
                ASSERT_EQ(state().toStdString(), "current") << messages.join('|').toStdString();
            } else if (state() != QLatin1String("current")) {
                wrong << c.what + QStringLiteral(" and back: ") + state();
            } else if (projectFileLines(window->test()) != saved) {
                wrong << c.what + QStringLiteral(" and back: other lines");
            }
        }
    }
    EXPECT_GT(changed.size(), 80) << changed.join(QLatin1Char('\n')).toStdString();
    EXPECT_LE(refused.size(), 2) << refused.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(wrong.isEmpty()) << wrong.size() << " of " << changed.size() << ":\n"
                                 << wrong.join(QLatin1Char('\n')).toStdString();
}

// Over every input control: focus in and out, Return, Escape, and for the
// window: deactivated and activated, every page shown, redrawn, and Print
// (which calculates the same results again): the project writes the same
// lines, its results stay current, nothing is to save, no message, and
// closing asks nothing.
TEST_F(ConductivityState, EventsWithoutAChangeChangeNothingAndAskNothing) {
    // What the event changed, against what the window held and showed
    // before it (so that one fault is not told again by every event after it).
    const auto keep = [this](const QString& what, const std::function<void()>& event) {
        const QStringList lines = projectFileLines(window->test());
        const QString before = state();
        messages.clear();
        event();
        settle();
        QStringList said = messages;
        if (projectFileLines(window->test()) != lines) said.prepend(QStringLiteral("other lines"));
        if (state() != before) said.prepend(before + QStringLiteral(" -> ") + state());
        return said.isEmpty() ? QString() : what + QStringLiteral(": ") + said.join(QStringLiteral(" | "));
    };
    QStringList wrong;
    int events = 0;
    for (QWidget* input : inputWidgets(window)) {
        if (!input->isEnabled()) continue;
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
        // Return and Escape in a text box (the notes) are typing.
        const bool notes = qobject_cast<QTextEdit*>(input) || qobject_cast<QPlainTextEdit*>(input);
        for (const auto& [kind, event] : kinds) {
            if (notes && QLatin1String(kind) != QLatin1String("focus in and out")) continue;
            ++events;
            const QString fault = keep(name + QLatin1Char(' ') + QLatin1String(kind), event);
            if (!fault.isEmpty()) wrong << fault;
        }
    }
    EXPECT_EQ(state().toStdString(), "current");
    const std::pair<const char*, std::function<void()>> windowEvents[] = {
        {"deactivated and activated",
         [this] {
             QEvent off(QEvent::WindowDeactivate), on(QEvent::WindowActivate);
             QCoreApplication::sendEvent(window, &off);
             QCoreApplication::sendEvent(window, &on);
         }},
        {"every page shown",
         [this] {
             auto* tabs = window->findChild<QTabWidget*>(QStringLiteral("TCTabs"));
             for (int page : {1, 2, 3, 4, 0})
                 tabs->setCurrentIndex(page);
         }},
        {"redrawn", [this] { window->repaint(); }},
        {"Print", [this] { window->TCPrintCommand_Click(); }},
    };
    for (const auto& [kind, event] : windowEvents) {
        ++events;
        const QString fault = keep(QLatin1String(kind), event);
        if (!fault.isEmpty()) wrong << fault;
    }
    EXPECT_EQ(reports, 1); // Print printed
    EXPECT_GT(events, 150);
    EXPECT_TRUE(wrong.isEmpty()) << wrong.size() << " events changed something:\n"
                                 << wrong.join(QLatin1Char('\n')).toStdString();
    messages.clear();
    EXPECT_TRUE(window->close());
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();
}

// The close asks exactly while there is something to save: a change asks
// (Cancel keeps the window), the change typed back asks nothing; the file
// opened again asks nothing until something is changed.
TEST_F(ConductivityState, TheCloseQuestionFollowsWhatSaveWouldWrite) {
    auto* length = window->findChild<QLineEdit*>(QStringLiteral("txtBoreholeLength"));
    ASSERT_NE(length, nullptr);
    const QString was = length->text();
    cvn::test::typeAndLeave(length, QStringLiteral("300"));
    settle();
    EXPECT_TRUE(window->calculateStale());
    EXPECT_FALSE(window->close()); // asked, and Cancel keeps it
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], QStringLiteral("Save state.qtc before closing?"));
    cvn::test::typeAndLeave(length, was);
    settle();
    EXPECT_FALSE(window->calculateStale());
    messages.clear();
    window->TCOpenCommand_Click();
    EXPECT_EQ(window->resultsState(), ResultsState::Current) << messages.join('|').toStdString();
    EXPECT_FALSE(window->hasUnsavedChanges());
    EXPECT_TRUE(window->close());
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
}

// Switching an estimator on and off again leaves the test as it was: the
// ground temperature and the diffusivity typed come back (they were set to
// 0), and the results are current again.
TEST_F(ConductivityState, AnEstimatorSwitchedOnAndOffLeavesTheTestAsItWas) {
    cvn::test::typeAndLeave(window->findChild<QLineEdit*>(QStringLiteral("txtDiffCalc_0")),
                            QStringLiteral("0.8"));
    window->cmdCalculate_Click();
    ASSERT_TRUE(window->TCSaveCommand_Click());
    settle();
    ASSERT_EQ(window->test().thermalDiffusivity, 0.8);
    ASSERT_EQ(state().toStdString(), "current") << messages.join('|').toStdString();
    for (const char* check : {"GTAutoEntryCheck", "FLAutoEntryCheck"}) {
        SCOPED_TRACE(check);
        auto* box = window->findChild<QCheckBox*>(QLatin1String(check));
        ASSERT_NE(box, nullptr);
        const double ground = window->test().groundTemperature;
        const double diffusivity = window->test().thermalDiffusivity;
        box->click();
        settle();
        EXPECT_EQ(state().toStdString(), "stale, unsaved, shown stale");
        box->click();
        settle();
        EXPECT_EQ(window->test().groundTemperature, ground);
        EXPECT_EQ(window->test().thermalDiffusivity, diffusivity);
        EXPECT_EQ(state().toStdString(), "current");
    }
}
