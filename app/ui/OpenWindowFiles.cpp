// The files the open windows hold or use, asked of the windows themselves.
#include "app/ui/OpenWindowFiles.h"

#include "common/core/FileClaim.h"
#include "common/core/KnownFiles.h"
#include "contracts/core/DesignModule.h"
#include "contracts/core/LoadsModule.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

namespace cvn {

namespace {

bool isFileWindow(const QWidget* w) {
    return dynamic_cast<const HoldsClaimedFiles*>(w) || dynamic_cast<const UsesFiles*>(w);
}

// The window `widget` lies in: the widget itself or its nearest parent that holds or uses files.
const QWidget* fileWindowOf(const QWidget* widget) {
    for (const QWidget* p = widget; p; p = p->parentWidget())
        if (isFileWindow(p)) return p;
    return nullptr;
}

// A window is open while its frame is shown (a minimised child window shows
// its title bar); a closed one waiting to be deleted is not.
bool isOpen(QWidget* w) {
    const QWidget* frame = frameOf(w);
    return frame && !frame->isHidden();
}

bool names(const std::vector<QString>& files, const QString& key) {
    return std::any_of(files.begin(), files.end(), [&](const QString& f) { return fileKey(f) == key; });
}

} // namespace

std::optional<WindowWithFile> openWindowWithFile(const QString& path, const QWidget* writer, bool usedToo) {
    const QString key = fileKey(path);
    if (key.isEmpty()) return std::nullopt;
    const QWidget* except = fileWindowOf(writer);
    std::optional<WindowWithFile> user;
    for (QWidget* w : QApplication::allWidgets()) {
        if (w == except || !isFileWindow(w) || !isOpen(w)) continue;
        if (const auto* holder = dynamic_cast<const HoldsClaimedFiles*>(w)) {
            std::vector<QString> held;
            for (const HoldsClaimedFiles::Held& h : holder->heldFiles())
                held.push_back(h.path);
            if (names(held, key)) return WindowWithFile{w, titleOf(w), true};
        }
        // A design linked to the writer uses the writer's own files (a loads window saving its
        // zone file) through the link: the writer's write is not over them.
        const auto* design = dynamic_cast<const DesignModule*>(w);
        const bool throughWriter =
            except && design && dynamic_cast<const QWidget*>(design->LoadsHome()) == except;
        if (const auto* uses = dynamic_cast<const UsesFiles*>(w); uses && usedToo && !user && !throughWriter)
            if (names(uses->usedFiles(), key)) user = WindowWithFile{w, titleOf(w), false};
    }
    return user;
}

} // namespace cvn
