#pragma once
// The text layer of the report PDF files: what a reader copies, searches and
// reads aloud, taken glyph by glyph from each font's ToUnicode map.
//
// The PDF writer gives each glyph the first character, in code order, that
// the font draws with it. Where a font draws several characters with one
// glyph, that may not be the character printed: the CJK faces draw the Kangxi
// radicals (U+2F00-2FDF) and the CJK radicals supplement (U+2E80-2EFF) with
// the glyphs of the unified ideographs, so a printed 人 (U+4EBA) would read
// as ⼈ (U+2F08). The file is mended after writing: each glyph reads as the
// character the document printed with it.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QRawFont>
#include <QSet>
#include <QString>

#include <bitset>

class QIODevice;

namespace cvn {

// What a document printed: its texts, and the faces their glyphs came from.
class PrintedGlyphs {
public:
    // Tells one document's glyphs from another's (a text noted in it once
    // need not be noted again).
    quint64 serial() const { return m_serial; }
    void addText(const QString& text);
    void addFont(const QRawFont& font);
    // The printed character that one of the faces draws with the glyph of
    // `c`: `c` itself when it was printed, or when no printed one shares it.
    char32_t printedTwin(char32_t c) const;

private:
    quint64 m_serial = nextSerial();
    static quint64 nextSerial();
    QSet<char32_t> m_chars;
    std::bitset<128> m_ascii; // the ASCII characters among them
    QList<QRawFont> m_fonts;
    // Per face, the printed character of each glyph (made when first asked).
    mutable QList<QHash<quint32, char32_t>> m_glyphs;
};

// The PDF file `pdf` (as the report writer makes it) with every font's
// ToUnicode map giving each glyph the character `printed` says it printed.
// A file laid out otherwise than the writer lays it out comes back as it was.
QByteArray withPrintedText(const QByteArray& pdf, const PrintedGlyphs& printed);
// The same, read from the device `pdf` (random access) and written to `out`
// as it is made; false, with `error` set, when a read or a write fails.
bool copyWithPrintedText(QIODevice& pdf, QIODevice& out, const PrintedGlyphs& printed, QString* error);

} // namespace cvn
