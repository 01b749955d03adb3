// The numeric input box: reading, checking, storing and showing one numeric member.
#include "common/ui/NumericBox.h"

#include "common/core/Format.h"
#include "common/core/NumberText.h"
#include "common/core/Resources.h"
#include "common/core/VbError.h"
#include "common/ui/MessageBox.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <cmath>
#include <utility>

namespace cvn {

namespace {
// The property by which an edit names its box (InputWidgets' numericBoxOf reads it too).
constexpr const char* kBoxProperty = "cvnNumericBox";
} // namespace

void focusNextInput(QWidget* from) {
    QWidget* w = from->nextInFocusChain();
    while (w && w != from) {
        if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(from->window())) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
        w = w->nextInFocusChain();
    }
}

QString refusalKeeps(const QString& why, const QString& name, const QString& shown) {
    constexpr int TextKept = 21300; // %1 is kept at %2.
    return why + QLatin1Char('\n') +
           ProgramText(TextKept, QStringLiteral("%1 is kept at %2.")).arg(name, shown.trimmed());
}

QString refusalSetTo(const QString& why, const QString& name, const QString& shown) {
    constexpr int TextSetTo = 21302; // %1 was set to %2.
    return why + QLatin1Char('\n') +
           ProgramText(TextSetTo, QStringLiteral("%1 was set to %2.")).arg(name, shown.trimmed());
}

NumericBox::NumericBox(QLineEdit* edit, BoxConfig config, BoxContext context, std::function<double()> get,
                       std::function<void(double)> set, QObject* parent)
    : QObject(parent ? parent : edit), m_edit(edit), m_watched(edit), m_config(std::move(config)),
      m_context(std::move(context)), m_get(std::move(get)), m_set(std::move(set)) {
    m_lastText = edit->text();
    connect(edit, &QLineEdit::textChanged, this, &NumericBox::textChanged);
    edit->installEventFilter(this);
    // So that the input enumeration finds the box (and its rule) from the edit.
    edit->setProperty(kBoxProperty, QVariant::fromValue<QObject*>(this));
}

void NumericBox::makeTwins(NumericBox* a, NumericBox* b) {
    a->m_twin = b;
    b->m_twin = a;
    a->m_config.variants |= VariantW;
    b->m_config.variants |= VariantW;
}

NumericBox* NumericBox::twin(QLineEdit* edit, QObject* parent) {
    auto* t = new NumericBox(edit, m_config, m_context, m_get, m_set, parent);
    t->afterStore = afterStore;
    t->afterLeave = afterLeave;
    t->onEnter = onEnter;
    t->afterRefused = afterRefused;
    t->afterChange = afterChange;
    makeTwins(this, t);
    return t;
}

double NumericBox::refusedLeaves(double heldBefore, bool noNumber) const {
    // A box that follows its design leaves the value the design held: no
    // default of the box's or of its rule takes its place. Nor does text
    // that is no number take anything's place, in any box held by a rule.
    if (m_config.followsDesign || (m_config.inputRule && noNumber)) return heldBefore;
    // Elsewhere a number the rule refuses becomes the rule's replacement
    // where it names one (said, with what it became).
    if (m_config.inputRule) return m_config.inputRule->replacement.value_or(heldBefore);
    return m_config.rangeDefault;
}

bool NumericBox::guarded() const {
    return m_context.settingUnits && m_context.settingUnits();
}

bool NumericBox::inRange(double v) const {
    // A rule and a check of the box's own (one that involves other inputs)
    // must both take the value.
    if (m_config.inputRule && !m_config.inputRule->accepts(v, m_context.metric && m_context.metric()))
        return false;
    if (m_config.inputRule && !m_config.accepts) return true;
    if (m_config.accepts) return m_config.accepts(v);
    if (m_config.minValue && v < *m_config.minValue) return false;
    if (m_config.maxValue && v > *m_config.maxValue) return false;
    return true;
}

