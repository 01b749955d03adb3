#include "app/core/ShippedData.h"
#include "app/tests/AppFixtures.h"
#include "common/tests/FaultyDisk.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace cvn;

using namespace cvn::app;
using namespace cvn::app::test;

TEST(ShippedDataTest, CopiesWhatIsMissingAndKeepsWhatTheUserHas) {
    QTemporaryDir shipped, appdata;
    writeFile(shipped.path() + "/HelpFiles/FluidTables.html", "shipped fluid");
    writeFile(shipped.path() + "/HelpFiles/SoilTables.html", "shipped soil");
    writeFile(shipped.path() + "/pumps/PumpList.cvn", "shipped pumps");
    writeFile(appdata.path() + "/HelpFiles/SoilTables.html", "the user's own soil page");

    EXPECT_EQ(seedApplicationData(shipped.path(), appdata.path()), 2);
    EXPECT_EQ(readFile(appdata.path() + "/HelpFiles/FluidTables.html"), "shipped fluid");
    EXPECT_EQ(readFile(appdata.path() + "/HelpFiles/SoilTables.html"), "the user's own soil page");
    EXPECT_EQ(readFile(appdata.path() + "/pumps/PumpList.cvn"), "shipped pumps");
    // A second start copies nothing more.
    EXPECT_EQ(seedApplicationData(shipped.path(), appdata.path()), 0);
}

TEST(ShippedDataTest, NoShippedFolderCopiesNothing) {
    QTemporaryDir appdata;
    EXPECT_EQ(seedApplicationData(QString(), appdata.path()), 0);
    EXPECT_EQ(seedApplicationData(appdata.path() + "/none", appdata.path()), 0);
}

TEST(ShippedDataTest, TheBuildShipsTheTablePages) {
    qputenv("CORVANE_DATA_DIR", QByteArray(CORVANE_BINARY_DIR) + "/data");
    const QString folder = shippedDataFolder();
    qunsetenv("CORVANE_DATA_DIR");
    for (const char* page : {"FluidTables", "FluidTablesMetric", "PipeTables", "PipeTablesMetric",
                             "SoilTables", "SoilTablesMetric", "ConversionTable"}) {
        for (const char* help :
             {"HelpFiles", "ヘルプ_JP", "HelpFiles_ES", "HelpFiles_ZH-CN", "HelpFiles_KO"}) {
            const QString path = folder + "/" + QString::fromUtf8(help) + "/" + page + ".html";
            EXPECT_TRUE(QFileInfo::exists(path)) << path.toStdString();
        }
    }
    // The user manual, as a PDF file.
    QFile manual(folder + "/Documentation/CVNManual.pdf");
    ASSERT_TRUE(manual.open(QIODevice::ReadOnly));
    EXPECT_EQ(manual.read(5), "%PDF-");
}

TEST(ShippedDataTest, InstallsTheSimulatorsIntoTheQuendraBinFolder) {
    QTemporaryDir built, documents;
    writeFile(built.path() + "/simQuendraCVN_false", "first simulator");
    writeFile(built.path() + "/simQuendraCVN_true", "second simulator");
    EXPECT_EQ(installSimulators(built.path(), documents.path()), 2);
    const QString bin = documents.path() + "/Quendra/Calc/bin/";
    EXPECT_EQ(readFile(bin + "simQuendraCVN_false"), "first simulator");
    EXPECT_EQ(readFile(bin + "simQuendraCVN_true"), "second simulator");
    EXPECT_TRUE(QFileInfo(bin + "simQuendraCVN_false").isExecutable());
    EXPECT_TRUE(QFileInfo(documents.path() + "/Quendra/Calc/data").isDir());
    // The same build again copies nothing; a rebuilt program replaces its copy.
    EXPECT_EQ(installSimulators(built.path(), documents.path()), 0);
    writeFile(built.path() + "/simQuendraCVN_true", "second simulator, rebuilt");
    EXPECT_EQ(installSimulators(built.path(), documents.path()), 1);
    EXPECT_EQ(readFile(bin + "simQuendraCVN_true"), "second simulator, rebuilt");
    // Without a build the data folder is still made.
    QTemporaryDir other;
    EXPECT_EQ(installSimulators(QString(), other.path()), 0);
    EXPECT_TRUE(QFileInfo(other.path() + "/Quendra/Calc/data").isDir());
}

