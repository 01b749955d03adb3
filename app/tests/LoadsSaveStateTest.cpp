// Unsaved loads, with the real windows: a loads window holds unsaved loads
// exactly while what its Save would write differs from what it last wrote or
// read. Loads changed through the Average Block Loads window's monthly table
// (its table button, a paste, Update) are offered for saving as every other
// edit is: its Save command, the design's save question and the close
// question all follow from that one comparison.

#include "DesignWindowsFixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <gtest/gtest.h>

using namespace cvn;
using namespace cvn::app::test;

namespace {

const QString kSaveZonesFirst = QStringLiteral("Would you like to save the modified zone file first?");

struct LoadsSaveStateKinds : DesignKinds {
    // The Save command as the loads window shows it, once the events of the
    // action that changed the loads have run.
    bool saveShown(QWidget* loads) {
        QApplication::processEvents();
        return in<QAbstractButton>(loads, QStringLiteral("LOSaveCommand"))->isEnabled();
    }
    // The fixture's year of monthly loads (monthlyTable) with July at
    // julyTotal kBtu and every other load, the peaks too, times f.
    static QString table(double julyTotal, double f) {
        QStringList rows;
        for (int m = 0; m < 12; ++m) {
            const bool winter = m < 3 || m > 9;
            rows << QStringLiteral("%1\t%2\t%3\t%4")
                        .arg(m == 6 ? julyTotal : 3000.0 * f)
                        .arg((m == 6 ? 100 : 30) * f)
                        .arg(winter ? 12000 * f : 0)
                        .arg(winter ? 50 * f : 0);
        }
        return rows.join(QLatin1Char('\n')) + QLatin1Char('\n');
    }
    // New monthly loads through the table: its button, a paste of twelve
    // months, Update.
    void typeMonthlyTable(QWidget* block, double julyTotal, double f) {
        activate(block);
        click(block, "LOEqvHoursCommand_2");
        QGuiApplication::clipboard()->setText(table(julyTotal, f));
        click(block, "cmdImport_3");
        click(block, "cmdImport_1");
        QApplication::processEvents();
    }
};

INSTANTIATE_TEST_SUITE_P(Kinds, LoadsSaveStateKinds, ::testing::ValuesIn(kDesignKindItems), kindName);

// The design calculated on loads saved in a zone file; then the monthly
// table's loads change: the loads window offers them for saving, the
// design's save asks about them first and writes them, and the design
// reopens current on them.
TEST_P(LoadsSaveStateKinds, LoadsTypedIntoTheMonthlyTableAreOfferedForSaving) {
    const QString name = QStringLiteral("table %1").arg(QString::fromLatin1(kind().newItem));
    auto [design, block] = designLinkedToSavedZones(name);
    ASSERT_NE(D(design), nullptr);
    EXPECT_FALSE(saveShown(block)) << "the zones are as their file holds them";
    EXPECT_FALSE(L(block)->holdsUnsavedZones());
    calculate(design);
    ASSERT_EQ(D(design)->resultsState(), ResultsState::Current) << messages.join('|').toStdString();
    const double lengthBefore = D(design)->GetTotalInstallationLength();

    typeMonthlyTable(block, 23000, 0.8);
    ASSERT_EQ(july(block), 23000);
    ASSERT_EQ(coolingPeak(block), 80);
    EXPECT_TRUE(saveShown(block)) << "the table's loads are not in the zone file";
    EXPECT_TRUE(L(block)->LOSaveCommandEnabled());
    EXPECT_TRUE(L(block)->holdsUnsavedZones());

    calculate(design);
    ASSERT_EQ(D(design)->resultsState(), ResultsState::Current) << messages.join('|').toStdString();
    const double lengthAfter = D(design)->GetTotalInstallationLength();
    EXPECT_NE(lengthAfter, lengthBefore) << "the design was calculated on the table's loads";
    std::cout << "[ " << kind().what << " ] installation length " << lengthBefore << " -> " << lengthAfter
              << std::endl;

    const QString designPath = documentsFolder() + QLatin1Char('/') + name + QStringLiteral(".cvn");
    QFile::remove(designPath);
    questions.clear();
    yesTo << kSaveZonesFirst;
    saveDesignAs(design, designPath);
    ASSERT_TRUE(QFile::exists(designPath));
    EXPECT_EQ(questions.count(kSaveZonesFirst), 1) << questions.join('|').toStdString();
    EXPECT_EQ(zoneFileLoads(zoneFile).first, 23000) << "Yes wrote the table's loads";
    EXPECT_FALSE(saveShown(block));
    EXPECT_FALSE(L(block)->holdsUnsavedZones());

    closeAll();
    ASSERT_EQ(w->registry().windowCounter, 0);
    messages.clear();
    QWidget* reopened = openDesignFile(designPath);
    ASSERT_NE(D(reopened), nullptr);
    EXPECT_EQ(D(reopened)->resultsState(), ResultsState::Current) << messages.join('|').toStdString();
    EXPECT_EQ(D(reopened)->GetTotalInstallationLength(), lengthAfter);
    for (const QString& m : messages)
        EXPECT_FALSE(m.contains(QStringLiteral("was changed after the design was saved"))) << m.toStdString();
    closeAll();
}

// The table's loads, unsaved, at the loads window's close: the question is
// asked; typed back to what the zone file holds, nothing is asked.
TEST_P(LoadsSaveStateKinds, TheMonthlyTableIsAskedAboutAtCloseUntilTypedBack) {
    const QString name = QStringLiteral("table close %1").arg(QString::fromLatin1(kind().newItem));
    auto [design, block] = designLinkedToSavedZones(name);
    ASSERT_NE(D(design), nullptr);
    typeMonthlyTable(block, 23000, 0.8);
    ASSERT_TRUE(saveShown(block));
    questions.clear();
    answers = {vbCancel};
    EXPECT_FALSE(closeWindow(block)) << "Cancel keeps the window open";
    EXPECT_EQ(questions.size(), 1) << questions.join('|').toStdString();
    EXPECT_EQ(july(block), 23000) << "the loads stay as typed";

    typeMonthlyTable(block, 41000, 1);
    EXPECT_FALSE(saveShown(block)) << "typed back to what the zone file holds";
    questions.clear();
    EXPECT_TRUE(closeWindow(block));
    EXPECT_TRUE(questions.isEmpty()) << questions.join('|').toStdString();
    closeAll();
}

// Two designs share the Average Block Loads window and its zone file: an
// edit typed while the second is in front stays in the loads window
// whichever design is brought forward, unsaved against the zone file, and
// each design takes it; its Save state and the closing question follow the
// loads against their zone file, however often the windows are switched.
TEST_P(LoadsSaveStateKinds, AnEditStaysUnsavedWhicheverDesignIsInFront) {
    const QString name = QStringLiteral("switch %1").arg(QString::fromLatin1(kind().newItem));
    auto [first, block] = designLinkedToSavedZones(name);
    ASSERT_NE(D(first), nullptr);
    QWidget* second = newDesign();
    link(second);
    ASSERT_EQ(L(block)->designLinkID(), D(second)->myID());
    typePeak(block, 120); // typed while the second design is in front
    ASSERT_TRUE(saveShown(block));
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        for (QWidget* design : {first, second}) {
            activate(design);
            EXPECT_EQ(coolingPeak(block), 120) << "the edit stays where it was typed";
            EXPECT_EQ(coolingPeak(design), 120);
            EXPECT_TRUE(saveShown(block));
            EXPECT_TRUE(L(block)->holdsUnsavedZones());
        }
    }
    typePeak(block, 100); // back to what the zone file holds
    activate(first);
    EXPECT_FALSE(saveShown(block));
    EXPECT_EQ(coolingPeak(first), 100);
    closeAll();
}

} // namespace
