#pragma once
// The report databases in the application-data Data folder: SQLite files
// cvn.sqlite (zone reports: Project Table > Zone Table > Pump Table),
// cvn2.sqlite (project reports: Project Table > Field Temp Table) and
// cvn3.sqlite (finance and other reports: Systems Table > Conventional
// Systems Data Table). A database that is missing is created with its tables
// and its parent row (Project ID 1); a table or column that an older file
// lacks is added. Fills rewrite the child rows in one transaction: fresh rows
// every time, nothing half written when a fill fails.

#include "reports/core/ReportData.h"

#include <QHash>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <thread>
#include <vector>

class QObject;

namespace cvn {

enum class ReportDatabaseKind { Zones, FieldTemps, Finance };

struct ReportColumn {
    QString name;
    QString type; // SQLite type: "INTEGER", "REAL" or "TEXT"
};

struct ReportTable {
    QString name;
    std::vector<ReportColumn> columns;
};

struct ReportDatabaseSchema {
    QString fileName;    // "cvn.sqlite"
    QString parentTable; // holds the one row with Project ID 1
    std::vector<ReportTable> tables;
};

const ReportDatabaseSchema& reportDatabaseSchema(ReportDatabaseKind kind);

// One kind of report database: its tables and the chapter of its parent
// row that a report's rows hang under. The reports, the fuzz target and the
// tests read this list, so that a new kind is one entry.
struct ReportDatabaseKindEntry {
    ReportDatabaseKind kind;
    ReportDatabaseSchema (*schema)();
    const char* chapter;
};
std::span<const ReportDatabaseKindEntry> reportDatabaseKinds();
// <application data>/Data/<file name>.
QString reportDatabasePath(ReportDatabaseKind kind);

// What went wrong with a report database, or what was done about it; each
// has its message in the language libraries ("%1" the file, "%2" the file
// kept aside).
enum class DatabaseMessage {
    Folder,         // a folder stands in the file's place
    NoFolder,       // its folder cannot be made
    ReadOnly,       // the file is read-only
    FolderReadOnly, // the file is missing and its folder read-only
    NotOpened,      // the database engine cannot open it
    NotUsable,      // any other failure of the engine
    Locked,         // another program holds it
    Damaged,        // the file is not a report database
    NotWritten,     // writing its rows failed
    NotRead,        // reading its rows failed
    BuiltAnew,      // a damaged file was moved aside and the database built anew
};
QString databaseMessage(DatabaseMessage what);

// One column's value of one row to write.
using ReportValues = std::vector<std::pair<QString, QVariant>>;

class ReportDatabase {
public:
    // Opens (creating what is missing) the database of that kind. On failure
    // returns null and sets `error` to a message naming the file and the cause
    // (folder not writable, file read-only, locked, not a database).
    static std::unique_ptr<ReportDatabase> open(ReportDatabaseKind kind, QString* error);
    // The same for an explicit file (tests).
    static std::unique_ptr<ReportDatabase> openFile(ReportDatabaseKind kind, const QString& path,
                                                    QString* error);
    // The same, saying what went wrong in `failure` too.
    static std::unique_ptr<ReportDatabase> openFile(ReportDatabaseKind kind, const QString& path,
                                                    QString* error, DatabaseMessage* failure);
    // Opens the database to write its rows. A file that is not a report
    // database (damaged) is moved aside to "<name>.damaged" and built anew;
    // `notice` then says so, for the user. Any other failure (read-only,
    // locked, a folder in the file's place) returns null with `error` set.
    static std::unique_ptr<ReportDatabase> openForWriting(ReportDatabaseKind kind, QString* error,
                                                          QString* notice);
    static std::unique_ptr<ReportDatabase> openFileForWriting(ReportDatabaseKind kind, const QString& path,
                                                              QString* error, QString* notice);
    // The parent rows alone (Project ID 1, empty chapters): the data of a
    // layout that lists no rows and so needs no database file at all.
    static std::shared_ptr<ReportRowSet> parentRowsOnly(ReportDatabaseKind kind);
    ~ReportDatabase();
    ReportDatabase(const ReportDatabase&) = delete;
    ReportDatabase& operator=(const ReportDatabase&) = delete;

    // The connection, once every write to the file made before it has ended.
    QSqlDatabase database() const;
    QString path() const { return m_path; }
    ReportDatabaseKind kind() const { return m_kind; }

