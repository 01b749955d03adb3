// The pipe and fitting manager over a unit's work copy: filling, pipe and
// fitting edits, the catalogue values, and the hand-back on OK.
#include "common/tests/RuleCoverage.h"
#include "common/ui/MainWindowHost.h"
#include "common/ui/MessageBox.h"
#include "piping/tests/PipingTestSupport.h"
#include "piping/ui/frmPipeAndFittingManager.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

using namespace cvn;
using namespace cvn::piping;
using namespace cvn::piping::test;

namespace {

class ManagerTest : public NetworkTest {
protected:
    void SetUp() override {
        NetworkTest::SetUp();
        modListOfFittings::LoadDefaultFittingList(catalogue);
        setMsgBoxAnswerer([](const MsgBoxCall&) { return vbOK; });
        clearMsgBoxLog();
        mainWindowHost().setUnitMenus(true, false);
    }
    void TearDown() override {
        setMsgBoxAnswerer(nullptr);
        mainWindowHost().setUnitMenus(true, false);
    }

    // Opens the manager on a unit of the given kind (1 in. SDR11 pipes).
    frmPipeAndFittingManager& open(int16_t unitType) {
        add(unitType);
        unit = net.pipingUnits.back();
        work.TransferPipeAndFittingListsOut(*unit);
        dialog = std::make_unique<frmPipeAndFittingManager>(work, catalogue);
        dialog->unitType = unitType;
        dialog->unitName = unit->name;
        dialog->show();
        return *dialog;
    }

    template <typename T> T* child(const QString& name) {
        T* w = dialog->findChild<T*>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }

    void type(const QString& box, const QString& text) {
        QLineEdit* e = child<QLineEdit>(box);
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, text);
    }

    void leave(const QString& box) { emit child<QLineEdit>(box)->editingFinished(); }

    void choose(const QString& comboName, const QString& text) {
        QComboBox* c = child<QComboBox>(comboName);
        const int i = c->findText(text);
        ASSERT_GE(i, 0) << text.toStdString();
        c->setCurrentIndex(i);
        emit c->activated(i);
    }

    FittingCatalogue catalogue;
    PipeAndFittingWork work;
    PipingUnitPtr unit;
    std::unique_ptr<frmPipeAndFittingManager> dialog;
};

} // namespace

TEST_F(ManagerTest, OpensWithListsCaptionsAndThePipesView) {
    open(CircuitUnit);
    EXPECT_EQ(dialog->windowTitle(), "Pipe and Fitting Manager");
    EXPECT_EQ(child<QLabel>("lblPipingSectionName")->text(), "Pipe Section Name:");
    EXPECT_EQ(child<QLabel>("lblPipeUnitNameSelected")->text(), unit->name);
    EXPECT_EQ(child<QComboBox>("cbxPIPipeSize_0")->count(), 24);
    EXPECT_EQ(child<QComboBox>("cbxPIPipeType_1")->count(), 26) << "English library";
    EXPECT_EQ(child<QComboBox>("cbxPIPipeType_1")->itemText(0), "SDR7");
    QComboBox* types = child<QComboBox>("cbxFittingType_2");
    EXPECT_EQ(types->count(), 17);
    EXPECT_EQ(types->itemText(16), "Butt Flange Adaptor");
    EXPECT_EQ(child<QComboBox>("cbxPIPipeSize_0")->currentText(), "1 in. (25 mm)");
    EXPECT_EQ(child<QComboBox>("cbxPIPipeType_0")->currentText(), "SDR11");
    EXPECT_EQ(child<QLineEdit>("txtPipeName_1")->text(), "Pipe 2");
    EXPECT_EQ(child<QLineEdit>("txtPipeLength_0")->text(), "300.0");
    EXPECT_EQ(child<QLabel>("lblPipeLength_0")->text(), "Length (ft):");
    EXPECT_TRUE(child<QCheckBox>("chkCopyToReturn")->isChecked());
    EXPECT_EQ(child<QListWidget>("lstFitting_0")->item(0)->text(), "Supply Fitting #1");
    EXPECT_EQ(child<QListWidget>("lstFitting_2")->item(0)->text(), "End Fitting #1");
    QTabWidget* tabs = child<QTabWidget>("PFMTabs");
    EXPECT_FALSE(tabs->isTabVisible(2)) << "no End page in the pipes view";
    dialog->lblMode_Click(1);
    EXPECT_FALSE(dialog->showingPipes());
    EXPECT_TRUE(tabs->isTabVisible(2)) << "a circuit shows its end fittings";
    EXPECT_EQ(child<QLabel>("lblFittingCategory_0")->text(), " Supply Fittings");
    dialog->lblMode_Click(1); // the view already shown: nothing
    EXPECT_FALSE(dialog->showingPipes());
    dialog->lblMode_Click(0);
    EXPECT_TRUE(dialog->showingPipes());
    EXPECT_FALSE(tabs->isTabVisible(2));
}

