#pragma once
// Small pieces the report fill routines share: the label setter, dates as the
// reports print them, resource texts with a colon, and the error a fill
// raises when a window lacks something it must read.

#include "common/core/ResourceText.h"
#include "common/core/VbError.h"
#include "reports/core/ReportLayout.h"

#include <QDate>
#include <QLocale>
#include <QString>
#include <functional>

namespace cvn {

// How a fill routine puts a text into a label: the label may grow, takes the
// text, and its font face becomes the report face of the language (resource
// 1103); size, weight, italic and underline stay as the layout has them.
// (The project reports call it SetProjectReportLabel, the zone reports
// SetLoadsReportLabel; both do this.)
void SetReportLabel(ReportControl& label, const QString& text);
inline void SetProjectReportLabel(ReportControl& label, const QString& text) {
    SetReportLabel(label, text);
}
inline void SetLoadsReportLabel(ReportControl& label, const QString& text) {
    SetReportLabel(label, text);
}

// The locale a report's dates follow: the user's where it has the language
// of the loaded texts, else the locale of that language.
QLocale reportLocale();
// A date as the reports print it: the short date form of reportLocale(),
// with the year in four digits.
QString reportDateText(const QDate& date);

// Resource text `id` followed by ":".
QString resourceWithColon(int id);

// Error 438, "Object doesn't support this property or method": the printing
// window does not offer a member that the report must read.
VbError missingMemberError();
constexpr int ErrMissingMember = 438;

// Short forms several fill sources use alike (each takes those it uses by a
// using-declaration).
namespace reportparts {

// Resource text `id`.
inline QString R(int id) {
    return GetResourceText(id);
}

const QChar Blank(QLatin1Char(' '));

// A value and its unit, a blank between.
inline QString withUnit(const QString& value, const QString& unit) {
    return value + Blank + unit;
}

// Every control of every section, in order.
inline void walk(ReportLayout& report, const std::function<void(ReportControl&)>& visit) {
    for (ReportSection& s : report.sections)
        for (ReportControl& c : s.controls)
            visit(c);
}

} // namespace reportparts

} // namespace cvn
