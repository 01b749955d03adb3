// Open chart windows follow the design they show: after every change of the
// design (its loads edited in its loads window, an input changed, a new
// Calculate) an open results graph, hybrid summary or method comparison shows
// what the same chart opened on the design now shows; showing it again
// (activation, a redraw, a unit switch, a print) changes nothing of the
// design. And the hybrid Update works from the loads Calculate
// reads: the zones the design keeps when no loads window holds them.

#include "DesignWindowsFixture.h"

#include "charts/ui/ChartControl.h"
#include "charts/ui/frmCompareResults.h"
#include "charts/ui/frmEcGraph2D.h"
#include "charts/ui/frmHybridSummary.h"
#include "contracts/core/ChartOpener.h"
#include "designframe/core/DesignFrameTexts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSlider>

#include <cctype>
#include <string>
#include <vector>

using namespace cvn::app::test;

namespace {

using ChartsFollow = DesignWindows;

enum ChartKindMask { ChartBorehole = 1, ChartHorizontal = 2, ChartSurfaceWater = 4 };

QString labelsOf(QWidget* window) {
    QStringList texts;
    for (QLabel* l : window->findChildren<QLabel*>())
        texts << l->objectName() + QLatin1Char('=') + l->text();
    texts.sort();
    return texts.join(QLatin1Char('\n'));
}

QString seriesOf(QWidget* window) {
    auto* graph = dynamic_cast<cvn::frmEcGraph2D*>(window);
    if (!graph) return QStringLiteral("not a results graph");
    QStringList texts;
    for (const cvn::ChartSeries& s : graph->ecGraph1()->model().series()) {
        QStringList points;
        for (const QPointF& p : s.points)
            points << QStringLiteral("%1,%2").arg(p.x()).arg(p.y(), 0, 'g', 12);
        texts << s.name + (s.hidden ? QStringLiteral(" (hidden): ") : QStringLiteral(": ")) +
                     points.join(QLatin1Char(' '));
    }
    return texts.join(QLatin1Char('\n'));
}

// The windows the charts open as: the active child window once opened.
QWidget* opened(ChartsFollow& t) {
    QApplication::processEvents();
    return t.w->ActiveForm();
}

// One kind of chart window that shows a design.
struct ChartKind {
    const char* what;
    int row;   // its place in Change::shows
    int kinds; // the design kinds that open it
    // Opens a new one on the design, as the design's command does once the
    // design holds what the chart shows.
    QWidget* (*open)(ChartsFollow& t, QWidget* design);
    // What it shows.
    QString (*shown)(QWidget* chart);
};

QWidget* openResultsGraph(ChartsFollow& t, QWidget* design) {
    cvn::chartOpener()->openResultsGraph(cvn::ResultsGraphKind::Monthly, ChartsFollow::D(design)->Caption(),
                                         ChartsFollow::D(design)->resultDataFileName());
    return opened(t);
}

QWidget* openHybridSummary(ChartsFollow& t, QWidget* design) {
    cvn::chartOpener()->openHybridSummary(ChartsFollow::D(design)->Caption());
    return opened(t);
}

QWidget* openComparison(ChartsFollow& t, QWidget* design) {
    // Every comparison window opened here is a new one, as a second
    // borehole window's would be.
    QPointer<QObject> window;
    cvn::chartOpener()->openCompareResults(window, ChartsFollow::D(design)->Caption());
    return opened(t);
}

// Every chart window that shows a design. The surface-water window opens
// none: it has no graph, summary or comparison command.
const ChartKind kCharts[] = {
    {"results graph", 0, ChartBorehole | ChartHorizontal, openResultsGraph, seriesOf},
    {"hybrid summary", 1, ChartBorehole | ChartHorizontal, openHybridSummary, labelsOf},
    {"method comparison", 2, ChartBorehole, openComparison, labelsOf},
};

// A calculated design of the kind linked to an Average Block Loads window,
// holding what its charts show: the borehole one calculated by the Monthly
// method (its graph series), the horizontal one with its time graph drawn.
std::pair<QWidget*, QWidget*> calculatedDesign(ChartsFollow& t, int form) {
    QWidget* block = t.blockWithLoads();
    QWidget* design = t.newDesign(kDesignKindItems[form]);
    t.link(design);
    t.calculate(design);
    if (form == 0) {
        // Design Day first: its length is the one the Monthly method runs with.
        auto* method = t.in<QComboBox>(design, QStringLiteral("CATimeModeCbox_1"));
        method->setCurrentIndex(1);
        emit method->activated(1);
        t.calculate(design);
    } else {
        dynamic_cast<cvn::hz::frmHZDesign&>(*design).CATimeGraphCommand_Click();
        QApplication::processEvents();
        t.closeWindow(t.w->ActiveForm()); // the graph the command opened
    }
    EXPECT_EQ(ChartsFollow::D(design)->resultsState(), cvn::ResultsState::Current)
        << t.messages.join('|').toStdString();
    return {design, block};
}

// A change of the design after its chart opened.
struct Change {
    const char* what;
    int kinds; // the design kinds it applies to
    void (*make)(ChartsFollow& t, QWidget* design, QWidget* block, QWidget* chart);
    cvn::ResultsState after;
    // The design kinds in which it changes what each chart shows (by
    // ChartKind::row), so that a chart that did not follow would be caught.
    // The horizontal graph's series come from its graph command alone; the
    // hybrid summary shows the split loads.
    int shows[3];
};

void raisePeak(ChartsFollow& t, QWidget* block) {
    t.typePeak(block, ChartsFollow::coolingPeak(block) + 20);
}

const Change kChanges[] = {
    {"loads edited, then the chart activated",
     ChartBorehole | ChartHorizontal,
     [](ChartsFollow& t, QWidget*, QWidget* block, QWidget* chart) {
         raisePeak(t, block);
         t.activate(chart);
     },
     cvn::ResultsState::Stale,
     {0, 0, 0}},
    {"loads edited, then the design activated",
     ChartBorehole | ChartHorizontal,
     [](ChartsFollow& t, QWidget* design, QWidget* block, QWidget*) {
         raisePeak(t, block);
         t.activate(design);
     },
     cvn::ResultsState::Stale,
     {0, 0, 0}},
    {"an input changed",
     ChartBorehole | ChartHorizontal,
     [](ChartsFollow& t, QWidget* design, QWidget*, QWidget*) {
         for (const DesignKindItem& k : kDesignKindItems)
             if (ChartsFollow::D(design)->name() == QLatin1String(k.windowName)) k.markStale(design);
         t.activate(design);
     },
     cvn::ResultsState::Stale,
     {0, 0, 0}},
    {"hybrid split updated",
     ChartBorehole | ChartHorizontal,
     [](ChartsFollow& t, QWidget* design, QWidget*, QWidget*) {
         t.activate(design);
         t.in<QSlider>(design, QStringLiteral("CAHybridPeakSlider_0"))->setValue(40);
         t.click(design, "cmdUpdateLoads");
     },
     cvn::ResultsState::Stale,
     {0, ChartBorehole | ChartHorizontal, 0}},
    // The zones the design keeps: it splits them itself.
    {"loads window closed keeping the zones, then the split updated",
     ChartBorehole,
     [](ChartsFollow& t, QWidget* design, QWidget* block, QWidget*) {
         t.closeWindow(block); // No to its zones: the design keeps them
         t.activate(design);
         t.in<QSlider>(design, QStringLiteral("CAHybridPeakSlider_0"))->setValue(40);
         t.click(design, "cmdUpdateLoads");
     },
     cvn::ResultsState::Stale,
     {0, ChartBorehole, 0}},
    // The by-year graph's yearly runs are no result of the design: the
    // design's own results come back, and the open charts with them.
    {"temperatures charted by year",
     ChartBorehole,
     [](ChartsFollow& t, QWidget* design, QWidget*, QWidget*) {
         auto* method = t.in<QComboBox>(design, QStringLiteral("CATimeModeCbox_1"));
         method->setCurrentIndex(0); // Design Day: the method the by-year graph runs
         emit method->activated(0);
         t.calculate(design);
         dynamic_cast<cvn::frmBHDesign&>(*design).GraphTemperaturesByYear();
         QApplication::processEvents();
         t.closeWindow(t.w->ActiveForm()); // the graph the command opened
     },
     cvn::ResultsState::Current,
     {0, 0, ChartBorehole}},
    {"loads edited, then calculated",
     ChartBorehole | ChartHorizontal,
     [](ChartsFollow& t, QWidget* design, QWidget* block, QWidget*) {
         raisePeak(t, block);
         t.calculate(design);
     },
     cvn::ResultsState::Current,
     {ChartBorehole, 0, ChartBorehole}},
};

} // namespace

