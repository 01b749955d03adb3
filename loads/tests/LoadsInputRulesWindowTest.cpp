// The loads windows' boxes under their rules: every numeric input the widget
// walk finds on the Average Block and Zone Manager windows is bound to its
// rule, and what a rule refuses is replaced, saying why and naming the input.
#include "loads/ui/frmAvgBlock.h"
#include "loads/ui/frmZoneManage.h"

#include "common/core/Resources.h"
#include "common/tests/RuleCoverage.h"
#include "common/ui/FileDialogs.h"
#include "common/ui/MessageBox.h"
#include "contracts/core/LoadsModule.h"
#include "loads/core/Zone.h"
#include "loads/tests/LoadsTestSupport.h"
#include "loads/ui/AvgBlockHost.h"
#include "loads/ui/LoadsHost.h"
#include "loads/ui/StandaloneLoadsHost.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPointer>
#include <functional>
#include <gtest/gtest.h>

using namespace cvn;

namespace {

// The inputs of the loads windows that take no number, or show one the
// window computed.
const QList<coverage::RuleExemption> kExemptBoth = {
    {"LOZoneReferenceText", "the zone's reference label: free text"},
    {"LOPumpNameText", "the zone pump's name: free text"},
    {"LOWorkingZoneText", "shows the name of the zone file in use"},
    {"LOMfgCombo|LOSeriesCombo|LOPumpNameCombo", "names of the catalogue's manufacturers, series, models"},
};
QList<coverage::RuleExemption> exemptOf(const QWidget* window) {
    QList<coverage::RuleExemption> out = kExemptBoth;
    if (qobject_cast<const frmAvgBlock*>(window)) {
        out << coverage::RuleExemption{"LONumberOfUnitsText_0",
                                       "shows the units of the zone pump (read-only)"}
            // The monthly table's cell editor moves from cell to cell; each
            // cell it stores is held to the monthly-load rule.
            << coverage::RuleExemption{"txtImport1", "the monthly table's cell editor"};
    } else {
        out << coverage::RuleExemption{"HPManufacturerCombo|HPSeriesCombo", "names of the catalogue's series"}
            << coverage::RuleExemption{"LONominalFlowText",
                                       "shows the nominal flow of the zone pump's model"};
    }
    return out;
}

class LoadsWindowRules : public ::testing::Test {
protected:
    void SetUp() override {
        if (loadResourceLibrary(1033) == 0) GTEST_SKIP() << "the English language library is not built";
        ASSERT_NO_FATAL_FAILURE(test::installSampleCatalogue());
        setLoadsHost(&host);
        setAvgBlockHost(&blockHost);
        setMsgBoxAnswerer({});
        clearMsgBoxLog();
        setFileDialogAnswerer({});
    }
    void TearDown() override {
        delete block.data();
        if (zones) {
            zones->setAttribute(Qt::WA_DeleteOnClose, false);
            delete zones.data();
        }
        setMsgBoxAnswerer({});
        setFileDialogAnswerer({});
        setLoadsHost(nullptr);
        setAvgBlockHost(nullptr);
        loadResourceLibraryFile(QStringLiteral(LOADS_TEST_TEXTS));
    }
    // Both windows, each with one zone.
    QList<QWidget*> windows() {
        block = frmAvgBlock::create();
        zones = new frmZoneManage;
        zones->show();
        QApplication::processEvents();
        for (QWidget* w : {static_cast<QWidget*>(block.data()), static_cast<QWidget*>(zones.data())})
            w->findChild<QAbstractButton*>(QStringLiteral("LONewCommand"))->click();
        return {block, zones};
    }
    static void typeAndLeave(QWidget* window, const QString& box, const QString& text) {
        auto* e = window->findChild<QLineEdit*>(box);
        ASSERT_NE(e, nullptr) << box.toStdString();
        e->setText(text);
        QFocusEvent out(QEvent::FocusOut);
        QApplication::sendEvent(e, &out);
    }

