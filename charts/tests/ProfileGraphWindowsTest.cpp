/*
 * Opens the loads, hybrid and finance windows through their openers and checks what they show,
 * save and report back. A single host links the parts: SetUp points it at the two data sources,
 * the openers receive it, and the tests read the window count and the dialog options from it. For
 * a save, answerSave prepares the option dialog and the file dialog first, then the save command
 * runs and the files are read back from the images folder. Each test closes the windows it opened
 * and doesn't use a window after closing it.
 */
#include "ChartTestSupport.h"
#include "charts/ui/ChartOpeners.h"
#include "charts/ui/frmEcGraphFinance.h"
#include "charts/ui/frmEcGraphLoads.h"

#include <QApplication>
#include <QChart>
#include <QCheckBox>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QImageReader>
#include <QRadioButton>
#include <QToolButton>

using namespace cvn;
using namespace cvn::test;

namespace {

class ProfileGraphs : public ChartTest {
protected:
    // The host keeps only the addresses of the two sources, so both must exist as long as a window
    // may read them. They have to be set before an opener is called.
    void SetUp() override {
        ChartTest::SetUp();
        host.avgBlockSource = &block;
        host.financeSource = &finance;
    }
    // The save option (0 current, 1 all graphs) and the chosen file name.
    void answerSave(int option, const QString& name) {
        answerOptions(option);
        // The name is captured by value because the parameter is gone by the time the dialog asks.
        // The proposed path goes into the fixture for the test to compare.
        setFileDialogAnswerer([this, name](const FileDialogCall& call) {
            proposed = call.initialPath;
            return name;
        });
    }
    QString imagesFolder() const { return joinPath(documentsPath(), "Graph Images"); }

    StandaloneChartHost host;
    AvgBlockSource block;
    FinanceSource finance;
    QString proposed;
};

// Gives an empty format for a missing or unreadable file, so comparing with "jpeg" or "bmp" also
// proves that the file exists.
QByteArray formatOf(const QString& path) {
    QImageReader reader(path);
    return reader.format();
}

} // namespace

