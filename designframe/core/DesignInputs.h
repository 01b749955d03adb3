#pragma once
// The inputs of a design, as one digest: what its results state is judged
// by. A design's results are current exactly while this digest equals the
// one its last completed run took (common/core/ResultsRecord.h), stale when
// it differs, none without a run; nothing marks the state.
//
// The digest has two parts, the design's own inputs and its loads:
//   - the design's own inputs are what its design file would write, with
//     what enters no calculation left out: the project information, the
//     names of the design's file and zone file, the loads link, the results
//     record and the stored digest of the loads. Every input a page, the
//     settings or a transfer sets is then in it, whatever its kind adds;
//   - the loads are the carried quantities that enter the kind's
//     calculation, as loadsDigest (LinkedLoads.h) gives them.

#include "common/core/ResultsRecord.h"
#include "designframe/core/DesignCommon.h"
#include "designframe/core/LoadsRules.h"

#include <QByteArray>
#include <QStringList>

namespace cvn {

// What of the part all designs share enters no calculation, put to the
// same value in every design (the copy a digest is taken of).
void leaveOutWhatEntersNoCalculation(DesignCommon& d);

// The digest of a design's own inputs (the lines of its design file, as
// leaveOutWhatEntersNoCalculation left them) followed by that of its loads.
QByteArray designInputsDigest(const QStringList& ownLines, const DesignCommon& d, const LoadsRules& rules);

// The digest of a design of any kind: its design file lines of a copy
// without what enters no calculation and without its results record. The
// kind's lines are given the copy to write (they may leave out more of it:
// what only says what the window last showed).
template <class Design, class Lines>
QByteArray designInputsDigestOf(const Design& d, const LoadsRules& rules, Lines&& designFileLines) {
    Design inputs = d;
    leaveOutWhatEntersNoCalculation(inputs);
    inputs.results = decltype(inputs.results){};
    return designInputsDigest(designFileLines(inputs), d, rules);
}

// The part of a run's digest that is the design's own inputs, and the
// part that is its loads.
QByteArray ownInputsPart(const QByteArray& digest);
QByteArray loadsPart(const QByteArray& digest);

// The state of a design's results: its record against the inputs it holds
// now (inputsDigest(d) is the kind's, found beside its design).
template <class Design> ResultsState resultsStateOf(const Design& d) {
    return d.results.hasResults() ? d.results.stateFor(inputsDigest(d)) : ResultsState::None;
}

} // namespace cvn
