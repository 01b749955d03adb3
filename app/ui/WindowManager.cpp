// The window manager's defaults: what the main window needs of the tool windows.
#include "app/ui/WindowManager.h"

#include "contracts/core/UnitSwitchWindow.h"

#include <QWidget>

namespace cvn {

WindowManager::~WindowManager() = default;

QString WindowManager::formName(QWidget* window) const {
    if (!window) return {};
    if (!window->objectName().isEmpty()) return window->objectName();
    return QString::fromLatin1(window->metaObject()->className());
}

bool WindowManager::setMetricCheck(QWidget* window, int value) {
    auto* units = dynamic_cast<UnitSwitchWindow*>(window);
    if (!units) return false;
    units->setMetricCheck(value);
    return true;
}

} // namespace cvn
