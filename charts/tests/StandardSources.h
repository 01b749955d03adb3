#pragma once
// The chart tests' standard results source, for the graph builders and the
// graph windows alike.

#include "contracts/core/GraphSources.h"

#include <cstdint>

namespace cvn::test {

// Series k at step i holds 100 k + i (EWT 0, T Borewall 100, Tf 200, Exit
// 300, Min 400, Max 500, Power 600, Q 700), so every point tells where it
// came from. Graph type 1 is monthly.
class StepSource : public ResultsGraphSource {
public:
    explicit StepSource(int32_t steps, int type = 1) : steps(steps), type(type) {}
    int graphType() const override { return type; }
    int32_t numberOfTimeSteps() const override { return steps; }
    double EWTIn(int32_t i) const override { return 0 + i; }
    double TBoreIn(int32_t i) const override { return 100 + i; }
    double TfIn(int32_t i) const override { return 200 + i; }
    double ExWTIn(int32_t i) const override { return 300 + i; }
    double MinEWTIn(int32_t i) const override { return 400 + i; }
    double MaxEWTIn(int32_t i) const override { return 500 + i; }
    double PowerIn(int32_t i) const override { return 600 + i; }
    double Qin(int32_t i) const override { return 700 + i; }
    int32_t steps;
    int type;
};

} // namespace cvn::test
