#pragma once
// Reading back a monthly or hourly result data file that the borehole
// window's simulations wrote: lines 1 to 5 free text, line 6 the units line
// ("Units: Metric" or "Units: English"), lines 7 to 10 free text, then one
// row per time step with twelve blank-separated fields (the first empty, the
// step number, Q, Power, Power-Cooling, Power-Heating, T Borewall, Tf,
// Average Exit WT, Average EWT, Minimum EWT, Maximum EWT).

#include "contracts/core/GraphSources.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace cvn {

// The file's eight plotted columns, indexed by row 1 to stepCount (entry 0 unused).
struct ImportedResults : public ResultsGraphSource {
    bool metric = false;
    int32_t stepCount = 0;
    std::vector<double> Q, Power, TBore, Tf, ExWT, EWT, MinEWT, MaxEWT;

    void resize(int32_t steps);

    int graphType() const override { return 1; }
    int32_t numberOfTimeSteps() const override { return stepCount; }
    double EWTIn(int32_t step) const override { return at(EWT, step); }
    double TBoreIn(int32_t step) const override { return at(TBore, step); }
    double TfIn(int32_t step) const override { return at(Tf, step); }
    double ExWTIn(int32_t step) const override { return at(ExWT, step); }
    double MinEWTIn(int32_t step) const override { return at(MinEWT, step); }
    double MaxEWTIn(int32_t step) const override { return at(MaxEWT, step); }
    double PowerIn(int32_t step) const override { return at(Power, step); }
    double Qin(int32_t step) const override { return at(Q, step); }

private:
    static double at(const std::vector<double>& v, int32_t step) {
        return step >= 0 && size_t(step) < v.size() ? v[size_t(step)] : 0.0;
    }
};

enum class ResultDataError {
    None,
    CannotOpen, // missing or unreadable file
    UnitsWord,  // line 6 names neither unit system
    TooShort,   // no data row after the header lines
    BadRow,     // a row with too few fields or a field that is not a number
};

struct ResultDataRead {
    ResultDataError error = ResultDataError::None;
    int lineNumber = 0;   // 1-based line of a BadRow
    QString pastADouble;  // the field of a BadRow that is a number past what a double holds
    QString decimalComma; // why a BadRow's field written with a decimal comma ("1,5") is refused
    // Why the file was not read, naming it and the line (empty when read).
    QString message;
    ImportedResults data;
    bool ok() const { return error == ResultDataError::None; }
};

// The units word of a units line: the text after its first colon without
// surrounding blanks; none when the line has no colon.
std::optional<QString> resultUnitsWord(const QString& line);
// Which unit system a word names: "Metric" and "English" in any letter case,
// or the words the loaded language library writes (metricWord, englishWord).
// None when it names neither.
std::optional<bool> resultUnitsMetric(const QString& word, const QString& metricWord = QString(),
                                      const QString& englishWord = QString());
// The twelve fields of a data row, cut at blanks (a tab is no separator);
// missing fields are empty.
QStringList splitResultRow(const QString& row);
// A field as a number: "." reads 0; numbers are written with '.' decimals and
// ',' grouping whatever the user's locale. None when it is not a number.
std::optional<double> resultFieldNumber(const QString& field);

// Reads a whole file. Nothing is half-read: on any error the result holds no rows.
ResultDataRead readResultDataFile(const QString& path, const QString& metricWord = QString(),
                                  const QString& englishWord = QString());

// The folder of a kind under the documents folder: "\Monthly Data\" or "\Hourly Data\".
QString resultDataFolder(bool hourly);

} // namespace cvn
