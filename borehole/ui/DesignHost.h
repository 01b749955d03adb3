#pragma once
// What a design window needs of the main window: its menus and toolbar, its
// registry of child windows, the open loads windows, the file commands and
// the view. The main window implements it; StandaloneDesignHost keeps the
// same state for a design window that runs without a main window.

#include "contracts/core/WindowKind.h"
#include "designframe/core/CloseFlow.h"

#include <QString>

class QWidget;

namespace cvn {

class DesignModule;
class LoadsModule;

// The main window's commands whose enabled state a design window sets.
enum class HostCommand {
    FileSave,             // mnuFileSave
    FileSaveAs,           // mnuFileSaveAs
    FilePrint,            // mnuFilePrint (Print Preview)
    FilePrintSetup,       // mnuFilePrintSetup
    FileExportIDF,        // mnuFileExportIDF
    ToolbarSave,          // tbrMain button 3
    ToolbarPrint,         // tbrMain button 4
    CoaxialBTRCalculator, // mnuCoaxialBTRCalculator
    ExportAPS,            // mnuExportAPS
};

// The borehole project reports by print option.
enum class BoreholeReport { Residential, Short, Detailed, Loads, LoadsTemps, Temps, Temps2 };

// The close's calls (saveCancelled, fileSave, the loads windows, the window
// counter, cleanupLinks) come from DesignCloseHost.
class DesignHost : public DesignCloseHost {
public:
    // ---- Menus, toolbar and view ----
    virtual void setCommandEnabled(HostCommand command, bool enabled) = 0;
    virtual bool commandEnabled(HostCommand command) const = 0;
    virtual bool metricMenuChecked() const = 0;        // Units > Metric
    virtual void setUnitMenus(bool metricChecked) = 0; // both items enabled, one checked
    virtual bool residentialView() const = 0;          // View > Residential
    virtual bool gridBuilderMenuVisible() const = 0;   // Tools > Grid Builder
    virtual bool includeDesignerDetails() const = 0;   // Settings > Include Designer Details in Projects
    virtual int PrintOption() const = 0;

    // ---- Registry ----
    // A borehole window's closing: bHExists(slot) False, openWindowFiles(0, slot) "".
    virtual void clearBoreholeSlot(int slot) = 0;
    void clearDesignSlot(int slot) override { clearBoreholeSlot(slot); }
    void setCloseCommandEnabled(CloseCommand c, bool on) override {
        setCommandEnabled(hostCommand<HostCommand>(c), on);
    }
    virtual bool openCall() const = 0;
    virtual QString designModuleFilename() const = 0;
    virtual QString activeChildCaption() const = 0;
    virtual void setGraph3DWindowExists(bool exists) = 0; // frmEcGraph3DWindowExists
    // Shows a window the design window opens (the g-function map) in the main
    // window's frame; without a main window it shows on its own.
    virtual void showChildWindow(QWidget* window);

    // ---- Loads windows ----
    virtual LoadsModule* openZoneManager() = 0;   // Loads > Zone Manager (opens or brings forward)
    virtual LoadsModule* openAvgBlock() = 0;      // Loads > Average Block Loads
    // Open design windows of every kind linked to that kind of loads window.
    virtual int linkCount(WindowKind loads) const = 0;

    // ---- Commands on a design window ----
    // Shows a borehole project report of the window.
    virtual void showBoreholeReport(BoreholeReport report, DesignModule& window) = 0;
    // Tools > Grid Builder (the pattern page's grid button); nothing without a main window.
    virtual void openGridBuilder() {}
    // Tables > Soil Properties, Tools > Diffusivity Calculator and Tools > Pump
    // Power Calculator (the soil and extra power pages' buttons); nothing
    // without a main window.
    virtual void openSoilTables() {}
    virtual void openDiffusivityCalculator() {}
    virtual void openPumpPowerCalculator() {}
};

// The host state of a design window without a main window: menus and flags
// held here, no loads windows unless given, Save through the window's own files.
class StandaloneDesignHost : public DesignHost {
public:
    bool metric = false;
    bool residential = false;
    bool gridBuilderVisible = true;
    bool designerDetails = false;
    int printOption = 0;
    int counter = 0;
    bool opening = false;
    QString openingFile;
    bool cancelled = false;
    QString activeCaption;
    bool graph3D = false;
    LoadsModule* zoneManagerWindow = nullptr;
    LoadsModule* avgBlockWindow = nullptr;
    int zoneManagerLinks = 0;
    int avgBlockLinks = 0;
    int cleanups = 0;
    bool commands[9] = {};
    int reportsShown = 0;
    BoreholeReport lastReport = BoreholeReport::Short;
    QWidget* dialogParent = nullptr;

    void setCommandEnabled(HostCommand c, bool on) override { commands[int(c)] = on; }
    bool commandEnabled(HostCommand c) const override { return commands[int(c)]; }
    bool metricMenuChecked() const override { return metric; }
    void setUnitMenus(bool metricChecked) override { metric = metricChecked; }
    bool residentialView() const override { return residential; }
    bool gridBuilderMenuVisible() const override { return gridBuilderVisible; }
    bool includeDesignerDetails() const override { return designerDetails; }
    int PrintOption() const override { return printOption; }
    int windowCounter() const override { return counter; }
    void addToWindowCounter(int delta) override { counter += delta; }
    void clearBoreholeSlot(int) override {}
    bool openCall() const override { return opening; }
    QString designModuleFilename() const override { return openingFile; }
    bool saveCancelled() const override { return cancelled; }
    void setSaveCancelled(bool c) override { cancelled = c; }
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
    // Save, or Save As with the save dialog when the window has no file yet;
    // a cancelled dialog or a failed write sets saveCancelled.
    void fileSave(DesignModule& window) override;
    void showBoreholeReport(BoreholeReport report, DesignModule&) override {
        ++reportsShown;
        lastReport = report;
    }
};

} // namespace cvn
