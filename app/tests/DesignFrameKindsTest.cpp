// What the three design windows do alike, run over every kind (borehole,
// horizontal, surface water) through the real windows: a behaviour added
// here runs for all three. The pull of every carried loads quantity, the
// closing questions, the reopen against a zone file changed on disk, kept
// loads, Calculate without loads, and the view and unit switches.

#include "DesignWindowsFixture.h"
#include "app/tests/ReaderOutcome.h"

#include "borehole/core/BoreholeDesignFile.h"
#include "common/core/LinkCaption.h"
#include "common/core/Resources.h"
#include "common/core/ResultsRecord.h"
#include "common/core/TextFile.h"
#include "common/tests/InputChanges.h"
#include "common/tests/RuleSweep.h"
#include "common/ui/MainWindowHost.h"
#include "designframe/core/DesignFrameTexts.h"
#include "designframe/core/LinkedLoads.h"
#include "designframe/tests/HeldLoadsInputs.h"
#include "designframe/ui/DesignFrame.h"
#include "loads/core/ZoneFile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QSet>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <vector>

using namespace cvn;
using namespace cvn::app::test;

namespace {

using DesignFrameKinds = DesignKinds;

} // namespace

INSTANTIATE_TEST_SUITE_P(Kinds, DesignFrameKinds, ::testing::ValuesIn(kDesignKindItems), kindName);

// ---- The pull ----------------------------------------------------------------------------------

namespace {

// A box of the Average Block Loads window, a value that changes what the
// design calculates, and what the design holds once it has pulled it.
struct LoadsEdit {
    const char* what;
    const char* box;
    double value;
    double (*held)(QWidget* design, QWidget* block);
};

const LoadsEdit kLoadsEdits[] = {
    {"cooling inlet", "LOInletTempText_0", 95,
     [](QWidget* d, QWidget*) { return DesignWindows::D(d)->inletTemp(0); }},
    {"heating inlet", "LOInletTempText_1", 36,
     [](QWidget* d, QWidget*) { return DesignWindows::D(d)->inletTemp(1); }},
    {"flow per ton", "FLFlowRateText", 3.6,
     [](QWidget* d, QWidget*) { return DesignWindows::D(d)->flowRate(); }},
    {"cooling peak block", "LOGainsText_1", 120,
     [](QWidget* d, QWidget*) {
         DesignModule* m = DesignWindows::D(d);
         return m->zoneNumber() > 0 && m->ZoneList(0) ? m->ZoneList(0)->gains(1, 0) : -1;
     }},
};

} // namespace

// Every loads quantity the design calculates with, changed in its loads
// window, makes the design's results stale when it is activated again; an
// activation with nothing changed keeps them current; Calculate makes them
// current again.
TEST_P(DesignFrameKinds, APulledLoadsChangeMakesCurrentResultsStale) {
    for (const LoadsEdit& e : kLoadsEdits) {
        SCOPED_TRACE(e.what);
        auto [design, block] = calculatedLinkedDesign();
        ASSERT_EQ(D(design)->resultsState(), ResultsState::Current);
        activate(block);
        activate(design);
        ASSERT_EQ(D(design)->resultsState(), ResultsState::Current) << "nothing changed";
        ASSERT_NE(e.held(design, block), e.value) << "the edit changes nothing";
        activate(block);
        type(block, e.box, QString::number(e.value));
        activate(design);
        EXPECT_NEAR(e.held(design, block), e.value, 1e-9) << "the design did not take the new value";
        EXPECT_EQ(D(design)->resultsState(), ResultsState::Stale);
        messages.clear();
        calculate(design);
        EXPECT_EQ(D(design)->resultsState(), ResultsState::Current) << messages.join('|').toStdString();
        closeAll();
        ASSERT_EQ(w->registry().windowCounter, 0);
    }
}

// ---- Closing ----------------------------------------------------------------------------------
//
// Closing a design window linked to an Average Block Loads window whose loads
// were edited and not saved, with each answer at each question: the design's
// "Save ... before closing?", the zone file question asked inside its save,
// and the loads window's own "Save Untitled.zon before closing?". Cancel
// anywhere keeps the design open and every window as it was.

namespace {

enum Asked { Design, ZoneFile, Loads };

// Which question a text is.
Asked which(const QString& q) {
    if (q.contains(QStringLiteral("zone file first"))) return ZoneFile;
    if (q.contains(QStringLiteral(".zon before closing?"))) return Loads;
    return Design;
}

struct CloseCase {
    const char* what;
    QList<int> answers;
    std::vector<Asked> asked;
    bool closed;
    bool designSaved;
    bool zonesSaved;
    bool loadsKept; // the loads window still holds the edited loads, unsaved
};

const CloseCase kCloseCases[] = {
    {"Cancel", {cvn::vbCancel}, {Design}, false, false, false, true},
    {"No, then Cancel to the loads window's question",
     {cvn::vbNo, cvn::vbCancel},
     {Design, Loads},
     false,
     false,
     false,
     true},
    {"No, then No to the loads window's question",
     {cvn::vbNo, cvn::vbNo},
     {Design, Loads},
     true,
     false,
     false,
     false},
    {"No, then Yes to the loads window's question",
     {cvn::vbNo, cvn::vbYes},
     {Design, Loads},
     true,
     false,
     true,
     false},
    {"Yes, then Cancel to the zone file",
     {cvn::vbYes, cvn::vbCancel},
     {Design, ZoneFile},
     false,
     false,
     false,
     true},
    {"Yes, then No to the zone file", {cvn::vbYes, cvn::vbNo}, {Design, ZoneFile}, true, true, false, true},
    // Both saved: the loads window keeps showing the loads its file now holds.
    {"Yes, then Yes to the zone file", {cvn::vbYes, cvn::vbYes}, {Design, ZoneFile}, true, true, true, true},
};

} // namespace

TEST_P(DesignFrameKinds, EachAnswerAtEachClosingQuestion) {
    const QString docs = documentsFolder();
    int n = 0;
    for (const CloseCase& c : kCloseCases) {
        SCOPED_TRACE(c.what);
        ++n;
        designFile =
            docs + QStringLiteral("/close %1 %2.cvn").arg(QString::fromLatin1(kind().newItem)).arg(n);
        zoneFile = docs + QStringLiteral("/zones %1 %2.zon").arg(QString::fromLatin1(kind().newItem)).arg(n);
        QFile::remove(designFile);
        QFile::remove(zoneFile);
        QWidget* block = blockWithLoads();
        QWidget* design = newDesign();
        ASSERT_NE(D(design), nullptr);
        link(design);
        ASSERT_EQ(D(design)->linkType(), "frmAvgBlock");
        typePeak(block, 55); // edited, not saved
        ASSERT_TRUE(L(block)->LOSaveCommandEnabled());
        const QString blockCaption = L(block)->Caption();
        const int zones = L(block)->zoneNumber();
        const int counter = w->registry().windowCounter;

        activate(design);
        questions.clear();
        answers = c.answers;
        const QPointer<QWidget> alive(design);
        EXPECT_EQ(closeWindow(design), c.closed);
        std::vector<Asked> asked;
        for (const QString& q : questions)
            asked.push_back(which(q));
        EXPECT_EQ(asked, c.asked) << questions.join('|').toStdString();
        EXPECT_EQ(QFile::exists(designFile), c.designSaved);
        EXPECT_EQ(QFile::exists(zoneFile), c.zonesSaved);
        if (c.loadsKept) {
            EXPECT_EQ(coolingPeak(block), 55);
            EXPECT_EQ(L(block)->LOSaveCommandEnabled(), !c.zonesSaved)
                << "the edit counts as unsaved until saved";
        } else {
            EXPECT_NE(coolingPeak(block), 55) << "the last linked design's close empties the loads window";
        }
        if (c.closed) {
            EXPECT_EQ(w->registry().windowCounter, counter - 1);
            // No design is left to save, print or export.
            for (const char* item : {"mnuFileSave", "mnuFileExportIDF"})
                EXPECT_FALSE(w->menuItem(QString::fromLatin1(item))->isEnabled()) << item;
        } else {
            EXPECT_EQ(w->registry().windowCounter, counter);
            ASSERT_TRUE(alive) << "the design window is gone";
            EXPECT_TRUE(subOf(design)->isVisible());
            EXPECT_TRUE(design->isVisible());
            EXPECT_EQ(D(design)->linkType(), "frmAvgBlock");
            EXPECT_EQ(D(design)->LoadsHome(), L(block));
            EXPECT_EQ(L(block)->Caption(), blockCaption) << "the link is not cleaned up";
            EXPECT_EQ(L(block)->zoneNumber(), zones);
            EXPECT_EQ(L(block)->designLinkID(), D(design)->myID());
        }
        closeAll();
        ASSERT_EQ(w->registry().windowCounter, 0);
    }
}

