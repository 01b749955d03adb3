// The heat pump editor's number boxes under the catalogue's rules, found by
// walking the window: every box that takes a number is bound to the rule its
// number is read by, a bad entry in any of them leaves the pump as it was and
// names the input, and Save writes nothing that its check refuses.
#include "heatpumps/ui/frmHPEdit.h"

#include "common/core/Folders.h"
#include "common/core/Resources.h"
#include "common/tests/RuleCoverage.h"
#include "common/ui/InputWidgets.h"
#include "common/ui/MessageBox.h"
#include "heatpumps/core/PumpCatalogueFiles.h"
#include "heatpumps/core/PumpCatalogueRules.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFocusEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace cvn;

namespace {

// The boxes of the editor that take no number, or show one the window computed.
const QList<coverage::RuleExemption> kExempt = {
    {"ManufacturerAddressText_\\d|SeriesInfoText_\\d",
     "the manufacturer's address and the series: free text"},
    {"PumpModelText", "the model's name: free text"},
    // Read-only: what the fits made of the ratings. The check before a save
    // holds each of them to its rule.
    {"(Cooling|Heating)(CoefficientsCapacity|CoefficientsPower|CorrectionsCapacityCoefficients|"
     "CorrectionsPowerCoefficients|FlowFactor)Text_\\d",
     "fitted coefficients and flow factors, shown only"},
};

class HeatPumpEditorRules : public ::testing::Test {
protected:
    void SetUp() override {
        if (loadResourceLibrary(1033) == 0) GTEST_SKIP() << "the English language library is not built";
        QDir(pumpsFolder()).removeRecursively();
        QDir().mkpath(pumpsFolder());
        clearMsgBoxLog();
        setMsgBoxAnswerer([](const MsgBoxCall&) { return int(vbOK); });
    }
    void TearDown() override { setMsgBoxAnswerer({}); }

    static QString pumpsFolder() { return QDir(appDataPath()).filePath(QStringLiteral("pumps")); }
    static QByteArray bytes(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // An editor with one series "heron" holding one new pump.
    void open(frmHPEdit& w) {
        ASSERT_TRUE(WritePumpListFile(PumpListFilePath(true), {}));
        w.Form_Load();
        const auto choose = [&](const char* combo, const char* item) {
            auto* c = w.findChild<QComboBox*>(QString::fromLatin1(combo));
            const int i = c->findText(QString::fromLatin1(item));
            ASSERT_GE(i, 0) << item;
            c->setCurrentIndex(i);
            emit c->activated(i);
        };
        choose("MfgCombo", " -- New Series --");
        choose("SelectMfgCombo", " -- New Manufacturer --");
        w.findChild<QLineEdit*>(QStringLiteral("ManufacturerAddressText_0"))->setText(QStringLiteral("Acme"));
        w.findChild<QLineEdit*>(QStringLiteral("SeriesInfoText_0"))->setText(QStringLiteral("Heron"));
        w.findChild<QLineEdit*>(QStringLiteral("SeriesInfoText_1"))->setText(QStringLiteral("heron"));
        w.findChild<QPushButton*>(QStringLiteral("ProceedCommand"))->click();
        w.findChild<QPushButton*>(QStringLiteral("NewCommand"))->click();
        ASSERT_EQ(w.seriesPumps.size(), 1u);
    }
    // Types a text as a user does and leaves the box.
    static void type(QLineEdit* e, const QString& text) {
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Delete);
        QTest::keyClicks(e, text);
        QFocusEvent out(QEvent::FocusOut);
        QApplication::sendEvent(e, &out);
    }
    static QList<QLineEdit*> ruledBoxes(const QWidget& w) {
        QList<QLineEdit*> out;
        for (QWidget* input : inputWidgets(&w))
            if (auto* e = qobject_cast<QLineEdit*>(input); e && boundRule(e)) out << e;
        return out;
    }
};

// The Test entries, as the window holds them.
std::vector<double> testEntries(const frmHPEdit& w) {
    std::vector<double> v;
    for (int m = 0; m < 2; ++m)
        v.insert(v.end(),
                 {w.testSourceEWT[m], w.testSourceFlow[m], w.testLoadTemperature[m], w.testLoadFlow[m]});
    return v;
}

} // namespace

// Every input the walk finds is bound to its rule or named above with the
// reason it needs none; and every rule a box is bound to is one of the
// catalogue's, so the box takes what the reader reads and nothing else.
TEST_F(HeatPumpEditorRules, EveryNumberBoxHasTheCataloguesRule) {
    frmHPEdit w;
    ASSERT_NO_FATAL_FAILURE(open(w));
    const QStringList missing = coverage::inputsWithoutRule(&w, kExempt);
    EXPECT_TRUE(missing.isEmpty()) << missing.join(QStringLiteral(", ")).toStdString();
    EXPECT_TRUE(coverage::unusedExemptions(&w, kExempt).isEmpty());
    const QList<QLineEdit*> boxes = ruledBoxes(w);
    // Per mode: 2 rated flows, 3 source temperatures, 12 ratings, 5 load
    // temperatures, 5 percents, 20 factors, 4 Test entries; the nominal flow
    // and the 4 recommendations.
    EXPECT_EQ(boxes.size(), 2 * (2 + 3 + 12 + 5 + 5 + 20 + 4) + 1 + 4);
    for (QLineEdit* e : boxes) {
        const InputRule& bound = *boundRule(e);
        bool catalogues = false;
        for (int f = 0; f <= int(PumpField::TestLoadFlow) && !catalogues; ++f) {
            const InputRule r = pumpFieldRule(PumpField(f));
            catalogues = r.name == bound.name && r.min == bound.min && r.max == bound.max &&
                         r.integer == bound.integer && r.replacement == bound.replacement;
        }
        EXPECT_TRUE(catalogues) << e->objectName().toStdString();
    }
}

