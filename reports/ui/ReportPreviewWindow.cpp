// The report preview window: paging, zoom, print and PDF export.
#include "reports/ui/ReportPreviewWindow.h"

#include "common/core/Folders.h"
#include "common/core/Resources.h"
#include "common/ui/FilesInUse.h"
#include "common/ui/MessageBox.h"
#include "common/ui/Printers.h"
#include "reports/ui/ReportPageView.h"

#include <QDir>
#include <QLabel>
#include <QPageLayout>
#include <QPageSize>
#include <QPointer>
#include <QPrinter>
#include <QRegularExpression>
#include <QToolBar>
#include <QVBoxLayout>

namespace cvn {

namespace {

QList<QPointer<ReportPreviewWindow>>& previews() {
    static QList<QPointer<ReportPreviewWindow>> list;
    return list;
}

ReportPreviewObserver& observer() {
    static ReportPreviewObserver o;
    return o;
}

// The preview's own commands in the language the program runs in (the
// language libraries carry no texts for them).
enum class PreviewText { Print, ExportPdf, First, Previous, Next, Last, ZoomIn, ZoomOut, FitWidth, Close };

QString previewText(PreviewText t) {
    static const char* const english[] = {"Print...", "Export PDF...", "First",    "Previous",  "Next",
                                          "Last",     "Zoom In",       "Zoom Out", "Fit Width", "Close"};
    static const char* const japanese[] = {
        "印刷...", "PDF エクスポート...", "最初",  "前へ", "次へ", "最後", "拡大",
        "縮小",    "幅に合わせる",        "閉じる"};
    static const char* const spanish[] = {"Imprimir...",      "Exportar PDF...", "Primera", "Anterior",
                                          "Siguiente",        "Última",          "Acercar", "Alejar",
                                          "Ajustar al ancho", "Cerrar"};
    static const char* const chinese[] = {"打印...",  "导出 PDF...", "第一页", "上一页",   "下一页",
                                          "最后一页", "放大",        "缩小",   "适合宽度", "关闭"};
    static const char* const korean[] = {
        "인쇄...", "PDF 내보내기...", "처음", "이전", "다음", "마지막", "확대",
        "축소",    "너비에 맞춤",     "닫기"};
    const char* const* table = english;
    switch (loadedResourceLcid()) {
    case 1041:
        table = japanese;
        break;
    case 3082:
    case 1034:
        table = spanish;
        break;
    case 2052:
    case 1028:
        table = chinese;
        break;
    case 1042:
        table = korean;
        break;
    default:
        break;
    }
    return QString::fromUtf8(table[int(t)]);
}

// The window's title: the report's own title; a layout's stored caption is
// a design placeholder ("*Borehole Project Report") and never shows.
QString previewTitle(const ReportLayout& layout) {
    if (!layout.tag.isEmpty()) return layout.tag;
    QString caption = layout.caption;
    if (caption.startsWith(QLatin1Char('*'))) caption.remove(0, 1);
    return caption;
}

void preparePrinter(QPrinter& printer, ReportDocument& document) {
    printer.setFullPage(true);
    printer.setPageLayout(QPageLayout(
        QPageSize(QSizeF(document.paperWidth() / 1440.0, document.paperHeight() / 1440.0), QPageSize::Inch),
        QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    printer.setDocName(document.layout().tag);
}

} // namespace

ReportPreviewWindow::ReportPreviewWindow(std::unique_ptr<ReportDocument> document, QWidget* parent)
    : QDialog(parent, Qt::Window), m_document(std::move(document)) {
    setObjectName(QStringLiteral("ReportPreviewWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setWindowTitle(previewTitle(m_document->layout()));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("ReportToolBar"));
    layout->addWidget(bar);
    m_preview = new ReportPageView(*m_document, this);
    m_preview->setObjectName(QStringLiteral("ReportPreview"));
    layout->addWidget(m_preview, 1);
    connect(m_preview, &ReportPageView::previewChanged, this, &ReportPreviewWindow::updatePageLabel);

    auto add = [&](const QString& name, const QString& text, auto slot) {
        QAction* a = bar->addAction(text);
        a->setObjectName(name);
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    add(QStringLiteral("PrintAction"), previewText(PreviewText::Print), &ReportPreviewWindow::printReport);
    add(QStringLiteral("ExportPdfAction"), previewText(PreviewText::ExportPdf),
        &ReportPreviewWindow::exportPdfCommand);
    bar->addSeparator();
    add(QStringLiteral("FirstPageAction"), previewText(PreviewText::First), [this] {
        m_preview->setCurrentPage(1);
        updatePageLabel();
    });
    add(QStringLiteral("PreviousPageAction"), previewText(PreviewText::Previous), [this] {
        m_preview->setCurrentPage(m_preview->currentPage() - 1);
        updatePageLabel();
    });
    add(QStringLiteral("NextPageAction"), previewText(PreviewText::Next), [this] {
        m_preview->setCurrentPage(m_preview->currentPage() + 1);
        updatePageLabel();
    });
    add(QStringLiteral("LastPageAction"), previewText(PreviewText::Last), [this] {
        m_preview->setCurrentPage(m_preview->pageCount());
        updatePageLabel();
    });
    m_pageLabel = new QLabel(this);
    m_pageLabel->setObjectName(QStringLiteral("PageLabel"));
    bar->addWidget(m_pageLabel);
    bar->addSeparator();
    add(QStringLiteral("ZoomInAction"), previewText(PreviewText::ZoomIn), [this] { m_preview->zoomIn(); });
    add(QStringLiteral("ZoomOutAction"), previewText(PreviewText::ZoomOut), [this] { m_preview->zoomOut(); });
    add(QStringLiteral("FitWidthAction"), previewText(PreviewText::FitWidth),
        [this] { m_preview->fitToWidth(); });
    bar->addSeparator();
    add(QStringLiteral("CloseAction"), previewText(PreviewText::Close), &QWidget::close);

    const ReportLayout& l = m_document->layout();
    if (l.windowWidth > 0 && l.windowHeight > 0)
        resize(l.windowWidth / 15, l.windowHeight / 15);
    else
        resize(900, 700);
    previews().append(this);
    updatePageLabel();
}

ReportPreviewWindow::~ReportPreviewWindow() {
    if (m_write) {
        // Stopped and waited for here: nothing is said of it any more.
        m_write->whenDone(nullptr, {});
        m_write.reset();
    }
    previews().removeAll(QPointer<ReportPreviewWindow>(this));
    previews().removeAll(QPointer<ReportPreviewWindow>());
}

int ReportPreviewWindow::pageCount() const {
    return m_document->pageCount();
}

void ReportPreviewWindow::updatePageLabel() {
    const int count = m_preview->pageCount();
    m_pageLabel->setText(QStringLiteral(" %1 / %2 ").arg(m_preview->currentPage()).arg(count));
    // Wide enough for the last page's number, so the label never cuts it.
    const QString widest = QStringLiteral(" %1 / %1 ").arg(count);
    m_pageLabel->setMinimumWidth(m_pageLabel->fontMetrics().horizontalAdvance(widest) + 4);
}

void ReportPreviewWindow::writeRowsAfterFirstPage(std::unique_ptr<ReportRowsWrite> write) {
    m_write = std::move(write);
    m_writeEnded = m_writeFailed = false;
    if (!m_write) return;
    m_write->whenDone(this, [this](bool ok, const QString& error) { rowsWriteEnded(ok, error); });
    ReportRowsWrite* started = m_write.get();
    connect(
        m_preview, &ReportPageView::pageDrawn, this,
        [this, started] {
            if (m_write.get() == started) m_write->start();
        },
        Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
}

bool ReportPreviewWindow::waitForRows() {
    if (!m_write) return true;
    QString error;
    const bool ok = m_write->wait(&error);
    rowsWriteEnded(ok, error);
    return ok;
}

void ReportPreviewWindow::rowsWriteEnded(bool ok, const QString& error) {
    if (m_writeEnded) return;
    m_writeEnded = true;
    m_writeFailed = !ok;
    if (ok) return;
    MsgBox(this,
           error + QStringLiteral("\n\n") +
               ProgramText(19610, QStringLiteral("The report preview has been closed: the report is not "
                                                 "complete without its database.")),
           vbExclamation);
    close();
}

bool ReportPreviewWindow::printTo(QPrinter& printer) {
    if (!waitForRows()) return false;
    preparePrinter(printer, *m_document);
    // Printed to a PDF file: the export's file, whose text layer reads as printed.
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
        return m_document->exportPdf(printer.outputFileName());
    return m_document->print(printer);
}

void ReportPreviewWindow::printReport() {
    if (!waitForRows()) return;
    QPrinter printer(QPrinter::HighResolution);
    preparePrinter(printer, *m_document);
    if (!choosePrinter(this, printer)) return;
    // Printed to a PDF file: a failure names the file, as the export's does.
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        exportPdf(printer.outputFileName());
        return;
    }
    if (!printTo(printer))
        MsgBox(this, ProgramText(19221, QStringLiteral("The report could not be printed.")), vbExclamation);
}

bool ReportPreviewWindow::exportPdf(const QString& path) {
    if (!waitForRows()) return false;
    QString error;
    if (m_document->exportPdf(path, &error)) return true;
    MsgBox(this,
           ProgramText(19222, QStringLiteral("The report could not be exported to %1: %2"))
               .arg(QDir::toNativeSeparators(path), error),
           vbExclamation);
    return false;
}

void ReportPreviewWindow::exportPdfCommand() {
    if (!waitForRows()) return;
    QString name = m_document->layout().tag;
    name.replace(QRegularExpression(QStringLiteral("[\\\\/:*?\"<>|]")), QStringLiteral("_"));
    if (name.trimmed().isEmpty()) name = QStringLiteral("Report");
    const QString path = chooseExportFile(this, ProgramText(19223, QStringLiteral("Export PDF")),
                                          QStringLiteral("PDF Files (*.pdf)|*.pdf"),
                                          joinPath(documentsPath(), name + QStringLiteral(".pdf")));
    if (path.isEmpty()) return;
    exportPdf(path);
}

ReportPreviewWindow* showReportPreview(std::unique_ptr<ReportDocument> document, QWidget* parent,
                                       std::unique_ptr<ReportRowsWrite> rows) {
    auto* window = new ReportPreviewWindow(std::move(document), parent);
    if (rows) window->writeRowsAfterFirstPage(std::move(rows));
    window->show();
    // The preview the user asked for comes to the front.
    window->raise();
    window->activateWindow();
    if (observer()) observer()(*window);
    return window;
}

QList<ReportPreviewWindow*> openReportPreviews() {
    QList<ReportPreviewWindow*> list;
    for (const auto& p : previews())
        if (p) list.append(p.data());
    return list;
}

void setReportPreviewObserver(ReportPreviewObserver o) {
    observer() = std::move(o);
}

} // namespace cvn
