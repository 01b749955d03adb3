#pragma once
// The per-year cash-flow tables of a finance calculation and the files they
// are written to ("FinGeoData_..." and "FinAltData_..." in the documents
// folder's Finance\Finance Data folder). Cell 0 of a line holds its label,
// cell 1 year 0 and cell y + 1 year y.

#include "finance/core/FinanceModel.h"

#include <QDateTime>
#include <QList>
#include <QStringList>

namespace cvn::fin {

struct TableCell {
    enum Kind { Empty, Text, Number } kind = Empty;
    QString text;
    double number = 0;

    static TableCell label(const QString& t) { return {Text, t, 0}; }
    static TableCell value(double v) { return {Number, QString(), v}; }
};
using TableLine = QList<TableCell>;

// Geothermal table: 7 lines (Year, CO2, Energy, Maintenance, Mechanical Room
// Lease, Water, annual total) of N + 2 cells.
struct YearlyTable {
    QList<TableLine> lines;
};

// Alternates' table: blocks 0 to 5 (block i for alternate i) of 8 lines, the
// eighth never filled; blocks of alternates not in use are empty cells only.
struct AltYearlyTables {
    YearlyTable block[6];
};

// The lines of a table with labels and zero year-0 cells, the last line
// labelled with the title word (11002 "Geothermal" or 11003 "Conventional").
YearlyTable emptyYearlyTable(int years, int lineCount, bool labelled, int titleId, const TextSource& text);

// The file lines. Text fields are quoted (embedded quotes doubled), numbers
// are written with two decimals and '.' whatever the locale; the header
// names the product, the title word and the date and time of the run.
QStringList geoYearlyFileLines(const YearlyTable& table, const QDateTime& now, const TextSource& text);
QStringList altYearlyFileLines(const AltYearlyTables& tables, const QDateTime& now, const TextSource& text);

// "FinGeoData_mm-dd-yyyy_hh_mm_ss.csv" or "FinAltData_...".
QString yearlyFileName(bool alternates, const QDateTime& now);
// A name made to end in ".csv": appended when it holds none, cut after the first otherwise.
QString csvFileName(const QString& name);
// The one finance folder of the documents folder: project files in it, the
// per-year files in its "Finance Data" folder.
inline const QString kFinanceFolderName = QStringLiteral("Finance");
QString financeProjectFolder(); // "<documents>/Finance"
// "<documents>/Finance/Finance Data", created when missing.
QString financeDataFolder();
// The second folder of the alternates' file: USERPROFILE's "my documents\Corvane\Finance\Finance Data"
// when that folder exists, else empty.
QString profileFinanceDataFolder();

// Write the files whole; false with the reason in *error when a file could not be written.
bool SaveAsCSV(const YearlyTable& table, const QString& path, const QDateTime& now, const TextSource& text,
               QString* error = nullptr);
bool SaveAsAltCSV(const AltYearlyTables& tables, const QString& path, const QDateTime& now,
                  const TextSource& text, QString* error = nullptr);

} // namespace cvn::fin
