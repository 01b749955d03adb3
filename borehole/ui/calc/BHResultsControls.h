#pragma once
// The controls of the borehole calculation side as BHResultsLayout builds
// them: the labels by family and index (a family is one name of the window's
// layout, "CATotalLengthLabel_3" is index 3 of TotalLength), the command
// buttons of the Results page (index 0) and of the quick-entry panel (1),
// the controls that are one of their kind, and the quick-entry panel's twins
// of the input pages' boxes. A control the layout does not build is none.

#include "borehole/ui/pages/BHPageSet.h"

#include <array>
#include <cstddef>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QSlider;
class QSpinBox;

namespace cvn {

// The label families; the first thirteen are the result rows, in the
// panel's order (caption index 2, values 0 and 1).
enum class ResultsLabel {
    TotalLength,        // CATotalLengthLabel
    BoreholeLength,     // CABoreholeLengthLabel
    BoreholeNumber,     // CABoreholeNumberLabel
    UnitInlet,          // CAUnitInletLabel
    UnitOutlet,         // CAUnitOutletLabel
    PeakLoad,           // CAPeakLoadLabel
    TotalCapacity,      // CATotalCapacityLabel
    PeakDemand,         // CAPeakDemandLabel
    PumpCOP,            // CAPumpCOPLabel
    SystemCOP,          // CASystemCOPLabel
    EnergyUsage,        // CAEnergyUsageLabel
    FlowRate,           // CAFlowRateLabel
    SoilTempChange,     // CASoilTempChangeLabel
    Top,                // CATopLabel
    Title,              // BHTitleLabel
    CondenserCapacity,  // CACondenserCapacityLabel
    PercentHybrid,      // CAPercentHybridLabel
    TowerFlowRate,      // CACoolingTowerFlowRateLabel
    TowerRange,         // CACoolingTowerRangeLabel
    TowerHours,         // CACoolingTowerHoursLabel
    Hybrid,             // CAHybridLabel
    PercentPeakHybrid,  // CAPercentPeakHybridLabel
    PercentTotalHybrid, // CAPercentTotalHybridLabel
};
inline constexpr std::size_t kResultsLabelFamilies = 23;
inline constexpr std::size_t kResultsLabelIndices = 12;

inline constexpr std::array<ResultsLabel, 13> kResultRows = {
    ResultsLabel::TotalLength,   ResultsLabel::BoreholeLength, ResultsLabel::BoreholeNumber,
    ResultsLabel::UnitInlet,     ResultsLabel::UnitOutlet,     ResultsLabel::PeakLoad,
    ResultsLabel::TotalCapacity, ResultsLabel::PeakDemand,     ResultsLabel::PumpCOP,
    ResultsLabel::SystemCOP,     ResultsLabel::EnergyUsage,    ResultsLabel::FlowRate,
    ResultsLabel::SoilTempChange};

// The command buttons found on both the Results page and the quick-entry panel.
enum class ResultsCommand {
    Calculate,      // CACalculateCommand
    TimeData,       // CATimeDataCommand
    TimeDataHourly, // CATimeDataHourlyCommand
    TimeGraph,      // CATimeGraphCommand
    TimeNewGraph,   // CATimeNewGraphCommand
    TimeEcGraph,    // CATimeEcGraphCommand
};
inline constexpr std::size_t kResultsCommands = 6;

struct BHResultsControls {
    std::array<std::array<QLabel*, kResultsLabelIndices>, kResultsLabelFamilies> labels{};
    std::array<std::array<QPushButton*, 2>, kResultsCommands> commands{};
    std::array<QComboBox*, 2> timeMode{};   // CATimeModeCbox: the design method
    std::array<QCheckBox*, 2> peakOnly{};   // CAPeakOnlyCheck
    std::array<QSlider*, 4> hybridSlider{}; // CAHybridSlider: 0, 1 on the page, 2, 3 in the quick-entry panel
    std::array<QSlider*, 2> peakSlider{};   // CAHybridPeakSlider
    std::array<QSlider*, 2> totalSlider{};  // CAHybridTotalSlider
    BHTopPanelControls twins;               // the quick-entry panel's boxes that edit the pages' values
    QGroupBox* titleFrame = nullptr;        // CATitleFrame
    QGroupBox* towerFrame = nullptr;        // CAHybridFrame: the cooling tower / boiler
    QGroupBox* hybridFrame = nullptr;       // CAHybridFrame2: the hybrid system
    QLabel* capacityNote = nullptr;         // CACapacityNoteLabel
    QLabel* percentPeakLabel = nullptr;     // CAPercentPeakLabel
    QLabel* percentTotalLabel = nullptr;    // CAPercentTotalLabel
    QPushButton* pipingBuilder = nullptr;   // CAPSBCommand
    QPushButton* recallLast = nullptr;      // CARecallLast: Compare Mode Results
    QPushButton* updateLoads = nullptr;     // cmdUpdateLoads
    QPushButton* resetLoads = nullptr;      // cmdResetLoads
    QPushButton* summaryLoads = nullptr;    // cmdSummaryLoads
    QCheckBox* gFunction = nullptr;         // CAGFunctionCheck
    QCheckBox* hybridOn = nullptr;          // cbHybridOn
    QSpinBox* condenserUpDown = nullptr;    // CACondenserCapacityUpDown
    QSpinBox* rangeUpDown = nullptr;        // CACoolingRangeUpDown
    QSpinBox* flowUpDown = nullptr;         // CACoolingTowerFlowRateUpDown

    QLabel* label(ResultsLabel family, int index) const {
        return index < 0 || std::size_t(index) >= kResultsLabelIndices
                   ? nullptr
                   : labels[std::size_t(family)][std::size_t(index)];
    }
    QPushButton* command(ResultsCommand command, int index) const {
        return index < 0 || index > 1 ? nullptr : commands[std::size_t(command)][std::size_t(index)];
    }
};

} // namespace cvn
