#pragma once
// The finance window's cost pages: Utilities (energy prices and rates),
// Other Costs (CO2, building, subsurface and the cost table) and Incentives.
// Captions the language libraries have no text for are the English ones.

#include "finance/ui/FinancePage.h"

namespace cvn::fin {

class FinanceCostPages : public FinanceHostedPage {
public:
    FinanceCostPages(const FinancePageContext& context, FinancePageHost& host,
                     std::function<NumericBox*(const QString&)> anyBox)
        : FinanceHostedPage(context, host, std::move(anyBox)) {}

    // Utilities.
    QWidget* buildUtilitiesPage();
    void SetUtilitiesTabCaptions();
    void ShowUtilitiesTabValues();
    void cbxEnergyInflationRate_Click();
    // Other Costs.
    QWidget* buildOtherCostsPage();
    void SetOtherCostsTabCaptions();
    void SyncCostSelection();
    void ShowOtherCostsTabValues();
    void cbxSystemMaintenanceType_Click();
    void cbxMaintenanceFuelType_Click();
    // Incentives.
    QWidget* buildIncentivesPage();
    void ShowIncentivesTab();
    void setTaxCreditColours(int boxShown);
};

} // namespace cvn::fin
