// Every file the program writes where the user chose it comes through one
// of two doors: a window's own file through its Save As (whose save refuses
// a file another open window holds), every other file, an export, through
// chooseExportFile (common/ui/FilesInUse.h), which refuses a file any open
// window holds or uses before anything is written. The save dialog and the
// print dialog (whose Print to File writes a file too, refused the same way
// by choosePrinter) are asked nowhere else, so an export added later with a
// dialog of its own fails here the day it arrives.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

// What asks for a file to write: the save dialog, the print dialog, Qt's
// file dialog, a printer given a file.
const QRegularExpression kAsksForAFile(
    QStringLiteral(R"(\bGetSaveFileName\s*\(|\bQPrintDialog\b|\bQFileDialog\b|\bsetOutputFileName\s*\()"));

// The doors themselves.
const QMap<QString, QString> kDoors = {
    {QStringLiteral("common/ui/FileDialogs.cpp"), QStringLiteral("the open and save dialogs")},
    {QStringLiteral("common/ui/FileDialogs.h"), QStringLiteral("the open and save dialogs")},
    {QStringLiteral("common/ui/FilesInUse.cpp"), QStringLiteral("chooseExportFile, every export's file")},
    {QStringLiteral("common/ui/Printers.cpp"), QStringLiteral("the print dialog, a Print to File refused")},
};

// The windows' own files, asked in their Save As; each save refuses a file
// another open window holds (QuestionsAtClose.NoWindowSavesOverAFileAnotherOpenWindowHolds).
const QMap<QString, QString> kOwnFileSaves = {
    {QStringLiteral("app/ui/FileCommands.cpp"),
     QStringLiteral("File > Save As of a design; the printer set-up")},
    {QStringLiteral("designframe/ui/DesignWindowHost.cpp"), QStringLiteral("a design saved at its close")},
    {QStringLiteral("loads/ui/ZoneFileCommands.cpp"), QStringLiteral("the loads windows' zone file")},
    {QStringLiteral("piping/ui/frmPiping.cpp"), QStringLiteral("the piping file")},
    {QStringLiteral("finance/ui/frmFinance.cpp"), QStringLiteral("the finance file")},
    {QStringLiteral("builder/ui/frmPipingSystemBuilder.cpp"), QStringLiteral("the piping builder file")},
    {QStringLiteral("tools/ui/frmGridBuilder.cpp"), QStringLiteral("the grid file")},
    {QStringLiteral("conductivity/ui/frmConductivity.cpp"), QStringLiteral("the conductivity project")},
};

// The program's sources (its tests and benchmarks left out), relative to the tree.
QStringList programSources() {
    const QDir root(QStringLiteral(CORVANE_SOURCE_DIR));
    QStringList out;
    for (const QString& folder : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        for (const char* part : {"ui", "core"}) {
            QDirIterator it(root.filePath(folder + u'/' + QLatin1String(part)),
                            {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                            QDirIterator::Subdirectories);
            while (it.hasNext())
                out << root.relativeFilePath(it.next());
        }
    out.sort();
    return out;
}

// The lines of a source that ask for a file to write (includes aside).
QStringList asking(const QString& relative) {
    QFile f(QDir(QStringLiteral(CORVANE_SOURCE_DIR)).filePath(relative));
    if (!f.open(QIODevice::ReadOnly)) return {};
    QStringList lines;
    int n = 0;
    for (const QString& line : QString::fromUtf8(f.readAll()).split(u'\n')) {
        ++n;
        if (!line.trimmed().startsWith(QLatin1String("#include")) && kAsksForAFile.match(line).hasMatch())
            lines << QStringLiteral("%1:%2: %3").arg(relative).arg(n).arg(line.trimmed());
    }
    return lines;
}

} // namespace

TEST(ExportsThroughOneDoor, NoFileToWriteIsAskedButThroughTheExportHelperOrAWindowsOwnSave) {
    const QStringList sources = programSources();
    ASSERT_TRUE(sources.contains(QStringLiteral("common/ui/FilesInUse.cpp")));
    QStringList outside;
    QStringList askedBy;
    for (const QString& source : sources) {
        const QStringList lines = asking(source);
        if (lines.isEmpty()) continue;
        askedBy << source;
        if (!kDoors.contains(source) && !kOwnFileSaves.contains(source)) outside << lines;
    }
    EXPECT_TRUE(outside.isEmpty()) << "a file to write asked past chooseExportFile:\n"
                                   << outside.join(u'\n').toStdString();
    // Each listed save still asks there (a stale entry fails).
    for (const QString& listed : kOwnFileSaves.keys() + kDoors.keys())
        EXPECT_TRUE(askedBy.contains(listed)) << listed.toStdString() << " asks for no file to write";
}
