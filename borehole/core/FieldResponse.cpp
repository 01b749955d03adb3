#include "borehole/core/FieldResponse.h"

#include <cmath>
#include <map>
#include <numbers>
#ifdef __SSE2__
#include <emmintrin.h>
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
    return table[k].g * (1.0 - (y - table[k].lnt) / 0.5) + table[k + 1].g * (1.0 - (table[k + 1].lnt - y) / 0.5);
}

namespace {

struct Twiddles {
    std::vector<double> re, im; // exp(-2 pi i k / n), k = 0 .. n/2 - 1
    // The same factors by stage: those of the butterflies of half width h
    // (exp(-2 pi i k / 2h), k < h) at h .. 2h - 1, so a stage reads them in turn.
    std::vector<double> stageRe, stageIm;
};

Twiddles makeTwiddles(std::size_t n) {
    Twiddles t{std::vector<double>(n / 2), std::vector<double>(n / 2), std::vector<double>(n),
               std::vector<double>(n)};
    for (std::size_t k = 0; k < n / 2; ++k) {
        // Each twiddle formed directly (no recurrence, so no drift).
        const double angle = 2.0 * std::numbers::pi * static_cast<double>(k) / static_cast<double>(n);
        t.re[k] = std::cos(angle);
        t.im[k] = -std::sin(angle);
    }
    for (std::size_t h = 1; h < n; h <<= 1)
        for (std::size_t k = 0; k < h; ++k) {
            t.stageRe[h + k] = t.re[k * (n / (2 * h))];
            t.stageIm[h + k] = t.im[k * (n / (2 * h))];
        }
    return t;
}

void fft(std::vector<double>& re, std::vector<double>& im, const Twiddles& w, bool inverse) {
    const std::size_t n = re.size();
    if (n < 2) return;
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) {
            std::swap(re[i], re[j]);
            std::swap(im[i], im[j]);
        }
    }
    double* const r = re.data();
    double* const m = im.data();
    // Butterflies of half width 1: the factor is 1.
    for (std::size_t a = 0; a < n; a += 2) {
        const double tr = r[a + 1], ti = m[a + 1];
        r[a + 1] = r[a] - tr;
        m[a + 1] = m[a] - ti;
        r[a] += tr;
        m[a] += ti;
    }
    const double sign = inverse ? -1.0 : 1.0;
    for (std::size_t half = 2; half < n; half <<= 1) {
        const double* const wr = w.stageRe.data() + half;
        const double* const wi = w.stageIm.data() + half;
        for (std::size_t start = 0; start < n; start += 2 * half) {
            double* const ar = r + start;
            double* const ai = m + start;
            double* const br = ar + half;
            double* const bi = ai + half;
            std::size_t k = 0;
#ifdef __SSE2__
            // Two butterflies at a time: the same operations, each rounded alike.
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
    }
}

} // namespace

void fftInPlace(std::vector<double>& re, std::vector<double>& im, bool inverse) {
    fft(re, im, makeTwiddles(re.size()), inverse);
}

namespace {

constexpr std::size_t DirectBlock = 64;

class FastConvolution {
public:
    FastConvolution(std::span<const double> kernel, std::size_t count, const ConvolutionStep& step)
        : m_kernel(kernel), m_count(count), m_step(step), m_x(count, 0.0), m_acc(count, 0.0) {}

    std::size_t run() {
        std::size_t size = 1;
        while (size < m_count) size <<= 1;
        solve(0, size);
        return m_done;
    }

private:
    double kernelAt(std::size_t t) const { return t < m_kernel.size() ? m_kernel[t] : 0.0; }

