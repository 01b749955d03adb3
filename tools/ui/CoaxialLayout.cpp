// The coaxial calculator's controls: the result line and the Pipe, Bore and
// Fluid tabs, laid out and named.
#include "tools/ui/CoaxialLayout.h"

#include "common/core/Resources.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace cvn::tools {

namespace {

// The label comes out blank, and the object name is what findChild and style sheets go by. The
// parent owns it, but it has no place on screen until the caller adds it to a layout.
QLabel* label(QWidget* parent, const QString& name) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    return l;
}

// The 90 pixel cap keeps number boxes from filling their grid column. It is only a default: a
// caller may set another width afterwards, as the antifreeze percentage does with 60.
QLineEdit* edit(QWidget* parent, const QString& name) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setMaximumWidth(90);
    return e;
}

// Builds the object name of one member of a control array: "lblPipe" and 1 give "lblPipe_1". The
// first arg fills %1 and the second fills the marker still left, so name must hold no percent
// marker of its own.
QString indexed(const char* name, int i) {
    return QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(i);
}

} // namespace

// The order of the steps matters. The tab widget has to exist before any tab is built, since each
// builder adds its page to it. The pipe tab has to come first because it creates the title labels
// that the bore and fluid tabs place. The same order fixes the tab indexes: 0 for pipes, 1 for the
// bore, 2 for the fluid.
void CoaxialLayout::setupUi(QWidget* window) {
    auto* outer = new QVBoxLayout(window);
    outer->addWidget(buildResultLine(window));
    sstCoaxial = new QTabWidget(window);
    sstCoaxial->setObjectName(QStringLiteral("sstCoaxial"));
    // Stretch 1 against the result line's 0 hands the window's spare height to the tabs.
    outer->addWidget(sstCoaxial, 1);
    buildPipeTab(window);
    buildBoreTab();
    buildFluidTab();
}

// The resistance worked out, its units and the note of why there is none.
QGroupBox* CoaxialLayout::buildResultLine(QWidget* window) {
    auto* resultFrame = new QGroupBox(GetResourceText(16728), window);
    resultFrame->setObjectName(QStringLiteral("fraResult"));
    auto* rl = new QHBoxLayout(resultFrame);
    lblBoreholeThermalResistance = label(resultFrame, QStringLiteral("lblBoreholeThermalResistance"));
    lblBoreholeThermalResistanceText = label(resultFrame, QStringLiteral("lblBoreholeThermalResistanceText"));
    // font() gives a read-only reference, so a copy is changed and set back. Only the value is
    // bold; its caption, units and note keep the normal weight.
    QFont bold = lblBoreholeThermalResistanceText->font();
    bold.setBold(true);
    lblBoreholeThermalResistanceText->setFont(bold);
    PIThermalResistanceUnitsLabel = label(resultFrame, QStringLiteral("PIThermalResistanceUnitsLabel"));
    lblResultNote = label(resultFrame, QStringLiteral("lblResultNote"));
    // Without wrapping, a long note would force the whole window to be at least as wide as its
    // text.
    lblResultNote->setWordWrap(true);
    lblResultNote->setStyleSheet(QStringLiteral("color: rgb(160, 0, 0);"));
    rl->addWidget(lblBoreholeThermalResistance);
    rl->addWidget(lblBoreholeThermalResistanceText);
    rl->addWidget(PIThermalResistanceUnitsLabel);
    // The note takes all the width left over, so the caption, value and units stay together at the
    // left.
    rl->addWidget(lblResultNote, 1);
    // The frame already belongs to the window; it is returned only so that setupUi can put it in
    // the outer layout.
    return resultFrame;
}

