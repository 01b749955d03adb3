#include "borehole/core/FieldResponse.h"

#include <cmath>
#include <map>
#include <numbers>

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
};

Twiddles makeTwiddles(std::size_t n) {
    Twiddles t{std::vector<double>(n / 2), std::vector<double>(n / 2)};
    for (std::size_t k = 0; k < n / 2; ++k) {
        // Each twiddle formed directly (no recurrence, so no drift).
        const double angle = 2.0 * std::numbers::pi * static_cast<double>(k) / static_cast<double>(n);
        t.re[k] = std::cos(angle);
        t.im[k] = -std::sin(angle);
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
    const double sign = inverse ? -1.0 : 1.0;
    for (std::size_t len = 2; len <= n; len <<= 1) {
        const std::size_t half = len >> 1;
        const std::size_t stride = n / len;
        for (std::size_t start = 0; start < n; start += len) {
            for (std::size_t k = 0; k < half; ++k) {
                const double cr = w.re[k * stride], ci = sign * w.im[k * stride];
                const std::size_t a = start + k, b = a + half;
                const double tr = re[b] * cr - im[b] * ci;
                const double ti = re[b] * ci + im[b] * cr;
                re[b] = re[a] - tr;
                im[b] = im[a] - ti;
                re[a] += tr;
                im[a] += ti;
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
    // by a cyclic convolution of size 2 half (the wrapped part falls on the left half,
    // which is not used).
    void addLeftToRight(std::size_t l, std::size_t half) {
        const std::size_t n = 2 * half;
        const Transform& k = kernelTransform(n);
        std::vector<double> re(n, 0.0), im(n, 0.0);
        for (std::size_t j = 0; j < half && l + j < m_count; ++j) re[j] = m_x[l + j];
        const Twiddles& w = twiddles(n);
        fft(re, im, w, false);
        for (std::size_t t = 0; t < n; ++t) {
            const double r = re[t] * k.re[t] - im[t] * k.im[t];
            const double i = re[t] * k.im[t] + im[t] * k.re[t];
            re[t] = r;
            im[t] = i;
        }
        fft(re, im, w, true);
        const double scale = 1.0 / static_cast<double>(n);
        for (std::size_t t = half; t < n && l + t < m_count; ++t) m_acc[l + t] += re[t] * scale;
    }

    struct Transform {
        std::vector<double> re, im;
    };

    const Transform& kernelTransform(std::size_t n) {
        auto it = m_transforms.find(n);
        if (it != m_transforms.end()) return it->second;
        Transform t{std::vector<double>(n), std::vector<double>(n, 0.0)};
        for (std::size_t i = 0; i < n; ++i) t.re[i] = kernelAt(i);
        fft(t.re, t.im, twiddles(n), false);
        return m_transforms.emplace(n, std::move(t)).first->second;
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
    std::map<std::size_t, Transform> m_transforms;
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
