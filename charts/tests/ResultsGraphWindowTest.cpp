/*
 * Opens the results graph window through openResultsGraph and drives it with clicks, ticks and
 * prepared dialog answers, then checks the chart model, the widgets and what the host recorded.
 * The fixture is built anew for each test, and its host maps home captions to number sources, so a
 * plotted point can be traced back to its series and step. Answers for dialogs, message boxes and
 * the printer are installed before the command that asks for them, because the command has
 * finished by the time the next line checks its result. Windows a test opens are closed at its
 * end, which also takes them off the host's counter.
 */
#include "ChartTestSupport.h"
#include "charts/ui/ChartOpeners.h"
#include "charts/ui/frmEcGraph2D.h"

#include <QApplication>
#include <QChartView>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QPdfWriter>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QToolButton>

using namespace cvn;
using namespace cvn::test;

namespace {

// Registers three designs that an opener can find by caption. A key pairs the kind of home window
// (0 borehole, 1 horizontal) with the number that ends its caption. The entries hold the addresses
// of the source members below, so those must live as long as a window may read them.
class ResultsGraphWindow : public ChartTest {
protected:
    void SetUp() override {
        ChartTest::SetUp();
        host.designs[{0, 1}] = {"Borehole Design Project #1", &monthly, nullptr, nullptr};
        host.designs[{1, 1}] = {"Horizontal Design Project #1", &horizontal, nullptr, nullptr};
        host.designs[{0, 2}] = {"Borehole Design Project #2", &hourly, nullptr, nullptr};
    }
    // Answers the open dialog with a file of the documents folder.
    static void answerFile(const QString& path) {
        // The path is captured by value because the answerer runs later, when the command opens
        // its dialog and this function has long returned.
        setFileDialogAnswerer([path](const FileDialogCall&) { return path; });
    }
    // The index is a box number, not a series number, and the two orders differ: box 5 shows
    // series 0, box 0 shows series 7 and box 7 shows series 5.
    static bool boxEnabled(frmEcGraph2D& w, int i) { return w.GRGraphCheck[i]->isEnabled(); }

    StandaloneChartHost host;
    StepSource monthly{36, 1};
    StepSource horizontal{24, 1};
    // Type 0 is plotted against hours and keeps its first step, so 100 steps give 100 points,
    // while the 36 monthly steps above give 35.
    StepSource hourly{100, 0};
};

} // namespace

// Follows source values into the chart at both ends of the step range and in the first and last
// series, so a shifted step or swapped series would show at once.
TEST_F(ResultsGraphWindow, AMonthlyGraphOfTheBoreholeWindowShowsItsSeries) {
    frmEcGraph2D* w = openResultsGraph(host, ResultsGraphOpener::BoreholeMonthly,
                                       "Borehole Design Project #1", "MonthlyData_2024-01-02_10_11_12.txt");
    EXPECT_EQ(w->windowTitle(), "Graph of Results - Borehole Design Project #1");
    const ChartModel& chart = w->ecGraph1()->model();
    ASSERT_EQ(chart.seriesCount(), 8);
    EXPECT_EQ(chart.series(0).points.size(), 35); // months 2 to 36
    // The x value is the month and the y value is what the source returns for it. Month 1 is left
    // out, so the line starts at step 2, where EWT is 0 + 2.
    EXPECT_EQ(chart.series(0).points.first(), QPointF(2, 2));
    // Series 7 is Q, so its last point at month 36 is 700 + 36 = 736.
    EXPECT_EQ(chart.series(7).points.last(), QPointF(36, 736));
    EXPECT_EQ(chart.title().text, "Monthly Data");
    EXPECT_EQ(chart.xAxis().title.text, "Time(Months)");
    EXPECT_EQ(chart.xAxis().maximum, 36);
    EXPECT_TRUE(w->GRGraphCheck[5]->isChecked());
    for (int i = 0; i < 8; ++i) {
        // Only the average EWT box starts ticked, though all eight can be used.
        EXPECT_EQ(w->GRGraphCheck[i]->isChecked(), i == 5);
        EXPECT_TRUE(boxEnabled(*w, i));
    }
    EXPECT_TRUE(w->cmdRawData->isEnabled());
    EXPECT_TRUE(w->cmdPrint->isEnabled());
    EXPECT_EQ(w->lblFileName->text(), "MonthlyData_2024-01-02_10_11_12.txt");
    EXPECT_TRUE(host.windowExists(ChartWindowKind::ResultsGraph));
    EXPECT_EQ(host.counter, 1);
    w->close();
}

