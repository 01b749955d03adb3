#pragma once
// A coaxial probe field used by the simulator tests: 8 probes of 100 m with
// a 40 mm inner and a 63 mm outer pipe in a 150 mm borehole, water as brine,
// a heating-dominated year with a heat pump and a chiller.

#include "coaxsim/core/InputFile.h"
#include "coaxsim/core/ProbeParameters.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace cvn::coaxsim::test {

// Values of the input file by line number (1..151).
inline std::vector<double> referenceInputLines(int longTermYears = 0) {
    std::vector<double> v(InputLineCount + 1, 0.0); // index = line number
    v[1] = 0;
    v[2] = (longTermYears + 3.0) * 31536000.0;
    v[3] = 86400;
    v[4] = 1e-6;
    v[5] = 100;     // u1 L
    v[6] = 0.15;    // u2 d_f
    v[7] = 0.04;    // u3 inner pipe outer diameter
    v[8] = 0.0037;  // u4
    v[9] = 0.063;   // u5 d_o
    v[10] = 0.0058; // u6 s_o
    v[11] = 2.0;    // u7 soil conductivity
    v[12] = 1000;   // u8
    v[13] = 2400;   // u9
    v[14] = 10;     // u10 mean surface temperature
    v[15] = 0;      // u11 geothermal flux
    v[16] = 0.42;   // u12 pipe conductivity
    v[17] = 950;
    v[18] = 1400;
    v[19] = 2.0; // u15 grout conductivity
    v[20] = 500;
    v[21] = 1500;
    v[22] = 0;     // u18 antifreeze
    v[23] = 4.0;   // u19 field brine flow, kg/s
    v[24] = 1;     // heating on
    v[25] = 1;     // cooling on
    v[26] = 1;     // yearly loads
    v[27] = 0;     // domestic hot water
    v[28] = 40000; // heating kWh a year
    v[29] = 15000; // cooling kWh a year
    const double heat[12] = {0.18, 0.16, 0.13, 0.09, 0.05, 0.02, 0.01, 0.01, 0.04, 0.08, 0.1, 0.13};
    const double cool[12] = {0, 0, 0.02, 0.05, 0.1, 0.18, 0.25, 0.22, 0.12, 0.05, 0.01, 0};
    for (int k = 0; k < 12; ++k) {
        v[30 + k] = heat[k];
        v[42 + k] = cool[k];
        v[54 + k] = 40000 * heat[k];
        v[66 + k] = 15000 * cool[k];
    }
    v[78] = longTermYears;
    v[79] = 0.2;   // entered borehole resistance
    v[80] = 30000; // heat pump W
    v[81] = 3600;
    v[82] = 20000; // chiller W
    v[83] = 3600;
    v[84] = 0;
    v[85] = 10; // start temperature
    for (int k = 0; k < 41; ++k) {
        const double x = -15.0 + 0.5 * k;
        v[86 + k] = std::max(0.0, 6.6 + 0.5 * x + 8.0 / (1.0 + std::exp(-(x + 2.0))));
    }
    // Heating: capacity 10 + 0.3 t kW, power 2.5 kW; cooling: 12 - 0.1 t kW, 3 + 0.05 t kW.
    const double curves[4][3] = {{10, 0.3, 0}, {2.5, 0, 0}, {12, -0.1, 0}, {3, 0.05, 0}};
    for (int c = 0; c < 4; ++c) {
        v[127 + 6 * c] = v[128 + 6 * c] = v[129 + 6 * c] = 1;
        for (int i = 0; i < 3; ++i)
            v[130 + 6 * c + i] = curves[c][i];
    }
    v[151] = 8;
    return v;
}

// The 151 values in file order.
inline std::vector<double> fileValues(const std::vector<double>& byLine) {
    return std::vector<double>(byLine.begin() + 1, byLine.end());
}

inline void writeInputFile(const std::string& path, const std::vector<double>& byLine) {
    std::ofstream out(path, std::ios::binary);
    for (int n = 1; n <= InputLineCount; ++n) {
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%.15g", byLine[static_cast<std::size_t>(n)]);
        out << buffer << "\r\n";
    }
}

// The whole content of a file the simulator wrote, and its lines without
// their line ends.
inline std::string readAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

inline std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::stringstream s(text);
    for (std::string line; std::getline(s, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

} // namespace cvn::coaxsim::test

namespace cvn::coaxsim {

// A case over the gap's two variants is named, and printed, by its variant.
inline std::string gapVariantName(GapVariant v) {
    return v == GapVariant::Correlation ? "Correlation" : "EnteredResistance";
}

inline void PrintTo(GapVariant v, std::ostream* os) {
    *os << gapVariantName(v);
}

} // namespace cvn::coaxsim