    void solve(std::size_t l, std::size_t len) {
        if (m_stopped || l >= m_count) return;
        if (len <= DirectBlock) {
            const std::size_t end = std::min(l + len, m_count);
            for (std::size_t i = l; i < end; ++i) {
                double past = m_acc[i];
                for (std::size_t w = l; w < i; ++w) past += kernelAt(i - w) * m_x[w];
                const std::optional<double> x = m_step(i, past);
                if (!x) {
                    m_stopped = true;
                    return;
                }
                m_x[i] = *x;
                m_done = i + 1;
            }
            return;
        }
        const std::size_t half = len / 2;
        solve(l, half);
        if (m_stopped || l + half >= m_count) return;
        addLeftToRight(l, half);
        solve(l + half, half);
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
        m_re.assign(m, 0.0);
        m_im.assign(m, 0.0);
        for (std::size_t j = 0; 2 * j < half && l + 2 * j < m_count; ++j) {
            m_re[j] = m_x[l + 2 * j];
            if (l + 2 * j + 1 < m_count) m_im[j] = m_x[l + 2 * j + 1];
        }
        realSpectrum(n, m_spectrum);
        const Twiddles& wn = twiddles(n);
        // The product's even and odd samples, packed as one complex sequence.
        for (std::size_t t = 0; t < m; ++t) {
            const double pr = m_spectrum.re[t] * k.re[t] - m_spectrum.im[t] * k.im[t];
            const double pi = m_spectrum.re[t] * k.im[t] + m_spectrum.im[t] * k.re[t];
            const std::size_t u = m - t;
            const double qr = m_spectrum.re[u] * k.re[u] - m_spectrum.im[u] * k.im[u];
            const double qi = -(m_spectrum.re[u] * k.im[u] + m_spectrum.im[u] * k.re[u]); // conjugate
            const double er = 0.5 * (pr + qr), ei = 0.5 * (pi + qi);
            const double dr = 0.5 * (pr - qr), di = 0.5 * (pi - qi);
            const double wr = wn.re[t], wi = wn.im[t];
            const double orr = dr * wr + di * wi, oi = di * wr - dr * wi; // d / w^t
            m_re[t] = er - oi;
            m_im[t] = ei + orr;
        }
        fft(m_re, m_im, twiddles(m), true);
        const double scale = 1.0 / static_cast<double>(m);
        for (std::size_t j = m / 2; j < m; ++j) {
            const std::size_t t = 2 * j;
            if (l + t < m_count) m_acc[l + t] += m_re[j] * scale;
            if (l + t + 1 < m_count) m_acc[l + t + 1] += m_im[j] * scale;
        }
    }

    // Bins 0 .. n/2 of the transform of a real sequence of n samples.
    struct Spectrum {
        std::vector<double> re, im;
    };

    // The spectrum of the real sequence whose samples 2j and 2j + 1 stand in
    // m_re[j] and m_im[j] (j < n/2); m_re and m_im are used up.
    void realSpectrum(std::size_t n, Spectrum& out) {
        const std::size_t m = n / 2;
        fft(m_re, m_im, twiddles(m), false);
        const Twiddles& wn = twiddles(n);
        out.re.assign(m + 1, 0.0);
        out.im.assign(m + 1, 0.0);
        for (std::size_t t = 0; t <= m; ++t) {
            const std::size_t a = t % m, b = (m - t) % m;
            const double zr = m_re[a], zi = m_im[a], cr = m_re[b], ci = -m_im[b];
            const double er = 0.5 * (zr + cr), ei = 0.5 * (zi + ci);
            const double orr = 0.5 * (zi - ci), oi = -0.5 * (zr - cr); // (z - c) / 2i
            const double wr = t < m ? wn.re[t] : -1.0, wi = t < m ? wn.im[t] : 0.0;
            out.re[t] = er + orr * wr - oi * wi;
            out.im[t] = ei + orr * wi + oi * wr;
        }
    }

    const Spectrum& kernelSpectrum(std::size_t n) {
        auto it = m_spectra.find(n);
        if (it != m_spectra.end()) return it->second;
        const std::size_t m = n / 2;
        m_re.assign(m, 0.0);
        m_im.assign(m, 0.0);
        for (std::size_t j = 0; j < m; ++j) {
            m_re[j] = kernelAt(2 * j);
            m_im[j] = kernelAt(2 * j + 1);
        }
        Spectrum k;
        realSpectrum(n, k);
        return m_spectra.emplace(n, std::move(k)).first->second;
    }

    const Twiddles& twiddles(std::size_t n) {
        auto it = m_twiddles.find(n);
        if (it != m_twiddles.end()) return it->second;
        return m_twiddles.emplace(n, makeTwiddles(n)).first->second;
    }

    std::map<std::size_t, Twiddles> m_twiddles;
    std::span<const double> m_kernel;
    std::size_t m_count;
    const ConvolutionStep& m_step;
    std::vector<double> m_x, m_acc;
    std::map<std::size_t, Spectrum> m_spectra;
    std::vector<double> m_re, m_im; // one transform's working points
    Spectrum m_spectrum;            // of the pulses being added
    bool m_stopped = false;
    std::size_t m_done = 0;
};

} // namespace

std::size_t runCausalConvolution(std::span<const double> kernel, std::size_t count, ConvolutionMethod method,
                                 const ConvolutionStep& step) {
    if (method == ConvolutionMethod::Fast) return FastConvolution(kernel, count, step).run();
    std::vector<double> x(count, 0.0);
    for (std::size_t i = 0; i < count; ++i) {
        double past = 0.0;
        const std::size_t first = i >= kernel.size() ? i - kernel.size() + 1 : 0;
        for (std::size_t w = first; w < i; ++w) past += kernel[i - w] * x[w];
        const std::optional<double> xi = step(i, past);
        if (!xi) return i;
        x[i] = *xi;
    }
    return count;
}

} // namespace cvn::bh