std::optional<double> NumericBox::read(const QString& text) const {
    switch (m_config.rule) {
    // Held by a rule, text that is not all one number is no number (not
    // Val's 0, nor the 12 of "12abc": a box never takes part of what was
    // typed); an emptied box still reads 0, which the zero rules on leaving
    // replace and say.
    case ReadRule::LeadingNumber: {
        if (!m_config.inputRule || text.trimmed().isEmpty()) return Val(text);
        static const QRegularExpression whole(
            QStringLiteral(R"(^\s*[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?\s*$)"));
        return whole.match(text).hasMatch() ? leadingNumber(text) : std::nullopt;
    }
    case ReadRule::TwoDecimals: {
        auto v = parseTypedNumber(text, displayLocale());
        if (v) v = roundHalfAway(*v, 2);
        return v;
    }
    case ReadRule::Locale:
    default:
        return parseTypedNumber(text, displayLocale());
    }
}

double NumericBox::toShown(double held, bool metric) const {
    if (m_config.shownFromHeld && m_config.heldFromShown) return m_config.shownFromHeld(held, metric);
    return m_config.unit.toDisplay(held, metric);
}

double NumericBox::toHeld(double shown, bool metric) const {
    if (m_config.shownFromHeld && m_config.heldFromShown) return m_config.heldFromShown(shown, metric);
    return m_config.unit.fromDisplay(shown, metric);
}

QString NumericBox::displayText() const {
    const bool metric = m_context.metric && m_context.metric();
    const QString& pat =
        metric && !m_config.metricPattern.isEmpty() ? m_config.metricPattern : m_config.pattern;
    const double held = m_get();
    // A value that could not be worked out says so.
    if (std::isnan(held) && !m_config.notANumberText.isEmpty()) return m_config.notANumberText;
    const double shown = toShown(held, metric);
    // A value a rule holds the box to is shown as held: never a value other
    // than 0 as 0, which leaving the box would read back as an empty entry.
    return m_config.nonZeroShown || m_config.inputRule ? FormatNonZero(shown, pat) : Format(shown, pat);
}

bool NumericBox::showsHeldExactly() const {
    try {
        const std::optional<double> v = read(displayText());
        const bool metric = m_context.metric && m_context.metric();
        return v && toHeld(*v, metric) == m_get();
    } catch (const VbError&) {
        return false;
    }
}

bool NumericBox::textReadsZero() const {
    if (!m_edit) return false;
    try {
        const std::optional<double> v = read(m_edit->text());
        // Text that is no number reads zero only in a box without a rule
        // (a box held by a rule refuses it, and keeps what it held); an
        // emptied box reads zero either way.
        if (!v) return !m_config.inputRule || m_edit->text().trimmed().isEmpty();
        return *v == 0.0;
    } catch (const VbError&) {
        return false; // a number beyond a double is no zero
    }
}

void NumericBox::setTextQuietly(const QString& text) {
    if (!m_edit) return;
    // While the user types in the box, what it shows is what was typed: a
    // value the window shows again (a page shown anew as each key changes
    // the design, a replacement) is shown when the box is left.
    if (entryInProgress()) {
        if (text != m_edit->text()) m_showWhenLeft = true;
        return;
    }
    // The text it shows already is no change: the box keeps its undo
    // history (setText would clear it).
    if (text == m_edit->text()) return;
    ++m_quiet;
    m_edit->setText(text);
    --m_quiet;
}

void NumericBox::showAsEdit() {
    const QString text = displayText();
    if (!m_edit || entryInProgress() || text == m_edit->text()) {
        show();
        return;
    }
    // The entry, shown by the box's pattern, is one edit of what the box
    // showed as it began: Ctrl+Z gives that back at once (setText alone
    // would clear the undo history, and an edit of the typed text would
    // give back only what was typed).
    ++m_quiet;
    {
        const QSignalBlocker quiet(m_edit);
        m_edit->setText(m_shownAtEntry);
        m_edit->selectAll();
    }
    m_edit->insert(text);
    --m_quiet;
    m_lastText = m_edit->text();
    if (m_edit->text() != text) setTextQuietly(text); // a validator that turned it away
    if (m_twin) m_twin->setTextQuietly(m_twin->displayText());
}

void NumericBox::show() {
    setTextQuietly(displayText());
    // The twin by its own pattern (a top panel's box may show fewer decimals).
    if (m_twin) m_twin->setTextQuietly(m_twin->displayText());
}

namespace {
// The window a box belongs to: its top-level window, or the window of a
// multiple-document area (the widget a sub-window holds).
QWidget* boxWindow(QWidget* w) {
    while (w && !w->isWindow() && !qobject_cast<QMdiSubWindow*>(w->parentWidget()))
        w = w->parentWidget();
    return w;
}
} // namespace

