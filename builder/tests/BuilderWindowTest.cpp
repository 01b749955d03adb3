// The builder window driven through its controls: entries, the module and
// manifold commands, the unit switch, the file commands, the import from a
// real borehole window and the closing prompt.
#include "borehole/core/BoreholeCalculation.h"
#include "borehole/ui/DesignHost.h"
#include "borehole/ui/frmBHDesign.h"
#include "builder/core/BuilderFile.h"
#include "builder/tests/BuilderTestSupport.h"
#include "builder/ui/frmPipingSystemBuilder.h"
#include "builder/ui/frmPipingSystemBuilderImport.h"
#include "common/core/Folders.h"
#include "common/tests/InputChanges.h"
#include "common/tests/RuleCoverage.h"
#include "common/tests/WriteFault.h"
#include "common/ui/FileDialogs.h"
#include "common/ui/MessageBox.h"
#include "engineering/core/FluidsList.h"
#include "horizontal/ui/frmHZDesign.h"
#include "surfacewater/ui/frmSWDesign.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QSpinBox>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace cvn;
using namespace cvn::psb;

namespace {

class BuilderWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::loadEnglishTexts();
        setMsgBoxAnswerer([this](const MsgBoxCall& c) {
            messages << c.text;
            return answer;
        });
        setFileDialogAnswerer([this](const FileDialogCall& c) {
            dialogs << c;
            return chosenPath;
        });
        QDir(documentsPath()).removeRecursively();
        QDir().mkpath(documentsPath());
        w = new frmPipingSystemBuilder;
        w->Form_Load();
    }
    void TearDown() override {
        if (w) {
            w->setAttribute(Qt::WA_DeleteOnClose, false);
            delete w.data();
        }
        setMsgBoxAnswerer(nullptr);
        setFileDialogAnswerer(nullptr);
    }

    template <class T> T* c(const QString& name) const {
        T* x = w->findChild<T*>(name);
        EXPECT_NE(x, nullptr) << name.toStdString();
        return x;
    }
    QLineEdit* box(const QString& name) const { return c<QLineEdit>(name); }
    static void leave(QWidget* widget) {
        QFocusEvent e(QEvent::FocusOut);
        QApplication::sendEvent(widget, &e);
    }
    // Types a text into a box and leaves it.
    void type(const QString& name, const QString& text) {
        QLineEdit* e = box(name);
        e->setText(text);
        leave(e);
    }
    // Shown on its page (pages other than the current one are hidden by the tabs).
    bool shown(const QString& name) const { return !c<QWidget>(name)->isHidden(); }
    // Once what the window shows has followed the edits before (the Save
    // button follows the unsaved changes when their handling is over).
    void click(const QString& name) {
        QApplication::processEvents();
        c<QPushButton>(name)->click();
    }
    void choose(const QString& list, const QString& text) {
        QComboBox* combo = c<QComboBox>(list);
        const int i = combo->findText(text);
        ASSERT_GE(i, 0) << text.toStdString();
        combo->setCurrentIndex(i);
    }
    QStringList entries(const QString& list) const {
        QStringList out;
        auto* l = c<QListWidget>(list);
        for (int i = 0; i < l->count(); ++i)
            out << l->item(i)->text();
        return out;
    }
    const BuilderModel& m() const { return w->model(); }

    QPointer<frmPipingSystemBuilder> w;
    QStringList messages;
    QList<FileDialogCall> dialogs;
    QString chosenPath;
    int answer = vbOK;
};

} // namespace

