#pragma once
// Whether a run keeps its fluid liquid. The freezing point of a design's
// fluid at its concentration comes from the fluid tables (the freezing points
// of the fluid page's list and the antifreeze percent the tables give each of
// them), the same table the fluid pages and the piping system builder choose
// a concentration from. A run whose fluid temperatures go below it says so,
// naming the fluid, its freezing point and what to change: the designs these
// numbers are worked out for keep to the sizing's equations, and the fluid
// that cannot carry them is told at once, as the run ends.

#include <QString>
#include <optional>
#include <vector>

namespace cvn {

struct InputRule;

// A design's fluid as its fluid page holds it.
struct FluidAtConcentration {
    int fluidType = 0;    // 0 Water .. 6 Calcium Chloride, 7 a fluid named by the designer
    QString name;         // as the fluid list shows it
    double percent = 0;   // antifreeze concentration, percent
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

// What a run that takes the fluid below its freezing point is told: the
// lowest such temperature, with the fluid (its concentration too), its
// freezing point, and what to change (`change`, a sentence naming the
// inputs), temperatures shown by the units of `temperature`. None while every
// temperature stays at or above the freezing point, or where the tables give
// the fluid none.
std::optional<QString> freezingFluidNotice(const FluidAtConcentration& f,
                                           const std::vector<FluidTemperature>& temperatures,
                                           const QString& change, const InputRule& temperature, bool metric);

// The fluid as the refusal names it: "Water", or "Propylene Glycol 20.0% by
// Weight" (the fluid list's name of the type, or `name` for a fluid named by
// the designer).
QString fluidWithConcentration(const FluidAtConcentration& f);

// A temperature as the refusal shows it: one decimal and the rule's unit.
QString fluidTemperatureText(double valueF, const InputRule& temperature, bool metric);

// The temperatures the kinds hold to the freezing point, named for side 0
// (cooling) or 1 (heating); `lowestOfRun` for a time-step run's lowest.
enum class FluidPoint { HeatPumpInlet, HeatPumpOutlet, CircuitOutlet };
QString fluidTemperatureName(FluidPoint point, int side, bool lowestOfRun = false);

// What to change, as the refusal says it: "Raise the %1." or "Raise the %1 or
// the %2."; a fixed trench field: "Lengthen the field (the %1) or check the
// %2."; a bore field: "Add bores or bore length, or check the %1."
QString raiseInputsText(const QString& input, const QString& orInput = QString());
QString lengthenFieldText(const QString& fieldLength, const QString& ground);
QString addBoresText(const QString& ground);

// The design's fluid, from the members every design kind holds it in.
template <class Design> FluidAtConcentration fluidOf(const Design& d) {
    FluidAtConcentration f{int(d.fluidType), d.fluidName, d.percentAntifreeze, bool(d.byWeightOn), 0};
    // A kind without a page-set gravity converts a brine by volume with none.
    if constexpr (requires { d.antifreezeSpecificGravity; }) f.specificGravity = d.antifreezeSpecificGravity;
    return f;
}

} // namespace cvn
