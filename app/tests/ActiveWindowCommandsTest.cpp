// File > Save, Save As, Print Report(s), Print Setup and the toolbar's Save
// and Print (buttons 3 and 4) follow the active window: on exactly while the
// window in front has them, however it came to the front (its own command,
// File > Open, the command line, the Window menu, the window in front of it
// closing, a notice answered, a dialog closing), and all off once the last
// window has gone. A notice raised from a window leaves that window in front,
// with the focus where it was, whatever window the notice was shown over.
//
// The windows are those the main menu opens, found by running each of its
// items (its control tree, not a list); whether a window has the commands
// is asked of the commands themselves: File > Save As offers its dialog for
// the window, or does nothing.
//
// Run twice: on Qt's offscreen screen with the other window tests, and under
// a real window manager (app_frame_under_window_manager), which gives the
// frame its activation back after each notice as a desktop does.

#include "DesignWindowsFixture.h"
#include "MainMenuItems.h"

#include "app/ui/ActiveWindowCommands.h"
#include "app/ui/CorvaneWindowManager.h"
#include "app/ui/frmLinkOptions.h"

#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <functional>
#include <vector>

using namespace cvn;
using namespace cvn::app::test;

namespace {

// The main menu's items the walk does not run, each with why.
const QSet<QString> kNotRun = {
    QStringLiteral("mnuFileExit"),    // ends the program
    QStringLiteral("mnuCommercial"),  // the view switches hide items the walk runs after them
    QStringLiteral("mnuResidential"), //   (their windows lay themselves out again: MainWindowTest)
};

// A kind of window the main menu opens.
struct WindowKindFound {
    QString item;        // the menu item that opens it
    QString name;        // its window's objectName (its form name)
    bool has = false;    // File > Save As acts on it
    bool dialog = false; // a dialog, shown while its command runs
};

bool underWindowManager() {
    return qEnvironmentVariableIsSet("CORVANE_WM");
}

struct WindowInFront : DesignWindows {
    // The six as the main window shows them, "name=on name=off ...".
    std::string shown() const {
        QStringList s;
        for (const QString& name : cvn::ActiveWindowCommands::items())
            s << name + (w->menuItem(name)->isEnabled() ? QStringLiteral("=on") : QStringLiteral("=off"));
        for (int index : cvn::ActiveWindowCommands::buttons())
            s << QStringLiteral("button%1=%2")
                     .arg(index)
                     .arg(w->toolbarButton(index)->isEnabled() ? QStringLiteral("on")
                                                               : QStringLiteral("off"));
        return s.join(u' ').toStdString();
    }
    // What they are to show for a window that has them or not. Print Setup
    // stays hidden, and a hidden item is off.
    std::string expected(bool has) const {
        QStringList s;
        for (const QString& name : cvn::ActiveWindowCommands::items()) {
            const bool on = has && w->menuItem(name)->isVisible();
            s << name + (on ? QStringLiteral("=on") : QStringLiteral("=off"));
        }
        for (int index : cvn::ActiveWindowCommands::buttons())
            s << QStringLiteral("button%1=%2")
                     .arg(index)
                     .arg(has && w->toolbarButton(index)->isVisible() ? QStringLiteral("on")
                                                                      : QStringLiteral("off"));
        return s.join(u' ').toStdString();
    }
    static std::string nameOf(QWidget* x) { return x ? x->objectName().toStdString() : std::string("none"); }
    QWidget* front() const { return w->ActiveForm(); }

    // Lets what an action set off run: posted events, the window manager's
    // activation of the frame (where there is one) and what that sets off.
    void settle() {
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
        if (underWindowManager())
            (void)QTest::qWaitFor(
                [] { return !QApplication::activeModalWidget() && QApplication::activeWindow(); }, 2000);
        QTest::qWait(underWindowManager() ? 60 : 0);
        QApplication::processEvents();
    }

