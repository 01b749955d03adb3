// The window manager's defaults: what the main window needs of the tool windows.
#include "app/ui/WindowManager.h"

#include <QAbstractButton>
#include <QWidget>

namespace cvn {

WindowManager::~WindowManager() = default;

QString WindowManager::formName(QWidget* window) const {
    if (!window) return {};
    if (!window->objectName().isEmpty()) return window->objectName();
    return QString::fromLatin1(window->metaObject()->className());
}

bool WindowManager::setMetricCheck(QWidget* window, int value) {
    if (!window) return false;
    auto* box = window->findChild<QAbstractButton*>(QStringLiteral("MetricCheck"));
    if (!box) return false;
    box->setChecked(value != 0);
    return true;
}

} // namespace cvn
