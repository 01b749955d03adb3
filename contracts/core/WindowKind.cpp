#include "contracts/core/WindowKind.h"

#include <array>
#include <utility>

namespace cvn {

namespace {

constexpr std::array<std::pair<WindowKind, const char*>, 5> kFormNames = {{
    {WindowKind::BoreholeDesign, "frmBHDesign"},
    {WindowKind::HorizontalDesign, "frmHZDesign"},
    {WindowKind::SurfaceWaterDesign, "frmSWDesign"},
    {WindowKind::ZoneManager, "frmZoneManage"},
    {WindowKind::AverageBlock, "frmAvgBlock"},
}};

} // namespace

QString windowFormName(WindowKind kind) {
    for (const auto& [k, name] : kFormNames)
        if (k == kind) return QString::fromLatin1(name);
    return {};
}

WindowKind windowKindOfFormName(const QString& formName) {
    for (const auto& [k, name] : kFormNames)
        if (formName == QLatin1String(name)) return k;
    return WindowKind::None;
}

} // namespace cvn
