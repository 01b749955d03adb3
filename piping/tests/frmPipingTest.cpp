// The piping window driven through its controls: the grid of the selected
// unit, grid edits in both unit systems, the pipe and fitting manager
// hand-over, saving, reopening and the save question on closing.
#include "piping/ui/frmPiping.h"
#include "common/tests/RuleCoverage.h"

#include "piping/tests/PipingTestSupport.h"
#include "piping/ui/PropertyGrid.h"
#include "piping/ui/frmPipeAndFittingManager.h"

#include "common/core/Folders.h"
#include "common/tests/WriteFault.h"
#include "common/ui/FileDialogs.h"
#include "common/ui/MessageBox.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <cmath>

using namespace cvn;
using namespace cvn::piping;

namespace {

class PipingWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::loadPipingTexts();
        QLocale::setDefault(QLocale::c());
        QFile::remove(pipingSettingsPath());
        clearMsgBoxLog();
        setMsgBoxAnswerer([this](const MsgBoxCall& call) {
            questions << call.text;
            return answer;
        });
        setFileDialogAnswerer([this](const FileDialogCall&) { return chosenPath; });
        w = new frmPiping;
        w->menuChecked = [this](const QString& name) {
            return name == QLatin1String("Metric") && metricMark;
        };
        w->onUnload = [this] { ++unloads; };
        w->Form_Load();
    }
    void TearDown() override {
        if (w) {
            answer = vbNo;
            w->close();
            delete w.data();
        }
        setMsgBoxAnswerer(nullptr);
        setFileDialogAnswerer(nullptr);
    }

    // A unit made as the tree commands make it, with its node, shown in the tree.
    QString addUnit(int16_t type, const QString& parent = QString()) {
        PipingNetwork& net = w->network();
        const QString key = net.MakeNodeKey(nodeKeyPrefix(type));
        const QString name = QStringLiteral("Unit %1").arg(net.pipingUnitCount() + 1);
        net.AddPipingUnit(type, 0, 0, name, QString(), key, 2, type == CircuitUnit ? 1 : 0,
                          type == CircuitUnit ? 300 : 200, 0, {4, 4}, {1, 1});
        net.tree.addNode(parent, key, name, nodeImage(type, false));
        w->RefreshTreeView();
        return key;
    }
    PropertyItem* item(const QString& name) {
        PropertyItem* i = w->PropertyWindow1->item(name);
        EXPECT_NE(i, nullptr) << name.toStdString();
        return i;
    }

    QPointer<frmPiping> w;
    QStringList questions;
    int answer = vbOK;
    QString chosenPath;
    bool metricMark = false;
    int unloads = 0;
};

// Files keep 15 significant digits.
bool sameInFile(double read, double written) {
    return std::abs(read - written) <= 1e-14 * std::max(1.0, std::abs(written));
}

} // namespace

TEST_F(PipingWindowTest, OpensWithItsPagesTheDefaultsAndAnEmptyGrid) {
    QTabWidget* tabs = w->findChild<QTabWidget*>("PITabs");
    ASSERT_NE(tabs, nullptr);
    ASSERT_EQ(tabs->count(), 5);
    EXPECT_EQ(tabs->tabText(0), "Layout");
    EXPECT_EQ(tabs->tabText(3), "Circulation Pumps");
    EXPECT_EQ(w->windowTitle(), "Piping Module");
    for (const char* name : {"TreeView1", "PropertyWindow1", "pbTreeView", "pbBottom", "frmCalculate",
                             "frmCircuitMonitor", "lsvReview", "frmMultiSelect", "MetricCheck"})
        EXPECT_NE(w->findChild<QWidget*>(name), nullptr) << name;
    EXPECT_EQ(w->PropertyWindow1->itemCount(), 0);
    EXPECT_EQ(w->pipingUnitCount(), 0);
    EXPECT_EQ(w->flowRate(0), 30);
    EXPECT_EQ(w->flowRate(2), 90);
    EXPECT_EQ(w->findChild<QLineEdit*>("FLFlowRateText_1")->text(), "60.00");
    EXPECT_EQ(w->catalogue.totalFittingTypesCount, 16);
    EXPECT_EQ(w->findChild<QPushButton*>("cmdTreeViewPaneDirection")->text(), "=");
    EXPECT_EQ(w->findChild<QPushButton*>("cmdShowCircuitMonitor")->text(), "v");
}

