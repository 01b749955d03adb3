#include "borehole/core/GridFiles.h"
#include "common/core/Folders.h"
#include "common/core/Resources.h"
#include "common/core/TextFile.h"
#include "common/tests/RuleCoverage.h"
#include "common/ui/FileDialogs.h"
#include "common/ui/MessageBox.h"
#include "tools/ui/frmGridBuilder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTreeWidget>
#include <array>
#include <functional>
#include <gtest/gtest.h>

using namespace cvn;
using namespace cvn::tools;

namespace {

// What the file at `path` holds (nothing when there is none).
QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class GridBuilderWindow : public ::testing::Test {
protected:
    void SetUp() override {
        if (loadResourceLibrary(1033) == 0) GTEST_SKIP() << "the English language library is not built";
        clearMsgBoxLog();
        setMsgBoxAnswerer([this](const MsgBoxCall&) { return answer; });
        setFileDialogAnswerer([this](const FileDialogCall& call) {
            dialogs.push_back(call);
            return chosenPath;
        });
    }
    void TearDown() override {
        setMsgBoxAnswerer({});
        setFileDialogAnswerer({});
    }
    template <typename T = QLineEdit> static T* find(QWidget& w, const QString& name) {
        auto* c = w.findChild<T*>(name);
        EXPECT_NE(c, nullptr) << name.toStdString();
        return c;
    }
    static QLineEdit* box(QWidget& w, const char* name, int i) {
        return find(w, QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(i));
    }
    static void type(QLineEdit* e, const QString& text) { e->setText(text); }
    static void leave(QLineEdit* e) {
        QFocusEvent out(QEvent::FocusOut);
        QCoreApplication::sendEvent(e, &out);
    }
    static QStringList rows(QWidget& w) {
        QStringList out;
        auto* list = w.findChild<QListWidget*>(QStringLiteral("lstGrid"));
        for (int i = 0; i < list->count(); ++i)
            out << list->item(i)->text();
        return out;
    }
    static void choosePattern(QWidget& w, int index) {
        w.findChild<QComboBox*>(QStringLiteral("cbxAutoBuild"))->setCurrentIndex(index);
    }
    static QStringList lastMessages(int n) {
        QStringList out;
        const auto& log = msgBoxLog();
        for (qsizetype i = std::max<qsizetype>(0, log.size() - n); i < log.size(); ++i)
            out << log[i].text;
        return out;
    }
    int answer = vbOK;
    QString chosenPath;
    std::vector<FileDialogCall> dialogs;
};

TEST_F(GridBuilderWindow, OpensEmptyWithThePatternNoneDefaults) {
    frmGridBuilder w;
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Grid Builder"));
    EXPECT_TRUE(rows(w).isEmpty());
    EXPECT_EQ(box(w, "txtGridCoordinates", 0)->text(), QStringLiteral("0.00"));
    EXPECT_EQ(box(w, "txtGridCoordinates", 1)->text(), QStringLiteral("0.00"));
    EXPECT_EQ(box(w, "txtGroup", 0)->text(), QStringLiteral("1"));
    EXPECT_EQ(box(w, "txtGroup", 1)->text(), QStringLiteral("1"));
    EXPECT_EQ(box(w, "txtCount", 0)->text(), QStringLiteral("2"));
    EXPECT_EQ(box(w, "txtDistance", 0)->text(), QStringLiteral("15.00"));
    EXPECT_EQ(box(w, "txtOffset", 0)->text(), QStringLiteral("0.00"));
    EXPECT_TRUE(find(w, QStringLiteral("txtGridFile"))->text().isEmpty());
    EXPECT_FALSE(find<QPushButton>(w, QStringLiteral("cmdGridPoint_1"))->isEnabled());
    EXPECT_FALSE(find<QPushButton>(w, QStringLiteral("cmdAutoBuild"))->isEnabled());
    EXPECT_EQ(find<QComboBox>(w, QStringLiteral("cbxAutoBuild"))->itemText(2),
              QStringLiteral("Hollow Square (L,U,...)"));
}

TEST_F(GridBuilderWindow, ListsPointsInTheUnitShownAndEditsTheSelectedOne) {
    frmGridBuilder w;
    find<QPushButton>(w, QStringLiteral("cmdGridPoint_0"))->click();
    ASSERT_EQ(w.pointCount(), 1);
    EXPECT_EQ(w.selectedPoint(), 1);
    EXPECT_TRUE(find<QPushButton>(w, QStringLiteral("cmdGridPoint_1"))->isEnabled());
    type(box(w, "txtGridCoordinates", 0), QStringLiteral("10"));
    type(box(w, "txtGridCoordinates", 1), QStringLiteral("20"));
    leave(box(w, "txtGridCoordinates", 1));
    EXPECT_EQ(rows(w), (QStringList{QStringLiteral("Point\tX (ft)\tY (ft)\tGroup"), QString(),
                                    QStringLiteral("  1:\t10.00\t20.00\t1")}));
    // Metric shows 10 ft as 3.05 m and stores nothing.
    w.MetricCheck()->setChecked(true);
    EXPECT_EQ(rows(w)[0], QStringLiteral("Point\tX (m)\tY (m)\tGroup"));
    EXPECT_EQ(rows(w)[2], QStringLiteral("  1:\t3.05\t6.10\t1"));
    EXPECT_EQ(w.gridPoints()[0].x, 10.0);
    EXPECT_EQ(w.selectedPoint(), 1);
    // 3.048 m typed is 10 ft; letters store 0.
    type(box(w, "txtGridCoordinates", 1), QStringLiteral("3.048"));
    EXPECT_DOUBLE_EQ(w.gridPoints()[0].y, 10.0);
    type(box(w, "txtGridCoordinates", 0), QStringLiteral("abc"));
    EXPECT_EQ(w.gridPoints()[0].x, 0.0);

    // A negative group becomes 1; 0 stays until the box is left; the next "+" uses the group shown.
    type(box(w, "txtGroup", 0), QStringLiteral("-5"));
    EXPECT_EQ(w.gridPoints()[0].group, 1);
    EXPECT_EQ(box(w, "txtGroup", 0)->text(), QStringLiteral("1"));
    type(box(w, "txtGroup", 0), QStringLiteral("3"));
    find<QPushButton>(w, QStringLiteral("cmdGridPoint_0"))->click();
    EXPECT_EQ(w.gridPoints()[1].group, 3);
    type(box(w, "txtGroup", 0), QStringLiteral("0"));
    EXPECT_EQ(w.gridPoints()[1].group, 0);
    leave(box(w, "txtGroup", 0));
    EXPECT_EQ(w.gridPoints()[1].group, 1);
}

TEST_F(GridBuilderWindow, PlusMinusAndDeleteAllFollowTheSelection) {
    frmGridBuilder w;
    auto* plus = find<QPushButton>(w, QStringLiteral("cmdGridPoint_0"));
    auto* minus = find<QPushButton>(w, QStringLiteral("cmdGridPoint_1"));
    auto* list = find<QListWidget>(w, QStringLiteral("lstGrid"));
    for (int i = 0; i < 3; ++i)
        plus->click();
    // Points 1 to 3 numbered 1, 2, 3; select point 1 and add: the new point 2 has number 4.
    list->setCurrentRow(2);
    plus->click();
    ASSERT_EQ(w.pointCount(), 4);
    EXPECT_EQ(w.gridPoints()[1].ID, 4);
    EXPECT_EQ(w.selectedPoint(), 2);
    EXPECT_EQ(list->currentRow(), 3);
    // Remove point 1: the new point 1 is selected.
    list->setCurrentRow(2);
    minus->click();
    EXPECT_EQ(w.pointCount(), 3);
    EXPECT_EQ(w.selectedPoint(), 1);
    EXPECT_EQ(list->currentRow(), 2);
    // The header row disables the point boxes.
    list->setCurrentRow(0);
    EXPECT_FALSE(box(w, "txtGridCoordinates", 0)->isEnabled());
    EXPECT_TRUE(list->selectedItems().isEmpty());
    // Delete all answered No keeps the points, Yes clears them.
    answer = vbNo;
    find<QPushButton>(w, QStringLiteral("cmdGridPoint_2"))->click();
    EXPECT_EQ(w.pointCount(), 3);
    EXPECT_EQ(lastMessages(1), QStringList{QStringLiteral("Delete All?")});
    answer = vbYes;
    find<QPushButton>(w, QStringLiteral("cmdGridPoint_2"))->click();
    EXPECT_EQ(w.pointCount(), 0);
    EXPECT_FALSE(minus->isEnabled());
    EXPECT_TRUE(rows(w).isEmpty());
}

// The X, Y and point group boxes change the chosen point: while there is
// none (a new window, the last point removed, all deleted, the header row
// clicked) they take no entry, and they take one again as soon as a point
// is chosen (added, clicked, opened from a file).
TEST_F(GridBuilderWindow, ThePointBoxesTakeNoEntryWithoutAPoint) {
    frmGridBuilder w;
    auto* plus = find<QPushButton>(w, QStringLiteral("cmdGridPoint_0"));
    auto* minus = find<QPushButton>(w, QStringLiteral("cmdGridPoint_1"));
    auto* list = find<QListWidget>(w, QStringLiteral("lstGrid"));
    const std::array<QLineEdit*, 3> boxes{box(w, "txtGridCoordinates", 0), box(w, "txtGridCoordinates", 1),
                                          box(w, "txtGroup", 0)};
    const auto takeEntries = [&](const char* when) {
        int enabled = 0;
        for (QLineEdit* e : boxes)
            enabled += e->isEnabled();
        EXPECT_TRUE(enabled == 0 || enabled == 3) << when << ": the boxes differ";
        return enabled == 3;
    };
    EXPECT_FALSE(takeEntries("new"));
    plus->click();
    EXPECT_TRUE(takeEntries("a point added"));
    list->setCurrentRow(0);
    EXPECT_FALSE(takeEntries("the header clicked"));
    list->setCurrentRow(2);
    EXPECT_TRUE(takeEntries("the point clicked"));
    minus->click();
    ASSERT_EQ(w.pointCount(), 0);
    EXPECT_FALSE(takeEntries("the last point removed"));
    plus->click();
    plus->click();
    answer = vbYes;
    find<QPushButton>(w, QStringLiteral("cmdGridPoint_2"))->click();
    ASSERT_EQ(w.pointCount(), 0);
    EXPECT_FALSE(takeEntries("all deleted"));
    // The group the next "+" gives, shown while the boxes are off, is the one it gives.
    plus->click();
    EXPECT_EQ(QString::number(w.gridPoints()[0].group), boxes[2]->text());

    // A file opened: its first point chosen.
    chosenPath = gridFilesFolder(true) + QStringLiteral("/one point.txt");
    ASSERT_TRUE(w.cmdSaveFile_Click());
    frmGridBuilder opened;
    EXPECT_FALSE(box(opened, "txtGridCoordinates", 0)->isEnabled());
    ASSERT_TRUE(opened.openGridFile(chosenPath));
    for (const char* name : {"txtGridCoordinates", "txtGroup"})
        EXPECT_TRUE(box(opened, name, 0)->isEnabled()) << name;
    EXPECT_TRUE(box(opened, "txtGridCoordinates", 1)->isEnabled());
}

TEST_F(GridBuilderWindow, BuildsPatternsAndRefusesRepeats) {
    frmGridBuilder w;
    choosePattern(w, 1);
    EXPECT_EQ(find<QLabel>(w, QStringLiteral("lblAutoBuild_3"))->text(), QStringLiteral("Columns (X) :"));
    find<QPushButton>(w, QStringLiteral("cmdAutoBuild"))->click();
    ASSERT_EQ(w.pointCount(), 4);
    EXPECT_EQ(w.selectedPoint(), 1);
    EXPECT_EQ(rows(w)[5], QStringLiteral("  4:\t15.00\t15.00\t1"));
    find<QPushButton>(w, QStringLiteral("cmdAutoBuild"))->click();
    EXPECT_EQ(lastMessages(1), QStringList{QStringLiteral("Repeat point detected. Build aborted.")});
    EXPECT_EQ(w.pointCount(), 4);

    // Counts: cleared shows 1, 2.5 stores 2, 3.5 stores 4; a negative pitch becomes 0.
    type(box(w, "txtCount", 0), QString());
    EXPECT_EQ(box(w, "txtCount", 0)->text(), QStringLiteral("1"));
    type(box(w, "txtCount", 0), QStringLiteral("2.5"));
    EXPECT_EQ(w.autoBuildParameters().count[0], 2);
    type(box(w, "txtCount", 0), QStringLiteral("3.5"));
    EXPECT_EQ(w.autoBuildParameters().count[0], 4);
    type(box(w, "txtDistance", 1), QStringLiteral("-3"));
    EXPECT_EQ(w.autoBuildParameters().distance[1], 0.0);
    EXPECT_EQ(box(w, "txtDistance", 1)->text(), QStringLiteral("0.0"));

    // Changing the pattern reloads counts and distances and keeps offsets and group.
    type(box(w, "txtOffset", 0), QStringLiteral("7"));
    choosePattern(w, 2);
    EXPECT_EQ(w.autoBuildParameters().count[0], 2);
    EXPECT_EQ(w.autoBuildParameters().distance[1], 15.0);
    EXPECT_EQ(w.autoBuildParameters().offset[0], 7.0);
    EXPECT_TRUE(find<QCheckBox>(w, QStringLiteral("chkSides_0"))->isVisibleTo(&w));
    choosePattern(w, 3);
    EXPECT_EQ(box(w, "txtCount", 0)->text(), QStringLiteral("10"));
    EXPECT_EQ(find<QLabel>(w, QStringLiteral("lblAutoBuild_3"))->text(), QStringLiteral("Radius (ft):"));
}

TEST_F(GridBuilderWindow, MetricPitchesStoreFeetAndAnAngleStaysInDegrees) {
    frmGridBuilder w;
    w.MetricCheck()->setChecked(true);
    choosePattern(w, 1);
    // The default 15 ft is shown as 15 x 0.3048 = 4.572 m, with the
    // coordinates' two decimals, and stays 15 ft.
    EXPECT_EQ(box(w, "txtDistance", 0)->text(), QStringLiteral("4.57"));
    EXPECT_EQ(w.autoBuildParameters().distance[0], 15.0);
    type(box(w, "txtDistance", 0), QStringLiteral("3.048"));
    EXPECT_DOUBLE_EQ(w.autoBuildParameters().distance[0], 10.0);
    choosePattern(w, 3);
    type(box(w, "txtDistance", 1), QStringLiteral("90"));
    EXPECT_EQ(w.autoBuildParameters().distance[1], 90.0);
    type(box(w, "txtCount", 0), QStringLiteral("1"));
    find<QPushButton>(w, QStringLiteral("cmdAutoBuild"))->click();
    ASSERT_EQ(w.pointCount(), 1);
    EXPECT_NEAR(w.gridPoints()[0].x, 15.0, 1e-9);
}

TEST_F(GridBuilderWindow, SavesOpensAndKeepsThePointsWhenAnOpenFails) {
    frmGridBuilder w;
    choosePattern(w, 1);
    find<QPushButton>(w, QStringLiteral("cmdAutoBuild"))->click();
    const QString folder = gridFilesFolder(true);
    QDir().mkpath(folder + QStringLiteral("/Site A"));
    chosenPath = folder + QStringLiteral("/Site A/field.txt");
    ASSERT_TRUE(w.cmdSaveFile_Click());
    ASSERT_FALSE(dialogs.empty());
    EXPECT_TRUE(dialogs.back().initialPath.endsWith(QStringLiteral("Grid Files/Untitled.txt")));
    EXPECT_EQ(w.saveFileName(), QStringLiteral("field.txt"));
    EXPECT_EQ(w.saveFolder(), QStringLiteral("Grid Files/Site A"));
    // The borehole window finds the file by its path from the Grid Files folder.
    EXPECT_EQ(w.gridFile(), QStringLiteral("Site A/field.txt"));
    const QStringList written = readTextLines(chosenPath);
    ASSERT_EQ(written.size(), 8);
    EXPECT_EQ(written[3], QStringLiteral("English"));
    EXPECT_EQ(written[7], QStringLiteral("15.00,15.00,1,4"));
    // The next save starts where the last one went.
    chosenPath.clear();
    EXPECT_FALSE(w.cmdSaveFile_Click());
    EXPECT_TRUE(dialogs.back().initialPath.endsWith(QStringLiteral("Grid Files/Site A/field.txt")));

    // A file outside the Grid Files folder: message, points kept.
    QFile outside(QDir(documentsPath()).filePath(QStringLiteral("other.txt")));
    ASSERT_TRUE(outside.open(QIODevice::WriteOnly));
    outside.write("English\r\n1,1\r\n");
    outside.close();
    chosenPath = outside.fileName();
    w.cmdOpenFile_Click();
    EXPECT_EQ(lastMessages(1), QStringList{QStringLiteral("Must select from the 'Grid Files' directory.")});
    EXPECT_EQ(w.pointCount(), 4);

    // A unit error: one message naming the file and the line; the points and
    // the file in use stay.
    const QString bad = folder + QStringLiteral("/bad.txt");
    QFile f(bad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("Feet\r\n1,1\r\n");
    f.close();
    chosenPath = bad;
    w.cmdOpenFile_Click();
    EXPECT_EQ(lastMessages(1), (QStringList{QStringLiteral("The file \"bad.txt\" was not opened: line 1: The "
                                                           "unit line must be English or Metric.")}));
    EXPECT_EQ(w.pointCount(), 4);
    EXPECT_EQ(w.gridFile(), QStringLiteral("Site A/field.txt"));

    // A good file in a subfolder replaces the points and selects the first.
    const QString good = folder + QStringLiteral("/Site A/two.txt");
    QFile g(good);
    ASSERT_TRUE(g.open(QIODevice::WriteOnly));
    g.write("English\r\n0,0\r\n20,0\r\n");
    g.close();
    chosenPath = good;
    w.cmdOpenFile_Click();
    EXPECT_EQ(w.pointCount(), 2);
    EXPECT_EQ(w.selectedPoint(), 1);
    EXPECT_EQ(find(w, QStringLiteral("txtGridFile"))->text(), QStringLiteral("Site A/two.txt"));
    EXPECT_EQ(w.saveFileName(), QStringLiteral("field.txt"));
}

TEST_F(GridBuilderWindow, ASaveThatCouldNotBeOpenedAgainWritesNothingAndSaysWhy) {
    frmGridBuilder w;
    // Two boreholes 0.004 ft apart: distinct as read, one position once
    // written with two decimals.
    const QString close = gridFilesFolder(true) + QStringLiteral("/close.txt");
    QFile f(close);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("English\r\n0,0\r\n0.004,0\r\n");
    f.close();
    chosenPath = close;
    w.cmdOpenFile_Click();
    ASSERT_EQ(w.pointCount(), 2);
    const QString target = gridFilesFolder(true) + QStringLiteral("/saved.txt");
    chosenPath = target;
    const size_t dialogsBefore = dialogs.size();
    EXPECT_FALSE(w.cmdSaveFile_Click());
    EXPECT_EQ(dialogs.size(), dialogsBefore); // refused before a name is asked for
    EXPECT_FALSE(QFile::exists(target));
    ASSERT_EQ(lastMessages(1).size(), 1);
    const QString message = lastMessages(1)[0];
    EXPECT_TRUE(message.startsWith(QStringLiteral("The grid was not saved"))) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("line 6"))) << message.toStdString();
    EXPECT_EQ(w.pointCount(), 2);
    EXPECT_TRUE(w.saveFileName().isEmpty());
}

