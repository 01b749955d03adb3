#pragma once
// Two small instruments of the piping window. The circuit monitor
// (the content of `frmCircuitMonitor`) compares the circuits the tree holds with the required
// total circuit length and number the designer types. The flow-mode
// selector keeps its two combo boxes (`FlowRateTypeCombo_0` in the property
// pane, `FlowRateTypeCombo_1` on the Overview tab) on one mode, and the
// button row arranges the calculation buttons for that mode.

#include "piping/core/PipingNetwork.h"

#include <QFrame>
#include <QPointer>
#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace cvn {
class NumericBox;
}

namespace cvn::piping {

class PipingCircuitMonitor : public QFrame {
    Q_OBJECT
public:
    // metric: the window's MetricCheck.
    PipingCircuitMonitor(PipingNetwork& network, std::function<bool()> metric, QWidget* parent = nullptr);

    // Captions of the grid (the selector and the button texts are the selector's).
    void SetCircuitMonitorVariables();
    // The length heading and the two lengths in the current units.
    void SetCircuitMonitorSwitchVariables();
    // Recounts the circuits of the network and shows included and remaining.
    void CountIncludedCircuits();
    // The required values as stored (after a file was read).
    void showRequired();

    bool updatingControls = false;

    std::array<QLabel*, 9> PICircuitLengthLabel{};
    QLineEdit* PITotalCircuitLengthText = nullptr;
    QLineEdit* PITotalCircuitNumberText = nullptr;
    NumericBox* lengthBox = nullptr;
    NumericBox* numberBox = nullptr;

private:
    void showCounts();
    PipingNetwork& m_network;
    std::function<bool()> m_metric;
};

// The flow-mode selector: the twin combo boxes and their click handling.
class PipingFlowModeSelector : public QObject {
    Q_OBJECT
public:
    PipingFlowModeSelector(int16_t& currentFlowMode, QObject* parent = nullptr);

    // The two selectors (either may be null until its pane exists).
    void attach(QComboBox* selector0, QComboBox* selector1);
    // Refills both with "Peak Load", "Equipment", "Purge" and selects the current mode.
    void fill();
    // Selects the current mode in both without running the click handling.
    void showMode();
    // Click of selector i (0 or 1): the chosen mode becomes current, the twin follows.
    void FlowRateTypeCombo_Click(int i);

signals:
    // After a choice: the window arranges its buttons, refreshes the property grid and the summary.
    void modeChosen(int mode);

private:
    int16_t& m_mode;
    std::array<QPointer<QComboBox>, 2> m_combo;
    bool m_updating = false;
};

// The buttons of the calculation row at the top of the tree pane that show
// results: Review, Display Options, Purging Options, BV and the review export.
class PipingResultButtons : public QObject {
    Q_OBJECT
public:
    // The buttons are made in the row's container unless the window has them.
    explicit PipingResultButtons(QWidget* row, QPushButton* review = nullptr, QPushButton* display = nullptr,
                                 QPushButton* purging = nullptr, QPushButton* balancingValve = nullptr,
                                 QPushButton* exportReview = nullptr);

    // Places the buttons after cmdCalculate_0 for a mode and sets the
    // calculate captions and the two purge boxes from the purge options
    // (auto-size headers first, then auto-adjust flow).
    void arrange(int mode, QPushButton* cmdCalculate0, QPushButton* cmdCalculate1, bool autoSizeHeaders,
                 bool autoAdjustFlow, QCheckBox* chkAutoSize, QCheckBox* chkAutoFlow,
                 QPushButton* cmdBalancingValve1);
    // Tool tips (SetCircuitMonitorVariables).
    void setTexts();

    QPushButton* cmdReview = nullptr;
    QPushButton* cmdDisplayOptions = nullptr;
    QPushButton* cmdPurgingOptions = nullptr;
    QPushButton* cmdBalancingValve = nullptr; // cmdBalancingValve_0
    QPushButton* cmdExportReview = nullptr;
};

} // namespace cvn::piping
