// The loads link of a design of every kind (borehole, horizontal, surface
// water) through the real windows: what an activation pulls and pushes, a
// design without a link, the units of a design and its loads window, and a
// reopened link in the Residential view or beside a loads window that holds
// other inputs.

#include "DesignWindowsFixture.h"

#include "common/core/LinkCaption.h"
#include "contracts/core/ProjectInformation.h"
#include "designframe/ui/DesignFrame.h"

#include <QLocale>
#include <vector>

using namespace cvn;
using namespace cvn::app::test;

namespace {

using DesignFrameLink = DesignKinds;

const QString kBlockTitle = QStringLiteral("Average Block Loads");

// The kinds whose transfers carry a single zone's hourly loads.
bool takesHourlyLoads(const DesignKindItem& k) {
    return QLatin1String(k.windowName) != QLatin1String("frmSWDesign");
}

ProjectInformation& project(QWidget* x) {
    return *dynamic_cast<ProjectInformation*>(x);
}

// The block loads (kBtu/h, four blocks a mode) and full-load hours of a zone.
std::vector<double> blockLoads(const Zone& z) {
    std::vector<double> v;
    for (int m = 0; m < 2; ++m) {
        for (int b = 0; b < 4; ++b)
            v.push_back(z.gains(b, m));
        v.push_back(z.hours(m));
    }
    return v;
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Kinds, DesignFrameLink, ::testing::ValuesIn(kDesignKindItems), kindName);

// The link pulls the loads window's zones into the design as copies of its
// own (every block load and full-load hours), and hands the design's project
// to the loads window; an activation while the loads window shows the design
// pulls again and changes nothing. An edit typed for another design and
// kept in no file stays the loads window's: the design's activation takes
// it, as the other did. Once that edit is saved in its zone file, the
// design's activation pushes its own loads and project back, takes the
// link without taking the focus, and leaves the other design the edit made
// for it; an edit the other design never took stays in the loads window,
// and both designs take it.
TEST_P(DesignFrameLink, AnActivationPushesItsLoadsOnlyOverLoadsAnotherDesignTook) {
    QWidget* block = blockWithLoads(30000);
    QWidget* a = newDesign();
    ProjectInfo info = project(a).projectInformation();
    info.projectName = QStringLiteral("Barn");
    project(a).setProjectInformation(info);
    link(a);
    ASSERT_EQ(D(a)->linkType(), "frmAvgBlock");
    ASSERT_EQ(D(a)->zoneNumber(), L(block)->zoneNumber());
    ASSERT_EQ(D(a)->zoneNumber(), 1);
    EXPECT_NE(D(a)->ZoneList(0).get(), L(block)->ZoneList(0).get()) << "the design's zones are copies";
    EXPECT_EQ(D(a)->ZoneList(0)->name(), L(block)->ZoneList(0)->name());
    const std::vector<double> entered = blockLoads(*L(block)->ZoneList(0));
    EXPECT_EQ(blockLoads(*D(a)->ZoneList(0)), entered);
    EXPECT_EQ(coolingPeak(a), 100);
    EXPECT_EQ(july(a), 30000);
    EXPECT_EQ(project(block).projectInformation().projectName, "Barn");
    EXPECT_EQ(D(a)->LoadsHome(), L(block));
    EXPECT_TRUE(D(a)->imgLinkLight(8));
    EXPECT_EQ(L(block)->designLinkID(), D(a)->myID());
    EXPECT_EQ(L(block)->Caption(), LinkCaption(kBlockTitle, D(a)->Caption()));

    activate(block);
    activate(a);
    EXPECT_EQ(coolingPeak(a), 100);
    EXPECT_EQ(L(block)->designLinkID(), D(a)->myID());
    EXPECT_EQ(L(block)->Caption(), LinkCaption(kBlockTitle, D(a)->Caption()));

    QWidget* b = newDesign();
    link(b);
    ASSERT_EQ(L(block)->designLinkID(), D(b)->myID());
    typePeak(block, 55); // B's edit
    activate(b);         // taken by B
    activate(a);
    EXPECT_EQ(coolingPeak(block), 55) << "an edit no file holds stays in the loads window";
    EXPECT_EQ(coolingPeak(a), 55);
    EXPECT_EQ(coolingPeak(b), 55);
    EXPECT_EQ(L(block)->designLinkID(), D(a)->myID());

    // B's edit kept in a zone file; A took the loads window over before,
    // with its own loads again (its pages' copy, as it held them when linked).
    typePeak(block, 100);
    activate(b);
    activate(a);
    ASSERT_EQ(coolingPeak(a), 100);
    activate(b);
    typePeak(block, 55);
    zoneFile = documentsFolder() + QStringLiteral("/B's edit.zon");
    click(block, "LOSaveCommand");
    ASSERT_FALSE(L(block)->LOSaveCommandEnabled());
    activate(b); // taken by B
    activate(a);
    EXPECT_EQ(w->ActiveForm(), a) << "the loads window takes the link, not the focus";
    EXPECT_EQ(L(block)->designLinkID(), D(a)->myID());
    EXPECT_EQ(L(block)->zoneNumber(), D(a)->zoneNumber());
    EXPECT_EQ(coolingPeak(block), 100) << "the loads window shows A's loads";
    EXPECT_EQ(blockLoads(*L(block)->ZoneList(0)), entered);
    EXPECT_EQ(project(block).projectInformation().projectName, "Barn");
    EXPECT_EQ(coolingPeak(a), 100);
    EXPECT_EQ(D(a)->LoadsHome(), L(block));
    EXPECT_TRUE(D(a)->imgLinkLight(8));
    // The loads window's light of a design taking it over (the borehole's own).
    EXPECT_TRUE(
        L(block)->imgLinkLight(QLatin1String(kind().windowName) == QLatin1String("frmBHDesign") ? 1 : 0));
    EXPECT_EQ(L(block)->Caption(), LinkCaption(kBlockTitle, D(a)->Caption()));
    EXPECT_EQ(coolingPeak(b), 55) << "B keeps the edit made for it";
    activate(b);
    EXPECT_EQ(L(block)->designLinkID(), D(b)->myID());
    EXPECT_EQ(coolingPeak(block), 55);

    typePeak(block, 66); // typed while B is shown, and never taken by it
    activate(a);
    EXPECT_EQ(coolingPeak(block), 66) << "what was typed stays in the loads window";
    EXPECT_EQ(coolingPeak(a), 66);
    EXPECT_EQ(coolingPeak(b), 66);
    EXPECT_EQ(L(block)->designLinkID(), D(a)->myID());
    closeAll();
    ASSERT_EQ(w->registry().windowCounter, 0);
}

// A design in the back is stale exactly while its loads window holds loads
// its activation would take that differ from its run's: its Calculate
// button shows it as the loads are typed, the loads typed back make it
// current again, and brought forward it takes them and calculates on them.
TEST_P(DesignFrameLink, ADesignInTheBackIsStaleOnTheLoadsItWouldTake) {
    QWidget* block = blockWithLoads(30000);
    QWidget* a = newDesign();
    link(a);
    // A heating inlet below the winter water of a surface water design.
    type(a, "FLInletTempText_1", "35");
    calculate(a);
    ASSERT_EQ(D(a)->resultsState(), cvn::ResultsState::Current) << messages.join('|').toStdString();
    const QColor current = calculateColour(a);
    const QColor stale = cvn::DesignFrame::staleColour(D(a)->kind());
    const double lengthBefore = D(a)->GetL(0);
    QWidget* b = newDesign();
    link(b); // the loads window now shows B's loads
    ASSERT_EQ(L(block)->designLinkID(), D(b)->myID());
    ASSERT_EQ(D(a)->resultsState(), cvn::ResultsState::Current);
    for (const double peak : {160.0, 100.0}) {
        SCOPED_TRACE(peak);
        typePeak(block, peak);
        QApplication::processEvents();
        const bool edited = peak != 100.0;
        EXPECT_EQ(D(a)->resultsState(), edited ? cvn::ResultsState::Stale : cvn::ResultsState::Current);
        EXPECT_EQ(calculateColour(a), edited ? stale : current);
    }
    typePeak(block, 160);
    activate(a);
    EXPECT_EQ(coolingPeak(a), 160) << "the design takes the loads it was stale on";
    EXPECT_EQ(coolingPeak(block), 160);
    EXPECT_EQ(D(a)->resultsState(), cvn::ResultsState::Stale);
    calculate(a);
    EXPECT_EQ(D(a)->resultsState(), cvn::ResultsState::Current);
    EXPECT_GT(D(a)->GetL(0), lengthBefore) << "a higher cooling peak needs more length";
    closeAll();
    ASSERT_EQ(w->registry().windowCounter, 0);
}

// A saved design in the back whose loads window shows its loads is unsaved
// exactly while the loads it would take differ from those of its file, as
// its results are stale: bringing it forward then changes nothing of its
// state, and the Quit's question, asked with it in the back, saves the
// loads it would calculate on, which open again.
TEST_P(DesignFrameLink, ADesignInTheBackIsUnsavedOnTheLoadsItWouldTakeAndSavesThem) {
    const QString name = QStringLiteral("in the back %1").arg(QString::fromLatin1(kind().newItem));
    auto [design, block] = designLinkedToSavedZones(name);
    calculate(design);
    designFile = documentsFolder() + "/" + name + ".cvn";
    saveDesignAs(design, designFile);
    auto* frame = dynamic_cast<cvn::DesignFrame*>(design);
    ASSERT_NE(frame, nullptr);
    ASSERT_FALSE(frame->hasUnsavedChanges()) << messages.join('|').toStdString();
    const double peak = coolingPeak(block);
    for (const double typed : {peak + 60, peak}) {
        SCOPED_TRACE(typed);
        typePeak(block, typed);
        QApplication::processEvents();
        EXPECT_EQ(frame->hasUnsavedChanges(), typed != peak);
        EXPECT_EQ(D(design)->resultsState(), typed != peak ? ResultsState::Stale : ResultsState::Current);
    }
    typePeak(block, peak + 60);
    activate(design);
    EXPECT_EQ(coolingPeak(design), peak + 60);
    EXPECT_TRUE(frame->hasUnsavedChanges());
    EXPECT_EQ(D(design)->resultsState(), ResultsState::Stale);
    typePeak(block, peak + 80);
    EXPECT_TRUE(frame->hasUnsavedChanges());
    // Quit with the design in the back, Yes to every question; started again.
    activate(block);
    yesTo = {QString()};
    questions.clear();
    ASSERT_TRUE(w->close());
    QApplication::processEvents();
    EXPECT_FALSE(questions.isEmpty());
    yesTo.clear();
    startProgram();
    QWidget* back = openDesignFile(designFile);
    ASSERT_NE(D(back), nullptr);
    EXPECT_EQ(coolingPeak(back), peak + 80);
    EXPECT_FALSE(dynamic_cast<cvn::DesignFrame*>(back)->hasUnsavedChanges());
    closeAll();
}

// A single zone's year of hourly loads goes with the pull, and comes back
// whole when the design pushes its loads into a loads window that was
// emptied meanwhile; a kind without hourly loads takes none.
TEST_P(DesignFrameLink, HourlyLoadsComeBackWholeWithAPush) {
    QWidget* block = blockWithHourlyLoads(*this);
    ASSERT_TRUE(L(block)->includesHourlyData());
    const std::shared_ptr<Zone> original = L(block)->ZoneList(0);
    ASSERT_TRUE(original && original->hourlyLoadsSized());
    std::vector<double> hours;
    for (int h = 0; h < 8760; ++h)
        hours.push_back(original->hourlyLoads(h, 0) + 1000 * original->hourlyLoads(h, 1));
    QWidget* a = newDesign();
    link(a);
    ASSERT_EQ(D(a)->linkType(), "frmAvgBlock");
    if (!takesHourlyLoads(kind())) {
        EXPECT_FALSE(D(a)->includesHourlyData());
        closeAll();
        return;
    }
    EXPECT_TRUE(D(a)->includesHourlyData());
    QWidget* b = newDesign();
    link(b);
    L(block)->ResetLoadsModule();
    ASSERT_FALSE(L(block)->includesHourlyData());
    activate(a);
    EXPECT_EQ(L(block)->Caption(), LinkCaption(kBlockTitle, D(a)->Caption()));
    ASSERT_TRUE(L(block)->includesHourlyData());
    const std::shared_ptr<Zone> back = L(block)->ZoneList(0);
    ASSERT_TRUE(back && back->hourlyLoadsSized());
    int differ = 0;
    for (int h = 0; h < 8760; ++h)
        if (back->hourlyLoads(h, 0) + 1000 * back->hourlyLoads(h, 1) != hours[size_t(h)]) ++differ;
    EXPECT_EQ(differ, 0);
    closeAll();
    ASSERT_EQ(w->registry().windowCounter, 0);
}

// A design without a link never touches a loads window, whoever's loads it
// shows: not at its activation, not at its own unit switch.
TEST_P(DesignFrameLink, AnUnlinkedDesignNeverTouchesTheLoadsWindow) {
    QWidget* block = blockWithLoads(30000);
    QWidget* other = newDesign(kDesignKindItems[0]);
    link(other);
    typePeak(block, 55); // the other design's edit, unsaved
    QWidget* design = newDesign();
    const QString caption = L(block)->Caption();
    const int linkId = L(block)->designLinkID();
    for (int step = 0; step < 2; ++step) {
        SCOPED_TRACE(step == 0 ? "activated" : "its units switched");
        activate(block);
        activate(design);
        if (step == 1) {
            in<QCheckBox>(design, QStringLiteral("MetricCheck"))->setChecked(true);
            QApplication::processEvents();
            ASSERT_EQ(D(design)->MetricCheck(), 1);
            EXPECT_EQ(L(block)->MetricCheck(), 0);
        }
        EXPECT_TRUE(D(design)->linkType().isEmpty());
        EXPECT_EQ(D(design)->zoneNumber(), 0);
        EXPECT_EQ(D(design)->LoadsHome(), nullptr);
        EXPECT_EQ(L(block)->Caption(), caption);
        EXPECT_EQ(L(block)->designLinkID(), linkId);
        EXPECT_EQ(coolingPeak(block), 55);
        EXPECT_TRUE(L(block)->LOSaveCommandEnabled());
    }
    closeAll();
    trigger("English");
    ASSERT_EQ(w->registry().windowCounter, 0);
}

// Closing the one design linked to an Average Block whose loads its zone
// file holds, by No or by Yes (a save), leaves the open block window as it
// was: its zones, every box and its file named.
TEST_P(DesignFrameLink, ClosingTheLastLinkedDesignLeavesTheSavedLoadsWindowAsItWas) {
    for (const int answer : {int(vbNo), int(vbYes)}) {
        SCOPED_TRACE(answer == vbNo ? "No" : "Yes");
        const QString name = answer == vbNo ? QStringLiteral("kept") : QStringLiteral("kept saved");
        auto [design, block] = designLinkedToSavedZones(name);
        designFile = documentsFolder() + u'/' + name + QStringLiteral(".cvn");
        const auto before = shownTexts(block);
        ASSERT_EQ(before.at(QStringLiteral("LOWorkingZoneText")), name + QStringLiteral(".zon"));
        answers = {answer, int(vbNo)};
        EXPECT_TRUE(closeWindow(design));
        answers.clear();
        EXPECT_EQ(answer == vbYes, QFile::exists(designFile));
        EXPECT_EQ(july(block), 41000);
        QStringList changed;
        for (const auto& [name, text] : shownTexts(block))
            if (before.count(name) && !sameShown(before.at(name), text))
                changed << name + QStringLiteral(": \"") + before.at(name) + QStringLiteral("\" -> \"") +
                               text + u'"';
        EXPECT_TRUE(changed.isEmpty()) << changed.join(u'\n').toStdString();
        closeAll();
    }
}

// The loads window's units switch reaches the design it shows, and no other;
// a design that is not the active window, asked for its units switch, takes
// the units of the loads window it is linked to; once that loads window is
// closed the design's switch reaches no loads window.
TEST_P(DesignFrameLink, AnInactiveDesignTakesItsLoadsWindowsUnits) {
    QWidget* block = blockWithLoads(30000);
    QWidget* a = newDesign();
    link(a);
    QWidget* b = newDesign();
    link(b);
    activate(a); // the loads window shows A
    ASSERT_EQ(L(block)->designLinkID(), D(a)->myID());
    activate(block);
    trigger("Metric");
    ASSERT_EQ(L(block)->MetricCheck(), 1);
    EXPECT_EQ(D(a)->MetricCheck(), 1) << "the design the loads window shows follows its switch";
    ASSERT_EQ(D(b)->MetricCheck(), 0) << "B is not the design the loads window shows";
    D(b)->MetricCheck_Click();
    EXPECT_EQ(D(b)->MetricCheck(), 1);
    EXPECT_EQ(L(block)->MetricCheck(), 1);

    ASSERT_TRUE(closeWindow(block)); // No to its zones
    ASSERT_TRUE(D(a)->linkType().isEmpty());
    QWidget* fresh = blockWithLoads(20000);         // another loads window, linked to none
    const int freshUnits = L(fresh)->MetricCheck(); // those of the main window's menu
    const double freshJuly = july(fresh);
    activate(a);
    in<QCheckBox>(a, QStringLiteral("MetricCheck"))->setChecked(D(a)->MetricCheck() == 0);
    QApplication::processEvents();
    ASSERT_NE(D(a)->MetricCheck(), freshUnits);
    EXPECT_EQ(L(fresh)->MetricCheck(), freshUnits);
    EXPECT_EQ(july(fresh), freshJuly);
    closeAll();
    trigger("English");
    ASSERT_EQ(w->registry().windowCounter, 0);
}

// A design saved linked to the Average Block Loads window reopens in the
// Residential view linked to the Zone Manager, with the loads of its zone file.
TEST_P(DesignFrameLink, TheResidentialViewReopensALinkInTheZoneManager) {
    const QString name = QStringLiteral("residential %1").arg(QString::fromLatin1(kind().newItem));
    auto [design, block] = designLinkedToSavedZones(name);
    designFile = documentsFolder() + "/" + name + ".cvn";
    saveDesignAs(design, designFile);
    ASSERT_TRUE(QFile::exists(designFile));
    closeAll();
    ASSERT_EQ(w->registry().windowCounter, 0);

    trigger("mnuResidential");
    QWidget* reopened = openDesignFile(designFile);
    ASSERT_NE(D(reopened), nullptr);
    EXPECT_EQ(D(reopened)->linkType(), "frmZoneManage");
    EXPECT_TRUE(w->registry().frmZoneManageWindowExists);
    EXPECT_FALSE(w->registry().frmAvgBlockWindowExists);
    ASSERT_NE(D(reopened)->LoadsHome(), nullptr);
    EXPECT_EQ(D(reopened)->LoadsHome()->name(), "frmZoneManage");
    EXPECT_EQ(july(reopened), 41000);
    closeAll();
    trigger("mnuCommercial");
    ASSERT_EQ(w->registry().windowCounter, 0);
}

// A linked design reopened beside its loads window, which meanwhile holds
// another heating inlet: the inlet box shows what the design holds, the
// results stay current only while the design holds the inputs they were
// worked out on, and a second activation changes nothing more.
TEST_P(DesignFrameLink, AReopenedLinkShowsItsOwnInletsOrStaleResults) {
    const QString name = QStringLiteral("beside %1").arg(QString::fromLatin1(kind().newItem));
    auto [design, block] = designLinkedToSavedZones(name);
    calculate(design);
    ASSERT_EQ(D(design)->resultsState(), ResultsState::Current) << messages.join('|').toStdString();
    const double savedInlet = D(design)->inletTemp(1);
    designFile = documentsFolder() + "/" + name + ".cvn";
    saveDesignAs(design, designFile);
    ASSERT_TRUE(closeWindow(design));
    ASSERT_TRUE(w->registry().frmAvgBlockWindowExists);
    L(block)->setInletTemp(1, savedInlet + 2);

    messages.clear();
    QWidget* back = openDesignFile(designFile);
    ASSERT_NE(D(back), nullptr);
    ASSERT_EQ(D(back)->linkType(), "frmAvgBlock");
    const double held = D(back)->inletTemp(1);
    EXPECT_NEAR(QLocale::c().toDouble(in<QLineEdit>(back, QStringLiteral("FLInletTempText_1"))->text()), held,
                0.05);
    if (held != savedInlet)
        EXPECT_NE(D(back)->resultsState(), ResultsState::Current) << "the inlet moved to " << held;
    else
        EXPECT_EQ(D(back)->resultsState(), ResultsState::Current);
    const ResultsState once = D(back)->resultsState();
    activate(block);
    activate(back);
    EXPECT_EQ(D(back)->inletTemp(1), held);
    EXPECT_EQ(D(back)->resultsState(), once);
    closeAll();
    ASSERT_EQ(w->registry().windowCounter, 0);
}

// The pull and the push show the loads window's hours and days boxes as the
// kind reads them: the borehole's in the Commercial view, the horizontal's
// always, while surface water hides them (its own hours and days stand). A
// push (over loads kept in their zone file) from a kind that names the loads window's files after the design
// (surface water) gives it "Untitled.zon" for a design without a file, the
// design's file name for a saved one; the other kinds leave its name alone.
TEST_P(DesignFrameLink, ThePullAndThePushShowTheLoadsWindowsHoursAndDaysAsTheKindReadsThem) {
    const bool surfaceWater = QLatin1String(kind().windowName) == QLatin1String("frmSWDesign");
    const bool shown = !surfaceWater;
    const QStringList boxes = {"LOHoursText_0", "LOHoursText_1", "LODaysperWeekText", "LOLoadsLabel_1",
                               "LODaysperWeekLabel_0"};
    QWidget* block = blockWithLoads(30000);
    // The boxes as the kind does not leave them, so that the transfer shows.
    auto opposite = [&] {
        if (shown)
            L(block)->hideHoursAndDaysControls();
        else
            L(block)->showHoursAndDaysControls();
        for (const QString& name : boxes)
            ASSERT_EQ(in(block, name)->isHidden(), shown) << name.toStdString();
    };
    auto expectShown = [&](const char* when) {
        for (const QString& name : boxes)
            EXPECT_EQ(in(block, name)->isHidden(), !shown) << when << ": " << name.toStdString();
    };
    ASSERT_NO_FATAL_FAILURE(opposite());
    QWidget* design = newDesign();
    link(design); // the pull
    ASSERT_EQ(D(design)->linkType(), "frmAvgBlock");
    expectShown("the pull");

    // The push: another design took the loads window over.
    for (const QString& file : {QString(), QStringLiteral("Lake House.cvn")}) {
        SCOPED_TRACE(file.isEmpty() ? "no design file" : "a saved design");
        D(design)->setFileName(file);
        QWidget* other = newDesign(kDesignKindItems[0]);
        link(other);
        ASSERT_EQ(L(block)->designLinkID(), D(other)->myID());
        // The loads window's loads kept in the other's zone file: the design gives its own.
        L(block)->setFileName(QStringLiteral("Other.zon"));
        zoneFile = documentsFolder() + QStringLiteral("/Other block.zon");
        click(block, "LOSaveCommand");
        ASSERT_FALSE(L(block)->LOSaveCommandEnabled());
        ASSERT_NO_FATAL_FAILURE(opposite());
        ASSERT_EQ(L(block)->FileName(), QStringLiteral("Other.zon"));
        ASSERT_FALSE(L(block)->LOSaveCommandEnabled());
        activate(design);
        ASSERT_EQ(L(block)->designLinkID(), D(design)->myID());
        expectShown("the push");
        EXPECT_EQ(L(block)->FileName(), !surfaceWater    ? QStringLiteral("Other.zon")
                                        : file.isEmpty() ? QStringLiteral("Untitled.zon")
                                                         : file);
        ASSERT_TRUE(closeWindow(other));
    }
    closeAll();
    ASSERT_EQ(w->registry().windowCounter, 0);
}

// A linked design named on the command line opens with its loads window
// when the program starts: the design takes its loads as the main window is
// first shown, and the showing goes on over every window it had made before.
TEST_P(DesignFrameLink, ALinkedDesignNamedAtStartOpensWithItsLoadsWindow) {
    const QString tag = QStringLiteral("started ") + QLatin1String(GetParam().newItem);
    QWidget* block = blockWithLoads(41000);
    L(block)->setInletTemp(1, 38); // below the winter water of a surface water design
    zoneFile = documentsFolder() + QLatin1Char('/') + tag + QStringLiteral(".zon");
    click(block, "LOSaveCommand");
    QWidget* design = newDesign(GetParam());
    link(design);
    calculate(design);
    saveDesignAs(design, documentsFolder() + QLatin1Char('/') + tag + QStringLiteral(".cvn"));
    ASSERT_TRUE(QFile::exists(designFile) && QFile::exists(zoneFile));
    closeAll();
    w->close();
    w.reset();

    // The program's own start: the window made and loaded, then shown.
    w = std::make_unique<Corvane>();
    w->setWindowManager(createWindowManager(*w));
    w->Form_Load(optionsWithLibrary(1033, {designFile}));
    w->show();
    QApplication::processEvents();
    QWidget *opened = nullptr, *loads = nullptr;
    for (QMdiSubWindow* sub : w->mdiArea()->subWindowList()) {
        if (D(sub->widget())) opened = sub->widget();
        if (L(sub->widget())) loads = sub->widget();
    }
    ASSERT_NE(opened, nullptr) << messages.join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(D(opened)->FileName(), QFileInfo(designFile).fileName());
    ASSERT_NE(loads, nullptr) << "its loads window did not open";
    EXPECT_EQ(L(loads)->workingZoneFile(), QFileInfo(zoneFile).fileName());
    EXPECT_TRUE(opened->isVisible() && loads->isVisible());
}
