#pragma once
// The one reader of grid files (lists of borehole positions), with one rule
// set for every part of the program that reads them: the grid builder, the
// borehole window and the g-function.
//
// A file holds a unit line ("English" or "Metric" in one of six spellings),
// optionally behind the three-line header the grid builder writes (version 7
// or later), and then one borehole a line: "x,y" in a plain file,
// "x,y,group,number" (or "x,y") behind the header. Every number must be a
// whole field with a point as decimal mark; a row written with decimal commas between
// semicolons ("4,57;0,00") is read as meant, while a comma-separated row
// with more fields than the file's form is refused rather than guessed at.
// Blank lines after the last row are no rows; two boreholes at one position
// are refused. A refusal names the file and the line.

#include "common/core/FileFields.h"
#include "common/core/InputRules.h"
#include "common/core/TextFile.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <utility>
#include <vector>

namespace cvn {

inline constexpr int MaxGridFileBoreholes = 32767;
// How far from the origin a borehole may stand, in the file's units.
inline constexpr double MaxGridCoordinate = 100000.0;

struct GridFileRow {
    int line = 0; // 1-based line of the file
    double x = 0; // in the file's units (ft or m)
    double y = 0;
    int group = 1; // behind the builder's header only: 16-bit, rounded half to even
    int id = 0;
};

struct GridFileContents {
    bool metric = false;        // the unit line says Metric
    bool builderHeader = false; // the file has the builder's header and four-field rows
    std::vector<GridFileRow> rows;
};

// A refusal of the reader; unitLine tells a header or unit line that is not
// one of a grid file from a refused borehole row.
class GridFileRefused : public InputRefused {
public:
    GridFileRefused(InputRefusal refusal, bool unitLine)
        : InputRefused(std::move(refusal)), m_unitLine(unitLine) {}
    bool unitLine() const { return m_unitLine; }

private:
    bool m_unitLine;
};

// The version of a grid file's first line: the number after "Version ",
// read whole ("10.12" is 10.12); 0 when the line states none (a plain grid
// file, whose first line is its unit line).
double gridHeaderVersion(const QString& firstLine);
// The version of the grid files this program writes; a file of a later
// version may hold lines it would misread and is refused on line 1.
inline constexpr double NewestGridFileVersion = 10.0;
// One of "English", "ENGLISH", "english", "Metric", "METRIC", "metric".
bool isGridUnitWord(const QString& line);

// Reads the lines of a grid file; throws GridFileRefused naming the file and
// the line of the first thing refused. With `fields`, each number of each
// borehole line is listed there with the rule it is read by (FileFields.h).
GridFileContents parseGridFile(const TextLines& lines, const QString& fileName, FileFields* fields = nullptr);
// The number fields of a grid file's borehole lines as the reader reads them,
// up to the first line it refuses.
FileFields gridFileFields(const TextLines& lines);
// Refuses (GridFileRefused, naming the file, the later bore's line and both
// bores) two bores closer than spacing (m) once taken to metres; spacing 0:
// two bores at one place.
void refuseBoresCloserThan(const GridFileContents& c, const QString& fileName, double spacing);
// Reads a grid file from disk; a missing or unreadable file raises its VbError (53, 75).
GridFileContents readGridFile(const QString& path, const QString& fileName);

} // namespace cvn
