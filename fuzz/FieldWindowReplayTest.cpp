// Every horizontal and surface water design file of their corpus and
// regression folders opened in the real design window, then Calculate
// pressed: a file the reader refuses gives a message naming the file and no
// window; any other opens, calculates or says why not, and keeps its results
// and their state unless the run completed.

#include "common/core/Folders.h"
#include "common/core/Resources.h"
#include "common/ui/MessageBox.h"
#include "horizontal/core/HorizontalDesignFile.h"
#include "horizontal/ui/HZDesignHost.h"
#include "horizontal/ui/frmHZDesign.h"
#include "surfacewater/core/SurfaceWaterFiles.h"
#include "surfacewater/ui/SWHost.h"
#include "surfacewater/ui/frmSWDesign.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QPointer>
#include <gtest/gtest.h>
#include <memory>

using namespace cvn;

namespace {

QStringList filesOf(const char* target) {
    QStringList files;
    for (const char* kind : {"corpus/", "regression/"}) {
        QDirIterator it(QStringLiteral(CORVANE_SOURCE_DIR "/fuzz/") + QLatin1String(kind) +
                            QLatin1String(target),
                        QDir::Files);
        while (it.hasNext())
            files << it.next();
    }
    files.sort();
    return files;
}

// The file copied to the documents folder under the name the window opens.
QString placed(const QString& source) {
    QDir().mkpath(documentsPath());
    const QString path = joinPath(documentsPath(), QStringLiteral("Replay.cvn"));
    QFile::remove(path);
    if (!QFile::copy(source, path)) return {};
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return path;
}

class FieldWindowReplay : public ::testing::Test {
public:
    void SetUp() override {
        if (loadResourceLibrary(1033) == 0) GTEST_SKIP() << "the English language library is not built";
        setMsgBoxAnswerer([this](const MsgBoxCall& c) {
            messages << c.text;
            return int(vbNo);
        });
    }
    void TearDown() override { setMsgBoxAnswerer(nullptr); }
    QStringList messages;
};

} // namespace

TEST_F(FieldWindowReplay, HorizontalDesignFilesOpenAndCalculate) {
    const QStringList files = filesOf("horizontal_design_file");
    ASSERT_GE(files.size(), 10);
    int opened = 0;
    for (const QString& source : files) {
        SCOPED_TRACE(source.toStdString());
        const QString path = placed(source);
        ASSERT_FALSE(path.isEmpty());
        hz::HorizontalDesign probe;
        hz::InitializeDesign(probe, documentsPath());
        const DesignFileResult read = hz::readHorizontalDesignFile(path, probe, documentsPath());
        messages.clear();
        auto host = std::make_unique<hz::StandaloneHZDesignHost>();
        host->opening = true;
        host->openingFile = path;
        QPointer<hz::frmHZDesign> w = new hz::frmHZDesign(std::move(host));
        w->setTransferPauseMs(0);
        w->Form_Load();
        if (!read.ok) {
            EXPECT_FALSE(w->openedOk());
            ASSERT_FALSE(messages.isEmpty());
            EXPECT_TRUE(messages.first().contains(QStringLiteral("Replay.cvn")))
                << messages.first().toStdString();
        } else {
            ASSERT_TRUE(w->openedOk()) << messages.join(QStringLiteral(" | ")).toStdString();
            ++opened;
            EXPECT_EQ(w->design().results.state(), probe.results.state());
            w->show();
            QApplication::processEvents();
            const ResultsState before = w->design().results.state();
            const hz::HorizontalResults shown = w->design().results.value();
            messages.clear();
            w->findChild<QAbstractButton*>(QStringLiteral("CACalculateCommand_0"))->click();
            // Without loads the run is refused: nothing changes, and it says why.
            EXPECT_FALSE(messages.isEmpty());
            EXPECT_EQ(w->design().results.state(), before);
            EXPECT_EQ(w->design().results.value(), shown);
        }
        delete w.data();
        QApplication::processEvents();
    }
    EXPECT_GE(opened, 5) << "the program's own files open";
}

TEST_F(FieldWindowReplay, SurfaceWaterDesignFilesOpenAndCalculate) {
    const QStringList files = filesOf("surfacewater_design_file");
    ASSERT_GE(files.size(), 5);
    int opened = 0;
    for (const QString& source : files) {
        SCOPED_TRACE(source.toStdString());
        const QString path = placed(source);
        ASSERT_FALSE(path.isEmpty());
        SurfaceWaterDesign probe;
        initializeDesign(probe, documentsPath());
        const DesignFileResult read = readSurfaceWaterDesignFile(path, probe, documentsPath());
        messages.clear();
        StandaloneSWHost host;
        host.opening = true;
        host.openingFile = path;
        QPointer<frmSWDesign> w = new frmSWDesign(&host);
        w->setTransferPauseMs(0);
        w->Form_Load();
        if (!read.ok) {
            EXPECT_FALSE(w->openedOk());
            ASSERT_FALSE(messages.isEmpty());
            EXPECT_TRUE(messages.first().contains(QStringLiteral("Replay.cvn")))
                << messages.first().toStdString();
        } else {
            ASSERT_TRUE(w->openedOk()) << messages.join(QStringLiteral(" | ")).toStdString();
            ++opened;
            EXPECT_EQ(w->design().results.state(), probe.results.state());
            w->show();
            QApplication::processEvents();
            const ResultsState before = w->design().results.state();
            const SurfaceWaterResults shown = w->design().results.value();
            messages.clear();
            w->findChild<QAbstractButton*>(QStringLiteral("CACalculateCommand_0"))->click();
            // Without loads the run is refused: nothing changes, and it says why.
            EXPECT_FALSE(messages.isEmpty());
            EXPECT_EQ(w->design().results.state(), before);
            EXPECT_EQ(w->design().results.value(), shown);
        }
        delete w.data();
        QApplication::processEvents();
    }
    EXPECT_GE(opened, 3) << "the program's own files open";
}