TEST_F(BuilderWindowTest, ANewWindowShowsTheDefaults) {
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Piping System Builder"));
    EXPECT_TRUE(c<QRadioButton>("optImport_1")->isChecked());
    EXPECT_FALSE(w->designImportActive);
    EXPECT_EQ(box("txtSingleCircuitPipeLength")->text(), QStringLiteral("600.0"));
    EXPECT_EQ(box("txtCircuitLoopsPerInstallationUnit")->text(), QStringLiteral("1.00"));
    EXPECT_EQ(c<QComboBox>("cbxCircuitPipeSize")->currentText(), QStringLiteral("1 in. (25 mm)"));
    EXPECT_EQ(c<QComboBox>("cbxCircuitPipeType")->currentText(), QStringLiteral("SDR11"));
    EXPECT_EQ(c<QComboBox>("cbxCircuitPipeType")->count(), 26);
    EXPECT_EQ(c<QComboBox>("cbxCircuitPipeType")->currentIndex(), 6);
    EXPECT_TRUE(c<QRadioButton>("optCircuitFlowPathType_1")->isChecked());
    EXPECT_EQ(entries("lstManifold"), QStringList({"Manifold 1"}));
    EXPECT_EQ(entries("lstModule"), QStringList({"Module 1"}));
    EXPECT_EQ(box("txtModuleCircuitNumber")->text(), QStringLiteral("0"));
    EXPECT_EQ(c<QComboBox>("cbxModuleReturnType")->currentText(), QStringLiteral("Reverse Return"));
    EXPECT_EQ(c<QComboBox>("cbxModuleRunoutPipeSize")->currentText(), QStringLiteral("2 in. (50 mm)"));
    EXPECT_EQ(box("txtModuleCircuitSeparationLength")->text(), QStringLiteral("1.0"));
    EXPECT_EQ(box("txtManifoldSupplyLength")->text(), QStringLiteral("0.0"));
    EXPECT_EQ(c<QComboBox>("cbxPreManifoldPipeSize")->currentText(), QStringLiteral("4 in. (100 mm)"));
    EXPECT_EQ(c<QLabel>("lblTotalCircuitNumber")->text(), QStringLiteral("0"));
    EXPECT_EQ(c<QLabel>("lblSingleCircuitPipeLength_0")->text(), QStringLiteral("600.0"));
    EXPECT_EQ(c<QLabel>("lblSingleCircuitPipeLengthText_0")->text(),
              QStringLiteral("Single Circuit Pipe Length (ft):"));
    EXPECT_TRUE(shown("picCircuitSize_2"));
    EXPECT_FALSE(shown("lblCircuitDiameterWarning"));
    const QStringList tabs{"Circuits", "Modules", "Manifolds", "Pre Manifold", "Fluid"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(c<QTabWidget>("sstPipingSystemBuilder")->tabText(i), tabs[i]);
}

TEST_F(BuilderWindowTest, CircuitEntriesFollowTheirReadingRules) {
    // A count is the whole text as one whole number: part of a text, a
    // fraction, or a count the rule refuses is said, naming the count, and
    // the box keeps the count it held.
    struct Case {
        const char* text;
        int count; // what the box holds after
        bool said; // a message naming the count
    };
    const Case cases[] = {
        {"12", 12, false},   {"12.5", 12, true},     {"13.5", 12, true}, {"7 circuits", 12, true},
        {"12abc", 12, true}, {"5.5.5", 12, true},    {"-3", 12, true},   {"40000", 12, true},
        {"32768", 12, true}, {"1,000", 1000, false}, {"14", 14, false},  {"", 14, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.text);
        messages.clear();
        QLineEdit* e = box(QStringLiteral("txtTotalCircuitNumber"));
        e->setText(QString::fromLatin1(k.text));
        emit e->textEdited(e->text()); // as typing does
        leave(e);
        EXPECT_EQ(m().totalCircuitNumber, k.count);
        EXPECT_EQ(box("txtTotalCircuitNumber")->text(), QString::number(k.count));
        EXPECT_EQ(!messages.isEmpty(), k.said) << messages.join(u'|').toStdString();
        if (k.said && !messages.isEmpty())
            EXPECT_TRUE(messages.front().startsWith(QStringLiteral("Required Circuit Number")))
                << messages.front().toStdString();
    }
    // What the user typed and the count's rule refuses is said, naming the
    // count; what it takes says nothing.
    struct Typed {
        const char* box;
        const char* text;
        const char* named; // nullptr: nothing said
    };
    const Typed typed[] = {
        {"txtTotalCircuitNumber", "40000", "Required Circuit Number"},
        {"txtTotalCircuitNumber", "-3", "Required Circuit Number"},
        {"txtTotalCircuitNumber", "7 circuits", "Required Circuit Number"},
        {"txtTotalCircuitNumber", "7", nullptr},
        {"txtInstallationUnitNumber", "99999", "Installation Units (Bores, Trenches, etc)"},
        {"txtModuleCircuitNumber", "40000", "Number of Circuits"},
        {"txtModuleCircuitNumber", "3.7", "Number of Circuits"},
    };
    for (const Typed& t : typed) {
        SCOPED_TRACE(std::string(t.box) + " <- " + t.text);
        messages.clear();
        QLineEdit* e = box(QString::fromLatin1(t.box));
        e->setText(QString::fromLatin1(t.text));
        emit e->textEdited(e->text()); // as typing does
        leave(e);
        if (!t.named) {
            EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
            continue;
        }
        ASSERT_FALSE(messages.isEmpty());
        EXPECT_TRUE(messages.front().startsWith(QString::fromLatin1(t.named)))
            << messages.front().toStdString();
    }

    // Refused entries leave the length held: text that is no number, and a
    // length beyond the longest (never 0 and then the box's zero default).
    type("txtSingleCircuitPipeLength", QStringLiteral("abc"));
    EXPECT_EQ(m().singleCircuitPipeLength, 600.0);
    EXPECT_EQ(box("txtSingleCircuitPipeLength")->text(), QStringLiteral("600.0"));
    type("txtSingleCircuitPipeLength", QStringLiteral("10000"));
    EXPECT_EQ(m().singleCircuitPipeLength, 10000.0);
    type("txtSingleCircuitPipeLength", QStringLiteral("20000"));
    EXPECT_EQ(m().singleCircuitPipeLength, 10000.0);

    type("txtCircuitLoopsPerInstallationUnit", QStringLiteral("0.5"));
    EXPECT_EQ(m().circuitLoopsPerInstallationUnit, 1.0);
    type("txtCircuitLoopsPerInstallationUnit", QStringLiteral("2.5"));
    EXPECT_EQ(m().circuitLoopsPerInstallationUnit, 2.5);
}

// Typed as a user types, key by key, in metres: a count past its range and a
// length past the longest keep what the system held (not the digits stored
// on the way, nor 0 and then the zero rule's 91.4 m), said once.
TEST_F(BuilderWindowTest, ARefusedEntryKeepsWhatTheSystemHeld) {
    w->MetricCheck()->setChecked(true);
    coverage::typeAsUser(box("txtTotalCircuitNumber"), QStringLiteral("12"));
    coverage::typeAsUser(box("txtSingleCircuitPipeLength"), QStringLiteral("182.88"));
    messages.clear();
    coverage::typeAsUser(box("txtTotalCircuitNumber"), QStringLiteral("32768"));
    EXPECT_EQ(m().totalCircuitNumber, 12);
    EXPECT_EQ(box("txtTotalCircuitNumber")->text(), QStringLiteral("12"));
    // 12 circuits of 600 ft: 7200 ft, 2194.56 m.
    EXPECT_EQ(c<QLabel>("lblTotalCircuitPipeLength_0")->text(), QStringLiteral("2194.6"));
    EXPECT_EQ(messages, QStringList{QStringLiteral("Required Circuit Number must be between 0 and 32767.\n"
                                                   "Required Circuit Number is kept at 12.")});
    messages.clear();
    coverage::typeAsUser(box("txtSingleCircuitPipeLength"), QStringLiteral("5000"));
    EXPECT_NEAR(m().singleCircuitPipeLength, 600.0, 1e-9);
    EXPECT_EQ(box("txtSingleCircuitPipeLength")->text(), QStringLiteral("182.9"));
    EXPECT_EQ(messages, QStringList{QStringLiteral(
                            "Length must be between 0 m and 3048 m.\nLength is kept at 182.9.")});
}

TEST_F(BuilderWindowTest, TheReviewPaneFollowsTheCircuitLengthAndTheModuleCircuits) {
    choose("cbxCircuitPipeSize", QStringLiteral("3/4 in. (20 mm)"));
    type("txtSingleCircuitPipeLength", QStringLiteral("500"));
    EXPECT_TRUE(shown("picCircuitSize_0"));
    EXPECT_FALSE(shown("lblCircuitDiameterWarning"));
    type("txtSingleCircuitPipeLength", QStringLiteral("500.1"));
    EXPECT_TRUE(shown("picCircuitSize_1"));
    EXPECT_TRUE(shown("lblCircuitDiameterWarning"));

    // Fifteen 3/4 in. circuits on the module's 2 in. runout: too many to flush.
    type("txtModuleCircuitNumber", QStringLiteral("15"));
    ASSERT_EQ(m().manifold(0)->module(0)->GetCircuitUBound(), 15);
    EXPECT_EQ(m().manifold(0)->module(0)->circuit(14)->Length, 500.1);
    EXPECT_TRUE(shown("lblCircuitNumberWarning"));
    EXPECT_TRUE(shown("picHeaderSize_1"));
    type("txtModuleCircuitNumber", QStringLiteral("14"));
    EXPECT_FALSE(shown("lblCircuitNumberWarning"));
    EXPECT_TRUE(shown("picCircuitNumber_0"));
    EXPECT_EQ(c<QLabel>("lblTotalDesignCircuitCount")->text(), QStringLiteral("14"));

    // Two circuits cannot run in reverse return: the module turns to direct return.
    type("txtModuleCircuitNumber", QStringLiteral("2"));
    EXPECT_EQ(m().manifold(0)->module(0)->returnType, 1);
    EXPECT_EQ(c<QComboBox>("cbxModuleReturnType")->currentText(), QStringLiteral("Direct Return"));
    EXPECT_TRUE(messages.isEmpty());
    choose("cbxModuleReturnType", QStringLiteral("Reverse Return"));
    EXPECT_EQ(m().manifold(0)->module(0)->returnType, 1);
    EXPECT_EQ(messages.size(), 1);
}

TEST_F(BuilderWindowTest, CoaxialCircuitsTakeTheOuterPipeAndShowItsLists) {
    type("txtModuleCircuitNumber", QStringLiteral("3"));
    c<QRadioButton>("optCircuitFlowPathType_2")->setChecked(true);
    EXPECT_TRUE(shown("cbxCoaxialOuterPipeSize"));
    choose("cbxCoaxialOuterPipeSize", QStringLiteral("5 in. (125 mm)"));
    choose("cbxCoaxialOuterPipeType", QStringLiteral("SCH40"));
    const CircuitConstructor& circuit = *m().manifold(0)->module(0)->circuit(2);
    EXPECT_EQ(circuit.flowPathType, 2);
    EXPECT_EQ(circuit.pipeSize(1), 12);
    EXPECT_EQ(circuit.pipeType(1), 3);
    c<QRadioButton>("optCircuitFlowPathType_1")->setChecked(true);
    EXPECT_FALSE(shown("cbxCoaxialOuterPipeSize"));
    EXPECT_EQ(circuit.pipeSize(1), 4);
    EXPECT_EQ(circuit.pipeType(1), 1);
}

TEST_F(BuilderWindowTest, TheFluidPageTakesConcentrationsAndPropertiesFromTheTables) {
    auto* fluid = c<QComboBox>("FLFluidTypeCombo");
    fluid->setCurrentIndex(3);
    emit fluid->activated(3);
    EXPECT_EQ(m().fluidType, 3);
    EXPECT_EQ(m().freezingTemp, 5.0) << "a new antifreeze starts at the lowest freezing point";
    EXPECT_TRUE(c<QComboBox>("FLFreezePointCombo")->isEnabled());
    // 15 F: level 2 of the tables, and the weakest strength whose published
    // freezing point is at or below it (ethylene glycol 22.6 % by weight
    // freezes at 15.0 F, 22.5 % at 15.1 F; gravity 1.113 at 20 C).
    c<QComboBox>("FLFreezePointCombo")->setCurrentIndex(4);
    const double w = 22.6;
    EXPECT_EQ(m().freezingTemp, 15.0);
    EXPECT_NEAR(m().percentAntifreeze, w, 1e-9);
    EXPECT_EQ(m().antifreezeSpecificGravity, 1.113);
    // Design temperature 30 F: the properties of 22.6 %, between the tables'
    // rows of 18.8 % (6.0025297472e-05 lbf s/ft2, 64.45 lb/ft3) and 24.1 %
    // (7.1221726016e-05, 64.97), 3.8 / 5.3 of the way: 6.8052926e-05 and
    // 64.822830 (ASHRAE's ethylene glycol densities at 30 F give 64.83).
    c<QComboBox>("PIDesignTemperatureCombo")->setCurrentIndex(3);
    EXPECT_EQ(m().designTemp, 30.0);
    EXPECT_NEAR(m().viscosity, 6.8052926e-05, 1e-12);
    EXPECT_NEAR(m().fluidDensity, 64.822830, 1e-6);

    // By volume: the weakest share by volume that protects to 15 F, 20.8 %
    // (20.8 / 100 x 1.113 / (20.8 / 100 x 1.113 + 0.792) = 22.62 % by weight).
    c<QCheckBox>("FLAutoEntryCheck")->setChecked(false);
    EXPECT_FALSE(m().autoFluidEntryOn);
    c<QRadioButton>("optPercent_1")->setChecked(true);
    EXPECT_NEAR(m().percentAntifreeze, 20.8, 1e-9);
    c<QRadioButton>("optPercent_0")->setChecked(true);
    EXPECT_NEAR(m().percentAntifreeze, w, 1e-9) << "back by weight, not converted twice";

    // Water below 32 F has no data: the properties keep their values, no -99.
    c<QCheckBox>("FLAutoEntryCheck")->setChecked(true);
    fluid->setCurrentIndex(0);
    emit fluid->activated(0);
    EXPECT_EQ(m().percentAntifreeze, 100.0);
    EXPECT_FALSE(c<QComboBox>("FLFreezePointCombo")->isEnabled());
    c<QComboBox>("PIDesignTemperatureCombo")->setCurrentIndex(0); // 50 F
    EXPECT_EQ(m().viscosity, 2.7369047552E-05);
    c<QComboBox>("PIDesignTemperatureCombo")->setCurrentIndex(5); // 20 F
    EXPECT_FALSE(m().fluidDataAvailable);
    // Plain water's values in place of the properties, not the 50 F ones.
    EXPECT_EQ(m().viscosity, water::Viscosity);
    EXPECT_EQ(m().fluidDensity, water::Density);
}

TEST_F(BuilderWindowTest, ModuleCommandsMoveTheModulesAndTheirValues) {
    click("btnModuleNew");
    click("btnModuleNew");
    EXPECT_EQ(entries("lstModule"), QStringList({"Module 1", "Module 2", "Module 3"}));
    EXPECT_EQ(c<QListWidget>("lstModule")->currentRow(), 2);
    // Give each module its own supply length and circuits.
    for (int j = 0; j < 3; ++j) {
        c<QListWidget>("lstModule")->setCurrentRow(j);
        type("txtModuleRunoutSupplyLength", QString::number(100 + j));
        type("txtModuleCircuitNumber", QString::number(3 + j));
    }
    EXPECT_EQ(m().manifold(0)->module(2)->runouts()->supplyLength, 102);
    c<QListWidget>("lstModule")->setCurrentRow(1);
    click("btnModuleRemove");
    EXPECT_EQ(entries("lstModule"), QStringList({"Module 1", "Module 3"}));
    EXPECT_EQ(c<QListWidget>("lstModule")->currentRow(), 1);
    EXPECT_EQ(box("txtModuleRunoutSupplyLength")->text(), QStringLiteral("102.0"));
    EXPECT_EQ(m().manifold(0)->module(1)->GetCircuitUBound(), 5);
    EXPECT_EQ(c<QLabel>("lblNumberOfModules_0")->text(), QStringLiteral("2"));

    // Renamed out of order, then sorted: the values follow the names.
    box("txtModuleName")->setText(QStringLiteral("A field"));
    click("btnModuleRenumber");
    EXPECT_EQ(entries("lstModule"), QStringList({"A field", "Module 1"}));
    EXPECT_EQ(m().manifold(0)->module(0)->runouts()->supplyLength, 102);
    EXPECT_EQ(m().manifold(0)->module(1)->runouts()->supplyLength, 100);
    EXPECT_EQ(c<QListWidget>("lstModule")->currentRow(), 0);

    click("btnModuleCopy");
    EXPECT_EQ(entries("lstModule"), QStringList({"A field", "Module 1", "Module 2"}));
    EXPECT_EQ(m().manifold(0)->module(2)->GetCircuitUBound(), 5);
    click("btnModuleClear");
    EXPECT_TRUE(entries("lstModule").isEmpty());
    EXPECT_TRUE(shown("frmNoModules"));
    EXPECT_FALSE(c<QPushButton>("btnModuleRemove")->isEnabled());
    EXPECT_EQ(m().CalculateTotalModuleCount(), 0);
}

TEST_F(BuilderWindowTest, ManifoldCommandsMoveTheManifoldsAndTheirValues) {
    type("txtManifoldSectionLength", QStringLiteral("20"));
    c<QCheckBox>("chkBalancingValve")->setChecked(true);
    click("btnManifoldCopy");
    click("btnManifoldNew");
    EXPECT_EQ(entries("lstManifold"), QStringList({"Manifold 1", "Manifold 2", "Manifold 3"}));
    EXPECT_EQ(c<QListWidget>("lstManifold")->currentRow(), 2);
    EXPECT_EQ(m().manifold(1)->sectionLength, 20);
    EXPECT_TRUE(m().manifold(1)->balancingValves);
    c<QCheckBox>("chkFlowThroughManifold")->setChecked(true);
    EXPECT_TRUE(m().manifold(2)->flowThrough);
    EXPECT_FALSE(shown("chkBalancingValve"));
    click("btnModuleNew");
    EXPECT_EQ(messages.value(0), QStringLiteral("Flow-Through Manifolds can only have 1 Module."));

    c<QListWidget>("lstManifold")->setCurrentRow(0);
    click("btnManifoldRemove");
    EXPECT_EQ(entries("lstManifold"), QStringList({"Manifold 2", "Manifold 3"}));
    EXPECT_EQ(c<QListWidget>("lstManifold")->currentRow(), 0);
    EXPECT_EQ(box("txtManifoldSectionLength")->text(), QStringLiteral("20.0"));
    EXPECT_TRUE(m().manifold(1)->flowThrough) << "each manifold keeps its flags";
    EXPECT_FALSE(m().manifold(0)->flowThrough);

    box("txtManifoldName")->setText(QStringLiteral("Z north"));
    EXPECT_EQ(c<QLabel>("lblActiveManifoldName")->text(), QStringLiteral("Z north"))
        << "the modules page names the manifold renamed";
    click("btnManifoldRenumber");
    EXPECT_EQ(entries("lstManifold"), QStringList({"Manifold 3", "Z north"}));
    EXPECT_EQ(m().manifold(1)->sectionLength, 20);

    // The module tab's manifold chooser stops at the last manifold.
    c<QSpinBox>("updModuleManifold")->setValue(2);
    EXPECT_EQ(c<QLabel>("lblActiveManifoldName")->text(), QStringLiteral("Z north"));
    EXPECT_EQ(m().currentManifold, 1);

    click("btnManifoldSummary");
    auto* summary = c<QTreeWidget>("lsvManifolds");
    ASSERT_EQ(summary->topLevelItemCount(), 2);
    EXPECT_EQ(summary->headerItem()->text(2), QStringLiteral("Section (ft)"));
    EXPECT_EQ(summary->topLevelItem(1)->text(2), QStringLiteral("20.0"));
    EXPECT_FALSE(c<QPushButton>("btnManifoldNew")->isEnabled());
    click("btnManifoldSummary");
    EXPECT_TRUE(c<QPushButton>("btnManifoldNew")->isEnabled());

    click("btnManifoldClear");
    EXPECT_TRUE(entries("lstManifold").isEmpty());
    EXPECT_TRUE(shown("frmNoManifolds_0"));
    click("btnManifoldNew");
    EXPECT_EQ(entries("lstManifold"), QStringList({"Manifold 1"}));
    EXPECT_EQ(entries("lstModule"), QStringList({"Module 1"}));
}

TEST_F(BuilderWindowTest, TheMetricSwitchShowsTheSameDesign) {
    type("txtManifoldSupplyLength", QStringLiteral("200"));
    type("txtModuleCircuitSeparationLength", QStringLiteral("10"));
    type("txtSystemFlowRate", QStringLiteral("10"));
    type("txtModuleCircuitNumber", QStringLiteral("4"));
    const QStringList before = builderFileLines(m(), QStringLiteral("now"));
    w->MetricCheck()->setChecked(true);
    EXPECT_EQ(box("txtManifoldSupplyLength")->text(), QStringLiteral("61.0"));
    EXPECT_EQ(box("txtModuleCircuitSeparationLength")->text(), QStringLiteral("3.0"));
    EXPECT_EQ(box("txtSingleCircuitPipeLength")->text(), QStringLiteral("182.9"));
    EXPECT_EQ(box("txtSystemFlowRate")->text(), QStringLiteral("37.9"));
    EXPECT_EQ(box("FLSpecificHeatText")->text(), QStringLiteral("4.187")); // 1.0 Btu/(lb F) x 4.1868
    EXPECT_EQ(box("FLFluidDensityText")->text(), QStringLiteral("999.55"));
    EXPECT_EQ(c<QLabel>("lblManifoldRunoutSupplyLength")->text(), QStringLiteral("Supply Length (m):"));
    EXPECT_EQ(c<QComboBox>("FLFreezePointCombo")->currentText(), QStringLiteral("0"));
    EXPECT_EQ(builderFileLines(m(), QStringLiteral("now")), before)
        << "nothing is stored back from the shown texts";
    // Typed in metres, stored in feet.
    type("txtManifoldReturnLength", QStringLiteral("3048"));
    EXPECT_DOUBLE_EQ(m().manifold(0)->runouts()->returnLength, 10000.0);
    // Beyond 10000 ft: refused, the length held stays.
    type("txtManifoldReturnLength", QStringLiteral("3048.1"));
    EXPECT_DOUBLE_EQ(m().manifold(0)->runouts()->returnLength, 10000.0);
    EXPECT_EQ(box("txtManifoldReturnLength")->text(), QStringLiteral("3048.0"));
    type("txtManifoldReturnLength", QStringLiteral("61"));
    w->MetricCheck()->setChecked(false);
    EXPECT_EQ(box("txtManifoldSupplyLength")->text(), QStringLiteral("200.0"));
    EXPECT_EQ(m().manifold(0)->runouts()->supplyLength, 200.0);
    EXPECT_EQ(box("FLViscosityText")->text(), QStringLiteral("3.738E-5"));
    EXPECT_EQ(c<QLabel>("lblManifoldRunoutSupplyLength")->text(), QStringLiteral("Supply Length (ft):"));
}

TEST_F(BuilderWindowTest, ASavedSystemReopensWithEveryField) {
    // Circuits page.
    type("txtTotalCircuitNumber", QStringLiteral("5"));
    type("txtSingleCircuitPipeLength", QStringLiteral("640"));
    type("txtCircuitExtraLength", QStringLiteral("12.5"));
    type("txtCircuitLoopsPerInstallationUnit", QStringLiteral("2"));
    choose("cbxCircuitPipeSize", QStringLiteral("1 1/4 in. (32 mm)"));
    choose("cbxCircuitPipeType", QStringLiteral("SDR13.5"));
    c<QRadioButton>("optBoreTripsPerCircuit_1")->setChecked(true);
    c<QRadioButton>("optCircuitFlowPathType_2")->setChecked(true);
    choose("cbxCoaxialOuterPipeSize", QStringLiteral("6 in. (150 mm)"));
    // Modules page.
    type("txtModuleCircuitNumber", QStringLiteral("3"));
    box("txtModuleName")->setText(QStringLiteral("East"));
    type("txtModuleCircuitSeparationLength", QStringLiteral("15"));
    type("txtModuleCircuitSeparationExtraLength", QStringLiteral("2"));
    type("txtModuleRunoutSupplyLength", QStringLiteral("80"));
    type("txtModuleRunoutSupplyExtraLength", QStringLiteral("3"));
    type("txtModuleRunoutReturnLength", QStringLiteral("85"));
    type("txtModuleRunoutReturnExtraLength", QStringLiteral("4"));
    choose("cbxModuleRunoutPipeSize", QStringLiteral("3 in. (80 mm)"));
    choose("cbxModuleRunoutPipeType", QStringLiteral("SCH80"));
    click("btnModuleNew");
    type("txtModuleCircuitNumber", QStringLiteral("2"));
    // Manifolds page.
    box("txtManifoldName")->setText(QStringLiteral("Main"));
    c<QCheckBox>("chkBalancingValve")->setChecked(true);
    type("txtManifoldSectionLength", QStringLiteral("18"));
    type("txtManifoldSectionExtraLength", QStringLiteral("1.5"));
    type("txtManifoldSupplyLength", QStringLiteral("150"));
    type("txtManifoldSupplyExtraLength", QStringLiteral("6"));
    type("txtManifoldReturnLength", QStringLiteral("155"));
    type("txtManifoldReturnExtraLength", QStringLiteral("7"));
    choose("cbxManifoldPipeSize", QStringLiteral("5 in. (125 mm)"));
    choose("cbxManifoldPipeType", QStringLiteral("SDR17"));
    choose("cbxManifoldRunoutPipeSize", QStringLiteral("4 in. (100 mm)"));
    click("btnManifoldNew");
    c<QCheckBox>("chkFlowThroughManifold")->setChecked(true);
    // Pre-manifold page.
    c<QCheckBox>("chkUsePreManifold")->setChecked(true);
    type("txtPreManifoldSectionLength", QStringLiteral("30"));
    type("txtPreManifoldSectionExtraLength", QStringLiteral("2.5"));
    type("txtPreManifoldSupplyLength", QStringLiteral("300"));
    type("txtPreManifoldSupplyExtraLength", QStringLiteral("9"));
    type("txtPreManifoldReturnLength", QStringLiteral("310"));
    type("txtPreManifoldReturnExtraLength", QStringLiteral("11"));
    choose("cbxPreManifoldPipeSize", QStringLiteral("8 in. (200 mm)"));
    choose("cbxPreManifoldPipeType", QStringLiteral("SCH40"));
    choose("cbxPreManifoldRunoutPipeSize", QStringLiteral("6 in. (150 mm)"));
    choose("cbxPreManifoldRunoutPipeType", QStringLiteral("SDR9"));
    // Fluid page.
    type("txtSystemFlowRate", QStringLiteral("64"));
    c<QComboBox>("FLFluidTypeCombo")->setCurrentIndex(3);
    emit c<QComboBox>("FLFluidTypeCombo")->activated(3);
    c<QComboBox>("FLFreezePointCombo")->setCurrentIndex(4);
    c<QComboBox>("PIDesignTemperatureCombo")->setCurrentIndex(3);

    // Every value as the file holds it (the date line aside).
    auto fileLines = [this] {
        QStringList lines = builderFileLines(m(), QString());
        lines.removeAt(1);
        return lines;
    };
    const QStringList entered = fileLines();
    EXPECT_EQ(m().manifold(0)->module(0)->circuit(2)->pipeSize(1), 13);
    EXPECT_TRUE(m().preManifold()->runouts()->returnExtraLength == 11.0);
    EXPECT_EQ(m().fluidType, 3);

    chosenPath = joinPath(documentsPath(), QStringLiteral("Piping/Builder/Loop.qpb"));
    click("PISaveCommand");
    ASSERT_TRUE(QFileInfo::exists(chosenPath));
    EXPECT_EQ(dialogs.last().initialPath,
              joinPath(documentsPath(), QStringLiteral("Piping/Builder/Untitled.qpb")));
    // Saved: closing asks nothing; an edit since, and it asks.
    messages.clear();
    answer = vbCancel;
    w->setAttribute(Qt::WA_DeleteOnClose, false);
    EXPECT_TRUE(w->close());
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QStringLiteral(" | ")).toStdString();
    w->show();
    QTest::keyClicks(box("txtManifoldName"), QStringLiteral("s"));
    EXPECT_FALSE(w->close()) << "Cancel keeps the window open";
    EXPECT_EQ(messages.last(), QStringLiteral("Save Loop.qpb before closing?"));
    box("txtManifoldName")->setText(QStringLiteral("Main"));

    answer = vbYes;
    click("PIClearCommand");
    EXPECT_EQ(entries("lstManifold"), QStringList({"Manifold 1"}));
    EXPECT_NE(fileLines(), entered);

    click("PIOpenCommand");
    EXPECT_EQ(fileLines(), entered);
    EXPECT_EQ(entries("lstManifold"), QStringList({"Main", "Manifold 1"}));
    EXPECT_EQ(box("txtManifoldName")->text(), QStringLiteral("Main"));
    EXPECT_EQ(box("txtManifoldSupplyLength")->text(), QStringLiteral("150.0"));
    EXPECT_TRUE(c<QCheckBox>("chkBalancingValve")->isChecked());
    EXPECT_EQ(entries("lstModule"), QStringList({"East", "Module 1"}));
    EXPECT_EQ(box("txtModuleRunoutReturnLength")->text(), QStringLiteral("85.0"));
    EXPECT_EQ(c<QComboBox>("cbxModuleRunoutPipeType")->currentText(), QStringLiteral("SCH80"));
    EXPECT_TRUE(c<QCheckBox>("chkUsePreManifold")->isChecked());
    EXPECT_EQ(box("txtPreManifoldReturnExtraLength")->text(), QStringLiteral("11.0"));
    EXPECT_EQ(c<QComboBox>("cbxPreManifoldPipeType")->currentText(), QStringLiteral("SCH40"));
    EXPECT_EQ(c<QComboBox>("FLFluidTypeCombo")->currentText(), QStringLiteral("Ethylene Glycol"));
    EXPECT_EQ(box("txtSingleCircuitPipeLength")->text(), QStringLiteral("640.0"));
    EXPECT_TRUE(c<QRadioButton>("optBoreTripsPerCircuit_1")->isChecked());
    EXPECT_TRUE(c<QRadioButton>("optCircuitFlowPathType_2")->isChecked());
    EXPECT_TRUE(c<QRadioButton>("optImport_1")->isChecked());
}

