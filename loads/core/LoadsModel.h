#pragma once
// The loads of a loads window as the engines read them. Each loads window
// (the Zone Manager and the Average Block Loads window) owns one and edits
// it; a linked design window receives it through the loads contract
// (LoadsModule::model()) and its calculation reads the zones, the block,
// monthly and hourly loads, the hybrid shares and the representative heat
// pump from it, with no window in between.

#include "heatpumps/core/PumpCatalogueTarget.h"
#include "heatpumps/core/PumpDuty.h"
#include "heatpumps/core/PumpRecords.h"
#include "loads/core/AvgBlockHybrid.h"
#include "loads/core/LoadsWindowData.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace cvn {

class PumpMessageSink;
class PumpBeyondNotes;

class LoadsModel {
public:
    // Copied and destroyed in LoadsModel.cpp: every source that copies one would
    // otherwise compile the copy of each of its members again.
    LoadsModel() = default;
    LoadsModel(const LoadsModel&);
    LoadsModel(LoadsModel&&) = default;
    LoadsModel& operator=(const LoadsModel&);
    LoadsModel& operator=(LoadsModel&&) = default;
    ~LoadsModel();

    // The zones, the zone file, the design conditions, the hourly-data and
    // hybrid state (US units).
    LoadsWindowData data;
    // The block zone's hybrid split (Average Block Loads window).
    AvgBlockLoads hybrid;
    // The catalogue lists the window has read: side 0 the series of the
    // zones' pumps, side 1 the series shown for selection.
    PumpCatalogueLists catalogue;
    // The zone list entries the user has selected, in list order.
    std::vector<int> selectedZones;
    // Where the catalogue reader reports a missing or bad series file; none
    // reads silently.
    PumpMessageSink* pumpMessages = nullptr;
    // Reads the manufacturer list into catalogue, once, when a zone's pump is
    // first looked for in it (findZonePump); none where the list is read
    // already. A run whose zones carry typed pumps or no units reads none.
    std::function<void(PumpCatalogueLists&)> readManufacturerList;

    // The zone held at index; null for an empty slot or an index outside the list.
    std::shared_ptr<Zone> zone(int index) const;
    // The Average Block Loads window's block zone (zone 0).
    std::shared_ptr<Zone> blockZone() const { return zone(0); }
    int zoneNumber() const { return data.zoneNumber; }
    // Why the loads cannot reach an engine: the first input of the loop
    // conditions or of a zone its rule refuses, naming it; none when all pass.
    std::optional<QString> inputRefusal(bool metric = false) const;
    bool includesHourlyData() const { return data.includesHourlyData; }

    // The block zone's loads: monthly totals (kBtu) and peaks (Btu/h),
    // month 0..11 and mode 0 cooling, 1 heating; hourly loads (kBtu/h) for
    // hours 0..8759; the annual totals of the monthly table (kBtu). All 0
    // without a block zone.
    double monthlyTotal(int month, int mode) const;
    double monthlyPeak(int month, int mode) const;
    double hourlyLoad(int hour, int mode) const;
    std::array<double, 2> yearTotals() const;

    // The representative heat pump: the catalogue pump of the first selected
    // zone whose pump the catalogue holds (its series is read when it is not
    // in memory), copied as the design windows simulate with it
    // (activePumpCopy). None when no selected zone has one, or when the
    // zone shown (the first selected) carries a custom pump. A selected
    // zone's catalogue pump that cannot be read (its series file missing or
    // refused, or without that pump) is named in unreadPump, with why.
    std::optional<pump> representativePump();
    std::optional<QString> unreadPump;
    // When it gives none because the zone shown carries a custom pump with a
    // name and units: the run's words that it has no data of those units.
    std::optional<QString> noPumpData;

    // The representative pump's units of the block zone at one step of a run:
    // each mode's one evaluation at a source entering temperature (°F) for
    // its load (kBtu/h of all units), with the window's loop flow
    // (avgBlockUnitsAtStep): what they carry, the power they draw for it and
    // their capacity there. The evaluator shares the block zone and keeps the
    // loop flow it was made with, so a run may go on using it after the
    // window has closed; without a block zone it gives nothing. Conditions
    // outside the pump's ratings take the nearest rated point and are noted
    // in notes (when given), for the run to tell once.
    using Performance = std::function<PumpSteps(double enteringTemp, double coolingLoad, double heatingLoad)>;
    Performance performance(const pump& representative, std::shared_ptr<PumpBeyondNotes> notes = {}) const;

    // What the first selected zone's units meet outside the representative
    // pump's ratings at a design's conditions (its source flow per unit, and
    // the design's entering temperatures, °F, of the modes with a load), as
    // the notices a design run shows once.
    std::vector<QString> designPumpNotes(const std::array<double, 2>& inletTemp, bool metric = false);
    // The same into a run's notes, the entering temperatures left out when
    // none are given (a time-step run notes those as they come).
    void noteDesignPump(PumpBeyondNotes& notes, const std::array<double, 2>* inletTemp, bool metric);

    // What the units of every zone with a catalogue pump meet outside their
    // pump's ratings at a design's source entering temperatures (°F), as the
    // Zone Manager evaluates them (zonePumpUnits): the notices a design run
    // on zones shows once.
    std::vector<QString> zonePumpNotes(const std::array<double, 2>& inletTemp, bool metric = false);

    // The catalogue index (side 0) of the zone's pump, reading the zone's
    // series when another one is in memory; -1 when the series holds no pump
    // of that name.
    int findZonePump(int zoneIndex);

private:
    QString m_lastReadMessage; // what the catalogue reader said when findZonePump read a series
};

// The run's words that it has no data of a zone's units (text 20612, naming
// the model and the number of units); none for a pump that names no unit
// (no name, "(Select)", "No Pump", no units).
std::optional<QString> noPumpDataText(const MiniPump& p);

} // namespace cvn
