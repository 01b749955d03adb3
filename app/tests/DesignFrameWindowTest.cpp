// What the frame of a design window does alike for every kind (borehole,
// horizontal, surface water): its activation inside any frame, its print
// options that name no report, its information page, the question about
// the loads window's unsaved zones before a save, the marks of an inlet
// temperature beyond the linked pumps' range, and runs that are refused.

#include "DesignWindowsFixture.h"

#include "common/core/Format.h"
#include "common/core/Resources.h"
#include "common/tests/InputChanges.h"
#include "common/tests/RuleCoverage.h"
#include "common/tests/RuleSweep.h"
#include "contracts/core/ProjectInformation.h"
#include "designframe/core/DesignFrameTexts.h"
#include "designframe/ui/DesignFrame.h"
#include "designframe/ui/DesignWindowHost.h"
#include "reports/ui/ReportPreviewWindow.h"
#include "reports/ui/frmPROptions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSlider>
#include <QStackedWidget>
#include <QTextEdit>
#include <QtTest/QTest>
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

using namespace cvn;
using namespace cvn::app::test;
using cvn::test::showsSolverWords;

namespace {

using DesignFrameWindow = DesignKinds;

// A window of the kind on a host of its own, outside the main window.
std::unique_ptr<DesignFrame> standaloneWindow(const DesignKindItem& k) {
    const QLatin1String name(k.windowName);
    std::unique_ptr<DesignFrame> f;
    if (name == QLatin1String("frmBHDesign")) {
        auto b = std::make_unique<frmBHDesign>();
        b->Form_Load();
        f = std::move(b);
    } else if (name == QLatin1String("frmHZDesign")) {
        auto h = std::make_unique<hz::frmHZDesign>();
        h->Form_Load();
        f = std::move(h);
    } else {
        auto s = std::make_unique<frmSWDesign>();
        s->Form_Load();
        f = std::move(s);
    }
    return f;
}

StandaloneDesignWindowHost& ownHost(DesignFrame& f) {
    return dynamic_cast<StandaloneDesignWindowHost&>(f.host());
}

// The project reports of each kind, by print option: the borehole window
// has six (concise, detailed, loads, loads and temperatures, two of
// temperatures), the other two kinds the concise and the detailed one.
int reportOptionsOf(const DesignKindItem& k) {
    return QLatin1String(k.windowName) == QLatin1String("frmBHDesign") ? 6 : 2;
}

bool isRed(const QWidget* x) {
    const QColor red(255, 0, 0);
    const QPalette& p = x->palette();
    const QString style = QString(x->styleSheet()).remove(QLatin1Char(' '));
    return p.color(QPalette::Text) == red || p.color(QPalette::WindowText) == red ||
           style.contains(QLatin1String("255,0,0")) || style.contains(QLatin1String("color:red"));
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Kinds, DesignFrameWindow, ::testing::ValuesIn(kDesignKindItems), kindName);

// ---- Activation -------------------------------------------------------------------------------

// A design window shown in any frame's sub-window runs its activation when
// that sub-window becomes the active one: the file commands of its host are
// enabled again.
TEST_P(DesignFrameWindow, ItsSubWindowBecomingActiveInAnyFrameRunsItsActivation) {
    std::unique_ptr<DesignFrame> f = standaloneWindow(kind());
    StandaloneDesignWindowHost& host = ownHost(*f);
    QMdiArea area;
    QMdiSubWindow* sub = area.addSubWindow(f.get());
    area.show();
    sub->show();
    area.setActiveSubWindow(nullptr);
    // The activation sets the unit menus to the window's units: the other ones before it.
    const bool metric = f->MetricCheck() == 1;
    host.setUnitMenus(!metric);
    area.setActiveSubWindow(sub);
    QApplication::processEvents();
    EXPECT_EQ(host.metricMenuChecked(), metric);
    sub->setWidget(nullptr);
    f->setParent(nullptr);
}

// ---- Print ------------------------------------------------------------------------------------

// A print option that names no report of the kind prints nothing and says
// nothing: options past the kind's reports, past every dialog's and the
// dialog's "no choice"; the kind's own options each show their report.
TEST_P(DesignFrameWindow, APrintOptionOfNoReportOfTheKindShowsNothing) {
    std::unique_ptr<DesignFrame> f = standaloneWindow(kind());
    StandaloneDesignWindowHost& host = ownHost(*f);
    const int reports = reportOptionsOf(kind());
    std::vector<int> none = {-1, 6, 9, 100};
    for (int option = reports; option < 6; ++option)
        none.push_back(option);
    for (const bool residential : {false, true}) {
        host.residential = residential;
        for (int option : none) {
            SCOPED_TRACE(std::string(residential ? "residential" : "commercial") + " option " +
                         std::to_string(option));
            host.reportsShown.clear();
            messages.clear();
            host.printOption = option;
            f->Print_Click();
            EXPECT_TRUE(host.reportsShown.empty());
            EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
        }
    }
    // The kind's own options: one report each, the residential one for the
    // first option in the Residential view.
    for (const bool residential : {false, true})
        for (int option = 0; option < reports; ++option) {
            SCOPED_TRACE(std::string(residential ? "residential" : "commercial") + " option " +
                         std::to_string(option));
            host.residential = residential;
            host.reportsShown.clear();
            host.printOption = option;
            f->Print_Click();
            ASSERT_EQ(host.reportsShown.size(), 1u);
            EXPECT_EQ(host.reportsShown[0] == DesignReport::Residential, residential && option == 0);
        }
}

// Through the main window's print dialog, driven by its own controls as a
// user would: Cancel, or a click on an option the dialog does not offer the
// kind followed by OK, shows no report and keeps the print option chosen
// before.
TEST_P(DesignFrameWindow, ThePrintDialogCancelledOrGivenNoOptionShowsNothing) {
    const auto linked = calculatedLinkedDesign();
    QWidget* const design = linked.first;
    QWidget* const block = linked.second;
    (void)block;
    w->registry().PrintOption = 1;
    std::function<void(frmPROptions&)> answer;
    cvn::setReportDialogHandler([&answer](QDialog& d) { answer(dynamic_cast<frmPROptions&>(d)); });
    struct Way {
        std::string what;
        std::function<void(frmPROptions&)> answer;
    };
    std::vector<Way> ways = {{"Cancel", [](frmPROptions& d) {
                                  QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("cmdCancel")),
                                                    Qt::LeftButton);
                              }}};
    for (int option = reportOptionsOf(kind()); option < 6; ++option)
        ways.push_back(
            {"option " + std::to_string(option), [option](frmPROptions& d) {
                 auto* b = d.findChild<QRadioButton*>(QStringLiteral("PrintOption_%1").arg(option));
                 ASSERT_NE(b, nullptr);
                 EXPECT_FALSE(b->isEnabled()) << "offered";
                 QTest::mouseClick(b, Qt::LeftButton);
                 QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("cmdOK")), Qt::LeftButton);
             }});
    for (const Way& way : ways) {
        SCOPED_TRACE(way.what);
        answer = way.answer;
        activate(design);
        messages.clear();
        const int before = int(cvn::openReportPreviews().size());
        trigger("mnuFilePrint");
        EXPECT_EQ(int(cvn::openReportPreviews().size()), before) << "a report shown";
        EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
        EXPECT_EQ(w->registry().PrintOption, 1);
        EXPECT_EQ(D(design)->resultsState(), ResultsState::Current);
    }
    cvn::setReportDialogHandler({});
    closeAll();
    ASSERT_EQ(w->registry().windowCounter, 0);
}

