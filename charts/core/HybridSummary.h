#pragma once
// The hybrid summary's table: peak and annual loads of a design, cooling and
// heating, as the building's whole load (Total), the ground loop's share
// (Geo) and the supplemental share (Hybrid), each with its percentage of the
// whole.
//
// The three label arrays lblGeo, lblHybrid and lblTotal share one index
// scheme: 0 and 1 the row headings of the peaks and totals frames, 2 and 3
// the cooling values, 6 and 7 the cooling percentages, 8 and 9 the heating
// values, 12 and 13 the heating percentages.

#include "charts/core/GraphHomes.h"

#include <QLocale>
#include <QString>
#include <map>

namespace cvn {

// Peaks in Btu/h and totals in kBtu per year, [series][mode]: series 0 the
// whole load, 1 ground, 2 supplemental; mode 0 cooling, 1 heating.
struct HybridLoads {
    double peak[3][2] = {};
    double total[3][2] = {};
};
HybridLoads readHybridLoads(const HybridLoadsSource& source);

struct HybridSummaryTexts {
    // By row (0 Total, 1 Geo, 2 Hybrid) and label index.
    std::map<int, QString> rows[3];
    QString peaksFrame;  // fraPeaks caption
    QString totalsFrame; // fraTotals caption
};
HybridSummaryTexts fillHybridSummary(const HybridLoads& loads, bool metric, const ChartTextSource& text,
                                     const QLocale& locale);

} // namespace cvn
