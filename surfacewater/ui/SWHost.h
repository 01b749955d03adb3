#pragma once
// What the surface water window needs of the main window: the menu and
// toolbar commands it enables, the view and unit menus, its registry slot,
// the open loads windows, the Save command and the small tools it opens.
// The main window implements it (app/ui); StandaloneSWHost keeps the same
// state for a window that runs without a main window.

#include "contracts/core/WindowKind.h"
#include "designframe/core/CloseFlow.h"

#include <QString>
#include <vector>

namespace cvn {

class DesignModule;
class LoadsModule;
class frmSWDesign;

// The project report a print option chooses.
enum class SurfaceWaterReport { Residential, Short, Detailed };

enum class SWCommand {
    FileSave,       // mnuFileSave
    FileSaveAs,     // mnuFileSaveAs
    FilePrint,      // mnuFilePrint (Print Preview)
    FilePrintSetup, // mnuFilePrintSetup
    FileExportIDF,  // mnuFileExportIDF
    ToolbarSave,    // tbrMain button 3
    ToolbarPrint,   // tbrMain button 4
};

// The close's calls (saveCancelled, fileSave, the loads windows, the window
// counter, cleanupLinks) come from DesignCloseHost.
class SWHost : public DesignCloseHost {
public:
    // ---- Menus, toolbar and view ----
    virtual void setCommandEnabled(SWCommand command, bool enabled) = 0;
    virtual bool metricMenuChecked() const = 0;        // Units > Metric
    virtual void setUnitMenus(bool metricChecked) = 0; // both items enabled, one checked
    virtual bool residentialView() const = 0;          // View > Residential
    virtual bool includeDesignerDetails() const = 0;   // Settings > Include Designer Details in Projects
    virtual int PrintOption() const = 0;

    // ---- Registry ----
    // The window's closing: its slot flag cleared, its open file entry emptied.
    virtual void clearSurfaceWaterSlot(int slot) = 0;
    void clearDesignSlot(int slot) override { clearSurfaceWaterSlot(slot); }
    void setCloseCommandEnabled(CloseCommand c, bool on) override {
        setCommandEnabled(hostCommand<SWCommand>(c), on);
    }
    virtual bool openCall() const = 0;
    virtual QString designModuleFilename() const = 0;
    virtual QString activeChildCaption() const = 0;

    // ---- Loads windows ----
    virtual LoadsModule* openZoneManager() = 0; // Loads > Zone Manager (opens or brings forward)
    virtual LoadsModule* openAvgBlock() = 0;
    virtual int linkCount(WindowKind loads) const = 0;

    // ---- Commands ----
    // The pump power calculator and the soil and fluid property tables (in
    // the units of the main window's Units menu); nothing without a main window.
    virtual void openPumpPowerCalculator() {}
    virtual void openSoilTables() {}
    virtual void openFluidTables() {}
    // The project report of the window in a new preview; nothing without a main window.
    virtual void showProjectReport(SurfaceWaterReport, frmSWDesign&) {}
    // The Piping Builder button: hands the window to the piping system
    // builder; nothing without a main window.
    virtual void exportToPipingBuilder(frmSWDesign&) {}
};

// The host state of a window without a main window.
class StandaloneSWHost : public SWHost {
public:
    bool metric = false;
    bool residential = false;
    bool designerDetails = false;
    int printOption = 0;
    int counter = 0;
    bool opening = false;
    QString openingFile;
    bool cancelled = false;
    QString activeCaption;
    LoadsModule* zoneManagerWindow = nullptr;
    LoadsModule* avgBlockWindow = nullptr;
    int zoneManagerLinks = 0;
    int avgBlockLinks = 0;
    int cleanups = 0;
    int slotsCleared = 0;
    bool commands[7] = {};
    std::vector<SurfaceWaterReport> reportsShown;

    void setCommandEnabled(SWCommand c, bool on) override { commands[int(c)] = on; }
    bool metricMenuChecked() const override { return metric; }
    void setUnitMenus(bool metricChecked) override { metric = metricChecked; }
    bool residentialView() const override { return residential; }
    bool includeDesignerDetails() const override { return designerDetails; }
    int PrintOption() const override { return printOption; }
    int windowCounter() const override { return counter; }
    void addToWindowCounter(int delta) override { counter += delta; }
    void clearSurfaceWaterSlot(int) override { ++slotsCleared; }
    bool openCall() const override { return opening; }
    QString designModuleFilename() const override { return openingFile; }
    bool saveCancelled() const override { return cancelled; }
    void setSaveCancelled(bool c) override { cancelled = c; }
    QString activeChildCaption() const override { return activeCaption; }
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
    void showProjectReport(SurfaceWaterReport report, frmSWDesign&) override {
        reportsShown.push_back(report);
    }
    // Save to the window's own file (Save As is the main window's): a window
    // without a file, or a failed write, sets saveCancelled.
    void fileSave(DesignModule& window) override;
};

} // namespace cvn
