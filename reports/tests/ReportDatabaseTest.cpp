// The report databases: creation of a missing file, an older file brought up
// to date, the rewrite of the child rows, the parent-child data and the
// failures a user can meet (read-only, locked).
#include "reports/core/ReportDatabase.h"
#include "common/core/SharedSeries.h"
#include "common/core/TextFile.h"
#include "reports/core/ReportPreparation.h"
#include "reports/core/ZoneReportTables.h"
#include "reports/tests/ReportFixtures.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

using namespace cvn;
using namespace cvn::test;

namespace {

QStringList columnsOf(ReportDatabase& db, const QString& table) {
    QSqlQuery q(db.database());
    EXPECT_TRUE(q.exec(QStringLiteral("PRAGMA table_info(\"%1\")").arg(table)));
    QStringList names;
    while (q.next())
        names << q.value(1).toString();
    return names;
}

// Rows as read, as the values a rewrite writes.
std::vector<ReportValues> valuesOf(const std::vector<QMap<QString, QVariant>>& rows) {
    std::vector<ReportValues> values;
    for (const auto& row : rows) {
        ReportValues v;
        for (auto it = row.constBegin(); it != row.constEnd(); ++it)
            v.emplace_back(it.key(), it.value());
        values.push_back(std::move(v));
    }
    return values;
}

} // namespace

// Every kind of the list has a file of its own, a parent table among its
// tables, and a report of no rows that still holds its chapter.
TEST(ReportDatabase, EveryKindHasItsOwnFileParentTableAndChapter) {
    QSet<QString> files;
    for (const ReportDatabaseKindEntry& e : reportDatabaseKinds()) {
        const ReportDatabaseSchema& schema = reportDatabaseSchema(e.kind);
        EXPECT_FALSE(files.contains(schema.fileName)) << schema.fileName.toStdString();
        files.insert(schema.fileName);
        EXPECT_TRUE(std::any_of(schema.tables.begin(), schema.tables.end(), [&](const ReportTable& t) {
            return t.name == schema.parentTable;
        })) << schema.fileName.toStdString();
        const auto rows = ReportDatabase::parentRowsOnly(e.kind);
        ASSERT_EQ(rows->rows.size(), 1u);
        EXPECT_TRUE(rows->rows[0].chapters.contains(QString::fromLatin1(e.chapter))) << e.chapter;
    }
}

TEST(ReportDatabase, MissingFilesAreCreatedInTheDataFolderWithTheirTablesAndParentRow) {
    struct Case {
        ReportDatabaseKind kind;
        const char* file;
        const char* parent;
        const char* child;
        const char* childColumn;
    };
    const Case cases[] = {
        {ReportDatabaseKind::Zones, "cvn.sqlite", "Project Table", "Pump Table", "LoadFlow Heat"},
        {ReportDatabaseKind::FieldTemps, "cvn2.sqlite", "Project Table", "Field Temp Table", "MaxEWT"},
        {ReportDatabaseKind::Finance, "cvn3.sqlite", "Systems Table", "Conventional Systems Data Table",
         "Total Annual CO2 Amount"},
    };
    // A row for every kind of the list.
    for (const ReportDatabaseKindEntry& e : reportDatabaseKinds())
        EXPECT_TRUE(
            std::any_of(std::begin(cases), std::end(cases), [&](const Case& c) { return c.kind == e.kind; }))
            << "kind " << int(e.kind) << " has no row here";
    for (const Case& c : cases) {
        const QString path = reportDatabasePath(c.kind);
        EXPECT_TRUE(path.endsWith(QStringLiteral("/Data/") + QLatin1String(c.file))) << path.toStdString();
        QFile::remove(path);
        QString error;
        auto db = ReportDatabase::open(c.kind, &error);
        ASSERT_TRUE(db) << error.toStdString();
        EXPECT_TRUE(QFile::exists(path));
        const auto parents = db->rows(QLatin1String(c.parent));
        ASSERT_EQ(parents.size(), 1u) << c.file;
        EXPECT_EQ(parents[0].value(QStringLiteral("Project ID")).toInt(), 1);
        EXPECT_TRUE(columnsOf(*db, QLatin1String(c.child)).contains(QLatin1String(c.childColumn))) << c.file;
        EXPECT_TRUE(db->rows(QLatin1String(c.child)).empty());
    }
    // The finance table carries every column its fill writes.
    QString error;
    auto finance = ReportDatabase::open(ReportDatabaseKind::Finance, &error);
    EXPECT_EQ(columnsOf(*finance, QStringLiteral("Conventional Systems Data Table")).size(), 98);
}

TEST(ReportDatabase, AnOlderFileGetsItsMissingColumnsAndKeepsItsRows) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("cvn2.sqlite"));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("old"));
        db.setDatabaseName(path);
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(QStringLiteral("CREATE TABLE \"Project Table\" (\"Project ID\" INTEGER)")));
        ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO \"Project Table\" VALUES (1)")));
        ASSERT_TRUE(q.exec(
            QStringLiteral("CREATE TABLE \"Field Temp Table\" (\"Project ID\" INTEGER, \"Time\" TEXT)")));
        ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO \"Field Temp Table\" VALUES (1, '4')")));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("old"));
    QString error;
    auto db = ReportDatabase::openFile(ReportDatabaseKind::FieldTemps, path, &error);
    ASSERT_TRUE(db) << error.toStdString();
    EXPECT_TRUE(columnsOf(*db, QStringLiteral("Field Temp Table")).contains(QStringLiteral("EWT")));
    const auto rows = db->rows(QStringLiteral("Field Temp Table"));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].value(QStringLiteral("Time")).toString(), QStringLiteral("4"));
    EXPECT_EQ(db->rows(QStringLiteral("Project Table")).size(), 1u);
}

