#pragma once
// Every input control of a window, found by walking its widget tree rather
// than by a list kept by hand: line edits, lists, spin boxes, check boxes and
// option buttons that have an objectName. Tests walk it to hold every input to
// its rule and its stale mark, so a box added to a page without either fails
// a test the day it arrives.

#include <QList>

class QWidget;

namespace cvn {

class NumericBox;
struct InputRule;

// In tree order, hidden pages included; each widget once.
QList<QWidget*> inputWidgets(const QWidget* root);

// The numeric box bound to an edit, if any (the box registers itself).
NumericBox* numericBoxOf(const QWidget* input);
// The rule that box was bound with, if any.
const InputRule* boundRule(const QWidget* input);

} // namespace cvn
