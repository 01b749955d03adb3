// The digests the piping window's state follows from, against the file and
// the calculation: every number of the data file the calculation reads is in
// the inputs digest (a changed value that changes what a run gives changes
// the digest), every one a save keeps is in the content digest (all but the
// unit and the flow mode on show), and a design written and read back holds
// its results in their state, current ones current for the inputs read.
#include "HydraulicsTestNetwork.h"

#include "piping/core/PipingFiles.h"
#include "piping/core/PipingInputRules.h"
#include "piping/tests/PipingTestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

using namespace cvn;
using namespace cvn::piping;

namespace {

// A header of 2 x 100 ft of 2 in. bore over two circuits of 2 x 50 ft of
// 1 in., a pump linked to the header, 20 gpm in every mode.
PipingDesign handNetwork() {
    PipingDesign d;
    auto add = [&d](const QString& parent, int16_t type, const QString& key, double length, double bore) {
        auto u = test::makeUnit(type, key, length, bore);
        d.network.pipingUnits.push_back(u);
        d.network.tree.addNode(parent, key, key, nodeImage(type, false));
    };
    add({}, PipePairUnit, QStringLiteral("PKey - 0"), 100, 2.0);
    add(QStringLiteral("PKey - 0"), CircuitUnit, QStringLiteral("CKey - 1"), 50, 1.0);
    add(QStringLiteral("PKey - 0"), CircuitUnit, QStringLiteral("CKey - 2"), 50, 1.0);
    d.network.nodeKeyCounter = 3;
    for (int m = 0; m < 3; ++m)
        d.flowRate[m] = 20;
    d.fluid.viscosity = test::viscosityForReynolds(62.4, 10, 1.0, 3000);
    d.network.AddCirculationPump(QStringLiteral("PKey - 0"), 0);
    d.analytic.peakLoad = 120;
    return d;
}

CalculationOutcome calculate(PipingDesign& d) {
    HydraulicOptions options;
    PipingCalculation calc(d, options);
    return calc.Run(PipingCalculation::RunKind::Calculate);
}

// Every number a run leaves in a design, place for place.
std::vector<double> runResults(const PipingDesign& d) {
    std::vector<double> out;
    const HydraulicResults& r = d.results.value();
    out.insert(out.end(), {r.purgeFlowRate, r.purgePressureDrop, r.purgePumpPower, r.systemPurgeFlowRate,
                           r.systemPurgePressureDrop, r.totalCircuitPipeLength});
    for (size_t m = 0; m < kFlowModeCount; ++m)
        out.insert(out.end(), {r.minCircuitReynoldsNumber[m], r.maxCircuitReynoldsNumber[m],
                               r.maxModulePressureDrop[m], r.systemPumpPower[m], r.pumpPowerPer100Tons[m]});
    for (const PipingUnitPtr& u : d.network.pipingUnits) {
        for (int m = 0; m < kFlowModeCount; ++m) {
            out.insert(out.end(),
                       {u->localPressureDrop[m], u->childPressureDropMax[m], u->branchTotalPressureDrop[m],
                        u->totalEquivalentResistanceCoefficient[m]});
            for (int p = 0; p < u->pipeCount; ++p) {
                const FlowInfo& f = *u->pipeSection[p]->pipeFlowInfo[m];
                out.insert(out.end(), {f.flowRate, f.velocity, f.reynoldsNumber, f.pressureDrop});
            }
        }
        out.insert(out.end(), {u->localFluidVolume, u->branchTotalFluidVolume, u->branchTotalPipeLength});
    }
    for (const CirculationPumpPtr& p : d.network.circPump)
        out.insert(out.end(), {p->flowRate, p->pressureDrop, p->pumpPower});
    return out;
}

class PipingInputsDigest : public ::testing::Test {
protected:
    void SetUp() override {
        test::loadTexts();
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath(QStringLiteral("hand.qfd"));
    }
    QTemporaryDir dir;
    QString path;
};

} // namespace

