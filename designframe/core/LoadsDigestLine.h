#pragma once
// The line of a design file that keeps the digest of the carried loads
// (DesignCommon::loadsDigest, LinkedLoads.h), written after the results
// record. It is read by its rule as the numbers of a design file are by
// theirs: a line the rule refuses refuses the file, naming the file, the
// line and the input.

#include "designframe/core/DesignCommon.h"
#include "designframe/core/LoadsRules.h"

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <vector>

namespace cvn {

class LineReader; // common/core/TextFile.h

// A text line of a file read by a rule, listed beside the number fields
// (FileFields) of the reader: its line (counted from 1), the input's name in
// messages, and what the rule accepts.
struct TextFileField {
    int line = 0;
    QString name;
    bool (*accepts)(QStringView text) = nullptr;
    QString sample; // another text the rule accepts
};
using TextFileFields = std::vector<TextFileField>;

// The rule of the digest line: 64 hexadecimal digits (either case).
bool loadsDigestLineAccepted(QStringView line);
// The input's name in messages (text 18721).
QString loadsDigestName();

// The line written: the digest the design holds, or, for a design that holds
// none, the digest of the loads it holds (rules: its kind's).
QString loadsDigestLine(const DesignCommon& d, const LoadsRules& rules);

// Reads the line by its rule (64 hexadecimal digits, blanks around allowed)
// into lowercase digits; a refused line raises InputRefused naming the file,
// the line and the input. With `fields`, notes the line there.
QByteArray readLoadsDigestLine(LineReader& in, TextFileFields* fields = nullptr);

} // namespace cvn
