#pragma once
// What a design window (borehole, horizontal, surface water) needs of the
// main window: its menus and toolbar, the view, its registry slot, the open
// loads windows, File > Save and the tools and reports its pages open. The
// main window implements it once for the three kinds; the members only one
// kind calls do nothing unless implemented. StandaloneDesignWindowHost keeps
// the same state for a design window that runs without a main window.

#include "contracts/core/WindowKind.h"
#include "designframe/core/CloseFlow.h"

#include <QString>
#include <QStringList>
#include <vector>

class QWidget;

namespace cvn {

class DesignModule;
class LoadsModule;

// The main window's commands whose enabled state a design window sets.
enum class DesignCommand {
    FileSave,             // mnuFileSave
    FileSaveAs,           // mnuFileSaveAs
    FilePrint,            // mnuFilePrint (Print Preview)
    FilePrintSetup,       // mnuFilePrintSetup
    FileExportIDF,        // mnuFileExportIDF
    ToolbarSave,          // tbrMain button 3
    ToolbarPrint,         // tbrMain button 4
    CoaxialBTRCalculator, // mnuCoaxialBTRCalculator
    ExportAPS,            // mnuExportAPS
    ExportAutoCadGrid,    // mnuExportAutoCadGrid (a borehole window holding a grid file)
};
constexpr int DesignCommandCount = 10;

// The project report a print option chooses (horizontal and surface water
// have the first three).
enum class DesignReport { Residential, Short, Detailed, Loads, LoadsTemps, Temps, Temps2 };

class DesignWindowHost : public DesignCloseHost {
public:
    // ---- Menus, toolbar and view ----
    virtual void setCommandEnabled(DesignCommand command, bool enabled) = 0;
    virtual bool commandEnabled(DesignCommand command) const = 0;
    void setCloseCommandEnabled(CloseCommand c, bool on) final {
        setCommandEnabled(hostCommand<DesignCommand>(c), on);
    }
    virtual bool metricMenuChecked() const = 0;        // Units > Metric
    virtual void setUnitMenus(bool metricChecked) = 0; // both items enabled, one checked
    virtual bool residentialView() const = 0;          // View > Residential
    virtual bool includeDesignerDetails() const = 0;   // Settings > Include Designer Details in Projects
    // The main window's PrintOption (0 to 5; 100 no choice).
    virtual int PrintOption() const = 0;

    // ---- Registry ----
    virtual bool openCall() const = 0; // the window is made to open designModuleFilename
    virtual QString designModuleFilename() const = 0;
    virtual QString activeChildCaption() const = 0;

    // ---- Loads windows ----
    virtual LoadsModule* openZoneManager() = 0; // Loads > Zone Manager (opens or brings forward)
    virtual LoadsModule* openAvgBlock() = 0;    // Loads > Average Block Loads
    // Open design windows of every kind linked to that kind of loads window.
    virtual int linkCount(WindowKind loads) const = 0;

    // ---- Reports, tools and windows a design window opens ----
    // The project report of the window in a new preview.
    virtual void showProjectReport(DesignReport, DesignModule&) {}
    // The Piping Builder button: hands the window to the piping system builder.
    virtual void exportToPipingBuilder(DesignModule&) {}
    // Tables > Soil Properties, Tables > Fluid Properties, Tools > Diffusivity
    // Calculator, Tools > Pump Power Calculator and Tools > Grid Builder.
    virtual void openSoilTables() {}
    virtual void openFluidTables() {}
    virtual void openDiffusivityCalculator() {}
    virtual void openPumpPowerCalculator() {}
    virtual void openGridBuilder() {}
    // Hides the splash window and opens a new browser window on an address
    // (width in twips, 0 for the browser's own width).
    virtual void openBrowser(const QString& /*address*/, int /*widthTwips*/) {}
    // Tools > Grid Builder is on show (the borehole pattern page's buttons).
    virtual bool gridBuilderMenuVisible() const { return true; }
    // The g-function map window is open (frmEcGraph3DWindowExists).
    virtual void setGraph3DWindowExists(bool) {}
    // The design file the window holds, opened again in its place once the
    // command that asks it has ended: the window closes without its save
    // question (the user chose to take what another program wrote into the
    // file) and the file opens as File > Open opens it. False without a main
    // window to open it.
    virtual bool reopenDesignFile(DesignModule& /*window*/, const QString& /*path*/) { return false; }
    // Shows a window the design window opens (the g-function map) in the main
    // window's frame; without a main window it shows on its own.
    virtual void showChildWindow(QWidget* window);
};

// The host state of a design window without a main window: menus and flags
// held here, no loads windows unless given, Save through the window's own files.
class StandaloneDesignWindowHost : public DesignWindowHost {
public:
    bool metric = false;
    bool residential = false;
    bool gridBuilderVisible = true;
    bool designerDetails = false;
    int printOption = 0;
    int counter = 0;
    bool opening = false;
    QString openingFile;
    QString activeCaption;
    bool graph3D = false;
    LoadsModule* zoneManagerWindow = nullptr;
    LoadsModule* avgBlockWindow = nullptr;
    int zoneManagerLinks = 0;
    int avgBlockLinks = 0;
    int cleanups = 0;
    int slotsCleared = 0;
    bool commands[DesignCommandCount] = {};
    std::vector<DesignReport> reportsShown;
    DesignReport lastReport = DesignReport::Short;
    QStringList browsed; // the addresses openBrowser was given
    QWidget* dialogParent = nullptr;
    // Save of a window without a file asks for one (else it is cancelled).
    bool asksForFileName = true;

    void setCommandEnabled(DesignCommand c, bool on) override { commands[int(c)] = on; }
    bool commandEnabled(DesignCommand c) const override { return commands[int(c)]; }
    bool metricMenuChecked() const override { return metric; }
    void setUnitMenus(bool metricChecked) override { metric = metricChecked; }
    bool residentialView() const override { return residential; }
    bool gridBuilderMenuVisible() const override { return gridBuilderVisible; }
    bool includeDesignerDetails() const override { return designerDetails; }
    int PrintOption() const override { return printOption; }
    int windowCounter() const override { return counter; }
    void addToWindowCounter(int delta) override { counter += delta; }
    void clearSlot(WindowKind, int) override { ++slotsCleared; }
    bool openCall() const override { return opening; }
    QString designModuleFilename() const override { return openingFile; }
    QString activeChildCaption() const override { return activeCaption; }
    void setGraph3DWindowExists(bool e) override { graph3D = e; }
    LoadsModule* zoneManager() const override { return zoneManagerWindow; }
    LoadsModule* avgBlock() const override { return avgBlockWindow; }
    LoadsModule* openZoneManager() override { return zoneManagerWindow; }
    LoadsModule* openAvgBlock() override { return avgBlockWindow; }
    int linkCount(WindowKind loads) const override {
        return loads == WindowKind::ZoneManager ? zoneManagerLinks : avgBlockLinks;
    }
    // A window of its own is in no registry: the links set here are the others.
    int otherLinkedDesigns(WindowKind loads, const DesignModule&) const override { return linkCount(loads); }
    void cleanupLinks(LoadsModule&) override { ++cleanups; }
    void openBrowser(const QString& address, int) override { browsed << address; }
    void showProjectReport(DesignReport report, DesignModule&) override {
        reportsShown.push_back(report);
        lastReport = report;
    }
    // Save, or Save As with the save dialog when the window has no file yet
    // (where it asks for one); after a cancelled dialog or a failed write
    // the window keeps its name, and what it holds stays unsaved.
    void fileSave(DesignModule& window) override;
};

} // namespace cvn