// A file written elsewhere (or damaged) may hold a number in a text column
// or a number's text in a number column: the rows read as the columns hold them once
// written again, so a rewrite reads back the same rows, to the last digit
// (SQLite keeps 15 digits of a number it turns into text).
TEST(ReportDatabase, ValuesReadAsTheirColumnsHoldThemAndARewriteReadsBackTheSame) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("cvn2.sqlite"));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("elsewhere"));
        db.setDatabaseName(path);
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(QStringLiteral("CREATE TABLE \"Project Table\" (\"Project ID\" INTEGER)")));
        ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO \"Project Table\" VALUES ('1')")));
        // Values stored before the columns were given their types.
        ASSERT_TRUE(q.exec(QStringLiteral(
            "CREATE TABLE \"Field Temp Table\" (\"Project ID\", \"Time\", \"Power\", \"Q\")")));
        ASSERT_TRUE(q.exec(QStringLiteral(
            "INSERT INTO \"Field Temp Table\" VALUES ('1', 1.8440686654410704e-307, 'abc', '2.5')")));
        ASSERT_TRUE(q.exec(QStringLiteral("PRAGMA writable_schema = ON")));
        ASSERT_TRUE(q.exec(QStringLiteral(
            "UPDATE sqlite_master SET sql = 'CREATE TABLE \"Field Temp Table\" (\"Project ID\" INTEGER, "
            "\"Time\" TEXT, \"Power\" REAL, \"Q\" REAL)' WHERE name = 'Field Temp Table'")));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("elsewhere"));
    QString error;
    auto db = ReportDatabase::openFile(ReportDatabaseKind::FieldTemps, path, &error);
    ASSERT_TRUE(db) << error.toStdString();
    const auto before = db->rows(QStringLiteral("Field Temp Table"));
    ASSERT_EQ(before.size(), 1u);
    EXPECT_EQ(before[0].value(QStringLiteral("Time")), QVariant(QStringLiteral("1.8440686654410704e-307")));
    EXPECT_EQ(before[0].value(QStringLiteral("Power")), QVariant(QStringLiteral("abc")));
    EXPECT_EQ(before[0].value(QStringLiteral("Project ID")), QVariant(qlonglong(1)));
    EXPECT_EQ(before[0].value(QStringLiteral("Q")), QVariant(2.5));
    ASSERT_TRUE(db->replaceRows(QStringLiteral("Field Temp Table"), valuesOf(before), &error))
        << error.toStdString();
    db.reset();
    db = ReportDatabase::openFile(ReportDatabaseKind::FieldTemps, path, &error);
    ASSERT_TRUE(db);
    EXPECT_EQ(db->rows(QStringLiteral("Field Temp Table")), before);
}

TEST(ReportDatabase, FieldTemperatureRowsAreRewrittenOnePerStepInOrder) {
    QTemporaryDir dir;
    QString error;
    auto db = ReportDatabase::openFile(ReportDatabaseKind::FieldTemps,
                                       dir.filePath(QStringLiteral("t.sqlite")), &error);
    ASSERT_TRUE(db);
    FakeBoreholeWindow window;
    for (int i = 1; i <= 5; ++i)
        window.steps.push_back(step(i, 1.0));
    ASSERT_TRUE(FillFieldTempTable(*db, window, &error));
    ASSERT_EQ(db->rows(QStringLiteral("Field Temp Table")).size(), 5u);

    // A shorter simulation leaves no surplus rows of the longer one.
    window.steps = {step(7, 12.3456), step(8, 65.0), step(9, -0.005)};
    window.steps[0].v[1] = 2.5;
    ASSERT_TRUE(FillFieldTempTable(*db, window, &error)) << error.toStdString();
    const auto rows = db->rows(QStringLiteral("Field Temp Table"));
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].value(QStringLiteral("Time")).toString(), QStringLiteral("7"));
    EXPECT_EQ(rows[0].value(QStringLiteral("Power")).toString(), QStringLiteral("12.35"));
    EXPECT_EQ(rows[0].value(QStringLiteral("Q")).toString(), QStringLiteral("2.50"));
    EXPECT_EQ(rows[1].value(QStringLiteral("EWT")).toString(), QStringLiteral("65.00"));
    EXPECT_EQ(rows[2].value(QStringLiteral("Time")).toString(), QStringLiteral("9"));
    EXPECT_EQ(rows[2].value(QStringLiteral("Project ID")).toInt(), 1);

    // No time steps: no rows at all.
    window.steps.clear();
    ASSERT_TRUE(FillFieldTempTable(*db, window, &error));
    EXPECT_TRUE(db->rows(QStringLiteral("Field Temp Table")).empty());
}

TEST(ReportDatabase, FieldTemperaturesUseTheUsersDecimalSeparator) {
    QTemporaryDir dir;
    QString error;
    auto db = ReportDatabase::openFile(ReportDatabaseKind::FieldTemps,
                                       dir.filePath(QStringLiteral("t.sqlite")), &error);
    ASSERT_TRUE(db);
    FakeBoreholeWindow window;
    window.steps = {step(1, 12.3456)};
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const bool filled = FillFieldTempTable(*db, window, &error);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    ASSERT_TRUE(filled);
    EXPECT_EQ(db->rows(QStringLiteral("Field Temp Table"))[0].value(QStringLiteral("Power")).toString(),
              QStringLiteral("12,35"));
}

