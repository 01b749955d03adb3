#pragma once
// The controls of the borehole window's Bore page (objectName = the name,
// indexed ones with "_<index>"), and their building and laying out on the
// page. The page stands on them and wires their events to its handlers.

#include <array>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace cvn {

struct BHBoreControls {
    // ---- Controls (objectName = the name, indexed ones with "_<index>") --------
    std::array<QGroupBox*, 18> PIFrame{};
    std::array<QLabel*, 26> BHTitleLabel{}; // 12, 13, 21..25 used
    std::array<QComboBox*, 2> PIPipeDiameterCombo{};
    std::array<QComboBox*, 4> PIPipeResistanceCombo{};
    std::array<QLineEdit*, 4> PIPipeDiameterText{};
    std::array<QLabel*, 2> PIPipeDiameterLabel{};
    std::array<QLabel*, 4> PIPipeDiameterUnitsLabel{};
    std::array<QLineEdit*, 2> PIPipeResistanceText{};
    std::array<QLabel*, 2> PIPipeResistanceUnitsLabel{};
    std::array<QLabel*, 17> PIPipeResistanceLabel{};
    std::array<QRadioButton*, 4> PIConfigurationOption{};
    std::array<QRadioButton*, 3> PIPlacementOption{};
    QPushButton* PIPipeTablesCommand = nullptr;
    std::array<QLabel*, 4> PICoaxialPipeLabel{};
    QLabel* PIThermalResistanceLabel = nullptr;
    QLineEdit* PIThermalResistanceText = nullptr;
    QLabel* PIThermalResistanceUnitsLabel = nullptr;
    QLineEdit* PIBoreholeDiameterText = nullptr;
    std::array<QLabel*, 3> PIBoreholeDiameterLabel{};
    std::array<QLabel*, 2> PIBoreholeDiameterUnitsLabel{};
    std::array<QLineEdit*, 2> PIGroutConductivityText{};
    std::array<QLabel*, 2> PIGroutConductivityLabel{};
    std::array<QLabel*, 2> PIGroutThermalConductivityUnitsLabel{};
    QLineEdit* PICementConductivityText = nullptr;
    QLabel* PICementConductivityLabel = nullptr;
    QLabel* PICementThermalConductivityUnitsLabel = nullptr;
    QComboBox* PIPileCombo = nullptr;
    QLabel* PIPileTypeLabel = nullptr;
    std::array<QLineEdit*, 2> PIPileDiameterText{};
    std::array<QLabel*, 2> PIPileDiameterLabel{};
    std::array<QLabel*, 2> PIPileDiameterUnitsLabel{};
    QComboBox* PICoaxialSourceCombo = nullptr;
    std::array<QPushButton*, 5> cmdCoaxialToggle{};
    std::array<QRadioButton*, 3> optQuendraCooling{};
    std::array<QRadioButton*, 2> optQuendraHeating{};
    std::array<QLineEdit*, 2> txtQuendraCycleTime{};
    QLineEdit* txtSingleBoreFlowRate = nullptr;
    QLabel* lblSingleBoreFlowRateUnits = nullptr;
    QCheckBox* chkAutoAdjustFlow = nullptr;
    QCheckBox* chkQNRTxt = nullptr;
    std::array<QRadioButton*, 2> optQuendraCalculateBTR{};

protected:
    // Creates the controls on the page and lays them out.
    void buildOn(QWidget* page);

private:
    QGroupBox* frame(int i) const;
    void buildResistanceFrame(QGridLayout* outer);
    void buildPipeFrame(QGridLayout* outer);
    void buildPipeParameters();
    void buildConfigurationFrames(QGridLayout* outer);
    void buildBoreDiameterFrame(QGridLayout* outer);
    void buildGroutAndPileFrames(QGridLayout* outer);
    void buildQuendraPanel(QGridLayout* outer);
};

} // namespace cvn
