#pragma once
// The calculation side of the borehole window: the Results page (results
// panel, design method, Calculate and time-step commands, the cooling tower /
// boiler frame, the hybrid system frame and the hidden option boxes), the
// results strip of the expanded layout and its quick-entry panel. It shows
// what the calculation engine (borehole/core/BoreholeCalculation) produces and
// turns clicks into its calls; every control's objectName is its name in the
// window's layout ("CACalculateCommand_0", "CAHybridPeakSlider_1").
//
// The controls are built by BHResultsLayout and shown by BHResultsView,
// the two layers the panel stands on; the panel adds the engine and the
// handlers. It is handed the design, the main window's host, the window's
// status strip controls and what it asks of the window (BHCalculationHooks).
//
// Every borehole window gets its own panel (frmBHDesign::calculationSideFactory
// holds it unless a test installs another side).

#include "borehole/core/BoreholeCalculation.h"
#include "borehole/ui/BHCalculationSide.h"
#include "borehole/ui/calc/BHResultsView.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <array>
#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QSlider;
class QSpinBox;
class QWidget;

namespace cvn {

class DesignWindowHost;
class LoadsModule;

class BHCalculationPanel : public BHResultsView, public BHCalculationSide, public bh::CalculationHost {
    Q_OBJECT
public:
    // host: the main window's; messageParent: the parent of the panel's messages.
    BHCalculationPanel(BoreholeDesign& design, DesignWindowHost& host, QWidget& messageParent,
                       const BHStatusControls& status, BHCalculationHooks hooks);
    ~BHCalculationPanel() override;

    bh::BoreholeCalculation& calculation() { return *m_calc; }

    // ---- BHCalculationSide ----
    QWidget* resultsPage() override { return m_page; }
    QWidget* resultsStrip() override { return m_strip; }
    QWidget* quickEntryPanel() override { return m_quick; }
    const BHResultsControls& controls() const override { return ctl; }
    void SetResultsCaptions() override;
    void ShowResults() override;
    void MarkCalculationStale() override;
    void HighlightControllingSide(int greyMode) override;
    void HighlightFixedLengthResults(int value) override;
    void setGFunctionCheck(bool ticked) override;
    void calculatePartLoadRatios() override;
    void CACalculateCommand_Click(int index) override;
    void CATimeDataCommand_Click(int index) override;
    void CATimeDataHourlyCommand_Click() override;
    bool lastCalculationCompleted() const override { return m_calc->lastRunCompleted(); }
    void cmdUpdateLoads_Click() override;
    void cmdResetLoads_Click() override;
    void resetHybridPanel() override;
    // The design's own zones back to their loads from before the split (no
    // loads window holds them).
    void restoreOwnLoadsBeforeSplit();
    // Update on the zones the design keeps (no loads window holds them):
    // false, with the design as it was, when they could not be split.
    bool splitOwnLoads(bool designDay, const double totalFactor[2], const double peakFactor[2],
                       const LoadsSource& loads);
    void setHybridTotalControlsEnabled(bool enabled) override;
    void setHybridTotalSlider(int mode, int value) override;
    void applyView(bool residential) override;
    void showDesignMethod() override;
    const bh::SavedDesignResults* savedDesignResults() const override { return &m_calc->saved(); }

    // ---- Handlers of the panel's own controls ----
    void CATimeModeCbox_Click(int index) override;
    void CARecallLast_Click() override;
    void cmdCancelHrly_Click();
    void CAHybridPeakSlider_Change(int index) override;
    void CAHybridTotalSlider_Change(int index) override;
    void CAHybridSlider_Change(int index) override;
    void CACondenserCapacityUpDown_Change() override;
    void CACoolingRangeUpDown_Change() override;
    void CACoolingTowerFlowRateUpDown_Change() override;
    void CAPeakOnlyCheck_Click(int index) override;
    void CAGFunctionCheck_Click() override;
    void cbHybridOn_Click() override;
    void cmdSummaryLoads_Click() override;
    void CAPSBCommand_Click() override;

    // ---- bh::CalculationHost ----
    int message(const QString& text, int style) override;
    void pumpNotice(const QString& text) override;
    void runNotice(const QString& text) override;
    void holdPumpNotices() override;
    void releasePumpNotices() override;
    void animateLinkLights(int mode) override;
    void processEvents() override;
    bool zoneManagerOpen() const override;
    bool averageBlockOpen() const override;
    void transferLoadsVariablesIn() override;
    void transferLoadsVariablesInWithoutPause() override;
    void sendInletTemperatures(double cooling, double heating) override;
    LoadsModel* averageBlockLoads() override;
    std::optional<std::array<double, 2>> loadsInletTemperatures() override;
    QString workingZoneFile() override;
    CalcStatus recalculateBoreholeResistance() override;
    void refreshFluidAndPatternPages() override;
    void followDerivedResistances() override;
    void checkHeatPumpInletRange() override;
    void writeEnergyPlusFile() override;
    void setExportApsEnabled(bool enabled) override;
    void createNewLoads(bool designDay, const double totalFactor[2], const double peakFactor[2]) override;
    void resetLoads() override;
    bool stripGraphButtonVisible() const override;
    QString documentsFolder() const override;

    // ---- bh::CalculationView ----
    void setResultsCaptions() override { SetResultsCaptions(); }
    void showResults() override { ShowResults(); }
    void highlightControllingSide(int greyMode) override { HighlightControllingSide(greyMode); }
    void highlightFixedLengthResults() override { HighlightFixedLengthResults(0); }
    void setBusy(bool busy) override;
    void setDesignMethod(int method) override;
    void showComparison() override;

    // The comparison and hybrid summary windows come from the installed
    // chart opener (contracts/core/ChartOpener.h; the comparison window is
    // this panel's own, created on first use); without one the commands
    // show nothing more.
    // The comparison window of this borehole window (none before the first comparison).
    QPointer<QObject>& compareWindow() { return m_compareWindow; }

private:
    void showTowerValues();
    LoadsModule* linkedLoads() const;

    DesignWindowHost& m_host;
    QWidget& m_messageParent;
    std::unique_ptr<bh::BoreholeCalculation> m_calc;
    QPointer<QObject> m_compareWindow;
    int m_lightStep = 0;
    // When each animation (mode 0 and 1) last moved on.
    std::array<QElapsedTimer, 2> m_lightMoved;
};

} // namespace cvn