TEST_F(GridBuilderWindow, ExportChecksPointsThenFileThenHandsOverMetres) {
    frmGridBuilder w;
    std::vector<GridHandOver> handed;
    w.cmdExportGrid_Click();
    EXPECT_EQ(lastMessages(1), QStringList{QStringLiteral("No grid points to export.")});
    find<QPushButton>(w, QStringLiteral("cmdGridPoint_0"))->click();
    type(box(w, "txtGridCoordinates", 0), QStringLiteral("10"));
    type(box(w, "txtGridCoordinates", 1), QStringLiteral("20"));
    w.cmdExportGrid_Click();
    EXPECT_EQ(lastMessages(1),
              QStringList{QStringLiteral("You must save your grid file before exporting the data.")});
    chosenPath = gridFilesFolder(true) + QStringLiteral("/one.txt");
    ASSERT_TRUE(w.cmdSaveFile_Click());
    w.cmdExportGrid_Click();
    EXPECT_EQ(lastMessages(1), QStringList{QStringLiteral("No Design modules available for export.")});
    w.exportGrid = [&handed](const GridHandOver& h) { handed.push_back(h); };
    w.MetricCheck()->setChecked(true); // metres leave whatever the unit shown
    w.cmdExportGrid_Click();
    ASSERT_EQ(handed.size(), 1u);
    EXPECT_EQ(handed[0].gridFile, QStringLiteral("one.txt"));
    ASSERT_EQ(handed[0].metres.size(), 1u);
    EXPECT_DOUBLE_EQ(handed[0].metres[0][0], 3.048);
    EXPECT_DOUBLE_EQ(handed[0].metres[0][1], 6.096);
}

