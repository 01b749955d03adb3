#include "fuzz/LineMutation.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <limits>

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

void addRuleEnds(double min, double max, bool integer) {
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
}

void addRuleEnds(const InputRule& rule) {
    addRuleEnds(rule.min.value_or(std::numeric_limits<double>::quiet_NaN()),
                rule.max.value_or(std::numeric_limits<double>::quiet_NaN()), rule.integer);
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

} // namespace cvn::fuzz
