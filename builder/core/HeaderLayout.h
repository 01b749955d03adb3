#pragma once
// How the piping window lays a module's circuits along its header when it
// takes the builder's network, and the module layouts whose calculation
// cannot run there: found before the network leaves the builder, so that the
// user is told which input to change instead of getting a piping window
// with a network it cannot calculate.

#include "contracts/core/WindowKind.h"

#include <QString>
#include <optional>

namespace cvn::psb {

class BuilderModel;

// How an imported module's circuits line its header: the circuits beside
// each header section and the section's length in circuit separations. A
// layout of at least one circuit per installation unit (bore or trench)
// puts that many circuits, rounded, beside each section one separation
// long; a layout of fewer (a circuit through two or three units) puts one
// circuit beside each section, which spans the units of one circuit. No
// circuit per unit (0, negative or not a number) gives 0 circuits.
struct HeaderSpacing {
    int circuitsPerSection = 0;
    double separations = 1.0;
};
HeaderSpacing headerSpacing(double circuitsPerInstallationUnit);

// Header sections of a module of `circuits` circuits: one for each group of
// circuitsPerSection circuits, the last group possibly short; 0 without
// circuits. With a reverse-return header every section after the first is
// a reverse-return pipe pair.
int headerSectionCount(int circuits, const HeaderSpacing& spacing);

enum class HeaderFault {
    NoCircuits,               // a module with nothing to carry the flow
    TwoReverseReturnSections, // one reverse-return pipe pair: a ladder needs two or more
    ReverseReturnSubCircuits, // circuits of sub-circuits behind reverse-return pipe pairs
};

struct ModuleHeaderFault {
    HeaderFault fault = HeaderFault::NoCircuits;
    int manifold = 0;
    int module = 0;
    QString moduleName;
    int circuits = 0;
    int sections = 0;
    int returnType = 0; // 0 reverse return, 1 direct return
};

// The first module, in manifold and module order, whose header the piping
// calculation cannot solve; none when every module can be calculated.
std::optional<ModuleHeaderFault> firstHeaderFault(const BuilderModel& b);

// The fewest trenches above `trenchNumber` with which a horizontal design of
// `pipeNumber` pipes per trench is imported into a module of the given
// return type that has no header fault; 0 when none up to a thousand more.
int fewestWorkingTrenches(int trenchNumber, int pipeNumber, int returnType);

// What is wrong with the module and which input to change: the horizontal
// design's trench count when the builder's layout was imported from a
// horizontal design (sourceKind), else the builder's own inputs.
QString headerFaultMessage(const ModuleHeaderFault& f, const BuilderModel& b, WindowKind sourceKind);

} // namespace cvn::psb
