#pragma once
// What the borehole, horizontal and surface-water designs hold alike: the
// window's identity and file, the loads link, the design's own copy of the
// linked loads with the loads window's design conditions and totals, the
// project information, and the digest of the carried loads the design file
// keeps. Each kind's design inherits it, so the names are the same in all
// three (m_d.linkType, m_d.ZoneList, m_d.selectedZoneIndex ...). A new
// object is the empty state (numbers 0, flags off, texts empty); a kind whose
// new design starts elsewhere sets its values in its own constructor.
//
// Units: US customary (F, gpm per ton); totals as the loads window holds them
// (annual loads kBtu, peaks Btu/h, hours). Mode index 0 is cooling, 1 heating;
// series 0 the loads as entered, 1 the ground loop's share, 2 the
// supplemental unit's share.

#include "contracts/core/ProjectInformation.h"
#include "contracts/core/WindowKind.h"
#include "engineering/core/FluidsList.h"
#include "loads/core/LoadsSplitRecord.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <memory>
#include <vector>

namespace cvn {

class Zone; // loads/core/Zone.h

struct DesignCommon {
    // Copied and destroyed in DesignCommon.cpp: every source that copies one would
    // otherwise compile the copy of each of its members again.
    DesignCommon() = default;
    DesignCommon(const DesignCommon&);
    DesignCommon(DesignCommon&&) = default;
    DesignCommon& operator=(const DesignCommon&);
    DesignCommon& operator=(DesignCommon&&) = default;
    ~DesignCommon();

    using PerMode = std::array<double, 2>;
    using PerSeriesMode = std::array<std::array<double, 2>, 3>; // [series 0..2][mode]

    // ---- Identity and file ----
    int myID = 0;          // DesignLinkId: the link id the loads windows know this design by
    int Counter = 0;       // slot among the windows of the kind
    QString FileName;      // name and extension, no folder; "" never saved
    QString directoryName; // folder of the file, no closing separator
    bool currentFileCheck = false;

    // ---- Loads link ----
    QString linkType; // "frmZoneManage", "frmAvgBlock" or "" (not linked)
    WindowKind linkKind() const { return windowKindOfFormName(linkType); }
    int zoneNumber = 0; // the loads window's zone count at the last transfer
    int zoneCount = 0;  // zones taken into ZoneList (0..zoneCount-1)
    // The design's own copy of the zones, indexes 0..n after ReDimZoneList(n).
    std::vector<std::shared_ptr<Zone>> ZoneList;
    // ZoneList with indexes 0..n, every element empty (null); none for n < 0.
    void ReDimZoneList(int n) { ZoneList.assign(static_cast<size_t>(n < 0 ? 0 : n + 1), nullptr); }
    // The zone file of the loads (name, folder, and whether it was saved).
    QString workingZoneFile;
    QString workingZoneDirectory;
    bool workingFileCheck = false;
    // The first zone carries a year of hourly loads (kinds that carry them).
    bool includesHourlyData = false;
    // The hourly data file of the design's own hourly loads: the design keeps
    // it with its loads, whatever the loads windows read later.
    QString hourlyDataFileName;
    QString activeSeries;      // heat pump series: manufacturer name joined to series name
    int selectedZoneIndex = 0; // the loads window's selected zone at the last pull
    // Set while a pull shows the design conditions it took: the inlet boxes
    // then hand nothing back to the loads window.
    bool transferringLoads = false;
    // The loads window's totals at the last pull.
    PerSeriesMode peakSum{};    // Btu/h, the peaks (the pull takes peakMaxRef)
    PerSeriesMode totalSum{};   // kBtu
    PerSeriesMode peakMaxRef{}; // Btu/h
    PerSeriesMode hoursRef{};   // h
    // The hybrid split the loads window last applied to the loads this
    // design holds (kinds that carry a split, while their Hybrid On is on):
    // a reopened design has its loads split again by it, by its loads window
    // or, kept without one, by the design itself.
    LoadsSplitRecord loadsSplit;

    // ---- Project information ----
    ProjectInfo project;

    // ---- Design conditions the loads window shares ----
    double flowRate = 0.0; // loop flow, gpm per ton
    PerMode inletTemp{};   // heat pump entering fluid temperature, F

    // ---- The zone-file guard ----
    // The SHA-256 (64 lowercase hexadecimal digits) of the carried loads that
    // enter the calculation, as the design file stored it when it was saved;
    // empty when the file stored none (a file older than the digest).
    QByteArray loadsDigest;
};

// Water chosen as a design's fluid: no antifreeze, water's specific heat and
// its density from the fluid table.
template <class Design> void chooseWater(Design& d) {
    d.fluidType = 0;
    d.percentAntifreeze = 100;
    d.specificHeat = water::SpecificHeat;
    d.fluidDensity = water::Density;
}

// The fluid a new design of any kind starts with: water at 3 gpm per ton,
// at least 2.8 gpm cooling and 4.2 gpm heating, designed and freezing at
// 32 F, its properties by weight. The fluid's name and whether its data were
// found are each kind's own.
template <class Design> void startWithWater(Design& d) {
    chooseWater(d);
    d.flowRate = 3.0;
    d.freezingTemp = 32;
    d.minflowRate = {2.8, 4.2};
    d.designTemp = 32;
    d.viscosity = water::Viscosity;
    d.byWeightOn = true;
}

} // namespace cvn
