// The pages of the surface water window: their controls (objectNames are
// the names the reports and tests find them by; indexed controls carry
// "_<index>") and their captions.

#include "common/ui/DateBox.h"
#include "surfacewater/ui/SWPageSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTextEdit>
#include <QVBoxLayout>

namespace cvn {

using namespace swui;

QWidget* frmSWDesign::buildResultsPage() {
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);
    CATitleFrame = new QGroupBox(page);
    CATitleFrame->setObjectName(QStringLiteral("CATitleFrame"));
    v->addWidget(CATitleFrame);
    auto* g = new QGridLayout(CATitleFrame);
    // Nineteen rows: close together, they fit the default window in every
    // language (the Asian fonts' lines are taller).
    g->setVerticalSpacing(1);
    int row = 0;
    for (int m = 0; m < 2; ++m) {
        CATopLabel[m] = newLabel(CATitleFrame, QStringLiteral("CATopLabel"), m);
        CATopLabel[m]->setAlignment(Qt::AlignCenter);
        QFont f = CATopLabel[m]->font();
        f.setBold(true);
        CATopLabel[m]->setFont(f);
        g->addWidget(CATopLabel[m], row, 1 + m);
    }
    ++row;
    auto addRow = [&](auto& labels, const char* name) {
        labels[2] = newLabel(CATitleFrame, QString::fromLatin1(name), 2);
        g->addWidget(labels[2], row, 0);
        for (int m = 0; m < 2; ++m) {
            labels[size_t(m)] = newLabel(CATitleFrame, QString::fromLatin1(name), m);
            labels[size_t(m)]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            g->addWidget(labels[size_t(m)], row, 1 + m);
        }
        ++row;
    };
    addRow(CATotalLengthLabel, "CATotalLengthLabel");
    addRow(CALoopLengthLabel, "CALoopLengthLabel");
    addRow(CALoopNumberLabel, "CALoopNumberLabel");
    addRow(CAMaxParallelLoopNumberLabel, "CAMaxParallelLoopNumberLabel");
    addRow(CAApproachTempLabel, "CAApproachTempLabel");
    addRow(CAUnitInletLabel, "CAUnitInletLabel");
    addRow(CAUnitOutletLabel, "CAUnitOutletLabel");
    addRow(CATotalCapacityLabel, "CATotalCapacityLabel");
    addRow(CAPeakLoadLabel, "CAPeakLoadLabel");
    addRow(CAPeakDemandLabel, "CAPeakDemandLabel");
    addRow(CAPumpCOPLabel, "CAPumpCOPLabel");
    addRow(CASystemCOPLabel, "CASystemCOPLabel");
    addRow(CAFlowRateLabel, "CAFlowRateLabel");
    addRow(CAPrimaryHeaderFlowRateLabel, "CAPrimaryHeaderFlowRateLabel");
    addRow(CABranchHeaderFlowRateLabel, "CABranchHeaderFlowRateLabel");
    addRow(CACircuitFlowRateLabel, "CACircuitFlowRateLabel");
    addRow(CALoopLossLabel, "CALoopLossLabel");
    addRow(CAHeaderLossLabel, "CAHeaderLossLabel");
    addRow(CATotalLossLabel, "CATotalLossLabel");
    auto* buttons = new QHBoxLayout;
    CACalculateCommand[0] = newButton(page, QStringLiteral("CACalculateCommand"), 0);
    buttons->addStretch();
    buttons->addWidget(CACalculateCommand[0]);
    v->addLayout(buttons);
    v->addStretch();
    return page;
}