TEST_F(ManagerTest, PipePairsNeverShowTheEndPage) {
    for (int16_t kind : {PipePairUnit, ReverseReturnPipePairUnit}) {
        open(kind);
        dialog->lblMode_Click(1);
        EXPECT_FALSE(child<QTabWidget>("PFMTabs")->isTabVisible(2)) << kind;
        // The end list was not handed over: an empty category shows the defaults.
        EXPECT_EQ(child<QListWidget>("lstFitting_2")->count(), 0);
        EXPECT_EQ(child<QComboBox>("cbxFittingType_2")->currentText(), "Balancing Valve");
        EXPECT_EQ(child<QComboBox>("cbxFIPipeSize_2")->currentText(), "5/8 in. (17 mm)");
        EXPECT_EQ(child<QComboBox>("cbxFIPipeType_2")->currentText(), "SDR11");
    }
}

TEST_F(ManagerTest, LengthsFollowTheCopyBoxAndAreNotReadBackRounded) {
    open(PipePairUnit);
    type("txtPipeLength_1", "12.34");
    EXPECT_DOUBLE_EQ(work.workPipeList[1]->Length, 12.34);
    EXPECT_DOUBLE_EQ(work.workPipeList[0]->Length, 12.34) << "the copy box mirrors both ways";
    leave("txtPipeLength_1");
    EXPECT_EQ(child<QLineEdit>("txtPipeLength_1")->text(), "12.3");
    EXPECT_DOUBLE_EQ(work.workPipeList[1]->Length, 12.34) << "a shown value is not stored back";
    // Volume from the inner diameter: (d / 24)^2 * 23.5005007775888 * L.
    const double d = work.workPipeList[1]->pipeDiameter[1];
    EXPECT_NEAR(work.workPipeList[1]->pipeFluidVolume, d * d / 576 * 23.5005007775888 * 12.34, 1e-12);
    type("txtPipeLength_0", "-5");
    EXPECT_EQ(work.workPipeList[0]->Length, 0);
    EXPECT_EQ(work.workPipeList[1]->Length, 0);
    EXPECT_EQ(child<QLineEdit>("txtPipeLength_0")->text(), "0.0");
    child<QCheckBox>("chkCopyToReturn")->setChecked(false);
    type("txtExtraPipeLength_0", "abc");
    EXPECT_EQ(work.workPipeList[0]->extraEqvLength, 0);
    EXPECT_EQ(child<QLineEdit>("txtExtraPipeLength_0")->text(), "abc");
    type("txtPipeLength_0", "40");
    EXPECT_EQ(work.workPipeList[1]->Length, 0) << "no copy while the box is clear";
}

TEST_F(ManagerTest, MetricEntryIsStoredInFeet) {
    mainWindowHost().setUnitMenus(true, true);
    open(PipePairUnit);
    EXPECT_EQ(child<QLabel>("lblPipeLength_0")->text(), "Length (m):");
    EXPECT_EQ(child<QLabel>("lblPipeVolume_0")->text(), "Volume (L):");
    EXPECT_EQ(child<QLineEdit>("txtPipeLength_0")->text(), "61.0") << "200 ft";
    type("txtPipeLength_0", "10");
    EXPECT_DOUBLE_EQ(work.workPipeList[0]->Length, 10 / 0.3048);
    leave("txtPipeLength_0");
    EXPECT_EQ(child<QLineEdit>("txtPipeLength_0")->text(), "10.0");
}

TEST_F(ManagerTest, SizeChoiceCopiesSizeAndDiametersButNotTheFittings) {
    open(PipePairUnit);
    choose("cbxPIPipeType_1", "SDR17");
    EXPECT_EQ(work.workPipeList[0]->pipeType, 2);
    EXPECT_EQ(child<QComboBox>("cbxPIPipeType_0")->currentText(), "SDR17");
    child<QCheckBox>("chkCopyToReturn")->setChecked(false);
    choose("cbxPIPipeType_1", "SDR11");
    child<QCheckBox>("chkCopyToReturn")->setChecked(true);
    choose("cbxPIPipeSize_0", "2 in. (50 mm)");
    const Pipe& a = *work.workPipeList[0];
    const Pipe& b = *work.workPipeList[1];
    EXPECT_EQ(a.pipeSize, 7);
    EXPECT_EQ(b.pipeSize, 7);
    EXPECT_EQ(b.pipeType, 1) << "the other pipe keeps its type";
    EXPECT_EQ(b.pipeDiameter, a.pipeDiameter) << "and takes pipe 0's diameters";
    // 2 in. SDR17: outside 2.375 in., wall 2.375 / 17.
    EXPECT_NEAR(a.pipeDiameter[0], 2.375, 0.002);
    EXPECT_NEAR(a.pipeDiameter[1], 2.375 - 2 * 2.375 / 17, 0.01);
    EXPECT_NEAR(b.pipeFluidVolume, a.pipeDiameter[1] * a.pipeDiameter[1] / 576 * 23.5005007775888 * 200,
                1e-9);
    EXPECT_EQ(child<QComboBox>("cbxPIPipeSize_1")->currentText(), "2 in. (50 mm)");
    EXPECT_EQ(work.workFittingList[0]->fitting[0]->pipeSize, 4) << "fittings keep their own size";
}

