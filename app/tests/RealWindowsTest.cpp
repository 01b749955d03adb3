// The program's own window manager with the real borehole window and zone
// manager: creation from the menus, the close prompt's save, and a link.

#include "app/ui/Corvane.h"
#include "app/ui/CorvaneWindowManager.h"
#include "app/ui/PipingBuilderWindows.h"
#include "app/ui/PipingWindows.h"
#include "app/ui/WindowManager.h"
#include "app/ui/frmBrowser.h"
#include "app/ui/frmExportGrid.h"
#include "borehole/core/GridFiles.h"
#include "borehole/ui/frmBHDesign.h"
#include "builder/ui/frmPipingSystemBuilder.h"
#include "common/core/Folders.h"
#include "common/ui/AccessKeys.h"
#include "common/ui/FileDialogs.h"
#include "common/ui/InputWidgets.h"
#include "common/ui/MessageBox.h"
#include "contracts/core/ChartOpener.h"
#include "contracts/core/DesignModule.h"
#include "contracts/core/GridDataOpener.h"
#include "contracts/core/LoadsModule.h"
#include "contracts/core/ZoneReportProvider.h"
#include "finance/ui/frmFinance.h"
#include "finance/ui/frmFinanceImport.h"
#include "heatpumps/core/PumpCatalogueFiles.h"
#include "heatpumps/ui/frmHPEdit.h"
#include "horizontal/ui/frmHZDesign.h"
#include "loads/ui/frmImport1.h"
#include "piping/ui/frmPiping.h"
#include "reports/ui/ReportPreviewWindow.h"
#include "tools/ui/frmDiffusivityCalc.h"
#include "tools/ui/frmPumpPowerCalc.h"

#include "AppTestSupport.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <map>

using namespace cvn;

using namespace cvn::app::test;

namespace {

struct RealWindows : ::testing::Test {
    void SetUp() override {
        if (!libraryBuilt(1033)) GTEST_SKIP() << "English library not built";
        cvn::setMsgBoxAnswerer([this](const cvn::MsgBoxCall& c) {
            messages << c.text;
            if ((c.style & 7) == cvn::vbYesNoCancel) asked << c.text;
            return (c.style & 7) == cvn::vbYesNoCancel ? closeAnswer : cvn::vbOK;
        });
        cvn::setFileDialogAnswerer([this](const cvn::FileDialogCall& c) {
            dialogs << c.initialPath;
            return dialogAnswer;
        });
        w = std::make_unique<Corvane>();
        w->setWindowManager(createWindowManager(*w));
        w->Form_Load(optionsWithLibrary(1033));
        w->show();
        QApplication::processEvents();
    }
    void TearDown() override {
        closeAnswer = cvn::vbNo;
        if (w) w->close();
        w.reset();
        cvn::setMsgBoxAnswerer(nullptr);
        cvn::setFileDialogAnswerer(nullptr);
    }
    template <typename T> T* active() { return dynamic_cast<T*>(w->ActiveForm()); }

    std::unique_ptr<Corvane> w;
    QStringList messages;
    QStringList asked; // the Yes/No/Cancel questions
    QStringList dialogs;
    int closeAnswer = cvn::vbNo;
    QString dialogAnswer;
};

} // namespace

TEST_F(RealWindows, ACancelledSaveInTheClosePromptKeepsTheBoreholeWindowOpen) {
    w->menuItem("NewBorehole")->trigger();
    auto* d = active<cvn::DesignModule>();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Caption(), "Borehole Design Project #1");
    EXPECT_EQ(d->myID(), 1);
    EXPECT_TRUE(w->registry().bHExists[1]);
    EXPECT_EQ(w->registry().windowCounter, 1);
    QMdiSubWindow* sub = w->mdiArea()->currentSubWindow();
    dynamic_cast<frmBHDesign&>(*sub->widget()).design().soilConductivity *= 1.01; // a change to lose

    // Yes, then Cancel in the save dialog: the window stays.
    closeAnswer = cvn::vbYes;
    dialogAnswer.clear();
    EXPECT_FALSE(sub->close());
    EXPECT_EQ(dialogs.size(), 1);
    EXPECT_TRUE(w->registry().bHExists[1]);
    EXPECT_EQ(w->registry().windowCounter, 1);

    // Yes and a file: saved, then closed.
    const QString file = documentsFolder() + "/kept.cvn";
    dialogAnswer = file;
    EXPECT_TRUE(sub->close());
    QApplication::processEvents();
    EXPECT_TRUE(QFile::exists(file));
    EXPECT_FALSE(w->registry().bHExists[1]);
    EXPECT_EQ(w->registry().windowCounter, 0);

    // The saved file opens again in a borehole window titled after it.
    w->LoadDesignerFile(file);
    d = active<cvn::DesignModule>();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Caption(), "Borehole Design Project - kept");
    EXPECT_EQ(w->registry().openWindowFiles(0, 1), file);
}

TEST_F(RealWindows, TheZoneManagerOpensOnceAndLinksTheBoreholeWindow) {
    w->menuItem("NewBorehole")->trigger();
    auto* d = active<cvn::DesignModule>();
    ASSERT_NE(d, nullptr);
    w->menuItem("mnuZoneManage")->trigger();
    auto* z = active<cvn::LoadsModule>();
    ASSERT_NE(z, nullptr) << "the shipped catalogue lists no series";
    EXPECT_EQ(z->Caption(), "Zone Manager");
    EXPECT_TRUE(w->registry().frmZoneManageWindowExists);
    EXPECT_EQ(w->registry().windowCounter, 2);

    w->mdiArea()->setActiveSubWindow(w->mdiArea()->subWindowList().at(1));
    for (QMdiSubWindow* sub : w->mdiArea()->subWindowList())
        if (dynamic_cast<cvn::DesignModule*>(sub->widget())) w->mdiArea()->setActiveSubWindow(sub);
    w->menuItem("mnuLink")->trigger();
    EXPECT_EQ(d->linkType(), "frmZoneManage");
    EXPECT_EQ(z->Caption(), "Zone Manager - Borehole Design Project #1");

    w->menuItem("mnuUnlink")->trigger();
    EXPECT_TRUE(d->linkType().isEmpty());
    EXPECT_EQ(z->Caption(), "Zone Manager");

    // Loads > Zone Manager again brings the same window forward.
    w->menuItem("mnuZoneManage")->trigger();
    EXPECT_EQ(active<cvn::LoadsModule>(), z);
    EXPECT_EQ(w->registry().windowCounter, 2);
}

