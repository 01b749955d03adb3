// The design-method comparison report drawn by the report layer.
#include "app/ui/CompareReportView.h"

#include "reports/core/ReportDatabase.h"
#include "reports/core/ReportDocument.h"
#include "reports/ui/ReportHost.h"
#include "reports/ui/ReportPreviewWindow.h"

namespace cvn {

namespace {

ReportSectionKind sectionKind(const QString& name) {
    if (name == QLatin1String("ReportHeader")) return ReportSectionKind::ReportHeader;
    if (name == QLatin1String("PageHeader")) return ReportSectionKind::PageHeader;
    if (name == QLatin1String("PageFooter")) return ReportSectionKind::PageFooter;
    if (name == QLatin1String("ReportFooter")) return ReportSectionKind::ReportFooter;
    if (name.endsWith(QLatin1String("_Header"))) return ReportSectionKind::GroupHeader;
    if (name.endsWith(QLatin1String("_Footer"))) return ReportSectionKind::GroupFooter;
    return ReportSectionKind::Detail;
}

ReportFont fontOf(const ReportFontSpec& spec, const ReportFont& reportFont) {
    ReportFont f = reportFont;
    if (!spec.face.isEmpty()) f.name = spec.face;
    f.size = spec.pointSize;
    f.bold = spec.bold;
    return f;
}

} // namespace

ReportLayout compareReportLayout(const CompareReportLayout& report) {
    ReportLayout layout;
    layout.layoutName = QStringLiteral("rptCompare2");
    layout.name = QStringLiteral("rptCompare");
    layout.caption = report.tag;
    layout.tag = report.tag;
    layout.width = report.reportWidth;
    layout.marginLeft = layout.marginRight = layout.marginTop = layout.marginBottom = report.margins;
    layout.defaultFont = fontOf(report.reportFont, ReportFont{});
    layout.chapters = {QStringLiteral("SystemDetails")};
    layout.windowWidth = report.previewWidth;
    layout.windowHeight = report.previewHeight;

    ReportLayoutBuilder b(layout);
    for (const CompareReportSection& section : report.sections) {
        b.section(section.name, sectionKind(section.name), section.height, 0);
        for (const CompareReportControl& c : section.controls) {
            if (c.isLine) {
                b.line(c.name, c.left, c.top, c.width, c.height);
                continue;
            }
            b.label(c.name, c.left, c.top, c.width, c.height, c.text, fontOf(c.font, layout.defaultFont),
                    c.centred ? ReportAlign::Center : ReportAlign::Left);
        }
    }
    return layout;
}

bool CompareReportView::showCompareReport(const CompareReportLayout& report, const QString& databasePath,
                                          QString* reason) {
    QString error;
    m_notice.clear();
    auto database =
        ReportDatabase::openFileForWriting(ReportDatabaseKind::Finance, databasePath, &error, &m_notice);
    std::shared_ptr<ReportRowSet> data = database ? database->reportData(&error) : nullptr;
    if (!data) data = ReportDatabase::parentRowsOnly(ReportDatabaseKind::Finance);
    auto document = std::make_unique<ReportDocument>(compareReportLayout(report), std::move(data));
    m_last = showReportPreview(std::move(document), reportHost().mainWindow());
    if (!m_last) {
        if (reason) reason->clear();
        return false;
    }
    return true;
}

void installCompareReportViewer() {
    static CompareReportView viewer;
    setCompareReportViewer(&viewer);
}

} // namespace cvn
