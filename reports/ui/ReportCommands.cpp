// The commands that show the project, zone, finance and comparison reports.
#include "reports/ui/ReportCommands.h"

#include "common/ui/MessageBox.h"
#include "contracts/core/FinanceReportSource.h"
#include "contracts/core/PipingReportSource.h"
#include "contracts/core/ProjectReportSource.h"
#include "contracts/core/ZoneReportSource.h"
#include "reports/core/ReportPreparation.h"
#include "reports/core/ReportText.h"
#include "reports/ui/ReportHost.h"
#include "reports/ui/ReportPreviewWindow.h"
#include "reports/ui/frmFinanceOptions.h"
#include "reports/ui/frmPROptions.h"
#include "reports/ui/frmZNOptions.h"

#include <QPointer>

namespace cvn {

namespace {

// Shows what went wrong while a report was prepared; true when a report can be shown.
bool reportPrepared(const ReportPreparation& prepared, bool reportMissingMember,
                    bool reportAnyFillError = false) {
    QWidget* parent = reportHost().mainWindow();
    if (!prepared.notCalculated.isEmpty()) {
        MsgBox(parent, prepared.notCalculated, vbExclamation);
        return false;
    }
    if (!prepared.databaseNotice.isEmpty()) MsgBox(parent, prepared.databaseNotice, vbInformation);
    if (!prepared.databaseError.isEmpty()) {
        MsgBox(parent, prepared.databaseError, vbExclamation);
        return false;
    }
    if (prepared.fillError) {
        const int n = prepared.fillError->number();
        // A window the report reads from that is gone (91) is said too: the
        // user would otherwise wait for a report that never comes.
        if (reportAnyFillError || n == ErrOutOfMemory || n == ErrObjectNotSet ||
            (reportMissingMember && n == ErrMissingMember))
            ShowErrorMessage(parent, prepared.fillError->messageText());
        return false;
    }
    return prepared.document != nullptr;
}

} // namespace

ReportPreviewWindow* ShowBoreholeReport(ProjectReportKind kind, BoreholeReportSource& window) {
    const ReportHost& host = reportHost();
    // The rows go into the report database once the first page shows.
    ReportPreparation prepared =
        prepareBoreholeReport(kind, window, host.reportLogo(), host.mainWindowHeight(), RowsWrite::Later);
    const bool reportMissingMember = kind != ProjectReportKind::BHShort && kind != ProjectReportKind::BH;
    if (!reportPrepared(prepared, reportMissingMember)) return nullptr;
    return showReportPreview(std::move(prepared.document), host.mainWindow(), std::move(prepared.rowsWrite));
}

ReportPreviewWindow* ShowBoreholeReportForOption(int printOption, BoreholeReportSource& window) {
    const auto kind = boreholeReportForOption(printOption, reportHost().residentialView());
    return kind ? ShowBoreholeReport(*kind, window) : nullptr;
}

ReportPreviewWindow* ShowHorizontalReport(ProjectReportKind kind, HorizontalReportSource& window) {
    const ReportHost& host = reportHost();
    ReportPreparation prepared =
        prepareHorizontalReport(kind, window, host.reportLogo(), host.mainWindowHeight());
    // Every failure is said: the user should not wait for a report that never comes.
    if (!reportPrepared(prepared, true, true)) return nullptr;
    return showReportPreview(std::move(prepared.document), host.mainWindow());
}

ReportPreviewWindow* ShowSurfaceWaterReport(ProjectReportKind kind, SurfaceWaterReportSource& window) {
    const ReportHost& host = reportHost();
    ReportPreparation prepared =
        prepareSurfaceWaterReport(kind, window, host.reportLogo(), host.mainWindowHeight());
    if (!reportPrepared(prepared, true, true)) return nullptr;
    return showReportPreview(std::move(prepared.document), host.mainWindow());
}

ReportPreviewWindow* ShowZoneReport(ZoneReportKind kind, ZoneReportSource& window) {
    const ReportHost& host = reportHost();
    ReportPreparation prepared = prepareZoneReport(kind, window, host.reportLogo());
    if (!reportPrepared(prepared, false)) return nullptr;
    return showReportPreview(std::move(prepared.document), host.mainWindow());
}

void PrintLoadsReport(ZoneReportSource& window) {
    {
        frmZNOptions dialog(window, reportHost().mainWindow());
        runReportDialog(dialog);
    }
    const int option = window.LOPrintOption();
    if (option < 1 || option > 5) return;
    ShowZoneReport(static_cast<ZoneReportKind>(option), window);
}

ReportPreviewWindow* ShowFinanceReport(FinanceReportKind kind, FinanceReportSource& window) {
    const ReportHost& host = reportHost();
    ReportPreparation prepared = prepareFinanceReport(kind, window, host.reportLogo());
    // Every failure is said: a value that is no number names itself, and the
    // user should not wait for a report that never comes.
    if (!reportPrepared(prepared, true, true)) return nullptr;
    return showReportPreview(std::move(prepared.document), host.mainWindow());
}

void PrintFinanceReport(FinanceReportSource& window) {
    {
        frmFinanceOptions dialog(window, reportHost().mainWindow());
        runReportDialog(dialog);
    }
    const auto kind = financeReportForOption(window.FIPrintOption());
    if (kind) ShowFinanceReport(*kind, window);
}

ReportPreviewWindow* ShowPipingReport(PipingReportSource& window) {
    // One piping report at a time: a second print replaces the first.
    static QPointer<ReportPreviewWindow> shown;
    const ReportHost& host = reportHost();
    ReportPreparation prepared = preparePipingReport(window, host.reportLogo());
    if (prepared.fillError) {
        if (prepared.fillError->number() == ErrOutOfMemory)
            ShowErrorMessage(host.mainWindow(), prepared.fillError->messageText());
        else
            MsgBox(host.mainWindow(), prepared.fillError->description());
    }
    if (!prepared.document) return nullptr;
    if (shown) shown->close();
    shown = showReportPreview(std::move(prepared.document), host.mainWindow());
    return shown;
}

ReportPreviewWindow* PrintPipingReport(PipingReportSource& window) {
    window.setPIPrintOption(1);
    if (window.PIPrintOption() != 1) return nullptr;
    return ShowPipingReport(window);
}

} // namespace cvn
