#pragma once
// What the pages of the horizontal window (results, fluid, soil, piping,
// configuration, extra power) need of the window that holds them. The window
// implements this interface and builds the pages with it; each page registers
// itself in pages() so that one page can reach another (the configuration
// page re-shows the soil page's corrected temperatures, and so on).
//
// Control names: every control keeps its objectName of the window's layout;
// a control of an indexed group carries the index after an underscore
// ("FLInletTempText_0"), a control that is alone its bare name.

#include "horizontal/ui/HZDesignHost.h"

#include <QPointer>
#include <QString>
#include <functional>

class QLineEdit;
class QWidget;

namespace cvn {
class LoadsModule;
struct LoadsSplitRecord;
class NumericBox;
struct BoxConfig;
} // namespace cvn

namespace cvn::hz {

struct HorizontalDesign;
class HZResultsPage;
class HZFluidPage;
class HZSoilPage;
class HZPipePage;
class HZLayoutPage;
class HZExtraPowerPage;

// The pages of one window.
struct HZPageSet {
    QPointer<HZResultsPage> results;
    QPointer<HZFluidPage> fluid;
    QPointer<HZSoilPage> soil;
    QPointer<HZPipePage> pipe;
    QPointer<HZLayoutPage> layout;
    QPointer<HZExtraPowerPage> extraPower;
};

class HZPageContext {
public:
    virtual ~HZPageContext() = default;

    // ---- The window's values and flags ----
    // Every value of the design, in US units.
    virtual HorizontalDesign& design() = 0;
    // True while the window fills its controls: a change then is no edit.
    // The pages save, set and restore it around their own fills.
    virtual bool& settingUnits() = 0;
    // The window's "Metric On/Off" switch: values are shown and typed in its units.
    virtual bool metric() const = 0;
    // The parent of the pages' message boxes.
    virtual QWidget* messageParent() = 0;
    virtual HZDesignHost& host() = 0;
    // The window's caption (the hybrid summary names the design by it).
    virtual QString caption() const = 0;

    // ---- Boxes ----
    // A numeric box on an edit, bound to a design value, in the window's
    // units, that marks the results stale when the user changes it.
    virtual NumericBox* box(QLineEdit* edit, const BoxConfig& config, std::function<double()> get,
                            std::function<void(double)> set) = 0;
    // A box the page made with a context of its own, shown with the others.
    virtual void keepBox(NumericBox* box) = 0;

    // ---- The window's routines ----
    virtual void MarkCalculationStale() = 0;
    // Shows every value in the window's unit system.
    virtual void SetAllUnits() = 0;
    // Writes the results, the load balance and the hybrid panel again.
    virtual void ShowResults() = 0;
    virtual void HighlightControllingSide(int otherMode) = 0;
    // The Calculate, time graph and piping export commands.
    virtual void calculate() = 0;
    virtual void showTimeGraph() = 0;
    virtual void exportToPipingBuilder() = 0;

    // ---- Loads link ----
    // The linked loads window when it is open; nullptr otherwise.
    virtual LoadsModule* linkedLoadsWindow() = 0;
    // Reads the loads window's answer on the inlet temperatures again.
    virtual void ShowLinkedPumpRangeError() = 0;
    // Takes the loads, flow and inlet temperatures of the linked loads window.
    virtual void TransferLoadsVariablesIn() = 0;
    // Splits the zones the design keeps (no loads window holds them); false,
    // with a message when a zone cannot be split, when nothing was split.
    virtual bool splitKeptLoads(const LoadsSplitRecord& split) = 0;
    // The hybrid Reset: the loads back as entered, in the design and its
    // loads window, then the panel without a split.
    virtual void resetHybridSplit() = 0;
    // An inlet box left: both temperatures go to the loads window, then its answer is read.
    virtual void handInletTemperatures() = 0;

    // ---- The full layout's input frame ----
    // Ticks "Fixed Area" (0) or "Fixed Temperature" (1), running its handling.
    virtual void chooseLengthMode(int index) = 0;
    virtual void hideProgressLabel() = 0;

    // The pages of this window; filled by the pages' constructors.
    HZPageSet& pages() { return m_pages; }

private:
    HZPageSet m_pages;
};

} // namespace cvn::hz
