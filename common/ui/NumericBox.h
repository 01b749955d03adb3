#pragma once
// The numeric input box: one mechanism for every box that edits a numeric
// member of a window. It reads the text by the box's rule, converts metric
// entry to the US units held, stores the member while the user types, marks
// the window's results stale, applies the zero default on leaving and shows
// values with the box's display pattern. A box of a design window follows
// its design (BoxConfig::followsDesign): an entry refused (outside the range,
// refused by the design, or no number where the rule judges it) leaves the
// value the member held before the entry, said naming the input, and what
// the box shows always comes from its member through its configuration
// (displayText). Values the program writes into the box for display are
// never stored back from their rounded text, and the text a box showed for
// the value it held, typed back (key by key, or as the same number in
// other digits: "138.80" for "138.8"), is no entry: the box holds the exact value it held before
// (138.79049... stays 138.79049...), nothing is marked and afterChange does
// not run.

#include "common/core/InputRules.h"
#include "common/core/Units.h"

#include <QLineEdit>
#include <QObject>
#include <QPointer>
#include <functional>
#include <optional>

class QWidget;

namespace cvn {

enum class ReadRule { Locale, LeadingNumber, TwoDecimals };

// Departures from the common handling, combined with |.
enum BoxVariant : unsigned {
    VariantNone = 0,
    VariantT = 1u << 0, // temperature zero rule on leaving (0 F or 32 F read as zero -> 32 F)
    VariantG = 1u << 1, // text change runs even while the window sets units
    VariantU = 1u << 2, // leaving runs even while the window sets units
    VariantR = 1u << 3, // leaving always reformats
    VariantS = 1u << 4, // stale mark on leaving instead of on change
    VariantZ = 1u << 5, // zero stays zero (zero default 0)
    VariantW = 1u << 7, // twins
    // With an input rule: an entry the rule refuses, or text that is no
    // number, is not stored while the user types (the design keeps its
    // value); leaving the box refuses it (see followsDesign for what it
    // leaves), shows the value held and says why. So "0.8" can be typed into
    // a box whose rule refuses 0. Every box held by a rule does so, named or
    // not: what is typed is judged once, when the user has finished typing it.
    VariantL = 1u << 8,
};

struct BoxConfig {
    ReadRule rule = ReadRule::Locale;
    UnitConversion unit;
    QString pattern = QStringLiteral("###0.0");
    QString metricPattern; // when metric shows another pattern; empty = same
    // Accepted range in US units (inclusive).
    std::optional<double> minValue;
    std::optional<double> maxValue;
    std::function<bool(double)> accepts; // replaces min/max when set
    // Why `accepts` refuses a value the input rule takes (a check that
    // involves other inputs): the rule's range is no reason then, so the box
    // says this instead. Unset: the rule's words.
    std::function<QString(double held, bool metric)> refusedWhy;
    // What a value outside the range becomes in a box without a rule that
    // does not follow a design (some windows also keep their import's
    // replacement here). A box that follows its design never reads it.
    double rangeDefault = 0;
    double zeroDefault = 0; // what a 0 left in the box becomes (said when it replaces the 0)
    // What text that is no number stores in a box without a rule (a box
    // held by a rule keeps what it held).
    double mismatchValue = 0;
    unsigned variants = VariantNone;
    bool enterMovesFocus = false; // Enter moves to the next input, then leaving runs
    // A conversion between the value held and the value shown that the
    // metric switch alone does not decide (a unit that follows a chosen
    // equipment type, or a value shown in other units than held in either
    // unit system). When both are set they replace `unit`; the rule still
    // judges the value held, and the box stores and shows through them.
    std::function<double(double held, bool metric)> shownFromHeld;
    std::function<double(double shown, bool metric)> heldFromShown;
    // The design's rule for this input. When set it decides what is accepted
    // (with `accepts`, when both are set), in place of min/max. A refused
    // entry leaves the value held before it (text that is no number, in
    // every window); in a box that does not follow a design, a number the
    // rule refuses becomes the rule's replacement where it names one. The
    // box says why, and what the input keeps or became, naming it.
    std::optional<InputRule> inputRule;
    // A quantity whose 0 means none of it (a length): a value other than 0
    // is never shown as 0, however small (FormatNonZero), so that leaving
    // the box never reads it as an empty entry. Every box held by an input
    // rule shows its value so.
    bool nonZeroShown = false;
    // The box follows its design, as every box of a design window does (the
    // kinds' box helpers set it): a refused entry leaves the value the design
    // held before it (never the rule's replacement or a default of the box's),
    // leaving the box shows the member by its pattern (never the text as
    // typed), and an entry that changes the design shows every such box of
    // the window again (twins, and values worked out of the entry), so that
    // no box shows another number than its design holds.
    bool followsDesign = false;
    // What the box shows for a value held as no number: a value that could
    // not be calculated ("not computed"); empty: the pattern's own text.
    QString notANumberText;
};

// A window whose values are written into a file that a reader holds to its
// rules, including values the window works out of what is typed (a sum, a
// resistance, a count). The boxes of such a window ask it, after each entry
// and the effects it runs, whether what the window would write now is
// refused; an entry that makes it so is refused in turn, naming the input
// typed, and the box takes back the value it held before the entry. Found
// among the box's parents, so that every box of the window has it whatever
// binds it.
class EntryJudge {
public:
    virtual ~EntryJudge() = default;
    // Why the reader of the window's file would refuse what the window would
    // write now (the reader's message, naming the value it refuses); none
    // when it reads it all.
    virtual std::optional<QString> writtenValuesRefusal() const = 0;
};

// What a box needs of its window.
struct BoxContext {
    std::function<bool()> metric;       // the window's metric switch
    std::function<bool()> settingUnits; // the window's guard flag
    std::function<void()> markStale;    // the window's MarkCalculationStale
};

// Move the focus to the next enabled, visible input in the tab order.
void focusNextInput(QWidget* from);

// What a refused entry's message says after its reason: that the input
// (by its name) keeps what its box shows, or that it was set to it.
QString refusalKeeps(const QString& why, const QString& name, const QString& shown);
QString refusalSetTo(const QString& why, const QString& name, const QString& shown);

class NumericBox : public QObject {
    Q_OBJECT
public:
    NumericBox(QLineEdit* edit, BoxConfig config, BoxContext context, std::function<double()> get,
               std::function<void(double)> set, QObject* parent = nullptr);

