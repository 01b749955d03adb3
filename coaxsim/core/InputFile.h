#pragma once
// The simulator's input file Quendra-input.txt: 151 numbers, one a line,
// at most 99 characters a line, '.' as decimal mark. Lines 1 to 4 are the
// run settings (start time, stop time, output step, tolerance), lines 5 to
// 151 the model inputs u[1] to u[147].
//
// Every line has one rule (range and name, in SI units) in one table; the
// reader applies it to each value it reads, and a value out of range, a line
// that is not a number or a file that is not 151 such lines is refused with
// a message in the user's language that names the file, the line and the
// input. The relations between inputs (walls thinner than their pipes, pipes
// inside each other and inside the bore, an entered resistance above that of
// the wall and the grout) are checked after the single values.

#include "coaxsim/core/ProbeModel.h"
#include "coaxsim/core/ProbeParameters.h"
#include "common/core/FileFields.h"
#include "common/core/InputRules.h"

#include <QStringList>
#include <optional>
#include <string>
#include <vector>

namespace cvn::coaxsim {

inline constexpr int InputLineCount = 151;
inline constexpr int MaxInputLineLength = 99;

enum class InputStatus { Read, Missing, Refused };

struct InputReading {
    InputStatus status = InputStatus::Missing;
    std::vector<double> values; // 151 values when read
    std::string message;        // one line, without line end, UTF-8, when not read
    int line = 0;               // the line refused (0: the file as a whole)
};

// The rule of each line (index 1 .. 151; index 0 unused). The entered
// borehole resistance (line 79) has a range only for the simulator that uses
// it; the other one reads any number there.
std::vector<InputRule> inputRules(GapVariant variant);

// Every line with the rule the reader reads it by (FileFields.h), from the
// table above. The relations between lines are checked after the single
// values: a value its rule takes may still refuse the file.
FileFields inputFileFields(GapVariant variant);

// The name of a line's input in the user's language.
QString inputName(int line);

// Why a mode's curves are refused where they give the COP cop at the fluid
// temperature fluid (C): the curves' lines and the range a run takes.
QString copRefusal(PlantMode mode, double cop, double fluid);

// Reads the file strictly and checks every value and the relations between
// them; a refused file gives the reason and no values.
InputReading readInputFile(const std::string& path, GapVariant variant = GapVariant::Correlation);

// The reader's checks on the lines of a file as text (151 of them, without
// line ends): the file (named "Quendra-input.txt"), line and reason of the
// first line refused (an empty line, text, a value out of its rule, a
// relation), none when the simulator takes them.
std::optional<InputRefusal> firstLineRefusal(const QStringList& lines,
                                             GapVariant variant = GapVariant::Correlation);

// The same checks on values already read (151 of them): the file (named
// "Quendra-input.txt"), line and reason of the first value refused, none
// when they can be simulated.
std::optional<InputRefusal> firstInputRefusal(const std::vector<double>& values,
                                              GapVariant variant = GapVariant::Correlation);

// The same checks on values already read (151 of them): an empty text when
// they can be simulated, otherwise the reason, naming the line and the input.
std::string checkInputValues(const std::vector<double>& values, GapVariant variant = GapVariant::Correlation);

} // namespace cvn::coaxsim
