#pragma once
// The language font set-up every chart window and its option dialogs share.

class QWidget;

namespace cvn {

// The language font set-up of every child window: with a library whose
// marker (resource 1101) is not ".", the window and its controls take the
// face of the default user-interface font (sizes and styles kept).
void applyModuleWindowFonts(QWidget* window);

} // namespace cvn