// A column per pipe: type, size, diameters, conductivity and resistance.
// The four tab titles are made here, each put in place on its own tab.
void CoaxialLayout::buildPipeTab(QWidget* window) {
    // Made without a parent because addTab takes the page over, after which the tab widget owns
    // and deletes it.
    auto* pipeTab = new QWidget;
    // The tab caption is left blank here and has to be set by index afterwards.
    sstCoaxial->addTab(pipeTab, QString());
    auto* pg = new QGridLayout(pipeTab);
    // The titles start as children of the window since the other two pages do not exist yet.
    // Adding one to a page's grid moves it to that page. Title 0 goes on the pipe tab, 1 and 3 on
    // the bore tab and 2 on the fluid tab; one left out of every grid would stay loose in the
    // window's corner.
    for (int i = 0; i < 4; ++i)
        lblCOTitle[size_t(i)] = label(window, indexed("lblCOTitle", i));
    // Spans all five columns: one of row captions and two for each pipe.
    pg->addWidget(lblCOTitle[0], 0, 0, 1, 5);
    lblInnerPipe = label(pipeTab, QStringLiteral("lblInnerPipe"));
    lblOuterPipe = label(pipeTab, QStringLiteral("lblOuterPipe"));
    // The two headings cover columns 1 to 2 and 3 to 4, the same pairs the loop over the pipes
    // fills below.
    pg->addWidget(lblInnerPipe, 1, 1, 1, 2);
    pg->addWidget(lblOuterPipe, 1, 3, 1, 2);
    lblPipeType = label(pipeTab, QStringLiteral("lblPipeType"));
    lblPipeSize = label(pipeTab, QStringLiteral("lblPipeSize"));
    lblOuterDiameter = label(pipeTab, QStringLiteral("lblOuterDiameter"));
    lblInnerDiameter = label(pipeTab, QStringLiteral("lblInnerDiameter"));
    lblThermalConductivity = label(pipeTab, QStringLiteral("lblThermalConductivity"));
    lblThermalResistance = label(pipeTab, QStringLiteral("lblThermalResistance"));
    // The order here is the order of the rows: entry 0 lands in row 2 and entry 5 in row 7. It has
    // to match the fixed row numbers used for the controls in the pipe loop, or captions and
    // values drift apart.
    const std::array<QLabel*, 6> rowLabels{
        lblPipeType,         lblPipeSize, lblOuterDiameter, lblInnerDiameter, lblThermalConductivity,
        lblThermalResistance};
    for (int r = 0; r < 6; ++r)
        pg->addWidget(rowLabels[size_t(r)], r + 2, 0);
    // Two sets of units in one array: 0 and 1 stand beside the outer diameters of pipes 0 and 1, 2
    // and 3 beside their inner diameters.
    for (int i = 0; i < 4; ++i)
        PIPipeDiameterUnitsLabel[size_t(i)] = label(pipeTab, indexed("PIPipeDiameterUnitsLabel", i));
    // Index 0 is the inner pipe and 1 the outer, as the column headings above them show.
    for (int p = 0; p < 2; ++p) {
        // Pipe 0 gets column 1 and pipe 1 gets column 3. Values go in c and their units in c + 1,
        // while the two combo boxes span both.
        const int c = 1 + 2 * p;
        cbxPipeType[size_t(p)] = new QComboBox(pipeTab);
        cbxPipeType[size_t(p)]->setObjectName(indexed("cbxPipeType", p));
        cbxPipeSize[size_t(p)] = new QComboBox(pipeTab);
        cbxPipeSize[size_t(p)]->setObjectName(indexed("cbxPipeSize", p));
        txtOuterDiameter[size_t(p)] = edit(pipeTab, indexed("txtOuterDiameter", p));
        txtInnerDiameter[size_t(p)] = edit(pipeTab, indexed("txtInnerDiameter", p));
        txtPipeThermalConductivity[size_t(p)] = edit(pipeTab, indexed("txtPipeThermalConductivity", p));
        // A label rather than an edit box, so the resistance can be shown but not typed.
        lblPipeThermalResistanceText[size_t(p)] = label(pipeTab, indexed("lblPipeThermalResistanceText", p));
        lblPipeConductivityUnits[size_t(p)] = label(pipeTab, indexed("lblPipeConductivityUnits", p));
        lblPipeThermalResistanceUnits[size_t(p)] =
            label(pipeTab, indexed("lblPipeThermalResistanceUnits", p));
        pg->addWidget(cbxPipeType[size_t(p)], 2, c, 1, 2);
        pg->addWidget(cbxPipeSize[size_t(p)], 3, c, 1, 2);
        pg->addWidget(txtOuterDiameter[size_t(p)], 4, c);
        pg->addWidget(PIPipeDiameterUnitsLabel[size_t(p)], 4, c + 1);
        pg->addWidget(txtInnerDiameter[size_t(p)], 5, c);
        // The offset of 2 reaches the inner diameter half of the units array: pipe 1 uses label 3
        // here and label 1 in the row above.
        pg->addWidget(PIPipeDiameterUnitsLabel[size_t(p + 2)], 5, c + 1);
        pg->addWidget(txtPipeThermalConductivity[size_t(p)], 6, c);
        pg->addWidget(lblPipeConductivityUnits[size_t(p)], 6, c + 1);
        pg->addWidget(lblPipeThermalResistanceText[size_t(p)], 7, c);
        pg->addWidget(lblPipeThermalResistanceUnits[size_t(p)], 7, c + 1);
    }
    // Row 8 holds nothing and soaks up the spare height, which keeps rows 0 to 7 packed at the
    // top. A new row has to go before it, and this number has to move along.
    pg->setRowStretch(8, 1);
}

