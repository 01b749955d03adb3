#pragma once
// The rectangular borehole field of the pattern page: rows across by rows
// down at one separation, and the length shown per bore.

#include <cstdint>

namespace cvn {

// Bores of a rectangular grid: rowsAcross x rowsDown rounded to a whole
// number, halves to even (2.5 x 3 gives 8). A product outside the 16-bit
// range raises error 6.
int16_t rectangularBoreCount(double rowsAcross, double rowsDown);
// A rows value as a whole row count, halves to even (0.4 gives 0); error 6 outside 16 bits.
int16_t wholeRows(double rows);
// The per-bore length of the last calculation: the longer mode's total length
// (cooling when equal) divided by the bore count; 0 without bores.
double perBoreLength(double totalLengthCooling, double totalLengthHeating, int boreCount);

} // namespace cvn
