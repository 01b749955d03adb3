#pragma once
// The Soil page of the borehole window: ground temperature, design soil
// conductivity and diffusivity (typed, taken from a typical soil type, or
// averaged from soil layers), and the modelling time (prediction time and
// diffusion limit).
//
// It is handed the design's values (BHPageValues) and asks the window only to
// open the help page and the soil tools (Hooks).

#include "borehole/ui/pages/BHPageValues.h"

#include <QString>
#include <QWidget>
#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTreeWidget;
class QVBoxLayout;

namespace cvn {

class NumericBox;

class BHSoilPage : public QWidget {
    Q_OBJECT
public:
    // What the page asks of the window.
    struct Hooks {
        // Hides the splash window and opens a browser window on an address
        // (width in twips, 0 for the browser's own width).
        std::function<void(const QString& address, int widthTwips)> openBrowser;
        // Tables > Soil Properties and Tools > Diffusivity Calculator.
        std::function<void()> openSoilTables;
        std::function<void()> openDiffusivityCalculator;
    };

    BHSoilPage(BHPageValues values, Hooks hooks, QWidget* parent = nullptr);
    ~BHSoilPage() override;

    // ---- Page routines ------------------------------------------------------
    void SetSoilTabCaptions();
    void SetSoilTabUnits();
    void FillSoilTypeList();
    void AverageSoilLayers();
    void FillSoilLayersSummary();
    void SwapSoilLayers(int i, int j);
    // The window's activation: residential or commercial layout of the page.
    void applyView(bool residential);
    // The top panel's prediction time box becomes the twin of SOTimeText_0.
    void attachTopPanel(QLineEdit* predictionTime, QLabel* predictionLabel, QLabel* predictionUnits);

    // ---- Handlers -------------------------------------------------------------
    void SOSoilTypeCombo_Click();
    void SOModelingTimeButton_Click();
    void SOSoilCommand_Click(int index);
    void SOConductivityLayerCommand_Click(int index);
    void SOConductivityLayerList_Click();
    void SOLayerSoilTypeCombo_Click();
    void SOLayerNameText_Change();
    void SOSoilLayersSummaryCommand_Click();
    void SOConductivityLayersListView_ColumnClick(int column);
    void chkUseLayerCalculator_Click();
    void showLayerCalculatorTick();

    // The soil type name kept when a soil type choice matched none of the nine.
    QString soilTypeName() const { return m_soilTypeName; }
    void setSoilTypeName(const QString& name) { m_soilTypeName = name; }
    // The calculator frame's height in twips (the animation's state).
    int layerFrameHeightTwips() const { return m_frameHeightTwips; }
    // Pause between animation steps in milliseconds (20; tests may shorten it).
    void setAnimationPause(int ms) { m_animationPauseMs = ms; }

    NumericBox* groundTempBox() const { return m_groundTemp; }
    NumericBox* conductivityBox() const { return m_conductivity; }
    NumericBox* diffusivityBox() const { return m_diffusivity; }
    NumericBox* layerThicknessBox() const { return m_layerThickness; }
    NumericBox* layerConductivityBox() const { return m_layerConductivity; }
    NumericBox* layerDiffusivityBox() const { return m_layerDiffusivity; }
    NumericBox* timeBox(int index) const { return m_time[static_cast<size_t>(index)]; }

    // ---- Controls --------------------------------------------------------------
    std::array<QGroupBox*, 5> SOFrame{};   // 0, 1, 2, 4 (3 unused)
    std::array<QLabel*, 3> BHTitleLabel{}; // 14, 15, 16
    QLabel* SOGroundTempLabel = nullptr;
    QLineEdit* SOGroundTempText = nullptr;
    QLabel* SOGroundTempUnitsLabel = nullptr;
    QLabel* SOThermalConductivityLabel = nullptr;
    QLineEdit* SOThermalConductivityText = nullptr;
    QLabel* SOThermalConductivityUnitsLabel = nullptr;
    QLabel* SOThermalDiffusivityLabel = nullptr;
    QLineEdit* SOThermalDiffusivityText = nullptr;
    QLabel* SOThermalDiffusivityUnitsLabel = nullptr;
    QWidget* SOSoilComboPanel = nullptr;
    QLabel* SOSoilTypeLabel = nullptr;
    QComboBox* SOSoilTypeCombo = nullptr;
    QPushButton* SOModelingTimeButton = nullptr;
    std::array<QPushButton*, 2> SOSoilCommand{};
    QCheckBox* chkUseLayerCalculator = nullptr;
    QFrame* frmConductivityLevels = nullptr;
    QListWidget* SOConductivityLayerList = nullptr;
    std::array<QPushButton*, 2> SOConductivityLayerCommand{};
    QPushButton* SOSoilLayersSummaryCommand = nullptr;
    QLineEdit* SOLayerNameText = nullptr;
    QLineEdit* SOLayerThicknessText = nullptr;
    QComboBox* SOLayerSoilTypeCombo = nullptr;
    QLineEdit* SOLayerConductivityText = nullptr;
    QLineEdit* SOLayerDiffusivityText = nullptr;
    std::array<QLabel*, 5> SOConductivityLayersLabel{};
    QLabel* SOLayerThicknessUnitsLabel = nullptr;
    QLabel* SOLayerConductivityUnitsLabel = nullptr;
    QLabel* SOLayerDiffusivityUnitsLabel = nullptr;
    QTreeWidget* SOConductivityLayersListView = nullptr;
    std::array<QLabel*, 3> SOTimeLabel{};
    std::array<QLineEdit*, 3> SOTimeText{};
    std::array<QLabel*, 3> SOTimeUnitsLabel{};

private:
    BoreholeDesign& d() const;
    void buildControls();
    void buildLayerCalculator(QVBoxLayout* page);
    void connectControls();
    void makeBoxes();
    void layerRefresh(bool average);
    void setFrameHeight(int twips);
    bool selectLayerInList(int index);

    BHPageValues m_v;
    Hooks m_hooks;
    NumericBox* m_groundTemp = nullptr;
    NumericBox* m_conductivity = nullptr;
    NumericBox* m_diffusivity = nullptr;
    NumericBox* m_layerThickness = nullptr;
    NumericBox* m_layerConductivity = nullptr;
    NumericBox* m_layerDiffusivity = nullptr;
    std::array<NumericBox*, 3> m_time{};
    QString m_soilTypeName;
    int m_frameHeightTwips = 1000;
    int m_animationPauseMs = 20;
    bool m_sortDescending = false;
    bool m_animating = false;
};

} // namespace cvn
