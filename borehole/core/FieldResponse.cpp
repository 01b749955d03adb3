#include "borehole/core/FieldResponse.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <numbers>
#include <tuple>
#include <utility>
#ifdef __SSE2__
#include <emmintrin.h>
#endif
#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define CVN_FFT_AVX 1
#endif

namespace cvn::bh {

namespace {

int wholePartOfTwice(double y) {
    // The whole part of 2 (y + 15), for y in [-15, 5): 0 .. 39.
    return static_cast<int>(std::floor(2.0 * (y + 15.0)));
}

} // namespace

double monthlyGValue(std::span<const GPoint> table, double y) {
    if (y < -15.0) return table[0].g;
    if (y >= 5.0) return table[GTableLastRow].g;
    const int i = wholePartOfTwice(y);
    return table[i].g * (table[i + 1].lnt - y) / 0.5 + table[i + 1].g * (y - table[i].lnt) / 0.5;
}

double hourlyGValue(std::span<const GPoint> table, double y) {
    if (y < -15.0) return table[0].g;
    if (y >= 5.0) return table[GTableLastRow].g;
    const int k = wholePartOfTwice(y);
    return table[k].g * (1.0 - (y - table[k].lnt) / 0.5) +
           table[k + 1].g * (1.0 - (table[k + 1].lnt - y) / 0.5);
}

namespace {

// The factors of every butterfly stage up to transforms of n points: those of
// half width h (exp(-2 pi i k / 2h), k < h) at h .. 2h - 1. A stage's factors
// do not depend on the transform's size, so one table serves every size up to
// n, and its entries at n/2 .. n - 1 are exp(-2 pi i t / n), t < n/2.
struct Twiddles {
    std::size_t size = 0;
    std::vector<double> re, im;
};

std::shared_ptr<const Twiddles> makeTwiddles(std::size_t n) {
    auto t = std::make_shared<Twiddles>();
    t->size = std::max<std::size_t>(n, 2);
    t->re.assign(t->size, 0.0);
    t->im.assign(t->size, 0.0);
    for (std::size_t h = 1; h < t->size; h <<= 1)
        for (std::size_t k = 0; k < h; ++k) {
            // Each factor formed directly (no recurrence, so no drift).
            const double angle = 2.0 * std::numbers::pi * static_cast<double>(k) / static_cast<double>(2 * h);
            t->re[h + k] = std::cos(angle);
            t->im[h + k] = -std::sin(angle);
        }
    return t;
}

// The table for transforms of up to n points. Tables of runs up to a few
// decades are kept for the next run; a longer run's table is its own.
std::shared_ptr<const Twiddles> twiddlesUpTo(std::size_t n) {
    constexpr std::size_t KeptSize = std::size_t(1) << 18;
    static std::mutex mutex;
    static std::shared_ptr<const Twiddles> kept;
    {
        const std::lock_guard<std::mutex> lock(mutex);
        if (kept && kept->size >= n) return kept;
    }
    std::shared_ptr<const Twiddles> made = makeTwiddles(n);
    if (n <= KeptSize) {
        const std::lock_guard<std::mutex> lock(mutex);
        if (!kept || kept->size < made->size) kept = made;
    }
    return made;
}

// The positions of samples 0, 1, 2 ... among n (a power of 2) in
// bit-reversed order, one after the other.
class ReversedPosition {
public:
    explicit ReversedPosition(std::size_t n) : m_top(n >> 1) {}
    std::size_t operator*() const { return m_at; }
    void next() {
        std::size_t bit = m_top;
        for (; m_at & bit; bit >>= 1)
            m_at ^= bit;
        m_at ^= bit;
    }

private:
    std::size_t m_top, m_at = 0;
};

// Butterflies of half width 1: the factor is 1.
inline void firstStage(double* const r, double* const m, std::size_t n) {
    for (std::size_t a = 0; a < n; a += 2) {
        const double tr = r[a + 1], ti = m[a + 1];
        r[a + 1] = r[a] - tr;
        m[a + 1] = m[a] - ti;
        r[a] += tr;
        m[a] += ti;
    }
}

// The butterflies k .. half-1 of one group, one at a time.
inline void butterflies(double* ar, double* ai, std::size_t half, const double* wr, const double* wi,
                        double sign, std::size_t k) {
    double* const br = ar + half;
    double* const bi = ai + half;
    for (; k < half; ++k) {
        const double cr = wr[k], ci = sign * wi[k];
        const double tr = br[k] * cr - bi[k] * ci;
        const double ti = br[k] * ci + bi[k] * cr;
        br[k] = ar[k] - tr;
        bi[k] = ai[k] - ti;
        ar[k] += tr;
        ai[k] += ti;
    }
}

// Radix-2 transform of n points whose input stands in bit-reversed order;
// the output is in natural order. Several butterflies are taken at a time
// with the same operations, each rounded alike, so every width gives the same
// numbers.
void fftOfReversedSse(double* const r, double* const m, std::size_t n, const Twiddles& w, bool inverse) {
    if (n < 2) return;
    firstStage(r, m, n);
    const double sign = inverse ? -1.0 : 1.0;
    for (std::size_t half = 2; half < n; half <<= 1) {
        const double* const wr = w.re.data() + half;
        const double* const wi = w.im.data() + half;
        for (std::size_t start = 0; start < n; start += 2 * half) {
            double* const ar = r + start;
            double* const ai = m + start;
            std::size_t k = 0;
#ifdef __SSE2__
            double* const br = ar + half;
            double* const bi = ai + half;
            const __m128d s = _mm_set1_pd(sign);
            for (; k < half; k += 2) {
                const __m128d cr = _mm_loadu_pd(wr + k), ci = _mm_mul_pd(s, _mm_loadu_pd(wi + k));
                const __m128d xr = _mm_loadu_pd(br + k), xi = _mm_loadu_pd(bi + k);
                const __m128d tr = _mm_sub_pd(_mm_mul_pd(xr, cr), _mm_mul_pd(xi, ci));
                const __m128d ti = _mm_add_pd(_mm_mul_pd(xr, ci), _mm_mul_pd(xi, cr));
                const __m128d yr = _mm_loadu_pd(ar + k), yi = _mm_loadu_pd(ai + k);
                _mm_storeu_pd(br + k, _mm_sub_pd(yr, tr));
                _mm_storeu_pd(bi + k, _mm_sub_pd(yi, ti));
                _mm_storeu_pd(ar + k, _mm_add_pd(yr, tr));
                _mm_storeu_pd(ai + k, _mm_add_pd(yi, ti));
            }
#endif
            butterflies(ar, ai, half, wr, wi, sign, k);
        }
    }
}

#ifdef CVN_FFT_AVX
// Stores the low halves of a and b as points 0 .. 3 and their high halves
// as points 4 .. 7, of the real and the imaginary parts alike.
__attribute__((target("avx"), always_inline)) inline void
storeHalves(double* const r, double* const m, __m256d ar, __m256d br, __m256d ai, __m256d bi) {
    _mm256_storeu_pd(r, _mm256_permute2f128_pd(ar, br, 0x20));
    _mm256_storeu_pd(r + 4, _mm256_permute2f128_pd(ar, br, 0x31));
    _mm256_storeu_pd(m, _mm256_permute2f128_pd(ai, bi, 0x20));
    _mm256_storeu_pd(m + 4, _mm256_permute2f128_pd(ai, bi, 0x31));
}

// The stages of half width 1 and 2 of the transform from bit-reversed order
// over n >= 8 points, eight points at a time, each butterfly as the stages
// one by one form it.
__attribute__((target("avx"))) void firstTwoStagesAvx(double* const r, double* const m, std::size_t n,
                                                      const Twiddles& w, double sign) {
    const __m256d s = _mm256_set1_pd(sign);
    const __m256d cr = _mm256_setr_pd(w.re[2], w.re[3], w.re[2], w.re[3]);
    const __m256d ci = _mm256_mul_pd(s, _mm256_setr_pd(w.im[2], w.im[3], w.im[2], w.im[3]));
    for (std::size_t start = 0; start < n; start += 8) {
        const __m256d xr = _mm256_loadu_pd(r + start), yr = _mm256_loadu_pd(r + start + 4);
        const __m256d xi = _mm256_loadu_pd(m + start), yi = _mm256_loadu_pd(m + start + 4);
        // Half width 1: points 0, 2 of each four with 1, 3.
        __m256d ar = _mm256_unpacklo_pd(xr, yr), br = _mm256_unpackhi_pd(xr, yr);
        __m256d ai = _mm256_unpacklo_pd(xi, yi), bi = _mm256_unpackhi_pd(xi, yi);
        const __m256d sr = _mm256_sub_pd(ar, br), si = _mm256_sub_pd(ai, bi);
        ar = _mm256_add_pd(ar, br);
        ai = _mm256_add_pd(ai, bi);
        // Half width 2: points 0, 1 of each four with 2, 3.
        const __m256d lr = _mm256_unpacklo_pd(ar, sr), hr = _mm256_unpackhi_pd(ar, sr);
        const __m256d li = _mm256_unpacklo_pd(ai, si), hi = _mm256_unpackhi_pd(ai, si);
        const __m256d pr = _mm256_permute2f128_pd(lr, hr, 0x20), qr = _mm256_permute2f128_pd(lr, hr, 0x31);
        const __m256d pi = _mm256_permute2f128_pd(li, hi, 0x20), qi = _mm256_permute2f128_pd(li, hi, 0x31);
        const __m256d tr = _mm256_sub_pd(_mm256_mul_pd(qr, cr), _mm256_mul_pd(qi, ci));
        const __m256d ti = _mm256_add_pd(_mm256_mul_pd(qr, ci), _mm256_mul_pd(qi, cr));
        const __m256d ur = _mm256_add_pd(pr, tr), vr = _mm256_sub_pd(pr, tr);
        const __m256d ui = _mm256_add_pd(pi, ti), vi = _mm256_sub_pd(pi, ti);
        storeHalves(r + start, m + start, ur, vr, ui, vi);
    }
}

__attribute__((target("avx"))) void fftOfReversedAvx(double* const r, double* const m, std::size_t n,
                                                     const Twiddles& w, bool inverse) {
    if (n < 2) return;
    const double sign = inverse ? -1.0 : 1.0;
    std::size_t first = 2;
    if (n >= 8) {
        firstTwoStagesAvx(r, m, n, w, sign);
        first = 4;
    } else {
        firstStage(r, m, n);
    }
    for (std::size_t half = first; half < n; half <<= 1) {
        const double* const wr = w.re.data() + half;
        const double* const wi = w.im.data() + half;
        for (std::size_t start = 0; start < n; start += 2 * half) {
            double* const ar = r + start;
            double* const ai = m + start;
            double* const br = ar + half;
            double* const bi = ai + half;
            std::size_t k = 0;
            const __m256d s = _mm256_set1_pd(sign);
            for (; k + 4 <= half; k += 4) {
                const __m256d cr = _mm256_loadu_pd(wr + k), ci = _mm256_mul_pd(s, _mm256_loadu_pd(wi + k));
                const __m256d xr = _mm256_loadu_pd(br + k), xi = _mm256_loadu_pd(bi + k);
                const __m256d tr = _mm256_sub_pd(_mm256_mul_pd(xr, cr), _mm256_mul_pd(xi, ci));
                const __m256d ti = _mm256_add_pd(_mm256_mul_pd(xr, ci), _mm256_mul_pd(xi, cr));
                const __m256d yr = _mm256_loadu_pd(ar + k), yi = _mm256_loadu_pd(ai + k);
                _mm256_storeu_pd(br + k, _mm256_sub_pd(yr, tr));
                _mm256_storeu_pd(bi + k, _mm256_sub_pd(yi, ti));
                _mm256_storeu_pd(ar + k, _mm256_add_pd(yr, tr));
                _mm256_storeu_pd(ai + k, _mm256_add_pd(yi, ti));
            }
            butterflies(ar, ai, half, wr, wi, sign, k);
        }
    }
}
#endif

#ifdef CVN_FFT_AVX
bool cpuHasAvx() {
    static const bool avx = __builtin_cpu_supports("avx");
    return avx;
}
#endif

void fftOfReversed(double* const r, double* const m, std::size_t n, const Twiddles& w, bool inverse) {
#ifdef CVN_FFT_AVX
    if (cpuHasAvx()) return fftOfReversedAvx(r, m, n, w, inverse);
#endif
    fftOfReversedSse(r, m, n, w, inverse);
}

// Radix-2 forward transform of n points in natural order, by decimation in
// frequency; the output stands in bit-reversed order, as the transform above
// takes it back, so neither needs its points reordered.
inline void difButterflies(double* ar, double* ai, std::size_t half, const double* wr, const double* wi,
                           std::size_t k) {
    double* const br = ar + half;
    double* const bi = ai + half;
    for (; k < half; ++k) {
        const double dr = ar[k] - br[k], di = ai[k] - bi[k];
        ar[k] += br[k];
        ai[k] += bi[k];
        br[k] = dr * wr[k] - di * wi[k];
        bi[k] = dr * wi[k] + di * wr[k];
    }
}

// The first stage when the later half of the points is 0: a stays, b = a w.
inline void firstStageOfHalf(double* const r, double* const m, std::size_t half, const double* wr,
                             const double* wi, std::size_t k) {
    for (; k < half; ++k) {
        const double ar = r[k], ai = m[k];
        r[k + half] = ar * wr[k] - ai * wi[k];
        m[k + half] = ar * wi[k] + ai * wr[k];
    }
}

void fftToReversedPlain(double* const r, double* const m, std::size_t n, const Twiddles& w,
                        bool laterHalfZero) {
    std::size_t top = n / 2;
    if (laterHalfZero && top >= 1) {
        firstStageOfHalf(r, m, top, w.re.data() + top, w.im.data() + top, 0);
        top >>= 1;
    }
    for (std::size_t half = top; half >= 1; half >>= 1)
        for (std::size_t start = 0; start < n; start += 2 * half)
            difButterflies(r + start, m + start, half, w.re.data() + half, w.im.data() + half, 0);
}

#ifdef CVN_FFT_AVX
// The stages of half width 2 and 1 of the transform to bit-reversed order
// over n >= 8 points, eight points at a time, each butterfly as the stages
// one by one form it.
__attribute__((target("avx"))) void lastTwoStagesAvx(double* const r, double* const m, std::size_t n,
                                                     const Twiddles& w) {
    const __m256d c2r = _mm256_setr_pd(w.re[2], w.re[3], w.re[2], w.re[3]);
    const __m256d c2i = _mm256_setr_pd(w.im[2], w.im[3], w.im[2], w.im[3]);
    const __m256d c1r = _mm256_set1_pd(w.re[1]), c1i = _mm256_set1_pd(w.im[1]);
    const auto butterfly = [](__m256d & ar, __m256d & ai, __m256d & br, __m256d & bi, __m256d cr, __m256d ci)
        __attribute__((target("avx"), always_inline)) {
        const __m256d dr = _mm256_sub_pd(ar, br), di = _mm256_sub_pd(ai, bi);
        ar = _mm256_add_pd(ar, br);
        ai = _mm256_add_pd(ai, bi);
        br = _mm256_sub_pd(_mm256_mul_pd(dr, cr), _mm256_mul_pd(di, ci));
        bi = _mm256_add_pd(_mm256_mul_pd(dr, ci), _mm256_mul_pd(di, cr));
    };
    for (std::size_t start = 0; start < n; start += 8) {
        const __m256d xr = _mm256_loadu_pd(r + start), yr = _mm256_loadu_pd(r + start + 4);
        const __m256d xi = _mm256_loadu_pd(m + start), yi = _mm256_loadu_pd(m + start + 4);
        // Half width 2: points 0, 1 of each four with 2, 3.
        __m256d ar = _mm256_permute2f128_pd(xr, yr, 0x20), br = _mm256_permute2f128_pd(xr, yr, 0x31);
        __m256d ai = _mm256_permute2f128_pd(xi, yi, 0x20), bi = _mm256_permute2f128_pd(xi, yi, 0x31);
        butterfly(ar, ai, br, bi, c2r, c2i);
        // Half width 1: points 0, 2 of each four with 1, 3.
        __m256d pr = _mm256_unpacklo_pd(ar, br), qr = _mm256_unpackhi_pd(ar, br);
        __m256d pi = _mm256_unpacklo_pd(ai, bi), qi = _mm256_unpackhi_pd(ai, bi);
        butterfly(pr, pi, qr, qi, c1r, c1i);
        const __m256d lr = _mm256_unpacklo_pd(pr, qr), hr = _mm256_unpackhi_pd(pr, qr);
        const __m256d li = _mm256_unpacklo_pd(pi, qi), hi = _mm256_unpackhi_pd(pi, qi);
        storeHalves(r + start, m + start, lr, hr, li, hi);
    }
}

__attribute__((target("avx"))) void fftToReversedAvx(double* const r, double* const m, std::size_t n,
                                                     const Twiddles& w, bool laterHalfZero) {
    std::size_t top = n / 2;
    if (laterHalfZero && top >= 1) {
        const double* const wr = w.re.data() + top;
        const double* const wi = w.im.data() + top;
        std::size_t k = 0;
        for (; k + 4 <= top; k += 4) {
            const __m256d cr = _mm256_loadu_pd(wr + k), ci = _mm256_loadu_pd(wi + k);
            const __m256d xr = _mm256_loadu_pd(r + k), xi = _mm256_loadu_pd(m + k);
            _mm256_storeu_pd(r + top + k, _mm256_sub_pd(_mm256_mul_pd(xr, cr), _mm256_mul_pd(xi, ci)));
            _mm256_storeu_pd(m + top + k, _mm256_add_pd(_mm256_mul_pd(xr, ci), _mm256_mul_pd(xi, cr)));
        }
        firstStageOfHalf(r, m, top, wr, wi, k);
        top >>= 1;
    }
    // The last two stages (half widths 2 and 1) go together when there are
    // eight points or more.
    const std::size_t last = n >= 8 && top >= 2 ? 4 : 1;
    for (std::size_t half = top; half >= last; half >>= 1) {
        const double* const wr = w.re.data() + half;
        const double* const wi = w.im.data() + half;
        for (std::size_t start = 0; start < n; start += 2 * half) {
            double* const ar = r + start;
            double* const ai = m + start;
            double* const br = ar + half;
            double* const bi = ai + half;
            std::size_t k = 0;
            for (; k + 4 <= half; k += 4) {
                const __m256d cr = _mm256_loadu_pd(wr + k), ci = _mm256_loadu_pd(wi + k);
                const __m256d xr = _mm256_loadu_pd(ar + k), xi = _mm256_loadu_pd(ai + k);
                const __m256d yr = _mm256_loadu_pd(br + k), yi = _mm256_loadu_pd(bi + k);
                const __m256d dr = _mm256_sub_pd(xr, yr), di = _mm256_sub_pd(xi, yi);
                _mm256_storeu_pd(ar + k, _mm256_add_pd(xr, yr));
                _mm256_storeu_pd(ai + k, _mm256_add_pd(xi, yi));
                _mm256_storeu_pd(br + k, _mm256_sub_pd(_mm256_mul_pd(dr, cr), _mm256_mul_pd(di, ci)));
                _mm256_storeu_pd(bi + k, _mm256_add_pd(_mm256_mul_pd(dr, ci), _mm256_mul_pd(di, cr)));
            }
            difButterflies(ar, ai, half, wr, wi, k);
        }
    }
    if (last == 4) lastTwoStagesAvx(r, m, n, w);
}
#endif

// laterHalfZero: points n/2 .. n-1 are 0 (and need not be set).
void fftToReversed(double* const r, double* const m, std::size_t n, const Twiddles& w, bool laterHalfZero) {
#ifdef CVN_FFT_AVX
    if (cpuHasAvx()) return fftToReversedAvx(r, m, n, w, laterHalfZero);
#endif
    fftToReversedPlain(r, m, n, w, laterHalfZero);
}

} // namespace

void fftInPlace(std::vector<double>& re, std::vector<double>& im, bool inverse) {
    const std::size_t n = re.size();
    ReversedPosition j(n);
    for (std::size_t i = 0; i < n; ++i, j.next())
        if (i < *j) {
            std::swap(re[i], re[*j]);
            std::swap(im[i], im[*j]);
        }
    fftOfReversed(re.data(), im.data(), n, *twiddlesUpTo(n), inverse);
}

namespace {

constexpr std::size_t DirectBlock = 64;

#ifdef CVN_FFT_AVX
#define CVN_AVX_INLINE __attribute__((target("avx"), always_inline)) inline
CVN_AVX_INLINE __m256d reversed(__m256d v) {
    return _mm256_permute_pd(_mm256_permute2f128_pd(v, v, 1), 0b0101);
}
CVN_AVX_INLINE __m256d negated(__m256d v) {
    return _mm256_xor_pd(v, _mm256_set1_pd(-0.0));
}

// FastConvolution::realBin, four bins at a time.
CVN_AVX_INLINE void realBins(__m256d zr, __m256d zi, __m256d cr, __m256d ci, __m256d wr, __m256d wi,
                             __m256d& xr, __m256d& xi) {
    const __m256d half = _mm256_set1_pd(0.5);
    ci = negated(ci);
    const __m256d er = _mm256_mul_pd(half, _mm256_add_pd(zr, cr)),
                  ei = _mm256_mul_pd(half, _mm256_add_pd(zi, ci));
    const __m256d orr = _mm256_mul_pd(half, _mm256_sub_pd(zi, ci));
    const __m256d oi = _mm256_mul_pd(_mm256_set1_pd(-0.5), _mm256_sub_pd(zr, cr));
    xr = _mm256_sub_pd(_mm256_add_pd(er, _mm256_mul_pd(orr, wr)), _mm256_mul_pd(oi, wi));
    xi = _mm256_add_pd(_mm256_add_pd(ei, _mm256_mul_pd(orr, wi)), _mm256_mul_pd(oi, wr));
}

// FastConvolution::packedPoint, four points at a time.
CVN_AVX_INLINE void packedPoints(__m256d pr, __m256d pi, __m256d qr, __m256d qi, __m256d wr, __m256d wi,
                                 __m256d& yr, __m256d& yi) {
    const __m256d half = _mm256_set1_pd(0.5);
    const __m256d er = _mm256_mul_pd(half, _mm256_add_pd(pr, qr)),
                  ei = _mm256_mul_pd(half, _mm256_add_pd(pi, qi));
    const __m256d dr = _mm256_mul_pd(half, _mm256_sub_pd(pr, qr)),
                  di = _mm256_mul_pd(half, _mm256_sub_pd(pi, qi));
    const __m256d orr = _mm256_add_pd(_mm256_mul_pd(dr, wr), _mm256_mul_pd(di, wi));
    const __m256d oi = _mm256_sub_pd(_mm256_mul_pd(di, wr), _mm256_mul_pd(dr, wi));
    yr = _mm256_sub_pd(er, oi);
    yi = _mm256_add_pd(ei, orr);
}

// The complex product x k, four at a time.
CVN_AVX_INLINE void products(__m256d xr, __m256d xi, __m256d kr, __m256d ki, __m256d& pr, __m256d& pi) {
    pr = _mm256_sub_pd(_mm256_mul_pd(xr, kr), _mm256_mul_pd(xi, ki));
    pi = _mm256_add_pd(_mm256_mul_pd(xr, ki), _mm256_mul_pd(xi, kr));
}

// to[d] += from[d] x for d < count, four at a time.
__attribute__((target("avx"))) void addScaledAvx(double* const to, const double* const from, double x,
                                                 std::size_t count) {
    const __m256d xv = _mm256_set1_pd(x);
    std::size_t d = 0;
    for (; d + 4 <= count; d += 4)
        _mm256_storeu_pd(
            to + d, _mm256_add_pd(_mm256_loadu_pd(to + d), _mm256_mul_pd(_mm256_loadu_pd(from + d), xv)));
    for (; d < count; ++d)
        to[d] += from[d] * x;
}

// The points p and q = 2 block - 1 - (p - block) of one block of the
// pulses' spectrum times the kernel's, four pairs at a time (block >= 8),
// with the operations of one pair at a time in the same order, so that each
// value is rounded alike.
__attribute__((target("avx"))) void multiplyBlockAvx(double* const re, double* const im,
                                                     const double* const kre, const double* const kim,
                                                     const double* const fre, const double* const fim,
                                                     std::size_t block) {
    for (std::size_t p = block, q = 2 * block - 4; p < q; p += 4, q -= 4) {
        // Lanes p .. p + 3 and, reversed, q + 3 .. q.
        const __m256d wr = _mm256_loadu_pd(fre + p), wi = _mm256_loadu_pd(fim + p);
        const __m256d zr = _mm256_loadu_pd(re + p), zi = _mm256_loadu_pd(im + p);
        const __m256d cr = reversed(_mm256_loadu_pd(re + q)), ci = reversed(_mm256_loadu_pd(im + q));
        __m256d xtr, xti, xur, xui, ptr, pti, pur, pui, yr, yi, vr, vi;
        realBins(zr, zi, cr, ci, wr, wi, xtr, xti);
        realBins(cr, ci, zr, zi, negated(wr), wi, xur, xui);
        products(xtr, xti, _mm256_loadu_pd(kre + p), _mm256_loadu_pd(kim + p), ptr, pti);
        products(xur, xui, reversed(_mm256_loadu_pd(kre + q)), reversed(_mm256_loadu_pd(kim + q)), pur, pui);
        packedPoints(ptr, pti, pur, negated(pui), wr, wi, yr, yi);
        packedPoints(pur, pui, ptr, negated(pti), negated(wr), wi, vr, vi);
        _mm256_storeu_pd(re + p, yr);
        _mm256_storeu_pd(im + p, yi);
        _mm256_storeu_pd(re + q, reversed(vr));
        _mm256_storeu_pd(im + q, reversed(vi));
    }
}
#endif

// Bins 0 .. n/2 of the transform of a real sequence of n samples, bin t of
// those below n/2 at the bit-reversed position of t among n/2, bin n/2 last.
struct Spectrum {
    std::vector<double> re, im;
};

// exp(-2 pi i t / n) for t < n/2, each at the bit-reversed position of t
// among n/2: the factors of the spectrum's bins as they stand.
struct ReversedFactors {
    std::vector<double> re, im;
};

// What a run works in, kept for the next run on the same thread: the
// kernel's spectra (one for each block size, the sizes of one run together
// about two kernels long) stay valid while the next kernel is the same bit for
// bit, and the buffers save clearing fresh pages each run.
struct Workspace {
    std::vector<double> kernel; // the kernel the spectra were taken of
    std::map<std::size_t, Spectrum> spectra;
    std::vector<double> x, acc;
    std::map<std::size_t, ReversedFactors> factors; // of every kernel
    std::vector<double> re, im;                     // one transform's working points

