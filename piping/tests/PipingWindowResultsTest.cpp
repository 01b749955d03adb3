// The results of the real piping window: a hand-calculated network is
// calculated with the Calculate button and shows in the tree captions, the
// review list, the Summary page and the report source; the display options
// go through the menu marks the main window keeps.
#include "HydraulicsTestNetwork.h"

#include "common/ui/MessageBox.h"
#include "piping/ui/PipingFluidPanel.h"
#include "piping/ui/PipingResultLists.h"
#include "piping/ui/PipingResultsController.h"
#include "piping/ui/frmPiping.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace cvn;
using namespace cvn::piping;
using namespace cvn::piping::test;

namespace {

class PipingWindowResults : public ::testing::Test {
protected:
    void SetUp() override {
        loadTexts();
        qputenv("CORVANE_DOCUMENTS", docs.path().toUtf8());
        qputenv("CORVANE_APPDATA", docs.path().toUtf8());
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        setMsgBoxAnswerer([](const MsgBoxCall& call) {
            ADD_FAILURE() << call.text.toStdString();
            return vbOK;
        });
        w = std::make_unique<frmPiping>();
        w->menuChecked = [this](const QString& name) { return marks.value(name); };
        w->setMenuChecked = [this](const QString& name, bool on) { marks[name] = on; };
        w->printReport = [this] { ++prints; };
        w->Form_Load();
        // The network of the core test: a header of 2 x 100 ft of 2 in. bore
        // over two circuits of 2 x 50 ft of 1 in. at 20 gpm, Reynolds number
        // 3000 throughout: 10.317 ft of head per circuit, 2.579 ft in the header.
        auto add = [this](const QString& parent, int16_t type, const QString& key, double length, double bore,
                          const QString& name) {
            auto u = makeUnit(type, key, length, bore);
            u->name = name;
            w->design.network.pipingUnits.push_back(u);
            w->design.network.tree.addNode(parent, key, name, nodeImage(type, false));
        };
        add({}, PipePairUnit, QStringLiteral("PKey - 0"), 100, 2.0, QStringLiteral("Header"));
        add(QStringLiteral("PKey - 0"), CircuitUnit, QStringLiteral("CKey - 1"), 50, 1.0,
            QStringLiteral("Circuit 1"));
        add(QStringLiteral("PKey - 0"), CircuitUnit, QStringLiteral("CKey - 2"), 50, 1.0,
            QStringLiteral("Circuit 2"));
        for (int m = 0; m < 3; ++m)
            w->design.flowRate[m] = 20;
        w->design.fluid.viscosity = viscosityForReynolds(62.4, 10, 1.0, 3000);
        w->options.firstPassReynoldsNumber = 3000;
        w->RefreshTreeView();
    }
    void TearDown() override {
        w.reset();
        setMsgBoxAnswerer(nullptr);
        QLocale::setDefault(QLocale::c());
    }
    template <typename T> T* child(const QString& name) {
        T* c = w->findChild<T*>(name);
        EXPECT_TRUE(c) << name.toStdString();
        return c;
    }
    QString label(const char* name) { return child<QLabel>(QLatin1String(name))->text(); }
    QString nodeText(const QString& key) {
        for (QTreeWidgetItemIterator it(w->TreeView1); *it; ++it)
            if ((*it)->data(0, Qt::UserRole + 1).toString() == key) return (*it)->text(0);
        return {};
    }
    // The main window's handler of a display item: flips the mark through the window.
    void choose(const char* item) { w->pipingMenuItemChosen(QLatin1String(item)); }

    QTemporaryDir docs;
    QHash<QString, bool> marks;
    int prints = 0;
    std::unique_ptr<frmPiping> w;
};

} // namespace

