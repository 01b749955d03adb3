#pragma once
// Grid files: lists of borehole positions in the documents folder's
// "Grid Files" folder. A file holds a unit line ("English" or "Metric" in one
// of six spellings), optionally behind a three-line header such as the Grid
// Builder writes, and then one "x,y[,...]" line per borehole. Positions are
// held in metres; feet are converted with 0.304799 m per ft.

#include "common/core/TextFile.h"
#include "common/core/Units.h"
#include <QLocale>
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace cvn {

// The marker of "no grid file in use".
inline const char* const kNoGridFile = "CVN_No_Grid_File";
// The file the Create action writes.
inline const char* const kCreatedGridFile = "gridfile.txt";
// Metres per foot of an English grid file.
inline constexpr double kGridFileMetresPerFoot = units::MetrePerFootFile;

// Positions of a layout as the window holds them: points 0..n by coordinates
// 0..2 (x, y and a spare), in metres; every access outside the current bounds
// raises VbError 9. A new array is empty.
class GridArray {
public:
    // New bounds: points 0..upperPoint, coordinates 0..2, all 0.
    void redim(int upperPoint);
    int upperPoint() const { return static_cast<int>(m_values.size()) - 1; }
    double at(int point, int coordinate) const;
    void set(int point, int coordinate, double value);
    bool operator==(const GridArray&) const = default;

private:
    std::vector<std::array<double, 3>> m_values;
};

struct GridPoint {
    double x = 0; // m
    double y = 0; // m
    bool operator==(const GridPoint&) const = default;
};

enum class GridReadStatus {
    Ok,
    UnitLineRejected, // no accepted unit line (or a header version between 0 and 7)
    BadBoreholeLine,  // a refused borehole row, a duplicate position, no rows, more than 32767
    ReadError,        // a missing or unreadable file
};

struct GridReadResult {
    GridReadStatus status = GridReadStatus::ReadError;
    std::vector<GridPoint> points; // complete only when status is Ok
    bool metricFile = false;
    QString detail;    // what went wrong, for the user
    TextLines lines;   // the lines read, when status is Ok
    QByteArray digest; // the SHA-256 of the file's bytes, read by readGridFile
    bool ok() const { return status == GridReadStatus::Ok; }
};

// The "Grid Files" folder of the documents folder (created when asked).
QString gridFilesFolder(bool create = false);
// A grid file name relative to the folder ("a.txt" or "old\a.txt") as a path;
// empty for a name that would leave the folder.
QString gridFilePath(const QString& relativeName);

// The version of a grid file's first line: the leading number of its last four characters (0 when none).
double gridFileVersion(const QString& firstLine);
// One of "English", "ENGLISH", "english", "Metric", "METRIC", "metric".
bool isGridUnitLine(const QString& line);

// Read a grid file's lines (the file's text as read from disk) by the one
// grid-file rule set (engineering/core/GridFileReader.h); a refusal's detail
// names the file and the line.
GridReadResult parseGridLines(const TextLines& lines, const QString& fileName = QString());
// Read a grid file; a missing or unreadable file gives ReadError.
GridReadResult readGridFile(const QString& path);

// The lines of the rectangular grid as Create writes them: the unit word
// ("metric" or "english"), then x,y for i = 0 .. while i <= rowsAcross - 1
// and within it j = 0 .. while j <= rowsDown - 1, at i x s, j x s, each with
// "##0.00" and a point decimal separator. s is the separation in feet, or in
// metres (x 0.3048) for a metric file.
QStringList rectangularGridLines(double rowsAcross, double rowsDown, double separationFt, bool metric);
// Write them whole to the path (CR LF). Returns false with the reason when the file could not be written.
bool writeRectangularGridFile(const QString& path, double rowsAcross, double rowsDown, double separationFt,
                              bool metric, QString* error = nullptr);

// The lines of the grid data list: the header (the point word, tab, X, tab, Y)
// and "n:\tx,\ty" per point with "###0.00", in metres or (metric false) feet.
QStringList gridPointListLines(const std::vector<GridPoint>& points, bool metric, const QString& pointWord,
                               const QLocale& locale);

} // namespace cvn