    void useKernel(std::span<const double> k) {
        if (kernel.size() == k.size() &&
            (k.empty() || std::memcmp(kernel.data(), k.data(), k.size() * sizeof(double)) == 0))
            return;
        kernel.assign(k.begin(), k.end());
        spectra.clear();
    }
};

// A run of up to this many steps leaves its workspace for the next run (a
// few tens of MB at most); a longer one frees it.
constexpr std::size_t KeptSteps = std::size_t(1) << 18;

thread_local std::unique_ptr<Workspace> keptWorkspace;

class FastConvolution {
public:
    FastConvolution(std::span<const double> kernel, std::size_t count, const ConvolutionStep& step,
                    Workspace& w)
        : m_kernel(kernel), m_count(count), m_step(step), m_x(w.x), m_acc(w.acc), m_spectra(w.spectra),
          m_factors(w.factors), m_re(w.re), m_im(w.im) {
        m_x.assign(count, 0.0);
        m_acc.assign(count, 0.0);
    }

    std::size_t run() {
        std::size_t size = 1;
        while (size < m_count)
            size <<= 1;
        m_twiddles = twiddlesUpTo(size);
        solve(0, size);
        return m_done;
    }

private:
    double kernelAt(std::size_t t) const { return t < m_kernel.size() ? m_kernel[t] : 0.0; }