TEST_F(ManagerTest, FittingsTakeCatalogueValuesAndRefuseUncoveredPipesWithAMessage) {
    open(PipePairUnit);
    dialog->lblMode_Click(1);
    child<QPushButton>("btnAddFitting_0")->click();
    child<QPushButton>("btnAddFitting_0")->click();
    QListWidget* list = child<QListWidget>("lstFitting_0");
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->item(2)->text(), "Supply Fitting #3");
    EXPECT_EQ(list->currentRow(), 2);
    const PipeFitting& added = *work.workFittingList[0]->fitting[2];
    EXPECT_EQ(added.name, "Supply Fitting");
    EXPECT_EQ(added.fittingTypeID, kNoneFitting);
    EXPECT_FALSE(child<QLineEdit>("txtEqvLength_0")->isEnabled());
    // A catalogue fitting on 1 in. SDR11 takes the catalogue's values.
    choose("cbxFittingType_0", "Socket 90 Elbow");
    const int elbow = 1; // fitting type id: catalogue index 4 - 3
    EXPECT_EQ(added.fittingTypeID, elbow);
    EXPECT_EQ(added.eqvLength, static_cast<double>(catalogue.listOfFittings.at(1, 4, elbow, 0)));
    EXPECT_GT(added.eqvLength, 0);
    EXPECT_TRUE(msgBoxLog().isEmpty());
    // SDR13.5 (type 22) lies outside the catalogue: a message, and zeros.
    choose("cbxFIPipeType_0", "SDR13.5");
    ASSERT_EQ(msgBoxLog().size(), 1);
    EXPECT_TRUE(msgBoxLog()[0].text.contains("fitting catalogue")) << msgBoxLog()[0].text.toStdString();
    EXPECT_EQ(added.pipeType, 22);
    EXPECT_EQ(added.eqvLength, 0);
    EXPECT_EQ(added.volume, 0);
    // So does a size beyond 16.
    choose("cbxFIPipeType_0", "SDR11");
    choose("cbxFIPipeSize_0", "24 in. (600 mm)");
    EXPECT_EQ(msgBoxLog().size(), 2);
    // "Other" is typed by hand.
    choose("cbxFittingType_0", "Other");
    EXPECT_EQ(added.eqvLength, 0);
    EXPECT_TRUE(child<QLineEdit>("txtEqvLength_0")->isEnabled());
    type("txtEqvLength_0", "-1");
    EXPECT_EQ(child<QLineEdit>("txtEqvLength_0")->text(), "0.0");
    type("txtVolume_0", "0.75");
    EXPECT_DOUBLE_EQ(added.volume, 0.75);
    EXPECT_EQ(msgBoxLog().size(), 2);
}

TEST_F(ManagerTest, DeleteKeepsTheOthersInOrderWithZeroFlows) {
    open(PipePairUnit);
    dialog->lblMode_Click(1);
    child<QPushButton>("btnAddFitting_1")->click();
    child<QPushButton>("btnAddFitting_1")->click();
    PipeFittingList& list = *work.workFittingList[1];
    list.fitting[0]->name = "first";
    list.fitting[2]->name = "third";
    list.fitting[2]->eqvLength = 3.5;
    QListWidget* lst = child<QListWidget>("lstFitting_1");
    lst->setCurrentRow(1);
    child<QPushButton>("btnDeleteFitting_1")->click();
    ASSERT_EQ(list.fittingCount, 2);
    EXPECT_EQ(list.fitting[0]->name, "first");
    EXPECT_EQ(list.fitting[1]->name, "third");
    EXPECT_EQ(list.fitting[1]->eqvLength, 3.5);
    EXPECT_EQ(list.fitting[1]->fittingFlowInfo.ubound(), 3);
    ASSERT_NE(list.fitting[1]->fittingFlowInfo[2], nullptr);
    EXPECT_EQ(*list.fitting[1]->fittingFlowInfo[2], FlowInfo{});
    ASSERT_EQ(lst->count(), 2);
    EXPECT_EQ(lst->item(1)->text(), "Return Fitting #2");
    EXPECT_EQ(lst->currentRow(), 0);
}