class DesignToolButtons : public RealWindows, public ::testing::WithParamInterface<const char*> {};

TEST_P(DesignToolButtons, OpenTheSoilTablesAndCalculators) {
    w->menuItem(GetParam())->trigger();
    QWidget* design = w->ActiveForm();
    ASSERT_NE(dynamic_cast<cvn::DesignModule*>(design), nullptr);
    auto press = [&](const char* button) {
        auto* b = design->findChild<QPushButton*>(QLatin1String(button));
        ASSERT_NE(b, nullptr) << button;
        b->click();
        QApplication::processEvents();
    };
    press("SOSoilCommand_1");
    EXPECT_NE(active<cvn::tools::frmDiffusivityCalc>(), nullptr);
    EXPECT_TRUE(w->registry().frmDiffusivityCalcExists);
    press("EKWPumpPowerCommand");
    EXPECT_NE(active<cvn::tools::frmPumpPowerCalc>(), nullptr);
    EXPECT_TRUE(w->registry().frmPumpPowerCalcExists);
    press("SOSoilCommand_0");
    EXPECT_NE(active<frmBrowser>(), nullptr) << "the soil table page";
    EXPECT_EQ(w->registry().windowCounter, 3) << "the browser is not a counted window";
}

INSTANTIATE_TEST_SUITE_P(RealWindows, DesignToolButtons, ::testing::Values("NewBorehole", "NewHorizontal"),
                         [](const auto& i) { return std::string(i.param); });

// The surface-water window's Check Fluid Tables opens the fluid property
// tables in the units of the main window's Units menu.
TEST_F(RealWindows, SurfaceWaterFluidTablesButtonOpensTheFluidTables) {
    w->menuItem("NewSurfaceWater")->trigger();
    QWidget* design = w->ActiveForm();
    ASSERT_NE(dynamic_cast<cvn::DesignModule*>(design), nullptr);
    for (bool metric : {false, true}) {
        w->mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(design->parentWidget()));
        QApplication::processEvents();
        w->menuItem(metric ? "Metric" : "English")->trigger();
        ASSERT_EQ(w->menuItem("Metric")->isChecked(), metric);
        auto* button = design->findChild<QPushButton*>(QStringLiteral("FLTablesButton"));
        ASSERT_NE(button, nullptr);
        button->click();
        QApplication::processEvents();
        auto* browser = active<frmBrowser>();
        ASSERT_NE(browser, nullptr) << metric;
        EXPECT_EQ(QFileInfo(browser->StartingAddress).fileName(),
                  metric ? QStringLiteral("FluidTablesMetric.html") : QStringLiteral("FluidTables.html"));
    }
}

TEST_F(RealWindows, NewEnergySlabOpensAHorizontalWindowThatDesignsASlab) {
    w->menuItem("NewEnergySlab")->trigger();
    auto* slab = active<cvn::hz::frmHZDesign>();
    ASSERT_NE(slab, nullptr);
    EXPECT_TRUE(slab->energySlabMode());
    EXPECT_EQ(slab->Caption(), "Energy Slab Design Project #1");
    EXPECT_FALSE(slab->findChild<QWidget*>("PAEnergySlabFrame")->isHidden());
    EXPECT_EQ(cvn::withoutAccessKey(w->menuItem("NewEnergySlab")->text()), "New Energy Slab");

    // New Horizontal still designs trenches, in the next horizontal slot.
    w->menuItem("NewHorizontal")->trigger();
    auto* trench = active<cvn::hz::frmHZDesign>();
    ASSERT_NE(trench, nullptr);
    ASSERT_NE(trench, slab);
    EXPECT_FALSE(trench->energySlabMode());
    EXPECT_EQ(trench->Caption(), "Horizontal Design Project #2");

    // Saved under a name, the slab keeps its own title.
    w->mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(slab->parentWidget()));
    QApplication::processEvents();
    dialogAnswer = QDir(cvn::documentsPath()).filePath("slab.cvn");
    w->menuItem("mnuFileSaveAs")->trigger();
    EXPECT_TRUE(QFile::exists(dialogAnswer));
    EXPECT_EQ(slab->Caption(), "Energy Slab Design Project - slab");
}

TEST_F(RealWindows, EditAddPumpsOpensOneCatalogueEditor) {
    w->menuItem("EditAdd")->trigger();
    auto* editor = active<cvn::frmHPEdit>();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->windowTitle(), "Edit/Add Heat Pumps");
    EXPECT_GT(editor->catalogue.mfgCount, 0) << "the shipped catalogue is read";
    EXPECT_TRUE(w->registry().HPEditWindowExists);
    EXPECT_EQ(w->registry().windowCounter, 1);
    w->menuItem("EditAdd")->trigger(); // the open one comes forward
    EXPECT_EQ(active<cvn::frmHPEdit>(), editor);
    int editors = 0;
    for (QMdiSubWindow* sub : w->mdiArea()->subWindowList())
        editors += qobject_cast<cvn::frmHPEdit*>(sub->widget()) ? 1 : 0;
    EXPECT_EQ(editors, 1);
    EXPECT_EQ(w->registry().windowCounter, 1);
    auto* frame = qobject_cast<QMdiSubWindow*>(editor->parentWidget());
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->close()); // the frame's close button
    QApplication::processEvents();
    EXPECT_FALSE(w->registry().HPEditWindowExists);
    EXPECT_EQ(w->registry().windowCounter, 0);
}

