#pragma once
// The Extra kW page of the surface water window: the circulation pump (its
// shaft power and motor efficiency give the required input power) and any
// additional power the system draws.

#include "surfacewater/ui/pages/SWPageSupport.h"

#include <array>

namespace cvn {

class SWExtraPowerPage : public SWPage {
public:
    explicit SWExtraPowerPage(SWPageContext& context, QWidget* parent = nullptr);

    void bindBoxes();
    void setCaptions();
    void SetExtraPowerTabUnits();

    // ---- Controls (objectName = the name, indexed ones "<name>_<index>") ----
    std::array<QGroupBox*, 3> EKWFrame{};
    // 0 required input power, 1 pump power, 2 additional power.
    std::array<QLineEdit*, 3> EKWPumpPowerText{};
    std::array<QLabel*, 3> EKWPumpPowerLabel{};
    std::array<QLabel*, 3> EKWPumpPowerUnitsLabel{};
    QLineEdit* EKWPumpEfficiencyText = nullptr;
    std::array<QLabel*, 2> EKWPumpEfficiencyLabel{};
    QPushButton* EKWPumpPowerCommand = nullptr;

private:
    void UpdateRequiredInputPower();
};

} // namespace cvn
