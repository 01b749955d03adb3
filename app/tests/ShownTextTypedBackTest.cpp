// The text a box shows, typed back as it was shown, is no change: the box
// keeps the exact value it held (a catalogue heat pump stays the catalogue
// pump, a load worked out of the monthly table keeps its digits), the
// design stays current and nothing asks to be saved. Through the real
// windows, over every design kind linked to the Average Block Loads window.

#include "DesignWindowsFixture.h"

#include "common/tests/RuleCoverage.h"
#include "designframe/ui/DesignFrame.h"
#include "loads/core/LoadsModel.h"
#include "loads/core/ZoneFile.h"

#include <QClipboard>
#include <QComboBox>

using namespace cvn;
using namespace cvn::app::test;

namespace {

struct ShownTextBack : DesignKinds {
    // Four units of the first model of the catalogue's series in the block zone.
    void chooseCataloguePump(QWidget* block) {
        activate(block);
        click(block, "LOSelectCommand");
        auto* models = in<QComboBox>(block, QStringLiteral("LOPumpNameCombo"));
        ASSERT_GT(models->count(), 1);
        models->setEditText(models->itemText(1));
        in<QLineEdit>(block, QStringLiteral("LONumberOfUnitsText_1"))->setText(QStringLiteral("4"));
        click(block, "LOSelectPumpCommand");
        QApplication::processEvents();
    }
    // The lines the loads window's Save would write.
    static QStringList zoneLines(QWidget* block) {
        const LoadsWindowData& d = L(block)->model().data;
        return zoneFileLines(d.zones(L(block)->LOZoneListCount()), d.conditions(), d.hybridModeOn,
                             d.includesHourlyData ? hourlyFileEntry(d.hourlyDataFileName)
                                                  : noHourlyFileText());
    }
};

INSTANTIATE_TEST_SUITE_P(Kinds, ShownTextBack, ::testing::ValuesIn(kDesignKindItems), kindName);

// The block's catalogue pump and its monthly-table loads saved in a zone
// file, the design calculated on them: each box's own text typed back, key
// by key, keeps the value it held to every digit, the pump in the catalogue,
// the zone file's lines as they were, the design current.
TEST_P(ShownTextBack, TheShownTextTypedBackChangesNothing) {
    const QString name = QStringLiteral("typed back %1").arg(QString::fromLatin1(kind().newItem));
    QWidget* block = blockWithLoads(41000);
    L(block)->setInletTemp(1, 38);
    chooseCataloguePump(block);
    zoneFile = documentsFolder() + QLatin1Char('/') + name + QStringLiteral(".zon");
    click(block, "LOSaveCommand");
    ASSERT_FALSE(L(block)->LOSaveCommandEnabled());
    QWidget* design = newDesign();
    link(design);
    calculate(design);
    ASSERT_EQ(D(design)->resultsState(), ResultsState::Current) << messages.join('|').toStdString();
    saveDesignAs(design, documentsFolder() + QLatin1Char('/') + name + QStringLiteral(".cvn"));
    auto* frame = dynamic_cast<DesignFrame*>(design);
    ASSERT_TRUE(frame && !frame->hasUnsavedChanges());
    const QStringList saved = zoneLines(block);
    const Zone& z = zone(block, 0);
    ASSERT_EQ(z.pump()->customPump, 0);
    const QString maker = z.pump()->mfgName;
    ASSERT_FALSE(maker.isEmpty());
    // Held to more digits than shown.
    ASSERT_NE(z.pump()->capacity[0], std::round(z.pump()->capacity[0] * 10) / 10);
    QString gainsBox;
    for (int k = 0; k < 8 && gainsBox.isEmpty(); ++k)
        if (const double g = z.gains(k % 4, k / 4); g != std::round(g * 10) / 10)
            gainsBox = QStringLiteral("LOGainsText_%1").arg(k);
    ASSERT_FALSE(gainsBox.isEmpty()) << "a block load worked out to more digits than shown";

    for (const QString& box : {QStringLiteral("LOCapacityText_0"), gainsBox, QStringLiteral("LOPowerText_0"),
                               QStringLiteral("LOCOPText_0"), QStringLiteral("LOHoursText_0")}) {
        SCOPED_TRACE(box.toStdString());
        activate(block);
        auto* e = in<QLineEdit>(block, box);
        const QString shown = e->text();
        const Zone before = zone(block, 0);
        messages.clear();
        coverage::typeAsUser(e, shown);
        QApplication::processEvents();
        EXPECT_EQ(e->text(), shown);
        EXPECT_TRUE(zone(block, 0).sameValues(before)) << "the zone's values as they were";
        EXPECT_EQ(zone(block, 0).pump()->customPump, 0) << "the catalogue pump";
        EXPECT_EQ(zone(block, 0).pump()->mfgName, maker);
        EXPECT_TRUE(zoneLines(block) == saved) << "the zone file's lines as they were";
        EXPECT_FALSE(L(block)->LOSaveCommandEnabled());
        EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
        activate(design);
        EXPECT_EQ(D(design)->resultsState(), ResultsState::Current);
        EXPECT_FALSE(frame->hasUnsavedChanges());
    }
    closeAll();
}

} // namespace
