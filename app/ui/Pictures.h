#pragma once
// The pictures stored with the main window's own windows: the product
// picture, the maker's and the distributor's logos, the second logo shown
// with the Japanese library, the toolbar pictures and the program icon.
// They are drawn rather than read from files, so they exist even when no
// language library or data folder is present.

#include <QIcon>
#include <QImage>
#include <QString>

namespace cvn::app::pictures {

QImage productPicture(int width, int height);  // splash 250 x 175, about 109 x 76
QImage makerLogo(int width, int height);       // splash 92 x 54, about 110 x 63
QImage distributorLogo(int width, int height); // splash 75 x 40, about 91 x 48
QImage secondLogo();                           // 74 x 53
// The picture of a toolbar button, by the button's tag.
QIcon toolbarIcon(const QString& tag);
QIcon programIcon();

} // namespace cvn::app::pictures
