#pragma once
// The comparison report drawn by the report layer: the filled comparison
// layout becomes a banded report (report header, page header, a group header
// per row of the report database's Systems Table, an empty detail band per
// row of its Conventional Systems Data Table, footers) over the rows of that
// database, and is shown in a new preview window (print and PDF export there).
// A damaged database is built anew, as for every report; one that cannot be
// used at all (locked, read-only, a folder in its place) costs nothing: the
// layout reads no field of it, so the report prints from the parent row a
// new database holds.
// installCompareReportViewer makes it the viewer of the comparison window's
// Print button.

#include "charts/core/CompareReport.h"
#include "reports/core/ReportLayout.h"
#include "reports/ui/ReportPreviewWindow.h"

#include <QPointer>
#include <QString>

namespace cvn {

// The comparison layout as a report layout of the report layer.
ReportLayout compareReportLayout(const CompareReportLayout& report);

class CompareReportView : public CompareReportViewer {
public:
    bool showCompareReport(const CompareReportLayout& report, const QString& databasePath,
                           QString* reason) override;
    // The preview the last successful call opened (none before).
    ReportPreviewWindow* lastPreview() const { return m_last.data(); }
    QString lastNotice() const override { return m_notice; }

private:
    QPointer<ReportPreviewWindow> m_last;
    QString m_notice;
};

// Installs the report layer's viewer (one for the program's life).
void installCompareReportViewer();

} // namespace cvn
