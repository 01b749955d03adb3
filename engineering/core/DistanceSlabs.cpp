#include "engineering/core/DistanceSlabs.h"

#include "engineering/core/DistanceParts.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <limits>
#include <memory>
#include <mutex>
#include <new>
#include <optional>
#include <thread>
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define CVN_SLAB_DISTANCES_AVX 1
#endif

namespace cvn::modGFunction {
namespace {

// How the plain pass groups (see GroupBoreDistances): each pair in the pair
// order takes the first listed representative within 0.1 m of its distance,
// or is listed itself where there is none. Which representative a pair
// takes depends only on the representatives within 0.1 m of its distance
// and on the order they were listed in, and a representative's number in
// that order follows the number of the pair that listed it. So the distances
// are cut into slabs of whole 0.1 m buckets, and each slab takes, in the
// pair order, its own pairs and those of the edge buckets of its two
// neighbours: what it lists at those edges stands in for what the
// neighbour lists there. The neighbour's edge it holds may differ from the
// neighbour's own where the neighbour's outer buckets decide it (which the
// slab does not see); so at each edge between two slabs the two must have
// listed the same representatives, with the same pair numbers, over the
// buckets on either side of it that a pair of either slab can reach. Where
// they all agree, every pair took what the plain pass gives it: take the
// earliest pair that took something else; it took the first of the
// representatives listed before it within 0.1 m of its distance, and those
// are its own slab's or, across an edge, the neighbour's own, all listed as
// the plain pass lists them before that pair. Where one edge disagrees the
// caller groups the field another way.

// A pair in a slab, in 32 bits: the place of its distance among the slab's
// buckets in 1/256 of a bucket (its bucket in bits 8 to 21, its place in
// the bucket in bits 0 to 7, as the table reads them), bit 22 set where the
// pair is the slab's own and not of a neighbour's edge, and in bits 23 to
// 31 how far its number in the pair order (i 2^16 + j for i < j) lies past
// the number of the pair before it in the same buffer (the first counts
// from 0). A pair further on than that follows a mark: a word whose bucket
// is Mark, then the pair's number, then the pair with 0.
constexpr double PlaceScale = 256.0;
constexpr uint32_t Own = uint32_t(1) << 22;
constexpr int StepShift = 23;
constexpr uint32_t LongestStep = (uint32_t(1) << (32 - StepShift)) - 1;
constexpr uint32_t Mark = 0x3FFFu; // no slab has that many buckets
// The buckets on either side of an edge whose representatives two slabs
// must agree on: a distance reaches 0.1 m (one bucket and a rounding) on.
constexpr int EdgeWindow = 4;

// Pairs a chunk holds at most: the slabs take the pairs chunk by chunk, in
// the pair order (4 bytes a pair, and as many again while the buffers grow).
constexpr int64_t ChunkPairs = int64_t(1) << 24;
// The slabs held together when there is more than one chunk: the
// distances are taken in passes of this many bytes of slab state, so
// memory has the same bound whatever the field's extent.
constexpr size_t PassBytes = size_t(128) << 20;
// Buckets beyond which a table of them all outgrows the caches (4 MB).
constexpr double WideTable = 262144.0;
// Passes at most (about 2400 km of distances at 128 MB a pass).
constexpr int64_t MostPasses = 16;
// Slabs at most (distances up to about 50 000 km).
constexpr int64_t MostSlabs = int64_t(1) << 16;

// A bucket of a slab as the pairs read it: its cells and its slots' counts.
using parts::Bucket;
// What a bucket holds off the pairs' usual way, side by side with its
// neighbours': the bounds of its parts, the representative of each slot,
// and the bucket's first listed representative with its distance (a
// second one, which only rounding can put in the same bucket, follows it
// in the list).
struct Cold {
    double first = 0.0;
    int32_t firstListed = -1;
    int32_t groups[parts::Slots] = {-1, -1, -1};
    parts::Bounds bounds;
    bool more = false; // a second representative
};
static_assert(sizeof(Cold) == 32);

struct Representative {
    double value;
    uint32_t pair;  // that listed it
    int32_t next;   // the next of its bucket, or -1
    int32_t bucket; // the slab's
};

// What a slab leaves when its pairs are all taken.
struct SlabResult {
    // 16 bytes: a field's pairs (65 535 bores at most) number fewer than
    // 2^31, so any count of them fits its 32 bits.
    struct Listed {
        double value;
        uint32_t pair;
        uint32_t count;
        bool operator==(const Listed& o) const { return pair == o.pair && value == o.value; }
    };
    std::vector<Listed> own;      // its own representatives, in the pair order
    std::vector<Listed> lent;     // the neighbours' that its own pairs took
    std::vector<Listed> lowEdge;  // all it listed by the edge below it
    std::vector<Listed> highEdge; // and by the edge above it
    bool held = false;
};

struct Bores {
    std::vector<double> x, y;
    int n = 0;
    double distance(uint32_t pair) const {
        const uint32_t i = pair >> 16, j = pair & 0xFFFFu;
        const double dy = y[i] - y[j], dx = x[i] - x[j];
        return std::sqrt(dy * dy + dx * dx);
    }
};

// The slab of buckets origin .. origin + size - 1 (its own and its
// neighbours' edges), with one bucket more that holds no part.
class Slab {
public:
    Slab(int64_t origin, int size)
        : m_origin(origin), m_size(size), m_buckets(static_cast<size_t>(size) + 1),
          m_cold(static_cast<size_t>(size) + 1) {}

