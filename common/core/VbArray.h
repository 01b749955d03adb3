#pragma once
// An array with explicit bounds (lower to upper, both inclusive) whose every
// access is checked: an index outside raises error 9, as the stored files and
// window code expect of their fixed-size arrays.

#include "common/core/VbError.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <type_traits>
#include <utility>
#include <vector>

namespace cvn {

namespace detail {

// The storage of a checked array that holds up to N elements in place and
// only more on the heap: for the small fixed-size arrays a record holds by
// the thousand. Elements are always in one place (in place while there are
// at most N), and the slots in place that hold none are empty (T{}), so a
// released element is gone at once and the defaulted copy, move and
// comparison are those of the elements.
template <typename T, size_t N> class SmallStorage {
public:
    SmallStorage() = default;
    SmallStorage(const SmallStorage&) = default;
    SmallStorage& operator=(const SmallStorage&) = default;
    // A moved-from array is empty, as a moved-from vector is: its size must
    // not promise heap elements that went with the move.
    SmallStorage(SmallStorage&& o) noexcept
        : m_inline(std::move(o.m_inline)), m_heap(std::move(o.m_heap)), m_size(o.m_size) {
        o.empty();
    }
    SmallStorage& operator=(SmallStorage&& o) noexcept {
        if (this != &o) {
            m_inline = std::move(o.m_inline);
            m_heap = std::move(o.m_heap);
            m_size = o.m_size;
            o.empty();
        }
        return *this;
    }

    size_t size() const { return m_size; }
    T& operator[](size_t i) { return ptr()[i]; }
    const T& operator[](size_t i) const { return ptr()[i]; }
    T* begin() { return ptr(); }
    T* end() { return ptr() + m_size; }
    const T* begin() const { return ptr(); }
    const T* end() const { return ptr() + m_size; }

    // n copies of value, as std::vector::assign.
    void assign(size_t n, const T& value) {
        if (n <= N) {
            m_heap.clear();
            for (size_t i = 0; i < N; ++i)
                m_inline[i] = i < n ? value : T{};
        } else {
            m_heap.assign(n, value);
            m_inline.fill(T{});
        }
        m_size = n;
    }
    // The first n elements kept, new ones T{}, as std::vector::resize.
    void resize(size_t n) {
        if (n <= N) {
            if (m_size <= N) {
                for (size_t i = n; i < m_size; ++i)
                    m_inline[i] = T{};
            } else {
                for (size_t i = 0; i < n; ++i)
                    m_inline[i] = std::move(m_heap[i]);
                m_heap.clear();
            }
        } else if (m_size <= N) {
            m_heap.resize(n);
            for (size_t i = 0; i < m_size; ++i)
                m_heap[i] = std::move(m_inline[i]);
            m_inline.fill(T{});
        } else {
            m_heap.resize(n);
        }
        m_size = n;
    }

    bool operator==(const SmallStorage&) const = default;

private:
    void empty() {
        m_inline.fill(T{});
        m_heap.clear();
        m_size = 0;
    }
    T* ptr() { return m_size <= N ? m_inline.data() : m_heap.data(); }
    const T* ptr() const { return m_size <= N ? m_inline.data() : m_heap.data(); }
    std::array<T, N> m_inline{};
    std::vector<T> m_heap;
    size_t m_size = 0;
};

} // namespace detail

// Inline > 0 keeps up to that many elements in the array itself (no
// allocation for the small fixed-size arrays); any bounds still work.
template <typename T, size_t Inline = 0> class VbArray {
    static_assert(Inline == 0 || !std::is_same_v<T, bool>);
    // std::vector<bool> hands out proxies, not references: flags live in a deque.
    using Storage =
        std::conditional_t<Inline != 0, detail::SmallStorage<T, Inline>,
                           std::conditional_t<std::is_same_v<T, bool>, std::deque<bool>, std::vector<T>>>;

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
