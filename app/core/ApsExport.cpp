#include "app/core/ApsExport.h"

#include "common/core/FileAccess.h"
#include "common/core/Format.h"
#include "common/core/InputRules.h"
#include "common/core/NumberText.h"
#include "common/core/Resources.h"
#include "common/core/TextFile.h"
#include "common/core/VbError.h"

#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QXmlStreamWriter>

namespace cvn::app {

const std::array<QString, 6>& apsVariableNames() {
    static const std::array<QString, 6> names = {
        QStringLiteral("GSHP_HEATING_POWER"),       QStringLiteral("GSHP_COOLING_POWER"),
        QStringLiteral("GSHP_HEATING_COP_EER"),     QStringLiteral("GSHP_COOLING_COP_EER"),
        QStringLiteral("GSHP_ENTERING_FLUID_TEMP"), QStringLiteral("GSHP_EXITING_FLUID_TEMP")};
    return names;
}

std::array<QString, 8> apsRecordTokens(const QString& line) {
    std::array<QString, 8> tokens;
    QString rest = line;
    for (QString& token : tokens) {
        const qsizetype space = rest.indexOf(u' ');
        if (space >= 0) {
            token = rest.left(space);
            rest = rest.mid(space + 1).trimmed();
        } else {
            token = rest;
            rest.clear();
        }
    }
    return tokens;
}

namespace {

// A record value: "." is zero; the file writes '.' decimals and ',' groups
// of three digits. A value that is no number, or a comma that groups no
// thousands ("12,5", a decimal comma), is refused naming the file, the line
// and the column.
double recordValue(const QString& token, const QString& column, const QString& file, int line) {
    static const QRegularExpression grouped(
        QStringLiteral("^[+-]?[1-9]\\d{0,2}(,\\d{3})+(\\.\\d*)?([eE][+-]?\\d+)?$"));
    if (token == QLatin1String(".")) return 0.0;
    if (token.contains(u',') && !grouped.match(token).hasMatch()) {
        if (hasDecimalComma(token))
            throw FileLineRefused(ErrTypeMismatch,
                                  InputRefusal{file, line, decimalCommaRefusal(column, token)});
        refuseFileLine(ErrTypeMismatch, file, line, column, token);
    }
    QString plain = token;
    plain.remove(u',');
    const std::optional<double> v = plain.isEmpty() ? std::nullopt : parseLocaleNumber(plain, QLocale::c());
    if (!v) refuseFileLine(ErrTypeMismatch, file, line, column, token);
    return *v;
}

} // namespace

ApsReadResult readAPSTempData(const QString& path, ApsResults& results) {
    const TextLines lines = TextLines::fromFile(path, fileBound::Series); // 53 or 75 when it cannot be read
    results = ApsResults();
    const QString name = QFileInfo(path).fileName();
    if (lines.size() < 6) throw FileEndsEarly(name, int(lines.size()) + 1, {});
    const QString unitsLine = lines[5];
    const qsizetype colon = unitsLine.indexOf(u':');
    const QString designation = colon < 0 ? QString() : unitsLine.mid(colon + 1).trimmed();
    if (designation != QLatin1String("English") && designation != QLatin1String("Metric"))
        return ApsReadResult::BadUnitDesignation;
    if (lines.size() < 7) throw FileEndsEarly(name, int(lines.size()) + 1, {});
    const int count = static_cast<int>(lines.size()) - 6 - 4;
    if (count < 0) return ApsReadResult::Failed;
    if (count == 0) throw FileEndsEarly(name, int(lines.size()) + 1, {});

    results.recordCount = count;
    const bool metric = designation == QLatin1String("Metric");
    results.units = {QStringLiteral("kW"),
                     QStringLiteral("kW"),
                     QStringLiteral(" "),
                     QStringLiteral(" "),
                     metric ? QStringLiteral("C") : QStringLiteral("F"),
                     metric ? QStringLiteral("C") : QStringLiteral("F")};
    // Record r's six values; false for a record that holds no numbers there.
    const auto recordValues = [&lines, &name](int r, std::array<double, 6>& values) {
        const std::array<QString, 8> t = apsRecordTokens(lines[9 + r]);
        // A number past what a double holds ("1e400") is refused naming the line and it.
        for (int i = 1; i < 8; ++i)
            if (isPastADouble(t[size_t(i)])) refuseFileLine(ErrOverflow, name, 10 + r, {}, t[size_t(i)]);
        (void)recordValue(t[1], QStringLiteral("Hour"), name, 10 + r);
        for (int i = 0; i < 6; ++i)
            values[size_t(i)] = recordValue(t[size_t(i) + 2], apsVariableNames()[size_t(i)], name, 10 + r);
        return true;
    };
    // Every record is read before the columns are made: a file refused on
    // a record holds nothing of the columns it would have filled.
    std::array<double, 6> values{};
    for (int r = 1; r <= count; ++r)
        if (!recordValues(r, values)) return ApsReadResult::Failed;
    for (auto& column : results.columns)
        column.assign(static_cast<size_t>(count) + 1, 0.0);
    for (int r = 1; r <= count; ++r) {
        (void)recordValues(r, values);
        for (size_t i = 0; i < 6; ++i)
            results.columns[i][size_t(r)] = values[i];
    }
    return ApsReadResult::Ok;
}

int apsDayCount(int recordCount) {
    if (recordCount % 24 == 0) return recordCount / 24;
    return static_cast<int>(roundHalfEven(recordCount / 24.0));
}

ApsDate apsEndDate(int dayCount) {
    static const int lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int before = 0;
    for (int m = 0; m < 12; ++m) {
        if (before + lengths[m] >= dayCount) return {dayCount - before, m + 1};
        before += lengths[m];
    }
    return {dayCount, 0};
}

QString apsCountQuestion(int recordCount) {
    const int days = static_cast<int>(roundHalfEven(recordCount / 24.0));
    if (recordCount == 24 * days) return {};
    const QString crlf = QStringLiteral("\r\n");
    auto t = [](int id, const char* english) { return ResourceTextOr(id, QString::fromLatin1(english)); };
    return t(6559, "There seems to be a problem with the header information.") + crlf + crlf +
           t(6560, "Number of days = ") + QString::number(days) + crlf + t(6561, "Results per day = ") +
           QStringLiteral("24") + crlf + crlf + t(6562, "This equates to ") + QString::number(24 * days) +
           t(6563, " data points but there are ") + QString::number(recordCount) + t(6564, " in the file.") +
           crlf + crlf + t(6565, "Continuing may result in errors. Do you wish to continue?");
}

QByteArray apsXmlDocument(const ApsResults& results) {
    // The processing instruction of the document's first node, as the
    // converter expects it.
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.writeStartElement(QStringLiteral("APS_model_level_variables"));

    const int n = results.recordCount;
    const ApsDate end = apsEndDate(apsDayCount(n));
    xml.writeStartElement(QStringLiteral("APSFileHeader"));
    xml.writeTextElement(QStringLiteral("SourceDescription"), QStringLiteral("SourceDescription"));
    xml.writeTextElement(QStringLiteral("ClimateFile"), QStringLiteral("none"));
    xml.writeTextElement(QStringLiteral("StartDay"), QStringLiteral("1"));
    xml.writeTextElement(QStringLiteral("StartMonth"), QStringLiteral("1"));
    xml.writeTextElement(QStringLiteral("StartYear"), QStringLiteral("2009"));
    xml.writeTextElement(QStringLiteral("EndDay"), QString::number(end.day));
    xml.writeTextElement(QStringLiteral("EndMonth"), QString::number(end.month));
    xml.writeTextElement(QStringLiteral("EndYear"), QStringLiteral("2009"));
    xml.writeTextElement(QStringLiteral("ResultsPerDay"), QStringLiteral("24"));
    xml.writeTextElement(QStringLiteral("Seconds"), QStringLiteral("1800"));
    xml.writeTextElement(QStringLiteral("Units"), QStringLiteral("kW"));
    xml.writeEndElement();

    const auto& names = apsVariableNames();
    xml.writeStartElement(QStringLiteral("Units"));
    for (size_t i = 0; i < 6; ++i)
        xml.writeTextElement(names[i], results.units[i]);
    xml.writeEndElement();

    for (int r = 1; r <= n; ++r) {
        xml.writeStartElement(QStringLiteral("EnergyValue"));
        for (size_t i = 0; i < 6; ++i)
            xml.writeTextElement(names[i], fileNumber(results.columns[i][size_t(r)]));
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    return QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone = \"yes\"?>\n") + bytes;
}

} // namespace cvn::app