TEST_F(BuilderWindowTest, AFailedOpenKeepsTheSystemShown) {
    type("txtModuleCircuitNumber", QStringLiteral("6"));
    box("txtManifoldName")->setText(QStringLiteral("Kept"));
    const QStringList before = builderFileLines(m(), QString());
    chosenPath = joinPath(documentsPath(), QStringLiteral("missing.qpb"));
    click("PIOpenCommand");
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], "The file \"" + chosenPath + "\" was not opened: it does not exist.");
    EXPECT_EQ(builderFileLines(m(), QString()), before);
    EXPECT_EQ(entries("lstManifold"), QStringList({"Kept"}));

    // A file cut short: the message names the error, nothing changes.
    const QString cut = joinPath(documentsPath(), QStringLiteral("cut.qpb"));
    QFile f(cut);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(builderFileLines(m(), QString()).mid(0, 50).join(QStringLiteral("\r\n")).toUtf8());
    f.close();
    chosenPath = cut;
    click("PIOpenCommand");
    // It names the file's first missing line, with no error number.
    EXPECT_TRUE(messages.last().contains(QStringLiteral("line 51"))) << messages.last().toStdString();
    EXPECT_FALSE(messages.last().endsWith(QStringLiteral(" - 62"))) << messages.last().toStdString();
    EXPECT_EQ(builderFileLines(m(), QString()), before);
    EXPECT_FALSE(m().builderFileKnown);
}

