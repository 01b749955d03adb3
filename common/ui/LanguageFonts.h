#pragma once
// The language font set-up that every child window and dialog runs when it
// loads: with a library whose language marker (resource 1101) is not exactly
// ".", the window and each of its controls take the face of the system's
// default user-interface font, so that Japanese, Chinese and Korean texts
// are drawn with a face that has their characters.

#include <QString>

class QLabel;
class QWidget;

namespace cvn {

// The face name of the default user-interface font.
QString defaultGuiFaceName();

// Applies the set-up to a window; returns false (and changes nothing) when
// the marker is ".". Sizes and styles of the fonts are kept.
bool applyLanguageFonts(QWidget* window);

// A one-line label whose text is wider than the label (a library's text in a
// face wider than the layout's) gets a smaller font, down to 6 points, so
// that the whole text shows.
void shrinkToFit(QLabel* label);

// A window laid out at fixed places: when its one-line labels, check boxes
// and option buttons need more width than they were given (a language with
// longer words), every control placed by hand is widened and moved right by
// the same factor (at most maxFactor), the window with them. Returns the
// factor used (1 when everything fits).
double widenToFitTexts(QWidget* window, double maxFactor = 1.8);

// Font character set of a Windows locale id: 1028 -> 136 (Big5), 1041 -> 128
// (Shift-JIS), 1042 -> 129 (Hangul), 2052 -> 134 (GB2312), any other -> 1.
inline int charSetOfLocale(int lcid) {
    switch (lcid) {
    case 1028:
        return 136;
    case 1041:
        return 128;
    case 1042:
        return 129;
    case 2052:
        return 134;
    default:
        return 1;
    }
}

// The font character set of the user's locale (CORVANE_LCID or the locale).
int LocalCharSet();

} // namespace cvn
