// Opening the monthly and hybrid loads graph windows.
#include "charts/ui/LoadsGraphOpeners.h"

#include "charts/ui/frmEcGraphLoads.h"

namespace cvn {

frmEcGraphLoads* openLoadsGraph(ChartHost& host) {
    auto* window = new frmEcGraphLoads(host);
    window->Form_Load();
    registerChartWindow(host, ChartWindowKind::LoadsGraph, window);
    return window;
}

frmEcGraphHybrid* openHybridGraph(ChartHost& host) {
    auto* window = new frmEcGraphHybrid(host);
    window->Form_Load();
    registerChartWindow(host, ChartWindowKind::HybridGraph, window);
    return window;
}

} // namespace cvn
