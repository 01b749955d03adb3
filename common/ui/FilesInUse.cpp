// Which open window holds or uses a file, and the refusals that follow from it.
#include "common/ui/FilesInUse.h"

#include "common/core/ResourceText.h"
#include "common/ui/FileDialogs.h"
#include "common/ui/MessageBox.h"

#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace cvn {

namespace {

constexpr int TextHeldElsewhere = 21190; // The file "%1" is open in the window "%2". Nothing was written...
constexpr int TextUsedElsewhere = 21191; // The file "%1" is used by the window "%2". Nothing was written...
constexpr int TextOpenElsewhere = 21192; // The file "%1" is already open in the window "%2": ...

OpenWindowFinder& finder() {
    static OpenWindowFinder installed;
    return installed;
}

std::optional<WindowWithFile> otherWindowWithFile(const QString& path, const QWidget* writer, bool usedToo) {
    if (path.isEmpty() || !finder()) return std::nullopt;
    return finder()(path, writer, usedToo);
}

QString text(int id, const char* english, const QString& path, const QString& window) {
    return ProgramText(id, QString::fromUtf8(english)).arg(QDir::toNativeSeparators(path), window);
}

} // namespace

void setOpenWindowFinder(OpenWindowFinder f) {
    finder() = std::move(f);
}

std::optional<WindowWithFile> windowWithFile(const QString& path, const QWidget* writer) {
    return otherWindowWithFile(path, writer, true);
}

QWidget* frameOf(QWidget* window) {
    for (QWidget* p = window; p; p = p->parentWidget())
        if (auto* sub = qobject_cast<QMdiSubWindow*>(p)) return sub;
    return window->window();
}

QString titleOf(QWidget* window) {
    QString t = frameOf(window)->windowTitle();
    if (t.isEmpty()) t = window->windowTitle();
    t.remove(QStringLiteral("[*]"));
    return t.trimmed();
}

QString fileInUseText(const QString& path, const WindowWithFile& other) {
    if (other.holds)
        return text(TextHeldElsewhere,
                    "The file \"%1\" is open in the window \"%2\". Nothing was written: close that window "
                    "first, or choose another name.",
                    path, other.title);
    return text(TextUsedElsewhere,
                "The file \"%1\" is used by the window \"%2\". Nothing was written: close that window first, "
                "or choose another name.",
                path, other.title);
}

bool refusedAsInUse(QWidget* parent, const QString& path, WriteKind kind) {
    const std::optional<WindowWithFile> other =
        otherWindowWithFile(path, kind == WriteKind::Save ? parent : nullptr, true);
    if (!other) return false;
    MsgBox(parent, fileInUseText(path, *other), vbOKOnly | vbExclamation);
    return true;
}

QString chooseExportFile(QWidget* parent, const QString& title, const QString& filter,
                         const QString& initialPath) {
    const QString chosen = GetSaveFileName(parent, title, filter, initialPath);
    if (chosen.isEmpty() || refusedAsInUse(parent, chosen, WriteKind::Export)) return QString();
    return chosen;
}

bool refusedAsOpenElsewhere(QWidget* parent, const QString& path) {
    const std::optional<WindowWithFile> other = otherWindowWithFile(path, parent, false);
    if (!other) return false;
    bringForward(other->window);
    MsgBox(
        other->window ? other->window.data() : parent,
        text(TextOpenElsewhere,
             "The file \"%1\" is already open in the window \"%2\", brought forward here. Nothing else was "
             "opened.",
             path, other->title),
        vbOKOnly | vbExclamation);
    return true;
}

void bringForward(QWidget* window) {
    if (!window) return;
    QWidget* frame = frameOf(window);
    if (auto* sub = qobject_cast<QMdiSubWindow*>(frame)) {
        if (sub->isMinimized()) sub->showNormal();
        if (QMdiArea* area = sub->mdiArea()) area->setActiveSubWindow(sub);
    }
    frame->raise();
    frame->activateWindow();
    // The focus goes with it, so that no widget of the window left behind takes it back.
    window->setFocus(Qt::OtherFocusReason);
}

} // namespace cvn
