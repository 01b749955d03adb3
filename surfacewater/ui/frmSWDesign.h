#pragma once
// The surface water design window: one child window of the main window per
// lake or pond loop design. It holds the design (SurfaceWaterDesign), shows
// the results, fluid, soil, piping, surface water, additional power and
// project information pages, keeps the link with its loads window, reads
// and writes the design and defaults files and switches units. Each page is a
// class (ui/pages) that builds, captions and binds its own controls; the
// sizing, the files and the transfers are core code (surfacewater/core).

#include "contracts/core/DesignModule.h"
#include "designframe/core/CloseFlow.h"
#include "surfacewater/core/SurfaceWaterDesign.h"
#include "surfacewater/core/SurfaceWaterResults.h"
#include "surfacewater/ui/SWHost.h"

#include <QPointer>
#include <QWidget>
#include <array>
#include <memory>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace cvn {

class SWExtraPowerPage;
class SWFluidPage;
class SWInformationPage;
class SWPipingPage;
class SWResultsPage;
class SWSoilPage;
class SWWaterPage;

class frmSWDesign : public QWidget, public DesignModule {
    Q_OBJECT
public:
    // host: the main window (none: the window keeps that state itself).
    explicit frmSWDesign(SWHost* host = nullptr, QWidget* parent = nullptr);
    ~frmSWDesign() override;

    // ---- Lifecycle ----
    void Form_Load();
    void Form_Activate() override;
    // Returns true when the window may close.
    int askBeforeClosing() override;
    void forgetCloseAnswer() override { m_closeAnswer = 0; }
    bool Form_Unload();
    bool openedOk() const { return m_openedOk; }
    void ToggleSummaryLayout();
    bool summaryShown() const;

    // ---- Defaults and files ----
    void InitializeDesign();
    void loadINIFile();
    void LoadDesignerDetails();
    bool loadCVNFile(const QString& path);

    // ---- Calculation and results ----
    void CACalculateCommand_Click();
    void SetResultsCaptions();
    void ShowResults();
    void HighlightGoverningMode(int greyedMode);
    void MarkCalculationStale();
    void watchInputs();
    void ClearCalculationStale();
    bool calculationStale() const;
    void CAPSBCommand_Click();

    // ---- Range check of the design inlet temperatures ----
    void ShowLinkedPumpRangeError();
    void CheckHeatPumpInletRange();

    // ---- Units ----
    void SetFluidTabUnits();
    void SetSoilTabUnits();
    void SetPipeTabUnits();
    void SetWaterTabUnits();
    void SetExtraPowerTabUnits();
    void CalculateCorrectedGroundTemperature();

    // Duration of the pause of a loads transfer (250 ms).
    void setTransferPauseMs(int ms) { m_pauseMs = ms; }

    // ---- DesignModule ----
    WindowKind kind() const override { return WindowKind::SurfaceWaterDesign; }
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
    void ReDimZoneList(int n) override { m_d.ReDimZoneList(n); }
    int zoneCount() const override { return m_d.zoneCount; }
    void setZoneCount(int n) override { m_d.zoneCount = n; }
    void setZoneNumber(int n) override { m_d.zoneNumber = n; }
    QString workingZoneFile() const override { return m_d.workingZoneFile; }
    void setWorkingZoneFile(const QString& f) override { m_d.workingZoneFile = f; }
    int checkZoneFile() override;
    bool settingUnits() const override { return m_d.settingUnits; }
    void setSettingUnits(bool on) override { m_d.settingUnits = on; }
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
    // The finance import takes the governing circuit length (0 at the other mode).
    double GetL(int mode) const override { return m_d.totalPipeLength[size_t(mode)]; }
    int GetLongestIndex() const override { return longestIndex(m_d); }
    double GetTotalInstallationLength() const override { return totalInstallationLength(m_d); }
    double GetSystemFlowRate() const override { return largerSystemFlowRate(m_d); }
    double GetMaxLoads() const override { return maxLoads(m_d); }
    int GetLoopNumber() const { return loopNumber(m_d); }
    PipingLayoutSource pipingLayout() const override;
    double totalSum(int s, int m) const override { return m_d.totalSum[size_t(s)][size_t(m)]; }
    double hoursRef(int s, int m) const override { return m_d.hoursRef[size_t(s)][size_t(m)]; }
    double seasonalCOP(int mode) const override { return mode < 2 ? m_d.seasonalCOP[size_t(mode)] : 0.0; }
    double extraKW(int item) const override { return m_d.extraKW[size_t(item)]; }
    double pumpMotorEfficiency() const override { return m_d.pumpMotorEfficiency; }
    double numberOfYears() const override { return m_d.numberOfYears; }
    double flowRate() const override { return m_d.flowRate; }
    double inletTemp(int mode) const override { return m_d.inletTemp[size_t(mode)]; }
    ProjectInfo projectInformation() const override { return m_d.project; }
    void setProjectInformation(const ProjectInfo& info) override;

