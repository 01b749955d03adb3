#pragma once
// The Fluid page of the surface water window: design heat pump inlet
// temperatures (with their twins in the side panel), system and minimum
// circuit flows, the circulating fluid, its concentration, freezing point,
// design temperature and properties, typed by hand or taken from the fluid
// tables ("Automatic Entry Mode").

#include "common/ui/OutermostChange.h"
#include "engineering/core/FluidFreezing.h"
#include "surfacewater/ui/pages/SWPageSupport.h"

#include <array>
#include <optional>

class QCheckBox;
class QComboBox;
class QFrame;
class QGridLayout;
class QSpinBox;

namespace cvn {

class SWFluidPage : public SWPage {
public:
    explicit SWFluidPage(SWPageContext& context, QWidget* parent = nullptr);

    // Adds the inlet temperature rows (FLInletTempText_2, _3) to the side panel at row.
    void addSidePanelRows(QWidget* panel, QGridLayout* grid, int& row);
    // Binds the boxes and choices; after addSidePanelRows.
    void bindBoxes();
    void setCaptions();
    void SetFluidTabUnits();
    void showFluidChoices();
    void lookUpFluidProperties();
    void colourInletBoxes(bool coolRed, bool heatRed);

    // ---- Handlers ----
    void FLFluidTypeCombo_Click(int index);
    void FLFreezePointCombo_Click(int entry);
    void FLDesignTemperatureCombo_Click(int entry);

    // ---- Controls (objectName = the name, indexed ones "<name>_<index>") ----
    // Boxes and choices.
    std::array<QLineEdit*, 4> FLInletTempText{};
    QLineEdit* FLFlowRateText = nullptr;
    std::array<QLineEdit*, 2> FLMinFlowText{};
    QCheckBox* FLAutoEntryCheck = nullptr;
    QComboBox* FLFluidTypeCombo = nullptr;
    QLineEdit* FLPercentAntifreezeText = nullptr;
    QSpinBox* FLPercentAntifreezeUpDown = nullptr;
    std::array<QRadioButton*, 2> optPercent{};
    QComboBox* FLFreezePointCombo = nullptr;
    QComboBox* PIDesignTemperatureCombo = nullptr;
    QLineEdit* FLSpecificHeatText = nullptr;
    QLineEdit* FLFluidDensityText = nullptr;
    QPushButton* FLTablesButton = nullptr;
    // Captions and units.
    QLabel* SWTitleLabel6 = nullptr; // SWTitleLabel_6, the side panel's heading
    std::array<QLabel*, 4> FLInletTempLabel{};
    std::array<QLabel*, 2> FLdegCLabel{};
    QLabel* FLFlowRateLabel = nullptr;
    QLabel* FLFlowRateUnitsLabel = nullptr;
    std::array<QLabel*, 2> FLMinFlowLabel{};
    std::array<QLabel*, 2> FLMinFlowUnitsLabel{};
    QLabel* FLFluidTypeLabel = nullptr;
    QLabel* FLPercentAntifreezeLabel = nullptr;
    QLabel* FLPercentLabel = nullptr;
    std::array<QLabel*, 3> FLFreezingPointLabel{}; // caption, unit, the percentage asked for
    QLabel* FLDesignTemperatureLabel = nullptr;
    QLabel* FLSpecificHeatLabel = nullptr;
    QLabel* FLSpecificHeatUnitsLabel = nullptr;
    QLabel* FLDensityLabel = nullptr;
    QLabel* FLDensityUnitsLabel = nullptr;
    // Frames, and the notice that the tables hold no data for the choice.
    QGroupBox* inletFrame = nullptr;   // FLFrame_1
    QGroupBox* flowFrame = nullptr;    // FLFrame_2
    QGroupBox* fluidFrame = nullptr;   // FLFrame_3
    QGroupBox* minFlowFrame = nullptr; // FLFrame_4
    QFrame* FLFrameNDA = nullptr;
    QLabel* lblNDAvail = nullptr;

private:
    // Tells, once per cause, a design temperature below the fluid's freezing
    // point, after the outermost fluid handler.
    void tellFreezingDesignTemperature();
    ChangeDepth m_fluidChange{0, [this] { tellFreezingDesignTemperature(); }};
    DesignTemperatureFreezes m_designTempFreezes;

private:
    void pushInletTemperaturesToLoads(int mode);
    // After an inlet box is left: an inlet at which the loads window's heat
    // pumps give a performance the zone file cannot hold is refused, naming
    // it, and the inlet the entry began at is put back.
    void refuseInletThePumpsCannotTake(int mode, std::optional<double> before,
                                       std::array<NumericBox*, 2> shown);
    void colourFlowBox();
    void setPercentBoxEnabled(bool enabled);
    void showPercentEntry();
};

} // namespace cvn
