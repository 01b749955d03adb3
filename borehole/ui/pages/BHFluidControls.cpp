// Builds the controls of the borehole window's Fluid page and lays them out.
#include "borehole/ui/pages/BHFluidControls.h"

#include "borehole/ui/pages/BHPageSupport.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace cvn {

using namespace bhpages;

void BHFluidControls::buildOn(QWidget* page) {
    auto* outer = new QVBoxLayout(page);

    FLFrame[0] = named(new QGroupBox(page), "FLFrame", 0);
    auto* tempFlow = new QHBoxLayout(FLFrame[0]);
    FLFrame[1] = named(new QGroupBox(FLFrame[0]), "FLFrame", 1);
    FLFrame[2] = named(new QGroupBox(FLFrame[0]), "FLFrame", 2);
    tempFlow->addWidget(FLFrame[1]);
    tempFlow->addWidget(FLFrame[2]);

    auto* inletGrid = new QGridLayout(FLFrame[1]);
    BHTitleLabel[0] = named(new QLabel(FLFrame[1]), "BHTitleLabel", 18);
    inletGrid->addWidget(BHTitleLabel[0], 0, 0, 1, 3);
    BHTitleLabel[0]->hide(); // the group box shows the heading
    for (int m = 0; m < 2; ++m) {
        FLInletTempLabel[static_cast<size_t>(m)] = named(new QLabel(FLFrame[1]), "FLInletTempLabel", m);
        FLInletTempText[static_cast<size_t>(m)] = named(new QLineEdit(FLFrame[1]), "FLInletTempText", m);
        FLdegCLabel[static_cast<size_t>(m)] = named(new QLabel(FLFrame[1]), "FLdegCLabel", m);
        inletGrid->addWidget(FLInletTempLabel[static_cast<size_t>(m)], m + 1, 0);
        inletGrid->addWidget(FLInletTempText[static_cast<size_t>(m)], m + 1, 1);
        inletGrid->addWidget(FLdegCLabel[static_cast<size_t>(m)], m + 1, 2);
    }

    auto* flowGrid = new QGridLayout(FLFrame[2]);
    BHTitleLabel[1] = named(new QLabel(FLFrame[2]), "BHTitleLabel", 19);
    FLFlowRateLabel = named(new QLabel(FLFrame[2]), "FLFlowRateLabel");
    FLFlowRateText = named(new QLineEdit(FLFrame[2]), "FLFlowRateText");
    FLFlowRateUnitsLabel = named(new QLabel(FLFrame[2]), "FLFlowRateUnitsLabel");
    flowGrid->addWidget(BHTitleLabel[1], 0, 0, 1, 3);
    BHTitleLabel[1]->hide();
    flowGrid->addWidget(FLFlowRateLabel, 1, 0);
    flowGrid->addWidget(FLFlowRateText, 1, 1);
    flowGrid->addWidget(FLFlowRateUnitsLabel, 1, 2);
    outer->addWidget(FLFrame[0]);

    FLFrame[3] = named(new QGroupBox(page), "FLFrame", 3);
    auto* sol = new QGridLayout(FLFrame[3]);
    BHTitleLabel[2] = named(new QLabel(FLFrame[3]), "BHTitleLabel", 20);
    sol->addWidget(BHTitleLabel[2], 0, 0, 1, 4);
    BHTitleLabel[2]->hide();
    FLAutoEntryCheck = named(new QCheckBox(FLFrame[3]), "FLAutoEntryCheck");
    sol->addWidget(FLAutoEntryCheck, 1, 0, 1, 4);

    FLFluidTypeLabel = named(new QLabel(FLFrame[3]), "FLFluidTypeLabel");
    FLFluidTypeCombo = named(new QComboBox(FLFrame[3]), "FLFluidTypeCombo");
    FLFluidTypeCombo->setEditable(true);
    FLFluidTypeCombo->setInsertPolicy(QComboBox::NoInsert);
    sol->addWidget(FLFluidTypeLabel, 2, 0);
    sol->addWidget(FLFluidTypeCombo, 2, 1, 1, 3);

    FLFreezingPointLabel[0] = named(new QLabel(FLFrame[3]), "FLFreezingPointLabel", 0);
    FLFreezePointCombo = named(new QComboBox(FLFrame[3]), "FLFreezePointCombo");
    FLFreezePointCombo->setEditable(true);
    FLFreezePointCombo->lineEdit()->setReadOnly(true);
    FLFreezingPointLabel[1] = named(new QLabel(FLFrame[3]), "FLFreezingPointLabel", 1);
    FLFreezingPointLabel[2] = named(new QLabel(FLFrame[3]), "FLFreezingPointLabel", 2);
    sol->addWidget(FLFreezingPointLabel[0], 3, 0);
    sol->addWidget(FLFreezePointCombo, 3, 1);
    sol->addWidget(FLFreezingPointLabel[1], 3, 2);
    sol->addWidget(FLFreezingPointLabel[2], 3, 3);

    auto* percentRow = new QHBoxLayout;
    FLPercentAntifreezeText = named(new QLineEdit(FLFrame[3]), "FLPercentAntifreezeText");
    FLPercentAntifreezeUpDown = named(new QWidget(FLFrame[3]), "FLPercentAntifreezeUpDown");
    auto* ud = new QVBoxLayout(FLPercentAntifreezeUpDown);
    ud->setContentsMargins(0, 0, 0, 0);
    ud->setSpacing(0);
    percentUp = new QToolButton(FLPercentAntifreezeUpDown);
    percentUp->setArrowType(Qt::UpArrow);
    percentDown = new QToolButton(FLPercentAntifreezeUpDown);
    percentDown->setArrowType(Qt::DownArrow);
    ud->addWidget(percentUp);
    ud->addWidget(percentDown);
    FLPercentLabel = named(new QLabel(QStringLiteral("%"), FLFrame[3]), "FLPercentLabel");
    Frame6 = named(new QFrame(FLFrame[3]), "Frame6");
    auto* basis = new QHBoxLayout(Frame6);
    m_percentGroup = new QButtonGroup(page);
    for (int i = 0; i < 2; ++i) {
        optPercent[static_cast<size_t>(i)] = named(new QRadioButton(Frame6), "optPercent", i);
        basis->addWidget(optPercent[static_cast<size_t>(i)]);
        m_percentGroup->addButton(optPercent[static_cast<size_t>(i)], i);
    }
    percentRow->addWidget(FLPercentAntifreezeText);
    percentRow->addWidget(FLPercentAntifreezeUpDown);
    percentRow->addWidget(FLPercentLabel);
    percentRow->addWidget(Frame6);
    sol->addLayout(percentRow, 4, 0, 1, 4);

    FLDesignTempFrame = named(new QFrame(FLFrame[3]), "FLDesignTempFrame");
    auto* dt = new QHBoxLayout(FLDesignTempFrame);
    FLDesignTemperatureLabel = named(new QLabel(FLDesignTempFrame), "FLDesignTemperatureLabel");
    FLDesignTemperatureText = named(new QLineEdit(FLDesignTempFrame), "FLDesignTemperatureText");
    PIDesignTemperatureCombo = named(new QComboBox(FLDesignTempFrame), "PIDesignTemperatureCombo");
    PIDesignTemperatureCombo->setEditable(true);
    PIDesignTemperatureCombo->lineEdit()->setReadOnly(true);
    FLDesignTemperatureUnitsLabel = named(new QLabel(FLDesignTempFrame), "FLDesignTemperatureUnitsLabel");
    dt->addWidget(FLDesignTemperatureLabel);
    dt->addWidget(FLDesignTemperatureText);
    dt->addWidget(PIDesignTemperatureCombo);
    dt->addWidget(FLDesignTemperatureUnitsLabel);
    sol->addWidget(FLDesignTempFrame, 5, 0, 1, 4);

    FLFrame[4] = named(new QGroupBox(FLFrame[3]), "FLFrame", 4);
    auto* props = new QGridLayout(FLFrame[4]);
    FLSpecificHeatLabel = named(new QLabel(FLFrame[4]), "FLSpecificHeatLabel");
    FLSpecificHeatText = named(new QLineEdit(FLFrame[4]), "FLSpecificHeatText");
    FLSpecificHeatUnitsLabel = named(new QLabel(FLFrame[4]), "FLSpecificHeatUnitsLabel");
    FLDensityLabel = named(new QLabel(FLFrame[4]), "FLDensityLabel");
    FLFluidDensityText = named(new QLineEdit(FLFrame[4]), "FLFluidDensityText");
    FLDensityUnitsLabel = named(new QLabel(FLFrame[4]), "FLDensityUnitsLabel");
    props->addWidget(FLSpecificHeatLabel, 0, 0);
    props->addWidget(FLSpecificHeatText, 0, 1);
    props->addWidget(FLSpecificHeatUnitsLabel, 0, 2);
    props->addWidget(FLDensityLabel, 1, 0);
    props->addWidget(FLFluidDensityText, 1, 1);
    props->addWidget(FLDensityUnitsLabel, 1, 2);
    sol->addWidget(FLFrame[4], 6, 0, 1, 4);

    FLFrameNDA = named(new QFrame(FLFrame[3]), "FLFrameNDA");
    auto* nda = new QHBoxLayout(FLFrameNDA);
    lblNDAvail = named(new QLabel(FLFrameNDA), "lblNDAvail");
    nda->addWidget(lblNDAvail);
    FLFrameNDA->setVisible(false);
    sol->addWidget(FLFrameNDA, 7, 0, 1, 4);

    FLTablesButton = named(new QPushButton(FLFrame[3]), "FLTablesButton");
    sol->addWidget(FLTablesButton, 8, 0, 1, 2);
    outer->addWidget(FLFrame[3]);
    outer->addStretch(1);
}

} // namespace cvn
