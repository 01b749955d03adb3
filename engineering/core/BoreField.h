#pragma once
// The bores of a field and its pair distances grouped by representative,
// with the progress the summation reports: what the g-function and the
// distance slabs share.

#include <array>
#include <vector>

namespace cvn {

// The window's progress bar pbrGFunction(0): the summation reads its minimum
// and moves its value from 0 to 100.
class GFunctionProgress {
public:
    virtual ~GFunctionProgress() = default;
    virtual double minimum() const = 0;
    virtual void setValue(double value) = 0;
};

// Bore positions in m: [bore][0 x, 1 y, 2 unused]; rows 0..count (row count spare).
using BoreCoordinates = std::vector<std::array<double, 3>>;

// The bores of a field in m, and the grid they were laid out on: columns x
// rows at one spacing, bore columns * row + column at (column S, row S); 0 x 0
// for a grid file's bores. No table of all pairs is kept: pair distances are
// computed as they are needed, so memory grows with the bores, not their square.
struct BoreField {
    BoreCoordinates coordinates; // bores 0..count-1
    int count = 0;
    int columns = 0, rows = 0;
    double spacing = 0;
    bool isGrid() const { return columns > 0 && rows > 0; }
    // Distance in m between bores i and j.
    double distance(int i, int j) const;
};

// One representative distance of the field and the ordered pairs (i, j and
// j, i) that take its response.
struct DistanceGroup {
    double distance;
    double orderedPairs;
    bool operator==(const DistanceGroup&) const = default;
};

} // namespace cvn
