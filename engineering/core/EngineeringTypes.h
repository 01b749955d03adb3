#pragma once
// Shared shapes of the engineering calculation library: values per mode and
// per design-day block, and the status a calculation returns when its inputs
// leave it nothing sound to compute.
//
// Mode index: 0 cooling, 1 heating. Time block index of the design day:
// 0 = 8-12 h, 1 = 12-16 h, 2 = 16-20 h, 3 = 20-8 h (4, 4, 4 and 12 hours).
// Every quantity is in US customary units unless a routine says otherwise.

#include <QString>
#include <array>
#include <vector>

namespace cvn {

using ModeValues = std::array<double, 2>;          // [mode]
using ModeIndexes = std::array<int, 2>;            // [mode], e.g. peak block per mode
using BlockModeValues = std::array<ModeValues, 4>; // [block][mode]
using ZoneModeValues = std::vector<ModeValues>; // [zone][mode], rows 0..zoneNumber (the last row stays empty)
using GroundResistances = std::array<double, 3>; // [0] annual, [1] monthly, [2] daily; h ft F/Btu
using PulseTimes = std::array<double, 3>;        // [0] tf, [1] tf - t1, [2] tf - t2; days
using NeighbourCounts = std::array<int, 5>;      // bores with 0..4 orthogonal neighbours
using ExtraPowerItems = std::array<double, 7>;   // kW, the extra power page's items 0..6

// Why a calculation gave no result. The routines that can meet such an input
// still write the values they always wrote (usually zeros), and return the
// failure so that the window can say why instead of showing those values.
enum class CalcFailure {
    None = 0,
    NonPositiveConductivity, // soil (or grout) thermal conductivity 0 or below
    NonPositiveDiffusivity,  // soil thermal diffusivity 0 or below
    NonPositiveYears,        // prediction time 0 or below
    NonPositiveDiameter,     // bore diameter 0 or below
    NonPositiveDepth,        // bore depth 0 or below
    InvalidPipeDiameters,    // pipe outer diameter not above the inner one, or an inner diameter below 0
    ZeroFlow,                // no system flow for a mode that carries a load
    ZeroFluidProperty,       // fluid density or specific heat of 0
    NegativeLength,        // a mode's length came out negative (temperatures on the wrong side of the ground)
    PenaltyOutOfRange,     // temperature penalty above 100 F in magnitude (replaced by 1000)
    NoGFunctionTable,      // the g-function table holds no calculated rows
    NoBores,               // the field (or its grid file) holds no bore
    GridFileError,         // the grid file could not be read whole
    PipeOuterDiameterOnly, // the pipe type gives only an outer diameter: no bore, no wall
    InputRefused,          // an input's rule refused it: the detail is the whole message
    OutletOutOfRange,      // a heat pump outlet temperature beyond -58 to 302 F (-50 to 150 C)
};

struct CalcStatus {
    CalcFailure failure = CalcFailure::None;
    QString detail; // extra words, such as the error text of a grid file reader

    bool ok() const { return failure == CalcFailure::None; }
    explicit operator bool() const { return ok(); }
    // A sentence for the user: what is wrong with the inputs, in the
    // language of the loaded library, followed by the detail.
    QString message() const;
    // The library text of the failure (0 for none); the detail is not part of it.
    int textId() const;

    static CalcStatus success() { return {}; }
    static CalcStatus fail(CalcFailure f, QString detail = {}) { return {f, std::move(detail)}; }
};

} // namespace cvn
