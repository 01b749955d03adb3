// The horizontal design window with the real loads windows: a slinky field
// designed end to end, the design file through the window for every version
// group, the defaults file, the loads transfers and the failures that must
// lose nothing.
#include "app/ui/WindowOpeners.h"
#include "common/core/Folders.h"
#include "common/core/NumberText.h"
#include "common/core/Resources.h"
#include "common/core/TextFile.h"
#include "common/tests/RuleCoverage.h"
#include "common/ui/FileDialogs.h"
#include "common/ui/InputWidgets.h"
#include "common/ui/MessageBox.h"
#include "finance/core/FinanceImport.h"
#include "finance/core/FinanceModel.h"
#include "finance/ui/FinanceDesignSource.h"
#include "horizontal/core/HorizontalInputRules.h"
#include "horizontal/core/TrenchLengths.h"
#include "horizontal/tests/HorizontalFileFixture.h"
#include "horizontal/ui/frmHZDesign.h"
#include "loads/tests/LoadsTestSupport.h"
#include "loads/ui/AvgBlockHost.h"
#include "loads/ui/LoadsHost.h"
#include "loads/ui/StandaloneLoadsHost.h"
#include "loads/ui/frmAvgBlock.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFocusEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <map>

using namespace cvn;
using namespace cvn::hz;
using cvn::hz::test::expectSameStoredValues;
using cvn::hz::test::filledDesign;

namespace {

// July carries the cooling peak of 100 kBtu/h, January the heating peak of 60.
const char* const kMonthlyTable[12] = {"3000\t30\t20000\t60", "3000\t30\t18000\t55", "8000\t50\t12000\t45",
                                       "15000\t70\t6000\t35", "20000\t80\t2000\t20", "28000\t95\t0\t0",
                                       "30000\t100\t0\t0",    "29000\t98\t0\t0",     "20000\t80\t1000\t15",
                                       "12000\t60\t6000\t35", "5000\t40\t12000\t45", "3000\t30\t18000\t55"};

class HorizontalWindow : public ::testing::Test {
public:
    void SetUp() override {
        if (loadResourceLibrary(1033) == 0) GTEST_SKIP() << "the English language library is not built";
        QDir(documentsPath()).removeRecursively();
        QDir().mkpath(documentsPath());
        setLoadsHost(&loadsHostState);
        setAvgBlockHost(&blockHost);
        setMsgBoxAnswerer([this](const MsgBoxCall& c) {
            messages << c.text;
            return answerWith;
        });
        ASSERT_NO_FATAL_FAILURE(cvn::test::installSampleCatalogue());
        app::installWindowOpeners();
    }
    void TearDown() override {
        for (frmHZDesign* w : windows)
            delete w;
        delete loads;
        setMsgBoxAnswerer({});
        setFileDialogAnswerer({});
        setLoadsHost(nullptr);
        setAvgBlockHost(nullptr);
        app::removeWindowOpeners();
    }

    template <typename T = QWidget> T* in(QWidget* window, const QString& name) const {
        T* t = window->findChild<T*>(name);
        EXPECT_NE(t, nullptr) << name.toStdString();
        return t;
    }
    void click(QWidget* window, const QString& name) { in<QAbstractButton>(window, name)->click(); }
    void type(QWidget* window, const QString& box, const QString& text) {
        auto* e = in<QLineEdit>(window, box);
        ASSERT_NE(e, nullptr);
        e->setText(text);
        QFocusEvent out(QEvent::FocusOut);
        QApplication::sendEvent(e, &out);
    }
    QString label(QWidget* window, const QString& name) const { return in<QLabel>(window, name)->text(); }

    // The block's monthly table (or a year of hourly loads) and a catalogue heat pump.
    void enterBlockLoads(bool hourly = false) {
        loads = frmAvgBlock::create();
        ASSERT_TRUE(loads->catalogueHasSeries());
        click(loads, QStringLiteral("LONewCommand"));
        if (hourly) {
            TextFileWriter f;
            for (const char* l : {"Hourly loads", "h2", "h3", "h4"})
                f.line(QString::fromLatin1(l));
            for (int h = 0; h < 8760; ++h) {
                const bool summer = h >= 3000 && h < 6600;
                const int hour = h % 24;
                const double cool = summer && hour >= 8 && hour < 20 ? 60.0 + h % 7 : 0.0;
                const double heat = !summer && (hour < 8 || hour >= 18) ? 30.0 + h % 5 : 0.0;
                f.line(QStringLiteral("%1,%2").arg(cool).arg(heat));
            }
            const QString csv = QDir(documentsPath()).filePath(QStringLiteral("year.csv"));
            ASSERT_TRUE(f.commit(csv));
            setFileDialogAnswerer([csv](const FileDialogCall&) { return csv; });
            click(loads, QStringLiteral("LOImportCommand"));
            setFileDialogAnswerer({});
            ASSERT_TRUE(loads->includesHourlyData());
        } else {
            click(loads, QStringLiteral("LOEqvHoursCommand_2"));
            QStringList rows;
            for (const char* r : kMonthlyTable)
                rows << QString::fromLatin1(r);
            QGuiApplication::clipboard()->setText(rows.join(QLatin1Char('\n')) + QLatin1Char('\n'));
            click(loads, QStringLiteral("cmdImport_3"));
            click(loads, QStringLiteral("cmdImport_1"));
        }
        click(loads, QStringLiteral("LOSelectCommand"));
        auto* models = in<QComboBox>(loads, QStringLiteral("LOPumpNameCombo"));
        ASSERT_GT(models->count(), 1);
        models->setEditText(models->itemText(1));
        in<QLineEdit>(loads, QStringLiteral("LONumberOfUnitsText_1"))->setText(QStringLiteral("4"));
        click(loads, QStringLiteral("LOSelectPumpCommand"));
    }

