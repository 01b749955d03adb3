// A calculation that runs again keeps the room of its ladders' flow lists
// from the runs before: every run must end as a calculation that never ran
// before ends, bit for bit, whatever changed in between.
#include "HydraulicsTestNetwork.h"
#include "PipingCalculationFixtures.h"

#include "builder/core/BuilderModel.h"
#include "piping/core/PipingCalculation.h"
#include "piping/core/PipingGeneration.h"

#include <bit>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace cvn;
using namespace cvn::piping;
using namespace cvn::piping::test;

namespace {

// One builder module of n circuits, 600 ft and 40 ft more for each next one,
// on a header of 1 1/4 in. pipe.
PipingDesign module(int n, int returnType) {
    return importedModule(n, 10, returnType, 40.0);
}

} // namespace

// Each case is a design the calculation runs on after a run on a
// reverse-return module of six circuits: its ladder solved again with other
// flows in every mode, a purge flow of its own, ladders of fewer and of more
// levels, and no ladder at all; each again after the case itself.
TEST(NetworkSolutionStorage, ARunAfterOthersEndsAsAFirstRunBitForBit) {
    loadTexts();
    struct Case {
        const char* what;
        std::function<PipingDesign()> design;
    };
    const Case cases[] = {
        {"the same design", [] { return module(6, 0); }},
        {"other flows",
         [] {
             PipingDesign d = module(6, 0);
             for (double& q : d.flowRate)
                 q *= 1.3;
             return d;
         }},
        {"another purge flow",
         [] {
             PipingDesign d = module(6, 0);
             d.flowRate[PurgeFlowMode] *= 0.7;
             return d;
         }},
        {"fewer levels", [] { return module(4, 0); }},
        {"more levels", [] { return module(9, 0); }},
        {"no ladder", [] { return module(6, 1); }},
    };
    for (const Case& c : cases) {
        for (const auto kind :
             {PipingCalculation::RunKind::Calculate, PipingCalculation::RunKind::CalculateAllModes}) {
            PipingDesign freshDesign = c.design();
            HydraulicOptions freshOptions;
            PipingCalculation fresh(freshDesign, freshOptions);
            ASSERT_EQ(fresh.Run(kind), CalculationOutcome::Completed) << c.what;
            const std::vector<uint64_t> expected = everyUnitValue(freshDesign, fresh.results);

            PipingDesign design = module(6, 0);
            HydraulicOptions options;
            PipingCalculation calc(design, options);
            ASSERT_EQ(calc.Run(kind), CalculationOutcome::Completed) << c.what;
            if (std::string(c.what) != "the same design") {
                EXPECT_NE(everyUnitValue(design, calc.results), expected) << c.what << ": proves nothing";
            }
            for (int again = 0; again < 2; ++again) {
                design = c.design();
                ASSERT_EQ(calc.Run(kind), CalculationOutcome::Completed) << c.what;
                EXPECT_EQ(everyUnitValue(design, calc.results), expected) << c.what << ", run " << again + 2;
            }
        }
    }
}
