// The line-aware mutation of the fuzz targets: which fields count as
// numbers, what one edit changes, and the values it tries.
#include "fuzz/LineMutation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

using namespace cvn::fuzz;

namespace {

std::vector<std::string> numbersOf(const std::string& line) {
    std::vector<std::string> out;
    for (const Span& s : numberSpans(line))
        out.push_back(line.substr(s.start, s.length));
    return out;
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> out;
    size_t begin = 0;
    for (size_t i = 0; i < text.size(); ++i)
        if (text[i] == '\n') {
            out.push_back(text.substr(begin, i + 1 - begin));
            begin = i + 1;
        }
    if (begin < text.size()) out.push_back(text.substr(begin));
    return out;
}

bool known(const std::string& v) {
    const std::vector<std::string>& all = boundaryTexts();
    return std::find(all.begin(), all.end(), v) != all.end();
}

} // namespace

TEST(LineMutation, NumbersAreTheFieldsAReaderReadsAsNumbers) {
    const struct {
        const char* line;
        std::vector<std::string> numbers;
    } cases[] = {
        {"90", {"90"}},
        {"78.3043163730103,51.0575525160578", {"78.3043163730103", "51.0575525160578"}},
        {"-0.2", {"-0.2"}},
        {".5", {".5"}},
        {"1E+300", {"1E+300"}},
        {"3.9999999999999996e-05", {"3.9999999999999996e-05"}},
        {"Corvane Data File Version 10.12", {"10.12"}},
        {"#2026-12-17#", {"2026", "12", "17"}},
        {"True", {}},
        {"frmAvgBlock", {}},
        {"h2", {}}, // part of a word
        {"", {}},
        {" 0 ", {"0"}},
        {"5e", {"5"}}, // an exponent without digits is not part of the number
    };
    for (const auto& c : cases)
        EXPECT_EQ(numbersOf(c.line), c.numbers) << c.line;
}

TEST(LineMutation, OneEditReplacesOneNumberOfOneLineAndKeepsTheLineEnds) {
    const std::string input = "Header Version 10\r\n12,34\r\nTrue\r\n";
    const std::vector<std::string> before = linesOf(input);
    std::set<std::string> seen;
    for (uint64_t seed = 0; seed < 4000; ++seed) {
        const std::string out = replaceOneNumber(input, seed);
        const std::vector<std::string> after = linesOf(out);
        ASSERT_EQ(after.size(), before.size()) << out;
        int changed = 0;
        for (size_t i = 0; i < after.size(); ++i) {
            ASSERT_EQ(after[i].substr(after[i].size() - 2), "\r\n") << out;
            if (after[i] == before[i]) continue;
            ++changed;
            // The edited field: what stands where the number (or, in a line
            // without one, the line) stood.
            const std::string& b = before[i];
            const std::string& a = after[i];
            std::string value;
            if (i == 0) value = a.substr(15, a.size() - 17);
            if (i == 1)
                value = a.rfind(",34\r\n") == a.size() - 5 ? a.substr(0, a.size() - 5)
                                                           : a.substr(3, a.size() - 5);
            if (i == 2) value = a.substr(0, a.size() - 2);
            EXPECT_TRUE(known(value)) << b << " -> " << a;
            seen.insert(value);
        }
        // A value equal to the one it replaces leaves the input as it was.
        EXPECT_LE(changed, 1) << out;
    }
    // Every value is tried.
    for (const std::string& v : commonBoundaryTexts())
        EXPECT_TRUE(seen.count(v)) << v;
}

TEST(LineMutation, EmptyInputBecomesOneValue) {
    for (uint64_t seed = 0; seed < 50; ++seed)
        EXPECT_TRUE(known(replaceOneNumber("", seed)));
}

TEST(LineMutation, RuleEndsAndTheValuesJustPastAndInsideThemAreTried) {
    // 0.1 to 10: the ends as written with 17 digits, the next double out
    // and in, and a thousandth of the end (at least of 1) out and in. The
    // doubles beside 10 lie one unit of 2^-49 (1.776e-15) away; beside 0.1
    // one of 2^-56 (1.388e-17).
    addRuleEnds(0.1, 10, false);
    for (const char* v : {"0.10000000000000001", "0.099999999999999992", "0.10000000000000002",
                          "0.099000000000000005", "0.10100000000000001", "10", "10.000000000000002",
                          "9.9999999999999982", "10.01", "9.9900000000000002", "-10", "-0.10000000000000001"})
        EXPECT_TRUE(known(v)) << v;
    // Whole numbers: one out and one in.
    addRuleEnds(1, 40000, true);
    for (const char* v : {"1", "40000", "40001", "0", "2", "39999", "-40000"})
        EXPECT_TRUE(known(v)) << v;
    EXPECT_FALSE(known("0.99999999999999989"));
    // An end of 0: the smallest normal (2^-1022) and subnormal (2^-1074)
    // numbers either side of it, and 1e-300, all inside a rule from 0.
    addRuleEnds(0, 1e7, false);
    for (const char* v : {"2.2250738585072014e-308", "-2.2250738585072014e-308", "4.9406564584124654e-324",
                          "-4.9406564584124654e-324", "10000000", "9990000", "10010000"})
        EXPECT_TRUE(known(v)) << v;
}
