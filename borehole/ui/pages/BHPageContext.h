#pragma once
// What the input pages of the borehole window (Fluid, Soil, Bore, Pattern,
// Extra Power) need of the window that hosts them. The window implements this
// interface and constructs the pages with it; each page registers itself in
// pages() so that the pages can call one another (the fluid page recomputes
// the borehole resistance of the bore page, the pattern page re-shows the
// fluid page, and so on).
//
// Control names: every control's objectName is its name in the window's
// layout; a control of an indexed group carries the index after an
// underscore ("FLInletTempText_0", "PAPatternRowsText_2"); a control that is
// alone keeps its bare name ("FLFlowRateText").
//
// Order of use by the window:
//   1. construct the five pages (any order) with this context;
//   2. hand the top panel's controls over with attachTopPanel (below);
//   3. set the values (defaults, settings or design file) in design();
//   4. run the window's load sequence: SetFluidTabCaptions, SetFluidTabUnits,
//      FillFreezingPointList, FillDesignTemperatureList, SetSoilTabCaptions,
//      SetSoilTabUnits, SetBoreTabCaptions, SetBoreTabUnits,
//      SetPatternTabCaptions, SetPatternTabUnits, SetExtraPowerTabCaptions,
//      SetExtraPowerTabUnits (BHPages::loadPages does exactly this);
//   5. on activation call applyView on each page (BHPages::applyView).

#include <QPointer>
#include <QString>

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QWidget;

namespace cvn {

class BoreholeDesign;
class ClaimedFiles;
class LoadsModule;
class BHFluidPage;
class BHSoilPage;
class BHBorePage;
class BHPatternPage;
class BHExtraPowerPage;

// The pages of one window.
struct BHPageSet {
    QPointer<BHFluidPage> fluid;
    QPointer<BHSoilPage> soil;
    QPointer<BHBorePage> bore;
    QPointer<BHPatternPage> pattern;
    QPointer<BHExtraPowerPage> extraPower;
};

class BHPageContext {
public:
    virtual ~BHPageContext() = default;

    // ---- The window's values and flags ------------------------------------
    // Every value of the window in US units; settingUnits, transferringLoads,
    // leavingInletBox, gFunctionStale, timeModeValue and the results live there.
    virtual BoreholeDesign& design() = 0;
    // The window's "Metric On/Off" switch MetricCheck: typed values are read in its units.
    virtual bool metricCheck() const = 0;
    // Tick or clear MetricCheck; a change runs the window's unit switch.
    virtual void setMetricCheck(bool metric) = 0;
    // The main window's Units > Metric check mark: page refreshes, the layer
    // summary, the single-bore flow box and the created grid file follow it.
    virtual bool mainMetric() const = 0;
    // The main window's View > Residential check mark.
    virtual bool residentialView() const = 0;
    // True while the main window creates this window to open a design file.
    virtual bool openingDesignFile() const = 0;
    // The parent of the pages' message boxes.
    virtual QWidget* messageParent() = 0;
    // Where the window keeps the claims of the files it saves (a grid file
    // the pattern page writes); none for a window that keeps none.
    virtual ClaimedFiles* windowClaims() { return nullptr; }

    // ---- Calculation side ---------------------------------------------------
    // Colours both Calculate buttons as out of date.
    virtual void MarkCalculationStale() = 0;
    // Writes the last results into the results labels.
    virtual void ShowResults() = 0;
    virtual void HighlightControllingSide(int coolingControls) = 0;
    virtual void HighlightFixedLengthResults(int value) = 0;
    // Ticks or clears "Use G Function" (CAGFunctionCheck), running its click handling.
    virtual void setGFunctionCheck(bool ticked) = 0;
    // The length mode switch: hide CAProgressLabel and set its width to 2055 twips.
    virtual void resetProgressLabel() {}
    // The length mode switch: show the design method box CATimeModeCbox(0)
    // when the results frame CATopFrame(0) is hidden.
    virtual void showDesignMethodBoxIfResultsHidden() {}
    // Hide the time-data and graph buttons (CATimeDataCommand, CATimeGraphCommand,
    // CATimeEcGraphCommand, CATimeDataHourlyCommand, CATimeNewGraphCommand; 0 and 1).
    virtual void hideTimeDataButtons() {}

