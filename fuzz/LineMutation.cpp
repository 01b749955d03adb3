#include "fuzz/LineMutation.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <tuple>
#include <utility>

namespace cvn::fuzz {

namespace {

std::vector<std::string>& registered() {
    static std::vector<std::string> all = commonBoundaryTexts();
    return all;
}

std::string text(double v) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.17g", v);
    return buf;
}

void add(double v) {
    if (!std::isfinite(v)) return;
    std::vector<std::string>& all = registered();
    const std::string t = text(v);
    for (const std::string& k : all)
        if (k == t) return;
    all.push_back(t);
}

// A splitmix step: the seed libFuzzer gives spread over the choices.
uint64_t next(uint64_t& s) {
    uint64_t z = (s += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

bool digit(char c) {
    return c >= '0' && c <= '9';
}

// A field that holds the value already ("0" and "-0" alike).
bool sameNumber(std::string_view field, const std::string& value) {
    if (field == value) return true;
    const std::string held(field);
    char* end = nullptr;
    const double a = std::strtod(held.c_str(), &end);
    if (end == held.c_str() || *end != '\0') return false;
    return a == std::strtod(value.c_str(), nullptr);
}

// Two rule ends alike (no end alike no end).
bool sameEnd(double a, double b) {
    return a == b || (std::isnan(a) && std::isnan(b));
}

} // namespace

const std::vector<std::string>& commonBoundaryTexts() {
    static const std::vector<std::string> common = {"0",
                                                    "-1",
                                                    "1",
                                                    "1e-300",
                                                    "-1e-300",
                                                    "1e300",
                                                    "-1e300",
                                                    "1E+300",
                                                    "1.7976931348623157e+308",
                                                    "-1.7976931348623157e+308",
                                                    "1.79769313486232E+308",
                                                    "4.9406564584124654e-324",
                                                    "-4.9406564584124654e-324",
                                                    "2.2250738585072014e-308",
                                                    "-2.2250738585072014e-308",
                                                    "nan",
                                                    "NaN",
                                                    "inf",
                                                    "-inf",
                                                    "Infinity",
                                                    "text",
                                                    "",
                                                    "32767",
                                                    "32768",
                                                    "-32768",
                                                    "2147483648",
                                                    "1e18"};
    return common;
}

std::vector<double> ruleEndValues(double min, double max, bool integer) {
    std::vector<double> values;
    const auto add = [&values](double v) {
        if (std::isfinite(v) && std::find(values.begin(), values.end(), v) == values.end())
            values.push_back(v);
    };
    for (double end : {min, max}) {
        if (!std::isfinite(end)) continue;
        const double out = end == min ? -1.0 : 1.0;
        add(end);
        add(-end);
        if (integer) {
            add(end + out);
            add(end - out);
            continue;
        }
        // Just past the end and just inside it: the next double and a step
        // of a thousandth either way; beside an end of 0 the smallest
        // normal and subnormal numbers (a value of 1E-300 is inside a rule
        // from 0, and a divisor).
        const double inf = std::numeric_limits<double>::infinity();
        const double step = std::max(std::fabs(end), 1.0) * 1e-3;
        add(std::nextafter(end, out * inf));
        add(std::nextafter(end, -out * inf));
        add(end + out * step);
        add(end - out * step);
        if (end == 0) {
            add(std::numeric_limits<double>::min());
            add(-std::numeric_limits<double>::min());
            add(std::numeric_limits<double>::denorm_min());
            add(-std::numeric_limits<double>::denorm_min());
            add(1e-300);
        }
    }
    return values;
}

void addRuleEnds(double min, double max, bool integer) {
    for (double v : ruleEndValues(min, max, integer))
        add(v);
}

namespace {

double orNan(const std::optional<double>& v) {
    return v.value_or(std::numeric_limits<double>::quiet_NaN());
}

// A rule's values, those it takes first: an engine meets only what its
// reader took, so a value inside the rule that breaks what follows (the
// smallest numbers above an end of 0, the number just below the top) is
// found first. The smallest value other than 0 that the rule takes, and the
// number just below it, count as ends.
std::vector<std::string> ruleWalkTexts(const InputRule& rule) {
    std::vector<double> values = ruleEndValues(orNan(rule.min), orNan(rule.max), rule.integer);
    if (rule.leastNonZero && std::isfinite(*rule.leastNonZero))
        for (double v : {*rule.leastNonZero, std::nextafter(*rule.leastNonZero, 0.0)})
            for (double either : {v, -v})
                if (std::find(values.begin(), values.end(), either) == values.end()) values.push_back(either);
    // Just inside the ends first, then the ends (which the samples and the
    // rules' own tests hold often), then what the rule refuses.
    const auto atEnd = [&rule](double v) {
        return (rule.min && v == *rule.min) || (rule.max && v == *rule.max);
    };
    const auto firstOut =
        std::stable_partition(values.begin(), values.end(), [&](double v) { return rule.accepts(v); });
    std::stable_partition(values.begin(), firstOut, [&](double v) { return !atEnd(v); });
    std::vector<std::string> texts;
    for (double v : values)
        texts.push_back(text(v));
    return texts;
}

// The lines read by the rules of one range and the values the walk tries on them.
struct RuleGroup {
    std::vector<std::pair<int, int>> lines; // line (from 1), number within it
    std::vector<std::string> values;
};

struct Walk {
    std::vector<RuleGroup> groups;
    uint64_t step = 0;
    FileFields fields; // as handed over
};

Walk& walk() {
    static Walk w;
    return w;
}

} // namespace

void addRuleEnds(const InputRule& rule) {
    addRuleEnds(orNan(rule.min), orNan(rule.max), rule.integer);
}

void setLineRules(const FileFields& fields) {
    Walk& w = walk();
    w.groups.clear();
    w.step = 0;
    w.fields = fields;
    // One group a set of values (rules of one range), in the order of its first line.
    std::vector<std::tuple<double, double, bool, double>> keys;
    for (const FileField& f : fields) {
        addRuleEnds(f.rule);
        // A count or a choice decides which lines follow: a value at its
        // ends mostly shifts the file, which the random edits try.
        if (f.structural) continue;
        const auto key =
            std::make_tuple(orNan(f.rule.min), orNan(f.rule.max), f.rule.integer, orNan(f.rule.leastNonZero));
        size_t g = 0;
        while (g < keys.size() &&
               !(sameEnd(std::get<0>(keys[g]), std::get<0>(key)) &&
                 sameEnd(std::get<1>(keys[g]), std::get<1>(key)) &&
                 std::get<2>(keys[g]) == std::get<2>(key) && sameEnd(std::get<3>(keys[g]), std::get<3>(key))))
            ++g;
        if (g == keys.size()) {
            RuleGroup group;
            group.values = ruleWalkTexts(f.rule);
            if (group.values.empty()) continue;
            keys.push_back(key);
            w.groups.push_back(std::move(group));
        }
        w.groups[g].lines.emplace_back(f.line, f.item);
    }
}

namespace {
bool readerTook = false;
} // namespace

bool takeReaderTook() {
    return std::exchange(readerTook, false);
}

void setLineRulesOnce(const std::function<FileFields()>& fieldsOfInput) {
    readerTook = true;
    if (!walk().fields.empty()) return;
    FileFields fields;
    try {
        fields = fieldsOfInput();
    } catch (...) {
        return; // an input its reader refuses lists nothing
    }
    if (!fields.empty()) setLineRules(fields);
}

const FileFields& lineRules() {
    return walk().fields;
}

size_t ruledGroupCount() {
    return walk().groups.size();
}

const std::vector<std::string>& boundaryTexts() {
    return registered();
}

std::vector<Span> numberSpans(std::string_view line) {
    std::vector<Span> spans;
    size_t i = 0;
    while (i < line.size()) {
        const bool startsNumber =
            digit(line[i]) || ((line[i] == '-' || line[i] == '+' || line[i] == '.') && i + 1 < line.size() &&
                               (digit(line[i + 1]) || line[i + 1] == '.'));
        if (!startsNumber ||
            (i > 0 && (std::isalnum(static_cast<unsigned char>(line[i - 1])) || line[i - 1] == '.'))) {
            ++i;
            continue;
        }
        size_t j = i;
        if (line[j] == '-' || line[j] == '+') ++j;
        while (j < line.size() && (digit(line[j]) || line[j] == '.'))
            ++j;
        if (j < line.size() && (line[j] == 'e' || line[j] == 'E')) {
            size_t k = j + 1;
            if (k < line.size() && (line[k] == '-' || line[k] == '+')) ++k;
            if (k < line.size() && digit(line[k])) {
                while (k < line.size() && digit(line[k]))
                    ++k;
                j = k;
            }
        }
        spans.push_back({i, j - i});
        i = j;
    }
    return spans;
}

Span itemSpan(std::string_view line, int item) {
    std::vector<Span> fields;
    size_t begin = 0;
    for (size_t i = 0; i <= line.size(); ++i)
        if (i == line.size() || line[i] == ',') {
            fields.push_back({begin, i - begin});
            begin = i + 1;
        }
    if (item < 0) return {0, line.size()};
    const size_t k = static_cast<size_t>(item);
    if (fields.size() > 1) {
        if (k >= fields.size()) return {0, line.size()};
        const Span f = fields[k];
        const std::vector<Span> numbers = numberSpans(line.substr(f.start, f.length));
        if (numbers.empty()) return f;
        return {f.start + numbers[0].start, numbers[0].length};
    }
    const std::vector<Span> numbers = numberSpans(line);
    if (k >= numbers.size()) return {0, line.size()};
    return numbers[k];
}

namespace {
// Lines of an input: [begin, end) without their ending.
std::vector<Span> lineSpans(std::string_view input) {
    std::vector<Span> lines;
    size_t begin = 0;
    for (size_t i = 0; i <= input.size(); ++i) {
        if (i == input.size() || input[i] == '\n') {
            size_t end = i;
            if (end > begin && input[end - 1] == '\r') --end;
            if (i < input.size() || end > begin) lines.push_back({begin, end - begin});
            begin = i + 1;
        }
    }
    return lines;
}

std::string replaced(std::string_view input, Span target, const std::string& value) {
    std::string out;
    out.reserve(input.size() + value.size());
    out.append(input.substr(0, target.start));
    out.append(value);
    out.append(input.substr(target.start + target.length));
    return out;
}
} // namespace

void forEachOneEdit(std::string_view input, const std::function<void(const std::string&)>& run) {
    for (const Span line : lineSpans(input)) {
        std::vector<Span> targets;
        for (const Span n : numberSpans(input.substr(line.start, line.length)))
            targets.push_back({line.start + n.start, n.length});
        if (targets.empty()) targets.push_back(line);
        for (const Span t : targets)
            for (const std::string& value : boundaryTexts())
                run(replaced(input, t, value));
    }
}

std::string replaceOneNumber(std::string_view input, uint64_t seed) {
    const std::vector<std::string>& values = boundaryTexts();
    uint64_t s = seed;
    const std::string& value = values[next(s) % values.size()];
    const std::vector<Span> lines = lineSpans(input);
    if (lines.empty()) return value;
    const Span line = lines[next(s) % lines.size()];
    const std::vector<Span> numbers = numberSpans(input.substr(line.start, line.length));
    Span target = line;
    if (!numbers.empty()) {
        const Span n = numbers[next(s) % numbers.size()];
        target = {line.start + n.start, n.length};
    }
    return replaced(input, target, value);
}

std::string nextRuledEdit(std::string_view input) {
    Walk& w = walk();
    if (w.groups.empty()) return replaceOneNumber(input, w.step++);
    const std::vector<Span> lines = lineSpans(input);
    // The next step that changes the input (a value the line holds already
    // is no edit), within a few rounds of every group.
    for (size_t tries = 0; tries < 64 * w.groups.size(); ++tries) {
        const uint64_t k = w.step++;
        // Ranges in turn; within a range, each value on each of its lines.
        const RuleGroup& g = w.groups[k % w.groups.size()];
        const uint64_t j = (k / w.groups.size()) % (g.lines.size() * g.values.size());
        const std::string& value = g.values[j / g.lines.size()];
        const auto [lineNumber, item] = g.lines[j % g.lines.size()];
        if (lineNumber < 1 || static_cast<size_t>(lineNumber) > lines.size()) continue;
        const Span line = lines[static_cast<size_t>(lineNumber - 1)];
        const Span at = itemSpan(input.substr(line.start, line.length), item);
        const Span target{line.start + at.start, at.length};
        if (sameNumber(input.substr(target.start, target.length), value)) continue;
        return replaced(input, target, value);
    }
    return replaceOneNumber(input, w.step);
}

} // namespace cvn::fuzz
