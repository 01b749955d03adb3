#pragma once
// Small builders of the surface water window's controls: each gets its
// objectName ("<name>" or "<name>_<index>").

#include "surfacewater/ui/frmSWDesign.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace cvn::swui {

inline QString indexedName(const QString& name, int index) {
    return index < 0 ? name : name + QStringLiteral("_%1").arg(index);
}
inline QLabel* newLabel(QWidget* parent, const QString& name, int index = -1) {
    auto* l = new QLabel(parent);
    l->setObjectName(indexedName(name, index));
    return l;
}
inline QLineEdit* newEdit(QWidget* parent, const QString& name, int index = -1) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(indexedName(name, index));
    e->setMaximumWidth(110);
    return e;
}
inline QPushButton* newButton(QWidget* parent, const QString& name, int index = -1) {
    auto* b = new QPushButton(parent);
    b->setObjectName(indexedName(name, index));
    b->setAutoFillBackground(true);
    return b;
}
inline QRadioButton* newRadio(QWidget* parent, const QString& name, int index = -1) {
    auto* r = new QRadioButton(parent);
    r->setObjectName(indexedName(name, index));
    return r;
}
inline QGroupBox* newGroup(QWidget* parent, const QString& name, int index = -1) {
    auto* g = new QGroupBox(parent);
    g->setObjectName(indexedName(name, index));
    return g;
}
// A box with its unit label beside it.
inline QWidget* withUnit(QWidget* box, QLabel* unit) {
    auto* w = new QWidget(box->parentWidget());
    auto* h = new QHBoxLayout(w);
    h->setContentsMargins(0, 0, 0, 0);
    box->setParent(w);
    unit->setParent(w);
    h->addWidget(box);
    h->addWidget(unit);
    h->addStretch();
    return w;
}

} // namespace cvn::swui
