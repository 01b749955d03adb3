#pragma once
// The date boxes of the project information pages: a calendar drop-down and
// the date in figures, year first, so that no month name of the machine's
// locale shows in a window of another language.

#include <QDateEdit>
#include <QString>

namespace cvn {

inline QDateEdit* newDateBox(QWidget* parent, const QString& objectName) {
    auto* box = new QDateEdit(parent);
    box->setObjectName(objectName);
    box->setCalendarPopup(true);
    box->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    return box;
}

} // namespace cvn
