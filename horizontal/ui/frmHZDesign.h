#pragma once
// The horizontal design window: one child window of the main window per
// horizontal (trench, slinky or energy-slab) design project. It holds the
// design (HorizontalDesign), shows its results page and its fluid, soil,
// piping, configuration, extra power and information pages, runs the
// Calculate of horizontal/core, keeps the link with its loads window and
// reads and writes the design and defaults files.
#include "contracts/core/DesignModule.h"
#include "designframe/core/CloseFlow.h"
#include "horizontal/core/HorizontalCalculation.h"
#include "horizontal/ui/HZDesignHost.h"

#include <QPointer>
#include <QWidget>
#include <array>
#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class QSpinBox;
class QTabWidget;
class QTextEdit;
class QDateEdit;

namespace cvn {
class NumericBox;
struct BoxConfig;
} // namespace cvn

namespace cvn::hz {

class HZResultsPage;
class HZFluidPage;
class HZSoilPage;
class HZPipePage;
class HZLayoutPage;
class HZExtraPowerPage;

class frmHZDesign : public QWidget, public DesignModule {
    Q_OBJECT
public:
    // host: the main window (none: the window keeps that state itself).
    // energySlab: the window designs an energy slab (a design file may say
    // otherwise when it is opened).
    explicit frmHZDesign(std::unique_ptr<HZDesignHost> host = nullptr, bool energySlab = false,
                         QWidget* parent = nullptr);
    ~frmHZDesign() override;

    // ---- Lifecycle ----
    void Form_Load();
    void Form_Activate() override;
    // True when the window may close (the closing prompt was answered).
    int askBeforeClosing() override;
    void forgetCloseAnswer() override { m_closeAnswer = 0; }
    bool Form_Unload();
    // False when the window was made to open a file that could not be read.
    bool openedOk() const { return m_openedOk; }
    QString windowTitleText() const; // "Horizontal Design Project" or "Energy Slab Design Project"
    bool energySlabMode() const { return m_d.energySlabModeOn; }

    // ---- Defaults and files ----
    void InitializeDesign();
    void loadINIFile();
    // Reads a design file and restores its loads link; false (with a
    // message, nothing taken) when the file could not be read whole.
    bool loadCVNFile(const QString& path);

    // ---- Calculation and results ----
    void CACalculateCommand_Click();
    void CATimeGraphCommand_Click();
    void CAPSBCommand_Click();
    void MarkCalculationStale();
    void watchInputs();
    bool calculationStale() const { return !m_d.results.isCurrent(); }
    void ShowResults();
    void HighlightControllingSide(int otherMode);
    void CAHybridSlider_Change(int mode, int value);
    void CAPeakOnlyCheck_Click(int mode, bool ticked);
    void cmdUpdateLoads_Click();
    void cmdResetLoads_Click();
    void cmdSummaryLoads_Click();
    // Shows every value in the window's unit system.
    void SetAllUnits();
    void setTransferPauseMs(int ms) { m_pauseMs = ms; }

    // ---- Page handlers that do more than store a value ----
    void PAConfigurationOption_Click(int index);
    void PAFixedLengthModeCheck_Click(bool ticked);
    // "Fixed Area" (0) or "Fixed Temperature" (1) chosen in the full layout.
    void PALengthModeOption_Click(int index);
    // Switches between the compact layout (the tabs alone) and the full
    // layout with the summary and input frames above and beside the tabs.
    void HZTabs_DblClick();
    bool fullLayout() const;
    // The linked loads window's answer on the inlet temperatures: hands them
    // over when the user left an inlet box, reads the answer back and colours
    // the inlet boxes; the second also colours the results' inlet rows.
    void ShowLinkedPumpRangeError();
    void CheckHeatPumpInletRange();
    void FLFluidTypeCombo_Click(int index);
    void FLFreezePointCombo_Click(int index);
    void PIDesignTemperatureCombo_Click(int index);
    void FLAutoEntryCheck_Click(bool ticked);
    void SOSoilTypeCombo_Click(int index);
    void PIPipeCombo_Click();
    void CalculatePipeLinesFromWidthAndSpacing();
    // Leaving a pipes-in-trench box: the slinky limits, or the depth and width rules.
    void inTrenchBoxLeft(int k);
    // The fluid and pipe table pages and the trench and slab help pages,
    // each in a new browser window.
    void FLTablesButton_Click();
    void PIPipeTablesCommand_Click();
    void CODetailsButton_Click();
    void COSlabDetailsButton_Click();

