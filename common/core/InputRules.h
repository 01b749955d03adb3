#pragma once
// One rule per input of a design: its range, its default, and the message
// that says why a value is refused. A box of a design window that refuses an
// entry leaves the value the design held before it. The same rule serves the
// input box (on leaving), the file reader (every value it reads) and the
// check that Calculate runs before any step, so a value one of them refuses
// never reaches the design by another way.

#include "common/core/Units.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace cvn {

struct InputRule {
    QString name;              // the input's name in messages (a caption text)
    std::optional<double> min; // in the units the design holds
    std::optional<double> max;
    bool minExclusive = false; // min itself refused (a value that must be > min)
    bool maxExclusive = false;
    bool integer = false; // whole numbers only
    // A value other than 0 must be at least this large (0 itself meaning
    // "none of it"): a quantity so small that it is no quantity, whose
    // products and quotients leave the range of numbers, is refused.
    std::optional<double> leastNonZero;
    // The input's default where a step must make a value up: what a 0 left in
    // a box becomes where its window says so, what an import puts in place of
    // a value outside the range. A box of a design window never puts it in
    // place of a refused entry (that leaves the value held); the boxes of
    // other windows do, where their rule names one.
    std::optional<double> replacement;
    int messageId =
        0; // text shown when a box replaces a value or Calculate refuses it (0: the common range text)
    UnitConversion unit;           // how the limits are shown
    const char* unitSuffixUs = ""; // unit captions for the limits in messages
    const char* unitSuffixMetric = "";
    // Decimals of the box a limit converted to metric is shown in (none: one
    // decimal, and below 1 as many more as two significant digits take). The
    // converted limits are rounded inward to them, and held so in metric:
    // "between 3.8 and 189.2 (L/min)/3.5 kW" refuses exactly what it says.
    std::optional<int> metricDigits;

    // Judged in US units, by the limits as the rule states them.
    bool accepts(double value) const;
    // Judged as the window shows it: in metric, by the converted limits
    // rounded inward to the box's decimals (metricLimits).
    bool accepts(double value, bool metric) const;
    // The rule as it holds in a unit system: in metric, a limit that the
    // conversion does not leave whole at the box's decimals is the rounded
    // one (in the units the design holds), so that what its message says is
    // what it refuses; in US units the rule itself.
    InputRule heldIn(bool metric) const;
    // The value a box stores for an entry: the entry when accepted, else the
    // value held before it.
    double boxValue(double entry, double held) const;
    // Why a value is refused, in the user's language ("Soil diffusivity must be
    // between 0.1 and 10 ft²/day.", or the rule's own message).
    QString refusal(double value, bool metric = false) const;
    // A value as messages show it, with its unit ("3 gpm/ton"; converted to
    // metric, at the box's decimals: "27.4 (L/min)/3.5 kW").
    QString valueText(double value, bool metric = false) const;
};

// A rule held to the range of another one it passes on to: the narrower of
// each limit (a limit both rules set at the same value is exclusive when
// either says so), whole numbers when either asks for them. The name, the
// message, the units and the default stay this rule's own; a default the
// narrowed range refuses gives way to the other rule's, or to none. A box whose value is written into
// a file or handed to an engine with a rule of its own takes the narrowed
// rule, so that what the box accepts, every step after it accepts too.
InputRule narrowedTo(InputRule rule, const InputRule& other);

// A value a file reader refused: the file, the line and what was wrong.
struct InputRefusal {
    QString file;
    int line = 0;
    QString what;
    // The error a reader's result carries for it (0: an invalid value, 380);
    // a file that ends before the input gives 62.
    int errorNumber = 0;
    // "The file "x" was not opened: line 12: what." in the user's language.
    QString message() const;
};

class InputRefused : public std::runtime_error {
public:
    explicit InputRefused(InputRefusal refusal);
    const InputRefusal& refusal() const { return m_refusal; }

private:
    InputRefusal m_refusal;
};

// Readers: the number at the start of a file field (C locale, '.' decimal;
// blanks around allowed). No number, a decimal comma, text after it, NaN or
// infinity refuse the file naming file, line and input; so does a value the
// rule refuses.
double readRuled(const InputRule& rule, QStringView field, const QString& file, int line);
// Same without a range: any finite number.
double readNumberField(QStringView field, const QString& name, const QString& file, int line);
// Readers of rows and series judge what a field holds, not only its shape:
// a number with a comma where its decimal point belongs ("12,5", "-0,75":
// one comma with digits on both sides, no point) is no number of a file of
// the program, whose numbers take a point in every language.
bool hasDecimalComma(QStringView field);
// Why such a field is refused, named by its input ("Temp, F: "12,5" holds a
// decimal comma where a decimal point belongs.").
QString decimalCommaRefusal(const QString& name, QStringView field);
// Why a row of `found` fields is refused where the file's rows hold `expected`.
QString rowLengthRefusal(qsizetype found, qsizetype expected);
// A row cut at its commas against the fields it must hold. Empty fields past
// the last are dropped (a spreadsheet leaves them; they hold nothing). A row
// of more fields is most often a number written with a decimal comma that the
// cut parted: the first two neighbours that join into one ("12" and "5",
// quotes around the pair allowed) are the fault, found as "12,5"; otherwise
// the first field missing or past the last is.
struct RowFault {
    qsizetype column = 0; // 0-based: the field to blame
    bool decimalComma = false;
    QString found; // the number with its comma
};
std::optional<RowFault> rowFieldsFault(QStringList& fields, qsizetype expected);
// Why a time that is not later than the one on the line before it is
// refused (a clock set back an hour, a row written twice), with both times.
QString timeOrderRefusal(const QString& name, const QString& found, const QString& before);
// A whole number in [min, max] (a list index, a count, a mode), and its rule.
InputRule indexRule(const QString& name, int min, int max);
int readIndexField(QStringView field, const QString& name, int min, int max, const QString& file, int line);

