// The results a borehole window shows are the design's own: those of its last
// completed run (current), marked stale after an input change, or none. Real
// borehole windows linked to a real Average Block Loads window are
// calculated by each method, saved, closed and opened again; and runs that
// are refused, fail or are cancelled leave the results, their state and the
// result files as they were.
#include "borehole/core/BoreholeDefaults.h"
#include "borehole/core/BoreholeDesignFile.h"
#include "borehole/core/EnergyPlusFile.h"
#include "borehole/tests/LinkedDesignFixture.h"
#include "borehole/tests/charts/DesignModuleSources.h"
#include "borehole/ui/BHReportSource.h"
#include "borehole/ui/calc/BHCalculationPanel.h"
#include "borehole/ui/frmBHDesign.h"
#include "charts/ui/ChartControl.h"
#include "charts/ui/ChartHost.h"
#include "charts/ui/frmEcGraph2D.h"
#include "common/core/Folders.h"
#include "common/ui/FileDialogs.h"
#include "common/ui/InputWidgets.h"
#include "common/ui/MessageBox.h"
#include "reports/core/ReportPreparation.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDirIterator>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QTimer>
#include <gtest/gtest.h>

#include <cmath>
#include <map>

using namespace cvn;

namespace {

// The bore count beside the rows: that of the rows held, an input.
const char* const kBoreCountBesideTheRows[] = {"CABoreholeNumberLabel_4", "CABoreholeNumberLabel_6"};

// Every results label of the panel by name (captions and values); the
// hybrid sliders' percentages and the bore count beside the rows are inputs.
std::map<QString, QString> resultLabels(QWidget* w) {
    std::map<QString, QString> s;
    for (QLabel* l : w->findChildren<QLabel*>())
        if (l->objectName().startsWith(QLatin1String("CA")) &&
            !l->objectName().startsWith(QLatin1String("CAPercent")))
            s[l->objectName()] = l->text();
    for (const char* n : kBoreCountBesideTheRows)
        s.erase(QString::fromLatin1(n));
    return s;
}

// Every box and choice of the window by name: the inputs on show.
std::map<QString, QString> inputsShown(QWidget* w) {
    std::map<QString, QString> s;
    for (QLineEdit* e : w->findChildren<QLineEdit*>())
        if (!e->objectName().isEmpty() && !e->objectName().startsWith(QLatin1String("qt_")))
            s[e->objectName()] = e->text();
    for (QComboBox* c : w->findChildren<QComboBox*>())
        if (!c->objectName().isEmpty()) s[c->objectName()] = c->currentText();
    for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
        if (b->isCheckable() && !b->objectName().isEmpty())
            s[b->objectName()] = b->isChecked() ? QStringLiteral("on") : QStringLiteral("off");
    return s;
}

// The files a run writes (result data, EnergyPlus object): name and time.
std::map<QString, QDateTime> resultFiles() {
    std::map<QString, QDateTime> files;
    QDirIterator it(documentsPath(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo f(it.next());
        if (f.suffix() == QLatin1String("idf") || f.fileName().endsWith(QLatin1String(".txt")) ||
            f.fileName().endsWith(QLatin1String(".csv")))
            files[f.absoluteFilePath()] = f.lastModified();
    }
    return files;
}

bool sameNumberText(const QString& a, const QString& b) {
    bool okA = false, okB = false;
    const double x = QString(a).remove(QLatin1Char(',')).toDouble(&okA);
    const double y = QString(b).remove(QLatin1Char(',')).toDouble(&okB);
    return okA && okB && x == y;
}

class ResultsRecordFixture : public test::LinkedDesignFixture {
public:
    // Yes to the hourly run's question, No to everything else.
    int answer(const MsgBoxCall& c) override {
        return (c.style & 7) == vbYesNoCancel ? int(vbYes) : int(vbNo);
    }
    BoreholeDesign& held(frmBHDesign* w) const { return w->design(); }
    void chooseMethod(int method) {
        auto* box = in<QComboBox>(design, QStringLiteral("CATimeModeCbox_1"));
        box->setCurrentIndex(method);
        emit box->activated(method);
    }
    void calculate(frmBHDesign* w) {
        messages.clear();
        click(w, QStringLiteral("CACalculateCommand_1"));
    }
};

// ---- Save, close and reopen ------------------------------------------------------------

struct RoundTripCase {
    const char* name;
    int method;       // 0 Design Day, 1 Monthly, 2 Hourly
    bool fixedLength; // Design Day in fixed length mode (the time-step methods always are)
    int hybridShare;  // cooling share of the hybrid system, percent (0: none)
    bool metric;
};

void PrintTo(const RoundTripCase& c, std::ostream* os) {
    *os << c.name;
}

const RoundTripCase kRoundTrips[] = {
    {"DesignDaySizedEnglish", 0, false, 0, false},     {"DesignDaySizedHybridMetric", 0, false, 35, true},
    {"DesignDayFixedLengthMetric", 0, true, 0, true},  {"DesignDayHybridEnglish", 0, false, 30, false},
    {"DesignDayFixedHybridMetric", 0, true, 20, true}, {"MonthlyEnglish", 1, true, 0, false},
    {"MonthlyHybridMetric", 1, true, 25, true},        {"HourlyMetric", 2, true, 0, true},
    {"HourlyHybridEnglish", 2, true, 15, false},
};

class ResultsRoundTripTest : public ResultsRecordFixture,
                             public ::testing::WithParamInterface<RoundTripCase> {};

TEST_P(ResultsRoundTripTest, ReopenedDesignShowsWhatItShowedWhenSaved) {
    const RoundTripCase c = GetParam();
    enterBlockLoads(c.method == 2);
    if (HasFatalFailure()) return;
    newLinkedDesign();
    host.activeCaption = design->Caption();
    design->MetricCheckBox->setChecked(c.metric);
    if (c.method == 2) type(design, QStringLiteral("SOTimeText_2"), QStringLiteral("1")); // a year of hours
    // The user's road: a Design Day sizing first, then the length mode, the
    // method and the hybrid share, then Calculate.
    calculate(design);
    ASSERT_TRUE((resultsStateOf(held(design)) == ResultsState::Current))
        << messages.join(QStringLiteral(" | ")).toStdString();
    if (c.method == 0 && c.fixedLength) click(design, QStringLiteral("PAFixedLengthModeCheck"));
    if (c.method != 0) chooseMethod(c.method);
    if (c.hybridShare != 0) {
        auto* slider = in<QSlider>(design, QStringLiteral("CAHybridSlider_0"));
        slider->setValue(c.hybridShare);
    }
    calculate(design);
    const BoreholeDesign& before = held(design);
    ASSERT_TRUE((resultsStateOf(before) == ResultsState::Current))
        << messages.join(QStringLiteral(" | ")).toStdString();
    // A second identical Calculate gives identical results.
    const BoreholeResults first = before.results.value();
    calculate(design);
    ASSERT_TRUE((resultsStateOf(before) == ResultsState::Current));
    for (int m = 0; m < 2; ++m) {
        const BoreholeResults& again = before.results.value();
        EXPECT_NEAR(shownTotalLength(again, m), shownTotalLength(first, m),
                    1e-9 * shownTotalLength(first, m));
        // The fixed field's inlet temperature converges to 0.1 F; the second
        // run starts where the first left the loads window's pumps.
        EXPECT_NEAR(again.inletTemp[m], first.inletTemp[m], 0.01);
        EXPECT_NEAR(again.peakLoad[m], first.peakLoad[m], 1e-9 * std::abs(first.peakLoad[m]));
        EXPECT_EQ(again.methods.savedNumOfBoreholes[c.method], first.methods.savedNumOfBoreholes[c.method]);
    }
    ASSERT_EQ(before.timeModeValue, c.method);
    ASSERT_EQ(before.fixedLengthMode, c.method != 0 || c.fixedLength);
    ASSERT_EQ(before.results.value().method, c.method);
    const std::map<QString, QString> labels = resultLabels(design);
    const std::map<QString, QString> inputs = inputsShown(design);
    const BoreholeResults results = before.results.value();
    ASSERT_GT(shownTotalLength(results, 0) + shownTotalLength(results, 1), 0.0);
    // The panel shows the record: its length, in the unit shown.
    const double length = std::max(shownTotalLength(results, 0), shownTotalLength(results, 1));
    const double lengthShown = std::max(shown(design, QStringLiteral("CATotalLengthLabel_0")),
                                        shown(design, QStringLiteral("CATotalLengthLabel_1")));
    EXPECT_NEAR(lengthShown, c.metric ? length * 0.3048 : length, 0.05 + 1e-9);
    // The hand-over to finance is the length on show.
    EXPECT_DOUBLE_EQ(std::max(design->GetL(0), design->GetL(1)), length);

    const QString zoneFile = joinPath(documentsPath(), QStringLiteral("Block.zon"));
    setFileDialogAnswerer([zoneFile](const FileDialogCall&) { return zoneFile; });
    setMsgBoxAnswerer([](const MsgBoxCall&) { return int(vbYes); });
    ASSERT_EQ(design->checkZoneFile(), int(vbYes));
    const QString path = joinPath(documentsPath(), QStringLiteral("Field.cvn"));
    ASSERT_TRUE(design->saveCVNFile(path));
    const QStringList saved = boreholeDesignFileLines(before);
    const BoreholeDesign savedDesign = before;
    delete design;
    design = nullptr;

    StandaloneDesignHost openHost;
    openHost.opening = true;
    openHost.openingFile = path;
    openHost.avgBlockWindow = loads;
    openHost.metric = c.metric;
    messages.clear();
    setMsgBoxAnswerer([this](const MsgBoxCall& m) {
        messages << m.text;
        return int(vbNo);
    });
    reopened = new frmBHDesign(&openHost);
    reopened->setTransferPauseMs(0);
    reopened->setMyID(1);
    reopened->Form_Load();
    ASSERT_TRUE(reopened->openedOk());
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QStringLiteral(" | ")).toStdString();
    const BoreholeDesign& after = held(reopened);

    // The state, the record and the method, exactly.
    EXPECT_TRUE((resultsStateOf(after) == ResultsState::Current));
    EXPECT_EQ(after.results.value(), results);
    EXPECT_EQ(after.timeModeValue, c.method);
    EXPECT_EQ(after.fixedLengthMode, savedDesign.fixedLengthMode);
    EXPECT_EQ(after.cbHybridOn, savedDesign.cbHybridOn);
    EXPECT_EQ(after.hybridLoadPercent, savedDesign.hybridLoadPercent);
    EXPECT_EQ(after.numberOfBoreholes, savedDesign.numberOfBoreholes);
    EXPECT_NEAR(after.fixedBoreLength, savedDesign.fixedBoreLength, 1e-9 * savedDesign.fixedBoreLength);
    EXPECT_EQ(after.numberOfYears, savedDesign.numberOfYears);
    EXPECT_EQ(boreholeDesignFileLines(after), saved);
    // Every results label and every input as they were on screen.
    if (reopened->metricCheck() == c.metric) {
        const std::map<QString, QString> labelsAfter = resultLabels(reopened);
        for (const auto& [name, text] : labels) {
            const auto it = labelsAfter.find(name);
            ASSERT_NE(it, labelsAfter.end()) << name.toStdString();
            EXPECT_EQ(it->second, text) << name.toStdString();
        }
        // Every box, the disabled ones too: in fixed length mode and the
        // time-step methods the inlet boxes show what the design holds.
        const std::map<QString, QString> inputsAfter = inputsShown(reopened);
        for (const auto& [name, text] : inputs) {
            const auto it = inputsAfter.find(name);
            ASSERT_NE(it, inputsAfter.end()) << name.toStdString();
            if (sameNumberText(it->second, text)) continue; // "50" typed shows as "50.0" when read back
            EXPECT_EQ(it->second, text) << name.toStdString();
        }
    } else {
        ADD_FAILURE() << "the reopened window shows other units";
    }
    // The Calculate buttons show current results, so a report prints.
    EXPECT_EQ(reopened->findChild<QPushButton*>(QStringLiteral("CACalculateCommand_0"))
                  ->palette()
                  .color(QPalette::Button),
              QApplication::palette().color(QPalette::Button));
    // Calculate in the reopened window gives the same field, with or without
    // a hybrid share.
    messages.clear();
    click(reopened, QStringLiteral("CACalculateCommand_1"));
    EXPECT_TRUE((resultsStateOf(after) == ResultsState::Current))
        << messages.join(QStringLiteral(" | ")).toStdString();
    for (int m = 0; m < 2; ++m) {
        EXPECT_NEAR(shownTotalLength(after.results.value(), m), shownTotalLength(results, m),
                    1e-6 * std::max(1.0, shownTotalLength(results, m)))
            << m;
        EXPECT_NEAR(after.results.value().inletTemp[m], results.inletTemp[m], 1e-6) << m;
    }
}

INSTANTIATE_TEST_SUITE_P(Designs, ResultsRoundTripTest, ::testing::ValuesIn(kRoundTrips),
                         [](const ::testing::TestParamInfo<RoundTripCase>& i) {
                             return std::string(i.param.name);
                         });

// An older design file holds no results: it opens with none, in Design Day.
TEST(BoreholeResultsFile, OlderFileWithoutResultsOpensWithNone) {
    BoreholeDesign d;
    applyBuiltInDefaults(d, false, documentsPath()); // values the reader's rules take
    d.timeModeValue = 1;
    d.results.take(BoreholeResults{}, inputsDigest(d));
    QStringList lines = boreholeDesignFileLines(d);
    ASSERT_TRUE(lines[0].endsWith(QLatin1String("10.6")));
    // The same file as version 10.0 wrote it: the method, the record's
    // lines with its governing year and its units' capacities at the peak
    // step, the two digests and the split of the loads (six lines) are not
    // there.
    const int recordLines = 6 + 1 + 1 + 1 + 2 + 4 + 4 + 3 + [] {
        int n = 0;
        BoreholeResults r;
        forEachResultNumber(r, [&n](double&) { ++n; });
        return n;
    }();
    lines = lines.mid(0, lines.size() - recordLines);
    lines[0] = QStringLiteral("Corvane Data File Version 10.0");
    BoreholeDesign opened;
    opened.results.take(BoreholeResults{}, inputsDigest(opened));
    const DesignFileResult r = readBoreholeDesignLines(lines, opened, QString(), QStringLiteral("old.cvn"));
    ASSERT_TRUE(r.ok) << r.message.toStdString();
    EXPECT_EQ(resultsStateOf(opened), ResultsState::None);
    EXPECT_EQ(opened.timeModeValue, 0);
}

// The record is kept exactly (not to the 15 digits of the input lines), and
// a state word the reader does not know refuses the file, naming the line.
TEST(BoreholeResultsFile, RecordIsKeptExactlyAndABadStateIsRefused) {
    BoreholeDesign d;
    applyBuiltInDefaults(d, false, documentsPath()); // values the reader's rules take
    d.timeModeValue = 2;
    d.fixedLengthMode = true; // as the Hourly method runs
    BoreholeResults r;
    r.method = 2;
    r.fixedLengthMode = true;
    r.numberOfBoreholes = 24;
    r.fixedBoreLength = 274.12345678901234;
    r.totalLength = {2352.1000000000004, 1.0 / 3.0};
    r.annualEnergy = {1.05e4 + 1e-9, 0.1 + 0.2};
    r.methods.savedNumOfBoreholes[2] = 24;
    r.methods.savedTotalLength[0][2] = 6579.0 / 7.0;
    for (const ResultsState state : {ResultsState::Current, ResultsState::Stale}) {
        // Current: the run of the inputs d holds; stale: read so.
        if (state == ResultsState::Current)
            d.results.take(r, inputsDigest(d));
        else
            d.results.restore(r, state);
        BoreholeDesign opened;
        const DesignFileResult res = readBoreholeDesignLines(boreholeDesignFileLines(d), opened, QString());
        ASSERT_TRUE(res.ok) << res.message.toStdString();
        EXPECT_EQ(resultsStateOf(opened), state);
        EXPECT_EQ(opened.results.value(), r);
        EXPECT_EQ(opened.timeModeValue, 2);
    }
    QStringList lines = boreholeDesignFileLines(d);
    const int stateLine = int(lines.indexOf(QStringLiteral("stale")));
    ASSERT_GT(stateLine, 0);
    lines[stateLine] = QStringLiteral("fresh");
    BoreholeDesign opened;
    const DesignFileResult res = readBoreholeDesignLines(lines, opened, QString(), QStringLiteral("x.cvn"));
    EXPECT_FALSE(res.ok);
    EXPECT_TRUE(res.message.contains(QString::number(stateLine + 1))) << res.message.toStdString();
    EXPECT_EQ(resultsStateOf(opened), ResultsState::None);
}

// ---- Runs that show nothing new ----------------------------------------------------------

struct NoResultCase {
    const char* name;
    // What the user does to the calculated design before the run.
    std::function<void(ResultsRecordFixture&, frmBHDesign&)> prepare;
    // The run itself (a Calculate unless given).
    std::function<void(ResultsRecordFixture&, frmBHDesign&)> run;
    bool saysWhy = true; // a message says why
};

void PrintTo(const NoResultCase& c, std::ostream* os) {
    *os << c.name;
}

void setField(frmBHDesign& w, int bores, double length) {
    BoreholeDesign& d = w.design();
    d.patternRows = {double(bores), 1.0};
    d.numberOfBoreholes = int16_t(bores);
    d.fixedLengthMode = true;
    d.fixedBoreLength = length;
    d.gFunctionStale = true;
}

const NoResultCase kNoResults[] = {
    {"ZeroBoreholes", [](ResultsRecordFixture&, frmBHDesign& w) { w.design().numberOfBoreholes = 0; }, {}},
    {"FieldCannotCarryTheLoads1x100ft",
     [](ResultsRecordFixture&, frmBHDesign& w) { setField(w, 1, 100); },
     {}},
    {"FieldCannotCarryTheLoads1x20ft", [](ResultsRecordFixture&, frmBHDesign& w) { setField(w, 1, 20); }, {}},
    {"FieldCannotCarryTheLoads2x150ft",
     [](ResultsRecordFixture&, frmBHDesign& w) { setField(w, 2, 150); },
     {}},
    {"FixedLengthOfAThousandthFoot",
     [](ResultsRecordFixture&, frmBHDesign& w) { setField(w, 24, 0.001); },
     {}},
    {"HybridTakesTheWholeLoad",
     [](ResultsRecordFixture&, frmBHDesign& w) {
         w.design().hybridLoadPercent = {100.0, 100.0};
     },
     [](ResultsRecordFixture&, frmBHDesign& w) {
         // The hybrid recalculation the slider starts.
         w.design().hybridRecalculation = true;
         static_cast<BHCalculationPanel*>(w.calculationSide())->calculation().calculate(0);
         w.design().hybridRecalculation = false;
     }},
    {"HourlyQuestionAnsweredNo",
     [](ResultsRecordFixture&, frmBHDesign&) {
         setMsgBoxAnswerer([](const MsgBoxCall&) { return int(vbNo); });
     },
     [](ResultsRecordFixture&, frmBHDesign& w) {
         static_cast<BHCalculationPanel*>(w.calculationSide())->calculation().hourlySimulation();
     },
     false},
    {"ByYearGraphCancelled", [](ResultsRecordFixture&, frmBHDesign& w) { w.design().numberOfYears = 3; },
     [](ResultsRecordFixture&, frmBHDesign& w) {
         QTimer::singleShot(0, w.cmdCancelHrly, [&w] { w.cmdCancelHrly->click(); });
         w.CATimeNewGraphCommand_Click(1);
     },
     false},
};

class NoResultRunTest : public ResultsRecordFixture, public ::testing::WithParamInterface<NoResultCase> {};

TEST_P(NoResultRunTest, ShowsNothingNewKeepsTheStateAndWritesNoFile) {
    const NoResultCase& c = GetParam();
    enterBlockLoads();
    if (HasFatalFailure()) return;
    newLinkedDesign();
    calculate(design);
    BoreholeDesign& d = design->design();
    ASSERT_TRUE((resultsStateOf(d) == ResultsState::Current))
        << messages.join(QStringLiteral(" | ")).toStdString();
    for (const bool staleFirst : {false, true}) {
        if (staleFirst) d.soilConductivity *= 1.01; // an input changed
        const BoreholeDesign inputs = d;
        const BoreholeResults results = d.results.value();
        const std::map<QString, QString> labels = resultLabels(design);
        const std::map<QString, QDateTime> files = resultFiles();
        const double loadsInlet[2] = {loads->inletTemp(0), loads->inletTemp(1)};
        const bh::SavedDesignResults methods = design->calculationSide()->savedDesignResults()
                                                   ? *design->calculationSide()->savedDesignResults()
                                                   : bh::SavedDesignResults{};
        c.prepare(*this, *design);
        // What the user changed gives the state the run must leave.
        const ResultsState state = resultsStateOf(d);
        messages.clear();
        if (c.run)
            c.run(*this, *design);
        else
            calculate(design);
        setMsgBoxAnswerer([this](const MsgBoxCall& m) {
            messages << m.text;
            return answer(m);
        });
        EXPECT_EQ(resultsStateOf(d), state) << "stale first " << staleFirst;
        EXPECT_EQ(d.results.value(), results) << "stale first " << staleFirst;
        EXPECT_EQ(*design->calculationSide()->savedDesignResults(), methods);
        EXPECT_EQ(resultLabels(design), labels) << "stale first " << staleFirst;
        for (const char* n : kBoreCountBesideTheRows) {
            QLabel* l = design->findChild<QLabel*>(QString::fromLatin1(n));
            ASSERT_NE(l, nullptr) << n;
            EXPECT_EQ(l->text(), QString::number(d.numberOfBoreholes)) << n << " stale first " << staleFirst;
        }
        EXPECT_EQ(resultFiles(), files) << "stale first " << staleFirst;
        if (c.saysWhy) {
            EXPECT_FALSE(messages.isEmpty()) << "no reason given";
        }
        // The loads window keeps its own inlet temperatures.
        EXPECT_EQ(loads->inletTemp(0), loadsInlet[0]);
        EXPECT_EQ(loads->inletTemp(1), loadsInlet[1]);
        // The design's inputs go back to what they were for the next case.
        const bool settingUnits = d.settingUnits;
        d = inputs;
        d.settingUnits = settingUnits;
    }
}

INSTANTIATE_TEST_SUITE_P(Runs, NoResultRunTest, ::testing::ValuesIn(kNoResults),
                         [](const ::testing::TestParamInfo<NoResultCase>& i) {
                             return std::string(i.param.name);
                         });

// A design never calculated shows no numbers and says so on a report; an
// input change after a run marks the results stale without changing them.
TEST_F(ResultsRecordFixture, NewDesignShowsNoNumbersAndInputChangesMarkStale) {
    enterBlockLoads();
    if (HasFatalFailure()) return;
    newLinkedDesign();
    const BoreholeDesign& d = design->designValues();
    EXPECT_EQ(resultsStateOf(d), ResultsState::None);
    EXPECT_TRUE(in<QLabel>(design, QStringLiteral("CATotalLengthLabel_0"))->text().isEmpty());
    EXPECT_TRUE(in<QLabel>(design, QStringLiteral("CAUnitInletLabel_0"))->text().isEmpty());
    EXPECT_EQ(design->GetL(0), 0.0);
    calculate(design);
    ASSERT_TRUE((resultsStateOf(d) == ResultsState::Current));
    const BoreholeResults results = d.results.value();
    // Fixed length ticked after a sizing: the results are stale, not changed.
    click(design, QStringLiteral("PAFixedLengthModeCheck"));
    EXPECT_TRUE((resultsStateOf(d) == ResultsState::Stale));
    EXPECT_EQ(d.results.value(), results);
    calculate(design);
    EXPECT_TRUE((resultsStateOf(d) == ResultsState::Current));
}

} // namespace

