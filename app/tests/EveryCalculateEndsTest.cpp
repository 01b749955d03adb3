// Every Calculate of every design kind and method, pushed to the edges of
// what it runs on, through the real windows: a year of hourly loads of a ten
// thousandth, once and 500 times the sample's, and every box a user can type
// into at each end of its rule, one box at a time; the boxes of a length
// (bores, trenches, fields, headers) at a short length as well, and those a
// length mode of the window opens. Each Calculate ends with results shown
// as current or with a message naming an input: none ends with nothing
// shown and nothing said, as a run that returns early without its refusal
// would. A question the run asks on its way (whether to run a long hourly
// calculation), answered to go on, is no word of how it ended. A run that
// shows a unit temperature below the freezing point of its fluid (ethylene
// glycol protected to 15 F) says so.
//
// The kinds are the File menu's items that open a design window, the
// methods those its method list offers, the boxes and length modes those of
// the window's control tree: a kind, method, box or mode added later is run
// here too.

#include "EveryKindAndMethod.h"

#include "common/core/InputRules.h"
#include "common/tests/RuleSweep.h"
#include "common/ui/InputWidgets.h"
#include "common/ui/RuleGuard.h"
#include "engineering/core/FluidFreezing.h"
#include "loads/core/LoadsInputRules.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QStackedWidget>
#include <map>
#include <vector>

using namespace cvn;
using namespace cvn::app::test;

namespace {

struct LoadsEdge {
    const char* what;
    double scale; // of the sample year's hourly loads
};
const LoadsEdge kLoadsEdges[] = {{"tiny", 1e-4}, {"sample", 1.0}, {"huge", 500.0}};

std::string edgeName(const ::testing::TestParamInfo<LoadsEdge>& info) {
    return info.param.what;
}
void PrintTo(const LoadsEdge& e, std::ostream* os) {
    *os << e.what;
}

// A box the layout shows (on its page, whichever page is on show): not in a
// frame hidden for the design's kind of bore or layout.
bool shownByLayout(QWidget* box, QWidget* window) {
    for (QWidget* p = box; p && p != window; p = p->parentWidget())
        if (p->isHidden() && !qobject_cast<QStackedWidget*>(p->parentWidget())) return false;
    return true;
}

bool typeable(QLineEdit* e, QWidget* window) {
    return e->isEnabled() && !e->isReadOnly() && shownByLayout(e, window);
}

// A length (a box held in feet) is what a length mode opens.
bool isLength(const InputRule& r) {
    return QLatin1String(r.unitSuffixUs) == QLatin1String("ft");
}

// The ends of a rule as a user types them: its least and greatest value (just
// inside an end it excludes, bounded where it has none), and the least value
// other than 0 where it names one; of a length, a short one as well (a
// thousandth of its range: bores of 10 ft).
std::vector<double> endsOf(const InputRule& r) {
    const double lo = std::max(r.min.value_or(-1e9), -1e9), hi = std::min(r.max.value_or(1e9), 1e9);
    const double span = hi - lo;
    std::vector<double> out{r.minExclusive ? lo + span * 1e-6 : lo, r.maxExclusive ? hi - span * 1e-6 : hi};
    if (isLength(r)) out.push_back(lo + span * 1e-3);
    if (r.leastNonZero) out.push_back(*r.leastNonZero);
    for (double& v : out) {
        v = QString::number(v, 'g', 6).toDouble(); // as typed: a few digits
        if (r.integer) v = std::ceil(v);
    }
    std::erase_if(out, [&](double v) { return !r.accepts(v); });
    return out;
}

struct EveryCalculateEnds : DesignWindows, ::testing::WithParamInterface<LoadsEdge> {
    // The Average Block Loads window with the sample year of hours, each
    // hour's loads scaled.
    QWidget* blockWithScaledHours(double scale) {
        QStringList lines = QString::fromLatin1(hourlyLoadsSample()).split(QStringLiteral("\r\n"));
        for (qsizetype i = 4; i < lines.size(); ++i)
            if (const QStringList v = lines[i].split(u','); v.size() == 2)
                lines[i] = QStringLiteral("%1,%2").arg(v[0].toDouble() * scale).arg(v[1].toDouble() * scale);
        importFile = documentsFolder() + QStringLiteral("/scaled year.csv");
        QFile f(importFile);
        if (!f.open(QIODevice::WriteOnly)) return nullptr;
        f.write(lines.join(QStringLiteral("\r\n")).toLatin1());
        f.close();
        trigger("mnuAvgBlock");
        QWidget* block = w->ActiveForm();
        click(block, "LONewCommand");
        click(block, "LOImportCommand");
        QApplication::processEvents();
        return block;
    }

