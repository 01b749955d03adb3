#include "app/Corvane.h"

#include <QMdiArea>

Corvane::Corvane(QWidget* parent) : QMainWindow(parent), m_mdi(new QMdiArea(this)) {
    setObjectName(QStringLiteral("Corvane"));
    setWindowTitle(QStringLiteral("Corvane"));
    m_mdi->setObjectName(QStringLiteral("MDIArea"));
    setCentralWidget(m_mdi);
    resize(1024, 768);
}
