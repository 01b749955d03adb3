/*
 * Keeps the rows that reports print from in SQLite files, one file for each kind of report.
 * Opening a file first waits for the row writes queued for it, then brings its tables up to the
 * schema; writing replaces whole tables in one transaction; reading builds parent rows with their
 * chapters of child rows. A long table can also be written on a thread of its own: each such write
 * gets an order number in a list shared by the process, and whoever opens or reads the same file
 * waits for the writes of lower order, or runs them itself if they have not started.
 */
#include "reports/core/ReportDatabase.h"

#include "common/core/Folders.h"
#include "common/core/Resources.h"
#include "common/core/TextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <sqlite3.h>

#include <QMetaObject>
#include <QObject>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <limits>
#include <mutex>
#include <set>

namespace cvn {

namespace {

// Table and column names here contain spaces, so SQL needs them in double quotes; a quote inside a
// name is doubled, which turns a"b into "a""b".
QString quoted(const QString& identifier) {
    QString q = identifier;
    q.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

// Three levels: zones carry the Project ID of their parent row, and pumps the Zone ID that
// reportData matches them to their zone by.
ReportDatabaseSchema zonesSchema() {
    ReportDatabaseSchema s;
    s.fileName = QStringLiteral("cvn.sqlite");
    s.parentTable = QStringLiteral("Project Table");
    s.tables.push_back(
        {QStringLiteral("Project Table"), {{QStringLiteral("Project ID"), QStringLiteral("INTEGER")}}});
    ReportTable zones{QStringLiteral("Zone Table"),
                      {{"Project ID", "INTEGER"},
                       {"Zone ID", "INTEGER"},
                       {"Title", "TEXT"},
                       {"Name", "TEXT"},
                       {"Cooling Hours", "REAL"},
                       {"Heating Hours", "REAL"},
                       {"Days per Week", "TEXT"}}};
    // Adds eight columns, from "Loads 0 Cool" to "Loads 3 Cool" and then the same four for Heat.
    for (const char* mode : {"Cool", "Heat"})
        for (int b = 0; b < 4; ++b)
            zones.columns.push_back({QStringLiteral("Loads %1 %2").arg(b).arg(QLatin1String(mode)), "TEXT"});
    s.tables.push_back(zones);
    ReportTable pumps{QStringLiteral("Pump Table"),
                      {{"Project ID", "INTEGER"},
                       {"Zone ID", "INTEGER"},
                       {"Pump ID", "INTEGER"},
                       {"Name", "TEXT"},
                       {"Manufacturer", "TEXT"},
                       {"Series", "TEXT"},
                       {"PumpType", "INTEGER"},
                       {"PumpTypeLabel", "TEXT"},
                       {"UnitNumber", "INTEGER"}}};
    // Adds twelve columns in pairs: "Watts Cool", "Watts Heat", "PLF Cool" and so on. The names
    // are put together here, so a search for a full name does not find them.
    for (const char* column : {"Watts", "PLF", "COP", "Capacity", "FlowRate", "LoadTemp"})
        for (const char* mode : {"Cool", "Heat"})
            pumps.columns.push_back(
                {QStringLiteral("%1 %2").arg(QLatin1String(column), QLatin1String(mode)), "TEXT"});
    pumps.columns.push_back({"NominalFlow", "TEXT"});
    pumps.columns.push_back({"LoadFlow Cool", "TEXT"});
    pumps.columns.push_back({"LoadFlow Heat", "TEXT"});
    s.tables.push_back(pumps);
    return s;
}

ReportDatabaseSchema fieldTempsSchema() {
    ReportDatabaseSchema s;
    s.fileName = QStringLiteral("cvn2.sqlite");
    s.parentTable = QStringLiteral("Project Table");
    s.tables.push_back(
        {QStringLiteral("Project Table"), {{QStringLiteral("Project ID"), QStringLiteral("INTEGER")}}});
    ReportTable temps{QStringLiteral("Field Temp Table"), {{"Project ID", "INTEGER"}}};
    // A TEXT column keeps a reading exactly as it was written: "12.50" stays "12.50", where a REAL
    // column would store the number 12.5.
    for (const char* column : {"Time", "Power", "Q", "TBorehole", "Tf", "ExWT", "EWT", "MinEWT", "MaxEWT"})
        temps.columns.push_back({QLatin1String(column), "TEXT"});
    s.tables.push_back(temps);
    return s;
}

// The parent table has another name than in the other two kinds but is still keyed by "Project
// ID", because prepareSchema and reportData ask for that column whatever the kind.
ReportDatabaseSchema financeSchema() {
    ReportDatabaseSchema s;
    s.fileName = QStringLiteral("cvn3.sqlite");
    s.parentTable = QStringLiteral("Systems Table");
    s.tables.push_back(
        {QStringLiteral("Systems Table"), {{QStringLiteral("Project ID"), QStringLiteral("INTEGER")}}});
    s.tables.push_back({QStringLiteral("Conventional Systems Data Table"),
                        {
                            {"Project ID", "INTEGER"},
                            {"System ID", "INTEGER"},
                            {"Name", "TEXT"},
                            {"Equipment Name Cooling", "TEXT"},
                            {"Equipment Name Heating", "TEXT"},
                            {"Eqv Full Load Hours Cooling", "TEXT"},
                            {"Eqv Full Load Hours Heating", "TEXT"},
                            {"Fuel Type Cooling", "TEXT"},
                            {"Fuel Type Heating", "TEXT"},
                            {"Unit Efficiency Heating", "REAL"},
                            {"Annual Power Cooling", "REAL"},
                            {"Annual Power Heating", "REAL"},
                            {"Total Annual Power", "REAL"},
                            {"Circulation Pump Input Power Cooling", "REAL"},
                            {"Circulation Pump Input Power Heating", "REAL"},
                            {"Circulation Pump Power Cooling", "REAL"},
                            {"Circulation Pump Power Heating", "REAL"},
                            {"Circulation Pump Motor Efficiency Cooling", "REAL"},
                            {"Circulation Pump Motor Efficiency Heating", "REAL"},
                            {"Annual Additional Power Cooling", "REAL"},
                            {"Annual Additional Power Heating", "REAL"},
                            {"Annual Water Cost Cooling", "REAL"},
                            {"Annual Water Cost Heating", "REAL"},
                            {"Total Annual Water Cost", "REAL"},
                            {"Annual Other Energy Cooling", "REAL"},
                            {"Annual Other Energy Heating", "REAL"},
                            {"Total Annual Other Energy", "REAL"},
                            {"Lifecycle Water Cost Cooling", "REAL"},
                            {"Lifecycle Water Cost Heating", "REAL"},
                            {"Total Lifecycle Water Cost", "REAL"},
                            {"Annual Power Cost Cooling", "REAL"},
                            {"Annual Power Cost Heating", "REAL"},
                            {"Total Annual Power Cost", "REAL"},
                            {"Lifecycle Power Cost Cooling", "REAL"},
                            {"Lifecycle Power Cost Heating", "REAL"},
                            {"Total Lifecycle Power Cost", "REAL"},
                            {"Annual Other Energy Cost Cooling", "REAL"},
                            {"Annual Other Energy Cost Heating", "REAL"},
                            {"Total Annual Other Energy Cost", "REAL"},
                            {"Lifecycle Other Energy Cost Cooling", "REAL"},
                            {"Lifecycle Other Energy Cost Heating", "REAL"},
                            {"Total Lifecycle Other Energy Cost", "REAL"},
                            {"Annual CO2 Cost Cooling", "REAL"},
                            {"Annual CO2 Cost Heating", "REAL"},
                            {"Total Annual CO2 Cost", "REAL"},
                            {"Lifecycle CO2 Cost Cooling", "REAL"},
                            {"Lifecycle CO2 Cost Heating", "REAL"},
                            {"Total Lifecycle CO2 Cost", "REAL"},
                            {"Annual Maintenance Cost Cooling", "REAL"},
                            {"Annual Maintenance Cost Heating", "REAL"},
                            {"Total Annual Maintenance Cost", "REAL"},
                            {"Annual Mechanical Room Lease Cost Cooling", "REAL"},
                            {"Annual Mechanical Room Lease Cost Heating", "REAL"},
                            {"Total Annual Mechanical Room Lease Cost", "REAL"},
                            {"Annual Total Cost Cooling", "REAL"},
                            {"Annual Total Cost Heating", "REAL"},
                            {"Total Annual Total Cost", "REAL"},
                            {"Lifecycle Maintenance Cost Cooling", "REAL"},
                            {"Lifecycle Maintenance Cost Heating", "REAL"},
                            {"Total Lifecycle Maintenance Cost", "REAL"},
                            {"Lifecycle Mechanical Room Lease Cost Cooling", "REAL"},
                            {"Lifecycle Mechanical Room Lease Cost Heating", "REAL"},
                            {"Total Lifecycle Mechanical Room Lease Cost", "REAL"},
                            {"Lifecycle Installation Cost Cooling", "REAL"},
                            {"Lifecycle Installation Cost Heating", "REAL"},
                            {"Total Lifecycle Installation Cost", "REAL"},
                            {"Lifecycle Controls Total Costs", "REAL"},
                            {"Lifecycle Equipment Replacement Total Costs", "REAL"},
                            {"Lifecycle Depreciation Total Costs", "REAL"},
                            {"Lifecycle Salvage Cost Cooling", "REAL"},
                            {"Lifecycle Salvage Cost Heating", "REAL"},
                            {"Total Lifecycle Salvage Cost", "REAL"},
                            {"Equipment Replacement Period Cooling", "INTEGER"},
                            {"Equipment Replacement Period Heating", "INTEGER"},
                            {"Lifecycle Total Cost Cooling", "REAL"},
                            {"Lifecycle Total Cost Heating", "REAL"},
                            {"Total Lifecycle Total Cost", "REAL"},
                            {"Installation Area Cooling", "REAL"},
                            {"Installation Area Heating", "REAL"},
                            {"Annual Fuel Amount Cooling", "REAL"},
                            {"Annual Fuel Amount Heating", "REAL"},
                            // The amounts as printed, with their unit ("None" for electricity).
                            {"Annual Fuel Text Cooling", "TEXT"},
                            {"Annual Fuel Text Heating", "TEXT"},
                            {"Installed Capacity Cooling", "REAL"},
                            {"Installed Capacity Heating", "REAL"},
                            {"Unit Efficiency Cooling", "REAL"},
                            {"Water Usage Cooling", "REAL"},
                            {"Water Usage Heating", "REAL"},
                            {"Annual Water Amount Cooling", "REAL"},
                            {"Annual Water Amount Heating", "REAL"},
                            {"Total Annual Water Amount", "REAL"},
                            {"Annual Power CO2 Amount Cooling", "REAL"},
                            {"Annual Power CO2 Amount Heating", "REAL"},
                            {"Annual Other Energy CO2 Amount Cooling", "REAL"},
                            {"Annual Other Energy CO2 Amount Heating", "REAL"},
                            {"Annual CO2 Amount Cooling", "REAL"},
                            {"Annual CO2 Amount Heating", "REAL"},
                            {"Total Annual CO2 Amount", "REAL"},
                        }});
    return s;
}

// Qt keeps its connections by name for the whole process, so each opening needs a new name. The
// counter is atomic because row writes open connections on their own threads.
std::atomic<int> connectionCounter{0};

} // namespace

namespace {

// The position of an entry is also the index of its schema in reportDatabaseSchema. The last text
// of an entry is the chapter name that parentRowsOnly gives its empty child set.
const ReportDatabaseKindEntry kKinds[] = {
    {ReportDatabaseKind::Zones, zonesSchema, "Zones"},
    {ReportDatabaseKind::FieldTemps, fieldTempsSchema, "FieldTemp"},
    {ReportDatabaseKind::Finance, financeSchema, "SystemDetails"},
};

// A kind that is not in the list gets the last entry, so the result always points into kKinds and
// the subtraction in reportDatabaseSchema yields a valid index.
const ReportDatabaseKindEntry& kindEntry(ReportDatabaseKind kind) {
    for (const ReportDatabaseKindEntry& e : kKinds)
        if (e.kind == kind) return e;
    return kKinds[std::size(kKinds) - 1];
}

} // namespace

std::span<const ReportDatabaseKindEntry> reportDatabaseKinds() {
    return kKinds;
}

// The returned reference stays valid for the rest of the run, since the list is a static that is
// not changed after it is built; the language makes that first build happen once even when several
// threads ask together.
const ReportDatabaseSchema& reportDatabaseSchema(ReportDatabaseKind kind) {
    // Built once, in the order of the list.
    static const std::vector<ReportDatabaseSchema> schemas = [] {
        std::vector<ReportDatabaseSchema> all;
        for (const ReportDatabaseKindEntry& e : kKinds)
            all.push_back(e.schema());
        return all;
    }();
    // The entry's distance from the start of kKinds is its index: FieldTemps is the second entry,
    // so it gives schemas[1].
    return schemas[size_t(&kindEntry(kind) - kKinds)];
}

QString reportDatabasePath(ReportDatabaseKind kind) {
    return joinPath(appDataPath(), QStringLiteral("Data/") + reportDatabaseSchema(kind).fileName);
}

namespace {
// Declared early because database() calls it; the definition needs ReportRowsWrite::State and
// follows further down.
void waitForRowWrites(const QString& path, quint64 order);
}

// Only stores its arguments. The connection of that name is added and opened by openNow.
ReportDatabase::ReportDatabase(ReportDatabaseKind kind, QString path, QString connection)
    : m_kind(kind), m_path(std::move(path)), m_connection(std::move(connection)) {}

// Closes the connection and takes its name out of Qt's list; this also runs for an object that
// openNow gives up on.
ReportDatabase::~ReportDatabase() {
    {
        // The handle lives in a block of its own because Qt wants no QSqlDatabase copy left when a
        // connection is removed. The false keeps the lookup from opening a closed connection.
        QSqlDatabase db = QSqlDatabase::database(m_connection, false);
        if (db.isOpen()) db.close();
    }
    QSqlDatabase::removeDatabase(m_connection);
}

// Returns the text with its place markers unfilled: %1 takes the path, and BuiltAnew also has a %2
// for the name of the file set aside.
QString databaseMessage(DatabaseMessage what) {
    switch (what) {
    case DatabaseMessage::Folder:
        return ProgramText(16600,
                           QStringLiteral("The report database \"%1\" cannot be opened: a folder stands in "
                                          "its place."));
    case DatabaseMessage::NoFolder:
        return ProgramText(
            16601,
            QStringLiteral("The report database \"%1\" cannot be created: its folder cannot be made."));
    case DatabaseMessage::ReadOnly:
        return ProgramText(
            16602, QStringLiteral("The report database \"%1\" cannot be written: the file is read-only."));
    case DatabaseMessage::FolderReadOnly:
        return ProgramText(
            16603, QStringLiteral("The report database \"%1\" cannot be created: its folder is read-only."));
    case DatabaseMessage::NotOpened:
        return ProgramText(16604, QStringLiteral("The report database \"%1\" cannot be opened."));
    case DatabaseMessage::NotUsable:
        return ProgramText(16605, QStringLiteral("The report database \"%1\" cannot be used."));
    case DatabaseMessage::Locked:
        return ProgramText(16606, QStringLiteral("The report database \"%1\" is locked by another program."));
    case DatabaseMessage::Damaged:
        return ProgramText(16607,
                           QStringLiteral("The report database \"%1\" is damaged: the file is not a report "
                                          "database."));
    case DatabaseMessage::NotWritten:
        return ProgramText(16612, QStringLiteral("The report database \"%1\" could not be written."));
    case DatabaseMessage::NotRead:
        return ProgramText(16613, QStringLiteral("The report database \"%1\" cannot be read."));
    case DatabaseMessage::BuiltAnew:
        return ProgramText(16608,
                           QStringLiteral("The report database \"%1\" was damaged and has been built anew; "
                                          "the damaged file was kept as \"%2\"."));
    }
    return {};
}

// Every access to the connection comes through here, so a reader sees queued rows without asking
// for them. For the connection of a queued write, m_before is that write's own order, so it waits
// for earlier writes and not for itself.
QSqlDatabase ReportDatabase::database() const {
    // The file as its rows being written leave it.
    waitForRowWrites(m_path, m_before);
    return QSqlDatabase::database(m_connection, false);
}

// Besides building the text, remembers which message it was, so that openNow can hand the cause on
// as a value and callers need not compare texts.
QString ReportDatabase::describeError(DatabaseMessage what, const QString& detail) const {
    m_failure = what;
    QString text = databaseMessage(what).arg(QDir::toNativeSeparators(m_path));
    // The database engine's own words, as it gives them.
    if (!detail.isEmpty()) text += QStringLiteral(" (") + detail + QLatin1Char(')');
    return text;
}

std::unique_ptr<ReportDatabase> ReportDatabase::open(ReportDatabaseKind kind, QString* error) {
    return openFile(kind, reportDatabasePath(kind), error);
}

std::unique_ptr<ReportDatabase> ReportDatabase::openFile(ReportDatabaseKind kind, const QString& path,
                                                         QString* error) {
    return openFile(kind, path, error, nullptr);
}

// The highest possible order as limit means that every write queued for this path so far has ended
// before the file is opened, and that the new connection goes on waiting for later ones at each
// access.
std::unique_ptr<ReportDatabase> ReportDatabase::openFile(ReportDatabaseKind kind, const QString& path,
                                                         QString* error, DatabaseMessage* failure) {
    waitForRowWrites(path, std::numeric_limits<quint64>::max());
    return openNow(kind, path, error, failure, std::numeric_limits<quint64>::max());
}

// Opens without waiting first, for callers that have waited already. An empty message stands for
// success throughout; on failure the half-made object is destroyed on return, which closes and
// removes its connection.
std::unique_ptr<ReportDatabase> ReportDatabase::openNow(ReportDatabaseKind kind, const QString& path,
                                                        QString* error, DatabaseMessage* failure,
                                                        quint64 before) {
    const QString connection = QStringLiteral("cvn_report_%1").arg(++connectionCounter);
    std::unique_ptr<ReportDatabase> db(new ReportDatabase(kind, path, connection));
    db->m_before = before;
    QString message;
    const QFileInfo info(path);
    // The tests before the opening give each cause a message of its own. The folder test has to
    // come first, because a writable folder standing in the file's place would pass the ones after
    // it.
    if (info.isDir()) {
        message = db->describeError(DatabaseMessage::Folder, {});
    } else if (!QDir().mkpath(info.absolutePath())) {
        // mkpath also succeeds when the folder is already there, so this fails only if it cannot
        // be made.
        message = db->describeError(DatabaseMessage::NoFolder, {});
    } else if (info.exists() && !info.isWritable()) {
        // Tested here because SQLite opens a write-protected file for reading only and would
        // complain no earlier than the first write.
        message = db->describeError(DatabaseMessage::ReadOnly, {});
    } else if (!info.exists() && !QFileInfo(info.absolutePath()).isWritable()) {
        message = db->describeError(DatabaseMessage::FolderReadOnly, {});
    } else {
        QSqlDatabase sql = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        sql.setDatabaseName(path);
        // The engine keeps trying for up to 300 milliseconds when another connection holds the
        // lock, and only then reports the file as busy.
        sql.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=300"));
        // SQLite reads little of a file on opening, so one that is not a database usually passes
        // here and is found out by the first statements of prepareSchema.
        if (!sql.open())
            message = db->describeError(DatabaseMessage::NotOpened, sql.lastError().text());
        else
            db->prepareSchema(&message);
    }
    if (!message.isEmpty()) {
        if (error) *error = message;
        if (failure) *failure = db->m_failure;
        return nullptr;
    }
    return db;
}

std::unique_ptr<ReportDatabase> ReportDatabase::openForWriting(ReportDatabaseKind kind, QString* error,
                                                               QString* notice) {
    return openFileForWriting(kind, reportDatabasePath(kind), error, notice);
}

// Like openFile, but a damaged file is put aside and replaced by a new one. The notice is set only
// in that case, so an untouched notice means the file was opened as it stood.
std::unique_ptr<ReportDatabase> ReportDatabase::openFileForWriting(ReportDatabaseKind kind,
                                                                   const QString& path, QString* error,
                                                                   QString* notice) {
    QString message;
    DatabaseMessage failure = DatabaseMessage::NotUsable;
    // When this fails, the connection has been closed again before the call returns, which the
    // renaming below depends on where open files cannot be renamed.
    auto db = openFile(kind, path, &message, &failure);
    if (db) return db;
    const QFileInfo info(path);
    // Only damage is a reason to replace the file. A locked or read-only file, or a folder in its
    // place, is reported and left as it is.
    if (!info.isFile() || failure != DatabaseMessage::Damaged) {
        if (error) *error = message;
        return nullptr;
    }
    // Its rows are rewritten at every print anyway: nothing is lost by
    // starting again, and the damaged file is kept beside it.
    const QString aside = path + QStringLiteral(".damaged");
    // QFile::rename does not overwrite, so the file set aside on an earlier occasion has to go
    // first; at most one damaged file is kept.
    QFile::remove(aside);
    if (!QFile::rename(path, aside) && !QFile::remove(path)) {
        if (error) *error = message;
        return nullptr;
    }
    // The path is free now, so this creates the file and its tables. A second failure is reported
    // through error and not tried again.
    db = openFile(kind, path, error);
    if (db && notice)
        *notice = databaseMessage(DatabaseMessage::BuiltAnew)
                      .arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(aside));
    return db;
}

// Gives a report its outline without touching a file: one parent row with Project ID 1, the same
// id prepareSchema puts into a new file, and an empty chapter under the name the kind uses.
std::shared_ptr<ReportRowSet> ReportDatabase::parentRowsOnly(ReportDatabaseKind kind) {
    auto parents = std::make_shared<ReportRowSet>();
    ReportRow parent;
    parent.fields.insert(QStringLiteral("Project ID"), 1);
    parent.chapters.insert(QString::fromLatin1(kindEntry(kind).chapter), std::make_shared<ReportRowSet>());
    parents->rows.push_back(std::move(parent));
    return parents;
}

// Brings the file up to the schema in one transaction: creates missing tables, adds missing
// columns and makes sure of the parent row. Tables, columns and rows already there are kept,
// including columns the schema does not name. The error pointer must not be null here.
bool ReportDatabase::prepareSchema(QString* error) {
    QSqlDatabase sql = database();
    const ReportDatabaseSchema& schema = reportDatabaseSchema(m_kind);
    // Sorts the engine's result codes into messages: 5 (busy) and 6 (locked) become Locked, 26
    // (not a database) Damaged, 8 ReadOnly, and the rest stay NotUsable. The text is searched as
    // well, in case the code does not tell.
    auto fail = [&](const QSqlError& e) {
        const QString code = e.nativeErrorCode();
        DatabaseMessage what = DatabaseMessage::NotUsable;
        if (code == QLatin1String("5") || code == QLatin1String("6"))
            what = DatabaseMessage::Locked;
        else if (code == QLatin1String("26") || e.text().contains(QStringLiteral("not a database")))
            what = DatabaseMessage::Damaged;
        else if (code == QLatin1String("8"))
            what = DatabaseMessage::ReadOnly;
        *error = describeError(what, e.text());
        // Undoes what was begun, so a file is not left with half of the schema.
        sql.rollback();
        return false;
    };
    QSqlQuery q(sql);
    // IMMEDIATE takes the write lock at once. With a plain BEGIN two programs could both find a
    // column missing, and the second would fail when adding it.
    if (!q.exec(QStringLiteral("BEGIN IMMEDIATE"))) return fail(q.lastError());
    for (const ReportTable& table : schema.tables) {
        QStringList columns;
        for (const auto& c : table.columns)
            columns << quoted(c.name) + QLatin1Char(' ') + c.type;
        if (!q.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (%2)")
                        .arg(quoted(table.name), columns.join(u", "))))
            return fail(q.lastError());
        // CREATE TABLE IF NOT EXISTS does nothing to a table that exists, so its columns are
        // compared by name. The second field of table_info is the column name.
        std::set<QString> present;
        if (!q.exec(QStringLiteral("PRAGMA table_info(%1)").arg(quoted(table.name))))
            return fail(q.lastError());
        while (q.next())
            present.insert(q.value(1).toString());
        for (const auto& c : table.columns) {
            if (present.count(c.name)) continue;
            // A column added this way stands last in the table, so the order in the file can
            // differ from the schema's. Code that goes by position must take the order from the
            // file, as WrittenCopy does.
            if (!q.exec(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3")
                            .arg(quoted(table.name), quoted(c.name), c.type)))
                return fail(q.lastError());
        }
    }
    // Child rows are reached only through a parent row, so a file without one would give a report
    // nothing to print.
    if (!q.exec(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE \"Project ID\" = 1")
                    .arg(quoted(schema.parentTable))) ||
        !q.next())
        return fail(q.lastError());
    // Inserted only when missing, so opening the same file again does not add a second parent.
    if (q.value(0).toInt() == 0 &&
        !q.exec(QStringLiteral("INSERT INTO %1 (\"Project ID\") VALUES (1)").arg(quoted(schema.parentTable))))
        return fail(q.lastError());
    // Until this succeeds none of the changes above are in the file.
    if (!q.exec(QStringLiteral("COMMIT"))) return fail(q.lastError());
    return true;
}

