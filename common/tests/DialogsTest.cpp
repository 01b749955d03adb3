#include "common/ui/FileDialogs.h"
#include "common/ui/MessageBox.h"

#include "common/core/Folders.h"
#include "common/core/Resources.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QListView>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTreeView>
#include <gtest/gtest.h>

using namespace cvn;

TEST(DialogsTest, MessageBoxesAnsweredAndRecorded) {
    clearMsgBoxLog();
    setMsgBoxAnswerer([](const MsgBoxCall& c) { return c.text.startsWith("Save") ? vbCancel : vbYes; });
    EXPECT_EQ(MsgBox(nullptr, "Save changes?", vbYesNoCancel | vbQuestion), vbCancel);
    EXPECT_EQ(MsgBox(nullptr, "Replace?", vbYesNo), vbYes);
    ASSERT_EQ(msgBoxLog().size(), 2);
    EXPECT_EQ(msgBoxLog()[0].title, "Corvane");
    EXPECT_EQ(msgBoxLog()[1].style, vbYesNo);
    setMsgBoxAnswerer(nullptr);
    // Without an answerer, a test run takes the default button.
    EXPECT_EQ(MsgBox(nullptr, "x", vbYesNo | vbDefaultButton2), vbNo);
    EXPECT_EQ(MsgBox(nullptr, "x", vbYesNoCancel), vbYes);
    EXPECT_EQ(MsgBox(nullptr, "x"), vbOK);
}

// A message shows its lines as lines (a carriage return alone ends one, as
// messages made for Windows end them) and the Korean particle its word takes.
TEST(DialogsTest, MessageTextsAreWholeAndGrammatical) {
    clearMsgBoxLog();
    setMsgBoxAnswerer([](const MsgBoxCall&) { return int(vbOK); });
    const struct {
        const char* text;
        const char* shown;
    } cases[] = {
        {"check the pipes of this circuit:\rCircuit #39", "check the pipes of this circuit:\nCircuit #39"},
        {"one\r\ntwo\nthree", "one\ntwo\nthree"},
        {"주당 일수은(는) 0에서 7 사이여야 합니다.", "주당 일수는 0에서 7 사이여야 합니다."},
    };
    for (const auto& c : cases)
        MsgBox(nullptr, QString::fromUtf8(c.text), vbExclamation);
    ASSERT_EQ(msgBoxLog().size(), qsizetype(std::size(cases)));
    for (qsizetype i = 0; i < msgBoxLog().size(); ++i)
        EXPECT_EQ(msgBoxLog()[i].text.toStdString(), cases[i].shown);
    setMsgBoxAnswerer(nullptr);
}

// Within one command a notice is told once; questions are asked every time,
// a nested scope joins the outer one, and the next command tells it again.
TEST(DialogsTest, ACommandTellsEachNoticeOnce) {
    QStringList shown;
    setMsgBoxAnswerer([&](const MsgBoxCall& c) {
        shown << QStringLiteral("%1/%2").arg(c.text).arg(c.style);
        return (c.style & 7) == vbOKOnly ? int(vbOK) : int(vbNo);
    });
    {
        MessageScope command;
        for (int pass = 0; pass < 17; ++pass) {
            EXPECT_EQ(MsgBox(nullptr, "No pump used."), vbOK);
            EXPECT_EQ(MsgBox(nullptr, "No pump used.", vbExclamation), vbOK); // another look: another notice
            EXPECT_EQ(MsgBox(nullptr, "Go on?", vbYesNo), vbNo);
            MessageScope inner;
            MsgBox(nullptr, "No pump used.");
            MsgBox(nullptr, "Zone 2 skipped.");
        }
    }
    QStringList expected{"No pump used./0", "No pump used./48", "Go on?/4", "Zone 2 skipped./0"};
    for (int pass = 1; pass < 17; ++pass)
        expected << "Go on?/4";
    EXPECT_EQ(shown, expected);
    shown.clear();
    {
        MessageScope next;
        MsgBox(nullptr, "No pump used.");
    }
    MsgBox(nullptr, "No pump used."); // outside any command: every call shows
    MsgBox(nullptr, "No pump used.");
    EXPECT_EQ(shown, QStringList(3, "No pump used./0"));
    setMsgBoxAnswerer(nullptr);
}

