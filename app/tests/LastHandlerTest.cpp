// No error of a command ends the program: the last handler around the event
// loop shows the error and the windows keep their data. And the inputs found
// by fuzzing that once reached the event loop are now refused where they
// are read, naming file and line, in the real main window.

#include "app/core/CommandErrors.h"
#include "app/ui/Corvane.h"
#include "app/ui/CorvaneWindowManager.h"
#include "app/ui/GuardedApplication.h"
#include "common/core/Folders.h"
#include "common/core/InputRules.h"
#include "common/core/VbError.h"
#include "common/ui/FileDialogs.h"
#include "common/ui/MessageBox.h"
#include "piping/core/PipingSettingsFile.h"
#include "piping/ui/frmPiping.h"

#include "AppTestSupport.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace cvn;
using namespace cvn::app;
using namespace cvn::app::test;
using cvn::piping::frmPiping;

namespace {

struct LastHandler : ::testing::Test {
    void SetUp() override {
        if (!libraryBuilt(1033)) GTEST_SKIP() << "English library not built";
        setMsgBoxAnswerer([this](const MsgBoxCall& c) {
            messages << c.text;
            return vbNo;
        });
        setFileDialogAnswerer([](const FileDialogCall&) { return QString(); });
        QFile::remove(piping::pipingSettingsPath());
        w = std::make_unique<Corvane>();
        w->setWindowManager(createWindowManager(*w));
        w->Form_Load(optionsWithLibrary(1033));
        w->show();
        QApplication::processEvents();
    }
    void TearDown() override {
        if (w) w->close();
        w.reset();
        QFile::remove(piping::pipingSettingsPath());
        setMsgBoxAnswerer(nullptr);
        setFileDialogAnswerer(nullptr);
    }
    frmPiping* openPiping() {
        w->menuItem("mnuPiping")->trigger();
        return dynamic_cast<frmPiping*>(w->ActiveForm());
    }

    std::unique_ptr<Corvane> w;
    QStringList messages;
};

} // namespace

// Each kind of error gives its own description inside the common message.
TEST(CommandErrors, DescriptionOfEachKindOfError) {
    if (!libraryBuilt(1033)) GTEST_SKIP() << "English library not built";
    ASSERT_TRUE(loadResourceLibraryFile(libraryFile(1033)));
    struct Case {
        const char* what;
        std::function<void()> raiseIt;
        QString description;
    };
    const Case cases[] = {
        {"program error", [] { cvn::raise(ErrSubscript); }, QStringLiteral("Subscript out of range - 9")},
        {"refused file",
         [] {
             throw InputRefused({QStringLiteral("a.qfd"), 12, QStringLiteral("bad")});
         },
         InputRefusal{QStringLiteral("a.qfd"), 12, QStringLiteral("bad")}.message()},
        {"standard error", [] { throw std::out_of_range("vector index"); }, QStringLiteral("vector index")},
        {"anything else", [] { throw 42; }, QStringLiteral("?")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::exception_ptr error;
        try {
            c.raiseIt();
        } catch (...) {
            error = std::current_exception();
        }
        EXPECT_EQ(commandErrorDescription(error), c.description);
        EXPECT_TRUE(commandErrorMessage(error).contains(c.description));
    }
}

// A button whose command raises an error, clicked in a piping window of the
// real main window: the delivery returns, the message says what went wrong,
// and both windows are open with their data.
TEST_F(LastHandler, AnErrorOfACommandIsShownAndTheWindowsStay) {
    frmPiping* p = openPiping();
    ASSERT_NE(p, nullptr);
    p->design.flowRate[0] = 42.5;
    auto* faulty = new QPushButton(QStringLiteral("Faulty"), p);
    QObject::connect(faulty, &QPushButton::clicked, [] { cvn::raise(ErrSubscript); });
    faulty->show();
    QApplication::processEvents();
    messages.clear();
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), faulty->mapToGlobal(QPointF(2, 2)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), faulty->mapToGlobal(QPointF(2, 2)),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    EXPECT_TRUE(deliverGuarded([&] { return QApplication::sendEvent(faulty, &press); }));
    const bool handled = deliverGuarded([&] { return QApplication::sendEvent(faulty, &release); });
    EXPECT_FALSE(handled) << "the error ended the delivery";
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(QStringLiteral("Subscript out of range - 9")))
        << messages[0].toStdString();
    EXPECT_EQ(dynamic_cast<frmPiping*>(w->ActiveForm()), p);
    EXPECT_TRUE(w->registry().frmPipingWindowExists);
    EXPECT_EQ(p->design.flowRate[0], 42.5);
}

// The settings file that made every new piping window's Calculate end the
// program: refused naming its line, the window starts from the defaults and
// calculates.
TEST_F(LastHandler, TheSettingsFileWithFlowMode9IsRefusedWhereItIsRead) {
    ASSERT_TRUE(
        QFile::copy(QStringLiteral(CORVANE_SOURCE_DIR "/fuzz/regression/piping_settings/flowmode9.ini"),
                    piping::pipingSettingsPath()));
    messages.clear();
    frmPiping* p = openPiping();
    ASSERT_NE(p, nullptr);
    ASSERT_FALSE(messages.isEmpty());
    EXPECT_TRUE(messages[0].contains(QStringLiteral("cvnfd.ini"))) << messages[0].toStdString();
    EXPECT_TRUE(messages[0].contains(QStringLiteral("line 7"))) << messages[0].toStdString();
    EXPECT_EQ(p->currentFlowMode(), piping::PeakLoadFlowMode);
    messages.clear();
    p->cmdCalculate[0]->click();
    EXPECT_TRUE(w->registry().frmPipingWindowExists);
}
