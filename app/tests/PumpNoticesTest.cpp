// The windows that run a heat pump's catalogue curves tell the user, once a
// run, when the units run beyond the pump's ratings, and say nothing when
// they run inside them: the two loads windows when a pump is chosen, and the
// Design Day of every design kind and the borehole's Monthly and Hourly
// methods when they calculate. Driven through the program's real windows.
#include "DesignWindowsFixture.h"

#include "charts/ui/ChartControl.h"
#include "charts/ui/frmEcGraph2D.h"
#include "common/core/Folders.h"
#include "common/core/TextFile.h"
#include "heatpumps/core/PumpCatalogueFiles.h"
#include "heatpumps/core/PumpEnvelope.h"
#include "loads/core/LoadsModel.h"
#include "loads/tests/LoadsTestSupport.h"
#include "reports/ui/ReportPreviewWindow.h"
#include "reports/ui/frmPROptions.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFocusEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

namespace cvn::app::test {
namespace {

// NV-024 is rated at 4.5 to 6 gpm of source flow in both modes, at 75 to
// 95 °F entering water in cooling and 35 to 70 °F in heating. Five units
// carrying the block's 100 kBtu/h cooling peak (20 kBtu/h each, less than a
// unit's capacity) take 3 gpm/ton x 20 / 12 = 5 gpm each at a loop flow of
// 3 gpm/ton, inside the ratings, and 10 x 20 / 12 = 16.7 gpm at 10 gpm/ton,
// beyond them. Their heating share, 10 kBtu/h, takes 2.5 gpm at 3 gpm/ton:
// below the rated flows only because the units cycle at part load, which is
// no notice.
constexpr int kUnits = 5;
constexpr double kInsideFlow = 3, kBeyondFlow = 10; // gpm per ton

// Every envelope notice opens so, naming the pump (which may not be NV-024:
// a Zone Manager's Update in a fixed-length run may choose another, and says
// so) and the mode.
const QString kPumpNotice = QStringLiteral("Heat pump \"");
const QString kFlowNotice = QStringLiteral("source flow per unit");
const QString kQuantities[] = {QStringLiteral("source entering water temperature"), kFlowNotice,
                               QStringLiteral("load-side entering temperature"),
                               QStringLiteral("load-side flow")};

struct PumpNotices : DesignWindows {
    bool refusedRun = false;      // the last run was refused, naming why
    double foundCoolingInlet = 0; // °F, NaN when the design shows none
    // The model (NV-024 unless named) x units chosen in a loads window's selection panel.
    void choosePump(QWidget* loads, const QString& model = QStringLiteral("NV-024"), int units = kUnits) {
        click(loads, "LOSelectCommand");
        auto* models = in<QComboBox>(loads, QStringLiteral("LOPumpNameCombo"));
        ASSERT_GE(models->findText(model, Qt::MatchContains), 0);
        models->setCurrentIndex(models->findText(model, Qt::MatchContains));
        models->setEditText(model);
        in<QLineEdit>(loads, QStringLiteral("LONumberOfUnitsText_1"))->setText(QString::number(units));
        click(loads, "LOSelectPumpCommand");
    }
    // The Average Block Loads window with its block loads (the fixture's
    // monthly table, or a year of hours whose cooling hours carry 100 kBtu/h
    // and heating hours 50), the loop flow and the pump chosen.
    QWidget* blockWithPump(double loopFlow, bool hourly) {
        QWidget* block = nullptr;
        if (hourly) {
            block = openLoads("mnuAvgBlock");
            click(block, "LONewCommand");
            const auto hourLoads = [](int h) {
                const bool summer = h >= 3000 && h < 6600;
                const int hour = h % 24;
                const double cool = !summer ? 0.0 : hour >= 12 && hour < 16 ? 100.0 : hour >= 8 ? 40.0 : 0.0;
                const double heat = !summer && (hour < 8 || hour >= 18) ? 50.0 : 0.0;
                return QStringLiteral("%1,%2").arg(cool).arg(heat);
            };
            importFile = QDir(documentsFolder()).filePath(QStringLiteral("year.csv"));
            cvn::test::writeLines(importFile, cvn::test::csvFile(QStringLiteral("Hourly loads"),
                                                                 cvn::test::hourlyRows(8760, hourLoads)));
            click(block, "LOImportCommand");
            EXPECT_TRUE(L(block)->includesHourlyData());
        } else {
            block = blockWithLoads();
        }
        L(block)->setInletTemp(1, 38); // below the winter water of a surface water design
        type(block, "FLFlowRateText", QString::number(loopFlow));
        choosePump(block);
        return block;
    }
    // A Zone Manager at rated entering temperatures (85 and 38 °F, below the
    // winter water of a surface water design) whose one
    // zone peaks at 100 kBtu/h cooling and 75 heating, at the loop flow, with
    // the pump chosen for it: 20 and 15 kBtu/h a unit, the heating share at
    // 3 gpm/ton below the rated flows only at part load.
    QWidget* zoneManagerWithPump(double loopFlow) {
        QWidget* zones = openLoads("mnuZoneManage");
        type(zones, "LOInletTempText_0", QStringLiteral("85"));
        type(zones, "LOInletTempText_1", QStringLiteral("38"));
        type(zones, "FLFlowRateText", QString::number(loopFlow));
        click(zones, "LONewCommand");
        const double cooling[4] = {80, 100, 90, 40}, heating[4] = {75, 50, 40, 60};
        for (int b = 0; b < 4; ++b) {
            in<QLineEdit>(zones, QStringLiteral("LOGainsText_%1").arg(b))
                ->setText(QString::number(cooling[b]));
            in<QLineEdit>(zones, QStringLiteral("LOGainsText_%1").arg(4 + b))
                ->setText(QString::number(heating[b]));
        }
        in<QLineEdit>(zones, QStringLiteral("LOHoursText_0"))->setText(QStringLiteral("1000"));
        in<QLineEdit>(zones, QStringLiteral("LOHoursText_1"))->setText(QStringLiteral("1500"));
        choosePump(zones);
        return zones;
    }
    // A new design of the kind linked to the loads window open, its method
    // chosen (0 Design Day, 1 Monthly, 2 Hourly; borehole only past 0) and,
    // when fixed, a field of fixed length (a borehole's bores as they are, a
    // horizontal field of 300 by 600 ft), calculated. A run may also refuse,
    // naming why; refused says whether it did.
    void calculateLinked(const DesignKindItem& kind, int method, bool fixed, bool* refused = nullptr) {
        QWidget* design = newDesign(kind);
        link(design);
        if (method != 0) {
            auto* box = in<QComboBox>(design, QStringLiteral("CATimeModeCbox_1"));
            box->setCurrentIndex(method);
            emit box->activated(method);
        }
        if (fixed) {
            in<QCheckBox>(design, QStringLiteral("PAFixedLengthModeCheck"))->click();
            if (design->findChild<QLineEdit*>(QStringLiteral("PAFixedAreaText_0"))) {
                type(design, "PAFixedAreaText_0", QStringLiteral("300")); // ft across the trenches
                type(design, "PAFixedAreaText_1", QStringLiteral("600")); // ft along them
            }
        }
        messages.clear();
        answers = {int(vbYes)}; // an Hourly run asks first whether to go on
        calculate(design);
        // The cooling entering water the run found, as its results show it.
        foundCoolingInlet = std::nan("");
        if (auto* l = design->findChild<QLabel*>(QStringLiteral("CAUnitInletLabel_0")))
            foundCoolingInlet = l->text().section(QLatin1Char(' '), 0, 0).toDouble();
        if (refused) {
            *refused = D(design)->resultsState() != ResultsState::Current;
            return;
        }
        EXPECT_EQ(D(design)->resultsState(), ResultsState::Current) << messages.join('|').toStdString();
    }
};

// The envelope notices the messages told, one a line, by what each names:
// the pump and mode with the quantity outside the ratings.
std::map<QString, int> notices(const QStringList& messages) {
    std::map<QString, int> told;
    for (const QString& m : messages)
        for (const QString& line : m.split(QLatin1Char('\n')))
            if (line.startsWith(kPumpNotice)) {
                QString what = line.section(QLatin1Char(':'), 0, 0);
                for (const QString& q : kQuantities)
                    if (line.contains(q)) what += QStringLiteral(": ") + q;
                ++told[what];
            }
    return told;
}

// The pumps a Zone Manager's Update told it chose instead of a zone's, once each.
std::map<QString, int> replacedBy(const QStringList& messages) {
    std::map<QString, int> chosen;
    const QString by = QStringLiteral(" was replaced by \"");
    for (const QString& m : messages)
        for (const QString& line : m.split(QLatin1Char('\n')))
            if (const qsizetype at = line.indexOf(by); at >= 0)
                chosen[line.mid(at + by.size()).section(QLatin1Char('"'), 0, 0)] = 1;
    return chosen;
}

int count(const std::map<QString, int>& told, const QString& part) {
    int n = 0;
    for (const auto& [what, times] : told)
        n += what.contains(part) ? times : 0;
    return n;
}

enum class Loads { Block, Zones };

struct Row {
    const char* what;
    // The run finds the entering temperatures (a time-step method follows
    // the months or hours, a fixed length takes what its field gives): they
    // may leave the rated ones in a run at rated flows.
    bool temperaturesFound;
    // A fixed length: the cooling entering water its run found is told
    // when it lies outside NV-024's rated 75 to 95 °F.
    bool fixedLength = false;
    // Runs the window at the loop flow; messages then hold what the run showed.
    std::function<void(PumpNotices&, double loopFlow)> run;
};

// A design of the kind (kDesignKindItems' order) run by the method, linked
// to the loads window with the pump chosen. A design linked to the Zone
// Manager may be refused a time-step method, which needs block loads; the
// refusal then names why and tells no pump notice.
Row designRow(const char* what, Loads loads, int kind, int method, bool fixed, bool hourly = false) {
    return Row{what, method != 0 || fixed, fixed, [=](PumpNotices& t, double f) {
                   if (loads == Loads::Block)
                       t.blockWithPump(f, hourly);
                   else
                       t.zoneManagerWithPump(f);
                   t.calculateLinked(kDesignKindItems[kind], method, fixed,
                                     loads == Loads::Zones && method != 0 ? &t.refusedRun : nullptr);
               }};
}

void PrintTo(const Row& r, std::ostream* os) {
    *os << r.what;
}

const Row kRows[] = {
    {"Average Block", false, false,
     [](PumpNotices& t, double f) {
         t.messages.clear();
         t.blockWithPump(f, false);
     }},
    {"Zone Manager", false, false,
     [](PumpNotices& t, double f) {
         t.messages.clear();
         t.zoneManagerWithPump(f);
     }},
    designRow("borehole Design Day", Loads::Block, 0, 0, false),
    designRow("borehole fixed length", Loads::Block, 0, 0, true),
    designRow("horizontal Design Day", Loads::Block, 1, 0, false),
    designRow("horizontal fixed length", Loads::Block, 1, 0, true),
    designRow("surface water Design Day", Loads::Block, 2, 0, false),
    designRow("borehole Monthly", Loads::Block, 0, 1, false),
    designRow("borehole Hourly", Loads::Block, 0, 2, false, true),
    designRow("borehole Design Day by zones", Loads::Zones, 0, 0, false),
    designRow("borehole fixed length by zones", Loads::Zones, 0, 0, true),
    designRow("horizontal Design Day by zones", Loads::Zones, 1, 0, false),
    designRow("horizontal fixed length by zones", Loads::Zones, 1, 0, true),
    designRow("surface water Design Day by zones", Loads::Zones, 2, 0, false),
    designRow("borehole Monthly by zones", Loads::Zones, 0, 1, false),
    designRow("borehole Hourly by zones", Loads::Zones, 0, 2, false),
};

} // namespace

struct PumpNoticesIn : PumpNotices, ::testing::WithParamInterface<Row> {};

// Every run, of every design kind and method linked to either loads window,
// tells each notice once: beyond the rated flows the cooling flow per unit
// (and whatever else lies outside), inside them none but an entering
// temperature the run found, and a run whose entering temperatures are given
// (a sized Design Day, the loads windows) none at all. A refused run names why and tells
// none.
TEST_P(PumpNoticesIn, OneNoticeBeyondTheRatingsNoneInside) {
    const Row& row = GetParam();
    for (const double flow : {kBeyondFlow, kInsideFlow}) {
        SCOPED_TRACE(flow == kBeyondFlow ? "beyond" : "inside");
        refusedRun = false;
        row.run(*this, flow);
        const std::map<QString, int> told = notices(messages);
        const std::string shown = messages.join('|').toStdString();
        for (const auto& [what, times] : told)
            EXPECT_EQ(times, 1) << what.toStdString() << ": " << shown;
        if (row.fixedLength && replacedBy(messages).empty() &&
            !(foundCoolingInlet >= 75 && foundCoolingInlet <= 95)) {
            EXPECT_EQ(count(told, QStringLiteral("Heat pump \"NV-024\", cooling: ") + kQuantities[0]), 1)
                << foundCoolingInlet << " °F: " << shown;
        }
        if (refusedRun) {
            EXPECT_FALSE(messages.isEmpty());
            EXPECT_TRUE(told.empty()) << shown;
            // A refused run leaves the loads window as it was: no pump chosen anew.
            EXPECT_TRUE(replacedBy(messages).empty()) << shown;
        } else if (flow == kBeyondFlow) {
            EXPECT_EQ(count(told, QStringLiteral(", cooling: ") + kFlowNotice), 1) << shown;
        } else {
            // Inside the ratings NV-024 tells at most an entering temperature
            // the run found. A pump the Zone Manager's Update chose instead,
            // saying so, runs where its own ratings put it: told once too.
            for (const auto& [what, times] : told) {
                if (!what.startsWith(QStringLiteral("Heat pump \"NV-024\""))) {
                    EXPECT_EQ(count(replacedBy(messages), what.section(QLatin1Char('"'), 1, 1)), 1)
                        << what.toStdString() << ": " << shown;
                    continue;
                }
                EXPECT_TRUE(row.temperaturesFound && what.endsWith(kQuantities[0]))
                    << what.toStdString() << ": " << shown;
            }
        }
        closeAll();
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, PumpNoticesIn, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& info) {
                             std::string n;
                             for (const char* c = info.param.what; *c; ++c)
                                 if (*c != ' ') n += *c;
                             return n;
                         });

// One NV-060 (rated at 11.25 to 15 gpm of source flow) short of the block's
// 100 kBtu/h cooling peak carries its own 56.1 kBtu/h, at a loop flow of 4
// gpm/ton 4 x 56.1 / 12 = 18.7 gpm: beyond its ratings, which Calculate
// tells once. Nothing that leaves
// the design and its inputs as they are tells it again: the print options and
// their OK, the report preview taking the focus, its Next and Close, a switch
// to the loads window and back, the focus leaving each box of either window,
// each button of the design (Calculate again, the graph by year's runs), a
// menu command. Each of them takes the focus from the inlet box as the
// window system does. The focus passing through the boxes of either window
// (hidden ones too, as when their pane is shown) says nothing at all, no
// box refusing what it shows. A new cooling inlet is a new cause: told once
// more. A cause that went and came back is told again.
struct NoticeOncePerCause : PumpNotices, ::testing::WithParamInterface<DesignKindItem> {
    // The message boxes that told a heat pump notice.
    int noticeBoxes() const {
        int n = 0;
        for (const QString& m : messages)
            n += notices(QStringList{m}).empty() ? 0 : 1;
        return n;
    }
    // The focus comes to the box and goes, for the reason given.
    static void focusThrough(QWidget* box, Qt::FocusReason why) {
        QFocusEvent in(QEvent::FocusIn, why), out(QEvent::FocusOut, why);
        QApplication::sendEvent(box, &in);
        QApplication::sendEvent(box, &out);
        QApplication::processEvents();
    }
    struct Step {
        const char* what;
        std::function<void()> run;
    };
    // Every message of each step of the last walk, whatever it said.
    std::map<std::string, QStringList> saidAt;
    // The focus passing through boxes changes nothing: no message at all,
    // neither a notice nor a box's refusal of what it shows.
    void expectFocusSaysNothing(const char* when) {
        for (const char* step : {"focus leaving each box", "focus leaving each box of the loads window"})
            EXPECT_EQ(saidAt[step].join('|').toStdString(), "") << when << ", " << step;
    }
    // What the user does after a run, each step with the notices it told.
    std::map<std::string, int> walk(QWidget* design, QWidget* loads) {
        QLineEdit* inlet = in<QLineEdit>(design, QStringLiteral("FLInletTempText_0"));
        ReportPreviewWindow* preview = nullptr;
        const auto action = [&](const char* name) {
            if (!preview) return;
            for (QAction* a : preview->findChildren<QAction*>())
                if (a->objectName() == QLatin1String(name)) a->trigger();
            QApplication::processEvents();
        };
        const Step steps[] = {
            {"print options and OK",
             [&] {
                 const qsizetype before = openReportPreviews().size();
                 setReportDialogHandler([&](QDialog& d) {
                     focusThrough(inlet, Qt::ActiveWindowFocusReason); // the options dialog opens
                     auto& f = dynamic_cast<frmPROptions&>(d);
                     f.PrintOptionButton[0]->setChecked(true);
                     f.cmdOK->click();
                 });
                 activate(design);
                 trigger("mnuFilePrint");
                 setReportDialogHandler({});
                 const QList<ReportPreviewWindow*> shown = openReportPreviews().mid(before);
                 ASSERT_EQ(shown.size(), 1);
                 preview = shown[0];
             }},
            {"switch to the preview",
             [&] {
                 activate(design);
                 focusThrough(inlet, Qt::ActiveWindowFocusReason);
                 if (preview) preview->activateWindow();
                 QApplication::processEvents();
             }},
            {"preview Next",
             [&] {
                 focusThrough(inlet, Qt::ActiveWindowFocusReason);
                 action("NextPageAction");
             }},
            {"preview Close",
             [&] {
                 focusThrough(inlet, Qt::ActiveWindowFocusReason);
                 action("CloseAction");
                 preview = nullptr;
             }},
            {"switch to the loads window and back",
             [&] {
                 focusThrough(inlet, Qt::ActiveWindowFocusReason);
                 activate(loads);
                 activate(design);
             }},
            {"focus leaving each box of the loads window",
             [&] {
                 activate(loads);
                 for (QLineEdit* e : loads->findChildren<QLineEdit*>())
                     if (numericBoxOf(e)) focusThrough(e, Qt::ActiveWindowFocusReason);
                 activate(design);
             }},
            {"focus leaving each box",
             [&] {
                 for (QLineEdit* e : design->findChildren<QLineEdit*>())
                     if (numericBoxOf(e)) focusThrough(e, Qt::TabFocusReason);
             }},
            {"each button (Calculate, the graphs and tables: the dialogs they open closed)",
             [&] {
                 QTimer closer;
                 QObject::connect(&closer, &QTimer::timeout, [] {
                     if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
                 });
                 closer.start(20);
                 for (QPushButton* b : design->findChildren<QPushButton*>()) {
                     if (!b->isVisibleTo(design) || !b->isEnabled() || b->objectName().isEmpty()) continue;
                     const int before = noticeBoxes();
                     activate(design);
                     b->click();
                     QApplication::processEvents();
                     EXPECT_EQ(noticeBoxes(), before) << b->objectName().toStdString();
                     if (!w->mdiArea()->subWindowList().contains(subOf(design))) break;
                 }
                 for (ReportPreviewWindow* p : openReportPreviews())
                     p->close();
             }},
            {"menu command",
             [&] {
                 focusThrough(inlet, Qt::PopupFocusReason);
                 trigger("mnuShowToolbar");
                 trigger("mnuShowToolbar");
             }},
        };
        std::map<std::string, int> told;
        saidAt.clear();
        for (const Step& s : steps) {
            const int before = noticeBoxes();
            const qsizetype shown = messages.size();
            s.run();
            told[s.what] = noticeBoxes() - before;
            saidAt[s.what] = messages.mid(shown);
        }
        for (ReportPreviewWindow* p : openReportPreviews())
            p->close();
        QApplication::processEvents();
        return told;
    }
};

INSTANTIATE_TEST_SUITE_P(Kinds, NoticeOncePerCause, ::testing::ValuesIn(kDesignKindItems), kindName);

TEST_P(NoticeOncePerCause, ANoticeShowsOnceForEachCause) {
    QWidget* block = blockWithLoads();
    L(block)->setInletTemp(1, 38); // below the winter water of a surface water design
    type(block, "FLFlowRateText", QStringLiteral("4"));
    choosePump(block, QStringLiteral("NV-060"), 1);
    QWidget* design = newDesign(GetParam());
    link(design);
    messages.clear();
    calculate(design);
    ASSERT_EQ(D(design)->resultsState(), ResultsState::Current) << messages.join('|').toStdString();
    ASSERT_EQ(noticeBoxes(), 1) << messages.join('|').toStdString();
    ASSERT_EQ(count(notices(messages), QStringLiteral("Heat pump \"NV-060\", cooling: ") + kFlowNotice), 1)
        << messages.join('|').toStdString();
    for (const auto& [step, told] : walk(design, block))
        EXPECT_EQ(told, 0) << step << ": " << messages.join('|').toStdString();
    expectFocusSaysNothing("after the first run");

    // The cooling inlet two degrees warmer, typed and left, then Calculate.
    const double first = D(design)->inletTemp(0);
    messages.clear();
    activate(design);
    type(design, "FLInletTempText_0", QString::number(first + 2));
    calculate(design);
    ASSERT_EQ(D(design)->resultsState(), ResultsState::Current) << messages.join('|').toStdString();
    EXPECT_EQ(noticeBoxes(), 1) << messages.join('|').toStdString();
    for (const auto& [step, told] : walk(design, block))
        EXPECT_EQ(told, 0) << "after the new inlet, " << step << ": " << messages.join('|').toStdString();
    expectFocusSaysNothing("after the new inlet");
    // Three units share 33.3 kBtu/h each in cooling and 16.7 in heating, less
    // than their capacity: they cycle at part load at their lowest rated flow,
    // no notice, the cause is gone. Back to one unit, the loads window tells
    // its choice, and the design's Calculate the cause come again.
    activate(block);
    choosePump(block, QStringLiteral("NV-060"), 3);
    messages.clear();
    calculate(design);
    EXPECT_EQ(noticeBoxes(), 0) << messages.join('|').toStdString();
    activate(block);
    choosePump(block, QStringLiteral("NV-060"), 1);
    messages.clear();
    calculate(design);
    EXPECT_EQ(noticeBoxes(), 1) << messages.join('|').toStdString();
    closeAll();
}

// The causes of the heat pump notices told so far, each line's once
// (pumpNoticeCause): a cause told twice is counted twice.
std::map<QString, int> causesTold(const QStringList& messages) {
    std::map<QString, int> told;
    for (const QString& m : messages)
        for (const QString& line : m.split(QLatin1Char('\n')))
            if (line.startsWith(kPumpNotice) || line.startsWith(QStringLiteral("The heat pumps \"")))
                ++told[pumpNoticeCause(line)];
    return told;
}

// One NV-060 at 4 gpm/ton for the block's Monthly run: Calculate tells the
// flow beyond its ratings (18.7 gpm) once. The Monthly graph runs the
// method again, and Compare Mode Results runs Design Day and Monthly in a
// row: the same units at other conditions word the same causes with other
// numbers (20.7 gpm), and no cause is told twice; Compare tells in one
// message what it found that Calculate had not (the design-day shortfall).
TEST_F(PumpNotices, TheMonthlyGraphAndCompareModeResultsTellEachCauseOnce) {
    QWidget* block = blockWithLoads();
    type(block, "FLFlowRateText", QStringLiteral("4"));
    choosePump(block, QStringLiteral("NV-060"), 1);
    QWidget* design = newDesign(kDesignKindItems[0]);
    link(design);
    auto* method = in<QComboBox>(design, QStringLiteral("CATimeModeCbox_1"));
    method->setCurrentIndex(1);
    emit method->activated(1);
    messages.clear();
    calculate(design);
    ASSERT_EQ(D(design)->resultsState(), ResultsState::Current) << messages.join('|').toStdString();
    ASSERT_EQ(count(notices(messages), QStringLiteral("Heat pump \"NV-060\", cooling: ") + kFlowNotice), 1)
        << messages.join('|').toStdString();
    const qsizetype afterCalculate = messages.size();
    click(design, "CATimeNewGraphCommand_0");
    QApplication::processEvents();
    EXPECT_EQ(messages.size(), afterCalculate) << messages.mid(afterCalculate).join('|').toStdString();
    activate(design);
    click(design, "CARecallLast");
    QApplication::processEvents();
    const QStringList compared = messages.mid(afterCalculate);
    int boxes = 0;
    for (const QString& m : compared)
        boxes += causesTold({m}).empty() ? 0 : 1;
    EXPECT_LE(boxes, 1) << compared.join('|').toStdString();
    for (const auto& [cause, n] : causesTold(messages))
        EXPECT_EQ(n, 1) << cause.toStdString() << "\n" << messages.join('|').toStdString();
    closeAll();
}

// A shipped series whose data the reader refuses (NV-024's first rated
// heating capacity made negative) is told once, where the window or the user
// first chooses it, naming the file and the line broken: entering loads,
// choosing again and linking a design to it say nothing more of it. The Average Block's Monthly run, which
// cannot evaluate the units chosen without their data, names them.
struct RefusedSeries : PumpNotices, ::testing::WithParamInterface<const char*> {};

TEST_P(RefusedSeries, IsToldOnceWhereAHeatPumpIsChosen) {
    const QString file = QDir(appdataFolder()).filePath(QStringLiteral("pumps/NorvaleNV.hpd"));
    QFile source(file);
    ASSERT_TRUE(source.open(QIODevice::ReadOnly)) << file.toStdString();
    const QByteArray shipped = source.readAll();
    source.close();
    // The shipped file comes back whatever the test found.
    struct Restore {
        QString path;
        QByteArray bytes;
        ~Restore() { EXPECT_TRUE(cvn::writeFileAtomically(path, bytes)); }
    } restore{file, shipped};
    QList<QByteArray> lines = shipped.split('\n');
    int broken = -1; // NV-024's heating capacity at its first rating, 16 kBtu/h
    for (int i = 14; i < 40 && i < lines.size() && broken < 0; ++i)
        if (lines[i].trimmed() == "16") broken = i;
    ASSERT_GE(broken, 0);
    lines[broken].replace("16", "-16");
    ASSERT_TRUE(cvn::writeFileAtomically(file, lines.join('\n')));
    const QString told =
        QStringLiteral("The file \"NorvaleNV.hpd\" was not opened: line %1: ").arg(broken + 1);
    const auto tellings = [&] {
        return std::count_if(messages.begin(), messages.end(),
                             [&](const QString& m) { return m.contains(told); });
    };
    const bool block = QLatin1String(GetParam()) == QLatin1String("mnuAvgBlock");
    messages.clear();
    QWidget* loads = block ? blockWithLoads() : openLoads(GetParam());
    if (!block) click(loads, "LONewCommand");
    // The Average Block opens on the series it chooses itself, and tells it
    // there; the Zone Manager at the user's first choice.
    EXPECT_EQ(tellings(), block ? 1 : 0) << messages.join('|').toStdString();
    click(loads, "LOSelectCommand");
    EXPECT_EQ(tellings(), 1) << messages.join('|').toStdString();
    click(loads, "LOSelectCommand");
    auto* models = in<QComboBox>(loads, QStringLiteral("LOPumpNameCombo"));
    models->setEditText(QStringLiteral("NV-024"));
    in<QLineEdit>(loads, QStringLiteral("LONumberOfUnitsText_1"))->setText(QStringLiteral("2"));
    click(loads, "LOSelectPumpCommand");
    QWidget* design = newDesign(kDesignKindItems[0]);
    link(design);
    EXPECT_EQ(tellings(), 1) << messages.join('|').toStdString();
    if (!block) return;
    auto* method = in<QComboBox>(design, QStringLiteral("CATimeModeCbox_1"));
    method->setCurrentIndex(1);
    emit method->activated(1);
    messages.clear();
    calculate(design);
    EXPECT_EQ(messages.count(
                  QStringLiteral("No pump data found for the heat pump \"NV-024\" × 2 of the loads window: "
                                 "it is no catalogue pump the run can evaluate (a custom pump, or one "
                                 "whose series could not be read). No pump used.")),
              1)
        << messages.join('|').toStdString();
    EXPECT_EQ(tellings(), 0) << messages.join('|').toStdString();
    closeAll();
}

INSTANTIATE_TEST_SUITE_P(LoadsWindows, RefusedSeries, ::testing::Values("mnuAvgBlock", "mnuZoneManage"),
                         [](const auto& info) { return std::string(info.param + 3); });

// The Average Block Loads window with one NV-060 at 4 gpm/ton: the unit
// carries its own 56.1 kBtu/h of the 100 kBtu/h cooling peak, at 4 x 56.1 /
// 12 = 18.7 gpm, beyond the rated 11.25 to 15 gpm, which the choice told.
// The focus passing through each box of the window tells nothing; a loop
// flow typed anew, 5 gpm/ton (23.4 gpm), is a new cause, told once. (The Zone Manager's Update chooses the
// unit count again, two units here, which it says.)
TEST_F(PumpNotices, FocusPassingThroughTheLoadsWindowTellsNothing) {
    QWidget* loads = blockWithLoads();
    type(loads, "FLFlowRateText", QStringLiteral("4"));
    choosePump(loads, QStringLiteral("NV-060"), 1);
    ASSERT_EQ(count(notices(messages), QStringLiteral("Heat pump \"NV-060\", cooling: ") + kFlowNotice), 1)
        << messages.join('|').toStdString();
    messages.clear();
    for (QLineEdit* e : loads->findChildren<QLineEdit*>())
        if (numericBoxOf(e)) NoticeOncePerCause::focusThrough(e, Qt::TabFocusReason);
    EXPECT_TRUE(notices(messages).empty()) << messages.join('|').toStdString();
    type(loads, "FLFlowRateText", QStringLiteral("5"));
    EXPECT_EQ(count(notices(messages), QStringLiteral("Heat pump \"NV-060\", cooling: ") + kFlowNotice), 1)
        << messages.join('|').toStdString();
    closeAll();
}

// A borehole design sized at the rated 85 °F cooling and 50 °F heating
// entering water, with NV-024 x 5 at 10 gpm/ton (16.7 gpm a unit in cooling,
// 8.3 in heating, beyond the rated 4.5 to 6): the project report prints the
// heat pump efficiency of the catalogue's rating rows at 6 gpm, the cooling
// EER (capacity over power, Btu/Wh) and the heating COP (capacity over
// power x 3.412), within the 4 %
// the fitted curves keep to them, never the curves pushed to the flow asked.
TEST_F(PumpNotices, TheProjectReportPrintsThePumpCopHeldToTheRatings) {
    const PumpSeriesFileContents series =
        ParsePumpSeriesFile(QStringLiteral(CORVANE_SOURCE_DIR "/heatpumps/catalogue/pumps/NorvaleNV.hpd"));
    const pump* nv024 = nullptr;
    for (const pump& p : series.pumps)
        if (p.name == QLatin1String("NV-024")) nv024 = &p;
    ASSERT_NE(nv024, nullptr);
    ASSERT_EQ(nv024->ewt[4].temperature, 85);
    ASSERT_EQ(nv024->ewt[1].temperature, 50);
    ASSERT_EQ(nv024->ewt[4].flowRate[1].flowRate, 6);
    const cvn::HeatMode& cool = nv024->ewt[4].flowRate[1].HeatMode[0];
    const cvn::HeatMode& heat = nv024->ewt[1].flowRate[1].HeatMode[1];
    const double rated[2] = {cool.capacity / cool.watts, heat.capacity / (heat.watts * 3.412)};

    QWidget* block = blockWithLoads();
    L(block)->setInletTemp(0, 85);
    L(block)->setInletTemp(1, 50);
    for (int m = 0; m < 2; ++m) // the rated load-side condition: no correction
        L(block)->model().data.inletLoadAirTemp[m] = nv024->eat[2].temperature[m];
    type(block, "FLFlowRateText", QString::number(kBeyondFlow));
    choosePump(block);
    calculateLinked(kDesignKindItems[0], 0, false);
    EXPECT_EQ(count(notices(messages), kFlowNotice), 2) << messages.join('|').toStdString();

    setReportDialogHandler([](QDialog& d) {
        auto& f = dynamic_cast<frmPROptions&>(d);
        f.PrintOptionButton[0]->setChecked(true);
        f.cmdOK->click();
    });
    const qsizetype before = openReportPreviews().size();
    trigger("mnuFilePrint");
    setReportDialogHandler({});
    const QList<ReportPreviewWindow*> shown = openReportPreviews().mid(before);
    ASSERT_EQ(shown.size(), 1);
    const char* names[2] = {"PumpCOPCoolingTextLabel", "PumpCOPHeatingTextLabel"};
    for (int m = 0; m < 2; ++m) {
        int page = 0;
        QRect rect;
        QString text;
        ASSERT_TRUE(shown[0]->document().findControl(QString::fromLatin1(names[m]), &page, &rect, &text));
        bool ok = false;
        const double printed = text.toDouble(&ok);
        ASSERT_TRUE(ok) << names[m] << ": " << text.toStdString();
        EXPECT_NEAR(printed / rated[m], 1, 0.04)
            << names[m] << ": " << text.toStdString() << " vs " << rated[m];
    }
    for (ReportPreviewWindow* w : shown) {
        w->close();
        delete w;
    }
    closeAll();
}

// The focus walked as a user walks it through both loads windows, with the
// window's pump beyond its ratings (one NV-060 at 4 gpm/ton takes 18.7 gpm,
// above the rated 11.25 to 15): Tab from box to box through every box of
// the window, then a click into each box in turn. Nothing is typed, so
// nothing has a new cause, and no box is changed: not one message shows,
// neither a pump notice nor a box's refusal. The Zone Manager without
// a zone has no box to walk (its boxes take no entry then).
struct FocusWalk : PumpNotices {
    // The boxes of the window a user can put the focus into.
    static QList<QLineEdit*> boxes(QWidget* window) {
        QList<QLineEdit*> out;
        for (QLineEdit* e : window->findChildren<QLineEdit*>())
            if (numericBoxOf(e) && e->isVisibleTo(window) && e->isEnabled() &&
                e->focusPolicy() & Qt::TabFocus)
                out << e;
        return out;
    }
    // Tab through the window until every box had the focus; then click into
    // each. The messages shown on the way, and the boxes Tab never reached.
    QStringList walk(QWidget* window, QStringList* unreached) {
        QApplication::setActiveWindow(w.get());
        activate(window);
        const QList<QLineEdit*> all = boxes(window);
        EXPECT_FALSE(all.isEmpty());
        const qsizetype before = messages.size();
        all.front()->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), all.front());
        QSet<QLineEdit*> reached{all.front()};
        for (int i = 0; i < 4 * int(all.size()) + 50 && reached.size() < all.size(); ++i) {
            QWidget* at = QApplication::focusWidget();
            if (!at) break;
            QTest::keyClick(at, Qt::Key_Tab);
            QApplication::processEvents();
            if (auto* e = qobject_cast<QLineEdit*>(QApplication::focusWidget()); e && all.contains(e))
                reached.insert(e);
        }
        for (QLineEdit* e : all) {
            if (!reached.contains(e)) *unreached << e->objectName();
            QTest::mouseClick(e, Qt::LeftButton);
            QApplication::processEvents();
        }
        all.front()->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        // The boxes of panes not shown now (a pump's details, the selection
        // panel) as the focus passes them once shown.
        for (QLineEdit* e : window->findChildren<QLineEdit*>())
            if (numericBoxOf(e) && !all.contains(e)) NoticeOncePerCause::focusThrough(e, Qt::TabFocusReason);
        return messages.mid(before);
    }
};