    // Empties the slab for the buckets from origin on, clearing only the
    // buckets it took something in.
    void reset(int64_t origin) {
        for (const int32_t b : m_touched) {
            m_buckets[static_cast<size_t>(b)] = Bucket{};
            m_cold[static_cast<size_t>(b)] = Cold{};
        }
        m_touched.clear();
        m_listed.clear();
        m_counts.clear();
        m_origin = origin;
    }

    // Takes the pairs in their order. False where a pair's distance falls
    // outside the slab (which the sorting into slabs rules out).
    bool take(const uint32_t* e, const uint32_t* end, const Bores& bores) {
        Bucket* const buckets = m_buckets.data();
        const Cold* const cold = m_cold.data();
        uint32_t pair = 0;
        for (; e < end; ++e) {
            const uint32_t word = *e;
            const uint32_t b = (word >> 8) & Mark;
            if (b == Mark) {
                pair = *++e;
                continue;
            }
            pair += word >> StepShift;
            const unsigned at = word & 255u;
            Bucket& bucket = buckets[b];
            unsigned slot = bucket.cellSlot(at);
            if (slot == 3u) slot = cold[b].bounds.slotOf(at);
            if (slot < parts::Slots) {
                if ((word & Own) && ++bucket.pairs[slot] == 0)
                    m_counts[static_cast<size_t>(cold[b].groups[slot])] += 65536;
                continue;
            }
            if (!search(pair, (word & Own) != 0, bores)) return false;
        }
        return true;
    }

