#include "borehole/core/PatternLayout.h"

#include "common/NumberText.h"

namespace cvn {

int16_t rectangularBoreCount(double rowsAcross, double rowsDown) {
    return CInt(rowsAcross * rowsDown);
}

int16_t wholeRows(double rows) {
    return CInt(rows);
}

double perBoreLength(double totalLengthCooling, double totalLengthHeating, int boreCount) {
    if (boreCount == 0) return 0.0;
    const double longer = totalLengthCooling >= totalLengthHeating ? totalLengthCooling : totalLengthHeating;
    return longer / boreCount;
}

} // namespace cvn
