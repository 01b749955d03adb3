#pragma once
// What the monthly and hourly simulations share: the heat pump evaluation
// they ask for at every step, the extreme temperatures they track, and the
// checks that refuse a run before its first step.

#include "borehole/core/FieldResponse.h"
#include "common/core/Units.h"
#include "heatpumps/core/PumpDuty.h"

#include <QString>
#include <array>
#include <functional>
#include <optional>

namespace cvn::bh {

// The block zone's heat pump units at one step for the cooling and heating
// loads given (kBtu/h of the whole field): each mode's one evaluation at the
// step's entering water temperature (F), what they carry of its load, the
// power (kW) they draw for it and their capacity there. Empty when the run
// has no pump. A run's power, demand, energy and efficiencies are read from
// these evaluations alone.
using PumpPower = PumpSteps;
using PumpEvaluator = std::function<PumpPower(double enteringTemp, double coolingLoad, double heatingLoad)>;

// Extremes of a run: index 0 the maximum, 1 the minimum; in the inlet tables
// column 0 holds the temperature (F) and column 1 the step at which it occurred.
struct RunExtremes {
    double inletAvgMaxMin[2][2] = {{0, 0}, {0, 0}};
    double inletPkMaxMin[2][2] = {{0, 0}, {0, 0}};
    double outletAvgMaxMin[2] = {0, 0};
    double outletPkMaxMin[2] = {0, 0};

    // Every temperature T0, the steps 0.
    static RunExtremes startingAt(double t0);
    // The field carried the loads: every inlet temperature within 0 to 212 F
    // (the range a heat pump and the sizing take), every outlet temperature
    // within -58 to 302 F (-50 to 150 C) and every seasonal COP a finite
    // number of 0 or more. Otherwise the run has no result to show.
    bool carried(const double seasonalCOP[2]) const;

    bool operator==(const RunExtremes&) const = default;
};

// A run refused before its first step: the resource text to show (id > 0) or
// a literal text (id 0).
struct Refusal {
    int resourceId = 0;
    QString literal;
    QString text() const; // the resource text, or the literal
};

// Ground constants of a run.
constexpr double SquareFeetPerDayPerSquareMetrePerSecond = units::SqftDayPerSqmSecond;
constexpr double SimulationPi = 3.1415926535;
using units::KbtuhPerKw;

// ts = Hm^2 / (9 alpha), Hm = 0.3048 H (ft to m), alpha = diffusivity / 930001.85856.
double fieldTimeScale(double boreLengthFt, double diffusivityFt2PerDay);

// Fluid capacity rate C = V rho cp 60 0.1337 (Btu/(h F)).
double fluidCapacityRate(double flowGpm, double density, double specificHeat);

} // namespace cvn::bh