    StandaloneLoadsHost host;
    StandaloneAvgBlockHost blockHost;
    QPointer<frmAvgBlock> block;
    QPointer<frmZoneManage> zones;
};

} // namespace

// Every input the walk finds on either window is held by its rule, or is
// named in the short list above with the reason it needs none.
TEST_F(LoadsWindowRules, EveryNumericInputOfBothWindowsHasItsRule) {
    for (QWidget* w : windows()) {
        SCOPED_TRACE(w->metaObject()->className());
        const QStringList missing = coverage::inputsWithoutRule(w, exemptOf(w));
        EXPECT_TRUE(missing.isEmpty()) << missing.join(QStringLiteral(", ")).toStdString();
        EXPECT_TRUE(coverage::unusedExemptions(w, exemptOf(w)).isEmpty());
    }
}

// What a rule refuses never reaches the loads: a text that is no number, NaN,
// a load no engine can size for. Leaving the box keeps the value held for
// text that is no number and puts the rule's replacement in place of a
// number it refuses, and says why and what the input keeps or became,
// naming it; both windows alike.
TEST_F(LoadsWindowRules, RefusedEntriesKeepWhatWasHeldOrSayWhatItBecame) {
    struct Case {
        const char* box;
        const char* typed;
        std::function<double(const LoadsModule&)> held;
        double expected;
        const char* named; // nullptr: accepted, no message
    };
    const auto inlet = [](int m) { return [m](const LoadsModule& l) { return l.inletTemp(m); }; };
    const auto block0 = [](const LoadsModule& l) { return l.ZoneList(0)->gains(0, 0); };
    const auto hours0 = [](const LoadsModule& l) { return l.ZoneList(0)->hours(0); };
    const auto flow = [](const LoadsModule& l) { return l.flowRate(); };
    const Case cases[] = {
        {"LOInletTempText_0", "abc", inlet(0), 90, "Loop entering water temperature"},
        {"LOInletTempText_1", "nan", inlet(1), 40, "Loop entering water temperature"},
        {"LOInletTempText_0", "75", inlet(0), 75, nullptr},
        {"LOInletTempText_0", "212.5", inlet(0), 90, "Loop entering water temperature"},
        // 1 to 50 gpm per ton; below 1 the loop runs away from what it can hold.
        {"FLFlowRateText", "0.5", flow, 3, "Loop flow rate"},
        {"FLFlowRateText", "1", flow, 1, nullptr},
        {"FLFlowRateText", "51", flow, 3, "Loop flow rate"},
        // A block load of 30 kBtu/h keeps it for text that is no number.
        {"LOGainsText_0", "30", block0, 30, nullptr},
        {"LOGainsText_0", "abc", block0, 30, "Block load"},
        {"LOGainsText_0", "30abc", block0, 30, "Block load"},
        // 100 000 kBtu/h is the largest block load; beyond it the block is 0.
        {"LOGainsText_0", "100000", block0, 1e5, nullptr},
        {"LOGainsText_0", "1e308", block0, 0, "Block load"},
        {"LOGainsText_0", "100001", block0, 0, "Block load"},
        {"LOGainsText_0", "inf", block0, 0, "Block load"},
        // A year has 8760 hours.
        {"LOHoursText_0", "8760", hours0, 8760, nullptr},
        {"LOHoursText_0", "8761", hours0, 0, "Hours"},
    };
    for (QWidget* w : windows()) {
        const auto& loads = *dynamic_cast<const LoadsModule*>(w);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(w->metaObject()->className()) + " " + c.box + " <- " + c.typed);
            clearMsgBoxLog();
            typeAndLeave(w, QString::fromLatin1(c.box), QString::fromLatin1(c.typed));
            EXPECT_DOUBLE_EQ(c.held(loads), c.expected);
            if (!c.named) {
                EXPECT_TRUE(msgBoxLog().isEmpty()) << msgBoxLog().front().text.toStdString();
                continue;
            }
            ASSERT_EQ(msgBoxLog().size(), 1);
            const QString said = msgBoxLog().front().text;
            EXPECT_TRUE(said.contains(QString::fromUtf8(c.named))) << said.toStdString();
            // What the box shows now, said: kept, or what it became.
            const QString shown = w->findChild<QLineEdit*>(QString::fromLatin1(c.box))->text().trimmed();
            EXPECT_TRUE(said.endsWith(QStringLiteral(" is kept at %1.").arg(shown)) ||
                        said.endsWith(QStringLiteral(" was set to %1.").arg(shown)))
                << said.toStdString();
        }
    }
}

