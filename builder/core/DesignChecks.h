#pragma once
// The builder's design checks: the head loss of the circuit length against
// the circuit pipe size, the flushing of a module's circuits against its
// runout pipe size, and the module design review. They only set the marks
// and warnings of the review pane (ReviewState); they store nothing.

namespace cvn::psb {

class ModuleConstructor;

enum class ReviewMark { Good = 0, Warning = 1, NotRated = 2 };

struct ReviewState {
    bool circuitDiameterWarning = false;             // high head loss for the circuit length
    bool circuitNumberWarning = false;               // too many circuits for the runout
    bool circuitsPerModuleWarning = false;           // too many circuits per module
    ReviewMark circuitNumber = ReviewMark::NotRated; // "Circuits Per Module" row
    ReviewMark circuitSize = ReviewMark::NotRated;   // "Circuit Diameter" row
    ReviewMark headerSize = ReviewMark::NotRated;    // "Runout Diameter" row
    bool operator==(const ReviewState&) const = default;
};

// Longest circuit (ft) a circuit pipe size index carries without a head-loss
// warning: 3/4 in. 500, 1 in. 675, 1 1/4 in. 950, 1 1/2 in. 1200; 0 for a size
// the check does not rate.
double headLossLengthLimit(int circuitPipeSize);
// Most circuits a module may have for flushing, by circuit and runout pipe
// size index: -1 not rated (runout 1 1/2 in. or smaller, circuit pipe outside
// 3/4 to 1 1/2 in.), 0 no limit (runout 3 1/2 in. or larger).
int flushingCircuitLimit(int circuitPipeSize, int runoutPipeSize);

// Circuit length L (ft) against circuit pipe size s.
void checkCircuitLengthHeadLoss(ReviewState& r, int circuitPipeSize, double singleCircuitPipeLength);
// The module's circuit count against its runout and first circuit pipe; a
// module without circuits (or none) changes nothing.
void checkModuleFlushing(ReviewState& r, const ModuleConstructor* module);
// The review of runout size R, circuit pipe size C and circuits per module N.
void reviewModuleDesign(ReviewState& r, int runoutPipeSize, int circuitPipeSize, double circuitsPerModule);

} // namespace cvn::psb