namespace {

// A design saved in Hourly and opened again, switched to Design Day and
// sized: its graph button charts the inlet temperatures by year, in the
// chart titled for them, with a point for every month of the prediction time.
TEST_F(ResultsRecordFixture, ReopenedHourlyDesignChartsDesignDayByYear) {
    enterBlockLoads(true);
    if (HasFatalFailure()) return;
    newLinkedDesign();
    host.activeCaption = design->Caption();
    chooseMethod(2);
    calculate(design);
    ASSERT_TRUE((resultsStateOf(held(design)) == ResultsState::Current))
        << messages.join(QStringLiteral(" | ")).toStdString();
    ASSERT_EQ(held(design).timeModeValue, 2);
    const QString zoneFile = joinPath(documentsPath(), QStringLiteral("Block.zon"));
    setFileDialogAnswerer([zoneFile](const FileDialogCall&) { return zoneFile; });
    setMsgBoxAnswerer([](const MsgBoxCall&) { return int(vbYes); });
    ASSERT_EQ(design->checkZoneFile(), int(vbYes));
    const QString path = joinPath(documentsPath(), QStringLiteral("Hourly.cvn"));
    ASSERT_TRUE(design->saveCVNFile(path));
    delete design;
    design = nullptr;

    StandaloneDesignHost openHost;
    openHost.opening = true;
    openHost.openingFile = path;
    openHost.avgBlockWindow = loads;
    setMsgBoxAnswerer([this](const MsgBoxCall& m) {
        messages << m.text;
        return int(vbNo);
    });
    reopened = new frmBHDesign(&openHost);
    reopened->setTransferPauseMs(0);
    reopened->setMyID(1);
    reopened->setCounter(1);
    reopened->Form_Load();
    ASSERT_TRUE(reopened->openedOk());
    reopened->setCaption(QStringLiteral("Borehole Design Project - Hourly.cvn"));
    ASSERT_EQ(held(reopened).timeModeValue, 2);

    StandaloneChartHost charts;
    setChartHost(&charts);
    DesignModuleResultsSource source(*reopened);
    charts.designs[{0, 1}] = {reopened->Caption(), &source, nullptr, reopened};
    struct Restore {
        ~Restore() {
            for (QWidget* top : QApplication::topLevelWidgets())
                if (top->objectName().startsWith(QLatin1String("frmEcGraph"))) delete top;
            setChartHost(nullptr);
        }
    } restore;

    design = reopened; // the method list and buttons of the reopened window
    reopened = nullptr;
    chooseMethod(0);
    ASSERT_EQ(held(design).timeModeValue, 0);
    // The sizing of the method chosen, then its graph button.
    calculate(design);
    ASSERT_TRUE((resultsStateOf(held(design)) == ResultsState::Current))
        << messages.join(QStringLiteral(" | ")).toStdString();
    auto* graph = in<QPushButton>(design, QStringLiteral("CATimeNewGraphCommand_1"));
    ASSERT_TRUE(graph->isVisibleTo(design));
    const double years = held(design).numberOfYears;
    messages.clear();
    graph->click();
    auto* chart = qobject_cast<frmEcGraph2D*>(charts.activeChildWindow());
    ASSERT_NE(chart, nullptr) << messages.join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(design->graphType(), 1);
    const ChartModel& model = chart->ecGraph1()->model();
    EXPECT_NE(model.title().text, GetResourceText(11802));
    EXPECT_EQ(model.title().text, GetResourceText(9041));
    ASSERT_GT(model.seriesCount(), 0);
    // The entering water curve: 12 steps a year over the prediction time,
    // from step 2 on (no hourly series of the saved run).
    EXPECT_EQ(model.series(0).points.size(), qsizetype(12 * years) - 1);
    // The method the user chose stays, and the design keeps its inputs.
    EXPECT_EQ(held(design).timeModeValue, 0);
    EXPECT_EQ(held(design).numberOfYears, years);
    EXPECT_TRUE((resultsStateOf(held(design)) == ResultsState::Current));
}

} // namespace

