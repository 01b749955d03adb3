#pragma once
// The style's standard icons for the windows' tool buttons, read once per
// process: the style reads an icon's pictures from its files at every call,
// and the loads, conductivity and browser windows ask for the same few icons
// each time one of them opens.

#include <QIcon>
#include <QStyle>

class QWidget;

namespace cvn {

// What widget->style()->standardIcon(pixmap) gives. With the application's
// own style the icon is kept, and later calls hand out the kept one (the same
// pictures); a widget with a style of its own (a style sheet) asks that style
// every time.
QIcon standardIcon(const QWidget* widget, QStyle::StandardPixmap pixmap);

} // namespace cvn
