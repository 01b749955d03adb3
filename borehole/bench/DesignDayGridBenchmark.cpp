// Design Day of a bore field read from a grid file, through the borehole
// calculation as Calculate runs it, beside one field g-function of the same
// field at the depth the sizing settled on: one of the two a process, so
// that each process's CPU time, clock time and peak memory are its own.
// The process first runs a sizing and a g-function of another field, as a
// session has calculated before ("-cold": not), so that what is measured is
// the run, not the process's first call of its code and of what it keeps
// once read; its application-data folder holds the shipped heat pump
// catalogue, as the program's start-up leaves it.
//
//   borehole_designday_bench sizing|gfunction[-cold] [SHAPE] BORES SPACING_M [DEPTH_FT]
//
// SHAPE (random when left out), every shape from a fixed seed, no two bores
// within 1 m, written in metres:
//   random      BORES at random over a square of SPACING_M a bore;
//   latticefar  a lattice of SPACING_M and one bore 99 km off;
//   twosites    two lattices of SPACING_M, 150 km apart;
//   clusters    16 lattices of SPACING_M, jittered by 1 m, at random over 100 km.
// The loads: the borehole tests' block zone
// scaled to the bores (for 9 bores: 80 / 50 kBtu/h at the peak), in zones of
// 1000 bores at most, 6 in
// bores, 1.2 Btu/(h ft F), 0.75 ft2/day, 10 years, with the g-function.
// "sizing" prints the depth it settled on, the field's groupings of its
// pair distances (and the held groups it extended), the tables it summed,
// the panels of pair responses summed into them (8 terms each), the pair
// terms of the expansion its trial tables were read from and the bore pairs
// its groupings took; CPU time to the microsecond;
// give the depth to "gfunction".
#include "borehole/core/BoreholeCalculation.h"
#include "borehole/core/BoreholeDefaults.h"
#include "common/core/Folders.h"
#include "common/core/Resources.h"
#include "engineering/core/GFunction.h"
#include "engineering/core/Water.h"
#include "loads/core/Zone.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <sys/resource.h>
#include <unordered_map>
#include <vector>

using namespace cvn;
using namespace cvn::bh;

