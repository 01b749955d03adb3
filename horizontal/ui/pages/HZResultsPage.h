#pragma once
// The Results page of the horizontal window: the lengths, temperatures,
// capacities and COPs found by Calculate, the Calculate, graph and piping
// export commands, the load balance of a cooling tower or boiler, and the
// hybrid panel that asks the loads window for split loads.

#include "horizontal/ui/pages/HZPage.h"

#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QSlider;
class QSpinBox;
class QVBoxLayout;

namespace cvn::hz {

class HZResultsPage : public HZPage {
    Q_OBJECT
public:
    explicit HZResultsPage(HZPageContext& context);
    ~HZResultsPage() override;

    void setCaptions();
    // The load balance is the commercial view's.
    void applyView(bool residential);
    // The results, the load balance and the hybrid panel as the design holds them.
    void showResults();
    // Greys the results of the side that does not control the design.
    void HighlightControllingSide(int otherMode);

    // ---- Handlers ----
    void CAHybridSlider_Change(int mode, int value);
    void CAPeakOnlyCheck_Click(int mode, bool ticked);
    void cmdUpdateLoads_Click();
    void cmdResetLoads_Click();
    void cmdSummaryLoads_Click();
    // After the hybrid Reset: Hybrid On off, the sliders at none, no split shown.
    void showHybridOff();

    // The rows of the results, top to bottom.
    enum Row {
        TotalLength,
        TrenchLength,
        TotalPipeLength,
        PipeLengthPerTrench,
        TrenchNumber,
        UnitInlet,
        UnitOutlet,
        TotalCapacity,
        PeakLoad,
        PeakDemand,
        PumpCOP,
        SystemCOP,
        FlowRate,
        SoilTempChange,
        RowCount
    };

    // ---- Controls ----
    // A row's cooling (0) and heating (1) values and its caption (2).
    std::array<std::array<QLabel*, 3>, RowCount> resultLabel{};
    std::array<QLabel*, 2> CATopLabel{};       // COOLING, HEATING
    QPushButton* CACalculateCommand = nullptr; // objectName "CACalculateCommand_0"
    QPushButton* CATimeGraphCommand = nullptr; // objectName "CATimeGraphCommand_0"
    QPushButton* CAPSBCommand = nullptr;       // Piping Export: hands the design to the piping system builder
    // The load balance sliders and their percentages: 0 and 1 here, 2 and 3
    // (percentages 4 and 6) in the window's input frame.
    std::array<QSlider*, 4> CAHybridSlider{};
    std::array<QLabel*, 7> CAPercentHybridLabel{};
    std::array<QCheckBox*, 2> CAPeakOnlyCheck{};
    // The load balance's condenser capacity, tower flow, cooling range,
    // operating hours and boiler capacity: captions and values.
    std::array<QLabel*, 5> towerCaptionLabel{}, towerValueLabel{};
    std::array<double, 2> m_towerLowest{}; // condenser capacity, cooling range; in the unit shown
    QSpinBox* CACondenserCapacityUpDown = nullptr;
    QSpinBox* CACoolingRangeUpDown = nullptr;
    QSpinBox* CACoolingTowerFlowRateUpDown = nullptr;
    std::array<QSlider*, 2> CAHybridPeakSlider{}, CAHybridTotalSlider{};
    std::array<QLabel*, 2> CAPercentPeakHybridLabel{}, CAPercentTotalHybridLabel{};
    QCheckBox* cbHybridOn = nullptr;
    QPushButton *cmdUpdateLoads = nullptr, *cmdResetLoads = nullptr, *cmdSummaryLoads = nullptr;
    QGroupBox* CAHybridFrame2 = nullptr;
    QGroupBox* CATitleFrame = nullptr;                                    // the results
    QGroupBox* CAHybridFrame = nullptr;                                   // the load balance
    std::array<QLabel*, 2> CAHybridModeLabel{}, CAHybridPanelModeLabel{}; // cooling, heating
    QLabel *CAPercentPeakLabel = nullptr, *CAPercentTotalLabel = nullptr;

private:
    void buildControls();
    // The results: a row per result, its caption and the cooling and heating values.
    void buildResultRows(QVBoxLayout* v);
    // Calculate, the time graph and the piping export.
    void buildCommands(QVBoxLayout* v);
    // Cooling tower and boiler: the results page's load balance.
    void buildLoadBalance(QVBoxLayout* v);
    // The hybrid panel: split loads asked of the loads window.
    void buildHybridPanel(QVBoxLayout* v);
    // Calculate again with the load balance changed.
    void recalculateHybrid();
};

} // namespace cvn::hz