TEST_F(ManagerTest, OkHandsBackAndCancelLeavesTheUnit) {
    open(CircuitUnit);
    unit->pipeSection[0]->pipeFlowInfo[1]->flowRate = 12;
    unit->fittingList[2]->fitting[0]->fittingFlowInfo[0]->flowRate = 5;
    type("txtPipeName_0", "Inner");
    choose("cbxPIPipeSize_0", "1 1/4 in. (32 mm)");
    dialog->lblMode_Click(1);
    child<QPushButton>("btnAddFitting_2")->click();
    child<QPushButton>("CancelButton")->click();
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_EQ(unit->pipeSection[0]->name, "Pipe 1");
    EXPECT_EQ(unit->fittingList[2]->fittingCount, 1);

    work.TransferPipeAndFittingListsOut(*unit);
    dialog = std::make_unique<frmPipeAndFittingManager>(work, catalogue);
    dialog->unitType = CircuitUnit;
    dialog->show();
    type("txtPipeName_0", "Inner");
    choose("cbxPIPipeSize_0", "1 1/4 in. (32 mm)");
    dialog->lblMode_Click(1);
    child<QPushButton>("btnAddFitting_2")->click();
    child<QPushButton>("OKButton")->click();
    ASSERT_EQ(dialog->result(), QDialog::Accepted);
    work.TransferPipeAndFittingListsIn(*unit);
    EXPECT_EQ(unit->pipeSection[0]->name, "Inner");
    EXPECT_EQ(unit->pipeSection[1]->pipeSize, 5);
    EXPECT_EQ(unit->pipeSection[0]->pipeFlowInfo[1]->flowRate, 12) << "pipe flows stay";
    ASSERT_EQ(unit->fittingList[2]->fittingCount, 2);
    EXPECT_EQ(unit->fittingList[2]->fitting[0]->fittingFlowInfo[0]->flowRate, 0) << "fitting flows are reset";
    EXPECT_EQ(unit->fittingList[2]->fitting[1]->fittingFlowInfo.ubound(), 3);
    EXPECT_EQ(unit->fittingCategoryCount, 3);
}

// A length beyond what the piping file holds (1E+06 ft) is put back to 0
// on leaving, and the dialog says why, naming the input; one inside says
// nothing.
TEST_F(ManagerTest, ALengthBeyondItsRuleIsPutBackAndNamed) {
    open(PipePairUnit);
    struct Case {
        const char* box;
        const char* typed;
        double held; // pipe 0's length after leaving
        bool said;
    };
    const Case cases[] = {
        {"txtPipeLength_0", "2e6", 0, true},
        {"txtPipeLength_0", "1e6", 1e6, false},
        {"txtPipeLength_0", "40", 40, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " <- " + c.typed);
        clearMsgBoxLog();
        type(QString::fromLatin1(c.box), QString::fromLatin1(c.typed));
        QFocusEvent out(QEvent::FocusOut);
        QApplication::sendEvent(child<QLineEdit>(QString::fromLatin1(c.box)), &out);
        EXPECT_EQ(work.workPipeList[0]->Length, c.held);
        EXPECT_EQ(msgBoxLog().size(), c.said ? 1 : 0);
        if (c.said && !msgBoxLog().isEmpty()) {
            EXPECT_TRUE(msgBoxLog().front().text.startsWith(QStringLiteral("Length")))
                << msgBoxLog().front().text.toStdString();
        }
    }
}

// Every typed input of the manager is held by its rule, or named here with
// the reason it needs none.
TEST_F(ManagerTest, EveryTypedInputHasItsRule) {
    SCOPED_TRACE("frmPipeAndFittingManager");
    frmPipeAndFittingManager& d = open(1);
    const QList<coverage::RuleExemption> exempt = {
        {"txtFittingName_\\d|txtPipeName_\\d", "the names of a fitting and a pipe: free text"},
        {"cbx\\w+_\\d",
         "pipe and fitting lists: typed text changes nothing, only a choice from the list does"},
    };
    EXPECT_TRUE(coverage::inputsWithoutRule(&d, exempt).isEmpty())
        << coverage::inputsWithoutRule(&d, exempt).join(u',').toStdString();
    EXPECT_TRUE(coverage::unusedExemptions(&d, exempt).isEmpty());
}
