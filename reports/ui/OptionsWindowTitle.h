#pragma once
// A report options window is at least as wide as its title bar needs to
// show its title whole, in every language ("Opciones del informe del
// módulo financiero" was cut to "Opciones del i… ulo financiero"): the
// title in the bold face of title bars, beside the window's icon and its
// title bar buttons.

#include <QFont>
#include <QFontMetrics>
#include <QSize>
#include <QWidget>

namespace cvn {

inline QSize wideEnoughForTitle(const QWidget& window, QSize size) {
    // A title bar draws its title in bold and larger than the windows' own
    // 8-point face (about a fifth larger under openbox's default theme).
    QFont face = window.font();
    face.setBold(true);
    if (face.pointSizeF() > 0) face.setPointSizeF(face.pointSizeF() * 1.2);
    // The icon and three buttons of a title bar, and its margins.
    constexpr int kTitleBarRoom = 80;
    return size.expandedTo(
        QSize(QFontMetrics(face).horizontalAdvance(window.windowTitle()) + kTitleBarRoom, 0));
}

} // namespace cvn
