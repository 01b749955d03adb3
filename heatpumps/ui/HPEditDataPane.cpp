// The heat pump editor's data pane: the pump data tabs' captions and unit labels, the
// display of one pump and the entry handlers of its boxes. Every value is
// held in US customary units; a metric display converts for showing and
// converts typed values back, by the factors of common/core/Units.h.
#include "heatpumps/ui/HPEditDataPane.h"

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

// These constants hold for the whole program run. The entry boxes keep references to them, so a
// conversion handed to a box must not be a local or a temporary.
const UnitConversion kTemperature = UnitConversion::temperature();
const UnitConversion kWaterFlow = UnitConversion::scale(LitrePerGallon);
const UnitConversion kAirFlow = UnitConversion::scale(LitrePerSecondPerCfm);
const UnitConversion kCapacity = UnitConversion::scale(KwPerKbtuh);
const UnitConversion kHead = UnitConversion::scale(MetrePerFoot);

// The load side of a type 0 pump carries air and that of any other type water, so the same stored
// number needs a different factor. Callers must ask again after the type changes.
const UnitConversion& loadFlowUnit(const pump& p) {
    return p.pumpType == 0 ? kAirFlow : kWaterFlow;
}
// Air flows are shown as whole numbers and water flows with one decimal: a held 12.5 reads 12.5 on
// a water pump but loses its fraction on an air pump.
const char16_t* loadFlowPattern(const pump& p) {
    return p.pumpType == 0 ? u"###0" : u"###0.0";
}

QString paren(const QString& unit) {
    return QStringLiteral("( ") + unit + QStringLiteral(" )");
}

} // namespace

// The layout, the test entries and both flags are taken by reference and used long after
// construction, so their owner must outlive this pane.
HPEditDataPane::HPEditDataPane(HPEditLayout& ui, PumpTestEntries& tests, bool& fillingControls,
                               const bool& switchingUnits, Host host, QObject* owner)
    : QObject(owner), m_ui(ui), m_tests(tests), m_fillingControls(fillingControls),
      m_switchingUnits(switchingUnits), m_host(std::move(host)) {
    // Binding attaches to the line edits in the layout, so they must exist before the pane is
    // constructed.
    bindDataBoxes();
}

// ---- Captions ----

void HPEditDataPane::SetPumpInfoFrameVariables() {
    m_ui.PumpInfoFrame->setTitle(GetResourceText(4106));
    m_ui.ManufacturerAddressFrame->setTitle(GetResourceText(4109));
    // The five address captions have consecutive ids, 4110 to 4114, so the label order must match
    // the resource order.
    for (int i = 0; i < 5; ++i)
        m_ui.ManufacturerAddressLabel[i]->setText(GetResourceText(4110 + i));
    m_ui.SeriesInfoFrame->setTitle(GetResourceText(4115));
    for (int i = 0; i < 3; ++i)
        m_ui.SeriesInfoLabel[i]->setText(GetResourceText(4116 + i));
    m_ui.ProceedCommand->setText(GetResourceText(4119));
    m_ui.CancelCommand->setText(GetResourceText(2861));
}

