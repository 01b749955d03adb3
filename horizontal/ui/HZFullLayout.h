#pragma once
// The horizontal window's full layout: the summary frame above the tabs, the
// input frame beside them with second copies of the main layout inputs, the
// length mode options and the second Calculate button; the switch between
// the compact and the full layout; and the red marks of the unit inlet rows.
// It takes what it needs from the window through HZFullLayoutParts.
#include "common/ui/ControlLookup.h"

#include <QSize>
#include <QString>

#include <array>
#include <functional>
#include <vector>

class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QWidget;

namespace cvn {
class NumericBox;
} // namespace cvn

namespace cvn::hz {

struct HorizontalDesign;
class HZFluidPage;
class HZLayoutPage;
class HZResultsPage;

// What the full layout reaches of its window: the window itself (parent of
// the frames' controls, where they are found by name), the design, the pages,
// the controls the window's own routines share with the layout, and the
// window's routines as hooks.
struct HZFullLayoutParts {
    QWidget& window;
    HorizontalDesign& design;
    const bool& settingUnits;
    HZResultsPage& results;
    HZFluidPage& fluid;
    HZLayoutPage& layout;
    // The window's boxes: the input frame's copies are twins of the pages' boxes.
    std::vector<NumericBox*>& boxes;
    // Filled by build(): the summary and input frames, the length mode
    // options, the second trench number, Calculate (1; 0 is the results
    // page's) and time graph buttons.
    std::array<QGroupBox*, 2>& topFrames;
    std::array<QRadioButton*, 2>& lengthModeOptions;
    QSpinBox*& trenchNumberUpDown;
    std::array<QPushButton*, 2>& calculateCommands;
    QPushButton*& timeGraphCommand;
    QLabel& progressLabel;

    std::function<bool()> metric;
    std::function<void()> markCalculationStale;
    std::function<void()> setAllUnits;
    std::function<void()> calculate;
    std::function<void()> showTimeGraph;
    // Hands the inlet temperatures to the loads window and shows its answer.
    std::function<void()> handInletTemperatures;
    std::function<void()> checkHeatPumpInletRange;
};

class HZFullLayout {
public:
    explicit HZFullLayout(HZFullLayoutParts parts);

    // The summary and input frames (after the pages, whose boxes the input
    // frame's copies twin).
    void build();
    void setCaptions();
    // The summary's lengths beside its temperatures where the window is wide
    // enough for both, else below them.
    void arrangeSummary();
    void showState();
    // The summary frame's copies of the results' length and temperature rows.
    void showSummary();
    // The unit inlet rows of the results and the summary: red for a mode
    // whose inlet temperature the loads window reports out of range.
    void colourInletRows();

    // Switches between the compact layout (the tabs alone) and the full layout.
    void switchLayout();
    bool full() const;
    // The window size of the layout shown.
    QSize layoutSize() const { return m_layoutSize; }
    // "Fixed Area" (0) or "Fixed Temperature" (1) chosen.
    void lengthModeChosen(int index);

private:
    NumericBox* twinBox(const QString& pageBox, QLineEdit* edit);
    template <typename T> T* control(const QString& objectName) const;
    ControlLookup m_controls;

    HZFullLayoutParts m_p;
    QSize m_layoutSize{1000, 760};
    QGridLayout* m_summaryGrid = nullptr;
    bool m_summaryStacked = false;
};

} // namespace cvn::hz