TEST(ReportDatabase, ZoneRowsAreRewrittenWithOnePumpRowEachAndNoOrphans) {
    QTemporaryDir dir;
    QString error;
    auto db =
        ReportDatabase::openFile(ReportDatabaseKind::Zones, dir.filePath(QStringLiteral("z.sqlite")), &error);
    ASSERT_TRUE(db);
    FakeZoneManager window;
    for (int i = 0; i < 5; ++i)
        window.zones.push_back(makeZone(QStringLiteral("Old %1").arg(i)));
    ASSERT_TRUE(FillLoadsReportTables(*db, window, &error));
    window.zones = {makeZone(QStringLiteral("Office")), makeZone(QStringLiteral("Lobby"))};
    ASSERT_TRUE(FillLoadsReportTables(*db, window, &error));

    const auto zones = db->rows(QStringLiteral("Zone Table"));
    const auto pumps = db->rows(QStringLiteral("Pump Table"));
    ASSERT_EQ(zones.size(), 2u);
    ASSERT_EQ(pumps.size(), 2u);
    EXPECT_EQ(zones[1].value(QStringLiteral("Title")).toString(), QStringLiteral("Lobby"));
    EXPECT_EQ(zones[1].value(QStringLiteral("Zone ID")).toInt(), 2);
    EXPECT_EQ(pumps[1].value(QStringLiteral("Zone ID")).toInt(), 2);

    // The data the zone reports print: project > zones > pumps.
    const auto data = db->reportData(&error);
    ASSERT_TRUE(data);
    ASSERT_EQ(data->count(), 1);
    const ReportRowSet& zoneRows = data->rows[0].chapter(QStringLiteral("Zones"));
    ASSERT_EQ(zoneRows.count(), 2);
    EXPECT_EQ(zoneRows.rows[0].field(QStringLiteral("Title")).toString(), QStringLiteral("Office"));
    EXPECT_EQ(zoneRows.rows[1].chapter(QStringLiteral("Pumps")).count(), 1);

    // An empty zone list leaves no zone rows to print.
    window.zones.clear();
    ASSERT_TRUE(FillLoadsReportTables(*db, window, &error));
    EXPECT_TRUE(db->rows(QStringLiteral("Zone Table")).empty());
    EXPECT_TRUE(db->rows(QStringLiteral("Pump Table")).empty());
}

TEST(ReportDatabase, AFailedRewriteLeavesTheEarlierRows) {
    QTemporaryDir dir;
    QString error;
    auto db = ReportDatabase::openFile(ReportDatabaseKind::FieldTemps,
                                       dir.filePath(QStringLiteral("t.sqlite")), &error);
    ASSERT_TRUE(db);
    ASSERT_TRUE(db->replaceRows(
        QStringLiteral("Field Temp Table"),
        {{{QStringLiteral("Project ID"), 1}, {QStringLiteral("Time"), QStringLiteral("1")}}}, &error));
    // The second row names a column the table does not have.
    EXPECT_FALSE(db->replaceRows(QStringLiteral("Field Temp Table"),
                                 {{{QStringLiteral("Time"), QStringLiteral("2")}},
                                  {{QStringLiteral("No Such Column"), QStringLiteral("3")}}},
                                 &error));
    EXPECT_FALSE(error.isEmpty());
    const auto rows = db->rows(QStringLiteral("Field Temp Table"));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].value(QStringLiteral("Time")).toString(), QStringLiteral("1"));
}

TEST(ReportDatabase, AReadOnlyOrLockedFileIsNamedWithItsCause) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("cvn2.sqlite"));
    QString error;
    { ASSERT_TRUE(ReportDatabase::openFile(ReportDatabaseKind::FieldTemps, path, &error)); }

    // Locked: another connection holds a write lock.
    {
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("locker"));
        other.setDatabaseName(path);
        ASSERT_TRUE(other.open());
        QSqlQuery q(other);
        ASSERT_TRUE(q.exec(QStringLiteral("BEGIN EXCLUSIVE")));
        auto db = ReportDatabase::openFile(ReportDatabaseKind::FieldTemps, path, &error);
        EXPECT_FALSE(db);
        EXPECT_TRUE(error.contains(QStringLiteral("locked"))) << error.toStdString();
        EXPECT_TRUE(error.contains(QStringLiteral("cvn2.sqlite"))) << error.toStdString();
        q.exec(QStringLiteral("ROLLBACK"));
        other.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("locker"));

    // Read-only file.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadUser);
    if (!QFileInfo(path).isWritable()) {
        auto db = ReportDatabase::openFile(ReportDatabaseKind::FieldTemps, path, &error);
        EXPECT_FALSE(db);
        EXPECT_TRUE(error.contains(QStringLiteral("read-only"))) << error.toStdString();
    }
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);

    // Not a database at all.
    const QString junk = dir.filePath(QStringLiteral("junk.sqlite"));
    QFile f(junk);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(4096, 'x'));
    f.close();
    EXPECT_FALSE(ReportDatabase::openFile(ReportDatabaseKind::Zones, junk, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("junk.sqlite"))) << error.toStdString();
}

