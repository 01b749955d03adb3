// The zone reports printed from the real loads windows through their Print
// path: the option dialog writes the window's report option, the report
// database is rewritten from the window's zones and the report's labels copy
// the window's boxes; the report writes a PDF.
#include "loads/tests/LoadsTestSupport.h"
#include "loads/ui/AvgBlockReportSource.h"
#include "loads/ui/ZoneManageReportSource.h"

#include "common/core/Folders.h"
#include "common/core/Resources.h"
#include "common/core/VbError.h"
#include "common/ui/FileDialogs.h"
#include "common/ui/MessageBox.h"
#include "loads/ui/AvgBlockHost.h"
#include "loads/ui/LoadsHost.h"
#include "loads/ui/StandaloneLoadsHost.h"
#include "loads/ui/frmAvgBlock.h"
#include "loads/ui/frmZoneManage.h"
#include "reports/ui/ReportCommands.h"
#include "reports/ui/ReportPreviewWindow.h"
#include "reports/ui/frmPROptions.h"
#include "reports/ui/frmZNOptions.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

using namespace cvn;

namespace {

// Fixture for printing without a user. answerDialogWith installs a handler that PrintLoadsReport
// triggers later, the preview observer collects each report window shown, and printed reads a
// control from the newest one. The tests create the loads windows themselves, and TearDown deletes
// them.
class ZoneReportSourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A skip here leaves out the test body, but googletest still calls TearDown, so TearDown
        // must cope with a fixture that was only partly set up.
        if (loadResourceLibrary(1033) == 0) GTEST_SKIP() << "the English language library is not built";
        setLoadsHost(&loadsHost);
        setAvgBlockHost(&blockHost);
        setMsgBoxAnswerer([](const MsgBoxCall&) { return int(vbNo); });
        clearMsgBoxLog();
        setFileDialogAnswerer({});
        // A fatal assertion inside the helper returns from the helper alone; this wrapper ends
        // SetUp as well, so no test body runs without the catalogue.
        ASSERT_NO_FATAL_FAILURE(test::installSampleCatalogue());
        setReportPreviewObserver([this](ReportPreviewWindow& w) { previews << &w; });
    }
    // The windows are deleted while the hosts are still registered, and the host pointers are
    // cleared last. The hosts are members of this fixture, so a pointer left registered would
    // dangle once the test object is destroyed.
    void TearDown() override {
        qDeleteAll(previews);
        delete zoneManager;
        delete block;
        // The observer and the dialog handler capture this fixture, so they must not outlive it.
        setReportPreviewObserver({});
        setReportDialogHandler({});
        setMsgBoxAnswerer({});
        setLoadsHost(nullptr);
        setAvgBlockHost(nullptr);
    }

    // The zone report dialog answered with option button `index` and OK.
    void answerDialogWith(int index) {
        // This only stores the answer; it must be called before PrintLoadsReport. A failed
        // assertion in the handler leaves the handler alone, with the dialog unanswered.
        setReportDialogHandler([this, index](QDialog& d) {
            auto* options = dynamic_cast<frmZNOptions*>(&d);
            ASSERT_NE(options, nullptr);
            // The hidden state is copied out while the dialog is at hand, before OK is clicked.
            // isHidden reports explicit hiding, so it does not depend on the dialog being on
            // screen.
            for (int i = 0; i < 5; ++i)
                hiddenOptions[i] = options->LOPrintOption[i]->isHidden();
            options->LOPrintOption[index]->setChecked(true);
            options->cmdOK->click();
        });
    }
    // Enters text as a user who then leaves the box. setText does not emit editingFinished, so a
    // focus-out event is sent to run whatever the window does at that point. A missing box fails
    // the test but returns only from this helper; the caller goes on.
    static void type(QWidget* w, const QString& box, const QString& text) {
        auto* e = w->findChild<QLineEdit*>(box);
        ASSERT_NE(e, nullptr) << box.toStdString();
        e->setText(text);
        QFocusEvent out(QEvent::FocusOut);
        QApplication::sendEvent(e, &out);
    }
    // Adds a zone with the window's New button, then fills its boxes. Cooling goes into gains
    // boxes 0 to 3 and heating into 4 to 7: for b = 3, box 3 gets 20 and box 7 gets 50.
    static void typeZone(QWidget* w) {
        w->findChild<QAbstractButton*>(QStringLiteral("LONewCommand"))->click();
        const char* cooling[] = {"60", "80", "70", "20"};
        const char* heating[] = {"40", "30", "35", "50"};
        for (int b = 0; b < 4; ++b) {
            type(w, QStringLiteral("LOGainsText_%1").arg(b), QLatin1String(cooling[b]));
            type(w, QStringLiteral("LOGainsText_%1").arg(4 + b), QLatin1String(heating[b]));
        }
        type(w, QStringLiteral("LOHoursText_0"), QStringLiteral("1000"));
    }
    // The text a control prints with in the last report shown.
    QString printed(const char* name) {
        // The marker texts make a failed comparison show whether there was no report at all or
        // just no such control.
        if (previews.isEmpty()) return QStringLiteral("<no report>");
        int page = 0;
        QRect rect;
        QString text;
        if (!previews.last()->document().findControl(QString::fromLatin1(name), &page, &rect, &text))
            return QStringLiteral("<not printed>");
        return text;
    }

    StandaloneLoadsHost loadsHost;
    StandaloneAvgBlockHost blockHost;
    // Kept in the order shown, so the last entry is the newest report. TearDown deletes them.
    QList<ReportPreviewWindow*> previews;
    // Null until a test creates the window. Deleting null does nothing, so a test may use either
    // window or both, and one that stops early leaks neither.
    frmZoneManage* zoneManager = nullptr;
    frmAvgBlock* block = nullptr;
    bool hiddenOptions[5] = {};
};

} // namespace