void NumericBox::showEvery(const QWidget* root) {
    if (!root) return;
    for (QLineEdit* e : root->findChildren<QLineEdit*>())
        if (auto* box = qobject_cast<NumericBox*>(e->property(kBoxProperty).value<QObject*>());
            box && box->m_config.followsDesign)
            box->setTextQuietly(box->displayText());
}

bool NumericBox::typedBack(const QString& text) const {
    const QString typed = text.trimmed();
    if (typed.isEmpty()) return false;
    // Texts that say the same: alike, or read as the same number.
    const auto same = [this](const QString& a, const QString& b) {
        if (a == b) return true;
        try {
            const std::optional<double> x = read(a), y = read(b);
            return x && y && *x == *y;
        } catch (const VbError&) {
            return false; // a number beyond a double is not what was shown
        }
    };
    // What the box showed, when it showed the value held (not a text typed
    // before and left as typed, nor one written behind the box's back): its
    // display, or the value held rounded to the decimals the text shows (a
    // window that shows it by a pattern of its own).
    const QString shown = m_shownAtEntry.trimmed();
    if (shown.isEmpty() || !same(typed, shown)) return false;
    if (same(shown, m_displayAtEntry.trimmed())) return true;
    return m_beforeEntry && showsRounded(shown, *m_beforeEntry);
}

bool NumericBox::showsRounded(const QString& text, double held) const {
    try {
        const std::optional<double> v = read(text);
        if (!v || !std::isfinite(held)) return false;
        const QString digits = text.section(displayLocale().decimalPoint(), 1);
        const qsizetype decimals = text.contains(displayLocale().decimalPoint()) ? digits.size() : 0;
        if (decimals > 15 || digits.contains(QLatin1Char('E'), Qt::CaseInsensitive)) return false;
        const bool metric = m_context.metric && m_context.metric();
        const double shownHeld = toShown(held, metric);
        return std::fabs(shownHeld - *v) <= 0.5 * std::pow(10.0, -double(decimals)) * (1 + 1e-9);
    } catch (const VbError&) {
        return false;
    }
}

void NumericBox::textChanged(const QString& text) {
    const QString before = std::exchange(m_lastText, text);
    if (m_quiet) return;
    if (guarded() && !(m_config.variants & VariantG)) return;
    if (!m_editedSinceLeft) {
        m_beforeEntry = m_get();
        m_shownAtEntry = before;
        m_displayAtEntry = displayText();
    }
    m_editedSinceLeft = true;
    if (m_twin && m_twin->m_edit && m_twin->m_edit->text() != text) m_twin->setTextQuietly(text);
    // The shown text typed back: the value held when the entry began, to
    // every digit, whatever the keys before it stored on the way.
    if (m_beforeEntry && typedBack(text)) {
        if (m_get() != *m_beforeEntry) m_set(*m_beforeEntry);
        if (afterStore) afterStore();
        if (!(m_config.variants & VariantS) && m_context.markStale) m_context.markStale();
        return;
    }
    try {
        const auto v = read(text);
        // A box held by a rule applies it on leaving (as VariantL says).
        const bool onLeaving = m_config.inputRule.has_value();
        if (!v) {
            if (onLeaving) return;
            m_set(m_config.mismatchValue);
            return;
        }
        const bool metric = m_context.metric && m_context.metric();
        const double us = toHeld(*v, metric);
        if (onLeaving && !inRange(us)) return;
        const double held = m_get();
        bool refused = !inRange(us);
        if (!refused) {
            try {
                m_set(us);
            } catch (const VbError&) {
                // The design refused the value itself: the same as out of range.
                refused = true;
            }
        }
        if (refused) {
            m_set(refusedLeaves(m_config.followsDesign ? m_beforeEntry.value_or(held) : held, false));
            show();
            if (m_config.inputRule) announce(refusalOf(us, metric));
        }
        if (afterStore) afterStore();
        if (!(m_config.variants & VariantS) && m_context.markStale) m_context.markStale();
    } catch (const VbError&) {
        // A number beyond a double: the member keeps its value, nothing is marked.
    }
}

