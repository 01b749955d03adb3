// The opener of File > Piping System Builder, wired to the design windows it imports from.
#include "app/ui/PipingBuilderWindows.h"

#include "app/ui/Corvane.h"
#include "app/ui/CorvaneWindowManager.h"
#include "borehole/ui/frmBHDesign.h"
#include "builder/ui/frmPipingSystemBuilder.h"
#include "common/core/Resources.h"
#include "common/ui/MessageBox.h"
#include "contracts/core/DesignModule.h"

#include <QAction>
#include <QCheckBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

namespace cvn::app {

namespace {

// Keeps at most one piping system builder window open, gives it callbacks through which it reads
// the open design windows, and lets a design window push its own data into it. The installed
// opener and exportDesignToBuilder both go through openBuilder, which raises the open window or
// builds and wires a new one. The window counts as open only when the guarded pointer here is set
// and the registry's exists flag is up. Opening raises that flag and the window counter; the
// onUnload callback takes both back.
QPointer<frmPipingSystemBuilder>& builderWindow() {
    static QPointer<frmPipingSystemBuilder> window;
    return window;
}

// Form types of the builder's choice: 0 borehole, 1 horizontal, 2 surface water.
constexpr DesignKind kFormTypes[3] = {DesignKind::Borehole, DesignKind::Horizontal, DesignKind::SurfaceWater};

bool openBuilder(CorvaneWindowManager& m) {
    Corvane& main = m.mainWindow();
    WindowRegistry& r = m.registry();
    QMdiArea* area = main.mdiArea();
    QPointer<frmPipingSystemBuilder>& open = builderWindow();
    // The pointer clears itself only when the window is destroyed, while the flag drops at unload,
    // so a window that has unloaded but is not yet deleted is not raised again.
    if (open && r.frmPipingSystemBuilderWindowExists) {
        if (auto* sub = qobject_cast<QMdiSubWindow*>(open->parentWidget())) area->setActiveSubWindow(sub);
        open->setFocus();
        return true;
    }
    if (area->subWindowList().isEmpty()) r.windowCounter = 0;
    auto* window = new frmPipingSystemBuilder;
    // Slots count from 1, and a slot without a window is left out of the choices. The callbacks
    // hold the manager by reference, so it must outlive the window.
    window->openDesigns = [&m] {
        QList<frmPipingSystemBuilder::DesignChoice> choices;
        for (int type = 0; type < 3; ++type)
            for (int slot = 1; slot <= m.windowListUpperBound(kFormTypes[type]); ++slot)
                if (m.designWindow(kFormTypes[type], slot))
                    choices.append({type, slot, m.Get_Design_Module_Caption(type, slot)});
        return choices;
    };
    window->designWindow = [&m](int type, int slot) -> DesignModule* {
        // The type indexes the three entries of kFormTypes, so anything outside 0 to 2 has to stop
        // here.
        if (type < 0 || type > 2) return nullptr;
        return m.designForReading(kFormTypes[type], slot);
    };
    window->openFluidTables = [&main] { main.FluidProperties_Click(); };
    window->exportToPiping = [&m] { m.exportPipingSystem(); };
    window->onUnload = [&m] {
        WindowRegistry& reg = m.registry();
        // A second unload finds the flag already down and leaves the counter alone, so one opening
        // is counted back once.
        if (!reg.frmPipingSystemBuilderWindowExists) return;
        reg.frmPipingSystemBuilderWindowExists = false;
        reg.windowCounter -= 1;
    };
    window->Form_Load();
    QAction* metric = main.menuItem(QStringLiteral("Metric"));
    if (QAction* english = main.menuItem(QStringLiteral("English"))) english->setEnabled(true);
    if (metric) metric->setEnabled(true);
    window->MetricCheck()->setChecked(metric && metric->isChecked());
    r.windowCounter += 1;
    QMdiSubWindow* sub = main.addChildWindow(window);
    sub->resize(window->size());
    open = window;
    r.frmPipingSystemBuilderWindowExists = true;
    area->setActiveSubWindow(sub);
    window->show();
    return true;
}

} // namespace

frmPipingSystemBuilder* pipingSystemBuilderWindow() {
    return builderWindow().data();
}

void exportDesignToBuilder(CorvaneWindowManager& m, DesignModule& design) {
    Corvane& main = m.mainWindow();
    m.bringLoadsUpToDate(design);
    openBuilder(m);
    frmPipingSystemBuilder* builder = builderWindow().data();
    if (!builder || !m.registry().frmPipingSystemBuilderWindowExists) {
        MsgBox(&main, GetResourceText(16368), vbOKOnly);
        return;
    }
    const DesignSlot s = decodeDesignLinkId(design.myID());
    // The decoded slot is accepted only when the window found there is this very design; a
    // horizontal design in slot 2 gives {1, 2}. With no match the builder keeps the home and index
    // it had.
    for (int type = 0; type < 3 && s.valid(); ++type)
        if (kFormTypes[type] == s.kind && m.designWindow(s.kind, s.slot) == &design) {
            builder->designHome = &design;
            builder->pipingSystemBuilderIndex = {type, s.slot};
        }
    // Only contents there are can be overwritten.
    if (builder->model().CalculateModuleCircuits() > 0 &&
        MsgBox(&main, GetResourceText(13118), vbOKCancel | vbQuestion) != vbOK)
        return;
    // Raised before the click because the import runs inside that call and must already know that
    // the design is chosen.
    builder->externalImport = true;
    builder->btnImport_Click();
}

void installPipingSystemBuilderOpener(CorvaneWindowManager& manager) {
    CorvaneWindowManager* m = &manager;
    manager.setPipingSystemBuilderOpener([m] { return openBuilder(*m); });
    // The borehole window's Piping Builder button.
    frmBHDesign::pipingBuilderExport() = [m](frmBHDesign& window) { exportDesignToBuilder(*m, window); };
}

} // namespace cvn::app
