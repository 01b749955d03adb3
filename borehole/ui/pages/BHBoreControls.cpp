// Builds the controls of the borehole window's Bore page and lays them out.
#include "borehole/ui/pages/BHBoreControls.h"

#include "borehole/ui/pages/BHPageSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace cvn {

using namespace bhpages;

namespace {

// The parent widget owns the new label, as Qt deletes child widgets with their parent, so the
// pointers kept in the struct are valid only while the page lives. Controls that are single
// members leave the index out and -1 is passed on; array members pass their own array index, so
// name and slot agree.
QLabel* label(QWidget* parent, const char* name, int index = -1) {
    return named(new QLabel(parent), name, index);
}

// The same pattern for text boxes: the box is a child of the given frame from the start, and the
// caller stores the returned pointer in the matching member.
QLineEdit* edit(QWidget* parent, const char* name, int index = -1) {
    return named(new QLineEdit(parent), name, index);
}

} // namespace

// Expects a page that has no layout yet and is meant to run once for it: a second run would
// overwrite the stored pointers with new controls, and Qt does not install a second layout on a
// widget that already has one.
void BHBoreControls::buildOn(QWidget* page) {
    // All 18 frames are made before any builder runs, because the builders fetch them through
    // frame() and nest them in each other. They start as children of the page; adding one to
    // another frame's layout makes it a child of that frame.
    for (int i = 0; i < 18; ++i)
        PIFrame[static_cast<size_t>(i)] = named(new QGroupBox(page), "PIFrame", i);
    // The outer grid has three columns: the pipes and the grout on the left, the smaller option
    // frames and the energy pile in the middle, and the Quendra panel on the right.
    auto* outer = new QGridLayout(page);
    // Each builder installs the layouts of its own frames and then places its outermost frames in
    // the grid. The Quendra panel has to come after the pipe frame, since it hides a button that
    // the pipe frame creates.
    buildResistanceFrame(outer);
    buildPipeFrame(outer);
    buildConfigurationFrames(outer);
    buildBoreDiameterFrame(outer);
    buildGroutAndPileFrames(outer);
    buildQuendraPanel(outer);
    // Frames occupy rows 0 to 4. The empty row 5 takes the spare height, so the frames stay
    // together at the top when the page is taller than they need.
    outer->setRowStretch(5, 1);
}

// The index must be 0 to 17 and is not checked. The entries are null until buildOn has filled the
// array, so this is of use only from then on.
QGroupBox* BHBoreControls::frame(int i) const {
    return PIFrame[static_cast<size_t>(i)];
}

// The borehole resistance (frame 1).
void BHBoreControls::buildResistanceFrame(QGridLayout* outer) {
    auto* r = new QGridLayout(frame(1));
    // The building fills entries 12, 13 and 21 to 25 of this array. The others stay null, so a
    // loop over the whole array has to test each pointer.
    BHTitleLabel[12] = label(frame(1), "BHTitleLabel", 12);
    PIThermalResistanceLabel = label(frame(1), "PIThermalResistanceLabel");
    PIThermalResistanceText = edit(frame(1), "PIThermalResistanceText");
    PIThermalResistanceUnitsLabel = label(frame(1), "PIThermalResistanceUnitsLabel");
    r->addWidget(BHTitleLabel[12], 0, 0, 1, 3);
    BHTitleLabel[12]->hide(); // the group box shows the heading
    r->addWidget(PIThermalResistanceLabel, 1, 0);
    r->addWidget(PIThermalResistanceText, 1, 1);
    r->addWidget(PIThermalResistanceUnitsLabel, 1, 2);
    // Spans the left and middle columns, above both the pipe frame and the configuration frame.
    outer->addWidget(frame(1), 0, 0, 1, 2);
}

