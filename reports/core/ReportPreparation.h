#pragma once
// Preparing a report for the preview: the report database is opened (and
// created when missing), its rows rewritten where the report lists them, the
// layout built and filled from the printing window, and the whole handed
// back as a ReportDocument. A database that cannot be used and a fill that
// fails are reported apart, so that the caller can say why no report opens.

#include "common/core/Format.h"
#include "common/core/VbError.h"
#include "contracts/core/ProjectReportSource.h"
#include "reports/core/FinanceReportLayouts.h"
#include "reports/core/PipingReportLayout.h"
#include "reports/core/ProjectReportLayouts.h"
#include "reports/core/ReportDatabase.h"
#include "reports/core/ReportDocument.h"
#include "reports/core/ReportLogo.h"
#include "reports/core/ZoneReportLayouts.h"

#include <array>
#include <memory>
#include <optional>

namespace cvn {

class BoreholeReportSource;
class FinanceReportSource;
class PipingReportSource;
class HorizontalReportSource;
class SurfaceWaterReportSource;
class ZoneReportSource;

struct ReportPreparation {
    std::unique_ptr<ReportDocument> document; // null when no report can be shown
    QString databaseError;                    // the report database could not be used
    QString databaseNotice;                   // said before the report: the database was rebuilt
    QString notCalculated;                    // the results to print do not belong to the current inputs
    std::optional<VbError> fillError;         // the fill stopped with this error
    // Rows the report prints that are still to be written to its database
    // (RowsWrite::Later): started by whoever shows the report.
    std::unique_ptr<ReportRowsWrite> rowsWrite;
};

// When a report's rows go into its database: before the report is handed
// back, or after (ReportPreparation::rowsWrite), so that it shows at once.
enum class RowsWrite { Now, Later };

// ---- Borehole project reports ----
// The layout a print option chooses from the borehole window: option 0 the
// concise form (the residential one in the Residential view), 1 detailed, 2
// loads, 3 loads and temperatures, 4 detailed temperatures, 5 temperatures
// only; nothing for any other option.
std::optional<ProjectReportKind> boreholeReportForOption(int printOption, bool residentialView);
// The report title: "Borehole Design Project Report".
QString boreholeReportTitle();
// Whether the window holds simulated monthly temperatures of its current
// inputs: not after an input changed since the last calculation, not in the
// Design Day method (which simulates no months), and not after the series was
// emptied (a unit switch leaves one step of zeros, a calculation that has not
// finished leaves none).
bool temperatureSeriesHoldsResults(const BoreholeReportSource& window);
// The field temperature rows of the window's last simulation, steps 1 to
// numberOfTimeSteps: the step as "###0", the values as "###0.00" (texts in
// the user's decimal mark when made), "Project ID" 1. Formed when read, from
// the series as they were when made (shared with the window, which writes
// a series of its own before it changes one), as the report database reads
// them back once written: a later calculation does not change them.
class FieldTempRows final : public ReportRowSource {
public:
    explicit FieldTempRows(const BoreholeReportSource& window);
    int count() const override;
    QVariant field(int row, const QString& column) const override;
    // The values of row `row` (0-based) in the table's column order.
    void operator()(int row, ReportValues& values) const;

private:
    static constexpr int Columns = 10;
    QVariant value(int row, int column) const;
    NumberPattern m_whole{u"###0"};
    NumberPattern m_twoDecimals{u"###0.00"};
    std::array<QString, Columns> m_names;
    int m_count = 0;
    // The series by step (step 0 unused), shared with the window where it
    // holds them, else copied.
    TimeStepSeries m_series;
};
std::vector<ReportValues> fieldTempRows(const BoreholeReportSource& window);
// Replaces the field temperature rows (one transaction).
bool FillFieldTempTable(ReportDatabase& database, const BoreholeReportSource& window, QString* error);
// The preview window's height for a main window `mainWindowHeight` twips high.
int projectReportWindowHeight(int mainWindowHeight);
// Builds and fills the layout. Only the loads and temperature layouts write
// (and so open) the field temperature database; the others list no rows and
// print whatever state the database file is in.
ReportPreparation prepareBoreholeReport(ProjectReportKind kind, BoreholeReportSource& window,
                                        const ReportLogo& logo, int mainWindowHeight,
                                        RowsWrite write = RowsWrite::Now);

// ---- Horizontal and surface water project reports ----
// The layout of a print option: 0 the concise form (the residential one in
// the Residential view), 1 the detailed form; nothing for any other option.
std::optional<ProjectReportKind> horizontalReportForOption(int printOption, bool residentialView);
std::optional<ProjectReportKind> surfaceWaterReportForOption(int printOption, bool residentialView);
// The report titles: "Horizontal Design Project Report", "Surface Water
// Design Project Report".
QString horizontalReportTitle();
QString surfaceWaterReportTitle();
// Builds and fills the layout of a horizontal (HZ...) or surface water
// (SW...) kind. A design without results of its current inputs prints no
// report (notCalculated says why). These layouts list no rows: the field
// temperature database is not opened.
ReportPreparation prepareHorizontalReport(ProjectReportKind kind, HorizontalReportSource& window,
                                          const ReportLogo& logo, int mainWindowHeight);
ReportPreparation prepareSurfaceWaterReport(ProjectReportKind kind, SurfaceWaterReportSource& window,
                                            const ReportLogo& logo, int mainWindowHeight);

// ---- Zone reports ----
// Rewrites the zone report database from the window, builds and fills the layout.
ReportPreparation prepareZoneReport(ZoneReportKind kind, ZoneReportSource& window, const ReportLogo& logo);

// ---- Finance reports ----
// The report of a selection (FIPrintOption 1 to 5); nothing for any other value.
std::optional<FinanceReportKind> financeReportForOption(int printOption);
// The two detailed layouts rewrite the alternate-system rows of the finance
// report database (fresh rows at every print) and list them; the other three
// print from labels only and need no database.
ReportPreparation prepareFinanceReport(FinanceReportKind kind, const FinanceReportSource& window,
                                       const ReportLogo& logo);

// ---- Piping report ----
// The piping report prints from labels only: one parent row, no database
// read or written. A failure in the title block other than running out of
// memory is passed over; a failure in the results block stops the fill
// there (fillError) and still hands back the report, the labels not reached
// keeping their designed texts.
ReportPreparation preparePipingReport(const PipingReportSource& window, const ReportLogo& logo,
                                      const QDate& date = QDate::currentDate());

} // namespace cvn
