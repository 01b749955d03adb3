#pragma once
// One rule per input of the piping design: its range in the design's US
// units, and the name its messages give it. The data file and settings file
// readers refuse a value a rule refuses (naming file and line), and Calculate
// checks the design against the same rules before any step.

#include "common/core/FileFields.h"
#include "common/core/FileVersion.h"
#include "common/core/InputRules.h"
#include "common/core/TextFile.h"
#include "engineering/core/FluidsList.h"
#include "piping/core/PipingDesign.h"

#include <QString>
#include <array>
#include <optional>

namespace cvn::piping {

// Limits of the indexed inputs.
constexpr int kLastFluidType = 6; // water .. calcium chloride
constexpr int kLastPipeSize = kCatalogueSizeCount - 1;
constexpr int kLastPipeType = 38;
constexpr int kLastUnitType = ReverseReturnPipePairUnit;

// The fluid's start values, which also replace a refused entry in its box.
constexpr double kStartFlowRate = 3;                       // gpm
constexpr double kStartTargetVelocity = 3;                 // ft/s
constexpr double kStartPercentAntifreeze = 20;             // percent
constexpr double kStartDesignTemp = 32;                    // F
constexpr double kStartSpecificHeat = water::SpecificHeat; // Btu/(lb F)
constexpr double kStartDensity = water::Density;           // lb/ft3
constexpr double kStartViscosity = water::Viscosity;       // lbf s/ft2
// L/s per gpm: the flow boxes' metric unit.
constexpr double kLitresPerSecondPerGpm = units::LitrePerGallon / 60.0;

// The rules of the design's inputs. Those of the Fluid page carry their
// replacement and their units (the box shows the limits in the units on show).
struct PipingInputRules {
    InputRule flowMode;                             // 0 peak load, 1 equipment, 2 purge
    std::array<InputRule, kFlowModeCount> flowRate; // gpm per flow mode
    InputRule targetVelocity;                       // ft/s
    InputRule fluidType;
    InputRule freezingTemp;      // F
    InputRule percentAntifreeze; // percent
    InputRule density;           // lb/ft3
    InputRule specificHeat;      // Btu/(lb F)
    InputRule viscosity;         // lbf s/ft2
    InputRule specificGravity;
    InputRule designTemp; // F
    InputRule unitType;
    InputRule pipeLength;    // ft
    InputRule extraLength;   // ft
    InputRule fittingLength; // ft
    InputRule fittingVolume; // gal, a fitting of the user's own
    InputRule pipeSize;
    InputRule pipeType;
    InputRule returnType;
    InputRule outletCount;
    InputRule separation;       // ft
    InputRule circuitCount;     // circuits per loop or per one-way length
    InputRule motorEfficiency;  // percent
    InputRule maxPurgeFlowRate; // gpm
    InputRule maxPressureDrop;  // ft of head
    InputRule reynoldsNumber;
    InputRule maxReynoldsNumber; // a whole number
    InputRule valveThreshold;
    InputRule valveFittingRate;
    InputRule valveIterationLimit;
    InputRule peakLoad; // kBtu/h
    // The stored flow state of a pipe or fitting in one flow mode (a result
    // of a run): not negative, and not beyond what a double carries through
    // the sums of a network.
    InputRule storedFlowRate;        // gpm
    InputRule storedVelocity;        // ft/s
    InputRule storedReynoldsNumber;  //
    InputRule storedPressureDrop;    // ft of head
    InputRule storedResistance;      // lbf s2/ft8
    InputRule pressureDropImbalance; // percent
    InputRule requiredCircuitLength; // ft, the circuit monitor's target
    InputRule requiredCircuitNumber; // the circuit monitor's target count
    // A circulation pump's inputs. Its power is held in kW (typed in hp in
    // English units), its duty in gpm and ft of head; the input power is
    // the one worked out from power and efficiency.
    InputRule pumpPower;           // kW
    InputRule pumpMotorEfficiency; // percent
    InputRule pumpInputPower;      // kW
    InputRule pumpFlowRate;        // gpm
    InputRule pumpPressureDrop;    // ft of head
    InputRule pumpCoefficient;     // a pump curve's fitted coefficient
    // A unit's own record: its configuration (1 for every unit the piping
    // window makes), its kind refinements (see unitTypeSpecifier), a pipe's
    // outer and inner diameters (in), and a fitting's type (-3 balancing
    // valve .. a catalogue fitting).
    InputRule configuration;
    InputRule unitTypeSpecifier;
    InputRule outerDiameter; // in
    InputRule innerDiameter; // in
    InputRule fittingTypeId;
    // The circuit monitor's sums: the length and count included, and what
    // remains of the targets (below 0 once they are passed).
    InputRule includedCircuitLength; // ft
    InputRule includedCircuitNumber;
    InputRule remainingCircuitLength; // ft
    InputRule remainingCircuitNumber;
    // A stored result of a run with no rule of its own (a sum kept for the
    // next run, a figure of the results block): any finite number a run
    // gives; a volume is not negative.
    InputRule storedResult;
    InputRule storedVolume; // ft3
    InputRule storedCount;  // a whole count of the results block
    // The unit on show; the reader bounds it by the file's unit count.
    InputRule currentUnitIndex;
};

// The rules, with their names in the user's language.
PipingInputRules pipingInputRules();

// The check before a run: the first input of the design its rule refuses,
// as the message that says why; none when every input passes. A strength
// past its fluid's published range is refused (strengthRefusal) after the
// fluid's own rules.
std::optional<QString> firstPipingRefusal(const PipingDesign& design);

// Why the fluid's strength is refused: past the published range of its
// fluid in its basis, naming the percentage and the range
// (strengthRangeRefusal of FluidFreezing.h); none within it, and for water
// and a fluid of the user's own name. The percentage box, the check before
// a run, a file opened and a system imported from the builder say it alike.
std::optional<QString> strengthRefusal(const PipingFluid& fluid);
// What a piping file opened is told of its fluid, once: its strength past
// the published range (strengthRefusal), or, where the automatic entry gave
// the strength that protects in place of the file's (stored, an earlier
// table's), what the file held and what is given now. None while sound.
std::optional<QString> openedStrengthNotice(const PipingFluid& stored, const PipingFluid& now, bool metric);

// A pump's own inputs, as firstPipingRefusal checks them: the message names
// the pump.
std::optional<QString> pumpRefusal(const CirculationPumpInfo& pump);

// Reads the lines of a piping file whole: a value that is not a number, or
// that its rule refuses, refuses the file (InputRefused naming the file and
// the line); so does a section line other than the one expected.
class RuledLines {
public:
    RuledLines(LineReader& in, QString fileName) : m_in(in), m_file(std::move(fileName)) {}