// The bore's depth, diameter and gap, and the grout's conductivity.
void CoaxialLayout::buildBoreTab() {
    auto* boreTab = new QWidget;
    sstCoaxial->addTab(boreTab, QString());
    auto* bg = new QGridLayout(boreTab);
    // Taking the label into this grid also moves it from the window to the bore page, so the pipe
    // tab must have been built already.
    bg->addWidget(lblCOTitle[1], 0, 0, 1, 3);
    lblSingleBoreholeDepth = label(boreTab, QStringLiteral("lblSingleBoreholeDepth"));
    txtSingleBoreholeDepth = edit(boreTab, QStringLiteral("txtSingleBoreholeDepth"));
    lblSingleBoreholeDepthUnits = label(boreTab, QStringLiteral("lblSingleBoreholeDepthUnits"));
    PIBoreholeDiameterLabel = label(boreTab, QStringLiteral("PIBoreholeDiameterLabel"));
    PIBoreholeDiameterText = edit(boreTab, QStringLiteral("PIBoreholeDiameterText"));
    PIBoreholeDiameterUnitsLabel = label(boreTab, QStringLiteral("PIBoreholeDiameterUnitsLabel"));
    lblGapWidth = label(boreTab, QStringLiteral("lblGapWidth"));
    // The gap is shown in a label and so cannot be typed in, unlike the depth, diameter and
    // conductivity around it.
    lblGapWidthText = label(boreTab, QStringLiteral("lblGapWidthText"));
    lblGapWidthUnits = label(boreTab, QStringLiteral("lblGapWidthUnits"));
    // The object name ends in _0 although the member does not; a lookup by name needs the suffix.
    // The same holds for the conductivity units below.
    PIGroutConductivityLabel = label(boreTab, QStringLiteral("PIGroutConductivityLabel_0"));
    PIGroutConductivityText = edit(boreTab, QStringLiteral("PIGroutConductivityText"));
    PIGroutThermalConductivityUnitsLabel =
        label(boreTab, QStringLiteral("PIGroutThermalConductivityUnitsLabel_0"));
    bg->addWidget(lblSingleBoreholeDepth, 1, 0);
    bg->addWidget(txtSingleBoreholeDepth, 1, 1);
    bg->addWidget(lblSingleBoreholeDepthUnits, 1, 2);
    bg->addWidget(PIBoreholeDiameterLabel, 2, 0);
    bg->addWidget(PIBoreholeDiameterText, 2, 1);
    bg->addWidget(PIBoreholeDiameterUnitsLabel, 2, 2);
    bg->addWidget(lblGapWidth, 3, 0);
    bg->addWidget(lblGapWidthText, 3, 1);
    bg->addWidget(lblGapWidthUnits, 3, 2);
    // The fourth title sits in the middle of this tab, as a heading for the grout row under it.
    bg->addWidget(lblCOTitle[3], 4, 0, 1, 3);
    bg->addWidget(PIGroutConductivityLabel, 5, 0);
    bg->addWidget(PIGroutConductivityText, 5, 1);
    bg->addWidget(PIGroutThermalConductivityUnitsLabel, 5, 2);
    bg->setRowStretch(6, 1);
    // Column 3 is empty and takes the spare width, so the units stay next to their boxes.
    bg->setColumnStretch(3, 1);
}

