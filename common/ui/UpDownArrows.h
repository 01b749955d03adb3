#pragma once
// An up-down beside a label that shows the value: only its arrows are shown,
// so the value is read in one place, with the label's decimals, and never a
// rounded twin of it beside the label.

#include <QAbstractSpinBox>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <algorithm>
#include <cmath>

namespace cvn {

inline void showArrowsOnly(QAbstractSpinBox* box) {
    if (!box) return;
    if (auto* edit = box->findChild<QLineEdit*>()) edit->setVisible(false);
    QStyleOptionSpinBox option;
    option.initFrom(box);
    option.rect = QRect(0, 0, 100, box->sizeHint().height());
    option.subControls = QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown | QStyle::SC_SpinBoxFrame;
    option.buttonSymbols = box->buttonSymbols();
    option.frame = box->hasFrame();
    const QRect up = box->style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxUp, box);
    box->setFixedWidth(100 - up.left() + 2);
}

// The value a label shows after an arrow of its up-down moved the box to
// boxValue: the next whole number from the shown value in the arrow's
// direction (2.8 goes up to 3 and down to 2, 3 up to 4), so that the box,
// which holds whole numbers, then holds what the label shows.
inline double arrowStep(double shown, int boxValue) {
    const bool whole = shown == std::floor(shown);
    if (boxValue > shown) return whole ? shown + 1 : std::ceil(shown);
    if (boxValue < shown) return whole ? shown - 1 : std::floor(shown);
    return boxValue;
}

// The same step for a label whose value has a lowest value (its rule's
// minimum in the unit shown, such as 2.78 °C for 5 °F): a step below it stops
// at it, so the lowest value (often the default) can always be reached again.
inline double arrowStep(double shown, int boxValue, double lowest) {
    return std::max(arrowStep(shown, boxValue), lowest);
}

// That lowest value for a rule's minimum and the value held (both in the
// unit shown): the minimum, or the value held when it is lower, so that no
// arrow pushes a value past what the design held.
inline double arrowLowest(double minimum, double held) {
    return std::min(minimum, held);
}

// The box minimum that lets the arrows reach the lowest value: the whole
// number at or below it.
inline int arrowMinimum(double lowest) {
    return static_cast<int>(std::floor(lowest));
}

} // namespace cvn
