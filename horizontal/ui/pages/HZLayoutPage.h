#pragma once
// The Configuration page of the horizontal window: the arrangement of the
// pipes, the trench layout (separation, depth, width, number of trenches),
// the pipes in a trench or the slinky coil, the energy slab, the fixed area
// and the prediction time.

#include "horizontal/ui/pages/HZPage.h"
#include "horizontal/ui/pages/HZPageSupport.h"

#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class QVBoxLayout;

namespace cvn {
class NumericBox;
}

namespace cvn::hz {

class HZLayoutPage : public HZPage {
    Q_OBJECT
public:
    explicit HZLayoutPage(HZPageContext& context);
    ~HZLayoutPage() override;

    void setCaptions();
    // The prediction time is the commercial view's.
    void applyView(bool residential);
    // The frames of the trench or the slab, the boxes of straight pipes or a
    // slinky, and the boxes a fixed area sets.
    void showState();

    // ---- Handlers ----
    void PAConfigurationOption_Click(int index);
    void PAFixedLengthModeCheck_Click(bool ticked);
    // Leaving a pipes-in-trench box: the slinky limits, or the depth and width rules.
    void inTrenchBoxLeft(int k);
    void CalculatePipeLinesFromWidthAndSpacing();
    void CODetailsButton_Click();
    void COSlabDetailsButton_Click();

    // ---- Controls ----
    std::array<QGroupBox*, 5> PAFrame{}; // 1 trench layout, 2 arrangement, 3 pipes in trench, 4 fixed area
    std::array<QRadioButton*, 5> PAConfigurationOption{};
    std::array<QLineEdit*, 7> PASeparationText{}; // 0 separation, 1 depth, 2 width, 6 number of trenches
    QSpinBox* PAConfigurationUpDown = nullptr;
    std::array<QLineEdit*, 3> PAInTrenchConfigurationText{};
    std::array<QLabel*, 3> PAInTrenchLabel{};
    QLineEdit* PAPipeNumberText = nullptr;
    QCheckBox* PAOffsetCheck = nullptr;
    QGroupBox* PAEnergySlabFrame = nullptr;
    QLineEdit *PAEnergySlabDepthText = nullptr, *PAEnergySlabPipeSpacingText = nullptr;
    std::array<QLabel*, 2> PAPipeLinesLabel{};
    QCheckBox* PAFixedLengthModeCheck = nullptr;
    std::array<QLineEdit*, 2> PAFixedAreaText{};
    // Captions and units beside the boxes.
    std::array<QLabel*, 7> PASeparationLabel{}; // 0, 1, 2 and 6, as PASeparationText
    std::array<QLabel*, 3> PASeparationUnitsLabel{};
    std::array<QLabel*, 3> PAInTrenchConfigurationUnitsLabel{};
    QLabel* PAPipeNumberLabel = nullptr;
    // 0 total depth, 1 pipe spacing, 2 thickness, 3 conductivity, 4 diffusivity.
    std::array<QLabel*, 5> PAEnergySlabLabel{};
    std::array<QLabel*, 2> PAEnergySlabColumnLabel{}; // energy slab, insulation
    std::array<QLabel*, 2> PAFixedAreaLabel{}, PAFixedAreaUnitsLabel{};
    QLineEdit* PATimeText = nullptr;
    QLabel *PATimeLabel = nullptr, *PATimeUnitsLabel = nullptr;

private:
    // Tells what a layout step raised (an input, its value before and after).
    void say(const QString& raised);
    void buildControls();
    // The arrangement of the pipes in a trench.
    void buildArrangement(QVBoxLayout* v);
    // The trench layout: separation, depth, width and the number of trenches.
    void buildTrenchLayout(QVBoxLayout* v);
    // The pipes in a trench (straight pipes) or the slinky coil.
    void buildPipesInTrench(QVBoxLayout* v);
    // The energy slab: its depth, pipe spacing and layers.
    void buildEnergySlab(QVBoxLayout* v);
    // The length mode, the fixed area and the prediction time.
    void buildLengthMode(QVBoxLayout* v);

    std::array<NumericBox*, 3> m_inTrenchBoxes{}; // PAInTrenchConfigurationText 0..2
};

} // namespace cvn::hz
