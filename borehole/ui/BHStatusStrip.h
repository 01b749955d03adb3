#pragma once
// The borehole window's status strip: the nine link lights, the Metric On/Off
// switch, the calculation's two progress labels and bars, the range warning,
// the Cancel button of the by-year runs and the by-year progress label. The
// strip builds its own controls (named as the window's layout names them);
// the window places the strip and hands its controls to the parts that use
// them.

#include <array>

class QCheckBox;
class QFrame;
class QHBoxLayout;
class QLabel;
class QProgressBar;
class QPushButton;
class QWidget;

namespace cvn {

struct BHStatusStrip {
    QFrame* frame = nullptr; // picStatus
    QHBoxLayout* layout = nullptr;
    std::array<QLabel*, 9> linkLights{};     // imgLinkLight_0 … _8; _6 (not linked) shown
    QCheckBox* metric = nullptr;             // MetricCheck
    std::array<QLabel*, 2> calcProgress{};   // CACalcProgressLabel_0, _1
    std::array<QProgressBar*, 2> progress{}; // pbrGFunction_0, _1
    QLabel* rangeError = nullptr;            // rangeErrorLbl, in red
    QPushButton* cancel = nullptr;           // cmdCancelHrly
};

// Builds the strip under parent, every control but the metric switch and the
// not-linked light hidden.
BHStatusStrip buildStatusStrip(QWidget* parent);

// The by-year graph's progress bar (CAProgressLabel), a blue label of the given
// width at the strip's end, for a calculation side that brings none.
QLabel* addByYearProgressLabel(BHStatusStrip& strip, int widthPx);

} // namespace cvn