// ---- Information page -------------------------------------------------------------------------

namespace {

// Every text box of the information page and the project value it edits.
struct InformationBox {
    const char* box;
    QString ProjectInfo::*value;
};
const InformationBox kInformationBoxes[] = {
    {"INProjectNameText", &ProjectInfo::projectName},
    {"INDesignerNameText", &ProjectInfo::designerName},
    {"INDesignerPhoneText", &ProjectInfo::designerPhone},
    {"INDesignerEmailText", &ProjectInfo::designerEmail},
    {"INClientNameText", &ProjectInfo::clientName},
    {"INAddressLine1Text", &ProjectInfo::addressLine1},
    {"INAddressLine2Text", &ProjectInfo::addressLine2},
    {"INCityText", &ProjectInfo::city},
    {"INStateText", &ProjectInfo::State},
    {"INZipText", &ProjectInfo::zip},
    {"INPhoneText", &ProjectInfo::phone},
    {"INFaxText", &ProjectInfo::fax},
    {"INEmailText", &ProjectInfo::email},
};

} // namespace

// Every box of the information page (found by walking the window) stores
// what is typed into it at every keystroke, each into its own value and no
// other; the dates as chosen, the comments with CR LF line ends. A new
// window dates its project today.
TEST_P(DesignFrameWindow, TheInformationPageStoresEveryKeystrokeInItsOwnValue) {
    QWidget* design = newDesign();
    auto project = [design] { return dynamic_cast<ProjectInformation&>(*design).projectInformation(); };
    EXPECT_EQ(project().currentDate, QDate::currentDate());
    QStringList walked;
    for (QLineEdit* e : design->findChildren<QLineEdit*>())
        if (e->objectName().startsWith(QLatin1String("IN"))) walked << e->objectName();
    QStringList listed;
    for (const InformationBox& b : kInformationBoxes)
        listed << QString::fromLatin1(b.box);
    walked.sort();
    listed.sort();
    EXPECT_EQ(walked, listed) << "the information page's boxes";

    int n = 0;
    for (const InformationBox& b : kInformationBoxes) {
        SCOPED_TRACE(b.box);
        const ProjectInfo before = project();
        auto* e = in<QLineEdit>(design, QString::fromLatin1(b.box));
        ASSERT_NE(e, nullptr);
        const QString typed = QStringLiteral("Hal %1").arg(++n);
        e->setFocus();
        QTest::keyClick(e, typed[0].toLatin1());
        EXPECT_EQ(project().*b.value, typed.left(1)); // the first keystroke
        QTest::keyClicks(e, typed.mid(1));
        ProjectInfo expected = before;
        expected.*b.value = typed;
        EXPECT_EQ(project(), expected) << "the value stored: " << (project().*b.value).toStdString();
    }
    in<QDateEdit>(design, QStringLiteral("INStartDateDTPicker"))->setDate(QDate(2030, 2, 3));
    EXPECT_EQ(project().projectStartDate, QDate(2030, 2, 3));
    in<QDateEdit>(design, QStringLiteral("INDateDTPicker"))->setDate(QDate(2029, 5, 6));
    EXPECT_EQ(project().currentDate, QDate(2029, 5, 6));
    in<QTextEdit>(design, QStringLiteral("INCommentsRichTextBox"))->setPlainText(QStringLiteral("one\ntwo"));
    EXPECT_EQ(project().comments, "one\r\ntwo");
    closeAll();
    ASSERT_EQ(w->registry().windowCounter, 0);
}