namespace {

// One case for each design kind and each chart it opens, so that the cases
// run side by side.
struct FormAndChart {
    int form;
    size_t chart;
};

std::vector<FormAndChart> formsAndCharts() {
    std::vector<FormAndChart> all;
    for (int form = 0; form < 3; ++form)
        for (size_t c = 0; c < std::size(kCharts); ++c)
            if (kCharts[c].kinds & (1 << form)) all.push_back({form, c});
    return all;
}

std::string formAndChartName(const ::testing::TestParamInfo<FormAndChart>& info) {
    std::string name =
        std::string(kDesignKindItems[info.param.form].what) + "_" + kCharts[info.param.chart].what;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

void PrintTo(const FormAndChart& p, std::ostream* os) {
    *os << kDesignKindItems[p.form].what << ", " << kCharts[p.chart].what;
}

struct ChartsFollowEachChange : ChartsFollow, ::testing::WithParamInterface<FormAndChart> {};

} // namespace

TEST_P(ChartsFollowEachChange, OpenChartsShowWhatTheDesignHoldsAfterEachChange) {
    const int form = GetParam().form;
    const ChartKind& chart = kCharts[GetParam().chart];
    for (const Change& change : kChanges) {
        if (!(change.kinds & (1 << form))) continue;
        SCOPED_TRACE(std::string(kDesignKindItems[form].what) + ", " + chart.what + ", " + change.what);
        auto [design, block] = calculatedDesign(*this, form);
        if (HasFatalFailure()) return;
        QWidget* open = chart.open(*this, design);
        ASSERT_NE(open, nullptr);
        ASSERT_NE(open, design);
        EXPECT_NE(dynamic_cast<cvn::DesignChart*>(open), nullptr) << "it does not follow its design";
        const QString before = chart.shown(open);

        change.make(*this, design, block, open);
        QApplication::processEvents();
        EXPECT_EQ(D(design)->resultsState(), change.after) << messages.join('|').toStdString();

        QWidget* fresh = chart.open(*this, design);
        ASSERT_NE(fresh, open);
        const QString now = chart.shown(fresh);
        EXPECT_EQ(chart.shown(open), now);
        if (change.shows[chart.row] & (1 << form)) {
            EXPECT_NE(now, before) << "the change shows nothing new: the case proves nothing";
        }
        closeAll();
        ASSERT_EQ(w->registry().windowCounter, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(KindsAndCharts, ChartsFollowEachChange, ::testing::ValuesIn(formsAndCharts()),
                         formAndChartName);

// Showing a chart again reads its design and changes nothing: the results,
// their state and the design file stay, and the chart shows what it showed.
TEST_F(ChartsFollow, ShowingAChartAgainChangesNoDesign) {
    const QString docs = documentsFolder();
    for (int form = 0; form < 2; ++form) {
        for (const ChartKind& chart : kCharts) {
            if (!(chart.kinds & (1 << form))) continue;
            SCOPED_TRACE(std::string(kDesignKindItems[form].what) + ", " + chart.what);
            auto [design, block] = calculatedDesign(*this, form);
            if (HasFatalFailure()) return;
            const QString path = docs + QStringLiteral("/charts follow %1.cvn").arg(form);
            ASSERT_TRUE(D(design)->saveCVNFile(path));
            const QByteArray saved = bytes(path);
            QWidget* open = chart.open(*this, design);
            const QString shown = chart.shown(open);

            activate(block);
            activate(open);
            activate(design);
            activate(open);
            open->repaint();
            (void)open->grab();
            for (const char* units : {"Metric", "English"})
                trigger(units);
            for (const char* view : {"mnuResidential", "mnuCommercial"})
                trigger(view);
            activate(open);
            if (auto* compare = dynamic_cast<cvn::frmCompareResults*>(open)) compare->cmdPrint_Click();
            QApplication::processEvents();

            EXPECT_EQ(D(design)->resultsState(), cvn::ResultsState::Current);
            EXPECT_EQ(chart.shown(open), shown);
            ASSERT_TRUE(D(design)->saveCVNFile(path));
            EXPECT_EQ(bytes(path), saved);
            closeAll();
            ASSERT_EQ(w->registry().windowCounter, 0);
        }
    }
}

// ---- The hybrid Update -----------------------------------------------------------------------

// The kinds whose hybrid panel has an Update: borehole and horizontal.
const DesignKindItem* const kUpdateKinds[] = {&kDesignKindItems[0], &kDesignKindItems[1]};

// With the loads window closed and its zones kept, Update splits the zones
// the design keeps as Calculate reads them; a second Update splits the loads
// as entered again, not the split ones, and Reset gives them back.
TEST_F(ChartsFollow, UpdateSplitsTheLoadsTheDesignKeeps) {
    for (const DesignKindItem* kind : kUpdateKinds) {
        SCOPED_TRACE(kind->what);
        QWidget* block = blockWithLoads(); // July 30 000 kBtu and 100 kBtu/h, other months 3 000 kBtu
        QWidget* design = newDesign(*kind);
        link(design);
        ASSERT_TRUE(closeWindow(block)); // No to its zones: the design keeps them
        ASSERT_TRUE(D(design)->linkType().isEmpty());
        ASSERT_EQ(D(design)->zoneNumber(), 1);

        struct Split {
            int peakPercent, totalPercent;  // the supplemental unit's shares of the cooling peak and energy
            double groundPeak, groundTotal; // what the ground loop keeps, Btu/h and kBtu: (100 - share) %
        };
        for (const Split& s : {Split{40, 30, 60000, 44100}, Split{20, 10, 80000, 56700}}) {
            SCOPED_TRACE(s.peakPercent);
            in<QSlider>(design, QStringLiteral("CAHybridPeakSlider_0"))->setValue(s.peakPercent);
            in<QSlider>(design, QStringLiteral("CAHybridTotalSlider_0"))->setValue(s.totalPercent);
            messages.clear();
            activate(design);
            click(design, "cmdUpdateLoads");
            EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
            EXPECT_TRUE(in<QCheckBox>(design, QStringLiteral("cbHybridOn"))->isChecked());
            EXPECT_TRUE(in<QWidget>(design, QStringLiteral("cmdSummaryLoads"))->isEnabled());
            EXPECT_DOUBLE_EQ(D(design)->peakSum(1, 0), s.groundPeak);
            EXPECT_DOUBLE_EQ(D(design)->peakSum(2, 0), 100000 - s.groundPeak);
            EXPECT_NEAR(D(design)->totalSum(1, 0), s.groundTotal, 1e-6);
            // The loads as entered: 11 x 3 000 + 30 000 = 63 000 kBtu of cooling a year, peak 100 000 Btu/h.
            EXPECT_DOUBLE_EQ(D(design)->peakSum(0, 0), 100000);
            EXPECT_NEAR(D(design)->totalSum(0, 0), 63000, 1e-6);
            EXPECT_NE(D(design)->resultsState(), cvn::ResultsState::Current) << "the loads changed";
            // The design calculates on its split loads.
            calculate(design);
            EXPECT_EQ(D(design)->resultsState(), cvn::ResultsState::Current)
                << messages.join('|').toStdString();
        }
        click(design, "cmdResetLoads");
        EXPECT_FALSE(in<QCheckBox>(design, QStringLiteral("cbHybridOn"))->isChecked());
        EXPECT_EQ(D(design)->peakSum(1, 0), D(design)->peakSum(0, 0));
        EXPECT_EQ(D(design)->peakSum(2, 0), 0);
        EXPECT_EQ(D(design)->resultsState(), cvn::ResultsState::Stale);
        closeAll();
        ASSERT_EQ(w->registry().windowCounter, 0);
    }
}

// Without any loads, Update says what Calculate says (how to give the design
// its loads), and the split stays off.
TEST_F(ChartsFollow, UpdateWithoutLoadsSaysWhatCalculateSays) {
    for (const DesignKindItem* kind : kUpdateKinds) {
        SCOPED_TRACE(kind->what);
        QWidget* design = newDesign(*kind);
        in<QSlider>(design, QStringLiteral("CAHybridPeakSlider_0"))->setValue(40);
        messages.clear();
        click(design, "cmdUpdateLoads");
        EXPECT_EQ(messages, QStringList{cvn::noLoadsRefusalText()});
        EXPECT_FALSE(in<QCheckBox>(design, QStringLiteral("cbHybridOn"))->isChecked());
        EXPECT_EQ(D(design)->resultsState(), cvn::ResultsState::None);
        messages.clear();
        calculate(design);
        EXPECT_EQ(messages, QStringList{cvn::noLoadsRefusalText()});
        closeAll();
        ASSERT_EQ(w->registry().windowCounter, 0);
    }
}
