// The pump data tabs of the heat pump editor: captions and unit labels, the
// display of one pump and the entry handlers of its boxes. Every value is
// held in US customary units; a metric display converts for showing and
// converts typed values back, by the factors of common/core/Units.h.
#include "heatpumps/ui/frmHPEdit.h"

#include "common/core/Format.h"
#include "common/core/NumberText.h"
#include "common/core/Resources.h"
#include "common/core/Units.h"
#include "common/ui/InputWidgets.h"
#include "common/ui/MessageBox.h"
#include "common/ui/NumericBox.h"
#include "heatpumps/core/CoefficientDisplay.h"
#include "heatpumps/core/PumpCatalogueRules.h"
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
    for (QLineEdit* box : {NominalFlowText, TestLoadFlowText[0], TestLoadFlowText[1]})
        if (NumericBox* b = numericBoxOf(box)) b->config().pattern = QString::fromUtf16(loadFlowPattern(p));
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

// ---- Entry boxes ----
// Every box that takes a number is a numeric box under the rule its number is
// read by from the catalogue (PumpCatalogueRules): an entry the rule refuses,
// or text that is no number, is not stored; leaving the box shows the value
// held and says why, naming the input. What a box takes the series file
// writes and reads back.

NumericBox* frmHPEdit::ruleBox(QLineEdit* edit, PumpField field, std::function<double*()> member,
                               std::function<const UnitConversion&()> unit, const char16_t* pattern,
                               std::function<void()> afterLeave, bool zeroOutOfUse) {
    BoxConfig c;
    c.inputRule = pumpFieldRule(field);
    c.variants = VariantL | VariantZ;
    c.pattern = QString::fromUtf16(pattern);
    // A point out of use holds 0 and shows 0 in both unit systems.
    c.shownFromHeld = [unit, zeroOutOfUse](double held, bool m) {
        return zeroOutOfUse && held == 0 ? 0.0 : unit().toDisplay(held, m);
    };
    c.heldFromShown = [unit, zeroOutOfUse](double shown, bool m) {
        return zeroOutOfUse && shown == 0 ? 0.0 : unit().fromDisplay(shown, m);
    };
    const BoxContext context{
        [this] { return metric(); }, [this] { return switchingUnits || fillingControls; }, {}};
    auto* box = new NumericBox(
        edit, std::move(c), context,
        [member] {
            const double* m = member();
            return m ? *m : 0.0;
        },
        [member](double v) {
            if (double* m = member()) *m = v == 0 ? 0.0 : v; // "-0" is 0
        },
        this);
    box->afterLeave = [member, afterLeave] {
        if (member() && afterLeave) afterLeave();
    };
    m_pumpBoxes.emplace_back(edit, member);
    return box;
}

