#pragma once
// The small control makers the conductivity window and its panes share: the
// language library's captions, named labels and boxes, and the stale mark
// of a command button.

#include "common/core/Resources.h"

#include <QColor>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QStyle>

namespace cvn::conductivity_ui {

inline QString text(int id) {
    return GetResourceText(id);
}
inline QString colon(int id) {
    return GetResourceText(id) + QLatin1Char(':');
}

inline QLabel* label(QWidget* parent, const QString& name, const QString& caption = QString()) {
    auto* l = new QLabel(caption, parent);
    l->setObjectName(name);
    return l;
}

inline QLineEdit* box(QWidget* parent, const QString& name, int width = 80) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setFixedWidth(width);
    return e;
}

// The colour of a button whose results or coefficients are out of date.
inline const QColor StaleColour(255, 136, 136);

inline void setButtonColour(QPushButton* b, const QColor& colour, bool on) {
    QPalette p = b->palette();
    p.setColor(QPalette::Button, on ? colour : b->style()->standardPalette().color(QPalette::Button));
    b->setPalette(p);
    b->setAutoFillBackground(on);
    b->setStyleSheet(on ? QStringLiteral("background-color: %1;").arg(colour.name()) : QString());
}

} // namespace cvn::conductivity_ui