// The pipes (frame 0): their parameters (2), the bore flow and Reynolds
// number (11) and the source list (13).
void BHBoreControls::buildPipeFrame(QGridLayout* outer) {
    // The three inner frames are stacked in the order they are added: parameters, then flow, then
    // source list.
    auto* p0 = new QVBoxLayout(frame(0));
    p0->addWidget(frame(2));
    // Fills frame 2, which is already in the stack. The grid is not passed on because nothing in
    // there is placed directly on the page.
    buildPipeParameters();
    // Bore flow and Reynolds number (11)
    auto* fl = new QGridLayout(frame(11));
    PIPipeResistanceLabel[4] = label(frame(11), "PIPipeResistanceLabel", 4);
    txtSingleBoreFlowRate = edit(frame(11), "txtSingleBoreFlowRate");
    lblSingleBoreFlowRateUnits = label(frame(11), "lblSingleBoreFlowRateUnits");
    chkAutoAdjustFlow = named(new QCheckBox(frame(11)), "chkAutoAdjustFlow");
    PIPipeResistanceLabel[5] = label(frame(11), "PIPipeResistanceLabel", 5);
    // Entry 6 stands in the column of the flow rate box but is a label, so the user cannot type in
    // this row.
    PIPipeResistanceLabel[6] = label(frame(11), "PIPipeResistanceLabel", 6);
    fl->addWidget(PIPipeResistanceLabel[4], 0, 0);
    fl->addWidget(txtSingleBoreFlowRate, 0, 1);
    fl->addWidget(lblSingleBoreFlowRateUnits, 0, 2);
    fl->addWidget(chkAutoAdjustFlow, 0, 3);
    fl->addWidget(PIPipeResistanceLabel[5], 1, 0);
    fl->addWidget(PIPipeResistanceLabel[6], 1, 1);
    p0->addWidget(frame(11));
    // Source list (13)
    auto* src = new QHBoxLayout(frame(13));
    BHTitleLabel[21] = label(frame(13), "BHTitleLabel", 21);
    PICoaxialSourceCombo = named(new QComboBox(frame(13)), "PICoaxialSourceCombo");
    PICoaxialSourceCombo->setEditable(true);
    // Text typed into the editable list stays in its edit field; pressing Enter does not add it as
    // a new item.
    PICoaxialSourceCombo->setInsertPolicy(QComboBox::NoInsert);
    src->addWidget(BHTitleLabel[21]);
    // The stretch of 1 gives the list the spare width, while the label beside it keeps its natural
    // size.
    src->addWidget(PICoaxialSourceCombo, 1);
    p0->addWidget(frame(13));
    // Covers rows 1 to 3 of the left column, so that configuration, placement and bore diameter
    // can stack beside it, one to a row.
    outer->addWidget(frame(0), 1, 0, 3, 1);
}

