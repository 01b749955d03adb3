#pragma once
// The main window: the multiple-document frame that holds every tool window,
// its start-up, its menus and toolbar, the unit system and the view, and the
// commands that show reference material (tables, help, about, web pages).
// Commands that create or drive tool windows go to the window manager.

#include "app/core/WindowRegistry.h"

#include <QAbstractButton>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class QAction;
class QMdiArea;
class QMenu;
class QToolBar;
class QUrl;
#include "app/ui/ChildWindowFrame.h"
#include "app/ui/MainMenus.h"
#include "app/ui/frmSplash.h"

namespace cvn {

class ActiveWindowCommands;
class WindowManager;

class Corvane : public QMainWindow {
    Q_OBJECT
public:
    explicit Corvane(QWidget* parent = nullptr);
    ~Corvane() override;

    // ---- Start-up ----
    struct StartupOptions {
        // The program's arguments after its name.
        QStringList arguments;
        // Opens the language library; the default loads the library of the
        // user's locale (CORVANE_LCID or the locale) with the English fallback.
        std::function<bool()> openResourceLibrary;
    };
    // The start-up sequence, run once before the window is first shown.
    // Nothing in it ends the program: a step that fails says why and the
    // start-up goes on.
    void Form_Load(const StartupOptions& options);

    // ---- State shared with the child windows ----
    cvn::app::WindowRegistry& registry() { return m_registry; }
    const cvn::app::WindowRegistry& registry() const { return m_registry; }
    const QString& commandLine() const { return m_commandLine; }
    const QString& specialFolderAppdataPath() const { return m_appdataPath; }
    const QString& specialFolderDocumentsPath() const { return m_documentsPath; }
    // Font character set of the user's locale, read anew on every call.
    int LocalCharSet() const;

    // ---- Window manager ----
    void setWindowManager(std::unique_ptr<WindowManager> manager);
    WindowManager& windowManager() { return *m_windowManager; }
    QMdiArea* mdiArea() const { return m_mdi; }
    // The child window that has the focus (its widget), or none.
    QWidget* ActiveForm() const;
    // Adds a window to the frame as a child window and shows it: at the size
    // and place it gave itself (else its own size, cascaded), kept inside the
    // frame, maximized when the active child window is, with its size kept
    // for a later restore. The window's own closing closes its child window.
    // It is the window the user asked for: it comes to the front, also when
    // a message box shown while it loaded had the focus until now.
    QMdiSubWindow* addChildWindow(QWidget* window);
    // The child windows, most recently used first. Closing or hiding the
    // window in front activates the next of them that still shows.
    QList<QMdiSubWindow*> activationHistory() const;
    // Runs one command of the menus, the toolbar or a window's request to the
    // window manager. An error that escapes it ends that command only: the
    // windows it opened go again without their questions (nothing
    // half-opened stays behind) and the user is told what stopped it, for a
    // refused file its file, line and input. Within it each notice is told
    // once. Returns the command's answer; a command an error stopped was
    // handled (it said why).
    bool runCommand(const std::function<bool()>& command);

    // ---- Menus and toolbar ----
    // A menu item, submenu or separator by its name ("mnuFileSave", "Split1").
    QAction* menuItem(const QString& name) const;
    // A menu by its name ("File", "mnuExportFile", "mnuPipingPopup").
    QMenu* menu(const QString& name) const;
    QToolBar* tbrMain() const;
    // A toolbar button by its index, 1 to 27.
    QAction* toolbarButton(int index) const;
    QString toolbarTag(int index) const;

    // ---- Splash window ----
    void frmSplash_Hide();
    bool frmSplash_IsVisible() const;
    QMdiSubWindow* splashWindow() const { return m_splashWindow; }

    // ---- Design files ----
    // Opens a design file in a new design window of the kind its second line
    // names. A file that cannot be read raises VbError (53, 62, 75) to the
    // caller.
    void LoadDesignerFile(const QString& path);
    // A new browser window on a local page or, for a web address, the
    // user's web browser; widthTwips 0 keeps the browser's own width.
    void openBrowserWindow(const QString& address, int widthTwips = 0);
    // Reads the designer details file of the documents folder.
    void LoadDesignerDetails();

