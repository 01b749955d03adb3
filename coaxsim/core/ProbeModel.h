#pragma once
// The coaxial probe model: one probe of the field cut into 60 cells (annulus,
// inner channel, inner and outer pipe wall, grout, five soil rings), the six
// lumped volumes of the brine loop, the plant that draws the building's loads,
// the ground response of the field by g-function superposition and the
// monthly energy integrals. The continuous states are integrated by the
// solver; the discrete values change only at the time events the model
// announces (month boundaries, the end of the long-term phase, the peak days
// and the run-time cycles of the plant).

#include "coaxsim/core/ProbeParameters.h"

#include <array>
#include <vector>

namespace cvn::coaxsim {

// The fluid temperatures (C) a run may reach; a run stops where the loop's
// fluid leaves them rather than go on to absurd temperatures.
inline constexpr double FluidTemperatureMin = -50.0;
inline constexpr double FluidTemperatureMax = 150.0;

// The coefficient of performance a run takes from the heat pump's curves
// (heating: heat delivered over power drawn; cooling: heat removed over
// power drawn). Below 1.5 no heat pump runs at all (at 1 or less in heating
// the ground would have to take heat while the building is heated), above
// 15 none is built: a COP outside makes the plant's power no real one (a
// curve of 1E+09 gives a heat pump energy of a millionth of the heat), so
// the input file is refused where its curves give one at the start
// temperature, and a run stops where the fluid takes them outside.
inline constexpr double CopMin = 1.5;
inline constexpr double CopMax = 15.0;

enum class PlantMode { Heating, Cooling };
// The first input file line of a mode's curves (capacity factors and
// coefficients, then power factors and coefficients: twelve lines).
inline constexpr int firstCurveLine(PlantMode mode) {
    return mode == PlantMode::Heating ? 127 : 139;
}
inline constexpr int CurveLineCount = 12;

// Capacity and power that a mode's curves give at the fluid temperature t
// (C): u[123..128] and u[129..134] in heating, u[135..146] in cooling.
struct CurvePoint {
    double capacity = 0, power = 0;
    double cop() const { return capacity / power; }
};
CurvePoint curvePoint(const ModelInputs& u, PlantMode mode, double t);
// How far a COP lies inside CopMin .. CopMax (negative outside or not a number).
double copMargin(double cop);

// The 16 model outputs, in output order.
struct ModelOutputs {
    double t = 0, Q_flow_heat = 0, dT = 0, Q_heat = 0, Q_cool = 0, Rb = 0, n = 0, t_out = 0, t_in = 0,
           COP_heat = 0, COP_cool = 0, Q_flow_specific = 0, t_start_interCool = 0, t_start_interHeat = 0,
           P_heat = 0, P_cool = 0;
    std::array<double, 16> values() const {
        return {t,
                Q_flow_heat,
                dT,
                Q_heat,
                Q_cool,
                Rb,
                n,
                t_out,
                t_in,
                COP_heat,
                COP_cool,
                Q_flow_specific,
                t_start_interCool,
                t_start_interHeat,
                P_heat,
                P_cool};
    }
};
inline constexpr int OutputCount = 16;

// Values that change only at events.
struct DiscreteState {
    double Temp_Off = 0;
    bool tempOffSet = false;
    double Q_flow_max = 0, Q_flow_min = 0;
    int month_max = 1, month_min = 1;
    double last_month = 1;
    double t_start_interHeat = 0, t_start_interCool = 0;
    double etare = 0, etare_chiller = 0;
    bool peakDaysSet = false;
};

// The relations of the model as they hold between two events.
struct ModelMode {
    int month = 0;                 // month table value (0 before the end of the long-term phase)
    bool longTerm = true;          // time < t_end_longterm
    bool upToEndOfLongTerm = true; // time <= t_end_longterm
    int integralPhase = 0;         // 0 long-term, 1 recorded years, 2 afterwards
    bool statistics = false;       // the statistics year runs
    bool monthlyLoadOn = false;
    bool heatan = false, coolan = false;
    bool fieldGFunction = false; // ln(t/ts) >= -15
};

// State layout: five energy integrals, six loop volumes, then ten states per
// depth cell so that the Jacobian stays within a narrow band.
namespace state {
inline constexpr int Q_heat = 0, Q_cool = 1, P_heat = 2, P_cool = 3, derQ = 4;
inline constexpr int Pump = 5, Distributor = 6, Collector = 7, Vessel = 8, Valve = 9, Water = 10;
inline constexpr int FirstCell = 11, PerCell = 10;
// Annulus cell k (1..60, from the top) and the inner-channel cell beside it.
inline constexpr int annulus(int k) {
    return FirstCell + PerCell * (k - 1);
}
// Inner-channel cell j (1..60, from the bottom) lies beside annulus cell 61 - j.
inline constexpr int channel(int j) {
    return FirstCell + PerCell * (60 - j) + 1;
}
inline constexpr int innerWall(int k) {
    return FirstCell + PerCell * (k - 1) + 2;
}
inline constexpr int outerWall(int k) {
    return FirstCell + PerCell * (k - 1) + 3;
}
inline constexpr int grout(int k) {
    return FirstCell + PerCell * (k - 1) + 4;
}
inline constexpr int ring(int r, int k) {
    return FirstCell + PerCell * (k - 1) + 4 + r;
}
inline constexpr int Count = FirstCell + PerCell * CellCount;
inline constexpr int Bandwidth = PerCell; // upper and lower half-bandwidth
// The states the derivative of state `row` reads (its row of the
// Jacobian's pattern), the state itself among them, in increasing order;
// all lie within Bandwidth of the row.
std::vector<int> statesRead(int row);
} // namespace state

class ProbeModel {
public:
    explicit ProbeModel(ProbeParameters parameters);