// The temperature rows a report prints are kept compact; every value of
// every row and column reads back as the table's own rows give it: texts,
// whole and real numbers, nulls, bytes, empty texts, rows of another parent
// left out, a column the schema does not name.
TEST(ReportDatabase, CompactTemperatureRowsReadBackAsTheTableHoldsThem) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("t.sqlite"));
    QString error;
    auto db = ReportDatabase::openFile(ReportDatabaseKind::FieldTemps, path, &error);
    ASSERT_TRUE(db) << error.toStdString();
    QSqlQuery q(db->database());
    ASSERT_TRUE(q.exec(QStringLiteral("ALTER TABLE \"Field Temp Table\" ADD COLUMN \"Note\"")));
    const char* inserts[] = {
        "1, '1', '12.35', '-0.01', NULL, '', x'00ff41', '日本語 ½', 'Ω', ' ', 7",
        "2, '2', '1', '2', '3', '4', '5', '6', '7', '8', 'not this parent'",
        "'1', 3, 2.5, -7, 1e300, '  ', 'ü', '\t', '💧', 'x', 3.25",
        "1.0, '4', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL",
    };
    for (const char* values : inserts)
        ASSERT_TRUE(
            q.exec(QStringLiteral("INSERT INTO \"Field Temp Table\" (\"Project ID\", \"Time\", \"Power\", "
                                  "\"Q\", \"TBorehole\", \"Tf\", \"ExWT\", \"EWT\", \"MinEWT\", "
                                  "\"MaxEWT\", \"Note\") VALUES (%1)")
                       .arg(QString::fromUtf8(values))))
            << q.lastError().text().toStdString();
    const auto data = db->reportData(&error);
    ASSERT_TRUE(data) << error.toStdString();
    const ReportRowSet& rows = data->rows.at(0).chapter(QStringLiteral("FieldTemp"));
    const auto all = db->rows(QStringLiteral("Field Temp Table"));
    std::vector<QMap<QString, QVariant>> mine;
    for (const auto& r : all)
        if (r.value(QStringLiteral("Project ID")).toLongLong() == 1) mine.push_back(r);
    ASSERT_EQ(mine.size(), 3u);
    ASSERT_EQ(rows.count(), 3);
    for (int i = 0; i < rows.count(); ++i) {
        ASSERT_EQ(mine[size_t(i)].size(), 11);
        for (auto it = mine[size_t(i)].constBegin(); it != mine[size_t(i)].constEnd(); ++it) {
            const QVariant got = rows.field(i, it.key());
            EXPECT_EQ(got.typeId(), it.value().typeId()) << "row " << i << " " << it.key().toStdString();
            EXPECT_EQ(got.isNull(), it.value().isNull()) << "row " << i << " " << it.key().toStdString();
            EXPECT_EQ(got, it.value())
                << "row " << i << " " << it.key().toStdString() << ": " << got.toString().toStdString()
                << " for " << it.value().toString().toStdString();
        }
        EXPECT_FALSE(rows.field(i, QStringLiteral("No such column")).isValid());
    }
    EXPECT_FALSE(rows.field(3, QStringLiteral("Time")).isValid());
}

