#pragma once
// The design-method comparison report: its banded layout (rptCompare2) and
// the texts its labels take from resource texts and from the comparison
// window's table at the moment of printing. The report converts and formats
// nothing: every value and row caption is the window's text.
//
// The report layer draws it: the program installs a CompareReportViewer
// that shows the filled layout in a preview (print and export there), with
// the finance report database as its two-level data source.

#include "charts/core/CompareResults.h"

#include <QList>
#include <QString>
#include <memory>

namespace cvn {

struct ReportFontSpec {
    QString face; // empty: the report font
    double pointSize = 8.25;
    bool bold = false;
};

// A label or line of the layout (twips).
struct CompareReportControl {
    QString name;
    bool isLine = false;
    int left = 0, top = 0, width = 0, height = 0;
    ReportFontSpec font; // as stored in the layout
    bool centred = false;
    QString text; // set at print time (labels)
};

struct CompareReportSection {
    QString name;
    int height = 0;
    QList<CompareReportControl> controls;
};

struct CompareReportLayout {
    int reportWidth = 8940;
    int margins = 1440; // left, right, top and bottom
    ReportFontSpec reportFont{QStringLiteral("Arial"), 8.25, false};
    QList<CompareReportSection> sections; // in order: ReportHeader ... ReportFooter
    // Data source: the parent level (one band of the group header per row)
    // and the child level (one empty detail band per row).
    QString parentQuery = QStringLiteral("SELECT * FROM `Systems Table`");
    QString childQuery = QStringLiteral("SELECT * FROM `Conventional Systems Data Table`");
    QString relateColumn = QStringLiteral("Project ID");
    QString tag;              // resource 6566
    QString fontFace;         // resource 1103: the face of every label
    int previewWidth = 13500; // twips
    int previewHeight = 10500;
};

// The stored layout, texts as placeholders.
CompareReportLayout rptCompare2Layout();
// The layout with every label set (107 labels): titles and column heads from
// resource texts, row captions and values from the window's table.
CompareReportLayout fillCompareReport(const CompareTable& window, const ChartTextSource& text);
// The label of a layout by name; none when absent.
const CompareReportControl* findReportControl(const CompareReportLayout& layout, const QString& name);

// What the report layer offers the comparison report. showCompareReport
// opens the data source (databasePath), shows the filled layout in a
// preview and returns at once; false with a reason when it cannot.
class CompareReportViewer {
public:
    virtual ~CompareReportViewer() = default;
    virtual bool showCompareReport(const CompareReportLayout& report, const QString& databasePath,
                                   QString* reason) = 0;
    // What the last successful call did that the user should know (a damaged
    // database built anew), or "".
    virtual QString lastNotice() const { return {}; }
};
// The installed viewer (none until the report layer installs one).
CompareReportViewer* compareReportViewer();
void setCompareReportViewer(CompareReportViewer* viewer);

// The report database: the application-data folder's Data\cvn3.sqlite.
QString compareReportDatabasePath();

} // namespace cvn
