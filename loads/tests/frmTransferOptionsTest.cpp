#include "loads/ui/frmTransferOptions.h"

#include "common/core/Resources.h"
#include "loads/core/LoadsTransfer.h"
#include "loads/ui/LoadsHost.h"
#include "loads/ui/StandaloneLoadsHost.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <functional>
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

// Where both loads windows' hours transfer takes its loads from: the one of
// the two windows open, or, with both open, the answer to the question.
TEST(HoursTransferSourceTest, TheOneWindowOpenOrTheAnswer) {
    using S = HoursTransferSource;
    struct Case {
        bool importOpen, calculatorOpen;
        int answer; // the dialog's answer, when asked
        S expected;
        int asked;
    };
    const Case cases[] = {
        {false, false, 1, S::NoneOpen, 0},  {true, false, 0, S::ImportWindow, 0},
        {false, true, 1, S::Calculator, 0}, {true, true, 1, S::ImportWindow, 1},
        {true, true, 0, S::Calculator, 1},  {true, true, 100, S::Cancelled, 1},
    };
    for (const Case& c : cases) {
        int asked = 0;
        const S got = hoursTransferSource(c.importOpen, c.calculatorOpen, [&] {
            ++asked;
            return c.answer;
        });
        EXPECT_EQ(got, c.expected) << c.importOpen << c.calculatorOpen << " answer " << c.answer;
        EXPECT_EQ(asked, c.asked) << c.importOpen << c.calculatorOpen << " answer " << c.answer;
    }
}

// The two questions of the hours transfer as both loads windows show them.
TEST_F(frmTransferOptionsTest, TheHoursTransferQuestions) {
    // Shows the question, reads it with look, then answers (-1: Cancel).
    const auto answering = [](int answer, std::function<void(frmTransferOptions&)> look) {
        QTimer::singleShot(0, [answer, look] {
            auto* d = qobject_cast<frmTransferOptions*>(QApplication::activeModalWidget());
            if (!d) return;
            look(*d);
            if (answer < 0) {
                d->cmdCancel_Click();
                return;
            }
            d->optMode(answer)->setChecked(true);
            d->cmdSelect_Click();
        });
    };
    // Which window: the prompt and answers recaptioned, the answers plain black.
    for (int answer : {0, 1, -1}) {
        bool looked = false;
        answering(answer, [&looked](frmTransferOptions& d) {
            looked = true;
            EXPECT_EQ(d.lblTransferSelect(0)->text(), GetResourceText(2835) + QLatin1Char(':'));
            EXPECT_EQ(d.optMode(0)->text(), GetResourceText(1038));
            EXPECT_EQ(d.optMode(1)->text(), GetResourceText(1501));
            for (int i = 0; i < 2; ++i) {
                EXPECT_FALSE(d.optMode(i)->font().bold());
                EXPECT_EQ(d.optMode(i)->palette().color(QPalette::WindowText), QColor(Qt::black));
            }
        });
        EXPECT_EQ(frmTransferOptions::askHoursSource(nullptr), answer < 0 ? 100 : answer);
        EXPECT_TRUE(looked);
    }
    // Which loads: the built captions, each answer 500 twips (33 px) to the
    // right and 1500 twips (100 px) wide; Cancel is no.
    QRect built[2];
    {
        frmTransferOptions d;
        for (int i = 0; i < 2; ++i)
            built[i] = d.optMode(i)->geometry();
    }
    for (int answer : {0, 1, -1}) {
        bool looked = false;
        answering(answer, [&looked, &built](frmTransferOptions& d) {
            looked = true;
            EXPECT_EQ(d.lblTransferSelect(0)->text(), "Transfer to which loads?");
            for (int i = 0; i < 2; ++i)
                EXPECT_EQ(d.optMode(i)->geometry(),
                          QRect(built[i].x() + 33, built[i].y(), 100, built[i].height()));
        });
        EXPECT_EQ(frmTransferOptions::askHoursMode(nullptr), answer >= 0);
        EXPECT_TRUE(looked);
    }
}

} // namespace
