// The comma-separated data file of a thermal response test rig: read,
// imported into the program's sample project as the window imports it,
// evaluated, and the evaluated project saved and opened again the same.
// Fuzz target libraries: conductivity_core
#include "common/core/TextFile.h"
#include "common/core/VbError.h"
#include "conductivity/core/ConductivityFiles.h"
#include "conductivity/core/TestRigDataFile.h"
#include "fuzz/ConductivityImport.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/LineMutation.h"

#include <QDir>

#include <cmath>

using namespace cvn;
using namespace cvn::conductivity;

namespace {

bool within(double v, double min, double max) {
    return std::isfinite(v) && v >= min && v <= max;
}

// The sample project the data are imported into.
ConductivityTest sampleProject() {
    ConductivityTest test;
    if (!readProjectFile(QStringLiteral(CORVANE_FUZZ_PROJECT), test).ok)
        fuzz::broken("the sample project cannot be read");
    return test;
}

// Imports the rows as the window does and runs Calculate on them.
void evaluate(const TestRigData& d) {
    ConductivityTest test = sampleProject();
    fuzz::importRigData(test, d);
    const ConductivityResults before = test.results.value();
    const bool had = test.results.hasResults();
    const AnalysisOutcome out = analyseTest(test);
    if (out.status != AnalysisOutcome::Evaluated) {
        if (test.results.hasResults() != had || !(test.results.value() == before))
            fuzz::broken("a run without results changed the results");
        return;
    }
    if (conductivityResultsState(test) != ResultsState::Current)
        fuzz::broken("an evaluation left the results not current");
    fuzz::engineRan();
    const QString path = QDir(fuzz::documentsFolder()).filePath(QStringLiteral("evaluated.qtc"));
    QString error;
    if (!writeProjectFile(test, path, &error)) fuzz::broken("an evaluated test cannot be saved");
    ConductivityTest back;
    if (!readProjectFile(path, back).ok) fuzz::broken("an evaluated test does not open again");
    if (conductivityResultsState(back) != conductivityResultsState(test) ||
        !(back.results.value() == test.results.value()) || projectFileLines(back) != projectFileLines(test))
        fuzz::broken("an evaluated test opens again with other results");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        const QString path = fuzz::inputFile(data, size, QStringLiteral("rig.csv"));
        const TestRigData d = readTestRigDataFile(path);
        if (d.temperatureColumns < 0) fuzz::broken("a negative number of temperature columns");
        if (d.status == TestRigData::Refused && d.message.isEmpty())
            fuzz::broken("a refusal without a message");
        if (d.status != TestRigData::Read) return 0;
        // Every ruled value's line, column and rule (the reader's own list
        // of them), for the line-aware mutation.
        fuzz::setLineRulesOnce([&] { return testRigDataFields(TextLines::fromFile(path)); });
        if (d.rows.empty()) fuzz::broken("a test without rows was read");
        // Every row kept holds values a test can use.
        const double tMin = units::cToF(MinLoopTemperatureC), tMax = units::cToF(MaxLoopTemperatureC);
        for (const TestRow& r : d.rows) {
            if (!within(r.heaterCurrent, 0, MaxHeaterCurrent) ||
                !within(r.heaterVoltage, 0, MaxHeaterVoltage))
                fuzz::broken("a heater value outside its range was kept");
            for (int k = 0; k < 2; ++k)
                if (!within(r.loopTemperature[k], tMin - 1e-9, tMax + 1e-9))
                    fuzz::broken("a loop temperature outside its range was kept");
            if (!r.sampleTime.isValid()) fuzz::broken("a row without a time was kept");
        }
        evaluate(d);
    } catch (const VbError&) {
        // The window turns these into its message.
    }
    return 0;
}
