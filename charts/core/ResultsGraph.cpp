#include "charts/core/ResultsGraph.h"

namespace cvn {

namespace {
const QString kBoldAxisFont = QStringLiteral("Font=Arial|9|bold");
}

const std::array<ResultsSeriesInfo, 8>& resultsSeriesTable() {
    static const std::array<ResultsSeriesInfo, 8> table{{
        {5, 9079, 1, kDefaultColour, 0},
        {2, 9076, 1, rgbColour(255, 0, 0), 0},
        {3, 9077, 1, rgbColour(0, 128, 0), 0},
        {4, 9078, 1, rgbColour(0, 0, 0), 0},
        {6, 9080, 1, rgbColour(128, 0, 128), 0},
        {7, 9081, 1, rgbColour(255, 165, 0), 0},
        {1, 9075, 2, rgbColour(255, 192, 203), 1},
        {0, 9074, 2, rgbColour(0, 100, 0), 1},
    }};
    return table;
}

int resultsSeriesOfBox(int box) {
    const auto& table = resultsSeriesTable();
    for (int s = 0; s < 8; ++s)
        if (table[size_t(s)].box == box) return s;
    return -1;
}

double resultsSeriesValue(const ResultsGraphSource& source, int series, int32_t step) {
    switch (series) {
    case 0:
        return source.EWTIn(step);
    case 1:
        return source.TBoreIn(step);
    case 2:
        return source.TfIn(step);
    case 3:
        return source.ExWTIn(step);
    case 4:
        return source.MinEWTIn(step);
    case 5:
        return source.MaxEWTIn(step);
    case 6:
        return source.PowerIn(step);
    case 7:
        return source.Qin(step);
    default:
        return 0.0;
    }
}

// The divisions of an axis of steps (months, hours) nearest to five whose
// ticks fall on whole steps: 12 months in 6 (every second month), not in 5
// (2.4, 4.8, ...); a count that no such division fits keeps 5.
int wholeStepDivisions(int32_t steps) {
    for (int d : {5, 6, 4, 3, 7, 8, 2, 9, 10, 11, 12})
        if (steps > 0 && steps % d == 0) return d;
    return steps > 0 && steps < 5 ? int(steps) : 5;
}

void CreateResultsGraph(ChartModel& chart, const ResultsGraphSource& source, int32_t steps,
                        int firstGraphStep, bool metric, const ChartTextSource& text) {
    chart.clearAll();
    chart.setTitleText(text(16800)); // Hourly Results
    chart.setLegendStyle(QStringLiteral("Font=Arial|9|normal"), kDefaultColour, kWhite, kWhite);
    chart.setPlotAreaStyle(rgbColour(245, 245, 245), rgbColour(245, 245, 245));
    chart.setBackground(kWhite, kWhite);
    chart.setFrameColour(kActiveTitleBarColour);

    QString yTitle1, yTitle2;
    const auto& table = resultsSeriesTable();
    for (int s = 0; s < 8; ++s) {
        const ResultsSeriesInfo& info = table[size_t(s)];
        if (s == 6) chart.addYAxis(QStringLiteral("Energy"));
        chart.addSeries(text(info.nameId));
        chart.setLine(info.colour, 2, info.lineStyle);
        chart.setDrawingKind(0);
        for (int32_t i = firstGraphStep; i <= steps; ++i)
            chart.addPoint(double(i), resultsSeriesValue(source, s, i));
        if (s == 0) {
            chart.selectXAxis(1);
            chart.setTickLabelFont(kBoldAxisFont, 0);
            chart.setAxisScale(0);
            chart.setXAxisRange(0, double(steps), wholeStepDivisions(steps));
            yTitle1 = text(metric ? 9082 : 9083);
            yTitle2 = text(metric ? 9084 : 9085);
        }
    }
    for (int axis = 1; axis <= 2; ++axis) {
        chart.selectYAxis(axis);
        chart.setAxisLine(0, 1);
        chart.setAxisTitle(axis == 1 ? yTitle1 : yTitle2, kBoldAxisFont, 0);
        chart.setTickLabelFont(kBoldAxisFont, 0);
    }
    chart.setYAxisRight(true);
    chart.setSoleAxis(false);

    for (int s = 1; s < 8; ++s) {
        chart.selectSeries(s);
        chart.setSeriesHidden(true);
    }
    chart.selectYAxis(2);
    chart.setYAxisHidden(true);
    chart.selectYAxis(1);
    chart.setSoleAxis(true);
    chart.draw();
}

ResultsGraphTitles resultsGraphTitles(bool hourly, const ChartTextSource& text) {
    if (hourly) return {text(11802), text(9094) + QStringLiteral(" (") + text(9207) + QLatin1Char(')')};
    return {text(9041), text(9094) + text(9091)};
}

void applyResultsGraphTitles(ChartModel& chart, const ResultsGraphTitles& titles) {
    chart.setTitleStyle(titles.graph, QStringLiteral("Font=Arial|10|bold"), 0, true);
    chart.selectXAxis(1);
    chart.setAxisTitle(titles.xAxis, kBoldAxisFont, 0);
    chart.refresh();
}

void applyResultsGraphBox(ChartModel& chart, int box, const std::array<bool, 8>& boxes) {
    const int series = resultsSeriesOfBox(box);
    if (series < 0 || series >= chart.seriesCount()) return;
    chart.selectSeries(series);
    chart.setSeriesHidden(!boxes[size_t(box)]);
    chart.refresh();

    bool temperatures = false;
    for (int b = 2; b < 8; ++b)
        temperatures = temperatures || boxes[size_t(b)];
    const bool energy = boxes[0] || boxes[1];
    if (chart.yAxisCount() < 2) return;
    const bool show1 = temperatures || !energy;
    const bool show2 = energy;
    const bool both = show1 && show2;
    chart.selectYAxis(1);
    chart.setYAxisHidden(!show1);
    chart.setSoleAxis(show1 && !both);
    chart.selectYAxis(2);
    chart.setYAxisHidden(!show2);
    chart.setSoleAxis(show2 && !both);
    chart.refresh();
}

} // namespace cvn