TEST_F(ProfileGraphs, TheLoadsGraphOpensWithEveryBoxCheckedAndBothAxes) {
    // Set before the opener runs, so the window fills its chart in metric units from the start.
    host.metric = true;
    frmEcGraphLoads* w = openLoadsGraph(host);
    EXPECT_EQ(w->windowTitle(), "Monthly Loads Profiles");
    const ChartModel& chart = w->ecGraphLoads()->model();
    // An assertion, because the lines below index four series.
    ASSERT_EQ(chart.seriesCount(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(w->GRGraphCheck[i]->isChecked());
        EXPECT_FALSE(chart.series(i).hidden);
    }
    // Both figures rest on 3,412 Btu to the kWh: 34,120,000 / 3,412 = 10,000 kWh, plotted as 10,
    // and 341,200 / 3,412 = 100 kW.
    EXPECT_NEAR(chart.series(0).points.first().y(), 10.0, 1e-12);  // 34,120 kBtu in thousands of kWh
    EXPECT_NEAR(chart.series(3).points.first().y(), 100.0, 1e-12); // 341,200 Btu/h in kW
    EXPECT_FALSE(chart.yAxis(1).hidden);
    EXPECT_FALSE(chart.yAxis(2).hidden);
    EXPECT_FALSE(chart.yAxis(1).soleAxis);
    EXPECT_EQ(w->picHold().size(), 4); // the pictures taken at load
    EXPECT_EQ(w->GRGraphCheck[2]->text(), "Peak Cooling Loads");
    // Placed below the Average Block Loads window: (600 + 3000) / 2 + 1000 twips.
    EXPECT_EQ(w->y(), px(2800));

    // Series 0 and 1 are the ones on axis 1. With both off that axis has nothing to measure, and
    // axis 2 becomes the sole one.
    w->GRGraphCheck[0]->setChecked(false);
    w->GRGraphCheck[1]->setChecked(false);
    EXPECT_TRUE(chart.yAxis(1).hidden);
    EXPECT_TRUE(chart.yAxis(2).soleAxis);
    w->close();
}

TEST_F(ProfileGraphs, SavingAllLoadsGraphsAsJpegWritesFourNumberedFiles) {
    frmEcGraphLoads* w = openLoadsGraph(host);
    // One box is cleared first so that the states differ. Had all four been checked, a save that
    // simply checks every box at its end would pass as well.
    w->GRGraphCheck[1]->setChecked(false);
    // The mixed case of the extension still selects JPEG, and the written files carry it in lower
    // case: Plot.Jpg becomes Plot_001.jpg to Plot_004.jpg.
    answerSave(1, QDir(imagesFolder()).filePath("Plot.Jpg"));
    w->TCSaveCommand->click();
    EXPECT_EQ(proposed, QDir(imagesFolder()).filePath("LoadsGraph01.bmp"));
    for (int i = 1; i <= 4; ++i) {
        // The two zeros are fixed text, so this pattern fits the numbers 1 to 9 only.
        const QString path = QDir(imagesFolder()).filePath(QStringLiteral("Plot_00%1.jpg").arg(i));
        EXPECT_EQ(formatOf(path), "jpeg") << i;
        EXPECT_EQ(QImage(path).size(), w->ecGraphLoads()->size()) << i;
    }
    // The boxes are given back their states.
    const bool expected[4] = {true, false, true, true};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(w->GRGraphCheck[i]->isChecked(), expected[i]);
    // The answer 1 counted for this save alone; afterwards the host's option is back at 0.
    EXPECT_EQ(host.graph2DSaveOption, 0);
    w->close();
}

TEST_F(ProfileGraphs, SavingAllGraphsUnderAnotherNameWritesBitmaps) {
    frmEcGraphLoads* w = openLoadsGraph(host);
    // An extension that is not JPEG is replaced, not kept: Plot.png gives Plot_001.bmp.
    answerSave(1, QDir(imagesFolder()).filePath("Plot.png"));
    w->TCSaveCommand_Click();
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(formatOf(QDir(imagesFolder()).filePath(QStringLiteral("Plot_00%1.bmp").arg(i))), "bmp")
            << i;
    w->close();
}

TEST_F(ProfileGraphs, SavingTheGraphOnShowAsJpegOrBitmap) {
    frmEcGraphLoads* w = openLoadsGraph(host);
    const QString jpeg = QDir(imagesFolder()).filePath("one.JPG");
    // With option 0 the chosen name is used as it stands, without a number and with its upper-case
    // extension.
    answerSave(0, jpeg);
    w->TCSaveCommand_Click();
    EXPECT_EQ(formatOf(jpeg), "jpeg");
    EXPECT_EQ(QImage(jpeg).size(), w->ecGraphLoads()->size());
    const QString bitmap = QDir(imagesFolder()).filePath("one.bmp");
    answerSave(0, bitmap);
    w->TCSaveCommand_Click();
    EXPECT_EQ(formatOf(bitmap), "bmp");
    EXPECT_EQ(QImage(bitmap).size(), w->ecGraphLoads()->size());
    w->close();
}

TEST_F(ProfileGraphs, ACancelledSaveChoiceAsksForNoFile) {
    frmEcGraphLoads* w = openLoadsGraph(host);
    // Print and save use the same dialog class. A print choice other than 0 shows that cancelling
    // the save dialog leaves it alone.
    host.graph2DPrintOption = 1;
    bool asked = false;
    QString caption;
    setOptionDialogAnswerer([&](GraphOptionDialog& d) {
        caption = d.windowTitle();
        d.cmdCancel_Click();
    });
    // Set although it should not be called: a call would turn asked to true and fail the test.
    setFileDialogAnswerer([&](const FileDialogCall&) {
        asked = true;
        return QString();
    });
    w->TCSaveCommand_Click();
    EXPECT_FALSE(asked);
    EXPECT_EQ(caption, "Graph Save Options Dialog");
    EXPECT_EQ(host.graph2DPrintOption, 1);
    EXPECT_EQ(host.graph2DSaveOption, 0);
    EXPECT_FALSE(w->saveFlag());
    w->close();
}

TEST_F(ProfileGraphs, ThePrintAndSaveDialogsShowTheirOwnTexts) {
    frmEcGraphLoads* w = openLoadsGraph(host);
    QStringList seen;
    // Each dialog adds four texts before it is cancelled, so the save and the print command
    // together give the eight compared below, in the order they were run.
    setOptionDialogAnswerer([&](GraphOptionDialog& d) {
        seen << d.windowTitle() << d.frame->title() << d.options[0]->text() << d.options[1]->text();
        d.cmdCancel_Click();
    });
    w->TCSaveCommand_Click();
    w->TCPrintCommand_Click();
    EXPECT_EQ(seen, QStringList({"Graph Save Options Dialog", "2D Graph Saving Options", "Save Current Graph",
                                 "Save All Graphs", "Graph Print Options Dialog", "2D Graph Printing Options",
                                 "Print Current Graph", "Print All Graphs"}));
    w->close();
}

TEST_F(ProfileGraphs, TheHybridGraphShowsTheEightSharesAndKeepsBothAxes) {
    frmEcGraphHybrid* a = openHybridGraph(host);
    // Unlike the finance window, a second opening makes a second window, and the host counts both.
    frmEcGraphHybrid* b = openHybridGraph(host);
    EXPECT_EQ(host.counter, 2);
    EXPECT_EQ(a->windowTitle(), "Hybrid Design Day Loads");
    const ChartModel& chart = a->ecGraphLoads()->model();
    ASSERT_EQ(chart.seriesCount(), 8);
    // The metric switch is not set here, so January's figures are expected unconverted. 34,120 is
    // plotted in thousands as 34.12, and 0.75 of it is 25.59; the peak of 341,200 becomes 341.20,
    // and 0.25 of that is 85.3.
    EXPECT_DOUBLE_EQ(chart.series(0).points.first().y(), 0.75 * 34.12);  // ground share of January's total
    EXPECT_DOUBLE_EQ(chart.series(6).points.first().y(), 0.25 * 341.20); // supplemental peak
    EXPECT_EQ(a->GRGraphCheck[4]->text(), "Hybrid  Total Cooling Loads");
    for (int i = 0; i < 4; ++i)
        a->GRGraphCheck[i]->setChecked(false);
    // Four of the eight boxes are still checked at this point, and both axes are expected to
    // remain.
    EXPECT_FALSE(chart.yAxis(1).hidden);
    EXPECT_FALSE(chart.yAxis(2).hidden);
    a->chkGROption[1]->setChecked(false);
    EXPECT_FALSE(chart.legendShown());
    a->close();
    EXPECT_EQ(host.counter, 1);
    b->close();
    EXPECT_EQ(host.counter, 0);
}

// The visible texts of a chart's scene: the legend's names among them.
QStringList sceneTexts(QChart* chart) {
    // The scene also returns hidden items, hence the visibility tests. Text can sit in either of
    // two Qt classes, neither derived from the other, so each item is cast to both; an item of
    // another kind gives null twice and is passed over.
    QStringList texts;
    for (QGraphicsItem* item : chart->scene()->items())
        if (auto* t = dynamic_cast<QGraphicsSimpleTextItem*>(item);
            t && t->isVisible() && !t->text().isEmpty())
            texts << t->text();
        else if (auto* rich = dynamic_cast<QGraphicsTextItem*>(item); rich && rich->isVisible())
            texts << rich->toPlainText();
    return texts;
}

TEST_F(ProfileGraphs, TheHybridLegendShowsEveryNameWholeBesideThePlot) {
    frmEcGraphHybrid* w = openHybridGraph(host);
    w->show();
    ChartControl* control = w->ecGraphLoads();
    QChart* chart = control->chart();
    // Lets the pending show and layout events run. Before that the positions read below would not
    // be the ones on screen.
    QApplication::processEvents();
    const QStringList texts = sceneTexts(chart);
    for (const QString& text : texts) {
        // A shortened name would end in three dots or in the single ellipsis character, so both
        // are looked for.
        EXPECT_FALSE(text.contains(QStringLiteral("...")) || text.contains(QChar(0x2026)))
            << text.toStdString();
    }
    // The text rectangles are in scene coordinates, so the plot and the whole chart are mapped
    // there too before they are compared.
    const QRectF plot = chart->mapRectToScene(chart->plotArea());
    const QRectF whole = chart->mapRectToScene(chart->rect());
    for (int s = 0; s < 8; ++s) {
        const QString name = control->model().series(s).name;
        // Without this a name absent from the scene would let the loop below pass without making
        // one check.
        ASSERT_TRUE(texts.contains(name)) << name.toStdString();
        for (QGraphicsItem* item : chart->scene()->items()) {
            auto* t = dynamic_cast<QGraphicsSimpleTextItem*>(item);
            if (!t || t->text() != name || !t->isVisible()) continue;
            const QRectF r = t->sceneBoundingRect();
            EXPECT_TRUE(whole.contains(r)) << name.toStdString();
            EXPECT_FALSE(plot.intersects(r)) << name.toStdString();
        }
    }
    // Hiding a share takes its name out of the legend; hiding the legend takes all.
    w->GRGraphCheck[0]->setChecked(false);
    // The list taken earlier is a snapshot, so the scene has to be read again after each change.
    EXPECT_FALSE(sceneTexts(control->chart()).contains(control->model().series(0).name));
    EXPECT_TRUE(sceneTexts(control->chart()).contains(control->model().series(1).name));
    w->chkGROption[1]->setChecked(false);
    // Series 1 still has its box checked, so its name can only have gone with the legend.
    EXPECT_FALSE(sceneTexts(control->chart()).contains(control->model().series(1).name));
    w->close();
}

TEST_F(ProfileGraphs, SavingAllHybridGraphsWritesEightFiles) {
    frmEcGraphHybrid* w = openHybridGraph(host);
    // The number is added after the whole base name, even one ending in digits: LoadsGraph01
    // becomes LoadsGraph01_001. There is one file for each of the eight series.
    answerSave(1, QDir(imagesFolder()).filePath("LoadsGraph01.bmp"));
    w->TCSaveCommand_Click();
    for (int i = 1; i <= 8; ++i)
        EXPECT_TRUE(
            QFile::exists(QDir(imagesFolder()).filePath(QStringLiteral("LoadsGraph01_00%1.bmp").arg(i))));
    w->close();
}

TEST_F(ProfileGraphs, TheFinanceGraphOpensOnceWithTheAnnualGraph) {
    frmEcGraphFinance* w = openFinanceGraph(host);
    // A second opening hands back the window already there, and the count stays at 1.
    EXPECT_EQ(openFinanceGraph(host), w);
    EXPECT_EQ(host.counter, 1);
    EXPECT_EQ(w->windowTitle(), "Finance Graph");
    EXPECT_EQ(w->currentGraphType(), 1);
    EXPECT_TRUE(w->optGraphType[1]->isChecked());
    const ChartModel& chart = w->ecGraphFinance()->model();
    EXPECT_EQ(chart.title().text, "Annual Data - Variable Costs");
    EXPECT_EQ(chart.series(1).name, "Conv-2");
    EXPECT_EQ(chart.yAxis(1).maximum, 25); // 1.15 x 24 = 27.6
    EXPECT_EQ(w->picHold().size(), 4);

    // The index of the option button is the graph type itself, and types count from 1. The model
    // reference taken above shows the new graph after the click.
    w->optGraphType[2]->click();
    EXPECT_EQ(w->currentGraphType(), 2);
    EXPECT_EQ(chart.title().text, "Total Cost and Emissions Savings");
    EXPECT_EQ(chart.yAxis(2).title.text, "CO2 (tons)");
    w->close();
    EXPECT_EQ(host.counter, 0);
    EXPECT_FALSE(host.windowExists(ChartWindowKind::FinanceGraph));
}

TEST_F(ProfileGraphs, SavingAllFinanceGraphsShowsEachTypeAndEndsWithTheChosenOne) {
    frmEcGraphFinance* w = openFinanceGraph(host);
    // Type 3 is neither the type shown at opening, 1, nor the last one saved, 4. Ending on 3
    // therefore proves that the choice was restored.
    w->optGraphType[3]->click();
    answerSave(1, QDir(imagesFolder()).filePath("FinanceGraph01.bmp"));
    w->SaveCommand_Click();
    EXPECT_EQ(proposed, QDir(imagesFolder()).filePath("FinanceGraph01.bmp"));
    for (int i = 1; i <= 4; ++i)
        EXPECT_TRUE(
            QFile::exists(QDir(imagesFolder()).filePath(QStringLiteral("FinanceGraph01_00%1.bmp").arg(i))));
    EXPECT_EQ(w->currentGraphType(), 3);
    EXPECT_TRUE(w->optGraphType[3]->isChecked());
    EXPECT_EQ(w->ecGraphFinance()->model().title().text, "Lifecycle Data - Fixed Costs");
    w->close();
}