    SlabResult result(int64_t lowEdge, int64_t highEdge) {
        for (const int32_t b : m_touched)
            for (size_t slot = 0; slot < parts::Slots; ++slot) {
                const int g = m_cold[static_cast<size_t>(b)].groups[slot];
                if (g >= 0) m_counts[static_cast<size_t>(g)] += m_buckets[static_cast<size_t>(b)].pairs[slot];
            }
        SlabResult r;
        r.held = true;
        const int64_t own0 = lowEdge - m_origin, own1 = highEdge - m_origin;
        r.own.reserve(static_cast<size_t>(
            std::count_if(m_listed.begin(), m_listed.end(), [&](const Representative& rep) {
                return rep.bucket >= own0 && rep.bucket < own1;
            })));
        for (size_t k = 0; k < m_listed.size(); ++k) {
            const Representative& rep = m_listed[k];
            const SlabResult::Listed listed{rep.value, rep.pair, static_cast<uint32_t>(m_counts[k])};
            if (rep.bucket >= own0 && rep.bucket < own1)
                r.own.push_back(listed);
            else if (listed.count > 0)
                r.lent.push_back(listed);
            if (rep.bucket >= own0 - EdgeWindow && rep.bucket < own0 + EdgeWindow)
                r.lowEdge.push_back(listed);
            if (rep.bucket >= own1 - EdgeWindow && rep.bucket < own1 + EdgeWindow)
                r.highEdge.push_back(listed);
        }
        return r;
    }

private:
    // The list's step for a pair no part holds: the first representative
    // within 0.1 m of its distance, or a new one.
    __attribute__((noinline)) bool search(uint32_t pair, bool own, const Bores& bores) {
        const double d = bores.distance(pair);
        const double q = d * 10.0;
        const int64_t b = static_cast<int64_t>(q) - m_origin;
        if (!(q >= 0.0) || b < 0 || b >= m_size) return false;
        int best = -1;
        forEachNear(b, 2, [&](double v, int k) {
            if (std::fabs(d - v) < 0.1 && (best < 0 || k < best)) best = k;
        });
        if (best < 0) {
            best = static_cast<int>(m_listed.size());
            Cold& home = m_cold[static_cast<size_t>(b)];
            if (home.firstListed < 0 && home.groups[0] < 0) m_touched.push_back(static_cast<int32_t>(b));
            if (home.firstListed < 0) {
                home.first = d;
                home.firstListed = best;
                m_listed.push_back({d, pair, -1, static_cast<int32_t>(b)});
            } else { // after the bucket's first
                Representative& after = m_listed[static_cast<size_t>(home.firstListed)];
                m_listed.push_back({d, pair, after.next, static_cast<int32_t>(b)});
                after.next = best;
                home.more = true;
            }
            m_counts.push_back(0);
            mark(best);
        }
        if (own) ++m_counts[static_cast<size_t>(best)];
        return true;
    }

    template <class F> void forEachNear(int64_t b, int reach, F&& f) const {
        for (int64_t c = std::max<int64_t>(0, b - reach); c <= std::min<int64_t>(m_size - 1, b + reach);
             ++c) {
            const Cold& cold = m_cold[static_cast<size_t>(c)];
            if (cold.firstListed < 0) continue;
            f(cold.first, cold.firstListed);
            if (!cold.more) continue;
            for (int k = m_listed[static_cast<size_t>(cold.firstListed)].next; k >= 0;
                 k = m_listed[static_cast<size_t>(k)].next)
                f(m_listed[static_cast<size_t>(k)].value, k);
        }
    }

    // Gives representative k (the last listed) its parts in the slab's
    // buckets.
    void mark(int k) {
        const Representative& rep = m_listed[static_cast<size_t>(k)];
        parts::Reach reach(rep.value);
        forEachNear(rep.bucket, 3, [&](double v, int j) {
            if (j < k && std::fabs(rep.value - v) < reach.near()) reach.leave(v);
        });
        reach.forEachBucket(std::numeric_limits<double>::infinity(), [&](double b, double lo, double hi) {
            const int64_t local = static_cast<int64_t>(b) - m_origin;
            if (local < 0 || local >= m_size) return true;
            const size_t h = static_cast<size_t>(local);
            Cold& cold = m_cold[h];
            for (int slot = 0; slot < parts::Slots; ++slot) {
                if (cold.groups[slot] >= 0) continue;
                if (slot == 0 && cold.firstListed < 0) m_touched.push_back(static_cast<int32_t>(local));
                cold.groups[slot] = k;
                parts::givePart(m_buckets[h], cold.bounds, slot, lo, hi);
                break;
            }
            return true;
        });
    }

