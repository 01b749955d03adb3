/*
 * Turns a piping network and its results into display texts: node captions, the review list, the
 * list of required pipes, the design summary and the circuit monitor. Values stay in US units in
 * the records and are converted as they are formatted, where the metric flag picks both the factor
 * and the unit's text id. Captions and review rows share pipeValue and address the display options
 * by position, so the order in displayOption, kValueTextIds, kMenuNames and PipeValue must agree.
 * The network is read throughout, except that building captions writes the units' displayName and
 * the nodes' text.
 */
#include "piping/core/PipingResultTexts.h"

#include "common/core/Format.h"
#include "common/core/Resources.h"
#include "common/core/Units.h"
#include "engineering/core/PipeDiameterList.h"

#include <algorithm>

namespace cvn::piping {

namespace {

using namespace cvn::units;

QString R(int id) {
    return GetResourceText(id);
}

// Stands in for a missing flow state, so a pipe without results reads as zero flow and zero drop.
// flowOf returns it by reference, which is why it has to live at namespace scope and not inside a
// function call.
const FlowInfo kNoFlow{};

const Pipe* pipeOf(const PipingUnit& unit, int p) {
    // The bounds are tested first because reading a checked array outside them raises an error. An
    // empty slot also gives null, so callers have one test for both cases. The pointer does not
    // own the pipe and is good while the unit holds it.
    if (!unit.pipeSection.contains(p)) return nullptr;
    return unit.pipeSection[p].get();
}

const FlowInfo& flowOf(const Pipe* pipe, int mode) {
    // The order of the three tests matters: the pipe must exist before its array is asked, and the
    // slot must be within bounds before it is read. An undimensioned array fails the second test.
    if (!pipe || !pipe->pipeFlowInfo.contains(mode) || !pipe->pipeFlowInfo[mode]) return kNoFlow;
    return *pipe->pipeFlowInfo[mode];
}

double modeValue(const ModeValues& values, int mode) {
    // A mode without a slot counts as 0 instead of raising an error, so the callers can pass the
    // mode on unchecked.
    return values.contains(mode) ? values[mode] : 0.0;
}

// The balancing valves of a GHX module runout, in list order (categories
// 0..fittingCategoryCount-1, fittings 0..fittingCount-1); none for any other unit.
std::vector<const PipeFitting*> balancingValves(const PipingUnit& unit) {
    std::vector<const PipeFitting*> valves;
    // Both flags must be set. A unit that includes a valve but is no module runout gives an empty
    // list, and its caption and review row then show no valve drop.
    if (!unit.includesBalancingValve || !unit.isModuleRunout) return valves;
    for (int c = 0; c < unit.fittingCategoryCount; ++c) {
        // Gaps are passed over here, whereas the volume and length sums of PipingUnit raise an
        // error on them: a caption can still be built for a partly filled unit.
        if (!unit.fittingList.contains(c) || !unit.fittingList[c]) continue;
        const PipeFittingList& list = *unit.fittingList[c];
        for (int j = 0; j < list.fittingCount; ++j) {
            if (!list.fitting.contains(j) || !list.fitting[j]) continue;
            if (list.fitting[j]->fittingTypeID == kBalancingValveFitting)
                valves.push_back(list.fitting[j].get());
        }
    }
    return valves;
}

double fittingPressureDrop(const PipeFitting& f, int mode) {
    // A valve whose flow state was not made for this mode reads as a drop of 0, so it still gets a
    // formatted value and not an empty text.
    if (!f.fittingFlowInfo.contains(mode) || !f.fittingFlowInfo[mode]) return 0;
    return f.fittingFlowInfo[mode]->pressureDrop;
}

QString sizeText(int size, bool metric) {
    if (size < 0 || size >= kCatalogueSizeCount) return {};
    // The size texts lie in consecutive ids, in two blocks: size 5 is text 12605 in English units
    // and 12655 in metric. An index outside the catalogue gives an empty text, as the sum would
    // otherwise land on an unrelated id.
    return R((metric ? 12650 : 12600) + size);
}

// The per-pipe values 1..9 of the caption and review order.
enum PipeValue { Size = 1, Type, Length, EqvLength, Flow, Velocity, Reynolds, Volume, PressureDrop };

// Formats one value of one pipe. `value` is the display position 1 to 9, which the callers pass
// straight from their loops, so a new entry in PipeValue also needs its place in the option
// tables. A missing pipe gives an empty cell, which keeps its column in the review list.
ResultCell pipeValue(const Pipe* pipe, int value, int mode, bool metric) {
    if (!pipe) return {};
    const FlowInfo& flow = flowOf(pipe, mode);
    switch (value) {
    case Size: {
        const QString t = sizeText(pipe->pipeSize, metric);
        // A size or type name is not a formatted number, so the same text serves both halves of
        // the cell.
        return {t, t};
    }
    case Type: {
        const QString t = modPipeDiameterList::GetPipeTypeName(pipe->pipeType);
        return {t, t};
    }
    case Length:
        return numberCell(metric ? pipe->Length * MetrePerFoot : pipe->Length, "###0.0",
                          R(metric ? 3306 : 3307));
    case EqvLength:
        return numberCell(metric ? pipe->extraEqvLength * MetrePerFoot : pipe->extraEqvLength, "###0.0",
                          R(metric ? 3306 : 3307));
    case Flow:
        // US gallons per minute become litres per second: 10 gpm times about 3.785 L per gallon,
        // divided by 60, shows as 0.63.
        return numberCell(metric ? flow.flowRate * LitrePerGallon / 60.0 : flow.flowRate, "###0.00",
                          R(metric ? 2873 : 3215));
    case Velocity:
        return numberCell(metric ? flow.velocity * MetrePerFoot : flow.velocity, "###0.00",
                          R(metric ? 12031 : 12032));
    case Reynolds:
        // The Reynolds number has no dimension, so it needs no conversion, and the empty unit
        // makes numberCell add nothing after the number.
        return numberCell(flow.reynoldsNumber, "###0", QString());
    case Volume:
        return numberCell(metric ? pipe->pipeFluidVolume * LitrePerGallon : pipe->pipeFluidVolume, "###0.0",
                          R(metric ? 12033 : 12034));
    case PressureDrop:
        return numberCell(metric ? flow.pressureDrop * KpaPerFtHead : flow.pressureDrop, "###0.0",
                          R(metric ? 11542 : 3411));
    default:
        return {};
    }
}

ResultCell headCell(double feet, bool metric) {
    return numberCell(metric ? feet * KpaPerFtHead : feet, "###0.0", R(metric ? 11542 : 3411));
}

// The balancing valve's drop: psi in English units, kPa in metric.
ResultCell valveCell(double feet, bool metric) {
    return numberCell(metric ? feet * KpaPerFtHead : feet * PsiPerFtHead, "###0.0",
                      R(metric ? 11542 : 11564));
}

bool kindShown(const PipingUnit& unit, const PipingDisplayOptions& o) {
    // Both kinds of pipe pair hang on the same switch. A unit type that is none of the three is
    // not shown, which leaves it a bare name as caption and no row in the review list.
    if (unit.unitType == CircuitUnit) return o.circuit;
    if (unit.unitType == PipePairUnit || unit.unitType == ReverseReturnPipePairUnit) return o.pipePair;
    return false;
}

QString pipeHeading(int n, int textId) {
    // n is the pipe number the user sees, 1 or 2, while the pipe slots count from 0: heading 1
    // stands over the values of slot 0 and heading 2 over those of slot 1.
    return R(12412) + QStringLiteral(" %1 ").arg(n) + R(textId);
}

// Indexed by display position, so entry 0 is a filler. Position 10 holds 0 because its text is
// joined from two resources in displayOptionText and in the review headers, not looked up here.
const int kValueTextIds[kDisplayValueCount + 1] = {0,     12403, 12404, 12401, 12407, 3213, 12007,
                                                   12073, 12030, 11545, 0,     13138, 12434};
// Same positions as kValueTextIds and the switch in displayOption. Moving a name here without
// moving the other two would make a menu entry switch a different value.
const char* const kMenuNames[kDisplayValueCount + 1] = {"",
                                                        "mnuDisplayPipeSize",
                                                        "mnuDisplayPipeType",
                                                        "mnuDisplayLength",
                                                        "mnuDisplayExtraEquivalentLength",
                                                        "mnuDisplayFlowRate",
                                                        "mnuDisplayVelocity",
                                                        "mnuDisplayReynoldsNumber",
                                                        "mnuDisplayVolume",
                                                        "mnuDisplayPressureDrop",
                                                        "mnuDisplayTotalBranchPressureDrop",
                                                        "mnuDisplayBalancingValvePressureDrop",
                                                        "mnuDisplayGroupName"};

QString fmt(double value, const char* pattern) {
    return Format(value, QString::fromLatin1(pattern));
}

} // namespace

ResultCell numberCell(double value, const char* pattern, const QString& unit) {
    // The value is formatted twice. The first text uses the locale Format takes by default, the
    // second the C locale, so its decimal sign is a point whatever the user's settings: 1234.5
    // with "###0.0" gives "1234.5" there. The unit is added to both.
    const QString p = QString::fromLatin1(pattern);
    QString shown = Format(value, p);
    QString file = Format(value, p, QLocale::c());
    if (!unit.isEmpty()) {
        shown += QLatin1Char(' ') + unit;
        file += QLatin1Char(' ') + unit;
    }
    return {shown, file};
}

QString displayOptionMenuName(int position) {
    // Positions run from 1, so 0 is refused along with anything above the count, which also keeps
    // the index inside the name table.
    if (position < 1 || position > kDisplayValueCount) return {};
    return QString::fromLatin1(kMenuNames[position]);
}

QString displayOptionText(int position) {
    if (position < 1 || position > kDisplayValueCount) return {};
    if (position == 10) return R(12124) + QLatin1Char(' ') + R(11545);
    return R(kValueTextIds[position]);
}

// Hands out a pointer to the switch itself, so a caller can read or flip an option without knowing
// its field. The pointer goes into `o` and is good as long as that object lives. A position
// outside 1 to 12 gives null.
bool* displayOption(PipingDisplayOptions& o, int position) {
    switch (position) {
    case 1:
        return &o.pipeSize;
    case 2:
        return &o.pipeType;
    case 3:
        return &o.length;
    case 4:
        return &o.eqvLength;
    case 5:
        return &o.flowRate;
    case 6:
        return &o.velocity;
    case 7:
        return &o.reynoldsNumber;
    case 8:
        return &o.volume;
    case 9:
        return &o.pressureDrop;
    case 10:
        return &o.totalBranchPressureDrop;
    case 11:
        return &o.balancingValvePressureDrop;
    case 12:
        return &o.groupName;
    default:
        return nullptr;
    }
}

bool displayOptionValue(const PipingDisplayOptions& options, int position) {
    // displayOption needs an object it may hand out writable pointers to, so a const caller's
    // options are copied and read from the copy. An unknown position reads as switched off.
    PipingDisplayOptions copy = options;
    const bool* b = displayOption(copy, position);
    return b && *b;
}

bool* displayOptionByMenuName(PipingDisplayOptions& o, const QString& menuName) {
    // The value entries are found by their position in the name table, starting at 1 to pass over
    // the filler. The switches below have no position, since they choose unit kinds, pipes or
    // modes of working and not a value to print, so they are matched one by one. A name that
    // matches nothing gives null.
    for (int i = 1; i <= kDisplayValueCount; ++i)
        if (menuName == QLatin1String(kMenuNames[i])) return displayOption(o, i);
    if (menuName == QLatin1String("mnuDisplayPipePair")) return &o.pipePair;
    if (menuName == QLatin1String("mnuDisplayCircuit")) return &o.circuit;
    if (menuName == QLatin1String("mnuDisplaySupply")) return &o.supply;
    if (menuName == QLatin1String("mnuDisplayReturn")) return &o.ret;
    if (menuName == QLatin1String("mnuDisplayMultiSelect")) return &o.multiSelect;
    if (menuName == QLatin1String("mnuDisplayReview")) return &o.review;
    if (menuName == QLatin1String("mnuRemoveUnits")) return &o.removeUnits;
    return nullptr;
}

// ---- Node captions ----

QString PipingElementCaption(PipingUnit& unit, const PipingDisplayOptions& o, int mode, bool metric) {
    if (!kindShown(unit, o)) {
        unit.displayName = unit.name;
        return unit.displayName;
    }
    const QString separator = QStringLiteral("     |");
    // The caption grows from the name and a bar. With length chosen for both pipes, 100 ft each
    // and "ft" as the unit text, "100.0 ft | (100.0 ft) | " follows the bar after a space.
    // Parentheses mark the return pipe, square brackets the branch drop and asterisks the
    // balancing valve.
    unit.displayName = unit.name + separator;
    const Pipe* p1 = pipeOf(unit, 0);
    const Pipe* p2 = pipeOf(unit, 1);
    // Stops at 11: position 12, the group name, is a column of the review list and has no part in
    // the caption.
    for (int k = 1; k <= 11; ++k) {
        if (!displayOptionValue(o, k)) continue;
        QString s;
        if (k <= 9) {
            if (o.supply) s = pipeValue(p1, k, mode, metric).text + QStringLiteral(" | ");
            // Appends, because the supply text may already be in s. With the return pipe alone
            // chosen, s is still empty and the caption starts at the parenthesis.
            if (o.ret) s += QLatin1Char('(') + pipeValue(p2, k, mode, metric).text + QStringLiteral(") | ");
        } else if (k == 10) {
            s = QLatin1Char('[') + headCell(modeValue(unit.branchTotalPressureDrop, mode), metric).text +
                QStringLiteral("] | ");
        } else {
            // The last valve in list order is the one shown.
            for (const PipeFitting* f : balancingValves(unit))
                s = QStringLiteral("** ") + valveCell(fittingPressureDrop(*f, mode), metric).text +
                    QStringLiteral(" ** | ");
        }
        // s is empty for a pipe value when neither supply nor return is chosen. Positions 1 to 4
        // then set the caption back to the bare name. Nothing but the bar is lost by that, as no
        // earlier position can have added text in this case, and a later branch or valve drop
        // follows the name directly.
        if (!s.isEmpty())
            unit.displayName += QLatin1Char(' ') + s;
        else if (k <= 4)
            unit.displayName = unit.name;
    }
    // No chosen value produced a text, for instance with all options off, so the node shows the
    // name without a dangling bar.
    if (unit.displayName == unit.name + separator) return unit.name;
    return unit.displayName;
}

void DisplayPipingElementNames(PipingNetwork& network, const PipingDisplayOptions& options, int mode,
                               bool metric) {
    // Each caption depends on its own unit only: the nodes are visited as
    // stored, without a lookup per key.
    const QHash<QString, PipingUnit*> units = network.unitsByKey();
    network.tree.forEachNode([&](const QString& key, PipingTreeNode& node) {
        // A node whose key has no unit keeps the text it has.
        if (PipingUnit* unit = units.value(key, nullptr))
            node.text = PipingElementCaption(*unit, options, mode, metric);
    });
}

// ---- Review list ----

ResultTable ReviewListTable(const PipingNetwork& network, const PipingDisplayOptions& o, int mode,
                            bool metric) {
    // Headers and row cells are built by two separate runs over the same options in the same
    // order: name, group name, pipe values, branch drop, valve drop. A change to one run must be
    // made in the other, or values land under the wrong heading. With group name, both pipes and
    // three pipe values chosen there are 1 + 1 + 3 * 2 = 8 columns.
    ResultTable table;
    table.headers << R(12400);
    if (o.groupName) table.headers << R(12434);
    for (int k = 1; k <= 9; ++k) {
        if (!displayOptionValue(o, k)) continue;
        if (o.supply) table.headers << pipeHeading(1, kValueTextIds[k]);
        if (o.ret) table.headers << pipeHeading(2, kValueTextIds[k]);
    }
    if (o.totalBranchPressureDrop) table.headers << R(12124) + QLatin1Char(' ') + R(11545);
    if (o.balancingValvePressureDrop) table.headers << R(13138);

    const QHash<QString, PipingUnit*> units = network.unitsByKey();
    // Rows follow the order of the tree's keys, not that of the unit list, so a unit without a
    // node gets no row.
    for (const QString& key : network.tree.keys()) {
        const PipingUnit* unit = units.value(key, nullptr);
        if (!unit || !kindShown(*unit, o)) continue;
        ResultRow row;
        row.key = key;
        row.image = network.tree.node(key).image;
        row.cells.push_back({unit->name, unit->name});
        if (o.groupName) row.cells.push_back({unit->groupName, unit->groupName});
        for (int k = 1; k <= 9; ++k) {
            if (!displayOptionValue(o, k)) continue;
            if (o.supply) row.cells.push_back(pipeValue(pipeOf(*unit, 0), k, mode, metric));
            if (o.ret) row.cells.push_back(pipeValue(pipeOf(*unit, 1), k, mode, metric));
        }
        if (o.totalBranchPressureDrop)
            row.cells.push_back(headCell(modeValue(unit->branchTotalPressureDrop, mode), metric));
        if (o.balancingValvePressureDrop) {
            // The first valve in list order is the one listed.
            const auto valves = balancingValves(*unit);
            // A unit without a valve gets an empty cell and not a zero, which would read as a
            // calculated drop. The cell has to be there so that the row is as long as the header.
            row.cells.push_back(valves.empty()
                                    ? ResultCell{}
                                    : valveCell(fittingPressureDrop(*valves.front(), mode), metric));
        }
        table.rows.push_back(std::move(row));
    }
    return table;
}

int reviewSortColumn(const PipingDisplayOptions& options) {
    // The group name, when shown, is the second column, right after the unit name, so this must
    // change if the order of columns in ReviewListTable does.
    return options.groupName ? 1 : 0;
}

// ---- List of required pipes ----

double RequiredPipes::totalLength() const {
    double sum = 0;
    for (const auto& l : lengths)
        for (double v : l)
            sum += v;
    return sum;
}

RequiredPipes CalculateRequiredPipes(const PipingNetwork& network) {
    // Three parallel lists: types[i] owns sizes[i] and lengths[i], and sizes[i][j] goes with
    // lengths[i][j]. Types and sizes stand in the order they are first met. Two units with pipes
    // of one type and size, 100 ft twice and 50 ft twice, end up as a single entry of 300 ft.
    RequiredPipes r;
    for (const PipingUnitPtr& unit : network.pipingUnits) {
        if (!unit) continue;
        for (int p = 0; p < 2; ++p) {
            const Pipe* pipe = pipeOf(*unit, p);
            if (!pipe) continue;
            auto t = std::find(r.types.begin(), r.types.end(), pipe->pipeType);
            if (t == r.types.end()) {
                // All three lists grow together, which keeps index i valid in each of them.
                r.types.push_back(pipe->pipeType);
                r.sizes.emplace_back();
                r.lengths.emplace_back();
                // push_back may move the elements and so invalidate t, hence the fresh iterator to
                // the new last entry. The same goes for z below.
                t = r.types.end() - 1;
            }
            const size_t i = size_t(t - r.types.begin());
            auto z = std::find(r.sizes[i].begin(), r.sizes[i].end(), pipe->pipeSize);
            if (z == r.sizes[i].end()) {
                r.sizes[i].push_back(pipe->pipeSize);
                r.lengths[i].push_back(0.0);
                z = r.sizes[i].end() - 1;
            }
            // Adds the plain Length. The extra equivalent length stands for resistance, not for
            // pipe to be supplied, and stays out.
            r.lengths[i][size_t(z - r.sizes[i].begin())] += pipe->Length;
        }
    }
    return r;
}

ResultTable RequiredPipesTable(const RequiredPipes& pipes, bool metric) {
    ResultTable table;
    // The length's unit stands in the heading, so the cells below are formatted with an empty
    // unit.
    table.headers << R(12404) << R(12403)
                  << R(12401) + QStringLiteral(" (") + R(metric ? 3306 : 3307) + QLatin1Char(')');
    for (size_t i = 0; i < pipes.types.size(); ++i)
        for (size_t j = 0; j < pipes.sizes[i].size(); ++j) {
            ResultRow row;
            const QString type = modPipeDiameterList::GetPipeTypeName(pipes.types[i]);
            const QString size = modPipeDiameterList::GetPipeSizeName(pipes.sizes[i][j]);
            // Sums are kept in feet and converted once here, after adding up, so no rounding of
            // single pipes enters the total.
            const double length = pipes.lengths[i][j] * (metric ? MetrePerFoot : 1.0);
            row.cells = {{type, type}, {size, size}, numberCell(length, "###0.0", QString())};
            table.rows.push_back(std::move(row));
        }
    return table;
}

// ---- Summary ----

int pumpingPowerStars(double s) {
    // A score of 0 means there is no result and earns no star. Otherwise a lower score earns more,
    // and a value exactly on a limit falls on the better side: 15 gives 2 stars, 7.5 gives 4 and 5
    // gives 5.
    if (s == 0) return 0;
    if (s > 15) return 1;
    if (s > 10) return 2;
    if (s > 7.5) return 3;
    if (s > 5) return 4;
    return 5;
}

namespace {

// The summary's units: circuits with their length, and GHX modules,
// manifolds and pre-manifolds.
void countUnits(PipingSummary& sum, const PipingNetwork& net) {
    for (const PipingUnitPtr& u : net.pipingUnits) {
        if (!u) continue;
        // Circuits add the Length of both their pipes. The runout flags are tested one by one, so
        // a pipe pair with two flags counts in two places, and a reverse-return pair counts in
        // none.
        if (u->unitType == CircuitUnit) {
            ++sum.includedCircuitNumber;
            for (int p = 0; p < 2; ++p)
                if (const Pipe* pipe = pipeOf(*u, p)) sum.includedCircuitLength += pipe->Length;
        } else if (u->unitType == PipePairUnit) {
            if (u->isModuleRunout) ++sum.moduleCount;
            if (u->isManifoldRunout) ++sum.manifoldCount;
            if (u->isPreManifoldRunout) ++sum.preManifoldCount;
        }
    }
}

// The summary's captions, in the window's units, for flow mode `m`.
void setCaptions(PipingSummary& sum, const PipingDesign& design, const SummaryState& state, int m) {
    // Labels are keyed by control name, and a later set replaces text and colour. Captions
    // therefore go in first and values may overwrite them. `m` must already be within 0 to 2, as
    // it is added to a text id to name the flow mode: mode 2 reads text 13150.
    auto& L = sum.labels;
    auto set = [&L](const QString& name, const QString& text, ResultColour c = ResultColour::Neutral) {
        L[name] = SummaryLabel{text, c};
    };
    const bool metric = state.metric;
    const QString dashes = QStringLiteral("--");
    // Overview: tab captions and fixed captions.
    set(QStringLiteral("SSTab1_0"), R(13055));
    set(QStringLiteral("SSTab1_1"), R(13056));
    set(QStringLiteral("lblPipeList"), R(13058));
    set(QStringLiteral("cmdGetQuote"), R(13059));
    set(QStringLiteral("lblSystemSummary"), R(13038));
    set(QStringLiteral("lblResultsNumberofCircuits_0"), R(3104));
    set(QStringLiteral("lblIncludedBalancingValves_3"), R(13154) + QLatin1Char(':'));
    set(QStringLiteral("lblResultsSystemFluidType_0"), R(11018) + QLatin1Char(' ') + R(2223));
    set(QStringLiteral("lblResultsReynoldsRange_0"), R(13043) + QLatin1Char(':'));
    set(QStringLiteral("lblResultsBalancingValves_0"), R(13045));
    // Ends with its bracket still open. Both branches of the label below close it, the one with
    // balancing valves after adding a second part.
    const QString purging =
        R(13042) + QLatin1Char(' ') + R(13041) + QStringLiteral(" (") + R(13010) + R(2224);
    set(QStringLiteral("lblFlushingPerformance"),
        design.balancingValvesIncluded
            ? purging + QStringLiteral(" / ") + R(13116) + QLatin1Char(' ') + R(1005) + QLatin1Char(')')
            : purging + QLatin1Char(')'));
    set(QStringLiteral("lblPowerConsumption"), R(4236) + QLatin1Char(' ') + R(13041));
    set(QStringLiteral("lblDesignScore_0"), R(16902) + QLatin1Char(':'));
    set(QStringLiteral("lblSystem"), R(11018));
    set(QStringLiteral("lblGHXModules"), R(12466));
    set(QStringLiteral("lblOperations"), R(13147) + QStringLiteral(" - ") + R(13148 + m));
    set(QStringLiteral("lblIncludedBalancingValves_0"), R(design.balancingValvesIncluded ? 13152 : 13153));
    set(QStringLiteral("lblNumberofGHXModules_0"),
        R(13060) + QStringLiteral(" | ") + R(13061) + QStringLiteral(" | ") + R(13157) + QLatin1Char(':'));
    set(QStringLiteral("lblResultsRecFlowRate_1"), dashes, ResultColour::DarkRed);
    set(QStringLiteral("lblResultsSystemFluidType_1"), state.fluidName);
    set(QStringLiteral("lblResultsSystemFluidType_2"),
        QStringLiteral(" (") + fmt(design.fluid.percentAntifreeze, "##0.0") + QStringLiteral("%)"));
    // The starting state of the stars, which a window without units keeps. BuildPipingSummary
    // replaces it once there are units to score.
    sum.goldStars = 0;
    sum.greyStars = true;

    // Results: unit captions.
    const QString len = R(metric ? 3306 : 3307);
    // These endings bring their own leading space and colon, so a caption is the resource text
    // plus one of them and needs no further punctuation.
    const QString kpa = QStringLiteral(" (") + R(11542) + QStringLiteral("):");
    const QString ftHd = QLatin1Char(' ') + R(13048) + QLatin1Char(':');
    const QString hp = QStringLiteral(" (") + R(metric ? 2605 : 2606) + QStringLiteral("):");
    set(QStringLiteral("lblResultsTotalPipeLength_0"),
        R(5008) + QStringLiteral(" (") + len + QStringLiteral("):"));
    set(QStringLiteral("lblResultsTotalPipeLength_2"),
        R(13057) + QStringLiteral(" (") + len + QStringLiteral("):"));
    set(QStringLiteral("lblResultsLongestFlowPath_0"),
        R(13039) + QStringLiteral(" (") + len + QStringLiteral("):"));
    set(QStringLiteral("lblResultsSystemFluidVolume_0"),
        R(11018) + QLatin1Char(' ') + R(12076) + QStringLiteral(" (") + R(metric ? 11127 : 11126) +
            QStringLiteral("):"));
    set(QStringLiteral("lblResultsSystemFlowRate_0"), R(metric ? 13053 : 2121));
    set(QStringLiteral("lblResultsSystemPressureDrop_0"),
        R(11018) + QLatin1Char(' ') + R(11545) + (metric ? kpa : ftHd));
    set(QStringLiteral("lblResultsSystemPressureDrop_2"), R(13054) + (metric ? kpa : ftHd));
    set(QStringLiteral("lblResultsPurgeFlowRate_0"),
        R(12053) + (metric ? QStringLiteral(" (") + R(2873) + QStringLiteral("):")
                           : QLatin1Char(' ') + R(9206) + QLatin1Char(':')));
    set(QStringLiteral("lblResultsPurgePressureDrop_0"), R(13046) + (metric ? kpa : ftHd));
    set(QStringLiteral("lblTotalCircPumpPower_0"), R(12201) + hp);
    set(QStringLiteral("lblRequiredPurgePumpPower_0"), R(13158) + hp);
    set(QStringLiteral("lblPeakLoad_0"), R(metric ? 2113 : 2114));
}

// The values of a window without units.
void setEmptyValues(PipingSummary& sum) {
    // Must run after setCaptions, because it replaces the fluid name and the antifreeze percentage
    // that setCaptions takes from the design.
    auto& L = sum.labels;
    auto set = [&L](const QString& name, const QString& text, ResultColour c = ResultColour::Neutral) {
        L[name] = SummaryLabel{text, c};
    };
    const QString dashes = QStringLiteral("--");
    set(QStringLiteral("lblResultsSystemFluidType_1"), R(2224));
    set(QStringLiteral("lblResultsSystemFluidType_2"), QString());
    set(QStringLiteral("lblNumberofGHXModules_1"), QStringLiteral("0 | 0 | 0"));
    set(QStringLiteral("lblResultsNumberofCircuits_1"), QStringLiteral("0"));
    set(QStringLiteral("lblResultsReynoldsRange_1"), QStringLiteral("0"), ResultColour::Within);
    set(QStringLiteral("lblResultsReynoldsRange_2"), QString(), ResultColour::Within);
    set(QStringLiteral("lblDesignScore_1"), dashes);
    set(QStringLiteral("lblResultsBalancingValves_1"), dashes);
    const QString zero = QStringLiteral("0");
    for (const char* name :
         {"lblResultsTotalPipeLength_1", "lblResultsTotalPipeLength_3", "lblResultsLongestFlowPath_1",
          "lblResultsSystemFluidVolume_1", "lblResultsSystemPressureDrop_1", "lblResultsSystemFlowRate_1",
          "lblResultsPurgeFlowRate_1", "lblResultsPurgePressureDrop_1", "lblResultsPurgeFlowRate_2",
          "lblResultsPurgePressureDrop_2", "lblTotalCircPumpPower_1", "lblRequiredPurgePumpPower_1"})
        set(QLatin1String(name), zero);
    set(QStringLiteral("lblResultsSystemPressureDrop_3"), zero);
    set(QStringLiteral("lblResultsRecFlowRate_1"), dashes, ResultColour::DarkRed);
    set(QStringLiteral("lblPeakLoad_1"), QStringLiteral("0.0"));
}

} // namespace

PipingSummary BuildPipingSummary(const PipingDesign& design, const SummaryState& state) {
    PipingSummary sum;
    auto& L = sum.labels;
    auto set = [&L](const QString& name, const QString& text, ResultColour c = ResultColour::Neutral) {
        L[name] = SummaryLabel{text, c};
    };
    const PipingNetwork& net = design.network;
    // Brings a mode outside the three flow modes to the nearest one, 3 to 2 and -1 to 0. From here
    // on m can index the per-mode results and be cast to size_t without a further check.
    const int m = std::clamp(state.mode, 0, kFlowModeCount - 1);
    const bool purge = m == PurgeFlowMode;
    const bool metric = state.metric;
    // Default results that take the place of missing or unavailable ones, so the code below reads
    // `res` without testing for null. `res` may refer to this object, which therefore has to stay
    // in scope to the end of the function.
    const HydraulicResults none{};
    const bool calculated = state.results && state.results->available;
    const HydraulicResults& res = calculated ? *state.results : none;
    const AnalyticInputs& a = design.analytic;
    const QString na = R(6588);
    const QString dashes = QStringLiteral("--");

    countUnits(sum, net);
    setCaptions(sum, design, state, m);

    const double lengthFactor = metric ? MetrePerFoot : 1.0;
    const double headFactor = metric ? KpaPerFtHead : 1.0;
    const double flowFactor = metric ? LitrePerGallon / 60.0 : 1.0;
    const double powerFactor = metric ? KwPerHp : 1.0;

    // Comes after the captions, so an empty window is still fully labelled, and before anything
    // that needs a first unit.
    if (net.pipingUnitCount() < 1) {
        // An empty window.
        setEmptyValues(sum);
        return sum;
    }

    // Counts and Reynolds range.
    set(QStringLiteral("lblNumberofGHXModules_1"),
        fmt(sum.moduleCount, "###0") + QStringLiteral(" | ") + fmt(sum.manifoldCount, "###0") +
            QStringLiteral(" | ") + fmt(sum.preManifoldCount, "###0"));
    set(QStringLiteral("lblResultsNumberofCircuits_1"), fmt(sum.includedCircuitNumber, "###0"));
    auto reynoldsColour = [&a](double re) {
        // The limits themselves are allowed: with a minimum of 2500, a value of 2500 is Within and
        // 2499 is Beyond.
        return re > a.maxReynoldsNumber || re < a.minReynoldsNumber ? ResultColour::Beyond
                                                                    : ResultColour::Within;
    };
    if (purge) {
        set(QStringLiteral("lblResultsReynoldsRange_1"), na);
        set(QStringLiteral("lblResultsReynoldsRange_2"), QString());
    } else {
        const double lo = res.minCircuitReynoldsNumber[size_t(m)];
        const double hi = res.maxCircuitReynoldsNumber[size_t(m)];
        set(QStringLiteral("lblResultsReynoldsRange_1"), fmt(lo, "###0"), reynoldsColour(lo));
        set(QStringLiteral("lblResultsReynoldsRange_2"), QStringLiteral(" <--> ") + fmt(hi, "###0"),
            reynoldsColour(hi));
    }
    set(QStringLiteral("lblResultsBalancingValves_1"), dashes);

    // Pumping power score.
    const double score = res.pumpPowerPer100Tons[size_t(m)];
    // A score of 0 stands for no result, and purging is not scored. Both cases show the
    // not-available text, no gold stars and no grey ones either.
    if (score != 0 && !purge) {
        sum.goldStars = pumpingPowerStars(score);
        set(QStringLiteral("lblDesignScore_1"), fmt(score, "###0.0"));
    } else {
        sum.goldStars = 0;
        sum.greyStars = false;
        set(QStringLiteral("lblDesignScore_1"), na);
    }

    // Values, from the first root's unit.
    const PipingUnit* root = nullptr;
    // The first root's branch totals add its own part to its child part, so one unit yields the
    // system values. If the tree has no root, or its key leads to no unit, the first unit in the
    // list is used. That slot may be empty, which is why root is tested again below.
    if (!net.tree.rootKeys().isEmpty()) root = net.unitByKey(net.tree.rootKeys().first());
    if (!root) root = net.pipingUnits.front().get();
    // An uncalculated network shows zeros rather than totals of an earlier layout.
    const double pipeLength = calculated && root ? root->branchTotalPipeOnlyLength : 0.0;
    const double volume = calculated && root ? root->branchTotalFluidVolume : 0.0;
    const double systemHead = calculated && root ? modeValue(root->branchTotalPressureDrop, m) : 0.0;
    // Taken from the results and not from the root's record, so it needs no test of `calculated`:
    // without results it comes from the default object.
    const double moduleHead = res.maxModulePressureDrop[size_t(m)];
    set(QStringLiteral("lblResultsTotalPipeLength_1"), fmt(pipeLength * lengthFactor, "###0.0"));
    set(QStringLiteral("lblResultsTotalPipeLength_3"),
        fmt(res.totalCircuitPipeLength * lengthFactor, "###0.0"));
    set(QStringLiteral("lblResultsLongestFlowPath_1"), dashes);
    set(QStringLiteral("lblResultsSystemFluidVolume_1"),
        fmt(volume * (metric ? LitrePerGallon : 1.0), "###0.0"));
    // Circulation values do not apply while purging and are marked as not available. The purge
    // values further down do not depend on this branch but on whether the results hold a purge
    // flow.
    if (purge) {
        set(QStringLiteral("lblResultsSystemPressureDrop_1"), na);
        set(QStringLiteral("lblResultsSystemPressureDrop_3"), na);
        set(QStringLiteral("lblResultsSystemFlowRate_1"), na);
        set(QStringLiteral("lblTotalCircPumpPower_1"), na);
    } else {
        set(QStringLiteral("lblResultsSystemPressureDrop_1"), fmt(systemHead * headFactor, "###0.0"));
        set(QStringLiteral("lblResultsSystemPressureDrop_3"), fmt(moduleHead * headFactor, "###0.0"),
            moduleHead > a.maxGHXPressureDrop ? ResultColour::Beyond : ResultColour::Within);
        set(QStringLiteral("lblResultsSystemFlowRate_1"), fmt(design.flowRate[m] * flowFactor, "###0.0"));
        set(QStringLiteral("lblTotalCircPumpPower_1"),
            fmt(res.systemPumpPower[size_t(m)] * powerFactor, "###0.00"));
    }
    // Purging: the whole system, then the GHX module that purges slowest,
    // which the purge limits apply to.
    // A run of another mode than purging works out no purge values (the
    // system purge flow of a purge run is the purge flow, never 0): dashes,
    // not zeros dressed as results.
    if (res.systemPurgeFlowRate == 0.0) {
        for (const char* name :
             {"lblResultsPurgeFlowRate_1", "lblResultsPurgePressureDrop_1", "lblResultsPurgeFlowRate_2",
              "lblResultsPurgePressureDrop_2", "lblRequiredPurgePumpPower_1"})
            set(QLatin1String(name), dashes);
    } else {
        set(QStringLiteral("lblResultsPurgeFlowRate_1"), fmt(res.systemPurgeFlowRate * flowFactor, "###0.0"),
            ResultColour::Black);
        set(QStringLiteral("lblResultsPurgePressureDrop_1"),
            fmt(res.systemPurgePressureDrop * headFactor, "###0.0"), ResultColour::Black);
        set(QStringLiteral("lblResultsPurgeFlowRate_2"), fmt(res.purgeFlowRate * flowFactor, "###0.0"),
            res.purgeFlowRate > a.maxPurgeFlowRate ? ResultColour::Beyond : ResultColour::Within);
        set(QStringLiteral("lblResultsPurgePressureDrop_2"),
            fmt(res.purgePressureDrop * headFactor, "###0.0"),
            res.purgePressureDrop > a.maxPurgePressureDrop ? ResultColour::Beyond : ResultColour::Within);
        set(QStringLiteral("lblRequiredPurgePumpPower_1"), fmt(res.purgePumpPower * powerFactor, "###0.00"));
    }
    set(QStringLiteral("lblPeakLoad_1"), fmt(a.peakLoad * (metric ? KwPerKbtuh : 1.0), "###0.0"));
    // Has to stay behind the last set, which would replace the colour again. Only the colour of
    // the listed labels changes, their text stays. Unit counts and peak load are not listed, as
    // they are taken from the present design and cannot lag behind it. Without results there is
    // nothing to mark, whatever state.stale says.
    if (calculated && state.stale) {
        // Results of earlier inputs: the numbers stay, marked as out of date.
        for (const char* name :
             {"lblResultsTotalPipeLength_1", "lblResultsTotalPipeLength_3", "lblResultsSystemFluidVolume_1",
              "lblResultsSystemPressureDrop_1", "lblResultsSystemPressureDrop_3",
              "lblResultsSystemFlowRate_1", "lblTotalCircPumpPower_1", "lblResultsPurgeFlowRate_1",
              "lblResultsPurgePressureDrop_1", "lblResultsPurgeFlowRate_2", "lblResultsPurgePressureDrop_2",
              "lblRequiredPurgePumpPower_1", "lblResultsReynoldsRange_1", "lblResultsReynoldsRange_2",
              "lblDesignScore_1"})
            L[QLatin1String(name)].colour = ResultColour::Stale;
        sum.stale = true;
    }
    return sum;
}

// ---- Circuit monitor ----

CircuitMonitorTexts circuitMonitorTexts(const CircuitMonitor& monitor, bool metric) {
    CircuitMonitorTexts t;
    const double f = metric ? MetrePerFoot : 1.0;
    t.lengthHeading = R(12104) + QStringLiteral(" (") + R(metric ? 3306 : 3307) + QStringLiteral("):");
    // Entry 0 is the length and entry 1 the number of circuits, in `included` as in `remaining`.
    t.included[0] = {fmt(monitor.includedCircuitLength * f, "###0.0"), ResultColour::Black};
    t.included[1] = {fmt(monitor.includedCircuitNumber, "###0"), ResultColour::Black};
    // The sign is tested on the value in feet, which the conversion does not change. Nothing left
    // over is still Black; a remainder of -12.5 ft shows in metric as -3.8 and in the Beyond
    // colour, meaning more length is included than there was to place.
    t.remaining[0] = {fmt(monitor.remainingCircuitLength * f, "###0.0"),
                      monitor.remainingCircuitLength >= 0 ? ResultColour::Black : ResultColour::Beyond};
    t.remaining[1] = {fmt(monitor.remainingCircuitNumber, "###0"),
                      monitor.remainingCircuitNumber < 0 ? ResultColour::Beyond : ResultColour::Black};
    return t;
}

} // namespace cvn::piping
