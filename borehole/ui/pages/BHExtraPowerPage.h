#pragma once
// The Extra Power page of the borehole window: circulation pumps, additional
// power and an optional cooling tower's pump and fan; the required input
// powers follow from the shaft powers and motor efficiencies.
//
// It is handed the design's values (BHPageValues) and asks the window only
// to open the pump power calculator (Hooks).

#include "borehole/ui/pages/BHPageValues.h"

#include <QWidget>
#include <array>
#include <functional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace cvn {

class NumericBox;

class BHExtraPowerPage : public QWidget {
    Q_OBJECT
public:
    // What the page asks of the window.
    struct Hooks {
        // Tools > Pump Power Calculator.
        std::function<void()> openPumpPowerCalculator;
    };

    BHExtraPowerPage(BHPageValues values, Hooks hooks, QWidget* parent = nullptr);
    ~BHExtraPowerPage() override;

    void SetExtraPowerTabCaptions();
    void SetExtraPowerTabUnits();
    void UpdateCirculationPumpInputPower();
    void UpdateCoolingTowerInputPower(int k);
    void applyView(bool residential);

    void EKWPumpPowerText_LostFocus(int index);
    void EKWPumpEfficiencyText_LostFocus(int index);
    void EKWPumpPowerCommand_Click();

    NumericBox* powerBox(int index) const { return m_power[static_cast<size_t>(index)]; }
    NumericBox* efficiencyBox(int index) const { return m_efficiency[static_cast<size_t>(index)]; }

    std::array<QGroupBox*, 4> EKWFrame{};  // 1, 2, 3
    std::array<QLabel*, 9> BHTitleLabel{}; // 5, 6, 8
    std::array<QLineEdit*, 7> EKWPumpPowerText{};
    std::array<QLabel*, 7> EKWPumpPowerLabel{};
    std::array<QLabel*, 7> EKWPumpPowerUnitsLabel{};
    std::array<QLineEdit*, 3> EKWPumpEfficiencyText{};
    std::array<QLabel*, 4> EKWPumpEfficiencyLabel{};
    std::array<QLabel*, 3> EKWPumpEfficiencyUnitsLabel{};
    std::array<QLabel*, 2> EKWCoolingTowerLabel{};
    QPushButton* EKWPumpPowerCommand = nullptr;

private:
    BoreholeDesign& d() const;
    void buildControls();
    void makeBoxes();
    void derive(int shaftIndex);
    void showDerived(int index);

    BHPageValues m_v;
    Hooks m_hooks;
    std::array<NumericBox*, 7> m_power{};
    std::array<NumericBox*, 3> m_efficiency{};
};

} // namespace cvn
