// The 2D chart control of every chart window: its model and its Qt Charts view.
#include "charts/ui/ChartControl.h"

#include "common/core/Resources.h"

#include <QApplication>
#include <QAreaSeries>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QFontMetricsF>
#include <QGraphicsSimpleTextItem>
#include <QLabel>
#include <QLineSeries>
#include <QPainter>
#include <QPrinter>
#include <QResizeEvent>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

namespace cvn {

namespace {

// Draws a chart model as a Qt Charts scene and keeps that scene in step with the widget's size.
// Drawing goes one way: draw() lets the model settle, rebuild() throws the old QChart away and
// fills a new one through the free functions below, and showGraphOrNote() then picks the graph or
// the note. The axes must be on the chart before the series, because each series is attached to
// them. Space for the custom legend is made by enlarging the chart's margins, which layoutLegend()
// repeats whenever the chart's geometry changes. Pictures and prints render the same view after
// prepareView() has brought its layout up to date.
constexpr int kTwipsPerPx = 15;
const QColor kDefaultSeriesColour(0, 0, 255);

QFont qFont(const ChartFont& f) {
    QFont font(f.family);
    // Qt accepts only point sizes above zero, so a size of 0 or less becomes 9 points.
    font.setPointSizeF(f.pointSize > 0 ? f.pointSize : 9);
    font.setBold(f.bold);
    font.setItalic(f.italic);
    return font;
}

// Any number other than 1, 2 or 3, including 0, gives a solid line.
Qt::PenStyle penStyle(int lineStyle) {
    switch (lineStyle) {
    case 1:
        return Qt::DashLine;
    case 2:
        return Qt::DotLine;
    case 3:
        return Qt::DashDotLine;
    default:
        return Qt::SolidLine;
    }
}

// A value range that Qt Charts can draw (a zero-wide range is widened).
std::pair<double, double> drawableRange(double lo, double hi) {
    // The negated test also catches a reversed range and NaN: 5 to 5 becomes 5 to 6, and 10 to 2
    // becomes 10 to 11.
    if (!(hi > lo)) hi = lo + 1;
    return {lo, hi};
}

void styleAxis(QAbstractAxis* axis, const ChartAxis& a) {
    axis->setTitleText(a.title.shown ? a.title.text : QString());
    // A title that is switched on but empty is hidden too.
    axis->setTitleVisible(a.title.shown && !a.title.text.isEmpty());
    axis->setTitleFont(qFont(a.title.font));
    axis->setTitleBrush(toQColor(a.title.colour, Qt::black));
    axis->setLabelsFont(qFont(a.tickFont));
    axis->setLabelsBrush(toQColor(a.tickColour, Qt::black));
    QPen line(toQColor(a.lineColour, Qt::black));
    // Axis lines are at least 1 wide, so a model width of 0 still draws a full line.
    line.setWidthF(std::max(1.0, a.lineWidth));
    axis->setLinePen(line);
}

} // namespace

// The chart's legend: a marker and the whole name of every shown series, in
// as many centred rows as the names need. Qt's own legend keeps one row and
// shortens the names to fit it ("Hy..."), which hides which line is which.
class ChartLegend : public QGraphicsItem {
public:
    struct Entry {
        QString name;
        // For a line series this is the pen of the sample stroke, for bars the border of the
        // marker square.
        QPen pen;
        QBrush brush; // bars: the fill of the marker square
        bool bar = false;
    };

    // The entries are moved into the member first, so the loop reads m_entries and not the emptied
    // parameter. The size stays empty until layout() is called.
    ChartLegend(QGraphicsItem* parent, std::vector<Entry> entries, const QFont& font, const QColor& text,
                const QColor& back, const QColor& border)
        : QGraphicsItem(parent), m_entries(std::move(entries)), m_font(font), m_back(back), m_border(border) {
        for (const Entry& e : m_entries) {
            // Each label is a child item, so it is drawn, moved and destroyed with the legend;
            // m_labels only points to it.
            auto* label = new QGraphicsSimpleTextItem(e.name, this);
            label->setFont(m_font);
            label->setBrush(text);
            m_labels.push_back(label);
        }
        m_markers.resize(m_entries.size());
    }

