// The main window: its start-up, frame, commands and the units and view it keeps.
#include "app/ui/Corvane.h"

#include "app/core/CommandErrors.h"
#include "app/core/DesktopOpener.h"
#include "app/core/ProgramConstants.h"
#include "app/core/ShippedData.h"
#include "app/core/StartupRules.h"
#include "app/ui/LanguageFonts.h"
#include "app/ui/MenuImage.h"
#include "app/ui/Pictures.h"
#include "app/ui/WindowManager.h"
#include "app/ui/frmAbout.h"
#include "app/ui/frmBrowser.h"
#include "app/ui/frmSplash.h"
#include "common/core/FileAccess.h"
#include "common/core/Folders.h"
#include "common/core/Resources.h"
#include "common/core/VbError.h"
#include "common/ui/MessageBox.h"
#include "common/ui/WindowPlacement.h"
#include "contracts/core/DesignModule.h"
#include "contracts/core/LoadsModule.h"

#include "engineering/core/PipeDiameterList.h"
#include "engineering/core/Soils.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLayout>
#include <QLibraryInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include "common/ui/AccessKeys.h"

#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QScopeGuard>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QTranslator>
#include <QUrl>
#include <algorithm>

namespace cvn {

using namespace cvn::app;

namespace {

// Qt's own texts (the file dialogs' column headings and buttons, the
// standard context menus) in the language of the loaded library, from the
// system's Qt translations. English needs none; a language whose
// translations are not installed keeps Qt's English.
void installQtTexts(int lcid) {
    static QPointer<QTranslator> installed;
    if (installed) {
        QCoreApplication::removeTranslator(installed);
        delete installed;
    }
    if (lcid == 0 || lcidLocale(lcid).language() == QLocale::English) return;
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(lcidLocale(lcid), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(translator);
        installed = translator;
    } else {
        delete translator;
    }
}

// A caption from the language library; the layout's placeholder when the
// library has no text for the id.
QString T(int id, const QString& placeholder = QString()) {
    return ResourceTextOr(id, placeholder);
}

// The toolbar: index, tag, tooltip, start state and command.
struct ButtonSpec {
    int index;
    const char* tag; // nullptr for a separator
    std::function<QString()> tooltip;
    bool enabled;
    bool visible;
    void (Corvane::*command)();
};

// The tag of the button that runs no command.
const char* const UnusedButtonTag = "Help Topics";

// Forms whose unit check box the unit commands set.
const QStringList& unitTargets() {
    static const QStringList names = {
        QStringLiteral("frmHPEdit"),          QStringLiteral("frmBHDesign"),
        QStringLiteral("frmSWDesign"),        QStringLiteral("frmHZDesign"),
        QStringLiteral("frmZoneManage"),      QStringLiteral("frmAvgBlock"),
        QStringLiteral("frmDiffusivityCalc"), QStringLiteral("frmGridBuilder"),
        QStringLiteral("frmPumpPowerCalc"),   QStringLiteral("frmEqvHoursCalc"),
        QStringLiteral("frmImport1"),         QStringLiteral("frmFinance"),
        QStringLiteral("frmPiping"),          QStringLiteral("frmPipingSystemBuilder"),
        QStringLiteral("frmHybridSummary"),   QStringLiteral("frmCoaxial"),
        QStringLiteral("frmConductivity")};
    return names;
}

// Forms whose activation step the view commands run again.
const QStringList& viewTargets() {
    static const QStringList names = {QStringLiteral("frmZoneManage"), QStringLiteral("frmBHDesign"),
                                      QStringLiteral("frmHZDesign"), QStringLiteral("frmSWDesign")};
    return names;
}

} // namespace

// ======================================================================
// Construction: the window layout (menus, toolbar, frame) with placeholder
// captions; the start-up puts the library's texts on them.
// ======================================================================

Corvane::Corvane(QWidget* parent) : QMainWindow(parent), m_mdi(new QMdiArea(this)) {
    setObjectName(QStringLiteral("Corvane"));
    setWindowTitle(QStringLiteral("Corvane"));
    setWindowIcon(pictures::programIcon());
    m_mdi->setObjectName(QStringLiteral("MDIArea"));
    m_mdi->setBackground(QColor(128, 128, 128));
    setCentralWidget(m_mdi);
    m_mdi->viewport()->installEventFilter(this);
    // The window used before the one that closes comes back to the front:
    // Qt's own choice (the next window in the focus chain) is overruled by
    // the history the frame keeps (see childWindowHidden).
    m_mdi->setActivationOrder(QMdiArea::ActivationHistoryOrder);
    connect(m_mdi, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* sub) {
        if (!m_restoringActivation) noteActivated(sub);
        // Activated by a mouse press inside it (see clickThroughActivation).
        m_activatedByPress = QGuiApplication::mouseButtons() & Qt::LeftButton ? sub : nullptr;
    });
    // Dialogs and previews closing anywhere in the program: see restoreActiveWindowCommands.
    qApp->installEventFilter(this);
    m_windowManager = std::make_unique<WindowManager>();
    buildMenus();
    buildToolbar();
    statusBar()->setObjectName(QStringLiteral("sbrMain"));
    resize(1024, 768);
}

Corvane::~Corvane() {
    // The frame's child windows are hidden while QWidget's destructor runs,
    // after this object's own members are gone: the frame must hear nothing
    // of it any more.
    m_mdi->disconnect(this);
    qApp->removeEventFilter(this);
}

void Corvane::setWindowManager(std::unique_ptr<WindowManager> manager) {
    if (manager) m_windowManager = std::move(manager);
}

QMenu* Corvane::addMenu(QMenu* parent, const QString& name) {
    QMenu* m = parent ? parent->addMenu(name) : new QMenu(name, this);
    m->setObjectName(name);
    m->menuAction()->setObjectName(name);
    return m;
}

QAction* Corvane::addItem(QMenu* parent, const QString& name, void (Corvane::*handler)(),
                          const QKeySequence& shortcut) {
    QAction* a = parent->addAction(name);
    a->setObjectName(name);
    if (!shortcut.isEmpty()) a->setShortcut(shortcut);
    if (handler) connect(a, &QAction::triggered, this, handler);
    return a;
}

QAction* Corvane::addSeparator(QMenu* parent, const QString& name) {
    QAction* s = parent->addSeparator();
    s->setObjectName(name);
    return s;
}

