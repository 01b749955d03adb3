#pragma once
// The controls of the surface water window's pages its project report
// reads, taken from the pages' own members when the window is put together:
// those every design kind's report reads (DesignReportControls) and the
// results, fluid, soil, piping and water pages' own. A row is indexed by the
// element its page shows.

#include "designframe/ui/DesignReportControls.h"

#include <vector>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace cvn {

class SWResultsPage;
class SWFluidPage;
class SWSoilPage;
class SWPipingPage;
class SWWaterPage;
class SWExtraPowerPage;

struct SWReportControls {
    DesignReportControls common;

    // ---- Results panel ----
    std::vector<QLabel*> CALoopLengthLabel;
    std::vector<QLabel*> CALoopNumberLabel;
    std::vector<QLabel*> CAMaxParallelLoopNumberLabel;
    std::vector<QLabel*> CAApproachTempLabel;
    std::vector<QLabel*> CALoopLossLabel;
    std::vector<QLabel*> CAHeaderLossLabel;
    std::vector<QLabel*> CATotalLossLabel;
    std::vector<QLabel*> CAPrimaryHeaderFlowRateLabel;
    std::vector<QLabel*> CABranchHeaderFlowRateLabel;
    std::vector<QLabel*> CACircuitFlowRateLabel;

    // ---- Fluid page: minimum circuit flow ----
    std::vector<QLineEdit*> FLMinFlowText;
    std::vector<QLabel*> FLMinFlowUnitsLabel;

    // ---- Soil page ----
    QLineEdit* SOHeaderDepthText = nullptr;
    QLabel* SOHeaderDepthUnitsLabel = nullptr;
    QLineEdit* SOAirTempSwingText = nullptr;
    QLabel* SOSwingdegCLabel = nullptr;
    std::vector<QLineEdit*> SODayText;
    std::vector<QLineEdit*> SOCorrectedTempText;

    // ---- Piping page ----
    QComboBox* PILoopPipeSizeCombo = nullptr;
    std::vector<QRadioButton*> PISlinkyOption;
    std::vector<QRadioButton*> PICoilOption;
    QGroupBox* PIHeadLossFrame = nullptr;
    std::vector<QLineEdit*> PILoopHeadLossText;
    std::vector<QLabel*> PILoopHeadLossUnitsLabel;
    QLineEdit* PIExtraEqvLengthText = nullptr;
    QLabel* PIExtraEqvLengthUnitsLabel = nullptr;
    std::vector<QComboBox*> PIHeaderPipeSizeCombo;
    std::vector<QLineEdit*> PIHeaderNumberText;
    std::vector<QLabel*> PIHeaderLengthLabel;
    std::vector<QLineEdit*> PIHeaderLengthText;
    std::vector<QLabel*> PIHeaderLengthUnitsLabel;
    std::vector<QGroupBox*> PIHeaderHeadLossFrame;
    std::vector<QLineEdit*> PIHeaderHeadLossText;
    std::vector<QLabel*> PIHeaderHeadLossUnitsLabel;

    // ---- Water page ----
    QComboBox* WASurfaceWaterTypeCombo = nullptr;
    QLineEdit* WASurfaceAreaText = nullptr;
    QLabel* WASurfaceAreaUnitsLabel = nullptr;
    QLineEdit* WALoopPipeDepthText = nullptr;
    QLabel* WALoopPipeDepthUnitsLabel = nullptr;
    std::vector<QLineEdit*> WALoopTempText;
    std::vector<QLabel*> WALoopTempUnitsLabel;
    std::vector<QLineEdit*> WAHeaderTempText;
    std::vector<QLabel*> WAHeaderTempUnitsLabel;
};

// The pages of a surface water window, as the window puts them together.
struct SWReportPages {
    const SWResultsPage& results;
    const SWFluidPage& fluid;
    const SWSoilPage& soil;
    const SWPipingPage& piping;
    const SWWaterPage& water;
    const SWExtraPowerPage& extraPower;
};

// What those pages show for the report, from their members.
SWReportControls reportControlsOf(const SWReportPages& pages);

} // namespace cvn
