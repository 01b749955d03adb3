#pragma once
// The test graph window of the conductivity window: temperature rise with
// its fitted line over time or ln(time), heater power and loop flow, drawn
// from the test's hourly graph table.

#include "conductivity/core/ConductivityTest.h"
#include "contracts/core/GraphOptions.h"

#include <QCheckBox>
#include <QImage>
#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>

class QChartView;
class QPainter;
class QPrinter;
class QToolButton;

namespace cvn {

class frmEcGraph2DTC : public QWidget, public GraphOptionTarget {
    Q_OBJECT
public:
    // The window draws the table of `test`, which the conductivity window owns.
    explicit frmEcGraph2DTC(const conductivity::ConductivityTest* test, QWidget* parent = nullptr);

    QCheckBox* MetricCheck() const { return m_metricCheck; }
    QCheckBox* GRGraphCheck(int i) const { return m_graphCheck[i]; }
    QCheckBox* chkGROption(int i) const { return m_option[i]; }
    QChartView* ecGraph1() const { return m_view; }

    // Rebuilds the chart from the table and shows Temp vs Time.
    void DemoTest();
    // The picture of graph g (0 Temp vs Time, 1 Temp vs ln(Time), 2 Power vs
    // Time, 3 Flow Rate vs Time) at the chart's size.
    QImage graphImage(int g);
    // The four pictures, taken without changing what the window shows.
    std::array<QImage, 4> CaptureGraphImages();
    // Writes the four graphs as <name without extension>_001.<ext> to _004.
    bool Save_Selected(const QString& fileName, QString* failure = nullptr);
    // The main window's print and save options answer here: 0 the graph on
    // show, 1 all graphs, 100 cancelled.
    void Print_Selected(int16_t option) override;
    void Save_Select_Choice(int16_t option) override;
    // The Japanese language library is loaded: the chart's own texts are the
    // fixed English ones.
    bool japaneseResources() const { return m_japaneseResources; }
    // The conductivity window this graph belongs to went away.
    void detach() { m_test = nullptr; }

    // Set by the conductivity window: its Import button's road (import, then calculate).
    std::function<void()> importAndCalculate;
    std::function<void()> onUnload;

    void GRGraphCheck_Click(int index);
    void chkGROption_Click(int index);
    // False when nothing was written (cancelled or failed).
    bool TCSaveCommand_Click();
    void TCPrintCommand_Click();
    void TCImportCommand_Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void redraw();
    void showOnly(int graph);
    bool printCurrent(QPrinter& printer, QPainter& painter, bool newPage);

    const conductivity::ConductivityTest* m_test;
    QCheckBox* m_metricCheck;
    std::array<QCheckBox*, 4> m_graphCheck{};
    std::array<QCheckBox*, 3> m_option{};
    QChartView* m_view;
    QString m_chartTitle;
    bool m_switching = false;
    bool m_unloaded = false;
    bool m_japaneseResources = false;
    bool m_printLook = false;
    bool m_saveChoiceMade = false;
    bool m_saveAllGraphs = false;
};

} // namespace cvn