    // What one Calculate ends in, judged: results shown as current, or a
    // message naming an input.
    struct Tally {
        int runs = 0, completed = 0;
        QStringList faults;
    };
    QStringList names; // every name an input has in the messages
    void judge(QWidget* design, const QString& what, Tally& tally) {
        const bool wasCurrent = D(design)->resultsState() == ResultsState::Current;
        messages.clear();
        questions.clear();
        calculate(design);
        ++tally.runs;
        QStringList said = messages;
        said.removeIf([&](const QString& m) {
            return questions.contains(m) &&
                   std::any_of(yesTo.begin(), yesTo.end(), [&](const QString& y) { return m.startsWith(y); });
        });
        const QString told = said.join(u'|');
        const auto fault = [&](const QString& f) { tally.faults << what + QStringLiteral(": ") + f; };
        for (const QString& m : said)
            if (cvn::test::showsEngineWords(m)) fault(QStringLiteral("said ") + m);
        if (D(design)->resultsState() != ResultsState::Current) {
            if (said.isEmpty())
                fault(QStringLiteral("Calculate ended without results and without a word"));
            else if (std::none_of(names.begin(), names.end(),
                                  [&](const QString& n) { return told.contains(n, Qt::CaseInsensitive); }))
                fault(QStringLiteral("refused naming no input: ") + told);
            return;
        }
        ++tally.completed;
        if (wasCurrent) return; // the results it shows were told of at their own run
        const PipingLayoutSource f = D(design)->pipingLayout();
        const std::optional<double> freezing =
            freezingPointF({f.fluidType, QString(), f.percentAntifreeze, f.byWeightOn, 0});
        const std::optional<double> lowest = lowestShownUnitTemperature(design);
        if (freezing && lowest && *lowest < *freezing - 0.05 && !told.contains(QLatin1String("would freeze")))
            fault(QStringLiteral("shows %1 F below the fluid's freezing point %2 F unsaid")
                      .arg(*lowest)
                      .arg(*freezing));
    }

    // Each box at each end of its rule in turn, calculated, then typed back.
    void walk(QWidget* design, const QList<QLineEdit*>& boxes, Tally& tally) {
        for (QLineEdit* e : boxes) {
            const InputRule* rule = boundRule(e);
            if (!rule || !typeable(e, design)) continue;
            const InputRule held = *rule;
            const QString before = e->text();
            for (const double v : endsOf(held)) {
                if (!typeable(e, design)) break; // an entry turned it off
                const QString text = QString::number(held.unit.toDisplay(v, false), 'g', 12);
                coverage::typeAsUser(e, text);
                QApplication::processEvents();
                judge(design, e->objectName() + u'=' + text, tally);
                coverage::typeAsUser(e, before);
                QApplication::processEvents();
            }
        }
    }

    // The boxes a user can type into, each held by a rule.
    static QList<QLineEdit*> ruledBoxes(QWidget* design) {
        QList<QLineEdit*> out;
        for (QWidget* x : inputWidgets(design))
            if (auto* e = qobject_cast<QLineEdit*>(x); e && boundRule(x)) out << e;
        return out;
    }