void frmSWDesign::buildTopFrames(QWidget* top) {
    // CATopFrame(0): the summary of lengths and unit temperatures.
    CATopFrame[0] = new QFrame(top);
    CATopFrame[0]->setObjectName(QStringLiteral("CATopFrame_0"));
    CATopFrame[0]->setFrameShape(QFrame::StyledPanel);
    auto* g = new QGridLayout(CATopFrame[0]);
    for (int i : {3, 4, 5}) {
        CATotalLengthLabel[size_t(i)] = newLabel(CATopFrame[0], QStringLiteral("CATotalLengthLabel"), i);
        CALoopLengthLabel[size_t(i)] = newLabel(CATopFrame[0], QStringLiteral("CALoopLengthLabel"), i);
    }
    for (int i : {5, 6, 7}) {
        CAUnitInletLabel[size_t(i)] = newLabel(CATopFrame[0], QStringLiteral("CAUnitInletLabel"), i);
        CAUnitOutletLabel[size_t(i)] = newLabel(CATopFrame[0], QStringLiteral("CAUnitOutletLabel"), i);
    }
    for (int c = 0; c < 3; ++c) {
        g->addWidget(CATotalLengthLabel[size_t(3 + c)], 0, c);
        g->addWidget(CALoopLengthLabel[size_t(3 + c)], 1, c);
        g->addWidget(CAUnitInletLabel[size_t(5 + c)], 2, c);
        g->addWidget(CAUnitOutletLabel[size_t(5 + c)], 3, c);
    }

    // CATopFrame(1): loop style, parallel circuits, inlet temperatures, Calculate and the piping export.
    CATopFrame[1] = new QFrame(top);
    CATopFrame[1]->setObjectName(QStringLiteral("CATopFrame_1"));
    CATopFrame[1]->setFrameShape(QFrame::StyledPanel);
    auto* side = new QGridLayout(CATopFrame[1]);
    int row = 0;
    side->addWidget(newLabel(CATopFrame[1], QStringLiteral("PILoopParametersLabel"), 1), row++, 0, 1, 2);
    PICoilOption[1] = newRadio(CATopFrame[1], QStringLiteral("PICoilOption"), 1);
    PISlinkyOption[1] = newRadio(CATopFrame[1], QStringLiteral("PISlinkyOption"), 1);
    auto* styleGroup = new QWidget(CATopFrame[1]);
    auto* styleRow = new QHBoxLayout(styleGroup);
    styleRow->setContentsMargins(0, 0, 0, 0);
    PICoilOption[1]->setParent(styleGroup);
    PISlinkyOption[1]->setParent(styleGroup);
    styleRow->addWidget(PICoilOption[1]);
    styleRow->addWidget(PISlinkyOption[1]);
    side->addWidget(styleGroup, row++, 0, 1, 2);
    // The long headings wrap, so that the column stays as narrow as its boxes.
    QLabel* parallelHeading = newLabel(CATopFrame[1], QStringLiteral("PILoopParametersLabel"), 0);
    parallelHeading->setWordWrap(true);
    side->addWidget(parallelHeading, row++, 0, 1, 2);
    for (int m = 0; m < 2; ++m) {
        side->addWidget(newLabel(CATopFrame[1], QStringLiteral("PIParallelLoopsLabel"), 2 + m), row, 0);
        PIParallelLoopsText[size_t(2 + m)] =
            newEdit(CATopFrame[1], QStringLiteral("PIParallelLoopsText"), 2 + m);
        side->addWidget(PIParallelLoopsText[size_t(2 + m)], row++, 1);
    }
    QLabel* inletHeading = newLabel(CATopFrame[1], QStringLiteral("SWTitleLabel"), 6);
    inletHeading->setWordWrap(true);
    side->addWidget(inletHeading, row++, 0, 1, 2);
    for (int m = 0; m < 2; ++m) {
        side->addWidget(newLabel(CATopFrame[1], QStringLiteral("FLInletTempLabel"), 2 + m), row, 0);
        FLInletTempText[size_t(2 + m)] = newEdit(CATopFrame[1], QStringLiteral("FLInletTempText"), 2 + m);
        side->addWidget(FLInletTempText[size_t(2 + m)], row++, 1);
    }
    CACalculateCommand[1] = newButton(CATopFrame[1], QStringLiteral("CACalculateCommand"), 1);
    side->addWidget(CACalculateCommand[1], row++, 0, 1, 2);
    CAPSBCommand = newButton(CATopFrame[1], QStringLiteral("CAPSBCommand"));
    side->addWidget(CAPSBCommand, row++, 0, 1, 2);
    side->setRowStretch(row, 1);
}

