// The report commands: a borehole report of each print option opens its
// layout in a new preview window, the temperature layouts list the rewritten
// rows, a database that cannot be used is named, a failed fill shows nothing,
// and the Print button of a loads window runs the zone report options.
#include "reports/ui/ReportCommands.h"
#include "common/core/Resources.h"
#include "common/core/TextFile.h"
#include "common/ui/MessageBox.h"
#include "reports/core/ReportDatabase.h"
#include "reports/core/ReportPreparation.h"
#include "reports/tests/ReportFixtures.h"
#include "reports/ui/ReportHost.h"
#include "reports/ui/ReportPageView.h"
#include "reports/ui/ReportPreviewWindow.h"
#include "reports/ui/frmPROptions.h"
#include "reports/ui/frmZNOptions.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

using namespace cvn;
using namespace cvn::test;

namespace {

class ReportCommands : public ::testing::Test {
protected:
    void SetUp() override {
        closePreviews();
        clearMsgBoxLog();
    }
    void TearDown() override {
        closePreviews();
        setReportDialogHandler({});
        QFile::setPermissions(reportDatabasePath(ReportDatabaseKind::FieldTemps),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    static void closePreviews() {
        for (ReportPreviewWindow* w : openReportPreviews())
            delete w;
    }
};

} // namespace

TEST_F(ReportCommands, EachPrintOptionOpensItsLayoutInANewPreview) {
    FakeBoreholeWindow window;
    window.timeMode = 1;
    window.steps = {step(1, 50.0), step(2, 51.0)};
    struct Case {
        int option;
        const char* layout;
        const char* caption;
    };
    const Case cases[] = {
        {0, "rptBHShort2", "*Borehole Project Report - Concise"},
        {1, "rptBH2", "*Borehole Project Report"},
        {2, "rptBHLoads2", "*Borehole Project Reports - Loads"},
        {3, "rptBHLoadsTemps2", "*Project Report - Loads and Temperatures"},
        {4, "rptBHTemp2", "*Borehole Project Temperature Report"},
        {5, "rptBHTemp22", "*Borehole Temperature Report"},
    };
    int open = 0;
    for (const Case& c : cases) {
        ReportPreviewWindow* preview = ShowBoreholeReportForOption(c.option, window);
        ASSERT_TRUE(preview) << c.option;
        EXPECT_EQ(preview->document().layout().layoutName, QLatin1String(c.layout));
        // The title is the report's, never the layout's placeholder caption.
        EXPECT_EQ(preview->windowTitle(), QStringLiteral("Borehole Design Project Report")) << c.caption;
        EXPECT_EQ(preview->document().layout().tag, QStringLiteral("Borehole Design Project Report"));
        EXPECT_FALSE(preview->isModal());
        EXPECT_EQ(openReportPreviews().size(), ++open);
    }
    // The same option again opens one more window.
    ASSERT_TRUE(ShowBoreholeReportForOption(1, window));
    EXPECT_EQ(openReportPreviews().size(), open + 1);
    EXPECT_EQ(ShowBoreholeReportForOption(100, window), nullptr);
    // The residential view's concise form.
    static_cast<StandaloneReportHost&>(reportHost()).residential = true;
    ReportPreviewWindow* residential = ShowBoreholeReportForOption(0, window);
    static_cast<StandaloneReportHost&>(reportHost()).residential = false;
    ASSERT_TRUE(residential);
    EXPECT_EQ(residential->document().layout().layoutName, QStringLiteral("rptBHResidential2"));
    // The preview is 13500 twips wide and the main window's height less 1600.
    EXPECT_EQ(residential->document().layout().windowWidth, 13500);
    EXPECT_EQ(residential->document().layout().windowHeight, 12000 - 1600);
    EXPECT_TRUE(msgBoxLog().isEmpty());
}

TEST_F(ReportCommands, TemperatureReportsListTheRewrittenRows) {
    FakeBoreholeWindow window;
    window.timeMode = 1;
    window.steps = {step(1, 50.0), step(2, 51.5), step(3, 52.25)};
    ReportPreviewWindow* preview = ShowBoreholeReport(ProjectReportKind::BHTemp, window);
    ASSERT_TRUE(preview);
    QString error;
    auto db = ReportDatabase::open(ReportDatabaseKind::FieldTemps, &error);
    ASSERT_TRUE(db);
    EXPECT_EQ(db->rows(QStringLiteral("Field Temp Table")).size(), 3u);
    // One detail line per row, in order.
    QStringList values;
    for (const auto& band : preview->document().bands())
        for (const auto& pc : band.controls)
            if (pc.control->name == QLatin1String("txtEWT")) values << pc.text;
    EXPECT_EQ(values,
              (QStringList{QStringLiteral("50.00"), QStringLiteral("51.50"), QStringLiteral("52.25")}));

    // The detailed form opens the database without touching its rows.
    window.steps = {step(9, 1.0)};
    ASSERT_TRUE(ShowBoreholeReport(ProjectReportKind::BH, window));
    EXPECT_EQ(db->rows(QStringLiteral("Field Temp Table")).size(), 3u);
    // The report already open keeps its own rows when the database changes.
    ASSERT_TRUE(ShowBoreholeReport(ProjectReportKind::BHTemp2, window));
    EXPECT_EQ(db->rows(QStringLiteral("Field Temp Table")).size(), 1u);
    int lines = 0;
    for (const auto& band : preview->document().bands())
        for (const auto& pc : band.controls)
            if (pc.control->name == QLatin1String("txtTime")) ++lines;
    EXPECT_EQ(lines, 3);
}

namespace {

// The time steps of the field temperature rows in the report database.
QStringList storedTimes() {
    QString error;
    auto db = ReportDatabase::open(ReportDatabaseKind::FieldTemps, &error);
    QStringList times;
    if (!db) return {QStringLiteral("not opened: ") + error};
    for (const auto& row : db->rows(QStringLiteral("Field Temp Table")))
        times << row.value(QStringLiteral("Time")).toString();
    return times;
}

FakeBoreholeWindow windowOfSteps(int first, int count) {
    FakeBoreholeWindow window;
    window.timeMode = 1;
    for (int i = 0; i < count; ++i)
        window.steps.push_back(step(first + i, 50.0 + 0.25 * i));
    return window;
}

} // namespace

// The rows go into the database after the first page is drawn; when that
// write fails the user is told, the file named, and the preview closes:
// nothing stays on screen as if complete, the file keeps its earlier rows
// and is not left locked. Printing or exporting waits for the write and
// does nothing when it failed.
TEST_F(ReportCommands, ARowsWriteThatFailsAfterTheFirstPageIsSaidAndClosesThePreview) {
    setMsgBoxAnswerer([](const MsgBoxCall&) { return int(vbOK); });
    const FakeBoreholeWindow before = windowOfSteps(1, 2);
    ASSERT_TRUE(ShowBoreholeReport(ProjectReportKind::BHTemp, const_cast<FakeBoreholeWindow&>(before)));
    ASSERT_EQ(storedTimes(), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    closePreviews();
    const QString path = reportDatabasePath(ReportDatabaseKind::FieldTemps);
    const QString reason = QStringLiteral("No space left on device");
    struct Case {
        const char* what;
        bool exportPdf; // the export asked for while the rows are written
    };
    for (const Case c : {Case{"shown", false}, Case{"exported", true}}) {
        SCOPED_TRACE(c.what);
        clearMsgBoxLog();
        FakeBoreholeWindow window = windowOfSteps(7, 3);
        setWriteFaultHook([&](const QString& p) { return p == path ? reason : QString(); });
        QPointer<ReportPreviewWindow> preview = ShowBoreholeReport(ProjectReportKind::BHTemp, window);
        ASSERT_TRUE(preview);
        EXPECT_FALSE(preview->rowsWritten());
        const QString pdf = QDir::temp().filePath(QStringLiteral("cvn-failed-rows.pdf"));
        QFile::remove(pdf);
        if (c.exportPdf) {
            EXPECT_FALSE(preview->exportPdf(pdf));
        } else {
            ASSERT_FALSE(preview->grab().isNull()); // the first page drawn
            for (int i = 0; i < 500 && preview && msgBoxLog().isEmpty(); ++i) {
                QThread::msleep(10);
                QApplication::processEvents();
            }
        }
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        setWriteFaultHook(nullptr);
        EXPECT_FALSE(QFile::exists(pdf));
        EXPECT_TRUE(preview.isNull()) << "the preview stays open after its rows were not written";
        ASSERT_EQ(msgBoxLog().size(), 1);
        const QString said = msgBoxLog().front().text;
        EXPECT_TRUE(said.contains(QDir::toNativeSeparators(path))) << said.toStdString();
        EXPECT_TRUE(said.contains(reason)) << said.toStdString();
        EXPECT_TRUE(said.contains(ProgramText(19610, QString()))) << said.toStdString();
        EXPECT_EQ(storedTimes(), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    }
    // Nothing left locked: the next report writes its rows.
    FakeBoreholeWindow after = windowOfSteps(4, 1);
    ReportPreviewWindow* preview = ShowBoreholeReport(ProjectReportKind::BHTemp, after);
    ASSERT_TRUE(preview);
    EXPECT_EQ(storedTimes(), QStringList{QStringLiteral("4")});
    EXPECT_TRUE(preview->rowsWritten());
    setMsgBoxAnswerer({});
}

// Closing the preview while its rows are being written stops the write: no
// crash, nothing said, and the file holds either its earlier rows or every
// new one, never a part, and is free for the next report.
TEST_F(ReportCommands, ClosingThePreviewWhileItsRowsAreWrittenLeavesTheDatabaseWhole) {
    setMsgBoxAnswerer([](const MsgBoxCall&) { return int(vbOK); });
    FakeBoreholeWindow before = windowOfSteps(1, 2);
    ASSERT_TRUE(ShowBoreholeReport(ProjectReportKind::BHTemp, before));
    ASSERT_EQ(storedTimes().size(), 2);
    closePreviews();
    FakeBoreholeWindow window = windowOfSteps(100, 60000);
    bool stoppedUnderWay = false;
    for (bool byClose : {true, false}) {
        ReportPreviewWindow* preview = ShowBoreholeReport(ProjectReportKind::BHTemp, window);
        ASSERT_TRUE(preview);
        ASSERT_FALSE(preview->grab().isNull());
        QApplication::processEvents(); // the write starts
        stoppedUnderWay = stoppedUnderWay || !preview->rowsWritten();
        if (byClose) {
            preview->close();
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        } else {
            delete preview; // as when the main window goes
        }
        EXPECT_TRUE(openReportPreviews().isEmpty());
        const QStringList times = storedTimes();
        EXPECT_TRUE(times.size() == 2 || times.size() == 60000) << times.size();
        if (times.size() == 60000) {
            EXPECT_EQ(times.front(), QStringLiteral("100"));
            EXPECT_EQ(times.back(), QStringLiteral("60099"));
        }
    }
    EXPECT_TRUE(stoppedUnderWay) << "every write ended before its preview closed";
    // The design window closing while the rows are written takes nothing
    // from them: the preview prints, and the file gets, every row.
    {
        auto design = std::make_unique<FakeBoreholeWindow>(windowOfSteps(100, 60000));
        ReportPreviewWindow* preview = ShowBoreholeReport(ProjectReportKind::BHTemp, *design);
        ASSERT_TRUE(preview);
        ASSERT_FALSE(preview->grab().isNull());
        QApplication::processEvents();
        design.reset();
        QString lastTime;
        int last = 0;
        QRect where;
        ASSERT_TRUE(preview->document().findControl(QStringLiteral("txtTime"), &last, &where, &lastTime));
        EXPECT_EQ(lastTime, QStringLiteral("100"));
        for (int i = 0; i < 3000 && !preview->rowsWritten(); ++i)
            QThread::msleep(10);
        EXPECT_TRUE(preview->rowsWritten());
        const QStringList times = storedTimes();
        ASSERT_EQ(times.size(), 60000);
        EXPECT_EQ(times.back(), QStringLiteral("60099"));
        EXPECT_FALSE(preview->grab().isNull());
        closePreviews();
    }
    QThread::msleep(50); // a message the write would have sent arrives
    QApplication::processEvents();
    EXPECT_TRUE(msgBoxLog().isEmpty());
    FakeBoreholeWindow after = windowOfSteps(4, 1);
    ASSERT_TRUE(ShowBoreholeReport(ProjectReportKind::BHTemp, after));
    EXPECT_EQ(storedTimes(), QStringList{QStringLiteral("4")});
    setMsgBoxAnswerer({});
}

TEST_F(ReportCommands, AnUnusableDatabaseStopsOnlyTheLayoutsThatWriteRows) {
    // A folder in the database file's place cannot be opened by anyone, root
    // included: the layouts that write rows say so and open nothing, the
    // layouts that list no rows print regardless.
    FakeBoreholeWindow window;
    window.timeMode = 1;
    window.steps = {step(1, 50.0)};
    const QString path = reportDatabasePath(ReportDatabaseKind::FieldTemps);
    QFile::remove(path);
    ASSERT_TRUE(QDir().mkpath(path));
    EXPECT_EQ(ShowBoreholeReport(ProjectReportKind::BHTemp, window), nullptr);
    EXPECT_TRUE(openReportPreviews().isEmpty());
    ASSERT_EQ(msgBoxLog().size(), 1);
    EXPECT_TRUE(msgBoxLog()[0].text.contains(QStringLiteral("cvn2.sqlite")));
    EXPECT_TRUE(msgBoxLog()[0].text.contains(QStringLiteral("folder")));
    clearMsgBoxLog();
    for (ProjectReportKind kind : {ProjectReportKind::BH, ProjectReportKind::BHShort})
        EXPECT_TRUE(ShowBoreholeReport(kind, window)) << int(kind);
    EXPECT_TRUE(msgBoxLog().isEmpty());
    EXPECT_TRUE(QFileInfo(path).isDir());
    ASSERT_TRUE(QDir(path).removeRecursively());
}

TEST_F(ReportCommands, ADamagedDatabaseIsRebuiltAfterSayingSo) {
    FakeBoreholeWindow window;
    window.timeMode = 1;
    window.steps = {step(1, 50.0), step(2, 51.0)};
    const QString path = reportDatabasePath(ReportDatabaseKind::FieldTemps);
    QDir().mkpath(QFileInfo(path).absolutePath());
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QByteArray(4096, 'x'));
    }
    ReportPreviewWindow* preview = ShowBoreholeReport(ProjectReportKind::BHTemp, window);
    ASSERT_TRUE(preview);
    ASSERT_EQ(msgBoxLog().size(), 1);
    EXPECT_TRUE(msgBoxLog()[0].text.contains(QStringLiteral("damaged")));
    EXPECT_TRUE(QFileInfo::exists(path + QStringLiteral(".damaged")));
    QString error;
    auto db = ReportDatabase::open(ReportDatabaseKind::FieldTemps, &error);
    ASSERT_TRUE(db) << error.toStdString();
    EXPECT_EQ(db->rows(QStringLiteral("Field Temp Table")).size(), 2u);
    // The next print finds a sound file and says nothing.
    clearMsgBoxLog();
    EXPECT_TRUE(ShowBoreholeReport(ProjectReportKind::BHTemp2, window));
    EXPECT_TRUE(msgBoxLog().isEmpty());
}

TEST_F(ReportCommands, AFailedFillShowsNoReport) {
    FakeBoreholeWindow window;
    window.timeMode = 1;
    FakeZoneManager zm;
    window.link = QStringLiteral("frmZoneManage");
    window.loadsHome = &zm;
    // The loads layout reads boxes the zone manager does not have: error 438,
    // reported in a warning box.
    EXPECT_EQ(ShowBoreholeReport(ProjectReportKind::BHLoads, window), nullptr);
    EXPECT_TRUE(openReportPreviews().isEmpty());
    ASSERT_EQ(msgBoxLog().size(), 1);
    EXPECT_EQ(msgBoxLog()[0].text, QStringLiteral("Object doesn't support this property or method - 438"));
    // A linked average block window that is gone: error 91, said in a
    // message rather than leaving the user without a report or a word.
    clearMsgBoxLog();
    window.link = QStringLiteral("frmAvgBlock");
    window.loadsHome = nullptr;
    EXPECT_EQ(ShowBoreholeReport(ProjectReportKind::BH, window), nullptr);
    ASSERT_EQ(msgBoxLog().size(), 1);
    EXPECT_TRUE(msgBoxLog()[0].text.endsWith(QStringLiteral(" - 91")));
}

TEST_F(ReportCommands, PrintButtonRunsTheZoneReportOptions) {
    FakeZoneManager zm;
    for (int i = 0; i < 3; ++i)
        zm.zones.push_back(makeZone(QStringLiteral("Zone %1").arg(i + 1)));
    setReportDialogHandler([](QDialog& d) {
        auto& dialog = static_cast<frmZNOptions&>(d);
        dialog.LOPrintOption[2]->setChecked(true);
        dialog.cmdOK->click();
    });
    PrintLoadsReport(zm);
    ASSERT_EQ(openReportPreviews().size(), 1);
    ReportPreviewWindow* preview = openReportPreviews()[0];
    EXPECT_EQ(preview->document().layout().layoutName, QStringLiteral("rptZoneEQ2"));
    EXPECT_EQ(preview->document().layout().tag, QStringLiteral("Zone Report - Equipment"));
    EXPECT_EQ(zm.printOption, 3);
    int rows = 0;
    for (const auto& band : preview->document().bands())
        for (const auto& pc : band.controls)
            if (pc.control->name == QLatin1String("txtZoneID")) ++rows;
    EXPECT_EQ(rows, 3);

    // Cancel: nothing is filled or shown.
    setReportDialogHandler([](QDialog& d) { static_cast<frmZNOptions&>(d).cmdCancel->click(); });
    PrintLoadsReport(zm);
    EXPECT_EQ(openReportPreviews().size(), 1);
    EXPECT_EQ(zm.printOption, 0);

    // An empty zone list prints no rows at all.
    zm.zones.clear();
    setReportDialogHandler([](QDialog& d) { static_cast<frmZNOptions&>(d).cmdOK->click(); });
    PrintLoadsReport(zm);
    ASSERT_EQ(openReportPreviews().size(), 2);
    rows = 0;
    for (const auto& band : openReportPreviews()[1]->document().bands())
        for (const auto& pc : band.controls)
            if (pc.control->name == QLatin1String("txtZoneID")) ++rows;
    EXPECT_EQ(rows, 0);
}

TEST_F(ReportCommands, PreviewPrintsAndExports) {
    FakeAvgBlock avg;
    // A name of ideographs whose glyphs the CJK faces share with radicals.
    avg.zones = {makeZone(QStringLiteral("Block \u5B50\u4EBA"))};
    ReportPreviewWindow* preview = ShowZoneReport(ZoneReportKind::Loads, avg);
    ASSERT_TRUE(preview);
    QTemporaryDir dir;
    // Print through a printer that writes a PDF file.
    const QString printed = dir.filePath(QStringLiteral("printed.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(printed);
    ASSERT_TRUE(preview->printTo(printer));
    EXPECT_EQ(pdfPageCount(printed), preview->pageCount());
    // Export; a failed export says so and writes nothing.
    const QString exported = dir.filePath(QStringLiteral("exported.pdf"));
    ASSERT_TRUE(preview->exportPdf(exported));
    EXPECT_EQ(pdfPageCount(exported), preview->pageCount());
    // A report printed to a PDF file carries the export's text layer: the
    // same glyph-to-text maps, none of them reading a glyph as a radical.
    auto textMaps = [](const QString& path) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) return QStringList();
        const QString pdf = QString::fromLatin1(f.readAll());
        static const QRegularExpression map(QStringLiteral("begincmap.*?endcmap"),
                                            QRegularExpression::DotMatchesEverythingOption);
        QStringList maps;
        for (auto it = map.globalMatch(pdf); it.hasNext();)
            maps << it.next().captured();
        return maps;
    };
    const QStringList printedMaps = textMaps(printed);
    ASSERT_FALSE(printedMaps.isEmpty());
    EXPECT_EQ(printedMaps, textMaps(exported));
    // The text a glyph reads as ends each line of a map ("<glyph> <text>").
    static const QRegularExpression radical(QStringLiteral("<2[EF][0-9A-Fa-f]{2}>\\s*$"),
                                            QRegularExpression::MultilineOption);
    for (const QString& m : printedMaps)
        EXPECT_FALSE(m.contains(radical)) << m.toStdString();
    clearMsgBoxLog();
    EXPECT_FALSE(preview->exportPdf(dir.filePath(QStringLiteral("missing/folder/x.pdf"))));
    ASSERT_EQ(msgBoxLog().size(), 1);
    EXPECT_TRUE(msgBoxLog()[0].text.startsWith(QStringLiteral("The report could not be exported")));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("missing/folder/x.pdf"))));
}