// Sets the captions that do not depend on the unit system. The load temperature captions get their
// air wording here, so typeLabels must run afterwards when a water pump is on display.
void HPEditDataPane::SetPumpDataTabsVariables() {
    const std::pair<QPushButton*, int> tips[] = {
        {m_ui.NewCommand, 4201},        {m_ui.CopyCommand, 4202},        {m_ui.RemoveCommand, 4203},
        {m_ui.ReorderCommand, 4204},    {m_ui.ClearCommand, 4205},       {m_ui.SaveCommand, 4207},
        {m_ui.EditSeriesCommand, 4208}, {m_ui.DeleteSeriesCommand, 4209}};
    for (const auto& [button, id] : tips)
        button->setToolTip(GetResourceText(id));
    m_ui.PumpDataNoPumpsLabel->setText(GetResourceText(4105));
    m_ui.NoPumpInfoLabel->setText(GetResourceText(4105));
    // The position in this array is the tab's position, so a reordered or inserted tab needs the
    // same change here.
    const int tabIds[6] = {4220, 2839, 2840, 4251, 4252, 4260};
    for (int i = 0; i < 6; ++i)
        m_ui.PumpDataTabs->setTabText(i, GetResourceText(tabIds[i]));
    m_ui.PumpTabsFrame[0]->setTitle(GetResourceText(4222));
    m_ui.PumpModelFrame->setTitle(GetResourceText(4223));
    m_ui.PumpTypeFrame->setTitle(GetResourceText(4224));
    m_ui.PumpTypeOption[0]->setText(GetResourceText(2862));
    m_ui.PumpTypeOption[1]->setText(GetResourceText(2863));
    m_ui.frmManufacturersRecommendations->setTitle(GetResourceText(12433));
    m_ui.lblRecommend[0]->setText(GetResourceText(12430) + QLatin1Char(':'));
    m_ui.lblRecommend[1]->setText(GetResourceText(12431) + QLatin1Char(':'));
    m_ui.lblRecommend[2]->setText(GetResourceText(3213));
    m_ui.lblRecommend[3]->setText(GetResourceText(11545));
    m_ui.PumpTabsFrame[1]->setTitle(GetResourceText(4225));
    m_ui.PumpTabsFrame[2]->setTitle(GetResourceText(4226));
    m_ui.PumpTabsFrame[3]->setTitle(GetResourceText(4260));
    m_ui.CorrectionsFrame[0]->setTitle(GetResourceText(4240));
    m_ui.CorrectionsFrame[1]->setTitle(GetResourceText(4250));
    // Labels 0 and 1 belong to cooling, 2 and 3 to heating. For a water pump typeLabels replaces
    // all four with the text of id 4230.
    m_ui.ELTLabel[0]->setText(GetResourceText(4243));
    m_ui.ELTLabel[1]->setText(GetResourceText(4244));
    m_ui.ELTLabel[2]->setText(GetResourceText(4243));
    m_ui.ELTLabel[3]->setText(GetResourceText(4244));
    m_ui.NominalFlowRateLabel[0]->setText(GetResourceText(4247) + QLatin1Char(':'));
    // Only labels and push buttons get their text here. A control of another kind in the caption
    // list is passed over without notice.
    for (const auto& [control, id] : m_ui.m_captions) {
        if (auto* l = qobject_cast<QLabel*>(control))
            l->setText(GetResourceText(id));
        else if (auto* b = qobject_cast<QPushButton*>(control))
            b->setText(GetResourceText(id));
    }
}

// Rewrites the captions that change with the unit system and leaves the numbers in the boxes
// alone, so the values have to be shown again after a switch for number and unit to agree.
void HPEditDataPane::SetPumpDataTabsSwitchVariables() {
    const bool m = m_host.metric();
    const QString flow = GetResourceText(m ? 3214 : 3215);
    m_ui.lblRecommend[4]->setText(paren(flow));
    // The pressure drops are shown in metres of head (x 0.3048), so their
    // unit reads "m. hd".
    m_ui.lblRecommend[5]->setText(paren(GetResourceText(m ? 3410 : 3411)));
    // The first four flow labels show the bare unit. The fifth shows it in parentheses and is set
    // apart below.
    for (int i = 0; i < 4; ++i)
        m_ui.FlowRateUnitsLabel[i]->setText(flow);
    m_ui.FlowRateUnitsLabel[4]->setText(paren(flow));
    const QString temperature = GetResourceText(m ? 4231 : 4232);
    for (QLabel* l : m_ui.EWTUnitsLabel)
        l->setText(temperature);
    // Entries of this label array may be null, unlike the other arrays here, which are used
    // without a test.
    for (QLabel* l : m_ui.ELTUnitsLabel)
        if (l) l->setText(temperature);
    for (QLabel* l : m_ui.CapacityUnitsLabel)
        l->setText(GetResourceText(m ? 4234 : 4235));
    // These are the air flow units whatever the pump's type. With a water pump, typeLabels must
    // run after this to put the water units back.
    m_ui.NominalFlowRateLabel[1]->setText(GetResourceText(m ? 2873 : 2874));
    m_ui.NominalFlowRateLabel[2]->setText(paren(GetResourceText(m ? 2873 : 2874)));
    // In metric the first label carries the whole caption and the second is emptied. In US units
    // the caption is split: the first label ends in a slash and the second carries the text that
    // metric shows in the first.
    m_ui.COPLabel[0]->setText(m ? GetResourceText(2844) : GetResourceText(4264) + QLatin1Char('/'));
    m_ui.COPLabel[1]->setText(m ? QString() : GetResourceText(2844));
}

// ---- Display ----

