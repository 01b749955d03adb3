#pragma once
// The texts of the language library loaded at start-up, fetched by number:
// the face of Resources.h that the folders, the input rules and the runtime
// errors take their words from.

#include <QString>

namespace cvn {

// The text of a resource id; "Error : No Local Data" when no library is
// loaded. An id without a text raises error 326 (resource not found).
QString GetResourceText(int id);
// The text, or an empty string when the id has none (for optional texts).
QString ResourceTextOr(int id, const QString& fallback = QString());
// A text the program itself added to the libraries (ids from 15000): the
// library's text, or the English given here when no library is loaded or
// the library lacks the id.
QString ProgramText(int id, const QString& english);

} // namespace cvn