TEST_F(FocusWalk, TabAndClicksThroughTheLoadsWindowsShowNoMessage) {
    QWidget* zones = openLoads("mnuZoneManage");
    QStringList unreached;
    // Without a zone no box takes the focus: there is nothing to walk.
    EXPECT_TRUE(boxes(zones).isEmpty()) << "Zone Manager without a zone";
    click(zones, "LONewCommand");
    type(zones, "FLFlowRateText", QStringLiteral("4"));
    for (int b = 0; b < 4; ++b)
        in<QLineEdit>(zones, QStringLiteral("LOGainsText_%1").arg(b))->setText(QStringLiteral("100"));
    choosePump(zones, QStringLiteral("NV-060"), 1);
    ASSERT_EQ(count(notices(messages), QStringLiteral("Heat pump \"NV-060\", cooling: ") + kFlowNotice), 1)
        << messages.join('|').toStdString();
    unreached.clear();
    EXPECT_EQ(walk(zones, &unreached).join('|').toStdString(), "") << "Zone Manager with the pump chosen";
    EXPECT_EQ(unreached.join(QLatin1Char(' ')).toStdString(), "") << "Zone Manager with the pump chosen";
    closeAll();

    QWidget* block = blockWithLoads();
    messages.clear();
    type(block, "FLFlowRateText", QStringLiteral("4"));
    choosePump(block, QStringLiteral("NV-060"), 1);
    ASSERT_EQ(count(notices(messages), QStringLiteral("Heat pump \"NV-060\", cooling: ") + kFlowNotice), 1)
        << messages.join('|').toStdString();
    unreached.clear();
    EXPECT_EQ(walk(block, &unreached).join('|').toStdString(), "") << "Average Block with the pump chosen";
    EXPECT_EQ(unreached.join(QLatin1Char(' ')).toStdString(), "") << "Average Block with the pump chosen";
    closeAll();
}

