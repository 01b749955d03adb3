#pragma once
// Default fitting catalogue of the piping designer: 17 fitting names (three
// special entries with the negative type ids -3..-1, then the catalogue
// fittings 0..13) and, per pipe type 0..6, pipe size 0..16 and fitting type
// id 0..13, the equivalent length (ft) and fluid volume (US gal).

#include "common/core/VbArray.h"

#include <QString>
#include <array>
#include <vector>

namespace cvn {

// Single-precision values with four checked index ranges 0..a, 0..b, 0..c,
// 0..d (pipe type, pipe size, fitting type id, quantity 0 length / 1 volume).
class FittingValueTable {
public:
    // Fresh zeros with the given upper bounds.
    void redim(int a, int b, int c, int d);
    // VbError 9 outside the bounds.
    float& at(int pipeType, int pipeSize, int fittingTypeId, int quantity);
    float at(int pipeType, int pipeSize, int fittingTypeId, int quantity) const;
    int upper(int dimension) const { return m_upper.at(static_cast<size_t>(dimension)); }
    bool contains(int pipeType, int pipeSize, int fittingTypeId, int quantity) const;

private:
    size_t index(int a, int b, int c, int d) const;
    std::array<int, 4> m_upper{-1, -1, -1, -1};
    std::vector<float> m_data;
};

// The members of the piping window that hold the catalogue.
struct FittingCatalogue {
    int totalFittingTypesCount = 0;      // last index of listOfFittingNames
    VbArray<QString> listOfFittingNames; // name index = fitting type id + 3
    FittingValueTable listOfFittings;    // (pipe type, size, fitting id, 0 length ft / 1 volume gal)

    void RedimListOfFittingNames(int n) { listOfFittingNames.redim(0, n); }
    void RedimListOfFittings(int a, int b, int c, int d) { listOfFittings.redim(a, b, c, d); }
};

namespace modListOfFittings {

// Builds the catalogue afresh: 16 as the last name index, the 17 names from
// the loaded library, the table (6, 16, 13, 1) with the SDR11 equivalent
// lengths and every volume 0.
void LoadDefaultFittingList(FittingCatalogue& piping);

} // namespace modListOfFittings
} // namespace cvn
