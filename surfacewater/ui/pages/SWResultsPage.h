#pragma once
// The Results page of the surface water window: the required circuit
// lengths, the unit temperatures, capacities, efficiencies, flows and head
// losses for cooling and heating, and the summary frame above the pages
// (CATopFrame_0) that repeats the lengths and unit temperatures.

#include "surfacewater/ui/pages/SWPageSupport.h"

#include <array>

class QFrame;

namespace cvn {

class SWResultsPage : public SWPage {
public:
    explicit SWResultsPage(SWPageContext& context, QWidget* parent = nullptr);

    // Builds the summary frame (labels 3..5 of the lengths, 5..7 of the unit temperatures).
    QFrame* buildSummaryFrame(QWidget* parent);
    void setCaptions();
    void SetResultsCaptions();
    // Writes the last results, with their captions in the current units.
    void showResults();
    // Greys the mode that does not govern (0 cooling, 1 heating) and colours the other.
    void HighlightGoverningMode(int greyedMode);

    // ---- Controls (objectName = the name, indexed ones "<name>_<index>") ----
    // Index 0 cooling, 1 heating, 2 the caption; higher ones are the summary's copies.
    QGroupBox* CATitleFrame = nullptr;
    std::array<QLabel*, 2> CATopLabel{};
    QPushButton* CACalculateCommand = nullptr; // CACalculateCommand_0
    std::array<QLabel*, 6> CATotalLengthLabel{};
    std::array<QLabel*, 6> CALoopLengthLabel{};
    std::array<QLabel*, 3> CALoopNumberLabel{};
    std::array<QLabel*, 3> CAMaxParallelLoopNumberLabel{};
    std::array<QLabel*, 3> CAApproachTempLabel{};
    std::array<QLabel*, 8> CAUnitInletLabel{};
    std::array<QLabel*, 8> CAUnitOutletLabel{};
    std::array<QLabel*, 3> CATotalCapacityLabel{};
    std::array<QLabel*, 3> CAPeakLoadLabel{};
    std::array<QLabel*, 3> CAPeakDemandLabel{};
    std::array<QLabel*, 3> CAPumpCOPLabel{};
    std::array<QLabel*, 3> CASystemCOPLabel{};
    std::array<QLabel*, 3> CAFlowRateLabel{};
    std::array<QLabel*, 3> CAPrimaryHeaderFlowRateLabel{};
    std::array<QLabel*, 3> CABranchHeaderFlowRateLabel{};
    std::array<QLabel*, 3> CACircuitFlowRateLabel{};
    std::array<QLabel*, 3> CALoopLossLabel{};
    std::array<QLabel*, 3> CAHeaderLossLabel{};
    std::array<QLabel*, 3> CATotalLossLabel{};
};

} // namespace cvn