// The shipped NorvaleNV series with NV-024 rated in cooling alone (its
// heating ratings and curves taken away, as a cooling-only unit's are),
// written over the shipped file for the test and put back after it.
struct CoolingOnlyNV024 {
    QString file = QDir(appdataFolder()).filePath(QStringLiteral("pumps/NorvaleNV.hpd"));
    QByteArray shipped;
    bool written = false;
    CoolingOnlyNV024() {
        QFile source(file);
        if (!source.open(QIODevice::ReadOnly)) return;
        shipped = source.readAll();
        source.close();
        PumpSeriesFileContents series = ParsePumpSeriesFile(file);
        const QList<QByteArray> lines = shipped.split('\n');
        if (series.pumps.empty() || lines.size() < 12) return;
        for (pump& p : series.pumps) {
            if (p.name != QLatin1String("NV-024")) continue;
            for (auto& point : p.ewt)
                for (auto& f : point.flowRate)
                    f.HeatMode[1].capacity = f.HeatMode[1].watts = 0;
            for (int i = 0; i <= 2; ++i)
                p.coefficients.capacity[i][1] = p.coefficients.watts[i][1] = 0;
        }
        // The file's own series and manufacturer blocks (lines 4 to 6 and 8 to 12).
        const auto line = [&](int n) { return QString::fromUtf8(lines[n]).trimmed(); };
        PumpSeriesInfo info{line(3), line(4), QDate::fromString(line(5).remove(u'#'), Qt::ISODate)};
        PumpManufacturerInfo mfg{line(7), line(8), line(9), line(10), line(11)};
        QString error;
        written = WritePumpSeriesFile(file, mfg, info, series.pumps, &error);
        EXPECT_TRUE(written) << error.toStdString();
    }
    ~CoolingOnlyNV024() {
        if (!shipped.isEmpty()) EXPECT_TRUE(cvn::writeFileAtomically(file, shipped));
    }
};

