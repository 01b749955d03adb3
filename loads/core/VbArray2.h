#pragma once
// A two-dimensional array with explicit bounds whose every access is checked:
// an index outside either range raises error 9 and nothing is stored, as the
// record classes expect of their fixed arrays.

#include "common/core/VbError.h"

#include <algorithm>
#include <vector>

namespace cvn {

template <typename T> class VbArray2 {
public:
    VbArray2() = default;
    VbArray2(int upper1, int upper2) { redim(upper1, upper2); }

    // New bounds 0..upper1, 0..upper2; every element is reset. An upper bound
    // below 0 leaves the array without elements.
    void redim(int upper1, int upper2) {
        m_n1 = upper1 >= 0 ? upper1 + 1 : 0;
        m_n2 = upper2 >= 0 ? upper2 + 1 : 0;
        m_data.assign(static_cast<size_t>(m_n1) * static_cast<size_t>(m_n2), T{});
    }
    // Drop every element: each access then fails.
    void clear() {
        m_n1 = m_n2 = 0;
        m_data.clear();
    }

    bool sized() const { return !m_data.empty(); }
    int ubound1() const { return m_n1 - 1; }
    int ubound2() const { return m_n2 - 1; }
    bool contains(int i, int j) const { return i >= 0 && i < m_n1 && j >= 0 && j < m_n2; }

    const T& operator()(int i, int j) const { return m_data[index(i, j)]; }
    T& operator()(int i, int j) { return m_data[index(i, j)]; }
    void set(int i, int j, const T& v) { m_data[index(i, j)] = v; }
    void fill(const T& v) { std::fill(m_data.begin(), m_data.end(), v); }

    bool operator==(const VbArray2&) const = default;

private:
    size_t index(int i, int j) const {
        if (!contains(i, j)) raise(ErrSubscript);
        return static_cast<size_t>(i) * static_cast<size_t>(m_n2) + static_cast<size_t>(j);
    }
    int m_n1 = 0;
    int m_n2 = 0;
    std::vector<T> m_data;
};

} // namespace cvn
