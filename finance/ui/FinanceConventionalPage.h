#pragma once
// The finance window's Conventional page: the alternate systems the
// geothermal system is compared with, one on show at a time, with their
// yearly energy.

#include "finance/ui/FinancePage.h"

#include <cstdint>
#include <functional>
#include <utility>

class QLabel;
class QSpinBox;

namespace cvn::fin {

// What the page asks of the window.
struct FinanceConventionalHooks {
    std::function<void()> alternateChosen;                 // its up-down names another alternate
    std::function<void(const QString& page)> showHelpPage; // "WaterUsageRates"
};

class FinanceConventionalPage : public FinancePage {
public:
    FinanceConventionalPage(const FinancePageContext& context, FinanceConventionalHooks hooks)
        : FinancePage(context), m_hooks(std::move(hooks)) {}

    QWidget* buildConventionalPage();
    void SetConventionalTabCaptions();
    void ShowConventionalTabValues();
    void ApplyAltEquipmentType(int mode);
    void cbxAltEquipmentType_Click(int index);
    void cbxAltFuelType_Click(int index);
    void ShowAltAnnualEnergy();
    // What the geothermal system decides of the alternates: their capacity
    // and their hours.
    void showAlternateCapacity(int mode);
    void showAlternateHours(int mode, int16_t hours);
    // The page's up-down of the alternate on show, and the label naming it:
    // the window keeps them showing the same alternate as its own.
    QSpinBox* alternateUpDown() const { return m_alternateUpDown; }
    QLabel* alternateLabel() const { return m_alternateLabel; }

private:
    FinanceConventionalHooks m_hooks;
    QSpinBox* m_alternateUpDown = nullptr;
    QLabel* m_alternateLabel = nullptr;
};

} // namespace cvn::fin