    void solve(std::size_t l, std::size_t len) {
        if (m_stopped || l >= m_count) return;
        if (len <= DirectBlock) {
            solveDirectly(l, std::min(l + len, m_count));
            return;
        }
        const std::size_t half = len / 2;
        solve(l, half);
        if (m_stopped || l + half >= m_count) return;
        addLeftToRight(l, half);
        solve(l + half, half);
    }

    // The steps l .. end-1, each pulse added to the later steps of the block
    // as soon as it is known: each step's sum takes the earlier pulses of the
    // block in turn, as summing them at the step would.
    void solveDirectly(std::size_t l, std::size_t end) {
        double* const acc = m_acc.data();
        for (std::size_t i = l; i < end; ++i) {
            const std::optional<double> x = m_step(i, acc[i]);
            if (!x) {
                m_stopped = true;
                return;
            }
            m_x[i] = *x;
            m_done = i + 1;
            const double xi = *x;
            if (xi == 0.0) continue;
            // later[d] is step i + 1 + d, lag[d] its lag d + 1.
            double* const later = acc + i + 1;
            const std::size_t count = end - i - 1;
            if (m_kernel.size() <= count) { // a kernel shorter than the block
                for (std::size_t d = 0; d < count; ++d)
                    later[d] += kernelAt(d + 1) * xi;
                continue;
            }
            const double* const lag = m_kernel.data() + 1;
            std::size_t d = 0;
#ifdef CVN_FFT_AVX
            if (cpuHasAvx()) {
                addScaledAvx(later, lag, xi, count);
                continue;
            }
#endif
#ifdef __SSE2__
            const __m128d xv = _mm_set1_pd(xi);
            for (; d + 2 <= count; d += 2)
                _mm_storeu_pd(later + d,
                              _mm_add_pd(_mm_loadu_pd(later + d), _mm_mul_pd(_mm_loadu_pd(lag + d), xv)));
#endif
            for (; d < count; ++d)
                later[d] += lag[d] * xi;
        }
    }

