// The piping window's results record: only a completed run makes results
// current; a refused, stopped or failed run shows nothing new, keeps the
// state and the inputs, and writes no file; an input change makes them
// stale, and typing it back current again; the data file keeps the record
// and its state, so a reopened design shows what it showed when saved.
#include "HydraulicsTestNetwork.h"

#include "common/core/Units.h"
#include "common/core/VbError.h"
#include "common/tests/InputChanges.h"
#include "common/ui/InputWidgets.h"
#include "common/ui/MessageBox.h"
#include "piping/core/PipingFiles.h"
#include "piping/ui/CirculationPumpPanel.h"
#include "piping/ui/PipingFluidPanel.h"
#include "piping/ui/frmPiping.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

using namespace cvn;
using namespace cvn::piping;
using namespace cvn::piping::test;

namespace {

// The summary labels whose texts a reopened window must show again.
const char* const kSummaryLabels[] = {"lblResultsSystemPressureDrop_1", "lblResultsNumberofCircuits_1",
                                      "lblResultsTotalPipeLength_1",    "lblResultsReynoldsRange_1",
                                      "lblResultsSystemFlowRate_1",     "lblTotalCircPumpPower_1",
                                      "lblResultsPurgeFlowRate_1",      "lblResultsPurgePressureDrop_1"};

// A number as the data file keeps it: every digit of its double.
double asStored(double v) {
    return v;
}

// Every number of a record read back is the stored form of the one saved.
void expectStoredExactly(const HydraulicResults& saved, const HydraulicResults& read) {
    auto same = [](double a, double b, const char* what) { EXPECT_EQ(asStored(a), b) << what; };
    same(saved.purgeFlowRate, read.purgeFlowRate, "purge flow");
    same(saved.purgePressureDrop, read.purgePressureDrop, "purge head");
    same(saved.purgePumpPower, read.purgePumpPower, "purge pump");
    same(saved.systemPurgeFlowRate, read.systemPurgeFlowRate, "system purge flow");
    same(saved.systemPurgePressureDrop, read.systemPurgePressureDrop, "system purge head");
    same(saved.totalCircuitPipeLength, read.totalCircuitPipeLength, "circuit length");
    for (size_t m = 0; m < 3; ++m) {
        same(saved.minCircuitReynoldsNumber[m], read.minCircuitReynoldsNumber[m], "Re min");
        same(saved.maxCircuitReynoldsNumber[m], read.maxCircuitReynoldsNumber[m], "Re max");
        same(saved.maxModulePressureDrop[m], read.maxModulePressureDrop[m], "module head");
        same(saved.systemPumpPower[m], read.systemPumpPower[m], "pump power");
        same(saved.pumpPowerPer100Tons[m], read.pumpPowerPer100Tons[m], "pump power per 100 tons");
    }
    EXPECT_EQ(read.moduleCount, saved.moduleCount);
    EXPECT_EQ(read.moduleRunoutIndices, saved.moduleRunoutIndices);
    EXPECT_EQ(read.moduleCircuitCount, saved.moduleCircuitCount);
    ASSERT_EQ(read.moduleAverageVelocity.size(), saved.moduleAverageVelocity.size());
    for (size_t i = 0; i < saved.moduleAverageVelocity.size(); ++i) {
        same(saved.moduleAverageVelocity[i], read.moduleAverageVelocity[i], "module velocity");
        same(saved.moduleAverageReynoldsNumber[i], read.moduleAverageReynoldsNumber[i], "module Re");
    }
    EXPECT_EQ(read.balancingValveButtonsShown, saved.balancingValveButtonsShown);
    EXPECT_EQ(read.purgeFlowSettled, saved.purgeFlowSettled);
    EXPECT_EQ(read.flowsSettled, saved.flowsSettled);
    EXPECT_EQ(read.available, saved.available);
}

class PipingResultsState : public ::testing::Test {
protected:
    void SetUp() override {
        loadTexts();
        ASSERT_TRUE(docs.isValid());
        qputenv("CORVANE_DOCUMENTS", docs.path().toUtf8());
        qputenv("CORVANE_APPDATA", docs.path().toUtf8());
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        setMsgBoxAnswerer([this](const MsgBoxCall& call) {
            messages << call.text;
            return vbNo;
        });
        w = newWindow();
    }
    void TearDown() override {
        w.reset();
        other.reset();
        setMsgBoxAnswerer(nullptr);
        QLocale::setDefault(QLocale::c());
    }

