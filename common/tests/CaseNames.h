// Names of parameterised test cases: each case is named by the words that say
// what it tests ("wide pane, grid limit" gives WidePaneGridLimit), so that
// a test's name tells what failed and stays the same from build to build.
#pragma once

#include <cctype>
#include <string>
#include <string_view>

namespace cvn::test {

// The words joined, each starting with a capital; anything but letters and
// digits separates words.
inline std::string caseName(std::string_view words) {
    std::string name;
    bool start = true;
    for (const char c : words) {
        const auto u = static_cast<unsigned char>(c);
        if (!std::isalnum(u)) {
            start = true;
            continue;
        }
        name += start ? static_cast<char>(std::toupper(u)) : c;
        start = false;
    }
    return name.empty() ? std::string("Unnamed") : name;
}

// A name generator for INSTANTIATE_TEST_SUITE_P over cases that carry the
// words in a member `regime`.
inline constexpr auto byRegime = [](const auto& info) { return caseName(info.param.regime); };

} // namespace cvn::test
