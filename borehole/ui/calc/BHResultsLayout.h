#pragma once
// The controls of the borehole window's calculation side: the Results page
// (results panel, design method, Calculate and time-step commands, the
// cooling tower / boiler frame, the hybrid system frame and the hidden option
// boxes), the results strip of the expanded layout and its quick-entry panel,
// each control named as in the window's layout ("CACalculateCommand_0",
// "CAHybridPeakSlider_1"). Their clicks go to the handlers below, which the
// calculation panel gives; the tower up-downs' arrows step their labels here.

#include "borehole/ui/calc/BHCalculationWindow.h"

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <array>
#include <optional>

class QLabel;

namespace cvn {

class BoreholeDesign;

class BHResultsLayout : public QObject {
    Q_OBJECT
public:
    explicit BHResultsLayout(BHCalculationWindow& window);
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

protected:
    // A control of the three parts (then of the window) by its objectName.
    template <typename T> T* named(const QString& objectName) const;
    QLabel* label(const char* name, int index) const;
    QWidget* widget(const char* name, int index) const;
    void buildResultsPage();
    void buildStrip();
    void buildQuickEntry();
    void showTowerBoxes(double rangeMinimum, double capacityMinimum);
    void stepTowerLabel(const char* boxName, const char* labelName, int boxValue, double lowest);
    // The value a tower handler takes: the one an arrow stepped to, else the label's.
    double towerShown(const char* labelName);

    BHCalculationWindow& w;
    BoreholeDesign& d;
    QPointer<QWidget> m_page, m_strip, m_quick;
    bool m_settingTower = false;
    std::array<double, 2> m_towerLowest{}; // condenser capacity, cooling range; in the unit shown
    std::optional<double> m_towerStep;
};

template <typename T> T* BHResultsLayout::named(const QString& objectName) const {
    for (QWidget* root : {m_page.data(), m_strip.data(), m_quick.data()})
        if (root)
            if (T* t = root->findChild<T*>(objectName)) return t;
    return w.controlsRoot().findChild<T*>(objectName);
}

} // namespace cvn
