// The Average Block Loads window as the user drives it: a monthly table
// pasted and turned into design-day loads, keyboard entry of the table, the
// representative pump, the hybrid split and its reset, zone files, the
// closing question and the hybrid export.
#include "loads/ui/frmAvgBlock.h"

#include "common/core/Folders.h"
#include "common/core/Resources.h"
#include "common/core/TextFile.h"
#include "common/ui/FileDialogs.h"
#include "common/ui/MessageBox.h"
#include "loads/core/LoadsInputRules.h"
#include "loads/core/Zone.h"
#include "loads/tests/LoadsTestSupport.h"
#include "loads/ui/AvgBlockHost.h"
#include "loads/ui/LoadsHost.h"
#include "loads/ui/StandaloneLoadsHost.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace cvn;

namespace {

class AvgBlockWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The window's captions and messages come from the English language library.
        const QString english = QStringLiteral(CORVANE_BINARY_DIR "/resources/libCVN2018Lib409.so");
        if (!QFile::exists(english) || !loadResourceLibraryFile(english)) unloadResourceLibrary();
        setLoadsHost(&host);
        setAvgBlockHost(&blockHost);
        setMsgBoxAnswerer({});
        clearMsgBoxLog();
        setFileDialogAnswerer({});
        ASSERT_NO_FATAL_FAILURE(test::installSampleCatalogue());
        w = frmAvgBlock::create();
    }
    void TearDown() override {
        delete w;
        setMsgBoxAnswerer({});
        setFileDialogAnswerer({});
        setLoadsHost(nullptr);
        setAvgBlockHost(nullptr);
        loadResourceLibraryFile(QStringLiteral(LOADS_TEST_TEXTS));
    }

    template <typename T = QWidget> T* c(const QString& name) const {
        T* t = w->findChild<T*>(name);
        EXPECT_NE(t, nullptr) << name.toStdString();
        return t;
    }
    void click(const QString& name) { c<QAbstractButton>(name)->click(); }
    static void leave(QWidget* e) {
        QFocusEvent out(QEvent::FocusOut);
        QApplication::sendEvent(e, &out);
    }
    // Types a text into a box and leaves it.
    void type(const QString& box, const QString& text) {
        auto* e = c<QLineEdit>(box);
        e->setText(text);
        leave(e);
    }
    static void key(QWidget* e, int k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QKeyEvent press(QEvent::KeyPress, k, mods);
        QApplication::sendEvent(e, &press);
    }
    Zone& zone() const { return *w->ZoneList(0); }
    std::array<double, 4> gains(int mode) const {
        return {zone().gains(0, mode), zone().gains(1, mode), zone().gains(2, mode), zone().gains(3, mode)};
    }
    // A block zone with cooling blocks 20, 40, 30, 10 kBtu/h and 2250 hours, typed in.
    void typeDesignDay() {
        click(QStringLiteral("LONewCommand"));
        const char* blocks[] = {"20", "40", "30", "10"};
        for (int k = 0; k < 4; ++k)
            type(QStringLiteral("LOGainsText_%1").arg(k), QLatin1String(blocks[k]));
        type(QStringLiteral("LOHoursText_0"), QStringLiteral("2250"));
    }
    int messagesWith(int id) const {
        int n = 0;
        for (const MsgBoxCall& m : msgBoxLog())
            n += m.text == GetResourceText(id);
        return n;
    }

    StandaloneLoadsHost host;
    StandaloneAvgBlockHost blockHost;
    frmAvgBlock* w = nullptr;
};

const double kFull[2] = {1.0, 1.0};

} // namespace

