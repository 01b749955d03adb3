#pragma once
// The piping system builder window: lays out the header network of a ground
// loop (pre-manifold, manifolds, modules, circuits) by hand or from a design
// window's results, checks it for head loss and flushing, and saves and
// reopens it as a builder file. One instance, a child of the main window.
//
// Pages: Circuits, Modules, Manifolds, Pre Manifold, Fluid; beside them the
// system overview with the module design review. The model is
// psb::BuilderModel; the window shows it and calls it.

#include "builder/core/BuilderModel.h"
#include "builder/core/DesignChecks.h"
#include "common/core/FileClaim.h"
#include "common/core/InputRules.h"
#include "contracts/core/WindowKind.h"

#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QTreeWidget;

namespace cvn {

class DesignModule;
class NumericBox;

class frmPipingSystemBuilder : public QWidget {
    Q_OBJECT
public:
    explicit frmPipingSystemBuilder(QWidget* parent = nullptr);
    ~frmPipingSystemBuilder() override;

    // ---- What the main window provides -----------------------------------------
    // One open design window the import can choose: form type 0 borehole,
    // 1 horizontal, 2 surface water, and its slot 1..50.
    struct DesignChoice {
        int formType = 0;
        int slot = 0;
        QString caption;
    };
    std::function<QList<DesignChoice>()> openDesigns;                  // in the chooser's order
    std::function<DesignModule*(int formType, int slot)> designWindow; // none when not open
    std::function<bool()> saveCancelled;                               // Corvane.saveCancelled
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
    const psb::ReviewState& review() const { return m_review; }
    QCheckBox* MetricCheck() const { return m_metricCheck; }

    // ---- Life cycle -----------------------------------------------------------------
    void Form_Load();
    void InitializeVariables();
    void InitializeManifoldLayout();
    // The save prompt: -1 keep the window open, 1 saved (or tried), 0 close.
    // Asked only while the system holds changes its file does not.
    int ConfirmSaveOnClose();
    bool hasUnsavedChanges() const { return m_unsaved; }
    // The command buttons that only read the system, or save, open or reset
    // it whole: every other one marks it unsaved when pressed.
    static const QStringList& readingCommands();

    // ---- Commands -----------------------------------------------------------------------
    void btnImport_Click();
    void btnExport_Click();
    void optImport_Click(int index);
    void PISaveCommand_Click();
    // Writes the system to path (no dialog); true when it was written.
    bool saveSystemTo(const QString& path);
    void PIOpenCommand_Click();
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
    // Every input, found by walking the window, and every command that
    // changes the system mark it unsaved when the user uses them.
    void watchChanges();
    bool m_unsaved = false;
    QString m_filePath; // the system file saved or opened, whole; empty for none
    cvn::FileClaim m_fileClaim; // that file, while this window holds it

    bool metric() const;
protected:
    using QWidget::metric; // the paint device's overload, beside ours
private:
    void buildWindow();
    QWidget* buildCircuitTab();
    QWidget* buildModuleTab();
    QWidget* buildManifoldTab();
    QWidget* buildPreManifoldTab();
    QWidget* buildFluidTab();
    QWidget* buildOverview();
    // Holds a box to its rule from the builder's rules, within the box's
    // own range: a refused entry takes the box's range default and the
    // window says why, naming the input.
    void bindRule(NumericBox* box, InputRule rule);
    // Holds a count box, which the window reads by steps of its own, to
    // its rule: a typed count the rule refuses is said, naming the input by
    // its caption.
    void guardCount(QLineEdit* edit, int captionId);
    NumericBox* lengthBox(QLineEdit* edit, double maxFt, double zeroDefault, bool alwaysReformat,
                          std::function<double*()> member);
    void refreshAll();
    void showReview();
    void importDesignLayout(DesignModule& source);
    // The module page with module `module` of manifold `manifold` on show.
    void showModule(int manifold, int module);

    // Page handlers.
    void circuitCountChanged(const QString& text);
    void circuitCountLeft();
    void singleCircuitLengthLeft();
    void circuitExtraLengthLeft();
    void flowPathClicked(int index);
    void tripsClicked(int index);
    void moduleListClicked();
    void moduleCircuitCountChanged(const QString& text);
    void moduleCircuitCountLeft();
    void returnTypeClicked(int index);
    void manifoldListClicked();
    void flowThroughClicked();
    void moduleManifoldChanged(int value);
    void manifoldNameChanged(const QString& text);
    void moduleNameChanged(const QString& text);
    void fluidTypeChosen(int index);
    void fluidTypeEdited(const QString& text);
    void freezingPointChosen(int index);
    void designTemperatureChosen(int index);
    void percentBasisClicked(int index);
    void showFluidProperties();
    void showConcentration();
    void fillModuleSummary();
    void fillManifoldSummary();

    psb::BuilderModel m_b;
    psb::ReviewState m_review;
    QList<NumericBox*> m_boxes;