// One of two designs linked to the loads window closes without touching it:
// no loads question, the edited loads stay.
TEST_P(DesignFrameKinds, ClosingOneOfTwoLinkedDesignsLeavesTheLoads) {
    QWidget* block = blockWithLoads();
    QWidget* other = newDesign(kDesignKindItems[0]);
    link(other);
    QWidget* design = newDesign();
    link(design);
    typePeak(block, 55);
    activate(design);
    questions.clear();
    answers = {cvn::vbNo};
    EXPECT_TRUE(closeWindow(design));
    ASSERT_EQ(questions.size(), 1) << questions.join('|').toStdString();
    EXPECT_EQ(coolingPeak(block), 55);
    EXPECT_TRUE(L(block)->LOSaveCommandEnabled());
    EXPECT_EQ(D(other)->linkType(), "frmAvgBlock");
    closeAll();
    ASSERT_EQ(w->registry().windowCounter, 0);
}

// ---- Reopen ---------------------------------------------------------------------------------
//
// The zone-file guard: a design saved with its loads reopens with its results
// as saved when its zone file still holds those loads, and stale, saying why,
// when the zone file was changed on disk after the save; its own saved inputs
// stay as saved.

namespace {

// How the zone file is changed on disk after the save.
enum class Edit { None, JulyTotal, CoolingPeak };

// The zone file's first zone changed on disk, every other line as written.
void editZoneFile(const QString& path, Edit edit) {
    ZoneFileContent c = readZoneFile(path, QStringLiteral("Zone"), QString());
    ASSERT_FALSE(c.zones.empty());
    if (edit == Edit::JulyTotal) {
        ASSERT_EQ(c.zones[0]->totalLoads(6, 0), 41000);
        c.zones[0]->setTotalLoads(6, 0, 23000);
    } else {
        c.zones[0]->setGains(1, 0, c.zones[0]->gains(1, 0) * 0.6);
    }
    const QString hourly = c.hourlyDataFile.isEmpty() ? noHourlyFileText() : c.hourlyDataFile;
    ASSERT_TRUE(writeZoneFile(path, zoneFileLines(c.zones, c.conditions, false, hourly)));
}

} // namespace

TEST_P(DesignFrameKinds, AZoneFileChangedOnDiskReopensTheResultsStaleAndSaysWhy) {
    struct Case {
        const char* what;
        bool kept; // the design keeps its own zones (its loads window closed, No to its zones)
        Edit edit;
    };
    const QString docs = documentsFolder();
    const Case cases[] = {
        {"linked, zone file as saved", false, Edit::None},
        {"linked, July changed on disk", false, Edit::JulyTotal},
        {"linked, the cooling peak changed on disk", false, Edit::CoolingPeak},
        {"kept zones as saved", true, Edit::None},
        {"kept zones, the cooling peak changed on disk", true, Edit::CoolingPeak},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString name = QStringLiteral("%1 %2").arg(QString::fromLatin1(kind().newItem)).arg(++n);
        QWidget* block = blockWithLoads(41000);
        // A heating inlet below the winter water of a surface water design.
        L(block)->setInletTemp(1, 38);
        zoneFile = docs + "/" + name + ".zon";
        click(block, "LOSaveCommand");
        QApplication::processEvents();
        ASSERT_TRUE(QFile::exists(zoneFile));
        QWidget* design = newDesign();
        ASSERT_NE(D(design), nullptr);
        link(design);
        calculate(design);
        ASSERT_EQ(D(design)->resultsState(), ResultsState::Current)
            << messages.join('|').toStdString() << " zones " << D(design)->zoneNumber();
        if (c.kept) {
            ASSERT_TRUE(closeWindow(block)); // No to saving the zones: the design keeps them
            ASSERT_TRUE(D(design)->linkType().isEmpty());
        }
        const double flow = D(design)->flowRate();
        const double inlets[2] = {D(design)->inletTemp(0), D(design)->inletTemp(1)};
        activate(design);
        designFile = docs + "/" + name + ".cvn";
        trigger("mnuFileSaveAs");
        ASSERT_TRUE(QFile::exists(designFile));
        ASSERT_EQ(D(design)->resultsState(), ResultsState::Current);
        const QString savedZones = D(design)->workingZoneFile();
        ASSERT_FALSE(savedZones.isEmpty());
        closeAll();
        ASSERT_EQ(w->registry().windowCounter, 0);

        if (c.edit != Edit::None) editZoneFile(docs + "/" + savedZones, c.edit);
        messages.clear();
        w->LoadDesignerFile(designFile);
        QApplication::processEvents();
        QWidget* reopened = w->ActiveForm();
        ASSERT_NE(D(reopened), nullptr);
        EXPECT_EQ(D(reopened)->name(), QLatin1String(kind().windowName));
        const QString why = loadsChangedSinceSaveText(savedZones);
        if (c.edit == Edit::None) {
            EXPECT_EQ(D(reopened)->resultsState(), ResultsState::Current);
            EXPECT_FALSE(messages.contains(why)) << messages.join('|').toStdString();
        } else {
            EXPECT_EQ(D(reopened)->resultsState(), ResultsState::Stale);
            EXPECT_TRUE(messages.contains(why)) << messages.join('|').toStdString();
        }
        // The inputs it was saved with, whatever the zone file holds.
        EXPECT_EQ(D(reopened)->flowRate(), flow);
        EXPECT_EQ(D(reopened)->inletTemp(0), inlets[0]);
        EXPECT_EQ(D(reopened)->inletTemp(1), inlets[1]);
        closeAll();
        ASSERT_EQ(w->registry().windowCounter, 0);
    }
}

// ---- Kept loads -------------------------------------------------------------------------------

// A design whose loads window was closed with No to its zones keeps them and
// calculates on them with no loads window, before save and after reopen, the
// lengths it gave linked.
TEST_P(DesignFrameKinds, KeptLoadsCalculateWithNoLoadsWindow) {
    auto [design, block] = calculatedLinkedDesign();
    ASSERT_EQ(D(design)->resultsState(), ResultsState::Current);
    const double linked[2] = {D(design)->GetL(0), D(design)->GetL(1)};
    ASSERT_GT(std::max(linked[0], linked[1]), 0);
    ASSERT_TRUE(closeWindow(block)); // No to its zones
    ASSERT_FALSE(w->registry().frmAvgBlockWindowExists);
    ASSERT_TRUE(D(design)->linkType().isEmpty());
    ASSERT_EQ(D(design)->zoneNumber(), 1);
    auto run = [&](QWidget* x, const char* when) {
        SCOPED_TRACE(when);
        kind().markStale(x);
        ASSERT_EQ(D(x)->resultsState(), ResultsState::Stale);
        messages.clear();
        calculate(x);
        EXPECT_EQ(D(x)->resultsState(), ResultsState::Current) << messages.join('|').toStdString();
        for (int mode : {0, 1})
            EXPECT_NEAR(D(x)->GetL(mode), linked[mode], 1e-9 * (1 + std::abs(linked[mode])))
                << "mode " << mode;
    };
    run(design, "before save");
    designFile = documentsFolder() + QStringLiteral("/kept %1.cvn").arg(QString::fromLatin1(kind().newItem));
    activate(design);
    trigger("mnuFileSaveAs");
    ASSERT_TRUE(QFile::exists(designFile));
    ASSERT_TRUE(closeWindow(design));
    w->LoadDesignerFile(designFile);
    QApplication::processEvents();
    QWidget* reopened = w->ActiveForm();
    ASSERT_NE(D(reopened), nullptr);
    ASSERT_EQ(D(reopened)->name(), QLatin1String(kind().windowName));
    ASSERT_FALSE(w->registry().frmAvgBlockWindowExists);
    ASSERT_FALSE(w->registry().frmZoneManageWindowExists);
    ASSERT_TRUE(D(reopened)->linkType().isEmpty());
    run(reopened, "after reopen");
    closeAll();
    ASSERT_EQ(w->registry().windowCounter, 0);
}

