#include "surfacewater/ui/SWHost.h"

#include "contracts/core/DesignModule.h"

#include <QDir>

namespace cvn {

void StandaloneSWHost::fileSave(DesignModule& window) {
    cancelled = false;
    if (!window.currentFileCheck() || window.FileName().isEmpty()) {
        cancelled = true;
        return;
    }
    if (!window.saveCVNFile(QDir(window.directoryName()).filePath(window.FileName()))) {
        cancelled = true;
        return;
    }
    window.saveINIFile();
}

} // namespace cvn
