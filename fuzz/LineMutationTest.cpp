// The line-aware mutation of the fuzz targets: which fields count as
// numbers, what one edit changes, and the values it tries.
#include "fuzz/LineMutation.h"

#include "common/core/Resources.h"
#include "finance/core/FinanceDefaults.h"
#include "finance/core/FinanceFiles.h"
#include "finance/core/FinanceInputRules.h"

#include <QFile>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <tuple>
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

// The number a field list's item names: on a line of comma-separated
// fields the first number of that field (a rig row's date and time field
// holds several), else the item-th number; the line whole past them.
TEST(LineMutation, AnItemIsTheFirstNumberOfItsCommaSeparatedField) {
    const struct {
        const char* line;
        int item;
        const char* edited; // the text the item names
    } cases[] = {
        {"1,3/15/2024 8:00:00,12.5,240,60.00,62.00", 0, "1"},
        {"1,3/15/2024 8:00:00,12.5,240,60.00,62.00", 1, "3"},
        {"1,3/15/2024 8:00:00,12.5,240,60.00,62.00", 2, "12.5"},
        {"1,3/15/2024 8:00:00,12.5,240,60.00,62.00", 5, "62.00"},
        {"20.00,-0.91,1,4", 1, "-0.91"},
        {"7, \"x\",  8.5", 2, "8.5"},
        {"a,,b", 1, ""},                 // an empty field: the field itself
        {"1,2", 2, "1,2"},               // no such field: the line
        {"Version 10.0 of 12", 1, "12"}, // no commas: the item-th number
        {"True", 0, "True"},
    };
    for (const auto& c : cases) {
        const std::string line = c.line;
        const Span s = itemSpan(line, c.item);
        EXPECT_EQ(line.substr(s.start, s.length), c.edited) << c.line << " item " << c.item;
    }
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

// ---- The walk over a reader's field list ------------------------------------------------------

namespace {

cvn::InputRule ruleOf(const char* name, double min, double max, bool integer = false) {
    cvn::InputRule r;
    r.name = QString::fromLatin1(name);
    r.min = min;
    r.max = max;
    r.integer = integer;
    return r;
}

std::string text17(double v) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.17g", v);
    return buf;
}

// What one edit put on a line of the field list: the field's line and
// number, and the text now in the number's place; line 0 when it edited
// none of the fields.
struct Edit {
    int line = 0, item = 0;
    std::string value;
};

Edit editOf(const std::vector<std::string>& before, const std::string& output,
            const cvn::FileFields& fields) {
    const std::vector<std::string> after = linesOf(output);
    if (after.size() != before.size()) return {};
    for (const cvn::FileField& f : fields) {
        const size_t i = static_cast<size_t>(f.line - 1);
        if (i >= before.size() || after[i] == before[i]) continue;
        const std::vector<Span> spans = numberSpans(before[i]);
        if (static_cast<size_t>(f.item) >= spans.size()) continue;
        const Span s = spans[static_cast<size_t>(f.item)];
        const std::string head = before[i].substr(0, s.start), tail = before[i].substr(s.start + s.length);
        const std::string& a = after[i];
        if (a.size() < head.size() + tail.size() || a.compare(0, head.size(), head) != 0 ||
            a.compare(a.size() - tail.size(), tail.size(), tail) != 0)
            continue;
        return {f.line, f.item, a.substr(head.size(), a.size() - head.size() - tail.size())};
    }
    return {};
}

// The step of the walk at which each (line, number, value) was first tried.
using FirstSteps = std::map<std::tuple<int, int, std::string>, size_t>;

FirstSteps walkSteps(const std::string& input, const cvn::FileFields& fields, size_t steps) {
    const std::vector<std::string> before = linesOf(input);
    FirstSteps first;
    for (size_t k = 0; k < steps; ++k) {
        const Edit e = editOf(before, nextRuledEdit(input), fields);
        if (e.line > 0) first.emplace(std::make_tuple(e.line, e.item, e.value), k);
    }
    return first;
}

// The values a rule's lines are to be tried with: its ends, just inside and
// just past them, their negatives, and beside an end of 0 the smallest
// normal and subnormal numbers and 1e-300.
std::vector<std::string> valuesOf(const cvn::InputRule& r) {
    std::vector<std::string> texts;
    for (double v : ruleEndValues(*r.min, *r.max, r.integer))
        texts.push_back(text17(v));
    return texts;
}

} // namespace

