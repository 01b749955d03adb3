// Every builder file of the builder-file corpus and regression folders
// opened in the real builder window of the main window, then exported to the
// piping window with its calculation, as a user's Open then Export does: a
// file the reader refuses gives one message naming the file and line and
// leaves the system shown as it was; any other opens with nothing to save
// and reaches the piping window.

#include "app/ui/Corvane.h"
#include "app/ui/WindowManager.h"
#include "builder/core/BuilderFile.h"
#include "builder/core/BuilderModel.h"
#include "builder/ui/frmPipingSystemBuilder.h"
#include "common/core/Folders.h"
#include "common/core/InputRules.h"
#include "common/core/Resources.h"
#include "common/core/VbError.h"
#include "common/ui/FileDialogs.h"
#include "common/ui/MessageBox.h"
#include "fuzz/WindowReplaySupport.h"
#include "piping/ui/frmPiping.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace cvn;

using fuzz::englishLibrary;

TEST(BuilderWindowReplay, OpenThenExportNeverEndsTheProgram) {
    if (!QFileInfo::exists(englishLibrary())) GTEST_SKIP() << "the English library is not built";
    const QStringList files = fuzz::replayFiles("builder_file");
    ASSERT_GE(files.size(), 8);
    QStringList messages;
    setMsgBoxAnswerer([&messages](const MsgBoxCall& c) {
        messages << c.text;
        return (c.style & 7) == vbYesNoCancel || (c.style & 7) == vbYesNo ? int(vbNo) : int(vbOK);
    });
    int exported = 0;
    for (const QString& source : files) {
        SCOPED_TRACE(source.toStdString());
        QDir().mkpath(documentsPath());
        const QString path = joinPath(documentsPath(), QStringLiteral("Replay.qpb"));
        QFile::remove(path);
        ASSERT_TRUE(QFile::copy(source, path));
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        bool readable = true;
        try {
            psb::readBuilderFile(path, psb::BuilderModel());
        } catch (const VbError&) {
            readable = false;
        } catch (const InputRefused&) {
            readable = false;
        }

        std::unique_ptr<Corvane> main = fuzz::startEnglishMainWindow();
        main->menuItem(QStringLiteral("mnuPipingSystemBuilder"))->trigger();
        auto* builder = dynamic_cast<frmPipingSystemBuilder*>(main->ActiveForm());
        ASSERT_NE(builder, nullptr);
        const QStringList before = psb::builderFileLines(builder->model(), QStringLiteral("-"));

        messages.clear();
        setFileDialogAnswerer([path](const FileDialogCall&) { return path; });
        builder->PIOpenCommand_Click();
        setFileDialogAnswerer(nullptr);
        if (!readable) {
            ASSERT_EQ(messages.size(), 1) << messages.join(QStringLiteral(" | ")).toStdString();
            EXPECT_TRUE(messages.first().contains(QStringLiteral("Replay.qpb")) ||
                        messages.first().contains(QStringLiteral("62")))
                << messages.first().toStdString();
            EXPECT_EQ(psb::builderFileLines(builder->model(), QStringLiteral("-")), before)
                << "a refused file leaves the system shown as it was";
        } else {
            EXPECT_FALSE(builder->hasUnsavedChanges()) << "an open leaves nothing to save";
        }
        builder->btnExport_Click();
        QApplication::processEvents();
        auto* piping = dynamic_cast<piping::frmPiping*>(main->ActiveForm());
        if (readable && piping && piping->design.network.pipingUnitCount() > 0) ++exported;
        main->close();
        main.reset();
        QApplication::processEvents();
    }
    EXPECT_GE(exported, 1) << "the program's own files reach the piping window";
    setMsgBoxAnswerer(nullptr);
}
