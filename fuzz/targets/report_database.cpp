// Report databases, opened as each of the three kinds: a damaged or foreign
// file is refused with a message naming it; a database that opens gives the
// report its rows, and its rows written again (as a print's fill writes
// them) read back the same.
// Fuzz target libraries: reports_core
// Fuzz target field list: none, an SQLite database: no lines
#include "fuzz/FuzzSupport.h"
#include "reports/core/ReportDatabase.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace cvn;

namespace {

using Rows = std::vector<QMap<QString, QVariant>>;

std::vector<ReportValues> valuesOf(const Rows& rows) {
    std::vector<ReportValues> values;
    for (const auto& row : rows) {
        ReportValues v;
        for (auto it = row.constBegin(); it != row.constEnd(); ++it)
            v.emplace_back(it.key(), it.value());
        values.push_back(std::move(v));
    }
    return values;
}

// A folder in memory when the system has one: the database engine syncs
// every transaction, which on a busy disk takes seconds an input.
QString databaseFolder() {
    static QTemporaryDir memory(QStringLiteral("/dev/shm/corvane-fuzz-XXXXXX"));
    return memory.isValid() ? memory.path() : QDir(fuzz::documentsFolder()).filePath(QStringLiteral("in"));
}

void openAs(ReportDatabaseKind kind, const uint8_t* data, size_t size) {
    const ReportDatabaseSchema& schema = reportDatabaseSchema(kind);
    const QString path = fuzz::writeInput(data, size, QDir(databaseFolder()).filePath(schema.fileName));
    QFile::remove(path + QStringLiteral(".damaged"));
    QString error;
    auto db = ReportDatabase::openFile(kind, path, &error);
    if (!db) {
        if (error.isEmpty()) fuzz::broken("a refusal without a message");
        if (!error.contains(QDir::toNativeSeparators(path)) && !error.contains(path))
            fuzz::broken("a refusal that does not name the file");
        return;
    }
    QString readError;
    const std::shared_ptr<ReportRowSet> report = db->reportData(&readError);
    if (!report && readError.isEmpty()) fuzz::broken("rows not read without a message");

    // The rows written again in one transaction read back the same.
    std::vector<std::pair<QString, std::vector<ReportValues>>> tables;
    std::vector<std::pair<QString, Rows>> before;
    for (const ReportTable& t : schema.tables) {
        Rows rows = db->rows(t.name);
        tables.emplace_back(t.name, valuesOf(rows));
        before.emplace_back(t.name, std::move(rows));
    }
    QString writeError;
    if (!db->replaceRows(tables, &writeError)) {
        if (writeError.isEmpty()) fuzz::broken("rows not written without a message");
        for (const auto& [name, rows] : before)
            if (db->rows(name) != rows) fuzz::broken("a failed write changed the rows");
        return;
    }
    db.reset();
    QString againError;
    auto again = ReportDatabase::openFile(kind, path, &againError);
    if (!again) fuzz::broken("a database written cannot be opened again");
    for (const auto& [name, rows] : before)
        if (again->rows(name) != rows) fuzz::broken("rows written read back otherwise");
    fuzz::engineRan();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    for (const ReportDatabaseKindEntry& kind : reportDatabaseKinds())
        openAs(kind.kind, data, size);
    return 0;
}
