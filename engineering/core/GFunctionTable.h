#pragma once
// The borehole window's g-function table: rows 0..50, columns 0 ln(t/ts) and
// 1 g. Rows 0..40 hold the time points ln(t/ts) = -15 + row/2 once
// calculated; rows 41..50 stay empty. An empty entry reads as 0.

#include <array>
#include <optional>
#include <vector>

namespace cvn {

class GFunctionTable {
public:
    static constexpr int LastRow = 50;
    static constexpr int LastTimeRow = 40;

    // True once the table has been dimensioned (rows 0..50), even if empty.
    bool dimensioned() const { return !m_rows.empty(); }
    // Dimension anew: rows 0..50, every entry empty.
    void redim();
    // Drop the table (not dimensioned).
    void clear() { m_rows.clear(); }

    // The entry at (row, column), 0 when empty; VbError 9 outside the bounds
    // (or while the table is not dimensioned).
    double value(int row, int column) const;
    bool hasValue(int row, int column) const;
    void set(int row, int column, double v);

    // True when rows 0..40 all hold both values.
    bool complete() const;

    bool operator==(const GFunctionTable&) const = default;

private:
    std::vector<std::array<std::optional<double>, 2>> m_rows;
};

} // namespace cvn