// The temperature rows a report prints right after writing them read as the
// table holds them, whatever was written: texts and whole numbers as the
// fill writes them, and values the engine stores otherwise than given (a
// real number or a whole one in a text column, a lone surrogate, an empty
// text), rows of several parents, a file with a column the rows do not name.
TEST(ReportDatabase, TemperatureRowsJustWrittenReadAsTheTableHoldsThem) {
    const QString names[] = {
        QStringLiteral("Project ID"), QStringLiteral("Time"),  QStringLiteral("Power"), QStringLiteral("Q"),
        QStringLiteral("TBorehole"),  QStringLiteral("Tf"),    QStringLiteral("ExWT"),  QStringLiteral("EWT"),
        QStringLiteral("MinEWT"),     QStringLiteral("MaxEWT")};
    struct Case {
        const char* what;
        QVariant odd; // the value of row 1's "Power", or of its "Project ID" where `parent`
        bool parent = false;
        bool extraColumn = false;
    };
    const Case cases[] = {
        {"texts and whole numbers", QStringLiteral("-12.35")},
        {"a real number in a text column", 2.5},
        {"a whole number in a text column", 7},
        {"a lone surrogate", QString(QChar(0xD800)) + QStringLiteral("x")},
        {"an empty text", QString()},
        {"rows of another parent", 2, true},
        {"a parent id as text", QStringLiteral("1"), true},
        {"a column the rows do not name", QStringLiteral("3.00"), false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        QString error;
        auto db = ReportDatabase::openFile(ReportDatabaseKind::FieldTemps,
                                           dir.filePath(QStringLiteral("t.sqlite")), &error);
        ASSERT_TRUE(db) << error.toStdString();
        if (c.extraColumn) {
            QSqlQuery q(db->database());
            ASSERT_TRUE(q.exec(QStringLiteral("ALTER TABLE \"Field Temp Table\" ADD COLUMN \"Note\"")));
        }
        ASSERT_TRUE(db->replaceRows(
            QStringLiteral("Field Temp Table"), 3,
            [&](int row, ReportValues& values) {
                values.push_back({names[0], c.parent && row == 1 ? c.odd : QVariant(1)});
                values.push_back({names[1], QString::number(row + 1)});
                for (int k = 2; k < 10; ++k)
                    values.push_back(
                        {names[k], !c.parent && row == 1 && k == 2
                                       ? c.odd
                                       : QVariant(QString::number(row * 10 + k) + QStringLiteral(".25"))});
            },
            &error))
            << error.toStdString();
        const auto data = db->reportData(&error);
        ASSERT_TRUE(data) << error.toStdString();
        const ReportRowSet& rows = data->rows.at(0).chapter(QStringLiteral("FieldTemp"));
        std::vector<QMap<QString, QVariant>> mine;
        for (const auto& r : db->rows(QStringLiteral("Field Temp Table")))
            if (r.value(QStringLiteral("Project ID")).toLongLong() == 1) mine.push_back(r);
        ASSERT_EQ(rows.count(), int(mine.size()));
        for (int i = 0; i < rows.count(); ++i)
            for (auto it = mine[size_t(i)].constBegin(); it != mine[size_t(i)].constEnd(); ++it) {
                const QVariant got = rows.field(i, it.key());
                EXPECT_EQ(got.typeId(), it.value().typeId()) << "row " << i << " " << it.key().toStdString();
                EXPECT_EQ(got, it.value())
                    << "row " << i << " " << it.key().toStdString() << ": " << got.toString().toStdString()
                    << " for " << it.value().toString().toStdString();
            }
        // A second read reads the file: the same rows.
        const auto again = db->reportData(&error);
        ASSERT_TRUE(again);
        const ReportRowSet& reread = again->rows.at(0).chapter(QStringLiteral("FieldTemp"));
        ASSERT_EQ(reread.count(), rows.count());
        for (int i = 0; i < rows.count(); ++i)
            for (const QString& name : names)
                EXPECT_EQ(reread.field(i, name), rows.field(i, name))
                    << "row " << i << " " << name.toStdString();
    }
}

// The temperature rows a report prints are formed when read from the series;
// every column of every row must read as the database reads it back once
// written (a file read afresh, not the rows kept from the write): the step
// and the eight values in each column's own place, halfway values, signs,
// large values, the user's decimal mark; a column it does not hold is
// invalid, as is a row out of range. The series is copied when the rows are
// made: a later change of the window does not reach them.
TEST(ReportDatabase, TemperatureRowsFormedWhenReadAreThoseTheFileReadsBack) {
    FakeBoreholeWindow window;
    const double values[] = {0.0,         -0.005,  0.005,  12.345, -12.345,
                             1e6 + 0.125, -273.15, 99.995, 65.0,   1.0 / 3};
    for (int i = 0; i < 10; ++i) {
        FakeBoreholeWindow::Step s{3 * i + 1, {}};
        for (int k = 0; k < 8; ++k)
            s.v[size_t(k)] = values[size_t((i + k) % 10)] + k; // every column its own value
        window.steps.push_back(s);
    }
    for (const QLocale& locale :
         {QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::German, QLocale::Germany)}) {
        SCOPED_TRACE(locale.name().toStdString());
        QLocale::setDefault(locale);
        const FieldTempRows rows(window);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("t.sqlite"));
        QString error;
        {
            auto db = ReportDatabase::openFile(ReportDatabaseKind::FieldTemps, path, &error);
            ASSERT_TRUE(db);
            ASSERT_TRUE(FillFieldTempTable(*db, window, &error)) << error.toStdString();
        }
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        auto db = ReportDatabase::openFile(ReportDatabaseKind::FieldTemps, path, &error);
        ASSERT_TRUE(db);
        const auto stored = db->rows(QStringLiteral("Field Temp Table"));
        ASSERT_EQ(rows.count(), int(stored.size()));
        const QStringList columns = stored.at(0).keys();
        ASSERT_EQ(columns.size(), 10);
        FakeBoreholeWindow changed = window;
        for (int i = 0; i < rows.count(); ++i) {
            for (const QString& column : columns) {
                const QVariant want = stored[size_t(i)].value(column);
                const QVariant got = rows.field(i, column);
                EXPECT_EQ(got.typeId(), want.typeId()) << i << " " << column.toStdString();
                EXPECT_EQ(got, want) << i << " " << column.toStdString() << ": "
                                     << got.toString().toStdString() << " for "
                                     << want.toString().toStdString();
            }
            EXPECT_FALSE(rows.field(i, QStringLiteral("Note")).isValid());
        }
        EXPECT_FALSE(rows.field(-1, QStringLiteral("Time")).isValid());
        EXPECT_FALSE(rows.field(rows.count(), QStringLiteral("Time")).isValid());
        window.steps[0].v[5] = 1234.5;
        EXPECT_EQ(rows.field(0, QStringLiteral("EWT")), stored[0].value(QStringLiteral("EWT")));
        window = changed;
    }
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));

    // Each column from its own series, worked by hand.
    FakeBoreholeWindow one;
    FakeBoreholeWindow::Step s{42, {}};
    for (int k = 0; k < 8; ++k)
        s.v[size_t(k)] = 10 * k + 0.251;
    one.steps = {s};
    const FieldTempRows rows(one);
    const std::pair<const char*, const char*> expected[] = {
        {"Time", "42"},    {"Power", "0.25"}, {"Q", "10.25"},      {"TBorehole", "20.25"}, {"Tf", "30.25"},
        {"ExWT", "40.25"}, {"EWT", "50.25"},  {"MinEWT", "60.25"}, {"MaxEWT", "70.25"}};
    for (const auto& [column, text] : expected)
        EXPECT_EQ(rows.field(0, QLatin1String(column)), QVariant(QLatin1String(text))) << column;
    EXPECT_EQ(rows.field(0, QStringLiteral("Project ID")), QVariant(qlonglong(1)));
}

