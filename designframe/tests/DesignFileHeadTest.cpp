// The head the three design windows' files share, the designer details file
// and the captions of opened design files.
#include "designframe/core/DesignFileHead.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

using namespace cvn;

namespace {

void writeLines(const QString& path, const QStringList& lines) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    for (const QString& l : lines)
        f.write((l + QStringLiteral("\r\n")).toUtf8());
}

QStringList designerFile(const QString& version) {
    QStringList l{QStringLiteral("Corvane Initialization File Version ") + version,
                  QStringLiteral("Company and Designer Information")};
    for (int k = 3; k <= 14; ++k)
        l << QStringLiteral("des") + QString::number(k);
    return l;
}

} // namespace

TEST(DesignFileHead, CaptionsOfOpenedFiles) {
    EXPECT_EQ(
        designCaptionForFile(QStringLiteral("Borehole Design Project"), QStringLiteral("/a/my.design.cvn")),
        "Borehole Design Project - my");
    EXPECT_EQ(designCaptionForFile(QStringLiteral("Borehole Design Project"), QStringLiteral("/a/House")),
              "Borehole Design Project - House");
    EXPECT_EQ(captionTail(QStringLiteral("Borehole Design Project - House")), "House");
    EXPECT_EQ(captionTail(QStringLiteral("No dash")), "No dash");
    // The loads window's caption after linking: title, " - ", the tail.
    EXPECT_EQ(QStringLiteral("Zone Manager - ") +
                  captionTail(QStringLiteral("Borehole Design Project - House")),
              "Zone Manager - House");
}

TEST(DesignFileHead, DesignerDetailsFile) {
    QTemporaryDir dir;
    const QString des = dir.filePath(QStringLiteral("cvndes.ini"));
    ProjectInfo info;
    writeLines(des, designerFile(QStringLiteral("6.0")));
    EXPECT_TRUE(readDesignerDetails(des, info).ok); // below version 7: nothing, no message
    EXPECT_EQ(info.designerName, "");

    QStringList shortFile = designerFile(QStringLiteral("7.0"));
    shortFile = shortFile.mid(0, 12); // lines 1 to 12
    writeLines(des, shortFile);
    const SettingsFileResult r = readDesignerDetails(des, info);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.errorNumber, 62);
    EXPECT_EQ(info.designerName, "des4"); // read before the failure
    EXPECT_EQ(info.designerPhone, "des11");
    EXPECT_EQ(info.designerEmail, "");
}

TEST(DesignFileHead, DateLines) {
    EXPECT_EQ(readDateLine(QStringLiteral("#2024-03-05#")), QDate(2024, 3, 5));
    EXPECT_EQ(readDateLine(QStringLiteral("#2024-03-05 10:20:30#")), QDate(2024, 3, 5));
    EXPECT_TRUE(readDateLine(QStringLiteral("#10:20:30#")).isNull());
    EXPECT_TRUE(readDateLine(QString()).isNull());
}

// The head written is the head read: every text of the project information,
// each line break of a one-line text turned to a blank, the comments line by line.
TEST(DesignFileHead, HeadReadsBackAsWritten) {
    ProjectInfo p;
    p.projectName = QStringLiteral("School\r\nwing");
    p.designerName = QStringLiteral("Designer");
    p.currentDate = QDate(2024, 1, 2);
    p.projectStartDate = QDate(2023, 12, 1);
    p.city = QStringLiteral("Town");
    p.email = QStringLiteral("a@b.c");
    p.comments = QStringLiteral("one\r\ntwo\nthree");
    TextFileWriter w;
    writeDesignFileHeader(w, QStringLiteral("Surface Water Design"), p);
    const QStringList lines = w.lines();
    ASSERT_EQ(lines.size(), 2 + 2 + 2 + 10 + 1 + 3);
    EXPECT_EQ(lines[0], "Corvane Data File Version " + dataFileProgramVersion());
    EXPECT_EQ(lines[1], "Surface Water Design");
    EXPECT_EQ(lines[2], "School wing");
    EXPECT_EQ(lines[16], "3");

    LineReader in(lines);
    ProjectInfo q;
    EXPECT_EQ(readDesignFileHeader(in, q, VersionedFile::SurfaceWaterDesign, 10.0), 10.0);
    EXPECT_TRUE(in.atEnd());
    EXPECT_EQ(q.projectName, "School wing");
    EXPECT_EQ(q.currentDate, p.currentDate);
    EXPECT_EQ(q.projectStartDate, p.projectStartDate);
    EXPECT_EQ(q.city, p.city);
    EXPECT_EQ(q.email, p.email);
    EXPECT_EQ(q.comments, "one\r\ntwo\r\nthree");
}

