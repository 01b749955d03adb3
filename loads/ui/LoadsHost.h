#pragma once
// What the loads procedures and the Import Loads and Type of Transfer windows
// need of the main window: whether it is opening a design file, its view and Units menu,
// the answers it keeps for the choice dialogs, the opening of the Import Loads
// window and of the equivalent full-load hours calculator, the hand-overs of
// loads between them, and the toolbar and File menu states a tool window
// sets. The main window implements it and installs itself with setLoadsHost;
// until then (and in tests) a standalone host keeps the state itself.

#include <QPointer>
#include <QRect>
#include <QString>

namespace cvn {

class frmImport1;

enum class FileMenuItem { PrintPreview, PrintSetup, SaveAs, Save };

class LoadsHost {
public:
    virtual ~LoadsHost() = default;

    // True while a design file is being opened into a new design window.
    virtual bool openCall() const = 0;
    // View > Residential is checked.
    virtual bool residentialView() const = 0;
    // Units > Metric is checked (the unit system of the active window).
    virtual bool metricMenuChecked() const = 0;

    // The answer of the Type of Transfer dialog: 0 first, 1 second, 100 cancelled.
    virtual int TransferOption() const = 0;
    virtual void setTransferOption(int option) = 0;
    // The monthly part-load factor of each side left by the Import Loads window.
    virtual double import1TransferPLFm(int mode) const = 0;
    virtual void setImport1TransferPLFm(int mode, double value) = 0;

    // The design windows linked to the loads window of that form name
    // ("frmZoneManage", "frmAvgBlock") lose their link; each keeps the loads
    // it holds. Run when the loads window closes or drops its zones.
    virtual void endLinksTo(const QString& loadsFormName) = 0;
    // Opens the Import Loads window (or brings it forward) with a file name
    // and type (1 System Analyzer, 2 TRACE 700, 0 none).
    virtual void Import1_Click(const QString& importfileName, int fileType) = 0;
    // The open Import Loads window, or null.
    virtual frmImport1* importWindow() const = 0;
    // Copies the imported-loads buffers into the Import Loads window and shows its cooling side.
    virtual void TransferValuesToImport1() = 0;
    // Opens the equivalent full-load hours calculator or gives it the focus.
    virtual void mnuEqvHours_Click() = 0;
    // Loads one side of the Import Loads window into the calculator and runs its Calculate.
    virtual void TransferValuesFromImport1ToCalc(int mode) = 0;
    // The Import Loads window closed: its open flag cleared, the window count lowered.
    virtual void importWindowUnloaded() = 0;

    // Toolbar buttons by index (3 Save, 4 Print reports, 7 New Horizontal, 8 New Surface Water).
    virtual void setToolbarButtonEnabled(int index, bool enabled) = 0;
    virtual void setFileMenuEnabled(FileMenuItem item, bool enabled) = 0;
    // Enables the Units items and checks Metric (true) or English.
    virtual void setUnitsMenu(bool enabled, bool metricChecked) = 0;
    // The main window's client area (position and size, pixels).
    virtual QRect clientArea() const = 0;
};

// The host the loads code talks to: the installed one, else a standalone host.
LoadsHost& loadsHost();
// Install the main window (null: back to the standalone host, StandaloneLoadsHost).
void setLoadsHost(LoadsHost* host);

} // namespace cvn
