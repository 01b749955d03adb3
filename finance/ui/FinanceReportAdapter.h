#pragma once
// The finance window as the finance reports read it: its analysis, project
// information, options and the texts its pages show.

#include "contracts/core/FinanceReportSource.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>

namespace cvn::fin {

// What the reports ask of the finance window beyond its analysis.
struct FinanceReportHooks {
    std::function<QString()> windowName;
    std::function<bool()> metricChecked; // the unit switch is on metric
    // What the window's control of a name shows ("lblGeothermalCosts_3"):
    // none when neither the window nor a page has such a caption, box or list.
    std::function<std::optional<QString>(const QString& controlName)> shownText;
};

class FinanceReportAdapter : public FinanceReportSource {
public:
    // What the finance window hands the reports: its analysis (with the
    // depreciation checks and the cost basis it shows), its report choice
    // and the hooks above.
    FinanceReportAdapter(const FinanceModel& model, int16_t& printOption, FinanceReportHooks hooks)
        : m_model(model), m_printOption(printOption), m_hooks(std::move(hooks)) {}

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
    const FinanceModel& m_model;
    int16_t& m_printOption;
    FinanceReportHooks m_hooks;
};

} // namespace cvn::fin