void HPEditDataPane::typeLabels(const pump& p) {
    // Applies what depends on the pump's type: load temperature captions, nominal flow units and
    // the number pattern of the load flow boxes. It reads the unit system too, so it is due after
    // a change of either.
    const bool air = p.pumpType == 0;
    m_ui.ELTLabel[0]->setText(GetResourceText(air ? 4243 : 4230));
    m_ui.ELTLabel[2]->setText(GetResourceText(air ? 4243 : 4230));
    m_ui.ELTLabel[1]->setText(GetResourceText(air ? 4244 : 4230));
    m_ui.ELTLabel[3]->setText(GetResourceText(air ? 4244 : 4230));
    // Four cases from two choices: metric gives 2873 for air and 3214 for water, US units give
    // 2874 for air and 3215 for water. The water ids are those used for the source flow labels.
    const int unit = m_host.metric() ? (air ? 2873 : 3214) : (air ? 2874 : 3215);
    m_ui.NominalFlowRateLabel[1]->setText(GetResourceText(unit));
    m_ui.NominalFlowRateLabel[2]->setText(paren(GetResourceText(unit)));
    // The boxes are bound with the whole number pattern, so the pattern must follow the type here.
    // Otherwise a water flow of 12.5 would lose its decimal when the box formats its own value. An
    // edit with no numeric box behind it is skipped.
    for (QLineEdit* box : {m_ui.NominalFlowText, m_ui.TestLoadFlowText[0], m_ui.TestLoadFlowText[1]})
        if (NumericBox* b = numericBoxOf(box)) b->config().pattern = QString::fromUtf16(loadFlowPattern(p));
}

// The stored coefficients stay in US units. Metric texts come from a converted set that is made
// for display, and the pump itself is not altered.
void HPEditDataPane::showCoefficients(const pump& p) {
    const CoefficientTexts t =
        ShowCoefficients(m_host.metric() ? ConvertCoefficientUnits(p) : LoadPumpCoefficients(p));
    for (int i = 0; i < 3; ++i) {
        HPEditLayout::write(m_ui.CoefficientsCapacityText[0][i], t.CoolingCoefficientsCapacityText[i]);
        HPEditLayout::write(m_ui.CoefficientsCapacityText[1][i], t.HeatingCoefficientsCapacityText[i]);
        HPEditLayout::write(m_ui.CoefficientsPowerText[0][i], t.CoolingCoefficientsPowerText[i]);
        HPEditLayout::write(m_ui.CoefficientsPowerText[1][i], t.HeatingCoefficientsPowerText[i]);
    }
    // In each pair of boxes the first index is the mode, 0 for cooling and 1 for heating, while
    // the texts keep the two modes in separately named arrays.
    for (int i = 0; i < 8; ++i) {
        HPEditLayout::write(m_ui.CorrectionsCapacityCoefficientsText[0][i],
                            t.CoolingCorrectionsCapacityCoefficientsText[i]);
        HPEditLayout::write(m_ui.CorrectionsCapacityCoefficientsText[1][i],
                            t.HeatingCorrectionsCapacityCoefficientsText[i]);
        HPEditLayout::write(m_ui.CorrectionsPowerCoefficientsText[0][i],
                            t.CoolingCorrectionsPowerCoefficientsText[i]);
        HPEditLayout::write(m_ui.CorrectionsPowerCoefficientsText[1][i],
                            t.HeatingCorrectionsPowerCoefficientsText[i]);
    }
}

// The label texts are built from the last test results held for this mode and from the unit
// system, so this must be called again when either changes.
void HPEditDataPane::applyTestLabels(int mode) {
    const PumpTestLabels l =
        PumpTestLabelTexts(mode, m_tests.testCapacity[mode], m_tests.testPower[mode], m_host.metric());
    m_ui.TestCapacityLabel[mode]->setText(l.capacity);
    m_ui.TestPowerLabel[mode]->setText(l.power);
    m_ui.TestCOPLabel[mode]->setText(l.cop);
}

void HPEditDataPane::showTestInputs() {
    const pump* p = m_host.currentPump();
    // Without a pump there is no type to choose the load flow's unit and pattern by, so all the
    // test boxes are left as they are.
    if (!p) return;
    const bool m = m_host.metric();
    for (int j = 0; j < 2; ++j) {
        HPEditLayout::write(m_ui.TestSourceEWTText[j],
                            Format(kTemperature.toDisplay(m_tests.testSourceEWT[j], m), u"###0.0"));
        HPEditLayout::write(m_ui.TestSourceFlowText[j],
                            Format(kWaterFlow.toDisplay(m_tests.testSourceFlow[j], m), u"###0.0"));
        HPEditLayout::write(m_ui.TestLoadELTText[j],
                            Format(kTemperature.toDisplay(m_tests.testLoadTemperature[j], m), u"###0.0"));
        HPEditLayout::write(
            m_ui.TestLoadFlowText[j],
            Format(loadFlowUnit(*p).toDisplay(m_tests.testLoadFlow[j], m), loadFlowPattern(*p)));
    }
}

