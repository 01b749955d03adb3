// What a design window takes while its run goes on (RunInProgress.h).
#include "designframe/ui/RunInProgress.h"

#include <QMdiSubWindow>
#include <QTimer>

namespace cvn {

RunInProgress::RunInProgress(const QList<QWidget*>& calculateButtons) {
    for (QWidget* b : calculateButtons)
        if (b && b->isEnabled()) {
            b->setEnabled(false);
            m_disabled.emplace_back(b);
        }
}

RunInProgress::~RunInProgress() {
    for (const QPointer<QWidget>& b : m_disabled)
        if (b) b->setEnabled(true);
}

void closeOnceTheRunHasEnded(QWidget* window) {
    const QPointer<QWidget> alive(window);
    QTimer::singleShot(0, window, [alive] {
        if (!alive) return;
        if (auto* sub = qobject_cast<QMdiSubWindow*>(alive->parentWidget()))
            sub->close();
        else
            alive->close();
    });
}

} // namespace cvn
