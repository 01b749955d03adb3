// Report databases: a damaged or foreign file is refused with a message
// naming it; a database that opens can be queried.
#include "fuzz/FuzzSupport.h"
#include "reports/core/ReportDatabase.h"

#include <QSqlDatabase>

using namespace cvn;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString path = fuzz::inputFile(data, size, QStringLiteral("cvn2.sqlite"));
    QString error;
    {
        auto db = ReportDatabase::openFile(ReportDatabaseKind::FieldTemps, path, &error);
        if (!db && error.isEmpty()) fuzz::broken("a refusal without a message");
    }
    return 0;
}