// ---- The zone file before a save --------------------------------------------------------------

// Saving a linked design while its loads window holds unsaved zones asks
// first to save them: No saves the design alone, Yes saves the zones and
// then the design naming their file, Cancel (or Yes with the zone file's
// dialog cancelled) saves nothing and says so. Nothing unsaved, or a saved
// zone file with Hybrid On, asks nothing.
TEST_P(DesignFrameWindow, SavingALinkedDesignAsksFirstAboutItsLoadsWindowsUnsavedZones) {
    const QString docs = documentsFolder();
    const QString ask = GetResourceText(1206);
    const QString notSaved = GetResourceText(1207);
    struct Case {
        const char* what;
        bool zonesSavedBefore; // the loads window saved its zone file before the edit
        bool edited;           // its cooling peak changed after
        bool hybridOn;
        QList<int> answers; // to the question
        bool zoneDialogCancelled;
        bool asks;
        bool designSaved;
        bool zonesSaved; // the loads window left with nothing unsaved
    };
    const Case cases[] = {
        {"nothing unsaved", true, false, false, {}, false, false, true, true},
        {"No", false, true, false, {vbNo}, false, true, true, false},
        {"Yes", false, true, false, {vbYes}, false, true, true, true},
        {"Yes, the zone file's dialog cancelled", false, true, false, {vbYes}, true, true, false, false},
        {"Cancel", false, true, false, {vbCancel}, false, true, false, false},
        // The edit reaches the split loads alone, which no zone file holds
        // (the loads window refuses it from the keyboard): nothing unsaved.
        {"Hybrid On with a saved zone file", true, true, true, {}, false, false, true, true},
    };
    const bool hasHybrid = QLatin1String(kind().windowName) != QLatin1String("frmSWDesign");
    int n = 0;
    for (const Case& c : cases) {
        if (c.hybridOn && !hasHybrid) continue;
        SCOPED_TRACE(c.what);
        const QString name = QStringLiteral("asked %1 %2").arg(QString::fromLatin1(kind().newItem)).arg(++n);
        QWidget* design = nullptr;
        QWidget* block = nullptr;
        QString savedZones;
        if (c.zonesSavedBefore) {
            std::tie(design, block) = designLinkedToSavedZones(name);
            savedZones = zoneFile;
        } else {
            block = blockWithLoads(41000);
            L(block)->setInletTemp(1, 38); // below the winter water of a surface water design
            design = newDesign();
            link(design);
        }
        ASSERT_EQ(D(design)->linkType(), "frmAvgBlock");
        if (c.hybridOn) {
            // 40 % of the cooling peak to the supplemental unit: Hybrid On.
            activate(design);
            in<QSlider>(design, QStringLiteral("CAHybridPeakSlider_0"))->setValue(40);
            click(design, "cmdUpdateLoads");
            QApplication::processEvents();
            ASSERT_TRUE(in<QCheckBox>(design, QStringLiteral("cbHybridOn"))->isChecked());
        }
        if (c.edited) typePeak(block, 120);
        QApplication::processEvents();
        ASSERT_EQ(L(block)->LOSaveCommandEnabled(), (c.edited && !c.hybridOn) || !c.zonesSavedBefore);
        activate(design);
        const QString file = docs + QLatin1Char('/') + name + QStringLiteral(".cvn");
        designFile = file;
        zoneFile =
            c.zoneDialogCancelled ? QString() : docs + QLatin1Char('/') + name + QStringLiteral(" new.zon");
        messages.clear();
        questions.clear();
        answers = c.answers;
        trigger("mnuFileSaveAs");
        answers.clear();
        EXPECT_EQ(questions.contains(ask), c.asks) << questions.join('|').toStdString();
        EXPECT_EQ(messages.contains(notSaved), !c.designSaved) << messages.join('|').toStdString();
        EXPECT_EQ(QFile::exists(file), c.designSaved);
        EXPECT_EQ(!L(block)->LOSaveCommandEnabled(), c.zonesSaved);
        if (c.asks && c.zonesSaved) {
            // The design names the zone file its loads were just saved in.
            EXPECT_EQ(D(design)->workingZoneFile(), L(block)->workingZoneFile());
            EXPECT_EQ(zoneFileLoads(zoneFile).second, 120);
        }
        if (!savedZones.isEmpty()) {
            EXPECT_EQ(zoneFileLoads(savedZones).second, 100) << "the zone file saved before";
        }
        closeAll();
        ASSERT_EQ(w->registry().windowCounter, 0);
    }
}