namespace {

using DesignKeptLoads = DesignWindows;

frmBHDesign& B(QWidget* x) {
    return *dynamic_cast<frmBHDesign*>(x);
}
const ResultsRecord<BoreholeResults>& record(QWidget* x) {
    return B(x).design().results;
}

// The record a run leaves, less the per-method table that earlier runs fill.
BoreholeResults ofTheRun(const ResultsRecord<BoreholeResults>& r) {
    BoreholeResults v = r.value();
    v.methods = {};
    return v;
}

// Every number of two records alike to the last digits a design file's
// text keeps (the inputs of a reopened design are those the file holds), and
// every whole value equal.
void expectSameResults(BoreholeResults a, BoreholeResults b) {
    EXPECT_EQ(a.method, b.method);
    EXPECT_EQ(a.fixedLengthMode, b.fixedLengthMode);
    EXPECT_EQ(a.numberOfBoreholes, b.numberOfBoreholes);
    EXPECT_EQ(a.cbHybridOn, b.cbHybridOn);
    std::vector<double> x, y;
    forEachResultNumber(a, [&x](double& v) { x.push_back(v); });
    forEachResultNumber(b, [&y](double& v) { y.push_back(v); });
    ASSERT_EQ(x.size(), y.size());
    for (size_t i = 0; i < x.size(); ++i)
        EXPECT_NEAR(x[i], y[i], 1e-9 * (1 + std::abs(y[i]))) << "number " << i;
}

} // namespace

// For each borehole design method, on loads as entered and on loads split
// with a hybrid system: the run through the linked Average Block Loads
// window, then the same design with the window closed (No to its zones), then
// the design saved, closed and opened again with no loads window. Each run
// completes and gives the same record.
TEST_F(DesignKeptLoads, EveryBoreholeMethodRunsOnKeptLoadsAsOnLinkedOnes) {
    const QString docs = documentsFolder();
    yesTo = {GetResourceText(11805)}; // the hourly run takes a while
    struct Case {
        const char* what;
        int method; // 0 Design Day, 1 Monthly, 2 Hourly
        bool split; // 40 % of the cooling peak and 30 % of its energy to a hybrid system
    };
    const Case cases[] = {
        {"Design Day", 0, false},       {"Monthly", 1, false},       {"Hourly", 2, false},
        {"Design Day, split", 0, true}, {"Monthly, split", 1, true}, {"Hourly, split", 2, true},
    };
    auto chooseMethod = [this](QWidget* design, int method) {
        auto* box = in<QComboBox>(design, "CATimeModeCbox_1");
        box->setCurrentIndex(method);
        emit box->activated(method);
    };
    // Changes an input no length depends on: the next Calculate must run
    // to leave the results current, with the same lengths.
    auto markStale = [](QWidget* design) {
        changeAdditionalPower<frmBHDesign>(design);
        ASSERT_TRUE((B(design).resultsState() == ResultsState::Stale));
    };
    auto run = [this](QWidget* design) {
        messages.clear();
        calculate(design);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QWidget* block = blockWithHourlyLoads(*this);
        ASSERT_TRUE(L(block)->includesHourlyData());
        QWidget* design = newDesign(kDesignKindItems[0]);
        link(design);
        ASSERT_EQ(B(design).linkType(), "frmAvgBlock");
        B(design).design().numberOfYears = 2; // a short hourly run
        // Design Day first: its length is the fixed bore length the time-step methods run with.
        run(design);
        ASSERT_TRUE((B(design).resultsState() == ResultsState::Current)) << messages.join('|').toStdString();
        if (c.split) {
            in<QSlider>(design, "CAHybridPeakSlider_0")->setValue(40);
            in<QSlider>(design, "CAHybridTotalSlider_0")->setValue(30);
            click(design, "cmdUpdateLoads");
            ASSERT_TRUE(in<QCheckBox>(design, "cbHybridOn")->isChecked());
        }
        if (c.method != 0) chooseMethod(design, c.method);
        run(design);
        ASSERT_TRUE((B(design).resultsState() == ResultsState::Current)) << messages.join('|').toStdString();
        ASSERT_EQ(record(design).value().method, c.method);
        const BoreholeResults linked = ofTheRun(record(design));

        // The loads window closed, No to its zones: the design keeps them.
        ASSERT_TRUE(closeWindow(block));
        ASSERT_FALSE(w->registry().frmAvgBlockWindowExists);
        ASSERT_TRUE(B(design).linkType().isEmpty());
        ASSERT_EQ(B(design).zoneNumber(), 1);
        markStale(design);
        run(design);
        EXPECT_TRUE((B(design).resultsState() == ResultsState::Current)) << messages.join('|').toStdString();
        EXPECT_EQ(ofTheRun(record(design)), linked) << "before save";

        // Saved, closed and opened again: still no loads window.
        designFile =
            docs + QStringLiteral("/kept method %1%2.cvn").arg(c.method).arg(c.split ? " split" : "");
        activate(design);
        trigger("mnuFileSaveAs");
        ASSERT_TRUE(QFile::exists(designFile));
        ASSERT_TRUE(closeWindow(design));
        w->LoadDesignerFile(designFile);
        QApplication::processEvents();
        QWidget* reopened = w->ActiveForm();
        ASSERT_NE(dynamic_cast<frmBHDesign*>(reopened), nullptr);
        ASSERT_FALSE(w->registry().frmAvgBlockWindowExists);
        ASSERT_FALSE(w->registry().frmZoneManageWindowExists);
        ASSERT_TRUE(B(reopened).linkType().isEmpty());
        EXPECT_EQ(in<QCheckBox>(reopened, "cbHybridOn")->isChecked(), c.split);
        markStale(reopened);
        run(reopened);
        EXPECT_TRUE((B(reopened).resultsState() == ResultsState::Current))
            << messages.join('|').toStdString();
        expectSameResults(ofTheRun(record(reopened)), linked);
        closeAll();
        ASSERT_EQ(w->registry().windowCounter, 0);
    }
}

// A design file older than the split record (version 10.1) holds the hybrid
// system on with no split of its loads. Opened, calculated, saved and opened
// again, it shows what it showed: the hybrid system on, its results current,
// nothing to save and no text that its loads changed.
TEST_F(DesignKeptLoads, AnOlderFilesHybridDesignReopensAsItWasSaved) {
    const QString docs = documentsFolder();
    QWidget* block = blockWithHourlyLoads(*this);
    QWidget* design = newDesign(kDesignKindItems[0]);
    link(design);
    in<QSlider>(design, "CAHybridPeakSlider_0")->setValue(40);
    in<QSlider>(design, "CAHybridTotalSlider_0")->setValue(30);
    click(design, "cmdUpdateLoads");
    ASSERT_TRUE(in<QCheckBox>(design, "cbHybridOn")->isChecked());
    designFile = docs + QStringLiteral("/older hybrid.cvn");
    activate(design);
    trigger("mnuFileSaveAs");
    ASSERT_TRUE(QFile::exists(designFile));
    ASSERT_TRUE(closeWindow(design));
    ASSERT_TRUE(closeWindow(block));

    // The same file as version 10.0 wrote it: it ends before the method and
    // the results record (three lines before the state word).
    QStringList lines = readTextLines(designFile);
    ASSERT_FALSE(lines.isEmpty());
    const qsizetype state = lines.lastIndexOf(resultsStateWord(ResultsState::None));
    ASSERT_GT(state, 3);
    lines = lines.mid(0, state - 3);
    ASSERT_TRUE(lines.front().endsWith(kBoreholeDesignFileVersion)) << lines.front().toStdString();
    lines.front().chop(kBoreholeDesignFileVersion.size());
    lines.front() += QStringLiteral("10.0");
    cvn::test::writeLines(designFile, lines);

    messages.clear();
    w->LoadDesignerFile(designFile);
    QApplication::processEvents();
    QWidget* older = w->ActiveForm();
    ASSERT_NE(dynamic_cast<frmBHDesign*>(older), nullptr);
    ASSERT_TRUE(in<QCheckBox>(older, "cbHybridOn")->isChecked())
        << B(older).design().cbHybridOn << " " << messages.join('|').toStdString();
    ASSERT_TRUE((B(older).resultsState() == ResultsState::None));
    calculate(older);
    ASSERT_TRUE((B(older).resultsState() == ResultsState::Current)) << messages.join('|').toStdString();
    const BoreholeResults ran = ofTheRun(record(older));
    activate(older);
    trigger("mnuFileSave");
    EXPECT_FALSE(B(older).hasUnsavedChanges());
    ASSERT_TRUE(closeWindow(older));

    messages.clear();
    w->LoadDesignerFile(designFile);
    QApplication::processEvents();
    QWidget* reopened = w->ActiveForm();
    ASSERT_NE(dynamic_cast<frmBHDesign*>(reopened), nullptr);
    EXPECT_TRUE(in<QCheckBox>(reopened, "cbHybridOn")->isChecked());
    EXPECT_TRUE((B(reopened).resultsState() == ResultsState::Current));
    EXPECT_FALSE(B(reopened).hasUnsavedChanges());
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    expectSameResults(ofTheRun(record(reopened)), ran);
    closeAll();
}

