/*
 * Keeps the settings of a 2D chart as plain values and changes them through two cursors, a current
 * series and a current axis. Series calls such as setLine and addPoint go through current(), which
 * raises ErrSubscript until addSeries has run. Axis calls go through currentAxis(), which picks
 * the X axis or a Y axis by m_currentAxis. A third number, m_seriesAxis, decides which Y axis the
 * next series joins, so an axis is chosen or added before its series.
 */
#include "charts/core/ChartModel.h"

#include "common/core/VbError.h"

namespace cvn {

// Red sits in the low byte: 0x0000FF gives QColor(255, 0, 0) and 0xFF0000 gives blue.
QColor toQColor(VbColour colour, const QColor& fallback) {
    if (colour < 0) return fallback;
    // VbColour is 64 bits wide, so 0x80000002 is positive here and passes the test above; its high
    // bit has to be tested separately.
    if (colour & 0x80000000LL) return fallback; // system colours: the caller's choice
    return QColor(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF));
}

// Parts may come in any order, and what the text leaves out keeps the value from base. With the
// default base, "bold||10|" gives Arial, 10 points, bold: the empty parts are skipped, the number
// becomes the size, and a part that is neither a number nor a known style word becomes the family.
ChartFont parseChartFont(const QString& text, const ChartFont& base) {
    ChartFont font = base;
    QString rest = text.trimmed();
    if (rest.startsWith(QStringLiteral("font="), Qt::CaseInsensitive)) rest = rest.mid(5);
    for (const QString& raw : rest.split(u'|')) {
        const QString part = raw.trimmed();
        if (part.isEmpty()) continue;
        bool isNumber = false;
        const double size = part.toDouble(&isNumber);
        if (isNumber) {
            // A size of zero or less is dropped without falling through to the family, so "0"
            // keeps the base size.
            if (size > 0) font.pointSize = size;
        } else if (part.compare(QStringLiteral("bold"), Qt::CaseInsensitive) == 0) {
            font.bold = true;
        } else if (part.compare(QStringLiteral("italic"), Qt::CaseInsensitive) == 0) {
            font.italic = true;
        } else if (part.compare(QStringLiteral("normal"), Qt::CaseInsensitive) == 0) {
            font.bold = false;
            font.italic = false;
        } else {
            font.family = part;
        }
    }
    return font;
}

ChartModel::ChartModel() {
    clearAll();
}

// Legend, plot area, background, frame and print settings are not touched here, and the draw count
// runs on.
void ChartModel::clearAll() {
    // The assignment below replaces the whole ChartText, so the flag must be read first.
    const bool titleShown = m_title.shown;
    m_title = ChartText{QString(), ChartFont{QStringLiteral("Arial"), 10, true, false}, 0, titleShown};
    m_series.clear();
    m_x = ChartAxis();
    // One default Y axis must remain, because m_seriesAxis goes back to 1 and a new series refers
    // to that axis.
    m_y.assign(1, ChartAxis());
    m_currentSeries = -1;
    m_currentAxis = 0;
    m_seriesAxis = 1;
}

void ChartModel::setTitleText(const QString& text) {
    m_title.text = text;
}

void ChartModel::setTitleStyle(const QString& text, const QString& font, VbColour colour,
                               std::optional<bool> shown) {
    if (!text.isEmpty()) m_title.text = text;
    // The present title font is the base, so successive calls add up: "bold" alone keeps family
    // and size. Legend and axis fonts start from a default ChartFont instead.
    m_title.font = parseChartFont(font, m_title.font);
    m_title.colour = colour;
    if (shown) m_title.shown = *shown;
}

void ChartModel::setTitleShown(bool shown) {
    m_title.shown = shown;
}
void ChartModel::setLegendShown(bool shown) {
    m_legendShown = shown;
}

void ChartModel::setLegendStyle(const QString& font, VbColour textColour, VbColour backColour,
                                VbColour borderColour) {
    m_legendFont = parseChartFont(font, ChartFont());
    m_legendTextColour = textColour;
    m_legendBack = backColour;
    m_legendBorder = borderColour;
}

void ChartModel::setPlotAreaStyle(VbColour fill1, VbColour /*fill2*/) {
    m_plotFill = fill1;
}
void ChartModel::setBackground(VbColour colour1, VbColour /*colour2*/) {
    m_background = colour1;
}
void ChartModel::setFrameColour(VbColour colour) {
    m_frameColour = colour;
}

