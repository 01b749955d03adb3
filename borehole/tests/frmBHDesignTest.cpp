// The borehole window's shell: load, layouts, activation and the loads link,
// unit switch, closing, design and defaults files, information tab, range
// check, reports, graphs, g-function map and EnergyPlus object.
#include "borehole/ui/frmBHDesign.h"
#include "StandardDesign.h"
#include "borehole/core/BoreholeDefaults.h"
#include "borehole/core/BoreholeDesignFile.h"
#include "borehole/core/BoreholeInputRules.h"
#include "borehole/core/BoreholeResistance.h"
#include "borehole/ui/BHCalculationSide.h"
#include "borehole/ui/BHInformationTab.h"
#include "borehole/ui/frmEcGraph3DForm.h"
#include "common/core/Folders.h"
#include "common/core/Resources.h"
#include "common/core/TextFile.h"
#include "common/core/VbError.h"
#include "common/tests/RuleCoverage.h"
#include "common/ui/FileDialogs.h"
#include "common/ui/MessageBox.h"
#include "common/ui/Printers.h"
#include "contracts/core/ChartOpener.h"
#include "designframe/core/DesignFrameTexts.h"
#include "designframe/core/KeptZoneConditions.h"
#include "designframe/tests/FakeLoadsModule.h"
#include "loads/core/Zone.h"
#include "loads/core/ZoneFile.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <utility>

using namespace cvn;
using cvn::test::FakeLoadsModule;

namespace {

class EnglishTexts : public ::testing::Environment {
public:
    void SetUp() override { loadResourceLibrary(1033); }
};
const auto* const kTexts = ::testing::AddGlobalTestEnvironment(new EnglishTexts);

// The calculation side as the engine's panels offer it, with the named
// controls the shell works on, recording what the window asks of it.
// Records the results graphs a window asks the chart windows for.
class RecordingCharts : public ChartOpener {
public:
    explicit RecordingCharts(QList<int>& opened) : opened(opened) {}
    void openResultsGraph(ResultsGraphKind kind, const QString&, const QString&) override {
        opened << int(kind);
    }
    void openCompareResults(QPointer<QObject>&, const QString&) override {}
    void openHybridSummary(const QString&) override {}
    QList<int>& opened;
};

class FakeCalculationSide : public BHCalculationSide {
public:
    explicit FakeCalculationSide(frmBHDesign& w) : m_w(w) {
        m_results = new QWidget;
        m_strip = new QWidget;
        m_panel = new QWidget;
        auto* r = new QVBoxLayout(m_results);
        auto* q = new QVBoxLayout(m_panel);
        auto* s = new QVBoxLayout(m_strip);
        for (int i = 0; i < 2; ++i) {
            QVBoxLayout* l = i == 0 ? r : q;
            QWidget* parent = i == 0 ? m_results : m_panel;
            for (auto [name, command] : {std::pair{"CACalculateCommand", ResultsCommand::Calculate},
                                         std::pair{"CATimeGraphCommand", ResultsCommand::TimeGraph},
                                         std::pair{"CATimeNewGraphCommand", ResultsCommand::TimeNewGraph},
                                         std::pair{"CATimeDataCommand", ResultsCommand::TimeData},
                                         std::pair{"CATimeDataHourlyCommand", ResultsCommand::TimeDataHourly},
                                         std::pair{"CATimeEcGraphCommand", ResultsCommand::TimeEcGraph}}) {
                auto* b = new QPushButton(QString::fromLatin1(name), parent);
                b->setObjectName(QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(i));
                m_controls.commands[size_t(command)][size_t(i)] = b;
                l->addWidget(b);
            }
            auto* box = new QComboBox(parent);
            box->setObjectName(QStringLiteral("CATimeModeCbox_%1").arg(i));
            m_controls.timeMode[size_t(i)] = box;
            l->addWidget(box);
        }
        for (int i : {2, 3}) {
            auto* box = new QLineEdit(m_panel);
            box->setObjectName(QStringLiteral("FLInletTempText_%1").arg(i));
            m_controls.twins.inletTempText[i - 2] = box;
            q->addWidget(box);
            auto* unit = new QLabel(m_panel);
            unit->setObjectName(QStringLiteral("FLdegCLabel_%1").arg(i));
            m_controls.twins.inletTempUnitsLabel[i - 2] = unit;
            q->addWidget(unit);
        }
        for (int i : {0, 1, 6, 7}) {
            auto* label = new QLabel(QStringLiteral("60.0"), i < 2 ? m_results : m_strip);
            label->setObjectName(QStringLiteral("CAUnitInletLabel_%1").arg(i));
            m_controls.labels[size_t(ResultsLabel::UnitInlet)][size_t(i)] = label;
            (i < 2 ? r : s)->addWidget(label);
        }
    }
    QWidget* resultsPage() override { return m_results; }
    QWidget* resultsStrip() override { return m_strip; }
    QWidget* quickEntryPanel() override { return m_panel; }
    const BHResultsControls& controls() const override { return m_controls; }
    void SetResultsCaptions() override { calls << QStringLiteral("SetResultsCaptions"); }
    void ShowResults() override { calls << QStringLiteral("ShowResults"); }
    void MarkCalculationStale() override {
        for (int i = 0; i < 2; ++i) {
            QPushButton* b = m_controls.command(ResultsCommand::Calculate, i);
            QPalette p = b->palette();
            p.setColor(QPalette::Button, QColor(255, 224, 208));
            b->setPalette(p);
        }
    }
    void HighlightControllingSide(int c) override {
        calls << QStringLiteral("HighlightControllingSide %1").arg(c);
    }
    void HighlightFixedLengthResults(int) override {}
    void setGFunctionCheck(bool) override {}
    void calculatePartLoadRatios() override { calls << QStringLiteral("calculatePartLoadRatios"); }
    // Fixed length mode: the inlet temperatures the field of numberOfYears gives.
    void CACalculateCommand_Click(int) override {
        BoreholeDesign& d = m_w.design();
        d.numberOfTimeSteps = 0;
        ++calculations;
        if (throwAtYear != 0 && d.numberOfYears == throwAtYear) throw VbError(ErrDivisionByZero);
        if (d.fixedLengthMode) d.inletTemp = {80.0 + d.numberOfYears, 45.0 - d.numberOfYears};
    }
    void CATimeDataCommand_Click(int) override { ++monthlyRuns; }
    void CATimeDataHourlyCommand_Click() override {}
    void cmdUpdateLoads_Click() override { calls << QStringLiteral("cmdUpdateLoads_Click"); }
    void cmdResetLoads_Click() override { calls << QStringLiteral("cmdResetLoads_Click"); }
    void resetHybridPanel() override {}
    void setHybridTotalControlsEnabled(bool) override {}
    void setHybridTotalSlider(int, int) override {}
    void applyView(bool) override {}