// ---- Inlet temperatures beyond the pumps' range ----------------------------------------------

// An inlet temperature beyond the entering water range of every catalogue
// pump, typed in the design, goes to its loads window, whose answer marks
// that mode's inlet boxes red and shows the warning; calculated anyway, the
// results' unit inlet rows of that mode are red. Back in range, the boxes,
// the warning and (at the next range check) the rows turn back.
TEST_P(DesignFrameWindow, AnInletBeyondThePumpsRangeIsMarkedInTheBoxesAndTheResults) {
    const auto linked = calculatedLinkedDesign();
    QWidget* const design = linked.first;
    QWidget* const block = linked.second;
    // A pump of the catalogue for the loads window's zone: four units of the first model.
    activate(block);
    click(block, "LOSelectCommand");
    auto* models = in<QComboBox>(block, QStringLiteral("LOPumpNameCombo"));
    ASSERT_GT(models->count(), 1);
    models->setEditText(models->itemText(1));
    in<QLineEdit>(block, QStringLiteral("LONumberOfUnitsText_1"))->setText(QStringLiteral("4"));
    click(block, "LOSelectPumpCommand");
    activate(design);
    calculate(design);
    ASSERT_EQ(D(design)->resultsState(), ResultsState::Current) << messages.join('|').toStdString();
    const double heldCooling = L(block)->inletTemp(0);
    auto* frame = dynamic_cast<DesignFrame*>(design);
    ASSERT_NE(frame, nullptr);
    auto red = [&](const char* name) { return isRed(in(design, QString::fromLatin1(name))); };
    auto* warning = in<QLabel>(design, QStringLiteral("rangeErrorLbl"));
    ASSERT_NE(warning, nullptr);
    ASSERT_FALSE(L(block)->outOfRangeErrorCool());
    EXPECT_TRUE(warning->isHidden());

    // 125 F is above every catalogue pump's entering water range.
    activate(design);
    type(design, "FLInletTempText_0", QStringLiteral("125"));
    EXPECT_EQ(L(block)->inletTemp(0), 125);
    EXPECT_TRUE(L(block)->LOSaveCommandEnabled());
    ASSERT_TRUE(L(block)->outOfRangeErrorCool());
    EXPECT_TRUE(red("FLInletTempText_0") && red("FLInletTempText_2"));
    EXPECT_FALSE(red("FLInletTempText_1") || red("FLInletTempText_3"));
    EXPECT_FALSE(warning->isHidden());
    EXPECT_EQ(warning->text(), "Design Invalid: Inlet Temp out of range for selected pump");

    // Calculated anyway, the run's range check marks the cooling rows (a
    // surface water loop finds no circuit length at that inlet: the range
    // check marks them alike).
    messages.clear();
    calculate(design);
    if (D(design)->resultsState() != ResultsState::Current) frame->CheckHeatPumpInletRange();
    EXPECT_TRUE(red("CAUnitInletLabel_0") && red("CAUnitInletLabel_6"));
    EXPECT_FALSE(red("CAUnitInletLabel_1") || red("CAUnitInletLabel_7"));

    type(design, "FLInletTempText_2", QString::number(heldCooling));
    EXPECT_EQ(L(block)->inletTemp(0), heldCooling);
    EXPECT_FALSE(L(block)->outOfRangeErrorCool());
    EXPECT_FALSE(red("FLInletTempText_0") || red("FLInletTempText_2"));
    EXPECT_TRUE(warning->isHidden());
    frame->CheckHeatPumpInletRange();
    EXPECT_FALSE(red("CAUnitInletLabel_0") || red("CAUnitInletLabel_6"));

    // 5 F is below every catalogue pump's entering water range: the heating
    // boxes, and the heating rows at the range check.
    const double heldHeating = L(block)->inletTemp(1);
    type(design, "FLInletTempText_1", QStringLiteral("5"));
    EXPECT_EQ(L(block)->inletTemp(1), 5);
    ASSERT_TRUE(L(block)->outOfRangeErrorHeat());
    EXPECT_FALSE(L(block)->outOfRangeErrorCool());
    EXPECT_TRUE(red("FLInletTempText_1") && red("FLInletTempText_3"));
    EXPECT_FALSE(red("FLInletTempText_0") || red("FLInletTempText_2"));
    EXPECT_FALSE(warning->isHidden());
    frame->CheckHeatPumpInletRange();
    EXPECT_TRUE(red("CAUnitInletLabel_1") && red("CAUnitInletLabel_7"));
    EXPECT_FALSE(red("CAUnitInletLabel_0") || red("CAUnitInletLabel_6"));
    type(design, "FLInletTempText_3", QString::number(heldHeating));
    EXPECT_EQ(L(block)->inletTemp(1), heldHeating);
    EXPECT_FALSE(red("FLInletTempText_1") || red("FLInletTempText_3"));
    EXPECT_TRUE(warning->isHidden());

    // A range check that no box's leaving started hands nothing back.
    L(block)->setInletTemp(0, heldCooling + 2);
    frame->ShowLinkedPumpRangeError();
    frame->CheckHeatPumpInletRange();
    EXPECT_EQ(L(block)->inletTemp(0), heldCooling + 2);
    EXPECT_EQ(L(block)->inletTemp(1), heldHeating);
    closeAll();
    ASSERT_EQ(w->registry().windowCounter, 0);
}

