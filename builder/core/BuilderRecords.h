#pragma once
// The records of a header network under construction: manifolds (and the
// pre-manifold), their modules, the modules' circuits and the runouts (supply
// and return pipe pairs) that feed manifolds and modules. Plain value holders
// in US units (ft); pipe sizes and types are indexes of the pipe catalogue.
//
// A child array (modules of a manifold, circuits of a module, the builder's
// manifolds) runs from slot 0 to its upper bound n; a parent with n children
// keeps them in slots 0..n-1 and leaves slot n empty, so the upper bound is
// the number of children. An array never sized has no upper bound: asking for
// it or for one of its slots raises error 9, as does a slot outside 0..n.
// Every slot and runout owns its record; copies are deep.

#include "common/core/VbError.h"

#include <QString>
#include <array>
#include <memory>
#include <vector>

namespace cvn::psb {

template <class T> class SlotArray {
public:
    // Slots 0..n, all empty; every record held before is dropped.
    void ReDim(int n) {
        if (n < 0) raise(ErrSubscript);
        m_slots.clear();
        m_slots.resize(static_cast<size_t>(n) + 1);
        m_sized = true;
    }
    // Slots 0..n keeping the records of slots 0..min(n, old bound).
    void ReDimPreserve(int n) {
        if (n < 0) raise(ErrSubscript);
        if (!m_sized) return ReDim(n);
        m_slots.resize(static_cast<size_t>(n) + 1);
    }
    int UBound() const {
        if (!m_sized) raise(ErrSubscript);
        return static_cast<int>(m_slots.size()) - 1;
    }
    bool sized() const { return m_sized; }
    T* at(int i) const {
        check(i);
        return m_slots[static_cast<size_t>(i)].get();
    }
    void set(int i, std::unique_ptr<T> record) {
        check(i);
        m_slots[static_cast<size_t>(i)] = std::move(record);
    }
    // Moves the records of slots i and j (the objects themselves).
    void exchange(int i, int j) {
        check(i);
        check(j);
        std::swap(m_slots[static_cast<size_t>(i)], m_slots[static_cast<size_t>(j)]);
    }

private:
    void check(int i) const {
        if (!m_sized || i < 0 || i >= static_cast<int>(m_slots.size())) raise(ErrSubscript);
    }
    std::vector<std::unique_ptr<T>> m_slots;
    bool m_sized = false;
};

// A supply and return pipe pair.
struct Runout {
    QString name;
    double supplyLength = 0.0;      // ft
    double supplyExtraLength = 0.0; // ft
    double returnLength = 0.0;      // ft
    double returnExtraLength = 0.0; // ft
    int pipeSize = 0;
    int pipeType = 0;
};

// One ground circuit. Pipe 0 the circuit (or inner) pipe, 1 the outer pipe of
// a coaxial circuit (for other circuits it holds the same as pipe 0).
class CircuitConstructor {
public:
    QString name;
    double Length = 0.0;      // ft
    double extraLength = 0.0; // ft
    int flowPathType = 0;     // 0 straight pipe, 1 U-bend, 2 coaxial

    int pipeSize(int i) const { return m_pipeSize[index(i)]; }
    void setPipeSize(int i, int value) { m_pipeSize[index(i)] = value; }
    int pipeType(int i) const { return m_pipeType[index(i)]; }
    void setPipeType(int i, int value) { m_pipeType[index(i)] = value; }

private:
    static size_t index(int i) {
        if (i < 0 || i > 1) raise(ErrSubscript);
        return static_cast<size_t>(i);
    }
    std::array<int, 2> m_pipeSize{};
    std::array<int, 2> m_pipeType{};
};

// A module: a header with its circuits.
class ModuleConstructor {
public:
    QString name;
    int circuitNumber = 0;                     // circuits entered for the module
    int returnType = 0;                        // 0 reverse return, 1 direct return
    double circuitSeparation = 0.0;            // ft
    double circuitSeparationExtraLength = 0.0; // ft

    Runout* runouts() const { return m_runouts.get(); }
    void setRunouts(std::unique_ptr<Runout> r) { m_runouts = std::move(r); }
    CircuitConstructor* circuit(int i) const { return m_circuits.at(i); }
    void setCircuit(int i, std::unique_ptr<CircuitConstructor> c) { m_circuits.set(i, std::move(c)); }
    void ReDimCircuit(int n) { m_circuits.ReDim(n); }
    void ReDimPreserveCircuit(int n) { m_circuits.ReDimPreserve(n); }
    int GetCircuitUBound() const { return m_circuits.UBound(); }

private:
    std::unique_ptr<Runout> m_runouts;
    SlotArray<CircuitConstructor> m_circuits;
};

// A manifold, or the pre-manifold (which has no modules).
class ManifoldConstructor {
public:
    QString name;
    int moduleNumber = 0;
    double sectionLength = 0.0;      // ft
    double sectionExtraLength = 0.0; // ft
    int pipeSize = 0;
    int pipeType = 0;
    bool flowThrough = false;
    bool balancingValves = false;

    Runout* runouts() const { return m_runouts.get(); }
    void setRunouts(std::unique_ptr<Runout> r) { m_runouts = std::move(r); }
    ModuleConstructor* module(int i) const { return m_modules.at(i); }
    void setModule(int i, std::unique_ptr<ModuleConstructor> m) { m_modules.set(i, std::move(m)); }
    void ReDimModule(int n) { m_modules.ReDim(n); }
    void ReDimPreserveModule(int n) { m_modules.ReDimPreserve(n); }
    int GetModuleUBound() const { return m_modules.UBound(); }

private:
    std::unique_ptr<Runout> m_runouts;
    SlotArray<ModuleConstructor> m_modules;
};

// Deep copies.
std::unique_ptr<Runout> copyRunout(const Runout& r);
std::unique_ptr<CircuitConstructor> copyCircuit(const CircuitConstructor& c);
// The contents of module a into module b (name, separations, return type,
// circuit number, every circuit present in a's array and the runout).
void copyModuleContents(const ModuleConstructor& a, ModuleConstructor& b);
// The contents of manifold s into manifold t, the name included when
// withName; counts come from the arrays, not from the count members.
void copyManifoldContents(const ManifoldConstructor& s, ManifoldConstructor& t, bool withName);

// New records with the builder's defaults.
std::unique_ptr<Runout> newRunout(int pipeSize, int pipeType);
// "Module 1"-style module: separation 1 ft, reverse return, no circuits, a 2 in. SDR11 runout.
std::unique_ptr<ModuleConstructor> newDefaultModule(const QString& name);
// A manifold with one default module named moduleName: 4 in. SDR11 header
// and runout, 1 ft sections, both flags off.
std::unique_ptr<ManifoldConstructor> newDefaultManifold(const QString& name, const QString& moduleName);

} // namespace cvn::psb
