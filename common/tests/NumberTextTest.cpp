#include "common/core/NumberText.h"
#include "common/core/VbError.h"

#include <gtest/gtest.h>

using namespace cvn;

TEST(ValTest, LeadingNumberRule) {
    struct Case {
        const char16_t* text;
        double expected;
    } cases[] = {
        {u"12abc", 12},
        {u"", 0},
        {u"abc", 0},
        {u"  42  ", 42},
        {u"\t-3.5", -3.5},
        {u".5", 0.5},
        {u"1 2 3", 123},
        {u"1,5", 1},
        {u"32,2", 32},
        {u"1.5E-05", 1.5e-5},
        {u"3.73849E-05", 3.73849e-5},
        {u"2e3x", 2000},
        {u"1e", 1},
        {u"1.2.3", 1.2},
        {u"+7", 7},
        {u"-", 0},
        {u"&H1F", 31},
        {u"&HFFFF", -1},
        {u"&O17", 15},
        {u"1D2", 100},
        {u"\r\n90\r\n", 90},
        {u"90 F", 90},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(Val(QStringView(c.text)), c.expected) << QString::fromUtf16(c.text).toStdString();
}

TEST(ValTest, AnEntryThatMustHoldANumberHasNoneWhereValGivesZero) {
    const struct {
        const char* text;
        std::optional<double> number;
    } cases[] = {
        {"12abc", 12.0},      {" -3.5", -3.5},        {".5", 0.5},           {"- 7", -7.0},
        {"0", 0.0},           {"&H1F", 31.0},         {"abc", std::nullopt}, {"", std::nullopt},
        {"-", std::nullopt},  {".", std::nullopt},    {"..5", std::nullopt}, {"e5", std::nullopt},
        {"&H", std::nullopt}, {"&Hzz", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(leadingNumber(QString::fromLatin1(c.text)), c.number);
        if (!c.number) {
            EXPECT_EQ(Val(QString::fromLatin1(c.text)), 0.0);
        }
    }
}

TEST(ValTest, OverflowRaisesError6) {
    try {
        Val(u"1e999");
        FAIL();
    } catch (const VbError& e) {
        EXPECT_EQ(e.number(), 6);
    }
}

TEST(LocaleNumberTest, WholeTextInLocale) {
    const QLocale c = QLocale::c();
    const QLocale de(QLocale::German, QLocale::Germany);
    EXPECT_EQ(parseLocaleNumber("12.5", c), 12.5);
    EXPECT_EQ(parseLocaleNumber("  12.5 ", c), 12.5);
    EXPECT_EQ(parseLocaleNumber("1,234.5", c), 1234.5);
    EXPECT_EQ(parseLocaleNumber(".5", c), 0.5);
    EXPECT_EQ(parseLocaleNumber("-.5", c), -0.5);
    EXPECT_EQ(parseLocaleNumber("+3", c), 3.0);
    EXPECT_EQ(parseLocaleNumber("1E3", c), 1000.0);
    EXPECT_FALSE(parseLocaleNumber("12abc", c));
    EXPECT_FALSE(parseLocaleNumber("", c));
    EXPECT_FALSE(parseLocaleNumber("   ", c));
    EXPECT_FALSE(parseLocaleNumber("abc", c));
    // A comma locale: "1,5" is one and a half.
    EXPECT_EQ(parseLocaleNumber("1,5", de), 1.5);
    EXPECT_EQ(parseLocaleNumber("32,2", de), 32.2);
}

TEST(LocaleNumberTest, TwoDecimalRule) {
    const QLocale c = QLocale::c();
    EXPECT_EQ(parseTwoDecimalNumber("3.456", c), 3.46);
    EXPECT_EQ(parseTwoDecimalNumber("3.455", c), 3.46); // half away from zero on the decimal text
    EXPECT_EQ(parseTwoDecimalNumber("-3.455", c), -3.46);
    EXPECT_FALSE(parseTwoDecimalNumber("", c));
    EXPECT_FALSE(parseTwoDecimalNumber("x", c));
}

TEST(RoundingTest, IntegerConversionHalfToEven) {
    struct Case {
        double in;
        int out;
    } cases[] = {{0.5, 0},   {1.5, 2},    {2.5, 2},    {3.5, 4},         {-0.5, 0},         {-1.5, -2},
                 {-2.5, -2}, {2.4999, 2}, {2.5001, 3}, {32767.4, 32767}, {-32768.4, -32768}};
    for (const Case& c : cases)
        EXPECT_EQ(CInt(c.in), c.out) << c.in;
    EXPECT_EQ(CLng(2147483647.0), 2147483647);
    EXPECT_EQ(CLng(4000.5), 4000);
}

TEST(RoundingTest, SixteenBitRangeRaisesOverflow) {
    for (double v : {32767.5, 32768.0, -32768.6, 1e10, std::numeric_limits<double>::infinity()}) {
        try {
            CInt(v);
            FAIL() << v;
        } catch (const VbError& e) {
            EXPECT_EQ(e.number(), 6);
        }
    }
    EXPECT_THROW(CLng(2147483648.0), VbError);
}

TEST(RoundingTest, HalfAwayFromZeroOnDecimalForm) {
    EXPECT_DOUBLE_EQ(roundHalfAway(2.675, 2), 2.68);
    EXPECT_DOUBLE_EQ(roundHalfAway(-2.675, 2), -2.68);
    EXPECT_DOUBLE_EQ(roundHalfAway(0.5, 0), 1);
    EXPECT_DOUBLE_EQ(roundHalfAway(1.25, 1), 1.3);
    EXPECT_DOUBLE_EQ(roundHalfAway(1.24, 1), 1.2);
    EXPECT_DOUBLE_EQ(roundHalfAway(0.004, 2), 0);
    EXPECT_DOUBLE_EQ(roundHalfAway(99.995, 2), 100);
    EXPECT_DOUBLE_EQ(Int(-2.5), -3);
    EXPECT_DOUBLE_EQ(Fix(-2.5), -2);
}
