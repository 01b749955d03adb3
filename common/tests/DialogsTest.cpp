#include "common/ui/FileDialogs.h"
#include "common/ui/MessageBox.h"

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

TEST(DialogsTest, FilterConversion) {
    EXPECT_EQ(qtFilter("Zone Files (*.zon)|*.zon"), "Zone Files (*.zon)");
    EXPECT_EQ(qtFilter("Design Files|*.cvn|All Files|*.*"), "Design Files (*.cvn);;All Files (*.*)");
    EXPECT_EQ(qtFilter("Loads|*.gt1;*.gt2"), "Loads (*.gt1 *.gt2)");
    setFileDialogAnswerer([](const FileDialogCall& c) { return c.save ? QString("/tmp/x.cvn") : QString(); });
    EXPECT_EQ(GetSaveFileName(nullptr, "Save", "Design Files|*.cvn"), "/tmp/x.cvn");
    EXPECT_EQ(GetOpenFileName(nullptr, "Open", "Design Files|*.cvn"), "");
    setFileDialogAnswerer(nullptr);
}
