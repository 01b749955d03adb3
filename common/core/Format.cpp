#include "common/core/Format.h"

#include "common/core/DecimalDigits.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <vector>

namespace cvn {

QLocale displayLocale() {
    return QLocale();
}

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
    // For the quick path of fixed-point sections (see fixedUnits):
    bool quick = false;                // fixed-point with decimals the quick path takes
    double zeroBelow = 0;              // values below it show as 0
    QByteArray prefixUtf8, suffixUtf8; // the literals as lines of bytes take them
};

double zeroBelow(int decimals);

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
            while (j < n && p[j] != u'"')
                *lit += p[j++];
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
        } else if ((c == u'E' || c == u'e') && i + 1 < n && (p[i + 1] == u'+' || p[i + 1] == u'-') &&
                   seenDigit) {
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
    s.quick = !s.scientific && s.fracPlaceholders <= 18;
    s.zeroBelow = zeroBelow(s.fracPlaceholders);
    s.prefixUtf8 = s.prefix.toUtf8();
    s.suffixUtf8 = s.suffix.toUtf8();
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

// Appends the text of a value under one section to text, through the
// value's decimal digits: the way every section's text is worked out, and the
// measure of the quick path below. The digits are written in place into room
// made once, not appended one by one.
void formatSectionByDigits(QString& text, double value, const Section& s, QChar point, QChar group,
                           bool showSign) {
    double v = std::fabs(value);
    if (s.percent) v *= 100;
    for (int k = 0; k < s.scale; ++k)
        v /= 1000;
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

// ---- the quick path of fixed-point sections ----------------------------------
//
// formatSection rounds a value in two steps: to its 15 significant digits
// (correctly rounded, halves to even, as to_chars gives them), then half away
// from zero at the section's last decimal. For a fixed-point section and a
// value below 1E+15 both steps are done here on whole numbers: the double is
// m / 2^shift exactly, so its 15 digits are m * 10^s / 2^shift rounded, in
// 128 bits. The result is the value in units of the last decimal; the digits
// then go straight into place, with no string of digits in between.

using Wide = unsigned __int128;

constexpr int WidePowers = 23; // 10^22 * 2^53 < 2^128
constexpr std::array<Wide, WidePowers> widePowers = [] {
    std::array<Wide, WidePowers> p{};
    p[0] = 1;
    for (int k = 1; k < WidePowers; ++k)
        p[k] = p[k - 1] * 10;
    return p;
}();
constexpr int NarrowPowers = 20; // 10^19 < 2^64
constexpr std::array<uint64_t, NarrowPowers> powers = [] {
    std::array<uint64_t, NarrowPowers> p{};
    p[0] = 1;
    for (int k = 1; k < NarrowPowers; ++k)
        p[k] = p[k - 1] * 10;
    return p;
}();

// Below this a value shows as 0 under `decimals` places: 15 digits of a value
// below 10^-(decimals + 1) round to at most 10^-(decimals + 1), whose first
// digit, 1, rounds down at the last decimal. The margin keeps the bound's own
// rounding from mattering.
double zeroBelow(int decimals) {
    return 0.9 * std::pow(10.0, -decimals - 1);
}

// 10^k near enough for a guess at a value's leading power, k = GuessFrom .. 15.
constexpr int GuessFrom = 14 - (WidePowers - 1);
constexpr std::array<double, 16 - GuessFrom> guessPowers = [] {
    std::array<double, 16 - GuessFrom> p{};
    for (int k = GuessFrom; k <= 15; ++k) {
        double t = 1;
        for (int i = 0; i < (k < 0 ? -k : k); ++i)
            t *= 10;
        p[k - GuessFrom] = k < 0 ? 1 / t : t;
    }
    return p;
}();

// m * 10^power (power 0 .. 22), exactly.
inline Wide timesPowerOfTen(uint64_t m, int power) {
    return power < NarrowPowers ? Wide(m) * powers[power] : Wide(m) * widePowers[power];
}

// |value| (v, finite, not negative) in units of 10^-decimals, rounded as
// formatSection rounds it, into units; false where the units pass 10^19 or
// the value is too small for the 128-bit product (formatSection's own way
// serves those).
inline bool fixedUnits(double v, int decimals, double zeroBelowValue, uint64_t& units) {
    if (v < zeroBelowValue) { // 0 itself too
        units = 0;
        return true;
    }
    if (!(v < 1e15)) return false;
    uint64_t bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    const int biased = static_cast<int>(bits >> 52); // normal and positive here
    const uint64_t m = (bits & ((uint64_t(1) << 52) - 1)) | (uint64_t(1) << 52);
    const int shift = 1075 - biased; // v = m / 2^shift, shift at least 3 below 1E+15
    // The leading digit's power: floor(log10 v) is that of 2^(biased - 1023)
    // or one more; a wrong guess shows in the digits' count and is mended.
    int p = ((biased - 1023) * 78913) >> 18;
    if (14 - p >= WidePowers) return false;
    if (v >= guessPowers[p + 1 - GuessFrom]) ++p;
    Wide a = timesPowerOfTen(m, 14 - p);
    Wide n = a >> shift;
    if (n >= widePowers[15]) {
        ++p;
        a = timesPowerOfTen(m, 14 - p);
        n = a >> shift;
    } else if (n < widePowers[14]) {
        --p;
        if (14 - p >= WidePowers) return false;
        a = timesPowerOfTen(m, 14 - p);
        n = a >> shift;
    }
    // To 15 digits, halves to even.
    const Wide rest = a - (n << shift);
    const Wide half = Wide(1) << (shift - 1);
    auto digits = static_cast<uint64_t>(n);
    if (rest > half || (rest == half && (digits & 1) != 0)) ++digits;
    if (digits == powers[15]) {
        digits = powers[14];
        ++p;
    }
    // The 15 digits, the last at power p - 14, in units of the last decimal.
    const int toUnits = p - 14 + decimals;
    if (toUnits >= 0) {
        if (p + 1 + decimals > 19) return false;
        units = digits * powers[toUnits];
        return true;
    }
    // Halves away from zero at the last decimal: the first digit dropped decides.
    const int dropped = -toUnits;
    if (dropped > 15) {
        units = 0;
        return true;
    }
    const uint64_t unit = powers[dropped];
    units = digits / unit;
    if (digits - units * unit >= unit / 2) ++units;
    return true;
}

// A section's literals in the form a line of each kind takes.
template <typename Ch> struct Literals;
template <> struct Literals<char16_t> {
    static char16_t* write(char16_t* out, const Section& s, bool suffix) {
        return writeLiteral(out, suffix ? QStringView(s.suffix) : QStringView(s.prefix));
    }
};
template <> struct Literals<char> {
    static char* write(char* out, const Section& s, bool suffix) {
        const QByteArray& text = suffix ? s.suffixUtf8 : s.prefixUtf8;
        if (!text.isEmpty()) std::memcpy(out, text.constData(), static_cast<size_t>(text.size()));
        return out + text.size();
    }
};

// The text of a value of `units` (of the section's last decimal) under a
// fixed-point section, as formatSection lays out the same digits.
template <typename Ch>
Ch* writeFixed(Ch* out, uint64_t units, const Section& s, Ch point, Ch group, bool minus) {
    const uint64_t unit = powers[s.fracPlaceholders];
    const uint64_t whole = units / unit;
    uint64_t fraction = units % unit;
    char wholeDigits[20];
    const int wholeCount =
        whole == 0 ? 0
                   : static_cast<int>(std::to_chars(wholeDigits, wholeDigits + 20, whole).ptr - wholeDigits);
    if (minus && units != 0) *out++ = Ch('-');
    out = Literals<Ch>::write(out, s, false);
    const int ip = std::max(wholeCount, s.intZeros);
    for (int i = 0; i < ip; ++i) {
        if (s.grouping && i > 0 && (ip - i) % 3 == 0) *out++ = group;
        const int k = i - (ip - wholeCount); // the digit's place among the whole part's digits
        *out++ = k < 0 ? Ch('0') : Ch(wholeDigits[k]);
    }
    if (s.hasPoint) {
        *out++ = point;
        // The decimals down to the last shown: trailing zeros go unless a '0'
        // placeholder holds them.
        int last = s.fracPlaceholders;
        while (last > s.fracZeros && fraction % 10 == 0) {
            fraction /= 10;
            --last;
        }
        for (int k = last - 1; k >= 0; --k) {
            out[k] = Ch('0' + fraction % 10);
            fraction /= 10;
        }
        out += last;
    }
    return Literals<Ch>::write(out, s, true);
}

// The value's section scaled as formatSection scales it, in units of its
// last decimal; false where the quick path does not serve.
inline bool quickUnits(double value, const Section& s, uint64_t& units) {
    if (!s.quick) return false;
    double v = std::fabs(value);
    if (s.percent) v *= 100;
    for (int k = 0; k < s.scale; ++k)
        v /= 1000;
    return fixedUnits(v, s.fracPlaceholders, s.zeroBelow, units);
}

// Room for the text of `units` under a fixed-point section.
inline qsizetype quickBound(const Section& s, uint64_t units) {
    return sectionBound(s, units < powers[s.fracPlaceholders] ? 0 : 19);
}

// Appends the text of a value under one section to text.
void formatSection(QString& text, double value, const Section& s, QChar point, QChar group, bool showSign) {
    uint64_t units = 0;
    if (!quickUnits(value, s, units)) return formatSectionByDigits(text, value, s, point, group, showSign);
    const qsizetype start = text.size();
    text.resize(start + quickBound(s, units));
    char16_t* const begin = reinterpret_cast<char16_t*>(text.data()) + start;
    char16_t* const end =
        writeFixed<char16_t>(begin, units, s, point.unicode(), group.unicode(), showSign && value < 0);
    text.resize(start + (end - begin));
}

// The same text's UTF-8 bytes written at out, where `room` bytes are free;
// the end of them, or nullptr where the quick path does not serve or the
// room could be too small (nothing written then).
char* writeSectionUtf8(char* out, qsizetype room, double value, const Section& s, char point, char group,
                       bool showSign) {
    uint64_t units = 0;
    if (!quickUnits(value, s, units)) return nullptr;
    // The literals may take more than a byte a character.
    if (quickBound(s, units) + s.prefixUtf8.size() + s.suffixUtf8.size() > room) return nullptr;
    return writeFixed<char>(out, units, s, point, group, showSign && value < 0);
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
    std::vector<Section> sections;       // "pos;neg;zero", as written
    bool negative = false, zero = false; // a negative or zero section of its own
    bool byDigits = false;               // every number through its decimal digits
    bool asciiSeparators = false;        // point and group are one byte each in UTF-8

    // The section a value is shown under, and whether it shows a '-'.
    const Section& sectionOf(double value, bool& showSign) const {
        showSign = false;
        if (value < 0 && negative) return sections[1];
        if (value == 0 && zero) return sections[2];
        showSign = true;
        return sections[0];
    }
};

NumberPattern::NumberPattern(QStringView pattern, const QLocale& locale)
    : NumberPattern(pattern, locale, false) {}

NumberPattern NumberPattern::byDigits(QStringView pattern, const QLocale& locale) {
    return NumberPattern(pattern, locale, true);
}

NumberPattern::NumberPattern(QStringView pattern, const QLocale& locale, bool byDigits) {
    auto compiled = std::make_shared<Compiled>();
    m_d = compiled;
    Compiled& c = *compiled;
    c.locale = locale;
    c.byDigits = byDigits;
    c.point = locale.decimalPoint().isEmpty() ? QChar(u'.') : locale.decimalPoint().at(0);
    c.group = locale.groupSeparator().isEmpty() ? QChar(u',') : locale.groupSeparator().at(0);
    c.asciiSeparators = c.point.unicode() < 0x80 && c.group.unicode() < 0x80;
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
        if (pat[i] == u'"')
            quoted = !quoted;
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
    if (!std::isfinite(value)) {
        text += QString::number(value);
    } else if (c.general) {
        text += generalNumber(value, c.locale);
    } else {
        bool showSign = false;
        const Section& s = c.sectionOf(value, showSign);
        if (c.byDigits)
            formatSectionByDigits(text, value, s, c.point, c.group, showSign);
        else
            formatSection(text, value, s, c.point, c.group, showSign);
    }
}

void NumberPattern::appendTo(QByteArray& bytes, double value) const {
    const qsizetype start = bytes.size();
    for (qsizetype room = 64;; room *= 2) {
        bytes.resize(start + room);
        if (char* const end = writeUtf8(bytes.data() + start, room, value)) {
            bytes.resize(end - bytes.constData());
            return;
        }
    }
}

char* NumberPattern::writeUtf8(char* out, qsizetype room, double value) const {
    const Compiled& c = *m_d;
    if (std::isfinite(value) && !c.general && !c.byDigits && c.asciiSeparators) {
        bool showSign = false;
        const Section& s = c.sectionOf(value, showSign);
        if (char* const end = writeSectionUtf8(out, room, value, s, static_cast<char>(c.point.unicode()),
                                               static_cast<char>(c.group.unicode()), showSign))
            return end;
    }
    QString text;
    appendTo(text, value);
    const QByteArray bytes = text.toUtf8();
    if (bytes.size() > room) return nullptr;
    std::memcpy(out, bytes.constData(), static_cast<size_t>(bytes.size()));
    return out + bytes.size();
}

QString Format(double value, QStringView pattern, const QLocale& locale) {
    if (!std::isfinite(value)) return QString::number(value);
    // The patterns met last, each read once for the locale it was met in: a
    // window or a report formats many numbers under each of a few patterns.
    struct Kept {
        QString pattern;
        QLocale locale;
        NumberPattern read;
    };
    thread_local std::vector<Kept> kept;
    for (auto k = kept.rbegin(); k != kept.rend(); ++k)
        if (k->pattern == pattern && k->locale == locale) return k->read(value);
    if (kept.size() >= 16) kept.erase(kept.begin());
    kept.push_back({pattern.toString(), locale, NumberPattern(pattern, locale)});
    return kept.back().read(value);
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
// 1E+15 on, plain digits otherwise; written into out, the point a single
// byte, its length returned. out has room for GeneralNumberRoom bytes: a
// sign, 17 digits, a point, 4 zeros after it before the first digit, "E-308".
int generalLayoutBytes(const DecimalDigits& d, char point, LeadingZero lz, char* out) {
    const char* const digits = d.digits.data();
    const int n = static_cast<int>(d.digits.size());
    const int lead = d.leadingPower();
    if (n == 0) {
        out[0] = '0';
        return 1;
    }
    int o = 0;
    if (d.negative) out[o++] = '-';
    if (lead < -4 || lead >= 15) {
        out[o++] = digits[0];
        if (n > 1) {
            out[o++] = point;
            for (int k = 1; k < n; ++k)
                out[o++] = digits[k];
        }
        out[o++] = 'E';
        out[o++] = lead < 0 ? '-' : '+';
        const int power = std::abs(lead);
        if (power >= 100) out[o++] = char('0' + power / 100);
        out[o++] = char('0' + power / 10 % 10);
        out[o++] = char('0' + power % 10);
    } else {
        // The digit at power pw is digit lead - pw, 0 beyond the digits.
        const auto digitAt = [&](int pw) {
            const int k = lead - pw;
            return k < 0 || k >= n ? '0' : digits[k];
        };
        for (int pw = lead; pw >= 0; --pw)
            out[o++] = digitAt(pw);
        if (lead < 0 && lz == LeadingZero::Keep) out[o++] = '0';
        const int lastPower = lead + 1 - n;
        if (lastPower <= -1) {
            out[o++] = point;
            for (int pw = -1; pw >= lastPower; --pw)
                out[o++] = digitAt(pw);
        }
    }
    return o;
}

// A whole number below 1E+15 in size as its digits stand: they are both
// its fifteen significant digits and its shortest that read back (a double
// there is at most 1 from the next), and the general layout writes them
// plain. 0 (nothing written) for any other value.
int wholeNumberBytes(double value, char* out) {
    if (!(std::fabs(value) < 1e15) || value != std::trunc(value)) return 0;
    const auto written = std::to_chars(out, out + GeneralNumberRoom, static_cast<long long>(value));
    return static_cast<int>(written.ptr - out);
}

// The same with any point (a locale's may be more than a byte).
QString generalLayout(const DecimalDigits& d, const QString& point, LeadingZero lz) {
    char out[GeneralNumberRoom];
    if (point.size() == 1 && point[0].unicode() < 0x80)
        return QString::fromLatin1(out,
                                   generalLayoutBytes(d, static_cast<char>(point[0].unicode()), lz, out));
    const QString text = QString::fromLatin1(out, generalLayoutBytes(d, '.', lz, out));
    const qsizetype at = text.indexOf(u'.');
    return at < 0 ? text : text.left(at) + point + text.mid(at + 1);
}

} // namespace

QString generalNumber(double value, const QLocale& locale, LeadingZero lz) {
    if (!std::isfinite(value)) return QString::number(value);
    const QString point = locale.decimalPoint().isEmpty() ? QStringLiteral(".") : locale.decimalPoint();
    return generalLayout(DecimalDigits::of(value), point, lz);
}

int generalNumberBytes(double value, char* out) {
    if (!std::isfinite(value)) {
        const QByteArray text = QString::number(value).toLatin1();
        std::memcpy(out, text.constData(), static_cast<size_t>(text.size()));
        return static_cast<int>(text.size());
    }
    if (const int whole = wholeNumberBytes(value, out)) return whole;
    return generalLayoutBytes(DecimalDigits::of(value), '.', LeadingZero::Keep, out);
}

QString fileNumber(double value, LeadingZero lz) {
    if (!std::isfinite(value)) return QString::number(value);
    if (value == 0) return QStringLiteral("0");
    // Fifteen significant digits, as the files have always held them, when
    // they read back as the same double; otherwise the fewest digits that do
    // (3.9999999999999996E-05 is not 4E-05, and the largest double rounded to
    // fifteen digits would read back as an overflow).
    //
    // For a normal double those are its shortest digits that read back: no
    // two numbers of fifteen digits lie within one normal double's rounding
    // interval (a double's spacing is under a quarter of theirs), so fifteen
    // rounded digits read back exactly when the shortest are at most fifteen,
    // and are then those same digits.
    char out[GeneralNumberRoom];
    if (const int whole = wholeNumberBytes(value, out)) return QString::fromLatin1(out, whole);
    DecimalDigits d;
    if (std::fabs(value) >= std::numeric_limits<double>::min()) {
        d = DecimalDigits::shortest(value);
    } else {
        // A subnormal: fifteen digits may read back where fewer would too.
        d = DecimalDigits::of(value);
        if (d.toDouble() != value) d = DecimalDigits::shortest(value);
    }
    return QString::fromLatin1(out, generalLayoutBytes(d, '.', lz, out));
}

QString fileInteger(long long value) {
    return QString::number(value);
}

QString fileFlag(bool value) {
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace cvn