    // Runs body while every dialog it shows is answered once shown, and
    // `whileShown` sees each dialog first. With realBoxes the message boxes
    // are the program's own, shown (the test answerer and the test mode's
    // quiet answers are off meanwhile).
    int withDialogsAnswered(const std::function<void()>& body,
                            const std::function<void(QWidget* dialog)>& whileShown = {},
                            bool realBoxes = true) {
        if (realBoxes) {
            cvn::setMsgBoxAnswerer(nullptr);
            qunsetenv("CORVANE_TEST");
        }
        int shownCount = 0;
        QPointer<QWidget> seen;
        QTimer answer;
        QObject::connect(&answer, &QTimer::timeout, [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (!dialog || !dialog->isVisible() || dialog == seen) return;
            if (underWindowManager() && dialog->windowHandle() && !dialog->windowHandle()->isExposed())
                return;
            seen = dialog;
            ++shownCount;
            if (whileShown) whileShown(dialog);
            if (auto* box = qobject_cast<QMessageBox*>(dialog))
                box->accept();
            else if (auto* d = qobject_cast<QDialog*>(dialog))
                d->reject();
            else
                dialog->close();
        });
        answer.start(30);
        body();
        (void)QTest::qWaitFor([&] { return !QApplication::activeModalWidget(); }, 3000);
        answer.stop();
        qputenv("CORVANE_TEST", "1");
        installAnswerer();
        settle();
        return shownCount;
    }
    // The fixture's answerer again (it answers questions No, notices OK).
    void installAnswerer() {
        cvn::setMsgBoxAnswerer([this](const cvn::MsgBoxCall& c) {
            messages << c.text;
            return (c.style & 7) == cvn::vbOKOnly ? int(cvn::vbOK) : int(cvn::vbNo);
        });
    }
    // A notice raised from the window in front, shown over `parent`, answered.
    void notice(QWidget* parent) {
        const int shownCount = withDialogsAnswered(
            [&] { cvn::MsgBox(parent, QStringLiteral("A notice over %1.").arg(parent->objectName())); });
        EXPECT_EQ(shownCount, 1) << "the notice over " << nameOf(parent) << " was not shown";
    }

    // Runs a menu item as the user does: nothing when it is off or hidden.
    void run(const QString& item) {
        QAction* a = w->menuItem(item);
        ASSERT_NE(a, nullptr) << item.toStdString();
        a->trigger();
        settle();
    }
    // The Window menu's entry of a child window chosen.
    void chooseInWindowMenu(QWidget* window) {
        QMenu* menu = w->menu(QStringLiteral("Window"));
        ASSERT_NE(menu, nullptr);
        emit menu->aboutToShow(); // the menu lists the windows as it drops down
        const auto subs = children();
        QList<QAction*> entries;
        for (QAction* a : menu->actions())
            if (a->isCheckable()) entries << a;
        const int at = int(subs.indexOf(subOf(window)));
        ASSERT_GE(at, 0);
        ASSERT_LT(at, entries.size());
        entries[at]->trigger();
        settle();
        EXPECT_TRUE(entries[at]->isChecked() || front() == window);
    }
    // The child windows (the splash window is none), in the order they opened.
    QList<QMdiSubWindow*> children() const {
        QList<QMdiSubWindow*> list = w->mdiArea()->subWindowList(QMdiArea::CreationOrder);
        list.removeAll(w->splashWindow());
        return list;
    }
    void closeOpenedSince(const QList<QMdiSubWindow*>& before) {
        for (QMdiSubWindow* sub : children())
            if (!before.contains(sub)) sub->close();
        settle();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        settle();
    }

