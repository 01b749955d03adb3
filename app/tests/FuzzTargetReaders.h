#pragma once
// The readers of the program's files as their fuzz targets call them (one
// target per reader, fuzz/targets): for the tests that hand every reader the
// same fault and ask that each refuses it naming the file, the line and what
// was found. A target is a row of readers(), a kind of the version table
// (FileKindsTest.cpp walks every number line of those), or a reader of no
// text; a test meets a target in none of them as a failure.

#include "app/core/ApsExport.h"
#include "app/tests/ReaderOutcome.h"
#include "borehole/core/GridFiles.h"
#include "borehole/core/QuendraFiles.h"
#include "charts/core/ResultDataImport.h"
#include "coaxsim/core/InputFile.h"
#include "common/core/TextFile.h"
#include "common/core/VbError.h"
#include "conductivity/core/TestRigDataFile.h"
#include "conductivity/core/TestRigModels.h"
#include "loads/core/LoadsFiles.h"
#include "loads/core/LoadsIO.h"
#include "loads/core/Zone.h"
#include "loads/core/ZoneHourlyData.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <functional>
#include <map>
#include <set>

namespace cvn::test::readers {

using namespace cvn::conductivity;
using namespace cvn::bh;
using namespace cvn::app;

// A reader as its fuzz target calls it: the file's name there, and what it made of a file.
struct Reader {
    QString fileName;
    std::function<Outcome(const QString& path)> read;
};

inline Outcome refusedIf(bool refused, const QString& message) {
    return {!refused, message};
}

inline std::map<QString, Reader> readers() {
    std::map<QString, Reader> r;
    r["grid_file"] = {"grid.txt", [](const QString& p) {
                          const GridReadResult g = readGridFile(p);
                          return refusedIf(!g.ok(), g.detail);
                      }};
    r["rig_data"] = {"rig.csv", [](const QString& p) {
                         Outcome o;
                         const Outcome c = caught([&] {
                             const TestRigData d = readTestRigDataFile(p);
                             o = refusedIf(d.status == TestRigData::Refused, d.message);
                         });
                         return c.ok ? o : c;
                     }};
    r["result_data"] = {"MonthlyData.txt", [](const QString& p) {
                            const ResultDataRead d = readResultDataFile(p);
                            return refusedIf(!d.ok(), d.message);
                        }};
    r["simulator_output"] = {"Quendra-output.csv", [](const QString& p) {
                                 const QuendraReadOutcome q = readQuendraOutput(p, 240);
                                 return refusedIf(!q.message.isEmpty(), q.message);
                             }};
    r["simulator_input"] = {"Quendra-input.txt", [](const QString& p) {
                                const coaxsim::InputReading i = coaxsim::readInputFile(p.toStdString());
                                return refusedIf(i.status != coaxsim::InputStatus::Read,
                                                 QString::fromStdString(i.message));
                            }};
    r["rig_models"] = {"ModelCoefficients.txt", [](const QString& p) {
                           const TestRigModelList l = readTestRigModels(TextLines::fromFile(p));
                           return refusedIf(!l.message.isEmpty(), l.message);
                       }};
    r["aps_data"] = {"APS_tempData.txt", [](const QString& p) {
                         Outcome o;
                         const Outcome c = caught([&] {
                             ApsResults results;
                             o = refusedIf(readAPSTempData(p, results) != ApsReadResult::Ok, QString());
                         });
                         return c.ok ? o : c;
                     }};
    r["loads_csv"] = {"loads.csv",
                      [](const QString& p) { return caught([&] { (void)readLoadsCsvFile(p); }); }};
    r["trane_loads"] = {"loads.gt1",
                        [](const QString& p) { return caught([&] { (void)readTraneLoadsFile(p); }); }};
    // A zone's hourly file, in the hourly data folder where its zone file names it.
    r["hourly_data"] = {"hourly.csv", [](const QString& p) {
                            QDir().mkpath(hourlyDataFolder());
                            const QString there =
                                QDir(hourlyDataFolder()).filePath(QStringLiteral("hourly.csv"));
                            QFile::remove(there);
                            QFile::copy(p, there);
                            auto zone = newZoneWithPump();
                            Outcome o;
                            const Outcome c = caught([&] {
                                const ZoneHourlyReadResult h =
                                    readZoneHourlyData(QStringLiteral("hourly.csv"), *zone, false);
                                o = refusedIf(!h.message.isEmpty(), h.message);
                            });
                            return c.ok ? o : c;
                        }};
    return r;
}

// Kinds of the version table, whose every number line FileKinds walks.
inline const std::set<QString> kVersioned{
    "builder_file",
    "conductivity_project",
    "design_file",
    "designer_file",
    "finance_defaults",
    "finance_project",
    "grid_builder_file",
    "horizontal_design_file",
    "horizontal_settings_file",
    "piping_file",
    "piping_settings",
    "pump_catalogue",
    "pump_list",
    "pump_series",
    "settings_file",
    "surfacewater_design_file",
    "surfacewater_settings_file",
    "zone_file",
};
// Readers of no numbers as text.
inline const std::map<QString, const char*> kNoText{
    {"report_database", "an SQLite database"},
};

inline QStringList fuzzTargets() {
    QStringList names;
    for (const QFileInfo& f : QDir(QStringLiteral(CORVANE_SOURCE_DIR "/fuzz/targets"))
                                  .entryInfoList({QStringLiteral("*.cpp")}, QDir::Files, QDir::Name))
        names << f.completeBaseName();
    return names;
}

// The lines of a fuzz target's first seed file (none when it has none or it
// cannot be read), the file both reader walks edit.
inline QList<QByteArray> firstSeedLines(const QString& target) {
    const QDir seeds(QStringLiteral(CORVANE_SOURCE_DIR "/fuzz/corpus/") + target);
    const QFileInfoList files = seeds.entryInfoList(QDir::Files, QDir::Name);
    if (files.isEmpty()) return {};
    QFile seed(files.first().filePath());
    return seed.open(QIODevice::ReadOnly) ? seed.readAll().split('\n') : QList<QByteArray>();
}

} // namespace cvn::test::readers