    frmHZDesign* newWindow(int slot, bool energySlab = false, const QString& file = {}) {
        auto host = std::make_unique<StandaloneHZDesignHost>();
        host->avgBlockWindow = loads;
        host->opening = !file.isEmpty();
        host->openingFile = file;
        auto* w = new frmHZDesign(std::move(host), energySlab);
        windows.push_back(w);
        w->setTransferPauseMs(0);
        w->setMyID(100 + slot);
        w->setCounter(slot);
        w->Form_Load();
        if (file.isEmpty()) w->setCaption(w->windowTitleText() + QStringLiteral(" #%1").arg(slot));
        w->setDirectoryName(documentsPath());
        return w;
    }

    // Linked to the block window as the main window's Link command links them.
    void link(frmHZDesign* w) {
        LoadsModule& l = *loads;
        w->setLinkType(l.name());
        w->setLoadsHome(&l);
        l.setCaption(QStringLiteral("Average Block Loads - ") + captionTail(w->Caption()));
        l.setDesignLinkID(w->myID());
        w->setImgLinkLight(8, true);
        w->TransferLoadsVariablesIn();
        l.InitializeHeatPumpLists();
        w->Form_Activate();
    }

    StandaloneLoadsHost loadsHostState;
    StandaloneAvgBlockHost blockHost;
    frmAvgBlock* loads = nullptr;
    std::vector<frmHZDesign*> windows;
    QStringList messages;
    int answerWith = vbNo;
};

// The pipe of a slinky coil laid along a trench of length t (ft), pitch p and
// diameter d (in): the loops, the straight runs between them and the ends.
double coilPipeLength(double t, double p, double d) {
    const double loops = (t - d / 12) / (p / 12);
    const double pi = 3.14159265;
    return loops * pi * d / 12 + 2 * p * loops / 12 + pi * d / 24 + d / 12;
}

TEST_F(HorizontalWindow, SlinkyFieldDesignedEndToEnd) {
    enterBlockLoads();
    frmHZDesign* w = newWindow(1);
    link(w);
    EXPECT_GT(w->zoneNumber(), 0);
    EXPECT_TRUE(w->calculationStale());

    in<QRadioButton>(w, "PAConfigurationOption_3")->click();
    EXPECT_EQ(w->designValues().configurationType, SlinkyAtDepth);
    EXPECT_EQ(w->designValues().pipeNumber, 1);
    EXPECT_DOUBLE_EQ(w->designValues().trenchDimension[2], 8);
    type(w, "PAInTrenchConfigurationText_0", "18"); // loop pitch, in
    type(w, "PASeparationText_6", "6");             // trenches
    type(w, "PASeparationText_0", "12");            // separation, ft
    type(w, "PATimeText_0", "10");
    EXPECT_EQ(w->designValues().trenchNumber, 6);
    EXPECT_DOUBLE_EQ(w->designValues().slinkyDimension[0], 18);

    messages.clear();
    click(w, "CACalculateCommand_0");
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    ASSERT_FALSE(w->calculationStale());
    const HorizontalDesign& d = w->designValues();
    ASSERT_GT(d.requiredLength[0], 0);
    ASSERT_GT(d.requiredLength[1], 0);
    // The coil pipe of each mode, worked out again from its trench length.
    for (int m = 0; m < 2; ++m)
        EXPECT_NEAR(d.totalPipeLengthPerMode[size_t(m)], coilPipeLength(d.requiredLength[size_t(m)], 18, 36),
                    1e-6);
    // The panel shows the lengths the design holds.
    EXPECT_NEAR(Val(label(w, "CATotalLengthLabel_0").remove(',')), d.requiredLength[0], 0.51);
    EXPECT_NEAR(Val(label(w, "CATotalPipeLengthLabel_0").remove(',')), d.totalPipeLengthPerMode[0], 0.51);
    EXPECT_NEAR(Val(label(w, "CAUnitInletLabel_0")), 90.0, 0.05);
    // The cooling range label repeats the input the design holds, and its
    // up-down steps from that value, whatever the smallest range the run
    // allows (a minimum above it used to push the box past it).
    EXPECT_NEAR(Val(label(w, "CACoolingTowerRangeLabel_0")), d.coolingRange, 0.051);
    EXPECT_EQ(w->findChild<QSpinBox*>(QStringLiteral("CACoolingRangeUpDown"))->value(),
              int(std::nearbyint(d.coolingRange)));
    // In metric 5.04 F shows as 2.8 C: an up-arrow takes it to 3.0, not 4.0,
    // and the box then holds what the label shows.
    {
        w->design().coolingRange = 5.04;
        // The design takes its loads window's units: both switch.
        LoadsModule* home = w->LoadsHome();
        ASSERT_NE(home, nullptr);
        home->setMetricCheck(1);
        w->setMetricCheck(1);
        auto* range = w->findChild<QSpinBox*>(QStringLiteral("CACoolingRangeUpDown"));
        EXPECT_EQ(label(w, "CACoolingTowerRangeLabel_0"), "2.8");
        range->stepBy(1);
        EXPECT_EQ(label(w, "CACoolingTowerRangeLabel_0"), "3.0");
        EXPECT_EQ(range->value(), 3);
        home->setMetricCheck(0);
        w->setMetricCheck(0);
        // The range set by hand is an input changed: the design is calculated again.
        click(w, "CACalculateCommand_0");
        ASSERT_FALSE(w->calculationStale());
    }

    // The finance import takes the coil pipe of the mode needing the longer
    // trench and the trenched area: that trench length times the 8 in width.
    {
        const int g = d.requiredLength[0] >= d.requiredLength[1] ? 0 : 1;
        const double trench = d.requiredLength[size_t(g)];
        fin::FinanceModel finance;
        const fin::FinanceImportResult r = fin::importFromDesign(finance, fin::financeImportSource(*w));
        ASSERT_TRUE(r.ok) << r.message.toStdString();
        EXPECT_TRUE(r.areaBasisAvailable);
        EXPECT_NEAR(finance.totalPipeLength, coilPipeLength(trench, 18, 36), 1e-6);
        EXPECT_NEAR(finance.totalArea, trench * 8 / 12, 1e-6);
        // Stale results are not imported: the import says why and changes nothing.
        w->design().soilConductivity *= 1.05;
        ASSERT_TRUE(w->calculationStale());
        fin::FinanceModel untouched;
        const double length = untouched.totalPipeLength;
        const fin::FinanceImportResult refused =
            fin::importFromDesign(untouched, fin::financeImportSource(*w));
        EXPECT_FALSE(refused.ok);
        EXPECT_FALSE(refused.message.isEmpty());
        EXPECT_EQ(untouched.totalPipeLength, length);
        click(w, "CACalculateCommand_0");
        ASSERT_TRUE((resultsStateOf(w->designValues()) == ResultsState::Current));
    }

    // Viewing the time graph changes no input and no result.
    const QStringList before = horizontalDesignFileLines(d);
    messages.clear();
    click(w, "CATimeGraphCommand_0");
    EXPECT_EQ(horizontalDesignFileLines(w->designValues()), before);
    EXPECT_FALSE(w->calculationStale());

    // Saved and opened again: the same design.
    const QString path = QDir(documentsPath()).filePath("slinky.cvn");
    ASSERT_TRUE(w->saveCVNFile(path));
    frmHZDesign* again = newWindow(2, false, path);
    ASSERT_TRUE(again->openedOk());
    // The loads window never saved its zone file: the design saved its loads
    // in a zone file of its own and names it, so the reopened design finds
    // its loads, and holds every other value the file keeps.
    EXPECT_FALSE(messages.contains("Loads file not found."));
    EXPECT_TRUE(QFile::exists(QDir(documentsPath()).filePath("slinky.zon")));
    HorizontalDesign reopened = again->designValues();
    reopened.linkType = d.linkType;
    reopened.workingZoneFile = d.workingZoneFile;
    reopened.workingZoneDirectory = d.workingZoneDirectory;
    EXPECT_EQ(horizontalDesignFileLines(reopened), horizontalDesignFileLines(d));
    EXPECT_EQ(again->Caption(), "Horizontal Design Project - slinky");
    EXPECT_EQ(label(again, "CATotalLengthLabel_0"), label(w, "CATotalLengthLabel_0"));
}

TEST_F(HorizontalWindow, TableAndHelpButtonsOpenTheirPages) {
    frmHZDesign* w = newWindow(1);
    auto& host = dynamic_cast<StandaloneHZDesignHost&>(w->host());
    const struct {
        const char* button;
        bool metricMenu;
        const char* page;
    } cases[] = {
        {"FLTablesButton", false, "/HelpFiles/FluidTables.html"},
        {"FLTablesButton", true, "/HelpFiles/FluidTablesMetric.html"},
        {"PIPipeTablesCommand", false, "/HelpFiles/PipeTables.html"},
        {"PIPipeTablesCommand", true, "/HelpFiles/PipeTablesMetric.html"},
        {"CODetailsButton", true, "/HelpFiles/Trenchinfo.htm"},
        {"COSlabDetailsButton", false, "/HelpFiles/EnergySlabInfo.htm"},
    };
    for (const auto& c : cases) {
        host.metric = c.metricMenu;
        host.browsed.clear();
        click(w, QString::fromLatin1(c.button));
        ASSERT_EQ(host.browsed.size(), 1) << c.button;
        EXPECT_EQ(host.browsed[0], appDataPath() + QString::fromLatin1(c.page)) << c.button;
    }
}

TEST_F(HorizontalWindow, FullLayoutTogglesAndItsCopiesShowOneValue) {
    frmHZDesign* w = newWindow(1);
    auto shown = [&](const char* name) { return !in(w, QString::fromLatin1(name))->isHidden(); };
    // A new window opens in the full layout; a double click on the tab strip
    // switches to the tabs alone and back.
    EXPECT_TRUE(w->fullLayout());
    EXPECT_TRUE(shown("CATopFrame_0") && shown("CATopFrame_1") && shown("CACalculateCommand_1"));
    EXPECT_FALSE(shown("CACalculateCommand_0"));
    emit w->HZTabs->tabBarDoubleClicked(0);
    EXPECT_FALSE(w->fullLayout());
    EXPECT_FALSE(shown("CATopFrame_0") || shown("CATopFrame_1") || shown("CACalculateCommand_1"));
    EXPECT_TRUE(shown("CACalculateCommand_0"));
    emit w->HZTabs->tabBarDoubleClicked(0);
    EXPECT_TRUE(w->fullLayout());

    // Typing into either box of a pair stores the value once and shows the
    // same text in both; a value out of range is refused, and both show the
    // value held.
    const HorizontalDesign& d = w->designValues();
    const struct {
        const char* typedInto;
        const char* other;
        const char* text;
        const char* replacedBy; // null: the typed value is kept
        std::function<double()> stored;
        double expected;
    } cases[] = {
        {"FLInletTempText_2", "FLInletTempText_0", "75", nullptr, [&] { return d.inletTemp[0]; }, 75},
        {"FLInletTempText_1", "FLInletTempText_3", "35", nullptr, [&] { return d.inletTemp[1]; }, 35},
        // Out of range: the 75 F held stay.
        {"FLInletTempText_2", "FLInletTempText_0", "300", "75.0", [&] { return d.inletTemp[0]; }, 75},
        {"PASeparationText_3", "PASeparationText_0", "12", nullptr, [&] { return d.trenchDimension[0]; }, 12},
        {"PASeparationText_4", "PASeparationText_1", "5", nullptr, [&] { return d.trenchDimension[1]; }, 5},
        {"PATimeText_1", "PATimeText_0", "20", nullptr, [&] { return d.numberOfYears; }, 20},
        {"PAFixedAreaText_0", "PAFixedAreaText_2", "150", nullptr, [&] { return d.fixedAreaDimensions[0]; },
         150},
    };
    for (const auto& c : cases) {
        type(w, QString::fromLatin1(c.typedInto), QString::fromLatin1(c.text));
        EXPECT_EQ(c.stored(), c.expected) << c.typedInto << " " << c.text;
        const QString shown = in<QLineEdit>(w, QString::fromLatin1(c.typedInto))->text();
        EXPECT_EQ(in<QLineEdit>(w, QString::fromLatin1(c.other))->text(), shown) << c.other;
        if (c.replacedBy)
            EXPECT_EQ(shown, QString::fromLatin1(c.replacedBy)) << c.typedInto;
        else
            EXPECT_DOUBLE_EQ(Val(shown), c.expected) << c.typedInto;
    }
}

// The summary above the tabs: its lengths beside its temperatures where the
// window has the room, below them where it has not (a narrow frame, a long
// language); its captions show whole either way, and it follows the window
// back and forth.
TEST_F(HorizontalWindow, SummaryPutsItsLengthsBelowItsTemperaturesWhenNarrow) {
    frmHZDesign* w = newWindow(1);
    w->show();
    auto* temperatures = in<QLabel>(w, QStringLiteral("HZTitleLabel_0"));
    auto* lengths = in<QLabel>(w, QStringLiteral("HZTitleLabel_1"));
    const struct {
        int width;
        bool below;
    } cases[] = {{1280, false}, {700, true}, {1280, false}, {760, true}};
    for (const auto& c : cases) {
        w->resize(c.width, 760);
        QApplication::processEvents();
        w->layout()->activate();
        const QPoint t = temperatures->mapTo(w, QPoint(0, 0)), l = lengths->mapTo(w, QPoint(0, 0));
        if (c.below) {
            EXPECT_EQ(l.x(), t.x()) << c.width;
            EXPECT_GT(l.y(), t.y() + temperatures->height()) << c.width;
        } else {
            EXPECT_EQ(l.y(), t.y()) << c.width;
            EXPECT_GT(l.x(), t.x() + temperatures->width()) << c.width;
        }
        auto* frame = in(w, QStringLiteral("CATopFrame_0"));
        for (const char* name :
             {"HZTitleLabel_0", "HZTitleLabel_1", "CATopLabel_2", "CATopLabel_5", "CAUnitInletLabel_5",
              "CAUnitOutletLabel_5", "CATotalLengthLabel_3", "CATrenchLengthLabel_3"}) {
            auto* caption = in<QLabel>(w, QString::fromLatin1(name));
            EXPECT_GE(caption->width(), caption->sizeHint().width()) << name << " at " << c.width;
            EXPECT_TRUE(frame->rect().contains(QRect(caption->mapTo(frame, QPoint(0, 0)), caption->size())))
                << name << " at " << c.width;
        }
    }
}

// The time graph before any Calculate: no graph of lengths nothing has
// calculated, and the message says what makes one.
TEST_F(HorizontalWindow, TheTimeGraphBeforeACalculateSaysToCalculate) {
    frmHZDesign* w = newWindow(1);
    messages.clear();
    w->CATimeGraphCommand_Click();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], QStringLiteral("No Data Available\n\nPress Calculate first: the graph shows the "
                                          "entering fluid temperatures over the years for the trench length "
                                          "it calculates."));
}