bool ReportDatabase::replaceRows(const QString& table, const std::vector<ReportValues>& rows,
                                 QString* error) {
    return replaceRows({{table, rows}}, error);
}

// Replaces several tables in one transaction, so a reader sees all of them new or all of them old.
bool ReportDatabase::replaceRows(const std::vector<std::pair<QString, std::vector<ReportValues>>>& tables,
                                 QString* error) {
    // Each maker holds a reference to the caller's rows rather than a copy. That is valid because
    // writeTables has called it for the last time before this function returns.
    std::vector<std::pair<QString, TableRows>> makers;
    for (const auto& [table, rows] : tables)
        makers.push_back({table, {int(rows.size()), [&rows = rows](int i, ReportValues& values) {
                                      values = rows[size_t(i)];
                                  }}});
    return writeTables(makers, error);
}

// Rows are made one at a time as they are written, so a long table need not exist in memory as a
// whole.
bool ReportDatabase::replaceRows(const QString& table, int count, const RowMaker& row, QString* error) {
    return writeTables({{table, {count, row}}}, error);
}

namespace {

// One prepared INSERT run once a row. Where the connection hands out the
// engine's own handle, the values are bound and the row stepped through
// the engine's calls (a table of many thousand rows is written several
// times faster so); through QSqlQuery otherwise. Values are bound as the
// Qt driver binds them.
class RowInsert {
public:
    // The type name of the handle is compared before the cast, because other drivers hand out
    // other pointers. m_db stays null when it does not match, and that is what the methods below
    // choose their path by.
    RowInsert(const QSqlDatabase& sql, QSqlQuery& q) : m_q(q) {
        const QVariant handle = sql.driver() ? sql.driver()->handle() : QVariant();
        if (handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0)
            m_db = *static_cast<sqlite3* const*>(handle.constData());
    }
    // Finalizing a null statement does nothing, so this also holds for the QSqlQuery path and
    // before any prepare.
    ~RowInsert() { sqlite3_finalize(m_statement); }
    RowInsert(const RowInsert&) = delete;
    RowInsert& operator=(const RowInsert&) = delete;

