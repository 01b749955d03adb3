// The pages of a report on screen, drawn as they come into view.
#include "reports/ui/ReportPageView.h"

#include "reports/core/ReportDocument.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace cvn {

namespace {
constexpr int Gap = 12;      // pixels between pages and around them
constexpr int KeptPages = 8; // pages drawn and kept for scrolling back
constexpr double TwipsPerInch = 1440.0;
constexpr double ScreenDpi = 96.0;
constexpr double ZoomStep = 1.25;
constexpr double LeastZoom = 0.1, MostZoom = 8.0;
} // namespace

ReportPageView::ReportPageView(ReportDocument& document, QWidget* parent)
    : QAbstractScrollArea(parent), m_document(document) {
    setBackgroundRole(QPalette::Dark);
    viewport()->setBackgroundRole(QPalette::Dark);
    viewport()->setAutoFillBackground(true);
    verticalScrollBar()->setSingleStep(24);
}

int ReportPageView::pageCount() const {
    return m_document.pageCount();
}

QSize ReportPageView::pageSize() const {
    const double s = ScreenDpi / TwipsPerInch * m_zoom;
    return QSize(std::max(1, int(std::lround(m_document.paperWidth() * s))),
                 std::max(1, int(std::lround(m_document.paperHeight() * s))));
}

int ReportPageView::pageTop(int index) const {
    return Gap + index * (pageSize().height() + Gap);
}

int ReportPageView::currentPage() const {
    if (pageCount() == 0) return 0;
    const int middle = verticalScrollBar()->value() + viewport()->height() / 2;
    const int index = std::clamp(middle / (pageSize().height() + Gap), 0, pageCount() - 1);
    return index + 1;
}

void ReportPageView::setCurrentPage(int page) {
    if (pageCount() == 0) return;
    const int index = std::clamp(page, 1, pageCount()) - 1;
    verticalScrollBar()->setValue(pageTop(index) - Gap);
    viewport()->update();
    emit previewChanged();
}

void ReportPageView::setZoom(double zoom) {
    const int page = currentPage();
    m_zoom = std::clamp(zoom, LeastZoom, MostZoom);
    m_kept.clear();
    updateScrollBars();
    if (page > 0) setCurrentPage(page);
    viewport()->update();
    emit previewChanged();
}

void ReportPageView::zoomIn() {
    m_fitWidth = false;
    setZoom(m_zoom * ZoomStep);
}

void ReportPageView::zoomOut() {
    m_fitWidth = false;
    setZoom(m_zoom / ZoomStep);
}

void ReportPageView::fitToWidth() {
    m_fitWidth = true;
    const double paper = m_document.paperWidth() * ScreenDpi / TwipsPerInch;
    const int room = viewport()->width() - 2 * Gap;
    if (paper > 0 && room > 0) setZoom(room / paper);
}

void ReportPageView::updateScrollBars() {
    const QSize page = pageSize();
    const int height = Gap + pageCount() * (page.height() + Gap);
    const int width = page.width() + 2 * Gap;
    verticalScrollBar()->setRange(0, std::max(0, height - viewport()->height()));
    verticalScrollBar()->setPageStep(viewport()->height());
    horizontalScrollBar()->setRange(0, std::max(0, width - viewport()->width()));
    horizontalScrollBar()->setPageStep(viewport()->width());
}

void ReportPageView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    if (m_fitWidth)
        fitToWidth();
    else
        updateScrollBars();
}

void ReportPageView::scrollContentsBy(int, int) {
    viewport()->update();
    emit previewChanged();
}

const QImage& ReportPageView::page(int index) {
    for (qsizetype k = 0; k < m_kept.size(); ++k)
        if (m_kept[k].index == index) {
            if (k != m_kept.size() - 1) m_kept.move(k, m_kept.size() - 1);
            return m_kept.back().image;
        }
    const QSize size = pageSize();
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.scale(size.width() / double(m_document.paperWidth()),
                  size.height() / double(m_document.paperHeight()));
    m_document.paintPage(painter, index);
    painter.end();
    ++m_pagesDrawn;
    if (m_kept.size() >= KeptPages) m_kept.removeFirst();
    m_kept.append({index, std::move(image)});
    emit pageDrawn();
    return m_kept.back().image;
}

void ReportPageView::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    const int count = pageCount();
    if (count == 0) return;
    const QSize size = pageSize();
    const int top = verticalScrollBar()->value();
    const int left = std::max(Gap, (viewport()->width() - size.width()) / 2) - horizontalScrollBar()->value();
    const QRect visible = event->rect();
    const int first = std::clamp((top + visible.top()) / (size.height() + Gap), 0, count - 1);
    for (int index = first; index < count; ++index) {
        const QRect at(QPoint(left, pageTop(index) - top), size);
        if (at.top() > visible.bottom()) break;
        if (!at.intersects(visible)) continue;
        painter.drawImage(at.topLeft(), page(index));
        painter.setPen(palette().color(QPalette::Shadow));
        painter.drawRect(at.adjusted(-1, -1, 0, 0));
    }
}

} // namespace cvn
