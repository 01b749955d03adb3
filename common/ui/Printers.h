#pragma once
// The printer of a print command, chosen the same way by every window: the
// print dialog, or the default printer without a dialog. Tests answer both
// with a function that sets up the printer (for instance to a PDF file); a
// test run without one prints nothing.

#include <functional>

class QPrinter;
class QWidget;

namespace cvn {

using PrinterAnswerer = std::function<bool(QPrinter&)>;
void setPrinterAnswerer(PrinterAnswerer answerer);

// The print dialog; false when cancelled, or when printing to a file that
// an open window holds or uses (refused, said: common/ui/FilesInUse.h).
bool choosePrinter(QWidget* parent, QPrinter& printer);
// The default printer; false when the machine has none, or when it prints
// to a file that an open window holds or uses (refused, said).
bool useDefaultPrinter(QWidget* parent, QPrinter& printer);

} // namespace cvn
