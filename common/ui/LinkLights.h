#pragma once
// The link lights of a design or loads window: a light runs across the four
// light positions (images imgLinkLight 0, 2, 4 and 6) as a sign that work is
// going on, while the user interface keeps handling its events.
//
// A window's light images are child widgets named "imgLinkLight_<index>".

#include <functional>

class QWidget;

namespace cvn {

// Waits the given seconds while the user interface processes its events as
// they come (no sleep that would hold them up, and no busy processor: it
// blocks until the next event or the end of the wait on a steady clock).
void waitProcessingEvents(double seconds);

// Mode 0: lights 0, 2, 4, 6 in turn, each shown for 0.03 s; mode 1: lights
// 6, 4, 2, 0, each for 0.05 s; any other mode does nothing. Afterwards every
// one of the four images is visible exactly when it was before. A window
// without the four images raises error 340 (control array element missing)
// and changes nothing.
void AnimateLinkLights(QWidget* window, int mode,
                       const std::function<void(double)>& wait = waitProcessingEvents);

} // namespace cvn
