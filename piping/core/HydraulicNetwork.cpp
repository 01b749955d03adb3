#include "piping/core/HydraulicNetwork.h"

#include "piping/core/PipeHydraulics.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>

namespace cvn::piping {

namespace {
// Armijo's sufficient-decrease share and the most halvings of one step.
constexpr double SufficientDecrease = 1e-4;
constexpr int MostHalvings = 40;
// Below this share of the inflow a step is taken whole: the content's
// changes are then at the level of rounding.
constexpr double FullStepShare = 1e-6;
// Below this share of the inflow, steps that no longer shrink are rounding.
constexpr double RoundingShare = 1e-8;
// Slope of an element that loses nothing, as a share of the largest slope.
constexpr double SlopeFloorShare = 1e-7;
// The bound on the line search's sums takes the rounding of each term as
// at most this share of its size (the friction fit and the head loss are
// good to some 1e-13), and applies only to slopes above TinySlope, clear of
// where scaling by a halved step could round.
constexpr double BoundShare = 1e-8;
constexpr double TinySlope = 1e-250;
// The friction fit's f Re^2 rises with Re up to some 1e22; the bound holds
// only for flows whose Reynolds numbers stay below this.
constexpr double RisingReynoldsLimit = 1e20;
// Gauss-Legendre points and weights on [0, 1].
constexpr std::array<double, 4> kPoints = {0.5 - 0.5 * 0.8611363115940526, 0.5 - 0.5 * 0.3399810435848563,
                                           0.5 + 0.5 * 0.3399810435848563, 0.5 + 0.5 * 0.8611363115940526};
constexpr std::array<double, 4> kWeights = {0.5 * 0.3478548451374538, 0.5 * 0.6521451548625461,
                                            0.5 * 0.6521451548625461, 0.5 * 0.3478548451374538};
} // namespace

HydraulicNetwork::HydraulicNetwork() {
    addNode(); // the outlet
}

int HydraulicNetwork::addNode() {
    m_rank.push_back(static_cast<int>(m_rank.size()));
    m_pattern.reset();
    return static_cast<int>(m_rank.size()) - 1;
}

int HydraulicNetwork::addElement(int from, int to) {
    const int e = static_cast<int>(m_from.size());
    m_from.push_back(from);
    m_to.push_back(to);
    m_grouped = false;
    m_pattern.reset();
    return e;
}

void HydraulicNetwork::clearRuns() {
    m_addedElement.clear();
    m_added.clear();
    m_grouped = false;
}

void HydraulicNetwork::addRun(int element, double resistancePerFriction, double reynoldsPerGpm) {
    if (!(resistancePerFriction > 0.0) || !(reynoldsPerGpm > 0.0)) return;
    m_addedElement.push_back(element);
    m_added.push_back({resistancePerFriction, reynoldsPerGpm});
    m_grouped = false;
}

void HydraulicNetwork::groupRuns() const {
    if (m_grouped) return;
    // A stable counting sort by element: each element's runs keep the
    // order they were added in.
    const size_t E = m_from.size();
    m_runStart.assign(E + 1, 0);
    for (const int e : m_addedElement)
        ++m_runStart[static_cast<size_t>(e) + 1];
    for (size_t e = 0; e < E; ++e)
        m_runStart[e + 1] += m_runStart[e];
    m_run.resize(m_added.size());
    std::vector<int> next(m_runStart.begin(), m_runStart.end() - 1);
    for (size_t i = 0; i < m_added.size(); ++i)
        m_run[static_cast<size_t>(next[static_cast<size_t>(m_addedElement[i])]++)] = m_added[i];
    m_grouped = true;
}

// An element's runs are mostly of one bore (the two sides of a unit), so
// that the next run's Reynolds number is often the one before: its
// friction factor is then the one just taken.
double HydraulicNetwork::headLoss(int element, double flow) const {
    groupRuns();
    return lossOf(static_cast<size_t>(element), flow);
}

double HydraulicNetwork::slope(int element, double flow) const {
    groupRuns();
    double loss = 0.0, gradient = 0.0;
    lossAndSlope(element, flow, loss, gradient);
    return gradient;
}

// Both are taken inline in the solve's loops, with the friction fit inline
// in them: they run at every element's flow of every step.
[[gnu::always_inline]] inline double HydraulicNetwork::lossOf(size_t element, double flow) const {
    const double q = std::fabs(flow);
    double h = 0.0;
    double lastRe = -1.0, lastF = 0.0;
    for (const Run& r : runsOf(element)) {
        const double re = r.beta * q;
        if (re <= LaminarReynoldsLimit) {
            h += 64.0 * r.c / r.beta * flow; // f Q|Q| = 64 Q / beta
        } else {
            if (re != lastRe) {
                lastRe = re;
                lastF = CalculateFrictionFactor(re);
            }
            h += r.c * lastF * flow * q;
        }
    }
    return h;
}

// lossOf at the line search's first three points, in one pass over the element's
// runs: each point keeps its own last friction factor, so that each loss
// is the one lossOf gives at that flow.
[[gnu::always_inline]] inline void HydraulicNetwork::lossesAt(size_t element, const double (&flow)[3],
                                                              double (&loss)[3]) const {
    double q[3], lastRe[3], lastF[3];
    for (size_t k = 0; k < 3; ++k) {
        q[k] = std::fabs(flow[k]);
        loss[k] = 0.0;
        lastRe[k] = -1.0;
        lastF[k] = 0.0;
    }
    for (const Run& r : runsOf(element)) {
        for (size_t k = 0; k < 3; ++k) {
            const double re = r.beta * q[k];
            if (re <= LaminarReynoldsLimit) {
                loss[k] += 64.0 * r.c / r.beta * flow[k];
            } else {
                if (re != lastRe[k]) {
                    lastRe[k] = re;
                    lastF[k] = CalculateFrictionFactor(re);
                }
                loss[k] += r.c * lastF[k] * flow[k] * q[k];
            }
        }
    }
}

[[gnu::always_inline]] inline void HydraulicNetwork::lossAndSlope(int element, double flow, double& loss,
                                                                  double& gradient) const {
    const double q = std::fabs(flow);
    double h = 0.0, g = 0.0;
    double lastRe = -1.0;
    FrictionFactorAndSlope f{0.0, 0.0};
    for (const Run& r : runsOf(static_cast<size_t>(element))) {
        const double re = r.beta * q;
        if (re <= LaminarReynoldsLimit) {
            h += 64.0 * r.c / r.beta * flow;
            g += 64.0 * r.c / r.beta;
        } else {
            if (re != lastRe) {
                lastRe = re;
                f = FrictionFactorWithSlope(re);
            }
            h += r.c * f.value * flow * q;
            g += r.c * q * (f.slope * re + 2.0 * f.value);
        }
    }
    loss = h;
    gradient = g;
}

void HydraulicNetwork::solveNodeEquations(const std::vector<double>& weight, const std::vector<double>& rhs,
                                          bool prepared) {
    if (!m_pattern) recordPattern();
    if (!eliminateByPattern(weight, rhs, prepared)) eliminateAnew(weight, rhs);
}

void HydraulicNetwork::recordPattern() {
    // The steps of eliminateAnew with slot numbers in place of values: the
    // lists are sorted with the same sort on the same keys, so they come in
    // the same order, and every value it would sum is summed here as a slot.
    // A node's list holds its elements' entries in element order, then the
    // fill the columns after it push, in the order they push it: the
    // elements' entries in one array node by node, the fill in one pool
    // with a chain per node.
    const size_t n = m_rank.size();
    std::vector<int> elementStart(n + 1, 0);
    for (size_t e = 0; e < m_from.size(); ++e) {
        ++elementStart[static_cast<size_t>(m_from[e]) + 1];
        ++elementStart[static_cast<size_t>(m_to[e]) + 1];
    }
    for (size_t v = 0; v < n; ++v)
        elementStart[v + 1] += elementStart[v];
    std::vector<std::pair<int, int>> elementEntry(static_cast<size_t>(elementStart[n]));
    struct Fill {
        int node, slot, next;
    };
    std::vector<Fill> fill;
    std::vector<int> fillFirst(n, -1), fillLast(n, -1);
    std::vector<std::pair<int, int>> list;
    std::vector<char> onDiagonal(n, 0);
    auto recorded = std::make_shared<Pattern>();
    Pattern& p = *recorded;
    p.nodeCount = n;
    p.from = m_from;
    p.to = m_to;
    p.columnStart.assign(n + 1, 0);
    p.entryNode.clear();
    p.termStart.assign(1, 0);
    p.termSlot.clear();
    p.pivoted.assign(n, 0);
    int slot = 0;
    {
        std::vector<int> next(elementStart.begin(), elementStart.end() - 1);
        for (size_t e = 0; e < m_from.size(); ++e) {
            const size_t i = static_cast<size_t>(m_from[e]), j = static_cast<size_t>(m_to[e]);
            onDiagonal[i] = onDiagonal[j] = 1;
            elementEntry[static_cast<size_t>(next[i]++)] = {static_cast<int>(j), slot++};
            elementEntry[static_cast<size_t>(next[j]++)] = {static_cast<int>(i), slot++};
        }
    }
    // Columns are stored last node first, as they are made.
    for (size_t v = n; v-- > 1;) {
        list.assign(elementEntry.begin() + elementStart[v], elementEntry.begin() + elementStart[v + 1]);
        for (int f = fillFirst[v]; f >= 0; f = fill[static_cast<size_t>(f)].next)
            list.push_back({fill[static_cast<size_t>(f)].node, fill[static_cast<size_t>(f)].slot});
        std::sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        const size_t first = p.entryNode.size();
        for (const auto& [a, s] : list) {
            if (a <= 0 || static_cast<size_t>(a) >= v) continue;
            if (p.entryNode.size() > first && p.entryNode.back() == a) {
                p.termSlot.push_back(s);
                ++p.termStart.back();
            } else {
                p.entryNode.push_back(a);
                p.termSlot.push_back(s);
                p.termStart.push_back(static_cast<int>(p.termSlot.size()));
            }
        }
        p.columnStart[v] = static_cast<int>(first);
        p.columnStart[v - 1] = static_cast<int>(p.entryNode.size()); // end of v's column
        // A node no element reaches has a diagonal of 0 and is passed over.
        if (!onDiagonal[v]) continue;
        p.pivoted[v] = 1;
        for (size_t x = first; x < p.entryNode.size(); ++x)
            for (size_t y = first; y < p.entryNode.size(); ++y) {
                const int a = p.entryNode[x], b = p.entryNode[y];
                if (a == b) {
                    onDiagonal[static_cast<size_t>(a)] = 1;
                    continue;
                }
                const int f = static_cast<int>(fill.size());
                fill.push_back({b, slot++, -1});
                int& last = fillLast[static_cast<size_t>(a)];
                (last < 0 ? fillFirst[static_cast<size_t>(a)] : fill[static_cast<size_t>(last)].next) = f;
                last = f;
            }
    }
    p.slotCount = slot;
    m_pattern = std::move(recorded);
}

bool HydraulicNetwork::takePattern(const std::shared_ptr<const Pattern>& pattern) {
    if (!pattern || pattern->nodeCount != m_rank.size() || pattern->from != m_from || pattern->to != m_to)
        return false;
    m_pattern = pattern;
    return true;
}

void HydraulicNetwork::prepareElimination() {
    m_diagonal.assign(m_rank.size(), 0.0);
    m_slotValue.resize(static_cast<size_t>(m_pattern->slotCount));
}

bool HydraulicNetwork::eliminateByPattern(const std::vector<double>& weight, const std::vector<double>& rhs,
                                          bool prepared) {
    const Pattern& p = *m_pattern;
    const size_t n = m_rank.size();
    m_entryValue.resize(p.entryNode.size());
    if (!prepared) {
        prepareElimination();
        for (size_t e = 0; e < m_from.size(); ++e)
            setElementEntries(e, weight[e]);
    }
    // The forward substitution runs with the elimination: a node's entry
    // of the right-hand side is final once every node after it is
    // eliminated, and each entry takes its subtractions in the same order
    // as in a pass of its own after the elimination.
    std::vector<double>& y = m_forward;
    y.assign(rhs.begin(), rhs.end());
    const int* columnStart = p.columnStart.data();
    const int* termStart = p.termStart.data();
    const int* termSlot = p.termSlot.data();
    const int* entryNode = p.entryNode.data();
    const char* pivoted = p.pivoted.data();
    double* slotValue = m_slotValue.data();
    double* entryValue = m_entryValue.data();
    double* diagonal = m_diagonal.data();
    size_t slot = 2 * m_from.size();
    // Node v's column is entries columnStart[v] to columnStart[v - 1].
    for (size_t v = n; v-- > 1;) {
        const size_t first = static_cast<size_t>(columnStart[v]),
                     end = static_cast<size_t>(columnStart[v - 1]);
        for (size_t x = first; x < end; ++x) {
            size_t t = static_cast<size_t>(termStart[x]);
            const size_t tEnd = static_cast<size_t>(termStart[x + 1]);
            double sum = slotValue[termSlot[t]];
            while (++t < tEnd)
                sum += slotValue[termSlot[t]];
            entryValue[x] = sum;
        }
        const double d = diagonal[v];
        if ((d > 0.0) != (pivoted[v] != 0)) return false;
        // A pivot's diagonal entry is final: later columns update only
        // nodes before their own.
        if (!(d > 0.0)) continue;
        // The column's entries are of distinct nodes: the pair (x, y) of
        // x != y fills slot x (k - 1) + y, less one past the diagonal, and
        // (y, x) takes the same product, for wa wb = wb wa exactly.
        const size_t k = end - first;
        const double* entry = entryValue + first;
        const int* node = entryNode + first;
        double* pair = slotValue + slot;
        // The column's nodes are distinct and before v: each entry's
        // updates of the diagonal and of y touch only its own node.
        const double yv = y[v];
        for (size_t x = 0; x < k; ++x) {
            const double wa = entry[x];
            const size_t a = static_cast<size_t>(node[x]);
            diagonal[a] -= wa * wa / d;
            y[a] -= wa / d * yv;
        }
        // The pairs, spelled out for the columns of two and three entries
        // that trees and ladders mostly make.
        if (k == 2) {
            const double update = entry[0] * entry[1] / d;
            pair[0] = -update;
            pair[1] = -update;
        } else if (k == 3) {
            const double u01 = entry[0] * entry[1] / d, u02 = entry[0] * entry[2] / d,
                         u12 = entry[1] * entry[2] / d;
            pair[0] = -u01;
            pair[2] = -u01;
            pair[1] = -u02;
            pair[4] = -u02;
            pair[3] = -u12;
            pair[5] = -u12;
        } else {
            for (size_t x = 0; x < k; ++x)
                for (size_t b = x + 1; b < k; ++b) {
                    const double update = entry[x] * entry[b] / d;
                    pair[x * (k - 1) + b - 1] = -update;
                    pair[b * (k - 1) + x] = -update;
                }
        }
        slot += k * (k - 1);
    }
    m_head.assign(n, 0.0);
    for (size_t v = 1; v < n; ++v) {
        if (!pivoted[v]) continue;
        double s = y[v];
        const size_t end = static_cast<size_t>(columnStart[v - 1]);
        for (size_t x = static_cast<size_t>(columnStart[v]); x < end; ++x)
            s -= entryValue[x] * m_head[static_cast<size_t>(entryNode[x])];
        m_head[v] = s / diagonal[v];
    }
    return true;
}

void HydraulicNetwork::eliminateAnew(const std::vector<double>& weight, const std::vector<double>& rhs) {
    const size_t n = m_rank.size();
    m_adjacent.resize(n);
    m_factor.resize(n);
    for (size_t v = 0; v < n; ++v) {
        m_adjacent[v].clear();
        m_factor[v].clear();
    }
    m_diagonal.assign(n, 0.0);
    m_pivot.assign(n, 0.0);
    for (size_t e = 0; e < m_from.size(); ++e) {
        const size_t i = static_cast<size_t>(m_from[e]), j = static_cast<size_t>(m_to[e]);
        const double w = weight[e];
        m_diagonal[i] += w;
        m_diagonal[j] += w;
        m_adjacent[i].push_back({static_cast<int>(j), -w});
        m_adjacent[j].push_back({static_cast<int>(i), -w});
    }
    // Elimination, last node first; the outlet (node 0) is the reference and
    // is never eliminated, its entries drop out.
    for (size_t v = n; v-- > 1;) {
        auto& list = m_adjacent[v];
        std::sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        auto& column = m_factor[v];
        for (const auto& [a, w] : list) {
            if (a <= 0 || static_cast<size_t>(a) >= v) continue; // the outlet or a node already eliminated
            if (!column.empty() && column.back().first == a)
                column.back().second += w;
            else
                column.push_back({a, w});
        }
        // Cleared, its room kept: every Newton step fills the same lists again.
        list.clear();
        const double d = m_diagonal[v];
        if (!(d > 0.0)) continue; // a node no element reaches
        m_pivot[v] = d;
        for (const auto& [a, wa] : column) {
            for (const auto& [b, wb] : column) {
                const double update = wa * wb / d;
                if (a == b)
                    m_diagonal[static_cast<size_t>(a)] -= update;
                else
                    m_adjacent[static_cast<size_t>(a)].push_back({b, -update});
            }
        }
    }
    std::vector<double> y(rhs);
    for (size_t v = n; v-- > 1;) {
        if (m_pivot[v] == 0.0) continue;
        for (const auto& [a, w] : m_factor[v])
            y[static_cast<size_t>(a)] -= w / m_pivot[v] * y[v];
    }
    m_head.assign(n, 0.0);
    for (size_t v = 1; v < n; ++v) {
        if (m_pivot[v] == 0.0) continue;
        double s = y[v];
        for (const auto& [a, w] : m_factor[v])
            s -= w * m_head[static_cast<size_t>(a)];
        m_head[v] = s / m_pivot[v];
    }
}

HydraulicNetwork HydraulicNetwork::solutionRecord() const {
    HydraulicNetwork record;
    record.iterationLimit = iterationLimit;
    record.relativeTolerance = relativeTolerance;
    record.m_solvedInlet = m_solvedInlet;
    record.m_solvedInflow = m_solvedInflow;
    record.m_solvedStart = m_solvedStart;
    record.m_solved = m_solved;
    record.m_rank = m_rank;
    record.m_from = m_from;
    record.m_to = m_to;
    groupRuns();
    record.m_runStart = m_runStart;
    record.m_run = m_run;
    record.m_grouped = true;
    record.m_flow = m_flow;
    record.m_head = m_head;
    record.m_iterations = m_iterations;
    return record;
}

bool HydraulicNetwork::takeSolutionOf(const HydraulicNetwork& solved, int inlet, double inflow,
                                      double startReynoldsNumber) {
    if (!solved.m_solved || solved.m_solvedInlet != inlet || solved.m_solvedInflow != inflow ||
        solved.m_solvedStart != startReynoldsNumber || solved.iterationLimit != iterationLimit ||
        solved.relativeTolerance != relativeTolerance || solved.m_rank.size() != m_rank.size() ||
        solved.m_from != m_from || solved.m_to != m_to)
        return false;
    // The same runs element by element.
    solved.groupRuns();
    groupRuns();
    if (solved.m_runStart != m_runStart || solved.m_run != m_run) return false;
    m_flow = solved.m_flow;
    m_head = solved.m_head;
    m_iterations = solved.m_iterations;
    m_solved = true;
    m_solvedInlet = inlet;
    m_solvedInflow = inflow;
    m_solvedStart = startReynoldsNumber;
    return true;
}

HydraulicNetwork::Outcome HydraulicNetwork::solve(int inlet, double inflow, double startReynoldsNumber,
                                                  const std::function<bool()>& step) {
    const Outcome outcome = solveFrom(inlet, inflow, startReynoldsNumber, step);
    m_solved = outcome == Outcome::Solved;
    m_solvedInlet = inlet;
    m_solvedInflow = inflow;
    m_solvedStart = startReynoldsNumber;
    return outcome;
}

// The length of the Newton step `d` from the flows when the content's slope
// `slope0` along it descends: 1, halved until the content descends enough
// (`h` the elements' losses at the flows, `moved` room for the elements the
// step moves).
double HydraulicNetwork::searchStep(const std::vector<double>& d, const std::vector<double>& h,
                                    const std::vector<char>& lossless, double losslessSlope, double slope0,
                                    double largestBeta, std::vector<size_t>& moved) {
    const size_t E = d.size();
    double alpha = 1.0;
    // The elements the step moves, in order.
    moved.clear();
    for (size_t e = 0; e < E; ++e)
        if (d[e] != 0.0) moved.push_back(e);
    for (int halving = 0; halving < MostHalvings; ++halving) {
        // d/dalpha of the content at alpha * point, each summed
        // over the elements in their order: the points are taken
        // element by element, the sums kept apart.
        std::array<double, kPoints.size()> slopeAt{};
        std::array<double, kPoints.size()> at{};
        for (size_t k = 0; k < kPoints.size(); ++k)
            at[k] = alpha * kPoints[k];
        // The last point first. Each element's term loss * d
        // rises along the step (its law rises with the flow, at
        // Reynolds numbers below RisingReynoldsLimit), so
        // no point's sum exceeds the last one's by more than the
        // rounding of the terms, which `spread` bounds (each term
        // at a point lies between its value at the step's start,
        // h d, and at the last point). The weights sum to 1 and
        // alpha, a power of 2, scales the change and the test
        // alike, exactly: when even that bound descends enough,
        // the weighted sum of the four would, and the step is
        // taken as the full test takes it.
        constexpr size_t Last = kPoints.size() - 1;
        double spread = 0.0, reach = 0.0;
        for (const size_t e : moved) {
            const double de = d[e];
            const double flow = m_flow[e] + at[Last] * de;
            const double term = (lossless[e] ? losslessSlope * flow : lossOf(e, flow)) * de;
            slopeAt[Last] += term;
            spread += std::fabs(h[e] * de) + std::fabs(term);
            reach = std::max(reach, std::max(std::fabs(m_flow[e]), std::fabs(flow)));
        }
        if (boundedLineSearch && std::fabs(slope0) > TinySlope && reach * largestBeta < RisingReynoldsLimit) {
            const double margin = BoundShare + 8.0 * static_cast<double>(moved.size()) * DBL_EPSILON;
            const double bound = slopeAt[Last] + margin * (spread + std::fabs(slopeAt[Last]));
            if (bound <= SufficientDecrease * slope0) {
                ++m_boundTakenSteps;
                break;
            }
        }
        ++m_fullyTestedSteps;
        for (const size_t e : moved) {
            const double q = m_flow[e], de = d[e];
            double flow[Last], loss[Last];
            for (size_t k = 0; k < Last; ++k)
                flow[k] = q + at[k] * de;
            if (lossless[e])
                for (size_t k = 0; k < Last; ++k)
                    loss[k] = losslessSlope * flow[k];
            else
                lossesAt(e, flow, loss);
            for (size_t k = 0; k < Last; ++k)
                slopeAt[k] += loss[k] * de;
        }
        double change = 0.0; // content(Q + alpha d) - content(Q)
        for (size_t k = 0; k < kPoints.size(); ++k)
            change += kWeights[k] * slopeAt[k];
        change *= alpha;
        if (change <= SufficientDecrease * alpha * slope0) break;
        alpha *= 0.5;
        ++m_halvedSteps;
    }
    return alpha;
}

HydraulicNetwork::Outcome HydraulicNetwork::solveFrom(int inlet, double inflow, double startReynoldsNumber,
                                                      const std::function<bool()>& step) {
    const size_t E = m_from.size();
    const size_t N = m_rank.size();
    groupRuns();
    m_iterations = 0;
    m_boundTakenSteps = 0;
    m_fullyTestedSteps = 0;
    m_halvedSteps = 0;
    m_flow.assign(E, 0.0);
    m_head.assign(N, 0.0);
    if (E == 0 || inflow == 0.0) return Outcome::Solved;
    std::vector<double> injection(N, 0.0);
    injection[static_cast<size_t>(inlet)] = inflow;
    std::vector<double> g(E), h(E), weight(E), rhs(N), d(E);
    std::vector<size_t> moved;
    moved.reserve(E);

    // An element that loses nothing (no run) is given the linear law
    // h = lossless Q with a slope far below every other element's: it holds
    // its nodes' heads equal to within that share, and the Newton steps
    // stay consistent with the law they linearise.
    std::vector<char> lossless(E, 0);
    for (size_t e = 0; e < E; ++e)
        lossless[e] = m_runStart[e] == m_runStart[e + 1] ? 1 : 0;
    double losslessSlope = 1.0;
    auto setWeights = [&] {
        for (size_t e = 0; e < E; ++e) {
            if (lossless[e]) g[e] = losslessSlope;
            weight[e] = g[e] > 0.0 ? 1.0 / g[e] : 1.0 / losslessSlope;
        }
    };

    // Start: a linear network whose elements pass (head difference) / r with
    // r their coefficient at the start Reynolds number.
    const double f0 = CalculateFrictionFactor(startReynoldsNumber);
    double largest = 0.0;
    for (size_t e = 0; e < E; ++e) {
        double r = 0.0;
        for (const Run& run : runsOf(e))
            r += run.c * f0;
        g[e] = r;
        largest = std::max(largest, r);
    }
    losslessSlope = largest > 0.0 ? SlopeFloorShare * largest : 1.0;
    setWeights();
    solveNodeEquations(weight, injection);
    for (size_t e = 0; e < E; ++e)
        m_flow[e] =
            (m_head[static_cast<size_t>(m_from[e])] - m_head[static_cast<size_t>(m_to[e])]) * weight[e];
    // From here on the lossless slope is a share of the largest slope at
    // the start flows. The laws found there are the first step's: it takes
    // them as they are (the flows do not change in between).
    largest = 0.0;
    for (size_t e = 0; e < E; ++e)
        if (!lossless[e]) {
            lossAndSlope(static_cast<int>(e), m_flow[e], h[e], g[e]);
            largest = std::max(largest, g[e]);
        }
    if (largest > 0.0) losslessSlope = SlopeFloorShare * largest;
    bool atStart = true;

    const double settled = relativeTolerance * std::fabs(inflow);
    double previous = HUGE_VAL;
    double largestBeta = 0.0; // the flows' Reynolds numbers are below it times the flow
    for (const Run& r : m_run)
        largestBeta = std::max(largestBeta, r.beta);
    // The last step's length: each flow takes its step in the next pass
    // over the elements, or before the solve returns.
    double pendingAlpha = 0.0;
    bool pending = false;
    auto takeStep = [&] {
        if (pending)
            for (size_t e = 0; e < E; ++e)
                m_flow[e] += pendingAlpha * d[e];
        pending = false;
    };
    for (;;) {
        if (step && !step()) {
            takeStep();
            return Outcome::Stopped;
        }
        if (m_iterations >= iterationLimit) {
            takeStep();
            return Outcome::NotSettled;
        }
        ++m_iterations;
        // Each element's law, its weight, its share of the right-hand side
        // and its entries of the node equations in one pass (the shares
        // and the diagonal summed in element order, as ever).
        std::copy(injection.begin(), injection.end(), rhs.begin());
        const bool prepared = m_pattern != nullptr;
        if (prepared) prepareElimination();
        double* const diagonal = m_diagonal.data();
        double* const slotValue = m_slotValue.data();
        const bool stepPending = pending;
        for (size_t e = 0; e < E; ++e) {
            if (stepPending) m_flow[e] += pendingAlpha * d[e];
            if (lossless[e]) {
                h[e] = losslessSlope * m_flow[e];
                g[e] = losslessSlope;
            } else if (!atStart) {
                lossAndSlope(static_cast<int>(e), m_flow[e], h[e], g[e]);
            }
            weight[e] = g[e] > 0.0 ? 1.0 / g[e] : 1.0 / losslessSlope;
            const double c = m_flow[e] - h[e] * weight[e];
            const size_t from = static_cast<size_t>(m_from[e]), to = static_cast<size_t>(m_to[e]);
            rhs[from] -= c;
            rhs[to] += c;
            if (prepared) {
                const double w = weight[e];
                diagonal[from] += w;
                diagonal[to] += w;
                slotValue[2 * e] = -w;
                slotValue[2 * e + 1] = -w;
            }
        }
        pending = false;
        atStart = false;
        solveNodeEquations(weight, rhs, prepared);
        // The step, its largest change and the content's slope along it
        // (summed in element order; used only when the step is searched).
        largest = 0.0;
        double slope0 = 0.0;
        for (size_t e = 0; e < E; ++e) {
            d[e] = (m_head[static_cast<size_t>(m_from[e])] - m_head[static_cast<size_t>(m_to[e])] - h[e]) *
                   weight[e];
            largest = std::max(largest, std::fabs(d[e]));
            slope0 += h[e] * d[e];
        }
        if (!std::isfinite(largest)) return Outcome::NotSettled;
        double alpha = 1.0;
        if (largest > FullStepShare * std::fabs(inflow)) {
            if (slope0 < 0.0) alpha = searchStep(d, h, lossless, losslessSlope, slope0, largestBeta, moved);
        }
        pendingAlpha = alpha;
        pending = true;
        // Steps that stop shrinking near the solution have reached the
        // rounding of the node equations.
        if ((alpha == 1.0 && largest <= settled) ||
            (alpha == 1.0 && largest <= RoundingShare * std::fabs(inflow) && largest > 0.5 * previous)) {
            takeStep();
            return Outcome::Solved;
        }
        previous = largest;
    }
}

} // namespace cvn::piping