    std::unique_ptr<frmPiping> newWindow() {
        auto window = std::make_unique<frmPiping>();
        window->menuChecked = [this](const QString& name) { return marks.value(name); };
        window->setMenuChecked = [this](const QString& name, bool on) { marks[name] = on; };
        window->Form_Load();
        return window;
    }

    // The network of the hand calculation: a header of 2 x 100 ft of 2 in.
    // bore over two circuits of 2 x 50 ft of 1 in., Reynolds number 3000 at
    // 20 gpm: 10.317 ft of head per circuit and 2.579 ft in the header.
    void buildNetwork(frmPiping& window, double flow = 20) {
        auto add = [&](const QString& parent, int16_t type, const QString& key, double length, double bore,
                       const QString& name) {
            auto u = makeUnit(type, key, length, bore);
            u->name = name;
            window.design.network.pipingUnits.push_back(u);
            window.design.network.tree.addNode(parent, key, name, nodeImage(type, false));
        };
        add({}, PipePairUnit, QStringLiteral("PKey - 0"), 100, 2.0, QStringLiteral("Header"));
        add(QStringLiteral("PKey - 0"), CircuitUnit, QStringLiteral("CKey - 1"), 50, 1.0,
            QStringLiteral("Circuit 1"));
        add(QStringLiteral("PKey - 0"), CircuitUnit, QStringLiteral("CKey - 2"), 50, 1.0,
            QStringLiteral("Circuit 2"));
        window.design.network.nodeKeyCounter = 3;
        for (int m = 0; m < 3; ++m)
            window.design.flowRate[m] = flow;
        window.design.fluid.viscosity = viscosityForReynolds(62.4, flow / 2, 1.0, 3000);
        window.options.firstPassReynoldsNumber = 3000;
        window.RefreshTreeView();
        // As after a tree command: the captions composed, the panes shown again.
        emit window.captionsNeedRefresh();
        emit window.panesNeedRefresh();
    }

    QString label(frmPiping& window, const char* name) {
        auto* l = window.findChild<QLabel*>(QLatin1String(name));
        EXPECT_TRUE(l) << name;
        return l ? l->text() : QString();
    }
    std::string summary(frmPiping& window) {
        QStringList texts;
        for (const char* name : kSummaryLabels)
            texts << label(window, name);
        return texts.join(QStringLiteral(" | ")).toStdString();
    }
    // Every file under the documents folder, with its size and time.
    QStringList filesOnDisk() {
        QStringList files;
        for (const QFileInfo& f : QDir(docs.path()).entryInfoList(QDir::Files))
            files << f.fileName() + QLatin1Char(' ') + QString::number(f.size()) + QLatin1Char(' ') +
                         f.lastModified().toString(Qt::ISODateWithMs);
        return files;
    }
    // The design's inputs and results as the data file writes them (the
    // date line aside).
    static QStringList designLines(const frmPiping& window) {
        QStringList lines = pipingDataFileLines(window.design);
        lines.removeAt(1);
        return lines;
    }
    // The first line where two designs differ ("" when none).
    static std::string difference(const QStringList& a, const QStringList& b) {
        for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i)
            if (a.value(i) != b.value(i))
                return QStringLiteral("line %1: \"%2\" / \"%3\"")
                    .arg(i)
                    .arg(a.value(i), b.value(i))
                    .toStdString();
        return {};
    }

    QTemporaryDir docs;
    QHash<QString, bool> marks;
    QStringList messages;
    std::unique_ptr<frmPiping> w;
    std::unique_ptr<frmPiping> other;
};

} // namespace

