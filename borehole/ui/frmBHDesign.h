#pragma once
// The borehole design window: one child window of the main window per
// borehole design project. It holds the design (BoreholeDesign), hosts the
// five input pages, the calculation side and the Information tab, keeps the
// link with its loads window, reads and writes the design and defaults
// files, switches units, checks the heat pumps' rated inlet range, draws the
// g-function map and writes the EnergyPlus object after each calculation.

#include "borehole/core/BoreholeDesign.h"
#include "borehole/core/BoreholeDesignFile.h"
#include "borehole/core/GFunctionMap.h"
#include "borehole/ui/DesignHost.h"
#include "borehole/ui/calc/BHCalculationWindow.h"
#include "contracts/core/ChartOpener.h"
#include "contracts/core/GraphSources.h"
#include "designframe/ui/DesignFrame.h"

#include <QPointer>
#include <array>
#include <functional>
#include <memory>

class QCheckBox;
class QFrame;
class QLabel;
class QProgressBar;
class QPushButton;
class QTabWidget;

namespace cvn {

class BHCalculationSide;
class BHGraphs;
class BHInformationTab;
class GMapChart;
class frmEcGraph3DForm;

// The window is also the chart windows' ComparisonSource: the comparison
// window reads the per-method results of its calculation through it.
class frmBHDesign : public DesignFrame, public BHCalculationWindow, public ComparisonSource {
    Q_OBJECT
public:
    // host: the main window (none: the window keeps that state itself).
    // energyPile: the window designs energy piles (fixed for its life).
    explicit frmBHDesign(DesignHost* host = nullptr, bool energyPile = false, QWidget* parent = nullptr);
    ~frmBHDesign() override;

    // The calculation side a new window gets: the calculation panel
    // (BHCalculationPanel) unless a test installs another; an empty function
    // leaves the Results page and the quick-entry panel empty.
    using CalculationSideFactory = std::function<std::unique_ptr<BHCalculationSide>(frmBHDesign&)>;
    static CalculationSideFactory& calculationSideFactory();
    // The calculation panel's factory, the one a window gets unless changed.
    static CalculationSideFactory defaultCalculationSide();
    // The piping builder's export of a borehole design, installed by the
    // program (none: the Piping Builder command says no builder is there).
    static std::function<void(frmBHDesign&)>& pipingBuilderExport();
    BHCalculationSide* calculationSide() const { return m_calc.get(); }
    // The 2D results chart a graph command opens, after graphType and the
    // series are in place: a new results graph through the installed chart
    // opener (contracts/core/ChartOpener.h), whose chart finds this window by
    // its caption among the design slots. Without an opener the graph
    // commands stay disabled. The kind tells which command opens it: what
    // the chart lets the user switch depends on it.
    using ResultsGraphKind = cvn::ResultsGraphKind;

    // ---- Lifecycle ----------------------------------------------------------
    void Form_Resize();
    void BHTabs_Click(int previousTab);
    void BHTabs_DblClick(); // the layout toggle
    bool expandedLayout() const;
    QString windowTitleText() const override; // "Borehole Design Project" or "Energy Pile Design Project"

    // ---- Defaults and files ---------------------------------------------------
    void InitializeDesign();
    // Reads a design file into the window and restores its loads link; false
    // (with a message, nothing taken) when the file could not be read whole.

    // ---- Loads link ---------------------------------------------------------------
    void ShowLinkedPumpRangeError() override;
    void CheckHeatPumpInletRange() override;

    // ---- Graphs and exports -----------------------------------------------------------
    void GMapButton_Click();
    // The map's link-light pauses (BHGraphs::setLightPauses).
    void setMapLightPauses(int forwardMs, int backMs);
    void GraphGFunction(GMapChart& chart, double width, double height, const GMapField& map,
                        int16_t customGrid);
    void IDFout() override;
    void CATimeNewGraphCommand_Click(int index);
    void CATimeGraphCommand_Click(int index);
    void CATimeEcGraphCommand_Click(int index);
    void GraphTemperaturesByYear();
    // The map window the last map command opened (none when it has closed).
    frmEcGraph3DForm* gMapWindow() const;

