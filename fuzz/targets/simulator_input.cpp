// The coaxial simulator's input file (Quendra-input.txt).
#include "coaxsim/core/InputFile.h"
#include "fuzz/FuzzSupport.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString path = cvn::fuzz::inputFile(data, size, QStringLiteral("Quendra-input.txt"));
    const cvn::coaxsim::InputReading r = cvn::coaxsim::readInputFile(path.toStdString());
    if (r.status != cvn::coaxsim::InputStatus::Read) {
        if (r.message.empty())
            cvn::fuzz::broken("a refusal without a message");
        return 0;
    }
    if (r.values.size() < static_cast<size_t>(cvn::coaxsim::InputLineCount))
        cvn::fuzz::broken("fewer values than lines");
    for (double v : r.values)
        if (!std::isfinite(v))
            cvn::fuzz::broken("a value that is not finite");
    // The range check must answer for whatever the reader accepted.
    (void)cvn::coaxsim::checkInputValues(r.values);
    return 0;
}
