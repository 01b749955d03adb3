#include "finance/core/FinanceFiles.h"

#include "common/core/FileAccess.h"
#include "common/core/FileVersion.h"

#include "finance/core/FinanceInputRules.h"

#include "common/core/Folders.h"
#include "common/core/Format.h"
#include "common/core/InputRules.h"
#include "common/core/NumberText.h"
#include "common/core/Resources.h"
#include "common/core/SavedFile.h"
#include "common/core/TextFile.h"
#include "common/core/VbError.h"

#include <QDir>
#include <QLocale>

#include <algorithm>
#include <initializer_list>
#include <tuple>
#include <utility>

namespace cvn::fin {

namespace {

const QString kTrue = QStringLiteral("True");
const QString kFalse = QStringLiteral("False");
const QString kChecked = QStringLiteral(" 1 ");
const QString kCleared = QStringLiteral(" 0 ");

QString versionText() {
    return QStringLiteral("%1.%2").arg(kFinanceFileMajor).arg(kFinanceFileMinor);
}

// A text of the libraries: one the program added (with its English) or one
// of the old tables.
struct Text {
    int id = 0;
    const char* english = nullptr; // null for an old table's text
    QString text() const {
        return english ? ProgramText(id, QString::fromUtf8(english)) : GetResourceText(id);
    }
};

// The name a stored result is known by when its line is refused: what it is,
// the period it covers ("Power cost, annual") and the mode it is of
// ("..., annual (cooling)"). Formed only when a reader or a lister asks.
struct ResultName {
    Text what;
    Text period{};
    int mode = -1;
    QString text() const {
        QString name = what.text();
        if (period.id) name = period.text().arg(name);
        if (mode == kCooling) name = ProgramText(19644, QStringLiteral("%1 (cooling)")).arg(name);
        if (mode == kHeating) name = ProgramText(19670, QStringLiteral("%1 (heating)")).arg(name);
        return name;
    }
    InputRule rule() const {
        InputRule r = financeInputRules().computed;
        r.name = text();
        return r;
    }
};

const Text kAnnual{19640, "%1, annual"};
const Text kLifecycle{19641, "%1, life-cycle"};
const Text kAnnualTotal{19642, "%1, annual total"};
const Text kLifecycleTotal{19643, "%1, life-cycle total"};
const Text kEnergyCost{19645, "Energy cost"};
const Text kCO2Cost{19646, "CO2 emissions cost"};
const Text kWaterCost{19647, "Water cost"};
const Text kMaintenanceCost{19648, "Maintenance cost"};
const Text kLeaseCost{19649, "Mechanical room lease cost"};
const Text kTotalCost{19650, "Total cost"};
const Text kInstallationCost{19651, "Installation cost"};
const Text kInstallationAfterIncentives{19652, "Installation cost after incentives"};
const Text kSalvage{19653, "Salvage"};
const Text kSubsurfaceSalvage{19654, "Subsurface salvage"};
const Text kSubsurfaceCost{19655, "Subsurface equipment cost"};
const Text kControlsCost{19656, "Controls installation cost"};
const Text kReplacementCost{19657, "Replacement cost"};
const Text kTotalInstallation{19658, "Total installation cost"};
const Text kWaterAmount{19659, "Water amount"};
const Text kPower{19660, "Power"};
const Text kPowerCost{19661, "Power cost"};
const Text kOtherEnergy{19662, "Other energy"};
const Text kOtherEnergyCost{19663, "Other energy cost"};
const Text kCO2Amount{19664, "CO2 amount"};
const Text kFuelAmount{19665, "Fuel amount"};
const Text kOtherEnergyCO2{19666, "Other energy CO2 amount"};
const Text kPowerCO2{19667, "Power CO2 amount"};
const Text kPumpInputPower{19668, "Circulation pump input power"};
const Text kNetExtraFirstCost{19669, "Net extra first cost"};
const Text kTaxCredits{6707};
const Text kDepreciation{6708};
const Text kLifecycleSavings{6710};
const Text kAnnualCO2Reduction{6711};
const Text kTotalCO2Reduction{6712};
const Text kIRR{6713};
const Text kAnnualRHI{6714};
const Text kTotalRHI{6715};
const Text kSalvageValue{6719};
const Text kAnnualSavings{6721};
const Text kSimplePayback{11268};

// One pass over a file's lines, in either direction: the writer appends each
// value, the reader takes the next line. The same sequence of calls thus
// defines both sides of a format.
class Writer {
public:
    static constexpr bool reading = false;
    void text(QString& v) { out << v; }
    // A name that enters no calculation (of a system, an energy source, the
    // incentives): what the analysis is, not what it computes from.
    void information(QString& v) { text(v); }
    void ruled(const InputRule&, double& v) { out << fileNumber(v); }
    // An efficiency: 0 for no equipment, else within the efficiency rule.
    void efficiency(double& v) { out << fileNumber(v); }
    // A result: read back as the same number, so a reopened analysis shows
    // exactly what it showed.
    void exact(double& v, const ResultName&) { out << fileNumber(v); }
    void ruledInteger(const InputRule&, int16_t& v) { out << fileInteger(v); }
    // A count, bounded on reading (error 9 when the model cannot hold it).
    void count(int16_t& v, int /*max*/, int /*nameId*/) { out << fileInteger(v); }
    // The record a page shows (the alternate on show, the energy source and
    // the cost-table row on their pages), held as a number line and bounded
    // on reading: a choice of what is shown, which no calculation reads.
    void shown(int16_t& v, int /*max*/, int /*nameId*/) { out << fileNumber(v); }
    void trueFalse(bool& v) { out << (v ? kTrue : kFalse); }
    // A check box held as one of two numbers ("1" or "0", " 1 " or " 0 ").
    void checkBox(bool& v, const QString& on, const QString& off) { out << (v ? on : off); }
    void state(ResultsState& v) { out << resultsStateWord(v); }
    QStringList out;
};

constexpr int kCountTextId = 18112;   // "Count": how many records follow
constexpr int kChoiceTextId = 18113;  // "Selection": the record chosen
constexpr int kNameTextId = 12400;    // "Name": a text line
constexpr int kHeadingTextId = 19569; // the heading of the file or of one of its parts

// The rule of a count or an index line: a whole number from 0 to max.
InputRule countRule(int max, int nameId) {
    InputRule r;
    r.name = GetResourceText(nameId);
    r.min = 0;
    r.max = max;
    r.integer = true;
    return r;
}

class Reader {
public:
    static constexpr bool reading = true;
    Reader(const TextLines& lines, const QString& file) : in(lines) { in.setFileName(file); }
    void text(QString& v) { v = in.line(ProgramText(kNameTextId, QStringLiteral("Name"))); }
    void information(QString& v) { text(v); }
    // A number line read whole by its rule: text that is no number, NaN,
    // infinity or a value the rule refuses refuses the file, naming the line
    // and the input.
    void ruled(const InputRule& rule, double& v) {
        const QString field = in.line(rule.name); // read first: its number is the line's
        v = readRuled(rule, field, in.fileName(), in.lineNumber());
    }
    void efficiency(double& v) {
        const FinanceInputRules& r = financeInputRules();
        ruled(r.unitEfficiency, v);
        if (v != 0 && !r.unitEfficiencyInUse.accepts(v))
            throw InputRefused({in.fileName(), in.lineNumber(), r.unitEfficiencyInUse.refusal(v)});
    }
    // Results are any finite number within 1E+300 (beyond it the written text
    // could overflow when the file is read again); a refusal names the result.
    // The name is formed for a refusal only: a file holds a thousand results,
    // and the rule they are read by differs from the computed amounts' in
    // its name alone.
    void exact(double& v, const ResultName& name) {
        if (in.atEnd()) return ruled(name.rule(), v); // refused, naming the result
        const QString field = in.line();
        try {
            v = readRuled(financeInputRules().computed, field, in.fileName(), in.lineNumber());
        } catch (const InputRefused&) {
            v = readRuled(name.rule(), field, in.fileName(), in.lineNumber());
        }
    }
    void ruledInteger(const InputRule& rule, int16_t& v) {
        double d = 0;
        ruled(rule, d);
        v = int16_t(roundHalfEven(d)); // the CO2 delay is held rounded to whole years
    }
    // A count or an index beyond what the model holds is error 9, as it
    // always was; the message names the input and its range.
    void count(int16_t& v, int max, int nameId) {
        const InputRule rule = countRule(max, nameId);
        const QString field = in.line(rule.name);
        const double n = readNumberField(field, rule.name, in.fileName(), in.lineNumber());
        if (!rule.accepts(n))
            throw FileLineRefused(ErrSubscript,
                                  InputRefusal{in.fileName(), in.lineNumber(), rule.refusal(n)});
        v = int16_t(n);
    }
    void shown(int16_t& v, int max, int nameId) { count(v, max, nameId); }
    // A line that holds one of two words (True or False, 1 or 0, as the
    // writer writes it, blanks around it allowed): anything else refuses the
    // file, naming the line, for a word misread as "no" would be saved as
    // one the next time.
    bool either(const QString& yes, const QString& no) {
        const QString word = in.line(ProgramText(kChoiceTextId, QStringLiteral("Selection"))).trimmed();
        if (word.compare(yes.trimmed(), Qt::CaseInsensitive) == 0) return true;
        if (word.compare(no.trimmed(), Qt::CaseInsensitive) == 0) return false;
        throw InputRefused({in.fileName(), in.lineNumber(),
                            ProgramText(19362, QStringLiteral("%1: \"%2\" is neither %3 nor %4."))
                                .arg(GetResourceText(kChoiceTextId), word, yes.trimmed(), no.trimmed())});
    }
    void trueFalse(bool& v) { v = either(kTrue, kFalse); }
    void checkBox(bool& v, const QString& on, const QString& off) { v = either(on, off); }
    void state(ResultsState& v) {
        const QString word = in.line(ProgramText(kChoiceTextId, QStringLiteral("Selection"))).trimmed();
        const std::optional<ResultsState> read = parseResultsState(word);
        if (!read)
            throw InputRefused(
                {in.fileName(), in.lineNumber(),
                 ProgramText(19363, QStringLiteral("%1: \"%2\" is not one of %3."))
                     .arg(GetResourceText(kChoiceTextId), word, QStringLiteral("none, current, stale"))});
        v = *read;
    }
    LineReader in;
};

// The writer's pass that notes, for every number line, the rule its reader
// reads it by.
class Lister : public Writer {
public:
    void ruled(const InputRule& rule, double& v) {
        add(rule);
        Writer::ruled(rule, v);
    }
    void efficiency(double& v) {
        add(financeInputRules().unitEfficiency);
        Writer::efficiency(v);
    }
    void exact(double& v, const ResultName& name) {
        add(name.rule());
        Writer::exact(v, name);
    }
    void ruledInteger(const InputRule& rule, int16_t& v) {
        add(rule);
        fields.back().heldWhole = true;
        Writer::ruledInteger(rule, v);
    }
    void count(int16_t& v, int max, int nameId) {
        add(countRule(max, nameId), true);
        Writer::count(v, max, nameId);
    }
    void shown(int16_t& v, int max, int nameId) {
        add(countRule(max, nameId), true);
        Writer::shown(v, max, nameId);
    }
    // A choice of two, read as one of its two numbers.
    void checkBox(bool& v, const QString& on, const QString& off) {
        add(countRule(1, kChoiceTextId), true);
        Writer::checkBox(v, on, off);
    }
    FileFields fields;

private:
    void add(const InputRule& rule, bool structural = false) {
        fields.push_back({int(out.size()) + 1, rule, structural});
    }
};

// The writer's pass that gathers every input a rule holds, with its value:
// what Calculate checks first, so that the check and the readers hold each
// input to the same rule by construction.
class Collector : public Writer {
public:
    void ruled(const InputRule& rule, double& v) {
        if (&rule != &financeInputRules().computed) values.push_back({&rule, v});
    }
    void efficiency(double& v) {
        const FinanceInputRules& r = financeInputRules();
        values.push_back({v == 0 ? &r.unitEfficiency : &r.unitEfficiencyInUse, v});
    }
    void exact(double&, const ResultName&) {}
    void ruledInteger(const InputRule& rule, int16_t& v) { values.push_back({&rule, double(v)}); }
    std::vector<RuledValue> values;
};

// The writer's pass that keeps only what the calculation reads: every line
// but the amounts and costs it computes (exact), the names that enter no
// calculation (information) and the choices of what a page shows (shown).
// An input added to the file is thus in the digest of the inputs unless it
// is declared one of these.
class InputsWriter : public Writer {
public:
    void information(QString&) {}
    void exact(double&, const ResultName&) {}
    void shown(int16_t&, int, int) {}
};

template <typename IO> void systemBlock(IO& io, SystemDetails& s) {
    const FinanceInputRules& r = financeInputRules();
    io.information(s.name);
    // Amounts and costs the analysis computes from the inputs below.
    for (const auto& [v, name] : std::initializer_list<std::pair<double*, ResultName>>{
             {&s.totalAnnualWaterAmount, {kWaterAmount, kAnnualTotal}},
             {&s.totalAnnualWaterCost, {kWaterCost, kAnnualTotal}},
             {&s.totalLifecycleWaterCost, {kWaterCost, kLifecycleTotal}},
             {&s.totalAnnualPower, {kPower, kAnnualTotal}},
             {&s.totalAnnualPowerCost, {kPowerCost, kAnnualTotal}},
             {&s.totalLifeCyclePowerCost, {kPowerCost, kLifecycleTotal}},
             {&s.totalAnnualOtherEnergy, {kOtherEnergy, kAnnualTotal}},
             {&s.totalAnnualOtherEnergyCost, {kOtherEnergyCost, kAnnualTotal}},
             {&s.totalLifecycleOtherEnergyCost, {kOtherEnergyCost, kLifecycleTotal}},
             {&s.totalAnnualCO2Amount, {kCO2Amount, kAnnualTotal}},
             {&s.totalAnnualCO2Cost, {kCO2Cost, kAnnualTotal}},
             {&s.totalLifecycleCO2Cost, {kCO2Cost, kLifecycleTotal}}})
        io.exact(*v, name);
    for (int mode : {kCooling, kHeating}) {
        io.text(s.equipmentName[mode]);
        io.text(s.fuelType[mode]);
        io.ruledInteger(r.fullLoadHours, s.eqvFullLoadHours[mode]);
        io.ruled(r.installedCapacity, s.installedCapacity[mode]);
        io.efficiency(s.unitEfficiency[mode]);
        io.exact(s.circulationPumpInputPower[mode], {kPumpInputPower, {}, mode});
        io.ruled(r.circulationPumpPower, s.circulationPumpPower[mode]);
        io.ruled(r.pumpMotorEfficiency, s.circulationPumpMotorEfficiency[mode]);
        io.ruled(r.power, s.annualAdditionalPower[mode]);
        io.ruled(r.installationArea, s.installationArea[mode]);
        io.ruled(r.waterUsage, s.waterUsage[mode]);
        for (const auto& [a, what, period] : std::initializer_list<std::tuple<ModeArray*, Text, Text>>{
                 {&s.annualCO2Amount, kCO2Amount, kAnnual},
                 {&s.annualCO2Cost, kCO2Cost, kAnnual},
                 {&s.annualFuelAmount, kFuelAmount, kAnnual},
                 {&s.annualOtherEnergy, kOtherEnergy, kAnnual},
                 {&s.annualOtherEnergyCO2Amount, kOtherEnergyCO2, kAnnual},
                 {&s.annualOtherEnergyCost, kOtherEnergyCost, kAnnual},
                 {&s.annualPower, kPower, kAnnual},
                 {&s.annualPowerCO2Amount, kPowerCO2, kAnnual},
                 {&s.annualPowerCost, kPowerCost, kAnnual},
                 {&s.annualWaterAmount, kWaterAmount, kAnnual},
                 {&s.annualWaterCost, kWaterCost, kAnnual},
                 {&s.lifecycleCO2Cost, kCO2Cost, kLifecycle},
                 {&s.lifecycleOtherEnergyCost, kOtherEnergyCost, kLifecycle},
                 {&s.lifecyclePowerCost, kPowerCost, kLifecycle},
                 {&s.lifecycleWaterCost, kWaterCost, kLifecycle}})
            io.exact((*a)[mode], {what, period, mode});
    }
}

template <typename IO> void annualBlock(IO& io, AnnualCosts& a) {
    for (const auto& [v, what] :
         std::initializer_list<std::pair<double*, Text>>{{&a.CO2Emissions, kCO2Cost},
                                                         {&a.Energy, kEnergyCost},
                                                         {&a.Maintenance, kMaintenanceCost},
                                                         {&a.MechanicalRoomLease, kLeaseCost},
                                                         {&a.Total, kTotalCost},
                                                         {&a.Water, kWaterCost}})
        io.exact(*v, {what, kAnnual});
}

template <typename IO> void lifecycleBlock(IO& io, LifeCycleCosts& l) {
    for (const auto& [v, what] :
         std::initializer_list<std::pair<double*, Text>>{{&l.CO2Emissions, kCO2Cost},
                                                         {&l.Energy, kEnergyCost},
                                                         {&l.Installation, kInstallationCost},
                                                         {&l.Maintenance, kMaintenanceCost},
                                                         {&l.MechanicalRoomLease, kLeaseCost},
                                                         {&l.Salvage, kSalvage},
                                                         {&l.Total, kTotalCost},
                                                         {&l.Water, kWaterCost}})
        io.exact(*v, {what, kLifecycle});
}

template <typename IO> void utilities(IO& io, FinanceModel& m) {
    for (int k = 0; k < m.energySourceCount; ++k) {
        UtilityCostInfo& u = m.utility[k];
        io.information(u.name);
        io.ruled(financeInputRules().fuelInflationRate, u.inflationRate);
        for (int season : {0, 1}) {
            io.ruled(financeInputRules().price, u.cost[season]);
            io.ruled(financeInputRules().price, u.nightCost[season]);
        }
    }
}

template <typename IO> void costRows(IO& io, FinanceModel& m) {
    for (int t = 0; t < m.numberOfCostSystems; ++t) {
        SystemCosts& row = m.systemTypeCosts[t];
        io.text(row.name);
        for (int f = 0; f < m.numberOfFuelTypes; ++f) {
            io.text(row.fuelType[f]);
            io.ruled(financeInputRules().price, row.installationCost[f]);
            io.ruled(financeInputRules().price, row.maintenanceCost[f]);
            io.exact(row.salvageValue[f], {kSalvageValue}); // the salvage last computed
        }
    }
}

template <typename IO> void replacementRows(IO& io, FinanceModel& m) {
    for (int t = 0; t < m.numberOfCostSystems; ++t)
        for (int f = 0; f < m.numberOfFuelTypes; ++f) {
            io.ruledInteger(financeInputRules().years, m.systemTypeCosts[t].replacementPeriod[f]);
            io.ruled(financeInputRules().price, m.systemTypeCosts[t].controlsCost[f]);
        }
}

template <typename IO> void exactAnnualBlock(IO& io, AnnualCosts& a) {
    annualBlock(io, a);
}

template <typename IO> void fullLifecycleBlock(IO& io, LifeCycleCosts& l) {
    for (const auto& [v, what] : std::initializer_list<std::pair<double*, Text>>{
             {&l.Energy, kEnergyCost},
             {&l.CO2Emissions, kCO2Cost},
             {&l.Water, kWaterCost},
             {&l.Maintenance, kMaintenanceCost},
             {&l.MechanicalRoomLease, kLeaseCost},
             {&l.Installation, kInstallationCost},
             {&l.InstallationAfterIncentives, kInstallationAfterIncentives},
             {&l.Salvage, kSalvage},
             {&l.subsurfaceSalvage, kSubsurfaceSalvage},
             {&l.SubsurfaceEquipmentCost, kSubsurfaceCost},
             {&l.controlsInstallationCost, kControlsCost},
             {&l.replacementCost, kReplacementCost},
             {&l.Total, kTotalCost},
             {&l.totalInstall, kTotalInstallation}})
        io.exact(*v, {what, kLifecycle});
}

// The results record after the inputs (from version 10.1): its state, then,
// unless it is "none", the numbers of the last completed run.
template <typename IO> void resultsBlock(IO& io, FinanceModel& m) {
    // The state written is the one the inputs written with the record give.
    ResultsState state = ResultsState::None;
    FinanceResults r; // a file's record starts empty
    if constexpr (!IO::reading) {
        state = financeResultsState(m);
        r = m.results.value();
    }
    io.state(state);
    if (state != ResultsState::None) {
        int16_t years = int16_t(std::clamp(r.years, 0, 999));
        io.count(years, 999, 16401);
        r.years = years;
        io.trueFalse(r.salvageCounted);
        exactAnnualBlock(io, r.geoAnnual);
        fullLifecycleBlock(io, r.geoLifecycle);
        io.exact(r.totalTaxCredit, {kTaxCredits});
        io.exact(r.geoDepreciation, {kDepreciation});
        int16_t alternates = int16_t(r.alternates);
        io.count(alternates, kMaxAlternates, kCountTextId);
        r.alternates = alternates;
        for (int i = 0; i < r.alternates; ++i) {
            FinanceAlternateResults& a = r.alternate[size_t(i)];
            io.text(a.equipmentName[0]);
            io.text(a.equipmentName[1]);
            exactAnnualBlock(io, a.annual);
            fullLifecycleBlock(io, a.lifecycle);
            io.exact(a.depreciation, {kDepreciation});
            FinanceMetrics& x = a.metrics;
            for (const auto& [v, what] :
                 std::initializer_list<std::pair<double*, Text>>{{&x.annualSavings, kAnnualSavings},
                                                                 {&x.lifecycleSavings, kLifecycleSavings},
                                                                 {&x.netExtraFirstCost, kNetExtraFirstCost},
                                                                 {&x.simplePayback, kSimplePayback},
                                                                 {&x.annualCO2Reduction, kAnnualCO2Reduction},
                                                                 {&x.totalCO2Reduction, kTotalCO2Reduction},
                                                                 {&x.annualRHI, kAnnualRHI},
                                                                 {&x.totalRHIPresentWorth, kTotalRHI},
                                                                 {&x.internalRateOfReturn, kIRR}})
                io.exact(*v, {what});
        }
    }
    if constexpr (IO::reading) m.results.restore(r, state);
}

// What the project and defaults files both hold after the analysis period:
// the choices shown, the utilities, the cost rows, the CO2 data, the
// building and the tax data of the oldest files.
template <typename IO> void choicesCostsAndTaxes(IO& io, FinanceModel& m) {
    io.shown(m.currentAltSystem, 5, kChoiceTextId);
    io.shown(m.currentInflationSource, 7, kChoiceTextId);
    io.count(m.energySourceCount, 8, kCountTextId);
    utilities(io, m);
    io.count(m.numberOfCostSystems, 11, kCountTextId);
    io.count(m.numberOfFuelTypes, 11, kCountTextId);
    io.shown(m.currentCostSystemType, 10, kChoiceTextId);
    io.shown(m.currentCostFuelSlot, 10, kChoiceTextId);
    costRows(io, m);
    io.ruled(financeInputRules().co2Cost, m.co2Data.cost);
    io.ruledInteger(financeInputRules().co2Delay, m.co2Data.delay);
    io.ruled(financeInputRules().co2Rate, m.co2Data.rate);
    io.ruled(financeInputRules().extent, m.floorSpace);
    io.ruled(financeInputRules().price, m.buildingConstructionCost);
    io.ruled(financeInputRules().price, m.leaseValue);
    io.information(m.taxData.name);
    io.ruled(financeInputRules().money, m.taxData.fixedTaxCredit);
    io.ruled(financeInputRules().percent, m.taxData.percentageTaxCredit);
    io.ruledInteger(financeInputRules().years, m.taxData.conventionalDepreciationSchedule);
}

// The tax data both files gained in 7.3.
template <typename IO> void laterTaxes(IO& io, FinanceModel& m) {
    io.ruledInteger(financeInputRules().years, m.taxData.geothermalDepreciationSchedule);
    io.ruled(financeInputRules().percent, m.taxData.firstYearPercentageTaxCredit);
    io.ruled(financeInputRules().percent, m.taxData.percentageTaxRate);
    io.ruled(financeInputRules().price, m.taxData.renewableHeatIncentive);
}

// The project file after its header line. `extended` false stops after the
// option rows, as for a file older than 7.3.
template <typename IO> void projectBody(IO& io, FinanceModel& m, bool extended, bool withResults) {
    systemBlock(io, m.geoSystem);
    systemBlock(io, m.hybridSystem);
    annualBlock(io, m.geoAnnualCosts);
    lifecycleBlock(io, m.geoLifecycleCosts);
    io.count(m.numberOfAlternateSystems, 6, kCountTextId);
    for (int i = 0; i < m.numberOfAlternateSystems; ++i) {
        systemBlock(io, m.alternateSystem[i]);
        annualBlock(io, m.altAnnualCosts[i]);
        lifecycleBlock(io, m.altLifecycleCosts[i]);
    }
    io.ruled(financeInputRules().discountRate, m.discountRate);
    io.ruled(financeInputRules().analysisPeriod, m.numberOfYears);
    io.count(m.numberOfAlternateSystems, 6, kCountTextId);
    choicesCostsAndTaxes(io, m);
    // The Import and Manual options: a line other than "False" selects its option.
    if constexpr (IO::reading) {
        const bool importLine = io.either(kTrue, kFalse);
        const bool manualLine = io.either(kTrue, kFalse);
        m.importedFromDesign = !manualLine;
        if (manualLine)
            m.importOption = false;
        else if (importLine)
            m.importOption = true;
    } else {
        bool import = m.importOption, manual = !m.importOption;
        io.trueFalse(import);
        io.trueFalse(manual);
    }
    io.shown(m.currentCostSystemType, 10, kChoiceTextId);
    io.shown(m.currentCostFuelSlot, 10, kChoiceTextId);
    if (!extended) return;
    laterTaxes(io, m);
    io.checkBox(m.macrsCheck, kChecked, kCleared);
    io.checkBox(m.salvageCheck, kChecked, kCleared);
    io.ruled(financeInputRules().price, m.subsurfaceCostPerLength);
    io.ruled(financeInputRules().price, m.subsurfaceCostPerArea);
    io.trueFalse(m.pipeLengthBasis);
    io.ruled(financeInputRules().extent, m.totalPipeLength);
    io.ruled(financeInputRules().extent, m.totalArea);
    replacementRows(io, m);
    io.ruled(financeInputRules().maintenanceInflationRate, m.maintenanceInflationRate);
    if (withResults) resultsBlock(io, m);
}

// The defaults file after its two header lines.
template <typename IO> void defaultsBody(IO& io, FinanceModel& m, bool extended) {
    io.ruled(financeInputRules().discountRate, m.discountRate);
    io.ruled(financeInputRules().analysisPeriod, m.numberOfYears);
    choicesCostsAndTaxes(io, m);
    if (!extended) return;
    laterTaxes(io, m);
    io.checkBox(m.macrsCheck, fileFlag(true), fileFlag(false));
    io.checkBox(m.salvageCheck, fileFlag(true), fileFlag(false));
    io.ruled(financeInputRules().price, m.subsurfaceCostPerLength);
    io.ruled(financeInputRules().price, m.subsurfaceCostPerArea);
    io.checkBox(m.pipeLengthBasis, fileFlag(true), fileFlag(false));
    io.ruled(financeInputRules().extent, m.pipeLengthBasis ? m.totalPipeLength : m.totalArea);
    replacementRows(io, m);
    io.ruled(financeInputRules().maintenanceInflationRate, m.maintenanceInflationRate);
}

// A file that could not be opened at all (missing, unreadable): what failed,
// in words, naming the file.
FinanceFileResult failure(const VbError& e, const QString& file) {
    FinanceFileResult r;
    r.errorNumber = e.number();
    r.message = fileFailureText(file, e);
    return r;
}

// A file that could not be read whole: the error named with the file and the
// line (the line after the last one for a file cut short).
FinanceFileResult failure(const VbError& e, const LineReader& in, const QString& file) {
    FinanceFileResult r;
    r.errorNumber = e.number();
    if (const auto* named = dynamic_cast<const FileLineRefused*>(&e)) {
        r.refusal = named->refusal();
        r.message = r.refusal->message();
        return r;
    }
    const int line = e.number() == ErrPastEndOfFile ? in.lineNumber() + 1 : in.lineNumber();
    r.refusal = InputRefusal{file, line, e.description()};
    r.message = r.refusal->message();
    return r;
}

// A file's lines read into a copy of the model by body (which notes the
// version it read): the model takes the copy only when every line is read,
// and a refusal or a short file is the result, naming the file and the line.
template <class Body>
FinanceFileResult readInto(FinanceModel& m, const TextLines& lines, const QString& file, Body body) {
    FinanceFileResult r;
    FinanceModel read = m;
    Reader io(lines, file);
    try {
        body(io, read, r.version);
    } catch (const VbError& e) {
        FinanceFileResult f = failure(e, io.in, file);
        f.version = r.version;
        return f;
    } catch (const InputRefused& e) {
        FinanceFileResult f;
        f.errorNumber = ErrInvalidPropertyValue;
        f.message = e.refusal().message();
        f.refusal = e.refusal();
        f.version = r.version;
        return f;
    }
    m = std::move(read);
    r.ok = true;
    return r;
}

FinanceFileResult written(const QStringList& lines, const QString& path) {
    TextFileWriter w;
    for (const QString& line : lines)
        w.line(line);
    FinanceFileResult r;
    r.ok = w.commit(path);
    if (!r.ok) {
        // What failed, in words, naming the file; the number stays for the code.
        r.errorNumber = ErrPathFileAccess;
        r.message = w.failure();
    }
    return r;
}

TextLines fileLines(const QString& path, FinanceFileResult& r) {
    try {
        // Missing, no regular file or too large: refused naming it and why.
        return TextLines::fromFile(findFileCaseInsensitive(path));
    } catch (const VbError& e) {
        r = failure(e, path);
        return {};
    }
}

} // namespace

std::optional<double> financeHeaderVersion(const QString& header) {
    return statedVersion(QStringView(header));
}

namespace {

// The version of the file's first line; refused when it states none or one
// later than `newest`, the version this program writes.
double readHeaderVersion(LineReader& in, VersionedFile kind, double newest) {
    return readVersionLine(kind, in.line(), in.fileName(), newest);
}

} // namespace

// ---- Project file ---------------------------------------------------------------------

QStringList financeProjectLines(const FinanceModel& model) {
    Writer w;
    w.out << QStringLiteral("Corvane Finance Data File Version ") + versionText();
    projectBody(w, const_cast<FinanceModel&>(model), true, true); // the writer only reads the model
    return w.out;
}

QByteArray financeInputsDigest(const FinanceModel& model) {
    InputsWriter w;
    projectBody(w, const_cast<FinanceModel&>(model), true, false); // the writer only reads the model
    return SavedContent::digestOf(w.out);
}

ResultsState financeResultsState(const FinanceModel& m) {
    return m.results.stateFor(financeInputsDigest(m));
}

std::vector<RuledValue> financeRuledInputs(const FinanceModel& model) {
    Collector c;
    projectBody(c, const_cast<FinanceModel&>(model), true, false); // the collector only reads the model
    return c.values;
}

FileFields financeProjectFields(const FinanceModel& model) {
    Lister l;
    l.out << QString();                                           // the header line
    projectBody(l, const_cast<FinanceModel&>(model), true, true); // the lister only reads the model
    return l.fields;
}

namespace {
// The results pass: the first stored result the reader would refuse.
class ResultsChecker : public Writer {
public:
    void exact(double& v, const ResultName& name) {
        if (!refusal && !financeInputRules().computed.accepts(v)) refusal = name.rule().refusal(v);
    }
    std::optional<QString> refusal;
};
} // namespace

std::optional<QString> storedResultsRefusal(const FinanceModel& m) {
    ResultsChecker c;
    resultsBlock(c, const_cast<FinanceModel&>(m)); // the checker only reads the model
    return c.refusal;
}

std::optional<InputRefusal> financeProjectRefusal(const FinanceModel& m) {
    FinanceModel back = m;
    const FinanceFileResult r = readFinanceProjectLines(back, financeProjectLines(m), m.financeFileName);
    if (r.ok) return std::nullopt;
    return r.refusal ? *r.refusal : InputRefusal{m.financeFileName, 0, r.message, r.errorNumber};
}

FinanceFileResult writeFinanceProject(const FinanceModel& m, const QString& path) {
    if (const std::optional<InputRefusal> refused = financeProjectRefusal(m)) {
        FinanceFileResult r;
        r.errorNumber = ErrInvalidPropertyValue;
        r.refusal = refused;
        constexpr int TextAnalysisNotSaved = 19851; // The analysis was not saved: %1
        r.message = ProgramText(TextAnalysisNotSaved, QStringLiteral("The analysis was not saved: %1"))
                        .arg(refused->what);
        return r;
    }
    return written(financeProjectLines(m), path);
}

FinanceFileResult readFinanceProjectLines(FinanceModel& m, const TextLines& lines, const QString& file) {
    return readInto(m, lines, file, [](Reader& io, FinanceModel& read, double& version) {
        version = readHeaderVersion(io.in, VersionedFile::FinanceProject, versionText().toDouble());
        // A file older than the results record opens without results.
        read.results.clear();
        projectBody(io, read, version >= kFinanceExtendedVersion, version >= kFinanceResultsVersion - 1e-9);
        // Results read current belong to the inputs read with them.
        read.results.readInputs(financeInputsDigest(read));
        // A file of the version written here ends where its writer ends.
        if (version >= versionText().toDouble() - 1e-9) io.in.refuseLinesAfterEnd();
    });
}

FinanceFileResult readFinanceProject(FinanceModel& m, const QString& path) {
    FinanceFileResult r;
    const TextLines lines = fileLines(path, r);
    if (r.errorNumber) return r;
    return readFinanceProjectLines(m, lines, path);
}

// ---- Defaults file --------------------------------------------------------------------

QString financeDefaultsPath() {
    return documentsFile(QStringLiteral("cvnfi.ini"));
}

QStringList financeDefaultsLines(const FinanceModel& model) {
    Writer w;
    w.out << QStringLiteral("Corvane Initialization File Version 10.0") // its lines are those of 10.0
          << QStringLiteral("Finance");
    defaultsBody(w, const_cast<FinanceModel&>(model), true); // the writer only reads the model
    return w.out;
}

FileFields financeDefaultsFields(const FinanceModel& model) {
    Lister l;
    l.out << QString() << QString(); // the two header lines
    defaultsBody(l, const_cast<FinanceModel&>(model), true);
    return l.fields;
}

FinanceFileResult writeFinanceDefaults(const FinanceModel& m, const QString& path) {
    return written(financeDefaultsLines(m), path);
}

FinanceFileResult readFinanceDefaultsLines(FinanceModel& m, const TextLines& lines, const QString& file) {
    return readInto(m, lines, file, [](Reader& io, FinanceModel& read, double& version) {
        version = readHeaderVersion(io.in, VersionedFile::FinanceSettings, kFinanceDefaultsVersion);
        (void)io.in.line(
            ProgramText(kHeadingTextId, QStringLiteral("the heading of the file or of one of its parts")));
        defaultsBody(io, read, version >= kFinanceExtendedVersion);
        if (version >= kFinanceDefaultsVersion - 1e-9) io.in.refuseLinesAfterEnd();
    });
}

FinanceFileResult readFinanceDefaults(FinanceModel& m, const QString& path) {
    FinanceFileResult r;
    const TextLines lines = fileLines(path, r);
    if (r.errorNumber) return r;
    return readFinanceDefaultsLines(m, lines, path);
}

} // namespace cvn::fin