// Every box of both windows with a zone shown, from their control trees:
// each entry its rule refuses keeps the value the box held (text that is no
// number always) or becomes the rule's replacement, said naming the input
// and what it keeps or became.
TEST_F(LoadsWindowRules, EveryBoxKeepsWhatItHeldOrSaysWhatItBecame) {
    for (QWidget* w : windows()) {
        SCOPED_TRACE(w->metaObject()->className());
        const QStringList problems = coverage::boxesThatDoNotSayWhy(w);
        EXPECT_TRUE(problems.isEmpty())
            << problems.size() << " entries:\n  " << problems.join(QStringLiteral("\n  ")).toStdString();
    }
}

// Pasted loads pass the rules of the boxes and cells they fill: a value its
// rule refuses refuses the paste (nothing of it is taken; the loads held
// stay), and the window says why, naming the input.
TEST_F(LoadsWindowRules, PastedLoadsPassTheRulesOfTheirBoxes) {
    windows();
    const auto click = [](QWidget* w, const char* name) {
        w->findChild<QAbstractButton*>(QString::fromLatin1(name))->click();
    };
    // Zone Manager, residential view: peak loads and running times (percent).
    host.m_residential = true;
    zones->Form_Activate();
    QGuiApplication::clipboard()->setText(QStringLiteral("1e308\t-5\r\n50\t120\r\n"));
    clearMsgBoxLog();
    Zone& z = *zones->ZoneList(0);
    z.setGains(1, 0, 20);
    const Zone before = z;
    click(zones, "cmdImport_0");
    EXPECT_TRUE(z.sameValues(before)) << "a refused value refuses the paste: the zone keeps its loads";
    EXPECT_EQ(z.gains(1, 0), 20);
    ASSERT_EQ(msgBoxLog().size(), 1);
    EXPECT_TRUE(msgBoxLog().front().text.startsWith(QStringLiteral("Block load")))
        << msgBoxLog().front().text.toStdString();
    EXPECT_TRUE(
        msgBoxLog().front().text.endsWith(QStringLiteral("Nothing was pasted: the loads stay as they were.")))
        << msgBoxLog().front().text.toStdString();
    host.m_residential = false;

    // Average Block: a monthly peak of 2e5 kBtu/h (2e8 Btu/h) is beyond any month.
    setMsgBoxAnswerer([](const MsgBoxCall&) { return int(vbNo); });
    click(block, "LOEqvHoursCommand_2");
    QStringList rows(12, QStringLiteral("0\t0\t0\t0"));
    rows[0] = QStringLiteral("37200\t100");
    rows[6] = QStringLiteral("20000\t200000");
    QGuiApplication::clipboard()->setText(rows.join(u'\n') + u'\n');
    clearMsgBoxLog();
    const Zone heldBlock = *block->ZoneList(0);
    click(block, "cmdImport_3");
    const Zone& b = *block->ZoneList(0);
    EXPECT_TRUE(b.sameValues(heldBlock)) << "a refused cell refuses the paste: the table keeps its loads";
    ASSERT_EQ(msgBoxLog().size(), 1);
    EXPECT_TRUE(msgBoxLog().front().text.startsWith(QStringLiteral("Monthly load")))
        << msgBoxLog().front().text.toStdString();
}
