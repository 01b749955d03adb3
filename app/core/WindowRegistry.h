#pragma once
// The state the main window shares with its child windows: which child
// windows are open, the slots of the design windows, the files they show,
// the results of the small choice dialogs and the report logo. Plain storage:
// the commands that open and close windows keep it up to date. Every array
// is bounds-checked (an index outside raises error 9).

#include "app/core/StartupRules.h"
#include "common/core/VbArray.h"

#include <QImage>
#include <QString>

namespace cvn::app {

// Slots of a design kind run from 1 to 50; slot 0 is never used.
constexpr int MaxDesignSlots = 50;

// One Boolean of a bounds-checked array (a VbArray of bool would be a
// std::vector<bool>, whose elements cannot be referenced).
struct Flag {
    bool value = false;
    Flag& operator=(bool b) {
        value = b;
        return *this;
    }
    operator bool() const { return value; }
    bool operator==(const Flag&) const = default;
};

struct WindowRegistry {
    WindowRegistry();

    // Counts.
    int windowCounter = 0;
    bool windowExists = false;

    // Design windows by slot (0 to 50).
    VbArray<Flag> bHExists, hZExists, sWExists;
    int bHMarker = 0, hZMarker = 0, sWMarker = 0;
    // File of each design window: kind 0 borehole, 1 surface water,
    // 2 horizontal (3 and 4 unused), slot 0 to 50.
    QString& openWindowFiles(int kind, int slot);
    const QString& openWindowFiles(int kind, int slot) const;

    // Single-instance windows.
    bool HPEditWindowExists = false;
    bool frmZoneManageWindowExists = false;
    bool frmAvgBlockWindowExists = false;
    bool frmFinanceWindowExists = false;
    bool frmThermalConductivityWindowExists = false;
    bool frmEcGraph2DTCWindowExists = false;
    bool frmEcGraph2DWindowExists = false;
    bool frmEcGraph3DWindowExists = false;
    bool frmEcGraphLoadsWindowExists = false;
    bool frmEcGraphHybridWindowExists = false;
    bool frmEcGraphFinanceWindowExists = false;
    bool frmCompareResultsWindowExists = false;
    bool frmHybridSummaryWindowExists = false;
    bool frmPipingWindowExists = false;
    bool frmPipingSystemBuilderWindowExists = false;
    bool frmDiffusivityCalcExists = false;
    bool frmPumpPowerCalcExists = false;
    bool frmEqvHoursCalcExists = false;
    bool frmImport1Exists = false;
    bool frmGridBuilderExists = false;
    bool frmCoaxialExists = false;
    bool frmDesignerDetailsExists = false;
    // Chart windows of which several can be open at once (a new one on every
    // command) share one flag each: the flag stays set while any of them is
    // open. The number open of each such kind:
    int openResultsGraphs = 0, openGMaps = 0, openLoadsGraphs = 0, openHybridGraphs = 0,
        openHybridSummaries = 0;
    // One window of such a kind opened (true) or closed (false): its count
    // and flag follow.
    static void countSharedFlagWindow(bool& flag, int& count, bool opened);
    // The project workspace windows (opened by no command).
    bool frmProjectExplorerExists = false;
    bool frmDesignToolsExists = false;
    bool frmProjectNameEntryExists = false;

    // Values one window leaves for another.
    bool openCall = false;
    QString MainDirectory;
    QString TempDirectory;
    QString designModuleFilename;
    int PrintOption = 0;
    int Graph2DOption = 0;
    int Graph2DPrintOption = 0;
    int Graph2DSaveOption = 0;
    int LinkOption = 0;
    int TransferOption = 0;
    VbArray<double> transferPLFm;          // 0 to 1
    VbArray<double> import1TransferPLFm;   // 0 to 1
    VbArray<int> pipingSystemBuilderIndex; // 0 to 1
    VbArray<int> financeDesignerIndex;     // 0 to 1
    VbArray<int> GBDesignerIndex;          // 0 to 1

    // Designer details and report logo.
    QString designerName, designerPhone, designerEmail, logoFileName;
    bool loadReportLogoFromFile = true;
    bool includeDesignerDetailsInProjects = false;
    QString logoImagePath;
    QImage logoImage;
    bool LogoImageExists = false;

    // The start-up's reset: every design slot free, the markers 0, the flags
    // of the windows the main window opens itself cleared, the dialog choices
    // 0, no file being opened, the designer members empty and the custom
    // logo in use. The window counter is left as it is.
    void resetAtStartup(const QString& documentsFolder);

    // Sets windowExists: True when any design slot 1 to 50 of any kind is
    // occupied or any single-instance flag is set. Changes nothing else.
    void TestForWindowExists();

    // True when any design slot of any kind is occupied.
    bool anyDesignWindowOpen() const;
    // True when a design window of any kind shows `path` (openWindowFiles of
    // kinds 0 to 2, slots 1 to the highest marker, by canonical path).
    bool designFileShown(const QString& path) const;

    // ---- Slots of the design kinds ----
    // The kind's slot flags and marker (bHExists and bHMarker, ...); error 5
    // for no kind.
    VbArray<Flag>& slotFlags(DesignKind kind);
    const VbArray<Flag>& slotFlags(DesignKind kind) const;
    int& marker(DesignKind kind);
    // The highest slot 1..50 whose flag is set, 0 when the kind has no window.
    int highestOccupiedSlot(DesignKind kind) const;
    // The highest occupied slot over all three kinds.
    int highestOccupiedSlot() const;
    // A New command's claim of a slot: the kind's marker becomes its highest
    // occupied slot plus 1 and that slot's flag is set; the new slot is
    // returned. Free slots below the highest are not reused. With slot 50
    // occupied the claim raises error 9 and changes nothing.
    int claimNextSlot(DesignKind kind);
    // Number of open design windows whose flag is set, all kinds.
    int openDesignWindowCount() const;

private:
    VbArray<QString> m_openWindowFiles; // kind * 51 + slot, checked by openWindowFiles
};

} // namespace cvn::app