namespace {

// What a run says is printed after the timing, as a window shows it after
// the run.
QStringList said;

struct Host : CalculationHost {
    BoreholeDesign* design = nullptr;
    QString folder;
    int message(const QString& text, int) override {
        said << text;
        return 6;
    }
    void animateLinkLights(int) override {}
    void processEvents() override {}
    bool zoneManagerOpen() const override { return false; }
    bool averageBlockOpen() const override { return false; }
    void transferLoadsVariablesIn() override {}
    void sendInletTemperatures(double, double) override {}
    LoadsModel* averageBlockLoads() override { return nullptr; }
    QString workingZoneFile() override { return {}; }
    CalcStatus recalculateBoreholeResistance() override { return CalcStatus::success(); }
    void refreshFluidAndPatternPages() override {}
    void checkHeatPumpInletRange() override {}
    void writeEnergyPlusFile() override {}
    void setExportApsEnabled(bool) override {}
    bool stripGraphButtonVisible() const override { return false; }
    QString documentsFolder() const override { return folder; }
};

struct View : CalculationView {
    bool metric() const override { return false; }
    void setResultsCaptions() override {}
    void showResults() override {}
    void highlightControllingSide(int) override {}
    void highlightFixedLengthResults() override {}
    void clearCalculationStale() override {}
    void hidePreviousTimeStepResults() override {}
    void resetLoadBalanceControls() override {}
    void arrangeTimeStepButtons(bool, bool, bool) override {}
    void colourTimeStepResults() override {}
    void showGraphButton() override {}
    void setProcessing(bool) override {}
    void setProgress(int, bool, double) override {}
    void setProgressCaption(const QString&) override {}
    void setCancelVisible(bool) override {}
    void setInletBoxes(double, double) override {}
    void setAnnualEnergy(double, double) override {}
    void copyBoreholeNumberCaption() override {}
    bool quendraInputBoxTicked() const override { return false; }
    void setBusy(bool) override {}
    void setDesignMethod(int) override {}
    void showComparison() override {}
};

// Bores placed in turn, none within 1 m of one placed before it.
class Placed {
public:
    bool add(double x, double y) {
        x = std::round(x * 1000.0) / 1000.0;
        y = std::round(y * 1000.0) / 1000.0;
        const int64_t cx = static_cast<int64_t>(std::floor(x)), cy = static_cast<int64_t>(std::floor(y));
        for (int64_t a = cx - 1; a <= cx + 1; ++a)
            for (int64_t b = cy - 1; b <= cy + 1; ++b) {
                const auto range = m_cells.equal_range(key(a, b));
                for (auto it = range.first; it != range.second; ++it)
                    if (std::hypot(it->second.first - x, it->second.second - y) < 1.0) return false;
            }
        m_cells.emplace(key(cx, cy), std::pair{x, y});
        m_points.push_back({x, y});
        return true;
    }
    int count() const { return static_cast<int>(m_points.size()); }
    const std::vector<std::pair<double, double>>& points() const { return m_points; }

private:
    static uint64_t key(int64_t a, int64_t b) {
        return static_cast<uint64_t>(a) * 0x9E3779B97F4A7C15ull ^ static_cast<uint64_t>(b);
    }
    std::unordered_multimap<uint64_t, std::pair<double, double>> m_cells;
    std::vector<std::pair<double, double>> m_points;
};

bool writeField(const QString& name, const std::string& shape, int bores, double spacing) {
    uint64_t seed = 0x9E3779B97F4A7C15ull + static_cast<uint64_t>(bores);
    const auto uniform = [&seed] {
        seed = seed * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<double>(seed >> 11) / 9007199254740992.0;
    };
    Placed p;
    const auto lattice = [&](int count, double x0, double y0, double jitter) {
        const int columns = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count))));
        for (int k = 0; k < count; ++k) {
            const double jy = jitter * (uniform() - 0.5);
            const double jx = jitter * (uniform() - 0.5);
            p.add(x0 + spacing * (k % columns) + jx, y0 + spacing * (k / columns) + jy);
        }
    };
    if (shape == "random") {
        const double side = spacing * std::sqrt(static_cast<double>(bores));
        while (p.count() < bores) {
            const double x = side * uniform();
            p.add(x, side * uniform());
        }
    } else if (shape == "latticefar") {
        lattice(bores - 1, 0.0, 0.0, 0.0);
        p.add(99000.0, 0.0);
    } else if (shape == "twosites") {
        lattice(bores / 2, -75000.0, 0.0, 0.0);
        lattice(bores - bores / 2, 75000.0, 0.0, 0.0);
    } else if (shape == "clusters") {
        for (int c = 0; c < 16; ++c) {
            const double x = 100000.0 * (uniform() - 0.5), y = 100000.0 * (uniform() - 0.5);
            lattice(bores / 16 + (c < bores % 16 ? 1 : 0), x, y, 1.0);
        }
    } else {
        return false;
    }
    if (p.count() != bores) return false;
    QFile f(documentsFile(QStringLiteral("\\Grid Files\\") + name, true));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    f.write("Metric\r\n");
    for (const auto& [x, y] : p.points()) {
        char line[64];
        f.write(line, std::snprintf(line, sizeof line, "%.3f,%.3f\r\n", x, y));
    }
    return true;
}