TEST_F(PipingWindowTest, SelectingANodeFillsTheGridAndCategoriesKeepTheirState) {
    const QString pair1 = addUnit(PipePairUnit);
    const QString pair2 = addUnit(PipePairUnit);
    const QString circuit = addUnit(CircuitUnit, pair2);
    w->selectNode(pair1);
    EXPECT_EQ(w->currentUnitIndex(), 0);
    EXPECT_EQ(item("Name")->value.toString(), "Unit 1");
    PropertyGrid* grid = w->PropertyWindow1;
    const QString supply = "Pipe 1 - [Supply] ";
    EXPECT_FALSE(grid->categoryExpanded(supply)); // first fill: all closed
    grid->setCategoryExpanded(supply, true);
    w->selectNode(pair2);
    EXPECT_EQ(w->currentUnitIndex(), 1);
    EXPECT_TRUE(grid->categoryExpanded(supply));
    w->selectNode(circuit);
    EXPECT_EQ(item("Pipe 1 Length (ft)")->value.toString(), "300.00");
    w->selectNode(pair1);
    EXPECT_FALSE(grid->categoryExpanded(supply)); // the circuit had no such category
    w->SelectPipingUnitByKey("no such key");
    EXPECT_EQ(w->currentUnitIndex(), 0);
}

TEST_F(PipingWindowTest, GridEditsInEitherUnitSystemStoreTheSameValues) {
    const QString key = addUnit(PipePairUnit);
    w->selectNode(key);
    w->PropertyWindow1->userEdit("Pipe 1 Length (ft)", "100");
    EXPECT_DOUBLE_EQ(w->currentUnit()->pipeSection[0]->Length, 100.0);
    EXPECT_TRUE(item("Pipe 1 Length (ft)")->modified);
    // The volume row follows: 1 in. SDR11 pipe, volume from its inner diameter.
    const Pipe& pipe = *w->currentUnit()->pipeSection[0];
    EXPECT_GT(pipe.pipeFluidVolume, 0.0);
    EXPECT_EQ(item("Pipe 1 Volume (gal)")->value.toString(), QString::number(pipe.pipeFluidVolume, 'f', 2));

    metricMark = true;
    w->ShowElementProperties(key);
    EXPECT_EQ(item("Pipe 1 Length (m)")->value.toString(), "30.48");
    w->PropertyWindow1->userEdit("Pipe 1 Length (m)", "60.96");
    EXPECT_NEAR(w->currentUnit()->pipeSection[0]->Length, 200.0, 1e-9);

    // Out of range or no number: a message, the old value stays in the record and the grid.
    questions.clear();
    w->PropertyWindow1->userEdit("Pipe 1 Length (m)", "-3");
    EXPECT_EQ(questions.size(), 1);
    EXPECT_NEAR(w->currentUnit()->pipeSection[0]->Length, 200.0, 1e-9);
    EXPECT_EQ(item("Pipe 1 Length (m)")->value.toString(), "60.96");
    w->PropertyWindow1->userEdit("Pipe 1 Length (m)", "ten");
    EXPECT_EQ(questions.value(1), "Input Error!");

    // A new name reaches the tree.
    w->PropertyWindow1->userEdit("Name", "Main header");
    EXPECT_EQ(w->TreeView1->topLevelItem(0)->text(0), "Main header");
}

TEST_F(PipingWindowTest, TheUnitSwitchShowsTheGridAndPanesInTheOtherUnits) {
    const QString key = addUnit(CircuitUnit);
    w->selectNode(key);
    metricMark = true;
    w->MetricCheck()->setChecked(true);
    EXPECT_NE(w->PropertyWindow1->item("Pipe 1 Length (m)"), nullptr);
    EXPECT_EQ(item("Pipe 1 Length (m)")->value.toString(), "91.44"); // 300 ft
    // 30 gpm x 3.785412 / 60 = 1.893 L/s
    EXPECT_EQ(w->findChild<QLineEdit*>("FLFlowRateText_0")->text(), "1.89");
}

