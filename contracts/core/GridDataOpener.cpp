#include "contracts/core/GridDataOpener.h"

namespace cvn {

namespace {
GridDataOpener* g_gridDataOpener = nullptr;
}

GridDataOpener* gridDataOpener() {
    return g_gridDataOpener;
}

void setGridDataOpener(GridDataOpener* opener) {
    g_gridDataOpener = opener;
}

} // namespace cvn
