#pragma once
// File > New Surface Water Design: the surface water design windows, opened,
// registered and saved like the borehole windows, with the main window as
// their host.

namespace cvn {
class CorvaneWindowManager;
}

namespace cvn::app {

void installSurfaceWaterWindows(CorvaneWindowManager& manager);

} // namespace cvn::app
