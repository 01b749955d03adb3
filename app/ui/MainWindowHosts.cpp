// The main window as the windows of other folders see it: their host interfaces.
#include "app/ui/MainWindowHosts.h"

#include "app/ui/ActiveWindowCommands.h"
#include "app/ui/Corvane.h"
#include "app/ui/CorvaneWindowManager.h"
#include "common/core/Resources.h"
#include "common/core/VbError.h"
#include "common/ui/MainWindowHost.h"
#include "common/ui/WindowPlacement.h"
#include "contracts/core/DesignModule.h"
#include "contracts/core/LoadsModule.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QStatusBar>
#include <QTimer>

#include "app/core/StartupRules.h"
#include "app/ui/ChartWindowsHost.h"
#include "app/ui/CompareReportView.h"
#include "app/ui/PipingBuilderWindows.h"
#include "borehole/ui/BHReportSource.h"
#include "borehole/ui/DesignHost.h"
#include "borehole/ui/frmBHDesign.h"
#include "contracts/core/ProjectReportSource.h"
#include "contracts/core/ZoneReportSource.h"
#include "designframe/ui/DesignFrame.h"
#include "horizontal/ui/HZReportSource.h"
#include "horizontal/ui/frmHZDesign.h"
#include "loads/ui/AvgBlockHost.h"
#include "loads/ui/LoadsHost.h"
#include "loads/ui/LoadsPane.h"
#include "loads/ui/LoadsTransfers.h"
#include "loads/ui/ZoneManageHost.h"
#include "loads/ui/ZoneManageReportSource.h"
#include "loads/ui/frmImport1.h"
#include "reports/core/ReportPreparation.h"
#include "reports/ui/ReportCommands.h"
#include "reports/ui/ReportHost.h"
#include "surfacewater/ui/SWReportSource.h"
#include "surfacewater/ui/frmSWDesign.h"
#include "tools/ui/frmEqvHoursCalc.h"

