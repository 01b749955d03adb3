// A refused entry keeps what was held, in the piping system builder, the
// piping window and the finance window, in both unit systems: every box of
// each window held by a rule (found by walking the window's inputs) is typed
// into with what its rule refuses (text that is no number, numbers below and
// above its range, one past its largest and one whose first digits the rule
// takes), and left. Each time the box holds and shows what it held before,
// one message says why, naming the box's input as its caption does, and the
// window has nothing more to save than before.

#include "DesignWindowsFixture.h"

#include "app/ui/PipingWindows.h"
#include "builder/ui/frmPipingSystemBuilder.h"
#include "common/tests/RuleCoverage.h"
#include "common/ui/RuleGuard.h"
#include "piping/ui/frmPiping.h"

#include <QGridLayout>
#include <QRegularExpression>
#include <cmath>

using namespace cvn;
using namespace cvn::app::test;

namespace {

struct Walked {
    const char* item; // the main menu's item that opens the window
    bool metric;
};

void PrintTo(const Walked& k, std::ostream* os) {
    *os << k.item << (k.metric ? " in metric units" : " in English units");
}

std::string walkedName(const ::testing::TestParamInfo<Walked>& info) {
    return std::string(info.param.item) + (info.param.metric ? "_metric" : "_english");
}

const Walked kWalked[] = {
    {"mnuPipingSystemBuilder", false},
    {"mnuPipingSystemBuilder", true},
    {"mnuPiping", false},
    {"mnuPiping", true},
    {"mnuFinance", false},
    {"mnuFinance", true},
};

struct KeptOnRefusal : DesignWindows, ::testing::WithParamInterface<Walked> {
    QWidget* open(const char* item) {
        trigger(item);
        QMdiSubWindow* sub = w->mdiArea()->currentSubWindow();
        return sub ? sub->widget() : nullptr;
    }
    // The piping window holding the five units of a builder's export (a new
    // one holds no network, so it would have nothing to save either way).
    QWidget* pipingWithUnits() {
        auto* b = dynamic_cast<frmPipingSystemBuilder*>(open("mnuPipingSystemBuilder"));
        if (!b) return nullptr;
        psb::BuilderModel& m = b->model();
        m.systemFlowRate = 30;
        m.circuitLoopsPerInstallationUnit = 2;
        psb::ModuleConstructor& module = *m.manifold(0)->module(0);
        m.buildModuleCircuits(module, 2);
        module.circuitNumber = 2;
        click(b, "btnExport");
        piping::frmPiping* p = app::pipingWindow();
        answers = {int(vbNo)};
        subOf(b)->close();
        QApplication::processEvents();
        answers.clear();
        return p && p->pipingUnitCount() == 5 ? p : nullptr;
    }
};

// The captions of a box's row in its grid that name it: the first label of
// the row and the nearest one left of it (an "Extra" beside a length, a
// unit beside a second box), each without its colon, its unit and its
// access key's mark; labels of a joining word ("to") are passed over.
QStringList captionsOf(QLineEdit* e) {
    QWidget* parent = e->parentWidget();
    auto* grid = parent ? qobject_cast<QGridLayout*>(parent->layout()) : nullptr;
    const int at = grid ? grid->indexOf(e) : -1;
    if (at < 0) return {};
    int row = 0, column = 0, rows = 0, columns = 0;
    grid->getItemPosition(at, &row, &column, &rows, &columns);
    QStringList out;
    for (int c = 0; c < column; ++c) {
        QLayoutItem* item = grid->itemAtPosition(row, c);
        auto* label = item ? qobject_cast<QLabel*>(item->widget()) : nullptr;
        if (!label) continue;
        QString text = label->text();
        text.remove(QRegularExpression(QStringLiteral("\\s*\\([^)]*\\)")));
        text.remove(QLatin1Char(':'));
        text.replace(QRegularExpression(QStringLiteral("&(?!&)")), QString());
        text = text.trimmed();
        if (text.size() <= 2) continue;
        if (out.size() < 2)
            out << text;
        else
            out.back() = text;
    }
    return out;
}

// A message names the input its captions name: it says a caption, or the
// rule's name where that agrees with a caption (the one says the other).
bool namesInput(const QString& message, const QStringList& captions, const QString& ruleName) {
    if (captions.isEmpty()) return !ruleName.isEmpty() && message.contains(ruleName);
    for (const QString& c : captions) {
        if (message.contains(c, Qt::CaseInsensitive)) return true;
        const bool agrees =
            c.contains(ruleName, Qt::CaseInsensitive) || ruleName.contains(c, Qt::CaseInsensitive);
        if (agrees && !ruleName.isEmpty() && message.contains(ruleName)) return true;
    }
    return false;
}

// What the rule of a box refuses, typed in the window's units: no number,
// below and above the range by far, one past the largest, and the largest's
// digits with one more (its first digits a value the rule takes).
QStringList entriesRefusedBy(const InputRule& rule, const NumericBox* box, bool metric) {
    QStringList out = coverage::refusedEntries(rule);
    // A box that shows another unit than the rule's is typed far outside only.
    if (!rule.max || (box && box->config().shownFromHeld)) return out;
    const UnitConversion& unit = box ? box->config().unit : rule.unit;
    const double largest = std::floor(unit.toDisplay(*rule.max, metric));
    if (largest < 1 || largest > 1e9) return out;
    out << QString::number(largest + 1, 'f', 0) << QString::number(largest, 'f', 0) + QLatin1Char('8');
    return out;
}

// The window's Save is on exactly while it holds unsaved changes.
bool saveOn(QWidget* window) {
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
        if (QRegularExpression(QStringLiteral("^[A-Z]{2}SaveCommand$")).match(b->objectName()).hasMatch())
            return b->isEnabled();
    ADD_FAILURE() << "no Save command";
    return false;
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Windows, KeptOnRefusal, ::testing::ValuesIn(kWalked), walkedName);

TEST_P(KeptOnRefusal, EveryBoxKeepsWhatItHeldAndSaysWhyOnce) {
    if (GetParam().metric) trigger("Metric");
    const QString item = QLatin1String(GetParam().item);
    QWidget* window = item == QLatin1String("mnuPiping") ? pipingWithUnits() : open(GetParam().item);
    ASSERT_NE(window, nullptr);
    QApplication::processEvents();
    const bool unsavedBefore = saveOn(window);
    int walked = 0;
    QStringList problems;
    for (QWidget* input : inputWidgets(window)) {
        auto* e = qobject_cast<QLineEdit*>(input);
        const InputRule* bound = boundRule(input);
        if (!e || !bound || !e->isEnabled() || e->isReadOnly()) continue;
        const InputRule rule = *bound;
        NumericBox* box = numericBoxOf(e);
        const RuleGuard* guard = RuleGuard::of(e);
        const QString name = guard ? guard->inputName() : rule.name;
        const QStringList captions = captionsOf(e);
        ++walked;
        for (const QString& entry : entriesRefusedBy(rule, box, GetParam().metric)) {
            const QString shownBefore = e->text();
            const double heldBefore = box ? box->heldValue() : 0;
            clearMsgBoxLog();
            messages.clear();
            if (coverage::typeAsUser(e, entry) != entry) continue; // keys the edit turns away
            QApplication::processEvents();
            const QString where = e->objectName() + QStringLiteral(" \"") + entry + QStringLiteral("\": ");
            // One past the largest in units the box converts otherwise than
            // its rule (a power typed in hp, held in kW) may be a value the
            // rule takes: taken, it is no refused entry (a notice of what it
            // means may be told, a design temperature below the fluid's
            // freezing point); the value held is typed back.
            const bool silentOrNotice =
                messages.isEmpty() ||
                (messages.size() == 1 &&
                 messages[0].contains(QStringLiteral("the fluid would freeze in the loop")));
            if (box && silentOrNotice && box->heldValue() != heldBefore && rule.accepts(box->heldValue()) &&
                entry != QLatin1String("abc")) {
                coverage::typeAsUser(e, shownBefore);
                QApplication::processEvents();
                continue;
            }
            if (box &&
                !(box->heldValue() == heldBefore || (std::isnan(heldBefore) && std::isnan(box->heldValue()))))
                problems << where + QStringLiteral("held %1, now %2").arg(heldBefore).arg(box->heldValue());
            if (!coverage::showsTheSame(e->text(), shownBefore))
                problems << where + QStringLiteral("showed \"") + shownBefore +
                                QStringLiteral("\", shows \"") + e->text() + u'"';
            // A rule with a message of its own (an efficiency's, worded for
            // the unit of its equipment) says that one.
            const bool ownMessage = box && box->config().inputRule && box->config().inputRule->messageId != 0;
            if (messages.size() != 1 || (!ownMessage && !namesInput(messages.front(), captions, name)))
                problems << where + QStringLiteral("captioned \"") + captions.join(QStringLiteral("\", \"")) +
                                QStringLiteral("\", said [") + messages.join(QStringLiteral(" | ")) + u']';
            if (saveOn(window) != unsavedBefore) {
                problems << where + QStringLiteral("the window has changes to save");
                ADD_FAILURE() << problems.join(QStringLiteral("\n  ")).toStdString();
                return;
            }
        }
    }
    EXPECT_GT(walked, 5);
    EXPECT_EQ(saveOn(window), unsavedBefore) << "a refused entry changed what the window would save";
    EXPECT_TRUE(problems.isEmpty()) << problems.size() << " problems:\n  "
                                    << problems.join(QStringLiteral("\n  ")).toStdString();
}
