// What reads a linked design without activating it reads it with the loads
// its loads window holds: a calculated design whose Average Block Loads
// window was edited since is read stale by every reader (the report says so,
// the finance import refuses), in every design kind; with nothing edited the
// readers find it current, and reading it changes nothing.

#include "DesignWindowsFixture.h"

#include "app/ui/ChartWindowsHost.h"
#include "app/ui/PipingBuilderWindows.h"
#include "builder/ui/frmPipingSystemBuilder.h"
#include "charts/ui/ChartHost.h"
#include "contracts/core/GraphSources.h"
#include "finance/ui/frmFinance.h"
#include "finance/ui/frmFinanceImport.h"
#include "reports/ui/ReportPreviewWindow.h"
#include "reports/ui/frmPROptions.h"

#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

using namespace cvn::app::test;

namespace {

using DesignReaders = DesignWindows;

enum KindMask { Borehole = 1, Horizontal = 2, SurfaceWater = 4, All = 7 };

// A reader runs on the design of form type `type` (0 borehole, 1
// horizontal, 2 surface water) in `slot`; `stale` says what the design's
// loads are, for readers that show it.
struct Reader {
    const char* what;
    int kinds;
    // The reader runs with the design active (the loads then change under it
    // without its activation, as a rewritten heat pump catalogue does).
    bool onActiveDesign;
    void (*run)(DesignReaders& t, QWidget* design, int type, int slot, bool stale);
};

void financeImport(DesignReaders& t, QWidget*, int, int, bool stale) {
    t.w->mnuFinance_Click();
    QApplication::processEvents();
    auto* finance = dynamic_cast<cvn::fin::frmFinance*>(t.w->ActiveForm());
    ASSERT_NE(finance, nullptr);
    cvn::fin::frmFinanceImport::answerer() = [](cvn::fin::frmFinanceImport& d) {
        d.lstFinanceDesignModule()->setCurrentRow(0);
        d.cmdOK_Click();
    };
    t.messages.clear();
    finance->btnFinanceImport_Click();
    cvn::fin::frmFinanceImport::answerer() = nullptr;
    // Refused as stale exactly when the loads changed (a design without heat
    // pumps, as here, is refused for that too, with its own reason).
    const bool refused = t.messages.filter(QStringLiteral("changed since its last calculation")).size() == 1;
    EXPECT_EQ(refused, stale) << t.messages.join('|').toStdString();
    if (!stale) {
        EXPECT_EQ(t.messages.filter(QStringLiteral("no heat pump chosen")).size(), 1)
            << t.messages.join('|').toStdString();
    }
}

void resultsGraph(DesignReaders&, QWidget*, int type, int slot, bool) {
    EXPECT_NE(cvn::chartHost().resultsSource(type, slot), nullptr);
}

void hybridGraph(DesignReaders&, QWidget*, int type, int slot, bool) {
    EXPECT_NE(cvn::chartHost().hybridSource(type, slot), nullptr);
}

void methodComparison(DesignReaders&, QWidget*, int, int slot, bool) {
    EXPECT_NE(cvn::chartHost().comparisonSource(slot), nullptr);
}

void pipingBuilderImport(DesignReaders& t, QWidget* design, int type, int slot, bool) {
    t.w->mnuPipingSystemBuilder_Click();
    QApplication::processEvents();
    cvn::frmPipingSystemBuilder* builder = cvn::app::pipingSystemBuilderWindow();
    ASSERT_NE(builder, nullptr);
    ASSERT_TRUE(builder->designWindow);
    EXPECT_EQ(builder->designWindow(type, slot), DesignReaders::D(design));
}

void hybridExport(DesignReaders& t, QWidget*, int, int, bool) {
    // The Average Block Loads window is the active one.
    t.w->mnuExportHybridMonthly_Click();
    QApplication::processEvents();
}

void projectReport(DesignReaders& t, QWidget*, int, int, bool stale) {
    cvn::setReportDialogHandler([](QDialog& d) {
        auto& f = dynamic_cast<cvn::frmPROptions&>(d);
        f.PrintOptionButton[0]->setChecked(true);
        f.cmdOK->click();
    });
    t.messages.clear();
    const qsizetype before = cvn::openReportPreviews().size();
    t.trigger("mnuFilePrint");
    cvn::setReportDialogHandler({});
    const bool outOfDate =
        t.messages.filter(QStringLiteral("changed since the last calculation")).size() == 1;
    EXPECT_EQ(outOfDate, stale) << t.messages.join('|').toStdString();
    for (cvn::ReportPreviewWindow* shown : cvn::openReportPreviews().mid(before)) {
        shown->close();
        delete shown;
    }
    QApplication::processEvents();
}

void boreholePipingBuilderButton(DesignReaders& t, QWidget* design, int, int, bool) {
    // The export asks whether to import the design into the builder: No.
    t.click(design, "CAPSBCommand");
    QApplication::processEvents();
}

// Every reader of a design that does not activate it. The windows a reader
// opens stay open until the case ends: closing them could activate the design.
const Reader kReaders[] = {
    {"finance import", All, false, financeImport},
    {"results graph", Borehole | Horizontal, false, resultsGraph},
    {"hybrid graph", Borehole | Horizontal, false, hybridGraph},
    {"method comparison", Borehole, false, methodComparison},
    {"piping system builder import", All, false, pipingBuilderImport},
    {"hybrid export", Borehole | Horizontal, false, hybridExport},
    {"project report (File > Print)", All, true, projectReport},
    {"piping builder export (borehole button)", Borehole, true, boreholePipingBuilderButton},
};

} // namespace

