#pragma once
// Whether a run keeps its fluid liquid. The freezing point of a design's
// fluid at its concentration comes from the fluid tables (the freezing points
// of the fluid page's list and the antifreeze percent the tables give each of
// them), the same table the fluid pages and the piping system builder choose
// a concentration from; a run whose fluid temperatures would go below it is
// refused, naming the fluid, its freezing point and what to change.

#include <QString>
#include <optional>
#include <vector>

namespace cvn {

struct InputRule;

// A design's fluid as its fluid page holds it.
struct FluidAtConcentration {
    int fluidType = 0;   // 0 Water .. 6 Calcium Chloride, 7 a fluid named by the designer
    QString name;        // as the fluid list shows it
    double percent = 0;  // antifreeze concentration, percent
    bool byWeight = true; // else by volume
    // The antifreeze's specific gravity as the page last set it: the basis
    // of a brine's percent by volume (the glycols and alcohols have their own).
    double specificGravity = 0;
};

// The antifreeze's percent by weight; none where a percent by volume has no
// specific gravity to convert with.
std::optional<double> percentByWeightOf(const FluidAtConcentration& f);

// The freezing point (F) of the fluid by the tables: 32 for water and for an
// antifreeze at 0 %; else straight between the neighbouring entries of the
// freezing point list by concentration. None where the tables cannot tell: a
// fluid named by the designer, or a solution stronger than the table's
// strongest, whose freezing point lies below the list's lowest (5 F) by an
// amount the tables do not give.
std::optional<double> freezingPointF(const FluidAtConcentration& f);

// A fluid temperature a run shows or uses.
struct FluidTemperature {
    QString what;  // its name in the message ("Heat pump outlet temperature (heating)")
    double valueF; // F
};

// The run that takes the fluid below its freezing point, refused: the lowest
// such temperature, with the fluid (its concentration too), its freezing
// point, and what to change (`change`, a sentence naming the inputs),
// temperatures shown by the units of `temperature`. None while every
// temperature stays at or above the freezing point, or where the tables give
// the fluid none.
std::optional<QString> frozenFluidRefusal(const FluidAtConcentration& f,
                                          const std::vector<FluidTemperature>& temperatures,
                                          const QString& change, const InputRule& temperature, bool metric);

// The fluid as the refusal names it: "Water", or "Propylene Glycol 20.0% by
// Weight".
QString fluidWithConcentration(const FluidAtConcentration& f);

// A temperature as the refusal shows it: one decimal and the rule's unit.
QString fluidTemperatureText(double valueF, const InputRule& temperature, bool metric);

} // namespace cvn
