// The main window's menus, popup menus and toolbar, built by item name.
#include "app/ui/MainMenus.h"

#include "app/core/ProgramConstants.h"
#include "app/ui/MenuImage.h"
#include "app/ui/Pictures.h"
#include "common/core/ResourceText.h"
#include "common/core/Resources.h"
#include "common/ui/AccessKeys.h"

#include <QAction>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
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

// ---- The menus' items -------------------------------------------------------

// An item's caption: shown as built, and the one setTexts puts on.
struct Caption {
    const char* start;        // as built (the layout's placeholder or a fixed text)
    QString (*startFrom)();   // as built, when a fixed text of the program's
    int id;                   // the library's text put on later (0: none) ...
    QString (*libraryText)(); // ... or one made of several of them
};

// A library text, its placeholder shown until the library's is put on.
constexpr Caption text(int id, const char* placeholder) {
    return {placeholder, nullptr, id, nullptr};
}
// A text no library changes.
constexpr Caption fixedText(const char* text) {
    return {text, nullptr, 0, nullptr};
}
// A text made of the library's texts.
constexpr Caption composed(QString (*libraryText)(), const char* placeholder) {
    return {placeholder, nullptr, 0, libraryText};
}
// One of the program's own texts, the same in every language.
constexpr Caption programText(QString (*text)()) {
    return {nullptr, text, 0, nullptr};
}

enum class Kind {
    Menu,  // in the menu bar (at the top) or a submenu
    Popup, // a menu of its own, never in the bar
    Item,  // runs its command when it has the Runs flag
    Check, // runs its command, which sets the check mark
    Separator,
    PipingItem,  // hands itself to the piping window
    PipingCheck, // likewise, the piping window setting the check mark
};

enum Flags : unsigned {
    Runs = 1,     // an Item that runs the command of its name
    Disabled = 2, // at start
    Hidden = 4,   // at start
    Checked = 8,  // a Check's start state
};

constexpr int Ctrl(Qt::Key key) {
    return (Qt::CTRL | key).toCombined();
}

struct MenuEntry {
    Kind kind;
    const char* parent; // the menu it is in; nullptr for a menu of the bar or a popup
    const char* name;   // its objectName
    Caption caption;
    unsigned flags;
    int shortcut;        // 0: none
    const char* picture; // the toolbar button whose picture it shows
};

