#pragma once
// What the three layers of the borehole calculation side (BHResultsLayout,
// BHResultsView, BHCalculationPanel) share: the mode colours, the texts with
// their English fall-back, and the indexed control names.

#include "common/core/Resources.h"

#include <QColor>
#include <QLabel>
#include <QPalette>
#include <QString>
#include <QWidget>

namespace cvn::bhpanel {

inline const QColor kCooling(48, 48, 136);
inline const QColor kHeating(187, 80, 80);
inline const QColor kGrey(119, 119, 119);
inline const QColor kDarkGrey(85, 85, 85);
inline const QColor kRed(255, 0, 0);

inline QString rt(int id, const char* english) {
    return ResourceTextOr(id, QString::fromUtf8(english));
}

inline void setTextColour(QWidget* widget, const QColor& colour) {
    if (!widget) return;
    QPalette p = widget->palette();
    p.setColor(QPalette::WindowText, colour);
    p.setColor(QPalette::Text, colour);
    p.setColor(QPalette::ButtonText, colour);
    widget->setPalette(p);
}

inline QColor rgb(unsigned value) {
    return QColor((value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF);
}

// A caption that may take two lines where the page is narrow.
inline QLabel* wrapped(QLabel* label) {
    label->setWordWrap(true);
    return label;
}

inline QString indexed(const char* name, int index) {
    return QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(index);
}

} // namespace cvn::bhpanel