// The pipes' lists and boxes (frame 2): the inner (U-tube) pipe's column,
// the outer pipe's inside frame 8, the headings of frame 9.
void BHBoreControls::buildPipeParameters() {
    // Column 0 holds the row labels, column 1 the inner pipe's controls, column 2 their units and
    // column 3 the outer pipe's frame.
    auto* p = new QGridLayout(frame(2));
    BHTitleLabel[13] = label(frame(2), "BHTitleLabel", 13);
    p->addWidget(BHTitleLabel[13], 0, 0, 1, 4);
    // A hidden widget takes no room in a grid, so row 0 collapses. The label still exists and can
    // be given text without a null test.
    BHTitleLabel[13]->hide();
    frame(9)->setFlat(true);
    auto* heads = new QHBoxLayout(frame(9));
    // Only entries 0 and 1 belong here, one heading for each pipe column. Entries 2 and 3 of the
    // same array are made for frame 16 by the Quendra panel.
    for (int i = 0; i < 2; ++i) {
        PICoaxialPipeLabel[static_cast<size_t>(i)] = label(frame(9), "PICoaxialPipeLabel", i);
        heads->addWidget(PICoaxialPipeLabel[static_cast<size_t>(i)]);
    }
    p->addWidget(frame(9), 1, 1, 1, 3);
    // The 17 entries of this array are shared by three frames: 0 to 3 here, 4 to 6 in the flow
    // frame and 7 to 16 in the Quendra panel.
    for (int i = 0; i < 4; ++i)
        PIPipeResistanceLabel[static_cast<size_t>(i)] = label(frame(2), "PIPipeResistanceLabel", i);
    // Where an array has one entry per pipe, 0 is the inner pipe and 1 the outer. The two diameter
    // labels are the exception: they name two rows, and both pipes share them.
    for (int i = 0; i < 2; ++i) {
        PIPipeDiameterCombo[static_cast<size_t>(i)] =
            named(new QComboBox(frame(2)), "PIPipeDiameterCombo", i);
        PIPipeDiameterLabel[static_cast<size_t>(i)] = label(frame(2), "PIPipeDiameterLabel", i);
        PIPipeResistanceText[static_cast<size_t>(i)] = edit(frame(2), "PIPipeResistanceText", i);
        PIPipeResistanceUnitsLabel[static_cast<size_t>(i)] = label(frame(2), "PIPipeResistanceUnitsLabel", i);
    }
    // These arrays hold two entries per pipe: 0 and 1 for the inner pipe, 2 and 3 for the outer.
    // The outer counterpart of entry i is therefore i + 2, for example text box 1 and text box 3.
    for (int i = 0; i < 4; ++i) {
        PIPipeResistanceCombo[static_cast<size_t>(i)] =
            named(new QComboBox(frame(2)), "PIPipeResistanceCombo", i);
        PIPipeDiameterText[static_cast<size_t>(i)] = edit(frame(2), "PIPipeDiameterText", i);
        PIPipeDiameterUnitsLabel[static_cast<size_t>(i)] = label(frame(2), "PIPipeDiameterUnitsLabel", i);
    }
    // The lists are filled after they are first laid out: they keep the
    // width of their widest item ("1 1/2 in. (40 mm)", "Turbulento").
    for (QComboBox* list : PIPipeDiameterCombo)
        list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    for (QComboBox* list : PIPipeResistanceCombo)
        list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // Inner (U-tube) pipe column, and the outer pipe column inside frame 8.
    p->addWidget(PIPipeResistanceLabel[3], 2, 0);
    // The lists have no units beside them: they take the units column too.
    p->addWidget(PIPipeDiameterCombo[0], 2, 1, 1, 2);
    // Label indexes do not follow the screen order. From row 2 down, the resistance labels appear
    // as 3, 1, 2 and, after the two diameter rows, 0.
    p->addWidget(PIPipeResistanceLabel[1], 3, 0);
    p->addWidget(PIPipeResistanceCombo[0], 3, 1, 1, 2);
    p->addWidget(PIPipeResistanceLabel[2], 4, 0);
    p->addWidget(PIPipeResistanceCombo[1], 4, 1, 1, 2);
    p->addWidget(PIPipeDiameterLabel[0], 5, 0);
    p->addWidget(PIPipeDiameterText[0], 5, 1);
    p->addWidget(PIPipeDiameterUnitsLabel[0], 5, 2);
    p->addWidget(PIPipeDiameterLabel[1], 6, 0);
    p->addWidget(PIPipeDiameterText[1], 6, 1);
    p->addWidget(PIPipeDiameterUnitsLabel[1], 6, 2);
    p->addWidget(PIPipeResistanceLabel[0], 7, 0);
    p->addWidget(PIPipeResistanceText[0], 7, 1);
    p->addWidget(PIPipeResistanceUnitsLabel[0], 7, 2);
    frame(8)->setFlat(true);
    auto* o = new QGridLayout(frame(8));
    // The outer pipe's controls were made on frame 2 with the rest and move to frame 8 here. As
    // its children they are shown, hidden and enabled together with that frame, without touching
    // the inner pipe's column.
    PIPipeDiameterCombo[1]->setParent(frame(8));
    // The casts give the braced list a single element type; a range-based for cannot deduce one
    // from a mix of list, text box and label pointers.
    for (QWidget* w :
         {static_cast<QWidget*>(PIPipeResistanceCombo[2]), static_cast<QWidget*>(PIPipeResistanceCombo[3]),
          static_cast<QWidget*>(PIPipeDiameterText[2]), static_cast<QWidget*>(PIPipeDiameterText[3]),
          static_cast<QWidget*>(PIPipeDiameterUnitsLabel[2]),
          static_cast<QWidget*>(PIPipeDiameterUnitsLabel[3]), static_cast<QWidget*>(PIPipeResistanceText[1]),
          static_cast<QWidget*>(PIPipeResistanceUnitsLabel[1])})
        w->setParent(frame(8));
    // Rows here run parallel to the inner column, offset by 2: text box 2 in row 3 answers to text
    // box 0 in row 5 of frame 2. Keep both orders the same, because the row labels exist only
    // once, in frame 2.
    o->addWidget(PIPipeDiameterCombo[1], 0, 0);
    o->addWidget(PIPipeResistanceCombo[2], 1, 0);
    o->addWidget(PIPipeResistanceCombo[3], 2, 0);
    o->addWidget(PIPipeDiameterText[2], 3, 0);
    o->addWidget(PIPipeDiameterUnitsLabel[2], 3, 1);
    o->addWidget(PIPipeDiameterText[3], 4, 0);
    o->addWidget(PIPipeDiameterUnitsLabel[3], 4, 1);
    o->addWidget(PIPipeResistanceText[1], 5, 0);
    o->addWidget(PIPipeResistanceUnitsLabel[1], 5, 1);
    // Starts at row 2 and spans 6 rows, 2 to 7, to match the six rows inside the frame.
    p->addWidget(frame(8), 2, 3, 6, 1);
    PIPipeTablesCommand = named(new QPushButton(frame(2)), "PIPipeTablesCommand");
    p->addWidget(PIPipeTablesCommand, 8, 0, 1, 2);
    // This button is created visible but hidden again at the end of buildQuendraPanel.
    cmdCoaxialToggle[0] = named(new QPushButton(QStringLiteral(">"), frame(2)), "cmdCoaxialToggle", 0);
    p->addWidget(cmdCoaxialToggle[0], 8, 3);
}