TEST_F(BuilderWindowTest, ClosingAsksWhileSaveIsEnabled) {
    answer = vbCancel;
    w->setAttribute(Qt::WA_DeleteOnClose, false);
    messages.clear();
    EXPECT_TRUE(w->close()) << "nothing changed, nothing asked";
    EXPECT_TRUE(messages.isEmpty());
    w->show();
    QTest::keyClicks(box("txtModuleCircuitNumber"), QStringLiteral("2"));
    EXPECT_FALSE(w->close());
    EXPECT_EQ(messages.last(), QStringLiteral("Save Piping System Builder before closing?"));
    int unloads = 0;
    w->onUnload = [&unloads] { ++unloads; };
    answer = vbYes;
    chosenPath.clear(); // the save dialog cancelled: the window closes anyway
    w->setAttribute(Qt::WA_DeleteOnClose, false);
    EXPECT_TRUE(w->close());
    EXPECT_EQ(unloads, 1);
}

namespace {

// A borehole window with a 3 x 3 field of 300 ft single U-tube bores, three
// bores a circuit, sized for 9 x 300 ft in fixed-length mode.
class BuilderImportTest : public BuilderWindowTest {
protected:
    void SetUp() override {
        BuilderWindowTest::SetUp();
        bh = new frmBHDesign(&host);
        bh->setMyID(1);
        bh->setCounter(1);
        bh->Form_Load();
        bh->setCaption(QStringLiteral("Borehole Design Project #1"));
        BoreholeDesign& d = bh->design();
        d.numberOfBoreholes = 9;
        d.rowsDown = 3;
        d.configuration = 0;
        d.parallelLoop = 3;
        d.fixedLengthMode = true;
        d.fixedBoreLength = 300;
        d.pipeSize = {4, 4};
        d.pipeType = {1, 1};
        d.separationDistance = 20;
        d.systemFlow = {27, 24};
        d.totalLength = {2600, 2700};
        d.peakLoad = {100, 90};
        // The sizing as a completed run leaves it: the hand-over reads the results.
        d.results.take(cvn::bh::captureResults(d, cvn::bh::DesignDayState{}, cvn::bh::SimulationResults{}),
                       cvn::inputsDigest(d));
        w->designWindow = [this](int type, int slot) -> DesignModule* {
            return type == 0 && slot == 1 ? bh.data() : nullptr;
        };
        w->openDesigns = [] {
            return QList<frmPipingSystemBuilder::DesignChoice>{
                {0, 1, QStringLiteral("Borehole Design Project #1")}};
        };
    }
    void TearDown() override {
        delete bh.data();
        BuilderWindowTest::TearDown();
    }
    StandaloneDesignHost host;
    QPointer<frmBHDesign> bh;
};

} // namespace

