#pragma once
// The coaxial borehole thermal resistance calculator: the two pipes, the bore
// and its grout, the fluid and the flow of one pipe-in-pipe borehole, and
// the effective borehole resistance recalculated whenever an input is
// committed. It reads and writes no file and links to no other window.

#include "common/ui/OutermostChange.h"
#include "engineering/core/FluidFreezing.h"
#include "tools/core/CoaxialCalculator.h"
#include "tools/core/ToolInputRules.h"
#include "tools/ui/CalculatorWindow.h"
#include "tools/ui/CoaxialLayout.h"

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

class frmCoaxial : public CalculatorWindow, private CoaxialLayout {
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
    // The signals of the controls setupUi made, to the window's handlers.
    void wireControls();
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
    // Why a strength of the fluid held is refused: past its published range
    // in the basis held (strengthRangeRefusal), naming the percentage. The
    // percentage box and the calculation say it alike.
    std::optional<QString> strengthRefusal(double percent) const;

    void depthChanged();
    void tellZeroReplaced(ToolInput input, const QString& typed, QLineEdit* box);
    void depthLeft();
    void flowChanged();
    void flowLeft();
    void percentChanged();
    void percentLeft();
    // Tells, once per cause, a design temperature below the fluid's freezing
    // point, after the outermost fluid handler.
    void tellFreezingDesignTemperature();
    ChangeDepth m_fluidChange{0, [this] { tellFreezingDesignTemperature(); }};
    DesignTemperatureFreezes m_designTempFreezes;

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

    std::array<NumericBox*, 2> m_outerBoxes{}, m_innerBoxes{}, m_conductivityBoxes{};
    NumericBox *m_boreBox = nullptr, *m_groutBox = nullptr, *m_designTempBox = nullptr,
               *m_specificHeatBox = nullptr, *m_densityBox = nullptr, *m_viscosityBox = nullptr;
};

} // namespace cvn::tools
