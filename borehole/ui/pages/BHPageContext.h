#pragma once
// What the borehole window's calculation side and graphs read of the window
// beyond their own interface (BHCalculationWindow derives from this): the
// design's values, the metric switch, the results' hooks, the loads link and
// the window's input pages (pages(), which the window fills as it builds
// them). The input pages are not handed this: each takes the design's values
// and its own hooks (BHPageValues.h).

#include "borehole/ui/pages/BHPageSet.h"

#include <QString>

class QWidget;

namespace cvn {

class BoreholeDesign;
class LoadsModule;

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

    // The pages of this window; the window fills it as it builds them.
    BHPageSet& pages() { return m_pages; }

private:
    BHPageSet m_pages;
};

} // namespace cvn
