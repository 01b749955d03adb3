#include "charts/core/LoadsGraphs.h"
#include "common/core/Units.h"

namespace cvn {

namespace {

const QString kBoldAxisFont = QStringLiteral("Font=Arial|9|bold");

// The style set-up every profile chart shares with the results graph.
void profileStyle(ChartModel& chart) {
    chart.setLegendStyle(QStringLiteral("Font=Arial|9|normal"), kDefaultColour, kWhite, kWhite);
    chart.setPlotAreaStyle(rgbColour(245, 245, 245), rgbColour(245, 245, 245));
    chart.setBackground(kWhite, kWhite);
    chart.setFrameColour(kActiveTitleBarColour);
}

void monthsAxis(ChartModel& chart, const QString& title) {
    chart.selectXAxis(1);
    chart.setAxisScale(0);
    chart.setXAxisRange(0, 13, 13);
    chart.setAxisTitle(title, kBoldAxisFont, 0);
    chart.setTickLabelFont(kBoldAxisFont, 0);
}

void valueAxis(ChartModel& chart, int axis, const QString& title) {
    chart.selectYAxis(axis);
    chart.setAxisLine(0, 1);
    chart.setAxisTitle(title, kBoldAxisFont, 0);
    chart.setTickLabelFont(kBoldAxisFont, 0);
    if (axis == 2) chart.setYAxisRight(true);
    chart.setSoleAxis(false);
}

} // namespace

QString monthsAxisTitle(const ChartTextSource& text) {
    const QString unit = text(9091);
    return text(9094) + (unit.startsWith(QLatin1Char('(')) ? QStringLiteral(" ") : QString()) + unit;
}

double loadsGraphValue(double tableValue, bool metric) {
    const double y = tableValue / 1000.0;
    return metric ? y / units::KbtuhPerKw : y;
}

void CreateLoadsGraph(ChartModel& chart, const LoadsGraphSource* source, bool metric,
                      const ChartTextSource& text) {
    struct Series {
        int nameId;
        VbColour colour;
        bool peak;
        int mode;
    };
    static const Series table[4] = {
        {6594, kDefaultColour, false, 0}, // Total Cooling Loads
        {6595, 255, false, 1},            // Total Heating Loads
        {6596, 0x008000, true, 0},        // Peak Cooling Loads
        {6597, 0x800080, true, 1},        // Peak Heating Loads
    };
    chart.clearAll();
    chart.setTitleText(text(9067)); // Monthly Loads
    profileStyle(chart);
    for (int s = 0; s < 4; ++s) {
        const Series& info = table[s];
        if (s == 2) chart.addYAxis(QStringLiteral("Peaks"));
        chart.addSeries(text(info.nameId));
        chart.setLine(info.colour, 2);
        chart.setDrawingKind(0);
        for (int month = 0; month < 12; ++month) {
            double v = 0;
            if (source)
                v = info.peak ? source->PeakLoadsGraph(month, info.mode)
                              : source->TotalLoadsGraph(month, info.mode);
            chart.addPoint(month + 1, loadsGraphValue(v, metric));
        }
        if (s == 0) monthsAxis(chart, monthsAxisTitle(text));
    }
    valueAxis(chart, 1, text(metric ? 6598 : 6600));
    valueAxis(chart, 2, text(metric ? 6599 : 6601));
    chart.draw();
}

void applyLoadsGraphBox(ChartModel& chart, int index, const std::array<bool, 4>& boxes) {
    if (index < 0 || index > 3 || index >= chart.seriesCount() || chart.yAxisCount() < 2) return;
    chart.selectSeries(index);
    chart.setSeriesHidden(!boxes[size_t(index)]);
    const bool totals = boxes[0] || boxes[1];
    const bool peaks = boxes[2] || boxes[3];
    const bool show1 = totals || !peaks;
    const bool show2 = peaks;
    const bool both = show1 && show2;
    chart.selectYAxis(1);
    chart.setYAxisHidden(!show1);
    chart.setSoleAxis(show1 && !both);
    chart.selectYAxis(2);
    chart.setYAxisHidden(!show2);
    chart.setSoleAxis(show2 && !both);
    chart.refresh();
}

QString hybridBoxCaption(int index, const ChartTextSource& text) {
    const QString load = text(6594 + index % 4);
    return index < 4 ? text(12879) + QLatin1Char(' ') + load : text(12866) + QLatin1Char(' ') + load;
}

QString hybridSeriesName(int index, const ChartTextSource& text) {
    const QString load = text(6594 + index % 4);
    // The same words as the check boxes ("Geo", "Hybrid"), never a placeholder.
    return (index < 4 ? text(12879) : text(12866)).trimmed() + QLatin1Char(' ') + load;
}

double hybridGraphValue(const LoadsGraphSource& source, int index, int month, bool metric) {
    const int series = index < 4 ? 1 : 2;
    const int kind = index % 4; // 0 total cooling, 1 total heating, 2 peak cooling, 3 peak heating
    const int mode = kind % 2;
    double y = kind < 2 ? source.outputTotalArray(series, month, mode) / 1000.0
                        : source.outputPeakArray(series, month, mode);
    return metric ? y / units::KbtuhPerKw : y;
}

void CreateHybridGraph(ChartModel& chart, const LoadsGraphSource* source, bool metric,
                       const ChartTextSource& text) {
    static const VbColour colours[4] = {rgbColour(0, 0, 255), rgbColour(255, 0, 0), rgbColour(0, 128, 0),
                                        rgbColour(128, 0, 128)};
    static const int axisOf[8] = {1, 1, 2, 2, 1, 1, 2, 2};
    chart.clearAll();
    chart.setTitleText(text(16611));
    profileStyle(chart);
    for (int s = 0; s < 8; ++s) {
        if (s == 2) chart.addYAxis(text(12877));
        if (s >= 4) chart.selectYAxis(axisOf[s]);
        chart.addSeries(hybridSeriesName(s, text));
        if (s < 4)
            chart.setLine(colours[s], 2);
        else
            chart.setLine(colours[s % 4], 1, 2);
        chart.setDrawingKind(0);
        if (s == 0) chart.selectYAxis(1);
        for (int month = 0; month < 12; ++month)
            chart.addPoint(month + 1, source ? hybridGraphValue(*source, s, month, metric) : 0.0);
        if (s == 0) monthsAxis(chart, monthsAxisTitle(text));
    }
    valueAxis(chart, 1, text(metric ? 6598 : 6600));
    valueAxis(chart, 2, text(metric ? 6599 : 6601));
    chart.draw();
}

void applyHybridGraphBox(ChartModel& chart, int index, bool checked) {
    if (index < 0 || index >= chart.seriesCount() || chart.yAxisCount() < 2) return;
    chart.selectSeries(index);
    chart.setSeriesHidden(!checked);
    chart.refresh();
    for (int axis = 2; axis >= 1; --axis) {
        chart.selectYAxis(axis);
        chart.setYAxisHidden(false);
        chart.setSoleAxis(false);
    }
    chart.refresh();
}

} // namespace cvn
