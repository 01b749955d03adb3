#include "common/core/TextFile.h"
#include "common/core/VbError.h"
#include "common/tests/FaultyDisk.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace cvn;

namespace {
void writeRaw(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}
} // namespace

TEST(TextFileTest, ReadsCrLfAndLfAndLoneCr) {
    QTemporaryDir dir;
    const QString p = dir.filePath("a.txt");
    writeRaw(p, "one\r\ntwo\nthree\rfour\r\n\r\nlast");
    EXPECT_EQ(readTextLines(p), (QStringList{"one", "two", "three", "four", "", "last"}));
    writeRaw(p, "x\r\n");
    EXPECT_EQ(readTextLines(p), QStringList{"x"});
    writeRaw(p, "");
    EXPECT_TRUE(readTextLines(p).isEmpty());
}

TEST(TextFileTest, DecodesUtf8OrWindows1252) {
    EXPECT_EQ(decodeText("Caf\xc3\xa9"), QString::fromUtf8("Café"));
    EXPECT_EQ(decodeText("\xef\xbb\xbfZone"), "Zone");
    // 0xE9 alone is not UTF-8: Windows-1252 é; 0x80 is the euro sign, 0x93/0x94 curly quotes.
    EXPECT_EQ(decodeText("Caf\xe9 \x80 \x93q\x94"), QString::fromUtf8("Café € “q”"));
    EXPECT_EQ(encodeWindows1252(QString::fromUtf8("é€")), QByteArray("\xe9\x80"));
}

TEST(TextFileTest, MissingFileRaises53) {
    try {
        readTextLines("/nonexistent/dir/file.zon");
        FAIL();
    } catch (const VbError& e) {
        EXPECT_EQ(e.number(), 53);
    }
}

TEST(TextFileTest, LineReaderRaises62PastTheEnd) {
    LineReader r(QStringList{"Zone Data File Version 10.0", "3", "  12.5 ft", "", "#2024-01-31#"});
    EXPECT_DOUBLE_EQ(headerVersion(r.line()), 10.0);
    EXPECT_EQ(r.integer16(), 3);
    EXPECT_DOUBLE_EQ(r.number(), 12.5);
    EXPECT_DOUBLE_EQ(r.number(), 0); // empty line reads 0
    EXPECT_EQ(r.date(), QDate(2024, 1, 31));
    EXPECT_TRUE(r.atEnd());
    try {
        r.line();
        FAIL();
    } catch (const VbError& e) {
        EXPECT_EQ(e.number(), 62);
    }
    LineReader bad(QStringList{"#not a date#"});
    EXPECT_THROW(bad.date(), VbError);
}

TEST(TextFileTest, HeaderVersion) {
    EXPECT_DOUBLE_EQ(headerVersion("Corvane Data File Version 10.0"), 10.0);
    EXPECT_DOUBLE_EQ(headerVersion("Zone Data File Version 9.1"), 9.1);
    EXPECT_DOUBLE_EQ(headerVersion("Acme Series A List Version 8.25"), 8.25);
    EXPECT_DOUBLE_EQ(headerVersion("garbage"), 0);
    EXPECT_DOUBLE_EQ(headerVersion(""), 0);
    EXPECT_DOUBLE_EQ(headerVersion("old header 9.0"), 9.0);
}

TEST(TextFileTest, WriterWritesCrLfWholeAndKeepsOldFileOnFailure) {
    QTemporaryDir dir;
    const QString p = dir.filePath("out.ini");
    TextFileWriter w;
    w.line("Corvane Initialization File Version 10.0")
        .number(3.73849e-5)
        .number(90)
        .flag(true)
        .date(QDate(2025, 2, 3));
    ASSERT_TRUE(w.commit(p));
    QFile f(p);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(
        f.readAll(),
        QByteArray("Corvane Initialization File Version 10.0\r\n3.73849E-05\r\n90\r\n1\r\n#2025-02-03#\r\n"));
    f.close();
    // A write into a folder that does not exist fails and says so; the old file stays.
    TextFileWriter w2;
    w2.line("new");
    EXPECT_FALSE(w2.commit(dir.filePath("missing/out.ini")));
    EXPECT_FALSE(w2.errorString().isEmpty());
    // A folder standing where the file should be: refused, the folder stays.
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.ini"));
    EXPECT_FALSE(w2.commit(dir.filePath("folder.ini")));
    EXPECT_FALSE(w2.errorString().isEmpty());
    EXPECT_TRUE(QFileInfo(dir.filePath("folder.ini")).isDir());
}

