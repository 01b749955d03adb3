// The opener of File > New Piping and the routing of the piping popup menus.
#include "app/ui/PipingWindows.h"

#include "app/ui/ChildWindowOpening.h"
#include "app/ui/Corvane.h"
#include "app/ui/CorvaneWindowManager.h"
#include "app/ui/PipingBuilderWindows.h"
#include "builder/ui/frmPipingSystemBuilder.h"
#include "common/core/Resources.h"
#include "common/ui/MessageBox.h"
#include "piping/ui/PipingAutomation.h"
#include "piping/ui/frmPiping.h"
#include "reports/ui/ReportCommands.h"

#include <QAction>
#include <QCheckBox>
#include <QHash>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <algorithm>

namespace cvn::app {

namespace {

// Opens the single piping window, connects it to the main window's menus, and carries popup menu
// choices and the builder's export into it. openPiping raises the open window or creates one and
// fills its callbacks before loading it. Menu choices arrive in pipingMenuCommand, which turns
// them into tree commands or passes the item's name on. An export opens the piping window first
// and then runs the add command, during which the window can fetch the builder's model through its
// pipingSystemSource callback. As with the builder, the guarded pointer and the registry flag must
// both say that the window is there.
QPointer<piping::frmPiping>& openPipingWindow() {
    static QPointer<piping::frmPiping> window;
    return window;
}

// The tree command each item of the piping popup menu sends.
const QHash<QString, QString>& popupCommands() {
    // Keyed by the menu item's object name, not its visible text, so the language shown has no
    // effect on the lookup.
    static const QHash<QString, QString> commands{
        {QStringLiteral("mnuAddPipePair"), QStringLiteral("Add Pipe Pair")},
        {QStringLiteral("mnuAddReverseReturnPipePair"), QStringLiteral("Add Reverse Return Pipe Pair")},
        {QStringLiteral("mnuAddCircuit"), QStringLiteral("Add Circuit")},
        {QStringLiteral("mnuAddGHXModule"), QStringLiteral("Add GHX Module")},
        {QStringLiteral("mnuAddSubheader"), QStringLiteral("Add Subheader")},
        {QStringLiteral("mnuAddPreSubheader"), QStringLiteral("Add Pre Subheader")},
        {QStringLiteral("mnuPipeAndFittingManager"), QStringLiteral("Pipe and Fitting Manager")},
        {QStringLiteral("mnuCopyNode"), QStringLiteral("Copy Node")},
        {QStringLiteral("mnuPasteNode"), QStringLiteral("Paste Node")},
        {QStringLiteral("mnuDeleteNode"), QStringLiteral("Delete Node")},
        {QStringLiteral("mnuAddCirculationPump"), QStringLiteral("Add Circulation Pump")},
        {QStringLiteral("mnuRemoveCirculationPump"), QStringLiteral("Remove Circulation Pump")},
        {QStringLiteral("mnuResetBalancingValves"), QStringLiteral("Reset Balancing Valves")},
    };
    return commands;
}

// "Add New Piping System" (importType 0) and "... And Calculate All" (1).
bool addPipingSystem(CorvaneWindowManager& m, int importType) {
    WindowRegistry& r = m.registry();
    piping::frmPiping* w = openPipingWindow();
    // Without a piping window the command is dropped but still reported as handled, as in every
    // other branch here.
    if (!w || !r.frmPipingWindowExists) return true;
    if (!r.frmPipingSystemBuilderWindowExists) {
        MsgBox(&m.mainWindow(), GetResourceText(13123));
        return true;
    }
    // The import type and the builder index are set before the command is sent, since the command
    // runs inside the call below. The index entry set to 0 here goes to -1 once pipingSystemSource
    // hands over the builder's model.
    w->systemImportType = importType;
    r.pipingSystemBuilderIndex[0] = 0;
    w->TreeViewPopupMenuSelect(QStringLiteral("Add Piping System"));
    return true;
}

bool pipingMenuCommand(CorvaneWindowManager& m, QAction* item) {
    const QString name = item->objectName();
    // The two system items are caught before the table lookup because they carry an import type
    // and need an open builder; they are not in popupCommands.
    if (name == QLatin1String("mnuAddPipingSystem")) return addPipingSystem(m, 0);
    if (name == QLatin1String("mnuAddPipingSystemAndCalculateAll")) return addPipingSystem(m, 1);
    piping::frmPiping* w = openPipingWindow();
    if (!w || !m.registry().frmPipingWindowExists) return true;
    // An item outside the table is no error: its object name goes to the window, which decides
    // what to do with it.
    const auto command = popupCommands().constFind(name);
    if (command != popupCommands().constEnd())
        w->TreeViewPopupMenuSelect(*command);
    else
        w->pipingMenuItemChosen(name);
    return true;
}

bool openPiping(CorvaneWindowManager& m) {
    Corvane& main = m.mainWindow();
    WindowRegistry& r = m.registry();
    QMdiArea* area = main.mdiArea();
    QPointer<piping::frmPiping>& open = openPipingWindow();
    if (raiseOpenWindow(area, open, r.frmPipingWindowExists)) return true;
    if (area->subWindowList().isEmpty()) r.windowCounter = 0;
    auto* window = new piping::frmPiping;
    Corvane* mainWindow = &main;
    window->showPopupMenu = [mainWindow](const QPoint& at) {
        if (QMenu* popup = mainWindow->menu(QStringLiteral("mnuPipingPopup"))) popup->popup(at);
    };
    window->pipingPopupMenu = [mainWindow] { return mainWindow->menu(QStringLiteral("mnuPipingPopup")); };
    // Menu items are looked up by name at each call. A missing one reads as unchecked here and is
    // passed over by the setters below.
    window->menuChecked = [mainWindow](const QString& name) {
        QAction* a = mainWindow->menuItem(name);
        return a && a->isChecked();
    };
    window->setMenuChecked = [mainWindow](const QString& name, bool checked) {
        if (QAction* a = mainWindow->menuItem(name)) a->setChecked(checked);
    };
    window->setMenuEnabled = [mainWindow](const QString& name, bool enabled) {
        if (QAction* a = mainWindow->menuItem(name)) a->setEnabled(enabled);
    };
    window->showMenu = [mainWindow](const QString& name, const QPoint& at) {
        if (QMenu* popup = mainWindow->menu(name)) popup->popup(at);
    };
    // Nothing is printed until the window has a report source.
    window->printReport = [window] {
        if (window->reportSource) PrintPipingReport(*window->reportSource);
    };
    window->quoteFromWeb = [mainWindow] { mainWindow->mnuQuoteFromWeb_Click(); };
    window->openBrowser = [mainWindow](const QString& address, int widthTwips) {
        mainWindow->openBrowserWindow(address, widthTwips);
    };
    window->pipingSystemBuilderOpen = [&m] { return m.registry().frmPipingSystemBuilderWindowExists; };
    // The import takes the open builder (Get_Piping_System_Builder_Form) and clears the builder index.
    window->automation->pipingSystemSource = [&m] {
        // An empty source tells the import that no builder is open, and the index is then left
        // alone. Otherwise the source holds the address of the builder's model, not a copy, so it
        // is good only while the builder window lives.
        frmPipingSystemBuilder* builder = pipingSystemBuilderWindow();
        if (!builder || !m.registry().frmPipingSystemBuilderWindowExists) return piping::PipingSystemSource{};
        m.registry().pipingSystemBuilderIndex[0] = -1;
        m.registry().pipingSystemBuilderIndex[1] = -1;
        return piping::PipingSystemSource{&builder->model(), builder->windowTitle()};
    };
    window->onUnload = forgetOnUnload(m, &WindowRegistry::frmPipingWindowExists);
    window->Form_Load();
    takeMainUnits(main, window->MetricCheck());
    r.windowCounter += 1;
    window->setWindowTitle(GetResourceText(12000));
    QMdiSubWindow* sub = main.addChildWindow(window);
    // Opened inside the frame, as tall as the frame lets it be so that its
    // summary shows whole; a page that needs more scrolls.
    const QSize frame = area->viewport()->size();
    // The sub-window's position counts, so this must follow addChildWindow. In a frame of 1000 x
    // 700 with the sub-window at (40, 30), a window 1200 wide gets min(1200, 960) = 960 by 670.
    sub->resize(std::min(window->width(), frame.width() - sub->x()), frame.height() - sub->y());
    activateWithSubWindow(area, window);
    open = window;
    r.frmPipingWindowExists = true;
    area->setActiveSubWindow(sub);
    window->show();
    window->Form_Activate();
    return true;
}

} // namespace

void installPipingOpener(CorvaneWindowManager& manager) {
    CorvaneWindowManager* m = &manager;
    manager.setPipingOpener([m] { return openPiping(*m); });
    // The handler gets the chosen menu item itself; pipingMenuCommand tells the items apart by
    // object name.
    manager.setPipingMenuHandler([m](QAction* item) { return pipingMenuCommand(*m, item); });
    manager.setPipingSystemExport([m] { exportPipingSystem(*m); });
}

void exportPipingSystem(CorvaneWindowManager& manager) {
    // The window has to be opened or raised first, because addPipingSystem does nothing without
    // one. Import type 1 asks for the calculation as well.
    manager.mnuPiping_Click();
    addPipingSystem(manager, 1);
}

// Looks at the pointer alone, not the registry flag, so callers that need a window still in use
// must check the flag too.
piping::frmPiping* pipingWindow() {
    return openPipingWindow().data();
}

} // namespace cvn::app
