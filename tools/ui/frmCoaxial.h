#pragma once
// The coaxial borehole thermal resistance calculator: the two pipes, the bore
// and its grout, the fluid and the flow of one pipe-in-pipe borehole, and
// the effective borehole resistance recalculated whenever an input is
// committed. It reads and writes no file and links to no other window.

#include "tools/core/CoaxialCalculator.h"
#include "tools/ui/CalculatorWindow.h"

#include <array>

class QComboBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class QScrollBar;
class QTabWidget;

namespace cvn {
class NumericBox;
}

namespace cvn::tools {

class frmCoaxial : public CalculatorWindow {
    Q_OBJECT
public:
    explicit frmCoaxial(QWidget* parent = nullptr);

    // Only the Units menu marks follow the window on activation.
    void Form_Activate();

    const CoaxialBore& bore() const { return m_bore; }
    double boreholeThermalResistance() const { return m_result.boreholeThermalResistance; }
    const CoaxialResult& result() const { return m_result; }
    int fluidType() const { return m_fluidType; }
    double freezingTemp() const { return m_freezingTemp; }
    double percentAntifreeze() const { return m_percentAntifreeze; }
    bool byWeightOn() const { return m_byWeightOn; }
    bool autoFluidEntryOn() const { return m_autoFluidEntryOn; }
    bool fluidDataAvailable() const { return m_fluidDataAvailable; }
    QString customFluidName() const { return m_customFluidName; }

    void CalculateCoaxialBTR();

    // Handlers (public so that tests run them as the controls do).
    void cbxPipeType_Click(int pipe);
    void cbxPipeSize_Click(int pipe);
    void FLFluidTypeCombo_Click();
    void FLFluidTypeCombo_Change();
    void FLFreezePointCombo_Click();
    void PIDesignTemperatureCombo_Click();
    void optPercent_Click(int index);
    void SetAutoFluidEntryLayout();

protected:
    void ShowValuesInUnits() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void makeBoxes();
    void InitializeVariables();
    void SetCoaxialBTRVariables();
    void SetCoaxialBTRSwitchVariables();
    void SetPipeTabbedPaneVariables();
    void SetPipeTabbedPaneSwitchVariables();
    void SetBoreTabbedPaneVariables();
    void SetBoreTabbedPaneSwitchVariables();
    void SetFluidTabbedPaneVariables();
    void SetFluidTabbedPaneSwitchVariables();
    void ShowFluidType();
    void FillFreezingPointList();
    void SelectFreezingPoint();
    void FillDesignTemperatureList();
    void SelectDesignTemperature();
    void LookUpAntifreezePercent();
    void LookUpFluidProperties();
    void refreshProperties();
    void showPercent();
    void showNoData(bool shown);
    void SetPipeDiameterVariables(int pipe);
    void selectFreezingEntry(int entry);
    void selectDesignEntry(int entry);
    QString basisText() const;

    void depthChanged();
    void depthLeft();
    void flowChanged();
    void flowLeft();
    void percentChanged();
    void percentLeft();

    CoaxialBore m_bore;
    CoaxialResult m_result;
    int m_fluidType = 0;
    double m_freezingTemp = 32;
    double m_percentAntifreeze = 100;
    bool m_byWeightOn = true;
    bool m_autoFluidEntryOn = true;
    QString m_customFluidName;
    double m_antifreezeSpecificGravity = 1.0;
    bool m_fluidDataAvailable = true;
    bool m_updatingControls = false;

    QTabWidget* sstCoaxial = nullptr;
    // Pipe tab
    std::array<QLabel*, 4> lblCOTitle{};
    QLabel *lblInnerPipe = nullptr, *lblOuterPipe = nullptr, *lblPipeType = nullptr, *lblPipeSize = nullptr,
           *lblOuterDiameter = nullptr, *lblInnerDiameter = nullptr, *lblThermalConductivity = nullptr,
           *lblThermalResistance = nullptr;
    std::array<QComboBox*, 2> cbxPipeType{}, cbxPipeSize{};
    std::array<QLineEdit*, 2> txtOuterDiameter{}, txtInnerDiameter{}, txtPipeThermalConductivity{};
    std::array<QLabel*, 2> lblPipeThermalResistanceText{}, lblPipeConductivityUnits{},
        lblPipeThermalResistanceUnits{};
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
    QGroupBox *FLFrame4 = nullptr, *FLFrameNDA = nullptr;
    // Result
    QLabel *lblBoreholeThermalResistance = nullptr, *lblBoreholeThermalResistanceText = nullptr,
           *PIThermalResistanceUnitsLabel = nullptr, *lblResultNote = nullptr;

    std::array<NumericBox*, 2> m_outerBoxes{}, m_innerBoxes{}, m_conductivityBoxes{};
    NumericBox *m_boreBox = nullptr, *m_groutBox = nullptr, *m_designTempBox = nullptr,
               *m_specificHeatBox = nullptr, *m_densityBox = nullptr, *m_viscosityBox = nullptr;
};

} // namespace cvn::tools