    // May be called again when the columns change; the earlier statement is released first, as the
    // engine keeps a statement until it is finalized.
    bool prepare(const QString& text) {
        if (!m_db) return m_q.prepare(text);
        sqlite3_finalize(m_statement);
        m_statement = nullptr;
        const QByteArray utf8 = text.toUtf8();
        return sqlite3_prepare_v2(m_db, utf8.constData(), int(utf8.size()), &m_statement, nullptr) ==
               SQLITE_OK;
    }

    // The values are bound by position and their names are not looked at, so they must come in the
    // column order of the last prepare. writeTables checks this for each row.
    bool run(const ReportValues& values) {
        if (!m_db) {
            for (size_t c = 0; c < values.size(); ++c)
                m_q.bindValue(int(c), values[c].second);
            return m_q.exec();
        }
        // The engine counts parameters from 1, QSqlQuery from 0.
        for (size_t c = 0; c < values.size(); ++c)
            if (bind(int(c) + 1, values[c].second) != SQLITE_OK) return false;
        // An INSERT gives no rows, so SQLITE_DONE is its only success; a constraint or a full disk
        // gives another code.
        const int done = sqlite3_step(m_statement);
        // The reset makes the statement ready for the next row, and clearing the bindings drops
        // the pointers to texts of this row, which the caller is about to overwrite.
        sqlite3_reset(m_statement);
        sqlite3_clear_bindings(m_statement);
        return done == SQLITE_DONE;
    }