TEST_F(PipingResultsState, ACompletedRunIsCurrentAndAnInputChangeMakesItStale) {
    buildNetwork(*w);
    EXPECT_EQ(w->resultsState(), ResultsState::None);
    w->cmdCalculate[0]->click();
    ASSERT_EQ(w->lastOutcome(), CalculationOutcome::Completed) << messages.join('\n').toStdString();
    EXPECT_EQ(w->resultsState(), ResultsState::Current);
    EXPECT_FALSE(w->calculationStale());
    // Peak load: 10.317 ft of head in each circuit plus 2.579 ft in the header.
    EXPECT_EQ(label(*w, "lblResultsSystemPressureDrop_1"), QStringLiteral("12.9"));
    ASSERT_EQ(w->CalculateAllModes(), CalculationOutcome::Completed) << messages.join('\n').toStdString();
    EXPECT_EQ(w->resultsState(), ResultsState::Current);
    EXPECT_FALSE(w->calculationStale()) << "no out-of-date mark right after a completed Calculate All";

    // An input changes: the results are stale and no longer shown as current.
    const QString density = w->fluidPanel->FLFluidDensityText->text();
    w->fluidPanel->FLFluidDensityText->setText(QStringLiteral("63"));
    QApplication::processEvents();
    EXPECT_EQ(w->resultsState(), ResultsState::Stale);
    EXPECT_EQ(w->currentResults(), nullptr);
    // Typed back to the run's value: current again, with nothing run.
    w->fluidPanel->FLFluidDensityText->setText(density);
    QApplication::processEvents();
    EXPECT_EQ(w->resultsState(), ResultsState::Current) << density.toStdString();
    EXPECT_NE(w->currentResults(), nullptr);
}

// The tree's captions carry the run's numbers once Calculate and Calculate
// All end: with the branch heads shown, 10.317 ft on each circuit.
TEST_F(PipingResultsState, TheTreeCaptionsShowTheRunsBranchHeads) {
    for (const char* mark : {"mnuDisplayPipePair", "mnuDisplayCircuit", "mnuDisplayTotalBranchPressureDrop"})
        marks[QLatin1String(mark)] = true;
    buildNetwork(*w);
    const auto captions = [this] {
        QStringList texts;
        for (QTreeWidgetItemIterator it(w->TreeView1); *it; ++it)
            texts << (*it)->text(0);
        return texts;
    };
    for (const bool all : {false, true}) {
        if (all)
            ASSERT_EQ(w->CalculateAllModes(), CalculationOutcome::Completed);
        else
            w->cmdCalculate[0]->click();
        ASSERT_EQ(w->lastOutcome(), CalculationOutcome::Completed) << messages.join('\n').toStdString();
        const QStringList texts = captions();
        ASSERT_EQ(texts.size(), 3);
        EXPECT_TRUE(texts[0].startsWith(QStringLiteral("Header     | [")) &&
                    texts[0].endsWith(QStringLiteral(" ft. hd] | ")))
            << texts[0].toStdString();
        for (int i : {1, 2})
            EXPECT_EQ(texts[i].toStdString(),
                      QStringLiteral("Circuit %1     | [10.3 ft. hd] | ").arg(i).toStdString());
    }
}

// Composing the captions again over current ones changes no node: no
// caption passes through another on the way (a tree of thousands of nodes
// would take every change twice).
TEST_F(PipingResultsState, RefreshingCurrentCaptionsChangesNoNode) {
    for (const char* mark : {"mnuDisplayPipePair", "mnuDisplayCircuit", "mnuDisplayTotalBranchPressureDrop"})
        marks[QLatin1String(mark)] = true;
    buildNetwork(*w);
    ASSERT_EQ(w->CalculateAllModes(), CalculationOutcome::Completed) << messages.join('\n').toStdString();
    const auto captions = [this] {
        QStringList texts;
        for (QTreeWidgetItemIterator it(w->TreeView1); *it; ++it)
            texts << (*it)->text(0);
        return texts;
    };
    const QStringList before = captions();
    ASSERT_EQ(before.size(), 3);
    ASSERT_TRUE(before[1].startsWith(QStringLiteral("Circuit 1     | ["))) << before[1].toStdString();
    int changes = 0;
    QObject::connect(w->TreeView1->model(), &QAbstractItemModel::dataChanged, w.get(),
                     [&changes] { ++changes; });
    emit w->captionsNeedRefresh();
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(captions(), before);
    for (const QString& key : w->design.network.tree.keys())
        EXPECT_TRUE(before.contains(w->design.network.tree.node(key).text)) << key.toStdString();
}

