#pragma once
// The one place that knows every file the open windows of the program hold
// or use: each window says which files it holds as its own
// (HoldsClaimedFiles, common/core/FileClaim.h) and which it runs on without
// saving them (UsesFiles, common/core/KnownFiles.h); the windows open now
// are asked. The main window installs it as the finder every save, export
// and open asks (common/ui/FilesInUse.h).

#include "common/ui/FilesInUse.h"

namespace cvn {

// The open window, other than the one `writer` lies in (the widget itself or
// its nearest parent that holds or uses files; none: every open window),
// that holds `path` as its own file, else (with `usedToo`) one that uses it.
std::optional<WindowWithFile> openWindowWithFile(const QString& path, const QWidget* writer, bool usedToo);

} // namespace cvn