// The menu bar's menus, then the piping window's popups, each menu before
// its items and the items in their order.
const MenuEntry kMenus[] = {
    // File
    {Kind::Menu, nullptr, "File", text(1110, "FILE"), 0, 0, nullptr},
    {Kind::Item, "File", "NewBorehole", text(1003, "New Borehole"), Runs, 0, "New Borehole"},
    {Kind::Item, "File", "NewHorizontal", text(1025, "New Horizontal"), Runs, 0, "New Horizontal"},
    {Kind::Item, "File", "NewEnergySlab", text(15100, "New Energy Slab"), Runs, 0, nullptr},
    {Kind::Item, "File", "NewSurfaceWater", text(1004, "New Surface Water"), Runs, 0, "New Surface Water"},
    {Kind::Item, "File", "mnuFinance", text(1026, "New Finance"), Runs, 0, "Finance Module"},
    {Kind::Item, "File", "mnuThermalConductivity", text(1027, "New Thermal Conductivity"), Runs, 0,
     "Thermal Conductivity Module"},
    {Kind::Item, "File", "mnuPipingSystemBuilder", text(13101, "New Piping System Builder"), Runs, 0,
     "Piping System Builder"},
    {Kind::Item, "File", "mnuPiping", text(1029, "New Piping"), Runs, 0, "Piping Module"},
    {Kind::Item, "File", "mnuFileOpen", text(1005, "Open"), Runs, Ctrl(Qt::Key_O), "Open Project"},
    // The project items: hidden and disabled for as long as the program runs.
    {Kind::Item, "File", "mnuNewProject", fixedText("New Project"), Hidden | Disabled, 0, nullptr},
    {Kind::Item, "File", "mnuFileOpenProject", text(1006, "Open Project"), Runs | Hidden | Disabled, 0,
     nullptr},
    {Kind::Item, "File", "mnuFileSaveProject", text(1009, "Save Project"), Hidden | Disabled, 0, nullptr},
    {Kind::Item, "File", "ArchiveProject", fixedText("Archive Project"), Hidden | Disabled, 0, nullptr},
    {Kind::Separator, "File", "Split1", {}, 0, 0, nullptr},
    {Kind::Item, "File", "mnuFileSave", text(1007, "Save"), Runs | Disabled, Ctrl(Qt::Key_S), "Save Project"},
    {Kind::Item, "File", "mnuFileSaveAs", text(1008, "Save As"), Runs | Disabled, Ctrl(Qt::Key_A), nullptr},
    {Kind::Separator, "File", "Split7", {}, 0, 0, nullptr},
    {Kind::Menu, "File", "mnuExportFile", text(6541, "Export File"), 0, 0, nullptr},
    {Kind::Item, "mnuExportFile", "mnuFileExportIDF", text(6504, "Export IDF"), Runs | Disabled, 0, nullptr},
    {Kind::Item, "mnuExportFile", "mnuExportAPS", text(6542, "Export APS"), Runs | Disabled, 0, nullptr},
    {Kind::Menu, "mnuExportFile", "mnuExportHybrid", text(12889, "Export Hybrid Loads"), 0, 0, nullptr},
    {Kind::Item, "mnuExportHybrid", "mnuExportHybridMonthly", text(12885, "Hybrid Monthly Loads Data"),
     Runs | Disabled, 0, nullptr},
    {Kind::Item, "mnuExportHybrid", "mnuExportHybridHourly", text(12886, "Hybrid Hourly Loads Data"),
     Runs | Disabled, 0, nullptr},
    {Kind::Menu, "mnuExportFile", "mnuExportAutoCadGrid", text(6577, "Grid File to AutoCad"), Disabled, 0,
     nullptr},
    {Kind::Menu, "mnuExportAutoCadGrid", "mnuACenglishUnits",
     composed([] { return T(1016, QStringLiteral("English")) + u' ' + T(1014, QStringLiteral("Units")); },
              "English Units"),
     0, 0, nullptr},
    {Kind::Item, "mnuACenglishUnits", "mnuExportACGFeet", text(6578, "Feet"), Runs, 0, nullptr},
    {Kind::Item, "mnuACenglishUnits", "mnuExportACGInches", text(6579, "Inches"), Runs, 0, nullptr},
    {Kind::Menu, "mnuExportAutoCadGrid", "mnuACmetricUnits",
     composed([] { return T(1015, QStringLiteral("Metric")) + u' ' + T(1014, QStringLiteral("Units")); },
              "Metric Units"),
     0, 0, nullptr},
    {Kind::Item, "mnuACmetricUnits", "mnuExportACGMeters", text(6580, "Meters"), Runs, 0, nullptr},
    {Kind::Item, "mnuACmetricUnits", "mnuExportACGcentimeters", text(6581, "Centimeters"), Runs, 0, nullptr},
    {Kind::Separator, "File", "Split2", {}, 0, 0, nullptr},
    {Kind::Item, "File", "mnuFilePrint", text(1010, "Print Report(s)"), Runs | Disabled, Ctrl(Qt::Key_P),
     "Print Project"},
    {Kind::Item, "File", "mnuFilePrintSetup", fixedText("Print Setup"), Runs | Hidden | Disabled, 0, nullptr},
    {Kind::Separator, "File", "Split8", {}, 0, 0, nullptr},
    {Kind::Item, "File", "mnuFileExit", text(1011, "Exit"), Runs, Ctrl(Qt::Key_Q), nullptr},
    // View
    {Kind::Menu, nullptr, "mnuView", text(1111, "VIEW"), 0, 0, nullptr},
    {Kind::Check, "mnuView", "mnuShowToolbar", text(1039, "Show Toolbar"), Checked, 0, nullptr},
    {Kind::Check, "mnuView", "mnuCommercial", text(501, "Commercial"), Checked, 0, nullptr},
    {Kind::Check, "mnuView", "mnuResidential", text(500, "Residential"), 0, 0, nullptr},
    // Loads
    {Kind::Menu, nullptr, "mnuLoads", text(1112, "LOADS"), 0, 0, nullptr},
    {Kind::Item, "mnuLoads", "mnuAvgBlock", text(1030, "Average Block Loads"), Runs, 0,
     "Average Block Loads"},
    {Kind::Item, "mnuLoads", "mnuZoneManage", text(1031, "Zone Manager"), Runs, Ctrl(Qt::Key_M),
     "Zone Management Module"},
    {Kind::Separator, "mnuLoads", "Split3", {}, 0, 0, nullptr},
    {Kind::Item, "mnuLoads", "mnuLink", text(1034, "Link"), Runs, 0, "Link to Loads"},
    {Kind::Item, "mnuLoads", "mnuUnlink", text(1032, "Unlink"), Runs, 0, "Unlink from Loads"},
    {Kind::Separator, "mnuLoads", "Split4", {}, 0, 0, nullptr},
    {Kind::Item, "mnuLoads", "mnuMonthlyLoadsImport", text(1501, "Import Loads"), Runs, 0, nullptr},
    // Heat Pumps
    {Kind::Menu, nullptr, "mnuHeatPumps", text(1113, "HEAT PUMPS"), 0, 0, nullptr},
    {Kind::Item, "mnuHeatPumps", "EditAdd", text(1013, "Edit/Add Pumps"), Runs, 0, "Edit/Add Heat Pumps"},
    // Tools
    {Kind::Menu, nullptr, "mnuTools", text(1114, "TOOLS"), 0, 0, nullptr},
    {Kind::Item, "mnuTools", "mnuDiffCalc", text(1037, "Diffusivity Calculator"), Runs, 0, nullptr},
    {Kind::Item, "mnuTools", "mnuEqvHours", text(1038, "Equivalent Hours Calculator"), Runs, 0, nullptr},
    {Kind::Item, "mnuTools", "mnuPumpPowerCalc", text(5155, "Pump Power Calculator"), Runs, 0, nullptr},
    {Kind::Item, "mnuTools", "mnuGraphData", text(6501, "Graph Data"), Runs, 0, nullptr},
    // The layout holds it hidden and disabled; the start-up shows it.
    {Kind::Item, "mnuTools", "mnuGridBuilder", text(14200, "Grid Builder"), Runs | Hidden | Disabled, 0,
     "Grid Builder"},
    {Kind::Item, "mnuTools", "mnuCoaxialBTRCalculator", text(12705, "Coaxial BTR Calculator"), Runs, 0,
     nullptr},
    // Units
    {Kind::Menu, nullptr, "mnuUnits", text(1115, "UNITS"), 0, 0, nullptr},
    {Kind::Check, "mnuUnits", "Metric", text(1015, "Metric"), 0, 0, nullptr},
    {Kind::Check, "mnuUnits", "English", text(1016, "English"), Checked, 0, nullptr},
    // Tables
    {Kind::Menu, nullptr, "Tables", text(1116, "TABLES"), 0, 0, nullptr},
    {Kind::Item, "Tables", "FluidProperties", text(1018, "Fluid Properties"), Runs, 0, nullptr},
    {Kind::Item, "Tables", "SoilProperties", text(1020, "Soil Properties"), Runs, 0, nullptr},
    {Kind::Item, "Tables", "PipeProperties", text(1019, "Pipe Properties"), Runs, 0, nullptr},
    {Kind::Item, "Tables", "Conversions", text(1021, "Conversions"), Runs, 0, nullptr},
    // Settings
    {Kind::Menu, nullptr, "mnuSettings", text(1117, "SETTINGS"), 0, 0, nullptr},
    {Kind::Item, "mnuSettings", "mnuDesignerInformation", text(12901, "Designer Information"), Runs, 0,
     nullptr},
    {Kind::Separator, "mnuSettings", "SplitSettings1", {}, 0, 0, nullptr},
    {Kind::Check, "mnuSettings", "mnuIncludeDesignerDetailsInProjects",
     text(12902, "Include Designer Details in Projects"), 0, 0, nullptr},
    {Kind::Check, "mnuSettings", "mnuUseCustomReportLogo", text(12903, "Use Custom Report Logo"), Checked, 0,
     nullptr},
    // Feasibility: the program's own texts.
    {Kind::Menu, nullptr, "mnuFeasibility",
     composed([] { return ProgramText(15006, QStringLiteral("Feasibility")); }, "Feasibility"), 0, 0,
     nullptr},
    {Kind::Item, "mnuFeasibility", "mnuFeasibilityService", programText(feasibilityServiceCaption), Runs, 0,
     nullptr},
    // Window: the list of child windows, made as it drops down.
    {Kind::Menu, nullptr, "Window", text(1118, "WINDOW"), 0, 0, nullptr},
    // Help
    {Kind::Menu, nullptr, "Help", text(1119, "HELP"), 0, 0, nullptr},
    {Kind::Item, "Help", "mnuHelp", text(12893, "User Manual"), Runs, 0, nullptr},
    {Kind::Item, "Help", "mnuAbout", text(1023, "About"), Runs, 0, nullptr},
    {Kind::Separator, "Help", "SplitHelp1", {}, 0, 0, nullptr},
    {Kind::Item, "Help", "mnuWebResources", text(9063, "Web Resources"), Runs, 0, nullptr},
    {Kind::Item, "Help", "mnuOnlineForum", fixedText("Online Forum"), Hidden | Disabled, 0, nullptr},
    {Kind::Item, "Help", "mnuCheckForUpdates", text(10003, "Check for Updates"), Hidden, 0, nullptr},
    {Kind::Separator, "Help", "SplitHelp2", {}, 0, 0, nullptr},
    {Kind::Item, "Help", "mnuTutorial", text(1028, "Tutorial"), Runs, 0, nullptr},

    // The piping window's context menus.
    {Kind::Popup, nullptr, "mnuPipingPopup", fixedText("Piping"), 0, 0, nullptr},
    {Kind::PipingItem, "mnuPipingPopup", "mnuAddPipePair", text(12480, "Add New Pipe Pair"), 0, 0, nullptr},
    {Kind::PipingItem, "mnuPipingPopup", "mnuAddReverseReturnPipePair",
     text(12494, "Add New Reverse Return Pipe Pair"), 0, 0, nullptr},
    {Kind::PipingItem, "mnuPipingPopup", "mnuAddCircuit", text(12481, "Add New Circuit"), 0, 0, nullptr},
    {Kind::Separator, "mnuPipingPopup", "mnuPipingPopupSplit1", {}, 0, 0, nullptr},
    {Kind::PipingItem, "mnuPipingPopup", "mnuAddPipingSystemAndCalculateAll",
     text(13103, "Add New Piping System And Calculate All"), 0, 0, nullptr},
    {Kind::PipingItem, "mnuPipingPopup", "mnuAddPipingSystem", text(13102, "Add New Piping System"), 0, 0,
     nullptr},
    {Kind::PipingItem, "mnuPipingPopup", "mnuAddGHXModule", text(12484, "Add New GHX Module"), 0, 0, nullptr},
    {Kind::PipingItem, "mnuPipingPopup", "mnuAddSubheader", text(12483, "Add New Manifold"), 0, 0, nullptr},
    {Kind::PipingItem, "mnuPipingPopup", "mnuAddPreSubheader", text(12482, "Add New Pre-Manifold"), 0, 0,
     nullptr},
    {Kind::Separator, "mnuPipingPopup", "mnuPipingPopupSplit2", {}, 0, 0, nullptr},
    {Kind::PipingItem, "mnuPipingPopup", "mnuPipeAndFittingManager", text(12409, "Pipe and Fitting Manager"),
     0, 0, nullptr},
    {Kind::Separator, "mnuPipingPopup", "mnuPipingPopupSplit3", {}, 0, 0, nullptr},
    {Kind::PipingItem, "mnuPipingPopup", "mnuCopyNode", text(12490, "Copy Selection"), 0, 0, nullptr},
    {Kind::PipingItem, "mnuPipingPopup", "mnuPasteNode", text(12491, "Paste Selection"), Disabled, 0,
     nullptr},
    {Kind::PipingItem, "mnuPipingPopup", "mnuDeleteNode", text(12492, "Delete"), 0, 0, nullptr},
    {Kind::Separator, "mnuPipingPopup", "mnuPipingPopupSplit4", {}, 0, 0, nullptr},
    {Kind::PipingItem, "mnuPipingPopup", "mnuAddCirculationPump", text(12214, "Add Circulation Pump"), 0, 0,
     nullptr},
    {Kind::PipingItem, "mnuPipingPopup", "mnuRemoveCirculationPump", text(12205, "Remove Circulation Pump"),
     0, 0, nullptr},
    {Kind::Separator, "mnuPipingPopup", "mnuPipingPopupSplit5", {}, 0, 0, nullptr},
    {Kind::PipingItem, "mnuPipingPopup", "mnuResetBalancingValves", text(13137, "Reset Balancing Valves"), 0,
     0, nullptr},

    {Kind::Popup, nullptr, "mnuPipingDisplayOptionsPopup", fixedText("Display Options"), 0, 0, nullptr},
    {Kind::PipingCheck, "mnuPipingDisplayOptionsPopup", "mnuDisplayMultiSelect", text(12497, "Multi-Select"),
     0, 0, nullptr},
    {Kind::PipingCheck, "mnuPipingDisplayOptionsPopup", "mnuDisplayReview", text(12125, "Review"), 0, 0,
     nullptr},
    {Kind::PipingCheck, "mnuPipingDisplayOptionsPopup", "mnuRemoveUnits",
     text(16369, "Remove Units on Export"), 0, 0, nullptr},
    {Kind::Separator, "mnuPipingDisplayOptionsPopup", "mnuDisplaySplit1", {}, 0, 0, nullptr},
    {Kind::PipingCheck, "mnuPipingDisplayOptionsPopup", "mnuDisplayPipePair", text(12411, "Pipe Pair"), 0, 0,
     nullptr},
    {Kind::PipingCheck, "mnuPipingDisplayOptionsPopup", "mnuDisplayCircuit", text(9119, "Circuit"), 0, 0,
     nullptr},
    {Kind::Separator, "mnuPipingDisplayOptionsPopup", "mnuDisplaySplit2", {}, 0, 0, nullptr},
    {Kind::PipingCheck, "mnuPipingDisplayOptionsPopup", "mnuDisplaySupply",
     composed([] { return T(12412, QStringLiteral("Pipe")) + QStringLiteral(" 1"); }, "Pipe 1"), 0, 0,
     nullptr},
    {Kind::PipingCheck, "mnuPipingDisplayOptionsPopup", "mnuDisplayReturn",
     composed([] { return QStringLiteral("(") + T(12412, QStringLiteral("Pipe")) + QStringLiteral(" 2)"); },
              "(Pipe 2)"),
     0, 0, nullptr},
    {Kind::Separator, "mnuPipingDisplayOptionsPopup", "mnuDisplaySplit3", {}, 0, 0, nullptr},
    {Kind::PipingCheck, "mnuPipingDisplayOptionsPopup", "mnuDisplayPipeSize", text(12403, "Size"), 0, 0,
     nullptr},
    {Kind::PipingCheck, "mnuPipingDisplayOptionsPopup", "mnuDisplayPipeType", text(12404, "Type"), 0, 0,
     nullptr},
    {Kind::PipingCheck, "mnuPipingDisplayOptionsPopup", "mnuDisplayLength", text(12401, "Length"), 0, 0,
     nullptr},
    {Kind::PipingCheck, "mnuPipingDisplayOptionsPopup", "mnuDisplayExtraEquivalentLength",
     text(12407, "Eqv Length"), 0, 0, nullptr},
    {Kind::PipingCheck, "mnuPipingDisplayOptionsPopup", "mnuDisplayFlowRate", text(3213, "Flow Rate"), 0, 0,
     nullptr},
    {Kind::PipingCheck, "mnuPipingDisplayOptionsPopup", "mnuDisplayVelocity", text(12007, "Velocity"), 0, 0,
     nullptr},
    {Kind::PipingCheck, "mnuPipingDisplayOptionsPopup", "mnuDisplayReynoldsNumber",
     text(12073, "Reynold's Number"), 0, 0, nullptr},
    {Kind::PipingCheck, "mnuPipingDisplayOptionsPopup", "mnuDisplayVolume", text(12030, "Volume"), 0, 0,
     nullptr},
    {Kind::PipingCheck, "mnuPipingDisplayOptionsPopup", "mnuDisplayPressureDrop",
     text(11545, "Pressure Drop"), 0, 0, nullptr},
    {Kind::PipingCheck, "mnuPipingDisplayOptionsPopup", "mnuDisplayTotalBranchPressureDrop",
     composed(
         [] {
             return T(12124, QStringLiteral("Total Branch")) + u' ' +
                    T(11545, QStringLiteral("Pressure Drop"));
         },
         "Total Branch Pressure Drop"),
     0, 0, nullptr},
    {Kind::PipingCheck, "mnuPipingDisplayOptionsPopup", "mnuDisplayBalancingValvePressureDrop",
     text(13138, "Balancing Valve Pressure Drop"), 0, 0, nullptr},
    {Kind::PipingCheck, "mnuPipingDisplayOptionsPopup", "mnuDisplayGroupName", text(12434, "Group Name"), 0,
     0, nullptr},

    {Kind::Popup, nullptr, "mnuPurgingOptionsPopup", fixedText("Purging Options"), 0, 0, nullptr},
    {Kind::PipingCheck, "mnuPurgingOptionsPopup", "mnuPurgingAutoAdjustFlowRate",
     text(12500, "Auto-Adjust Purging Flow Rate"), 0, 0, nullptr},
    {Kind::PipingCheck, "mnuPurgingOptionsPopup", "mnuPurgingAutoSizeHeaders",
     text(12501, "Auto-Size Headers"), Disabled, 0, nullptr},
};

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