    QLineEdit* edit() const { return m_edit; }
    const BoxConfig& config() const { return m_config; }
    BoxConfig& config() { return m_config; }

    // Pair two boxes that show one member: a change in one is copied to the other.
    static void makeTwins(NumericBox* a, NumericBox* b);
    // A second box on another edit that shows and stores the same member with
    // this box's configuration and further effects, paired with this one.
    NumericBox* twin(QLineEdit* edit, QObject* parent = nullptr);

    // Show the member in the current units with the box's pattern, in this
    // box and its twin (each by its own configuration). Nothing is stored back.
    void show();
    // Every box below root that follows its design shows its member (a box
    // the user is typing in when the entry is left): what each box shows
    // follows from the design, whatever the step that changed it.
    static void showEvery(const QWidget* root);
    // The value the box's member holds, in the units held.
    double value() const { return m_get(); }
    // Set a text without running the change handling. (A box of a design
    // window is shown by show(): its text is its member's.)
    void setTextQuietly(const QString& text);
    // The text the member shows in the current units.
    QString displayText() const;
    // The member's value as held (US units).
    double heldValue() const { return m_get(); }
    // The text shows the value held exactly: read again, it gives the same
    // value (no digits rounded away, no unit conversion in between).
    bool showsHeldExactly() const;
    // The box's text is the number 0 by the box's read rule, or empty (what
    // the zero rules on leaving test); text that is no number too, in a box
    // without a rule.
    bool textReadsZero() const;

