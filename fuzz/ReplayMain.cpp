// Replays files through a fuzz target without libFuzzer ("--target <name>",
// first, names it among the targets this program holds): every file of the
// folders given must come back from its reader (a refusal or a result),
// each within CORVANE_REPLAY_LIMIT_MS of the processor time this process
// uses ("--cpu-limit-ms <ms>" sets another limit). Processor time, not the
// clock: a machine whose other cores are busy leaves it as it is, while a
// reader caught in a loop still passes it. A reader that waits without end
// is stopped by the test's own timeout. Crashes end the process; the test
// then fails.
// The files of the folders after "--engine" (a target's seeds, the program's
// own files) must also reach the engine the window runs on them; those after
// "--any" need not (the regression inputs, refused by design).

#include "fuzz/FuzzSupport.h"
#include "fuzz/LineMutation.h"
#include "fuzz/ReplayTargets.h"

#include <QDirIterator>
#include <QFile>
#include <cstdio>
#include <ctime>
#include <exception>
#include <set>
#include <string>
#include <vector>

// How long one file may take before it counts as hung (set by the build).
#ifndef CORVANE_REPLAY_LIMIT_MS
#define CORVANE_REPLAY_LIMIT_MS 1000
#endif

namespace {

// The entry point of the target replayed ("--target").
int (*targetInput)(const uint8_t* data, size_t size) = nullptr;

int runTarget(const uint8_t* data, size_t size) {
    return targetInput(data, size);
}

// The target of that name; null when this program holds none.
const cvn::fuzz::ReplayTarget* replayTarget(const char* name) {
    for (int i = 0; i < cvn::fuzz::replayTargetCount; ++i)
        if (qstrcmp(cvn::fuzz::replayTargets[i].name, name) == 0) return &cvn::fuzz::replayTargets[i];
    return nullptr;
}

// The processor time of the whole process so far (every thread), in ms.
qint64 processorMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<qint64>(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

// Every file of the engine folders edited once at every number of every
// line with every boundary value (LineMutation.h): the systematic walk a
// byte-level fuzzer may need millions of runs to cover. Runs when
// CORVANE_ONE_EDIT_WALK is set; a fault ends the process as a finding does.
int walkOneEdits(const QByteArray& bytes, const QString& path) {
    int runs = 0;
    // The target registers its rules' ends on its first input.
    runTarget(reinterpret_cast<const uint8_t*>(bytes.constData()), static_cast<size_t>(bytes.size()));
    const std::string text = bytes.toStdString();
    cvn::fuzz::forEachOneEdit(text, [&](const std::string& edited) {
        runTarget(reinterpret_cast<const uint8_t*>(edited.data()), edited.size());
        ++runs;
    });
    std::printf("%s: %d one-edit runs\n", qPrintable(path), runs);
    return runs;
}

// With "--ruled" (a target whose reader reads number lines by rules): the
// target must hand the line mutation its reader's field list, and the list
// must name every line the reader reads by a rule. A number of the seed the
// list came from that the list leaves out (on a line of numbers only, one
// or several between "," or ";") is set
// to a number no rule takes (1E+308), and to one that only a line of any
// value takes (1E+08: truth lines and kept values, which the list leaves
// out on purpose). If the reader refuses both (a target that hands its list
// over on every input its reader took tells it; of any other, the seed then
// does not reach the engine), the line was read by a rule the list does not
// name: a fault. Returns the faults found.
int checkLineRules(const QByteArray& seed, const QString& path) {
    const cvn::FileFields& fields = cvn::fuzz::lineRules();
    if (fields.empty()) {
        std::fprintf(stderr, "the target reads ruled lines but hands the line mutation no field list\n");
        return 1;
    }
    std::set<int> listed;
    std::set<std::pair<int, int>> listedItems; // line, place of the number on it
    for (const cvn::FileField& f : fields) {
        listed.insert(f.line);
        listedItems.insert({f.line, f.item});
    }
    const std::string text = seed.toStdString();
    std::vector<std::pair<size_t, size_t>> lines; // start, length without the line end
    size_t begin = 0;
    for (size_t i = 0; i <= text.size(); ++i)
        if (i == text.size() || text[i] == '\n') {
            size_t end = i;
            if (end > begin && text[end - 1] == '\r') --end;
            if (i < text.size() || end > begin) lines.emplace_back(begin, end - begin);
            begin = i + 1;
        }
    // Whether the target tells what its reader took, by the seed itself.
    (void)cvn::fuzz::takeReaderTook();
    runTarget(reinterpret_cast<const uint8_t*>(text.data()), text.size());
    const bool tellsReader = cvn::fuzz::takeReaderTook();
    int faults = 0;
    if (*listed.rbegin() > static_cast<int>(lines.size())) {
        std::fprintf(stderr, "%s: the field list names line %d of a file of %zu lines\n", qPrintable(path),
                     *listed.rbegin(), lines.size());
        ++faults;
    }
    for (size_t l = 0; l < lines.size(); ++l) {
        // Named, not bound: a lambda below takes them (clang 14 refuses a bound name there).
        const auto start = lines[l].first, length = lines[l].second;
        const std::vector<cvn::fuzz::Span> numbers =
            cvn::fuzz::numberSpans(std::string_view(text).substr(start, length));
        // Lines of numbers only, one or several between "," or ";": not
        // dates, version lines or texts.
        const QString line = QString::fromStdString(text.substr(start, length)).trimmed();
        const QStringList parts = line.split(line.contains(u';') ? u';' : u',');
        bool allNumbers = !line.isEmpty();
        for (const QString& part : parts) {
            bool number = false;
            (void)part.trimmed().toDouble(&number);
            allNumbers = allNumbers && number;
        }
        if (!allNumbers || numbers.size() != static_cast<size_t>(parts.size())) continue;
        for (size_t k = 0; k < numbers.size(); ++k) {
            if (listedItems.count({static_cast<int>(l) + 1, static_cast<int>(k)})) continue;
            const auto at = numbers[k];
            const auto reaches = [&](const char* value) {
                std::string edited = text;
                edited.replace(start + at.start, at.length, value);
                (void)cvn::fuzz::takeEngineRan();
                (void)cvn::fuzz::takeReaderTook();
                runTarget(reinterpret_cast<const uint8_t*>(edited.data()), edited.size());
                const bool read = cvn::fuzz::takeReaderTook();
                return cvn::fuzz::takeEngineRan() || (tellsReader && read);
            };
            if (!reaches("1E+308") && !reaches("1E+08")) {
                const QString where = numbers.size() == 1
                                          ? QStringLiteral("line %1").arg(l + 1)
                                          : QStringLiteral("line %1 number %2").arg(l + 1).arg(k + 1);
                std::fprintf(stderr, "%s: %s is read by a rule the field list does not name\n",
                             qPrintable(path), qPrintable(where));
                ++faults;
            }
        }
    }
    return faults;
}

} // namespace

int main(int argc, char** argv) {
    const bool walk = qEnvironmentVariableIsSet("CORVANE_ONE_EDIT_WALK");
    bool ruled = false;
    QByteArray listedSeed; // the seed the target took its field list from
    QString listedPath;
    int files = 0;
    int failures = 0;
    bool needEngine = false;
    qint64 limitMs = CORVANE_REPLAY_LIMIT_MS;
    qint64 slowestMs = -1; // the file that took the most processor time, for setting a limit
    QString slowest;
    const cvn::fuzz::ReplayTarget* target =
        argc > 2 && qstrcmp(argv[1], "--target") == 0 ? replayTarget(argv[2]) : nullptr;
    if (!target) {
        std::fprintf(
            stderr,
            "usage: %s --target <name> [--cpu-limit-ms <ms>] [--ruled] [--engine|--any] <folder>...\n"
            "targets:",
            argv[0]);
        for (int i = 0; i < cvn::fuzz::replayTargetCount; ++i)
            std::fprintf(stderr, " %s", cvn::fuzz::replayTargets[i].name);
        std::fprintf(stderr, "\n");
        return 2;
    }
    targetInput = target->run;
    for (int a = 3; a < argc; ++a) {
        if (qstrcmp(argv[a], "--cpu-limit-ms") == 0 && a + 1 < argc) {
            limitMs = QByteArray(argv[++a]).toLongLong();
            continue;
        }
        if (qstrcmp(argv[a], "--engine") == 0 || qstrcmp(argv[a], "--any") == 0) {
            needEngine = qstrcmp(argv[a], "--engine") == 0;
            continue;
        }
        if (qstrcmp(argv[a], "--ruled") == 0) {
            ruled = true;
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
            const qint64 started = processorMs();
            (void)cvn::fuzz::takeEngineRan();
            try {
                runTarget(reinterpret_cast<const uint8_t*>(bytes.constData()),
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
            const qint64 ms = processorMs() - started;
            if (ms > slowestMs) {
                slowestMs = ms;
                slowest = path;
            }
            if (listedSeed.isEmpty() && !cvn::fuzz::lineRules().empty()) {
                listedSeed = bytes;
                listedPath = path;
            }
            if (walk && needEngine) walkOneEdits(bytes, path);
            if (!cvn::fuzz::takeEngineRan() && needEngine) {
                std::fprintf(stderr, "%s: a seed that never reached the engine\n", qPrintable(path));
                ++failures;
            }
            if (ms >= limitMs) {
                std::fprintf(stderr, "%s: took %lld ms of processor time\n", qPrintable(path),
                             static_cast<long long>(ms));
                ++failures;
            }
        }
    }
    if (ruled) failures += checkLineRules(listedSeed, listedPath);
    std::printf("%d files replayed, %d failed; the slowest took %lld ms of processor time (%s)\n", files,
                failures, static_cast<long long>(slowestMs), qPrintable(slowest));
    if (files == 0) return 1;
    return failures == 0 ? 0 : 1;
}