// The horizontal design reads its loads from the design alone: Calculate and
// the time graph (its hourly-loads method) run on kept loads with no loads
// window, before save and after reopen, as they ran linked.
TEST_F(DesignKeptLoads, HorizontalCalculateAndTimeGraphRunOnKeptLoads) {
    const QString docs = documentsFolder();
    QWidget* block = blockWithHourlyLoads(*this);
    QWidget* design = newDesign(kDesignKindItems[1]);
    auto& hz = *dynamic_cast<hz::frmHZDesign*>(design);
    link(design);
    ASSERT_EQ(hz.linkType(), "frmAvgBlock");
    // The lengths of both modes and the time graph's monthly inlet temperatures.
    auto run = [&](QWidget* x) {
        auto& h = *dynamic_cast<hz::frmHZDesign*>(x);
        messages.clear();
        h.CACalculateCommand_Click();
        EXPECT_EQ(h.resultsState(), ResultsState::Current) << messages.join('|').toStdString();
        h.CATimeGraphCommand_Click();
        std::vector<double> v{h.GetL(0), h.GetL(1)};
        for (int step = 0; step <= h.numberOfTimeSteps(); ++step)
            v.push_back(h.EWTIn(step));
        return v;
    };
    const std::vector<double> linked = run(design);
    ASSERT_GT(hz.numberOfTimeSteps(), 0);
    ASSERT_TRUE(closeWindow(block)); // No to its zones
    ASSERT_TRUE(hz.linkType().isEmpty());
    EXPECT_EQ(run(design), linked) << "before save";
    designFile = docs + "/kept horizontal.cvn";
    activate(design);
    trigger("mnuFileSaveAs");
    ASSERT_TRUE(closeWindow(design));
    w->LoadDesignerFile(designFile);
    QApplication::processEvents();
    QWidget* reopened = w->ActiveForm();
    ASSERT_NE(dynamic_cast<hz::frmHZDesign*>(reopened), nullptr);
    ASSERT_FALSE(w->registry().frmAvgBlockWindowExists);
    const std::vector<double> back = run(reopened);
    ASSERT_EQ(back.size(), linked.size());
    for (size_t i = 0; i < back.size(); ++i)
        EXPECT_NEAR(back[i], linked[i], 1e-9 * (1 + std::abs(linked[i]))) << "after reopen, value " << i;
}

// ---- Calculate without loads ------------------------------------------------------------------

TEST_P(DesignFrameKinds, CalculateWithoutLoadsSaysHowToLink) {
    QWidget* design = newDesign();
    messages.clear();
    calculate(design);
    EXPECT_EQ(messages, QStringList{cvn::noLoadsRefusalText()});
    EXPECT_EQ(D(design)->resultsState(), cvn::ResultsState::None);
    for (int mode : {0, 1})
        EXPECT_EQ(D(design)->GetL(mode), 0) << "mode " << mode;
    EXPECT_EQ(calculateColour(design), DesignFrame::staleColour(D(design)->kind()))
        << "still marked to calculate";
    closeAll();
    ASSERT_EQ(w->registry().windowCounter, 0);
}

// A click or a key that reaches the window while its run goes on (its
// notices let events in): a second Calculate is not taken, so the run's
// notice is told once, and a close (Ctrl+F4, the title bar) waits for the
// run's end, then goes through the window's one question: Cancel keeps the
// window, and a window with nothing to lose closes without one.
TEST_P(DesignFrameKinds, AGestureDuringARunWaitsForItsEnd) {
    for (const bool edited : {true, false}) {
        SCOPED_TRACE(edited ? "edited, Cancel at its question" : "nothing to lose");
        QWidget* design = newDesign();
        ASSERT_NE(D(design), nullptr);
        if (edited)
            cvn::test::typeAndLeave(in<QLineEdit>(design, QStringLiteral("INProjectNameText")),
                                    QStringLiteral("Mid-run"));
        const QPointer<QWidget> alive(design);
        QStringList told;
        bool duringRun = true, closedMidRun = false, buttonOn = true;
        cvn::setMsgBoxAnswerer([&](const cvn::MsgBoxCall& c) {
            told << c.text;
            if (c.text == cvn::noLoadsRefusalText() && duringRun) {
                duringRun = false;
                QAbstractButton* b = calculateButton(design);
                buttonOn = b && b->isEnabled();
                if (b) b->click();
                QTest::keyClick(design, Qt::Key_F4, Qt::ControlModifier);
                subOf(design)->close();
                QApplication::processEvents();
                closedMidRun = !alive || !design->isVisible();
            }
            return (c.style & 7) == cvn::vbOKOnly ? int(cvn::vbOK) : int(cvn::vbCancel);
        });
        calculate(design);
        QApplication::processEvents();
        EXPECT_FALSE(duringRun) << "the run told nothing";
        EXPECT_FALSE(buttonOn) << "Calculate is taken while the run goes on";
        EXPECT_FALSE(closedMidRun) << "closed under the run";
        EXPECT_EQ(told.count(cvn::noLoadsRefusalText()), 1) << told.join(u'|').toStdString();
        if (edited) {
            ASSERT_EQ(told.size(), 2) << "its question after the run: " << told.join(u'|').toStdString();
            EXPECT_TRUE(alive && design->isVisible()) << "Cancel at the question closes it";
            ASSERT_TRUE(alive);
            ASSERT_NE(calculateButton(design), nullptr);
            EXPECT_TRUE(calculateButton(design)->isEnabled()) << "Calculate is off after the run";
        } else {
            EXPECT_EQ(told.size(), 1) << told.join(u'|').toStdString();
            EXPECT_FALSE(alive) << "the close asked for mid-run is not made";
        }
        cvn::setMsgBoxAnswerer([](const cvn::MsgBoxCall& c) {
            return (c.style & 7) == cvn::vbOKOnly ? int(cvn::vbOK) : int(cvn::vbNo);
        });
        closeAll();
        ASSERT_EQ(w->registry().windowCounter, 0);
    }
}

// ---- Loads outside their rules ------------------------------------------------------------