TEST(ShippedDataTest, TheBuildPutsTheSimulatorsWhereStartUpFindsThem) {
    qputenv("CORVANE_QUENDRA_BIN", QByteArray(CORVANE_BINARY_DIR) + "/quendra-bin");
    const QString folder = builtSimulatorFolder();
    qunsetenv("CORVANE_QUENDRA_BIN");
    EXPECT_TRUE(QFileInfo(folder + "/simQuendraCVN_false").isExecutable()) << folder.toStdString();
    EXPECT_TRUE(QFileInfo(folder + "/simQuendraCVN_true").isExecutable()) << folder.toStdString();
}

TEST(ShippedDataTest, AFreshDocumentsFolderHoldsTheRigModelList) {
    QTemporaryDir documents;
    const QString models = documents.path() + "/Thermal Conductivity/ModelCoefficients.txt";
    EXPECT_EQ(seedDocuments(documents.path()), 1);
    // Two free lines, the unit word, no models: the window offers "Other" alone.
    const QStringList lines = QString::fromUtf8(readFile(models)).split("\r\n");
    ASSERT_GE(lines.size(), 4);
    EXPECT_EQ(lines[2], "English");
    EXPECT_EQ(lines[3], "0");
    // The user's own list is never replaced.
    writeFile(models, "mine");
    EXPECT_EQ(seedDocuments(documents.path()), 0);
    EXPECT_EQ(readFile(models), "mine");
}

// A file that cannot be put in the application-data folder (here, larger
// than a write may be, as on a full disk) leaves no part of itself there;
// the others are copied, and what failed is counted with the first one
// named.
TEST(ShippedDataTest, AFileThatCannotBeCopiedLeavesNothingAndIsNamed) {
    QTemporaryDir shipped, appdata;
    writeFile(shipped.path() + "/a/small.txt", "small");
    writeFile(shipped.path() + "/b/large.txt", QByteArray(4096, 'x'));
    SeedFailures failed;
    int copied = 0;
    {
        cvn::test::FileSizeLimit cap(1024);
        if (!cap.active()) GTEST_SKIP() << "no file size limit to be had";
        copied = seedApplicationData(shipped.path(), appdata.path(), &failed);
    }
    EXPECT_EQ(copied, 1);
    EXPECT_EQ(readFile(appdata.path() + "/a/small.txt"), "small");
    EXPECT_FALSE(QFileInfo::exists(appdata.path() + "/b/large.txt"));
    EXPECT_EQ(QDir(appdata.path() + "/b").entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
              QStringList());
    EXPECT_EQ(failed.count, 1);
    const QString start = QStringLiteral("The file \"%1\" could not be written: ")
                              .arg(QDir::toNativeSeparators(appdata.path() + "/b/large.txt"));
    EXPECT_TRUE(failed.first.startsWith(start)) << failed.first.toStdString();
    EXPECT_GT(failed.first.size(), start.size()) << "a reason follows";
    // Said at start-up with the folder and the count.
    EXPECT_EQ(
        seedFailureText(appdata.path(), failed).toStdString(),
        QStringLiteral("1 of the files shipped with the program could not be put in the application-data "
                       "folder \"%1\", and the windows that need them will say so: %2")
            .arg(QDir::toNativeSeparators(appdata.path()), failed.first)
            .toStdString());
}

// At first start, an application-data folder that cannot be written (for
// root too: a file system mounted read-only) is said naming the first file,
// the folder it would be in and the system's reason: a folder that could not
// be made there is never "No such file or directory".
TEST(ShippedDataTest, AReadOnlyApplicationDataFolderIsSaidSo) {
    QTemporaryDir shipped;
    writeFile(shipped.path() + "/pumps/PumpList.cvn", "shipped pumps");
    cvn::test::SmallFileSystem appdata(64);
    if (!appdata.mounted() || !appdata.makeReadOnly()) GTEST_SKIP() << "no right to mount a file system";
    const QString folder = QFileInfo(appdata.filePath("x")).absolutePath();
    SeedFailures failed;
    EXPECT_EQ(seedApplicationData(shipped.path(), folder, &failed), 0);
    EXPECT_EQ(failed.count, 1);
    EXPECT_EQ(
        failed.first.toStdString(),
        QStringLiteral("The file \"%1/pumps/PumpList.cvn\" could not be written: its folder \"%1/pumps\" "
                       "does not exist and cannot be made in \"%1\": Read-only file system")
            .arg(QDir::toNativeSeparators(folder))
            .toStdString());
}