// A write that cannot even begin says what is wrong with the path, as the
// system says it: the path a folder, its folder missing (and, where that
// folder cannot be made, why), its folder read-only. A read-only folder is
// never "No such file or directory", nor a folder "Filename refers to a
// directory".
TEST(TextFileTest, AWriteThatCannotBeginNamesWhatIsWrongWithItsPath) {
    QTemporaryDir dir;
    const QString d = dir.path();
    ASSERT_TRUE(QDir(d).mkdir("folder.zon"));
    writeRaw(dir.filePath("plain"), "x");
    test::SmallFileSystem ro(64, QString());
    const bool mounted = ro.mounted() && ro.makeReadOnly();
    const QString r = QFileInfo(ro.filePath("x")).absolutePath();
    const struct {
        QString path;
        QString why;
        bool readOnly = false;
    } cases[] = {
        {d + "/folder.zon", "it is a folder, not a file."},
        {d + "/missing/deeper/x.zon", "its folder \"" + d + "/missing/deeper\" does not exist."},
        {d + "/plain/sub/x.zon", "its folder \"" + d +
                                     "/plain/sub\" does not exist and cannot be made in \"" + d +
                                     "/plain\": Not a directory"},
        {r + "/x.zon", "its folder \"" + r + "\" cannot be written: Read-only file system", true},
        {r + "/Finance Data/x.csv",
         "its folder \"" + r + "/Finance Data\" does not exist and cannot be made in \"" + r +
             "\": Read-only file system",
         true},
    };
    for (const auto& c : cases) {
        if (c.readOnly && !mounted) continue;
        SCOPED_TRACE(c.path.toStdString());
        QString error;
        EXPECT_FALSE(writeFileAtomically(c.path, QByteArray("new\r\n"), &error));
        EXPECT_EQ(error, c.why);
        TextFileWriter w;
        w.line("new");
        EXPECT_FALSE(w.commit(c.path));
        EXPECT_EQ(w.failure(), "The file \"" + c.path + "\" could not be written: " + c.why);
    }
    EXPECT_TRUE(QFileInfo(d + "/folder.zon").isDir());
    EXPECT_FALSE(QFileInfo::exists(d + "/missing"));
    if (!mounted) GTEST_SKIP() << "no right to mount a read-only file system: its cases were not run";
}

namespace {
// What each full-disk case must show: the save fails with a reason and the
// old file keeps every byte.
void expectFailedSaveKeeps(const QString& path, const QByteArray& old, const QByteArray& bigger) {
    QString error;
    EXPECT_FALSE(writeFileAtomically(path, bigger, &error));
    EXPECT_FALSE(error.isEmpty());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), old);
    // No temporary file is left beside it.
    const QStringList left = QFileInfo(path).dir().entryList(QDir::Files | QDir::Hidden);
    EXPECT_EQ(left.filter(QFileInfo(path).fileName()).size(), 1) << left.join(u',').toStdString();
}
} // namespace

TEST(TextFileTest, AFullFileSystemKeepsTheOldFileAndSaysSo) {
    // A real small file system, completely full and with one page left.
    const QByteArray old(674, 'o');
    const QByteArray bigger(20000, 'n');
    for (qint64 leave : {qint64(0), qint64(4096)}) {
        SCOPED_TRACE(leave);
        test::SmallFileSystem fs(64);
        if (!fs.mounted()) GTEST_SKIP() << "no right to mount a small file system; FileSizeLimit covers it";
        const QString path = fs.filePath("House.cvn");
        writeRaw(path, old);
        fs.fill(leave);
        expectFailedSaveKeeps(path, old, bigger);
    }
}

TEST(TextFileTest, AWriteThatFailsPartWayKeepsTheOldFileAndSaysSo) {
    // Any user: files of this process are capped at 4 KiB, so the new text
    // breaks off after its first page, like a disk with one free page.
    QTemporaryDir dir;
    const QString path = dir.filePath("House.cvn");
    const QByteArray old(674, 'o');
    writeRaw(path, old);
    test::FileSizeLimit cap(4096);
    ASSERT_TRUE(cap.active());
    expectFailedSaveKeeps(path, old, QByteArray(20000, 'n'));
    // Under the cap the same call succeeds.
    EXPECT_TRUE(writeFileAtomically(path, QByteArray(3000, 's')));
    EXPECT_EQ(QFileInfo(path).size(), 3000);
}

TEST(TextFileTest, DateLines) {
    EXPECT_EQ(fileDate(QDate(2024, 12, 5)), "#2024-12-05#");
    EXPECT_EQ(parseFileDate("#2024-12-05#"), QDate(2024, 12, 5));
    EXPECT_EQ(parseFileDate("#12/5/2024#"), QDate(2024, 12, 5));
    EXPECT_FALSE(parseFileDate("").isValid());
}

