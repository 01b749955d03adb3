// The printer of a print command: the print dialog or the default printer.
#include "common/ui/Printers.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace cvn {

namespace {

PrinterAnswerer& printerAnswerer() {
    static PrinterAnswerer answerer;
    return answerer;
}

} // namespace

void setPrinterAnswerer(PrinterAnswerer answerer) {
    printerAnswerer() = std::move(answerer);
}

bool choosePrinter(QWidget* parent, QPrinter& printer) {
    if (printerAnswerer()) return printerAnswerer()(printer);
    if (qEnvironmentVariableIsSet("CORVANE_TEST")) return false;
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

bool useDefaultPrinter(QPrinter& printer) {
    if (printerAnswerer()) return printerAnswerer()(printer);
    if (qEnvironmentVariableIsSet("CORVANE_TEST")) return false;
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) return false;
    printer.setPrinterName(info.printerName());
    return printer.isValid();
}

} // namespace cvn
