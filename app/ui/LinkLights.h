#pragma once
// The link lights' animation lives in common/ui, where the design and loads
// windows of other folders reach it; the main window uses it under its own
// namespace as well.

#include "common/ui/LinkLights.h"

namespace cvn::app {
using cvn::AnimateLinkLights;
using cvn::waitProcessingEvents;
} // namespace cvn::app
