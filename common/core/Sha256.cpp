#include "common/core/Sha256.h"

#include <QString>

#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#include <immintrin.h>
#define CVN_SHA_INSTRUCTIONS 1
#endif

namespace cvn {

namespace {

constexpr std::array<uint32_t, 64> K = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

constexpr uint32_t rotr(uint32_t x, int n) {
    return (x >> n) | (x << (32 - n));
}

void compressPortable(uint32_t* state, const uint8_t* data, size_t blocks) {
    for (; blocks > 0; --blocks, data += 64) {
        uint32_t w[64];
        for (int t = 0; t < 16; ++t)
            w[t] = uint32_t(data[4 * t]) << 24 | uint32_t(data[4 * t + 1]) << 16 |
                   uint32_t(data[4 * t + 2]) << 8 | uint32_t(data[4 * t + 3]);
        for (int t = 16; t < 64; ++t) {
            const uint32_t s0 = rotr(w[t - 15], 7) ^ rotr(w[t - 15], 18) ^ (w[t - 15] >> 3);
            const uint32_t s1 = rotr(w[t - 2], 17) ^ rotr(w[t - 2], 19) ^ (w[t - 2] >> 10);
            w[t] = w[t - 16] + s0 + w[t - 7] + s1;
        }
        uint32_t a = state[0], b = state[1], c = state[2], d = state[3];
        uint32_t e = state[4], f = state[5], g = state[6], h = state[7];
        for (int t = 0; t < 64; ++t) {
            const uint32_t t1 =
                h + (rotr(e, 6) ^ rotr(e, 11) ^ rotr(e, 25)) + ((e & f) ^ (~e & g)) + K[size_t(t)] + w[t];
            const uint32_t t2 = (rotr(a, 2) ^ rotr(a, 13) ^ rotr(a, 22)) + ((a & b) ^ (a & c) ^ (b & c));
            h = g;
            g = f;
            f = e;
            e = d + t1;
            d = c;
            c = b;
            b = a;
            a = t1 + t2;
        }
        state[0] += a;
        state[1] += b;
        state[2] += c;
        state[3] += d;
        state[4] += e;
        state[5] += f;
        state[6] += g;
        state[7] += h;
    }
}

#ifdef CVN_SHA_INSTRUCTIONS
// The processor's SHA rounds: the state held as ABEF and CDGH, each four
// rounds' message words made from the four groups before them.
__attribute__((target("sha,sse4.1,ssse3"))) void compressSha(uint32_t* state, const uint8_t* data,
                                                             size_t blocks) {
    const __m128i bigEndian = _mm_set_epi64x(0x0c0d0e0f08090a0bLL, 0x0405060700010203LL);
    __m128i cdab = _mm_shuffle_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(state)), 0xB1);
    __m128i cdgh = _mm_shuffle_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(state + 4)), 0x1B);
    __m128i abef = _mm_alignr_epi8(cdab, cdgh, 8);
    cdgh = _mm_blend_epi16(cdgh, cdab, 0xF0);
    for (; blocks > 0; --blocks, data += 64) {
        const __m128i abefBefore = abef, cdghBefore = cdgh;
        __m128i w[16];
        for (int n = 0; n < 4; ++n)
            w[n] =
                _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(data + 16 * n)), bigEndian);
        for (int n = 4; n < 16; ++n) {
            const __m128i x = _mm_add_epi32(_mm_sha256msg1_epu32(w[n - 4], w[n - 3]),
                                            _mm_alignr_epi8(w[n - 1], w[n - 2], 4));
            w[n] = _mm_sha256msg2_epu32(x, w[n - 1]);
        }
        for (int n = 0; n < 16; ++n) {
            __m128i m =
                _mm_add_epi32(w[n], _mm_loadu_si128(reinterpret_cast<const __m128i*>(K.data() + 4 * n)));
            cdgh = _mm_sha256rnds2_epu32(cdgh, abef, m);
            m = _mm_shuffle_epi32(m, 0x0E);
            abef = _mm_sha256rnds2_epu32(abef, cdgh, m);
        }
        abef = _mm_add_epi32(abef, abefBefore);
        cdgh = _mm_add_epi32(cdgh, cdghBefore);
    }
    const __m128i feba = _mm_shuffle_epi32(abef, 0x1B);
    cdgh = _mm_shuffle_epi32(cdgh, 0xB1);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(state), _mm_blend_epi16(feba, cdgh, 0xF0));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(state + 4), _mm_alignr_epi8(cdgh, feba, 8));
}