// Looked for beside the design first, then in the folder the design names,
// the documents' zones and the design's zones; a file outside the documents
// and the design's folder is passed over.
TEST(DesignFileHead, ZoneFileOfEveryKindIsLookedForAlike) {
    QTemporaryDir docs, design, elsewhere;
    QFile f(design.filePath(QStringLiteral("zones/House.zon")));
    QDir().mkpath(design.filePath(QStringLiteral("zones")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    QFile g(elsewhere.filePath(QStringLiteral("house.zon")));
    ASSERT_TRUE(g.open(QIODevice::WriteOnly));
    g.close();

    struct Design {
        QString workingZoneFile = QStringLiteral("house.zon");
        QString workingZoneDirectory;
        QString directoryName;
    } d;
    d.workingZoneDirectory = elsewhere.path();
    d.directoryName = design.path();
    EXPECT_EQ(QDir::cleanPath(findWorkingZoneFile(d, docs.path())),
              QDir::cleanPath(design.filePath(QStringLiteral("zones/House.zon"))));
    EXPECT_EQ(QDir::cleanPath(d.workingZoneDirectory),
              QDir::cleanPath(design.filePath(QStringLiteral("zones"))));

    d.workingZoneFile.clear();
    d.workingZoneDirectory = elsewhere.path();
    EXPECT_EQ(findWorkingZoneFile(d, docs.path()), "");
    EXPECT_EQ(d.workingZoneDirectory, elsewhere.path());
}

// A project folder copied elsewhere in the documents folder names the folder
// it was copied from: the zone file beside the design is taken, and only a
// file of the folder named (another project's, not a zones folder) is
// reported as such. The folder named may be relative to the documents folder.
TEST(DesignFileHead, TheZoneFileBesideTheDesignComesFirst) {
    QTemporaryDir docs;
    const QString original = docs.filePath(QStringLiteral("original")),
                  copy = docs.filePath(QStringLiteral("copy"));
    for (const QString& folder : {original, copy, docs.filePath(QStringLiteral("zones"))})
        ASSERT_TRUE(QDir().mkpath(folder));
    const auto touch = [](const QString& path) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    };
    touch(original + QStringLiteral("/house.zon"));
    touch(copy + QStringLiteral("/house.zon"));
    struct Design {
        QString workingZoneFile = QStringLiteral("house.zon");
        QString workingZoneDirectory;
        QString directoryName;
    } d;
    struct Case {
        const char* what;
        QString named;        // the folder the design file names
        bool besideToo;       // the copy holds its own zone file
        QString found;        // the file taken
        bool ofAnotherFolder; // reported as another project's
    };
    const Case cases[] = {
        {"copied whole", original, true, copy + "/house.zon", false},
        {"copied whole, the folder named relatively", QStringLiteral("original"), true, copy + "/house.zon",
         false},
        {"the design alone copied", original, false, original + "/house.zon", true},
        {"the design alone copied, relatively", QStringLiteral("original"), false, original + "/house.zon",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.besideToo) QFile::remove(copy + QStringLiteral("/house.zon"));
        d.workingZoneDirectory = c.named;
        d.directoryName = copy;
        QString other;
        EXPECT_EQ(QDir::cleanPath(findWorkingZoneFile(d, docs.path(), nullptr, &other)),
                  QDir::cleanPath(c.found));
        EXPECT_EQ(QDir::cleanPath(d.workingZoneDirectory), QDir::cleanPath(QFileInfo(c.found).path()));
        EXPECT_EQ(other.isEmpty(), !c.ofAnotherFolder) << other.toStdString();
        if (c.besideToo) continue;
        touch(copy + QStringLiteral("/house.zon"));
    }
    // In the documents' zones folder, where the loads windows keep zone files: no other project's.
    QFile::remove(copy + QStringLiteral("/house.zon"));
    touch(docs.filePath(QStringLiteral("zones/house.zon")));
    d.workingZoneDirectory = QStringLiteral("zones");
    QString other;
    EXPECT_EQ(QDir::cleanPath(findWorkingZoneFile(d, docs.path(), nullptr, &other)),
              QDir::cleanPath(docs.filePath(QStringLiteral("zones/house.zon"))));
    EXPECT_TRUE(other.isEmpty()) << other.toStdString();
}

TEST(DesignFileHead, ResultsStateLine) {
    // The line after the last one a file held, an empty line, or a state word.
    struct Case {
        QStringList lines;
        std::optional<ResultsState> state; // none: refused
    } cases[] = {
        {{}, ResultsState::None},
        {{QString()}, ResultsState::None},
        {{QStringLiteral("  ")}, ResultsState::None},
        {{QStringLiteral("none")}, ResultsState::None},
        {{QStringLiteral("current")}, ResultsState::Current},
        {{QStringLiteral(" stale ")}, ResultsState::Stale},
        {{QStringLiteral("old")}, std::nullopt},
        {{QStringLiteral("1")}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines.value(0).toStdString());
        LineReader in(c.lines);
        in.setStrict(true);
        in.setFileName(QStringLiteral("a.cvn"));
        bool refused = false;
        std::optional<ResultsState> state;
        try {
            state = readResultsStateLine(in);
        } catch (const VbError&) {
            refused = true;
        } catch (const InputRefused&) {
            refused = true;
        }
        EXPECT_EQ(state, c.state);
        EXPECT_EQ(refused, !c.state.has_value());
    }
}

TEST(DesignFileHead, ReadsAndWritesAreWholeOrNotAtAll) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.cvn"));
    const QStringList lines{QStringLiteral("one"), QStringLiteral("2")};
    ASSERT_TRUE(writeFileLines<DesignFileResult>(path, lines).ok);

    // The reader takes the copy only when it read the file whole.
    struct Design {
        QStringList held;
    } d{{QStringLiteral("before")}};
    QStringList read;
    QString readName;
    EXPECT_TRUE(readFileLines<DesignFileResult>(path, [&](const TextLines& l, const QString& name) {
                    read = l.toList();
                    readName = name;
                    return DesignFileResult{};
                }).ok);
    EXPECT_EQ(read, lines);
    EXPECT_EQ(readName, QStringLiteral("a.cvn"));
    const auto readInto = [&](int failAt, std::optional<InputRefusal>* refused) {
        return readIntoCopy<DesignFileResult>(d, refused, [&](Design& copy) {
            copy.held = lines;
            if (failAt == 1) throw InputRefused({QStringLiteral("a.cvn"), 2, QStringLiteral("what")});
            if (failAt == 2) throw VbError(62);
        });
    };
    std::optional<InputRefusal> refused;
    const DesignFileResult r = readInto(1, &refused);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.errorNumber, 380);
    ASSERT_TRUE(refused.has_value());
    EXPECT_EQ(refused->line, 2);
    EXPECT_EQ(d.held, QStringList{QStringLiteral("before")});
    EXPECT_EQ(readInto(2, nullptr).errorNumber, 62);
    EXPECT_EQ(d.held, QStringList{QStringLiteral("before")});
    EXPECT_TRUE(readInto(0, nullptr).ok);
    EXPECT_EQ(d.held, lines);

    // A file that cannot be read, or written, says why; the number stays for
    // the callers, out of the words.
    const DesignFileResult missing = readFileLines<DesignFileResult>(
        dir.filePath(QStringLiteral("none.cvn")), [](auto&&...) { return DesignFileResult{}; });
    EXPECT_EQ(missing.errorNumber, 53);
    const SettingsFileResult unwritten =
        writeFileLines<SettingsFileResult>(dir.filePath(QStringLiteral("no/folder.ini")), lines);
    EXPECT_FALSE(unwritten.ok);
    EXPECT_EQ(unwritten.errorNumber, 75);
    EXPECT_FALSE(unwritten.message.isEmpty());
    EXPECT_FALSE(unwritten.message.endsWith(QStringLiteral(" - 75"))) << unwritten.message.toStdString();
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("no/folder.ini"))));
}

// The comments a box shows are held with CR LF line breaks, whichever breaks
// the box gave, so that a design reopened from its file holds them equal.
TEST(DesignFileHead, CommentsAreHeldWithWindowsLineBreaks) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},           {"one line", "one line"},       {"a\nb", "a\r\nb"}, {"a\r\nb", "a\r\nb"},
        {"a\rb", "a\r\nb"}, {"a\n\nb\n", "a\r\n\r\nb\r\n"},
    };
    for (const auto& [shown, held] : cases)
        EXPECT_EQ(commentsAsHeld(QString::fromLatin1(shown)), QString::fromLatin1(held)) << shown;
}
