// Every Grid Builder file of the grid-builder corpus and regression folders
// opened in the real Grid Builder window of the main window, then exported to
// a borehole design window, as a user's Open then Export does: a file the
// reader refuses says why and leaves the layout shown and the borehole design
// as they were; any other hands its points to the borehole design.

#include "app/ui/Corvane.h"
#include "app/ui/CorvaneWindowManager.h"
#include "app/ui/WindowManager.h"
#include "app/ui/frmExportGrid.h"
#include "borehole/core/GridFiles.h"
#include "borehole/ui/frmBHDesign.h"
#include "common/core/Folders.h"
#include "common/core/Resources.h"
#include "common/core/TextFile.h"
#include "common/core/VbError.h"
#include "common/ui/FileDialogs.h"
#include "common/ui/MessageBox.h"
#include "fuzz/WindowReplaySupport.h"
#include "tools/core/GridBuilder.h"
#include "tools/ui/frmGridBuilder.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace cvn;

using fuzz::englishLibrary;

// Each file is first parsed directly to learn whether the reader takes it and how many points it
// holds. The windows are then driven through the same file, and that first result decides which
// outcome they are held to.
TEST(GridBuilderWindowReplay, OpenThenExportNeverEndsTheProgram) {
    if (!QFileInfo::exists(englishLibrary())) GTEST_SKIP() << "the English library is not built";
    const QStringList files = fuzz::replayFiles("grid_builder_file");
    // Without a least count, a missing or empty corpus folder would let the loop run no times and
    // the test pass.
    ASSERT_GE(files.size(), 5);
    QStringList messages;
    // Message boxes are answered here so none waits for a user, and their texts are kept for the
    // checks. The low three bits of the style select the button set: a style of 36 (32 + 4) gives
    // 4, vbYesNo, and is answered No.
    setMsgBoxAnswerer([&messages](const MsgBoxCall& c) {
        messages << c.text;
        return (c.style & 7) == vbYesNoCancel || (c.style & 7) == vbYesNo ? int(vbNo) : int(vbOK);
    });
    int exported = 0;
    int refused = 0;
    for (const QString& source : files) {
        SCOPED_TRACE(source.toStdString());
        QDir().mkpath(gridFilesFolder(true));
        const QString path = joinPath(gridFilesFolder(true), QStringLiteral("Replay.txt"));
        QFile::remove(path);
        // QFile::copy does not overwrite, so the previous round's copy has to be gone by now.
        ASSERT_TRUE(QFile::copy(source, path));
        // The copy takes over the source's permissions, so a read-only source would otherwise
        // leave a read-only file.
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        tools::GridBuilderReadResult read;
        try {
            read = tools::parseGridBuilderLines(TextLines::fromFile(path), QStringLiteral("Replay.txt"));
        } catch (const VbError&) {
            // A thrown error counts as a refusal, just as a status other than Ok does.
            read.status = tools::GridBuilderReadStatus::Rejected;
        }
        const bool readable = read.status == tools::GridBuilderReadStatus::Ok;

        std::unique_ptr<Corvane> main = fuzz::startEnglishMainWindow();
        main->menuItem(QStringLiteral("NewBorehole"))->trigger();
        // The design has to be fetched before the Grid Builder opens and becomes the active form.
        auto* design = dynamic_cast<frmBHDesign*>(main->ActiveForm());
        ASSERT_NE(design, nullptr);
        const int boresBefore = design->designValues().numberOfBoreholes;
        const QString gridBefore = design->designValues().gridFileName;
        main->menuItem(QStringLiteral("mnuGridBuilder"))->trigger();
        auto* builder = dynamic_cast<tools::frmGridBuilder*>(main->ActiveForm());
        ASSERT_NE(builder, nullptr);
        auto* manager = dynamic_cast<CorvaneWindowManager*>(&main->windowManager());
        ASSERT_NE(manager, nullptr);
        // Set before the export, since the dialog is answered from within it. Row 0 is taken to be
        // the design opened above.
        manager->setExportGridAnswerer([](frmExportGrid& dialog) {
            dialog.lstDesigns->setCurrentRow(0);
            dialog.findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
        });

        // Drops texts from starting up and opening windows, so that what follows counts only the
        // file's own messages.
        messages.clear();
        setFileDialogAnswerer([path](const FileDialogCall&) { return path; });
        builder->cmdOpenFile_Click();
        setFileDialogAnswerer(nullptr);
        if (!readable) {
            ++refused;
            ASSERT_FALSE(messages.isEmpty()) << "a refused file says why";
            EXPECT_TRUE(builder->findChild<QLineEdit*>(QStringLiteral("txtGridFile"))->text().isEmpty())
                << "a refused file is not taken as the file in use";
        } else {
            EXPECT_TRUE(messages.isEmpty()) << messages.join(QStringLiteral(" | ")).toStdString();
        }
        // Cleared again, or the refusal of the file would pass for the export's own message.
        messages.clear();
        builder->cmdExportGrid_Click();
        QApplication::processEvents();
        // This refers into the design window, so it is read only before the main window is closed
        // and destroyed.
        const BoreholeDesign& d = design->designValues();
        if (readable) {
            EXPECT_EQ(d.numberOfBoreholes, static_cast<int>(read.points.size()));
            EXPECT_EQ(d.gridFileName, QStringLiteral("Replay.txt"));
            ++exported;
        } else {
            EXPECT_FALSE(messages.isEmpty()) << "an export without a layout says why";
            EXPECT_EQ(d.numberOfBoreholes, boresBefore);
            EXPECT_EQ(d.gridFileName, gridBefore);
        }
        main->close();
        main.reset();
        QApplication::processEvents();
    }
    // These totals show that both branches ran; a reader refusing everything, or nothing, would
    // satisfy the checks inside the loop.
    EXPECT_GE(exported, 2) << "the program's own files reach the borehole window";
    EXPECT_GE(refused, 1) << "the regression files are refused";
    setMsgBoxAnswerer(nullptr);
}
