// Replays files through a fuzz target without libFuzzer: every file of the
// folders given must come back from its reader (a refusal or a result),
// each within CORVANE_REPLAY_LIMIT_MS. Crashes end the process; the test then fails.
// The files of the folders after "--engine" (a target's seeds, the program's
// own files) must also reach the engine the window runs on them; those after
// "--any" need not (the regression inputs, refused by design).

#include "fuzz/FuzzSupport.h"
#include "fuzz/LineMutation.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <cstdio>
#include <exception>

// How long one file may take before it counts as hung (set by the build).
#ifndef CORVANE_REPLAY_LIMIT_MS
#define CORVANE_REPLAY_LIMIT_MS 1000
#endif

namespace {

// Every file of the engine folders edited once at every number of every
// line with every boundary value (LineMutation.h): the systematic walk a
// byte-level fuzzer may need millions of runs to cover. Runs when
// CORVANE_ONE_EDIT_WALK is set; a fault ends the process as a finding does.
int walkOneEdits(const QByteArray& bytes, const QString& path) {
    int runs = 0;
    // The target registers its rules' ends on its first input.
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.constData()),
                           static_cast<size_t>(bytes.size()));
    const std::string text = bytes.toStdString();
    cvn::fuzz::forEachOneEdit(text, [&](const std::string& edited) {
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(edited.data()), edited.size());
        ++runs;
    });
    std::printf("%s: %d one-edit runs\n", qPrintable(path), runs);
    return runs;
}

} // namespace

int main(int argc, char** argv) {
    const bool walk = qEnvironmentVariableIsSet("CORVANE_ONE_EDIT_WALK");
    int files = 0;
    int failures = 0;
    bool needEngine = false;
    for (int a = 1; a < argc; ++a) {
        if (qstrcmp(argv[a], "--engine") == 0 || qstrcmp(argv[a], "--any") == 0) {
            needEngine = qstrcmp(argv[a], "--engine") == 0;
            continue;
        }
        QDirIterator it(QFile::decodeName(argv[a]), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile f(path);
            if (!f.open(QIODevice::ReadOnly)) {
                std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
                ++failures;
                continue;
            }
            const QByteArray bytes = f.readAll();
            ++files;
            QElapsedTimer timer;
            timer.start();
            (void)cvn::fuzz::takeEngineRan();
            try {
                LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.constData()),
                                       static_cast<size_t>(bytes.size()));
            } catch (const std::exception& e) {
                std::fprintf(stderr, "%s: exception out of the reader: %s\n", qPrintable(path), e.what());
                ++failures;
                continue;
            } catch (...) {
                std::fprintf(stderr, "%s: exception out of the reader\n", qPrintable(path));
                ++failures;
                continue;
            }
            const qint64 ms = timer.elapsed();
            if (walk && needEngine) walkOneEdits(bytes, path);
            if (!cvn::fuzz::takeEngineRan() && needEngine) {
                std::fprintf(stderr, "%s: a seed that never reached the engine\n", qPrintable(path));
                ++failures;
            }
            if (ms >= CORVANE_REPLAY_LIMIT_MS) {
                std::fprintf(stderr, "%s: took %lld ms\n", qPrintable(path), static_cast<long long>(ms));
                ++failures;
            }
        }
    }
    std::printf("%d files replayed, %d failed\n", files, failures);
    if (files == 0) return 1;
    return failures == 0 ? 0 : 1;
}
