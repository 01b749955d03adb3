// What a design window needs of the main window, with the defaults of kind-only members.
#include "designframe/ui/DesignWindowHost.h"

#include "common/ui/FileDialogs.h"
#include "contracts/core/DesignModule.h"

#include <QDir>
#include <QFileInfo>
#include <QWidget>

namespace cvn {

void DesignWindowHost::showChildWindow(QWidget* window) {
    window->show();
    window->raise();
}

void StandaloneDesignWindowHost::fileSave(DesignModule& window) {
    if (!window.linkType().isEmpty()) {
        // Cancel, or a zone file that could not be saved, saves no design.
        const int answer = window.checkZoneFile();
        if (answer != CloseNo && answer != CloseYes) return;
    } else {
        window.setWorkingZoneFile(QString());
    }
    if (window.currentFileCheck() && !window.FileName().isEmpty()) {
        if (!window.saveCVNFile(QDir(window.directoryName()).filePath(window.FileName()))) return;
        window.saveINIFile();
        return;
    }
    const QString initial = window.FileName().isEmpty()
                                ? window.directoryName()
                                : QDir(window.directoryName()).filePath(window.FileName());
    const QString path =
        asksForFileName
            ? GetSaveFileName(dialogParent, QString(), QStringLiteral("Design Files (*.cvn)|*.cvn"), initial)
            : QString();
    if (path.isEmpty() || !window.saveCVNFile(path)) return;
    // The window takes the file's name once the file is written.
    const QFileInfo fi(path);
    QString name = fi.fileName();
    if (name.contains(u'.')) name = name.left(name.indexOf(u'.'));
    const QString title =
        window.Caption().section(QStringLiteral(" - "), 0, 0).section(QStringLiteral(" #"), 0, 0);
    window.setCaption(title + QStringLiteral(" - ") + name);
    window.setCurrentFileCheck(true);
    window.setFileName(fi.fileName());
    window.setDirectoryName(QDir::cleanPath(fi.absolutePath()));
    window.saveINIFile();
}

} // namespace cvn