    // Lays the entries out in rows no wider than width (a name wider than
    // the whole width keeps a row of its own); returns the legend's height.
    qreal layout(qreal width) {
        // The scene must be told before m_size changes, because boundingRect() depends on it and a
        // stale rectangle would leave wrong repaint areas.
        prepareGeometryChange();
        const QFontMetricsF fm(m_font);
        const qreal line = std::ceil(fm.height()) + 2;
        // Starting with one empty row keeps rows.back() and the max_element result valid even
        // without entries.
        std::vector<std::vector<size_t>> rows(1);
        std::vector<qreal> rowWidth(1, 0);
        for (size_t i = 0; i < m_entries.size(); ++i) {
            const qreal w = entryWidth(i, fm);
            // The test for an empty row keeps an over-wide name from leaving a blank row before
            // it. With entries 100, 120 and 90 wide and a width of 250, the first two fill 236;
            // the third would need 342 and starts a new row.
            if (!rows.back().empty() && rowWidth.back() + kGap + w > width) {
                rows.emplace_back();
                rowWidth.push_back(0);
            }
            rowWidth.back() += (rows.back().empty() ? 0 : kGap) + w;
            rows.back().push_back(i);
        }
        const qreal widest = *std::max_element(rowWidth.begin(), rowWidth.end());
        // Padding is added around the widest row: rows of 236 and 90 give a legend 244 wide and
        // two lines plus 8 high.
        m_size = QSizeF(widest + 2 * kPad, rows.size() * line + 2 * kPad);
        for (size_t r = 0; r < rows.size(); ++r) {
            // Shorter rows are centred under the widest one: the row of 90 below one of 236 starts
            // at 4 + 73 = 77.
            qreal x = kPad + (widest - rowWidth[r]) / 2;
            const qreal y = kPad + r * line;
            for (size_t i : rows[r]) {
                // Only the marker's place is stored here, for paint() to use; the labels are moved
                // at once because they draw themselves.
                m_markers[i] = QRectF(x, y + (line - kMarkerHeight) / 2, kMarkerWidth, kMarkerHeight);
                m_labels[i]->setPos(x + kMarkerWidth + kMarkerGap, y + (line - fm.height()) / 2);
                x += entryWidth(i, fm) + kGap;
            }
        }
        return m_size.height();
    }

    QRectF boundingRect() const override { return QRectF(QPointF(0, 0), m_size); }

    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override {
        painter->setPen(m_border);
        painter->setBrush(m_back);
        // The half-pixel inset keeps the one-pixel border inside the bounding rectangle.
        painter->drawRect(boundingRect().adjusted(0.5, 0.5, -0.5, -0.5));
        for (size_t i = 0; i < m_entries.size(); ++i) {
            const Entry& e = m_entries[i];
            const QRectF& r = m_markers[i];
            if (e.bar) {
                painter->setPen(e.pen);
                painter->setBrush(e.brush);
                const qreal side = r.height();
                // The square is as high as the marker slot and centred in it: 10 in a slot of 24
                // leaves 7 on either side.
                painter->drawRect(QRectF(r.center().x() - side / 2, r.top(), side, side));
            } else {
                QPen pen = e.pen;
                // The sample stroke is capped at 3, so a thick series line doesn't fill the row;
                // the plotted line keeps its own width.
                pen.setWidthF(std::min(pen.widthF(), 3.0));
                painter->setPen(pen);
                painter->drawLine(QPointF(r.left(), r.center().y()), QPointF(r.right(), r.center().y()));
            }
        }
    }

private:
    static constexpr qreal kPad = 4, kGap = 16, kMarkerWidth = 24, kMarkerHeight = 10, kMarkerGap = 5;

    // Used both for breaking rows and for placing entries, so the two can't disagree. The text
    // width is rounded up to a whole unit.
    qreal entryWidth(size_t i, const QFontMetricsF& fm) const {
        return kMarkerWidth + kMarkerGap + std::ceil(fm.horizontalAdvance(m_entries[i].name));
    }

