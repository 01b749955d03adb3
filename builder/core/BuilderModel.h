#pragma once
// The piping system builder's model: the header network (an optional
// pre-manifold and the manifolds with their modules and circuits), the
// circuit settings, the circulating fluid, the list counters and the builder
// file's memory. US units throughout (ft, gpm, F, Btu/(lb F), lb/ft3,
// lbf s/ft2). The window shows it and turns user events into the calls below.

#include "builder/core/BuilderRecords.h"
#include "engineering/core/Water.h"

#include <QString>
#include <memory>

namespace cvn::psb {

class BuilderModel {
public:
    BuilderModel();
    BuilderModel(BuilderModel&&) = default;
    BuilderModel& operator=(BuilderModel&&) = default;

    // ---- The network -------------------------------------------------------------
    // Manifold i (0..GetManifoldUBound); the top slot is empty; error 9 outside.
    ManifoldConstructor* manifold(int i) const { return m_manifolds.at(i); }
    void setManifold(int i, std::unique_ptr<ManifoldConstructor> m) { m_manifolds.set(i, std::move(m)); }
    int GetManifoldUBound() const { return m_manifolds.UBound(); }
    void ReDimManifolds(int n) { m_manifolds.ReDim(n); }
    void ReDimPreserveManifolds(int n) { m_manifolds.ReDimPreserve(n); }
    ManifoldConstructor* preManifold() const { return m_preManifold.get(); }
    void setPreManifold(std::unique_ptr<ManifoldConstructor> p) { m_preManifold = std::move(p); }
    int usePreManifold = 0; // 1 the system has the pre-manifold

    // ---- Circuit settings ----------------------------------------------------------
    int totalCircuitNumber = 0;             // required circuits
    double singleCircuitPipeLength = 600.0; // ft
    double circuitExtraLength = 0.0;        // ft
    double totalCircuitPipeLength = 0.0;    // ft
    double circuitLoopsPerInstallationUnit = 1.0;
    int installationUnitTripsPerCircuit = 1; // 1..3
    int circuitFlowPathType = 1;             // 0 straight pipe, 1 U-bend, 2 coaxial
    int pipingConfiguration = 0;
    int installationUnitNumber = 1;
    double installationUnitLength = 300.0;  // ft
    double totalInstallationLength = 300.0; // ft
    double circuitSeparation = 1.0;         // ft
    double circuitSeparationExtraLength = 0.0;
    int circuitPipeSize = 4;
    int circuitPipeType = 1;
    int coaxialOuterPipeSize = 11;
    int coaxialOuterPipeType = 1;
    double circuitsPerModule = 0.0; // from the last design import

    // ---- Counters and values kept for the builder file -----------------------------
    int currentManifold = 0;
    int currentModule = 0;
    int manifoldEntryCounter = 1; // number of manifolds
    int manifoldListCount = 1;
    int moduleEntryCounter = 1;
    double reservedManifoldLength = 50.0;
    double reservedManifoldExtraLength = 1.0;
    int reservedManifoldPipeType = 1;
    int reservedManifoldPipeSize = 11;
    int importedRowsAcross = 1;
    int reservedRunoutPipeType = 0;
    int reviewRunoutPipeSize = 0;

    // ---- Fluid ------------------------------------------------------------------------
    double systemFlowRate = 0.0; // gpm
    bool byWeightOn = true;
    bool autoFluidEntryOn = true;
    double percentAntifreeze = 100.0;
    double designTemp = 32.0;   // F
    double freezingTemp = 32.0; // F
    int fluidType = 0;          // 0..6 the fluid list, 7 otherFluidName
    QString otherFluidName;
    double specificHeat = water::SpecificHeat;
    double fluidDensity = water::Density;
    double viscosity = water::Viscosity;
    double antifreezeSpecificGravity = 1.0;
    bool fluidDataAvailable = true;
    double maxLoads = 0.0; // kBtu/h, from the last design import

    // ---- Builder file memory -----------------------------------------------------------
    bool builderFileKnown = false;
    QString builderFileName;        // name of the last saved file
    QString builderFileFolder;      // relative to the documents folder
    QString defaultBuilderFileName; // proposed by Save while no file is known

    // Every default of the circuit settings, the fluid and the file memory,
    // the fluid tables filled, and the default network.
    void InitializeVariables();
    // The default network: "Pre Manifold", one "Manifold 1" holding "Module 1"
    // without circuits; counters and indexes reset.
    void InitializeManifoldLayout();

    // ---- System counts and circuit settings -------------------------------------------
    int CalculateTotalModuleCount() const;
    int CalculateModuleCircuits() const;
    // Every circuit of every module takes the circuit settings.
    void ApplyCircuitSettingsToModules();
    // A module's circuits made anew: n circuits with the circuit settings.
    void buildModuleCircuits(ModuleConstructor& m, int n) const;

    // ---- Manifold commands (the manifold list's entries follow the array) -------------
    // Lowest free "Manifold n" among manifolds 0..count-1.
    QString lowestFreeManifoldName(int count) const;
    int addManifold();            // index of the new manifold
    int copyManifold(int source); // index of the copy
    // Removes manifold k; the index to select afterwards (-1 when none is left).
    int removeManifold(int k);
    void sortManifolds(); // by name (ordinal), names unchanged
    void clearManifolds();
    void MoveManifold(const ManifoldConstructor& source, int index);
    void swapManifolds(int i, int j);

    // ---- Module commands on manifold mi ----------------------------------------------
    QString lowestFreeModuleName(int mi, int count) const;
    // A flow-through manifold that already has a module takes no further one.
    bool refusesModule(int mi) const;
    int addModule(int mi);              // index of the new module, -1 when refused
    int copyModule(int mi, int source); // index of the copy, -1 when refused
    int removeModule(int mi, int r);    // index to select, -1 when none is left
    void sortModules(int mi);
    void clearModules(int mi);
    void MoveModule(int mi, const ModuleConstructor& source, int index);
    void swapModules(int mi, int i, int j);

    // The manifold and module the pages show, or none.
    ManifoldConstructor* currentManifoldRecord() const;
    ModuleConstructor* currentModuleRecord() const;

private:
    SlotArray<ManifoldConstructor> m_manifolds;
    std::unique_ptr<ManifoldConstructor> m_preManifold;
};

// Names of new records: "Manifold" / "Module" / "Pre Manifold" from the language library.
QString manifoldWord();
QString moduleWord();
QString preManifoldName();

} // namespace cvn::psb
