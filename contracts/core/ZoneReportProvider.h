#pragma once
// How a design window's project report reads the loads window it is linked
// to: the loads window as a zone report source (its zones, members and the
// texts of its controls at the moment of printing). The program installs
// the provider at start-up; without one a linked loads window that is not a
// zone report source itself adds nothing to the report.

#include <memory>

namespace cvn {

class LoadsModule;
class ZoneReportSource;

class ZoneReportProvider {
public:
    virtual ~ZoneReportProvider() = default;

    // The zone report source of that loads window, or none. It reads the
    // window and must not outlive it.
    virtual std::unique_ptr<ZoneReportSource> zoneReportSource(LoadsModule& loadsWindow) = 0;
};

// The installed provider, or none.
ZoneReportProvider* zoneReportProvider();
// Install the program's provider (null: none).
void setZoneReportProvider(ZoneReportProvider* provider);

} // namespace cvn