    // Entries, labels and markers run in parallel: index i means the same series in all three.
    std::vector<Entry> m_entries;
    std::vector<QGraphicsSimpleTextItem*> m_labels;
    std::vector<QRectF> m_markers;
    QFont m_font;
    QColor m_back, m_border;
    QSizeF m_size;
};

// The view must exist before rebuild(), which hands it a fresh chart and deletes the one made
// here.
ChartControl::ChartControl(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ChartControl"));
    m_chart = new QChart;
    m_view = new QChartView(m_chart, this);
    m_view->setObjectName(QStringLiteral("chartView"));
    m_view->setRenderHint(QPainter::Antialiasing);
    m_view->setFrameShape(QFrame::NoFrame);
    rebuild();
}

ChartControl::~ChartControl() = default;

void ChartControl::moveTwips(int left, int top, int width, int height) {
    // The division drops part pixels: 1000 twips become 66 pixels. Width and height never go below
    // 1 pixel, while left and top may be negative.
    setGeometry(left / kTwipsPerPx, top / kTwipsPerPx, std::max(1, width / kTwipsPerPx),
                std::max(1, height / kTwipsPerPx));
}

void ChartControl::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    m_view->setGeometry(rect());
    // The note is no part of a layout, so its inset of 24 pixels is set again at each resize.
    if (m_emptyNote) m_emptyNote->setGeometry(rect().marginsRemoved(QMargins(24, 24, 24, 24)));
}

void ChartControl::draw() {
    // The model goes first, because rebuild() reads the state it leaves behind.
    m_model.draw();
    rebuild();
    showGraphOrNote();
}

// The label is made at the first call and reused afterwards. An empty text brings the graph back
// even when there are no points.
void ChartControl::setEmptyNote(const QString& note) {
    if (!m_emptyNote) {
        m_emptyNote = new QLabel(this);
        m_emptyNote->setObjectName(QStringLiteral("emptyNote"));
        m_emptyNote->setWordWrap(true);
        m_emptyNote->setAlignment(Qt::AlignCenter);
        // A resize before this moment had no label to place, so the geometry is set here as well.
        m_emptyNote->setGeometry(rect().marginsRemoved(QMargins(24, 24, 24, 24)));
    }
    m_emptyNote->setText(note);
    showGraphOrNote();
}

bool ChartControl::showsEmptyNote() const {
    // isHidden() asks for the label's own state, so the answer also holds while the window itself
    // is not on screen yet.
    return m_emptyNote && !m_emptyNote->isHidden();
}

void ChartControl::showGraphOrNote() {
    if (!m_emptyNote) return;
    bool points = false;
    // Hidden series count as well: a chart whose series are all switched off keeps its axes and
    // doesn't fall back to the note.
    for (const ChartSeries& s : m_model.series())
        points = points || !s.points.isEmpty();
    const bool note = !points && !m_emptyNote->text().isEmpty();
    m_emptyNote->setVisible(note);
    m_view->setVisible(!note);
}

void ChartControl::setTitleShown(bool shown) {
    m_model.setTitleShown(shown);
    refresh();
}

void ChartControl::setLegendShown(bool shown) {
    m_model.setLegendShown(shown);
    refresh();
}

