/*
 * Drives a frmGraph window through its own buttons and check boxes, found by object name, and
 * reads the outcome mostly from the chart's model. GoogleTest builds a new fixture for each test,
 * so clicks made in one test can't reach the next. Answerers stand in for the user at the file and
 * printer dialogs and must be set before the click that opens the dialog. The last test, built
 * only when a Japanese text file is configured, compares the captions with the loaded library and
 * loads the usual texts again at its end.
 */
#include "ChartTestSupport.h"
#include "charts/ui/ChartControl.h"
#include "charts/ui/frmGraph.h"

#include <QCheckBox>
#include <QDateTime>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>

using namespace cvn;
using namespace cvn::test;

namespace {

// The window is a member, so it is already built when a test body starts. A test that changes the
// loaded texts must therefore make a window of its own.
class MonthlyGraph : public ChartTest {
protected:
    // One number serves both the check box and the model's series, so the frmGraph constants work
    // for either. findChild gives null for a number without a box, and the callers use the result
    // unchecked.
    QCheckBox* box(int i) { return g.findChild<QCheckBox*>(QStringLiteral("GRGraphCheck_%1").arg(i)); }
    // Returned by reference, so each expectation sees the model as the latest click left it.
    const ChartModel& model() { return g.chart()->model(); }
    frmGraph g;
};

TEST_F(MonthlyGraph, LegendAndTitleAlternate) {
    EXPECT_FALSE(model().legendShown());
    auto* legend = g.findChild<QPushButton*>("cmdAddLegend");
    auto* title = g.findChild<QPushButton*>("cmdAddTitle");
    // Three clicks rather than two: on, off, on. The odd number leaves the legend on show for the
    // checks of its place and font below.
    const bool expected[] = {true, false, true};
    for (bool shown : expected) {
        legend->click();
        EXPECT_EQ(model().legendShown(), shown);
    }
    EXPECT_TRUE(model().legendAtTop());
    EXPECT_EQ(model().legendFont(), (ChartFont{"Arial", 8, true, false}));

    title->click();
    EXPECT_EQ(model().title().text, "Monthly Results");
    EXPECT_EQ(model().title().font.family, "Arial");
    EXPECT_EQ(model().title().font.pointSize, 12);
    EXPECT_TRUE(model().title().shown);
    // The second click takes the title away, which shows in the model as an empty text.
    title->click();
    EXPECT_TRUE(model().title().text.isEmpty());
}

TEST_F(MonthlyGraph, BoxesGovernTheSeriesAndTheirAxes) {
    // As laid out: only EWT shown, on the temperature axis; the loads axis hidden.
    for (int i = 0; i < frmGraph::kSeriesCount; ++i)
        EXPECT_EQ(model().series(i).hidden, i != frmGraph::EWT) << i;
    // Axis 1 carries the temperatures and axis 2 the loads. A grid line style of 0 is solid and 1
    // is dashed.
    EXPECT_FALSE(model().yAxis(1).hidden);
    EXPECT_TRUE(model().yAxis(1).gridHorizontal);
    EXPECT_EQ(model().yAxis(1).gridLineStyle, 0) << "solid";
    EXPECT_TRUE(model().yAxis(2).hidden);

    // Fluid temperature checked: pure blue. Exit WT keeps the chart's colour.
    const VbColour exitColour = model().series(frmGraph::ExitWT).colour;
    // A click toggles, so this first one on a hidden series shows it. The exit colour was copied
    // before its own click, to compare the state before with the state after.
    box(frmGraph::FluidTemperature)->click();
    EXPECT_EQ(model().series(frmGraph::FluidTemperature).colour, rgbColour(0, 0, 255));
    EXPECT_FALSE(model().series(frmGraph::FluidTemperature).hidden);
    box(frmGraph::ExitWT)->click();
    EXPECT_EQ(model().series(frmGraph::ExitWT).colour, exitColour);

    // Every temperature off: axis 1 and its grid go.
    for (int i : {frmGraph::FluidTemperature, frmGraph::ExitWT, frmGraph::EWT})
        box(i)->click();
    // The same call that showed the fluid and exit series has now hidden them, and EWT, on show
    // from the start, got its first click. One temperature left on would keep axis 1 in place.
    EXPECT_TRUE(model().yAxis(1).hidden);
    EXPECT_FALSE(model().yAxis(1).gridHorizontal);

    // Power on: axis 2 with dashed grid lines.
    box(frmGraph::Power)->click();
    EXPECT_FALSE(model().yAxis(2).hidden);
    EXPECT_TRUE(model().yAxis(2).gridHorizontal);
    EXPECT_EQ(model().yAxis(2).gridLineStyle, 1);
    EXPECT_EQ(model().series(frmGraph::Power).yAxis, 2);
}

TEST_F(MonthlyGraph, MonthlyValuesReplaceTheSeriesPoints) {
    // The second call passes fewer values than the first. If the points were overwritten in place
    // instead of replaced, the 35 of month 3 would remain and the size would be 3.
    g.setMonthlyResults(frmGraph::EWT, {30, 32, 35});
    g.setMonthlyResults(frmGraph::EWT, {40, 41});
    const ChartSeries& s = model().series(frmGraph::EWT);
    ASSERT_EQ(s.points.size(), 2);
    // The x value is the month counted from 1, so the first value, 40, lies at x = 1.
    EXPECT_EQ(s.points[0], QPointF(1, 40));
    EXPECT_EQ(s.points[1], QPointF(2, 41));
}

TEST_F(MonthlyGraph, SaveAsBitmapProposesTheTimedNameAndWritesABitmap) {
    QTemporaryDir dir;
    QString proposed;
    QString answer = dir.filePath("chart"); // typed without an extension
    // The lambda holds answer by reference. Clearing that string later turns the same answerer
    // into a user who cancels.
    setFileDialogAnswerer([&](const FileDialogCall& c) {
        proposed = c.initialPath;
        return answer;
    });
    const QDateTime before = QDateTime::currentDateTime();
    g.show();
    // Read before the save, to compare with the width afterwards.
    const int width = g.width();
    g.findChild<QPushButton*>("Command1")->click();
    EXPECT_EQ(g.width(), width) << "the window's width comes back";
    EXPECT_EQ(QFileInfo(proposed).dir().dirName(), "Graph Images");
    // CVNImage_<ddMMyy>_<HHmmss>, proposed with the bitmap kind's extension.
    const QString name = QFileInfo(proposed).completeBaseName();
    EXPECT_TRUE(name.startsWith("CVNImage_" + before.toString("ddMMyy") + "_")) << name.toStdString();
    // The time part is checked by its length alone, because seconds can pass between taking the
    // time above and the click.
    EXPECT_EQ(name.size(), QString("CVNImage_150324_142530").size());
    EXPECT_EQ(QFileInfo(proposed).suffix(), "bmp");

    const QString written = dir.filePath("chart.bmp");
    ASSERT_TRUE(QFileInfo::exists(written)) << "the bitmap kind's extension is added";
    EXPECT_EQ(QImageReader(written).format(), "bmp");
    const QImage image(written);
    EXPECT_EQ(image.width(), g.chart()->width()) << "the chart alone, not the panel";

    answer.clear(); // cancel: no file
    // The first save's file must go before the second click, or it would look like one written by
    // the cancelled save.
    QFile::remove(written);
    g.findChild<QPushButton*>("Command1")->click();
    EXPECT_FALSE(QFileInfo::exists(written));
}

TEST_F(MonthlyGraph, PrintHidesThePanelAndSaysWhenItCannotPrint) {
    g.show();
    auto* panelButton = g.findChild<QPushButton*>("cmdAddTitle");
    bool panelHiddenWhilePrinting = false;
    QTemporaryDir dir;
    // Runs in the middle of the click, the one moment when the test can see the window as it is
    // laid out for printing. isVisibleTo asks about the state relative to the window itself.
    setPrinterAnswerer([&](QPrinter& printer) {
        panelHiddenWhilePrinting = !panelButton->isVisibleTo(&g) && g.chart()->isVisibleTo(&g);
        // Output to a PDF file lets the print run without a real printer and leaves something to
        // measure: a missing file would have size 0.
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath("graph.pdf"));
        return true;
    });
    g.findChild<QPushButton*>("cmdPrintGraph")->click();
    EXPECT_TRUE(panelHiddenWhilePrinting);
    EXPECT_TRUE(panelButton->isVisibleTo(&g));
    EXPECT_GT(QFileInfo(dir.filePath("graph.pdf")).size(), 0);
    EXPECT_TRUE(messages().isEmpty());