// Every loads input a run reads, set outside its rule in the loads the
// design holds (below its minimum and above its maximum, where the loads
// window's boxes would refuse it: a zone file, an import or a design file
// gave it), is refused by Calculate naming the zone and the input, and the
// run leaves the results and their state as they were. The year of hourly
// loads, which only the borehole's Hourly method reads, is walked by the
// check's own test (designframe).
TEST_P(DesignFrameKinds, CalculateRefusesEveryHeldLoadsInputOutsideItsRule) {
    auto [design, block] = calculatedLinkedDesign();
    const double before[2] = {D(design)->GetL(0), D(design)->GetL(1)};
    for (int i = 0; i < int(LoadsInput::Count); ++i) {
        const LoadsInput input = LoadsInput(i);
        const InputRule rule = loadsRule(input);
        SCOPED_TRACE(rule.name.toStdString());
        if (cvn::test::notHeld(input)) continue;
        const std::optional<cvn::test::HeldInput> held = cvn::test::heldInput(input);
        ASSERT_TRUE(held.has_value()) << "no carried quantity is checked by the rule";
        const CarriedQuantity& q = *held->quantity;
        if (q.carrier == Carrier::FirstZoneHourly) continue;
        const CarriedValue kept = q.carrier == Carrier::Design ? *q.ofLoads(*L(block), held->value)
                                                               : q.ofZone(zone(block, 0), held->value);
        for (bool above : {false, true}) {
            SCOPED_TRACE(above ? "above" : "below");
            const CarriedValue bad = cvn::test::outside(input, above);
            if (q.carrier == Carrier::Design)
                q.setLoads(*L(block), held->value, bad);
            else
                q.setZone(zone(block, 0), held->value, bad);
            activate(design); // the pull: loads that changed make the results stale
            const ResultsState state = D(design)->resultsState();
            messages.clear();
            calculate(design);
            const QString zoneName = q.carrier == Carrier::Design ? QString() : QStringLiteral("Zone 1: ");
            ASSERT_EQ(messages.size(), 1) << messages.join('|').toStdString();
            EXPECT_TRUE(messages[0].startsWith(zoneName + rule.name)) << messages[0].toStdString();
            // No results of the run: the state as it was, or stale where the
            // Calculate's own pull took the changed loads.
            const ResultsState after = D(design)->resultsState();
            EXPECT_TRUE(after == state || after == ResultsState::Stale) << int(state) << " -> " << int(after);
            for (int mode : {0, 1})
                EXPECT_EQ(D(design)->GetL(mode), before[mode]) << "mode " << mode;
        }
        if (q.carrier == Carrier::Design)
            q.setLoads(*L(block), held->value, kept);
        else
            q.setZone(zone(block, 0), held->value, kept);
    }
    // Sound loads again: Calculate runs.
    messages.clear();
    calculate(design);
    EXPECT_EQ(D(design)->resultsState(), ResultsState::Current) << messages.join('|').toStdString();
    closeAll();
}

// Loads the design keeps (its loads window closed) are checked alike: the
// refused run changes nothing, the results stay those of the loads before
// (stale while the loads are spoiled, current again once they are back).
TEST_P(DesignFrameKinds, CalculateRefusesKeptLoadsOutsideTheirRules) {
    auto [design, block] = calculatedLinkedDesign();
    ASSERT_TRUE(closeWindow(block)); // No to its zones
    ASSERT_TRUE(D(design)->linkType().isEmpty());
    const double before[2] = {D(design)->GetL(0), D(design)->GetL(1)};
    const double kept = D(design)->ZoneList(0)->gains(1, 0);
    D(design)->ZoneList(0)->setGains(1, 0, 1e308);
    messages.clear();
    calculate(design);
    ASSERT_EQ(messages.size(), 1) << messages.join('|').toStdString();
    EXPECT_TRUE(messages[0].startsWith(QStringLiteral("Zone 1: ") + loadsRule(LoadsInput::BlockLoad).name))
        << messages[0].toStdString();
    EXPECT_EQ(D(design)->resultsState(), ResultsState::Stale);
    for (int mode : {0, 1})
        EXPECT_EQ(D(design)->GetL(mode), before[mode]) << "mode " << mode;
    D(design)->ZoneList(0)->setGains(1, 0, kept);
    EXPECT_EQ(D(design)->resultsState(), ResultsState::Current);
    closeAll();
}

// ---- Views and units -------------------------------------------------------------------------

// What a design shows never changes it: switching the main window to the
// Residential view and back leaves a calculated design's file text and
// results as they were.
TEST_P(DesignFrameKinds, ResidentialAndBackChangesNoDesign) {
    const QString docs = documentsFolder();
    QWidget* block = blockWithLoads();
    QWidget* design = newDesign();
    link(design);
    // Manual fluid entry: what the Residential view must not turn back on.
    auto* autoEntry = in<QCheckBox>(design, QStringLiteral("FLAutoEntryCheck"));
    if (autoEntry->isChecked()) autoEntry->click();
    ASSERT_FALSE(autoEntry->isChecked());
    // A heating inlet below the winter water of a surface water design.
    type(design, "FLInletTempText_1", "35");
    calculate(design);
    ASSERT_EQ(D(design)->resultsState(), cvn::ResultsState::Current) << messages.join('|').toStdString();
    // The same file written before and after: the file names its folder
    // and its kept zone file.
    const QString path = docs + QStringLiteral("/view %1.cvn").arg(QString::fromLatin1(kind().newItem));
    ASSERT_TRUE(D(design)->saveCVNFile(path));
    const QByteArray before = bytes(path);

    for (const char* view : {"mnuResidential", "mnuCommercial"}) {
        trigger(view);
        activate(block);
        activate(design);
        EXPECT_EQ(D(design)->resultsState(), cvn::ResultsState::Current) << view;
    }
    EXPECT_FALSE(autoEntry->isChecked());
    ASSERT_TRUE(D(design)->saveCVNFile(path));
    const QList<QByteArray> was = before.split('\n'), is = bytes(path).split('\n');
    ASSERT_EQ(is.size(), was.size());
    for (qsizetype i = 0; i < was.size(); ++i)
        EXPECT_EQ(is[i].toStdString(), was[i].toStdString()) << "line " << i + 1;
    closeAll();
    ASSERT_EQ(w->registry().windowCounter, 0);
}

// Units show the same design in other units: a design made stale by its
// loads, switched to metric and back, stays stale, and its Calculate button
// keeps the stale colour throughout.
TEST_P(DesignFrameKinds, AUnitSwitchKeepsTheStaleMark) {
    auto [design, block] = calculatedLinkedDesign();
    ASSERT_EQ(D(design)->resultsState(), ResultsState::Current);
    const QColor current = calculateColour(design);
    activate(block);
    type(block, "LOInletTempText_0", "95");
    activate(design);
    ASSERT_EQ(D(design)->resultsState(), ResultsState::Stale);
    const QColor stale = calculateColour(design);
    ASSERT_NE(stale, current) << "the stale mark is not shown";
    for (const char* units : {"Metric", "English"}) {
        SCOPED_TRACE(units);
        trigger(units);
        EXPECT_EQ(D(design)->MetricCheck(), units[0] == 'M' ? 1 : 0);
        EXPECT_EQ(D(design)->resultsState(), ResultsState::Stale);
        EXPECT_EQ(calculateColour(design), stale);
        activate(block);
        activate(design);
        EXPECT_EQ(D(design)->resultsState(), ResultsState::Stale);
        EXPECT_EQ(calculateColour(design), stale);
    }
    calculate(design);
    EXPECT_EQ(D(design)->resultsState(), ResultsState::Current) << messages.join('|').toStdString();
    EXPECT_EQ(calculateColour(design), current);
    closeAll();
    ASSERT_EQ(w->registry().windowCounter, 0);
}

// The design's own units switch is the linked loads window's and the main
// window's unit menus' too; the results keep their state and their colour.
TEST_P(DesignFrameKinds, TheDesignsUnitSwitchTakesTheLoadsWindowAndTheMenusAlong) {
    auto [design, block] = calculatedLinkedDesign();
    ASSERT_EQ(D(design)->resultsState(), ResultsState::Current);
    const QColor current = calculateColour(design);
    auto* metric = in<QCheckBox>(design, QStringLiteral("MetricCheck"));
    for (const bool on : {true, false}) {
        SCOPED_TRACE(on ? "metric" : "English");
        metric->setChecked(on);
        QApplication::processEvents();
        EXPECT_EQ(D(design)->MetricCheck(), on ? 1 : 0);
        EXPECT_EQ(L(block)->MetricCheck(), on ? 1 : 0);
        EXPECT_EQ(w->menuItem(QStringLiteral("Metric"))->isChecked(), on);
        EXPECT_EQ(D(design)->resultsState(), ResultsState::Current);
        EXPECT_EQ(calculateColour(design), current);
    }
    closeAll();
    ASSERT_EQ(w->registry().windowCounter, 0);
}

