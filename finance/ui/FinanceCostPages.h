#pragma once
// The finance window's cost pages: Utilities (energy prices and rates),
// Other Costs (CO2, building, subsurface and the cost table) and Incentives.
// Captions the language libraries have no text for are the English ones.

#include "finance/core/FinanceEntryRules.h"
#include "finance/ui/FinancePage.h"

#include <functional>
#include <utility>

namespace cvn::fin {

// What the pages ask of the window.
struct FinanceCostHooks {
    std::function<void(int index)> basisChosen;            // optLA_2 (pipe length) or optLA_3 (area) clicked
    std::function<void(const QString& page)> showHelpPage; // "C02EmissionsRates"
};

class FinanceCostPages : public FinancePage {
public:
    FinanceCostPages(const FinancePageContext& context, FinanceCostHooks hooks)
        : FinancePage(context), m_hooks(std::move(hooks)) {}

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
    // The fuel list of a system type, showing the fuel of a cost-table slot
    // (the first fuel where the type offers none in that slot).
    void showCostFuels(const CostSystemChoice& type, int slot);
    // The basis of the subsurface cost (0 pipe length, 1 area) is checked
    // and its cost box open; the area basis may be chosen or not.
    void showBasis(int basis);
    void allowAreaBasis(bool allowed);
    // Incentives.
    QWidget* buildIncentivesPage();
    void ShowIncentivesTab();
    void setTaxCreditColours();
    // The depreciation checks show the analysis's; MACRS closes the
    // geothermal schedule's box.
    void showDepreciationChecks();
    void macrsCheck_Click();

private:
    FinanceCostHooks m_hooks;
};

} // namespace cvn::fin
