#pragma once
// The Extra Power page of the horizontal window: circulation pumps,
// additional power and a cooling tower's pump and fan; the input powers
// follow from the shaft powers and the motor efficiencies.

#include "horizontal/ui/pages/HZPage.h"

#include <array>

class QLineEdit;

namespace cvn::hz {

class HZExtraPowerPage : public HZPage {
    Q_OBJECT
public:
    explicit HZExtraPowerPage(HZPageContext& context);
    ~HZExtraPowerPage() override;

    void setCaptions();

    // 0 input and 1 shaft power of the circulation pumps, 2 other power,
    // 3/4 the cooling tower pump and 5/6 its fan (input, shaft).
    std::array<QLineEdit*, 7> EKWPumpPowerText{};

private:
    void buildControls();
    // The input powers from the shaft powers and the motor efficiencies.
    void derive();
};

} // namespace cvn::hz