// A file of five number lines read by three rules, one rule reading three
// of them (one the second number of its line): every value of each rule is
// tried on each of its lines within the rule count times the rule's lines
// times its values steps, first a value just inside an end, and the values
// the rule takes before the others.
TEST(LineMutation, TheWalkTriesEveryValueOfEachRuleOnEachOfItsLines) {
    const std::string input = "Header Version 10\r\n5\r\n12,34\r\n7\r\n0.5\r\n3\r\n";
    const cvn::InputRule area = ruleOf("area", 0, 1e7), count = ruleOf("count", 1, 40000, true),
                         ratio = ruleOf("ratio", 0.1, 10);
    cvn::FileFields fields{{2, area}, {3, area, false, 1}, {4, count}, {5, ratio}, {6, area}};
    setLineRules(fields);
    ASSERT_EQ(ruledGroupCount(), 3u);
    const size_t areaValues = valuesOf(area).size();
    const FirstSteps first = walkSteps(input, fields, 3 * 3 * areaValues);
    for (const cvn::FileField& f : fields) {
        SCOPED_TRACE(f.line);
        std::vector<std::pair<size_t, std::string>> order;
        for (const std::string& v : valuesOf(f.rule)) {
            const auto at = first.find(std::make_tuple(f.line, f.item, v));
            if (at == first.end()) {
                ADD_FAILURE() << v << " never tried";
                continue;
            }
            order.emplace_back(at->second, v);
        }
        std::sort(order.begin(), order.end());
        // First a value just inside an end.
        ASSERT_FALSE(order.empty());
        const double firstTried = std::strtod(order.front().second.c_str(), nullptr);
        EXPECT_TRUE(f.rule.accepts(firstTried) && firstTried != *f.rule.min && firstTried != *f.rule.max)
            << order.front().second;
        bool refusedSeen = false;
        for (const auto& [step, v] : order) {
            const bool takes = f.rule.accepts(std::strtod(v.c_str(), nullptr));
            EXPECT_FALSE(takes && refusedSeen) << v << " tried after a value the rule refuses";
            refusedSeen = refusedSeen || !takes;
        }
    }
    // Without a field list, a random edit.
    setLineRules({});
    EXPECT_EQ(ruledGroupCount(), 0u);
    for (int k = 0; k < 20; ++k)
        EXPECT_EQ(linesOf(nextRuledEdit(input)).size(), 6u);
}

// The walk over the finance project's own field list, on its new-project
// sample: each field is a number line of the sample, every range is walked,
// and each value of the installation area's range is tried on each of its
// lines within the range count times its lines times its values steps; an
// area of 1E-300 ft2 or less on the lines of the alternatives once
// calculated results no file could keep.
TEST(LineMutation, TheWalkTriesEveryEndOfTheFinanceAreaOnEachOfItsLines) {
#ifdef LINE_MUTATION_TEXTS
    ASSERT_TRUE(cvn::loadResourceLibraryFile(QStringLiteral(LINE_MUTATION_TEXTS)));
#endif
    cvn::fin::FinanceModel m;
    cvn::fin::InitializeFinanceDefaults(m);
    const cvn::FileFields fields = cvn::fin::financeProjectFields(m);
    setLineRules(fields);
    QFile f(QStringLiteral(CORVANE_SOURCE_DIR "/fuzz/corpus/finance_project/new.fin"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const std::string input = f.readAll().toStdString();
    const std::vector<std::string> lines = linesOf(input);
    using Range = std::tuple<double, double, bool, double>;
    std::map<Range, int> ranges; // each with its first line
    std::vector<const cvn::FileField*> areas;
    for (const cvn::FileField& field : fields) {
        ASSERT_LE(static_cast<size_t>(field.line), lines.size());
        ASSERT_GT(numberSpans(lines[static_cast<size_t>(field.line - 1)]).size(),
                  static_cast<size_t>(field.item))
            << "line " << field.line << " holds no number";
        if (field.structural) continue; // left to the random edits
        // (-1: none; no rule's least value is negative, and a nan would not order.)
        ranges.emplace(Range(field.rule.min.value_or(-1), field.rule.max.value_or(-1), field.rule.integer,
                             field.rule.leastNonZero.value_or(-1)),
                       field.line);
        if (field.rule.name == cvn::fin::financeInputRules().installationArea.name) areas.push_back(&field);
    }
    ASSERT_EQ(ruledGroupCount(), ranges.size());
    ASSERT_GE(areas.size(), 2u);
    const size_t areaValues = valuesOf(areas.front()->rule).size() + 4; // and the least value's four
    const FirstSteps first = walkSteps(input, fields, ranges.size() * areas.size() * areaValues);
    for (const cvn::FileField* area : areas) {
        const std::string& line = lines[static_cast<size_t>(area->line - 1)];
        const Span held = numberSpans(line)[0];
        for (const std::string& v : valuesOf(area->rule)) {
            if (std::strtod(line.substr(held.start, held.length).c_str(), nullptr) ==
                std::strtod(v.c_str(), nullptr))
                continue; // no edit
            EXPECT_TRUE(first.count(std::make_tuple(area->line, 0, v)))
                << "line " << area->line << " never tried with " << v;
        }
    }
    // Every range has had its first line edited.
    std::set<int> edited;
    for (const auto& [edit, step] : first)
        edited.insert(std::get<0>(edit));
    for (const auto& [range, line] : ranges)
        EXPECT_TRUE(edited.count(line)) << "line " << line << " never edited";
    cvn::unloadResourceLibrary();
}