// The flow, the Reynolds numbers, the fluid and its antifreeze, the freezing
// point, the design temperature and the fluid's properties.
void CoaxialLayout::buildFluidTab() {
    auto* fluidTab = new QWidget;
    sstCoaxial->addTab(fluidTab, QString());
    auto* fg = new QGridLayout(fluidTab);
    fg->addWidget(lblCOTitle[2], 0, 0, 1, 4);
    lblSingleBoreFlowRate = label(fluidTab, QStringLiteral("lblSingleBoreFlowRate"));
    txtSingleBoreFlowRate = edit(fluidTab, QStringLiteral("txtSingleBoreFlowRate"));
    FLFlowRateUnitsLabel = label(fluidTab, QStringLiteral("FLFlowRateUnitsLabel"));
    fg->addWidget(lblSingleBoreFlowRate, 1, 0);
    fg->addWidget(txtSingleBoreFlowRate, 1, 1);
    fg->addWidget(FLFlowRateUnitsLabel, 1, 2);
    lblPipeReynoldsNumber = label(fluidTab, QStringLiteral("lblPipeReynoldsNumber"));
    // The Reynolds numbers run in a row of their own, nested in the grid, so their widths do not
    // follow the columns of the rows above and below.
    auto* re = new QHBoxLayout;
    re->addWidget(lblPipeReynoldsNumber);
    for (int p = 0; p < 2; ++p) {
        lblPipe[size_t(p)] = label(fluidTab, indexed("lblPipe", p));
        lblPipeReynoldsNumbersText[size_t(p)] = label(fluidTab, indexed("lblPipeReynoldsNumbersText", p));
        re->addWidget(lblPipe[size_t(p)]);
        re->addWidget(lblPipeReynoldsNumbersText[size_t(p)]);
    }
    // Pushes the captions and numbers to the left instead of spreading them over the row.
    re->addStretch();
    fg->addLayout(re, 2, 0, 1, 4);
    FLAutoEntryCheck = new QCheckBox(fluidTab);
    FLAutoEntryCheck->setObjectName(QStringLiteral("FLAutoEntryCheck"));
    fg->addWidget(FLAutoEntryCheck, 3, 0, 1, 2);
    FLFluidTypeLabel = label(fluidTab, QStringLiteral("FLFluidTypeLabel"));
    FLFluidTypeCombo = new QComboBox(fluidTab);
    FLFluidTypeCombo->setObjectName(QStringLiteral("FLFluidTypeCombo"));
    FLFluidTypeCombo->setEditable(true);
    // The user may type a fluid name that is not in the list; NoInsert keeps Enter from adding
    // that text as a new entry.
    FLFluidTypeCombo->setInsertPolicy(QComboBox::NoInsert);
    FLPercentAntifreezeText = edit(fluidTab, QStringLiteral("FLPercentAntifreezeText"));
    // Replaces the 90 pixels that edit() has just set, so it must come after that call.
    FLPercentAntifreezeText->setMaximumWidth(60);
    // A scroll bar beside the box serves as its up and down control. Nothing here links the two;
    // whoever connects them has to keep the bar's value and the text in step.
    FLPercentAntifreezeUpDown = new QScrollBar(Qt::Vertical, fluidTab);
    FLPercentAntifreezeUpDown->setObjectName(QStringLiteral("FLPercentAntifreezeUpDown"));
    FLPercentAntifreezeUpDown->setRange(0, 100);
    // A vertical scroll bar has its minimum at the top by default; this puts 100 at the top and 0
    // at the bottom.
    FLPercentAntifreezeUpDown->setInvertedAppearance(true);
    FLPercentAntifreezeUpDown->setInvertedControls(true);
    // Held to the text box's height, as a vertical bar would otherwise stretch and make the whole
    // row taller.
    FLPercentAntifreezeUpDown->setFixedHeight(FLPercentAntifreezeText->sizeHint().height());
    FLPercentLabel = label(fluidTab, QStringLiteral("FLPercentLabel"));
    // The one label in this class that gets its text here; the others stay blank until they are
    // filled.
    FLPercentLabel->setText(QStringLiteral("%"));
    auto* fluidRow = new QHBoxLayout;
    fluidRow->addWidget(FLFluidTypeLabel);
    fluidRow->addWidget(FLPercentAntifreezeText);
    fluidRow->addWidget(FLPercentAntifreezeUpDown);
    fluidRow->addWidget(FLPercentLabel);
    fluidRow->addWidget(FLFluidTypeCombo, 1);
    fg->addLayout(fluidRow, 4, 0, 1, 4);
    // Label 0 stands before the combo box as its caption, and 1 and 2 follow it in the next two
    // columns.
    for (int i = 0; i < 3; ++i)
        FLFreezingPointLabel[size_t(i)] = label(fluidTab, indexed("FLFreezingPointLabel", i));
    FLFreezePointCombo = new QComboBox(fluidTab);
    FLFreezePointCombo->setObjectName(QStringLiteral("FLFreezePointCombo"));
    fg->addWidget(FLFreezingPointLabel[0], 5, 0);
    fg->addWidget(FLFreezePointCombo, 5, 1);
    fg->addWidget(FLFreezingPointLabel[1], 5, 2);
    fg->addWidget(FLFreezingPointLabel[2], 5, 3);
    for (int i = 0; i < 2; ++i) {
        optPercent[size_t(i)] = new QRadioButton(fluidTab);
        optPercent[size_t(i)]->setObjectName(indexed("optPercent", i));
        // Radio buttons with the same parent normally switch each other off. With that turned off,
        // a click leaves the other button alone, so the code that connects them has to keep just
        // one checked.
        optPercent[size_t(i)]->setAutoExclusive(false);
        // Button 0 starts in column 0 and button 1 in column 2, each two columns wide, which fills
        // the four columns of the grid.
        fg->addWidget(optPercent[size_t(i)], 6, i * 2, 1, 2);
    }
    FLDesignTemperatureLabel = label(fluidTab, QStringLiteral("FLDesignTemperatureLabel"));
    PIDesignTemperatureCombo = new QComboBox(fluidTab);
    PIDesignTemperatureCombo->setObjectName(QStringLiteral("PIDesignTemperatureCombo"));
    FLDesignTemperatureText = edit(fluidTab, QStringLiteral("FLDesignTemperatureText"));
    FLDesignTemperatureUnitsLabel = label(fluidTab, QStringLiteral("FLDesignTemperatureUnitsLabel"));
    // The combo box and the edit box share one grid cell, so either can be hidden without leaving
    // an empty column.
    auto* designCell = new QHBoxLayout;
    designCell->addWidget(PIDesignTemperatureCombo);
    designCell->addWidget(FLDesignTemperatureText);
    fg->addWidget(FLDesignTemperatureLabel, 7, 0);
    fg->addLayout(designCell, 7, 1);
    fg->addWidget(FLDesignTemperatureUnitsLabel, 7, 2);

    fg->addWidget(buildFluidProperties(fluidTab), 8, 0, 1, 4);
    FLFrameNDA = new QGroupBox(fluidTab);
    FLFrameNDA->setObjectName(QStringLiteral("FLFrameNDA"));
    auto* nda = new QHBoxLayout(FLFrameNDA);
    lblNDAvail = label(FLFrameNDA, QStringLiteral("lblNDAvail"));
    lblNDAvail->setStyleSheet(QStringLiteral("color: rgb(192, 0, 0); font-weight: bold;"));
    nda->addWidget(lblNDAvail);
    fg->addWidget(FLFrameNDA, 9, 0, 1, 4);
    // Hidden from the start, and a hidden widget takes no room in the grid, so row 9 closes up
    // until the frame is shown.
    FLFrameNDA->hide();
    fg->setRowStretch(10, 1);
}

