#pragma once
// The controls of the borehole window's Fluid page (objectName = the name, indexed
// ones with "_<index>"), and their building and laying out on the page. The
// page stands on them and wires their events to its handlers.

#include <array>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;
class QWidget;

namespace cvn {

struct BHFluidControls {
    // ---- Controls (objectName = the name, indexed ones with "_<index>") --------
    std::array<QGroupBox*, 5> FLFrame{};
    QFrame* FLDesignTempFrame = nullptr;
    QFrame* Frame6 = nullptr;
    std::array<QLabel*, 3> BHTitleLabel{}; // 18, 19, 20
    std::array<QLineEdit*, 4> FLInletTempText{};
    std::array<QLabel*, 3> FLInletTempLabel{};
    std::array<QLabel*, 4> FLdegCLabel{};
    QLineEdit* FLFlowRateText = nullptr;
    QLabel* FLFlowRateLabel = nullptr;
    QLabel* FLFlowRateUnitsLabel = nullptr;
    QLabel* FLFluidTypeLabel = nullptr;
    QComboBox* FLFluidTypeCombo = nullptr;
    QLineEdit* FLPercentAntifreezeText = nullptr;
    QWidget* FLPercentAntifreezeUpDown = nullptr;
    QToolButton* percentUp = nullptr;
    QToolButton* percentDown = nullptr;
    QLabel* FLPercentLabel = nullptr;
    std::array<QRadioButton*, 2> optPercent{};
    QLabel* FLDesignTemperatureLabel = nullptr;
    QLineEdit* FLDesignTemperatureText = nullptr;
    QLabel* FLDesignTemperatureUnitsLabel = nullptr;
    QLabel* FLSpecificHeatLabel = nullptr;
    QLineEdit* FLSpecificHeatText = nullptr;
    QLabel* FLSpecificHeatUnitsLabel = nullptr;
    QLabel* FLDensityLabel = nullptr;
    QLineEdit* FLFluidDensityText = nullptr;
    QLabel* FLDensityUnitsLabel = nullptr;
    QFrame* FLFrameNDA = nullptr;
    QLabel* lblNDAvail = nullptr;
    std::array<QLabel*, 3> FLFreezingPointLabel{};
    QComboBox* FLFreezePointCombo = nullptr;
    QComboBox* PIDesignTemperatureCombo = nullptr;
    QCheckBox* FLAutoEntryCheck = nullptr;
    QPushButton* FLTablesButton = nullptr;

protected:
    QButtonGroup* m_percentGroup = nullptr;
    // Creates the controls on the page and lays them out.
    void buildOn(QWidget* page);
};

} // namespace cvn
