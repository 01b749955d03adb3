// What the window benchmarks share: the process's CPU time and peak memory,
// the sizes given on the command line, a size run in a process of its own,
// and the growth of a time with the size (time ~ N^k).
#pragma once

#include <QString>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <ctime>
#include <vector>

namespace cvn::bench {

inline double cpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

inline double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// "200,1000,4000" as sizes; the defaults where the text gives none.
inline std::vector<int> sizesFrom(const char* text, std::vector<int> defaults) {
    if (!text) return defaults;
    std::vector<int> sizes;
    for (const QString& part : QString::fromLocal8Bit(text).split(QLatin1Char(','), Qt::SkipEmptyParts))
        if (const int n = part.trimmed().toInt(); n > 0) sizes.push_back(n);
    return sizes;
}

// run() in a child process, so that each size's peak memory is its own; a
// default Result where the child gives none.
template <class Result, class Run> Result inChild(Run run) {
    int fds[2];
    if (pipe(fds) != 0) return Result{};
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        const Result r = run();
        if (write(fds[1], &r, sizeof r) != sizeof r) _exit(1);
        _exit(0);
    }
    close(fds[1]);
    Result r;
    if (read(fds[0], &r, sizeof r) != sizeof r) r = Result{};
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return r;
}

// The exponent k of a least-squares fit of time ~ N^k over the sizes whose
// time is positive (a negative time marks a run without results).
inline double growthExponent(const std::vector<int>& sizes, const std::vector<double>& seconds) {
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    int n = 0;
    for (size_t i = 0; i < sizes.size(); ++i) {
        if (!(seconds[i] > 0)) continue;
        const double x = std::log(sizes[i]), y = std::log(seconds[i]);
        sx += x;
        sy += y;
        sxx += x * x;
        sxy += x * y;
        ++n;
    }
    return n < 2 ? NAN : (n * sxy - sx * sy) / (n * sxx - sx * sx);
}

} // namespace cvn::bench