// ---- Every input, every outcome ------------------------------------------------------------

namespace {

// Controls the walk finds that are no input of the design: the unit switch
// shows the same design in other units.
// The design as its file holds it, with the members the file leaves out
// that a redraw once wrote.
QStringList designAsHeld(const BoreholeDesign& d) {
    QStringList lines = boreholeDesignFileLines(d);
    lines << QStringLiteral("circuits %1 across %2 down %3")
                 .arg(d.circuitNumber)
                 .arg(d.rowsAcross)
                 .arg(d.rowsDown);
    return lines;
}

class DesignStateFixture : public ResultsRecordFixture {
public:
    // A linked design calculated by the method, then saved: its results are
    // current and it holds nothing unsaved.
    void calculatedAndSaved(int method, bool metric = false) {
        enterBlockLoads(method == 2);
        if (HasFatalFailure()) return;
        newLinkedDesign();
        host.activeCaption = design->Caption();
        design->MetricCheckBox->setChecked(metric);
        if (method == 2) type(design, QStringLiteral("SOTimeText_2"), QStringLiteral("1"));
        calculate(design);
        ASSERT_TRUE((resultsStateOf(held(design)) == ResultsState::Current))
            << messages.join(QStringLiteral(" | ")).toStdString();
        if (method != 0) {
            chooseMethod(method);
            calculate(design);
            ASSERT_TRUE((resultsStateOf(held(design)) == ResultsState::Current))
                << messages.join(QStringLiteral(" | ")).toStdString();
        }
        save();
    }
    void save() {
        const QString zoneFile = joinPath(documentsPath(), QStringLiteral("Block.zon"));
        setFileDialogAnswerer([zoneFile](const FileDialogCall&) { return zoneFile; });
        setMsgBoxAnswerer([](const MsgBoxCall&) { return int(vbYes); });
        ASSERT_NE(design->checkZoneFile(), int(vbCancel)); // the loads saved first, or nothing to save
        ASSERT_TRUE(design->saveCVNFile(joinPath(documentsPath(), QStringLiteral("Field.cvn"))));
        design->setCurrentFileCheck(true);
        design->setFileName(QStringLiteral("Field.cvn"));
        setFileDialogAnswerer({});
        setMsgBoxAnswerer([this](const MsgBoxCall& c) {
            messages << c.text;
            return answer(c);
        });
        ASSERT_FALSE(design->hasUnsavedChanges());
    }
};

// What reads the design changes nothing of it: activation (of the design,
// and of the loads window then the design), every tab, redraws, every report
// option, a view switch and opening a neighbouring window leave the results,
// their state, the unsaved mark, the inputs and the result files as they were.
struct ReadingCase {
    const char* name;
    std::function<void(DesignStateFixture&, frmBHDesign&)> act;
};

const ReadingCase kReadings[] = {
    {"Activation", [](DesignStateFixture&, frmBHDesign& w) { w.Form_Activate(); }},
    {"LoadsWindowThenDesignActivated",
     [](DesignStateFixture& f, frmBHDesign& w) {
         f.loads->Form_Activate();
         w.Form_Activate();
         f.loads->Form_Activate();
         w.Form_Activate();
     }},
    {"EveryTab",
     [](DesignStateFixture&, frmBHDesign& w) {
         const int was = w.BHTabs->currentIndex();
         for (int i = 0; i < w.BHTabs->count(); ++i)
             w.BHTabs->setCurrentIndex(i);
         w.BHTabs->setCurrentIndex(was);
     }},
    {"Redraws",
     [](DesignStateFixture&, frmBHDesign& w) {
         w.calculationSide()->SetResultsCaptions();
         w.calculationSide()->ShowResults();
         w.ShowResults();
         (void)w.grab();
     }},
    {"EveryReportOption",
     [](DesignStateFixture& f, frmBHDesign& w) {
         for (int option = 0; option <= 5; ++option) {
             f.host.printOption = option;
             w.Print_Click();
             const std::optional<ProjectReportKind> kind = boreholeReportForOption(option, false);
             if (!kind) continue;
             const auto source = makeBoreholeReportSource(w);
             const ReportPreparation p = prepareBoreholeReport(*kind, *source, ReportLogo{}, 12000);
             // Design Day holds no time data for the temperature reports.
             const bool timeData = option < 3 || w.designValues().timeModeValue != 0;
             if (timeData) {
                 EXPECT_TRUE(p.notCalculated.isEmpty()) << option << " " << p.notCalculated.toStdString();
             }
             w.Form_Activate();
         }
     }},
    {"ResidentialViewAndBack",
     [](DesignStateFixture& f, frmBHDesign& w) {
         f.host.residential = true;
         w.Form_Activate();
         f.host.residential = false;
         w.Form_Activate();
     }},
};

struct ReadingParam {
    ReadingCase reading;
    int method;
    bool metric;
};

std::vector<ReadingParam> readingParams() {
    std::vector<ReadingParam> out;
    for (const ReadingCase& r : kReadings)
        for (const auto& [method, metric] : {std::pair{0, false}, std::pair{1, true}, std::pair{2, false}})
            out.push_back({r, method, metric});
    return out;
}

class ReadingChangesNothingTest : public DesignStateFixture,
                                  public ::testing::WithParamInterface<ReadingParam> {};

TEST_P(ReadingChangesNothingTest, ResultsStateInputsAndFilesStay) {
    const ReadingParam& p = GetParam();
    calculatedAndSaved(p.method, p.metric);
    if (HasFatalFailure()) return;
    struct Restore {
        ~Restore() {
            for (QWidget* top : QApplication::topLevelWidgets())
                if (top->objectName().startsWith(QLatin1String("frmEcGraph")) ||
                    top->objectName().startsWith(QLatin1String("frmCompare")))
                    delete top;
        }
    } restore;
    const BoreholeDesign& d = held(design);
    const BoreholeResults results = d.results.value();
    const QStringList inputs = designAsHeld(d);
    const std::map<QString, QDateTime> files = resultFiles();
    const std::map<QString, QString> labels = resultLabels(design);
    p.reading.act(*this, *design);
    EXPECT_TRUE((resultsStateOf(d) == ResultsState::Current));
    EXPECT_EQ(d.results.value(), results);
    EXPECT_FALSE(design->hasUnsavedChanges());
    EXPECT_EQ(designAsHeld(d), inputs);
    EXPECT_EQ(resultFiles(), files);
    EXPECT_EQ(resultLabels(design), labels);
}

std::string readingName(const ::testing::TestParamInfo<ReadingParam>& i) {
    static const char* const methods[] = {"DesignDay", "MonthlyMetric", "Hourly"};
    return std::string(i.param.reading.name) + methods[i.param.method];
}

void PrintTo(const ReadingParam& c, std::ostream* os) {
    *os << readingName({c, 0});
}

INSTANTIATE_TEST_SUITE_P(Readings, ReadingChangesNothingTest, ::testing::ValuesIn(readingParams()),
                         readingName);

} // namespace