namespace {

// A window that holds its series as the borehole window does, and hands
// them to the report shared.
class SharingBoreholeWindow : public FakeBoreholeWindow {
public:
    SharedSeries<int32_t> time;
    std::array<SharedSeries<double>, 8> series;
    int32_t timeCountIn(int step) const override { return at(time, step); }
    double PowerIn(int step) const override { return at(series[0], step); }
    double Qin(int step) const override { return at(series[1], step); }
    double TBoreIn(int step) const override { return at(series[2], step); }
    double TfIn(int step) const override { return at(series[3], step); }
    double ExWTIn(int step) const override { return at(series[4], step); }
    double EWTIn(int step) const override { return at(series[5], step); }
    double MinEWTIn(int step) const override { return at(series[6], step); }
    double MaxEWTIn(int step) const override { return at(series[7], step); }
    std::optional<TimeStepSeries> sharedTimeSteps() const override {
        TimeStepSeries s{time.shared(), {}};
        for (size_t c = 0; c < 8; ++c)
            s.values[c] = series[c].shared();
        return s;
    }

private:
    template <class T> static T at(const SharedSeries<T>& s, int step) {
        return step >= 0 && size_t(step) < s.size() ? s[size_t(step)] : T{};
    }
};

} // namespace

// Rows made from a window that shares its series read as rows copied from
// the same values (a step past a series' end as 0, as the window reads it),
// hold the window's own series rather than a copy of them, and stay as made
// when the window then writes its series or calculates anew.
TEST(ReportDatabase, TemperatureRowsOfSharedSeriesAreThoseOfTheSeriesAsMade) {
    SharingBoreholeWindow shared;
    FakeBoreholeWindow copied;
    shared.time = {0, 1, 2, 3};
    for (size_t c = 0; c < 8; ++c)
        shared.series[c] = {0.0, 10.0 * double(c) + 0.251, -1.5 - double(c), 1e6 + 0.125 * double(c)};
    // A fourth step the series do not reach.
    shared.steps.resize(4);
    for (int step = 1; step <= 4; ++step) {
        FakeBoreholeWindow::Step s{shared.timeCountIn(step), {}};
        for (size_t c = 0; c < 8; ++c)
            s.v[c] = (shared.*std::array{&BoreholeReportSource::PowerIn, &BoreholeReportSource::Qin,
                                         &BoreholeReportSource::TBoreIn, &BoreholeReportSource::TfIn,
                                         &BoreholeReportSource::ExWTIn, &BoreholeReportSource::EWTIn,
                                         &BoreholeReportSource::MinEWTIn,
                                         &BoreholeReportSource::MaxEWTIn}[c])(step);
        copied.steps.push_back(s);
    }
    const FieldTempRows fromShared(shared);
    const FieldTempRows fromCopy(copied);
    ASSERT_EQ(fromShared.count(), 4);
    ASSERT_EQ(fromCopy.count(), 4);
    const QStringList columns = {"Project ID", "Time", "Power", "Q",      "TBorehole",
                                 "Tf",         "ExWT", "EWT",   "MinEWT", "MaxEWT"};
    auto expectRowsAlike = [&] {
        for (int row = 0; row < 4; ++row)
            for (const QString& column : columns)
                EXPECT_EQ(fromShared.field(row, column), fromCopy.field(row, column))
                    << row << " " << column.toStdString();
    };
    expectRowsAlike();
    EXPECT_EQ(fromShared.field(1, QStringLiteral("Tf")), QVariant(QStringLiteral("-4.50")));
    EXPECT_EQ(fromShared.field(3, QStringLiteral("Tf")), QVariant(QStringLiteral("0.00")));

    // The rows hold the window's series: the window, the rows and this call.
    EXPECT_EQ(shared.series[5].shared().use_count(), 3);
    shared.series[5][1] = 999.0;                  // written in place
    shared.series[2] = std::vector<double>{0, 7}; // calculated anew
    shared.time.assign(2, 5);
    expectRowsAlike();
}

namespace {

// `count` rows of steps from `first` into the field temperature table.
ReportDatabase::RowMaker stepRows(int first, std::function<void(int)> atRow = {}) {
    return [first, atRow](int i, ReportValues& values) {
        if (atRow) atRow(i);
        values.push_back({QStringLiteral("Project ID"), 1});
        values.push_back({QStringLiteral("Time"), QString::number(first + i)});
    };
}

QStringList timesIn(const QString& path) {
    QString error;
    auto db = ReportDatabase::openFile(ReportDatabaseKind::FieldTemps, path, &error);
    if (!db) return {error};
    QStringList times;
    for (const auto& row : db->rows(QStringLiteral("Field Temp Table")))
        times << row.value(QStringLiteral("Time")).toString();
    return times;
}

QStringList steps(int first, int count) {
    QStringList s;
    for (int i = 0; i < count; ++i)
        s << QString::number(first + i);
    return s;
}

} // namespace

