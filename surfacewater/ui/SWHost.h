#pragma once
// The surface water window's host: the design windows' one host interface
// (designframe/ui/DesignWindowHost.h), under the names the surface water folder uses.

#include "designframe/ui/DesignWindowHost.h"

namespace cvn {

using SWHost = DesignWindowHost;
using SWCommand = DesignCommand;
using SurfaceWaterReport = DesignReport;

// A surface water window without a main window saves only to the file it
// has (Save As is the main window's).
struct StandaloneSWHost : StandaloneDesignWindowHost {
    StandaloneSWHost() { asksForFileName = false; }
};

} // namespace cvn
