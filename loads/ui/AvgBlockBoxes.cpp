// The Average Block Loads window's numeric boxes: their read rules, units,
// ranges and defaults, and what each does when it is left.
#include "loads/ui/AvgBlockBoxes.h"

#include "common/core/NumberText.h"
#include "common/core/Units.h"
#include "common/ui/NumericBox.h"
#include "heatpumps/core/PumpRecords.h"
#include "loads/core/LoadsInputRules.h"
#include "loads/core/Zone.h"
#include "loads/ui/LoadsBoxRules.h"
#include "loads/ui/LoadsUiCommon.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QObject>
#include <utility>

namespace cvn {

namespace {
using loadsui::kEerPerCop;
using loadsui::kKwPerKbtuh;

constexpr double kLitresPerGallon = cvn::units::LitrePerGallon;
} // namespace

AvgBlockBoxes::AvgBlockBoxes(QWidget* window, LoadsWindowData& data) : m_window(window), m_data(data) {}

bool AvgBlockBoxes::metric() const {
    return m_c.metricCheck && m_c.metricCheck->isChecked();
}

void AvgBlockBoxes::makeBoxes(const Controls& controls, Hooks hooks) {
    m_c = controls;
    m_hooks = std::move(hooks);
    makeDesignDayBoxes();
    watchZoneNames();
    makeLoopBoxes();
    makeLoadTempBoxes();
    for (int m = 0; m < 2; ++m)
        makePumpBoxes(m);
    makeHoursAtPeakBoxes();
    makeSelectUnitsBox();
}

BoxContext AvgBlockBoxes::context() const {
    return {[this] { return metric(); }, [this] { return m_data.settingUnits; }, {}};
}

Zone* AvgBlockBoxes::selectedZone() const {
    return m_hooks.selectedZone();
}

NumericBox* AvgBlockBoxes::add(QLineEdit* e, BoxConfig c, const BoxContext& context,
                               std::function<double()> get, std::function<void(double)> set) {
    // Every box is held by its rule: what the rule refuses is replaced on
    // leaving, and the window says why.
    Q_ASSERT(c.inputRule);
    c.variants |= VariantL;
    return new NumericBox(e, std::move(c), context, std::move(get), std::move(set), m_window);
}

// The selected zone's design-day loads, hours and days.
void AvgBlockBoxes::makeDesignDayBoxes() {
    const BoxContext ctx = context();
    // Design-day loads: kW entries in metric; a load outside its rule becomes 0.
    for (int k = 0; k < 8; ++k) {
        const int mode = k < 4 ? 0 : 1;
        const int period = k % 4;
        BoxConfig c;
        c.unit = UnitConversion::scale(kKwPerKbtuh);
        c.inputRule = loadsRule(LoadsInput::BlockLoad);
        auto* b = gainsBox[k] = add(
            m_c.gainsText[k], c, ctx,
            [this, period, mode] { return selectedZone() ? selectedZone()->gains(period, mode) : 0.0; },
            [this, period, mode](double v) {
                if (Zone* z = selectedZone()) z->setGains(period, mode, v);
            });
        b->afterLeave = [this] {
            if (!selectedZone()) return;
            if (!m_data.hybridModeOn) m_hooks.createOrigGains();
        };
    }
    // Equivalent full-load hours: the leading number; beyond a year's hours or below 0 it becomes 0.
    for (int m = 0; m < 2; ++m) {
        BoxConfig c;
        c.rule = ReadRule::LeadingNumber;
        c.pattern = QStringLiteral("###0");
        c.inputRule = loadsRule(LoadsInput::FullLoadHours);
        c.variants = VariantZ;
        auto* b = hoursBox[m] = add(
            m_c.hoursText[m], c, ctx, [this, m] { return selectedZone() ? selectedZone()->hours(m) : 0.0; },
            [this, m](double v) {
                if (Zone* z = selectedZone()) z->setHours(m, v);
            });
        b->afterLeave = [this] {
            if (!m_data.hybridModeOn && selectedZone()) m_hooks.createOrigGains();
        };
    }
    // Days per week: 0 to 7, else 7.
    {
        BoxConfig c;
        c.inputRule = loadsRule(LoadsInput::DaysPerWeek);
        c.mismatchValue = -1;
        c.variants = VariantZ;
        auto* b = daysBox = add(
            m_c.daysText, c, ctx, [this] { return selectedZone() ? selectedZone()->days() : 0.0; },
            [this](double v) {
                if (Zone* z = selectedZone()) z->setDays(v);
            });
        b->afterLeave = [this, b] {
            Zone* z = selectedZone();
            if (z && z->days() == -1) {
                z->setDays(7);
                b->show();
            }
        };
    }
}

// The zone's title and pump name are stored as typed.
void AvgBlockBoxes::watchZoneNames() {
    QObject::connect(m_c.zoneReferenceText, &QLineEdit::textChanged, m_window, [this](const QString& t) {
        if (m_data.settingUnits) return;
        if (Zone* z = selectedZone()) z->setTitle(t);
    });
    QObject::connect(m_c.pumpNameText, &QLineEdit::textChanged, m_window, [this](const QString& t) {
        if (m_data.settingUnits || m_hooks.zoneCount() == 0) return;
        if (Zone* z = selectedZone()) z->pump()->name = t;
    });
}

// The loop's entering water and flow: Enter evaluates the pumps again.
void AvgBlockBoxes::makeLoopBoxes() {
    const BoxContext ctx = context();
    // Loop entering water temperatures: 0 to 212 °F, else 90 (cooling) or 40 (heating); 0 is 32 °F.
    for (int m = 0; m < 2; ++m) {
        BoxConfig c;
        c.unit = UnitConversion::temperature();
        c.inputRule = loadsRule(m == 0 ? LoadsInput::CoolingInlet : LoadsInput::HeatingInlet);
        c.variants = VariantT;
        auto* b = add(
            m_c.inletTempText[m], c, ctx, [this, m] { return m_data.inletTemp[m]; },
            [this, m](double v) { m_data.inletTemp[m] = v; });
        inletTempBox[m] = b;
        b->afterLeave = [this, b] {
            m_hooks.rangeCheck();
            m_hooks.loopBoxLeft(*b);
        };
        b->onEnter = [this, b, m] {
            if (!m_data.settingUnits) {
                b->leave(); // the rule first: a refused entry is replaced, saying why
                if (m_data.inletTemp[m] == 32 || m_data.inletTemp[m] == 0) {
                    if (Val(b->edit()->text()) == 0) m_data.inletTemp[m] = 32;
                    b->show();
                }
                m_hooks.updatePumpsForDesignRun(); // the leaving told what the entry changed
            }
            if (m_c.pumpNameText) m_c.pumpNameText->setFocus();
            return true;
        };
    }
    // Loop flow per ton: 1 to 50 gpm per ton, else 3 (on Enter or leaving).
    BoxConfig c;
    c.unit = UnitConversion::scale(kLitresPerGallon);
    c.inputRule = loadsRule(LoadsInput::LoopFlow);
    c.zeroDefault = 3.0;
    flowBox = add(
        m_c.flowRateText, c, ctx, [this] { return m_data.flowRate; },
        [this](double v) { m_data.flowRate = v; });
    flowBox->afterLeave = [this] { m_hooks.loopBoxLeft(*flowBox); };
    flowBox->onEnter = [this] {
        if (!m_data.settingUnits) {
            enterLoopFlow(*flowBox, m_data.flowRate);
            m_hooks.updatePumpsForDesignRun(); // the leaving told what the entry changed
        }
        if (m_c.pumpNameText) m_c.pumpNameText->setFocus();
        return true;
    };
}

// Load-side entering temperatures of the zone's pump: 0 to 212 °F, else 67.
void AvgBlockBoxes::makeLoadTempBoxes() {
    const BoxContext ctx = context();
    for (int k = 0; k < 4; ++k) {
        const int mode = k < 2 ? k : k - 2;
        BoxConfig c;
        c.unit = UnitConversion::temperature();
        c.inputRule = loadsRule(LoadsInput::PumpLoadTemperature);
        c.variants = VariantZ | VariantR;
        loadTempBox[k] = add(
            m_c.loadTempText[k], c, ctx,
            [this, mode] { return selectedZone() ? selectedZone()->pump()->elt[mode] : 0.0; },
            [this, mode](double v) {
                if (Zone* z = selectedZone()) z->pump()->elt[mode] = v;
            });
    }
}

// A capacity, power, COP or flow entered makes the selected zone's pump a custom pump.
void AvgBlockBoxes::markCustomPump() {
    if (!selectedZone()) return;
    if (m_c.customPumpCheck && !m_c.customPumpCheck->isChecked())
        m_c.customPumpCheck->setChecked(true); // runs its click rule
    selectedZone()->pump()->customPump = 1;
}

NumericBox* AvgBlockBoxes::makeSpecBox(QLineEdit* e, UnitConversion unit, const char* pattern,
                                       LoadsInput input, std::function<double&(MiniPump&)> field,
                                       std::function<double(bool)> englishFactor) {
    BoxConfig c;
    c.unit = unit;
    c.pattern = QString::fromLatin1(pattern);
    c.inputRule = loadsRule(input);
    c.variants = VariantZ;
    auto* b = add(
        e, c, context(),
        [this, field, englishFactor] {
            Zone* z = selectedZone();
            return z ? field(*z->pump()) * englishFactor(metric()) : 0.0;
        },
        [this, field, englishFactor](double v) {
            if (Zone* z = selectedZone()) field(*z->pump()) = v / englishFactor(metric());
        });
    // A new value makes it so, not each key typed (nor its shown text typed back).
    b->afterChange = [this] { markCustomPump(); };
    return b;
}

// The pump data boxes of one mode (0 cooling, 1 heating).
void AvgBlockBoxes::makePumpBoxes(int m) {
    const auto one = [](bool) { return 1.0; };
    capacityBox[m] = makeSpecBox(
        m_c.capacityText[m], UnitConversion::scale(kKwPerKbtuh), "###0.0", LoadsInput::PumpCapacity,
        [m](MiniPump& p) -> double& { return p.capacity[m]; }, one);
    powerBox[m] = makeSpecBox(
        m_c.powerText[m], UnitConversion::none(), "###0.00", LoadsInput::PumpPower,
        [m](MiniPump& p) -> double& { return p.watts[m]; }, one);
    copBox[m] = makeSpecBox(
        m_c.copText[m], UnitConversion::none(), "###0.0", LoadsInput::PumpEfficiency,
        [m](MiniPump& p) -> double& { return p.efficiency[m]; },
        [m](bool metric) { return m == 0 && !metric ? kEerPerCop : 1.0; });
    sourceFlowBox[m] = makeSpecBox(
        m_c.sourceFlowText[m], UnitConversion::scale(kLitresPerGallon), "###0.0", LoadsInput::PumpSourceFlow,
        [m](MiniPump& p) -> double& { return p.flowRate[m]; }, one);

    // Part-load factor: 0 to 1, else 1; leaving the box or Enter evaluates the pumps again.
    BoxConfig c;
    c.pattern = QStringLiteral("###0.00");
    c.inputRule = loadsRule(LoadsInput::PumpPartLoadFactor);
    c.variants = VariantZ;
    auto* plf = plfBox[m] = add(
        m_c.plfText[m], c, context(),
        [this, m] { return selectedZone() ? selectedZone()->pump()->plf[m] : 0.0; },
        [this, m](double v) {
            if (Zone* z = selectedZone()) z->pump()->plf[m] = v;
        });
    plf->afterStore = [this, plf, m] {
        Zone* z = selectedZone();
        if (!z) return; // no zone: nothing was stored
        MiniPump& p = *z->pump();
        if (p.plf[m] < 0 || p.plf[m] > 1) {
            p.plf[m] = p.plf[m] < 0 ? 0.0 : 1.0;
            plf->show();
        }
    };
    plf->afterLeave = [this, plf] { m_hooks.loopBoxLeft(*plf); };
    plf->onEnter = [this] {
        m_hooks.updatePumps();
        return false;
    };
}

// Hours at peak of the monthly table: 0 to 24, else 4.
void AvgBlockBoxes::makeHoursAtPeakBoxes() {
    for (int m = 0; m < 2; ++m) {
        BoxConfig c;
        c.inputRule = loadsRule(LoadsInput::HoursAtPeak);
        c.variants = VariantZ;
        hoursAtPeakBox[m] = add(
            m_c.hoursAtPeakText[m], c, context(),
            [this, m] { return m_hooks.blockZone() ? m_hooks.blockZone()->hoursAtPeak(m) : 0.0; },
            [this, m](double v) {
                if (Zone* z = m_hooks.blockZone()) z->setHoursAtPeak(m, v);
            });
    }
}

// Units of the model picked in the selection panel, taken by Select: the
// leading number, rounded halves to even, 1 and more.
void AvgBlockBoxes::makeSelectUnitsBox() {
    const BoxConfig c = pumpUnitsBoxConfig();
    selectUnitsBox = add(
        m_c.selectUnitsText, c, BoxContext{{}, [this] { return m_data.settingUnits; }, {}},
        [this] { return m_selectUnits; }, [this](double v) { m_selectUnits = v; });
}

} // namespace cvn
