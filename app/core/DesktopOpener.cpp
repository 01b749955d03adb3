/*
 * Hands an address to the desktop, records the request and, if asked, tells the user when nothing
 * could open it. The record and the substitute answer are shared by the whole process, so a test
 * has to clear or reset them itself.
 */
#include "app/core/DesktopOpener.h"

#include "common/core/Resources.h"
#include "common/ui/MessageBox.h"

#include <QDesktopServices>
#include <QDir>

namespace cvn::app {

namespace {
// A static inside a function is built at its first use, so the list is ready whatever the order in
// which other globals start.
QList<QUrl>& log() {
    static QList<QUrl> l;
    return l;
}
std::function<bool(const QUrl&)>& answer() {
    static std::function<bool(const QUrl&)> a;
    return a;
}
} // namespace

QString shownAddress(const QUrl& url) {
    return url.isLocalFile() ? QDir::toNativeSeparators(url.toLocalFile()) : url.toString();
}

bool openWithDesktop(const QUrl& url, QWidget* messageParent) {
    log().append(url);
    bool opened = true;
    // A substitute answer takes precedence even where CORVANE_TEST is not set; setting an empty
    // function brings the normal behaviour back.
    if (answer())
        opened = answer()(url);
    else if (!qEnvironmentVariableIsSet("CORVANE_TEST"))
        opened = QDesktopServices::openUrl(url);
    if (!opened && messageParent) {
        const QString text =
            url.isLocalFile()
                ? ProgramText(15007, QStringLiteral("No program is installed that can open \"%1\". Please "
                                                    "open it with a program of your choice."))
                : ProgramText(15008, QStringLiteral("No web browser is installed that can open %1. Please "
                                                    "open this address in a web browser."));
        MsgBox(messageParent, text.arg(shownAddress(url)), vbInformation | vbOKOnly);
    }
    return opened;
}

const QList<QUrl>& desktopOpenLog() {
    return log();
}
void clearDesktopOpenLog() {
    log().clear();
}
void setDesktopAnswer(std::function<bool(const QUrl&)> a) {
    answer() = std::move(a);
}

} // namespace cvn::app
