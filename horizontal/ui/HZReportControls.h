#pragma once
// The controls of the horizontal window's pages its project report reads,
// taken from the pages' own members when the window is put together: those
// every design kind's report reads (DesignReportControls) and the results,
// soil, pipe and configuration pages' own. A row is indexed by the element
// its page shows ("PASeparationText_6" is element 6); an element a page does
// not show stays null. The full layout's copies of the pages' rows are not
// among them: the report reads the pages.

#include "designframe/ui/DesignReportControls.h"

#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace cvn::hz {

class HZResultsPage;
class HZFluidPage;
class HZSoilPage;
class HZPipePage;
class HZLayoutPage;
class HZExtraPowerPage;

struct HZReportControls {
    DesignReportControls common;

    // ---- Results panel (0 cooling, 1 heating, 2 the row heading) ----
    std::vector<QLabel*> CATrenchNumberLabel;
    std::vector<QLabel*> CATrenchLengthLabel;
    std::vector<QLabel*> CATotalPipeLengthLabel;
    std::vector<QLabel*> CAPipeLengthPerTrenchLabel;
    std::vector<QLabel*> CAPercentPeakHybridLabel;
    std::vector<QLabel*> CAPercentTotalHybridLabel;

    // ---- Soil page ----
    QLineEdit* SOThermalConductivityText = nullptr;
    QLabel* SOThermalConductivityUnitsLabel = nullptr;
    QLineEdit* SOThermalDiffusivityText = nullptr;
    QLabel* SOThermalDiffusivityUnitsLabel = nullptr;
    QLineEdit* SOAirTempSwingText = nullptr;
    QLabel* SOAirTempSwingUnitsLabel = nullptr;
    std::vector<QLineEdit*> SODayText;

    // ---- Pipe page ----
    std::vector<QComboBox*> PIPipeResistanceCombo;
    QLineEdit* PIPipeResistanceText = nullptr;
    QLabel* PIPipeResistanceUnitsLabel = nullptr;

    // ---- Configuration page ----
    std::vector<QLineEdit*> PASeparationText;
    std::vector<QLabel*> PASeparationUnitsLabel;
    std::vector<QLabel*> PASeparationLabel;
    QCheckBox* PAFixedLengthModeCheck = nullptr;
    std::vector<QRadioButton*> PAConfigurationOption;
    std::vector<QLabel*> PAInTrenchConfigurationLabel;
    QLineEdit* PAPipeNumberText = nullptr;
    QCheckBox* PAOffsetCheck = nullptr;
    std::vector<QLineEdit*> PAInTrenchConfigurationText;
    std::vector<QLabel*> PAInTrenchConfigurationUnitsLabel;
    std::vector<QLineEdit*> PATimeText;
    std::vector<QLabel*> PATimeUnitsLabel;
};

// The pages of a horizontal window, as the window puts them together.
struct HZReportPages {
    const HZResultsPage& results;
    const HZFluidPage& fluid;
    const HZSoilPage& soil;
    const HZPipePage& pipe;
    const HZLayoutPage& layout;
    const HZExtraPowerPage& extraPower;
};

// What those pages show for the report, from their members.
HZReportControls reportControlsOf(const HZReportPages& pages);

} // namespace cvn::hz