// A caption or unit stands only beside a box that is shown: in every grid of
// the window, a row whose boxes are all hidden shows no label (a stray "in"
// stood above Vertical Separation when the loop pitch row was hidden).
TEST_F(HorizontalWindow, NoLabelStandsBesideAHiddenBoxInAnyConfiguration) {
    frmHZDesign* w = newWindow(1);
    w->show();
    for (int type = 0; type < 5; ++type) {
        in<QRadioButton>(w, QStringLiteral("PAConfigurationOption_%1").arg(type))->click();
        // Shown on its page: hidden neither itself nor by a frame around it
        // (a page behind another tab counts as shown).
        auto shown = [w](QWidget* x) {
            for (QWidget* p = x; p && p != w; p = p->parentWidget())
                if (p->isHidden() && !qobject_cast<QStackedWidget*>(p->parentWidget())) return false;
            return true;
        };
        QStringList strays;
        for (QGridLayout* grid : w->findChildren<QGridLayout*>()) {
            QWidget* host = grid->parentWidget();
            if (!host || !shown(host)) continue;
            for (int row = 0; row < grid->rowCount(); ++row) {
                QList<QWidget*> boxes, labels;
                for (int col = 0; col < grid->columnCount(); ++col) {
                    QLayoutItem* item = grid->itemAtPosition(row, col);
                    QWidget* cell = item ? item->widget() : nullptr;
                    if (qobject_cast<QLineEdit*>(cell)) boxes << cell;
                    if (qobject_cast<QLabel*>(cell)) labels << cell;
                }
                const bool anyBoxShown =
                    std::any_of(boxes.begin(), boxes.end(), [&](QWidget* b) { return shown(b); });
                if (boxes.isEmpty() || anyBoxShown) continue;
                for (QWidget* l : labels)
                    if (shown(l) && !static_cast<QLabel*>(l)->text().isEmpty())
                        strays << l->objectName() + QStringLiteral(" \"") + static_cast<QLabel*>(l)->text() +
                                      u'"';
            }
        }
        EXPECT_TRUE(strays.isEmpty())
            << "configuration " << type + 1 << ": " << strays.join(", ").toStdString();
    }
}