TEST(DialogsTest, FilterConversion) {
    // The kind first, "All Files" second (added when missing, "*" so that
    // names without a point are listed); a filter that starts with "All
    // Files" names its kind last.
    const struct {
        const char* given;
        const char* qt;
        const char* extension;
    } cases[] = {
        {"Zone Files (*.zon)|*.zon", "Zone Files (*.zon);;All Files (*)", "zon"},
        {"Design Files|*.cvn|All Files|*.*", "Design Files (*.cvn);;All Files (*)", "cvn"},
        {"Loads|*.gt1;*.gt2", "Loads (*.gt1 *.gt2);;All Files (*)", "gt1"},
        {"All Files (*.*)|*.*|Text Files(*.txt)|*.txt|Corvane Files (*.cvn)|*.cvn",
         "Corvane Files (*.cvn);;All Files (*);;Text Files (*.txt)", "cvn"},
        {"Pictures (*.bmp)|*.bmp|JPEG (*.jpg)|*.jpg|All files (*.*)|*.*",
         "Pictures (*.bmp);;All files (*);;JPEG (*.jpg)", "bmp"},
        {"All Files (*.*)|*.*", "All Files (*)", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(qtFilter(c.given), c.qt) << c.given;
        EXPECT_EQ(filterExtension(c.given), c.extension) << c.given;
    }
}

// The kinds every language names are shown in the user's language.
TEST(DialogsTest, FilterTextsInTheUsersLanguage) {
    if (loadResourceLibrary(1041) == 0) GTEST_SKIP() << "the Japanese language library is not built";
    EXPECT_EQ(qtFilter(QStringLiteral("All Files (*.*)|*.*|Text Files(*.txt)|*.txt")),
              QStringLiteral("テキスト ファイル (*.txt);;すべてのファイル (*)"));
    EXPECT_EQ(qtFilter(QStringLiteral("CSV Files (*.csv)|*.csv|Zone Files (*.zon)|*.zon")),
              QStringLiteral("CSV ファイル (*.csv);;すべてのファイル (*);;ゾーン ファイル (*.zon)"));
    // A product's name stays, in the language's own words for its files.
    EXPECT_EQ(qtFilter(QStringLiteral("Trane 700 Files (*.gt1)|*.gt1")),
              QStringLiteral("Trane 700 ファイル (*.gt1);;すべてのファイル (*)"));
    unloadResourceLibrary();
}

namespace {

// The string literals of a source file, outside comments, adjacent literals
// joined as the compiler joins them.
QStringList stringLiterals(const QString& text) {
    QStringList out;
    QString current;
    bool open = false;    // a literal ends and may be continued by the next one
    bool between = false; // only blanks since the last literal ended
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'/' && i + 1 < text.size() && text[i + 1] == u'/') {
            while (i < text.size() && text[i] != u'\n')
                ++i;
            continue;
        }
        if (c == u'/' && i + 1 < text.size() && text[i + 1] == u'*') {
            const qsizetype close = text.indexOf(QStringLiteral("*/"), i + 2);
            i = close < 0 ? text.size() : close + 1;
            continue;
        }
        if (c == u'\'') { // a character literal, '"' among them
            i = text.indexOf(u'\'', i + ((i + 1 < text.size() && text[i + 1] == u'\\') ? 3 : 2));
            if (i < 0) break;
            continue;
        }
        if (c == u'R' && i + 1 < text.size() && text[i + 1] == u'"' &&
            (i == 0 || !(text[i - 1].isLetterOrNumber() || text[i - 1] == u'_'))) { // R"x(...)x"
            const qsizetype paren = text.indexOf(u'(', i + 2);
            if (paren < 0) break;
            const QString close = u')' + text.mid(i + 2, paren - i - 2) + u'"';
            const qsizetype end = text.indexOf(close, paren + 1);
            if (end < 0) break;
            if (!(open && between) && !current.isEmpty()) out << current;
            if (!(open && between)) current.clear();
            current += text.mid(paren + 1, end - paren - 1);
            i = end + close.size() - 1;
            open = between = true;
            continue;
        }
        if (c == u'"') {
            if (!(open && between) && !current.isEmpty()) out << current;
            if (!(open && between)) current.clear();
            for (++i; i < text.size() && text[i] != u'"'; ++i) {
                if (text[i] == u'\\') ++i;
                if (i < text.size()) current += text[i];
            }
            open = true;
            between = true;
            continue;
        }
        if (!c.isSpace()) between = false;
    }
    if (!current.isEmpty()) out << current;
    return out;
}

// Every file dialog filter the program's own code gives: the literals with a
// pattern ("|*.zon", "(*.zon)").
QStringList programFilters() {
    const QDir root(QStringLiteral(CORVANE_SOURCE_DIR));
    const QRegularExpression pattern(QStringLiteral("\\|\\*|\\(\\*\\."));
    QStringList out;
    QDirIterator it(root.path(), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString rel = root.relativeFilePath(it.next());
        if (rel.startsWith(QLatin1String("build/")) || rel.startsWith(QLatin1String("fuzz/")) ||
            rel.contains(QLatin1String("/tests/")))
            continue;
        QFile f(it.filePath());
        if (!f.open(QIODevice::ReadOnly)) continue;
        for (const QString& literal : stringLiterals(QString::fromUtf8(f.readAll())))
            if (literal.contains(pattern)) out << rel + QStringLiteral(": ") + literal;
    }
    return out;
}

