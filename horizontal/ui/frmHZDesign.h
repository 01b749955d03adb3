#pragma once
// The horizontal design window: one child window of the main window per
// horizontal (trench, slinky or energy-slab) design project. It holds the
// design (HorizontalDesign), shows its results page and its fluid, soil,
// piping, configuration, extra power and information pages, runs the
// Calculate of horizontal/core, keeps the link with its loads window and
// reads and writes the design and defaults files.
#include "contracts/core/DesignModule.h"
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
    void buildResultsPage();
    void buildFluidPage();
    void buildSoilPage();
    void buildPipePage();
    void buildLayoutPage();
    void buildExtraPowerPage();
    void buildInformationPage();
    void buildTopFrames();
    NumericBox* twinBox(const QString& pageBox, QLineEdit* edit);
    void setTopFrameCaptions();
    // The summary's lengths beside its temperatures where the window is wide
    // enough for both, else below them.
    void arrangeSummary();
    void showTopFrameState();
    void colourInletRows();
    // The controls the Residential or Commercial view shows. A view shows
    // the design; it changes none of its inputs.
    void applyView();
    NumericBox* box(QLineEdit* edit, const BoxConfig& config, std::function<double()> get,
                    std::function<void(double)> set);
    void setCaptions();
    QString helpAddress(const QString& page, const QString& extension) const;
    QString tableAddress(const QString& table) const;
    void fillLists();
    void showFluidLists();
    void showLayoutState();
    void showInformation();
    void showExtraPower();
    void showCorrectedTemperatures();
    void applyResultsTexts();
    void showMessages(const std::vector<CalcMessage>& messages);
    CalculateHooks hooks();
    LoadsModule* openLoadsWindow() const;
    QString loadsTitle(WindowKind loads) const;
    void restoreLink();
    void showError(const QString& text);
    void setCalculateColour(bool stale);
    void recalculateHybrid();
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
    bool m_openedOk = true;
    bool m_inActivate = false;
    bool m_closing = false;
    bool m_subWindowConnected = false;
    int m_pauseMs = 250;
    int m_graphType = 1;
    int32_t m_numberOfTimeSteps = 0;
    std::vector<double> m_EWTIn;
    std::vector<NumericBox*> m_boxes;
    std::array<NumericBox*, 3> m_inTrenchBoxes{}; // PAInTrenchConfigurationText 0..2
    bool m_slabLineInFile = false;                // the opened file records its energy-slab mode

    // Page controls the handlers reach directly.
    std::array<QPushButton*, 2> CACalculateCommand{};
    QPushButton* CATimeGraphCommand = nullptr;
    QPushButton* CAPSBCommand = nullptr; // Piping Export: hands the design to the piping system builder
    QPushButton* CATimeGraphCommand1 = nullptr;    // objectName "CATimeGraphCommand_1"
    std::array<QSlider*, 4> CAHybridSlider{};      // 2 and 3 in the input frame
    std::array<QLabel*, 7> CAPercentHybridLabel{}; // 0, 1; 4 and 6 in the input frame
    std::array<QGroupBox*, 2> CATopFrame{};        // summary, inputs
    std::array<QRadioButton*, 2> PALengthModeOption{};
    std::array<QLineEdit*, 4> FLInletTempText{}; // 2 and 3 in the input frame
    QSpinBox* PAConfigurationUpDown2 = nullptr;  // objectName "PAConfigurationUpDown_2"
    bool m_pushingInletTemp = false;
    QSize m_layoutSize{1000, 760}; // the window size of the layout shown
    QGridLayout* m_summaryGrid = nullptr;
    bool m_summaryStacked = false;
    std::array<QCheckBox*, 2> CAPeakOnlyCheck{};
    QSpinBox* CACondenserCapacityUpDown = nullptr;
    QSpinBox* CACoolingRangeUpDown = nullptr;
    QSpinBox* CACoolingTowerFlowRateUpDown = nullptr;
    std::array<QSlider*, 2> CAHybridPeakSlider{}, CAHybridTotalSlider{};
    std::array<QLabel*, 2> CAPercentPeakHybridLabel{}, CAPercentTotalHybridLabel{};
    QCheckBox* cbHybridOn = nullptr;
    QPushButton *cmdUpdateLoads = nullptr, *cmdResetLoads = nullptr, *cmdSummaryLoads = nullptr;
    QGroupBox* CAHybridFrame2 = nullptr;
    QComboBox *FLFluidTypeCombo = nullptr, *FLFreezePointCombo = nullptr, *PIDesignTemperatureCombo = nullptr;
    QCheckBox* FLAutoEntryCheck = nullptr;
    std::array<QRadioButton*, 2> FLPercentOption{};
    QComboBox* SOSoilTypeCombo = nullptr;
    std::array<QLabel*, 2> SOCorrectedTempText{};
    QComboBox* PIPipeDiameterCombo = nullptr;
    std::array<QComboBox*, 2> PIPipeResistanceCombo{};
    std::array<QRadioButton*, 5> PAConfigurationOption{};
    QCheckBox* PAOffsetCheck = nullptr;
    QCheckBox* PAFixedLengthModeCheck = nullptr;
    QSpinBox* PAConfigurationUpDown = nullptr;
    QGroupBox *PATrenchFrame = nullptr, *PAInTrenchFrame = nullptr, *PAEnergySlabFrame = nullptr,
              *SOEnergySlabSwingTempFrame = nullptr;
    std::array<QLabel*, 2> PAPipeLinesLabel{};
    std::array<QLabel*, 3> PAInTrenchLabel{};
    std::vector<QLineEdit*> m_infoTexts;
    QTextEdit* INCommentsRichTextBox = nullptr;
    std::array<QDateEdit*, 2> m_infoDates{};
    std::array<QLineEdit*, 7> EKWPumpPowerText{};

    // The close question and the answer given to it ahead of the close.
    int askSaveBeforeClosing();
    bool closesWithoutQuestion();
    int m_closeAnswer = 0;
};

} // namespace cvn::hz