// The configuration (frame 6) and the placement (3).
void BHBoreControls::buildConfigurationFrames(QGridLayout* outer) {
    auto* cfg = new QVBoxLayout(frame(6));
    // Radio buttons with the same parent exclude each other by default. The frame as parent is
    // what makes these four one group; on a shared parent, choosing a placement would clear the
    // configuration.
    for (int i = 0; i < 4; ++i) {
        PIConfigurationOption[static_cast<size_t>(i)] =
            named(new QRadioButton(frame(6)), "PIConfigurationOption", i);
        cfg->addWidget(PIConfigurationOption[static_cast<size_t>(i)]);
    }
    outer->addWidget(frame(6), 1, 1);
    auto* plc = new QVBoxLayout(frame(3));
    // A separate group of three, independent of the configuration because its parent is a
    // different frame.
    for (int i = 0; i < 3; ++i) {
        PIPlacementOption[static_cast<size_t>(i)] = named(new QRadioButton(frame(3)), "PIPlacementOption", i);
        plc->addWidget(PIPlacementOption[static_cast<size_t>(i)]);
    }
    outer->addWidget(frame(3), 2, 1);
}

// The borehole diameter (frame 4) with the gap width (10).
void BHBoreControls::buildBoreDiameterFrame(QGridLayout* outer) {
    auto* bd = new QGridLayout(frame(4));
    PIBoreholeDiameterLabel[0] = label(frame(4), "PIBoreholeDiameterLabel", 0);
    PIBoreholeDiameterText = edit(frame(4), "PIBoreholeDiameterText");
    PIBoreholeDiameterUnitsLabel[0] = label(frame(4), "PIBoreholeDiameterUnitsLabel", 0);
    bd->addWidget(PIBoreholeDiameterLabel[0], 0, 0);
    bd->addWidget(PIBoreholeDiameterText, 0, 1);
    bd->addWidget(PIBoreholeDiameterUnitsLabel[0], 0, 2);
    // A flat group box is drawn without most of its border, so the gap row looks like part of the
    // diameter frame while it can still be shown or hidden as one unit.
    frame(10)->setFlat(true);
    auto* gap = new QHBoxLayout(frame(10));
    PIBoreholeDiameterLabel[1] = label(frame(10), "PIBoreholeDiameterLabel", 1);
    // Entry 2 stands between the gap's caption and its units, where the diameter row has a text
    // box. Being a label, it cannot be edited.
    PIBoreholeDiameterLabel[2] = label(frame(10), "PIBoreholeDiameterLabel", 2);
    PIBoreholeDiameterUnitsLabel[1] = label(frame(10), "PIBoreholeDiameterUnitsLabel", 1);
    gap->addWidget(PIBoreholeDiameterLabel[1]);
    gap->addWidget(PIBoreholeDiameterLabel[2]);
    gap->addWidget(PIBoreholeDiameterUnitsLabel[1]);
    bd->addWidget(frame(10), 1, 0, 1, 3);
    outer->addWidget(frame(4), 3, 1);
}

