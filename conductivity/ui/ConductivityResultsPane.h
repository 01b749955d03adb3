#pragma once
// The conductivity window's Results page: the results of the last run, the
// data-quality marks and their thresholds, the calculation interval and the
// Calculate and Graph commands. It edits the test it is handed and tells
// the window through the two commands; the window shows the test's state.

#include "common/ui/NumericBox.h"
#include "conductivity/core/ConductivityTest.h"

#include <QObject>
#include <array>
#include <functional>
#include <vector>

class QCheckBox;
class QLabel;
class QPushButton;
class QWidget;

namespace cvn {

class ConductivityResultsPane : public QObject {
public:
    struct Commands {
        std::function<void()> calculate; // Calculate
        std::function<void()> graph;     // the graph window
    };
    // Builds the page's controls into page; the boxes store into test.
    ConductivityResultsPane(QWidget* page, conductivity::ConductivityTest& test, BoxContext context,
                            Commands commands, QObject* owner);

    void SetResultsPaneVariables();
    void SetResultsPaneUnits();
    QString resultValueText(int row) const;
    QString resultUnitText(int row) const;
    // The interval boxes show the test's interval again.
    void showIntervals();
    // The Calculate button carries the stale mark, or not.
    void showStale(bool stale);
    QPushButton* calculateButton() const { return m_calculate; }
    // Whether the graph data file is to be written at each calculation.
    bool saveGraphData() const;
    // What the interval boxes show: 0 the start, 1 the end.
    QString intervalText(int i) const;
    // What the threshold boxes show, in the order the page lists them: power
    // deviation, power variation, temperature, flow rate, slope stability,
    // water flow test.
    std::array<QString, 6> thresholdTexts() const;

private:
    conductivity::ConductivityTest& m_test;
    BoxContext m_context;
    Commands m_commands;
    std::array<QLabel*, 7> m_resultValues{}, m_resultUnits{};
    QLabel* m_lengthUsedValue = nullptr; // the bore length the results were worked out over
    QLabel* m_lengthUsedUnits = nullptr;
    QLabel* m_notComputedNote = nullptr; // why the diffusivity and resistance have no value
    std::array<QLabel*, 4> m_picPower{}, m_picSlope{};
    std::array<QLabel*, 2> m_picTemperature{}, m_picFlow{};
    QPushButton* m_calculate = nullptr;
    QCheckBox* m_saveGraphData = nullptr;
    std::array<NumericBox*, 2> m_intervalBox{};
    std::vector<NumericBox*> m_thresholdBoxes;
};

} // namespace cvn
