// What a design shows never changes it: switching the main window to the
// Residential view and back leaves a calculated design's file text and
// results as they were, in every design kind; and Calculate without loads
// says how to give the design its loads and leaves no results.

#include "DesignWindowsFixture.h"

#include "designframe/core/DesignFrameTexts.h"

#include <QCheckBox>

using namespace cvn::app::test;

namespace {
using DesignViews = DesignWindows;
} // namespace

TEST_F(DesignViews, ResidentialAndBackChangesNoDesign) {
    const QString docs = documentsFolder();
    for (const DesignKindItem& k : kDesignKindItems) {
        SCOPED_TRACE(k.what);
        QWidget* block = blockWithLoads();
        QWidget* design = newDesign(k);
        link(design);
        // Manual fluid entry: what the Residential view must not turn back on.
        auto* autoEntry = in<QCheckBox>(design, QStringLiteral("FLAutoEntryCheck"));
        if (autoEntry->isChecked()) autoEntry->click();
        ASSERT_FALSE(autoEntry->isChecked());
        // A heating inlet below the winter water of a surface water design.
        type(design, "FLInletTempText_1", "35");
        calculate(design);
        ASSERT_EQ(D(design)->resultsState(), cvn::ResultsState::Current) << messages.join('|').toStdString();
        // The same file written before and after: the file names its folder
        // and its kept zone file.
        const QString path = docs + QStringLiteral("/view %1.cvn").arg(k.newItem);
        ASSERT_TRUE(D(design)->saveCVNFile(path));
        const QByteArray before = bytes(path);

        for (const char* view : {"mnuResidential", "mnuCommercial"}) {
            trigger(view);
            activate(block);
            activate(design);
            EXPECT_EQ(D(design)->resultsState(), cvn::ResultsState::Current) << view;
        }
        EXPECT_FALSE(autoEntry->isChecked());
        ASSERT_TRUE(D(design)->saveCVNFile(path));
        const QList<QByteArray> was = before.split('\n'), is = bytes(path).split('\n');
        ASSERT_EQ(is.size(), was.size());
        for (qsizetype i = 0; i < was.size(); ++i)
            EXPECT_EQ(is[i].toStdString(), was[i].toStdString()) << "line " << i + 1;
        closeAll();
        ASSERT_EQ(w->registry().windowCounter, 0);
    }
}

TEST_F(DesignViews, CalculateWithoutLoadsSaysHowToLinkInEveryKind) {
    for (const DesignKindItem& k : kDesignKindItems) {
        SCOPED_TRACE(k.what);
        QWidget* design = newDesign(k);
        messages.clear();
        calculate(design);
        EXPECT_EQ(messages, QStringList{cvn::noLoadsRefusalText()});
        EXPECT_EQ(D(design)->resultsState(), cvn::ResultsState::None);
        closeAll();
        ASSERT_EQ(w->registry().windowCounter, 0);
    }
}
