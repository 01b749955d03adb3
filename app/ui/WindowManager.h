#pragma once
// The window manager: what the main window's commands need of the tool
// windows that live in other folders. The main window handles its own
// commands (menus, units, views, tables, help, splash, about, link-type
// dialog) and hands every command that creates, finds or drives a tool
// window to this class.
//
// Each member answers whether this window manager handles the command (not
// whether a window was opened: a command may handle the request by doing
// nothing, as the Parts of its window say). This base class knows no tool
// window and handles nothing: the main window then tells the user, in its
// status bar, that the window is not available. A window manager that knows the tool
// windows derives from it and is installed with Corvane::setWindowManager
// (createWindowManager below builds the one the program runs with).

#include <QString>
#include <memory>

class QAction;
class QWidget;

namespace cvn {

class Corvane;

class WindowManager {
public:
    virtual ~WindowManager();

    // ---- Design windows: a new window of the kind ----
    virtual bool NewBorehole_Click() { return false; }
    virtual bool NewHorizontal_Click() { return false; }
    // A horizontal design window that designs an energy slab.
    virtual bool NewEnergySlab_Click() { return false; }
    virtual bool NewSurfaceWater_Click() { return false; }

    // ---- Tool windows: bring forward or create ----
    virtual bool mnuFinance_Click() { return false; }
    virtual bool mnuThermalConductivity_Click() { return false; }
    virtual bool mnuPipingSystemBuilder_Click() { return false; }
    virtual bool mnuPiping_Click() { return false; }
    virtual bool mnuAvgBlock_Click() { return false; }
    virtual bool mnuZoneManage_Click() { return false; }
    virtual bool EditAdd_Click() { return false; }
    virtual bool mnuDiffCalc_Click() { return false; }
    virtual bool mnuEqvHours_Click() { return false; }
    virtual bool mnupumpPowerCalc_Click() { return false; }
    virtual bool mnuGraphData_Click() { return false; }
    virtual bool mnuGridBuilder_Click() { return false; }
    virtual bool mnuCoaxialBTRCalculator_Click() { return false; }
    virtual bool Import1_Click(const QString& /*fileName*/, int /*fileType*/) { return false; }

    // ---- File commands on the active design window ----
    virtual bool mnuFileOpen_Click() { return false; }
    virtual bool mnuFileSave_Click() { return false; }
    virtual bool mnuFileSaveAs_Click() { return false; }
    virtual bool mnuFilePrint_Click() { return false; }
    virtual bool mnuFilePrintSetup_Click() { return false; }
    virtual bool mnuFileExportIDF_Click() { return false; }
    virtual bool mnuExportAPS_Click() { return false; }
    virtual bool mnuExportHybridMonthly_Click() { return false; }
    virtual bool mnuExportHybridHourly_Click() { return false; }
    // The AutoCAD grid script; unit code 0 feet, 1 inches, 2 meters, 3 centimeters.
    virtual bool WriteGridScript(int /*unitCode*/) { return false; }

    // ---- Loads link ----
    virtual bool mnuLink_Click() { return false; }
    virtual bool mnuUnlink_Click() { return false; }

    // ---- The piping window's context menus: one of their items was chosen ----
    virtual bool pipingMenuCommand(QAction* /*item*/) { return false; }

    // ---- Settings > Designer Information: a new designer information window
    // (not yet shown), or nothing when it cannot be made ----
    virtual QWidget* createDesignerDetailsWindow() { return nullptr; }

    // ---- What the unit and view commands need of a child window ----
    // The window's form name ("frmBHDesign", ...): its objectName, else its class name.
    virtual QString formName(QWidget* window) const;
    // Sets the window's unit check box MetricCheck (1 metric, 0 English); a
    // box that already holds the value runs nothing. The base class sets the
    // switch of a tool window (UnitSwitchWindow); false for any other window.
    virtual bool setMetricCheck(QWidget* window, int value);
    // Runs the window's activation step again (toolbar, File menu, unit marks,
    // loads-link refresh, layout for the view in force).
    virtual bool Form_Activate(QWidget* /*window*/) { return false; }
};

// The window manager the program runs with.
std::unique_ptr<WindowManager> createWindowManager(Corvane& mainWindow);

} // namespace cvn