namespace {

// The chart's title, background, frame and plot area; Qt's legend hidden.
void styleChart(QChart* chart, const ChartModel& m, const QColor& highlight) {
    chart->setTitle(m.title().shown ? m.title().text : QString());
    chart->setTitleFont(qFont(m.title().font));
    chart->setTitleBrush(toQColor(m.title().colour, Qt::black));
    chart->setBackgroundBrush(toQColor(m.background(), Qt::white));
    const QColor frame =
        m.frameColour() == kActiveTitleBarColour ? highlight : toQColor(m.frameColour(), Qt::white);
    chart->setBackgroundPen(QPen(frame, 4));
    chart->setBackgroundRoundness(0);
    chart->setPlotAreaBackgroundBrush(toQColor(m.plotFill(), Qt::white));
    chart->setPlotAreaBackgroundVisible(true);
    // Qt's legend stays hidden; ChartLegend draws ours (see layoutLegend).
    QLegend* legend = chart->legend();
    legend->setVisible(false);
}

// The x axis: the model's labels on its divisions, or values over the
// model's scale or the points' range.
QAbstractAxis* addXAxis(QChart* chart, const ChartModel& m) {
    const ChartAxis& xa = m.xAxis();
    double xMin = xa.minimum, xMax = xa.maximum;
    // Without a fixed scale the range spans the points of all series, hidden ones included, so
    // hiding a series leaves the x axis as it was. With no points at all the model's minimum and
    // maximum stay.
    if (!xa.hasScale) {
        bool any = false;
        for (const ChartSeries& s : m.series())
            for (const QPointF& p : s.points) {
                xMin = any ? std::min(xMin, p.x()) : p.x();
                xMax = any ? std::max(xMax, p.x()) : p.x();
                any = true;
            }
    }
    std::tie(xMin, xMax) = drawableRange(xMin, xMax);
    QAbstractAxis* xAxis = nullptr;
    if (!xa.labels.isEmpty() && xa.divisions > 0) {
        auto* categories = new QCategoryAxis;
        categories->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
        categories->setRange(xMin, xMax);
        // Label j sits j steps above the minimum: with 0 to 12 in 4 divisions the step is 3 and
        // label 2 stands at 6.
        const double step = (xa.maximum - xa.minimum) / xa.divisions;
        QStringList used;
        for (qsizetype j = 0; j < xa.labels.size(); ++j) {
            QString label = xa.labels[j];
            // An empty label is skipped but still uses up its division, since the position comes
            // from j.
            if (label.isEmpty()) continue;
            // QCategoryAxis needs unique labels, so a repeated one gets trailing spaces until it
            // differs; a second "Jan" becomes "Jan" plus one space and looks the same.
            while (used.contains(label))
                label += u' ';
            used << label;
            categories->append(label, xa.minimum + double(j) * step);
        }
        xAxis = categories;
    } else {
        auto* values = new QValueAxis;
        values->setRange(xMin, xMax);
        // Ticks include both ends, so 5 divisions need 6 ticks.
        if (xa.divisions > 0) values->setTickCount(xa.divisions + 1);
        values->setLabelFormat(QStringLiteral("%g"));
        xAxis = values;
    }
    styleAxis(xAxis, xa);
    xAxis->setGridLineVisible(false);
    // The chart takes ownership of the axis, which must be on it before a series can be attached.
    chart->addAxis(xAxis, Qt::AlignBottom);
    return xAxis;
}

// The y axes, by number: each over its scale, or over its series' points
// (the shown ones, else all) in nice numbers.
std::vector<QValueAxis*> addYAxes(QChart* chart, const ChartModel& m) {
    std::vector<QValueAxis*> yAxes;
    for (int n = 1; n <= m.yAxisCount(); ++n) {
        const ChartAxis& a = m.yAxis(n);
        auto* axis = new QValueAxis;
        double lo = a.minimum, hi = a.maximum;
        if (!a.hasScale) {
            bool any = false;
            // The first pass looks at shown series only. The second runs only if that found no
            // point and takes hidden series too, so an axis with all its series hidden keeps a
            // fitting range.
            for (int pass = 0; pass < 2 && !any; ++pass) {
                for (const ChartSeries& s : m.series()) {
                    if (s.yAxis != n || (pass == 0 && s.hidden)) continue;
                    for (const QPointF& p : s.points) {
                        const double y = p.y();
                        lo = any ? std::min(lo, y) : y;
                        hi = any ? std::max(hi, y) : y;
                        any = true;
                        // Bars grow from zero, so their axis must contain it: bar values 5 and 8
                        // give 0 to 8 rather than 5 to 8.
                        if (s.kind == 1) {
                            lo = std::min(lo, 0.0);
                            hi = std::max(hi, 0.0);
                        }
                    }
                }
            }
            if (!any) {
                lo = 0;
                hi = 1;
            }
            std::tie(lo, hi) = drawableRange(lo, hi);
            axis->setRange(lo, hi);
            // This adjusts the range just set to round numbers and picks the tick count, so it
            // must follow setRange(). A fixed scale skips it and keeps its exact ends.
            axis->applyNiceNumbers();
        } else {
            std::tie(lo, hi) = drawableRange(lo, hi);
            axis->setRange(lo, hi);
            if (a.divisions > 0) axis->setTickCount(a.divisions + 1);
        }
        axis->setLabelFormat(QStringLiteral("%g"));
        styleAxis(axis, a);
        axis->setVisible(!a.hidden);
        axis->setGridLineVisible(!a.hidden && (a.gridHorizontal || a.soleAxis));
        if (a.gridColour != kDefaultColour) axis->setGridLineColor(toQColor(a.gridColour, Qt::gray));
        if (a.gridLineStyle == 1) {
            // The pen is read back after the colour was set, so dashing the grid keeps that
            // colour.
            QPen grid = axis->gridLinePen();
            grid.setStyle(Qt::DashLine);
            axis->setGridLinePen(grid);
        }
        chart->addAxis(axis, a.rightSide ? Qt::AlignRight : Qt::AlignLeft);
        // The axis numbered n lands at index n - 1, which addSeries() relies on.
        yAxes.push_back(axis);
    }
    return yAxes;
}

// The series on their axes (a bar series as one area per point), and the
// legend's entries of those shown.
std::vector<ChartLegend::Entry> addSeries(QChart* chart, const ChartModel& m, QAbstractAxis* xAxis,
                                          const std::vector<QValueAxis*>& yAxes) {
    std::vector<ChartLegend::Entry> entries;
    for (const ChartSeries& s : m.series()) {
        QValueAxis* yAxis =
            (s.yAxis >= 1 && size_t(s.yAxis) <= yAxes.size()) ? yAxes[size_t(s.yAxis - 1)] : yAxes[0];
        if (s.kind == 1) {
            bool first = true;
            for (const QPointF& p : s.points) {
                auto* upper = new QLineSeries;
                auto* lower = new QLineSeries;
                // The bar is centred on x plus its offset: x 3, offset 0.25 and width 0.5 give 3.0
                // to 3.5. Different offsets let several bar series stand side by side at one x.
                const double left = p.x() + s.bars.offset - s.bars.width / 2;
                const double right = left + s.bars.width;
                upper->append(left, p.y());
                upper->append(right, p.y());
                lower->append(left, 0);
                lower->append(right, 0);
                auto* bar = new QAreaSeries(upper, lower);
                // QAreaSeries doesn't own its two boundary lines; making them its children frees
                // them together with the bar.
                upper->setParent(bar);
                lower->setParent(bar);
                bar->setName(s.name);
                QPen border(toQColor(s.bars.border, Qt::black));
                border.setWidthF(s.bars.borderWidth);
                bar->setPen(border);
                bar->setBrush(s.bars.filled ? QBrush(toQColor(s.bars.fill, kDefaultSeriesColour)) : QBrush());
                // The series must be on the chart before attachAxis() can link it to the chart's
                // axes.
                chart->addSeries(bar);
                bar->attachAxis(xAxis);
                bar->attachAxis(yAxis);
                bar->setVisible(!s.hidden);
                // Each point is a Qt series of its own, so only the first one adds a legend entry;
                // a bar series without points gets none.
                if (first && !s.hidden) entries.push_back({s.name, border, bar->brush(), true});
                first = false;
            }
            continue;
        }
        auto* line = new QLineSeries;
        line->setName(s.name);
        line->replace(s.points);
        QPen pen(toQColor(s.colour, kDefaultSeriesColour));
        pen.setWidthF(s.width);
        pen.setStyle(penStyle(s.lineStyle));
        line->setPen(pen);
        chart->addSeries(line);
        line->attachAxis(xAxis);
        line->attachAxis(yAxis);
        // A hidden series is still added to the chart, just not visible, and stays out of the
        // legend.
        line->setVisible(!s.hidden);
        if (!s.hidden) entries.push_back({s.name, pen, QBrush(), false});
    }
    return entries;
}

} // namespace

