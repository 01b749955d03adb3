#pragma once
// The borehole layouts of the Grid Builder: its points, the editing of the
// point list, the generated patterns (rectangular grid, hollow square,
// circle) and its grid files. Lengths are held in feet; metres are a display
// and file unit only (0.3048 m per ft).

#include "common/core/FileFields.h"
#include "common/core/InputRules.h"
#include "common/core/TextFile.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace cvn::tools {

// One borehole of a layout.
struct GridPoint {
    int16_t ID = 0;
    double x = 0; // ft
    double y = 0; // ft
    int16_t group = 0;
    bool operator==(const GridPoint&) const = default;
};

// The points of a layout in list order (list position 1 is element 0).
using GridPointList = std::vector<GridPoint>;

// The largest number of points a layout holds (16-bit counts).
inline constexpr int MaxGridPoints = 32767;

// ---- Point editing ------------------------------------------------------------------------

// "+": a new point at (0, 0) in the group, numbered with the new point count,
// placed directly after the selected point (1-based; 0 = none selected, which
// appends it). Returns the new point's list position, which becomes the
// selection; 0 when the list is full.
int insertGridPoint(GridPointList& points, int selectedPoint, int16_t group);

// "-": drops the point at the 1-based position, the others keeping their
// order and numbers. Returns the selection afterwards: the point before it,
// or point 1 when the first was removed; 0 when none is left.
int removeGridPoint(GridPointList& points, int position);

// ---- Auto-build -------------------------------------------------------------------------------

enum class AutoBuildPattern : int { None = 0, RectangularGrid = 1, HollowSquare = 2, Circle = 3 };

struct AutoBuildParameters {
    AutoBuildPattern pattern = AutoBuildPattern::None;
    // Rectangular grid and hollow square: columns, rows. Circle: points.
    std::array<int16_t, 4> count{2, 2, 2, 2};
    // Grid and square: pitch along x and y, ft. Circle: radius ft, offset angle degrees.
    std::array<double, 4> distance{15, 15, 15, 15};
    std::array<double, 2> offset{0, 0}; // ft
    int16_t group = 1;
    // Hollow square sides: 0 top, 1 left, 2 right, 3 bottom.
    std::array<bool, 4> sides{true, true, true, true};
};

// The default counts and distances a pattern starts with (offsets and the
// group are kept).
void loadAutoBuildDefaults(AutoBuildParameters& parameters);

// The pattern's positions in ft, in the list order they take.
std::vector<std::array<double, 2>> autoBuildPositions(const AutoBuildParameters& parameters);

enum class AutoBuildStatus {
    Added,       // every point appended
    NoPoints,    // the pattern yields no point: nothing changed
    RepeatPoint, // a point would lie exactly on another: nothing changed
    TooMany,     // the list would exceed MaxGridPoints: nothing changed
};

// Appends the pattern's points, numbered by their list positions, all or
// none. A point exactly on an earlier one (old or new, whatever its group)
// refuses the whole build.
AutoBuildStatus autoBuild(GridPointList& points, const AutoBuildParameters& parameters);

// ---- Grid files -------------------------------------------------------------------------------

// The header line of the files this version writes.
QString gridBuilderHeader(int majorVersion, int minorVersion);

// The lines of a grid file: header, date, an empty line, the unit word and
// one "x,y,group,ID" row per point, in metres when metric.
QStringList gridBuilderFileLines(const GridPointList& points, bool metric, int majorVersion, int minorVersion,
                                 const QDate& date);

// The lines of a save, checked against the reader: a file holds each
// position rounded to two decimals in its unit, so two points that round to
// one position, or a position beyond the reader's range, would give a file
// that cannot be opened again. Such a save is refused with the reader's
// reason and the line that would not read back; nothing is written then.
// A layout without points is saved unchecked (the window saves it as is).
struct GridBuilderSave {
    QStringList lines;
    std::optional<InputRefusal> refusal; // set: the save is refused
};
GridBuilderSave gridBuilderSave(const GridPointList& points, bool metric, int majorVersion, int minorVersion,
                                const QDate& date);

enum class GridBuilderReadStatus {
    Ok,
    UnitError, // no accepted unit line (or a header of a version the files never had)
    Rejected,  // no row, a row without a usable comma, a missing field or a number out of range
};

struct GridBuilderReadResult {
    GridBuilderReadStatus status = GridBuilderReadStatus::Rejected;
    GridPointList points; // in ft, complete only when status is Ok
    QString message;      // why the file was refused, naming the file and the line
};

// Reads the lines of a grid file by the one grid-file rule set
// (engineering/core/GridFileReader.h): a file without header holds "x,y" rows
// (group 1, number 0), a file with header "x,y,group,number" rows.
GridBuilderReadResult parseGridBuilderLines(const TextLines& lines, const QString& fileName = QString());
// The same for the file at `path`; a file that cannot be read is refused
// naming it and why.
GridBuilderReadResult readGridBuilderFile(const QString& path);
// The numbers of a Grid Builder file's rows that its reader reads by a rule,
// each with its line, its place on the line and its rule, as far as the file
// reads.
FileFields gridBuilderFileFields(const TextLines& lines);

} // namespace cvn::tools
