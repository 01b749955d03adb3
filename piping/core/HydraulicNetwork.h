#pragma once
// Flows of a network of pipes: nodes joined by elements, each element a
// series of pipe runs whose head loss is
//   h(Q) = sum over runs of f(Re) c Q |Q|,  Re = beta |Q|,
// with f the continuous friction factor of PipeHydraulics, c the run's
// resistance per unit of friction factor (lbf s2/ft8) and beta its Reynolds
// number per gpm. A flow enters at one node and leaves at the outlet, node 0,
// whose head is the reference.
//
// Method: Newton's method on the node heads and element flows (the global
// gradient form: each step solves the node equations weighted by the
// inverse slopes of the elements), with a line search on the network's
// content, the sum over elements of the integral of h from 0 to the flow.
// The laws rise strictly with the flow, so the content is strictly convex
// over the flows that satisfy continuity; every Newton direction descends
// it, and the damped iteration converges to the one solution from any
// start. The node equations are solved by sparse elimination in the order
// the nodes were added, last first: add a parent node before the nodes that
// hang below it, and a tree or a reverse-return ladder eliminates with
// bounded fill, so one step costs time linear in the size of the network.
//
// Units: flows in gpm; heads in the units of c Q^2 (lbf s2/ft8 gpm2).

#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace cvn::piping {

class HydraulicNetwork {
public:
    HydraulicNetwork();

    // A new node; returns its index (the outlet is node 0).
    int addNode();
    int nodeCount() const { return static_cast<int>(m_rank.size()); }
    // A new element carrying flow from node `from` to node `to`; returns its index.
    int addElement(int from, int to);
    int elementCount() const { return static_cast<int>(m_from.size()); }
    int elementFrom(int element) const { return m_from[static_cast<size_t>(element)]; }
    int elementTo(int element) const { return m_to[static_cast<size_t>(element)]; }
    // Removes every element's runs (the nodes and elements stay).
    void clearRuns();
    // Adds a run to an element; runs with c or beta of 0 or below lose nothing.
    void addRun(int element, double resistancePerFriction, double reynoldsPerGpm);

    // Head loss of an element at a flow, and its slope dh/dQ.
    double headLoss(int element, double flow) const;
    double slope(int element, double flow) const;

    enum class Outcome { Solved, Stopped, NotSettled };
    // Flows for `inflow` gpm entering at `inlet`. The start is the split of a
    // linear network whose elements resist as at the given Reynolds number.
    // `step` is called once per iteration; returning false stops the run.
    Outcome solve(int inlet, double inflow, double startReynoldsNumber,
                  const std::function<bool()>& step = {});

    // Takes the solution of `solved` when it is the same network (nodes,
    // elements, runs and limits, bit for bit) solved for the same inlet,
    // inflow and start: the solve is a function of these alone, so its flows,
    // heads and iteration count are those this network's solve would give.
    bool takeSolutionOf(const HydraulicNetwork& solved, int inlet, double inflow, double startReynoldsNumber);
    // A copy of this network and its last solution that serves only as what
    // takeSolutionOf takes from: without the lists and work space a solve
    // uses (nothing is to be added to it or solved in it).
    HydraulicNetwork solutionRecord() const;

    // What the node elimination does, independent of the weights: every
    // entry a column gathers is numbered (a slot) in the order it arises,
    // and each column entry sums its slots in the order the elimination
    // sums them. It is the same for every network of the same nodes and
    // elements.
    struct Pattern {
        size_t nodeCount = 0;
        std::vector<int> from, to;
        int slotCount = 0;
        std::vector<int> columnStart; // per node, +1: its entries in entryNode
        std::vector<int> entryNode;   // per column entry: the node it joins
        std::vector<int> termStart;   // per column entry, +1: its slots in termSlot
        std::vector<int> termSlot;
        std::vector<char> pivoted; // per node: whether it is eliminated
    };
    // The pattern this network's last solve used (none before one), and
    // taking one recorded by a network built alike: false, and nothing
    // taken, when its nodes and elements are not this network's.
    std::shared_ptr<const Pattern> pattern() const { return m_pattern; }
    bool takePattern(const std::shared_ptr<const Pattern>& pattern);

    // Results of the last solve: element flows (gpm) and node heads.
    const std::vector<double>& flows() const { return m_flow; }
    const std::vector<double>& heads() const { return m_head; }
    int iterations() const { return m_iterations; }