    // Replaces every row of `table` by `rows`, in order, in one transaction.
    bool replaceRows(const QString& table, const std::vector<ReportValues>& rows, QString* error);
    // Replaces the rows of several tables in one transaction.
    bool replaceRows(const std::vector<std::pair<QString, std::vector<ReportValues>>>& tables,
                     QString* error);
    // Replaces every row of `table` by `count` rows made one at a time:
    // `row(i, values)` sets the values of row i (0-based), in one
    // transaction. A table of many thousand rows is never held whole.
    using RowMaker = std::function<void(int row, ReportValues& values)>;
    bool replaceRows(const QString& table, int count, const RowMaker& row, QString* error);

    // Every row of a table in stored order (tests, checks).
    std::vector<QMap<QString, QVariant>> rows(const QString& table) const;

    // The report data: the parent rows with their chapters
    // ("FieldTemp"; "Zones" with "Pumps"; "SystemDetails").
    std::shared_ptr<ReportRowSet> reportData(QString* error) const;
    // The parent rows of a field temperature database as the file holds
    // them, the chapter of Project ID 1 being `rows` (the rows it is given,
    // or about to be given) and every other parent's chapter empty.
    std::shared_ptr<ReportRowSet> reportDataWith(std::shared_ptr<const ReportRowSource> rows,
                                                 QString* error) const;

private:
    friend class ReportRowsWrite;
    ReportDatabase(ReportDatabaseKind kind, QString path, QString connection);
    // openFile waiting only for the writes made before `before` (a write's
    // own connection waits for those made before it).
    static std::unique_ptr<ReportDatabase> openNow(ReportDatabaseKind kind, const QString& path,
                                                   QString* error, DatabaseMessage* failure, quint64 before);
    struct TableRows {
        int count = 0;
        RowMaker make;
    };
    // The rows of `table` whose `key` is `value`, held compactly.
    std::shared_ptr<ReportRowSet> rowTable(const QString& table, const QString& key,
                                           const QVariant& value) const;
    bool writeTables(const std::vector<std::pair<QString, TableRows>>& tables, QString* error);
    // The rows last written to a table, held as they read back from it; set
    // where every value reads back as it was written, taken by the next read.
    struct WrittenRows {
        std::shared_ptr<ReportRowTable> rows;
        std::vector<std::optional<qlonglong>> sameWhole; // per column: the whole number every row holds
    };
    std::optional<WrittenRows> writtenRows(const QString& table) const;
    class WrittenCopy;
    bool prepareSchema(QString* error);
    QString describeError(DatabaseMessage what, const QString& detail) const;

    ReportDatabaseKind m_kind;
    QString m_path;
    QString m_connection;
    mutable DatabaseMessage m_failure = DatabaseMessage::NotUsable;
    mutable QHash<QString, WrittenRows> m_written;
    const std::atomic<bool>* m_stop = nullptr; // set: a write stops (rolled back) when it turns true
    quint64 m_before = 0;      // every use waits first for the writes to the file made before this
    bool m_keepWritten = true; // keeps the rows just written for the next read (m_written)
};

// The rows of one table written on a thread of their own, on a connection of
// their own and in one transaction, so that a report shows before its rows
// are in the file. Opening the same file (open, openFile, openForWriting)
// first lets every write made for it end, in the order made (one not yet
// started is done there and then): no reader sees rows half written or
// missing, and no writer meets another's lock. Destroying it stops a write
// under way and waits for it: the transaction is rolled back and the file
// keeps the rows it held.
class ReportRowsWrite {
public:
    // `row` is called on the writing thread; nothing starts before start() or wait().
    ReportRowsWrite(ReportDatabaseKind kind, QString path, QString table, int count,
                    ReportDatabase::RowMaker row);
    ~ReportRowsWrite();
    ReportRowsWrite(const ReportRowsWrite&) = delete;
    ReportRowsWrite& operator=(const ReportRowsWrite&) = delete;

    const QString& path() const;
    // Starts the write (once; later calls do nothing).
    void start();
    // Whether the write has ended with every row in the file.
    bool written() const;
    // Starts the write if need be and waits for its end: true when every row
    // was written (or a newer write took its place), else `error` says why,
    // naming the file.
    bool wait(QString* error = nullptr);
    // `done(ok, error)` runs once, on `context`'s thread and from its event
    // loop, when the write has ended. `context` outlives this object.
    void whenDone(QObject* context, std::function<void(bool ok, const QString& error)> done);

    struct State;
    static std::unique_ptr<ReportDatabase> openFor(State& state, QString* error);

private:
    std::shared_ptr<State> m_state;
    std::thread m_thread;
};

} // namespace cvn