    int64_t m_origin;
    int m_size;
    std::vector<Bucket> m_buckets;
    std::vector<Cold> m_cold;
    std::vector<Representative> m_listed;
    std::vector<int64_t> m_counts;  // the slab's own pairs each representative took
    std::vector<int32_t> m_touched; // buckets given a part or a representative, once each
};

// For j = from .. to - 1, with d the distance to bore j as
// BoreField::distance gives it (sqrt((yi - ys[j])^2 + (xi - xs[j])^2)) and
// q = 10 d: bs[j] = the whole part of q, its bucket, and ps[j] = the whole
// part of 256 (q - start + edge), its place in the slab of that bucket,
// whose first bucket is start. Four at a time where the processor has AVX,
// each operation the same correctly rounded one as one at a time.
struct RowPlaces {
    int32_t* buckets;
    int32_t* places;
    int bits;    // of a slab's width
    double edge; // the neighbour's buckets a slab holds below its own
};
void rowPlacesOneByOne(double xi, double yi, const double* xs, const double* ys, const RowPlaces& out, int j,
                       int to) {
    for (; j < to; ++j) {
        const double dy = yi - ys[j], dx = xi - xs[j];
        const double q = std::sqrt(dy * dy + dx * dx) * 10.0;
        const int32_t b = static_cast<int32_t>(q);
        const double start = static_cast<double>((b >> out.bits) << out.bits);
        out.buckets[j] = b;
        out.places[j] = static_cast<int32_t>((q - start + out.edge) * PlaceScale);
    }
}
#ifdef CVN_SLAB_DISTANCES_AVX
__attribute__((target("avx"))) void rowPlacesAvx(double xi, double yi, const double* xs, const double* ys,
                                                 const RowPlaces& out, int j, int to) {
    const __m256d x = _mm256_set1_pd(xi), y = _mm256_set1_pd(yi), ten = _mm256_set1_pd(10.0),
                  edge = _mm256_set1_pd(out.edge), scale = _mm256_set1_pd(PlaceScale);
    const __m128i bits = _mm_cvtsi32_si128(out.bits);
    for (; j + 3 < to; j += 4) {
        const __m256d dy = _mm256_sub_pd(y, _mm256_loadu_pd(ys + j)),
                      dx = _mm256_sub_pd(x, _mm256_loadu_pd(xs + j));
        const __m256d q =
            _mm256_mul_pd(_mm256_sqrt_pd(_mm256_add_pd(_mm256_mul_pd(dy, dy), _mm256_mul_pd(dx, dx))), ten);
        const __m128i b = _mm256_cvttpd_epi32(q);
        const __m256d start = _mm256_cvtepi32_pd(_mm_sll_epi32(_mm_srl_epi32(b, bits), bits));
        const __m128i place =
            _mm256_cvttpd_epi32(_mm256_mul_pd(_mm256_add_pd(_mm256_sub_pd(q, start), edge), scale));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out.buckets + j), b);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out.places + j), place);
    }
    rowPlacesOneByOne(xi, yi, xs, ys, out, j, to);
}
#endif
void rowPlaces(double xi, double yi, const double* xs, const double* ys, const RowPlaces& out, int from,
               int to) {
#ifdef CVN_SLAB_DISTANCES_AVX
    static const bool avx = __builtin_cpu_supports("avx");
    if (avx) return rowPlacesAvx(xi, yi, xs, ys, out, from, to);
#endif
    rowPlacesOneByOne(xi, yi, xs, ys, out, from, to);
}

// A thread's pairs of one slab in the current chunk; its store is kept
// from chunk to chunk.
class EntryBuffer {
public:
    // The pair of that number at place (with its Own bit), after the pairs
    // pushed before it.
    void push(uint32_t pair, uint32_t place) {
        if (m_end - m_at < 3) grow();
        const uint32_t step = pair - m_last;
        m_last = pair;
        if (step - 1u < LongestStep) {
            *m_at++ = place | step << StepShift;
            return;
        }
        m_at[0] = Mark << 8;
        m_at[1] = pair;
        m_at[2] = place;
        m_at += 3;
    }
    const uint32_t* begin() const { return m_store.data(); }
    const uint32_t* end() const { return m_at; }
    bool empty() const { return m_at == m_store.data(); }
    void clear() {
        m_at = m_store.data();
        m_last = 0;
    }

private:
    __attribute__((noinline)) void grow() {
        const size_t used = static_cast<size_t>(m_at - m_store.data());
        // From a few words: a sparse field's slabs are many and most hold few pairs.
        m_store.resize(std::max<size_t>(16, 2 * m_store.size()));
        m_at = m_store.data() + used;
        m_end = m_store.data() + m_store.size();
    }
    std::vector<uint32_t> m_store;
    uint32_t* m_at = nullptr;
    uint32_t* m_end = nullptr;
    uint32_t m_last = 0; // the number of the pair pushed last
};