TEST_F(ReportCommands, PreviewShowsEveryPage) {
    FakeZoneManager zm;
    for (int i = 0; i < 40; ++i)
        zm.zones.push_back(makeZone(QStringLiteral("Zone %1").arg(i + 1)));
    ReportPreviewWindow* preview = ShowZoneReport(ZoneReportKind::Names, zm);
    ASSERT_TRUE(preview);
    QApplication::processEvents();
    auto* widget = preview->findChild<ReportPageView*>(QStringLiteral("ReportPreview"));
    ASSERT_TRUE(widget);
    QApplication::processEvents();
    EXPECT_EQ(widget->pageCount(), preview->pageCount());
    EXPECT_EQ(preview->pageCount(), 2);
    EXPECT_EQ(preview->size(), QSize(13500 / 15, 11500 / 15));
}

TEST_F(ReportCommands, ThePreviewSpeaksTheProgramsLanguage) {
    ASSERT_EQ(loadResourceLibrary(1041), 1041);
    FakeBoreholeWindow window;
    window.timeMode = 1;
    ReportPreviewWindow* preview = ShowBoreholeReport(ProjectReportKind::BH, window);
    ASSERT_TRUE(preview);
    const QString title = preview->windowTitle();
    const QString print = preview->findChild<QAction*>(QStringLiteral("PrintAction"))->text();
    const QString close = preview->findChild<QAction*>(QStringLiteral("CloseAction"))->text();
    loadResourceLibraryFile(QStringLiteral(REPORTS_TEST_TEXTS));
    EXPECT_FALSE(title.startsWith(QLatin1Char('*')));
    EXPECT_NE(title, QStringLiteral("Borehole Design Project Report"));
    EXPECT_EQ(print, QStringLiteral("印刷..."));
    EXPECT_EQ(close, QStringLiteral("閉じる"));
}