TEST_F(BuilderImportTest, TheBoreholeLayoutBecomesOneModuleOfCircuits) {
    w->pipingSystemBuilderIndex = {0, 1};
    w->externalImport = true;
    w->btnImport_Click();
    EXPECT_FALSE(w->externalImport);
    EXPECT_TRUE(w->designImportActive);
    EXPECT_EQ(w->designHome, static_cast<DesignModule*>(bh.data()));
    EXPECT_EQ(w->pipingSystemBuilderIndex[0], -1);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Piping System Builder - Borehole Design Project #1"));
    EXPECT_EQ(m().defaultBuilderFileName, QStringLiteral("Borehole Design Project #1"));
    EXPECT_TRUE(c<QRadioButton>("optImport_0")->isChecked());
    EXPECT_FALSE(box("txtSingleCircuitPipeLength")->isEnabled());
    // 9 bores of 300 ft, three a circuit: 1800 ft circuits, 3 of them.
    EXPECT_EQ(m().totalCircuitNumber, 3);
    EXPECT_NEAR(m().singleCircuitPipeLength, 1800.0, 1e-6);
    EXPECT_EQ(m().installationUnitTripsPerCircuit, 3);
    EXPECT_EQ(m().systemFlowRate, 27);
    EXPECT_EQ(m().maxLoads, 90) << "the heating mode governs the length";
    EXPECT_EQ(m().manifold(0)->module(0)->GetCircuitUBound(), 3);
    EXPECT_EQ(box("txtTotalCircuitNumber")->text(), QStringLiteral("3"));
    EXPECT_EQ(box("txtSingleCircuitPipeLength")->text(), QStringLiteral("1800.0"));
    EXPECT_EQ(c<QLabel>("lblTotalDesignCircuitCount")->text(), QStringLiteral("3"));
    EXPECT_TRUE(c<QRadioButton>("optBoreTripsPerCircuit_2")->isChecked());
    // 1 in. circuits of 1800 ft: high head loss.
    EXPECT_TRUE(shown("lblCircuitDiameterWarning"));

    // A saved design gives its file name; ten bores do not split into circuits of three.
    bh->setFileName(QStringLiteral("north.field.cvn"));
    bh->design().numberOfBoreholes = 10;
    w->pipingSystemBuilderIndex = {0, 1};
    w->externalImport = true;
    w->btnImport_Click();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Piping System Builder - north"));
    EXPECT_TRUE(messages.last().startsWith(QStringLiteral("Number of bores must be divisible")));
    EXPECT_TRUE(c<QRadioButton>("optImport_1")->isChecked());
    EXPECT_EQ(m().manifold(0)->module(0)->GetCircuitUBound(), 0);
}

