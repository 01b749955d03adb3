#pragma once
// The Circulation Pumps tab of the piping window: the list of the design's
// circulation pumps with its commands (New, Copy, Remove, Sort, Clear,
// Summary), the selected pump's name, linked element, pump power, motor
// efficiency, input power and duty (required pressure drop and flow), the
// totals, and the summary list of all pumps. Pump powers are held in kW,
// flows in gpm and pressure drops in ft of head; metric pressure drops are
// shown and typed in kPa.

#include "piping/core/PipingDesign.h"

#include <QWidget>
#include <array>

class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTreeWidget;

namespace cvn {
class NumericBox;
}

namespace cvn::piping {

class CirculationPumpPanel : public QWidget {
    Q_OBJECT
public:
    explicit CirculationPumpPanel(PipingDesign& design, QWidget* parent = nullptr);
    ~CirculationPumpPanel() override;

    void setMetric(bool metric);
    bool metric() const { return m_metric; }

protected:
    using QWidget::metric; // the paint device's overload, beside ours
public:
    // Captions, the list, the totals and the selected pump's name, link, input power and efficiency.
    void SetCirculationPumpPaneVariables();
    // Unit captions and the selected pump's power and duty in the current units.
    void SetCirculationPumpPaneSwitchVariables();
    // The selected pump's input power and the total of all pumps.
    void UpdateCirculationPumpPower();
    void SetupCircPumpSummaryListView();

    // Commands and handlers (public so that the window and tests run them as the events would).
    void PICircPumpNewCommand_Click();
    void PICircPumpCopyCommand_Click();
    void PICircPumpRemoveCommand_Click();
    void PICircPumpRenumberCommand_Click();
    void PICircPumpClearCommand_Click();
    void PICircPumpSummaryCommand_Click();
    void CircPumpList_Click();
    void pumpNameChanged();
    void pumpNameLeft();
    // Leaving a box, as the focus moving away runs it.
    void pumpPowerLeft();
    void efficiencyLeft();
    void pressureDropLeft();
    void flowRateLeft();

    int selectedCircPumpIndex() const;
    double totalCircPumpPower = 0; // kW
    bool updatingControls = false;

    // Controls (objectName = the name, indexed ones with "_<index>").
    QListWidget* CircPumpList = nullptr;
    QFrame* Frame5 = nullptr;
    QLabel* PINoCirculationPumpsEnteredLabel = nullptr;
    QLineEdit* PICirculationPumpNameText = nullptr;
    QLineEdit* txtLinkedElement = nullptr;
    std::array<QLineEdit*, 2> EKWPumpPowerText{};
    std::array<QLabel*, 2> EKWPumpPowerLabel{};
    QLineEdit* EKWPumpEfficiencyText = nullptr;
    std::array<QLabel*, 2> EKWPumpEfficiencyLabel{};
    QLabel* lblCircPumpPressureDrop = nullptr;
    QLineEdit* txtCircPumpPressureDrop = nullptr;
    QLabel* lblCircPumpFlowRate = nullptr;
    QLineEdit* txtCircPumpFlowRate = nullptr;
    QFrame* frmCircPumpPower = nullptr;
    std::array<QLabel*, 6> PICirculationPumpLabel{};
    std::array<QLabel*, 10> lblPipingTitle{}; // 1 and 9 used
    QPushButton* PICircPumpNewCommand = nullptr;
    QPushButton* PICircPumpCopyCommand = nullptr;
    QPushButton* PICircPumpRemoveCommand = nullptr;
    QPushButton* PICircPumpRenumberCommand = nullptr;
    QPushButton* PICircPumpClearCommand = nullptr;
    QPushButton* PICircPumpSummaryCommand = nullptr;
    QTreeWidget* lsvCircPumps = nullptr;
    QPushButton* cmdCircPumpSummaryExport = nullptr;

signals:
    // The pump list changed (the window enables Save and Clear).
    void pumpsChanged();
    // A linked unit's pump name changed: the property grid shows that unit again.
    void elementChanged(const QString& key);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildControls();
    void makeBoxes();
    CirculationPumpInfo* selectedPump() const;
    void setBoxText(QLineEdit* box, const QString& text);
    void enableListCommands(bool enabled);
    void selectQuietly(int index);

    NumericBox* m_powerBox = nullptr;
    NumericBox* m_efficiencyBox = nullptr;
    NumericBox* m_pressureDropBox = nullptr;
    NumericBox* m_flowRateBox = nullptr;

    PipingDesign& m_design;
    bool m_metric = false;
    int m_summarySortColumn = 0;
    Qt::SortOrder m_summarySortOrder = Qt::AscendingOrder;
};

} // namespace cvn::piping
