#pragma once
// The Fluid tab of the piping window: the system flow of each flow mode, the
// purging target velocities with the Auto-Flow and Auto-Size options, the
// fluid, its concentration and freezing point, the design temperature and
// the solution properties, typed by hand or taken from the fluid tables
// ("Automatic Entry Mode"). The panel edits the design's flows and fluid and
// the calculation's options; the piping window embeds it (what the results
// state is follows from the design, not from the panel).

#include "common/ui/OutermostChange.h"
#include "engineering/core/FluidFreezing.h"
#include "piping/core/PipingCalculation.h"

#include <QWidget>
#include <array>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace cvn {
class NumericBox;
}

namespace cvn::piping {

class PipingFluidPanel : public QWidget {
    Q_OBJECT
public:
    PipingFluidPanel(PipingDesign& design, HydraulicOptions& options, QWidget* parent = nullptr);
    ~PipingFluidPanel() override;

    // The window's metric switch (MetricCheck); the panel redisplays itself.
    void setMetric(bool metric);
    bool metric() const { return m_metric; }

protected:
    using QWidget::metric; // the paint device's overload, beside ours
public:
    // Captions, the fluid list, percent and entry mode, then the values.
    void SetFluidInformationPaneVariables();
    // Unit captions, values and the two temperature lists in the current units.
    void SetFluidInformationPaneSwitchVariables();

    // Handlers (public so that the window and tests run them as the events would).
    void FLFluidTypeCombo_Click();
    void FLFreezePointCombo_Click();
    void PIDesignTemperatureCombo_Click();
    void FLAutoEntryCheck_Click();
    void optPercent_Click(int index);
    void chkAutoFlow_Click();
    void chkAutoSize_Click();
    void FLFlowRateText_Enter(int index);
    // The fluid tables page for the current units (FluidTables[Metric].html in
    // the HelpFiles folder), handed to the window's browser.
    void FLTablesButton_Click();
    QString fluidTablesPage() const;

    NumericBox* flowBox(int mode) const { return m_flow[static_cast<size_t>(mode)]; }
    NumericBox* velocityBox(int index) const { return m_velocity[static_cast<size_t>(index)]; }

    bool updatingControls = false;

    // Controls (objectName = the name, indexed ones with "_<index>").
    std::array<QLineEdit*, 3> FLFlowRateText{};
    std::array<QLabel*, 6> FLFlowRateLabel{};
    std::array<QLineEdit*, 2> FLPurgingVelocityText{};
    QCheckBox* chkAutoFlow = nullptr;
    QCheckBox* chkAutoSize = nullptr;
    QComboBox* FLFluidTypeCombo = nullptr;
    QLabel* FLFluidTypeLabel = nullptr;
    QComboBox* FLFreezePointCombo = nullptr;
    std::array<QLabel*, 3> FLFreezingPointLabel{};
    QComboBox* PIDesignTemperatureCombo = nullptr;
    QLabel* PITemperatureAutoLabel = nullptr;
    QLabel* PIDesignTemperatureUnitsAutoLabel = nullptr;
    QFrame* PIDesignTempAutoFrame = nullptr;
    QFrame* PIDesignTemperatureFrame = nullptr;
    QLabel* PITemperatureLabel = nullptr;
    QLineEdit* PIDesignTemperatureText = nullptr;
    QLabel* PIDesignTemperatureUnitsLabel = nullptr;
    std::array<QRadioButton*, 2> optPercent{};
    QCheckBox* FLAutoEntryCheck = nullptr;
    QLineEdit* FLPercentAntifreezeText = nullptr;
    // The spin control of the percent box: steps it by one percent within 0 to
    // 100; it is enabled and shown with the box.
    QWidget* FLPercentAntifreezeUpDown = nullptr;
    void FLPercentAntifreezeUpDown_Click(int step);
    QLabel* FLPercentLabel = nullptr;
    QLabel* FLSpecificHeatLabel = nullptr;
    QLineEdit* FLSpecificHeatText = nullptr;
    QLabel* FLSpecificHeatUnitsLabel = nullptr;
    QLabel* FLDensityLabel = nullptr;
    QLineEdit* FLFluidDensityText = nullptr;
    QLabel* FLDensityUnitsLabel = nullptr;
    QLabel* FLViscosityLabel = nullptr;
    QLineEdit* FLViscosityText = nullptr;
    QLabel* FLViscosityUnitsLabel = nullptr;
    QGroupBox* FLFrame3 = nullptr;
    QFrame* FLFrame4 = nullptr;
    QFrame* FLFrameNDA = nullptr;
    QLabel* lblNDAvail = nullptr;
    QPushButton* FLTablesButton = nullptr;
    std::array<QLabel*, 6> lblPipingTitle{}; // 2 and 5 used

signals:
    // The two purge options changed (the main window's menu items follow them).
    void purgeOptionsChanged(bool autoFlow, bool autoSize);
    // The fluid tables button asks the window to show this local page.
    void fluidTablesRequested(const QString& page);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    QGridLayout* buildFlowRows();
    void buildSolutionFrame();
    void buildDesignTemperatureFrames(QGridLayout* sol);
    void buildPropertiesFrame(QGridLayout* sol);
    void connectControls();
    void makeBoxes();
    void showFluidType();
    void selectFreezingPoint();
    void lookUpAntifreezePercent();
    void lookUpFluidProperties();
    void showProperties();
    void setAutoFluidEntryLayout();
    void fillTemperatureLists();
    QString basisText() const;
    // The antifreeze percentage the panel and the report show (none for plain water).
    QString antifreezeText() const;
    // Tells, once per cause, a design temperature below the fluid's freezing
    // point, after the outermost fluid handler.
    void tellFreezingDesignTemperature();
    ChangeDepth m_fluidChange{0, [this] { tellFreezingDesignTemperature(); }};
    DesignTemperatureFreezes m_designTempFreezes;

    PipingDesign& m_design;
    HydraulicOptions& m_options;
    bool m_metric = false;
    QString m_customFluidName;
    std::array<NumericBox*, 3> m_flow{};
    std::array<NumericBox*, 2> m_velocity{};
    NumericBox* m_percent = nullptr;
    NumericBox* m_designTemp = nullptr;
    NumericBox* m_specificHeat = nullptr;
    NumericBox* m_density = nullptr;
    NumericBox* m_viscosity = nullptr;
};

} // namespace cvn::piping
