#pragma once
// The equivalent full-load hours calculator: the annual equivalent
// full-load hours and the part-load factor of the month with the largest
// load, from twelve monthly totals and the peak hourly load. It calculates
// on its Calculate button and after a multi-line paste into a month box.

#include "tools/ui/CalculatorWindow.h"

#include <array>

class QGroupBox;
class QLabel;
class QPushButton;

namespace cvn {
class NumericBox;
}

namespace cvn::tools {

class frmEqvHoursCalc : public CalculatorWindow {
    Q_OBJECT
public:
    explicit frmEqvHoursCalc(QWidget* parent = nullptr);

    // Read and written by the main window (the load import's transfer and
    // the loads windows' hours transfer). Setting them changes no box.
    std::array<double, 13> monthlyLoads{}; // kBtu, 1 January .. 12 December
    double fullLoad = 0;                   // kBtu/h
    double eqvHours = 0;                   // h

    // 0 Calculate, 1 Close, 2 Clear.
    void cmdEqvHours_Click(int index);
    // Receives the part-load factor of each calculation with a peak above 0.
    std::function<void(double)> partLoadFactorCalculated;

protected:
    void ShowValuesInUnits() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ClearValues();
    void SetCaptions();
    void CalculateEqvHours();
    bool PasteMonthlyLoads(int startMonth);

    QGroupBox* fraEqvHours = nullptr; // the frame of the calculator's rows
    std::array<QLineEdit*, 14> txtEqvHours{};
    std::array<QLabel*, 15> lblEqvHours{};
    std::array<QLabel*, 3> lblEqvHoursUnits{};
    std::array<QPushButton*, 3> cmdEqvHours{};
    std::array<NumericBox*, 14> m_boxes{};
};

} // namespace cvn::tools