// The kinds a filter names, as it names them ("Text Files(*.txt)" names "Text Files").
QStringList givenKinds(const QString& filter) {
    QStringList out;
    const QStringList parts = filter.split(u'|');
    for (qsizetype i = 0; i < parts.size(); i += 2)
        out << parts[i].section(u'(', 0, 0).trimmed();
    return out;
}

} // namespace

// Every filter of every file dialog of the program, in every language: the
// kinds it names come from the one table of kinds, and in a language other
// than English none is left in English (the patterns stay as they are).
TEST(DialogsTest, EveryFilterOfTheProgramNamesItsKindsInTheUsersLanguage) {
    const QStringList filters = programFilters();
    // The design, zone, loads import, finance, piping and export dialogs at least.
    ASSERT_GE(filters.size(), 25) << filters.join(u'\n').toStdString();
    const QStringList known = fileKindNames();
    for (const QString& f : filters) {
        const QString filter = f.section(QStringLiteral(": "), 1);
        for (const QString& kind : givenKinds(filter))
            EXPECT_TRUE(known.contains(kind, Qt::CaseInsensitive))
                << "a kind not in the table of file kinds (or a filter built in pieces): \""
                << kind.toStdString() << "\" in " << f.toStdString();
    }
    // A format's own name is the same in every language.
    const QStringList sameEverywhere{QStringLiteral("JPEG")};
    for (const int lcid : {1041, 3082, 2052, 1042}) {
        ASSERT_EQ(loadResourceLibrary(lcid), lcid);
        for (const QString& f : filters) {
            const QString filter = f.section(QStringLiteral(": "), 1);
            for (const FileFilterEntry& e : fileFilterEntries(filter)) {
                if (sameEverywhere.contains(e.text)) continue;
                EXPECT_FALSE(e.text.contains(QLatin1String("Files"), Qt::CaseInsensitive) ||
                             e.text.contains(QLatin1String("Pictures")) || known.contains(e.text))
                    << lcid << ": \"" << e.text.toStdString() << "\" in " << f.toStdString();
                EXPECT_FALSE(e.patterns.isEmpty()) << f.toStdString();
            }
        }
    }
    unloadResourceLibrary();
}

TEST(DialogsTest, SaveDialogsProposeAndAddTheKindsExtension) {
    const QString design = "Corvane Files (*.cvn)|*.cvn|All Files (*.*)|*.*";
    EXPECT_EQ(withKindExtension("/a/Borehole Design Project #1", design),
              "/a/Borehole Design Project #1.cvn");
    EXPECT_EQ(withKindExtension("/a/site.cvn", design), "/a/site.cvn");
    EXPECT_EQ(withKindExtension("/a/site.old", design), "/a/site.old"); // an extension of its own stays
    EXPECT_EQ(withKindExtension("/a/site.", design), "/a/site.cvn");
    EXPECT_EQ(withKindExtension("/a/site", "All Files|*.*"), "/a/site"); // no kind, nothing to add

    QTemporaryDir dir;
    QList<FileDialogCall> calls;
    QStringList answers = {"plan"}; // a bare name: in the folder the dialog started in
    setFileDialogAnswerer([&](const FileDialogCall& c) {
        calls << c;
        return answers.isEmpty() ? QString() : answers.takeFirst();
    });
    const QString chosen =
        GetSaveFileName(nullptr, "Save", design, dir.filePath("Borehole Design Project #1"));
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls[0].initialPath, dir.filePath("Borehole Design Project #1.cvn"));
    EXPECT_EQ(chosen, dir.filePath("plan.cvn"));

    // A relative start is taken from the documents folder, never the program's folder.
    calls.clear();
    answers = {};
    GetOpenFileName(nullptr, "Open", design, "work files");
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls[0].initialPath, QDir(documentsPath()).filePath("work files"));
    // A start that does not exist yet is a folder to open in, made on first
    // use; never a name typed into the dialog's file-name box.
    EXPECT_TRUE(QFileInfo(calls[0].initialPath).isDir());
    setFileDialogAnswerer(nullptr);
}