// A cooling-only unit, NV-024 x 5, chosen for the block's loads of both
// modes: Calculate of every design kind names it once, in its unit notice
// ("has no heating ratings: no heating capacity is credited to it"), in one
// box, and never says that no heat pump gives a heating capacity (the unit
// is chosen; it has no heating ratings). The same inputs calculated again
// tell nothing more.
struct OneModeUnit : PumpNotices, ::testing::WithParamInterface<DesignKindItem> {};

TEST_P(OneModeUnit, IsNamedOnceInTheUnitNotice) {
    const CoolingOnlyNV024 series;
    ASSERT_TRUE(series.written);
    QWidget* block = blockWithLoads();
    L(block)->setInletTemp(1, 38); // below the winter water of a surface water design
    type(block, "FLFlowRateText", QString::number(kInsideFlow));
    choosePump(block);
    QWidget* design = newDesign(GetParam());
    link(design);
    const QString named =
        QStringLiteral("Heat pump \"NV-024\" has no heating ratings: no heating capacity is credited to it.");
    for (const int run : {1, 2}) {
        SCOPED_TRACE(run);
        messages.clear();
        calculate(design);
        const std::string shown = messages.join('|').toStdString();
        ASSERT_EQ(D(design)->resultsState(), ResultsState::Current) << shown;
        int boxes = 0, naming = 0;
        for (const QString& m : messages) {
            EXPECT_FALSE(m.contains(QStringLiteral("No heat pump gives"))) << shown;
            EXPECT_FALSE(m.contains(QStringLiteral("No pump data found"))) << shown;
            boxes += m.contains(named) || !notices({m}).empty() ? 1 : 0;
            naming += int(m.split(u'\n').count(named));
        }
        EXPECT_EQ(boxes, run == 1 ? 1 : 0) << shown;
        EXPECT_EQ(naming, run == 1 ? 1 : 0) << shown;
    }
    closeAll();
}

