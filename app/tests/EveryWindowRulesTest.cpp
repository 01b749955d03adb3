// The inputs of every window outside the design and loads windows held by
// their rules: the tool windows, the builder, the chart, report and loads
// dialogs and the main window's own windows. Each is opened as its command
// opens it and walked; a typed input without a rule fails unless the table
// names it, with the reason it needs none. The design windows have walks of
// their own; WindowWalkCoverageTest holds every window of the program to one.

#include "app/ui/ProjectWorkspace.h"
#include "app/ui/frmAbout.h"
#include "app/ui/frmBrowser.h"
#include "app/ui/frmDesignerDetails.h"
#include "app/ui/frmExportGrid.h"
#include "app/ui/frmLinkOptions.h"
#include "app/ui/frmSplash.h"
#include "builder/ui/frmPipingSystemBuilder.h"
#include "builder/ui/frmPipingSystemBuilderImport.h"
#include "charts/ui/ChartHost.h"
#include "charts/ui/GraphOptionDialogs.h"
#include "charts/ui/frmCompareResults.h"
#include "charts/ui/frmEcGraph2D.h"
#include "charts/ui/frmEcGraphFinance.h"
#include "charts/ui/frmEcGraphLoads.h"
#include "charts/ui/frmGraph.h"
#include "charts/ui/frmHybridSummary.h"
#include "common/tests/RuleCoverage.h"
#include "conductivity/ui/frmEcGraph2DTC.h"
#include "engineering/ui/frmGridFileData.h"
#include "finance/ui/frmFinance.h"
#include "finance/ui/frmFinanceImport.h"
#include "loads/ui/ZoneManageReportSource.h"
#include "loads/ui/frmImport1.h"
#include "loads/ui/frmTransferOptions.h"
#include "loads/ui/frmZoneManage.h"
#include "piping/ui/frmGHXModuleOptions.h"
#include "reports/ui/ReportPreviewWindow.h"
#include "reports/ui/frmFinanceOptions.h"
#include "reports/ui/frmPROptions.h"
#include "reports/ui/frmZNOptions.h"
#include "tools/ui/frmCoaxial.h"
#include "tools/ui/frmDiffusivityCalc.h"
#include "tools/ui/frmEqvHoursCalc.h"
#include "tools/ui/frmGridBuilder.h"
#include "tools/ui/frmPumpPowerCalc.h"

#include "ManagerFixture.h"
#include <QRegularExpression>
#include <iostream>
#include <map>

using namespace cvn;
using namespace cvn::app::test;
using coverage::WalkedWindow;

