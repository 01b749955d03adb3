// One field g-function of a grid file of a given shape, as the borehole
// window builds it, timed and measured by the process itself: one field a
// process, so that its peak memory is that field's. Prints the table's
// checksum (to compare runs and builds by), the CPU and clock seconds of the
// g-function alone and the process's peak resident memory.
//
//   engineering_field_bench SHAPE BORES [DEPTHS]
//
// SHAPE:
//   random5, random100, random200  bores at random over a square of 5, 100
//                                  or 200 km (centred on the origin);
//   rings4, rings6                 rings about the origin 4 or 6 m apart,
//                                  their bores as far apart along them;
//   clusters                       16 jittered lattices of 5 m at random
//                                  over 100 km;
//   latticefar                     a lattice of 5 m and one bore 99 km off;
//   twosites                       two lattices of 5 m, 150 km apart.
// DEPTHS (default 1): the table built at that many depths 1.1 % apart, as
// Design Day builds it while its trial depth settles.
// Bores of 6 in, 300 ft deep, in a soil of 1 ft2/day; every shape from a
// fixed seed, no two bores within 1 m. Written in metres with 3 decimals.
#include "engineering/core/GFunction.h"

#include "common/core/Folders.h"

#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <sys/resource.h>
#include <unordered_set>
#include <vector>

namespace {

struct Point {
    double x, y;
};

class Shapes {
public:
    explicit Shapes(uint64_t seed) : m_seed(seed) {}
    double uniform() { // 0..1, a fixed sequence
        m_seed = m_seed * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<double>(m_seed >> 11) / 9007199254740992.0;
    }
    // Adds (x, y) rounded to the file's 3 decimals unless a bore stands within 1 m.
    bool add(double x, double y) {
        x = std::round(x * 1000.0) / 1000.0;
        y = std::round(y * 1000.0) / 1000.0;
        const int64_t cx = static_cast<int64_t>(std::floor(x)), cy = static_cast<int64_t>(std::floor(y));
        for (int64_t a = cx - 1; a <= cx + 1; ++a)
            for (int64_t b = cy - 1; b <= cy + 1; ++b) {
                const auto range = m_cells.equal_range(key(a, b));
                for (auto it = range.first; it != range.second; ++it) {
                    const Point& p = m_points[it->second];
                    if (std::hypot(p.x - x, p.y - y) < 1.0) return false;
                }
            }
        m_cells.emplace(key(cx, cy), m_points.size());
        m_points.push_back({x, y});
        return true;
    }
    const std::vector<Point>& points() const { return m_points; }
    size_t size() const { return m_points.size(); }

private:
    static uint64_t key(int64_t a, int64_t b) {
        return static_cast<uint64_t>(a) * 0x9E3779B97F4A7C15ull ^ static_cast<uint64_t>(b);
    }
    uint64_t m_seed;
    std::vector<Point> m_points;
    std::unordered_multimap<uint64_t, size_t> m_cells;
};

// A lattice of bores 5 m apart, about square, from (x0, y0) on.
void lattice(Shapes& s, int bores, double x0, double y0) {
    const int columns = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(bores))));
    for (int k = 0; k < bores; ++k)
        s.add(x0 + 5.0 * (k % columns), y0 + 5.0 * (k / columns));
}

std::vector<Point> shape(const std::string& name, int bores) {
    Shapes s(0x9E3779B97F4A7C15ull + static_cast<uint64_t>(bores));
    if (name.rfind("random", 0) == 0) {
        const double side = 1000.0 * std::stod(name.substr(6));
        while (static_cast<int>(s.size()) < bores) {
            const double x = side * (s.uniform() - 0.5);
            s.add(x, side * (s.uniform() - 0.5));
        }
    } else if (name == "rings4" || name == "rings6") {
        const double apart = name == "rings4" ? 4.0 : 6.0;
        for (int ring = 1; static_cast<int>(s.size()) < bores; ++ring) {
            const double radius = ring * apart;
            const int on = static_cast<int>(std::floor(2.0 * M_PI * radius / apart));
            for (int k = 0; k < on && static_cast<int>(s.size()) < bores; ++k) {
                const double a = 2.0 * M_PI * k / on;
                s.add(radius * std::cos(a), radius * std::sin(a));
            }
        }
    } else if (name == "clusters") {
        for (int c = 0; c < 16; ++c) {
            const double x = 100000.0 * (s.uniform() - 0.5), y = 100000.0 * (s.uniform() - 0.5);
            const int own = bores / 16 + (c < bores % 16 ? 1 : 0);
            const int columns = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(own))));
            for (int k = 0; k < own; ++k)
                s.add(x + 5.0 * (k % columns) + 2.0 * (s.uniform() - 0.5),
                      y + 5.0 * (k / columns) + 2.0 * (s.uniform() - 0.5));
        }
    } else if (name == "latticefar") {
        lattice(s, bores - 1, 0.0, 0.0);
        s.add(99000.0, 0.0);
    } else if (name == "twosites") {
        lattice(s, bores / 2, -75000.0, 0.0);
        lattice(s, bores - bores / 2, 75000.0, 0.0);
    }
    return s.points();
}

double seconds(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s SHAPE BORES [DEPTHS]\n", argv[0]);
        return 2;
    }
    const std::string name = argv[1];
    const int bores = std::atoi(argv[2]);
    const int depths = argc > 3 ? std::atoi(argv[3]) : 1;
    const std::vector<Point> points = shape(name, bores);
    if (static_cast<int>(points.size()) != bores) {
        std::fprintf(stderr, "unknown shape %s\n", name.c_str());
        return 2;
    }
    QTemporaryDir documents;
    qputenv("CORVANE_DOCUMENTS", documents.path().toLocal8Bit());
    {
        QFile f(cvn::documentsFile(QStringLiteral("\\Grid Files\\field.grd"), true));
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 1;
        f.write("Metric\r\n");
        char line[64];
        for (const Point& p : points) {
            const int length = std::snprintf(line, sizeof line, "%.3f,%.3f\r\n", p.x, p.y);
            f.write(line, length);
        }
    }

    const double cpu0 = seconds(CLOCK_PROCESS_CPUTIME_ID), wall0 = seconds(CLOCK_MONOTONIC);
    cvn::GFunctionTable table;
    double checksum = 0.0;
    for (int k = 0; k < depths; ++k) {
        int count = 0;
        const cvn::CalcStatus status =
            cvn::modGFunction::CalculateGFunction(nullptr, table, 300.0 * std::pow(1.011, k), 1.0, 0.5, 0, 0,
                                                  20.0, true, QStringLiteral("field.grd"), count);
        if (!status || count != bores) {
            std::fprintf(stderr, "no table: %s\n", qPrintable(status.message()));
            return 1;
        }
        for (int r = 0; r <= cvn::GFunctionTable::LastTimeRow; ++r)
            checksum += (r + 1) * table.value(r, 1);
    }
    const double cpu = seconds(CLOCK_PROCESS_CPUTIME_ID) - cpu0, wall = seconds(CLOCK_MONOTONIC) - wall0;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("%s %d bores x%d: checksum %.15e g(5) %.15e cpu %.3f s clock %.3f s peak %.1f MB\n",
                name.c_str(), bores, depths, checksum, table.value(40, 1), cpu, wall,
                usage.ru_maxrss / 1024.0);
    return 0;
}
