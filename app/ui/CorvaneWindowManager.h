#pragma once
// The window manager the program runs with: it creates, numbers, registers
// and finds the design windows (up to 50 of each kind) and the single loads
// windows, links and unlinks them, moves loads between them, carries out
// the File commands on the active design window and the exports.
//
// The windows themselves live in other folders. The manager reaches them
// through their contracts (cvn::DesignModule, cvn::LoadsModule) and creates
// them through factories, so that a kind whose window does not exist yet
// stays "not available" and tests can put small stand-ins in their place.

#include "app/core/ApsExport.h"
#include "app/core/DesignKinds.h"
#include "app/core/WindowRegistry.h"
#include "app/ui/ExportCommands.h"
#include "app/ui/WindowManager.h"
#include "contracts/core/WindowKind.h"

#include <QPointer>
#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <vector>

class QMdiSubWindow;

namespace cvn {

class Corvane;
class DesignModule;
class GridImportTarget;
class LoadsModule;
class frmExportGrid;
class frmLinkOptions;
namespace app {
class WindowHosts;
}

class FileCommands;
class LoadsLinkCommands;

class CorvaneWindowManager : public WindowManager {
public:
    using DesignKind = cvn::app::DesignKind;

    explicit CorvaneWindowManager(Corvane& mainWindow);
    ~CorvaneWindowManager() override;

    Corvane& mainWindow() const { return m_main; }
    cvn::app::WindowRegistry& registry() const;

    // ---- Window factories -----------------------------------------------------
    using GridLayout = cvn::ExportGridLayout;
    struct DesignFactory {
        // A new window of the kind, neither loaded nor shown. It must be a
        // cvn::DesignModule.
        std::function<QWidget*(CorvaneWindowManager&)> create;
        // Runs its load handler, which reads the design file while the
        // registry's openCall is set.
        std::function<void(QWidget*)> load;
        // After the load: false when the file it was to read could not be
        // read (the window is then closed unseen).
        std::function<bool(QWidget*)> loadedOk;
        // What the main window uses of the kind beyond cvn::DesignModule
        // (none where the kind has no such member):
        // the hiding of its monthly data and graph buttons on Unlink;
        std::function<void(QWidget*)> hideResultsButtons;
        // the design title its captions start with (none: the kind's title);
        std::function<QString(QWidget*)> title;
        // its borehole layout for the AutoCAD script: false when the layout
        // does not come from an external grid file.
        std::function<bool(QWidget*, GridLayout&)> gridLayout;
        // where the Grid Builder's export hands a layout over (none when the
        // kind takes no layout).
        std::function<cvn::GridImportTarget*(QWidget*)> gridImportTarget;
    };
    void setDesignFactory(DesignKind kind, DesignFactory factory);
    bool hasDesignFactory(DesignKind kind) const;

    struct LoadsFactory {
        // A new loads window, loaded (its Form_Load has run) but not shown. It
        // must be a cvn::LoadsModule.
        std::function<QWidget*(CorvaneWindowManager&)> create;
        // The number of heat pump series its load found in the catalogue
        // (the window is shown only when it is not 0).
        std::function<int(QWidget*)> seriesCount;
        // Why it found none (what the catalogue's reading said; empty for a
        // catalogue read whole without series).
        std::function<QString(QWidget*)> catalogueFailure;
        // Its activation step (toolbar, File menu, unit marks, view).
        std::function<void(QWidget*)> activate;
        // Reads the heat pump catalogue again (after the editor wrote it).
        std::function<void(QWidget*)> rereadCatalogue;
    };
    void setZoneManagerFactory(LoadsFactory factory) { m_zoneManagerFactory = std::move(factory); }
    void setAvgBlockFactory(LoadsFactory factory) { m_avgBlockFactory = std::move(factory); }
    // By the window's form name ("frmZoneManage", "frmAvgBlock").
    void setLoadsFactory(cvn::WindowKind kind, LoadsFactory factory);

    // The link-type dialog; tests answer it (set the choice, click a button).
    using LinkDialogAnswerer = std::function<void(frmLinkOptions&)>;
    void setLinkDialogAnswerer(LinkDialogAnswerer answerer) { m_linkAnswerer = std::move(answerer); }
    // The design module selection of the AutoCAD grid export; tests answer it.
    using ExportGridAnswerer = std::function<void(frmExportGrid&)>;
    void setExportGridAnswerer(ExportGridAnswerer answerer) { m_exportGridAnswerer = std::move(answerer); }
    // The report options dialog of File > Print Report(s): it leaves its
    // choice (0..5, 100 cancelled) in the registry's PrintOption. None: the
    // command prints the report PrintOption names.
    using ReportOptionsDialog = std::function<void(QWidget* parent)>;
    void setReportOptionsDialog(ReportOptionsDialog dialog) { m_reportOptions = std::move(dialog); }
    void setApsTransform(std::unique_ptr<cvn::app::ApsTransform> transform);

