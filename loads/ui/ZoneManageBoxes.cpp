// The zone manager's numeric boxes: their read rules, units, ranges and
// defaults, and what each does when it is left.
#include "loads/ui/ZoneManageBoxes.h"

#include "common/core/Format.h"
#include "common/core/NumberText.h"
#include "common/core/Resources.h"
#include "common/core/Units.h"
#include "common/core/VbError.h"
#include "common/ui/MessageBox.h"
#include "common/ui/NumericBox.h"
#include "loads/core/LoadsInputRules.h"
#include "loads/core/Zone.h"
#include "loads/core/ZoneFileRules.h"
#include "loads/ui/LoadsBoxRules.h"
#include "loads/ui/LoadsHost.h"
#include "loads/ui/LoadsUiCommon.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <utility>

namespace cvn {

namespace {
using loadsui::kEerPerCop;
using loadsui::kHoursPerPercent;
using loadsui::kKwPerKbtuh;
using loadsui::kLitresPerMinutePerGpm;
using loadsui::kLoadInletDefault;

// Load-side entering air and water defaults (°F).
constexpr LoadsInput kLoadInletInput[4] = {LoadsInput::LoadAirCooling, LoadsInput::LoadAirHeating,
                                           LoadsInput::LoadWaterCooling, LoadsInput::LoadWaterHeating};

// "Load-side entering temperature: 32.0 °F is replaced by the default, 67.0 °F."
QString replacedByDefault(const cvn::InputRule& rule, double was, double now, bool metric) {
    constexpr int TextReplacedByDefault = 18936; // %1: %2 is replaced by the default, %3.
    const auto shown = [&](double v) {
        return cvn::Format(rule.unit.toDisplay(v, metric), u"###0.0") + u' ' +
               QString::fromUtf8(metric ? rule.unitSuffixMetric : rule.unitSuffixUs);
    };
    return cvn::GetResourceText(TextReplacedByDefault).arg(rule.name, shown(was), shown(now));
}

} // namespace

ZoneManageBoxes::ZoneManageBoxes(QWidget* window, LoadsWindowData& data, const ZoneManageSelection& selection)
    : m_window(window), m_data(data), m_sel(selection) {}

void ZoneManageBoxes::makeBoxes(const Controls& controls, Hooks hooks) {
    m_c = controls;
    m_hooks = std::move(hooks);
    makeLoopBoxes();
    makeLoadInletBoxes();
    makeDesignDayBoxes();
    makePumpBoxes();
    makeLoadSideBoxes();
}

bool ZoneManageBoxes::metric() const {
    return m_c.metricCheck && m_c.metricCheck->isChecked();
}

BoxContext ZoneManageBoxes::unitContext() const {
    return {[this] { return metric(); }, [this] { return m_data.settingUnits; }, {}};
}

BoxContext ZoneManageBoxes::plainContext() const {
    return {{}, [this] { return m_data.settingUnits; }, {}};
}

std::function<double()> ZoneManageBoxes::zoneValue(std::function<double(const Zone&)> read) const {
    return [this, read = std::move(read)] {
        const Zone* z = selectedZone();
        return z ? read(*z) : 0.0;
    };
}

std::function<void(double)> ZoneManageBoxes::zoneStore(std::function<void(Zone&, double)> write) const {
    return [this, write = std::move(write)](double v) {
        if (Zone* z = selectedZone()) write(*z, v);
    };
}

std::function<double()> ZoneManageBoxes::pumpValue(VbArray<double> MiniPump::*member, int m) const {
    return zoneValue([member, m](const Zone& z) { return ((*z.pump()).*member)[m]; });
}

std::function<void(double)> ZoneManageBoxes::pumpStore(VbArray<double> MiniPump::*member, int m) const {
    return zoneStore([member, m](Zone& z, double v) { ((*z.pump()).*member)[m] = v; });
}

// The loop's boxes of the heat-pump pane.
void ZoneManageBoxes::makeLoopBoxes() {
    const BoxContext noMark = unitContext();
    // Loop entering water temperatures: 0..212 °F, defaults 90 and 40 (an
    // emptied box takes its default too); a zero becomes 32 °F on Enter or
    // on leaving.
    for (int m = 0; m < 2; ++m) {
        BoxConfig c;
        c.unit = UnitConversion::temperature();
        c.inputRule = loadsRule(m == 0 ? LoadsInput::CoolingInlet : LoadsInput::HeatingInlet);
        c.variants = VariantT | VariantL;
        auto* box = new NumericBox(
            m_c.inletTempText[m], c, noMark, [this, m] { return m_data.inletTemp[m]; },
            [this, m](double v) { m_data.inletTemp[m] = v; }, m_window);
        box->onEnter = [this, m, box] {
            if (!m_data.settingUnits) {
                box->leave(); // the rule first: a refused entry is replaced, saying why
                double& t = m_data.inletTemp[m];
                if (t == 0 || t == 32) {
                    const auto typed = parseLocaleNumber(m_c.inletTempText[m]->text(), displayLocale());
                    if (!typed || *typed == 0) t = 32;
                }
                box->show();
            }
            m_c.pumpList->setFocus(Qt::OtherFocusReason);
            return true;
        };
        box->afterLeave = [this, box] { m_hooks.loopBoxLeft(*box); };
        inletTempBox[m] = box;
    }

    // Loop flow per ton: 1..50 gpm/ton, default 3.
    {
        BoxConfig c;
        c.unit = UnitConversion::scale(kLitresPerMinutePerGpm);
        c.inputRule = loadsRule(LoadsInput::LoopFlow);
        c.variants = VariantL;
        c.zeroDefault = 3.0;
        flowBox = new NumericBox(
            m_c.flowRateText, c, noMark, [this] { return m_data.flowRate; },
            [this](double v) { m_data.flowRate = v; }, m_window);
        flowBox->onEnter = [this] {
            if (!m_data.settingUnits) {
                enterLoopFlow(*flowBox, m_data.flowRate);
            }
            m_c.pumpList->setFocus(Qt::OtherFocusReason);
            return true;
        };
        flowBox->afterLeave = [this] { m_hooks.loopBoxLeft(*flowBox); };
    }
}

void ZoneManageBoxes::makeLoadInletBoxes() {
    const BoxContext noMark = unitContext();
    // Load-side entering temperatures of the heat-pump pane: 0..212 °F; 0 or
    // 32 on leaving gives the box's default, saying so.
    for (int k = 0; k < 4; ++k) {
        double* member = k < 2 ? &m_data.inletLoadAirTemp[k] : &m_data.inletLoadWaterTemp[k - 2];
        BoxConfig c;
        c.unit = UnitConversion::temperature();
        c.inputRule = loadsRule(kLoadInletInput[k]);
        c.variants = VariantL;
        // 0 gives the default at once (one message, as 32 °F gives it below).
        c.zeroDefault = kLoadInletDefault[k];
        auto* box = new NumericBox(
            m_c.loadInletText[k], c, noMark, [member] { return *member; },
            [member](double v) { *member = v; }, m_window);
        box->afterLeave = [this, member, k, box] {
            if (*member == 32) {
                *member = kLoadInletDefault[k];
                box->show();
                MsgBox(m_window, replacedByDefault(*box->config().inputRule, 32, *member, metric()),
                       vbInformation);
            }
        };
        hpLoadInletBox[k] = box;
    }
}

// The selected zone's design-day loads, hours and days.
void ZoneManageBoxes::makeDesignDayBoxes() {
    const BoxContext noMark = unitContext();
    // Design-day block loads: kBtu/h (kW in metric), 0 to 100 000 kBtu/h.
    for (int i = 0; i < 8; ++i) {
        const int block = i % 4, mode = i / 4;
        BoxConfig c;
        c.unit = UnitConversion::scale(kKwPerKbtuh);
        c.inputRule = loadsRule(LoadsInput::BlockLoad);
        c.variants = VariantZ | VariantL;
        auto* box = new NumericBox(
            m_c.gainsText[i], c, noMark, zoneValue([=](const Zone& z) { return z.gains(block, mode); }),
            zoneStore([=](Zone& z, double v) { z.setGains(block, mode, v); }), m_window);
        box->afterLeave = [this, box] {
            // Only an entry gives the loads before a split new values: the
            // focus passing through leaves them as they are.
            if (!selectedZone() || !box->leftEntryStart()) return;
            if (!m_data.hybridModeOn) cvn::createOrigGains(m_sel.zones());
        };
        gainsBox[i] = box;
    }

    // Equivalent full-load hours: 0..8760 h, or in the residential view the
    // annual running time 0..100 % (x 87.6 h). The box works in the unit shown.
    for (int m = 0; m < 2; ++m) {
        BoxConfig c;
        c.rule = ReadRule::LeadingNumber;
        c.pattern = QStringLiteral("###0");
        c.inputRule = loadsRule(LoadsInput::FullLoadHours);
        c.variants = VariantL;
        c.accepts = [](double shown) {
            return shown >= 0 && shown <= (loadsHost().residentialView() ? 100.0 : 8760.0);
        };
        auto* box = new NumericBox(
            m_c.hoursText[m], c, plainContext(), zoneValue([m](const Zone& z) {
                return loadsHost().residentialView() ? z.hours(m) / kHoursPerPercent : z.hours(m);
            }),
            zoneStore([m](Zone& z, double shown) {
                z.setHours(m, loadsHost().residentialView() ? shown * kHoursPerPercent : shown);
            }),
            m_window);
        box->afterLeave = [this, m] {
            Zone* z = selectedZone();
            if (!z) return;
            if (z->hours(m) == 0) hoursBox[m]->setTextQuietly(QStringLiteral("0"));
            if (!hoursBox[m]->leftEntryStart()) return; // the focus passing through
            if (!m_data.hybridModeOn) cvn::createOrigGains(m_sel.zones());
        };
        hoursBox[m] = box;
    }

    // Days per week: 0..7, default 7.
    {
        BoxConfig c;
        c.inputRule = loadsRule(LoadsInput::DaysPerWeek);
        c.mismatchValue = -1;
        c.variants = VariantZ | VariantL;
        daysBox =
            new NumericBox(m_c.daysText, c, plainContext(), zoneValue([](const Zone& z) { return z.days(); }),
                           zoneStore([](Zone& z, double v) { z.setDays(v); }), m_window);
        daysBox->afterLeave = [this] {
            Zone* z = selectedZone();
            if (z && z->days() == -1) {
                z->setDays(7);
                daysBox->show();
            }
        };
    }
}

// The zone pump's specifications and number of units: typing makes the pump a custom pump.
void ZoneManageBoxes::makePumpBoxes() {
    const auto custom = [this] {
        if (selectedZone()) m_hooks.markCustomPump();
    };
    const BoxContext specContext = unitContext();
    for (int m = 0; m < 2; ++m) {
        BoxConfig c;
        c.variants = VariantZ | VariantL;
        c.inputRule = loadsRule(LoadsInput::PumpPower);

        BoxConfig cap = c;
        cap.unit = UnitConversion::scale(kKwPerKbtuh);
        cap.inputRule = loadsRule(LoadsInput::PumpCapacity);
        capacityBox[m] =
            new NumericBox(m_c.capacityText[m], cap, specContext, pumpValue(&MiniPump::capacity, m),
                           pumpStore(&MiniPump::capacity, m), m_window);

        powerBox[m] = new NumericBox(m_c.powerText[m], c, specContext, pumpValue(&MiniPump::watts, m),
                                     pumpStore(&MiniPump::watts, m), m_window);

        // Cooling efficiency is typed as an EER in English units; the member holds the COP.
        const bool eer = m == 0;
        BoxConfig cop = c;
        cop.inputRule = loadsRule(LoadsInput::PumpEfficiency);
        copBox[m] =
            new NumericBox(m_c.copText[m], cop, plainContext(), zoneValue([this, m, eer](const Zone& z) {
                               const double cop = z.pump()->efficiency[m];
                               return eer && !metric() ? cop * kEerPerCop : cop;
                           }),
                           zoneStore([this, m, eer](Zone& z, double v) {
                               z.pump()->efficiency[m] = eer && !metric() ? v / kEerPerCop : v;
                           }),
                           m_window);

        BoxConfig flow = c;
        flow.unit = UnitConversion::scale(kLitresPerMinutePerGpm);
        flow.inputRule = loadsRule(LoadsInput::PumpSourceFlow);
        sourceFlowBox[m] =
            new NumericBox(m_c.sourceFlowText[m], flow, specContext, pumpValue(&MiniPump::flowRate, m),
                           pumpStore(&MiniPump::flowRate, m), m_window);

        BoxConfig plf = c;
        plf.inputRule = loadsRule(LoadsInput::PumpPartLoadFactor);
        plfBox[m] = new NumericBox(m_c.plfText[m], plf, specContext, pumpValue(&MiniPump::plf, m),
                                   pumpStore(&MiniPump::plf, m), m_window);

        // A new value makes the pump a custom one, not each key typed (nor
        // its shown text typed back).
        for (NumericBox* b : {capacityBox[m], powerBox[m], copBox[m], sourceFlowBox[m], plfBox[m]})
            b->afterChange = custom;
        // Part-load factors above 1 become 1.
        plfBox[m]->afterStore = [this, m] {
            Zone* z = selectedZone();
            if (z && z->pump()->plf[m] > 1) {
                z->pump()->plf[m] = 1;
                plfBox[m]->setTextQuietly(QStringLiteral("1.0"));
            }
        };
        // Power and part-load factor show two decimals when left at 0.
        const std::pair<NumericBox*, VbArray<double> MiniPump::*> twoDecimals[] = {
            {powerBox[m], &MiniPump::watts}, {plfBox[m], &MiniPump::plf}};
        for (const auto& [box, member] : twoDecimals)
            box->afterLeave = [this, box = box, member = member, m] {
                const Zone* z = selectedZone();
                if (z && ((*z->pump()).*member)[m] == 0) box->setTextQuietly(Format(0.0, u"###0.00"));
            };
    }

    // Number of units: the leading number, rounded halves to even; 1 and more.
    for (int k = 0; k < 2; ++k) {
        BoxConfig c = pumpUnitsBoxConfig();
        c.variants = VariantL;
        unitsBox[k] =
            new NumericBox(m_c.unitsText[k], c, plainContext(),
                           zoneValue([](const Zone& z) { return double(z.pump()->number); }),
                           zoneStore([](Zone& z, double v) { z.pump()->number = CInt(v); }), m_window);
        if (k == 0) unitsBox[k]->afterChange = custom;
    }
}

// Load-side entering temperatures and flows of the details panel.
void ZoneManageBoxes::makeLoadSideBoxes() {
    const BoxContext specContext = unitContext();
    for (int k = 0; k < 4; ++k) {
        const int m = k % 2;
        BoxConfig t;
        t.unit = UnitConversion::temperature();
        t.inputRule = loadsRule(LoadsInput::PumpLoadTemperature);
        t.mismatchValue = -1;
        t.variants = VariantZ | VariantR | VariantL;
        loadTempBox[k] = new NumericBox(m_c.loadTempText[k], t, specContext, pumpValue(&MiniPump::elt, m),
                                        pumpStore(&MiniPump::elt, m), m_window);
        loadTempBox[k]->afterLeave = [this, k, m] {
            Zone* z = selectedZone();
            if (z && z->pump()->elt[m] == -1) {
                z->pump()->elt[m] = 67;
                loadTempBox[k]->show();
            }
        };

        BoxConfig f;
        f.inputRule = loadsRule(LoadsInput::PumpLoadFlow);
        f.mismatchValue = -1;
        f.variants = VariantZ | VariantU | VariantL;
        loadFlowBox[k] = new NumericBox(m_c.loadFlowText[k], f, specContext, pumpValue(&MiniPump::elf, m),
                                        pumpStore(&MiniPump::elf, m), m_window);
        loadFlowBox[k]->afterLeave = [this, k, m] {
            Zone* z = selectedZone();
            if (z && z->pump()->elf[m] == -1) {
                z->pump()->elf[m] = z->pump()->nominalFlow;
                loadFlowBox[k]->show();
            }
        };
    }
}

} // namespace cvn
