// A box changes only its own input. Every box a user can type into, on every
// page of the three design windows (borehole, horizontal, surface water) in
// each layout they offer, is typed into, in a new design of its own, with
// values across its rule (its ends, values drawn at random between them, and
// what each other box of its unit holds and half of that) and left: it holds
// what was typed or what it held before (refused), no other input of the
// design changes, whatever rule relates the two (a rule over two inputs
// refuses the entry instead, naming both), and the window is unsaved exactly
// while the typed input holds another value than it was saved with. The
// designs are linked to a new Average Block Loads window, whose heating inlet
// (40 °F) lies above a new surface water design's winter water (39.2 °F);
// the focus passing through every box of such a design changes nothing and
// says nothing.

#include "DesignWindowsFixture.h"
#include "WorkedOutBoxes.h"

#include "common/tests/InputChanges.h"
#include "common/tests/RuleCoverage.h"

#include "common/core/InputRules.h"
#include "common/ui/InputWidgets.h"
#include "common/ui/NumericBox.h"
#include "designframe/ui/DesignFrame.h"

#include <QRadioButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <map>
#include <random>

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
    {"HorizontalTwoColumns", "NewHorizontal", "PAConfigurationOption_1"},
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

// Boxes that store an entry in a form of their own (said where it is not
// the value typed): the pipes in a trench, whole rows of its columns.
const QStringList kStoresItsOwnForm = {QStringLiteral("PAPipeNumberText")};

bool shownByLayout(QWidget* box, QWidget* window) {
    for (QWidget* p = box; p && p != window; p = p->parentWidget())
        if (p->isHidden() && !qobject_cast<QStackedWidget*>(p->parentWidget())) return false;
    return true;
}

bool typable(QLineEdit* e, QWidget* window) {
    return boundRule(e) && e->isEnabled() && !e->isReadOnly() && shownByLayout(e, window);
}

// What the design holds of each input: a box's value as held (never its
// rounded text), any other input as it shows; and whether a user can type
// into it now.
struct Held {
    QString value;
    bool typable = false;
    bool twinned = false; // a box one of a pair of twins (VariantW)
};
std::map<QString, Held> heldInputs(QWidget* window) {
    std::map<QString, Held> out;
    for (QWidget* x : inputWidgets(window)) {
        if (x->objectName().isEmpty()) continue;
        Held h;
        if (const NumericBox* box = numericBoxOf(x)) {
            h.value = QString::number(box->heldValue(), 'g', 17);
            auto* e = qobject_cast<QLineEdit*>(x);
            h.typable = e && typable(e, window);
            h.twinned = (box->config().variants & VariantW) != 0;
        } else {
            h.value = cvn::test::shownState(x);
        }
        out[x->objectName()] = h;
    }
    return out;
}

// Values a box's rule takes, in the units held: its ends, three drawn
// between them (by logarithm over a range of many decades) and, for each
// other box of the same unit, what that box holds and half of it: a rule
// over two inputs compares values of one quantity (a water temperature and
// an inlet, a bore and its pipes, a trench and its pipes' separation).
std::vector<double> entriesFor(const InputRule& r, const std::vector<double>& sameUnit,
                               std::mt19937& random) {
    const double lo = r.min ? (r.minExclusive ? r.leastNonZero.value_or(*r.min + 1e-3) : *r.min) : 0.0;
    const double hi = r.max && std::abs(*r.max) < 1e12 ? *r.max : std::max(lo, 1.0) * 1000;
    std::vector<double> out{lo, hi};
    std::uniform_real_distribution<double> u(0, 1);
    const bool decades = lo > 0 && hi > 1000 * lo;
    for (int i = 0; i < 3; ++i) {
        const double t = u(random);
        out.push_back(decades ? lo * std::pow(hi / lo, t) : lo + (hi - lo) * t);
    }
    for (double v : sameUnit)
        out.insert(out.end(), {v, v / 2});
    std::vector<double> accepted;
    for (double v : out) {
        if (r.integer) v = std::round(v);
        if (r.accepts(v) && std::find(accepted.begin(), accepted.end(), v) == accepted.end())
            accepted.push_back(v);
    }
    return accepted;
}

QString typedText(QLineEdit* e, double held) {
    const BoxConfig& c = numericBoxOf(e)->config();
    const double shown =
        c.shownFromHeld && c.heldFromShown ? c.shownFromHeld(held, false) : c.unit.toDisplay(held, false);
    return QString::number(shown, 'g', 6);
}

// A box that shows the same member as another (its twin on a top panel):
// both are twins, and it holds what the other holds before and after.
bool sameMember(const Held& before, const Held& after, const Held& typedBefore, const Held& typedAfter) {
    return before.twinned && typedBefore.twinned && before.value == typedBefore.value &&
           after.value == typedAfter.value;
}

struct BoxChangesOnlyItsInput : DesignWindows, ::testing::WithParamInterface<Layout> {
    QWidget* block = nullptr;
    QWidget* design = nullptr;
    DesignFrame* frame = nullptr;
    int designs = 0;

