#pragma once
// The finance window's Geothermal page: the inputs of the geothermal system
// (extent basis, capacities, efficiencies, pumps, hours) and of its hybrid
// supplement, with their yearly energy. The alternates' hours and capacities
// follow the geothermal system's.

#include "finance/ui/FinancePage.h"

#include <cstdint>
#include <functional>
#include <utility>

class QGridLayout;
class QGroupBox;
class QTabWidget;
class QWidget;

namespace cvn::fin {

// What the page asks of the window.
struct FinanceGeothermalHooks {
    std::function<bool()> loaded;              // the window has shown its pages once
    std::function<void(int basis)> basisShown; // the basis chosen (0 pipe length, 1 area) on the cost page
    std::function<void()> areaBasisAllowed;    // a typed extent: the area basis may be chosen again
    // The alternates follow the geothermal system: their capacity, their
    // hours, then their yearly energy, are shown again.
    std::function<void(int mode)> alternateCapacityShown;
    std::function<void(int mode, int16_t hours)> alternateHoursShown;
    std::function<void()> alternateEnergyShown;
};

class FinanceGeothermalPage : public FinancePage {
public:
    FinanceGeothermalPage(const FinancePageContext& context, FinanceGeothermalHooks hooks)
        : FinancePage(context), m_hooks(std::move(hooks)) {}

    QWidget* buildGeothermalPage();
    void optLA_Click(int index);
    void SetGeothermalTabCaptions();
    void ShowGeothermalTabValues();
    void ApplyHybridEquipmentType(int mode);
    void cbxHybridEquipmentType_Click(int index);
    void cbxHybridFuelType_Click(int index);
    void ShowGeoAnnualEnergy();
    // The circulation pump's input power of a mode, as the analysis holds it.
    void showCirculationPumpInputPower(int mode);
    void setAltCapacities(int mode);
    void updateAltHours(int mode);
    // The area basis may be chosen (a design that has an area was imported).
    void allowAreaBasis(bool allowed);

private:
    QGroupBox* buildBasis(QWidget* page);
    QGridLayout* buildEnergySummary();
    QTabWidget* buildSystemTabs(QWidget* page);
    std::function<void()> annualEnergyShown();
    void bindHoursAndPowerBoxes(int mode);
    void bindPumpBoxes(int mode);
    void bindAreaAndHybridBoxes(int mode);

    FinanceGeothermalHooks m_hooks;
};

} // namespace cvn::fin
