#pragma once
// Every input control of a window, found by walking its widget tree rather
// than by a list kept by hand: line edits, text boxes (notes), lists, spin
// boxes, check boxes and option buttons that have an objectName. Tests walk it to hold every input to
// its rule and its stale mark, so a box added to a page without either fails
// a test the day it arrives.

#include <QList>

#include <functional>

class QWidget;

namespace cvn {

class NumericBox;
struct InputRule;

// In tree order, hidden pages included; each widget once.
QList<QWidget*> inputWidgets(const QWidget* root);

// The numeric box bound to an edit, if any (the box registers itself).
NumericBox* numericBoxOf(const QWidget* input);
// The rule that box was bound with, or that a RuleGuard holds over the
// input, if any.
const InputRule* boundRule(const QWidget* input);

// Binds every input of a design window to the design's marks, so that an
// input added to a page cannot leave results current or the design saved.
// `changed(informationOnly)` runs when the user changes an input: true for
// an input `isInformation` names (the project information, which enters no
// calculation: the design is unsaved, its results stay), false for any other
// (results stale, design unsaved). Inputs `isExempt` names are skipped:
// choices of what is shown, not of the design. Only user actions count
// (typing, a list entry chosen, a button pressed, a spin box stepped or
// typed and left, a list row clicked, a text box typed into), never what the
// window writes into its controls. Buttons mark on press, before their handler runs, so a
// handler that recalculates leaves its new results current.
void watchDesignInputs(QWidget* root, std::function<void(bool informationOnly)> changed,
                       std::function<bool(const QWidget*)> isInformation,
                       std::function<bool(const QWidget*)> isExempt = {});

// Calls `changed` at every change of an input of root, by the user or by the
// window's own code, `pressed` when one of its buttons is pressed and
// `clicked` once the click is handled (either may be empty): for a window
// that shows what follows from its data (results state, unsaved changes)
// again after each, never marking anything itself.
void onEveryChange(QWidget* root, const std::function<void()>& changed, const std::function<void()>& pressed,
                   const std::function<void()>& clicked);

} // namespace cvn