// A bad entry in any box, typed key by key, is not taken: the pump and the
// Test entries stay as they were (not what the entry's first characters
// were on the way) and one message names the input. "-0" is 0.
TEST_F(HeatPumpEditorRules, BadEntriesInEveryBoxLeaveThePumpAsItWas) {
    frmHPEdit w;
    ASSERT_NO_FATAL_FAILURE(open(w));
    for (QLineEdit* e : ruledBoxes(w)) {
        const InputRule& rule = *boundRule(e);
        for (const char* entry : {"abc", "nan", "1e308", "", "-1e6"}) {
            SCOPED_TRACE(e->objectName().toStdString() + " <- \"" + entry + "\"");
            const pump before = w.seriesPumps[0];
            const std::vector<double> tests = testEntries(w);
            clearMsgBoxLog();
            type(e, QString::fromLatin1(entry));
            EXPECT_TRUE(w.seriesPumps[0] == before);
            // (Leaving a middle rating point sets the Test source temperature to it.)
            if (e->objectName().startsWith(QStringLiteral("Test"))) EXPECT_EQ(testEntries(w), tests);
            ASSERT_EQ(msgBoxLog().size(), 1);
            EXPECT_TRUE(msgBoxLog()[0].text.startsWith(rule.name)) << msgBoxLog()[0].text.toStdString();
        }
        SCOPED_TRACE(e->objectName().toStdString() + " <- \"-0\"");
        clearMsgBoxLog();
        type(e, QStringLiteral("-0"));
        EXPECT_TRUE(msgBoxLog().isEmpty());
        EXPECT_FALSE(e->text().contains(u'-')) << e->text().toStdString();
    }
}

// Save runs the check over every pump before it writes: ratings whose fit
// gives a COP no heat pump has are refused naming the pump and the mode, and
// the series file stays as it was, byte for byte.
TEST_F(HeatPumpEditorRules, SaveWritesNothingItsCheckRefuses) {
    frmHPEdit w;
    ASSERT_NO_FATAL_FAILURE(open(w));
    ASSERT_TRUE(w.SaveCommand_Click());
    const QString path = PumpSeriesFilePath(QStringLiteral("heron"));
    const QByteArray saved = bytes(path);
    ASSERT_FALSE(saved.isEmpty());

    // 300 kBtu/h for 1 kW at every cooling point: a COP of 88.
    const auto box = [&](const QString& name) { return w.findChild<QLineEdit*>(name); };
    type(box(QStringLiteral("CoolingFlowRateText_0")), QStringLiteral("6"));
    for (int r = 0; r < 3; ++r) {
        type(box(QStringLiteral("CoolingFR1CapacityText_%1").arg(r)), QStringLiteral("300"));
        type(box(QStringLiteral("CoolingFR1PowerText_%1").arg(r)), QStringLiteral("1"));
    }
    w.findChild<QPushButton*>(QStringLiteral("CalculateCoefficientsCommand_0"))->click();
    ASSERT_NEAR(w.seriesPumps[0].coefficients.capacity[0][0], 300, 1e-6);
    clearMsgBoxLog();
    EXPECT_FALSE(w.SaveCommand_Click());
    ASSERT_EQ(msgBoxLog().size(), 1);
    EXPECT_TRUE(
        msgBoxLog()[0].text.startsWith(QStringLiteral("The series was not saved: pump \"Pump 1\": Cooling")))
        << msgBoxLog()[0].text.toStdString();
    EXPECT_TRUE(msgBoxLog()[0].text.contains(QStringLiteral("COP of 87.9")))
        << msgBoxLog()[0].text.toStdString();
    EXPECT_EQ(bytes(path), saved);
    EXPECT_TRUE(w.findChild<QPushButton*>(QStringLiteral("SaveCommand"))->isEnabled());

    // 30 kBtu/h for 2.5 kW (a COP of 3.5) saves.
    for (int r = 0; r < 3; ++r) {
        type(box(QStringLiteral("CoolingFR1CapacityText_%1").arg(r)), QStringLiteral("30"));
        type(box(QStringLiteral("CoolingFR1PowerText_%1").arg(r)), QStringLiteral("2.5"));
    }
    w.findChild<QPushButton*>(QStringLiteral("CalculateCoefficientsCommand_0"))->click();
    clearMsgBoxLog();
    EXPECT_TRUE(w.SaveCommand_Click());
    EXPECT_TRUE(msgBoxLog().isEmpty());
    const PumpSeriesFileContents back = ParsePumpSeriesFile(path);
    ASSERT_EQ(back.pumps.size(), 1u);
    EXPECT_EQ(back.pumps[0].ewt[4].flowRate[0].HeatMode[0].capacity, 30);
}
