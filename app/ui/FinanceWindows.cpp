// The opener of File > New Finance, wired to the design windows and the finance chart.
#include "app/ui/FinanceWindows.h"

#include "app/ui/ChildWindowOpening.h"
#include "app/ui/Corvane.h"
#include "app/ui/CorvaneWindowManager.h"
#include "common/core/Folders.h"
#include "common/core/Resources.h"
#include "contracts/core/DesignModule.h"
#include "finance/ui/FinanceDesignSource.h"
#include "finance/ui/frmFinance.h"
#include "reports/ui/ReportCommands.h"

#include <QAction>
#include <QCheckBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

#include "charts/ui/ChartHost.h"
#include "charts/ui/ChartOpeners.h"

namespace cvn::app {

namespace {

QPointer<fin::frmFinance>& financeWindow() {
    static QPointer<fin::frmFinance> window;
    return window;
}

// The open design windows, borehole ones first, then horizontal, then surface water.
QList<fin::frmFinance::DesignChoice> designChoices(CorvaneWindowManager& m) {
    QList<fin::frmFinance::DesignChoice> choices;
    const DesignKind kinds[3] = {DesignKind::Borehole, DesignKind::Horizontal, DesignKind::SurfaceWater};
    for (int type = 0; type < 3; ++type)
        for (int slot = 1; slot <= m.windowListUpperBound(kinds[type]); ++slot) {
            if (!m.designWindow(kinds[type], slot)) continue;
            // The design is read when the import takes it, with its loads then.
            const DesignKind kind = kinds[type];
            choices.append({m.Get_Design_Module_Caption(type, slot), [&m, kind, slot] {
                                DesignModule* design = m.designForReading(kind, slot);
                                return design ? fin::financeImportSource(*design)
                                              : fin::FinanceImportSource{};
                            }});
        }
    return choices;
}

bool openFinance(CorvaneWindowManager& m) {
    Corvane& main = m.mainWindow();
    WindowRegistry& r = m.registry();
    QMdiArea* area = main.mdiArea();
    QPointer<fin::frmFinance>& open = financeWindow();
    if (raiseOpenWindow(area, open, r.frmFinanceWindowExists)) return true;
    if (area->subWindowList().isEmpty()) r.windowCounter = 0;
    auto* window = new fin::frmFinance;
    window->designChoices = [&m] { return designChoices(m); };
    window->onUnload = forgetOnUnload(m, &WindowRegistry::frmFinanceWindowExists);
    window->openHelpPage = [&main](const QString& page) {
        main.openBrowserWindow(languageHelpPage(page + QStringLiteral(".htm")), 11000);
    };
    window->openGraph = [] { openFinanceGraph(chartHost()); };
    window->printReports = [window] { PrintFinanceReport(window->reportSource()); };
    window->Form_Load();
    takeMainUnits(main, window->MetricCheck());
    r.windowCounter += 1;
    QMdiSubWindow* sub = main.addChildWindow(window);
    sub->resize(window->size());
    activateWithSubWindow(area, window);
    open = window;
    r.frmFinanceWindowExists = true;
    area->setActiveSubWindow(sub);
    window->show();
    window->Form_Activate();
    return true;
}

} // namespace

void installFinanceOpener(CorvaneWindowManager& manager) {
    CorvaneWindowManager* m = &manager;
    manager.setFinanceOpener([m] { return openFinance(*m); });
}

const FinanceGraphSource* financeGraphSource() {
    fin::frmFinance* w = financeWindow();
    return w ? &w->graphSource() : nullptr;
}

} // namespace cvn::app
