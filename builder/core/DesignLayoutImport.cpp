/*
 * Fills the builder model from a borehole, horizontal or surface water design and lays out its
 * circuits. The import resets the manifold layout, translates the design's geometry into
 * installation units, loops per unit and units per circuit, and takes over the fluid data.
 * CalculateCircuitLayout then derives lengths and the circuit count from those fields, and the
 * circuits are built in module 0 of manifold 0. The model carries all state between the steps, so
 * its input fields must be set before the calculation and the calculation must run before the
 * circuits are built.
 */
#include "builder/core/DesignLayoutImport.h"

#include "builder/core/BuilderModel.h"
#include "common/core/NumberText.h"
#include "common/core/Resources.h"

#include <cmath>

namespace cvn::psb {

// Cuts at the first dot, not the last: "site.v2.dat" becomes "site". The caption serves only when
// there is no file name.
QString importedDesignName(const DesignLayout& s) {
    if (s.fileName.isEmpty()) return s.caption;
    const qsizetype dot = s.fileName.indexOf(QLatin1Char('.'));
    return dot < 0 ? s.fileName : s.fileName.left(dot);
}

namespace {
constexpr int TextNoWholeTrenchCircuit = 18983;
constexpr int TextNoWholeCircuit = 18984;
constexpr int TextTrenchNumber = 5005; // the horizontal window's labels
constexpr int TextPipeNumber = 5020;

// The tolerance absorbs rounded loop fractions: 30 units * 0.333333333 * 3 gives 29.99999997,
// which still counts as whole.
bool whole(double v) {
    return std::abs(v - std::round(v)) < 1e-6;
}
} // namespace

// Worked example: 10 units of 200 ft, 0.5 loops per unit, 2 trips and 2 passes give 2000 ft of
// installation and 0.5 * 2000 * 2 * 2 = 4000 ft of pipe. One circuit is 4000 / 10 / 0.5 = 800 ft,
// so there are 5 circuits.
bool CalculateCircuitLayout(BuilderModel& b) {
    // A U-bend or coaxial circuit goes down and back, so each unit length counts twice; a straight
    // pipe counts once.
    const int passes = (b.circuitFlowPathType == 1 || b.circuitFlowPathType == 2) ? 2 : 1;
    const int trips = b.installationUnitTripsPerCircuit;
    if (trips > 1) {
        // Every circuit runs through `trips` installation units: the units and
        // the sub-circuits (loops of all units) must split into whole circuits.
        const double subCircuits = b.installationUnitNumber * b.circuitLoopsPerInstallationUnit * trips;
        // Rounding must come before the cast: 29.99999997 would be cut to 29, and 29 % 3 is not 0,
        // although 30 sub-circuits do split into threes.
        if (b.installationUnitNumber % trips != 0 || !whole(subCircuits) ||
            static_cast<long long>(std::round(subCircuits)) % trips != 0) {
            // On failure the trips fall back to 1 and the function leaves before the totals, so
            // lengths and circuit count keep their earlier values.
            b.installationUnitTripsPerCircuit = 1;
            return false;
        }
    }
    b.totalInstallationLength = b.installationUnitNumber * b.installationUnitLength;
    b.totalCircuitPipeLength = b.circuitLoopsPerInstallationUnit * b.totalInstallationLength * passes * trips;
    // Both values are divisors below, so zero has to leave here. It is a valid empty layout and
    // therefore returns true.
    if (b.installationUnitNumber == 0 || b.circuitLoopsPerInstallationUnit == 0.0) {
        // No installation units: no circuit to lay out.
        b.singleCircuitPipeLength = 0.0;
        b.totalCircuitNumber = 0;
        return true;
    }
    b.singleCircuitPipeLength =
        b.totalCircuitPipeLength / b.installationUnitNumber / b.circuitLoopsPerInstallationUnit;
    // The count equals units times loops per unit, and it can fall between whole numbers. One
    // trench with one pipe gives 0.5, which rounds to the even 0 and leads to noCircuitMessage. A
    // circuit length of 0, from units without length, cannot be divided by and yields 1 circuit.
    if (b.singleCircuitPipeLength != 0.0)
        b.totalCircuitNumber = CInt(roundHalfEven(b.totalCircuitPipeLength / b.singleCircuitPipeLength));
    else
        b.totalCircuitNumber = 1;
    return true;
}

namespace {

void takeFluid(BuilderModel& b, const DesignLayout& s) {
    const PipingLayoutSource& f = s.layout;
    b.systemFlowRate = s.systemFlowRate;
    b.designTemp = f.designTemp;
    b.freezingTemp = f.freezingTemp;
    b.fluidType = f.fluidType;
    b.specificHeat = f.specificHeat;
    b.fluidDensity = f.fluidDensity;
    // A design without fluid data leaves the builder's viscosity as it was.
    if (f.viscosity > 0.0) b.viscosity = f.viscosity;
    b.byWeightOn = f.byWeightOn;
    b.autoFluidEntryOn = f.autoFluidEntryOn;
    b.percentAntifreeze = f.percentAntifreeze;
    b.maxLoads = s.maxLoads;
}

// Without units the length is 0 rather than a division by zero. CalculateCircuitLayout multiplies
// the result back: 3000 ft over 10 units is 300 ft each.
double installationUnitLength(double total, int units) {
    return units == 0 ? 0.0 : total / units;
}

// Needs currentManifold to name a manifold whose slot 0 holds a module, as neither pointer is
// tested. A negative circuit total is passed on as 0 circuits.
void buildImportedCircuits(BuilderModel& b) {
    ModuleConstructor* m = b.manifold(b.currentManifold)->module(0);
    m->circuitNumber = b.totalCircuitNumber;
    m->circuitSeparation = b.circuitSeparation;
    m->circuitSeparationExtraLength = b.circuitSeparationExtraLength;
    b.buildModuleCircuits(*m, std::max(0, b.totalCircuitNumber));
}

} // namespace

// Returns an empty string when there is at least one circuit, so call it after the layout has been
// calculated.
QString noCircuitMessage(const BuilderModel& b, const DesignLayout& s) {
    if (b.totalCircuitNumber > 0) return {};
    auto caption = [](int id) { return GetResourceText(id).trimmed().remove(QLatin1Char(':')).trimmed(); };
    // Each arg call fills the lowest numbered place marker left, so the order of trenches, pipes
    // and captions must match the text. The two captions go in together, so a percent sign in the
    // first is not taken for a marker.
    if (s.kind == WindowKind::HorizontalDesign)
        return GetResourceText(TextNoWholeTrenchCircuit)
            .arg(s.layout.trenchNumber)
            .arg(s.layout.pipeNumber)
            .arg(caption(TextTrenchNumber), caption(TextPipeNumber));
    return GetResourceText(TextNoWholeCircuit);
}

// A design of another kind returns NoSource before the model is touched. IncompleteCircuit still
// builds circuits, from the count the model holds at that point, whereas NotDivisible returns
// without building any.
ImportOutcome importDesignLayout(BuilderModel& b, const DesignLayout& s) {
    const PipingLayoutSource& f = s.layout;
    if (s.kind != WindowKind::BoreholeDesign && s.kind != WindowKind::HorizontalDesign &&
        s.kind != WindowKind::SurfaceWaterDesign)
        return ImportOutcome::NoSource;
    b.InitializeManifoldLayout();

    // Each parallel loop is one installation unit and one circuit of straight pipe: 6000 ft over
    // 20 loops gives 20 circuits of 300 ft. With 1 trip the calculation cannot return false here.
    if (s.kind == WindowKind::SurfaceWaterDesign) {
        b.circuitFlowPathType = 0;
        b.installationUnitTripsPerCircuit = 1;
        b.circuitLoopsPerInstallationUnit = 1.0;
        b.totalInstallationLength = s.totalInstallationLength;
        // Any longestIndex other than 1 reads entry 0, which keeps the index within the first two
        // entries.
        b.installationUnitNumber = f.parallelLoopNumber[s.longestIndex == 1 ? 1 : 0];
        b.installationUnitLength =
            installationUnitLength(b.totalInstallationLength, b.installationUnitNumber);
        b.circuitsPerModule = f.loopNumber;
        b.circuitPipeSize = f.loopPipeSize;
        b.circuitPipeType = 1;
        b.circuitSeparation = 1.0;
        takeFluid(b, s);
        b.currentManifold = 0;
        const bool complete = CalculateCircuitLayout(b);
        buildImportedCircuits(b);
        return complete ? ImportOutcome::Imported : ImportOutcome::IncompleteCircuit;
    }

    if (s.kind == WindowKind::BoreholeDesign) {
        b.circuitFlowPathType = 1;
        b.totalInstallationLength = s.totalInstallationLength;
        b.installationUnitTripsPerCircuit = f.parallelLoop;
        b.pipingConfiguration = f.configuration;
        // Configurations 0, 1 and 2 put 1, 2 and 3 U-tubes in a bore. Configuration 3 would give 4
        // by this sum, so it is set to 1 just below.
        b.circuitLoopsPerInstallationUnit = f.configuration + 1;
        if (f.configuration == 3) {
            b.circuitLoopsPerInstallationUnit = 1.0;
            b.circuitFlowPathType = 2;
        }
        // Loops per unit become the U-tubes of a bore divided by the bores a circuit passes
        // through. For 12 bores and 3 bores per circuit, a single U-tube gives 12 * 0.333333333,
        // rounded to 4 circuits, and a double one 12 * 0.66666666667, rounded to 8. A parallelLoop
        // of 1 keeps the value set above.
        if (f.configuration == 0 || f.configuration == 3) {
            if (f.parallelLoop == 2) b.circuitLoopsPerInstallationUnit = 0.5;
            if (f.parallelLoop == 3) b.circuitLoopsPerInstallationUnit = 0.333333333;
        } else if (f.configuration == 1) {
            if (f.parallelLoop == 2) b.circuitLoopsPerInstallationUnit = 1.0;
            if (f.parallelLoop == 3) b.circuitLoopsPerInstallationUnit = 0.66666666667;
        } else if (f.configuration == 2) {
            // Triple U-tube: three U-tubes per bore shared by the bores of a circuit.
            if (f.parallelLoop == 2) b.circuitLoopsPerInstallationUnit = 1.5;
            if (f.parallelLoop == 3) b.circuitLoopsPerInstallationUnit = 1.0;
        }
        b.installationUnitNumber = f.numberOfBoreholes;
        b.installationUnitLength =
            installationUnitLength(b.totalInstallationLength, b.installationUnitNumber);
        b.circuitsPerModule = f.rowsDown;
        b.circuitPipeSize = f.pipeSize[0];
        b.circuitPipeType = f.pipeType[0];
        b.coaxialOuterPipeSize = f.pipeSize[1];
        b.coaxialOuterPipeType = f.pipeType[1];
        b.circuitSeparation = f.separationDistance;
    } else {
        b.circuitFlowPathType = 1;
        b.installationUnitTripsPerCircuit = 1;
        b.totalInstallationLength = s.totalInstallationLength;
        b.pipingConfiguration = 0;
        b.installationUnitNumber = f.trenchNumber;
        b.installationUnitLength =
            installationUnitLength(b.totalInstallationLength, b.installationUnitNumber);
        // Two pipes, out and back, make one loop. Dividing by 2.0 keeps the half: 4 trenches with
        // 3 pipes have 1.5 loops each, 6 circuits in all.
        b.circuitLoopsPerInstallationUnit = f.pipeNumber / 2.0;
        b.circuitsPerModule = f.trenchNumber * (f.pipeNumber / 2.0);
        b.circuitPipeSize = f.pipeSize[0];
        b.circuitPipeType = f.pipeType[0];
        b.circuitSeparation = f.trenchSeparation;
    }
    takeFluid(b, s);

    const int trips = b.installationUnitTripsPerCircuit;
    // Zero is tested first because a remainder by 0 is undefined, and CalculateCircuitLayout
    // checks only trips above 1. 10 bores at 3 per circuit leave a remainder of 1 and end here.
    if (trips == 0 || b.installationUnitNumber % trips != 0) {
        b.circuitsPerModule = 1;
        b.totalCircuitNumber = 1;
        b.InitializeManifoldLayout();
        return ImportOutcome::NotDivisible;
    }
    // Must precede buildImportedCircuits, which puts the circuits into the current manifold.
    b.currentManifold = 0;
    const bool complete = CalculateCircuitLayout(b);
    buildImportedCircuits(b);
    return complete ? ImportOutcome::Imported : ImportOutcome::IncompleteCircuit;
}

} // namespace cvn::psb
