#pragma once
// The fluid model: for water and each antifreeze and brine of the fluid
// lists, its freezing point over its whole range of strength, by weight or
// by volume, from published data (see FluidFreezing.cpp for the source);
// the specific gravities that turn one basis into the other; the strength
// that protects to a freezing point; and what a run whose fluid would freeze
// is told. The fluid's density, specific heat and viscosity are those of the
// fluid tables (FluidsList.h), water's own among them.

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
    // of a named fluid's percent by volume (the fluids of the lists have
    // their own, antifreezeSpecificGravity).
    double specificGravity = 0;
};

// The specific gravity at 20 C of the pure antifreeze of fluid 1..4 (water
// 1.0; the brines' salts, anhydrous, for a brine given by volume): the one
// basis of every conversion between percent by weight and by volume. None
// for a fluid named by the designer.
std::optional<double> antifreezeSpecificGravity(int fluidType);
// Percent by volume of a solution w percent by weight of an antifreeze of
// specific gravity g, and back (the volumes of the two liquids added); a
// gravity of 0 or less, not known, counts as water's.
double percentByVolume(double percentByWeight, double specificGravity);
double percentByWeightFromVolume(double percentByVolume, double specificGravity);

// The pattern of every fluid page's strength box: the strength as held, to
// every digit it has (the automatic entry's to its tenth, "24.6", as the
// freezing point's read-out and the notices say it; a whole one without a
// point, "20"), so that the text shown, typed back, is the strength held.
inline constexpr const char* kStrengthBoxPattern = "General Number";

// The antifreeze's percent by weight; none where a percent by volume has no
// specific gravity to convert with.
std::optional<double> percentByWeightOf(const FluidAtConcentration& f);

// The strongest solution whose freezing point is published, percent in the
// basis asked; none for water and for a fluid named by the designer.
std::optional<double> strongestPublishedPercent(int fluidType, bool byWeight);

// The freezing point (F) of the fluid: 32 for water and for an antifreeze at
// 0 %; else the published freezing point at its strength. None where no
// published point can tell: a fluid named by the designer, or a strength past
// the published range.
std::optional<double> freezingPointF(const FluidAtConcentration& f);

// The weakest strength, in tenths of a percent in the basis asked, whose
// published freezing point is at or below freezingF (0 at 32 F and above);
// the strongest published one where no strength reaches that low. Fluids
// 1..6.
double protectingPercent(int fluidType, double freezingF, bool byWeight);

// Whether a strength lies within the published range of the fluid, in its
// basis (water and a fluid named by the designer have no range to keep to),
// and why a strength past it is refused: the input (the name of its rule),
// the range in the fluid's basis and the fluid. The percentage boxes, the
// checks before a run and a design opened from its file say it alike.
bool withinPublishedStrength(int fluidType, double percent, bool byWeight);
QString strengthRangeText(int fluidType, bool byWeight, const QString& inputName);
// The refusal of the fluid's own strength; none within the range.
std::optional<QString> strengthRangeRefusal(const FluidAtConcentration& f, const QString& inputName);

// Whether the fluid's strength protects to the freezing point chosen: its
// published freezing point at or below it (within 0.05 F, which a
// temperature shown to the tenth cannot tell apart). Water, a named fluid, a
// strength past the published range (refused by its own rule) and a point of
// 32 F or above have nothing to fall short of.
bool protectsTo(const FluidAtConcentration& f, double chosenFreezingF);

// What a design whose automatic entry chose a freezing point is told when its
// strength no longer protects to it (a file written with the strengths an
// earlier table gave): the fluid, its freezing point and the one chosen. None
// while the strength protects, or where no freezing point was chosen.
std::optional<QString> unprotectedStrengthNotice(const FluidAtConcentration& f, double chosenFreezingF,
                                                 const InputRule& temperature, bool metric);

// What a window is told whose automatic entry gave, in place of a strength a
// file held that no longer protects to the freezing point chosen, the
// strength that does (given): the held fluid, its freezing point, the one
// chosen and the strength given. None while the held strength protects.
std::optional<QString> strengthGivenAgainNotice(const FluidAtConcentration& held,
                                                const FluidAtConcentration& given, double chosenFreezingF,
                                                const InputRule& temperature, bool metric);

// What a window is told, once, of a fluid it takes in (a file opened, a
// system or a design's layout imported) as held there, and as it holds it
// now: the strength now held past the published range (strengthRangeRefusal,
// percentName naming the percentage), or, where the automatic entry chose a
// freezing point (chosenFreezingF; none in manual entry) and gave another
// strength in place of one that no longer protects to it, what was held and
// what is given (strengthGivenAgainNotice). None while all is sound.
std::optional<QString> strengthTakenInNotice(const FluidAtConcentration& held,
                                             const FluidAtConcentration& now,
                                             std::optional<double> chosenFreezingF,
                                             const QString& percentName, const InputRule& temperature,
                                             bool metric);

// What a design opened from its file is told of its fluid, once: the first
// of a strength past the published range (percentName names the
// percentage), a strength that no longer protects to the freezing point its
// automatic entry chose (chosenFreezingF; none in manual entry), and, for an
// antifreeze or a brine, what the results it opened with are told
// (resultsNotice: the kind's check of the temperatures they show), as the
// run that gave them may have held them to another freezing point than the
// published one. Water has frozen at 32 F in every run: what its results
// show was told by the run itself. None while all is sound.
std::optional<QString> openedFluidNotice(const FluidAtConcentration& f, const QString& percentName,
                                         std::optional<double> chosenFreezingF,
                                         const std::optional<QString>& resultsNotice,
                                         const InputRule& temperature, bool metric);

// A fluid temperature a run shows or uses.
struct FluidTemperature {
    QString what;  // its name in the message ("Heat pump outlet temperature (heating)")
    double valueF; // F
    int side = 1;  // the side (0 cooling, 1 heating) whose inputs raise it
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

// What a design temperature below the fluid's published freezing point is
// told (the properties shown are then no liquid's at that temperature): the
// fluid with its strength, its freezing point, the design temperature, and to
// raise it or give the fluid a lower freezing point. None at or above it, or
// where no published point can tell.
std::optional<QString> designTemperatureFreezesNotice(const FluidAtConcentration& f, double designTempF,
                                                      const InputRule& temperature, bool metric);

// The design temperature's notice, told once per cause: tell() gives it when
// the fluid, its strength or the temperature brings a cause not yet told
// (the units it is shown in are no cause), and none while the temperature
// stays at or above the freezing point, which forgets the cause told.
class DesignTemperatureFreezes {
public:
    std::optional<QString> tell(const FluidAtConcentration& f, double designTempF,
                                const InputRule& temperature, bool metric);

private:
    QString m_told;
};

// The fluid as the refusal names it: "Water", or "Propylene Glycol 20.0% by
// Weight" (the fluid list's name of the type, or `name` for a fluid named by
// the designer).
QString fluidWithConcentration(const FluidAtConcentration& f);

// A temperature as the refusal shows it: one decimal and the rule's unit.
QString fluidTemperatureText(double valueF, const InputRule& temperature, bool metric);

// The temperatures the kinds hold to the freezing point, named for side 0
// (cooling) or 1 (heating); `lowestOfRun` for a time-step run's lowest. The
// mean fluid temperature in the bores is named without a side.
enum class FluidPoint { HeatPumpInlet, HeatPumpOutlet, CircuitOutlet, MeanFluid };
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
