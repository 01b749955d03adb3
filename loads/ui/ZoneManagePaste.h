#pragma once
// The residential loads pasted into a zone of the zone manager: a two-by-two
// table copied from a spreadsheet, the cooling and heating maximum loads
// (kBtu/h) in the first row and the cooling and heating annual running times
// (percent) in the second, cells separated by tabs, rows ended by a line end
// (CR LF, LF or CR).

#include <QString>
#include <optional>

namespace cvn {

struct PastedZoneLoads {
    bool present = false; // the text held at least one row
    // Each cell that holds a number; an empty or missing cell holds none
    // (the zone keeps what it holds there).
    std::optional<double> maximumLoad[2]; // block-1 load per mode, kBtu/h
    std::optional<double> hours[2];       // running time x 87.6, h
    // Why nothing is to be taken: a cell with text that is not all one
    // number, with its row and column (counted from 1).
    std::optional<QString> refusal;
};

// Each cell must be all one number (in the user's locale or the C locale);
// further rows and columns are ignored. Nothing is range-checked.
PastedZoneLoads parsePastedZoneLoads(const QString& text);

} // namespace cvn