TEST_F(DesignReaders, ReadLinkedDesignsWithTheirLoadsWindowsLoads) {
    const QString docs = documentsFolder();
    for (int form = 0; form < 3; ++form) {
        const DesignKindItem& k = kDesignKindItems[form];
        for (const Reader& reader : kReaders) {
            if (!(reader.kinds & (1 << form))) continue;
            for (const bool edit : {false, true}) {
                SCOPED_TRACE(std::string(k.what) + ", " + reader.what +
                             (edit ? ", loads edited" : ", unedited"));
                QWidget* block = blockWithLoads();
                QWidget* design = newDesign(k);
                link(design);
                // A heating inlet below the winter water of a surface water design.
                type(design, "FLInletTempText_1", "35");
                calculate(design);
                ASSERT_EQ(D(design)->resultsState(), cvn::ResultsState::Current)
                    << messages.join('|').toStdString();
                const int slot = D(design)->Counter();
                const QString path = docs + QStringLiteral("/readers %1.cvn").arg(k.newItem);
                ASSERT_TRUE(D(design)->saveCVNFile(path));
                const QByteArray saved = bytes(path);

                const double peak = coolingPeak(block);
                if (reader.onActiveDesign) {
                    activate(design);
                    if (edit) L(block)->ZoneList(0)->setGains(1, 0, peak + 20);
                } else {
                    activate(block);
                    if (edit) typePeak(block, peak + 20);
                }
                const bool loadsUnsaved = L(block)->LOSaveCommandEnabled();
                // The design would calculate on the edited loads of its loads window.
                ASSERT_EQ(D(design)->resultsState(),
                          edit ? cvn::ResultsState::Stale : cvn::ResultsState::Current);

                reader.run(*this, design, form, slot, edit);

                EXPECT_EQ(D(design)->resultsState(),
                          edit ? cvn::ResultsState::Stale : cvn::ResultsState::Current);
                EXPECT_EQ(L(block)->LOSaveCommandEnabled(), loadsUnsaved);
                if (!edit) {
                    // Nothing changed: the design holds what it held, and
                    // the loads window its loads.
                    EXPECT_EQ(coolingPeak(block), peak);
                    ASSERT_TRUE(D(design)->saveCVNFile(path));
                    EXPECT_EQ(bytes(path), saved);
                } else {
                    // Nothing went back: the loads window keeps its edit.
                    EXPECT_EQ(coolingPeak(block), peak + 20);
                }
                closeAll();
                ASSERT_EQ(w->registry().windowCounter, 0);
            }
        }
    }
}

// Months pasted in metric (3000 kWh a month, July 30 000; heating 12 000 kWh
// in five months) add up to 63 000 and 60 000 kWh, worked out by hand: the
// totals say so as pasted and once the zone file is opened again.
TEST_F(DesignReaders, MetricMonthlyTotalsAddUpToTheMonthsShown) {
    trigger("Metric");
    QPointer<QWidget> block = blockWithLoads();
    EXPECT_EQ(in<QLabel>(block, QStringLiteral("lblTotal_12"))->text(), QStringLiteral("63000"));
    EXPECT_EQ(in<QLabel>(block, QStringLiteral("lblTotal_25"))->text(), QStringLiteral("60000"));
    zoneFile = documentsFolder() + QStringLiteral("/metric months.zon");
    click(block, "LOSaveCommand");
    closeAll();
    block = openLoads("mnuAvgBlock");
    click(block, "LOOpenCommand");
    QApplication::processEvents();
    EXPECT_EQ(in<QLabel>(block, QStringLiteral("lblTotal_6"))->text(), QStringLiteral("30000"));
    EXPECT_EQ(in<QLabel>(block, QStringLiteral("lblTotal_12"))->text(), QStringLiteral("63000"));
    EXPECT_EQ(in<QLabel>(block, QStringLiteral("lblTotal_25"))->text(), QStringLiteral("60000"));
    closeAll();
    trigger("English");
}
