#pragma once
// Soil records and the program-wide soil list from which a borehole design's
// soil layers are picked.

#include <QString>
#include <memory>
#include <vector>

namespace cvn {

// One soil type. Plain stored values, US customary units.
struct Soil {
    int ID = 0; // index in the soil list; 0 = values typed in by hand
    QString name;
    double thermalConductivity = 0.0; // Btu/(h ft F)
    double thermalDiffusivity = 0.0;  // ft2/day
    double volumetricHeatCapacity = 0.0;
    double density = 0.0;
};

// One layer of the ground; soilType is shared, not copied.
struct SoilLayer {
    int ID = 0;
    QString name;
    double thickness = 0.0; // ft
    std::shared_ptr<Soil> soilType;
};

namespace modSoils {

// Reallocates the list with indexes 0..n (every entry empty) and stores n as the count.
void RedimSoilList(int n);
// Creates every entry 0..count: "Other" (text 11204) at 0, "Dry Earth" at 1,
// "Empty <i>" elsewhere. VbError 9 when the list is not large enough.
void InitializeSoilList();
void SetSoilCount(int n);
// The highest index of the list (78 after start-up).
int GetSoilCount();
// VbError 9 outside 0..count or while the list is not allocated.
void SetSoil(int index, std::shared_ptr<Soil> soil);
// The list's own record (the same object on every call); VbError 9 outside the list.
std::shared_ptr<Soil> GetSoil(int index);

} // namespace modSoils
} // namespace cvn
