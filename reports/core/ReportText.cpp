#include "reports/core/ReportText.h"

#include "common/core/Format.h"
#include "common/core/Resources.h"

namespace cvn {

void SetReportLabel(ReportControl& label, const QString& text) {
    label.canGrow = true;
    label.caption = text;
    label.font.name = GetResourceText(1103);
}

QLocale reportLocale() {
    const QLocale user = displayLocale();
    const int lcid = loadedResourceLcid();
    if (lcid == 0) return user;
    // The user's own locale where it speaks the report's language (its day,
    // month and year order), else that language's own.
    const QLocale language = lcidLocale(lcid);
    return user.language() == language.language() ? user : language;
}

QString reportDateText(const QDate& date) {
    if (!date.isValid()) return {};
    const QLocale locale = reportLocale();
    QString format = locale.dateFormat(QLocale::ShortFormat);
    if (!format.contains(QStringLiteral("yyyy")))
        format.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
    return locale.toString(date, format);
}

QString resourceWithColon(int id) {
    return GetResourceText(id) + QLatin1Char(':');
}

VbError missingMemberError() {
    return VbError(ErrMissingMember);
}

} // namespace cvn
