// What the window benchmarks share: the process's CPU time and peak memory,
// the sizes given on the command line, a size run in a process of its own,
// and the growth of a time with the size (time ~ N^k).
#pragma once

#include "app/ui/Corvane.h"
#include "app/ui/WindowManager.h"
#include "common/core/Resources.h"
#include "common/tests/GrowthFit.h"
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

// The CPU time of the calling thread alone (work on other threads left out).
inline double threadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

inline double wallSeconds() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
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

// The main window started and shown as at the program's start, with its
// window manager and the English language library of this build.
inline void startProgram(cvn::Corvane& main) {
    main.setWindowManager(cvn::createWindowManager(main));
    cvn::Corvane::StartupOptions options;
    options.openResourceLibrary = [] {
        return cvn::loadResourceLibraryFile(QStringLiteral(CORVANE_BINARY_DIR "/resources/lib") +
                                            cvn::resourceLibraryName(1033) + QStringLiteral(".so"));
    };
    main.Form_Load(options);
    main.show();
}

using cvn::bench::growthExponent; // common/tests/GrowthFit.h

} // namespace cvn::bench