TEST_F(PipingWindowTest, TheManagerEditsTheUnitUnderTheMouseAndCancelLeavesItAlone) {
    const QString key = addUnit(PipePairUnit);
    const QString other = addUnit(PipePairUnit);
    w->selectNode(other);
    w->popupNodeKey = key;
    w->runManagerDialog = [](frmPipeAndFittingManager& d) {
        Q_UNUSED(d);
        return int(QDialog::Rejected);
    };
    PipeAndFittingWork& work = w->work;
    w->runManagerDialog = [&work](frmPipeAndFittingManager& d) {
        work.setPipeLength(0, 123.0, false);
        work.addFitting(0, "Elbow");
        d.CancelButton_Click();
        return d.result();
    };
    w->TreeViewPopupMenuSelect("Pipe and Fitting Manager");
    EXPECT_EQ(w->network().unitByKey(key)->pipeSection[0]->Length, 200.0);
    EXPECT_EQ(w->work.workingPipingElementName, "Unit 1");

    w->runManagerDialog = [&work](frmPipeAndFittingManager& d) {
        work.setPipeLength(0, 123.0, false);
        work.addFitting(0, "Elbow");
        d.OKButton_Click();
        return d.result();
    };
    w->TreeViewPopupMenuSelect("Pipe and Fitting Manager");
    const PipingUnit& u = *w->network().unitByKey(key);
    EXPECT_EQ(u.pipeSection[0]->Length, 123.0);
    EXPECT_EQ(u.fittingList[0]->fittingCount, 2);
    EXPECT_EQ(w->network().unitByKey(other)->pipeSection[0]->Length, 200.0);
    // The grid shows the edited unit.
    EXPECT_EQ(w->currentUnit()->key, key);
    EXPECT_EQ(item("Pipe 1 Length (ft)")->value.toString(), "123.00");
    EXPECT_NE(w->PropertyWindow1->item("Supply Fitting #2 Name"), nullptr);
}

TEST_F(PipingWindowTest, SaveCloseAndReopenGiveBackEveryInputAndResult) {
    QTemporaryDir dir;
    const QString header = addUnit(PipePairUnit);
    addUnit(CircuitUnit, header);
    addUnit(CircuitUnit, header);
    w->setFlowRate(0, 12);
    w->cmdCalculate_Click(0);
    ASSERT_NE(w->calculation(), nullptr);
    const PipingDesign saved = w->design;
    chosenPath = dir.filePath("loop.qfd");
    answer = vbYes;
    ASSERT_TRUE(w->close()); // Yes: saved, then closed
    EXPECT_EQ(unloads, 1);
    ASSERT_TRUE(QFile::exists(chosenPath));
    ASSERT_TRUE(QFile::exists(pipingSettingsPath()));

    w = new frmPiping;
    w->Form_Load();
    ASSERT_TRUE(w->openPipingFile(chosenPath));
    EXPECT_EQ(w->PIWorkingPipingFileText->text(), "loop.qfd");
    const auto& before = saved.network.pipingUnits;
    const auto& after = w->design.network.pipingUnits;
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < before.size(); ++i) {
        const PipingUnit& a = *before[i];
        const PipingUnit& b = *after[i];
        EXPECT_EQ(b.key, a.key);
        EXPECT_EQ(b.name, a.name);
        EXPECT_EQ(b.unitType, a.unitType);
        for (int p = 0; p < 2; ++p) {
            EXPECT_DOUBLE_EQ(b.pipeSection[p]->Length, a.pipeSection[p]->Length);
            EXPECT_EQ(b.pipeSection[p]->pipeSize, a.pipeSection[p]->pipeSize);
            EXPECT_EQ(b.pipeSection[p]->pipeType, a.pipeSection[p]->pipeType);
            for (int m = 0; m < kFlowModeCount; ++m) {
                const FlowInfo& fa = *a.pipeSection[p]->pipeFlowInfo[m];
                const FlowInfo& fb = *b.pipeSection[p]->pipeFlowInfo[m];
                for (double FlowInfo::*v :
                     {&FlowInfo::flowRate, &FlowInfo::velocity, &FlowInfo::reynoldsNumber,
                      &FlowInfo::pressureDrop, &FlowInfo::resistanceCoefficient})
                    EXPECT_TRUE(sameInFile(fb.*v, fa.*v)) << i << p << m << ": " << fb.*v << " " << fa.*v;
            }
        }
        for (int m = 0; m < kFlowModeCount; ++m) {
            EXPECT_TRUE(sameInFile(b.branchTotalPressureDrop[m], a.branchTotalPressureDrop[m]));
            EXPECT_TRUE(sameInFile(b.localPressureDrop[m], a.localPressureDrop[m]));
        }
    }
    EXPECT_EQ(w->flowRate(0), 12);
    EXPECT_EQ(w->TreeView1->topLevelItemCount(), 1);
    EXPECT_EQ(w->TreeView1->topLevelItem(0)->childCount(), 2);
}

