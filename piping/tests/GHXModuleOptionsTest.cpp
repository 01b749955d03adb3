// The GHX module and manifold builder: its entry rules, the group name it
// proposes, and the dialog's layout, units and hand-back.
#include "piping/core/GHXModuleOptions.h"
#include "common/tests/RuleCoverage.h"
#include "common/ui/MainWindowHost.h"
#include "common/ui/MessageBox.h"
#include "piping/tests/PipingTestSupport.h"
#include "piping/ui/frmGHXModuleOptions.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace cvn;
using namespace cvn::piping;
using namespace cvn::piping::test;

TEST(GHXBuilderRules, CountsByTheLeadingNumber) {
    struct Case {
        const char* text;
        std::optional<int16_t> count;
    };
    const Case cases[] = {
        {"12", 12},       {"12abc", 12},
        {"", 0},          {"-2", 1},
        {"2.5", 2},       {"3.5", 4},
        {"4000", 4000},   {"40000", std::nullopt},
        {"32767", 32767}, {"-40000", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(readGHXCount(c.text), c.count) << c.text;
}

TEST(GHXBuilderRules, LengthsInRangeOrTheFallback) {
    struct Case {
        const char* text;
        bool metric;
        double fallback, value;
        bool rewrite;
    };
    const Case cases[] = {
        {"250", false, 200, 250, false},   {"10000", false, 200, 10000, false},
        {"10001", false, 0, 0, true},      // an extra length: its fallback is 0
        {"3048", true, 200, 10000, false}, // 3048 m is 10000 ft
        {"3049", true, 200, 200, true},    {"-5", false, 100, 100, true},
        {"-", false, 100, 0, false}, // not a number: 0, text kept
        {"12abc", false, 200, 0, false},   {"61", true, 200, 61 / 0.3048, false},
    };
    for (const Case& c : cases) {
        const GHXLengthEntry e = readGHXLength(c.text, c.metric, c.fallback);
        EXPECT_NEAR(e.value, c.value, 1e-9) << c.text;
        EXPECT_EQ(e.rewrite, c.rewrite) << c.text;
    }
    // Leaving at 0: the fallback only when the text itself reads as 0.
    EXPECT_EQ(leaveGHXLength("12abc", 0, 200), 0);
    EXPECT_EQ(leaveGHXLength("0.0", 0, 200), 200);
    EXPECT_EQ(leaveGHXLength("", 0, 300), 300);
    EXPECT_EQ(leaveGHXLength("", 55, 300), 55);
}

TEST_F(NetworkTest, GroupNameTakesTheSmallestFreeNumber) {
    EXPECT_EQ(proposeGroupName(net, "GHX Module"), "GHX Module #01");
    add(PipePairUnit);
    add(PipePairUnit);
    net.pipingUnits[0]->groupName = "GHX Module #01";
    net.pipingUnits[1]->groupName = "GHX Module #03";
    EXPECT_EQ(proposeGroupName(net, "GHX Module"), "GHX Module #02");
    EXPECT_EQ(proposeGroupName(net, "Manifold"), "Manifold #01");
}

TEST(GHXBuilderRules, SeededFromThePresetsOfTheModuleType) {
    const AutomationPresets presets;
    const GHXModuleOptions module = GHXModuleOptions::fromPresets(presets, GHXModuleType, "GHX Module #01");
    EXPECT_EQ(module.sectionOutletNumber, 8);
    EXPECT_EQ(module.returnType, kReverseReturn);
    EXPECT_EQ(module.oneWayCircuitLength, 300);
    EXPECT_EQ(module.circuitPipeSize, 4);
    EXPECT_EQ(module.leadPipeSize, 7);
    const GHXModuleOptions pre =
        GHXModuleOptions::fromPresets(presets, PreSubheaderModuleType, "Pre Manifold #01");
    EXPECT_EQ(pre.sectionOutletNumber, 5);
    EXPECT_EQ(pre.sectionOutletPipeSize, 9);
    EXPECT_EQ(pre.leadPipeSize, 11);
    EXPECT_EQ(pre.returnType, kDirectReturn);
    EXPECT_EQ(pre.oneWayCircuitLength, 0) << "circuit values belong to GHX modules";
}

namespace {

class BuilderDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        loadPipingTexts();
        mainWindowHost().setUnitMenus(true, false);
    }
    void TearDown() override { mainWindowHost().setUnitMenus(true, false); }

    frmGHXModuleOptions& open(int16_t moduleType, bool metric = false) {
        mainWindowHost().setUnitMenus(true, metric);
        dialog = std::make_unique<frmGHXModuleOptions>();
        dialog->options = GHXModuleOptions::fromPresets(AutomationPresets(), moduleType, "Group #01");
        dialog->show();
        return *dialog;
    }
    template <typename T> T* child(const QString& name) {
        T* w = dialog->findChild<T*>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    void type(const QString& box, const QString& text) {
        QLineEdit* e = child<QLineEdit>(box);
        e->setFocus();
        e->selectAll();
        if (text.isEmpty())
            QTest::keyClick(e, Qt::Key_Backspace);
        else
            QTest::keyClicks(e, text);
    }
    void choose(const QString& comboName, const QString& text) {
        QComboBox* c = child<QComboBox>(comboName);
        const int i = c->findText(text);
        ASSERT_GE(i, 0) << text.toStdString();
        c->setCurrentIndex(i);
        emit c->activated(i);
    }

    std::unique_ptr<frmGHXModuleOptions> dialog;
};

} // namespace

TEST_F(BuilderDialogTest, SubheaderShowsOutletRowsOnly) {
    open(SubheaderModuleType);
    EXPECT_EQ(dialog->windowTitle(), "GHX Module and Manifold Builder");
    EXPECT_EQ(dialog->height(), 6000 / 15);
    EXPECT_EQ(child<QLabel>("lblCircuitNumber")->text(), "Number of Outlets:");
    EXPECT_EQ(child<QLabel>("lblSectionOutletSeparation")->text(), "Outlet Separation (ft):");
    EXPECT_EQ(child<QLabel>("lblSectionOutletPipeSize")->text(), "Outlet Pipe Size:");
    EXPECT_FALSE(child<QLineEdit>("txtCircuitLength")->isVisible());
    EXPECT_FALSE(child<QComboBox>("cbxCircuitPipeSize")->isVisible());
    EXPECT_FALSE(child<QLineEdit>("txtCircuitsPerParallelLoop")->isVisible());
    // The outlet pipe lists take the place of the circuit-length row.
    EXPECT_EQ(child<QComboBox>("cbxSectionOutletPipeType")->y(), child<QLineEdit>("txtCircuitLength")->y());
    QComboBox* returnType = child<QComboBox>("cbxReturnType");
    EXPECT_FALSE(returnType->isEnabled());
    EXPECT_EQ(returnType->currentText(), "Direct Return");
    EXPECT_EQ(child<QLineEdit>("txtGroupName")->text(), "Group #01");
    EXPECT_EQ(child<QLineEdit>("txtCircuitNumber")->text(), "5");
    EXPECT_EQ(child<QComboBox>("cbxSectionOutletPipeSize")->currentText(), "2 in. (50 mm)");
    EXPECT_EQ(child<QComboBox>("cbxLeadPipeType")->currentText(), "SDR11");
}

TEST_F(BuilderDialogTest, MetricShowsMetresAndHandsBackTheFeetUntouched) {
    open(GHXModuleType, true);
    EXPECT_EQ(dialog->height(), 7400 / 15);
    EXPECT_EQ(child<QLabel>("lblCircuitLength")->text(), "One-way Circuit Length (m):");
    dialog->options.oneWayCircuitLength = 300;
    EXPECT_EQ(child<QLineEdit>("txtCircuitLength")->text(), "91.4");
    EXPECT_TRUE(dialog->GHXBuilderCancelPressed());
    child<QPushButton>("OKButton")->click();
    EXPECT_FALSE(dialog->GHXBuilderCancelPressed());
    EXPECT_EQ(dialog->options.oneWayCircuitLength, 300) << "no read-back of the rounded 91.4 m";
}

TEST_F(BuilderDialogTest, EntriesFollowTheRules) {
    open(GHXModuleType, true);
    type("txtCircuitLength", "3049");
    EXPECT_EQ(dialog->options.oneWayCircuitLength, 200);
    EXPECT_EQ(child<QLineEdit>("txtCircuitLength")->text(), "61.0");
    type("txtLeadPipeDistance", "3048");
    EXPECT_NEAR(dialog->options.leadPipeDistance, 10000, 1e-9);
    type("txtCircuitNumber", "-2");
    EXPECT_EQ(dialog->options.sectionOutletNumber, 1);
    EXPECT_EQ(child<QLineEdit>("txtCircuitNumber")->text(), "1");
    type("txtCircuitNumber", "40000");
    EXPECT_EQ(dialog->options.sectionOutletNumber, 4000) << "the fifth digit is past 32767";
    type("txtCircuitNumber", "");
    emit child<QLineEdit>("txtCircuitNumber")->editingFinished();
    EXPECT_EQ(dialog->options.sectionOutletNumber, 1);
    type("txtSectionOutletSeparation", "12abc");
    EXPECT_EQ(dialog->options.sectionOutletSeparation, 0);
    emit child<QLineEdit>("txtSectionOutletSeparation")->editingFinished();
    EXPECT_EQ(dialog->options.sectionOutletSeparation, 0);
    EXPECT_EQ(child<QLineEdit>("txtSectionOutletSeparation")->text(), "0.0");
    emit child<QLineEdit>("txtSectionOutletSeparation")->editingFinished();
    EXPECT_EQ(dialog->options.sectionOutletSeparation, 300);
    type("txtGroupName", "North field");
    EXPECT_EQ(dialog->options.groupName, "North field");
}

TEST_F(BuilderDialogTest, ChoicesSetTheirProperties) {
    open(GHXModuleType);
    choose("cbxSectionOutletPipeSize", "3 in. (80 mm)");
    EXPECT_EQ(dialog->options.sectionOutletPipeSize, 9);
    EXPECT_EQ(dialog->options.leadPipeSize, 9) << "the runout takes the header size";
    EXPECT_EQ(child<QComboBox>("cbxLeadPipeSize")->currentText(), "3 in. (80 mm)");
    choose("cbxCircuitPipeType", "SDR9");
    EXPECT_EQ(dialog->options.circuitPipeType, 0);
    choose("cbxReturnType", "Direct Return");
    EXPECT_TRUE(child<QLineEdit>("txtCircuitsPerParallelLoop")->isEnabled());
    type("txtCircuitsPerParallelLoop", "4");
    EXPECT_EQ(dialog->options.circuitsPerParallelLoop, 4);
    choose("cbxReturnType", "Reverse Return");
    EXPECT_EQ(dialog->options.returnType, kReverseReturn);
    EXPECT_EQ(dialog->options.circuitsPerParallelLoop, 1);
    EXPECT_FALSE(child<QLineEdit>("txtCircuitsPerParallelLoop")->isEnabled());
    EXPECT_EQ(child<QLineEdit>("txtCircuitsPerParallelLoop")->text(), "1");
    child<QPushButton>("CancelButton")->click();
    EXPECT_TRUE(dialog->GHXBuilderCancelPressed());
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
}

// A typed length or count its rule refuses is said on leaving, naming the
// input; the dialog's own steps still decide what it holds.
TEST_F(BuilderDialogTest, RefusedEntriesAreNamedOnLeaving) {
    open(GHXModuleType);
    choose("cbxReturnType", "Direct Return");
    struct Case {
        const char* box;
        const char* typed;
        const char* named; // nullptr: nothing said
    };
    const Case cases[] = {
        {"txtCircuitLength", "20000", "One-way Circuit Length"},
        {"txtCircuitLength", "250", nullptr},
        {"txtSectionOutletSeparation", "12abc", "Circuit Separation"},
        {"txtCircuitNumber", "-2", "Number of Circuits"},
        {"txtCircuitsPerParallelLoop", "0", "Circuits per Parallel Loop"},
        {"txtCircuitsPerOneWayLength", "3", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " <- " + c.typed);
        clearMsgBoxLog();
        type(QString::fromLatin1(c.box), QString::fromLatin1(c.typed));
        QFocusEvent out(QEvent::FocusOut);
        QApplication::sendEvent(child<QLineEdit>(QString::fromLatin1(c.box)), &out);
        const QString wrong = coverage::saidOtherThan(c.named);
        EXPECT_TRUE(wrong.isEmpty()) << wrong.toStdString();
    }
    EXPECT_EQ(dialog->options.oneWayCircuitLength, 250);
}