    const SurfaceWaterDesign& design() const { return m_d; }
    SurfaceWaterDesign& design() { return m_d; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class TransferHost;
    class PageContext;
    void buildWindow();
    void buildTopFrames(QWidget* top);
    void bindBoxes();
    void setAllCaptions();
    void showAllValues();
    void setCalculateColour(bool stale);
    LoadsModule* openLoadsWindow() const;
    QString loadsTitle(WindowKind loads) const;
    void restoreLink();
    void FLAutoEntryCheck_Click();
    void lookUpFluidProperties();
    template <typename T> T* control(const QString& objectName) const { return findChild<T*>(objectName); }

    SWHost* m_host = nullptr;
    std::unique_ptr<StandaloneSWHost> m_ownHost;
    std::unique_ptr<TransferHost> m_transferHost;
    std::unique_ptr<PageContext> m_pageContext;
    SurfaceWaterDesign m_d;
    LoadsModule* m_loads = nullptr;
    QPointer<QObject> m_loadsGuard;
    bool m_loadsIsObject = false;
    bool m_openedOk = true;
    bool m_closing = false;
    int m_pauseMs = 250;
    bool m_stale = false;

    // ---- Pages (children of SWTabs; each builds, captions and binds its controls) ----
    SWResultsPage* m_results = nullptr;
    SWFluidPage* m_fluid = nullptr;
    SWSoilPage* m_soil = nullptr;
    SWPipingPage* m_piping = nullptr;
    SWWaterPage* m_water = nullptr;
    SWExtraPowerPage* m_extraPower = nullptr;
    SWInformationPage* m_information = nullptr;

    // ---- Controls (objectName = the name, indexed ones "<name>_<index>") ----
    QTabWidget* SWTabs = nullptr;
    QCheckBox* MetricCheckBox = nullptr; // objectName "MetricCheck"
    std::array<QFrame*, 2> CATopFrame{};
    std::array<QPushButton*, 2> CACalculateCommand{}; // 0 on the results page, 1 in the side panel
    QPushButton* CAPSBCommand = nullptr;
    QFrame* picStatus = nullptr;
    std::array<QLabel*, 9> imgLinkLightLabel{};
    QLabel* rangeErrorLbl = nullptr;
    // The pages' controls the window's own members use.
    std::array<QLabel*, 3> CABranchHeaderFlowRateLabel{};
    QCheckBox* FLAutoEntryCheck = nullptr;
    QComboBox* FLFreezePointCombo = nullptr;
    QComboBox* PIDesignTemperatureCombo = nullptr;
    QLineEdit* FLSpecificHeatText = nullptr;
    QLineEdit* FLFluidDensityText = nullptr;
    std::array<QLineEdit*, 4> PIParallelLoopsText{};

    // The closing questions (written once for the three design kinds) and
    // the answer given to them ahead of the close.
    CloseFlow closeFlow();
    void leaveOnClose(); // the window stops answering events and hides
    int m_closeAnswer = 0;
};

} // namespace cvn
