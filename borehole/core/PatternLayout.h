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
// A rows value a grid can have, given the other direction's rows: a whole
// number of at least 1 whose field (with the other rows, at least 1) holds no
// more than 32767 bores. 0 passes too: it stands for a box being typed into,
// which becomes 1 on leaving. Fractions (0.4 x 4 would give 2 bores with no
// whole row) and overflowing products (200 x 200) are refused.
bool soundGridRows(double rows, double otherRows);
// The per-bore length of the last calculation: the longer mode's total length
// (cooling when equal) divided by the bore count; 0 without bores.
double perBoreLength(double totalLengthCooling, double totalLengthHeating, int boreCount);

} // namespace cvn