TEST_F(PipingWindowResults, CalculateShowsTheHandValues) {
    // Before a calculation the summary shows no results.
    EXPECT_EQ(label("lblResultsSystemPressureDrop_1"), QStringLiteral("0"));
    child<QPushButton>(QStringLiteral("cmdCalculate_0"))->click();
    ASSERT_TRUE(w->calculation() && w->calculation()->results.available);
    EXPECT_EQ(label("lblResultsSystemPressureDrop_1"), QStringLiteral("12.9"));
    EXPECT_EQ(label("lblResultsNumberofCircuits_1"), QStringLiteral("2"));
    EXPECT_EQ(label("lblResultsTotalPipeLength_1"), QStringLiteral("400.0"));
    EXPECT_EQ(label("lblResultsReynoldsRange_1"), QStringLiteral("3000"));
    auto* pipes = child<QTreeWidget>(QStringLiteral("lsvRequiredPipes"));
    ASSERT_EQ(pipes->topLevelItemCount(), 1);
    EXPECT_EQ(pipes->topLevelItem(0)->text(2), QStringLiteral("400.0"));

    // Display options from the menu: circuits with their pipe-1 flow and the branch total.
    for (const char* item :
         {"mnuDisplayCircuit", "mnuDisplaySupply", "mnuDisplayFlowRate", "mnuDisplayTotalBranchPressureDrop"})
        choose(item);
    EXPECT_TRUE(marks.value(QStringLiteral("mnuDisplayCircuit")));
    EXPECT_EQ(nodeText(QStringLiteral("CKey - 1")),
              QStringLiteral("Circuit 1     | 10.00 gpm |  [10.3 ft. hd] | "));
    EXPECT_EQ(nodeText(QStringLiteral("PKey - 0")), QStringLiteral("Header")) << "pipe pairs not shown";

    // The review list: the Review button shows it with the export button.
    child<QPushButton>(QStringLiteral("cmdReview"))->click();
    auto* review = child<QTreeWidget>(QStringLiteral("lsvReview"));
    EXPECT_TRUE(review->isVisibleTo(w.get()));
    EXPECT_TRUE(child<QPushButton>(QStringLiteral("cmdExportReview"))->isVisibleTo(w.get()));
    ASSERT_EQ(review->topLevelItemCount(), 2);
    EXPECT_EQ(review->topLevelItem(0)->text(1), QStringLiteral("10.00 gpm"));
    choose("mnuDisplayPipePair");
    EXPECT_EQ(review->topLevelItemCount(), 3) << "a display option rebuilds the visible list";

    // Flow mode: the Overview selector moves the property pane's with it; purge shows N/A.
    auto* overview = child<QComboBox>(QStringLiteral("FlowRateTypeCombo_1"));
    overview->setCurrentIndex(2);
    emit overview->activated(2);
    EXPECT_EQ(w->design.currentFlowMode, PurgeFlowMode);
    EXPECT_EQ(child<QComboBox>(QStringLiteral("FlowRateTypeCombo_0"))->currentIndex(), 2);
    EXPECT_EQ(label("lblResultsSystemPressureDrop_1"), QStringLiteral("N/A"));

    // The report reads what the window shows; Print runs it.
    ASSERT_TRUE(w->reportSource);
    EXPECT_EQ(w->reportSource->controlText(PipingControl::lblResultsTotalPipeLength, 1),
              QStringLiteral("400.0"));
    EXPECT_EQ(w->reportSource->controlText(PipingControl::lblOperations, 0),
              QStringLiteral("Operational Performance - PURGE Mode"));
    EXPECT_NO_THROW(w->reportSource->controlText(PipingControl::FLFreezePointCombo, 0));
    EXPECT_EQ(w->reportSource->controlText(PipingControl::FLFreezingPointLabel, 2),
              w->fluidPanel->FLFreezingPointLabel[2]->text());
    child<QPushButton>(QStringLiteral("PIPrintCommand"))->click();
    EXPECT_EQ(prints, 1);
}

// Multi-Select opens the panel with the menu's marks and toggles through the menu.
TEST_F(PipingWindowResults, MultiSelectPanelFollowsTheMenu) {
    choose("mnuDisplayPipePair");
    choose("mnuDisplayMultiSelect");
    auto* panel = child<QFrame>(QStringLiteral("frmMultiSelect"));
    EXPECT_TRUE(panel->isVisibleTo(w.get()));
    EXPECT_TRUE(child<QCheckBox>(QStringLiteral("chkUnitType_0"))->isChecked());
    EXPECT_FALSE(child<QCheckBox>(QStringLiteral("chkUnitType_1"))->isChecked());
    child<QCheckBox>(QStringLiteral("chkUnitType_1"))->click();
    EXPECT_TRUE(marks.value(QStringLiteral("mnuDisplayCircuit")));
    QTest::mouseClick(child<QLabel>(QStringLiteral("lblCloseMultiSelect")), Qt::LeftButton);
    EXPECT_FALSE(marks.value(QStringLiteral("mnuDisplayMultiSelect")));
    EXPECT_FALSE(panel->isVisibleTo(w.get()));
}