TEST_F(HorizontalWindow, LengthModeOptionsSwitchFixedAreaMode) {
    frmHZDesign* w = newWindow(1);
    const HorizontalDesign& d = w->designValues();
    in<QRadioButton>(w, "PAConfigurationOption_3")->click(); // a slinky at depth
    ASSERT_EQ(d.configurationType, SlinkyAtDepth);
    type(w, "PASeparationText_0", "20");
    type(w, "PAFixedAreaText_0", "130");
    ASSERT_EQ(d.inletTemp, (std::array<double, 2>{90, 40}));

    // "Fixed Area": the mode is on, the loop arrangements give way to
    // straight pipes, 130 ft / 20 ft gives 6 trenches, the inlet
    // temperatures become 85 and 40 F and are no longer entered.
    in<QRadioButton>(w, "PALengthModeOption_0")->click();
    EXPECT_TRUE(d.fixedLengthModeOn);
    EXPECT_TRUE(in<QCheckBox>(w, "PAFixedLengthModeCheck")->isChecked());
    EXPECT_EQ(d.configurationType, 0);
    EXPECT_TRUE(in(w, "PAConfigurationOption_3")->isHidden());
    EXPECT_TRUE(in(w, "PAConfigurationOption_4")->isHidden());
    EXPECT_EQ(d.trenchNumber, 6);
    EXPECT_EQ(d.inletTemp, (std::array<double, 2>{85, 40}));
    for (const char* name : {"FLInletTempText_0", "FLInletTempText_2", "PASeparationText_7"})
        EXPECT_FALSE(in(w, name)->isEnabled()) << name;
    EXPECT_TRUE(in(w, "PAFixedAreaText_3")->isEnabled());

    // "Fixed Temperature": the temperatures from before come back.
    in<QRadioButton>(w, "PALengthModeOption_1")->click();
    EXPECT_FALSE(d.fixedLengthModeOn);
    EXPECT_FALSE(in<QCheckBox>(w, "PAFixedLengthModeCheck")->isChecked());
    EXPECT_EQ(d.inletTemp, (std::array<double, 2>{90, 40}));
    EXPECT_FALSE(in(w, "PAConfigurationOption_3")->isHidden());
    EXPECT_TRUE(in(w, "FLInletTempText_0")->isEnabled());

    // The page's check box selects the option.
    in<QCheckBox>(w, "PAFixedLengthModeCheck")->click();
    EXPECT_TRUE(in<QRadioButton>(w, "PALengthModeOption_0")->isChecked());
    EXPECT_EQ(d.inletTemp, (std::array<double, 2>{85, 40}));
}

