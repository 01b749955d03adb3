#pragma once
// The piping window's Layout page `frmLayout`: the place of the circuit
// monitor, the tree pane `pbTreeView` (the tree, the review list, the flow
// mode list with the property grid, the calculation row with its result
// buttons, the balancing-valve button and the multi-select panel), the pane
// buttons, and the status frame of a calculation with its Stop button. It
// builds the controls and hands them over; the window wires them.

#include <QRect>
#include <array>

class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QTreeWidget;
class QWidget;

namespace cvn::piping {

class PropertyGrid;

// The controls of the Layout page (objectName = the name).
struct PipingLayoutControls {
    QWidget* frmLayout = nullptr;
    QLabel* lblPipingTitle4 = nullptr; // the page's title, lblPipingTitle_4
    QFrame* frmCircuitMonitor = nullptr;
    QFrame* Line1_0 = nullptr;
    QWidget* pbTreeView = nullptr;
    QTreeWidget* TreeView1 = nullptr;
    QWidget* pbBottom = nullptr;
    QComboBox* FlowRateTypeCombo0 = nullptr;
    PropertyGrid* PropertyWindow1 = nullptr;
    QFrame* frmCalculate = nullptr;
    std::array<QPushButton*, 2> cmdCalculate{}; // the second sits on the summary page
    QPushButton* cmdReview = nullptr;
    QPushButton* cmdDisplayOptions = nullptr;
    QPushButton* cmdPurgingOptions = nullptr;
    QPushButton* cmdExportReview = nullptr;
    QPushButton* cmdBalancingValve0 = nullptr;
    QFrame* frmMultiSelect = nullptr;
    QFrame* frmCalculateNotifications = nullptr;
    QLabel* lblCalcualteNotificationsStatus = nullptr;
    QPushButton* cmdStopCalculation = nullptr;
    QPushButton* cmdShowCircuitMonitor = nullptr;
    QPushButton* cmdTreeViewPaneDirection = nullptr;
};

// The page's controls; the status frame floats over `window`, its parent.
PipingLayoutControls buildPipingLayoutPage(QWidget* window);
// Where the review list sits in the tree pane (the results put their list
// there; the page keeps no stand-in for it).
QRect reviewListGeometry();

} // namespace cvn::piping