QWidget* frmSWDesign::buildFluidPage() {
    auto* page = new QWidget;
    auto* h = new QHBoxLayout(page);
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    h->addLayout(left);
    h->addLayout(right);

    auto* inlet = newGroup(page, QStringLiteral("FLFrame"), 1);
    auto* f1 = new QFormLayout(inlet);
    for (int m = 0; m < 2; ++m) {
        FLInletTempText[size_t(m)] = newEdit(inlet, QStringLiteral("FLInletTempText"), m);
        f1->addRow(newLabel(inlet, QStringLiteral("FLInletTempLabel"), m),
                   withUnit(FLInletTempText[size_t(m)], newLabel(inlet, QStringLiteral("FLdegCLabel"), m)));
    }
    left->addWidget(inlet);
    auto* flow = newGroup(page, QStringLiteral("FLFrame"), 2);
    auto* f2 = new QFormLayout(flow);
    FLFlowRateText = newEdit(flow, QStringLiteral("FLFlowRateText"));
    f2->addRow(newLabel(flow, QStringLiteral("FLFlowRateLabel")),
               withUnit(FLFlowRateText, newLabel(flow, QStringLiteral("FLFlowRateUnitsLabel"))));
    left->addWidget(flow);
    auto* minFlow = newGroup(page, QStringLiteral("FLFrame"), 4);
    auto* f4 = new QFormLayout(minFlow);
    for (int m = 0; m < 2; ++m) {
        FLMinFlowText[size_t(m)] = newEdit(minFlow, QStringLiteral("FLMinFlowText"), m);
        f4->addRow(
            newLabel(minFlow, QStringLiteral("FLMinFlowLabel"), m),
            withUnit(FLMinFlowText[size_t(m)], newLabel(minFlow, QStringLiteral("FLMinFlowUnitsLabel"), m)));
    }
    left->addWidget(minFlow);
    left->addStretch();

    auto* fluid = newGroup(page, QStringLiteral("FLFrame"), 3);
    auto* f3 = new QFormLayout(fluid);
    FLAutoEntryCheck = new QCheckBox(fluid);
    FLAutoEntryCheck->setObjectName(QStringLiteral("FLAutoEntryCheck"));
    f3->addRow(FLAutoEntryCheck);
    FLFluidTypeCombo = new QComboBox(fluid);
    FLFluidTypeCombo->setObjectName(QStringLiteral("FLFluidTypeCombo"));
    f3->addRow(newLabel(fluid, QStringLiteral("FLFluidTypeLabel")), FLFluidTypeCombo);
    FLPercentAntifreezeText = newEdit(fluid, QStringLiteral("FLPercentAntifreezeText"));
    {
        // The percentage box with its up-down control and "%".
        auto* row = new QWidget(fluid);
        row->setObjectName(QStringLiteral("FLPercentAntifreezePanel"));
        auto* h = new QHBoxLayout(row);
        h->setContentsMargins(0, 0, 0, 0);
        FLPercentAntifreezeText->setParent(row);
        FLPercentAntifreezeUpDown = new QSpinBox(row);
        FLPercentAntifreezeUpDown->setObjectName(QStringLiteral("FLPercentAntifreezeUpDown"));
        FLPercentAntifreezeUpDown->setRange(0, 100);
        FLPercentAntifreezeUpDown->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
        FLPercentAntifreezeUpDown->setFixedWidth(FLPercentAntifreezeUpDown->sizeHint().height());
        FLPercentAntifreezeUpDown->setStyleSheet(QStringLiteral("QSpinBox { color: transparent; }"));
        h->addWidget(FLPercentAntifreezeText);
        h->addWidget(FLPercentAntifreezeUpDown);
        h->addWidget(newLabel(row, QStringLiteral("FLPercentLabel")));
        h->addStretch();
        f3->addRow(newLabel(fluid, QStringLiteral("FLPercentAntifreezeLabel")), row);
    }
    auto* options = new QWidget(fluid);
    auto* optionRow = new QHBoxLayout(options);
    optionRow->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < 2; ++i) {
        optPercent[size_t(i)] = newRadio(options, QStringLiteral("optPercent"), i);
        optionRow->addWidget(optPercent[size_t(i)]);
    }
    f3->addRow(options);
    FLFreezePointCombo = new QComboBox(fluid);
    FLFreezePointCombo->setObjectName(QStringLiteral("FLFreezePointCombo"));
    {
        QWidget* freeze =
            withUnit(FLFreezePointCombo, newLabel(fluid, QStringLiteral("FLFreezingPointLabel"), 1));
        // The percentage the freezing point asks for, with its basis.
        static_cast<QHBoxLayout*>(freeze->layout())
            ->insertWidget(2, newLabel(freeze, QStringLiteral("FLFreezingPointLabel"), 2));
        f3->addRow(newLabel(fluid, QStringLiteral("FLFreezingPointLabel"), 0), freeze);
    }
    PIDesignTemperatureCombo = new QComboBox(fluid);
    PIDesignTemperatureCombo->setObjectName(QStringLiteral("PIDesignTemperatureCombo"));
    f3->addRow(newLabel(fluid, QStringLiteral("FLDesignTemperatureLabel")), PIDesignTemperatureCombo);
    FLSpecificHeatText = newEdit(fluid, QStringLiteral("FLSpecificHeatText"));
    f3->addRow(newLabel(fluid, QStringLiteral("FLSpecificHeatLabel")),
               withUnit(FLSpecificHeatText, newLabel(fluid, QStringLiteral("FLSpecificHeatUnitsLabel"))));
    FLFluidDensityText = newEdit(fluid, QStringLiteral("FLFluidDensityText"));
    f3->addRow(newLabel(fluid, QStringLiteral("FLDensityLabel")),
               withUnit(FLFluidDensityText, newLabel(fluid, QStringLiteral("FLDensityUnitsLabel"))));
    // The notice that the fluid tables hold no data for the choice.
    FLFrameNDA = new QFrame(fluid);
    FLFrameNDA->setObjectName(QStringLiteral("FLFrameNDA"));
    FLFrameNDA->setFrameShape(QFrame::Box);
    lblNDAvail = newLabel(FLFrameNDA, QStringLiteral("lblNDAvail"));
    lblNDAvail->setStyleSheet(QStringLiteral("color: rgb(255,0,0);"));
    (new QHBoxLayout(FLFrameNDA))->addWidget(lblNDAvail);
    FLFrameNDA->hide();
    f3->addRow(FLFrameNDA);
    FLTablesButton = newButton(fluid, QStringLiteral("FLTablesButton"));
    f3->addRow(FLTablesButton);
    right->addWidget(fluid);
    right->addStretch();
    return page;
}

