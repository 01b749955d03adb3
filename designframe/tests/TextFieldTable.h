#pragma once
// Walks the text lines a reader lists (TextFileFields) as FileFieldTable.h
// walks its numbers: each line edited to texts its rule refuses must refuse
// the file naming the file, the line and the input, and leave nothing read;
// each edited to a text the rule accepts must be read, written and read back
// to the same file.

#include "common/tests/FileFieldTable.h"
#include "designframe/core/LoadsDigestLine.h"

#include <gtest/gtest.h>

namespace cvn::test {

// The number of lines walked.
inline int walkTextFields(const TextFileFields& fields, const QStringList& good, const QString& file,
                          const std::function<FieldRead(const QStringList&)>& read) {
    const FieldRead first = read(good);
    EXPECT_TRUE(first.ok) << first.message.toStdString();
    int walked = 0;
    for (const TextFileField& f : fields) {
        ++walked;
        const std::string where = QStringLiteral("line %1 (%2)").arg(f.line).arg(f.name).toStdString();
        EXPECT_GE(f.line, 1) << where;
        EXPECT_LE(f.line, good.size()) << where;
        if (f.line < 1 || f.line > good.size() || !f.accepts) continue;
        EXPECT_TRUE(f.accepts(good[f.line - 1])) << where << ": the good file's own line";
        EXPECT_TRUE(f.accepts(f.sample)) << where << ": its sample";
        const QString line = good[f.line - 1];
        const QStringList edits{QString(),
                                QStringLiteral("abc"),
                                line.left(line.size() - 1),
                                line + QStringLiteral("0"),
                                QString(line).replace(3, 1, u'g'),
                                QString(line).replace(7, 1, u' '),
                                QStringLiteral("nan"),
                                QStringLiteral("1e308"),
                                line.toUpper(),
                                QStringLiteral("  ") + f.sample + QStringLiteral(" "),
                                f.sample};
        for (const QString& text : edits) {
            QStringList lines = good;
            lines[f.line - 1] = text;
            const FieldRead r = read(lines);
            const std::string what = where + " = \"" + text.toStdString() + "\"";
            if (!f.accepts(text)) {
                EXPECT_FALSE(r.ok) << what << " was read";
                EXPECT_TRUE(r.refusal.has_value()) << what << ": " << r.message.toStdString();
                if (!r.refusal) continue;
                EXPECT_EQ(r.refusal->file, file) << what;
                EXPECT_EQ(r.refusal->line, f.line) << what << ": " << r.message.toStdString();
                EXPECT_TRUE(r.refusal->what.contains(f.name)) << what << ": " << r.message.toStdString();
                EXPECT_TRUE(r.message.contains(file)) << what << ": " << r.message.toStdString();
                continue;
            }
            EXPECT_TRUE(r.ok) << what << ": " << r.message.toStdString();
            if (!r.ok) continue;
            EXPECT_TRUE(f.accepts(r.written.value(f.line - 1))) << what;
            const FieldRead again = read(r.written);
            EXPECT_TRUE(again.ok) << what << " written cannot be read back: " << again.message.toStdString();
            EXPECT_EQ(again.written, r.written) << what;
        }
    }
    return walked;
}

} // namespace cvn::test
