#pragma once
// The horizontal design window: one child window of the main window per
// horizontal (trench, slinky or energy-slab) design project. It holds the
// design (HorizontalDesign), shows its results page and its fluid, soil,
// piping, configuration, extra power and information pages, runs the
// Calculate of horizontal/core, keeps the link with its loads window and
// reads and writes the design and defaults files.
#include "designframe/ui/DesignFrame.h"
#include "horizontal/core/HorizontalCalculation.h"
#include "horizontal/core/HorizontalDesignFile.h"
#include "horizontal/ui/HZDesignHost.h"
#include "horizontal/ui/HZReportControls.h"

#include <array>
#include <memory>
#include <utility>
#include <vector>

class QCheckBox;
class QComboBox;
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
class HZFullLayout;

class frmHZDesign : public DesignFrame {
    Q_OBJECT
public:
    // host: a host the window owns (none: the window keeps that state itself).
    // energySlab: the window designs an energy slab (a design file may say
    // otherwise when it is opened).
    explicit frmHZDesign(std::unique_ptr<HZDesignHost> host = nullptr, bool energySlab = false,
                         QWidget* parent = nullptr);
    // host: the main window.
    frmHZDesign(HZDesignHost& host, bool energySlab, QWidget* parent = nullptr);
    ~frmHZDesign() override;

    // ---- Lifecycle ----
    QString windowTitleText() const override; // "Horizontal Design Project" or "Energy Slab Design Project"
    bool energySlabMode() const { return m_d.energySlabModeOn; }

    // ---- Defaults and files ----
    void InitializeDesign();
    // Reads a design file and restores its loads link; false (with a
    // message, nothing taken) when the file could not be read whole.

    // ---- Calculation and results ----
    void CACalculateCommand_Click();
    void CATimeGraphCommand_Click();
    void CAPSBCommand_Click();
    void ShowResults();
    void HighlightControllingSide(int otherMode);
    void CAHybridSlider_Change(int mode, int value);
    void CAPeakOnlyCheck_Click(int mode, bool ticked);
    void cmdUpdateLoads_Click();
    void cmdResetLoads_Click();
    void cmdSummaryLoads_Click();
    // Shows every value in the window's unit system.
    void SetAllUnits();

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
    void TransferLoadsVariablesIn() override;
    bool settingUnits() const override { return m_settingUnits; }
    void setSettingUnits(bool on) override { m_settingUnits = on; }
    int MetricCheck() const override;
    void setMetricCheck(int value) override;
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
    double seasonalCOP(int mode) const override { return mode < 2 ? m_d.seasonalCOP[size_t(mode)] : 0.0; }
    double extraKW(int item) const override { return m_d.extraKW[size_t(item)]; }
    double pumpMotorEfficiency() const override { return m_d.pumpMotorEfficiency; }
    double numberOfYears() const override { return m_d.numberOfYears; }
    int graphType() const override { return m_graphType; }
    int32_t numberOfTimeSteps() const override { return m_numberOfTimeSteps; }
    double EWTIn(int step) const override;
    double PowerIn(int step) const override;
    bool includesHourlyData() const override { return m_d.includesHourlyData; }
    void setProjectInformation(const ProjectInfo& info) override;

    // Horizontal members other windows read (finance, piping system builder).
    int trenchNumber() const { return m_d.trenchNumber; }
    int pipeNumber() const { return m_d.pipeNumber; }
    double GetTrenchSeparation() const;
    double totalLengthFinance() const override { return m_d.results.value().totalLengthFinance; }
    double totalAreaFinance() const override { return m_d.results.value().totalAreaFinance; }

    HorizontalDesign& design() { return m_d; }
    const HorizontalDesign& designValues() const { return m_d; }
    // The pages' controls the project report reads, taken when the window is put together.
    const HZReportControls& reportControls() const { return m_reportControls; }

    // ---- Controls of the shell ----
    QTabWidget* HZTabs = nullptr;
    QCheckBox* MetricCheckBox = nullptr; // objectName "MetricCheck"
    QLabel* CAProgressLabel = nullptr;

protected:
    // The window's own part of its load (DesignFrame::Form_Load runs it).
    void loadKind() override;
    void resizeEvent(QResizeEvent* event) override;