INSTANTIATE_TEST_SUITE_P(Kinds, OneModeUnit, ::testing::ValuesIn(kDesignKindItems), kindName);

// NV-024 x 5 on the block's loads with water at a heating inlet of 38 °F:
// the units' heating outlet falls below 32 °F, and Calculate of every kind
// tells that the water would freeze, once. Calculate again, and each graph
// command of the window (the borehole's graph by year runs Calculate for
// every year and again for the design), tell nothing more: their runs are
// held, and the design is back at the inputs it was told of. A heating
// inlet typed a degree lower is a new cause: told once more.
struct FreezingNotice : PumpNotices, ::testing::WithParamInterface<DesignKindItem> {
    int freezingTold(qsizetype from) const {
        int n = 0;
        for (const QString& m : messages.mid(from))
            n += m.contains(QStringLiteral("would freeze")) ? 1 : 0;
        return n;
    }
};

TEST_P(FreezingNotice, IsToldOnceForTheInputsItWasToldOf) {
    QWidget* block = blockWithLoads();
    L(block)->setInletTemp(1, 38);
    type(block, "FLFlowRateText", QStringLiteral("2"));
    choosePump(block);
    QWidget* design = newDesign(GetParam());
    link(design);
    messages.clear();
    calculate(design);
    ASSERT_EQ(D(design)->resultsState(), ResultsState::Current) << messages.join('|').toStdString();
    ASSERT_EQ(freezingTold(0), 1) << messages.join('|').toStdString();
    qsizetype from = messages.size();
    calculate(design);
    EXPECT_EQ(freezingTold(from), 0) << "Calculate again: " << messages.mid(from).join('|').toStdString();
    // The window's graph commands, as its control tree holds them.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
    });
    closer.start(20);
    for (QPushButton* b : design->findChildren<QPushButton*>()) {
        if (!b->objectName().contains(QLatin1String("Graph")) || !b->isVisibleTo(design) || !b->isEnabled())
            continue;
        from = messages.size();
        activate(design);
        b->click();
        QApplication::processEvents();
        EXPECT_EQ(freezingTold(from), 0)
            << b->objectName().toStdString() << ": " << messages.mid(from).join('|').toStdString();
    }
    closer.stop();
    activate(design);
    type(design, "FLInletTempText_1", QStringLiteral("37"));
    from = messages.size();
    calculate(design);
    EXPECT_EQ(freezingTold(from), 1) << "a new heating inlet: " << messages.mid(from).join('|').toStdString();
    closeAll();
}