namespace {

struct EveryWindow : ManagerFixture {
    // The windows with their exempt lists. Windows that take no typed input
    // at all have an empty list: the walk then holds any box added to them.
    QList<WalkedWindow> windows() {
        using namespace cvn::tools;
        return {
            {"Corvane", [] { return new Corvane; }, {}},
            {"frmAbout", [] { return new frmAbout; }, {}},
            {"frmBrowser",
             [] { return new frmBrowser; },
             {{"cboAddress", "the address of a help page or web site: free text"}}},
            {"frmSplash", [] { return new frmSplash; }, {}},
            {"frmLinkOptions", [this] { return new frmLinkOptions(&w); }, {}},
            {"frmDesignerDetails",
             [this] { return new frmDesignerDetails(w); },
             {{"INDesigner\\w+Text", "the designer's name, company, address and contact: free text"},
              {"INLogoFileNameText_0", "the path of the report logo"}}},
            {"frmExportGrid",
             [this] {
                 return new frmExportGrid(w.registry(), {{1, QStringLiteral("Borehole 1")}}, nullptr);
             },
             {}},
            {"frmProjectExplorer", [this] { return new frmProjectExplorer(w); }, {}},
            {"frmDesignTools", [this] { return new frmDesignTools(w); }, {}},
            {"frmProjectNameEntry",
             [this] { return new frmProjectNameEntry(w, *m); },
             {{"txtProjectName", "the new project's name: free text"}}},
            {"frmCompareResults", [] { return new frmCompareResults; }, {}},
            {"frmEcGraph2D", [] { return new frmEcGraph2D; }, {}},
            {"frmEcGraphFinance", [] { return new frmEcGraphFinance; }, {}},
            {"frmEcGraphLoads", [] { return new frmEcGraphLoads; }, {}},
            {"frmEcGraphHybrid", [] { return new frmEcGraphHybrid; }, {}},
            {"frmHybridSummary", [] { return new frmHybridSummary; }, {}},
            {"frmGraph", [] { return new frmGraph; }, {}},
            {"frmEcGraph2DTC", [] { return new frmEcGraph2DTC(nullptr); }, {}},
            {"frmGHXModuleOptions",
             [] { return new piping::frmGHXModuleOptions; },
             {{"txtGroupName", "the name of the module group: free text"},
              {"cbx\\w+",
               "pipe and return lists: typed text changes nothing, only a choice from the list does"}}},
            {"frmGraph2DSelectOptions",
             [] { return new frmGraph2DSelectOptions(chartHost(), QStringLiteral("frmEcGraph2D")); },
             {}},
            {"frmGraph2DPrintOptions",
             [] { return new frmGraph2DPrintOptions(chartHost(), QStringLiteral("frmEcGraph2D")); },
             {}},
            {"frmDiffusivityCalc",
             [] { return new frmDiffusivityCalc; },
             {{"txtDiffCalc_0", "shows the calculated diffusivity; what is typed gives way to it"}}},
            {"frmPumpPowerCalc",
             [] { return new frmPumpPowerCalc; },
             {{"txtPumpPowerCalc_0", "shows the calculated power; what is typed gives way to it"}}},
            {"frmEqvHoursCalc",
             [] { return new frmEqvHoursCalc; },
             {{"txtEqvHours_13", "shows the calculated full-load hours"}}},
            {"frmCoaxial",
             [] { return new frmCoaxial; },
             {{"FLFluidTypeCombo", "the name of a fluid of the user's own: free text"}}},
            {"frmGridBuilder",
             [] { return new frmGridBuilder; },
             {{"txtGridFile", "the name of the grid file: a path"}}},
            {"frmPipingSystemBuilder",
             [] { return new frmPipingSystemBuilder; },
             {{"FLFluidTypeCombo", "the name of a fluid of the user's own: free text"},
              {"txtModuleName|txtManifoldName", "the names of a module and a manifold: free text"},
              {"updModuleManifold", "a spin box over the manifolds of the design: it takes no other value"}}},
            {"frmPipingSystemBuilderImport",
             [] {
                 return new frmPipingSystemBuilderImport({{0, 1, QStringLiteral("Borehole 1")}});
             },
             {}},
            {"frmImport1", [] { return new frmImport1; }, {}},
            {"frmTransferOptions", [] { return new frmTransferOptions; }, {}},
            {"frmGridFileData", [] { return new frmGridFileData; }, {}},
            {"frmFinanceImport",
             [] { return new fin::frmFinanceImport({QStringLiteral("Borehole 1")}); },
             {}},
            {"frmPROptions", [] { return new frmPROptions(nullptr, false); }, {}},
            {"frmZNOptions", [this] { return new frmZNOptions(*zoneSource()); }, {}},
            {"frmFinanceOptions", [this] { return new frmFinanceOptions(finance()->reportSource()); }, {}},
            {"ReportPreviewWindow",
             [] {
                 return new ReportPreviewWindow(
                     std::make_unique<ReportDocument>(ReportLayout{}, std::make_shared<ReportRowSet>()));
             },
             {}},
        };
    }
    ZoneReportSource* zoneSource() {
        if (!zones) zones = std::make_unique<frmZoneManage>();
        if (!zoneReport) zoneReport = makeZoneManageReportSource(*zones);
        return zoneReport.get();
    }
    fin::frmFinance* finance() {
        if (!financeWindow) financeWindow = std::make_unique<fin::frmFinance>();
        return financeWindow.get();
    }
    std::unique_ptr<frmZoneManage> zones;
    std::unique_ptr<ZoneReportSource> zoneReport;
    std::unique_ptr<fin::frmFinance> financeWindow;
};

} // namespace

TEST_F(EveryWindow, EveryTypedInputHasItsRuleOrASayingWhyNone) {
    for (const WalkedWindow& entry : windows()) {
        const QStringList problems = coverage::walkProblems(entry);
        EXPECT_TRUE(problems.isEmpty())
            << entry.className << ": " << problems.join(QStringLiteral("; ")).toStdString();
    }
}

// TEMPORARY, for the lead to clear when the piping windows' own mending is
// merged: refused entries of a window whose own steps (not the box
// mechanism) put another value in place of the one held. Each is told, not
// failed, while it is listed; the window's class and its controls' names
// (a regular expression matched at the start of the finding).
const std::map<QString, QString> kKnownKeepFaults = {};

// Each of these windows tells the user, naming the input, when a box refuses
// or replaces what was typed, what it keeps or became, and then shows what
// it holds.
TEST_F(EveryWindow, EveryRefusedEntrySaysSoNamingItsInput) {
    for (const WalkedWindow& entry : windows()) {
        std::unique_ptr<QWidget> window(entry.open());
        window->show();
        QApplication::processEvents();
        QStringList problems = coverage::boxesThatDoNotSayWhy(window.get());
        if (const auto known = kKnownKeepFaults.find(QLatin1String(entry.className));
            known != kKnownKeepFaults.end()) {
            const QRegularExpression pattern(QStringLiteral("^(%1)").arg(known->second));
            for (const QString& p : problems)
                if (pattern.match(p).hasMatch())
                    std::cout << "[ known    ] " << entry.className << ": " << p.toStdString() << std::endl;
            problems.removeIf([&](const QString& p) { return pattern.match(p).hasMatch(); });
        }
        EXPECT_TRUE(problems.isEmpty())
            << entry.className << ":\n  " << problems.join(QStringLiteral("\n  ")).toStdString();
        // Hidden before it is destroyed, as closing hides a window: the box
        // that had the focus is left while the window is whole.
        window->hide();
        QApplication::processEvents();
    }
}
