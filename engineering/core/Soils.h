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

// A typical soil or rock of the shipped soil table page: its name and the
// middle of the page's ranges of conductivity, Btu/(h ft F), and
// diffusivity, ft2/day.
struct TypicalSoil {
    const char* name;
    double thermalConductivity;
    double thermalDiffusivity;
};
// The page's soils, then its rocks, in the page's order.
const std::vector<TypicalSoil>& typicalSoils();
// The highest index of the list the program starts with: "Other" at 0 and
// the typical soils at 1 and up.
int shippedSoilCount();

// Reallocates the list with indexes 0..n (every entry empty) and stores n as the count.
void RedimSoilList(int n);
// Creates every entry 0..count: "Other" (text 11204) at 0, the typical soils
// from 1 on, "Empty <i>" for any entry beyond them. The volumetric heat
// capacity of a typical soil is the one its conductivity and diffusivity
// imply, Btu/(ft3 F); its density is not given and stays 0. VbError 9 when
// the list does not hold entry 0.
void InitializeSoilList();
void SetSoilCount(int n);
// The highest index of the list (shippedSoilCount() after start-up).
int GetSoilCount();
// VbError 9 outside 0..count or while the list is not allocated.
void SetSoil(int index, std::shared_ptr<Soil> soil);
// The list's own record (the same object on every call); VbError 9 outside the list.
std::shared_ptr<Soil> GetSoil(int index);

} // namespace modSoils
} // namespace cvn
