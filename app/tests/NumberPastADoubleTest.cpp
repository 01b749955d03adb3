// A number past what a double holds ("1e400", "-1e400") in any number of any
// file a reader of the program reads from text: refused naming the file, the
// line and what was found, never with the runtime's bare word. The readers
// are those of the fuzz targets (one per reader, fuzz/targets): each is a row
// here, a kind of the version table (FileKindsTest.cpp walks every number
// line of those the same way), or a reader of no text; a target in none fails.

#include "app/tests/FuzzTargetReaders.h"
#include "common/core/VbError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace cvn;
using namespace cvn::test::readers;
using cvn::test::Outcome;

TEST(NumberPastADouble, EveryReaderOfTheFuzzTargetsRefusesItNamingTheLineAndTheInput) {
    const cvn::test::EnglishTexts texts;
    ASSERT_TRUE(texts.loaded) << "the English language library is not built";
    const auto table = readers();
    const QStringList targets = fuzzTargets();
    ASSERT_GT(targets.size(), 20);
    const QString overflow = VbError::standardDescription(ErrOverflow);
    // A number of a line: sign, digits, point, exponent (not inside a word).
    static const QRegularExpression number(
        QStringLiteral("(?<![\\w.])[-+]?(\\d+\\.?\\d*|\\.\\d+)([eE][-+]?\\d+)?(?![\\w.])"));
    QTemporaryDir dir;
    int refused = 0;
    for (const QString& target : targets) {
        SCOPED_TRACE(target.toStdString());
        if (kVersioned.count(target) || kNoText.count(target)) continue;
        const auto row = table.find(target);
        ASSERT_NE(row, table.end()) << "a reader of no row here, of the version table or of no text";
        const QString path = dir.filePath(row->second.fileName);
        const QList<QByteArray> lines = firstSeedLines(target);
        ASSERT_FALSE(lines.isEmpty()) << "no seed to read";
        QStringList faults;
        const int refusedBefore = refused;
        // The first numbers of each line, over the first lines that hold any.
        int edited = 0;
        for (qsizetype i = 0; i < lines.size() && edited < 120 && faults.size() < 10; ++i) {
            const QString line = QString::fromUtf8(lines[i]);
            // A version line is the version routine's (FileKinds.EveryReaderTakesLineOne...).
            if (line.contains(QLatin1String("Version"))) continue;
            int onLine = 0;
            for (auto m = number.globalMatch(line); m.hasNext() && onLine < 4; ++onLine) {
                const QRegularExpressionMatch at = m.next();
                for (const char* entry : {"1e400", "-1e400"}) {
                    QList<QByteArray> copy = lines;
                    copy[i] = QString(line)
                                  .replace(at.capturedStart(), at.capturedLength(), QLatin1String(entry))
                                  .toUtf8();
                    QFile out(path);
                    ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
                    out.write(copy.join('\n'));
                    out.close();
                    ++edited;
                    const Outcome o = row->second.read(path);
                    if (o.ok) continue; // a number the reader does not read (a heading's)
                    ++refused;
                    static const QString lineWord = QStringLiteral("line %1");
                    if (!o.message.contains(lineWord.arg(i + 1)) ||
                        !o.message.contains(QLatin1String(entry)) || o.message.contains(overflow))
                        faults << QStringLiteral("line %1 \"%2\": ")
                                          .arg(i + 1)
                                          .arg(QString::fromUtf8(copy[i]).left(60)) +
                                      o.message;
                }
            }
        }
        EXPECT_TRUE(faults.isEmpty()) << faults.join(QStringLiteral("\n  ")).toStdString();
        // Its seed's numbers are read: some edit is refused.
        EXPECT_GT(refused - refusedBefore, 0) << edited << " edits, all read";
    }
    EXPECT_GT(refused, 50);
}