TEST_F(RealWindows, OpenLoadsWindowsListAManufacturerTheEditorJustAdded) {
    // The catalogue is the test run's copy: put it back afterwards.
    const QString index = cvn::PumpListFilePath();
    QFile original(index);
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    const QByteArray kept = original.readAll();
    original.close();
    struct Restore {
        QString index, series;
        QByteArray bytes;
        ~Restore() {
            QFile f(index);
            if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(bytes);
            QFile::remove(series);
        }
    } restore{index, cvn::PumpSeriesFilePath(QStringLiteral("quillonridge")), kept};

    auto listed = [](QWidget* window, const char* combo) {
        auto* c = window ? window->findChild<QComboBox*>(QLatin1String(combo)) : nullptr;
        if (!c) return false;
        for (int i = 0; i < c->count(); ++i)
            if (c->itemText(i).trimmed() == QLatin1String("Quillon")) return true;
        return false;
    };
    w->menuItem("mnuZoneManage")->trigger();
    w->menuItem("mnuAvgBlock")->trigger();
    auto* manager = dynamic_cast<CorvaneWindowManager*>(&w->windowManager());
    ASSERT_NE(manager, nullptr);
    QWidget* zones = manager->zoneManagerWidget();
    QWidget* block = manager->avgBlockWidget();
    ASSERT_NE(zones, nullptr);
    ASSERT_NE(block, nullptr);
    EXPECT_FALSE(listed(zones, "HPManufacturerCombo"));

    w->menuItem("EditAdd")->trigger();
    auto* editor = active<cvn::frmHPEdit>();
    ASSERT_NE(editor, nullptr);
    auto pick = [editor](const char* combo, const char* text) {
        auto* c = editor->findChild<QComboBox*>(QLatin1String(combo));
        ASSERT_NE(c, nullptr);
        const int i = c->findText(QLatin1String(text));
        ASSERT_GE(i, 0) << text;
        c->setCurrentIndex(i);
        emit c->activated(i);
    };
    auto type = [editor](const QString& name, const QString& text) {
        auto* e = editor->findChild<QLineEdit*>(name);
        ASSERT_NE(e, nullptr) << name.toStdString();
        e->setText(text);
    };
    pick("MfgCombo", " -- New Series --");
    pick("SelectMfgCombo", " -- New Manufacturer --");
    type("ManufacturerAddressText_0", "Quillon");
    type("ManufacturerAddressText_1", "1 Mill Lane");
    type("SeriesInfoText_0", "Ridge");
    type("SeriesInfoText_1", "quillonridge");
    editor->findChild<QDateEdit*>("SeriesInfoDTPicker")->setDate(QDate(2026, 1, 5));
    editor->findChild<QPushButton*>("ProceedCommand")->click();
    ASSERT_TRUE(QFile::exists(cvn::PumpSeriesFilePath(QStringLiteral("quillonridge"))));

    // Both loads windows list the new manufacturer without being reopened.
    EXPECT_TRUE(listed(zones, "HPManufacturerCombo"));
    EXPECT_TRUE(listed(block, "LOMfgCombo"));
}

TEST_F(RealWindows, NewFinanceOpensOnceAndOffersTheOpenDesignWindows) {
    w->menuItem("NewBorehole")->trigger();
    auto* d = active<cvn::DesignModule>();
    ASSERT_NE(d, nullptr);
    w->menuItem("mnuFinance")->trigger();
    auto* f = active<cvn::fin::frmFinance>();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), "Finance Module");
    EXPECT_TRUE(w->registry().frmFinanceWindowExists);
    EXPECT_EQ(w->registry().windowCounter, 2);
    w->menuItem("mnuFinance")->trigger(); // the open one comes forward
    EXPECT_EQ(active<cvn::fin::frmFinance>(), f);
    EXPECT_EQ(w->registry().windowCounter, 2);

    // The borehole window is offered; without a loads window nothing is imported.
    QStringList offered;
    cvn::fin::frmFinanceImport::answerer() = [&](cvn::fin::frmFinanceImport& dialog) {
        for (int i = 0; i < dialog.lstFinanceDesignModule()->count(); ++i)
            offered << dialog.lstFinanceDesignModule()->item(i)->text();
        dialog.cmdOK_Click();
    };
    messages.clear();
    f->findChild<QPushButton*>("btnFinanceImport")->click();
    cvn::fin::frmFinanceImport::answerer() = nullptr;
    EXPECT_EQ(offered, QStringList{"Borehole Design Project #1"});
    EXPECT_EQ(messages.size(), 1);
    EXPECT_FALSE(f->model().importedFromDesign);

    // After Calculate the chart button opens the finance chart window.
    f->findChild<QPushButton*>("CACalculateCommand_0")->click();
    f->findChild<QPushButton*>("finGraphCommand")->click();
    EXPECT_TRUE(w->registry().frmEcGraphFinanceWindowExists);
    EXPECT_EQ(w->registry().windowCounter, 3);
    w->mdiArea()->currentSubWindow()->close();
    QApplication::processEvents();
    EXPECT_EQ(w->registry().windowCounter, 2);

    closeAnswer = cvn::vbNo;
    ASSERT_TRUE(qobject_cast<QMdiSubWindow*>(f->parentWidget())->close());
    QApplication::processEvents();
    EXPECT_FALSE(w->registry().frmFinanceWindowExists);
    EXPECT_EQ(w->registry().windowCounter, 1);
}

TEST_F(RealWindows, ImportLoadsOpensOneImportWindowAndHandsItTheFile) {
    w->menuItem("mnuMonthlyLoadsImport")->trigger();
    auto* import = dynamic_cast<frmImport1*>(w->ActiveForm());
    ASSERT_NE(import, nullptr);
    EXPECT_TRUE(w->registry().frmImport1Exists);
    EXPECT_EQ(w->registry().windowCounter, 1);
    EXPECT_TRUE(import->importfileName().isEmpty());

    w->menuItem("NewBorehole")->trigger();
    w->Import1_Click("/loads/site.gt1", 2);
    EXPECT_EQ(w->ActiveForm(), import);
    EXPECT_EQ(import->importfileName(), "/loads/site.gt1");
    EXPECT_EQ(import->FileType(), 2);
    EXPECT_EQ(w->registry().windowCounter, 2);

    // Loads > Import Loads again: no file, type 0.
    w->menuItem("mnuMonthlyLoadsImport")->trigger();
    EXPECT_TRUE(import->importfileName().isEmpty());
    EXPECT_EQ(import->FileType(), 0);

    qobject_cast<QMdiSubWindow*>(import->parentWidget())->close();
    QApplication::processEvents();
    EXPECT_FALSE(w->registry().frmImport1Exists);
    EXPECT_EQ(w->registry().windowCounter, 1);
}

