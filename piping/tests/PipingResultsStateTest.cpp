// The piping window's results record: only a completed run makes results
// current; a refused, stopped or failed run shows nothing new, keeps the
// state and the inputs, and writes no file; an input change makes them
// stale; the data file keeps the record and its state, so a reopened design
// shows what it showed when saved. The unsaved-changes mark is its own state.
#include "HydraulicsTestNetwork.h"

#include "common/ui/MessageBox.h"
#include "piping/core/PipingFiles.h"
#include "piping/ui/PipingFluidPanel.h"
#include "piping/ui/frmPiping.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

using namespace cvn;
using namespace cvn::piping;
using namespace cvn::piping::test;

namespace {

// The summary labels whose texts a reopened window must show again.
const char* const kSummaryLabels[] = {"lblResultsSystemPressureDrop_1", "lblResultsNumberofCircuits_1",
                                      "lblResultsTotalPipeLength_1",    "lblResultsReynoldsRange_1",
                                      "lblResultsSystemFlowRate_1",     "lblTotalCircPumpPower_1"};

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
        for (auto& window : {std::ref(w), std::ref(other)})
            if (window.get()) window.get()->setChanged(false);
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
    // 20 gpm: 13.871 ft of head per circuit and 3.468 ft in the header.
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
        QStringList lines = pipingDataFileLines(window.design, &window.resultsRecord());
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
    EXPECT_EQ(w->resultsRecord().state(), ResultsState::None);
    w->MarkCalculationStale();
    w->cmdCalculate[0]->click();
    ASSERT_EQ(w->lastOutcome(), CalculationOutcome::Completed) << messages.join('\n').toStdString();
    EXPECT_TRUE(w->resultsRecord().isCurrent());
    EXPECT_FALSE(w->calculationStale());
    // Peak load: 13.871 ft of head in each circuit plus 3.468 ft in the header.
    EXPECT_EQ(label(*w, "lblResultsSystemPressureDrop_1"), QStringLiteral("17.3"));
    w->MarkCalculationStale();
    ASSERT_EQ(w->CalculateAllModes(), CalculationOutcome::Completed) << messages.join('\n').toStdString();
    EXPECT_TRUE(w->resultsRecord().isCurrent());
    EXPECT_FALSE(w->calculationStale()) << "no out-of-date mark right after a completed Calculate All";

    // An input changes: the results are stale and no longer shown as current.
    w->fluidPanel->FLFluidDensityText->setText(QStringLiteral("63"));
    emit w->fluidPanel->staleMarked();
    EXPECT_TRUE(w->resultsRecord().isStale());
    EXPECT_TRUE(w->calculationStale());
    EXPECT_EQ(w->currentResults(), nullptr);
}

