#include "borehole/core/FluidTemperaturesShown.h"

#include "borehole/core/BoreholeInputRules.h"
#include "common/core/Units.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace cvn {

UnitTemperatures shownUnitTemperatures(const BoreholeDesign& d, int m) {
    const size_t side = size_t(m);
    switch (d.timeModeValue) {
    case 1:
        return {d.inletPkMaxMin[side][0], d.outletPkMaxMin[side]};
    case 2:
        return {d.inletAvgMaxMin[side][0], d.outletAvgMaxMin[side]};
    default:
        return {d.inletTemp[side], d.unitOutletTemp[side]};
    }
}

std::vector<FluidTemperature> shownFluidTemperatures(const BoreholeDesign& d, bool seriesMetric) {
    const bool timeStep = d.timeModeValue != 0;
    std::vector<FluidTemperature> shown;
    for (int m = 0; m < 2; ++m) {
        // Design Day works out a side only where it has a load; a time-step
        // run's extremes are its own on both sides.
        if (!timeStep && !(d.peakLoad[m] > 0)) continue;
        const UnitTemperatures t = shownUnitTemperatures(d, m);
        const bool lowest = timeStep && m == 1; // the heating side shows the run's coldest
        shown.push_back({fluidTemperatureName(FluidPoint::HeatPumpInlet, m, lowest), t.inlet, m});
        shown.push_back({fluidTemperatureName(FluidPoint::HeatPumpOutlet, m, lowest), t.outlet, m});
    }
    if (!timeStep) return shown;
    // The steps of the tables and graphs (index 0 holds none).
    const auto lowestStep = [&](const SharedSeries<double>& series) {
        double low = std::numeric_limits<double>::infinity();
        const size_t last = std::min(series.size(), size_t(std::max(d.numberOfTimeSteps, 0)) + 1);
        for (size_t i = 1; i < last; ++i)
            if (std::isfinite(series[i]))
                low = std::min(low, seriesMetric ? units::cToF(series[i]) : series[i]);
        return low;
    };
    const struct {
        const SharedSeries<double>* series;
        FluidPoint point;
    } steps[] = {{&d.EWTIn, FluidPoint::HeatPumpInlet},
                 {&d.MinEWTIn, FluidPoint::HeatPumpInlet},
                 {&d.MaxEWTIn, FluidPoint::HeatPumpInlet},
                 {&d.ExWTIn, FluidPoint::HeatPumpOutlet},
                 {&d.TfIn, FluidPoint::MeanFluid}};
    for (const auto& s : steps) {
        const double low = lowestStep(*s.series);
        if (std::isfinite(low)) shown.push_back({fluidTemperatureName(s.point, 1, true), low, 1});
    }
    return shown;
}

std::optional<QString> freezingFluidText(const BoreholeDesign& d, bool metric, bool seriesMetric) {
    const std::vector<FluidTemperature> temperatures = shownFluidTemperatures(d, seriesMetric);
    const auto coldest = std::min_element(
        temperatures.begin(), temperatures.end(),
        [](const FluidTemperature& a, const FluidTemperature& b) { return a.valueF < b.valueF; });
    const int side = coldest == temperatures.end() ? 1 : coldest->side;
    const InputRule inlet = boreholeRule(side == 0 ? BhInput::CoolingInlet : BhInput::HeatingInlet);
    const QString change = boreholeLoadsRules(d).inletIsInput
                               ? raiseInputsText(inlet.name, boreholeRule(BhInput::FlowRate).name)
                               : addBoresText(boreholeRule(BhInput::GroundTemperature).name);
    return freezingFluidNotice(fluidOf(d), temperatures, change, inlet, metric);
}

} // namespace cvn
