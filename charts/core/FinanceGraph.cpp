#include "charts/core/FinanceGraph.h"

#include "common/core/NumberText.h"

namespace cvn {

namespace {

class NoFinanceData : public FinanceGraphSource {
public:
    double graphDataAnnual(int, int) const override { return 0; }
    double graphDataLifecycle(int, int) const override { return 0; }
    double graphDataAnalysis(int) const override { return 0; }
    QString graphAltSystem() const override { return {}; }
    double graphGeoAnnualMax() const override { return 0; }
    double graphAltAnnualMax() const override { return 0; }
    double graphGeoLifecycleVarMax() const override { return 0; }
    double graphAltLifecycleVarMax() const override { return 0; }
    double graphGeoLifecycleFixMax() const override { return 0; }
    double graphAltLifecycleFixMax() const override { return 0; }
    double graphAnalysisMax() const override { return 0; }
    int topTwips() const override { return 0; }
    int heightTwips() const override { return 0; }
};

double greater(double a, double b) {
    return a > b ? a : b;
}

ChartBars bars(VbColour fill, VbColour border, double offset) {
    ChartBars b;
    b.width = 5;
    b.fill = fill;
    b.border = border;
    b.borderWidth = 1;
    b.filled = true;
    b.offset = offset;
    return b;
}

} // namespace

double financeAxisMaximum(double m) {
    return Fix((m + m * 0.15) / 5.0) * 5.0;
}

QString financeAlternateName(const QString& altSystem, const ChartTextSource& text) {
    const QString number = altSystem.isEmpty() ? QStringLiteral("-1") : altSystem;
    return text(6734) + number;
}

void CreateFinanceGraph(ChartModel& chart, int graphType, const FinanceGraphSource* source, bool metric,
                        const ChartTextSource& text) {
    static const NoFinanceData none;
    const FinanceGraphSource& data = source ? *source : none;
    const bool analysis = graphType == 2;
    const bool fixedCosts = graphType == 3;

    QString title;
    int categoriesId = 0;
    double maximum = 0;
    switch (graphType) {
    case 0:
        title = text(6744);
        categoriesId = 6745;
        maximum = greater(data.graphGeoLifecycleVarMax(), data.graphAltLifecycleVarMax());
        break;
    case 1:
        title = text(6735);
        categoriesId = 6736;
        maximum = greater(data.graphGeoAnnualMax(), data.graphAltAnnualMax());
        break;
    case 2:
        title = text(6739);
        categoriesId = 6740;
        maximum = data.graphAnalysisMax();
        break;
    case 3:
        title = text(6746);
        categoriesId = 6747;
        maximum = greater(data.graphGeoLifecycleFixMax(), data.graphAltLifecycleFixMax());
        break;
    default:
        return;
    }
    const double axisMax = financeAxisMaximum(maximum);
    const double co2Max = financeAxisMaximum(greater(data.graphDataAnalysis(2), data.graphDataAnalysis(3)));
    const QStringList categories = text(categoriesId).split(u',');
    const int k = int(categories.size()) - 1;

    chart.clearAll();
    chart.setTitleText(title);
    chart.setTitleStyle(QString(), QStringLiteral("bold|10|italic"), rgbColour(0, 0, 255));
    chart.setPlotAreaStyle(rgbColour(95, 158, 160), rgbColour(224, 255, 255));
    chart.setBackground(rgbColour(222, 184, 135), rgbColour(224, 255, 255));
    chart.setLegendStyle(analysis ? QStringLiteral("bold|9|") : QStringLiteral("bold|10|"), kDefaultColour,
                         kWhite, kWhite);

    chart.selectXAxis(1);
    chart.setAxisLine(kDefaultColour, 3);
    chart.setTickLabelFont(
        (analysis || fixedCosts) ? QStringLiteral("bold||9|") : QStringLiteral("bold||10|"), kDefaultColour);
    chart.setAxisTitle(QString(), QStringLiteral("bold|11|"), kDefaultColour, false);
    chart.setAxisScale(0, 10.0 * (k + 1), k + 1, categories);

    chart.selectYAxis(1);
    chart.setAxisLine(kDefaultColour, 3);
    chart.setTickLabelFont(QStringLiteral("bold||9|"), kDefaultColour);
    chart.setAxisTitle(text(6737), QStringLiteral("bold|11|"), kDefaultColour, true);
    chart.setAxisScale(0, axisMax, 5);
    chart.setGridLines(rgbColour(128, 128, 128), true, false);

    if (!analysis) {
        const int first = graphType == 1 ? 0 : (fixedCosts ? 5 : 0);
        auto value = [&](int system, int item) {
            return graphType == 1 ? data.graphDataAnnual(system, item)
                                  : data.graphDataLifecycle(system, item);
        };
        chart.addSeries(text(6738));
        chart.setDrawingKind(1, bars(rgbColour(144, 238, 144), rgbColour(0, 100, 0), -3));
        for (int j = 0; j < k; ++j)
            chart.addPoint(10.0 * (j + 1), value(0, first + j));
        chart.addSeries(financeAlternateName(data.graphAltSystem(), text));
        chart.setDrawingKind(1, bars(rgbColour(173, 216, 230), rgbColour(0, 0, 103), 3));
        for (int j = 0; j < k; ++j)
            chart.addPoint(10.0 * (j + 1), value(1, first + j));
    } else {
        chart.addSeries(text(6741));
        chart.setDrawingKind(1, bars(rgbColour(144, 238, 144), rgbColour(0, 100, 0), 0));
        chart.addPoint(10, data.graphDataAnalysis(0));
        chart.addPoint(20, data.graphDataAnalysis(1));
        chart.addYAxis(text(6742));
        chart.addSeries(text(6743));
        chart.setDrawingKind(1, bars(rgbColour(255, 182, 193), rgbColour(128, 0, 0), 0));
        chart.addPoint(30, data.graphDataAnalysis(2));
        chart.addPoint(40, data.graphDataAnalysis(3));
        chart.selectYAxis(2);
        chart.setSoleAxis(false);
        chart.setAxisLine(kDefaultColour, 3);
        chart.setTickLabelFont(QStringLiteral("bold||9|"), kDefaultColour);
        chart.setAxisTitle(text(metric ? 11265 : 11264), QStringLiteral("bold|11|"), kDefaultColour, true);
        chart.setAxisScale(0, co2Max, 5);
        chart.setYAxisRight(true);
    }
    chart.draw();
}

} // namespace cvn
