#pragma once
// The zone manager's summary picture: a line per zone and mode, and the
// building's peak load period, peak load, peak demand, total unit capacity
// and efficiency. While it shows, the zone list's commands are disabled.

#include "loads/core/ZoneManageSummary.h"
#include "loads/ui/ZoneManageControls.h"

#include <QAbstractButton>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QWidget>
#include <array>

namespace cvn {

class ZoneManageSummaryPane {
public:
    // The controls the summary shows and the commands it disables while it shows.
    struct Controls {
        QPointer<QWidget> picture;
        std::array<QPointer<QListWidget>, 2> zoneLists;
        // Per mode (0 cooling, 1 heating): the building's peak load period,
        // peak load, peak demand, total unit capacity and efficiency.
        std::array<QPointer<QLabel>, 2> peakLoadPeriod, peakLoad, peakDemand, totalCapacity, pumpCOP;
        // New, Copy, Remove, Renumber and Clear of the zone list.
        std::array<QPointer<QAbstractButton>, 5> listCommands;
        // The window's unit switch (checked: metric).
        QPointer<QAbstractButton> metricCheck;
    };

    ZoneManageSummaryPane(LoadsWindowData& data, const ZoneManageSelection& selection)
        : m_data(data), m_sel(selection) {}
    void bind(const Controls& controls) { m_c = controls; }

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

    bool metric() const { return m_c.metricCheck && m_c.metricCheck->isChecked(); }

    LoadsWindowData& m_data;
    const ZoneManageSelection& m_sel;
    Controls m_c;
    ZoneSummaryValues m_summary;
};

} // namespace cvn
