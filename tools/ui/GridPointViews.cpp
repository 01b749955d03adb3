// The Grid Builder's two views of the points: the plot of the layout by
// group, the review list, and the printed plot.
#include "tools/ui/GridPointViews.h"

#include "common/core/Format.h"
#include "common/core/Resources.h"
#include "common/ui/MessageBox.h"

#include <QChart>
#include <QChartView>
#include <QPainter>
#include <QPrinter>
#include <QScatterSeries>
#include <QTreeWidget>
#include <QValueAxis>
#include <algorithm>
#include <array>

namespace cvn::tools {

namespace {

// Groups 1 to 10 take their own colour, so group 1 reads entry 0 and group 10 entry 9. Any other
// number, such as 0 or 11, is drawn in black.
QColor groupColour(int group) {
    static const std::array<QColor, 10> colours{
        QColor(75, 0, 130),  QColor(255, 0, 0),     QColor(0, 128, 0),     QColor(153, 50, 204),
        QColor(255, 0, 255), QColor(127, 255, 212), QColor(255, 228, 181), QColor(0, 139, 139),
        QColor(0, 255, 127), QColor(255, 192, 203)};
    if (group >= 1 && group <= 10) return colours[static_cast<size_t>(group - 1)];
    return QColor(0, 0, 0);
}

} // namespace

// Both widgets are borrowed: they must not be null and must outlive this object.
GridPointViews::GridPointViews(QChartView* plot, QTreeWidget* review) : m_plot(plot), m_review(review) {}

void GridPointViews::plot(const GridPointList& points, double lengthFactor, const QString& unit) {
    QChart* chart = m_plot->chart();
    // The chart is emptied first, so that each call replaces the previous plot instead of adding
    // to it.
    chart->removeAllSeries();
    for (QAbstractAxis* axis : chart->axes())
        chart->removeAxis(axis);
    chart->setTitle(GetResourceText(14224));
    chart->setBackgroundBrush(QColor(224, 255, 255));
    chart->setPlotAreaBackgroundBrush(Qt::white);
    chart->setPlotAreaBackgroundVisible(true);
    chart->legend()->setVisible(false);
    const QString& u = unit;
    auto* xAxis = new QValueAxis;
    xAxis->setTitleText(GetResourceText(14204) + QStringLiteral(" (") + u + QLatin1Char(')'));
    auto* yAxis = new QValueAxis;
    yAxis->setTitleText(GetResourceText(14205) + QStringLiteral(" (") + u + QLatin1Char(')'));
    xAxis->setTickCount(5);
    yAxis->setTickCount(5);
    chart->addAxis(xAxis, Qt::AlignBottom);
    chart->addAxis(yAxis, Qt::AlignLeft);
    // With no points the old plot is already gone, and the titled axes stay without any series.
    if (points.empty()) return;

    // The limits start at the wrong ends so that the first point replaces them, which holds for
    // coordinates within 100000 feet either way.
    double minX = 100000, minY = 100000, maxX = -100000, maxY = -100000;
    for (const GridPoint& p : points) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    // The limits are found in feet and scaled once; the factor must be positive, or minimum and
    // maximum would change places.
    const double f = lengthFactor;
    minX *= f;
    maxX *= f;
    minY *= f;
    maxY *= f;
    int maxGroup = 0;
    for (const GridPoint& p : points)
        maxGroup = std::max<int>(maxGroup, p.group);
    // Each group becomes a series of its own, because a scatter series has one colour for all its
    // markers. Group numbers count from 1 and may have gaps: a number without points makes no
    // series.
    for (int g = 1; g <= maxGroup; ++g) {
        QScatterSeries* series = nullptr;
        for (const GridPoint& p : points) {
            if (p.group != g) continue;
            if (!series) {
                series = new QScatterSeries;
                series->setName(Format(g, u"000"));
                series->setColor(groupColour(g));
                series->setBorderColor(groupColour(g));
                series->setMarkerSize(9);
            }
            series->append(p.x * f, p.y * f);
        }
        if (!series) continue;
        // The series has to be in the chart before its axes are attached, as Qt refuses an axis
        // for a series that is not in the same chart.
        chart->addSeries(series);
        series->attachAxis(xAxis);
        series->attachAxis(yAxis);
    }
    double rangeX = maxX - minX;
    double rangeY = maxY - minY;
    // A single point, or points all in one line, would leave an axis without length. With a range
    // of 2 a lone point at 10 gets an axis from 9.8 to 10.2, while points from 0 to 50 get one
    // from -5 to 55.
    if (rangeX == 0) rangeX = 2.0;
    if (rangeY == 0) rangeY = 2.0;
    // The axes reach the four margin corners a tenth of the range outside the points.
    xAxis->setRange(minX - 0.1 * rangeX, maxX + 0.1 * rangeX);
    yAxis->setRange(minY - 0.1 * rangeY, maxY + 0.1 * rangeY);
}

void GridPointViews::fillReview(const GridPointList& points, double lengthFactor, const QString& unit) {
    m_review->clear();
    // With automatic sorting off the rows stay in the order of the points while they are filled
    // in.
    m_review->setSortingEnabled(false);
    const QString& u = unit;
    m_review->setHeaderLabels(
        {GetResourceText(9072), GetResourceText(14204) + QStringLiteral(" (") + u + QLatin1Char(')'),
         GetResourceText(14205) + QStringLiteral(" (") + u + QLatin1Char(')'), GetResourceText(14203)});
    const double f = lengthFactor;
    for (int i = 1; i <= static_cast<int>(points.size()); ++i) {
        const GridPoint& p = points[size_t(i - 1)];
        auto* item = new QTreeWidgetItem(m_review);
        item->setText(0, QString::number(i));
        item->setText(1, Format(p.x * f, u"###0.0"));
        item->setText(2, Format(p.y * f, u"###0.0"));
        item->setText(3, Format(p.group, u"###0"));
    }
    // Four equal columns. The floor of 200 pixels covers a list that has not been given its size
    // yet, so no column is set below 50; a width of 800 gives 200 each.
    const int width = std::max(m_review->viewport()->width(), 200) / 4;
    for (int c = 0; c < 4; ++c)
        m_review->setColumnWidth(c, width);
    m_review->clearSelection();
    m_review->scrollToTop();
}

void GridPointViews::sortByColumn(int column) {
    // One direction for all columns: every click reverses the last one. The
    // rows are ordered by their texts.
    m_sortAscending = !m_sortAscending;
    // The flag starts false and is flipped before use, so the first click sorts ascending.
    // Refilling the list does not reset it.
    m_review->sortItems(column, m_sortAscending ? Qt::AscendingOrder : Qt::DescendingOrder);
}

void GridPointViews::printPlot(QWidget* owner) {
    if (MsgBox(owner, GetResourceText(6511) + QLatin1Char('?'), vbOKCancel) != vbOK) return;
    QPrinter printer;
    QPainter painter;
    // begin fails when the printer cannot be opened, and nothing may be drawn after that.
    if (!painter.begin(&printer)) {
        MsgBox(owner, GetResourceText(16817), vbExclamation);
        return;
    }
    const QRect page = painter.viewport();
    // The print is a picture of the widget as it stands on screen, so its detail and proportions
    // follow the window's current size.
    const QPixmap plot = m_plot->grab();
    // The largest size that fits the page undistorted: a plot of 800 by 600 on a page of 4800 by
    // 6400 becomes 4800 by 3600, placed at the top left.
    const QSize size = plot.size().scaled(page.size(), Qt::KeepAspectRatio);
    painter.drawPixmap(QRect(page.topLeft(), size), plot);
    painter.end();
}

} // namespace cvn::tools
