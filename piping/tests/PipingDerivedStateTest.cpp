// The piping window's results state and unsaved changes follow from its
// design, over every input control (found by walking the window) and every
// row of the property grid (each kind of unit's rows, from the grid itself):
// a change makes the results stale and the design unsaved, typed back makes
// them current and leaves nothing to save; a focus passing through, Return,
// Escape, an activation and a print change nothing and say nothing. What a
// save would write is checked against the file itself, written again.
#include "builder/ui/frmPipingSystemBuilder.h"
#include "common/core/Folders.h"
#include "common/tests/InputChanges.h"
#include "common/ui/InputWidgets.h"
#include "common/ui/MessageBox.h"
#include "piping/core/PipingFiles.h"
#include "piping/core/PipingPropertyRows.h"
#include "piping/core/PipingSettingsFile.h"
#include "piping/tests/PipingTestSupport.h"
#include "piping/ui/CirculationPumpPanel.h"
#include "piping/ui/PipingAutomation.h"
#include "piping/ui/PipingFluidPanel.h"
#include "piping/ui/PropertyGrid.h"
#include "piping/ui/frmPiping.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace cvn;
using namespace cvn::piping;

namespace {

// What a control is, when a change of it is no change of the results or of
// the file (every other input is read by the calculation and kept by the
// file). A short list, each with its reason.
enum class Kept { Calculated, Aside, ShownOnly };
Kept keptAs(const QWidget* input) {
    const QString name = input->objectName();
    // The units the window shows, the flow mode shown, the tree's display
    // options: what is shown, not the design.
    if (name == QLatin1String("MetricCheck") || name.startsWith(QLatin1String("FlowRateTypeCombo")))
        return Kept::ShownOnly;
    // How the next run goes (the purge flow it adjusts and the sizes it
    // picks are inputs); no file keeps them.
    if (name == QLatin1String("chkAutoFlow") || name == QLatin1String("chkAutoSize")) return Kept::ShownOnly;
    // The pump list chooses the pump the page shows.
    if (name == QLatin1String("CircPumpList")) return Kept::ShownOnly;
    for (const QObject* o = input; o; o = o->parent()) {
        if (o->objectName() == QLatin1String("frmMultiSelect")) return Kept::ShownOnly;
        // The circuit monitor's targets: compared with the network, read by no run.
        if (o->objectName() == QLatin1String("frmCircuitMonitor")) return Kept::Aside;
    }
    // Names: kept, read by no run.
    if (name == QLatin1String("PICirculationPumpNameText")) return Kept::Aside;
    // The largest pressure-drop imbalance: neither kept nor read by a run.
    if (name == QLatin1String("txtPressureDropImbalance")) return Kept::ShownOnly;
    // The presets of the units a generation adds: the element pages of the
    // default values (the pipe sizes and the analytic inputs after them are
    // read by the run).
    for (const QWidget* o = input; o && o->parentWidget(); o = o->parentWidget())
        if (auto* tabs = qobject_cast<const QTabWidget*>(o->parentWidget()->parentWidget());
            tabs && tabs->objectName() == QLatin1String("AUTabs"))
            return tabs->indexOf(const_cast<QWidget*>(o)) < 3 ? Kept::Aside : Kept::Calculated;
    return Kept::Calculated;
}

// An input changed as a user changes it: a whole number typed one higher (a
// count reads a typed fraction as a whole number), a listed entry's tick
// clicked.
cvn::test::InputChange changeAsUser(QWidget* input) {
    static const QRegularExpression whole(QStringLiteral("^\\d+$"));
    cvn::test::InputChange c;
    if (auto* edit = qobject_cast<QLineEdit*>(input)) {
        const InputRule* rule = boundRule(edit);
        if (edit->isEnabled() && !edit->isReadOnly() && whole.match(edit->text()).hasMatch() &&
            (!rule || rule->accepts(edit->text().toInt() + 1))) {
            const QString before = edit->text();
            const QString after = QString::number(before.toInt() + 1);
            cvn::test::typeAndLeave(edit, after);
            c.changed = true;
            c.what = edit->objectName() + QStringLiteral(": ") + before + QStringLiteral(" -> ") + after;
            c.undo = [edit, before] { cvn::test::typeAndLeave(edit, before); };
            return c;
        }
    }
    if (auto* list = qobject_cast<QListWidget*>(input);
        list && list->count() > 1 && list->isEnabled() && list->item(1)->data(Qt::CheckStateRole).isValid()) {
        QListWidgetItem* item = list->item(1);
        auto click = [item] {
            item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
        };
        click();
        c.changed = true;
        c.what =
            list->objectName() + QStringLiteral(": ") + item->text() + QStringLiteral(" ticked or cleared");
        c.undo = click;
        return c;
    }
    return cvn::test::changeInput(input);
}

// A grid row that holds a name or a label: kept, read by no run.
bool nameRow(const QString& row) {
    return row == GetResourceText(12400) || row == GetResourceText(12434) ||
           row.endsWith(GetResourceText(12400));
}

class PipingDerivedState : public ::testing::Test {
protected:
    void SetUp() override {
        cvn::piping::test::loadPipingTexts();
        ASSERT_TRUE(docs.isValid());
        qputenv("CORVANE_DOCUMENTS", docs.path().toUtf8());
        qputenv("CORVANE_APPDATA", docs.path().toUtf8());
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QFile::remove(pipingSettingsPath());
        setMsgBoxAnswerer([this](const MsgBoxCall& call) {
            messages << call.text;
            return vbNo;
        });
        // A builder's module of four direct-return circuits with its pump,
        // imported and calculated, saved.
        builder = std::make_unique<frmPipingSystemBuilder>();
        builder->Form_Load();
        psb::BuilderModel& b = builder->model();
        b.circuitLoopsPerInstallationUnit = 2;
        b.systemFlowRate = 40;
        b.maxLoads = 150;
        psb::ModuleConstructor& m = *b.manifold(0)->module(0);
        m.returnType = 1;
        b.circuitSeparation = 10;
        b.buildModuleCircuits(m, 4);
        m.circuitNumber = 4;
        auto first = newWindow();
        first->systemImportType = 1;
        first->TreeViewPopupMenuSelect(QStringLiteral("Add Piping System"));
        ASSERT_EQ(first->resultsState(), ResultsState::Current) << messages.join('|').toStdString();
        ASSERT_EQ(first->design.network.circPumpCount(), 1); // on the runout, its duty the run's
        // Inputs as a user types them, so that typing back what a box shows
        // gives what it held: the fluid chosen from its list (its properties
        // the tables'), the flows typed, a pump of its own typed.
        QComboBox* fluid = first->fluidPanel->FLFluidTypeCombo;
        for (int i : {1, 0}) {
            fluid->setCurrentIndex(i);
            emit fluid->activated(i);
        }
        const char* flows[] = {"40", "80", "30"};
        for (int m = 0; m < 3; ++m)
            cvn::test::typeAndLeave(first->fluidPanel->FLFlowRateText[size_t(m)], QLatin1String(flows[m]));
        first->pumpPanel->PICircPumpNewCommand->click();
        cvn::test::typeAndLeave(first->pumpPanel->EKWPumpPowerText[1], QStringLiteral("5"));
        cvn::test::typeAndLeave(first->pumpPanel->EKWPumpEfficiencyText, QStringLiteral("80"));
        first->cmdCalculate[0]->click();
        ASSERT_EQ(first->lastOutcome(), CalculationOutcome::Completed) << messages.join('|').toStdString();
        ASSERT_EQ(first->resultsState(), ResultsState::Current);
        path = QDir(docs.path()).filePath(QStringLiteral("field.qfd"));
        ASSERT_TRUE(first->savePipingFile(path));
        messages.clear();
    }
    void TearDown() override {
        w.reset();
        setMsgBoxAnswerer(nullptr);
        QLocale::setDefault(QLocale::c());
    }

