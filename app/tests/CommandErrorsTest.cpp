// No error is swallowed: every command of the menus and the toolbar that an
// error stops tells the user why, once, and leaves no window it half-opened
// behind; the windows open before it stay.

#include "app/ui/Corvane.h"
#include "app/ui/CorvaneWindowManager.h"
#include "common/core/InputRules.h"
#include "common/core/VbError.h"
#include "common/ui/MessageBox.h"

#include "ManagerFixture.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenuBar>
#include <QSet>
#include <QTimer>
#include <QToolBar>
#include <new>
#include <stdexcept>

using namespace cvn;
using namespace cvn::app::test;
using cvn::app::DesignKind;

namespace {

// Every kind of error a window's code can raise: each runtime error number,
// a library error, running out of memory and a reader's refusal. `told` is
// what the message must say of it.
struct ErrorKind {
    QString name;
    std::function<void()> raise;
    QStringList told;
};

QList<ErrorKind> errorKinds() {
    QList<ErrorKind> kinds;
    for (int number : {ErrInvalidCall,   ErrOverflow,         ErrOutOfMemory,
                       ErrSubscript,     ErrDivisionByZero,   ErrTypeMismatch,
                       ErrBadFileName,   ErrFileNotFound,     ErrFileAlreadyOpen,
                       ErrDeviceIO,      ErrFileExists,       ErrDiskFull,
                       ErrPastEndOfFile, ErrPermissionDenied, ErrPathFileAccess,
                       ErrPathNotFound,  ErrObjectNotSet,     ErrInvalidPropertyValue,
                       ErrBadFileFormat, ErrResourceNotFound})
        // Said by its description: a command that failed on a file names
        // the file and why, without the error's number.
        kinds.append({QStringLiteral("error %1").arg(number),
                      [number] { cvn::raise(number); },
                      {VbError(number).description()}});
    kinds.append({QStringLiteral("library error"),
                  [] { throw std::runtime_error("the disk went away"); },
                  {QStringLiteral("the disk went away")}});
    kinds.append({QStringLiteral("out of memory"),
                  [] { throw std::bad_alloc(); },
                  {VbError(ErrOutOfMemory).messageText()}});
    kinds.append(
        {QStringLiteral("refused file"),
         [] {
             throw InputRefused({QStringLiteral("/zones/office.zon"), 14, QStringLiteral("Capacity")});
         },
         {QStringLiteral("office.zon"), QStringLiteral("14"), QStringLiteral("Capacity")}});
    return kinds;
}

struct CommandGuard : ManagerFixture {
    void SetUp() override {
        ManagerFixture::SetUp();
        // The tool windows open a window, then fail.
        auto opener = [this](const char* where) {
            return [this, where] {
                w.addChildWindow(new QWidget);
                mayFail(where);
                return true;
            };
        };
        m->setFinanceOpener(opener("finance"));
        m->setConductivityOpener(opener("conductivity"));
        m->setPipingOpener(opener("piping"));
        m->setPipingSystemBuilderOpener(opener("builder"));
        m->setHeatPumpEditorOpener(opener("heat pump editor"));
        m->setResultsGraphOpener(opener("graph"));
        m->setCalculatorOpeners({opener("diffusivity"), opener("equivalent hours"), opener("pump power"),
                                 opener("grid builder"), opener("coaxial")});
        m->setPipingMenuHandler([](QAction*) {
            mayFail("piping menu");
            return true;
        });
        struct FailingTransform : cvn::app::ApsTransform {
            bool available() const override { return true; }
            void XML2APSTransform(int, const QString&, const QString&) override { mayFail("APS"); }
        };
        m->setApsTransform(std::make_unique<FailingTransform>());
        // Any dialog a command leaves open is cancelled.
        QObject::connect(&modalCloser, &QTimer::timeout, [] {
            if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
        });
        modalCloser.start(20);
        // Every file dialog answers a design file, which the stand-ins read.
        dialogAnswer = docs + QStringLiteral("/guarded.cvn");
        QFile f(dialogAnswer);
        f.open(QIODevice::WriteOnly);
        f.write("Corvane Data File Version 10.0\r\nBorehole Design\r\n");
    }
    void TearDown() override {
        standInFault() = {};
        modalCloser.stop();
        ManagerFixture::TearDown();
    }
    // A borehole design linked to the Average Block Loads window, in front.
    void openDesignAndLoads() {
        for (QMdiSubWindow* sub : w.mdiArea()->subWindowList())
            delete sub;
        QApplication::processEvents();
        openLoads(cvn::app::AvgBlockForm);
        FakeDesignWindow* d = newDesign(DesignKind::Borehole);
        ASSERT_NE(d, nullptr);
        activate(d);
        w.mnuLink_Click();
        activate(d);
    }
    QTimer modalCloser;
};

// The commands: every item of the main window's menus (the menu bar's and
// the popup menus it offers other windows) and of the toolbar.
QList<QAction*> commandsOf(Corvane& w) {
    QList<QAction*> all;
    for (QMenu* menu : w.findChildren<QMenu*>())
        for (QAction* a : menu->actions())
            if (!a->menu() && !a->isSeparator() && !all.contains(a)) all << a;
    for (QToolBar* bar : w.findChildren<QToolBar*>())
        for (QAction* a : bar->actions())
            if (!a->isSeparator() && !all.contains(a)) all << a;
    return all;
}

} // namespace