// A unit switch shows the same design in other units: a calculated, linked
// design switched to metric and back stores every value as it was (it writes
// its file line for line as before, in either units); its results stay
// current in the button face, and its loads window's loads stay as they were.
TEST_P(DesignFrameKinds, AUnitSwitchThereAndBackStoresNothing) {
    auto [design, block] = calculatedLinkedDesign();
    const QColor current = calculateColour(design);
    const QString path =
        documentsFolder() + QStringLiteral("/units %1.cvn").arg(QString::fromLatin1(kind().newItem));
    ASSERT_TRUE(D(design)->saveCVNFile(path));
    const QList<QByteArray> english = bytes(path).split('\n');
    const double loads[2] = {july(block), coolingPeak(block)};
    for (const char* units : {"Metric", "English"}) {
        SCOPED_TRACE(units);
        trigger(units);
        activate(block);
        activate(design);
        ASSERT_EQ(D(design)->MetricCheck(), units[0] == 'M' ? 1 : 0);
        EXPECT_EQ(D(design)->resultsState(), ResultsState::Current);
        EXPECT_EQ(calculateColour(design), current);
        EXPECT_EQ(july(block), loads[0]);
        EXPECT_EQ(coolingPeak(block), loads[1]);
        ASSERT_TRUE(D(design)->saveCVNFile(path));
        const QList<QByteArray> now = bytes(path).split('\n');
        ASSERT_EQ(now.size(), english.size());
        for (qsizetype i = 0; i < now.size(); ++i)
            EXPECT_EQ(now[i].toStdString(), english[i].toStdString()) << "line " << i + 1;
    }
    closeAll();
    ASSERT_EQ(w->registry().windowCounter, 0);
}

// The stale mark is shown on every Calculate button of the window, the
// page's and the top strip's, in the kind's stale colour (borehole light
// salmon 255/224/208, horizontal 249/191/169, surface water 201/201/232);
// a completed calculation gives every one the button face again.
TEST_P(DesignFrameKinds, AnInputChangeColoursEveryCalculateButton) {
    static const std::pair<const char*, QColor> kStaleColours[] = {
        {"frmBHDesign", QColor(255, 224, 208)},
        {"frmHZDesign", QColor(249, 191, 169)},
        {"frmSWDesign", QColor(201, 201, 232)},
    };
    QColor stale;
    for (const auto& [window, colour] : kStaleColours)
        if (QLatin1String(window) == QLatin1String(kind().windowName)) stale = colour;
    ASSERT_TRUE(stale.isValid());
    const QColor face = QApplication::palette().color(QPalette::Button);
    ASSERT_NE(face, stale);
    auto [design, block] = calculatedLinkedDesign();
    const QList<QWidget*> buttons = {in<QWidget>(design, QStringLiteral("CACalculateCommand_0")),
                                     in<QWidget>(design, QStringLiteral("CACalculateCommand_1"))};
    auto expectAll = [&](const QColor& colour, const char* when) {
        for (int i = 0; i < int(buttons.size()); ++i)
            EXPECT_EQ(buttons[i]->palette().color(QPalette::Button), colour) << when << ", button " << i;
    };
    ASSERT_EQ(D(design)->resultsState(), ResultsState::Current) << messages.join('|').toStdString();
    expectAll(face, "calculated");
    auto* inlet = in<QLineEdit>(design, QStringLiteral("FLInletTempText_0"));
    type(design, "FLInletTempText_0",
         inlet->text() == QLatin1String("88") ? QStringLiteral("87") : QStringLiteral("88"));
    ASSERT_EQ(D(design)->resultsState(), ResultsState::Stale);
    expectAll(stale, "after an input change");
    messages.clear();
    calculate(design);
    ASSERT_EQ(D(design)->resultsState(), ResultsState::Current) << messages.join('|').toStdString();
    expectAll(face, "calculated again");
    closeAll();
    ASSERT_EQ(w->registry().windowCounter, 0);
}

// ---- Activation ------------------------------------------------------------------------------

// A design's activation sets the main window's file commands through its own
// host, whatever other window host is installed for the program's tool windows.
TEST_P(DesignFrameKinds, AnActivationEnablesTheFileCommandsThroughItsOwnHost) {
    QWidget* design = newDesign();
    MainWindowHost* installed = &mainWindowHost();
    StandaloneMainWindowHost other;
    setMainWindowHost(&other);
    const char* items[] = {"mnuFileSave", "mnuFileSaveAs", "mnuFilePrint"};
    for (const char* item : items)
        w->menuItem(QString::fromLatin1(item))->setEnabled(false);
    D(design)->Form_Activate();
    setMainWindowHost(installed);
    for (const char* item : items)
        EXPECT_TRUE(w->menuItem(QString::fromLatin1(item))->isEnabled()) << item;
    EXPECT_FALSE(other.commandEnabled(MainCommand::FileSave));
    closeAll();
    ASSERT_EQ(w->registry().windowCounter, 0);
}

// An activation is the program's, not the user's: an input event that
// arrives while the activation runs (its loads transfer lets events in)
// marks nothing, so a calculated design stays current.
TEST_P(DesignFrameKinds, AnInputEventDuringTheActivationMarksNothing) {
    auto [design, block] = calculatedLinkedDesign();
    activate(block);
    auto* box = in<QLineEdit>(design, QStringLiteral("FLInletTempText_0"));
    bool arrived = false;
    QTimer::singleShot(0, box, [&] {
        arrived = true;
        emit box->textEdited(box->text());
    });
    activate(design);
    ASSERT_TRUE(arrived);
    EXPECT_EQ(D(design)->resultsState(), ResultsState::Current);
    // The same event outside an activation changes no input either: the
    // results stay current; a value typed leaves them stale.
    emit box->textEdited(box->text());
    EXPECT_EQ(D(design)->resultsState(), ResultsState::Current);
    type(design, "FLInletTempText_0", QString::number(D(design)->inletTemp(0) + 1));
    EXPECT_EQ(D(design)->resultsState(), ResultsState::Stale);
    closeAll();
    ASSERT_EQ(w->registry().windowCounter, 0);
}

// Fixed Length unticked gives the design back the inlet temperatures it
// held when the box was ticked in its window; a design that arrived with the
// box ticked (reopened) keeps the temperatures it holds, never 0 °F nor a
// built-in default. Kinds without the mode have no box to untick.
TEST_P(DesignFrameKinds, UntickingFixedLengthLeavesTheInletsItHeld) {
    QWidget* design = newDesign();
    auto* box = design->findChild<QCheckBox*>(QStringLiteral("PAFixedLengthModeCheck"));
    if (!box) GTEST_SKIP() << "no fixed length mode";
    type(design, "FLInletTempText_0", QStringLiteral("87"));
    type(design, "FLInletTempText_1", QStringLiteral("38"));
    const double held[2] = {D(design)->inletTemp(0), D(design)->inletTemp(1)};
    ASSERT_EQ(held[0], 87);
    ASSERT_EQ(held[1], 38);
    // Ticked and unticked in one window: the inlets held before the tick.
    box->click();
    ASSERT_TRUE(box->isChecked());
    box->click();
    EXPECT_EQ(D(design)->inletTemp(0), held[0]);
    EXPECT_EQ(D(design)->inletTemp(1), held[1]);
    // Saved ticked, reopened, unticked: the inlets the file holds.
    box->click();
    const QString path = documentsFolder() + QStringLiteral("/fixed.cvn");
    saveDesignAs(design, path);
    ASSERT_TRUE(QFile::exists(path));
    const double saved[2] = {D(design)->inletTemp(0), D(design)->inletTemp(1)};
    closeAll();
    QWidget* reopened = openDesignFile(path);
    ASSERT_NE(D(reopened), nullptr);
    auto* again = reopened->findChild<QCheckBox*>(QStringLiteral("PAFixedLengthModeCheck"));
    ASSERT_TRUE(again->isChecked());
    again->click();
    EXPECT_EQ(D(reopened)->inletTemp(0), saved[0]);
    EXPECT_EQ(D(reopened)->inletTemp(1), saved[1]);
    EXPECT_NE(D(reopened)->inletTemp(0), 0.0);
    closeAll();
}

// ---- Units and the link ------------------------------------------------------------------------

