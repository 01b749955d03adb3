#include "coaxsim/core/InputFile.h"

#include "coaxsim/core/Guarded.h"
#include "coaxsim/core/ProbeParameters.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>

namespace cvn::coaxsim {

namespace {
const std::map<int, const char*>& inputNames() {
    static const std::map<int, const char*> names = {
        {1, "start time"},
        {2, "stop time"},
        {3, "output step"},
        {4, "tolerance"},
        {5, "probe length"},
        {6, "borehole diameter"},
        {7, "outer diameter of the inner pipe"},
        {8, "wall thickness of the inner pipe"},
        {9, "outer diameter of the outer pipe"},
        {10, "wall thickness of the outer pipe"},
        {11, "soil conductivity"},
        {12, "soil density"},
        {13, "soil specific heat capacity"},
        {14, "mean ground surface temperature"},
        {15, "geothermal heat flux"},
        {16, "pipe wall conductivity"},
        {17, "pipe wall density"},
        {18, "pipe wall specific heat capacity"},
        {19, "grout conductivity"},
        {20, "grout density"},
        {21, "grout specific heat capacity"},
        {22, "antifreeze share"},
        {23, "brine mass flow"},
        {78, "number of long-term years"},
        {79, "borehole thermal resistance"},
        {81, "minimum run time of the heat pump"},
        {83, "minimum run time of the chiller"},
        {85, "start temperature"},
        {151, "number of boreholes"},
    };
    return names;
}

std::string trim(const std::string& s) {
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    const auto last = s.find_last_not_of(" \t");
    return s.substr(first, last - first + 1);
}
} // namespace

std::string describeInputLine(int line) {
    std::string text = format("line %d", line);
    const auto& names = inputNames();
    const auto it = names.find(line);
    if (line >= 5)
        text +=
            it != names.end() ? format(" (u[%d], %s)", line - 4, it->second) : format(" (u[%d])", line - 4);
    else if (it != names.end())
        text += format(" (%s)", it->second);
    return text;
}

InputReading readInputFile(const std::string& path) {
    InputReading out;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        out.status = InputStatus::Missing;
        out.message = format("error: file \"%s\" not found", path.c_str());
        return out;
    }
    const std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < content.size()) {
        std::size_t end = content.find('\n', start);
        if (end == std::string::npos) end = content.size();
        std::string line = content.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
        start = end + 1;
    }
    out.status = InputStatus::Refused;
    if (content.find('\0') != std::string::npos) {
        out.message = format("error: input file \"%s\" holds a NUL character", path.c_str());
        return out;
    }
    if (static_cast<int>(lines.size()) < InputLineCount) {
        out.message =
            format("error: input file \"%s\" ends after %d lines; %s and the lines after it are missing",
                   path.c_str(), static_cast<int>(lines.size()),
                   describeInputLine(static_cast<int>(lines.size()) + 1).c_str());
        return out;
    }
    for (std::size_t i = InputLineCount; i < lines.size(); ++i)
        if (!trim(lines[i]).empty()) {
            out.message = format("error: input file \"%s\" holds more than %d lines (line %d is not empty)",
                                 path.c_str(), InputLineCount, static_cast<int>(i) + 1);
            return out;
        }
    out.values.assign(InputLineCount, 0.0);
    for (int n = 1; n <= InputLineCount; ++n) {
        const std::string& raw = lines[static_cast<std::size_t>(n - 1)];
        if (raw.size() > static_cast<std::size_t>(MaxInputLineLength)) {
            out.message = format("error: %s of the input file is longer than %d characters",
                                 describeInputLine(n).c_str(), MaxInputLineLength);
            out.values.clear();
            return out;
        }
        const std::string text = trim(raw);
        if (text.empty()) continue; // an empty line reads as 0
        errno = 0;
        char* end = nullptr;
        const double v = std::strtod(text.c_str(), &end);
        if (end == text.c_str() || *end != '\0' || !std::isfinite(v) || errno == ERANGE) {
            out.message = format("error: %s of the input file is not a number: \"%s\"",
                                 describeInputLine(n).c_str(), text.c_str());
            out.values.clear();
            return out;
        }
        out.values[static_cast<std::size_t>(n - 1)] = v;
    }
    out.status = InputStatus::Read;
    return out;
}

std::string checkInputValues(const std::vector<double>& v) {
    if (static_cast<int>(v.size()) != InputLineCount)
        return format("error: %d input values are needed", InputLineCount);
    auto at = [&](int line) { return v[static_cast<std::size_t>(line - 1)]; };
    auto refuse = [&](int line, const char* rule) {
        return format("error: %s is %g: %s", describeInputLine(line).c_str(), at(line), rule);
    };
    if (!(at(4) > 0.0 && at(4) < 1.0)) return refuse(4, "the tolerance must lie above 0 and below 1");
    for (int line : {5, 6, 7, 8, 9, 10})
        if (!(at(line) > 0.0)) return refuse(line, "it must be greater than 0");
    if (!(2.0 * at(8) < at(7)))
        return refuse(8, "the inner pipe's wall must be thinner than half its diameter");
    if (!(2.0 * at(10) < at(9)))
        return refuse(10, "the outer pipe's wall must be thinner than half its diameter");
    if (!(at(9) - 2.0 * at(10) > at(7)))
        return refuse(7, "the inner pipe must fit inside the outer pipe with a gap around it");
    if (!(at(6) > at(9))) return refuse(6, "the borehole must be wider than the outer pipe");
    if (!(at(6) < 40.0)) return refuse(6, "the borehole must be narrower than the 40 m soil grid");
    for (int line : {11, 12, 13, 16, 17, 18, 19, 20, 21})
        if (!(at(line) > 0.0)) return refuse(line, "it must be greater than 0");
    if (!(at(22) >= 0.0 && at(22) <= 100.0))
        return refuse(22, "the antifreeze share must lie between 0 and 100 %");
    // Without flow the plant's heat would stay in the loop's water volume
    // and never reach the probe.
    if (!(at(23) > 0.0)) return refuse(23, "the brine flow must be greater than 0");
    if (!(at(78) >= 0.0 && at(78) == std::floor(at(78)) && at(78) <= 1000.0))
        return refuse(78, "the number of years must be a whole number between 0 and 1000");
    if (at(24) != 0.0 && !(at(81) > 0.0))
        return refuse(81, "the heat pump's run time must be greater than 0");
    if (at(25) != 0.0 && !(at(83) > 0.0)) return refuse(83, "the chiller's run time must be greater than 0");
    if (!(at(151) >= 1.0 && at(151) == std::floor(at(151))))
        return refuse(151, "the number of boreholes must be a whole number of at least 1");
    // An entered borehole resistance must leave a positive film resistance
    // once the outer pipe wall and the grout have taken theirs.
    const double wallAndGrout = wallAndGroutResistance(at(9), at(10), at(16), at(6), at(19));
    if (!(at(79) > wallAndGrout))
        return format(
            "error: %s is %g: the borehole resistance must exceed the resistance of the outer pipe wall "
            "and the grout, %g m K/W",
            describeInputLine(79).c_str(), at(79), wallAndGrout);
    return {};
}

} // namespace cvn::coaxsim
