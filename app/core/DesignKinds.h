#pragma once
// The three design kinds and the numbers that name a design window across
// the program: its slot (1 to 50 within its kind), its link id (one number
// for all kinds: borehole slot n is n, surface water n + 50, horizontal
// n + 100), and the two kind numberings the main window uses, which differ:
// the file list counts 0 borehole, 1 surface water, 2 horizontal, while the
// window look-up and the design-selection pairs count 0 borehole,
// 1 horizontal, 2 surface water.

#include "common/core/LinkCaption.h"

#include <QString>
#include <array>
#include <span>

namespace cvn::app {

// The design kinds a design file's second line can name.
enum class DesignKind { None, Borehole, Horizontal, SurfaceWater };

// One design kind: every number and name the program knows it by. The
// functions below read this list, so that a new kind is one entry here.
struct DesignKindEntry {
    DesignKind kind;
    int linkBase;         // its link ids are linkBase + slot
    int fileKind;         // its index in the open-file list
    int formType;         // its index in the window look-up
    const char* formName; // its window's form name
    int titleResource;    // its window's title
    const char* title;    // the title where no language library is loaded
    const char* fileLine; // the second line of its design file
};
std::span<const DesignKindEntry> designKinds();
// Its entry; nullptr for DesignKind::None.
const DesignKindEntry* designKindEntry(DesignKind kind);

// The three kinds in the order the link and unlink scans visit them in a slot.
constexpr std::array<DesignKind, 3> DesignKindsInScanOrder = {DesignKind::Borehole, DesignKind::SurfaceWater,
                                                              DesignKind::Horizontal};

// ---- Design files ---------------------------------------------------------

// The kind named by a design file's second line: "Borehole Design",
// "Horizontal Design" or "Surface Water Design"; any other text is None.
DesignKind designKindOfLine(const QString& secondLine);

// ---- Link ids -------------------------------------------------------------

// The link id of a design window: slot for borehole, slot + 50 for surface
// water, slot + 100 for horizontal; 0 for no kind or a slot outside 1..50.
int designLinkId(DesignKind kind, int slot);

struct DesignSlot {
    DesignKind kind = DesignKind::None;
    int slot = 0;
    bool valid() const { return kind != DesignKind::None && slot >= 1 && slot <= 50; }
    bool operator==(const DesignSlot&) const = default;
};
// The window a link id names: 1..50 borehole, 51..100 surface water
// (id - 50), 101..150 horizontal (id - 100); anything else names none.
DesignSlot decodeDesignLinkId(int id);

// ---- The two kind numberings ----------------------------------------------

// Kind index of the open-file list: 0 borehole, 1 surface water, 2 horizontal; -1 none.
int fileKindOf(DesignKind kind);
DesignKind kindOfFileKind(int fileKind);
// Form type of the window look-up: 0 borehole, 1 horizontal, 2 surface water; -1 none.
int formTypeOf(DesignKind kind);
DesignKind kindOfFormType(int formType);

// ---- Names and captions -----------------------------------------------------

// "frmBHDesign", "frmHZDesign", "frmSWDesign".
QString formNameOf(DesignKind kind);
DesignKind kindOfFormName(const QString& formName);
// The title of a design window: resource 2001 "Borehole Design Project",
// 5001 "Horizontal Design Project", 3001 "Surface Water Design Project".
int designTitleResource(DesignKind kind);
QString designTitle(DesignKind kind);

// A new design window's caption: the title, " #" and the slot.
QString newDesignCaption(const QString& title, int slot);
// A design window's caption after Save As: the title, " - " and the file
// name up to its first point (the whole name when it has none).
QString savedDesignCaption(const QString& title, const QString& fileName);

// The loads windows' form names and titles (1031 "Zone Manager", 1030
// "Average Block Loads").
inline const QString ZoneManagerForm = QStringLiteral("frmZoneManage");
inline const QString AvgBlockForm = QStringLiteral("frmAvgBlock");
QString loadsTitle(const QString& loadsFormName);
// The caption a loads window takes while it shows a design window.
using cvn::LinkCaption;

} // namespace cvn::app