    // ---- Loads link -----------------------------------------------------------
    // The linked loads window (LoadsHome) when the window is linked to an open
    // one (the loads-link test: linkType "frmAvgBlock" with the Average Block
    // Loads window open, or "frmZoneManage" with the Zone Manager open);
    // nullptr otherwise.
    virtual LoadsModule* linkedLoadsWindow() = 0;
    // Refreshes the heat pump range warning (and, while design().leavingInletBox
    // is set and no loads transfer runs, pushes both inlet temperatures).
    virtual void ShowLinkedPumpRangeError() = 0;
    virtual void CheckHeatPumpInletRange() = 0;

    // ---- Main window services ---------------------------------------------------
    // Enables or disables File > Export > Grid File to AutoCad.
    virtual void setExportAutoCadGridEnabled(bool enabled) { (void)enabled; }
    // Hides the splash window and opens a browser window on an address
    // (width in twips, 0 for the browser's own width).
    virtual void openBrowser(const QString& address, int widthTwips) {
        (void)address;
        (void)widthTwips;
    }
    // Tables > Soil Properties, Tools > Diffusivity Calculator, Tools > Pump
    // Power Calculator, Tools > Grid Builder.
    virtual void openSoilTables() {}
    virtual void openDiffusivityCalculator() {}
    virtual void openPumpPowerCalculator() {}
    virtual void openGridBuilder() {}

    // The pages of this window; filled by the pages' constructors.
    BHPageSet& pages() { return m_pages; }

private:
    BHPageSet m_pages;
};

// The controls of the window's top panel that edit or show the pages' values.
// The panel creates them; attachTopPanel gives them the pages' handling (the
// twin boxes copy their text to the page boxes and back). Any pointer may be
// null when the panel does not have that control.
struct BHTopPanelControls {
    QLineEdit* inletTempText[2] = {nullptr, nullptr};    // FLInletTempText_2 cooling, _3 heating
    QLabel* inletTempUnitsLabel[2] = {nullptr, nullptr}; // FLdegCLabel_2, _3
    QLabel* inletTempLabel = nullptr;                    // FLInletTempLabel_2 "Inlet Temperatures"
    QLineEdit* patternRowsText[2] = {nullptr, nullptr};  // PAPatternRowsText_2 across, _3 down
    QLabel* rowsLabel[2] = {nullptr, nullptr};           // PARowsLabel_2, _3
    QLineEdit* separationText = nullptr;                 // PASeparationText_1
    QLabel* separationLabel = nullptr;                   // PASeparationLabel_1
    QLabel* separationUnitsLabel = nullptr;              // PASeparationUnitsLabel_1
    QLineEdit* lengthText = nullptr;                     // PASeparationText_3
    QLabel* lengthLabel = nullptr;                       // PASeparationLabel_3
    QLabel* lengthUnitsLabel = nullptr;                  // PASeparationUnitsLabel_3
    QLineEdit* predictionTimeText = nullptr;             // SOTimeText_2
    QLabel* predictionTimeLabel = nullptr;               // SOTimeLabel_2
    QLabel* predictionTimeUnitsLabel = nullptr;          // SOTimeUnitsLabel_2
    QRadioButton* lengthModeOption[2] = {nullptr,
                                         nullptr}; // PALengthModeOption_0 Fixed Length, _1 Fixed Temperature
    QCheckBox* useExternalFileCheck = nullptr;     // PAUseExternalFileCheck_0
    QLineEdit* fileNameText = nullptr;             // PAFileNameText_1
    QLabel* fileNameLabel = nullptr;               // PARowsLabel_5
    QLabel* boreCountLabel = nullptr;              // CABoreholeNumberLabel_4
    QWidget* gridFrame = nullptr;                  // CATopFrame_2 (rows and separation boxes)
};

// Wire the top panel's controls to the pages registered in the context.
// Call once, after the five pages are constructed.
void attachTopPanel(BHPageContext& context, const BHTopPanelControls& controls);

} // namespace cvn
