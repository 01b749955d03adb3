#include "common/core/Resources.h"
#include "common/tests/InputChanges.h"
#include "common/tests/RuleCoverage.h"
#include "common/ui/MainWindowHost.h"
#include "common/ui/MessageBox.h"
#include "tools/ui/frmDiffusivityCalc.h"
#include "tools/ui/frmEqvHoursCalc.h"
#include "tools/ui/frmPumpPowerCalc.h"

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <memory>

using namespace cvn;
using namespace cvn::tools;

namespace {

class CalculatorWindows : public ::testing::Test {
protected:
    void SetUp() override {
        if (loadResourceLibrary(1033) == 0) GTEST_SKIP() << "the English language library is not built";
    }
    static QLineEdit* box(QWidget& w, const char* name, int i) {
        auto* e = w.findChild<QLineEdit*>(QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(i));
        EXPECT_NE(e, nullptr) << name << i;
        return e;
    }
    static QString unit(QWidget& w, const char* name, int i) {
        auto* l = w.findChild<QLabel*>(QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(i));
        return l ? l->text() : QString();
    }
    static void type(QLineEdit* e, const QString& text) {
        e->setFocus();
        e->selectAll();
        e->setText(text); // runs the change handling as typing does
    }
    // Typed and left, as a user moves on to the next box: what was typed is
    // judged on leaving.
    static void enter(QLineEdit* e, const QString& text) { cvn::test::typeAndLeave(e, text); }
};

TEST_F(CalculatorWindows, DiffusivityOpensWithDrySoilInBothUnitSystems) {
    frmDiffusivityCalc w;
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Diffusivity Calculator"));
    const char* t = "txtDiffCalc";
    EXPECT_EQ(box(w, t, 0)->text(), QStringLiteral("1.56"));
    EXPECT_EQ(box(w, t, 1)->text(), QStringLiteral("1.30"));
    EXPECT_EQ(box(w, t, 2)->text(), QStringLiteral("0.200"));
    EXPECT_EQ(box(w, t, 3)->text(), QStringLiteral("100.0"));
    EXPECT_EQ(box(w, t, 4)->text(), QStringLiteral("0.0"));
    EXPECT_EQ(unit(w, "lblDiffCalcUnits", 0), QStringLiteral("ft^2/day"));
    w.MetricCheck()->setChecked(true);
    // 1.56 / 10.7639104; 1.3 / 0.5777892; 0.2 * 4.1868; 100 * 16.01846
    EXPECT_EQ(box(w, t, 0)->text(), QStringLiteral("0.145"));
    EXPECT_EQ(box(w, t, 1)->text(), QStringLiteral("2.25"));
    EXPECT_EQ(box(w, t, 2)->text(), QStringLiteral("0.837"));
    EXPECT_EQ(box(w, t, 3)->text(), QStringLiteral("1601.8"));
    EXPECT_EQ(unit(w, "lblDiffCalcUnits", 3), QStringLiteral("kg/m^3"));
    // Switching shows; it stores nothing.
    EXPECT_DOUBLE_EQ(w.sample().drySpecificHeat, 0.2);
    // The 0.837 shown typed back is no change; typed after another entry
    // it stores 0.837 / 4.1868.
    enter(box(w, t, 2), QStringLiteral("0.837"));
    EXPECT_DOUBLE_EQ(w.sample().drySpecificHeat, 0.2);
    enter(box(w, t, 2), QStringLiteral("0.83"));
    enter(box(w, t, 2), QStringLiteral("0.837"));
    EXPECT_NEAR(w.sample().drySpecificHeat, 0.19991402, 1e-8);
}

TEST_F(CalculatorWindows, DiffusivityEntriesRangesAndResultBox) {
    frmDiffusivityCalc w;
    const char* t = "txtDiffCalc";
    // 10 % moisture: 31.2 / (96.24 * 0.28) = 1.1578
    enter(box(w, t, 4), QStringLiteral("10"));
    EXPECT_EQ(box(w, t, 0)->text(), QStringLiteral("1.16"));
    // 101 % is refused: the moisture goes back to 0, which the box shows as "0".
    enter(box(w, t, 4), QStringLiteral("101"));
    EXPECT_EQ(box(w, t, 4)->text(), QStringLiteral("0"));
    EXPECT_DOUBLE_EQ(w.sample().moisture, 0);
    EXPECT_EQ(box(w, t, 0)->text(), QStringLiteral("1.56"));
    enter(box(w, t, 3), QStringLiteral("10001"));
    EXPECT_EQ(box(w, t, 3)->text(), QStringLiteral("165.0"));
    EXPECT_DOUBLE_EQ(w.sample().dryDensity, 165);
    enter(box(w, t, 3), QStringLiteral("100"));
    // Whatever is typed into the result box gives way to the calculation.
    enter(box(w, t, 0), QStringLiteral("5"));
    EXPECT_EQ(box(w, t, 0)->text(), QStringLiteral("1.56"));
    // Text that is not a number is refused as a number out of range is, said
    // naming the input: the rule's 1.3 takes its place, and the box shows it.
    clearMsgBoxLog();
    enter(box(w, t, 1), QStringLiteral("abc"));
    EXPECT_DOUBLE_EQ(w.sample().conductivity, 1.3);
    EXPECT_EQ(box(w, t, 1)->text(), QStringLiteral("1.30"));
    EXPECT_EQ(box(w, t, 0)->text(), QStringLiteral("1.56"));
    const QString wrong = coverage::saidOtherThan("Thermal Conductivity");
    EXPECT_TRUE(wrong.isEmpty()) << wrong.toStdString();
    EXPECT_EQ(msgBoxLog().size(), 1);
}

TEST_F(CalculatorWindows, DiffusivityAboveTheResultRangeIsShownNotFoughtOver) {
    frmDiffusivityCalc w;
    // 900 * 24 / (100 * 0.2) = 1080 ft2/day, above the 1000 the result box accepts.
    type(box(w, "txtDiffCalc", 1), QStringLiteral("900"));
    EXPECT_DOUBLE_EQ(w.diffusivity(), 1080.0);
    EXPECT_EQ(box(w, "txtDiffCalc", 0)->text(), QStringLiteral("1080.00"));
    // The least density a box takes, 1 lb/ft3, gives a huge result the same
    // way: 900 * 24 / (1 * 0.2).
    type(box(w, "txtDiffCalc", 3), QStringLiteral("1"));
    EXPECT_NEAR(w.diffusivity(), 108000.0, 1e-6);
    w.MetricCheck()->setChecked(true);
    EXPECT_EQ(box(w, "txtDiffCalc", 0)->text(), QStringLiteral("10033.528")); // 108000 / 10.7639104
}

TEST_F(CalculatorWindows, PumpPowerDefaultsRangesAndUnits) {
    frmPumpPowerCalc w;
    const char* t = "txtPumpPowerCalc";
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Pump Power Calculator"));
    // 50 ft * 100 gpm / (3960 * 0.8) = 1.578 hp
    EXPECT_NEAR(w.requiredPower(), 5000.0 / 3168.0, 1e-12);
    EXPECT_EQ(box(w, t, 0)->text(), QStringLiteral("1.6"));
    EXPECT_EQ(unit(w, "lblPumpPowerCalcUnits", 0), QStringLiteral("hP"));
    w.MetricCheck()->setChecked(true);
    EXPECT_EQ(box(w, t, 0)->text(), QStringLiteral("1.2"));   // 1.578 * 0.74571
    EXPECT_EQ(box(w, t, 1)->text(), QStringLiteral("149.5")); // 50 * 2.9890669
    EXPECT_EQ(box(w, t, 2)->text(), QStringLiteral("378.5")); // 100 * 3.785412
    // Limits hold in stored units: 29890 kPa is 9999.8 ft, 29891 kPa 10000.1 ft.
    enter(box(w, t, 1), QStringLiteral("29890"));
    EXPECT_NEAR(w.pumpHead(), 29890 / 2.9890669, 1e-9);
    enter(box(w, t, 1), QStringLiteral("29891"));
    EXPECT_EQ(box(w, t, 1)->text(), QStringLiteral("149.5"));
    w.MetricCheck()->setChecked(false);
    EXPECT_DOUBLE_EQ(w.pumpHead(), 50);
    for (const char* bad : {"0", "-3", "100.5"}) {
        enter(box(w, t, 3), QString::fromLatin1(bad));
        EXPECT_EQ(box(w, t, 3)->text(), QStringLiteral("80.0")) << bad;
        EXPECT_DOUBLE_EQ(w.pumpEfficiency(), 80) << bad;
    }
    enter(box(w, t, 3), QStringLiteral("100"));
    EXPECT_NEAR(w.requiredPower(), 5000.0 / 3960.0, 1e-12);
    // An emptied box calculates nothing until it is left; left empty, it
    // takes the 100 gpm of its rule and says so.
    type(box(w, t, 2), QString());
    EXPECT_NEAR(w.requiredPower(), 5000.0 / 3960.0, 1e-12);
    clearMsgBoxLog();
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(box(w, t, 2), &out);
    EXPECT_EQ(box(w, t, 2)->text(), QStringLiteral("100.0"));
    EXPECT_NEAR(w.requiredPower(), 5000.0 / 3960.0, 1e-12);
    const QString wrong = coverage::saidOtherThan("Flow Rate");
    EXPECT_TRUE(wrong.isEmpty()) << wrong.toStdString();
}

TEST_F(CalculatorWindows, FullLoadHoursCalculateHandsOnThePartLoadFactor) {
    frmEqvHoursCalc w;
    double factor = -1;
    w.partLoadFactorCalculated = [&](double f) { factor = f; };
    const char* t = "txtEqvHours";
    EXPECT_EQ(box(w, t, 0)->text(), QStringLiteral("0.0"));
    EXPECT_EQ(box(w, t, 13)->text(), QStringLiteral("0"));
    EXPECT_EQ(unit(w, "lblEqvHoursUnits", 0), QStringLiteral("kBtu/hr"));
    // Calculate without a peak gives 0 hours and hands nothing on.
    w.findChild<QPushButton*>(QStringLiteral("cmdEqvHours_0"))->click();
    EXPECT_EQ(factor, -1);
    const double months[12] = {5000, 8000, 12000, 15000, 20000, 25000, 25000, 22000, 15000, 9000, 6000, 5000};
    type(box(w, t, 0), QStringLiteral("100"));
    for (int m = 1; m <= 12; ++m)
        type(box(w, t, m), QString::number(months[m - 1]));
    w.findChild<QPushButton*>(QStringLiteral("cmdEqvHours_0"))->click();
    // 167000 kBtu / 100 kBtu/h; June (the earlier of the tie) 25000 / (30 * 100 * 24)
    EXPECT_EQ(box(w, t, 13)->text(), QStringLiteral("1670"));
    EXPECT_NEAR(w.eqvHours, 1670.0, 1e-9);
    EXPECT_NEAR(factor, 0.3472222, 1e-7);
    // A negative load is refused on leaving: 0.0, said naming the loads.
    clearMsgBoxLog();
    enter(box(w, t, 5), QStringLiteral("-5"));
    EXPECT_EQ(box(w, t, 5)->text(), QStringLiteral("0.0"));
    EXPECT_DOUBLE_EQ(w.monthlyLoads[5], 0);
    const QString wrong = coverage::saidOtherThan("Monthly Total Loads");
    EXPECT_TRUE(wrong.isEmpty()) << wrong.toStdString();
    // Clear empties everything but keeps the factor handed on.
    w.findChild<QPushButton*>(QStringLiteral("cmdEqvHours_2"))->click();
    EXPECT_EQ(box(w, t, 6)->text(), QStringLiteral("0.0"));
    EXPECT_EQ(w.fullLoad, 0);
    EXPECT_NEAR(factor, 0.3472222, 1e-7);
    // Metric entry: 29.3 kW is 29.3 / 0.2931 kBtu/h.
    w.MetricCheck()->setChecked(true);
    type(box(w, t, 0), QStringLiteral("29.3"));
    EXPECT_NEAR(w.fullLoad, 99.965882, 1e-6);
}

// The result box takes whole hours of a year typed over the calculated
// ones (what the loads windows' transfer reads); anything else is refused,
// naming it, and the hours held stay to every digit.
TEST_F(CalculatorWindows, FullLoadHoursBoxTakesWholeHoursOfAYear) {
    frmEqvHoursCalc w;
    const char* t = "txtEqvHours";
    type(box(w, t, 0), QStringLiteral("100"));
    type(box(w, t, 1), QStringLiteral("74400")); // every hour of January at the peak
    type(box(w, t, 2), QStringLiteral("49056"));
    w.findChild<QPushButton*>(QStringLiteral("cmdEqvHours_0"))->click();
    EXPECT_NEAR(w.eqvHours, 1234.56, 1e-9); // 123456 kBtu / 100 kBtu/h
    QLineEdit* hours = box(w, t, 13);
    EXPECT_EQ(hours->text(), QStringLiteral("1235"));
    const double held = w.eqvHours;
    const struct {
        const char* typed;
        const char* why;
    } refused[] = {
        {"-5", "Full-Load Hours must be between 0 h and 8760 h."},
        {"abc", "Full-Load Hours: \"abc\" is not a number."},
        {"3.5", "Full-Load Hours must be a whole number."},
        {"1e308", "Full-Load Hours must be between 0 h and 8760 h."},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.typed);
        clearMsgBoxLog();
        enter(hours, QString::fromLatin1(r.typed));
        EXPECT_EQ(w.eqvHours, held);
        EXPECT_EQ(hours->text(), QStringLiteral("1235"));
        ASSERT_EQ(msgBoxLog().size(), 1);
        EXPECT_EQ(msgBoxLog().front().text.toStdString(),
                  std::string(r.why) + "\nFull-Load Hours is kept at 1235.");
    }
    clearMsgBoxLog();
    enter(hours, QStringLiteral("2000"));
    EXPECT_EQ(w.eqvHours, 2000);
    EXPECT_TRUE(msgBoxLog().isEmpty());
}