// What is no regular file of its kind is refused before it is read: by the
// error the readers' callers act on (53 no file, 75 no regular file or too
// large), a message that names the file and no number; a NUL byte (a
// binary or UTF-16 file, a tail of zeros) is refused naming its line, and
// so is text after a reader's last part.
TEST(TextFileTest, WhatIsNoTextFileIsRefusedNamingIt) {
    QTemporaryDir dir;
    const QString missing = dir.filePath("none.txt");
    const QString folder = dir.filePath("folder.txt");
    const QString pipe = dir.filePath("pipe.txt");
    const QString link = dir.filePath("link.txt");
    const QString large = dir.filePath("large.txt");
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(dir.filePath("gone.txt"), link));
    {
        QFile f(large);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(1001, 'x'));
    }
    const struct {
        QString path;
        int number;
    } cases[] = {{missing, ErrFileNotFound},
                 {folder, ErrFileNotFound},
                 {link, ErrFileNotFound},
                 {pipe, ErrPathFileAccess},
                 {large, ErrPathFileAccess}};
    for (const auto& c : cases) {
        try {
            (void)readTextLines(c.path, 1000);
            ADD_FAILURE() << c.path.toStdString() << " was read";
        } catch (const VbError& e) {
            EXPECT_EQ(e.number(), c.number) << c.path.toStdString();
            EXPECT_TRUE(e.namesItsFile());
            EXPECT_TRUE(e.messageText().startsWith("The file \"" + QDir::toNativeSeparators(c.path) + "\""))
                << e.messageText().toStdString();
        }
    }
    // The bound itself is taken.
    EXPECT_EQ(readTextLines(large, 1001).size(), 1);

    const QString nul = dir.filePath("nul.txt");
    {
        QFile f(nul);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray("one\r\ntwo\r\nth") + QByteArray(3, '\0') + "ree\r\n");
    }
    try {
        (void)readTextLines(nul);
        ADD_FAILURE() << "NUL bytes were read";
    } catch (const FileLineRefused& e) {
        EXPECT_EQ(e.refusal().file, "nul.txt");
        EXPECT_EQ(e.refusal().line, 3);
        EXPECT_FALSE(e.messageText().endsWith("321"));
    }

    LineReader tail(QStringList{"a", "b", "", "  ", "more"});
    tail.setFileName("tail.txt");
    tail.skip(2);
    try {
        tail.refuseLinesAfterEnd();
        ADD_FAILURE() << "a line after the end was taken";
    } catch (const FileLineRefused& e) {
        EXPECT_EQ(e.refusal().line, 5);
    }
    LineReader blanks(QStringList{"a", "", " "});
    blanks.skip();
    EXPECT_NO_THROW(blanks.refuseLinesAfterEnd());
}

// A file over its bound is refused with its size and the bound, each in
// the largest unit that tells them apart: one byte over 64 MiB is told in
// bytes (both would read "64.0 MB" rounded).
TEST(TextFileTest, AFileOverItsBoundNamesItsSizeAndTheBoundApart) {
    QTemporaryDir dir;
    const qint64 mib = 1024 * 1024;
    const struct {
        qint64 size;
        qint64 bound;
        const char* sizeWords;
        const char* boundWords;
    } cases[] = {
        {1001, 1000, "1001 bytes", "1000 bytes"},
        {64 * mib + 1, 64 * mib, "67108865 bytes", "67108864 bytes"},
        {64 * mib + 100 * 1024, 64 * mib, "64.1 MB", "64.0 MB"}, // 64.098 MiB
        {3 * mib / 2, mib, "1.5 MB", "1.0 MB"},
        {2 * 1024 * mib, 64 * mib, "2.0 GB", "64.0 MB"},
    };
    for (const auto& c : cases) {
        const QString path = dir.filePath(QStringLiteral("large%1.txt").arg(c.size));
        {
            QFile f(path); // sparse: no disk space, no time to write
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            ASSERT_TRUE(f.resize(c.size));
        }
        try {
            (void)readTextLines(path, c.bound);
            ADD_FAILURE() << c.size << " bytes were read";
        } catch (const VbError& e) {
            EXPECT_EQ(e.messageText().toStdString(),
                      QStringLiteral(
                          "The file \"%1\" was not opened: it is %2, larger than a file of this kind can "
                          "be (%3).")
                          .arg(QDir::toNativeSeparators(path), QLatin1String(c.sizeWords),
                               QLatin1String(c.boundWords))
                          .toStdString());
        }
    }
}

namespace {

// The lines of `bytes` worked out the plain way: the whole text decoded,
// then split at CR LF, CR or LF, a last line without its end counting when
// not empty.
QStringList splitWhole(const QByteArray& bytes) {
    const QString text = decodeText(bytes);
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'\r' && text[i] != u'\n') continue;
        lines << text.mid(start, i - start);
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
        start = i + 1;
    }
    if (start < text.size()) lines << text.mid(start);
    return lines;
}

} // namespace