TEST_F(CommandGuard, EveryCommandStoppedByAnErrorSaysWhyOnceAndLeavesNoWindowBehind) {
    // Exit ends the session; the Window menu lists the windows open now.
    const QSet<QString> exempt{QStringLiteral("mnuFileExit")};
    QSet<QString> reached;
    int commands = 0;
    for (QAction* command : commandsOf(w)) {
        if (exempt.contains(command->objectName()) || command->objectName().isEmpty()) continue;
        ++commands;
        for (const ErrorKind& kind : errorKinds()) {
            SCOPED_TRACE(command->objectName().toStdString() + " / " + kind.name.toStdString());
            openDesignAndLoads();
            const QList<QMdiSubWindow*> before = w.mdiArea()->subWindowList();
            const int counter = r().windowCounter;
            messages.clear();
            standInFault() = {kind.raise, {}};
            const bool enabled = command->isEnabled();
            command->setEnabled(true);
            command->trigger();
            QApplication::processEvents();
            command->setEnabled(enabled);
            const bool failed = !standInFault().reached.isEmpty();
            const QString where = standInFault().reached.join(',');
            standInFault() = {};
            if (!failed) continue; // the command ran no window code that could fail
            reached << command->objectName();
            ASSERT_EQ(messages.size(), 1) << where.toStdString() << ": " << messages.join('|').toStdString();
            for (const QString& part : kind.told)
                EXPECT_TRUE(messages[0].contains(part)) << messages[0].toStdString();
            for (QMdiSubWindow* sub : w.mdiArea()->subWindowList())
                EXPECT_TRUE(before.contains(sub))
                    << "left open after " << where.toStdString() << ": " << sub->windowTitle().toStdString();
            for (QMdiSubWindow* sub : before)
                EXPECT_TRUE(w.mdiArea()->subWindowList().contains(sub)) << "a window open before went";
            EXPECT_EQ(r().windowCounter, counter);
        }
    }
    // The walk reached the window code of the commands the window manager runs.
    for (const char* name : {"NewBorehole",
                             "NewHorizontal",
                             "NewEnergySlab",
                             "NewSurfaceWater",
                             "mnuZoneManage",
                             "mnuFileSave",
                             "mnuFileSaveAs",
                             "mnuFilePrint",
                             "mnuExportHybridMonthly",
                             "mnuExportHybridHourly",
                             "mnuFinance",
                             "mnuThermalConductivity",
                             "mnuPiping",
                             "mnuPipingSystemBuilder",
                             "EditAdd",
                             "mnuDiffCalc",
                             "mnuEqvHours",
                             "mnuPumpPowerCalc",
                             "mnuGraphData",
                             "mnuGridBuilder",
                             "mnuCoaxialBTRCalculator",
                             "Metric"})
        EXPECT_TRUE(reached.contains(QString::fromLatin1(name))) << name;
    EXPECT_GT(commands, 40);
}