TEST(DialogsTest, AFolderThatCannotBeWrittenIsSaidAndAnotherIsChosen) {
    QTemporaryDir dir;
    // A folder below a plain file can be neither made nor written, whoever runs the test.
    QFile blocker(dir.filePath("blocker"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString locked = dir.filePath("blocker/Corvane");
    EXPECT_FALSE(folderWritable(locked));
    EXPECT_TRUE(folderWritable(dir.path()));

    // The documents folder cannot be written.
    const QByteArray documents = qgetenv("CORVANE_DOCUMENTS");
    qputenv("CORVANE_DOCUMENTS", locked.toLocal8Bit());
    const QString design = "Corvane Files (*.cvn)|*.cvn";
    QList<FileDialogCall> calls;
    QStringList answers = {locked + "/a.cvn", dir.filePath("a")};
    setFileDialogAnswerer([&](const FileDialogCall& c) {
        calls << c;
        return answers.isEmpty() ? QString() : answers.takeFirst();
    });
    clearMsgBoxLog();
    // The start folder cannot be written: said, and the dialog starts in a writable one.
    const QString chosen = GetSaveFileName(nullptr, "Save", design, "work files/proj");
    qputenv("CORVANE_DOCUMENTS", documents);
    ASSERT_EQ(calls.size(), 2);
    EXPECT_TRUE(folderWritable(QFileInfo(calls[0].initialPath).path())) << calls[0].initialPath.toStdString();
    EXPECT_EQ(QFileInfo(calls[0].initialPath).fileName(), "proj.cvn");
    // The first answer lies in that folder too: asked again, but the folder is
    // said once per dialog, not at every try.
    ASSERT_EQ(msgBoxLog().size(), 1);
    for (const MsgBoxCall& m : msgBoxLog())
        EXPECT_TRUE(m.text.contains("cannot be written"));
    EXPECT_TRUE(msgBoxLog()[0].text.contains(locked));
    EXPECT_EQ(chosen, dir.filePath("a.cvn"));

    // The same refused answer twice gives up the save.
    calls.clear();
    answers = {locked + "/a.cvn", locked + "/a.cvn"};
    EXPECT_TRUE(GetSaveFileName(nullptr, "Save", design, dir.path()).isEmpty());
    EXPECT_EQ(calls.size(), 2);
    EXPECT_EQ(msgBoxLog().size(), 2); // one more: this dialog's own
    setFileDialogAnswerer(nullptr);
    clearMsgBoxLog();
}

// A file dialog shows each file's size, type and date whole and each place
// of its side list whole, and stays within a 1024 x 768 screen: as Qt first
// lays it out, and as another program may have left its columns and side
// list in the user's settings, a few pixels wide.
TEST(DialogsTest, AFileDialogShowsItsColumnsWhole) {
    // Qt keeps a file dialog's columns between runs in the user's settings:
    // these dialogs start from none and leave the user's as they are.
    static QTemporaryDir settings;
    ASSERT_TRUE(settings.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile file(dir.filePath("a field of ten thousand bores.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(187654, 'x'));
    file.close();

    const auto check = [&](bool save, const char* how) {
        QFileDialog dialog(nullptr, QStringLiteral("Select"));
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        setFileDialogTexts(dialog, save);
        fitFileDialog(dialog);
        dialog.setDirectory(dir.path());
        dialog.show();
        auto* folder = dialog.findChild<QTreeView*>();
        ASSERT_NE(folder, nullptr);
        QDeadlineTimer listed(10000);
        while (!listed.hasExpired() && folder->model()->rowCount(folder->rootIndex()) == 0)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        ASSERT_EQ(folder->model()->rowCount(folder->rootIndex()), 1) << how;
        QCoreApplication::processEvents();
        QHeaderView* header = folder->header();
        for (int c = 1; c < header->count(); ++c) {
            if (header->isSectionHidden(c)) continue;
            EXPECT_GE(header->sectionSize(c), static_cast<QAbstractItemView*>(folder)->sizeHintForColumn(c))
                << how << ", column " << c;
            EXPECT_GE(header->sectionSize(c), header->sectionSizeHint(c)) << how << ", column " << c;
        }
        EXPECT_GT(header->sectionSize(0), 100) << how;
        EXPECT_LE(header->length(), folder->viewport()->width() + 1) << how;
        auto* places = dialog.findChild<QListView*>(QStringLiteral("sidebar"));
        ASSERT_NE(places, nullptr);
        EXPECT_GE(places->viewport()->width(), places->sizeHintForColumn(0)) << how;
        EXPECT_LE(dialog.frameGeometry().width(), 1024) << how;
        EXPECT_LE(dialog.frameGeometry().height(), 768) << how;
    };
    check(false, "open, as Qt lays it out");
    check(true, "save, as Qt lays it out");

    {
        // Qt writes the columns when a dialog closes, and the side list's
        // width after them.
        QFileDialog other;
        other.setOption(QFileDialog::DontUseNativeDialog);
        QHeaderView* header = other.findChild<QTreeView*>()->header();
        for (int c = 0; c < header->count(); ++c)
            header->resizeSection(c, 12);
        other.show();
        other.reject();
    }
    {
        QSettings user(QSettings::UserScope, QStringLiteral("QtProject"));
        user.beginGroup(QStringLiteral("FileDialog"));
        user.setValue(QStringLiteral("sidebarWidth"), 20);
    }
    check(false, "open, after narrow settings");
    check(true, "save, after narrow settings");
}