    std::unique_ptr<frmPiping> newWindow() {
        auto window = std::make_unique<frmPiping>();
        window->printReport = [this] { ++prints; };
        window->automation->pipingSystemSource = [this] {
            return PipingSystemSource{&builder->model(), builder->windowTitle()};
        };
        window->Form_Load();
        return window;
    }
    // The saved design opened in a window of its own, its own pump shown:
    // current, nothing to save.
    void reopen() {
        w = newWindow();
        ASSERT_TRUE(w->openPipingFile(path)) << messages.join('|').toStdString();
        w->pumpPanel->CircPumpList->setCurrentRow(1);
        QApplication::processEvents();
        ASSERT_EQ(w->resultsState(), ResultsState::Current);
        ASSERT_FALSE(w->changed());
        messages.clear();
    }

    // What the window's Save writes now differs from the file: the two
    // files written again and compared (the date of the save and the unit
    // and flow mode on show aside).
    bool fileDiffers() {
        const QString again = QDir(docs.path()).filePath(QStringLiteral("again.qfd"));
        savePipingDesign(w->design, again);
        return comparable(path) != comparable(again) ||
               readFileText(pipingTreeFilePath(path)) != readFileText(pipingTreeFilePath(again));
    }
    static QString readFileText(const QString& file) {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    static QStringList comparable(const QString& file) {
        QStringList lines = readFileText(file).split(QStringLiteral("\r\n"));
        const qsizetype layout = lines.indexOf(QStringLiteral("Layout Tab"));
        if (layout > 0 && lines.size() > layout + 8) {
            lines.removeAt(layout + 8); // the flow mode on show
            lines.removeAt(layout + 7); // the unit on show
        }
        lines.removeAt(1); // the date
        return lines;
    }

    // The state as the window shows it, once its handling is over.
    struct Shown {
        ResultsState state;
        bool unsaved;
        bool staleShown;
        bool saveEnabled;
        bool fileDiffers;
    };
    Shown shown() {
        QApplication::processEvents();
        return {w->resultsState(), w->changed(), w->calculationStale(), w->PISaveCommand->isEnabled(),
                fileDiffers()};
    }

    QTemporaryDir docs;
    QString path;
    QStringList messages;
    int prints = 0;
    std::unique_ptr<frmPipingSystemBuilder> builder;
    std::unique_ptr<frmPiping> w;
};

} // namespace

// Every input control of the window: changed as a user changes it, the
// results are stale (but for what no run reads) and the design unsaved (but
// for what is only shown), the window shows both, and the file written again
// says so too; typed back, current and nothing to save.
TEST_F(PipingDerivedState, EveryInputChangedIsStaleAndUnsavedAndTypedBackIsNeither) {
    reopen();
    QStringList names;
    for (QWidget* input : inputWidgets(w.get()))
        names << input->objectName();
    ASSERT_GT(names.size(), 40);
    QStringList faults, walked;
    for (const QString& name : names) {
        reopen();
        QWidget* input = w->findChild<QWidget*>(name);
        ASSERT_NE(input, nullptr) << name.toStdString();
        const cvn::test::InputChange c = changeAsUser(input);
        if (!c.changed) continue;
        walked << c.what;
        const Kept kept = keptAs(input);
        const Shown changed = shown();
        const ResultsState stale = kept == Kept::Calculated ? ResultsState::Stale : ResultsState::Current;
        const bool unsaved = kept != Kept::ShownOnly;
        if (changed.state != stale)
            faults << c.what + QStringLiteral(": results not as the change makes them");
        if (changed.staleShown != (stale == ResultsState::Stale))
            faults << c.what + QStringLiteral(": the Calculate button shows another state");
        if (changed.unsaved != unsaved)
            faults << c.what + QStringLiteral(": unsaved not as the change makes it");
        if (changed.saveEnabled != unsaved) faults << c.what + QStringLiteral(": Save not as unsaved");
        if (changed.fileDiffers != unsaved) faults << c.what + QStringLiteral(": the file says otherwise");
        c.undo();
        const Shown back = shown();
        if (back.state != ResultsState::Current)
            faults << c.what + QStringLiteral(": not current typed back");
        if (back.unsaved || back.saveEnabled || back.staleShown || back.fileDiffers)
            faults << c.what + QStringLiteral(": something to save typed back");
    }
    EXPECT_GT(walked.size(), 30) << walked.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(faults.join(QLatin1Char('\n')).toStdString(), "");
}

// Every editable row of the grid, for each kind of unit the network holds:
// changed as the grid's editor commits it, stale (but for the names) and
// unsaved; typed back, current and nothing to save.
TEST_F(PipingDerivedState, EveryGridRowChangedIsStaleAndUnsavedAndTypedBackIsNeither) {
    reopen();
    // One unit of each kind, as the network holds them.
    QStringList keys;
    QSet<int16_t> kinds;
    for (const PipingUnitPtr& u : w->design.network.pipingUnits)
        if (!kinds.contains(u->unitType)) {
            kinds.insert(u->unitType);
            keys << u->key;
        }
    ASSERT_GE(keys.size(), 2);
    QStringList faults, walked;
    for (const QString& key : keys) {
        QStringList rows;
        for (const PropertyRow& row :
             pipingPropertyRows(*w->design.network.unitByKey(key), 0, false, w->catalogue))
            rows << row.name;
        for (const QString& row : rows) {
            reopen();
            w->selectAndShowNode(key);
            PropertyItem* item = w->PropertyWindow1->item(row);
            if (!item || !item->editable) continue;
            const QVariant before = item->value;
            QVariant after;
            switch (item->kind) {
            case ItemKind::Bool:
                after = !before.toBool();
                break;
            case ItemKind::Choice:
                if (item->choices.size() < 2) continue;
                after = before.toInt() % int(item->choices.size()) + 1;
                break;
            case ItemKind::Text: {
                bool number = false;
                const double v = before.toString().toDouble(&number);
                after = number ? QString::number(v + 1) : before.toString() + QStringLiteral("x");
                break;
            }
            }
            const QString what = key + QStringLiteral(" ") + row + QStringLiteral(": ") + before.toString() +
                                 QStringLiteral(" -> ") + after.toString();
            // What the edit does to the unit, by the edits' own rules on a
            // copy: a result row's edit stores nothing.
            PipingDesign copy = deepCopy(w->design);
            const PropertyEditOutcome edit =
                applyPropertyEdit(*copy.network.unitByKey(key), row, static_cast<RowKind>(item->kind), after,
                                  false, w->catalogue);
            const bool stores = edit.stored || edit.renamePump; // the pump renamed by the window
            w->PropertyWindow1->userEdit(row, after);
            if (!messages.isEmpty()) {
                faults << what + QStringLiteral(": refused, ") + messages.join('|');
                continue;
            }
            walked << what;
            const bool name = nameRow(row);
            const Shown changed = shown();
            const ResultsState expected = stores && !name ? ResultsState::Stale : ResultsState::Current;
            if (changed.state != expected)
                faults << what + QStringLiteral(": results not as the change makes them");
            if (changed.unsaved != stores || changed.saveEnabled != stores || changed.fileDiffers != stores)
                faults << what + QStringLiteral(": unsaved not as the change makes it");
            w->selectAndShowNode(key);
            w->PropertyWindow1->userEdit(row, before);
            const Shown back = shown();
            if (back.state != ResultsState::Current)
                faults << what + QStringLiteral(": not current typed back");
            if (back.unsaved || back.saveEnabled || back.fileDiffers)
                faults << what + QStringLiteral(": something to save typed back");
        }
    }
    EXPECT_GT(walked.size(), 20) << walked.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(faults.join(QLatin1Char('\n')).toStdString(), "");
}

// Events that change no input, on every input control and on both trees, in
// a new window and in one holding a saved, calculated design: the focus
// coming and going, Return, Escape; then the window activated and (with
// current results) its report printed. Nothing changes, nothing is said,
// nothing is asked.
TEST_F(PipingDerivedState, EventsWithoutAChangeChangeNothing) {
    for (const bool saved : {false, true}) {
        SCOPED_TRACE(saved ? "a saved design" : "a new window");
        if (saved) {
            reopen();
        } else {
            w = newWindow();
        }
        w->show();
        QList<QWidget*> controls = inputWidgets(w.get());
        controls << w->TreeView1 << w->PropertyWindow1->tree();
        ASSERT_GT(controls.size(), 40);
        const PipingDigests before = pipingDigests(w->design);
        const ResultsState state = w->resultsState();
        QStringList faults;
        for (QWidget* control : controls) {
            const QString name = control->objectName();
            QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
            QApplication::sendEvent(control, &in);
            for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
                QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
                QApplication::sendEvent(control, &press);
                QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
                QApplication::sendEvent(control, &release);
            }
            QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
            QApplication::sendEvent(control, &out);
            QApplication::processEvents();
            if (pipingDigests(w->design).content != before.content)
                faults << name + QStringLiteral(": the design changed");
            if (!messages.isEmpty()) faults << name + QStringLiteral(": said ") + messages.join('|');
            messages.clear();
        }
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(w.get(), &activate);
        w->Form_Activate();
        if (saved) {
            w->PIPrintCommand->click();
            EXPECT_EQ(prints, 1) << "current results print";
        }
        EXPECT_EQ(faults.join(QLatin1Char('\n')).toStdString(), "");
        QApplication::processEvents();
        EXPECT_EQ(pipingDigests(w->design).content, before.content);
        EXPECT_EQ(w->resultsState(), state);
        EXPECT_FALSE(w->changed());
        EXPECT_FALSE(w->calculationStale());
        EXPECT_FALSE(w->PISaveCommand->isEnabled());
        if (saved) {
            EXPECT_FALSE(fileDiffers());
        }
        EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
        EXPECT_EQ(w->QuerySaveBeforeClosing(), 0);
        EXPECT_TRUE(messages.isEmpty()) << "nothing asked";
    }
}