// ---- Runs that are refused or fail ------------------------------------------------------------

namespace {

// A change that makes a calculated design's next run refused or failed, and
// part of the message it gives (none: any message without solver's words).
struct RefusedRun {
    const char* what;
    std::function<void(QWidget* design, LoadsModule& loads)> change;
    const char* message;
    bool changesTheLoadsWindow = false;
};

template <class W> W& as(QWidget* x) {
    return dynamic_cast<W&>(*x);
}

const std::vector<RefusedRun>& refusedRunsOf(const DesignKindItem& k) {
    using hz::frmHZDesign;
    static const std::vector<RefusedRun> borehole = {
        {"no boreholes", [](QWidget* x, LoadsModule&) { as<frmBHDesign>(x).design().numberOfBoreholes = 0; },
         nullptr},
        {"a field of one 20 ft bore that cannot carry the loads",
         [](QWidget* x, LoadsModule&) {
             BoreholeDesign& d = as<frmBHDesign>(x).design();
             d.patternRows = {1.0, 1.0};
             d.numberOfBoreholes = 1;
             d.fixedLengthMode = true;
             d.fixedBoreLength = 20;
             d.gFunctionStale = true;
         },
         nullptr},
        {"no soil conductivity",
         [](QWidget* x, LoadsModule&) { as<frmBHDesign>(x).design().soilConductivity = 0; },
         "Soil thermal conductivity must be between"},
        {"a prediction time of 150 years",
         [](QWidget* x, LoadsModule&) { as<frmBHDesign>(x).design().numberOfYears = 150; },
         "Prediction time must be"},
    };
    static const std::vector<RefusedRun> horizontal = {
        {"a trench too shallow for its layers",
         [](QWidget* x, LoadsModule&) {
             hz::HorizontalDesign& d = as<frmHZDesign>(x).design();
             d.configurationType = hz::OneColumn;
             d.pipeNumber = 8;
             d.pipeSeparation[0] = 12;
             d.trenchDimension[1] = 6;
         },
         "at least 7.0 ft deep"},
        {"a trench too narrow for three columns",
         [](QWidget* x, LoadsModule&) {
             hz::HorizontalDesign& d = as<frmHZDesign>(x).design();
             d.configurationType = hz::ThreeColumns;
             d.pipeNumber = 3;
             d.pipeSeparation[1] = 12;
             d.trenchDimension[2] = 8;
         },
         "at least 24.0 in wide"},
        {"a negative diffusivity",
         [](QWidget* x, LoadsModule&) { as<frmHZDesign>(x).design().soilDiffusivity = -5; },
         "Soil thermal diffusivity must be between 0"},
        {"a slinky pitch beyond its limits",
         [](QWidget* x, LoadsModule&) {
             hz::HorizontalDesign& d = as<frmHZDesign>(x).design();
             d.configurationType = hz::SlinkyAtDepth;
             d.pipeNumber = 1;
             d.slinkyDimension[0] = 150;
         },
         "Loop pitch must be between 10"},
        {"a prediction time of 150 years",
         [](QWidget* x, LoadsModule&) { as<frmHZDesign>(x).design().numberOfYears = 150; },
         "Prediction time must be"},
        {"a swing of 500 F",
         [](QWidget* x, LoadsModule&) { as<frmHZDesign>(x).design().airTemperatureSwing = 500; },
         "Air temperature swing must be between 0"},
        {"no soil conductivity",
         [](QWidget* x, LoadsModule&) { as<frmHZDesign>(x).design().soilConductivity = 0; },
         "Soil thermal conductivity must be between 0.1"},
    };
    static const std::vector<RefusedRun> surfaceWater = {
        {"a header length of 1e308 ft",
         [](QWidget* x, LoadsModule&) { as<frmSWDesign>(x).design().headerLength[0] = 1e308; },
         "Header length must be between 0"},
        {"a header depth of 1e308 ft",
         [](QWidget* x, LoadsModule&) { as<frmSWDesign>(x).design().headerDepth = 1e308; },
         "Header depth must be between 0"},
        {"99999999 header lines",
         [](QWidget* x, LoadsModule&) { as<frmSWDesign>(x).design().headerNumber[0] = 99999999; },
         "Number of header lines must be between 1"},
        // Inlet temperatures the loads window hands over pass the same rules.
        {"a pulled heating inlet above the winter water",
         [](QWidget*, LoadsModule& l) { l.setInletTemp(1, 40); }, "The heating side has no length:", true},
        {"a pulled heating inlet of 55 F", [](QWidget*, LoadsModule& l) { l.setInletTemp(1, 55); },
         "The heating side has no length:", true},
        {"a pulled cooling inlet below the summer water",
         [](QWidget*, LoadsModule& l) { l.setInletTemp(0, 40); }, "The cooling side has no length:", true},
    };
    const QLatin1String name(k.windowName);
    if (name == QLatin1String("frmBHDesign")) return borehole;
    if (name == QLatin1String("frmHZDesign")) return horizontal;
    return surfaceWater;
}

// The design's inputs and results, to put back and to compare.
struct Held {
    std::function<void()> restore;
    std::function<bool()> resultsKept;
};
template <class W> Held heldOf(W& w) {
    const auto inputs = w.design();
    const auto results = w.design().results.value();
    return {[&w, inputs] { w.design() = inputs; },
            [&w, results] { return w.design().results.value() == results; }};
}
Held heldOf(QWidget* x) {
    if (auto* b = dynamic_cast<frmBHDesign*>(x)) return heldOf(*b);
    if (auto* h = dynamic_cast<hz::frmHZDesign*>(x)) return heldOf(*h);
    return heldOf(as<frmSWDesign>(x));
}

} // namespace

