#include "common/core/Format.h"

#include "common/core/DecimalDigits.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <vector>

namespace cvn {

QLocale displayLocale() { return QLocale(); }

namespace {

struct Section {
    QString prefix;          // literals before the first digit placeholder
    QString suffix;          // literals after the last placeholder
    int intZeros = 0;        // '0' placeholders before the point
    int intPlaceholders = 0; // all placeholders before the point
    bool grouping = false;
    bool hasPoint = false;
    int fracZeros = 0;        // '0' placeholders after the point
    int fracPlaceholders = 0; // all placeholders after the point
    bool scientific = false;
    bool expPlusSign = false; // "E+" shows '+' for positive exponents
    QChar expChar = u'E';
    int expZeros = 0; // minimum exponent digits
    bool percent = false;
    int scale = 0; // thousands scaling by ',' before the point
};

Section parseSection(QStringView p) {
    Section s;
    bool seenDigit = false;
    bool afterPoint = false;
    bool inExp = false;
    QString* lit = &s.prefix;
    int i = 0;
    const int n = static_cast<int>(p.size());
    int pendingCommas = 0;
    while (i < n) {
        const QChar c = p[i];
        if (c == u'"') {
            int j = i + 1;
            while (j < n && p[j] != u'"') *lit += p[j++];
            i = j + 1;
            continue;
        }
        if (c == u'\\' && i + 1 < n) {
            *lit += p[i + 1];
            i += 2;
            continue;
        }
        if (inExp) {
            if (c == u'0' || c == u'#') {
                if (c == u'0') ++s.expZeros;
                ++i;
                continue;
            }
            inExp = false;
            lit = &s.suffix;
        }
        if (c == u'0' || c == u'#') {
            if (pendingCommas && seenDigit && !afterPoint) s.grouping = true;
            pendingCommas = 0;
            seenDigit = true;
            lit = &s.suffix;
            s.suffix.clear();
            if (afterPoint) {
                ++s.fracPlaceholders;
                if (c == u'0') s.fracZeros = s.fracPlaceholders;
            } else {
                ++s.intPlaceholders;
                if (c == u'0' || s.intZeros > 0) ++s.intZeros;
            }
        } else if (c == u'.' && !afterPoint && !s.scientific) {
            if (pendingCommas && seenDigit) s.scale += pendingCommas;
            pendingCommas = 0;
            afterPoint = true;
            s.hasPoint = true;
            lit = &s.suffix;
            s.suffix.clear();
        } else if (c == u',' && !afterPoint) {
            ++pendingCommas;
        } else if ((c == u'E' || c == u'e') && i + 1 < n && (p[i + 1] == u'+' || p[i + 1] == u'-') && seenDigit) {
            s.scientific = true;
            s.expChar = c;
            s.expPlusSign = p[i + 1] == u'+';
            inExp = true;
            i += 2;
            continue;
        } else if (c == u'%') {
            s.percent = true;
            *lit += c;
        } else {
            *lit += c;
        }
        ++i;
    }
    if (pendingCommas && seenDigit && !afterPoint) s.scale += pendingCommas;
    // In "#,##0" every placeholder left of the first '0' is optional.
    return s;
}

char16_t* writeLiteral(char16_t* out, QStringView text) {
    // Through a view: QString::utf16() would make a shared empty literal a
    // string of its own, on every number.
    const qsizetype n = text.size();
    if (n > 0) std::memcpy(out, text.utf16(), static_cast<size_t>(n) * sizeof(char16_t));
    return out + n;
}

// Room for the text of a value whose rounded digits stand up to power
// `intDigits` - 1 before the point.
qsizetype sectionBound(const Section& s, int intDigits) {
    const qsizetype literals = 1 + s.prefix.size() + s.suffix.size(); // with the sign
    if (s.scientific) return literals + 2 + s.fracPlaceholders + 2 + std::max(s.expZeros, 4);
    const int ip = std::max(intDigits, s.intZeros);
    return literals + ip + ip / 3 + 1 + s.fracPlaceholders;
}

// Appends the text of a value under one section to text: the digits are
// written in place into room made once, not appended one by one.
void formatSection(QString& text, double value, const Section& s, QChar point, QChar group, bool showSign) {
    double v = std::fabs(value);
    if (s.percent) v *= 100;
    for (int k = 0; k < s.scale; ++k) v /= 1000;
    DecimalDigits d = DecimalDigits::of(v);
    int exp = 0;
    if (s.scientific) {
        const int intDigits = s.intPlaceholders > 0 ? 1 : 0;
        if (!d.isZero()) {
            d = d.roundedSignificant(intDigits + s.fracPlaceholders > 0 ? intDigits + s.fracPlaceholders : 1);
            exp = d.exponent - intDigits;
        }
    } else {
        d = d.rounded(s.fracPlaceholders);
    }
    const bool nonZero = !d.isZero();
    const int intDigits = nonZero ? std::max(d.exponent, 0) : 0;
    const qsizetype start = text.size();
    text.resize(start + sectionBound(s, intDigits));
    char16_t* const begin = reinterpret_cast<char16_t*>(text.data()) + start;
    char16_t* out = begin;
    if (showSign && value < 0 && nonZero) *out++ = u'-';
    out = writeLiteral(out, s.prefix);
    // The fraction's digits down to the last shown: trailing zeros go
    // unless a '0' placeholder holds them.
    const auto fraction = [&](int firstPower, int places) {
        int last = places;
        while (last > s.fracZeros && d.digitAt(firstPower - last + 1) == 0)
            --last;
        for (int k = 0; k < last; ++k)
            *out++ = static_cast<char16_t>(u'0' + d.digitAt(firstPower - k));
        return last;
    };
    if (s.scientific) {
        const bool oneIntDigit = s.intPlaceholders > 0;
        if (oneIntDigit) *out++ = static_cast<char16_t>(u'0' + d.digitAt(d.exponent - 1));
        char16_t* const pointAt = out++;
        const int shown = fraction(d.exponent - 1 - (oneIntDigit ? 1 : 0), s.fracPlaceholders);
        if (s.hasPoint || shown > 0)
            *pointAt = point.unicode();
        else
            out = pointAt; // no fraction was written after it
        *out++ = s.expChar.unicode();
        if (exp < 0)
            *out++ = u'-';
        else if (s.expPlusSign)
            *out++ = u'+';
        char e[12];
        const int magnitude = std::abs(exp);
        const int n = static_cast<int>(std::to_chars(e, e + sizeof e, magnitude).ptr - e);
        for (int k = n; k < s.expZeros; ++k)
            *out++ = u'0';
        for (int k = 0; k < n; ++k)
            *out++ = static_cast<char16_t>(e[k]);
    } else {
        const int ip = std::max(intDigits, s.intZeros);
        for (int i = 0; i < ip; ++i) {
            if (s.grouping && i > 0 && (ip - i) % 3 == 0) *out++ = group.unicode();
            *out++ = static_cast<char16_t>(u'0' + d.digitAt(ip - 1 - i));
        }
        if (s.hasPoint) {
            *out++ = point.unicode();
            fraction(-1, s.fracPlaceholders);
        }
    }
    out = writeLiteral(out, s.suffix);
    text.resize(start + (out - begin));
}

QString namedPattern(QStringView pattern) {
    const QString p = pattern.toString().toLower();
    if (p == u"fixed") return QStringLiteral("0.00");
    if (p == u"standard") return QStringLiteral("#,##0.00");
    if (p == u"percent") return QStringLiteral("0.00%");
    if (p == u"scientific") return QStringLiteral("0.00E+00");
    return QString();
}

} // namespace

struct NumberPattern::Compiled {
    bool general = false; // empty or "General Number"
    QLocale locale;
    QChar point, group;
    std::vector<Section> sections; // "pos;neg;zero", as written
    bool negative = false, zero = false; // a negative or zero section of its own
};

NumberPattern::NumberPattern(QStringView pattern, const QLocale& locale) {
    auto compiled = std::make_shared<Compiled>();
    m_d = compiled;
    Compiled& c = *compiled;
    c.locale = locale;
    c.point = locale.decimalPoint().isEmpty() ? QChar(u'.') : locale.decimalPoint().at(0);
    c.group = locale.groupSeparator().isEmpty() ? QChar(u',') : locale.groupSeparator().at(0);
    if (pattern.isEmpty() || pattern.compare(u"General Number", Qt::CaseInsensitive) == 0) {
        c.general = true;
        return;
    }
    const QString named = namedPattern(pattern);
    QStringView pat = named.isEmpty() ? pattern : QStringView(named);
    // Split into sections on ';' outside quotes.
    QList<QStringView> sections;
    qsizetype start = 0;
    bool quoted = false;
    for (qsizetype i = 0; i < pat.size(); ++i) {
        if (pat[i] == u'"') quoted = !quoted;
        else if (pat[i] == u';' && !quoted) {
            sections.append(pat.mid(start, i - start));
            start = i + 1;
        }
    }
    sections.append(pat.mid(start));
    for (QStringView section : sections)
        c.sections.push_back(parseSection(section));
    // An empty negative or zero section means "as the first one".
    c.negative = sections.size() >= 2 && !sections[1].isEmpty();
    c.zero = sections.size() >= 3 && !sections[2].isEmpty();
}

QString NumberPattern::operator()(double value) const {
    QString text;
    appendTo(text, value);
    return text;
}

void NumberPattern::appendTo(QString& text, double value) const {
    const Compiled& c = *m_d;
    if (!std::isfinite(value))
        text += QString::number(value);
    else if (c.general)
        text += generalNumber(value, c.locale);
    else if (value < 0 && c.negative)
        formatSection(text, value, c.sections[1], c.point, c.group, false);
    else if (value == 0 && c.zero)
        formatSection(text, value, c.sections[2], c.point, c.group, false);
    else
        formatSection(text, value, c.sections[0], c.point, c.group, true);
}

QString Format(double value, QStringView pattern, const QLocale& locale) {
    if (!std::isfinite(value)) return QString::number(value);
    return NumberPattern(pattern, locale)(value);
}

QString FormatNonZero(double value, QStringView pattern, const QLocale& locale) {
    const QString t = Format(value, pattern, locale);
    if (value == 0 || !std::isfinite(value)) return t;
    for (const QChar c : t)
        if (c >= u'1' && c <= u'9') return t;
    // The zeros after the point before the first significant digit, then
    // that digit and the next one when it is not 0.
    const int lead = -static_cast<int>(std::floor(std::log10(std::fabs(value)))) - 1;
    if (lead > 13) return Format(value, u"0.0E+00", locale);
    return Format(value, QStringLiteral("0.") + QString(std::max(lead, 0) + 1, u'0') + u'#', locale);
}

namespace {

// The general layout of a number's digits: exponent form below 1E-04 and from
// 1E+15 on, plain digits otherwise.
QString generalLayout(const DecimalDigits& d, const QString& point, LeadingZero lz) {
    if (d.isZero()) return QStringLiteral("0");
    QString out;
    const int lead = d.leadingPower();
    if (lead < -4 || lead >= 15) {
        out = QString::fromLatin1(d.digits.substr(0, 1));
        if (d.digits.size() > 1) out += point + QString::fromLatin1(d.digits.substr(1));
        out += lead < 0 ? QStringLiteral("E-") : QStringLiteral("E+");
        QString e = QString::number(std::abs(lead));
        if (e.size() < 2) e.prepend(u'0');
        out += e;
    } else {
        QString ip, fp;
        for (int pw = lead; pw >= 0; --pw) ip += QChar(u'0' + d.digitAt(pw));
        const int lastPower = d.exponent - static_cast<int>(d.digits.size());
        for (int pw = -1; pw >= lastPower; --pw) fp += QChar(u'0' + d.digitAt(pw));
        if (ip.isEmpty() && lz == LeadingZero::Keep) ip = QStringLiteral("0");
        out = ip;
        if (!fp.isEmpty()) out += point + fp;
    }
    if (d.negative) out.prepend(u'-');
    return out;
}

} // namespace

QString generalNumber(double value, const QLocale& locale, LeadingZero lz) {
    if (!std::isfinite(value)) return QString::number(value);
    const QString point = locale.decimalPoint().isEmpty() ? QStringLiteral(".") : locale.decimalPoint();
    return generalLayout(DecimalDigits::of(value), point, lz);
}

QString fileNumber(double value, LeadingZero lz) {
    if (!std::isfinite(value)) return QString::number(value);
    // Fifteen significant digits, as the files have always held them, when
    // they read back as the same double; otherwise the fewest digits that do
    // (3.9999999999999996E-05 is not 4E-05, and the largest double rounded to
    // fifteen digits would read back as an overflow).
    DecimalDigits d = DecimalDigits::of(value);
    if (d.toDouble() != value) d = DecimalDigits::shortest(value);
    return generalLayout(d, QStringLiteral("."), lz);
}

QString fileInteger(long long value) { return QString::number(value); }

QString fileFlag(bool value) { return value ? QStringLiteral("1") : QStringLiteral("0"); }

} // namespace cvn
