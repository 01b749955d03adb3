#include "charts/core/CompareResults.h"
#include "EnglishTexts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

using namespace cvn;

namespace {

// A store in which Design Day and Monthly ran (both modes) and Hourly did not.
SavedResultsTable twoMethods() {
    SavedResultsTable s;
    for (int m = 0; m < 2; ++m) {
        for (int k = 0; k < 2; ++k) {
            s.savedTotalLength[m][k] = 1524.0;
            s.savedBoreLength[m][k] = 500.0;
            s.savedTotalCapacity[m][k] = 120.0;
            s.savedPeakLoad[m][k] = 100.0;
            s.savedPumpCOP[m][k] = 4.0;
            s.savedSystemCOP[m][k] = 4.0;
            s.savedInletTemp[m][k] = 50.0;
            s.savedOutletTemp[m][k] = 32.0;
            s.savedFlowRate[m][k] = 30.0;
            s.savedSoilTempChange[m][k] = 1.8;
            s.savedPeakDemand[m][k] = 12.34;
            s.savedEnergyUsed[m][k] = 123456.0;
        }
    }
    s.savedNumOfBoreholes[0] = 3;
    s.savedNumOfBoreholes[1] = 4;
    return s;
}

CompareTable fill(const SavedResultsTable& s, bool metric) {
    return fillCompareTable(s, metric, test::englishTexts(), QLocale::c());
}

} // namespace

TEST(CompareResults, ValuesInBothUnitSystems) {
    struct Case {
        int row;
        const char* english;
        const char* metric;
    };
    const Case cases[] = {
        {RowTotalLength, "1524.0", "464.5"}, // stored in ft: 1524 x 0.3048 m
        {RowBoreholeNumber, "3", "3"},       {RowBoreholeLength, "500.0", "152.4"},
        {RowSoilTempChange, "-1.8", "-1.0"}, {RowUnitInlet, "50.0", "10.0"},
        {RowTotalCapacity, "120.0", "35.2"}, {RowPeakLoad, "100.0", "29.3"},
        {RowPeakDemand, "12.3", "12.3"},     {RowPumpCOP, "13.6", "4.0"}, // cooling: EER in English units
        {RowSystemCOP, "13.6", "4.0"},       {RowEnergyUsage, "1.23E+5", "1.23E+5"},
        {RowEquipFlowRate, "36.0", "136.3"}, {RowFlowRate, "30.0", "113.6"},
    };
    const CompareTable english = fill(twoMethods(), false);
    const CompareTable metric = fill(twoMethods(), true);
    for (const Case& c : cases) {
        EXPECT_EQ(english.cell(c.row, 0), c.english) << compareRowLabelName(c.row).toStdString();
        EXPECT_EQ(metric.cell(c.row, 0), c.metric) << compareRowLabelName(c.row).toStdString();
    }
    // Heating columns show the COP itself in English units too.
    EXPECT_EQ(english.cell(RowPumpCOP, 3), "4.0");
    EXPECT_EQ(english.cell(RowSystemCOP, 4), "4.0");
}

TEST(CompareResults, AMethodThatDidNotRunShowsDashesInEveryRow) {
    const CompareTable table = fill(twoMethods(), false);
    for (int row = 0; row < CompareRowCount; ++row) {
        EXPECT_EQ(table.cell(row, 2), "--") << row; // cooling, Hourly
        EXPECT_EQ(table.cell(row, 5), "--") << row; // heating, Hourly
        EXPECT_NE(table.cell(row, 1), "--") << row;
    }
}

TEST(CompareResults, AComputedZeroIsShownAsZero) {
    SavedResultsTable s = twoMethods();
    s.savedInletTemp[0][0] = 32.0; // 0.0 C
    s.savedInletTemp[1][0] = 0.0;  // -17.8 C
    s.savedEnergyUsed[0][1] = 0.0;
    s.savedSoilTempChange[1][1] = 0.0;
    s.savedPeakLoad[1][0] = 0.0; // no division: the equipment flow is 0.0
    const CompareTable metric = fill(s, true);
    EXPECT_EQ(metric.cell(RowUnitInlet, 0), "0.0");
    EXPECT_EQ(metric.cell(RowUnitInlet, 3), "-17.8");
    EXPECT_EQ(metric.cell(RowUnitOutlet, 0), "0.0"); // 32 F
    EXPECT_EQ(metric.cell(RowEnergyUsage, 1), "0");  // no energy: a plain 0, not "0.00E+0"
    EXPECT_EQ(metric.cell(RowSoilTempChange, 4), "0.0");
    EXPECT_EQ(metric.cell(RowEquipFlowRate, 3), "0.0");
}

TEST(CompareResults, GroundTemperatureChangeIsShownWithItsSignTurned) {
    SavedResultsTable s = twoMethods();
    s.savedSoilTempChange[0][0] = -1.8;
    EXPECT_EQ(fill(s, false).cell(RowSoilTempChange, 0), "1.8");
    EXPECT_EQ(fill(s, true).cell(RowSoilTempChange, 0), "1.0");
}

TEST(CompareResults, TheNumberOfBoreholesIsShownInBothModes) {
    const CompareTable table = fill(twoMethods(), false);
    EXPECT_EQ(table.cell(RowBoreholeNumber, 0), "3");
    EXPECT_EQ(table.cell(RowBoreholeNumber, 3), "3");
    EXPECT_EQ(table.cell(RowBoreholeNumber, 1), "4");
    EXPECT_EQ(table.cell(RowBoreholeNumber, 4), "4");
}