TEST_F(HorizontalWindow, ShaftPowersAreInHorsepowerInEnglishUnits) {
    frmHZDesign* w = newWindow(1);
    const HorizontalDesign& d = w->designValues();
    auto text = [&](const char* name) { return in<QLineEdit>(w, QString::fromLatin1(name))->text(); };
    ASSERT_EQ(d.pumpMotorEfficiency, 85);
    for (int i : {1, 4, 6})
        EXPECT_EQ(label(w, QStringLiteral("EKWPumpPowerUnitsLabel_%1").arg(i)), "hP") << i;
    for (int i : {0, 2, 3, 5})
        EXPECT_EQ(label(w, QStringLiteral("EKWPumpPowerUnitsLabel_%1").arg(i)), "kW") << i;
    // 10 hP is 7.4571 kW; at 85 % the motor draws 7.4571 / 0.85 = 8.773 kW.
    type(w, "EKWPumpPowerText_1", "10");
    EXPECT_NEAR(d.extraKW[1], 7.4571, 1e-12);
    EXPECT_NEAR(d.extraKW[0], 7.4571 / 0.85, 1e-12);
    EXPECT_EQ(text("EKWPumpPowerText_0"), "8.8");
    // Metric: the same power in kW, nothing stored anew.
    w->setMetricCheck(1);
    EXPECT_EQ(label(w, "EKWPumpPowerUnitsLabel_1"), "kW");
    EXPECT_EQ(text("EKWPumpPowerText_1"), "7.5");
    EXPECT_NEAR(d.extraKW[1], 7.4571, 1e-12);
    // 10 kW at 85 %: 11.76 kW.
    type(w, "EKWPumpPowerText_1", "10");
    EXPECT_DOUBLE_EQ(d.extraKW[1], 10);
    EXPECT_EQ(text("EKWPumpPowerText_0"), "11.8");
    // Back in English units 10 kW reads 10 / 0.74571 = 13.41 hP.
    w->setMetricCheck(0);
    EXPECT_EQ(text("EKWPumpPowerText_1"), "13.4");
    // Additional power is kW in both systems.
    type(w, "EKWPumpPowerText_2", "3");
    EXPECT_DOUBLE_EQ(d.extraKW[2], 3);
}

