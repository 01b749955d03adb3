// The builder's unsaved changes follow from its system, over every input
// control (found by walking the window): a change leaves the system unsaved
// and typed back leaves nothing to save, which the Save button, the close
// question and the file written again all say; a focus passing through,
// Return, Escape and an activation change nothing and ask nothing.
#include "BuilderTestSupport.h"

#include "builder/core/BuilderFile.h"
#include "builder/core/BuilderModel.h"
#include "builder/ui/frmPipingSystemBuilder.h"
#include "common/core/Folders.h"
#include "common/tests/InputChanges.h"
#include "common/ui/FileDialogs.h"
#include "common/ui/InputWidgets.h"
#include "common/ui/MessageBox.h"
#include "common/ui/NumericBox.h"
#include "engineering/core/PipeDiameterList.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>
#include <memory>

using namespace cvn;

namespace {

// Inputs whose change is no change of what the builder's file keeps: a short
// list, each with its reason. Every other input is kept by the file.
bool notKept(const QWidget* input) {
    const QString name = input->objectName();
    return
        // The units shown, the manifold and module the pages show, and
        // whether the circuit page takes its values from a design or by hand.
        name == QLatin1String("MetricCheck") || name == QLatin1String("lstManifold") ||
        name == QLatin1String("lstModule") || name.startsWith(QLatin1String("optImport"));
}

// What every input the file keeps shows, a box by its pattern.
std::map<QString, QString> keptShown(QWidget* window) {
    std::map<QString, QString> shown;
    for (QWidget* input : inputWidgets(window))
        if (!notKept(input)) {
            const NumericBox* box = numericBoxOf(input);
            shown[input->objectName()] = box ? box->displayText() : cvn::test::shownState(input);
        }
    return shown;
}

// The inputs whose shown value two windows do not share, each with both values.
QStringList shownOtherwise(const std::map<QString, QString>& was, const std::map<QString, QString>& now) {
    QStringList out;
    for (const auto& [name, text] : was) {
        const auto it = now.find(name);
        const QString other = it == now.end() ? QStringLiteral("(none)") : it->second;
        if (other != text)
            out << name + QStringLiteral(" \"") + text + QStringLiteral("\" -> \"") + other + u'"';
    }
    return out;
}

// An input changed as a user changes it; a whole number typed one higher (a
// count reads a typed fraction as a whole number).
cvn::test::InputChange changeAsUser(QWidget* input) {
    auto* edit = qobject_cast<QLineEdit*>(input);
    static const QRegularExpression whole(QStringLiteral("^\\d+$"));
    const InputRule* rule = edit ? boundRule(edit) : nullptr;
    if (edit && edit->isEnabled() && !edit->isReadOnly() && whole.match(edit->text()).hasMatch() &&
        (!rule || rule->accepts(edit->text().toInt() + 1))) {
        const QString before = edit->text();
        const QString after = QString::number(before.toInt() + 1);
        cvn::test::typeAndLeave(edit, after);
        cvn::test::InputChange c;
        c.changed = true;
        c.what = edit->objectName() + QStringLiteral(": ") + before + QStringLiteral(" -> ") + after;
        c.undo = [edit, before] { cvn::test::typeAndLeave(edit, before); };
        return c;
    }
    return cvn::test::changeInput(input);
}

class BuilderDerivedState : public ::testing::Test {
protected:
    void SetUp() override {
        cvn::test::loadEnglishTexts();
        modPipeDiameterList::InitializePipeDiameterList();
        ASSERT_TRUE(docs.isValid());
        qputenv("CORVANE_DOCUMENTS", docs.path().toUtf8());
        setMsgBoxAnswerer([this](const MsgBoxCall& call) {
            messages << call.text;
            return answer;
        });
        setFileDialogAnswerer([this](const FileDialogCall&) { return path; });
        path = QDir(docs.path()).filePath(QStringLiteral("system.qpb"));
        // Twelve circuits typed into the first module, a second module of
        // three, runouts and the fluid chosen through their boxes: saved.
        auto first = std::make_unique<frmPipingSystemBuilder>();
        first->Form_Load();
        QWidget* w = first.get();
        auto type = [w](const char* name, const QString& text) {
            auto* e = w->findChild<QLineEdit*>(QLatin1String(name));
            ASSERT_NE(e, nullptr) << name;
            cvn::test::typeAndLeave(e, text);
        };
        type("txtSystemFlowRate", QStringLiteral("36"));
        type("txtModuleCircuitNumber", QStringLiteral("12"));
        for (const char* runout :
             {"txtModuleRunoutSupplyLength", "txtModuleRunoutReturnLength", "txtManifoldSupplyLength",
              "txtManifoldReturnLength", "txtPreManifoldSupplyLength", "txtPreManifoldReturnLength"})
            type(runout, QStringLiteral("120"));
        w->findChild<QPushButton*>(QStringLiteral("btnModuleNew"))->click();
        type("txtModuleCircuitNumber", QStringLiteral("3"));
        for (const char* runout : {"txtModuleRunoutSupplyLength", "txtModuleRunoutReturnLength"})
            type(runout, QStringLiteral("90"));
        // The fluid's properties as the tables give them at its temperature.
        auto* fluid = w->findChild<QComboBox*>(QStringLiteral("FLFluidTypeCombo"));
        ASSERT_NE(fluid, nullptr);
        for (int i : {1, 0}) {
            fluid->setCurrentIndex(i);
            emit fluid->activated(i);
        }
        QApplication::processEvents();
        ASSERT_TRUE(first->hasUnsavedChanges());
        ASSERT_TRUE(first->saveSystemTo(path));
        ASSERT_FALSE(first->hasUnsavedChanges());
        messages.clear();
    }
    void TearDown() override {
        b.reset();
        setMsgBoxAnswerer(nullptr);
        setFileDialogAnswerer(nullptr);
    }

