#pragma once
// The Extra Power page of the horizontal window: circulation pumps,
// additional power and a cooling tower's pump and fan; the input powers
// follow from the shaft powers and the motor efficiencies.

#include "horizontal/ui/pages/HZPage.h"

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

namespace cvn::hz {

class HZExtraPowerPage : public HZPage {
    Q_OBJECT
public:
    explicit HZExtraPowerPage(HZPageContext& context);
    ~HZExtraPowerPage() override;

    void setCaptions();
    // Only the circulation pumps and their motor are the residential view's.
    void applyView(bool residential);

    // 0 input and 1 shaft power of the circulation pumps, 2 other power,
    // 3/4 the cooling tower pump and 5/6 its fan (input, shaft).
    std::array<QLineEdit*, 7> EKWPumpPowerText{};
    std::array<QLabel*, 7> EKWPumpPowerLabel{}, EKWPumpPowerUnitsLabel{};
    // The motor efficiencies: 0 the circulation pumps', 1 the tower pump's, 2 its fan's.
    std::array<QLineEdit*, 3> EKWPumpEfficiencyText{};
    std::array<QLabel*, 3> EKWPumpEfficiencyLabel{}, EKWPumpEfficiencyUnitsLabel{};
    QPushButton* EKWPumpPowerCommand = nullptr;

private:
    void buildControls();
    // The input powers from the shaft powers and the motor efficiencies.
    void derive();
};

} // namespace cvn::hz
