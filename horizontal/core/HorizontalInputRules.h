#pragma once
// The horizontal design's input rules: one rule per input (range in the units
// the design holds, the value a box puts in place of a refused entry, the
// input's name for messages and its unit conversion), and the layout rules
// that keep the trench, its pipes and the field consistent. The boxes, the
// file readers and the check before Calculate all use these.
#include "common/core/InputRules.h"
#include "horizontal/core/HorizontalDesign.h"
#include "horizontal/core/HorizontalInputs.h"
#include "horizontal/core/TrenchLengths.h" // MsgTrenchWidthModified

#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace cvn::hz {

// Where an input's value goes beyond the design, each place with a rule of
// its own: the loads window the design hands it to, and the zone file that
// keeps the design's zones.
enum class RoadStepKind { Loads, ZoneFile };
struct RoadStep {
    RoadStepKind kind;
    InputRule rule;
};
std::vector<RoadStep> roadBeyondDesign(HzInput input);

// Rules of the values the layout derives that the design file keeps: the
// energy slab's pipe lines (from the field width and the pipe spacing) and
// its pipe-side resistance (from the slab layer and the pipe).
InputRule slabPipeLinesRule();
InputRule slabPipeResistanceRule();

// ---- Layout rules ----
// The smallest trench depth (ft) that holds the pipe layers of the standard
// arrangements: (layers - 1) x the vertical separation; none for slinky loops.
std::optional<double> minimumTrenchDepth(const HorizontalDesign& d);
// The depth rule: a trench shallower than its layers need is deepened to the
// smallest depth. True when the depth changed ("Trench depth modified.").
bool applyDepthRule(HorizontalDesign& d);
// The smallest trench width (in) the arrangement, its pipes and the Offset
// need; 0 when any width will do.
double minimumTrenchWidth(const HorizontalDesign& d);
// The width rules: a trench narrower than its pipes need is widened. True when
// the width changed ("Trench width modified.").
bool applyWidthRules(HorizontalDesign& d);

// ---- Rules over two inputs, as an entry meets them ----
// A trench's depth holds its pipes' layers (minimumTrenchDepth: the trench
// depth, the pipes per trench, the vertical pipe separation), its width its
// pipes side by side (minimumTrenchWidth: the trench width, the horizontal
// pipe separation, a slinky's loop diameter, the Offset), and, where the
// field's width follows the trenches (not in fixed area mode), trenches lie
// their width and the horizontal pipe separation apart (the trench
// separation, the trench width, the horizontal pipe separation); an energy
// slab's two layers fit within its depth. An entry of `typed` (a value of
// `entry`) that would break one, the design with the entry given: why,
// naming the input typed and the other input of the rule with the value it
// holds (the box that refuses the entry says what it keeps); none when the
// design with the entry keeps every rule that `typed` takes part in. The
// other input is never moved to make room.
std::optional<QString> layoutEntryRefusal(const HorizontalDesign& withEntry, HzInput typed, double entry,
                                          bool metric = false);
// A choice (an arrangement, the Offset: `choice` names it) that would
// break one of them that the design `held` keeps, the design with the
// choice given: why, naming the choice and the input of the rule with the
// value it holds; none when the choice breaks none.
std::optional<QString> layoutChoiceRefusal(const HorizontalDesign& held, const HorizontalDesign& withChoice,
                                           const QString& choice, bool metric = false);

// ---- Values derived from the inputs, which the files keep ----
// What the layout makes of the inputs as they stand: a sized field's width
// (from the trench number and separation), a fixed field's trench number
// (from its width), the slab's pipe lines and pipe-side resistance (none
// where the mode derives no such value), and the input powers of the extra
// power page's pump, tower pump and fan (from shaft power and efficiency).
struct DerivedLayout {
    std::optional<double> fieldWidth, trenchNumber, slabPipeLines, slabPipeResistance;
    // A sized slab's pipe lines across the width its trenches give.
    std::optional<double> slabPipeLinesLaidOut;
    std::array<double, 3> inputPower{};
};
DerivedLayout derivedLayout(const HorizontalDesign& d);
// The first derived value the rule its file reads it by refuses, as a
// message naming the input that derives it; none when all pass.
std::optional<QString> derivedRefusal(const HorizontalDesign& d, bool metric = false);
// After a sized run: the field length found (the trenches' or the slab's
// pipe lines' length) past what the file holds, naming the trench number
// (the slab's field width) that shares the length out.
std::optional<QString> runLayoutRefusal(const HorizontalDesign& d, bool metric = false);

// ---- The check before Calculate ----
// The first input of the design (in the mode it is in) that its rule or a
// layout rule refuses, as a message; none when every input is usable.
std::optional<QString> inputRefusal(const HorizontalDesign& d, bool metric = false);
// The same for the rules of the single values only (no layout rule).
std::optional<QString> ruleRefusal(const HorizontalDesign& d, bool metric = false);

// A choice the window does not let go with another: a slinky arrangement
// in fixed area mode (choosing Fixed Area turns a slinky into arrangement 1
// and hides the slinky options), an energy slab in another arrangement than
// its one layer of pipes. Said naming both; none when the window could have
// made the design.
std::optional<QString> choiceRefusal(const HorizontalDesign& d);
// The pipes in a trench the window's box makes of an arrangement: one loop
// for a slinky (its box is disabled at 1), whole rows of its columns for the
// others (2, 4, 6 ... in two columns). None for an energy slab, whose pipe
// lines the layout gives.
std::optional<QString> pipesPerTrenchRefusal(const HorizontalDesign& d);
// What the pipes box stores of an entry: whole pipes, and for the column
// arrangements whole rows of columns, at least one row (3 in two columns is 2).
int pipesPerTrenchOfEntry(int configurationType, double entry);
// The Offset, which the window offers with neither a slinky nor an energy slab.
std::optional<QString> offsetRefusal(const HorizontalDesign& d);

// Message ids.
enum : int {
    MsgTrenchDepthModified = 16203, // "Trench depth modified."
    MsgTrenchTooShallow = 16204,    // Calculate: depth below what the layers need
    MsgTrenchTooNarrow = 16205,     // Calculate: width below what the pipes need
    MsgDerivedBeyondRule = 19320,   // an input makes a derived value leave its rule
};

} // namespace cvn::hz
