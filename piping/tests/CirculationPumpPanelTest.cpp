// The circulation pump panel of the piping window, driven through its
// controls and commands.
#include "piping/ui/CirculationPumpPanel.h"

#include "common/core/Resources.h"
#include "common/ui/MessageBox.h"

#include <QApplication>
#include <QFocusEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace cvn;
using namespace cvn::piping;

namespace {

class PumpPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
#ifdef PIPING_TEST_TEXTS
        static const bool loaded = loadResourceLibraryFile(QStringLiteral(PIPING_TEST_TEXTS));
        ASSERT_TRUE(loaded);
#endif
        panel = std::make_unique<CirculationPumpPanel>(design);
        clearMsgBoxLog();
        setMsgBoxAnswerer([](const MsgBoxCall&) { return int(vbOK); });
    }
    void TearDown() override {
        setMsgBoxAnswerer({});
    }
    // The last message shown, and the log emptied.
    QString lastMessage() {
        const QString t = msgBoxLog().isEmpty() ? QString() : msgBoxLog().last().text;
        clearMsgBoxLog();
        return t;
    }
    template <typename W> W* child(const char* name) {
        W* w = panel->findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    CirculationPumpInfo& pump(int i) {
        return *design.network.circPump[static_cast<size_t>(i)];
    }
    QStringList names() {
        QStringList n;
        for (int i = 0; i < panel->CircPumpList->count(); ++i)
            n << panel->CircPumpList->item(i)->text();
        return n;
    }

    PipingDesign design;
    std::unique_ptr<CirculationPumpPanel> panel;
};

} // namespace

TEST_F(PumpPanelTest, NewPumpsAndTheirPower) {
    EXPECT_TRUE(child<QFrame>("Frame5")->isHidden());
    EXPECT_FALSE(child<QPushButton>("PICircPumpCopyCommand")->isEnabled());
    EXPECT_EQ(child<QLabel>("PINoCirculationPumpsEnteredLabel")->text(),
              QStringLiteral("No circulation pump information entered."));
    panel->PICircPumpNewCommand_Click();
    EXPECT_EQ(names(), QStringList{QStringLiteral("Pump 1")});
    EXPECT_EQ(pump(0).pumpMotorEfficiency, 85.0);
    EXPECT_FALSE(child<QFrame>("Frame5")->isHidden());
    EXPECT_TRUE(child<QPushButton>("PICircPumpCopyCommand")->isEnabled());
    // 7.5 kW (typed as 7.5 / 0.74571 hp) at 75 %: 10.0 kW of input power.
    panel->setMetric(true);
    child<QLineEdit>("EKWPumpPowerText_1")->setText(QStringLiteral("7.5"));
    child<QLineEdit>("EKWPumpEfficiencyText_0")->setText(QStringLiteral("75"));
    EXPECT_DOUBLE_EQ(pump(0).pumpPower, 7.5);
    EXPECT_DOUBLE_EQ(pump(0).inputPower, 10.0);
    EXPECT_EQ(child<QLineEdit>("EKWPumpPowerText_0")->text(), QStringLiteral("10.0"));
    // A copy: the same powers, unlinked; two pumps make 20.0 kW.
    panel->PICircPumpCopyCommand_Click();
    EXPECT_EQ(panel->selectedCircPumpIndex(), 1);
    EXPECT_DOUBLE_EQ(pump(1).inputPower, 10.0);
    EXPECT_EQ(child<QLabel>("PICirculationPumpLabel_1")->text(), QStringLiteral("20.0"));
    EXPECT_EQ(child<QLabel>("PICirculationPumpLabel_3")->text(), QStringLiteral("2"));
}

namespace {
// Typed into a box and left, as the user does.
void enterAndLeave(QLineEdit* e, const QString& text) {
    e->setText(text);
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(e, &out);
}
} // namespace

TEST_F(PumpPanelTest, BoxRules) {
    panel->PICircPumpNewCommand_Click();
    // English: 20000 hp is 14914 kW, beyond 10000 kW: refused, the power held
    // stays; 13000 hp (9694 kW) is taken.
    QLineEdit* power = child<QLineEdit>("EKWPumpPowerText_1");
    const double powerHeld = pump(0).pumpPower;
    const QString powerShown = power->text();
    enterAndLeave(power, QStringLiteral("20000"));
    EXPECT_EQ(pump(0).pumpPower, powerHeld);
    EXPECT_EQ(power->text(), powerShown);
    EXPECT_TRUE(lastMessage().startsWith(QStringLiteral("Pump Power"))) << "the message names the input";
    power->setText(QStringLiteral("13000"));
    EXPECT_NEAR(pump(0).pumpPower, 9694.23, 1e-9);
    // An efficiency above 100, or 0 (no efficiency drives a pump), is refused:
    // the efficiency held stays; an emptied box stores nothing until it is
    // left, then says so and keeps it too.
    QLineEdit* efficiency = child<QLineEdit>("EKWPumpEfficiencyText_0");
    enterAndLeave(efficiency, QStringLiteral("90"));
    EXPECT_EQ(pump(0).pumpMotorEfficiency, 90.0);
    enterAndLeave(efficiency, QStringLiteral("150"));
    EXPECT_EQ(pump(0).pumpMotorEfficiency, 90.0);
    EXPECT_EQ(efficiency->text(), QStringLiteral("90"));
    EXPECT_TRUE(lastMessage().startsWith(QStringLiteral("Pump Motor Efficiency")));
    enterAndLeave(efficiency, QStringLiteral("0"));
    EXPECT_EQ(pump(0).pumpMotorEfficiency, 90.0);
    efficiency->setText(QString());
    EXPECT_EQ(pump(0).pumpMotorEfficiency, 90.0);
    panel->efficiencyLeft();
    EXPECT_EQ(pump(0).pumpMotorEfficiency, 90.0);
    EXPECT_EQ(efficiency->text(), QStringLiteral("90"));
    // Flow to one decimal in gpm, two in L/s; a negative head is 0.
    QLineEdit* flow = child<QLineEdit>("txtCircPumpFlowRate");
    flow->setText(QStringLiteral("12.36"));
    EXPECT_DOUBLE_EQ(pump(0).flowRate, 12.4);
    EXPECT_EQ(flow->text(), QStringLiteral("12.36")) << "the box keeps the typed text";
    QLineEdit* head = child<QLineEdit>("txtCircPumpPressureDrop");
    enterAndLeave(head, QStringLiteral("-5"));
    EXPECT_EQ(pump(0).pressureDrop, 0.0);
    EXPECT_EQ(head->text(), QStringLiteral("0.0"));
    EXPECT_TRUE(lastMessage().startsWith(QStringLiteral("Required Pressure Drop")));
    panel->setMetric(true);
    flow->setText(QStringLiteral("1.234"));
    EXPECT_NEAR(pump(0).flowRate, 1.23 * 60 / 3.785412, 1e-12);
    // 10 kPa is 10 / 2.9890669 ft of head.
    head->setText(QStringLiteral("10"));
    EXPECT_NEAR(pump(0).pressureDrop, 10 / 2.9890669, 1e-12);
    const CirculationPumpInfo before = pump(0);
    panel->setMetric(false);
    EXPECT_EQ(pump(0), before) << "switching units stores nothing";
}

