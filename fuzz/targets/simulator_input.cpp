// The coaxial simulator's input file (Quendra-input.txt), as each of the two
// simulators reads it; a file both take is then run by the simulator as
// the borehole window starts it, which ends with its tables or a refusal in
// its log, never a crash. A run spans at least three simulated years and
// takes seconds: the replay of the seeds and regression files runs it, the
// libFuzzer program (a few milliseconds an input) stops at the checks.
// Fuzz target libraries: coaxsim_core
#include "coaxsim/core/InputFile.h"
#include "coaxsim/core/Runner.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/LineMutation.h"

#include <QFileInfo>

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString path = cvn::fuzz::inputFile(data, size, QStringLiteral("Quendra-input.txt"));
    for (auto variant :
         {cvn::coaxsim::GapVariant::Correlation, cvn::coaxsim::GapVariant::EnteredResistance}) {
        const cvn::coaxsim::InputReading r = cvn::coaxsim::readInputFile(path.toStdString(), variant);
        if (r.status != cvn::coaxsim::InputStatus::Read) {
            if (r.message.empty()) cvn::fuzz::broken("a refusal without a message");
            if (!r.values.empty()) cvn::fuzz::broken("values kept from a refused file");
            continue;
        }
        // Every line's rule (the reader's own table), for the line-aware
        // mutation: those of the simulator that takes the resistance as
        // entered, whose line 79 has a range (the other reads any number there).
        cvn::fuzz::setLineRulesOnce(
            [] { return cvn::coaxsim::inputFileFields(cvn::coaxsim::GapVariant::EnteredResistance); });
        if (r.values.size() != static_cast<size_t>(cvn::coaxsim::InputLineCount))
            cvn::fuzz::broken("not one value per line");
        for (double v : r.values)
            if (!std::isfinite(v)) cvn::fuzz::broken("a value that is not finite");
        // What the reader accepted, the check of read values accepts as well.
        if (!cvn::coaxsim::checkInputValues(r.values, variant).empty())
            cvn::fuzz::broken("read values the range check refuses");
    }
#ifdef CORVANE_REPLAY_LIMIT_MS
    const cvn::coaxsim::InputReading r =
        cvn::coaxsim::readInputFile(path.toStdString(), cvn::coaxsim::GapVariant::Correlation);
    if (r.status != cvn::coaxsim::InputStatus::Read) return 0;
    const cvn::coaxsim::RunReport run = cvn::coaxsim::runSimulator(
        {}, cvn::coaxsim::GapVariant::Correlation, QFileInfo(path).absolutePath().toStdString());
    if (run.exitCode != 0 && run.exitCode != 1)
        cvn::fuzz::broken("a run that ended neither done nor refused");
    cvn::fuzz::engineRan();
#endif
    return 0;
}
