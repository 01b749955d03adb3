#include "reports/core/ReportDocument.h"

#include "common/Format.h"

#include <QFile>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSaveFile>

#include <algorithm>
#include <cmath>

namespace cvn {

namespace {

constexpr int TwipsPerPoint = 20;
constexpr int TwipsPerInch = 1440;
constexpr int MaxPages = 5000;

// The layouts are drawn for the faces of their language (Arial, Times New
// Roman, ...). Where a face is missing, a face of the same widths stands in
// when there is one; any other stand-in is narrowed so that a caption that
// fits its label in the layout's face still fits.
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

QFont qtFont(const ReportFont& f) {
    QFont font(f.name);
    font.setPixelSize(std::max(1, int(std::lround(f.size * TwipsPerPoint))));
    font.setBold(f.bold);
    font.setItalic(f.italic);
    font.setUnderline(f.underline);
    const int stretch = standInStretch(f.name);
    if (stretch != 100) font.setStretch(stretch);
    return font;
}

int textFlags(ReportAlign a) {
    int flags = Qt::AlignTop | Qt::TextWordWrap;
    switch (a) {
    case ReportAlign::Left:
        flags |= Qt::AlignLeft;
        break;
    case ReportAlign::Right:
        flags |= Qt::AlignRight;
        break;
    case ReportAlign::Center:
        flags |= Qt::AlignHCenter;
        break;
    }
    return flags;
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

} // namespace

ReportDocument::ReportDocument(ReportLayout layout, std::shared_ptr<const ReportRowSet> data)
    : m_layout(std::move(layout)), m_data(data ? std::move(data) : std::make_shared<ReportRowSet>()) {}

void ReportDocument::setPaperSize(int widthTwips, int heightTwips) {
    m_paperWidth = widthTwips;
    m_paperHeight = heightTwips;
    m_paginated = false;
}

const ReportRow* ReportDocument::rowAt(int level, const std::vector<int>& path) const {
    const ReportRowSet* rows = m_data.get();
    const ReportRow* row = nullptr;
    for (int l = 0; l <= level; ++l) {
        if (!rows || rows->rows.empty()) return nullptr;
        int i = l < int(path.size()) ? path[size_t(l)] : 0;
        if (i < 0 || i >= rows->count()) return nullptr;
        row = &rows->rows[size_t(i)];
        if (l < level) {
            const int chapterIndex = l;
            if (chapterIndex >= m_layout.chapters.size()) return nullptr;
            rows = &row->chapter(m_layout.chapters.at(chapterIndex));
        }
    }
    return row;
}

QString ReportDocument::fieldText(const ReportControl& c, const std::vector<int>& path) const {
    const int level = m_layout.levelOf(c.dataMember);
    if (level < 0 || c.dataField.isEmpty()) return {};
    const ReportRow* row = rowAt(level, path);
    return row ? valueText(row->field(c.dataField)) : QString();
}

void ReportDocument::placeBand(int sectionIndex, const std::vector<int>& path) {
    const ReportSection& s = m_layout.sections[size_t(sectionIndex)];
    PlacedBand band;
    band.section = sectionIndex;
    band.rowPath = path;
    band.height = s.height;

    struct Growth {
        int top, bottom, delta, shift;
    };
    std::vector<int> order;
    for (int i = 0; i < int(s.controls.size()); ++i)
        if (s.controls[size_t(i)].visible) order.push_back(i);
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return s.controls[size_t(a)].top < s.controls[size_t(b)].top; });

