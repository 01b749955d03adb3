#pragma once
// The residential loads pasted into a zone of the zone manager: a two-by-two
// table copied from a spreadsheet, the cooling and heating maximum loads
// (kBtu/h) in the first row and the cooling and heating annual running times
// (percent) in the second, cells separated by tabs, rows ended by a line end
// (CR LF, LF or CR).

#include <QString>

namespace cvn {

struct PastedZoneLoads {
    bool present = false;           // the text held at least one ended row
    double maximumLoad[2] = {0, 0}; // block-1 load per mode, kBtu/h
    double hours[2] = {0, 0};       // running time x 87.6, h
};

// Cells are read by their leading number (0 without one); a missing second
// row gives hours of 0; further rows and columns, and a last row without a
// line end, are ignored. Nothing is range-checked.
PastedZoneLoads parsePastedZoneLoads(const QString& text);

} // namespace cvn
