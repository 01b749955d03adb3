#pragma once
// The pump power calculator: the power a circulating pump needs for a pump
// head, a flow and a pump efficiency, recalculated on every change.

#include "tools/ui/CalculatorWindow.h"

#include <array>

class QGroupBox;
class QLabel;
class QPushButton;

namespace cvn {
class NumericBox;
}

namespace cvn::tools {

class frmPumpPowerCalc : public CalculatorWindow {
    Q_OBJECT
public:
    explicit frmPumpPowerCalc(QWidget* parent = nullptr);

    double requiredPower() const { return m_requiredPower; }   // hp
    double pumpHead() const { return m_pumpHead; }             // ft
    double pumpFlow() const { return m_pumpFlow; }             // gpm
    double pumpEfficiency() const { return m_pumpEfficiency; } // percent

    void CalculatePumpPower();

protected:
    void ShowValuesInUnits() override;

private:
    void SetDefaultValues();
    void SetCaptions();
    void showResult();

    double m_requiredPower = 1.0;
    double m_pumpHead = 50;
    double m_pumpFlow = 100;
    double m_pumpEfficiency = 80;
    QGroupBox* fraPumpPowerCalc = nullptr; // the frame of the calculator's rows
    std::array<QLineEdit*, 4> txtPumpPowerCalc{};
    std::array<QLabel*, 4> lblPumpPowerCalc{};
    std::array<QLabel*, 4> lblPumpPowerCalcUnits{};
    QPushButton* cmdPumpPowerCalc = nullptr;
    std::array<NumericBox*, 4> m_boxes{};
};

} // namespace cvn::tools