// A design whose automatic strength no longer protects to its freezing
// point (an old file's methanol 13.2 % by weight at 5 F, which freezes at
// 15.7 F: Melinder, 12.5 % -8.49 C and 15 % -10.57 C) hands the builder a
// layout whose fluid takes the strength that protects, 20.0 % (-15.08 C,
// 4.9 F), and its properties at the 30 F design temperature (past the
// tables' strongest methanol row, 18.7 %: 60.473 lb/ft3 and 0.95067
// Btu/(lb F) at 50 F along the two strongest rows, then as the strongest
// row runs to 30 F, 60.693 and 0.94267), said once; a strength that
// protects is taken as the design holds it.
TEST_F(BuilderImportTest, ADesignsStrengthThatNoLongerProtectsIsGivenAgainAndSaid) {
    const struct {
        double percent, taken;
        bool said;
    } cases[] = {{13.2, 20.0, true}, {25.0, 25.0, false}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.percent);
        BoreholeDesign& d = bh->design();
        d.fluidType = 1;
        d.FLAutoEntryCheck = 1;
        d.freezingTemp = 5;
        d.designTemp = 30;
        d.percentAntifreeze = k.percent;
        d.byWeightOn = true;
        d.fluidDensity = 62.4;
        d.specificHeat = 1.0;
        messages.clear();
        w->pipingSystemBuilderIndex = {0, 1};
        w->externalImport = true;
        w->btnImport_Click();
        EXPECT_DOUBLE_EQ(m().percentAntifreeze, k.taken);
        const QStringList told = messages.filter(QStringLiteral("freezes at"));
        EXPECT_EQ(told.size(), k.said ? 1 : 0) << messages.join(u'|').toStdString();
        if (k.said && !told.isEmpty()) {
            EXPECT_TRUE(told[0].startsWith(QStringLiteral("Methanol 13.2% by Weight freezes at 15.7")) &&
                        told[0].contains(QStringLiteral("gives Methanol 20.0% by Weight now")))
                << told[0].toStdString();
            EXPECT_NEAR(m().fluidDensity, 60.693, 1e-9);
            EXPECT_NEAR(m().specificHeat, 0.942667, 1e-6);
        }
        EXPECT_EQ(c<QLabel>("FLFreezingPointLabel_2")->text(),
                  QString::number(k.taken, 'f', 1) + QStringLiteral("% by Weight"));
    }
}

