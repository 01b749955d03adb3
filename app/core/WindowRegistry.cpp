#include "app/core/WindowRegistry.h"

#include "common/core/Folders.h"

#include <algorithm>

namespace cvn::app {

namespace {
constexpr int FileKinds = 5; // 0 to 4
constexpr int SlotsPerKind = MaxDesignSlots + 1;
} // namespace

WindowRegistry::WindowRegistry()
    : bHExists(MaxDesignSlots), hZExists(MaxDesignSlots), sWExists(MaxDesignSlots), transferPLFm(1),
      import1TransferPLFm(1), pipingSystemBuilderIndex(1), financeDesignerIndex(1), GBDesignerIndex(1),
      m_openWindowFiles(FileKinds * SlotsPerKind - 1) {}

QString& WindowRegistry::openWindowFiles(int kind, int slot) {
    if (kind < 0 || kind >= FileKinds || slot < 0 || slot > MaxDesignSlots) raise(ErrSubscript);
    return m_openWindowFiles[kind * SlotsPerKind + slot];
}

const QString& WindowRegistry::openWindowFiles(int kind, int slot) const {
    if (kind < 0 || kind >= FileKinds || slot < 0 || slot > MaxDesignSlots) raise(ErrSubscript);
    return m_openWindowFiles[kind * SlotsPerKind + slot];
}

void WindowRegistry::resetAtStartup(const QString& documentsFolder) {
    MainDirectory = documentsFolder;
    openCall = false;
    for (int slot = 1; slot <= MaxDesignSlots; ++slot) {
        bHExists[slot] = false;
        sWExists[slot] = false;
        hZExists[slot] = false;
    }
    sWMarker = bHMarker = hZMarker = 0;
    HPEditWindowExists = false;
    frmZoneManageWindowExists = false;
    frmDiffusivityCalcExists = false;
    frmAvgBlockWindowExists = false;
    frmEqvHoursCalcExists = false;
    frmImport1Exists = false;
    frmPumpPowerCalcExists = false;
    PrintOption = Graph2DOption = Graph2DPrintOption = Graph2DSaveOption = 0;
    designerName.clear();
    designerPhone.clear();
    designerEmail.clear();
    logoFileName.clear();
    loadReportLogoFromFile = true;
}

bool WindowRegistry::anyDesignWindowOpen() const {
    for (int slot = 1; slot <= MaxDesignSlots; ++slot)
        if (bHExists[slot] || sWExists[slot] || hZExists[slot]) return true;
    return false;
}

bool WindowRegistry::designFileShown(const QString& path) const {
    if (!anyDesignWindowOpen()) return false;
    const int highest = std::min(std::max({bHMarker, sWMarker, hZMarker, 0}), MaxDesignSlots);
    const QString wanted = canonicalPath(path);
    for (int kind = 0; kind <= 2; ++kind)
        for (int slot = 1; slot <= highest; ++slot) {
            const QString& open = openWindowFiles(kind, slot);
            if (!open.isEmpty() && canonicalPath(open) == wanted) return true;
        }
    return false;
}

VbArray<Flag>& WindowRegistry::slotFlags(DesignKind kind) {
    switch (kind) {
    case DesignKind::Borehole:
        return bHExists;
    case DesignKind::Horizontal:
        return hZExists;
    case DesignKind::SurfaceWater:
        return sWExists;
    case DesignKind::None:
        break;
    }
    raise(ErrInvalidCall);
}

const VbArray<Flag>& WindowRegistry::slotFlags(DesignKind kind) const {
    return const_cast<WindowRegistry*>(this)->slotFlags(kind);
}

int& WindowRegistry::marker(DesignKind kind) {
    switch (kind) {
    case DesignKind::Borehole:
        return bHMarker;
    case DesignKind::Horizontal:
        return hZMarker;
    case DesignKind::SurfaceWater:
        return sWMarker;
    case DesignKind::None:
        break;
    }
    raise(ErrInvalidCall);
}

int WindowRegistry::highestOccupiedSlot(DesignKind kind) const {
    const VbArray<Flag>& flags = slotFlags(kind);
    for (int slot = MaxDesignSlots; slot >= 1; --slot)
        if (flags[slot]) return slot;
    return 0;
}

int WindowRegistry::highestOccupiedSlot() const {
    int highest = 0;
    for (DesignKind kind : {DesignKind::Borehole, DesignKind::Horizontal, DesignKind::SurfaceWater})
        highest = std::max(highest, highestOccupiedSlot(kind));
    return highest;
}

int WindowRegistry::claimNextSlot(DesignKind kind) {
    VbArray<Flag>& flags = slotFlags(kind);
    const int slot = highestOccupiedSlot(kind) + 1;
    if (!flags.contains(slot)) raise(ErrSubscript); // a 51st window of the kind
    marker(kind) = slot;
    flags[slot] = true;
    return slot;
}

int WindowRegistry::openDesignWindowCount() const {
    int count = 0;
    for (int slot = 1; slot <= MaxDesignSlots; ++slot)
        count += int(bool(bHExists[slot])) + int(bool(sWExists[slot])) + int(bool(hZExists[slot]));
    return count;
}

void WindowRegistry::countSharedFlagWindow(bool& flag, int& count, bool opened) {
    count = opened ? count + 1 : std::max(0, count - 1);
    flag = count > 0;
}

void WindowRegistry::TestForWindowExists() {
    windowExists = anyDesignWindowOpen();
    if (windowExists) return;
    windowExists = HPEditWindowExists || frmZoneManageWindowExists || frmAvgBlockWindowExists ||
                   frmDiffusivityCalcExists || frmPumpPowerCalcExists || frmEqvHoursCalcExists ||
                   frmImport1Exists || frmEcGraph2DTCWindowExists || frmEcGraph2DWindowExists ||
                   frmEcGraph3DWindowExists || frmEcGraphLoadsWindowExists || frmEcGraphHybridWindowExists ||
                   frmEcGraphFinanceWindowExists || frmCompareResultsWindowExists ||
                   frmHybridSummaryWindowExists || frmGridBuilderExists || frmFinanceWindowExists ||
                   frmThermalConductivityWindowExists || frmPipingWindowExists ||
                   frmPipingSystemBuilderWindowExists || frmCoaxialExists || frmDesignerDetailsExists ||
                   frmProjectExplorerExists || frmDesignToolsExists;
}

} // namespace cvn::app
