#pragma once
// What the three calculator windows share: the hidden unit check box
// MetricCheck that the main window sets, the loading guard, the result box
// that shows the calculation and never stores what is typed into it, and
// the settings each makes on the main window when it becomes active.

#include "contracts/core/UnitSwitchWindow.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QWidget>
#include <functional>

namespace cvn::tools {

class CalculatorWindow : public QWidget, public UnitSwitchWindow {
    Q_OBJECT
public:
    explicit CalculatorWindow(QWidget* parent = nullptr);

    QCheckBox* MetricCheck() const { return m_metricCheck; }
    void setMetricCheck(int value) override;
    bool metric() const { return m_metricCheck->isChecked(); }

protected:
    using QWidget::metric; // the paint device's overload, beside ours
public:
    bool loadingFlag() const { return m_loading; }

    // Toolbar save and print and the File save and print commands disabled,
    // both Units items enabled with the window's unit system checked.
    void Form_Activate();

    // Runs once when the window is closed (the opener clears its open flag there).
    std::function<void()> onUnload;

protected:
    // The window shows its values in the other unit system; nothing is stored.
    virtual void ShowValuesInUnits() = 0;
    // Makes edit the result box: a number typed into it is replaced at once by
    // show(), other text stays until the box is left. Writes are quiet, so a
    // result outside any range can never start a recalculation.
    void makeResultBox(QLineEdit* edit, std::function<void()> show);
    static void writeQuietly(QLineEdit* edit, const QString& text);

    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    bool m_loading = false;

private:
    QCheckBox* m_metricCheck;
    QLineEdit* m_resultBox = nullptr;
    std::function<void()> m_showResult;
    bool m_unloaded = false;
};

// The text of a resource with ":" appended.
QString labelText(int id);

// A calculated value as the calculators show it, by its pattern: "--" for a
// value that is no number (infinite, or not a number), which no user is to
// read as a result. Every result a calculator window shows goes through it.
QString resultText(double value, QStringView pattern);

} // namespace cvn::tools
