#pragma once
// The fuzz targets' line-aware mutation: one number of one line of a file
// replaced by a value at or past the edge of what a reader takes. A fault one
// line-edit from a sample (a value at a rule's end, the largest double, a
// text where a number belongs) is found in the first thousands of runs, where
// byte-level mutation needs millions.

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
// All values the mutation tries: the common ones, then the rules' ends.
const std::vector<std::string>& boundaryTexts();

// The number fields of a line (sign, digits, point, exponent), as offsets
// and lengths within it.
struct Span {
    size_t start = 0, length = 0;
};
std::vector<Span> numberSpans(std::string_view line);

// Replaces, chosen by the seed, one number of one line of the input by one
// of the boundary texts (a line without a number is replaced whole). The
// line ends stay as they were. An empty input comes back as one value.
std::string replaceOneNumber(std::string_view input, uint64_t seed);

// Every input one such edit makes of `input`: each number of each line (a
// line without a number whole) replaced by each boundary text in turn.
void forEachOneEdit(std::string_view input, const std::function<void(const std::string&)>& run);

} // namespace cvn::fuzz
