#pragma once
// SHA-256 of bytes given in pieces, as QCryptographicHash gives it, without
// a call a piece into Qt: the pieces gather in a block, and each full block
// is compressed by the processor's SHA instructions where it has them. The
// digests a design's inputs and its saved content are judged by are taken
// many times over lines and numbers of a few bytes each.

#include <QByteArray>
#include <QByteArrayView>
#include <QStringList>
#include <QStringView>

#include <array>
#include <cstddef>
#include <cstdint>

namespace cvn {

class Sha256 {
public:
    Sha256();
    void add(const char* bytes, size_t count);
    void add(QByteArrayView bytes) { add(bytes.data(), static_cast<size_t>(bytes.size())); }
    // A text written out ("zones\n"), without its closing zero.
    template <size_t N> void add(const char (&text)[N]) { add(text, N - 1); }
    // The text as UTF-8, as QString::toUtf8 gives it.
    void addUtf8(QStringView text);
    // Each line as UTF-8 followed by end: the bytes of addUtf8(line) and
    // add(end) for each line in turn, gathered a buffer at a time.
    void addUtf8Lines(const QStringList& lines, char end);
    // The 32 bytes of the digest; the hash takes nothing more after it.
    QByteArray result();

private:
    void compress(const uint8_t* blocks, size_t count);
    std::array<uint32_t, 8> m_state;
    std::array<uint8_t, 64> m_block{};
    size_t m_held = 0;     // bytes of m_block filled
    uint64_t m_length = 0; // bytes added in all
};

// true: the hashes on this thread compress their blocks by the portable
// code, as on a processor without SHA instructions. For the tests.
void sha256WithoutShaInstructions(bool portable);

} // namespace cvn