namespace cvn {

using namespace cvn::app;

namespace {

// What every host reads of the main window.
struct MainState {
    CorvaneWindowManager& m;
    Corvane& main() const { return m.mainWindow(); }
    WindowRegistry& r() const { return m.registry(); }
    QAction* item(const char* name) const { return main().menuItem(QString::fromLatin1(name)); }
    bool checked(const char* name) const {
        QAction* a = item(name);
        return a && a->isChecked();
    }
    void enable(const char* name, bool on) const {
        if (QAction* a = item(name)) a->setEnabled(on);
    }
    // A toolbar button switched by a window; buttons 3 and 4 follow the
    // active window (ActiveWindowCommands) and no window switches them.
    void button(int index, bool on) const {
        if (ActiveWindowCommands::buttons().contains(index)) return;
        if (QAction* b = main().toolbarButton(index)) b->setEnabled(on);
    }
    bool buttonEnabled(int index) const {
        QAction* b = main().toolbarButton(index);
        return b && b->isEnabled();
    }
    void unitMenus(bool enabled, bool metric) const {
        enable("Metric", enabled);
        enable("English", enabled);
        if (QAction* a = item("Metric")) a->setChecked(metric);
        if (QAction* a = item("English")) a->setChecked(!metric);
    }
    bool slotOpen(DesignKind kind, int slot) const {
        return slot >= 1 && slot <= MaxDesignSlots && r().slotFlags(kind)[slot];
    }
    void notAvailable(const QString& what) const {
        main().statusBar()->showMessage(
            ProgramText(15004, QStringLiteral("%1: not available in this version.")).arg(what), 6000);
    }
};

// ---- Every child window -----------------------------------------------------------

class MainHostImpl : public MainWindowHost {
public:
    explicit MainHostImpl(MainState s) : s(s) {}
    // File > Save, Save As, Print Report(s), Print Setup and buttons 3 and 4
    // follow the active window by themselves: what a window asks of them
    // changes nothing. The window's other commands are its to switch.
    void setCommandEnabled(MainCommand c, bool on) override {
        if (followsActiveWindow(c)) return;
        if (QAction* a = action(c)) a->setEnabled(on);
    }
    bool commandEnabled(MainCommand c) const override {
        if (c == MainCommand::ToolbarSave) return s.buttonEnabled(3);
        if (c == MainCommand::ToolbarPrint) return s.buttonEnabled(4);
        QAction* a = action(c);
        return a && a->isEnabled();
    }
    bool metricMenuChecked() const override { return s.checked("Metric"); }
    void setUnitMenus(bool enabled, bool metric) override { s.unitMenus(enabled, metric); }
    QWidget* activeChildWindow() const override { return s.main().ActiveForm(); }
    int windowCounter() const override { return s.r().windowCounter; }
    void addToWindowCounter(int delta) override { s.r().windowCounter += delta; }

private:
    static bool followsActiveWindow(MainCommand c) {
        switch (c) {
        case MainCommand::FileSave:
        case MainCommand::FileSaveAs:
        case MainCommand::FilePrint:
        case MainCommand::FilePrintSetup:
        case MainCommand::ToolbarSave:
        case MainCommand::ToolbarPrint:
            return true;
        default:
            return false;
        }
    }
    QAction* action(MainCommand c) const {
        switch (c) {
        case MainCommand::FileSave:
            return s.item("mnuFileSave");
        case MainCommand::FileSaveAs:
            return s.item("mnuFileSaveAs");
        case MainCommand::FilePrint:
            return s.item("mnuFilePrint");
        case MainCommand::FilePrintSetup:
            return s.item("mnuFilePrintSetup");
        case MainCommand::FileExportIDF:
            return s.item("mnuFileExportIDF");
        case MainCommand::ExportAPS:
            return s.item("mnuExportAPS");
        case MainCommand::ExportAutoCadGrid:
            return s.main().menu(QStringLiteral("mnuExportAutoCadGrid"))->menuAction();
        case MainCommand::ExportHybrid:
            return s.main().menu(QStringLiteral("mnuExportHybrid"))->menuAction();
        case MainCommand::ExportHybridMonthly:
            return s.item("mnuExportHybridMonthly");
        case MainCommand::ExportHybridHourly:
            return s.item("mnuExportHybridHourly");
        case MainCommand::CoaxialBTRCalculator:
            return s.item("mnuCoaxialBTRCalculator");
        case MainCommand::ToolbarSave:
        case MainCommand::ToolbarPrint:
            break;
        }
        return nullptr;
    }
    MainState s;
};

// ---- The design windows ---------------------------------------------------------------

// The one host of the borehole, horizontal and surface water windows.
class DesignHostImpl : public DesignWindowHost {
public:
    DesignHostImpl(MainState s, MainHostImpl& main) : s(s), m_main(main) {}
    void setCommandEnabled(DesignCommand c, bool on) override { m_main.setCommandEnabled(map(c), on); }
    bool commandEnabled(DesignCommand c) const override { return m_main.commandEnabled(map(c)); }
    bool metricMenuChecked() const override { return s.checked("Metric"); }
    void setUnitMenus(bool metric) override { s.unitMenus(true, metric); }
    bool residentialView() const override { return s.checked("mnuResidential"); }
    bool gridBuilderMenuVisible() const override {
        QAction* a = s.item("mnuGridBuilder");
        return a && a->isVisible();
    }
    bool includeDesignerDetails() const override { return s.r().includeDesignerDetailsInProjects; }
    int PrintOption() const override { return s.r().PrintOption; }
    int windowCounter() const override { return s.r().windowCounter; }
    void addToWindowCounter(int delta) override { s.r().windowCounter += delta; }
    void clearSlot(cvn::WindowKind kind, int slot) override {
        s.m.clearDesignSlot(kind == cvn::WindowKind::HorizontalDesign     ? DesignKind::Horizontal
                            : kind == cvn::WindowKind::SurfaceWaterDesign ? DesignKind::SurfaceWater
                                                                          : DesignKind::Borehole,
                            slot);
    }
    bool openCall() const override { return s.r().openCall; }
    QString designModuleFilename() const override { return s.r().designModuleFilename; }
    QString activeChildCaption() const override {
        QWidget* w = s.main().ActiveForm();
        if (auto* d = dynamic_cast<DesignModule*>(w)) return d->Caption();
        if (auto* l = dynamic_cast<LoadsModule*>(w)) return l->Caption();
        return w ? w->windowTitle() : QString();
    }
    // The g-function map draws through OpenGL in a window of its own, which
    // a child window of the frame could not hold below the other children:
    // it is a window in front of the frame, placed over the frame's area and
    // kept on the screen by the program's window placement.
    void showChildWindow(QWidget* window) override {
        if (!window) return;
        if (window->parentWidget() != &s.main()) {
            const QSize size = window->size();
            window->setParent(&s.main(), Qt::Window);
            window->resize(size);
            QMdiArea* area = s.main().mdiArea();
            const QRect room(area->mapToGlobal(QPoint(0, 0)), area->size());
            window->move(placedInside(room, size, room.center() - QPoint(size.width() / 2, size.height() / 2))
                             .topLeft());
        }
        window->show();
        window->raise();
        window->activateWindow();
    }
    void setGraph3DWindowExists(bool e) override {
        WindowRegistry::countSharedFlagWindow(s.r().frmEcGraph3DWindowExists, s.r().openGMaps, e);
    }
    LoadsModule* zoneManager() const override { return s.m.openLoadsWindow(cvn::WindowKind::ZoneManager); }
    LoadsModule* avgBlock() const override { return s.m.openLoadsWindow(cvn::WindowKind::AverageBlock); }
    LoadsModule* openZoneManager() override {
        s.main().mnuZoneManage_Click();
        return zoneManager();
    }
    LoadsModule* openAvgBlock() override {
        s.main().mnuAvgBlock_Click();
        return avgBlock();
    }
    int linkCount(cvn::WindowKind loads) const override { return s.m.linkCount(loads); }
    int otherLinkedDesigns(cvn::WindowKind loads, const DesignModule& closing) const override {
        return s.m.otherLinkedDesigns(loads, closing);
    }
    void cleanupLinks(LoadsModule& loads) override { s.m.cleanupLinks(loads); }
    void fileSave(DesignModule& window) override { s.m.saveDesign(window); }
    bool reopenDesignFile(DesignModule& window, const QString& path) override {
        // Once the save that asked it has ended and put back what it changed.
        QPointer<QWidget> design = dynamic_cast<QWidget*>(&window);
        Corvane* main = &s.main();
        QTimer::singleShot(0, main, [main, design, path] {
            auto* frame = dynamic_cast<DesignFrame*>(design.data());
            if (!frame || !frame->closeWithoutSaving()) return;
            main->runCommand([main, &path] {
                main->LoadDesignerFile(path);
                return true;
            });
        });
        return true;
    }
    void openGridBuilder() override { s.main().mnuGridBuilder_Click(); }
    void openSoilTables() override { s.main().SoilProperties_Click(); }
    void openDiffusivityCalculator() override { s.main().mnuDiffCalc_Click(); }
    void openPumpPowerCalculator() override { s.main().mnupumpPowerCalc_Click(); }
    void openFluidTables() override { s.main().FluidProperties_Click(); }
    void openBrowser(const QString& address, int widthTwips) override {
        s.main().openBrowserWindow(address, widthTwips);
    }
    void exportToPipingBuilder(DesignModule& window) override {
        cvn::app::exportDesignToBuilder(s.m, window);
    }
    void showProjectReport(DesignReport report, DesignModule& window) override {
        // The horizontal and surface water windows answer the report through
        // an adapter made for this report.
        const bool residential = report == DesignReport::Residential;
        const int option = report == DesignReport::Detailed ? 1 : 0;
        if (auto* hz = dynamic_cast<cvn::hz::frmHZDesign*>(&window)) {
            if (const auto kind = horizontalReportForOption(option, residential))
                ShowHorizontalReport(*kind, *cvn::hz::makeHorizontalReportSource(*hz));
            return;
        }
        if (auto* sw = dynamic_cast<frmSWDesign*>(&window)) {
            if (const auto kind = surfaceWaterReportForOption(option, residential))
                ShowSurfaceWaterReport(*kind, *makeSurfaceWaterReportSource(*sw));
            return;
        }
        if (auto* source = dynamic_cast<BoreholeReportSource*>(&window)) {
            ShowBoreholeReport(kindOf(report), *source);
            return;
        }
        // The borehole window answers the report through an adapter made for
        // this one report (it holds a reference to the window).
        if (auto* bh = dynamic_cast<frmBHDesign*>(&window)) {
            const auto source = makeBoreholeReportSource(*bh);
            ShowBoreholeReport(kindOf(report), *source);
            return;
        }
        s.notAvailable(QStringLiteral("Project reports"));
    }

private:
    static ProjectReportKind kindOf(DesignReport r) {
        switch (r) {
        case DesignReport::Residential:
            return ProjectReportKind::BHResidential;
        case DesignReport::Short:
            return ProjectReportKind::BHShort;
        case DesignReport::Detailed:
            return ProjectReportKind::BH;
        case DesignReport::Loads:
            return ProjectReportKind::BHLoads;
        case DesignReport::LoadsTemps:
            return ProjectReportKind::BHLoadsTemps;
        case DesignReport::Temps:
            return ProjectReportKind::BHTemp;
        case DesignReport::Temps2:
            return ProjectReportKind::BHTemp2;
        }
        return ProjectReportKind::BHShort;
    }
    static MainCommand map(DesignCommand c) {
        switch (c) {
        case DesignCommand::FileSave:
            return MainCommand::FileSave;
        case DesignCommand::FileSaveAs:
            return MainCommand::FileSaveAs;
        case DesignCommand::FilePrint:
            return MainCommand::FilePrint;
        case DesignCommand::FilePrintSetup:
            return MainCommand::FilePrintSetup;
        case DesignCommand::FileExportIDF:
            return MainCommand::FileExportIDF;
        case DesignCommand::ToolbarSave:
            return MainCommand::ToolbarSave;
        case DesignCommand::ToolbarPrint:
            return MainCommand::ToolbarPrint;
        case DesignCommand::CoaxialBTRCalculator:
            return MainCommand::CoaxialBTRCalculator;
        case DesignCommand::ExportAPS:
            return MainCommand::ExportAPS;
        case DesignCommand::ExportAutoCadGrid:
            return MainCommand::ExportAutoCadGrid;
        }
        return MainCommand::FileSave;
    }
    MainState s;
    MainHostImpl& m_main;
};

// ---- The loads windows ------------------------------------------------------------------

// The open equivalent full-load hours calculator, else none.
tools::frmEqvHoursCalc* eqvHoursCalculator(const CorvaneWindowManager& m) {
    return qobject_cast<tools::frmEqvHoursCalc*>(m.eqvHoursCalculator());
}

// The loads windows' Transfer from the calculator into the side the transfer
// dialog chose; the limited part-load factor is kept for the next transfer.
void transferFromCalculator(CorvaneWindowManager& m, const TransferTarget& target) {
    tools::frmEqvHoursCalc* calc = eqvHoursCalculator(m);
    if (!calc) return;
    WindowRegistry& r = m.registry();
    double plf = r.transferPLFm[0];
    TransferEqvHourCalcValues(calc->fullLoad, calc->eqvHours, r.TransferOption, plf, target);
    r.transferPLFm[0] = plf;
}

// The zone reports of a loads window, where the window offers them.
bool reportSource(QWidget* window) {
    return window && makeZoneReportSource(window) != nullptr;
}
void printZoneReport(QWidget* window) {
    if (!window) return;
    if (const auto source = makeZoneReportSource(window)) cvn::PrintLoadsReport(*source);
}

class LoadsHostImpl : public LoadsHost {
public:
    explicit LoadsHostImpl(MainState s) : s(s) {}
    bool openCall() const override { return s.r().openCall; }
    bool residentialView() const override { return s.checked("mnuResidential"); }
    bool metricMenuChecked() const override { return s.checked("Metric"); }
    int TransferOption() const override { return s.r().TransferOption; }
    void setTransferOption(int option) override { s.r().TransferOption = option; }
    double import1TransferPLFm(int mode) const override { return s.r().import1TransferPLFm[mode]; }
    void setImport1TransferPLFm(int mode, double value) override { s.r().import1TransferPLFm[mode] = value; }
    void endLinksTo(const QString& loadsFormName) override {
        s.m.endLinksTo(cvn::windowKindOfFormName(loadsFormName));
    }
    void Import1_Click(const QString& name, int type) override { s.main().Import1_Click(name, type); }
    frmImport1* importWindow() const override { return s.r().frmImport1Exists ? import.data() : nullptr; }
    void TransferValuesToImport1() override {
        if (frmImport1* w = importWindow()) cvn::TransferValuesToImport1(*w);
    }
    void mnuEqvHours_Click() override { s.main().mnuEqvHours_Click(); }
    // The Import Loads window's Modify: one side of it into the calculator,
    // which then calculates.
    void TransferValuesFromImport1ToCalc(int mode) override {
        tools::frmEqvHoursCalc* calc = eqvHoursCalculator(s.m);
        frmImport1* w = importWindow();
        if (!calc || !w || (mode != 0 && mode != 1)) return;
        for (int month = 0; month < 12; ++month)
            calc->monthlyLoads[month + 1] = w->totalLoads(month, mode);
        calc->fullLoad = w->peakMax(mode) / 1000.0;
        calc->eqvHours = w->eqvHours(mode);
        calc->cmdEqvHours_Click(0);
    }
    void importWindowUnloaded() override {
        s.r().frmImport1Exists = false;
        s.r().windowCounter -= 1;
    }
    void setToolbarButtonEnabled(int index, bool on) override { s.button(index, on); }
    // Print, Print Setup, Save As and Save follow the active window by
    // themselves (ActiveWindowCommands): a loads window's wish changes nothing.
    void setFileMenuEnabled(FileMenuItem, bool) override {}
    void setUnitsMenu(bool enabled, bool metric) override { s.unitMenus(enabled, metric); }
    QRect clientArea() const override { return QRect(QPoint(0, 0), s.main().mdiArea()->viewport()->size()); }