// A design and its linked loads window show the same units: at the link,
// and at every activation of the design after the loads window switched
// its own (the active design's units win).
TEST_P(DesignFrameKinds, ALinkedDesignKeepsItsLoadsWindowInItsUnits) {
    QWidget* block = blockWithLoads();
    L(block)->setInletTemp(1, 38); // below the winter water of a surface water design
    QWidget* design = newDesign();
    trigger("Metric");
    ASSERT_EQ(D(design)->MetricCheck(), 1);
    ASSERT_EQ(L(block)->MetricCheck(), 0);
    link(design);
    ASSERT_EQ(D(design)->linkType(), "frmAvgBlock");
    EXPECT_EQ(L(block)->MetricCheck(), 1) << "at the link";
    for (const char* units : {"English", "Metric", "English"}) {
        SCOPED_TRACE(units);
        activate(block);
        trigger(units);
        ASSERT_EQ(L(block)->MetricCheck(), units[0] == 'M' ? 1 : 0);
        activate(design);
        EXPECT_EQ(L(block)->MetricCheck(), D(design)->MetricCheck()) << "after the design's activation";
    }
    closeAll();
    trigger("English");
    ASSERT_EQ(w->registry().windowCounter, 0);
}

// ---- Reopening a split design -------------------------------------------------------------------

// A design whose loads were split (Hybrid On, 40 % of the cooling peak and
// 30 % of its energy to the supplemental unit), saved while linked and
// reopened with its zone file untouched, opens current, silent, linked as it
// was, with the split loads it was calculated on: Calculate gives the same results again. A kind without a
// hybrid panel reopens its unsplit loads alike.
TEST_P(DesignFrameKinds, ASplitDesignReopensLinkedWithItsSplitAndCurrent) {
    const QString docs = documentsFolder();
    auto [design, block] = designLinkedToSavedZones("split " + QString::fromLatin1(kind().newItem));
    ASSERT_EQ(D(design)->linkType(), "frmAvgBlock");
    const double unsplitJuly = july(design);
    const bool splits = design->findChild<QSlider*>(QStringLiteral("CAHybridPeakSlider_0")) != nullptr;
    if (splits) {
        // 40 % of the cooling peak and 30 % of its energy to the supplemental unit.
        in<QSlider>(design, QStringLiteral("CAHybridPeakSlider_0"))->setValue(40);
        in<QSlider>(design, QStringLiteral("CAHybridTotalSlider_0"))->setValue(30);
        click(design, "cmdUpdateLoads");
        QApplication::processEvents();
        ASSERT_NEAR(july(design), 0.7 * unsplitJuly, 1e-9 * unsplitJuly)
            << "the split gave the ground loop a share";
        ASSERT_NEAR(coolingPeak(design), 0.6 * 100, 1e-9);
    }
    calculate(design);
    ASSERT_EQ(D(design)->resultsState(), ResultsState::Current) << messages.join('|').toStdString();
    const double savedJuly = july(design), savedPeak = coolingPeak(design);
    designFile = docs + "/split " + QString::fromLatin1(kind().newItem) + ".cvn";
    saveDesignAs(design, designFile);
    ASSERT_TRUE(QFile::exists(designFile));
    const std::map<QString, QString> calculated = shownTexts(design);
    closeAll();
    ASSERT_EQ(w->registry().windowCounter, 0);

    messages.clear();
    w->LoadDesignerFile(designFile);
    QApplication::processEvents();
    QWidget* reopened = w->ActiveForm();
    ASSERT_NE(D(reopened), nullptr);
    ASSERT_EQ(D(reopened)->linkType(), "frmAvgBlock");
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    // The link as it was: the loads window opened on the zone file, showing this design.
    LoadsModule* home = D(reopened)->LoadsHome();
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->name(), "frmAvgBlock");
    EXPECT_EQ(home->designLinkID(), D(reopened)->myID());
    EXPECT_EQ(home->Caption(), LinkCaption(QStringLiteral("Average Block Loads"), D(reopened)->Caption()));
    EXPECT_EQ(home->workingZoneFile(),
              QStringLiteral("split %1.zon").arg(QString::fromLatin1(kind().newItem)));
    EXPECT_TRUE(D(reopened)->imgLinkLight(8));
    EXPECT_EQ(D(reopened)->resultsState(), ResultsState::Current);
    EXPECT_EQ(july(reopened), savedJuly);
    EXPECT_EQ(coolingPeak(reopened), savedPeak);
    calculate(reopened);
    EXPECT_EQ(D(reopened)->resultsState(), ResultsState::Current) << messages.join('|').toStdString();
    const std::map<QString, QString> again = shownTexts(reopened);
    for (const auto& [name, text] : calculated) {
        if (!name.startsWith(QLatin1String("CA"))) continue; // the results panel
        const auto it = again.find(name);
        ASSERT_NE(it, again.end()) << name.toStdString();
        EXPECT_TRUE(sameShown(it->second, text))
            << name.toStdString() << ": " << it->second.toStdString() << " again, " << text.toStdString();
    }
    closeAll();
    ASSERT_EQ(w->registry().windowCounter, 0);
}

// ---- Loads gone ---------------------------------------------------------------------------------

// A design whose loads are gone shows no results as current: a zone file
// deleted, or a symbolic link leading out of its folder, before the reopen
// (linked or kept) opens the design stale, unlinked, without zones, saying
// why and naming the file; Unlink turns current results stale, naming the
// zone file. Linked again to the loads its results were worked out on, the
// design has them current again.
TEST_P(DesignFrameKinds, ADesignWhoseLoadsAreGoneShowsNoCurrentResultsAndSaysWhy) {
    enum class Gone { Deleted, LinkOut, Unlinked };
    struct Case {
        const char* what;
        bool kept;
        Gone gone;
    };
    const Case cases[] = {
        {"linked, zone file deleted", false, Gone::Deleted},
        {"kept, zone file deleted", true, Gone::Deleted},
        {"linked, zone file a link out of its folder", false, Gone::LinkOut},
        {"kept, zone file a link out of its folder", true, Gone::LinkOut},
        {"Unlink", false, Gone::Unlinked},
    };
    const QString docs = documentsFolder();
    QTemporaryDir outside;
    ASSERT_TRUE(outside.isValid());
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString name = QStringLiteral("gone %1 %2").arg(QString::fromLatin1(kind().newItem)).arg(++n);
        auto [design, block] = designLinkedToSavedZones(name);
        ASSERT_EQ(D(design)->linkType(), "frmAvgBlock");
        calculate(design);
        ASSERT_EQ(D(design)->resultsState(), ResultsState::Current) << messages.join('|').toStdString();
        const double heldJuly = july(design);
        if (c.gone == Gone::Unlinked) {
            messages.clear();
            activate(design);
            trigger("mnuUnlink");
            EXPECT_TRUE(D(design)->linkType().isEmpty());
            EXPECT_EQ(D(design)->zoneNumber(), 0);
            EXPECT_EQ(D(design)->resultsState(), ResultsState::Stale);
            EXPECT_TRUE(messages.contains(loadsUnlinkedText(name + ".zon")))
                << messages.join('|').toStdString();
            // Linked again to the same loads: current again.
            link(design);
            EXPECT_EQ(D(design)->linkType(), "frmAvgBlock");
            EXPECT_EQ(july(design), heldJuly);
            EXPECT_EQ(D(design)->resultsState(), ResultsState::Current)
                << "relinked to the loads it was calculated on";
            closeAll();
            ASSERT_EQ(w->registry().windowCounter, 0);
            continue;
        }
        if (c.kept) {
            ASSERT_TRUE(closeWindow(block));
        }
        designFile = docs + "/" + name + ".cvn";
        saveDesignAs(design, designFile);
        ASSERT_TRUE(QFile::exists(designFile));
        const QString savedZones = D(design)->workingZoneFile();
        ASSERT_FALSE(savedZones.isEmpty());
        closeAll();
        ASSERT_EQ(w->registry().windowCounter, 0);
        const QString zonePath = docs + "/" + savedZones;
        if (c.gone == Gone::LinkOut) {
            const QString away = outside.filePath(savedZones);
            ASSERT_TRUE(QFile::rename(zonePath, away));
            ASSERT_TRUE(QFile::link(away, zonePath));
        } else {
            ASSERT_TRUE(QFile::remove(zonePath));
        }
        messages.clear();
        w->LoadDesignerFile(designFile);
        QApplication::processEvents();
        QWidget* reopened = w->ActiveForm();
        ASSERT_NE(D(reopened), nullptr);
        EXPECT_EQ(D(reopened)->resultsState(), ResultsState::Stale);
        EXPECT_TRUE(D(reopened)->linkType().isEmpty());
        EXPECT_EQ(D(reopened)->zoneNumber(), 0);
        EXPECT_TRUE(D(reopened)->workingZoneFile().isEmpty());
        EXPECT_EQ(D(reopened)->LoadsHome(), nullptr);
        EXPECT_FALSE(w->registry().frmAvgBlockWindowExists)
            << "no loads window opened for loads that are gone";
        ASSERT_EQ(messages.size(), 1) << messages.join('|').toStdString();
        EXPECT_TRUE(messages[0].contains(savedZones)) << messages[0].toStdString();
        if (c.gone == Gone::Deleted) {
            EXPECT_EQ(messages[0], zoneFileNotFoundText(savedZones));
        }
        EXPECT_FALSE(messages[0].contains(ResourceTextOr(2876, QStringLiteral("Loads file not found."))));
        EXPECT_FALSE(cvn::test::showsSolverWords(messages[0])) << messages[0].toStdString();
        closeAll();
        QFile::remove(zonePath);
        ASSERT_EQ(w->registry().windowCounter, 0);
    }
}