QWidget* frmSWDesign::buildSoilPage() {
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);
    auto* ground = newGroup(page, QStringLiteral("SOGroundTempFrame"));
    auto* f1 = new QFormLayout(ground);
    SOGroundTempText = newEdit(ground, QStringLiteral("SOGroundTempText"));
    f1->addRow(newLabel(ground, QStringLiteral("SOGroundTempLabel")),
               withUnit(SOGroundTempText, newLabel(ground, QStringLiteral("SOGroundTempUnitsLabel"))));
    v->addWidget(ground);
    auto* corr = newGroup(page, QStringLiteral("SOTempCorrectionsFrame"));
    auto* g = new QGridLayout(corr);
    SOHeaderDepthText = newEdit(corr, QStringLiteral("SOHeaderDepthText"));
    g->addWidget(newLabel(corr, QStringLiteral("SOHeaderDepthLabel")), 0, 0);
    g->addWidget(withUnit(SOHeaderDepthText, newLabel(corr, QStringLiteral("SOHeaderDepthUnitsLabel"))), 0, 1,
                 1, 2);
    SOSoilTypeCombo = new QComboBox(corr);
    SOSoilTypeCombo->setObjectName(QStringLiteral("SOSoilTypeCombo"));
    g->addWidget(newLabel(corr, QStringLiteral("SOSoilTypeLabel")), 1, 0);
    g->addWidget(SOSoilTypeCombo, 1, 1, 1, 2);
    SOAirTempSwingText = newEdit(corr, QStringLiteral("SOAirTempSwingText"));
    g->addWidget(newLabel(corr, QStringLiteral("SOAirTempSwingLabel")), 2, 0);
    g->addWidget(withUnit(SOAirTempSwingText, newLabel(corr, QStringLiteral("SOSwingdegCLabel"))), 2, 1, 1,
                 2);
    g->addWidget(newLabel(corr, QStringLiteral("SOSeasonLabel"), 0), 3, 1);
    g->addWidget(newLabel(corr, QStringLiteral("SOSeasonLabel"), 1), 3, 2);
    g->addWidget(newLabel(corr, QStringLiteral("SOExtremeDayLabel")), 4, 0);
    g->addWidget(newLabel(corr, QStringLiteral("SOCorrectedTempLabel")), 5, 0);
    for (int i = 0; i < 2; ++i) {
        SODayText[size_t(i)] = newEdit(corr, QStringLiteral("SODayText"), i);
        SOCorrectedTempText[size_t(i)] = newEdit(corr, QStringLiteral("SOCorrectedTempText"), i);
        SOCorrectedTempText[size_t(i)]->setReadOnly(true);
        g->addWidget(SODayText[size_t(i)], 4, 1 + i);
        g->addWidget(SOCorrectedTempText[size_t(i)], 5, 1 + i);
    }
    v->addWidget(corr);
    auto* tables = newButton(page, QStringLiteral("SOSoilCommand"), 0);
    v->addWidget(tables, 0, Qt::AlignLeft);
    v->addStretch();
    return page;
}