void design(BoreholeDesign& d, int bores, const QString& documents, const QString& grid) {
    applyBuiltInDefaults(d, false, documents);
    d.borePipeDiameter[0] = {1.05, 0.824};
    d.groutConductivity = 0.85;
    d.pipeResistance[0] = 0.08;
    // In zones of at most 1000 bores' loads each, which the loads' rules take.
    const int zones = (bores + 999) / 1000;
    const double scale = bores / 9.0 / zones;
    d.ReDimZoneList(zones - 1);
    d.zoneNumber = zones;
    for (int k = 0; k < zones; ++k) {
        auto z = newZoneWithPump();
        const double cool[4] = {60, 80, 70, 20}, heat[4] = {40, 30, 35, 50};
        for (int b = 0; b < 4; ++b) {
            z->setGains(b, 0, cool[b] * scale);
            z->setGains(b, 1, heat[b] * scale);
        }
        z->setDays(5);
        z->setHours(0, 1000);
        z->setHours(1, 800);
        z->pump()->capacity[0] = 96 * scale;
        z->pump()->capacity[1] = 72 * scale;
        z->pump()->watts[0] = 7 * scale;
        z->pump()->watts[1] = 6 * scale;
        d.ZoneList[static_cast<size_t>(k)] = z;
    }
    d.flowRate = 3.0;
    d.inletTemp = {90, 35};
    d.fluidDensity = water::Density;
    d.specificHeat = water::SpecificHeat;
    d.boreholeResistance = 0.2;
    d.parallelLoop = 1;
    d.groundTemp = 55;
    d.boreholeDiameter = 6;
    d.numberOfYears = 10;
    d.soilDiffusivity = 0.75;
    d.soilConductivity = 1.2;
    d.diffusionLimit = 30;
    d.separationDistance = 20;
    d.useExternalGrid = 1;
    d.gridFileName = grid;
    d.numberOfBoreholes = bores;
    // The penalty takes the bores as the pattern's rows times its columns.
    d.patternRows = {static_cast<double>(bores), 1};
    d.useGFunction = true;
    d.timeModeValue = 0;
    d.gFunctionStale = true;
}

double seconds(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

struct Outcome {
    double depth = 0.0, g5 = 0.0;
};

// A design ready to calculate, as its window holds it before Calculate:
// the design, and the calculation the window keeps.
struct Sizing {
    BoreholeDesign d;
    Host host;
    View view;
    std::unique_ptr<BoreholeCalculation> calc;
    int bores = 0;

    Sizing(int bores, const QString& documents, const QString& grid) : bores(bores) {
        design(d, bores, documents, grid);
        host.design = &d;
        host.folder = documents;
        calc = std::make_unique<BoreholeCalculation>(d, host, view);
    }
};

// The two runs, each in a function of its own: Calculate, and one
// g-function of the field.
[[gnu::noinline]] bool runSizing(Sizing& s, Outcome& out) {
    s.calc->calculate(0);
    if (!s.calc->lastRunCompleted()) return false;
    out.depth = std::max(s.d.totalLength[0], s.d.totalLength[1]) / s.bores;
    out.g5 = s.d.gFunctionTable.empty() ? 0.0 : s.d.gFunctionTable.back()[1];
    return true;
}

[[gnu::noinline]] bool runGFunction(double depth, const QString& grid, Outcome& out) {
    GFunctionTable table;
    int count = 0;
    if (!modGFunction::CalculateGFunction(nullptr, table, depth, 0.75, 0.5, 0, 0, 20.0, true, grid, count))
        return false;
    out.depth = depth;
    out.g5 = table.value(40, 1);
    return true;
}

// The run measured, apart from the warm-up's (valgrind --toggle-collect=*measured*).
[[gnu::noinline]] bool measuredSizing(Sizing& s, Outcome& out) {
    return runSizing(s, out);
}

[[gnu::noinline]] bool measuredGFunction(double depth, const QString& grid, Outcome& out) {
    return runGFunction(depth, grid, out);
}

} // namespace