void frmHPEdit::bindDataBoxes() {
    const auto fixed = [](const UnitConversion& u) { return [&u]() -> const UnitConversion& { return u; }; };
    static const UnitConversion none = UnitConversion::none();
    const auto loadFlow = [this]() -> const UnitConversion& {
        const pump* p = currentPump();
        return p ? loadFlowUnit(*p) : kAirFlow;
    };
    const auto ofPump = [this](std::function<double&(pump&)> at) {
        return [this, at]() -> double* {
            pump* p = currentPump();
            return p ? &at(*p) : nullptr;
        };
    };
    const auto ofWindow = [this](double& held) {
        return [this, &held]() -> double* { return currentPump() ? &held : nullptr; };
    };
    const auto saveable = [this] { SaveCommand->setEnabled(true); };

    // General tab: the manufacturer's recommendations.
    for (int k = 0; k < 2; ++k) {
        ruleBox(txtRecommendedFlow[k], PumpField::RecommendedFlow,
                ofPump([k](pump& p) -> double& { return p.recommendedFlow[k]; }), fixed(kWaterFlow),
                u"###0.0", saveable);
        ruleBox(txtRecommendedPressureDrop[k], PumpField::RecommendedPressure,
                ofPump([k](pump& p) -> double& { return p.recommendedPressureDrop[k]; }), fixed(kHead),
                u"###0.0", saveable);
    }

    // Source tabs: both rated flows (each shown on both pages), the rated
    // source temperatures, capacities and powers.
    for (int k = 0; k < 2; ++k) {
        const auto afterFlow = [this] {
            const pump* p = currentPump();
            const double fr1 = p->ewt[3].flowRate[0].flowRate, fr2 = p->ewt[3].flowRate[1].flowRate;
            if (fr2 != 0)
                for (QPushButton* b : CalculateCoefficientsCommand)
                    markOutOfDate(b, true);
            const double testFlow = fr1 >= fr2 ? fr1 : (fr1 + fr2) / 2;
            for (int j = 0; j < 2; ++j) {
                testSourceFlow[j] = testFlow;
                write(TestSourceFlowText[j], Format(kWaterFlow.toDisplay(testFlow, metric()), u"###0.0"));
            }
            SaveCommand->setEnabled(true);
        };
        NumericBox* cooling =
            ruleBox(FlowRateText[0][k], PumpField::RatedFlow,
                    ofPump([k](pump& p) -> double& { return p.ewt[3].flowRate[k].flowRate; }),
                    fixed(kWaterFlow), u"###0.0", afterFlow);
        cooling->twin(FlowRateText[1][k], this);
    }
    for (int mode = 0; mode < 2; ++mode) {
        const int first = mode == 0 ? 3 : 0;
        const auto afterRating = [this, mode] {
            markOutOfDate(CalculateCoefficientsCommand[mode], true);
            SaveCommand->setEnabled(true);
        };
        for (int r = 0; r < 3; ++r) {
            ruleBox(EWTText[mode][r], PumpField::RatedTemperature,
                    ofPump([first, r](pump& p) -> double& { return p.ewt[first + r].temperature; }),
                    fixed(kTemperature), u"###0.0", [this, mode, first, r, afterRating] {
                        // The middle point is the Test tab's source temperature.
                        if (r == 1) {
                            testSourceEWT[mode] = currentPump()->ewt[first + r].temperature;
                            write(TestSourceEWTText[mode], EWTText[mode][r]->text());
                        }
                        afterRating();
                    });
            for (int k = 0; k < 2; ++k) {
                ruleBox(CapacityText[mode][k][r], PumpField::RatedCapacity, ofPump([=](pump& p) -> double& {
                            return p.ewt[first + r].flowRate[k].HeatMode[mode].capacity;
                        }),
                        fixed(kCapacity), u"###0.0", afterRating);
                ruleBox(PowerText[mode][k][r], PumpField::RatedPower, ofPump([=](pump& p) -> double& {
                            return p.ewt[first + r].flowRate[k].HeatMode[mode].watts;
                        }),
                        fixed(none), u"###0.00", afterRating);
            }
        }
    }

    // Load-side corrections: temperature points (0: out of use), flow points
    // in percent of the nominal flow, their factors, and the nominal flow.
    const auto afterPoint = [this](int fit) {
        return [this, fit] {
            markOutOfDate(CoefficientsCalculateCommand[fit], true);
            SaveCommand->setEnabled(true);
        };
    };
    for (int mode = 0; mode < 2; ++mode)
        for (int i = 0; i < 5; ++i) {
            ruleBox(ELTText[mode][i], PumpField::LoadTemperature,
                    ofPump([=](pump& p) -> double& { return p.eat[i].temperature[mode]; }),
                    fixed(kTemperature), u"###0.0", afterPoint(0), true);
            ruleBox(PercentNominalText[mode][i], PumpField::LoadFlowPercent,
                    ofPump([=](pump& p) -> double& { return p.elf[i].percent[mode]; }), fixed(none),
                    u"###0.0", afterPoint(1));
            ruleBox(CorrectionsCapacityFactorText[mode][i], PumpField::CapacityCorrectionFactor,
                    ofPump([=](pump& p) -> double& { return p.eat[i].capacityCorrection[mode]; }),
                    fixed(none), u"###0.000", afterPoint(0));
            ruleBox(CorrectionsPowerFactorText[mode][i], PumpField::PowerCorrectionFactor,
                    ofPump([=](pump& p) -> double& { return p.eat[i].wattsCorrection[mode]; }), fixed(none),
                    u"###0.000", afterPoint(0));
            ruleBox(CorrectionsCapacityFactorText[mode][5 + i], PumpField::CapacityCorrectionFactor,
                    ofPump([=](pump& p) -> double& { return p.elf[i].capacityCorrection[mode]; }),
                    fixed(none), u"###0.000", afterPoint(1));
            ruleBox(CorrectionsPowerFactorText[mode][5 + i], PumpField::PowerCorrectionFactor,
                    ofPump([=](pump& p) -> double& { return p.elf[i].wattsCorrection[mode]; }), fixed(none),
                    u"###0.000", afterPoint(1));
        }
    ruleBox(NominalFlowText, PumpField::NominalFlow, ofPump([](pump& p) -> double& { return p.nominalFlow; }),
            loadFlow, u"###0", [this, afterPoint] {
                const pump* p = currentPump();
                for (int j = 0; j < 2; ++j) {
                    testLoadFlow[j] = p->nominalFlow;
                    write(TestLoadFlowText[j],
                          Format(loadFlowUnit(*p).toDisplay(p->nominalFlow, metric()), loadFlowPattern(*p)));
                }
                afterPoint(1)();
            });

    // The Test tab's entries, held by the window.
    const auto afterTest = [this] { markOutOfDate(TestCommand, true); };
    for (int j = 0; j < 2; ++j) {
        ruleBox(TestSourceEWTText[j], PumpField::TestSourceTemperature, ofWindow(testSourceEWT[j]),
                fixed(kTemperature), u"###0.0", afterTest);
        ruleBox(TestSourceFlowText[j], PumpField::TestSourceFlow, ofWindow(testSourceFlow[j]),
                fixed(kWaterFlow), u"###0.0", afterTest);
        ruleBox(TestLoadELTText[j], PumpField::TestLoadTemperature, ofWindow(testLoadTemperature[j]),
                fixed(kTemperature), u"###0.0", afterTest);
        ruleBox(TestLoadFlowText[j], PumpField::TestLoadFlow, ofWindow(testLoadFlow[j]), loadFlow, u"###0",
                afterTest);
    }
}

} // namespace cvn
