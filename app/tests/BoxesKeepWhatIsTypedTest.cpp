// A box shows what the user types while it is typed: no keystroke makes the
// box write another text into itself, nor shows a message. A value the
// design cannot hold is refused or replaced when the box is left, naming the
// input. Every numeric box of the design windows is walked in each layout
// the windows offer (the frames of one bore, arrangement or loop style only
// show their boxes there), typing a value its rule takes, and the value it
// shows, key by key.

#include "DesignWindowsFixture.h"

#include "common/tests/RuleCoverage.h"

#include "common/core/Format.h"
#include "common/core/InputRules.h"
#include "common/ui/InputWidgets.h"
#include "common/ui/NumericBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStackedWidget>

using namespace cvn;
using namespace cvn::app::test;

namespace {

struct Layout {
    const char* name;
    const char* newItem;
    const char* option; // the option button that makes the layout, or none
    // A bore wide enough for the layout's pipes, typed before its option is
    // chosen (a new design's bore holds one U-tube of its pipes), or none.
    const char* bore = nullptr;
};

const Layout kLayouts[] = {
    {"BoreholeSingleU", "NewBorehole", nullptr},
    {"BoreholeDoubleU", "NewBorehole", "PIConfigurationOption_1", "6"},
    {"BoreholeCoaxial", "NewBorehole", "PIConfigurationOption_3"},
    {"HorizontalTrench", "NewHorizontal", nullptr},
    {"HorizontalSlinky", "NewHorizontal", "PAConfigurationOption_3"},
    {"EnergySlab", "NewEnergySlab", nullptr},
    {"SurfaceWaterCoil", "NewSurfaceWater", nullptr},
    {"SurfaceWaterSlinky", "NewSurfaceWater", "PISlinkyOption_1"},
};

std::string layoutName(const ::testing::TestParamInfo<Layout>& info) {
    return info.param.name;
}
void PrintTo(const Layout& l, std::ostream* os) {
    *os << l.name;
}

// A box of the layout (on its page, whichever page is on show).
bool shownByLayout(QWidget* box, QWidget* window) {
    for (QWidget* p = box; p && p != window; p = p->parentWidget())
        if (p->isHidden() && !qobject_cast<QStackedWidget*>(p->parentWidget())) return false;
    return true;
}

// A value inside the box's rule, as the box shows it (English units): the
// middle of a closed range, of a range of many decades its middle by
// logarithm.
QString insideText(QLineEdit* e) {
    const InputRule* r = boundRule(e);
    if (!r) return {};
    const double lo = r->min.value_or(0), hi = r->max.value_or(lo + 100);
    double v = lo >= 0 && hi > 1000 * std::max(lo, 1e-3) ? std::sqrt(std::max(lo, 1e-3) * hi) : (lo + hi) / 2;
    if (r->integer) v = std::round(v);
    if (!r->accepts(v)) return {};
    double shown = r->unit.toDisplay(v, false);
    if (NumericBox* box = numericBoxOf(e)) {
        const BoxConfig& c = box->config();
        shown = c.shownFromHeld && c.heldFromShown ? c.shownFromHeld(v, false) : c.unit.toDisplay(v, false);
    }
    return QString::number(shown, 'g', 6);
}

// The boxes of a window a user can type a number into: each held by a rule
// (a numeric box, or a rule over an edit of its own), enabled and shown.
std::vector<QLineEdit*> numericBoxes(QWidget* window) {
    std::vector<QLineEdit*> out;
    for (QWidget* x : inputWidgets(window))
        if (auto* e = qobject_cast<QLineEdit*>(x);
            e && boundRule(e) && e->isEnabled() && !e->isReadOnly() && shownByLayout(e, window))
            out.push_back(e);
    return out;
}

struct TypedKeys : DesignWindows, ::testing::WithParamInterface<Layout> {
    // Each key of `text` typed into e in turn (the old text selected and
    // deleted first): what the box shows against what was typed, and any
    // message, after each key; then the box is left.
    void typeKeyByKey(QLineEdit* e, const QString& text, QStringList& faults) {
        QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(e, &in);
        e->selectAll();
        QKeyEvent erase(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
        QApplication::sendEvent(e, &erase);
        messages.clear();
        QString typed;
        for (const QChar ch : text) {
            typed += ch;
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(e, &press);
            QApplication::processEvents();
            const QString where = e->objectName() + QStringLiteral(" typing \"") + text +
                                  QStringLiteral("\", at \"") + typed + u'"';
            if (e->text() != typed) {
                faults << where + QStringLiteral(": shows \"") + e->text() + u'"';
                break;
            }
            if (!messages.isEmpty()) {
                faults << where + QStringLiteral(": said ") + messages.join(u'|');
                break;
            }
        }
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(e, &out);
        QApplication::processEvents();
    }
};

} // namespace

INSTANTIATE_TEST_SUITE_P(Layouts, TypedKeys, ::testing::ValuesIn(kLayouts), layoutName);

TEST_P(TypedKeys, EveryBoxShowsEachKeyAsTyped) {
    const Layout& l = GetParam();
    trigger(l.newItem);
    QWidget* design = w->ActiveForm();
    ASSERT_NE(D(design), nullptr);
    if (l.bore) type(design, "PIBoreholeDiameterText", QString::fromLatin1(l.bore));
    if (l.option) {
        auto* option = design->findChild<QRadioButton*>(QString::fromLatin1(l.option));
        ASSERT_NE(option, nullptr) << l.option;
        option->click();
        QApplication::processEvents();
        ASSERT_TRUE(option->isChecked()) << l.option << " not taken: " << messages.join(u'|').toStdString();
    }
    QStringList faults;
    const std::vector<QLineEdit*> boxes = numericBoxes(design);
    for (QLineEdit* e : boxes)
        for (const QString& text : {e->text().trimmed(), insideText(e)})
            if (!text.isEmpty()) typeKeyByKey(e, text, faults);
    EXPECT_GT(boxes.size(), 10u);
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " boxes:\n  "
                                  << faults.join(QStringLiteral("\n  ")).toStdString();
}

namespace {

// The other windows of the main menu with numeric boxes (the loads windows,
// the tools and calculators): the box mechanism is theirs too. (The monthly
// loads import offers no box to type into until it has read a file; the
// grid builder none until it holds a point, which its "+" adds.)
struct TypedKeysElsewhere : TypedKeys {};

} // namespace

INSTANTIATE_TEST_SUITE_P(
    Menu, TypedKeysElsewhere,
    ::testing::Values(Layout{"mnuFinance", "mnuFinance", nullptr},
                      Layout{"mnuThermalConductivity", "mnuThermalConductivity", nullptr},
                      Layout{"mnuPipingSystemBuilder", "mnuPipingSystemBuilder", nullptr},
                      Layout{"mnuPiping", "mnuPiping", nullptr},
                      Layout{"mnuAvgBlock", "mnuAvgBlock", "LONewCommand"},
                      Layout{"mnuZoneManage", "mnuZoneManage", "LONewCommand"},
                      Layout{"mnuDiffCalc", "mnuDiffCalc", nullptr},
                      Layout{"mnuEqvHours", "mnuEqvHours", nullptr},
                      Layout{"mnuPumpPowerCalc", "mnuPumpPowerCalc", nullptr},
                      Layout{"mnuGridBuilder", "mnuGridBuilder", "cmdGridPoint_0"},
                      Layout{"mnuCoaxialBTRCalculator", "mnuCoaxialBTRCalculator", nullptr}),
    layoutName);

TEST_P(TypedKeysElsewhere, EveryBoxShowsEachKeyAsTyped) {
    const QList<QWidget*> before = QApplication::topLevelWidgets();
    trigger(GetParam().newItem);
    QWidget* opened = w->ActiveForm();
    for (QWidget* t : QApplication::topLevelWidgets())
        if (!before.contains(t) && t->isVisible() && t != w.get()) opened = t;
    ASSERT_NE(opened, nullptr);
    if (GetParam().option) click(opened, GetParam().option);
    QStringList faults;
    const std::vector<QLineEdit*> boxes = numericBoxes(opened);
    for (QLineEdit* e : boxes)
        for (const QString& text : {e->text().trimmed(), insideText(e)})
            if (!text.isEmpty()) typeKeyByKey(e, text, faults);
    EXPECT_GT(boxes.size(), 0u);
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " boxes:\n  "
                                  << faults.join(QStringLiteral("\n  ")).toStdString();
}

// A value other than 0 held by a box is never shown as 0, however small:
// the box would then read 0 back when it is next left (an empty entry,
// replaced by its default), and shows another value than the design holds.
// Each box takes the smallest value its rule allows below its pattern's
// last digit, is left, and the window is switched to metric units and back.
TEST_P(TypedKeys, NoBoxShowsASmallValueAsZero) {
    const Layout& l = GetParam();
    trigger(l.newItem);
    QWidget* design = w->ActiveForm();
    ASSERT_NE(D(design), nullptr);
    if (l.bore) type(design, "PIBoreholeDiameterText", QString::fromLatin1(l.bore));
    if (l.option) {
        auto* option = design->findChild<QRadioButton*>(QString::fromLatin1(l.option));
        ASSERT_NE(option, nullptr) << l.option;
        option->click();
        QApplication::processEvents();
        ASSERT_TRUE(option->isChecked()) << l.option << " not taken: " << messages.join(u'|').toStdString();
    }
    auto* metric = design->findChild<QCheckBox*>(QStringLiteral("MetricCheck"));
    ASSERT_NE(metric, nullptr);
    QStringList faults;
    int small = 0;
    for (QLineEdit* e : numericBoxes(design)) {
        NumericBox* box = numericBoxOf(e);
        const InputRule* r = boundRule(e);
        if (!box || !r || !e->isEnabled() || e->isReadOnly()) continue; // an earlier entry turned it off
        const BoxConfig& c = box->config();
        const auto shown = [&](double held) {
            return c.shownFromHeld && c.heldFromShown ? c.shownFromHeld(held, false)
                                                      : c.unit.toDisplay(held, false);
        };
        // The smallest value the rule takes that the pattern rounds to 0.
        std::optional<double> tiny;
        for (const double v :
             {r->leastNonZero.value_or(0.0), std::max(r->min.value_or(0.0), 0.0) + 1e-4, 1e-4})
            if (v != 0 && r->accepts(v) &&
                Format(shown(v), c.pattern).contains(QRegularExpression(QStringLiteral("^[-+]?0*\\.?0*$")))) {
                tiny = v;
                break;
            }
        if (!tiny) continue;
        messages.clear();
        coverage::typeAsUser(e, QString::number(shown(*tiny), 'g', 12));
        QApplication::processEvents();
        if (!messages.isEmpty()) continue; // refused with the others (a relation of inputs), said so
        ++small;
        metric->click();
        QApplication::processEvents();
        metric->click();
        QApplication::processEvents();
        bool ok = false;
        const double v = e->text().remove(u',').toDouble(&ok);
        if (ok && v == 0)
            faults << e->objectName() + QStringLiteral(" holding ") + QString::number(shown(*tiny), 'g', 6) +
                          QStringLiteral(" shows \"") + e->text() + u'"';
    }
    EXPECT_GT(small, 0);
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " boxes:\n  "
                                  << faults.join(QStringLiteral("\n  ")).toStdString();
}
