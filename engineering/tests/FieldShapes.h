#pragma once
// Bore fields of the shapes whose g-functions take different ways through
// the grouping of their pair distances, from a fixed seed: random bores over
// a square, rings about a centre, clusters spread far apart, a lattice with
// one far bore, and two sites far apart. Positions in m, on a millimetre, as
// a grid file in metres gives them; no two bores within 1 m.
#include "engineering/core/GFunction.h"

#include <cmath>
#include <cstdint>
#include <string>

namespace cvn::test {

enum class FieldShape { Random, Rings, Clusters, LatticeFar, TwoSites };

inline BoreField shapedField(FieldShape shape, int bores, double size) {
    uint64_t seed = 0x9E3779B97F4A7C15ull + static_cast<uint64_t>(bores);
    const auto uniform = [&seed] {
        seed = seed * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<double>(seed >> 11) / 9007199254740992.0;
    };
    BoreField f;
    const auto add = [&f](double x, double y) {
        x = std::round(x * 1000.0) / 1000.0;
        y = std::round(y * 1000.0) / 1000.0;
        for (const auto& p : f.coordinates)
            if (std::hypot(p[0] - x, p[1] - y) < 1.0) return;
        f.coordinates.push_back({x, y, 0.0});
    };
    const auto lattice = [&add](int count, double x0, double y0) {
        const int columns = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count))));
        for (int k = 0; k < count; ++k)
            add(x0 + 5.0 * (k % columns), y0 + 5.0 * (k / columns));
    };
    const auto size_ = [&f] { return static_cast<int>(f.coordinates.size()); };
    switch (shape) {
    case FieldShape::Random: // over a square of side size
        while (size_() < bores) {
            const double x = size * (uniform() - 0.5);
            add(x, size * (uniform() - 0.5));
        }
        break;
    case FieldShape::Rings: // size m apart, their bores as far apart along them
        for (int ring = 1; size_() < bores; ++ring) {
            const double radius = ring * size;
            const int on = static_cast<int>(std::floor(2.0 * M_PI * radius / size));
            for (int k = 0; k < on && size_() < bores; ++k)
                add(radius * std::cos(2.0 * M_PI * k / on), radius * std::sin(2.0 * M_PI * k / on));
        }
        break;
    case FieldShape::Clusters: // 16 jittered lattices of 5 m over a square of side size
        for (int c = 0; c < 16; ++c) {
            const double x = size * (uniform() - 0.5), y = size * (uniform() - 0.5);
            const int own = bores / 16 + (c < bores % 16 ? 1 : 0);
            const int columns = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(own))));
            for (int k = 0; k < own; ++k) {
                // Drawn in statements of their own (the order of a call's
                // arguments is the compiler's): y's jitter first, then x's.
                const double jy = 2.0 * (uniform() - 0.5);
                const double jx = 2.0 * (uniform() - 0.5);
                add(x + 5.0 * (k % columns) + jx, y + 5.0 * (k / columns) + jy);
            }
        }
        break;
    case FieldShape::LatticeFar: // a lattice of 5 m and one bore size off
        lattice(bores - 1, 0.0, 0.0);
        add(size, 0.0);
        break;
    case FieldShape::TwoSites: // two lattices of 5 m, size apart
        lattice(bores / 2, -size / 2, 0.0);
        lattice(bores - bores / 2, size / 2, 0.0);
        break;
    }
    f.count = size_();
    f.coordinates.push_back({0.0, 0.0, 0.0});
    return f;
}

} // namespace cvn::test