    QStringList calls;
    int throwAtYear = 0;
    int calculations = 0;
    int monthlyRuns = 0;

private:
    frmBHDesign& m_w;
    QWidget* m_results;
    QWidget* m_strip;
    QWidget* m_panel;
    BHResultsControls m_controls;
};

class FrmBHDesignTest : public ::testing::Test {
protected:
    void SetUp() override {
        frmBHDesign::calculationSideFactory() = [](frmBHDesign& w) {
            return std::unique_ptr<BHCalculationSide>(new FakeCalculationSide(w));
        };
        setChartOpener(nullptr);
        setMsgBoxAnswerer([this](const MsgBoxCall& c) {
            messages << c.text;
            return answer;
        });
        clearMsgBoxLog();
        QDir(documentsPath()).removeRecursively();
        QDir().mkpath(documentsPath());
    }
    void TearDown() override {
        setMsgBoxAnswerer(nullptr);
        setFileDialogAnswerer(nullptr);
        frmBHDesign::calculationSideFactory() = frmBHDesign::defaultCalculationSide();
        setChartOpener(nullptr);
        for (auto& w : windows)
            if (w) delete w.data();
    }

    // A new window as the main window creates it: slot, load, caption, count.
    frmBHDesign* newWindow(int slot = 1) {
        auto* w = new frmBHDesign(&host);
        windows << w;
        w->setTransferPauseMs(0);
        w->setMyID(slot);
        w->setCounter(slot);
        w->Form_Load();
        if (!host.opening) {
            w->setCaption(QStringLiteral("Borehole Design Project #%1").arg(slot));
            w->setDirectoryName(joinPath(documentsPath(), QStringLiteral("work files")));
        } else {
            w->setCurrentFileCheck(true);
        }
        host.addToWindowCounter(1);
        return w;
    }
    FakeCalculationSide& calc(frmBHDesign* w) {
        return *static_cast<FakeCalculationSide*>(w->calculationSide());
    }

    StandaloneDesignHost host;
    QList<QPointer<frmBHDesign>> windows;
    QStringList messages;
    int answer = vbNo;
};

// A key pressed and released in a widget, as typing does.
void typeKey(QWidget* w, int key, const QString& text = QString()) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &release);
}

// Twips to pixels, as the windows lay themselves out.
int px(int twips) {
    return twips / 15;
}

