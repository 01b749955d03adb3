// Every reader of the fuzz targets judges what a number field holds, not only
// its shape: a number written with a decimal comma ("12,5" for 12.5, "240,5"
// after a whole 240), and a row of a field less or a field more than the
// file's rows hold, are refused naming the file, the line and what was found.
// The numbers edited are those the reader reads: the ones where "1e400"
// refuses the file. The kinds of the version table are walked the same way
// in FileKindsTest.cpp (ADecimalCommaIsRefusedNamingTheLineAndTheInput).

#include "app/tests/FuzzTargetReaders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>
#include <set>

using namespace cvn;
using namespace cvn::test::readers;
using cvn::test::Outcome;

namespace {

// The edits of one number of a line: what it becomes, and what a refusal of
// it must name besides the line.
struct NumberEdit {
    const char* what;
    std::function<QString(const QString& line, qsizetype start, qsizetype length)> edit;
    std::function<bool(const QString& message, const QString& edited, const QString& entry)> names;
    bool commaRows = false; // only on lines of comma-separated fields
};

QString numberAt(const QString& line, qsizetype start, qsizetype length) {
    return line.mid(start, length);
}

// A number "a,b" of the edited line that the message quotes.
bool quotesACommaNumberOf(const QString& message, const QString& edited) {
    static const QRegularExpression quoted(QStringLiteral("\"(-?\\d+,\\d+)\""));
    for (auto m = quoted.globalMatch(message); m.hasNext();)
        if (edited.contains(m.next().captured(1))) return true;
    return false;
}

bool namesTheFieldCount(const QString& message, const QString& edited) {
    const qsizetype fields = edited.count(u',') + 1;
    return message.contains(QStringLiteral("holds %1 field(s)").arg(fields)) ||
           message.contains(QStringLiteral("holds %1 field(s)").arg(fields - 1));
}

// The refusal names what was found: the edited field, a number of the line
// with a decimal comma, or the fields the row holds.
bool namesWhatWasFound(const QString& message, const QString& edited, const QString& entry) {
    return message.contains(entry) || quotesACommaNumberOf(message, edited) ||
           namesTheFieldCount(message, edited);
}

const std::vector<NumberEdit>& numberEdits() {
    static const std::vector<NumberEdit> edits{
        {"a decimal comma",
         [](const QString& line, qsizetype start, qsizetype length) {
             const QString n = numberAt(line, start, length);
             const QString comma =
                 n.contains(u'.') ? QString(n).replace(u'.', u',') : n + QStringLiteral(",5");
             return QString(line).replace(start, length, comma);
         },
         namesWhatWasFound},
        {"a field more",
         [](const QString& line, qsizetype start, qsizetype length) {
             return QString(line).insert(start + length, QStringLiteral(",7"));
         },
         namesWhatWasFound, true},
    };
    return edits;
}

// Readers of a stream of fields that runs over the lines, where a field more
// is found only at the end of its record, lines after the one it is on: their
// own tests edit each record (LoadsFilesTest.cpp).
const std::map<QString, const char*> kStreams{
    {"trane_loads", "a Trane file: two records of 26 values each, over any lines"},
};
// Readers that take such a number as it is still, and why.
// Files whose numbers group thousands with commas ("1,234.5"): a comma
// before three digits, the first group no 0, is a group there, not a
// decimal comma.
const std::set<QString> kGroupsThousands{"aps_data"};
bool groupsThousands(const QString& entry) {
    static const QRegularExpression grouped(QStringLiteral("^[+-]?[1-9]\\d{0,2}(,\\d{3})+(\\.\\d*)?$"));
    return grouped.match(entry.trimmed()).hasMatch();
}

const std::map<QString, const char*> kNotYetJudging{
    {"simulator_output", "the program's simulator's own output, read by the leading-number rule on purpose "
                         "(its seed holds \"12.5abc\" and \"1,5\", read as 12.5 and 1)"},
};

void write(const QString& path, const QByteArray& bytes) {
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    out.write(bytes);
}

} // namespace

TEST(ReadersJudgeTheData, EveryReaderOfTheFuzzTargetsRefusesADecimalCommaOrAFieldMoreNamingTheLine) {
    const cvn::test::EnglishTexts texts;
    ASSERT_TRUE(texts.loaded) << "the English language library is not built";
    const auto table = readers();
    const QStringList targets = fuzzTargets();
    ASSERT_GT(targets.size(), 20);
    static const QRegularExpression number(
        QStringLiteral("(?<![\\w.])[-+]?(\\d+\\.?\\d*|\\.\\d+)(?![\\w.])"));
    QTemporaryDir dir;
    std::map<std::string, int> refused;
    for (const QString& target : targets) {
        SCOPED_TRACE(target.toStdString());
        if (kVersioned.count(target) || kNoText.count(target) || kStreams.count(target) ||
            kNotYetJudging.count(target))
            continue;
        const auto row = table.find(target);
        ASSERT_NE(row, table.end()) << "a reader of no row here, of the version table or of no text";
        const QString path = dir.filePath(row->second.fileName);
        const QList<QByteArray> lines = firstSeedLines(target);
        ASSERT_FALSE(lines.isEmpty()) << "no seed to read";
        QStringList faults;
        int read = 0;
        for (qsizetype i = 0; i < lines.size() && read < 40 && faults.size() < 10; ++i) {
            const QString line = QString::fromUtf8(lines[i]);
            if (line.contains(QLatin1String("Version"))) continue;
            int onLine = 0;
            for (auto m = number.globalMatch(line); m.hasNext() && onLine < 4; ++onLine) {
                const QRegularExpressionMatch at = m.next();
                const auto file = [&](const QString& edited) {
                    QList<QByteArray> copy = lines;
                    copy[i] = edited.toUtf8();
                    return copy.join('\n');
                };
                // A number the reader reads: one past a double there refuses the file.
                write(path, file(QString(line).replace(at.capturedStart(), at.capturedLength(),
                                                       QStringLiteral("1e400"))));
                if (row->second.read(path).ok) continue;
                ++read;
                for (const NumberEdit& e : numberEdits()) {
                    // A field more where the fields are parted by commas.
                    if (e.commaRows && !line.contains(u',')) continue;
                    const QString edited = e.edit(line, at.capturedStart(), at.capturedLength());
                    const QString entry =
                        edited.mid(at.capturedStart(), at.capturedLength() + edited.size() - line.size());
                    if (kGroupsThousands.count(target) && groupsThousands(entry)) continue;
                    write(path, file(edited));
                    const Outcome o = row->second.read(path);
                    const QString where = QStringLiteral("%1, line %2 \"%3\": ")
                                              .arg(QLatin1String(e.what))
                                              .arg(i + 1)
                                              .arg(edited.left(70));
                    if (o.ok) {
                        faults << where + QStringLiteral("read");
                        continue;
                    }
                    ++refused[e.what];
                    if (!o.message.contains(QStringLiteral("line %1").arg(i + 1)) ||
                        !e.names(o.message, edited, entry))
                        faults << where + QStringLiteral("refused as: ") + o.message;
                }
            }
        }
        EXPECT_TRUE(faults.isEmpty()) << faults.join(QStringLiteral("\n  ")).toStdString();
        EXPECT_GT(read, 0) << "no number of its seed is read";
    }
    for (const NumberEdit& e : numberEdits())
        EXPECT_GT(refused[e.what], 20) << e.what;
}