TEST_F(BuilderImportTest, TheChooserListsTheOpenDesignsAndACancelImportsNothing) {
    QList<frmPipingSystemBuilder::DesignChoice> choices{{0, 3, QStringLiteral("Borehole #3")},
                                                        {2, 1, QStringLiteral("Surface Water #1")}};
    frmPipingSystemBuilderImport dialog(choices);
    auto* list = dialog.findChild<QListWidget*>(QStringLiteral("lstGHXSystemPipingDesignModule"));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->count(), 2);
    EXPECT_EQ(list->currentRow(), 1);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Piping System - Import"));
    dialog.cmdOK_Click();
    EXPECT_EQ(dialog.choice(), (std::array<int, 2>{2, 1}));
    frmPipingSystemBuilderImport cancelled(choices);
    cancelled.cmdCancel_Click();
    EXPECT_EQ(cancelled.choice(), (std::array<int, 2>{-1, -1}));

    frmPipingSystemBuilderImport none({});
    EXPECT_FALSE(none.hasChoices());
    EXPECT_EQ(messages.last(), QStringLiteral("No design modules open for import."));

    // With nothing chosen the builder stays as it was, in manual entry.
    const QStringList before = builderFileLines(m(), QString());
    w->openDesigns = [] { return QList<frmPipingSystemBuilder::DesignChoice>{}; };
    w->btnImport_Click();
    EXPECT_EQ(builderFileLines(m(), QString()), before);
    EXPECT_FALSE(w->designImportActive);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Piping System Builder"));
}