// Compares two openers side by side with both windows open, so the counter must reach 2. The
// hourly graph gets its boxes but no raw data button. The horizontal one gets neither the import
// button nor a file name, and box 5 is its only usable box.
TEST_F(ResultsGraphWindow, WhatEachOpenerEnables) {
    frmEcGraph2D* hourlyGraph =
        openResultsGraph(host, ResultsGraphOpener::BoreholeHourly, "Borehole Design Project #2");
    EXPECT_EQ(hourlyGraph->ecGraph1()->model().series(0).points.size(), 100);
    EXPECT_EQ(hourlyGraph->ecGraph1()->model().xAxis().title.text, "Time (Hours)");
    EXPECT_FALSE(hourlyGraph->cmdRawData->isEnabled());
    EXPECT_TRUE(boxEnabled(*hourlyGraph, 0));

    frmEcGraph2D* horizontalGraph =
        openResultsGraph(host, ResultsGraphOpener::Horizontal, "Horizontal Design Project #1");
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(boxEnabled(*horizontalGraph, i), i == 5);
    EXPECT_FALSE(horizontalGraph->cmdImport->isEnabled());
    EXPECT_TRUE(horizontalGraph->cmdClear->isEnabled());
    EXPECT_TRUE(horizontalGraph->lblFileName->text().isEmpty());
    EXPECT_EQ(host.counter, 2);
    hourlyGraph->close();
    horizontalGraph->close();
}

TEST_F(ResultsGraphWindow, TheMenuOpensAnEmptyWindowWhoseOnlyCommandIsImport) {
    frmEcGraph2D* w = openResultsGraph(host, ResultsGraphOpener::MainMenu);
    EXPECT_EQ(w->windowTitle(), "Graph of Results");
    EXPECT_EQ(w->ecGraph1()->model().seriesCount(), 0);
    EXPECT_TRUE(w->cmdImport->isEnabled());
    // The casts give the list one element type, since the buttons are declared with types of their
    // own and a braced list cannot deduce a common base.
    for (QWidget* c : {static_cast<QWidget*>(w->cmdClear), static_cast<QWidget*>(w->cmdPrint),
                       static_cast<QWidget*>(w->cmdSave), static_cast<QWidget*>(w->cmdRawData)})
        EXPECT_FALSE(c->isEnabled());
    for (int i = 0; i < 8; ++i)
        EXPECT_FALSE(boxEnabled(*w, i));
    // No empty axes: the graph's place says what makes its data.
    EXPECT_TRUE(w->ecGraph1()->showsEmptyNote());
    // isHidden tells whether the view itself was hidden, whatever the state of its parents, so it
    // separates the swap to the note from a window that is merely not on screen.
    EXPECT_TRUE(w->ecGraph1()->view()->isHidden());
    auto* note = w->ecGraph1()->findChild<QLabel*>("emptyNote");
    // Ends the test here if the label is missing, because the next lines read through the pointer.
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->text().contains("Calculate a design")) << note->text().toStdString();
    EXPECT_TRUE(note->text().contains(w->cmdImport->toolTip())) << "names the button that imports";
    w->close();
}