// A file is read a line at a time from its bytes, never decoded whole: each
// line is what the whole text decoded and split would give. Random files of
// line ends, ASCII, UTF-8 sequences (whole, cut, before a line end), bytes
// that are no UTF-8 and byte order marks, some longer than the 64 kB pieces
// the UTF-8 check works in, with the sequence cut at a piece's end.
TEST(TextFileTest, LinesReadFromTheBytesAreThoseOfTheWholeTextDecoded) {
    QTemporaryDir dir;
    const QString p = dir.filePath("random.txt");
    const QByteArray pieces[] = {"a",
                                 "7.5",
                                 "\r",
                                 "\n",
                                 "\r\n",
                                 "\xc3\xa9",
                                 "\xe2\x82\xac",
                                 "\xf0\x9f\x98\x80",
                                 "\xc3",
                                 "\xe2\x82",
                                 "\xe9",
                                 "\x80",
                                 "\xef\xbb\xbf",
                                 "\xed\xa0\x80",
                                 "\xc0\x80",
                                 ",",
                                 " "};
    quint32 seed = 12345;
    const auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) & 0x7fff;
    };
    int utf8Files = 0;
    for (int file = 0; file < 400; ++file) {
        QByteArray bytes;
        // Some files carry a long run of one piece to cross the 64 kB pieces.
        const int count = file % 25 == 0 ? 70000 : int(next() % 200);
        const bool onlyValid = file % 2 == 0;
        for (int i = 0; i < count; ++i) {
            const QByteArray& piece = pieces[next() % (onlyValid ? 8 : std::size(pieces))];
            bytes += piece;
        }
        if (file % 7 == 0) bytes.prepend("\xef\xbb\xbf");
        writeRaw(p, bytes);
        const QStringList expected = splitWhole(bytes);
        utf8Files += QString::fromUtf8(bytes).toUtf8() == bytes ? 1 : 0;
        EXPECT_EQ(readTextLines(p), expected) << "file " << file;
        LineReader reader(p);
        QStringList read;
        while (!reader.atEnd())
            read << reader.line();
        EXPECT_EQ(read, expected) << "file " << file;
        // The lines as a reader walks them, by index and in order.
        const TextLines lines = TextLines::fromFile(p);
        EXPECT_EQ(lines.toList(), expected) << "file " << file;
        QStringList walked;
        for (const QString& line : lines)
            walked << line;
        EXPECT_EQ(walked, expected) << "file " << file;
        // Asked for in any order (backwards, by jumps): each line is itself.
        ASSERT_EQ(lines.size(), expected.size()) << "file " << file;
        for (qsizetype i = expected.size() - 1; i >= 0; i -= 1 + qsizetype(next() % 40))
            EXPECT_EQ(lines.at(i), expected[i]) << "file " << file << ", line " << i;
        for (int k = 0; k < 50 && !expected.isEmpty(); ++k) {
            const qsizetype i = qsizetype(next()) % expected.size();
            EXPECT_EQ(lines.at(i), expected[i]) << "file " << file << ", line " << i;
        }
    }
    EXPECT_GT(utf8Files, 150) << "too few files read as UTF-8";
    EXPECT_LT(utf8Files, 250) << "too few files read as Windows-1252";
}

// A number line past what a double holds, or past the whole number its read
// takes, is refused naming the file, the line and the input it holds, never
// with the bare runtime word.
TEST(LineReader, ANumberPastItsTypeIsRefusedNamingFileLineAndInput) {
    const struct {
        const char* line;
        int read; // 0 number, 1 integer16, 2 integer32
    } cases[] = {{"1e400", 0}, {"-1e400", 0}, {"1e400", 1}, {"40000", 1}, {"-1e400", 2}, {"3e9", 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        LineReader r(QStringList{QStringLiteral("Zone Data File Version 10.0"), QStringLiteral("1"),
                                 QString::fromLatin1(c.line)});
        r.setFileName(QStringLiteral("House.zon"));
        (void)r.line();
        (void)r.number();
        r.expect(QStringLiteral("Number of zones"));
        try {
            if (c.read == 0) (void)r.number();
            if (c.read == 1) (void)r.integer16();
            if (c.read == 2) (void)r.integer32();
            ADD_FAILURE() << "read";
        } catch (const VbError& e) {
            EXPECT_EQ(e.number(), 6);
            EXPECT_EQ(e.messageText(),
                      QStringLiteral("The file \"House.zon\" was not opened: line 3: Number of "
                                     "zones: \"%1\" is out of the range this line can hold.")
                          .arg(QLatin1String(c.line)));
        }
    }
}
