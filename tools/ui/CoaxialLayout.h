/*
 * Declares the controls of a three-tab calculator window as public pointers, with one public
 * method that creates them. setupUi makes the result line and the tab widget, then has the private
 * builders fill one tab each, and the pointers can be used once it returns. The builders depend on
 * that order, since they share the tab widget and the title labels made along the way. The widgets
 * belong to their Qt parents, so this class deletes nothing and its pointers must not be used
 * after the window is gone.
 */
#pragma once
// The controls of the coaxial calculator window, as a form class: setupUi
// lays them out in the window and names them; the window connects them and
// fills them. It holds no state and runs no calculation.

#include <QString>
#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QScrollBar;
class QTabWidget;
class QWidget;

namespace cvn::tools {

class CoaxialLayout {
public:
    // Call it once, on a window that has no layout yet, and before any of the pointers below is
    // touched.
    void setupUi(QWidget* window);

    // Like every pointer here it is null until setupUi has run.
    QTabWidget* sstCoaxial = nullptr;
    // Pipe tab
    std::array<QLabel*, 4> lblCOTitle{};
    QLabel *lblInnerPipe = nullptr, *lblOuterPipe = nullptr, *lblPipeType = nullptr, *lblPipeSize = nullptr,
           *lblOuterDiameter = nullptr, *lblInnerDiameter = nullptr, *lblThermalConductivity = nullptr,
           *lblThermalResistance = nullptr;
    // In the arrays of two on this tab, index 0 is the inner pipe and 1 the outer.
    std::array<QComboBox*, 2> cbxPipeType{}, cbxPipeSize{};
    std::array<QLineEdit*, 2> txtOuterDiameter{}, txtInnerDiameter{}, txtPipeThermalConductivity{};
    std::array<QLabel*, 2> lblPipeThermalResistanceText{}, lblPipeConductivityUnits{},
        lblPipeThermalResistanceUnits{};
    // Outer diameter units at 0 and 1, inner diameter units at 2 and 3.
    std::array<QLabel*, 4> PIPipeDiameterUnitsLabel{};
    // Bore tab
    QLabel *lblSingleBoreholeDepth = nullptr, *lblSingleBoreholeDepthUnits = nullptr,
           *PIBoreholeDiameterLabel = nullptr, *PIBoreholeDiameterUnitsLabel = nullptr,
           *lblGapWidth = nullptr, *lblGapWidthText = nullptr, *lblGapWidthUnits = nullptr,
           *PIGroutConductivityLabel = nullptr, *PIGroutThermalConductivityUnitsLabel = nullptr;
    QLineEdit *txtSingleBoreholeDepth = nullptr, *PIBoreholeDiameterText = nullptr,
              *PIGroutConductivityText = nullptr;
    // Fluid tab
    QLabel *lblSingleBoreFlowRate = nullptr, *FLFlowRateUnitsLabel = nullptr,
           *lblPipeReynoldsNumber = nullptr, *FLFluidTypeLabel = nullptr, *FLPercentLabel = nullptr,
           *FLDesignTemperatureLabel = nullptr, *FLDesignTemperatureUnitsLabel = nullptr,
           *FLSpecificHeatLabel = nullptr, *FLSpecificHeatUnitsLabel = nullptr, *FLDensityLabel = nullptr,
           *FLDensityUnitsLabel = nullptr, *FLViscosityLabel = nullptr, *FLViscosityUnitsLabel = nullptr,
           *lblNDAvail = nullptr;
    std::array<QLabel*, 2> lblPipe{}, lblPipeReynoldsNumbersText{};
    std::array<QLabel*, 3> FLFreezingPointLabel{};
    QLineEdit *txtSingleBoreFlowRate = nullptr, *FLPercentAntifreezeText = nullptr,
              *FLDesignTemperatureText = nullptr, *FLSpecificHeatText = nullptr,
              *FLFluidDensityText = nullptr, *FLViscosityText = nullptr;
    QComboBox *FLFluidTypeCombo = nullptr, *FLFreezePointCombo = nullptr, *PIDesignTemperatureCombo = nullptr;
    QScrollBar* FLPercentAntifreezeUpDown = nullptr;
    std::array<QRadioButton*, 2> optPercent{};
    QCheckBox* FLAutoEntryCheck = nullptr;
    // FLFrameNDA starts hidden; FLFrame4 is visible from the start.
    QGroupBox *FLFrame4 = nullptr, *FLFrameNDA = nullptr;
    // Result
    QLabel *lblBoreholeThermalResistance = nullptr, *lblBoreholeThermalResistanceText = nullptr,
           *PIThermalResistanceUnitsLabel = nullptr, *lblResultNote = nullptr;

private:
    QGroupBox* buildResultLine(QWidget* window);
    // Also creates all four title labels, so it has to run before the bore and fluid builders.
    void buildPipeTab(QWidget* window);
    void buildBoreTab();
    void buildFluidTab();
    QGroupBox* buildFluidProperties(QWidget* fluidTab);
};

} // namespace cvn::tools
