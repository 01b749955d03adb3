#pragma once
// The 2D chart control of every chart window: a ChartModel that the window
// drives and a Qt Charts view that draws it on draw() and refresh(). It
// prints its graph and gives its picture; its message signal carries the
// two texts of a problem it met (the window answers them).

#include "charts/core/ChartModel.h"

#include <QImage>
#include <QWidget>

#include <QMargins>

class QChart;
class QChartView;
class QLabel;
class QPainter;
class QPrinter;

namespace cvn {

class ChartLegend;

class ChartControl : public QWidget {
    Q_OBJECT
public:
    explicit ChartControl(QWidget* parent = nullptr);
    ~ChartControl() override;

    // The chart's state; changes show on the next draw() or refresh().
    ChartModel& model() { return m_model; }
    const ChartModel& model() const { return m_model; }
    void draw();
    void refresh() { draw(); }
    // What the control shows in place of the graph while no series holds a
    // point: a note saying what makes the data. Without one an empty graph
    // shows its axes.
    void setEmptyNote(const QString& note);
    bool showsEmptyNote() const;
    // Shorthands of the title and legend switches (then refresh).
    void setTitleShown(bool shown);
    void setLegendShown(bool shown);

    // The host places the control in twips (15 twips a pixel).
    void moveTwips(int left, int top, int width, int height);

    // The picture of the graph on show at the control's size.
    QImage picture();
    // Prints the graph on the painter's device, fitted to the page.
    void render(QPainter& painter, const QRectF& target);
    // Prints the graph on a new page of an open print job (newPage: start
    // a new page first). False when the printer could not be used.
    bool print(QPrinter& printer, QPainter& painter, bool newPage);

    QChart* chart() const { return m_chart; }
    QChartView* view() const { return m_view; }

signals:
    void message(const QString& text1, const QString& text2);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void rebuild();
    void prepareView();
    // Places the legend in rows above or below the plot for the chart's size.
    void layoutLegend();
    // The graph, or the note while there is nothing to draw.
    void showGraphOrNote();

    ChartModel m_model;
    QChartView* m_view = nullptr;
    QChart* m_chart = nullptr;
    ChartLegend* m_legend = nullptr;
    QLabel* m_emptyNote = nullptr;
    QMargins m_baseMargins;
};

} // namespace cvn