    // Loads > Import Loads: the open window gets the file and comes forward;
    // otherwise a new one is created, counted and shown.
    bool open(const QString& name, int type) {
        WindowRegistry& r = s.r();
        if (r.frmImport1Exists && import) {
            import->setImportfileName(name);
            import->setFileType(type);
            if (auto* sub = qobject_cast<QMdiSubWindow*>(import->parentWidget()))
                s.main().mdiArea()->setActiveSubWindow(sub);
            import->setFocus();
            return true;
        }
        r.TestForWindowExists();
        if (!r.windowExists) r.windowCounter = 0;
        s.unitMenus(true, s.checked("Metric"));
        auto* w = new frmImport1;
        import = w;
        QObject::connect(w, &QObject::destroyed, &watch, [this, w] {
            WindowRegistry& reg = s.r();
            if (reg.frmImport1Exists && (!import || import.data() == w)) {
                reg.frmImport1Exists = false;
                reg.windowCounter -= 1;
            }
        });
        w->setMetricCheck(s.checked("Metric") ? 1 : 0);
        w->setImportfileName(name);
        w->setFileType(type);
        QMdiSubWindow* sub = s.main().addChildWindow(w);
        r.frmImport1Exists = true;
        r.windowCounter += 1;
        s.main().mdiArea()->setActiveSubWindow(sub);
        return true;
    }

