#pragma once
// The state a results record was read in (or left in by a run), whatever
// inputs a design holds now: what a file reader's tests compare, since the
// design state itself also follows the loads a window gives it afterwards.
#include "common/core/ResultsRecord.h"

namespace cvn::test {

inline ResultsState stateAsRead(const ResultsRun& r) {
    if (!r.hasResults()) return ResultsState::None;
    return r.runInputs() == unknownInputs() ? ResultsState::Stale : ResultsState::Current;
}

} // namespace cvn::test
