#include "common/core/Format.h"

#include "common/core/DecimalDigits.h"

#include <cmath>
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

QString groupDigits(const QString& digits, QChar sep) {
    QString out;
    const int n = static_cast<int>(digits.size());
    for (int i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) out += sep;
        out += digits[i];
    }
    return out;
}

QString formatSection(double value, const Section& s, QChar point, QChar group, bool showSign) {
    double v = std::fabs(value);
    if (s.percent) v *= 100;
    for (int k = 0; k < s.scale; ++k) v /= 1000;
    QString body;
    bool nonZero = false;
    if (s.scientific) {
        DecimalDigits d = DecimalDigits::of(v);
        const int intDigits = s.intPlaceholders > 0 ? 1 : 0;
        int exp = 0;
        if (!d.isZero()) {
            d = d.roundedSignificant(intDigits + s.fracPlaceholders > 0 ? intDigits + s.fracPlaceholders : 1);
            exp = d.exponent - intDigits;
        }
        QString ip, fp;
        for (int k = 0; k < intDigits; ++k) ip += QChar(u'0' + d.digitAt(d.exponent - 1 - k));
        for (int k = 0; k < s.fracPlaceholders; ++k) fp += QChar(u'0' + d.digitAt(d.exponent - 1 - intDigits - k));
        while (fp.size() > s.fracZeros && fp.endsWith(u'0')) fp.chop(1);
        nonZero = !d.isZero();
        QString e = QString::number(std::abs(exp));
        while (e.size() < s.expZeros) e.prepend(u'0');
        body = ip;
        if (s.hasPoint || !fp.isEmpty()) body += point + fp;
        body += s.expChar;
        body += exp < 0 ? QStringLiteral("-") : (s.expPlusSign ? QStringLiteral("+") : QString());
        body += e;
    } else {
        const int decimals = s.fracPlaceholders;
        const DecimalDigits d = DecimalDigits::of(v).rounded(decimals);
        nonZero = !d.isZero();
        QString ip;
        if (!d.isZero())
            for (int pw = d.exponent - 1; pw >= 0; --pw) ip += QChar(u'0' + d.digitAt(pw));
        while (ip.size() < s.intZeros) ip.prepend(u'0');
        if (s.grouping && !ip.isEmpty()) ip = groupDigits(ip, group);
        QString fp;
        for (int k = 1; k <= decimals; ++k) fp += QChar(u'0' + d.digitAt(-k));
        while (fp.size() > s.fracZeros && fp.endsWith(u'0')) fp.chop(1);
        body = ip;
        if (s.hasPoint) body += point + fp;
    }
    QString out = s.prefix + body + s.suffix;
    if (showSign && value < 0 && nonZero) out.prepend(u'-');
    return out;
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
    const Compiled& c = *m_d;
    if (!std::isfinite(value)) return QString::number(value);
    if (c.general) return generalNumber(value, c.locale);
    if (value < 0 && c.negative) return formatSection(value, c.sections[1], c.point, c.group, false);
    if (value == 0 && c.zero) return formatSection(value, c.sections[2], c.point, c.group, false);
    return formatSection(value, c.sections[0], c.point, c.group, true);
}

QString Format(double value, QStringView pattern, const QLocale& locale) {
    if (!std::isfinite(value)) return QString::number(value);
    return NumberPattern(pattern, locale)(value);
}

QString generalNumber(double value, const QLocale& locale, LeadingZero lz) {
    if (!std::isfinite(value)) return QString::number(value);
    const QString point = locale.decimalPoint().isEmpty() ? QStringLiteral(".") : locale.decimalPoint();
    const DecimalDigits d = DecimalDigits::of(value);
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

QString fileNumber(double value, LeadingZero lz) { return generalNumber(value, QLocale::c(), lz); }

QString fileInteger(long long value) { return QString::number(value); }

QString fileFlag(bool value) { return value ? QStringLiteral("1") : QStringLiteral("0"); }

} // namespace cvn
