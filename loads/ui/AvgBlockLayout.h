#pragma once
// The controls of the Average Block Loads window, built into the window with
// their objectNames and kept in the window's control sets (the shared loads
// pane's in LoadsPaneControls, the others in AvgBlockControls): the design-day pane, the design conditions,
// the heat pump panel and the monthly table. The window wires them, but for the table's cells and commands,
// whose clicks go to copies of the hooks (the layout itself need not outlive buildControls).

#include "loads/ui/LoadsPaneControls.h"

#include <QPointer>
#include <array>
#include <functional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace cvn {

// The window's controls beyond the shared loads-pane set.
struct AvgBlockControls {
    std::array<QPointer<QLineEdit>, 2> LOInletTempText;
    QPointer<QLineEdit> FLFlowRateText;
    QPointer<QLabel> LOFlowRateLabel, LOFlowRateUnitsLabel, LOSpecLabel5, rangeErrorLbl, lblHourlyData;
    QPointer<QComboBox> LOMfgCombo, LOSeriesCombo, LOPumpNameCombo;
    QPointer<QPushButton> LOEqvHoursCommand2, cmdResetLoads, cmdUpdateLoads, loadsGraphCommand1;
    QPointer<QGroupBox> fraImport;
    std::array<QPointer<QPushButton>, 8> cmdImport; // 1..7 used
    std::array<QPointer<QLabel>, 15> lblEqvHours;
    std::array<QPointer<QLabel>, 8> imgLinkLight;
};

class AvgBlockLayout {
public:
    struct Hooks {
        std::function<void(int)> totalClicked;  // a monthly total cell
        std::function<void(int)> peakClicked;   // a monthly peak cell
        std::function<void(int)> importClicked; // a command of the monthly table
    };

    AvgBlockLayout(QWidget* window, LoadsPaneControls& pane, AvgBlockControls& controls, Hooks hooks);
    void buildControls();

private:
    void buildDesignDayPane(QGroupBox* zoneFrame);
    void buildPumpPanel(QGroupBox* zoneFrame);
    void buildMonthlyPane();

    QWidget* m_window;
    LoadsPaneControls& m_pane;
    AvgBlockControls& m_c;
    Hooks m_hooks;
};

} // namespace cvn