TEST_F(ZoneReportSourcesTest, ZoneManagerPrintsItsDetailedReport) {
    zoneManager = new frmZoneManage;
    ProjectInfo info;
    info.projectName = QStringLiteral("School annex");
    zoneManager->setProjectInformation(info);
    type(zoneManager, QStringLiteral("LOInletTempText_0"), QStringLiteral("85"));
    type(zoneManager, QStringLiteral("LOInletTempText_1"), QStringLiteral("50"));
    typeZone(zoneManager);
    ASSERT_EQ(zoneManager->LOZoneListCount(), 1);

    auto source = makeZoneReportSource(zoneManager);
    ASSERT_NE(source, nullptr);
    EXPECT_NE(dynamic_cast<ZoneManagerReportSource*>(source.get()), nullptr);
    answerDialogWith(1); // Detailed Form
    PrintLoadsReport(*source);
    // The option is the button index plus one: button 1 gives 2, which leaves 0 for no choice.
    EXPECT_EQ(zoneManager->LOPrintOption(), 2);
    for (bool hidden : hiddenOptions)
        EXPECT_FALSE(hidden); // the zone manager offers all five reports
    ASSERT_EQ(previews.size(), 1);
    EXPECT_EQ(printed("ProjectNameTextLabel"), QStringLiteral("School annex"));
    // Compared with the box and not with "85", so the check holds even if the window reformats the
    // text when the box is left.
    EXPECT_EQ(printed("UnitInletCoolingTextLabel"),
              zoneManager->findChild<QLineEdit*>(QStringLiteral("LOInletTempText_0"))->text());
    // The zone's loads from the report database: 60 kBtu/h as "###0.0".
    EXPECT_EQ(printed("txtLoadsCool"), QStringLiteral("60.0"));
    // 50 is the fourth heating value, typed into gains box 7.
    EXPECT_EQ(printed("txtLoadsHeat3"), QStringLiteral("50.0"));

    const QString pdf = QDir(documentsPath()).filePath(QStringLiteral("zones.pdf"));
    ASSERT_TRUE(previews.last()->exportPdf(pdf));
    EXPECT_GT(QFileInfo(pdf).size(), 1000);

    // Metric: 60 kBtu/h x 0.2931 = 17.586 kW.
    zoneManager->findChild<QCheckBox*>(QStringLiteral("MetricCheck"))->click();
    ASSERT_EQ(zoneManager->MetricCheck(), 1);
    answerDialogWith(1);
    PrintLoadsReport(*source);
    ASSERT_EQ(previews.size(), 2);
    // 17.586 rounds to 17.6 with the one decimal of the format. The source made before the switch
    // to metric is used again here.
    EXPECT_EQ(printed("txtLoadsCool"), QStringLiteral("17.6"));
}

TEST_F(ZoneReportSourcesTest, AverageBlockWindowPrintsItsLoadsReportAndKeepsTheOption) {
    block = frmAvgBlock::create();
    ASSERT_NE(block, nullptr);
    typeZone(block);

    auto source = makeZoneReportSource(block);
    ASSERT_NE(source, nullptr);
    auto* blockSource = dynamic_cast<AvgBlockReportSource*>(source.get());
    ASSERT_NE(blockSource, nullptr);
    EXPECT_EQ(source->LOPrintOption(), 0); // none chosen yet
    answerDialogWith(3);                   // Loads
    PrintLoadsReport(*source);
    EXPECT_TRUE(hiddenOptions[2]); // no Equipment and no Names report here
    EXPECT_TRUE(hiddenOptions[4]);
    // The option stays with the window, whatever object reads it next.
    EXPECT_EQ(makeAvgBlockReportSource(*block)->LOPrintOption(), 4);
    ASSERT_EQ(previews.size(), 1);
    EXPECT_EQ(printed("txtLoadsCool"), QStringLiteral("60.0"));
    // The monthly totals count from 0, so January is label 0 and the total over the twelve months
    // is label 12.
    EXPECT_EQ(printed("TextTotalCoolJan"), block->findChild<QLabel*>(QStringLiteral("lblTotal_0"))->text());
    EXPECT_EQ(printed("TextTotalCool"), block->findChild<QLabel*>(QStringLiteral("lblTotal_12"))->text());
    EXPECT_EQ(blockSource->LOGainsText(1), QStringLiteral("80"));
    EXPECT_EQ(blockSource->LOHoursText(0),
              block->findChild<QLineEdit*>(QStringLiteral("LOHoursText_0"))->text());

    const QString pdf = QDir(documentsPath()).filePath(QStringLiteral("block.pdf"));
    ASSERT_TRUE(previews.last()->exportPdf(pdf));
    EXPECT_GT(QFileInfo(pdf).size(), 1000);
}

