#include "borehole/ui/charts/BHChartWindows.h"

#include "charts/ui/ChartOpeners.h"
#include "charts/ui/frmCompareResults.h"

namespace cvn {

void openBoreholeResultsGraph(frmBHDesign& window, frmBHDesign::ResultsGraphKind kind) {
    ResultsGraphOpener opener = ResultsGraphOpener::BoreholeByYear;
    if (kind == frmBHDesign::ResultsGraphKind::Hourly) opener = ResultsGraphOpener::BoreholeHourly;
    if (kind == frmBHDesign::ResultsGraphKind::Monthly) opener = ResultsGraphOpener::BoreholeMonthly;
    openResultsGraph(chartHost(), opener, window.Caption(), window.resultDataFileName());
}

void openBoreholeComparison(QPointer<frmCompareResults>& compareWindow, const QString& boreholeCaption) {
    openCompareResults(chartHost(), compareWindow, boreholeCaption);
}

void openBoreholeHybridSummary(const QString& boreholeCaption) {
    openHybridSummary(chartHost(), boreholeCaption);
}

} // namespace cvn
