// The main window's menus, popup menus and toolbar, built by item name.
#include "app/ui/MainMenus.h"

#include "app/core/ProgramConstants.h"
#include "app/ui/MenuImage.h"
#include "app/ui/Pictures.h"
#include "common/core/Resources.h"
#include "common/ui/AccessKeys.h"

#include <QAction>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <algorithm>
#include <vector>

namespace cvn {

using namespace cvn::app;

namespace {

// A caption from the language library; the layout's placeholder when the
// library has no text for the id.
QString T(int id, const QString& placeholder = QString()) {
    return ResourceTextOr(id, placeholder);
}

// The toolbar: index, tag, tooltip and start state.
struct ButtonSpec {
    int index;
    const char* tag; // nullptr for a separator
    std::function<QString()> tooltip;
    bool enabled;
    bool visible;
};

// The tag of the button that runs no command.
const char* const UnusedButtonTag = "Help Topics";

// The items of a menu command that runs one.
constexpr bool Run = true;

} // namespace

MainMenus::MainMenus(QMainWindow* window, Commands commands)
    : m_window(window), m_commands(std::move(commands)) {
    buildMenus();
    buildToolbar();
}

MainMenus::~MainMenus() = default;

std::function<void()> MainMenus::command(const QString& name) const {
    const auto it = m_commands.items.constFind(name);
    Q_ASSERT(it != m_commands.items.constEnd());
    return it != m_commands.items.constEnd() ? it.value() : std::function<void()>([] {});
}

QMenu* MainMenus::addMenu(QMenu* parent, const QString& name) {
    QMenu* m = parent ? parent->addMenu(name) : new QMenu(name, m_window);
    m->setObjectName(name);
    m->menuAction()->setObjectName(name);
    remember(m->menuAction());
    return m;
}

QAction* MainMenus::addItem(QMenu* parent, const QString& name, bool runs, const QKeySequence& shortcut) {
    QAction* a = parent->addAction(name);
    a->setObjectName(name);
    remember(a);
    if (!shortcut.isEmpty()) a->setShortcut(shortcut);
    if (runs) QObject::connect(a, &QAction::triggered, m_window, command(name));
    return a;
}

QAction* MainMenus::addSeparator(QMenu* parent, const QString& name) {
    QAction* s = parent->addSeparator();
    s->setObjectName(name);
    remember(s);
    return s;
}

void MainMenus::remember(QAction* item) {
    if (!m_items.contains(item->objectName())) m_items.insert(item->objectName(), item);
}

void MainMenus::buildMenus() {
    QMenuBar* bar = m_window->menuBar();
    bar->setObjectName(QStringLiteral("MenuBar"));
    // Checkable items: the command decides the new state, not the click.
    auto checkable = [this](QAction* a, bool checked) {
        a->setCheckable(true);
        a->setChecked(checked);
        QObject::connect(a, &QAction::triggered, m_window,
                         [a, handler = command(a->objectName())](bool nowChecked) {
                             a->setChecked(!nowChecked);
                             handler();
                         });
    };
    auto caption = [this](QAction* a, std::function<QString()> text, const QString& placeholder) {
        a->setText(placeholder);
        m_captions.append({a, std::move(text)});
    };
    auto id = [](int n, const char* placeholder) {
        const QString p = QString::fromUtf8(placeholder);
        return std::function<QString()>([n, p] { return T(n, p); });
    };

    // 1. File
    QMenu* file = addMenu(nullptr, QStringLiteral("File"));
    bar->addMenu(file);
    caption(file->menuAction(), id(1110, "FILE"), QStringLiteral("FILE"));
    caption(addItem(file, QStringLiteral("NewBorehole"), Run), id(1003, "New Borehole"),
            QStringLiteral("New Borehole"));
    caption(addItem(file, QStringLiteral("NewHorizontal"), Run), id(1025, "New Horizontal"),
            QStringLiteral("New Horizontal"));
    caption(addItem(file, QStringLiteral("NewEnergySlab"), Run), id(15100, "New Energy Slab"),
            QStringLiteral("New Energy Slab"));
    caption(addItem(file, QStringLiteral("NewSurfaceWater"), Run), id(1004, "New Surface Water"),
            QStringLiteral("New Surface Water"));
    caption(addItem(file, QStringLiteral("mnuFinance"), Run), id(1026, "New Finance"),
            QStringLiteral("New Finance"));
    caption(addItem(file, QStringLiteral("mnuThermalConductivity"), Run),
            id(1027, "New Thermal Conductivity"), QStringLiteral("New Thermal Conductivity"));
    caption(addItem(file, QStringLiteral("mnuPipingSystemBuilder"), Run),
            id(13101, "New Piping System Builder"), QStringLiteral("New Piping System Builder"));
    caption(addItem(file, QStringLiteral("mnuPiping"), Run), id(1029, "New Piping"),
            QStringLiteral("New Piping"));
    caption(addItem(file, QStringLiteral("mnuFileOpen"), Run, QKeySequence(Qt::CTRL | Qt::Key_O)),
            id(1005, "Open"), QStringLiteral("Open"));
    // Project items: hidden and disabled for as long as the program runs.
    for (const char* name : {"mnuNewProject", "mnuFileOpenProject", "mnuFileSaveProject", "ArchiveProject"}) {
        QAction* a = addItem(file, QString::fromLatin1(name));
        a->setVisible(false);
        a->setEnabled(false);
    }
    menuItem(QStringLiteral("mnuNewProject"))->setText(QStringLiteral("New Project"));
    caption(menuItem(QStringLiteral("mnuFileOpenProject")), id(1006, "Open Project"),
            QStringLiteral("Open Project"));
    QObject::connect(menuItem(QStringLiteral("mnuFileOpenProject")), &QAction::triggered, m_window,
                     command(QStringLiteral("mnuFileOpenProject")));
    caption(menuItem(QStringLiteral("mnuFileSaveProject")), id(1009, "Save Project"),
            QStringLiteral("Save Project"));
    menuItem(QStringLiteral("ArchiveProject"))->setText(QStringLiteral("Archive Project"));
    addSeparator(file, QStringLiteral("Split1"));
    QAction* save = addItem(file, QStringLiteral("mnuFileSave"), Run, QKeySequence(Qt::CTRL | Qt::Key_S));
    caption(save, id(1007, "Save"), QStringLiteral("Save"));
    save->setEnabled(false);
    QAction* saveAs = addItem(file, QStringLiteral("mnuFileSaveAs"), Run, QKeySequence(Qt::CTRL | Qt::Key_A));
    caption(saveAs, id(1008, "Save As"), QStringLiteral("Save As"));
    saveAs->setEnabled(false);
    addSeparator(file, QStringLiteral("Split7"));
    QMenu* exportFile = addMenu(file, QStringLiteral("mnuExportFile"));
    caption(exportFile->menuAction(), id(6541, "Export File"), QStringLiteral("Export File"));
    QAction* idf = addItem(exportFile, QStringLiteral("mnuFileExportIDF"), Run);
    caption(idf, id(6504, "Export IDF"), QStringLiteral("Export IDF"));
    idf->setEnabled(false);
    QAction* aps = addItem(exportFile, QStringLiteral("mnuExportAPS"), Run);
    caption(aps, id(6542, "Export APS"), QStringLiteral("Export APS"));
    aps->setEnabled(false);
    QMenu* hybrid = addMenu(exportFile, QStringLiteral("mnuExportHybrid"));
    caption(hybrid->menuAction(), id(12889, "Export Hybrid Loads"), QStringLiteral("Export Hybrid Loads"));
    QAction* hybMonthly = addItem(hybrid, QStringLiteral("mnuExportHybridMonthly"), Run);
    caption(hybMonthly, id(12885, "Hybrid Monthly Loads Data"), QStringLiteral("Hybrid Monthly Loads Data"));
    hybMonthly->setEnabled(false);
    QAction* hybHourly = addItem(hybrid, QStringLiteral("mnuExportHybridHourly"), Run);
    caption(hybHourly, id(12886, "Hybrid Hourly Loads Data"), QStringLiteral("Hybrid Hourly Loads Data"));
    hybHourly->setEnabled(false);
    QMenu* grid = addMenu(exportFile, QStringLiteral("mnuExportAutoCadGrid"));
    caption(grid->menuAction(), id(6577, "Grid File to AutoCad"), QStringLiteral("Grid File to AutoCad"));
    grid->menuAction()->setEnabled(false);
    QMenu* acEnglish = addMenu(grid, QStringLiteral("mnuACenglishUnits"));
    caption(
        acEnglish->menuAction(),
        [] { return T(1016, QStringLiteral("English")) + u' ' + T(1014, QStringLiteral("Units")); },
        QStringLiteral("English Units"));
    caption(addItem(acEnglish, QStringLiteral("mnuExportACGFeet"), Run), id(6578, "Feet"),
            QStringLiteral("Feet"));
    caption(addItem(acEnglish, QStringLiteral("mnuExportACGInches"), Run), id(6579, "Inches"),
            QStringLiteral("Inches"));
    QMenu* acMetric = addMenu(grid, QStringLiteral("mnuACmetricUnits"));
    caption(
        acMetric->menuAction(),
        [] { return T(1015, QStringLiteral("Metric")) + u' ' + T(1014, QStringLiteral("Units")); },
        QStringLiteral("Metric Units"));
    caption(addItem(acMetric, QStringLiteral("mnuExportACGMeters"), Run), id(6580, "Meters"),
            QStringLiteral("Meters"));
    caption(addItem(acMetric, QStringLiteral("mnuExportACGcentimeters"), Run), id(6581, "Centimeters"),
            QStringLiteral("Centimeters"));
    addSeparator(file, QStringLiteral("Split2"));
    QAction* print = addItem(file, QStringLiteral("mnuFilePrint"), Run, QKeySequence(Qt::CTRL | Qt::Key_P));
    caption(print, id(1010, "Print Report(s)"), QStringLiteral("Print Report(s)"));
    print->setEnabled(false);
    QAction* printSetup = addItem(file, QStringLiteral("mnuFilePrintSetup"), Run);
    printSetup->setText(QStringLiteral("Print Setup"));
    printSetup->setVisible(false);
    printSetup->setEnabled(false);
    addSeparator(file, QStringLiteral("Split8"));
    caption(addItem(file, QStringLiteral("mnuFileExit"), Run, QKeySequence(Qt::CTRL | Qt::Key_Q)),
            id(1011, "Exit"), QStringLiteral("Exit"));

    // 2. View
    QMenu* view = addMenu(nullptr, QStringLiteral("mnuView"));
    bar->addMenu(view);
    caption(view->menuAction(), id(1111, "VIEW"), QStringLiteral("VIEW"));
    QAction* showToolbar = addItem(view, QStringLiteral("mnuShowToolbar"));
    caption(showToolbar, id(1039, "Show Toolbar"), QStringLiteral("Show Toolbar"));
    checkable(showToolbar, true);
    QAction* commercial = addItem(view, QStringLiteral("mnuCommercial"));
    caption(commercial, id(501, "Commercial"), QStringLiteral("Commercial"));
    checkable(commercial, true);
    QAction* residential = addItem(view, QStringLiteral("mnuResidential"));
    caption(residential, id(500, "Residential"), QStringLiteral("Residential"));
    checkable(residential, false);

    // 3. Loads
    QMenu* loads = addMenu(nullptr, QStringLiteral("mnuLoads"));
    bar->addMenu(loads);
    caption(loads->menuAction(), id(1112, "LOADS"), QStringLiteral("LOADS"));
    caption(addItem(loads, QStringLiteral("mnuAvgBlock"), Run), id(1030, "Average Block Loads"),
            QStringLiteral("Average Block Loads"));
    caption(addItem(loads, QStringLiteral("mnuZoneManage"), Run, QKeySequence(Qt::CTRL | Qt::Key_M)),
            id(1031, "Zone Manager"), QStringLiteral("Zone Manager"));
    addSeparator(loads, QStringLiteral("Split3"));
    caption(addItem(loads, QStringLiteral("mnuLink"), Run), id(1034, "Link"), QStringLiteral("Link"));
    caption(addItem(loads, QStringLiteral("mnuUnlink"), Run), id(1032, "Unlink"), QStringLiteral("Unlink"));
    addSeparator(loads, QStringLiteral("Split4"));
    caption(addItem(loads, QStringLiteral("mnuMonthlyLoadsImport"), Run), id(1501, "Import Loads"),
            QStringLiteral("Import Loads"));

    // 4. Heat Pumps
    QMenu* heatPumps = addMenu(nullptr, QStringLiteral("mnuHeatPumps"));
    bar->addMenu(heatPumps);
    caption(heatPumps->menuAction(), id(1113, "HEAT PUMPS"), QStringLiteral("HEAT PUMPS"));
    caption(addItem(heatPumps, QStringLiteral("EditAdd"), Run), id(1013, "Edit/Add Pumps"),
            QStringLiteral("Edit/Add Pumps"));

    // 5. Tools
    QMenu* tools = addMenu(nullptr, QStringLiteral("mnuTools"));
    bar->addMenu(tools);
    caption(tools->menuAction(), id(1114, "TOOLS"), QStringLiteral("TOOLS"));
    caption(addItem(tools, QStringLiteral("mnuDiffCalc"), Run), id(1037, "Diffusivity Calculator"),
            QStringLiteral("Diffusivity Calculator"));
    caption(addItem(tools, QStringLiteral("mnuEqvHours"), Run), id(1038, "Equivalent Hours Calculator"),
            QStringLiteral("Equivalent Hours Calculator"));
    caption(addItem(tools, QStringLiteral("mnuPumpPowerCalc"), Run), id(5155, "Pump Power Calculator"),
            QStringLiteral("Pump Power Calculator"));
    caption(addItem(tools, QStringLiteral("mnuGraphData"), Run), id(6501, "Graph Data"),
            QStringLiteral("Graph Data"));
    QAction* gridBuilder = addItem(tools, QStringLiteral("mnuGridBuilder"), Run);
    caption(gridBuilder, id(14200, "Grid Builder"), QStringLiteral("Grid Builder"));
    // The layout holds it hidden and disabled; the start-up shows it.
    gridBuilder->setVisible(false);
    gridBuilder->setEnabled(false);
    caption(addItem(tools, QStringLiteral("mnuCoaxialBTRCalculator"), Run),
            id(12705, "Coaxial BTR Calculator"), QStringLiteral("Coaxial BTR Calculator"));

    // 6. Units
    QMenu* units = addMenu(nullptr, QStringLiteral("mnuUnits"));
    bar->addMenu(units);
    caption(units->menuAction(), id(1115, "UNITS"), QStringLiteral("UNITS"));
    QAction* metric = addItem(units, QStringLiteral("Metric"));
    caption(metric, id(1015, "Metric"), QStringLiteral("Metric"));
    checkable(metric, false);
    QAction* english = addItem(units, QStringLiteral("English"));
    caption(english, id(1016, "English"), QStringLiteral("English"));
    checkable(english, true);

    // 7. Tables
    QMenu* tables = addMenu(nullptr, QStringLiteral("Tables"));
    bar->addMenu(tables);
    caption(tables->menuAction(), id(1116, "TABLES"), QStringLiteral("TABLES"));
    caption(addItem(tables, QStringLiteral("FluidProperties"), Run), id(1018, "Fluid Properties"),
            QStringLiteral("Fluid Properties"));
    caption(addItem(tables, QStringLiteral("SoilProperties"), Run), id(1020, "Soil Properties"),
            QStringLiteral("Soil Properties"));
    caption(addItem(tables, QStringLiteral("PipeProperties"), Run), id(1019, "Pipe Properties"),
            QStringLiteral("Pipe Properties"));
    caption(addItem(tables, QStringLiteral("Conversions"), Run), id(1021, "Conversions"),
            QStringLiteral("Conversions"));

    // 8. Settings
    QMenu* settings = addMenu(nullptr, QStringLiteral("mnuSettings"));
    bar->addMenu(settings);
    caption(settings->menuAction(), id(1117, "SETTINGS"), QStringLiteral("SETTINGS"));
    caption(addItem(settings, QStringLiteral("mnuDesignerInformation"), Run),
            id(12901, "Designer Information"), QStringLiteral("Designer Information"));
    addSeparator(settings, QStringLiteral("SplitSettings1"));
    QAction* include = addItem(settings, QStringLiteral("mnuIncludeDesignerDetailsInProjects"));
    caption(include, id(12902, "Include Designer Details in Projects"),
            QStringLiteral("Include Designer Details in Projects"));
    checkable(include, false);
    QAction* logo = addItem(settings, QStringLiteral("mnuUseCustomReportLogo"));
    caption(logo, id(12903, "Use Custom Report Logo"), QStringLiteral("Use Custom Report Logo"));
    checkable(logo, true);

    // 9. Feasibility (fixed captions)
    QMenu* feasibility = addMenu(nullptr, QStringLiteral("mnuFeasibility"));
    bar->addMenu(feasibility);
    caption(feasibility->menuAction(),
            std::function<QString()>([] { return ProgramText(15006, QStringLiteral("Feasibility")); }),
            QStringLiteral("Feasibility"));
    addItem(feasibility, QStringLiteral("mnuFeasibilityService"), Run)->setText(feasibilityServiceCaption());

    // 10. Window: the list of child windows.
    m_windowMenu = addMenu(nullptr, QStringLiteral("Window"));
    bar->addMenu(m_windowMenu);
    caption(m_windowMenu->menuAction(), id(1118, "WINDOW"), QStringLiteral("WINDOW"));
    QObject::connect(m_windowMenu, &QMenu::aboutToShow, m_window, m_commands.windowList);

    // 11. Help
    QMenu* help = addMenu(nullptr, QStringLiteral("Help"));
    bar->addMenu(help);
    caption(help->menuAction(), id(1119, "HELP"), QStringLiteral("HELP"));
    caption(addItem(help, QStringLiteral("mnuHelp"), Run), id(12893, "User Manual"),
            QStringLiteral("User Manual"));
    caption(addItem(help, QStringLiteral("mnuAbout"), Run), id(1023, "About"), QStringLiteral("About"));
    addSeparator(help, QStringLiteral("SplitHelp1"));
    caption(addItem(help, QStringLiteral("mnuWebResources"), Run), id(9063, "Web Resources"),
            QStringLiteral("Web Resources"));
    QAction* forum = addItem(help, QStringLiteral("mnuOnlineForum"));
    forum->setText(QStringLiteral("Online Forum"));
    forum->setVisible(false);
    forum->setEnabled(false);
    QAction* updates = addItem(help, QStringLiteral("mnuCheckForUpdates"));
    caption(updates, id(10003, "Check for Updates"), QStringLiteral("Check for Updates"));
    updates->setVisible(false);
    addSeparator(help, QStringLiteral("SplitHelp2"));
    caption(addItem(help, QStringLiteral("mnuTutorial"), Run), id(1028, "Tutorial"),
            QStringLiteral("Tutorial"));

    // The piping window's context menus: never in the menu bar.
    auto piping = [this](QMenu* m, const QString& name, std::function<QString()> text,
                         const QString& placeholder, bool toggles) {
        QAction* a = addItem(m, name);
        a->setText(placeholder);
        if (text) m_captions.append({a, std::move(text)});
        if (toggles) a->setCheckable(true);
        QObject::connect(a, &QAction::triggered, m_window, [this, a, toggles](bool nowChecked) {
            // The piping window decides the check mark.
            if (toggles) a->setChecked(!nowChecked);
            m_commands.pipingItem(a);
        });
        return a;
    };
    QMenu* pipingPopup = addMenu(nullptr, QStringLiteral("mnuPipingPopup"));
    caption(pipingPopup->menuAction(), {}, QStringLiteral("Piping"));
    piping(pipingPopup, QStringLiteral("mnuAddPipePair"), id(12480, "Add New Pipe Pair"),
           QStringLiteral("Add New Pipe Pair"), false);
    piping(pipingPopup, QStringLiteral("mnuAddReverseReturnPipePair"),
           id(12494, "Add New Reverse Return Pipe Pair"), QStringLiteral("Add New Reverse Return Pipe Pair"),
           false);
    piping(pipingPopup, QStringLiteral("mnuAddCircuit"), id(12481, "Add New Circuit"),
           QStringLiteral("Add New Circuit"), false);
    addSeparator(pipingPopup, QStringLiteral("mnuPipingPopupSplit1"));
    piping(pipingPopup, QStringLiteral("mnuAddPipingSystemAndCalculateAll"),
           id(13103, "Add New Piping System And Calculate All"),
           QStringLiteral("Add New Piping System And Calculate All"), false);
    piping(pipingPopup, QStringLiteral("mnuAddPipingSystem"), id(13102, "Add New Piping System"),
           QStringLiteral("Add New Piping System"), false);
    piping(pipingPopup, QStringLiteral("mnuAddGHXModule"), id(12484, "Add New GHX Module"),
           QStringLiteral("Add New GHX Module"), false);
    piping(pipingPopup, QStringLiteral("mnuAddSubheader"), id(12483, "Add New Manifold"),
           QStringLiteral("Add New Manifold"), false);
    piping(pipingPopup, QStringLiteral("mnuAddPreSubheader"), id(12482, "Add New Pre-Manifold"),
           QStringLiteral("Add New Pre-Manifold"), false);
    addSeparator(pipingPopup, QStringLiteral("mnuPipingPopupSplit2"));
    piping(pipingPopup, QStringLiteral("mnuPipeAndFittingManager"), id(12409, "Pipe and Fitting Manager"),
           QStringLiteral("Pipe and Fitting Manager"), false);
    addSeparator(pipingPopup, QStringLiteral("mnuPipingPopupSplit3"));
    piping(pipingPopup, QStringLiteral("mnuCopyNode"), id(12490, "Copy Selection"),
           QStringLiteral("Copy Selection"), false);
    piping(pipingPopup, QStringLiteral("mnuPasteNode"), id(12491, "Paste Selection"),
           QStringLiteral("Paste Selection"), false)
        ->setEnabled(false);
    piping(pipingPopup, QStringLiteral("mnuDeleteNode"), id(12492, "Delete"), QStringLiteral("Delete"),
           false);
    addSeparator(pipingPopup, QStringLiteral("mnuPipingPopupSplit4"));
    piping(pipingPopup, QStringLiteral("mnuAddCirculationPump"), id(12214, "Add Circulation Pump"),
           QStringLiteral("Add Circulation Pump"), false);
    piping(pipingPopup, QStringLiteral("mnuRemoveCirculationPump"), id(12205, "Remove Circulation Pump"),
           QStringLiteral("Remove Circulation Pump"), false);
    addSeparator(pipingPopup, QStringLiteral("mnuPipingPopupSplit5"));
    piping(pipingPopup, QStringLiteral("mnuResetBalancingValves"), id(13137, "Reset Balancing Valves"),
           QStringLiteral("Reset Balancing Valves"), false);

    QMenu* display = addMenu(nullptr, QStringLiteral("mnuPipingDisplayOptionsPopup"));
    caption(display->menuAction(), {}, QStringLiteral("Display Options"));
    piping(display, QStringLiteral("mnuDisplayMultiSelect"), id(12497, "Multi-Select"),
           QStringLiteral("Multi-Select"), true);
    piping(display, QStringLiteral("mnuDisplayReview"), id(12125, "Review"), QStringLiteral("Review"), true);
    piping(display, QStringLiteral("mnuRemoveUnits"), id(16369, "Remove Units on Export"),
           QStringLiteral("Remove Units on Export"), true);
    addSeparator(display, QStringLiteral("mnuDisplaySplit1"));
    piping(display, QStringLiteral("mnuDisplayPipePair"), id(12411, "Pipe Pair"), QStringLiteral("Pipe Pair"),
           true);
    piping(display, QStringLiteral("mnuDisplayCircuit"), id(9119, "Circuit"), QStringLiteral("Circuit"),
           true);
    addSeparator(display, QStringLiteral("mnuDisplaySplit2"));
    piping(
        display, QStringLiteral("mnuDisplaySupply"),
        [] { return T(12412, QStringLiteral("Pipe")) + QStringLiteral(" 1"); }, QStringLiteral("Pipe 1"),
        true);
    piping(
        display, QStringLiteral("mnuDisplayReturn"),
        [] { return QStringLiteral("(") + T(12412, QStringLiteral("Pipe")) + QStringLiteral(" 2)"); },
        QStringLiteral("(Pipe 2)"), true);
    addSeparator(display, QStringLiteral("mnuDisplaySplit3"));
    piping(display, QStringLiteral("mnuDisplayPipeSize"), id(12403, "Size"), QStringLiteral("Size"), true);
    piping(display, QStringLiteral("mnuDisplayPipeType"), id(12404, "Type"), QStringLiteral("Type"), true);
    piping(display, QStringLiteral("mnuDisplayLength"), id(12401, "Length"), QStringLiteral("Length"), true);
    piping(display, QStringLiteral("mnuDisplayExtraEquivalentLength"), id(12407, "Eqv Length"),
           QStringLiteral("Eqv Length"), true);
    piping(display, QStringLiteral("mnuDisplayFlowRate"), id(3213, "Flow Rate"), QStringLiteral("Flow Rate"),
           true);
    piping(display, QStringLiteral("mnuDisplayVelocity"), id(12007, "Velocity"), QStringLiteral("Velocity"),
           true);
    piping(display, QStringLiteral("mnuDisplayReynoldsNumber"), id(12073, "Reynold's Number"),
           QStringLiteral("Reynold's Number"), true);
    piping(display, QStringLiteral("mnuDisplayVolume"), id(12030, "Volume"), QStringLiteral("Volume"), true);
    piping(display, QStringLiteral("mnuDisplayPressureDrop"), id(11545, "Pressure Drop"),
           QStringLiteral("Pressure Drop"), true);
    piping(
        display, QStringLiteral("mnuDisplayTotalBranchPressureDrop"),
        [] {
            return T(12124, QStringLiteral("Total Branch")) + u' ' +
                   T(11545, QStringLiteral("Pressure Drop"));
        },
        QStringLiteral("Total Branch Pressure Drop"), true);
    piping(display, QStringLiteral("mnuDisplayBalancingValvePressureDrop"),
           id(13138, "Balancing Valve Pressure Drop"), QStringLiteral("Balancing Valve Pressure Drop"), true);
    piping(display, QStringLiteral("mnuDisplayGroupName"), id(12434, "Group Name"),
           QStringLiteral("Group Name"), true);

    QMenu* purging = addMenu(nullptr, QStringLiteral("mnuPurgingOptionsPopup"));
    caption(purging->menuAction(), {}, QStringLiteral("Purging Options"));
    piping(purging, QStringLiteral("mnuPurgingAutoAdjustFlowRate"),
           id(12500, "Auto-Adjust Purging Flow Rate"), QStringLiteral("Auto-Adjust Purging Flow Rate"), true);
    piping(purging, QStringLiteral("mnuPurgingAutoSizeHeaders"), id(12501, "Auto-Size Headers"),
           QStringLiteral("Auto-Size Headers"), true)
        ->setEnabled(false);

    // Drop the entries without a library text (the popups' own names).
    m_captions.erase(
        std::remove_if(m_captions.begin(), m_captions.end(), [](const auto& c) { return !c.second; }),
        m_captions.end());
}

void MainMenus::buildToolbar() {
    m_toolbar = m_window->addToolBar(QStringLiteral("tbrMain"));
    m_toolbar->setObjectName(QStringLiteral("tbrMain"));
    m_toolbar->setMovable(false);
    m_toolbar->setIconSize(QSize(24, 24));
    auto tip = [](int n, const char* placeholder) {
        const QString p = QString::fromUtf8(placeholder);
        return std::function<QString()>([n, p] { return T(n, p); });
    };
    const std::vector<ButtonSpec> specs = {
        {1, nullptr, {}, true, true},
        {2, "Open Project", tip(1006, "Open Project"), true, true},
        {3, "Save Project", tip(1009, "Save Project"), false, true},
        {4, "Print Project", tip(1010, "Print Report(s)"), false, true},
        {5, nullptr, {}, true, true},
        {6, "New Borehole", tip(1003, "New Borehole"), true, true},
        {7, "New Horizontal", tip(1025, "New Horizontal"), true, true},
        {8, "New Surface Water", tip(1004, "New Surface Water"), true, true},
        {9, nullptr, {}, true, true},
        {10, "Average Block Loads", tip(1030, "Average Block Loads"), true, true},
        {11, "Zone Management Module", tip(1031, "Zone Manager"), true, true},
        {12, "Link to Loads", tip(1035, "Link to Loads"), true, true},
        {13, "Unlink from Loads", tip(1033, "Unlink from Loads"), true, true},
        {14, nullptr, {}, true, true},
        {15, "Edit/Add Heat Pumps", tip(1013, "Edit/Add Pumps"), true, true},
        {16, nullptr, {}, true, true},
        {17, "Metric-English Conversion",
         [] {
             return T(1015, QStringLiteral("Metric")) + QStringLiteral(" - ") +
                    T(1016, QStringLiteral("English"));
         },
         true, true},
        {18, nullptr, {}, true, true},
        {19, "Piping System Builder", tip(13101, "New Piping System Builder"), true, true},
        {20, "Piping Module", tip(1029, "New Piping"), true, true},
        {21, nullptr, {}, true, true},
        {22, "Finance Module", tip(1026, "New Finance"), true, true},
        {23, nullptr, {}, true, true},
        {24, "Thermal Conductivity Module", tip(1027, "New Thermal Conductivity"), true, true},
        {25, nullptr, {}, true, true},
        {26, UnusedButtonTag, tip(161, ""), true, false},
        {27, "Grid Builder", tip(6752, "New Grid Builder"), true, true},
    };
    for (const ButtonSpec& b : specs) {
        QAction* a = nullptr;
        if (!b.tag) {
            a = m_toolbar->addSeparator();
            m_tags << QString();
        } else {
            const QString tag = QString::fromLatin1(b.tag);
            a = m_toolbar->addAction(pictures::toolbarIcon(tag), QString());
            m_tags << tag;
            a->setData(tag);
            const int index = b.index;
            QObject::connect(a, &QAction::triggered, m_window, [this, index] { m_commands.button(index); });
            const QString placeholder = b.tooltip ? b.tooltip() : QString();
            a->setText(placeholder);
            a->setToolTip(placeholder);
            m_captions.append({a, b.tooltip});
        }
        a->setObjectName(QStringLiteral("tbrMain_%1").arg(b.index));
        a->setEnabled(b.enabled);
        a->setVisible(b.visible);
        m_buttons << a;
    }
}

// ======================================================================
// Menus, toolbar and state access
// ======================================================================

QAction* MainMenus::menuItem(const QString& name) const {
    if (const auto kept = m_items.constFind(name); kept != m_items.cend())
        if (QAction* a = kept->data(); a && a->objectName() == name) return a;
    // Menu actions of submenus carry the submenu's name too.
    const auto all = m_window->findChildren<QAction*>(name);
    for (QAction* a : all)
        if (!a->objectName().startsWith(QLatin1String("tbrMain_"))) return a;
    return nullptr;
}

QMenu* MainMenus::menu(const QString& name) const {
    return m_window->findChild<QMenu*>(name);
}

QAction* MainMenus::toolbarButton(int index) const {
    if (index < 1 || index > m_buttons.size()) return nullptr;
    return m_buttons[index - 1];
}

QString MainMenus::toolbarTag(int index) const {
    if (index < 1 || index > m_tags.size()) return {};
    return m_tags[index - 1];
}

void MainMenus::setMenuPictures() {
    // Item name and the toolbar button whose picture it takes, by menu.
    struct Picture {
        const char* menu;
        const char* item;
        const char* tag;
    };
    static const Picture kPictures[] = {
        {"File", "NewBorehole", "New Borehole"},
        {"File", "NewHorizontal", "New Horizontal"},
        {"File", "NewSurfaceWater", "New Surface Water"},
        {"File", "mnuFinance", "Finance Module"},
        {"File", "mnuThermalConductivity", "Thermal Conductivity Module"},
        {"File", "mnuPipingSystemBuilder", "Piping System Builder"},
        {"File", "mnuPiping", "Piping Module"},
        {"File", "mnuFileOpen", "Open Project"},
        {"File", "mnuFileSave", "Save Project"},
        {"File", "mnuFilePrint", "Print Project"},
        {"mnuLoads", "mnuAvgBlock", "Average Block Loads"},
        {"mnuLoads", "mnuZoneManage", "Zone Management Module"},
        {"mnuLoads", "mnuLink", "Link to Loads"},
        {"mnuLoads", "mnuUnlink", "Unlink from Loads"},
        {"mnuHeatPumps", "EditAdd", "Edit/Add Heat Pumps"},
        {"mnuTools", "mnuGridBuilder", "Grid Builder"},
    };
    m_menuImage = std::make_unique<clsMenuImage>();
    if (!m_menuImage->Init(m_window, 16, 16, false)) return;
    const QList<QAction*> bar = m_window->menuBar()->actions();
    for (const Picture& p : kPictures) {
        if (!m_menuImage->AddIconFromHandle(pictures::toolbarIcon(QString::fromLatin1(p.tag)), false))
            continue;
        QMenu* m = menu(QString::fromLatin1(p.menu));
        const int menuPos = m ? int(bar.indexOf(m->menuAction())) : -1;
        QAction* item = menuItem(QString::fromLatin1(p.item));
        const int itemPos = m && item ? int(m->actions().indexOf(item)) : -1;
        if (menuPos >= 0 && itemPos >= 0)
            m_menuImage->PutImageToVBMenu(m_menuImage->ImageCount(), itemPos, {menuPos});
    }
}

void MainMenus::setTexts() {
    for (const auto& [action, text] : m_captions) {
        if (!text) continue;
        const QString t = text();
        if (action->objectName().startsWith(QLatin1String("tbrMain_"))) {
            action->setToolTip(t);
            action->setText(t);
        } else {
            action->setText(t);
        }
    }
    assignAccessKeys(m_window->menuBar());
}

} // namespace cvn
