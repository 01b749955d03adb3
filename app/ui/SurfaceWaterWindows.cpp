#include "app/ui/SurfaceWaterWindows.h"

#include "app/ui/Corvane.h"
#include "app/ui/CorvaneWindowManager.h"
#include "app/ui/MainWindowHosts.h"
#include "app/ui/PipingBuilderWindows.h"
#include "borehole/ui/DesignHost.h"
#include "reports/core/ReportPreparation.h"
#include "reports/ui/ReportCommands.h"
#include "surfacewater/ui/SWReportSource.h"
#include "surfacewater/ui/frmSWDesign.h"

#include <memory>

namespace cvn::app {

namespace {

// The surface water window's host: the design windows' host of the main
// window, with the window's own slot kind.
class SurfaceWaterHost : public SWHost {
public:
    explicit SurfaceWaterHost(CorvaneWindowManager& m) : m(m) {}
    void setCommandEnabled(SWCommand c, bool on) override { host().setCommandEnabled(map(c), on); }
    bool metricMenuChecked() const override { return host().metricMenuChecked(); }
    void setUnitMenus(bool metric) override { host().setUnitMenus(metric); }
    bool residentialView() const override { return host().residentialView(); }
    bool includeDesignerDetails() const override { return host().includeDesignerDetails(); }
    int PrintOption() const override { return host().PrintOption(); }
    int windowCounter() const override { return host().windowCounter(); }
    void addToWindowCounter(int delta) override { host().addToWindowCounter(delta); }
    void clearSurfaceWaterSlot(int slot) override { m.clearDesignSlot(DesignKind::SurfaceWater, slot); }
    bool openCall() const override { return host().openCall(); }
    QString designModuleFilename() const override { return host().designModuleFilename(); }
    bool saveCancelled() const override { return host().saveCancelled(); }
    void setSaveCancelled(bool c) override { host().setSaveCancelled(c); }
    QString activeChildCaption() const override { return host().activeChildCaption(); }
    LoadsModule* zoneManager() const override { return host().zoneManager(); }
    LoadsModule* avgBlock() const override { return host().avgBlock(); }
    LoadsModule* openZoneManager() override { return host().openZoneManager(); }
    LoadsModule* openAvgBlock() override { return host().openAvgBlock(); }
    int linkCount(WindowKind loads) const override { return host().linkCount(loads); }
    int otherLinkedDesigns(WindowKind loads, const DesignModule& closing) const override {
        return host().otherLinkedDesigns(loads, closing);
    }
    void cleanupLinks(LoadsModule& loads) override { host().cleanupLinks(loads); }
    void fileSave(DesignModule& window) override { host().fileSave(window); }
    void openPumpPowerCalculator() override { m.mainWindow().mnupumpPowerCalc_Click(); }
    void openSoilTables() override { m.mainWindow().SoilProperties_Click(); }
    void openFluidTables() override { m.mainWindow().FluidProperties_Click(); }
    void showProjectReport(SurfaceWaterReport report, frmSWDesign& window) override {
        // The window answers the report through an adapter made for this report.
        const auto source = makeSurfaceWaterReportSource(window);
        const auto kind = surfaceWaterReportForOption(report == SurfaceWaterReport::Detailed ? 1 : 0,
                                                      report == SurfaceWaterReport::Residential);
        if (kind) ShowSurfaceWaterReport(*kind, *source);
    }
    void exportToPipingBuilder(frmSWDesign& window) override { exportDesignToBuilder(m, window); }

private:
    DesignHost& host() const { return *m.hosts().designHost(); }
    static HostCommand map(SWCommand c) {
        switch (c) {
        case SWCommand::FileSave:
            return HostCommand::FileSave;
        case SWCommand::FileSaveAs:
            return HostCommand::FileSaveAs;
        case SWCommand::FilePrint:
            return HostCommand::FilePrint;
        case SWCommand::FilePrintSetup:
            return HostCommand::FilePrintSetup;
        case SWCommand::FileExportIDF:
            return HostCommand::FileExportIDF;
        case SWCommand::ToolbarSave:
            return HostCommand::ToolbarSave;
        case SWCommand::ToolbarPrint:
            return HostCommand::ToolbarPrint;
        }
        return HostCommand::FileSave;
    }
    CorvaneWindowManager& m;
};

} // namespace

void installSurfaceWaterWindows(CorvaneWindowManager& manager) {
    auto host = std::make_shared<SurfaceWaterHost>(manager);
    CorvaneWindowManager::DesignFactory f;
    f.create = [host](CorvaneWindowManager&) -> QWidget* { return new frmSWDesign(host.get()); };
    f.load = [](QWidget* w) { static_cast<frmSWDesign*>(w)->Form_Load(); };
    f.loadedOk = [](QWidget* w) { return static_cast<frmSWDesign*>(w)->openedOk(); };
    manager.setDesignFactory(DesignKind::SurfaceWater, std::move(f));
}

} // namespace cvn::app
