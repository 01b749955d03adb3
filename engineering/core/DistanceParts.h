#pragma once
// The parts of the 0.1 m buckets that the representative distances of a
// field with no grid shape take, as both ways of grouping its pairs hold
// them (the table of GFunction.cpp and the slabs of DistanceSlabs.cpp).
// When a representative r is listed it takes, in each bucket its reach
// touches, the part of its reach (distances within 0.1 m of it) that no
// representative listed before it reaches, less a margin far above the
// rounding of the comparisons and of the places: a distance there takes r
// for good, since representatives listed later come later in the list.
// Representatives lie 0.1 m or more apart, so no more than three reach
// into one bucket, each with one part.

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <type_traits>

namespace cvn::modGFunction::parts {

constexpr int Slots = 3;

// A bucket as the pairs read it: the bucket in 32 equal cells, 2 bits each,
// the slot whose part holds the whole cell, or 3 where the parts' bounds
// must be read; and the pairs each slot's part counted, modulo 2^16 (2^16
// goes to the representative each time it wraps).
struct alignas(16) Bucket {
    uint64_t cells = ~uint64_t(0);
    uint16_t pairs[Slots] = {0, 0, 0};
    // The slot whose part holds the whole cell of place at (0..255 in the
    // bucket), or 3 where the bounds must say.
    unsigned cellSlot(unsigned at) const { return static_cast<unsigned>(cells >> ((at >> 2) & 62u)) & 3u; }
};
static_assert(sizeof(Bucket) == 16);

// The parts of a bucket in 1/256 of it, rounded inwards: slot s takes the
// places lo[s] .. last[s]; an empty slot takes nothing. Read only where a
// cell holds the ends of parts.
struct Bounds {
    uint8_t lo[Slots] = {255, 255, 255};
    uint8_t last[Slots] = {0, 0, 0};
    // The slot that takes place at, or Slots where none does.
    unsigned slotOf(unsigned at) const {
        unsigned slot = 0;
        while (slot < Slots && !(at >= lo[slot] && at <= last[slot]))
            ++slot;
        return slot;
    }
};

// The part of representative r's reach that the representatives listed
// before it leave.
class Reach {
public:
    explicit Reach(double r) : m_r(r), m_margin(1.0e-6 + 1.0e-9 * r), m_from(r - 0.1), m_to(r + 0.1) {}
    // Earlier representatives farther from r than this reach none of its part.
    double near() const { return 0.2 + 2.0 * m_margin; }
    // Narrowed by an earlier representative v within near() of r.
    void leave(double v) {
        if (v < m_r)
            m_from = std::max(m_from, v + 0.1);
        else
            m_to = std::min(m_to, v - 0.1);
    }
    // For each bucket number b (whole, below limit) that the part, less its
    // margin, reaches: take(b, lo, hi) with the part's places lo .. hi - 1
    // in 1/256 of the bucket, rounded inwards. take returns false to stop.
    template <class Take> void forEachBucket(double limit, Take&& take) const {
        const double from = m_from + m_margin, to = m_to - m_margin;
        if (!(from < to)) return;
        const double first = std::floor(std::max(from, 0.0) * 10.0), last = std::floor(to * 10.0);
        for (double b = first; b <= last && b < limit; b += 1.0) {
            const double lo = std::ceil(std::max(from * 10.0 - b, 0.0) * 256.0);
            const double hi = std::floor(std::min(to * 10.0 - b, 1.0) * 256.0);
            if (lo < hi && !take(b, lo, hi)) return;
        }
    }

private:
    double m_r, m_margin, m_from, m_to;
};

// What a thread that counts against parts as another gives them reads of
// them: each value whole (see givePart).
template <class T> T readGiven(const T& v) {
    return std::atomic_ref<T>(const_cast<T&>(v)).load(std::memory_order_relaxed);
}
template <class T> void storeGiven(T& to, std::type_identity_t<T> v) {
    std::atomic_ref<T>(to).store(v, std::memory_order_relaxed);
}

// Gives slot its part lo .. hi - 1 (whole numbers from 0 to 256) of a
// bucket: its bounds, and each cell it holds whole. Each value is stored
// whole, after what was stored before the call (the part's group): a thread
// that reads the bucket meanwhile sees the cells as they were (3 where the
// bounds must say) or as they are, and a slot's bounds, whichever of the
// two it sees as they were (empty: lo 255, last 0), span no place beyond
// the part's own, so that whatever it counts in the part is in it; once it
// has seen the part, a fence (acquire) shows it the part's group.
inline void givePart(Bucket& bucket, Bounds& bounds, int slot, double lo, double hi) {
    std::atomic_thread_fence(std::memory_order_release);
    storeGiven(bounds.lo[slot], static_cast<uint8_t>(lo));
    storeGiven(bounds.last[slot], static_cast<uint8_t>(hi - 1.0));
    // The cells c with lo <= 8 c and 8 (c + 1) <= hi.
    const int c0 = (static_cast<int>(lo) + 7) / 8, c1 = static_cast<int>(hi) / 8;
    if (c0 >= c1) return;
    const uint64_t span = c1 - c0 == 32 ? ~uint64_t(0) : ((uint64_t(1) << (2 * (c1 - c0))) - 1);
    const uint64_t cells = span << (2 * c0);
    storeGiven(bucket.cells, (bucket.cells & ~cells) | (cells & (uint64_t(slot) * 0x5555555555555555ull)));
}

} // namespace cvn::modGFunction::parts
