// Loads > Link and Unlink, the links' clean-up and counts, and loads hand-overs by link id.
#include "app/ui/LoadsLinkCommands.h"

#include "app/ui/Corvane.h"
#include "app/ui/frmLinkOptions.h"
#include "common/core/Resources.h"
#include "common/core/VbError.h"
#include "common/ui/MessageBox.h"
#include "contracts/core/DesignModule.h"
#include "contracts/core/LoadsModule.h"
#include "designframe/core/LinkedLoads.h"
#include "loads/core/Zone.h"

#include <QDate>
#include <QProcessEnvironment>
#include <array>

namespace cvn {

using namespace cvn::app;

namespace {

int lightOfLink(cvn::WindowKind loads) {
    return loads == cvn::WindowKind::ZoneManager ? 0 : 8;
}

bool holdsLoads(int zoneNumber, const std::shared_ptr<cvn::Zone>& first) {
    return zoneNumber > 0 && first != nullptr;
}

// Whose loads a new link keeps. A design window without loads takes the loads
// window's; an empty loads window takes the design's; when both hold loads the
// user says which (Cancel: no link).
enum class KeptLoads { Design, LoadsWindow, Cancelled };

KeptLoads loadsKeptByLink(QWidget* parent, const cvn::DesignModule& d, const cvn::LoadsModule& l) {
    if (!holdsLoads(d.zoneNumber(), d.ZoneList(0))) return KeptLoads::LoadsWindow;
    if (!holdsLoads(l.zoneNumber(), l.ZoneList(0))) return KeptLoads::Design;
    const int answer = cvn::MsgBox(parent, cvn::GetResourceText(16500), cvn::vbYesNoCancel | cvn::vbQuestion);
    if (answer == cvn::vbYes) return KeptLoads::Design;
    if (answer == cvn::vbNo) return KeptLoads::LoadsWindow;
    return KeptLoads::Cancelled;
}

} // namespace

// ======================================================================
// Link
// ======================================================================

bool LoadsLinkCommands::mnuLink_Click() {
    WindowRegistry& r = m_main.registry();
    if (!r.frmZoneManageWindowExists && !r.frmAvgBlockWindowExists) return true;
    QWidget* active = m_main.ActiveForm();
    const cvn::WindowKind activeWindowKind = m_hooks.windowKindOf(active);
    const DesignKind activeKind = m_hooks.designKindOf(active);

    if (activeKind != DesignKind::None) {
        auto* d = dynamic_cast<cvn::DesignModule*>(active);
        if (!d) return true;
        if (d->linkType().isEmpty()) {
            cvn::LoadsModule* l = nullptr;
            bool viaDialog = false;
            bool cancelled = false;
            if (r.frmZoneManageWindowExists && r.frmAvgBlockWindowExists) {
                viaDialog = true;
                const int kept = r.LinkOption;
                {
                    frmLinkOptions dialog(&m_main);
                    m_hooks.answerLinkDialog(dialog);
                }
                if (r.LinkOption == 100) {
                    r.LinkOption = kept;
                    cancelled = true;
                } else {
                    l = m_hooks.openLoadsWindow(r.LinkOption == 1 ? cvn::WindowKind::ZoneManager
                                                                  : cvn::WindowKind::AverageBlock);
                }
            } else if (r.frmZoneManageWindowExists) {
                l = m_hooks.openLoadsWindow(cvn::WindowKind::ZoneManager);
            } else {
                l = m_hooks.openLoadsWindow(cvn::WindowKind::AverageBlock);
            }
            const KeptLoads kept = !cancelled && l ? loadsKeptByLink(&m_main, *d, *l) : KeptLoads::Cancelled;
            if (kept != KeptLoads::Cancelled) {
                const bool keepDesign = kept == KeptLoads::Design;
                // A loads window chosen without asking drops the hybrid splits.
                // Loads the design keeps are first put back as entered, while
                // the design is still on its own, and go over unsplit.
                if (!viaDialog && keepDesign) d->resetHybridSplit();
                // Bind the design window to the loads window.
                d->setLinkType(l->name());
                d->setLoadsHome(l);
                l->setCaption(LinkCaption(loadsTitle(l->name()), d->Caption()));
                // The loads window shows this window's loads from now on (after
                // it has handed loads of another window back, when it keeps the design's).
                if (!keepDesign) l->setDesignLinkID(d->myID());
                d->setImgLinkLight(lightOfLink(l->kind()), true);
                if (!viaDialog && !keepDesign) d->resetHybridSplit();
                d->setImgLinkLight(6, false);
                if (cvn::LoadsModule* home = d->LoadsHome()) {
                    home->setImgLinkLight(6, false);
                    if (keepDesign) {
                        d->TransferLoadsVariablesOut();
                        home->setDesignLinkID(d->myID());
                    } else {
                        d->TransferLoadsVariablesIn();
                    }
                    home->setImgLinkLight(0, true);
                    home->setActiveSeries(d->activeSeries());
                    home->InitializeHeatPumpLists();
                }
            }
        }
        // The design synchronises with its loads window at once (units, link).
        d->Form_Activate();
        return true;
    }

    if (!cvn::isLoadsWindow(activeWindowKind)) return true;
    auto* l = dynamic_cast<cvn::LoadsModule*>(active);
    if (!l) return true;
    // The one open design window without a link, if there is exactly one.
    int count = 0;
    std::array<int, 3> candidate{}; // by scan order: borehole, surface water, horizontal
    for (int slot = 1; slot <= MaxDesignSlots; ++slot)
        for (size_t k = 0; k < DesignKindsInScanOrder.size(); ++k) {
            const DesignKind kind = DesignKindsInScanOrder[k];
            if (!r.slotFlags(kind)[slot]) continue;
            cvn::DesignModule* w = m_hooks.designWindow(kind, slot);
            if (w && w->linkType().isEmpty()) {
                ++count;
                candidate[k] = slot;
            }
        }
    if (count != 1) return true;
    size_t k = candidate[0] ? 0 : candidate[1] ? 1 : 2;
    const DesignKind kind = DesignKindsInScanOrder[k];
    cvn::DesignModule* w = m_hooks.designWindow(kind, candidate[k]);
    const KeptLoads kept = loadsKeptByLink(&m_main, *w, *l);
    if (kept == KeptLoads::Cancelled) return true;
    cvn::LoadsModule* home =
        activeWindowKind == cvn::WindowKind::ZoneManager ? m_hooks.zoneManager() : m_hooks.avgBlock();
    w->setLinkType(l->name());
    w->setLoadsHome(home ? home : l);
    l->setCaption(LinkCaption(loadsTitle(l->name()), w->Caption()));
    // The design's loads go to the loads window (which first hands loads of
    // another window back); otherwise the design takes the loads window's.
    if (kept == KeptLoads::Design) w->TransferLoadsVariablesOut();
    l->setDesignLinkID(w->myID());
    w->setImgLinkLight(lightOfLink(l->kind()), true);
    l->setImgLinkLight(0, true);
    w->setImgLinkLight(6, false);
    l->setImgLinkLight(6, false);
    l->InitializeHeatPumpLists();
    w->Form_Activate();
    return true;
}

// ======================================================================
// Unlink
// ======================================================================

bool LoadsLinkCommands::mnuUnlink_Click() {
    WindowRegistry& r = m_main.registry();
    QWidget* active = m_main.ActiveForm();
    const cvn::WindowKind activeKind = m_hooks.windowKindOf(active);
    auto* activeDesign = dynamic_cast<cvn::DesignModule*>(active);

    // 1. Links to a loads window that is no longer open end (the windows keep
    //    their loads); the active design window, found by its link id, is unlinked.
    for (int slot = 1; slot <= MaxDesignSlots; ++slot)
        for (DesignKind kind : DesignKindsInScanOrder) {
            if (!r.slotFlags(kind)[slot]) continue;
            cvn::DesignModule* w = m_hooks.designWindow(kind, slot);
            if (!w) continue;
            const cvn::WindowKind type = w->linkKind();
            if ((type == cvn::WindowKind::ZoneManager && !r.frmZoneManageWindowExists) ||
                (type == cvn::WindowKind::AverageBlock && !r.frmAvgBlockWindowExists))
                releaseLink(kind, slot);
            if (activeDesign && w == activeDesign) unlinkDesign(kind, slot);
        }

    // 2. Nothing more without a loads window.
    if (!r.frmZoneManageWindowExists && !r.frmAvgBlockWindowExists) return true;

    // 3. With a loads window active: the one design window linked to it, if
    //    exactly one is.
    if (!cvn::isLoadsWindow(activeKind)) return true;
    int count = 0;
    std::array<int, 3> remembered{}; // by scan order: borehole, surface water, horizontal
    for (int slot = 1; slot <= MaxDesignSlots; ++slot)
        for (size_t k = 0; k < DesignKindsInScanOrder.size(); ++k) {
            const DesignKind kind = DesignKindsInScanOrder[k];
            if (!r.slotFlags(kind)[slot]) continue;
            cvn::DesignModule* w = m_hooks.designWindow(kind, slot);
            if (w && w->linkKind() == activeKind) {
                ++count;
                remembered[k] = slot;
            }
        }
    if (count != 1) return true;
    for (size_t k = 0; k < remembered.size(); ++k)
        if (remembered[k]) {
            unlinkDesign(DesignKindsInScanOrder[k], remembered[k]);
            break;
        }
    return true;
}

void LoadsLinkCommands::unlinkDesign(DesignKind kind, int slot) {
    cvn::DesignModule* w = m_hooks.designWindow(kind, slot);
    QWidget* widget = m_hooks.designWidget(kind, slot);
    if (!w) return;
    const QString type = w->linkType();
    // A window without a link has nothing to end: its split, results and
    // zones are its own.
    if (!cvn::isLoadsWindow(w->linkKind())) return;
    w->resetHybridSplit();
    if (kind == DesignKind::Borehole) m_hooks.hideResultsButtons(kind, widget);
    // Dropped while the design still knows whose loads they were.
    w->dropLoads();
    releaseLink(kind, slot);
}

void LoadsLinkCommands::releaseLink(DesignKind kind, int slot) {
    cvn::DesignModule* w = m_hooks.designWindow(kind, slot);
    if (!w) return;
    const cvn::WindowKind type = w->linkKind();
    if (!cvn::isLoadsWindow(type)) return;
    w->setImgLinkLight(0, false);
    w->setImgLinkLight(8, false);
    w->setLinkType(QString());
    if (cvn::LoadsModule* loads = m_hooks.openLoadsWindow(type)) cleanupLinks(*loads);
    w->setImgLinkLight(6, true);
}

void LoadsLinkCommands::endLinksTo(cvn::WindowKind loads) {
    const WindowRegistry& r = m_main.registry();
    for (int slot = 1; slot <= MaxDesignSlots; ++slot)
        for (DesignKind kind : DesignKindsInScanOrder) {
            if (!r.slotFlags(kind)[slot]) continue;
            if (cvn::DesignModule* w = m_hooks.designWindow(kind, slot))
                if (w->linkKind() == loads) releaseLink(kind, slot);
        }
    if (cvn::LoadsModule* window = m_hooks.openLoadsWindow(loads)) cleanupLinks(*window);
}

void LoadsLinkCommands::cleanupLinks(cvn::LoadsModule& loads) {
    const WindowRegistry& r = m_main.registry();
    if (!r.frmZoneManageWindowExists && !r.frmAvgBlockWindowExists) return;
    bool anyOpen = false;
    bool anyLinked = false;
    for (int slot = 1; slot <= MaxDesignSlots; ++slot)
        for (DesignKind kind : DesignKindsInScanOrder) {
            if (!r.slotFlags(kind)[slot]) continue;
            anyOpen = true;
            if (cvn::DesignModule* w = m_hooks.designWindow(kind, slot))
                if (w->linkKind() == loads.kind()) anyLinked = true;
        }
    if (!anyLinked) {
        loads.setImgLinkLight(0, false);
        loads.setImgLinkLight(6, true);
    }
    if (!anyOpen) loads.setImgLinkLight(6, false);
    // Still showing the loads of an open window linked to it: that window's
    // caption and project block stay.
    if (cvn::DesignModule* shown = m_hooks.designById(loads.designLinkID()))
        if (shown->linkKind() == loads.kind()) return;
    loads.setCaption(loadsTitle(loads.name()));
    loads.setDesignLinkID(0);
    loads.showHoursAndDaysControls();
    ProjectInfo info = loads.projectInformation();
    const QString phone = info.designerPhone;
    const QString email = info.designerEmail;
    info = ProjectInfo();
    info.designerPhone = phone;
    info.designerEmail = email;
    info.currentDate = QDate::currentDate();
    info.projectStartDate = QDate::currentDate();
    loads.setProjectInformation(info);
}

void LoadsLinkCommands::linkedSetMetric(DesignKind kind, int slot, cvn::LoadsModule& loads) {
    if (kind == DesignKind::None || slot < 1 || slot > MaxDesignSlots ||
        !m_main.registry().slotFlags(kind)[slot])
        return;
    cvn::DesignModule* d = m_hooks.designWindow(kind, slot);
    if (!d || d->MetricCheck() == loads.MetricCheck()) return;
    // Only the window whose loads the loads window shows, by its link id.
    if (loads.designLinkID() == d->myID()) d->setMetricCheck(loads.MetricCheck());
}

void LoadsLinkCommands::linkedDesignSetMetric(cvn::LoadsModule& loads) {
    for (int slot = 1; slot <= MaxDesignSlots; ++slot)
        for (DesignKind kind : DesignKindsInScanOrder)
            linkedSetMetric(kind, slot, loads);
}

void LoadsLinkCommands::linkedLoadsChanged(cvn::LoadsModule& loads) {
    QByteArray& told = loads.kind() == cvn::WindowKind::ZoneManager ? m_zoneManagerTold : m_avgBlockTold;
    QByteArray now = cvn::loadsWindowDigest(loads);
    now += loads.LOSaveCommandEnabled() ? " unsaved " : " saved ";
    now += QByteArray::number(loads.designLinkID());
    if (now == told) return;
    told = now;
    const WindowRegistry& r = m_main.registry();
    for (int slot = 1; slot <= MaxDesignSlots; ++slot)
        for (DesignKind kind : DesignKindsInScanOrder) {
            if (!r.slotFlags(kind)[slot]) continue;
            if (cvn::DesignModule* w = m_hooks.designWindow(kind, slot))
                if (w->linkKind() == loads.kind()) w->loadsWindowChanged();
        }
}

int LoadsLinkCommands::linkedDesigns(cvn::WindowKind loads, const cvn::DesignModule* except) const {
    const WindowRegistry& r = m_main.registry();
    int count = 0;
    for (int slot = 1; slot <= MaxDesignSlots; ++slot)
        for (DesignKind kind : DesignKindsInScanOrder) {
            if (!r.slotFlags(kind)[slot]) continue;
            if (cvn::DesignModule* w = m_hooks.designWindow(kind, slot))
                if (w != except && w->linkKind() == loads) ++count;
        }
    return count;
}

int LoadsLinkCommands::linkCount(cvn::WindowKind loads) const {
    return linkedDesigns(loads, nullptr);
}

int LoadsLinkCommands::otherLinkedDesigns(cvn::WindowKind loads, const cvn::DesignModule& closing) const {
    return linkedDesigns(loads, &closing);
}

// ======================================================================
// Loads transfers by link id
// ======================================================================

void LoadsLinkCommands::TransferCall(int id) {
    // An id that names no open design window, or one whose link has ended,
    // has nobody to receive the loads.
    if (cvn::DesignModule* d = m_hooks.designById(id))
        if (!d->linkType().isEmpty()) d->TransferLoadsVariablesIn();
}

void LoadsLinkCommands::HybridReset(int id) {
    // The design undoes its split itself, whatever its kind.
    if (cvn::DesignModule* d = m_hooks.designById(id)) d->resetHybridSplit();
}

} // namespace cvn
