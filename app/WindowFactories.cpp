// The window manager the program runs with, and the tool windows of the
// other folders it knows: each is wired here when its folder is part of the
// build. A kind without a window stays "not available" in the main window.

#include "app/Corvane.h"
#include "app/CorvaneWindowManager.h"
#include "app/MainWindowHosts.h"

#include <QAction>
#include <QCheckBox>

#ifdef CORVANE_HAVE_BOREHOLE_UI
#include "borehole/ui/BHCalculationSide.h"
#include "borehole/ui/calc/BHCalculationPanel.h"
#include "borehole/ui/frmBHDesign.h"
#include "borehole/ui/frmEcGraph3DForm.h" // before the window, whose inline members use it
#include "borehole/ui/pages/BHPatternPage.h"
#endif
#ifdef CORVANE_HAVE_LOADS_UI
#include "loads/ui/frmAvgBlock.h"
#include "loads/ui/frmZoneManage.h"
#endif
#ifdef CORVANE_HAVE_CHARTS_UI
#include "app/ChartWindowsHost.h"
#endif
#ifdef CORVANE_HAVE_TOOLS_UI
#include "app/ToolWindows.h"
#endif
#ifdef CORVANE_HAVE_REPORTS_UI
#include "reports/core/ProjectReportSource.h"
#include "reports/ui/frmPROptions.h"
#ifdef CORVANE_HAVE_BOREHOLE_UI
#include "borehole/ui/BHReportSource.h"
#endif
#endif

using DesignKind = cvn::app::DesignKind;

namespace {

#ifdef CORVANE_HAVE_BOREHOLE_UI
CorvaneWindowManager::DesignFactory boreholeWindows() {
    using cvn::frmBHDesign;
    CorvaneWindowManager::DesignFactory f;
    f.create = [](CorvaneWindowManager& m) -> QWidget* { return new frmBHDesign(m.hosts().designHost()); };
    f.load = [](QWidget* w) { static_cast<frmBHDesign*>(w)->Form_Load(); };
    f.loadedOk = [](QWidget* w) { return static_cast<frmBHDesign*>(w)->openedOk(); };
    f.resetHybrid = [](QWidget* w) {
        if (cvn::BHCalculationSide* calc = static_cast<frmBHDesign*>(w)->calculationSide())
            calc->cmdResetLoads_Click();
    };
    f.hideResultsButtons = [](QWidget* w) { static_cast<frmBHDesign*>(w)->hideTimeDataButtons(); };
    f.gridLayout = [](QWidget* widget, CorvaneWindowManager::GridLayout& layout) {
        auto* w = static_cast<frmBHDesign*>(widget);
        bool external = false;
        for (int i = 0; i < 2; ++i)
            if (auto* box = w->findChild<QCheckBox*>(QStringLiteral("PAUseExternalFileCheck_%1").arg(i)))
                external = external || box->isChecked();
        cvn::BHPatternPage* page = w->pages().pattern;
        if (!external || !page) return false;
        const int count = w->designValues().numberOfBoreholes;
        layout.boreholeDiameter = w->designValues().boreholeDiameter;
        page->RedimACGridArray(count);
        layout.points.clear();
        for (int i = 0; i < count; ++i)
            layout.points.emplace_back(page->ACGridData(i, 0), page->ACGridData(i, 1));
        return true;
    };
    return f;
}
#endif

#ifdef CORVANE_HAVE_LOADS_UI
CorvaneWindowManager::LoadsFactory zoneManagerWindows() {
    CorvaneWindowManager::LoadsFactory f;
    f.create = [](CorvaneWindowManager&) -> QWidget* { return new frmZoneManage; };
    f.seriesCount = [](QWidget* w) { return static_cast<frmZoneManage*>(w)->cvnTotalSeriesCount(); };
    f.activate = [](QWidget* w) { static_cast<frmZoneManage*>(w)->Form_Activate(); };
    return f;
}

CorvaneWindowManager::LoadsFactory avgBlockWindows() {
    CorvaneWindowManager::LoadsFactory f;
    f.create = [](CorvaneWindowManager&) -> QWidget* { return frmAvgBlock::create(); };
    f.seriesCount = [](QWidget* w) { return static_cast<frmAvgBlock*>(w)->catalogueHasSeries() ? 1 : 0; };
    f.activate = [](QWidget* w) { static_cast<frmAvgBlock*>(w)->Form_Activate(); };
    return f;
}
#endif

} // namespace

std::unique_ptr<WindowManager> createWindowManager(Corvane& mainWindow) {
    auto manager = std::make_unique<CorvaneWindowManager>(mainWindow);
#ifdef CORVANE_HAVE_BOREHOLE_UI
    cvn::installBoreholeCalculationSide();
    manager->setDesignFactory(DesignKind::Borehole, boreholeWindows());
#endif
#ifdef CORVANE_HAVE_LOADS_UI
    manager->setZoneManagerFactory(zoneManagerWindows());
    manager->setAvgBlockFactory(avgBlockWindows());
#endif
#ifdef CORVANE_HAVE_CHARTS_UI
    cvn::app::installChartOpeners(*manager);
#endif
#ifdef CORVANE_HAVE_TOOLS_UI
    cvn::app::installCalculatorOpeners(*manager);
#endif
#ifdef CORVANE_HAVE_REPORTS_UI
    // File > Print Report(s): the project report options dialog.
    CorvaneWindowManager* m = manager.get();
    manager->setReportOptionsDialog([m](QWidget* parent) {
        QWidget* activeForm = m->mainWindow().ActiveForm();
        const cvn::ProjectReportSource* active = dynamic_cast<const cvn::ProjectReportSource*>(activeForm);
#ifdef CORVANE_HAVE_BOREHOLE_UI
        // The borehole window answers through an adapter made for this report.
        std::unique_ptr<cvn::BoreholeReportSource> boreholeSource;
        if (!active)
            if (auto* bh = dynamic_cast<cvn::frmBHDesign*>(activeForm)) {
                boreholeSource = cvn::makeBoreholeReportSource(*bh);
                active = boreholeSource.get();
            }
#endif
        QAction* residential = m->mainWindow().menuItem(QStringLiteral("mnuResidential"));
        const cvn::ProjectReportChoice choice = cvn::chooseProjectReport(
            active, residential && residential->isChecked(), m->registry().PrintOption, parent);
        m->registry().PrintOption = choice.print ? choice.printOption : 100;
    });
#endif
    return manager;
}
