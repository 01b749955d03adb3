// The piping window's inputs and what it shows of them: the grid's Name row
// follows the tree's naming rule, the Print button prints current results
// only, the pump page and the summary give one pump power, plain water
// shows no antifreeze, and every caption and tip comes from the library.
#include "HydraulicsTestNetwork.h"

#include "common/ui/MessageBox.h"
#include "piping/core/FluidInformation.h"
#include "piping/ui/CirculationPumpPanel.h"
#include "piping/ui/PipingFluidPanel.h"
#include "piping/ui/PropertyGrid.h"
#include "piping/ui/frmPiping.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace cvn;
using namespace cvn::piping;
using namespace cvn::piping::test;

namespace {

class PipingWindowInputs : public ::testing::Test {
protected:
    void SetUp() override {
        loadTexts();
        ASSERT_TRUE(docs.isValid());
        qputenv("CORVANE_DOCUMENTS", docs.path().toUtf8());
        qputenv("CORVANE_APPDATA", docs.path().toUtf8());
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        setMsgBoxAnswerer([this](const MsgBoxCall& call) {
            messages << call.text;
            return vbNo;
        });
        w = std::make_unique<frmPiping>();
        w->printReport = [this] { ++prints; };
        w->Form_Load();
        // A header over two circuits, the hand network of the results tests.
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
        w->design.network.nodeKeyCounter = 3;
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
    QString label(const char* name) {
        auto* l = w->findChild<QLabel*>(QLatin1String(name));
        EXPECT_TRUE(l) << name;
        return l ? l->text() : QString();
    }

    QTemporaryDir docs;
    QStringList messages;
    int prints = 0;
    std::unique_ptr<frmPiping> w;
};

} // namespace

// The Name row refuses what the tree refuses: a blank name and a name another
// unit bears. The unit keeps its name and the grid shows it.
TEST_F(PipingWindowInputs, TheGridNameRowFollowsTheTreeRule) {
    w->selectNode(QStringLiteral("CKey - 1"));
    struct Case {
        const char* typed;
        const char* kept;
        int message; // 0: none
    };
    const Case cases[] = {
        {"", "Circuit 1", 15034},
        {"   ", "Circuit 1", 15034},
        {"Circuit 2", "Circuit 1", 15035},
        {"Loop A", "Loop A", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        messages.clear();
        w->PropertyWindow1->userEdit(QStringLiteral("Name"), QString::fromUtf8(c.typed));
        EXPECT_EQ(w->design.network.unitByKey(QStringLiteral("CKey - 1"))->name, QString::fromUtf8(c.kept));
        EXPECT_EQ(w->PropertyWindow1->item(QStringLiteral("Name"))->value.toString(),
                  QString::fromUtf8(c.kept));
        if (c.message) {
            EXPECT_EQ(messages.value(0), GetResourceText(c.message));
        } else {
            EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
        }
    }
    EXPECT_TRUE(w->changed());
}

// Print: nothing before a calculation or after an input change, each with its
// reason; the report once the results are current.
TEST_F(PipingWindowInputs, PrintRefusesResultsThatAreNotCurrent) {
    w->PIPrintCommand->click();
    EXPECT_EQ(prints, 0);
    EXPECT_EQ(messages.value(0), GetResourceText(15091));
    w->cmdCalculate[0]->click();
    ASSERT_EQ(w->resultsState(), ResultsState::Current);
    messages.clear();
    w->PIPrintCommand->click();
    EXPECT_EQ(prints, 1);
    EXPECT_TRUE(messages.isEmpty());
    w->design.flowRate[1] = 25; // an input the run read
    w->PIPrintCommand->click();
    EXPECT_EQ(prints, 1);
    EXPECT_EQ(messages.value(0), GetResourceText(15024));
}

// A pump on the header: the pump page shows the power the summary shows, and
// the pump's head is kept as calculated, not as the page rounds it.
TEST_F(PipingWindowInputs, ThePumpPageAndTheSummaryShowOnePumpPower) {
    const int pump = w->design.network.AddCirculationPump(QStringLiteral("PKey - 0"), 0);
    ASSERT_GE(pump, 0);
    w->design.network.circPump[size_t(pump)]->pumpMotorEfficiency = 60;
    w->pumpPanel->SetCirculationPumpPaneVariables();
    w->cmdCalculate[0]->click();
    ASSERT_EQ(w->resultsState(), ResultsState::Current);
    const CirculationPumpInfo& p = *w->design.network.circPump[size_t(pump)];
    // 20 gpm through the header: 2.579 ft in it plus 10.317 ft in either
    // circuit is the header's branch total; power = Q H / (3960 x 0.60) hp.
    const double head = 10.317 + 2.579;
    EXPECT_NEAR(p.pressureDrop, head, 0.01);
    EXPECT_NE(p.pressureDrop, std::round(p.pressureDrop * 10) / 10) << "kept unrounded";
    const double hp = 20 * p.pressureDrop / (3960.0 * 0.60);
    EXPECT_NEAR(p.pumpPower / 0.74571, hp, 1e-9);
    w->pumpPanel->SetCirculationPumpPaneVariables();
    w->pumpPanel->SetCirculationPumpPaneSwitchVariables();
    EXPECT_EQ(w->pumpPanel->EKWPumpPowerText[1]->text(), label("lblTotalCircPumpPower_1"));
    EXPECT_EQ(label("lblTotalCircPumpPower_1"), QString::number(hp, 'f', 2));
    // Showing the page again stores nothing back from its text.
    const double stored = p.pressureDrop;
    w->pumpPanel->SetCirculationPumpPaneSwitchVariables();
    EXPECT_EQ(p.pressureDrop, stored);
}

// Plain water holds no antifreeze: the fluid page (and the report that reads
// it) shows 0.0, not the 100 % its box keeps; an antifreeze shows its share.
TEST_F(PipingWindowInputs, PlainWaterShowsNoAntifreeze) {
    PipingFluidPanel& f = *w->fluidPanel;
    w->design.fluid.fluidType = WaterFluid;
    w->design.fluid.percentAntifreeze = 100;
    f.SetFluidInformationPaneVariables();
    EXPECT_EQ(f.FLFreezingPointLabel[2]->text(), QStringLiteral("0.0"));
    ASSERT_TRUE(w->reportSource);
    EXPECT_EQ(w->reportSource->controlText(PipingControl::FLFreezingPointLabel, 2), QStringLiteral("0.0"));
    w->design.fluid.fluidType = 2;
    w->design.fluid.percentAntifreeze = 25;
    f.SetFluidInformationPaneVariables();
    EXPECT_TRUE(f.FLFreezingPointLabel[2]->text().startsWith(QStringLiteral("25.0")))
        << f.FLFreezingPointLabel[2]->text().toStdString();
}

// No placeholder reaches the user: the grid's rows and descriptions, the
// pane buttons' tips and the grid's categories come from the library; the
// fluid page names its solution properties once.
TEST_F(PipingWindowInputs, CaptionsAndTipsComeFromTheLibrary) {
    for (const QString& key : {QStringLiteral("PKey - 0"), QStringLiteral("CKey - 1")}) {
        w->selectNode(key);
        int described = 0;
        for (QTreeWidgetItemIterator it(w->PropertyWindow1->tree()); *it; ++it) {
            for (int column = 0; column < (*it)->columnCount(); ++column)
                EXPECT_FALSE((*it)->text(column).startsWith(u'*')) << (*it)->text(column).toStdString();
            if (const PropertyItem* item = w->PropertyWindow1->item((*it)->text(0))) {
                ++described;
                EXPECT_FALSE(item->title.startsWith(u'*')) << item->title.toStdString();
                EXPECT_FALSE(item->description.startsWith(u'*')) << item->description.toStdString();
                EXPECT_FALSE(item->description.isEmpty()) << item->name.toStdString();
            }
        }
        EXPECT_GT(described, 20);
    }
    for (int i = 1; i <= 5; ++i)
        EXPECT_FALSE(w->PropertyWindow1->labelText(i).startsWith(u'*')) << i;
    for (QWidget* child : w->findChildren<QWidget*>()) {
        EXPECT_FALSE(child->toolTip().startsWith(u'*')) << child->objectName().toStdString();
        EXPECT_FALSE(child->statusTip().startsWith(u'*')) << child->objectName().toStdString();
    }
    int solutionHeadings = 0;
    const QString heading = GetResourceText(2211);
    for (QLabel* l : w->fluidPanel->findChildren<QLabel*>())
        if (l->text().trimmed() == heading) ++solutionHeadings;
    for (QGroupBox* g : w->fluidPanel->findChildren<QGroupBox*>())
        if (g->title().trimmed() == heading) ++solutionHeadings;
    EXPECT_EQ(solutionHeadings, 1);
}