TEST_F(RealWindows, TheGridBuilderOpensOnceAndHandsItsLayoutToTheChosenBoreholeWindow) {
    w->menuItem("NewBorehole")->trigger();
    w->menuItem("NewBorehole")->trigger();
    // The pattern page's grid button opens it too.
    QWidget* design = w->ActiveForm();
    ASSERT_NE(design, nullptr);
    design->findChild<QPushButton*>("GBCommand")->click();
    QWidget* builder = w->ActiveForm();
    ASSERT_NE(builder, nullptr);
    EXPECT_EQ(builder->objectName(), "frmGridBuilder");
    EXPECT_TRUE(w->registry().frmGridBuilderExists);
    EXPECT_EQ(w->registry().windowCounter, 3);
    w->menuItem("mnuGridBuilder")->trigger(); // brought forward, not a second one
    EXPECT_EQ(w->ActiveForm(), builder);
    EXPECT_EQ(w->registry().windowCounter, 3);

    // Three columns by two rows at the default 15 ft pitch, saved in a subfolder.
    builder->findChild<QComboBox*>("cbxAutoBuild")->setCurrentIndex(1);
    builder->findChild<QLineEdit*>("txtCount_0")->setText("3");
    builder->findChild<QPushButton*>("cmdAutoBuild")->click();
    QDir().mkpath(cvn::gridFilesFolder(true) + "/Site A");
    dialogAnswer = cvn::gridFilesFolder() + "/Site A/six.txt";
    builder->findChild<QPushButton*>("cmdSaveFile")->click();
    ASSERT_TRUE(QFile::exists(dialogAnswer));

    auto* manager = dynamic_cast<CorvaneWindowManager*>(&w->windowManager());
    ASSERT_NE(manager, nullptr);
    QStringList listed;
    manager->setExportGridAnswerer([&](frmExportGrid& dialog) {
        for (int i = 0; i < dialog.lstDesigns->count(); ++i)
            listed << dialog.lstDesigns->item(i)->text();
        dialog.lstDesigns->setCurrentRow(0);
        dialog.findChild<QPushButton*>("cmdOK")->click();
    });
    messages.clear();
    builder->findChild<QPushButton*>("cmdExportGrid")->click();
    EXPECT_TRUE(messages.isEmpty()) << messages.join(" | ").toStdString();
    EXPECT_EQ(listed, (QStringList{"Borehole Design Project #1", "Borehole Design Project #2"}));
    EXPECT_EQ(w->registry().GBDesignerIndex[0], -1);

    auto* first = dynamic_cast<cvn::frmBHDesign*>(manager->designWidget(cvn::app::DesignKind::Borehole, 1));
    auto* second = dynamic_cast<cvn::frmBHDesign*>(manager->designWidget(cvn::app::DesignKind::Borehole, 2));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    const cvn::BoreholeDesign& d = first->designValues();
    EXPECT_EQ(d.numberOfBoreholes, 6);
    EXPECT_EQ(d.gridFileName, "Site A/six.txt");
    EXPECT_EQ(d.useExternalGrid, 1);
    EXPECT_FALSE(d.moduleConnected);
    ASSERT_GE(d.gridCoordinates.size(), 6u);
    // Point 5 is column 1 of row 1: (15, 15) ft = (4.572, 4.572) m.
    EXPECT_DOUBLE_EQ(d.gridCoordinates[4][0], 15 * 0.3048);
    EXPECT_DOUBLE_EQ(d.gridCoordinates[4][1], 15 * 0.3048);
    EXPECT_NE(second->designValues().numberOfBoreholes, 6);

    // The name handed over finds the file in the Grid Files folder.
    const cvn::GridReadResult read = cvn::readGridFile(cvn::gridFilePath(d.gridFileName));
    EXPECT_TRUE(read.ok());
    EXPECT_EQ(read.points.size(), 6u);
}

TEST_F(RealWindows, ThePipingSystemBuilderOpensOnceAndFollowsTheUnitsMenu) {
    w->menuItem("mnuPipingSystemBuilder")->trigger();
    auto* b = active<cvn::frmPipingSystemBuilder>();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->windowTitle(), "Piping System Builder");
    EXPECT_TRUE(w->registry().frmPipingSystemBuilderWindowExists);
    EXPECT_EQ(w->registry().windowCounter, 1);
    w->menuItem("mnuPipingSystemBuilder")->trigger(); // the open one comes forward
    EXPECT_EQ(active<cvn::frmPipingSystemBuilder>(), b);
    EXPECT_EQ(w->registry().windowCounter, 1);
    w->menuItem("Metric")->trigger();
    EXPECT_EQ(b->findChild<QLineEdit*>("txtSingleCircuitPipeLength")->text(), "182.9");
    EXPECT_EQ(b->model().singleCircuitPipeLength, 600.0);
    w->menuItem("English")->trigger();
    EXPECT_EQ(b->findChild<QLineEdit*>("txtSingleCircuitPipeLength")->text(), "600.0");

    // Closing after an edit asks to save; Cancel keeps it, No closes it.
    QTest::keyClick(b->findChild<QLineEdit*>("txtSingleCircuitPipeLength"), Qt::Key_1);
    closeAnswer = cvn::vbCancel;
    auto* sub = qobject_cast<QMdiSubWindow*>(b->parentWidget());
    ASSERT_NE(sub, nullptr);
    EXPECT_FALSE(sub->close());
    EXPECT_TRUE(w->registry().frmPipingSystemBuilderWindowExists);
    closeAnswer = cvn::vbNo;
    EXPECT_TRUE(sub->close());
    QApplication::processEvents();
    EXPECT_FALSE(w->registry().frmPipingSystemBuilderWindowExists);
    EXPECT_EQ(w->registry().windowCounter, 0);
}

TEST_F(RealWindows, TheBuilderExportsItsNetworkToThePipingWindowWhichCalculatesIt) {
    w->menuItem("mnuPipingSystemBuilder")->trigger();
    auto* b = active<cvn::frmPipingSystemBuilder>();
    ASSERT_NE(b, nullptr);
    cvn::psb::BuilderModel& m = b->model();
    m.systemFlowRate = 30;
    m.circuitLoopsPerInstallationUnit = 2; // both circuits hang below the module runout
    cvn::psb::ModuleConstructor& module = *m.manifold(0)->module(0);
    m.buildModuleCircuits(module, 2);
    module.circuitNumber = 2;
    b->findChild<QPushButton*>("btnExport")->click();

    cvn::piping::frmPiping* p = cvn::app::pipingWindow();
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(w->registry().frmPipingWindowExists);
    // Manifold runout, manifold section, module runout, two circuits.
    ASSERT_EQ(p->pipingUnitCount(), 5);
    ASSERT_NE(p->calculation(), nullptr);
    EXPECT_TRUE(p->calculation()->results.available);
    // Two equal circuits in parallel share the 30 gpm of the peak load mode.
    for (int u : {3, 4})
        EXPECT_NEAR(p->design.network.pipingUnits[size_t(u)]->pipeSection[0]->pipeFlowInfo[0]->flowRate, 15,
                    1e-6);
    EXPECT_EQ(w->registry().pipingSystemBuilderIndex[0], -1);
}