    QSqlError lastError() const {
        if (!m_db) return m_q.lastError();
        // The engine may report an extended code, whose low byte is the plain one: 517 & 0xff is
        // 5. The callers compare with plain codes, as the Qt path gives them too.
        return QSqlError(QString(), QString::fromUtf8(sqlite3_errmsg(m_db)), QSqlError::StatementError,
                         QString::number(sqlite3_errcode(m_db) & 0xff));
    }

private:
    // Returns the engine's result code. Both invalid and null values are written as NULL, whatever
    // their type.
    int bind(int at, const QVariant& v) {
        if (!v.isValid() || v.isNull()) return sqlite3_bind_null(m_statement, at);
        switch (v.typeId()) {
        case QMetaType::QByteArray: {
            const QByteArray bytes = v.toByteArray();
            // The byte array ends with this block, before the row is stepped, so the engine is
            // told to make its own copy.
            return sqlite3_bind_blob(m_statement, at, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
        }
        case QMetaType::Int:
        case QMetaType::Bool:
            return sqlite3_bind_int(m_statement, at, v.toInt());
        case QMetaType::UInt:
        case QMetaType::LongLong:
            return sqlite3_bind_int64(m_statement, at, v.toLongLong());
        case QMetaType::ULongLong:
            return sqlite3_bind_int64(m_statement, at, sqlite3_int64(v.toULongLong()));
        case QMetaType::Double:
            return sqlite3_bind_double(m_statement, at, v.toDouble());
        case QMetaType::QString: {
            // The value lives in the row until the row is written.
            const QString* text = static_cast<const QString*>(v.constData());
            // The length is given in bytes, two for each UTF-16 unit.
            return sqlite3_bind_text16(m_statement, at, text->utf16(), int(text->size() * 2), SQLITE_STATIC);
        }
        default: {
            // Types without a case of their own, dates for instance, are written as their text.
            // The text is local, so the engine copies it.
            const QString text = v.toString();
            return sqlite3_bind_text16(m_statement, at, text.utf16(), int(text.size() * 2), SQLITE_TRANSIENT);
        }
        }
    }

    QSqlQuery& m_q;
    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_statement = nullptr;
};

} // namespace

// The rows written to a table, kept as the report reads them back, while
// every value is one that reads back as it was written: a text without lone
// surrogates in a TEXT column, a whole number in an INTEGER column, in the
// table's own column order. Anything else and the rows are read back instead.
class ReportDatabase::WrittenCopy {
public:
    // Takes the column names and types from the file itself. If they cannot be read the row table
    // stays null, which add() and take() read as "no copy".
    WrittenCopy(const QSqlDatabase& sql, const QString& table) {
        QSqlQuery info(sql);
        if (!info.exec(QStringLiteral("PRAGMA table_info(%1)").arg(quoted(table)))) return;
        QStringList names;
        while (info.next()) {
            names << info.value(1).toString();
            m_types << info.value(2).toString().toUpper();
        }
        if (names.isEmpty()) return;
        m_rows.rows = std::make_shared<ReportRowTable>(names);
        // One entry a column, for the whole number that all its rows share. It stays empty for
        // text columns and for a table without rows.
        m_rows.sameWhole.assign(size_t(names.size()), std::nullopt);
        m_values.resize(size_t(names.size()));
    }
    // Takes the row just written, or gives the whole copy up at the first thing that might read
    // back differently. Giving up costs only speed, since the rows are then read from the file.
    void add(const ReportValues& values) {
        if (!m_rows.rows) return;
        const QStringList& names = m_rows.rows->columns();
        if (qsizetype(values.size()) != names.size()) return drop();
        const bool first = m_rows.rows->count() == 0;
        for (size_t c = 0; c < values.size(); ++c) {
            const auto& [name, v] = values[c];
            // Compared position by position, because a reader of the file gets the columns in the
            // file's order.
            if (name != names[qsizetype(c)]) return drop();
            const QString& type = m_types[qsizetype(c)];
            switch (v.typeId()) {
            case QMetaType::QString: {
                const QString* text = static_cast<const QString*>(v.constData());
                // An empty text ends the copy as well, and so does a null one, which is written as
                // NULL.
                if (type != QLatin1String("TEXT") || text->isEmpty()) return drop();
                for (QChar ch : *text)
                    if (ch.isSurrogate()) return drop();
                m_values[c] = v;
                break;
            }
            case QMetaType::Int:
            case QMetaType::LongLong: {
                if (type != QLatin1String("INTEGER")) return drop();
                // Widened to 64 bits because that is how the reader returns whole numbers; an int
                // 7 kept as an int would differ in type from the 7 read back.
                const qlonglong n = v.toLongLong();
                m_values[c] = QVariant(n);
                // The first row sets the number and a later different one marks the column as
                // mixed: 1, 1, 1 leaves 1, while 1, 1, 2 leaves nothing once take() has run.
                auto& same = m_rows.sameWhole[c];
                if (first)
                    same = n;
                else if (same && *same != n)
                    m_mixed.insert(int(c));
                break;
            }
            default:
                return drop();
            }
        }
        m_rows.rows->append(m_values);
    }
    // Hands the rows over and is meant to be called once, after the last row. The mixed columns
    // are cleared only here, so add() can go on comparing with the first row's number.
    std::optional<WrittenRows> take() {
        if (!m_rows.rows) return std::nullopt;
        for (int c : m_mixed)
            m_rows.sameWhole[size_t(c)].reset();
        return std::move(m_rows);
    }

private:
    // Resetting the struct makes the row table null, and every later add() returns at once.
    void drop() { m_rows = {}; }
    QStringList m_types;
    WrittenRows m_rows;
    std::vector<QVariant> m_values;
    std::set<int> m_mixed;
};

// Gives the copy away: it is moved out and forgotten, so a second reading of the same table goes
// to the file and the memory is not held twice.
std::optional<ReportDatabase::WrittenRows> ReportDatabase::writtenRows(const QString& table) const {
    const auto it = m_written.find(table);
    if (it == m_written.end()) return std::nullopt;
    WrittenRows rows = std::move(it.value());
    m_written.erase(it);
    return rows;
}

// Empties each table and fills it again, all in one transaction. On any failure, or when asked to
// stop, it is rolled back and the file keeps the rows it had.
bool ReportDatabase::writeTables(const std::vector<std::pair<QString, TableRows>>& tables, QString* error) {
    QSqlDatabase sql = database();
    QSqlQuery q(sql);
    // The message is built before the rollback is run, since q is used again for it. Codes that
    // are neither a lock nor a read-only file are reported as NotWritten.
    auto fail = [&](const QSqlError& e) {
        const QString code = e.nativeErrorCode();
        DatabaseMessage what = DatabaseMessage::NotWritten;
        if (code == QLatin1String("5") || code == QLatin1String("6"))
            what = DatabaseMessage::Locked;
        else if (code == QLatin1String("8"))
            what = DatabaseMessage::ReadOnly;
        if (error) *error = describeError(what, e.text());
        q.exec(QStringLiteral("ROLLBACK"));
        return false;
    };
    // Copies from an earlier write go before anything is changed, so that rowTable cannot hand out
    // rows this write replaces.
    for (const auto& [table, rows] : tables)
        m_written.remove(table);
    // Collected apart from m_written until the commit, because rows that are rolled back must not
    // be taken for the file's.
    QHash<QString, WrittenRows> written;
    if (!q.exec(QStringLiteral("BEGIN IMMEDIATE"))) return fail(q.lastError());
    for (const auto& [table, rows] : tables) {
        // Deletes the rows of every project, not just of one: the table holds what was written
        // last and nothing else.
        if (!q.exec(QStringLiteral("DELETE FROM %1").arg(quoted(table)))) return fail(q.lastError());
        WrittenCopy copy(sql, table);
        // One statement while the rows name the same columns (a table of
        // many thousand rows is prepared once, not once a row).
        RowInsert insert(sql, q);
        QStringList prepared;
        ReportValues values;
        for (int i = 0; i < rows.count; ++i) {
            // Checked before each row, so a long write ends soon after it is asked to. A relaxed
            // load is enough, as no other data is passed along with the flag.
            if (m_stop && m_stop->load(std::memory_order_relaxed)) {
                if (error) *error = describeError(DatabaseMessage::NotWritten, {});
                q.exec(QStringLiteral("ROLLBACK"));
                return false;
            }
            // The same list serves all rows, and the maker finds it empty each time, so it has to
            // add every value.
            values.clear();
            rows.make(i, values);
            // The same names in the same order are required, because the values are bound by
            // position: a row with A, B after one with B, A is prepared anew.
            bool same = !prepared.isEmpty() && prepared.size() == qsizetype(values.size());
            for (size_t c = 0; same && c < values.size(); ++c)
                same = prepared[qsizetype(c)] == values[c].first;
            // Also taken for the first row of a table, when nothing is prepared yet. Names go into
            // the statement quoted and values only as marks, so no value is read as SQL.
            if (!same) {
                QStringList names, marks;
                for (const auto& [name, value] : values) {
                    names << quoted(name);
                    marks << QStringLiteral("?");
                }
                if (!insert.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                        .arg(quoted(table), names.join(u", "), marks.join(u", "))))
                    return fail(insert.lastError());
                prepared.clear();
                for (const auto& [name, value] : values)
                    prepared << name;
            }
            // The copy is fed only after the row has been accepted, and so holds just the rows
            // that were inserted.
            if (!insert.run(values)) return fail(insert.lastError());
            if (m_keepWritten) copy.add(values);
        }
        // The inner name rows is the finished copy and hides the table's row maker. There is
        // nothing to keep when the copy was given up.
        if (std::optional<WrittenRows> rows = copy.take(); rows && m_keepWritten)
            written.insert(table, std::move(*rows));
    }
    // A text returned for this path makes the write fail just before its commit, through the same
    // rollback as a failure of the engine.
    if (const QString fault = writeFaultFor(m_path); !fault.isEmpty())
        return fail(QSqlError(QString(), fault, QSqlError::TransactionError));
    if (!q.exec(QStringLiteral("COMMIT"))) return fail(q.lastError());
    // Only now do the copies match the file, so only now may rowTable use them.
    m_written.insert(written);
    return true;
}