// A result that is no number is shown as none, never as "inf" or "nan".
TEST(CalculatorResults, AResultThatIsNoNumberShowsAsNone) {
    EXPECT_EQ(resultText(std::numeric_limits<double>::infinity(), u"###0.00"), QStringLiteral("--"));
    EXPECT_EQ(resultText(-std::numeric_limits<double>::infinity(), u"###0.0"), QStringLiteral("--"));
    EXPECT_EQ(resultText(std::nan(""), u"###0.000"), QStringLiteral("--"));
    EXPECT_EQ(resultText(1.5, u"###0.00"), QStringLiteral("1.50"));
}

TEST_F(CalculatorWindows, FullLoadHoursPasteFillsMonthsFromTheBox) {
    frmEqvHoursCalc w;
    w.fullLoad = 10;
    QApplication::clipboard()->setText(QStringLiteral("100\r\n200\r\n300\r\n"));
    QLineEdit* november = box(w, "txtEqvHours", 11);
    november->setFocus();
    QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
    QApplication::sendEvent(november, &paste);
    EXPECT_DOUBLE_EQ(w.monthlyLoads[11], 100);
    EXPECT_DOUBLE_EQ(w.monthlyLoads[12], 200); // 300 goes beyond December
    EXPECT_NEAR(w.eqvHours, 30.0, 1e-12);      // (100 + 200) / 10
    EXPECT_EQ(box(w, "txtEqvHours", 13)->text(), QStringLiteral("30"));
}

