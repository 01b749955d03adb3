#include "reports/core/ReportDocument.h"

#include "reports/core/PdfTextLayer.h"
#include "reports/core/ReportFonts.h"

#include "common/core/Format.h"
#include "common/core/Resources.h"
#include "common/core/TextFile.h"
#include "common/core/Units.h"

#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QRawFont>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <QTextBoundaryFinder>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <unordered_map>

namespace cvn {

namespace {

constexpr int TwipsPerPoint = 20;
constexpr int TwipsPerInch = 1440;

// The layouts are drawn for the faces of their language (Arial, Times New
// Roman, ...); each prints in the free face of the same widths that stands
// for it (ReportFonts), whatever else the machine has. Only where those
// faces are missing does the machine choose: a face of the same widths
// where it has one, any other narrowed so that a caption that fits its
// label in the layout's face still fits.
int standInStretch(const QString& family) {
    static QHash<QString, int> stretch;
    const auto it = stretch.constFind(family);
    if (it != stretch.constEnd()) return it.value();
    static bool substitutes = [] {
        QFont::insertSubstitutions(QStringLiteral("Times New Roman"),
                                   {QStringLiteral("Liberation Serif"), QStringLiteral("Tinos")});
        QFont::insertSubstitutions(QStringLiteral("Arial"),
                                   {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")});
        QFont::insertSubstitutions(QStringLiteral("Tahoma"),
                                   {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")});
        return true;
    }();
    (void)substitutes;
    static const QStringList sameWidths = {QStringLiteral("Liberation Serif"), QStringLiteral("Tinos"),
                                           QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")};
    const QString shown = QFontInfo(QFont(family)).family();
    const int value =
        shown.compare(family, Qt::CaseInsensitive) == 0 || sameWidths.contains(shown) ? 100 : 85;
    stretch.insert(family, value);
    return value;
}

// What `make` works out for a report font, kept per font and language face:
// a long report asks for the same few for every text it lays out and draws.
template <class T, class Make> T perReportFont(const ReportFont& f, Make make) {
    struct Known {
        ReportFont font;
        QString languageFace;
        T value;
    };
    static std::vector<Known> known;
    static size_t last = 0; // asked for again and again, row after row
    const QString languageFace = ResourceTextOr(1103, QString());
    const auto matches = [&](const Known& k) { return k.font == f && k.languageFace == languageFace; };
    if (last < known.size() && matches(known[last])) return known[last].value;
    for (size_t i = 0; i < known.size(); ++i)
        if (matches(known[i])) {
            last = i;
            return known[i].value;
        }
    T value = make();
    known.push_back({f, languageFace, value});
    last = known.size() - 1;
    return value;
}

// The font a report font prints with, as laid out and drawn.
QFont madeFont(const ReportFont& f) {
    const QString languageFace = ResourceTextOr(1103, QString());
    QFont font(f.name);
    const QStringList families = reportFamiliesFor(f.name, languageFace);
    if (!families.isEmpty()) {
        font.setFamilies(families);
        // Outlines as drawn, never fitted to a screen's pixel grid: the
        // widths are the face's own at every size.
        font.setHintingPreference(QFont::PreferNoHinting);
        font.setStyleStrategy(QFont::PreferNoShaping);
    }
    font.setPixelSize(std::max(1, int(std::lround(f.size * TwipsPerPoint))));
    font.setBold(f.bold);
    font.setItalic(f.italic);
    font.setUnderline(f.underline);
    if (families.isEmpty()) {
        const int stretch = standInStretch(f.name);
        if (stretch != 100) font.setStretch(stretch);
    }
    return font;
}

QFont qtFont(const ReportFont& f) {
    return perReportFont<QFont>(f, [&] { return madeFont(f); });
}

QString valueText(const QVariant& v) {
    if (!v.isValid() || v.isNull()) return {};
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return generalNumber(v.toDouble());
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Short:
        return QString::number(v.toLongLong());
    case QMetaType::Bool:
        return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    default:
        return v.toString();
    }
}

QString pageText(QString text, int page, int count) {
    if (!text.contains(QLatin1Char('%'))) return text;
    text.replace(QStringLiteral("%p"), QString::number(page + 1));
    text.replace(QStringLiteral("%P"), QString::number(count));
    return text;
}

QString lineBreaksAsSeparators(QString t) {
    t.replace(QStringLiteral("\r\n"), QChar(QChar::LineSeparator));
    t.replace(QLatin1Char('\n'), QChar(QChar::LineSeparator));
    t.replace(QLatin1Char('\r'), QChar(QChar::LineSeparator));
    return t;
}

Qt::Alignment horizontal(ReportAlign a) {
    switch (a) {
    case ReportAlign::Right:
        return Qt::AlignRight;
    case ReportAlign::Center:
        return Qt::AlignHCenter;
    case ReportAlign::Left:
        break;
    }
    return Qt::AlignLeft;
}

// Where the lines of a face stand: the baseline `ascent` below a line's top,
// `height` from one line to the next (pixels of the font; twips here).
struct LinePitch {
    double ascent = 0;
    double height = 0;
};

LinePitch facePitch(const ReportFont& f);

// The pitch of the face a layout names, as the layout was drawn for it: the
// face's own metrics, never the taller ones of a face that stands in for a
// glyph (Japanese in an Arial caption), and for the CJK faces the metrics of
// the faces the layouts were drawn for. None where the report faces are
// missing: lines then stand as the machine's faces make them.
std::optional<LinePitch> linePitch(const ReportFont& f) {
    if (!loadReportFaces()) return std::nullopt;
    return perReportFont<LinePitch>(f, [&] { return facePitch(f); });
}

LinePitch facePitch(const ReportFont& f) {
    const QFont font = qtFont(f);
    const ReportFace& face = reportFaceFor(f.name);
    if (face.ascentEm > 0) {
        const double px = font.pixelSize();
        return LinePitch{face.ascentEm * px, face.pitchEm * px};
    }
    QFont primary = font;
    primary.setFamilies({font.families().value(0)});
    const QFontMetricsF fm(primary);
    return LinePitch{fm.ascent(), fm.ascent() + fm.descent()};
}

// Lays `layout` out in lines `width` twips wide; returns the lines' boxes.
ReportTextLines layOut(QTextLayout& layout, int width, ReportAlign align,
                       const std::optional<LinePitch>& pitch) {
    ReportTextLines out;
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    option.setAlignment(horizontal(align));
    layout.setTextOption(option);
    layout.beginLayout();
    double y = 0;
    for (;;) {
        QTextLine line = layout.createLine();
        if (!line.isValid()) break;
        line.setLineWidth(width);
        const double height = pitch ? pitch->height : line.height();
        line.setPosition(QPointF(0, pitch ? y + pitch->ascent - line.ascent() : y));
        const double w = line.naturalTextWidth();
        double x = 0;
        if (align == ReportAlign::Right)
            x = width - w;
        else if (align == ReportAlign::Center)
            x = (width - w) / 2;
        out.lines.push_back(QRectF(x, y, w, height));
        out.maxWidth = std::max(out.maxWidth, w);
        y += height;
    }
    layout.endLayout();
    out.height = y;
    return out;
}

// One line of text as filled outlines of its glyphs, with its underline
// and strike-out, in the pen's colour.
void drawGlyphOutlines(QPainter& painter, const QList<QGlyphRun>& runs, QPointF origin) {
    const QBrush ink = painter.pen().brush();
    for (const QGlyphRun& run : runs) {
        const QRawFont raw = run.rawFont();
        const auto indexes = run.glyphIndexes();
        const auto positions = run.positions();
        QPainterPath path;
        path.setFillRule(Qt::WindingFill);
        for (qsizetype g = 0; g < indexes.size(); ++g)
            path.addPath(raw.pathForGlyph(indexes[g]).translated(positions[g] + origin));
        painter.fillPath(path, ink);
        if (positions.isEmpty() || !(run.underline() || run.strikeOut())) continue;
        const QRectF box = run.boundingRect().translated(origin);
        const double thickness = std::max(raw.lineThickness(), 1.0);
        const double baseline = positions.front().y() + origin.y();
        if (run.underline())
            painter.fillRect(QRectF(box.left(), baseline + raw.underlinePosition(), box.width(), thickness),
                             ink);
        if (run.strikeOut())
            painter.fillRect(QRectF(box.left(), baseline - raw.ascent() / 3.0, box.width(), thickness), ink);
    }
}

} // namespace

// A text laid out for drawing, with what each of its lines prints: its
// characters and the faces of its glyphs.
struct ReportDrawnText {
    std::unique_ptr<QTextLayout> layout; // none for a text put together from its glyphs
    ReportTextLines lines;
    int width = 0; // the width its lines break at
    // Worked out when first printed into a PDF file.
    mutable std::vector<QString> lineTexts;
    mutable std::vector<QList<QRawFont>> lineFaces;
    // Per line, the document (PrintedGlyphs::serial) it was last noted in.
    mutable std::vector<quint64> notedIn;
    // Per line, its glyphs as drawn (made when first asked for), and
    // whether the line is underlined or struck out.
    mutable std::vector<QList<QGlyphRun>> lineRuns;
    mutable std::vector<bool> lineRuled;

    // A text of digits and number signs is put together from its glyphs
    // (NumberTexts): its one line is made whole at once.
    int lineCount() const { return int(lines.lines.size()); }

    const QList<QGlyphRun>& runsOf(int i) const {
        if (lineRuns.empty()) {
            for (int l = 0; l < layout->lineCount(); ++l) {
                lineRuns.push_back(layout->lineAt(l).glyphRuns());
                const QList<QGlyphRun>& runs = lineRuns.back();
                lineRuled.push_back(std::any_of(runs.cbegin(), runs.cend(), [](const QGlyphRun& run) {
                    return run.underline() || run.strikeOut() || run.overline();
                }));
            }
        }
        return lineRuns[size_t(i)];
    }

    // A text put together from its glyphs: its one line's text (and the
    // document it was last noted in).
    QString composed;
    mutable quint64 composedNotedIn = 0;

    bool ruled(int i) const { return layout && lineRuled[size_t(i)]; }

    void notePrinted(int line, PrintedGlyphs& printed) const {
        if (!layout) {
            if (composedNotedIn == printed.serial()) return;
            composedNotedIn = printed.serial();
            printed.addText(composed);
            printed.addFont(lineRuns.front().front().rawFont());
            return;
        }
        if (lineTexts.empty()) {
            for (int i = 0; i < layout->lineCount(); ++i) {
                const QTextLine l = layout->lineAt(i);
                lineTexts.push_back(layout->text().mid(l.textStart(), l.textLength()));
                QList<QRawFont> faces;
                for (const QGlyphRun& run : runsOf(i))
                    faces.append(run.rawFont());
                lineFaces.push_back(std::move(faces));
            }
            notedIn.assign(lineTexts.size(), 0);
        }
        // The same text printed again adds nothing to what the document printed.
        if (notedIn[size_t(line)] == printed.serial()) return;
        notedIn[size_t(line)] = printed.serial();
        printed.addText(lineTexts[size_t(line)]);
        for (const QRawFont& face : lineFaces[size_t(line)])
            printed.addFont(face);
    }

    // Draws line `i` with its first line's box at `origin`, as QTextLine::draw
    // draws it, from glyphs shaped once. An underlined or struck-out line is
    // drawn by the line itself (its rule's length is the line's own).
    void drawLine(QPainter& painter, int i, QPointF origin) const {
        const QList<QGlyphRun>& runs = runsOf(i);
        if (runs.isEmpty() || ruled(i)) {
            layout->lineAt(i).draw(&painter, origin);
            return;
        }
        for (const QGlyphRun& run : runs)
            painter.drawGlyphRun(origin, run);
    }
};

// The glyphs of a PDF page's texts, gathered as they are met and drawn
// together while their face and colour stay the same: a table row's texts,
// and row after row, go to the file as one text rather than a text, a state
// and a transformation each. Each glyph keeps its place on the paper (twips).
struct PageGlyphs {
    QRawFont face;
    QColor colour;
    QList<quint32> glyphs;
    QList<QPointF> places;

    void draw(QPainter& painter) {
        if (glyphs.isEmpty()) return;
        QGlyphRun run;
        run.setRawFont(face);
        run.setGlyphIndexes(glyphs);
        run.setPositions(places);
        painter.setPen(colour);
        painter.drawGlyphRun(QPointF(), run);
        glyphs.clear();
        places.clear();
    }

    // The lines of `drawn` whose tops lie in band coordinates [from, to), its
    // first line's box at `origin` on the paper (as drawText draws them).
    void add(QPainter& painter, const ReportDrawnText& drawn, const QRect& r, QPointF origin, int from,
             int to, const QColor& ink, PrintedGlyphs* printed) {
        for (int i = 0; i < drawn.lineCount(); ++i) {
            const double top = r.top() + drawn.lines.lines[size_t(i)].top();
            if (top < from - 0.5 || top >= to - 0.5) continue;
            if (printed) drawn.notePrinted(i, *printed);
            const QList<QGlyphRun>& runs = drawn.runsOf(i);
            if (runs.isEmpty() || drawn.ruled(i)) {
                draw(painter);
                painter.setPen(ink);
                drawn.layout->lineAt(i).draw(&painter, origin);
                continue;
            }
            for (const QGlyphRun& run : runs) {
                if (run.isRightToLeft()) {
                    draw(painter);
                    painter.setPen(ink);
                    painter.drawGlyphRun(origin, run);
                    continue;
                }
                if (!glyphs.isEmpty() && (!(run.rawFont() == face) || colour != ink)) draw(painter);
                face = run.rawFont();
                colour = ink;
                glyphs += run.glyphIndexes();
                for (const QPointF& p : run.positions())
                    places.append(p + origin);
            }
        }
    }
};

namespace {

// The rows of a long report lay out and print the same texts page after page
// (the same temperatures hour after hour): the layouts of the texts met last
// are kept, so each is shaped once, for its place and its drawing alike,
// rather than at every row it prints on.
// A text laid out by Qt's own layout (QTextLayout), as every text once was.
std::shared_ptr<ReportDrawnText> laidOutText(const ReportFont& font, const QString& text, int width,
                                             ReportAlign align) {
    auto drawn = std::make_shared<ReportDrawnText>();
    drawn->layout = std::make_unique<QTextLayout>(lineBreaksAsSeparators(text), qtFont(font));
    drawn->lines = layOut(*drawn->layout, width, align, linePitch(font));
    drawn->width = width;
    return drawn;
}

// The cells of a long table are numbers, nearly every one a text not met
// before (the hour, the heat of that hour), and laying each out in full is
// most of the work of printing it. The report faces draw digits and number
// signs from their own glyphs, each after the one before by its advance
// and the pair's kerning, never shaped together: such a text, on one line,
// is put together from what each sign and each pair of signs measured
// when laid out alone - the glyphs, places and widths its full layout
// gives, to the last 1/64 of a twip (the layout's own fixed point).
class NumberTexts {
public:
    explicit NumberTexts(const ReportFont& font) : m_font(font) {
        for (int a = 0; a < Signs; ++a) {
            QList<QGlyphRun> runs;
            double natural = 0;
            if (!lineOf(QString(QLatin1Char(Alphabet[a])), &runs, &natural)) continue;
            const QGlyphRun& run = runs.front();
            if (run.glyphIndexes().size() != 1 || run.positions().front().x() != 0) continue;
            if (!m_glyphY.has_value()) {
                m_glyphY = run.positions().front().y();
                m_face = run.rawFont();
            }
            if (!(run.rawFont() == m_face) || run.positions().front().y() != *m_glyphY) continue;
            if (!fixed(natural, &m_advance[a])) continue;
            // Aligned right, a line ends where its last glyph's ink ends
            // where that overhangs its advance (an italic 7).
            QList<QGlyphRun> right;
            qint64 end = 0;
            if (!lineOf(QString(QLatin1Char(Alphabet[a])), &right, &natural, ReportAlign::Right) ||
                right.front().glyphIndexes().size() != 1 ||
                !fixed(right.front().positions().front().x(), &end))
                continue;
            m_trail[a] = m_advance[a] - (qint64(Wide) * 64 - end);
            m_glyph[a] = run.glyphIndexes().front();
            m_known[a] = true;
        }
        for (auto& row : m_pair)
            for (qint64& step : row)
                step = Unmeasured;
    }

    // `text` laid out as layOut lays it out in a box `width` twips wide;
    // none where it is not a number text this face puts together, or where
    // it might not stand on one line.
    std::shared_ptr<ReportDrawnText> compose(const QString& text, int width, ReportAlign align) const {
        const qsizetype n = text.size();
        if (n == 0 || n > MaxLength || width <= 0 || !m_glyphY.has_value()) return nullptr;
        int signs[MaxLength];
        for (qsizetype i = 0; i < n; ++i) {
            const int a = signOf(text[i]);
            if (a < 0 || !m_known[a]) return nullptr;
            signs[i] = a;
        }
        QList<quint32> glyphs(n);
        QList<QPointF> places(n);
        qint64 x = 0;
        for (qsizetype i = 0; i < n; ++i) {
            glyphs[i] = m_glyph[signs[i]];
            places[i] = QPointF(double(x), *m_glyphY); // made relative to the line's start below
            if (i + 1 < n) {
                const qint64 step = pair(signs[i], signs[i + 1]);
                if (step < 0) return nullptr;
                x += step;
            }
        }
        const qint64 natural = x + m_advance[signs[n - 1]];
        const qint64 box = qint64(width) * 64;
        // Too wide for its box, it stays one line where it has no place to break.
        if (natural > box && !unbreakable(text)) return nullptr;
        // Where the line starts in its box, as the layout aligns it (in its
        // fixed point, halves cut down).
        const qint64 aligned = natural - m_trail[signs[n - 1]];
        const qint64 start = align == ReportAlign::Right    ? box - aligned
                             : align == ReportAlign::Center ? (box - aligned) / 2
                                                            : 0;
        for (QPointF& p : places)
            p.setX((double(start) + p.x()) / 64.0);
        auto drawn = std::make_shared<ReportDrawnText>();
        const double w = double(natural) / 64.0;
        const double left = align == ReportAlign::Right    ? width - w
                            : align == ReportAlign::Center ? (width - w) / 2
                                                           : 0;
        drawn->lines.lines.push_back(QRectF(left, m_lineTop, w, m_lineHeight));
        drawn->lines.height = m_lineHeight;
        drawn->lines.maxWidth = w;
        drawn->width = width;
        QGlyphRun run;
        run.setRawFont(m_face);
        run.setGlyphIndexes(glyphs);
        run.setPositions(places);
        drawn->lineRuns.push_back({run});
        drawn->composed = text;
        return drawn;
    }

private:
    static constexpr int Wide = 1 << 20;
    static constexpr qint64 Unmeasured = -2;

    static bool fixed(double v, qint64* out) {
        *out = std::llround(v * 64);
        return std::abs(v * 64 - double(*out)) < 1e-9;
    }

    // `t` laid out alone on one line of one run, as the first sign's line stands.
    bool lineOf(const QString& t, QList<QGlyphRun>* runs, double* natural,
                ReportAlign align = ReportAlign::Left) {
        const std::shared_ptr<ReportDrawnText> d = laidOutText(m_font, t, Wide, align);
        if (d->layout->lineCount() != 1) return false;
        *runs = d->layout->lineAt(0).glyphRuns();
        *natural = d->layout->lineAt(0).naturalTextWidth();
        if (runs->size() != 1) return false;
        const QGlyphRun& run = runs->front();
        if (run.isRightToLeft() || run.underline() || run.strikeOut() || run.overline()) return false;
        const QRectF line = d->lines.lines.front();
        if (m_glyphY.has_value() && (line.top() != m_lineTop || line.height() != m_lineHeight)) return false;
        if (!m_glyphY.has_value()) {
            m_lineTop = line.top();
            m_lineHeight = line.height();
        }
        return true;
    }

    // From sign a's glyph to sign b's after it (measured when first asked
    // for: most faces print few of the pairs); -1 where not put together.
    qint64 pair(int a, int b) const {
        qint64& step = m_pair[a][b];
        if (step != Unmeasured) return step;
        step = -1;
        QList<QGlyphRun> runs;
        double natural = 0;
        if (!const_cast<NumberTexts*>(this)->lineOf(
                QString(QLatin1Char(Alphabet[a])) + QLatin1Char(Alphabet[b]), &runs, &natural))
            return step;
        const QGlyphRun& run = runs.front();
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> places = run.positions();
        qint64 x = 0, whole = 0;
        if (run.rawFont() == m_face && glyphs == QList<quint32>{m_glyph[a], m_glyph[b]} &&
            places[0] == QPointF(0, *m_glyphY) && places[1].y() == *m_glyphY && fixed(places[1].x(), &x) &&
            fixed(natural, &whole) && whole == x + m_advance[b])
            step = x;
        return step;
    }

    static bool unbreakable(const QString& text) {
        QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
        for (qsizetype at = breaks.toNextBoundary(); at > 0; at = breaks.toNextBoundary())
            if (at < text.size()) return false;
        return true;
    }
    static constexpr char Alphabet[] = "0123456789.,-+";
    static constexpr int Signs = int(sizeof Alphabet) - 1;
    static constexpr qsizetype MaxLength = 40;
    static int signOf(QChar c) {
        const char16_t u = c.unicode();
        if (u >= u'0' && u <= u'9') return int(u - u'0');
        switch (u) {
        case u'.':
            return 10;
        case u',':
            return 11;
        case u'-':
            return 12;
        case u'+':
            return 13;
        default:
            return -1;
        }
    }
    ReportFont m_font;
    QRawFont m_face;
    std::optional<double> m_glyphY;         // the baseline's place in the line's box
    double m_lineTop = 0, m_lineHeight = 0; // the line's box
    bool m_known[Signs] = {};
    quint32 m_glyph[Signs] = {};
    qint64 m_advance[Signs] = {};        // in 1/64 twip
    qint64 m_trail[Signs] = {};          // how much less the line is wide where it is aligned
    mutable qint64 m_pair[Signs][Signs]; // see pair()
};

std::shared_ptr<ReportDrawnText> composedText(const ReportFont& font, const QString& text, int width,
                                              ReportAlign align) {
    const std::shared_ptr<const NumberTexts> numbers = perReportFont<std::shared_ptr<const NumberTexts>>(
        font, [&] { return std::make_shared<NumberTexts>(font); });
    return numbers->compose(text, width, align);
}

std::shared_ptr<const ReportDrawnText> drawnText(const ReportFont& font, const QString& text, int width,
                                                 ReportAlign align) {
    if (std::shared_ptr<ReportDrawnText> composed = composedText(font, text, width, align)) return composed;
    struct Key {
        QString text, languageFace;
        ReportFont font;
        int width;
        ReportAlign align;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const {
            return qHashMulti(0, k.text, k.languageFace, k.font.name, k.font.size, k.width,
                              int(k.align) | (k.font.bold ? 8 : 0) | (k.font.italic ? 16 : 0) |
                                  (k.font.underline ? 32 : 0));
        }
    };
    static std::unordered_map<Key, std::shared_ptr<const ReportDrawnText>, KeyHash> known;
    Key key{text, ResourceTextOr(1103, QString()), font, width, align};
    if (const auto it = known.find(key); it != known.end()) return it->second;
    std::shared_ptr<const ReportDrawnText> drawn = laidOutText(font, text, width, align);
    if (known.size() >= 4096) known.clear();
    return known.emplace(std::move(key), std::move(drawn)).first->second;
}

// Draws the lines of a text whose tops lie in band coordinates [from, to):
// a text broken across pages prints each line once, whole.
// `offset`: where the first line stands in the box (padding, centring).
// `printed` (none: not asked) takes each text drawn and the faces of its glyphs.
void drawText(QPainter& painter, const ReportDrawnText& drawn, const QRect& r, QPointF offset, int from,
              int to, PrintedGlyphs* printed) {
    const QPointF origin = QPointF(r.topLeft()) + offset;
    // A recording of the page (the print preview's) keeps a text as its
    // font's name and draws it later with whatever face the machine gives
    // that name, which need not be the one loaded from the report's files.
    // There the glyphs go in as their outlines, taken from the very face
    // the page was laid out in.
    const bool recorded = painter.paintEngine() && painter.paintEngine()->type() == QPaintEngine::Picture;
    for (int i = 0; i < drawn.lineCount(); ++i) {
        const double top = r.top() + drawn.lines.lines[size_t(i)].top();
        if (top < from - 0.5 || top >= to - 0.5) continue;
        if (printed) drawn.notePrinted(i, *printed);
        if (!recorded) {
            drawn.drawLine(painter, i, origin);
            continue;
        }
        drawGlyphOutlines(painter, drawn.runsOf(i), origin);
    }
}

} // namespace

QFont reportQFont(const ReportFont& font) {
    return qtFont(font);
}

ReportTextLines layoutReportText(const ReportFont& font, const QString& text, int width, ReportAlign align) {
    return drawnText(font, text, width, align)->lines;
}

ReportTextGlyphs reportTextGlyphs(const ReportFont& font, const QString& text, int width, ReportAlign align,
                                  bool fullLayout) {
    std::shared_ptr<const ReportDrawnText> drawn;
    ReportTextGlyphs out;
    if (!fullLayout) drawn = composedText(font, text, width, align);
    out.composed = drawn != nullptr;
    if (!drawn) drawn = laidOutText(font, text, width, align);
    out.lines = drawn->lines;
    for (int i = 0; i < drawn->lineCount(); ++i)
        out.runs.push_back(drawn->runsOf(i));
    return out;
}

QRectF PlacedControl::inkRect() const {
    QRectF ink;
    for (const QRectF& line : lines.lines)
        ink |= line.translated(rect.topLeft());
    return ink;
}

ReportDocument::ReportDocument(ReportLayout layout, std::shared_ptr<const ReportRowSet> data)
    : m_layout(std::move(layout)), m_data(data ? std::move(data) : std::make_shared<ReportRowSet>()) {}

void ReportDocument::setPaperSize(int widthTwips, int heightTwips) {
    m_paperWidth = widthTwips;
    m_paperHeight = heightTwips;
    m_paginated = false;
}

const ReportRowSet* ReportDocument::rowsAt(int level, const std::vector<int>& path) const {
    const ReportRowSet* rows = m_data.get();
    for (int l = 0; l < level; ++l) {
        if (!rows || rows->rows.empty()) return nullptr;
        const int i = l < int(path.size()) ? path[size_t(l)] : 0;
        if (i < 0 || i >= int(rows->rows.size())) return nullptr;
        if (l >= m_layout.chapters.size()) return nullptr;
        rows = &rows->rows[size_t(i)].chapter(m_layout.chapters.at(l));
    }
    return rows;
}

QString ReportDocument::fieldText(const ReportControl& c, const std::vector<int>& path) const {
    const int level = m_layout.levelOf(c.dataMember);
    if (level < 0 || c.dataField.isEmpty()) return {};
    const ReportRowSet* rows = rowsAt(level, path);
    const int i = level < int(path.size()) ? path[size_t(level)] : 0;
    if (!rows || i < 0 || i >= rows->count()) return {};
    const QVariant v = rows->field(i, c.dataField);
    if (!c.format.isEmpty() && v.isValid() && !v.isNull()) {
        bool number = false;
        const double x = v.toDouble(&number);
        if (number) return Format(x, c.format);
    }
    return valueText(v);
}

namespace {

// Vertical stretches of a section that only hidden controls occupy: they
// close up, so that a hidden block leaves no gap (and no blank page).
std::vector<std::pair<int, int>> hiddenStretches(const ReportSection& s) {
    std::vector<std::pair<int, int>> free;
    for (const auto& c : s.controls)
        if (!c.visible && c.height > 0) free.push_back({c.top, c.top + c.height});
    std::sort(free.begin(), free.end());
    std::vector<std::pair<int, int>> merged;
    for (const auto& f : free) {
        if (!merged.empty() && f.first <= merged.back().second)
            merged.back().second = std::max(merged.back().second, f.second);
        else
            merged.push_back(f);
    }
    for (const auto& c : s.controls) {
        if (!c.visible) continue;
        const int a = c.top, b = c.top + std::max(c.height, 1);
        std::vector<std::pair<int, int>> next;
        for (const auto& m : merged) {
            if (b <= m.first || a >= m.second) {
                next.push_back(m);
                continue;
            }
            if (a > m.first) next.push_back({m.first, a});
            if (b < m.second) next.push_back({b, m.second});
        }
        merged.swap(next);
    }
    return merged;
}

int closedAbove(const std::vector<std::pair<int, int>>& stretches, int y) {
    int sum = 0;
    for (const auto& [a, b] : stretches)
        if (a < y) sum += std::min(b, y) - a;
    return sum;
}

// A framed text keeps off its frame by this much, left and right (twips).
constexpr int FramePadding = 60;

int textWidth(const ReportControl& c) {
    return c.border ? std::max(1, c.width - 2 * FramePadding) : c.width;
}

bool fits(const ReportTextLines& t, const ReportControl& c) {
    // A line a little taller than its label (the face's leading) still fits.
    const double tolerance = c.font.size * TwipsPerPoint * 0.3;
    return t.maxWidth <= textWidth(c) + 1 && (c.canGrow || t.height <= c.height + tolerance);
}

// Lays out a control's text; a single line taller than its label (a face
// with tall line spacing) is centred on the label rather than hanging below it.
// The width a centred text breaks its lines at: the narrowest that keeps
// its number of lines, so that a heading broken over two lines breaks in
// the middle ("消費 / 電力", not "消費電 / 力"). Other texts use their box.
int wrapWidth(const ReportControl& c, const ReportFont& font, const QString& text) {
    const int full = textWidth(c);
    if (c.alignment != ReportAlign::Center) return full;
    const size_t lines = layoutReportText(font, text, full, c.alignment).lines.size();
    if (lines < 2) return full;
    int lo = 1, hi = full;
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        const ReportTextLines t = layoutReportText(font, text, mid, c.alignment);
        if (t.lines.size() == lines && t.maxWidth <= mid + 0.5)
            hi = mid;
        else
            lo = mid + 1;
    }
    return hi;
}

// `drawn` (none: not asked) takes the layout the lines come from.
ReportTextLines placeText(const ReportControl& c, const ReportFont& font, const QString& text,
                          std::shared_ptr<const ReportDrawnText>* drawn = nullptr) {
    const int width = wrapWidth(c, font, text);
    std::shared_ptr<const ReportDrawnText> laid = drawnText(font, text, width, c.alignment);
    ReportTextLines t = laid->lines;
    if (drawn) *drawn = std::move(laid);
    const double dx = (c.border ? FramePadding : 0) + (textWidth(c) - width) / 2.0;
    const double dy = !c.canGrow && t.height > c.height ? (c.height - t.height) / 2 : 0;
    for (QRectF& line : t.lines)
        line.translate(dx, dy);
    return t;
}

} // namespace

namespace {

// The box of a glyph's outline in its face, kept per face: the texts of a
// report's pages draw the same few glyphs again and again, and an outline
// is worked out from the face's program each time it is asked for.
QRectF glyphBounds(const QRawFont& face, quint32 glyph) {
    struct Face {
        QRawFont face;
        QHash<quint32, QRectF> bounds;
    };
    static std::vector<Face> faces;
    auto known = std::find_if(faces.begin(), faces.end(), [&](const Face& f) { return f.face == face; });
    if (known == faces.end()) known = faces.insert(faces.end(), Face{face, {}});
    if (const auto b = known->bounds.constFind(glyph); b != known->bounds.constEnd()) return b.value();
    const QRectF r = face.pathForGlyph(glyph).boundingRect();
    known->bounds.insert(glyph, r);
    return r;
}

} // namespace

QRectF PlacedControl::glyphInk() const {
    if (!control || !control->isText() || text.isEmpty() || lines.lines.empty()) return {};
    const QString shown = pageText(text, 99, 99);
    const int width = wrapWidth(*control, font, shown);
    const std::shared_ptr<const ReportDrawnText> laid = drawnText(font, shown, width, control->alignment);
    // Painted at the same offset as paintBandSlice uses.
    const QPointF origin = QPointF(rect.topLeft()) +
                           QPointF((control->border ? FramePadding : 0) + (textWidth(*control) - width) / 2.0,
                                   lines.lines.front().top());
    QRectF ink;
    for (int i = 0; i < laid->lineCount(); ++i)
        for (const QGlyphRun& run : laid->runsOf(i)) {
            const QRawFont raw = run.rawFont();
            const auto indexes = run.glyphIndexes();
            const auto positions = run.positions();
            for (qsizetype g = 0; g < indexes.size(); ++g) {
                const QRectF r = glyphBounds(raw, indexes[g]);
                if (r.isEmpty()) continue;
                ink |= r.translated(positions[g] + origin);
            }
        }
    return ink;
}

void ReportDocument::placeBand(int sectionIndex, const std::vector<int>& path) {
    const ReportSection& s = m_layout.sections[size_t(sectionIndex)];
    if (m_fixedSection.size() != m_layout.sections.size())
        m_fixedSection.assign(m_layout.sections.size(), -1);
    int& fixed = m_fixedSection[size_t(sectionIndex)];
    if (fixed < 0) {
        // A table row whose texts cannot grow is as tall as its section,
        // whatever it holds.
        fixed = s.kind == ReportSectionKind::Detail;
        for (const ReportControl& c : s.controls)
            if (c.visible && c.isText() && c.canGrow) fixed = 0;
    }
    if (fixed == 1) {
        PlacedBand band;
        band.section = sectionIndex;
        band.rowPath = path;
        band.isDetail = true;
        band.thin = true;
        band.height = shape(sectionIndex).height;
        m_bands.push_back(std::move(band));
        return;
    }
    m_bands.push_back(placedBand(sectionIndex, path));
}

const PlacedBand& ReportDocument::shape(int section) {
    if (m_shapes.size() != m_layout.sections.size()) m_shapes.resize(m_layout.sections.size());
    auto& s = m_shapes[size_t(section)];
    if (!s) s = std::make_unique<PlacedBand>(placedBand(section, {}));
    return *s;
}

std::vector<int> ReportDocument::rowPathOf(int b, int row) const {
    std::vector<int> path = m_bands[size_t(b)].rowPath;
    if (!path.empty()) path.back() += row;
    return path;
}

const PlacedBand& ReportDocument::bandAt(int b, int row, PlacedBand& scratch) const {
    const PlacedBand& band = m_bands[size_t(b)];
    if (!band.thin) return band;
    // A thin band's section has no text that grows: its controls stand where
    // the section's shape has them, its labels print as there, and only its
    // fields are filled and fitted for the row (as placedBand fits them).
    const PlacedBand& shape = *m_shapes[size_t(band.section)];
    if (scratch.section != band.section || scratch.controls.size() != shape.controls.size() || !scratch.thin)
        scratch = shape;
    scratch.thin = true; // marks the scratch as made from the shape
    scratch.rowPath = rowPathOf(b, row);
    for (size_t i = 0; i < shape.controls.size(); ++i) {
        const ReportControl& c = *shape.controls[i].control;
        if (c.kind != ReportControlKind::TextBox) continue;
        PlacedControl& pc = scratch.controls[i];
        pc.font = c.font;
        pc.text = fieldText(c, scratch.rowPath);
        pc.lines = {};
        pc.drawn.reset();
        pc.overflows = false;
        if (pc.text.isEmpty() || c.width <= 0) continue;
        pc.lines = placeText(c, pc.font, pageText(pc.text, 99, 99), &pc.drawn);
        while (!fits(pc.lines, c) && pc.font.size > c.font.size * 0.5 + 0.01) {
            pc.font.size = std::max(c.font.size * 0.5, pc.font.size - 0.25);
            pc.lines = placeText(c, pc.font, pageText(pc.text, 99, 99), &pc.drawn);
        }
        pc.overflows = !fits(pc.lines, c);
    }
    return scratch;
}

bool ReportDocument::runs(int section) {
    if (m_runs.size() != m_layout.sections.size()) m_runs.assign(m_layout.sections.size(), -1);
    int& r = m_runs[size_t(section)];
    if (r < 0) {
        // Rows that open no page, hold no table and repeat nothing are
        // placed alike, one below the other.
        const ReportSection& s = m_layout.sections[size_t(section)];
        r = s.tables.empty() && s.repeatFrom.isEmpty();
        for (const PlacedControl& pc : shape(section).controls)
            if (pc.control->pageBreakBefore) r = 0;
    }
    return r == 1;
}

void ReportDocument::flowBand(int section, const std::vector<int>& path) {
    if (!m_bands.empty() && !m_flow.empty() && m_flow.back() == int(m_bands.size()) - 1) {
        PlacedBand& last = m_bands.back();
        if (last.thin && last.section == section && !path.empty() && last.rowPath.size() == path.size() &&
            std::equal(path.begin(), path.end() - 1, last.rowPath.begin()) &&
            path.back() == last.rowPath.back() + last.rows && runs(section)) {
            ++last.rows;
            return;
        }
    }
    m_flow.push_back(int(m_bands.size()));
    placeBand(section, path);
}

PlacedBand ReportDocument::placedBand(int sectionIndex, const std::vector<int>& path) const {
    const ReportSection& s = m_layout.sections[size_t(sectionIndex)];
    PlacedBand band;
    band.section = sectionIndex;
    band.rowPath = path;
    band.isDetail = s.kind == ReportSectionKind::Detail;
    const auto stretches = hiddenStretches(s);
    band.height = s.height - closedAbove(stretches, s.height);

    struct Growth {
        int top, bottom, delta, shift;
        int push; // how far what stands below it moves
    };
    std::vector<int> order;
    for (int i = 0; i < int(s.controls.size()); ++i)
        if (s.controls[size_t(i)].visible) order.push_back(i);
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return s.controls[size_t(a)].top < s.controls[size_t(b)].top; });

    // Texts first, top to bottom: a text that needs more room than its box
    // pushes down what stands below it; boxes and lines follow, so that a
    // frame takes in the texts grown inside it.
    std::vector<Growth> grown;
    std::vector<PlacedControl> placed(s.controls.size());
    int extraAtBottom = 0;
    auto shiftAt = [&](int top) {
        int shift = 0;
        // What stands below the middle of a grown text moves down with its
        // growth (a unit label tucked under its heading, too).
        for (const auto& g : grown)
            if (top > g.top && 2 * top >= g.top + g.bottom) shift = std::max(shift, g.shift + g.push);
        return shift;
    };
    for (int pass = 0; pass < 2; ++pass) {
        for (int i : order) {
            const ReportControl& c = s.controls[size_t(i)];
            if (c.isText() != (pass == 0)) continue;
            PlacedControl& pc = placed[size_t(i)];
            pc.control = &c;
            const int top = c.top - closedAbove(stretches, c.top);
            pc.rect = QRect(c.left, top, c.width, c.height);
            pc.font = c.font;
            if (c.kind == ReportControlKind::Label)
                pc.text = c.caption;
            else if (c.kind == ReportControlKind::TextBox)
                pc.text = fieldText(c, path);
            const int shift = shiftAt(top);
            pc.rect.translate(0, shift);
            if (!c.isText()) {
                int grow = 0;
                for (const auto& g : grown)
                    if (top <= g.top && top + c.height >= g.bottom)
                        grow = std::max(grow, g.delta + g.shift - shift);
                if (c.kind == ReportControlKind::Line) {
                    if (c.height > 0) pc.rect.setHeight(c.height + grow);
                } else {
                    pc.rect.setHeight(c.height + grow);
                }
                continue;
            }
            if (pc.text.isEmpty() || c.width <= 0) continue;
            // A text that does not fit its box prints smaller, down to half
            // its size; one that still does not fit is flagged, never cut.
            pc.lines = placeText(c, pc.font, pageText(pc.text, 99, 99), &pc.drawn);
            // A one-line heading that may grow prints a little smaller on
            // one line rather than broken over two, where that is enough.
            if (c.canGrow && pc.lines.lines.size() > 1 &&
                c.height < 1.5 * QFontMetricsF(qtFont(c.font)).height() &&
                !pc.text.contains(QLatin1Char('\n'))) {
                ReportControl oneLine = c;
                oneLine.canGrow = false;
                ReportFont smaller = c.font;
                ReportTextLines t = pc.lines;
                while (!fits(t, oneLine) && smaller.size > c.font.size * 0.8 + 0.01) {
                    smaller.size = std::max(c.font.size * 0.8, smaller.size - 0.25);
                    t = placeText(oneLine, smaller, pageText(pc.text, 99, 99));
                }
                if (fits(t, oneLine)) {
                    pc.font = smaller;
                    pc.lines = placeText(c, smaller, pageText(pc.text, 99, 99), &pc.drawn);
                }
            }
            while (!fits(pc.lines, c) && pc.font.size > c.font.size * 0.5 + 0.01) {
                pc.font.size = std::max(c.font.size * 0.5, pc.font.size - 0.25);
                pc.lines = placeText(c, pc.font, pageText(pc.text, 99, 99), &pc.drawn);
            }
            pc.overflows = !fits(pc.lines, c);
            if (c.canGrow) {
                const int needed = int(std::ceil(pc.lines.height));
                // A single line may stand a little taller than its label; a
                // text broken over lines takes all the room it needs, so that
                // what is tucked in below it (a unit under its heading) moves down.
                const double tolerance = pc.lines.lines.size() > 1 ? 0.0 : c.font.size * TwipsPerPoint * 0.3;
                if (needed > c.height + tolerance) {
                    const int delta = needed - c.height;
                    pc.rect.setHeight(needed);
                    // What stands below moves together, far enough to clear
                    // the grown text even where the layout tucks it in
                    // above the text's box (units under a heading).
                    int firstBelow = top + c.height;
                    for (int j : order) {
                        const ReportControl& o = s.controls[size_t(j)];
                        const int oTop = o.top - closedAbove(stretches, o.top);
                        if (oTop > top && 2 * oTop >= 2 * top + c.height)
                            firstBelow = std::min(firstBelow, oTop);
                    }
                    const int push = std::max(delta, top + needed - firstBelow);
                    grown.push_back({top, top + c.height, delta, shift, push});
                    extraAtBottom = std::max(extraAtBottom, shift + push);
                }
            }
        }
    }
    for (int i : order) {
        const PlacedControl& pc = placed[size_t(i)];
        band.height = std::max(band.height, pc.rect.top() + std::max(0, pc.rect.height()));
    }
    band.height = std::max(band.height, s.height - closedAbove(stretches, s.height) + extraAtBottom);
    for (int i : order)
        band.controls.push_back(std::move(placed[size_t(i)]));
    return band;
}

void ReportDocument::emitLevel(int level, std::vector<int>& path, const ReportRowSet& rows) {
    const int levels = 1 + int(m_layout.chapters.size());
    for (int i = 0; i < rows.count(); ++i) {
        path.resize(size_t(level) + 1);
        path[size_t(level)] = i;
        if (level < levels - 1 && size_t(i) < rows.rows.size()) {
            const ReportRow& row = rows.rows[size_t(i)];
            for (int k = 0; k < int(m_layout.sections.size()); ++k) {
                const auto& s = m_layout.sections[size_t(k)];
                if (s.kind == ReportSectionKind::GroupHeader && s.level == level && s.visible &&
                    s.height > 0) {
                    flowBand(k, path);
                }
            }
            emitLevel(level + 1, path, row.chapter(m_layout.chapters.at(level)));
            path.resize(size_t(level) + 1);
            for (int k = int(m_layout.sections.size()) - 1; k >= 0; --k) {
                const auto& s = m_layout.sections[size_t(k)];
                if (s.kind == ReportSectionKind::GroupFooter && s.level == level && s.visible &&
                    s.height > 0) {
                    flowBand(k, path);
                }
            }
        } else {
            for (int k = 0; k < int(m_layout.sections.size()); ++k) {
                const auto& s = m_layout.sections[size_t(k)];
                if (s.kind == ReportSectionKind::Detail && s.visible && s.height > 0) {
                    flowBand(k, path);
                }
            }
        }
    }
}

void ReportDocument::layoutBands() {
    m_bands.clear();
    m_allPlaced.clear();
    m_allPages.clear();
    m_flow.clear();
    m_pageHeaderBand = m_pageFooterBand = -1;
    const std::vector<int> none;
    for (int k = 0; k < int(m_layout.sections.size()); ++k) {
        const auto& s = m_layout.sections[size_t(k)];
        if (!s.visible || s.height <= 0) continue;
        if (s.kind == ReportSectionKind::ReportHeader) {
            m_flow.push_back(int(m_bands.size()));
            placeBand(k, none);
        } else if (s.kind == ReportSectionKind::PageHeader && m_pageHeaderBand < 0) {
            m_pageHeaderBand = int(m_bands.size());
            placeBand(k, none);
        } else if (s.kind == ReportSectionKind::PageFooter && m_pageFooterBand < 0) {
            m_pageFooterBand = int(m_bands.size());
            placeBand(k, none);
        }
    }
    std::vector<int> path;
    emitLevel(0, path, *m_data);
    for (int k = 0; k < int(m_layout.sections.size()); ++k) {
        const auto& s = m_layout.sections[size_t(k)];
        if (s.kind == ReportSectionKind::ReportFooter && s.visible && s.height > 0) {
            m_flow.push_back(int(m_bands.size()));
            placeBand(k, none);
        }
    }
}

namespace {

// Whether a page break at band coordinate `cut` runs through a text line:
// a text that grew over several lines may break between two of them.
bool cutsText(const PlacedControl& pc, int cut) {
    if (!pc.control->isText() || pc.text.isEmpty()) return false;
    const int top = pc.rect.top();
    const int bottom = top + std::max(pc.rect.height(), int(std::ceil(pc.lines.height)));
    if (cut <= top || cut >= bottom) return false;
    for (const QRectF& line : pc.lines.lines) {
        const double lineTop = top + line.top();
        if (std::abs(lineTop - cut) < 1) return false;
    }
    return true;
}

bool cutsFrame(const PlacedControl& pc, int cut) {
    const auto kind = pc.control->kind;
    if (kind != ReportControlKind::Box && kind != ReportControlKind::Picture) return false;
    return cut > pc.rect.top() && cut < pc.rect.top() + pc.rect.height();
}

// A heading that would stand last above the break, with nothing of its own below it.
bool leavesHeadingAlone(const PlacedBand& band, int from, int cut) {
    for (const auto& h : band.controls) {
        if (!h.control->keepWithNext || h.text.isEmpty()) continue;
        const int bottom = h.rect.top() + h.rect.height();
        if (h.rect.top() < from || bottom > cut) continue;
        bool followed = false;
        for (const auto& pc : band.controls)
            if (pc.control->isText() && !pc.control->keepWithNext && !pc.text.isEmpty() &&
                pc.rect.top() >= bottom - 15 && pc.rect.top() < cut)
                followed = true;
        if (!followed) return true;
    }
    return false;
}

// A table drawn inside a band, in band coordinates.
struct TableExtent {
    int top = 0;
    int headingsBottom = 0;
    int bottom = 0;
};

std::vector<TableExtent> tableExtents(const PlacedBand& band, const ReportSection& section) {
    std::vector<TableExtent> out;
    auto find = [&band](const QString& name) -> const PlacedControl* {
        for (const auto& pc : band.controls)
            if (pc.control->name == name) return &pc;
        return nullptr;
    };
    for (const auto& t : section.tables) {
        const PlacedControl* first = find(t.first);
        const PlacedControl* headings = find(t.headings);
        const PlacedControl* last = find(t.last);
        if (!first || !headings || !last) continue;
        TableExtent e;
        e.top = first->rect.top();
        e.headingsBottom = headings->rect.top() + std::max(1, headings->rect.height());
        e.bottom = last->rect.top() + std::max(1, last->rect.height());
        if (e.headingsBottom > e.top && e.bottom >= e.headingsBottom) out.push_back(e);
    }
    return out;
}

bool hasContent(const PlacedBand& band, int from, int to) {
    for (const auto& pc : band.controls) {
        const int top = pc.rect.top();
        const int bottom = top + std::max(1, pc.rect.height());
        if (bottom <= from || top >= to) continue;
        if (pc.control->isText() && !pc.text.trimmed().isEmpty()) return true;
        if (pc.control->kind == ReportControlKind::Picture && !pc.control->picture.isNull()) return true;
    }
    return false;
}

// The best place to break a band between lo and hi: the lowest point that
// cuts no text line, no frame and leaves no heading alone; failing that,
// the lowest that cuts no text line.
int bestCut(const PlacedBand& band, int lo, int hi, const std::vector<TableExtent>& tables, int fullBody) {
    std::vector<int> candidates{hi};
    for (const auto& pc : band.controls) {
        for (int c : {pc.rect.top(), pc.rect.top() + pc.rect.height() + 1})
            if (c > lo && c <= hi) candidates.push_back(c);
        for (const QRectF& line : pc.lines.lines) {
            const int c = pc.rect.top() + int(std::lround(line.top()));
            if (c > lo && c <= hi) candidates.push_back(c);
        }
    }
    std::sort(candidates.rbegin(), candidates.rend());
    for (int strict = 1; strict >= 0; --strict) {
        for (int cut : candidates) {
            bool bad = false;
            for (const auto& pc : band.controls)
                if (cutsText(pc, cut) || (strict && cutsFrame(pc, cut))) {
                    bad = true;
                    break;
                }
            if (!bad && strict && leavesHeadingAlone(band, lo, cut)) bad = true;
            // A table that fits a page moves whole; a taller one breaks
            // between its rows, never within its headings.
            for (const auto& t : tables)
                if (!bad && strict && cut > t.top && cut < t.bottom &&
                    (t.bottom - t.top <= fullBody || cut < t.headingsBottom))
                    bad = true;
            if (!bad) return cut;
        }
    }
    return lo;
}

// Where the next page goes on with a band cut at cut: with the band's next
// control, not with the blank space above it (the cut itself when a control
// straddles it or none follows).
int resumeAt(const PlacedBand& band, int cut, int height) {
    int next = height;
    bool straddles = false;
    for (const auto& pc : band.controls) {
        const int top = pc.rect.top();
        if (top >= cut)
            next = std::min(next, top);
        else if (top + pc.rect.height() > cut)
            straddles = true;
    }
    return !straddles && next < height ? next : cut;
}

// The tops of the controls that open a new page, top first.
std::vector<int> pageBreaksOf(const PlacedBand& band) {
    std::vector<int> breaks;
    for (const auto& pc : band.controls)
        if (pc.control->pageBreakBefore) breaks.push_back(pc.rect.top());
    std::sort(breaks.begin(), breaks.end());
    return breaks;
}

} // namespace

bool ReportDocument::bandHasContent(int b, int from, int to, int row) const {
    const PlacedBand& band = m_bands[size_t(b)];
    if (!band.thin) return hasContent(band, from, to);
    // The shape's places, with this row's texts: no text is laid out.
    for (const PlacedControl& pc : m_shapes[size_t(band.section)]->controls) {
        const int top = pc.rect.top();
        const int bottom = top + std::max(1, pc.rect.height());
        if (bottom <= from || top >= to) continue;
        const ReportControl& c = *pc.control;
        if (c.kind == ReportControlKind::Label && !c.caption.trimmed().isEmpty()) return true;
        if (c.kind == ReportControlKind::TextBox && !fieldText(c, rowPathOf(b, row)).trimmed().isEmpty())
            return true;
        if (c.kind == ReportControlKind::Picture && !c.picture.isNull()) return true;
    }
    return false;
}

void ReportDocument::paginateBands() {
    m_pages.clear();
    const int footerHeight = m_pageFooterBand >= 0 ? m_bands[size_t(m_pageFooterBand)].height : 0;
    const int headerHeight = m_pageHeaderBand >= 0 ? m_bands[size_t(m_pageHeaderBand)].height : 0;
    const int bottom = m_paperHeight - m_layout.marginBottom - footerHeight;
    int y = m_layout.marginTop;
    int pageStart = y;
    bool headerPlaced = false;
    // The column headings that repeat while a table's rows run on: band, start and end.
    int repeatBand = -1;
    int repeatFrom = 0;
    int repeatTo = 0;
    const int fullBody = bottom - m_layout.marginTop - headerHeight;

    auto placeHeader = [&] {
        if (m_pageHeaderBand >= 0) {
            m_pages.back().slices.push_back({m_pageHeaderBand, 0, headerHeight, y});
            y += headerHeight;
        }
        headerPlaced = true;
        pageStart = y;
    };
    auto newPage = [&](bool repeatHeadings) {
        m_pages.emplace_back();
        y = m_layout.marginTop;
        pageStart = y;
        headerPlaced = false;
        if (m_pages.size() > 1) placeHeader();
        if (repeatHeadings && repeatBand >= 0) {
            const int h = repeatTo - repeatFrom;
            m_pages.back().slices.push_back({repeatBand, repeatFrom, repeatTo, y, true});
            y += h;
            pageStart = y;
        }
    };
    newPage(false);

    // Places row `row` of band b (a band of one row: its only one) on the pages.
    const auto placeOne = [&](int b, int row) {
        const PlacedBand& band = m_bands[size_t(b)];
        // A thin band's places are those of its section's shape; where a
        // cut needs its texts too, it is placed whole.
        const PlacedBand& geometry = band.thin ? shape(band.section) : band;
        PlacedBand scratch;
        const PlacedBand* whole = band.thin ? nullptr : &band;
        const auto placed = [&]() -> const PlacedBand& {
            if (!whole) whole = &bandAt(b, row, scratch);
            return *whole;
        };
        const ReportSection& section = m_layout.sections[size_t(band.section)];
        const bool isReportHeader = section.kind == ReportSectionKind::ReportHeader;
        if (!isReportHeader && !headerPlaced) placeHeader();
        if (!band.isDetail) repeatBand = -1;
        const std::vector<TableExtent> tables = tableExtents(geometry, section);
        const std::vector<int> breaks = pageBreaksOf(geometry);
        int pos = 0;
        // Every step places a slice of the band or opens a page on which
        // the next step places one: the band always comes to its end.
        while (pos < band.height) {
            const int avail = bottom - y;
            int end = band.height;
            for (int br : breaks)
                if (br > pos) {
                    end = br;
                    break;
                }
            for (int br : breaks)
                if (br == pos && y > pageStart) {
                    newPage(false);
                    break;
                }
            const int remaining = end - pos;
            if (remaining <= bottom - y) {
                m_pages.back().slices.push_back({b, pos, end, y, false, row, 1});
                y += remaining;
                pos = end;
                if (pos < band.height) newPage(false);
                continue;
            }
            // What is left of the band needs no page of its own when it holds
            // nothing but the foot of a frame.
            if (!bandHasContent(b, pos, end, row) && end == band.height) break;
            if (pos == 0 && (remaining <= fullBody || band.isDetail) && y > pageStart) {
                newPage(band.isDetail);
                continue;
            }
            int cut = avail > 0 ? bestCut(placed(), pos, pos + avail, tables, fullBody) : pos;
            if (cut <= pos) {
                if (y > pageStart) {
                    newPage(band.isDetail);
                    continue;
                }
                cut = pos + std::max(avail, TwipsPerInch / 4);
            }
            m_pages.back().slices.push_back({b, pos, cut, y, false, row, 1});
            pos = resumeAt(placed(), cut, band.height);
            // Rows of a table that run on print below its headings again.
            bool continuesTable = false;
            for (const auto& t : tables)
                if (cut > t.top && cut < t.bottom && pos >= t.headingsBottom) {
                    repeatBand = b;
                    repeatFrom = t.top;
                    repeatTo = t.headingsBottom;
                    continuesTable = true;
                }
            newPage(band.isDetail || continuesTable);
            if (continuesTable) repeatBand = -1;
        }
        if (!section.repeatFrom.isEmpty()) {
            for (const auto& pc : geometry.controls)
                if (pc.control->name == section.repeatFrom) {
                    repeatBand = b;
                    repeatFrom = pc.rect.top();
                    repeatTo = band.height;
                }
        }
    };

    for (int b : m_flow) {
        const PlacedBand& band = m_bands[size_t(b)];
        if (!band.thin || !runs(band.section)) {
            placeOne(b, 0);
            continue;
        }
        // A run of rows alike: as many as fit go on a page at once; a row
        // that does not fit the rest of a page is placed as any band is.
        if (band.height <= 0) continue;
        if (!headerPlaced) placeHeader();
        const int h = band.height;
        for (int row = 0; row < band.rows;) {
            const int fit = std::min(band.rows - row, (bottom - y) / h);
            if (fit > 0) {
                m_pages.back().slices.push_back({b, 0, h, y, false, row, fit});
                y += fit * h;
                row += fit;
                continue;
            }
            placeOne(b, row++);
        }
    }
    if (!headerPlaced) placeHeader();
    dropEmptyPages();
    if (m_pageFooterBand >= 0)
        for (auto& p : m_pages)
            p.slices.push_back({m_pageFooterBand, 0, footerHeight, bottom});
}

// A page that ends up holding nothing but rules and frames is dropped (never the first).
void ReportDocument::dropEmptyPages() {
    for (size_t p = m_pages.size(); p-- > 1;) {
        bool content = false;
        for (const auto& slice : m_pages[p].slices)
            if (slice.band != m_pageHeaderBand && !slice.repeated)
                for (int row = slice.row; !content && row < slice.row + slice.rows; ++row)
                    content = bandHasContent(slice.band, slice.from, slice.to, row);
        if (!content) m_pages.erase(m_pages.begin() + long(p));
    }
}

void ReportDocument::paginate() {
    if (m_paginated) return;
    layoutBands();
    paginateBands();
    m_paginated = true;
}

int ReportDocument::pageCount() {
    paginate();
    return int(m_pages.size());
}

const std::vector<ReportPage>& ReportDocument::pages() {
    paginate();
    if (std::all_of(m_bands.begin(), m_bands.end(), [](const PlacedBand& b) { return b.rows == 1; }))
        return m_pages;
    if (m_allPages.empty()) {
        // A band a row: the rows of a run are numbered one after the other.
        std::vector<int> first(m_bands.size());
        for (size_t b = 0, n = 0; b < m_bands.size(); n += size_t(m_bands[b].rows), ++b)
            first[b] = int(n);
        m_allPages.reserve(m_pages.size());
        for (const ReportPage& page : m_pages) {
            ReportPage& all = m_allPages.emplace_back();
            for (const PageSlice& slice : page.slices)
                for (int r = 0; r < slice.rows; ++r)
                    all.slices.push_back({first[size_t(slice.band)] + slice.row + r, slice.from, slice.to,
                                          slice.pageTop + r * m_bands[size_t(slice.band)].height,
                                          slice.repeated});
        }
    }
    return m_allPages;
}

const std::vector<PlacedBand>& ReportDocument::bands() {
    paginate();
    if (std::none_of(m_bands.begin(), m_bands.end(), [](const PlacedBand& b) { return b.thin; }))
        return m_bands;
    if (m_allPlaced.empty()) {
        for (int b = 0; b < int(m_bands.size()); ++b)
            for (int r = 0; r < m_bands[size_t(b)].rows; ++r) {
                PlacedBand scratch;
                m_allPlaced.push_back(bandAt(b, r, scratch));
            }
    }
    return m_allPlaced;
}

bool ReportDocument::findControl(const QString& name, int* page, QRect* paperRect, QString* text) {
    paginate();
    for (int p = 0; p < int(m_pages.size()); ++p) {
        for (const auto& slice : m_pages[size_t(p)].slices)
            for (int r = 0; r < slice.rows; ++r) {
                PlacedBand scratch;
                const PlacedBand& band = bandAt(slice.band, slice.row + r, scratch);
                const int top = slice.pageTop + r * band.height;
                for (const auto& pc : band.controls) {
                    if (pc.control->name != name) continue;
                    if (pc.rect.top() < slice.from || pc.rect.top() >= slice.to) continue;
                    if (page) *page = p;
                    if (paperRect) *paperRect = pc.rect.translated(m_layout.marginLeft, top - slice.from);
                    if (text) *text = pageText(pc.text, p, int(m_pages.size()));
                    return true;
                }
            }
    }
    return false;
}

void ReportDocument::paintBandSlice(QPainter& painter, const PlacedBand& band, int from, int to, int pageTop,
                                    int page) {
    const auto shows = [&](const PlacedControl& pc) {
        const QRect& r = pc.rect;
        return !(r.bottom() < from && r.height() > 0) && r.top() < to;
    };
    const int count = int(m_pages.size());
    // The text a control prints: as it was placed, unless it shows page numbers.
    const auto drawnOf = [&](const PlacedControl& pc) {
        const ReportControl& c = *pc.control;
        if (pc.drawn && !pc.text.contains(QLatin1Char('%'))) return pc.drawn;
        const QString shown = pageText(pc.text, page, count);
        return drawnText(pc.font, shown, wrapWidth(c, pc.font, shown), c.alignment);
    };
    const auto offsetOf = [](const PlacedControl& pc, const ReportDrawnText& drawn) {
        const ReportControl& c = *pc.control;
        return QPointF((c.border ? FramePadding : 0) + (textWidth(c) - drawn.width) / 2.0,
                       pc.lines.lines.empty() ? 0.0 : pc.lines.lines.front().top());
    };
    // A slice that shows texts only (no rule, frame or picture, which the
    // slice clips) needs no state of its own: its glyphs join the page's.
    if (m_pageGlyphs &&
        std::none_of(band.controls.begin(), band.controls.end(), [&](const PlacedControl& pc) {
            return shows(pc) && (!pc.control->isText() || pc.control->border);
        })) {
        const QPointF shift(m_layout.marginLeft, pageTop - from);
        for (const auto& pc : band.controls) {
            if (!shows(pc) || pc.text.isEmpty()) continue;
            const std::shared_ptr<const ReportDrawnText> drawn = drawnOf(pc);
            m_pageGlyphs->add(painter, *drawn, pc.rect,
                              QPointF(pc.rect.topLeft()) + offsetOf(pc, *drawn) + shift, from, to,
                              pc.control->foreColor, m_printed);
        }
        return;
    }
    if (m_pageGlyphs) m_pageGlyphs->draw(painter);
    painter.save();
    painter.setClipRect(QRect(0, pageTop, m_paperWidth, to - from));
    painter.translate(m_layout.marginLeft, pageTop - from);
    // Texts print unclipped, the rest within the slice: the clip is switched
    // only where that changes (a PDF page states it anew at each switch).
    bool clipped = true;
    const auto clip = [&](bool on) {
        if (on != clipped) painter.setClipping(on);
        clipped = on;
    };
    for (const auto& pc : band.controls) {
        const QRect& r = pc.rect;
        if (r.bottom() < from && r.height() > 0) continue;
        if (r.top() >= to) continue;
        const ReportControl& c = *pc.control;
        // A text's frame is clipped like any other rule.
        if (!c.isText() || c.border) clip(true);
        switch (c.kind) {
        case ReportControlKind::Box:
            if (c.filled)
                painter.fillRect(r, c.backColor);
            else {
                painter.setPen(QPen(c.foreColor, 12));
                painter.setBrush(Qt::NoBrush);
                painter.drawRect(r);
            }
            break;
        case ReportControlKind::Line:
            painter.setPen(QPen(c.foreColor, 12 * std::max(1, c.lineWidth)));
            painter.drawLine(r.left(), r.top(), r.left() + c.width, r.top() + c.height);
            break;
        case ReportControlKind::Picture:
            if (!c.picture.isNull() && r.width() > 0 && r.height() > 0) {
                const QSize fit = c.picture.size().scaled(r.size(), Qt::KeepAspectRatio);
                int x = r.left(), y = r.top();
                switch (c.pictureAlignment) {
                case 1:
                    x = r.right() + 1 - fit.width();
                    break;
                case 2:
                    x = r.left() + (r.width() - fit.width()) / 2;
                    y = r.top() + (r.height() - fit.height()) / 2;
                    break;
                case 3:
                    y = r.bottom() + 1 - fit.height();
                    break;
                case 4:
                    x = r.right() + 1 - fit.width();
                    y = r.bottom() + 1 - fit.height();
                    break;
                default:
                    break;
                }
                painter.drawImage(QRect(QPoint(x, y), fit), c.picture);
            }
            break;
        case ReportControlKind::Label:
        case ReportControlKind::TextBox:
            if (c.border) {
                painter.setPen(QPen(Qt::black, 12));
                painter.setBrush(Qt::NoBrush);
                painter.drawRect(r);
            }
            // Texts are never cut: each line prints whole on the page where it starts.
            clip(false);
            painter.setPen(c.foreColor);
            if (!pc.text.isEmpty()) {
                const std::shared_ptr<const ReportDrawnText> drawn = drawnOf(pc);
                drawText(painter, *drawn, r, offsetOf(pc, *drawn), from, to, m_printed);
            }
            break;
        }
    }
    painter.restore();
}

void ReportDocument::paintPage(QPainter& painter, int page) {
    paginate();
    if (page < 0 || page >= int(m_pages.size())) return;
    PlacedBand scratch; // one for every row: the rows of a table share its texts' storage
    // A PDF page gathers its texts' glyphs (a picture or an image draws each text as it comes).
    PageGlyphs glyphs;
    const bool gathered = painter.paintEngine() && painter.paintEngine()->type() == QPaintEngine::Pdf;
    if (gathered) m_pageGlyphs = &glyphs;
    for (const auto& slice : m_pages[size_t(page)].slices)
        for (int r = 0; r < slice.rows; ++r) {
            const PlacedBand& band = bandAt(slice.band, slice.row + r, scratch);
            paintBandSlice(painter, band, slice.from, slice.to, slice.pageTop + r * band.height, page);
        }
    glyphs.draw(painter);
    m_pageGlyphs = nullptr;
}

bool ReportDocument::print(QPagedPaintDevice& device) {
    paginate();
    const QPageSize paper(QSizeF(m_paperWidth / double(TwipsPerInch), m_paperHeight / double(TwipsPerInch)),
                          QPageSize::Inch);
    if (!device.pageLayout().pageSize().isEquivalentTo(paper)) device.setPageSize(paper);
    if (!device.pageLayout().margins().isNull()) device.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter;
    if (!painter.begin(&device)) return false;
    const double sx = device.logicalDpiX() / double(TwipsPerInch);
    const double sy = device.logicalDpiY() / double(TwipsPerInch);
    for (int p = 0; p < int(m_pages.size()); ++p) {
        if (p > 0 && !device.newPage()) {
            painter.end();
            return false;
        }
        painter.save();
        painter.scale(sx, sy);
        paintPage(painter, p);
        painter.restore();
    }
    return painter.end();
}

QImage ReportDocument::pageImage(int page, double dpi) {
    paginate();
    const double s = dpi / TwipsPerInch;
    QImage image(int(std::ceil(m_paperWidth * s)), int(std::ceil(m_paperHeight * s)), QImage::Format_RGB32);
    image.setDotsPerMeterX(int(std::lround(dpi / units::MetrePerInch)));
    image.setDotsPerMeterY(int(std::lround(dpi / units::MetrePerInch)));
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.scale(s, s);
    paintPage(painter, page);
    painter.end();
    return image;
}

bool ReportDocument::exportPdf(const QString& path, QString* error) {
    // The pages go to a temporary file as they are drawn; its text layer is
    // mended on the way to the file asked for, which is written whole or
    // not at all (a full disk leaves the old file as it was).
    QTemporaryFile drawn(QDir::temp().filePath(QStringLiteral("corvane-report-XXXXXX.pdf")));
    PrintedGlyphs printed;
    bool painted = drawn.open();
    if (painted) {
        QPdfWriter writer(&drawn);
        writer.setResolution(600);
        writer.setTitle(m_layout.tag);
        writer.setCreator(QStringLiteral("Corvane"));
        m_printed = &printed;
        painted = print(writer);
        m_printed = nullptr;
    }
    if (!painted || !drawn.flush()) {
        if (error)
            *error = ProgramText(16618, QStringLiteral("the report could not be drawn into the PDF file"));
        return false;
    }
    return writeFileAtomically(
        path,
        [&](QIODevice& out, QString* failure) { return copyWithPrintedText(drawn, out, printed, failure); },
        error);
}

int pdfPageCount(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return -1;
    const QString text = QString::fromLatin1(f.readAll());
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![A-Za-z])"));
    int n = 0;
    auto it = page.globalMatch(text);
    while (it.hasNext()) {
        it.next();
        ++n;
    }
    return n;
}

} // namespace cvn