    // ---- The frame's hooks: the design and its loads link ----
    DesignCommon& common() override { return m_d; }
    ResultsRun& resultsRun() override { return m_d.results; }
    QByteArray inputsDigest() const override { return cvn::hz::inputsDigest(m_d); }
    QStringList designFileLines() const override { return hz::horizontalDesignFileLines(m_d); }
    LoadsRules loadsRules() override { return horizontalLoadsRules(m_d); }
    LinkedLoadsHost& transferHost() override;
    QList<QWidget*> calculateButtons() const override;
    // ---- Files ----
    ZoneFileConditions zoneFileConditions() const override;
    void showUnits() override;
    // The hybrid panel shows no split, as after Reset.
    void showLoadsUnsplit() override;
    bool handsInletsBack() const override { return m_pushingInletTemp; }
    void colourInlets(bool cool, bool heat) override;
    void colourResultInlets() override;
    // Every input change: what the soil page works out of the inputs is shown again.
    void resultsStateShown() override;
    DesignFileResult readDesignFile(const QString& path) override;
    void afterRead() override;
    std::optional<QString> openedFluidNotice(bool resultsShown) const override;
    DesignFileResult writeDesignFile(const QString& path) override;
    std::optional<QString> designLinesRefusal(const QStringList& lines) const override;
    QString settingsFileName() const override;
    SettingsFileResult writeSettingsFile(const QString& path) override;
    SettingsFileResult readSettingsFile(const QString& path, bool includeDesigner,
                                        const QString& designerFile) override;
    // ---- View ----
    void activateKind() override;
    void shownInFrame(QMdiSubWindow* sub) override;
    // The units' capacity the results show; the Design Day sums no steps.
    RunUnits unitsOfRun(int mode) const override {
        if (!m_d.results.hasResults()) return {};
        return {{}, m_d.results.value().installedCapacity[size_t(mode)]};
    }

private:
    frmHZDesign(HZDesignHost* host, std::unique_ptr<HZDesignHost> ownHost, bool energySlab, QWidget* parent);
    class TransferHost;
    class PageContext;
    // The results, fluid, soil, piping, configuration and extra power pages, then the information page.
    void buildPages();
    void buildInformationPage();
    // One Calculate and what it shows; true when it completed.
    bool calculateOnce();
    // The controls the Residential or Commercial view shows. A view shows
    // the design; it changes none of its inputs.
    void applyView();
    // The inlet boxes' leaving handling: the inlet temperatures go to the
    // linked loads window, whose answer shows.
    void handInletTemperatures();
    NumericBox* box(QLineEdit* edit, const BoxConfig& config, std::function<double()> get,
                    std::function<void(double)> set);
    void setCaptions();
    void fillLists();
    void showInformation();
    void applyResultsTexts();
    void showMessages(const std::vector<CalcMessage>& messages);
    CalculateHooks hooks();
    void showTowerValues();

    HorizontalDesign m_d;
    bool m_requestedSlab = false;
    bool m_settingUnits = false;
    int m_metric = 0;
    std::unique_ptr<TransferHost> m_transferHost;
    std::unique_ptr<PageContext> m_pageContext;
    HZResultsPage* m_results = nullptr;
    HZFluidPage* m_fluid = nullptr;
    HZSoilPage* m_soil = nullptr;
    HZPipePage* m_pipe = nullptr;
    HZLayoutPage* m_layout = nullptr;
    HZExtraPowerPage* m_extraPower = nullptr;
    HZReportControls m_reportControls;
    int m_graphType = 1;
    int32_t m_numberOfTimeSteps = 0;
    std::vector<double> m_EWTIn;
    std::vector<double> m_PowerIn; // the units' power of the time graph's runs, kW
    std::vector<NumericBox*> m_boxes;
    bool m_slabLineInFile = false; // the opened file records its energy-slab mode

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
    // The summary and input frames and the switch between the layouts.
    std::unique_ptr<HZFullLayout> m_full;
    std::vector<QLineEdit*> m_infoTexts;
    // The information page's captions and their resource ids.
    std::vector<std::pair<QLabel*, int>> m_infoCaptions;
    QTextEdit* INCommentsRichTextBox = nullptr;
    std::array<QDateEdit*, 2> m_infoDates{};
};

} // namespace cvn::hz
