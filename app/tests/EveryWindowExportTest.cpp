// Every control of a window that writes a file of the user's choosing (a
// save, an export, a print, which may print to a file), found in the
// window's own control tree, driven onto a file an open window holds: the
// file is not written and the one message names the file and the window.
// The windows are those whose sources ask a file through the export helper
// or a printer (chooseExportFile, choosePrinter, useDefaultPrinter): a
// source that asks one without a window here fails, so a window added
// later with an export is driven the day it arrives.

#include "app/ui/OpenWindowFiles.h"
#include "app/ui/WindowOpeners.h"
#include "charts/ui/GraphOptionDialogs.h"
#include "charts/ui/frmEcGraph2D.h"
#include "charts/ui/frmEcGraphFinance.h"
#include "charts/ui/frmEcGraphLoads.h"
#include "charts/ui/frmGraph.h"
#include "common/core/FileClaim.h"
#include "common/ui/Printers.h"
#include "conductivity/ui/frmEcGraph2DTC.h"
#include "piping/ui/frmPiping.h"
#include "reports/core/ReportDocument.h"
#include "reports/ui/ReportPreviewWindow.h"

#include "ManagerFixture.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDirIterator>
#include <QPointer>
#include <QPrinter>
#include <QRadioButton>
#include <QRegularExpression>
#include <QToolBar>
#include <QToolButton>
#include <functional>

using namespace cvn;
using namespace cvn::app::test;

