#pragma once
// An array with explicit bounds (lower to upper, both inclusive) whose every
// access is checked: an index outside raises error 9, as the stored files and
// window code expect of their fixed-size arrays.

#include "common/core/VbError.h"

#include <cstdint>
#include <deque>
#include <type_traits>
#include <vector>

namespace cvn {

template <typename T>
class VbArray {
    // std::vector<bool> hands out proxies, not references: flags live in a deque.
    using Storage = std::conditional_t<std::is_same_v<T, bool>, std::deque<bool>, std::vector<T>>;

public:
    VbArray() = default;
    explicit VbArray(int upper) { redim(0, upper); }
    VbArray(int lower, int upper) { redim(lower, upper); }

    // New bounds; every element is reset.
    void redim(int lower, int upper) {
        m_lower = lower;
        m_data.assign(upper >= lower ? static_cast<size_t>(upper - lower + 1) : 0, T{});
    }
    void redim(int upper) { redim(0, upper); }
    // New upper bound keeping the elements that stay inside.
    void redimPreserve(int upper) {
        m_data.resize(upper >= m_lower ? static_cast<size_t>(upper - m_lower + 1) : 0);
    }

    int lbound() const { return m_lower; }
    int ubound() const { return m_lower + static_cast<int>(m_data.size()) - 1; }
    int count() const { return static_cast<int>(m_data.size()); }
    bool contains(int i) const { return i >= m_lower && i <= ubound(); }

    T& operator[](int i) { return m_data[index(i)]; }
    const T& operator[](int i) const { return m_data[index(i)]; }
    T& at(int i) { return m_data[index(i)]; }
    const T& at(int i) const { return m_data[index(i)]; }

    auto begin() { return m_data.begin(); }
    auto end() { return m_data.end(); }
    auto begin() const { return m_data.begin(); }
    auto end() const { return m_data.end(); }
    Storage& data() { return m_data; }
    const Storage& data() const { return m_data; }

    bool operator==(const VbArray&) const = default;

private:
    // Inlined into every access (one compare: below the lower bound wraps
    // to a huge offset); the raise stays out of line.
    [[gnu::always_inline]] size_t index(int i) const {
        const auto at = static_cast<size_t>(static_cast<int64_t>(i) - m_lower);
        if (at >= m_data.size()) [[unlikely]]
            outOfRange();
        return at;
    }
    [[noreturn, gnu::cold, gnu::noinline]] static void outOfRange() { raise(ErrSubscript); }
    int m_lower = 0;
    Storage m_data;
};

} // namespace cvn
