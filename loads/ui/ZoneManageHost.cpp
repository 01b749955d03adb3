// The zone manager's host: the installed one, and the stand-in without a main window.
#include "loads/ui/ZoneManageHost.h"

namespace cvn {

namespace {
ZoneManageHost*& installedZoneManageHost() {
    static ZoneManageHost* h = nullptr;
    return h;
}
} // namespace

ZoneManageHost& zoneManageHost() {
    static StandaloneZoneManageHost standalone;
    return installedZoneManageHost() ? *installedZoneManageHost() : standalone;
}

void setZoneManageHost(ZoneManageHost* host) {
    installedZoneManageHost() = host;
}

void StandaloneZoneManageHost::zoneManagerClosed() {
    frmZoneManageWindowExists = false;
    --m_windowCounter;
}

} // namespace cvn
