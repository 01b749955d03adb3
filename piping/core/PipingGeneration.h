#pragma once
// Automatic generation of piping units: a GHX module (direct or reverse
// return header), a subheader or pre-subheader from the accepted builder
// dialog, and the whole network laid out in the piping system builder. Each
// generator appends units to the network with a tree node each; the tree's
// selected node is the insertion point, given here as a key (empty: the new
// top node becomes a root). Lengths in ft; sizes and types are catalogue
// indexes.

#include "builder/core/HeaderLayout.h"
#include "piping/core/GHXModuleOptions.h"
#include "piping/core/PipingDesign.h"

#include <QString>
#include <QStringList>
#include <cstdint>

namespace cvn::psb {
class BuilderModel;
}

namespace cvn::piping {

// The settings of the last accepted GHX module builder dialog: module slots,
// subheader slots and slots both share. Zeroed when the window opens; no
// file keeps it.
struct GHXBuilderSettings {
    int16_t moduleSectionOutletNumber = 0; // circuits of a GHX module
    int16_t circuitPipeSize = 0;           // circuits and loop connectors
    int16_t circuitPipeType = 0;
    int16_t circuitsPerParallelLoop = 0;
    int16_t circuitsPerOneWayLength = 0;
    double moduleSectionOutletSeparation = 0;      // ft: header sections and loop connectors
    double moduleSectionOutletExtraSeparation = 0; // ft
    double oneWayCircuitLength = 0;                // ft
    double oneWayCircuitExtraLength = 0;           // ft
    int16_t subheaderSectionOutletNumber = 0;      // manifold pipe sections
    double subheaderSectionOutletSeparation = 0;   // ft
    double subheaderSectionOutletExtraSeparation = 0;
    int16_t sectionOutletPipeSize = 0;
    int16_t sectionOutletPipeType = 0;
    double leadPipeDistance = 0;      // ft, the runout
    double leadPipeExtraDistance = 0; // ft
    int16_t leadPipeSize = 0;
    int16_t leadPipeType = 0;
    int16_t returnType = 0; // kReverseReturn or kDirectReturn
    QString groupName;
};

// The dialog's OK hands its values over: module slots and shared slots for a
// GHX module, subheader slots and shared slots for a subheader or a
// pre-subheader (one and the same copy).
void TransferGHXModuleListIn(GHXBuilderSettings& settings, const GHXModuleOptions& dialog);
void TransferSubheaderModuleListIn(GHXBuilderSettings& settings, const GHXModuleOptions& dialog);
void TransferPreSubheaderModuleListIn(GHXBuilderSettings& settings, const GHXModuleOptions& dialog);

// What a generator made.
struct GenerationResult {
    QStringList addedKeys; // in the order the units were made
    QString topKey;        // the element's top node, to be selected and shown (empty when none)
    QString error;         // a refused import: error number immediately followed by its description
};

// A GHX module: runout, header sections in a chain and the circuits grouped
// into parallel loops. A count of circuits per loop or per one-way length
// below 1 counts as 1.
GenerationResult AddGHXModuleUnits(PipingNetwork& network, const GHXBuilderSettings& settings,
                                   const QString& selectedKey);
GenerationResult AddReverseReturnGHXModuleUnits(PipingNetwork& network, const GHXBuilderSettings& settings,
                                                const QString& selectedKey);
// A subheader (isPreSubheader 0) or pre-subheader (1): runout and a chain of sections.
GenerationResult AddSubheaderUnits(PipingNetwork& network, const GHXBuilderSettings& settings,
                                   const QString& selectedKey, int16_t isPreSubheader);

// The builder's network as piping units and nodes. With selectedKey empty the
// top nodes become roots, otherwise children of that node (every manifold
// runout of a system without pre-manifold below that same node). The layout
// is checked first: a system the tree cannot be made of (no manifold and no
// pre-manifold, loops per installation unit rounding to 0, a size index
// outside 0..22) is refused whole with `error` set and nothing added. Marks
// the sizes used in `sizeOptions` and writes the per-module working values
// into `settings`.
GenerationResult BuildImportedPipingTree(PipingDesign& design, GHXBuilderSettings& settings,
                                         const psb::BuilderModel& builder, const QString& selectedKey);

// The open piping system builder as the piping window sees it: its network
// and its caption; no model when no builder window is open.
struct PipingSystemSource {
    const psb::BuilderModel* model = nullptr;
    QString caption;
};

// systemImportType: 0 import only, 1 import and calculate all modes.
struct PipingImportResult {
    enum Status {
        Refused,  // calculated import into a window that holds units: nothing imported
        NoSystem, // the builder holds no GHX module: nothing imported
        Imported, // the network (or as much as the build allowed) was added
    };
    Status status = Refused;
    QStringList messages;  // to show, in order, each with an OK button
    QString windowCaption; // the piping window's new caption
    QString selectKey;     // node to select and show (the imported top node)
    int pumpIndex = -1;    // pump made for the first unit, -1 when none
    int moduleCount = 0;   // GHX modules of the builder's system
    bool calculate = false;
    GenerationResult tree;
};

// Takes the builder's flows, fluid, module count and peak load over, builds
// the tree and links a circulation pump to the first unit of the window
// (unless that unit already has one).
PipingImportResult ImportPipingSystem(PipingDesign& design, GHXBuilderSettings& settings,
                                      const psb::BuilderModel& builder, const QString& builderCaption,
                                      const QString& selectedKey, int systemImportType);

// How an imported module's circuits line its header (the builder's rule).
using psb::HeaderSpacing;
using psb::headerSpacing;

// Text of a name number: at least two digits.
QString twoDigits(int number);

} // namespace cvn::piping