// Fills the pane from the pump at this index. The host's current pump must already be the same
// one: the type handler and showTestInputs work on the current pump, and the type handler writes
// to it. An index out of range leaves the display untouched.
void HPEditDataPane::ShowPumpData(int index) {
    if (index < 0 || index >= static_cast<int>(m_host.pumps().size())) return;
    // The numeric boxes consult this flag through their context, so it has to be up before the
    // first box is written. It is lowered only at the end, so an early return added in between
    // would leave it set.
    m_fillingControls = true;
    // The out-of-date marks refer to edits of the pump shown before, so they are cleared for the
    // one now displayed.
    for (QPushButton* b :
         {m_ui.CalculateCoefficientsCommand[0], m_ui.CalculateCoefficientsCommand[1],
          m_ui.CoefficientsCalculateCommand[0], m_ui.CoefficientsCalculateCommand[1], m_ui.TestCommand})
        HPEditLayout::markOutOfDate(b, false);
    // This refers into the host's own list, so nothing called before the end of this method may
    // add, remove or move pumps.
    const pump& p = m_host.pumps()[static_cast<size_t>(index)];
    const bool m = m_host.metric();
    {
        // Blocking the signals keeps this text change from reaching the handlers as if the user
        // had renamed the pump. The block ends with the enclosing braces.
        const QSignalBlocker block(m_ui.PumpModelText);
        m_ui.PumpModelText->setText(p.name);
    }
    // The type option; a change of type runs its click behaviour.
    const int option = p.pumpType != 0 ? 1 : 0;
    // In Qt setChecked does not emit clicked, so the handler is called by hand. It also resets the
    // test load temperatures, which therefore survive a move between pumps of the same type but
    // not a move between types.
    if (!m_ui.PumpTypeOption[option]->isChecked()) {
        m_ui.PumpTypeOption[option]->setChecked(true);
        PumpTypeOption_Click();
    }
    // Needed even when the option did not change, because the unit system or the general captions
    // may have been set since the last display.
    typeLabels(p);

    auto fmt = [](double v, const char16_t* pattern) { return Format(v, pattern); };
    for (int mode = 0; mode < 2; ++mode) {
        // The rating rows hold heating in entries 0 to 2 and cooling in 3 to 5, the reverse of the
        // mode numbers. Cooling is mode 0, so its last row, r = 2, is entry 5.
        const int first = mode == 0 ? 3 : 0;
        for (int r = 0; r < 3; ++r)
            for (int k = 0; k < 2; ++k)
                HPEditLayout::write(m_ui.PowerText[mode][k][r],
                                    fmt(p.ewt[first + r].flowRate[k].HeatMode[mode].watts, u"###0.00"));
        // The index order is swapped between the two sides: the box goes by mode and then flow,
        // the pump by flow and then mode.
        for (int k = 0; k < 2; ++k)
            HPEditLayout::write(m_ui.FlowFactorText[mode][k], fmt(p.flowCf[k][mode], u"###0.00"));
        // Each mode has ten factor boxes in one array: 0 to 4 belong to the load temperature
        // points and 5 to 9 to the load flow points.
        for (int i = 0; i < 5; ++i) {
            HPEditLayout::write(m_ui.CorrectionsCapacityFactorText[mode][i],
                                fmt(p.eat[i].capacityCorrection[mode], u"###0.000"));
            HPEditLayout::write(m_ui.CorrectionsPowerFactorText[mode][i],
                                fmt(p.eat[i].wattsCorrection[mode], u"###0.000"));
            HPEditLayout::write(m_ui.CorrectionsCapacityFactorText[mode][5 + i],
                                fmt(p.elf[i].capacityCorrection[mode], u"###0.000"));
            HPEditLayout::write(m_ui.CorrectionsPowerFactorText[mode][5 + i],
                                fmt(p.elf[i].wattsCorrection[mode], u"###0.000"));
            // A percent of 0 (a point out of use) reads 0.
            HPEditLayout::write(
                m_ui.PercentNominalText[mode][i],
                fmt(p.elf[i].percent[mode], p.elf[i].percent[mode] == 0 ? u"###0" : u"###0.0"));
        }
    }
    HPEditLayout::write(m_ui.NominalFlowText,
                        fmt(loadFlowUnit(p).toDisplay(p.nominalFlow, m), loadFlowPattern(p)));
    for (int k = 0; k < 2; ++k) {
        HPEditLayout::write(m_ui.txtRecommendedFlow[k],
                            fmt(kWaterFlow.toDisplay(p.recommendedFlow[k], m), u"###0.0"));
        HPEditLayout::write(m_ui.txtRecommendedPressureDrop[k],
                            fmt(kHead.toDisplay(p.recommendedPressureDrop[k], m), u"###0.0"));
        // A negative recommendation reads 0.0; it stays stored until edited.
        if (p.recommendedFlow[k] < 0) HPEditLayout::write(m_ui.txtRecommendedFlow[k], QStringLiteral("0.0"));
        if (p.recommendedPressureDrop[k] < 0)
            HPEditLayout::write(m_ui.txtRecommendedPressureDrop[k], QStringLiteral("0.0"));
    }
    for (int mode = 0; mode < 2; ++mode) {
        const int first = mode == 0 ? 3 : 0;
        // Both pages read the two rated flows from entry 3, the one the flow boxes write to, so
        // cooling and heating show the same pair.
        for (int k = 0; k < 2; ++k)
            HPEditLayout::write(m_ui.FlowRateText[mode][k],
                                fmt(kWaterFlow.toDisplay(p.ewt[3].flowRate[k].flowRate, m), u"###0.0"));
        for (int r = 0; r < 3; ++r) {
            HPEditLayout::write(m_ui.EWTText[mode][r],
                                fmt(kTemperature.toDisplay(p.ewt[first + r].temperature, m), u"###0.0"));
            for (int k = 0; k < 2; ++k)
                HPEditLayout::write(
                    m_ui.CapacityText[mode][k][r],
                    fmt(kCapacity.toDisplay(p.ewt[first + r].flowRate[k].HeatMode[mode].capacity, m),
                        u"###0.0"));
        }
        for (int i = 0; i < 5; ++i) {
            // Without this test, a point out of use would read -17.8 in metric, which is 0 °F
            // converted.
            const double t = p.eat[i].temperature[mode];
            // A load temperature of 0 marks a point out of use: 0.0 in both unit systems.
            HPEditLayout::write(m_ui.ELTText[mode][i],
                                fmt(t == 0 ? 0.0 : kTemperature.toDisplay(t, m), u"###0.0"));
        }
    }
    // This has to come after the type option is settled, since a change of type replaces the test
    // load temperatures shown here.
    showTestInputs();
    for (int mode = 0; mode < 2; ++mode)
        applyTestLabels(mode);
    showCoefficients(p);
    m_fillingControls = false;
}

