// Borehole design files (.cvn): a file is refused or read whole; a design
// that is read holds only values the window's boxes accept, the results
// panel can form its texts from it in both unit systems, and a save of it
// reads back to the same lines. Linked to a block of loads, its Calculate
// (design day) ends with finite, non-negative lengths or a message, and
// nothing escapes it.
// Fuzz target libraries: borehole_core
#include "borehole/core/BoreholeResistance.h"
#include "borehole/core/ResultsDisplay.h"
#include "common/core/TextFile.h"
#include "designframe/core/LoadsDigestLine.h"
#include "fuzz/BoreholeCalculate.h"

using namespace cvn;
using namespace cvn::fuzz::borehole;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    addRuleEnds();
    BoreholeDesign d;
    const BoreholeDesign before = d;
    const QString path = fuzz::inputFile(data, size, QStringLiteral("House.cvn"));
    const DesignFileResult r = readBoreholeDesignFile(path, d, fuzz::documentsFolder());
    if (!r.ok) {
        if (r.message.isEmpty()) fuzz::broken("a refusal without a message");
        if (d.flowRate != before.flowRate || d.project.projectName != before.project.projectName)
            fuzz::broken("a refused file changed the design");
        return 0;
    }
    // Every number line's rule (the reader's own list of them), for the
    // line-aware mutation.
    fuzz::setLineRulesOnce([&] { return boreholeDesignFileFields(TextLines::fromFile(path)); });
    // Every value its input's rule takes.
    for (int m = 0; m < 2; ++m) {
        const bool sound =
            boreholeRule(m == 0 ? BhInput::CoolingInlet : BhInput::HeatingInlet).accepts(d.inletTemp[m]) &&
            boreholeRule(BhInput::OutletTemperature).accepts(d.unitOutletTemp[m]) &&
            boreholeRule(BhInput::LoadAirTemperature).accepts(d.inletLoadAirTemp[m]) &&
            boreholeRule(BhInput::LoadWaterTemperature).accepts(d.inletLoadWaterTemp[m]);
        if (!sound) fuzz::broken("a temperature outside its rule");
    }
    if (!boreholeRule(BhInput::RowsAcross).accepts(d.patternRows[0]) ||
        !boreholeRule(BhInput::RowsDown).accepts(d.patternRows[1]) || d.numberOfBoreholes < 0)
        fuzz::broken("a pattern outside its rule");
    // A resistance is one its rule takes, or one saved as not calculated.
    if (resistanceCalculated(d.boreholeResistance) &&
        !boreholeRule(BhInput::BoreholeResistance).accepts(d.boreholeResistance))
        fuzz::broken("a resistance outside its rule");
    for (double v : {d.totalLength[0], d.totalLength[1], d.minCondenserCapacity, d.coolingTowerHours})
        if (!std::isfinite(v)) fuzz::broken("a value that is not finite");
    // A save reads back the same, and its file opens again.
    const QStringList saved = boreholeDesignFileLines(d);
    BoreholeDesign back;
    if (!readBoreholeDesignLines(saved, back, fuzz::documentsFolder(), QStringLiteral("Again.cvn")).ok)
        fuzz::broken("a saved design cannot be read back");
    if (boreholeDesignFileLines(back) != saved) fuzz::broken("a saved design reads back otherwise");
    // The loads digest is read by its rule, and a save keeps it (or, for a
    // file older than the digest, writes the digest of the loads it holds).
    if (!d.loadsDigest.isEmpty() && !loadsDigestLineAccepted(QString::fromLatin1(d.loadsDigest)))
        fuzz::broken("a loads digest its rule refuses was read");
    if (back.loadsDigest.size() != 64 || back.loadsDigest != back.loadsDigest.toLower() ||
        (!d.loadsDigest.isEmpty() && back.loadsDigest != d.loadsDigest))
        fuzz::broken("a saved design does not keep its loads digest");
    const QString again = QDir(fuzz::documentsFolder()).filePath(QStringLiteral("Again.cvn"));
    if (!writeBoreholeDesignFile(again, d).ok) fuzz::broken("a design read cannot be saved");
    sameFile(again, saved, "a saved design file does not open again the same");

    bh::DesignDayState state;
    bh::SimulationResults sim;
    const bh::TextSource text = [](int id) { return QString::number(id); };
    for (bool metric : {false, true}) {
        bh::ResultsDisplayContext context;
        context.metric = metric;
        bh::resultsPanelTexts(d, state, sim, context, text);
    }

    calculateDesignDay(d);
    return 0;
}