QColor calculateColour(frmBHDesign* w, int i) {
    return w->findChild<QPushButton*>(QStringLiteral("CACalculateCommand_%1").arg(i))
        ->palette()
        .color(QPalette::Button);
}

} // namespace

TEST_F(FrmBHDesignTest, NewWindowTakesTheDefaultsAndOpensExpandedAndStale) {
    frmBHDesign* w = newWindow();
    const BoreholeDesign& d = w->designValues();
    EXPECT_EQ(d.inletTemp[0], 90);
    EXPECT_EQ(d.project.projectName, "");
    EXPECT_EQ(d.project.currentDate, QDate::currentDate());
    EXPECT_EQ(d.patternRows[0], 6);
    EXPECT_TRUE(w->expandedLayout());
    // At least the usual size, and large enough for the results page as laid out.
    EXPECT_GE(w->width(), 8880 / 15);
    EXPECT_GE(w->height(), 8250 / 15);
    auto* results = qobject_cast<QScrollArea*>(w->BHTabs->widget(0));
    ASSERT_TRUE(results && results->widget());
    EXPECT_GT(w->width(), results->widget()->sizeHint().width());
    EXPECT_GT(w->height(), results->widget()->sizeHint().height());
    EXPECT_EQ(calculateColour(w, 0), QColor(255, 224, 208));
    EXPECT_TRUE(host.commandEnabled(HostCommand::FileSave));
    EXPECT_TRUE(host.commandEnabled(HostCommand::ToolbarPrint));
    EXPECT_TRUE(host.commandEnabled(HostCommand::CoaxialBTRCalculator));
    if (resourceLibraryLoaded()) {
        EXPECT_EQ(w->BHTabs->tabText(0), "Results");
        EXPECT_EQ(w->BHTabs->tabText(3), "Bore");
        EXPECT_EQ(w->BHTabs->tabText(6), "Information");
        EXPECT_EQ(w->rangeErrorLbl->text(), "Design Invalid: Inlet Temp out of range for selected pump");
        EXPECT_EQ(w->cmdCancelHrly->text(), "Cancel");
        auto* methods = w->findChild<QComboBox*>(QStringLiteral("CATimeModeCbox_1"));
        ASSERT_EQ(methods->count(), 3);
        EXPECT_EQ(methods->itemText(0), "Design Day");
        EXPECT_EQ(methods->itemText(2), "Hourly");
        EXPECT_EQ(methods->currentIndex(), 0);
    }
    EXPECT_TRUE(calc(w).calls.contains(QStringLiteral("SetResultsCaptions")));
}

TEST_F(FrmBHDesignTest, EnergyPileWindowCaptionsItsBorePage) {
    auto* w = new frmBHDesign(&host, true);
    windows << w;
    w->Form_Load();
    if (resourceLibraryLoaded()) {
        EXPECT_EQ(w->BHTabs->tabText(3), "Energy Pile");
        EXPECT_EQ(w->windowTitleText(), "Energy Pile Design Project");
    }
}

// The pile's own controls (its frame and configuration on the Bore page, the
// depth of insulation on the Pattern page) show in an energy pile window
// alone, and only there is the pile configuration to be chosen.
TEST_F(FrmBHDesignTest, OnlyAnEnergyPileWindowShowsThePilesControls) {
    for (bool pile : {false, true}) {
        auto* w = new frmBHDesign(&host, pile);
        windows << w;
        w->Form_Load();
        for (const char* name : {"PIFrame_7", "PIConfigurationOption_2", "PADepthOfInsulationLabel",
                                 "PADepthOfInsulationText", "PADepthOfInsulationUnitsLabel"}) {
            auto* c = w->findChild<QWidget*>(QString::fromLatin1(name));
            ASSERT_NE(c, nullptr) << name;
            EXPECT_EQ(c->isHidden(), !pile) << name << (pile ? " in a pile window" : " in a borehole window");
        }
        EXPECT_EQ(w->findChild<QWidget*>(QStringLiteral("PIConfigurationOption_2"))->isEnabled(), pile);
        // The configurations every window has stay to be chosen.
        EXPECT_TRUE(w->findChild<QWidget*>(QStringLiteral("PIConfigurationOption_3"))->isEnabled());
    }
}

