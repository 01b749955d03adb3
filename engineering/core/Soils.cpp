/*
 * Keeps one program-wide list of shared soil records and fills it from a built-in table of typical
 * soils. RedimSoilList has to run before InitializeSoilList, which takes its range from the stored
 * count and writes through the bounds check. Records are handed out as shared pointers, so a
 * change made through one holder is seen by the others.
 */
#include "engineering/core/Soils.h"

#include "common/core/Resources.h"
#include "common/core/VbError.h"

namespace cvn::modSoils {

namespace {
struct SoilList {
    bool allocated = false;
    std::vector<std::shared_ptr<Soil>> entries;
    // Highest index, not the number of entries: after RedimSoilList(14) there are 15 entries.
    // SetSoilCount changes this number alone and does not resize the list.
    int count = 0;
};
SoilList& soilList() {
    static SoilList l;
    return l;
}
size_t checkedIndex(int index) {
    const SoilList& l = soilList();
    // The limit is the real size of the vector, not the stored count.
    if (!l.allocated || index < 0 || index >= static_cast<int>(l.entries.size())) raise(ErrSubscript);
    return static_cast<size_t>(index);
}
} // namespace

const std::vector<TypicalSoil>& typicalSoils() {
    // The order fixes the list indexes and IDs (position + 1), so inserting or moving a row
    // renumbers the soils after it.
    static const std::vector<TypicalSoil> soils{
        {"Heavy clay, 15 % water", 0.95, 0.55},
        {"Heavy clay, 5 % water", 0.70, 0.575},
        {"Light clay, 15 % water", 0.60, 0.425},
        {"Light clay, 5 % water", 0.45, 0.425},
        {"Heavy sand, 15 % water", 1.90, 1.05},
        {"Heavy sand, 5 % water", 1.55, 1.15},
        {"Light sand, 15 % water", 0.90, 0.65},
        {"Light sand, 5 % water", 0.80, 0.75},
        {"Granite", 1.70, 1.15},
        {"Limestone", 1.80, 1.15},
        {"Marble", 1.60, 1.15},
        {"Sandstone", 1.60, 0.95},
        {"Shale, wet", 1.10, 0.80},
        {"Shale, dry", 0.90, 0.70},
    };
    return soils;
}

int shippedSoilCount() {
    return static_cast<int>(typicalSoils().size());
}

void RedimSoilList(int n) {
    SoilList& l = soilList();
    // A negative n gives an empty list. Old records are released here but live on while a layer
    // still holds them.
    l.entries.assign(n >= 0 ? static_cast<size_t>(n) + 1 : 0, nullptr);
    l.allocated = true;
    SetSoilCount(n);
}

void InitializeSoilList() {
    constexpr double HoursPerDay = 24.0; // diffusivity per day, conductivity per hour
    const std::vector<TypicalSoil>& typical = typicalSoils();
    const int count = GetSoilCount();
    for (int i = 0; i <= count; ++i) {
        auto soil = std::make_shared<Soil>();
        // Stored first and filled afterwards; the list shares the pointer, so the values set below
        // reach its record.
        SetSoil(i, soil);
        soil->ID = i;
        if (i == 0) {
            soil->name = GetResourceText(11204);
        } else if (i <= static_cast<int>(typical.size())) {
            const TypicalSoil& t = typical[static_cast<size_t>(i - 1)];
            soil->name = QString::fromUtf8(t.name);
            soil->thermalConductivity = t.thermalConductivity;
            soil->thermalDiffusivity = t.thermalDiffusivity;
            // Capacity is conductivity over diffusivity, brought to the same time unit: 0.95 * 24
            // / 0.55 = 41.5 for the first soil.
            soil->volumetricHeatCapacity = t.thermalConductivity * HoursPerDay / t.thermalDiffusivity;
        } else {
            soil->name = QStringLiteral("Empty ") + QString::number(i);
        }
    }
}

void SetSoilCount(int n) {
    soilList().count = n;
}
int GetSoilCount() {
    return soilList().count;
}

void SetSoil(int index, std::shared_ptr<Soil> soil) {
    soilList().entries[checkedIndex(index)] = std::move(soil);
}

std::shared_ptr<Soil> GetSoil(int index) {
    return soilList().entries[checkedIndex(index)];
}

} // namespace cvn::modSoils
