// The project file of a thermal response test (.qtc): read, saved and
// opened again the same; then, with the rig data of the program's sample
// test imported as the window imports the data file a project names, the
// evaluation runs and its results save and open again the same.
// Fuzz target libraries: conductivity_core
#include "common/core/TextFile.h"
#include "common/core/VbError.h"
#include "conductivity/core/ConductivityFiles.h"
#include "conductivity/core/LineSourceAnalysis.h"
#include "conductivity/core/TestRigDataFile.h"
#include "fuzz/ConductivityImport.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/LineMutation.h"

#include <QDir>

using namespace cvn;
using namespace cvn::conductivity;

namespace {

// The sample test's rig data, read once.
const TestRigData& sampleRigData() {
    static const TestRigData data = [] {
        try {
            return readTestRigDataFile(QStringLiteral(CORVANE_FUZZ_RIG_DATA));
        } catch (const VbError&) {
            fuzz::broken("the sample rig data cannot be read");
        }
    }();
    if (data.status != TestRigData::Read) fuzz::broken("the sample rig data cannot be read");
    return data;
}

// Saves the test as the window does and opens the written file again: the
// same inputs and results come back.
void savesAndReopens(const ConductivityTest& test, const char* what) {
    const QString path = QDir(fuzz::documentsFolder()).filePath(QStringLiteral("again.qtc"));
    QString error;
    if (!writeProjectFile(test, path, &error))
        fuzz::broken(qPrintable(QString::fromUtf8(what) + QStringLiteral(": ") + error));
    ConductivityTest back;
    const ProjectReadResult reopened = readProjectFile(path, back);
    if (!reopened.ok)
        fuzz::broken(qPrintable(QString::fromUtf8(what) + QStringLiteral(": ") + reopened.error));
    if (conductivityResultsState(back) != conductivityResultsState(test) ||
        !(back.results.value() == test.results.value()) || projectFileLines(back) != projectFileLines(test) ||
        back.boreholeLength != test.boreholeLength || back.groundTemperature != test.groundTemperature ||
        back.intervalTime != test.intervalTime)
        fuzz::broken(qPrintable(QString::fromUtf8(what) + QStringLiteral(", ") +
                                fuzz::firstDifference(projectFileLines(test), projectFileLines(back))));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ConductivityTest test;
    const QString path = fuzz::inputFile(data, size, QStringLiteral("test.qtc"));
    const ProjectReadResult r = readProjectFile(path, test);
    if (!r.ok) {
        if (r.error.isEmpty()) fuzz::broken("a refused file without a message");
        return 0;
    }
    // Every number line's rule (the reader's own list of them), for the
    // line-aware mutation.
    fuzz::setLineRulesOnce([&] { return projectFileFields(TextLines::fromFile(path)); });
    // What was read is a test the evaluation takes, and it saves and reads back the same.
    if (test.refusedInput()) fuzz::broken("an input its rule refuses was read");
    savesAndReopens(test, "a test that was read does not save and open again the same");

    // Its data imported and Calculate: the evaluation ends with results or
    // with its reason, and the results saved with the test open again the same.
    fuzz::importRigData(test, sampleRigData());
    // As the window runs it: on a copy, taken only when it completes.
    ConductivityTest run = test;
    const AnalysisOutcome out = analyseTest(run);
    if (out.status != AnalysisOutcome::Evaluated) {
        if (run.results.hasResults() != test.results.hasResults() ||
            !(run.results.value() == test.results.value()))
            fuzz::broken("a run without results changed the results");
        return 0;
    }
    test = std::move(run);
    fuzz::engineRan();
    if (conductivityResultsState(test) != ResultsState::Current)
        fuzz::broken("an evaluation left the results not current");
    savesAndReopens(test, "an evaluated test does not save and open again the same");
    return 0;
}
