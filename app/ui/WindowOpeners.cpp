// The program's side of the contracts through which one folder's window opens another's.
#include "app/ui/WindowOpeners.h"

#include "charts/ui/ChartOpeners.h"
#include "charts/ui/GraphOptionDialogs.h"
#include "charts/ui/frmCompareResults.h"
#include "contracts/core/ChartOpener.h"
#include "contracts/core/GraphOptions.h"
#include "contracts/core/GridDataOpener.h"
#include "contracts/core/LoadsModule.h"
#include "contracts/core/ZoneReportProvider.h"
#include "engineering/ui/frmGridFileData.h"
#include "loads/ui/ZoneManageReportSource.h"

#include <QListWidget>

namespace cvn::app {

namespace {

// The chart windows open through the installed chart host (the main window,
// or the standalone host without one), which finds the home window by its caption.
class ChartWindowsOpener : public ChartOpener {
public:
    void openResultsGraph(ResultsGraphKind kind, const QString& designCaption,
                          const QString& resultFile) override {
        const ResultsGraphOpener opener =
            kind == ResultsGraphKind::Hourly    ? ResultsGraphOpener::BoreholeHourly
            : kind == ResultsGraphKind::Monthly ? ResultsGraphOpener::BoreholeMonthly
                                                : ResultsGraphOpener::BoreholeByYear;
        cvn::openResultsGraph(chartHost(), opener, designCaption, resultFile);
    }
    void openCompareResults(QPointer<QObject>& window, const QString& boreholeCaption) override {
        QPointer<frmCompareResults> compare = qobject_cast<frmCompareResults*>(window.data());
        cvn::openCompareResults(chartHost(), compare, boreholeCaption);
        window = compare.data();
    }
    void openHybridSummary(const QString& designCaption) override {
        cvn::openHybridSummary(chartHost(), designCaption);
    }
};

class GridDataListOpener : public GridDataOpener {
public:
    void showGridDataList(QWidget* parent, const QStringList& lines) override {
        frmGridFileData list(parent);
        list.List1->addItems(lines);
        list.exec();
    }
};

class LoadsWindowReports : public ZoneReportProvider {
public:
    std::unique_ptr<ZoneReportSource> zoneReportSource(LoadsModule& loadsWindow) override {
        return makeZoneReportSource(dynamic_cast<QObject*>(&loadsWindow));
    }
};

} // namespace

void installWindowOpeners() {
    static ChartWindowsOpener charts;
    static GridDataListOpener gridList;
    static LoadsWindowReports reports;
    setChartOpener(&charts);
    setGridDataOpener(&gridList);
    setZoneReportProvider(&reports);
    // Chart windows of other folders (the test graph) ask the main window's
    // graph print and save options.
    setGraphOptionsCommands(
        [](QObject* window) { Graph2DPrintOptions(chartHost(), qobject_cast<QWidget*>(window)); },
        [](QObject* window) { Graph2DSaveOptions(chartHost(), qobject_cast<QWidget*>(window)); });
}

void removeWindowOpeners() {
    setGraphOptionsCommands({}, {});
    setChartOpener(nullptr);
    setGridDataOpener(nullptr);
    setZoneReportProvider(nullptr);
}

} // namespace cvn::app