int main(int argc, char** argv) {
    // The shape may be left out (random bores).
    const bool named = argc > 2 && !std::isdigit(static_cast<unsigned char>(argv[2][0]));
    const int at = named ? 3 : 2;
    if (argc < at + 2) {
        std::fprintf(stderr, "usage: %s sizing|gfunction[-cold] [SHAPE] BORES SPACING_M [DEPTH_FT]\n",
                     argv[0]);
        return 2;
    }
    std::string mode = argv[1];
    const std::string shape = named ? argv[2] : "random";
    const bool cold = mode.ends_with("-cold");
    if (cold) mode.resize(mode.size() - 5);
    const int bores = std::atoi(argv[at]);
    QTemporaryDir documents, appData;
    qputenv("CORVANE_DOCUMENTS", documents.path().toLocal8Bit());
    // The program's texts, as its start-up loads them.
    if (loadResourceLibrary(1033) == 0) std::fprintf(stderr, "the English texts were not found\n");
    // The application-data folder as the program's start-up leaves it: with
    // the shipped heat pump catalogue.
    qputenv("CORVANE_APPDATA", appData.path().toLocal8Bit());
    const QDir shipped(QStringLiteral(CORVANE_SOURCE_DIR "/heatpumps/catalogue/pumps"));
    QDir(appData.path()).mkpath(QStringLiteral("pumps"));
    for (const QString& f : shipped.entryList(QDir::Files))
        QFile::copy(shipped.filePath(f), appData.path() + QStringLiteral("/pumps/") + f);
    const QString field = QStringLiteral("field.grd");
    if (!writeField(field, shape, bores, std::atof(argv[at + 1]))) {
        std::fprintf(stderr, "no field of shape %s\n", shape.c_str());
        return 2;
    }
    // A session has calculated before: a sizing and a g-function of another
    // field, the same in either mode, bring in the code, the program's texts
    // and what each keeps once read, before the run measured. Unless "cold".
    if (!cold) {
        const QString other = QStringLiteral("warm.grd");
        Outcome warm;
        if (!writeField(other, "random", 16, 5.0)) return 1;
        Sizing sizing(16, documents.path(), other);
        if (!runSizing(sizing, warm) || !runGFunction(warm.depth, other, warm)) return 1;
        said.clear();
    }

    std::optional<Sizing> sizing;
    if (mode == "sizing") sizing.emplace(bores, documents.path(), field);
    const double cpu0 = seconds(CLOCK_PROCESS_CPUTIME_ID), wall0 = seconds(CLOCK_MONOTONIC);
    const long groupings0 = modGFunction::tableGroupingsOnThisThread();
    const long extended0 = modGFunction::tableGroupingExtensionsOnThisThread();
    const long tables0 = modGFunction::tablesSummedOnThisThread();
    const long panels0 = modGFunction::pairPanelsSummedOnThisThread();
    const long terms0 = modGFunction::pairTermsExpandedOnThisThread();
    const long pairs0 = modGFunction::pairsGroupedOnThisThread();
    Outcome out;
    if (mode == "sizing") {
        if (!measuredSizing(*sizing, out)) return 1;
    } else if (!measuredGFunction(argc > at + 2 ? std::atof(argv[at + 2]) : 300.0, field, out)) {
        return 1;
    }
    const double depth = out.depth, g5 = out.g5;
    const long groupings = modGFunction::tableGroupingsOnThisThread() - groupings0;
    const long extended = modGFunction::tableGroupingExtensionsOnThisThread() - extended0;
    const long tables = modGFunction::tablesSummedOnThisThread() - tables0;
    const long panels = modGFunction::pairPanelsSummedOnThisThread() - panels0;
    const long terms = modGFunction::pairTermsExpandedOnThisThread() - terms0;
    const long pairs = modGFunction::pairsGroupedOnThisThread() - pairs0;
    const double cpu = seconds(CLOCK_PROCESS_CPUTIME_ID) - cpu0, wall = seconds(CLOCK_MONOTONIC) - wall0;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    for (const QString& text : said)
        std::fprintf(stderr, "message: %s\n", qPrintable(text));
    std::printf("%s %s %d bores: depth %.9f ft g(5) %.12e groupings %ld extended %ld tables %ld pair panels "
                "%ld pair terms expanded %ld pairs grouped %ld cpu %.6f s "
                "clock %.3f s peak "
                "%.1f MB\n",
                mode.c_str(), shape.c_str(), bores, depth, g5, groupings, extended, tables, panels, terms,
                pairs, cpu, wall, usage.ru_maxrss / 1024.0);
    return 0;
}