namespace {

// A column's affinity, from the type its file declares for it, by the
// engine's own rules: what decides how a value written to it is stored.
enum class Affinity { Integer, Text, Blob, Real, Numeric };
// The order of the tests is part of the rule: "FLOATING POINT" contains "INT" and so counts as
// Integer, although "FLOA" is in it too. "DECIMAL" matches none of them and ends as Numeric.
Affinity affinityOf(const QString& declared) {
    const QString t = declared.toUpper();
    if (t.contains(QLatin1String("INT"))) return Affinity::Integer;
    if (t.contains(QLatin1String("CHAR")) || t.contains(QLatin1String("CLOB")) ||
        t.contains(QLatin1String("TEXT")))
        return Affinity::Text;
    if (t.contains(QLatin1String("BLOB")) || t.trimmed().isEmpty()) return Affinity::Blob;
    if (t.contains(QLatin1String("REAL")) || t.contains(QLatin1String("FLOA")) ||
        t.contains(QLatin1String("DOUB")))
        return Affinity::Real;
    return Affinity::Numeric;
}

// The affinity of each of `names` in `table` as the file declares it (a
// name it does not declare takes none).
std::vector<Affinity> affinitiesOf(const QSqlDatabase& sql, const QString& table, const QStringList& names) {
    // Looked up by name because the names come from a query. One that is missing here has no
    // declared type and comes out as Blob, which asColumnHolds passes through unchanged.
    QHash<QString, QString> declared;
    QSqlQuery info(sql);
    if (info.exec(QStringLiteral("PRAGMA table_info(%1)").arg(quoted(table))))
        while (info.next())
            declared.insert(info.value(1).toString(), info.value(2).toString());
    std::vector<Affinity> out;
    for (const QString& name : names)
        out.push_back(affinityOf(declared.value(name)));
    return out;
}

// What the engine stores for v in a column of affinity a, asked of the
// engine itself (a scratch table of the connection's own, never the file).
QVariant engineStores(const QSqlDatabase& sql, const QVariant& v, Affinity a) {
    // Called for number columns only, which is why anything but Integer and Real takes the NUMERIC
    // column.
    const QString column = a == Affinity::Integer ? QStringLiteral("i")
                           : a == Affinity::Real  ? QStringLiteral("r")
                                                  : QStringLiteral("n");
    QSqlQuery q(sql);
    // The table lasts as long as the connection and is emptied before each use, so the SELECT
    // below finds just the one value. If a step fails, the value is returned as it came.
    if (!q.exec(QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS cvn_held (i INTEGER, r REAL, n NUMERIC)")) ||
        !q.exec(QStringLiteral("DELETE FROM temp.cvn_held")) ||
        !q.prepare(QStringLiteral("INSERT INTO temp.cvn_held (%1) VALUES (?)").arg(column)))
        return v;
    q.addBindValue(v);
    if (!q.exec() || !q.exec(QStringLiteral("SELECT %1 FROM temp.cvn_held").arg(column)) || !q.next())
        return v;
    // Read before the DELETE, since running another statement on q discards its current row.
    const QVariant stored = q.value(0);
    q.exec(QStringLiteral("DELETE FROM temp.cvn_held"));
    return stored;
}

// A value as its column holds it once written again, so that rows read
// this way read back the same after a rewrite. A text column keeps texts
// (a number stored there, in a file written elsewhere, becomes its shortest
// exact text, which the column then keeps). A number column may store a
// text or a number otherwise than it came (a text that reads as a number,
// "157e+308" as the infinity it overflows to; a fraction-free real as a
// whole number): the engine says what it stores. Values as the column
// already holds them, all of the program's own, pass as they are.
QVariant asColumnHolds(const QSqlDatabase& sql, const QVariant& v, Affinity a) {
    // NULL is stored as NULL under every affinity, so there is nothing to convert.
    if (!v.isValid() || v.isNull()) return v;
    const int type = v.typeId();
    const bool text = type == QMetaType::QString;
    const bool bytes = type == QMetaType::QByteArray;
    switch (a) {
    case Affinity::Blob:
        return v;
    case Affinity::Text:
        // Bytes stay bytes even in a text column; a number such as 2.5 becomes the text "2.5".
        return text || bytes ? v : QVariant(v.toString());
    case Affinity::Real:
        // A real in a REAL column is already in its stored form. Passing it straight through
        // spares the scratch table for the usual value.
        return text || type == QMetaType::LongLong || type == QMetaType::Int ? engineStores(sql, v, a) : v;
    case Affinity::Integer:
    case Affinity::Numeric:
        // Here whole numbers are the usual case and pass. A real 3.0 is asked about and comes back
        // as the whole number 3, while 2.5 stays a real.
        return text || type == QMetaType::Double ? engineStores(sql, v, a) : v;
    }
    return v;
}

} // namespace

// Reads a whole table into maps by column name. A failed query gives an empty list just as an
// empty table does, so reportData tests the tables first in order to report an error.
std::vector<QMap<QString, QVariant>> ReportDatabase::rows(const QString& table) const {
    std::vector<QMap<QString, QVariant>> result;
    QSqlQuery q(database());
    // Without this Qt would keep every row it has passed so as to be able to go back.
    q.setForwardOnly(true);
    // The rowid follows the order of insertion here, because a rewrite empties the table first;
    // the rows come back in the order they were written.
    if (!q.exec(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(quoted(table)))) return result;
    const QSqlDatabase sql = database();
    QStringList names;
    for (int i = 0; i < q.record().count(); ++i)
        names << q.record().fieldName(i);
    // Fetched once before the loop and in the order of names, so that index i below means the same
    // column in both.
    const std::vector<Affinity> affinities = affinitiesOf(sql, table, names);
    while (q.next()) {
        const QSqlRecord r = q.record();
        QMap<QString, QVariant> row;
        for (int i = 0; i < r.count(); ++i)
            row.insert(r.fieldName(i), asColumnHolds(sql, r.value(i), affinities[size_t(i)]));
        result.push_back(std::move(row));
    }
    return result;
}

namespace {

// The rows of a query read one at a time, each value as the Qt driver gives
// it: through the engine's own calls where the connection hands out its
// handle (several times faster for a table of many thousand rows), through
// a forward-only QSqlQuery otherwise.
class RowReader {
public:
    // Prepares the query and collects the column names; no row is current until next() is called.
    // Which path is taken shows later in m_statement, null for QSqlQuery.
    RowReader(const QSqlDatabase& sql, const QString& text) : m_q(sql) {
        const QVariant handle = sql.driver() ? sql.driver()->handle() : QVariant();
        if (handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0) {
            sqlite3* db = *static_cast<sqlite3* const*>(handle.constData());
            const QByteArray utf8 = text.toUtf8();
            // A text that cannot be prepared, for a missing table say, leaves m_ok false, and
            // next() then gives no rows.
            m_ok = sqlite3_prepare_v2(db, utf8.constData(), int(utf8.size()), &m_statement, nullptr) ==
                   SQLITE_OK;
            for (int i = 0; m_ok && i < sqlite3_column_count(m_statement); ++i)
                m_names << QString::fromUtf8(sqlite3_column_name(m_statement, i));
            return;
        }
        m_q.setForwardOnly(true);
        m_ok = m_q.exec(text);
        const QSqlRecord record = m_q.record();
        for (int i = 0; i < record.count(); ++i)
            m_names << record.fieldName(i);
    }
    // The statement has to be finalized before its connection is closed, so a reader must not
    // outlive the database it reads from.
    ~RowReader() { sqlite3_finalize(m_statement); }
    RowReader(const RowReader&) = delete;
    RowReader& operator=(const RowReader&) = delete;