void MainMenus::makeCheckable(QAction* item, bool checked, std::function<void()> handler) {
    item->setCheckable(true);
    item->setChecked(checked);
    // The command decides the new state, not the click.
    QObject::connect(item, &QAction::triggered, m_window,
                     [item, handler = std::move(handler)](bool nowChecked) {
                         item->setChecked(!nowChecked);
                         handler();
                     });
}

void MainMenus::buildMenus() {
    QMenuBar* bar = m_window->menuBar();
    bar->setObjectName(QStringLiteral("MenuBar"));
    QHash<QString, QMenu*> menus;
    for (const MenuEntry& e : kMenus) {
        const QString name = QString::fromLatin1(e.name);
        QMenu* parent = e.parent ? menus.value(QString::fromLatin1(e.parent)) : nullptr;
        QAction* a = nullptr;
        switch (e.kind) {
        case Kind::Menu:
        case Kind::Popup: {
            QMenu* m = addMenu(parent, name);
            if (e.kind == Kind::Menu && !parent) bar->addMenu(m);
            menus.insert(name, m);
            a = m->menuAction();
            break;
        }
        case Kind::Item:
            a = addItem(parent, name, e.flags & Runs, QKeySequence(e.shortcut));
            break;
        case Kind::Check:
            a = addItem(parent, name);
            makeCheckable(a, e.flags & Checked, command(name));
            break;
        case Kind::Separator:
            addSeparator(parent, name);
            continue;
        case Kind::PipingItem:
        case Kind::PipingCheck:
            a = addItem(parent, name);
            if (e.kind == Kind::PipingCheck)
                // The piping window decides the check mark.
                makeCheckable(a, false, [this, a] { m_commands.pipingItem(a); });
            else
                QObject::connect(a, &QAction::triggered, m_window, [this, a] { m_commands.pipingItem(a); });
            break;
        }
        a->setText(e.caption.startFrom ? e.caption.startFrom() : QString::fromUtf8(e.caption.start));
        if (e.caption.id)
            m_captions.append({a, [id = e.caption.id, placeholder = QString::fromUtf8(e.caption.start)] {
                                   return T(id, placeholder);
                               }});
        else if (e.caption.libraryText)
            m_captions.append({a, e.caption.libraryText});
        if (e.flags & Disabled) a->setEnabled(false);
        if (e.flags & Hidden) a->setVisible(false);
    }
    m_windowMenu = menus.value(QStringLiteral("Window"));
    QObject::connect(m_windowMenu, &QMenu::aboutToShow, m_window, m_commands.windowList);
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
    m_menuImage = std::make_unique<clsMenuImage>();
    if (!m_menuImage->Init(m_window, 16, 16, false)) return;
    const QList<QAction*> bar = m_window->menuBar()->actions();
    for (const MenuEntry& e : kMenus) {
        if (!e.picture) continue;
        if (!m_menuImage->AddIconFromHandle(pictures::toolbarIcon(QString::fromLatin1(e.picture)), false))
            continue;
        QMenu* m = menu(QString::fromLatin1(e.parent));
        const int menuPos = m ? int(bar.indexOf(m->menuAction())) : -1;
        QAction* item = menuItem(QString::fromLatin1(e.name));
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
