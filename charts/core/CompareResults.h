#pragma once
// The design-method comparison table: fourteen results of a borehole design
// for cooling and heating under the Design Day, Monthly and Hourly methods,
// converted to the unit system on show and formatted. Cell 3 x mode + method
// holds a value (mode 0 cooling, 1 heating; method 0 Design Day, 1 Monthly,
// 2 Hourly); cell 6 the row caption.

#include "charts/core/GraphHomes.h"

#include <QLocale>
#include <QString>
#include <array>

namespace cvn {

enum CompareRow {
    RowTotalLength,
    RowBoreholeNumber,
    RowBoreholeLength,
    RowSoilTempChange,
    RowUnitInlet,
    RowUnitOutlet,
    RowTotalCapacity,
    RowPeakLoad,
    RowPeakDemand,
    RowPumpCOP,
    RowSystemCOP,
    RowEnergyUsage,
    RowEquipFlowRate,
    RowFlowRate,
    CompareRowCount
};

// The label array of a row as the window names it ("CATotalLengthLabel", ...,
// "equipFlowRateLabel", "CAFlowRateLabel").
QString compareRowLabelName(int row);

// Text of a cell whose method has no results.
inline const QString kNoResultText = QStringLiteral("--");

struct CompareTable {
    std::array<std::array<QString, 7>, CompareRowCount> cells;
    // Why a value cell shows "--" where its method has results (empty: no note).
    std::array<std::array<QString, 6>, CompareRowCount> notes;
    const QString& cell(int row, int index) const { return cells[size_t(row)][size_t(index)]; }
    const QString& note(int row, int index) const { return notes[size_t(row)][size_t(index)]; }
};

// The value of a cell in the unit system on show, before formatting.
double compareCellValue(const SavedResultsTable& saved, int row, int mode, int method, bool metric);
// True when a method holds no results for a mode: every stored value of it is zero.
bool compareColumnEmpty(const SavedResultsTable& saved, int mode, int method);
// True for a row whose value the heat pumps give (their capacity, power,
// efficiency and energy): a method run without heat pump data has none.
bool compareRowFromHeatPumps(int row);
// True when a method ran for a mode without heat pump data (no heat pump
// chosen): it holds no efficiency of the units.
bool compareHeatPumpMissing(const SavedResultsTable& saved, int mode, int method);
// The row captions for a unit system.
QString compareRowCaption(int row, bool metric, const ChartTextSource& text);
// The whole table. Cells of a method without results show "--"; every other
// cell shows its value, a computed zero as zero; a heat pump row of a method
// run without heat pump data shows "not computed". Design Day works out no
// annual energy: its cell shows what the design holds, or "--" with a note
// saying why.
CompareTable fillCompareTable(const SavedResultsTable& saved, bool metric, const ChartTextSource& text,
                              const QLocale& locale);

} // namespace cvn
