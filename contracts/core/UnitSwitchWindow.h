#pragma once
// A tool window with its own unit switch (its Metric check box), which the
// main window's Metric and English commands set while the window is active.
// The design and loads windows have theirs in DesignModule and LoadsModule.

namespace cvn {

class UnitSwitchWindow {
public:
    virtual ~UnitSwitchWindow() = default;

    // Ticks (1, metric) or clears (0, English) the window's unit switch; a
    // switch that already holds the value runs nothing.
    virtual void setMetricCheck(int value) = 0;
};

} // namespace cvn
