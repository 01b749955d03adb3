#pragma once
// The calculation side of the borehole window: the Results page (results
// panel, design method, Calculate and time-step commands, the cooling tower /
// boiler frame, the hybrid system frame and the hidden option boxes), the
// results strip of the expanded layout and its quick-entry panel. It shows
// what the calculation engine (borehole/core/BoreholeCalculation) produces and
// turns clicks into its calls; every control's objectName is its name in the
// window's layout ("CACalculateCommand_0", "CAHybridPeakSlider_1").
//
// Every borehole window gets its own panel (frmBHDesign::calculationSideFactory
// holds it unless a test installs another side).

#include "borehole/core/BoreholeCalculation.h"
#include "borehole/ui/BHCalculationSide.h"
#include "borehole/ui/calc/BHCalculationWindow.h"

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

class frmBHDesign;
class LoadsModule;

class BHCalculationPanel : public QObject,
                           public BHCalculationSide,
                           public bh::CalculationHost,
                           public bh::CalculationView {
    Q_OBJECT
public:
    explicit BHCalculationPanel(BHCalculationWindow& window);
    ~BHCalculationPanel() override;

    bh::BoreholeCalculation& calculation() { return *m_calc; }

    // ---- BHCalculationSide ----
    QWidget* resultsPage() override { return m_page; }
    QWidget* resultsStrip() override { return m_strip; }
    QWidget* quickEntryPanel() override { return m_quick; }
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
    void CATimeModeCbox_Click(int index);
    void CARecallLast_Click();
    void cmdCancelHrly_Click();
    void CAHybridPeakSlider_Change(int index);
    void CAHybridTotalSlider_Change(int index);
    void CAHybridSlider_Change(int index);
    void CACondenserCapacityUpDown_Change();
    void CACoolingRangeUpDown_Change();
    void CACoolingTowerFlowRateUpDown_Change();
    void CAPeakOnlyCheck_Click(int index);
    void CAGFunctionCheck_Click();
    void cbHybridOn_Click();
    void cmdSummaryLoads_Click();
    void CAPSBCommand_Click();

    // ---- bh::CalculationHost ----
    int message(const QString& text, int style) override;
    void pumpNotice(const QString& text) override;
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
    void checkHeatPumpInletRange() override;
    void writeEnergyPlusFile() override;
    void setExportApsEnabled(bool enabled) override;
    void createNewLoads(bool designDay, const double totalFactor[2], const double peakFactor[2]) override;
    void resetLoads() override;
    bool stripGraphButtonVisible() const override;
    QString documentsFolder() const override;

    // ---- bh::CalculationView ----
    bool metric() const override;
    void setResultsCaptions() override { SetResultsCaptions(); }
    void showResults() override { ShowResults(); }
    void highlightControllingSide(int greyMode) override { HighlightControllingSide(greyMode); }
    void highlightFixedLengthResults() override { HighlightFixedLengthResults(0); }
    void clearCalculationStale() override;
    void markCalculationStale() override { MarkCalculationStale(); }
    void hidePreviousTimeStepResults() override;
    void resetLoadBalanceControls() override;
    void arrangeTimeStepButtons(bool afterDesignDay, bool linkedAverageBlock, bool hourlyData) override;
    void colourTimeStepResults() override;
    void showGraphButton() override;
    void setProcessing(bool visible) override;
    void setProgress(int bar, bool visible, double value) override;
    void setProgressCaption(const QString& caption) override;
    void setCancelVisible(bool visible) override;
    void setInletBoxes(double cooling, double heating) override;
    void setAnnualEnergy(double cooling, double heating) override;
    void copyBoreholeNumberCaption() override;
    bool quendraInputBoxTicked() const override;
    void setBusy(bool busy) override;
    void setDesignMethod(int method) override;
    void showComparison() override;

    // The comparison and hybrid summary windows come from the installed
    // chart opener (contracts/core/ChartOpener.h; the comparison window is
    // this panel's own, created on first use); without one the commands
    // show nothing more.
    static std::function<void(BHCalculationPanel&)>& pipingBuilderOpener();
    frmBHDesign& window() const { return w.designWindow(); }
    // The comparison window of this borehole window (none before the first comparison).
    QPointer<QObject>& compareWindow() { return m_compareWindow; }

private:
    QLabel* label(const char* name, int index) const;
    QWidget* widget(const char* name, int index) const;
    template <typename T> T* named(const QString& objectName) const;
    void buildResultsPage();
    void buildStrip();
    void buildQuickEntry();
    void setModeColour(const char* name, int index, const QColor& colour);
    void showTowerValues();
    void showTowerBoxes(double rangeMinimum, double capacityMinimum);
    void stepTowerLabel(const char* boxName, const char* labelName, int boxValue, double lowest);
    // The value a tower handler takes: the one an arrow stepped to, else the label's.
    double towerShown(const char* labelName);
    void setHybridFrameCaption(bool on);
    LoadsModule* linkedLoads() const;

    BHCalculationWindow& w;
    BoreholeDesign& d;
    std::unique_ptr<bh::BoreholeCalculation> m_calc;
    QPointer<QWidget> m_page, m_strip, m_quick;
    QPointer<QObject> m_compareWindow;
    int m_lightStep = 0;
    // When each animation (mode 0 and 1) last moved on.
    std::array<QElapsedTimer, 2> m_lightMoved;
    bool m_settingTower = false;
    std::array<double, 2> m_towerLowest{}; // condenser capacity, cooling range; in the unit shown
    std::optional<double> m_towerStep;
};

// Puts the panel back as the calculation side of every borehole window
// created afterwards (it is so from the start; the program may still call it).
void installBoreholeCalculationSide();

} // namespace cvn
