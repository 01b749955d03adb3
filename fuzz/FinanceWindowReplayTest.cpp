// Every finance project of the finance_project corpus and regression folders
// opened in the real finance window, Calculate pressed after each open. A
// file the reader refuses gives one message naming the file and leaves the
// open project as it was; any other opens, shows its results in their saved
// state and calculates (or says why it cannot).

#include "common/core/Folders.h"
#include "common/core/Resources.h"
#include "common/ui/MessageBox.h"
#include "finance/core/FinanceDefaults.h"
#include "finance/core/FinanceFiles.h"
#include "finance/ui/frmFinance.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace cvn;

namespace {

QStringList projectFiles() {
    QStringList files;
    for (const char* folder : {"corpus/finance_project", "regression/finance_project"}) {
        QDirIterator it(QStringLiteral(CORVANE_SOURCE_DIR "/fuzz/") + QLatin1String(folder), QDir::Files);
        while (it.hasNext())
            files << it.next();
    }
    files.sort();
    return files;
}

} // namespace

TEST(FinanceWindowReplay, CraftedProjectsNeverCrashTheWindow) {
#ifdef FINANCE_TEST_TEXTS
    ASSERT_TRUE(loadResourceLibraryFile(QStringLiteral(FINANCE_TEST_TEXTS)));
#endif
    const QStringList files = projectFiles();
    ASSERT_GE(files.size(), 10);
    QStringList messages;
    setMsgBoxAnswerer([&messages](const MsgBoxCall& c) {
        messages << c.text;
        return int(vbNo);
    });
    QFile::remove(fin::financeDefaultsPath());
    int opened = 0, refused = 0;
    for (const QString& source : files) {
        SCOPED_TRACE(source.toStdString());
        QDir().mkpath(documentsPath());
        const QString path = joinPath(documentsPath(), QStringLiteral("Replay.fin"));
        QFile::remove(path);
        ASSERT_TRUE(QFile::copy(source, path));
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        fin::FinanceModel probe;
        fin::InitializeFinanceDefaults(probe);
        const fin::FinanceFileResult read = fin::readFinanceProject(probe, path);

        QPointer<fin::frmFinance> w = new fin::frmFinance;
        w->Form_Load();
        w->show();
        const QStringList before = fin::financeProjectLines(w->model());
        messages.clear();
        const bool ok = w->openFinanceFile(path);
        EXPECT_EQ(ok, read.ok);
        if (!ok) {
            ++refused;
            ASSERT_EQ(messages.size(), 1);
            EXPECT_TRUE(messages.first().contains(QStringLiteral("Replay.fin")))
                << messages.first().toStdString();
            EXPECT_EQ(fin::financeProjectLines(w->model()), before);
        } else {
            ++opened;
            EXPECT_TRUE(messages.isEmpty()) << messages.join(QStringLiteral(" | ")).toStdString();
            EXPECT_EQ(w->resultsState(), fin::financeResultsState(probe));
            EXPECT_FALSE(w->hasUnsavedChanges()) << "a project just opened holds nothing to save";
            EXPECT_TRUE(w->model().results.value() == probe.results.value());
        }
        // Calculate after each open: results current, or a message saying why not.
        messages.clear();
        w->findChild<QPushButton*>(QStringLiteral("CACalculateCommand_0"))->click();
        EXPECT_TRUE(w->resultsState() == ResultsState::Current || !messages.isEmpty());
        QApplication::processEvents();
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        delete w.data();
        QApplication::processEvents();
    }
    EXPECT_GE(opened, 5) << "the program's own projects open";
    EXPECT_GE(refused, 5) << "the crafted ones are refused";
    setMsgBoxAnswerer(nullptr);
    QFile::remove(fin::financeDefaultsPath());
}