// ---- General tab ----

void HPEditDataPane::PumpTypeOption_Click() {
    // Runs on a click and also from ShowPumpData. There may be no current pump, in which case just
    // the test temperatures and their boxes are set.
    pump* p = m_host.currentPump();
    const bool air = m_ui.PumpTypeOption[0]->isChecked();
    if (p) p->pumpType = air ? 0 : 1;
    // The defaults are in °F, cooling first and heating second. An air pump gets 67 and 70, shown
    // in metric as 19.4 and 21.1. A water pump gets 55 and 100, shown as 12.8 and 37.8.
    m_tests.testLoadTemperature[0] = air ? 67 : 55;
    m_tests.testLoadTemperature[1] = air ? 70 : 100;
    // The stored nominal flow keeps its number through a change of type. Only its unit, factor and
    // pattern differ, so the box is written again from the same value.
    if (p) {
        typeLabels(*p);
        HPEditLayout::write(
            m_ui.NominalFlowText,
            Format(loadFlowUnit(*p).toDisplay(p->nominalFlow, m_host.metric()), loadFlowPattern(*p)));
    }
    for (int j = 0; j < 2; ++j)
        HPEditLayout::write(
            m_ui.TestLoadELTText[j],
            Format(kTemperature.toDisplay(m_tests.testLoadTemperature[j], m_host.metric()), u"###0.0"));
    m_host.changed();
}

// Takes one correction point out of use. The index packs three choices: 0 to 3 are temperature
// points and 4 to 7 flow points, each group has two cooling buttons and then two heating ones, and
// the last bit picks the fourth or fifth point. Index 6 gives flows, mode 1, point 3.
void HPEditDataPane::cmdZeroZap_Click(int index) {
    pump* p = m_host.currentPump();
    if (!p) return;
    const bool flows = index >= 4;
    const int mode = (index % 4) / 2;
    const int point = 3 + index % 2;
    // The point's two factors are cleared along with its position, so no factor stays behind for a
    // point that is out of use.
    if (flows) {
        p->elf[point].percent[mode] = 0;
        p->elf[point].capacityCorrection[mode] = 0;
        p->elf[point].wattsCorrection[mode] = 0;
        HPEditLayout::write(m_ui.PercentNominalText[mode][point], QStringLiteral("0.0"));
    } else {
        p->eat[point].temperature[mode] = 0;
        p->eat[point].capacityCorrection[mode] = 0;
        p->eat[point].wattsCorrection[mode] = 0;
        HPEditLayout::write(m_ui.ELTText[mode][point], QStringLiteral("0.0"));
    }
    // Flow points sit five places further on in the factor boxes, so flow point 3 uses box 8 while
    // temperature point 3 uses box 3.
    const int box = flows ? 5 + point : point;
    HPEditLayout::write(m_ui.CorrectionsCapacityFactorText[mode][box], QStringLiteral("0.0"));
    HPEditLayout::write(m_ui.CorrectionsPowerFactorText[mode][box], QStringLiteral("0.0"));
    // Temperature and flow corrections have separate calculate buttons. Only the one whose inputs
    // changed is marked, and it takes the focus so that the user can recalculate at once.
    QPushButton* fit = m_ui.CoefficientsCalculateCommand[flows ? 1 : 0];
    HPEditLayout::markOutOfDate(fit, true);
    fit->setFocus();
    m_host.changed();
}