// A monthly table pasted from a spreadsheet (one line a month, tab-separated
// cooling total, cooling peak, heating total, heating peak) and accepted with
// Update gives the design-day loads: January's cooling peak 100 kBtu/h with
// 37200 kBtu is a load factor of 37200 / (100 x 24 x 31) = 0.5, so at 5 days a
// week the peak block (noon - 4 p.m.) gets 100 and the three others
// (100 x 24 x 0.5 - 400) / 20 = 40; hours (37200 + 20000) / 100 = 572. The
// heating peak of December, 80 kBtu/h with 4000 kBtu, is a factor of 0.067:
// only the 8 a.m. - noon block, 80, and 4000 / 80 = 50 hours.
TEST_F(AvgBlockWindowTest, PastedMonthlyTableGivesTheDesignDayLoads) {
    ASSERT_TRUE(w->catalogueHasSeries());
    setMsgBoxAnswerer([](const MsgBoxCall&) { return int(vbNo); }); // Clear: the loads are not saved
    for (const QString& end : {QStringLiteral("\n"), QStringLiteral("\r\n")}) {
        click(QStringLiteral("LOClearCommand"));
        click(QStringLiteral("LONewCommand"));
        type(QStringLiteral("LODaysperWeekText"), QStringLiteral("5"));
        click(QStringLiteral("LOEqvHoursCommand_2"));
        ASSERT_FALSE(c<QWidget>(QStringLiteral("LOMonthlyLoadsFrame"))->isHidden());

        QStringList rows(12, QStringLiteral("0\t0\t0\t0"));
        rows[0] = QStringLiteral("37200\t100");
        rows[6] = QStringLiteral("20000\t60\t\t");
        rows[11] = QStringLiteral("0\t0\t4000\t80");
        QGuiApplication::clipboard()->setText(rows.join(end) + end);
        click(QStringLiteral("cmdImport_3"));
        EXPECT_EQ(zone().peakLoads(0, 0), 100000);
        EXPECT_EQ(c<QLabel>(QStringLiteral("lblTotal_12"))->text(), QStringLiteral("57200"));
        EXPECT_EQ(c<QLabel>(QStringLiteral("lblPeak_24"))->text(), QStringLiteral("80"));

        click(QStringLiteral("cmdImport_1"));
        EXPECT_EQ(gains(0), (std::array<double, 4>{40, 100, 40, 40}));
        EXPECT_DOUBLE_EQ(zone().hours(0), 572);
        EXPECT_EQ(gains(1), (std::array<double, 4>{80, 0, 0, 0}));
        EXPECT_DOUBLE_EQ(zone().hours(1), 50);
        EXPECT_EQ(c<QLineEdit>(QStringLiteral("LOGainsText_1"))->text(), QStringLiteral("100.0"));
        EXPECT_EQ(c<QLineEdit>(QStringLiteral("LOGainsText_2"))->text(), QStringLiteral("40.0"));
        EXPECT_EQ(c<QLineEdit>(QStringLiteral("LOHoursText_0"))->text(), QStringLiteral("572"));
        EXPECT_TRUE(c<QWidget>(QStringLiteral("LOMonthlyLoadsFrame"))->isHidden());
        // The loads as entered are kept for a later hybrid split.
        EXPECT_DOUBLE_EQ(zone().origGains(1, 0), 100);
        EXPECT_DOUBLE_EQ(zone().origPeakLoads(11, 1), 80000);
        EXPECT_FALSE(w->hybridModeOn());
    }
}

// A table pasted with its header and its months (as a spreadsheet copies
// it) gives the numbers of the same table without them; text where a number
// belongs changes nothing and says where.
TEST_F(AvgBlockWindowTest, PastedTableWithItsLabelsIsReadAsMeant) {
    QStringList said;
    setMsgBoxAnswerer([&](const MsgBoxCall& m) {
        said << m.text;
        return int(vbNo);
    });
    const char* months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    QStringList rows{QStringLiteral("Month\tCooling (kBtu)\tPeak (kBtu/h)\tHeating (kBtu)\tPeak (kBtu/h)")};
    for (int m = 0; m < 12; ++m)
        rows << QStringLiteral("%1\t%2\t%3\t%4\t%5")
                    .arg(QLatin1String(months[m]))
                    .arg(m == 0 ? 37200 : 0)
                    .arg(m == 0 ? 100 : 0)
                    .arg(m == 11 ? 4000 : 0)
                    .arg(m == 11 ? 80 : 0);
    click(QStringLiteral("LONewCommand"));
    click(QStringLiteral("LOEqvHoursCommand_2"));
    QGuiApplication::clipboard()->setText(rows.join(u'\n') + u'\n');
    click(QStringLiteral("cmdImport_3"));
    EXPECT_TRUE(said.isEmpty()) << said.join(u'|').toStdString();
    EXPECT_EQ(zone().totalLoads(0, 0), 37200);
    EXPECT_EQ(zone().peakLoads(0, 0), 100000); // kBtu/h held in Btu/h
    EXPECT_EQ(zone().totalLoads(11, 1), 4000);
    EXPECT_EQ(zone().peakLoads(11, 1), 80000);
    EXPECT_EQ(zone().totalLoads(1, 0), 0);
    // A word in a cell: nothing pasted, the row and column named.
    rows[4] = QStringLiteral("Apr\t10\tten\t0\t0");
    QGuiApplication::clipboard()->setText(rows.join(u'\n'));
    click(QStringLiteral("cmdImport_3"));
    EXPECT_EQ(said.join(u'|').toStdString(),
              "Row 5, column 3 of the pasted table: \"ten\" is not a number. Nothing was pasted.");
    EXPECT_EQ(zone().totalLoads(3, 0), 0);
    EXPECT_EQ(zone().totalLoads(0, 0), 37200);
    // What a paste does not hold (a cell left empty, a shorter row, a table
    // of fewer rows or columns) keeps what the table holds; another
    // separator than the tab, or more than the table holds, takes nothing.
    const struct {
        const char* what;
        const char* text;
        const char* said; // the start of its message, "" for none
        double janCoolingTotal, janHeatingPeak, decHeatingTotal;
    } pastes[] = {
        {"one number", "777", "", 777, 50000, 4000},
        {"three columns", "600\t2\t900\n", "", 600, 50000, 4000},
        {"an empty cell", "\t\t1200\t\n", "", 37200, 50000, 4000},
        {"eleven months",
         "1\t1\t1\t1\n1\t1\t1\t1\n1\t1\t1\t1\n1\t1\t1\t1\n1\t1\t1\t1\n1\t1\t1\t1\n"
         "1\t1\t1\t1\n1\t1\t1\t1\n1\t1\t1\t1\n1\t1\t1\t1\n1\t1\t1\t1\n",
         "", 1, 1000, 4000},
        {"semicolons", "30000;30;12000;50\n30000;30;12000;50\n",
         "Row 2, column 1 of the pasted table:", 37200, 50000, 4000},
        {"spaces", "30000 30 12000 50\n", "Row 1, column 1 of the pasted table:", 37200, 50000, 4000},
        {"thirteen months", "1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12\n13\n",
         "The pasted table does not fit:", 37200, 50000, 4000},
        {"six columns", "1\t2\t3\t4\t5\t6\n", "The pasted table does not fit:", 37200, 50000, 4000},
    };
    for (const auto& p : pastes) {
        SCOPED_TRACE(p.what);
        zone().setTotalLoads(0, 0, 37200);
        zone().setPeakLoads(0, 1, 50000);
        zone().setTotalLoads(11, 1, 4000);
        said.clear();
        QGuiApplication::clipboard()->setText(QString::fromUtf8(p.text));
        click(QStringLiteral("cmdImport_3"));
        if (*p.said) {
            ASSERT_EQ(said.size(), 1) << said.join(u'|').toStdString();
            EXPECT_TRUE(said.front().startsWith(QString::fromUtf8(p.said))) << said.front().toStdString();
        } else {
            EXPECT_TRUE(said.isEmpty()) << said.join(u'|').toStdString();
        }
        EXPECT_EQ(zone().totalLoads(0, 0), p.janCoolingTotal);
        EXPECT_EQ(zone().peakLoads(0, 1), p.janHeatingPeak);
        EXPECT_EQ(zone().totalLoads(11, 1), p.decHeatingTotal);
    }
}

