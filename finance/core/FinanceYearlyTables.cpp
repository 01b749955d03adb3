#include "finance/core/FinanceYearlyTables.h"

#include "common/core/Folders.h"
#include "common/core/Format.h"
#include "common/core/TextFile.h"

#include <QDir>
#include <QFileInfo>

namespace cvn::fin {

namespace {

QString quoted(const QString& text) {
    QString q = text;
    q.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

QString cellText(const TableCell& cell) {
    switch (cell.kind) {
    case TableCell::Text:
        return quoted(cell.text);
    case TableCell::Number:
        return Format(cell.number, u"0.00", QLocale::c());
    default:
        return QString();
    }
}

QString lineText(const TableLine& line) {
    QStringList cells;
    cells.reserve(line.size());
    for (const TableCell& cell : line)
        cells << cellText(cell);
    return cells.join(QLatin1Char(','));
}

QStringList headerLines(bool alternates, const QDateTime& now, const TextSource& text) {
    return {quoted(text(1001) + QStringLiteral(" - ") + text(alternates ? 11003 : 11002) + QLatin1Char(' ') +
                   text(6755)),
            quoted(text(2904) + QLatin1Char(' ') + now.toString(QStringLiteral("MM/dd/yyyy HH:mm:ss"))),
            quoted(QStringLiteral(" "))};
}

bool writeLines(const QStringList& lines, const QString& path, QString* error) {
    const QFileInfo info(path);
    const QString target = QDir(info.path()).filePath(csvFileName(info.fileName()));
    TextFileWriter writer;
    for (const QString& line : lines)
        writer.line(line);
    if (writer.commit(target)) return true;
    if (error) *error = writer.failure();
    return false;
}

} // namespace

YearlyTable emptyYearlyTable(int years, int lineCount, bool labelled, int titleId, const TextSource& text) {
    YearlyTable table;
    const int cells = years + 2;
    for (int i = 0; i < lineCount; ++i)
        table.lines.append(TableLine(cells));
    if (!labelled) return table;
    const QString costs = text(6737);
    const QString labels[7] = {text(6754),
                               text(6742) + QLatin1Char(' ') + costs,
                               text(11254) + QLatin1Char(' ') + costs,
                               text(11256) + QLatin1Char(' ') + costs,
                               text(11257) + QLatin1Char(' ') + costs,
                               text(2224) + QLatin1Char(' ') + costs,
                               text(6701) + QLatin1Char(' ') + text(titleId) + QLatin1Char(' ') + costs};
    for (int i = 0; i < 7 && i < lineCount; ++i) {
        table.lines[i][0] = TableCell::label(labels[i]);
        table.lines[i][1] = TableCell::value(0);
    }
    return table;
}

QStringList geoYearlyFileLines(const YearlyTable& table, const QDateTime& now, const TextSource& text) {
    QStringList lines = headerLines(false, now, text);
    for (const TableLine& line : table.lines)
        lines << lineText(line);
    return lines;
}

QStringList altYearlyFileLines(const AltYearlyTables& tables, const QDateTime& now, const TextSource& text) {
    QStringList lines = headerLines(true, now, text);
    for (int b = 0; b < 6; ++b) {
        lines << quoted(QStringLiteral(" ")) << quoted(text(6756) + QString::number(b))
              << quoted(QStringLiteral(" "));
        for (const TableLine& line : tables.block[b].lines)
            lines << lineText(line);
    }
    return lines;
}

QString yearlyFileName(bool alternates, const QDateTime& now) {
    return (alternates ? QStringLiteral("FinAltData_") : QStringLiteral("FinGeoData_")) +
           now.toString(QStringLiteral("MM-dd-yyyy_HH_mm_ss")) + QStringLiteral(".csv");
}

QString csvFileName(const QString& name) {
    const qsizetype at = name.indexOf(QStringLiteral(".csv"));
    if (at < 0) return name + QStringLiteral(".csv");
    return name.left(at + 4);
}

QString financeProjectFolder() {
    return joinPath(documentsPath(), kFinanceFolderName);
}

QString financeDataFolder() {
    const QString folder = joinPath(financeProjectFolder(), QStringLiteral("Finance Data"));
    QDir().mkpath(folder);
    return folder;
}

QString profileFinanceDataFolder() {
    const QString profile = qEnvironmentVariable("USERPROFILE");
    if (profile.isEmpty()) return {};
    const QString folder = joinPath(profile, QStringLiteral("my documents\\Corvane\\Finance\\Finance Data"));
    return QFileInfo(folder).isDir() ? folder : QString();
}

bool SaveAsCSV(const YearlyTable& table, const QString& path, const QDateTime& now, const TextSource& text,
               QString* error) {
    return writeLines(geoYearlyFileLines(table, now, text), path, error);
}

bool SaveAsAltCSV(const AltYearlyTables& tables, const QString& path, const QDateTime& now,
                  const TextSource& text, QString* error) {
    return writeLines(altYearlyFileLines(tables, now, text), path, error);
}

} // namespace cvn::fin
