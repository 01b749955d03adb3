// The printer of a print command: the print dialog or the default printer.
#include "common/ui/Printers.h"

#include "common/ui/FilesInUse.h"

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
    bool chosen = false;
    if (printerAnswerer()) {
        chosen = printerAnswerer()(printer);
    } else if (!qEnvironmentVariableIsSet("CORVANE_TEST")) {
        QPrintDialog dialog(&printer, parent);
        chosen = dialog.exec() == QDialog::Accepted;
    }
    // Printed to a file, the print is an export: never onto a file an open window holds or uses.
    return chosen && !refusedAsInUse(parent, printer.outputFileName(), WriteKind::Export);
}

bool useDefaultPrinter(QWidget* parent, QPrinter& printer) {
    if (printerAnswerer())
        return printerAnswerer()(printer) &&
               !refusedAsInUse(parent, printer.outputFileName(), WriteKind::Export);
    if (qEnvironmentVariableIsSet("CORVANE_TEST")) return false;
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) return false;
    printer.setPrinterName(info.printerName());
    return printer.isValid() && !refusedAsInUse(parent, printer.outputFileName(), WriteKind::Export);
}

} // namespace cvn