TEST_F(FrmBHDesignTest, DoubleClickTogglesTheLayouts) {
    frmBHDesign* w = newWindow();
    const QSize expanded = w->size();
    w->BHTabs_DblClick();
    EXPECT_FALSE(w->expandedLayout());
    // Without the left column and the top strip the window needs less room.
    EXPECT_GE(w->width(), 6600 / 15);
    EXPECT_GE(w->height(), 7170 / 15);
    EXPECT_LT(w->width(), expanded.width());
    EXPECT_FALSE(w->findChild<QWidget*>(QStringLiteral("CACalculateCommand_0"))->isHidden());
    EXPECT_TRUE(w->findChild<QWidget*>(QStringLiteral("CACalculateCommand_1"))->isHidden());
    EXPECT_FALSE(w->findChild<QWidget*>(QStringLiteral("CATimeModeCbox_0"))->isHidden());
    w->BHTabs_DblClick();
    EXPECT_TRUE(w->expandedLayout());
    EXPECT_EQ(w->size(), expanded);
    EXPECT_FALSE(w->findChild<QWidget*>(QStringLiteral("CACalculateCommand_1"))->isHidden());
    EXPECT_TRUE(w->findChild<QWidget*>(QStringLiteral("CACalculateCommand_0"))->isHidden());
    EXPECT_TRUE(w->findChild<QWidget*>(QStringLiteral("CATimeModeCbox_0"))->isHidden());
}

TEST_F(FrmBHDesignTest, CascadePositions) {
    // With 0 to 7 windows open: 200, 500, 800, 1100, 200, 500, 800, -100 twips.
    const int twips[8] = {200, 500, 800, 1100, 200, 500, 800, -100};
    for (int open = 0; open < 8; ++open) {
        host.counter = open;
        frmBHDesign* w = newWindow(open + 1);
        EXPECT_EQ(w->pos(), QPoint(twips[open] / 15, twips[open] / 15)) << open;
    }
}

// What every kind's information page stores is tested over the kinds
// (DesignFrameWindowTest); the borehole page has a heading of its own.
TEST_F(FrmBHDesignTest, InformationTabIsHeadedProjectInformation) {
    frmBHDesign* w = newWindow();
    if (!resourceLibraryLoaded()) GTEST_SKIP() << "no language library";
    EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("BHTitleLabel_17"))->text(), "  Project Information");
}

TEST_F(FrmBHDesignTest, EnterMovesAlongTheInformationFields) {
    frmBHDesign* w = newWindow();
    w->show();
    w->BHTabs->setCurrentIndex(6);
    QApplication::setActiveWindow(w);
    BHInformationTab* tab = w->informationTab;
    tab->INEmailText->setFocus();
    typeKey(tab->INEmailText, Qt::Key_Return);
    EXPECT_TRUE(tab->INCommentsRichTextBox->hasFocus());
    tab->INDesignerNameText->setFocus();
    typeKey(tab->INDesignerNameText, Qt::Key_Return);
    EXPECT_TRUE(tab->INDateDTPicker->hasFocus());
    tab->INDesignerPhoneText->setFocus();
    typeKey(tab->INDesignerPhoneText, Qt::Key_Return);
    EXPECT_TRUE(tab->INDesignerPhoneText->hasFocus());
}

// The user's unit switch replaces the borehole's time-step series by one
// step of zeros; the switch an activation repeats keeps them (what the switch
// does to the results, the stored values and the menus runs over every kind:
// DesignFrameKinds).
TEST_F(FrmBHDesignTest, UnitSwitchEmptiesTheTimeSeriesAndAnActivationKeepsThem) {
    frmBHDesign* w = newWindow();
    BoreholeDesign& d = w->design();
    d.numberOfTimeSteps = 3;
    d.EWTIn = {1, 2, 3, 4};
    d.timeCountIn = {0, 1, 2, 3};
    w->setMetricCheck(1);
    EXPECT_EQ(w->MetricCheck(), 1);
    EXPECT_EQ(d.numberOfTimeSteps, 1);
    EXPECT_EQ(d.EWTIn, (std::vector<double>{0, 0}));
    EXPECT_EQ(d.timeCountIn, (std::vector<int32_t>{0, 1}));
    EXPECT_FALSE(d.settingUnits);

    d.numberOfTimeSteps = 3;
    d.EWTIn = {1, 2, 3, 4};
    w->Form_Activate(); // redraws in its own units, keeps the series
    EXPECT_EQ(d.numberOfTimeSteps, 3);
    EXPECT_EQ(d.EWTIn.size(), 4u);
}

