#pragma once
// The opener of File > New Thermal Conductivity: the single conductivity
// window, its test graph window and its report.

namespace cvn {
class CorvaneWindowManager;
}

namespace cvn {
class frmConductivity;
}

namespace cvn::app {

void installConductivityOpener(CorvaneWindowManager& manager);

struct WindowRegistry;

// The conductivity report of a window, shown in a preview window.
void showConductivityReport(frmConductivity& window, const WindowRegistry& registry);

} // namespace cvn::app
