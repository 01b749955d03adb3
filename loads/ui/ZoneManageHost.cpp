// The zone manager's host: the installed one, and the stand-in without a main window.
#include "loads/ui/ZoneManageHost.h"

#include "loads/ui/LoadsHost.h"
#include "loads/ui/StandaloneLoadsHost.h"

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

void StandaloneZoneManageHost::setSaveCancelled(bool on) {
    // Without a main window the loads host keeps the mark.
    if (auto* h = dynamic_cast<StandaloneLoadsHost*>(&loadsHost())) h->m_saveCancelled = on;
}

} // namespace cvn
