// The main window's Save, Save As and Print commands, as the window in front has them.
#include "app/ui/ActiveWindowCommands.h"

#include "contracts/core/DesignModule.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace cvn {

const QStringList& ActiveWindowCommands::items() {
    static const QStringList names = {QStringLiteral("mnuFileSave"), QStringLiteral("mnuFileSaveAs"),
                                      QStringLiteral("mnuFilePrint"), QStringLiteral("mnuFilePrintSetup")};
    return names;
}

const QList<int>& ActiveWindowCommands::buttons() {
    static const QList<int> indexes = {3, 4};
    return indexes;
}

bool ActiveWindowCommands::hasFileCommands(const QWidget* window) {
    // Save, Save As and Print act on the design a design window holds.
    const auto* design = dynamic_cast<const cvn::DesignModule*>(window);
    return design && cvn::isDesignWindow(design->kind());
}

ActiveWindowCommands::ActiveWindowCommands(QMdiArea* area, const QList<QAction*>& actions) : m_area(area) {
    connect(m_area, &QMdiArea::subWindowActivated, this, [this] { follow(); });
    for (QAction* a : actions) {
        if (!a) continue;
        m_actions << a;
        connect(a, &QAction::changed, this, [this] { follow(); });
    }
    follow();
}

QWidget* ActiveWindowCommands::commandWindow() const {
    // A dialog in front of the frame is the window the user works in.
    if (QWidget* dialog = QApplication::activeModalWidget()) return dialog;
    // A child window that is closing (hidden) is none.
    QMdiSubWindow* sub = m_area->currentSubWindow();
    return sub && !sub->isHidden() ? sub->widget() : nullptr;
}

void ActiveWindowCommands::follow() {
    const bool on = hasFileCommands(commandWindow());
    // Setting one runs this again (it follows every switch); that finds
    // each as it should be and changes nothing more.
    for (const QPointer<QAction>& a : m_actions)
        if (a && a->isEnabled() != on) a->setEnabled(on);
}

void ActiveWindowCommands::watch(QObject* watched, QEvent* event, QWidget* frame) {
    const QEvent::Type type = event->type();
    const bool windowShownOrGone =
        (type == QEvent::Show || type == QEvent::Hide) && watched->isWidgetType() &&
        (static_cast<QWidget*>(watched)->isWindow() || qobject_cast<QMdiSubWindow*>(watched));
    const bool frameActive = type == QEvent::WindowActivate && watched == frame;
    if (windowShownOrGone || frameActive)
        QMetaObject::invokeMethod(this, &ActiveWindowCommands::follow, Qt::QueuedConnection);
}

} // namespace cvn
