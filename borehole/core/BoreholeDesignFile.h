#pragma once
// The borehole design file (.cvn): after the head the three design windows
// share (DesignFileHead.h), the borehole body, line by line, with the file
// version that introduced each group of lines and the value an older file
// gives.

#include "borehole/core/BoreholeDesign.h"
#include "borehole/core/BoreholeInputRules.h"
#include "common/core/FileVersion.h"
#include "common/core/TextFile.h"
#include "designframe/core/DesignFileHead.h"
#include "designframe/core/LoadsDigestLine.h"
#include "designframe/core/RunDigestLine.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace cvn {

// ---- Reading a borehole file line by its rule ---------------------------------
// Every number line of the borehole design and settings files is read by one
// of these. Text, NaN, infinity, an empty line or a value the rule refuses
// refuses the file with InputRefused naming the file, the line and the input
// in the user's language. With the reader's range checks off any finite
// number is taken (the layout tests).
double readRuledLine(LineReader& in, BhInput input);
// A whole number from min to max (a list index, a count, a check value);
// nameId is the text that names it. A count decides how many lines follow.
// A reader that lists its fields (LineReader::listFieldsIn) lists each line
// read by a rule with that rule, here and in readRuledLine.
int readIndexLine(LineReader& in, int nameId, int min, int max, bool count = false);
// A check value: any finite number, non-zero is true.
bool readFlagLine(LineReader& in);
// A stored result or a kept value that no box edits: any finite number.
double readStoredLine(LineReader& in);

// The fluid, soil, bore and pattern values that the design file and the
// settings file keep in the same order (flow rate to the active series).
// A borehole resistance not calculated is written so where the file's
// version has the line for it (the design file), else as 0 (the defaults).
void writeFluidSoilBoreBlock(TextFileWriter& w, const BoreholeDesign& d, bool notCalculatedLine = true);
void readFluidSoilBoreBlock(LineReader& in, BoreholeDesign& d, double version);
// The second pipe series as files older than version 9.1 leave it.
void setSecondPipeSeriesDefaults(BoreholeDesign& d);

// ---- Kind and version of the borehole design file -------------------------

inline const QString kBoreholeDesignKind = QStringLiteral("Borehole Design");
// The version a borehole design file is written in (10.1 added the design
// method and the results record with its state, and after it the split of
// the loads, which files written before it lack; 10.2 the digest of the
// carried loads between the record and the split; 10.5 a borehole
// resistance saved as not calculated; 10.6 the digest of the inputs of the
// record's run after the loads digest, RunDigestLine.h).
inline const QString kBoreholeDesignFileVersion = QStringLiteral("10.6");

// ---- Borehole design file -----------------------------------------------

// Every line of the borehole design file, head and body, as written.
QStringList boreholeDesignFileLines(const BoreholeDesign& d);
// The number lines of the file read by a rule, head and body (FileFields.h),
// as the reader reads them, up to the first it refuses. Lines of any number
// (stored results, check values) are not among them.
FileFields boreholeDesignFileFields(const TextLines& lines);
// The text lines of the body read by a rule (the loads digest), as the
// reader reads them, up to the first it refuses.
TextFileFields boreholeDesignFileTextFields(const TextLines& lines);

// Writes the design file whole, or leaves the previous file as it was; a
// design whose lines the reader would refuse is not written (the message
// names the input).
DesignFileResult writeBoreholeDesignFile(const QString& path, const BoreholeDesign& d);

// Reads a design file into d. The file must be a borehole design file that
// ends where its version says it ends, every number line a number its input's
// rule takes; a refusal names the file, the line and the input. The file is parsed into a copy of d that is
// committed only when every line the file's version promises was read: a
// file cut short or holding a bad value leaves d untouched and says why.
// documentsFolder: the program's documents folder (zone folder of old files).
DesignFileResult readBoreholeDesignFile(const QString& path, BoreholeDesign& d,
                                        const QString& documentsFolder);
// The same from lines already read.
// fileName names the file in messages. checkRanges false reads the layout
// alone (number lines must still hold numbers), as the layout tests do. With
// `refused`, a line a rule refused gives its file, line and input there.
DesignFileResult readBoreholeDesignLines(const TextLines& lines, BoreholeDesign& d,
                                         const QString& documentsFolder, const QString& fileName = {},
                                         bool checkRanges = true,
                                         std::optional<InputRefusal>* refused = nullptr);

} // namespace cvn
