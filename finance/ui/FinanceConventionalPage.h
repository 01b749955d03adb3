#pragma once
// The finance window's Conventional page: the alternate systems the
// geothermal system is compared with, one on show at a time, with their
// yearly energy.

#include "finance/ui/FinancePage.h"

namespace cvn::fin {

class FinanceConventionalPage : public FinancePage {
public:
    explicit FinanceConventionalPage(FinancePageHost& host) : FinancePage(host) {}

    QWidget* buildConventionalPage();
    void SetConventionalTabCaptions();
    void ShowConventionalTabValues();
    void ApplyAltEquipmentType(int mode);
    void cbxAltEquipmentType_Click(int index);
    void cbxAltFuelType_Click(int index);
    void ShowAltAnnualEnergy();
};

} // namespace cvn::fin