// What both loads windows offer the zone report alike, read from each one's
// own zone list, boxes and project information.
TEST_F(ZoneReportSourcesTest, BothLoadsWindowsOfferTheirZonesBoxesAndProjectAlike) {
    zoneManager = new frmZoneManage;
    block = frmAvgBlock::create();
    ASSERT_NE(block, nullptr);
    const std::pair<QWidget*, WindowKind> windows[] = {{zoneManager, WindowKind::ZoneManager},
                                                       {block, WindowKind::AverageBlock}};
    for (const auto& [window, kind] : windows) {
        const std::string what = window->objectName().toStdString();
        ProjectInfo info;
        info.projectName = QStringLiteral("Library wing");
        info.city = QStringLiteral("Tarn");
        // A cast across from QWidget to another base of the window; on a reference it throws
        // std::bad_cast if the window lacks that base.
        dynamic_cast<ProjectInformation&>(*window).setProjectInformation(info);
        type(window, QStringLiteral("LOInletTempText_0"), QStringLiteral("85"));
        type(window, QStringLiteral("LOInletTempText_1"), QStringLiteral("50"));
        typeZone(window);
        auto source = makeZoneReportSource(window);
        ASSERT_NE(source, nullptr) << what;
        EXPECT_EQ(source->kind(), kind) << what;
        EXPECT_EQ(source->name(), windowFormName(kind)) << what;
        const auto* list = window->findChild<QListWidget*>(QStringLiteral("LOZoneList"));
        ASSERT_NE(list, nullptr) << what;
        ASSERT_EQ(source->LOZoneListCount(), 1) << what;
        EXPECT_EQ(source->LOZoneListText(0), list->item(0)->text()) << what;
        // With one zone in the list, index 1 is the first one past the end.
        EXPECT_THROW(source->LOZoneListText(1), VbError) << what;
        EXPECT_NE(source->ZoneList(0), nullptr) << what;
        EXPECT_EQ(source->LOInletTempText(0),
                  window->findChild<QLineEdit*>(QStringLiteral("LOInletTempText_0"))->text())
            << what;
        EXPECT_EQ(source->LOInletTempText(1),
                  window->findChild<QLineEdit*>(QStringLiteral("LOInletTempText_1"))->text())
            << what;
        // Read through the Qt property, so the test need not know which widget class holds the
        // text.
        EXPECT_EQ(
            source->LOWorkingZoneText(),
            window->findChild<QWidget*>(QStringLiteral("LOWorkingZoneText"))->property("text").toString())
            << what;
        EXPECT_EQ(source->LODaysperWeekTextVisible(),
                  !window->findChild<QWidget*>(QStringLiteral("LODaysperWeekText"))->isHidden())
            << what;
        EXPECT_EQ(source->projectInformation().projectName, QStringLiteral("Library wing")) << what;
        EXPECT_EQ(source->projectInformation().city, QStringLiteral("Tarn")) << what;
        EXPECT_EQ(source->MetricCheck(), 0) << what;
        window->findChild<QCheckBox*>(QStringLiteral("MetricCheck"))->click();
        // The source was made before the click, so the 1 shows that it reads the window at each
        // call and keeps no copy.
        EXPECT_EQ(source->MetricCheck(), 1) << what;
    }
}

TEST_F(ZoneReportSourcesTest, CancelledDialogPrintsNothing) {
    block = frmAvgBlock::create();
    typeZone(block);
    auto source = makeAvgBlockReportSource(*block);
    // Set to a real option first; a new window starts at 0, so without this the check below could
    // not show that cancelling clears the choice.
    source->setLOPrintOption(4);
    setReportDialogHandler([](QDialog& d) { dynamic_cast<frmZNOptions&>(d).cmdCancel->click(); });
    PrintLoadsReport(*source);
    EXPECT_EQ(source->LOPrintOption(), 0);
    EXPECT_TRUE(previews.isEmpty());
}
