#pragma once
// The borehole window's five input pages as the window holds them, and the
// controls of its top panel that edit or show the pages' values.

#include <QPointer>

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QWidget;

namespace cvn {

class BHFluidPage;
class BHSoilPage;
class BHBorePage;
class BHPatternPage;
class BHExtraPowerPage;

// The pages of one window.
struct BHPageSet {
    QPointer<BHFluidPage> fluid;
    QPointer<BHSoilPage> soil;
    QPointer<BHBorePage> bore;
    QPointer<BHPatternPage> pattern;
    QPointer<BHExtraPowerPage> extraPower;
};

// The controls of the window's top panel that edit or show the pages' values.
// The panel creates them; attachTopPanel gives them the pages' handling (the
// twin boxes copy their text to the page boxes and back). Any pointer may be
// null when the panel does not have that control.
struct BHTopPanelControls {
    QLineEdit* inletTempText[2] = {nullptr, nullptr};    // FLInletTempText_2 cooling, _3 heating
    QLabel* inletTempUnitsLabel[2] = {nullptr, nullptr}; // FLdegCLabel_2, _3
    QLabel* inletTempLabel = nullptr;                    // FLInletTempLabel_2 "Inlet Temperatures"
    QLineEdit* patternRowsText[2] = {nullptr, nullptr};  // PAPatternRowsText_2 across, _3 down
    QLabel* rowsLabel[2] = {nullptr, nullptr};           // PARowsLabel_2, _3
    QLineEdit* separationText = nullptr;                 // PASeparationText_1
    QLabel* separationLabel = nullptr;                   // PASeparationLabel_1
    QLabel* separationUnitsLabel = nullptr;              // PASeparationUnitsLabel_1
    QLineEdit* lengthText = nullptr;                     // PASeparationText_3
    QLabel* lengthLabel = nullptr;                       // PASeparationLabel_3
    QLabel* lengthUnitsLabel = nullptr;                  // PASeparationUnitsLabel_3
    QLineEdit* predictionTimeText = nullptr;             // SOTimeText_2
    QLabel* predictionTimeLabel = nullptr;               // SOTimeLabel_2
    QLabel* predictionTimeUnitsLabel = nullptr;          // SOTimeUnitsLabel_2
    QRadioButton* lengthModeOption[2] = {nullptr,
                                         nullptr}; // PALengthModeOption_0 Fixed Length, _1 Fixed Temperature
    QCheckBox* useExternalFileCheck = nullptr;     // PAUseExternalFileCheck_0
    QLineEdit* fileNameText = nullptr;             // PAFileNameText_1
    QLabel* fileNameLabel = nullptr;               // PARowsLabel_5
    QLabel* boreCountLabel = nullptr;              // CABoreholeNumberLabel_4
    QWidget* gridFrame = nullptr;                  // CATopFrame_2 (rows and separation boxes)
};

} // namespace cvn