// The fixture stores the caption in mixed case and the opener gets it in capitals. Finding slot 1
// and eight series proves that the window is tied to the design, where a failed match would leave
// it with nothing to plot.
TEST_F(ResultsGraphWindow, AHomeCaptionDifferingOnlyInCaseIsFound) {
    frmEcGraph2D* w =
        openResultsGraph(host, ResultsGraphOpener::BoreholeMonthly, "BOREHOLE DESIGN PROJECT #1");
    EXPECT_EQ(w->home().slot, 1);
    EXPECT_EQ(w->ecGraph1()->model().seriesCount(), 8);
    EXPECT_FALSE(w->ecGraph1()->showsEmptyNote());
    w->close();
}

// Walks the boxes through three states: one temperature series, Q alone, then nothing. Axis 1
// carries the temperatures and axis 2 serves Q, so the axis shown has to change with the boxes.
TEST_F(ResultsGraphWindow, BoxesShowTheirSeriesAndTheAxesFollow) {
    frmEcGraph2D* w =
        openResultsGraph(host, ResultsGraphOpener::BoreholeMonthly, "Borehole Design Project #1");
    // A reference, not a copy: the later checks read the model as each box changes it, without
    // fetching it again.
    const ChartModel& chart = w->ecGraph1()->model();
    w->GRGraphCheck[5]->setChecked(false);
    w->GRGraphCheck[0]->setChecked(true); // Q alone
    EXPECT_FALSE(chart.series(7).hidden);
    EXPECT_TRUE(chart.series(0).hidden);
    EXPECT_TRUE(chart.yAxis(1).hidden);
    EXPECT_FALSE(chart.yAxis(2).hidden);
    w->GRGraphCheck[0]->setChecked(false); // nothing
    // With no series shown the chart falls back to axis 1 and does not keep the axis of the last
    // series, so the plot still has a vertical axis.
    EXPECT_FALSE(chart.yAxis(1).hidden);
    EXPECT_TRUE(chart.yAxis(2).hidden);
    w->chkGROption[0]->setChecked(false);
    EXPECT_FALSE(chart.title().shown);
    w->chkGROption[1]->setChecked(false);
    EXPECT_FALSE(chart.legendShown());
    w->chkGROption[0]->setChecked(true);
    EXPECT_TRUE(chart.title().shown);
    w->close();
}

// The program is set to English units and the file to metric, so the two can be told apart: the
// axis must read Temperature (C) while host.metric stays false.
TEST_F(ResultsGraphWindow, ImportingAMonthlyFilePlotsItInItsUnits) {
    host.metric = false;
    const QString file =
        writeTextFile(documentsFile("\\Monthly Data\\Design1.txt"), resultFileLines("Metric", 12));
    frmEcGraph2D* w = openResultsGraph(host, ResultsGraphOpener::MainMenu);
    // One click runs the option dialog and then the file dialog, so both answers must be ready
    // before it. Option 0 is the monthly kind and decides which data folder the file must come
    // from.
    answerOptions(0);
    answerFile(file);
    w->cmdImport->click();
    ASSERT_TRUE(w->dataImported());
    EXPECT_EQ(w->importedStepCount(), 12);
    EXPECT_EQ(w->importFolder(), "\\Monthly Data\\");
    EXPECT_EQ(w->importFileName(), "Design1.txt");
    EXPECT_FALSE(host.metric); // the program's Units setting stays; the graph shows the file's units
    const ChartModel& chart = w->ecGraph1()->model();
    // Twelve rows are counted by importedStepCount, but the plot has 12 - 1 = 11 points, the same
    // rule as for a design's monthly graph.
    EXPECT_EQ(chart.series(0).points.size(), 11);              // the first month is read but not plotted
    EXPECT_EQ(chart.series(0).points.first(), QPointF(2, 24)); // EWT of row 2
    EXPECT_EQ(chart.series(7).points.last(), QPointF(12, 12)); // Q of row 12
    EXPECT_EQ(chart.yAxis(1).title.text, "Temperature (C)");
    EXPECT_EQ(chart.title().text, "Monthly Data");
    EXPECT_EQ(w->windowTitle(), "Graph Data - Design1.txt");
    EXPECT_EQ(w->lblFileName->text(), "Design1.txt");
    EXPECT_TRUE(messages().isEmpty()); // a monthly import shows no message
    for (int i = 0; i < 8; ++i)
        EXPECT_TRUE(boxEnabled(*w, i));
    EXPECT_TRUE(w->cmdRawData->isEnabled());
    EXPECT_EQ(host.graph2DOption, 0);
    EXPECT_FALSE(w->ecGraph1()->showsEmptyNote());
    EXPECT_FALSE(w->ecGraph1()->view()->isHidden());
    w->close();
}

