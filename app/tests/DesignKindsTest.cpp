#include "app/core/DesignKinds.h"
#include "app/core/WindowRegistry.h"
#include "common/core/VbError.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>

using namespace cvn;
using namespace cvn::app;

TEST(DesignLinkIdTest, IdsEncodeKindAndSlotAndDecodeBack) {
    struct Case {
        int id;
        DesignKind kind;
        int slot;
    };
    for (const Case& c : {Case{1, DesignKind::Borehole, 1}, Case{50, DesignKind::Borehole, 50},
                          Case{51, DesignKind::SurfaceWater, 1}, Case{100, DesignKind::SurfaceWater, 50},
                          Case{101, DesignKind::Horizontal, 1}, Case{150, DesignKind::Horizontal, 50}}) {
        EXPECT_EQ(decodeDesignLinkId(c.id), (DesignSlot{c.kind, c.slot})) << c.id;
        EXPECT_EQ(designLinkId(c.kind, c.slot), c.id) << c.id;
    }
    for (int none : {0, -1, 151, 1000})
        EXPECT_FALSE(decodeDesignLinkId(none).valid()) << none;
    EXPECT_EQ(designLinkId(DesignKind::Borehole, 51), 0);
    EXPECT_EQ(designLinkId(DesignKind::None, 3), 0);
}

TEST(DesignLinkIdTest, TheTwoKindNumberingsDiffer) {
    // The file list: 0 borehole, 1 surface water, 2 horizontal.
    EXPECT_EQ(fileKindOf(DesignKind::Borehole), 0);
    EXPECT_EQ(fileKindOf(DesignKind::SurfaceWater), 1);
    EXPECT_EQ(fileKindOf(DesignKind::Horizontal), 2);
    // The window look-up: 0 borehole, 1 horizontal, 2 surface water.
    EXPECT_EQ(formTypeOf(DesignKind::Horizontal), 1);
    EXPECT_EQ(formTypeOf(DesignKind::SurfaceWater), 2);
    for (int code = 0; code <= 2; ++code) {
        EXPECT_EQ(fileKindOf(kindOfFileKind(code)), code);
        EXPECT_EQ(formTypeOf(kindOfFormType(code)), code);
    }
    EXPECT_EQ(kindOfFormType(3), DesignKind::None);
    EXPECT_EQ(kindOfFileKind(3), DesignKind::None);
    EXPECT_EQ(kindOfFormName("frmSWDesign"), DesignKind::SurfaceWater);
    EXPECT_EQ(kindOfFormName("frmZoneManage"), DesignKind::None);
}

// Every kind of the list is found again by each of its numbers and names,
// none of them shared with another kind, and the link scans visit it once.
TEST(DesignKindListTest, EveryKindIsFoundByEachOfItsNumbersAndNames) {
    ASSERT_FALSE(designKinds().empty());
    std::set<int> linkIds, fileKinds, formTypes;
    std::set<QString> formNames, fileLines;
    for (const DesignKindEntry& e : designKinds()) {
        SCOPED_TRACE(e.formName);
        EXPECT_NE(e.kind, DesignKind::None);
        EXPECT_EQ(designKindEntry(e.kind), &e);
        for (int slot : {1, 50}) {
            const int id = designLinkId(e.kind, slot);
            EXPECT_TRUE(linkIds.insert(id).second) << id;
            EXPECT_EQ(decodeDesignLinkId(id), (DesignSlot{e.kind, slot}));
        }
        EXPECT_TRUE(fileKinds.insert(fileKindOf(e.kind)).second);
        EXPECT_EQ(kindOfFileKind(fileKindOf(e.kind)), e.kind);
        EXPECT_TRUE(formTypes.insert(formTypeOf(e.kind)).second);
        EXPECT_EQ(kindOfFormType(formTypeOf(e.kind)), e.kind);
        EXPECT_TRUE(formNames.insert(formNameOf(e.kind)).second);
        EXPECT_EQ(kindOfFormName(formNameOf(e.kind)), e.kind);
        EXPECT_TRUE(fileLines.insert(QString::fromLatin1(e.fileLine)).second);
        EXPECT_EQ(designKindOfLine(QString::fromLatin1(e.fileLine)), e.kind);
        EXPECT_FALSE(designTitle(e.kind).isEmpty());
        EXPECT_EQ(std::count(DesignKindsInScanOrder.begin(), DesignKindsInScanOrder.end(), e.kind), 1);
    }
    EXPECT_EQ(DesignKindsInScanOrder.size(), designKinds().size());
}

TEST(DesignCaptionTest, NewSavedAndLinkCaptions) {
    EXPECT_EQ(newDesignCaption("Borehole Design Project", 3), "Borehole Design Project #3");
    EXPECT_EQ(savedDesignCaption("Borehole Design Project", "proj.cvn"), "Borehole Design Project - proj");
    EXPECT_EQ(savedDesignCaption("T", "site.old.cvn"), "T - site");
    EXPECT_EQ(savedDesignCaption("T", "site"), "T - site");
    // No dash: the whole caption follows the loads title.
    EXPECT_EQ(LinkCaption("Zone Manager", "Borehole Design Project #1"),
              "Zone Manager - Borehole Design Project #1");
    // After the first dash and its blank: one blank follows the new dash.
    EXPECT_EQ(LinkCaption("Zone Manager", "Borehole Design Project - proj"), "Zone Manager - proj");
    EXPECT_EQ(LinkCaption("Zone Manager", "Borehole Design Project -proj"), "Zone Manager - proj");
    EXPECT_EQ(LinkCaption("A", "x-y-z"), "A - y-z");
}

TEST(WindowRegistrySlotsTest, ANewWindowTakesTheSlotAboveTheHighestOccupied) {
    WindowRegistry r;
    EXPECT_EQ(r.claimNextSlot(DesignKind::Borehole), 1);
    EXPECT_EQ(r.claimNextSlot(DesignKind::Borehole), 2);
    EXPECT_EQ(r.claimNextSlot(DesignKind::Borehole), 3);
    r.bHExists[2] = false;
    EXPECT_EQ(r.claimNextSlot(DesignKind::Borehole), 4);
    EXPECT_EQ(r.bHMarker, 4);
    r.bHExists[3] = r.bHExists[4] = false;
    EXPECT_EQ(r.claimNextSlot(DesignKind::Borehole), 2);
    // Kinds count their own slots.
    EXPECT_EQ(r.claimNextSlot(DesignKind::SurfaceWater), 1);
    EXPECT_EQ(r.highestOccupiedSlot(DesignKind::Horizontal), 0);
    EXPECT_EQ(r.highestOccupiedSlot(), 2);
    EXPECT_EQ(r.openDesignWindowCount(), 3);
}

TEST(WindowRegistrySlotsTest, WhileSlot50IsTakenNoWindowOfTheKindIsAdmitted) {
    WindowRegistry r;
    r.hZExists[50] = true;
    r.hZMarker = 50;
    int error = 0;
    try {
        r.claimNextSlot(DesignKind::Horizontal);
    } catch (const VbError& e) {
        error = e.number();
    }
    EXPECT_EQ(error, 9);
    EXPECT_EQ(r.hZMarker, 50);
    EXPECT_EQ(r.openDesignWindowCount(), 1);
    EXPECT_EQ(r.claimNextSlot(DesignKind::Borehole), 1);
}