// A design window's Piping Builder button opens the builder and imports that
// very window: at once into an empty builder, which holds nothing to
// overwrite, and once the user agrees to overwrite a builder with circuits;
// Cancel imports nothing.
TEST_F(RealWindows, DesignWindowsPipingBuilderButtonImportsThemIntoTheBuilder) {
    for (const char* item : {"NewBorehole", "NewSurfaceWater", "NewHorizontal"}) {
        SCOPED_TRACE(item);
        w->menuItem(item)->trigger();
        QWidget* design = w->ActiveForm();
        ASSERT_NE(dynamic_cast<cvn::DesignModule*>(design), nullptr);
        auto* button = design->findChild<QPushButton*>("CAPSBCommand");
        ASSERT_NE(button, nullptr);
        int answer = cvn::vbCancel;
        cvn::setMsgBoxAnswerer([this, &answer](const cvn::MsgBoxCall& c) {
            messages << c.text;
            return (c.style & 7) == cvn::vbOKCancel ? answer : cvn::vbNo;
        });
        messages.clear();
        button->click();
        auto* b = cvn::app::pipingSystemBuilderWindow();
        ASSERT_NE(b, nullptr);
        EXPECT_TRUE(w->registry().frmPipingSystemBuilderWindowExists);
        EXPECT_FALSE(messages.contains("Overwrite existing Piping System Builder contents?"))
            << messages.join(" | ").toStdString();
        EXPECT_TRUE(b->designImportActive) << "an empty builder takes the design at once";
        b->designImportActive = false;

        // A builder with circuits asks first.
        if (b->model().CalculateModuleCircuits() == 0) {
            cvn::psb::ModuleConstructor* m = b->model().manifold(0)->module(0);
            m->circuitNumber = 3;
            b->model().buildModuleCircuits(*m, 3);
        }
        answer = cvn::vbCancel;
        messages.clear();
        button->click();
        EXPECT_EQ(messages, QStringList{"Overwrite existing Piping System Builder contents?"});
        EXPECT_FALSE(b->designImportActive);

        answer = cvn::vbOK;
        button->click();
        EXPECT_EQ(w->registry().windowCounter, 2) << "the open builder is used again";
        EXPECT_TRUE(b->designImportActive);
        EXPECT_EQ(b->designHome, dynamic_cast<cvn::DesignModule*>(design));
        b->designImportActive = false;
        qobject_cast<QMdiSubWindow*>(b->parentWidget())->close();
        qobject_cast<QMdiSubWindow*>(design->parentWidget())->close();
        QApplication::processEvents();
    }
}

// A horizontal design goes through the builder to the piping window and its
// report. Two trenches of two pipes give two circuits, one beside each of two
// header sections: a reverse-return header of one pipe pair, which the piping
// calculation cannot solve. The builder says so before anything leaves it,
// naming the design's trench count (three trenches give three sections),
// and the export changes nothing; with three trenches the design reaches the
// piping window, is calculated and prints.
TEST_F(RealWindows, AHorizontalDesignReachesThePipingReportOrIsToldWhatToChange) {
    w->menuItem("NewHorizontal")->trigger();
    auto* design = active<cvn::hz::frmHZDesign>();
    ASSERT_NE(design, nullptr);
    auto calculated = [design](int trenches) {
        cvn::hz::HorizontalDesign& d = design->design();
        d.trenchNumber = trenches;
        d.pipeNumber = 2;
        d.requiredLength = {250.0 * 2 * trenches, 200.0 * 2 * trenches};
        d.totalPipeLengthPerMode = d.requiredLength;
        d.systemFlow = {9.0 * trenches, 6.0 * trenches};
        d.peakLoad = {30, 20};
        cvn::hz::takeRunResults(d);
    };
    int previews = 0;
    cvn::setReportPreviewObserver([&previews](cvn::ReportPreviewWindow& p) {
        ++previews;
        EXPECT_GE(p.pageCount(), 1);
        p.close();
    });
    auto exportThroughTheBuilder = [&] {
        design->findChild<QPushButton*>("CAPSBCommand")->click(); // OK to any overwrite question
        auto* b = cvn::app::pipingSystemBuilderWindow();
        EXPECT_NE(b, nullptr);
        if (!b) return;
        messages.clear();
        b->findChild<QPushButton*>("btnExport")->click();
    };

    calculated(2);
    exportThroughTheBuilder();
    ASSERT_EQ(messages.size(), 1) << messages.join(" | ").toStdString();
    EXPECT_TRUE(messages[0].contains("its 2 circuits line the header in 2 sections"))
        << messages[0].toStdString();
    EXPECT_TRUE(messages[0].contains("change \"Trench Number\" from 2 to 3")) << messages[0].toStdString();
    EXPECT_TRUE(messages[0].contains("\"Direct Return\"")) << messages[0].toStdString();
    EXPECT_FALSE(w->registry().frmPipingWindowExists) << "a refused export opens no piping window";

    calculated(3);
    exportThroughTheBuilder();
    EXPECT_TRUE(messages.isEmpty()) << messages.join(" | ").toStdString();
    cvn::piping::frmPiping* p = cvn::app::pipingWindow();
    ASSERT_NE(p, nullptr);
    // Manifold runout and section, module runout, three circuits, two header sections.
    EXPECT_EQ(p->pipingUnitCount(), 8);
    ASSERT_NE(p->calculation(), nullptr);
    EXPECT_TRUE(p->calculation()->results.available);
    // The three equal circuits of the reverse-return ladder carry the 27 gpm between them.
    double circuits = 0;
    for (const cvn::piping::PipingUnitPtr& u : p->design.network.pipingUnits)
        if (u->unitType == cvn::piping::CircuitUnit)
            circuits += u->pipeSection[0]->pipeFlowInfo[cvn::piping::PeakLoadFlowMode]->flowRate;
    EXPECT_NEAR(circuits, 27, 1e-6);
    p->PIPrintCommand->click();
    EXPECT_EQ(previews, 1);
    cvn::setReportPreviewObserver(nullptr);
}