// Threads that wait for each other at the end of each step, asleep (the
// steps of the threads take unequal times).
class StepBarrier {
public:
    explicit StepBarrier(int threads) : m_threads(threads) {}
    template <class F> void arriveAndWait(F&& last) {
        std::unique_lock<std::mutex> lock(m_mutex);
        const uint64_t step = m_step;
        if (++m_arrived == m_threads) {
            last();
            m_arrived = 0;
            ++m_step;
            m_woken.notify_all();
            return;
        }
        m_woken.wait(lock, [&] { return m_step != step; });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_woken;
    int m_threads, m_arrived = 0;
    uint64_t m_step = 0;
};

int64_t pairsBefore(int64_t n, int64_t i) {
    return i * (n - 1) - i * (i - 1) / 2;
}

// Sorts the representatives by the pair that listed them (three passes of
// 11 bits).
void sortByPair(std::vector<SlabResult::Listed>& v) {
    std::vector<SlabResult::Listed> other(v.size());
    for (int shift = 0; shift < 33; shift += 11) {
        std::vector<size_t> start(2049, 0);
        for (const auto& e : v)
            ++start[((e.pair >> shift) & 2047u) + 1];
        for (size_t k = 1; k < start.size(); ++k)
            start[k] += start[k - 1];
        for (const auto& e : v)
            other[start[(e.pair >> shift) & 2047u]++] = e;
        v.swap(other);
    }
}

// Puts the pairs (i, j) of row i, from .. to - 1, into the buffers of the
// slabs first .. first + count - 1 that hold their buckets: the slab of
// the bucket as its own, and a neighbour whose edge holds it besides.
// key is i 2^16.
__attribute__((noinline)) void sortRow(const RowPlaces& row, uint32_t key, int from, int to, int64_t first,
                                       EntryBuffer* into, uint64_t count) {
    const int bits = row.bits;
    const int32_t width = int32_t(1) << bits, mask = width - 1, edge = static_cast<int32_t>(row.edge);
    const uint32_t inner = static_cast<uint32_t>(width - 2 * edge);
    const uint32_t across = static_cast<uint32_t>(width) << 8; // a slab's places
    const int32_t* const buckets = row.buckets;
    const int32_t* const places = row.places;
    for (int j = from; j < to; ++j) {
        const int32_t b = buckets[j];
        const uint32_t place = static_cast<uint32_t>(places[j]);
        const uint64_t k = static_cast<uint64_t>(static_cast<int64_t>(b >> bits) - first);
        const uint32_t pair = key + static_cast<uint32_t>(j);
        if (k < count) into[k].push(pair, place | Own);
        const int32_t within = b & mask;
        if (static_cast<uint32_t>(within - edge) < inner) continue;
        if (within < edge) {
            if (k - 1 < count) into[k - 1].push(pair, place + across);
        } else if (k + 1 < count) {
            into[k + 1].push(pair, place - across);
        }
    }
}

// The bores' coordinates into bores, and the widest distance two of them
// can be apart in buckets: no distance passes the bounding box's diagonal
// (and its rounding). None when a coordinate is not a number.
std::optional<double> readBores(const BoreField& field, Bores& bores) {
    const int n = field.count;
    bores.n = n;
    bores.x.resize(static_cast<size_t>(n));
    bores.y.resize(static_cast<size_t>(n));
    double x0 = field.coordinates[0][0], x1 = x0, y0 = field.coordinates[0][1], y1 = y0;
    for (int i = 0; i < n; ++i) {
        const double x = field.coordinates[static_cast<size_t>(i)][0],
                     y = field.coordinates[static_cast<size_t>(i)][1];
        if (!std::isfinite(x) || !std::isfinite(y)) return std::nullopt;
        bores.x[static_cast<size_t>(i)] = x;
        bores.y[static_cast<size_t>(i)] = y;
        x0 = std::min(x0, x);
        x1 = std::max(x1, x);
        y0 = std::min(y0, y);
        y1 = std::max(y1, y);
    }
    return 10.0 * std::hypot(x1 - x0, y1 - y0) * (1.0 + 1e-9) + 2.0;
}

// How the distances are cut: slabs of buckets with their edges, the chunks
// of rows in the pair order, and the slabs each pass holds.
struct SlabPlan {
    int slabBits = 10;
    int edge = 0;
    int slabSize = 0;
    int64_t slabs = 0;
    std::vector<int> chunkRows{0};
    int chunks = 0;
    int64_t perPass = 0;
    int64_t passes = 0;
};

// The cut of a field of n bores and that many buckets over that many
// threads; none when it takes too many slabs or passes (the table does it).
std::optional<SlabPlan> planSlabs(int n, int64_t buckets, int threads, const SlabCut& cut) {
    SlabPlan plan;
    int& slabBits = plan.slabBits;
    if (cut.slabBuckets > 0) {
        slabBits = 0;
        while ((1 << (slabBits + 1)) <= cut.slabBuckets && slabBits < 13)
            ++slabBits;
    } else {
        while (slabBits < 13 && (buckets >> (slabBits + 1)) >= 4 * threads)
            ++slabBits;
    }
    const int64_t width = int64_t(1) << slabBits;
    plan.edge = static_cast<int>(std::clamp<int64_t>(cut.edgeBuckets > 0 ? cut.edgeBuckets : 32, EdgeWindow,
                                                     std::min<int64_t>(width / 2, 2048)));
    plan.slabSize = static_cast<int>(width) + 2 * plan.edge;
    plan.slabs = (buckets + width - 1) / width;
    if (plan.slabs > MostSlabs) return std::nullopt;

    // Chunks of rows in the pair order.
    const int64_t chunkPairs = cut.chunkPairs > 0 ? cut.chunkPairs : ChunkPairs;
    std::vector<int>& chunkRows = plan.chunkRows;
    while (chunkRows.back() < n - 1) {
        const int i0 = chunkRows.back();
        int i1 = i0 + 1;
        while (i1 < n - 1 && pairsBefore(n, i1 + 1) - pairsBefore(n, i0) <= chunkPairs)
            ++i1;
        chunkRows.push_back(i1);
    }
    plan.chunks = static_cast<int>(chunkRows.size()) - 1;
    const size_t slabBytes =
        static_cast<size_t>(plan.slabSize) * (sizeof(Bucket) + sizeof(Cold) + sizeof(Representative) + 8);
    plan.perPass = plan.chunks == 1    ? plan.slabs
                   : cut.passSlabs > 0 ? cut.passSlabs
                                       : std::max<int64_t>(1, static_cast<int64_t>(PassBytes / slabBytes));
    plan.passes = (plan.slabs + plan.perPass - 1) / plan.perPass;
    // Each pass works out every distance again: a field of that many pairs
    // over thousands of kilometres takes the table, which bounds its memory.
    if (cut.passSlabs == 0 && plan.passes > MostPasses) return std::nullopt;
    return plan;
}

// The slabs' lists as one: each slab's own distances and those it lent its
// neighbours, which must agree at every common edge. False when they do not.
bool mergeSlabs(std::vector<SlabResult>& results, std::vector<DistanceGroup>& groups) {
    const int64_t slabs = static_cast<int64_t>(results.size());
    // Two slabs side by side listed the same at their common edge.
    static const std::vector<SlabResult::Listed> none;
    for (int64_t s = 0; s + 1 < slabs; ++s) {
        const SlabResult& low = results[static_cast<size_t>(s)];
        const SlabResult& high = results[static_cast<size_t>(s + 1)];
        if ((low.held ? low.highEdge : none) != (high.held ? high.lowEdge : none)) return false;
    }
    // Each list is held once and again for its sort, never while it grows.
    std::vector<SlabResult::Listed> own, lent;
    size_t owned = 0, lentOut = 0;
    for (const SlabResult& r : results) {
        owned += r.own.size();
        lentOut += r.lent.size();
    }
    own.reserve(owned);
    lent.reserve(lentOut);
    for (SlabResult& r : results) {
        own.insert(own.end(), r.own.begin(), r.own.end());
        lent.insert(lent.end(), r.lent.begin(), r.lent.end());
        r = SlabResult{};
    }
    sortByPair(own);
    sortByPair(lent);
    size_t k = 0;
    for (const SlabResult::Listed& l : lent) {
        while (k < own.size() && own[k].pair < l.pair)
            ++k;
        if (k == own.size() || !(own[k] == l)) return false;
        own[k].count += l.count;
    }
    groups.reserve(own.size());
    for (const SlabResult::Listed& l : own)
        groups.push_back({l.value, 2.0 * static_cast<double>(l.count)});
    return true;
}

} // namespace

