#include "loads/ui/frmTransferOptions.h"

#include "loads/ui/LoadsHost.h"
#include "loads/ui/StandaloneLoadsHost.h"

#include <QLabel>
#include <QRadioButton>
#include <gtest/gtest.h>

using namespace cvn;

namespace {

class frmTransferOptionsTest : public ::testing::Test {
protected:
    void SetUp() override { cvn::setLoadsHost(&host); }
    void TearDown() override { cvn::setLoadsHost(nullptr); }
    cvn::StandaloneLoadsHost host;
};

TEST_F(frmTransferOptionsTest, CaptionsAndLook) {
    frmTransferOptions d;
    EXPECT_EQ(d.windowTitle(), "Transfer Control");
    EXPECT_EQ(d.lblTransferSelect(0)->text(), "Transfer to which loads?");
    EXPECT_EQ(d.optMode(0)->text(), "Cooling");
    EXPECT_EQ(d.optMode(1)->text(), "Heating");
    EXPECT_TRUE(d.optMode(0)->font().bold());
    EXPECT_EQ(d.optMode(0)->palette().color(QPalette::WindowText), QColor(48, 48, 136));
    EXPECT_EQ(d.optMode(1)->palette().color(QPalette::WindowText), QColor(187, 80, 80));
    EXPECT_EQ(d.size(), QSize(275, 201));
    EXPECT_EQ(d.nextInFocusChain()->objectName().isEmpty(), false);
}

TEST_F(frmTransferOptionsTest, AnswersAndPreselection) {
    {
        frmTransferOptions d;
        EXPECT_TRUE(d.optMode(0)->isChecked()) << "TransferOption starts at 0";
        d.optMode(1)->setChecked(true);
        d.cmdSelect_Click();
        EXPECT_EQ(host.TransferOption(), 1);
    }
    {
        frmTransferOptions d;
        EXPECT_TRUE(d.optMode(1)->isChecked()) << "opens with the earlier Heating";
        EXPECT_FALSE(d.optMode(0)->isChecked());
        d.cmdCancel_Click();
        EXPECT_EQ(host.TransferOption(), 100) << "Cancel stores 100 whatever is selected";
    }
    {
        frmTransferOptions d;
        EXPECT_FALSE(d.optMode(0)->isChecked());
        EXPECT_FALSE(d.optMode(1)->isChecked());
        d.cmdSelect_Click();
        EXPECT_EQ(host.TransferOption(), 100) << "nothing selected: the answer stays";
    }
}

TEST_F(frmTransferOptionsTest, RecaptionedAnswersAnswerByPosition) {
    {
        frmTransferOptions d;
        d.optMode(0)->setText("Equivalent Hours Calculator");
        d.optMode(1)->setText("Import Loads");
        d.optMode(1)->setChecked(true);
        d.cmdSelect_Click();
        EXPECT_EQ(host.TransferOption(), 1);
    }
    frmTransferOptions next;
    EXPECT_EQ(next.optMode(1)->text(), "Heating") << "each showing starts from the built captions";
}

TEST_F(frmTransferOptionsTest, MainWindowCommandsAndPlacement) {
    {
        frmTransferOptions d;
        d.show();
        EXPECT_FALSE(host.toolbarEnabled[3]);
        EXPECT_FALSE(host.fileMenuEnabled[static_cast<int>(cvn::FileMenuItem::Save)]);
        host.toolbarEnabled[7] = false;
        d.cmdCancel_Click();
        EXPECT_TRUE(host.toolbarEnabled[7]);
        EXPECT_TRUE(host.fileMenuEnabled[static_cast<int>(cvn::FileMenuItem::SaveAs)]);
    }
    // W = 900, H = 600 px at L = 10, T = 20: left = 6750 + 150 - 2017.5 tw, top = 4500 + 300 - 1462.5 - 900
    // tw
    EXPECT_EQ(frmTransferOptions::formPosition(QRect(10, 20, 900, 600)), QPoint(326, 163));
}

} // namespace
