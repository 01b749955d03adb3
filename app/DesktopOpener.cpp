#include "app/DesktopOpener.h"

#include <QDesktopServices>

namespace cvn::app {

namespace {
QList<QUrl>& log() {
    static QList<QUrl> l;
    return l;
}
} // namespace

bool openWithDesktop(const QUrl& url) {
    log().append(url);
    if (qEnvironmentVariableIsSet("CORVANE_TEST")) return true;
    return QDesktopServices::openUrl(url);
}

const QList<QUrl>& desktopOpenLog() {
    return log();
}
void clearDesktopOpenLog() {
    log().clear();
}

} // namespace cvn::app
