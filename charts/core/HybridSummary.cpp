#include "charts/core/HybridSummary.h"

#include "common/core/Format.h"
#include "common/core/Units.h"

namespace cvn {

HybridLoads readHybridLoads(const HybridLoadsSource& source) {
    HybridLoads loads;
    for (int mode = 0; mode < 2; ++mode) {
        for (int series = 0; series < 3; ++series) {
            loads.peak[series][mode] = source.peakSum(series, mode);
            loads.total[series][mode] = source.totalSum(series, mode);
        }
    }
    return loads;
}

HybridSummaryTexts fillHybridSummary(const HybridLoads& loads, bool metric, const ChartTextSource& text,
                                     const QLocale& locale) {
    HybridSummaryTexts t;
    const QString blank = QStringLiteral(" ");
    t.peaksFrame = text(1512) + blank + text(2009);
    t.totalsFrame = text(1511) + blank + text(2009);
    const QString peakUnit = text(metric ? 4234 : 4235);
    const QString totalUnit = text(metric ? 9020 : 9019);

    for (int row = 0; row < 3; ++row) {
        // row 0 Total is series 0, row 1 Geo series 1, row 2 Hybrid series 2.
        const int series = row;
        std::map<int, QString>& labels = t.rows[row];
        auto heading = [&](const QString& unit) {
            if (row == 0) return text(1511) + blank + unit;
            if (row == 1) return text(12879) + blank + unit;
            return text(12866) + unit;
        };
        labels[0] = heading(peakUnit);
        labels[1] = heading(totalUnit);
        for (int mode = 0; mode < 2; ++mode) {
            const double peak = loads.peak[series][mode];
            const double total = loads.total[series][mode];
            const double peakShown = metric ? peak / 1000.0 / units::KbtuhPerKw : peak / 1000.0;
            const double totalShown = metric ? total / units::KbtuhPerKw : total;
            labels[mode == 0 ? 2 : 8] = Format(peakShown, u"###0.0", locale);
            labels[mode == 0 ? 3 : 9] = Format(totalShown, u"###0.0", locale);
            auto fraction = [&](const double table[3][2]) {
                if (row == 0) return 1.0;
                return table[0][mode] == 0.0 ? 0.0 : table[series][mode] / table[0][mode];
            };
            labels[mode == 0 ? 6 : 12] = Format(fraction(loads.peak), u"0.0%", locale);
            labels[mode == 0 ? 7 : 13] = Format(fraction(loads.total), u"0.0%", locale);
        }
    }
    return t;
}

} // namespace cvn