    // ---- Design windows -------------------------------------------------------------
    // The window list of a kind (bHWindows, hZWindows, sWWindows): slots 0 up
    // to the slot of the kind's newest window. The window held at a slot (none
    // when the slot never held one or its window has been deleted).
    cvn::DesignModule* designWindow(DesignKind kind, int slot) const;
    QWidget* designWidget(DesignKind kind, int slot) const;
    // The list's last slot (-1 while the kind has no list).
    int windowListUpperBound(DesignKind kind) const;
    // True while the list entry of the slot still holds a window object.
    bool windowListHolds(DesignKind kind, int slot) const;
    // The open design window a link id names, or none.
    cvn::DesignModule* designWindowById(int linkId) const;
    // Everything that reads a design without activating it (reports, the
    // finance import, the charts and the method comparison, the hybrid
    // export, the piping system builder) reads it through these: a design
    // linked to an open loads window that shows its loads (holds its link id)
    // first takes those loads, as its activation would, so it is never read
    // behind its loads window: a change that enters its calculation leaves
    // its results stale. Loads that did not change change nothing; nothing
    // goes back to the loads window.
    void bringLoadsUpToDate(cvn::DesignModule& design) const;
    cvn::DesignModule* designForReading(DesignKind kind, int slot) const;
    // The window look-up by form type (0 borehole, 1 horizontal, 2 surface
    // water) and slot: a slot outside the kind's list raises error 9; any
    // other form type gives an empty caption and no window.
    QString Get_Design_Module_Caption(int formType, int index) const;
    QWidget* Get_Design_Module_Form(int formType, int index) const;
    // The piping system builder window: none exists in this program.
    QWidget* Get_Piping_System_Builder_Form() const { return nullptr; }
    // A design window's close: its slot flag cleared, its file entry emptied,
    // the window count lowered. Called by the window's close handler (through
    // its host); a window that disappears without its close handler is
    // cleared the same way when it is destroyed.
    void designWindowClosed(DesignKind kind, int slot);
    // The first part of that: the slot flag cleared and the file entry emptied.
    void clearDesignSlot(DesignKind kind, int slot);

    // ---- Loads windows ----------------------------------------------------------------
    // NewFrmZoneManage and NewFrmAvgBlock: the last window created (none once
    // it has been deleted); their open flags say whether they are open.
    cvn::LoadsModule* NewFrmZoneManage() const;
    cvn::LoadsModule* NewFrmAvgBlock() const;
    QWidget* zoneManagerWidget() const { return m_zoneManager.data(); }
    QWidget* avgBlockWidget() const { return m_avgBlock.data(); }
    // The heat pump editor wrote the catalogue: the open loads windows read it again.
    void heatPumpCatalogueWritten();
    // The loads window by its form name while it is open, else none.
    cvn::LoadsModule* openLoadsWindow(cvn::WindowKind kind) const;
    // The kind of contract a window offers (None for other windows).
    static cvn::WindowKind kindOfWindow(QWidget* window);
    // The design kind of a design window (None for other windows).
    static cvn::app::DesignKind designKindOfWindow(QWidget* window);
    // A loads window's close: its flag cleared, the count lowered (the
    // window then runs Loads > Unlink itself).
    void loadsWindowClosed(cvn::WindowKind kind);

    // ---- Loads link ---------------------------------------------------------------------------
    // Per-kind unlink of the window in a slot (BHUnlink, HZUnlink, SWUnlink):
    // a linked window loses its link, its hybrid split and its zones; a
    // window without a link is left as it is.
    void unlinkDesign(DesignKind kind, int slot);
    // The link of the window in a slot ends (lights out, red light on) while
    // the window keeps its zones, split and results.
    void releaseLink(DesignKind kind, int slot);
    // Every design window linked to the loads window of that form name loses
    // its link and keeps its loads (the loads window closed or dropped its
    // zones); the loads window, while open, returns to its unlinked look.
    void endLinksTo(cvn::WindowKind loads);
    void BHUnlink(int slot) { unlinkDesign(DesignKind::Borehole, slot); }
    void HZUnlink(int slot) { unlinkDesign(DesignKind::Horizontal, slot); }
    void SWUnlink(int slot) { unlinkDesign(DesignKind::SurfaceWater, slot); }
    // Returns a loads window to its unlinked look when the design window whose
    // loads it shows (its designLinkID) is no longer open and linked to it;
    // while it still shows a linked window it keeps that window's caption and
    // project block, and only its lights follow the remaining links.
    void cleanupLinks(cvn::LoadsModule& loads);
    // The design window of a slot follows the loads window's unit system when
    // the loads window shows it (its designLinkID is the window's link id).
    void linkedSetMetric(DesignKind kind, int slot, cvn::LoadsModule& loads);
    // linkedSetMetric for every open design window of every kind.
    void linkedDesignSetMetric(cvn::LoadsModule& loads);
    // The designs linked to the loads window show their results state again
    // when what they would take of it changed.
    void linkedLoadsChanged(cvn::LoadsModule& loads);
    int GetFrmAvgBlockLinkCount() const;
    int GetFrmZoneManageLinkCount() const;
    int linkCount(cvn::WindowKind loads) const;
    // The same count without the window `closing`.
    int otherLinkedDesigns(cvn::WindowKind loads, const cvn::DesignModule& closing) const;

