#pragma once
// Sweeps of an input over its rule, for the tests that hold each design
// engine to its rules: the values a sweep tries (both ends, just inside them,
// spread values between), random values of a rule for random designs, and
// what a run's message may not show (a solver's words, an error number).
#include "common/core/InputRules.h"
#include "common/core/VbError.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <set>
#include <string_view>
#include <type_traits>
#include <vector>

namespace cvn::test {

// The values a sweep tries over a rule: its ends (inside them where they are
// excluded), just inside each end, and values spread between (on a log scale
// where the range spans decades above 0, so 0.1 to 1000 tries 1 and 10 too).
inline std::vector<double> sweepValues(const InputRule& r) {
    const double lo = *r.min, hi = *r.max, span = hi - lo;
    std::vector<double> v{r.minExclusive ? lo + span * 1e-6 : lo, r.maxExclusive ? hi - span * 1e-6 : hi,
                          lo + span * 1e-3, hi - span * 1e-3};
    for (double f : {0.1, 0.25, 0.5, 0.75})
        v.push_back(lo + span * f);
    const double logLo = lo > 0 ? lo : span * 1e-3;
    if (hi / logLo > 100)
        for (double f : {0.2, 0.4, 0.6, 0.8})
            v.push_back(logLo * std::pow(hi / logLo, f));
    if (r.replacement) v.push_back(*r.replacement);
    for (double& x : v) {
        x = QString::number(x, 'g', 6).toDouble(); // as typed: a few digits
        if (r.integer) x = std::ceil(x);
        x = std::clamp(x, lo, hi);
    }
    std::sort(v.begin(), v.end());
    v.erase(std::unique(v.begin(), v.end()), v.end());
    std::erase_if(v, [&](double x) { return !r.accepts(x); });
    return v;
}

// The sweep's values with, for a whole-number rule, the numbers next to its
// ends (0 to 32767 tries 1 and 32766 too, where a count of one is the edge).
inline std::vector<double> sweepValuesAndNeighbours(const InputRule& r) {
    std::vector<double> v = sweepValues(r);
    if (r.integer)
        for (double x : {*r.min + 1, *r.max - 1})
            if (r.accepts(x)) v.push_back(x);
    std::sort(v.begin(), v.end());
    v.erase(std::unique(v.begin(), v.end()), v.end());
    return v;
}

// A value the rule takes, drawn at random (uniform, or log-uniform where the
// range spans decades above 0).
inline double randomValue(const InputRule& r, std::mt19937& rng) {
    const double lo = *r.min, hi = *r.max;
    std::uniform_real_distribution<double> u(0.0, 1.0);
    double x = lo > 0 && hi / lo > 100 ? lo * std::pow(hi / lo, u(rng)) : lo + (hi - lo) * u(rng);
    x = QString::number(x, 'g', 6).toDouble();
    if (r.integer) x = std::round(x);
    x = std::clamp(x, lo, hi);
    if (!r.accepts(x)) x = r.replacement.value_or(hi);
    return x;
}

// A value the rule takes, drawn log-uniform over its range (from a millionth
// of its span where it starts at 0 or below), so that a random design holds
// small values as often as large ones.
inline double randomSpreadValue(const InputRule& r, std::mt19937& rng) {
    const double lo = *r.min, hi = *r.max, floor = lo > 0 ? lo : (hi - lo) * 1e-6;
    if (hi <= 0 || hi / floor <= 100) return randomValue(r, rng);
    std::uniform_real_distribution<double> u(0.0, 1.0);
    double x = floor * std::pow(hi / floor, u(rng));
    x = QString::number(x, 'g', 6).toDouble();
    if (r.integer) x = std::round(x);
    x = std::clamp(x, lo, hi);
    if (!r.accepts(x)) x = r.replacement.value_or(hi);
    return x;
}

// Whether a sweep's list of inputs (entries with an `input` member) sweeps
// an input.
template <class Swept, class Input> bool sweeps(const std::vector<Swept>& swept, Input input) {
    return std::any_of(swept.begin(), swept.end(), [&](const Swept& s) { return s.input == input; });
}

// The inputs of a kind, up to its Count, that a sweep neither sweeps nor
// lists among the inputs no run reads as they are (with the reason), or that
// it does both: a sweep's every-input test expects none, so an input added
// to the rules without a sweep or a reason fails it.
template <class Input, class IsSwept>
std::vector<int> inputsNeitherSweptNorListed(const IsSwept& isSwept,
                                             const std::map<Input, const char*>& listed) {
    std::vector<int> out;
    for (const Input input : everyInput<Input>())
        if (isSwept(input) == (listed.count(input) == 1)) out.push_back(static_cast<int>(input));
    return out;
}

// Whether a message may show the words showsSolverWords looks for: each
// of them holds one of these parts (in any case), so an ASCII message that
// holds none is passed without the expression (a sweep looks at every text
// of every run); any other message is looked at by it.
inline bool mayShowSolverWords(const QString& message) {
    const char16_t* const text = reinterpret_cast<const char16_t*>(message.utf16());
    const qsizetype n = message.size();
    char lowered[256];
    if (n > qsizetype(sizeof lowered)) return true;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = text[i];
        if (c >= 0x80) return true;
        lowered[i] = char(c >= u'A' && c <= u'Z' ? c + 32 : c);
    }
    const std::string_view t(lowered, size_t(n));
    for (const char* part : {"iteration", "division by zero", "overflow", "nan", "inf", "error", "-", "("})
        if (t.find(part) != std::string_view::npos) return true;
    return false;
}