void Corvane::buildMenus() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MenuBar"));
    // Checkable items: the command decides the new state, not the click.
    auto checkable = [this](QAction* a, void (Corvane::*handler)(), bool checked) {
        a->setCheckable(true);
        a->setChecked(checked);
        connect(a, &QAction::triggered, this, [this, a, handler](bool nowChecked) {
            a->setChecked(!nowChecked);
            (this->*handler)();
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
    caption(addItem(file, QStringLiteral("NewBorehole"), &Corvane::NewBorehole_Click),
            id(1003, "New Borehole"), QStringLiteral("New Borehole"));
    caption(addItem(file, QStringLiteral("NewHorizontal"), &Corvane::NewHorizontal_Click),
            id(1025, "New Horizontal"), QStringLiteral("New Horizontal"));
    caption(addItem(file, QStringLiteral("NewEnergySlab"), &Corvane::NewEnergySlab_Click),
            id(15100, "New Energy Slab"), QStringLiteral("New Energy Slab"));
    caption(addItem(file, QStringLiteral("NewSurfaceWater"), &Corvane::NewSurfaceWater_Click),
            id(1004, "New Surface Water"), QStringLiteral("New Surface Water"));
    caption(addItem(file, QStringLiteral("mnuFinance"), &Corvane::mnuFinance_Click), id(1026, "New Finance"),
            QStringLiteral("New Finance"));
    caption(addItem(file, QStringLiteral("mnuThermalConductivity"), &Corvane::mnuThermalConductivity_Click),
            id(1027, "New Thermal Conductivity"), QStringLiteral("New Thermal Conductivity"));
    caption(addItem(file, QStringLiteral("mnuPipingSystemBuilder"), &Corvane::mnuPipingSystemBuilder_Click),
            id(13101, "New Piping System Builder"), QStringLiteral("New Piping System Builder"));
    caption(addItem(file, QStringLiteral("mnuPiping"), &Corvane::mnuPiping_Click), id(1029, "New Piping"),
            QStringLiteral("New Piping"));
    caption(addItem(file, QStringLiteral("mnuFileOpen"), &Corvane::mnuFileOpen_Click,
                    QKeySequence(Qt::CTRL | Qt::Key_O)),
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
    connect(menuItem(QStringLiteral("mnuFileOpenProject")), &QAction::triggered, this,
            &Corvane::mnuFileOpenProject_Click);
    caption(menuItem(QStringLiteral("mnuFileSaveProject")), id(1009, "Save Project"),
            QStringLiteral("Save Project"));
    menuItem(QStringLiteral("ArchiveProject"))->setText(QStringLiteral("Archive Project"));
    addSeparator(file, QStringLiteral("Split1"));
    QAction* save = addItem(file, QStringLiteral("mnuFileSave"), &Corvane::mnuFileSave_Click,
                            QKeySequence(Qt::CTRL | Qt::Key_S));
    caption(save, id(1007, "Save"), QStringLiteral("Save"));
    save->setEnabled(false);
    QAction* saveAs = addItem(file, QStringLiteral("mnuFileSaveAs"), &Corvane::mnuFileSaveAs_Click,
                              QKeySequence(Qt::CTRL | Qt::Key_A));
    caption(saveAs, id(1008, "Save As"), QStringLiteral("Save As"));
    saveAs->setEnabled(false);
    addSeparator(file, QStringLiteral("Split7"));
    QMenu* exportFile = addMenu(file, QStringLiteral("mnuExportFile"));
    caption(exportFile->menuAction(), id(6541, "Export File"), QStringLiteral("Export File"));
    QAction* idf = addItem(exportFile, QStringLiteral("mnuFileExportIDF"), &Corvane::mnuFileExportIDF_Click);
    caption(idf, id(6504, "Export IDF"), QStringLiteral("Export IDF"));
    idf->setEnabled(false);
    QAction* aps = addItem(exportFile, QStringLiteral("mnuExportAPS"), &Corvane::mnuExportAPS_Click);
    caption(aps, id(6542, "Export APS"), QStringLiteral("Export APS"));
    aps->setEnabled(false);
    QMenu* hybrid = addMenu(exportFile, QStringLiteral("mnuExportHybrid"));
    caption(hybrid->menuAction(), id(12889, "Export Hybrid Loads"), QStringLiteral("Export Hybrid Loads"));
    QAction* hybMonthly =
        addItem(hybrid, QStringLiteral("mnuExportHybridMonthly"), &Corvane::mnuExportHybridMonthly_Click);
    caption(hybMonthly, id(12885, "Hybrid Monthly Loads Data"), QStringLiteral("Hybrid Monthly Loads Data"));
    hybMonthly->setEnabled(false);
    QAction* hybHourly =
        addItem(hybrid, QStringLiteral("mnuExportHybridHourly"), &Corvane::mnuExportHybridHourly_Click);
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
    caption(addItem(acEnglish, QStringLiteral("mnuExportACGFeet"), &Corvane::mnuExportACGFeet_Click),
            id(6578, "Feet"), QStringLiteral("Feet"));
    caption(addItem(acEnglish, QStringLiteral("mnuExportACGInches"), &Corvane::mnuExportACGInches_Click),
            id(6579, "Inches"), QStringLiteral("Inches"));
    QMenu* acMetric = addMenu(grid, QStringLiteral("mnuACmetricUnits"));
    caption(
        acMetric->menuAction(),
        [] { return T(1015, QStringLiteral("Metric")) + u' ' + T(1014, QStringLiteral("Units")); },
        QStringLiteral("Metric Units"));
    caption(addItem(acMetric, QStringLiteral("mnuExportACGMeters"), &Corvane::mnuExportACGMeters_Click),
            id(6580, "Meters"), QStringLiteral("Meters"));
    caption(
        addItem(acMetric, QStringLiteral("mnuExportACGcentimeters"), &Corvane::mnuExportACGcentimeters_Click),
        id(6581, "Centimeters"), QStringLiteral("Centimeters"));
    addSeparator(file, QStringLiteral("Split2"));
    QAction* print = addItem(file, QStringLiteral("mnuFilePrint"), &Corvane::mnuFilePrint_Click,
                             QKeySequence(Qt::CTRL | Qt::Key_P));
    caption(print, id(1010, "Print Report(s)"), QStringLiteral("Print Report(s)"));
    print->setEnabled(false);
    QAction* printSetup =
        addItem(file, QStringLiteral("mnuFilePrintSetup"), &Corvane::mnuFilePrintSetup_Click);
    printSetup->setText(QStringLiteral("Print Setup"));
    printSetup->setVisible(false);
    printSetup->setEnabled(false);
    addSeparator(file, QStringLiteral("Split8"));
    caption(addItem(file, QStringLiteral("mnuFileExit"), &Corvane::mnuFileExit_Click,
                    QKeySequence(Qt::CTRL | Qt::Key_Q)),
            id(1011, "Exit"), QStringLiteral("Exit"));

    // 2. View
    QMenu* view = addMenu(nullptr, QStringLiteral("mnuView"));
    bar->addMenu(view);
    caption(view->menuAction(), id(1111, "VIEW"), QStringLiteral("VIEW"));
    QAction* showToolbar = addItem(view, QStringLiteral("mnuShowToolbar"));
    caption(showToolbar, id(1039, "Show Toolbar"), QStringLiteral("Show Toolbar"));
    checkable(showToolbar, &Corvane::mnuShowToolbar_Click, true);
    QAction* commercial = addItem(view, QStringLiteral("mnuCommercial"));
    caption(commercial, id(501, "Commercial"), QStringLiteral("Commercial"));
    checkable(commercial, &Corvane::mnuCommercial_Click, true);
    QAction* residential = addItem(view, QStringLiteral("mnuResidential"));
    caption(residential, id(500, "Residential"), QStringLiteral("Residential"));
    checkable(residential, &Corvane::mnuResidential_Click, false);

    // 3. Loads
    QMenu* loads = addMenu(nullptr, QStringLiteral("mnuLoads"));
    bar->addMenu(loads);
    caption(loads->menuAction(), id(1112, "LOADS"), QStringLiteral("LOADS"));
    caption(addItem(loads, QStringLiteral("mnuAvgBlock"), &Corvane::mnuAvgBlock_Click),
            id(1030, "Average Block Loads"), QStringLiteral("Average Block Loads"));
    caption(addItem(loads, QStringLiteral("mnuZoneManage"), &Corvane::mnuZoneManage_Click,
                    QKeySequence(Qt::CTRL | Qt::Key_M)),
            id(1031, "Zone Manager"), QStringLiteral("Zone Manager"));
    addSeparator(loads, QStringLiteral("Split3"));
    caption(addItem(loads, QStringLiteral("mnuLink"), &Corvane::mnuLink_Click), id(1034, "Link"),
            QStringLiteral("Link"));
    caption(addItem(loads, QStringLiteral("mnuUnlink"), &Corvane::mnuUnlink_Click), id(1032, "Unlink"),
            QStringLiteral("Unlink"));
    addSeparator(loads, QStringLiteral("Split4"));
    caption(addItem(loads, QStringLiteral("mnuMonthlyLoadsImport"), &Corvane::mnuMonthlyLoadsImport_Click),
            id(1501, "Import Loads"), QStringLiteral("Import Loads"));

    // 4. Heat Pumps
    QMenu* heatPumps = addMenu(nullptr, QStringLiteral("mnuHeatPumps"));
    bar->addMenu(heatPumps);
    caption(heatPumps->menuAction(), id(1113, "HEAT PUMPS"), QStringLiteral("HEAT PUMPS"));
    caption(addItem(heatPumps, QStringLiteral("EditAdd"), &Corvane::EditAdd_Click),
            id(1013, "Edit/Add Pumps"), QStringLiteral("Edit/Add Pumps"));

    // 5. Tools
    QMenu* tools = addMenu(nullptr, QStringLiteral("mnuTools"));
    bar->addMenu(tools);
    caption(tools->menuAction(), id(1114, "TOOLS"), QStringLiteral("TOOLS"));
    caption(addItem(tools, QStringLiteral("mnuDiffCalc"), &Corvane::mnuDiffCalc_Click),
            id(1037, "Diffusivity Calculator"), QStringLiteral("Diffusivity Calculator"));
    caption(addItem(tools, QStringLiteral("mnuEqvHours"), &Corvane::mnuEqvHours_Click),
            id(1038, "Equivalent Hours Calculator"), QStringLiteral("Equivalent Hours Calculator"));
    caption(addItem(tools, QStringLiteral("mnuPumpPowerCalc"), &Corvane::mnupumpPowerCalc_Click),
            id(5155, "Pump Power Calculator"), QStringLiteral("Pump Power Calculator"));
    caption(addItem(tools, QStringLiteral("mnuGraphData"), &Corvane::mnuGraphData_Click),
            id(6501, "Graph Data"), QStringLiteral("Graph Data"));
    QAction* gridBuilder = addItem(tools, QStringLiteral("mnuGridBuilder"), &Corvane::mnuGridBuilder_Click);
    caption(gridBuilder, id(14200, "Grid Builder"), QStringLiteral("Grid Builder"));
    // The layout holds it hidden and disabled; the start-up shows it.
    gridBuilder->setVisible(false);
    gridBuilder->setEnabled(false);
    caption(
        addItem(tools, QStringLiteral("mnuCoaxialBTRCalculator"), &Corvane::mnuCoaxialBTRCalculator_Click),
        id(12705, "Coaxial BTR Calculator"), QStringLiteral("Coaxial BTR Calculator"));

    // 6. Units
    QMenu* units = addMenu(nullptr, QStringLiteral("mnuUnits"));
    bar->addMenu(units);
    caption(units->menuAction(), id(1115, "UNITS"), QStringLiteral("UNITS"));
    QAction* metric = addItem(units, QStringLiteral("Metric"));
    caption(metric, id(1015, "Metric"), QStringLiteral("Metric"));
    checkable(metric, &Corvane::Metric_Click, false);
    QAction* english = addItem(units, QStringLiteral("English"));
    caption(english, id(1016, "English"), QStringLiteral("English"));
    checkable(english, &Corvane::English_Click, true);

    // 7. Tables
    QMenu* tables = addMenu(nullptr, QStringLiteral("Tables"));
    bar->addMenu(tables);
    caption(tables->menuAction(), id(1116, "TABLES"), QStringLiteral("TABLES"));
    caption(addItem(tables, QStringLiteral("FluidProperties"), &Corvane::FluidProperties_Click),
            id(1018, "Fluid Properties"), QStringLiteral("Fluid Properties"));
    caption(addItem(tables, QStringLiteral("SoilProperties"), &Corvane::SoilProperties_Click),
            id(1020, "Soil Properties"), QStringLiteral("Soil Properties"));
    caption(addItem(tables, QStringLiteral("PipeProperties"), &Corvane::PipeProperties_Click),
            id(1019, "Pipe Properties"), QStringLiteral("Pipe Properties"));
    caption(addItem(tables, QStringLiteral("Conversions"), &Corvane::Conversions_Click),
            id(1021, "Conversions"), QStringLiteral("Conversions"));

    // 8. Settings
    QMenu* settings = addMenu(nullptr, QStringLiteral("mnuSettings"));
    bar->addMenu(settings);
    caption(settings->menuAction(), id(1117, "SETTINGS"), QStringLiteral("SETTINGS"));
    caption(
        addItem(settings, QStringLiteral("mnuDesignerInformation"), &Corvane::mnuDesignerInformation_Click),
        id(12901, "Designer Information"), QStringLiteral("Designer Information"));
    addSeparator(settings, QStringLiteral("SplitSettings1"));
    QAction* include = addItem(settings, QStringLiteral("mnuIncludeDesignerDetailsInProjects"));
    caption(include, id(12902, "Include Designer Details in Projects"),
            QStringLiteral("Include Designer Details in Projects"));
    checkable(include, &Corvane::mnuIncludeDesignerDetailsInProjects_Click, false);
    QAction* logo = addItem(settings, QStringLiteral("mnuUseCustomReportLogo"));
    caption(logo, id(12903, "Use Custom Report Logo"), QStringLiteral("Use Custom Report Logo"));
    checkable(logo, &Corvane::mnuUseCustomReportLogo_Click, true);

    // 9. Feasibility (fixed captions)
    QMenu* feasibility = addMenu(nullptr, QStringLiteral("mnuFeasibility"));
    bar->addMenu(feasibility);
    caption(feasibility->menuAction(),
            std::function<QString()>([] { return ProgramText(15006, QStringLiteral("Feasibility")); }),
            QStringLiteral("Feasibility"));
    addItem(feasibility, QStringLiteral("mnuFeasibilityService"), &Corvane::mnuFeasibilityService_Click)
        ->setText(feasibilityServiceCaption());

    // 10. Window: the list of child windows.
    m_windowMenu = addMenu(nullptr, QStringLiteral("Window"));
    bar->addMenu(m_windowMenu);
    caption(m_windowMenu->menuAction(), id(1118, "WINDOW"), QStringLiteral("WINDOW"));
    connect(m_windowMenu, &QMenu::aboutToShow, this, &Corvane::rebuildWindowList);

    // 11. Help
    QMenu* help = addMenu(nullptr, QStringLiteral("Help"));
    bar->addMenu(help);
    caption(help->menuAction(), id(1119, "HELP"), QStringLiteral("HELP"));
    caption(addItem(help, QStringLiteral("mnuHelp"), &Corvane::mnuHelp_Click), id(12893, "User Manual"),
            QStringLiteral("User Manual"));
    caption(addItem(help, QStringLiteral("mnuAbout"), &Corvane::mnuAbout_Click), id(1023, "About"),
            QStringLiteral("About"));
    addSeparator(help, QStringLiteral("SplitHelp1"));
    caption(addItem(help, QStringLiteral("mnuWebResources"), &Corvane::mnuWebResources_Click),
            id(9063, "Web Resources"), QStringLiteral("Web Resources"));
    QAction* forum = addItem(help, QStringLiteral("mnuOnlineForum"));
    forum->setText(QStringLiteral("Online Forum"));
    forum->setVisible(false);
    forum->setEnabled(false);
    QAction* updates = addItem(help, QStringLiteral("mnuCheckForUpdates"));
    caption(updates, id(10003, "Check for Updates"), QStringLiteral("Check for Updates"));
    updates->setVisible(false);
    addSeparator(help, QStringLiteral("SplitHelp2"));
    caption(addItem(help, QStringLiteral("mnuTutorial"), &Corvane::mnuTutorial_Click), id(1028, "Tutorial"),
            QStringLiteral("Tutorial"));

    // The piping window's context menus: never in the menu bar.
    auto piping = [this](QMenu* m, const QString& name, std::function<QString()> text,
                         const QString& placeholder, bool toggles) {
        QAction* a = addItem(m, name);
        a->setText(placeholder);
        if (text) m_captions.append({a, std::move(text)});
        if (toggles) a->setCheckable(true);
        connect(a, &QAction::triggered, this, [this, a, toggles](bool nowChecked) {
            // The piping window decides the check mark.
            if (toggles) a->setChecked(!nowChecked);
            runCommand([&] { return m_windowManager->pipingMenuCommand(a); });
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

void Corvane::buildToolbar() {
    m_toolbar = addToolBar(QStringLiteral("tbrMain"));
    m_toolbar->setObjectName(QStringLiteral("tbrMain"));
    m_toolbar->setMovable(false);
    m_toolbar->setIconSize(QSize(24, 24));
    auto tip = [](int n, const char* placeholder) {
        const QString p = QString::fromUtf8(placeholder);
        return std::function<QString()>([n, p] { return T(n, p); });
    };
    const std::vector<ButtonSpec> specs = {
        {1, nullptr, {}, true, true, nullptr},
        {2, "Open Project", tip(1006, "Open Project"), true, true, &Corvane::mnuFileOpen_Click},
        {3, "Save Project", tip(1009, "Save Project"), false, true, &Corvane::mnuFileSave_Click},
        {4, "Print Project", tip(1010, "Print Report(s)"), false, true, &Corvane::mnuFilePrint_Click},
        {5, nullptr, {}, true, true, nullptr},
        {6, "New Borehole", tip(1003, "New Borehole"), true, true, &Corvane::NewBorehole_Click},
        {7, "New Horizontal", tip(1025, "New Horizontal"), true, true, &Corvane::NewHorizontal_Click},
        {8, "New Surface Water", tip(1004, "New Surface Water"), true, true, &Corvane::NewSurfaceWater_Click},
        {9, nullptr, {}, true, true, nullptr},
        {10, "Average Block Loads", tip(1030, "Average Block Loads"), true, true,
         &Corvane::mnuAvgBlock_Click},
        {11, "Zone Management Module", tip(1031, "Zone Manager"), true, true, &Corvane::mnuZoneManage_Click},
        {12, "Link to Loads", tip(1035, "Link to Loads"), true, true, &Corvane::mnuLink_Click},
        {13, "Unlink from Loads", tip(1033, "Unlink from Loads"), true, true, &Corvane::mnuUnlink_Click},
        {14, nullptr, {}, true, true, nullptr},
        {15, "Edit/Add Heat Pumps", tip(1013, "Edit/Add Pumps"), true, true, &Corvane::EditAdd_Click},
        {16, nullptr, {}, true, true, nullptr},
        {17, "Metric-English Conversion",
         [] {
             return T(1015, QStringLiteral("Metric")) + QStringLiteral(" - ") +
                    T(1016, QStringLiteral("English"));
         },
         true, true, nullptr},
        {18, nullptr, {}, true, true, nullptr},
        {19, "Piping System Builder", tip(13101, "New Piping System Builder"), true, true,
         &Corvane::mnuPipingSystemBuilder_Click},
        {20, "Piping Module", tip(1029, "New Piping"), true, true, &Corvane::mnuPiping_Click},
        {21, nullptr, {}, true, true, nullptr},
        {22, "Finance Module", tip(1026, "New Finance"), true, true, &Corvane::mnuFinance_Click},
        {23, nullptr, {}, true, true, nullptr},
        {24, "Thermal Conductivity Module", tip(1027, "New Thermal Conductivity"), true, true,
         &Corvane::mnuThermalConductivity_Click},
        {25, nullptr, {}, true, true, nullptr},
        {26, UnusedButtonTag, tip(161, ""), true, false, nullptr},
        {27, "Grid Builder", tip(6752, "New Grid Builder"), true, true, &Corvane::mnuGridBuilder_Click},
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
            connect(a, &QAction::triggered, this, [this, index] { tbrMain_ButtonClick(index); });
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

QAction* Corvane::menuItem(const QString& name) const {
    // Menu actions of submenus carry the submenu's name too.
    const auto all = findChildren<QAction*>(name);
    for (QAction* a : all)
        if (!a->objectName().startsWith(QLatin1String("tbrMain_"))) return a;
    return nullptr;
}

QMenu* Corvane::menu(const QString& name) const {
    return findChild<QMenu*>(name);
}

QAction* Corvane::toolbarButton(int index) const {
    if (index < 1 || index > m_buttons.size()) return nullptr;
    return m_buttons[index - 1];
}

QString Corvane::toolbarTag(int index) const {
    if (index < 1 || index > m_tags.size()) return {};
    return m_tags[index - 1];
}

void Corvane::setDesignCommandsEnabled(bool enabled) {
    for (const char* name : {"mnuFileSave", "mnuFileSaveAs", "mnuFilePrint", "mnuFilePrintSetup"})
        if (QAction* a = menuItem(QString::fromLatin1(name))) a->setEnabled(enabled);
    toolbarButton(3)->setEnabled(enabled);
    toolbarButton(4)->setEnabled(enabled);
}

void Corvane::restoreActiveWindowCommands() {
    // A dialog that is still open keeps the commands as it set them.
    if (QApplication::activeModalWidget()) return;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top != this && top->isVisible() && top->isModal()) return;
    QWidget* active = ActiveForm();
    if (!active || !active->isVisible()) return;
    const QString name = m_windowManager->formName(active);
    if (name == QLatin1String("frmBHDesign") || name == QLatin1String("frmSWDesign") ||
        name == QLatin1String("frmHZDesign"))
        setDesignCommandsEnabled(true);
}

void Corvane::setMenuPictures() {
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
    if (!m_menuImage->Init(this, 16, 16, false)) return;
    const QList<QAction*> bar = menuBar()->actions();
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

int Corvane::LocalCharSet() const {
    return cvn::app::LocalCharSet();
}

QWidget* Corvane::ActiveForm() const {
    QMdiSubWindow* sub = m_mdi->currentSubWindow();
    return sub ? sub->widget() : nullptr;
}

namespace {

// Ties a child window's own closing (its Close button, a close() of its own)
// to its frame window, so that no empty frame stays behind: the frame closes
// instead, asking the window first as every frame close does.
class CloseWithFrame : public QObject {
public:
    CloseWithFrame(QMdiSubWindow* frame, QWidget* window) : QObject(frame), m_frame(frame), m_window(window) {
        frame->installEventFilter(this);
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Close) return false;
        if (watched == m_frame) {
            // The frame closes and asks its window next: let that through.
            m_frameClosing = true;
            return false;
        }
        if (watched == m_window && m_frameClosing) {
            m_frameClosing = false;
            return false;
        }
        if (watched == m_window && m_frame) {
            // The window closes itself: close its frame, which asks the window.
            const bool closed = m_frame->close();
            if (!closed) event->ignore();
            return true;
        }
        return false;
    }

private:
    QPointer<QMdiSubWindow> m_frame;
    QPointer<QWidget> m_window;
    bool m_frameClosing = false;
};

} // namespace

QMdiSubWindow* Corvane::addChildWindow(QWidget* window) {
    // A window that sized or placed itself while it loaded keeps that size
    // and place inside its frame, grown where its layout needs more room
    // (longer captions in another language).
    const bool sized = window->testAttribute(Qt::WA_Resized);
    const QSize size = (sized ? window->size() : window->sizeHint()).expandedTo(window->minimumSizeHint());
    const bool placed = window->testAttribute(Qt::WA_Moved);
    const QPoint place = window->pos();
    QMdiSubWindow* previous = m_mdi->currentSubWindow();
    const bool maximize = previous && previous != m_splashWindow && previous->isMaximized();

    // A laid-out window never shrinks below what its layout needs, not even
    // when a page shown later, or a caption set later, needs more room; on a
    // frame too small for that, it fits the frame instead.
    QLayout* layout = window->layout();
    const QSize needed = layout ? window->minimumSizeHint() : QSize();
    if (layout && needed.isValid() && needed.width() < m_mdi->viewport()->width() - 20 &&
        needed.height() < m_mdi->viewport()->height() - 40)
        layout->setSizeConstraint(QLayout::SetMinimumSize);
    QMdiSubWindow* sub = m_mdi->addSubWindow(window);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    new CloseWithFrame(sub, window);
    window->show();
    sub->show();
    // The frame shows the window at its own size first; a maximized frame
    // would otherwise keep a wrong size for its restore.
    if (sub->isMaximized() || sub->isMinimized()) sub->showNormal();
    const QSize frame = sub->size() - window->size();
    const QSize outer = size.isValid() && !size.isEmpty() ? size + frame : sub->size();
    const QPoint at = placed ? place : sub->pos();
    placeChildWindow(sub, outer, at, maximize);
    // Before the main window is shown (a design file named on the command
    // line) its area has no size yet: the window is placed again once it has.
    if (!isVisible()) m_unplacedChildren.push_back({sub, outer, at, maximize, sized ? QSize() : frame});
    // Openers resize or move the window after this, and some pages lay out
    // only once shown: the window is kept inside the area after those.
    fitChildWindowSoon(sub);
    // The window asked for is the one in front, whatever else had the focus.
    noteActivated(sub);
    if (!isActiveWindow()) m_pendingActivation = sub;
    return sub;
}

void Corvane::placeChildWindow(QMdiSubWindow* sub, QSize outer, QPoint at, bool maximize) {
    const QRect room(QPoint(0, 0), m_mdi->viewport()->size());
    const QRect placed =
        placedInside(room, outer.expandedTo(sub->minimumSizeHint().boundedTo(room.size())), at);
    sub->resize(placed.size());
    sub->move(placed.topLeft());
    if (maximize) sub->showMaximized();
}

void Corvane::fitChildWindowSoon(QMdiSubWindow* sub) {
    static const char* const pending = "cvnFitPending";
    if (!sub || sub->property(pending).toBool()) return;
    sub->setProperty(pending, true);
    QTimer::singleShot(0, sub, [this, sub] {
        sub->setProperty(pending, false);
        fitChildWindow(sub);
    });
}

void Corvane::fitChildWindow(QMdiSubWindow* sub) {
    if (!sub || sub->mdiArea() != m_mdi || sub == m_splashWindow || sub->isHidden() || sub->isMaximized() ||
        sub->isMinimized())
        return;
    const QRect room(QPoint(0, 0), m_mdi->viewport()->size());
    if (room.isEmpty()) return;
    // As large as its contents need, where the area has the room.
    const QSize wanted = sub->size().expandedTo(sub->minimumSizeHint().boundedTo(room.size()));
    if (wanted != sub->size()) sub->resize(wanted);
    if (room.contains(sub->geometry())) return;
    const QRect placed = placedInside(room, sub->size(), sub->pos());
    if (placed.size() != sub->size()) sub->resize(placed.size());
    sub->move(placed.topLeft());
}

QList<QMdiSubWindow*> Corvane::activationHistory() const {
    QList<QMdiSubWindow*> list;
    for (const QPointer<QMdiSubWindow>& sub : m_activationHistory)
        if (sub) list << sub.data();
    return list;
}

void Corvane::noteActivated(QMdiSubWindow* sub) {
    if (!sub || sub == m_splashWindow) return;
    std::erase_if(m_activationHistory, [sub](const QPointer<QMdiSubWindow>& s) { return !s || s == sub; });
    m_activationHistory.insert(m_activationHistory.begin(), sub);
}

void Corvane::childWindowHidden(QMdiSubWindow* sub) {
    const bool wasInFront = !m_activationHistory.empty() && m_activationHistory.front() == sub;
    std::erase_if(m_activationHistory, [sub](const QPointer<QMdiSubWindow>& s) { return !s || s == sub; });
    if (m_pendingActivation == sub) m_pendingActivation = nullptr;
    if (!wasInFront) return;
    // Qt activates the next window of the focus chain as the focus leaves
    // the hidden one; the window used before it follows once that is done.
    m_restoringActivation = true;
    QMetaObject::invokeMethod(this, &Corvane::activateFromHistory, Qt::QueuedConnection);
}

void Corvane::activateFromHistory() {
    m_restoringActivation = false;
    std::erase_if(m_activationHistory, [](const QPointer<QMdiSubWindow>& s) { return !s; });
    for (const QPointer<QMdiSubWindow>& sub : m_activationHistory) {
        if (sub->isHidden() || sub->mdiArea() != m_mdi) continue;
        QMdiSubWindow* wanted = sub;
        if (m_mdi->activeSubWindow() != wanted) m_mdi->setActiveSubWindow(wanted);
        noteActivated(wanted);
        // An inactive frame activates no child window: it does once it is active.
        if (!isActiveWindow()) m_pendingActivation = wanted;
        return;
    }
}

void Corvane::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::ActivationChange || !isActiveWindow() || !m_pendingActivation) return;
    // The frame is active again after a message box: the focus it gets back
    // would activate the child window that had it before; the one asked for
    // since comes to the front instead.
    QMdiSubWindow* wanted = m_pendingActivation;
    m_pendingActivation = nullptr;
    noteActivated(wanted);
    m_restoringActivation = true;
    QMetaObject::invokeMethod(this, &Corvane::activateFromHistory, Qt::QueuedConnection);
}

void Corvane::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // The area has its size once the shown main window is laid out.
    if (!m_unplacedChildren.empty())
        QMetaObject::invokeMethod(this, &Corvane::placeUnplacedChildren, Qt::QueuedConnection);
}

void Corvane::placeUnplacedChildren() {
    if (QLayout* l = layout()) l->activate();
    const auto pending = std::move(m_unplacedChildren);
    m_unplacedChildren.clear();
    for (const UnplacedChild& c : pending) {
        if (!c.sub || c.sub->isMaximized()) continue;
        // The layout rule of a new window, now that the area has its size.
        QWidget* window = c.sub->widget();
        QLayout* wl = window ? window->layout() : nullptr;
        const QSize needed = wl ? window->minimumSizeHint() : QSize();
        if (wl && needed.isValid() && needed.width() < m_mdi->viewport()->width() - 20 &&
            needed.height() < m_mdi->viewport()->height() - 40)
            wl->setSizeConstraint(QLayout::SetMinimumSize);
        // A window that did not size itself takes the size it asks for now
        // that its pages are laid out in a real area.
        QSize outer = c.outer;
        if (window && c.frame.isValid())
            outer = window->sizeHint().expandedTo(window->minimumSizeHint()) + c.frame;
        placeChildWindow(c.sub, outer, c.at, c.maximize);
    }
}

void Corvane::setMenuAndToolbarTexts() {
    rebuildWindowList(); // in the language now loaded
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
    assignAccessKeys(menuBar());
}

void Corvane::rebuildWindowList() {
    m_windowMenu->clear();
    const auto windows = m_mdi->subWindowList(QMdiArea::CreationOrder);
    int number = 0;
    // The menu is never empty: an empty menu does not drop down, and the
    // menu bar then stopped opening it for the rest of the session.
    const auto sayNone = qScopeGuard([this, &number] {
        if (number > 0) return;
        QAction* none = m_windowMenu->addAction(ProgramText(19020, QStringLiteral("No windows open")));
        none->setEnabled(false);
        none->setProperty("cvnNoAccessKey", true); // a note, never chosen
        assignAccessKeys(m_windowMenu);
    });
    for (QMdiSubWindow* sub : windows) {
        if (sub == m_splashWindow) continue;
        // Numbered as desktop programs number their open windows: the first
        // nine take their digit as access key.
        ++number;
        QString title = sub->windowTitle();
        title.replace(QLatin1Char('&'), QLatin1String("&&"));
        QAction* a = m_windowMenu->addAction(number < 10 ? QStringLiteral("&%1 %2").arg(number).arg(title)
                                                         : QStringLiteral("%1 %2").arg(number).arg(title));
        a->setCheckable(true);
        a->setChecked(sub == m_mdi->currentSubWindow());
        connect(a, &QAction::triggered, this, [this, sub = QPointer<QMdiSubWindow>(sub)] {
            if (!sub) return;
            // A window chosen from the list is one to work in: a minimized
            // one comes back to its size, and it is the one to activate
            // whatever an earlier hide left pending.
            if (sub->isMinimized()) sub->showNormal();
            m_pendingActivation = nullptr;
            m_mdi->setActiveSubWindow(sub);
            noteActivated(sub);
        });
    }
}

// ======================================================================
// Start-up
// ======================================================================

void Corvane::runStartupStep(const char* step, const std::function<void()>& body) {
    try {
        body();
    } catch (const VbError& e) {
        ShowErrorMessage(this, e.messageText());
    } catch (const std::exception& e) {
        MsgBox(this,
               QStringLiteral("%1: %2").arg(QString::fromLatin1(step), QString::fromLocal8Bit(e.what())),
               vbExclamation);
    }
}

void Corvane::runWindowCommand(const std::function<void()>& body) {
    runCommand([&] {
        body();
        return true;
    });
}

bool Corvane::runCommand(const std::function<bool()>& command) {
    const MessageScope once;
    // The windows open before the command: what it opened besides them goes
    // again when an error stops it.
    QList<QPointer<QWidget>> before;
    for (QMdiSubWindow* sub : m_mdi->subWindowList())
        before << sub;
    // Windows of their own (a graph beside the frame), not popups or tips.
    auto ownWindow = [this](QWidget* top) {
        const Qt::WindowType type = top->windowType();
        return top != this && top->isVisible() && (type == Qt::Window || type == Qt::Dialog);
    };
    for (QWidget* top : QApplication::topLevelWidgets())
        if (ownWindow(top)) before << top;
    std::exception_ptr error;
    bool told = false;
    try {
        return command();
    } catch (const cvn::app::CommandAlreadyTold&) {
        told = true;
    } catch (...) {
        error = std::current_exception();
    }
    auto opened = [&before](QWidget* x) {
        for (const QPointer<QWidget>& b : before)
            if (b == x) return false;
        return true;
    };
    // Deleted, not closed: a half-made window has nothing to save, and its
    // close questions would ask about what the user never saw.
    // (Held by QPointer: a window that goes with another is not met twice.)
    QList<QPointer<QWidget>> made;
    for (QMdiSubWindow* sub : m_mdi->subWindowList())
        if (opened(sub)) made << sub;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (ownWindow(top) && opened(top)) made << top;
    for (const QPointer<QWidget>& x : made)
        delete x.data();
    if (!told) MsgBox(this, commandStoppedMessage(error), vbExclamation);
    return true;
}

void Corvane::Form_Load(const StartupOptions& options) {
    // 1. Clipboard.
    runStartupStep("clipboard", [] {
        if (QClipboard* c = QGuiApplication::clipboard()) c->clear();
    });
    // 2. Command line.
    m_commandLine = commandLineFrom(options.arguments);
    // 3. The program folder becomes current.
    QDir::setCurrent(QCoreApplication::applicationDirPath());
    // 4. Language library (its result is not looked at).
    runStartupStep("language library", [&] {
        setFallbackPicture(frmSplash::storedDistributorPicture());
        if (options.openResourceLibrary)
            options.openResourceLibrary();
        else {
            // Only a second start-up in one process (the tests) finds a
            // library loaded; it is let go before the new one is loaded.
            unloadResourceLibrary();
            loadResourceLibrary(userLcid());
        }
        installQtTexts(loadedResourceLcid());
    });
    // 5. Caption.
    setWindowTitle(T(1001, QStringLiteral("Corvane")));
    // 6. Grid builder command and button.
    menuItem(QStringLiteral("mnuGridBuilder"))->setVisible(true);
    menuItem(QStringLiteral("mnuGridBuilder"))->setEnabled(true);
    toolbarButton(27)->setVisible(true);
    toolbarButton(27)->setEnabled(true);
    // 7. The two program folders; the documents folder becomes current.
    runStartupStep("folders", [&] {
        m_appdataPath = appDataPath();
        m_documentsPath = documentsPath();
        QDir::setCurrent(m_documentsPath);
        // Folders a fresh install holds, which the writers into them expect
        // to find (the EnergyPlus object goes to "IDF Files" only when it exists).
        QDir(m_documentsPath).mkpath(QStringLiteral("IDF Files"));
        seedDocuments(m_documentsPath);
        // The shipped tables, help pages and catalogue go where the program reads them.
        seedApplicationData(shippedDataFolder(), m_appdataPath);
        // The coaxial simulators go where the borehole window starts them.
        installSimulators(builtSimulatorFolder(), m_documentsPath);
    });
    // 8. Captions and tool tips.
    setMenuAndToolbarTexts();
    // 9. Unit system.
    const bool metric = startsInMetric(ResourceTextOr(1101));
    menuItem(QStringLiteral("Metric"))->setChecked(metric);
    menuItem(QStringLiteral("English"))->setChecked(!metric);
    // 10. View: commercial, as the layout holds it.
    // 11. Splash window, unless a design file is named.
    const bool designFile = opensDesignFile(m_commandLine);
    if (!designFile) runStartupStep("splash window", [this] { showSplash(); });
    // 12. Place the splash window.
    Form_Resize();
    // 13. Window registry.
    m_registry.resetAtStartup(m_documentsPath);
    menuItem(QStringLiteral("mnuUseCustomReportLogo"))->setChecked(true);
    // 14. Report logo.
    runStartupStep("report logo", [this] {
        m_registry.logoImagePath = joinPath(m_documentsPath, QStringLiteral("Logos/reportLogo.bmp"));
        m_registry.LogoImageExists = false;
        m_registry.logoImage = QImage();
        if (fileExists(m_registry.logoImagePath)) {
            QImage logo(findFileCaseInsensitive(m_registry.logoImagePath));
            if (!logo.isNull()) {
                m_registry.logoImage = logo;
                m_registry.LogoImageExists = true;
            }
        }
    });
    // 15. Designer details in projects: off.
    m_registry.includeDesignerDetailsInProjects = false;
    menuItem(QStringLiteral("mnuIncludeDesignerDetailsInProjects"))->setChecked(false);
    // 16. Engineering lists.
    runStartupStep("engineering lists", [this] { InitializeEngineeringLists(); });
    // 17. The design file, or the designer details.
    if (designFile)
        runStartupStep("design file", [this] { LoadDesignerFile(m_commandLine); });
    else
        runStartupStep("designer details", [this] { LoadDesignerDetails(); });
}

void Corvane::InitializeEngineeringLists() {
    modPipeDiameterList::InitializePipeDiameterList();
    modSoils::RedimSoilList(modSoils::shippedSoilCount());
    modSoils::InitializeSoilList();
}

void Corvane::LoadDesignerDetails() {
    const DesignerDetails d = readDesignerDetails(joinPath(m_documentsPath, QStringLiteral("cvndes.ini")));
    m_registry.designerName = d.designerName;
    m_registry.designerPhone = d.designerPhone;
    m_registry.designerEmail = d.designerEmail;
    m_registry.logoFileName = d.logoFileName;
    // No file is the normal state before any details are entered; a file
    // cut short or one that cannot be read is reported.
    if (d.errorNumber == ErrPastEndOfFile)
        ShowErrorMessage(this, d.message); // naming the file, the missing line and its value
    else if (d.errorNumber == ErrPathFileAccess)
        ShowErrorMessage(this, d.message); // naming the file and why it cannot be read
    else if (d.errorNumber == ErrBadFileFormat)
        ShowErrorMessage(this, d.message); // refused on its first line, naming the file
}

#define CVN_CAPTION(name)                                                                                    \
    (menuItem(QStringLiteral(name)) ? menuItem(QStringLiteral(name))->text() : QStringLiteral(name))

void Corvane::LoadDesignerFile(const QString& path) {
    WindowRegistry& r = m_registry;
    r.designModuleFilename = path;
    if (r.anyDesignWindowOpen()) {
        const int highest = std::max({r.bHMarker, r.sWMarker, r.hZMarker, 0});
        const QString wanted = canonicalPath(path);
        for (int kind = 0; kind <= 2; ++kind)
            for (int slot = 1; slot <= std::min(highest, MaxDesignSlots); ++slot) {
                const QString& open = r.openWindowFiles(kind, slot);
                if (!open.isEmpty() && canonicalPath(open) == wanted) {
                    MsgBox(this,
                           T(1201,
                             QStringLiteral("File already open.  Please close the existing window first.")),
                           vbExclamation);
                    return;
                }
            }
    }
    // A file that is missing or cannot be opened (53, 75) goes to the caller,
    // which names it; one that is not a design file of this program (too
    // short, or no text file at all) is said so here.
    DesignKind kind = DesignKind::None;
    try {
        kind = readDesignFileKind(path);
    } catch (const VbError& e) {
        if (e.number() != ErrPastEndOfFile && e.number() != ErrBadFileFormat) throw;
    }
    if (kind == DesignKind::None) {
        MsgBox(this,
               ProgramText(15002, QStringLiteral("\"%1\" is not a design file of this program."))
                   .arg(QDir::toNativeSeparators(path)),
               vbExclamation);
        return;
    }

    struct OpenCallGuard {
        bool& flag;
        ~OpenCallGuard() { flag = false; }
    } guard{r.openCall};
    VbArray<Flag>& flags = kind == DesignKind::Borehole       ? r.bHExists
                           : kind == DesignKind::SurfaceWater ? r.sWExists
                                                              : r.hZExists;
    int& marker = kind == DesignKind::Borehole       ? r.bHMarker
                  : kind == DesignKind::SurfaceWater ? r.sWMarker
                                                     : r.hZMarker;
    const int fileKind = kind == DesignKind::Borehole ? 0 : kind == DesignKind::SurfaceWater ? 1 : 2;
    const int markerBefore = marker;
    const bool flagBefore = flags.contains(markerBefore) && flags[markerBefore];

    frmSplash_Hide();
    r.openCall = true;
    // The folder of the file (for a file chosen in the open dialog, the
    // folder the dialog was left in).
    r.TempDirectory = QFileInfo(path).absolutePath();
    bool handled = false;
    switch (kind) {
    case DesignKind::Borehole:
        handled = m_windowManager->NewBorehole_Click();
        break;
    case DesignKind::SurfaceWater:
        handled = m_windowManager->NewSurfaceWater_Click();
        break;
    case DesignKind::Horizontal:
        handled = m_windowManager->NewHorizontal_Click();
        break;
    case DesignKind::None:
        break;
    }
    if (!handled) {
        notAvailable(kind == DesignKind::Borehole       ? CVN_CAPTION("NewBorehole")
                     : kind == DesignKind::SurfaceWater ? CVN_CAPTION("NewSurfaceWater")
                                                        : CVN_CAPTION("NewHorizontal"));
        return;
    }
    // A new window took the kind's marker slot.
    const bool created =
        marker >= 1 && marker <= MaxDesignSlots && flags[marker] && (marker != markerBefore || !flagBefore);
    if (created) r.openWindowFiles(fileKind, marker) = path;
}

// ======================================================================
// Splash window
// ======================================================================

void Corvane::showSplash() {
    if (m_splash || m_splashClosed) return;
    auto* splash = new frmSplash;
    splash->Form_Load();
    auto* sub = new QMdiSubWindow(nullptr, Qt::FramelessWindowHint);
    sub->setObjectName(QStringLiteral("frmSplashWindow"));
    sub->setWidget(splash);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    m_mdi->addSubWindow(sub);
    const QSize outer(twipsToPixels(splash->outerSizeTwips().width()),
                      twipsToPixels(splash->outerSizeTwips().height()));
    sub->setFixedSize(outer);
    m_splash = splash;
    m_splashWindow = sub;
    connect(splash, &frmSplash::closeRequested, this, &Corvane::closeSplash);
    sub->show();
    splash->setFocus();
}

void Corvane::closeSplash() {
    m_splashClosed = true;
    if (m_splashWindow) m_splashWindow->close();
}

void Corvane::frmSplash_Hide() {
    if (m_splashWindow && !m_splashWindow->isHidden()) m_splashWindow->hide();
}

bool Corvane::frmSplash_IsVisible() const {
    return m_splashWindow && !m_splashWindow->isHidden();
}

void Corvane::Form_Resize() {
    if (!frmSplash_IsVisible()) return;
    const QSize inner = m_mdi->viewport()->size();
    const QPointF at = splashPosition(pixelsToTwips(inner.width()), pixelsToTwips(inner.height()));
    m_splashWindow->move(twipsToPixels(at.x()), twipsToPixels(at.y()));
}

bool Corvane::clickThroughActivation(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease) return false;
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::LeftButton) return false;
    if (type == QEvent::MouseButtonPress) {
        // The press that activated a child window, on one of its buttons.
        auto* button = qobject_cast<QAbstractButton*>(watched);
        if (!button || !m_activatedByPress || !m_activatedByPress->isAncestorOf(button)) return false;
        m_activatedByPress = nullptr;
        m_pressActivating = button;
        return false;
    }
    if (watched != m_pressActivating) return false;
    QPointer<QAbstractButton> button = m_pressActivating;
    m_pressActivating = nullptr;
    // A press the activation did not cancel clicks as usual.
    if (button->isDown() || !button->isEnabled() || !button->isVisible() ||
        !button->rect().contains(mouse->position().toPoint()))
        return false;
    QTimer::singleShot(0, button, [button] {
        if (button && button->isEnabled() && button->isVisible()) button->click();
    });
    return false;
}

bool Corvane::eventFilter(QObject* watched, QEvent* event) {
    clickThroughActivation(watched, event);
    if (watched == m_mdi->viewport() && event->type() == QEvent::Resize) Form_Resize();
    const QEvent::Type type = event->type();
    auto* sub = type == QEvent::Hide || type == QEvent::Resize || type == QEvent::Move
                    ? qobject_cast<QMdiSubWindow*>(watched)
                    : nullptr;
    // A child window's own widget that its layout made larger (a page shown,
    // a panel opened) takes its frame along, inside the area.
    if (type == QEvent::Resize && !sub && watched->isWidgetType())
        if (auto* holder = qobject_cast<QMdiSubWindow*>(static_cast<QWidget*>(watched)->parentWidget());
            holder && holder->widget() == watched && holder->mdiArea() == m_mdi &&
            QGuiApplication::mouseButtons() == Qt::NoButton)
            fitChildWindowSoon(holder);
    if (sub && sub->mdiArea() == m_mdi) {
        // Closed or hidden by the program (not hidden with the frame).
        if (type == QEvent::Hide && sub->isHidden()) childWindowHidden(sub);
        // A size or place the program gives a child window keeps it inside
        // the area; what the user drags with the mouse stays as dragged.
        if ((type == QEvent::Resize || type == QEvent::Move) && sub->isVisible() &&
            QGuiApplication::mouseButtons() == Qt::NoButton)
            fitChildWindowSoon(sub);
    }
    const bool windowGone = event->type() == QEvent::Hide && watched != this && watched->isWidgetType() &&
                            static_cast<QWidget*>(watched)->isWindow();
    const bool backHere = event->type() == QEvent::WindowActivate && watched == this;
    if (windowGone || backHere)
        QMetaObject::invokeMethod(this, &Corvane::restoreActiveWindowCommands, Qt::QueuedConnection);
    return QMainWindow::eventFilter(watched, event);
}

void Corvane::closeEvent(QCloseEvent* event) {
    const auto windows = m_mdi->subWindowList(QMdiArea::CreationOrder);
    // The loads windows ask about their unsaved zones first, and only they:
    // Cancel there closes nothing. Zones the user chose not to save are not
    // asked about again by the design windows that close next; when the close
    // is stopped later they count as unsaved again.
    std::vector<QPointer<QWidget>> notSaved;
    auto stop = [&] {
        for (const QPointer<QWidget>& wdg : notSaved)
            if (auto* l = dynamic_cast<cvn::LoadsModule*>(wdg.data()))
                l->setCommandEnabled(cvn::LoadsCommand::LOSaveCommand, true);
        event->ignore();
    };
    for (QMdiSubWindow* sub : windows) {
        auto* l = dynamic_cast<cvn::LoadsModule*>(sub->widget());
        if (!l || !l->holdsUnsavedZones()) continue;
        if (l->CheckForSave() == -1) {
            stop();
            return;
        }
        if (l->LOSaveCommandEnabled()) {
            l->setCommandEnabled(cvn::LoadsCommand::LOSaveCommand, false);
            notSaved.push_back(sub->widget());
        }
    }
    // Then every design window's question, before any window closes: Cancel
    // on any of them (or a save that did not happen) closes nothing.
    std::vector<QPointer<QWidget>> asked;
    for (QMdiSubWindow* sub : windows) {
        auto* d = dynamic_cast<cvn::DesignModule*>(sub->widget());
        if (!d) continue;
        if (d->askBeforeClosing() == cvn::vbCancel) {
            for (const QPointer<QWidget>& wdg : asked)
                if (auto* a = dynamic_cast<cvn::DesignModule*>(wdg.data())) a->forgetCloseAnswer();
            stop();
            return;
        }
        asked.push_back(sub->widget());
    }
    // Then every child window in turn, the design windows first; one that
    // refuses keeps the program open.
    std::vector<QMdiSubWindow*> order;
    for (QMdiSubWindow* sub : windows)
        if (dynamic_cast<cvn::DesignModule*>(sub->widget())) order.push_back(sub);
    for (QMdiSubWindow* sub : windows)
        if (!dynamic_cast<cvn::DesignModule*>(sub->widget())) order.push_back(sub);
    for (QMdiSubWindow* sub : order) {
        QPointer<QMdiSubWindow> alive(sub);
        if (alive && !alive->close()) {
            for (const QPointer<QWidget>& wdg : asked)
                if (auto* a = dynamic_cast<cvn::DesignModule*>(wdg.data())) a->forgetCloseAnswer();
            stop();
            return;
        }
    }
    event->accept();
}

// ======================================================================
// Commands handed to the window manager
// ======================================================================

void Corvane::notAvailable(const QString& caption) {
    QString name = caption;
    name.remove(u'&');
    statusBar()->showMessage(
        ProgramText(15004, QStringLiteral("%1: not available in this version.")).arg(name), 6000);
}

void Corvane::route(bool handled, const QString& caption) {
    if (!handled) notAvailable(caption);
}

void Corvane::NewBorehole_Click() {
    frmSplash_Hide();
    route(runCommand([&] { return m_windowManager->NewBorehole_Click(); }), CVN_CAPTION("NewBorehole"));
}
void Corvane::NewHorizontal_Click() {
    frmSplash_Hide();
    route(runCommand([&] { return m_windowManager->NewHorizontal_Click(); }), CVN_CAPTION("NewHorizontal"));
}
void Corvane::NewEnergySlab_Click() {
    frmSplash_Hide();
    route(runCommand([&] { return m_windowManager->NewEnergySlab_Click(); }), CVN_CAPTION("NewEnergySlab"));
}
void Corvane::NewSurfaceWater_Click() {
    frmSplash_Hide();
    route(runCommand([&] { return m_windowManager->NewSurfaceWater_Click(); }), CVN_CAPTION("NewSurfaceWater"));
}
void Corvane::mnuFinance_Click() {
    frmSplash_Hide();
    route(runCommand([&] { return m_windowManager->mnuFinance_Click(); }), CVN_CAPTION("mnuFinance"));
}
void Corvane::mnuThermalConductivity_Click() {
    frmSplash_Hide();
    route(runCommand([&] { return m_windowManager->mnuThermalConductivity_Click(); }), CVN_CAPTION("mnuThermalConductivity"));
}
void Corvane::mnuPipingSystemBuilder_Click() {
    frmSplash_Hide();
    route(runCommand([&] { return m_windowManager->mnuPipingSystemBuilder_Click(); }), CVN_CAPTION("mnuPipingSystemBuilder"));
}
void Corvane::mnuPiping_Click() {
    frmSplash_Hide();
    route(runCommand([&] { return m_windowManager->mnuPiping_Click(); }), CVN_CAPTION("mnuPiping"));
}
void Corvane::mnuFileOpen_Click() {
    frmSplash_Hide();
    route(runCommand([&] { return m_windowManager->mnuFileOpen_Click(); }), CVN_CAPTION("mnuFileOpen"));
}
void Corvane::mnuFileOpenProject_Click() {
    frmSplash_Hide();
}
void Corvane::mnuFileSave_Click() {
    runCommand([&] { return m_windowManager->mnuFileSave_Click(); });
}
void Corvane::mnuFileSaveAs_Click() {
    runCommand([&] { return m_windowManager->mnuFileSaveAs_Click(); });
}
void Corvane::mnuFilePrint_Click() {
    runCommand([&] { return m_windowManager->mnuFilePrint_Click(); });
}
void Corvane::mnuFilePrintSetup_Click() {
    runCommand([&] { return m_windowManager->mnuFilePrintSetup_Click(); });
}
void Corvane::mnuFileExit_Click() {
    close();
}
void Corvane::mnuFileExportIDF_Click() {
    runCommand([&] { return m_windowManager->mnuFileExportIDF_Click(); });
}
void Corvane::mnuExportAPS_Click() {
    runCommand([&] { return m_windowManager->mnuExportAPS_Click(); });
}
void Corvane::mnuExportHybridMonthly_Click() {
    runCommand([&] { return m_windowManager->mnuExportHybridMonthly_Click(); });
}
void Corvane::mnuExportHybridHourly_Click() {
    runCommand([&] { return m_windowManager->mnuExportHybridHourly_Click(); });
}
void Corvane::mnuExportACGFeet_Click() {
    runCommand([&] { return m_windowManager->WriteGridScript(0); });
}
void Corvane::mnuExportACGInches_Click() {
    runCommand([&] { return m_windowManager->WriteGridScript(1); });
}
void Corvane::mnuExportACGMeters_Click() {
    runCommand([&] { return m_windowManager->WriteGridScript(2); });
}
void Corvane::mnuExportACGcentimeters_Click() {
    runCommand([&] { return m_windowManager->WriteGridScript(3); });
}

void Corvane::mnuAvgBlock_Click() {
    frmSplash_Hide();
    route(runCommand([&] { return m_windowManager->mnuAvgBlock_Click(); }), CVN_CAPTION("mnuAvgBlock"));
}
void Corvane::mnuZoneManage_Click() {
    frmSplash_Hide();
    route(runCommand([&] { return m_windowManager->mnuZoneManage_Click(); }), CVN_CAPTION("mnuZoneManage"));
}
void Corvane::mnuLink_Click() {
    runCommand([&] { return m_windowManager->mnuLink_Click(); });
}
void Corvane::mnuUnlink_Click() {
    runCommand([&] { return m_windowManager->mnuUnlink_Click(); });
}
void Corvane::mnuMonthlyLoadsImport_Click() {
    Import1_Click(QString(), 0);
}
void Corvane::Import1_Click(const QString& fileName, int fileType) {
    frmSplash_Hide();
    route(runCommand([&] { return m_windowManager->Import1_Click(fileName, fileType); }), CVN_CAPTION("mnuMonthlyLoadsImport"));
}
void Corvane::EditAdd_Click() {
    frmSplash_Hide();
    route(runCommand([&] { return m_windowManager->EditAdd_Click(); }), CVN_CAPTION("EditAdd"));
}
void Corvane::mnuDiffCalc_Click() {
    frmSplash_Hide();
    route(runCommand([&] { return m_windowManager->mnuDiffCalc_Click(); }), CVN_CAPTION("mnuDiffCalc"));
}
void Corvane::mnuEqvHours_Click() {
    frmSplash_Hide();
    route(runCommand([&] { return m_windowManager->mnuEqvHours_Click(); }), CVN_CAPTION("mnuEqvHours"));
}
void Corvane::mnupumpPowerCalc_Click() {
    frmSplash_Hide();
    route(runCommand([&] { return m_windowManager->mnupumpPowerCalc_Click(); }), CVN_CAPTION("mnuPumpPowerCalc"));
}
void Corvane::mnuGraphData_Click() {
    frmSplash_Hide();
    route(runCommand([&] { return m_windowManager->mnuGraphData_Click(); }), CVN_CAPTION("mnuGraphData"));
}
void Corvane::mnuGridBuilder_Click() {
    frmSplash_Hide();
    route(runCommand([&] { return m_windowManager->mnuGridBuilder_Click(); }), CVN_CAPTION("mnuGridBuilder"));
}
void Corvane::mnuCoaxialBTRCalculator_Click() {
    frmSplash_Hide();
    route(runCommand([&] { return m_windowManager->mnuCoaxialBTRCalculator_Click(); }), CVN_CAPTION("mnuCoaxialBTRCalculator"));
}

// ======================================================================
// Toolbar
// ======================================================================

void Corvane::tbrMain_ButtonClick(int index) {
    const QString tag = toolbarTag(index);
    if (tag.isEmpty()) return;
    if (tag == QLatin1String("Open Project"))
        mnuFileOpen_Click();
    else if (tag == QLatin1String("Save Project"))
        mnuFileSave_Click();
    else if (tag == QLatin1String("Print Project"))
        mnuFilePrint_Click();
    else if (tag == QLatin1String("New Borehole"))
        NewBorehole_Click();
    else if (tag == QLatin1String("New Horizontal"))
        NewHorizontal_Click();
    else if (tag == QLatin1String("New Surface Water"))
        NewSurfaceWater_Click();
    else if (tag == QLatin1String("Average Block Loads"))
        mnuAvgBlock_Click();
    else if (tag == QLatin1String("Zone Management Module"))
        mnuZoneManage_Click();
    else if (tag == QLatin1String("Link to Loads"))
        mnuLink_Click();
    else if (tag == QLatin1String("Unlink from Loads"))
        mnuUnlink_Click();
    else if (tag == QLatin1String("Edit/Add Heat Pumps"))
        EditAdd_Click();
    else if (tag == QLatin1String("Metric-English Conversion")) {
        if (menuItem(QStringLiteral("Metric"))->isChecked())
            English_Click();
        else
            Metric_Click();
    } else if (tag == QLatin1String("Piping System Builder"))
        mnuPipingSystemBuilder_Click();
    else if (tag == QLatin1String("Piping Module"))
        mnuPiping_Click();
    else if (tag == QLatin1String("Finance Module"))
        mnuFinance_Click();
    else if (tag == QLatin1String("Thermal Conductivity Module"))
        mnuThermalConductivity_Click();
    else if (tag == QLatin1String("Grid Builder"))
        mnuGridBuilder_Click();
    // Any other tag runs nothing.
}

void Corvane::mnuShowToolbar_Click() {
    QAction* item = menuItem(QStringLiteral("mnuShowToolbar"));
    const bool show = !item->isChecked();
    m_toolbar->setVisible(show);
    item->setChecked(show);
}

// ======================================================================
// Units and views
// ======================================================================

void Corvane::Metric_Click() {
    switchUnits(true);
}
void Corvane::English_Click() {
    switchUnits(false);
}

void Corvane::switchUnits(bool metric) {
    QAction* on = menuItem(metric ? QStringLiteral("Metric") : QStringLiteral("English"));
    QAction* off = menuItem(metric ? QStringLiteral("English") : QStringLiteral("Metric"));
    if (on->isChecked()) return;
    on->setChecked(true);
    off->setChecked(false);
    if (m_registry.windowCounter == 0) return;
    QWidget* active = ActiveForm();
    if (!active || !unitTargets().contains(m_windowManager->formName(active))) return;
    runCommand([&] { return m_windowManager->setMetricCheck(active, metric ? 1 : 0); });
}

void Corvane::mnuCommercial_Click() {
    applyView(menuItem(QStringLiteral("mnuCommercial"))->isChecked());
    afterViewChange();
}

void Corvane::mnuResidential_Click() {
    applyView(!menuItem(QStringLiteral("mnuResidential"))->isChecked());
    afterViewChange();
}

void Corvane::applyView(bool residential) {
    const bool shown = !residential;
    toolbarButton(10)->setVisible(shown);
    menuItem(QStringLiteral("mnuCommercial"))->setChecked(!residential);
    menuItem(QStringLiteral("mnuResidential"))->setChecked(residential);
    for (const char* name : {"mnuAvgBlock", "mnuFinance", "mnuPiping", "mnuPipingSystemBuilder"})
        menuItem(QString::fromLatin1(name))->setVisible(shown);
    menu(QStringLiteral("mnuHeatPumps"))->menuAction()->setVisible(shown);
    for (const char* name : {"mnuEqvHours", "mnuMonthlyLoadsImport", "Split4"})
        menuItem(QString::fromLatin1(name))->setVisible(shown);
    for (int index : {15, 19, 20, 22, 24, 27})
        toolbarButton(index)->setVisible(shown);
    toolbarButton(26)->setVisible(false);
}

void Corvane::afterViewChange() {
    if (m_registry.windowCounter == 0) return;
    QWidget* active = ActiveForm();
    if (!active || !viewTargets().contains(m_windowManager->formName(active))) return;
    runCommand([&] { return m_windowManager->Form_Activate(active); });
}

// ======================================================================
// Tables, help, settings and web pages
// ======================================================================

void Corvane::openTablePage(int page) {
    frmSplash_Hide();
    const auto p = static_cast<TablePage>(page);
    const bool metric = menuItem(QStringLiteral("Metric"))->isChecked();
    openAddress(tablePagePath(m_appdataPath, T(1100), T(1102), p, metric));
}

void Corvane::openBrowserWindow(const QString& address, int widthTwips) {
    frmSplash_Hide();
    openAddress(address);
    if (widthTwips > 0)
        if (QMdiSubWindow* sub = m_mdi->currentSubWindow())
            if (qobject_cast<frmBrowser*>(sub->widget()) && !sub->isMaximized())
                placeChildWindow(sub, QSize(twipsToPixels(widthTwips), sub->height()), sub->pos(), false);
}

void Corvane::openAddress(const QString& address) {
    if (isWebAddress(address)) {
        openOutside(QUrl::fromUserInput(address.trimmed()));
        return;
    }
    runWindowCommand([&] {
        auto* browser = new frmBrowser;
        browser->StartingAddress = address;
        browser->onActivate = [this] { setDesignCommandsEnabled(false); };
        QMdiSubWindow* sub = addChildWindow(browser);
        connect(sub, &QMdiSubWindow::aboutToActivate, browser, &frmBrowser::Form_Activate);
        // The browser's size, placed inside the area like any child window.
        if (!sub->isMaximized()) placeChildWindow(sub, QSize(760, 560), sub->pos(), false);
        browser->Form_Load();
        browser->Form_Activate();
    });
}

void Corvane::FluidProperties_Click() {
    openTablePage(static_cast<int>(TablePage::Fluid));
}
void Corvane::PipeProperties_Click() {
    openTablePage(static_cast<int>(TablePage::Pipe));
}
void Corvane::SoilProperties_Click() {
    openTablePage(static_cast<int>(TablePage::Soil));
}
void Corvane::Conversions_Click() {
    openTablePage(static_cast<int>(TablePage::Conversion));
}

void Corvane::mnuHelp_Click() {
    const QString manual =
        findFileCaseInsensitive(joinPath(m_appdataPath, QStringLiteral("Documentation/CVNManual.pdf")));
    if (!QFileInfo::exists(manual)) {
        MsgBox(this,
               ProgramText(15009, QStringLiteral("The user manual \"%1\" was not found."))
                   .arg(QDir::toNativeSeparators(manual)),
               vbInformation);
        return;
    }
    openOutside(QUrl::fromLocalFile(manual));
}

void Corvane::openOutside(const QUrl& url) {
    // What was handed to the user's own program is said in the status bar;
    // an address no program could take is said in a message.
    if (openWithDesktop(url, this))
        statusBar()->showMessage(ProgramText(15010, QStringLiteral("Opened %1")).arg(shownAddress(url)),
                                 10000);
}

void Corvane::mnuAbout_Click() {
    frmSplash_Hide();
    runWindowCommand([this] {
        frmAbout about(this, [this] {
            menuItem(QStringLiteral("mnuFileSave"))->setEnabled(false);
            menuItem(QStringLiteral("mnuFileSaveAs"))->setEnabled(false);
        });
        about.exec();
    });
}

void Corvane::mnuWebResources_Click() {
    frmSplash_Hide();
    openAddress(T(153));
}

void Corvane::mnuTutorial_Click() {
    frmSplash_Hide();
    openAddress(T(156));
}

void Corvane::mnuQuoteFromWeb_Click() {
    frmSplash_Hide();
    openAddress(T(160));
}

void Corvane::mnuFeasibilityService_Click() {
    frmSplash_Hide();
    runWindowCommand([this] { openOutside(QUrl(feasibilityServiceAddress())); });
}

void Corvane::mnuDesignerInformation_Click() {
    frmSplash_Hide();
    if (m_registry.frmDesignerDetailsExists && m_designerDetailsWindow) {
        if (auto* sub = qobject_cast<QMdiSubWindow*>(m_designerDetailsWindow->parentWidget()))
            m_mdi->setActiveSubWindow(sub);
        m_designerDetailsWindow->setFocus();
        return;
    }
    m_registry.TestForWindowExists();
    if (!m_registry.windowExists) m_registry.windowCounter = 0;
    runWindowCommand([this] {
        QWidget* window = m_windowManager->createDesignerDetailsWindow();
        if (!window) {
            notAvailable(CVN_CAPTION("mnuDesignerInformation"));
            return;
        }
        m_designerDetailsWindow = window;
        addChildWindow(window);
        m_registry.frmDesignerDetailsExists = true;
        m_registry.windowCounter += 1;
    });
}

void Corvane::mnuIncludeDesignerDetailsInProjects_Click() {
    QAction* item = menuItem(QStringLiteral("mnuIncludeDesignerDetailsInProjects"));
    const bool on = !item->isChecked();
    m_registry.includeDesignerDetailsInProjects = on;
    item->setChecked(on);
}

void Corvane::mnuUseCustomReportLogo_Click() {
    QAction* item = menuItem(QStringLiteral("mnuUseCustomReportLogo"));
    const bool on = !item->isChecked();
    m_registry.loadReportLogoFromFile = on;
    item->setChecked(on);
}

} // namespace cvn
