#pragma once
// The finance window as the finance reports read it: its analysis, project
// information, options and the texts its pages show.

#include "contracts/core/FinanceReportSource.h"

#include <cstdint>
#include <functional>

class QWidget;

namespace cvn::fin {

class FinanceReportAdapter : public FinanceReportSource {
public:
    // What the finance window hands the reports: itself (its name and the
    // controls the reports read), its analysis, its report choice and the
    // state of its unit switch.
    FinanceReportAdapter(QWidget& window, const FinanceModel& model, int16_t& printOption,
                         std::function<bool()> metricChecked)
        : w(window), m_model(model), m_printOption(printOption), m_metricChecked(std::move(metricChecked)) {}

    QString name() const override;
    const FinanceModel& financeModel() const override;
    ProjectInfo projectInformation() const override;
    int FIPrintOption() const override;
    void setFIPrintOption(int option) override;
    int MetricCheck() const override;
    int macrsCheck() const override;
    bool optLAPipeLength() const override;
    QString controlText(FinanceControl control, int index = 0) const override;

private:
    QWidget& w;
    const FinanceModel& m_model;
    int16_t& m_printOption;
    std::function<bool()> m_metricChecked;
};

} // namespace cvn::fin