// Runs that do not complete: nothing new on show, the state and the inputs
// as they were, no file written.
TEST_F(PipingResultsState, RunsThatDoNotCompleteShowNothingNew) {
    enum Command { One, All, Valves }; // Calculate, Calculate All, the balancing-valve button
    struct Case {
        const char* what;
        bool calculatedFirst;                  // current results before the run
        std::function<void(frmPiping&)> spoil; // what makes the run end early
        Command command;
        CalculationOutcome outcome;
    };
    const Case cases[] = {
        {"Calculate All stopped at its first check", true,
         [](frmPiping& f) { f.calculation()->processEvents = [&f] { f.cmdStopCalculation_Click(); }; }, All,
         CalculationOutcome::Stopped},
        {"Calculate All stopped, never calculated before", false,
         [](frmPiping& f) { f.calculation()->processEvents = [&f] { f.cmdStopCalculation_Click(); }; }, All,
         CalculationOutcome::Stopped},
        {"Calculate refused by the rules: density 0", true,
         [](frmPiping& f) { f.design.fluid.fluidDensity = 0; }, One, CalculationOutcome::Refused},
        {"Calculate All refused by the rules: flow mode 7", true,
         [](frmPiping& f) { f.design.currentFlowMode = 7; }, All, CalculationOutcome::Refused},
        {"Calculate of a second root without circuits: failed", true,
         [](frmPiping& f) {
             auto u = makeUnit(PipePairUnit, QStringLiteral("PKey - 9"), 100, 2.0);
             u->name = QStringLiteral("Open");
             f.design.network.pipingUnits.push_back(u);
             f.design.network.tree.addNode({}, u->key, u->name, nodeImage(PipePairUnit, false));
             emit f.captionsNeedRefresh();
         },
         One, CalculationOutcome::Failed},
        {"Calculate All of a second root without circuits: stopped", false,
         [](frmPiping& f) {
             auto u = makeUnit(PipePairUnit, QStringLiteral("PKey - 9"), 100, 2.0);
             u->name = QStringLiteral("Open");
             f.design.network.pipingUnits.push_back(u);
             f.design.network.tree.addNode({}, u->key, u->name, nodeImage(PipePairUnit, false));
             emit f.captionsNeedRefresh();
         },
         All, CalculationOutcome::Stopped},
        {"the engine raising an error inside Calculate", true,
         [](frmPiping& f) {
             f.design.flowRate[1] += 1;
             f.calculation()->processEvents = [] { cvn::raise(ErrOverflow); };
         },
         One, CalculationOutcome::Failed},
        {"the engine raising an error inside Calculate All", false,
         [](frmPiping& f) { f.calculation()->processEvents = [] { cvn::raise(ErrSubscript); }; }, All,
         CalculationOutcome::Failed},
        {"balancing valves from stale results", true, [](frmPiping& f) { f.design.flowRate[1] += 1; }, Valves,
         CalculationOutcome::Refused},
        {"balancing valves, never calculated", false, [](frmPiping&) {}, Valves, CalculationOutcome::Refused},
        {"Calculate with no flow", true,
         [](frmPiping& f) {
             for (int m = 0; m < 3; ++m)
                 f.design.flowRate[m] = 0;
         },
         One, CalculationOutcome::Refused},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        w = newWindow();
        buildNetwork(*w);
        if (c.calculatedFirst) {
            ASSERT_EQ(w->CalculateAllModes(), CalculationOutcome::Completed);
        }
        c.spoil(*w);
        emit w->panesNeedRefresh();
        const ResultsState state = w->resultsState();
        const std::string shown = summary(*w);
        const QStringList before = designLines(*w);
        const QStringList files = filesOnDisk();
        messages.clear();
        switch (c.command) {
        case One:
            w->cmdCalculate_Click(0);
            break;
        case All:
            w->CalculateAllModes();
            break;
        case Valves:
            w->BalanceValves();
            break;
        }
        EXPECT_EQ(w->lastOutcome(), c.outcome);
        EXPECT_EQ(w->resultsState(), state);
        EXPECT_EQ(summary(*w), shown);
        EXPECT_EQ(difference(designLines(*w), before), "") << "inputs and results as before the run";
        EXPECT_EQ(filesOnDisk(), files);
        if (c.outcome == CalculationOutcome::Refused) {
            EXPECT_FALSE(messages.isEmpty()) << "says why";
        }
    }
}

