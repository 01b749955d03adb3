// The controls of the heat pump editor and their places.
#include "heatpumps/ui/HPEditLayout.h"

#include "common/core/Resources.h"
#include "common/ui/DateBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

namespace cvn {

namespace {

QString indexed(const char* name, int i) {
    return QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(i);
}

template <typename W> W* named(W* w, const QString& name) {
    w->setObjectName(name);
    return w;
}

QLabel* label(QWidget* parent, const QString& name, const QString& text = QString()) {
    return named(new QLabel(text, parent), name);
}

} // namespace

QLineEdit* HPEditLayout::dataBox(const QString& name, int index, bool readOnly) {
    auto* box = new QLineEdit(m_form);
    box->setObjectName(index < 0 ? name : QStringLiteral("%1_%2").arg(name).arg(index));
    box->setAlignment(Qt::AlignRight);
    box->setMinimumWidth(48);
    box->setMaximumWidth(78);
    if (readOnly) {
        box->setReadOnly(true);
        box->setFocusPolicy(Qt::NoFocus);
        return box;
    }
    return box;
}

void HPEditLayout::setupUi(QWidget* window, Commands commands, QObject* entryFilter) {
    m_form = window;
    m_commands = std::move(commands);
    auto* outer = new QVBoxLayout(window);
    outer->setContentsMargins(6, 6, 6, 6);

    // Manufacturer and series choice, always shown.
    PumpStylePicture = named(new QWidget(m_form), QStringLiteral("PumpStylePicture"));
    auto* style = new QHBoxLayout(PumpStylePicture);
    style->setContentsMargins(0, 0, 0, 0);
    MfgCombo = named(new QComboBox(PumpStylePicture), QStringLiteral("MfgCombo"));
    SeriesCombo = named(new QComboBox(PumpStylePicture), QStringLiteral("SeriesCombo"));
    // The manufacturer list's prompt ("Select a manufacturer or 'New
    // Series'") is read whole in every language: the list keeps the width
    // of its widest item, the series list takes what is left.
    MfgCombo->setMinimumWidth(220);
    SeriesCombo->setMinimumWidth(140);
    MfgCombo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    style->addWidget(MfgCombo, 0);
    style->addWidget(SeriesCombo, 1);
    outer->addWidget(PumpStylePicture);
    QObject::connect(MfgCombo, &QComboBox::activated, window, [this] { m_commands.mfg(); });
    QObject::connect(SeriesCombo, &QComboBox::activated, window, [this] { m_commands.series(); });

    auto* stack = new QGridLayout;
    outer->addLayout(stack, 1);

    // Nothing chosen.
    NoInfoPicture = named(new QWidget(m_form), QStringLiteral("NoInfoPicture"));
    auto* noInfo = new QVBoxLayout(NoInfoPicture);
    NoPumpInfoLabel = label(NoInfoPicture, QStringLiteral("NoPumpInfoLabel"));
    NoPumpInfoLabel->setAlignment(Qt::AlignCenter);
    noInfo->addStretch();
    noInfo->addWidget(NoPumpInfoLabel);
    noInfo->addStretch();
    m_metricCheck =
        named(new QCheckBox(QStringLiteral("Metric"), NoInfoPicture), QStringLiteral("MetricCheck"));
    m_metricCheck->hide(); // the main window's Units menu sets it
    QObject::connect(m_metricCheck, &QCheckBox::toggled, window, [this] { m_commands.metric(); });
    stack->addWidget(NoInfoPicture, 0, 0);

    // The pump information frame.
    PumpInfoPicture = named(new QWidget(m_form), QStringLiteral("PumpInfoPicture"));
    auto* infoOuter = new QVBoxLayout(PumpInfoPicture);
    infoOuter->setContentsMargins(0, 0, 0, 0);
    PumpInfoFrame = named(new QGroupBox(PumpInfoPicture), QStringLiteral("PumpInfoFrame"));
    infoOuter->addWidget(PumpInfoFrame);
    auto* frame = new QVBoxLayout(PumpInfoFrame);
    SelectMfgCombo = named(new QComboBox(PumpInfoFrame), QStringLiteral("SelectMfgCombo"));
    QObject::connect(SelectMfgCombo, &QComboBox::activated, window, [this] { m_commands.selectMfg(); });
    frame->addWidget(SelectMfgCombo);
    InsidePumpInfoPicture = named(new QWidget(PumpInfoFrame), QStringLiteral("InsidePumpInfoPicture"));
    frame->addWidget(InsidePumpInfoPicture, 1);
    auto* inside = new QVBoxLayout(InsidePumpInfoPicture);
    inside->setContentsMargins(0, 0, 0, 0);
    ManufacturerAddressFrame =
        named(new QGroupBox(InsidePumpInfoPicture), QStringLiteral("ManufacturerAddressFrame"));
    auto* address = new QGridLayout(ManufacturerAddressFrame);
    for (int i = 0; i < 5; ++i) {
        ManufacturerAddressLabel[i] = label(ManufacturerAddressFrame, indexed("ManufacturerAddressLabel", i));
        ManufacturerAddressText[i] =
            named(new QLineEdit(ManufacturerAddressFrame), indexed("ManufacturerAddressText", i));
        address->addWidget(ManufacturerAddressLabel[i], i, 0);
        address->addWidget(ManufacturerAddressText[i], i, 1);
    }
    inside->addWidget(ManufacturerAddressFrame);
    SeriesInfoFrame = named(new QGroupBox(InsidePumpInfoPicture), QStringLiteral("SeriesInfoFrame"));
    auto* seriesGrid = new QGridLayout(SeriesInfoFrame);
    for (int i = 0; i < 3; ++i) {
        SeriesInfoLabel[i] = label(SeriesInfoFrame, indexed("SeriesInfoLabel", i));
        seriesGrid->addWidget(SeriesInfoLabel[i], i, 0);
    }
    for (int i = 0; i < 2; ++i) {
        SeriesInfoText[i] = named(new QLineEdit(SeriesInfoFrame), indexed("SeriesInfoText", i));
        SeriesInfoText[i]->installEventFilter(entryFilter);
        seriesGrid->addWidget(SeriesInfoText[i], i, 1);
    }
    SeriesInfoDTPicker = newDateBox(SeriesInfoFrame, QStringLiteral("SeriesInfoDTPicker"));
    seriesGrid->addWidget(SeriesInfoDTPicker, 2, 1);
    inside->addWidget(SeriesInfoFrame);
    auto* proceedRow = new QHBoxLayout;
    ProceedCommand = named(new QPushButton(InsidePumpInfoPicture), QStringLiteral("ProceedCommand"));
    CancelCommand = named(new QPushButton(InsidePumpInfoPicture), QStringLiteral("CancelCommand"));
    QObject::connect(ProceedCommand, &QPushButton::clicked, window, [this] { m_commands.proceed(); });
    QObject::connect(CancelCommand, &QPushButton::clicked, window, [this] { m_commands.cancel(); });
    proceedRow->addStretch();
    proceedRow->addWidget(ProceedCommand);
    proceedRow->addWidget(CancelCommand);
    inside->addLayout(proceedRow);
    inside->addStretch();
    frame->addStretch();
    stack->addWidget(PumpInfoPicture, 0, 0);

    // The pumps of the open series.
    PumpDataPicture = named(new QWidget(m_form), QStringLiteral("PumpDataPicture"));
    auto* data = new QGridLayout(PumpDataPicture);
    data->setContentsMargins(0, 0, 0, 0);
    PumpNamesList = named(new QListWidget(PumpDataPicture), QStringLiteral("PumpNamesList"));
    PumpNamesList->setMaximumWidth(150);
    QObject::connect(PumpNamesList, &QListWidget::currentRowChanged, window, [this](int row) {
        if (row >= 0) m_commands.pumpChosen();
    });
    data->addWidget(PumpNamesList, 0, 0);
    auto* buttons = new QGridLayout;
    struct B {
        QPushButton** button;
        const char* name;
        int text; // library text of the caption
        std::function<void()> handler;
    };
    const B list[] = {
        {&NewCommand, "NewCommand", 16803, m_commands.newPump},
        {&CopyCommand, "CopyCommand", 4215, m_commands.copy},
        {&RemoveCommand, "RemoveCommand", 16804, m_commands.remove},
        {&ReorderCommand, "ReorderCommand", 12020, m_commands.reorder},
        {&ClearCommand, "ClearCommand", 2833, m_commands.clear},
        {&SaveCommand, "SaveCommand", 1007, m_commands.save},
        {&EditSeriesCommand, "EditSeriesCommand", 16805, m_commands.editSeries},
        {&DeleteSeriesCommand, "DeleteSeriesCommand", 16806, m_commands.deleteSeries},
        {&ExitCommand, "ExitCommand", 1011, m_commands.exit},
    };
    int k = 0;
    for (const B& b : list) {
        *b.button =
            named(new QPushButton(GetResourceText(b.text), PumpDataPicture), QString::fromLatin1(b.name));
        if (b.handler) QObject::connect(*b.button, &QPushButton::clicked, window, [h = b.handler] { h(); });
        buttons->addWidget(*b.button, k / 3, k % 3);
        ++k;
    }
    data->addLayout(buttons, 0, 1, Qt::AlignTop);
    PumpDataTabs = named(new QTabWidget(PumpDataPicture), QStringLiteral("PumpDataTabs"));
    // Every tab reads whole: the window widens to the tabs' words rather than
    // cutting them behind scroll arrows.
    PumpDataTabs->setUsesScrollButtons(false);
    PumpDataTabs->setElideMode(Qt::ElideNone);
    PumpDataTabs->addTab(buildGeneralTab(), QString());
    PumpDataTabs->addTab(buildSourceTab(0), QString());
    PumpDataTabs->addTab(buildSourceTab(1), QString());
    PumpDataTabs->addTab(buildCorrectionsTab(0), QString());
    PumpDataTabs->addTab(buildCorrectionsTab(1), QString());
    PumpDataTabs->addTab(buildTestTab(), QString());
    data->addWidget(PumpDataTabs, 1, 0, 1, 2);
    PumpDataNoPumpsLabel = label(PumpDataPicture, QStringLiteral("PumpDataNoPumpsLabel"));
    PumpDataNoPumpsLabel->setAlignment(Qt::AlignCenter);
    data->addWidget(PumpDataNoPumpsLabel, 1, 0, 1, 2);
    data->setRowStretch(1, 1);
    stack->addWidget(PumpDataPicture, 0, 0);
}

QWidget* HPEditLayout::buildGeneralTab() {
    auto* page = new QWidget(m_form);
    auto* v = new QVBoxLayout(page);
    PumpTabsFrame[0] = named(new QGroupBox(page), indexed("PumpTabsFrame", 0));
    v->addWidget(PumpTabsFrame[0]);
    auto* f = new QVBoxLayout(PumpTabsFrame[0]);
    PumpModelFrame = named(new QGroupBox(PumpTabsFrame[0]), QStringLiteral("PumpModelFrame"));
    auto* model = new QHBoxLayout(PumpModelFrame);
    PumpModelText = named(new QLineEdit(PumpModelFrame), QStringLiteral("PumpModelText"));
    QObject::connect(PumpModelText, &QLineEdit::textChanged, m_form,
                     [this] { m_commands.pumpModelEdited(); });
    model->addWidget(PumpModelText);
    f->addWidget(PumpModelFrame);
    PumpTypeFrame = named(new QGroupBox(PumpTabsFrame[0]), QStringLiteral("PumpTypeFrame"));
    auto* type = new QHBoxLayout(PumpTypeFrame);
    for (int i = 0; i < 2; ++i) {
        PumpTypeOption[i] = named(new QRadioButton(PumpTypeFrame), indexed("PumpTypeOption", i));
        type->addWidget(PumpTypeOption[i]);
        QObject::connect(PumpTypeOption[i], &QRadioButton::clicked, m_form,
                         [this] { m_commands.pumpType(); });
    }
    f->addWidget(PumpTypeFrame);
    frmManufacturersRecommendations =
        named(new QGroupBox(PumpTabsFrame[0]), QStringLiteral("frmManufacturersRecommendations"));
    auto* g = new QGridLayout(frmManufacturersRecommendations);
    for (int i = 0; i < 6; ++i)
        lblRecommend[i] = label(frmManufacturersRecommendations, indexed("lblRecommend", i));
    g->addWidget(lblRecommend[2], 0, 1);
    g->addWidget(lblRecommend[3], 0, 2);
    g->addWidget(lblRecommend[4], 1, 1);
    g->addWidget(lblRecommend[5], 1, 2);
    for (int k = 0; k < 2; ++k) {
        g->addWidget(lblRecommend[k], 2 + k, 0);
        txtRecommendedFlow[k] = dataBox(QStringLiteral("txtRecommendedFlow"), k);
        txtRecommendedPressureDrop[k] = dataBox(QStringLiteral("txtRecommendedPressureDrop"), k);
        g->addWidget(txtRecommendedFlow[k], 2 + k, 1);
        g->addWidget(txtRecommendedPressureDrop[k], 2 + k, 2);
    }
    f->addWidget(frmManufacturersRecommendations);
    f->addStretch();
    return page;
}

QWidget* HPEditLayout::buildSourceTab(int mode) {
    const QString side = mode == 0 ? QStringLiteral("Cooling") : QStringLiteral("Heating");
    auto* page = new QWidget(m_form);
    auto* v = new QVBoxLayout(page);
    PumpTabsFrame[1 + mode] = named(new QGroupBox(page), indexed("PumpTabsFrame", 1 + mode));
    v->addWidget(PumpTabsFrame[1 + mode]);
    auto* g = new QGridLayout(PumpTabsFrame[1 + mode]);
    // Flow rates: row 0.
    for (int k = 0; k < 2; ++k) {
        auto* caption = label(page, indexed("FlowRateLabel", 2 * mode + k));
        m_captions.append({caption, k == 0 ? 4228 : 4229});
        FlowRateText[mode][k] = dataBox(side + QStringLiteral("FlowRateText"), k);
        FlowRateUnitsLabel[2 * mode + k] = label(page, indexed("FlowRateUnitsLabel", 2 * mode + k));
        g->addWidget(caption, 0, 1 + 2 * k, 1, 2, Qt::AlignCenter);
        g->addWidget(FlowRateText[mode][k], 1, 1 + 2 * k);
        g->addWidget(FlowRateUnitsLabel[2 * mode + k], 1, 2 + 2 * k);
    }
    // Column heads: EWT, then capacity and power per flow.
    auto* ewt = label(page, indexed("EWTLabel", mode));
    m_captions.append({ewt, 4230});
    EWTUnitsLabel[mode] = label(page, indexed("EWTUnitsLabel", mode));
    g->addWidget(ewt, 2, 0);
    g->addWidget(EWTUnitsLabel[mode], 3, 0);
    for (int k = 0; k < 2; ++k) {
        auto* cap = label(page, indexed("CapacityLabel", 2 * mode + k));
        auto* pow = label(page, indexed("PowerLabel", 2 * mode + k));
        m_captions.append({cap, 4233});
        m_captions.append({pow, 4236});
        CapacityUnitsLabel[2 * mode + k] = label(page, indexed("CapacityUnitsLabel", 2 * mode + k));
        auto* powUnits = k == 0 ? (PowerUnitsLabel[mode] = label(page, indexed("PowerUnitsLabel", mode)))
                                : label(page, QString());
        if (k == 0) m_captions.append({powUnits, 4234});
        g->addWidget(cap, 2, 1 + 2 * k);
        g->addWidget(pow, 2, 2 + 2 * k);
        g->addWidget(CapacityUnitsLabel[2 * mode + k], 3, 1 + 2 * k);
        g->addWidget(powUnits, 3, 2 + 2 * k);
    }
    for (int r = 0; r < 3; ++r) {
        EWTText[mode][r] = dataBox(side + QStringLiteral("EWTText"), r);
        g->addWidget(EWTText[mode][r], 4 + r, 0);
        for (int k = 0; k < 2; ++k) {
            const QString fr = QStringLiteral("FR%1").arg(k + 1);
            CapacityText[mode][k][r] = dataBox(side + fr + QStringLiteral("CapacityText"), r);
            PowerText[mode][k][r] = dataBox(side + fr + QStringLiteral("PowerText"), r);
            g->addWidget(CapacityText[mode][k][r], 4 + r, 1 + 2 * k);
            g->addWidget(PowerText[mode][k][r], 4 + r, 2 + 2 * k);
        }
    }
    // Coefficients and flow factors.
    auto* coefficients = label(page, indexed("CoefficientsLabel", 4 * mode));
    m_captions.append({coefficients, 4237});
    g->addWidget(coefficients, 7, 0, 1, 2);
    const char* letters[3] = {"a", "b", "c"};
    for (int i = 0; i < 3; ++i) {
        g->addWidget(
            label(page, indexed("CoefficientsLabel", 4 * mode + 1 + i), QString::fromLatin1(letters[i])),
            8 + i, 0, Qt::AlignRight);
        CoefficientsCapacityText[mode][i] =
            dataBox(side + QStringLiteral("CoefficientsCapacityText"), i, true);
        CoefficientsPowerText[mode][i] = dataBox(side + QStringLiteral("CoefficientsPowerText"), i, true);
        CoefficientsCapacityText[mode][i]->setMaximumWidth(100);
        CoefficientsPowerText[mode][i]->setMaximumWidth(100);
        g->addWidget(CoefficientsCapacityText[mode][i], 8 + i, 1);
        g->addWidget(CoefficientsPowerText[mode][i], 8 + i, 2);
    }
    auto* flowCf = label(page, indexed("FlowCfLabel", mode));
    m_captions.append({flowCf, 4238});
    g->addWidget(flowCf, 7, 3, 1, 2);
    for (int k = 0; k < 2; ++k) {
        FlowFactorText[mode][k] = dataBox(side + QStringLiteral("FlowFactorText"), k, true);
        g->addWidget(FlowFactorText[mode][k], 8, 3 + k);
    }
    CalculateCoefficientsCommand[mode] =
        named(new QPushButton(page), indexed("CalculateCoefficientsCommand", mode));
    m_captions.append({CalculateCoefficientsCommand[mode], 4239});
    QObject::connect(CalculateCoefficientsCommand[mode], &QPushButton::clicked, m_form,
                     [this, mode] { m_commands.calculateCoefficients(mode); });
    g->addWidget(CalculateCoefficientsCommand[mode], 10, 3, 1, 2);
    v->addStretch();
    return page;
}

QWidget* HPEditLayout::buildCorrectionsTab(int set) {
    auto* page = new QWidget(m_form);
    auto* v = new QVBoxLayout(page);
    CorrectionsFrame[set] = named(new QGroupBox(page), indexed("CorrectionsFrame", set));
    v->addWidget(CorrectionsFrame[set]);
    auto* outer = new QVBoxLayout(CorrectionsFrame[set]);
    if (set == 1) {
        auto* nominal = new QHBoxLayout;
        NominalFlowRateLabel[0] = label(page, indexed("NominalFlowRateLabel", 0));
        NominalFlowText = dataBox(QStringLiteral("NominalFlowText"), -1);
        NominalFlowRateLabel[1] = label(page, indexed("NominalFlowRateLabel", 1));
        nominal->addWidget(NominalFlowRateLabel[0]);
        nominal->addWidget(NominalFlowText);
        nominal->addWidget(NominalFlowRateLabel[1]);
        nominal->addStretch();
        outer->addLayout(nominal);
    }
    auto* modes = new QHBoxLayout;
    outer->addLayout(modes);
    for (int mode = 0; mode < 2; ++mode) {
        const QString side = mode == 0 ? QStringLiteral("Cooling") : QStringLiteral("Heating");
        auto* g = new QGridLayout;
        modes->addLayout(g);
        auto* head =
            label(page, indexed(mode == 0 ? "CorrectionsCoolingLabel" : "CorrectionsHeatingLabel", set));
        m_captions.append({head, mode == 0 ? 4241 : 4242});
        g->addWidget(head, 0, 0, 1, 4);
        if (set == 0) {
            ELTLabel[mode] = label(page, indexed("ELTLabel", mode));
            ELTUnitsLabel[mode] = label(page, indexed("ELTUnitsLabel", mode));
            g->addWidget(ELTLabel[mode], 1, 0);
            g->addWidget(ELTUnitsLabel[mode], 2, 0);
        } else {
            auto* p0 = label(page, indexed("PercentLabel", mode * 2));
            auto* p1 = label(page, indexed("PercentLabel", mode * 2 + 1));
            m_captions.append({p0, 4248});
            m_captions.append({p1, 4249});
            g->addWidget(p0, 1, 0);
            g->addWidget(p1, 2, 0);
        }
        const char* capName =
            mode == 0 ? "CoolingCorrectionsCapacityFactorLabel" : "HeatingCorrectionsCapacityFactorLabel";
        const char* powName =
            mode == 0 ? "CoolingCorrectionsPowerFactorLabel" : "HeatingCorrectionsPowerFactorLabel";
        auto* c0 = label(page, indexed(capName, 2 * set));
        auto* c1 = label(page, indexed(capName, 2 * set + 1));
        auto* w0 = label(page, indexed(powName, 2 * set));
        auto* w1 = label(page, indexed(powName, 2 * set + 1));
        m_captions.append({c0, 4233});
        m_captions.append({c1, 4245});
        m_captions.append({w0, 4236});
        m_captions.append({w1, 4245});
        g->addWidget(c0, 1, 1);
        g->addWidget(c1, 2, 1);
        g->addWidget(w0, 1, 2);
        g->addWidget(w1, 2, 2);
        for (int i = 0; i < 5; ++i) {
            const int idx = 5 * set + i;
            if (set == 0)
                ELTText[mode][i] = dataBox(side + QStringLiteral("ELTText"), i);
            else
                PercentNominalText[mode][i] = dataBox(side + QStringLiteral("PercentNominalText"), i);
            CorrectionsCapacityFactorText[mode][idx] =
                dataBox(side + QStringLiteral("CorrectionsCapacityFactorText"), idx);
            CorrectionsPowerFactorText[mode][idx] =
                dataBox(side + QStringLiteral("CorrectionsPowerFactorText"), idx);
            g->addWidget(set == 0 ? ELTText[mode][i] : PercentNominalText[mode][i], 3 + i, 0);
            g->addWidget(CorrectionsCapacityFactorText[mode][idx], 3 + i, 1);
            g->addWidget(CorrectionsPowerFactorText[mode][idx], 3 + i, 2);
            if (i >= 3) {
                const int zap = 4 * set + 2 * mode + (i - 3);
                cmdZeroZap[zap] =
                    named(new QPushButton(QStringLiteral("0"), page), indexed("cmdZeroZap", zap));
                cmdZeroZap[zap]->setMaximumWidth(24);
                QObject::connect(cmdZeroZap[zap], &QPushButton::clicked, m_form,
                                 [this, zap] { m_commands.zeroZap(zap); });
                g->addWidget(cmdZeroZap[zap], 3 + i, 3);
            }
        }
        const char* letters[4] = {"a", "b", "c", "d"};
        for (int k = 0; k < 4; ++k) {
            const int idx = 4 * set + k;
            g->addWidget(label(page, QString(), QString::fromLatin1(letters[k])), 8 + k, 0, Qt::AlignRight);
            CorrectionsCapacityCoefficientsText[mode][idx] =
                dataBox(side + QStringLiteral("CorrectionsCapacityCoefficientsText"), idx, true);
            CorrectionsPowerCoefficientsText[mode][idx] =
                dataBox(side + QStringLiteral("CorrectionsPowerCoefficientsText"), idx, true);
            CorrectionsCapacityCoefficientsText[mode][idx]->setMaximumWidth(100);
            CorrectionsPowerCoefficientsText[mode][idx]->setMaximumWidth(100);
            g->addWidget(CorrectionsCapacityCoefficientsText[mode][idx], 8 + k, 1);
            g->addWidget(CorrectionsPowerCoefficientsText[mode][idx], 8 + k, 2);
        }
    }
    CoefficientsCalculateCommand[set] =
        named(new QPushButton(page), indexed("CoefficientsCalculateCommand", set));
    m_captions.append({CoefficientsCalculateCommand[set], 4239});
    QObject::connect(CoefficientsCalculateCommand[set], &QPushButton::clicked, m_form,
                     [this, set] { m_commands.coefficientsCalculate(set); });
    outer->addWidget(CoefficientsCalculateCommand[set], 0, Qt::AlignRight);
    v->addStretch();
    return page;
}

QWidget* HPEditLayout::buildTestTab() {
    auto* page = new QWidget(m_form);
    auto* v = new QVBoxLayout(page);
    PumpTabsFrame[3] = named(new QGroupBox(page), indexed("PumpTabsFrame", 3));
    v->addWidget(PumpTabsFrame[3]);
    auto* g = new QGridLayout(PumpTabsFrame[3]);
    for (int i = 0; i < 3; ++i) {
        auto* head = label(page, indexed("SourceLoadLabel", i));
        m_captions.append({head, 4261 + i});
        g->addWidget(head, 0, i == 0 ? 1 : i == 1 ? 3 : 5, 1, 2, Qt::AlignCenter);
    }
    auto* ewt = label(page, indexed("EWTLabel", 2));
    m_captions.append({ewt, 4230});
    EWTUnitsLabel[2] = label(page, indexed("EWTUnitsLabel", 2));
    auto* sourceFlow = label(page, indexed("FlowRateLabel", 4));
    m_captions.append({sourceFlow, 9212});
    FlowRateUnitsLabel[4] = label(page, indexed("FlowRateUnitsLabel", 4));
    ELTLabel[2] = label(page, indexed("ELTLabel", 2));
    ELTLabel[3] = label(page, indexed("ELTLabel", 3));
    ELTUnitsLabel[2] = label(page, indexed("ELTUnitsLabel", 2));
    auto* loadFlow = label(page, indexed("FlowRateLabel", 5));
    m_captions.append({loadFlow, 9212});
    NominalFlowRateLabel[2] = label(page, indexed("NominalFlowRateLabel", 2));
    auto* cap = label(page, indexed("CapacityLabel", 6));
    auto* pow = label(page, indexed("PowerLabel", 6));
    m_captions.append({cap, 4233});
    m_captions.append({pow, 4236});
    CapacityUnitsLabel[4] = label(page, indexed("CapacityUnitsLabel", 4));
    PowerUnitsLabel[2] = label(page, indexed("PowerUnitsLabel", 2));
    m_captions.append({PowerUnitsLabel[2], 4234});
    for (int i = 0; i < 2; ++i)
        COPLabel[i] = label(page, indexed("COPLabel", i));
    // Cooling over heating: "EAT-WB/EAT-DB" for water to air.
    auto* eltHead = new QHBoxLayout;
    eltHead->setSpacing(0);
    eltHead->addWidget(ELTLabel[2]);
    eltHead->addWidget(label(page, QString(), QStringLiteral("/")));
    eltHead->addWidget(ELTLabel[3]);
    g->addWidget(ewt, 1, 1);
    g->addWidget(sourceFlow, 1, 2);
    g->addLayout(eltHead, 1, 3);
    g->addWidget(loadFlow, 1, 4);
    g->addWidget(cap, 1, 5);
    g->addWidget(pow, 1, 6);
    g->addWidget(COPLabel[0], 1, 7);
    g->addWidget(EWTUnitsLabel[2], 2, 1);
    g->addWidget(FlowRateUnitsLabel[4], 2, 2);
    g->addWidget(ELTUnitsLabel[2], 2, 3);
    g->addWidget(NominalFlowRateLabel[2], 2, 4);
    g->addWidget(CapacityUnitsLabel[4], 2, 5);
    g->addWidget(PowerUnitsLabel[2], 2, 6);
    g->addWidget(COPLabel[1], 2, 7);
    for (int m = 0; m < 2; ++m) {
        auto* modeLabel = label(page, indexed("TestModeLabel", m));
        m_captions.append({modeLabel, m == 0 ? 2839 : 2840});
        g->addWidget(modeLabel, 3 + m, 0);
        TestSourceEWTText[m] = dataBox(QStringLiteral("TestSourceEWTText"), m);
        TestSourceFlowText[m] = dataBox(QStringLiteral("TestSourceFlowText"), m);
        TestLoadELTText[m] = dataBox(QStringLiteral("TestLoadELTText"), m);
        TestLoadFlowText[m] = dataBox(QStringLiteral("TestLoadFlowText"), m);
        TestCapacityLabel[m] = label(page, indexed("TestCapacityLabel", m));
        TestPowerLabel[m] = label(page, indexed("TestPowerLabel", m));
        TestCOPLabel[m] = label(page, indexed("TestCOPLabel", m));
        for (QLabel* l : {TestCapacityLabel[m], TestPowerLabel[m], TestCOPLabel[m]})
            l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        g->addWidget(TestSourceEWTText[m], 3 + m, 1);
        g->addWidget(TestSourceFlowText[m], 3 + m, 2);
        g->addWidget(TestLoadELTText[m], 3 + m, 3);
        g->addWidget(TestLoadFlowText[m], 3 + m, 4);
        g->addWidget(TestCapacityLabel[m], 3 + m, 5);
        g->addWidget(TestPowerLabel[m], 3 + m, 6);
        g->addWidget(TestCOPLabel[m], 3 + m, 7);
    }
    TestCommand = named(new QPushButton(page), QStringLiteral("TestCommand"));
    m_captions.append({TestCommand, 4260});
    QObject::connect(TestCommand, &QPushButton::clicked, m_form, [this] { m_commands.test(); });
    g->addWidget(TestCommand, 6, 5, 1, 3);
    v->addStretch();
    return page;
}

void HPEditLayout::showPanels(bool noInfo, bool pumpInfo, bool insideInfo, bool pumpData) {
    NoInfoPicture->setVisible(noInfo);
    PumpInfoPicture->setVisible(pumpInfo);
    InsidePumpInfoPicture->setVisible(insideInfo);
    PumpDataPicture->setVisible(pumpData);
}

void HPEditLayout::clearPumpList() {
    const QSignalBlocker block(PumpNamesList);
    PumpNamesList->clear();
}

void HPEditLayout::setComboItems(QComboBox* combo, const QStringList& items) {
    const QSignalBlocker block(combo);
    combo->clear();
    combo->addItems(items);
    combo->setCurrentIndex(items.isEmpty() ? -1 : 0);
}

void HPEditLayout::setInfoBoxesEditable(bool editable) {
    for (QLineEdit* box : ManufacturerAddressText) {
        box->setReadOnly(!editable);
        box->setFrame(editable);
        box->setStyleSheet(editable ? QStringLiteral("background-color: white;")
                                    : QStringLiteral("background-color: palette(button);"));
    }
}

void HPEditLayout::setListCommands(bool enabled) {
    for (QPushButton* b : {CopyCommand, RemoveCommand, ReorderCommand, ClearCommand})
        b->setEnabled(enabled);
}

void HPEditLayout::write(QLineEdit* box, const QString& text) {
    const QSignalBlocker block(box);
    box->setText(text);
}

void HPEditLayout::markOutOfDate(QPushButton* button, bool red) {
    button->setProperty("outOfDate", red);
    button->setStyleSheet(red ? QStringLiteral("background-color: rgb(255, 0, 0);") : QString());
}

bool HPEditLayout::isMarkedOutOfDate(const QPushButton* button) {
    return button && button->property("outOfDate").toBool();
}

} // namespace cvn