// The grout (frame 5) and the energy pile (7), hidden until a pile is chosen.
void BHBoreControls::buildGroutAndPileFrames(QGridLayout* outer) {
    // Grout (5)
    auto* gr = new QGridLayout(frame(5));
    // Entry 0 of the grout arrays belongs to this frame; entry 1 is a second set of controls
    // inside the energy pile frame. They are separate widgets, and nothing here keeps their texts
    // equal.
    PIGroutConductivityLabel[0] = label(frame(5), "PIGroutConductivityLabel", 0);
    PIGroutConductivityText[0] = edit(frame(5), "PIGroutConductivityText", 0);
    PIGroutThermalConductivityUnitsLabel[0] = label(frame(5), "PIGroutThermalConductivityUnitsLabel", 0);
    gr->addWidget(PIGroutConductivityLabel[0], 0, 0);
    gr->addWidget(PIGroutConductivityText[0], 0, 1);
    gr->addWidget(PIGroutThermalConductivityUnitsLabel[0], 0, 2);
    outer->addWidget(frame(5), 4, 0);

    // Energy pile (7)
    auto* ep = new QGridLayout(frame(7));
    PIPileTypeLabel = label(frame(7), "PIPileTypeLabel");
    PIPileCombo = named(new QComboBox(frame(7)), "PIPileCombo");
    ep->addWidget(PIPileTypeLabel, 0, 0);
    ep->addWidget(PIPileCombo, 0, 1);
    // Row 0 holds the pile list, so the diameters go to row 1 + i: entry 0 to row 1 and entry 1 to
    // row 2. The cement and grout rows below are fixed at 3 and 4 and would have to move if a
    // diameter were added.
    for (int i = 0; i < 2; ++i) {
        PIPileDiameterLabel[static_cast<size_t>(i)] = label(frame(7), "PIPileDiameterLabel", i);
        PIPileDiameterText[static_cast<size_t>(i)] = edit(frame(7), "PIPileDiameterText", i);
        PIPileDiameterUnitsLabel[static_cast<size_t>(i)] = label(frame(7), "PIPileDiameterUnitsLabel", i);
        ep->addWidget(PIPileDiameterLabel[static_cast<size_t>(i)], 1 + i, 0);
        ep->addWidget(PIPileDiameterText[static_cast<size_t>(i)], 1 + i, 1);
        ep->addWidget(PIPileDiameterUnitsLabel[static_cast<size_t>(i)], 1 + i, 2);
    }
    PICementConductivityLabel = label(frame(7), "PICementConductivityLabel");
    PICementConductivityText = edit(frame(7), "PICementConductivityText");
    PICementThermalConductivityUnitsLabel = label(frame(7), "PICementThermalConductivityUnitsLabel");
    ep->addWidget(PICementConductivityLabel, 3, 0);
    ep->addWidget(PICementConductivityText, 3, 1);
    ep->addWidget(PICementThermalConductivityUnitsLabel, 3, 2);
    PIGroutConductivityLabel[1] = label(frame(7), "PIGroutConductivityLabel", 1);
    PIGroutConductivityText[1] = edit(frame(7), "PIGroutConductivityText", 1);
    PIGroutThermalConductivityUnitsLabel[1] = label(frame(7), "PIGroutThermalConductivityUnitsLabel", 1);
    ep->addWidget(PIGroutConductivityLabel[1], 4, 0);
    ep->addWidget(PIGroutConductivityText[1], 4, 1);
    ep->addWidget(PIGroutThermalConductivityUnitsLabel[1], 4, 2);
    // An explicit hide lasts when the page itself is shown, so the frame stays away until
    // something shows it. Until then its grid cell takes no room.
    frame(7)->setVisible(false);
    outer->addWidget(frame(7), 4, 1);
}