// Saved, closed and reopened through the real window: every input, the
// results on show, their state, the caption and the unsaved mark as they were.
TEST_F(PipingResultsState, ReopenedDesignsShowWhatTheyShowedWhenSaved) {
    struct Case {
        const char* what;
        double flow;
        bool calculate;
        bool thenChangeAnInput;
        bool metric;
        QString caption;
        bool pump; // a circulation pump on the header, and a peak load
    };
    const Case cases[] = {
        {"never calculated", 20, false, false, false, QString(), false},
        {"calculated, current", 20, true, false, false, QString(), false},
        {"calculated, current, pump", 22, true, false, false, QString(), true},
        {"calculated, current, metric", 30, true, false, true, QStringLiteral("Site A"), true},
        {"calculated, then an input changed", 25, true, true, false, QStringLiteral("North field"), true},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        w = newWindow();
        buildNetwork(*w, c.flow);
        if (c.pump) {
            w->design.network.AddCirculationPump(QStringLiteral("PKey - 0"), 0);
            w->design.analytic.peakLoad = 120;
        }
        w->MetricCheck()->setChecked(c.metric);
        w->design.importedSystemCaption = c.caption;
        if (!c.caption.isEmpty())
            w->setWindowTitle(GetResourceText(12000) + QStringLiteral(" - ") + c.caption);
        if (c.calculate) {
            ASSERT_EQ(w->CalculateAllModes(), CalculationOutcome::Completed);
        }
        if (c.thenChangeAnInput) {
            w->design.flowRate[1] = 2 * c.flow;
            w->showDerivedState(); // as after the user's change
        }
        const QString path = QDir(docs.path()).filePath(QStringLiteral("design%1.qfd").arg(++n));
        ASSERT_TRUE(w->savePipingFile(path));
        EXPECT_FALSE(w->changed()) << "a successful save leaves no unsaved change";
        messages.clear();
        EXPECT_EQ(w->QuerySaveBeforeClosing(), 0);
        EXPECT_TRUE(messages.isEmpty()) << "no save question right after a save";

        other = newWindow();
        other->MetricCheck()->setChecked(c.metric);
        ASSERT_TRUE(other->openPipingFile(path)) << messages.join('\n').toStdString();
        EXPECT_EQ(difference(designLines(*other), designLines(*w)), "");
        EXPECT_EQ(other->resultsState(), w->resultsState());
        EXPECT_EQ(other->resultsState(), !c.calculate          ? ResultsState::None
                                         : c.thenChangeAnInput ? ResultsState::Stale
                                                               : ResultsState::Current);
        EXPECT_EQ(other->calculationStale(), w->calculationStale());
        EXPECT_EQ(summary(*other), summary(*w));
        EXPECT_EQ(other->windowTitle(), w->windowTitle());
        EXPECT_FALSE(other->changed());
        // Results are stored as the run left them (15 significant digits),
        // never read back from the labels that round them.
        expectStoredExactly(w->resultsRecord().value(), other->resultsRecord().value());
        if (c.calculate) {
            EXPECT_GT(w->resultsRecord().value().systemPurgeFlowRate, 0);
            EXPECT_GT(w->resultsRecord().value().systemPurgePressureDrop, 0);
        }
        if (c.pump) {
            // The pump page and the summary give one duty: the pump's power is
            // the run's system power at peak load, in kW.
            ASSERT_EQ(other->design.network.circPumpCount(), 1);
            const CirculationPumpInfo& pump = *other->design.network.circPump[0];
            EXPECT_NEAR(pump.pumpPower, w->resultsRecord().value().systemPumpPower[0] * units::KwPerHp,
                        1e-12 * pump.pumpPower);
            EXPECT_GT(pump.pumpPower, 0);
            EXPECT_EQ(pump.pressureDrop, asStored(w->design.network.circPump[0]->pressureDrop));
        }
    }
}

