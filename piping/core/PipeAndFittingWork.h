#pragma once
// The work copy of one unit's pipes and fittings that the pipe and fitting
// manager edits, with the hand-over from and back to the unit and the edits
// the manager makes: pipe size and type with their diameters and volumes,
// fitting type and pipe with their catalogue values, adding and deleting
// fittings. Lengths in ft, volumes in US gal.

#include "engineering/core/FittingList.h"
#include "piping/core/PipingRecords.h"

#include <QString>
#include <QStringList>
#include <array>

namespace cvn::piping {

struct PipeAndFittingWork {
    std::array<PipePtr, 2> workPipeList;               // 0 supply, 1 return
    std::array<PipeFittingListPtr, 3> workFittingList; // 0 supply, 1 return, 2 end
    int16_t flowCountOut = 0;
    QString workingPipingElementName;

    // New work lists from the unit: its two pipes without flow states, and a
    // copy of each counted fitting category (an empty list for the others).
    void TransferPipeAndFittingListsOut(const PipingUnit& unit);
    // Writes the work lists into the unit: its pipes take the edited values
    // (diameters looked up again, flow states kept), and it gets three new
    // fitting lists whose fittings have zeroed flow states.
    void TransferPipeAndFittingListsIn(PipingUnit& unit) const;

    // Pipe i takes a size or type: diameters looked up again, both volumes
    // recomputed; with copyToOther the other pipe takes the size (or type) and
    // the diameters too.
    void setPipeSize(int i, int16_t size, bool copyToOther);
    void setPipeType(int i, int16_t type, bool copyToOther);
    // Pipe i takes a length (ft, negative gives 0); with copyToOther the other pipe too.
    void setPipeLength(int i, double length, bool copyToOther);
    void setPipeExtraLength(int i, double length, bool copyToOther);
    // Both pipes' fluid volumes from their inner diameters and lengths.
    void UpdatePipeVolumes();

    // Appends a "None" fitting named `name` on the return pipe (categories 0
    // and 1) or the supply pipe (category 2); returns its position.
    int addFitting(int category, const QString& name);
    // Removes fitting s of a category; the others keep their order and get
    // new zeroed flow states. Returns false when s is no fitting.
    bool deleteFitting(int category, int s);
};

// Equivalent length and volume of a fitting from its type: "Other" and a
// balancing valve keep their own values, "None" has 0, a catalogue fitting
// the catalogue's values for its pipe type and size. False (values 0) when
// the catalogue does not cover that pipe type, size and fitting type (no
// entry, or an entry without a value).
bool applyFittingCatalogue(PipeFitting& fitting, const FittingCatalogue& catalogue);
// A new fitting type for a fitting: its catalogue values, or none for
// "Other" and a balancing valve chosen in place of a catalogue fitting.
// False when the catalogue does not cover the fitting (values 0).
bool chooseFittingType(PipeFitting& fitting, int16_t typeId, const FittingCatalogue& catalogue);

} // namespace cvn::piping

namespace cvn::piping {

// Names of the pipe type lists in their display order (SDR7, SDR7-OD, ...,
// COPPER; the JAPAN types follow with the Japanese library). The position is
// not the type index: a chosen name maps to its index by GetPipeTypeIndex.
QStringList pipeTypeListNames();
// The 24 nominal size names, entry k being size index k.
QStringList pipeSizeListNames();

} // namespace cvn::piping
