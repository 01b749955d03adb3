// A save abandoned in one window changes no other window's question, through
// the real windows in the main window: the finance and conductivity windows
// ask at their close exactly while what their Save would write differs from
// what they last wrote or read, after a design's Save As was cancelled, and
// after a quit that a design's question stopped.

#include "DesignWindowsFixture.h"

#include "common/tests/InputChanges.h"
#include "conductivity/ui/frmConductivity.h"
#include "finance/ui/frmFinance.h"

#include <QLineEdit>
#include <QPointer>
#include <functional>

using namespace cvn;
using namespace cvn::app::test;

namespace {

// A window of the menus that keeps a file of its own, with an input a user
// changes in it and the name its close question gives a new file.
struct OtherWindow {
    const char* what;
    const char* item; // the main menu's item that opens it
    const char* box;  // a box of the window typed into
    const char* typed;
    const char* question; // its close question while it holds a new file
};
const OtherWindow kOtherWindows[] = {
    {"finance", "mnuFinance", "txtYears", "25", "Save Untitled.fin before closing?"},
    {"conductivity", "mnuThermalConductivity", "txtBoreholeLength", "300",
     "Save Untitled.qtc before closing?"},
};
std::ostream& operator<<(std::ostream& os, const OtherWindow& k) {
    return os << k.what;
}

struct CancelledSaveElsewhere : DesignWindows, ::testing::WithParamInterface<OtherWindow> {
    void SetUp() override {
        DesignWindows::SetUp();
        if (IsSkipped()) return;
        // The other window's question is answered from `otherAnswer`, a
        // design's from `designAnswer`; every question is kept.
        cvn::setMsgBoxAnswerer([this](const cvn::MsgBoxCall& c) {
            messages << c.text;
            if ((c.style & 7) == cvn::vbOKOnly) return int(cvn::vbOK);
            questions << c.text;
            return c.text == QLatin1String(GetParam().question) ? otherAnswer : designAnswer;
        });
        oneDialogAnswer = true;
        dialogAnswer.clear(); // every save dialog cancelled
    }
    // The other window, opened from its menu item, with its box typed into.
    QWidget* changedOther() {
        trigger(GetParam().item);
        QWidget* other = w->ActiveForm();
        EXPECT_TRUE(other && other->objectName() != QLatin1String("frmBHDesign")) << GetParam().item;
        if (!other) return nullptr;
        auto* box = in<QLineEdit>(other, QString::fromLatin1(GetParam().box));
        if (!box) return nullptr;
        cvn::test::typeAndLeave(box, QString::fromLatin1(GetParam().typed));
        QApplication::processEvents();
        return other;
    }
    // A new borehole design with a value typed into its first box.
    QWidget* changedDesign() {
        QWidget* design = newDesign(kDesignKindItems[0]);
        for (QLineEdit* e : design->findChildren<QLineEdit*>())
            if (e->isEnabled() && e->isVisibleTo(design) && !e->isReadOnly() && numericBoxOf(e)) {
                cvn::test::typeAndLeave(e, e->text() + QLatin1Char('1'));
                break;
            }
        QApplication::processEvents();
        return design;
    }
    int otherAnswer = cvn::vbCancel;
    int designAnswer = cvn::vbCancel;
};

INSTANTIATE_TEST_SUITE_P(Windows, CancelledSaveElsewhere, ::testing::ValuesIn(kOtherWindows),
                         [](const ::testing::TestParamInfo<OtherWindow>& info) {
                             return std::string(info.param.what);
                         });

} // namespace

// Edit the window, start a Save As of a new borehole design and cancel it,
// then close the window: it asks (it closed without a question, the edit
// lost), and Cancel keeps it with the edit.
TEST_P(CancelledSaveElsewhere, ADesignsCancelledSaveAsLeavesTheQuestion) {
    QPointer<QWidget> other = changedOther();
    ASSERT_TRUE(other);
    QWidget* design = newDesign(kDesignKindItems[0]);
    dialogs = 0;
    trigger("mnuFileSaveAs");
    EXPECT_EQ(dialogs, 1) << "the design's Save As box";
    EXPECT_TRUE(D(design)->FileName().isEmpty());
    questions.clear();
    EXPECT_FALSE(closeWindow(other));
    EXPECT_EQ(questions.join(QStringLiteral(" | ")).toStdString(), GetParam().question);
    ASSERT_TRUE(other);
    EXPECT_EQ(in<QLineEdit>(other, QString::fromLatin1(GetParam().box))->text(),
              QString::fromLatin1(GetParam().typed));
    // Answered No, it closes.
    otherAnswer = cvn::vbNo;
    designAnswer = cvn::vbNo;
    EXPECT_TRUE(closeWindow(other));
}

// Quit with a changed design and the changed window: the design's question
// answered Yes and its save box cancelled stops the quit. The window then
// asks at its close (it asked nothing), and at the next quit.
TEST_P(CancelledSaveElsewhere, AQuitADesignStoppedLeavesTheQuestion) {
    QPointer<QWidget> other = changedOther();
    ASSERT_TRUE(other);
    QPointer<QWidget> design = changedDesign();
    designAnswer = cvn::vbYes;
    dialogs = 0;
    questions.clear();
    EXPECT_FALSE(w->close());
    QApplication::processEvents();
    EXPECT_GE(dialogs, 1) << questions.join(QStringLiteral(" | ")).toStdString();
    ASSERT_TRUE(other && design);
    // Its close asks.
    questions.clear();
    EXPECT_FALSE(closeWindow(other));
    EXPECT_EQ(questions.join(QStringLiteral(" | ")).toStdString(), GetParam().question);
    // So does the next quit, once the design is let go.
    designAnswer = cvn::vbNo;
    questions.clear();
    EXPECT_FALSE(w->close());
    QApplication::processEvents();
    EXPECT_TRUE(questions.contains(QLatin1String(GetParam().question)))
        << questions.join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(other);
    otherAnswer = cvn::vbNo;
}