SlabGrouping groupBySlabs(const BoreField& field, GFunctionProgress* progress, SlabCut cut) {
    SlabGrouping out;
    const int n = field.count;
    if (n < 2 || n > 65535) return out;
    Bores bores;
    const std::optional<double> diagonal = readBores(field, bores);
    if (!diagonal) return out;
    const double widest = *diagonal;
    // Buckets are whole numbers below 2^31.
    if (!(widest < 2.0e9)) return out;
    const int64_t buckets = static_cast<int64_t>(widest) + 1;
    const int64_t pairs = int64_t(n) * (n - 1) / 2;

    // A thread to each 2^21 pairs (about 10 ms of work), up to 8.
    const int threads = static_cast<int>(
        std::clamp<int64_t>(std::min<int64_t>(std::thread::hardware_concurrency(), pairs >> 21), 1, 8));
    const std::optional<SlabPlan> plan = planSlabs(n, buckets, threads, cut);
    if (!plan) return out;
    const int slabBits = plan->slabBits, edge = plan->edge, slabSize = plan->slabSize;
    const int64_t slabs = plan->slabs, perPass = plan->perPass, passes = plan->passes;
    const std::vector<int>& chunkRows = plan->chunkRows;
    const int chunks = plan->chunks;

    std::vector<SlabResult> results(static_cast<size_t>(slabs));
    std::vector<std::unique_ptr<Slab>> held(chunks == 1 ? 0 : static_cast<size_t>(std::min(perPass, slabs)));
    // Each thread's pairs of the current chunk, by slab of the pass.
    std::vector<std::unique_ptr<EntryBuffer[]>> sorted(static_cast<size_t>(threads));
    std::atomic<int64_t> nextSlab{0};
    std::atomic<bool> broken{false}, unfinished{false};
    StepBarrier sync(threads);
    const auto stepDone = [&nextSlab] { nextSlab = 0; };
    double shown = 0.0;

    const auto work = [&](int t) {
        std::vector<int32_t> rowBuckets(static_cast<size_t>(n)), rowPlaceData(static_cast<size_t>(n));
        auto& mine = sorted[static_cast<size_t>(t)];
        // With one chunk each slab takes all its pairs at once, in a slab of
        // this thread's that is cleared for the next.
        std::unique_ptr<Slab> scratch;
        for (int64_t pass = 0; pass < passes; ++pass) {
            const int64_t s0 = pass * perPass, count = std::min(perPass, slabs - s0);
            try {
                mine = std::make_unique<EntryBuffer[]>(static_cast<size_t>(count));
            } catch (const std::bad_alloc&) {
                unfinished = true; // nothing is sorted or taken from here on
                mine.reset();
            }
            for (int c = 0; c < chunks; ++c) {
                // This thread's rows of the chunk, about an equal share of its pairs.
                const int r0 = chunkRows[static_cast<size_t>(c)], r1 = chunkRows[static_cast<size_t>(c) + 1];
                const int64_t p0 = pairsBefore(n, r0), total = pairsBefore(n, r1) - p0;
                const auto rowAt = [&](int share) {
                    if (share <= 0) return r0;
                    if (share >= threads) return r1;
                    const int64_t target = p0 + total * share / threads;
                    int lo = r0, hi = r1;
                    while (lo < hi) {
                        const int mid = lo + (hi - lo) / 2;
                        if (pairsBefore(n, mid) < target)
                            lo = mid + 1;
                        else
                            hi = mid;
                    }
                    return lo;
                };
                const int a = rowAt(t), b = rowAt(t + 1);
                const RowPlaces row{rowBuckets.data(), rowPlaceData.data(), slabBits,
                                    static_cast<double>(edge)};
                // A share that cannot be done (no memory) ends the others' at the
                // next step; every thread still arrives at every step.
                try {
                    for (int i = a; i < b && !unfinished; ++i) {
                        rowPlaces(bores.x[static_cast<size_t>(i)], bores.y[static_cast<size_t>(i)],
                                  bores.x.data(), bores.y.data(), row, i + 1, n);
                        sortRow(row, static_cast<uint32_t>(i) << 16, i + 1, n, s0, mine.get(),
                                static_cast<uint64_t>(count));
                    }
                } catch (const std::bad_alloc&) {
                    unfinished = true;
                }
                sync.arriveAndWait(stepDone);
                try {
                    for (int64_t k; !unfinished && (k = nextSlab++) < count;) {
                        const int64_t s = s0 + k;
                        std::unique_ptr<Slab>& slab = chunks == 1 ? scratch : held[static_cast<size_t>(k)];
                        bool taken = false;
                        for (auto& each : sorted) {
                            EntryBuffer& entries = each[static_cast<size_t>(k)];
                            if (entries.empty()) continue;
                            if (!slab)
                                slab = std::make_unique<Slab>((s << slabBits) - edge, slabSize);
                            else if (chunks == 1 && !taken)
                                slab->reset((s << slabBits) - edge);
                            taken = true;
                            if (!slab->take(entries.begin(), entries.end(), bores)) broken = true;
                            entries.clear();
                        }
                        if (chunks == 1) {
                            if (taken)
                                results[static_cast<size_t>(s)] =
                                    slab->result(s << slabBits, (s + 1) << slabBits);
                        } else if (c == chunks - 1 && slab) {
                            results[static_cast<size_t>(s)] =
                                slab->result(s << slabBits, (s + 1) << slabBits);
                            slab.reset();
                        }
                    }
                } catch (const std::bad_alloc&) {
                    unfinished = true;
                }
                sync.arriveAndWait(stepDone);
                if (t == 0 && progress) {
                    const double value = 50.0 * static_cast<double>(pass * chunks + c + 1) /
                                         static_cast<double>(passes * chunks);
                    if (value >= shown) progress->setValue(shown = value);
                }
            }
        }
    };
    std::vector<std::thread> running;
    for (int t = 1; t < threads; ++t)
        running.emplace_back(work, t);
    work(0);
    for (std::thread& t : running)
        t.join();
    sorted.clear(); // the pairs' buffers, before the lists grow
    held.clear();

    if (unfinished) {
        out.outcome = SlabGrouping::Outcome::Unfinished;
        return out;
    }
    out.outcome = SlabGrouping::Outcome::EdgesDisagree;
    if (broken) return out;
    if (!mergeSlabs(results, out.groups)) return out;
    out.outcome = SlabGrouping::Outcome::Grouped;
    return out;
}

bool slabsPay(const BoreField& field) {
    const int n = field.count;
    if (n < 2) return false;
    double x0 = field.coordinates[0][0], x1 = x0, y0 = field.coordinates[0][1], y1 = y0;
    for (int i = 1; i < n; ++i) {
        x0 = std::min(x0, field.coordinates[static_cast<size_t>(i)][0]);
        x1 = std::max(x1, field.coordinates[static_cast<size_t>(i)][0]);
        y0 = std::min(y0, field.coordinates[static_cast<size_t>(i)][1]);
        y1 = std::max(y1, field.coordinates[static_cast<size_t>(i)][1]);
    }
    const double buckets = 10.0 * std::hypot(x1 - x0, y1 - y0);
    return buckets > WideTable || 0.5 * n * (n - 1.0) < 16.0 * buckets;
}

} // namespace cvn::modGFunction
