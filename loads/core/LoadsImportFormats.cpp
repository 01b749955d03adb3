#include "loads/core/LoadsImportFormats.h"

#include "loads/core/LoadsImport.h"
#include "loads/core/Zone.h"

#include <QStringList>

namespace cvn {

namespace {

bool isTrace700(const QString& end) {
    return end.left(2).compare(QLatin1String("gt"), Qt::CaseInsensitive) == 0 && end[2] >= QLatin1Char('1') &&
           end[2] <= QLatin1Char('4');
}
bool isSystemAnalyzer(const QString& end) {
    return end.compare(QLatin1String("gth"), Qt::CaseInsensitive) == 0;
}
bool isCsv(const QString& end) {
    return end == QLatin1String("CSV") || end == QLatin1String("csv");
}
bool isAps(const QString& end) {
    return end == QLatin1String("APS") || end == QLatin1String("aps");
}

void readTrane(const QString& path) {
    (void)readTraneLoadsFile(path);
}
void readCsv(const QString& path) {
    (void)readLoadsCsvFile(path);
}
void readAps(const QString& path) {
    Zone zone;
    (void)applyApsFile(zone, path, false);
}

const char* const kTraneFamily = "Trane Files (*.gt*)|*.gt*";

const LoadsImportFormat kFormats[] = {
    {LoadsFileType::TraneTrace700, "Trane loads", "Trane 700 Files (*.gt1)|*.gt1", kTraneFamily, "House.gt1",
     isTrace700, readTrane, 1531, "trane_loads"},
    {LoadsFileType::TraneSystemAnalyzer, "Trane System Analyzer loads",
     "Trane System Analyzer Files (*.gth)|*.gth", kTraneFamily, "House.gth", isSystemAnalyzer, readTrane,
     1532, "trane_loads"},
    {LoadsFileType::IesAps, "IES hourly loads", "IES Files (*.aps)|*.aps", nullptr, "loads.aps", isAps,
     readAps, 0, nullptr},
    {LoadsFileType::CommaSeparated, "loads table", "CSV Files (*.csv)|*.csv", nullptr, "loads.csv", isCsv,
     readCsv, 0, "loads_csv"},
};

} // namespace

std::span<const LoadsImportFormat> loadsImportFormats() {
    return kFormats;
}

const LoadsImportFormat* loadsImportFormatOf(const QString& path) {
    const QString end = path.right(3);
    if (end.size() < 3) return nullptr;
    for (const LoadsImportFormat& f : kFormats)
        if (f.matches(end)) return &f;
    return nullptr;
}

LoadsFileType loadsFileTypeOf(const QString& path) {
    const LoadsImportFormat* f = loadsImportFormatOf(path);
    return f ? f->type : LoadsFileType::Unrecognised;
}

const LoadsImportFormat* loadsImportFormat(LoadsFileType type) {
    for (const LoadsImportFormat& f : kFormats)
        if (f.type == type) return &f;
    return nullptr;
}

QString loadsImportFilter(bool importWindowOnly) {
    QStringList parts;
    for (const LoadsImportFormat& f : kFormats) {
        if (importWindowOnly && f.importWindowTitle == 0) continue;
        if (f.family && !parts.contains(QLatin1String(f.family))) parts << QLatin1String(f.family);
        parts << QLatin1String(f.filter);
    }
    return parts.join(QLatin1Char('|'));
}

} // namespace cvn
