#pragma once
// The numeric fields of a file as its reader reads them: the line of each and
// the rule the reader reads it by; a line that holds several numbers lists
// each by its place on the line. A reader lists its fields from the same
// sequence of reads it runs, so a field read without a rule cannot be listed,
// and a test can edit every listed line and see the reader refuse exactly
// what the rule refuses.

#include "common/core/InputRules.h"

#include <vector>

namespace cvn {

struct FileField {
    int line = 0;            // counted from 1
    InputRule rule;          // the rule the line's number is read by
    bool structural = false; // a count or a choice: it decides which lines follow
    int item = 0;            // the number's place among the ","-separated numbers of its line
    bool heldWhole = false;  // read rounded half to even to a whole number (and written so)
    // Also held with the other numbers of its record (a curve's coefficient
    // against the range it is used over): a value its rule accepts may still
    // refuse the file, naming the line of the record most to blame.
    bool checkedWithOthers = false;
    // A truth line (any number, true when not 0) whose truth completes a
    // choice held with others: listed so that a value it takes may refuse the
    // file on its line, but no number of a range.
    bool truth = false;
};

using FileFields = std::vector<FileField>;

} // namespace cvn
