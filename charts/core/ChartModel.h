#pragma once
// The state of one 2D chart and the operations the chart windows drive it
// with: graph title and legend, series with their lines or bars and points,
// the X axis and any number of Y axes. The model holds what the windows set;
// the chart control (charts/ui/ChartControl) draws it with Qt Charts.
//
// Numbering as the windows rely on it: series 0-based in the order of adding;
// X and Y axes 1-based; Y axis 1 exists from the start; after clearAll the X
// axis is the current axis; a new series belongs to the Y axis selected or
// added last.

#include <QColor>
#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace cvn {

// Colours as the windows give them: 0x00BBGGRR, -1 for the chart's default
// colour, 0x80000002 for the system colour of an active title bar.
using VbColour = qint64;
constexpr VbColour kDefaultColour = -1;
constexpr VbColour kActiveTitleBarColour = 0x80000002LL;
constexpr VbColour kWhite = 0xFFFFFF;
constexpr VbColour rgbColour(int r, int g, int b) {
    return VbColour(r) | (VbColour(g) << 8) | (VbColour(b) << 16);
}
// The colour to draw; fallback for the default colour.
QColor toQColor(VbColour colour, const QColor& fallback);

// Font texts: "Font=Arial|9|bold", "bold|10|italic", "bold||10|", "font=Arial|bold|9".
struct ChartFont {
    QString family = QStringLiteral("Arial");
    double pointSize = 9;
    bool bold = false;
    bool italic = false;
    bool operator==(const ChartFont&) const = default;
};
ChartFont parseChartFont(const QString& text, const ChartFont& base = ChartFont());

struct ChartText {
    QString text;
    ChartFont font;
    VbColour colour = 0;
    bool shown = true;
};

// Bar values of a series drawn as bars (drawing kind 1).
struct ChartBars {
    double width = 5; // x-units
    VbColour fill = kDefaultColour;
    VbColour border = kDefaultColour;
    double borderWidth = 1;
    bool filled = true;
    double offset = 0; // x-units from the point's x
};

struct ChartSeries {
    QString name;
    int yAxis = 1; // 1-based
    VbColour colour = kDefaultColour;
    double width = 1;
    int lineStyle = 0; // 0 solid, 1 dashed, 2 dotted
    int kind = 0;      // 0 line, 1 bars
    ChartBars bars;
    QList<QPointF> points;
    bool hidden = false;
};

struct ChartAxis {
    QString name;
    ChartText title{QString(), ChartFont(), 0, false};
    ChartFont tickFont;
    VbColour tickColour = 0;
    VbColour lineColour = kDefaultColour;
    double lineWidth = 1;
    // Scale: none until set (the chart then fits the axis to its data).
    bool hasScale = false;
    double minimum = 0;
    double maximum = 0;
    int divisions = 0;
    QStringList labels; // tick labels at minimum + k * step, when given
    bool hidden = false;
    bool rightSide = false;
    bool soleAxis = false; // on while it is the only Y axis shown: its grid is drawn
    bool gridHorizontal = false;
    bool gridVertical = false;
    VbColour gridColour = kDefaultColour;
    int gridLineStyle = 0; // 0 solid, 1 dashed
};

class ChartModel {
public:
    ChartModel();

    // ---- Graph ----
    // Removes title text, series and axes; the title's and the legend's
    // visibility (the windows' Show Title and Show Legend boxes) stay.
    void clearAll();
    void setTitleText(const QString& text);
    // An empty text leaves the title text as set; without shown the title's
    // visibility stays as it is.
    void setTitleStyle(const QString& text, const QString& font, VbColour colour,
                       std::optional<bool> shown = std::nullopt);
    void setTitleShown(bool shown);
    void setLegendShown(bool shown);
    void setLegendStyle(const QString& font, VbColour textColour, VbColour backColour, VbColour borderColour);
    // The legend above the plot instead of below it.
    void setLegendAtTop(bool top) { m_legendAtTop = top; }
    void setPlotAreaStyle(VbColour fill1, VbColour fill2);
    void setBackground(VbColour colour1, VbColour colour2);
    void setFrameColour(VbColour colour);
    // The print appearance (white frame) or the screen appearance.
    void setPrintAppearance(bool on) { m_printAppearance = on; }
    // draw and refresh show every change made before them.
    void draw() { ++m_drawCount; }
    void refresh() { ++m_drawCount; }