    // Handlers (public so that windows and tests can run them as the events would).
    void textChanged(const QString& text);
    void leave();

    // Further effects: after a value is stored, and at the end of leaving.
    std::function<void()> afterStore;
    std::function<void()> afterLeave;
    // After leaving an entry that changed the value held (what a window
    // does for a new value, not for each key: a typed capacity makes the
    // heat pump a custom one; its shown text typed back does not).
    std::function<void()> afterChange;
    // While the user's entry is under way (until the box is left): the value
    // held when it began, none before the first change; for a step of the
    // window that judges the entry before the box does.
    std::optional<double> entryStart() const { return m_beforeEntry; }
    // While afterLeave runs: the value held when the user's entry began (none
    // when the box was left unedited), for an entry a later step refuses.
    std::optional<double> leftEntryStart() const { return m_leftEntryStart; }
    // Enter handling that replaces the common one; return true when handled.
    std::function<bool()> onEnter;
    // Further effects after the box has said why it refused or replaced an
    // entry (the box itself tells the user, naming the input, in one message:
    // no window says it a second time or keeps it silent).
    std::function<void(const QString&)> afterRefused;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool guarded() const;
    // What a refused entry leaves in the member, given the value held before it.
    // noNumber: the entry was text that is no number.
    double refusedLeaves(double heldBefore, bool noNumber) const;
    bool inRange(double v) const;
    // VariantL: what the rule does with the text left in the box, given the
    // value held before the entry was typed (the value a refusal leaves).
    // True when it refused the text (said, the value kept or replaced).
    bool applyRuleOnLeaving(std::optional<double> beforeEntry);
    void announceZeroReplaced();
    // Tells the user why an entry was refused or replaced (a rule's text),
    // then runs afterRefused.
    void announce(const QString& why);
    // Why the value (held units) is refused: the rule's words, or the box's
    // own where the rule takes it.
    QString refusalOf(double value, bool metric) const;
    // After an entry and its effects: an entry that makes the window's file
    // refused (EntryJudge) is undone and said, naming this box's input.
    void judgeEntry(double heldBefore);
    const EntryJudge* entryJudge() const;
    // Stores a value as an entry would, with the effects an entry runs.
    void storeWithEffects(double v);
    std::optional<double> read(const QString& text) const;
    // The text says what the box showed when the user's entry began (alike,
    // or read as the same number), and that was its display of the value it
    // held: the shown text typed back.
    bool typedBack(const QString& text) const;
    // The text is the value held (in the units shown) rounded to the
    // decimals the text shows.
    bool showsRounded(const QString& text, double held) const;
    double toShown(double held, bool metric) const;
    double toHeld(double shown, bool metric) const;
    // show() for an entry just left: the text typed stays in the box's undo
    // history, so Ctrl+Z gives back what the box held before the entry.
    void showAsEdit();

    QPointer<QLineEdit> m_edit;
    QObject* m_watched = nullptr; // the edit, for the event filter's comparison only
    BoxConfig m_config;
    BoxContext m_context;
    std::function<double()> m_get;
    std::function<void(double)> m_set;
    QPointer<NumericBox> m_twin;
    int m_quiet = 0;
    bool m_editedSinceLeft = false; // text changed (not by show()) since the box was entered
    // The value held when the user began the entry: what a refused entry
    // leaves, whatever its first characters stored on the way.
    std::optional<double> m_beforeEntry;
    // What the box showed as the entry began (its text, the text it last
    // had), and its display of the value then held.
    QString m_shownAtEntry, m_displayAtEntry, m_lastText;
    std::optional<double> m_leftEntryStart;
    bool m_inFocus = false;      // between the focus coming in and leaving
    bool m_showWhenLeft = false; // a value was shown while the user typed: shown on leaving
    // The user is typing in the box: it has the focus and its text changed since.
    bool entryInProgress() const { return m_inFocus && m_editedSinceLeft; }
};

} // namespace cvn