QWidget* frmSWDesign::buildPipingPage() {
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);
    auto* tabs = new QTabWidget(page);
    tabs->setObjectName(QStringLiteral("PIPipeParametersSSTab"));
    v->addWidget(tabs);

    // Circuit tab.
    auto* circuit = new QWidget;
    auto* c = new QVBoxLayout(circuit);
    auto* params = newGroup(circuit, QStringLiteral("PILoopParametersFrame"));
    auto* pf = new QFormLayout(params);
    PILoopPipeSizeCombo = new QComboBox(params);
    PILoopPipeSizeCombo->setObjectName(QStringLiteral("PILoopPipeSizeCombo"));
    pf->addRow(newLabel(params, QStringLiteral("PILoopPipeSizeLabel")), PILoopPipeSizeCombo);
    c->addWidget(params);
    auto* parallel = newGroup(circuit, QStringLiteral("PINumberOfParallelLoopsFrame"));
    auto* lf = new QFormLayout(parallel);
    for (int m = 0; m < 2; ++m) {
        PIParallelLoopsText[size_t(m)] = newEdit(parallel, QStringLiteral("PIParallelLoopsText"), m);
        lf->addRow(newLabel(parallel, QStringLiteral("PIParallelLoopsLabel"), m),
                   PIParallelLoopsText[size_t(m)]);
    }
    c->addWidget(parallel);
    auto* style = newGroup(circuit, QStringLiteral("PILoopStyleFrame"));
    auto* sr = new QHBoxLayout(style);
    PICoilOption[0] = newRadio(style, QStringLiteral("PICoilOption"), 0);
    PISlinkyOption[0] = newRadio(style, QStringLiteral("PISlinkyOption"), 0);
    sr->addWidget(PICoilOption[0]);
    sr->addWidget(PISlinkyOption[0]);
    c->addWidget(style);
    auto* loss = newGroup(circuit, QStringLiteral("PIHeadLossFrame"));
    auto* hf = new QFormLayout(loss);
    for (int m = 0; m < 2; ++m) {
        PILoopHeadLossText[size_t(m)] = newEdit(loss, QStringLiteral("PILoopHeadLossText"), m);
        hf->addRow(newLabel(loss, QStringLiteral("PILoopHeadLossLabel"), m),
                   withUnit(PILoopHeadLossText[size_t(m)],
                            newLabel(loss, QStringLiteral("PILoopHeadLossUnitsLabel"), m)));
    }
    PIExtraEqvLengthText = newEdit(loss, QStringLiteral("PIExtraEqvLengthText"));
    hf->addRow(newLabel(loss, QStringLiteral("PIExtraEqvLengthLabel")),
               withUnit(PIExtraEqvLengthText, newLabel(loss, QStringLiteral("PIExtraEqvLengthUnitsLabel"))));
    c->addWidget(loss);
    c->addStretch();
    tabs->addTab(circuit, QString());

    // Header tab.
    auto* header = new QWidget;
    auto* hv = new QHBoxLayout(header);
    for (int h = 0; h < 2; ++h) {
        auto* frame = newGroup(header, QStringLiteral("PIHeaderFrame"), h);
        auto* ff = new QFormLayout(frame);
        PIHeaderPipeSizeCombo[size_t(h)] = new QComboBox(frame);
        PIHeaderPipeSizeCombo[size_t(h)]->setObjectName(QStringLiteral("PIHeaderPipeSizeCombo_%1").arg(h));
        ff->addRow(newLabel(frame, QStringLiteral("PIHeaderPipeLabel"), h), PIHeaderPipeSizeCombo[size_t(h)]);
        PIHeaderNumberText[size_t(h)] = newEdit(frame, QStringLiteral("PIHeaderNumberText"), h);
        ff->addRow(newLabel(frame, QStringLiteral("PINumberOfHeadersLabel"), h),
                   PIHeaderNumberText[size_t(h)]);
        auto* lossFrame = newGroup(frame, QStringLiteral("PIHeaderHeadLossFrame"), h);
        auto* lf2 = new QFormLayout(lossFrame);
        for (int m = 0; m < 2; ++m) {
            const int i = 2 * h + m;
            PIHeaderHeadLossText[size_t(i)] = newEdit(lossFrame, QStringLiteral("PIHeaderHeadLossText"), i);
            lf2->addRow(newLabel(lossFrame, QStringLiteral("PIHeaderHeadLossLabel"), i),
                        withUnit(PIHeaderHeadLossText[size_t(i)],
                                 newLabel(lossFrame, QStringLiteral("PIHeaderHeadLossUnitsLabel"), i)));
        }
        ff->addRow(lossFrame);
        auto* lengthFrame = newGroup(frame, QStringLiteral("PIHeaderLengthFrame"), h);
        auto* lf3 = new QFormLayout(lengthFrame);
        for (int w = 0; w < 2; ++w) {
            const int i = 2 * h + w;
            PIHeaderLengthText[size_t(i)] = newEdit(lengthFrame, QStringLiteral("PIHeaderLengthText"), i);
            lf3->addRow(newLabel(lengthFrame, QStringLiteral("PIHeaderLengthLabel"), i),
                        withUnit(PIHeaderLengthText[size_t(i)],
                                 newLabel(lengthFrame, QStringLiteral("PIHeaderLengthUnitsLabel"), i)));
        }
        ff->addRow(lengthFrame);
        hv->addWidget(frame);
    }
    tabs->addTab(header, QString());
    return page;
}

