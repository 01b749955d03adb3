// Every design file of the design-file corpus and regression folders opened
// in the real borehole design window: a file the reader refuses gives one
// message naming the file and no window; any other opens, shows and closes.

#include "borehole/core/BoreholeDesignFile.h"
#include "borehole/ui/DesignHost.h"
#include "borehole/ui/frmBHDesign.h"
#include "common/core/Folders.h"
#include "common/core/Resources.h"
#include "common/core/VbError.h"
#include "common/ui/MessageBox.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <gtest/gtest.h>

using namespace cvn;

namespace {

QStringList designFiles() {
    QStringList files;
    for (const char* folder : {"corpus/design_file", "regression/design_file"}) {
        QDirIterator it(QStringLiteral(CORVANE_SOURCE_DIR "/fuzz/") + QLatin1String(folder), QDir::Files);
        while (it.hasNext())
            files << it.next();
    }
    files.sort();
    return files;
}

} // namespace

TEST(DesignWindowReplay, CraftedDesignFilesNeverCrashTheWindow) {
    // A refusal names the file, the line and the input in the user's language.
    ASSERT_NE(loadResourceLibrary(1033), 0);
    const QStringList files = designFiles();
    ASSERT_GE(files.size(), 10);
    QStringList messages;
    setMsgBoxAnswerer([&messages](const MsgBoxCall& c) {
        messages << c.text;
        return int(vbNo);
    });
    int opened = 0;
    for (const QString& source : files) {
        SCOPED_TRACE(source.toStdString());
        QDir().mkpath(documentsPath());
        const QString path = joinPath(documentsPath(), QStringLiteral("Replay.cvn"));
        QFile::remove(path);
        ASSERT_TRUE(QFile::copy(source, path));
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        BoreholeDesign probe;
        const DesignFileResult read = readBoreholeDesignFile(path, probe, documentsPath());

        messages.clear();
        StandaloneDesignHost host;
        host.opening = true;
        host.openingFile = path;
        QPointer<frmBHDesign> w = new frmBHDesign(&host);
        w->setTransferPauseMs(0);
        w->setMyID(1);
        w->Form_Load();
        if (!read.ok) {
            EXPECT_FALSE(w->openedOk());
            ASSERT_FALSE(messages.isEmpty());
            EXPECT_TRUE(messages.first().contains(QStringLiteral("Replay.cvn")) ||
                        read.errorNumber == ErrFileNotFound)
                << messages.first().toStdString();
        } else {
            EXPECT_TRUE(w->openedOk()) << messages.join(QStringLiteral(" | ")).toStdString();
            ++opened;
            w->show();
            QApplication::processEvents();
        }
        delete w.data();
        QApplication::processEvents();
    }
    EXPECT_GE(opened, 1) << "the sample file opens";
    setMsgBoxAnswerer(nullptr);
}