    setPrinterAnswerer([](QPrinter&) { return false; }); // no printer
    g.findChild<QPushButton*>("cmdPrintGraph")->click();
    // The successful print left no message, so the list holds just this one. The panel must also
    // come back after a refused print.
    EXPECT_EQ(messages(), QStringList{"The form can't be printed."});
    EXPECT_TRUE(panelButton->isVisibleTo(&g));
}

#ifdef CHARTS_TEST_JAPANESE_TEXTS
// Every caption, series name, axis title, the title and the message come from
// the loaded library: in Japanese none of them is English where the library
// has a text of its own ("Q" and "EWT" are the same in every language).
TEST_F(MonthlyGraph, WithTheJapaneseLibraryNoCaptionIsEnglish) {
    ASSERT_TRUE(loadResourceLibraryFile(QStringLiteral(CHARTS_TEST_JAPANESE_TEXTS)));
    // One text as shown, the number of its library entry and its English wording.
    struct Shown {
        QString text;
        int id;
        const char* english;
    };
    // Declared outside the block because the texts are compared after the window is gone. They are
    // held as QString values, not read from the widgets again.
    QList<Shown> shown;
    {
        // Built after the Japanese texts were loaded. The fixture's window already existed before
        // that.
        frmGraph w;
        const ChartModel& chart = w.chart()->model();
        shown << Shown{w.windowTitle(), 6500, "Graph of Results"}
              << Shown{w.findChild<QLabel*>("GRPlotOptionsLabel")->text(), 6501, "Graph Data"};
        const std::pair<const char*, std::pair<int, const char*>> buttons[] = {
            {"cmdAddTitle", {17453, "Add Title"}},
            {"cmdAddLegend", {17454, "Add Legend"}},
            {"cmdPrintGraph", {16357, "Print"}},
            {"Command1", {17455, "Save as Bitmap"}}};
        for (const auto& [name, text] : buttons)
            shown << Shown{w.findChild<QPushButton*>(name)->text(), text.first, text.second};
        // In the order of the series numbers. Each entry is used twice, for the check box and for
        // the series name in the chart.
        const std::pair<int, const char*> series[frmGraph::kSeriesCount] = {{9074, "Q"},
                                                                            {9075, "Power"},
                                                                            {17450, "Borewall Temperature"},
                                                                            {17451, "Fluid Temperature, Tf"},
                                                                            {17452, "Exit WT"},
                                                                            {10000, "EWT"},
                                                                            {9080, "Minimum EWT"},
                                                                            {9081, "Maximum EWT"}};
        for (int i = 0; i < frmGraph::kSeriesCount; ++i) {
            shown << Shown{w.findChild<QCheckBox*>(QStringLiteral("GRGraphCheck_%1").arg(i))->text(),
                           series[i].first, series[i].second}
                  << Shown{chart.series(i).name, series[i].first, series[i].second};
        }
        shown << Shown{chart.yAxis(1).title.text, 9083, "Temperature (F)"}
              << Shown{chart.yAxis(2).name, 2009, "Loads"};
        EXPECT_EQ(chart.xAxis().title.text, GetResourceText(9094) + GetResourceText(9091))
            << "（月） brings its brackets";

        w.findChild<QPushButton*>("cmdAddTitle")->click();
        shown << Shown{chart.title().text, 17456, "Monthly Results"};
        // Refusing the printer is what brings up the message to be compared.
        setPrinterAnswerer([](QPrinter&) { return false; });
        w.findChild<QPushButton*>("cmdPrintGraph")->click();
        // An assertion, because front() on an empty list is undefined.
        ASSERT_EQ(messages().size(), 1);
        shown << Shown{messages().front(), 17457, "The form can't be printed."};
        QString filter;
        // Keeps the filter the dialog was given and answers with an empty name, so no file is
        // written.
        setFileDialogAnswerer([&](const FileDialogCall& c) {
            filter = c.filter;
            return QString();
        });
        w.findChild<QPushButton*>("Command1")->click();
        EXPECT_EQ(qtFilter(filter), GetResourceText(17458) + " (*.bmp);;" + GetResourceText(15000) + " (*)");
    }
    int own = 0;
    // Must run while the Japanese library is still loaded, since GetResourceText looks in the
    // current one.
    for (const Shown& s : shown) {
        EXPECT_EQ(s.text, GetResourceText(s.id)) << s.english;
        if (GetResourceText(s.id) == QLatin1String(s.english)) continue;
        ++own;
        EXPECT_NE(s.text, QLatin1String(s.english));
    }
    // The list has 26 entries: 2 labels, 4 buttons, 16 for the eight series, 2 axis names, the
    // title and the message. Q and EWT account for four, which leaves 22. Without this floor, a
    // library giving English throughout would skip every entry and still pass.
    EXPECT_GE(own, 20);
    ASSERT_TRUE(loadResourceLibraryFile(QStringLiteral(CHARTS_TEST_TEXTS)));
}
#endif

} // namespace