TEST_F(RealWindows, TheCoaxialCalculatorOpensOnceAndFollowsTheUnitsMenu) {
    w->menuItem("NewBorehole")->trigger();
    w->menuItem("mnuCoaxialBTRCalculator")->trigger();
    QWidget* coaxial = w->ActiveForm();
    ASSERT_NE(coaxial, nullptr);
    EXPECT_EQ(coaxial->objectName(), "frmCoaxial");
    EXPECT_TRUE(w->registry().frmCoaxialExists);
    EXPECT_EQ(w->registry().windowCounter, 2);
    w->menuItem("mnuCoaxialBTRCalculator")->trigger();
    EXPECT_EQ(w->ActiveForm(), coaxial);
    EXPECT_EQ(w->registry().windowCounter, 2);
    w->menuItem("Metric")->trigger();
    EXPECT_EQ(coaxial->findChild<QLineEdit*>("txtSingleBoreholeDepth")->text(), "91.4");
    w->mdiArea()->currentSubWindow()->close();
    QApplication::processEvents();
    EXPECT_FALSE(w->registry().frmCoaxialExists);
    EXPECT_EQ(w->registry().windowCounter, 1);
}

TEST_F(RealWindows, GraphDataOpensOneMoreResultsGraphEachTime) {
    w->menuItem("mnuGraphData")->trigger();
    w->menuItem("mnuGraphData")->trigger();
    int graphs = 0;
    for (QMdiSubWindow* sub : w->mdiArea()->subWindowList())
        if (sub->widget() && sub->widget()->objectName() == "frmEcGraph2D") ++graphs;
    EXPECT_EQ(graphs, 2);
    EXPECT_TRUE(w->registry().frmEcGraph2DWindowExists);
    EXPECT_EQ(w->registry().windowCounter, 2);
}

// The program installs the openers through which a window of one folder
// opens the windows of another: the borehole window's graph commands are
// enabled, and its results graph opens in the main window's frame.
TEST_F(RealWindows, DesignWindowsOpenChartsThroughTheProgramsOpeners) {
    ASSERT_NE(cvn::chartOpener(), nullptr);
    EXPECT_NE(cvn::gridDataOpener(), nullptr);
    EXPECT_NE(cvn::zoneReportProvider(), nullptr);

    w->menuItem("NewBorehole")->trigger();
    auto* design = active<cvn::DesignModule>();
    ASSERT_NE(design, nullptr);
    auto* graph = w->ActiveForm()->findChild<QPushButton*>("CATimeNewGraphCommand_0");
    ASSERT_NE(graph, nullptr);
    EXPECT_TRUE(graph->isEnabled());

    cvn::chartOpener()->openResultsGraph(cvn::ResultsGraphKind::Hourly, design->Caption(), QString());
    int graphs = 0;
    for (QMdiSubWindow* sub : w->mdiArea()->subWindowList())
        if (sub->widget() && sub->widget()->objectName() == "frmEcGraph2D") ++graphs;
    EXPECT_EQ(graphs, 1);
    EXPECT_TRUE(w->registry().frmEcGraph2DWindowExists);
    EXPECT_EQ(w->registry().windowCounter, 2);
}

// A horizontal design of one trench goes to the builder: with two pipes it
// makes one circuit (2 / 2), shown Required 1 / Design 1 in green; with one
// pipe it makes none, and the builder says so naming the horizontal
// window's fields, and never shows 0 / 0 as a good design.
TEST_F(RealWindows, AOneTrenchImportIsShownForWhatItMakes) {
    struct Case {
        int pipes;
        const char* circuits; // Required and Design as shown
        bool green;
        bool toldWhy;
    };
    const Case cases[] = {{2, "1", true, false}, {1, "0", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pipes);
        w->menuItem("NewHorizontal")->trigger();
        auto* design = active<cvn::hz::frmHZDesign>();
        ASSERT_NE(design, nullptr);
        cvn::hz::HorizontalDesign& d = design->design();
        d.trenchNumber = 1;
        d.pipeNumber = c.pipes;
        d.requiredLength = {500.0, 400.0};
        d.totalPipeLengthPerMode = d.requiredLength;
        d.systemFlow = {9.0, 6.0};
        d.peakLoad = {30, 20};
        cvn::hz::takeRunResults(d);
        messages.clear();
        design->findChild<QPushButton*>("CAPSBCommand")->click();
        auto* b = cvn::app::pipingSystemBuilderWindow();
        ASSERT_NE(b, nullptr);
        const QString required = b->findChild<QLabel*>("lblTotalCircuitNumber")->text();
        QLabel* shown = b->findChild<QLabel*>("lblTotalDesignCircuitCount");
        EXPECT_EQ(required, QString::fromLatin1(c.circuits));
        EXPECT_EQ(shown->text(), QString::fromLatin1(c.circuits));
        EXPECT_EQ(shown->styleSheet().contains("0,192,0"), c.green) << shown->styleSheet().toStdString();
        const QStringList told = messages.filter("makes no whole circuit");
        EXPECT_EQ(told.size(), c.toldWhy ? 1 : 0) << messages.join(" | ").toStdString();
        if (c.toldWhy) {
            EXPECT_TRUE(told[0].contains("1 trench(es) of 1 pipe(s)")) << told[0].toStdString();
            EXPECT_TRUE(told[0].contains("Change \"Trench Number\" or \"Total Number of Pipes\""))
                << told[0].toStdString();
        }
        qobject_cast<QMdiSubWindow*>(b->parentWidget())->close();
        qobject_cast<QMdiSubWindow*>(design->parentWidget())->close();
    }
}