// A value a calculator's rule refuses is replaced and the window says why,
// naming the input; an accepted one says nothing. All three calculators.
TEST_F(CalculatorWindows, RefusedEntriesAreReplacedNamingTheInput) {
    struct Case {
        std::function<QWidget*()> open;
        const char* box;
        int index;
        const char* typed;
        const char* shown;
        const char* named; // nullptr: accepted, no message
    };
    const auto diffusivity = [] { return new frmDiffusivityCalc; };
    const auto pump = [] { return new frmPumpPowerCalc; };
    const auto hours = [] { return new frmEqvHoursCalc; };
    const Case cases[] = {
        {diffusivity, "txtDiffCalc", 1, "1001", "1.30", "Thermal Conductivity"},
        {diffusivity, "txtDiffCalc", 1, "1000", "1000", nullptr},
        {diffusivity, "txtDiffCalc", 2, "-1", "0.200", "Soil/Rock Specific Heat - Dry"},
        {diffusivity, "txtDiffCalc", 3, "10001", "165.0", "Soil/Rock Density - Dry"},
        {diffusivity, "txtDiffCalc", 4, "101", "0", "Moisture"},
        // Text that is no number: the box keeps what it held and shows it
        // again (the shown column is not read).
        {diffusivity, "txtDiffCalc", 1, "abc", "1.30", "Thermal Conductivity"},
        {diffusivity, "txtDiffCalc", 2, "abc", "0.200", "Soil/Rock Specific Heat - Dry"},
        {diffusivity, "txtDiffCalc", 3, "abc", "165.0", "Soil/Rock Density - Dry"},
        {diffusivity, "txtDiffCalc", 4, "abc", "0", "Moisture"},
        {pump, "txtPumpPowerCalc", 1, "abc", "50.0", "Pump Head"},
        {hours, "txtEqvHours", 0, "abc", "0.0", "Peak Hourly Load"},
        {hours, "txtEqvHours", 7, "abc", "0.0", "Monthly Total Loads"},
        {pump, "txtPumpPowerCalc", 1, "0", "50.0", "Pump Head"},
        {pump, "txtPumpPowerCalc", 2, "10001", "100.0", "Flow Rate"},
        {pump, "txtPumpPowerCalc", 3, "100.5", "80.0", "Pump Efficiency"},
        {pump, "txtPumpPowerCalc", 3, "100", "100", nullptr},
        {hours, "txtEqvHours", 0, "100001", "0.0", "Peak Hourly Load"},
        {hours, "txtEqvHours", 3, "-5", "0.0", "Monthly Total Loads"},
        {hours, "txtEqvHours", 3, "74400001", "0.0", "Monthly Total Loads"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " <- " + c.typed);
        std::unique_ptr<QWidget> w(c.open());
        clearMsgBoxLog();
        const QString before = box(*w, c.box, c.index)->text();
        enter(box(*w, c.box, c.index), QString::fromLatin1(c.typed));
        const bool noNumber = QLatin1String(c.typed) == QLatin1String("abc");
        if (noNumber)
            EXPECT_TRUE(coverage::showsTheSame(box(*w, c.box, c.index)->text(), before))
                << before.toStdString();
        else
            EXPECT_EQ(box(*w, c.box, c.index)->text(), QString::fromLatin1(c.shown));
        const QString wrong = coverage::saidOtherThan(c.named);
        EXPECT_TRUE(wrong.isEmpty()) << wrong.toStdString();
        // Said once: no second message about the value put in its place.
        if (c.named) {
            EXPECT_EQ(msgBoxLog().size(), 1);
        }
    }
}