    // Adds to the steps l+half .. l+2half-1 the response of the pulses l .. l+half-1,
    // by a cyclic convolution of size n = 2 half (the wrapped part falls on the left
    // half, which is not used). Both sequences are real, so each is transformed as
    // half as many complex points (even samples real, odd ones imaginary), and the
    // product is taken back the same way.
    void addLeftToRight(std::size_t l, std::size_t half) {
        // A half with few pulses (a load that seldom changes) is added pulse by
        // pulse: the same sums, each product exact, and none for a half of none.
        constexpr std::size_t FewPulses = 8;
        std::size_t pulses = 0;
        for (std::size_t j = 0; j < half && l + j < m_count && pulses <= FewPulses; ++j)
            if (m_x[l + j] != 0.0) ++pulses;
        if (pulses <= FewPulses) {
            for (std::size_t j = 0; j < half && l + j < m_count; ++j) {
                const double x = m_x[l + j];
                if (x == 0.0) continue;
                for (std::size_t t = half; t < 2 * half && l + t < m_count; ++t)
                    m_acc[l + t] += kernelAt(t - j) * x;
            }
            return;
        }
        const std::size_t n = 2 * half, m = half;
        const Spectrum& k = kernelSpectrum(n);
        const ReversedFactors& f = factors(m);
        m_re.resize(m);
        m_im.resize(m);
        double* const re = m_re.data();
        double* const im = m_im.data();
        // Samples 2j and 2j + 1 as one complex point j; the later half is 0.
        const double* const x = m_x.data() + l;
        for (std::size_t j = 0; j < m / 2; ++j) {
            re[j] = l + 2 * j < m_count ? x[2 * j] : 0.0;
            im[j] = l + 2 * j + 1 < m_count ? x[2 * j + 1] : 0.0;
        }
        fftToReversed(re, im, m, *m_twiddles, true);
        // Each pair of bins t, m - t gives the pulses' bins t and m - t, which
        // times the kernel's give the product's, packed back as points t and
        // m - t of the inverse: in place, as both stand at the same positions.
        const auto product = [&](std::size_t p, double xr, double xi) {
            return std::pair{xr * k.re[p] - xi * k.im[p], xr * k.im[p] + xi * k.re[p]};
        };
        {
            const auto [x0r, x0i] = realBin(re[0], im[0], re[0], im[0], 1.0, 0.0);
            const auto [xmr, xmi] = realBin(re[0], im[0], re[0], im[0], -1.0, 0.0);
            const auto [p0r, p0i] = product(0, x0r, x0i);
            const double pmr = xmr * k.re[m] - xmi * k.im[m], pmi = xmr * k.im[m] + xmi * k.re[m];
            std::tie(re[0], im[0]) = packedPoint(p0r, p0i, pmr, -pmi, 1.0, 0.0);
            const auto [hr, hi] = realBin(re[1], im[1], re[1], im[1], f.re[1], f.im[1]);
            const auto [phr, phi] = product(1, hr, hi);
            std::tie(re[1], im[1]) = packedPoint(phr, phi, phr, -phi, f.re[1], f.im[1]);
        }
        for (std::size_t block = 2; block < m; block <<= 1) {
#ifdef CVN_FFT_AVX
            if (block >= 8 && cpuHasAvx()) {
                multiplyBlockAvx(re, im, k.re.data(), k.im.data(), f.re.data(), f.im.data(), block);
                continue;
            }
#endif
            for (std::size_t p = block, q = 2 * block - 1; p < q; ++p, --q) {
                const double wr = f.re[p], wi = f.im[p]; // of bin t; that of m - t is (-wr, wi)
                const auto [xtr, xti] = realBin(re[p], im[p], re[q], im[q], wr, wi);
                const auto [xur, xui] = realBin(re[q], im[q], re[p], im[p], -wr, wi);
                const auto [ptr, pti] = product(p, xtr, xti);
                const auto [pur, pui] = product(q, xur, xui);
                std::tie(re[p], im[p]) = packedPoint(ptr, pti, pur, -pui, wr, wi);
                std::tie(re[q], im[q]) = packedPoint(pur, pui, ptr, -pti, -wr, wi);
            }
        }
        fftOfReversed(re, im, m, *m_twiddles, true);
        const double scale = 1.0 / static_cast<double>(m);
        for (std::size_t j = m / 2; j < m; ++j) {
            const std::size_t t = 2 * j;
            if (l + t < m_count) m_acc[l + t] += re[j] * scale;
            if (l + t + 1 < m_count) m_acc[l + t + 1] += im[j] * scale;
        }
    }

