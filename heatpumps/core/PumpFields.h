#pragma once
// The result fields that carry a heat pump figure, listed once: every
// window, report and export that shows a figure of the units names its field
// here, with the figure it carries and its mode, and reads its value by that
// entry; the tests walk these lists to bound every figure shown by the
// units' ratings. Whatever shows a figure of the units and is not listed
// here is bounded by no test.

#include <span>

namespace cvn {

// What a field carries of the units (all units of a zone or a design).
enum class PumpFigure {
    Capacity,       // kBtu/h the units carry at most at the conditions used
    Power,          // kW the units draw at that capacity
    Demand,         // kW the units draw for the load they carry (a peak demand)
    Energy,         // kWh the units draw: a year's (a results panel) or a step's (a result file)
    Efficiency,     // COP of the units; a field in English units shows cooling as an EER
    PartLoadFactor, // the load over the units' capacity, 0 to 1
};

// The readers of pump figures, each with its own list of fields.
enum class PumpFieldReader {
    // The results panel of the three design kinds: the label, its element the mode.
    DesignResultsPanel,
    // The design project reports: the report control, which prints the text of
    // the results panel label named by `copies`, the element its mode.
    DesignReport,
    // A zone's units as the loads windows evaluate them (the zone's MiniPump):
    // the column of the zone reports' pump table.
    ZonePump,
    // The Zone Manager's zone summary: the member of its values.
    ZoneSummary,
    // The result data file and series of a borehole time-step run: the
    // column of its rows (power of both modes, of cooling, of heating).
    TimeStepResultFile,
    // What the finance analysis takes of a design's units: the member of a system's details.
    FinanceImport,
    // The APS data file of a short hourly run: the column of its rows, in
    // the order they are written (each hour's energy and efficiency).
    ApsDataFile,
};

struct PumpFigureField {
    const char* name; // as its reader knows it
    PumpFigure figure;
    int mode; // 0 cooling, 1 heating, 2 both modes together
    // A design report control: the results panel label whose text it prints.
    const char* copies = nullptr;
};

std::span<const PumpFigureField> pumpFields(PumpFieldReader reader);

// Every reader, for the tests that walk them all.
inline constexpr PumpFieldReader kPumpFieldReaders[] = {
    PumpFieldReader::DesignResultsPanel, PumpFieldReader::DesignReport,       PumpFieldReader::ZonePump,
    PumpFieldReader::ZoneSummary,        PumpFieldReader::TimeStepResultFile, PumpFieldReader::FinanceImport,
    PumpFieldReader::ApsDataFile,
};

// The field of a reader by its name (and mode; -1 any); none when the reader lists none.
const PumpFigureField* findPumpField(PumpFieldReader reader, const char* name, int mode = -1);

struct MiniPump;
// The figure a zone's units hold for a field of the ZonePump reader (capacity
// kBtu/h, power kW, COP, part-load factor of its mode).
double zonePumpFigure(const MiniPump& units, const PumpFigureField& field);

} // namespace cvn
