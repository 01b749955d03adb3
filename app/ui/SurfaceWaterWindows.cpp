// The opener of File > New Surface Water Design.
#include "app/ui/SurfaceWaterWindows.h"

#include "app/ui/CorvaneWindowManager.h"
#include "app/ui/MainWindowHosts.h"
#include "surfacewater/ui/frmSWDesign.h"

namespace cvn::app {

// Gives the manager the create, load and opened-check callbacks of the surface water kind. The
// last two cast the plain QWidget statically, so they may only be given windows that create made.
void installSurfaceWaterWindows(CorvaneWindowManager& manager) {
    CorvaneWindowManager::DesignFactory f;
    f.create = [](CorvaneWindowManager& m) -> QWidget* { return new frmSWDesign(m.hosts().designHost()); };
    f.load = [](QWidget* w) { static_cast<frmSWDesign*>(w)->Form_Load(); };
    f.loadedOk = [](QWidget* w) { return static_cast<frmSWDesign*>(w)->openedOk(); };
    manager.setDesignFactory(DesignKind::SurfaceWater, std::move(f));
}

} // namespace cvn::app