    QPointer<frmImport1> import;
    QObject watch; // goes with the host: no signal reaches a host that has gone

private:
    MainState s;
};

class ZoneManageHostImpl : public ZoneManageHost {
public:
    explicit ZoneManageHostImpl(MainState s) : s(s) {}
    int windowCounter() const override { return s.r().windowCounter; }
    void zoneManagerClosed() override { s.m.loadsWindowClosed(cvn::WindowKind::ZoneManager); }
    bool sWExists(int slot) const override { return s.slotOpen(DesignKind::SurfaceWater, slot); }
    bool bHExists(int slot) const override { return s.slotOpen(DesignKind::Borehole, slot); }
    void LinkedDesignSetMetric(LoadsModule& home) override { s.m.linkedDesignSetMetric(home); }
    void LinkedLoadsChanged(LoadsModule& home) override { s.m.linkedLoadsChanged(home); }
    void TransferCall(int id) override { s.m.TransferCall(id); }
    void HybridReset(int id) override { s.m.HybridReset(id); }
    bool frmEqvHoursCalcExists() const override { return s.r().frmEqvHoursCalcExists; }
    void TransferEqvHourCalcValues(const TransferTarget& t) override { transferFromCalculator(s.m, t); }
    void openBrowser(const QString& address, int widthTwips) override {
        s.main().openBrowserWindow(address, widthTwips);
    }
    bool zoneReportsAvailable() const override { return reportSource(s.m.zoneManagerWidget()); }
    void PrintLoadsReport(QWidget* window) override { printZoneReport(window); }

private:
    MainState s;
};

class AvgBlockHostImpl : public AvgBlockHost {
public:
    AvgBlockHostImpl(MainState s, const MainWindowHosts& hosts) : s(s), m_hosts(hosts) {}
    int windowCounter() const override { return s.r().windowCounter; }
    void avgBlockWindowClosed() override { s.m.loadsWindowClosed(cvn::WindowKind::AverageBlock); }
    bool boreholeWindowExists(int slot) const override { return s.slotOpen(DesignKind::Borehole, slot); }
    bool horizontalWindowExists(int slot) const override { return s.slotOpen(DesignKind::Horizontal, slot); }
    bool surfaceWaterWindowExists(int slot) const override {
        return s.slotOpen(DesignKind::SurfaceWater, slot);
    }
    void LinkedDesignSetMetric(QWidget* loadsWindow) override {
        if (auto* l = dynamic_cast<LoadsModule*>(loadsWindow)) s.m.linkedDesignSetMetric(*l);
    }
    void LinkedLoadsChanged(QWidget* loadsWindow) override {
        if (auto* l = dynamic_cast<LoadsModule*>(loadsWindow)) s.m.linkedLoadsChanged(*l);
    }
    void TransferCall(int id) override { s.m.TransferCall(id); }
    void HybridReset(int id) override { s.m.HybridReset(id); }
    void setExportHybridEnabled(bool on) override {
        if (QMenu* m = s.main().menu(QStringLiteral("mnuExportHybrid"))) m->menuAction()->setEnabled(on);
    }
    void setExportHybridMonthlyEnabled(bool on) override { s.enable("mnuExportHybridMonthly", on); }
    void setExportHybridHourlyEnabled(bool on) override { s.enable("mnuExportHybridHourly", on); }
    bool frmEqvHoursCalcExists() const override { return s.r().frmEqvHoursCalcExists; }
    void TransferEqvHourCalcValues(const TransferTarget& t) override { transferFromCalculator(s.m, t); }
    bool chartsAvailable() const override { return m_hosts.chartsAvailable(); }
    void openLoadsChart(QWidget* w) override;
    void openHybridChart(QWidget* w) override;
    bool reportsAvailable() const override { return reportSource(s.m.avgBlockWidget()); }
    void PrintLoadsReport(QWidget* window) override { printZoneReport(window); }

private:
    MainState s;
    const MainWindowHosts& m_hosts;
};

// ---- The reports ------------------------------------------------------------------------

class ReportHostImpl : public ReportHost {
public:
    explicit ReportHostImpl(MainState s) : s(s) {}
    ReportLogo reportLogo() const override {
        ReportLogo logo;
        logo.loadReportLogoFromFile = s.r().loadReportLogoFromFile;
        logo.LogoImageExists = s.r().LogoImageExists;
        logo.logoImage = s.r().logoImage;
        return logo;
    }
    bool residentialView() const override { return s.checked("mnuResidential"); }
    QWidget* mainWindow() const override { return &s.main(); }
    int mainWindowHeight() const override { return int(pixelsToTwips(s.main().height())); }

private:
    MainState s;
};

} // namespace

// ======================================================================

struct MainWindowHosts::Impl {
    explicit Impl(CorvaneWindowManager& m) : state{m}, main(state) {}
    MainState state;
    MainHostImpl main;
    std::unique_ptr<DesignHostImpl> design;
    std::unique_ptr<LoadsHostImpl> loads;
    std::unique_ptr<ZoneManageHostImpl> zone;
    std::unique_ptr<AvgBlockHostImpl> block;
    std::unique_ptr<ChartWindowsHost> charts;
    std::unique_ptr<ReportHostImpl> reports;
};

void AvgBlockHostImpl::openLoadsChart(QWidget* w) {
    cvn::app::openLoadsChartOf(w);
}
void AvgBlockHostImpl::openHybridChart(QWidget* w) {
    cvn::app::openHybridChartOf(w);
}

MainWindowHosts::MainWindowHosts(CorvaneWindowManager& manager) : d(std::make_unique<Impl>(manager)) {
    setMainWindowHost(&d->main);
    d->design = std::make_unique<DesignHostImpl>(d->state, d->main);
    d->loads = std::make_unique<LoadsHostImpl>(d->state);
    d->zone = std::make_unique<ZoneManageHostImpl>(d->state);
    d->block = std::make_unique<AvgBlockHostImpl>(d->state, *this);
    setLoadsHost(d->loads.get());
    setZoneManageHost(d->zone.get());
    setAvgBlockHost(d->block.get());
    d->charts = std::make_unique<ChartWindowsHost>(manager);
    setChartHost(d->charts.get());
    d->reports = std::make_unique<ReportHostImpl>(d->state);
    setReportHost(d->reports.get());
    installCompareReportViewer();
}

MainWindowHosts::~MainWindowHosts() {
    // Back to the standalone hosts, unless another main window took over.
    if (&mainWindowHost() == &d->main) setMainWindowHost(nullptr);
    if (&loadsHost() == d->loads.get()) setLoadsHost(nullptr);
    if (&zoneManageHost() == d->zone.get()) setZoneManageHost(nullptr);
    if (&avgBlockHost() == d->block.get()) setAvgBlockHost(nullptr);
    if (&chartHost() == d->charts.get()) setChartHost(nullptr);
    if (&reportHost() == d->reports.get()) setReportHost(nullptr);
}

cvn::DesignWindowHost* MainWindowHosts::designHost() const {
    return d->design.get();
}

bool MainWindowHosts::openImportWindow(const QString& fileName, int fileType) {
    return d->loads->open(fileName, fileType);
}

QWidget* MainWindowHosts::importWindow() const {
    return d->loads->importWindow();
}

bool MainWindowHosts::chartsAvailable() const {
    return true;
}

std::unique_ptr<WindowHosts> cvn::app::makeMainWindowHosts(CorvaneWindowManager& manager) {
    return std::make_unique<MainWindowHosts>(manager);
}

} // namespace cvn