// A linked design reopened on its zone file shows its controlling side and
// works out its part-load ratios on the loads its link restored (the link
// restore itself runs over every kind: DesignFrameKinds).
TEST_F(FrmBHDesignTest, AReopenedLinkedDesignShowsItsControllingSide) {
    QDir().mkpath(joinPath(documentsPath(), QStringLiteral("zones")));
    {
        // A zone file its loads window takes: one zone of block loads.
        BoreholeDesign loads;
        applyBuiltInDefaults(loads, false, documentsPath());
        test::standardBlockDesign(loads);
        loads.ZoneList[0]->pump()->number = 1;
        const QStringList lines =
            zoneFileLines({loads.ZoneList[0]}, zoneFileConditionsOf(loads), false, noHourlyFileText());
        ASSERT_TRUE(writeZoneFile(joinPath(documentsPath(), QStringLiteral("zones/house.zon")), lines));
    }
    BoreholeDesign d;
    applyBuiltInDefaults(d, false, documentsPath()); // values the reader's rules take
    d.linkType = QStringLiteral("frmAvgBlock");
    d.workingZoneFile = QStringLiteral("house.zon");
    d.totalLength = {900, 1000};
    const QString path = joinPath(documentsPath(), QStringLiteral("House.cvn"));
    ASSERT_TRUE(writeBoreholeDesignFile(path, d).ok);

    FakeLoadsModule ab;
    host.avgBlockWindow = &ab;
    host.opening = true;
    host.openingFile = path;
    frmBHDesign* v = newWindow(4);
    host.opening = false;
    ASSERT_TRUE(v->openedOk());
    ASSERT_EQ(v->LoadsHome(), &ab);
    EXPECT_TRUE(calc(v).calls.contains(QStringLiteral("HighlightControllingSide 0")));
    EXPECT_TRUE(calc(v).calls.contains(QStringLiteral("calculatePartLoadRatios")));
}

// A design whose bore gave no resistance (a pipe resistance the bore's own
// range cannot hold) is saved with none, and reopens showing that it was not
// computed: not a 0 that reads as a resistance. Passing through the box says
// nothing and changes nothing, and the window is as saved.
TEST_F(FrmBHDesignTest, AResistanceNotCalculatedReopensShowingSo) {
    BoreholeDesign d;
    applyBuiltInDefaults(d, false, documentsPath()); // values the reader's rules take
    d.numberOfBoreholes = static_cast<int16_t>(d.patternRows[0] * d.patternRows[1]); // as a window saves it
    d.pipeResistance[0] = 1000;
    ASSERT_FALSE(calculateBoreholeResistance(d, false).status.ok());
    ASSERT_FALSE(resistanceCalculated(d.boreholeResistance));
    const QString path = joinPath(documentsPath(), QStringLiteral("NoResistance.cvn"));
    ASSERT_TRUE(writeBoreholeDesignFile(path, d).ok);
    const QStringList file = readTextLines(path);
    ASSERT_TRUE(file.contains(QStringLiteral("not calculated")));

    host.opening = true;
    host.openingFile = path;
    frmBHDesign* v = newWindow(3);
    host.opening = false;
    ASSERT_TRUE(v->openedOk());
    auto* box = v->findChild<QLineEdit*>(QStringLiteral("PIThermalResistanceText"));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), "not computed");
    EXPECT_FALSE(resistanceCalculated(v->designValues().boreholeResistance));
    EXPECT_FALSE(v->hasUnsavedChanges());
    EXPECT_EQ(boreholeDesignFileLines(v->designValues()), file);

    messages.clear();
    QFocusEvent in(QEvent::FocusIn);
    QApplication::sendEvent(box, &in);
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(box, &out);
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
    EXPECT_EQ(box->text(), "not computed");
    EXPECT_FALSE(resistanceCalculated(v->designValues().boreholeResistance));
    EXPECT_FALSE(v->hasUnsavedChanges());
}

// The defaults file handed to the next window is tested over every kind
// (app DefaultsKinds); the borehole's own part: the cooling range follows
// the cooling inlet it gives.
TEST_F(FrmBHDesignTest, TheDefaultsCoolingInletSetsTheNextWindowsCoolingRange) {
    frmBHDesign* w = newWindow();
    w->design().inletTemp = {84, 41};
    ASSERT_TRUE(w->saveINIFile());
    frmBHDesign* v = newWindow(2);
    EXPECT_EQ(v->designValues().inletTemp[1], 41);
    EXPECT_EQ(v->designValues().coolingRange, 95 - 84);
}

