#pragma once
// The simulator's input file Quendra-input.txt: 151 numbers, one a line,
// at most 99 characters a line, '.' as decimal mark. Lines 1 to 4 are the
// run settings (start time, stop time, output step, tolerance), lines 5 to
// 151 the model inputs u[1] to u[147]. A file that cannot be read as such,
// or whose values the model cannot simulate, is refused with a message that
// names the line and the input.

#include <string>
#include <vector>

namespace cvn::coaxsim {

inline constexpr int InputLineCount = 151;
inline constexpr int MaxInputLineLength = 99;

enum class InputStatus { Read, Missing, Refused };

struct InputReading {
    InputStatus status = InputStatus::Missing;
    std::vector<double> values; // 151 values when read
    std::string message;        // one line, without line end, when not read
};

// Reads the file strictly: fewer than 151 lines, a line longer than 99
// characters, a line that is not one number (an empty line reads as 0) or
// further non-empty lines after line 151 refuse it.
InputReading readInputFile(const std::string& path);

// Checks the values that the model needs in range: an empty text when they
// can be simulated, otherwise the reason, naming the line and the input.
std::string checkInputValues(const std::vector<double>& values);

// "line 22 (u[18], antifreeze share)" and the like.
std::string describeInputLine(int line);

} // namespace cvn::coaxsim