// Words of a solver or of an error handler that a message to the user never
// shows: the pass count of an iteration, a raw error, a number as an error.
inline bool showsSolverWords(const QString& message) {
    if (!mayShowSolverWords(message)) return false;
    static const QRegularExpression words(
        QStringLiteral("Iterations|iterations\\s*=|Division by zero|Overflow|\\bnan\\b|\\binf\\b|"
                       "Error\\s*\\d|-\\s*\\d+\\s*$|\\(\\d+\\)\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    return words.match(message).hasMatch();
}

// Words of a solver, or any of the runtime's own error descriptions ("Invalid
// procedure call or argument", "Subscript out of range"...): what an engine
// says when it fails, never what a message to the user says.
inline bool showsEngineWords(const QString& message) {
    if (showsSolverWords(message)) return true;
    for (const QString& d : VbError::standardDescriptions())
        if (message.contains(d, Qt::CaseInsensitive)) return true;
    return false;
}

// A temperature (F) that a fluid or the ground can take in a sound result:
// -50 to 150 C.
inline bool soundTemperatureF(double f) {
    return std::isfinite(f) && f >= -58.0 && f <= 302.0;
}

// A kind's table of named rules (a struct of InputRule members and arrays of
// them), walked place by place: a rule added to the struct later is one more
// place, which the walk finds without being told. A member of another type
// breaks the walk, and the build with it.
template <class Table> constexpr std::size_t ruleCount() {
    static_assert(sizeof(Table) % sizeof(InputRule) == 0 && alignof(Table) == alignof(InputRule),
                  "a table of rules holds rules only");
    return sizeof(Table) / sizeof(InputRule);
}

template <class Table> const InputRule& ruleAt(const Table& table, std::size_t place) {
    return reinterpret_cast<const InputRule*>(&table)[place];
}

template <class Table> std::size_t placeOf(const Table& table, const InputRule* rule) {
    return std::size_t(reinterpret_cast<const char*>(rule) - reinterpret_cast<const char*>(&table)) /
           sizeof(InputRule);
}

// The places of a table that are neither swept nor listed, or both, by
// place and name ("12 Pipe Size: not swept").
template <class Table>
QStringList rulesNotCovered(const Table& table, const std::vector<const InputRule*>& swept,
                            const std::vector<const InputRule*>& listed) {
    std::set<std::size_t> sweptPlaces, listedPlaces;
    for (const InputRule* r : swept)
        sweptPlaces.insert(placeOf(table, r));
    for (const InputRule* r : listed)
        listedPlaces.insert(placeOf(table, r));
    QStringList out;
    for (std::size_t i = 0; i < ruleCount<Table>(); ++i) {
        const bool s = sweptPlaces.count(i) != 0, l = listedPlaces.count(i) != 0;
        if (s == l)
            out << QStringLiteral("%1 %2: %3")
                       .arg(i)
                       .arg(ruleAt(table, i).name, s ? QStringLiteral("swept and listed")
                                                     : QStringLiteral("neither swept nor listed"));
    }
    return out;
}

// The name of the first rule of a table that a message names; empty when none.
template <class Table> QString ruleNamed(const Table& table, const QString& message) {
    for (std::size_t i = 0; i < ruleCount<Table>(); ++i) {
        const QString& name = ruleAt(table, i).name;
        if (!name.isEmpty() && message.contains(name, Qt::CaseInsensitive)) return name;
    }
    return {};
}

} // namespace cvn::test
