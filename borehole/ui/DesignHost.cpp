#include "borehole/ui/DesignHost.h"

#include "common/ui/FileDialogs.h"
#include "contracts/core/DesignModule.h"

#include <QDir>
#include <QFileInfo>
#include <QWidget>

namespace cvn {

void DesignHost::showChildWindow(QWidget* window) {
    window->show();
    window->raise();
}

void StandaloneDesignHost::fileSave(DesignModule& window) {
    cancelled = false;
    if (!window.linkType().isEmpty()) {
        const int answer = window.checkZoneFile();
        if (!(answer == 7 || (answer == 6 && !cancelled))) return;
    } else {
        window.setWorkingZoneFile(QString());
    }
    QString path;
    if (!window.currentFileCheck()) {
        const QString initial = window.FileName().isEmpty()
                                    ? window.directoryName()
                                    : QDir(window.directoryName()).filePath(window.FileName());
        path =
            GetSaveFileName(dialogParent, QString(), QStringLiteral("Design Files (*.cvn)|*.cvn"), initial);
        if (path.isEmpty()) {
            cancelled = true;
            return;
        }
        const QFileInfo fi(path);
        QString name = fi.fileName();
        if (name.contains(u'.')) name = name.left(name.indexOf(u'.'));
        const QString title =
            window.Caption().section(QStringLiteral(" - "), 0, 0).section(QStringLiteral(" #"), 0, 0);
        window.setCaption(title + QStringLiteral(" - ") + name);
        window.setCurrentFileCheck(true);
        window.setFileName(fi.fileName());
        window.setDirectoryName(QDir::cleanPath(fi.absolutePath()));
    } else {
        path = QDir(window.directoryName()).filePath(window.FileName());
    }
    if (!window.saveCVNFile(path)) {
        cancelled = true;
        return;
    }
    window.saveINIFile();
}

} // namespace cvn
