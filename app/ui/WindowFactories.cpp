// The window manager the program runs with, and the tool windows of the
// other folders it knows: each is wired here when its folder is part of the
// build. A kind without a window stays "not available" in the main window.

#include "app/ui/ConductivityWindows.h"
#include "app/ui/Corvane.h"
#include "app/ui/CorvaneWindowManager.h"
#include "app/ui/FinanceWindows.h"
#include "app/ui/MainWindowHosts.h"
#include "app/ui/PipingBuilderWindows.h"
#include "app/ui/PipingWindows.h"
#include "app/ui/SurfaceWaterWindows.h"

#include <QAction>

#include "app/ui/ChartWindowsHost.h"
#include "app/ui/ToolWindows.h"
#include "borehole/ui/BHReportSource.h"
#include "borehole/ui/calc/BHCalculationPanel.h"
#include "borehole/ui/frmBHDesign.h"
#include "borehole/ui/frmEcGraph3DForm.h" // before the window, whose inline members use it
#include "borehole/ui/pages/BHPatternPage.h"
#include "contracts/core/ProjectReportSource.h"
#include "horizontal/ui/HZReportSource.h"
#include "horizontal/ui/frmHZDesign.h"
#include "loads/ui/frmAvgBlock.h"
#include "loads/ui/frmZoneManage.h"
#include "reports/core/ReportPreparation.h"
#include "reports/ui/ReportCommands.h"
#include "reports/ui/frmPROptions.h"
#include "surfacewater/ui/SWReportSource.h"
#include "surfacewater/ui/frmSWDesign.h"

