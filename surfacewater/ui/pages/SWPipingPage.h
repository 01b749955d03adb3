#pragma once
// The Piping page of the surface water window: the circuit (pipe size,
// parallel circuits, coil or slinky, head losses) and the primary and branch
// headers (pipe size, lines, head losses, lengths in water and in soil). The
// side panel's circuit style and parallel circuit boxes are its twins.

#include "surfacewater/ui/pages/SWPageSupport.h"

#include <array>

class QComboBox;
class QGridLayout;
class QTabWidget;

namespace cvn {

class SWPipingPage : public SWPage {
public:
    explicit SWPipingPage(SWPageContext& context, QWidget* parent = nullptr);

    // Adds the circuit style and parallel circuit rows (PICoilOption_1,
    // PIParallelLoopsText_2, _3) to the side panel at row.
    void addSidePanelRows(QWidget* panel, QGridLayout* grid, int& row);
    // Binds the boxes and choices; after addSidePanelRows.
    void bindBoxes();
    void setCaptions();
    void SetPipeTabUnits();
    void showPipeChoices();

    // ---- Controls (objectName = the name, indexed ones "<name>_<index>") ----
    QTabWidget* PIPipeParametersSSTab = nullptr;
    QGroupBox* PILoopParametersFrame = nullptr;
    QLabel* PILoopPipeSizeLabel = nullptr;
    QComboBox* PILoopPipeSizeCombo = nullptr;
    std::array<QLabel*, 2> PILoopParametersLabel{}; // the side panel's headings
    QGroupBox* PINumberOfParallelLoopsFrame = nullptr;
    std::array<QLineEdit*, 4> PIParallelLoopsText{};
    std::array<QLabel*, 4> PIParallelLoopsLabel{};
    QGroupBox* PILoopStyleFrame = nullptr;
    std::array<QRadioButton*, 2> PICoilOption{};
    std::array<QRadioButton*, 2> PISlinkyOption{};
    QGroupBox* PIHeadLossFrame = nullptr;
    std::array<QLineEdit*, 2> PILoopHeadLossText{};
    std::array<QLabel*, 2> PILoopHeadLossLabel{};
    std::array<QLabel*, 2> PILoopHeadLossUnitsLabel{};
    QLineEdit* PIExtraEqvLengthText = nullptr;
    QLabel* PIExtraEqvLengthLabel = nullptr;
    QLabel* PIExtraEqvLengthUnitsLabel = nullptr;
    std::array<QGroupBox*, 2> PIHeaderFrame{};
    std::array<QComboBox*, 2> PIHeaderPipeSizeCombo{};
    std::array<QLabel*, 2> PIHeaderPipeLabel{};
    std::array<QLineEdit*, 2> PIHeaderNumberText{};
    std::array<QLabel*, 2> PINumberOfHeadersLabel{};
    std::array<QGroupBox*, 2> PIHeaderHeadLossFrame{};
    std::array<QLineEdit*, 4> PIHeaderHeadLossText{};
    std::array<QLabel*, 4> PIHeaderHeadLossLabel{};
    std::array<QLabel*, 4> PIHeaderHeadLossUnitsLabel{};
    std::array<QGroupBox*, 2> PIHeaderLengthFrame{};
    std::array<QLineEdit*, 4> PIHeaderLengthText{};
    std::array<QLabel*, 4> PIHeaderLengthLabel{};
    std::array<QLabel*, 4> PIHeaderLengthUnitsLabel{};

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showLoopStyle();
    void storeHeaderNumber(int h);
    void updateBranchControls();
    void applyHeaderLengthRule();
};

} // namespace cvn
