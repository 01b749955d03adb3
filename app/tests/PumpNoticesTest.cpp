// The windows that run a heat pump's catalogue curves tell the user, once a
// run, when the units run beyond the pump's ratings, and say nothing when
// they run inside them: the two loads windows when a pump is chosen, and the
// Design Day of every design kind and the borehole's Monthly and Hourly
// methods when they calculate. Driven through the program's real windows.
#include "DesignWindowsFixture.h"

#include "common/core/Folders.h"
#include "loads/tests/LoadsTestSupport.h"

#include <QComboBox>
#include <QDir>
#include <functional>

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

const QString kPumpNotice = QStringLiteral("Heat pump \"NV-024\", ");
const QString kFlowNotice = QStringLiteral("source flow per unit");

struct PumpNotices : DesignWindows {
    // NV-024 x kUnits chosen in a loads window's selection panel.
    void choosePump(QWidget* loads) {
        click(loads, "LOSelectCommand");
        auto* models = in<QComboBox>(loads, QStringLiteral("LOPumpNameCombo"));
        ASSERT_GE(models->findText(QStringLiteral("NV-024"), Qt::MatchContains), 0);
        models->setCurrentIndex(models->findText(QStringLiteral("NV-024"), Qt::MatchContains));
        models->setEditText(QStringLiteral("NV-024"));
        in<QLineEdit>(loads, QStringLiteral("LONumberOfUnitsText_1"))->setText(QString::number(kUnits));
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
    // A Zone Manager at rated entering temperatures (85 and 50 °F) whose one
    // zone peaks at 100 kBtu/h cooling and 75 heating, at the loop flow, with
    // the pump chosen for it: 20 and 15 kBtu/h a unit, the heating share at
    // 3 gpm/ton below the rated flows only at part load.
    QWidget* zoneManagerWithPump(double loopFlow) {
        QWidget* zones = openLoads("mnuZoneManage");
        type(zones, "LOInletTempText_0", QStringLiteral("85"));
        type(zones, "LOInletTempText_1", QStringLiteral("50"));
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
    // A new design of the kind linked to the block, its method chosen (0
    // Design Day, 1 Monthly, 2 Hourly; borehole only past 0), calculated.
    void calculateLinked(const DesignKindItem& kind, int method) {
        QWidget* design = newDesign(kind);
        link(design);
        if (method != 0) {
            auto* box = in<QComboBox>(design, QStringLiteral("CATimeModeCbox_1"));
            box->setCurrentIndex(method);
            emit box->activated(method);
        }
        messages.clear();
        answers = {int(vbYes)}; // an Hourly run asks first whether to go on
        calculate(design);
        EXPECT_EQ(D(design)->resultsState(), ResultsState::Current) << messages.join('|').toStdString();
    }
};

int count(const QStringList& messages, const QString& part) {
    int n = 0;
    for (const QString& m : messages)
        n += m.contains(part) ? 1 : 0;
    return n;
}

struct Row {
    const char* what;
    // A time-step method: the loop's entering temperature follows the
    // months or hours and may leave the rated ones in a run at rated flows.
    bool timeStep;
    // Runs the window at the loop flow; messages then hold what the run showed.
    std::function<void(PumpNotices&, double loopFlow)> run;
};

void designRun(PumpNotices& t, double loopFlow, int kind, int method, bool hourly) {
    t.blockWithPump(loopFlow, hourly);
    t.calculateLinked(kDesignKindItems[kind], method);
}

const Row kRows[] = {
    {"Average Block", false,
     [](PumpNotices& t, double f) {
         t.messages.clear();
         t.blockWithPump(f, false);
     }},
    {"Zone Manager", false,
     [](PumpNotices& t, double f) {
         t.messages.clear();
         t.zoneManagerWithPump(f);
     }},
    {"borehole Design Day", false, [](PumpNotices& t, double f) { designRun(t, f, 0, 0, false); }},
    {"horizontal Design Day", false, [](PumpNotices& t, double f) { designRun(t, f, 1, 0, false); }},
    {"surface water Design Day", false, [](PumpNotices& t, double f) { designRun(t, f, 2, 0, false); }},
    {"borehole Monthly", true, [](PumpNotices& t, double f) { designRun(t, f, 0, 1, false); }},
    {"borehole Hourly", true, [](PumpNotices& t, double f) { designRun(t, f, 0, 2, true); }},
};

} // namespace

struct PumpNoticesIn : PumpNotices, ::testing::WithParamInterface<Row> {};

// Beyond the rated flows, each run shows one message naming the pump and the
// flow per unit; inside them, no message names the flow, and a run whose
// entering temperatures stay in the ratings (every Design Day and the loads
// windows) shows no pump notice at all.
TEST_P(PumpNoticesIn, OneNoticeBeyondTheRatingsNoneInside) {
    const Row& row = GetParam();
    for (const double flow : {kBeyondFlow, kInsideFlow}) {
        SCOPED_TRACE(flow == kBeyondFlow ? "beyond" : "inside");
        row.run(*this, flow);
        if (flow == kBeyondFlow) {
            EXPECT_EQ(count(messages, kPumpNotice), 1) << messages.join('|').toStdString();
            EXPECT_EQ(count(messages, kFlowNotice), 1) << messages.join('|').toStdString();
        } else {
            EXPECT_EQ(count(messages, kFlowNotice), 0) << messages.join('|').toStdString();
            EXPECT_LE(count(messages, kPumpNotice), row.timeStep ? 1 : 0) << messages.join('|').toStdString();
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

} // namespace cvn::app::test
