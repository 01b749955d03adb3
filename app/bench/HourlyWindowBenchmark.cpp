// The borehole window's Hourly Calculate driven as a user drives it,
// off-screen: an Average Block Loads window with a year of hourly loads,
// a borehole design linked to it and sized by Design Day, then the Hourly
// method over N years. For each length, in a process of its own: the CPU
// time of the Hourly Calculate click (the window's progress, lights and
// result files included), the process's peak memory, the design's peak
// inlet temperatures (to compare runs), and the growth of the time with N
// (time ~ N^k).
// Run by hand: build-dir/app/bench/app_hourly_window_bench [years,years,...]
#include "HourlyDesignSetup.h"
#include "WindowBenchSupport.h"

#include <cmath>
#include <cstdio>
#include <vector>

namespace {

using namespace cvn::bench;

struct Result {
    double seconds = -1, peakMb = -1;
    double inlet[4] = {0, 0, 0, 0}; // the design's peak inlet maximum and minimum, cooling and heating
};

Result run(int years, int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    HourlyDesignSession session;
    cvn::frmBHDesign* design = session.openDesign();
    if (!design || !session.chooseHourly(years)) return {};
    Result r;
    const double t0 = cpuSeconds();
    session.calculate();
    r.seconds = cpuSeconds() - t0;
    if (!session.hourlyResultsCurrent()) r.seconds *= -1;
    for (int x = 0; x < 2; ++x)
        for (int y = 0; y < 2; ++y)
            r.inlet[2 * x + y] = design->design().inletPkMaxMin[x][y];
    r.peakMb = peakMegabytes();
    return r;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<int> sizes = sizesFrom(argc > 1 ? argv[1] : nullptr, {1, 15, 20, 100});
    std::printf("Borehole design linked to hourly block loads: the Hourly Calculate through the window\n");
    std::printf("%8s %12s %10s   %s\n", "years", "calculate s", "peak MB",
                "peak inlet max/min, cooling and heating (F)");
    std::vector<double> seconds;
    for (int n : sizes) {
        const Result r = inChild<Result>([&] { return run(n, 1, argv); });
        seconds.push_back(r.seconds);
        std::printf("%8d %12.3f %10.1f   %.12g %.12g %.12g %.12g\n", n, r.seconds, r.peakMb, r.inlet[0],
                    r.inlet[1], r.inlet[2], r.inlet[3]);
        std::fflush(stdout);
    }
    std::printf("growth exponent: %.2f\n", growthExponent(sizes, seconds));
    return 0;
}
