#pragma once
// Numbers shown to the user and written to files.

#include <QLocale>
#include <QString>
#include <memory>

namespace cvn {

// The locale of numbers on screen: the user's locale (QLocale()), which tests
// and users can set through the standard locale environment.
QLocale displayLocale();

// A display pattern: '0' and '#' digit placeholders, '.' decimal point, ','
// digit grouping, "E+0"/"E-00" exponents, '%' percent, quoted or
// backslash-escaped literals, and up to three sections ("pos;neg;zero").
// Rounding is half away from zero on the value's 15-digit decimal form; '#'
// adds no digits, so 0 under "###,###.##" shows ".". The named formats
// "Fixed", "Standard", "Percent", "Scientific" and "General Number" are
// accepted too. Decimal and grouping separators come from the locale.
QString Format(double value, QStringView pattern, const QLocale& locale = displayLocale());

// Format's text, except that a value other than 0 which the pattern would
// show as 0 ("0.0" for 0.04 under "###0.0") shows its first significant
// digits instead ("0.04", "0.0012", "-0.3" under "###0"): a length, a flow or
// a count held is never shown as none. Below 1E-14 it shows "0.0E+00" form.
QString FormatNonZero(double value, QStringView pattern, const QLocale& locale = displayLocale());

// A display pattern read once, for formatting many numbers: the same text as
// Format(value, pattern, locale) without reading the pattern for each number.
class NumberPattern {
public:
    explicit NumberPattern(QStringView pattern, const QLocale& locale = displayLocale());
    QString operator()(double value) const;
    // The same text appended to text, for lines formed of many numbers.
    void appendTo(QString& text, double value) const;
    // The same text's UTF-8 bytes appended to a line of bytes.
    void appendTo(QByteArray& bytes, double value) const;
    // For lines formed in room of their own: the same bytes written at out,
    // where `room` bytes are free. Returns the end of them, or nullptr (and
    // nothing written) when they need more room.
    char* writeUtf8(char* out, qsizetype room, double value) const;

    // The same texts worked out the long way: every number through its
    // decimal digits, as the general formatter does for any pattern. Format
    // takes a quicker way for fixed-point patterns; this is what it must
    // equal, byte for byte.
    static NumberPattern byDigits(QStringView pattern, const QLocale& locale = displayLocale());

private:
    NumberPattern(QStringView pattern, const QLocale& locale, bool byDigits);
    struct Compiled;
    std::shared_ptr<const Compiled> m_d;
};

enum class LeadingZero { Keep, Drop };

// General text of a number: at most 15 significant digits, no trailing zeros,
// whole values without a point, exponent form ("3.73849E-05", "1E+15") below
// 1E-04 and from 1E+15 on. The locale's decimal separator, no grouping.
QString generalNumber(double value, const QLocale& locale = displayLocale(),
                      LeadingZero lz = LeadingZero::Keep);
// generalNumber(value, QLocale::c()) as bytes into out, which has room for
// GeneralNumberRoom of them: their count. For the digests taken of numbers.
constexpr int GeneralNumberRoom = 32;
int generalNumberBytes(double value, char* out);

// A number as it is written to data and settings files: the general text in
// the C locale ('.' whatever the user's locale), with more than 15 significant
// digits (at most 17) only where 15 would read back as another double; every
// finite double reads back as itself.
QString fileNumber(double value, LeadingZero lz = LeadingZero::Keep);
// An integer as it is written to files.
QString fileInteger(long long value);
// A flag as it is written to files: 1 true, 0 false.
QString fileFlag(bool value);

} // namespace cvn