// Rows written on a thread of their own: every use of the file (a new
// connection, one opened before, a writer) sees the writes made for it
// before, in the order made, whichever starts first; one not started is
// done by the first use that needs it. A write stopped part way (its object
// destroyed) and a write that fails leave the rows the file held, say why
// naming the file, and leave it free.
TEST(ReportDatabase, RowsWrittenOnTheirOwnThreadAreWholeInOrderOrNotThere) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("cvn2.sqlite"));
    const QString table = QStringLiteral("Field Temp Table");
    QString error;
    auto early = ReportDatabase::openFile(ReportDatabaseKind::FieldTemps, path, &error);
    ASSERT_TRUE(early);
    ASSERT_TRUE(early->replaceRows(table, 2, stepRows(1), &error));

    // Made in turn, started the other way round: the later rows are the file's.
    {
        ReportRowsWrite first(ReportDatabaseKind::FieldTemps, path, table, 3, stepRows(10));
        ReportRowsWrite second(ReportDatabaseKind::FieldTemps, path, table, 4, stepRows(20));
        EXPECT_FALSE(first.written());
        second.start();
        EXPECT_TRUE(second.wait(&error)) << error.toStdString();
        EXPECT_TRUE(first.written());
        EXPECT_EQ(timesIn(path), steps(20, 4));
    }
    // Not started: the connection opened before reads them; a new one too.
    {
        ReportRowsWrite pending(ReportDatabaseKind::FieldTemps, path, table, 5, stepRows(30));
        EXPECT_EQ(early->rows(table).size(), 5u);
        EXPECT_TRUE(pending.written());
        EXPECT_EQ(timesIn(path), steps(30, 5));
    }
    // A writer on a connection opened before waits for a write under way.
    {
        ReportRowsWrite running(ReportDatabaseKind::FieldTemps, path, table, 2000, stepRows(40, [](int i) {
                                    if (i % 100 == 0)
                                        std::this_thread::sleep_for(std::chrono::milliseconds(1));
                                }));
        running.start();
        EXPECT_TRUE(early->replaceRows(table, 1, stepRows(50), &error)) << error.toStdString();
        EXPECT_TRUE(running.written());
        EXPECT_EQ(timesIn(path), steps(50, 1));
    }
    // Stopped part way: the rows the file held.
    {
        std::atomic<bool> underWay{false};
        {
            ReportRowsWrite stopped(ReportDatabaseKind::FieldTemps, path, table, 100000,
                                    stepRows(60, [&](int i) {
                                        if (i == 10) underWay = true;
                                        if (i > 10)
                                            std::this_thread::sleep_for(std::chrono::microseconds(50));
                                    }));
            stopped.start();
            while (!underWay)
                std::this_thread::yield();
        }
        EXPECT_EQ(timesIn(path), steps(50, 1));
    }
    // A failed write: said, naming the file and the cause; the rows stay.
    {
        const QString reason = QStringLiteral("No space left on device");
        setWriteFaultHook([&](const QString& p) { return p == path ? reason : QString(); });
        ReportRowsWrite failing(ReportDatabaseKind::FieldTemps, path, table, 3, stepRows(70));
        const bool ok = failing.wait(&error);
        setWriteFaultHook(nullptr);
        EXPECT_FALSE(ok);
        EXPECT_FALSE(failing.written());
        EXPECT_TRUE(error.contains(QDir::toNativeSeparators(path))) << error.toStdString();
        EXPECT_TRUE(error.contains(reason)) << error.toStdString();
        EXPECT_EQ(timesIn(path), steps(50, 1));
    }
    // Free for the next writer.
    EXPECT_TRUE(early->replaceRows(table, 2, stepRows(80), &error)) << error.toStdString();
    EXPECT_EQ(timesIn(path), steps(80, 2));
}

