/*
 * Sizes the arrays of the pipe, fitting and unit records and sums a unit's fluid volume and pipe
 * lengths. The branch sums first recompute the unit's own part and then add the child part as it
 * stands in the record, so the child fields must be up to date before a branch sum is called. The
 * unit sums read pipe slots 0 and 1, and an empty one raises an error.
 */
#include "piping/core/PipingRecords.h"

namespace cvn::piping {

void Pipe::ReDimPipeFlowInfo(int n) {
    pipeFlowInfo.redim(0, n);
}

double Pipe::CalculateVolume() const {
    const double di = pipeDiameter[1];
    // di / 24 turns the diameter in inches into a radius in feet, and the constant is about pi
    // times the US gallons in a cubic foot. A 2 in bore over 100 ft gives (2 / 24)^2 * 23.5005 *
    // 100, about 16.3 gal.
    if (di > 0) return (di / 24) * (di / 24) * 23.5005007775888 * Length;
    return 0;
}

void PipeFitting::ReDimFittingFlowInfo(int n) {
    fittingFlowInfo.redim(0, n);
}

void PipeFittingList::ReDimFitting(int n) {
    fitting.redim(0, n);
}

void PipeFittingList::ReDimPreserveFitting(int n) {
    fitting.redimPreserve(n);
}

void PipingUnit::ReDimPipeSection(int n) {
    pipeSection.redim(0, n);
}

void PipingUnit::ReDimFittingList(int n) {
    fittingList.redim(0, n);
}

namespace {

// The object in a slot; an empty slot fails as an object that is not set.
template <typename T> T& object(const std::shared_ptr<T>& p) {
    if (!p) raise(ErrObjectNotSet);
    return *p;
}

} // namespace

void PipingUnit::calculateLocalFluidVolume() {
    localFluidVolume = 0;
    // The stored pipeFluidVolume is summed here, not a fresh CalculateVolume, so a changed
    // diameter or Length counts once the pipe's volume has been set again.
    const Pipe& pipe0 = object(pipeSection[0]);
    const Pipe& pipe1 = object(pipeSection[1]);
    if (unitType == CircuitUnit && unitTypeSpecifier[1] == 3) {
        // Coaxial circuit: the annulus between the outer pipe's bore and the
        // outside of the inner pipe (pi taken as 3.1415 for the wall here).
        const double outer = pipe0.pipeDiameter[0];
        const double inner = pipe0.pipeDiameter[1];
        const double wall = (3.1415 * (outer / 24) * (outer / 24) - 3.1415 * (inner / 24) * (inner / 24)) *
                            pipe0.Length * 7.48052;
        localFluidVolume = pipe1.pipeFluidVolume - pipe0.pipeFluidVolume - wall;
    } else {
        localFluidVolume = pipe0.pipeFluidVolume + pipe1.pipeFluidVolume;
    }
    for (int c = 0; c < fittingCategoryCount; ++c) {
        const PipeFittingList& list = object(fittingList[c]);
        for (int j = 0; j < list.fittingCount; ++j)
            localFluidVolume += object(list.fitting[j]).volume;
    }
}

void PipingUnit::calculateBranchTotalFluidVolume() {
    calculateLocalFluidVolume();
    branchTotalFluidVolume = childFluidVolume + localFluidVolume;
}

void PipingUnit::calculateLocalPipeLength() {
    localPipeLength = 0;
    for (int i = 0; i <= 1; ++i) {
        const Pipe& pipe = object(pipeSection[i]);
        // The extra equivalent length counts here but not in calculateLocalPipeOnlyLength, which
        // adds the two Lengths and leaves fittings out as well.
        localPipeLength += pipe.Length + pipe.extraEqvLength;
    }
    for (int c = 0; c < fittingCategoryCount; ++c) {
        const PipeFittingList& list = object(fittingList[c]);
        for (int j = 0; j < list.fittingCount; ++j)
            localPipeLength += object(list.fitting[j]).eqvLength;
    }
}

void PipingUnit::calculateLocalPipeOnlyLength() {
    localPipeOnlyLength = object(pipeSection[0]).Length + object(pipeSection[1]).Length;
}

void PipingUnit::calculateBranchTotalPipeLength() {
    calculateLocalPipeLength();
    branchTotalPipeLength = childPipeLength + localPipeLength;
}

void PipingUnit::calculateBranchTotalPipeOnlyLength() {
    calculateLocalPipeOnlyLength();
    branchTotalPipeOnlyLength = childPipeOnlyLength + localPipeOnlyLength;
}

} // namespace cvn::piping
