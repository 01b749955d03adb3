#pragma once
// The zone manager's summary picture: a line per zone and mode, and the
// building's peak load period, peak load, peak demand, total unit capacity
// and efficiency. While it shows, the zone list's commands are disabled.

#include "loads/core/ZoneManageSummary.h"
#include "loads/ui/ZoneManageControls.h"

namespace cvn {

class ZoneManageSummaryPane {
public:
    ZoneManageSummaryPane(LoadsWindowData& data, LoadsPaneControls& pane, ZoneManageControls& controls);

    // Shows the summary (or, when it shows and the units are not being
    // switched, returns from it).
    void LOSummaryCommand_Click();
    void LOReturnFromSummaryCommand_Click();
    // Fills the summary again when it is open.
    void refreshOpenSummary();
    // The values of the last summary.
    const ZoneSummaryValues& summaryValues() const { return m_summary; }

private:
    void FillSummaryLists();
    ZoneRefs zones() const { return m_sel.zones(); }

    LoadsWindowData& m_data;
    LoadsPaneControls& m_pane;
    ZoneManageControls& m_c;
    ZoneManageSelection m_sel;
    ZoneSummaryValues m_summary;
};

} // namespace cvn