void ChartControl::rebuild() {
    const ChartModel& m = m_model;
    // A new chart each time: nothing of the previous drawing stays in the scene.
    QChart* previous = m_chart;
    m_chart = new QChart;
    m_chart->setAnimationOptions(QChart::NoAnimation);
    // setChart() gives up ownership of the old chart, so it has to be deleted here, and only once
    // the view no longer uses it.
    m_view->setChart(m_chart);
    m_legend = nullptr; // a child of the previous chart
    delete previous;
    // The untouched margins of the new chart are kept as the base to which layoutLegend() adds the
    // legend's space.
    m_baseMargins = m_chart->margins();
    // The legend's rows depend on the chart's width, so each change of geometry lays them out
    // again. The connection ends with the chart.
    connect(m_chart, &QGraphicsWidget::geometryChanged, this, &ChartControl::layoutLegend);

    styleChart(m_chart, m, palette().color(QPalette::Highlight));
    QAbstractAxis* xAxis = addXAxis(m_chart, m);
    const std::vector<QValueAxis*> yAxes = addYAxes(m_chart, m);
    std::vector<ChartLegend::Entry> entries = addSeries(m_chart, m, xAxis, yAxes);

    // With every series hidden there are no entries, and no empty legend box is drawn.
    if (m.legendShown() && !entries.empty()) {
        m_legend = new ChartLegend(
            m_chart, std::move(entries), qFont(m.legendFont()), toQColor(m.legendTextColour(), Qt::black),
            toQColor(m.legendBackColour(), Qt::white), toQColor(m.legendBorderColour(), Qt::white));
        m_legend->setZValue(10);
    }
    // The connection reports later changes only, so the first layout is asked for here.
    layoutLegend();
}