    // Bin t of a real sequence of 2m samples from bins t and m - t (z and c)
    // of its transform as m complex points (even samples real, odd ones
    // imaginary), w = exp(-i pi t / m).
    static std::pair<double, double> realBin(double zr, double zi, double cr, double ci, double wr,
                                             double wi) {
        ci = -ci;
        const double er = 0.5 * (zr + cr), ei = 0.5 * (zi + ci);
        const double orr = 0.5 * (zi - ci), oi = -0.5 * (zr - cr); // (z - conj c) / 2i
        return {er + orr * wr - oi * wi, ei + orr * wi + oi * wr};
    }

    // The reverse: point t of the m complex points whose inverse transform
    // packs a real sequence, from its bin t (p) and the conjugate of its bin
    // m - t (q), w as above.
    static std::pair<double, double> packedPoint(double pr, double pi, double qr, double qi, double wr,
                                                 double wi) {
        const double er = 0.5 * (pr + qr), ei = 0.5 * (pi + qi);
        const double dr = 0.5 * (pr - qr), di = 0.5 * (pi - qi);
        const double orr = dr * wr + di * wi, oi = di * wr - dr * wi; // d / w
        return {er - oi, ei + orr};
    }

    const ReversedFactors& factors(std::size_t m) {
        auto it = m_factors.find(m);
        if (it != m_factors.end()) return it->second;
        ReversedFactors f;
        f.re.resize(m);
        f.im.resize(m);
        ReversedPosition at(m);
        for (std::size_t t = 0; t < m; ++t, at.next()) {
            f.re[*at] = m_twiddles->re[m + t];
            f.im[*at] = m_twiddles->im[m + t];
        }
        return m_factors.emplace(m, std::move(f)).first->second;
    }

