#pragma once
// The borehole design window: one child window of the main window per
// borehole design project. It holds the design (BoreholeDesign), hosts the
// five input pages, the calculation side and the Information tab, keeps the
// link with its loads window, reads and writes the design and defaults
// files, switches units, checks the heat pumps' rated inlet range, draws the
// g-function map and writes the EnergyPlus object after each calculation.

#include "borehole/core/BoreholeCalculation.h"
#include "borehole/core/BoreholeDesign.h"
#include "borehole/core/BoreholeDesignFile.h"
#include "borehole/core/GFunctionMap.h"
#include "borehole/ui/BHGraphs.h"
#include "borehole/ui/DesignHost.h"
#include "borehole/ui/calc/BHCalculationHooks.h"
#include "borehole/ui/pages/BHPages.h"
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
struct BHResultsControls;
struct BHPageValues;
class BHGraphs;
class BHInformationTab;
class GMapChart;
class frmEcGraph3DForm;

// The window is also the chart windows' ComparisonSource: the comparison
// window reads the per-method results of its calculation through it.
class frmBHDesign : public DesignFrame, public ComparisonSource {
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
    void GMapButton_Click() { m_graphs->GMapButton_Click(); }
    // The map's link-light pauses (BHGraphs::setLightPauses).
    void setMapLightPauses(int forwardMs, int backMs) { m_graphs->setLightPauses(forwardMs, backMs); }
    void GraphGFunction(GMapChart& chart, double width, double height, const GMapField& map,
                        int16_t customGrid) {
        m_graphs->GraphGFunction(chart, width, height, map, customGrid);
    }
    void IDFout() { m_graphs->IDFout(); }
    void CATimeNewGraphCommand_Click(int index) { m_graphs->CATimeNewGraphCommand_Click(index); }
    void CATimeGraphCommand_Click(int index) { m_graphs->CATimeGraphCommand_Click(index); }
    void CATimeEcGraphCommand_Click(int index) { m_graphs->CATimeEcGraphCommand_Click(index); }
    void GraphTemperaturesByYear() { m_graphs->GraphTemperaturesByYear(); }
    // The map window the last map command opened (none when it has closed).
    frmEcGraph3DForm* gMapWindow() const { return m_graphs->gMapWindow(); }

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

    // ---- The design, the results and the pages ------------------------------------------------
    // The window's input pages, filled as it builds them.
    BHPageSet& pages() { return m_pages; }
    BoreholeDesign& design() { return m_d; }
    bool metricCheck() const;
    // True while the main window creates this window to open a design file.
    bool openingDesignFile() const { return host().openCall(); }
    // An input changed: the results are stale, and what the bore works out
    // of its inputs follows them at once.
    void MarkCalculationStale();
    void followDerivedResistances();
    void ShowResults();
    void HighlightControllingSide(int coolingControls);
    void HighlightFixedLengthResults(int value);
    void setGFunctionCheck(bool ticked);
    void resetProgressLabel();
    // The length mode switch: the design method box CATimeModeCbox(0) shown
    // while the results frame CATopFrame(0) is hidden.
    void showDesignMethodBoxIfResultsHidden();
    // Hides the time-data and graph buttons (CATimeDataCommand, CATimeGraphCommand,
    // CATimeEcGraphCommand, CATimeDataHourlyCommand, CATimeNewGraphCommand; 0 and 1).
    void hideTimeDataButtons();
    LoadsModule* linkedLoadsWindow() { return linkedLoads(); }

    // The calculation side's export to the piping builder: false where no builder is installed.
    bool exportToPipingBuilder() {
        if (!pipingBuilderExport()) return false;
        pipingBuilderExport()(*this);
        return true;
    }
    // The results frame of the expanded layout (CATopFrame_0) shows.
    bool resultsStripShown() const { return !CATopFrame[0]->isHidden(); }
    // The Bore page's box that writes the coaxial input file (none without a Bore page).
    const QCheckBox* quendraInputBox();

    const BoreholeDesign& designValues() const { return m_d; }
    // The controls the calculation side built (none without a side).
    const BHResultsControls& sideControls() const;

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
    // Each change shows again what the bore works out of its inputs.
    void resultsStateShown() override { showPagesHeldValues(m_pages); }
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
    std::optional<QString> openedFluidNotice(bool resultsShown) const override;
    DesignFileResult writeDesignFile(const QString& path) override;
    std::optional<QString> designLinesRefusal(const QStringList& lines) const override;
    QString settingsFileName() const override;
    SettingsFileResult writeSettingsFile(const QString& path) override;
    SettingsFileResult readSettingsFile(const QString& path, bool includeDesigner,
                                        const QString& designerFile) override;
    int printOptions() const override { return 6; }
    RunUnits unitsOfRun(int mode) const override {
        const bh::UnitsOfRun u = bh::unitsOfRun(m_d, mode);
        return {{}, u.capacity, u.summed, u.energy, u.heat};
    }
    // The grid file the pattern page read, which the runs rest on.
    std::vector<KindFile> kindFiles() override;
    void activatingKind() override;
    void activateKind() override;

private:
    BHPageSet m_pages;
    class TransferHost;
    // What the graphs ask of the window.
    BHGraphs::Hooks graphHooks();
    // What the calculation side asks of the window, and the status strip it shows a run on.
    BHCalculationHooks calculationHooks();
    BHStatusControls statusControls() const { return {cmdCancelHrly, CACalcProgressLabel, pbrGFunction}; }
    static double seriesAt(const std::vector<double>& s, int step);
    // The side's commands and design method box of one layout shown (0 the
    // Results page's, 1 the quick-entry panel's), the other layout's hidden.
    void showLayoutCommands(int shown);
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
    // What each input page reads of the window (the design, the metric switch, the stale mark).
    BHPageValues pageValues();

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
