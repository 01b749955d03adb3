#include "contracts/core/ZoneReportProvider.h"

namespace cvn {

namespace {
ZoneReportProvider* g_zoneReportProvider = nullptr;
}

ZoneReportProvider* zoneReportProvider() {
    return g_zoneReportProvider;
}

void setZoneReportProvider(ZoneReportProvider* provider) {
    g_zoneReportProvider = provider;
}

} // namespace cvn
