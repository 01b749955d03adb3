#pragma once
// The piping design's results as one record with its state: the summary and
// pump-page numbers of the last completed calculation (HydraulicResults),
// none, current or stale. The window takes the engine's results at the end
// of a completed run only; an input change marks them stale; the data file
// stores the record and its state.

#include "common/core/ResultsRecord.h"
#include "piping/core/PipingCalculation.h"

#include <QStringList>

namespace cvn::piping {

using PipingResultsRecord = ResultsRecord<HydraulicResults>;

// A deep copy of a design: its units, pipes, fittings, flow states and
// pumps are new objects, so that changing the copy leaves the original as
// it was (a run that does not complete puts the design back from it).
PipingDesign deepCopy(const PipingDesign& design);

} // namespace cvn::piping
