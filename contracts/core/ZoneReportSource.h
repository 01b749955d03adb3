#pragma once
// What the reports read of the two loads windows, the Zone Manager
// (frmZoneManage) and the Average Block Loads window (frmAvgBlock).
//
// ZoneReportSource: both windows implement it; the zone reports (Print
// button of either window) read it, and the project reports of a design
// window reach it as the design window's linked loads window. The names
// follow the windows' own members and controls; a text is returned as the
// window shows it at the moment of printing (a box's text, a label's
// caption). Several names (kind, name, MetricCheck, ZoneList, LOZoneListCount,
// hybridModeOn, includesHourlyData, projectInformation) carry the same
// signature as in LoadsModule, so a window that implements both answers each
// of them once.
//
// ZoneManagerReportSource: what the project reports read of the zone manager
// (its heat pump page). AvgBlockReportSource: what the zone reports and the
// project reports read of the average block window only (its monthly table,
// design-day boxes, representative heat pump and load temperatures).

#include "contracts/core/ProjectInformation.h"
#include "contracts/core/WindowKind.h"

#include <QString>
#include <memory>

namespace cvn {

class Zone; // loads/core/Zone.h

class ZoneReportSource {
public:
    virtual ~ZoneReportSource() = default;

    // ZoneManager or AverageBlock.
    virtual WindowKind kind() const = 0;
    // "frmZoneManage" or "frmAvgBlock".
    virtual QString name() const = 0;
    // The zone report chosen in the zone report options (1 to 5, 0 cancelled);
    // 0 when the window is created, written by the options dialog only.
    virtual int LOPrintOption() const = 0;
    virtual void setLOPrintOption(int option) = 0;
    // The zone list: its number of entries, the text of entry i (from 0) and
    // the zone shown as entry i (every zone carries its heat pump).
    virtual int LOZoneListCount() const = 0;
    virtual QString LOZoneListText(int index) const = 0;
    virtual std::shared_ptr<Zone> ZoneList(int index) const = 0;
    // 1 when the window shows metric units.
    virtual int MetricCheck() const = 0;
    virtual bool hybridModeOn() const = 0;
    virtual bool includesHourlyData() const = 0;
    // The name of the zone file the window works on (LOWorkingZoneText).
    virtual QString LOWorkingZoneText() const = 0;
    // Whether the days-per-week box (LODaysperWeekText) is visible.
    virtual bool LODaysperWeekTextVisible() const = 0;
    // The design heat pump inlet temperature boxes, mode 0 cooling, 1 heating.
    virtual QString LOInletTempText(int mode) const = 0;
    // The project information (name, designer, dates, client, address ...).
    virtual ProjectInfo projectInformation() const = 0;
};

// The zone manager as the project reports read it (heat pump page).
class ZoneManagerReportSource {
public:
    virtual ~ZoneManagerReportSource() = default;
    virtual QString HPManufacturerCombo() const = 0;
    virtual QString HPSeriesCombo() const = 0;
    // Design inlet load temperatures, element 0 water-to-air cooling, 1
    // water-to-air heating, 2 water-to-water cooling, 3 water-to-water heating,
    // as shown ("###0.0"), and their unit captions.
    virtual QString HPLoadInletText(int index) const = 0;
    virtual QString HPLoadInletUnitsLabel(int index) const = 0;
};

// The average block window as the reports read it.
class AvgBlockReportSource {
public:
    virtual ~AvgBlockReportSource() = default;
    // The monthly table: index 0 to 11 the cooling months, 12 the yearly
    // cooling value, 13 to 24 the heating months, 25 the yearly heating value;
    // lblTotal the totals, lblPeak the peaks (12 and 25: hours at peak).
    virtual QString lblTotal(int index) const = 0;
    virtual QString lblPeak(int index) const = 0;
    // Recomputes the yearly totals and peak maxima and rewrites lblTotal(12)
    // and lblTotal(25).
    virtual void calculateTotalsAndPeakMax() = 0;
    // Design-day boxes: 0 to 3 the heat gains of the four time blocks, 4 to 7
    // the heat losses; the hours boxes by mode; the days-per-week box.
    virtual QString LOGainsText(int index) const = 0;
    virtual QString LOHoursText(int mode) const = 0;
    virtual QString LODaysperWeekText() const = 0;
    // The representative heat pump's manufacturer and series boxes.
    virtual QString LOMfgCombo() const = 0;
    virtual QString LOSeriesCombo() const = 0;
    // Load-side entering air and water temperatures by mode, °F.
    virtual double inletLoadAirTemp(int mode) const = 0;
    virtual double inletLoadWaterTemp(int mode) const = 0;
    // Unit captions of the inlet load temperatures, elements 0 to 3.
    virtual QString LOInletLoadsUnitsLabel(int index) const = 0;
};

} // namespace cvn
