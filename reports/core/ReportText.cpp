/*
 * Fills report labels with text that follows the loaded language and the user's locale. Dates take
 * their form from the locale chosen in reportLocale, and the project block runs its two date
 * fields through the same formatter. projectBlockText answers by control name and returns nothing
 * for names it does not know, so a caller can go on to other sources.
 */
#include "reports/core/ReportText.h"

#include "common/core/Format.h"
#include "common/core/Resources.h"

#include <iterator>

namespace cvn {

void SetReportLabel(ReportControl& label, const QString& text) {
    label.canGrow = true;
    label.caption = text;
    label.font.name = GetResourceText(1103);
}

QLocale reportLocale() {
    const QLocale user = displayLocale();
    const int lcid = loadedResourceLcid();
    // An id of 0 is not looked up: the user's locale stands as it is.
    if (lcid == 0) return user;
    // The user's own locale where it speaks the report's language (its day,
    // month and year order), else that language's own.
    const QLocale language = lcidLocale(lcid);
    // Only the language is compared, not the territory: a British user with American English texts
    // keeps the day before the month.
    return user.language() == language.language() ? user : language;
}

QString reportDateText(const QDate& date) {
    if (!date.isValid()) return {};
    const QLocale locale = reportLocale();
    QString format = locale.dateFormat(QLocale::ShortFormat);
    // The check keeps a four-digit year intact, since the replacement would turn "yyyy" into
    // "yyyyyyyy"; "M/d/yy" becomes "M/d/yyyy".
    if (!format.contains(QStringLiteral("yyyy")))
        format.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
    return locale.toString(date, format);
}

std::optional<QString> projectBlockText(const QString& controlName,
                                        const std::function<ProjectInfo()>& information) {
    using Value = QString (*)(const ProjectInfo&);
    struct Field {
        QString caption, value; // the control names
        Value read;
    };
    const auto field = [](const char* stem, Value read) {
        const QString s = QLatin1String(stem);
        return Field{s + QLatin1String("Label"), s + QLatin1String("TextLabel"), read};
    };
    // The block's order: field i has caption text 2902 + i.
    static const Field fields[] = {
        field("ProjectName", [](const ProjectInfo& p) { return p.projectName; }),
        field("DesignerName", [](const ProjectInfo& p) { return p.designerName; }),
        field("Date", [](const ProjectInfo& p) { return reportDateText(p.currentDate); }),
        field("ProjectStartDate", [](const ProjectInfo& p) { return reportDateText(p.projectStartDate); }),
        field("ClientName", [](const ProjectInfo& p) { return p.clientName; }),
        field("AddressLine1", [](const ProjectInfo& p) { return p.addressLine1; }),
        field("AddressLine2", [](const ProjectInfo& p) { return p.addressLine2; }),
        field("City", [](const ProjectInfo& p) { return p.city; }),
        field("State", [](const ProjectInfo& p) { return p.State; }),
        field("Zip", [](const ProjectInfo& p) { return p.zip; }),
        field("Phone", [](const ProjectInfo& p) { return p.phone; }),
        field("Fax", [](const ProjectInfo& p) { return p.fax; }),
        field("Email", [](const ProjectInfo& p) { return p.email; }),
    };
    for (int i = 0; i < int(std::size(fields)); ++i) {
        // The position in the table picks the text: Zip, field 9, takes 2911. A field inserted
        // midway shifts the captions of those after it.
        if (controlName == fields[i].caption) return GetResourceText(2902 + i);
        // An invalid date comes back as a present but empty text, not as nullopt, so the control
        // still counts as known.
        if (controlName == fields[i].value) return fields[i].read(information());
    }
    return std::nullopt;
}

QString resourceWithColon(int id) {
    return GetResourceText(id) + QLatin1Char(':');
}

VbError missingMemberError() {
    return VbError(ErrMissingMember);
}

} // namespace cvn