// The Quendra panel (frame 12): the input file box, the resistance options
// (17), the probe pipes (16), cooling (15) and heating (14); hidden, as is
// the pipe frame's button that shows it.
void BHBoreControls::buildQuendraPanel(QGridLayout* outer) {
    // (14).
    auto* q = new QGridLayout(frame(12));
    chkQNRTxt = named(new QCheckBox(QStringLiteral("Quendra-input.txt"), frame(12)), "chkQNRTxt");
    // The toggle array mixes two kinds of button: 0 and 1 are the ">" and "<" pair, while 2, 3 and
    // 4 are the "?" buttons of heating, cooling and the resistance options.
    cmdCoaxialToggle[1] = named(new QPushButton(QStringLiteral("<"), frame(12)), "cmdCoaxialToggle", 1);
    q->addWidget(chkQNRTxt, 0, 0);
    q->addWidget(cmdCoaxialToggle[1], 0, 1);
    auto* btr = new QHBoxLayout(frame(17));
    // These two exclude each other but not the cooling or heating choices, as each set has its own
    // frame as parent.
    for (int i = 0; i < 2; ++i) {
        optQuendraCalculateBTR[static_cast<size_t>(i)] =
            named(new QRadioButton(frame(17)), "optQuendraCalculateBTR", i);
        btr->addWidget(optQuendraCalculateBTR[static_cast<size_t>(i)]);
    }
    cmdCoaxialToggle[4] = named(new QPushButton(QStringLiteral("?"), frame(17)), "cmdCoaxialToggle", 4);
    btr->addWidget(cmdCoaxialToggle[4]);
    q->addWidget(frame(17), 1, 0, 1, 2);
    auto* pp = new QGridLayout(frame(16));
    // The upper bound is inclusive: ten labels, 7 to 16, and 16 is the last valid index of the
    // array.
    for (int i = 7; i <= 16; ++i)
        PIPipeResistanceLabel[static_cast<size_t>(i)] = label(frame(16), "PIPipeResistanceLabel", i);
    for (int i = 2; i < 4; ++i)
        PICoaxialPipeLabel[static_cast<size_t>(i)] = label(frame(16), "PICoaxialPipeLabel", i);
    // Each heading stands over the first of its pipe's two columns: 1 and 2 for the first pipe, 3
    // and 4 for the second. Labels 7 to 10 run down column 0, and labels 11 to 14 fill row 1
    // beside label 7.
    pp->addWidget(PICoaxialPipeLabel[2], 0, 1);
    pp->addWidget(PICoaxialPipeLabel[3], 0, 3);
    pp->addWidget(PIPipeResistanceLabel[7], 1, 0);
    pp->addWidget(PIPipeResistanceLabel[11], 1, 1);
    pp->addWidget(PIPipeResistanceLabel[12], 1, 2);
    pp->addWidget(PIPipeResistanceLabel[13], 1, 3);
    pp->addWidget(PIPipeResistanceLabel[14], 1, 4);
    pp->addWidget(PIPipeResistanceLabel[8], 2, 0);
    pp->addWidget(PIPipeResistanceLabel[9], 3, 0);
    pp->addWidget(PIPipeResistanceLabel[15], 3, 1);
    pp->addWidget(PIPipeResistanceLabel[10], 4, 0);
    pp->addWidget(PIPipeResistanceLabel[16], 4, 3);
    q->addWidget(frame(16), 2, 0, 1, 2);
    auto* cool = new QGridLayout(frame(15));
    // The option index is also the grid column, so the three buttons stand side by side above the
    // cycle time row.
    for (int i = 0; i < 3; ++i) {
        optQuendraCooling[static_cast<size_t>(i)] =
            named(new QRadioButton(frame(15)), "optQuendraCooling", i);
        cool->addWidget(optQuendraCooling[static_cast<size_t>(i)], 0, i);
    }
    // Cooling takes the even title labels 22 and 24 with cycle time box 0; heating takes the odd
    // ones 23 and 25 with box 1.
    BHTitleLabel[22] = label(frame(15), "BHTitleLabel", 22);
    txtQuendraCycleTime[0] = edit(frame(15), "txtQuendraCycleTime", 0);
    BHTitleLabel[24] = label(frame(15), "BHTitleLabel", 24);
    cmdCoaxialToggle[3] = named(new QPushButton(QStringLiteral("?"), frame(15)), "cmdCoaxialToggle", 3);
    cool->addWidget(BHTitleLabel[22], 1, 0);
    cool->addWidget(txtQuendraCycleTime[0], 1, 1);
    cool->addWidget(BHTitleLabel[24], 1, 2);
    cool->addWidget(cmdCoaxialToggle[3], 1, 3);
    q->addWidget(frame(15), 3, 0);
    auto* heat = new QGridLayout(frame(14));
    // There are two options here against three for cooling, so the two arrays cannot be walked
    // with one shared bound.
    for (int i = 0; i < 2; ++i) {
        optQuendraHeating[static_cast<size_t>(i)] =
            named(new QRadioButton(frame(14)), "optQuendraHeating", i);
        heat->addWidget(optQuendraHeating[static_cast<size_t>(i)], 0, i);
    }
    BHTitleLabel[23] = label(frame(14), "BHTitleLabel", 23);
    txtQuendraCycleTime[1] = edit(frame(14), "txtQuendraCycleTime", 1);
    BHTitleLabel[25] = label(frame(14), "BHTitleLabel", 25);
    cmdCoaxialToggle[2] = named(new QPushButton(QStringLiteral("?"), frame(14)), "cmdCoaxialToggle", 2);
    heat->addWidget(BHTitleLabel[23], 1, 0);
    heat->addWidget(txtQuendraCycleTime[1], 1, 1);
    heat->addWidget(BHTitleLabel[25], 1, 2);
    heat->addWidget(cmdCoaxialToggle[2], 1, 3);
    q->addWidget(frame(14), 3, 1);
    // Hiding the outer frame hides the nested frames 14 to 17 with it; their own visibility flags
    // are left alone, so showing frame 12 brings them back.
    frame(12)->setVisible(false);
    // Needs the button made in buildPipeParameters; the pointer would still be null if this panel
    // were built first.
    cmdCoaxialToggle[0]->setVisible(false);
    // Takes the right column beside rows 0 to 4, the full height of the other frames. While the
    // panel is hidden the column is empty and the other two get the width.
    outer->addWidget(frame(12), 0, 2, 5, 1);
}

} // namespace cvn
