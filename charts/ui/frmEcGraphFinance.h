#pragma once
// The finance graph window: bar charts of the geothermal system against the
// selected conventional alternate, one of four graph types at a time, read
// from the finance window's graph data each time a type is chosen. A single
// window: its command brings it forward when it is open.

#include "charts/ui/ChartWindow.h"

class QRadioButton;
class QToolButton;

namespace cvn {

class frmEcGraphFinance : public ChartWindow {
    Q_OBJECT
public:
    explicit frmEcGraphFinance(ChartHost& host = chartHost(), QWidget* parent = nullptr);
    void Form_Load();

    QToolButton* SaveCommand = nullptr;
    QToolButton* PrintCommand = nullptr;
    std::array<QRadioButton*, 4> optGraphType{};
    ChartControl* ecGraphFinance() const { return m_chart; }

    int currentGraphType() const { return m_currentGraphType; }
    void optGraphType_Click(int index);
    void CreateAnnualGraph(ChartControl& graph);
    void CreateAnalysisGraph(ChartControl& graph);
    void CreateLifecycleGraph(ChartControl& graph);
    void SaveCommand_Click();
    void PrintCommand_Click();

protected:
    int graphCount() const override { return 4; }
    bool selectorState(int index) const override;
    void setSelectorState(int index, bool on) override;
    VbColour frameColourAfterPrint() const override { return 0x800080; }
    QPoint chartAreaOrigin() const override { return {0, 480}; }

private:
    void build(ChartControl& graph);
    int m_currentGraphType = 1;
};

} // namespace cvn