void NumericBox::leave() {
    if (guarded() && !(m_config.variants & VariantU)) {
        if (std::exchange(m_showWhenLeft, false)) show();
        return;
    }
    // Leaving marks the design changed only when the user edited the box or
    // leaving replaced its value: focus passing through is no change.
    bool edited = std::exchange(m_editedSinceLeft, false);
    std::optional<double> beforeEntry = std::exchange(m_beforeEntry, std::nullopt);
    // The shown text typed back is no entry: the box holds what it held, as
    // when the focus only passed through.
    if (edited && beforeEntry && m_edit && typedBack(m_edit->text())) {
        if (m_get() != *beforeEntry) m_set(*beforeEntry);
        edited = false;
        beforeEntry.reset();
        if (m_edit->text().trimmed() != displayText().trimmed()) show();
    }
    const double entered = m_get();
    // An empty box the focus only passed through holds no entry: there is
    // nothing to judge, replace or say (what its member holds is judged where
    // it is used, at a run or a save).
    // Nor does a box that shows, as it was shown, that its value could not
    // be worked out.
    const bool showsNoNumber = std::isnan(entered) && !m_config.notANumberText.isEmpty() && m_edit &&
                               m_edit->text() == m_config.notANumberText;
    if (!edited && m_edit && (m_edit->text().trimmed().isEmpty() || showsNoNumber)) {
        m_leftEntryStart.reset();
        if (afterLeave) afterLeave();
        return;
    }
    // A refused entry leaves what it said: no zero rule puts another value
    // in place of the one kept.
    // Only an entry is judged: a box left as it was shown (the focus passing,
    // its text typed back) holds what it held, even a value its rule would
    // not take from the keys (one another window gave it), and says nothing.
    const bool refused = edited && m_config.inputRule && m_edit && applyRuleOnLeaving(beforeEntry);
    const double v = m_get();
    if (refused) {
    } else if (m_config.variants & VariantT) {
        if (v == 0.0 || v == 32.0) {
            const bool zero = v == 0.0 && textReadsZero();
            if (textReadsZero()) m_set(32.0);
            show();
            if (zero) announceZeroReplaced();
        }
    } else if (v == 0.0) {
        const double to = (m_config.variants & VariantZ) ? 0.0 : m_config.zeroDefault;
        m_set(to);
        show();
        // Said only when the 0 was replaced: a box with no member in the
        // window's present choice (its setter keeps nothing) replaced nothing.
        if (to != 0.0 && m_get() != v) announceZeroReplaced();
    }
    // What the box shows once the entry is judged. A box that follows its
    // design shows the member by its pattern, never the text as typed (which
    // may say another number than the design holds: "1e9" refused, "3.456"
    // held as 3.456 and shown so).
    const bool followed = m_config.followsDesign && edited;
    if (std::exchange(m_showWhenLeft, false) || followed || (m_config.variants & VariantR)) {
        if (edited)
            showAsEdit();
        else
            show();
    }
    const bool changed = edited || m_get() != entered;
    if ((m_config.variants & VariantS) && changed && m_context.markStale) m_context.markStale();
    m_leftEntryStart = edited ? beforeEntry : std::nullopt;
    if (afterLeave) afterLeave();
    m_leftEntryStart.reset();
    if (edited && beforeEntry && m_get() != *beforeEntry) judgeEntry(*beforeEntry);
    if (edited && beforeEntry && m_get() != *beforeEntry && afterChange) afterChange();
    // An entry may change what other boxes show (a twin, a count or a power
    // worked out of it): every box of the window that follows its design
    // shows its member again.
    if (m_config.followsDesign && changed && m_edit) showEvery(boxWindow(m_edit));
}

const EntryJudge* NumericBox::entryJudge() const {
    for (const QWidget* w = m_edit; w; w = w->parentWidget())
        if (const auto* judge = dynamic_cast<const EntryJudge*>(w)) return judge;
    return nullptr;
}

void NumericBox::storeWithEffects(double v) {
    m_set(v);
    if (afterStore) afterStore();
    if (afterLeave) afterLeave();
}

