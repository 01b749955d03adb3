/*
 * Rates a design by its pipe size indexes and writes the result into a ReviewState the caller
 * owns. Two lookups give the limits, one for circuit length and one for circuits per module, and
 * the checks compare the design with them. The checks share rows of the state, so where two of
 * them write the same row, the later call decides it.
 */
#include "builder/core/DesignChecks.h"

#include "builder/core/BuilderRecords.h"

namespace cvn::psb {

// The result 0 means not rated. Callers must test for it before comparing, or any positive length
// would count as too long.
double headLossLengthLimit(int s) {
    switch (s) {
    case 3:
        return 500.0;
    case 4:
        return 675.0;
    case 5:
        return 950.0;
    case 6:
        return 1200.0;
    default:
        return 0.0;
    }
}

int flushingCircuitLimit(int c, int r) {
    // Comes before the no-limit case, so circuit pipe 2 with runout 12 gives -1, not 0. It also
    // keeps c - 3 within the four table entries.
    if (r <= 6 || c < 3 || c > 6) return -1;
    if (r >= 10) return 0;
    static const int smallRunout[4] = {14, 10, 6, 4};   // runout 2 in.
    static const int mediumRunout[4] = {20, 15, 10, 6}; // runout 2 1/2 or 3 in.
    // Circuit pipe 4 with runout 8 reads mediumRunout[1], a limit of 15.
    return r <= 7 ? smallRunout[c - 3] : mediumRunout[c - 3];
}

void checkCircuitLengthHeadLoss(ReviewState& r, int s, double length) {
    const double limit = headLossLengthLimit(s);
    if (limit == 0.0) {
        r.circuitSize = r.headerSize = r.circuitNumber = ReviewMark::NotRated;
        return;
    }
    // A length equal to the limit passes: with size 3, 500 ft is good and 500.1 ft warns.
    r.circuitDiameterWarning = length > limit;
    r.circuitSize = length > limit ? ReviewMark::Warning : ReviewMark::Good;
}

void checkModuleFlushing(ReviewState& r, const ModuleConstructor* m) {
    if (!m || m->GetCircuitUBound() == 0) return;
    // A missing runout counts as size 0 and so ends as not rated.
    const int runout = m->runouts() ? m->runouts()->pipeSize : 0;
    const CircuitConstructor* first = m->circuit(0);
    if (!first) return;
    // The first circuit stands for the whole module; the pipe sizes of later circuits are not
    // looked at.
    const int circuit = first->pipeSize(0);
    if (runout <= 6) {
        r.circuitNumberWarning = false;
        r.headerSize = r.circuitNumber = ReviewMark::NotRated;
        return;
    }
    if (circuit < 3 || circuit > 6) {
        r.headerSize = r.circuitNumber = r.circuitSize = ReviewMark::NotRated;
        return;
    }
    const int limit = flushingCircuitLimit(circuit, runout);
    // A limit of 0 means no limit, hence the test for limit > 0. The count compared is the entered
    // circuitNumber, not the array bound: with runout 7 and circuit pipe 3, 14 circuits are good
    // and 15 warn.
    const bool tooMany = limit > 0 && m->circuitNumber > limit;
    r.circuitNumberWarning = tooMany;
    r.headerSize = r.circuitNumber = tooMany ? ReviewMark::Warning : ReviewMark::Good;
}

// The order of the steps matters: step 2 has the last word on the circuitNumber row, while
// circuitsPerModuleWarning is set by step 1 alone.
void reviewModuleDesign(ReviewState& r, int R, int C, double N) {
    // Step 1: the circuits-per-module row and the two warnings.
    if (R >= 7 && C >= 3) {
        // With R at 7, every N above 14 lands here. With R at 8 or 9, whole counts from 31 to 35
        // do, and 36 upwards goes to the next branch.
        if ((R == 7 && N > 14) || (R < 10 && N > 30 && N < 36)) {
            r.circuitNumberWarning = true;
            r.circuitNumber = ReviewMark::Warning;
        } else if (N > 35) {
            r.circuitsPerModuleWarning = true;
            r.circuitNumberWarning = false;
            r.circuitNumber = ReviewMark::Warning;
        } else {
            r.circuitsPerModuleWarning = false;
            r.circuitNumberWarning = false;
            r.circuitNumber = ReviewMark::Good;
        }
    } else {
        r.circuitNumberWarning = false;
        r.circuitNumber = ReviewMark::NotRated;
    }
    // Step 2: the runout row and the circuits-per-module row again.
    if (R <= 6) {
        r.circuitNumberWarning = false;
        r.headerSize = r.circuitNumber = ReviewMark::NotRated;
    } else if (C > 6 || C < 3) {
        r.headerSize = r.circuitNumber = r.circuitSize = ReviewMark::NotRated;
    } else {
        // R is at least 7 and C is 3 to 6 here, so the lookup cannot return -1.
        const int limit = flushingCircuitLimit(C, R);
        const bool tooMany = limit > 0 && N > limit;
        r.circuitNumberWarning = tooMany;
        r.headerSize = r.circuitNumber = tooMany ? ReviewMark::Warning : ReviewMark::Good;
    }
}

} // namespace cvn::psb
