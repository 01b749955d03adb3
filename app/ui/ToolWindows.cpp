// The openers of the Tools menu's calculators and of the heat pump catalogue editor.
#include "app/ui/ToolWindows.h"

#include "app/ui/Corvane.h"
#include "app/ui/CorvaneWindowManager.h"
#include "heatpumps/ui/frmHPEdit.h"
#include "tools/ui/frmCoaxial.h"
#include "tools/ui/frmDiffusivityCalc.h"
#include "tools/ui/frmEqvHoursCalc.h"
#include "tools/ui/frmGridBuilder.h"
#include "tools/ui/frmPumpPowerCalc.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

namespace cvn::app {

namespace {

// Brings the open calculator forward, or creates one, registers it and shows
// it in the main window's unit system.
template <typename Window, typename Setup>
bool openCalculator(CorvaneWindowManager& m, QPointer<Window>& open, bool WindowRegistry::*exists,
                    Setup setup) {
    // Opens calculators and the heat pump editor through one shared template. Each opener is a
    // mutable lambda that keeps a QPointer to its own window from one call to the next. The
    // registry holds an exists flag for each window and one windowCounter for them all; opening
    // sets the flag and adds one, and the window's onUnload callback takes both back. The setup
    // callback passed to the template ties the new window to the manager before it is shown.
    Corvane& main = m.mainWindow();
    WindowRegistry& r = m.registry();
    QMdiArea* area = main.mdiArea();
    // Both tests count: the QPointer turns null when the window is destroyed, while the flag
    // already drops at unload. A window that is unloaded but not yet deleted is therefore not
    // brought forward, and a new one is made.
    if (open && r.*exists) {
        if (auto* sub = qobject_cast<QMdiSubWindow*>(open->parentWidget())) area->setActiveSubWindow(sub);
        open->setFocus();
        return true;
    }
    auto* window = new Window;
    // Runs before the window joins the main window and before its first Form_Activate, so the
    // callbacks set here are in place by then.
    setup(*window);
    window->onUnload = [&m, exists] {
        WindowRegistry& reg = m.registry();
        // Makes a second unload call do nothing, so windowCounter goes down once for each window
        // opened.
        if (!(reg.*exists)) return;
        reg.*exists = false;
        reg.windowCounter -= 1;
    };
    QAction* metric = main.menuItem(QStringLiteral("Metric"));
    if (QAction* english = main.menuItem(QStringLiteral("English"))) english->setEnabled(true);
    if (metric) metric->setEnabled(true);
    // Without a Metric menu item the box is left unchecked, the same as when that item is not
    // ticked.
    window->MetricCheck()->setChecked(metric && metric->isChecked());
    QMdiSubWindow* sub = main.addChildWindow(window);
    // The signal comes for whichever subwindow becomes active, and with null when none is, hence
    // the test. The window is the connection's context, so the connection ends with it.
    QObject::connect(area, &QMdiArea::subWindowActivated, window, [window](QMdiSubWindow* active) {
        if (active && active->widget() == window) window->Form_Activate();
    });
    open = window;
    r.*exists = true;
    r.windowCounter += 1;
    area->setActiveSubWindow(sub);
    // The activation just above can already have run this through the signal, so Form_Activate has
    // to bear being run twice in a row.
    window->Form_Activate();
    return true;
}

} // namespace

void installCalculatorOpeners(CorvaneWindowManager& manager) {
    CorvaneWindowManager* m = &manager;
    CorvaneWindowManager::CalculatorOpeners openers;
    openers.diffusivity = [m, open = QPointer<tools::frmDiffusivityCalc>()]() mutable {
        return openCalculator(*m, open, &WindowRegistry::frmDiffusivityCalcExists,
                              [m](tools::frmDiffusivityCalc& w) {
                                  w.showSoilTables = [m] { m->mainWindow().SoilProperties_Click(); };
                              });
    };
    openers.eqvHours = [m, open = QPointer<tools::frmEqvHoursCalc>()]() mutable {
        return openCalculator(
            *m, open, &WindowRegistry::frmEqvHoursCalcExists, [m](tools::frmEqvHoursCalc& w) {
                // The loads windows' hours transfer reads the factor from here.
                w.partLoadFactorCalculated = [m](double factor) { m->registry().transferPLFm[0] = factor; };
                // The manager gets this pointer during setup, before the window is registered as
                // open.
                m->setEqvHoursCalculator(&w);
            });
    };
    openers.pumpPower = [m, open = QPointer<tools::frmPumpPowerCalc>()]() mutable {
        return openCalculator(*m, open, &WindowRegistry::frmPumpPowerCalcExists,
                              [](tools::frmPumpPowerCalc&) {});
    };
    openers.gridBuilder = [m, open = QPointer<tools::frmGridBuilder>()]() mutable {
        return openCalculator(*m, open, &WindowRegistry::frmGridBuilderExists, [m](tools::frmGridBuilder& w) {
            QWidget* window = &w;
            w.exportGrid = [m, window](const tools::GridHandOver& handOver) {
                m->exportGridToDesign(window, handOver.gridFile, handOver.metres);
            };
        });
    };
    openers.coaxial = [m, open = QPointer<tools::frmCoaxial>()]() mutable {
        return openCalculator(*m, open, &WindowRegistry::frmCoaxialExists, [](tools::frmCoaxial&) {});
    };
    manager.setCalculatorOpeners(std::move(openers));
}

void installHeatPumpEditorOpener(CorvaneWindowManager& manager) {
    CorvaneWindowManager* m = &manager;
    manager.setHeatPumpEditorOpener([m, open = QPointer<cvn::frmHPEdit>()]() mutable {
        // The write callback is set before Form_Load, so a catalogue written during loading would
        // also reach the manager. Form_Load itself runs before the unit check box is set.
        return openCalculator(*m, open, &WindowRegistry::HPEditWindowExists, [m](cvn::frmHPEdit& w) {
            w.onCatalogueWritten = [m] { m->heatPumpCatalogueWritten(); };
            w.Form_Load();
        });
    });
}

} // namespace cvn::app
