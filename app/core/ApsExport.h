#pragma once
// The APS results export: the hourly results of the borehole window's last
// hourly simulation (APS_tempData.txt in the documents folder) read into six
// hourly variables and written as the XML document that the APS converter
// turns into an APS results file.
//
// The converter (XML to APS) is an outside library that exists only for
// Windows. ApsTransform is its interface; the implementation this program
// has reports that the format is unavailable, so the export ends with the
// XML document.

#include <QByteArray>
#include <QString>
#include <array>
#include <vector>

namespace cvn::app {

// The six variables, in index order.
const std::array<QString, 6>& apsVariableNames();

struct ApsResults {
    int recordCount = 0;
    // Record r (1-based, file order) at index r; index 0 stays empty.
    std::array<std::vector<double>, 6> columns;
    std::array<QString, 6> units;
};

enum class ApsReadResult {
    Ok,
    BadUnitDesignation, // line 6 names neither "English" nor "Metric": message 9059
    Failed,             // a record count below 0 or a token that is not a number: no message
};

// Reads the hourly results file. A missing file raises error 53; a file that
// ends before line 7, or holds no line after line 10, raises error 62.
ApsReadResult readAPSTempData(const QString& path, ApsResults& results);

// Splits a record line into the tokens t0 to t7 (text after t7 is ignored,
// tokens past the end of the line are empty).
std::array<QString, 8> apsRecordTokens(const QString& line);

// The number of days of N hourly records: N / 24, rounded half to even.
int apsDayCount(int recordCount);
struct ApsDate {
    int day = 0;
    int month = 0;
};
// The last day of data, counting from 1 January in a year of 365 days: the
// first month whose running total of days reaches D; D = 0 gives day 0 of
// month 1, a D above 365 gives month 0 and day D.
ApsDate apsEndDate(int dayCount);

// The question asked when the record count is not a whole number of days
// (empty when it is): "There seems to be a problem with the header
// information." ... "Do you wish to continue?".
QString apsCountQuestion(int recordCount);

// The XML document of the results.
QByteArray apsXmlDocument(const ApsResults& results);

// The XML-to-APS converter.
class ApsTransform {
public:
    virtual ~ApsTransform() = default;
    virtual bool available() const = 0;
    // Reads the XML document and writes the APS file (with its .apsxml companion beside it).
    virtual void XML2APSTransform(int mode, const QString& xmlPath, const QString& apsPath) = 0;
};
// The converter of this program: none exists on this system.
class UnavailableApsTransform : public ApsTransform {
public:
    bool available() const override { return false; }
    void XML2APSTransform(int, const QString&, const QString&) override {}
};

} // namespace cvn::app