    const Spectrum& kernelSpectrum(std::size_t n) {
        auto it = m_spectra.find(n);
        if (it != m_spectra.end()) return it->second;
        const std::size_t m = n / 2;
        m_re.resize(m);
        m_im.resize(m);
        double* const re = m_re.data();
        double* const im = m_im.data();
        for (std::size_t j = 0; j < m; ++j) {
            re[j] = kernelAt(2 * j);
            im[j] = kernelAt(2 * j + 1);
        }
        fftToReversed(re, im, m, *m_twiddles, false);
        const ReversedFactors& f = factors(m);
        Spectrum k;
        k.re.resize(m + 1);
        k.im.resize(m + 1);
        std::tie(k.re[0], k.im[0]) = realBin(re[0], im[0], re[0], im[0], 1.0, 0.0);
        std::tie(k.re[m], k.im[m]) = realBin(re[0], im[0], re[0], im[0], -1.0, 0.0);
        std::tie(k.re[1], k.im[1]) = realBin(re[1], im[1], re[1], im[1], f.re[1], f.im[1]);
        for (std::size_t block = 2; block < m; block <<= 1)
            for (std::size_t p = block, q = 2 * block - 1; p < q; ++p, --q) {
                std::tie(k.re[p], k.im[p]) = realBin(re[p], im[p], re[q], im[q], f.re[p], f.im[p]);
                std::tie(k.re[q], k.im[q]) = realBin(re[q], im[q], re[p], im[p], -f.re[p], f.im[p]);
            }
        return m_spectra.emplace(n, std::move(k)).first->second;
    }