    // ---- DesignModule ---------------------------------------------------------------------
    cvn::WindowKind kind() const override { return cvn::WindowKind::BoreholeDesign; }
    // What the piping system builder imports.
    double GetTotalInstallationLength() const override;
    double GetSystemFlowRate() const override;
    double GetMaxLoads() const override;
    PipingLayoutSource pipingLayout() const override;
    bool settingUnits() const override { return m_d.settingUnits; }
    void setSettingUnits(bool on) override { m_d.settingUnits = on; }
    int MetricCheck() const override;
    void setMetricCheck(int value) override;
    // The results of the last completed run (0 without one), as the panel shows them.
    double GetTemperaturePenalty(int mode) const override {
        return m_d.results.value().temperaturePenalty[size_t(mode)];
    }
    double GetL(int mode) const override { return shownTotalLength(m_d.results.value(), mode); }
    double GetGroundTemp() const override { return m_d.groundTemp; }
    double percentPeakHybrid(int mode) const override { return m_d.percentPeakHybrid[size_t(mode)]; }
    double percentTotalHybrid(int mode) const override { return m_d.percentTotalHybrid[size_t(mode)]; }
    double peakSum(int s, int m) const override { return m_d.peakSum[size_t(s)][size_t(m)]; }
    double seasonalCOP(int mode) const override { return m_d.results.value().seasonalCOP[size_t(mode)]; }
    double extraKW(int item) const override { return m_d.extraKW[size_t(item)]; }
    double pumpMotorEfficiency() const override { return m_d.pumpMotorEfficiency; }
    double numberOfYears() const override { return m_d.numberOfYears; }
    int16_t timeModeValue() const override { return m_d.timeModeValue; }
    int graphType() const override { return m_d.graphType; }
    int32_t numberOfTimeSteps() const override { return m_d.numberOfTimeSteps; }
    int32_t timeCountIn(int step) const override;
    double Qin(int step) const override { return seriesAt(m_d.Qin, step); }
    double PowerIn(int step) const override { return seriesAt(m_d.PowerIn, step); }
    double TBoreIn(int step) const override { return seriesAt(m_d.TBoreIn, step); }
    double TfIn(int step) const override { return seriesAt(m_d.TfIn, step); }
    double ExWTIn(int step) const override { return seriesAt(m_d.ExWTIn, step); }
    double EWTIn(int step) const override { return seriesAt(m_d.EWTIn, step); }
    double MinEWTIn(int step) const override { return seriesAt(m_d.MinEWTIn, step); }
    double MaxEWTIn(int step) const override { return seriesAt(m_d.MaxEWTIn, step); }
    QString resultDataFileName() const override { return m_d.resultDataFileName; }
    bool includesHourlyData() const override { return m_d.includesHourlyData; }
    int coaxialSourceMode() const override { return m_d.coaxialSourceMode; }
    void setProjectInformation(const ProjectInfo& info) override { m_d.project = info; }

    // ---- ComparisonSource ------------------------------------------------------------------
    // The results each design method left (all zero before the first calculation).
    SavedResultsTable savedDesignResults() const override;

    // ---- BHPageContext ------------------------------------------------------------------------
    BoreholeDesign& design() override { return m_d; }
    bool metricCheck() const override;
    void setMetricCheck(bool metric) override { setMetricCheck(metric ? 1 : 0); }
    bool mainMetric() const override { return host().metricMenuChecked(); }
    bool residentialView() const override { return host().residentialView(); }
    bool openingDesignFile() const override { return host().openCall(); }
    QWidget* messageParent() override { return this; }
    ClaimedFiles* windowClaims() override { return &claimedFiles(); }
    void openGridBuilder() override { host().openGridBuilder(); }
    void openSoilTables() override { host().openSoilTables(); }
    void openDiffusivityCalculator() override { host().openDiffusivityCalculator(); }
    void openPumpPowerCalculator() override { host().openPumpPowerCalculator(); }
    // An input changed: the results are stale, and what the bore works out
    // of its inputs follows them at once.
    void MarkCalculationStale() override;
    void followDerivedResistances() override;
    void ShowResults() override;
    void HighlightControllingSide(int coolingControls) override;
    void HighlightFixedLengthResults(int value) override;
    void setGFunctionCheck(bool ticked) override;
    void resetProgressLabel() override;
    void showDesignMethodBoxIfResultsHidden() override;
    void hideTimeDataButtons() override;
    LoadsModule* linkedLoadsWindow() override { return linkedLoads(); }