TEST_F(PipingWindowTest, AFailedOpenChangesNothing) {
    QTemporaryDir dir;
    addUnit(PipePairUnit);
    const QString bad = dir.filePath("bad.qfd");
    QFile f(bad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("Corvane Piping File Version 9.0\r\nnot a design\r\n");
    f.close();
    questions.clear();
    EXPECT_FALSE(w->openPipingFile(bad));
    EXPECT_EQ(questions.size(), 1);
    EXPECT_EQ(w->pipingUnitCount(), 1);
    EXPECT_EQ(w->TreeView1->topLevelItemCount(), 1);
    EXPECT_TRUE(w->PIWorkingPipingFileText->text().isEmpty());
}

TEST_F(PipingWindowTest, TheSaveQuestionOnClosing) {
    QTemporaryDir dir;
    // No unit: no question.
    EXPECT_EQ(w->QuerySaveBeforeClosing(), 0);
    EXPECT_TRUE(questions.isEmpty());
    addUnit(PipePairUnit);

    answer = vbCancel;
    EXPECT_FALSE(w->close());
    EXPECT_EQ(questions.value(0), "Save Piping Module before closing?");
    EXPECT_EQ(unloads, 0);

    // Yes, then the save dialog is left: the window stays open with its network.
    answer = vbYes;
    chosenPath.clear();
    EXPECT_FALSE(w->close());
    EXPECT_EQ(w->pipingUnitCount(), 1);

    // Yes, then a file that cannot be written: still open, the message said why.
    chosenPath = dir.filePath("missing/folder/x.qfd");
    questions.clear();
    EXPECT_FALSE(w->close());
    EXPECT_GE(questions.size(), 2);

    answer = vbNo;
    EXPECT_TRUE(w->close());
    EXPECT_EQ(unloads, 1);
    EXPECT_FALSE(QFile::exists(pipingSettingsPath()));
}

// Without a network the window still keeps its fluid, pumps and presets,
// and its file holds them: an entry makes it unsaved, its Save writes a
// file without units, the close asks, and the file opens with the entry.
// Emptied by Clear, a saved network is a change too.
TEST_F(PipingWindowTest, WithoutANetworkWhatIsTypedIsKeptSavedAndAskedAbout) {
    QTemporaryDir dir;
    ASSERT_EQ(w->pipingUnitCount(), 0);
    EXPECT_FALSE(w->changed());
    EXPECT_FALSE(w->PISaveCommand->isEnabled());
    auto* flow = w->findChild<QLineEdit*>("FLFlowRateText_0");
    ASSERT_NE(flow, nullptr);
    coverage::typeAsUser(flow, QStringLiteral("45"));
    QCoreApplication::processEvents();
    EXPECT_TRUE(w->changed());
    EXPECT_TRUE(w->PISaveCommand->isEnabled());
    answer = vbCancel;
    EXPECT_FALSE(w->close());
    EXPECT_EQ(questions.value(0), "Save Piping Module before closing?");
    chosenPath = dir.filePath("fluid only.qfd");
    answer = vbYes;
    questions.clear();
    ASSERT_TRUE(w->close());
    EXPECT_EQ(questions.size(), 1);
    ASSERT_TRUE(QFile::exists(chosenPath));

    w = new frmPiping;
    w->Form_Load();
    ASSERT_TRUE(w->openPipingFile(chosenPath));
    EXPECT_EQ(w->pipingUnitCount(), 0);
    EXPECT_DOUBLE_EQ(w->flowRate(0), 45);
    EXPECT_FALSE(w->changed());

    // A saved network cleared: the file holds what the window no longer does.
    addUnit(PipePairUnit);
    ASSERT_TRUE(w->savePipingFile(chosenPath));
    ASSERT_FALSE(w->changed());
    answer = vbYes;
    w->PIClearCommand_Click();
    ASSERT_EQ(w->pipingUnitCount(), 0);
    QCoreApplication::processEvents();
    EXPECT_TRUE(w->changed());
    EXPECT_TRUE(w->PISaveCommand->isEnabled());
}

TEST_F(PipingWindowTest, CalculateShowsTheResultsOfTheFlowModeOnDisplay) {
    // A header feeding two identical circuits: each circuit carries half the
    // system flow of every flow mode, and the header all of it.
    const QString header = addUnit(PipePairUnit);
    const QString a = addUnit(CircuitUnit, header);
    addUnit(CircuitUnit, header);
    w->setFlowRate(0, 12);
    w->setFlowRate(1, 24);
    w->setFlowRate(2, 36);
    w->cmdCalculate[1]->click();
    EXPECT_EQ(w->lastOutcome(), CalculationOutcome::Completed);
    // A completed run makes the results current: the out-of-date mark goes.
    EXPECT_FALSE(w->calculationStale());
    EXPECT_EQ(w->resultsState(), ResultsState::Current);
    w->selectNode(a);
    EXPECT_EQ(item("Pipe 1 Flow Rate (gpm)")->value.toString(), "6.00");
    w->FlowRateTypeCombo[0]->setCurrentIndex(1);
    EXPECT_EQ(w->currentFlowMode(), 1);
    EXPECT_EQ(item("Pipe 1 Flow Rate (gpm)")->value.toString(), "12.00");
    w->selectNode(header);
    EXPECT_EQ(item("Pipe 1 Flow Rate (gpm)")->value.toString(), "24.00");
    w->FlowRateTypeCombo[0]->setCurrentIndex(2);
    EXPECT_EQ(item("Pipe 2 Flow Rate (gpm)")->value.toString(), "36.00");
    // The header's branch total is its own drop plus the larger circuit drop.
    const PipingUnit& h = *w->network().unitByKey(header);
    EXPECT_NEAR(h.branchTotalPressureDrop[2], h.localPressureDrop[2] + h.childPressureDropMax[2], 1e-9);
    EXPECT_GT(h.localPressureDrop[2], 0.0);
}

// Every input the widget walk finds on every page and pane of the window is
// held by its rule, or is named here with the reason it needs none.
TEST_F(PipingWindowTest, EveryNumericInputOfEveryPageHasItsRule) {
    const QList<cvn::coverage::RuleExemption> exempt = {
        {"FLFluidTypeCombo", "the fluid list; its text names a fluid of the user's own"},
        {"PICirculationPumpNameText", "a circulation pump's name: free text"},
        {"PIWorkingPipingFileText", "shows the name of the piping file in use"},
        {"txtLinkedElement", "read-only: the element the pump is linked to"},
        {"EKWPumpPowerText_0", "read-only: the input power worked out from the pump power and efficiency"},
    };
    const QStringList missing = cvn::coverage::inputsWithoutRule(w, exempt);
    EXPECT_TRUE(missing.isEmpty()) << missing.join(QStringLiteral(", ")).toStdString();
    EXPECT_TRUE(cvn::coverage::unusedExemptions(w, exempt).isEmpty());
}

// A Save onto a full disk or into a folder that cannot be written: the
// message names the file that was not written, and the design on disk is
// the one saved before.
TEST_F(PipingWindowTest, AFailedSaveNamesTheFileItCouldNotWrite) {
    addUnit(CircuitUnit, addUnit(PipePairUnit));
    QTemporaryDir dir;
    chosenPath = dir.filePath("loop.qfd");
    for (const QString& reason : cvn::faults::writeFaultReasons()) {
        SCOPED_TRACE(reason.toStdString());
        questions.clear();
        {
            const cvn::faults::WriteFault fault(reason);
            w->PISaveCommand_Click();
            ASSERT_FALSE(fault.failed.isEmpty());
        }
        ASSERT_FALSE(questions.isEmpty());
        EXPECT_TRUE(questions.first().contains(QDir::toNativeSeparators(dir.path())))
            << questions.first().toStdString();
        EXPECT_TRUE(questions.first().contains(reason)) << questions.first().toStdString();
        EXPECT_FALSE(QFile::exists(chosenPath));
    }
}

// The grid keeps the widths it measured between fills and resizes: whatever
// it measured before, it must need the width a fresh grid of the same items,
// font and bold (modified) values needs.
TEST(PropertyGridWidths, AreThoseOfAFreshGridWhateverItMeasuredBefore) {
    const QString name = QStringLiteral("A name of some length");
    auto fill = [&name](PropertyGrid& g, bool modified) {
        g.beginFill();
        g.addItem(name, ItemKind::Text, QStringLiteral("Category"),
                  QStringLiteral("A value of some length 123.45"));
        g.addItem(QStringLiteral("Short"), ItemKind::Text, QStringLiteral("Category"), QStringLiteral("1"));
        g.endFill();
        g.setModified(name, modified);
    };
    auto fresh = [&fill](const QFont& font, bool modified) {
        PropertyGrid g;
        g.tree()->setFont(font);
        fill(g, modified);
        return g.neededWidth();
    };
    PropertyGrid grid;
    const QFont plain = grid.tree()->font();
    QFont large = plain;
    large.setPointSizeF(plain.pointSizeF() > 0 ? 2 * plain.pointSizeF() : 20.0);
    QFont bold = plain;
    bold.setBold(true);
    // Each change the widths follow makes a difference here.
    ASSERT_NE(fresh(large, false), fresh(plain, false));
    ASSERT_NE(fresh(plain, true), fresh(plain, false));
    ASSERT_NE(fresh(bold, false), fresh(plain, false));
    const struct {
        QFont font;
        bool modified;
    } steps[] = {{plain, false}, {plain, true}, {large, true}, {large, false},
                 {bold, false},  {bold, true},  {plain, false}};
    for (size_t i = 0; i < std::size(steps); ++i) {
        grid.tree()->setFont(steps[i].font);
        fill(grid, steps[i].modified);
        EXPECT_EQ(grid.neededWidth(), fresh(steps[i].font, steps[i].modified)) << "step " << i;
    }
}

// Every category row spans the grid's columns and no item row does, whether
// the rows came in a fill (several categories, a category met again after
// another, a fill after a fill) or were added outside one.
TEST(PropertyGridRows, EveryCategoryRowSpansTheColumnsAndNoItemRowDoes) {
    PropertyGrid grid;
    const auto expectSpans = [&grid](const char* when, int categories) {
        QTreeWidget& tree = *grid.tree();
        ASSERT_EQ(tree.topLevelItemCount(), categories) << when;
        for (int i = 0; i < tree.topLevelItemCount(); ++i) {
            const QTreeWidgetItem* category = tree.topLevelItem(i);
            EXPECT_TRUE(category->isFirstColumnSpanned()) << when << ": " << category->text(0).toStdString();
            ASSERT_GT(category->childCount(), 0) << when;
            for (int j = 0; j < category->childCount(); ++j)
                EXPECT_FALSE(category->child(j)->isFirstColumnSpanned()) << when << ": " << j;
        }
    };
    const auto fill = [&grid](const QStringList& categories) {
        grid.beginFill();
        for (int i = 0; i < categories.size(); ++i)
            grid.addItem(QStringLiteral("Item %1").arg(i), ItemKind::Text, categories[i],
                         QStringLiteral("1"));
        grid.endFill();
    };
    fill({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("A"), QStringLiteral("C")});
    expectSpans("first fill", 3);
    fill({QStringLiteral("B"), QStringLiteral("D")});
    expectSpans("second fill", 2);
    grid.addItem(QStringLiteral("Later"), ItemKind::Text, QStringLiteral("E"), QStringLiteral("2"));
    grid.addItem(QStringLiteral("Later too"), ItemKind::Text, QStringLiteral("B"), QStringLiteral("3"));
    expectSpans("added outside a fill", 3);
}