    // ---- Menu pictures ----
    // Puts the toolbar's pictures on the matching items of the File, Loads,
    // Heat Pumps and Tools menus. No start-up step and no command runs it:
    // the menus as built carry no pictures.
    void setMenuPictures();

    // ---- The start-up's engineering lists ----
    // Fills the pipe-diameter table and the soil list (79 soils, 0 to 78).
    void InitializeEngineeringLists();

public slots:
    // File
    void NewBorehole_Click();
    void NewHorizontal_Click();
    void NewEnergySlab_Click();
    void NewSurfaceWater_Click();
    void mnuFinance_Click();
    void mnuThermalConductivity_Click();
    void mnuPipingSystemBuilder_Click();
    void mnuPiping_Click();
    void mnuFileOpen_Click();
    void mnuFileOpenProject_Click();
    void mnuFileSave_Click();
    void mnuFileSaveAs_Click();
    void mnuFilePrint_Click();
    void mnuFilePrintSetup_Click();
    void mnuFileExit_Click();
    void mnuFileExportIDF_Click();
    void mnuExportAPS_Click();
    void mnuExportHybridMonthly_Click();
    void mnuExportHybridHourly_Click();
    void mnuExportACGFeet_Click();
    void mnuExportACGInches_Click();
    void mnuExportACGMeters_Click();
    void mnuExportACGcentimeters_Click();
    // View
    void mnuShowToolbar_Click();
    void mnuCommercial_Click();
    void mnuResidential_Click();
    // Loads
    void mnuAvgBlock_Click();
    void mnuZoneManage_Click();
    void mnuLink_Click();
    void mnuUnlink_Click();
    void mnuMonthlyLoadsImport_Click();
    void Import1_Click(const QString& fileName, int fileType);
    // Heat pumps
    void EditAdd_Click();
    // Tools
    void mnuDiffCalc_Click();
    void mnuEqvHours_Click();
    void mnupumpPowerCalc_Click();
    void mnuGraphData_Click();
    void mnuGridBuilder_Click();
    void mnuCoaxialBTRCalculator_Click();
    // Units
    void Metric_Click();
    void English_Click();
    // Tables
    void FluidProperties_Click();
    void SoilProperties_Click();
    void PipeProperties_Click();
    void Conversions_Click();
    // Settings
    void mnuDesignerInformation_Click();
    void mnuIncludeDesignerDetailsInProjects_Click();
    void mnuUseCustomReportLogo_Click();
    // Feasibility
    void mnuFeasibilityService_Click();
    // Help
    void mnuHelp_Click();
    void mnuAbout_Click();
    void mnuWebResources_Click();
    void mnuTutorial_Click();
    // The piping window's quote button.
    void mnuQuoteFromWeb_Click();
    // Toolbar
    void tbrMain_ButtonClick(int index);
    // Resize handler: keeps the splash window placed while it shows.
    void Form_Resize();

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // What the menu items and toolbar buttons run.
    MainMenus::Commands menuCommands();
    void setMenuAndToolbarTexts();
    void rebuildWindowList();
    void applyView(bool residential);
    void afterViewChange();
    void switchUnits(bool metric);
    void showSplash();
    void closeSplash();
    void openTablePage(int page);
    void openAddress(const QString& address);
    // A file or web address handed to the user's own program, and what came of it.
    void openOutside(const QUrl& url);
    void notAvailable(const QString& caption);
    void route(bool handled, const QString& caption);
    void runStartupStep(const char* step, const std::function<void()>& body);
    // Runs a command that creates a window (runCommand).
    void runWindowCommand(const std::function<void()>& body);

    cvn::app::WindowRegistry m_registry;
    std::unique_ptr<WindowManager> m_windowManager;
    QMdiArea* m_mdi = nullptr;
    std::unique_ptr<ChildWindowFrame> m_children;
    std::unique_ptr<MainMenus> m_menus;
    QString m_commandLine;
    QString m_appdataPath;
    QString m_documentsPath;
    QPointer<QMdiSubWindow> m_splashWindow;
    QPointer<frmSplash> m_splash;
    bool m_splashClosed = false;
    QPointer<QWidget> m_designerDetailsWindow;
    // Save, Save As and Print, as the window in front has them. Made last,
    // it goes first: nothing it hears reaches a window being destroyed.
    std::unique_ptr<ActiveWindowCommands> m_fileCommands;
};

} // namespace cvn
