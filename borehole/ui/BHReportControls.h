#pragma once
// The controls of the borehole window's pages its project report reads,
// taken from the pages' own members: those every design kind's report reads
// (DesignReportControls) and the Soil, Bore and Pattern pages' own. The
// results labels are not among them: the report reads those from the
// calculation side (BHResultsControls). A row is indexed by the element its
// page shows; a control a page does not build stays null.

#include "designframe/ui/DesignReportControls.h"

#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace cvn {

struct BHPageSet;

struct BHReportControls {
    DesignReportControls common;

    // ---- Soil page ----
    QLineEdit* SOThermalConductivityText = nullptr;
    QLabel* SOThermalConductivityUnitsLabel = nullptr;
    QLineEdit* SOThermalDiffusivityText = nullptr;
    QLabel* SOThermalDiffusivityUnitsLabel = nullptr;
    std::vector<QLineEdit*> SOTimeText;
    std::vector<QLabel*> SOTimeUnitsLabel;

    // ---- Bore page ----
    std::vector<QComboBox*> PIPipeResistanceCombo;
    std::vector<QLineEdit*> PIPipeResistanceText;
    std::vector<QLabel*> PIPipeResistanceUnitsLabel;
    std::vector<QRadioButton*> PIConfigurationOption;
    std::vector<QRadioButton*> PIPlacementOption;
    QLineEdit* PIBoreholeDiameterText = nullptr;
    std::vector<QLabel*> PIBoreholeDiameterUnitsLabel;
    std::vector<QLineEdit*> PIGroutConductivityText;
    std::vector<QLabel*> PIGroutThermalConductivityUnitsLabel;
    QLabel* PIThermalResistanceLabel = nullptr;
    QLineEdit* PIThermalResistanceText = nullptr;
    QLabel* PIThermalResistanceUnitsLabel = nullptr;
    QComboBox* PIPileCombo = nullptr;
    std::vector<QLineEdit*> PIPileDiameterText;
    std::vector<QLabel*> PIPileDiameterUnitsLabel;
    QLineEdit* PICementConductivityText = nullptr;

    // ---- Pattern page ----
    std::vector<QLineEdit*> PAPatternRowsText;
    std::vector<QLabel*> PASeparationLabel;
    std::vector<QLineEdit*> PASeparationText;
    std::vector<QLabel*> PASeparationUnitsLabel;
    QLabel* PABoresPerParallelLoopLabel = nullptr;
    QLineEdit* PABoresPerParallelLoopText = nullptr;
    std::vector<QLineEdit*> PAFileNameText;
    std::vector<QCheckBox*> PAUseExternalFileCheck;
    QCheckBox* PAFixedLengthModeCheck = nullptr;
    QLineEdit* PADepthOfInsulationText = nullptr;
    QLabel* PADepthOfInsulationUnitsLabel = nullptr;
    // The total bore count the Pattern page shows (element 6 of the count row).
    QLabel* patternBoreCount = nullptr;
};

// What the borehole window's pages show for the report, from their members
// (a page the window has not built leaves its controls null).
BHReportControls reportControlsOf(const BHPageSet& pages);

} // namespace cvn
