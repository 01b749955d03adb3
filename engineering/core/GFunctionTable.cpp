#include "engineering/core/GFunctionTable.h"

#include "common/core/VbError.h"

namespace cvn {

void GFunctionTable::redim() {
    m_rows.assign(LastRow + 1, {});
}

double GFunctionTable::value(int row, int column) const {
    if (row < 0 || row >= static_cast<int>(m_rows.size()) || column < 0 || column > 1) raise(ErrSubscript);
    return m_rows[static_cast<size_t>(row)][static_cast<size_t>(column)].value_or(0.0);
}

bool GFunctionTable::hasValue(int row, int column) const {
    if (row < 0 || row >= static_cast<int>(m_rows.size()) || column < 0 || column > 1) return false;
    return m_rows[static_cast<size_t>(row)][static_cast<size_t>(column)].has_value();
}

void GFunctionTable::set(int row, int column, double v) {
    if (row < 0 || row >= static_cast<int>(m_rows.size()) || column < 0 || column > 1) raise(ErrSubscript);
    m_rows[static_cast<size_t>(row)][static_cast<size_t>(column)] = v;
}

bool GFunctionTable::complete() const {
    if (!dimensioned()) return false;
    for (int r = 0; r <= LastTimeRow; ++r)
        if (!hasValue(r, 0) || !hasValue(r, 1)) return false;
    return true;
}

} // namespace cvn
