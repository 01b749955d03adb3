#pragma once
// The horizontal window's full layout: the summary frame above the tabs, the
// input frame beside them with second copies of the main layout inputs, the
// length mode options and the second Calculate button; the switch between
// the compact and the full layout; and the red marks of the unit inlet rows.
// It takes what it needs from the window through HZFullLayoutParts and keeps
// the controls it builds in HZFullLayoutControls.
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
// the frames' controls, and resized with the layout), the design, the pages
// (whose captions and results the frames copy), the controls the window's
// own routines share with the layout, and the window's routines as hooks.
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

// The controls the full layout builds, besides those it hands the window.
// Items are named after the controls' objectNames ("CATopLabel_2").
struct HZFullLayoutControls {
    // One block of the summary: its heading, its COOLING and HEATING heads
    // and two rows of a caption and the cooling and heating values.
    struct Block {
        QLabel* heading = nullptr;
        std::array<QLabel*, 2> top{};
        std::array<std::array<QLabel*, 3>, 2> rows{}; // [row][caption, cooling, heating]
    };
    // HZTitleLabel_0 and CATopLabel_2/3 above the unit inlet (5 to 7) and
    // outlet rows; HZTitleLabel_1 and CATopLabel_4/5 above the total and
    // trench length rows (3 to 5).
    Block temperatures, lengths;
    // HZTitleLabel_2 to _4: the calculations, the design method, the configuration.
    QLabel *calculationsTitle = nullptr, *designMethodTitle = nullptr, *configurationTitle = nullptr;
    // The input frame's copies of the pages' rows (FLInletTempLabel_2/3 and so on).
    std::array<QLabel*, 2> inletLabel{}, inletUnitsLabel{};
    // The trench separation, depth and width (3 to 5) and the number of trenches (7).
    std::array<QLabel*, 4> separationLabel{};
    std::array<QLineEdit*, 4> separationText{};
    // The slab's total depth and pipe spacing.
    std::array<QLabel*, 2> slabLabel{};
    std::array<QLineEdit*, 2> slabText{};
    std::array<QLabel*, 2> pipeLinesLabel{}; // caption, the pipe lines
    std::array<QLabel*, 2> fixedAreaLabel{};
    std::array<QLineEdit*, 2> fixedAreaText{};
    QLabel *timeLabel = nullptr, *timeUnitsLabel = nullptr;
    QLineEdit* timeText = nullptr;
    std::array<QLabel*, 2> hybridModeLabel{};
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
    // The prediction time and the load balance are the commercial view's.
    void applyView(bool residential);
    // Greys the summary's results of the side that does not control the design.
    void highlightControllingSide(int otherMode);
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
    NumericBox* twinBox(QLineEdit* pageBox, QLineEdit* edit);
    void buildSummary();
    void buildInputs();

    HZFullLayoutParts m_p;
    HZFullLayoutControls m_c;
    QSize m_layoutSize{1000, 760};
    QGridLayout* m_summaryGrid = nullptr;
    bool m_summaryStacked = false;
};

} // namespace cvn::hz