// Quitting asks about a window only when it holds unsaved changes: a window
// opened and passed through (every box entered and left) without an edit
// asks nothing; an edit in one box makes its window ask.
TEST_F(RealWindows, QuittingAsksOnlyAboutWindowsWithUnsavedChanges) {
    // The windows that ask only about unsaved changes: the finance window,
    // whose unsaved mark is its Save button, the conductivity window's
    // project and the piping system builder's system. (Every window is
    // closed every way, fresh and changed, in the test after this one.)
    const char* const kinds[] = {"mnuFinance", "mnuThermalConductivity", "mnuPipingSystemBuilder"};
    auto openAll = [&] {
        for (const char* item : kinds) {
            QAction* a = w->menuItem(item);
            EXPECT_NE(a, nullptr) << item;
            if (a) a->trigger();
            QApplication::processEvents();
        }
    };
    // Every input entered and left without an edit: boxes, lists, spin and
    // date boxes, text boxes.
    auto passThrough = [&](QWidget* window) {
        for (QWidget* e : inputWidgets(window)) {
            QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason), out(QEvent::FocusOut, Qt::TabFocusReason);
            QApplication::sendEvent(e, &in);
            QApplication::sendEvent(e, &out);
        }
    };
    auto questions = [&] {
        QStringList asked;
        for (const QString& m : messages)
            if (m.contains(QStringLiteral("before closing"))) asked << m;
        return asked;
    };
    openAll();
    ASSERT_GE(w->mdiArea()->subWindowList().size(), int(std::size(kinds)));
    for (QMdiSubWindow* sub : w->mdiArea()->subWindowList())
        passThrough(sub->widget());
    messages.clear();
    closeAnswer = cvn::vbCancel; // a question would keep the program open
    EXPECT_TRUE(w->close());
    EXPECT_EQ(questions().join(QStringLiteral(" | ")).toStdString(), "");
    QApplication::processEvents();

    // One edit in each kind in turn: that window asks.
    for (const char* item : kinds) {
        w = std::make_unique<Corvane>();
        w->setWindowManager(createWindowManager(*w));
        w->Form_Load(optionsWithLibrary(1033));
        w->show();
        QApplication::processEvents();
        w->menuItem(item)->trigger();
        QApplication::processEvents();
        QMdiSubWindow* sub = w->mdiArea()->currentSubWindow();
        ASSERT_NE(sub, nullptr) << item;
        QLineEdit* edit = nullptr;
        for (QLineEdit* e : sub->widget()->findChildren<QLineEdit*>())
            if (e->isEnabled() && !e->isReadOnly() && e->property("cvnNumericBox").isValid()) {
                edit = e;
                break;
            }
        ASSERT_NE(edit, nullptr) << item;
        const std::string name = edit->objectName().toStdString();
        QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason), out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(edit, &in);
        edit->end(false);
        QTest::keyClick(edit, Qt::Key_1); // typed, as a user does
        QApplication::sendEvent(edit, &out);
        messages.clear();
        closeAnswer = cvn::vbNo;
        EXPECT_TRUE(w->close()) << item;
        EXPECT_EQ(questions().size(), 1) << item << " " << name;
        QApplication::processEvents();
    }
}

namespace {

// Every window the menus open, with the change a user makes in it and
// whether that change is something its close would lose (a window that keeps
// nothing, a calculator or a table, never asks).
struct ClosingKind {
    const char* item;
    bool keepsWork;
    const char* closeButton = nullptr; // the window's own Close button, if it has one
};
const ClosingKind kClosingKinds[] = {
    {"NewBorehole", true},
    {"NewHorizontal", true},
    {"NewEnergySlab", true},
    {"NewSurfaceWater", true},
    {"mnuFinance", true},
    {"mnuThermalConductivity", true},
    {"mnuPipingSystemBuilder", true},
    {"mnuPiping", false}, // without a piping unit (they come from the builder) it holds nothing
    {"mnuAvgBlock", true},
    {"mnuZoneManage", true},
    {"mnuGridBuilder", true, "cmdGridBuilder_0"},
    {"mnuDiffCalc", false},
    {"mnuEqvHours", false},
    {"mnuPumpPowerCalc", false},
    {"mnuCoaxialBTRCalculator", false},
    {"mnuGraphData", false},
    {"EditAdd", false}, // its boxes open with a series chosen (frmHPEditTest closes it with changes)
    {"FluidProperties", false},
    {"SoilProperties", false},
    {"PipeProperties", false},
    {"mnuDesignerInformation", false}, // it saves what it holds as it closes
};

// A change as a user makes it: a digit typed into the window's first
// numeric box (in a loads window, of a zone it adds first), else a letter
// into its first text box; in the Grid Builder a point added.
bool makeAChange(QWidget* window) {
    if (auto* add = window->findChild<QPushButton*>(QStringLiteral("cmdGridPoint_0"))) {
        add->click();
        return true;
    }
    if (auto* zone = window->findChild<QAbstractButton*>(QStringLiteral("LONewCommand"))) zone->click();
    // A numeric box first; in a window of texts (names, addresses) a text box.
    for (const bool numeric : {true, false})
        for (QLineEdit* e : window->findChildren<QLineEdit*>())
            if (e->isEnabled() && e->isVisibleTo(window) && !e->isReadOnly() &&
                e->property("cvnNumericBox").isValid() == numeric) {
                QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason),
                    out(QEvent::FocusOut, Qt::TabFocusReason);
                QApplication::sendEvent(e, &in);
                e->end(false);
                QTest::keyClick(e, numeric ? Qt::Key_1 : Qt::Key_A);
                QApplication::sendEvent(e, &out);
                return true;
            }
    return false;
}

} // namespace

// Every window closed in every way a user can (its frame's close box, the
// frame's window menu, its own Close button, quitting the program), fresh
// and after a change: a question is asked exactly when the change would be
// lost, and answered No the window goes.
TEST_F(RealWindows, EveryWindowAsksAtCloseExactlyWhenWorkWouldBeLost) {
    enum Way { TitleBar, FrameMenu, CloseButton, Quit };
    const char* const wayNames[] = {"title bar", "frame menu", "Close button", "Quit"};
    QStringList wrong;
    for (const ClosingKind& k : kClosingKinds)
        for (bool changed : {false, true})
            for (Way way : {TitleBar, FrameMenu, CloseButton, Quit}) {
                if (way == CloseButton && !k.closeButton) continue;
                const QString where = QStringLiteral("%1, %2, %3")
                                          .arg(QLatin1String(k.item), changed ? "changed" : "fresh",
                                               QLatin1String(wayNames[way]));
                QAction* item = w->menuItem(QLatin1String(k.item));
                if (!item) {
                    wrong << where + QStringLiteral(": no menu item");
                    continue;
                }
                const int before = w->mdiArea()->subWindowList().size();
                item->trigger();
                QApplication::processEvents();
                QMdiSubWindow* sub = w->mdiArea()->currentSubWindow();
                if (w->mdiArea()->subWindowList().size() != before + 1 || !sub) {
                    wrong << where + QStringLiteral(": no window opened");
                    continue;
                }
                const QPointer<QMdiSubWindow> alive(sub);
                if (changed && !makeAChange(sub->widget()) && k.keepsWork)
                    wrong << where + QStringLiteral(": nothing to change");
                messages.clear();
                asked.clear();
                closeAnswer = cvn::vbNo;
                switch (way) {
                case TitleBar:
                    sub->close();
                    break;
                case FrameMenu: {
                    QAction* close = nullptr;
                    for (QAction* a : sub->systemMenu()->actions())
                        if (a->shortcut() == QKeySequence(QKeySequence::Close) ||
                            a->text().remove(u'&').startsWith(QStringLiteral("Close")))
                            close = a;
                    if (!close) {
                        wrong << where + QStringLiteral(": the frame menu has no Close");
                        sub->close();
                        break;
                    }
                    close->trigger();
                    break;
                }
                case CloseButton:
                    sub->widget()->findChild<QPushButton*>(QLatin1String(k.closeButton))->click();
                    break;
                case Quit:
                    w->menuItem(QStringLiteral("mnuFileExit"))->trigger();
                    break;
                }
                QApplication::processEvents();
                QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                const bool shouldAsk = changed && k.keepsWork;
                if (asked.isEmpty() == shouldAsk)
                    wrong << where + (shouldAsk
                                          ? QStringLiteral(": nothing asked")
                                          : QStringLiteral(": asked ") + asked.join(QStringLiteral(" | ")));
                if (alive) wrong << where + QStringLiteral(": still open after No");
                if (way == Quit) {
                    // A new program for the next window.
                    w = std::make_unique<Corvane>();
                    w->setWindowManager(createWindowManager(*w));
                    w->Form_Load(optionsWithLibrary(1033));
                    w->show();
                    QApplication::processEvents();
                }
            }
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join(QLatin1Char('\n')).toStdString();
}

