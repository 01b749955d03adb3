#include "common/core/Format.h"
#include "common/core/DecimalDigits.h"
#include "common/core/NumberText.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <string>

using namespace cvn;

TEST(FormatTest, PatternTable) {
    const QLocale c = QLocale::c();
    struct Case {
        double value;
        const char* pattern;
        const char* expected;
    } cases[] = {
        {90, "###0.0", "90.0"},
        {89.96, "###0.0", "90.0"},
        {32.2222, "###0.0", "32.2"},
        {-1.25, "###0.0", "-1.3"},
        {0, "###0.0", "0.0"},
        {0.05, "###0.0", "0.1"},
        {12345.678, "###0.0", "12345.7"},
        {3.456, "##0.00", "3.46"},
        {0.5, "##0.00", "0.50"},
        {2.675, "##0.00", "2.68"},
        {41.5, "###0", "42"},
        {40.5, "###0", "41"},
        {0.4, "###0", "0"},
        {1234567.5, "#,##0", "1,234,568"},
        {999.5, "#,##0", "1,000"},
        {0, "#,##0", "0"},
        {1234.5, "###,###.##", "1,234.5"},
        {1234.567, "###,###.##", "1,234.57"},
        {0, "###,###.##", "."},
        {0.25, "###,###.##", ".25"},
        {1234.5, "000,000.00", "001,234.50"},
        {0, "000,000.00", "000,000.00"},
        {12345, "#.00E+0", "1.23E+4"},
        {0, "#.00E+0", "0.00E+0"},
        {0.00012345, "0.000E+00", "1.235E-04"},
        {3.73849e-5, "0.000E+00", "3.738E-05"},
        {1234.5, "###,##0.00", "1,234.50"},
        {0, "###,##0.00", "0.00"},
        {-1234.5, "###,##0.00", "-1,234.50"},
        {0.125, "0.0%", "12.5%"},
        {1234.5, "Standard", "1,234.50"},
        {2.5, "Fixed", "2.50"},
        {-5, "0;(0)", "(5)"},
        {0, "0.0;-0.0;\"zero\"", "zero"},
        {-0.01, "0.0", "0.0"},
        {12.34, "#0", "12"},
        {12.5, "#0", "13"},
        {9.9996, "0.000E+00", "1.000E+01"},
        {-0.000123456, "0.00E+00", "-1.23E-04"},
        {12345, "0.##E+00", "1.23E+04"},
        {10000, "0.##E+00", "1.E+04"},
        {1234, "0E+0", "1E+3"},
        {0.000123, "0.0e-00", "1.2e-04"},
        {123, "0.0e-00", "1.2e02"},
    };
    for (const Case& k : cases)
        EXPECT_EQ(Format(k.value, QString::fromLatin1(k.pattern), c), QString::fromLatin1(k.expected))
            << k.value << " " << k.pattern;
}

TEST(FormatTest, LocaleSeparators) {
    const QLocale de(QLocale::German, QLocale::Germany);
    EXPECT_EQ(Format(32.22, u"###0.0", de), "32,2");
    EXPECT_EQ(Format(1234.5, u"#,##0.00", de), "1.234,50");
}

