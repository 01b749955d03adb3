// The main window: its start-up, frame, commands and the units and view it keeps.
#include "app/ui/Corvane.h"

#include "app/core/CommandErrors.h"
#include "app/core/DesktopOpener.h"
#include "app/core/ProgramConstants.h"
#include "app/core/ShippedData.h"
#include "app/core/StartupRules.h"
#include "app/ui/ActiveWindowCommands.h"
#include "app/ui/ChildWindowFrame.h"
#include "app/ui/LanguageFonts.h"
#include "app/ui/MainMenus.h"
#include "app/ui/OpenWindowFiles.h"
#include "app/ui/Pictures.h"
#include "app/ui/WindowManager.h"
#include "app/ui/frmAbout.h"
#include "app/ui/frmBrowser.h"
#include "app/ui/frmSplash.h"
#include "common/core/FileAccess.h"
#include "common/core/Folders.h"
#include "common/core/InputRules.h"
#include "common/core/Resources.h"
#include "common/core/TextFile.h"
#include "common/core/VbError.h"
#include "common/ui/MessageBox.h"
#include "common/ui/WindowPlacement.h"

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
#include <QLibraryInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QStatusBar>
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
    m_children = std::make_unique<ChildWindowFrame>(this, m_mdi);
    // Every save, export and open asks which open window holds or uses its file.
    setOpenWindowFinder(openWindowWithFile);
    // Windows showing and closing anywhere in the program: see ActiveWindowCommands::watch.
    qApp->installEventFilter(this);
    m_windowManager = std::make_unique<WindowManager>();
    m_menus = std::make_unique<MainMenus>(this, menuCommands());
    // Save, Save As and Print follow the window in front from here on.
    QList<QAction*> following;
    for (const QString& name : ActiveWindowCommands::items())
        following << menuItem(name);
    for (int index : ActiveWindowCommands::buttons())
        following << toolbarButton(index);
    m_fileCommands = std::make_unique<ActiveWindowCommands>(m_mdi, following);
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

// ======================================================================
// Menus, toolbar and state access
// ======================================================================

MainMenus::Commands Corvane::menuCommands() {
    using Slot = void (Corvane::*)();
    static const std::pair<const char*, Slot> kItems[] = {
        {"NewBorehole", &Corvane::NewBorehole_Click},
        {"NewHorizontal", &Corvane::NewHorizontal_Click},
        {"NewEnergySlab", &Corvane::NewEnergySlab_Click},
        {"NewSurfaceWater", &Corvane::NewSurfaceWater_Click},
        {"mnuFinance", &Corvane::mnuFinance_Click},
        {"mnuThermalConductivity", &Corvane::mnuThermalConductivity_Click},
        {"mnuPipingSystemBuilder", &Corvane::mnuPipingSystemBuilder_Click},
        {"mnuPiping", &Corvane::mnuPiping_Click},
        {"mnuFileOpen", &Corvane::mnuFileOpen_Click},
        {"mnuFileOpenProject", &Corvane::mnuFileOpenProject_Click},
        {"mnuFileSave", &Corvane::mnuFileSave_Click},
        {"mnuFileSaveAs", &Corvane::mnuFileSaveAs_Click},
        {"mnuFileExportIDF", &Corvane::mnuFileExportIDF_Click},
        {"mnuExportAPS", &Corvane::mnuExportAPS_Click},
        {"mnuExportHybridMonthly", &Corvane::mnuExportHybridMonthly_Click},
        {"mnuExportHybridHourly", &Corvane::mnuExportHybridHourly_Click},
        {"mnuExportACGFeet", &Corvane::mnuExportACGFeet_Click},
        {"mnuExportACGInches", &Corvane::mnuExportACGInches_Click},
        {"mnuExportACGMeters", &Corvane::mnuExportACGMeters_Click},
        {"mnuExportACGcentimeters", &Corvane::mnuExportACGcentimeters_Click},
        {"mnuFilePrint", &Corvane::mnuFilePrint_Click},
        {"mnuFilePrintSetup", &Corvane::mnuFilePrintSetup_Click},
        {"mnuFileExit", &Corvane::mnuFileExit_Click},
        {"mnuShowToolbar", &Corvane::mnuShowToolbar_Click},
        {"mnuCommercial", &Corvane::mnuCommercial_Click},
        {"mnuResidential", &Corvane::mnuResidential_Click},
        {"mnuAvgBlock", &Corvane::mnuAvgBlock_Click},
        {"mnuZoneManage", &Corvane::mnuZoneManage_Click},
        {"mnuLink", &Corvane::mnuLink_Click},
        {"mnuUnlink", &Corvane::mnuUnlink_Click},
        {"mnuMonthlyLoadsImport", &Corvane::mnuMonthlyLoadsImport_Click},
        {"EditAdd", &Corvane::EditAdd_Click},
        {"mnuDiffCalc", &Corvane::mnuDiffCalc_Click},
        {"mnuEqvHours", &Corvane::mnuEqvHours_Click},
        {"mnuPumpPowerCalc", &Corvane::mnupumpPowerCalc_Click},
        {"mnuGraphData", &Corvane::mnuGraphData_Click},
        {"mnuGridBuilder", &Corvane::mnuGridBuilder_Click},
        {"mnuCoaxialBTRCalculator", &Corvane::mnuCoaxialBTRCalculator_Click},
        {"Metric", &Corvane::Metric_Click},
        {"English", &Corvane::English_Click},
        {"FluidProperties", &Corvane::FluidProperties_Click},
        {"SoilProperties", &Corvane::SoilProperties_Click},
        {"PipeProperties", &Corvane::PipeProperties_Click},
        {"Conversions", &Corvane::Conversions_Click},
        {"mnuDesignerInformation", &Corvane::mnuDesignerInformation_Click},
        {"mnuIncludeDesignerDetailsInProjects", &Corvane::mnuIncludeDesignerDetailsInProjects_Click},
        {"mnuUseCustomReportLogo", &Corvane::mnuUseCustomReportLogo_Click},
        {"mnuFeasibilityService", &Corvane::mnuFeasibilityService_Click},
        {"mnuHelp", &Corvane::mnuHelp_Click},
        {"mnuAbout", &Corvane::mnuAbout_Click},
        {"mnuWebResources", &Corvane::mnuWebResources_Click},
        {"mnuTutorial", &Corvane::mnuTutorial_Click},
    };
    MainMenus::Commands commands;
    for (const auto& [name, slot] : kItems)
        commands.items.insert(QString::fromLatin1(name), [this, slot = slot] { (this->*slot)(); });
    commands.button = [this](int index) { tbrMain_ButtonClick(index); };
    commands.pipingItem = [this](QAction* item) {
        runCommand([&] { return m_windowManager->pipingMenuCommand(item); });
    };
    commands.windowList = [this] { rebuildWindowList(); };
    return commands;
}

