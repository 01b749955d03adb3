#pragma once
// Keys a desktop user expects of a window, whatever holds the focus inside
// it: Ctrl+Tab and Ctrl+Shift+Tab turn the pages of its set of pages (ahead
// of the main window's own use of them, which switches the child windows),
// and Escape is the window's Cancel, or closes a window without one (its
// frame asks what closing asks). A key pressed in a list that is open, in a
// dialog or in another window is theirs.

class QAbstractButton;
class QTabWidget;
class QWidget;

namespace cvn {

// Ctrl+Tab shows the next enabled page, Ctrl+Shift+Tab the one before it,
// round from the last to the first, while the focus is in window: of the set
// of pages the focus is in, else of the window's outermost set of pages. A
// window without pages leaves the keys to its frame.
void turnPagesWithCtrlTab(QWidget* window);
// The pages Ctrl+Tab turns in window now; none in a window without pages.
QTabWidget* pagesTurnedByCtrlTab(QWidget* window);

// Escape clicks the window's Cancel (a button named so, cmdCancel or
// LOCancelCommand, shown and enabled) while the focus is in the window; a
// window with no Cancel shown leaves Escape to the control that has it.
void escapeClicksCancel(QWidget* window);
// The Cancel that Escape clicks in window now; none without one shown.
QAbstractButton* cancelOf(QWidget* window);
// Escape closes a window that has no Cancel and nothing to cancel (a graph,
// the designer's details): its frame asks what closing asks.
void escapeCloses(QWidget* window);
// Whether Escape closes window (escapeCloses was called for it).
bool escapeClosesIn(const QWidget* window);

} // namespace cvn
