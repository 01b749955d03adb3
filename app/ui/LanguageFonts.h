#pragma once
// The language font set-up lives in common/ui, where the windows of other
// folders reach it; the main window uses it under its own namespace as well.

#include "common/ui/LanguageFonts.h"

namespace cvn::app {
using cvn::applyLanguageFonts;
using cvn::defaultGuiFaceName;
using cvn::LocalCharSet;
using cvn::shrinkToFit;
} // namespace cvn::app