TEST_F(HorizontalWindow, ResidentialViewShowsTheShortForm) {
    frmHZDesign* w = newWindow(1);
    auto& host = dynamic_cast<StandaloneHZDesignHost&>(w->host());
    // Manual entry first: the residential view shows the design as it is and
    // changes none of its inputs.
    if (in<QCheckBox>(w, "FLAutoEntryCheck")->isChecked()) in<QCheckBox>(w, "FLAutoEntryCheck")->click();
    ASSERT_FALSE(w->designValues().autoFluidEntryOn);
    const struct {
        const char* name;
        bool residential; // shown in the residential view
        bool commercial;  // shown in the commercial view (automatic entry off)
    } cases[] = {
        {"FLSpecificHeatText", false, true},
        {"FLFluidDensityText", false, true},
        {"FLAutoEntryCheck", false, true},
        {"FLFreezePointCombo", true, false},
        {"PIDesignTemperatureCombo", true, false},
        {"SOSoilTypeCombo", true, false},
        {"SOSoilCommand_0", false, true},
        {"SOSoilCommand_1", false, true},
        {"PIPipeResistanceText", false, true},
        {"PIPipeDiameterText_0", false, true},
        {"PIPipeDiameterText_1", false, true},
        {"PATimeText_0", false, true},
        {"PATimeText_1", false, true},
        {"CAHybridFrame", false, true},
        {"CAHybridSlider_2", false, true},
        {"EKWPumpPowerText_2", false, true},
        {"EKWPumpPowerText_4", false, true},
        {"EKWPumpEfficiencyText_2", false, true},
        {"EKWPumpPowerText_1", true, true},
        {"EKWPumpEfficiencyText_0", true, true},
        {"PIPipeDiameterCombo", true, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(!in(w, QString::fromLatin1(c.name))->isHidden(), c.commercial) << "commercial " << c.name;

    const HorizontalDesign before = w->designValues();
    host.residential = true;
    w->Form_Activate();
    EXPECT_FALSE(w->designValues().autoFluidEntryOn);
    for (const auto& c : cases)
        EXPECT_EQ(!in(w, QString::fromLatin1(c.name))->isHidden(), c.residential) << "residential " << c.name;
    // The view changes no input, and neither does a second activation.
    EXPECT_EQ(horizontalDesignFileLines(w->designValues()), horizontalDesignFileLines(before));
    w->Form_Activate();
    EXPECT_EQ(horizontalDesignFileLines(w->designValues()), horizontalDesignFileLines(before));

    host.residential = false;
    w->Form_Activate();
    EXPECT_FALSE(in(w, "FLAutoEntryCheck")->isHidden());
    EXPECT_TRUE(in(w, "FLFreezePointCombo")->isHidden()); // automatic entry is still off
    EXPECT_TRUE(in(w, "SOSoilTypeCombo")->isHidden());
    EXPECT_EQ(horizontalDesignFileLines(w->designValues()), horizontalDesignFileLines(before));
}

TEST_F(HorizontalWindow, FailedCalculationShowsNoLength) {
    enterBlockLoads();
    frmHZDesign* w = newWindow(1);
    link(w);
    click(w, "CACalculateCommand_0");
    ASSERT_FALSE(label(w, "CATotalLengthLabel_0").isEmpty());
    type(w, "SOThermalConductivityText", "0");
    EXPECT_EQ(w->designValues().soilConductivity, 0.75) << "zero takes the box's default on leaving";
    const QString shown = label(w, "CATotalLengthLabel_0");
    w->design().soilConductivity = 0; // a design that cannot be calculated
    messages.clear();
    click(w, "CACalculateCommand_0");
    EXPECT_FALSE(messages.isEmpty());
    // The refused run shows nothing new: the last length stays, marked stale.
    EXPECT_TRUE(w->calculationStale());
    EXPECT_EQ(label(w, "CATotalLengthLabel_0"), shown);
}

// A prediction time too short for the ground response (1E-04 years once
// ended Calculate with "Overflow - 6" and left both Calculate buttons
// disabled) is refused before any step, naming the input; the window stays
// usable and the design and its shown results stay as they were.
TEST_F(HorizontalWindow, ShortPredictionTimeIsRefusedAndTheWindowStaysUsable) {
    enterBlockLoads();
    frmHZDesign* w = newWindow(1);
    link(w);
    click(w, "CACalculateCommand_0");
    ASSERT_FALSE(w->calculationStale());
    const QString shown = label(w, "CATotalLengthLabel_0");
    for (double years : {1e-4, 0.05}) {
        w->design().numberOfYears = years; // as a design file of an older version could hold it
        const QStringList held = horizontalDesignFileLines(w->designValues());
        for (const char* button : {"CACalculateCommand_0", "CACalculateCommand_1"}) {
            messages.clear();
            click(w, button);
            ASSERT_EQ(messages.size(), 1) << messages.join('|').toStdString();
            EXPECT_TRUE(messages[0].contains(horizontalRule(HzInput::PredictionTime).name))
                << messages[0].toStdString();
            EXPECT_TRUE(in<QPushButton>(w, "CACalculateCommand_0")->isEnabled());
            EXPECT_TRUE(in<QPushButton>(w, "CACalculateCommand_1")->isEnabled());
            EXPECT_EQ(horizontalDesignFileLines(w->designValues()), held);
            EXPECT_EQ(label(w, "CATotalLengthLabel_0"), shown);
            EXPECT_TRUE(w->calculationStale());
        }
    }
    // The shortest time the rule takes gives a result.
    w->design().numberOfYears = 0.1;
    messages.clear();
    click(w, "CACalculateCommand_0");
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    EXPECT_FALSE(w->calculationStale());
    EXPECT_GT(w->designValues().requiredLength[0], 0);
}

// Every version group opened through the window and saved again: every
// value comes back, with the defaults of the groups the file lacks.
TEST_F(HorizontalWindow, DesignFileVersionGroupsThroughTheWindow) {
    struct Group {
        const char* version;
        int last;
    };
    const HorizontalDesign written = [] {
        HorizontalDesign d = filledDesign();
        d.linkType.clear(); // no loads window to restore
        d.workingZoneFile.clear();
        return d;
    }();
    const QStringList current = horizontalDesignFileLines(written);
    const int head = 19;
    int slot = 1;
    for (const Group g : {Group{"4.2", 68}, Group{"5.1", 72}, Group{"7.0", 74}, Group{"7.3", 107},
                          Group{"8.0", 113}, Group{"10.0", 114}}) {
        const double v = QString::fromLatin1(g.version).toDouble();
        QStringList lines = current.mid(0, head + g.last);
        lines[0] = QStringLiteral("Corvane Data File Version ") + g.version;
        if (v < 7) lines[head + 26] = "3";
        const QString path = QDir(documentsPath()).filePath(QStringLiteral("v%1.cvn").arg(g.version));
        {
            TextFileWriter f;
            for (const QString& l : lines)
                f.line(l);
            ASSERT_TRUE(f.commit(path));
        }
        frmHZDesign* w = newWindow(slot++, false, path);
        ASSERT_TRUE(w->openedOk()) << g.version << messages.join('|').toStdString();
        HorizontalDesign expected;
        InitializeDesign(expected, documentsPath());
        ASSERT_TRUE(readHorizontalDesignLines(lines, expected, documentsPath()).ok);
        // Saved by the window and read again: what the file gave the window.
        const QString saved = QDir(documentsPath()).filePath("resaved.cvn");
        ASSERT_TRUE(w->saveCVNFile(saved));
        HorizontalDesign back;
        InitializeDesign(back, documentsPath());
        ASSERT_TRUE(readHorizontalDesignFile(saved, back, documentsPath()).ok);
        expected.energySlabModeOn = false;
        expected.fluidName = back.fluidName; // the fluid list shows the name of the fluid type
        // A design whose file names no zone file holds no zones, whatever count the file gave.
        expected.zoneNumber = 0;
        expected.zoneCount = 0;
        expected.ReDimZoneList(0);
        expectSameStoredValues(expected, back);
        if (v >= 7.3) {
            EXPECT_EQ(back.energySlabDepth, written.energySlabDepth);
        }
    }
}

TEST_F(HorizontalWindow, EnergySlabDesignReopensAsOne) {
    frmHZDesign* w = newWindow(1, true);
    EXPECT_EQ(w->Caption(), "Energy Slab Design Project #1");
    EXPECT_EQ(w->designValues().pipeNumber, 2);
    EXPECT_FALSE(in<QWidget>(w, "PAEnergySlabFrame")->isHidden());
    EXPECT_TRUE(in<QWidget>(w, "PAFrame_1")->isHidden()); // no trench layout
    type(w, "PAEnergySlabDepthText_0", "8");
    const QString path = QDir(documentsPath()).filePath("slab.cvn");
    ASSERT_TRUE(w->saveCVNFile(path));
    frmHZDesign* again = newWindow(2, false, path); // a trench window opens it
    ASSERT_TRUE(again->openedOk());
    EXPECT_TRUE(again->energySlabMode());
    EXPECT_EQ(again->Caption(), "Energy Slab Design Project - slab");
    EXPECT_DOUBLE_EQ(again->designValues().energySlabDepth, 8);
}

// The horizontal inputs a defaults file hands to the next window (what every
// kind does alike is tested over the kinds: app DefaultsKinds).
TEST_F(HorizontalWindow, DefaultsFileGivesTheNextWindowItsInputs) {
    frmHZDesign* w = newWindow(1);
    HorizontalDesign& d = w->design();
    const HorizontalDesign filled = filledDesign();
    d.inletTemp = filled.inletTemp;
    d.flowRate = filled.flowRate;
    d.trenchDimension = filled.trenchDimension;
    d.pipeSeparation = filled.pipeSeparation;
    d.numberOfYears = filled.numberOfYears;
    d.energySlabThickness = filled.energySlabThickness;
    d.slabAirTemperature = filled.slabAirTemperature;
    d.project.designerName = "Ann";
    d.trenchNumber = 9; // not a default
    ASSERT_TRUE(w->saveINIFile());
    ASSERT_TRUE(QFile::exists(QDir(documentsPath()).filePath("cvnhz.ini")));

    frmHZDesign* next = newWindow(2);
    const HorizontalDesign& n = next->designValues();
    EXPECT_EQ(n.inletTemp, filled.inletTemp);
    EXPECT_EQ(n.flowRate, filled.flowRate);
    EXPECT_EQ(n.trenchDimension, filled.trenchDimension);
    EXPECT_EQ(n.pipeSeparation, filled.pipeSeparation);
    EXPECT_EQ(n.numberOfYears, filled.numberOfYears);
    EXPECT_EQ(n.energySlabThickness, filled.energySlabThickness);
    EXPECT_EQ(n.slabAirTemperature, filled.slabAirTemperature);
    EXPECT_EQ(n.project.designerName, "Ann");
    EXPECT_EQ(n.trenchNumber, 1);
    EXPECT_EQ(in<QLineEdit>(next, "FLFlowRateText")->text(), "2.75");
    // A defaults file cut short: over every kind (app DefaultsKinds).
}

TEST_F(HorizontalWindow, MetricSwitchShowsConvertedValuesAndStoresNothing) {
    frmHZDesign* w = newWindow(1);
    const QStringList before = horizontalDesignFileLines(w->designValues());
    w->setMetricCheck(1);
    EXPECT_EQ(in<QLineEdit>(w, "FLInletTempText_0")->text(), "32.2"); // 90 F
    EXPECT_EQ(in<QLineEdit>(w, "PASeparationText_0")->text(), "6.1"); // 20 ft
    w->setMetricCheck(0);
    EXPECT_EQ(horizontalDesignFileLines(w->designValues()), before);
    EXPECT_EQ(in<QLineEdit>(w, "FLInletTempText_0")->text(), "90.0");
}

} // namespace

namespace {

TEST_F(HorizontalWindow, TimeGraphChangesNoInputOrResult) {
    enterBlockLoads();
    frmHZDesign* w = newWindow(1);
    link(w);
    type(w, "PATimeText_0", "3");
    type(w, "PASeparationText_6", "4");
    click(w, "CACalculateCommand_0");
    ASSERT_FALSE(w->calculationStale());
    const QStringList before = horizontalDesignFileLines(w->designValues());
    const QString shown = label(w, "CATotalLengthLabel_0");
    app::removeWindowOpeners(); // the series alone: no chart window here
    messages.clear();
    click(w, "CATimeGraphCommand_0");
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    EXPECT_EQ(w->graphType(), 1);
    ASSERT_EQ(w->numberOfTimeSteps(), 36); // three years of months
    // The first year's months lie between the design's heating and cooling inlet temperatures.
    const HorizontalDesign& d = w->designValues();
    for (int i = 2; i <= 12; ++i) {
        EXPECT_LE(w->EWTIn(i), d.inletTemp[0] + 1e-6) << i;
        EXPECT_GE(w->EWTIn(i), d.inletTemp[1] - 1e-6) << i;
    }
    EXPECT_EQ(horizontalDesignFileLines(w->designValues()), before);
    EXPECT_EQ(label(w, "CATotalLengthLabel_0"), shown);
    EXPECT_FALSE(w->calculationStale());
}

} // namespace
