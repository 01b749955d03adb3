#pragma once
// The finance chart window's view of a finance analysis: the chart data of
// its last calculation, and the place of the finance window (which the chart
// window sits below), supplied by the window that owns the analysis.

#include "contracts/core/GraphSources.h"
#include "finance/core/FinanceModel.h"

#include <functional>

namespace cvn::fin {

class FinanceGraphAdapter : public FinanceGraphSource {
public:
    explicit FinanceGraphAdapter(const FinanceModel& model) : m_model(model) {}

    // The finance window's top edge and height in twips (0 until set).
    void setGeometry(std::function<int()> topTwips, std::function<int()> heightTwips) {
        m_top = std::move(topTwips);
        m_height = std::move(heightTwips);
    }

    double graphDataAnnual(int system, int item) const override {
        return graph().graphDataAnnual[system][item];
    }
    double graphDataLifecycle(int system, int item) const override {
        return graph().graphDataLifecycle[system][item];
    }
    double graphDataAnalysis(int item) const override { return graph().graphDataAnalysis[item]; }
    QString graphAltSystem() const override { return graph().graphAltSystem; }
    double graphGeoAnnualMax() const override { return graph().graphGeoAnnualMax; }
    double graphAltAnnualMax() const override { return graph().graphAltAnnualMax; }
    double graphGeoLifecycleVarMax() const override { return graph().graphGeoLifecycleVarMax; }
    double graphAltLifecycleVarMax() const override { return graph().graphAltLifecycleVarMax; }
    double graphGeoLifecycleFixMax() const override { return graph().graphGeoLifecycleFixMax; }
    double graphAltLifecycleFixMax() const override { return graph().graphAltLifecycleFixMax; }
    double graphAnalysisMax() const override { return graph().graphAnalysisMax; }
    int topTwips() const override { return m_top ? m_top() : 0; }
    int heightTwips() const override { return m_height ? m_height() : 0; }

private:
    const FinanceGraphData& graph() const { return m_model.graph; }
    const FinanceModel& m_model;
    std::function<int()> m_top, m_height;
};

} // namespace cvn::fin
