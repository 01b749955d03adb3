#pragma once
// The report preview window: the pages of a report as they print (drawn as
// they come into view), with commands to page, zoom, print and export to PDF. Not modal; every report
// shown opens one more window, which owns its report until it is closed.

#include "reports/core/ReportDatabase.h"
#include "reports/core/ReportDocument.h"

#include <QDialog>
#include <functional>
#include <memory>

class QAction;
class QLabel;
class QPrinter;

namespace cvn {

class ReportPageView;

class ReportPreviewWindow : public QDialog {
    Q_OBJECT
public:
    explicit ReportPreviewWindow(std::unique_ptr<ReportDocument> document, QWidget* parent = nullptr);
    ~ReportPreviewWindow() override;

    ReportDocument& document() { return *m_document; }
    int pageCount() const;

    // Prints every page on a printer (which may write a PDF file).
    bool printTo(QPrinter& printer);
    // Writes the report as a PDF file; on failure says so in a message box and
    // leaves the file as it was.
    bool exportPdf(const QString& path);

    // The rows of the report still to be written to its database: written
    // once the first page has been drawn (or before the report is printed or
    // exported, which wait for them). A write that fails is said, naming the
    // file, and closes the preview; closing the preview stops a write under
    // way, leaving the database as it was.
    void writeRowsAfterFirstPage(std::unique_ptr<ReportRowsWrite> write);
    // Whether the report's rows are in its database (true when it has none to write).
    bool rowsWritten() const { return !m_write || m_write->written(); }

public slots:
    void printReport();      // the print dialog, then the printer
    void exportPdfCommand(); // the save dialog, then the file

private:
    void updatePageLabel();
    // Waits for the rows to be written; false (said, the preview closing) when they were not.
    bool waitForRows();
    void rowsWriteEnded(bool ok, const QString& error);

    std::unique_ptr<ReportDocument> m_document;
    ReportPageView* m_preview = nullptr;
    QLabel* m_pageLabel = nullptr;
    std::unique_ptr<ReportRowsWrite> m_write;
    bool m_writeEnded = false;
    bool m_writeFailed = false;
};

// Shows a report in a new preview window (not modal) and returns the window;
// `rows` (when given) are written once its first page is drawn.
ReportPreviewWindow* showReportPreview(std::unique_ptr<ReportDocument> document, QWidget* parent = nullptr,
                                       std::unique_ptr<ReportRowsWrite> rows = {});

// The preview windows open now, oldest first.
QList<ReportPreviewWindow*> openReportPreviews();
// Tests: called with every preview window that opens.
using ReportPreviewObserver = std::function<void(ReportPreviewWindow&)>;
void setReportPreviewObserver(ReportPreviewObserver observer);

} // namespace cvn