    // ---- Loads transfers ---------------------------------------------------------------------------
    // The design window with the link id pulls the loads of its loads window.
    void TransferCall(int id);
    // The borehole or horizontal window with the link id resets its hybrid split.
    void HybridReset(int id);
    // The form name of the active child window.
    QString GetActiveFormName() const;

    // ---- The APS export ---------------------------------------------------------------------------
    // Reads the hourly results and writes newAPSFile.aps in the documents
    // folder (through the XML document); false when nothing was written.
    bool ExportAPSFile();

    // ---- Project workspace ------------------------------------------------------------------------
    // Lays out a project folder (documents/Projects/<name>); false, after a
    // message, when it could not be made.
    bool MakeNewProject(const QString& prjName);

    // ---- WindowManager ------------------------------------------------------------------------------
    bool NewBorehole_Click() override;
    bool NewHorizontal_Click() override;
    bool NewEnergySlab_Click() override;
    // True while New Energy Slab creates its window.
    bool energySlabRequested() const { return m_energySlabRequested; }
    bool NewSurfaceWater_Click() override;
    bool mnuAvgBlock_Click() override;
    bool mnuZoneManage_Click() override;
    bool Import1_Click(const QString& fileName, int fileType) override;
    bool mnuGraphData_Click() override;
    bool mnuFileOpen_Click() override;
    bool mnuFileSave_Click() override;
    bool mnuFileSaveAs_Click() override;
    bool mnuFilePrint_Click() override;
    bool mnuFileExportIDF_Click() override;
    bool mnuExportAPS_Click() override;
    bool mnuExportHybridMonthly_Click() override;
    bool mnuExportHybridHourly_Click() override;
    bool WriteGridScript(int unitCode) override;
    // The Grid Builder's export: the open borehole design windows offered in
    // the design module selection, the chosen one given the grid file's name
    // (relative to "Grid Files") and the points in metres.
    void exportGridToDesign(QWidget* parent, const QString& gridFile,
                            const std::vector<std::array<double, 2>>& metres);
    bool mnuLink_Click() override;
    bool mnuUnlink_Click() override;
    QWidget* createDesignerDetailsWindow() override;
    bool setMetricCheck(QWidget* window, int value) override;
    bool Form_Activate(QWidget* window) override;

    // Save and Save As of a given design window (the active one for the menu
    // commands; the closing one for a close prompt's Yes).
    void saveDesign(cvn::DesignModule& window);
    void saveDesignAs(cvn::DesignModule& window);

