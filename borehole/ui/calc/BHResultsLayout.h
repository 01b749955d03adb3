#pragma once
// The controls of the borehole window's calculation side: the Results page
// (results panel, design method, Calculate and time-step commands, the
// cooling tower / boiler frame, the hybrid system frame and the hidden option
// boxes), the results strip of the expanded layout and its quick-entry panel,
// each control named as in the window's layout ("CACalculateCommand_0",
// "CAHybridPeakSlider_1") and kept in its controls (BHResultsControls).
// Their clicks go to the handlers below, which the calculation panel gives;
// the tower up-downs' arrows step their labels here. It is handed the
// design alone.

#include "borehole/ui/calc/BHResultsControls.h"

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <array>
#include <optional>

class QGridLayout;
class QGroupBox;
class QLabel;
class QVBoxLayout;

namespace cvn {

class BoreholeDesign;

class BHResultsLayout : public QObject {
    Q_OBJECT
public:
    explicit BHResultsLayout(BoreholeDesign& design);
    ~BHResultsLayout() override;

    // ---- Handlers of the controls (the calculation panel's) ----
    virtual void CACalculateCommand_Click(int index) = 0;
    virtual void CATimeModeCbox_Click(int index) = 0;
    virtual void CATimeDataCommand_Click(int index) = 0;
    virtual void CATimeDataHourlyCommand_Click() = 0;
    virtual void CAPSBCommand_Click() = 0;
    virtual void CARecallLast_Click() = 0;
    virtual void CAPeakOnlyCheck_Click(int index) = 0;
    virtual void CAHybridSlider_Change(int index) = 0;
    virtual void CAHybridPeakSlider_Change(int index) = 0;
    virtual void CAHybridTotalSlider_Change(int index) = 0;
    virtual void CAGFunctionCheck_Click() = 0;
    virtual void cbHybridOn_Click() = 0;
    virtual void cmdUpdateLoads_Click() = 0;
    virtual void cmdResetLoads_Click() = 0;
    virtual void cmdSummaryLoads_Click() = 0;
    virtual void CACondenserCapacityUpDown_Change() = 0;
    virtual void CACoolingRangeUpDown_Change() = 0;
    virtual void CACoolingTowerFlowRateUpDown_Change() = 0;
    // The window shows metric units (its Metric On/Off).
    virtual bool metric() const = 0;

protected:
    QLabel* label(ResultsLabel family, int index) const { return ctl.label(family, index); }
    QPushButton* command(ResultsCommand command, int index) const { return ctl.command(command, index); }
    // The family a field list (heatpumps/core/PumpFields) names by its layout name.
    static std::optional<ResultsLabel> familyNamed(const char* name);
    // A label of a family, named and kept in the controls.
    QLabel* makeLabel(ResultsLabel family, int index, QWidget* parent);
    void buildResultsPage();
    void buildResultsFrame(QVBoxLayout* outer);
    void buildCommandRow(QGridLayout* grid, int row, QGroupBox* frame);
    void buildTowerFrame(QVBoxLayout* outer);
    void buildHybridFrame(QVBoxLayout* outer);
    void connectResultsPage();
    void buildStrip();
    void buildQuickEntry();
    void showTowerBoxes(double rangeMinimum, double capacityMinimum);
    void stepTowerLabel(QSpinBox* box, ResultsLabel family, int boxValue, double lowest);
    // The value a tower handler takes: the one an arrow stepped to, else the label's.
    double towerShown(ResultsLabel family);

    BoreholeDesign& d;
    BHResultsControls ctl;
    QPointer<QWidget> m_page, m_strip, m_quick;
    bool m_settingTower = false;
    std::array<double, 2> m_towerLowest{}; // condenser capacity, cooling range; in the unit shown
    std::optional<double> m_towerStep;
};

} // namespace cvn