// ---- Entry boxes ----
// Every box that takes a number is a numeric box under the rule its number is
// read by from the catalogue (PumpCatalogueRules): an entry the rule refuses,
// or text that is no number, is not stored; leaving the box shows the value
// held and says why, naming the input. What a box takes the series file
// writes and reads back.

NumericBox* HPEditDataPane::ruleBox(QLineEdit* edit, PumpField field, std::function<double*()> member,
                                    std::function<const UnitConversion&()> unit, const char16_t* pattern,
                                    std::function<void()> afterLeave, bool zeroOutOfUse) {
    // The box stores neither a pump nor a unit. It gets both through the functions passed in, at
    // the moment it needs them, so one binding serves whichever pump is current and whatever its
    // type.
    BoxConfig c;
    c.inputRule = pumpFieldRule(field);
    c.variants = VariantL | VariantZ;
    c.pattern = QString::fromUtf16(pattern);
    // A point out of use holds 0 and shows 0 in both unit systems.
    c.shownFromHeld = [unit, zeroOutOfUse](double held, bool m) {
        // A temperature conversion has an offset as well as a factor, so a held 0 has to bypass it
        // to stay 0 on a metric display.
        return zeroOutOfUse && held == 0 ? 0.0 : unit().toDisplay(held, m);
    };
    c.heldFromShown = [unit, zeroOutOfUse](double shown, bool m) {
        // The reverse of the rule above: a typed 0 is stored as 0 and not as 32, the °F value of 0
        // °C. In these boxes 0 therefore means out of use in metric as well.
        return zeroOutOfUse && shown == 0 ? 0.0 : unit().fromDisplay(shown, m);
    };
    // The two flags are read each time the box asks, not when it is bound, so the box sees a fill
    // or a unit switch that starts later.
    const BoxContext context{m_host.metric, [this] { return m_switchingUnits || m_fillingControls; }, {}};
    auto* box = new NumericBox(
        edit, std::move(c), context,
        [member] {
            // With no current pump the box reads 0, and the setter below drops the value.
            const double* m = member();
            return m ? *m : 0.0;
        },
        [member](double v) {
            if (double* m = member()) *m = v == 0 ? 0.0 : v; // "-0" is 0
        },
        this);
    // The follow-up runs only while the member resolves, which means there is a current pump. The
    // callbacks in bindDataBoxes rely on this and use currentPump() without a null test.
    box->afterLeave = [member, afterLeave] {
        if (member() && afterLeave) afterLeave();
    };
    m_pumpBoxes.emplace_back(edit, member);
    return box;
}

