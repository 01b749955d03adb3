#pragma once
// Small pieces the report fill routines share: the label setter, dates as the
// reports print them, resource texts with a colon, and the error a fill
// raises when a window lacks something it must read.

#include "common/core/ResourceText.h"
#include "common/core/VbError.h"
#include "contracts/core/ProjectInformation.h"
#include "reports/core/ReportLayout.h"

#include <QDate>
#include <QLocale>
#include <QString>
#include <functional>
#include <optional>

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

// The project block of a report, from the project name to the e-mail: the
// caption of a field ("ProjectNameLabel", texts 2902 to 2914 in the block's
// order) or its value ("ProjectNameTextLabel", the dates as reports print
// them); nothing for a control that is neither. The information is asked
// for only when a value is.
std::optional<QString> projectBlockText(const QString& controlName,
                                        const std::function<ProjectInfo()>& information);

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