bool processorHasSha() {
    unsigned a = 0, b = 0, c = 0, d = 0;
    if (!__get_cpuid(1, &a, &b, &c, &d)) return false;
    const bool ssse3 = c & (1u << 9), sse41 = c & (1u << 19);
    if (!__get_cpuid_count(7, 0, &a, &b, &c, &d)) return false;
    return ssse3 && sse41 && (b & (1u << 29));
}

const bool shaInstructions = processorHasSha();
#endif

thread_local bool portableOnly = false;

} // namespace

void sha256WithoutShaInstructions(bool portable) {
    portableOnly = portable;
}

Sha256::Sha256()
    : m_state{0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
              0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19} {}

void Sha256::compress(const uint8_t* blocks, size_t count) {
#ifdef CVN_SHA_INSTRUCTIONS
    if (shaInstructions && !portableOnly) {
        compressSha(m_state.data(), blocks, count);
        return;
    }
#endif
    compressPortable(m_state.data(), blocks, count);
}

void Sha256::add(const char* bytes, size_t count) {
    if (count == 0) return; // an empty piece may have no bytes at all
    const auto* p = reinterpret_cast<const uint8_t*>(bytes);
    m_length += count;
    if (m_held > 0) {
        const size_t take = std::min(count, m_block.size() - m_held);
        std::memcpy(m_block.data() + m_held, p, take);
        m_held += take;
        p += take;
        count -= take;
        if (m_held < m_block.size()) return;
        compress(m_block.data(), 1);
        m_held = 0;
    }
    if (count >= 64) {
        compress(p, count / 64);
        p += count / 64 * 64;
        count %= 64;
    }
    if (count > 0) std::memcpy(m_block.data(), p, count);
    m_held = count;
}

void Sha256::addUtf8(QStringView text) {
    // Plain ASCII a character a byte, gathered a buffer at a time; any
    // other character sends the rest through Qt's own conversion.
    const char16_t* c = text.utf16();
    const char16_t* const end = c + text.size();
    char buffer[256];
    while (c < end) {
        size_t n = 0;
        for (; c < end && n < sizeof buffer; ++c, ++n) {
            if (*c >= 0x80) break;
            buffer[n] = static_cast<char>(*c);
        }
        add(buffer, n);
        if (c < end && *c >= 0x80) {
            add(QByteArrayView(QStringView(c, end).toUtf8()));
            return;
        }
    }
}

namespace {

// The characters as bytes where all are plain ASCII (out holds count
// bytes): true; false, with out partly written, otherwise.
bool narrowAscii(const char16_t* c, size_t count, char* out) {
    size_t i = 0;
#if defined(__SSE2__)
    const __m128i high = _mm_set1_epi16(static_cast<short>(0xFF80));
    for (; i + 16 <= count; i += 16) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(c + i));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(c + i + 8));
        const __m128i beyond = _mm_and_si128(_mm_or_si128(a, b), high);
        if (_mm_movemask_epi8(_mm_cmpeq_epi16(beyond, _mm_setzero_si128())) != 0xFFFF) return false;
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_packus_epi16(a, b));
    }
#endif
    char16_t any = 0;
    for (; i < count; ++i) {
        any |= c[i];
        out[i] = static_cast<char>(c[i]);
    }
    return any < 0x80;
}

} // namespace

void Sha256::addUtf8Lines(const QStringList& lines, char end) {
    char buffer[4096];
    size_t held = 0;
    for (const QString& line : lines) {
        const size_t size = static_cast<size_t>(line.size());
        if (held + size + 1 > sizeof buffer) {
            add(buffer, held);
            held = 0;
        }
        if (size + 1 <= sizeof buffer && narrowAscii(QStringView(line).utf16(), size, buffer + held)) {
            held += size;
        } else {
            // Another character, or a line longer than the buffer: as addUtf8 gives it.
            add(buffer, held);
            held = 0;
            addUtf8(line);
        }
        buffer[held++] = end;
    }
    add(buffer, held);
}

QByteArray Sha256::result() {
    const uint64_t bits = m_length * 8;
    uint8_t tail[72] = {0x80};
    const size_t pad = (m_held < 56 ? 56 : 120) - m_held;
    for (int k = 0; k < 8; ++k)
        tail[pad + size_t(k)] = static_cast<uint8_t>(bits >> (56 - 8 * k));
    add(reinterpret_cast<const char*>(tail), pad + 8);
    QByteArray out(32, Qt::Uninitialized);
    for (size_t k = 0; k < 8; ++k)
        for (size_t b = 0; b < 4; ++b)
            out[qsizetype(4 * k + b)] = static_cast<char>(m_state[k] >> (24 - 8 * b));
    return out;
}

} // namespace cvn
