#pragma once
// The steps the openers of the main window's child windows share: an open
// window brought to the front, the registry's record of a window that goes,
// the units taken from the main window, and activation with its sub-window.

#include "app/core/WindowRegistry.h"
#include "app/ui/Corvane.h"
#include "app/ui/CorvaneWindowManager.h"

#include <QAction>
#include <QCheckBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QObject>
#include <QString>
#include <QWidget>
#include <functional>

namespace cvn::app {

// The window `open`, while the registry holds it open, made the active one;
// false when there is none to bring forward.
inline bool raiseOpenWindow(QMdiArea* area, QWidget* open, bool registered) {
    if (!open || !registered) return false;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(open->parentWidget())) area->setActiveSubWindow(sub);
    open->setFocus();
    return true;
}

// What a window's unload tells the registry: the window no longer open and
// one window fewer (once).
inline std::function<void()> forgetOnUnload(CorvaneWindowManager& m, bool WindowRegistry::*exists) {
    return [&m, exists] {
        WindowRegistry& reg = m.registry();
        if (!(reg.*exists)) return;
        reg.*exists = false;
        reg.windowCounter -= 1;
    };
}

// A window with units: the main window's unit items enabled, and the
// window's units check box as the Metric item is checked.
inline void takeMainUnits(Corvane& main, QCheckBox* metricCheck) {
    QAction* metric = main.menuItem(QStringLiteral("Metric"));
    if (QAction* english = main.menuItem(QStringLiteral("English"))) english->setEnabled(true);
    if (metric) metric->setEnabled(true);
    metricCheck->setChecked(metric && metric->isChecked());
}

// The window's Form_Activate each time its sub-window becomes the active one.
template <typename Window> void activateWithSubWindow(QMdiArea* area, Window* window) {
    QObject::connect(area, &QMdiArea::subWindowActivated, window, [window](QMdiSubWindow* active) {
        if (active && active->widget() == window) window->Form_Activate();
    });
}

} // namespace cvn::app