    double ruled(const InputRule& rule);
    // While `fields` is set, every line read by a rule is noted there with
    // its line and its rule; the lines read without one are not.
    void listFields(FileFields* fields) { m_fields = fields; }
    int16_t index(const InputRule& rule) { return static_cast<int16_t>(ruled(rule)); }
    // Any finite number (a stored result, a count the layout checks itself).
    double number();
    // A count (or a unit's index) from min to max, a whole number: it
    // decides which lines follow, and is listed as such.
    int16_t count(int min, int max);
    // 0 or any other number (true).
    bool flag() { return number() != 0; }
    // A text line (a name, a key).
    QString line();
    // A heading line of the file.
    void heading();
    // The next line must be `marker`.
    void section(const QString& marker);
    [[noreturn]] void refuse(const QString& what) const;
    int lineNumber() const { return m_in.lineNumber(); }
    LineReader& reader() { return m_in; }
    const QString& fileName() const { return m_file; }

private:
    // The rule of a 16-bit whole number line, named once per file.
    const InputRule& wholeNumber();
    LineReader& m_in;
    QString m_file;
    std::optional<InputRule> m_whole;
    FileFields* m_fields = nullptr;
    QString m_textName;
};

// The first line of a piping file: its version ("… Version 10.0"); a line
// stating none or a later one than this program writes refuses the file.
double pipingFileVersion(RuledLines& in, VersionedFile kind);
// The automation presets (the three section kinds' outlets and lead pipes,
// then the circuits), each line by its rule, as the project file and the
// settings file both hold them.
void readAutomationPresets(RuledLines& in, const PipingInputRules& rules, AutomationPresets& p);

} // namespace cvn::piping