INSTANTIATE_TEST_SUITE_P(Kinds, FreezingNotice, ::testing::ValuesIn(kDesignKindItems), kindName);

// The time graphs of a design (the borehole's Design Day graph by year, the
// horizontal window's time graph) chart the units' power their runs found:
// NV-024 x 5 on the block's loads, and the Power series of every graph
// command the window holds is the units' power where the curve is at its
// cooling inlet (month 5) and at its heating inlet (month 11), never 0. The
// prediction time is one year, so the graph's one year is the field's.
// Worked out the user's way: the horizontal graph runs on the loads of the
// design's Calculate, so it holds the peak demand that Calculate shows (no
// extra power entered); the borehole's yearly run is its field in fixed
// length mode started from 85 and 40 °F, so it holds the peak demand that
// Calculate shows of the same field at those inlets. A surface water
// design has no time graph.
struct GraphPower : PumpNotices, ::testing::WithParamInterface<DesignKindItem> {
    std::array<double, 2> shownPower(QWidget* design) {
        std::array<double, 2> kw{};
        for (int m = 0; m < 2; ++m) {
            bool ok = false;
            kw[size_t(m)] =
                in<QLabel>(design, QStringLiteral("CAPeakDemandLabel_%1").arg(m))->text().toDouble(&ok);
            EXPECT_TRUE(ok && kw[size_t(m)] > 0) << m;
        }
        return kw;
    }
};