TEST_F(ReportCommands, TemperaturesOfNoCurrentCalculationAreNotPrinted) {
    // After a unit switch the window holds one step of zeros; in the Design
    // Day method it simulates no months at all; after an input changed the
    // series belongs to the inputs before. Each way the temperature layouts
    // say the design must be calculated and print nothing.
    FakeBoreholeWindow window;
    window.timeMode = 1;
    window.steps = {step(1, 0.0)};
    struct Case {
        int timeMode;
        std::vector<FakeBoreholeWindow::Step> steps;
        bool stale;
    };
    const Case cases[] = {{1, {step(1, 0.0)}, false},
                          {1, {}, false},
                          {0, {step(1, 50.0), step(2, 51.0)}, false},
                          {1, {step(1, 50.0), step(2, 51.0)}, true}};
    for (const Case& c : cases) {
        window.timeMode = int16_t(c.timeMode);
        window.steps = c.steps;
        window.stale = c.stale;
        for (ProjectReportKind kind :
             {ProjectReportKind::BHTemp, ProjectReportKind::BHTemp2, ProjectReportKind::BHLoadsTemps}) {
            clearMsgBoxLog();
            EXPECT_EQ(ShowBoreholeReport(kind, window), nullptr) << int(kind);
            ASSERT_EQ(msgBoxLog().size(), 1);
            EXPECT_EQ(msgBoxLog()[0].text, GetResourceText(9069));
        }
        // The layouts without temperatures print the lengths and results of
        // the current inputs; after an input changed they print nothing
        // either and ask for a Calculate.
        for (ProjectReportKind kind :
             {ProjectReportKind::BH, ProjectReportKind::BHShort, ProjectReportKind::BHResidential}) {
            clearMsgBoxLog();
            if (c.stale) {
                EXPECT_EQ(ShowBoreholeReport(kind, window), nullptr) << int(kind);
                ASSERT_EQ(msgBoxLog().size(), 1);
                EXPECT_TRUE(msgBoxLog()[0].text.contains(QStringLiteral("Calculate"))) << int(kind);
            } else {
                EXPECT_TRUE(ShowBoreholeReport(kind, window)) << int(kind);
                EXPECT_TRUE(msgBoxLog().isEmpty());
            }
        }
    }
    // Two steps are a simulation, whatever their values.
    FakeBoreholeWindow twoSteps;
    twoSteps.timeMode = 1;
    twoSteps.steps = {step(1, 0.0), step(2, 0.0)};
    EXPECT_TRUE(temperatureSeriesHoldsResults(twoSteps));
    twoSteps.stale = true;
    EXPECT_FALSE(temperatureSeriesHoldsResults(twoSteps));
}
