#include "contracts/core/ChartOpener.h"

namespace cvn {

namespace {
ChartOpener* g_chartOpener = nullptr;
}

ChartOpener* chartOpener() {
    return g_chartOpener;
}

void setChartOpener(ChartOpener* opener) {
    g_chartOpener = opener;
}

} // namespace cvn
