#pragma once
// The finance window as the finance reports read it: its analysis, project
// information, options and the texts its pages show.

#include "contracts/core/FinanceReportSource.h"

namespace cvn::fin {

class frmFinance;

class FinanceReportAdapter : public FinanceReportSource {
public:
    explicit FinanceReportAdapter(frmFinance& window) : w(window) {}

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
    frmFinance& w;
};

} // namespace cvn::fin