void ChartControl::layoutLegend() {
    if (!m_legend) {
        // Without a legend the plot gets back the space that one may have taken.
        if (m_chart->margins() != m_baseMargins) m_chart->setMargins(m_baseMargins);
        return;
    }
    const QRectF area = m_chart->rect();
    const qreal height = m_legend->layout(std::max<qreal>(1, area.width() - 2 * m_baseMargins.left()));
    const bool top = m_model.legendAtTop();
    // Starting from the base margins, not the current ones, keeps repeated calls from adding up. A
    // legend 40 high needs 44: a bottom margin of 20 becomes 64, however often this runs.
    QMargins margins = m_baseMargins;
    const int room = int(std::ceil(height)) + 4;
    if (top)
        margins.setTop(margins.top() + room);
    else
        margins.setBottom(margins.bottom() + room);
    // Setting margins makes the chart lay itself out again, so equal ones are left alone.
    if (m_chart->margins() != margins) m_chart->setMargins(margins);
    const qreal x = area.left() + (area.width() - m_legend->boundingRect().width()) / 2;
    const qreal y =
        top ? area.top() + m_baseMargins.top() / 2.0 : area.bottom() - m_baseMargins.bottom() / 2.0 - height;
    m_legend->setPos(x, y);
}

// Qt holds back resize events for widgets that are not shown, so the view gets one directly. Its
// chart then has the right layout even if the window was never on screen.
void ChartControl::prepareView() {
    const QSize size = this->size().expandedTo(QSize(1, 1));
    if (m_view->size() != size) m_view->setGeometry(QRect(QPoint(0, 0), size));
    QResizeEvent resize(size, size);
    QApplication::sendEvent(m_view, &resize);
}

QImage ChartControl::picture() {
    prepareView();
    const QSize size = m_view->size();
    QImage image(size, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so it is filled before anything is drawn.
    image.fill(Qt::white);
    QPainter painter(&image);
    m_view->render(&painter, QRectF(QPointF(0, 0), QSizeF(size)), QRect(QPoint(0, 0), size));
    painter.end();
    return image;
}

void ChartControl::render(QPainter& painter, const QRectF& target) {
    prepareView();
    const QSize size = m_view->size();
    // The graph keeps its proportions and starts at the target's top left: 400 by 300 in a target
    // of 1000 by 600 becomes 800 by 600, with the rest left blank on the right.
    const QSizeF fitted = QSizeF(size).scaled(target.size(), Qt::KeepAspectRatio);
    m_view->render(&painter, QRectF(target.topLeft(), fitted), QRect(QPoint(0, 0), size));
}

bool ChartControl::print(QPrinter& printer, QPainter& painter, bool newPage) {
    // The caller must have begun the painter on the printer; an inactive one means the print job
    // did not start, and nothing is drawn.
    if (!painter.isActive()) {
        emit message(ProgramText(16357, QStringLiteral("Print")),
                     ProgramText(19224, QStringLiteral("The printer could not be started.")));
        return false;
    }
    if (newPage && !printer.newPage()) {
        emit message(ProgramText(16357, QStringLiteral("Print")),
                     ProgramText(19225, QStringLiteral("The printer could not start a new page.")));
        return false;
    }
    // The painter's viewport is the whole drawable page in device units.
    render(painter, QRectF(painter.viewport()));
    return true;
}

} // namespace cvn
