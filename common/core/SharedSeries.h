#pragma once

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

namespace cvn {

// A series of values that copies share until one of them is written: a
// design copied as calculated, or a report's rows taken from it, costs no
// memory while neither side changes. Writing through a copy gives it a
// series of its own first, so no other copy ever sees the change. Reads
// through a const series never copy.
template <class T> class SharedSeries {
public:
    SharedSeries() = default;
    SharedSeries(std::vector<T> values) { *this = std::move(values); }
    SharedSeries(std::initializer_list<T> values) : SharedSeries(std::vector<T>(values)) {}

    SharedSeries& operator=(std::vector<T> values) {
        m_values = values.empty() ? nullptr : std::make_shared<std::vector<T>>(std::move(values));
        return *this;
    }
    SharedSeries& operator=(std::initializer_list<T> values) { return *this = std::vector<T>(values); }
    void assign(std::size_t count, const T& value) { *this = std::vector<T>(count, value); }

    std::size_t size() const { return m_values ? m_values->size() : 0; }
    bool empty() const { return size() == 0; }
    const T& operator[](std::size_t i) const { return (*m_values)[i]; }
    T& operator[](std::size_t i) { return own()[i]; }
    const T& back() const { return m_values->back(); }
    const std::vector<T>& values() const { return m_values ? *m_values : none(); }
    operator const std::vector<T>&() const { return values(); }
    auto begin() const { return values().begin(); }
    auto end() const { return values().end(); }

    // The series as it is now, for a reader that must keep it whatever the
    // design does next.
    std::shared_ptr<const std::vector<T>> shared() const {
        return m_values ? std::shared_ptr<const std::vector<T>>(m_values)
                        : std::make_shared<const std::vector<T>>();
    }

    friend bool operator==(const SharedSeries& a, const SharedSeries& b) { return a.values() == b.values(); }
    friend bool operator==(const SharedSeries& a, const std::vector<T>& b) { return a.values() == b; }

private:
    static const std::vector<T>& none() {
        static const std::vector<T> empty;
        return empty;
    }
    std::vector<T>& own() {
        if (!m_values)
            m_values = std::make_shared<std::vector<T>>();
        else if (m_values.use_count() > 1)
            m_values = std::make_shared<std::vector<T>>(*m_values);
        return *m_values;
    }

    std::shared_ptr<std::vector<T>> m_values;
};

} // namespace cvn
