#pragma once
// The chart windows' sources over a design window's DesignModule members:
// the time-step series of its last simulation and its hybrid loads split.
// The main window's chart host hands these out for the design slots.

#include "contracts/core/DesignModule.h"
#include "contracts/core/GraphSources.h"

namespace cvn {

class DesignModuleResultsSource : public ResultsGraphSource {
public:
    explicit DesignModuleResultsSource(const DesignModule& design) : m_d(design) {}
    int graphType() const override { return m_d.graphType(); }
    int32_t numberOfTimeSteps() const override { return m_d.numberOfTimeSteps(); }
    double EWTIn(int32_t step) const override { return m_d.EWTIn(step); }
    double TBoreIn(int32_t step) const override { return m_d.TBoreIn(step); }
    double TfIn(int32_t step) const override { return m_d.TfIn(step); }
    double ExWTIn(int32_t step) const override { return m_d.ExWTIn(step); }
    double MinEWTIn(int32_t step) const override { return m_d.MinEWTIn(step); }
    double MaxEWTIn(int32_t step) const override { return m_d.MaxEWTIn(step); }
    double PowerIn(int32_t step) const override { return m_d.PowerIn(step); }
    double Qin(int32_t step) const override { return m_d.Qin(step); }

private:
    const DesignModule& m_d;
};

class DesignModuleHybridSource : public HybridLoadsSource {
public:
    explicit DesignModuleHybridSource(const DesignModule& design) : m_d(design) {}
    double peakSum(int series, int mode) const override { return m_d.peakSum(series, mode); }
    double totalSum(int series, int mode) const override { return m_d.totalSum(series, mode); }

private:
    const DesignModule& m_d;
};

} // namespace cvn