QAction* Corvane::menuItem(const QString& name) const {
    return m_menus->menuItem(name);
}

QMenu* Corvane::menu(const QString& name) const {
    return m_menus->menu(name);
}

QToolBar* Corvane::tbrMain() const {
    return m_menus->toolbar();
}

QAction* Corvane::toolbarButton(int index) const {
    return m_menus->toolbarButton(index);
}

QString Corvane::toolbarTag(int index) const {
    return m_menus->toolbarTag(index);
}

void Corvane::setMenuPictures() {
    m_menus->setMenuPictures();
}

QMdiSubWindow* Corvane::addChildWindow(QWidget* window) {
    return m_children->addChildWindow(window);
}

QList<QMdiSubWindow*> Corvane::activationHistory() const {
    return m_children->activationHistory();
}

int Corvane::LocalCharSet() const {
    return cvn::app::LocalCharSet();
}

QWidget* Corvane::ActiveForm() const {
    QMdiSubWindow* sub = m_mdi->currentSubWindow();
    return sub ? sub->widget() : nullptr;
}

void Corvane::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) m_children->frameActivated();
}

void Corvane::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    m_children->frameShown();
}

void Corvane::setMenuAndToolbarTexts() {
    rebuildWindowList(); // in the language now loaded
    m_menus->setTexts();
}

void Corvane::rebuildWindowList() {
    m_children->rebuildWindowList(m_menus->windowMenu());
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
        // The shipped tables, help pages and catalogue go where the program
        // reads them; what cannot be put there (a full disk) is told once.
        SeedFailures failed;
        seedApplicationData(shippedDataFolder(), m_appdataPath, &failed);
        if (failed.count > 0) MsgBox(this, seedFailureText(m_appdataPath, failed), vbExclamation);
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
    const QString path = joinPath(m_documentsPath, QStringLiteral("cvndes.ini"));
    const DesignerDetails d = readDesignerDetails(path);
    m_registry.designerName = d.designerName;
    m_registry.designerPhone = d.designerPhone;
    m_registry.designerEmail = d.designerEmail;
    m_registry.logoFileName = d.logoFileName;
    // No file is the normal state before any details are entered; anything
    // else in its place that could not be read whole (a file cut short, a
    // folder or a pipe, a file too large) is reported, naming the file and why.
    const QFileInfo at(path);
    if (d.errorNumber != 0 && (at.exists() || at.isSymLink())) ShowErrorMessage(this, d.message);
}

