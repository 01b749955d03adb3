// Horizontal design files (.cvn): a file is refused or read whole; a design
// that is read holds only values its input rules accept, saves to lines that
// read back to the same lines, and the Calculate runs on it with a zone of
// loads, giving finite results or a refusal.
// Fuzz target libraries: horizontal_core
#include "common/core/TextFile.h"
#include "common/core/VbError.h"
#include "designframe/core/LinkedLoads.h"
#include "designframe/core/LoadsDigestLine.h"
#include "engineering/core/FluidFreezing.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/LineMutation.h"
#include "horizontal/core/HorizontalCalculation.h"
#include "horizontal/core/HorizontalDesignFile.h"
#include "horizontal/core/HorizontalInputRules.h"
#include "horizontal/core/HorizontalResults.h"
#include "loads/core/Zone.h"

#include <QDir>

#include <cmath>

using namespace cvn;
using namespace cvn::hz;

namespace {

// Every input's rule ends, for the line-aware mutation.
void addHorizontalRuleEnds() {
    static const bool added = [] {
        for (const HzInput input : everyInput<HzInput>())
            fuzz::addRuleEnds(horizontalRule(input));
        return true;
    }();
    (void)added;
}

// Saves the design as the window does (with the digest of the loads it
// holds) and opens the written file again, taking back the loads its zone
// file would give it: nothing but the same lines come back. Stops the
// process naming the first line that differs, or the refusal.
void savesAndReopens(const HorizontalDesign& held, const char* what) {
    const QString docs = fuzz::documentsFolder();
    const QString path = QDir(docs).filePath(QStringLiteral("Again.cvn"));
    HorizontalDesign d = held;
    d.loadsDigest = loadsDigest(held, horizontalLoadsRules(held));
    const QStringList lines = horizontalDesignFileLines(d);
    const DesignFileResult written = writeHorizontalDesignFile(path, d);
    if (!written.ok)
        fuzz::broken(qPrintable(QString::fromUtf8(what) + QStringLiteral(": ") + written.message));
    HorizontalDesign reopened;
    InitializeDesign(reopened, docs);
    const DesignFileResult r = readHorizontalDesignFile(path, reopened, docs);
    if (!r.ok) fuzz::broken(qPrintable(QString::fromUtf8(what) + QStringLiteral(": ") + r.message));
    takeCarriedLoads(reopened, held);
    const QString difference = fuzz::firstDifference(lines, horizontalDesignFileLines(reopened));
    if (!difference.isEmpty())
        fuzz::broken(qPrintable(QString::fromUtf8(what) + QStringLiteral(", ") + difference));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    addHorizontalRuleEnds();
    const QString docs = fuzz::documentsFolder();
    HorizontalDesign d;
    InitializeDesign(d, docs);
    const QStringList before = horizontalDesignFileLines(d);
    const QString path = fuzz::inputFile(data, size, QStringLiteral("Field.cvn"));
    const DesignFileResult r = readHorizontalDesignFile(path, d, docs);
    if (!r.ok) {
        if (r.message.isEmpty()) fuzz::broken("a refusal without a message");
        if (horizontalDesignFileLines(d) != before) fuzz::broken("a refused file changed the design");
        return 0;
    }
    // A strength past its published range opens as read and is told at the
    // open (Calculate refuses it); every other value read passes its rule.
    if (const auto why = ruleRefusal(d);
        why && why != strengthRangeRefusal(fluidOf(d), horizontalRule(HzInput::PercentAntifreeze).name))
        fuzz::broken("a value its rule refuses was read");
    // Every number line's rule (the reader's own list of them), for the
    // line-aware mutation.
    fuzz::setLineRulesOnce([&] { return horizontalDesignFileFields(TextLines::fromFile(path)); });

    // A save opens again the same.
    const QStringList saved = horizontalDesignFileLines(d);
    savesAndReopens(d, "a saved design file does not open again the same");
    HorizontalDesign back;
    InitializeDesign(back, docs);
    (void)readHorizontalDesignLines(saved, back, docs, QStringLiteral("Again.cvn"));
    // The loads digest is read by its rule, and a save keeps it (or, for a
    // file older than the digest, writes the digest of the loads it holds).
    if (!d.loadsDigest.isEmpty() && !loadsDigestLineAccepted(QString::fromLatin1(d.loadsDigest)))
        fuzz::broken("a loads digest its rule refuses was read");
    if (back.loadsDigest.size() != 64 || back.loadsDigest != back.loadsDigest.toLower() ||
        (!d.loadsDigest.isEmpty() && back.loadsDigest != d.loadsDigest))
        fuzz::broken("a saved design does not keep its loads digest");

    // The panel forms its texts from what was read, in both unit systems.
    const TextSource text = [](int id) { return QString::number(id); };
    for (bool metric : {false, true})
        resultsPanelTexts(d, metric, text);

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
    d.ZoneList = {zone};
    d.zoneNumber = 1;
    const ResultsState state = resultsStateOf(d);
    CalculateOutcome out;
    try {
        out = Calculate(d);
    } catch (const VbError& e) {
        // The window would show "Overflow - 6" and the like: an error, not a refusal.
        fuzz::broken(qPrintable(QStringLiteral("an error escaped Calculate: ") + e.messageText()));
    }
    if (out.ok()) {
        fuzz::engineRan();
        if (!(resultsStateOf(d) == ResultsState::Current))
            fuzz::broken("a completed run left the results not current");
        const HorizontalResults& res = d.results.value();
        for (int m = 0; m < 2; ++m)
            if (!std::isfinite(res.requiredLength[m]) || res.requiredLength[m] < 0 ||
                !std::isfinite(res.totalPipeLengthPerMode[m]) || res.totalPipeLengthPerMode[m] < 0 ||
                !std::isfinite(res.inletTemp[m]) || !std::isfinite(res.outletTemp[m]))
                fuzz::broken("a completed run gave a result that is no length or temperature");
        // The results saved with the design read back the same.
        savesAndReopens(d, "a calculated design file does not open again the same");
    } else {
        if (out.messages.empty()) fuzz::broken("a run that failed without a reason");
        if (resultsStateOf(d) != state) fuzz::broken("a failed run changed the state of the results");
    }
    return 0;
}
