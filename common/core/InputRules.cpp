#include "common/core/InputRules.h"

#include "common/core/Format.h"
#include "common/core/ResourceText.h"

#include <QRegularExpression>
#include <algorithm>
#include <charconv>
#include <cmath>

namespace cvn {

namespace {

// Texts of the language library.
constexpr int TextFileRefused = 16000;  // The file "%1" was not opened: line %2: %3
constexpr int TextNotANumber = 16001;   // %1: "%2" is not a number.
constexpr int TextBetween = 16002;      // %1 must be between %2 and %3.
constexpr int TextAtLeast = 16003;      // %1 must be at least %2.
constexpr int TextAtMost = 16004;       // %1 must be at most %2.
constexpr int TextAbove = 16005;        // %1 must be greater than %2.
constexpr int TextBelow = 16006;        // %1 must be less than %2.
constexpr int TextWholeNumber = 16007;  // %1 must be a whole number.
constexpr int TextZeroOrFrom = 19360;   // %1 must be 0 or from %2 to %3.
constexpr int TextDecimalComma = 21470; // %1: "%2" holds a decimal comma where a decimal point belongs.
constexpr int TextRowLength = 21471;    // the row holds %1 field(s) where the file's rows hold %2.
constexpr int TextTimeOrder = 21472;    // %1: "%2" is not later than the line before ("%3") ...

// A conversion to metric that can leave a limit with more digits than its box
// shows.
bool converts(const InputRule& rule, bool metric) {
    return metric && rule.unit.kind != UnitConversion::None;
}

// The decimals a converted number is shown with.
int shownDecimals(const InputRule& rule, double shown) {
    if (rule.metricDigits) return std::clamp(*rule.metricDigits, 0, 12);
    if (shown == 0 || !std::isfinite(shown)) return 1;
    const int lead = static_cast<int>(std::floor(std::log10(std::fabs(shown))));
    return std::clamp(1 - lead, 1, 12);
}

// A shown number rounded to d decimals: up, down or to the nearest. A number
// that is whole at d decimals but for the conversion's last bits stays.
double roundedTo(double shown, int d, int direction) {
    const double scale = std::pow(10.0, d);
    const double x = shown * scale;
    const double v = direction > 0   ? std::ceil(x - 1e-7)
                     : direction < 0 ? std::floor(x + 1e-7)
                                     : std::round(x);
    return v / scale;
}

QString numberText(const InputRule& rule, double shown, bool metric) {
    if (converts(rule, metric) && std::isfinite(shown)) {
        const double r = roundedTo(shown, shownDecimals(rule, shown), 0);
        return QString::number(r == 0 ? 0.0 : r, 'g', 15);
    }
    return QString::number(shown, 'g', 6);
}

QString limitText(const InputRule& rule, double us, bool metric) {
    const double shown = rule.unit.toDisplay(us, metric);
    QString t = numberText(rule, shown, metric);
    const char* suffix = metric ? rule.unitSuffixMetric : rule.unitSuffixUs;
    if (suffix && *suffix) t += QLatin1Char(' ') + QString::fromUtf8(suffix);
    return t;
}

// The plain decimal form the program writes ("-12", "0.5", "1.25E-05"): an
// optional minus, digits, an optional point with digits after it, an optional
// exponent. Such a field reads by std::from_chars, which rounds as QLocale
// does, without QLocale's comparison of every character with the locale's
// signs (a third of the time of reading a large file).
bool plainDecimal(QStringView t, double& out) {
    char buffer[64];
    const qsizetype n = t.size();
    if (n == 0 || n >= qsizetype(sizeof buffer)) return false;
    qsizetype i = 0;
    const auto digits = [&] {
        const qsizetype from = i;
        while (i < n && t[i] >= u'0' && t[i] <= u'9')
            ++i;
        return i > from;
    };
    if (t[i] == u'-') ++i;
    if (!digits()) return false;
    if (i < n && t[i] == u'.') {
        ++i;
        if (!digits()) return false;
    }
    if (i < n && (t[i] == u'e' || t[i] == u'E')) {
        ++i;
        if (i < n && (t[i] == u'+' || t[i] == u'-')) ++i;
        if (!digits()) return false;
    }
    if (i != n) return false;
    for (qsizetype k = 0; k < n; ++k)
        buffer[k] = static_cast<char>(t[k].unicode());
    double v = 0;
    const auto [end, error] = std::from_chars(buffer, buffer + n, v);
    if (error != std::errc() || end != buffer + n || !std::isfinite(v)) return false;
    out = v;
    return true;
}

bool wholeFieldNumber(QStringView field, double& out) {
    if (plainDecimal(field.trimmed(), out)) return true;
    const QString t = field.trimmed().toString();
    if (t.isEmpty()) return false;
    bool ok = false;
    const double v = QLocale::c().toDouble(t, &ok);
    if (!ok || !std::isfinite(v)) return false;
    out = v;
    return true;
}

} // namespace

QString InputRule::valueText(double value, bool metric) const {
    return limitText(*this, value, metric);
}

InputRule InputRule::heldIn(bool metric) const {
    if (!converts(*this, metric)) return *this;
    InputRule r = *this;
    // Inward, so that a value the rule takes in metric it takes in US units
    // too (the file holds US units, and its reader judges them so); the held
    // limit gives way by a hair for the last bits of the conversion back.
    const auto held = [&](double limit, int direction) {
        const double shown = unit.toDisplay(limit, true);
        if (!std::isfinite(shown)) return limit;
        const double back = unit.fromDisplay(roundedTo(shown, shownDecimals(*this, shown), direction), true);
        const double lo = std::min(limit, back), hi = std::max(limit, back);
        // The rounded limit only where it is the narrower one.
        const double inner = direction > 0 ? hi : lo;
        // A limit the rounding leaves where it is stays exact: giving way there
        // would take the very value an exclusive limit refuses (0 of "more
        // than 0").
        if (inner == limit) return limit;
        const double hair = 1e-12 * std::max(1.0, std::fabs(inner));
        return direction > 0 ? inner - hair : inner + hair;
    };
    // A conversion that turns the scale around (none here) would swap them.
    const bool rising = unit.toDisplay(1.0, true) >= unit.toDisplay(0.0, true);
    if (min) r.min = held(*min, rising ? 1 : -1);
    if (max) r.max = held(*max, rising ? -1 : 1);
    return r;
}

bool InputRule::accepts(double value, bool metric) const {
    return metric ? heldIn(true).accepts(value) : accepts(value);
}

bool InputRule::accepts(double value) const {
    if (!std::isfinite(value)) return false;
    if (min && (minExclusive ? value <= *min : value < *min)) return false;
    if (max && (maxExclusive ? value >= *max : value > *max)) return false;
    if (integer && value != std::floor(value)) return false;
    if (leastNonZero && value != 0 && std::fabs(value) < *leastNonZero) return false;
    return true;
}

InputRule narrowedTo(InputRule rule, const InputRule& other) {
    if (other.min && (!rule.min || *other.min > *rule.min)) {
        rule.min = other.min;
        rule.minExclusive = other.minExclusive;
    } else if (other.min && *other.min == *rule.min) {
        rule.minExclusive = rule.minExclusive || other.minExclusive;
    }
    if (other.max && (!rule.max || *other.max < *rule.max)) {
        rule.max = other.max;
        rule.maxExclusive = other.maxExclusive;
    } else if (other.max && *other.max == *rule.max) {
        rule.maxExclusive = rule.maxExclusive || other.maxExclusive;
    }
    rule.integer = rule.integer || other.integer;
    if (other.leastNonZero && (!rule.leastNonZero || *other.leastNonZero > *rule.leastNonZero))
        rule.leastNonZero = other.leastNonZero;
    if (rule.replacement && !rule.accepts(*rule.replacement))
        rule.replacement =
            other.replacement && rule.accepts(*other.replacement) ? other.replacement : std::nullopt;
    return rule;
}

double InputRule::boxValue(double entry, double held) const {
    return accepts(entry) ? entry : held;
}

QString InputRule::refusal(double value, bool metric) const {
    if (messageId != 0) return GetResourceText(messageId);
    // The limits as the rule holds them in the window's units.
    const InputRule r = heldIn(metric);
    const auto limit = [&](double us) { return limitText(r, us, metric); };
    if (integer && std::isfinite(value) && value != std::floor(value))
        return GetResourceText(TextWholeNumber).arg(name);
    if (leastNonZero && r.max && (!std::isfinite(value) || (value >= 0 && value < *leastNonZero)))
        return ProgramText(TextZeroOrFrom, QStringLiteral("%1 must be 0 or from %2 to %3."))
            .arg(name, limit(*leastNonZero), limit(*r.max));
    if (r.min && r.max && !minExclusive && !maxExclusive)
        return GetResourceText(TextBetween).arg(name, limit(*r.min), limit(*r.max));
    if (r.min && (!std::isfinite(value) || (minExclusive ? value <= *r.min : value < *r.min)))
        return GetResourceText(minExclusive ? TextAbove : TextAtLeast).arg(name, limit(*r.min));
    if (r.max) return GetResourceText(maxExclusive ? TextBelow : TextAtMost).arg(name, limit(*r.max));
    if (r.min) return GetResourceText(minExclusive ? TextAbove : TextAtLeast).arg(name, limit(*r.min));
    return GetResourceText(TextNotANumber).arg(name, QString::number(value));
}

QString InputRefusal::message() const {
    return ProgramText(TextFileRefused, QStringLiteral("The file \"%1\" was not opened: line %2: %3"))
        .arg(file, QString::number(line), what);
}

InputRefused::InputRefused(InputRefusal refusal)
    : std::runtime_error(refusal.message().toStdString()), m_refusal(std::move(refusal)) {}

bool hasDecimalComma(QStringView field) {
    const QStringView t = field.trimmed();
    const qsizetype comma = t.indexOf(u',');
    if (comma <= 0 || comma + 1 >= t.size() || t.indexOf(u',', comma + 1) >= 0 || t.contains(u'.'))
        return false;
    if (!t[comma - 1].isDigit() || !t[comma + 1].isDigit()) return false;
    QString point = t.toString();
    point[comma] = u'.';
    double v = 0;
    return wholeFieldNumber(point, v);
}

QString decimalCommaRefusal(const QString& name, QStringView field) {
    return GetResourceText(TextDecimalComma).arg(name, field.trimmed().toString());
}

QString rowLengthRefusal(qsizetype found, qsizetype expected) {
    return GetResourceText(TextRowLength).arg(found).arg(expected);
}

std::optional<RowFault> rowFieldsFault(QStringList& fields, qsizetype expected) {
    while (fields.size() > expected && fields.back().trimmed().isEmpty())
        fields.removeLast();
    if (fields.size() == expected) return std::nullopt;
    for (qsizetype f = 0; fields.size() > expected && f + 1 < fields.size() && f < expected; ++f) {
        QString joined = (fields[f] + u',' + fields[f + 1]).trimmed();
        if (joined.size() >= 2 && joined.startsWith(u'"') && joined.endsWith(u'"'))
            joined = joined.mid(1, joined.size() - 2);
        if (hasDecimalComma(joined)) return RowFault{f, true, joined.trimmed()};
    }
    return RowFault{std::min(fields.size(), expected), false, {}};
}

QString timeOrderRefusal(const QString& name, const QString& found, const QString& before) {
    return GetResourceText(TextTimeOrder).arg(name, found, before);
}

double readNumberField(QStringView field, const QString& name, const QString& file, int line) {
    if (hasDecimalComma(field)) throw InputRefused({file, line, decimalCommaRefusal(name, field)});
    double v = 0;
    if (!wholeFieldNumber(field, v))
        throw InputRefused(
            {file, line, GetResourceText(TextNotANumber).arg(name, field.trimmed().toString())});
    return v;
}

double readRuled(const InputRule& rule, QStringView field, const QString& file, int line) {
    const double v = readNumberField(field, rule.name, file, line);
    if (!rule.accepts(v)) throw InputRefused({file, line, rule.refusal(v)});
    return v;
}

InputRule indexRule(const QString& name, int min, int max) {
    InputRule rule;
    rule.name = name;
    rule.min = min;
    rule.max = max;
    rule.integer = true;
    return rule;
}

int readIndexField(QStringView field, const QString& name, int min, int max, const QString& file, int line) {
    return static_cast<int>(readRuled(indexRule(name, min, max), field, file, line));
}

std::optional<double> statedVersion(QStringView header) {
    // The last "Version" of the line: a series header may hold the word in
    // the manufacturer's or the series name before its own.
    static const QRegularExpression re(QStringLiteral(".*Version\\s+([0-9]+(?:\\.[0-9]+)?)"),
                                       QRegularExpression::CaseInsensitiveOption);
    const auto m = re.match(header.toString());
    if (!m.hasMatch()) return std::nullopt;
    bool ok = false;
    const double v = QLocale::c().toDouble(m.captured(1), &ok);
    if (!ok) return std::nullopt;
    return v;
}

QString inputNameOfCaption(int textId) {
    QString t = GetResourceText(textId).trimmed();
    while (t.endsWith(u':'))
        t.chop(1);
    return t.trimmed();
}

std::optional<QString> firstRefusal(const std::vector<RuledValue>& values, bool metric) {
    for (const auto& rv : values)
        if (rv.rule && !rv.rule->accepts(rv.value, metric)) return rv.rule->refusal(rv.value, metric);
    return std::nullopt;
}

} // namespace cvn