    // Every kind of window the main menu opens: each of its items run on an
    // empty frame. A window it opens (or a dialog it shows) is a kind; File >
    // Save As, run for the window, tells whether it has the commands.
    std::vector<WindowKindFound> kindsOfTheMainMenu() {
        std::vector<WindowKindFound> kinds;
        for (const QString& item : mainMenuItems(w->menuBar())) {
            if (kNotRun.contains(item)) continue;
            QAction* a = w->menuItem(item);
            if (!a || !a->isEnabled() || !a->isVisible()) continue;
            const auto before = children();
            QString dialogName;
            withDialogsAnswered([&] { a->trigger(); },
                                [&](QWidget* dialog) {
                                    dialogName = dialog->objectName().isEmpty()
                                                     ? QString::fromLatin1(dialog->metaObject()->className())
                                                     : dialog->objectName();
                                },
                                false);
            QMdiSubWindow* opened = nullptr;
            for (QMdiSubWindow* sub : children())
                if (!before.contains(sub) && !sub->isHidden()) opened = sub;
            if (opened && front() == opened->widget()) {
                const int asked = dialogs;
                w->mnuFileSaveAs_Click();
                settle();
                kinds.push_back({item, opened->widget()->objectName(), dialogs > asked, false});
            } else if (!dialogName.isEmpty()) {
                kinds.push_back({item, dialogName, false, true});
            }
            closeOpenedSince(before);
        }
        return kinds;
    }

    // A design of the kind linked to an Average Block Loads window and saved,
    // opened by File > Open and from the command line (checkLinkedDesignFromFile).
    void checkLinkedDesignFromFile(const WindowKindFound& kind) {
        QWidget* block = blockWithLoads(41000);
        L(block)->setInletTemp(1, 38); // below the winter water of a surface water design
        zoneFile = documentsFolder() + QStringLiteral("/commands %1.zon").arg(kind.item);
        click(block, "LOSaveCommand");
        run(kind.item);
        QWidget* design = front();
        ASSERT_NE(D(design), nullptr);
        link(design);
        ASSERT_EQ(D(design)->linkType(), "frmAvgBlock");
        designFile = documentsFolder() + QStringLiteral("/commands %1.cvn").arg(kind.item);
        saveDesignAs(design, designFile);
        ASSERT_TRUE(QFile::exists(designFile));
        closeAll();
        ASSERT_EQ(shown(), expected(false));

        // File > Open.
        trigger("mnuFileOpen");
        settle();
        QWidget* opened = front();
        ASSERT_NE(D(opened), nullptr) << "File > Open left " << nameOf(opened) << " in front";
        ASSERT_TRUE(w->registry().frmAvgBlockWindowExists);
        EXPECT_EQ(shown(), expected(true)) << "opened by File > Open";
        // Calculate, and every notice it raises answered; then one more notice.
        withDialogsAnswered([&] { calculate(opened); });
        EXPECT_EQ(nameOf(front()), nameOf(opened)) << "after Calculate's notices";
        EXPECT_EQ(shown(), expected(true)) << "after Calculate's notices";
        notice(opened);
        EXPECT_EQ(nameOf(front()), nameOf(opened)) << "after a notice";
        EXPECT_EQ(shown(), expected(true)) << "after a notice";
        closeAll();

        // The command line.
        w->close();
        w.reset();
        w = std::make_unique<Corvane>();
        w->setWindowManager(createWindowManager(*w));
        w->Form_Load(optionsWithLibrary(1033, {designFile}));
        w->show();
        if (underWindowManager()) (void)QTest::qWaitForWindowActive(w.get(), 3000);
        settle();
        QWidget* started = front();
        ASSERT_NE(D(started), nullptr) << "the command line left " << nameOf(started) << " in front";
        EXPECT_TRUE(w->registry().frmAvgBlockWindowExists);
        EXPECT_EQ(shown(), expected(true)) << "opened from the command line";
        // The Window menu ticks the window the commands follow.
        QMenu* menu = w->menu(QStringLiteral("Window"));
        emit menu->aboutToShow();
        QStringList ticked;
        for (QAction* a : menu->actions())
            if (a->isChecked()) ticked << a->text();
        ASSERT_EQ(ticked.size(), 1);
        EXPECT_TRUE(ticked.first().endsWith(D(started)->Caption())) << ticked.first().toStdString();
        closeAll();
        EXPECT_EQ(shown(), expected(false));
    }
};

std::string describe(const WindowKindFound& k) {
    return (k.item + QStringLiteral(" (") + k.name + QStringLiteral(")")).toStdString();
}

} // namespace

