// Benchmark: a 25-year run of the 60-cell probe through the whole program
// path (input file, phases, result table), with the wall time and the
// integrator's statistics. Not a test: it takes seconds and its numbers
// depend on the machine.

#include "coaxsim/core/Runner.h"
#include "coaxsim/tests/TestInputs.h"

#include <cstdio>
#include <filesystem>
#include <string>

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    const int years = argc > 1 ? std::atoi(argv[1]) : 25;
    const fs::path folder = fs::temp_directory_path() / "coaxsim-bench";
    fs::create_directories(folder);
    cvn::coaxsim::test::writeInputFile((folder / cvn::coaxsim::InputFileName).string(),
                                       cvn::coaxsim::test::referenceInputLines(years));
    for (auto variant :
         {cvn::coaxsim::GapVariant::Correlation, cvn::coaxsim::GapVariant::EnteredResistance}) {
        const cvn::coaxsim::RunReport r = cvn::coaxsim::runSimulator({}, variant, folder.string());
        std::printf("%s: %d long-term years, exit code %d, wall time %.2f s\n",
                    variant == cvn::coaxsim::GapVariant::Correlation ? "simQuendraCVN_false"
                                                                     : "simQuendraCVN_true",
                    years, r.exitCode, r.wallSeconds);
        std::printf("  steps %ld, residual evaluations %ld (and %ld for the Jacobians), Jacobians %ld, "
                    "error test failures %ld, nonlinear convergence failures %ld, restarts at events %ld\n",
                    r.statistics.steps, r.statistics.residualEvaluations,
                    r.statistics.jacobianResidualEvaluations, r.statistics.jacobianEvaluations,
                    r.statistics.errorTestFailures, r.statistics.nonlinearConvergenceFailures,
                    r.statistics.restarts);
    }
    return 0;
}
