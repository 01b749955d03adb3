// Every window the main menu opens, the three design windows and the loads
// windows among them: each box held by a rule tells the user, naming the
// input, when it refuses or replaces what was typed (text that is no number,
// a number below or above its range), and then shows what the window holds.
// The box mechanism says it, once for every window; a window that replaces a
// value in a way of its own, in silence, fails here.

#include "DesignWindowsFixture.h"

#include "common/tests/RuleCoverage.h"

using namespace cvn;
using namespace cvn::app::test;

namespace {

// The main menu's items that open a window with boxes.
const char* const kWindowsWithBoxes[] = {
    "NewBorehole",
    "NewHorizontal",
    "NewEnergySlab",
    "NewSurfaceWater",
    "mnuFinance",
    "mnuThermalConductivity",
    "mnuPipingSystemBuilder",
    "mnuPiping",
    "mnuAvgBlock",
    "mnuZoneManage",
    "mnuMonthlyLoadsImport",
    "EditAdd",
    "mnuDiffCalc",
    "mnuEqvHours",
    "mnuPumpPowerCalc",
    "mnuGridBuilder",
    "mnuCoaxialBTRCalculator",
};

struct EveryBox : DesignWindows, ::testing::WithParamInterface<const char*> {};

std::string itemName(const ::testing::TestParamInfo<const char*>& info) {
    return info.param;
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Menu, EveryBox, ::testing::ValuesIn(kWindowsWithBoxes), itemName);

TEST_P(EveryBox, EveryRefusedEntrySaysSoNamingItsInput) {
    const QList<QWidget*> before = QApplication::topLevelWidgets();
    trigger(GetParam());
    QWidget* opened = w->ActiveForm();
    // A window of its own (not a child of the main window's area).
    for (QWidget* t : QApplication::topLevelWidgets())
        if (!before.contains(t) && t->isVisible() && t != w.get()) opened = t;
    ASSERT_NE(opened, nullptr) << GetParam();
    int boxes = 0;
    for (QWidget* x : inputWidgets(opened))
        if (boundRule(x)) ++boxes;
    EXPECT_GT(boxes, 0) << "no box held by a rule";
    const QStringList problems = coverage::boxesThatDoNotSayWhy(opened);
    EXPECT_TRUE(problems.isEmpty()) << problems.size() << " entries:\n  "
                                    << problems.join(QStringLiteral("\n  ")).toStdString();
}