QWidget* frmSWDesign::buildWaterPage() {
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);
    auto* loop = newGroup(page, QStringLiteral("WALoopTempFrame"));
    auto* lf = new QFormLayout(loop);
    for (int i = 0; i < 2; ++i) {
        WALoopTempText[size_t(i)] = newEdit(loop, QStringLiteral("WALoopTempText"), i);
        lf->addRow(
            newLabel(loop, QStringLiteral("WALoopTempLabel"), i),
            withUnit(WALoopTempText[size_t(i)], newLabel(loop, QStringLiteral("WALoopTempUnitsLabel"), i)));
    }
    v->addWidget(loop);
    auto* headers = newGroup(page, QStringLiteral("WAHeaderTempFrame"));
    auto* hr = new QHBoxLayout(headers);
    for (int h = 0; h < 2; ++h) {
        auto* frame = newGroup(headers, QStringLiteral("WAHeaderFrame"), h);
        auto* ff = new QFormLayout(frame);
        for (int s = 0; s < 2; ++s) {
            const int i = 2 * h + s;
            WAHeaderTempText[size_t(i)] = newEdit(frame, QStringLiteral("WAHeaderTempText"), i);
            ff->addRow(newLabel(frame, QStringLiteral("WAHeaderTempLabel"), i),
                       withUnit(WAHeaderTempText[size_t(i)],
                                newLabel(frame, QStringLiteral("WAHeaderTempUnitsLabel"), i)));
        }
        hr->addWidget(frame);
    }
    v->addWidget(headers);
    auto* details = newGroup(page, QStringLiteral("WADetailsFrame"));
    auto* df = new QFormLayout(details);
    WASurfaceWaterTypeCombo = new QComboBox(details);
    WASurfaceWaterTypeCombo->setObjectName(QStringLiteral("WASurfaceWaterTypeCombo"));
    df->addRow(newLabel(details, QStringLiteral("WASurfaceWaterTypeLabel")), WASurfaceWaterTypeCombo);
    WASurfaceAreaText = newEdit(details, QStringLiteral("WASurfaceAreaText"));
    df->addRow(newLabel(details, QStringLiteral("WASurfaceAreaLabel")),
               withUnit(WASurfaceAreaText, newLabel(details, QStringLiteral("WASurfaceAreaUnitsLabel"))));
    WALoopPipeDepthText = newEdit(details, QStringLiteral("WALoopPipeDepthText"));
    df->addRow(newLabel(details, QStringLiteral("WALoopPipeDepthLabel")),
               withUnit(WALoopPipeDepthText, newLabel(details, QStringLiteral("WALoopPipeDepthUnitsLabel"))));
    v->addWidget(details);
    v->addStretch();
    return page;
}

