#pragma once
// The finance window's Geothermal page: the inputs of the geothermal system
// (extent basis, capacities, efficiencies, pumps, hours) and of its hybrid
// supplement, with their yearly energy. The alternates' hours and capacities
// follow the geothermal system's.

#include "finance/ui/FinancePage.h"

namespace cvn::fin {

class FinanceGeothermalPage : public FinanceHostedPage {
public:
    FinanceGeothermalPage(const FinancePageContext& context, FinancePageHost& host,
                          std::function<NumericBox*(const QString&)> anyBox)
        : FinanceHostedPage(context, host, std::move(anyBox)) {}

    QWidget* buildGeothermalPage();
    void optLA_Click(int index);
    void SetGeothermalTabCaptions();
    void ShowGeothermalTabValues();
    void ApplyHybridEquipmentType(int mode);
    void cbxHybridEquipmentType_Click(int index);
    void cbxHybridFuelType_Click(int index);
    void ShowGeoAnnualEnergy();
    void setAltCapacities(int mode);
    void updateAltHours(int mode);
};

} // namespace cvn::fin