// The cell editor: Enter moves it down its column (December to January),
// typing stores in the unit shown, and Ctrl+V pastes a column from the cell
// on, lines after December ignored.
TEST_F(AvgBlockWindowTest, KeyboardEntryOfTheMonthlyTable) {
    click(QStringLiteral("LONewCommand"));
    click(QStringLiteral("LOEqvHoursCommand_2"));
    auto* editor = c<QLineEdit>(QStringLiteral("txtImport1"));
    w->lblTotal_Click(5); // cooling total, June
    key(editor, Qt::Key_Return);
    EXPECT_EQ(editor->pos(), c<QLabel>(QStringLiteral("lblTotal_6"))->pos());
    editor->setText(QStringLiteral("250"));
    EXPECT_EQ(zone().totalLoads(6, 0), 250);
    EXPECT_EQ(c<QLabel>(QStringLiteral("lblTotal_6"))->text(), QStringLiteral("250"));

    w->lblPeak_Click(24); // heating peak, December
    key(editor, Qt::Key_Return);
    EXPECT_EQ(editor->pos(), c<QLabel>(QStringLiteral("lblPeak_13"))->pos());
    const double januaryPeak = zone().peakLoads(0, 1);
    const QString januaryShown = editor->text();
    editor->setText(QStringLiteral("12.5"));
    EXPECT_EQ(zone().peakLoads(0, 1), 12500);
    // A load below 0 or text that is no number is refused when the editor
    // is left: the cell keeps what it held when the entry began, said.
    for (const char* refused : {"-3", "ten"}) {
        SCOPED_TRACE(refused);
        editor->setText(QStringLiteral("12.5"));
        editor->setText(QString::fromLatin1(refused));
        clearMsgBoxLog();
        leave(editor);
        EXPECT_EQ(zone().peakLoads(0, 1), januaryPeak);
        EXPECT_EQ(editor->text(), januaryShown);
        ASSERT_EQ(msgBoxLog().size(), 1);
        EXPECT_TRUE(msgBoxLog().front().text.startsWith(loadsRule(LoadsInput::MonthlyLoad).name))
            << msgBoxLog().front().text.toStdString();
        w->lblPeak_Click(13);
    }
    // Its shown text typed back keeps every digit of the value held.
    zone().setPeakLoads(0, 1, 12345.678);
    w->lblPeak_Click(0);
    w->lblPeak_Click(13);
    ASSERT_EQ(editor->text(), QStringLiteral("12"));
    editor->setText(QStringLiteral("1"));
    editor->setText(QStringLiteral("12"));
    leave(editor);
    EXPECT_EQ(zone().peakLoads(0, 1), 12345.678);

    // More lines than months left after the cell: nothing is taken, said.
    w->lblPeak_Click(10); // cooling peak, November
    QGuiApplication::clipboard()->setText(QStringLiteral("7\n8\n9\n"));
    clearMsgBoxLog();
    key(editor, Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(msgBoxLog().size(), 1);
    EXPECT_TRUE(
        msgBoxLog().front().text.startsWith(QStringLiteral("The pasted table does not fit: it has 3 rows")))
        << msgBoxLog().front().text.toStdString();
    EXPECT_EQ(zone().peakLoads(10, 0), 0);
    EXPECT_EQ(zone().peakLoads(11, 0), 0);
    QGuiApplication::clipboard()->setText(QStringLiteral("7\n8\n"));
    key(editor, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(zone().peakLoads(10, 0), 7000);
    EXPECT_EQ(zone().peakLoads(11, 0), 8000);
    EXPECT_EQ(zone().peakLoads(9, 0), 0);
    EXPECT_TRUE(editor->isHidden());

    // Cancel puts back the table as it was when the pane opened.
    click(QStringLiteral("cmdImport_2"));
    EXPECT_EQ(zone().peakLoads(10, 0), 0);
    EXPECT_EQ(zone().totalLoads(6, 0), 0);
}

// Metric entry: kW divided by 0.2931; the days rule; a design-day edit is copied for a later split.
TEST_F(AvgBlockWindowTest, DesignDayEntryRules) {
    click(QStringLiteral("LONewCommand"));
    w->setMetricCheck(1);
    type(QStringLiteral("LOGainsText_5"), QStringLiteral("10"));
    EXPECT_NEAR(zone().gains(1, 1), 10 / 0.2931, 1e-9);
    EXPECT_NEAR(zone().origGains(1, 1), 10 / 0.2931, 1e-9);
    w->setMetricCheck(0);
    EXPECT_EQ(c<QLineEdit>(QStringLiteral("LOGainsText_5"))->text(), QStringLiteral("34.1"));
    EXPECT_NEAR(zone().gains(1, 1), 10 / 0.2931, 1e-9); // the unit switch stores nothing back
    type(QStringLiteral("LOGainsText_2"), QStringLiteral("-3"));
    EXPECT_EQ(zone().gains(2, 0), 0);
    EXPECT_EQ(c<QLineEdit>(QStringLiteral("LOGainsText_2"))->text(), QStringLiteral("0.0"));
    type(QStringLiteral("LODaysperWeekText"), QStringLiteral("8"));
    EXPECT_EQ(zone().days(), 7);
    type(QStringLiteral("LODaysperWeekText"), QStringLiteral("five"));
    EXPECT_EQ(zone().days(), 7);
    EXPECT_EQ(c<QLineEdit>(QStringLiteral("LODaysperWeekText"))->text(), QStringLiteral("7.0"));
    type(QStringLiteral("LOHoursText_1"), QStringLiteral("12"));
    EXPECT_EQ(zone().hours(1), 12);
    // Text that is no number, or not all one ("12abc"), is refused, said
    // naming the input and what it keeps, and the box shows the hours it
    // held: nothing of what was typed is taken.
    for (const char* typed : {"abc", "34abc"}) {
        SCOPED_TRACE(typed);
        clearMsgBoxLog();
        type(QStringLiteral("LOHoursText_1"), QString::fromLatin1(typed));
        EXPECT_EQ(zone().hours(1), 12);
        EXPECT_EQ(c<QLineEdit>(QStringLiteral("LOHoursText_1"))->text(), QStringLiteral("12"));
        ASSERT_EQ(msgBoxLog().size(), 1);
        const QString name = loadsRule(LoadsInput::FullLoadHours).name;
        EXPECT_TRUE(msgBoxLog().front().text.startsWith(name)) << msgBoxLog().front().text.toStdString();
        EXPECT_TRUE(msgBoxLog().front().text.endsWith(name + QStringLiteral(" is kept at 12.")))
            << msgBoxLog().front().text.toStdString();
    }
}

// A catalogue model picked in the selection panel becomes the block's pump,
// evaluated at the design conditions: its source flows are the design flow
// for the peak block loads, 3 gpm per ton x 40 / 12 = 10 gpm in cooling.
TEST_F(AvgBlockWindowTest, PumpPickedFromTheCatalogue) {
    typeDesignDay();
    type(QStringLiteral("LOGainsText_4"), QStringLiteral("24"));
    click(QStringLiteral("LOSelectCommand"));
    EXPECT_FALSE(c<QWidget>(QStringLiteral("LOSelectFrame"))->isHidden());
    auto* models = c<QComboBox>(QStringLiteral("LOPumpNameCombo"));
    ASSERT_GT(models->count(), 1);
    models->setEditText(models->itemText(1));
    c<QLineEdit>(QStringLiteral("LONumberOfUnitsText_1"))->setText(QStringLiteral("2.5"));
    click(QStringLiteral("LOSelectPumpCommand"));

    const MiniPump& p = *zone().pump();
    EXPECT_EQ(p.name, models->itemText(1));
    EXPECT_EQ(p.customPump, 0);
    EXPECT_EQ(p.number, 2); // 2.5 to the even neighbour
    EXPECT_DOUBLE_EQ(p.flowRate[0], 10);
    EXPECT_DOUBLE_EQ(p.flowRate[1], 6);
    EXPECT_GT(p.capacity[0], 0);
    EXPECT_FALSE(c<QCheckBox>(QStringLiteral("LOCustomPumpCheck"))->isChecked());
    EXPECT_TRUE(w->rangeCheckPumpSet());
    EXPECT_EQ(c<QLineEdit>(QStringLiteral("LOPumpNameText"))->text(), p.name);

    // The design windows get a full copy of the model.
    pump copy;
    EXPECT_TRUE(w->LOGetActivePump(copy));
    EXPECT_EQ(copy.name, p.name);

    // Typing a capacity makes it a custom pump; Clear leaves a blank custom pump.
    type(QStringLiteral("LOCapacityText_0"), QStringLiteral("50"));
    EXPECT_EQ(p.customPump, 1);
    EXPECT_TRUE(c<QCheckBox>(QStringLiteral("LOCustomPumpCheck"))->isChecked());
    click(QStringLiteral("LOClearPumpsCommand"));
    EXPECT_TRUE(p.name.isEmpty());
    EXPECT_EQ(p.capacity[0], 0);
    EXPECT_EQ(c<QLineEdit>(QStringLiteral("LOPowerText_0"))->text(), QStringLiteral("0.00"));
    EXPECT_FALSE(w->rangeCheckPumpSet());
}

// A part-load factor typed before a catalogue model is chosen does not
// survive the choice: the 3-ton NV-036 (about 36 kBtu/h) is short of the
// 40 kBtu/h cooling peak, so its unit runs all the time (1, not the typed
// 0.5); with no heating load the heating mode has no flow and no part load.
TEST_F(AvgBlockWindowTest, PumpChosenInTheSelectionPanelReplacesATypedPartLoad) {
    typeDesignDay();
    type(QStringLiteral("LOPLFText_0"), QStringLiteral("0.5"));
    const MiniPump& p = *zone().pump();
    ASSERT_DOUBLE_EQ(p.plf[0], 0.5);
    click(QStringLiteral("LOSelectCommand"));
    auto* models = c<QComboBox>(QStringLiteral("LOPumpNameCombo"));
    ASSERT_EQ(models->itemText(1), QStringLiteral("NV-036"));
    models->setEditText(models->itemText(1));
    c<QLineEdit>(QStringLiteral("LONumberOfUnitsText_1"))->setText(QStringLiteral("1"));
    click(QStringLiteral("LOSelectPumpCommand"));
    ASSERT_EQ(p.name, QStringLiteral("NV-036"));
    ASSERT_EQ(p.number, 1);
    EXPECT_DOUBLE_EQ(p.plf[0], 1.0);
    EXPECT_EQ(c<QLineEdit>(QStringLiteral("LOPLFText_0"))->text(), QStringLiteral("1.00"));
    EXPECT_DOUBLE_EQ(p.plf[1], 0.0);
}

// A box of the unit's specifications either keeps what the user types into
// it (a typed capacity, power, COP or flow makes the unit a custom one) or,
// where a catalogue unit's value is worked out at every evaluation (its
// part-load factors), takes no entry while that unit is chosen: no entry
// is worked out again over it. Every box of the frame is typed into, key
// by key, and the unit evaluated again; a custom unit's boxes all take
// their entries.
TEST_F(AvgBlockWindowTest, EveryUnitBoxKeepsItsEntryOrTakesNone) {
    typeDesignDay();
    type(QStringLiteral("LOGainsText_4"), QStringLiteral("24"));
    auto* frame = c<QGroupBox>(QStringLiteral("LOSpecificationsFrame"));
    const auto chooseCatalogueUnit = [&] {
        click(QStringLiteral("LOSelectCommand"));
        auto* models = c<QComboBox>(QStringLiteral("LOPumpNameCombo"));
        models->setEditText(QStringLiteral("NV-036"));
        c<QLineEdit>(QStringLiteral("LONumberOfUnitsText_1"))->setText(QStringLiteral("1"));
        click(QStringLiteral("LOSelectPumpCommand"));
        ASSERT_EQ(zone().pump()->customPump, 0);
    };
    const auto typeKeys = [&](QLineEdit* e, const QString& text) {
        QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(e, &in);
        e->selectAll();
        key(e, Qt::Key_Delete);
        for (const QChar ch : text) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(e, &press);
        }
        leave(e);
    };
    int boxes = 0;
    QStringList noEntryOfACatalogueUnit, noEntryOfACustomUnit;
    for (const bool custom : {false, true}) {
        for (QLineEdit* e : frame->findChildren<QLineEdit*>()) {
            if (!e->isVisibleTo(w) || !e->isEnabled()) continue;
            ASSERT_NO_FATAL_FAILURE(chooseCatalogueUnit());
            if (custom) click(QStringLiteral("LOClearPumpsCommand"));
            SCOPED_TRACE(e->objectName().toStdString() +
                         (custom ? " of a custom unit" : " of a catalogue unit"));
            ++boxes;
            const QString before = e->text();
            typeKeys(e, QStringLiteral("0.75"));
            w->LOUpdatePumpsCommand_Click();
            if (e->text() == before && e->isReadOnly()) {
                (custom ? noEntryOfACustomUnit : noEntryOfACatalogueUnit) << e->objectName();
                continue;
            }
            bool ok = false;
            const double shown = e->text().toDouble(&ok);
            EXPECT_TRUE(ok && std::abs(shown - 0.75) <= 0.05)
                << "typed 0.75, shows " << e->text().toStdString() << " (" << before.toStdString()
                << " before)";
        }
    }
    EXPECT_GE(boxes, 20) << "the ten boxes of each mode, for both kinds of unit";
    // Only the number of units (taken by the selection panel) takes no entry
    // of a custom unit; of a catalogue unit the part-load factors take none either.
    EXPECT_EQ(noEntryOfACustomUnit.join(u' '), QStringLiteral("LONumberOfUnitsText_0"));
    noEntryOfACatalogueUnit.sort();
    EXPECT_EQ(noEntryOfACatalogueUnit.join(u' '),
              QStringLiteral("LONumberOfUnitsText_0 LOPLFText_0 LOPLFText_1"));
}

// In the Average Block a series picked in the selection panel becomes the
// series in use; a manufacturer picked there leaves it as it was.
TEST_F(AvgBlockWindowTest, SeriesPickedInTheSelectionPanelIsTheSeriesInUse) {
    typeDesignDay();
    click(QStringLiteral("LOSelectCommand"));
    auto* mfg = c<QComboBox>(QStringLiteral("LOMfgCombo"));
    auto* series = c<QComboBox>(QStringLiteral("LOSeriesCombo"));
    const QString before = w->activeSeries();
    const int brightwater = mfg->findText(QStringLiteral(" Brightwater Climate"));
    ASSERT_GE(brightwater, 0);
    mfg->setCurrentIndex(brightwater);
    emit mfg->activated(brightwater);
    EXPECT_EQ(w->activeSeries(), before);
    ASSERT_EQ(series->itemText(1), QStringLiteral(" BW Hydro"));
    series->setCurrentIndex(1);
    emit series->activated(1);
    EXPECT_EQ(w->activeSeries(), QStringLiteral("Brightwater ClimateBW Hydro"));
    EXPECT_EQ(c<QComboBox>(QStringLiteral("LOPumpNameCombo"))->itemText(0), QStringLiteral("BWH-036"));
}

// The borehole window's split of design-day loads: half the cooling peak and
// 80 % of the energy on the ground loop (peaks 40000/20000/20000 Btu/h,
// totals 90000/72000/18000 kBtu). A second split starts again from the loads
// as entered, and the reset gives them back.
TEST_F(AvgBlockWindowTest, HybridSplitAndReset) {
    typeDesignDay();
    const double total[2] = {0.8, 1.0};
    const double peak[2] = {0.5, 1.0};
    w->createNewLoads(true, total, peak);
    EXPECT_TRUE(w->hybridModeOn());
    EXPECT_EQ(w->peakMaxRef(0, 0), 40000);
    EXPECT_EQ(w->peakMaxRef(1, 0), 20000);
    EXPECT_EQ(w->peakMaxRef(2, 0), 20000);
    EXPECT_DOUBLE_EQ(w->totalSum(0, 0), 90000);
    EXPECT_DOUBLE_EQ(w->totalSum(1, 0), 72000);
    EXPECT_DOUBLE_EQ(w->totalSum(2, 0), 18000);
    EXPECT_EQ(gains(0), (std::array<double, 4>{20, 20, 20, 10}));
    EXPECT_EQ(c<QLineEdit>(QStringLiteral("LOGainsText_1"))->text(), QStringLiteral("20.0"));
    EXPECT_EQ(c<QGroupBox>(QStringLiteral("LODesignLoadsFrame"))->title(),
              GetResourceText(12866) + GetResourceText(2818));
    EXPECT_TRUE(blockHost.exportMonthlyEnabled);
    EXPECT_FALSE(blockHost.exportHourlyEnabled);

    // Half the peak with all the energy: 2250 x 40 / 20 = 4500 hours, not compounded.
    w->createNewLoads(true, kFull, peak);
    EXPECT_DOUBLE_EQ(zone().hours(0), 4500);
    EXPECT_DOUBLE_EQ(w->totalSum(1, 0), 90000);

    // A design-day box refuses edits while the loads are split.
    QFocusEvent in(QEvent::FocusIn);
    QApplication::sendEvent(c<QLineEdit>(QStringLiteral("LOGainsText_0")), &in);
    EXPECT_EQ(messagesWith(12883), 1);

    w->cmdResetLoads_Click();
    EXPECT_FALSE(w->hybridModeOn());
    EXPECT_EQ(gains(0), (std::array<double, 4>{20, 40, 30, 10}));
    EXPECT_DOUBLE_EQ(zone().hours(0), 2250);
    EXPECT_DOUBLE_EQ(w->totalSum(2, 0), 0);
    EXPECT_FALSE(blockHost.exportHybridEnabled);
    EXPECT_EQ(c<QGroupBox>(QStringLiteral("LODesignLoadsFrame"))->title(), GetResourceText(2818));
}

// A cancelled open (question answered No, dialog cancelled) in hybrid mode
// leaves the split and the loads as entered alone: the reset still restores them.
TEST_F(AvgBlockWindowTest, CancelledOpenKeepsTheLoadsAsEntered) {
    typeDesignDay();
    const double total[2] = {0.8, 1.0};
    const double peak[2] = {0.5, 1.0};
    w->createNewLoads(true, total, peak);
    blockHost.openBoreholeSlot = 3;
    setMsgBoxAnswerer([](const MsgBoxCall&) { return int(vbNo); });
    click(QStringLiteral("LOOpenCommand")); // the open dialog answers cancel
    EXPECT_EQ(blockHost.hybridResetCount, 0);
    EXPECT_DOUBLE_EQ(zone().origGains(1, 0), 40);
    EXPECT_TRUE(w->hybridModeOn());
    w->cmdResetLoads_Click();
    EXPECT_DOUBLE_EQ(zone().gains(1, 0), 40);

    // A cancelled import changes nothing either: the pump and the file name stay.
    setMsgBoxAnswerer({});
    zone().pump()->name = QStringLiteral("Kept");
    const QString file = w->workingZoneFile();
    click(QStringLiteral("LOImportCommand"));
    EXPECT_EQ(zone().pump()->name, QStringLiteral("Kept"));
    EXPECT_EQ(w->workingZoneFile(), file);
}

// Save, then open the file again into a new window: one block zone with the saved loads.
TEST_F(AvgBlockWindowTest, SaveAndReopen) {
    typeDesignDay();
    type(QStringLiteral("LOZoneReferenceText"), QStringLiteral("Library"));
    const QString path = QDir(documentsPath()).filePath(QStringLiteral("zones/library.zon"));
    setFileDialogAnswerer([&](const FileDialogCall&) { return path; });
    click(QStringLiteral("LOSaveCommand"));
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_FALSE(c<QWidget>(QStringLiteral("LOSaveCommand"))->isEnabled());
    EXPECT_EQ(w->workingZoneFile(), QStringLiteral("library.zon"));

    delete w;
    w = frmAvgBlock::create();
    click(QStringLiteral("LOOpenCommand"));
    ASSERT_EQ(w->LOZoneListCount(), 1);
    EXPECT_EQ(w->zoneNumber(), 1);
    EXPECT_EQ(gains(0), (std::array<double, 4>{20, 40, 30, 10}));
    EXPECT_DOUBLE_EQ(zone().hours(0), 2250);
    EXPECT_EQ(zone().title(), QStringLiteral("Library"));
    EXPECT_DOUBLE_EQ(zone().origGains(1, 0), 40);
    EXPECT_EQ(c<QLineEdit>(QStringLiteral("LOWorkingZoneText"))->text(), QStringLiteral("library.zon"));
    EXPECT_FALSE(c<QWidget>(QStringLiteral("LOSaveCommand"))->isEnabled());
}

// Closing with unsaved loads: Yes with a cancelled save dialog keeps the
// window open; Cancel too; No closes it.
TEST_F(AvgBlockWindowTest, CancelledSaveOnClosingKeepsTheWindowOpen) {
    typeDesignDay();
    setMsgBoxAnswerer([](const MsgBoxCall&) { return int(vbYes); }); // the save dialog answers cancel
    EXPECT_FALSE(w->close());
    EXPECT_EQ(blockHost.closedCount, 0);
    setMsgBoxAnswerer([](const MsgBoxCall&) { return int(vbCancel); });
    EXPECT_FALSE(w->close());
    setMsgBoxAnswerer([](const MsgBoxCall&) { return int(vbNo); });
    w->setAttribute(Qt::WA_DeleteOnClose, false);
    EXPECT_TRUE(w->close());
    EXPECT_EQ(blockHost.closedCount, 1);
    EXPECT_EQ(host.unlinkCount, 1);
}

// The export after a split of design-day loads: the monthly file only, with
// the title twice; outside hybrid mode the files go.
TEST_F(AvgBlockWindowTest, HybridExportFiles) {
    typeDesignDay();
    const double total[2] = {0.8, 1.0};
    const double peak[2] = {0.5, 1.0};
    w->createNewLoads(true, total, peak);
    w->ExportHybridFile(50, 0, 20, 0);
    const QString monthly = QDir(documentsPath()).filePath(QStringLiteral("Hyb_Monthly.hyb"));
    const QStringList lines = readTextLines(monthly);
    ASSERT_EQ(lines.size(), 25);
    EXPECT_EQ(lines[3], QStringLiteral("Peak Cooling Slider:  50%"));
    EXPECT_EQ(lines[5], QStringLiteral("Total Cooling Slider:  20%"));
    w->cmdResetLoads_Click();
    w->ExportHybridFile(50, 0, 20, 0);
    EXPECT_FALSE(QFile::exists(monthly));
}

TEST_F(AvgBlockWindowTest, WindowPositionFollowsTheWindowCount) {
    struct Case {
        int counter;
        QPoint at; // twips / 15
    };
    for (const Case& k :
         {Case{0, {6300 / 15, 800 / 15}}, Case{1, {6600 / 15, 1100 / 15}}, Case{2, {5700 / 15, 200 / 15}}})
        EXPECT_EQ(frmAvgBlock::formPosition(k.counter), k.at) << k.counter;
}

// 8760 hourly loads imported from a comma-separated file: 10 kBtu/h of cooling
// every hour, 50 in hour 4000 (June 16, 4 p.m.). A split keeping half the
// peak cuts that hour to 25: ground energy 87590 + 25 of 87640 kBtu, the
// zone's hours (87590 + 25) / 25 = 3504.6, the peak day's 4 - 8 p.m. block 25.
TEST_F(AvgBlockWindowTest, ImportedHourlyLoadsSplitAndExport) {
    click(QStringLiteral("LONewCommand"));
    QStringList lines{QStringLiteral("Hourly loads"), QStringLiteral("h2"), QStringLiteral("h3"),
                      QStringLiteral("h4")};
    for (int h = 0; h < 8760; ++h)
        lines << (h == 4000 ? QStringLiteral("50,0") : QStringLiteral("10,0"));
    const QString csv = QDir(documentsPath()).filePath(QStringLiteral("year.csv"));
    TextFileWriter f;
    for (const QString& l : lines)
        f.line(l);
    ASSERT_TRUE(f.commit(csv));
    setFileDialogAnswerer([&](const FileDialogCall&) { return csv; });
    click(QStringLiteral("LOImportCommand"));
    ASSERT_TRUE(w->includesHourlyData());
    EXPECT_EQ(w->workingZoneFile(), GetResourceText(1204) + QStringLiteral(".zon"));
    EXPECT_DOUBLE_EQ(zone().origHourlyLoads(4000, 0), 50);

    const double peak[2] = {0.5, 1.0};
    w->createNewLoads(false, kFull, peak);
    EXPECT_DOUBLE_EQ(zone().hourlyLoads(4000, 0), 25);
    EXPECT_DOUBLE_EQ(w->peakMaxRef(1, 0), 25000);
    EXPECT_DOUBLE_EQ(w->totalSum(0, 0), 87640);
    EXPECT_DOUBLE_EQ(w->totalSum(1, 0), 87615);
    EXPECT_DOUBLE_EQ(zone().hours(0), 3504.6);
    EXPECT_EQ(gains(0), (std::array<double, 4>{10, 10, 25, 10}));
    EXPECT_TRUE(blockHost.exportHourlyEnabled);

    w->ExportHybridFile(50, 0, 0, 0);
    const QStringList hourly =
        readTextLines(QDir(documentsPath()).filePath(QStringLiteral("Hyb_Hourly.hyb")));
    ASSERT_EQ(hourly.size(), 8772);
    EXPECT_EQ(hourly[11 + 4000], QStringLiteral("4000,50.0,25.0,25.0,0.0,0.0,0.0"));
    EXPECT_EQ(readTextLines(QDir(documentsPath()).filePath(QStringLiteral("Hyb_Monthly.hyb"))).size(), 24);

    // The reset gives the imported hours back; the table's Update refuses hourly loads.
    w->cmdResetLoads_Click();
    EXPECT_DOUBLE_EQ(zone().hourlyLoads(4000, 0), 50);
    click(QStringLiteral("LOEqvHoursCommand_2"));
    EXPECT_FALSE(c<QWidget>(QStringLiteral("cmdImport_1"))->isEnabled());
    EXPECT_FALSE(c<QWidget>(QStringLiteral("cmdImport_4"))->isEnabled());
    w->cmdImport_Click(1);
    EXPECT_EQ(messagesWith(11800), 1);
    EXPECT_FALSE(c<QWidget>(QStringLiteral("LOMonthlyLoadsFrame"))->isHidden());
}