// Unlike the monthly import, this one shows a message before and after reading. All three rows are
// plotted, since hourly data drops no first step, and the units word is accepted in lower case.
TEST_F(ResultsGraphWindow, AnHourlyImportTellsBeforeAndAfterReading) {
    const QString file =
        writeTextFile(documentsFile("\\Hourly Data\\sub\\HourlyData.txt"), resultFileLines("english", 3));
    frmEcGraph2D* w = openResultsGraph(host, ResultsGraphOpener::MainMenu);
    answerOptions(1);
    answerFile(file);
    w->cmdImport_Click();
    ASSERT_TRUE(w->dataImported());
    EXPECT_EQ(w->importFileName(), "sub/HourlyData.txt"); // a subfolder of the data folder is accepted
    EXPECT_EQ(w->ecGraph1()->model().series(0).points.size(), 3);
    EXPECT_EQ(messages(), QStringList({"This may take a few moments to load.  Plese be patient.",
                                       "Completed reading Hourly data file, Number of Lines: = 3"}));
    EXPECT_EQ(host.graph2DOption, 1);
    // The dialog offers the confirmed choice next time.
    bool hourlyPreselected = false;
    // Replaces the answerer set by answerOptions with one that looks at the dialog before
    // cancelling it. The flag starts false, so it can turn true only if the dialog really opened
    // with the hourly option set.
    setOptionDialogAnswerer([&](GraphOptionDialog& d) {
        hourlyPreselected = d.options[1]->isChecked();
        d.cmdCancel_Click();
    });
    w->cmdImport_Click();
    EXPECT_TRUE(hourlyPreselected);
    EXPECT_EQ(host.graph2DOption, 1); // a cancel keeps the earlier choice
    EXPECT_TRUE(w->dataImported());
    w->close();
}

// Each case starts from a borehole graph that already has data, so a refused file can be seen to
// leave the plotted points alone while the import state and the boxes are reset.
TEST_F(ResultsGraphWindow, BadFilesSayWhyAndDrawNothing) {
    struct Case {
        const char* what;
        QString folder;
        QStringList lines;
        int option;
        QStringList expected;
    };
    QStringList badField = resultFileLines("Metric", 4);
    badField[11].replace("23.00", "2x3"); // row 2
    QStringList elevenFields = resultFileLines("Metric", 4);
    elevenFields[11] = elevenFields[11].mid(1);
    const Case cases[] = {
        {"units word",
         "\\Monthly Data\\",
         resultFileLines("Imperial", 4),
         0,
         {"The file \"bad.txt\" was not opened: line 6: Unit designation in file must be either 'English' or "
          "'Metric'."}},
        {"bad field",
         "\\Monthly Data\\",
         badField,
         0,
         {"The file \"bad.txt\" was not opened: line 12: this line is not well formed."}},
        {"eleven fields",
         "\\Monthly Data\\",
         elevenFields,
         0,
         {"The file \"bad.txt\" was not opened: line 12: this line is not well formed."}},
        {"header only",
         "\\Monthly Data\\",
         resultFileLines("Metric", 0),
         0,
         {"The file \"bad.txt\" was not opened: line 11: the file ends before this line."}},
        {"other folder",
         "\\Hourly Data\\",
         resultFileLines("Metric", 4),
         0,
         {"Must select from the 'Monthly Data' directory."}},
    };
    for (const Case& c : cases) {
        // The log keeps growing over the test, so without this a case would also see the messages
        // of the cases before it.
        clearMsgBoxLog();
        frmEcGraph2D* w =
            openResultsGraph(host, ResultsGraphOpener::BoreholeMonthly, "Borehole Design Project #1");
        // A copy taken before the import. A reference would follow the model and compare equal to
        // itself even after a redraw.
        const QList<QPointF> before = w->ecGraph1()->model().series(0).points;
        const QString file = writeTextFile(documentsFile(c.folder + "bad.txt"), c.lines);
        answerOptions(c.option);
        answerFile(file);
        w->cmdImport_Click();
        EXPECT_EQ(messages(), c.expected) << c.what;
        EXPECT_FALSE(w->dataImported()) << c.what;
        EXPECT_EQ(w->importFileName(), "CVN_No_Data_File") << c.what;
        EXPECT_EQ(w->ecGraph1()->model().series(0).points, before) << c.what; // the chart is not redrawn
        // The old lines stay on the chart, yet their boxes are switched off: after a refused file
        // the window no longer treats the graph as one it can change.
        EXPECT_FALSE(boxEnabled(*w, 5)) << c.what;
        EXPECT_FALSE(host.metric) << c.what;
        w->close();
    }
}

