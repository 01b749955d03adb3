// The coaxial simulator's input file (Quendra-input.txt), as each of the two
// simulators reads it.
#include "coaxsim/core/InputFile.h"
#include "fuzz/FuzzSupport.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString path = cvn::fuzz::inputFile(data, size, QStringLiteral("Quendra-input.txt"));
    for (auto variant : {cvn::coaxsim::GapVariant::Correlation, cvn::coaxsim::GapVariant::EnteredResistance}) {
        const cvn::coaxsim::InputReading r = cvn::coaxsim::readInputFile(path.toStdString(), variant);
        if (r.status != cvn::coaxsim::InputStatus::Read) {
            if (r.message.empty())
                cvn::fuzz::broken("a refusal without a message");
            if (!r.values.empty())
                cvn::fuzz::broken("values kept from a refused file");
            continue;
        }
        if (r.values.size() != static_cast<size_t>(cvn::coaxsim::InputLineCount))
            cvn::fuzz::broken("not one value per line");
        for (double v : r.values)
            if (!std::isfinite(v))
                cvn::fuzz::broken("a value that is not finite");
        // What the reader accepted, the check of read values accepts as well.
        if (!cvn::coaxsim::checkInputValues(r.values, variant).empty())
            cvn::fuzz::broken("read values the range check refuses");
    }
    return 0;
}
