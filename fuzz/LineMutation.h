#pragma once
// The fuzz targets' line-aware mutation: one number of one line of a file
// replaced by a value at or past the edge of what a reader takes. A fault one
// line-edit from a sample (a value at a rule's end, the largest double, a
// text where a number belongs) is found in the first thousands of runs, where
// byte-level mutation needs millions.

#include "common/core/FileFields.h"
#include "common/core/InputRules.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace cvn::fuzz {

// The values every target tries: 0, -1, 1e-300, 1e300, the largest double
// (as C and as the old writer print it), the smallest normal and subnormal
// numbers and their negatives, nan, inf, a text and nothing.
const std::vector<std::string>& commonBoundaryTexts();

// Adds a rule's ends, their negatives and the values just past and just
// inside them (the next double and a step of a thousandth; for whole numbers
// one), and beside an end of 0 the smallest normal and subnormal numbers, to
// the values the mutation tries.
void addRuleEnds(const InputRule& rule);
void addRuleEnds(double min, double max, bool integer = false);
// Those values of a rule from min to max (either may be nan: no end).
std::vector<double> ruleEndValues(double min, double max, bool integer);
// All values the mutation tries: the common ones, then the rules' ends.
const std::vector<std::string>& boundaryTexts();

// The number fields of a line (sign, digits, point, exponent), as offsets
// and lengths within it.
struct Span {
    size_t start = 0, length = 0;
};
std::vector<Span> numberSpans(std::string_view line);
// The number a field list's item names on a line: on a line of several
// ","-separated fields the first number of field `item` (the field whole
// when it holds none), else the item-th number; the line whole when there
// is no such number.
Span itemSpan(std::string_view line, int item);

// Replaces, chosen by the seed, one number of one line of the input by one
// of the boundary texts (a line without a number is replaced whole). The
// line ends stay as they were. An empty input comes back as one value.
std::string replaceOneNumber(std::string_view input, uint64_t seed);

// The walk over the edits a reader's own field list names: each number
// line of the target's files with the rule it is read by. setLineRules
// takes the list (and adds its rules' ends to the values above); each
// nextRuledEdit then makes the next edit of the walk, of whatever input it
// is given. The walk takes the rules' ranges in turn (one group of lines a
// range, since rules of one range have the same values), and within a
// range each value, those the rule takes first, on each of its lines in
// the file's order: every line of a range has each of its values within
// ruledGroupCount() times its lines times its values steps, and each value
// reaches the first lines of every range early. A step that would leave
// the input as it is goes on to the next. The counts and choices of the
// list (which decide the lines that follow) are left to the random edits.
// Without a list, or where the input has no such line, it is a random edit
// as above.
void setLineRules(const FileFields& fields);
// A target's way to hand its list over: the list `fieldsOfInput` gives of
// the input at hand, on the first input whose list is not empty (a run
// starts with the target's seeds, the program's own files). A target calls
// it on every input its reader took, and only then: the replay's check of
// the list tells by it a line the reader refuses (takeReaderTook).
void setLineRulesOnce(const std::function<FileFields()>& fieldsOfInput);
// Whether setLineRulesOnce was called since the last call of this one.
bool takeReaderTook();
// The list handed over (empty when none was).
const FileFields& lineRules();
std::string nextRuledEdit(std::string_view input);
size_t ruledGroupCount();

// Every input one such edit makes of `input`: each number of each line (a
// line without a number whole) replaced by each boundary text in turn.
void forEachOneEdit(std::string_view input, const std::function<void(const std::string&)>& run);

} // namespace cvn::fuzz
