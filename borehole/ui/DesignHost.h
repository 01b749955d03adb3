#pragma once
// The borehole window's host: the design windows' one host interface
// (designframe/ui/DesignWindowHost.h), under the names the borehole folder uses.

#include "designframe/ui/DesignWindowHost.h"

namespace cvn {

using DesignHost = DesignWindowHost;
using HostCommand = DesignCommand;
using BoreholeReport = DesignReport;
using StandaloneDesignHost = StandaloneDesignWindowHost;

} // namespace cvn
