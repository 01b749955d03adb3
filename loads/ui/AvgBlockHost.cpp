// The Average Block Loads window's host: the installed one, and the stand-in without a main window.
#include "loads/ui/AvgBlockHost.h"

namespace cvn {

namespace {
AvgBlockHost*& installedAvgBlockHost() {
    static AvgBlockHost* host = nullptr;
    return host;
}
StandaloneAvgBlockHost& standalone() {
    static StandaloneAvgBlockHost host;
    return host;
}
} // namespace

AvgBlockHost& avgBlockHost() {
    return installedAvgBlockHost() ? *installedAvgBlockHost() : standalone();
}
void setAvgBlockHost(AvgBlockHost* host) {
    installedAvgBlockHost() = host;
}

bool StandaloneAvgBlockHost::boreholeWindowExists(int slot) const {
    return openBoreholeSlot != 0 && slot == openBoreholeSlot;
}

bool StandaloneAvgBlockHost::horizontalWindowExists(int slot) const {
    return openHorizontalSlot != 0 && slot == openHorizontalSlot;
}

} // namespace cvn
