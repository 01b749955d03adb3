// Monthly and hourly result data files as the results graph imports them:
// refused, or read whole into steps of finite values; the graph built from
// what was read, with each series box ticked and cleared, has finite points
// and axes whose scale runs upwards.
// Fuzz target libraries: charts_core
// Fuzz target field list: none, the result data table: columns of any number, no rules
#include "charts/core/ResultDataImport.h"
#include "charts/core/ResultsGraph.h"
#include "fuzz/FuzzSupport.h"

#include <cmath>

using namespace cvn;

namespace {

bool isFiniteValue(double v) {
    return std::isfinite(v);
}

void checkChart(const ChartModel& chart) {
    for (const ChartSeries& s : chart.series())
        for (const QPointF& p : s.points)
            if (!isFiniteValue(p.x()) || !isFiniteValue(p.y()))
                fuzz::broken("a point of the graph that is not finite");
    std::vector<ChartAxis> axes = chart.yAxes();
    axes.push_back(chart.xAxis());
    for (const ChartAxis& a : axes)
        if (a.hasScale && (!isFiniteValue(a.minimum) || !isFiniteValue(a.maximum) || a.maximum < a.minimum))
            fuzz::broken("an axis whose scale is not finite or runs downwards");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const ResultDataRead read =
        readResultDataFile(fuzz::inputFile(data, size, QStringLiteral("MonthlyData.txt")));
    if (!read.ok()) {
        if (read.data.stepCount != 0) fuzz::broken("steps kept from a refused file");
        if (read.error == ResultDataError::BadRow && read.lineNumber < 11)
            fuzz::broken("a refused row without its line");
        return 0;
    }
    const ImportedResults& d = read.data;
    if (d.stepCount < 1) fuzz::broken("a file read without steps");
    for (int32_t step = 1; step <= d.stepCount; ++step)
        for (int s = 0; s < 8; ++s)
            if (!isFiniteValue(resultsSeriesValue(d, s, step))) fuzz::broken("a value that is not finite");

    const ChartTextSource text = [](int id) { return QString::number(id); };
    for (const bool hourly : {false, true}) {
        ChartModel chart;
        CreateResultsGraph(chart, d, d.stepCount, hourly ? 1 : 2, d.metric, text);
        applyResultsGraphTitles(chart, resultsGraphTitles(hourly, text));
        checkChart(chart);
        std::array<bool, 8> boxes{};
        boxes[5] = true;
        for (int box = 0; box < 8; ++box) {
            boxes[size_t(box)] = !boxes[size_t(box)];
            applyResultsGraphBox(chart, box, boxes);
            checkChart(chart);
        }
    }
    fuzz::engineRan();
    return 0;
}
