#include "common/core/Sha256.h"

#include <QCryptographicHash>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>
#include <random>

using namespace cvn;

namespace {

// The digest of bytes given in the pieces cut at `cuts`.
QByteArray inPieces(const QByteArray& bytes, const std::vector<qsizetype>& cuts) {
    Sha256 h;
    qsizetype from = 0;
    for (const qsizetype cut : cuts) {
        h.add(bytes.constData() + from, static_cast<size_t>(cut - from));
        from = cut;
    }
    h.add(bytes.constData() + from, static_cast<size_t>(bytes.size() - from));
    return h.result();
}

// Both ways of compressing a block: the processor's instructions and the
// portable code (on a processor without SHA instructions, and under
// valgrind, which hides them, the first runs the portable code as well).
class Sha256Test : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override { sha256WithoutShaInstructions(GetParam()); }
    void TearDown() override { sha256WithoutShaInstructions(false); }
};

} // namespace

TEST_P(Sha256Test, PublishedDigests) {
    // FIPS 180-2's examples.
    Sha256 empty;
    // Empty pieces, one of them with no bytes at all (a null array).
    empty.add(QByteArrayView(QByteArray()));
    empty.addUtf8(QString());
    empty.add(nullptr, 0);
    EXPECT_EQ(empty.result().toHex(), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    Sha256 abc;
    abc.add("abc");
    EXPECT_EQ(abc.result().toHex(), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    Sha256 two;
    two.add("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq");
    EXPECT_EQ(two.result().toHex(), "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
    Sha256 million;
    const QByteArray a(1000, 'a');
    for (int k = 0; k < 1000; ++k)
        million.add(QByteArrayView(a));
    EXPECT_EQ(million.result().toHex(), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
}

TEST_P(Sha256Test, AnyBytesInAnyPiecesHashAsQtHashesThemWhole) {
    std::mt19937 random(GetParam() ? 17u : 23u);
    // Every length about the block and its padding, then longer ones.
    std::vector<int> lengths;
    for (int n = 0; n <= 200; ++n)
        lengths.push_back(n);
    for (int n : {255, 256, 257, 1000, 4095, 4096, 65537})
        lengths.push_back(n);
    for (const int n : lengths) {
        QByteArray bytes(n, Qt::Uninitialized);
        for (char& b : bytes)
            b = static_cast<char>(random());
        const QByteArray expected = QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
        ASSERT_EQ(inPieces(bytes, {}), expected) << n << " bytes whole";
        std::vector<qsizetype> cuts;
        for (qsizetype at = 0; n > 0;) {
            at += static_cast<qsizetype>(random() % 70);
            if (at >= n) break;
            cuts.push_back(at);
        }
        ASSERT_EQ(inPieces(bytes, cuts), expected) << n << " bytes in " << cuts.size() + 1 << " pieces";
    }
}

TEST_P(Sha256Test, TextHashesAsItsUtf8) {
    const QString texts[] = {
        QString(),
        QStringLiteral("Corvane Data File Version 10.4"),
        QString(300, u'x') + QStringLiteral("é"),
        QStringLiteral("Température du sol à 10 m"),
        QStringLiteral("지열 보어홀 설계"),
        QStringLiteral("a") + QChar(0xD83D) + QChar(0xDE00) + QStringLiteral("b"), // a pair of surrogates
        QStringLiteral("a") + QChar(0xD83D) + QStringLiteral("b"),                 // one alone
    };
    for (const QString& t : texts) {
        Sha256 h;
        h.add("line ");
        h.addUtf8(t);
        EXPECT_EQ(h.result(), QCryptographicHash::hash("line " + t.toUtf8(), QCryptographicHash::Sha256))
            << t.toStdString();
    }
}

// Lines hash as their UTF-8 joined by the end byte, as a file's lines: lines
// of every length around the 16 characters taken at once and the buffer,
// empty ones, and a character beyond ASCII first, in the middle and last.
TEST_P(Sha256Test, LinesHashAsTheirUtf8EachWithItsEnd) {
    std::mt19937 random(20261229);
    const QString beyond[] = {QStringLiteral("é"), QStringLiteral("지"), QString(QChar(0xD83D)),
                              QString(QChar(0x80)), QString(QChar(0x7F))};
    for (int trial = 0; trial < 200; ++trial) {
        QStringList lines;
        const int count = static_cast<int>(random() % 40);
        for (int k = 0; k < count; ++k) {
            const int lengths[] = {0, 1, 15, 16, 17, 31, 32, 33, 200, 4094, 4095, 4096, 5000};
            const int length =
                random() % 3 == 0 ? lengths[random() % std::size(lengths)] : static_cast<int>(random() % 80);
            QString line;
            for (int c = 0; c < length; ++c)
                line += QChar(static_cast<char16_t>(0x20 + random() % 0x5F));
            if (random() % 4 == 0)
                line.insert(static_cast<qsizetype>(random() % (line.size() + 1)),
                            beyond[random() % std::size(beyond)]);
            lines << line;
        }
        QByteArray joined;
        for (const QString& line : lines)
            joined += line.toUtf8() + '\n';
        Sha256 h;
        h.add("head ");
        h.addUtf8Lines(lines, '\n');
        ASSERT_EQ(h.result(), QCryptographicHash::hash("head " + joined, QCryptographicHash::Sha256))
            << "trial " << trial;
    }
}

INSTANTIATE_TEST_SUITE_P(Compression, Sha256Test, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Portable" : "ShaInstructions"; });