void HPEditDataPane::bindDataBoxes() {
    // The returned function captures the conversion by reference, so its argument must outlive the
    // boxes. The constants at the top do, and so does the static one below.
    const auto fixed = [](const UnitConversion& u) { return [&u]() -> const UnitConversion& { return u; }; };
    static const UnitConversion none = UnitConversion::none();
    // Looked up on each call because the type can change while the box stays bound. Without a pump
    // the air unit stands in.
    const auto loadFlow = [this]() -> const UnitConversion& {
        const pump* p = m_host.currentPump();
        return p ? loadFlowUnit(*p) : kAirFlow;
    };
    // Turns a member accessor into one that finds the current pump afresh each time. No pointer
    // into a pump is kept between calls, so switching pumps needs no new binding.
    const auto ofPump = [this](std::function<double&(pump&)> at) {
        return [this, at]() -> double* {
            pump* p = m_host.currentPump();
            return p ? &at(*p) : nullptr;
        };
    };
    // The test entries exist without a pump, but null is returned then all the same, so these
    // boxes follow the same rule as the pump's own. The captured reference needs the entries to
    // stay where they are in memory.
    const auto ofWindow = [this](double& held) {
        return [this, &held]() -> double* { return m_host.currentPump() ? &held : nullptr; };
    };
    const auto saveable = [this] { m_host.changed(); };

    // General tab: the manufacturer's recommendations.
    for (int k = 0; k < 2; ++k) {
        ruleBox(m_ui.txtRecommendedFlow[k], PumpField::RecommendedFlow,
                ofPump([k](pump& p) -> double& { return p.recommendedFlow[k]; }), fixed(kWaterFlow),
                u"###0.0", saveable);
        ruleBox(m_ui.txtRecommendedPressureDrop[k], PumpField::RecommendedPressure,
                ofPump([k](pump& p) -> double& { return p.recommendedPressureDrop[k]; }), fixed(kHead),
                u"###0.0", saveable);
    }

    // Source tabs: both rated flows (each shown on both pages), the rated
    // source temperatures, capacities and powers.
    for (int k = 0; k < 2; ++k) {
        // Runs after either rated flow is left. The flows are common to both modes, so both
        // calculate buttons and both test flows are brought up to date, replacing any test flow
        // typed earlier.
        const auto afterFlow = [this] {
            const pump* p = m_host.currentPump();
            const double fr1 = p->ewt[3].flowRate[0].flowRate, fr2 = p->ewt[3].flowRate[1].flowRate;
            // A second flow of 0 leaves both calculate buttons unmarked, though the test flows
            // below are still updated.
            if (fr2 != 0)
                for (QPushButton* b : m_ui.CalculateCoefficientsCommand)
                    HPEditLayout::markOutOfDate(b, true);
            // The test flow is the first flow unless the second is larger, when it is their mean.
            // Flows of 9 and 0 give 9, and flows of 6 and 9 give 7.5.
            const double testFlow = fr1 >= fr2 ? fr1 : (fr1 + fr2) / 2;
            for (int j = 0; j < 2; ++j) {
                m_tests.testSourceFlow[j] = testFlow;
                HPEditLayout::write(m_ui.TestSourceFlowText[j],
                                    Format(kWaterFlow.toDisplay(testFlow, m_host.metric()), u"###0.0"));
            }
            m_host.changed();
        };
        NumericBox* cooling =
            ruleBox(m_ui.FlowRateText[0][k], PumpField::RatedFlow,
                    ofPump([k](pump& p) -> double& { return p.ewt[3].flowRate[k].flowRate; }),
                    fixed(kWaterFlow), u"###0.0", afterFlow);
        // The heating page's edit is tied to the cooling page's box instead of getting a rule box
        // of its own, as both show the same stored flow.
        cooling->twin(m_ui.FlowRateText[1][k], this);
    }
    for (int mode = 0; mode < 2; ++mode) {
        const int first = mode == 0 ? 3 : 0;
        // Ratings belong to one mode, so only that mode's calculate button is marked, unlike the
        // shared flows above.
        const auto afterRating = [this, mode] {
            HPEditLayout::markOutOfDate(m_ui.CalculateCoefficientsCommand[mode], true);
            m_host.changed();
        };
        for (int r = 0; r < 3; ++r) {
            ruleBox(m_ui.EWTText[mode][r], PumpField::RatedTemperature,
                    ofPump([first, r](pump& p) -> double& { return p.ewt[first + r].temperature; }),
                    fixed(kTemperature), u"###0.0", [this, mode, first, r, afterRating] {
                        // The middle point is the Test tab's source temperature.
                        if (r == 1) {
                            // With r = 1 this is entry 4 for cooling and entry 1 for heating. A
                            // test temperature typed before is replaced.
                            m_tests.testSourceEWT[mode] = m_host.currentPump()->ewt[first + r].temperature;
                            // The text can be copied as it stands because both boxes use the same
                            // conversion and pattern.
                            HPEditLayout::write(m_ui.TestSourceEWTText[mode], m_ui.EWTText[mode][r]->text());
                        }
                        afterRating();
                    });
            for (int k = 0; k < 2; ++k) {
                // The accessor copies the loop indices. It runs long after the loops have ended,
                // so capturing them by reference would leave it with dead variables.
                ruleBox(m_ui.CapacityText[mode][k][r], PumpField::RatedCapacity,
                        ofPump([=](pump& p) -> double& {
                            return p.ewt[first + r].flowRate[k].HeatMode[mode].capacity;
                        }),
                        fixed(kCapacity), u"###0.0", afterRating);
                // Power has no conversion: the same number is shown and stored in both unit
                // systems.
                ruleBox(m_ui.PowerText[mode][k][r], PumpField::RatedPower, ofPump([=](pump& p) -> double& {
                            return p.ewt[first + r].flowRate[k].HeatMode[mode].watts;
                        }),
                        fixed(none), u"###0.00", afterRating);
            }
        }
    }

    // Load-side corrections: temperature points (0: out of use), flow points
    // in percent of the nominal flow, their factors, and the nominal flow.
    const auto afterPoint = [this](int fit) {
        // Builds the follow-up for one of the two correction fits, 0 for temperature points and 1
        // for flow points. The number is copied into it, since it runs after this method has
        // returned.
        return [this, fit] {
            HPEditLayout::markOutOfDate(m_ui.CoefficientsCalculateCommand[fit], true);
            m_host.changed();
        };
    };
    for (int mode = 0; mode < 2; ++mode)
        for (int i = 0; i < 5; ++i) {
            // The last argument makes 0 mean out of use, and only these boxes need it. The
            // percents and factors are not converted, so their 0 stays 0 anyway.
            ruleBox(m_ui.ELTText[mode][i], PumpField::LoadTemperature,
                    ofPump([=](pump& p) -> double& { return p.eat[i].temperature[mode]; }),
                    fixed(kTemperature), u"###0.0", afterPoint(0), true);
            ruleBox(m_ui.PercentNominalText[mode][i], PumpField::LoadFlowPercent,
                    ofPump([=](pump& p) -> double& { return p.elf[i].percent[mode]; }), fixed(none),
                    u"###0.0", afterPoint(1));
            ruleBox(m_ui.CorrectionsCapacityFactorText[mode][i], PumpField::CapacityCorrectionFactor,
                    ofPump([=](pump& p) -> double& { return p.eat[i].capacityCorrection[mode]; }),
                    fixed(none), u"###0.000", afterPoint(0));
            ruleBox(m_ui.CorrectionsPowerFactorText[mode][i], PumpField::PowerCorrectionFactor,
                    ofPump([=](pump& p) -> double& { return p.eat[i].wattsCorrection[mode]; }), fixed(none),
                    u"###0.000", afterPoint(0));
            // The flow points' factors use the upper five boxes and mark fit 1, while the
            // temperature points' factors above mark fit 0.
            ruleBox(m_ui.CorrectionsCapacityFactorText[mode][5 + i], PumpField::CapacityCorrectionFactor,
                    ofPump([=](pump& p) -> double& { return p.elf[i].capacityCorrection[mode]; }),
                    fixed(none), u"###0.000", afterPoint(1));
            ruleBox(m_ui.CorrectionsPowerFactorText[mode][5 + i], PumpField::PowerCorrectionFactor,
                    ofPump([=](pump& p) -> double& { return p.elf[i].wattsCorrection[mode]; }), fixed(none),
                    u"###0.000", afterPoint(1));
        }
    // The pattern given here is the one for air. typeLabels replaces it when a water pump is shown
    // or the type changes.
    ruleBox(m_ui.NominalFlowText, PumpField::NominalFlow,
            ofPump([](pump& p) -> double& { return p.nominalFlow; }), loadFlow, u"###0", [this, afterPoint] {
                const pump* p = m_host.currentPump();
                for (int j = 0; j < 2; ++j) {
                    // A new nominal flow becomes the test load flow of both modes and overwrites
                    // what was typed on the Test tab.
                    m_tests.testLoadFlow[j] = p->nominalFlow;
                    HPEditLayout::write(m_ui.TestLoadFlowText[j],
                                        Format(loadFlowUnit(*p).toDisplay(p->nominalFlow, m_host.metric()),
                                               loadFlowPattern(*p)));
                }
                // The flow points are percentages of the nominal flow, so changing it makes the
                // flow fit out of date even when no point was edited.
                afterPoint(1)();
            });

    // The Test tab's entries, held by the window.
    const auto afterTest = [this] { HPEditLayout::markOutOfDate(m_ui.TestCommand, true); };
    // Index 0 is the cooling test and 1 the heating test. Leaving one of these boxes marks the
    // Test button but does not report a change to the host, because the entries are not part of
    // the pump.
    for (int j = 0; j < 2; ++j) {
        ruleBox(m_ui.TestSourceEWTText[j], PumpField::TestSourceTemperature,
                ofWindow(m_tests.testSourceEWT[j]), fixed(kTemperature), u"###0.0", afterTest);
        ruleBox(m_ui.TestSourceFlowText[j], PumpField::TestSourceFlow, ofWindow(m_tests.testSourceFlow[j]),
                fixed(kWaterFlow), u"###0.0", afterTest);
        ruleBox(m_ui.TestLoadELTText[j], PumpField::TestLoadTemperature,
                ofWindow(m_tests.testLoadTemperature[j]), fixed(kTemperature), u"###0.0", afterTest);
        // The test load flow shares the nominal flow's type-dependent unit and, through
        // typeLabels, its pattern.
        ruleBox(m_ui.TestLoadFlowText[j], PumpField::TestLoadFlow, ofWindow(m_tests.testLoadFlow[j]),
                loadFlow, u"###0", afterTest);
    }
}

} // namespace cvn