// Every window of the main menu, by every way a window comes to the front.
TEST_F(WindowInFront, HasTheFileCommandsOfEveryKindHoweverItCameThere) {
    installAnswerer();
    EXPECT_EQ(shown(), expected(false)) << "no window yet";
    const std::vector<WindowKindFound> kinds = kindsOfTheMainMenu();
    std::vector<WindowKindFound> windows;
    for (const WindowKindFound& k : kinds)
        if (!k.dialog) windows.push_back(k);
    // The walk found windows of both sorts, and the design windows among them.
    const auto withCommands = std::count_if(windows.begin(), windows.end(), [](auto& k) { return k.has; });
    ASSERT_GE(withCommands, 3) << "the three design kinds";
    ASSERT_GT(int(windows.size()) - int(withCommands), 0);

    // Opened by its command, one after the other, all of them at once.
    std::vector<std::pair<QPointer<QWidget>, WindowKindFound>> open;
    for (const WindowKindFound& k : windows) {
        const auto before = children();
        run(k.item);
        QWidget* opened = front();
        ASSERT_TRUE(opened && !before.contains(subOf(opened))) << describe(k) << " opened no window";
        EXPECT_EQ(opened->objectName(), k.name) << describe(k);
        EXPECT_EQ(shown(), expected(k.has)) << "opened: " << describe(k);
        open.emplace_back(opened, k);
    }

    for (auto& [window, k] : open) {
        ASSERT_TRUE(window) << describe(k);
        // Chosen in the Window menu.
        chooseInWindowMenu(window);
        ASSERT_EQ(nameOf(front()), nameOf(window)) << "chosen: " << describe(k);
        EXPECT_EQ(shown(), expected(k.has)) << "chosen: " << describe(k);
        // A notice raised from it, shown over it, over the main window, and
        // over another window in the back: it stays in front, the focus where it was.
        QWidget* other = nullptr;
        for (auto& [o, ok] : open)
            if (o && o != window) other = o; // the last opened other than it
        for (QWidget* over : {window.data(), static_cast<QWidget*>(w.get()), other}) {
            QWidget* focusBefore = w->focusWidget();
            notice(over);
            EXPECT_EQ(nameOf(front()), nameOf(window)) << describe(k) << ", notice over " << nameOf(over);
            EXPECT_EQ(shown(), expected(k.has)) << describe(k) << ", notice over " << nameOf(over);
            if (focusBefore && window->isAncestorOf(focusBefore))
                EXPECT_EQ(w->focusWidget(), focusBefore) << describe(k) << ", notice over " << nameOf(over);
            if (underWindowManager()) EXPECT_EQ(QApplication::activeWindow(), w.get()) << describe(k);
        }
        // Another window opened in front of it and closed again: it is in front again.
        for (const WindowKindFound& top : windows) {
            if (top.has == k.has) continue;
            chooseInWindowMenu(window);
            const auto before = children();
            run(top.item);
            if (front() == window || before.contains(subOf(front()))) continue; // brought forward, not opened
            EXPECT_EQ(shown(), expected(top.has)) << describe(top) << " opened over " << describe(k);
            closeOpenedSince(before);
            EXPECT_EQ(nameOf(front()), nameOf(window)) << describe(top) << " closed over " << describe(k);
            EXPECT_EQ(shown(), expected(k.has)) << describe(top) << " closed over " << describe(k);
            break;
        }
    }

    // Closing the window in front, one after the other: the one then in front decides.
    answers.clear();
    while (!children().isEmpty()) {
        QMdiSubWindow* gone = w->mdiArea()->currentSubWindow();
        if (!gone || !children().contains(gone)) gone = children().first();
        const std::string what = nameOf(gone->widget());
        ASSERT_TRUE(gone->close()) << what;
        settle();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        settle();
        QWidget* next = front();
        bool has = false;
        for (auto& [x, k] : open)
            if (x && x == next) has = k.has;
        EXPECT_EQ(shown(), expected(has)) << what << " closed, " << nameOf(next) << " in front";
    }
    EXPECT_EQ(shown(), expected(false)) << "the last window closed";
}

