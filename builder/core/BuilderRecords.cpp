/*
 * Makes deep copies of the builder's records and new records with default values. A manifold copy
 * works downwards: it sizes the target's module array, then hands each module to the module copy,
 * which copies circuits and runout in turn. Loop bounds come from the arrays' upper bounds, so a
 * source whose array was never sized raises error 9. Targets are sized before their slots are
 * filled, because sizing drops whatever they held.
 */
#include "builder/core/BuilderRecords.h"

namespace cvn::psb {

std::unique_ptr<Runout> copyRunout(const Runout& r) {
    return std::make_unique<Runout>(r);
}

std::unique_ptr<CircuitConstructor> copyCircuit(const CircuitConstructor& c) {
    return std::make_unique<CircuitConstructor>(c);
}

// a and b must be different modules: sizing b empties its slots before the circuits of a are read.
// b takes circuitNumber as entered, even where it exceeds the circuits copied.
void copyModuleContents(const ModuleConstructor& a, ModuleConstructor& b) {
    b.name = a.name;
    b.circuitSeparation = a.circuitSeparation;
    b.circuitSeparationExtraLength = a.circuitSeparationExtraLength;
    b.returnType = a.returnType;
    b.circuitNumber = a.circuitNumber;
    // The circuits a holds: its circuit number may run ahead of its array
    // while its count box is being edited, and a copy never holds an empty slot.
    const int n = a.GetCircuitUBound();
    b.ReDimCircuit(n);
    for (int k = 0; k < n; ++k)
        if (const CircuitConstructor* c = a.circuit(k)) b.setCircuit(k, copyCircuit(*c));
    // b ends with a runout in either case, a default one if a has none.
    b.setRunouts(a.runouts() ? copyRunout(*a.runouts()) : std::make_unique<Runout>());
}

void copyManifoldContents(const ManifoldConstructor& s, ManifoldConstructor& t, bool withName) {
    if (withName) t.name = s.name;
    t.flowThrough = s.flowThrough;
    t.balancingValves = s.balancingValves;
    t.pipeSize = s.pipeSize;
    t.pipeType = s.pipeType;
    t.sectionLength = s.sectionLength;
    t.sectionExtraLength = s.sectionExtraLength;
    t.moduleNumber = s.GetModuleUBound();
    t.setRunouts(s.runouts() ? copyRunout(*s.runouts()) : std::make_unique<Runout>());
    t.ReDimModule(t.moduleNumber);
    for (int m = 0; m < t.moduleNumber; ++m) {
        const ModuleConstructor* sm = s.module(m);
        auto tm = std::make_unique<ModuleConstructor>();
        if (sm) {
            copyModuleContents(*sm, *tm);
            // Replaces the entered count just copied by the array's own: a module with 5 entered
            // and 3 in its array arrives with 3.
            tm->circuitNumber = sm->GetCircuitUBound();
        } else {
            // A module made for an empty slot still needs a sized array, or asking for its bound
            // would raise error 9.
            tm->ReDimCircuit(0);
            tm->setRunouts(std::make_unique<Runout>());
        }
        t.setModule(m, std::move(tm));
    }
}

std::unique_ptr<Runout> newRunout(int pipeSize, int pipeType) {
    auto r = std::make_unique<Runout>();
    r->pipeSize = pipeSize;
    r->pipeType = pipeType;
    return r;
}

std::unique_ptr<ModuleConstructor> newDefaultModule(const QString& name) {
    auto m = std::make_unique<ModuleConstructor>();
    m->name = name;
    m->circuitSeparation = 1.0;
    m->circuitSeparationExtraLength = 0.0;
    m->returnType = 0;
    m->circuitNumber = 0;
    m->ReDimCircuit(0);
    m->setRunouts(newRunout(7, 1));
    return m;
}

std::unique_ptr<ManifoldConstructor> newDefaultManifold(const QString& name, const QString& moduleName) {
    auto f = std::make_unique<ManifoldConstructor>();
    f->name = name;
    f->flowThrough = false;
    f->balancingValves = false;
    f->moduleNumber = 1;
    f->pipeSize = 11;
    f->pipeType = 1;
    f->sectionLength = 1.0;
    f->sectionExtraLength = 0.0;
    f->setRunouts(newRunout(11, 1));
    // Bound 1 gives slots 0 and 1. The module goes into slot 0 and slot 1 stays empty, so the
    // bound equals moduleNumber.
    f->ReDimModule(1);
    f->setModule(0, newDefaultModule(moduleName));
    return f;
}

} // namespace cvn::psb
