// The window manager the program runs with: design and loads windows, their slots and links.
#include "app/ui/CorvaneWindowManager.h"

#include "app/core/ApsExport.h"
#include "app/core/CommandErrors.h"
#include "app/core/ProjectFolder.h"
#include "app/ui/Corvane.h"
#include "app/ui/FileCommands.h"
#include "app/ui/LoadsLinkCommands.h"
#include "app/ui/WindowHosts.h"
#include "app/ui/frmDesignerDetails.h"
#include "app/ui/frmExportGrid.h"
#include "app/ui/frmLinkOptions.h"
#include "common/core/Folders.h"
#include "common/core/Resources.h"
#include "common/core/VbError.h"
#include "common/ui/MessageBox.h"
#include "contracts/core/DesignModule.h"
#include "contracts/core/LoadsModule.h"
#include "loads/ui/LoadsMessages.h"

#include <QAction>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QWindow>

namespace cvn {

using namespace cvn::app;

CorvaneWindowManager::CorvaneWindowManager(Corvane& mainWindow)
    : m_main(mainWindow), m_watch(std::make_unique<QObject>()),
      m_apsTransform(std::make_unique<UnavailableApsTransform>()), m_hosts(makeMainWindowHosts(*this)) {
    FileCommands::Hooks files;
    files.documents = [this] { return documents(); };
    files.activeDesign = [this] { return activeDesignWindow(); };
    files.bringLoadsUpToDate = [this](cvn::DesignModule& design) { bringLoadsUpToDate(design); };
    files.designTitle = [this](DesignKind kind, QWidget* window) { return designTitleOf(kind, window); };
    files.runCommand = [this](const std::function<void()>& body) { runCommand(body); };
    files.chooseReport = [this](QWidget* parent) {
        if (!m_reportOptions) return false;
        m_reportOptions(parent);
        return true;
    };
    m_files = std::make_unique<FileCommands>(m_main, std::move(files));
    ExportCommands::Hooks exports;
    exports.documents = [this] { return documents(); };
    exports.designKindOf = [](QWidget* window) { return designKindOfWindow(window); };
    exports.isAverageBlock = [](QWidget* window) {
        return kindOfWindow(window) == cvn::WindowKind::AverageBlock;
    };
    exports.avgBlockWidget = [this] { return avgBlockWidget(); };
    exports.avgBlockLoads = [this] { return NewFrmAvgBlock(); };
    exports.designById = [this](int linkId) { return designWindowById(linkId); };
    exports.designWindow = [this](DesignKind kind, int slot) { return designWindow(kind, slot); };
    exports.designForm = [this](int formType, int index) { return Get_Design_Module_Form(formType, index); };
    exports.bringLoadsUpToDate = [this](cvn::DesignModule& design) { bringLoadsUpToDate(design); };
    exports.gridLayout = [this](QWidget* window, GridLayout& layout) {
        const DesignFactory& ops = factory(DesignKind::Borehole);
        return ops.gridLayout && ops.gridLayout(window, layout);
    };
    exports.gridImportTarget = [this](QWidget* window) -> cvn::GridImportTarget* {
        const DesignFactory& ops = factory(DesignKind::Borehole);
        return ops.gridImportTarget ? ops.gridImportTarget(window) : nullptr;
    };
    exports.answerExportGrid = [this](frmExportGrid& dialog) {
        if (m_exportGridAnswerer)
            m_exportGridAnswerer(dialog);
        else if (!qEnvironmentVariableIsSet("CORVANE_TEST"))
            dialog.exec();
    };
    exports.apsTransform = [this]() -> ApsTransform& { return *m_apsTransform; };
    m_exports = std::make_unique<ExportCommands>(m_main, std::move(exports));
    LoadsLinkCommands::Hooks links;
    links.windowKindOf = [](QWidget* window) { return kindOfWindow(window); };
    links.designKindOf = [](QWidget* window) { return designKindOfWindow(window); };
    links.designWindow = [this](DesignKind kind, int slot) { return designWindow(kind, slot); };
    links.designWidget = [this](DesignKind kind, int slot) { return designWidget(kind, slot); };
    links.designById = [this](int linkId) { return designWindowById(linkId); };
    links.openLoadsWindow = [this](cvn::WindowKind kind) { return openLoadsWindow(kind); };
    links.zoneManager = [this] { return NewFrmZoneManage(); };
    links.avgBlock = [this] { return NewFrmAvgBlock(); };
    links.hideResultsButtons = [this](DesignKind kind, QWidget* window) {
        if (factory(kind).hideResultsButtons) factory(kind).hideResultsButtons(window);
    };
    links.answerLinkDialog = [this](frmLinkOptions& dialog) {
        if (m_linkAnswerer)
            m_linkAnswerer(dialog);
        else if (!qEnvironmentVariableIsSet("CORVANE_TEST"))
            dialog.exec();
    };
    m_links = std::make_unique<LoadsLinkCommands>(m_main, std::move(links));
    // A child window that becomes the active one runs its activation step
    // (the frame does not pass window activation to the windows inside it).
    // A window made before the main window was first shown (a design named
    // on the command line, with its loads window) is activated while Qt
    // shows the main window's children, walking a list it took before. The
    // activation may wait for events (a design's loads transfer does), and
    // the layout's deferred deletions then delivered would remove children
    // that list still holds: such an activation runs once the showing ends.
    if (QMdiArea* area = m_main.mdiArea())
        QObject::connect(area, &QMdiArea::subWindowActivated, m_watch.get(), [this](QMdiSubWindow* sub) {
            if (!sub || !sub->widget()) return;
            const QWindow* frame = m_main.windowHandle();
            const bool beingShown = m_main.isVisible() && (!frame || !frame->isVisible());
            if (!beingShown) {
                Form_Activate(sub->widget());
                return;
            }
            QMetaObject::invokeMethod(
                m_watch.get(),
                [this, active = QPointer<QMdiSubWindow>(sub)] {
                    QMdiArea* a = m_main.mdiArea();
                    if (active && active->widget() && a && a->activeSubWindow() == active)
                        Form_Activate(active->widget());
                },
                Qt::QueuedConnection);
        });
}

CorvaneWindowManager::~CorvaneWindowManager() = default;

WindowRegistry& CorvaneWindowManager::registry() const {
    return m_main.registry();
}

QString CorvaneWindowManager::documents() const {
    const QString d = m_main.specialFolderDocumentsPath();
    return d.isEmpty() ? documentsPath() : d;
}

void CorvaneWindowManager::documentsCurrent() const {
    QDir::setCurrent(documents());
}

void CorvaneWindowManager::setApsTransform(std::unique_ptr<ApsTransform> transform) {
    if (transform) m_apsTransform = std::move(transform);
}

bool CorvaneWindowManager::mnuFileOpen_Click() {
    return m_files->mnuFileOpen_Click();
}

bool CorvaneWindowManager::mnuFileSave_Click() {
    return m_files->mnuFileSave_Click();
}

bool CorvaneWindowManager::mnuFileSaveAs_Click() {
    return m_files->mnuFileSaveAs_Click();
}

bool CorvaneWindowManager::mnuFilePrint_Click() {
    return m_files->mnuFilePrint_Click();
}

bool CorvaneWindowManager::mnuFilePrintSetup_Click() {
    return m_files->mnuFilePrintSetup_Click();
}

void CorvaneWindowManager::saveDesign(cvn::DesignModule& window) {
    m_files->saveDesign(window);
}

void CorvaneWindowManager::saveDesignAs(cvn::DesignModule& window) {
    m_files->saveDesignAs(window);
}

bool CorvaneWindowManager::mnuExportHybridMonthly_Click() {
    return m_exports->mnuExportHybridMonthly_Click();
}

bool CorvaneWindowManager::mnuExportHybridHourly_Click() {
    return m_exports->mnuExportHybridHourly_Click();
}

bool CorvaneWindowManager::WriteGridScript(int unitCode) {
    return m_exports->WriteGridScript(unitCode);
}

void CorvaneWindowManager::exportGridToDesign(QWidget* parent, const QString& gridFile,
                                              const std::vector<std::array<double, 2>>& metres) {
    m_exports->exportGridToDesign(parent, gridFile, metres);
}

bool CorvaneWindowManager::mnuFileExportIDF_Click() {
    return m_exports->mnuFileExportIDF_Click();
}

bool CorvaneWindowManager::mnuExportAPS_Click() {
    return m_exports->mnuExportAPS_Click();
}

bool CorvaneWindowManager::ExportAPSFile() {
    return m_exports->ExportAPSFile();
}

bool CorvaneWindowManager::mnuLink_Click() {
    return m_links->mnuLink_Click();
}

bool CorvaneWindowManager::mnuUnlink_Click() {
    return m_links->mnuUnlink_Click();
}

void CorvaneWindowManager::unlinkDesign(DesignKind kind, int slot) {
    m_links->unlinkDesign(kind, slot);
}

void CorvaneWindowManager::releaseLink(DesignKind kind, int slot) {
    m_links->releaseLink(kind, slot);
}

void CorvaneWindowManager::endLinksTo(cvn::WindowKind loads) {
    m_links->endLinksTo(loads);
}

void CorvaneWindowManager::cleanupLinks(cvn::LoadsModule& loads) {
    m_links->cleanupLinks(loads);
}

void CorvaneWindowManager::linkedSetMetric(DesignKind kind, int slot, cvn::LoadsModule& loads) {
    m_links->linkedSetMetric(kind, slot, loads);
}

void CorvaneWindowManager::linkedDesignSetMetric(cvn::LoadsModule& loads) {
    m_links->linkedDesignSetMetric(loads);
}

int CorvaneWindowManager::linkCount(cvn::WindowKind loads) const {
    return m_links->linkCount(loads);
}

int CorvaneWindowManager::otherLinkedDesigns(cvn::WindowKind loads, const cvn::DesignModule& closing) const {
    return m_links->otherLinkedDesigns(loads, closing);
}

void CorvaneWindowManager::linkedLoadsChanged(cvn::LoadsModule& loads) {
    m_links->linkedLoadsChanged(loads);
}

void CorvaneWindowManager::TransferCall(int id) {
    m_links->TransferCall(id);
}

void CorvaneWindowManager::HybridReset(int id) {
    m_links->HybridReset(id);
}

int CorvaneWindowManager::GetFrmAvgBlockLinkCount() const {
    return linkCount(cvn::WindowKind::AverageBlock);
}

int CorvaneWindowManager::GetFrmZoneManageLinkCount() const {
    return linkCount(cvn::WindowKind::ZoneManager);
}

QString CorvaneWindowManager::GetActiveFormName() const {
    return formName(m_main.ActiveForm());
}

void CorvaneWindowManager::runCommand(const std::function<void()>& body) {
    m_main.runCommand([&] {
        body();
        return true;
    });
}

// ======================================================================
// Factories and lists
// ======================================================================

int CorvaneWindowManager::kindIndex(DesignKind kind) {
    switch (kind) {
    case DesignKind::Borehole:
        return 0;
    case DesignKind::Horizontal:
        return 1;
    case DesignKind::SurfaceWater:
        return 2;
    case DesignKind::None:
        break;
    }
    raise(ErrInvalidCall);
}

void CorvaneWindowManager::setDesignFactory(DesignKind kind, DesignFactory factory) {
    m_designFactories[size_t(kindIndex(kind))] = std::move(factory);
}

bool CorvaneWindowManager::hasDesignFactory(DesignKind kind) const {
    return kind != DesignKind::None && bool(m_designFactories[size_t(kindIndex(kind))].create);
}

CorvaneWindowManager::DesignList& CorvaneWindowManager::list(DesignKind kind) {
    return m_lists[size_t(kindIndex(kind))];
}

const CorvaneWindowManager::DesignList& CorvaneWindowManager::list(DesignKind kind) const {
    return m_lists[size_t(kindIndex(kind))];
}

cvn::DesignModule* CorvaneWindowManager::designWindow(DesignKind kind, int slot) const {
    if (kind == DesignKind::None) return nullptr;
    const DesignList& l = list(kind);
    if (slot < 0 || slot >= int(l.size())) return nullptr;
    const DesignEntry& e = l[size_t(slot)];
    return e.widget ? e.module : nullptr;
}

QWidget* CorvaneWindowManager::designWidget(DesignKind kind, int slot) const {
    if (kind == DesignKind::None) return nullptr;
    const DesignList& l = list(kind);
    if (slot < 0 || slot >= int(l.size())) return nullptr;
    return l[size_t(slot)].widget.data();
}

int CorvaneWindowManager::windowListUpperBound(DesignKind kind) const {
    return int(list(kind).size()) - 1;
}

bool CorvaneWindowManager::windowListHolds(DesignKind kind, int slot) const {
    return designWidget(kind, slot) != nullptr;
}

cvn::DesignModule* CorvaneWindowManager::designWindowById(int linkId) const {
    const DesignSlot s = decodeDesignLinkId(linkId);
    if (!s.valid() || !registry().slotFlags(s.kind)[s.slot]) return nullptr;
    return designWindow(s.kind, s.slot);
}

void CorvaneWindowManager::bringLoadsUpToDate(cvn::DesignModule& design) const {
    cvn::LoadsModule* loads = openLoadsWindow(design.linkKind());
    if (!loads || design.LoadsHome() != loads || loads->designLinkID() != design.myID()) return;
    design.TransferLoadsVariablesIn();
}

cvn::DesignModule* CorvaneWindowManager::designForReading(DesignKind kind, int slot) const {
    cvn::DesignModule* design = designWindow(kind, slot);
    if (design) bringLoadsUpToDate(*design);
    return design;
}

QString CorvaneWindowManager::Get_Design_Module_Caption(int formType, int index) const {
    const DesignKind kind = kindOfFormType(formType);
    if (kind == DesignKind::None) return {};
    const DesignList& l = list(kind);
    if (index < 0 || index >= int(l.size())) raise(ErrSubscript);
    const DesignEntry& e = l[size_t(index)];
    return e.widget && e.module ? e.module->Caption() : QString();
}

QWidget* CorvaneWindowManager::Get_Design_Module_Form(int formType, int index) const {
    const DesignKind kind = kindOfFormType(formType);
    if (kind == DesignKind::None) return nullptr;
    const DesignList& l = list(kind);
    if (index < 0 || index >= int(l.size())) raise(ErrSubscript);
    return l[size_t(index)].widget.data();
}

DesignSlot CorvaneWindowManager::slotOf(const cvn::DesignModule* window) const {
    if (!window) return {};
    for (DesignKind kind : DesignKindsInScanOrder) {
        const DesignList& l = list(kind);
        for (size_t s = 1; s < l.size(); ++s)
            if (l[s].widget && l[s].module == window) return {kind, int(s)};
    }
    return {};
}

// ======================================================================
// Design windows: New Borehole, New Horizontal, New Surface Water
// ======================================================================

bool CorvaneWindowManager::NewBorehole_Click() {
    return newDesignWindow(DesignKind::Borehole);
}
bool CorvaneWindowManager::NewHorizontal_Click() {
    return newDesignWindow(DesignKind::Horizontal);
}
bool CorvaneWindowManager::NewEnergySlab_Click() {
    m_energySlabRequested = true;
    const bool handled = newDesignWindow(DesignKind::Horizontal);
    m_energySlabRequested = false;
    return handled;
}
QString CorvaneWindowManager::designTitleOf(DesignKind kind, QWidget* window) const {
    const DesignFactory& f = factory(kind);
    return f.title && window ? f.title(window) : designTitle(kind);
}
bool CorvaneWindowManager::NewSurfaceWater_Click() {
    return newDesignWindow(DesignKind::SurfaceWater);
}

void CorvaneWindowManager::releaseStaleEntries() {
    WindowRegistry& r = registry();
    for (DesignKind kind : DesignKindsInScanOrder) {
        const int highest = r.highestOccupiedSlot(kind);
        DesignList& l = list(kind);
        for (int slot = 1; slot < highest && slot < int(l.size()); ++slot)
            if (!r.slotFlags(kind)[slot]) l[size_t(slot)] = DesignEntry();
    }
}

bool CorvaneWindowManager::newDesignWindow(DesignKind kind) {
    if (!hasDesignFactory(kind)) return false;
    WindowRegistry& r = registry();
    r.TestForWindowExists();
    if (!r.windowExists) r.windowCounter = 0;

    const DesignFactory& factory = m_designFactories[size_t(kindIndex(kind))];
    runCommand([&] {
        releaseStaleEntries();
        const int markerBefore = r.marker(kind);
        int slot = 0;
        try {
            slot = r.claimNextSlot(kind);
        } catch (const VbError& e) {
            if (e.number() != ErrSubscript) throw;
            // Every slot up to 50 of the kind is taken.
            MsgBox(&m_main, GetResourceText(16819).arg(designTitle(kind)), vbExclamation);
            return;
        }
        DesignList& l = list(kind);
        l.resize(size_t(slot) + 1);

        // Undoes the claim when the window cannot be made or loaded.
        auto undo = [&](QWidget* window) {
            r.slotFlags(kind)[slot] = false;
            r.marker(kind) = markerBefore;
            l[size_t(slot)] = DesignEntry();
            if (window) window->deleteLater();
        };

        QWidget* widget = nullptr;
        try {
            widget = factory.create(*this);
        } catch (...) {
            undo(nullptr);
            throw;
        }
        auto* module = dynamic_cast<cvn::DesignModule*>(widget);
        if (!module) {
            undo(widget);
            return;
        }
        l[size_t(slot)] = DesignEntry{widget, module, widget};
        // A window that goes without its close handler leaves the registry too.
        QObject::connect(widget, &QObject::destroyed, m_watch.get(), [this, kind, slot, widget] {
            const DesignList& now = list(kind);
            if (slot < int(now.size()) && now[size_t(slot)].raw == widget && registry().slotFlags(kind)[slot])
                designWindowClosed(kind, slot);
        });
        module->setMyID(designLinkId(kind, slot));
        module->setCounter(slot);
        for (const char* item : {"Metric", "English"})
            if (QAction* a = m_main.menuItem(QString::fromLatin1(item))) a->setEnabled(true);
        try {
            if (factory.load) factory.load(widget);
        } catch (...) {
            undo(widget);
            throw;
        }
        if (factory.loadedOk && !factory.loadedOk(widget)) {
            // The design file could not be read; the window said why. What
            // its load opened (its loads window) goes with it.
            undo(widget);
            throw CommandAlreadyTold{};
        }
        QAction* metric = m_main.menuItem(QStringLiteral("Metric"));
        module->setMetricCheck(metric && metric->isChecked() ? 1 : 0);
        if (r.openCall) {
            module->setCurrentFileCheck(true);
        } else {
            module->setCaption(newDesignCaption(designTitleOf(kind, widget), slot));
            module->setDirectoryName(joinPath(documents(), QStringLiteral("work files")));
            module->setCurrentFileCheck(false);
        }
        r.windowCounter += 1;
        QMdiSubWindow* sub = m_main.addChildWindow(widget);
        m_main.mdiArea()->setActiveSubWindow(sub);
        if (!r.openCall) module->newDesignSetUp();
    });
    return true;
}

void CorvaneWindowManager::clearDesignSlot(DesignKind kind, int slot) {
    WindowRegistry& r = registry();
    if (kind == DesignKind::None || slot < 1 || slot > MaxDesignSlots) return;
    r.slotFlags(kind)[slot] = false;
    r.openWindowFiles(fileKindOf(kind), slot).clear();
}

void CorvaneWindowManager::designWindowClosed(DesignKind kind, int slot) {
    WindowRegistry& r = registry();
    if (kind == DesignKind::None || slot < 1 || slot > MaxDesignSlots || !r.slotFlags(kind)[slot]) return;
    clearDesignSlot(kind, slot);
    r.windowCounter -= 1;
}

QString CorvaneWindowManager::captionOf(QWidget* window) {
    if (!window) return {};
    if (auto* design = dynamic_cast<cvn::DesignModule*>(window)) return design->Caption();
    if (auto* loads = dynamic_cast<cvn::LoadsModule*>(window)) return loads->Caption();
    return window->windowTitle();
}

bool CorvaneWindowManager::activeIsDesignWindow() const {
    return cvn::isDesignWindow(kindOfWindow(m_main.ActiveForm()));
}

cvn::DesignModule* CorvaneWindowManager::activeDesignWindow() const {
    return dynamic_cast<cvn::DesignModule*>(m_main.ActiveForm());
}

// ======================================================================
// Loads windows: Loads > Zone Manager, Loads > Average Block Loads
// ======================================================================

void CorvaneWindowManager::setLoadsFactory(cvn::WindowKind kind, LoadsFactory factory) {
    if (kind == cvn::WindowKind::ZoneManager) m_zoneManagerFactory = std::move(factory);
    if (kind == cvn::WindowKind::AverageBlock) m_avgBlockFactory = std::move(factory);
}

cvn::WindowKind CorvaneWindowManager::kindOfWindow(QWidget* window) {
    if (auto* design = dynamic_cast<cvn::DesignModule*>(window)) return design->kind();
    if (auto* loads = dynamic_cast<cvn::LoadsModule*>(window)) return loads->kind();
    return cvn::WindowKind::None;
}

DesignKind CorvaneWindowManager::designKindOfWindow(QWidget* window) {
    switch (kindOfWindow(window)) {
    case cvn::WindowKind::BoreholeDesign:
        return DesignKind::Borehole;
    case cvn::WindowKind::HorizontalDesign:
        return DesignKind::Horizontal;
    case cvn::WindowKind::SurfaceWaterDesign:
        return DesignKind::SurfaceWater;
    default:
        return DesignKind::None;
    }
}

cvn::LoadsModule* CorvaneWindowManager::NewFrmZoneManage() const {
    return dynamic_cast<cvn::LoadsModule*>(m_zoneManager.data());
}

cvn::LoadsModule* CorvaneWindowManager::NewFrmAvgBlock() const {
    return dynamic_cast<cvn::LoadsModule*>(m_avgBlock.data());
}

cvn::LoadsModule* CorvaneWindowManager::openLoadsWindow(cvn::WindowKind kind) const {
    if (kind == cvn::WindowKind::ZoneManager)
        return registry().frmZoneManageWindowExists ? NewFrmZoneManage() : nullptr;
    if (kind == cvn::WindowKind::AverageBlock)
        return registry().frmAvgBlockWindowExists ? NewFrmAvgBlock() : nullptr;
    return nullptr;
}

void CorvaneWindowManager::heatPumpCatalogueWritten() {
    if (m_zoneManager && registry().frmZoneManageWindowExists && m_zoneManagerFactory.rereadCatalogue)
        m_zoneManagerFactory.rereadCatalogue(m_zoneManager);
    if (m_avgBlock && registry().frmAvgBlockWindowExists && m_avgBlockFactory.rereadCatalogue)
        m_avgBlockFactory.rereadCatalogue(m_avgBlock);
}

bool CorvaneWindowManager::mnuZoneManage_Click() {
    return openLoadsWindowCommand(cvn::WindowKind::ZoneManager);
}

bool CorvaneWindowManager::mnuAvgBlock_Click() {
    return openLoadsWindowCommand(cvn::WindowKind::AverageBlock);
}

bool CorvaneWindowManager::openLoadsWindowCommand(cvn::WindowKind kind) {
    const bool zone = kind == cvn::WindowKind::ZoneManager;
    const LoadsFactory& factory = zone ? m_zoneManagerFactory : m_avgBlockFactory;
    if (!factory.create) return false;
    WindowRegistry& r = registry();
    bool& exists = zone ? r.frmZoneManageWindowExists : r.frmAvgBlockWindowExists;
    QPointer<QWidget>& reference = zone ? m_zoneManager : m_avgBlock;

    // Open: bring it forward.
    if (exists && reference) {
        if (auto* sub = qobject_cast<QMdiSubWindow*>(reference->parentWidget()))
            m_main.mdiArea()->setActiveSubWindow(sub);
        reference->setFocus();
        return true;
    }
    r.TestForWindowExists();
    if (!r.windowExists) r.windowCounter = 0;
    runCommand([&] {
        for (const char* item : {"Metric", "English"})
            if (QAction* a = m_main.menuItem(QString::fromLatin1(item))) a->setEnabled(true);
        // The window loads on creation and takes the unit system of the Units menu.
        QWidget* window = factory.create(*this);
        reference = window;
        if (!window) return;
        QObject::connect(window, &QObject::destroyed, m_watch.get(), [this, window, zone] {
            // Gone without its close handler: the registry forgets it.
            WindowRegistry& reg = registry();
            bool& flag = zone ? reg.frmZoneManageWindowExists : reg.frmAvgBlockWindowExists;
            const QPointer<QWidget>& ref = zone ? m_zoneManager : m_avgBlock;
            if (flag && (!ref || ref.data() == window)) {
                flag = false;
                reg.windowCounter -= 1;
            }
        });
        // The unit system of the Units menu (a window that took it while it loaded keeps it).
        QAction* metric = m_main.menuItem(QStringLiteral("Metric"));
        auto* loads = dynamic_cast<cvn::LoadsModule*>(window);
        if (loads) loads->setMetricCheck(metric && metric->isChecked() ? 1 : 0);
        r.windowCounter += 1;
        if (loads) loads->setCaption(loadsTitle(cvn::windowFormName(kind)));
        if (factory.seriesCount && factory.seriesCount(window) == 0) {
            // No heat pumps: the window goes unseen, with its close duties,
            // saying which file and why.
            cvn::MsgBox(&m_main,
                        cvn::loadsWindowWithoutPumpsText(
                            loadsTitle(cvn::windowFormName(kind)),
                            factory.catalogueFailure ? factory.catalogueFailure(window) : QString()),
                        cvn::vbOKOnly | cvn::vbExclamation);
            window->close();
            if (reference) delete reference.data();
            return;
        }
        QMdiSubWindow* sub = m_main.addChildWindow(window);
        exists = true;
        m_main.mdiArea()->setActiveSubWindow(sub);
    });
    return true;
}

void CorvaneWindowManager::loadsWindowClosed(cvn::WindowKind kind) {
    WindowRegistry& r = registry();
    bool& flag =
        kind == cvn::WindowKind::ZoneManager ? r.frmZoneManageWindowExists : r.frmAvgBlockWindowExists;
    flag = false;
    r.windowCounter -= 1;
}

bool CorvaneWindowManager::Import1_Click(const QString& fileName, int fileType) {
    return m_hosts->openImportWindow(fileName, fileType);
}

bool CorvaneWindowManager::mnuGraphData_Click() {
    if (!m_resultsGraphOpener) return false;
    return m_resultsGraphOpener();
}

// ======================================================================
// What the unit and view commands need of a child window
// ======================================================================

bool CorvaneWindowManager::setMetricCheck(QWidget* window, int value) {
    if (auto* design = dynamic_cast<cvn::DesignModule*>(window)) {
        design->setMetricCheck(value);
        return true;
    }
    if (auto* loads = dynamic_cast<cvn::LoadsModule*>(window)) {
        loads->setMetricCheck(value);
        return true;
    }
    return WindowManager::setMetricCheck(window, value);
}

bool CorvaneWindowManager::Form_Activate(QWidget* window) {
    if (auto* design = dynamic_cast<cvn::DesignModule*>(window)) {
        design->Form_Activate();
        return true;
    }
    const cvn::WindowKind kind = kindOfWindow(window);
    const LoadsFactory* factory = kind == cvn::WindowKind::ZoneManager    ? &m_zoneManagerFactory
                                  : kind == cvn::WindowKind::AverageBlock ? &m_avgBlockFactory
                                                                          : nullptr;
    if (factory && factory->activate) {
        factory->activate(window);
        return true;
    }
    return false;
}

// ======================================================================
// Designer details and the project folder
// ======================================================================

QWidget* CorvaneWindowManager::createDesignerDetailsWindow() {
    return new frmDesignerDetails(m_main);
}

bool CorvaneWindowManager::MakeNewProject(const QString& prjName) {
    try {
        cvn::app::MakeNewProject(documents(), prjName);
        return true;
    } catch (const VbError& e) {
        MsgBox(&m_main, GetResourceText(16816).arg(prjName, e.messageText()), vbExclamation);
        documentsCurrent();
        return false;
    }
}

} // namespace cvn
