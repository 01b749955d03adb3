// Surface water design files (.cvn): a file is refused or read whole; a
// design that is read holds only values its input rules accept, saves to
// lines that read back to the same lines, and the Calculate runs on it with a
// zone of loads, giving finite lengths or a refusal.
// Fuzz target libraries: surfacewater_core
#include "common/core/TextFile.h"
#include "common/core/VbError.h"
#include "designframe/core/LinkedLoads.h"
#include "designframe/core/LoadsDigestLine.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/LineMutation.h"
#include "loads/core/Zone.h"
#include "surfacewater/core/SurfaceWaterEngine.h"
#include "surfacewater/core/SurfaceWaterFiles.h"
#include "surfacewater/core/SurfaceWaterInputRules.h"
#include "surfacewater/core/SurfaceWaterResults.h"

#include <QDir>

#include <cmath>

using namespace cvn;

namespace {

// Every input's rule ends, for the line-aware mutation.
void addSurfaceWaterRuleEnds() {
    static const bool added = [] {
        for (const SwInput input : everyInput<SwInput>())
            fuzz::addRuleEnds(surfaceWaterRule(input));
        return true;
    }();
    (void)added;
}

// Saves the design as the window does (with the digest of the loads it
// holds) and opens the written file again, taking back the loads its zone
// file would give it: nothing but the same lines come back. Stops the
// process naming the first line that differs, or the refusal.
void savesAndReopens(const SurfaceWaterDesign& held, const char* what) {
    const QString docs = fuzz::documentsFolder();
    const QString path = QDir(docs).filePath(QStringLiteral("Again.cvn"));
    SurfaceWaterDesign d = held;
    d.loadsDigest = loadsDigest(held, surfaceWaterLoadsRules(held));
    const QStringList lines = surfaceWaterDesignFileLines(d);
    const DesignFileResult written = writeSurfaceWaterDesignFile(path, d);
    if (!written.ok)
        fuzz::broken(qPrintable(QString::fromUtf8(what) + QStringLiteral(": ") + written.message));
    SurfaceWaterDesign reopened;
    initializeDesign(reopened, docs);
    const DesignFileResult r = readSurfaceWaterDesignFile(path, reopened, docs);
    if (!r.ok) fuzz::broken(qPrintable(QString::fromUtf8(what) + QStringLiteral(": ") + r.message));
    takeCarriedLoads(reopened, held);
    const QString difference = fuzz::firstDifference(lines, surfaceWaterDesignFileLines(reopened));
    if (!difference.isEmpty())
        fuzz::broken(qPrintable(QString::fromUtf8(what) + QStringLiteral(", ") + difference));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    addSurfaceWaterRuleEnds();
    const QString docs = fuzz::documentsFolder();
    SurfaceWaterDesign d;
    initializeDesign(d, docs);
    const QStringList before = surfaceWaterDesignFileLines(d);
    const QString path = fuzz::inputFile(data, size, QStringLiteral("Lake.cvn"));
    const DesignFileResult r = readSurfaceWaterDesignFile(path, d, docs);
    if (!r.ok) {
        if (r.message.isEmpty()) fuzz::broken("a refusal without a message");
        if (surfaceWaterDesignFileLines(d) != before) fuzz::broken("a refused file changed the design");
        return 0;
    }
    // Every number line's rule (the reader's own list of them), for the
    // line-aware mutation.
    fuzz::setLineRulesOnce([&] { return surfaceWaterDesignFileFields(TextLines::fromFile(path)).numbers; });
    // A save opens again the same.
    const QStringList saved = surfaceWaterDesignFileLines(d);
    savesAndReopens(d, "a saved design file does not open again the same");
    SurfaceWaterDesign back;
    initializeDesign(back, docs);
    (void)readSurfaceWaterDesignLines(saved, back, docs, QStringLiteral("Again.cvn"));
    // The loads digest is read by its rule, and a save keeps it (or, for a
    // file older than the digest, writes the digest of the loads it holds).
    if (!d.loadsDigest.isEmpty() && !loadsDigestLineAccepted(QString::fromLatin1(d.loadsDigest)))
        fuzz::broken("a loads digest its rule refuses was read");
    if (back.loadsDigest.size() != 64 || back.loadsDigest != back.loadsDigest.toLower() ||
        (!d.loadsDigest.isEmpty() && back.loadsDigest != d.loadsDigest))
        fuzz::broken("a saved design does not keep its loads digest");
    for (bool metric : {false, true})
        surfaceWaterResultTexts(d, metric);

    // The Calculate on it, with one zone of loads.
    auto zone = newZoneWithPump();
    for (int b = 0; b < 4; ++b) {
        zone->setGains(b, 0, 30 + 5 * b);
        zone->setGains(b, 1, 20 + 4 * b);
    }
    zone->setDays(5);
    for (int m = 0; m < 2; ++m) {
        zone->setHours(m, 1000);
        zone->pump()->capacity[m] = 48;
        zone->pump()->watts[m] = 3.5;
    }
    d.ReDimZoneList(1);
    d.ZoneList[0] = zone;
    d.zoneNumber = 1;
    const ResultsState state = resultsStateOf(d);
    SurfaceWaterRun run;
    try {
        run = runSurfaceWaterCalculate(d, false);
    } catch (const VbError& e) {
        fuzz::broken(qPrintable(QStringLiteral("an error escaped Calculate: ") + e.messageText()));
    }
    if (run.completed) {
        fuzz::engineRan();
        if (!(resultsStateOf(d) == ResultsState::Current))
            fuzz::broken("a completed run left the results not current");
        for (int m = 0; m < 2; ++m) {
            const double l = d.results.value().totalCircuitLength[m];
            if (!std::isfinite(l) || l < 0 || l > 1e6) fuzz::broken("a completed run gave no usable length");
        }
        // The results saved with the design read back the same.
        savesAndReopens(d, "a calculated design file does not open again the same");
    } else if (resultsStateOf(d) != state) {
        fuzz::broken("a failed run changed the state of the results");
    }
    return 0;
}
