// One loads window shared by several designs, through the real windows and
// over every design kind beside a borehole design: what the user enters in
// the loads window stays there whichever design is brought forward, each
// design calculates what the loads window holds once it is in front, and
// the loads window's own unsaved state and closing question cover it.

#include "DesignWindowsFixture.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QLabel>

using namespace cvn;
using namespace cvn::app::test;

namespace {

struct SharedLoads : DesignKinds {
    // A year of monthly loads with July at julyTotal kBtu and every other
    // load, the peaks too, times f (the fixture's table at f = 1).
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
    // New monthly loads pasted into the table, then Update.
    void pasteMonthlyTable(QWidget* block, double julyTotal, double f) {
        activate(block);
        click(block, "LOEqvHoursCommand_2");
        QGuiApplication::clipboard()->setText(table(julyTotal, f));
        click(block, "cmdImport_3");
        click(block, "cmdImport_1");
        QApplication::processEvents();
    }
    // The program closed, every question answered Yes; each design saved
    // into a file of its own, the loads into the zone file they name.
    bool quitSayingYes() {
        questions.clear();
        yesTo = {QString()};
        int saved = 0;
        cvn::setFileDialogAnswerer([this, &saved](const cvn::FileDialogCall& c) {
            if (c.filter.contains(QStringLiteral("*.zon"), Qt::CaseInsensitive)) return zoneFile;
            return documentsFolder() + QStringLiteral("/design %1.cvn").arg(++saved);
        });
        const bool closed = w->close();
        QApplication::processEvents();
        yesTo.clear();
        return closed;
    }
};

INSTANTIATE_TEST_SUITE_P(Kinds, SharedLoads, ::testing::ValuesIn(kDesignKindItems), kindName);

// A borehole design and a second one on one Average Block Loads window,
// both calculated on loads saved in a zone file; new monthly loads pasted
// while the second is in front stay in the loads window when the first is
// brought forward: the window says they are unsaved, the first design is
// stale and its Calculate works on them, and quitting with Yes to every
// question writes them into the zone file.
TEST_P(SharedLoads, LoadsPastedForOneDesignStayWhenAnotherComesForward) {
    const QString name = QStringLiteral("shared %1").arg(QString::fromLatin1(kind().newItem));
    auto [block, first] = [&] {
        QWidget* b = blockWithLoads(41000);
        L(b)->setInletTemp(1, 38);
        zoneFile = documentsFolder() + QLatin1Char('/') + name + QStringLiteral(".zon");
        click(b, "LOSaveCommand");
        QWidget* f = newDesign(kDesignKindItems[0]);
        link(f);
        return std::pair{b, f};
    }();
    QWidget* second = newDesign();
    link(second);
    calculate(first);
    calculate(second);
    ASSERT_EQ(D(first)->resultsState(), ResultsState::Current) << messages.join('|').toStdString();
    ASSERT_EQ(D(second)->resultsState(), ResultsState::Current) << messages.join('|').toStdString();
    const double firstLength = D(first)->GetTotalInstallationLength();

    activate(second);
    pasteMonthlyTable(block, 23000, 0.8);
    ASSERT_EQ(july(block), 23000);
    ASSERT_TRUE(L(block)->LOSaveCommandEnabled());

    activate(first);
    EXPECT_EQ(july(block), 23000) << "the pasted loads stay in the loads window";
    EXPECT_EQ(coolingPeak(block), 80);
    EXPECT_TRUE(L(block)->LOSaveCommandEnabled()) << "they are not in the zone file";
    EXPECT_EQ(july(first), 23000) << "the design in front works on what the loads window shows";
    EXPECT_EQ(D(first)->resultsState(), ResultsState::Stale);
    calculate(first);
    ASSERT_EQ(D(first)->resultsState(), ResultsState::Current) << messages.join('|').toStdString();
    EXPECT_NE(D(first)->GetTotalInstallationLength(), firstLength);
    activate(second);
    EXPECT_EQ(july(second), 23000);
    EXPECT_EQ(D(second)->resultsState(), ResultsState::Stale);
    activate(first);
    std::cout << "[ " << kind().what << " ] first design " << firstLength << " -> "
              << D(first)->GetTotalInstallationLength() << std::endl;

    ASSERT_TRUE(quitSayingYes()) << questions.join('|').toStdString();
    EXPECT_EQ(zoneFileLoads(zoneFile).first, 23000) << questions.join('|').toStdString();
}

// July's cooling total as the monthly table shows it.
QString julyShown(QWidget* block) {
    auto* label = block->findChild<QLabel*>(QStringLiteral("lblTotal_6"));
    return label ? label->text().trimmed() : QStringLiteral("(no label)");
}

// A design whose loads are another zone file's, brought forward beside a
// loads window whose loads are all in theirs, gives it its own: the loads
// window shows them, its monthly table included, and holds nothing unsaved;
// the design that showed before keeps its loads.
TEST_P(SharedLoads, ADesignOfAnotherZoneFileShowsItsOwnLoads) {
    QWidget* block = blockWithLoads(41000);
    L(block)->setInletTemp(1, 38);
    zoneFile = documentsFolder() + QStringLiteral("/first.zon");
    click(block, "LOSaveCommand");
    QWidget* first = newDesign();
    link(first);
    ASSERT_EQ(D(first)->workingZoneFile(), "first.zon");
    QWidget* second = newDesign(kDesignKindItems[0]);
    link(second);
    // Another zone file for the second design: the loads window cleared,
    // new loads in it, saved under another name.
    ASSERT_TRUE(L(block)->ClearLoadsModule());
    click(block, "LONewCommand");
    pasteMonthlyTable(block, 23000, 0.8);
    zoneFile = documentsFolder() + QStringLiteral("/second.zon");
    click(block, "LOSaveCommand");
    ASSERT_EQ(L(block)->workingZoneFile(), "second.zon");
    activate(second);
    ASSERT_EQ(july(second), 23000);

    activate(first);
    EXPECT_EQ(july(block), 41000) << "the first design's loads";
    EXPECT_EQ(julyShown(block), "41000");
    EXPECT_EQ(L(block)->workingZoneFile(), "first.zon");
    EXPECT_FALSE(L(block)->LOSaveCommandEnabled());
    EXPECT_EQ(july(second), 23000) << "the second keeps its own";
    activate(second);
    EXPECT_EQ(july(block), 23000);
    EXPECT_EQ(julyShown(block), "23000");
    EXPECT_FALSE(L(block)->LOSaveCommandEnabled());
    closeAll();
}

} // namespace
