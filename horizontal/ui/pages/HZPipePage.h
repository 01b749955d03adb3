#pragma once
// The Piping page of the horizontal window: the pipe size, type and flow
// regime, its diameters and thermal resistance, and for an energy slab the
// slab's own resistance.

#include "horizontal/ui/pages/HZPage.h"

#include <array>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace cvn::hz {

class HZPipePage : public HZPage {
    Q_OBJECT
public:
    explicit HZPipePage(HZPageContext& context);
    ~HZPipePage() override;

    void setCaptions();
    // The resistance and the diameters are shown in the commercial view only.
    void applyView(bool residential);
    // The size, type and flow lists' entries.
    void fillLists();
    void showState();

    // A size, type or flow chosen: the diameters and the resistance follow.
    void PIPipeCombo_Click();
    void PIPipeTablesCommand_Click();

    QComboBox* PIPipeDiameterCombo = nullptr;
    std::array<QComboBox*, 2> PIPipeResistanceCombo{}; // pipe type, flow type
    QGroupBox* PIEnergySlabThermalResistanceFrame = nullptr;
    // Captions: 0 resistance, 1 pipe type, 2 flow type, 3 pipe size.
    std::array<QLabel*, 4> PIPipeResistanceLabel{};
    std::array<QLineEdit*, 2> PIPipeDiameterText{}; // outer, inner
    std::array<QLabel*, 2> PIPipeDiameterLabel{}, PIPipeDiameterUnitsLabel{};
    QLineEdit* PIPipeResistanceText = nullptr;
    QLabel* PIPipeResistanceUnitsLabel = nullptr;
    QLabel* PIEnergySlabResistanceUnitsLabel = nullptr;
    QPushButton* PIPipeTablesCommand = nullptr;

private:
    void buildControls();
};

} // namespace cvn::hz