// Each number line of a calculated design's file, changed to another value
// its rule accepts and read back: where a run of what was read gives other
// numbers than a run of the file as it was, the inputs digest differs; and
// the content digest differs for every line but the unit and the flow mode
// on show, which neither digest holds.
TEST_F(PipingInputsDigest, EveryNumberTheRunReadsIsAnInputAndEveryNumberKeptIsContent) {
    PipingDesign d = handNetwork();
    ASSERT_EQ(calculate(d), CalculationOutcome::Completed);
    savePipingDesign(d, path);
    const PipingDesign base = readPipingDesign(path, PipingDesign());
    ASSERT_EQ(base.results.stateFor(pipingInputsDigest(base)), ResultsState::Current);
    const PipingDigests baseDigests = pipingDigests(base);
    PipingDesign baseRun = deepCopy(base);
    ASSERT_EQ(calculate(baseRun), CalculationOutcome::Completed);
    const std::vector<double> baseResults = runResults(baseRun);

    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QString text = QString::fromUtf8(f.readAll());
    f.close();
    text.chop(2);
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    const PipingInputRules rules = pipingInputRules();
    const QString changed = dir.filePath(QStringLiteral("changed.qfd"));
    ASSERT_TRUE(QFile::copy(pipingTreeFilePath(path), pipingTreeFilePath(changed)));
    QStringList faults;
    int inputs = 0, walked = 0;
    for (const FileField& field : pipingDataFileFields(path)) {
        if (field.structural) continue;
        const int at = field.line - 1;
        bool number = false;
        const double v = lines[at].toDouble(&number);
        if (!number) continue;
        double other = v;
        for (double candidate : {v + 1, v * 1.1, v - 1, v * 0.9, 1.0, 0.0})
            if (candidate != v && field.rule.accepts(candidate) &&
                (!field.rule.integer || candidate == std::round(candidate))) {
                other = candidate;
                break;
            }
        if (other == v) continue;
        QStringList edited = lines;
        edited[at] = QString::number(other, 'g', 15);
        ASSERT_TRUE(test::overwriteLines(changed, edited));
        PipingDesign read;
        try {
            read = readPipingDesign(changed, PipingDesign());
        } catch (const std::exception&) {
            continue; // held with other values, the file refuses it
        }
        ++walked;
        const QString what = QStringLiteral("line %1 (%2): %3 -> %4")
                                 .arg(field.line)
                                 .arg(field.rule.name)
                                 .arg(lines[at], edited[at]);
        const PipingDigests digests = pipingDigests(read);
        PipingDesign run = deepCopy(read);
        const CalculationOutcome outcome = calculate(run);
        const bool readByRun = outcome != CalculationOutcome::Completed || runResults(run) != baseResults;
        if (readByRun) ++inputs;
        if (readByRun && digests.inputs == baseDigests.inputs)
            faults << what + QStringLiteral(": the run reads it, the inputs digest does not");
        const bool shown =
            field.rule.name == rules.currentUnitIndex.name || field.rule.name == rules.flowMode.name;
        if (shown != (digests.content == baseDigests.content))
            faults << what + (shown ? QStringLiteral(": what is shown is in the content")
                                    : QStringLiteral(": kept, yet not in the content"));
        if (shown && digests.inputs != baseDigests.inputs)
            faults << what + QStringLiteral(": what is shown is an input");
    }
    EXPECT_GT(walked, 100);
    EXPECT_GT(inputs, 10);
    EXPECT_EQ(faults.join(QLatin1Char('\n')).toStdString(), "");
}

// Written and read back: the results in their state, numbers and digests
// equal; current ones current for the inputs read, stale once an input
// changes, current again when it is put back.
TEST_F(PipingInputsDigest, WrittenAndReadBackTheResultsKeepTheirState) {
    const struct {
        const char* what;
        bool calculate;
        bool changeAfter;
        ResultsState expected;
    } cases[] = {
        {"never calculated", false, false, ResultsState::None},
        {"calculated", true, false, ResultsState::Current},
        {"calculated, then a flow changed", true, true, ResultsState::Stale},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PipingDesign d = handNetwork();
        if (c.calculate) {
            ASSERT_EQ(calculate(d), CalculationOutcome::Completed);
        }
        if (c.changeAfter) d.flowRate[1] = 25;
        EXPECT_EQ(d.results.stateFor(pipingInputsDigest(d)), c.expected);
        savePipingDesign(d, path);
        PipingDesign back = readPipingDesign(path, PipingDesign());
        EXPECT_EQ(back.results.stateFor(pipingInputsDigest(back)), c.expected);
        EXPECT_EQ(pipingDigests(back).content, pipingDigests(readPipingDesign(path, PipingDesign())).content);
        QStringList written = pipingDataFileLines(d), read = pipingDataFileLines(back);
        written.removeAt(1);
        read.removeAt(1);
        EXPECT_EQ(read, written) << "what is written reads back equal";
        if (c.expected == ResultsState::Current) {
            const double flow = back.flowRate[0];
            back.flowRate[0] = flow + 1;
            EXPECT_EQ(back.results.stateFor(pipingInputsDigest(back)), ResultsState::Stale);
            back.flowRate[0] = flow;
            EXPECT_EQ(back.results.stateFor(pipingInputsDigest(back)), ResultsState::Current);
        }
        if (c.expected == ResultsState::Stale) {
            // Put back to the run's value: the file kept no inputs of the
            // run, so the results read stale stay stale.
            back.flowRate[1] = 20;
            EXPECT_EQ(back.results.stateFor(pipingInputsDigest(back)), ResultsState::Stale);
        }
    }
}
