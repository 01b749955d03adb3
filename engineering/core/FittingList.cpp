#include "engineering/core/FittingList.h"

#include "common/core/Resources.h"

namespace cvn {

void FittingValueTable::redim(int a, int b, int c, int d) {
    m_upper = {a, b, c, d};
    size_t n = 1;
    for (int u : m_upper)
        n *= u >= 0 ? static_cast<size_t>(u) + 1 : 0;
    m_data.assign(n, 0.0f);
}

bool FittingValueTable::contains(int a, int b, int c, int d) const {
    const std::array<int, 4> i{a, b, c, d};
    for (size_t k = 0; k < 4; ++k)
        if (i[k] < 0 || i[k] > m_upper[k]) return false;
    return true;
}

size_t FittingValueTable::index(int a, int b, int c, int d) const {
    if (!contains(a, b, c, d)) raise(ErrSubscript);
    size_t idx = static_cast<size_t>(a);
    idx = idx * (static_cast<size_t>(m_upper[1]) + 1) + static_cast<size_t>(b);
    idx = idx * (static_cast<size_t>(m_upper[2]) + 1) + static_cast<size_t>(c);
    idx = idx * (static_cast<size_t>(m_upper[3]) + 1) + static_cast<size_t>(d);
    return idx;
}

float& FittingValueTable::at(int a, int b, int c, int d) {
    return m_data[index(a, b, c, d)];
}
float FittingValueTable::at(int a, int b, int c, int d) const {
    return m_data[index(a, b, c, d)];
}

namespace modListOfFittings {

namespace {
// Equivalent lengths (ft) of the catalogue fittings 0..13 on SDR11 pipe at
// the sizes 5/8 in. to 4 in. (size indexes 2..11).
constexpr float sdr11Lengths[14][10] = {
    {35, 35, 40, 50, 0, 0, 0, 0, 0, 0},                   // Socket U-Bend
    {2.3f, 6.3f, 6.5f, 6.8f, 0, 0, 0, 0, 0, 0},           // Socket 90 Elbow
    {6, 6.4f, 10, 13, 0, 0, 0, 0, 0, 0},                  // Socket Tee - Branch
    {3, 0.9f, 2, 2.8f, 0, 0, 0, 0, 0, 0},                 // Socket Tee - Straight
    {4, 4, 3.9f, 4.2f, 0, 0, 0, 0, 0, 0},                 // Socket Reducer
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0},                       // Socket Joint
    {3, 3, 3, 3.5f, 4, 0, 0, 0, 0, 0},                    // Socket Flange Adaptor
    {30, 35, 43, 50, 0, 0, 0, 0, 0, 0},                   // Butt U-Bend
    {22, 18.5f, 10.7f, 12.3f, 32, 38, 51, 63, 75, 87},    // Butt 90 Elbow
    {17, 17.2f, 10.7f, 15.2f, 31, 37, 50, 62, 74, 86},    // Butt Tee - Branch
    {5, 5.5f, 2.9f, 4.1f, 6.8f, 7.1f, 7.7f, 8.3f, 9, 10}, // Butt Tee - Straight
    {5, 5.5f, 6, 6.8f, 10.3f, 13.4f, 20, 26, 33, 39},     // Butt Reducer
    {1.3f, 1.3f, 1.3f, 1.2f, 0.8f, 1, 0, 0, 0, 0},        // Butt Joint
    {3, 3, 3, 3.5f, 4, 4, 4.1f, 4.1f, 3.6f, 4.1f},        // Butt Flange Adaptor
};
} // namespace

void LoadDefaultFittingList(FittingCatalogue& piping) {
    piping.totalFittingTypesCount = 16;
    piping.RedimListOfFittingNames(piping.totalFittingTypesCount);
    piping.listOfFittingNames[0] = GetResourceText(13116);
    piping.listOfFittingNames[1] = GetResourceText(9052);
    piping.listOfFittingNames[2] = GetResourceText(11204);
    for (int i = 0; i <= piping.totalFittingTypesCount - 3; ++i)
        piping.listOfFittingNames[i + 3] = GetResourceText(i < 7 ? 12320 + i : 12328 + i);

    piping.RedimListOfFittings(6, 16, 13, 1);
    constexpr int sdr11 = 1;
    for (int size = 0; size <= 11; ++size) {
        for (int id = 0; id <= 13; ++id) {
            piping.listOfFittings.at(sdr11, size, id, 0) = size >= 2 ? sdr11Lengths[id][size - 2] : 0.0f;
            piping.listOfFittings.at(sdr11, size, id, 1) = 0.0f;
        }
    }
}

} // namespace modListOfFittings
} // namespace cvn
