// The link lights that run while a design or loads window works.
#include "common/ui/LinkLights.h"

#include "common/core/VbError.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <array>

namespace cvn {

void waitProcessingEvents(double seconds) {
    QElapsedTimer clock;
    clock.start();
    const qint64 end = static_cast<qint64>(seconds * 1000.0);
    // Between events the wait blocks instead of asking for more in a loop,
    // which kept a processor busy for the whole wait: a timer ends the
    // block when the time is up.
    QTimer wake;
    wake.setSingleShot(true);
    wake.setTimerType(Qt::PreciseTimer);
    for (qint64 left = end - clock.elapsed(); left > 0; left = end - clock.elapsed()) {
        wake.start(static_cast<int>(left));
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
}

void AnimateLinkLights(QWidget* window, int mode, const std::function<void(double)>& wait) {
    if (mode != 0 && mode != 1) return;
    std::array<QPointer<QWidget>, 4> lights{};
    for (int i = 0; i < 4; ++i) {
        lights[i] =
            window ? window->findChild<QWidget*>(QStringLiteral("imgLinkLight_%1").arg(i * 2)) : nullptr;
        if (!lights[i]) throw VbError(340);
    }
    std::array<bool, 4> wasVisible{};
    for (int i = 0; i < 4; ++i)
        wasVisible[i] = !lights[i]->isHidden();

    const std::array<int, 4> order =
        mode == 0 ? std::array<int, 4>{0, 1, 2, 3} : std::array<int, 4>{3, 2, 1, 0};
    const double seconds = mode == 0 ? 0.03 : 0.05;
    for (int i : order) {
        if (lights[i]) lights[i]->setVisible(true);
        if (wait) wait(seconds);
        // The window may have closed while events were processed.
        if (lights[i]) lights[i]->setVisible(false);
    }
    for (int i = 0; i < 4; ++i)
        if (lights[i]) lights[i]->setVisible(wasVisible[i]);
}

} // namespace cvn
