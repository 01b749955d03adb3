#pragma once
// What a design of any kind says when its heat pumps carry less than a peak
// load: the units its zones hold, what they carry, the shortfall and that the
// results use the units' capacity. One statement for the borehole,
// horizontal and surface-water designs, at Calculate and on their results.

#include <QString>
#include <array>
#include <functional>
#include <vector>

namespace cvn {

struct DesignCommon;

// The heat pumps of a design's zones as the statement names them: each model
// with its number of units over the zones ("NV-024" × 2, "BWS-030" × 1), in
// the order the zones first name them; a zone's pump without a model name is
// named by its zone's title.
QString designUnitsText(const DesignCommon& d);

// The statement for one mode (0 cooling, 1 heating) whose units' capacity
// (kBtu/h) is below its peak load (kBtu/h), in kBtu/h or kW (text 19531);
// empty when the units carry the peak or the mode has no load. The texts
// come from text (the loaded language library when none is given).
QString unitsShortfallText(const DesignCommon& d, int mode, double capacity, double peakLoad, bool metric,
                           const std::function<QString(int)>& text = {});

// The statement for a mode with a load whose chosen catalogue units carry
// none of it because they have no ratings in that mode (a cooling-only or a
// heating-only unit: it gives the other mode its capacity): text 19743
// naming each such unit, one a line; empty when no chosen unit is so.
QString unitsWithoutRatingsText(const DesignCommon& d, int mode,
                                const std::function<QString(int)>& text = {});

// Why a mode with a load shows no figures of its units: the units chosen
// that have no ratings in it, named (unitsWithoutRatingsText), or that no
// heat pump is chosen for the loads (18250).
QString unitsNotComputedText(const DesignCommon& d, int mode, const std::function<QString(int)>& text = {});

// The message a Design Day run of any kind shows for its modes with a load
// and no heat pump data (modCalculations::MissingHeatPumpMessage: 9021,
// 19512 or 19513), by the COPs of its units; 0 when there is none, and when
// the units of every such mode are chosen units rated in the other mode
// alone: the run's unit notice names them (unitsWithoutRatingsText), and a
// second message would say what is not so, that no unit gives the mode a
// capacity.
int missingHeatPumpMessage(const DesignCommon& d, const std::array<double, 2>& peakLoad,
                           const std::array<double, 2>& heatPumpCOP);

// The words of missingHeatPumpMessage (empty when it is 0): where no mode
// has heat pump data (9021) and a zone of the design holds units that give
// no capacity in either mode (a pump typed by name, or one of a series the
// catalogue refused), the run names the first of them (noPumpDataText)
// rather than saying only that no pump data was found.
QString missingHeatPumpText(const DesignCommon& d, const std::array<double, 2>& peakLoad,
                            const std::array<double, 2>& heatPumpCOP);

// The statements of both modes, the modes without one left out.
std::vector<QString> unitsShortfallNotes(const DesignCommon& d, const double capacity[2],
                                         const double peakLoad[2], bool metric);

} // namespace cvn