// Fifteen significant digits where they read back as the same double, the
// fewest digits that do otherwise (the shortest round-trip forms below are the
// well-known ones: 1/3 is 0.3333333333333333, 0.1 + 0.2 is 0.30000000000000004).
// A number formatted under a pattern shows as that pattern read afresh for
// that locale shows it, whatever was formatted before: more patterns than
// are kept at hand, in turn, in locales whose separators differ, patterns
// that differ in one character or only in case.
TEST(FormatTest, APatternShowsAsReadAfreshWhateverWasFormattedBefore) {
    const QLocale locales[] = {QLocale::c(), QLocale(QLocale::German, QLocale::Germany),
                               QLocale(QLocale::French, QLocale::France), QLocale(QLocale::English)};
    QStringList patterns{QStringLiteral("0.00"),
                         QStringLiteral("0.000"),
                         QStringLiteral("#,##0.00"),
                         QStringLiteral("#,##0"),
                         QStringLiteral("0.0E+00"),
                         QStringLiteral("0%"),
                         QStringLiteral("Fixed"),
                         QStringLiteral("fixed"),
                         QStringLiteral("Standard"),
                         QStringLiteral("Percent"),
                         QStringLiteral("Scientific"),
                         QStringLiteral("General Number"),
                         QString(),
                         QStringLiteral("$#,##0.00;($#,##0.00)"),
                         QStringLiteral("0.00;-0.00;\"nil\"")};
    for (int digits = 0; digits < 8; ++digits)
        patterns << QStringLiteral("###,###.") + QString(digits, u'#');
    int checked = 0;
    for (int round = 0; round < 3; ++round)
        for (qsizetype i = 0; i < patterns.size(); ++i)
            for (const QLocale& locale : locales)
                for (double v : {1234567.891, -0.5, 0.0, 42.0}) {
                    const QString& pattern = patterns[(i * (round + 2)) % patterns.size()];
                    EXPECT_EQ(Format(v, pattern, locale), NumberPattern(pattern, locale)(v))
                        << pattern.toStdString() << " " << locale.name().toStdString() << " " << v;
                    ++checked;
                }
    EXPECT_EQ(checked, 3 * 23 * 4 * 4);
}

