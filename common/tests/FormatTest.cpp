#include "common/core/DecimalDigits.h"
#include "common/core/Format.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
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
        {1.0 / 3.0, "0.333333333333333"},
        {2.0 / 3.0, "0.666666666666667"},
        {123456789012345.0, "123456789012345"},
        {1e15, "1E+15"},
        {1.5e20, "1.5E+20"},
        {62.4, "62.4"},
        {0.1 + 0.2, "0.3"},
    };
    for (const Case& c : cases) EXPECT_EQ(fileNumber(c.value), QString::fromLatin1(c.expected)) << c.expected;
    EXPECT_EQ(fileNumber(0.5, LeadingZero::Drop), ".5");
    EXPECT_EQ(fileNumber(-0.25, LeadingZero::Drop), "-.25");
    EXPECT_EQ(fileFlag(true), "1");
    EXPECT_EQ(fileFlag(false), "0");
}

TEST(FileNumberTest, WrittenNumbersReadBackToFifteenDigits) {
    for (double v : {3.7384927e-5, 41.153805, 2.77875, 1e-300, 6.02214076e23, -273.15, 0.1}) {
        const double back = fileNumber(v).toDouble();
        EXPECT_NEAR(back, v, std::fabs(v) * 1e-14) << v;
    }
}

TEST(FileNumberTest, GeneralNumberInUserLocale) {
    EXPECT_EQ(generalNumber(12.5, QLocale(QLocale::German, QLocale::Germany)), "12,5");
    EXPECT_EQ(generalNumber(12.5, QLocale::c()), "12.5");
}

// The 15 significant digits of a double, against printf's correctly rounded
// "%.14e" read apart by hand: random magnitudes from 1e-300 to 1e300, values
// whose 16th digit is a 5 (the halfway cases the rounding rules turn on),
// subnormals and whole numbers.
TEST(DecimalDigitsTest, DigitsAreThoseOfPrintf) {
    std::mt19937_64 random(20261218);
    std::uniform_real_distribution<double> mantissa(1.0, 10.0);
    std::uniform_int_distribution<int> power(-300, 300);
    std::vector<double> values = {5e-324, 2.2250738585072014e-308, 1.7976931348623157e308, 0.125, 0.5,
                                  1234567890123455.0, 0.1 + 0.2, 2.675, 1e15, 1e-5, 999999999999999.5};
    for (int i = 0; i < 200000; ++i)
        values.push_back(mantissa(random) * std::pow(10.0, power(random)));
    for (int i = 0; i < 20000; ++i) // 16 digits ending in 5
        values.push_back(std::strtod((std::to_string(100000000000000LL + random() % 900000000000000LL) + "5e" +
                                      std::to_string(power(random) % 20))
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
            while (!digits.empty() && digits.back() == '0') digits.pop_back();
            const DecimalDigits d = DecimalDigits::of(signedValue);
            ASSERT_EQ(d.digits, digits) << buf;
            ASSERT_EQ(d.exponent, std::atoi(text.c_str() + e + 1) + 1) << buf;
            ASSERT_EQ(d.negative, signedValue < 0) << buf;
        }
}