// Runs that are refused or fail: a message says why (no solver's words),
// nothing new is shown on the results panel, the results and their stale
// state stay as they were, the loads window keeps its inlet temperatures,
// and no file is written.
TEST_P(DesignFrameWindow, RefusedAndFailedRunsShowNothingNew) {
    const auto linked = calculatedLinkedDesign();
    QWidget* const design = linked.first;
    QWidget* const block = linked.second;
    LoadsModule& loads = *L(block);
    const QString folder = documentsFolder();
    const QStringList filesBefore = QDir(folder).entryList(QDir::Files);
    const double inlets[2] = {loads.inletTemp(0), loads.inletTemp(1)};
    for (const RefusedRun& c : refusedRunsOf(kind())) {
        SCOPED_TRACE(c.what);
        activate(design);
        const Held held = heldOf(design);
        c.change(design, loads);
        kind().markStale(design);
        std::map<QString, QString> before = shownTexts(design);
        messages.clear();
        if (QAbstractButton* b = calculateButton(design)) b->click();
        QApplication::processEvents();
        EXPECT_FALSE(messages.isEmpty()) << "no reason given";
        for (const QString& m : messages)
            EXPECT_FALSE(showsSolverWords(m)) << m.toStdString();
        if (c.message) {
            EXPECT_TRUE(std::any_of(messages.begin(), messages.end(), [&](const QString& m) {
                return m.contains(QLatin1String(c.message));
            })) << messages.join('|').toStdString();
        }
        EXPECT_EQ(D(design)->resultsState(), ResultsState::Stale);
        EXPECT_TRUE(held.resultsKept()) << "the results record changed";
        const std::map<QString, QString> after = shownTexts(design);
        // The bore count beside the rows is that of the rows held, an input
        // these changes set behind the boxes: it shows their count.
        const auto besideTheRows = [](const QString& name) {
            return name == QLatin1String("CABoreholeNumberLabel_4") ||
                   name == QLatin1String("CABoreholeNumberLabel_6");
        };
        for (const auto& [name, text] : before)
            if (name.startsWith(QLatin1String("CA")) && name != QLatin1String("CAProgressLabel")) {
                ASSERT_TRUE(after.count(name)) << name.toStdString();
                if (besideTheRows(name))
                    EXPECT_EQ(after.at(name),
                              QString::number(as<frmBHDesign>(design).designValues().numberOfBoreholes))
                        << name.toStdString();
                else
                    EXPECT_EQ(after.at(name), text) << name.toStdString();
            }
        if (!c.changesTheLoadsWindow) {
            EXPECT_EQ(loads.inletTemp(0), inlets[0]);
            EXPECT_EQ(loads.inletTemp(1), inlets[1]);
        }
        EXPECT_EQ(QDir(folder).entryList(QDir::Files), filesBefore);
        // Back to the sound design, calculated again.
        loads.setInletTemp(0, inlets[0]);
        loads.setInletTemp(1, inlets[1]);
        held.restore();
        calculate(design);
        ASSERT_EQ(D(design)->resultsState(), ResultsState::Current) << messages.join('|').toStdString();
    }
    closeAll();
    ASSERT_EQ(w->registry().windowCounter, 0);
}

