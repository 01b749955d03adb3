#pragma once
// The Surface Water page of the surface water window: the water
// temperatures at the circuit and header depths, and the details kept for
// reference (water type, surface area, circuit depth).

#include "surfacewater/ui/pages/SWPageSupport.h"

#include <array>

class QComboBox;

namespace cvn {

class SWWaterPage : public SWPage {
public:
    explicit SWWaterPage(SWPageContext& context, QWidget* parent = nullptr);

    void bindBoxes();
    void setCaptions();
    void SetWaterTabUnits();

    // ---- Controls (objectName = the name, indexed ones "<name>_<index>") ----
    QGroupBox* WALoopTempFrame = nullptr;
    std::array<QLineEdit*, 2> WALoopTempText{};
    std::array<QLabel*, 2> WALoopTempLabel{};
    std::array<QLabel*, 2> WALoopTempUnitsLabel{};
    QGroupBox* WAHeaderTempFrame = nullptr;
    std::array<QGroupBox*, 2> WAHeaderFrame{};
    std::array<QLineEdit*, 4> WAHeaderTempText{};
    std::array<QLabel*, 4> WAHeaderTempLabel{};
    std::array<QLabel*, 4> WAHeaderTempUnitsLabel{};
    QGroupBox* WADetailsFrame = nullptr;
    QLabel* WASurfaceWaterTypeLabel = nullptr;
    QComboBox* WASurfaceWaterTypeCombo = nullptr;
    QLabel* WASurfaceAreaLabel = nullptr;
    QLineEdit* WASurfaceAreaText = nullptr;
    QLabel* WASurfaceAreaUnitsLabel = nullptr;
    QLabel* WALoopPipeDepthLabel = nullptr;
    QLineEdit* WALoopPipeDepthText = nullptr;
    QLabel* WALoopPipeDepthUnitsLabel = nullptr;
};

} // namespace cvn
