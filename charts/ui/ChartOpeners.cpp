// Opening the chart, comparison and summary windows from the windows they show.
#include "charts/ui/ChartOpeners.h"

#include "charts/ui/frmCompareResults.h"
#include "charts/ui/frmEcGraph2D.h"
#include "charts/ui/frmEcGraphFinance.h"
#include "charts/ui/frmHybridSummary.h"
#include "common/core/Resources.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace cvn {

frmEcGraph2D* openResultsGraph(ChartHost& host, ResultsGraphOpener opener, const QString& homeCaption,
                               const QString& resultFile) {
    auto* window = new frmEcGraph2D(host);
    if (opener != ResultsGraphOpener::MainMenu) window->designHomeCaption = homeCaption;
    window->Form_Load();
    switch (opener) {
    case ResultsGraphOpener::BoreholeHourly:
        window->lblFileName->setText(resultFile);
        window->enableSeriesControls(true, true, false);
        break;
    case ResultsGraphOpener::BoreholeMonthly:
        window->lblFileName->setText(resultFile);
        window->enableSeriesControls(true, true, true);
        break;
    case ResultsGraphOpener::BoreholeByYear:
    case ResultsGraphOpener::Horizontal:
        window->lblFileName->setText(opener == ResultsGraphOpener::Horizontal ? QString() : resultFile);
        window->enableSeriesControls(false, true, false);
        for (QToolButton* b : {window->cmdPrint, window->cmdSave, window->cmdClear})
            b->setEnabled(true);
        window->cmdImport->setEnabled(false);
        break;
    case ResultsGraphOpener::MainMenu:
        break;
    }
    registerChartWindow(host, ChartWindowKind::ResultsGraph, window);
    return window;
}

frmEcGraphFinance* openFinanceGraph(ChartHost& host) {
    static QPointer<frmEcGraphFinance> open;
    if (open) {
        host.showChildWindow(open);
        return open;
    }
    auto* window = new frmEcGraphFinance(host);
    open = window;
    window->Form_Load();
    registerChartWindow(host, ChartWindowKind::FinanceGraph, window);
    return window;
}

frmHybridSummary* openHybridSummary(ChartHost& host, const QString& homeCaption) {
    auto* window = new frmHybridSummary(host);
    window->designHomeCaption = homeCaption;
    window->Form_Load();
    registerChartWindow(host, ChartWindowKind::HybridSummary, window);
    return window;
}

QString compareResultsCaption(const QString& boreholeCaption) {
    return QString(boreholeCaption).replace(GetResourceText(2001), GetResourceText(6566));
}

frmCompareResults* openCompareResults(ChartHost& host, QPointer<frmCompareResults>& window,
                                      const QString& caption) {
    if (!window) window = new frmCompareResults(host);
    if (window->designHomeCaption != caption || !window->loaded()) {
        window->designHomeCaption = caption;
        window->Form_Load();
        window->setWindowTitle(compareResultsCaption(caption));
        host.setWindowExists(ChartWindowKind::CompareResults, true);
        if (!window->isVisible()) host.addToWindowCounter(1);
        host.showChildWindow(window);
        return window;
    }
    window->SetSwitchVariables();
    window->setWindowTitle(compareResultsCaption(caption));
    host.showChildWindow(window);
    return window;
}

} // namespace cvn
