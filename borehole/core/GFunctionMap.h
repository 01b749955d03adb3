#pragma once
// The g-function 3D map of a bore field: a closed-form single-bore response
// at the end of the prediction time, tabulated once by radial offset and
// summed at every bore's position on a square plan map of the field, then
// scaled to 0..1 over the map's central part for the 3D surface.

#include "borehole/core/BoreholeDesign.h"

#include <QString>
#include <array>
#include <functional>
#include <vector>

namespace cvn {

struct GMapInputs {
    double separationFt = 0;       // S, rectangular pattern spacing
    double boreLengthFt = 0;       // H, the fixed length box
    double boreholeDiameterIn = 0; // D
    double diffusivityFt2PerDay = 0;
    double years = 0;
    bool customGrid = false;                       // positions from a grid file or the Grid Builder
    std::vector<std::array<double, 2>> gridMetres; // one entry per bore (x, y), m
    double rowsAcross = 0;
    double rowsDown = 0;
};

GMapInputs gMapInputsOf(const BoreholeDesign& d);

// Cell size (ft per cell) and bore offsets from the field centre in cells.
struct GMapLayout {
    double cellFt = 0;
    std::vector<std::array<double, 2>> boreCells;
};
GMapLayout gMapLayout(const GMapInputs& in);

// Time values of the response: t (s), ts = H^2 / (9 alpha) (s), R = t / ts.
struct GMapTimes {
    double t = 0;
    double ts = 0;
    double R = 0;
    double lnR = 0;
    bool exists = false; // H, ts and t all non-zero
};
GMapTimes gMapTimes(const GMapInputs& in);

// Single-bore response at r feet (r = 0 is taken as D / 12).
double gMapResponse(double rFt, const GMapInputs& in, const GMapTimes& times);

// Response table: 1025 x 1025, entry (512 + i, 512 + j) the response at an
// offset of i, j cells (i, j from -512 to 511); row and column 1024 stay 0.
class GMapResponseTable {
public:
    static constexpr int kSize = 1024;
    GMapResponseTable(double cellFt, const GMapInputs& in);
    double at(int u, int v) const { return m_values[static_cast<size_t>(u) * (kSize + 1) + v]; }

private:
    std::vector<double> m_values;
};

// Field map: 201 x 201, cell (100 + m, 100 + n) the summed response at m, n
// cells from the field centre (m, n from -100 to 99); row and column 200 stay 0.
class GMapField {
public:
    static constexpr int kSize = 200;
    GMapField() : m_values(static_cast<size_t>(kSize + 1) * (kSize + 1), 0.0) {}
    double at(int x, int y) const { return m_values[static_cast<size_t>(x) * (kSize + 1) + y]; }
    double& at(int x, int y) { return m_values[static_cast<size_t>(x) * (kSize + 1) + y]; }

private:
    std::vector<double> m_values;
};

// Adds one bore's response to the map.
void addBoreToMap(GMapField& map, const GMapResponseTable& table, double boreX, double boreY);

// The whole click: layout, table and every bore. afterBore runs after each
// bore (the window animates its link lights and lets events run there).
GMapField computeGMapField(const GMapInputs& in, const std::function<void()>& afterBore = {});

// The drawing surface: 135 x 135 single-precision values; entries 1..133 of
// the central part (|i|, |j| <= 200/3) hold (value - min) / (max - min), all
// others 0, and all 0 when the map is flat.
struct GMapSurface {
    static constexpr int kGrid = 134; // indices 0..134
    float w3 = 0;
    float h3 = 0;
    double minValue = 0;
    double maxValue = 0;
    std::vector<float> grid; // (kGrid + 1)^2, [i * (kGrid + 1) + j]
    float at(int i, int j) const { return grid[static_cast<size_t>(i) * (kGrid + 1) + j]; }
};
GMapSurface gMapSurface(const GMapField& map, double width = 200, double height = 200);

// The chart title (lines joined by CR LF) in the words of the language
// library; text gives resource texts.
QString gMapTitle(const BoreholeDesign& d, bool metric, const std::function<QString(int)>& text);

} // namespace cvn