TEST(CompareResults, RowCaptionsFollowTheUnitSystem) {
    const CompareTable english = fill(twoMethods(), false);
    const CompareTable metric = fill(twoMethods(), true);
    EXPECT_EQ(english.cell(RowTotalLength, 6), "Total Bore Length (ft):");
    EXPECT_EQ(metric.cell(RowTotalLength, 6), "Total Bore Length (m):");
    EXPECT_EQ(metric.cell(RowSoilTempChange, 6), QString::fromUtf8("Ground Temperature Change (°C):"));
    EXPECT_EQ(english.cell(RowUnitInlet, 6), QString::fromUtf8("Peak Unit Inlet (°F):"));
    EXPECT_EQ(english.cell(RowPumpCOP, 6), "Heat Pump EER/COP:");
    EXPECT_EQ(metric.cell(RowSystemCOP, 6), "System (Seasonal) COP");
    EXPECT_EQ(english.cell(RowSystemCOP, 6), "System (Seasonal) EER/COP");
    EXPECT_EQ(metric.cell(RowEnergyUsage, 6), "Avg. Annual Power (kWh):");
    EXPECT_EQ(metric.cell(RowEquipFlowRate, 6), "Equip. Flow Rate (L/min):");
    EXPECT_EQ(english.cell(RowEquipFlowRate, 6), "Equip. Flow Rate (gpm):");
    EXPECT_EQ(english.cell(RowBoreholeNumber, 6), metric.cell(RowBoreholeNumber, 6));
}

TEST(CompareResults, RowLabelNamesAreTheWindowsArrays) {
    EXPECT_EQ(compareRowLabelName(RowTotalLength), "CATotalLengthLabel");
    EXPECT_EQ(compareRowLabelName(RowEquipFlowRate), "equipFlowRateLabel");
    EXPECT_EQ(compareRowLabelName(RowFlowRate), "CAFlowRateLabel");
}

// Design Day works out no annual energy: its cell shows the design's value
// when it holds one, else a dash with the reason; a time-step run's computed
// zero stays a zero.
TEST(CompareResults, DesignDayEnergyIsADashWithItsReasonNotAZero) {
    SavedResultsTable s = twoMethods();
    s.savedEnergyUsed[0][0] = 0.0;
    s.savedEnergyUsed[1][0] = 0.0;
    s.savedEnergyUsed[0][1] = 0.0;
    for (const bool metric : {false, true}) {
        const CompareTable t = fill(s, metric);
        for (int m = 0; m < 2; ++m) {
            EXPECT_EQ(t.cell(RowEnergyUsage, 3 * m), "--") << m;
            EXPECT_EQ(t.note(RowEnergyUsage, 3 * m), test::englishTexts()(18203)) << m;
            EXPECT_FALSE(t.note(RowEnergyUsage, 3 * m).isEmpty());
        }
        EXPECT_EQ(t.cell(RowEnergyUsage, 1), "0"); // Monthly's computed zero
        EXPECT_TRUE(t.note(RowEnergyUsage, 1).isEmpty());
        EXPECT_EQ(t.cell(RowEnergyUsage, 4), "1.23E+5");
        // Every other Design Day cell is a value, without a note.
        for (int row = 0; row < CompareRowCount; ++row)
            if (row != RowEnergyUsage) {
                EXPECT_NE(t.cell(row, 0), "--") << row;
                EXPECT_TRUE(t.note(row, 0).isEmpty()) << row;
            }
    }
    // A design that holds a Design Day energy shows it.
    s.savedEnergyUsed[0][0] = 2000.0;
    EXPECT_EQ(fill(s, false).cell(RowEnergyUsage, 0), "2.00E+3");
}

// Design Day and Monthly run without heat pump data (none chosen): the
// units' capacity, power, efficiencies and energy are no results, in every
// language. Every row is walked: a row is either one of the few that the
// field gives without the heat pumps (listed here) or shows "not computed".
TEST(CompareResults, EveryHeatPumpRowOfARunWithoutHeatPumpsIsNotComputed) {
    SavedResultsTable s = twoMethods();
    for (int m = 0; m < 2; ++m)
        for (int k = 0; k < 2; ++k) {
            s.savedTotalCapacity[m][k] = 0.0;
            s.savedPumpCOP[m][k] = 0.0;
            s.savedSystemCOP[m][k] = 0.0;
            s.savedPeakDemand[m][k] = 0.0;
            s.savedEnergyUsed[m][k] = 0.0;
        }
    const CompareRow fromTheField[] = {RowTotalLength,    RowBoreholeNumber, RowBoreholeLength,
                                       RowSoilTempChange, RowUnitInlet,      RowUnitOutlet,
                                       RowPeakLoad,       RowFlowRate};
    for (const char* language : {"409", "411"}) {
        const ChartTextSource text = test::languageTexts(QString::fromLatin1(language));
        const QString notComputed = text(18703);
        ASSERT_FALSE(notComputed.startsWith(QLatin1Char('<'))) << language;
        for (const bool metric : {false, true}) {
            const CompareTable t = fillCompareTable(s, metric, text, QLocale::c());
            for (int row = 0; row < CompareRowCount; ++row) {
                const bool field = std::find(std::begin(fromTheField), std::end(fromTheField), row) !=
                                   std::end(fromTheField);
                for (int m = 0; m < 2; ++m)
                    for (int k = 0; k < 2; ++k) {
                        const QString& cell = t.cell(row, 3 * m + k);
                        if (field)
                            EXPECT_NE(cell, notComputed) << language << " row " << row;
                        else
                            EXPECT_EQ(cell, notComputed)
                                << language << " row " << row << " mode " << m << " method " << k;
                    }
            }
        }
    }
    // A method with heat pump data shows its values again.
    s.savedPumpCOP[0][0] = 4.0;
    EXPECT_EQ(fill(s, true).cell(RowPumpCOP, 0), "4.0");
}