// The horizontal and surface-water windows hand their layouts to the builder too.
TEST_F(BuilderWindowTest, HorizontalAndSurfaceWaterLayoutsBecomeCircuits) {
    // 4 trenches of 250 ft with 6 pipes each: 3 loops a trench, 12 circuits of 500 ft.
    auto* hzWindow = new hz::frmHZDesign(std::make_unique<hz::StandaloneHZDesignHost>());
    hzWindow->setTransferPauseMs(0);
    hzWindow->setMyID(101);
    hzWindow->setCounter(1);
    hzWindow->Form_Load();
    hzWindow->setCaption(QStringLiteral("Horizontal Design Project #1"));
    hz::HorizontalDesign& h = hzWindow->design();
    h.trenchNumber = 4;
    h.pipeNumber = 6;
    h.requiredLength = {6000, 5000};
    h.trenchDimension[0] = 15;
    h.pipeSize = 3;
    h.pipeType = 2;
    h.systemFlow = {30, 36};
    h.peakLoad = {120, 100};
    h.fluidType = 4;
    h.percentAntifreeze = 20;
    h.freezingTemp = 20;

    // 8 surface-water circuits with 4000 ft of pipe: 8 straight circuits of 500 ft.
    StandaloneSWHost swHost;
    auto* swWindow = new frmSWDesign(&swHost);
    swWindow->setTransferPauseMs(0);
    swWindow->setMyID(51);
    swWindow->setCounter(1);
    swWindow->Form_Load();
    swWindow->setCaption(QStringLiteral("Surface Water Design Project #1"));
    SurfaceWaterDesign& s = swWindow->design();
    s.totalCircuitLength = {3000, 4000};
    s.parallelLoopNumber = {6, 8};
    s.loopPipeSize = 5;
    s.systemFlowRate = {20, 24};
    s.peakLoad = {80, 90};

    w->openDesigns = [] { return QList<frmPipingSystemBuilder::DesignChoice>{}; };
    w->designWindow = [&](int type, int slot) -> DesignModule* {
        if (slot != 1) return nullptr;
        return type == 1 ? static_cast<DesignModule*>(hzWindow) : type == 2 ? swWindow : nullptr;
    };

    w->pipingSystemBuilderIndex = {1, 1};
    w->externalImport = true;
    w->btnImport_Click();
    EXPECT_TRUE(w->designImportActive);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Piping System Builder - Horizontal Design Project #1"));
    EXPECT_EQ(m().installationUnitNumber, 4);
    EXPECT_DOUBLE_EQ(m().circuitLoopsPerInstallationUnit, 3.0);
    EXPECT_EQ(m().totalCircuitNumber, 12);
    EXPECT_NEAR(m().singleCircuitPipeLength, 500.0, 1e-9);
    EXPECT_EQ(m().circuitFlowPathType, 1);
    EXPECT_EQ(m().circuitPipeSize, 3);
    EXPECT_EQ(m().circuitPipeType, 2);
    EXPECT_DOUBLE_EQ(m().circuitSeparation, 15);
    EXPECT_DOUBLE_EQ(m().systemFlowRate, 36);
    EXPECT_DOUBLE_EQ(m().maxLoads, 120) << "the cooling mode governs the length";
    EXPECT_EQ(m().fluidType, 4);
    EXPECT_DOUBLE_EQ(m().percentAntifreeze, 20);
    EXPECT_EQ(m().manifold(0)->module(0)->GetCircuitUBound(), 12);
    EXPECT_NEAR(m().manifold(0)->module(0)->circuit(11)->Length, 500.0, 1e-9);

    w->pipingSystemBuilderIndex = {2, 1};
    w->externalImport = true;
    w->btnImport_Click();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Piping System Builder - Surface Water Design Project #1"));
    EXPECT_EQ(m().installationUnitNumber, 8);
    EXPECT_EQ(m().circuitFlowPathType, 0);
    EXPECT_EQ(m().totalCircuitNumber, 8);
    EXPECT_NEAR(m().singleCircuitPipeLength, 500.0, 1e-9);
    EXPECT_EQ(m().circuitPipeSize, 5);
    EXPECT_EQ(m().circuitPipeType, 1);
    EXPECT_DOUBLE_EQ(m().circuitSeparation, 1);
    EXPECT_DOUBLE_EQ(m().systemFlowRate, 24);
    EXPECT_DOUBLE_EQ(m().maxLoads, 90);
    EXPECT_EQ(m().manifold(0)->module(0)->GetCircuitUBound(), 8);
    EXPECT_EQ(m().manifold(0)->module(0)->circuit(7)->flowPathType, 0);

    delete hzWindow;
    delete swWindow;
}

// A Save onto a full disk or into a folder that cannot be written: the
// message names the file that was not written.
TEST_F(BuilderWindowTest, AFailedSaveNamesTheFileItCouldNotWrite) {
    chosenPath = QDir(documentsPath()).filePath("System.qpb");
    for (const QString& reason : cvn::faults::writeFaultReasons()) {
        SCOPED_TRACE(reason.toStdString());
        messages.clear();
        {
            const cvn::faults::WriteFault fault(reason);
            w->PISaveCommand_Click();
            ASSERT_FALSE(fault.failed.isEmpty());
        }
        ASSERT_EQ(messages.size(), 1);
        EXPECT_TRUE(messages[0].contains(QDir::toNativeSeparators(chosenPath))) << messages[0].toStdString();
        EXPECT_TRUE(messages[0].contains(reason)) << messages[0].toStdString();
        EXPECT_FALSE(QFile::exists(chosenPath));
    }
}