// Every hybrid share label of the window (peak, total, load balance: each
// label of the real control tree whose text is a share) reads the share in
// the one text hybridShareText gives, whatever wrote it last: the new
// window, a Calculate, a window brought forward, the Hybrid On split and
// its Reset. A redraw with no share changed leaves every label as it read.
TEST_P(DesignFrameWindow, EveryHybridShareLabelReadsOneTextWhateverDrewIt) {
    const QRegularExpression shareLabel(QStringLiteral("^CAPercent\\w*HybridLabel_\\d+$"));
    QWidget* block = blockWithLoads();
    QWidget* design = newDesign();
    link(design);
    const auto shares = [&] {
        std::map<QString, QString> m;
        for (QLabel* l : design->findChildren<QLabel*>())
            if (shareLabel.match(l->objectName()).hasMatch() && l->text().endsWith(u'%'))
                m[l->objectName()] = l->text();
        return m;
    };
    const bool splits = design->findChild<QSlider*>(QStringLiteral("CAHybridPeakSlider_0")) != nullptr;
    const auto expectOneText = [&](const char* after) {
        const std::map<QString, QString> m = shares();
        // A kind with a hybrid panel shows its peak, total and balance shares.
        EXPECT_EQ(m.size() >= 6, splits) << after;
        for (const auto& [name, text] : m) {
            QString number = text;
            number.chop(1);
            bool ok = false;
            const double value = displayLocale().toDouble(number.trimmed(), &ok);
            EXPECT_TRUE(ok) << after << ": " << name.toStdString() << " " << text.toStdString();
            EXPECT_EQ(text.toStdString(), hybridShareText(value).toStdString())
                << after << ": " << name.toStdString();
        }
        return m;
    };
    const auto broughtForwardAgain = [&](const char* after) {
        const std::map<QString, QString> before = expectOneText(after);
        activate(block);
        activate(design);
        EXPECT_EQ(shares(), before) << after << ", the design brought forward again";
    };
    broughtForwardAgain("the new window");
    calculate(design);
    broughtForwardAgain("Calculate");
    if (splits) {
        activate(design);
        in<QSlider>(design, QStringLiteral("CAHybridSlider_1"))->setValue(3);
        expectOneText("the heating load balance moved");
        in<QSlider>(design, QStringLiteral("CAHybridPeakSlider_0"))->setValue(40);
        in<QSlider>(design, QStringLiteral("CAHybridTotalSlider_0"))->setValue(25);
        expectOneText("the sliders moved");
        click(design, "cmdUpdateLoads");
        QApplication::processEvents();
        ASSERT_TRUE(in<QCheckBox>(design, QStringLiteral("cbHybridOn"))->isChecked());
        EXPECT_EQ(in<QLabel>(design, QStringLiteral("CAPercentPeakHybridLabel_0"))->text().toStdString(),
                  "40%");
        broughtForwardAgain("Update");
        calculate(design);
        broughtForwardAgain("Calculate with the split");
        click(design, "cmdResetLoads");
        QApplication::processEvents();
        broughtForwardAgain("Reset");
        calculate(design);
        broughtForwardAgain("Calculate after the Reset");
    }
    closeAll();
    ASSERT_EQ(w->registry().windowCounter, 0);
}

// A box open to entries holds an input: Calculate never works it out again
// over what was typed. Each enabled, editable box of the real control tree
// of every kind (and of an energy slab), sized and in fixed length mode,
// takes another value its rule accepts; where leaving it says nothing, the
// next Calculate leaves the box showing what it showed after the entry. A
// box whose value a run finds (a sized field's length) is shown, not open.
namespace {

// A control a user can reach: shown, or on a page of tabs not in front.
bool shownOnSomePage(const QWidget* c, const QWidget* window) {
    for (const QWidget* p = c; p && p != window; p = p->parentWidget())
        if (p->isHidden() && !qobject_cast<const QStackedWidget*>(p->parentWidget())) return false;
    return true;
}

} // namespace