    // ---- Series ----
    int addSeries(const QString& name);
    void selectSeries(int index); // raises error 9 outside the series added
    void setLine(VbColour colour, double width, int lineStyle = 0);
    void setDrawingKind(int kind, const ChartBars& bars = ChartBars());
    void addPoint(double x, double y);
    void clearPoints(); // of the current series
    void setSeriesHidden(bool hidden);

    // ---- Axes ----
    void selectXAxis(int n = 1);
    void selectYAxis(int n); // raises error 9 outside the axes added
    int addYAxis(const QString& name);
    void setAxisTitle(const QString& text, const QString& font, VbColour colour, bool shown = true);
    void setTickLabelFont(const QString& font, VbColour colour);
    void setAxisLine(VbColour colour, double width);
    void setAxisScale(double minimum, std::optional<double> maximum = std::nullopt, int divisions = 0,
                      const QStringList& labels = {});
    void setXAxisRange(double minimum, double maximum, int divisions);
    void setYAxisHidden(bool hidden);
    void setYAxisRight(bool right);
    void setSoleAxis(bool on);
    void setGridLines(VbColour colour, bool horizontal, bool vertical);
    // The pen of the current axis's grid lines: 0 solid, 1 dashed.
    void setGridLineStyle(int style);

    // ---- What is set ----
    const ChartText& title() const { return m_title; }
    bool legendShown() const { return m_legendShown; }
    bool legendAtTop() const { return m_legendAtTop; }
    const ChartFont& legendFont() const { return m_legendFont; }
    VbColour legendTextColour() const { return m_legendTextColour; }
    VbColour legendBackColour() const { return m_legendBack; }
    VbColour legendBorderColour() const { return m_legendBorder; }
    VbColour plotFill() const { return m_plotFill; }
    VbColour background() const { return m_background; }
    VbColour frameColour() const { return m_printAppearance ? kWhite : m_frameColour; }
    bool printAppearance() const { return m_printAppearance; }
    const std::vector<ChartSeries>& series() const { return m_series; }
    const ChartSeries& series(int index) const { return m_series.at(size_t(index)); }
    int seriesCount() const { return int(m_series.size()); }
    const ChartAxis& xAxis() const { return m_x; }
    const std::vector<ChartAxis>& yAxes() const { return m_y; }
    const ChartAxis& yAxis(int n) const { return m_y.at(size_t(n - 1)); }
    int yAxisCount() const { return int(m_y.size()); }
    int drawCount() const { return m_drawCount; }
    int currentSeries() const { return m_currentSeries; }

private:
    ChartAxis& currentAxis();
    ChartSeries& current();

    ChartText m_title;
    bool m_legendShown = true;
    bool m_legendAtTop = false;
    ChartFont m_legendFont;
    VbColour m_legendTextColour = kDefaultColour;
    VbColour m_legendBack = kWhite;
    VbColour m_legendBorder = kWhite;
    VbColour m_plotFill = kWhite;
    VbColour m_background = kWhite;
    VbColour m_frameColour = kActiveTitleBarColour;
    bool m_printAppearance = false;
    std::vector<ChartSeries> m_series;
    ChartAxis m_x;
    std::vector<ChartAxis> m_y;
    int m_currentSeries = -1;
    int m_currentAxis = 0; // 0 the X axis, n > 0 Y axis n
    int m_seriesAxis = 1;  // Y axis of the next series
    int m_drawCount = 0;
};

} // namespace cvn
