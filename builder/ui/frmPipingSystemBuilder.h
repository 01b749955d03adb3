#pragma once
// The piping system builder window: lays out the header network of a ground
// loop (pre-manifold, manifolds, modules, circuits) by hand or from a design
// window's results, checks it for head loss and flushing, and saves and
// reopens it as a builder file. One instance, a child of the main window.
//
// Pages: Circuits, Modules, Manifolds, Pre Manifold, Fluid; beside them the
// system overview with the module design review. Each is a class of its own
// (BuilderCircuitPage, ..., BuilderOverviewPane) that reaches the rest
// through the page hooks the window hands it; the window's members of the
// same names forward to them. The model is psb::BuilderModel; the window
// shows it and calls it.

#include "builder/core/BuilderModel.h"
#include "builder/core/DesignChecks.h"
#include "builder/ui/BuilderDesignChoice.h"
#include "builder/ui/BuilderPageKit.h"
#include "common/core/FileClaim.h"
#include "common/core/KnownFiles.h"
#include "common/core/SavedFile.h"
#include "contracts/core/UnitSwitchWindow.h"
#include "contracts/core/WindowKind.h"

#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>

class QCheckBox;
class QPushButton;
class QTabWidget;

namespace cvn {

class BuilderCircuitPage;
class BuilderFluidPage;
class BuilderManifoldPage;
class BuilderModulePage;
class BuilderOverviewPane;
class BuilderPreManifoldPage;
class DesignModule;

class frmPipingSystemBuilder : public QWidget, public cvn::HoldsClaimedFiles, public cvn::UnitSwitchWindow {
    Q_OBJECT
public:
    // The system file it opened or last saved.
    std::vector<Held> heldFiles() const override {
        if (m_filePath.isEmpty()) return {};
        return {{m_filePath, &m_fileClaim}};
    }
    explicit frmPipingSystemBuilder(QWidget* parent = nullptr);
    ~frmPipingSystemBuilder() override;

    // ---- What the main window provides -----------------------------------------
    // One open design window the import can choose.
    using DesignChoice = BuilderDesignChoice;
    std::function<QList<DesignChoice>()> openDesigns;                  // in the chooser's order
    std::function<DesignModule*(int formType, int slot)> designWindow; // none when not open
    std::function<void()> onUnload;                                    // the window really closes
    std::function<void()> openFluidTables; // the fluid tables page, in the main window's units
    // Export: opens or brings forward the piping window and has it import and calculate this system.
    std::function<void()> exportToPiping;

    // ---- Public members ---------------------------------------------------------------
    psb::BuilderModel& model() { return m_b; }
    const psb::BuilderModel& model() const { return m_b; }
    // The system file this window holds (saved or opened), empty for none.
    QString filePath() const { return m_filePath; }
    psb::ManifoldConstructor* manifold(int i) const { return m_b.manifold(i); }
    int GetManifoldUBound() const { return m_b.GetManifoldUBound(); }
    psb::ManifoldConstructor* preManifold() const { return m_b.preManifold(); }
    int CalculateTotalModuleCount() const { return m_b.CalculateTotalModuleCount(); }
    int CalculateModuleCircuits() const { return m_b.CalculateModuleCircuits(); }
    DesignModule* designHome = nullptr;
    bool externalImport = false;
    // The chosen design window (form type, slot); (-1, -1) nothing chosen.
    std::array<int, 2> pipingSystemBuilderIndex{-1, -1};
    bool designImportActive = false;
    bool updatingControls = false;
    const psb::ReviewState& review() const;
    QCheckBox* MetricCheck() const { return m_metricCheck; }
    void setMetricCheck(int value) override;

    // ---- Life cycle -----------------------------------------------------------------
    void Form_Load();
    void InitializeVariables();
    void InitializeManifoldLayout();
    // The save prompt: -1 keep the window open, 1 saved (or tried), 0 close.
    // Asked only while the system holds unsaved changes.
    int ConfirmSaveOnClose();
    // What a save would write differs from what the window last wrote or
    // read, or held when it opened or was reset: what the close question,
    // the quit question and the Save button follow.
    bool hasUnsavedChanges() const;
    // The Save button follows the unsaved changes: the one place it is set
    // from; every action that may change the system asks for it once its
    // handling is over.
    void showUnsavedState();