    // A new design of the layout linked to the block, saved.
    void openDesign() {
        const Layout& l = GetParam();
        if (!block) {
            block = openLoads("mnuAvgBlock");
            click(block, "LONewCommand");
        }
        trigger(l.newItem);
        design = w->ActiveForm();
        frame = dynamic_cast<DesignFrame*>(design);
        ASSERT_NE(frame, nullptr);
        link(design);
        if (l.bore) type(design, "PIBoreholeDiameterText", QString::fromLatin1(l.bore));
        if (l.option) {
            click(design, l.option);
            QApplication::processEvents();
            ASSERT_TRUE(in<QRadioButton>(design, QString::fromLatin1(l.option))->isChecked())
                << l.option << " not taken: " << messages.join(u'|').toStdString();
        }
        saveDesignAs(design, documentsFolder() + QStringLiteral("/design %1.cvn").arg(++designs));
        ASSERT_FALSE(frame->hasUnsavedChanges());
        messages.clear();
    }
};

} // namespace

INSTANTIATE_TEST_SUITE_P(Layouts, BoxChangesOnlyItsInput, ::testing::ValuesIn(kLayouts), layoutName);

TEST_P(BoxChangesOnlyItsInput, FocusPassingThroughEveryBoxChangesNothing) {
    openDesign();
    ASSERT_FALSE(HasFatalFailure());
    const std::map<QString, Held> before = heldInputs(design);
    QStringList faults;
    for (QWidget* x : inputWidgets(design)) {
        auto* e = qobject_cast<QLineEdit*>(x);
        if (!e || !typable(e, design)) continue;
        messages.clear();
        QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(e, &in);
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(e, &out);
        QApplication::processEvents();
        if (!messages.isEmpty()) faults << e->objectName() + QStringLiteral(" said ") + messages.join(u'|');
    }
    const std::map<QString, Held> after = heldInputs(design);
    for (const auto& [name, held] : before)
        if (after.at(name).value != held.value)
            faults << name + QStringLiteral(": ") + held.value + QStringLiteral(" -> ") +
                          after.at(name).value;
    EXPECT_FALSE(frame->hasUnsavedChanges());
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QStringLiteral("\n")).toStdString();
    closeAll();
}

// Each box in a design of its own, new, so that every box meets the others
// at their defaults (and no entry of another box's moved them out of reach).
TEST_P(BoxChangesOnlyItsInput, AnEntryChangesNoOtherInput) {
    openDesign();
    ASSERT_FALSE(HasFatalFailure());
    QStringList names;
    for (QWidget* x : inputWidgets(design))
        if (auto* e = qobject_cast<QLineEdit*>(x); e && typable(e, design)) names << e->objectName();
    QStringList moved, unsavedWrong;
    int entries = 0;
    for (const QString& name : names) {
        if (design) closeWindow(design); // No to saving it
        openDesign();
        ASSERT_FALSE(HasFatalFailure());
        auto* e = design->findChild<QLineEdit*>(name);
        ASSERT_NE(e, nullptr) << name.toStdString();
        const InputRule rule = *boundRule(e);
        const QString saved = heldInputs(design).at(name).value;
        std::vector<double> sameUnit;
        for (QWidget* y : inputWidgets(design))
            if (auto* o = qobject_cast<QLineEdit*>(y);
                o && o != e && typable(o, design) &&
                QByteArray(boundRule(o)->unitSuffixUs) == QByteArray(rule.unitSuffixUs))
                sameUnit.push_back(numericBoxOf(o)->heldValue());
        std::mt19937 random(uint32_t(qHash(name)));
        for (const double v : entriesFor(rule, sameUnit, random)) {
            if (!typable(e, design)) break; // an entry turned it off
            const std::map<QString, Held> before = heldInputs(design);
            const QString text = typedText(e, v);
            messages.clear();
            coverage::typeAsUser(e, text);
            QApplication::processEvents();
            ++entries;
            const std::map<QString, Held> after = heldInputs(design);
            const Held& typedBefore = before.at(name);
            const Held& typedAfter = after.at(name);
            // The box holds what was typed (as its pattern shows it), or what
            // it held before (refused); a 0 (or a count that rounds to it)
            // that its zero rule replaces says so.
            const bool zeroReplaced =
                !messages
                     .filter(QRegularExpression(QStringLiteral("^") + QRegularExpression::escape(rule.name) +
                                                QStringLiteral(" cannot be 0: it was set to ")))
                     .isEmpty();
            if (typedAfter.value != typedBefore.value && !coverage::showsTheSame(e->text(), text) &&
                !kStoresItsOwnForm.contains(name) && !zeroReplaced)
                moved << name + QStringLiteral(" typed ") + text + QStringLiteral(": shows ") + e->text();
            for (const auto& [other, held] : before) {
                if (other == name || !held.typable || kWorkedOutOfOthers.contains(other)) continue;
                const Held& now = after.at(other);
                if (now.value == held.value || sameMember(held, now, typedBefore, typedAfter)) continue;
                moved << name + QStringLiteral(" typed ") + text + QStringLiteral(": ") + other +
                             QStringLiteral(" ") + held.value + QStringLiteral(" -> ") + now.value;
            }
            const bool changed = typedAfter.value != saved;
            if (frame->hasUnsavedChanges() != changed)
                unsavedWrong << name + QStringLiteral(" typed ") + text +
                                    (changed ? QStringLiteral(": changed, not unsaved")
                                             : QStringLiteral(": unchanged, unsaved"));
        }
    }
    EXPECT_GT(entries, 40);
    EXPECT_TRUE(moved.isEmpty()) << moved.size() << " entries moved an input:\n  "
                                 << moved.join(QStringLiteral("\n  ")).toStdString();
    EXPECT_TRUE(unsavedWrong.isEmpty()) << unsavedWrong.join(QStringLiteral("\n  ")).toStdString();
    closeAll();
}