// ---- Opening while the loads window holds unsaved loads --------------------------------------------

// Opening a design linked to its zone file while the Average Block Loads
// window holds another design's unsaved loads asks once, naming the design
// opened and what becomes of those loads: Cancel opens nothing and leaves
// the loads window's loads as they were; No opens the design with its own
// loads, current.
TEST_P(DesignFrameKinds, OpeningADesignAsksAboutUnsavedLoadsAndCancelOpensNothing) {
    const QString docs = documentsFolder();
    const QString name = QStringLiteral("open asks %1").arg(QString::fromLatin1(kind().newItem));
    auto [design, block] = designLinkedToSavedZones(name);
    ASSERT_EQ(D(design)->linkType(), "frmAvgBlock");
    calculate(design);
    ASSERT_EQ(D(design)->resultsState(), ResultsState::Current) << messages.join('|').toStdString();
    designFile = docs + "/" + name + ".cvn";
    saveDesignAs(design, designFile);
    closeAll();
    ASSERT_EQ(w->registry().windowCounter, 0);

    for (const int answer : {int(vbCancel), int(vbNo)}) {
        SCOPED_TRACE(answer == vbCancel ? "Cancel" : "No");
        // Another design's loads, unsaved, in the loads window, with an edit
        // of its cooling peak made for that design.
        QWidget* other = blockWithLoads(25000);
        QWidget* owner = newDesign(kDesignKindItems[0]);
        link(owner);
        typePeak(other, 66);
        ASSERT_TRUE(L(other)->LOSaveCommandEnabled());
        ASSERT_EQ(L(other)->designLinkID(), D(owner)->myID());
        const double unsaved = july(other);
        const int windows = w->registry().windowCounter;
        messages.clear();
        questions.clear();
        answers = {answer};
        w->LoadDesignerFile(designFile);
        QApplication::processEvents();
        ASSERT_EQ(questions.size(), 1) << questions.join('|').toStdString();
        EXPECT_TRUE(questions[0].contains(name + ".cvn")) << questions[0].toStdString();
        EXPECT_FALSE(questions[0].contains(saveBeforeClosingText(QStringLiteral("Untitled.zon"))));
        if (answer == vbCancel) {
            EXPECT_EQ(w->registry().windowCounter, windows) << "Cancel opens nothing";
            EXPECT_EQ(july(other), unsaved);
            EXPECT_EQ(coolingPeak(other), 66);
            EXPECT_TRUE(L(other)->LOSaveCommandEnabled());
            EXPECT_EQ(L(other)->designLinkID(), D(owner)->myID());
        } else {
            QWidget* reopened = w->ActiveForm();
            ASSERT_NE(D(reopened), nullptr);
            EXPECT_EQ(D(reopened)->linkType(), "frmAvgBlock");
            EXPECT_EQ(july(reopened), 41000);
            EXPECT_EQ(D(reopened)->resultsState(), ResultsState::Current);
            EXPECT_EQ(L(other)->designLinkID(), D(reopened)->myID());
            EXPECT_EQ(coolingPeak(owner), 66) << "the other design has its edit back";
        }
        closeAll();
        ASSERT_EQ(w->registry().windowCounter, 0);
    }
}

// ---- The frame's hooks ----------------------------------------------------------------------------

// A kind's hooks only say what it shows or computes: the unit sync, the
// loads transfers, the link restore, a split and the results state are the
// frame's. A design of each kind taken along the road (linked, split where
// it splits, calculated, activated, switched to metric and back, saved with
// its defaults, reopened linked and kept, a new one on those defaults) runs
// every hook the frame lists, and none of them does what the frame owns.
TEST_P(DesignFrameKinds, NoHookDoesWhatTheFrameOwns) {
    const QString docs = documentsFolder();
    QSet<QString> run;
    const auto check = [&](QWidget* window, const char* when) {
        auto* frame = dynamic_cast<DesignFrame*>(window);
        ASSERT_NE(frame, nullptr) << when;
        EXPECT_TRUE(frame->hookTrespasses().isEmpty())
            << when << ": " << frame->hookTrespasses().join(QStringLiteral(" | ")).toStdString();
        run.unite(frame->hooksRun());
    };
    const QString name = QStringLiteral("hooks %1").arg(QString::fromLatin1(kind().newItem));
    auto [design, block] = designLinkedToSavedZones(name);
    ASSERT_EQ(D(design)->linkType(), "frmAvgBlock");
    const bool splits = design->findChild<QSlider*>(QStringLiteral("CAHybridPeakSlider_0")) != nullptr;
    if (splits) {
        in<QSlider>(design, QStringLiteral("CAHybridPeakSlider_0"))->setValue(50);
        click(design, "cmdUpdateLoads");
    }
    calculate(design);
    ASSERT_EQ(D(design)->resultsState(), ResultsState::Current) << messages.join('|').toStdString();
    activate(block);
    type(block, "LOInletTempText_0", "95"); // the inlet range asked again at the pull
    activate(design);
    for (const char* units : {"Metric", "English"})
        trigger(units);
    designFile = docs + "/" + name + ".cvn";
    saveDesignAs(design, designFile);
    ASSERT_TRUE(D(design)->saveINIFile());
    check(design, "linked");
    closeAll();
    // Reopened linked; then its loads window closed with No to its zones, so
    // that it keeps them, saved, and reopened on the zones it keeps.
    w->LoadDesignerFile(designFile);
    QApplication::processEvents();
    QWidget* reopened = w->ActiveForm();
    ASSERT_NE(D(reopened), nullptr);
    ASSERT_EQ(D(reopened)->linkType(), "frmAvgBlock");
    check(reopened, "reopened linked");
    for (QMdiSubWindow* sub : w->mdiArea()->subWindowList())
        if (sub->widget() != reopened) sub->close();
    QApplication::processEvents();
    ASSERT_TRUE(D(reopened)->linkType().isEmpty());
    saveDesignAs(reopened, designFile);
    check(reopened, "its loads window closed");
    closeAll();
    w->LoadDesignerFile(designFile);
    QApplication::processEvents();
    QWidget* kept = w->ActiveForm();
    ASSERT_NE(D(kept), nullptr);
    ASSERT_GT(D(kept)->zoneNumber(), 0);
    check(kept, "reopened on its kept zones");
    closeAll();
    QWidget* fresh = newDesign(); // on the defaults saved
    check(fresh, "new on the saved defaults");
    closeAll();
    ASSERT_EQ(w->registry().windowCounter, 0);
    for (const QString& hook : DesignFrame::hookNames()) {
        // A kind without a hybrid panel has no split to show.
        if ((hook == QLatin1String("showLoadsSplit") || hook == QLatin1String("showLoadsUnsplit")) && !splits)
            continue;
        EXPECT_TRUE(run.contains(hook)) << hook.toStdString() << " never ran on this road";
    }
}