QWidget* frmSWDesign::buildExtraPowerPage() {
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);
    auto* outer = newGroup(page, QStringLiteral("EKWFrame"), 0);
    auto* ov = new QVBoxLayout(outer);
    auto* pumps = newGroup(outer, QStringLiteral("EKWFrame"), 1);
    auto* pf = new QFormLayout(pumps);
    for (int i = 0; i < 3; ++i)
        EKWPumpPowerText[size_t(i)] = newEdit(i == 2 ? outer : pumps, QStringLiteral("EKWPumpPowerText"), i);
    pf->addRow(newLabel(pumps, QStringLiteral("EKWPumpPowerLabel"), 1),
               withUnit(EKWPumpPowerText[1], newLabel(pumps, QStringLiteral("EKWPumpPowerUnitsLabel"), 1)));
    EKWPumpEfficiencyText = newEdit(pumps, QStringLiteral("EKWPumpEfficiencyText"));
    pf->addRow(newLabel(pumps, QStringLiteral("EKWPumpEfficiencyLabel"), 0),
               withUnit(EKWPumpEfficiencyText, newLabel(pumps, QStringLiteral("EKWPumpEfficiencyLabel"), 1)));
    pf->addRow(newLabel(pumps, QStringLiteral("EKWPumpPowerLabel"), 0),
               withUnit(EKWPumpPowerText[0], newLabel(pumps, QStringLiteral("EKWPumpPowerUnitsLabel"), 0)));
    EKWPumpPowerCommand = newButton(pumps, QStringLiteral("EKWPumpPowerCommand"));
    pf->addRow(EKWPumpPowerCommand);
    ov->addWidget(pumps);
    auto* extra = newGroup(outer, QStringLiteral("EKWFrame"), 2);
    auto* ef = new QFormLayout(extra);
    EKWPumpPowerText[2]->setParent(extra);
    ef->addRow(newLabel(extra, QStringLiteral("EKWPumpPowerLabel"), 2),
               withUnit(EKWPumpPowerText[2], newLabel(extra, QStringLiteral("EKWPumpPowerUnitsLabel"), 2)));
    ov->addWidget(extra);
    v->addWidget(outer);
    v->addStretch();
    return page;
}