    // ---- DesignModule ----
    WindowKind kind() const override { return WindowKind::HorizontalDesign; }
    QString name() const override { return windowFormName(kind()); }
    QString Caption() const override { return windowTitle(); }
    void setCaption(const QString& caption) override { setWindowTitle(caption); }
    int myID() const override { return m_d.myID; }
    void setMyID(int id) override { m_d.myID = id; }
    int Counter() const override { return m_d.Counter; }
    void setCounter(int slot) override { m_d.Counter = slot; }
    LoadsModule* LoadsHome() const override;
    void setLoadsHome(LoadsModule* loads) override;
    QString linkType() const override { return m_d.linkType; }
    void setLinkType(const QString& type) override { m_d.linkType = type; }
    bool imgLinkLight(int index) const override;
    void setImgLinkLight(int index, bool visible) override;
    void TransferLoadsVariablesIn() override;
    void TransferLoadsVariablesOut() override;
    QString activeSeries() const override { return m_d.activeSeries; }
    void setActiveSeries(const QString& s) override { m_d.activeSeries = s; }
    int zoneNumber() const override { return m_d.zoneNumber; }
    std::shared_ptr<Zone> ZoneList(int index) const override;
    void ReDimZoneList(int n) override { m_d.ZoneList.assign(size_t(std::max(0, n)) + 1, nullptr); }
    int zoneCount() const override { return m_d.zoneCount; }
    void setZoneCount(int n) override { m_d.zoneCount = n; }
    void setZoneNumber(int n) override { m_d.zoneNumber = n; }
    QString workingZoneFile() const override { return m_d.workingZoneFile; }
    void setWorkingZoneFile(const QString& f) override { m_d.workingZoneFile = f; }
    int checkZoneFile() override;
    bool settingUnits() const override { return m_settingUnits; }
    void setSettingUnits(bool on) override { m_settingUnits = on; }
    int MetricCheck() const override;
    void setMetricCheck(int value) override;
    void MetricCheck_Click() override;
    QString FileName() const override { return m_d.FileName; }
    void setFileName(const QString& n) override { m_d.FileName = n; }
    QString directoryName() const override { return m_d.directoryName; }
    void setDirectoryName(const QString& d) override { m_d.directoryName = d; }
    bool currentFileCheck() const override { return m_d.currentFileCheck; }
    void setCurrentFileCheck(bool on) override { m_d.currentFileCheck = on; }
    ResultsState resultsState() const override { return m_d.results.state(); }
    bool saveCVNFile(const QString& path) override;
    bool keepOwnZones(const QString& designPath);
    void takeKeptZones(const QString& zonePath);
    bool saveINIFile() override;
    void Print_Click() override;
    double GetTemperaturePenalty(int mode) const override {
        return m_d.results.value().temperaturePenalty[size_t(mode)];
    }
    double GetL(int mode) const override { return m_d.results.value().requiredLength[size_t(mode)]; }
    double GetGroundTemp() const override { return m_d.groundTemperature; }
    int GetLongestIndex() const override;
    double GetTotalInstallationLength() const override;
    double GetSystemFlowRate() const override;
    double GetMaxLoads() const override;
    PipingLayoutSource pipingLayout() const override;
    double percentPeakHybrid(int mode) const override { return m_d.percentPeakHybrid[size_t(mode)]; }
    double percentTotalHybrid(int mode) const override { return m_d.percentTotalHybrid[size_t(mode)]; }
    double peakSum(int s, int m) const override { return m_d.peakSum[size_t(s)][size_t(m)]; }
    double totalSum(int s, int m) const override { return m_d.totalSum[size_t(s)][size_t(m)]; }
    double hoursRef(int s, int m) const override { return m_d.hoursRef[size_t(s)][size_t(m)]; }
    double seasonalCOP(int mode) const override { return mode < 2 ? m_d.seasonalCOP[size_t(mode)] : 0.0; }
    double extraKW(int item) const override { return m_d.extraKW[size_t(item)]; }
    double pumpMotorEfficiency() const override { return m_d.pumpMotorEfficiency; }
    double numberOfYears() const override { return m_d.numberOfYears; }
    double flowRate() const override { return m_d.flowRate; }
    double inletTemp(int mode) const override { return m_d.inletTemp[size_t(mode)]; }
    int graphType() const override { return m_graphType; }
    int32_t numberOfTimeSteps() const override { return m_numberOfTimeSteps; }
    double EWTIn(int step) const override;
    bool includesHourlyData() const override { return m_d.includesHourlyData; }
    ProjectInfo projectInformation() const override { return m_d.project; }
    void setProjectInformation(const ProjectInfo& info) override;