namespace cvn {

using DesignKind = cvn::app::DesignKind;

namespace {

// Wraps the borehole, horizontal and loads windows in tables of callbacks and builds the manager
// that uses them. Each of the four builders returns a filled factory; createWindowManager
// registers these, runs the installers of the other windows and adds the report options dialog.
// The callbacks receive a plain QWidget and cast it statically, so a window may only go back to
// the factory that created it. A callback that a builder doesn't set stays at its default, as
// title does for the borehole windows.
CorvaneWindowManager::DesignFactory boreholeWindows() {
    using cvn::frmBHDesign;
    CorvaneWindowManager::DesignFactory f;
    f.create = [](CorvaneWindowManager& m) -> QWidget* { return new frmBHDesign(m.hosts().designHost()); };
    f.load = [](QWidget* w) { static_cast<frmBHDesign*>(w)->Form_Load(); };
    f.loadedOk = [](QWidget* w) { return static_cast<frmBHDesign*>(w)->openedOk(); };
    f.hideResultsButtons = [](QWidget* w) { static_cast<frmBHDesign*>(w)->hideTimeDataButtons(); };
    f.gridLayout = [](QWidget* widget, CorvaneWindowManager::GridLayout& layout) {
        auto* w = static_cast<frmBHDesign*>(widget);
        cvn::BHPatternPage* page = w->pages().pattern;
        // On false the layout is left untouched, so the caller must not read a diameter or points
        // from it.
        if (!page || !page->usesExternalGridFile()) return false;
        const int count = w->designValues().numberOfBoreholes;
        layout.boreholeDiameter = w->designValues().boreholeDiameter;
        // The page gets the borehole count before its rows are read. With a count of 3 the loop
        // takes rows 0, 1 and 2, with columns 0 and 1 as the two coordinates of a point; a count
        // of 0 leaves the points empty.
        page->RedimACGridArray(count);
        layout.points.clear();
        for (int i = 0; i < count; ++i)
            layout.points.emplace_back(page->ACGridData(i, 0), page->ACGridData(i, 1));
        return true;
    };
    // The result is null when the window has no pattern page, so it has to be tested before use.
    f.gridImportTarget = [](QWidget* widget) -> cvn::GridImportTarget* {
        return static_cast<frmBHDesign*>(widget)->pages().pattern;
    };
    return f;
}

CorvaneWindowManager::DesignFactory horizontalWindows() {
    using cvn::hz::frmHZDesign;
    CorvaneWindowManager::DesignFactory f;
    f.create = [](CorvaneWindowManager& m) -> QWidget* {
        // The host is dereferenced here, so it must exist before a horizontal window is created.
        // The energy slab request is read once, at creation, and must be set by then.
        return new frmHZDesign(*m.hosts().designHost(), m.energySlabRequested());
    };
    f.load = [](QWidget* w) { static_cast<frmHZDesign*>(w)->Form_Load(); };
    f.title = [](QWidget* w) { return static_cast<frmHZDesign*>(w)->windowTitleText(); };
    f.loadedOk = [](QWidget* w) { return static_cast<frmHZDesign*>(w)->openedOk(); };
    return f;
}

// These windows are created without a host, so the manager passed to create is ignored.
CorvaneWindowManager::LoadsFactory zoneManagerWindows() {
    CorvaneWindowManager::LoadsFactory f;
    f.create = [](CorvaneWindowManager&) -> QWidget* { return new frmZoneManage; };
    f.seriesCount = [](QWidget* w) { return static_cast<frmZoneManage*>(w)->cvnTotalSeriesCount(); };
    f.catalogueFailure = [](QWidget* w) { return static_cast<frmZoneManage*>(w)->catalogueFailure(); };
    f.activate = [](QWidget* w) { static_cast<frmZoneManage*>(w)->Form_Activate(); };
    f.rereadCatalogue = [](QWidget* w) { static_cast<frmZoneManage*>(w)->InitializeHeatPumpLists(); };
    return f;
}

CorvaneWindowManager::LoadsFactory avgBlockWindows() {
    CorvaneWindowManager::LoadsFactory f;
    f.create = [](CorvaneWindowManager&) -> QWidget* { return frmAvgBlock::create(); };
    // Turns a yes or no into a count: 1 stands for at least one series, not for the real number,
    // so only the comparison with zero means anything.
    f.seriesCount = [](QWidget* w) { return static_cast<frmAvgBlock*>(w)->catalogueHasSeries() ? 1 : 0; };
    f.catalogueFailure = [](QWidget* w) { return static_cast<frmAvgBlock*>(w)->catalogueFailure(); };
    f.activate = [](QWidget* w) { static_cast<frmAvgBlock*>(w)->Form_Activate(); };
    f.rereadCatalogue = [](QWidget* w) { static_cast<frmAvgBlock*>(w)->InitializeHeatPumpLists(); };
    return f;
}

} // namespace

// Ownership goes to the caller through the base class pointer. The main window is taken by
// reference and used again by later commands, so it has to outlive the manager.
std::unique_ptr<WindowManager> createWindowManager(Corvane& mainWindow) {
    auto manager = std::make_unique<CorvaneWindowManager>(mainWindow);
    cvn::app::installConductivityOpener(*manager);
    cvn::installBoreholeCalculationSide();
    manager->setDesignFactory(DesignKind::Borehole, boreholeWindows());
    cvn::app::installSurfaceWaterWindows(*manager);
    manager->setDesignFactory(DesignKind::Horizontal, horizontalWindows());
    manager->setZoneManagerFactory(zoneManagerWindows());
    manager->setAvgBlockFactory(avgBlockWindows());
    cvn::app::installChartOpeners(*manager);
    cvn::app::installCalculatorOpeners(*manager);
    cvn::app::installHeatPumpEditorOpener(*manager);
    cvn::app::installFinanceOpener(*manager);
    cvn::app::installPipingSystemBuilderOpener(*manager);
    cvn::app::installPipingOpener(*manager);
    // File > Print Report(s): the project report options dialog.
    CorvaneWindowManager* m = manager.get();
    // The raw pointer stays valid after the return below, since moving the unique_ptr doesn't move
    // the manager. The callback is handed to that same manager.
    manager->setReportOptionsDialog([m](QWidget* parent) {
        QWidget* activeForm = m->mainWindow().ActiveForm();
        // A cast across the class tree: it succeeds only if the active window itself implements
        // the report source. With no active window this cast and the three below all give null,
        // and the chooser is then called with a null source.
        const cvn::ProjectReportSource* active = dynamic_cast<const cvn::ProjectReportSource*>(activeForm);
        // The borehole window answers through an adapter made for this report.
        std::unique_ptr<cvn::ProjectReportSource> adapter;
        if (!active) {
            if (auto* bh = dynamic_cast<cvn::frmBHDesign*>(activeForm))
                adapter = cvn::makeBoreholeReportSource(*bh);
            else if (auto* hz = dynamic_cast<cvn::hz::frmHZDesign*>(activeForm))
                adapter = cvn::hz::makeHorizontalReportSource(*hz);
            else if (auto* sw = dynamic_cast<cvn::frmSWDesign*>(activeForm))
                adapter = cvn::makeSurfaceWaterReportSource(*sw);
            // The adapter keeps ownership until the callback ends, so the pointer is good for the
            // chooser call but must not be kept beyond it.
            active = adapter.get();
        }
        QAction* residential = m->mainWindow().menuItem(QStringLiteral("mnuResidential"));
        const cvn::ProjectReportChoice choice = cvn::chooseProjectReport(
            active, residential && residential->isChecked(), m->registry().PrintOption, parent);
        // The stored option is handed to the chooser the next time. When nothing is to be printed,
        // 100 replaces the earlier choice, so that choice is not remembered.
        m->registry().PrintOption = choice.print ? choice.printOption : 100;
    });
    return manager;
}

} // namespace cvn
