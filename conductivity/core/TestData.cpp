#include "conductivity/core/TestData.h"

namespace cvn::conductivity {

std::optional<double> GraphDataTable::cell(int row, int column) const {
    if (row < 1 || row >= static_cast<int>(rows.size()) || column < 0 || column > 7) return std::nullopt;
    return rows[row].cells[column];
}

} // namespace cvn::conductivity
