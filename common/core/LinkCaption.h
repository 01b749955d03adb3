#pragma once
// The caption a loads window takes when it is linked to a design window.

#include <QString>

namespace cvn {

// What follows the first dash of a design window's caption, without the one
// blank after the dash ("Borehole Design Project - House" gives "House");
// a caption without a dash is its own tail.
QString captionTail(const QString& caption);

// The loads window's title, " - " and the design caption's tail:
// "Zone Manager - House".
QString LinkCaption(const QString& loadsTitleText, const QString& designCaption);

} // namespace cvn
