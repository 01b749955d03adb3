#pragma once
// The hybrid summary of a borehole or horizontal design (its home window):
// peak and annual loads split between the ground loop and the supplemental
// equipment, cooling and heating, as values and percentages. It follows the
// main window's Units menu and opens the hybrid loads graph.

#include "charts/core/HybridSummary.h"
#include "charts/ui/ChartHost.h"
#include "charts/ui/DesignCharts.h"
#include "contracts/core/UnitSwitchWindow.h"

#include <QWidget>
#include <map>

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QToolButton;

namespace cvn {

class frmHybridSummary : public QWidget, public DesignChart, public UnitSwitchWindow {
    Q_OBJECT
public:
    explicit frmHybridSummary(ChartHost& host = chartHost(), QWidget* parent = nullptr);

    QString designHomeCaption;
    void Form_Load();
    void SetSwitchVariables();
    void MetricCheck_Click();
    void setMetricCheck(int value) override;
    void cmdOK_Click();
    void loadsGraphCommand_Click(int index);

    // Labels by array ("lblTotal", "lblGeo", "lblHybrid") and index.
    QLabel* label(const QString& array, int index) const;
    const HybridLoads& loads() const { return m_loads; }

    // ---- DesignChart: the values read again (SetSwitchVariables) ----
    void readHomeAgain() override { SetSwitchVariables(); }
    DesignHome followedHome() const override { return m_home; }

    QFrame* frmCompare = nullptr;
    std::array<QLabel*, 2> CATopLabel{};
    QGroupBox* fraPeaks = nullptr;
    QGroupBox* fraTotals = nullptr;
    QCheckBox* MetricCheck = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdPrint = nullptr;
    QToolButton* loadsGraphCommand = nullptr; // index 1

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    ChartHost& m_host;
    std::map<QString, std::map<int, QLabel*>> m_labels;
    DesignHome m_home;
    HybridLoads m_loads;
    bool m_unloaded = false;
};

} // namespace cvn