    std::vector<Growth> grown;
    int extraAtBottom = 0;
    for (int i : order) {
        const ReportControl& c = s.controls[size_t(i)];
        PlacedControl pc;
        pc.control = &c;
        pc.rect = QRect(c.left, c.top, c.width, c.height);
        if (c.kind == ReportControlKind::Label)
            pc.text = c.caption;
        else if (c.kind == ReportControlKind::TextBox)
            pc.text = fieldText(c, path);

        int shift = 0;
        for (const auto& g : grown)
            if (g.bottom <= c.top) shift = std::max(shift, g.shift + g.delta);
        int grow = 0;
        for (const auto& g : grown)
            if (c.kind == ReportControlKind::Box && c.top <= g.top && c.top + c.height >= g.bottom)
                grow = std::max(grow, g.delta + g.shift - shift);
        pc.rect.translate(0, shift);
        pc.rect.setHeight(pc.rect.height() + std::max(0, grow));

        if (c.isText() && c.canGrow && !pc.text.isEmpty() && c.width > 0) {
            const QFontMetricsF fm(qtFont(c.font));
            const QRectF need = fm.boundingRect(QRectF(0, 0, c.width, 1e7), textFlags(c.alignment), pc.text);
            const int needed = int(std::ceil(need.height()));
            // A line a little taller than its label (the face's leading) is no
            // reason to grow; a text that needs more lines is.
            if (needed > c.height + fm.lineSpacing() / 4) {
                const int delta = needed - c.height;
                pc.rect.setHeight(needed);
                grown.push_back({c.top, c.top + c.height, delta, shift});
                extraAtBottom = std::max(extraAtBottom, shift + delta);
            }
        }
        band.height = std::max(band.height, pc.rect.bottom() + 1);
        band.controls.push_back(pc);
    }
    band.height = std::max(band.height, s.height + extraAtBottom);
    m_bands.push_back(std::move(band));
}

void ReportDocument::emitLevel(int level, std::vector<int>& path, const ReportRowSet& rows) {
    const int levels = 1 + int(m_layout.chapters.size());
    for (int i = 0; i < rows.count(); ++i) {
        path.resize(size_t(level) + 1);
        path[size_t(level)] = i;
        const ReportRow& row = rows.rows[size_t(i)];
        if (level < levels - 1) {
            for (int k = 0; k < int(m_layout.sections.size()); ++k) {
                const auto& s = m_layout.sections[size_t(k)];
                if (s.kind == ReportSectionKind::GroupHeader && s.level == level && s.visible &&
                    s.height > 0) {
                    m_flow.push_back(int(m_bands.size()));
                    placeBand(k, path);
                }
            }
            emitLevel(level + 1, path, row.chapter(m_layout.chapters.at(level)));
            path.resize(size_t(level) + 1);
            for (int k = int(m_layout.sections.size()) - 1; k >= 0; --k) {
                const auto& s = m_layout.sections[size_t(k)];
                if (s.kind == ReportSectionKind::GroupFooter && s.level == level && s.visible &&
                    s.height > 0) {
                    m_flow.push_back(int(m_bands.size()));
                    placeBand(k, path);
                }
            }
        } else {
            for (int k = 0; k < int(m_layout.sections.size()); ++k) {
                const auto& s = m_layout.sections[size_t(k)];
                if (s.kind == ReportSectionKind::Detail && s.visible && s.height > 0) {
                    m_flow.push_back(int(m_bands.size()));
                    placeBand(k, path);
                }
            }
        }
    }
}

