// The tests' quick PNG writer (see QuickPng.h).
#include "common/tests/QuickPng.h"

#include <QByteArray>
#include <QFile>
#include <QtEndian>
#include <array>
#include <cstdint>

namespace cvn::test {

namespace {

std::uint32_t crc32(const QByteArray& bytes) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    std::uint32_t c = 0xFFFFFFFFu;
    for (const char b : bytes)
        c = table[(c ^ std::uint8_t(b)) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

QByteArray bigEndian(std::uint32_t v) {
    QByteArray out(4, Qt::Uninitialized);
    qToBigEndian(v, out.data());
    return out;
}

// One chunk: its length, its type and data, their CRC.
QByteArray chunk(const char* type, const QByteArray& data) {
    const QByteArray typed = QByteArray(type, 4) + data;
    return bigEndian(std::uint32_t(data.size())) + typed + bigEndian(crc32(typed));
}

} // namespace

bool saveQuickPng(const QImage& picture, const QString& path) {
    if (picture.isNull()) return false;
    // Pages and window grabs come as RGB32 or ARGB32 already: read as they
    // are, an RGB32 pixel opaque whatever its top byte holds (as converting
    // it would make it).
    const bool rgb32 = picture.format() == QImage::Format_RGB32;
    const QImage image = rgb32 || picture.format() == QImage::Format_ARGB32
                             ? picture
                             : picture.convertToFormat(QImage::Format_ARGB32);
    const std::uint32_t opaqueBits = rgb32 ? 0xFF000000u : 0u;
    const int width = image.width(), height = image.height();
    // Any pixel not opaque, any not grey: each pixel against the opaque grey
    // of its blue, the rest of the picture looked through only for what is
    // not known yet.
    std::uint32_t notOpaque = 0, notGrey = 0;
    for (int y = 0; y < height && !(notOpaque && notGrey); ++y) {
        const std::uint32_t* line = reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            const std::uint32_t p = line[x] | opaqueBits;
            if (p == (0xFF000000u | (p & 0xFFu) * 0x010101u)) continue;
            notOpaque |= ~p & 0xFF000000u;
            notGrey |= ((p >> 16) ^ (p >> 8)) & 0xFFu;
            notGrey |= ((p >> 8) ^ p) & 0xFFu;
        }
    }
    const bool opaque = notOpaque == 0, grey = notGrey == 0;
    const int samples = (grey ? 1 : 3) + (opaque ? 0 : 1);
    const qsizetype row = qsizetype(width) * samples;
    QByteArray raw(height * (row + 1), Qt::Uninitialized);
    auto* at = reinterpret_cast<unsigned char*>(raw.data());
    for (int y = 0; y < height; ++y) {
        *at++ = 0; // no filter
        const std::uint32_t* line = reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
        if (grey && opaque) {
            for (int x = 0; x < width; ++x)
                at[x] = static_cast<unsigned char>(line[x]);
        } else {
            for (int x = 0; x < width; ++x) {
                const std::uint32_t p = line[x] | opaqueBits;
                unsigned char* px = at + qsizetype(x) * samples;
                px[0] = static_cast<unsigned char>(p >> 16);
                if (!grey) {
                    px[1] = static_cast<unsigned char>(p >> 8);
                    px[2] = static_cast<unsigned char>(p);
                }
                if (!opaque) px[samples - 1] = static_cast<unsigned char>(p >> 24);
            }
        }
        at += row;
    }
    QByteArray header = bigEndian(std::uint32_t(width)) + bigEndian(std::uint32_t(height));
    header.append(char(8)); // bits a sample
    // The colour type: grey 0, grey and alpha 4, RGB 2, RGBA 6.
    header.append(char((grey ? 0 : 2) | (opaque ? 0 : 4)));
    header.append(3, char(0)); // deflate, adaptive filtering, no interlace
    // qCompress puts the length in front of a zlib stream, which is what a
    // PNG file's image data holds.
    const QByteArray deflated = qCompress(raw, 1).mid(4);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    const QByteArray signature("\x89PNG\r\n\x1a\n", 8);
    const QByteArray bytes =
        signature + chunk("IHDR", header) + chunk("IDAT", deflated) + chunk("IEND", QByteArray());
    return file.write(bytes) == bytes.size();
}

} // namespace cvn::test