// A month whose total its peak cannot give calculates nothing and names the
// month; so does a pasted one beyond its rule.
TEST_F(CalculatorWindows, FullLoadHoursNameAMonthItsPeakCannotGive) {
    frmEqvHoursCalc w;
    const char* t = "txtEqvHours";
    type(box(w, t, 0), QStringLiteral("10"));
    type(box(w, t, 2), QStringLiteral("6721")); // February: 28 * 24 * 10 = 6720 kBtu at most
    clearMsgBoxLog();
    w.findChild<QPushButton*>(QStringLiteral("cmdEqvHours_0"))->click();
    EXPECT_EQ(w.eqvHours, 0);
    ASSERT_EQ(msgBoxLog().size(), 1);
    EXPECT_TRUE(msgBoxLog().front().text.contains(QStringLiteral("February")))
        << msgBoxLog().front().text.toStdString();
    // Pasted: a load beyond any month leaves the month as it was, said
    // naming the month and what it keeps.
    QApplication::clipboard()->setText(QStringLiteral("100\r\n1e9\r\n"));
    clearMsgBoxLog();
    QLineEdit* january = box(w, t, 1);
    january->setFocus();
    QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
    QApplication::sendEvent(january, &paste);
    EXPECT_DOUBLE_EQ(w.monthlyLoads[1], 100);
    EXPECT_DOUBLE_EQ(w.monthlyLoads[2], 6721);
    EXPECT_EQ(box(w, t, 2)->text(), QStringLiteral("6721.0"));
    ASSERT_FALSE(msgBoxLog().isEmpty());
    const QString said = msgBoxLog().back().text;
    EXPECT_TRUE(said.startsWith(QStringLiteral("Monthly Total Loads"))) << said.toStdString();
    EXPECT_TRUE(said.endsWith(QStringLiteral("February is kept at 6721.0."))) << said.toStdString();
}

} // namespace
