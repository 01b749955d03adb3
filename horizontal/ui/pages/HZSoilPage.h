#pragma once
// The Soil page of the horizontal window: the soil, the undisturbed ground
// temperature and its yearly swing, and the ground temperatures corrected
// for the trench depth; for an energy slab, the air temperatures above it.

#include "horizontal/ui/pages/HZPage.h"

#include <array>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace cvn {
class NumericBox;
}

namespace cvn::hz {

class HZSoilPage : public HZPage {
    Q_OBJECT
public:
    explicit HZSoilPage(HZPageContext& context);
    ~HZSoilPage() override;

    void setCaptions();
    // The soil list is the residential view's, the soil commands the commercial view's.
    void applyView(bool residential);
    // The soil list's entries (in the loaded language).
    void fillLists();
    void showState();
    // The ground temperatures at the trench depth, cooling and heating.
    void showCorrectedTemperatures();

    void SOSoilTypeCombo_Click(int index);

    QComboBox* SOSoilTypeCombo = nullptr;
    QLineEdit *SOGroundTempText = nullptr, *SOThermalConductivityText = nullptr;
    QLineEdit *SOThermalDiffusivityText = nullptr, *SOAirTempSwingText = nullptr;
    std::array<QLineEdit*, 2> SODayText{}; // the warmest and the coldest day
    std::array<QLabel*, 2> SOCorrectedTempText{};
    QGroupBox* SOEnergySlabSwingTempFrame = nullptr;
    QLabel *SOSoilTypeLabel = nullptr, *SOGroundTempLabel = nullptr, *SOGroundTempUnitsLabel = nullptr;
    QLabel *SOThermalConductivityLabel = nullptr, *SOThermalConductivityUnitsLabel = nullptr;
    QLabel *SOThermalDiffusivityLabel = nullptr, *SOThermalDiffusivityUnitsLabel = nullptr;
    QLabel *SOAirTempSwingLabel = nullptr, *SOAirTempSwingUnitsLabel = nullptr;
    std::array<QLabel*, 2> SODayLabel{}, SOCorrectedTempLabel{}; // summer/cooling, winter/heating
    std::array<QPushButton*, 2> SOSoilCommand{};                 // soil tables, diffusivity calculator
    // The air temperature swing and the warmest and coldest days: an energy
    // slab's follow its room temperatures, shown and not typed.
    std::array<NumericBox*, 3> SOAirSwingBoxes{};

private:
    void buildControls();
    // A value the corrected temperatures follow was changed.
    void groundChanged();
};

} // namespace cvn::hz