namespace {

QByteArray bytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A window with exports, made as its command makes it, and the source whose
// exports it drives.
struct ExportWindow {
    const char* window;
    const char* source;
    std::function<QWidget*()> make;
};

const std::vector<ExportWindow>& exportWindows() {
    static const std::vector<ExportWindow> windows = {
        {"frmEcGraphLoads", "charts/ui/ChartWindow.cpp", [] { return new frmEcGraphLoads; }},
        {"frmEcGraphHybrid", "charts/ui/ChartWindow.cpp", [] { return new frmEcGraphHybrid; }},
        {"frmEcGraphFinance", "charts/ui/ChartWindow.cpp", [] { return new frmEcGraphFinance; }},
        {"frmEcGraph2D", "charts/ui/frmEcGraph2D.cpp", [] { return new frmEcGraph2D; }},
        {"frmGraph", "charts/ui/frmGraph.cpp", [] { return new frmGraph; }},
        {"frmEcGraph2DTC", "conductivity/ui/frmEcGraph2DTC.cpp", [] { return new frmEcGraph2DTC(nullptr); }},
        {"ReportPreviewWindow", "reports/ui/ReportPreviewWindow.cpp",
         [] {
             return new ReportPreviewWindow(
                 std::make_unique<ReportDocument>(ReportLayout{}, std::make_shared<ReportRowSet>()));
         }},
        {"frmPiping", "piping/ui/PipingResultLists.cpp", [] { return new piping::frmPiping; }},
    };
    return windows;
}

// The program's sources that ask a file to write through the helpers (the
// helpers themselves and the main window's Export File menu, which has its
// own test, aside).
QStringList sourcesAskingThroughTheHelpers() {
    static const QRegularExpression asks(
        QStringLiteral(R"(\b(chooseExportFile|choosePrinter|useDefaultPrinter)\s*\()"));
    const QDir root(QStringLiteral(CORVANE_SOURCE_DIR));
    QStringList out;
    for (const QString& folder : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QDirIterator it(root.filePath(folder + QStringLiteral("/ui")), {QStringLiteral("*.cpp")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const QString relative = root.relativeFilePath(path);
            if (relative.startsWith(QLatin1String("common/ui/")) || relative == "app/ui/ExportCommands.cpp")
                continue;
            // The borehole window's g-function map prints its surface through
            // choosePrinter; it draws with OpenGL, which these tests run
            // without (frmBHDesignTest prints it where it can).
            if (relative.startsWith(QLatin1String("borehole/ui/")) &&
                relative.contains(QLatin1String("Graph3D")))
                continue;
            QFile f(path);
            if (f.open(QIODevice::ReadOnly) && asks.match(QString::fromUtf8(f.readAll())).hasMatch())
                out << relative;
        }
    }
    out.sort();
    return out;
}

// A control that writes a file of the user's choosing, by its name or its text.
bool namesAWrite(const QString& name, const QString& text) {
    static const QRegularExpression word(QStringLiteral("save|export|print|pdf|bitmap"),
                                         QRegularExpression::CaseInsensitiveOption);
    return word.match(name).hasMatch() || word.match(text).hasMatch();
}

// A toolbar's button for one of its actions (the action is driven).
bool isActionButton(QAbstractButton* b) {
    auto* tool = qobject_cast<QToolButton*>(b);
    return tool && tool->defaultAction();
}

// The window's controls that write a file: its buttons (not its check and
// option boxes) and its toolbars' actions, on any of its pages, shown or
// not yet (the piping review's export shows with the review). One that
// waits for data (a graph's Save before its results came) is enabled for
// the drive: the way from its click to the file is what is held here.
QList<QObject*> writingControls(QWidget* window) {
    QList<QObject*> out;
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
        if (!qobject_cast<QCheckBox*>(b) && !qobject_cast<QRadioButton*>(b) && !isActionButton(b) &&
            namesAWrite(b->objectName(), b->text())) {
            b->setEnabled(true);
            out << b;
        }
    for (QToolBar* bar : window->findChildren<QToolBar*>())
        for (QAction* a : bar->actions())
            if (!a->isSeparator() && a->isVisible() && a->isEnabled() &&
                namesAWrite(a->objectName(), a->text()))
                out << a;
    return out;
}

struct HeldFileWindow : ManagerFixture {
    void SetUp() override {
        ManagerFixture::SetUp();
        // The graph windows of other folders ask the main window's graph options.
        cvn::app::installWindowOpeners();
        held = docs + QStringLiteral("/held by another window.bmp");
        cvn::setOpenWindowFinder([key = cvn::fileKey(held)](const QString& path, const QWidget*,
                                                            bool) -> std::optional<cvn::WindowWithFile> {
            if (cvn::fileKey(path) != key) return std::nullopt;
            return cvn::WindowWithFile{nullptr, QStringLiteral("Field Office.cvn"), true};
        });
        // Every save dialog answers the held file, every open dialog is cancelled.
        cvn::setFileDialogAnswerer([this](const cvn::FileDialogCall& c) {
            dialogs.append(c);
            return c.save ? held : QString();
        });
        cvn::setPrinterAnswerer([this](QPrinter& printer) {
            ++printers;
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(held);
            return true;
        });
        // The graph option dialogs: the graph shown.
        cvn::setOptionDialogAnswerer([](GraphOptionDialog& d) {
            d.options[0]->setChecked(true);
            d.cmdOK_Click();
        });
    }
    void TearDown() override {
        cvn::setOptionDialogAnswerer({});
        cvn::setPrinterAnswerer(nullptr);
        cvn::setOpenWindowFinder(cvn::openWindowWithFile);
        ManagerFixture::TearDown();
    }
    QString held;
    int printers = 0;
};

} // namespace

TEST_F(HeldFileWindow, NoControlOfAWindowWritesOverAFileAnOpenWindowHolds) {
    // Every source that asks through the helpers has its windows driven here.
    QStringList driven;
    for (const ExportWindow& e : exportWindows())
        if (!driven.contains(QLatin1String(e.source))) driven << QLatin1String(e.source);
    driven.sort();
    EXPECT_EQ(sourcesAskingThroughTheHelpers().join(u' ').toStdString(), driven.join(u' ').toStdString());

    const QString refusal =
        QStringLiteral("The file \"%1\" is open in the window \"Field Office.cvn\". Nothing "
                       "was written: close that window first, or choose another name.")
            .arg(QDir::toNativeSeparators(held));
    for (const ExportWindow& e : exportWindows()) {
        SCOPED_TRACE(e.window);
        QPointer<QWidget> window = e.make();
        window->show();
        QApplication::processEvents();
        int asked = 0;
        const QList<QObject*> controls = writingControls(window);
        for (const QPointer<QObject> control : controls) {
            if (!control || !window) break;
            SCOPED_TRACE(control->objectName().toStdString());
            writeFile(held, "the holder's own\r\n");
            dialogs.clear();
            messages.clear();
            printers = 0;
            if (auto* b = qobject_cast<QAbstractButton*>(control.data()))
                b->click();
            else if (auto* a = qobject_cast<QAction*>(control.data()))
                a->trigger();
            QApplication::processEvents();
            const bool askedAFile = std::any_of(dialogs.begin(), dialogs.end(),
                                                [](const cvn::FileDialogCall& c) { return c.save; }) ||
                                    printers > 0;
            asked += askedAFile;
            EXPECT_EQ(bytesOf(held), "the holder's own\r\n") << "written over the file the window holds";
            // The refusal is said once, and last: nothing after it says the write failed.
            if (askedAFile)
                EXPECT_TRUE(messages.count(refusal) == 1 && messages.last() == refusal)
                    << messages.join(u'|').toStdString();
        }
        QStringList names;
        for (QObject* c : controls)
            names << c->objectName();
        EXPECT_GT(asked, 0) << "no control of the window asked a file to write: "
                            << names.join(' ').toStdString();
        delete window.data();
        QApplication::processEvents();
    }
}