TEST(FileNumberTest, FifteenDigitsNoPointOnWholeValuesExponents) {
    struct Case {
        double value;
        const char* expected;
    } cases[] = {
        {90, "90"},
        {0, "0"},
        {-3, "-3"},
        {0.5, "0.5"},
        {-0.25, "-0.25"},
        {3.73849e-5, "3.73849E-05"},
        {1e-6, "1E-06"},
        {1e-5, "1E-05"},
        {0.0001, "0.0001"},
        {0.3048, "0.3048"},
        {86400, "86400"},
        {1.0 / 3.0, "0.3333333333333333"},
        {2.0 / 3.0, "0.6666666666666666"},
        {123456789012345.0, "123456789012345"},
        {1e15, "1E+15"},
        {1.5e20, "1.5E+20"},
        {62.4, "62.4"},
        {0.1 + 0.2, "0.30000000000000004"},
        {0.3, "0.3"},
        {3.9999999999999996e-05, "3.9999999999999996E-05"},
        {4e-05, "4E-05"},
        {std::numeric_limits<double>::max(), "1.7976931348623157E+308"},
        {-std::numeric_limits<double>::max(), "-1.7976931348623157E+308"},
        {std::numeric_limits<double>::min(), "2.2250738585072014E-308"},
        {std::numeric_limits<double>::denorm_min(), "4.94065645841247E-324"}, // 15 digits read back
        {1e300, "1E+300"},
        {9007199254740993.0, "9.007199254740992E+15"}, // 2^53 + 1 is no double: 2^53
        {123456789012345.67, "123456789012345.67"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fileNumber(c.value), QString::fromLatin1(c.expected)) << c.expected;
    EXPECT_EQ(fileNumber(0.5, LeadingZero::Drop), ".5");
    EXPECT_EQ(fileNumber(-0.25, LeadingZero::Drop), "-.25");
    EXPECT_EQ(fileFlag(true), "1");
    EXPECT_EQ(fileFlag(false), "0");
}

// Every finite double written reads back as itself, through the strict
// readers' C-locale number and the leading-number reader alike, in at most 17
// significant digits: random bit patterns (every magnitude, subnormals too)
// and the extremes.
TEST(FileNumberTest, WrittenNumbersReadBackExactly) {
    std::mt19937_64 random(20261218);
    std::vector<double> values = {3.7384927e-5,
                                  41.153805,
                                  2.77875,
                                  1e-300,
                                  6.02214076e23,
                                  -273.15,
                                  0.1,
                                  std::numeric_limits<double>::max(),
                                  std::numeric_limits<double>::min(),
                                  std::numeric_limits<double>::denorm_min(),
                                  -0.0,
                                  1.0 - 1e-16};
    while (values.size() < 100000) {
        const uint64_t bits = random();
        double v = 0;
        std::memcpy(&v, &bits, sizeof v);
        if (std::isfinite(v)) values.push_back(v);
    }
    for (double v : values) {
        const QString text = fileNumber(v);
        bool ok = false;
        const double back = QLocale::c().toDouble(text, &ok);
        ASSERT_TRUE(ok) << text.toStdString();
        ASSERT_EQ(back, v) << text.toStdString();
        ASSERT_EQ(Val(text), v) << text.toStdString();
        qsizetype digits = 0;
        for (const QChar c : text.section(u'E', 0, 0))
            if (c.isDigit()) ++digits;
        ASSERT_LE(digits, 17 + 4) << text.toStdString(); // leading zeros of 0.000x aside
    }
}

namespace {
// A number's text as its significant digits (no trailing zeros) and the
// power of ten of the first: "1.25E+03", "1250" and "0.00125" alike.
std::pair<std::string, int> significand(const std::string& text) {
    std::string digits;
    int point = -1, exponent = 0;
    size_t k = text[0] == '-' ? 1 : 0;
    for (; k < text.size() && text[k] != 'e' && text[k] != 'E'; ++k) {
        if (text[k] == '.')
            point = static_cast<int>(digits.size());
        else
            digits += text[k];
    }
    if (k < text.size()) exponent = std::stoi(text.substr(k + 1));
    if (point < 0) point = static_cast<int>(digits.size());
    const size_t first = digits.find_first_not_of('0');
    const int lead = point - 1 - static_cast<int>(first) + exponent;
    digits = digits.substr(first);
    digits.erase(digits.find_last_not_of('0') + 1);
    return {digits, lead};
}
} // namespace

// The digits written are fifteen, rounded by printf, where those read back
// as the same double, and otherwise the fewest of 16 or 17 that do: random
// bit patterns of every magnitude, subnormals among them, and decimal
// values of up to 17 digits.
TEST(FileNumberTest, DigitsAreFifteenWhereTheyReadBack) {
    std::mt19937_64 random(20261229);
    std::vector<double> values = {std::numeric_limits<double>::max(), std::numeric_limits<double>::min(),
                                  std::numeric_limits<double>::denorm_min(), 0.1 + 0.2, 1.0 / 3.0};
    while (values.size() < 60000) {
        const uint64_t bits = random();
        double v = 0;
        std::memcpy(&v, &bits, sizeof v);
        if (std::isfinite(v) && v != 0) values.push_back(v);
        // A decimal of 1 to 17 digits at a power from -30 to 30.
        const int digits = 1 + static_cast<int>(random() % 17);
        const double whole = static_cast<double>(random() % static_cast<uint64_t>(std::pow(10.0, digits)));
        if (whole != 0) values.push_back(whole * std::pow(10.0, static_cast<int>(random() % 61) - 30));
    }
    for (double v : values) {
        std::string expected;
        for (int precision = 14; precision <= 16 && expected.empty(); ++precision) {
            char text[64];
            std::snprintf(text, sizeof text, "%.*e", precision, v);
            if (std::strtod(text, nullptr) == v) expected = text;
        }
        ASSERT_FALSE(expected.empty()) << v;
        ASSERT_EQ(significand(fileNumber(v).toStdString()), significand(expected))
            << fileNumber(v).toStdString() << " for " << expected;
    }
}

// A whole number below 1E+15 is written as its digits stand, in a file and
// in a digest; from 1E+15 on by the rule's exponent form (a file's with the
// digits that read back).
TEST(FileNumberTest, WholeNumbersAreTheirDigits) {
    std::mt19937_64 random(1229);
    std::vector<double> values = {1,
                                  -1,
                                  9,
                                  10,
                                  100,
                                  1000,
                                  999999999999999.0,
                                  -999999999999999.0,
                                  123456789012345.0,
                                  4503599627370496.0 / 8};
    while (values.size() < 20000) {
        const int digits = 1 + static_cast<int>(random() % 15);
        const double whole = static_cast<double>(random() % static_cast<uint64_t>(std::pow(10.0, digits)));
        values.push_back(random() % 2 ? whole : -whole);
    }
    for (double v : values) {
        char expected[64];
        std::snprintf(expected, sizeof expected, "%.0f", v);
        const std::string text = v == 0 ? "0" : expected; // printf writes -0 as "-0"
        ASSERT_EQ(fileNumber(v).toStdString(), text);
        char bytes[GeneralNumberRoom];
        ASSERT_EQ(std::string(bytes, static_cast<size_t>(generalNumberBytes(v, bytes))), text);
    }
    const struct {
        double value;
        const char *file, *general;
    } beyond[] = {
        {1e15, "1E+15", "1E+15"},
        {-1e15, "-1E+15", "-1E+15"},
        {9007199254740992.0, "9.007199254740992E+15", "9.00719925474099E+15"}, // 2^53
        {1e17, "1E+17", "1E+17"},
        {2.5, "2.5", "2.5"},
        {-0.5, "-0.5", "-0.5"},
    };
    for (const auto& c : beyond) {
        EXPECT_EQ(fileNumber(c.value).toStdString(), c.file);
        char bytes[GeneralNumberRoom];
        EXPECT_EQ(std::string(bytes, static_cast<size_t>(generalNumberBytes(c.value, bytes))), c.general);
    }
}

TEST(FileNumberTest, GeneralNumberInUserLocale) {
    EXPECT_EQ(generalNumber(12.5, QLocale(QLocale::German, QLocale::Germany)), "12,5");
    EXPECT_EQ(generalNumber(12.5, QLocale::c()), "12.5");
}

// The general text by its rule (15 significant digits, exponent form below
// 1E-04 and from 1E+15 on), the same as bytes for the digests, in the C
// locale and a locale of another point.
TEST(FileNumberTest, GeneralNumberByItsRule) {
    const struct {
        double value;
        const char* expected;
    } cases[] = {
        {0, "0"},
        {-0.0, "0"},
        {90, "90"},
        {-3.25, "-3.25"},
        {0.0001, "0.0001"},
        {0.00012345, "0.00012345"},
        {9.99e-5, "9.99E-05"},
        {1.0 / 3.0, "0.333333333333333"},
        {2.0 / 3.0, "0.666666666666667"},
        {123456789012345.0, "123456789012345"},
        {999999999999999.0, "999999999999999"},
        {1e15, "1E+15"},
        {-1.5e20, "-1.5E+20"},
        {1.7976931348623157e308, "1.79769313486232E+308"},
        {5e-324, "4.94065645841247E-324"},
        {0.1 + 0.2, "0.3"},
        {62.4, "62.4"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(generalNumber(c.value, QLocale::c()), QString::fromLatin1(c.expected)) << c.expected;
        char bytes[GeneralNumberRoom];
        EXPECT_EQ(std::string(bytes, static_cast<size_t>(generalNumberBytes(c.value, bytes))), c.expected);
        EXPECT_EQ(generalNumber(c.value, QLocale(QLocale::German, QLocale::Germany)),
                  QString::fromLatin1(c.expected).replace(u'.', u','))
            << c.expected;
    }
    EXPECT_EQ(generalNumber(-0.5, QLocale::c(), LeadingZero::Drop), "-.5");
    EXPECT_EQ(generalNumber(0.5, QLocale::c(), LeadingZero::Keep), "0.5");
}

// The 15 significant digits of a double, against printf's correctly rounded
// "%.14e" read apart by hand: random magnitudes from 1e-300 to 1e300, values
// whose 16th digit is a 5 (the halfway cases the rounding rules turn on),
// subnormals and whole numbers.
TEST(DecimalDigitsTest, DigitsAreThoseOfPrintf) {
    std::mt19937_64 random(20261218);
    std::uniform_real_distribution<double> mantissa(1.0, 10.0);
    std::uniform_int_distribution<int> power(-300, 300);
    std::vector<double> values = {5e-324,
                                  2.2250738585072014e-308,
                                  1.7976931348623157e308,
                                  0.125,
                                  0.5,
                                  1234567890123455.0,
                                  0.1 + 0.2,
                                  2.675,
                                  1e15,
                                  1e-5,
                                  999999999999999.5};
    for (int i = 0; i < 200000; ++i)
        values.push_back(mantissa(random) * std::pow(10.0, power(random)));
    for (int i = 0; i < 20000; ++i) // 16 digits ending in 5
        values.push_back(std::strtod((std::to_string(100000000000000LL + random() % 900000000000000LL) +
                                      "5e" + std::to_string(power(random) % 20))
                                         .c_str(),
                                     nullptr));
    for (double v : values)
        for (double signedValue : {v, -v}) {
            char buf[64];
            std::snprintf(buf, sizeof buf, "%.14e", std::fabs(signedValue));
            const std::string text(buf);
            const auto e = text.find('e');
            std::string digits;
            for (char c : text.substr(0, e))
                if (c >= '0' && c <= '9') digits += c;
            while (!digits.empty() && digits.back() == '0')
                digits.pop_back();
            const DecimalDigits d = DecimalDigits::of(signedValue);
            ASSERT_EQ(d.digits, digits) << buf;
            ASSERT_EQ(d.exponent, std::atoi(text.c_str() + e + 1) + 1) << buf;
            ASSERT_EQ(d.negative, signedValue < 0) << buf;
        }
}

namespace {

// A fixed-point pattern worked by a second method: printf's 15 significant
// digits placed as text around the point, rounded half away from zero at the
// last decimal by carrying through the characters, then trimmed, padded and
// grouped.
struct FixedPattern {
    const char* pattern;
    int decimals; // placeholders after the point
    int minFrac;  // '0' placeholders after the point
    int minInt;   // '0' placeholders before the point
    bool grouping;
    bool point;
};

std::string fixedReference(double value, const FixedPattern& p, char point, char group) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14e", std::fabs(value));
    const std::string text(buf);
    const auto e = text.find('e');
    const std::string digits = text.substr(0, 1) + text.substr(2, e - 2); // 15 digits
    const int pointAt = std::atoi(text.c_str() + e + 1) + 1;              // digits before the point
    const auto at = [&](int pos) { return pos >= 0 && pos < int(digits.size()) ? digits[pos] : '0'; };
    // The digits before the point and p.decimals + 1 after it.
    std::string kept;
    for (int pos = 0; pos < pointAt; ++pos)
        kept += at(pos);
    for (int k = 0; k <= p.decimals; ++k)
        kept += at(pointAt + k);
    const char next = kept.back();
    kept.pop_back();
    if (next >= '5') {
        int i = int(kept.size()) - 1;
        while (i >= 0 && kept[i] == '9')
            kept[i--] = '0';
        if (i >= 0)
            ++kept[i];
        else
            kept.insert(kept.begin(), '1');
    }
    const int fracStart = int(kept.size()) - p.decimals;
    std::string ip = kept.substr(0, fracStart), fp = kept.substr(fracStart);
    ip.erase(0, std::min(ip.find_first_not_of('0'), ip.size()));
    const bool nonZero = !ip.empty() || fp.find_first_not_of('0') != std::string::npos;
    while (int(ip.size()) < p.minInt)
        ip.insert(ip.begin(), '0');
    while (int(fp.size()) > p.minFrac && fp.back() == '0')
        fp.pop_back();
    std::string grouped;
    for (int i = 0; i < int(ip.size()); ++i) {
        if (p.grouping && i > 0 && (int(ip.size()) - i) % 3 == 0) grouped += group;
        grouped += ip[i];
    }
    std::string out = (value < 0 && nonZero ? "-" : "") + grouped;
    if (p.point) out += point + fp;
    return out;
}

} // namespace

// The fixed-point patterns of the result files over many values: random
// magnitudes, values on the halfway point of the last decimal, values that
// carry into a new digit or round to zero, in the C and a German locale, each
// through Format, a NumberPattern and NumberPattern::appendTo.
TEST(FormatTest, FixedPatternsAgreeWithASecondMethod) {
    const FixedPattern patterns[] = {
        {"###,###.##", 2, 0, 0, true, true}, {"###,##0.00", 2, 2, 1, true, true},
        {"000,000.00", 2, 2, 6, true, true}, {"###0.0", 1, 1, 1, false, true},
        {"#,##0", 0, 0, 1, true, false},     {"0.###", 3, 0, 1, false, true},
    };
    std::mt19937_64 random(20261218);
    std::uniform_real_distribution<double> mantissa(-10.0, 10.0);
    std::uniform_int_distribution<int> power(-6, 9);
    std::vector<double> values = {0,          -0.0,      0.005, -0.005, 0.0049999,
                                  999999.995, -999.9995, 0.5,   1e15,   12345678.9};
    for (int i = 0; i < 5000; ++i) {
        values.push_back(mantissa(random) * std::pow(10.0, power(random)));
        values.push_back(std::round(mantissa(random) * 1e5) / 1000 + 0.0005); // halfway at 3 decimals
        values.push_back(std::round(mantissa(random) * 1e5) / 100 + 0.005);   // halfway at 2 decimals
        values.push_back(std::round(mantissa(random) * 100) - 0.5);           // halfway at 0 decimals
    }
    const QLocale locales[] = {QLocale::c(), QLocale(QLocale::German, QLocale::Germany)};
    for (const QLocale& locale : locales) {
        const char point = locale == QLocale::c() ? '.' : ',';
        const char group = locale == QLocale::c() ? ',' : '.';
        for (const FixedPattern& p : patterns) {
            const NumberPattern compiled(QString::fromLatin1(p.pattern), locale);
            for (std::size_t i = 0; i < values.size(); ++i) {
                const double v = values[i];
                const QString expected = QString::fromStdString(fixedReference(v, p, point, group));
                ASSERT_EQ(compiled(v), expected) << v << " " << p.pattern;
                QString line = QStringLiteral("x ");
                compiled.appendTo(line, v);
                ASSERT_EQ(line, QStringLiteral("x ") + expected) << v << " " << p.pattern;
                if (i < 2000) {
                    ASSERT_EQ(Format(v, QString::fromLatin1(p.pattern), locale), expected);
                }
            }
        }
    }
}

// A value other than 0 never shows as 0: where the pattern's text holds no
// digit but 0, its first significant digits show instead; any other text is
// the pattern's own.
TEST(FormatTest, NonZeroValuesNeverShowAsZero) {
    const QLocale c = QLocale::c();
    const struct {
        double value;
        const char* pattern;
        const char* expected;
    } cases[] = {
        {0.01, "###0.0", "0.01"},   {0.04, "###0.0", "0.04"},       {0.0123, "###0.0", "0.012"},
        {0.049, "###0.0", "0.049"}, {-0.0031, "###0.0", "-0.0031"}, {0.3, "###0", "0.3"},
        {0.7298, "###0", "1"},      {0.45, "###0.0", "0.5"},        {2483.6, "###0.0", "2483.6"},
        {0, "###0.0", "0.0"},       {1e-20, "###0.0", "1.0E-20"},   {0.0004, "###0.00", "0.0004"},
    };
    for (const auto& k : cases)
        EXPECT_EQ(FormatNonZero(k.value, QString::fromLatin1(k.pattern), c), QString::fromLatin1(k.expected))
            << k.value << " " << k.pattern;
}

namespace {

// Values of every form a pattern meets: random bit patterns (every
// magnitude, subnormals), random magnitudes from 1E-20 to 1E+20, halves of
// the last decimal at 0 to 7 decimals (near them and exactly, in binary),
// 16-digit values ending in 5, 15-digit whole values with a half after them
// (the 15-digit rounding's own halves), carries into a new digit, values at
// the edge of showing 0 under each count of decimals, zeros of both signs,
// the extremes, infinities and NaN.
std::vector<double> valuesOfEveryForm() {
    std::mt19937_64 random(20261228);
    std::vector<double> values = {0,
                                  -0.0,
                                  1e15,
                                  -1e15,
                                  999999999999999.5,
                                  999999999999999.4,
                                  99999999999999.95,
                                  0.95,
                                  9.995,
                                  999999.995,
                                  -99.5,
                                  2.675,
                                  1.005,
                                  0.125,
                                  1e300,
                                  std::numeric_limits<double>::max(),
                                  std::numeric_limits<double>::min(),
                                  std::numeric_limits<double>::denorm_min(),
                                  std::numeric_limits<double>::infinity(),
                                  -std::numeric_limits<double>::infinity(),
                                  std::numeric_limits<double>::quiet_NaN()};
    for (int i = 0; i < 2000; ++i) {
        const uint64_t bits = random();
        double v = 0;
        std::memcpy(&v, &bits, sizeof v);
        values.push_back(v);
    }
    std::uniform_real_distribution<double> mantissa(1.0, 10.0);
    std::uniform_int_distribution<int> power(-20, 20);
    for (int i = 0; i < 2000; ++i)
        values.push_back((random() & 1 ? -1 : 1) * mantissa(random) * std::pow(10.0, power(random)));
    for (int decimals = 0; decimals <= 7; ++decimals) {
        const double unit = std::pow(10.0, -decimals);
        for (int i = 0; i < 150; ++i) {
            const double whole = double(random() % 10000000) * unit;
            values.push_back(whole + 0.5 * unit);  // as near the half as a double comes
            values.push_back(-whole - 0.5 * unit); // the same, negative
            values.push_back(
                std::ldexp(double(random() % 100000) * 2 + 1, -decimals - 1)); // halves in binary
            const double edge = unit / 10 * (0.85 + 0.3 * double(i) / 150);    // about 10^-(decimals + 1)
            values.push_back(edge);
            values.push_back(-edge);
        }
        // Half a unit of the last decimal and the doubles just below it, whose
        // 15 digits round up to the half.
        for (double v = 0.5 * unit, k = 0; k < 4; ++k, v = std::nextafter(v, 0.0))
            values.insert(values.end(), {v, -v, 3 * v, 1 + v, 1e6 * unit + v});
        values.push_back(0.5 * unit * (1 - 1e-15));
    }
    for (int i = 0; i < 1000; ++i) {
        const long long digits = 100000000000000LL + static_cast<long long>(random() % 900000000000000ULL);
        values.push_back(std::strtod(
            (std::to_string(digits) + "5e" + std::to_string(int(random() % 30) - 22)).c_str(), nullptr));
        values.push_back(double(digits) + 0.5); // exactly halfway at the 16th digit
        values.push_back(double(digits / 10) + 0.25 * double(random() % 4));
        values.push_back(std::ldexp(double((random() >> 14) | 1), -int(random() % 48))); // binary fractions
    }
    return values;
}

} // namespace

// Format takes a quicker way for fixed-point sections than through each
// value's decimal digits. Over every pattern the program formats with (the
// named ones, those FormatNonZero makes, and sections with literals, scales,
// percent and signs of their own), in locales with one-byte and wider
// separators, the quick way gives the same text as the long way, character
// for character, as a string, appended to a line and as UTF-8 bytes.
TEST(FormatTest, QuickFixedPointTextEqualsTheDigitsWay) {
    // clang-format off
    const char* const programPatterns[] = {
        "###0.0", "0.0", "###0.00", "0", "###0", "###0.000", "0.00", "###,##0.00", "##0.00", "##0.0", "####0.0",
        "#,##0.0", "#0", "####0", "###0.00000", "###,###.##", "##0.000", "###0.0000", "##0", "#####", "##", "00",
        "000", "0.00#E-#", "0.0%", "0.00%", "#.00E+0", "0.0000E+00", "0.0E+00", "0.00E+00", "0.00E+0",
        "#,###,##0.00", "###0.0#", "##0.0000", "###,##0.000000", "###,##0", "#,##0", "#,###,##0.00;(#,###,##0.00)",
        "###0.0000000", "###0.000000", "###,###", "#########0", "####", "###", "000,000.00", "#.00", "#,##0.000",
        "#,###,##0.0", "#,###,##0", "#,###,###,#0.0", "###,##0.####00", "###,###,##0.0", "######0.0", "######0",
        "Fixed", "Standard", "Percent", "Scientific", "General Number", ""};
    // clang-format on
    std::vector<QString> patterns;
    for (const char* p : programPatterns)
        patterns.push_back(QString::fromLatin1(p));
    for (int zeros = 1; zeros <= 15; ++zeros) // FormatNonZero's "0.0#" ... "0.000000000000000#"
        patterns.push_back(QStringLiteral("0.") + QString(zeros, u'0') + u'#');
    for (const char16_t* p :
         {u"0.0;-0.0;\"zero\"", u"0;(0)", u"\"$\"#,##0.00", u"#,##0,", u"0.0,,", u"#,##0.00 \"kW\"",
          u"0.0 \"\u00b0C\"", u"\\[0.00\\]", u"0.00;;\"none\"", u"#,##0.0%"})
        patterns.push_back(QString::fromUtf16(p));
    const std::vector<double> values = valuesOfEveryForm();
    const QLocale locales[] = {
        QLocale::c(), QLocale(QLocale::German, QLocale::Germany), QLocale(QLocale::French, QLocale::France),
        QLocale(QLocale::German, QLocale::Switzerland), QLocale(QLocale::Arabic, QLocale::Egypt)};
    for (const QLocale& locale : locales) {
        // All patterns in the C locale, in which the files are written; in the
        // others those whose text holds both separators and a sign section.
        for (const QString& pattern : patterns) {
            if (locale != QLocale::c() && pattern != u"###,###.##" && pattern != u"000,000.00" &&
                pattern != u"#,###,##0.00;(#,###,##0.00)")
                continue;
            const NumberPattern quick(pattern, locale);
            const NumberPattern digits = NumberPattern::byDigits(pattern, locale);
            for (double v : values) {
                char shown[32];
                std::snprintf(shown, sizeof shown, "%.17g", v);
                const std::string where = std::string(shown) + " under \"" + pattern.toStdString() +
                                          "\" in " + locale.name().toStdString();
                const QString expected = digits(v);
                ASSERT_EQ(quick(v).toStdString(), expected.toStdString()) << where;
                QString line = QStringLiteral("x ");
                quick.appendTo(line, v);
                ASSERT_EQ(line.toStdString(), "x " + expected.toStdString()) << where;
                QByteArray bytes = "x ";
                quick.appendTo(bytes, v);
                ASSERT_EQ(bytes.toStdString(), "x " + expected.toStdString()) << where;
            }
        }
    }
}

// A number's bytes written into room of their own: all of them where the room
// holds them, nothing (and no end) where it is a byte short, whatever way the
// text is worked out.
TEST(FormatTest, BytesAreWrittenOnlyWhereTheRoomHoldsThem) {
    const double values[] = {1234.5, -0.005, 0, 1e300, -std::numeric_limits<double>::infinity(), 6.02e23};
    for (const char16_t* pattern : {u"###,###.##", u"0.0 \"\u00b0C\"", u"0.00E+00", u""}) {
        const NumberPattern p(QStringView{pattern}, QLocale::c());
        for (double v : values) {
            const QByteArray text = p(v).toUtf8();
            for (qsizetype room = 0; room <= text.size() + 1; ++room) {
                std::string buffer(static_cast<size_t>(text.size()) + 8, '#');
                const char* const end = p.writeUtf8(buffer.data(), room, v);
                if (room < text.size()) {
                    EXPECT_EQ(end, nullptr) << v << " in " << room;
                    EXPECT_EQ(buffer, std::string(buffer.size(), '#'));
                } else {
                    ASSERT_EQ(end, buffer.data() + text.size()) << v << " in " << room;
                    EXPECT_EQ(buffer, text.toStdString() + std::string(8, '#'));
                }
            }
        }
    }
}