// The specific heat, density and viscosity of the fluid, in a frame.
QGroupBox* CoaxialLayout::buildFluidProperties(QWidget* fluidTab) {
    // Kept in a member as well as returned: the caller places the frame in its grid, and the
    // window can still reach it later. Its object name is FLFrame_4, with an underscore the member
    // lacks.
    FLFrame4 = new QGroupBox(GetResourceText(2211), fluidTab);
    FLFrame4->setObjectName(QStringLiteral("FLFrame_4"));
    auto* sp = new QGridLayout(FLFrame4);
    FLSpecificHeatLabel = label(FLFrame4, QStringLiteral("FLSpecificHeatLabel"));
    FLSpecificHeatText = edit(FLFrame4, QStringLiteral("FLSpecificHeatText"));
    FLSpecificHeatUnitsLabel = label(FLFrame4, QStringLiteral("FLSpecificHeatUnitsLabel"));
    FLDensityLabel = label(FLFrame4, QStringLiteral("FLDensityLabel"));
    FLFluidDensityText = edit(FLFrame4, QStringLiteral("FLFluidDensityText"));
    FLDensityUnitsLabel = label(FLFrame4, QStringLiteral("FLDensityUnitsLabel"));
    FLViscosityLabel = label(FLFrame4, QStringLiteral("FLViscosityLabel"));
    FLViscosityText = edit(FLFrame4, QStringLiteral("FLViscosityText"));
    FLViscosityUnitsLabel = label(FLFrame4, QStringLiteral("FLViscosityUnitsLabel"));
    sp->addWidget(FLSpecificHeatLabel, 0, 0);
    sp->addWidget(FLSpecificHeatText, 0, 1);
    sp->addWidget(FLSpecificHeatUnitsLabel, 0, 2);
    sp->addWidget(FLDensityLabel, 1, 0);
    sp->addWidget(FLFluidDensityText, 1, 1);
    sp->addWidget(FLDensityUnitsLabel, 1, 2);
    sp->addWidget(FLViscosityLabel, 2, 0);
    sp->addWidget(FLViscosityText, 2, 1);
    sp->addWidget(FLViscosityUnitsLabel, 2, 2);
    return FLFrame4;
}

} // namespace cvn::tools
