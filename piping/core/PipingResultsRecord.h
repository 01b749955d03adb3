#pragma once
// The numbers a completed hydraulic calculation leaves for the summary and
// the pump page, and the design's record of them with the digest of the
// inputs their run read: their state (none, current or stale) follows from
// the inputs the design holds (pipingInputsDigest; see
// common/core/ResultsRecord.h). Units: gpm, ft, ft of head, ft/s, hp.

#include "common/core/ResultsRecord.h"
#include "piping/core/PipingRecords.h"

#include <array>
#include <vector>

namespace cvn::piping {

// What a calculation leaves for the summary and the pump page.
struct HydraulicResults {
    // False until a calculation completes; a refused, stopped or failed run
    // leaves it false so that nothing shows zeros as results.
    bool available = false;
    // Purge: the GHX module runout whose circuits purge slowest.
    double purgeFlowRate = 0;     // gpm
    double purgePressureDrop = 0; // ft of head
    double purgePumpPower = 0;    // hp
    // Purge: the whole system (its purge flow and the first root's head).
    double systemPurgeFlowRate = 0;     // gpm
    double systemPurgePressureDrop = 0; // ft of head
    std::array<double, kFlowModeCount> minCircuitReynoldsNumber{};
    std::array<double, kFlowModeCount> maxCircuitReynoldsNumber{};
    double totalCircuitPipeLength = 0;                          // ft
    std::array<double, kFlowModeCount> maxModulePressureDrop{}; // ft of head
    std::array<double, kFlowModeCount> systemPumpPower{};       // hp
    std::array<double, kFlowModeCount> pumpPowerPer100Tons{};   // hp per 100 tons
    int moduleCount = 0;
    // Per GHX module runout, in unit order.
    std::vector<int> moduleRunoutIndices;
    std::vector<double> moduleAverageVelocity;
    std::vector<double> moduleAverageReynoldsNumber;
    std::vector<int> moduleCircuitCount;
    bool balancingValveButtonsShown = false;
    // The purge-flow adjustment ended on the target velocity (or did not run).
    bool purgeFlowSettled = true;
    // The passes ended with every pipe flow settled (not at the pass limit).
    bool flowsSettled = true;
};

using PipingResultsRecord = ResultsRecord<HydraulicResults>;

} // namespace cvn::piping
