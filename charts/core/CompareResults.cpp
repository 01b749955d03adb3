#include "charts/core/CompareResults.h"

#include "common/core/Format.h"
#include "common/core/Units.h"

namespace cvn {

QString compareRowLabelName(int row) {
    static const char* const names[CompareRowCount] = {
        "CATotalLengthLabel", "CABoreholeNumberLabel", "CABoreholeLengthLabel", "CASoilTempChangeLabel",
        "CAUnitInletLabel",   "CAUnitOutletLabel",     "CATotalCapacityLabel",  "CAPeakLoadLabel",
        "CAPeakDemandLabel",  "CAPumpCOPLabel",        "CASystemCOPLabel",      "CAEnergyUsageLabel",
        "equipFlowRateLabel", "CAFlowRateLabel",
    };
    return row >= 0 && row < CompareRowCount ? QString::fromLatin1(names[row]) : QString();
}

bool compareColumnEmpty(const SavedResultsTable& s, int m, int k) {
    const double values[] = {s.savedTotalLength[m][k],    s.savedBoreLength[m][k], s.savedTotalCapacity[m][k],
                             s.savedPeakLoad[m][k],       s.savedPumpCOP[m][k],    s.savedSystemCOP[m][k],
                             s.savedInletTemp[m][k],      s.savedOutletTemp[m][k], s.savedFlowRate[m][k],
                             s.savedSoilTempChange[m][k], s.savedPeakDemand[m][k], s.savedEnergyUsed[m][k]};
    for (double v : values)
        if (v != 0.0) return false;
    return s.savedNumOfBoreholes[k] == 0;
}

double compareCellValue(const SavedResultsTable& s, int row, int m, int k, bool metric) {
    using units::fToC;
    auto cop = [&](double v) { return (!metric && m == 0) ? v * units::KbtuhPerKw : v; };
    switch (row) {
    case RowTotalLength: // stored in ft
        return metric ? s.savedTotalLength[m][k] * units::MetrePerFoot : s.savedTotalLength[m][k];
    case RowBoreholeNumber:
        return s.savedNumOfBoreholes[k];
    case RowBoreholeLength:
        return metric ? s.savedBoreLength[m][k] * units::MetrePerFoot : s.savedBoreLength[m][k];
    case RowSoilTempChange:
        return metric ? units::fDiffToC(-s.savedSoilTempChange[m][k]) : -s.savedSoilTempChange[m][k];
    case RowUnitInlet:
        return metric ? fToC(s.savedInletTemp[m][k]) : s.savedInletTemp[m][k];
    case RowUnitOutlet:
        return metric ? fToC(s.savedOutletTemp[m][k]) : s.savedOutletTemp[m][k];
    case RowTotalCapacity:
        return metric ? s.savedTotalCapacity[m][k] * units::KwPerKbtuh : s.savedTotalCapacity[m][k];
    case RowPeakLoad:
        return metric ? s.savedPeakLoad[m][k] * units::KwPerKbtuh : s.savedPeakLoad[m][k];
    case RowPeakDemand:
        return s.savedPeakDemand[m][k];
    case RowPumpCOP:
        return cop(s.savedPumpCOP[m][k]);
    case RowSystemCOP:
        return cop(s.savedSystemCOP[m][k]);
    case RowEnergyUsage:
        return s.savedEnergyUsed[m][k];
    case RowEquipFlowRate: {
        if (s.savedPeakLoad[m][k] == 0.0) return 0.0;
        const double q = s.savedTotalCapacity[m][k] * s.savedFlowRate[m][k] / s.savedPeakLoad[m][k];
        return metric ? q * units::LitrePerGallonShort : q;
    }
    case RowFlowRate:
        return metric ? s.savedFlowRate[m][k] * units::LitrePerGallon : s.savedFlowRate[m][k];
    default:
        return 0.0;
    }
}

bool compareRowFromHeatPumps(int row) {
    switch (static_cast<CompareRow>(row)) {
    case RowTotalCapacity:
    case RowPeakDemand:
    case RowPumpCOP:
    case RowSystemCOP:
    case RowEnergyUsage:
    case RowEquipFlowRate: // scaled by the units' capacity
        return true;
    case RowTotalLength:
    case RowBoreholeNumber:
    case RowBoreholeLength:
    case RowSoilTempChange:
    case RowUnitInlet:
    case RowUnitOutlet:
    case RowPeakLoad:
    case RowFlowRate:
    case CompareRowCount:
        return false;
    }
    return false;
}

bool compareHeatPumpMissing(const SavedResultsTable& s, int m, int k) {
    // Design Day keeps the units' COP; the time-step methods keep it as the
    // seasonal COP (their pump COP is that of the peak, 0 without block loads).
    const double cop = k == 0 ? s.savedPumpCOP[m][k] : s.savedSystemCOP[m][k];
    return !(cop > 0.0);
}

QString compareRowCaption(int row, bool metric, const ChartTextSource& text) {
    const QString blank = QStringLiteral(" ");
    switch (row) {
    case RowTotalLength:
        return text(metric ? 2104 : 2105);
    case RowBoreholeNumber:
        return text(2106);
    case RowBoreholeLength:
        return text(metric ? 2107 : 2108);
    case RowSoilTempChange:
        return text(metric ? 2150 : 2151) + QStringLiteral(":");
    case RowUnitInlet:
        return text(1512) + blank + text(metric ? 2109 : 2110);
    case RowUnitOutlet:
        return text(1512) + blank + text(metric ? 2111 : 2112);
    case RowTotalCapacity:
        return text(metric ? 2122 : 2123);
    case RowPeakLoad:
        return text(metric ? 2113 : 2114);
    case RowPeakDemand:
        return text(2115);
    case RowPumpCOP:
        return text(metric ? 2116 : 9102);
    case RowSystemCOP:
        return text(11018) + QStringLiteral(" (") + text(6603) + QStringLiteral(") ") +
               text(metric ? 2844 : 2845);
    case RowEnergyUsage:
        return text(6539) + QStringLiteral(" (") + text(5105) + QStringLiteral("):");
    case RowEquipFlowRate:
        return text(6592) + QStringLiteral(" (") + text(metric ? 3214 : 3215) + QStringLiteral("):");
    case RowFlowRate:
        return text(metric ? 2120 : 2121);
    default:
        return {};
    }
}

namespace {

// "#.00E+0" shows one digit before the decimal separator, zero included.
QString scientific(double value, const QLocale& locale) {
    return Format(value, u"#.00E+0", locale);
}

} // namespace

CompareTable fillCompareTable(const SavedResultsTable& saved, bool metric, const ChartTextSource& text,
                              const QLocale& locale) {
    CompareTable table;
    for (int row = 0; row < CompareRowCount; ++row) {
        table.cells[size_t(row)][6] = compareRowCaption(row, metric, text);
        for (int m = 0; m < 2; ++m) {
            for (int k = 0; k < 3; ++k) {
                QString& cell = table.cells[size_t(row)][size_t(3 * m + k)];
                if (compareColumnEmpty(saved, m, k)) {
                    cell = kNoResultText;
                    continue;
                }
                if (compareRowFromHeatPumps(row) && compareHeatPumpMissing(saved, m, k)) {
                    cell = text(18703); // not computed: no heat pump chosen
                    continue;
                }
                const double v = compareCellValue(saved, row, m, k, metric);
                if (row == RowEnergyUsage && k == 0 && v == 0) {
                    // Not a computed zero: the method has no energy to give.
                    cell = kNoResultText;
                    table.notes[size_t(row)][size_t(3 * m + k)] = text(18203);
                } else if (row == RowBoreholeNumber)
                    cell = Format(v, u"###0", locale);
                else if (row == RowEnergyUsage)
                    // A run that used no energy: a plain 0, as the results panel shows it.
                    cell = v == 0 ? QStringLiteral("0") : scientific(v, locale);
                else
                    cell = Format(v, u"###0.0", locale);
            }
        }
    }
    return table;
}

} // namespace cvn