TEST_P(GraphPower, ThePowerSeriesIsTheUnitsPowerOfTheRuns) {
    const bool borehole = QLatin1String(GetParam().newItem) == QLatin1String("NewBorehole");
    QWidget* block = blockWithLoads();
    L(block)->setInletTemp(1, 38); // below the winter water of a surface water design
    type(block, "FLFlowRateText", QString::number(kInsideFlow));
    choosePump(block);
    QWidget* design = newDesign(GetParam());
    link(design);
    for (const char* years : {"SOTimeText_0", "PATimeText_0"})
        if (design->findChild<QLineEdit*>(QString::fromLatin1(years)))
            type(design, years, QStringLiteral("1"));
    messages.clear();
    calculate(design);
    ASSERT_EQ(D(design)->resultsState(), ResultsState::Current) << messages.join('|').toStdString();
    const std::array<double, 2> calculated = shownPower(design);
    const QString power = GetResourceText(9075);
    std::vector<std::map<int, double>> charted;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
    });
    closer.start(20);
    for (QPushButton* b : design->findChildren<QPushButton*>()) {
        if (!b->objectName().contains(QLatin1String("Graph")) || !b->isVisibleTo(design) || !b->isEnabled())
            continue;
        activate(design);
        b->click();
        QApplication::processEvents();
        auto* graph = dynamic_cast<frmEcGraph2D*>(w->ActiveForm());
        ASSERT_NE(graph, nullptr) << b->objectName().toStdString();
        std::map<int, double>& at = charted.emplace_back();
        for (const ChartSeries& series : graph->ecGraph1()->model().series())
            if (series.name == power)
                for (const QPointF& p : series.points)
                    at[int(std::lround(p.x()))] = p.y();
        closeWindow(graph);
    }
    closer.stop();
    EXPECT_EQ(charted.size(),
              QLatin1String(GetParam().newItem) == QLatin1String("NewSurfaceWater") ? 0u : 1u);
    std::array<double, 2> expected = calculated;
    if (borehole && !charted.empty()) {
        activate(design);
        in<QCheckBox>(design, QStringLiteral("PAFixedLengthModeCheck"))->click();
        type(design, "FLInletTempText_0", QStringLiteral("85"));
        type(design, "FLInletTempText_1", QStringLiteral("40"));
        calculate(design);
        ASSERT_EQ(D(design)->resultsState(), ResultsState::Current) << messages.join('|').toStdString();
        expected = shownPower(design);
    }
    for (std::map<int, double>& at : charted) {
        ASSERT_TRUE(at.count(5) && at.count(11)) << at.size();
        EXPECT_NEAR(at[5], expected[0], 0.051) << "cooling " << at[5] << " vs " << expected[0];
        EXPECT_NEAR(at[11], expected[1], 0.051) << "heating " << at[11] << " vs " << expected[1];
    }
    closeAll();
}

