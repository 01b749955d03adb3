/*
 * Turns a window's results and a chosen report kind into a ReportPreparation, which carries the
 * finished document or the reason there is none. The usual path is to check that the results may
 * be printed, get the data rows, build the layout, fill it from the window, and move layout and
 * rows into a ReportDocument. Reports with rows of their own go through a ReportDatabase; the
 * others take the parent row alone. Each step that fails returns early with its own field set:
 * notCalculated, databaseError or fillError. The piping report differs, as it makes a document
 * even when a fill fails. The option functions map a dialog's choice to a kind, and to nothing
 * when the number is unknown.
 */
#include "reports/core/ReportPreparation.h"

#include "common/core/Format.h"
#include "common/core/Resources.h"
#include "contracts/core/FinanceReportSource.h"
#include "contracts/core/ProjectReportSource.h"
#include "contracts/core/ZoneReportSource.h"
#include "reports/core/FinanceReportFill.h"
#include "reports/core/ProjectReportFill.h"
#include "reports/core/ZoneReportFill.h"
#include "reports/core/ZoneReportTables.h"

#include <algorithm>
#include <new>

namespace cvn {

namespace {

// Runs a fill; a failure is kept as the VbError the caller reports.
template <typename Fill> std::optional<VbError> runFill(Fill&& fill) {
    try {
        fill();
    } catch (const VbError& e) {
        // std::bad_alloc derives from std::exception, so its handler must stand before the general
        // one, or running out of memory would be reported as number 5. An exception outside these
        // types passes through to the caller.
        return e;
    } catch (const std::bad_alloc&) {
        return VbError(ErrOutOfMemory);
    } catch (const std::exception& e) {
        return VbError(5, QString::fromLocal8Bit(e.what()));
    }
    return std::nullopt;
}

} // namespace

// Options count from 0 here, and the residential view changes option 0 only; the others give the
// same kind in both views.
std::optional<ProjectReportKind> boreholeReportForOption(int printOption, bool residentialView) {
    switch (printOption) {
    case 0:
        return residentialView ? ProjectReportKind::BHResidential : ProjectReportKind::BHShort;
    case 1:
        return ProjectReportKind::BH;
    case 2:
        return ProjectReportKind::BHLoads;
    case 3:
        return ProjectReportKind::BHLoadsTemps;
    case 4:
        return ProjectReportKind::BHTemp;
    case 5:
        return ProjectReportKind::BHTemp2;
    default:
        return std::nullopt;
    }
}

// Text 9101 also ends the horizontal and surface water titles, so a change to it shows in all
// three.
QString boreholeReportTitle() {
    return GetResourceText(2001) + QLatin1Char(' ') + GetResourceText(9101);
}

// Tells whether there are temperatures worth printing for the current inputs. More than one step
// is accepted without looking at the values; a single step counts only if at least one of its
// eight values is not zero, so one step of all zeros is treated as no results.
bool temperatureSeriesHoldsResults(const BoreholeReportSource& w) {
    if (w.resultsStale() || w.timeModeValue() == 0) return false;
    const int n = w.numberOfTimeSteps();
    if (n < 1) return false;
    if (n > 1) return true;
    for (double v : {w.PowerIn(1), w.Qin(1), w.TBoreIn(1), w.TfIn(1), w.ExWTIn(1), w.EWTIn(1), w.MinEWTIn(1),
                     w.MaxEWTIn(1)})
        if (v != 0.0) return true;
    return false;
}

// Takes the series as they are at construction; rows are formed from them later, on request. The
// order of the names is the column order: Project ID is 0, Time is 1, and the eight series follow
// from 2 to 9.
FieldTempRows::FieldTempRows(const BoreholeReportSource& w)
    : m_names{QStringLiteral("Project ID"), QStringLiteral("Time"),      QStringLiteral("Power"),
              QStringLiteral("Q"),          QStringLiteral("TBorehole"), QStringLiteral("Tf"),
              QStringLiteral("ExWT"),       QStringLiteral("EWT"),       QStringLiteral("MinEWT"),
              QStringLiteral("MaxEWT")} {
    // A negative count becomes 0, which keeps the conversion to size_t below from turning it into
    // a huge size.
    m_count = std::max<int32_t>(0, w.numberOfTimeSteps());
    // When the window can share its series they are taken over without copying each step. The row
    // count still comes from numberOfTimeSteps(); a shared series shorter than that reads as 0 at
    // its end.
    if (auto shared = w.sharedTimeSteps()) {
        m_series = std::move(*shared);
    } else {
        // Steps count from 1 and slot 0 stays unused, hence the extra element: 12 steps need 13
        // slots, with indices 1 to 12.
        const auto n = size_t(m_count) + 1;
        auto time = std::make_shared<std::vector<int32_t>>(n);
        for (size_t step = 1; step < n; ++step)
            (*time)[step] = w.timeCountIn(int(step));
        m_series.time = std::move(time);
        // The order must match the names from "Power" on: entry c fills column c + 2. Swapping two
        // entries would print values under the wrong name.
        double (BoreholeReportSource::*const of[8])(int) const = {
            &BoreholeReportSource::PowerIn,  &BoreholeReportSource::Qin,     &BoreholeReportSource::TBoreIn,
            &BoreholeReportSource::TfIn,     &BoreholeReportSource::ExWTIn,  &BoreholeReportSource::EWTIn,
            &BoreholeReportSource::MinEWTIn, &BoreholeReportSource::MaxEWTIn};
        for (size_t c = 0; c < 8; ++c) {
            auto values = std::make_shared<std::vector<double>>(n);
            for (size_t step = 1; step < n; ++step)
                (*values)[step] = (w.*of[c])(int(step));
            m_series.values[c] = std::move(values);
        }
    }
}

int FieldTempRows::count() const {
    return m_count;
}

namespace {
// A step past the end of its series reads 0, as the window's accessors do.
template <class T> T stepOf(const std::shared_ptr<const std::vector<T>>& series, int row) {
    // Row 0 is step 1. With 13 slots, row 11 reads index 12, the last one, and row 12 would ask
    // for index 13 and gets 0. A null series gives 0 as well.
    const auto step = size_t(row) + 1;
    return series && step < series->size() ? (*series)[step] : T{};
}
} // namespace

// Project ID is 1 in every row. The series start at column 2, so column 2 reads values[0] (Power)
// and column 9 reads values[7] (MaxEWT). The column is not checked here; callers must keep it from
// 0 to 9.
QVariant FieldTempRows::value(int row, int column) const {
    if (column == 0) return QVariant(qlonglong(1));
    if (column == 1) return m_whole(stepOf(m_series.time, row));
    return m_twoDecimals(stepOf(m_series.values[size_t(column) - 2], row));
}

// A row out of range or an unknown column name gives an invalid QVariant, not 0, so it can be told
// apart from a stored zero.
QVariant FieldTempRows::field(int row, const QString& column) const {
    if (row < 0 || row >= count()) return {};
    for (int c = 0; c < Columns; ++c)
        if (m_names[size_t(c)] == column) return value(row, c);
    return {};
}

// Appends to `values` without clearing it, so the caller must pass an empty list to get exactly
// one row.
void FieldTempRows::operator()(int row, ReportValues& values) const {
    values.reserve(Columns);
    for (int c = 0; c < Columns; ++c)
        values.push_back({m_names[size_t(c)], value(row, c)});
}

// Forms all rows in memory at once; for long simulations the row-by-row path of fillFieldTempTable
// needs less.
std::vector<ReportValues> fieldTempRows(const BoreholeReportSource& w) {
    const FieldTempRows make(w);
    std::vector<ReportValues> rows(size_t(make.count()));
    for (size_t i = 0; i < rows.size(); ++i)
        make(int(i), rows[i]);
    return rows;
}

namespace {

// The callback holds its own share of the rows, so they live as long as the callback does.
bool fillFieldTempTable(ReportDatabase& database, const std::shared_ptr<const FieldTempRows>& rows,
                        QString* error) {
    // Row by row into the table: a simulation of many years is never held twice.
    return database.replaceRows(
        QStringLiteral("Field Temp Table"), rows->count(),
        [rows](int i, ReportValues& values) { (*rows)(i, values); }, error);
}

} // namespace

bool FillFieldTempTable(ReportDatabase& database, const BoreholeReportSource& window, QString* error) {
    return fillFieldTempTable(database, std::make_shared<const FieldTempRows>(window), error);
}

// The floor applies to main windows lower than 4600: a height of 4000 would leave 2400 and gives
// 3000, while 10000 gives 8400.
int projectReportWindowHeight(int mainWindowHeight) {
    return std::max(3000, mainWindowHeight - 1600);
}

// The checks come before any database is opened, so a refused report leaves the file untouched.
// With RowsWrite::Now the table is written here; with RowsWrite::Later the document is made first
// and the write is handed back in rowsWrite for the caller to run.
ReportPreparation prepareBoreholeReport(ProjectReportKind kind, BoreholeReportSource& window,
                                        const ReportLogo& logo, int mainWindowHeight, RowsWrite write) {
    ReportPreparation result;
    if (!window.hasResults()) {
        result.notCalculated = ProgramText(
            15091, QStringLiteral("The design has not been calculated. Press Calculate before printing "
                                  "the report."));
        return result;
    }
    // This check stands before the general one for stale results and covers them too, as
    // temperatureSeriesHoldsResults is false when they are stale. A kind that lists temperatures
    // therefore gets text 9069 in that case, not 15024.
    if (projectReportListsTemperatures(kind) && !temperatureSeriesHoldsResults(window)) {
        // Temperatures of an earlier design (or none) are not printed as
        // if they were this design's: it has to be calculated first.
        result.notCalculated = GetResourceText(9069);
        return result;
    }
    if (window.resultsStale()) {
        // Lengths and results of the inputs before the last change.
        result.notCalculated = ProgramText(
            15024, QStringLiteral("The inputs have changed since the last calculation. Press Calculate "
                                  "before printing the report."));
        return result;
    }
    std::shared_ptr<ReportRowSet> data;
    // Of the kinds boreholeReportForOption can give, BHLoads, BHLoadsTemps, BHTemp and BHTemp2
    // take the database path. A new kind takes it too unless it is added to this list.
    const bool writes = kind != ProjectReportKind::BHShort && kind != ProjectReportKind::BH &&
                        kind != ProjectReportKind::BHResidential;
    if (writes) {
        auto database = ReportDatabase::openForWriting(ReportDatabaseKind::FieldTemps, &result.databaseError,
                                                       &result.databaseNotice);
        if (!database) return result;
        // The report prints the rows as they are formed from the series,
        // whether or not they are in the file yet.
        auto rows = std::make_shared<const FieldTempRows>(window);
        // A failed write ends the preparation without a document; its reason is in databaseError.
        if (write == RowsWrite::Now && !fillFieldTempTable(*database, rows, &result.databaseError))
            return result;
        data = database->reportDataWith(rows, &result.databaseError);
        if (!data) return result;
        // Set only once the report's data exists, so a failure above leaves no write pending. It
        // carries the path and a share of the rows, and so does not depend on the local variables
        // here. It stays in the result even if the fill below fails.
        if (write == RowsWrite::Later)
            result.rowsWrite = std::make_unique<ReportRowsWrite>(
                ReportDatabaseKind::FieldTemps, database->path(), QStringLiteral("Field Temp Table"),
                rows->count(), [rows](int i, ReportValues& values) { (*rows)(i, values); });
    } else {
        data = ReportDatabase::parentRowsOnly(ReportDatabaseKind::FieldTemps);
    }

    ReportLayout layout = buildProjectReportLayout(kind);
    result.fillError = runFill([&] {
        layout.tag = boreholeReportTitle();
        FillDesignReport(layout, window, logo);
        // Set after the fill, so these sizes replace whatever the fill may have put there.
        layout.windowWidth = 13500;
        layout.windowHeight = projectReportWindowHeight(mainWindowHeight);
    });
    if (!result.fillError)
        result.document = std::make_unique<ReportDocument>(std::move(layout), std::move(data));
    return result;
}

std::optional<ProjectReportKind> horizontalReportForOption(int printOption, bool residentialView) {
    if (printOption == 0)
        return residentialView ? ProjectReportKind::HZResidential : ProjectReportKind::HZShort;
    if (printOption == 1) return ProjectReportKind::HZ;
    return std::nullopt;
}

std::optional<ProjectReportKind> surfaceWaterReportForOption(int printOption, bool residentialView) {
    if (printOption == 0)
        return residentialView ? ProjectReportKind::SWResidential : ProjectReportKind::SWShort;
    if (printOption == 1) return ProjectReportKind::SW;
    return std::nullopt;
}

QString horizontalReportTitle() {
    return GetResourceText(5001) + QLatin1Char(' ') + GetResourceText(9101);
}

QString surfaceWaterReportTitle() {
    return GetResourceText(3001) + QLatin1Char(' ') + GetResourceText(9101);
}

namespace {

// The horizontal and surface water reports: results of the current inputs
// or no report, then the layout filled over the parent row alone.
template <typename Source>
ReportPreparation prepareDesignReport(ProjectReportKind kind, Source& window, const QString& title,
                                      const ReportLogo& logo, int mainWindowHeight) {
    ReportPreparation result;
    // Asked before staleness, so a design that was never calculated gets its own message and not
    // the one about changed inputs.
    if (!window.hasResults()) {
        result.notCalculated = ProgramText(
            15091, QStringLiteral("The design has not been calculated. Press Calculate before printing "
                                  "the report."));
        return result;
    }
    if (window.resultsStale()) {
        result.notCalculated = ProgramText(
            15024, QStringLiteral("The inputs have changed since the last calculation. Press Calculate "
                                  "before printing the report."));
        return result;
    }
    // No database is opened on this path, so it reports no database error or notice.
    std::shared_ptr<ReportRowSet> data = ReportDatabase::parentRowsOnly(ReportDatabaseKind::FieldTemps);
    ReportLayout layout = buildProjectReportLayout(kind);
    result.fillError = runFill([&] {
        layout.tag = title;
        FillDesignReport(layout, window, logo);
        layout.windowWidth = 13500;
        layout.windowHeight = projectReportWindowHeight(mainWindowHeight);
    });
    if (!result.fillError)
        result.document = std::make_unique<ReportDocument>(std::move(layout), std::move(data));
    return result;
}

} // namespace

ReportPreparation prepareHorizontalReport(ProjectReportKind kind, HorizontalReportSource& window,
                                          const ReportLogo& logo, int mainWindowHeight) {
    return prepareDesignReport(kind, window, horizontalReportTitle(), logo, mainWindowHeight);
}

ReportPreparation prepareSurfaceWaterReport(ProjectReportKind kind, SurfaceWaterReportSource& window,
                                            const ReportLogo& logo, int mainWindowHeight) {
    return prepareDesignReport(kind, window, surfaceWaterReportTitle(), logo, mainWindowHeight);
}

// The rows are always written before the data is read back, and there is no choice of a later
// write as in prepareBoreholeReport. Nothing here sets notCalculated: the outcome is a document, a
// database error or a fill error.
ReportPreparation prepareZoneReport(ZoneReportKind kind, ZoneReportSource& window, const ReportLogo& logo) {
    ReportPreparation result;
    auto database = ReportDatabase::openForWriting(ReportDatabaseKind::Zones, &result.databaseError,
                                                   &result.databaseNotice);
    if (!database) return result;
    std::optional<VbError> rowsError;
    bool written = false;
    // Two kinds of failure are kept apart: an exception ends up in fillError, while a plain false
    // leaves its reason in databaseError. `written` starts as false and stays so when the fill
    // throws.
    rowsError = runFill([&] { written = FillLoadsReportTables(*database, window, &result.databaseError); });
    if (rowsError) {
        result.fillError = rowsError;
        return result;
    }
    if (!written) return result;
    std::shared_ptr<ReportRowSet> data = database->reportData(&result.databaseError);
    if (!data) return result;

    ReportLayout layout = buildZoneReportLayout(kind);
    result.fillError = runFill([&] { FillZoneReport(layout, kind, window, logo); });
    if (!result.fillError)
        result.document = std::make_unique<ReportDocument>(std::move(layout), std::move(data));
    return result;
}

std::optional<FinanceReportKind> financeReportForOption(int printOption) {
    // Options count from 1 here, unlike the design reports, and 0 means no report. The number is
    // cast directly, so the values of FinanceReportKind must stay in step with options 1 to 5.
    if (printOption < 1 || printOption > 5) return std::nullopt;
    return static_cast<FinanceReportKind>(printOption);
}

ReportPreparation prepareFinanceReport(FinanceReportKind kind, const FinanceReportSource& window,
                                       const ReportLogo& logo) {
    ReportPreparation result;
    std::shared_ptr<ReportRowSet> data;
    // Only kinds that list alternates need rows of their own; the others never touch the database
    // file.
    if (financeReportListsAlternates(kind)) {
        auto database = ReportDatabase::openForWriting(ReportDatabaseKind::Finance, &result.databaseError,
                                                       &result.databaseNotice);
        if (!database) return result;
        bool written = false;
        result.fillError = runFill([&] {
            written = FillFinanceReportTables(*database, window, kind == FinanceReportKind::DetailedInputs,
                                              &result.databaseError);
        });
        if (result.fillError || !written) return result;
        data = database->reportData(&result.databaseError);
        if (!data) return result;
    } else {
        data = ReportDatabase::parentRowsOnly(ReportDatabaseKind::Finance);
    }
    ReportLayout layout;
    // Building and filling are one call here, so a failure in either is caught. `layout` is
    // declared outside the lambda because the document takes it over afterwards.
    result.fillError = runFill([&] { layout = buildFilledFinanceReport(kind, window, logo); });
    if (!result.fillError)
        result.document = std::make_unique<ReportDocument>(std::move(layout), std::move(data));
    return result;
}

// A document is made in every case that returns, even with fillError set, and then holds whatever
// the fills had completed. The caller must check fillError as well as the document.
ReportPreparation preparePipingReport(const PipingReportSource& window, const ReportLogo& logo,
                                      const QDate& date) {
    ReportPreparation result;
    ReportLayout layout = buildPipingReportLayout();
    // A header failure other than out of memory is dropped, and the results are still filled in
    // below the incomplete header. Out of memory is kept and skips the results.
    if (auto e = runFill([&] { FillPipingReportHeader(layout, logo, date); });
        e && e->number() == ErrOutOfMemory)
        result.fillError = e;
    if (!result.fillError) result.fillError = runFill([&] { FillPipingReportResults(layout, window); });
    result.document = std::make_unique<ReportDocument>(
        std::move(layout), ReportDatabase::parentRowsOnly(ReportDatabaseKind::Finance));
    return result;
}

} // namespace cvn