    bool ok() const { return m_ok; }
    const QStringList& names() const { return m_names; }
    // An error during reading ends the rows in the same way as their end does.
    bool next() {
        if (!m_ok) return false;
        if (!m_statement) return m_q.next();
        return sqlite3_step(m_statement) == SQLITE_ROW;
    }
    // Valid only after next() has returned true. The type is asked of each value and not of the
    // column, since SQLite lets the rows of one column differ in type.
    QVariant value(int i) const {
        if (!m_statement) return m_q.value(i);
        switch (sqlite3_column_type(m_statement, i)) {
        case SQLITE_INTEGER:
            return QVariant(qlonglong(sqlite3_column_int64(m_statement, i)));
        case SQLITE_FLOAT:
            return QVariant(sqlite3_column_double(m_statement, i));
        case SQLITE_BLOB:
            // Copied, because the engine's buffer lasts only until the next step.
            return QByteArray(static_cast<const char*>(sqlite3_column_blob(m_statement, i)),
                              sqlite3_column_bytes(m_statement, i));
        case SQLITE_NULL:
            // A null of text type, so the variant is valid but null, which asColumnHolds lets
            // pass.
            return QVariant(QMetaType::fromType<QString>());
        default:
            // The engine gives the length in bytes and QString wants units: 10 bytes make 5.
            return QString(static_cast<const QChar*>(sqlite3_column_text16(m_statement, i)),
                           sqlite3_column_bytes16(m_statement, i) / qsizetype(sizeof(QChar)));
        }
    }

private:
    QSqlQuery m_q;
    sqlite3_stmt* m_statement = nullptr;
    bool m_ok = false;
    QStringList m_names;
};

} // namespace

// Returns the rows whose key column equals the value, held compactly. The copy left by the last
// write is used where it can answer; otherwise the file is read and filtered row by row.
std::shared_ptr<ReportRowSet> ReportDatabase::rowTable(const QString& table, const QString& key,
                                                       const QVariant& value) const {
    // The rows just written, where they read back as written: not read again.
    if (std::optional<WrittenRows> written = writtenRows(table)) {
        // The copy can answer only if all its rows share one key, since then either all of them
        // match or none does. Otherwise it is dropped here, having been taken out already, and the
        // file is read.
        const qsizetype keyColumn = written->rows->columns().indexOf(key);
        if (keyColumn >= 0 && written->sameWhole[size_t(keyColumn)]) {
            auto set = std::make_shared<ReportRowSet>();
            // With Project ID 1 in every row, asking for 1 hands over the whole table, and asking
            // for 2 gives an empty one with the same columns.
            if (*written->sameWhole[size_t(keyColumn)] == value.toLongLong())
                set->table = std::move(written->rows);
            else
                set->table = std::make_shared<ReportRowTable>(written->rows->columns());
            return set;
        }
    }
    // Row by row from the file: no copy of the whole table on the way.
    RowReader q(database(), QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(quoted(table)));
    auto set = std::make_shared<ReportRowSet>();
    // A failed query gives a set without a table, which counts as no rows.
    if (!q.ok()) return set;
    const QStringList& names = q.names();
    const QSqlDatabase sql = database();
    const std::vector<Affinity> affinities = affinitiesOf(sql, table, names);
    // It is -1 when the table has no such column; then no row matches and the result is an empty
    // table.
    const int keyColumn = int(names.indexOf(key));
    auto rows = std::make_shared<ReportRowTable>(names);
    std::vector<QVariant> values(size_t(names.size()));
    while (q.next()) {
        // The key is compared in the form its column stores and as a whole number. Rows of other
        // projects are passed over before their remaining values are fetched.
        if (keyColumn < 0 ||
            asColumnHolds(sql, q.value(keyColumn), affinities[size_t(keyColumn)]).toLongLong() !=
                value.toLongLong())
            continue;
        for (int i = 0; i < int(values.size()); ++i)
            values[size_t(i)] = asColumnHolds(sql, q.value(i), affinities[size_t(i)]);
        rows->append(values);
    }
    set->table = std::move(rows);
    return set;
}

// Builds everything a report prints from: the parent rows, each with the chapter its kind calls
// for. The result is a copy, so it no longer depends on the file or on this object.
std::shared_ptr<ReportRowSet> ReportDatabase::reportData(QString* error) const {
    auto toRows = [](const std::vector<QMap<QString, QVariant>>& rows) {
        auto set = std::make_shared<ReportRowSet>();
        for (const auto& r : rows) {
            ReportRow row;
            row.fields = r;
            set->rows.push_back(std::move(row));
        }
        return set;
    };
    QSqlQuery check(database());
    const ReportDatabaseSchema& schema = reportDatabaseSchema(m_kind);
    // One cheap query a table shows whether it can be read at all; after this an empty result may
    // be taken as a table without rows.
    for (const auto& t : schema.tables) {
        if (!check.exec(QStringLiteral("SELECT COUNT(*) FROM %1").arg(quoted(t.name)))) {
            if (error) *error = describeError(DatabaseMessage::NotRead, check.lastError().text());
            return nullptr;
        }
    }
    auto parents = toRows(rows(schema.parentTable));
    // Reads the table whole and filters in memory, at each call. For pumps that is once a zone,
    // which suits short tables; the long one goes through rowTable.
    auto childrenOf = [&](const QString& table, const QString& key, const QVariant& value) {
        std::vector<QMap<QString, QVariant>> all = rows(table);
        std::vector<QMap<QString, QVariant>> mine;
        for (auto& r : all)
            if (r.value(key).toLongLong() == value.toLongLong()) mine.push_back(std::move(r));
        return toRows(mine);
    };
    for (ReportRow& parent : parents->rows) {
        const QVariant id = parent.field(QStringLiteral("Project ID"));
        switch (m_kind) {
        case ReportDatabaseKind::FieldTemps:
            // One row a simulation step: kept compact.
            parent.chapters.insert(QStringLiteral("FieldTemp"), rowTable(QStringLiteral("Field Temp Table"),
                                                                         QStringLiteral("Project ID"), id));
            break;
        case ReportDatabaseKind::Finance:
            parent.chapters.insert(QStringLiteral("SystemDetails"),
                                   childrenOf(QStringLiteral("Conventional Systems Data Table"),
                                              QStringLiteral("Project ID"), id));
            break;
        case ReportDatabaseKind::Zones: {
            // Two levels: the pumps are hung on each zone before the zones go into the parent.
            // Pumps are matched by Zone ID alone, so a zone gets just its own pumps as long as
            // that id is unique in the file.
            auto zones = childrenOf(QStringLiteral("Zone Table"), QStringLiteral("Project ID"), id);
            for (ReportRow& zone : zones->rows)
                zone.chapters.insert(QStringLiteral("Pumps"),
                                     childrenOf(QStringLiteral("Pump Table"), QStringLiteral("Zone ID"),
                                                zone.field(QStringLiteral("Zone ID"))));
            parent.chapters.insert(QStringLiteral("Zones"), zones);
            break;
        }
        }
    }
    return parents;
}

// As reportData, but the child rows come from the given source and those in the file are not read.
// The chapter is called "FieldTemp" whatever the kind.
std::shared_ptr<ReportRowSet> ReportDatabase::reportDataWith(std::shared_ptr<const ReportRowSource> rows,
                                                             QString* error) const {
    const ReportDatabaseSchema& schema = reportDatabaseSchema(m_kind);
    QSqlQuery check(database());
    // The tables must still be readable, although only the parent table is used afterwards.
    for (const auto& t : schema.tables) {
        if (!check.exec(QStringLiteral("SELECT COUNT(*) FROM %1").arg(quoted(t.name)))) {
            if (error) *error = describeError(DatabaseMessage::NotRead, check.lastError().text());
            return nullptr;
        }
    }
    auto parents = std::make_shared<ReportRowSet>();
    // Written with this-> because the parameter rows hides the method of that name.
    for (auto& fields : this->rows(schema.parentTable)) {
        ReportRow parent;
        parent.fields = std::move(fields);
        auto chapter = std::make_shared<ReportRowSet>();
        // The source belongs to project 1, the parent row that prepareSchema makes sure of. Any
        // other parent gets a table without columns or rows, so its chapter exists and is empty.
        if (parent.field(QStringLiteral("Project ID")).toLongLong() == 1)
            chapter->source = rows;
        else
            chapter->table = std::make_shared<ReportRowTable>(QStringList());
        parent.chapters.insert(QStringLiteral("FieldTemp"), std::move(chapter));
        parents->rows.push_back(std::move(parent));
    }
    return parents;
}

// ---- Rows written on a thread of their own ----

struct ReportRowsWrite::State {
    ReportDatabaseKind kind;
    QString path;
    QString table;
    int count = 0;
    ReportDatabase::RowMaker row;
    quint64 order = 0; // made after every write of a lower order
    // Set by the destructor and polled by writeTables between rows, without the mutex, hence
    // atomic.
    std::atomic<bool> stop{false};
    // Guards the flags, the result and the callback below.
    std::mutex mutex;
    std::condition_variable ended;
    // A write goes from neither flag, to running, to done, and not back. Whoever sets running
    // under the mutex is the one that has to run it, so it is run once.
    bool running = false;
    bool done = false;
    bool ok = false;
    // Empty after a success; set before done and so complete for anyone who sees done.
    QString error;
    // Held as a plain pointer: the object must still exist when the write ends, because the
    // callback is posted to it.
    QObject* context = nullptr;
    std::function<void(bool, const QString&)> callback;
};

namespace {

// The writes made, oldest first, while their objects live.
std::mutex& writesMutex() {
    static std::mutex m;
    return m;
}
// To be used only with writesMutex held. The pointers are weak, so the list does not keep a write
// alive: one dropped before it started is simply gone and nobody waits for it.
std::vector<std::weak_ptr<ReportRowsWrite::State>>& writes() {
    static std::vector<std::weak_ptr<ReportRowsWrite::State>> list;
    return list;
}

// Lets a relative and an absolute spelling of one file compare equal. Links are not resolved, so
// two names that reach a file through a link count as different files.
QString samePath(const QString& path) {
    return QFileInfo(path).absoluteFilePath();
}

// Posts the callback to the context's thread, where it runs from the event loop and not under this
// mutex; it may therefore call back into the write. The callback is cleared afterwards, so one
// registration is told once.
void tellDone(ReportRowsWrite::State& state) {
    // Called with the state's mutex held, once the write has ended.
    if (!state.callback || !state.context) return;
    QMetaObject::invokeMethod(
        state.context,
        [done = std::move(state.callback), ok = state.ok, error = state.error] { done(ok, error); },
        Qt::QueuedConnection);
    state.callback = nullptr;
}

// Declared first because the two functions call each other: waiting may run a write, and a write
// waits for the earlier ones.
void runWrite(ReportRowsWrite::State& s);

// Every write to `path` made before `order`, in the order made, has ended
// when this returns: one under way is waited for, one not yet started is
// done here and now.
void waitForRowWrites(const QString& path, quint64 order) {
    const QString file = samePath(path);
    std::vector<std::shared_ptr<ReportRowsWrite::State>> earlier;
    {
        // The list is locked only while the matching writes are gathered. Holding it during the
        // waits would block every new ReportRowsWrite, and the writes below need it themselves.
        std::lock_guard lock(writesMutex());
        for (const auto& w : writes())
            if (auto state = w.lock(); state && state->order < order && samePath(state->path) == file)
                earlier.push_back(std::move(state));
    }
    for (const auto& state : earlier) {
        std::unique_lock lock(state->mutex);
        // Not started yet, so this thread claims it by marking it running; a start() coming later
        // then does nothing. The mutex is let go first, since runWrite locks it at the end.
        if (!state->running && !state->done) {
            state->running = true;
            lock.unlock();
            runWrite(*state);
            continue;
        }
        // Checks done again at each wake-up, so a write that ended before the wait began is not
        // missed.
        state->ended.wait(lock, [&] { return state->done; });
    }
}

// Runs a write its caller has marked running.
void runWrite(ReportRowsWrite::State& s) {
    // Earlier writes to the file come first, so that the rows left at the end are those of the
    // write made last.
    waitForRowWrites(s.path, s.order);
    QString error;
    bool ok = false;
    {
        std::unique_ptr<ReportDatabase> db = ReportRowsWrite::openFor(s, &error);
        if (db) ok = db->replaceRows(s.table, s.count, s.row, &error);
    }
    std::lock_guard lock(s.mutex);
    // The result is stored before done, all under the mutex. A write that was stopped ends here
    // too, with ok false and the file's former rows kept.
    s.ok = ok;
    s.error = ok ? QString() : error;
    s.done = true;
    s.running = false;
    tellDone(s);
    s.ended.notify_all();
}

} // namespace

// Opens the connection for a queued write, with the write's own order as limit; with a higher one
// the first access would wait for this very write to end.
std::unique_ptr<ReportDatabase> ReportRowsWrite::openFor(State& s, QString* error) {
    std::unique_ptr<ReportDatabase> db = ReportDatabase::openNow(s.kind, s.path, error, nullptr, s.order);
    if (db) {
        // Points into the state, which therefore has to outlive the connection. runWrite closes it
        // before it returns.
        db->m_stop = &s.stop;
        db->m_keepWritten = false; // nobody reads through this connection
    }
    return db;
}

// Only describes and lists the write. The rows are written once start() or wait() is called, or
// when someone opens or reads the same file.
ReportRowsWrite::ReportRowsWrite(ReportDatabaseKind kind, QString path, QString table, int count,
                                 ReportDatabase::RowMaker row)
    : m_state(std::make_shared<State>()) {
    // Counts under writesMutex, taken below, so no two writes share an order; the first gets 1.
    static quint64 made = 0;
    m_state->kind = kind;
    m_state->path = std::move(path);
    m_state->table = std::move(table);
    m_state->count = count;
    m_state->row = std::move(row);
    std::lock_guard lock(writesMutex());
    // The number is given and the entry added under one lock, which keeps the list in rising
    // order, as waitForRowWrites takes it.
    m_state->order = ++made;
    auto& list = writes();
    // Entries whose writes are gone are cleared at each new one, so the list does not grow over a
    // long session.
    list.erase(std::remove_if(list.begin(), list.end(), [](const auto& w) { return w.expired(); }),
               list.end());
    list.push_back(m_state);
}

// Gives up a write that is still under way: it stops before its next row and rolls back. To be
// sure of the rows, call wait() first.
ReportRowsWrite::~ReportRowsWrite() {
    m_state->stop = true;
    // There is a thread only if start() made one; a joinable std::thread that is destroyed would
    // end the program.
    if (m_thread.joinable()) m_thread.join();
}

const QString& ReportRowsWrite::path() const {
    return m_state->path;
}

// Does nothing if the write has been claimed already, by an earlier start() or by a waiting
// reader. So m_thread is assigned at most once and no running thread is overwritten.
void ReportRowsWrite::start() {
    std::lock_guard lock(m_state->mutex);
    if (m_state->running || m_state->done) return;
    m_state->running = true;
    // The thread holds the state itself and not this object.
    m_thread = std::thread([state = m_state] { runWrite(*state); });
}

// Does not wait: false while the write is pending or running, and also after it has failed.
bool ReportRowsWrite::written() const {
    std::lock_guard lock(m_state->mutex);
    return m_state->done && m_state->ok;
}

// Starts the write if need be and blocks until it has ended, whichever thread runs it. The error
// is set only on failure.
bool ReportRowsWrite::wait(QString* error) {
    start();
    std::unique_lock lock(m_state->mutex);
    m_state->ended.wait(lock, [&] { return m_state->done; });
    if (!m_state->ok && error) *error = m_state->error;
    return m_state->ok;
}

// Replaces a callback set earlier that has not been told yet. The mutex keeps the write from
// ending between storing the callback and testing done, so the news is neither lost nor given
// twice.
void ReportRowsWrite::whenDone(QObject* context, std::function<void(bool ok, const QString& error)> done) {
    std::lock_guard lock(m_state->mutex);
    m_state->context = context;
    m_state->callback = std::move(done);
    // A write that has already ended is told at once, but through the event loop as well, so the
    // callback does not run inside this call.
    if (m_state->done) tellDone(*m_state);
}

} // namespace cvn