TEST_P(DesignFrameWindow, CalculateWorksOutNoBoxOpenToEntries) {
    std::vector<const char*> items = {kind().newItem};
    if (QLatin1String(kind().newItem) == QLatin1String("NewHorizontal")) items.push_back("NewEnergySlab");
    QStringList faults;
    int entries = 0;
    for (const char* item : items)
        for (const bool fixed : {false, true}) {
            blockWithLoads();
            trigger(item);
            QWidget* design = w->ActiveForm();
            ASSERT_NE(D(design), nullptr) << item;
            link(design);
            activate(design);
            auto* fixedMode = design->findChild<QCheckBox*>(QStringLiteral("PAFixedLengthModeCheck"));
            if (fixed && !fixedMode) {
                closeAll();
                continue;
            }
            if (fixedMode && fixedMode->isChecked() != fixed) fixedMode->click();
            QApplication::processEvents();
            calculate(design);
            const QString variant = QStringLiteral("%1%2 ").arg(QLatin1String(item), fixed ? " fixed" : "");
            for (QWidget* input : inputWidgets(design)) {
                auto* e = qobject_cast<QLineEdit*>(input);
                if (!e || !boundRule(e) || !e->isEnabled() || e->isReadOnly() || !shownOnSomePage(e, design))
                    continue;
                const QString original = e->text(), other = cvn::test::anotherValue(e);
                if (other.isEmpty()) continue;
                messages.clear();
                coverage::typeAsUser(e, other);
                QApplication::processEvents();
                if (!messages.isEmpty() || !e->isEnabled()) {
                    coverage::typeAsUser(e, original);
                    continue;
                }
                ++entries;
                const QString entered = e->text();
                calculate(design);
                if (e->text() != entered)
                    faults << variant + e->objectName() + QStringLiteral(": \"") + entered +
                                  QStringLiteral("\" typed, \"") + e->text() +
                                  QStringLiteral("\" after Calculate");
                messages.clear();
                coverage::typeAsUser(e, original);
                QApplication::processEvents();
            }
            closeAll();
        }
    EXPECT_GT(entries, 20);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
    closeAll();
    ASSERT_EQ(w->registry().windowCounter, 0);
}

// A box holds a value its own rule takes, whatever path put it there: a run
// whose lengths are far beyond what a box takes (one bore for a peak of 2000
// kBtu/h), a switch to each design method, fixed length mode on. Every
// enabled, editable box of the real control tree with a rule is checked
// after each step: a box that would refuse its value if it were typed again
// holds what the design file cannot read back.
TEST_P(DesignFrameWindow, EveryBoxHoldsAValueItsRuleTakesWhateverPathWroteIt) {
    QWidget* block = blockWithLoads(300000);
    activate(block);
    coverage::typeAsUser(in<QLineEdit>(block, QStringLiteral("LOGainsText_1")), QStringLiteral("2000"));
    QApplication::processEvents();
    QWidget* design = newDesign();
    link(design);
    activate(design);
    for (const char* rows : {"PAPatternRowsText_0", "PAPatternRowsText_1"})
        if (auto* e = design->findChild<QLineEdit*>(QString::fromLatin1(rows))) coverage::typeAsUser(e, "1");
    QApplication::processEvents();
    QStringList faults;
    int checked = 0;
    const auto everyBoxWithinItsRule = [&](const QString& after) {
        for (QWidget* input : inputWidgets(design)) {
            auto* e = qobject_cast<QLineEdit*>(input);
            NumericBox* box = e ? numericBoxOf(e) : nullptr;
            const InputRule* rule = box ? boundRule(e) : nullptr;
            if (!rule || !e->isEnabled() || e->isReadOnly()) continue;
            ++checked;
            if (!rule->accepts(box->heldValue()))
                faults << after + QStringLiteral(": ") + e->objectName() + QStringLiteral(" holds ") +
                              QString::number(box->heldValue(), 'g', 12) + QStringLiteral(", shown ") +
                              e->text();
        }
    };
    calculate(design);
    // The run sizes the one bore far beyond the 10000 ft a bore length box
    // takes: no length the fixed bore length may take from it.
    if (auto* b = dynamic_cast<frmBHDesign*>(design))
        EXPECT_GT(b->designValues().totalLength[0], 10000) << messages.join(u'|').toStdString();
    messages.clear();
    everyBoxWithinItsRule(QStringLiteral("Calculate"));
    for (auto* method :
         design->findChildren<QComboBox*>(QRegularExpression(QStringLiteral("^CATimeModeCbox_\\d$"))))
        if (method->isEnabled())
            for (int i = method->count() - 1; i >= 0; --i) {
                method->setCurrentIndex(i);
                emit method->activated(i);
                QApplication::processEvents();
                everyBoxWithinItsRule(method->objectName() + QStringLiteral(" ") + method->itemText(i));
            }
    if (auto* fixed = design->findChild<QCheckBox*>(QStringLiteral("PAFixedLengthModeCheck"))) {
        if (fixed->isChecked()) fixed->click();
        calculate(design);
        fixed->click();
        QApplication::processEvents();
        everyBoxWithinItsRule(QStringLiteral("fixed length mode on"));
    }
    EXPECT_GT(checked, 20);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
    closeAll();
    ASSERT_EQ(w->registry().windowCounter, 0);
}
