#pragma once
// The runner's handle on one probe model and its integrator (SUNDIALS IDA
// with a banded Newton matrix): start and stop time, output step and
// tolerance, initialisation, steps on the output grid that stop at every
// time event of the model, where the discrete values are assigned and the
// integrator restarts.

#include "coaxsim/core/ProbeModel.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct _generic_SUNMatrix; // the integrator's matrix
struct _generic_N_Vector;  // and its vectors

namespace cvn::coaxsim {

// Gives a serial vector of the integrator the vector operations compiled
// with this program, which every run's vectors take (the system library's
// own are built without optimisation): the same results bit for bit as the
// library's, for the same scalars and vectors.
void useOptimisedVectorOperations(_generic_N_Vector* v);

struct SolverStatistics {
    long steps = 0;
    long residualEvaluations = 0;         // by the integrator's steps and Newton iterations
    long jacobianResidualEvaluations = 0; // for the difference-quotient Jacobians
    long jacobianEvaluations = 0;
    long errorTestFailures = 0;
    long nonlinearConvergenceFailures = 0;
    long restarts = 0; // events handled
};

class SimulationContext {
public:
    explicit SimulationContext(ProbeModel model);
    ~SimulationContext();
    SimulationContext(const SimulationContext&) = delete;
    SimulationContext& operator=(const SimulationContext&) = delete;

    void setStartTime(double t) { m_startTime = t; }
    void setStopTime(double t) { m_stopTime = t; }
    void setOutputStep(double s) { m_outputStep = s; }
    void setTolerance(double tol) { m_tolerance = tol; }
    // The most steps the integrator takes towards one output point before
    // it gives up (a failed step).
    void setMaxSteps(long steps) { m_maxSteps = steps; }
    double startTime() const { return m_startTime; }
    double stopTime() const { return m_stopTime; }
    double outputStep() const { return m_outputStep; }

    // Sets the start values at the start time and starts the integrator.
    // False on failure; messages() then holds the runtime's report.
    bool initialize();
    // Advances to the next point of the output grid, or to an earlier event.
    bool doStep();
    // Advances towards target, stopping at the first event on the way.
    bool integrateTo(double target);

    double time() const { return m_time; }
    ModelOutputs outputs() const;
    const std::vector<double>& states() const { return m_y; }
    const ProbeModel& model() const { return m_model; }
    SolverStatistics statistics() const;

    // The runtime's messages (model errors, solver failures) and the lines
    // meant for standard error, in the order they arose.
    const std::string& messages() const { return m_messages; }
    const std::string& errorLines() const { return m_errorLines; }
    // Where the loop's fluid left the range a run may reach, when a step
    // failed for that reason: its temperature (C) and the time (s).
    const std::optional<std::pair<double, double>>& fluidLeftRange() const { return m_fluidLeftRange; }
    // Where the heat pump's curves gave a COP outside the range a run takes,
    // when the start or a step failed for that reason.
    struct CopLeftRange {
        PlantMode mode = PlantMode::Heating;
        double cop = 0, fluid = 0, time = 0; // 1, C, s
    };
    const std::optional<CopLeftRange>& copLeftRange() const { return m_copLeftRange; }

    // Called by the integrator's root finding: the fluid's margin to its range.
    double fluidRangeMargin(double t, const double* y) const;
    // And the margins of the heating and the cooling COP to their range.
    std::array<double, 2> copMargins(double t, const double* y) const;
    // Called by the integrator's residual.
    int residual(double t, const double* y, const double* yp, double* r);
    // Called for the integrator's Newton matrix: the residual's derivatives
    // over y plus cj times those over yp, as difference quotients, into J.
    int jacobian(double t, double cj, const double* y, const double* yp, const double* r,
                 _generic_SUNMatrix* J);

private:
    bool restart();
    int bandJacobian(double t, double cj, const double* y, const double* yp, const double* r,
                     _generic_SUNMatrix* J);
    long m_jacobianResiduals = 0;
    SolverStatistics countersSinceStart() const;
    void reportModelError(const std::string& text, double t);

    ProbeModel m_model;
    double m_startTime = 0, m_stopTime = 1.0, m_outputStep = 0.1, m_tolerance = 1e-5;
    long m_maxSteps = 200000;
    double m_time = 0;
    std::vector<double> m_y, m_yp;
    std::string m_messages, m_errorLines, m_pendingModelError;
    double m_pendingTime = 0;
    std::optional<std::pair<double, double>> m_fluidLeftRange;
    std::optional<CopLeftRange> m_copLeftRange;
    // True when the COP of a working mode lies outside its range at the
    // current states (which is then noted).
    bool copOutside();
    long m_restarts = 0;
    SolverStatistics m_counted;
    bool m_started = false;

    struct Solver;
    std::unique_ptr<Solver> m_solver;
};

} // namespace cvn::coaxsim