    // Most Newton steps before a run reports that it did not settle.
    int iterationLimit = 200;
    // A run settles when no flow changes by more than this share of the inflow.
    double relativeTolerance = 1e-12;
    // Whether the line search takes a step on a bound from its last point
    // alone when the bound shows the step descends enough (the test on all
    // four points then takes it too). Off, every step is tested in full:
    // the same flows, heads and steps, for comparing.
    bool boundedLineSearch = true;
    // Trials of a step's length in the last solve: taken on that bound,
    // tested in full, and halved after the test.
    int boundTakenSteps() const { return m_boundTakenSteps; }
    int fullyTestedSteps() const { return m_fullyTestedSteps; }
    int halvedSteps() const { return m_halvedSteps; }

private:
    Outcome solveFrom(int inlet, double inflow, double startReynoldsNumber,
                      const std::function<bool()>& step);
    double searchStep(const std::vector<double>& d, const std::vector<double>& h,
                      const std::vector<char>& lossless, double losslessSlope, double slope0,
                      double largestBeta, std::vector<size_t>& moved);
    // headLoss and slope of one element at one flow, in one pass over its
    // runs, and headLoss alone; the runs grouped.
    void lossAndSlope(int element, double flow, double& loss, double& gradient) const;
    double lossOf(size_t element, double flow) const;
    void lossesAt(size_t element, const double (&flow)[3], double (&loss)[3]) const;
    struct Run {
        double c;
        double beta;
        bool operator==(const Run&) const = default;
    };
    // What the last solve was asked.
    int m_solvedInlet = -1;
    double m_solvedInflow = 0.0, m_solvedStart = 0.0;
    bool m_solved = false;
    // Solves the node equations sum over elements of w (H_from - H_to) =
    // rhs at every node but the outlet; heads into m_head.
    // `prepared`: the pattern's diagonal and element entries are set
    // already (prepareElimination, then setElementEntries in element order).
    void solveNodeEquations(const std::vector<double>& weight, const std::vector<double>& rhs,
                            bool prepared = false);
    void prepareElimination();
    void setElementEntries(size_t element, double weight) {
        m_diagonal[static_cast<size_t>(m_from[element])] += weight;
        m_diagonal[static_cast<size_t>(m_to[element])] += weight;
        m_slotValue[2 * element] = -weight;
        m_slotValue[2 * element + 1] = -weight;
    }
    // The same elimination with the lists of every step built anew; the
    // pattern's replay falls back on it when a pivot it counted on is gone.
    void eliminateAnew(const std::vector<double>& weight, const std::vector<double>& rhs);
    // Records which entries each node's column gathers and in what order,
    // from the nodes and elements alone.
    void recordPattern();
    // The elimination with the recorded pattern; false (nothing written to
    // m_head) when a node's pivot is not what the pattern took it to be.
    bool eliminateByPattern(const std::vector<double>& weight, const std::vector<double>& rhs, bool prepared);

    std::vector<int> m_rank; // per node, its creation number
    std::vector<int> m_from, m_to;
    // The runs as added (element, run), and element by element: element
    // e's runs are m_run[m_runStart[e]] up to m_runStart[e + 1], in the
    // order they were added; grouped again on first use after a change.
    std::vector<int> m_addedElement;
    std::vector<Run> m_added;
    mutable bool m_grouped = true;
    mutable std::vector<int> m_runStart = {0};
    mutable std::vector<Run> m_run;
    void groupRuns() const;
    // An element's runs, once grouped.
    std::span<const Run> runsOf(size_t element) const {
        return {m_run.data() + m_runStart[element], m_run.data() + m_runStart[element + 1]};
    }
    std::vector<double> m_flow, m_head;
    int m_iterations = 0;
    int m_boundTakenSteps = 0, m_fullyTestedSteps = 0, m_halvedSteps = 0;

    // Elimination work space, kept across solves.
    std::vector<std::vector<std::pair<int, double>>> m_adjacent;
    std::vector<double> m_diagonal;
    std::vector<std::vector<std::pair<int, double>>> m_factor; // per node: its column of L
    std::vector<double> m_pivot;

    std::shared_ptr<const Pattern> m_pattern; // none until a solve records it
    std::vector<double> m_slotValue, m_entryValue, m_forward;
};

} // namespace cvn::piping
