// The console simulator: runs in the current folder and ends with the run's
// exit code. The variant switch decides how the annular-gap coefficients
// are formed. Messages about refused inputs and stopped runs come from the
// language library of the user's language (the one the borehole window names
// when it starts the simulator).

#include "coaxsim/core/Runner.h"
#include "common/core/Resources.h"

#include <QCoreApplication>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    QCoreApplication app(argc, argv);
    cvn::loadResourceLibrary(cvn::userLcid());
    const cvn::coaxsim::GapVariant variant = COAXSIM_GAP_FROM_ENTERED_RESISTANCE
                                                 ? cvn::coaxsim::GapVariant::EnteredResistance
                                                 : cvn::coaxsim::GapVariant::Correlation;
    return cvn::coaxsim::runSimulator(args, variant, ".").exitCode;
}