    const ProbeParameters& parameters() const { return m_p; }
    const DiscreteState& discrete() const { return m_d; }
    const ModelMode& mode() const { return m_mode; }

    // Start values of every state.
    std::vector<double> startValues() const;
    // Time derivatives of the states at time t (throws ModelError).
    void derivatives(double t, const double* y, double* dy) const;
    ModelOutputs outputs(double t, const double* y) const;
    // How far the loop's fluid temperatures (inlet, outlet, mean) lie inside
    // the range a run may reach (C; negative outside); the temperature
    // closest to a limit goes to fluid. Throws ModelError.
    double fluidRangeMargin(double t, const double* y, double* fluid = nullptr) const;
    // How far the COP of each working mode (heating, cooling) lies inside
    // the range a run takes (1 for a mode that is off); the fluid
    // temperature the curves are evaluated at goes to fluid. Throws
    // ModelError.
    std::array<double, 2> copMargins(double t, const double* y, std::array<double, 2>* cop = nullptr,
                                     double* fluid = nullptr) const;

    // The next time after t at which a relation or a discrete value changes.
    double nextEventTime(double t) const;
    // Fixes the relations for the interval that starts at t.
    void updateMode(double t);
    // Handles an event at time t: assigns the discrete values and resets the
    // statistics integral in y; then fixes the relations that follow.
    void handleEvent(double t, double* y);

    // Heat stored in the probe, its ground and its loop relative to the
    // start (J): for energy balance checks.
    double storedHeat(const double* y) const;
    // Heat that enters the ground rings from outside (top, bottom and far
    // field) per second at time t (W).
    double boundaryHeatFlow(const double* y) const;
    // The plant's heat flow into the loop brine per probe (W).
    double plantHeatFlow(double t, const double* y) const;

private:
    struct Plant {
        double t_m = 0, outp_t = 0, t_out = 0, t_in = 0;
        double COP_heat = 0, COP_cool = 0;
        double q = 0; // heat into the brine, W per probe
        double QLT = 0;
        double monthlyHeat = 0, monthlyCool = 0; // current month, whole field, W
        double dQh = 0, dQc = 0, dPh = 0, dPc = 0, dDerQ = 0;
    };
    Plant plant(double t, const double* y) const;
    ModelMode modeAt(double t) const;
    double monthlyHeatFlow(int k, double copHeat) const;
    double monthlyCoolFlow(int k, double copCool) const;

    ProbeParameters m_p;
    DiscreteState m_d;
    ModelMode m_mode;
    double m_startStored = 0;
};

} // namespace cvn::coaxsim
