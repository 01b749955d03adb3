#pragma once
// The Soil page of the surface water window: the undisturbed ground
// temperature and its correction at the header depth (soil type, regional
// air temperature swing, the warmest and coldest days).

#include "surfacewater/ui/pages/SWPageSupport.h"

#include <array>

class QComboBox;

namespace cvn {

class SWSoilPage : public SWPage {
public:
    explicit SWSoilPage(SWPageContext& context, QWidget* parent = nullptr);

    void bindBoxes();
    void setCaptions();
    void SetSoilTabUnits();
    // Corrects the ground temperature at the header depth and shows it.
    void CalculateCorrectedGroundTemperature();

    // ---- Controls (objectName = the name, indexed ones "<name>_<index>") ----
    QGroupBox* SOGroundTempFrame = nullptr;
    QLabel* SOGroundTempLabel = nullptr;
    QLineEdit* SOGroundTempText = nullptr;
    QLabel* SOGroundTempUnitsLabel = nullptr;
    QGroupBox* SOTempCorrectionsFrame = nullptr;
    QLabel* SOHeaderDepthLabel = nullptr;
    QLineEdit* SOHeaderDepthText = nullptr;
    QLabel* SOHeaderDepthUnitsLabel = nullptr;
    QLabel* SOSoilTypeLabel = nullptr;
    QComboBox* SOSoilTypeCombo = nullptr;
    QLabel* SOAirTempSwingLabel = nullptr;
    QLineEdit* SOAirTempSwingText = nullptr;
    QLabel* SOSwingdegCLabel = nullptr;
    std::array<QLabel*, 2> SOSeasonLabel{};
    QLabel* SOExtremeDayLabel = nullptr;
    QLabel* SOCorrectedTempLabel = nullptr;
    std::array<QLineEdit*, 2> SODayText{};
    std::array<QLineEdit*, 2> SOCorrectedTempText{};
    QPushButton* SOSoilCommand = nullptr; // SOSoilCommand_0

private:
    void showCorrectedTemperatures();
};

} // namespace cvn
