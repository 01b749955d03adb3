#pragma once
// The pipe catalogue: 39 pipe types (wall standards) by 24 nominal sizes,
// outer and inner diameters in inches held in single precision, the wall
// conductivity of each type, and the conversion between the names that the
// lists show (texts of the loaded language library) and the stored indexes.
//
// Pipe type index 0..38, pipe size index 0..23, diameter kind 0 outer, 1 inner.
// An entry is a pipe (both diameters positive), not offered (-1 / -1 in
// RAUPEX and JAPAN1..13 up to 20 in., 0 / 0 elsewhere) or outer only (inner 0).

#include <QString>

namespace cvn::modPipeDiameterList {

constexpr int PipeTypeCount = 39;
constexpr int PipeSizeCount = 24;
constexpr int DefaultPipeTypeIndex = 1; // SDR11
constexpr int DefaultPipeSizeIndex = 4; // 1 in. (25 mm)

// Fills every entry of the table (every fill writes the same values).
void InitializePipeDiameterList();
// Stores one entry; VbError 9 for an index outside kind 0..1, size 0..23, type 0..38.
void SetPipeDiameter(int kind, int sizeIndex, int typeIndex, float value);
// The stored diameter (inches, single precision widened); 0 before the first
// fill; VbError 9 for an index outside its range.
double GetPipeDiameter(int kind, int sizeIndex, int typeIndex);

// Index of a type name as the loaded library names it (exact, case-sensitive);
// 1 (SDR11) when none matches.
int GetPipeTypeIndex(const QString& name);
// Name of a type index in the loaded library; empty outside 0..38.
QString GetPipeTypeName(int typeIndex);
// Index of a size name (texts 12240..12263); 4 when none matches.
int GetPipeSizeIndex(const QString& name);
// Name of a size index (text 12240 + index); empty outside 0..23.
QString GetPipeSizeName(int sizeIndex);
// Resource id of a type's name (2470.., 2460.., 2497, 2498); 0 outside 0..38.
int PipeTypeResourceId(int typeIndex);

// Wall conductivity, Btu/(h ft F): 0.24 RAUPEX (5), 220 COPPER (6), else 0.225.
double GetPipeThermalConductivity(int typeIndex);

} // namespace cvn::modPipeDiameterList
