#pragma once
// The borehole part of the borehole project reports: over the report header,
// page header and group header, the loads section of the loads layouts (when
// the window is linked), the design inputs, results, hybrid shares,
// temperature block, energy piles, and the loads data note of rptBHLoads2
// (when linked to the average block window). Called by FillDesignReport after
// its main pass, for the seven borehole layouts.

#include "common/core/Resources.h"
#include "reports/core/ReportLayout.h"

#include <QLatin1Char>
#include <QLatin1String>
#include <QString>
#include <optional>

namespace cvn {

class BoreholeReportSource;

void FillBoreholeReportPart(ReportLayout& report, BoreholeReportSource& window);

// The long-term soil temperature line of a mode: the ground temperature less
// the mode's penalty, in the window's units, to one decimal, shortest form.
QString longTermSoilTemperatureText(double groundTempF, double penaltyF, bool metric);
// 100 less the leading number of a hybrid percentage caption, "##0" and "%".
QString geoShareText(const QString& hybridPercentCaption);

// The headings and shares of the hybrid block of the borehole and horizontal
// reports, from a window's hybrid percentage captions of the peak and total
// loads (0 cooling, 1 heating); none for another control.
template <typename Source> std::optional<QString> hybridShareText(const QString& name, const Source& w) {
    auto heading = [](int first, int second) {
        return GetResourceText(first) + QLatin1Char(' ') + GetResourceText(second) + QLatin1Char(' ') +
               GetResourceText(12881);
    };
    if (name == QLatin1String("LoadBalanceLabel")) return heading(12879, 1512);
    if (name == QLatin1String("CapacityLabel")) return heading(12879, 1511);
    if (name == QLatin1String("CoolingTowerFlowRateLabel")) return heading(12866, 1512);
    if (name == QLatin1String("CoolingRangeLabel")) return heading(12866, 1511);
    if (name == QLatin1String("LoadBalanceTextLabel")) return geoShareText(w.CAPercentPeakHybridLabel(0));
    if (name == QLatin1String("LoadBalanceTextLabel1")) return geoShareText(w.CAPercentPeakHybridLabel(1));
    if (name == QLatin1String("CondenserCapacityTextLabel"))
        return geoShareText(w.CAPercentTotalHybridLabel(0));
    if (name == QLatin1String("BoilerCapacityTextLabel1"))
        return geoShareText(w.CAPercentTotalHybridLabel(1));
    if (name == QLatin1String("CoolingTowerFlowRateTextLabel")) return w.CAPercentPeakHybridLabel(0);
    if (name == QLatin1String("CoolingTowerFlowRateTextLabel1")) return w.CAPercentPeakHybridLabel(1);
    if (name == QLatin1String("CoolingRangeTextLabel")) return w.CAPercentTotalHybridLabel(0);
    if (name == QLatin1String("CoolingRangeTextLabel1")) return w.CAPercentTotalHybridLabel(1);
    return std::nullopt;
}

} // namespace cvn
