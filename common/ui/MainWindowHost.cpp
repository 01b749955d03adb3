// The main window's face for child windows that cannot include it.
#include "common/ui/MainWindowHost.h"

namespace cvn {

namespace {
MainWindowHost*& installed() {
    static MainWindowHost* host = nullptr;
    return host;
}
} // namespace

MainWindowHost& mainWindowHost() {
    static StandaloneMainWindowHost standalone;
    return installed() ? *installed() : standalone;
}

void setMainWindowHost(MainWindowHost* host) {
    installed() = host;
}

} // namespace cvn
