#pragma once
// The builder window's Fluid page: the system's peak flow, the fluid and
// its concentration (by hand, or from its freezing point and the design
// temperature with automatic entry), and its specific heat, density and
// viscosity.

#include "builder/ui/BuilderPageKit.h"
#include "common/ui/OutermostChange.h"
#include "engineering/core/FluidFreezing.h"

#include <QWidget>
#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace cvn {

class BuilderFluidPage : public QWidget {
    Q_OBJECT
public:
    explicit BuilderFluidPage(BuilderPageHooks& hooks);

    // The fluid tables button.
    std::function<void()> openFluidTables;

    void SetFluidsTabbedPaneVariables();
    void SetFluidsTabbedPaneSwitchVariables();
    void ShowFluidType();
    void SetAutoFluidEntryLayout();
    void FillFreezingPointList();
    void FillDesignTemperatureList();
    void SelectFreezingPoint();
    void SelectDesignTemperature();
    // The focus to the system flow rate box (txtSystemFlowRate).
    void focusSystemFlowRate();
    // The flow is typed only in manual entry; there the fluid lists are open.
    void setManualEntry(bool manual);

private:
    // The constructor's steps, in order.
    void buildControls();
    void connectChoices();
    void makeBoxes();
    bool metric() const { return h.metric(); }
    void fluidTypeChosen(int index);
    void fluidTypeEdited(const QString& text);
    void freezingPointChosen(int index);
    void designTemperatureChosen(int index);
    void percentBasisClicked(int index);
    void showFluidProperties();
    void showConcentration();
    // Tells, once per cause, a design temperature below the fluid's freezing
    // point, after the outermost fluid handler.
    void tellFreezingDesignTemperature();
    ChangeDepth m_fluidChange{0, [this] { tellFreezingDesignTemperature(); }};
    DesignTemperatureFreezes m_designTempFreezes;

    BuilderPageHooks& h;
    psb::BuilderModel& m_b;
    bool& updatingControls;

    QComboBox* m_fluidType = nullptr;
    QComboBox* m_freezePoint = nullptr;
    QComboBox* m_designTemperature = nullptr;
    QCheckBox* m_autoEntry = nullptr;
    std::array<QRadioButton*, 2> m_optPercent{};
    QLineEdit* m_percent = nullptr;
    QLineEdit* m_specificHeat = nullptr;
    QLineEdit* m_density = nullptr;
    QLineEdit* m_viscosity = nullptr;
    QLineEdit* m_systemFlowRate = nullptr;
    QLabel* m_percentUnit = nullptr; // FLPercentLabel
    std::array<QLabel*, 3> m_freezingLabels{};
    QWidget* m_noData = nullptr;
    QWidget* m_propertyFrame = nullptr;
    QList<NumericBox*> m_fluidBoxes;
    NumericBox* m_flowBox = nullptr;
    // The captions the page fills (objectName in the comment).
    struct Captions {
        QLabel* fluidInformation = nullptr;            // lblFluidInformation
        QLabel* pipingTitle5 = nullptr;                // lblPipingTitle_5
        QLabel* fluidTypeLabel = nullptr;              // FLFluidTypeLabel
        QLabel* designTemperatureLabel = nullptr;      // FLDesignTemperatureLabel
        QLabel* viscosityLabel = nullptr;              // FLViscosityLabel
        QLabel* specificHeatLabel = nullptr;           // FLSpecificHeatLabel
        QLabel* densityLabel = nullptr;                // FLDensityLabel
        QPushButton* tablesButton = nullptr;           // FLTablesButton
        QLabel* nDAvail = nullptr;                     // lblNDAvail
        QLabel* systemPeakFlowRate = nullptr;          // lblSystemPeakFlowRate
        QLabel* designTemperatureUnitsLabel = nullptr; // FLDesignTemperatureUnitsLabel
        QLabel* viscosityUnitsLabel = nullptr;         // FLViscosityUnitsLabel
        QLabel* specificHeatUnitsLabel = nullptr;      // FLSpecificHeatUnitsLabel
        QLabel* densityUnitsLabel = nullptr;           // FLDensityUnitsLabel
    } m_captions;
};

} // namespace cvn
