#pragma once
// The loads a design's calculation reads. A design linked to an open loads
// window reads that window's loads; a design that keeps its own zones (its
// loads window closed with the zones kept, or a saved design opened again
// without its loads window) reads those. Every method then runs on the same
// loads whether a loads window is open or not.

#include "contracts/core/WindowKind.h"
#include "loads/core/LoadsModel.h"
#include "loads/core/LoadsSplitRecord.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace cvn {

class Zone;
struct DesignCommon;

// The zones a design holds itself, as its calculation reads them.
struct KeptLoads {
    std::vector<std::shared_ptr<Zone>> zones; // the design's zones in order, empty slots left out
    bool includesHourlyData = false;          // the first zone carries a year of hourly loads
    double flowRate = 3.0;                    // loop flow, gpm per ton of peak load
};

// The first zoneNumber zones of a design's zone list with its hourly flag and loop flow.
KeptLoads keptLoadsOf(const std::vector<std::shared_ptr<Zone>>& zoneList, int zoneNumber,
                      bool includesHourlyData, double flowRate);

// The hybrid split of the zones a design keeps (holding their loads as
// entered), as their loads window would split them: the zones take the split
// loads, the design the totals the split leaves (the peaks in peakSum too);
// the caller keeps the record with the design. False, changing nothing,
// without a split to apply or without zones; a zone that cannot be split
// raises its error.
bool splitKeptLoads(DesignCommon& d, const LoadsSplitRecord& split);

// The zones a design keeps back to their loads from before a split (as
// entered), the ground loop carrying the whole load again and nothing left
// for the supplemental side.
void restoreKeptLoadsBeforeSplit(DesignCommon& d, bool designDaySplit);

class LoadsSource;

// The split a hybrid Update makes of the zones a design keeps, by the shares
// the ground loop keeps of the totals and peaks (cooling, heating): several
// zones are split as a Zone Manager splits them, a single one of block loads
// as the Average Block Loads window does, unless the design's last split was
// a Zone Manager's.
LoadsSplitRecord keptLoadsSplit(const LoadsSource& loads, LoadsSplitBy lastSplitBy, bool designDay,
                                const double totalFraction[2], const double peakFraction[2]);

enum class LoadsOrigin {
    None,         // no loads window linked and open, and no zones kept
    LinkedWindow, // the linked, open loads window
    Kept,         // the zones the design holds itself
};

class LoadsSource {
public:
    LoadsSource() = default; // no loads

    // The loads of the linked, open loads window of the given kind (its
    // model; a caller that reads no block loads of it may give none).
    static LoadsSource linkedWindow(LoadsModel* window, WindowKind kind);
    // The design's own zones; no loads when it holds none.
    static LoadsSource kept(KeptLoads loads);
    // The linked loads window when it is open, else the design's own zones.
    static LoadsSource choose(bool linkedOpen, WindowKind linkedKind, LoadsModel* window, KeptLoads kept);

    LoadsOrigin origin() const { return m_origin; }

    // Block loads: one zone of monthly totals and peaks (and a year of hourly
    // loads when the loads include them), what the monthly and hourly
    // simulations run on. An Average Block Loads window holds them, and so
    // does a design that keeps a single zone. A Zone Manager's zones, linked
    // or kept, are no block loads.
    bool carriesBlockLoads() const;
    // The block loads, none when the source carries none. Kept loads are read
    // as the Average Block Loads window reads its own: the block zone is the
    // first zone, its pump the representative one (its series read from the
    // heat pump catalogue), the loop flow the design's.
    LoadsModel* blockLoads();
    // The block loads include a year of hourly loads.
    bool includesHourlyData() const;
    // Zones that are no block loads (a Zone Manager's, linked or kept), as
    // the design holds them, read as their loads window reads them (each
    // zone's series read from the heat pump catalogue); none for block loads
    // or without zones.
    LoadsModel* zoneLoads();

private:
    LoadsOrigin m_origin = LoadsOrigin::None;
    WindowKind m_kind = WindowKind::None;
    LoadsModel* m_window = nullptr;
    KeptLoads m_keptLoads;
    std::shared_ptr<LoadsModel> m_kept;  // made at the first blockLoads()
    std::shared_ptr<LoadsModel> m_zones; // made at the first zoneLoads()
};

// The loads a design's Calculate reads: the linked loads window's when it is
// open (its model, given for an Average Block Loads window), else the zones
// the design keeps.
LoadsSource designLoadsSource(const DesignCommon& d, bool linkedOpen, LoadsModel* linkedModel);

// A hybrid Update of a design with no loads to split (no loads window linked
// and open, no zones kept) is refused as Calculate refuses a design without
// loads (noLoadsRefusalText); none when there are loads to split.
std::optional<QString> noLoadsToSplitRefusal(const LoadsSource& loads);

// What a Design Day run of any kind tells once about the heat pumps of its
// block loads: the block zone's source flow per unit and the design's
// entering temperatures beyond the representative pump's ratings
// (LoadsModel::designPumpNotes), or of its zones' units when they are no
// block loads (LoadsModel::zonePumpNotes).
std::vector<QString> designDayPumpNotes(LoadsSource& loads, const std::array<double, 2>& inletTemp,
                                        bool metric);

} // namespace cvn
