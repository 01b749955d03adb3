// Closing a design window linked to an Average Block Loads window whose loads
// were edited and not saved, in every design kind, with each answer at each
// question: the design's "Save ... before closing?", the zone file question
// asked inside its save, and the loads window's own "Save Untitled.zon before
// closing?". Cancel anywhere keeps the design open and every window as it was.

#include "DesignWindowsFixture.h"

#include <QPointer>

using namespace cvn::app::test;

namespace {

enum Asked { Design, ZoneFile, Loads };

// Which question a text is.
Asked which(const QString& q) {
    if (q.contains(QStringLiteral("zone file first"))) return ZoneFile;
    if (q.contains(QStringLiteral(".zon before closing?"))) return Loads;
    return Design;
}

struct CloseCase {
    const char* what;
    QList<int> answers;
    std::vector<Asked> asked;
    bool closed;
    bool designSaved;
    bool zonesSaved;
    bool loadsKept; // the loads window still holds the edited loads, unsaved
};

const CloseCase kCloseCases[] = {
    {"Cancel", {cvn::vbCancel}, {Design}, false, false, false, true},
    {"No, then Cancel to the loads window's question",
     {cvn::vbNo, cvn::vbCancel},
     {Design, Loads},
     false,
     false,
     false,
     true},
    {"No, then No to the loads window's question",
     {cvn::vbNo, cvn::vbNo},
     {Design, Loads},
     true,
     false,
     false,
     false},
    {"No, then Yes to the loads window's question",
     {cvn::vbNo, cvn::vbYes},
     {Design, Loads},
     true,
     false,
     true,
     false},
    {"Yes, then Cancel to the zone file",
     {cvn::vbYes, cvn::vbCancel},
     {Design, ZoneFile},
     false,
     false,
     false,
     true},
    {"Yes, then No to the zone file", {cvn::vbYes, cvn::vbNo}, {Design, ZoneFile}, true, true, false, true},
    {"Yes, then Yes to the zone file", {cvn::vbYes, cvn::vbYes}, {Design, ZoneFile}, true, true, true, false},
};

using DesignCloseFlow = DesignWindows;

} // namespace

TEST_F(DesignCloseFlow, EachAnswerAtEachClosingQuestionInEveryKind) {
    const QString docs = documentsFolder();
    int n = 0;
    for (const DesignKindItem& k : kDesignKindItems)
        for (const CloseCase& c : kCloseCases) {
            SCOPED_TRACE(std::string(k.what) + ": " + c.what);
            ++n;
            designFile = docs + QStringLiteral("/close %1.cvn").arg(n);
            zoneFile = docs + QStringLiteral("/zones %1.zon").arg(n);
            QWidget* block = blockWithLoads();
            QWidget* design = newDesign(k);
            ASSERT_NE(D(design), nullptr);
            link(design);
            ASSERT_EQ(D(design)->linkType(), "frmAvgBlock");
            typePeak(block, 55); // edited, not saved
            ASSERT_TRUE(L(block)->LOSaveCommandEnabled());
            const QString blockCaption = L(block)->Caption();
            const int counter = w->registry().windowCounter;

            activate(design);
            questions.clear();
            answers = c.answers;
            const QPointer<QWidget> alive(design);
            EXPECT_EQ(closeWindow(design), c.closed);
            std::vector<Asked> asked;
            for (const QString& q : questions)
                asked.push_back(which(q));
            EXPECT_EQ(asked, c.asked) << questions.join('|').toStdString();
            EXPECT_EQ(QFile::exists(designFile), c.designSaved);
            EXPECT_EQ(QFile::exists(zoneFile), c.zonesSaved);
            if (c.loadsKept) {
                EXPECT_EQ(coolingPeak(block), 55);
                EXPECT_TRUE(L(block)->LOSaveCommandEnabled()) << "the edit still counts as unsaved";
            } else {
                EXPECT_NE(coolingPeak(block), 55)
                    << "the last linked design's close empties the loads window";
            }
            if (c.closed) {
                EXPECT_EQ(w->registry().windowCounter, counter - 1);
            } else {
                EXPECT_EQ(w->registry().windowCounter, counter);
                ASSERT_TRUE(alive) << "the design window is gone";
                EXPECT_TRUE(subOf(design)->isVisible());
                EXPECT_TRUE(design->isVisible());
                EXPECT_EQ(D(design)->linkType(), "frmAvgBlock");
                EXPECT_EQ(D(design)->LoadsHome(), L(block));
                EXPECT_EQ(L(block)->Caption(), blockCaption) << "the link is not cleaned up";
                EXPECT_EQ(L(block)->designLinkID(), D(design)->myID());
            }
            closeAll();
            ASSERT_EQ(w->registry().windowCounter, 0);
        }
}

// One of two designs linked to the loads window closes without touching it:
// no loads question, the edited loads stay.
TEST_F(DesignCloseFlow, ClosingOneOfTwoLinkedDesignsLeavesTheLoads) {
    for (const DesignKindItem& k : kDesignKindItems) {
        SCOPED_TRACE(k.what);
        QWidget* block = blockWithLoads();
        QWidget* other = newDesign(kDesignKindItems[0]);
        link(other);
        QWidget* design = newDesign(k);
        link(design);
        typePeak(block, 55);
        activate(design);
        questions.clear();
        answers = {cvn::vbNo};
        EXPECT_TRUE(closeWindow(design));
        ASSERT_EQ(questions.size(), 1) << questions.join('|').toStdString();
        EXPECT_EQ(coolingPeak(block), 55);
        EXPECT_TRUE(L(block)->LOSaveCommandEnabled());
        EXPECT_EQ(D(other)->linkType(), "frmAvgBlock");
        closeAll();
        ASSERT_EQ(w->registry().windowCounter, 0);
    }
}