// The same command is tried on both kinds of graph. On a design's graph it leaves all eight
// series, and on an imported one it returns the window to the state the main menu opens it in.
TEST_F(ResultsGraphWindow, ClearEmptiesAnImportedGraphOnly) {
    frmEcGraph2D* design =
        openResultsGraph(host, ResultsGraphOpener::BoreholeMonthly, "Borehole Design Project #1");
    design->cmdClear_Click();
    EXPECT_EQ(design->ecGraph1()->model().seriesCount(), 8);
    design->close();

    const QString file = writeTextFile(documentsFile("\\Monthly Data\\c.txt"), resultFileLines("English", 5));
    frmEcGraph2D* w = openResultsGraph(host, ResultsGraphOpener::MainMenu);
    answerOptions(0);
    answerFile(file);
    w->cmdImport_Click();
    ASSERT_TRUE(w->dataImported());
    w->cmdClear->click();
    EXPECT_EQ(w->ecGraph1()->model().seriesCount(), 0);
    EXPECT_FALSE(w->cmdClear->isEnabled());
    EXPECT_FALSE(w->cmdSave->isEnabled());
    EXPECT_FALSE(w->cmdPrint->isEnabled());
    EXPECT_EQ(w->windowTitle(), "Graph of Results");
    EXPECT_FALSE(w->dataImported());
    EXPECT_TRUE(w->ecGraph1()->showsEmptyNote()) << "cleared: nothing to draw again";
    w->close();
}

// The proposed name comes from the data file name given to the opener: the extension is replaced
// whatever its case, so Design1.TXT becomes Design1.bmp in the Graph Images folder.
TEST_F(ResultsGraphWindow, SavesTheGraphAsABitmapOfTheChartsSizeUnderTheProposedName) {
    frmEcGraph2D* w = openResultsGraph(host, ResultsGraphOpener::BoreholeMonthly,
                                       "Borehole Design Project #1", "Design1.TXT");
    QString proposed;
    setFileDialogAnswerer([&](const FileDialogCall& call) {
        proposed = call.initialPath;
        // Accepting the proposal unchanged lets one run check both the suggested path and the file
        // written there.
        return call.initialPath;
    });
    w->cmdSave->click();
    EXPECT_EQ(proposed, joinPath(documentsPath(), "Graph Images/Design1.bmp"));
    QImageReader reader(proposed);
    EXPECT_EQ(reader.format(), "bmp");
    // The bitmap has one pixel for each unit of the chart widget's size, so the chart must not be
    // resized between saving and this check.
    EXPECT_EQ(reader.size(), w->ecGraph1()->size());
    w->close();
}