// Whatever a file written elsewhere holds, in columns of any declared type
// (the program's own and others, with the types the program gives them or
// not), every value reads as its column holds it once written again: the
// rows read, written back and read again are the same, value and kind.
TEST(ReportDatabase, EveryValueInEveryKindOfColumnReadsBackTheSameAfterARewrite) {
    // Declared types of each affinity, in the spellings the engine's rules read.
    const QStringList declared = {QStringLiteral("INTEGER"),
                                  QStringLiteral("BIGINT"),
                                  QStringLiteral("TEXT"),
                                  QStringLiteral("VARCHAR(20)"),
                                  QStringLiteral("CLOB"),
                                  QStringLiteral("BLOB"),
                                  QString(),
                                  QStringLiteral("REAL"),
                                  QStringLiteral("DOUBLE PRECISION"),
                                  QStringLiteral("FLOAT"),
                                  QStringLiteral("AREAL"),
                                  QStringLiteral("NUMERIC"),
                                  QStringLiteral("DECIMAL(10,5)"),
                                  QStringLiteral("BOOLEAN"),
                                  QStringLiteral("DATE")};
    // Values of every storage class, as SQL literals stored without conversion.
    const QStringList values = {QStringLiteral("NULL"),
                                QStringLiteral("7"),
                                QStringLiteral("4611686018427387904"),
                                QStringLiteral("-9223372036854775808"),
                                QStringLiteral("2.5"),
                                QStringLiteral("2.0"),
                                QStringLiteral("-0.0"),
                                QStringLiteral("1e300"),
                                QStringLiteral("4.9e-324"),
                                QStringLiteral("9.3e18"),
                                QStringLiteral("'12'"),
                                QStringLiteral("' 12 '"),
                                QStringLiteral("'1e2'"),
                                QStringLiteral("'157e+308'"),
                                QStringLiteral("'-1e400'"),
                                QStringLiteral("'0x1A'"),
                                QStringLiteral("'abc'"),
                                QStringLiteral("''"),
                                QStringLiteral("'2.0'"),
                                QStringLiteral("'-0'"),
                                QStringLiteral("'12abc'"),
                                QStringLiteral("'9223372036854775808'"),
                                QStringLiteral("'1.5e-320'"),
                                QStringLiteral("x'00ff41'"),
                                QStringLiteral("'\u00e9t\u00e9'")};
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("elsewhere.sqlite"));
    // A program column ("Power", REAL to the program) and a column of its own
    // for each declared type; one row a value, every column holding it.
    QStringList columns{QStringLiteral("\"Project ID\""), QStringLiteral("\"Power\"")};
    for (int k = 0; k < declared.size(); ++k)
        columns << QStringLiteral("\"Other %1\"").arg(k);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("elsewhere"));
        db.setDatabaseName(path);
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        // Untyped columns store every value as it is given.
        ASSERT_TRUE(
            q.exec(QStringLiteral("CREATE TABLE \"Field Temp Table\" (%1)").arg(columns.join(u", "))));
        for (const QString& v : values) {
            QStringList row{QStringLiteral("1")};
            for (int k = 0; k <= declared.size(); ++k)
                row << v;
            ASSERT_TRUE(
                q.exec(QStringLiteral("INSERT INTO \"Field Temp Table\" VALUES (%1)").arg(row.join(u", "))))
                << q.lastError().text().toStdString();
        }
        // Then the columns are given their types, as another program's file may have them.
        QStringList typed{QStringLiteral("\"Project ID\" INTEGER"), QStringLiteral("\"Power\" TEXT")};
        for (int k = 0; k < declared.size(); ++k)
            typed << QStringLiteral("\"Other %1\" %2").arg(k).arg(declared[k]);
        ASSERT_TRUE(q.exec(QStringLiteral("PRAGMA writable_schema = ON")));
        ASSERT_TRUE(
            q.exec(QStringLiteral("UPDATE sqlite_master SET sql = 'CREATE TABLE \"Field Temp Table\" (%1)' "
                                  "WHERE name = 'Field Temp Table'")
                       .arg(typed.join(u", "))));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("elsewhere"));
    const QString asItCame = dir.filePath(QStringLiteral("as-it-came.sqlite"));
    ASSERT_TRUE(QFile::copy(path, asItCame));
    const auto same = [](const std::vector<QMap<QString, QVariant>>& a,
                         const std::vector<QMap<QString, QVariant>>& b, const QStringList& names) {
        QStringList differ;
        if (a.size() != b.size()) return QStringList{QStringLiteral("row count")};
        for (size_t r = 0; r < a.size(); ++r)
            for (auto it = a[r].constBegin(); it != a[r].constEnd(); ++it) {
                const QVariant other = b[r].value(it.key());
                if (!b[r].contains(it.key()) || other.typeId() != it.value().typeId() || other != it.value())
                    differ << QStringLiteral("%1 of %2: %3 %4 -> %5 %6")
                                  .arg(it.key(), names[qsizetype(r)],
                                       QString::fromLatin1(it.value().typeName()), it.value().toString(),
                                       QString::fromLatin1(other.typeName()), other.toString());
            }
        return differ;
    };
    QString error;
    auto db = ReportDatabase::openFile(ReportDatabaseKind::FieldTemps, path, &error);
    ASSERT_TRUE(db) << error.toStdString();
    const QString table = QStringLiteral("Field Temp Table");
    const auto before = db->rows(table);
    ASSERT_EQ(before.size(), size_t(values.size()));
    // The program's own column in a file that declares it otherwise keeps its texts.
    EXPECT_EQ(before[10].value(QStringLiteral("Power")), QVariant(QStringLiteral("12")));
    ASSERT_TRUE(db->replaceRows(table, valuesOf(before), &error)) << error.toStdString();
    db.reset();
    db = ReportDatabase::openFile(ReportDatabaseKind::FieldTemps, path, &error);
    ASSERT_TRUE(db) << error.toStdString();
    const QStringList differ = same(before, db->rows(table), values);
    EXPECT_TRUE(differ.isEmpty()) << differ.join(QStringLiteral("\n")).toStdString();
    // The report reads the table its own way (row by row, through the
    // engine's calls): from the file as it came, it gives the values the
    // rows gave.
    db.reset();
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QFile::copy(asItCame, path));
    db = ReportDatabase::openFile(ReportDatabaseKind::FieldTemps, path, &error);
    ASSERT_TRUE(db) << error.toStdString();
    const auto report = db->reportData(&error);
    ASSERT_TRUE(report) << error.toStdString();
    ASSERT_EQ(report->rows.size(), 1u);
    const ReportRowSet& steps = report->rows[0].chapter(QStringLiteral("FieldTemp"));
    ASSERT_EQ(steps.count(), int(before.size()));
    for (int r = 0; r < steps.count(); ++r)
        for (auto it = before[size_t(r)].constBegin(); it != before[size_t(r)].constEnd(); ++it) {
            const QVariant shown = steps.field(r, it.key());
            if (it.value().isNull() && shown.isNull()) continue;
            EXPECT_TRUE(shown.typeId() == it.value().typeId() && shown == it.value())
                << it.key().toStdString() << " of " << values[r].toStdString() << ": "
                << it.value().typeName() << " " << it.value().toString().toStdString() << " shown as "
                << shown.typeName() << " " << shown.toString().toStdString();
        }
}
