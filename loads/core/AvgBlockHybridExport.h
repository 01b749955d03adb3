#pragma once
// The hybrid data export of the Average Block Loads window: the monthly
// original, ground-loop ("Geo") and supplemental ("Hybrid") loads of the last
// hybrid split in Hyb_Monthly.hyb and, when the block zone carries hourly
// loads, the same three series hour by hour in Hyb_Hourly.hyb, both in the
// documents folder. Lines end in CR LF; values are written with one decimal
// and '.' whatever the locale, divided by 3.412 (kW, kWh) in metric units.

#include <QDateTime>
#include <QString>

namespace cvn {

struct AvgBlockLoads;

// The two export files in a folder.
QString hybridMonthlyFileName(); // "Hyb_Monthly.hyb"
QString hybridHourlyFileName();  // "Hyb_Hourly.hyb"

// The texts of the header lines, in the user's language.
struct HybridExportTexts {
    QString projectName; // "Project Name:"
    QString zone;        // "Zone"
    QString fileName;    // "Filename"
    QString date;        // "Date:"
    QString units;       // "Units"
    QString metric;      // "Metric"
    QString english;     // "English"
};

struct HybridExportInput {
    // The slider settings of the design window, in percent of the load given
    // to the supplemental device.
    double peakPercent[2] = {0, 0};
    double totalPercent[2] = {0, 0};
    QString projectName;
    QString workingZoneFile;
    bool hybridModeOn = false;
    bool includesHourlyData = false;
    bool metric = false;
    QDateTime now;
};

// Writes the export files into folder. Outside hybrid mode both files are
// deleted and nothing is written; without hourly loads an earlier
// Hyb_Hourly.hyb is deleted and only the monthly file written. Each file is
// written whole or not at all; false (with the reason in error) when a file
// could not be deleted or written, the export then ending there.
bool writeHybridExportFiles(const QString& folder, const HybridExportInput& in, const AvgBlockLoads& loads,
                            const HybridExportTexts& texts, QString* error = nullptr);

} // namespace cvn