    std::shared_ptr<const Twiddles> m_twiddles;
    std::span<const double> m_kernel;
    std::size_t m_count;
    const ConvolutionStep& m_step;
    std::vector<double>&m_x, &m_acc;
    std::map<std::size_t, Spectrum>& m_spectra;
    std::map<std::size_t, ReversedFactors>& m_factors;
    std::vector<double>&m_re, &m_im;
    bool m_stopped = false;
    std::size_t m_done = 0;
};

} // namespace

std::size_t runCausalConvolution(std::span<const double> kernel, std::size_t count, ConvolutionMethod method,
                                 const ConvolutionStep& step) {
    if (method == ConvolutionMethod::Fast) {
        // A longer run works in a workspace of its own, without keeping its
        // kernel, and leaves the kept one as it was.
        if (count > KeptSteps) {
            Workspace own;
            return FastConvolution(kernel, count, step, own).run();
        }
        // A run started from within a step (none does today) gets a workspace of its own.
        std::unique_ptr<Workspace> w =
            keptWorkspace ? std::move(keptWorkspace) : std::make_unique<Workspace>();
        w->useKernel(kernel);
        const std::size_t done = FastConvolution(kernel, count, step, *w).run();
        keptWorkspace = std::move(w);
        return done;
    }
    std::vector<double> x(count, 0.0);
    for (std::size_t i = 0; i < count; ++i) {
        double past = 0.0;
        const std::size_t first = i >= kernel.size() ? i - kernel.size() + 1 : 0;
        for (std::size_t w = first; w < i; ++w)
            past += kernel[i - w] * x[w];
        const std::optional<double> xi = step(i, past);
        if (!xi) return i;
        x[i] = *xi;
    }
    return count;
}

} // namespace cvn::bh
