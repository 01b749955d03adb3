#pragma once
// The Grid Builder's two views of its points: the plot of the layout (one
// colour per group) and the review list, both in the units handed to them,
// and the plot printed. They show the points they are given and hold none.

#include "tools/core/GridBuilder.h"

#include <QString>

class QChartView;
class QTreeWidget;
class QWidget;

namespace cvn::tools {

class GridPointViews {
public:
    GridPointViews(QChartView* plot, QTreeWidget* review);

    // lengthFactor turns the points' feet into the units shown, unit names them.
    void plot(const GridPointList& points, double lengthFactor, const QString& unit);
    void fillReview(const GridPointList& points, double lengthFactor, const QString& unit);
    // One direction for all columns: every call reverses the last one.
    void sortByColumn(int column);
    // Asks, then prints the plot; messages over owner.
    void printPlot(QWidget* owner);

private:
    QChartView* m_plot;
    QTreeWidget* m_review;
    bool m_sortAscending = false;
};

} // namespace cvn::tools