// Every window opened fresh shows as a result only what its inputs give: the
// numbers of its labels and read-only boxes stay the same when every input is
// entered and left unchanged (which recalculates the windows that calculate
// as they are edited). A result shown before its inputs produced it (the
// coaxial calculator's 0.000 until the first edit) changes here.
TEST_F(RealWindows, EveryFreshWindowShowsOnlyResultsItsInputsGive) {
    auto shownNumbers = [](QWidget* window) {
        std::map<std::string, QString> shown;
        auto note = [&](QWidget* x, const QString& text) {
            bool number = false;
            QString(text).remove(QLatin1Char(',')).toDouble(&number);
            if (number && !x->objectName().isEmpty()) shown[x->objectName().toStdString()] = text;
        };
        for (QLabel* l : window->findChildren<QLabel*>())
            note(l, l->text());
        for (QLineEdit* e : window->findChildren<QLineEdit*>())
            if (e->isReadOnly()) note(e, e->text());
        return shown;
    };
    QStringList wrong;
    for (const ClosingKind& k : kClosingKinds) {
        QAction* item = w->menuItem(QLatin1String(k.item));
        ASSERT_NE(item, nullptr) << k.item;
        item->trigger();
        QApplication::processEvents();
        QMdiSubWindow* sub = w->mdiArea()->currentSubWindow();
        ASSERT_NE(sub, nullptr) << k.item;
        const auto before = shownNumbers(sub->widget());
        for (QWidget* e : inputWidgets(sub->widget())) {
            if (!qobject_cast<QLineEdit*>(e) || !e->isEnabled()) continue;
            QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason), out(QEvent::FocusOut, Qt::TabFocusReason);
            QApplication::sendEvent(e, &in);
            QApplication::sendEvent(e, &out);
        }
        QApplication::processEvents();
        const auto after = shownNumbers(sub->widget());
        for (const auto& [name, text] : before) {
            const auto it = after.find(name);
            if (it != after.end() && it->second != text)
                wrong << QStringLiteral("%1: %2 showed %3, its inputs give %4")
                             .arg(QLatin1String(k.item), QString::fromStdString(name), text, it->second);
        }
        closeAnswer = cvn::vbNo;
        sub->close();
        QApplication::processEvents();
    }
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join(QLatin1Char('\n')).toStdString();
}

// A window chosen from the Window menu is one to work in: a minimized one
// comes back to its size, in front of the others and active.
TEST_F(RealWindows, TheWindowMenuBringsAMinimizedWindowBack) {
    w->menuItem("mnuDiffCalc")->trigger();
    w->menuItem("mnuEqvHours")->trigger();
    QApplication::processEvents();
    const auto subs = w->mdiArea()->subWindowList(QMdiArea::CreationOrder);
    ASSERT_GE(subs.size(), 2);
    QMdiSubWindow* first = subs[subs.size() - 2];
    first->showMinimized();
    QApplication::processEvents();
    ASSERT_TRUE(first->isMinimized());
    QMenu* windows = w->menu(QStringLiteral("Window"));
    ASSERT_NE(windows, nullptr);
    emit windows->aboutToShow();
    QAction* choice = nullptr;
    for (QAction* a : windows->actions())
        if (a->text().contains(first->windowTitle())) choice = a;
    ASSERT_NE(choice, nullptr);
    choice->trigger();
    QApplication::processEvents();
    EXPECT_FALSE(first->isMinimized());
    EXPECT_EQ(w->mdiArea()->currentSubWindow(), first);
    const auto order = w->mdiArea()->subWindowList(QMdiArea::StackingOrder);
    EXPECT_EQ(order.last(), first) << "in front";
}
// A Calculate refused for want of loads changes nothing: a new design of
// each kind still closes without a question.
TEST_F(RealWindows, ARefusedCalculateLeavesANewDesignWithNothingToSave) {
    for (const char* item : {"NewBorehole", "NewHorizontal", "NewEnergySlab", "NewSurfaceWater"}) {
        w->menuItem(QLatin1String(item))->trigger();
        QApplication::processEvents();
        QMdiSubWindow* sub = w->mdiArea()->currentSubWindow();
        ASSERT_NE(sub, nullptr) << item;
        auto* calculate = sub->widget()->findChild<QPushButton*>(QStringLiteral("CACalculateCommand_0"));
        ASSERT_NE(calculate, nullptr) << item;
        messages.clear();
        QTest::mouseClick(calculate, Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_FALSE(messages.isEmpty()) << item << ": the refusal says why";
        asked.clear();
        closeAnswer = cvn::vbCancel; // a question would keep the window
        const QPointer<QMdiSubWindow> alive(sub);
        sub->close();
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(asked.isEmpty()) << item << ": " << asked.join(QStringLiteral(" | ")).toStdString();
        EXPECT_TRUE(alive.isNull()) << item;
    }
}