int ChartModel::addSeries(const QString& name) {
    ChartSeries s;
    s.name = name;
    s.yAxis = m_seriesAxis;
    m_series.push_back(s);
    m_currentSeries = int(m_series.size()) - 1;
    return m_currentSeries;
}

void ChartModel::selectSeries(int index) {
    if (index < 0 || index >= int(m_series.size())) raise(ErrSubscript);
    m_currentSeries = index;
}

// The reference points into m_series and is invalid once addSeries makes the vector grow, so use
// it at once and do not keep it.
ChartSeries& ChartModel::current() {
    if (m_currentSeries < 0) raise(ErrSubscript);
    return m_series[size_t(m_currentSeries)];
}

void ChartModel::setLine(VbColour colour, double width, int lineStyle) {
    ChartSeries& s = current();
    s.colour = colour;
    s.width = width;
    s.lineStyle = lineStyle;
}

void ChartModel::setDrawingKind(int kind, const ChartBars& bars) {
    ChartSeries& s = current();
    s.kind = kind;
    s.bars = bars;
}

void ChartModel::addPoint(double x, double y) {
    current().points.append(QPointF(x, y));
}
void ChartModel::setSeriesHidden(bool hidden) {
    current().hidden = hidden;
}

// m_seriesAxis stays as it is, so series added while the X axis is current still join the Y axis
// chosen last.
void ChartModel::selectXAxis(int /*n*/) {
    m_currentAxis = 0;
}

void ChartModel::selectYAxis(int n) {
    if (n < 1 || n > int(m_y.size())) raise(ErrSubscript);
    m_currentAxis = n;
    m_seriesAxis = n;
}

// Returns the 1-based number of the new axis; the first call after clearAll returns 2. The current
// axis does not change, so call selectYAxis with the result before styling the new axis.
int ChartModel::addYAxis(const QString& name) {
    ChartAxis axis;
    axis.name = name;
    m_y.push_back(axis);
    m_seriesAxis = int(m_y.size());
    return m_seriesAxis;
}

ChartAxis& ChartModel::currentAxis() {
    return m_currentAxis == 0 ? m_x : m_y[size_t(m_currentAxis - 1)];
}

void ChartModel::setAxisTitle(const QString& text, const QString& font, VbColour colour, bool shown) {
    ChartAxis& a = currentAxis();
    a.title.text = text;
    a.title.font = parseChartFont(font, ChartFont());
    a.title.colour = colour;
    a.title.shown = shown;
}

void ChartModel::setTickLabelFont(const QString& font, VbColour colour) {
    ChartAxis& a = currentAxis();
    a.tickFont = parseChartFont(font, ChartFont());
    a.tickColour = colour;
}

void ChartModel::setAxisLine(VbColour colour, double width) {
    ChartAxis& a = currentAxis();
    a.lineColour = colour;
    a.lineWidth = width;
}

void ChartModel::setAxisScale(double minimum, std::optional<double> maximum, int divisions,
                              const QStringList& labels) {
    ChartAxis& a = currentAxis();
    // The minimum is stored even when no maximum follows; an axis that already has a scale keeps
    // it, with this new lower end.
    a.minimum = minimum;
    if (!maximum) return; // the minimum alone sets no scale
    a.hasScale = true;
    a.maximum = *maximum;
    a.divisions = divisions;
    a.labels = labels;
}

// Works on the X axis whichever axis is current, and leaves tick labels set earlier in place.
void ChartModel::setXAxisRange(double minimum, double maximum, int divisions) {
    m_x.hasScale = true;
    m_x.minimum = minimum;
    m_x.maximum = maximum;
    m_x.divisions = divisions;
}

void ChartModel::setYAxisHidden(bool hidden) {
    // With the X axis current this does nothing; the same guard holds for the right-side and
    // sole-axis settings.
    if (m_currentAxis > 0) currentAxis().hidden = hidden;
}

void ChartModel::setYAxisRight(bool right) {
    if (m_currentAxis > 0) currentAxis().rightSide = right;
}

void ChartModel::setSoleAxis(bool on) {
    if (m_currentAxis > 0) currentAxis().soleAxis = on;
}

void ChartModel::clearPoints() {
    current().points.clear();
}

void ChartModel::setGridLineStyle(int style) {
    // Any style other than 1 is stored as 0, solid.
    currentAxis().gridLineStyle = style == 1 ? 1 : 0;
}

void ChartModel::setGridLines(VbColour colour, bool horizontal, bool vertical) {
    ChartAxis& a = currentAxis();
    a.gridColour = colour;
    a.gridHorizontal = horizontal;
    a.gridVertical = vertical;
}

} // namespace cvn
