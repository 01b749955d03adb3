#include "loads/core/LoadsImport.h"

#include "common/core/InputRules.h"
#include "common/core/Resources.h"
#include "common/core/Units.h"
#include "loads/core/ApsReader.h"
#include "loads/core/ImportedLoads.h"
#include "loads/core/LoadsDerivation.h"
#include "loads/core/Zone.h"

namespace cvn {

namespace {
constexpr int kHoursPerYear = 8760;
}

LoadsRowsOutcome applyLoadsCsv(const LoadsCsvFile& file, Zone& zone, bool convertKw, bool refuseHourly) {
    const double factor = convertKw ? units::KbtuhPerKw : 1.0;
    bool monthly = false;
    bool sized = false;
    int r = 0;
    for (const LoadsCsvRow& row : file.rows) {
        if (row.fieldCount == 4) {
            monthly = true;
            if (r < 12) {
                SetImportedMonthlyTotal(r, 0, row.value[0]);
                SetImportedMonthlyPeak(r, 0, row.value[1]);
                SetImportedMonthlyTotal(r, 1, row.value[2]);
                SetImportedMonthlyPeak(r, 1, row.value[3]);
            }
        } else if (row.fieldCount == 2) {
            if (refuseHourly) return LoadsRowsOutcome::RefusedHourly;
            // The loads hold one year of hours: a longer file is refused at its
            // first hour past the year, before any is stored.
            if (r >= kHoursPerYear) return LoadsRowsOutcome::HourlyCountWrong;
            if (!sized) {
                zone.ReDimHourlyLoads(kHoursPerYear);
                zone.ReDimOrigHourlyLoads(kHoursPerYear);
                sized = true;
            }
            zone.setHourlyLoads(r, 0, row.value[0] * factor);
            zone.setHourlyLoads(r, 1, row.value[1] * factor);
        }
        ++r;
    }
    if (monthly) {
        if (r != 12) return LoadsRowsOutcome::MonthlyRowCountWrong;
        completeFromMonthlyBuffers(zone);
        return LoadsRowsOutcome::MonthlyDone;
    }
    if (sized && r == kHoursPerYear) {
        completeFromHourlyLoads(zone);
        return LoadsRowsOutcome::HourlyDone;
    }
    if (r != kHoursPerYear) return LoadsRowsOutcome::HourlyCountWrong;
    return LoadsRowsOutcome::NothingMore;
}

QString rowCountRefusal(LoadsRowsOutcome outcome, const LoadsCsvFile& file, const QString& fileName) {
    const bool monthly = outcome == LoadsRowsOutcome::MonthlyRowCountWrong;
    const int wanted = monthly ? 12 : kHoursPerYear;
    const int rows = static_cast<int>(file.rows.size());
    // Four header lines, then a row a line: where a row is missing, or the first row too many.
    const int line = 4 + std::min(rows, wanted) + 1;
    return InputRefusal{fileName, line, GetResourceText(monthly ? 11803 : 11801)}.message();
}

LoadsRowsOutcome applyApsFile(Zone& zone, const QString& fileName, bool inHourlyFolder) {
    ApsState& st = apsState();
    st.apsFileName = fileName;
    st.apsNameInHourlyFolder = inHourlyFolder;
    struct ResetFolderFlag {
        ~ResetFolderFlag() { apsState().apsNameInHourlyFolder = false; }
    } reset;
    st.apsChillersLoad = ReadAPSHourlyVariable(QStringLiteral("chillers load"));
    if (!st.apsChillersLoad) raise(ErrTypeMismatch);
    st.apsBoilersLoad = ReadAPSHourlyVariable(QStringLiteral("boilers load"));
    if (!st.apsBoilersLoad) raise(ErrTypeMismatch);

    bool sized = false;
    int h = 0;
    for (int i = 1; i <= st.apsValueCount; ++i) {
        if (i == 1) {
            zone.ReDimHourlyLoads(8760);
            zone.ReDimOrigHourlyLoads(8760);
            sized = true;
        }
        zone.setHourlyLoads(h, 0, (*st.apsChillersLoad)[i]);
        zone.setHourlyLoads(h, 1, (*st.apsBoilersLoad)[i]);
        ++h;
    }
    if (sized && h == 8760) {
        completeFromHourlyLoads(zone);
        return LoadsRowsOutcome::HourlyDone;
    }
    return LoadsRowsOutcome::HourlyCountWrong;
}

} // namespace cvn