    // ---- BHCalculationWindow ---------------------------------------------------------------
    bool exportToPipingBuilder() override;
    QWidget& controlsRoot() override { return *this; }
    DesignWindowHost& designHost() const override { return host(); }
    QString designCaption() const override { return Caption(); }
    QPushButton* cancelHourlyButton() const override { return cmdCancelHrly; }
    QLabel* calcProgressLabel(int index) const override { return CACalcProgressLabel[size_t(index)]; }
    QProgressBar* gFunctionProgress(int index) const override { return pbrGFunction[size_t(index)]; }
    bool resultsStripShown() const override;
    const QCheckBox* quendraInputBox() override;
    bool zoneFileAllowsRun() override { return zoneFileToldBeforeRun(); }
    void clearCalculationStaleMark() override { ClearCalculationStale(); }
    void transferLoadsIn() override { TransferLoadsVariablesIn(); }
    int loadsTransferPauseMs() const override { return transferPauseMs(); }
    void setLoadsTransferPauseMs(int ms) override { setTransferPauseMs(ms); }
    void resetHybridLoadsSplit() override { resetHybridSplit(); }
    void tellUnitsNotice(const QString& text) override { tellUnitNotice(text); }
    void showLinkLight(int index, bool lit) override { setImgLinkLight(index, lit); }
    bool linkLightShown(int index) const override { return imgLinkLight(index); }
    void holdNotices(bool trials) override { holdUnitNotices(trials); }
    void releaseNotices() override { releaseUnitNotices(); }
    bool ownsDesignHost() const override { return ownsHost(); }
    BHCalculationSide* calculationPanel() const override { return m_calc.get(); }
    QLabel* progressLabel() const override { return CAProgressLabel; }

    const BoreholeDesign& designValues() const { return m_d; }

    // ---- Controls of the shell (objectName = the name, indexed ones "_<index>") ----
    QWidget* BHPicture = nullptr;
    QTabWidget* BHTabs = nullptr;
    QFrame* picStatus = nullptr;
    QCheckBox* MetricCheckBox = nullptr; // objectName "MetricCheck"
    std::array<QFrame*, 2> CATopFrame{};
    QPushButton* cmdCancelHrly = nullptr;
    std::array<QProgressBar*, 2> pbrGFunction{};
    std::array<QLabel*, 2> CACalcProgressLabel{};
    QLabel* CAProgressLabel = nullptr;
    BHInformationTab* informationTab = nullptr;

protected:
    // The window's own part of its load (DesignFrame::Form_Load runs it).
    void loadKind() override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    // ---- The frame's hooks: the design and its loads link ----
    DesignCommon& common() override { return m_d; }
    ResultsRun& resultsRun() override { return m_d.results; }
    QByteArray inputsDigest() const override { return cvn::inputsDigest(m_d); }
    QStringList designFileLines() const override { return boreholeDesignFileLines(m_d); }
    LoadsRules loadsRules() override { return boreholeLoadsRules(m_d); }
    LinkedLoadsHost& transferHost() override;
    QList<QWidget*> calculateButtons() const override;
    int loadsLightOnTakeover() const override { return 1; }
    // The hybrid panel shows the split on, as after Update.
    void showLoadsSplit() override;
    // The hybrid panel shows no split, as after Reset.
    void showLoadsUnsplit() override;
    // ---- Files, reports and view ----
    ZoneFileConditions zoneFileConditions() const override;
    void showUnits() override;
    bool handsInletsBack() const override { return m_d.leavingInletBox; }
    void colourInlets(bool cool, bool heat) override;
    void colourResultInlets() override;
    DesignFileResult readDesignFile(const QString& path) override;
    void afterRead() override;
    DesignFileResult writeDesignFile(const QString& path) override;
    std::optional<QString> designLinesRefusal(const QStringList& lines) const override;
    QString settingsFileName() const override;
    SettingsFileResult writeSettingsFile(const QString& path) override;
    SettingsFileResult readSettingsFile(const QString& path, bool includeDesigner,
                                        const QString& designerFile) override;
    int printOptions() const override { return 6; }
    void activatingKind() override;
    void activateKind() override;

private:
    class TransferHost;
    static double seriesAt(const std::vector<double>& s, int step);
    void applyCompactLayout(bool byDoubleClick);
    void applyExpandedLayout();
    void placeWindow(int widthTwips, int heightTwips);
    QSize contentsSizeHint() const;
    int sideColumnWidth() const;
    int topStripHeight() const;
    int statusStripHeight() const;
    void colourInletBoxes(bool coolRed, bool heatRed);
    void colourUnitInletLabels(bool coolRed, bool heatRed, const QColor& normal);
    void setTimeSeriesEmpty();

    BoreholeDesign m_d;
    std::unique_ptr<BHCalculationSide> m_calc;
    std::unique_ptr<TransferHost> m_transferHost;
    int m_previousTab = 0;
    std::unique_ptr<BHGraphs> m_graphs;
};

// Puts the calculation panel back as the calculation side of every borehole
// window created afterwards (it is so from the start; the program may still
// call it).
void installBoreholeCalculationSide();

} // namespace cvn