// The version a header line states ("… Version 10.12"): the number after
// "Version ", read whole (10.12, not .12); no value when the line states none.
// Readers that must refuse a header without a version use this one; the
// lenient headerVersion of TextFile.h falls back to the last four characters
// for the oldest headers.
std::optional<double> statedVersion(QStringView header);

// Pre-run check: the first input of a list that its rule refuses.
struct RuledValue {
    const InputRule* rule;
    double value;
};
std::optional<QString> firstRefusal(const std::vector<RuledValue>& values, bool metric = false);

// ---- A kind's table of rules ----

// Marks of a rule row.
enum InputRuleMark : unsigned {
    RuleAboveMin = 1u,    // the minimum itself refused
    RuleWholeNumber = 2u, // whole numbers only
};

// One row of a design's table of input rules: the input, the caption text
// that names it, its range and default in the units the design holds, how
// its limits are shown, and its marks.
template <class Input> struct InputRuleRow {
    Input input;
    int nameId;
    double min, max;
    std::optional<double> replacement;
    UnitConversion unit;
    const char* unitSuffixUs;
    const char* unitSuffixMetric;
    unsigned marks = 0;
    std::optional<int> metricDigits = std::nullopt; // the box's decimals in metric (see InputRule)
};

// An input's name in messages from the caption text that names it: without
// the blanks around it and the colon a label ends with.
QString inputNameOfCaption(int textId);

// The rule a table gives an input; an input without a row has the empty rule.
template <class Input, std::size_t N>
InputRule ruleFromTable(const InputRuleRow<Input> (&rows)[N], Input input) {
    for (const InputRuleRow<Input>& row : rows) {
        if (row.input != input) continue;
        InputRule r;
        r.name = inputNameOfCaption(row.nameId);
        r.min = row.min;
        r.max = row.max;
        r.minExclusive = (row.marks & RuleAboveMin) != 0;
        r.integer = (row.marks & RuleWholeNumber) != 0;
        r.replacement = row.replacement;
        r.unit = row.unit;
        r.unitSuffixUs = row.unitSuffixUs;
        r.unitSuffixMetric = row.unitSuffixMetric;
        r.metricDigits = row.metricDigits;
        return r;
    }
    return {};
}

// Every kind's inputs end in a `Count` sentinel, and its table holds one row
// per input, in the inputs' order: each table states it where it is defined,
//     static_assert(oneRowPerInput(kRows));
// so an input added without its row does not compile, and whatever walks a
// kind's inputs (everyInput) reaches the last one added.
template <class Input, std::size_t N> constexpr bool oneRowPerInput(const InputRuleRow<Input> (&rows)[N]) {
    if (N != static_cast<std::size_t>(Input::Count)) return false;
    for (std::size_t i = 0; i < N; ++i)
        if (rows[i].input != static_cast<Input>(i)) return false;
    return true;
}

// A kind's inputs, every one up to its `Count`, in order.
template <class Input> std::vector<Input> everyInput() {
    std::vector<Input> all;
    for (int i = 0; i < static_cast<int>(Input::Count); ++i)
        all.push_back(static_cast<Input>(i));
    return all;
}

// The check Calculate runs before any step: the inputs of a design in the
// order they are checked, each by the rule its kind gives it.
template <class Input> class InputCheck {
public:
    explicit InputCheck(InputRule (*ruleOf)(Input)) : m_ruleOf(ruleOf) {}
    void add(Input input, double value) { m_inputs.push_back({m_ruleOf(input), value}); }
    // Why the first input its rule refuses is refused; none when all pass.
    std::optional<QString> firstRefusal(bool metric) const {
        for (const auto& [rule, value] : m_inputs)
            if (!rule.accepts(value, metric)) return rule.refusal(value, metric);
        return std::nullopt;
    }

private:
    InputRule (*m_ruleOf)(Input);
    std::vector<std::pair<InputRule, double>> m_inputs;
};

} // namespace cvn