    QCheckBox* m_metricCheck = nullptr;
    QTabWidget* m_tabs = nullptr;
    WindowKind m_importedKind = WindowKind::None; // kind of the design of the last import
    QWidget* m_bar = nullptr;
    QPushButton* m_save = nullptr;
    QPushButton* m_open = nullptr;
    QPushButton* m_clear = nullptr;
    QPushButton* m_import = nullptr;
    QPushButton* m_export = nullptr;
    std::array<QRadioButton*, 2> m_optImport{};
    QLabel* m_lblImport = nullptr;
    QLabel* m_lblManual = nullptr;

    // Circuits.
    QLineEdit* m_totalCircuitNumber = nullptr;
    QLineEdit* m_singleCircuitLength = nullptr;
    QLineEdit* m_circuitExtraLength = nullptr;
    QLineEdit* m_loopsPerUnit = nullptr;
    QLineEdit* m_unitNumber = nullptr;
    QLineEdit* m_unitLength = nullptr;
    QLineEdit* m_circuitSeparation = nullptr;
    QLineEdit* m_circuitSeparationExtra = nullptr;
    std::array<QRadioButton*, 3> m_flowPath{};
    std::array<QRadioButton*, 3> m_trips{};
    QComboBox* m_circuitPipeSize = nullptr;
    QComboBox* m_circuitPipeType = nullptr;
    QComboBox* m_outerPipeSize = nullptr;
    QComboBox* m_outerPipeType = nullptr;
    std::array<QLabel*, 2> m_coaxialHeadings{};
    QWidget* m_pipeFrame = nullptr;

    // Modules.
    QListWidget* m_moduleList = nullptr;
    QTreeWidget* m_moduleSummary = nullptr;
    QPushButton *m_moduleNew = nullptr, *m_moduleCopy = nullptr, *m_moduleRemove = nullptr,
                *m_moduleSort = nullptr, *m_moduleClear = nullptr, *m_moduleSummaryButton = nullptr;
    QWidget* m_noModules = nullptr;
    QLineEdit* m_moduleName = nullptr;
    QLineEdit* m_moduleCircuitNumber = nullptr;
    QComboBox* m_returnType = nullptr;
    QComboBox* m_moduleRunoutSize = nullptr;
    QComboBox* m_moduleRunoutType = nullptr;
    QSpinBox* m_moduleManifold = nullptr;
    QLabel* m_activeManifoldName = nullptr;
    std::array<QLabel*, 3> m_numberOfModules{};

    // Manifolds.
    QListWidget* m_manifoldList = nullptr;
    QTreeWidget* m_manifoldSummary = nullptr;
    QPushButton *m_manifoldNew = nullptr, *m_manifoldCopy = nullptr, *m_manifoldRemove = nullptr,
                *m_manifoldSort = nullptr, *m_manifoldClear = nullptr, *m_manifoldSummaryButton = nullptr;
    std::array<QWidget*, 2> m_noManifolds{};
    QWidget* m_flowThroughFrame = nullptr;
    QLineEdit* m_manifoldName = nullptr;
    QCheckBox* m_flowThrough = nullptr;
    QCheckBox* m_balancingValve = nullptr;
    QComboBox *m_manifoldPipeSize = nullptr, *m_manifoldPipeType = nullptr, *m_manifoldRunoutSize = nullptr,
              *m_manifoldRunoutType = nullptr;
    QLabel* m_totalManifolds = nullptr;

    // Pre-manifold.
    QCheckBox* m_usePreManifold = nullptr;
    QComboBox *m_preSize = nullptr, *m_preType = nullptr, *m_preRunoutSize = nullptr,
              *m_preRunoutType = nullptr;

    // Fluid.
    QComboBox* m_fluidType = nullptr;
    QComboBox* m_freezePoint = nullptr;
    QComboBox* m_designTemperature = nullptr;
    QCheckBox* m_autoEntry = nullptr;
    std::array<QRadioButton*, 2> m_optPercent{};
    QLineEdit* m_percent = nullptr;
    QLineEdit* m_specificHeat = nullptr;
    QLineEdit* m_density = nullptr;
    QLineEdit* m_viscosity = nullptr;
    QLineEdit* m_systemFlowRate = nullptr;
    std::array<QLabel*, 3> m_freezingLabels{};
    QWidget* m_noData = nullptr;
    QWidget* m_propertyFrame = nullptr;

    // Overview and review.
    QLabel* m_lblTotalCircuitNumber = nullptr;
    QLabel* m_lblDesignCircuits = nullptr;
    QLabel* m_lblManifoldNumber = nullptr;
    QLabel* m_lblModuleNumber = nullptr;
    QLabel* m_lblSingleLength = nullptr;
    QLabel* m_lblTotalLength = nullptr;
    std::array<std::array<QLabel*, 3>, 3> m_marks{}; // [row: circuitNumber, circuitSize, headerSize][picture]
    QLabel* m_warnDiameter = nullptr;
    QLabel* m_warnNumber = nullptr;
    QLabel* m_warnPerModule = nullptr;

    QList<NumericBox*> m_manifoldBoxes;
    QList<NumericBox*> m_moduleBoxes;
    QList<NumericBox*> m_preBoxes;
    QList<NumericBox*> m_circuitBoxes;
    QList<NumericBox*> m_fluidBoxes;
    NumericBox* m_flowBox = nullptr;
};

} // namespace cvn
