#include "borehole/core/PatternLayout.h"

#include <cmath>

#include "common/core/NumberText.h"

namespace cvn {

int16_t rectangularBoreCount(double rowsAcross, double rowsDown) {
    return CInt(rowsAcross * rowsDown);
}

int16_t wholeRows(double rows) {
    return CInt(rows);
}

bool soundGridRows(double rows, double otherRows) {
    if (rows == 0) return true;
    if (!(rows >= 1) || rows != std::floor(rows)) return false;
    const double other = otherRows >= 1 ? std::floor(otherRows) : 1.0;
    return rows * other <= 32767.0;
}

double perBoreLength(double totalLengthCooling, double totalLengthHeating, int boreCount) {
    if (boreCount == 0) return 0.0;
    const double longer = totalLengthCooling >= totalLengthHeating ? totalLengthCooling : totalLengthHeating;
    return longer / boreCount;
}

} // namespace cvn