    // The saved system opened in a window of its own: nothing to save.
    void reopen() {
        b = std::make_unique<frmPipingSystemBuilder>();
        b->setAttribute(Qt::WA_DeleteOnClose, false);
        b->Form_Load();
        b->PIOpenCommand_Click();
        QApplication::processEvents();
        ASSERT_EQ(b->filePath(), QFileInfo(path).absoluteFilePath()) << messages.join('|').toStdString();
        ASSERT_FALSE(b->hasUnsavedChanges());
        messages.clear();
    }
    // What a save writes now differs from the file: written again and
    // compared, the date of the save aside.
    bool fileDiffers() {
        const QString again = QDir(docs.path()).filePath(QStringLiteral("again.qpb"));
        EXPECT_TRUE(psb::writeBuilderFile(b->model(), again));
        return comparable(path) != comparable(again);
    }
    static QStringList comparable(const QString& file) {
        QFile f(file);
        QStringList lines = f.open(QIODevice::ReadOnly)
                                ? QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n"))
                                : QStringList();
        if (lines.size() > 1) lines.removeAt(1);
        return lines;
    }
    bool saveEnabled() {
        QApplication::processEvents();
        return b->findChild<QPushButton*>(QStringLiteral("PISaveCommand"))->isEnabled();
    }
    // The close question, answered Cancel: asked or not.
    bool asksAtClose() {
        messages.clear();
        answer = vbCancel;
        const bool asked = b->ConfirmSaveOnClose() == -1;
        answer = vbNo;
        return asked;
    }

    QTemporaryDir docs;
    QString path;
    QStringList messages;
    int answer = vbNo;
    std::unique_ptr<frmPipingSystemBuilder> b;
};

} // namespace

// Every input of the window: changed, unsaved (but for what the file does not
// keep), as the Save button, the close question and the file written again
// say; saved and opened in a window of its own, every input shows what it
// showed; typed back, nothing to save.
TEST_F(BuilderDerivedState, EveryInputChangedIsUnsavedAndTypedBackIsNot) {
    reopen();
    QStringList names;
    for (QWidget* input : inputWidgets(b.get()))
        names << input->objectName();
    ASSERT_GT(names.size(), 40);
    QStringList faults, walked;
    for (const QString& name : names) {
        reopen();
        QWidget* input = b->findChild<QWidget*>(name);
        ASSERT_NE(input, nullptr) << name.toStdString();
        const cvn::test::InputChange c = changeAsUser(input);
        if (!c.changed) continue;
        walked << c.what;
        const bool kept = !notKept(input);
        if (b->hasUnsavedChanges() != kept)
            faults << c.what + QStringLiteral(": unsaved not as the change makes it");
        if (saveEnabled() != kept) faults << c.what + QStringLiteral(": Save not as unsaved");
        if (fileDiffers() != kept) faults << c.what + QStringLiteral(": the file says otherwise");
        if (asksAtClose() != kept) faults << c.what + QStringLiteral(": the close question not as unsaved");
        if (kept) {
            const QString copy = QDir(docs.path()).filePath(QStringLiteral("copy%1.qpb").arg(walked.size()));
            ASSERT_TRUE(psb::writeBuilderFile(b->model(), copy));
            frmPipingSystemBuilder other;
            other.Form_Load();
            ASSERT_TRUE(other.openSystemFile(copy)) << messages.join('|').toStdString();
            QApplication::processEvents();
            const QStringList lost = shownOtherwise(keptShown(b.get()), keptShown(&other));
            if (!lost.isEmpty())
                faults << c.what + QStringLiteral(": saved and opened again, ") +
                              lost.join(QStringLiteral(", "));
            messages.clear();
        }
        c.undo();
        if (b->hasUnsavedChanges() || saveEnabled() || fileDiffers() || asksAtClose())
            faults << c.what + QStringLiteral(": something to save typed back");
    }
    EXPECT_GT(walked.size(), 30) << walked.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(faults.join(QLatin1Char('\n')).toStdString(), "");
}

// Events that change no input, on every input control, in a new window and
// in one holding a saved system: the focus coming and going, Return, Escape;
// then the window activated. Nothing changes, nothing is said, nothing is
// asked.
TEST_F(BuilderDerivedState, EventsWithoutAChangeChangeNothing) {
    for (const bool saved : {false, true}) {
        SCOPED_TRACE(saved ? "a saved system" : "a new window");
        if (saved) {
            reopen();
        } else {
            b = std::make_unique<frmPipingSystemBuilder>();
            b->setAttribute(Qt::WA_DeleteOnClose, false);
            b->Form_Load();
        }
        b->show();
        const QList<QWidget*> controls = inputWidgets(b.get());
        ASSERT_GT(controls.size(), 40);
        const QStringList before = psb::builderFileLines(b->model(), QString());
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
            if (psb::builderFileLines(b->model(), QString()) != before)
                faults << name + QStringLiteral(": the system changed");
            if (!messages.isEmpty()) faults << name + QStringLiteral(": said ") + messages.join('|');
            messages.clear();
        }
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(b.get(), &activate);
        EXPECT_EQ(faults.join(QLatin1Char('\n')).toStdString(), "");
        EXPECT_FALSE(b->hasUnsavedChanges());
        EXPECT_FALSE(saveEnabled());
        if (saved) {
            EXPECT_FALSE(fileDiffers());
        }
        EXPECT_FALSE(asksAtClose()) << messages.join('|').toStdString();
    }
}