// Closing asks exactly when points would be lost: points that no file holds
// (never saved, or changed since the last save or open). The Close button and
// the title bar (a close event) ask alike; Cancel, or a save that did not
// happen, keeps the window and its points.
TEST_F(GridBuilderWindow, CloseAsksExactlyWhenPointsWouldBeLost) {
    const QString question = QStringLiteral("Would you like to save your Grid file?");
    // Each new point 10 ft east of the one before.
    auto addPoint = [&](frmGridBuilder& w) {
        find<QPushButton>(w, QStringLiteral("cmdGridPoint_0"))->click();
        type(box(w, "txtGridCoordinates", 0), QString::number(10 * w.pointCount()));
    };
    auto save = [&](frmGridBuilder& w) {
        chosenPath = gridFilesFolder(true) + QStringLiteral("/keep.txt");
        ASSERT_TRUE(w.cmdSaveFile_Click()) << lastMessages(2).join(" | ").toStdString();
        chosenPath.clear();
    };
    struct State {
        const char* what;
        std::function<void(frmGridBuilder&)> make;
        bool asks;
        bool hasFile = false; // Yes saves to it, with no dialog
    };
    const std::vector<State> states{
        {"fresh, no points", [](frmGridBuilder&) {}, false},
        {"two points, no file", [&](frmGridBuilder& w) { addPoint(w), addPoint(w); }, true},
        {"points just saved", [&](frmGridBuilder& w) { addPoint(w), save(w); }, false, true},
        {"a point added after the save", [&](frmGridBuilder& w) { addPoint(w), save(w), addPoint(w); }, true,
         true},
        {"the saved file opened again",
         [&](frmGridBuilder& w) {
             addPoint(w), addPoint(w), save(w);
             chosenPath = gridFilesFolder(true) + QStringLiteral("/keep.txt");
             w.cmdOpenFile_Click();
             chosenPath.clear();
         },
         false, true},
        {"a moved point",
         [&](frmGridBuilder& w) {
             addPoint(w), save(w), type(box(w, "txtGridCoordinates", 0), QStringLiteral("7"));
         },
         true, true},
    };
    struct Way {
        const char* what;
        std::function<void(frmGridBuilder&)> close;
    };
    const std::vector<Way> ways{
        {"Close button", [](frmGridBuilder& w) { w.cmdGridBuilder_Click(0); }},
        {"title bar", [](frmGridBuilder& w) { w.close(); }},
    };
    for (const State& state : states)
        for (const Way& way : ways)
            for (int given : {vbCancel, vbNo, vbYes}) {
                const std::string where =
                    std::string(state.what) + ", " + way.what + ", answer " + std::to_string(given);
                const QString file = gridFilesFolder(true) + QStringLiteral("/keep.txt");
                QFile::remove(file);
                QPointer<frmGridBuilder> w = new frmGridBuilder;
                w->show();
                state.make(*w);
                const int points = w->pointCount();
                const QByteArray before = fileBytes(file);
                clearMsgBoxLog();
                answer = given;
                chosenPath.clear(); // Yes without a file leads to a save dialog that is cancelled
                way.close(*w);
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                const bool asked = !lastMessages(5).filter(question).isEmpty();
                EXPECT_EQ(asked, state.asks) << where;
                EXPECT_EQ(lastMessages(5).size(), asked ? 1 : 0)
                    << where << " " << lastMessages(5).join(" | ").toStdString();
                const bool kept = state.asks && (given == vbCancel || (given == vbYes && !state.hasFile));
                EXPECT_EQ(!w.isNull(), kept) << where;
                // Yes writes the points to the file they belong to.
                if (state.asks && given == vbYes && state.hasFile)
                    EXPECT_NE(fileBytes(file), before) << where;
                else
                    EXPECT_EQ(fileBytes(file), before) << where;
                if (w) {
                    EXPECT_EQ(w->pointCount(), points) << where;
                    delete w.data();
                }
            }
}

