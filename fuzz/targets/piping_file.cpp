// Piping data files (.qfd) with their tree files (.xml). The input holds
// both: the data file, then from the first "<?xml" on the tree file. A file
// is refused (naming file and line, or with its error) or read whole; a
// design that is read holds its results with the inputs read with them (a
// record stored current is current), passes the input rules, calculates
// without an error escaping, and saves to files that read back the same, the
// results' state included. A completed run leaves its results current; one
// that does not complete leaves the design as it was.
// Fuzz target libraries: piping_core
#include "common/core/InputRules.h"
#include "common/core/VbError.h"
#include "engineering/core/PipeDiameterList.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/LineMutation.h"
#include "piping/core/PipingCalculation.h"
#include "piping/core/PipingFiles.h"
#include "piping/core/PipingInputRules.h"

#include <QDir>

using namespace cvn;
using namespace cvn::piping;

namespace {

QStringList withoutDate(QStringList lines) {
    if (lines.size() > 1) lines.removeAt(1);
    return lines;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool tables = [] {
        modPipeDiameterList::InitializePipeDiameterList();
        return true;
    }();
    (void)tables;
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    qsizetype split = bytes.indexOf("<?xml");
    if (split < 0) split = bytes.size();
    const QString path =
        fuzz::writeInput(reinterpret_cast<const uint8_t*>(bytes.constData()), static_cast<size_t>(split),
                         QDir(fuzz::documentsFolder()).filePath(QStringLiteral("in/loop.qfd")));
    QFile::remove(pipingTreeFilePath(path));
    if (split < bytes.size())
        fuzz::writeInput(reinterpret_cast<const uint8_t*>(bytes.constData() + split),
                         static_cast<size_t>(bytes.size() - split), pipingTreeFilePath(path));

    PipingDesign d;
    try {
        d = readPipingDesign(path, PipingDesign());
    } catch (const InputRefused& e) {
        if (e.refusal().what.isEmpty() || e.refusal().line <= 0)
            fuzz::broken("a refusal without line or reason");
        return 0;
    } catch (const VbError& e) {
        if (e.messageText().isEmpty()) fuzz::broken("an error without a message");
        return 0;
    }

    // Every number line's rule (the reader's own list of them), for the
    // line-aware mutation.
    fuzz::setLineRulesOnce([&] { return pipingDataFileFields(path); });

    // A record read current is current for the inputs read with it.
    const ResultsState state = d.results.stateFor(pipingInputsDigest(d));
    if (d.results.awaitsInputs()) fuzz::broken("results read current without the inputs read with them");

    // A save reads back the same.
    const QString copy = QDir(fuzz::documentsFolder()).filePath(QStringLiteral("out/copy.qfd"));
    QDir().mkpath(QFileInfo(copy).absolutePath());
    try {
        savePipingDesign(d, copy);
    } catch (const VbError&) {
        fuzz::broken("a design that was read cannot be saved");
    }
    PipingDesign back;
    try {
        back = readPipingDesign(copy, PipingDesign());
    } catch (const std::exception&) {
        fuzz::broken("a saved design cannot be read back");
    }
    if (withoutDate(pipingDataFileLines(back)) != withoutDate(pipingDataFileLines(d)))
        fuzz::broken("a saved design reads back different");
    if (back.results.stateFor(pipingInputsDigest(back)) != state)
        fuzz::broken("a saved design reads back in another results state");
    if (pipingTreeXml(back.network) != pipingTreeXml(d.network))
        fuzz::broken("the tree reads back different");

    // The engine runs on what was read, as Calculate does: a completed run
    // leaves its results current, any other the design as it was.
    if (firstPipingRefusal(d)) return 0;
    HydraulicOptions options;
    PipingCalculation calculation(d, options);
    calculation.purgeAdjustmentLimit = 5;
    const QStringList before = withoutDate(pipingDataFileLines(d));
    CalculationOutcome outcome = CalculationOutcome::Failed;
    try {
        outcome = calculation.Run(PipingCalculation::RunKind::Calculate);
    } catch (const VbError& e) {
        fuzz::broken(
            qPrintable(QStringLiteral("the engine raised on a design that was read: ") + e.messageText()));
    }
    const ResultsState after = d.results.stateFor(pipingInputsDigest(d));
    if (outcome == CalculationOutcome::Completed && after != ResultsState::Current)
        fuzz::broken("a completed run left the results not current");
    if (outcome != CalculationOutcome::Completed) {
        if (after != state) fuzz::broken("a run that did not complete changed the results' state");
        if (withoutDate(pipingDataFileLines(d)) != before)
            fuzz::broken("a run that did not complete changed the design");
    }
    fuzz::engineRan();
    return 0;
}
