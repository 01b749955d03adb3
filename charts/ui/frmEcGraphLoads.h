#pragma once
// The loads graph windows of the Average Block Loads window: the monthly
// loads profile (frmEcGraphLoads, four series) and the hybrid loads profile
// (frmEcGraphHybrid, the ground and the supplemental shares, eight series).
// Both read the Average Block Loads window once, while they load.

#include "charts/ui/ChartWindow.h"

class QToolButton;

namespace cvn {

// What the two profile windows share: the picture buttons above the chart,
// the series boxes, the placement below the Average Block Loads window.
class LoadsProfileWindow : public ChartWindow {
    Q_OBJECT
public:
    QToolButton* TCSaveCommand = nullptr;
    QToolButton* TCPrintCommand = nullptr;
    ChartControl* ecGraphLoads() const { return m_chart; }

    void TCSaveCommand_Click();
    void TCPrintCommand_Click();
    virtual void GRGraphCheck_Click(int index) = 0;

protected:
    LoadsProfileWindow(ChartHost& host, ChartWindowKind kind, const QString& formName, int seriesCount,
                       int frameWidthTwips, QWidget* parent);
    // Size, then left centred on the main window and top below the Average Block Loads window.
    void placeWindow(int widthTwips, int heightTwips);
    VbColour frameColourAfterPrint() const override { return 0x800080; }
    QPoint chartAreaOrigin() const override { return {0, 480}; }
};

class frmEcGraphLoads : public LoadsProfileWindow {
    Q_OBJECT
public:
    explicit frmEcGraphLoads(ChartHost& host = chartHost(), QWidget* parent = nullptr);
    void Form_Load();
    void CreateGraph(ChartControl& chart);
    void GRGraphCheck_Click(int index) override;
};

class frmEcGraphHybrid : public LoadsProfileWindow {
    Q_OBJECT
public:
    explicit frmEcGraphHybrid(ChartHost& host = chartHost(), QWidget* parent = nullptr);
    void Form_Load();
    void CreateGraph(ChartControl& chart);
    void GRGraphCheck_Click(int index) override;
};

} // namespace cvn
