// The test-rig model list ModelCoefficients.txt: read whole, or "Other"
// alone. Each model read is chosen for a test as the window's list chooses
// it: the loop flow of every row and the evaluation (Calculate) give finite
// values, and a project saved with that model opens again with the same
// model and coefficients.
// Fuzz target libraries: conductivity_core
#include "common/core/TextFile.h"
#include "common/core/VbError.h"
#include "conductivity/core/ConductivityFiles.h"
#include "conductivity/core/LineSourceAnalysis.h"
#include "conductivity/core/TestRigModels.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/LineMutation.h"

#include <QDir>

#include <algorithm>
#include <cmath>

using namespace cvn;
using namespace cvn::conductivity;

namespace {

// A two-day test sampled every ten minutes: heater 240 V 12.5 A, a rise of
// 5 + 2 ln(t / 1 h) °F, and a rig pressure drop between 2 and 4 psi.
// One test for every input: each run sets again what it reads.
ConductivityTest& sampleTest() {
    static ConductivityTest test = [] {
        ConductivityTest t;
        t.groundTemperature = 55.0;
        t.hasRigFlowData = true;
        t.hasFlowCounts = false;
        const int rows = 48 * 6 + 1;
        t.endMarker = rows - 1;
        for (int i = 0; i < rows; ++i) {
            TestRow& r = t.rows[i];
            r.elapsedSeconds = i * 600;
            r.elapsedHours = r.elapsedSeconds / 3600.0;
            r.sampleTime = QDateTime(QDate(2026, 5, 4), QTime(8, 0)).addSecs(r.elapsedSeconds);
            r.heaterVoltage = 240.0;
            r.heaterCurrent = 12.5;
            const double rise = i == 0 ? 0.0 : 5.0 + 2.0 * std::log(r.elapsedHours);
            r.loopTemperature[0] = r.loopTemperature[1] = r.loopTemperature[2] = t.groundTemperature + rise;
            r.rigPressure[0] = 20.0;
            r.rigPressure[1] = 23.0 + std::sin(i * 0.1);
        }
        return t;
    }();
    return test;
}

// A new window's test, for a project to be opened into.
ConductivityTest& freshTest() {
    static const ConductivityTest fresh;
    static ConductivityTest test;
    test = fresh;
    return test;
}

bool isFinite(double v) {
    return std::isfinite(v);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TextLines lines;
    try {
        lines = TextLines::fromFile(fuzz::inputFile(data, size, QStringLiteral("ModelCoefficients.txt")));
    } catch (const VbError&) {
        return 0;
    }
    const TestRigModelList list = readTestRigModels(lines);
    // Every number line's rule (the reader's own list of them), for the
    // line-aware mutation.
    fuzz::setLineRulesOnce([&] { return testRigModelFields(lines); });
    if (list.models.empty()) fuzz::broken("a list without \"Other\"");
    if (list.models.size() > 32768) fuzz::broken("more models than a 16-bit count");
    for (const TCUnit& m : list.models)
        for (double c : m.flowCoefficients)
            if (!isFinite(c)) fuzz::broken("a coefficient that is not finite");

    // The first model the list offers after "Other", and the last one.
    const int count = static_cast<int>(list.models.size());
    ConductivityTest& t = sampleTest();
    for (const int i : {std::min(1, count - 1), count - 1}) {
        t.testRigModels = list.models;
        t.testRigModelIndex = i;
        t.results = {};
        CalculateLoopFlowRates(t);
        for (int r = 0; r <= t.endMarker; ++r)
            if (!isFinite(t.rows[r].loopFlowRate))
                fuzz::broken("a model gave a loop flow that is not finite");
        const AnalysisOutcome out = analyseTest(t);
        if (out.status == AnalysisOutcome::Evaluated) {
            const ConductivityResults& res = t.results.value();
            if (!isFinite(res.thermalConductivity) || res.thermalConductivity <= 0 ||
                !isFinite(res.averageFlowRate))
                fuzz::broken("an evaluation gave a result that is not finite");
        } else if (out.messages.isEmpty()) {
            fuzz::broken("an evaluation that stopped without a reason");
        }

        // The project saved with this model opens again with it.
        const QString path = QDir(fuzz::documentsFolder()).filePath(QStringLiteral("again.qtc"));
        QString error;
        if (!writeProjectFile(t, path, &error)) fuzz::broken("a project with a model read cannot be saved");
        ConductivityTest& back = freshTest();
        back.testRigModels = list.models;
        const ProjectReadResult again = readProjectFile(path, back);
        if (!again.ok) fuzz::broken("a project saved with a model read cannot be opened again");
        if (back.selectedModel().name != t.selectedModel().name ||
            back.selectedModel().flowCoefficients != t.selectedModel().flowCoefficients)
            fuzz::broken("a project saved with a model opens with another");
        if (count < 3) break;
    }
    fuzz::engineRan();
    return 0;
}