QWidget* frmSWDesign::buildInformationPage() {
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);
    auto* frame = newGroup(page, QStringLiteral("INTitleFrame"));
    auto* f = new QFormLayout(frame);
    auto addText = [&](const char* box, const char* label, QString ProjectInfo::*member) {
        QLineEdit* e = newEdit(frame, QString::fromLatin1(box));
        e->setMaximumWidth(QWIDGETSIZE_MAX);
        f->addRow(newLabel(frame, QString::fromLatin1(label)), e);
        m_infoBoxes.emplace_back(e, member);
        return e;
    };
    addText("INProjectNameText", "INProjectNameLabel", &ProjectInfo::projectName);
    addText("INDesignerNameText", "INDesignerNameLabel", &ProjectInfo::designerName);
    addText("INDesignerPhoneText", "INDesignerPhoneLabel", &ProjectInfo::designerPhone);
    addText("INDesignerEmailText", "INDesignerEmailLabel", &ProjectInfo::designerEmail);
    INDateDTPicker = newDateBox(frame, QStringLiteral("INDateDTPicker"));
    f->addRow(newLabel(frame, QStringLiteral("INDateLabel")), INDateDTPicker);
    INStartDateDTPicker = newDateBox(frame, QStringLiteral("INStartDateDTPicker"));
    f->addRow(newLabel(frame, QStringLiteral("INProjectStartDateLabel")), INStartDateDTPicker);
    addText("INClientNameText", "INClientNameLabel", &ProjectInfo::clientName);
    addText("INAddressLine1Text", "INAddressLine1Label", &ProjectInfo::addressLine1);
    addText("INAddressLine2Text", "INAddressLine2Label", &ProjectInfo::addressLine2);
    addText("INCityText", "INCityLabel", &ProjectInfo::city);
    addText("INStateText", "INStateLabel", &ProjectInfo::State);
    addText("INZipText", "INZipLabel", &ProjectInfo::zip);
    addText("INPhoneText", "INPhoneLabel", &ProjectInfo::phone);
    addText("INFaxText", "INFaxLabel", &ProjectInfo::fax);
    addText("INEmailText", "INEmailLabel", &ProjectInfo::email);
    INCommentsRichTextBox = new QTextEdit(frame);
    INCommentsRichTextBox->setObjectName(QStringLiteral("INCommentsRichTextBox"));
    INCommentsRichTextBox->setAcceptRichText(false);
    INCommentsRichTextBox->setMaximumHeight(90);
    f->addRow(newLabel(frame, QStringLiteral("INCommentsLabel")), INCommentsRichTextBox);
    v->addWidget(frame);
    v->addStretch();
    return page;
}

} // namespace cvn
