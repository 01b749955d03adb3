/*
 * Writes the results of the last hybrid split as comma-separated text, one file by month and one
 * by hour, and deletes files that no longer match the current mode. writeHybridExportFiles decides
 * which files should exist; the two writers build their text in a TextFileWriter and commit it at
 * the end. The numbers come straight from the arrays in AvgBlockLoads, so HybridSplitLoads has to
 * have run on the current loads first.
 */
#include "loads/core/AvgBlockHybridExport.h"

#include "common/core/Format.h"
#include "common/core/TextFile.h"
#include "common/core/Units.h"
#include "loads/core/AvgBlockHybrid.h"

#include <QDir>
#include <QFile>
#include <QLocale>

namespace cvn {

namespace {

constexpr double kKbtuhPerKw = units::KbtuhPerKw;
constexpr int kLastHour = 8760;

// One divisor serves loads and totals alike, since kBtu/h to kW and kBtu to kWh have the same
// ratio: 100 becomes about 29.3 in either case. The C locale keeps the decimal point, as a decimal
// comma would break the columns.
QString value(double v, bool metric) {
    return Format(metric ? v / kKbtuhPerKw : v, u"###0.0", QLocale::c());
}

QString percent(double v) {
    return fileNumber(v) + QLatin1Char('%');
}

// A file that does not exist counts as removed. The error pointer may be null, here and in the
// writers.
bool removeIfPresent(const QString& path, QString* error) {
    if (!QFile::exists(path)) return true;
    if (QFile::remove(path)) return true;
    if (error) *error = QStringLiteral("cannot delete ") + path;
    return false;
}

void commonLines(TextFileWriter& w, const HybridExportInput& in, const HybridExportTexts& t) {
    w.line(t.zone + QLatin1Char(' ') + t.fileName + QStringLiteral(": ") + in.workingZoneFile);
    w.line(t.date + QLatin1Char(' ') + in.now.toString(QStringLiteral("MM/dd/yyyy HH:mm:ss")));
    w.line(t.units + QStringLiteral(": ") + (in.metric ? t.metric : t.english));
}

bool writeHourly(const QString& path, const HybridExportInput& in, const AvgBlockLoads& loads,
                 const HybridExportTexts& t, QString* error) {
    TextFileWriter w;
    w.line(QStringLiteral("Hourly Hybrid Data"));
    w.line(t.projectName + QLatin1Char(' ') + in.projectName);
    w.line(QStringLiteral("Peak Cooling Slider:  ") + percent(in.peakPercent[0]));
    w.line(QStringLiteral("Peak Heating Slider:  ") + percent(in.peakPercent[1]));
    commonLines(w, in, t);
    w.line(QStringLiteral(" "));
    w.line(
        QStringLiteral("Hour,Orig Cooling Hourly Loads,Geo Cooling Hourly Loads,Hybrid Cooling Hourly Loads,"
                       "Orig Heating Hourly Loads,Geo Heating Hourly Loads,Hybrid Heating Hourly Loads"));
    w.line(in.metric ? QStringLiteral("(Hr),(kW),(kW),(kW),(kW),(kW),(kW)")
                     : QStringLiteral("(Hr),(kBtu/hr),(kBtu/hr),(kBtu/hr),(kBtu/hr),(kBtu/hr),(kBtu/hr)"));
    w.line(QStringLiteral(" "));
    // Rows carry the array index, so 0 is the year's first hour and there are 8761 rows, the last
    // for the hour that belongs to no month.
    for (int hour = 0; hour <= kLastHour; ++hour) {
        QString row = QString::number(hour);
        // The loop order has to match the headings above: mode outside and series inside gives
        // entered, ground loop and supplemental cooling, then the same for heating. The "Hybrid"
        // columns are series 2, the supplemental share.
        for (int mode = 0; mode < 2; ++mode)
            for (int series = 0; series < 3; ++series)
                row += QLatin1Char(',') + value(loads.hybridHourlyLoads(series, hour, mode), in.metric);
        w.line(row);
    }
    if (w.commit(path)) return true;
    if (error) *error = w.failure();
    return false;
}

bool writeMonthly(const QString& path, const HybridExportInput& in, const AvgBlockLoads& loads,
                  const HybridExportTexts& t, QString* error) {
    TextFileWriter w;
    w.line(QStringLiteral("Monthly Hybrid Data"));
    // Without hourly data the title appears twice, so everything after it sits one line lower than
    // in a file written with hourly data.
    if (!in.includesHourlyData) w.line(QStringLiteral("Monthly Hybrid Data"));
    w.line(t.projectName + QLatin1Char(' ') + in.projectName);
    w.line(QStringLiteral("Peak Cooling Slider:  ") + percent(in.peakPercent[0]));
    w.line(QStringLiteral("Peak Heating Slider:  ") + percent(in.peakPercent[1]));
    w.line(QStringLiteral("Total Cooling Slider:  ") + percent(in.totalPercent[0]));
    w.line(QStringLiteral("Total Heating Slider:  ") + percent(in.totalPercent[1]));
    commonLines(w, in, t);
    w.line(QStringLiteral(" "));
    w.line(QStringLiteral("Month,Orig Cooling Peak Loads,Geo Cooling Peak Loads,Hybrid Cooling Peak Loads,"
                          "Orig Heating Peak Loads,Geo Heating Peak Loads,Hybrid Heating Peak Loads,"
                          "Orig Cooling Total Loads,Geo Cooling Total Loads,Hybrid Cooling Total Loads,"
                          "Orig Heating Total Loads,Geo Heating Total Loads,Hybrid Heating Total Loads"));
    w.line(in.metric
               ? QStringLiteral("(Month),(kW),(kW),(kW),(kW),(kW),(kW),(kWh),(kWh),(kWh),(kWh),(kWh),(kWh)")
               : QStringLiteral("(Month),(kBtu/hr),(kBtu/hr),(kBtu/hr),(kBtu/hr),(kBtu/hr),(kBtu/hr),"
                                "(kBtu),(kBtu),(kBtu),(kBtu),(kBtu),(kBtu)"));
    // The six peak columns come before the six total columns, as in the headings. Months are
    // numbered from 1 here, unlike the hours in the hourly file.
    for (int month = 0; month < 12; ++month) {
        QString row = QString::number(month + 1);
        for (int mode = 0; mode < 2; ++mode)
            for (int series = 0; series < 3; ++series)
                row += QLatin1Char(',') + value(loads.outputPeakArray(series, month, mode), in.metric);
        for (int mode = 0; mode < 2; ++mode)
            for (int series = 0; series < 3; ++series)
                row += QLatin1Char(',') + value(loads.outputTotalArray(series, month, mode), in.metric);
        w.line(row);
    }
    if (w.commit(path)) return true;
    if (error) *error = w.failure();
    return false;
}

} // namespace

// Writing and deleting both take the file name from here, so a renamed file would leave the one
// under the old name in the folder.
QString hybridMonthlyFileName() {
    return QStringLiteral("Hyb_Monthly.hyb");
}
QString hybridHourlyFileName() {
    return QStringLiteral("Hyb_Hourly.hyb");
}

bool writeHybridExportFiles(const QString& folder, const HybridExportInput& in, const AvgBlockLoads& loads,
                            const HybridExportTexts& texts, QString* error) {
    const QDir dir(folder);
    const QString hourly = dir.filePath(hybridHourlyFileName());
    const QString monthly = dir.filePath(hybridMonthlyFileName());
    // With hybrid mode off neither file should remain. If the hourly file cannot be deleted, the
    // monthly one is left alone and the call fails.
    if (!in.hybridModeOn) return removeIfPresent(hourly, error) && removeIfPresent(monthly, error);
    if (!in.includesHourlyData) {
        // An hourly file from an earlier export would not belong to the loads now shown, so it
        // goes before the monthly file is written.
        if (!removeIfPresent(hourly, error)) return false;
        return writeMonthly(monthly, in, loads, texts, error);
    }
    // Checked before anything is written, because reading the unsized array would raise error 9 in
    // the middle of the export.
    if (!loads.hybridHourlyLoads.sized()) {
        if (error) *error = QStringLiteral("no hourly split to export");
        return false;
    }
    // The hourly file is written first. If it fails the monthly file is not attempted; if the
    // monthly file fails, the new hourly file stays.
    return writeHourly(hourly, in, loads, texts, error) && writeMonthly(monthly, in, loads, texts, error);
}

} // namespace cvn
