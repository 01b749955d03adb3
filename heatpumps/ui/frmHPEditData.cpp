// The pump data tabs of the heat pump editor: captions and unit labels, the
// display of one pump and the entry handlers of its boxes. Every value is
// held in US customary units; a metric display converts for showing and
// converts typed values back, by the factors of common/core/Units.h.
#include "heatpumps/ui/frmHPEdit.h"

#include "common/core/Format.h"
#include "common/core/NumberText.h"
#include "common/core/Resources.h"
#include "common/core/Units.h"
#include "heatpumps/core/CoefficientDisplay.h"
#include "heatpumps/core/PumpPerformance.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>

namespace cvn {

namespace {

using namespace units;

const UnitConversion kTemperature = UnitConversion::temperature();
const UnitConversion kWaterFlow = UnitConversion::scale(LitrePerGallon);
const UnitConversion kAirFlow = UnitConversion::scale(LitrePerSecondPerCfm);
const UnitConversion kCapacity = UnitConversion::scale(KwPerKbtuh);
const UnitConversion kHead = UnitConversion::scale(MetrePerFoot);

const UnitConversion& loadFlowUnit(const pump& p) {
    return p.pumpType == 0 ? kAirFlow : kWaterFlow;
}
const char16_t* loadFlowPattern(const pump& p) {
    return p.pumpType == 0 ? u"###0" : u"###0.0";
}

QString paren(const QString& unit) {
    return QStringLiteral("( ") + unit + QStringLiteral(" )");
}

} // namespace

// ---- Captions ----

void frmHPEdit::SetPumpInfoFrameVariables() {
    PumpInfoFrame->setTitle(GetResourceText(4106));
    ManufacturerAddressFrame->setTitle(GetResourceText(4109));
    for (int i = 0; i < 5; ++i)
        ManufacturerAddressLabel[i]->setText(GetResourceText(4110 + i));
    SeriesInfoFrame->setTitle(GetResourceText(4115));
    for (int i = 0; i < 3; ++i)
        SeriesInfoLabel[i]->setText(GetResourceText(4116 + i));
    ProceedCommand->setText(GetResourceText(4119));
    CancelCommand->setText(GetResourceText(2861));
}

void frmHPEdit::SetPumpDataTabsVariables() {
    const std::pair<QPushButton*, int> tips[] = {
        {NewCommand, 4201},   {CopyCommand, 4202}, {RemoveCommand, 4203},     {ReorderCommand, 4204},
        {ClearCommand, 4205}, {SaveCommand, 4207}, {EditSeriesCommand, 4208}, {DeleteSeriesCommand, 4209}};
    for (const auto& [button, id] : tips)
        button->setToolTip(GetResourceText(id));
    PumpDataNoPumpsLabel->setText(GetResourceText(4105));
    NoPumpInfoLabel->setText(GetResourceText(4105));
    const int tabIds[6] = {4220, 2839, 2840, 4251, 4252, 4260};
    for (int i = 0; i < 6; ++i)
        PumpDataTabs->setTabText(i, GetResourceText(tabIds[i]));
    PumpTabsFrame[0]->setTitle(GetResourceText(4222));
    PumpModelFrame->setTitle(GetResourceText(4223));
    PumpTypeFrame->setTitle(GetResourceText(4224));
    PumpTypeOption[0]->setText(GetResourceText(2862));
    PumpTypeOption[1]->setText(GetResourceText(2863));
    frmManufacturersRecommendations->setTitle(GetResourceText(12433));
    lblRecommend[0]->setText(GetResourceText(12430) + QLatin1Char(':'));
    lblRecommend[1]->setText(GetResourceText(12431) + QLatin1Char(':'));
    lblRecommend[2]->setText(GetResourceText(3213));
    lblRecommend[3]->setText(GetResourceText(11545));
    PumpTabsFrame[1]->setTitle(GetResourceText(4225));
    PumpTabsFrame[2]->setTitle(GetResourceText(4226));
    PumpTabsFrame[3]->setTitle(GetResourceText(4260));
    CorrectionsFrame[0]->setTitle(GetResourceText(4240));
    CorrectionsFrame[1]->setTitle(GetResourceText(4250));
    ELTLabel[0]->setText(GetResourceText(4243));
    ELTLabel[1]->setText(GetResourceText(4244));
    ELTLabel[2]->setText(GetResourceText(4243));
    ELTLabel[3]->setText(GetResourceText(4244));
    NominalFlowRateLabel[0]->setText(GetResourceText(4247) + QLatin1Char(':'));
    for (const auto& [control, id] : m_captions) {
        if (auto* l = qobject_cast<QLabel*>(control))
            l->setText(GetResourceText(id));
        else if (auto* b = qobject_cast<QPushButton*>(control))
            b->setText(GetResourceText(id));
    }
}

void frmHPEdit::SetPumpDataTabsSwitchVariables() {
    const bool m = metric();
    const QString flow = GetResourceText(m ? 3214 : 3215);
    lblRecommend[4]->setText(paren(flow));
    // The pressure drops are shown in metres of head (x 0.3048), so their
    // unit reads "m. hd".
    lblRecommend[5]->setText(paren(GetResourceText(m ? 3410 : 3411)));
    for (int i = 0; i < 4; ++i)
        FlowRateUnitsLabel[i]->setText(flow);
    FlowRateUnitsLabel[4]->setText(paren(flow));
    const QString temperature = GetResourceText(m ? 4231 : 4232);
    for (QLabel* l : EWTUnitsLabel)
        l->setText(temperature);
    for (QLabel* l : ELTUnitsLabel)
        if (l) l->setText(temperature);
    for (QLabel* l : CapacityUnitsLabel)
        l->setText(GetResourceText(m ? 4234 : 4235));
    NominalFlowRateLabel[1]->setText(GetResourceText(m ? 2873 : 2874));
    NominalFlowRateLabel[2]->setText(paren(GetResourceText(m ? 2873 : 2874)));
    COPLabel[0]->setText(m ? GetResourceText(2844) : GetResourceText(4264) + QLatin1Char('/'));
    COPLabel[1]->setText(m ? QString() : GetResourceText(2844));
}

// ---- Display ----

void frmHPEdit::typeLabels(const pump& p) {
    const bool air = p.pumpType == 0;
    ELTLabel[0]->setText(GetResourceText(air ? 4243 : 4230));
    ELTLabel[2]->setText(GetResourceText(air ? 4243 : 4230));
    ELTLabel[1]->setText(GetResourceText(air ? 4244 : 4230));
    ELTLabel[3]->setText(GetResourceText(air ? 4244 : 4230));
    const int unit = metric() ? (air ? 2873 : 3214) : (air ? 2874 : 3215);
    NominalFlowRateLabel[1]->setText(GetResourceText(unit));
    NominalFlowRateLabel[2]->setText(paren(GetResourceText(unit)));
}

void frmHPEdit::showCoefficients(const pump& p) {
    const CoefficientTexts t =
        ShowCoefficients(metric() ? ConvertCoefficientUnits(p) : LoadPumpCoefficients(p));
    for (int i = 0; i < 3; ++i) {
        write(CoefficientsCapacityText[0][i], t.CoolingCoefficientsCapacityText[i]);
        write(CoefficientsCapacityText[1][i], t.HeatingCoefficientsCapacityText[i]);
        write(CoefficientsPowerText[0][i], t.CoolingCoefficientsPowerText[i]);
        write(CoefficientsPowerText[1][i], t.HeatingCoefficientsPowerText[i]);
    }
    for (int i = 0; i < 8; ++i) {
        write(CorrectionsCapacityCoefficientsText[0][i], t.CoolingCorrectionsCapacityCoefficientsText[i]);
        write(CorrectionsCapacityCoefficientsText[1][i], t.HeatingCorrectionsCapacityCoefficientsText[i]);
        write(CorrectionsPowerCoefficientsText[0][i], t.CoolingCorrectionsPowerCoefficientsText[i]);
        write(CorrectionsPowerCoefficientsText[1][i], t.HeatingCorrectionsPowerCoefficientsText[i]);
    }
}

void frmHPEdit::applyTestLabels(int mode) {
    const PumpTestLabels l = PumpTestLabelTexts(mode, testCapacity[mode], testPower[mode], metric());
    TestCapacityLabel[mode]->setText(l.capacity);
    TestPowerLabel[mode]->setText(l.power);
    TestCOPLabel[mode]->setText(l.cop);
}

void frmHPEdit::showTestInputs() {
    const pump* p = currentPump();
    if (!p) return;
    const bool m = metric();
    for (int j = 0; j < 2; ++j) {
        write(TestSourceEWTText[j], Format(kTemperature.toDisplay(testSourceEWT[j], m), u"###0.0"));
        write(TestSourceFlowText[j], Format(kWaterFlow.toDisplay(testSourceFlow[j], m), u"###0.0"));
        write(TestLoadELTText[j], Format(kTemperature.toDisplay(testLoadTemperature[j], m), u"###0.0"));
        write(TestLoadFlowText[j],
              Format(loadFlowUnit(*p).toDisplay(testLoadFlow[j], m), loadFlowPattern(*p)));
    }
}

void frmHPEdit::ShowPumpData(int index) {
    if (index < 0 || index >= static_cast<int>(seriesPumps.size())) return;
    fillingControls = true;
    for (QPushButton* b : {CalculateCoefficientsCommand[0], CalculateCoefficientsCommand[1],
                           CoefficientsCalculateCommand[0], CoefficientsCalculateCommand[1], TestCommand})
        markOutOfDate(b, false);
    const pump& p = seriesPumps[static_cast<size_t>(index)];
    const bool m = metric();
    {
        const QSignalBlocker block(PumpModelText);
        PumpModelText->setText(p.name);
    }
    // The type option; a change of type runs its click behaviour.
    const int option = p.pumpType != 0 ? 1 : 0;
    if (!PumpTypeOption[option]->isChecked()) {
        PumpTypeOption[option]->setChecked(true);
        PumpTypeOption_Click();
    }
    typeLabels(p);

    auto fmt = [](double v, const char16_t* pattern) { return Format(v, pattern); };
    for (int mode = 0; mode < 2; ++mode) {
        const int first = mode == 0 ? 3 : 0;
        for (int r = 0; r < 3; ++r)
            for (int k = 0; k < 2; ++k)
                write(PowerText[mode][k][r],
                      fmt(p.ewt[first + r].flowRate[k].HeatMode[mode].watts, u"###0.00"));
        for (int k = 0; k < 2; ++k)
            write(FlowFactorText[mode][k], fmt(p.flowCf[k][mode], u"###0.00"));
        for (int i = 0; i < 5; ++i) {
            write(CorrectionsCapacityFactorText[mode][i],
                  fmt(p.eat[i].capacityCorrection[mode], u"###0.000"));
            write(CorrectionsPowerFactorText[mode][i], fmt(p.eat[i].wattsCorrection[mode], u"###0.000"));
            write(CorrectionsCapacityFactorText[mode][5 + i],
                  fmt(p.elf[i].capacityCorrection[mode], u"###0.000"));
            write(CorrectionsPowerFactorText[mode][5 + i], fmt(p.elf[i].wattsCorrection[mode], u"###0.000"));
            // A percent of 0 (a point out of use) reads 0.
            write(PercentNominalText[mode][i],
                  fmt(p.elf[i].percent[mode], p.elf[i].percent[mode] == 0 ? u"###0" : u"###0.0"));
        }
    }
    write(NominalFlowText, fmt(loadFlowUnit(p).toDisplay(p.nominalFlow, m), loadFlowPattern(p)));
    for (int k = 0; k < 2; ++k) {
        write(txtRecommendedFlow[k], fmt(kWaterFlow.toDisplay(p.recommendedFlow[k], m), u"###0.0"));
        write(txtRecommendedPressureDrop[k],
              fmt(kHead.toDisplay(p.recommendedPressureDrop[k], m), u"###0.0"));
        // A negative recommendation reads 0.0; it stays stored until edited.
        if (p.recommendedFlow[k] < 0) write(txtRecommendedFlow[k], QStringLiteral("0.0"));
        if (p.recommendedPressureDrop[k] < 0) write(txtRecommendedPressureDrop[k], QStringLiteral("0.0"));
    }
    for (int mode = 0; mode < 2; ++mode) {
        const int first = mode == 0 ? 3 : 0;
        for (int k = 0; k < 2; ++k)
            write(FlowRateText[mode][k],
                  fmt(kWaterFlow.toDisplay(p.ewt[3].flowRate[k].flowRate, m), u"###0.0"));
        for (int r = 0; r < 3; ++r) {
            write(EWTText[mode][r], fmt(kTemperature.toDisplay(p.ewt[first + r].temperature, m), u"###0.0"));
            for (int k = 0; k < 2; ++k)
                write(CapacityText[mode][k][r],
                      fmt(kCapacity.toDisplay(p.ewt[first + r].flowRate[k].HeatMode[mode].capacity, m),
                          u"###0.0"));
        }
        for (int i = 0; i < 5; ++i) {
            const double t = p.eat[i].temperature[mode];
            // A load temperature of 0 marks a point out of use: 0.0 in both unit systems.
            write(ELTText[mode][i], fmt(t == 0 ? 0.0 : kTemperature.toDisplay(t, m), u"###0.0"));
        }
    }
    showTestInputs();
    for (int mode = 0; mode < 2; ++mode)
        applyTestLabels(mode);
    showCoefficients(p);
    fillingControls = false;
}

// ---- General tab ----

void frmHPEdit::PumpTypeOption_Click() {
    pump* p = currentPump();
    const bool air = PumpTypeOption[0]->isChecked();
    if (p) p->pumpType = air ? 0 : 1;
    testLoadTemperature[0] = air ? 67 : 55;
    testLoadTemperature[1] = air ? 70 : 100;
    if (p) {
        typeLabels(*p);
        write(NominalFlowText,
              Format(loadFlowUnit(*p).toDisplay(p->nominalFlow, metric()), loadFlowPattern(*p)));
    }
    for (int j = 0; j < 2; ++j)
        write(TestLoadELTText[j],
              Format(kTemperature.toDisplay(testLoadTemperature[j], metric()), u"###0.0"));
    // Showing a pump of the other type is no change of the pump.
    if (!fillingControls) SaveCommand->setEnabled(true);
}

void frmHPEdit::cmdZeroZap_Click(int index) {
    pump* p = currentPump();
    if (!p) return;
    const bool flows = index >= 4;
    const int mode = (index % 4) / 2;
    const int point = 3 + index % 2;
    if (flows) {
        p->elf[point].percent[mode] = 0;
        p->elf[point].capacityCorrection[mode] = 0;
        p->elf[point].wattsCorrection[mode] = 0;
        write(PercentNominalText[mode][point], QStringLiteral("0.0"));
    } else {
        p->eat[point].temperature[mode] = 0;
        p->eat[point].capacityCorrection[mode] = 0;
        p->eat[point].wattsCorrection[mode] = 0;
        write(ELTText[mode][point], QStringLiteral("0.0"));
    }
    const int box = flows ? 5 + point : point;
    write(CorrectionsCapacityFactorText[mode][box], QStringLiteral("0.0"));
    write(CorrectionsPowerFactorText[mode][box], QStringLiteral("0.0"));
    QPushButton* fit = CoefficientsCalculateCommand[flows ? 1 : 0];
    markOutOfDate(fit, true);
    fit->setFocus();
}

void frmHPEdit::recommendChange(int family, int index) {
    pump* p = currentPump();
    if (!p) return;
    double& member = family == 0 ? p->recommendedFlow[index] : p->recommendedPressureDrop[index];
    QLineEdit* box = family == 0 ? txtRecommendedFlow[index] : txtRecommendedPressureDrop[index];
    if (fillingControls || switchingUnits) return;
    const std::optional<double> v = parseLocaleNumber(box->text(), displayLocale());
    if (!v) {
        member = 0;
        return;
    }
    member = (family == 0 ? kWaterFlow : kHead).fromDisplay(*v, metric());
    if (member < 0) {
        member = 0;
        write(box, QStringLiteral("0.0"));
    }
}

void frmHPEdit::recommendLostFocus(int family, int index) {
    if (switchingUnits) return;
    pump* p = currentPump();
    if (!p) return;
    const double member = family == 0 ? p->recommendedFlow[index] : p->recommendedPressureDrop[index];
    if (member == 0)
        write(family == 0 ? txtRecommendedFlow[index] : txtRecommendedPressureDrop[index],
              QStringLiteral("0.0"));
    SaveCommand->setEnabled(true);
}

// ---- Source tabs ----
// Families: 0, 1 flow rates (cooling, heating page); 2, 3 EWTs; 4 + 2 mode +
// flow capacities; 8 + 2 mode + flow powers.

namespace {

double* sourceMember(pump& p, int family, int i) {
    if (family <= 1) return &p.ewt[3].flowRate[i].flowRate;
    if (family <= 3) return &p.ewt[family == 2 ? i + 3 : i].temperature;
    const int mode = ((family - 4) % 4) / 2, flow = (family - 4) % 2;
    HeatMode& h = p.ewt[mode == 0 ? i + 3 : i].flowRate[flow].HeatMode[mode];
    return family < 8 ? &h.capacity : &h.watts;
}

const UnitConversion& sourceUnit(int family) {
    static const UnitConversion none = UnitConversion::none();
    if (family <= 1) return kWaterFlow;
    if (family <= 3) return kTemperature;
    return family < 8 ? kCapacity : none;
}

} // namespace

void frmHPEdit::sourceChange(int family, int index) {
    if (switchingUnits || fillingControls) return;
    pump* p = currentPump();
    if (!p) return;
    QLineEdit* box = family <= 1   ? FlowRateText[family][index]
                     : family <= 3 ? EWTText[family - 2][index]
                     : family < 8  ? CapacityText[(family - 4) / 2][(family - 4) % 2][index]
                                   : PowerText[(family - 8) / 2][(family - 8) % 2][index];
    const std::optional<double> v = parseLocaleNumber(box->text(), displayLocale());
    *sourceMember(*p, family, index) = v ? sourceUnit(family).fromDisplay(*v, metric()) : -1.0;
}

void frmHPEdit::sourceLostFocus(int family, int index) {
    if (switchingUnits || fillingControls) return;
    pump* p = currentPump();
    if (!p) return;
    const bool m = metric();
    double& member = *sourceMember(*p, family, index);
    if (family <= 1) {
        const int mode = family;
        // Unreadable or negative: no flow.
        if (member < 0) {
            member = 0;
            write(FlowRateText[mode][index], Format(0, u"###0.0"));
        }
        write(FlowRateText[1 - mode][index], FlowRateText[mode][index]->text());
        const double fr1 = p->ewt[3].flowRate[0].flowRate, fr2 = p->ewt[3].flowRate[1].flowRate;
        if (fr2 != 0)
            for (QPushButton* b : CalculateCoefficientsCommand)
                markOutOfDate(b, true);
        const double testFlow = fr1 >= fr2 ? fr1 : (fr1 + fr2) / 2;
        for (int j = 0; j < 2; ++j) {
            testSourceFlow[j] = testFlow;
            write(TestSourceFlowText[j], Format(kWaterFlow.toDisplay(testFlow, m), u"###0.0"));
        }
    } else if (family <= 3) {
        const int mode = family - 2;
        if (member < 0 || member > 212) {
            member = mode == 0 ? 90 : 50;
            write(EWTText[mode][index], Format(kTemperature.toDisplay(member, m), u"###0.0"));
        }
        if (index == 1) {
            testSourceEWT[mode] = member;
            write(TestSourceEWTText[mode], EWTText[mode][index]->text());
        }
        markOutOfDate(CalculateCoefficientsCommand[mode], true);
    } else {
        const bool capacity = family < 8;
        const int mode = ((family - 4) % 4) / 2, flow = (family - 4) % 2;
        if (member < 0) {
            member = 0;
            write(capacity ? CapacityText[mode][flow][index] : PowerText[mode][flow][index],
                  Format(0, capacity ? u"###0.0" : u"###0.00"));
        }
        markOutOfDate(CalculateCoefficientsCommand[mode], true);
    }
    SaveCommand->setEnabled(true);
}

// ---- Load-side corrections and Test ----
// Families: 0, 1 load temperatures (cooling, heating); 2, 3 capacity
// factors; 4, 5 power factors; 6, 7 percents of nominal; 8 nominal flow;
// 10 to 13 the Test source EWT, source flow, load temperature, load flow.

void frmHPEdit::loadChange(int family, int index) {
    if (switchingUnits || fillingControls) return;
    pump* p = currentPump();
    if (!p) return;
    const bool m = metric();
    QLineEdit* box = nullptr;
    double* target = nullptr;
    const UnitConversion* unit = nullptr;
    static const UnitConversion none = UnitConversion::none();
    switch (family) {
    case 0:
    case 1:
        box = ELTText[family][index];
        target = &p->eat[index].temperature[family];
        unit = &kTemperature;
        break;
    case 2:
    case 3:
    case 4:
    case 5: {
        const int mode = family % 2;
        const bool capacity = family <= 3;
        box = capacity ? CorrectionsCapacityFactorText[mode][index] : CorrectionsPowerFactorText[mode][index];
        if (index < 5)
            target =
                capacity ? &p->eat[index].capacityCorrection[mode] : &p->eat[index].wattsCorrection[mode];
        else
            target = capacity ? &p->elf[index - 5].capacityCorrection[mode]
                              : &p->elf[index - 5].wattsCorrection[mode];
        unit = &none;
        break;
    }
    case 6:
    case 7:
        box = PercentNominalText[family - 6][index];
        target = &p->elf[index].percent[family - 6];
        unit = &none;
        break;
    case 8:
        box = NominalFlowText;
        target = &p->nominalFlow;
        unit = &loadFlowUnit(*p);
        break;
    case 10:
        box = TestSourceEWTText[index];
        target = &testSourceEWT[index];
        unit = &kTemperature;
        break;
    case 11:
        box = TestSourceFlowText[index];
        target = &testSourceFlow[index];
        unit = &kWaterFlow;
        break;
    case 12:
        box = TestLoadELTText[index];
        target = &testLoadTemperature[index];
        unit = &kTemperature;
        break;
    case 13:
        box = TestLoadFlowText[index];
        target = &testLoadFlow[index];
        unit = &loadFlowUnit(*p);
        break;
    default:
        return;
    }
    const std::optional<double> v = parseLocaleNumber(box->text(), displayLocale());
    if (!v)
        *target = -1;
    else if (family <= 1 && *v == 0) // a load temperature of 0 marks a point out of use
        *target = 0;
    else
        *target = unit->fromDisplay(*v, m);
    if (family == 5) SaveCommand->setEnabled(true);
}

void frmHPEdit::loadLostFocus(int family, int index) {
    if (switchingUnits || fillingControls) return;
    pump* p = currentPump();
    if (!p) return;
    const bool m = metric();
    auto reset = [](double& v, double low, double high, double to) {
        if (v < low || v > high) {
            v = to;
            return true;
        }
        return false;
    };
    constexpr double kNoLimit = 1e308;
    if (family >= 10) {
        const int j = index;
        switch (family) {
        case 10:
            if (reset(testSourceEWT[j], 0, 212, 55))
                write(TestSourceEWTText[j], Format(kTemperature.toDisplay(55, m), u"###0.0"));
            break;
        case 11:
            if (reset(testSourceFlow[j], 0, kNoLimit, 1))
                write(TestSourceFlowText[j], Format(kWaterFlow.toDisplay(1, m), u"###0.0"));
            break;
        case 12:
            if (reset(testLoadTemperature[j], 0, 212, 68))
                write(TestLoadELTText[j], Format(kTemperature.toDisplay(68, m), u"###0.0"));
            break;
        case 13:
            if (reset(testLoadFlow[j], 0, 1000000, 0)) write(TestLoadFlowText[j], Format(0, u"###0"));
            break;
        }
        markOutOfDate(TestCommand, true);
        return;
    }
    int fit = 0;
    switch (family) {
    case 0:
    case 1:
        // A point reset to 0 is out of use and reads 0.0 in both unit systems.
        if (reset(p->eat[index].temperature[family], 0, 212, 0))
            write(ELTText[family][index], Format(0, u"###0.0"));
        fit = 0;
        break;
    case 2:
    case 3:
    case 4:
    case 5: {
        const int mode = family % 2;
        const bool capacity = family <= 3;
        double& v = index < 5 ? (capacity ? p->eat[index].capacityCorrection[mode]
                                          : p->eat[index].wattsCorrection[mode])
                              : (capacity ? p->elf[index - 5].capacityCorrection[mode]
                                          : p->elf[index - 5].wattsCorrection[mode]);
        if (reset(v, 0, kNoLimit, 1))
            write(capacity ? CorrectionsCapacityFactorText[mode][index]
                           : CorrectionsPowerFactorText[mode][index],
                  Format(1, u"###0.000"));
        fit = index < 5 ? 0 : 1;
        break;
    }
    case 6:
    case 7:
        if (reset(p->elf[index].percent[family - 6], 0, 10000, 100))
            write(PercentNominalText[family - 6][index], Format(100, u"###0"));
        fit = 1;
        break;
    case 8:
        if (reset(p->nominalFlow, 0, 1000000, 0)) write(NominalFlowText, Format(0, u"###0"));
        for (int j = 0; j < 2; ++j) {
            testLoadFlow[j] = p->nominalFlow;
            write(TestLoadFlowText[j],
                  Format(loadFlowUnit(*p).toDisplay(p->nominalFlow, m), loadFlowPattern(*p)));
        }
        fit = 1;
        break;
    default:
        return;
    }
    markOutOfDate(CoefficientsCalculateCommand[fit], true);
    SaveCommand->setEnabled(true);
}

} // namespace cvn