INSTANTIATE_TEST_SUITE_P(Kinds, GraphPower, ::testing::ValuesIn(kDesignKindItems), kindName);

// NorvaleNV.hpd with NV-024's first rated heating capacity made negative,
// which the reader refuses, written over the shipped file for the test and
// put back after it; line is the file line broken (1-based).
struct RefusedNorvale {
    QString file = QDir(appdataFolder()).filePath(QStringLiteral("pumps/NorvaleNV.hpd"));
    QByteArray shipped;
    int line = -1;
    RefusedNorvale() {
        QFile source(file);
        if (!source.open(QIODevice::ReadOnly)) return;
        shipped = source.readAll();
        source.close();
        QList<QByteArray> lines = shipped.split('\n');
        for (int i = 14; i < 40 && i < lines.size() && line < 0; ++i)
            if (lines[i].trimmed() == "16") line = i + 1;
        if (line < 0) return;
        lines[line - 1].replace("16", "-16");
        EXPECT_TRUE(cvn::writeFileAtomically(file, lines.join('\n')));
    }
    ~RefusedNorvale() {
        if (!shipped.isEmpty()) EXPECT_TRUE(cvn::writeFileAtomically(file, shipped));
    }
};

// The Average Block Loads window on the refused series tells the refusal
// where it opens on it; the user then types NV-024 x 2, which no run can
// evaluate. The first run of a linked design of every kind names that unit
// by its name, once, and never says only that no pump data was found nor
// names the refusal again; the same run again says nothing of it, and
// neither does the borehole's Compare Mode Results after its Monthly run
// (which, at inputs of its own, names it at most once). Without a unit
// chosen (its name "(Select)") the runs name none: no pump data found.
struct RefusedSeriesRuns : PumpNotices, ::testing::WithParamInterface<DesignKindItem> {
    int containing(const QString& part, qsizetype from) const {
        int n = 0;
        for (const QString& m : messages.mid(from))
            n += int(m.count(part));
        return n;
    }
    // How often each run told part: Calculate, the same again, and (a
    // borehole) Monthly, the same again and Compare Mode Results.
    std::vector<int> runs(QWidget* design, const QString& part) {
        std::vector<int> told;
        const auto step = [&](const std::function<void()>& run) {
            const qsizetype from = messages.size();
            run();
            QApplication::processEvents();
            told.push_back(containing(part, from));
        };
        step([&] { calculate(design); });
        step([&] { calculate(design); });
        if (QLatin1String(GetParam().newItem) != QLatin1String("NewBorehole")) return told;
        auto* method = in<QComboBox>(design, QStringLiteral("CATimeModeCbox_1"));
        method->setCurrentIndex(1);
        emit method->activated(1);
        step([&] { calculate(design); });
        step([&] { calculate(design); });
        step([&] {
            activate(design);
            click(design, "CARecallLast");
        });
        return told;
    }
    void expectToldFirst(const std::vector<int>& told, const char* what) {
        ASSERT_GE(told.size(), 2u);
        EXPECT_EQ(told[0], 1) << what;
        for (size_t i = 1; i < told.size(); ++i)
            EXPECT_EQ(told[i], i == 2 ? std::min(told[i], 1) : 0) << what << ", run " << i;
    }
};

TEST_P(RefusedSeriesRuns, NameTheUnitTheyCouldNotUseOnce) {
    const RefusedNorvale series;
    ASSERT_GT(series.line, 0);
    const QString refusal = QStringLiteral("The file \"NorvaleNV.hpd\" was not opened");
    const QString noData = GetResourceText(9021);
    const QString named = QStringLiteral("No pump data found for the heat pump \"NV-024\" × 2");
    messages.clear();
    QWidget* block = blockWithLoads();
    L(block)->setInletTemp(1, 38); // below the winter water of a surface water design
    EXPECT_EQ(containing(refusal, 0), 1) << messages.join('|').toStdString();
    click(block, "LOSelectCommand");
    in<QComboBox>(block, QStringLiteral("LOPumpNameCombo"))->setEditText(QStringLiteral("NV-024"));
    in<QLineEdit>(block, QStringLiteral("LONumberOfUnitsText_1"))->setText(QStringLiteral("2"));
    click(block, "LOSelectPumpCommand");
    QWidget* design = newDesign(GetParam());
    link(design);
    messages.clear();
    expectToldFirst(runs(design, named), "named");
    EXPECT_EQ(containing(noData, 0), 0) << messages.join('|').toStdString();
    EXPECT_EQ(containing(refusal, 0), 0) << messages.join('|').toStdString();
    SCOPED_TRACE(messages.join('|').toStdString());
    closeAll();

    L(blockWithLoads())->setInletTemp(1, 38); // no unit chosen
    design = newDesign(GetParam());
    link(design);
    messages.clear();
    expectToldFirst(runs(design, noData), "no pump data");
    EXPECT_EQ(containing(QStringLiteral("(Select)"), 0), 0) << messages.join('|').toStdString();
    closeAll();
}

INSTANTIATE_TEST_SUITE_P(Kinds, RefusedSeriesRuns, ::testing::ValuesIn(kDesignKindItems), kindName);

} // namespace cvn::app::test
