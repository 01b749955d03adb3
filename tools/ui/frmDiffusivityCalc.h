#pragma once
// The diffusivity calculator: the thermal diffusivity of a soil or rock
// from its conductivity, dry specific heat, dry density and moisture,
// recalculated on every change of an input.

#include "tools/core/Calculators.h"
#include "tools/ui/CalculatorWindow.h"

#include <array>

class QGroupBox;
class QLabel;
class QPushButton;

namespace cvn {
class NumericBox;
}

namespace cvn::tools {

class frmDiffusivityCalc : public CalculatorWindow {
    Q_OBJECT
public:
    explicit frmDiffusivityCalc(QWidget* parent = nullptr);

    double diffusivity() const { return m_diffusivity; }
    const SoilSample& sample() const { return m_sample; }

    // "Check Soil Tables": the main window's soil property tables.
    std::function<void()> showSoilTables;

    void CalculateDiffusivity();

protected:
    void ShowValuesInUnits() override;

private:
    void SetDefaultValues();
    void SetCaptions();
    void showResult();

    double m_diffusivity = 0;
    SoilSample m_sample;
    QGroupBox* fraDiffCalc = nullptr; // the frame of the calculator's rows
    std::array<QLineEdit*, 5> txtDiffCalc{};
    std::array<QLabel*, 5> lblDiffCalc{};
    std::array<QLabel*, 5> lblDiffCalcUnits{};
    std::array<QPushButton*, 2> cmdDiffCalc{};
    std::array<NumericBox*, 5> m_boxes{};
};

} // namespace cvn::tools
