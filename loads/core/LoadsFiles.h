#pragma once
// The load files exported by other programs that the loads windows read:
// Trane TRACE 700 and System Analyzer files (one layout) and comma-separated
// tables of monthly or hourly loads.

#include <QString>
#include <array>
#include <vector>

namespace cvn {

// Kind of a load file, by the last three characters of its path; each
// kind's entry in loads/core/LoadsImportFormats.h says how it is recognised.
enum class LoadsFileType : int {
    Unrecognised = 0,
    TraneSystemAnalyzer = 1,
    TraneTrace700 = 2,
    CommaSeparated = 3,
    IesAps = 4,
};
LoadsFileType loadsFileTypeOf(const QString& path);

// What is read of a Trane file: monthly and annual totals (kBtu) and peaks
// (Btu/h), indexed [month][mode] and [mode], mode 0 cooling, 1 heating.
struct TraneLoads {
    std::array<std::array<double, 2>, 12> monthlyTotal{};
    std::array<double, 2> annualTotal{};
    std::array<std::array<double, 2>, 12> monthlyPeak{};
    std::array<double, 2> annualPeak{};
};

// Reads a Trane file as a stream of fields separated by commas or line ends:
// the totals record (label, 12 cooling totals, annual cooling total, 12
// heating totals, annual heating total), any empty fields, then the peaks
// record laid out the same way. A line end right after a comma ends nothing
// more (a record may end its lines with a comma). A quoted field is text without its quotes,
// blanks around unquoted fields are ignored, an empty field counts as 0.
// A missing file raises error 53, a file that ends early error 62, a value
// field that is not a number error 13.
TraneLoads readTraneLoadsFile(const QString& path);

// One row of a comma-separated load file: the number of fields (at most 4)
// and their values by the leading-number rule (a field without a number is 0).
struct LoadsCsvRow {
    int fieldCount = 0;
    std::array<double, 4> value{};
};

struct LoadsCsvFile {
    bool kW = false; // line 1 ends in "(kW)" in any letter case
    std::vector<LoadsCsvRow> rows;
};

// The largest load, total or hour count a load or zone file may hold.
inline constexpr double kLoadsFileMaximum = 1e12;

// The most rows a loads table holds: one for each hour of a year (a
// monthly table holds 12).
inline constexpr int kLoadsTableRows = 8760;

// Reads a comma-separated load file: four header lines, then at least one
// row; blank lines after the last row are no rows. A missing file raises
// error 53; a file with no line after its four header lines raises error 62;
// a negative or absurd value error 380 naming the file and the line. Every
// row holds the fields of the first, two (an hour) or four (a month); empty
// fields past them hold nothing. A row of other fields, most often a number
// written with a decimal comma ("12,5"), raises error 13 naming the file, the
// line, the column and what was found. The rows are read up to one past the most a loads
// table holds (kLoadsTableRows + 1): a longer file is known by that row,
// the rest is not read.
LoadsCsvFile readLoadsCsvFile(const QString& path);

// Cuts a row into at most four fields at its commas (no trimming, quotes kept).
LoadsCsvRow splitLoadsCsvRow(const QString& line);

} // namespace cvn
