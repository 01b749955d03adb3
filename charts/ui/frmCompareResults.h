#pragma once
// The design-method comparison window of a borehole design: fourteen results
// side by side for cooling and heating under the Design Day, Monthly and
// Hourly methods, read from the borehole window's per-method result store.
// Each borehole window keeps one of these; closing it hides it, and the next
// compare command shows it again.

#include "charts/core/CompareResults.h"
#include "charts/ui/ChartHost.h"
#include "charts/ui/DesignCharts.h"

#include <QWidget>
#include <array>

class QFrame;
class QLabel;
class QPushButton;
class QToolButton;

namespace cvn {

class frmCompareResults : public QWidget, public DesignChart {
    Q_OBJECT
public:
    explicit frmCompareResults(ChartHost& host = chartHost(), QWidget* parent = nullptr);

    QString designHomeCaption;
    // Load: fonts, fixed texts, then the fill.
    void Form_Load();
    // Finds the home window and fills every row in the unit system of the main window.
    void SetSwitchVariables();
    void cmdOK_Click();
    void cmdPrint_Click();
    bool loaded() const { return m_loaded; }

    // The label array of a row (cells 0..5 values, 6 the caption).
    const std::array<QLabel*, 7>& row(int r) const { return m_rows[size_t(r)]; }
    QString cellText(int r, int index) const;
    // The table as the window shows it (what the report prints).
    CompareTable shownTable() const;
    int homeSlot() const { return m_homeSlot; }

    // ---- DesignChart: the table filled again while the window shows it ----
    void readHomeAgain() override {
        if (m_loaded) SetSwitchVariables();
    }
    DesignHome followedHome() const override { return m_loaded ? DesignHome{0, m_homeSlot} : DesignHome{}; }

    QFrame* compareFrame = nullptr;
    std::array<QLabel*, 2> CATopLabel{};
    QLabel* designDayLbl = nullptr;
    QLabel* monthlyLbl = nullptr;
    QLabel* hourlyLbl = nullptr;
    QLabel* designDayLbl2 = nullptr;
    QLabel* monthlyLbl2 = nullptr;
    QLabel* hourlyLbl2 = nullptr;
    QToolButton* cmdPrint = nullptr;
    QPushButton* cmdOK = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    ChartHost& m_host;
    std::array<std::array<QLabel*, 7>, CompareRowCount> m_rows{};
    int m_homeSlot = 0;
    bool m_loaded = false;
};

// The comparison report of a comparison window (the report layer shows it).
void PrintCompareReport(frmCompareResults& window);

} // namespace cvn