TEST_F(FrmBHDesignTest, RefusedDefaultsFileOpensOnTheBuiltInDefaults) {
    frmBHDesign* w = newWindow();
    w->design().inletTemp = {84, 41};
    w->design().boreholeResistance = 0.2;
    ASSERT_TRUE(w->saveINIFile());
    // A borehole resistance of 1E+300 on line 38, below the saved temperatures.
    const QString ini = joinPath(documentsPath(), QStringLiteral("cvnbh.ini"));
    QFile f(ini);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QList<QByteArray> lines = f.readAll().split('\n');
    f.close();
    lines[37] = "1E+300\r";
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(lines.join('\n'));
    f.close();

    messages.clear();
    frmBHDesign* v = newWindow(2);
    ASSERT_EQ(messages.size(), 1);
    // The refusal names the file, the line and the input.
    EXPECT_TRUE(messages[0].contains(QStringLiteral("cvnbh.ini"))) << messages[0].toStdString();
    EXPECT_TRUE(messages[0].contains(QStringLiteral("line 38:"))) << messages[0].toStdString();
    EXPECT_TRUE(messages[0].contains(boreholeRule(BhInput::BoreholeResistance).name))
        << messages[0].toStdString();
    EXPECT_EQ(v->designValues().inletTemp[0], 90); // nothing taken from the file
    EXPECT_EQ(v->designValues().boreholeResistance, newWindow(3)->designValues().boreholeResistance);
}

// The comparison of a Monthly or Hourly run's extremes with the pump's rated
// range is tested on real runs (BoreholeNumbersTest.TimeStepRunsCompareTheirOwnExtremes):
// the extremes are the run's own, never set by hand.

