#pragma once
// The pages of a report on screen, one below the other: only the pages in
// view are drawn, each when it first comes into view, and only the last few
// drawn are kept, so a report of thousands of pages opens at once and takes
// no more memory than a few pages.

#include <QAbstractScrollArea>
#include <QImage>
#include <QList>

namespace cvn {

class ReportDocument;

class ReportPageView : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit ReportPageView(ReportDocument& document, QWidget* parent = nullptr);

    int pageCount() const;
    // The page (from 1) that stands in the middle of the view.
    int currentPage() const;
    void setCurrentPage(int page);
    // 1 shows the paper at its size on a 96 dpi screen.
    double zoom() const { return m_zoom; }
    void setZoom(double zoom);
    void zoomIn();
    void zoomOut();
    void fitToWidth();
    // Tests: how many pages have been drawn, and how many are kept.
    int pagesDrawn() const { return m_pagesDrawn; }
    int pagesKept() const { return int(m_kept.size()); }

signals:
    void previewChanged();
    // A page has just been drawn (emitted while the view paints).
    void pageDrawn();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    QSize pageSize() const; // on screen, in pixels
    int pageTop(int index) const;
    const QImage& page(int index);
    void updateScrollBars();

    ReportDocument& m_document;
    double m_zoom = 1.0;
    bool m_fitWidth = true;
    struct Kept {
        int index;
        QImage image;
    };
    QList<Kept> m_kept; // most recently drawn last
    int m_pagesDrawn = 0;
};

} // namespace cvn
