/*
 * Turns a piping unit into the flat list of property-grid rows and writes an edited row back into
 * the unit. An edit identifies its row by displayed name and kind alone, so applyPropertyEdit
 * rebuilds the same names from the same resource texts, captions and unit labels; a name changed
 * in one half must change in the other, and both need the same metric flag. The unit holds feet,
 * inches, gallons and feet of head, converted for display and on entry. Edits of size or type also
 * recompute dependent values and name the rows to redraw.
 */
#include "piping/core/PipingPropertyRows.h"

#include "common/core/Format.h"
#include "common/core/NumberText.h"
#include "common/core/Resources.h"
#include "common/core/Units.h"
#include "engineering/core/PipeDiameterList.h"
#include "piping/core/PipeAndFittingWork.h"
#include "piping/core/PipingInputRules.h"

#include <QLocale>

#include <cmath>
#include <optional>

namespace cvn::piping {

using namespace cvn::units;

namespace {
constexpr double MillimetrePerInch = MetrePerInch * 1000.0;
} // namespace

namespace {

QString T(int id) {
    return GetResourceText(id);
}

// What one call of the rows compiles again and again: a unit's rows show
// their values in three number patterns hundreds of times. Kept for that
// call alone, so the display locale is the one it began with, as it was for
// every value before.
struct RowsMemo {
    QLocale locale = displayLocale();
    std::optional<NumberPattern> patterns[3]; // "###0.00", "###0.0", "###0"
};
thread_local RowsMemo* memo = nullptr;

// The memo of the call in progress, for as long as it runs.
class MemoScope {
public:
    // Members initialise in declaration order, so m_outer takes the previous pointer before the
    // body replaces it. Restoring it on destruction lets scopes nest and keeps memo from pointing
    // at a dead object when the call returns or throws.
    MemoScope() : m_outer(memo) { memo = &m_memo; }
    ~MemoScope() { memo = m_outer; }
    MemoScope(const MemoScope&) = delete;
    MemoScope& operator=(const MemoScope&) = delete;

private:
    RowsMemo m_memo;
    RowsMemo* m_outer;
};

// The position here is both the pattern index passed to formatted and the slot in
// RowsMemo::patterns, so the orders must agree.
const QStringView kPatterns[3] = {u"###0.00", u"###0.0", u"###0"};

// A value in one of the patterns, as Format writes it.
QString formatted(double v, int pattern) {
    // Infinite and NaN values, and calls made outside a MemoScope, go through Format; the rest
    // build each pattern on first use and reuse it.
    if (!memo || !std::isfinite(v)) return Format(v, kPatterns[pattern]);
    std::optional<NumberPattern>& p = memo->patterns[pattern];
    if (!p) p.emplace(kPatterns[pattern], memo->locale);
    return (*p)(v);
}

// Entries of the nominal size list (3/8 in. .. 24 in.).
constexpr int kPipeSizeEntries = 24;
// The catalogue does not cover a fitting on its pipe type and size.
constexpr int kTextNotCovered = 15070;

// Display value and pattern of each quantity.
enum class Quantity {
    Length,
    Diameter,
    Volume,
    TotalVolume,
    Velocity,
    Flow,
    PressureDrop,
    ValveDrop,
    Reynolds
};

QString unitLabel(Quantity q, bool metric) {
    switch (q) {
    case Quantity::Length:
        return lengthLabel(metric);
    case Quantity::Diameter:
        return diameterLabel(metric);
    case Quantity::Volume:
    case Quantity::TotalVolume:
        return volumeLabel(metric);
    case Quantity::Velocity:
        return metric ? T(12031) : T(12032);
    case Quantity::Flow:
        return metric ? T(2873) : T(3215);
    case Quantity::PressureDrop:
        return metric ? T(11542) : T(3411);
    case Quantity::ValveDrop:
        return metric ? T(11542) : T(11564);
    case Quantity::Reynolds:
        break;
    }
    return QString();
}

// Starts from the stored imperial value. Gallons per minute become litres per second through the
// division by 60, and a valve's drop shows in kPa or psi where other drops show in kPa or feet of
// head. A length of 10 ft shows as 3.05 in metric, a 2 in. diameter as 50.8.
QString shown(Quantity q, double v, bool metric) {
    switch (q) {
    case Quantity::Length:
    case Quantity::Velocity:
        return formatted(metric ? v * MetrePerFoot : v, 0);
    case Quantity::Diameter:
        return metric ? formatted(v * MillimetrePerInch, 1) : formatted(v, 0);
    case Quantity::Volume:
        return metric ? formatted(v * LitrePerGallon, 1) : formatted(v, 0);
    case Quantity::TotalVolume:
        return formatted(metric ? v * LitrePerGallon : v, 0);
    case Quantity::Flow:
        return formatted(metric ? v * LitrePerGallon / 60.0 : v, 0);
    case Quantity::PressureDrop:
        return formatted(metric ? v * KpaPerFtHead : v, 0);
    case Quantity::ValveDrop:
        return formatted(metric ? v * KpaPerFtHead : v * PsiPerFtHead, 0);
    case Quantity::Reynolds:
        return formatted(v, 2);
    }
    return QString();
}

// " (label)" of a quantity; none for the Reynolds number.
QString withUnit(const QString& name, Quantity q, bool metric) {
    const QString label = unitLabel(q, metric);
    return label.isEmpty() ? name : name + QStringLiteral(" (") + label + QStringLiteral(")");
}

QString pipeCategorySuffix(int unitType, int pipe) {
    if (unitType == CircuitUnit) return QString();
    return QStringLiteral(" - [") + T(pipe == 0 ? 12312 : 12313) + QStringLiteral("] ");
}

QString fittingCategorySuffix(int unitType, int c) {
    if (c == 2) return QStringLiteral(" - [") + T(12314) + QStringLiteral("] ");
    if (unitType == CircuitUnit)
        return QStringLiteral(" - [") + T(12412) + (c == 0 ? QStringLiteral(" 1") : QStringLiteral(" 2")) +
               QStringLiteral("] ");
    return pipeCategorySuffix(unitType, c);
}

QString pipeCategory(int unitType, int pipe) {
    return T(12412) + (pipe == 0 ? QStringLiteral(" 1") : QStringLiteral(" 2")) +
           pipeCategorySuffix(unitType, pipe);
}

// The number is the slot plus one, and the closing space separates it from the word that follows:
// slot 2 gives "#3 ". applyPropertyEdit relies on both to find the fitting again.
QString fittingPrefix(int unitType, int c, int i) {
    return fittingCategoryCaption(unitType, c) + QStringLiteral(" #") + QString::number(i + 1) + u' ';
}

// Null either because the mode lies outside the array or because the slot is empty; callers show 0
// for both.
const FlowInfo* flowOf(const FlowInfoArray& flows, int mode) {
    if (mode < flows.lbound() || mode > flows.ubound()) return nullptr;
    return flows[mode].get();
}

// The 24 ids match kPipeSizeEntries, the limit applied when a choice comes back.
QStringList sizeChoices() {
    QStringList names;
    for (int id = 12240; id <= 12263; ++id)
        names << T(id);
    return names;
}

// The order carries the meaning: the position, counted from 0, is what is stored as pipeType. The
// three groups give 27 + 10 + 2 = 39 entries, the same 39 that applyPropertyEdit tests against.
QStringList typeChoices() {
    QStringList names;
    for (int id = 2470; id <= 2496; ++id)
        names << T(id);
    for (int id = 2460; id <= 2469; ++id)
        names << T(id);
    names << T(2497) << T(2498);
    return names;
}

QStringList fittingTypeChoices(const FittingCatalogue& catalogue) {
    QStringList names;
    // The bound is inclusive, so the list has totalFittingTypesCount + 1 entries and
    // listOfFittingNames must hold that many.
    for (int j = 0; j <= catalogue.totalFittingTypesCount; ++j)
        names << catalogue.listOfFittingNames[j];
    return names;
}

// These two types carry an equivalent length and volume entered by the user; for other types those
// rows are marked read-only.
bool userValuesFitting(int typeId) {
    return typeId == kOtherFitting || typeId == kBalancingValveFitting;
}

class RowList {
public:
    explicit RowList(std::vector<PropertyRow>& rows) : m_rows(rows) {}
    // The returned reference lets a caller set editable at once; it points into the vector, and
    // the next added row may invalidate it.
    PropertyRow& text(const QString& name, const QString& category, const QString& value,
                      const QString& title, const QString& description) {
        PropertyRow r;
        r.name = name;
        r.kind = RowKind::Text;
        r.category = category;
        r.text = value;
        r.title = title;
        r.description = description;
        m_rows.push_back(std::move(r));
        return m_rows.back();
    }
    void flag(const QString& name, const QString& category, bool value, const QString& title,
              const QString& description) {
        PropertyRow r;
        r.name = name;
        r.kind = RowKind::Bool;
        r.category = category;
        r.flag = value;
        r.title = title;
        r.description = description;
        m_rows.push_back(std::move(r));
    }
    void choice(const QString& name, const QString& category, const QStringList& choices, int current,
                const QString& title, const QString& description) {
        PropertyRow r;
        r.name = name;
        r.kind = RowKind::Choice;
        r.category = category;
        r.choices = choices;
        r.choice = current;
        r.title = title;
        r.description = description;
        m_rows.push_back(std::move(r));
    }

private:
    std::vector<PropertyRow>& m_rows;
};

// Visits, list by list, the fittings that exist, passing the original slot i, so a gap does not
// renumber what follows. Both the count and the array bound are tested because either may be the
// smaller, and a null list or fitting is skipped.
template <class F> void forEachFitting(const PipingUnit& unit, F f) {
    for (int c = 0; c < unit.fittingCategoryCount && c < kFittingListCount; ++c) {
        if (c > unit.fittingList.ubound() || !unit.fittingList[c]) continue;
        const PipeFittingList& list = *unit.fittingList[c];
        for (int i = 0; i < list.fittingCount && i <= list.fitting.ubound(); ++i)
            if (list.fitting[i]) f(c, i, *list.fitting[i]);
    }
}

} // namespace

// Category 2 is answered before the unit type is looked at, so its caption is the same for every
// unit. A unit type not named here gives an empty string for the other categories.
QString fittingCategoryCaption(int unitType, int category) {
    if (category == 2) return T(12308);
    if (unitType == PipePairUnit) return T(category == 0 ? 12304 : 12306);
    if (unitType == CircuitUnit || unitType == ReverseReturnPipePairUnit)
        return T(12412) + (category == 0 ? QStringLiteral(" 1 ") : QStringLiteral(" 2 ")) + T(12300);
    return QString();
}

QString pipeItemName(int pipe, const QString& word) {
    return T(12412) + (pipe == 0 ? QStringLiteral(" 1 ") : QStringLiteral(" 2 ")) + word;
}

QString lengthLabel(bool metric) {
    return metric ? T(3306) : T(3307);
}
QString volumeLabel(bool metric) {
    return metric ? T(12033) : T(12034);
}
QString diameterLabel(bool metric) {
    return metric ? T(2416) : T(2417);
}

std::vector<PropertyRow> pipingPropertyRows(const PipingUnit& unit, int flowMode, bool metric,
                                            const FittingCatalogue& catalogue) {
    const MemoScope scope;
    std::vector<PropertyRow> rows;
    RowList add(rows);
    const int type = unit.unitType;
    const QString general = T(4220);
    const QString nameHelp = T(16311);

    add.text(T(12400), general, unit.name, T(12400), nameHelp);
    add.text(T(12434), general, unit.groupName, T(12434), T(16312));
    if (type == PipePairUnit || type == ReverseReturnPipePairUnit) {
        add.flag(T(13117), general, unit.isModuleRunout, T(13117), T(16313));
        add.flag(T(13155), general, unit.isManifoldRunout, T(13155), T(16314));
        add.flag(T(13156), general, unit.isPreManifoldRunout, T(13156), T(16315));
    }
    add.flag(T(13116), general, unit.includesBalancingValve, T(13116), T(16316));

    // There may be fewer than two sections, or null ones; a null pointer here drops that pipe's
    // rows in the blocks below.
    const Pipe* pipes[2] = {unit.pipeSection.ubound() >= 0 ? unit.pipeSection[0].get() : nullptr,
                            unit.pipeSection.ubound() >= 1 ? unit.pipeSection[1].get() : nullptr};
    for (int p = 0; p < 2; ++p)
        if (pipes[p])
            add.text(pipeItemName(p, T(12400)), pipeCategory(type, p), pipes[p]->name, T(12400), nameHelp);

    const int lengthTitles[2] = {16317, 16318};
    const int lengthHelps[2] = {16319, 16320};
    const int extraTitles[2] = {16321, 16322};
    const int extraHelps[2] = {16323, 16324};
    for (int p = 0; p < 2; ++p) {
        const Pipe* pipe = pipes[p];
        if (!pipe) continue;
        const QString cat = pipeCategory(type, p);
        add.text(withUnit(pipeItemName(p, T(12401)), Quantity::Length, metric), cat,
                 shown(Quantity::Length, pipe->Length, metric), T(lengthTitles[p]), T(lengthHelps[p]));
        add.text(
            withUnit(pipeItemName(p, T(12401) + QStringLiteral(", ") + T(12004)), Quantity::Length, metric),
            cat, shown(Quantity::Length, pipe->extraEqvLength, metric), T(extraTitles[p]), T(extraHelps[p]));
        // Diameters and fluid volume follow from the pipe's size, type and length, so their rows
        // are read-only and updatePipeProperties rewrites them. Slot 0 goes with text 12419 and
        // slot 1 with 12418, as in diameterRow.
        add.text(withUnit(pipeItemName(p, T(12417) + QStringLiteral(" [") + T(12419) + u']'),
                          Quantity::Diameter, metric),
                 cat, shown(Quantity::Diameter, pipe->pipeDiameter[0], metric), T(16325), T(16326))
            .editable = false;
        add.text(withUnit(pipeItemName(p, T(12417) + QStringLiteral(" [") + T(12418) + u']'),
                          Quantity::Diameter, metric),
                 cat, shown(Quantity::Diameter, pipe->pipeDiameter[1], metric), T(16327), T(16328))
            .editable = false;
        add.text(withUnit(pipeItemName(p, T(12030)), Quantity::Volume, metric), cat,
                 shown(Quantity::Volume, pipe->pipeFluidVolume, metric), T(16329), T(16330))
            .editable = false;
    }

    // Fitting names, equivalent lengths and volumes.
    forEachFitting(unit, [&](int c, int i, const PipeFitting& f) {
        const QString prefix = fittingPrefix(type, c, i);
        const QString cat = T(12301) + fittingCategorySuffix(type, c);
        const bool own = userValuesFitting(f.fittingTypeID);
        add.text(prefix + T(12400), cat, f.name, T(16331), T(16332));
        add.text(withUnit(prefix + T(12407), Quantity::Length, metric), cat,
                 shown(Quantity::Length, f.eqvLength, metric), T(16333), T(16334))
            .editable = own;
        add.text(withUnit(prefix + T(12030), Quantity::Volume, metric), cat,
                 shown(Quantity::Volume, f.volume, metric), T(16335), T(16336))
            .editable = own;
    });
    // Fitting types and pipe sizes.
    const QStringList sizes = sizeChoices();
    // A second pass over the fittings, so the text rows of all of them come before the first of
    // their choice rows.
    forEachFitting(unit, [&](int c, int i, const PipeFitting& f) {
        const QString prefix = fittingPrefix(type, c, i);
        const QString cat = T(12301) + fittingCategorySuffix(type, c);
        // Choices count from 1. Type ids start at -3, so adding 4 makes id -3 the first entry and
        // id 0 the fourth; the edit subtracts 4 again.
        add.choice(prefix + T(12404), cat, fittingTypeChoices(catalogue), f.fittingTypeID + 4, T(12300),
                   T(12302) + u'.');
        // Stored sizes count from 0 and choices from 1, hence the one added here and taken off in
        // applyPropertyEdit.
        add.choice(prefix + T(12120), cat, sizes, f.pipeSize + 1, T(12120), T(16337));
    });
    for (int p = 0; p < 2; ++p)
        if (pipes[p])
            add.choice(pipeItemName(p, T(12403)), pipeCategory(type, p), sizes, pipes[p]->pipeSize + 1,
                       T(12120), T(16337));
    const QStringList types = typeChoices();
    for (int p = 0; p < 2; ++p)
        if (pipes[p])
            add.choice(pipeItemName(p, T(12404)), pipeCategory(type, p), types, pipes[p]->pipeType + 1,
                       T(12121), ProgramText(15111, QString()));

    // Results of the flow mode shown.
    struct ResultRow {
        int word;
        Quantity q;
        double FlowInfo::*member;
        int help;
    };
    const ResultRow results[4] = {
        {12007, Quantity::Velocity, &FlowInfo::velocity, 16338},
        {3213, Quantity::Flow, &FlowInfo::flowRate, 16339},
        {12073, Quantity::Reynolds, &FlowInfo::reynoldsNumber, 16340},
        {11545, Quantity::PressureDrop, &FlowInfo::pressureDrop, 16341},
    };
    // The outer loop is the quantity, so both pipes' velocities stand together, then both flows,
    // and so on. A pipe with no data for this mode still gets its row, with 0.
    for (const ResultRow& r : results)
        for (int p = 0; p < 2; ++p) {
            if (!pipes[p]) continue;
            const FlowInfo* flow = flowOf(pipes[p]->pipeFlowInfo, flowMode);
            add.text(withUnit(pipeItemName(p, T(r.word)), r.q, metric), T(r.word),
                     shown(r.q, flow ? flow->*r.member : 0.0, metric), T(r.word), T(r.help));
        }
    forEachFitting(unit, [&](int c, int i, const PipeFitting& f) {
        // When not metric, a balancing valve's drop reads in psi instead of feet of head. The
        // label and the conversion both follow from q, so they stay in step.
        const Quantity q =
            f.fittingTypeID == kBalancingValveFitting ? Quantity::ValveDrop : Quantity::PressureDrop;
        const FlowInfo* flow = flowOf(f.fittingFlowInfo, flowMode);
        add.text(withUnit(fittingPrefix(type, c, i) + T(11545), q, metric), T(11545),
                 shown(q, flow ? flow->pressureDrop : 0.0, metric), T(11545), T(16342));
    });

    // ModeValues has its own bounds, so a mode outside them reads as 0 and not past the array.
    auto modeValue = [flowMode](const ModeValues& v) {
        return flowMode >= v.lbound() && flowMode <= v.ubound() ? v[flowMode] : 0.0;
    };
    const QString drop = T(11545);
    add.text(withUnit(T(12122) + u' ' + drop, Quantity::PressureDrop, metric), drop,
             shown(Quantity::PressureDrop, modeValue(unit.localPressureDrop), metric), drop, T(16343));
    add.text(withUnit(T(12123) + u' ' + drop, Quantity::PressureDrop, metric), drop,
             shown(Quantity::PressureDrop, modeValue(unit.childPressureDropMax), metric), drop, T(16344));
    add.text(withUnit(T(12124) + u' ' + drop, Quantity::PressureDrop, metric), drop,
             shown(Quantity::PressureDrop, modeValue(unit.branchTotalPressureDrop), metric), drop, T(16345));

    const int totals[3] = {12122, 12123, 12124};
    const QString volume = T(12030);
    const double volumes[3] = {unit.localFluidVolume, unit.childFluidVolume, unit.branchTotalFluidVolume};
    const int volumeHelps[3] = {16346, 16347, 16348};
    for (int k = 0; k < 3; ++k)
        add.text(withUnit(T(totals[k]) + u' ' + volume, Quantity::TotalVolume, metric), volume,
                 shown(Quantity::TotalVolume, volumes[k], metric), volume, T(volumeHelps[k]));
    const QString length = T(12401);
    const int lengthTotalHelps[3] = {16349, 16350, 16351};
    const double lengths[3] = {unit.localPipeLength, unit.childPipeLength, unit.branchTotalPipeLength};
    for (int k = 0; k < 3; ++k)
        add.text(withUnit(T(totals[k]) + u' ' + length, Quantity::Length, metric), length,
                 shown(Quantity::Length, lengths[k], metric), length, T(lengthTotalHelps[k]));
    const double pipeOnly[3] = {unit.localPipeOnlyLength, unit.childPipeOnlyLength,
                                unit.branchTotalPipeOnlyLength};
    // The pipe-only lengths share their category and help texts with the lengths above; the extra
    // word 12412 in the name tells them apart.
    for (int k = 0; k < 3; ++k)
        add.text(withUnit(T(totals[k]) + u' ' + T(12412) + u' ' + length, Quantity::Length, metric), length,
                 shown(Quantity::Length, pipeOnly[k], metric), length, T(lengthTotalHelps[k]));

    // A unit with no pump has no such row. The name typed here is handed to the caller by
    // applyPropertyEdit and not written to the unit.
    if (unit.circulationPumpExists) add.text(T(2836), T(12017), unit.circulationPumpName, T(12017), T(2836));
    return rows;
}

// ---- Edits -------------------------------------------------------------------------------

namespace {

// Blank text gives no number, which callers report as an input error and do not take as 0. Parsing
// uses the display locale, the one the rows are written in.
std::optional<double> readNumber(const QVariant& value) {
    const QString text = value.toString().trimmed();
    if (text.isEmpty()) return std::nullopt;
    return parseLocaleNumber(text, displayLocale());
}

Pipe* rowPipe(PipingUnit& unit, int p) {
    return p <= unit.pipeSection.ubound() ? unit.pipeSection[p].get() : nullptr;
}

// Repeats the names built in pipingPropertyRows, because refreshRows identifies a row by its text.
// A true inner goes with pipeDiameter[1].
QString diameterRow(int p, bool inner, bool metric) {
    return pipeItemName(p, T(12417) + QStringLiteral(" [") + T(inner ? 12418 : 12419) + u']') +
           QStringLiteral(" (") + diameterLabel(metric) + u')';
}

QString fittingRow(int type, int c, int i, const QString& word) {
    return fittingPrefix(type, c, i) + word;
}

// Diameters from the table and the fluid volume of pipe p; the rows that show them.
void updatePipeProperties(PipingUnit& unit, int p, bool metric, PropertyEditOutcome& out) {
    Pipe* pipe = rowPipe(unit, p);
    if (!pipe) return;
    pipe->pipeDiameter[0] = modPipeDiameterList::GetPipeDiameter(0, pipe->pipeSize, pipe->pipeType);
    pipe->pipeDiameter[1] = modPipeDiameterList::GetPipeDiameter(1, pipe->pipeSize, pipe->pipeType);
    pipe->pipeFluidVolume = pipe->CalculateVolume();
    out.refreshRows << diameterRow(p, false, metric) << diameterRow(p, true, metric)
                    << pipeItemName(p, T(12030)) + QStringLiteral(" (") + volumeLabel(metric) + u')';
}

void applyPipeTypeToFittings(PipingUnit& unit, int c, int16_t pipeType, bool metric,
                             const FittingCatalogue& catalogue, PropertyEditOutcome& out) {
    if (c > unit.fittingList.ubound() || !unit.fittingList[c]) return;
    PipeFittingList& list = *unit.fittingList[c];
    const bool rowsShown =
        c != 2 || (unit.unitType != PipePairUnit && unit.unitType != ReverseReturnPipePairUnit);
    for (int i = 0; i < list.fittingCount && i <= list.fitting.ubound(); ++i) {
        PipeFitting* f = list.fitting[i].get();
        if (!f) continue;
        // The type is set first because applyFittingCatalogue receives only the fitting and the
        // catalogue. A fitting that is not covered sets the notice but does not stop the loop; the
        // text is the same each time, so several such fittings still give one notice.
        f->pipeType = pipeType;
        if (!applyFittingCatalogue(*f, catalogue)) out.notice = T(kTextNotCovered);
        if (rowsShown)
            out.refreshRows << fittingRow(unit.unitType, c, i,
                                          T(12407) + QStringLiteral(" (") + lengthLabel(metric) + u')')
                            << fittingRow(unit.unitType, c, i,
                                          T(12030) + QStringLiteral(" (") + volumeLabel(metric) + u')');
    }
}

PropertyEditOutcome inputError() {
    PropertyEditOutcome out;
    out.error = QStringLiteral("Input Error!");
    return out;
}

// A value its rule refuses (too large to sum over a network, or to read
// back): the rule's message, its limits in the units on show.
std::optional<PropertyEditOutcome> refusedValue(InputRule rule, double value, bool metric,
                                                double metricFactor) {
    // The value is tested in the stored unit, feet or gallons; the rule's unit is changed after
    // the test and only for the message. rule is a by-value copy, so the caller's rule is
    // untouched. An empty result means the value was accepted.
    if (rule.accepts(value)) return std::nullopt;
    rule.unit = UnitConversion::scale(metricFactor);
    PropertyEditOutcome out;
    out.error = rule.refusal(value, metric);
    return out;
}

std::optional<PropertyEditOutcome> refusedLength(const InputRule& rule, double feet, bool metric) {
    return refusedValue(rule, feet, metric, MetrePerFoot);
}

PropertyEditOutcome negativeValue() {
    PropertyEditOutcome out;
    out.error = ProgramText(15026, QStringLiteral("Lengths and volumes cannot be negative."));
    return out;
}

} // namespace

// The outcome tells apart four ends: stored is set when the edit was written, error when the entry
// was refused, renamePump when the caller has to act, and none of these when the row is unknown,
// its pipe or fitting is absent or the choice is out of range. Checks come before assignments, so
// a refused value leaves the unit as it was. A notice can accompany a stored edit.
PropertyEditOutcome applyPropertyEdit(PipingUnit& unit, const QString& rowName, RowKind kind,
                                      const QVariant& value, bool metric, const FittingCatalogue& catalogue) {
    PropertyEditOutcome out;
    const int type = unit.unitType;
    auto is = [&](const QString& name, RowKind k) { return rowName == name && kind == k; };

    if (is(T(12400), RowKind::Text)) {
        unit.name = value.toString();
    } else if (is(T(12434), RowKind::Text)) {
        unit.groupName = value.toString();
    } else if (is(T(13156), RowKind::Bool)) {
        unit.isPreManifoldRunout = value.toBool();
    } else if (is(T(13155), RowKind::Bool)) {
        unit.isManifoldRunout = value.toBool();
    } else if (is(T(13117), RowKind::Bool)) {
        unit.isModuleRunout = value.toBool();
    } else if (is(T(13116), RowKind::Bool)) {
        unit.includesBalancingValve = value.toBool();
    } else if (is(T(2836), RowKind::Text)) {
        // The unit keeps its circulationPumpName; returning here leaves stored false and passes
        // the new name to the caller.
        out.renamePump = true;
        out.pumpName = value.toString();
        return out;
    } else if (is(pipeItemName(0, T(12400)), RowKind::Text) || is(pipeItemName(1, T(12400)), RowKind::Text)) {
        Pipe* pipe = rowPipe(unit, rowName == pipeItemName(0, T(12400)) ? 0 : 1);
        if (!pipe) return out;
        pipe->name = value.toString();
    } else {
        // Fitting rows: the first category whose caption the name holds.
        for (int c = 0; c < kFittingListCount; ++c) {
            const QString caption = fittingCategoryCaption(type, c);
            // An empty caption has to be skipped because contains would accept it for any row.
            // Past this test every path returns, so a fitting row never falls through to the pipe
            // rows.
            if (caption.isEmpty() || !rowName.contains(caption)) continue;
            const int hash = rowName.indexOf(u'#');
            if (hash < 0) return out;
            // Reads one or two digits: "#7 " gives 7 and slot 6, "#12" gives 12 and slot 11. With
            // no digit there is no slot to look up.
            const QString digits = rowName.mid(hash + 1, 2);
            int n = 0, used = 0;
            while (used < digits.size() && digits[used].isDigit())
                n = n * 10 + digits[used++].digitValue();
            if (used == 0) return out;
            const int index = n - 1;
            const QString prefix = fittingPrefix(type, c, index);
            // Rebuilding the prefix and comparing it proves that the caption opens the name and
            // that a space follows the number; what remains is the word that selects the field.
            if (!rowName.startsWith(prefix)) return out;
            const QString word = rowName.mid(prefix.size());
            if (c > unit.fittingList.ubound() || !unit.fittingList[c]) return out;
            PipeFittingList& list = *unit.fittingList[c];
            // "#0" gives index -1; slots beyond the count or the array, and empty ones, are turned
            // away as well.
            if (index < 0 || index >= list.fittingCount || index > list.fitting.ubound() ||
                !list.fitting[index])
                return out;
            PipeFitting& f = *list.fitting[index];
            const QString eqvWord = T(12407) + QStringLiteral(" (") + lengthLabel(metric) + u')';
            const QString volumeWord = T(12030) + QStringLiteral(" (") + volumeLabel(metric) + u')';
            if (word == T(12400) && kind == RowKind::Text) {
                f.name = value.toString();
            } else if (word == eqvWord && kind == RowKind::Text) {
                const auto v = readNumber(value);
                if (!v) return inputError();
                if (*v < 0) return negativeValue();
                // Entries come in the units on show and are converted before the limit test and
                // the assignment: 3.048 m becomes 10 ft.
                const double feet = metric ? *v / MetrePerFoot : *v;
                if (const auto refused = refusedLength(pipingInputRules().fittingLength, feet, metric))
                    return *refused;
                f.eqvLength = feet;
            } else if (word == volumeWord && kind == RowKind::Text) {
                const auto v = readNumber(value);
                if (!v) return inputError();
                if (*v < 0) return negativeValue();
                const double gallons = metric ? *v / LitrePerGallon : *v;
                if (const auto refused =
                        refusedValue(pipingInputRules().fittingVolume, gallons, metric, LitrePerGallon))
                    return *refused;
                f.volume = gallons;
            } else if (word == T(12404) && kind == RowKind::Choice) {
                const int entry = value.toInt();
                // totalFittingTypesCount + 1 is the length of fittingTypeChoices. Entry 1 stores
                // id -3 and entry 4 stores id 0, undoing the 4 added for the row.
                if (entry < 1 || entry > catalogue.totalFittingTypesCount + 1) return out;
                if (!chooseFittingType(f, static_cast<int16_t>(entry - 4), catalogue))
                    out.notice = T(kTextNotCovered);
                out.refreshRows << prefix + eqvWord << prefix + volumeWord;
            } else if (word == T(12120) && kind == RowKind::Choice) {
                const int entry = value.toInt();
                if (entry < 1 || entry > kPipeSizeEntries) return out;
                // The size is stored before the lookup, which is given only the fitting and the
                // catalogue. If the catalogue does not cover it, the size stays, stored is still
                // set and notice carries the message.
                f.pipeSize = static_cast<int16_t>(entry - 1);
                if (!applyFittingCatalogue(f, catalogue)) out.notice = T(kTextNotCovered);
                out.refreshRows << prefix + eqvWord << prefix + volumeWord;
            } else {
                return out;
            }
            out.stored = true;
            return out;
        }
        // Pipe rows.
        for (int p = 0; p < 2; ++p) {
            // Length, extra length, size and type are the pipe fields edited here. Pipe names were
            // handled above, and diameters, volumes and flow results match no test, so they end
            // unstored.
            Pipe* pipe = rowPipe(unit, p);
            if (!pipe) continue;
            const QString lengthRow =
                pipeItemName(p, T(12401)) + QStringLiteral(" (") + lengthLabel(metric) + u')';
            const QString extraRow = pipeItemName(p, T(12401) + QStringLiteral(", ") + T(12004)) +
                                     QStringLiteral(" (") + lengthLabel(metric) + u')';
            if (is(lengthRow, RowKind::Text) || is(extraRow, RowKind::Text)) {
                const auto v = readNumber(value);
                if (!v) return inputError();
                if (*v < 0) return negativeValue();
                const double feet = metric ? *v / MetrePerFoot : *v;
                const PipingInputRules rules = pipingInputRules();
                if (const auto refused = refusedLength(
                        rowName == lengthRow ? rules.pipeLength : rules.extraLength, feet, metric))
                    return *refused;
                // A new length changes the fluid volume, so the derived values and their rows are
                // renewed; the extra equivalent length changes only its own field.
                if (rowName == lengthRow) {
                    pipe->Length = feet;
                    updatePipeProperties(unit, p, metric, out);
                } else {
                    pipe->extraEqvLength = feet;
                }
                out.stored = true;
                return out;
            }
            if (is(pipeItemName(p, T(12403)), RowKind::Choice)) {
                const int entry = value.toInt();
                if (entry < 1 || entry > kPipeSizeEntries) return out;
                pipe->pipeSize = static_cast<int16_t>(entry - 1);
                // Only the pipe itself changes: each fitting keeps a pipeSize of its own, edited
                // in its own row.
                updatePipeProperties(unit, p, metric, out);
                out.stored = true;
                return out;
            }
            if (is(pipeItemName(p, T(12404)), RowKind::Choice)) {
                const int entry = value.toInt();
                // 39 is the number of entries typeChoices builds; the two must change together.
                if (entry < 1 || entry > 39) return out;
                pipe->pipeType = static_cast<int16_t>(entry - 1);
                updatePipeProperties(unit, p, metric, out);
                // A pipe's type is passed on to its fittings: lists 0 and 2 take it from the first
                // pipe, list 1 from the second. Their catalogue values are looked up again, so one
                // edit here can refresh many rows.
                if (p == 0) {
                    applyPipeTypeToFittings(unit, 0, pipe->pipeType, metric, catalogue, out);
                    applyPipeTypeToFittings(unit, 2, pipe->pipeType, metric, catalogue, out);
                } else {
                    applyPipeTypeToFittings(unit, 1, pipe->pipeType, metric, catalogue, out);
                }
                out.stored = true;
                return out;
            }
        }
        return out;
    }
    // Reached by the unit's own fields and the pipe names, which queue no rows to refresh.
    out.stored = true;
    return out;
}

} // namespace cvn::piping