    // The window's length modes: each check box or option that, clicked,
    // opens a length box the window held closed; the boxes it opens.
    std::vector<std::pair<QAbstractButton*, QList<QLineEdit*>>> lengthModes(QWidget* design) {
        std::vector<std::pair<QAbstractButton*, QList<QLineEdit*>>> modes;
        QList<QLineEdit*> closed;
        for (QLineEdit* e : ruledBoxes(design))
            if (isLength(*boundRule(e)) && !e->isEnabled() && shownByLayout(e, design)) closed << e;
        QList<QAbstractButton*> buttons;
        for (QAbstractButton* b : design->findChildren<QAbstractButton*>())
            if ((qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b)) && b->isEnabled() &&
                !b->isChecked() && shownByLayout(b, design))
                buttons << b;
        for (QAbstractButton* b : buttons) {
            const std::map<QAbstractButton*, bool> before = checkedStates(design);
            b->click();
            QApplication::processEvents();
            QList<QLineEdit*> opened;
            for (QLineEdit* e : closed)
                if (typeable(e, design)) opened << e;
            putBack(before);
            if (!opened.isEmpty()) modes.emplace_back(b, opened);
        }
        return modes;
    }
    static std::map<QAbstractButton*, bool> checkedStates(QWidget* design) {
        std::map<QAbstractButton*, bool> states;
        for (QAbstractButton* b : design->findChildren<QAbstractButton*>())
            if (b->isCheckable()) states[b] = b->isChecked();
        return states;
    }
    // The options and check boxes as they were: the option that was on
    // clicked again, each check box changed clicked back.
    static void putBack(const std::map<QAbstractButton*, bool>& before) {
        for (const auto& [b, on] : before)
            if (on && !b->isChecked() && qobject_cast<QRadioButton*>(b)) b->click();
        for (const auto& [b, on] : before)
            if (b->isChecked() != on && qobject_cast<QCheckBox*>(b)) b->click();
        QApplication::processEvents();
    }
};

} // namespace

INSTANTIATE_TEST_SUITE_P(Loads, EveryCalculateEnds, ::testing::ValuesIn(kLoadsEdges), edgeName);

TEST_P(EveryCalculateEnds, EachCalculateEndsInResultsShownOrAMessageNamingAnInput) {
    const LoadsEdge& edge = GetParam();
    const QList<std::pair<QString, int>> runs = everyKindAndMethod(*this);
    ASSERT_GE(runs.size(), 6) << "borehole's three methods, horizontal, energy slab and surface water";
    for (const auto& [item, method] : runs) {
        SCOPED_TRACE(item.toStdString() + ", method " + std::to_string(method));
        closeAll();
        QWidget* block = blockWithScaledHours(edge.scale);
        ASSERT_TRUE(L(block)->includesHourlyData()) << messages.join(u'|').toStdString();
        // The sample's cooling peak hour, 120 kBtu/h, scaled.
        ASSERT_DOUBLE_EQ(firstZone(block)->hourlyLoads(4500, 0), 120.0 * edge.scale);
        trigger(item.toLatin1().constData());
        QWidget* design = w->ActiveForm();
        ASSERT_NE(D(design), nullptr);
        link(design);
        automaticEntry(*this, design, true);
        ASSERT_NO_FATAL_FAILURE(chooseFluid(*this, design, QStringLiteral("Ethylene Glycol")));
        ASSERT_NO_FATAL_FAILURE(chooseFreezingPoint(*this, design, QStringLiteral("15")));
        ASSERT_NO_FATAL_FAILURE(chooseMethod(*this, design, method));
        names.clear();
        for (QLineEdit* e : ruledBoxes(design))
            if (const RuleGuard* g = RuleGuard::of(e); g && !g->inputName().isEmpty())
                names << g->inputName();
            else if (!boundRule(e)->name.isEmpty())
                names << boundRule(e)->name;
        for (LoadsInput i : everyInput<LoadsInput>())
            names << loadsRule(i).name;

        Tally tally;
        judge(design, QStringLiteral("as set up"), tally);
        QList<QLineEdit*> boxes = ruledBoxes(design);
        // A run of the Hourly method lasts a year: its years are left as set.
        if (method == 2) {
            const QString years = boundRule(in<QLineEdit>(design, QStringLiteral("SOTimeText_0")))->name;
            boxes.removeIf([&](QLineEdit* e) { return boundRule(e)->name == years; });
        }
        walk(design, boxes, tally);
        for (const auto& [mode, opened] : lengthModes(design)) {
            const std::map<QAbstractButton*, bool> before = checkedStates(design);
            mode->click();
            QApplication::processEvents();
            Tally inMode;
            walk(design, opened, inMode);
            for (const QString& f : inMode.faults)
                tally.faults << mode->objectName() + QStringLiteral(" on, ") + f;
            tally.runs += inMode.runs;
            tally.completed += inMode.completed;
            putBack(before);
        }
        EXPECT_TRUE(tally.faults.isEmpty()) << tally.faults.size() << " of " << tally.runs << " runs:\n  "
                                            << tally.faults.join(QStringLiteral("\n  ")).toStdString();
        // The sample's loads are no set of refusals: most of its runs complete.
        if (edge.scale == 1.0) EXPECT_GT(2 * tally.completed, tally.runs) << tally.completed << " completed";
    }
}