// A dialog in front of the frame (the About box, the link-type choice) is
// the window the commands follow while it shows: off; once it is answered,
// the design window behind it has them again. A notice shown over the frame
// from a window of the program's own in front of it (a preview, the
// g-function map) gives that window back its place in front.
TEST_F(WindowInFront, DialogsAndWindowsInFrontOfTheFrameHaveNone) {
    installAnswerer();
    std::vector<WindowKindFound> kinds = kindsOfTheMainMenu();
    const auto design = std::find_if(kinds.begin(), kinds.end(), [](auto& k) { return k.has; });
    ASSERT_NE(design, kinds.end());
    int dialogsFound = 0;
    for (const WindowKindFound& k : kinds) {
        if (!k.dialog) continue;
        ++dialogsFound;
        run(design->item);
        QWidget* behind = front();
        ASSERT_EQ(shown(), expected(true)) << describe(*design);
        std::vector<std::string> whileShown;
        withDialogsAnswered([&] { w->menuItem(k.item)->trigger(); },
                            [&](QWidget*) { whileShown.push_back(shown()); }, false);
        ASSERT_FALSE(whileShown.empty()) << describe(k);
        EXPECT_EQ(whileShown.front(), expected(false)) << describe(k) << " showing";
        EXPECT_EQ(nameOf(front()), nameOf(behind)) << describe(k) << " answered";
        EXPECT_EQ(shown(), expected(true)) << describe(k) << " answered";
        closeAll();
    }
    EXPECT_GE(dialogsFound, 1) << "the About box";

    // The link-type choice over a design window, both loads windows open.
    run(QStringLiteral("mnuAvgBlock"));
    run(QStringLiteral("mnuZoneManage"));
    run(design->item);
    QWidget* linked = front();
    ASSERT_NE(D(linked), nullptr);
    auto& manager = dynamic_cast<CorvaneWindowManager&>(w->windowManager());
    manager.setLinkDialogAnswerer([](frmLinkOptions& dialog) { dialog.exec(); });
    std::vector<std::string> whileShown;
    withDialogsAnswered([&] { trigger("mnuLink"); }, [&](QWidget*) { whileShown.push_back(shown()); }, false);
    manager.setLinkDialogAnswerer({});
    ASSERT_FALSE(whileShown.empty()) << "the link-type dialog was not shown";
    EXPECT_EQ(whileShown.front(), expected(false));
    EXPECT_EQ(nameOf(front()), nameOf(linked));
    EXPECT_EQ(shown(), expected(true)) << "the link-type dialog answered";

    // A window of the program's own in front of the frame, a notice shown
    // over the frame from it (where the screen lets it be the active window:
    // always under a window manager).
    auto* own = new QWidget(w.get(), Qt::Window);
    own->setObjectName(QStringLiteral("ownWindow"));
    own->resize(300, 200);
    own->show();
    own->activateWindow();
    if (underWindowManager()) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(own, 3000));
    }
    settle();
    if (QApplication::activeWindow() == own) {
        notice(w.get());
        EXPECT_EQ(QApplication::activeWindow(), own)
            << "the notice gave the front to " << nameOf(QApplication::activeWindow());
    }
    delete own;
    settle();
    EXPECT_EQ(shown(), expected(true));
    closeAll();
    EXPECT_EQ(shown(), expected(false));
}

// A design linked to an Average Block Loads window, opened from its file by
// File > Open and from the command line (its loads window opens with it):
// it is in front and has its commands, also once the notices its Calculate
// raises are answered, and the Window menu ticks it.
TEST_F(WindowInFront, ALinkedDesignOpenedFromItsFileHasItsCommands) {
    installAnswerer();
    int designKinds = 0;
    for (const WindowKindFound& kind : kindsOfTheMainMenu()) {
        if (!kind.has) continue;
        ++designKinds;
        SCOPED_TRACE(describe(kind));
        checkLinkedDesignFromFile(kind);
        if (HasFatalFailure()) return;
    }
    EXPECT_GE(designKinds, 3);
}
