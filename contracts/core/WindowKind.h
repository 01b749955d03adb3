#pragma once
// The kinds of window that offer a contract to other windows. Windows tell
// each other apart by kind; the form name ("frmBHDesign", ...) is only the
// text a design file stores for its loads link and the windows' own names.

#include <QString>

namespace cvn {

enum class WindowKind {
    None,
    BoreholeDesign,     // frmBHDesign
    HorizontalDesign,   // frmHZDesign
    SurfaceWaterDesign, // frmSWDesign
    ZoneManager,        // frmZoneManage
    AverageBlock,       // frmAvgBlock
};

// The form name of a kind: "frmBHDesign", "frmHZDesign", "frmSWDesign",
// "frmZoneManage", "frmAvgBlock"; empty for None.
QString windowFormName(WindowKind kind);
// The kind a stored form name stands for (a design file's loads link); None
// for an empty or unknown name.
WindowKind windowKindOfFormName(const QString& formName);

constexpr bool isDesignWindow(WindowKind kind) {
    return kind == WindowKind::BoreholeDesign || kind == WindowKind::HorizontalDesign ||
           kind == WindowKind::SurfaceWaterDesign;
}
constexpr bool isLoadsWindow(WindowKind kind) {
    return kind == WindowKind::ZoneManager || kind == WindowKind::AverageBlock;
}

} // namespace cvn
