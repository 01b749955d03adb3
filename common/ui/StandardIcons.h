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
// own style the icon is read once and kept; every call hands out a copy of
// its own, which draws as the style's fresh icon does. A widget with a style
// of its own asks that style every time.
QIcon standardIcon(const QWidget* widget, QStyle::StandardPixmap pixmap);

} // namespace cvn
