#pragma once
// The conductivity window's Diffusivity page: the soil's thermal diffusivity,
// typed or estimated from its conductivity, dry specific heat, dry density
// and moisture. It edits the test it is handed; the soil tables button runs
// the hook it is given.

#include "common/ui/NumericBox.h"
#include "conductivity/core/ConductivityTest.h"

#include <QObject>
#include <array>
#include <functional>
#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QWidget;

namespace cvn {

class ConductivityDiffusivityPane : public QObject {
public:
    // Builds the page's controls into page; messages are shown over owner.
    ConductivityDiffusivityPane(QWidget* page, conductivity::ConductivityTest& test, BoxContext context,
                                std::function<void()> showSoilTables, QWidget* owner);

    void SetDiffusivityPaneVariables();
    void SetDiffusivityPaneSwitchVariables();
    void FLAutoEntryCheck_Click();
    void CalculateThermalDiffusivity();
    // The estimator switch and the property rows as the test has them.
    void showEstimator();
    // After a completed run: the diffusivity and conductivity it gave.
    void showCalculated();
    // What a row's box and its unit caption show: 0 diffusivity, 1 soil
    // conductivity, 2 specific heat, 3 dry density, 4 moisture.
    QString shownValue(int row) const;
    QString shownUnits(int row) const;

private:
    void showDiffusivityBox();

    conductivity::ConductivityTest& m_test;
    BoxContext m_context;
    std::function<void()> m_showSoilTables;
    QWidget* m_owner;
    QLabel* m_title = nullptr;
    QCheckBox* m_flAuto = nullptr;
    std::array<QLabel*, 5> m_diffCaptions{}, m_diffUnits{};
    std::array<QLineEdit*, 5> m_diffBoxes{};
    std::array<NumericBox*, 5> m_diffBox{};
    // The diffusivity typed before the estimator was switched on in this
    // window: switched off again, the test holds it again.
    std::optional<double> m_typedDiffusivity;
};

} // namespace cvn
