#pragma once
// The language font set-up that every child window and dialog runs when it
// loads: with a library whose language marker (resource 1101) is not exactly
// ".", the window and each of its controls take the face of the system's
// default user-interface font, so that Japanese, Chinese and Korean texts
// are drawn with a face that has their characters.

#include <QString>

class QLabel;
class QWidget;

namespace cvn::app {

// The face name of the default user-interface font.
QString defaultGuiFaceName();

// Applies the set-up to a window; returns false (and changes nothing) when
// the marker is ".". Sizes and styles of the fonts are kept.
bool applyLanguageFonts(QWidget* window);

// A one-line label whose text is wider than the label (a library's text in a
// face wider than the layout's) gets a smaller font, down to 6 points, so
// that the whole text shows.
void shrinkToFit(QLabel* label);

// The font character set of the user's locale (CORVANE_LCID or the locale):
// 136, 128, 129, 134 for 1028, 1041, 1042, 2052; 1 otherwise.
int LocalCharSet();

} // namespace cvn::app
