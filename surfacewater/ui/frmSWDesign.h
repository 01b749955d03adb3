#pragma once
// The surface water design window: one child window of the main window per
// lake or pond loop design. It holds the design (SurfaceWaterDesign), shows
// the results, fluid, soil, piping, surface water, additional power and
// project information pages, keeps the link with its loads window, reads
// and writes the design and defaults files and switches units. Each page is a
// class (ui/pages) that builds, captions and binds its own controls; the
// sizing, the files and the transfers are core code (surfacewater/core).

#include "designframe/ui/DesignFrame.h"
#include "surfacewater/core/SurfaceWaterDesign.h"
#include "surfacewater/core/SurfaceWaterFiles.h"
#include "surfacewater/core/SurfaceWaterResults.h"
#include "surfacewater/ui/SWHost.h"
#include "surfacewater/ui/SWReportControls.h"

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

class frmSWDesign : public DesignFrame {
    Q_OBJECT
public:
    // host: the main window (none: the window keeps that state itself).
    explicit frmSWDesign(SWHost* host = nullptr, QWidget* parent = nullptr);
    ~frmSWDesign() override;

    // ---- Lifecycle ----
    void ToggleSummaryLayout();
    bool summaryShown() const;

    // ---- Defaults and files ----
    void InitializeDesign();
    QString windowTitleText() const override; // "Surface Water Design Project"

    // ---- Calculation and results ----
    void CACalculateCommand_Click();
    void SetResultsCaptions();
    void ShowResults();
    void HighlightGoverningMode(int greyedMode);
    void CAPSBCommand_Click();

    // ---- Range check of the design inlet temperatures ----

    // ---- Units ----
    void SetFluidTabUnits();
    void SetSoilTabUnits();
    void SetPipeTabUnits();
    void SetWaterTabUnits();
    void SetExtraPowerTabUnits();
    void CalculateCorrectedGroundTemperature();

    // ---- DesignModule ----
    WindowKind kind() const override { return WindowKind::SurfaceWaterDesign; }
    bool settingUnits() const override { return m_d.settingUnits; }
    void setSettingUnits(bool on) override { m_d.settingUnits = on; }
    int MetricCheck() const override;
    void setMetricCheck(int value) override;
    // The finance import takes the governing circuit length (0 at the other mode).
    double GetL(int mode) const override { return m_d.totalPipeLength[size_t(mode)]; }
    int GetLongestIndex() const override { return longestIndex(m_d); }
    double GetTotalInstallationLength() const override { return totalInstallationLength(m_d); }
    double GetSystemFlowRate() const override { return largerSystemFlowRate(m_d); }
    double GetMaxLoads() const override { return maxLoads(m_d); }
    int GetLoopNumber() const { return loopNumber(m_d); }
    PipingLayoutSource pipingLayout() const override;
    double seasonalCOP(int mode) const override { return mode < 2 ? m_d.seasonalCOP[size_t(mode)] : 0.0; }
    double extraKW(int item) const override { return m_d.extraKW[size_t(item)]; }
    double pumpMotorEfficiency() const override { return m_d.pumpMotorEfficiency; }
    double numberOfYears() const override { return m_d.numberOfYears; }
    void setProjectInformation(const ProjectInfo& info) override;

    const SurfaceWaterDesign& design() const { return m_d; }
    SurfaceWaterDesign& design() { return m_d; }
    // The pages' controls the project report reads, as the window was put together.
    const SWReportControls& reportControls() const { return m_reportControls; }

protected:
    // What keeps the design from being saved: a file of it that would not
    // read back, or heat pumps it keeps with no performance at its inlets.
    std::optional<QString> saveRefusal() override;
    // The window's own part of its load (DesignFrame::Form_Load runs it).
    void loadKind() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    // ---- The frame's hooks: the design and its loads link ----
    DesignCommon& common() override { return m_d; }
    ResultsRun& resultsRun() override { return m_d.results; }
    QByteArray inputsDigest() const override { return cvn::inputsDigest(m_d); }
    QStringList designFileLines() const override { return surfaceWaterDesignFileLines(m_d); }
    // The losses on show read against the lengths held.
    void resultsStateShown() override;
    LoadsRules loadsRules() override { return surfaceWaterLoadsRules(m_d); }
    // The units' capacity the results show; the Design Day sums no steps.
    RunUnits unitsOfRun(int mode) const override {
        if (!m_d.results.hasResults()) return {};
        return {{}, m_d.results.value().totalCapacity[size_t(mode)]};
    }
    LinkedLoadsHost& transferHost() override;
    QList<QWidget*> calculateButtons() const override;
    // Linked to the Zone Manager, the design hands it its (even no) zones.
    bool pushesWithoutZones() const override { return m_d.linkKind() == WindowKind::ZoneManager; }
    // ---- Files and view ----
    ZoneFileConditions zoneFileConditions() const override;
    void showUnits() override;
    bool handsInletsBack() const override { return m_d.pushInletTemperatures; }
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
    void activateKind() override;

private:
    class TransferHost;
    class PageContext;
    // One Calculate and what it shows; true when it completed.
    bool calculateOnce();
    void buildWindow();
    void buildTopFrames(QWidget* top);
    void bindBoxes();
    void setAllCaptions();
    void showAllValues();
    void FLAutoEntryCheck_Click();
    void lookUpFluidProperties();

    std::unique_ptr<TransferHost> m_transferHost;
    std::unique_ptr<PageContext> m_pageContext;
    SurfaceWaterDesign m_d;

    // ---- Pages (children of SWTabs; each builds, captions and binds its controls) ----
    SWResultsPage* m_results = nullptr;
    SWFluidPage* m_fluid = nullptr;
    SWSoilPage* m_soil = nullptr;
    SWPipingPage* m_piping = nullptr;
    SWWaterPage* m_water = nullptr;
    SWExtraPowerPage* m_extraPower = nullptr;
    SWInformationPage* m_information = nullptr;
    SWReportControls m_reportControls;

    // ---- Controls (objectName = the name, indexed ones "<name>_<index>") ----
    QTabWidget* SWTabs = nullptr;
    QCheckBox* MetricCheckBox = nullptr; // objectName "MetricCheck"
    std::array<QFrame*, 2> CATopFrame{};
    std::array<QPushButton*, 2> CACalculateCommand{}; // 0 on the results page, 1 in the side panel
    QPushButton* CAPSBCommand = nullptr;
    QFrame* picStatus = nullptr;
    // The pages' controls the window's own members use.
    std::array<QLabel*, 3> CABranchHeaderFlowRateLabel{};
    QCheckBox* FLAutoEntryCheck = nullptr;
    QComboBox* FLFreezePointCombo = nullptr;
    QComboBox* PIDesignTemperatureCombo = nullptr;
    QLineEdit* FLSpecificHeatText = nullptr;
    QLineEdit* FLFluidDensityText = nullptr;
    std::array<QLineEdit*, 4> PIParallelLoopsText{};
};

} // namespace cvn
