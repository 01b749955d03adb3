// The hourly results file APS_tempData.txt as File > Export APS reads it:
// read whole, refused, or the program's error; what is read becomes the XML
// document of the export, which reads back as the same records.
// Fuzz target libraries: app_core
// Fuzz target field list: none, an export's XML, written by the program, read by no reader here
#include "app/core/ApsExport.h"
#include "common/core/VbError.h"
#include "fuzz/FuzzSupport.h"

#include <QXmlStreamReader>

#include <cmath>

using namespace cvn;
using namespace cvn::app;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ApsResults results;
    try {
        const ApsReadResult r =
            readAPSTempData(fuzz::inputFile(data, size, QStringLiteral("APS_tempData.txt")), results);
        if (r != ApsReadResult::Ok) return 0;
    } catch (const VbError& e) {
        if (e.messageText().isEmpty()) fuzz::broken("an error without a message");
        return 0;
    }
    const int n = results.recordCount;
    if (n < 1) fuzz::broken("a file read without records");
    for (const auto& column : results.columns) {
        if (column.size() != static_cast<size_t>(n) + 1) fuzz::broken("a column without one value a record");
        for (double v : column)
            if (!std::isfinite(v)) fuzz::broken("a value that is not finite");
    }
    (void)apsCountQuestion(n);

    // The export's document: well formed, one EnergyValue a record, each
    // value reading back as the number read.
    QXmlStreamReader xml(apsXmlDocument(results));
    const auto& names = apsVariableNames();
    int record = 0;
    size_t variable = 0;
    bool inValue = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("EnergyValue")) {
            ++record;
            variable = 0;
            inValue = true;
        } else if (xml.isEndElement() && xml.name() == QLatin1String("EnergyValue")) {
            if (variable != names.size()) fuzz::broken("a record without its six values");
            inValue = false;
        } else if (inValue && xml.isStartElement()) {
            if (record > n || variable >= names.size() || xml.name() != names[variable])
                fuzz::broken("a value out of its place in the document");
            bool ok = false;
            const double v = xml.readElementText().toDouble(&ok);
            const double read = results.columns[variable][static_cast<size_t>(record)];
            if (!ok || !(std::fabs(v - read) <= 1e-9 * std::max(1.0, std::fabs(read))))
                fuzz::broken("a value the document does not keep");
            ++variable;
        }
    }
    if (xml.hasError()) fuzz::broken("the export's document is not well formed");
    if (record != n) fuzz::broken("the export's document does not hold every record");
    fuzz::engineRan();
    return 0;
}