TEST_F(ResultsGraphWindow, AFailedSaveSaysSo) {
    frmEcGraph2D* w =
        openResultsGraph(host, ResultsGraphOpener::BoreholeMonthly, "Borehole Design Project #1");
    // A plain file stands where the path needs a folder, so no folder of that name can be made and
    // the write must fail on every platform, whatever rights the user has.
    const QString blocker = writeTextFile(documentsFile("\\blocker"), {"a file, not a folder"});
    answerFile(blocker + "/graph.bmp");
    w->cmdSave_Click();
    // The save dialog itself says once that the folder cannot be written, and
    // the same answer again gives up: nothing is written and nothing else is said.
    ASSERT_EQ(msgBoxLog().size(), 1);
    EXPECT_TRUE(msgBoxLog()[0].text.contains("cannot be written"));
    EXPECT_FALSE(QFile::exists(blocker + "/graph.bmp"));
    w->close();
}

// The printer is redirected to a PDF, which lets the pages be counted without a device. Option 1
// asks for all graphs, and each box in turn is shown alone and printed.
TEST_F(ResultsGraphWindow, PrintingAllGraphsPrintsEightPagesAndLeavesTheLastBoxShown) {
    frmEcGraph2D* w =
        openResultsGraph(host, ResultsGraphOpener::BoreholeMonthly, "Borehole Design Project #1");
    const QString pdf = QDir(documentsPath()).filePath("all.pdf");
    setPrinterAnswerer([&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    });
    answerOptions(1);
    w->cmdPrint->click();
    EXPECT_EQ(messages(), QStringList({"Print All Graphs?"}));
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Counts page objects in the raw PDF. The [^s] keeps out the /Type /Pages node, which is the
    // page tree and not a page, and would make the count too high.
    EXPECT_EQ(QString::fromLatin1(f.readAll()).count(QRegularExpression("/Type\\s*/Page[^s]")), 8);
    // One graph per box in box order: box 7 (Maximum EWT) stays alone.
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(w->GRGraphCheck[i]->isChecked(), i == 7);
    // Box 7 stands for series 5, so that series is the only one left visible when the run ends.
    for (int s = 0; s < 8; ++s)
        EXPECT_EQ(w->ecGraph1()->model().series(s).hidden, s != 5);
    // Printing may change the chart's look, so the frame must be back in the colour of an active
    // window afterwards.
    EXPECT_EQ(w->ecGraph1()->model().frameColour(), kActiveTitleBarColour);
    w->close();
}

// Cancelling the message box must stop the command before a printer is asked for, so the counter
// in the printer answerer stays 0. The chart must also be out of its print appearance, as after a
// finished print.
TEST_F(ResultsGraphWindow, ACancelledPrintPrintsNothing) {
    frmEcGraph2D* w =
        openResultsGraph(host, ResultsGraphOpener::BoreholeMonthly, "Borehole Design Project #1");
    int printers = 0;
    setPrinterAnswerer([&](QPrinter&) {
        ++printers;
        return false;
    });
    setMsgBoxAnswerer([](const MsgBoxCall&) { return int(vbCancel); });
    answerOptions(0);
    w->cmdPrint_Click();
    EXPECT_EQ(printers, 0);
    EXPECT_EQ(w->ecGraph1()->model().frameColour(), kActiveTitleBarColour);
    EXPECT_FALSE(w->ecGraph1()->model().printAppearance());
    w->close();
}

