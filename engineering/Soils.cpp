#include "engineering/Soils.h"

#include "common/Resources.h"
#include "common/VbError.h"

namespace cvn::modSoils {

namespace {
struct SoilList {
    bool allocated = false;
    std::vector<std::shared_ptr<Soil>> entries;
    int count = 0;
};
SoilList& soilList() {
    static SoilList l;
    return l;
}
size_t checkedIndex(int index) {
    const SoilList& l = soilList();
    if (!l.allocated || index < 0 || index >= static_cast<int>(l.entries.size())) raise(ErrSubscript);
    return static_cast<size_t>(index);
}
} // namespace

void RedimSoilList(int n) {
    SoilList& l = soilList();
    l.entries.assign(n >= 0 ? static_cast<size_t>(n) + 1 : 0, nullptr);
    l.allocated = true;
    SetSoilCount(n);
}

void InitializeSoilList() {
    const int count = GetSoilCount();
    for (int i = 0; i <= count; ++i) {
        auto soil = std::make_shared<Soil>();
        SetSoil(i, soil);
        soil->ID = i;
        soil->name = i == 0 ? GetResourceText(11204) : QStringLiteral("Empty ") + QString::number(i);
        soil->thermalConductivity = 0.0;
        soil->volumetricHeatCapacity = 0.0;
        soil->thermalDiffusivity = 0.0;
        soil->density = 0.0;
    }
    auto dry = std::make_shared<Soil>();
    SetSoil(1, dry);
    dry->ID = 1;
    dry->name = QStringLiteral("Dry Earth");
    dry->thermalConductivity = 1.0;
    dry->volumetricHeatCapacity = 3.0;
    dry->thermalDiffusivity = 2.0;
    dry->density = 4.0;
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