// Files written before the results, or before the system purge values, were
// kept: the first open with none; the second with the purge values as the
// run found them (the purge flow, the first root's purge head).
TEST_F(PipingResultsState, OlderFilesOpen) {
    buildNetwork(*w);
    const std::string uncalculated = summary(*w);
    ASSERT_EQ(w->CalculateAllModes(), CalculationOutcome::Completed);
    const std::string calculated = summary(*w);
    const QString path = QDir(docs.path()).filePath(QStringLiteral("older.qfd"));
    ASSERT_TRUE(w->savePipingFile(path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"));
    file.close();
    auto cutAt = [&](const QString& marker) {
        const qsizetype at = lines.indexOf(marker);
        EXPECT_GT(at, 0) << marker.toStdString();
        QFile out(path);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write((lines.mid(0, at).join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8());
    };

    cutAt(QStringLiteral("Results"));
    other = newWindow();
    ASSERT_TRUE(other->openPipingFile(path)) << messages.join('\n').toStdString();
    EXPECT_EQ(other->resultsState(), ResultsState::None);
    EXPECT_EQ(other->currentResults(), nullptr);
    EXPECT_EQ(summary(*other), uncalculated);

    cutAt(QStringLiteral("System Purge"));
    other = newWindow();
    ASSERT_TRUE(other->openPipingFile(path)) << messages.join('\n').toStdString();
    ASSERT_EQ(other->resultsState(), ResultsState::Current);
    const HydraulicResults& r = other->resultsRecord().value();
    // Calculate All leaves the purge flow it settled on in the design.
    EXPECT_EQ(r.systemPurgeFlowRate, asStored(w->resultsRecord().value().systemPurgeFlowRate));
    EXPECT_EQ(r.systemPurgePressureDrop, asStored(w->resultsRecord().value().systemPurgePressureDrop));
    EXPECT_EQ(summary(*other), calculated);
}

// The pump list steers the run: a pump added, copied or removed makes the
// results stale and the design unsaved. The purge options say how the next
// run goes (the flow it adjusts and the sizes it picks are inputs of their
// own); ticking them changes no result and nothing a save writes.
TEST_F(PipingResultsState, PumpsMakeTheResultsStaleAndThePurgeOptionsNothing) {
    buildNetwork(*w);
    const QString path = QDir(docs.path()).filePath(QStringLiteral("pumps.qfd"));
    const struct {
        const char* what;
        std::function<void()> act;
        bool changes;
    } cases[] = {
        {"Auto Flow", [&] { w->fluidPanel->chkAutoFlow->click(); }, false},
        {"Auto Size", [&] { w->fluidPanel->chkAutoSize->click(); }, false},
        {"Auto Size back", [&] { w->fluidPanel->chkAutoSize->click(); }, false},
        {"Auto Flow back", [&] { w->fluidPanel->chkAutoFlow->click(); }, false},
        {"a new pump", [&] { w->pumpPanel->PICircPumpNewCommand->click(); }, true},
        {"a copied pump", [&] { w->pumpPanel->PICircPumpCopyCommand->click(); }, true},
        {"a pump removed", [&] { w->pumpPanel->PICircPumpRemoveCommand->click(); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(w->CalculateAllModes(), CalculationOutcome::Completed) << messages.join('\n').toStdString();
        ASSERT_TRUE(w->savePipingFile(path));
        ASSERT_FALSE(w->changed());
        c.act();
        QApplication::processEvents();
        EXPECT_EQ(w->resultsState(), c.changes ? ResultsState::Stale : ResultsState::Current);
        EXPECT_EQ(w->changed(), c.changes);
        EXPECT_EQ(w->calculationStale(), c.changes) << "the Calculate button shows it";
        EXPECT_EQ(w->PISaveCommand->isEnabled(), c.changes) << "the Save button shows it";
    }
}

// A stale design's summary keeps its numbers, marked; a single Calculate of
// the peak-load mode shows no purge numbers as current.
TEST_F(PipingResultsState, StaleSummaryKeepsItsNumbersMarked) {
    buildNetwork(*w);
    w->cmdCalculate[0]->click();
    ASSERT_EQ(w->lastOutcome(), CalculationOutcome::Completed) << messages.join('\n').toStdString();
    EXPECT_EQ(label(*w, "lblResultsPurgeFlowRate_1"), QStringLiteral("--"));
    EXPECT_EQ(label(*w, "lblResultsPurgePressureDrop_1"), QStringLiteral("--"));
    const QString head = label(*w, "lblResultsSystemPressureDrop_1");
    EXPECT_EQ(head, QStringLiteral("12.9")); // the hand network's pump head, 12.896 ft
    w->fluidPanel->FLFlowRateText[1]->setText(QStringLiteral("25"));
    ASSERT_EQ(w->resultsState(), ResultsState::Stale);
    emit w->panesNeedRefresh();
    auto* shown = w->findChild<QLabel*>(QStringLiteral("lblResultsSystemPressureDrop_1"));
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->text(), head);
    EXPECT_EQ(shown->palette().color(QPalette::WindowText), QColor(150, 150, 150));
}

// The purge flow a run adjusts to the target velocity has more digits than
// the flow box reads (two decimals). Typed back after another flow, as the
// box shows it or to every digit, it is the run's figure again: the results
// are current and nothing asks to be saved.
TEST_F(PipingResultsState, APurgeFlowTheRunAdjustedTypedBackIsTheRunsAgain) {
    buildNetwork(*w);
    const QString path = QDir(docs.path()).filePath(QStringLiteral("purge.qfd"));
    w->fluidPanel->chkAutoFlow->setChecked(true);
    w->cmdCalculate[0]->click();
    ASSERT_EQ(w->lastOutcome(), CalculationOutcome::Completed) << messages.join('\n').toStdString();
    const double adjusted = w->design.flowRate[PurgeFlowMode];
    ASSERT_NE(adjusted, 20.0) << "the run adjusted the purge flow";
    ASSERT_NE(std::round(adjusted * 100) / 100, adjusted) << "a figure of more than two decimals";
    w->fluidPanel->chkAutoFlow->setChecked(false); // the box takes entries again
    ASSERT_TRUE(w->savePipingFile(path));
    ASSERT_EQ(w->resultsState(), ResultsState::Current);
    QLineEdit* box = w->fluidPanel->FLFlowRateText[PurgeFlowMode];
    ASSERT_TRUE(box->isEnabled());
    const QString shown = box->text();
    for (const QString& back : {shown, QString::number(adjusted, 'g', 17)}) {
        SCOPED_TRACE(back.toStdString());
        cvn::test::typeAndLeave(box, QStringLiteral("30"));
        ASSERT_EQ(w->design.flowRate[PurgeFlowMode], 30.0);
        ASSERT_EQ(w->resultsState(), ResultsState::Stale);
        cvn::test::typeAndLeave(box, back);
        EXPECT_EQ(w->design.flowRate[PurgeFlowMode], adjusted);
        EXPECT_EQ(w->resultsState(), ResultsState::Current);
        EXPECT_FALSE(w->changed());
    }
    // A flow a hundredth above it is another flow, held as typed.
    cvn::test::typeAndLeave(box, QString::number(std::round(adjusted * 100) / 100 + 0.01, 'f', 2));
    EXPECT_NE(w->design.flowRate[PurgeFlowMode], adjusted);
    EXPECT_EQ(w->resultsState(), ResultsState::Stale);
}