    // Tools > Graph Data: the opener of a results graph (none when the charts
    // are not part of the program).
    void setResultsGraphOpener(std::function<bool()> opener) { m_resultsGraphOpener = std::move(opener); }
    // Tools > the calculators and the Grid Builder: their openers (none when
    // the tools are not part of the program).
    struct CalculatorOpeners {
        std::function<bool()> diffusivity, eqvHours, pumpPower, gridBuilder, coaxial;
    };
    void setCalculatorOpeners(CalculatorOpeners openers) { m_calculatorOpeners = std::move(openers); }
    bool mnuDiffCalc_Click() override { return run(m_calculatorOpeners.diffusivity); }
    bool mnuEqvHours_Click() override { return run(m_calculatorOpeners.eqvHours); }
    // The open equivalent full-load hours calculator (the loads transfers
    // read and fill it), else none.
    QWidget* eqvHoursCalculator() const {
        return registry().frmEqvHoursCalcExists ? m_eqvHoursCalculator.data() : nullptr;
    }
    void setEqvHoursCalculator(QWidget* w) { m_eqvHoursCalculator = w; }
    bool mnupumpPowerCalc_Click() override { return run(m_calculatorOpeners.pumpPower); }
    bool mnuGridBuilder_Click() override { return run(m_calculatorOpeners.gridBuilder); }
    bool mnuCoaxialBTRCalculator_Click() override { return run(m_calculatorOpeners.coaxial); }
    // Heat Pumps > Edit/Add Pumps: the opener of the catalogue editor.
    void setHeatPumpEditorOpener(std::function<bool()> opener) { m_heatPumpEditorOpener = std::move(opener); }
    bool EditAdd_Click() override { return run(m_heatPumpEditorOpener); }
    bool mnuFilePrintSetup_Click() override;
    // File > New Finance: the finance window's opener.
    void setFinanceOpener(std::function<bool()> opener) { m_financeOpener = std::move(opener); }
    bool mnuFinance_Click() override { return run(m_financeOpener); }
    // File > Piping System Builder.
    void setPipingSystemBuilderOpener(std::function<bool()> opener) { m_builderOpener = std::move(opener); }
    bool mnuPipingSystemBuilder_Click() override { return run(m_builderOpener); }
    // File > New Piping: the piping window's opener.
    void setPipingOpener(std::function<bool()> opener) { m_pipingOpener = std::move(opener); }
    // The piping system builder's export to the piping window.
    void setPipingSystemExport(std::function<void()> exporter) { m_pipingSystemExport = std::move(exporter); }
    void exportPipingSystem() {
        if (m_pipingSystemExport) m_pipingSystemExport();
    }
    bool mnuPiping_Click() override { return run(m_pipingOpener); }
    // The items of the piping popup menus, handed to the piping window.
    void setPipingMenuHandler(std::function<bool(QAction*)> handler) {
        m_pipingMenuHandler = std::move(handler);
    }
    bool pipingMenuCommand(QAction* item) override {
        return m_pipingMenuHandler && m_pipingMenuHandler(item);
    }
    // File > New Thermal Conductivity: its opener.
    void setConductivityOpener(std::function<bool()> opener) { m_conductivityOpener = std::move(opener); }
    bool mnuThermalConductivity_Click() override { return run(m_conductivityOpener); }

    // The hosts the windows of other folders talk to.
    cvn::app::WindowHosts& hosts() const { return *m_hosts; }

private:
    struct DesignEntry {
        QPointer<QWidget> widget;
        cvn::DesignModule* module = nullptr;
        QWidget* raw = nullptr; // for the destroyed() clean-up
    };
    using DesignList = std::vector<DesignEntry>;
    DesignList& list(DesignKind kind);
    const DesignList& list(DesignKind kind) const;
    static int kindIndex(DesignKind kind);
    const DesignFactory& factory(DesignKind kind) const { return m_designFactories[size_t(kindIndex(kind))]; }
    // The caption of a child window (a design or loads window's Caption).
    static QString captionOf(QWidget* window);

    bool newDesignWindow(DesignKind kind);
    // The design title of a window: its factory's when it has one (an energy
    // slab is a horizontal design of its own title), else the kind's.
    QString designTitleOf(DesignKind kind, QWidget* window) const;
    bool m_energySlabRequested = false;
    void releaseStaleEntries();
    bool openLoadsWindowCommand(cvn::WindowKind kind);
    // One command of the manager, through the main window's guard
    // (Corvane::runCommand).
    void runCommand(const std::function<void()>& body);
    bool activeIsDesignWindow() const;
    cvn::DesignModule* activeDesignWindow() const;
    cvn::app::DesignSlot slotOf(const cvn::DesignModule* window) const;
    void documentsCurrent() const;
    QString documents() const;

    Corvane& m_main;
    // The receiver of the windows' destroyed() signals: it goes with the
    // manager, so no signal reaches a manager that has gone.
    std::unique_ptr<QObject> m_watch;
    std::array<DesignList, 3> m_lists;
    std::array<DesignFactory, 3> m_designFactories;
    LoadsFactory m_zoneManagerFactory;
    LoadsFactory m_avgBlockFactory;
    QPointer<QWidget> m_zoneManager;
    QPointer<QWidget> m_avgBlock;
    LinkDialogAnswerer m_linkAnswerer;
    ExportGridAnswerer m_exportGridAnswerer;
    ReportOptionsDialog m_reportOptions;
    std::unique_ptr<FileCommands> m_files;
    std::unique_ptr<ExportCommands> m_exports;
    std::unique_ptr<LoadsLinkCommands> m_links;
    std::function<bool()> m_resultsGraphOpener;
    std::function<bool()> m_conductivityOpener;
    CalculatorOpeners m_calculatorOpeners;
    QPointer<QWidget> m_eqvHoursCalculator;
    std::function<bool()> m_heatPumpEditorOpener;
    std::function<bool()> m_financeOpener;
    std::function<bool()> m_builderOpener;
    std::function<bool()> m_pipingOpener;
    std::function<void()> m_pipingSystemExport;
    std::function<bool(QAction*)> m_pipingMenuHandler;
    static bool run(const std::function<bool()>& opener) { return opener && opener(); }
    std::unique_ptr<cvn::app::ApsTransform> m_apsTransform;
    std::unique_ptr<cvn::app::WindowHosts> m_hosts;
};

} // namespace cvn
