// Pictures the tests keep for a look by eye, written as PNG files the quick
// way: rows unfiltered and deflated at zlib's fastest level. Qt's writer has
// libpng try every row filter on every row, which costs several times the
// deflate itself for pictures of windows and pages that no test reads back.
// The writer is compiled once, optimised, in the test entry point's library:
// the test programs that call it are compiled with little or no
// optimisation, where its loops over every pixel took several times as long.
#pragma once

#include <QImage>
#include <QString>

namespace cvn::test {

// Writes `picture` to `path` as an 8-bit PNG file, every pixel as it is:
// grey where every pixel is, with an alpha channel only where a pixel is not
// opaque (pages of text and most windows are grey and opaque, a third or a
// quarter of the bytes to deflate). False when it cannot be written.
bool saveQuickPng(const QImage& picture, const QString& path);

} // namespace cvn::test