TEST_F(PumpPanelTest, NamesRemoveSortAndClear) {
    for (int i = 0; i < 3; ++i)
        panel->PICircPumpNewCommand_Click();
    EXPECT_EQ(names(),
              (QStringList{QStringLiteral("Pump 1"), QStringLiteral("Pump 2"), QStringLiteral("Pump 3")}));
    // A name borne by another pump is refused; leaving the box shows the name kept.
    panel->CircPumpList->setCurrentRow(0);
    QLineEdit* name = child<QLineEdit>("PICirculationPumpNameText");
    name->setText(QStringLiteral("Pump 2"));
    EXPECT_EQ(pump(0).name, QStringLiteral("Pump 1"));
    panel->pumpNameLeft();
    EXPECT_EQ(name->text(), QStringLiteral("Pump 1"));
    name->setText(QStringLiteral("Pump 10"));
    EXPECT_EQ(pump(0).name, QStringLiteral("Pump 10"));
    // Sorting by text: Pump 10 comes before Pump 2.
    panel->PICircPumpRenumberCommand_Click();
    EXPECT_EQ(names(),
              (QStringList{QStringLiteral("Pump 10"), QStringLiteral("Pump 2"), QStringLiteral("Pump 3")}));
    EXPECT_EQ(panel->selectedCircPumpIndex(), 0);
    // Removing the second moves the third into its place, selected.
    panel->CircPumpList->setCurrentRow(1);
    panel->PICircPumpRemoveCommand_Click();
    EXPECT_EQ(names(), (QStringList{QStringLiteral("Pump 10"), QStringLiteral("Pump 3")}));
    EXPECT_EQ(panel->selectedCircPumpIndex(), 1);
    // The summary list shows every pump and locks the commands.
    panel->PICircPumpSummaryCommand_Click();
    QTreeWidget* summary = child<QTreeWidget>("lsvCircPumps");
    EXPECT_FALSE(summary->isHidden());
    EXPECT_EQ(summary->topLevelItemCount(), 2);
    EXPECT_EQ(summary->headerItem()->text(2), QStringLiteral("Flow Rate (gpm)"));
    EXPECT_FALSE(child<QPushButton>("PICircPumpNewCommand")->isEnabled());
    panel->PICircPumpSummaryCommand_Click();
    EXPECT_TRUE(summary->isHidden());
    EXPECT_TRUE(child<QPushButton>("PICircPumpNewCommand")->isEnabled());
    // Clear unlinks and empties.
    PipingUnit unit;
    panel->PICircPumpClearCommand_Click();
    EXPECT_EQ(panel->CircPumpList->count(), 0);
    EXPECT_TRUE(child<QFrame>("Frame5")->isHidden());
    EXPECT_EQ(child<QLabel>("PICirculationPumpLabel_1")->text(), QStringLiteral("0.0"));
    EXPECT_FALSE(child<QPushButton>("PICircPumpRemoveCommand")->isEnabled());
    EXPECT_TRUE(child<QPushButton>("PICircPumpNewCommand")->isEnabled());
}

// The tab's total is the design's pumps' input power whenever the tab is
// shown, not only after a pump's power is edited: a run sets a linked pump's
// power, a file brings its own.
TEST_F(PumpPanelTest, TotalIsTheDesignsWheneverShown) {
    panel->PICircPumpNewCommand_Click();
    panel->PICircPumpNewCommand_Click();
    pump(0).inputPower = 0.25; // kW, as a run leaves a linked pump
    pump(1).inputPower = 1.5;
    panel->hide();
    panel->show();
    EXPECT_EQ(child<QLabel>("PICirculationPumpLabel_1")->text(), QStringLiteral("1.8")); // 1.75 kW
    pump(1).inputPower = 0.5;
    panel->SetCirculationPumpPaneVariables();
    EXPECT_EQ(child<QLabel>("PICirculationPumpLabel_1")->text(), QStringLiteral("0.8")); // 0.75 kW
}