// Runs that do not complete: nothing new on show, the state and the inputs
// as they were, no file written.
TEST_F(PipingResultsState, RunsThatDoNotCompleteShowNothingNew) {
    struct Case {
        const char* what;
        bool calculatedFirst;                  // current results before the run
        std::function<void(frmPiping&)> spoil; // what makes the run end early
        bool calculateAll;
        CalculationOutcome outcome;
    };
    const Case cases[] = {
        {"Calculate All stopped at its first check", true,
         [](frmPiping& f) { f.calculation()->processEvents = [&f] { f.cmdStopCalculation_Click(); }; }, true,
         CalculationOutcome::Stopped},
        {"Calculate All stopped, never calculated before", false,
         [](frmPiping& f) { f.calculation()->processEvents = [&f] { f.cmdStopCalculation_Click(); }; }, true,
         CalculationOutcome::Stopped},
        {"Calculate refused by the rules: density 0", true,
         [](frmPiping& f) {
             f.design.fluid.fluidDensity = 0;
             f.MarkCalculationStale();
         },
         false, CalculationOutcome::Refused},
        {"Calculate All refused by the rules: flow mode 7", true,
         [](frmPiping& f) {
             f.design.currentFlowMode = 7;
             f.MarkCalculationStale();
         },
         true, CalculationOutcome::Refused},
        {"Calculate with no flow", true,
         [](frmPiping& f) {
             for (int m = 0; m < 3; ++m)
                 f.design.flowRate[m] = 0;
             f.MarkCalculationStale();
         },
         false, CalculationOutcome::Refused},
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
        const ResultsState state = w->resultsRecord().state();
        const std::string shown = summary(*w);
        const QStringList before = designLines(*w);
        const QStringList files = filesOnDisk();
        messages.clear();
        if (c.calculateAll)
            w->CalculateAllModes();
        else
            w->cmdCalculate_Click(0);
        EXPECT_EQ(w->lastOutcome(), c.outcome);
        EXPECT_EQ(w->resultsRecord().state(), state);
        EXPECT_EQ(summary(*w), shown);
        EXPECT_EQ(difference(designLines(*w), before), "") << "inputs and results as before the run";
        EXPECT_EQ(filesOnDisk(), files);
        if (c.outcome == CalculationOutcome::Refused) {
            EXPECT_FALSE(messages.isEmpty()) << "says why";
        }
        w->setChanged(false);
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
    };
    const Case cases[] = {
        {"never calculated", 20, false, false, false, QString()},
        {"calculated, current", 20, true, false, false, QString()},
        {"calculated, current, metric", 30, true, false, true, QStringLiteral("Site A")},
        {"calculated, then an input changed", 25, true, true, false, QStringLiteral("North field")},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        w = newWindow();
        buildNetwork(*w, c.flow);
        w->MetricCheck()->setChecked(c.metric);
        w->design.importedSystemCaption = c.caption;
        if (!c.caption.isEmpty())
            w->setWindowTitle(GetResourceText(12000) + QStringLiteral(" - ") + c.caption);
        if (c.calculate) {
            ASSERT_EQ(w->CalculateAllModes(), CalculationOutcome::Completed);
        }
        if (c.thenChangeAnInput) {
            w->design.flowRate[1] = 2 * c.flow;
            w->MarkCalculationStale();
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
        EXPECT_EQ(other->resultsRecord().state(), w->resultsRecord().state());
        EXPECT_EQ(other->calculationStale(), w->calculationStale());
        EXPECT_EQ(summary(*other), summary(*w));
        EXPECT_EQ(other->windowTitle(), w->windowTitle());
        EXPECT_FALSE(other->changed());
        if (c.calculate) {
            // Results are stored exactly, not as the labels round them.
            const HydraulicResults& a = w->resultsRecord().value();
            const HydraulicResults& b = other->resultsRecord().value();
            // Results are kept with 15 significant digits, far below any rounding on show.
            for (size_t m = 0; m < 3; ++m) {
                EXPECT_NEAR(a.systemPumpPower[m], b.systemPumpPower[m],
                            1e-13 * std::abs(a.systemPumpPower[m]));
                EXPECT_NEAR(a.maxModulePressureDrop[m], b.maxModulePressureDrop[m],
                            1e-13 * std::abs(a.maxModulePressureDrop[m]));
                EXPECT_NEAR(a.minCircuitReynoldsNumber[m], b.minCircuitReynoldsNumber[m],
                            1e-13 * std::abs(a.minCircuitReynoldsNumber[m]));
            }
            EXPECT_NEAR(a.purgeFlowRate, b.purgeFlowRate, 1e-13 * std::abs(a.purgeFlowRate));
        }
        w->setChanged(false);
        other->setChanged(false);
    }
}

// A design file written before results were stored opens with none.
TEST_F(PipingResultsState, OlderFilesOpenWithoutResults) {
    buildNetwork(*w);
    const std::string uncalculated = summary(*w);
    ASSERT_EQ(w->CalculateAllModes(), CalculationOutcome::Completed);
    const QString path = QDir(docs.path()).filePath(QStringLiteral("older.qfd"));
    savePipingDesign(w->design, path); // no record: the layout before results were kept
    other = newWindow();
    ASSERT_TRUE(other->openPipingFile(path));
    EXPECT_EQ(other->resultsRecord().state(), ResultsState::None);
    EXPECT_EQ(other->currentResults(), nullptr);
    EXPECT_EQ(summary(*other), uncalculated);
}