void ReportDocument::layoutBands() {
    m_bands.clear();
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

void ReportDocument::paginateBands() {
    m_pages.clear();
    const int footerHeight = m_pageFooterBand >= 0 ? m_bands[size_t(m_pageFooterBand)].height : 0;
    const int headerHeight = m_pageHeaderBand >= 0 ? m_bands[size_t(m_pageHeaderBand)].height : 0;
    const int bottom = m_paperHeight - m_layout.marginBottom - footerHeight;
    int y = m_layout.marginTop;
    int pageStart = y;
    bool headerPlaced = false;

    auto placeHeader = [&] {
        if (m_pageHeaderBand >= 0) {
            m_pages.back().slices.push_back({m_pageHeaderBand, 0, headerHeight, y});
            y += headerHeight;
        }
        headerPlaced = true;
        pageStart = y;
    };
    auto newPage = [&] {
        m_pages.emplace_back();
        y = m_layout.marginTop;
        pageStart = y;
        headerPlaced = false;
        if (m_pages.size() > 1) placeHeader();
    };
    newPage();

    // The best place to cut a band between lo and hi: the lowest point at or
    // above hi that no visible text control straddles.
    auto bestCut = [&](const PlacedBand& band, int lo, int hi) {
        std::vector<int> candidates{hi};
        for (const auto& pc : band.controls)
            if (pc.rect.top() > lo && pc.rect.top() <= hi) candidates.push_back(pc.rect.top());
        std::sort(candidates.rbegin(), candidates.rend());
        for (int cut : candidates) {
            bool crosses = false;
            for (const auto& pc : band.controls) {
                if (!pc.control->isText()) continue;
                if (pc.rect.top() < cut && pc.rect.top() + pc.rect.height() > cut) {
                    crosses = true;
                    break;
                }
            }
            if (!crosses && cut > lo) return cut;
        }
        return lo;
    };

    for (int b : m_flow) {
        const PlacedBand& band = m_bands[size_t(b)];
        const bool isReportHeader =
            m_layout.sections[size_t(band.section)].kind == ReportSectionKind::ReportHeader;
        if (!isReportHeader && !headerPlaced) placeHeader();
        int pos = 0;
        while (pos < band.height && int(m_pages.size()) < MaxPages) {
            const int avail = bottom - y;
            const int remaining = band.height - pos;
            if (remaining <= avail) {
                m_pages.back().slices.push_back({b, pos, band.height, y});
                y += remaining;
                break;
            }
            const int fullBody = bottom - m_layout.marginTop - headerHeight;
            if (pos == 0 && remaining <= fullBody && y > pageStart) {
                newPage();
                continue;
            }
            int cut = avail > 0 ? bestCut(band, pos, pos + avail) : pos;
            if (cut <= pos) {
                if (y > pageStart) {
                    newPage();
                    continue;
                }
                cut = pos + std::max(avail, TwipsPerInch / 4);
            }
            m_pages.back().slices.push_back({b, pos, cut, y});
            pos = cut;
            newPage();
        }
    }
    if (!headerPlaced) placeHeader();
    if (m_pageFooterBand >= 0)
        for (auto& p : m_pages)
            p.slices.push_back({m_pageFooterBand, 0, footerHeight, bottom});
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
    return m_pages;
}

const std::vector<PlacedBand>& ReportDocument::bands() {
    paginate();
    return m_bands;
}

bool ReportDocument::findControl(const QString& name, int* page, QRect* paperRect, QString* text) {
    paginate();
    for (int p = 0; p < int(m_pages.size()); ++p) {
        for (const auto& slice : m_pages[size_t(p)].slices) {
            const PlacedBand& band = m_bands[size_t(slice.band)];
            for (const auto& pc : band.controls) {
                if (pc.control->name != name) continue;
                if (pc.rect.top() < slice.from || pc.rect.top() >= slice.to) continue;
                if (page) *page = p;
                if (paperRect)
                    *paperRect = pc.rect.translated(m_layout.marginLeft, slice.pageTop - slice.from);
                if (text) *text = pageText(pc.text, p, int(m_pages.size()));
                return true;
            }
        }
    }
    return false;
}

void ReportDocument::paintBandSlice(QPainter& painter, const PlacedBand& band, int from, int to, int pageTop,
                                    int page) {
    painter.save();
    painter.setClipRect(QRect(0, pageTop, m_paperWidth, to - from));
    painter.translate(m_layout.marginLeft, pageTop - from);
    const int count = int(m_pages.size());
    for (const auto& pc : band.controls) {
        const QRect& r = pc.rect;
        if (r.bottom() < from && r.height() > 0) continue;
        if (r.top() >= to) continue;
        const ReportControl& c = *pc.control;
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
            painter.setFont(qtFont(c.font));
            painter.setPen(c.foreColor);
            painter.drawText(QRectF(r), textFlags(c.alignment), pageText(pc.text, page, count));
            break;
        }
    }
    painter.restore();
}

void ReportDocument::paintPage(QPainter& painter, int page) {
    paginate();
    if (page < 0 || page >= int(m_pages.size())) return;
    for (const auto& slice : m_pages[size_t(page)].slices)
        paintBandSlice(painter, m_bands[size_t(slice.band)], slice.from, slice.to, slice.pageTop, page);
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
    image.setDotsPerMeterX(int(std::lround(dpi / 0.0254)));
    image.setDotsPerMeterY(int(std::lround(dpi / 0.0254)));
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
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error) *error = file.errorString();
        return false;
    }
    bool painted = false;
    {
        QPdfWriter writer(&file);
        writer.setResolution(600);
        writer.setTitle(m_layout.tag);
        writer.setCreator(QStringLiteral("Corvane"));
        painted = print(writer);
    }
    if (!painted) {
        file.cancelWriting();
        if (error) *error = QStringLiteral("the report could not be drawn into the PDF file");
        return false;
    }
    if (!file.commit()) {
        if (error) *error = file.errorString();
        return false;
    }
    return true;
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
