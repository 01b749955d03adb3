#pragma once
// Whether a window's close would lose anything: what its save would write,
// compared byte for byte with the file it would write it to. A window asks
// "Save ... before closing?" only when they differ, so a Calculate that gives
// the saved numbers again, or a run that was refused, asks nothing.

#include <QString>
#include <functional>

namespace cvn {

// Writes a window's file (and any file it writes beside it) to `path`;
// false when it could not.
using FileWrite = std::function<bool(const QString& path)>;

// True when `write`, run into a private folder under the file name of
// `path`, writes exactly the bytes of `path` and of every other file it
// writes beside it. False for a path that is not a regular file, and
// whenever the write fails: then the window asks as it always would.
// Nothing beside `path` is touched.
bool writesSameAsFile(const QString& path, const FileWrite& write);

// The close rule every window with a file follows: marked changes ask, unless
// the window's file (a name it was read from or saved to; empty for none)
// holds what its save would write.
bool asksBeforeClosing(bool markedChanged, const QString& file, const FileWrite& write);

} // namespace cvn
