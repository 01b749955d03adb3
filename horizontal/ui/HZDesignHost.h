#pragma once
// What the horizontal design window needs of the main window: the unit and
// view menus, the open loads windows, File > Save for this window and the
// registry flags of opening a file. The program hands its design windows'
// host through an adapter; StandaloneHZDesignHost keeps the same state for a
// window that runs without a main window.
#include "contracts/core/WindowKind.h"
#include "designframe/core/CloseFlow.h"

#include <QString>
#include <QStringList>
#include <vector>

class QWidget;

namespace cvn {
class DesignModule;
class LoadsModule;
} // namespace cvn

namespace cvn::hz {

class frmHZDesign;

// The project report a print option chooses.
enum class HorizontalReport { Residential, Short, Detailed };

// The close's calls (saveCancelled, fileSave, the loads windows, the window
// counter and slot, cleanupLinks, the commands a close sets) come from
// DesignCloseHost.
class HZDesignHost : public DesignCloseHost {
public:
    virtual bool metricMenuChecked() const = 0;        // Units > Metric
    virtual void setUnitMenus(bool metricChecked) = 0; // both items enabled, one checked
    virtual bool residentialView() const = 0;          // View > Residential
    virtual bool includeDesignerDetails() const = 0;   // Settings > Include Designer Details in Projects
    virtual bool openCall() const = 0;                 // the window is made to open designModuleFilename
    virtual QString designModuleFilename() const = 0;
    virtual LoadsModule* openZoneManager() = 0;   // Loads > Zone Manager
    virtual LoadsModule* openAvgBlock() = 0;      // Loads > Average Block Loads
    // Open design windows of every kind linked to that kind of loads window.
    virtual int linkCount(WindowKind loads) const = 0;
    // Tables > Soil Properties, Tools > Diffusivity Calculator and Tools >
    // Pump Power Calculator (the soil and extra power pages' buttons);
    // nothing without a main window.
    virtual void openSoilTables() {}
    virtual void openDiffusivityCalculator() {}
    virtual void openPumpPowerCalculator() {}
    // Hides the splash window and opens a new browser window on an address
    // (width in twips, 0 for the browser's own width); nothing without a
    // main window.
    virtual void openBrowser(const QString& address, int widthTwips) {
        (void)address;
        (void)widthTwips;
    }
    // The main window's PrintOption (0 to 5; 100 no choice) and the project
    // report of the window in a new preview; nothing without a main window.
    virtual int PrintOption() const { return 100; }
    virtual void showProjectReport(HorizontalReport, frmHZDesign&) {}
    // The Piping Builder button: hands the window to the piping system
    // builder; nothing without a main window.
    virtual void exportToPipingBuilder(frmHZDesign&) {}
};

// The host state of a window without a main window.
class StandaloneHZDesignHost : public HZDesignHost {
public:
    bool metric = false;
    bool residential = false;
    bool designerDetails = false;
    bool opening = false;
    QString openingFile;
    bool cancelled = false;
    LoadsModule* zoneManagerWindow = nullptr;
    LoadsModule* avgBlockWindow = nullptr;
    int zoneManagerLinks = 0;
    int avgBlockLinks = 0;
    int counter = 0;
    int slotsCleared = 0;
    bool commands[7] = {}; // by CloseCommand
    QWidget* dialogParent = nullptr;
    QStringList browsed; // the addresses openBrowser was given
    int printOption = 100;
    std::vector<HorizontalReport> reportsShown;

    bool metricMenuChecked() const override { return metric; }
    void setUnitMenus(bool metricChecked) override { metric = metricChecked; }
    bool residentialView() const override { return residential; }
    bool includeDesignerDetails() const override { return designerDetails; }
    bool openCall() const override { return opening; }
    QString designModuleFilename() const override { return openingFile; }
    bool saveCancelled() const override { return cancelled; }
    void setSaveCancelled(bool c) override { cancelled = c; }
    LoadsModule* zoneManager() const override { return zoneManagerWindow; }
    LoadsModule* avgBlock() const override { return avgBlockWindow; }
    LoadsModule* openZoneManager() override { return zoneManagerWindow; }
    LoadsModule* openAvgBlock() override { return avgBlockWindow; }
    int linkCount(WindowKind loads) const override {
        return loads == WindowKind::ZoneManager ? zoneManagerLinks : avgBlockLinks;
    }
    // A window of its own is in no registry: the links set here are the others.
    int otherLinkedDesigns(WindowKind loads, const DesignModule&) const override { return linkCount(loads); }
    void cleanupLinks(LoadsModule&) override {}
    int windowCounter() const override { return counter; }
    void addToWindowCounter(int delta) override { counter += delta; }
    void clearDesignSlot(int) override { ++slotsCleared; }
    void setCloseCommandEnabled(CloseCommand c, bool on) override { commands[int(c)] = on; }
    void openBrowser(const QString& address, int) override { browsed << address; }
    int PrintOption() const override { return printOption; }
    void showProjectReport(HorizontalReport report, frmHZDesign&) override { reportsShown.push_back(report); }
    // Save, or Save As with the save dialog when the window has no file yet;
    // a cancelled dialog or a failed write sets saveCancelled.
    void fileSave(DesignModule& window) override;
};

} // namespace cvn::hz