    // ---- Commands -----------------------------------------------------------------------
    void btnImport_Click();
    void btnExport_Click();
    void optImport_Click(int index);
    void PISaveCommand_Click();
    // Writes the system to path (no dialog); true when it was written.
    bool saveSystemTo(const QString& path);
    void PIOpenCommand_Click();
    // Reads the system file at `path` into the window (false, saying why, when it was not read).
    bool openSystemFile(const QString& path);
    void PIClearCommand_Click();
    void MetricCheck_Click();

    void btnModuleNew_Click();
    void btnModuleCopy_Click();
    void btnModuleRemove_Click();
    void btnModuleRenumber_Click();
    void btnModuleClear_Click();
    void btnModuleSummary_Click();
    void btnManifoldNew_Click();
    void btnManifoldCopy_Click();
    void btnManifoldRemove_Click();
    void btnManifoldRenumber_Click();
    void btnManifoldClear_Click();
    void btnManifoldSummary_Click();

    // ---- Checks -------------------------------------------------------------------------
    void CheckCircuitLengthHeadLoss();
    void CheckModuleFlushing();
    void ReviewModuleDesign();

    // ---- Pane procedures ------------------------------------------------------------------
    void SetPipingSystemBuilderVariables();
    void SetCircuitTabbedPaneVariables();
    void SetCircuitTabbedPaneSwitchVariables();
    void SetModuleTabbedPaneVariables();
    void SetModuleTabbedPaneSwitchVariables();
    void SetManifoldTabbedPaneVariables();
    void SetManifoldTabbedPaneSwitchVariables();
    void SetPreManifoldTabbedPaneVariables();
    void SetPreManifoldTabbedPaneSwitchVariables();
    void SetFluidsTabbedPaneVariables();
    void SetFluidsTabbedPaneSwitchVariables();
    void SetReportPaneVariables();
    void SetReportPaneSwitchVariables();
    void ShowCircuitPipeType();
    void ShowCircuitPipeSize();
    void ShowCoaxialOuterPipeType();
    void ShowCoaxialOuterPipeSize();
    void ShowFluidType();
    void SetAutoFluidEntryLayout();
    void FillFreezingPointList();
    void FillDesignTemperatureList();
    void SelectFreezingPoint();
    void SelectDesignTemperature();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // Every input, found by walking the window, and every button show the
    // unsaved state again once their handling is over.
    void watchChanges();
    void showUnsavedStateSoon();
    // The system as a save would write it, the date aside.
    QStringList contentLines() const;
    cvn::SavedContent m_saved; // what the window last wrote or read, or held new
    bool m_unsavedStateAsked = false;
    QString m_filePath;           // the system file saved or opened, whole; empty for none
    cvn::FileClaim m_fileClaim;   // that file, while this window holds it
    cvn::KnownFiles m_knownFiles; // that file as the window last read or wrote it

    bool metric() const;

protected:
    using QWidget::metric; // the paint device's overload, beside ours
private:
    void buildWindow();
    // The pages' hooks: each page reaches the others, the overview and the
    // window's commands through them.
    void wirePages();
    void setSystemPanes();
    void refreshAll();
    void importDesignLayout(DesignModule& source);
    // The module page with module `module` of manifold `manifold` on show.
    void showModule(int manifold, int module);

    psb::BuilderModel m_b;
    BuilderPageHooks m_hooks;

    QCheckBox* m_metricCheck = nullptr;
    QTabWidget* m_tabs = nullptr;
    WindowKind m_importedKind = WindowKind::None; // kind of the design of the last import
    QWidget* m_bar = nullptr;
    QPushButton* m_save = nullptr;
    QPushButton* m_open = nullptr;
    QPushButton* m_clear = nullptr;
    QPushButton* m_import = nullptr;
    QPushButton* m_export = nullptr;
    QPushButton* m_ok = nullptr;     // cmdOK
    QPushButton* m_cancel = nullptr; // cmdCancel

    BuilderCircuitPage* m_circuitPage = nullptr;
    BuilderModulePage* m_modulePage = nullptr;
    BuilderManifoldPage* m_manifoldPage = nullptr;
    BuilderPreManifoldPage* m_preManifoldPage = nullptr;
    BuilderFluidPage* m_fluidPage = nullptr;
    BuilderOverviewPane* m_overview = nullptr;
};

} // namespace cvn