TEST_F(FrmBHDesignTest, GraphCommandsWaitForTheChartWindows) {
    frmBHDesign* w = newWindow();
    EXPECT_FALSE(w->findChild<QWidget*>(QStringLiteral("CATimeNewGraphCommand_1"))->isEnabled());
    QList<int> opened;
    RecordingCharts charts(opened);
    setChartOpener(&charts);

    w->design().timeModeValue = 2;
    w->CATimeNewGraphCommand_Click(1);
    w->CATimeNewGraphCommand_Click(1);
    EXPECT_EQ(opened, (QList<int>{int(frmBHDesign::ResultsGraphKind::Hourly),
                                  int(frmBHDesign::ResultsGraphKind::Hourly)}));
    EXPECT_EQ(w->graphType(), 0);

    w->design().timeModeValue = 1;
    w->design().numberOfYears = 10.5;
    w->CATimeNewGraphCommand_Click(0);
    EXPECT_EQ(calc(w).monthlyRuns, 1); // the monthly simulation runs again first
    EXPECT_EQ(w->numberOfTimeSteps(), 126);
    EXPECT_EQ(w->graphType(), 1);
    EXPECT_EQ(opened.last(), int(frmBHDesign::ResultsGraphKind::Monthly));

    w->design().timeModeValue = 7;
    opened.clear();
    w->CATimeNewGraphCommand_Click(0);
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(FrmBHDesignTest, InletTemperaturesByYear) {
    frmBHDesign* w = newWindow();
    QList<int> opened;
    RecordingCharts charts(opened);
    setChartOpener(&charts);
    BoreholeDesign& d = w->design();
    d.numberOfYears = 1;
    d.fixedLengthMode = true;
    d.inletTemp = {90, 40};
    w->GraphTemperaturesByYear();
    // Year 1 gives 81 F and 44 F: swing 37, mean 62.5.
    ASSERT_EQ(d.EWTIn.size(), 13u);
    EXPECT_NEAR(d.EWTIn[2], 62.5, 1e-9);
    EXPECT_NEAR(d.EWTIn[5], 81, 1e-9);
    EXPECT_NEAR(d.EWTIn[11], 44, 1e-9);
    EXPECT_EQ(d.numberOfTimeSteps, 12);
    EXPECT_EQ(d.Qin, std::vector<double>(13, 0.0));
    EXPECT_EQ(d.inletTemp[0], 90);
    EXPECT_EQ(d.inletTemp[1], 40);
    EXPECT_TRUE(d.fixedLengthMode);
    EXPECT_EQ(d.numberOfYears, 1);
    EXPECT_EQ(calc(w).calculations, 1);
    EXPECT_EQ(opened, (QList<int>{int(frmBHDesign::ResultsGraphKind::ByYear)}));

    // Not in fixed length mode: two more calculations of its own sizing.
    calc(w).calculations = 0;
    d.fixedLengthMode = false;
    d.numberOfYears = 2.5; // 2 whole years
    w->GraphTemperaturesByYear();
    EXPECT_EQ(calc(w).calculations, 4);
    EXPECT_EQ(d.numberOfTimeSteps, 0);
    EXPECT_EQ(d.numberOfYears, 2.5);
    EXPECT_FALSE(d.fixedLengthMode);
    EXPECT_EQ(d.EWTIn.size(), 25u);

    // A run that fails ends the graph with the window's own inputs back and no chart.
    opened.clear();
    calc(w).throwAtYear = 2;
    d.numberOfYears = 3;
    d.inletTemp = {90, 40};
    w->GraphTemperaturesByYear();
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_EQ(d.numberOfYears, 3);
    EXPECT_FALSE(d.fixedLengthMode);
    EXPECT_EQ(d.inletTemp[0], 90);
    EXPECT_TRUE(w->CAProgressLabel->isHidden());
    calc(w).throwAtYear = 0;

    // Less than half a year: nothing runs.
    calc(w).calculations = 0;
    d.numberOfYears = 0.5;
    w->GraphTemperaturesByYear();
    EXPECT_EQ(calc(w).calculations, 0);
}

TEST_F(FrmBHDesignTest, EnergyPlusObjectAfterACalculation) {
    frmBHDesign* w = newWindow();
    for (int k = 0; k <= 40; ++k)
        w->design().gFunctionTable.push_back({-15 + 0.5 * k, 1.0 + k});
    w->IDFout(); // the folder does not exist yet
    EXPECT_FALSE(host.commandEnabled(HostCommand::FileExportIDF));
    QDir().mkpath(joinPath(documentsPath(), QStringLiteral("IDF Files")));
    w->IDFout();
    EXPECT_TRUE(host.commandEnabled(HostCommand::FileExportIDF));
    EXPECT_TRUE(QFile::exists(joinPath(documentsPath(), QStringLiteral("IDF Files/GFunct5.idf"))));
}

// The map window takes no typed input: the walk finds none, so a box added
// to it must come with its rule.
TEST_F(FrmBHDesignTest, GFunctionMapWindowHasNoInputWithoutRule) {
    SCOPED_TRACE("frmEcGraph3DForm");
    frmBHDesign* w = newWindow();
    w->design().patternRows = {1, 1};
    w->design().fixedBoreLength = 300;
    w->GMapButton_Click();
    frmEcGraph3DForm* map = w->gMapWindow();
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(coverage::inputsWithoutRule(map, {}).isEmpty())
        << coverage::inputsWithoutRule(map, {}).join(u',').toStdString();
    map->close();
}

TEST_F(FrmBHDesignTest, GFunctionMapWindow) {
    frmBHDesign* w = newWindow();
    w->design().patternRows = {1, 1};
    w->design().fixedBoreLength = 300; // the map's bore length, whatever the length mode
    host.counter = 1;
    w->GMapButton_Click();
    frmEcGraph3DForm* map = w->gMapWindow();
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(host.graph3D);
    EXPECT_EQ(host.counter, 2);
    if (!map->hasChart()) {
        map->close();
        GTEST_SKIP() << "no OpenGL here";
    }
    if (resourceLibraryLoaded()) {
        EXPECT_TRUE(map->titleText().startsWith(QStringLiteral("G-Function 3D Map\nBoreholes = ")));
        EXPECT_TRUE(map->titleText().endsWith(QStringLiteral("Borehole Diameter (in) = 5.00")));
    }
    const auto& v = map->surfaceValues();
    ASSERT_EQ(v.size(), 132u);
    // The bore sits at grid index 67 (point 66); its neighbours carry the largest value.
    EXPECT_FLOAT_EQ(v[67][66], 1.0f);
    EXPECT_GT(v[66][66], 0.0f);
    EXPECT_LT(v[66][66], 1.0f);
    // A second command opens a second window with the same map, counted again.
    w->GMapButton_Click();
    QPointer<frmEcGraph3DForm> second = w->gMapWindow();
    ASSERT_NE(second.data(), nullptr);
    EXPECT_NE(second.data(), map);
    EXPECT_EQ(host.counter, 3);
    EXPECT_EQ(second->surfaceValues(), v);
    // Closing either window clears the single flag and lowers the count by one.
    map->close();
    EXPECT_FALSE(host.graph3D);
    EXPECT_EQ(host.counter, 2);
    second->CloseButton->click();
    EXPECT_EQ(host.counter, 1);
}

TEST_F(FrmBHDesignTest, GFunctionMapWindowLayoutHintsAndPrint) {
    frmBHDesign* w = newWindow();
    w->design().patternRows = {2, 2};
    w->design().fixedBoreLength = 300;
    w->GMapButton_Click();
    QPointer<frmEcGraph3DForm> map = w->gMapWindow();
    ASSERT_NE(map.data(), nullptr);
    // 12000 x 9100 twips, the hints and the two buttons where the layout puts them.
    EXPECT_EQ(map->size(), QSize(800, 606));
    for (int i = 0; i < 4; ++i)
        EXPECT_NE(map->findChild<QLabel*>(QStringLiteral("Label6_%1").arg(i)), nullptr) << i;
    ASSERT_NE(map->findChild<QToolButton*>(QStringLiteral("PrintButton")), nullptr);
    ASSERT_NE(map->findChild<QPushButton*>(QStringLiteral("CloseButton")), nullptr);
    // The Close button where the layout puts it, the print button just left
    // of it; the hints fill the room left of both.
    EXPECT_EQ(map->CloseButton->geometry(), QRect(696, 6, 73, 25));
    EXPECT_EQ(map->PrintButton->geometry(), QRect(696 - 8 - 33, 6, 33, 33));
    if (resourceLibraryLoaded()) {
        EXPECT_EQ(map->windowTitle(), QStringLiteral("G-Function 3D Map"));
        EXPECT_EQ(map->Label6[0]->text(), QStringLiteral("Using the mouse..."));
        EXPECT_EQ(map->CloseButton->text(), QStringLiteral("Close"));
    }
    const QRect hints = map->Frame2->geometry();
    EXPECT_EQ(hints.topLeft(), QPoint(8, 0));
    EXPECT_EQ(hints.right(), map->PrintButton->x() - 8 - 1);
    EXPECT_GE(hints.height(), px(1070));
    // Every hint shows whole, however its language's text wraps.
    for (QLabel* hint : map->Label6) {
        EXPECT_TRUE(hints.contains(QRect(hint->mapTo(map, QPoint(0, 0)), hint->size())))
            << hint->objectName().toStdString();
        EXPECT_GE(hint->height(), hint->heightForWidth(hint->width())) << hint->text().toStdString();
    }
    // The chart starts below the hints (at 1080 twips when they fit the
    // layout's 1070) and fills the window less 300 twips at the right and
    // 650 at the bottom, never less than 1000 twips each way.
    const int top = std::max(72, hints.bottom() + 2);
    map->resize(px(9000), px(6000));
    EXPECT_EQ(map->chartArea()->geometry(), QRect(8, top, px(9000 - 120 - 300), px(6000 - top * 15 - 650)));
    map->resize(px(1200), px(1500));
    EXPECT_EQ(map->chartArea()->geometry(), QRect(8, top, px(1000), px(1000)));
    EXPECT_EQ(map->Frame2->geometry(), hints);

    if (!map->hasChart()) {
        map->close();
        GTEST_SKIP() << "no OpenGL here";
    }
    const QString pdf = joinPath(documentsPath(), QStringLiteral("map.pdf"));
    cvn::setPrinterAnswerer([pdf](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    });
    map->PrintButton->click();
    cvn::setPrinterAnswerer(nullptr);
    QFile printed(pdf);
    ASSERT_TRUE(printed.open(QIODevice::ReadOnly));
    EXPECT_TRUE(printed.read(5) == "%PDF-");
    EXPECT_GT(printed.size(), 1000);
    map->close();
}

// The pages' help buttons open their pages in the main window's browser, and
// a grid file the pattern page reads switches File > Export > Grid File to
// AutoCad on; clearing it switches the export off.
TEST_F(FrmBHDesignTest, HelpButtonsBrowseAndAGridFileSwitchesTheAutoCadExport) {
    frmBHDesign* w = newWindow();
    const std::pair<const char*, const char*> helps[] = {{"FLTablesButton", "FluidTables"},
                                                         {"SOModelingTimeButton", "ModelingTimeinfo.htm"},
                                                         {"PIPipeTablesCommand", "PipeTables"}};
    for (const auto& [name, page] : helps) {
        auto* b = w->findChild<QPushButton*>(QString::fromLatin1(name));
        ASSERT_TRUE(b) << name;
        const qsizetype before = host.browsed.size();
        b->click();
        ASSERT_EQ(host.browsed.size(), before + 1) << name << " opened no page";
        EXPECT_TRUE(host.browsed.last().contains(QLatin1String(page)))
            << name << ": " << host.browsed.last().toStdString();
    }
    const auto exportOn = [&] { return host.commands[int(DesignCommand::ExportAutoCadGrid)]; };
    EXPECT_FALSE(exportOn());
    auto* create = w->findChild<QPushButton*>(QStringLiteral("PAGridBrowseCommand_3"));
    auto* clear = w->findChild<QPushButton*>(QStringLiteral("PAGridBrowseCommand_1"));
    ASSERT_TRUE(create && clear);
    create->click();
    EXPECT_TRUE(exportOn()) << messages.join(u'|').toStdString();
    ASSERT_TRUE(clear->isEnabled());
    clear->click();
    EXPECT_FALSE(exportOn());
}