void NumericBox::judgeEntry(double heldBefore) {
    const EntryJudge* judge = entryJudge();
    if (!judge) return;
    const std::optional<QString> why = judge->writtenValuesRefusal();
    if (!why) return;
    const double entered = m_get();
    storeWithEffects(heldBefore);
    // A window refused before the entry too was not made so by it: the
    // entry stands (what was wrong is said where it is written or run).
    if (judge->writtenValuesRefusal()) {
        storeWithEffects(entered);
        return;
    }
    if (m_context.markStale) m_context.markStale();
    const bool metric = m_context.metric && m_context.metric();
    // The input by its rule's name and the value as typed, in its units.
    const QString name = m_config.inputRule ? m_config.inputRule->name : m_edit->objectName();
    const QString value = m_config.inputRule ? m_config.inputRule->valueText(entered, metric)
                                             : FormatNonZero(toShown(entered, metric), u"0.#####");
    constexpr int TextEntryMakesFileRefused = 19850; // %1 was not set to %2: %3
    show();
    announce(ProgramText(TextEntryMakesFileRefused, QStringLiteral("%1 was not set to %2: %3"))
                 .arg(name, value, *why));
}

void NumericBox::announceZeroReplaced() {
    // A 0 the box puts another value in place of is said, naming the input
    // and the value it now holds.
    if (!m_config.inputRule) return;
    constexpr int TextZeroReplaced = 18944; // %1 cannot be 0: it was set to %2.
    announce(ProgramText(TextZeroReplaced, QStringLiteral("%1 cannot be 0: it was set to %2."))
                 .arg(m_config.inputRule->name, displayText().trimmed()));
}

QString NumericBox::refusalOf(double value, bool metric) const {
    const InputRule& rule = *m_config.inputRule;
    if (m_config.refusedWhy && rule.accepts(value)) return m_config.refusedWhy(value, metric);
    return rule.refusal(value, metric);
}

void NumericBox::announce(const QString& why) {
    if (!why.isEmpty()) MsgBox(m_edit ? m_edit->window() : nullptr, why, vbExclamation);
    if (afterRefused) afterRefused(why);
}

bool NumericBox::applyRuleOnLeaving(std::optional<double> beforeEntry) {
    const QString text = m_edit->text();
    const bool metric = m_context.metric && m_context.metric();
    std::optional<double> us;
    try {
        if (const auto v = read(text)) us = toHeld(*v, metric);
    } catch (const VbError&) {
        // A number beyond a double: refused like text that is no number.
    }
    if (us && inRange(*us)) return false; // stored while typing
    const InputRule& rule = *m_config.inputRule;
    constexpr int TextNotANumber = 16001; // %1: "%2" is not a number.
    const QString entry = text.trimmed();
    const double held = m_get();
    const double before = beforeEntry.value_or(held);
    // Nothing of what was typed is taken: the value held before the entry
    // stays, or becomes the rule's replacement where the window's rule
    // names one.
    double left = refusedLeaves(before, !us);
    // A replacement of 0 goes on to what a 0 becomes in the box (its zero
    // default), said as what the input became.
    if (left != before && left == 0 && !(m_config.variants & (VariantZ | VariantT)) &&
        m_config.zeroDefault != 0)
        left = m_config.zeroDefault;
    if (left != held) {
        m_set(left);
        if (m_context.markStale) m_context.markStale();
    }
    show();
    const QString why = us || entry.isEmpty() ? refusalOf(us.value_or(std::nan("")), metric)
                                              : GetResourceText(TextNotANumber).arg(rule.name, entry);
    // Said with the reason: what the input keeps, or what it became.
    announce(m_get() == before ? refusalKeeps(why, rule.name, displayText())
                               : refusalSetTo(why, rule.name, displayText()));
    return true;
}

bool NumericBox::eventFilter(QObject* watched, QEvent* event) {
    // Compared as plain objects, and acted on only while the box is still a
    // line edit: a box being destroyed sends its last focus-out from the
    // QWidget destructor, when it is no longer a QLineEdit.
    if (watched == m_watched && qobject_cast<QLineEdit*>(watched)) {
        if (event->type() == QEvent::FocusIn) {
            m_editedSinceLeft = false; // a visit starts: what was written before is no edit
            m_beforeEntry.reset();
            if (m_edit) m_lastText = m_edit->text();
            m_inFocus = true;
            m_showWhenLeft = false;
        } else if (event->type() == QEvent::FocusOut) {
            m_inFocus = false;
            leave();
        } else if (event->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(event);
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
                if (onEnter) return onEnter();
                if (m_config.enterMovesFocus && m_edit) {
                    focusNextInput(m_edit);
                    return true;
                }
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace cvn
