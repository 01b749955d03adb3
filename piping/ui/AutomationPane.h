#pragma once
// The automation panel of the piping window (`AUTabs`): the presets the GHX
// module builder starts from for a GHX module, a manifold and a
// pre-manifold, the list of pipe sizes the header auto-size may use with the
// type each size gets, the analytic inputs (limits of the summary, peak load,
// purge pump efficiency) and the balancing-valve parameters. The pane edits
// the design's AutomationPresets, AnalyticInputs and PipeSizeOptions, which
// it holds in US units; the boxes show metric units when the window's
// metric switch is on. Indexed controls are named "<name>_<index>".

#include "piping/core/PipingDesign.h"

#include <QWidget>
#include <array>
#include <functional>
#include <vector>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QTabWidget;

namespace cvn {
class NumericBox;
struct BoxConfig;
} // namespace cvn

namespace cvn::piping {

struct PipingInputRules;

class AutomationPane : public QWidget {
    Q_OBJECT
public:
    explicit AutomationPane(PipingDesign& design, QWidget* parent = nullptr);
    ~AutomationPane() override;

    // The window's metric switch (MetricCheck); the caller then runs
    // SetAutomationPaneSwitchVariables under updatingControls.
    void setMetric(bool metric) { m_metric = metric; }
    bool metric() const { return m_metric; }

protected:
    using QWidget::metric; // the paint device's overload, beside ours
public:
    // Captions, the pipe lists and the whole-number boxes.
    void SetAutomationPaneVariables();
    // Unit captions, the boxes with units, then the list of available sizes.
    void SetAutomationPaneSwitchVariables();
    // Draws lsvPipeSizes from the size options.
    void FillPipeSizeList();

    // Handlers (public so that the window and tests run them as the events would).
    void sizeChosen(QComboBox* combo, int16_t& field);
    void typeChosen(QComboBox* combo, int16_t& field);
    void cbxReturnType_Click(int i);
    void cbxPipeTypeAssignmentSize_Click();
    void cbxPipeTypeAssignmentType_Click();
    void lsvPipeSizes_ItemCheck(QListWidgetItem* item);

    NumericBox* box(const QString& objectName) const;

    // Set while the window writes its own controls.
    bool updatingControls = false;

    QTabWidget* AUTabs = nullptr;
    QTabWidget* PICircuitInfoTabs = nullptr;
    QLabel* lblPipingTitle = nullptr;
    std::array<QLabel*, 12> lblGHXTitle{};
    std::array<QLabel*, 7> lblExtra{};
    std::array<QLineEdit*, 3> txtCircuitNumber{}, txtSectionOutletSeparation{},
        txtSectionOutletExtraSeparation{}, txtLeadPipeDistance{}, txtLeadPipeExtraDistance{};
    std::array<QComboBox*, 3> cbxSectionOutletPipeSize{}, cbxSectionOutletPipeType{}, cbxLeadPipeSize{},
        cbxLeadPipeType{}, cbxReturnType{};
    std::array<QLabel*, 3> lblCircuitNumber{}, lblSectionOutletPipeSize{}, lblCircuitSeparation{},
        lblLeadDistance{}, lblLeadPipeSize{}, lblReturnType{};
    QLineEdit *txtCircuitLength = nullptr, *txtCircuitExtraLength = nullptr,
              *txtCircuitsPerParallelLoop = nullptr, *txtCircuitsPerOneWayLength = nullptr;
    QComboBox *cbxCircuitPipeSize = nullptr, *cbxCircuitPipeType = nullptr;
    QLabel *lblCircuitLength = nullptr, *lblCircuitPipeSize = nullptr, *lblCircuitsPerParallelLoop = nullptr,
           *lblTotalCircuitsPerOneWayLength = nullptr;
    QListWidget* lsvPipeSizes = nullptr;
    QGroupBox* frmPipeTypes = nullptr;
    std::array<QLabel*, 2> lblPipeTypeAssignment{};
    QComboBox *cbxPipeTypeAssignmentSize = nullptr, *cbxPipeTypeAssignmentType = nullptr;
    QLineEdit *txtMinReynolds = nullptr, *txtMaxReynolds = nullptr, *txtMaxPDperGHX = nullptr,
              *txtPressureDropImbalance = nullptr, *txtPeakLoad = nullptr, *txtMaxPurgeFlowRate = nullptr,
              *txtMaxPurgePD = nullptr, *txtPurgePumpMotorEfficiency = nullptr;
    std::array<QLineEdit*, 3> txtBalancingValve{};
    QLabel *lblReynoldsRange = nullptr, *lblto = nullptr, *lblPressureDropMaxWarning = nullptr,
           *lblMaximumImbalance = nullptr, *lblPeakLoad = nullptr, *lblMaxPurgeFlowRate = nullptr,
           *lblMaxPurgePD = nullptr, *lblPurgePumpMotorEfficiency = nullptr,
           *lblPipeDiametertoDepth = nullptr;
    std::array<QLabel*, 3> lblBalancingValve{};

private:
    void buildPane();
    void buildElementPages();
    void buildPipeSizesPage();
    void buildAnalyticsPage();
    void buildBalancingValvesPage();
    void connectLists();
    void makeBoxes();
    void makePresetBoxes(const PipingInputRules& rules);
    void makeValveBoxes(const PipingInputRules& rules);
    void makeAnalyticBoxes(const PipingInputRules& rules);
    // A box of the pane: `whole` for a box the unit switch does not rewrite.
    NumericBox* add(QLineEdit* e, BoxConfig c, std::function<double()> get, std::function<void(double)> set,
                    bool whole);
    void fillTypeList(QComboBox* combo, int16_t typeIndex);
    void fillSizeList(QComboBox* combo, int16_t sizeIndex);

    PipingDesign& m_design;
    bool m_metric = false;
    std::vector<NumericBox*> m_boxes;
    std::vector<NumericBox*> m_wholeBoxes; // written by SetAutomationPaneVariables
    std::vector<NumericBox*> m_unitBoxes;  // written by SetAutomationPaneSwitchVariables
};

} // namespace cvn::piping