    // Horizontal members other windows read (finance, piping system builder).
    int trenchNumber() const { return m_d.trenchNumber; }
    int pipeNumber() const { return m_d.pipeNumber; }
    double GetTrenchSeparation() const;
    double totalLengthFinance() const override { return m_d.results.value().totalLengthFinance; }
    double totalAreaFinance() const override { return m_d.results.value().totalAreaFinance; }

    HorizontalDesign& design() { return m_d; }
    const HorizontalDesign& designValues() const { return m_d; }
    HZDesignHost& host() const { return *m_host; }

    // ---- Controls of the shell ----
    QTabWidget* HZTabs = nullptr;
    QCheckBox* MetricCheckBox = nullptr; // objectName "MetricCheck"
    std::array<QLabel*, 9> imgLinkLightLabel{};
    QLabel* rangeErrorLbl = nullptr;
    QLabel* CAProgressLabel = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    class TransferHost;
    class PageContext;
    // The results, fluid, soil, piping, configuration and extra power pages, then the information page.
    void buildPages();
    void buildInformationPage();
    void buildTopFrames();
    NumericBox* twinBox(const QString& pageBox, QLineEdit* edit);
    void setTopFrameCaptions();
    // The summary's lengths beside its temperatures where the window is wide
    // enough for both, else below them.
    void arrangeSummary();
    void showTopFrameState();
    // The summary frame's copies of the results' length and temperature rows.
    void showSummary();
    void colourInletRows();
    // The controls the Residential or Commercial view shows. A view shows
    // the design; it changes none of its inputs.
    void applyView();
    NumericBox* box(QLineEdit* edit, const BoxConfig& config, std::function<double()> get,
                    std::function<void(double)> set);
    void setCaptions();
    void fillLists();
    void showInformation();
    void applyResultsTexts();
    void showMessages(const std::vector<CalcMessage>& messages);
    CalculateHooks hooks();
    LoadsModule* openLoadsWindow() const;
    QString loadsTitle(WindowKind loads) const;
    void restoreLink();
    void showError(const QString& text);
    void setCalculateColour(bool stale);
    void showTowerValues();
    template <typename T> T* control(const QString& objectName) const { return findChild<T*>(objectName); }

    std::unique_ptr<HZDesignHost> m_host;
    HorizontalDesign m_d;
    bool m_requestedSlab = false;
    bool m_settingUnits = false;
    int m_metric = 0;
    LoadsModule* m_loads = nullptr;
    QPointer<QObject> m_loadsGuard;
    bool m_loadsIsObject = false;
    std::unique_ptr<TransferHost> m_transferHost;
    std::unique_ptr<PageContext> m_pageContext;
    HZResultsPage* m_results = nullptr;
    HZFluidPage* m_fluid = nullptr;
    HZSoilPage* m_soil = nullptr;
    HZPipePage* m_pipe = nullptr;
    HZLayoutPage* m_layout = nullptr;
    HZExtraPowerPage* m_extraPower = nullptr;
    bool m_openedOk = true;
    bool m_inActivate = false;
    bool m_closing = false;
    bool m_subWindowConnected = false;
    int m_pauseMs = 250;
    int m_graphType = 1;
    int32_t m_numberOfTimeSteps = 0;
    std::vector<double> m_EWTIn;
    std::vector<NumericBox*> m_boxes;
    bool m_slabLineInFile = false;                // the opened file records its energy-slab mode

    // Controls of the pages and the input frame the window's own routines reach.
    std::array<QPushButton*, 2> CACalculateCommand{}; // 1 in the input frame
    QPushButton* CATimeGraphCommand = nullptr;
    QPushButton* CATimeGraphCommand1 = nullptr; // objectName "CATimeGraphCommand_1"
    std::array<QSlider*, 2> CAHybridTotalSlider{};
    std::array<QLabel*, 2> CAPercentTotalHybridLabel{};
    QComboBox* FLFluidTypeCombo = nullptr;
    std::array<QGroupBox*, 2> CATopFrame{}; // summary, inputs
    std::array<QRadioButton*, 2> PALengthModeOption{};
    QSpinBox* PAConfigurationUpDown2 = nullptr; // objectName "PAConfigurationUpDown_2"
    bool m_pushingInletTemp = false;
    QSize m_layoutSize{1000, 760}; // the window size of the layout shown
    QGridLayout* m_summaryGrid = nullptr;
    bool m_summaryStacked = false;
    std::vector<QLineEdit*> m_infoTexts;
    QTextEdit* INCommentsRichTextBox = nullptr;
    std::array<QDateEdit*, 2> m_infoDates{};

    // The closing questions (written once for the three design kinds) and
    // the answer given to them ahead of the close.
    CloseFlow closeFlow();
    void leaveOnClose(); // the window stops answering events and hides
    int m_closeAnswer = 0;
};

} // namespace cvn::hz