TEST_F(GridBuilderWindow, ReviewListShowsOneDecimalAndEveryClickReversesTheOrder) {
    frmGridBuilder w;
    choosePattern(w, 1);
    find<QPushButton>(w, QStringLiteral("cmdAutoBuild"))->click();
    find<QPushButton>(w, QStringLiteral("cmdReview"))->click();
    auto* review = find<QTreeWidget>(w, QStringLiteral("lsvGrid"));
    ASSERT_EQ(review->topLevelItemCount(), 4);
    EXPECT_EQ(review->topLevelItem(1)->text(1), QStringLiteral("15.0"));
    EXPECT_FALSE(find<QPushButton>(w, QStringLiteral("cmdGridPoint_0"))->isEnabled());
    w.lsvGrid_ColumnClick(0);
    const QString first = review->topLevelItem(0)->text(0);
    w.lsvGrid_ColumnClick(0);
    EXPECT_NE(review->topLevelItem(0)->text(0), first);
    find<QPushButton>(w, QStringLiteral("cmdReview"))->click();
    EXPECT_TRUE(find<QPushButton>(w, QStringLiteral("cmdGridPoint_0"))->isEnabled());
}

// A typed value its rule refuses is said on leaving, naming the input by
// the caption it has for the chosen pattern; what the rule takes says
// nothing. The window's own steps still decide what is held.
TEST_F(GridBuilderWindow, RefusedEntriesAreNamedByTheirCaption) {
    frmGridBuilder w;
    choosePattern(w, 1); // rectangular grid
    struct Case {
        const char* box;
        int index;
        const char* typed;
        const char* named; // nullptr: nothing said
    };
    const Case cases[] = {
        {"txtCount", 0, "0", "Columns (X): Number"}, {"txtCount", 1, "3", nullptr},
        {"txtDistance", 1, "-5", "Rows (Y): Pitch"}, {"txtDistance", 0, "20", nullptr},
        {"txtOffset", 0, "200000", "Offset X"},      {"txtGroup", 1, "0", "Group"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " <- " + c.typed);
        clearMsgBoxLog();
        QLineEdit* e = box(w, c.box, c.index);
        type(e, QString::fromLatin1(c.typed));
        emit e->textEdited(QString::fromLatin1(c.typed)); // as typing does
        leave(e);
        const QString wrong = coverage::saidOtherThan(c.named);
        EXPECT_TRUE(wrong.isEmpty()) << wrong.toStdString();
    }
    choosePattern(w, 3); // circle: the second distance is the offset angle
    clearMsgBoxLog();
    QLineEdit* angle = box(w, "txtDistance", 1);
    type(angle, QStringLiteral("-1"));
    emit angle->textEdited(QStringLiteral("-1"));
    leave(angle);
    ASSERT_FALSE(msgBoxLog().isEmpty());
    EXPECT_TRUE(msgBoxLog().front().text.startsWith(QStringLiteral("Offset Angle (deg)")))
        << msgBoxLog().front().text.toStdString();
}

} // namespace