TEST_F(ResultsGraphWindow, RawDataOpensTheFolderOfTheGraphsKind) {
    frmEcGraph2D* w =
        openResultsGraph(host, ResultsGraphOpener::BoreholeMonthly, "Borehole Design Project #1");
    frmEcGraph2D* h =
        openResultsGraph(host, ResultsGraphOpener::BoreholeHourly, "Borehole Design Project #2");
    // Before any run wrote a file there: the folder is made, and the user is
    // told which command fills it instead of being shown an empty folder.
    const QString monthly = joinPath(documentsPath(), "Monthly Data");
    const QString hourly = joinPath(documentsPath(), "Hourly Data");
    // Both folders are removed so that the result does not depend on files left by an earlier
    // test.
    for (const QString& folder : {monthly, hourly})
        QDir(folder).removeRecursively();
    clearMsgBoxLog();
    w->cmdRawData->click();
    EXPECT_TRUE(QDir(monthly).exists());
    EXPECT_TRUE(host.foldersOpened.isEmpty());
    ASSERT_EQ(msgBoxLog().size(), 1);
    EXPECT_EQ(msgBoxLog()[0].text, "No result data file has been written to this folder yet:\n" +
                                       QDir::toNativeSeparators(monthly) +
                                       "\n\nA borehole design writes its monthly and hourly results there "
                                       "with its Monthly Data command.");
    // With a file in each folder, each graph opens the folder of its kind.
    for (const QString& folder : {monthly, hourly}) {
        QDir().mkpath(folder);
        // An empty file is enough to make the folder count as filled. It is closed when f goes out
        // of scope at the end of each pass.
        QFile f(joinPath(folder, "run.txt"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    w->cmdRawData->click();
    h->cmdRawData_Click();
    EXPECT_EQ(host.foldersOpened, QStringList({joinPath(documentsPath(), "Monthly Data"),
                                               joinPath(documentsPath(), "Hourly Data")}));
    w->close();
    h->close();
}

// The host has one flag for the kind of window but a number for the open ones. Closing the first
// of two therefore clears the flag while the second is still open, and only the counter tells that
// one remains, going 2, 1, 0.
TEST_F(ResultsGraphWindow, ClosingOneOfTwoWindowsClearsTheFlagAndCountsOnce) {
    frmEcGraph2D* a = openResultsGraph(host, ResultsGraphOpener::MainMenu);
    frmEcGraph2D* b = openResultsGraph(host, ResultsGraphOpener::MainMenu);
    EXPECT_EQ(host.counter, 2);
    a->close();
    EXPECT_FALSE(host.windowExists(ChartWindowKind::ResultsGraph));
    EXPECT_EQ(host.counter, 1);
    b->close();
    EXPECT_EQ(host.counter, 0);
}

TEST_F(ResultsGraphWindow, TheChartKeepsItsMinimumSizeInASmallWindow) {
    frmEcGraph2D* w = openResultsGraph(host, ResultsGraphOpener::MainMenu);
    w->resize(px(3000), px(1000));
    w->Form_Resize();
    // The window leaves no room for the graph's panel, which shrinks to nothing and not to a
    // negative size, while the chart inside it stops at its minimum of px(1000) each way.
    EXPECT_EQ(w->picGraph->width(), 0);
    EXPECT_EQ(w->picGraph->height(), 0);
    EXPECT_EQ(w->ecGraph1()->width(), px(1000));
    EXPECT_EQ(w->ecGraph1()->height(), px(1000));
    w->close();
}

TEST_F(ResultsGraphWindow, AChartMessageIsShownWithOnlyAnOkButton) {
    frmEcGraph2D* w = openResultsGraph(host, ResultsGraphOpener::MainMenu);
    // Emits the chart's signal directly, so the path from signal to message box is tested without
    // a printer that fails.
    emit w->ecGraph1()->message("Print", "The printer could not be started.");
    ASSERT_EQ(msgBoxLog().size(), 1);
    EXPECT_EQ(msgBoxLog()[0].text, "Print\nThe printer could not be started.");
    // The low three bits of a message box style hold the button set, and the mask drops the icon
    // bits, so the check holds for any icon.
    EXPECT_EQ(msgBoxLog()[0].style & 7, int(vbOKOnly));
    EXPECT_TRUE(w->isVisible());
    w->close();
}

// The answerer counts every option dialog and would confirm it, so a routine that wrongly accepted
// the window would be seen in the count.
TEST_F(ResultsGraphWindow, OptionRoutinesDoNothingForAWindowOfAnotherKind) {
    int dialogs = 0;
    setOptionDialogAnswerer([&](GraphOptionDialog& d) {
        ++dialogs;
        d.cmdOK_Click();
    });
    // A bare widget with another form's name is enough, since the routines must turn away anything
    // that is not a results graph.
    QWidget other;
    other.setObjectName("frmBHDesign");
    Graph2DOptions(host, &other);
    Graph2DPrintOptions(host, &other);
    Graph2DSaveOptions(host, &other);
    host.active = nullptr;
    Graph2DPrintOptions(host); // no active child window
    EXPECT_EQ(dialogs, 0);
}

#ifdef CHARTS_TEST_JAPANESE_TEXTS
TEST_F(ResultsGraphWindow, WithTheJapaneseLibraryTheChartAndTheBoxesSpeakJapanese) {
    ASSERT_TRUE(loadResourceLibraryFile(QStringLiteral(CHARTS_TEST_JAPANESE_TEXTS)));
    frmEcGraph2D* w =
        openResultsGraph(host, ResultsGraphOpener::BoreholeMonthly, "Borehole Design Project #1");
    const ChartModel& chart = w->ecGraph1()->model();
    const QStringList english = {"EWT",     "T Borewall", "Tf",    "T Water (Exit)",
                                 "Min EWT", "Max EWT",    "Power", "Q"};
    // Text numbers in series order. Series 0 has 9079, the same number box 5 shows further down,
    // which again ties that box to the average EWT.
    const int ids[8] = {9079, 9076, 9077, 9078, 9080, 9081, 9075, 9074};
    for (int s = 0; s < 8; ++s) {
        EXPECT_EQ(chart.series(s).name, GetResourceText(ids[s])) << s;
        if (english[s] != QLatin1String("Tf") && english[s] != QLatin1String("Q")) { // the same everywhere
            EXPECT_NE(chart.series(s).name, english[s]) << s;
        }
    }
    EXPECT_EQ(chart.title().text, GetResourceText(9041));
    EXPECT_NE(chart.title().text, "Monthly Data");
    EXPECT_TRUE(chart.xAxis().title.text.startsWith(GetResourceText(9094)));
    EXPECT_EQ(w->GRGraphCheck[5]->text(), GetResourceText(9079)); // the library's own text
    EXPECT_NE(w->GRGraphCheck[5]->text(), "Average EWT");
    EXPECT_EQ(w->windowTitle(), GetResourceText(6500) + " - Borehole Design Project #1");
    w->close();
    // The text library is shared by the whole test program, so the standard one is loaded again
    // for the tests that follow and expect English.
    ASSERT_TRUE(loadResourceLibraryFile(QStringLiteral(CHARTS_TEST_TEXTS)));
}
#endif

// Checks the ten pairs of five widgets at a roomy and a tight window size. geometry() is relative
// to the parent, so the rectangles can be compared only while these widgets share one parent.
TEST_F(ResultsGraphWindow, TheToolbarButtonsAndTheFileNameDoNotOverlap) {
    frmEcGraph2D* w = openResultsGraph(host, ResultsGraphOpener::MainMenu);
    for (QSize size : {QSize(900, 700), QSize(600, 450)}) {
        w->resize(size);
        // Lets the pending resize and layout events run, otherwise the positions read below could
        // still be those of the earlier size.
        QApplication::processEvents();
        const QList<QWidget*> widgets = {w->cmdClear, w->cmdPrint, w->cmdSave, w->cmdImport, w->lblFileName};
        for (int i = 0; i < widgets.size(); ++i)
            for (int j = i + 1; j < widgets.size(); ++j)
                EXPECT_FALSE(widgets[i]->geometry().intersects(widgets[j]->geometry()))
                    << widgets[i]->objectName().toStdString() << " and "
                    << widgets[j]->objectName().toStdString();
    }
    w->close();
}
