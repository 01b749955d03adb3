#pragma once
// The line of a design file that keeps the digest of the inputs of its
// results' run (ResultsRun::runInputs: the design's own inputs and its
// loads, DesignInputs.h), written after the loads digest. The results a
// file keeps current open current only while the inputs read digest to it:
// a value edited in the file, by hand or by another program, opens them out
// of date. A file older than the line trusts the state it stored, as it
// always did.

#include "common/core/ResultsRecord.h"
#include "designframe/core/LoadsDigestLine.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

namespace cvn {

class LineReader; // common/core/TextFile.h

// The rule of the line: 128 hexadecimal digits (either case), blanks around
// allowed; 128 zeros say that no run's inputs are known (a record without
// results, or whose run's inputs no digest gives).
bool runDigestLineAccepted(QStringView line);
// The input's name in messages (text 20174).
QString runDigestName();

// The line written for a record: the digest of its run's inputs, or zeros.
QString runDigestLine(const ResultsRun& run);

// Reads the line by its rule into lowercase digits; none (empty) for zeros.
// A refused line raises InputRefused naming the file, the line and the
// input. With `fields`, notes the line there.
QByteArray readRunDigestLine(LineReader& in, TextFileFields* fields = nullptr);

// After a file's results record and its digest line are read: the results
// are those of the run whose inputs' digest it kept, current while the
// inputs read digest to it (a digest of zeros: of inputs not known, so out
// of date), whatever state the file stored beside them.
void takeRunDigest(ResultsRun& results, const QByteArray& runDigest);

} // namespace cvn