#define CVN_CAPTION(name)                                                                                    \
    (menuItem(QStringLiteral(name)) ? menuItem(QStringLiteral(name))->text() : QStringLiteral(name))

void Corvane::LoadDesignerFile(const QString& path) {
    WindowRegistry& r = m_registry;
    r.designModuleFilename = path;
    // A file a design window shows is not opened twice: that window comes forward.
    if (r.designFileShown(path)) {
        if (const std::optional<WindowWithFile> holder = windowWithFile(path)) bringForward(holder->window);
        MsgBox(this, T(1201, QStringLiteral("File already open.  Please close the existing window first.")),
               vbExclamation);
        return;
    }
    // Nor is one that another window holds as its own (a zone, finance or grid file).
    if (refusedAsOpenElsewhere(this, path)) return;
    // A file that is missing or cannot be opened (53, 75) goes to the caller,
    // which names it; one that is not a design file of this program (too
    // short, no text file at all, or no kind of design on its kind line) is
    // said so here, naming the file and the line.
    DesignKind kind = DesignKind::None;
    QString notADesign;
    try {
        kind = readDesignFileKind(path);
    } catch (const FileLineRefused& e) {
        notADesign = e.messageText();
    } catch (const VbError& e) {
        if (e.number() != ErrPastEndOfFile && e.number() != ErrBadFileFormat) throw;
    }
    if (kind == DesignKind::None) {
        if (notADesign.isEmpty())
            notADesign =
                InputRefusal{QFileInfo(path).fileName(), 2,
                             ProgramText(19943, QStringLiteral("this line names no kind of design of this "
                                                               "program (borehole, horizontal or surface "
                                                               "water)."))}
                    .message();
        MsgBox(this, notADesign, vbExclamation);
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
    m_children->setSplashWindow(sub);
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

bool Corvane::eventFilter(QObject* watched, QEvent* event) {
    const bool swallowed = m_children->watch(watched, event);
    if (m_fileCommands) m_fileCommands->watch(watched, event, this);
    if (watched == m_mdi->viewport() && event->type() == QEvent::Resize) Form_Resize();
    return swallowed || QMainWindow::eventFilter(watched, event);
}

void Corvane::closeEvent(QCloseEvent* event) {
    if (m_children->closeAll())
        event->accept();
    else
        event->ignore();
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
    route(runCommand([&] { return m_windowManager->NewSurfaceWater_Click(); }),
          CVN_CAPTION("NewSurfaceWater"));
}
void Corvane::mnuFinance_Click() {
    frmSplash_Hide();
    route(runCommand([&] { return m_windowManager->mnuFinance_Click(); }), CVN_CAPTION("mnuFinance"));
}
void Corvane::mnuThermalConductivity_Click() {
    frmSplash_Hide();
    route(runCommand([&] { return m_windowManager->mnuThermalConductivity_Click(); }),
          CVN_CAPTION("mnuThermalConductivity"));
}
void Corvane::mnuPipingSystemBuilder_Click() {
    frmSplash_Hide();
    route(runCommand([&] { return m_windowManager->mnuPipingSystemBuilder_Click(); }),
          CVN_CAPTION("mnuPipingSystemBuilder"));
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
    route(runCommand([&] { return m_windowManager->Import1_Click(fileName, fileType); }),
          CVN_CAPTION("mnuMonthlyLoadsImport"));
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
    route(runCommand([&] { return m_windowManager->mnupumpPowerCalc_Click(); }),
          CVN_CAPTION("mnuPumpPowerCalc"));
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
    route(runCommand([&] { return m_windowManager->mnuCoaxialBTRCalculator_Click(); }),
          CVN_CAPTION("mnuCoaxialBTRCalculator"));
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
    tbrMain()->setVisible(show);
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
                m_children->placeChildWindow(sub, QSize(twipsToPixels(widthTwips), sub->height()), sub->pos(),
                                             false);
}

void Corvane::openAddress(const QString& address) {
    if (isWebAddress(address)) {
        openOutside(QUrl::fromUserInput(address.trimmed()));
        return;
    }
    runWindowCommand([&] {
        auto* browser = new frmBrowser;
        browser->StartingAddress = address;
        QMdiSubWindow* sub = addChildWindow(browser);
        connect(sub, &QMdiSubWindow::aboutToActivate, browser, &frmBrowser::Form_Activate);
        // The browser's size, placed inside the area like any child window.
        if (!sub->isMaximized()) m_children->placeChildWindow(sub, QSize(760, 560), sub->pos(), false);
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
        // While it shows, it is the window the File commands follow: they are off.
        frmAbout about(this);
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
