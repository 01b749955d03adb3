#pragma once
// The horizontal window's host: the design windows' one host interface
// (designframe/ui/DesignWindowHost.h), under the names the horizontal folder uses.

#include "designframe/ui/DesignWindowHost.h"

namespace cvn::hz {

using HZDesignHost = DesignWindowHost;
using HorizontalReport = DesignReport;
using StandaloneHZDesignHost = StandaloneDesignWindowHost;

} // namespace cvn::hz
