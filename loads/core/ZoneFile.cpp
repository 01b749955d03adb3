#include "loads/core/ZoneFile.h"

#include "common/core/FileVersion.h"

#include "common/core/Folders.h"
#include "common/core/Format.h"
#include "common/core/InputRules.h"
#include "common/core/NumberText.h"
#include "common/core/Resources.h"
#include "common/core/TextFile.h"
#include "common/core/VbError.h"
#include "loads/core/LoadsFiles.h"
#include "loads/core/LoadsIO.h"
#include "loads/core/ZoneHourlyData.h"

#include <QFileInfo>
#include <cmath>

#include <QDir>

namespace cvn {

QString zoneFileHeaderLine() {
    return QStringLiteral("Zone Data File Version %1.%2").arg(zoneFileMajorVersion).arg(zoneFileMinorVersion);
}

QString noHourlyFileText() {
    return QStringLiteral("No Hourly File");
}

namespace {

// Loads, totals, peaks, hours and days are magnitudes.
constexpr ValueRange kMagnitude{0, kLoadsFileMaximum};

void readZoneRecord(LineReader& in, Zone& z) {
    MiniPump& p = *z.pump();
    for (int mode = 0; mode < 2; ++mode)
        for (int block = 0; block < 4; ++block)
            z.setGains(block, mode, in.number(kMagnitude));
    z.setHours(0, in.number(kMagnitude));
    z.setHours(1, in.number(kMagnitude));
    for (int mode = 0; mode < 2; ++mode) {
        p.efficiency[mode] = in.number();
        p.watts[mode] = in.number();
        p.capacity[mode] = in.number();
        p.flowRate[mode] = in.number();
        p.plf[mode] = in.number();
        p.elt[mode] = in.number();
    }
    z.setDays(in.number(kMagnitude));
    z.setTitle(in.line());
    p.mfgName = in.line();
    p.seriesName = in.line();
    p.name = in.line();
    p.pumpType = in.integer16();
    p.number = in.integer16();
    p.customPump = in.integer16();
}

void writeZoneRecord(TextFileWriter& out, const Zone& z, bool hybrid) {
    const MiniPump& p = *z.pump();
    for (int mode = 0; mode < 2; ++mode)
        for (int block = 0; block < 4; ++block)
            out.number(hybrid ? z.origGains(block, mode) : z.gains(block, mode));
    for (int mode = 0; mode < 2; ++mode)
        out.number(hybrid ? z.origHours(mode) : z.hours(mode));
    for (int mode = 0; mode < 2; ++mode) {
        out.number(p.efficiency[mode]);
        out.number(p.watts[mode]);
        out.number(p.capacity[mode]);
        out.number(p.flowRate[mode]);
        out.number(p.plf[mode]);
        out.number(p.elt[mode]);
    }
    out.number(z.days());
    out.line(z.title());
    out.line(p.mfgName);
    out.line(p.seriesName);
    out.line(p.name);
    out.integer(p.pumpType);
    out.integer(p.number);
    out.integer(p.customPump);
}

} // namespace

ZoneFileContent readZoneFile(const QString& path, const QString& zoneWord, const QString& defaultSeries) {
    LineReader in(path);
    // Numbers by the leading-number rule; loads, hours and days are refused
    // when negative or absurd, naming the file and the line.
    in.setFileName(QFileInfo(path).fileName());
    ZoneFileContent c;
    // A file that states no version, or a later one than this program
    // writes, is refused on its first line.
    c.version = readVersionLine(VersionedFile::ZoneFile, in.line(), QFileInfo(path).fileName(),
                                zoneFileMajorVersion + zoneFileMinorVersion / 10.0);
    const int n = in.integer(0, 32767);
    for (int k = 0; k < n; ++k) {
        auto z = newZoneWithPump();
        z->setName(zoneWord + QLatin1Char(' ') + QString::number(k + 1));
        readZoneRecord(in, *z);
        c.zones.push_back(z);
    }
    if (c.version >= 1.1) {
        for (auto& z : c.zones) {
            z->pump()->nominalFlow = in.integer16();
            z->pump()->elf[0] = in.number();
            z->pump()->elf[1] = in.number();
        }
    }
    ZoneFileConditions& d = c.conditions;
    if (c.version >= 2) {
        d.flowRate = in.number();
        d.inletTemp[0] = in.number();
        d.inletTemp[1] = in.number();
    }
    d.activeSeries = defaultSeries;
    if (c.version >= 2.1) {
        d.activeSeries = in.line();
        d.inletLoadAirTemp[0] = in.number();
        d.inletLoadWaterTemp[0] = in.number();
        d.inletLoadAirTemp[1] = in.number();
        d.inletLoadWaterTemp[1] = in.number();
    }
    if (c.version >= 5) {
        for (auto& z : c.zones) {
            for (int mode = 0; mode < 2; ++mode) {
                z->setHoursAtPeak(mode, in.number(kMagnitude));
                for (int month = 0; month < 12; ++month) {
                    z->setTotalLoads(month, mode, in.number(kMagnitude));
                    z->setPeakLoads(month, mode, in.number(kMagnitude));
                }
            }
        }
    } else {
        for (auto& z : c.zones)
            for (int mode = 0; mode < 2; ++mode)
                z->setHoursAtPeak(mode, 3);
    }
    if (c.version >= 7) c.hourlyDataFile = in.line();
    return c;
}

QStringList zoneFileLines(const std::vector<std::shared_ptr<Zone>>& zones, const ZoneFileConditions& d,
                          bool hybrid, const QString& hourlyLine) {
    TextFileWriter out;
    out.line(zoneFileHeaderLine());
    out.integer(static_cast<long long>(zones.size()));
    for (const auto& z : zones)
        writeZoneRecord(out, *z, hybrid);
    for (const auto& z : zones) {
        out.integer(z->pump()->nominalFlow);
        out.number(z->pump()->elf[0]);
        out.number(z->pump()->elf[1]);
    }
    out.number(d.flowRate);
    out.number(d.inletTemp[0]);
    out.number(d.inletTemp[1]);
    out.line(d.activeSeries);
    out.number(d.inletLoadAirTemp[0]);
    out.number(d.inletLoadWaterTemp[0]);
    out.number(d.inletLoadAirTemp[1]);
    out.number(d.inletLoadWaterTemp[1]);
    for (const auto& z : zones) {
        for (int mode = 0; mode < 2; ++mode) {
            out.number(z->hoursAtPeak(mode));
            for (int month = 0; month < 12; ++month) {
                out.number(hybrid ? z->origTotalLoads(month, mode) : z->totalLoads(month, mode));
                out.number(hybrid ? z->origPeakLoads(month, mode) : z->peakLoads(month, mode));
            }
        }
    }
    out.line(hourlyLine);
    return out.lines();
}

bool writeZoneFile(const QString& path, const QStringList& lines, QString* error) {
    TextFileWriter out;
    for (const QString& l : lines)
        out.line(l);
    const bool ok = out.commit(path);
    if (!ok && error) *error = out.errorString();
    return ok;
}

QString hourlyFileEntry(const QString& name) {
    if (!QDir::isAbsolutePath(name)) return name;
    const QString folder = hourlyDataFolder();
    if (name.startsWith(folder) && name.size() > folder.size()) return name.mid(folder.size());
    const QString canonicalFolder = canonicalPath(folder) + QLatin1Char('/');
    const QString canonicalName = canonicalPath(name);
    if (canonicalName.startsWith(canonicalFolder) && canonicalName.size() > canonicalFolder.size())
        return canonicalName.mid(canonicalFolder.size());
    return name;
}

QString designZoneFilePath(const QString& designPath) {
    const QFileInfo fi(designPath);
    return QDir(fi.absolutePath()).filePath(fi.completeBaseName() + QStringLiteral(".zon"));
}

bool zoneFileHolds(const QString& path, const QStringList& lines) {
    if (!QFileInfo(path).isFile()) return false;
    try {
        QStringList held = readTextLines(path);
        while (!held.isEmpty() && held.last().isEmpty())
            held.removeLast();
        QStringList wanted = lines;
        while (!wanted.isEmpty() && wanted.last().isEmpty())
            wanted.removeLast();
        return held == wanted;
    } catch (const VbError&) {
        return false;
    }
}

KeptZoneFile keptZoneFileFor(const QString& designPath, const QString& namedPath, const QStringList& lines) {
    // The file the design names already holds these loads: nothing to write.
    if (!namedPath.isEmpty() && zoneFileHolds(namedPath, lines)) return {namedPath, false};
    // Never over another file: <design>.zon, else the first "<design> (n).zon"
    // that is free or already holds these loads.
    const QString first = designZoneFilePath(designPath);
    const QFileInfo fi(first);
    QString candidate = first;
    for (int n = 2; QFileInfo::exists(candidate) && !zoneFileHolds(candidate, lines); ++n)
        candidate =
            QDir(fi.absolutePath()).filePath(fi.completeBaseName() + QStringLiteral(" (%1).zon").arg(n));
    return {candidate, !QFileInfo::exists(candidate)};
}

KeptZoneFile keepZonesInFile(const QString& designPath, const QString& namedPath, const QStringList& lines,
                             QString* error) {
    KeptZoneFile k = keptZoneFileFor(designPath, namedPath, lines);
    if (k.write && !writeZoneFile(k.path, lines, error)) k.path.clear();
    return k;
}

KeptZonesRead readKeptZones(const QString& path, const QString& zoneWord, const QString& defaultSeries) {
    KeptZonesRead r;
    try {
        r.content = readZoneFile(path, zoneWord, defaultSeries);
    } catch (const InputRefused& e) {
        r.message = e.refusal().message();
        return r;
    } catch (const VbError& e) {
        r.message = e.messageText();
        return r;
    }
    r.ok = true;
    const QString hourly = r.content.hourlyDataFile;
    if (r.content.zones.empty() || hourly.trimmed().isEmpty() || hourly == noHourlyFileText()) return r;
    try {
        const ZoneHourlyReadResult h = readZoneHourlyData(hourly, *r.content.zones.front());
        r.includesHourlyData = h.ranToEnd && h.includesHourlyData.value_or(false);
    } catch (const VbError&) {
        r.includesHourlyData = false; // the monthly loads stay; the hourly ones were not read whole
    }
    if (r.includesHourlyData) r.hourlyDataFileName = hourly;
    return r;
}

double temporaryInletTempFor(const ZoneFileContent& c, int mode) {
    const bool air = c.zones.empty() || c.zones.front()->pump()->pumpType == 0;
    return air ? c.conditions.inletLoadAirTemp[mode] : c.conditions.inletLoadWaterTemp[mode];
}

} // namespace cvn
