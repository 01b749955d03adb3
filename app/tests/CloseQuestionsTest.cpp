// A question only where something would be lost, and one writer per file,
// through the real windows: a saved design opened again and calculated to
// the same results quits without a question, over every design kind; a
// refused run marks nothing; unsaved loads are saved to the zone file the
// loads window names, with no Save As box; every window with a file asks
// nothing when it holds what its file holds, and asks once its file was
// deleted, moved or written over by another program; and a design, zone,
// piping, finance, builder, conductivity, grid or heat pump series file another
// running program holds is opened only read-only and never saved over,
// naming where, until that program is gone (a claim a killed program left
// included), while a claim that cannot be proven alive is named and may be
// taken over.

#include "DesignWindowsFixture.h"
#include "MainMenuItems.h"

#include "app/ui/PipingWindows.h"
#include "builder/ui/frmPipingSystemBuilder.h"
#include "common/core/FileClaim.h"
#include "common/core/Resources.h"
#include "common/tests/ClaimHolderProcess.h"
#include "conductivity/ui/frmConductivity.h"
#include "designframe/ui/DesignFrame.h"
#include "engineering/core/FluidEntry.h"
#include "finance/ui/frmFinance.h"
#include "heatpumps/core/PumpCatalogueFiles.h"
#include "heatpumps/ui/frmHPEdit.h"
#include "piping/ui/frmPiping.h"
#include "tools/ui/frmGridBuilder.h"

#include <QComboBox>
#include <QFileInfo>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <functional>
#include <map>

using namespace cvn;
using namespace cvn::app::test;
using cvn::test::ClaimHolderProcess;

namespace {

struct QuestionsAtClose : DesignWindows {
    // A design of the kind linked to an Average Block Loads window whose
    // loads are saved, calculated (after `first`), saved, the windows closed
    // and the design file opened again: the design, its zone file in the
    // loads window again. What both files held then is kept.
    QWidget* reopened(const DesignKindItem& k, const QString& name,
                      const std::function<void(QWidget*)>& first = {}) {
        const QString tag = name + QLatin1Char(' ') + QLatin1String(k.newItem);
        QWidget* block = blockWithLoads(41000);
        L(block)->setInletTemp(1, 38); // below the winter water of a surface water design
        zoneFile = documentsFolder() + QLatin1Char('/') + tag + QStringLiteral(".zon");
        click(block, "LOSaveCommand");
        QWidget* design = newDesign(k);
        link(design);
        if (first) first(design);
        calculate(design);
        EXPECT_EQ(D(design)->resultsState(), ResultsState::Current) << messages.join('|').toStdString();
        saveDesignAs(design, documentsFolder() + QLatin1Char('/') + tag + QStringLiteral(".cvn"));
        EXPECT_TRUE(QFile::exists(designFile) && QFile::exists(zoneFile));
        closeAll();
        EXPECT_EQ(w->registry().windowCounter, 0);
        messages.clear();
        QWidget* again = openDesignFile(designFile);
        EXPECT_TRUE(D(again) && D(again)->FileName() == QFileInfo(designFile).fileName());
        EXPECT_EQ(D(again)->resultsState(), ResultsState::Current);
        savedDesign = bytes(designFile);
        savedZones = bytes(zoneFile);
        return again;
    }
    QWidget* loadsWindow() const {
        for (QMdiSubWindow* sub : w->mdiArea()->subWindowList())
            if (L(sub->widget())) return sub->widget();
        return nullptr;
    }
    // File > Exit, every question answered Yes.
    bool quitSayingYes() {
        questions.clear();
        dialogs = 0;
        yesTo = {QString()};
        const bool closed = w->close();
        QApplication::processEvents();
        yesTo.clear();
        return closed;
    }
    // A zone file of the oldest layout (1.0), written at <documents>/<name>:
    // zone records alone, without a loop flow, inlet temperatures or monthly
    // loads. Its one zone's heat pump was rated at 36 kBtu/h cooling and
    // 30 kBtu/h heating, numbers no rating of the catalogue gives.
    static QByteArray oldestLayout() {
        return QStringList{"Zone Data File Version 1.0",
                           "1",
                           "10",
                           "20",
                           "30",
                           "40", // cooling blocks
                           "1",
                           "2",
                           "3",
                           "4", // heating blocks
                           "1000",
                           "800", // hours
                           "4",
                           "2.5",
                           "36",
                           "9",
                           "0.85",
                           "80", // cooling pump: efficiency, power, capacity, flow, part load, entering load
                           "3.5",
                           "2",
                           "30",
                           "9",
                           "0.7",
                           "70", // heating pump
                           "5",  // days
                           "Office",
                           "Brightwater Climate",
                           "BW Split",
                           "BWS-030",
                           "1",
                           "2",
                           "0"}
                   .join(QStringLiteral("\r\n"))
                   .toLatin1() +
               "\r\n";
    }
    // That file written at `path` and opened in a new Average Block Loads window.
    QWidget* blockOnOldestLayout(const QString& path) {
        {
            QFile f(path);
            EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(oldestLayout());
        }
        QWidget* block = openLoads("mnuAvgBlock");
        oneDialogAnswer = true;
        dialogAnswer = path;
        click(block, "LOOpenCommand");
        EXPECT_EQ(L(block)->workingZoneFile(), QFileInfo(path).fileName());
        EXPECT_FALSE(L(block)->holdsUnsavedZones());
        return block;
    }
    // A new design of the kind linked to the loads of a zone file of the
    // oldest layout (in its fixed-length mode when `fixed`), saved with the
    // zone file left as it is (No to its question), the windows closed and
    // the design opened again, its loads window with it.
    QWidget* reopenedOnOldestLayout(const DesignKindItem& k, bool fixed, const QString& zon) {
        blockOnOldestLayout(zon);
        QWidget* design = newDesign(k);
        link(design);
        if (fixed) click(design, "PAFixedLengthModeCheck");
        const QString path = documentsFolder() + QStringLiteral("/oldest layout ") +
                             QLatin1String(k.newItem) + QStringLiteral(".cvn");
        answers.clear();
        yesTo.clear(); // the zone file keeps its layout
        saveDesignAs(design, path);
        EXPECT_TRUE(QFile::exists(path));
        closeAll();
        EXPECT_EQ(w->registry().windowCounter, 0);
        messages.clear();
        questions.clear();
        QWidget* again = openDesignFile(path);
        EXPECT_TRUE(D(again) && D(again)->FileName() == QFileInfo(path).fileName());
        return again;
    }
    QByteArray savedDesign, savedZones;
};

struct QuestionsAtCloseOf : QuestionsAtClose, ::testing::WithParamInterface<DesignKindItem> {};

} // namespace

INSTANTIATE_TEST_SUITE_P(Kinds, QuestionsAtCloseOf, ::testing::ValuesIn(kDesignKindItems), kindName);

// Open a saved design, Calculate (the same results), quit: nothing is asked,
// and both files stay byte for byte as they were.
TEST_P(QuestionsAtCloseOf, ACalculateGivingTheSavedResultsAsksNothing) {
    QWidget* design = reopened(GetParam(), QStringLiteral("again"));
    ASSERT_NE(D(design), nullptr);
    calculate(design);
    ASSERT_EQ(D(design)->resultsState(), ResultsState::Current) << messages.join('|').toStdString();
    EXPECT_TRUE(quitSayingYes());
    EXPECT_EQ(questions.join(QStringLiteral(" | ")).toStdString(), "");
    EXPECT_EQ(dialogs, 0);
    EXPECT_EQ(bytes(designFile), savedDesign);
    EXPECT_EQ(bytes(zoneFile), savedZones);
}

// Loads changed after the reopen are asked about, and Yes writes them to the
// zone file the loads window names, without a Save As box; the design, made
// stale by them, is saved to its own file.
TEST_P(QuestionsAtCloseOf, ChangedLoadsAreAskedAboutAndSavedToTheirOwnFile) {
    QWidget* design = reopened(GetParam(), QStringLiteral("changed"));
    ASSERT_NE(D(design), nullptr);
    QWidget* block = loadsWindow();
    ASSERT_NE(block, nullptr);
    typePeak(block, 77);
    activate(design);
    ASSERT_EQ(D(design)->resultsState(), ResultsState::Stale);
    EXPECT_TRUE(quitSayingYes());
    EXPECT_FALSE(questions.isEmpty());
    EXPECT_EQ(dialogs, 0) << questions.join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(zoneFileLoads(zoneFile).second, 77);
    EXPECT_NE(bytes(designFile), savedDesign) << "the stale results are saved";
}

// A borehole design saved after a Monthly run, opened again: a Monthly run
// refused for its fluid leaves nothing to ask about, neither the design nor
// the zone file whose inlet temperatures the run had set going.
TEST_F(QuestionsAtClose, ARefusedMonthlyRunLeavesNothingToAsk) {
    auto monthly = [this](QWidget* design) {
        calculate(design); // Design Day first: the Monthly method runs with its length
        auto* box = in<QComboBox>(design, QStringLiteral("CATimeModeCbox_1"));
        box->setCurrentIndex(1);
        emit box->activated(1);
    };
    QWidget* design = reopened(kDesignKindItems[0], QStringLiteral("monthly"), monthly);
    ASSERT_NE(D(design), nullptr);
    auto& d = dynamic_cast<frmBHDesign&>(*design).design();
    ASSERT_EQ(d.timeModeValue, 1);
    // A fluid choice the tables hold no properties for (sodium chloride
    // protecting to 5 F at a design temperature of 25 F: the brine rows end
    // at 30 F), put back after.
    const BoreholeDesign held = d;
    d.FLAutoEntryCheck = 1;
    d.fluidType = 5;
    d.byWeightOn = true;
    d.freezingTemp = 5;
    d.percentAntifreeze = automaticPercent(5, 6, true);
    d.designTemp = 25;
    messages.clear();
    calculate(design);
    d.FLAutoEntryCheck = held.FLAutoEntryCheck;
    d.fluidType = held.fluidType;
    d.byWeightOn = held.byWeightOn;
    d.freezingTemp = held.freezingTemp;
    d.percentAntifreeze = held.percentAntifreeze;
    d.designTemp = held.designTemp;
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(GetResourceText(16165).left(20))) << messages[0].toStdString();
    EXPECT_EQ(D(design)->resultsState(), ResultsState::Current);
    EXPECT_TRUE(quitSayingYes());
    EXPECT_EQ(questions.join(QStringLiteral(" | ")).toStdString(), "");
    EXPECT_EQ(dialogs, 0);
    EXPECT_EQ(bytes(zoneFile), savedZones);
    EXPECT_EQ(bytes(designFile), savedDesign);
}

// ---- Every window with a file ---------------------------------------------------------------

namespace {

// A window the menus open that keeps its work in a file of its own: the
// menu item that opens it, its Save and Open commands, and a run that gives
// again what its file holds.
struct FileWindow {
    QString item; // the main menu's item that opens it
    std::function<QWidget*(QuestionsAtClose& t)> open;
    QString save;
    QString reopen; // none when the window opens no file of its own
    QString file;
    QString rerun; // a command that recalculates what is shown, none when empty
    QString box;   // the box typed into; none: the first one shown
    // The change made after the window is opened again is worked out too
    // (what the window holds changes only with its results).
    bool rerunTheChange = false;
    // What the window needs before its box is typed in (a choice made).
    std::function<void(QWidget*)> prepare = {};
    // What is typed, saved and typed again, then typed after the window is
    // opened again; none: a digit added to what the box shows (1, then 2).
    QString typedFirst = {}, typedThen = {};
    // The file its Save writes with no dialog (a file it always has); none:
    // the one its save dialog is answered with.
    std::function<QString()> savedTo = {};
};

QWidget* fromMenu(QuestionsAtClose& t, const QString& item) {
    t.trigger(item.toLatin1().constData());
    QMdiSubWindow* sub = t.w->mdiArea()->currentSubWindow();
    return sub ? sub->widget() : nullptr;
}

// The piping window, with the five units of a builder's export.
QWidget* pipingWithUnits(QuestionsAtClose& t) {
    auto* b = dynamic_cast<frmPipingSystemBuilder*>(fromMenu(t, QStringLiteral("mnuPipingSystemBuilder")));
    if (!b) return nullptr;
    psb::BuilderModel& m = b->model();
    m.systemFlowRate = 30;
    m.circuitLoopsPerInstallationUnit = 2;
    psb::ModuleConstructor& module = *m.manifold(0)->module(0);
    m.buildModuleCircuits(module, 2);
    module.circuitNumber = 2;
    t.click(b, "btnExport");
    piping::frmPiping* p = app::pipingWindow();
    if (!p || p->pipingUnitCount() != 5) return nullptr;
    QApplication::processEvents();
    // The builder goes; what it built lives on in the piping window.
    qobject_cast<QMdiSubWindow*>(b->parentWidget())->close();
    QApplication::processEvents();
    return p;
}

// How the walk below works the windows that need more than a box typed in
// and saved: which box, which command works their results out again, which
// file name their save dialog is answered with. Every other window with a
// file is walked by its own commands, as found.
std::vector<FileWindow> fileWindowRows() {
    const auto menu = [](const char* item) {
        return [item](QuestionsAtClose& t) { return fromMenu(t, QLatin1String(item)); };
    };
    return {
        {"mnuAvgBlock", menu("mnuAvgBlock"), "LOSaveCommand", "LOOpenCommand", "block.zon", {}, {}},
        {"mnuZoneManage",
         menu("mnuZoneManage"),
         "LOSaveCommand",
         "LOOpenCommand",
         "zones.zon",
         "LOUpdatePumpsCommand",
         {}},
        {"mnuFinance",
         menu("mnuFinance"),
         "FISaveCommand",
         "FIOpenCommand",
         "analysis.fin",
         "CACalculateCommand_0",
         {},
         false,
         {},
         // A year count within its rule each time (a digit added makes 201, then 2012 years).
         "25",
         "30"},
        {"mnuThermalConductivity",
         menu("mnuThermalConductivity"),
         "TCSaveCommand",
         "TCOpenCommand",
         "test.qtc",
         "cmdCalculate",
         {}},
        {"mnuPipingSystemBuilder",
         menu("mnuPipingSystemBuilder"),
         "PISaveCommand",
         "PIOpenCommand",
         "system.qpb",
         {},
         {}},
        // Its flow boxes read two decimals: a digit added after them is no change.
        {"mnuPiping",
         pipingWithUnits,
         "PISaveCommand",
         "PIOpenCommand",
         "network.pip",
         "cmdCalculate_0",
         "FLFlowRateText_0",
         false,
         {},
         "33",
         "44"},
        // Holds the points its auto-build adds (a rectangle, moved by the
        // offset typed); it opens files of the grid files folder only.
        {"mnuGridBuilder", menu("mnuGridBuilder"), "cmdSaveFile", "cmdOpenFile", "Grid Files/walked.txt",
         "cmdAutoBuild", "txtOffset_0", true,
         [](QWidget* window) {
             auto* pattern = window->findChild<QComboBox*>(QStringLiteral("cbxAutoBuild"));
             if (pattern) pattern->setCurrentIndex(1);
         },
         "1", "2"},
        // Edits a series of the catalogue, saved to its series file.
        {"EditAdd",
         menu("EditAdd"),
         "SaveCommand",
         {},
         {},
         {},
         {},
         false,
         [](QWidget* window) {
             for (const auto& [combo, text] :
                  {std::pair{"MfgCombo", " Brightwater Climate"}, std::pair{"SeriesCombo", " BW Split"}}) {
                 auto* c = window->findChild<QComboBox*>(QLatin1String(combo));
                 const int i = c ? c->findText(QLatin1String(text)) : -1;
                 if (i < 0) return;
                 c->setCurrentIndex(i);
                 emit c->activated(i);
             }
         },
         {},
         {},
         [] { return PumpSeriesFilePath(QStringLiteral("BrightwaterBWS")); }},
    };
}

// A window's command by the word of its name: Save or Open, alone or as a
// command or file command (LOSaveCommand, cmdOpenFile, SaveCommand).
QString commandOf(QWidget* window, const QString& word) {
    const QRegularExpression name(QStringLiteral("^(cmd|[A-Z]{2})?%1(Command|File)?$").arg(word));
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
        if (name.match(b->objectName()).hasMatch()) return b->objectName();
    return {};
}

// Windows with a Save command that hold no file of their own, and why.
const std::map<QString, const char*> kSavesNoFileOfItsOwn = {
    {"cvn::frmEcGraph2D", "saves a picture of the graph shown; it opens no file"},
};

// The window's first numeric box a user can type into.
QLineEdit* firstBox(QWidget* window) {
    for (QLineEdit* e : window->findChildren<QLineEdit*>())
        if (e->isEnabled() && e->isVisibleTo(window) && !e->isReadOnly() &&
            e->property("cvnNumericBox").isValid())
            return e;
    return nullptr;
}

// Types `text` into the box as a user does: into it, the old text selected
// and typed over, out of it.
void typeOver(QLineEdit* e, const QString& text) {
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason), out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(e, &in);
    e->selectAll();
    QTest::keyClicks(e, text);
    QTest::keyClick(e, Qt::Key_Tab);
    QApplication::sendEvent(e, &out);
    QApplication::processEvents();
}

// Changed, its results worked out and saved, then the same value typed
// again and its results worked out again, the window closes without a
// question; opened again and changed, it asks, and Yes writes its own file
// with no Save As box.
void walkFileWindow(QuestionsAtClose& t, const FileWindow& k) {
    const QString docs = documentsFolder();
    QWidget* window = k.open(t);
    ASSERT_NE(window, nullptr);
    if (auto* zone = window->findChild<QAbstractButton*>(QStringLiteral("LONewCommand"))) zone->click();
    if (k.prepare) k.prepare(window);
    QLineEdit* box = !k.box.isEmpty() ? window->findChild<QLineEdit*>(k.box) : firstBox(window);
    ASSERT_NE(box, nullptr) << "no box to type into";
    const QString typed = !k.typedFirst.isEmpty() ? k.typedFirst : box->text() + QLatin1Char('1');
    const QString boxName = box->objectName();
    auto rerun = [&] {
        if (k.rerun.isEmpty()) return;
        auto* command = window->findChild<QAbstractButton*>(k.rerun);
        ASSERT_NE(command, nullptr) << k.rerun.toStdString();
        command->click();
        QApplication::processEvents();
    };
    typeOver(box, typed);
    rerun();
    t.dialogAnswer = k.savedTo ? k.savedTo() : docs + QLatin1Char('/') + k.file;
    t.click(window, k.save.toLatin1().constData());
    QApplication::processEvents();
    ASSERT_TRUE(QFile::exists(t.dialogAnswer))
        << boxName.toStdString() << ": nothing saved as the dialog said";
    const QByteArray saved = t.bytes(t.dialogAnswer);
    {
        // The file it saved is its own while it holds it: another running
        // copy of the program is refused it, naming this one.
        ClaimHolderProcess other(t.dialogAnswer);
        EXPECT_EQ(other.said(), QStringLiteral("refused %1").arg(QCoreApplication::applicationPid()))
            << "the window holds a file it saved without claiming it";
    }

    // What the file holds, entered again.
    typeOver(box, typed);
    rerun();
    t.questions.clear();
    t.dialogs = 0;
    t.answers = {vbCancel}; // a question keeps the window open
    const QPointer<QWidget> alive(window);
    t.subOf(window)->close();
    QApplication::processEvents();
    EXPECT_EQ(t.questions.join(QStringLiteral(" | ")).toStdString(), "") << boxName.toStdString();
    EXPECT_EQ(t.bytes(t.dialogAnswer), saved);
    if (alive) t.subOf(window)->close();
    QApplication::processEvents();
    t.answers.clear();

    // Opened again and changed: asked, and saved to its own file.
    window = k.open(t);
    ASSERT_NE(window, nullptr);
    if (!k.reopen.isEmpty()) t.click(window, k.reopen.toLatin1().constData());
    QApplication::processEvents();
    if (k.prepare) k.prepare(window);
    box = window->findChild<QLineEdit*>(boxName);
    ASSERT_NE(box, nullptr);
    typeOver(box, !k.typedThen.isEmpty() ? k.typedThen : box->text() + QLatin1Char('2'));
    if (k.rerunTheChange) rerun();
    t.questions.clear();
    t.dialogs = 0;
    t.answers = {vbYes};
    t.messages.clear();
    EXPECT_TRUE(t.subOf(window)->close()) << t.messages.join(QStringLiteral(" | ")).toStdString();
    QApplication::processEvents();
    EXPECT_EQ(t.questions.size(), 1) << t.messages.join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(t.dialogs, 0) << "saved through a dialog";
    EXPECT_NE(t.bytes(t.dialogAnswer), saved) << "the change is not in its file";
    t.answers.clear();
}

} // namespace

// Every window the main menu opens that keeps its work in a file (it has a
// Save command) asks at close only what its file does not hold. The windows
// are those the program's menus open, found by opening each item, not a list
// kept here: a window added to the menus with a file and without the
// comparison with its file fails here. The design windows are walked over
// every kind above.
TEST_F(QuestionsAtClose, EveryWindowOfTheMenusWithAFileAsksOnlyWhatItsFileDoesNotHold) {
    oneDialogAnswer = true;
    QSet<QString> notWindows;
    for (const char* item : kMenuItemsNoWindow)
        notWindows.insert(QLatin1String(item));
    for (const char* item : kMenuDialogs)
        notWindows.insert(QLatin1String(item));
    QSet<QString> designKinds;
    for (const DesignKindItem& k : kDesignKindItems)
        designKinds.insert(QLatin1String(k.windowName));
    const std::vector<FileWindow> rows = fileWindowRows();
    QStringList walked, designs, exempt;
    for (const QString& item : mainMenuItems(w->menuBar())) {
        if (item.isEmpty() || notWindows.contains(item)) continue;
        SCOPED_TRACE(item.toStdString());
        closeAll();
        QWidget* window = fromMenu(*this, item);
        if (!window) continue; // a window of its own, outside the frame: none holds a file
        if (D(window)) {
            EXPECT_TRUE(designKinds.contains(D(window)->name()))
                << D(window)->name().toStdString() << ": a design kind the walk above does not walk";
            designs << item;
            continue;
        }
        const QString save = commandOf(window, QStringLiteral("Save"));
        if (save.isEmpty()) continue; // holds no file
        const QString className = QLatin1String(window->metaObject()->className());
        if (kSavesNoFileOfItsOwn.count(className)) {
            exempt << className;
            continue;
        }
        const auto row =
            std::find_if(rows.begin(), rows.end(), [&](const FileWindow& r) { return r.item == item; });
        FileWindow k = row != rows.end() ? *row : FileWindow{};
        if (row == rows.end()) {
            k.item = item;
            k.open = [item](QuestionsAtClose& t) { return fromMenu(t, item); };
            k.save = save;
            k.reopen = commandOf(window, QStringLiteral("Open"));
            k.file = item + QStringLiteral(".file");
        }
        closeAll();
        walked << item;
        {
            // A file of the program's own (a catalogue series) is put back.
            struct Restore {
                QString path;
                QByteArray kept;
                ~Restore() {
                    QFile f(path);
                    if (!path.isEmpty() && f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(kept);
                }
            } restore{k.savedTo ? k.savedTo() : QString(), k.savedTo ? bytes(k.savedTo()) : QByteArray()};
            walkFileWindow(*this, k);
            answers.clear();
            closeAll();
        }
    }
    for (const FileWindow& r : rows)
        EXPECT_TRUE(walked.contains(r.item))
            << r.item.toStdString() << ": a row no menu window walked; walked "
            << walked.join(QStringLiteral(", ")).toStdString();
    for (const auto& [name, why] : kSavesNoFileOfItsOwn)
        EXPECT_TRUE(exempt.contains(name)) << name.toStdString() << ": an exemption naming no window";
    EXPECT_GE(designs.size(), 3) << designs.join(QStringLiteral(", ")).toStdString();
}

// Every series of the shipped catalogue, opened in the heat pump editor, a
// value typed and the one it had typed back: its file holds that, and the
// editor closes without a question, the file as it was.
TEST_F(QuestionsAtClose, AShippedPumpSeriesTypedBackAsItWasClosesWithoutAQuestion) {
    const PumpCatalogueIndex shipped = [this] {
        auto* editor = dynamic_cast<frmHPEdit*>(fromMenu(*this, QStringLiteral("EditAdd")));
        return editor ? editor->catalogue : PumpCatalogueIndex{};
    }();
    closeAll();
    int walked = 0;
    for (int i = 0; i < shipped.mfgCount; ++i)
        for (int j = 0; j < shipped.mfgList[i].seriesCount; ++j) {
            const PumpSeriesInfo& series = shipped.mfgList[i].seriesInfo[j];
            SCOPED_TRACE(series.seriesName.toStdString());
            const QByteArray kept = bytes(PumpSeriesFilePath(series.FileName));
            auto* editor = dynamic_cast<frmHPEdit*>(fromMenu(*this, QStringLiteral("EditAdd")));
            ASSERT_NE(editor, nullptr);
            for (const auto& [combo, text] :
                 {std::pair{"MfgCombo", PumpCatalogueIndex::listText(shipped.mfgList[i].mfgInfo.mfgName)},
                  std::pair{"SeriesCombo", PumpCatalogueIndex::listText(series.seriesName)}}) {
                auto* c = editor->findChild<QComboBox*>(QLatin1String(combo));
                ASSERT_NE(c, nullptr);
                const int at = c->findText(text);
                ASSERT_GE(at, 0) << text.toStdString();
                c->setCurrentIndex(at);
                emit c->activated(at);
            }
            QLineEdit* box = firstBox(editor);
            ASSERT_NE(box, nullptr);
            const QString was = box->text();
            typeOver(box, was + QLatin1Char('1'));
            typeOver(box, was);
            questions.clear();
            answers = {vbCancel}; // a question keeps the editor open
            EXPECT_TRUE(subOf(editor)->close()) << box->objectName().toStdString();
            QApplication::processEvents();
            answers.clear();
            EXPECT_EQ(questions.join(QStringLiteral(" | ")).toStdString(), "");
            EXPECT_EQ(bytes(PumpSeriesFilePath(series.FileName)), kept);
            closeAll();
            ++walked;
        }
    EXPECT_GE(walked, 3);
}

// ---- One writer per file ------------------------------------------------------------------

namespace {

// A kind of file one window writes: how a test makes one, opens it and saves
// onto it through that window, and which file the window holds.
struct WrittenFile {
    const char* what;
    const char* file;
    // A window of the kind (a new design, the loads window, ...).
    QWidget* (*window)(QuestionsAtClose& t);
    // The window's Save onto `path`, its Open of `path`.
    void (*save)(QuestionsAtClose& t, QWidget* window, const QString& path);
    void (*open)(QuestionsAtClose& t, QWidget* window, const QString& path);
    // The name of the file the window holds.
    QString (*held)(QWidget* window);
    // The file of the program's own it writes, where it chooses none (else
    // `file` in the documents folder).
    QString (*fixedPath)() = nullptr;
};

// Questions about a file's claim answered with `answer`, every other question No.
void answerClaimQuestions(QuestionsAtClose& t, int answer) {
    setMsgBoxAnswerer([&t, answer](const MsgBoxCall& c) {
        t.messages << c.text;
        if ((c.style & 7) == vbOKOnly) return int(vbOK);
        t.questions << c.text;
        if (c.text.startsWith(QLatin1String("The file \"")) &&
            (c.text.contains(QLatin1String(" is claimed by ")) ||
             c.text.contains(QLatin1String(" is open in "))))
            return answer;
        return int(vbNo);
    });
}

// A window holding a file changed (its Save is on then) and saved onto it.
void changeAndSave(QuestionsAtClose& t, const WrittenFile& k, QWidget* window, const QString& path) {
    if (!window) return;
    const QString command = commandOf(window, QStringLiteral("Save"));
    auto* save = command.isEmpty() ? nullptr : window->findChild<QAbstractButton*>(command);
    // The first box (on any page) whose entry the window holds as a change.
    for (QLineEdit* e : window->findChildren<QLineEdit*>()) {
        if (!save || save->isEnabled()) break;
        if (!e->isEnabled() || e->isReadOnly() || !e->property("cvnNumericBox").isValid()) continue;
        for (const QString& typed :
             {e->text() + QLatin1Char('1'), QStringLiteral("33"), QStringLiteral("7")}) {
            typeOver(e, typed);
            if (save->isEnabled()) break;
        }
    }
    k.save(t, window, path);
}

QString pathOf(const WrittenFile& k) {
    return k.fixedPath ? k.fixedPath() : documentsFolder() + QLatin1Char('/') + QLatin1String(k.file);
}

// The file of kind k written at `path` by its own window, which is closed again.
void writeThroughItsWindow(QuestionsAtClose& t, const WrittenFile& k, const QString& path) {
    QWidget* window = k.window(t);
    ASSERT_NE(window, nullptr);
    k.save(t, window, path);
    ASSERT_TRUE(QFile::exists(path));
    t.closeAll();
}

// The heat pump editor holding the sample series "BW Split" (a question
// about a claim elsewhere answered with `answer`).
QString seriesPath() {
    return PumpSeriesFilePath(QStringLiteral("BrightwaterBWS"));
}
void chooseSeries(QuestionsAtClose& t, QWidget* editor) {
    for (const auto& [combo, text] :
         {std::pair{"MfgCombo", " Brightwater Climate"}, std::pair{"SeriesCombo", " BW Split"}}) {
        auto* c = editor->findChild<QComboBox*>(QLatin1String(combo));
        const int i = c ? c->findText(QLatin1String(text)) : -1;
        if (i < 0) return;
        c->setCurrentIndex(i);
        emit c->activated(i);
        QApplication::processEvents();
    }
    (void)t;
}
void saveSeries(QuestionsAtClose& t, QWidget* editor, const QString&) {
    // Held elsewhere, it is opened read-only to be changed and saved.
    if (const auto holder = fileClaimedElsewhere(seriesPath()); holder && holder->provenAlive)
        t.answers.prepend(vbYes);
    chooseSeries(t, editor);
    if (QLineEdit* box = firstBox(editor)) typeOver(box, box->text() + QLatin1Char('1'));
    if (auto* e = dynamic_cast<frmHPEdit*>(editor)) e->SaveCommand_Click();
    QApplication::processEvents();
}
void openSeries(QuestionsAtClose& t, QWidget* editor, const QString&) {
    chooseSeries(t, editor);
}
QString seriesHeld(QWidget* editor) {
    auto* e = dynamic_cast<frmHPEdit*>(editor);
    auto* data = editor ? editor->findChild<QWidget*>(QStringLiteral("PumpDataPicture")) : nullptr;
    if (!e || !data || !data->isVisibleTo(editor)) return {};
    const PumpList& m = e->catalogue.mfgList[e->activeSeriesIndex[0]];
    return QFileInfo(PumpSeriesFilePath(m.seriesInfo[e->activeSeriesIndex[1]].FileName)).fileName();
}

void saveDesign(QuestionsAtClose& t, QWidget* design, const QString& path) {
    t.saveDesignAs(design, path);
}
void openDesign(QuestionsAtClose& t, QWidget*, const QString& path) {
    t.openDesignFile(path);
}
QString designFileOf(QWidget* design) {
    return QuestionsAtClose::D(design) ? QuestionsAtClose::D(design)->FileName() : QString();
}
template <int kind> QWidget* newDesignOf(QuestionsAtClose& t) {
    return t.newDesign(kDesignKindItems[kind]);
}
// A window's own command, its file dialog answered with `path`.
template <const char* command> void byCommand(QuestionsAtClose& t, QWidget* window, const QString& path) {
    t.dialogAnswer = path;
    t.activate(window);
    t.click(window, command);
    QApplication::processEvents();
}
constexpr char kLoSave[] = "LOSaveCommand", kLoOpen[] = "LOOpenCommand", kPiSave[] = "PISaveCommand",
               kPiOpen[] = "PIOpenCommand", kFiSave[] = "FISaveCommand", kFiOpen[] = "FIOpenCommand",
               kTcSave[] = "TCSaveCommand", kTcOpen[] = "TCOpenCommand";

// A window of the menus with one of its boxes changed (its Save is on then):
// its last digit changed, so that the value stays the size its rule takes.
template <const char* item> QWidget* changedFromMenu(QuestionsAtClose& t) {
    QWidget* window = fromMenu(t, QLatin1String(item));
    if (QLineEdit* box = window ? firstBox(window) : nullptr) {
        QString text = box->text();
        if (text.isEmpty() || !text.back().isDigit())
            text += QLatin1Char('1');
        else
            text.back() = text.back() == QLatin1Char('1') ? QLatin1Char('2') : QLatin1Char('1');
        typeOver(box, text);
    }
    return window;
}
constexpr char kBuilderItem[] = "mnuPipingSystemBuilder", kConductivityItem[] = "mnuThermalConductivity",
               kFinanceItem[] = "mnuFinance";
constexpr char kGbSave[] = "cmdSaveFile", kGbOpen[] = "cmdOpenFile";

// The Grid Builder holding the points of a pattern it built (its Save has a
// layout to write then).
QWidget* gridBuilderWithPoints(QuestionsAtClose& t) {
    QWidget* window = fromMenu(t, QStringLiteral("mnuGridBuilder"));
    if (!window) return nullptr;
    if (auto* pattern = window->findChild<QComboBox*>(QStringLiteral("cbxAutoBuild")))
        pattern->setCurrentIndex(1);
    t.click(window, "cmdAutoBuild");
    QApplication::processEvents();
    return window;
}

const WrittenFile kWrittenFiles[] = {
    {"borehole design", "claimed bh.cvn", newDesignOf<0>, saveDesign, openDesign, designFileOf},
    {"horizontal design", "claimed hz.cvn", newDesignOf<1>, saveDesign, openDesign, designFileOf},
    {"surface water design", "claimed sw.cvn", newDesignOf<2>, saveDesign, openDesign, designFileOf},
    {"zone file", "claimed.zon",
     [](QuestionsAtClose& t) {
         QWidget* block = t.blockWithLoads();
         return block;
     },
     byCommand<kLoSave>, byCommand<kLoOpen>,
     [](QWidget* block) { return QuestionsAtClose::L(block)->workingZoneFile(); }},
    {"zone file of the zone manager", "claimed zones.zon",
     [](QuestionsAtClose& t) {
         QWidget* zones = fromMenu(t, "mnuZoneManage");
         if (!zones) return zones;
         t.click(zones, "LONewCommand");
         if (QLineEdit* box = firstBox(zones)) typeOver(box, box->text() + QLatin1Char('1'));
         return zones;
     },
     byCommand<kLoSave>, byCommand<kLoOpen>,
     [](QWidget* zones) {
         return QuestionsAtClose::L(zones) ? QuestionsAtClose::L(zones)->workingZoneFile() : QString();
     }},
    {"piping file", "claimed.pip", pipingWithUnits, byCommand<kPiSave>, byCommand<kPiOpen>,
     [](QWidget* p) { return QFileInfo(dynamic_cast<piping::frmPiping&>(*p).pipingFileName).fileName(); }},
    // Its Save is on once the analysis has changed.
    {"finance file", "claimed.fin", changedFromMenu<kFinanceItem>, byCommand<kFiSave>, byCommand<kFiOpen>,
     [](QWidget* f) { return dynamic_cast<fin::frmFinance&>(*f).model().financeFileName; }},
    {"piping builder file", "claimed.qpb", changedFromMenu<kBuilderItem>, byCommand<kPiSave>,
     byCommand<kPiOpen>,
     [](QWidget* b) { return QFileInfo(dynamic_cast<frmPipingSystemBuilder&>(*b).filePath()).fileName(); }},
    {"conductivity project", "claimed.qtc", changedFromMenu<kConductivityItem>, byCommand<kTcSave>,
     byCommand<kTcOpen>,
     [](QWidget* c) { return dynamic_cast<frmConductivity&>(*c).test().workingFileName; }},
    // Opened from the grid files folder only; held by its name there.
    {"grid file", "Grid Files/claimed.txt", gridBuilderWithPoints, byCommand<kGbSave>, byCommand<kGbOpen>,
     [](QWidget* g) {
         auto* builder = dynamic_cast<tools::frmGridBuilder*>(g);
         return builder ? builder->gridFile() : QString();
     }},
    // A series of the catalogue, in the application-data folder.
    {"heat pump series file", "", [](QuestionsAtClose& t) { return fromMenu(t, QStringLiteral("EditAdd")); },
     saveSeries, openSeries, seriesHeld, seriesPath},
};

// Puts a file of the program's own back as it was, when it goes.
struct KeptFile {
    explicit KeptFile(QString p) : path(std::move(p)), bytes(QuestionsAtClose::bytes(path)) {}
    ~KeptFile() {
        QFile f(path);
        if (!bytes.isEmpty() && f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(bytes);
    }
    QString path;
    QByteArray bytes;
};

} // namespace

// A design, zone, piping, finance, builder, conductivity, grid or heat pump
// series file that another running program holds is opened here only
// read-only, on the user's word, and never saved over; the question and the
// refusal say where it is open. Once that program is killed, its claim left
// behind stops nothing.
TEST_F(QuestionsAtClose, AFileAnotherProgramHoldsIsRefusedUntilItIsGone) {
    oneDialogAnswer = true;
    for (const WrittenFile& k : kWrittenFiles) {
        SCOPED_TRACE(k.what);
        const QString path = pathOf(k);
        const KeptFile kept(k.fixedPath ? path : QString());
        ASSERT_NO_FATAL_FAILURE(writeThroughItsWindow(*this, k, path));
        const QByteArray saved = bytes(path);

        ClaimHolderProcess other(path);
        ASSERT_TRUE(other.claimed()) << other.said().toStdString();
        const auto toldWhere = [&] {
            for (const QString& m : messages)
                if (m.contains(QDir::toNativeSeparators(path)) &&
                    m.contains(QStringLiteral("process %1").arg(other.pid())))
                    return true;
            return false;
        };
        // Opened: asked, saying where; No opens nothing.
        messages.clear();
        QWidget* window = k.window(*this);
        ASSERT_NE(window, nullptr);
        k.open(*this, window, path);
        EXPECT_TRUE(toldWhere()) << messages.join(QStringLiteral(" | ")).toStdString();
        for (QMdiSubWindow* sub : w->mdiArea()->subWindowList())
            EXPECT_NE(k.held(sub->widget()), QFileInfo(path).fileName()) << "opened all the same";
        closeAll();
        // Yes opens it read-only: held here, its claim still the other's, and never saved over.
        messages.clear();
        window = k.window(*this);
        ASSERT_NE(window, nullptr);
        answerClaimQuestions(*this, vbYes);
        k.open(*this, window, path);
        QWidget* readOnly = w->ActiveForm();
        EXPECT_EQ(k.held(readOnly), QFileInfo(path).fileName())
            << messages.join(QStringLiteral(" | ")).toStdString();
        EXPECT_EQ(fileClaimedElsewhere(path).value_or(FileClaimHolder{}).pid, other.pid());
        messages.clear();
        changeAndSave(*this, k, readOnly, path);
        answerClaimQuestions(*this, vbNo);
        EXPECT_TRUE(toldWhere()) << messages.join(QStringLiteral(" | ")).toStdString();
        EXPECT_EQ(bytes(path), saved);
        closeAll();
        // Saved onto: refused, saying where, the file as it was.
        messages.clear();
        window = k.window(*this);
        ASSERT_NE(window, nullptr);
        k.save(*this, window, path);
        EXPECT_TRUE(toldWhere()) << messages.join(QStringLiteral(" | ")).toStdString();
        EXPECT_EQ(bytes(path), saved);
        closeAll();

        // Killed, it leaves its claim behind, which blocks nothing.
        other.kill();
        ASSERT_TRUE(QFile::exists(claimFileOf(path)));
        messages.clear();
        window = k.window(*this);
        ASSERT_NE(window, nullptr);
        k.open(*this, window, path);
        EXPECT_FALSE(toldWhere());
        EXPECT_EQ(k.held(w->ActiveForm()), QFileInfo(path).fileName())
            << messages.join(QStringLiteral(" | ")).toStdString();
        // This program holds it now: a second one is refused, naming this one.
        ClaimHolderProcess next(path);
        EXPECT_EQ(next.said(), QStringLiteral("refused %1").arg(QCoreApplication::applicationPid()));
        closeAll();
    }
}

// A claim that cannot be proven alive (made on another host, an empty or
// unreadable claim file, one whose process now runs another program) never
// strands its file, over every kind of file above: the open names the file,
// who made the claim and when, and the user cancels (nothing opens), opens
// it read-only (held, the claim left as it is, a save onto it asked about
// again and, refused, leaving the file as it was) or takes the claim over
// (held and claimed here: another copy of the program is refused it).
TEST_F(QuestionsAtClose, AClaimThatCannotBeProvenAliveIsNamedAndCanBeTakenOver) {
    oneDialogAnswer = true;
    const QDateTime since(QDate(2025, 3, 4), QTime(14, 5));
    const auto leaveClaim = [&](const QString& path, const QByteArray& content) {
        QFile f(claimFileOf(path));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(content);
        f.close();
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(since, QFileDevice::FileModificationTime));
    };
    const struct {
        const char* what;
        QByteArray claim;
        const char* who;
    } claims[] = {
        {"another host", "4242\nCorvane\nother-host.example\n\n\nann\n",
         "Corvane on other-host.example (process 4242, user ann)"},
        {"an empty claim file", "", "a claim file that names no program"},
        {"a garbage claim file", "\x01\x02\xff\n", "a claim file that names no program"},
    };
    for (const WrittenFile& k : kWrittenFiles) {
        SCOPED_TRACE(k.what);
        const QString path = pathOf(k);
        const KeptFile kept(k.fixedPath ? path : QString());
        ASSERT_NO_FATAL_FAILURE(writeThroughItsWindow(*this, k, path));
        const QByteArray saved = bytes(path);
        for (const auto& c : claims) {
            SCOPED_TRACE(c.what);
            const QString asked =
                QStringLiteral(
                    "The file \"%1\" is claimed by %2 since 2025-03-04 14:05, and that program cannot be "
                    "found running here. If the file is no longer open there, its claim can be taken "
                    "over.\n\nYes: take the claim over and open the file. No: open it read-only. "
                    "Cancel: do not open it.")
                    .arg(QDir::toNativeSeparators(path), QString::fromUtf8(c.who));
            const auto askedOnce = [&] {
                return questions.count(asked) == 1 &&
                       !messages.join(u'\n').contains(QLatin1String("process 0"));
            };
            leaveClaim(path, c.claim);
            // Cancel: nothing opens.
            questions.clear();
            messages.clear();
            QWidget* window = k.window(*this);
            answerClaimQuestions(*this, vbCancel);
            k.open(*this, window, path);
            EXPECT_TRUE(askedOnce()) << questions.join(QStringLiteral(" | ")).toStdString();
            for (QMdiSubWindow* sub : w->mdiArea()->subWindowList())
                EXPECT_NE(k.held(sub->widget()), QFileInfo(path).fileName()) << "opened all the same";
            closeAll();
            // No: read-only; a save onto it asks whether to take the claim over, and No saves nothing.
            questions.clear();
            window = k.window(*this);
            answerClaimQuestions(*this, vbNo);
            k.open(*this, window, path);
            EXPECT_TRUE(askedOnce()) << questions.join(QStringLiteral(" | ")).toStdString();
            QWidget* readOnly = w->ActiveForm();
            EXPECT_EQ(k.held(readOnly), QFileInfo(path).fileName());
            EXPECT_EQ(bytes(claimFileOf(path)), c.claim) << "the claim was touched";
            questions.clear();
            changeAndSave(*this, k, readOnly, path);
            EXPECT_TRUE(
                questions.join(u'\n').contains(QStringLiteral("Take the claim over and save the file?")))
                << questions.join(QStringLiteral(" | ")).toStdString();
            EXPECT_EQ(bytes(path), saved);
            closeAll();
            // Yes: the claim is taken over and the file opened, held by this program alone.
            questions.clear();
            window = k.window(*this);
            answerClaimQuestions(*this, vbYes);
            k.open(*this, window, path);
            answerClaimQuestions(*this, vbNo);
            EXPECT_TRUE(askedOnce()) << questions.join(QStringLiteral(" | ")).toStdString();
            EXPECT_EQ(k.held(w->ActiveForm()), QFileInfo(path).fileName());
            {
                ClaimHolderProcess next(path);
                EXPECT_EQ(next.said(), QStringLiteral("refused %1").arg(QCoreApplication::applicationPid()));
            }
            closeAll();
            EXPECT_FALSE(QFile::exists(claimFileOf(path))) << "the window closed, its claim stays";
        }
    }
}

// A project folder copied while another running program held its file: the
// copy's claim file names that program, which holds no lock on it. Over every
// kind of file above, the copy opens here writable without a question (held
// and claimed here: that other program is refused it), and is saved.
TEST_F(QuestionsAtClose, AClaimCopiedFromARunningProgramBlocksNothing) {
    oneDialogAnswer = true;
    for (const WrittenFile& k : kWrittenFiles) {
        SCOPED_TRACE(k.what);
        const QString path = pathOf(k);
        const KeptFile kept(k.fixedPath ? path : QString());
        ASSERT_NO_FATAL_FAILURE(writeThroughItsWindow(*this, k, path));
        // The running program holds the original; its claim file was copied beside the copy.
        const QString original = path + QStringLiteral(".original");
        ASSERT_TRUE(QFile::copy(path, original));
        {
            ClaimHolderProcess other(original);
            ASSERT_TRUE(other.claimed()) << other.said().toStdString();
            ASSERT_TRUE(QFile::copy(claimFileOf(original), claimFileOf(path)));
            questions.clear();
            messages.clear();
            answerClaimQuestions(*this, vbNo);
            QWidget* window = k.window(*this);
            ASSERT_NE(window, nullptr);
            k.open(*this, window, path);
            QWidget* opened = w->ActiveForm();
            EXPECT_EQ(k.held(opened), QFileInfo(path).fileName());
            EXPECT_FALSE(messages.join(u'\n').contains(QStringLiteral("process %1").arg(other.pid())))
                << messages.join(QStringLiteral(" | ")).toStdString();
            EXPECT_FALSE(fileClaimedElsewhere(path).has_value());
            {
                ClaimHolderProcess next(path);
                EXPECT_EQ(next.said(), QStringLiteral("refused %1").arg(QCoreApplication::applicationPid()));
            }
            // Held writable: a change is saved onto it, every question Yes, none about a claim.
            messages.clear();
            questions.clear();
            setMsgBoxAnswerer([this](const MsgBoxCall& c) {
                messages << c.text;
                if ((c.style & 7) == vbOKOnly) return int(vbOK);
                questions << c.text;
                return int(vbYes);
            });
            QStringList written;
            setWriteFaultHook([&written](const QString& p) {
                written << QFileInfo(p).canonicalFilePath();
                return QString();
            });
            changeAndSave(*this, k, opened, path);
            setWriteFaultHook(nullptr);
            EXPECT_TRUE(written.contains(QFileInfo(path).canonicalFilePath()))
                << messages.join(QStringLiteral(" | ")).toStdString();
            EXPECT_FALSE(messages.join(u'\n').contains(QLatin1String("claim")))
                << messages.join(QStringLiteral(" | ")).toStdString();
            closeAll();
            // The original stays the running program's.
            EXPECT_TRUE(fileClaimedElsewhere(original).value_or(FileClaimHolder{}).provenAlive);
        }
        QFile::remove(original);
        closeAll();
    }
}

namespace {

// Every message answered: OK where it offers OK, else No; each one noted.
void answerOkOrNo(QuestionsAtClose& t) {
    setMsgBoxAnswerer([&t](const MsgBoxCall& c) {
        t.messages << c.text;
        const int buttons = c.style & 7;
        return buttons == vbOKOnly || buttons == vbOKCancel ? int(vbOK) : int(vbNo);
    });
}

// The system's words no message of the program passes on bare.
bool saysRawWords(const QStringList& messages) {
    for (const QString& m : messages)
        if (m.contains(QLatin1String("refers to a directory")) || m.contains(QLatin1String("No such file")))
            return true;
    return false;
}

} // namespace

// A file of each kind the program writes, made a folder by another program
// while its window holds it: the window's save tells it once, naming it and
// what it became, writes nothing and leaves the window holding what it held
// (it may be saved under another name); the folder stays as it is.
TEST_F(QuestionsAtClose, AFileMadeAFolderIsToldSoAtItsSaveAndNothingIsLost) {
    oneDialogAnswer = true;
    for (const WrittenFile& k : kWrittenFiles) {
        SCOPED_TRACE(k.what);
        const QString path = pathOf(k);
        const KeptFile kept(k.fixedPath ? path : QString());
        ASSERT_NO_FATAL_FAILURE(writeThroughItsWindow(*this, k, path));
        k.open(*this, k.window(*this), path);
        QWidget* window = w->ActiveForm();
        ASSERT_EQ(k.held(window), QFileInfo(path).fileName());
        ASSERT_TRUE(QFile::remove(path));
        ASSERT_TRUE(QDir().mkpath(path));
        QFile inside(path + QStringLiteral("/inside"));
        ASSERT_TRUE(inside.open(QIODevice::WriteOnly));
        inside.close();
        messages.clear();
        answerOkOrNo(*this);
        changeAndSave(*this, k, window, path);
        const QString told =
            QStringLiteral("The file \"%1\" is now a folder").arg(QDir::toNativeSeparators(path));
        EXPECT_EQ(std::count_if(messages.begin(), messages.end(),
                                [&](const QString& m) { return m.startsWith(told); }),
                  1)
            << messages.join(QStringLiteral(" | ")).toStdString();
        EXPECT_FALSE(saysRawWords(messages)) << messages.join(QStringLiteral(" | ")).toStdString();
        EXPECT_TRUE(QFile::exists(path + QStringLiteral("/inside"))) << "the folder was touched";
        // (The series editor's save chooses its series again, which reads the folder.)
        if (!k.fixedPath)
            EXPECT_EQ(k.held(window), QFileInfo(path).fileName()) << "the window let go of what it held";
        closeAll();
        QDir(path).removeRecursively();
    }
}

// A claim to be taken over whose claim file cannot be removed (here a folder
// in its place that holds a file: no one removes it, root neither; a
// read-only folder refuses it the same way) is never passed over in silence,
// over every kind of file above: Yes at the open's question opens the file
// read-only and says so, naming the file, its claim file and the system's
// reason; Yes at a save's question saves nothing and says so the same way.
TEST_F(QuestionsAtClose, AClaimThatCannotBeRemovedSaysSoAtOpenAndSave) {
    oneDialogAnswer = true;
    const QString reason = qt_error_string(ENOTEMPTY);
    for (const WrittenFile& k : kWrittenFiles) {
        SCOPED_TRACE(k.what);
        const QString path = pathOf(k);
        const KeptFile kept(k.fixedPath ? path : QString());
        ASSERT_NO_FATAL_FAILURE(writeThroughItsWindow(*this, k, path));
        const QByteArray saved = bytes(path);
        const QString claimFolder = claimFileOf(path);
        ASSERT_TRUE(QDir().mkpath(claimFolder));
        {
            QFile inside(claimFolder + QStringLiteral("/inside"));
            ASSERT_TRUE(inside.open(QIODevice::WriteOnly));
        }
        const auto told = [&](const char* what) {
            for (const QString& m : messages)
                if (m.contains(QDir::toNativeSeparators(path)) &&
                    m.contains(QDir::toNativeSeparators(claimFolder)) && m.contains(reason) &&
                    m.contains(QLatin1String(what)))
                    return true;
            return false;
        };
        messages.clear();
        questions.clear();
        QWidget* window = k.window(*this);
        answerClaimQuestions(*this, vbYes);
        k.open(*this, window, path);
        QWidget* readOnly = w->ActiveForm();
        EXPECT_EQ(k.held(readOnly), QFileInfo(path).fileName());
        EXPECT_TRUE(told("The file is opened read-only"))
            << messages.join(QStringLiteral(" | ")).toStdString();
        messages.clear();
        changeAndSave(*this, k, readOnly, path);
        EXPECT_TRUE(told("so it was not saved")) << messages.join(QStringLiteral(" | ")).toStdString();
        EXPECT_EQ(bytes(path), saved);
        closeAll();
        QDir(claimFolder).removeRecursively();
    }
}

namespace {

// Every file written while `act` runs (each write of the program asks the
// write hook first), by its canonical path.
QStringList filesWrittenBy(const std::function<void()>& act) {
    QStringList written;
    setWriteFaultHook([&written](const QString& path) {
        written << path;
        return QString();
    });
    act();
    setWriteFaultHook(nullptr);
    QStringList out;
    for (const QString& path : written)
        if (const QString c = QFileInfo(path).canonicalFilePath(); !c.isEmpty() && !out.contains(c)) out << c;
    return out;
}

// A settings file of the program (an .ini file in the documents folder):
// the defaults every window of its kind writes whole and reads only as it
// starts, the program's and no one window's, so none claims it.
bool isSettingsFile(const QString& path) {
    const QFileInfo fi(path);
    return fi.suffix() == QLatin1String("ini") &&
           fi.absolutePath() == QFileInfo(documentsFolder()).canonicalFilePath();
}

// Each file the window wrote is among those it says it holds, under its claim.
void expectWrittenHeldUnderClaims(QWidget* window, const QStringList& written) {
    const auto* holder = dynamic_cast<const HoldsClaimedFiles*>(window);
    ASSERT_NE(holder, nullptr) << "the window says nothing of the files it holds";
    const std::vector<HoldsClaimedFiles::Held> held = holder->heldFiles();
    for (const QString& path : written) {
        if (isSettingsFile(path)) continue;
        const bool claimed = std::any_of(held.begin(), held.end(), [&](const HoldsClaimedFiles::Held& h) {
            return QFileInfo(h.path).canonicalFilePath() == path && h.claim && claimHolds(*h.claim, path);
        });
        EXPECT_TRUE(claimed) << path.toStdString() << " was written by the window and is held unclaimed";
    }
}

// A file a window writes and keeps besides the file of its kind above: how
// a test has the window write it, and how it has the window let it go.
struct WrittenBeside {
    const char* what;
    QWidget* (*window)(QuestionsAtClose& t);
    void (*write)(QuestionsAtClose& t, QWidget* window);
    void (*letGo)(QuestionsAtClose& t, QWidget* window);
};

// The pattern page's Create (a grid file of the rectangular field), and its Clear.
void patternPageCommand(QuestionsAtClose& t, QWidget* design, int index) {
    t.activate(design);
    auto* command = design->findChild<QAbstractButton*>(QStringLiteral("PAGridBrowseCommand_%1").arg(index));
    ASSERT_NE(command, nullptr);
    ASSERT_TRUE(command->isEnabled());
    command->click();
    QApplication::processEvents();
}

const WrittenBeside kWrittenBeside[] = {
    {"grid file a borehole design's pattern page creates", newDesignOf<0>,
     [](QuestionsAtClose& t, QWidget* design) { patternPageCommand(t, design, 3); },
     [](QuestionsAtClose& t, QWidget* design) { patternPageCommand(t, design, 1); }},
};

} // namespace

// What a window says it holds (HoldsClaimedFiles) after it saved or opened
// `path`: that file among them, and every file it holds under its claim.
static void expectHeldUnderClaims(QWidget* window, const QString& path, const char* after) {
    SCOPED_TRACE(after);
    const auto* holder = dynamic_cast<const HoldsClaimedFiles*>(window);
    ASSERT_NE(holder, nullptr) << "the window says nothing of the files it holds";
    bool named = false;
    for (const HoldsClaimedFiles::Held& h : holder->heldFiles()) {
        named = named || QFileInfo(h.path).canonicalFilePath() == QFileInfo(path).canonicalFilePath();
        EXPECT_TRUE(h.claim && claimHolds(*h.claim, h.path)) << h.path.toStdString() << " is held unclaimed";
    }
    EXPECT_TRUE(named) << path.toStdString() << " is not among the files the window holds";
}

// Every window the main menu opens that saves a file of its own (it has a
// Save command) says which files it holds, and holds each under its claim
// once it saved or opened one: a window found by opening the menus, not a
// list kept here, so one added with a Save and no claim fails.
TEST_F(QuestionsAtClose, EveryWindowOfTheMenusThatSavesAFileClaimsIt) {
    oneDialogAnswer = true;
    QSet<QString> claimed;
    for (const WrittenFile& k : kWrittenFiles) {
        SCOPED_TRACE(k.what);
        const QString path = pathOf(k);
        const KeptFile kept(k.fixedPath ? path : QString());
        closeAll();
        QWidget* window = k.window(*this);
        ASSERT_NE(window, nullptr) << k.what;
        claimed.insert(QLatin1String(window->metaObject()->className()));
        const QStringList written = filesWrittenBy([&] { k.save(*this, window, path); });
        ASSERT_TRUE(QFile::exists(path));
        EXPECT_TRUE(written.contains(QFileInfo(path).canonicalFilePath()))
            << written.join(u' ').toStdString();
        expectHeldUnderClaims(w->ActiveForm(), path, "saved");
        expectWrittenHeldUnderClaims(w->ActiveForm(), written);
        closeAll();
        window = k.window(*this);
        ASSERT_NE(window, nullptr);
        k.open(*this, window, path);
        ASSERT_EQ(k.held(w->ActiveForm()), QFileInfo(path).fileName());
        expectHeldUnderClaims(w->ActiveForm(), path, "opened");
        closeAll();
    }
    // A file a window writes besides: held under its claim while the window
    // uses it, given up (another running program may claim it) once it does not.
    for (const WrittenBeside& k : kWrittenBeside) {
        SCOPED_TRACE(k.what);
        closeAll();
        QWidget* window = k.window(*this);
        ASSERT_NE(window, nullptr);
        messages.clear();
        const QStringList written = filesWrittenBy([&] { k.write(*this, window); });
        ASSERT_FALSE(written.isEmpty()) << messages.join(QStringLiteral(" | ")).toStdString();
        expectWrittenHeldUnderClaims(window, written);
        for (const QString& path : written) {
            ClaimHolderProcess other(path);
            EXPECT_EQ(other.said(), QStringLiteral("refused %1").arg(QCoreApplication::applicationPid()))
                << path.toStdString();
        }
        k.letGo(*this, window);
        for (const QString& path : written) {
            ClaimHolderProcess other(path);
            EXPECT_TRUE(other.claimed()) << path.toStdString() << ": still claimed, no longer used";
        }
        closeAll();
    }
    QSet<QString> notWindows;
    for (const char* item : kMenuItemsNoWindow)
        notWindows.insert(QLatin1String(item));
    for (const char* item : kMenuDialogs)
        notWindows.insert(QLatin1String(item));
    QStringList unclaimed;
    int saving = 0;
    for (const QString& item : mainMenuItems(w->menuBar())) {
        if (item.isEmpty() || notWindows.contains(item)) continue;
        closeAll();
        QWidget* window = fromMenu(*this, item);
        if (!window || commandOf(window, QStringLiteral("Save")).isEmpty()) continue;
        const QString className = QLatin1String(window->metaObject()->className());
        const bool holder = dynamic_cast<const HoldsClaimedFiles*>(window) != nullptr;
        closeAll();
        if (kSavesNoFileOfItsOwn.count(className)) continue;
        ++saving;
        if (!holder || !claimed.contains(className))
            unclaimed << item + QStringLiteral(" (") + className + QLatin1Char(')');
    }
    EXPECT_TRUE(unclaimed.isEmpty()) << "save a file no claim guards:\n  "
                                     << unclaimed.join(QStringLiteral("\n  ")).toStdString();
    EXPECT_GE(saving, 8);
}

// ---- One window per file ------------------------------------------------------------------

namespace {

const QString kAlreadyOpen = QStringLiteral("File already open.  Please close the existing window first.");

bool isDesignKind(const WrittenFile& k) {
    return k.window == newDesignOf<0> || k.window == newDesignOf<1> || k.window == newDesignOf<2>;
}

// The refusal of a write onto `path` that another window holds (or uses):
// it names the file and that window; between two designs, the text of theirs.
bool saysInUse(const QStringList& messages, const QString& path, const char* verb, bool designs) {
    const QString named =
        QStringLiteral("The file \"%1\" %2 the window \"").arg(QDir::toNativeSeparators(path), verb);
    for (const QString& m : messages)
        if (m.startsWith(named) || (designs && m == kAlreadyOpen)) return true;
    return false;
}

// The window a test's write came from closed (every question No), the others left.
void closeWriter(QuestionsAtClose& t, QWidget* writer, QWidget* keep) {
    t.answers.clear();
    if (!writer || writer == keep) return;
    if (QMdiSubWindow* sub = QuestionsAtClose::subOf(writer))
        sub->close();
    else
        writer->close();
    QApplication::processEvents();
}

bool isShown(const QPointer<QWidget>& window) {
    QMdiSubWindow* sub = window ? QuestionsAtClose::subOf(window) : nullptr;
    return sub && sub->isVisible();
}

// Every kind of window that saves a file onto a path it is given (its Save
// As: the heat pump editor writes its series where the catalogue keeps it).
std::vector<const WrittenFile*> aimedWriters() {
    std::vector<const WrittenFile*> out;
    for (const WrittenFile& k : kWrittenFiles)
        if (!k.fixedPath) out.push_back(&k);
    return out;
}

// A window of the kind `h` holding its file at `path`, saved by it (again,
// when the making of another window closed the one before: the piping
// window is made from the builder, which goes).
QPointer<QWidget> holderOf(QuestionsAtClose& t, const WrittenFile& h, const QString& path,
                           QPointer<QWidget> before = {}) {
    if (isShown(before)) return before;
    QWidget* made = h.window(t);
    if (!made) return {};
    changeAndSave(t, h, made, path);
    QPointer<QWidget> holder = t.w->ActiveForm();
    EXPECT_EQ(h.held(holder), QFileInfo(path).fileName()) << t.messages.join(u'|').toStdString();
    return holder;
}

// The Grid Builder opens grid files from the grid files folder alone, and
// refuses any other path before it looks at who has it.
bool opensFromItsFolderAlone(const WrittenFile& k, const QString& path) {
    return QLatin1String(k.file).startsWith(QLatin1String("Grid Files/")) &&
           QFileInfo(path).absolutePath() !=
               QFileInfo(documentsFolder() + QStringLiteral("/Grid Files")).absoluteFilePath();
}

} // namespace

// Each kind of window of the program that saves a file (the table the walk
// above proves complete from the menus), holding its file, against every
// other kind saving onto that file: each save is refused, naming the file
// and the window that holds it, nothing is written, and the holder still
// holds it as its own.
TEST_F(QuestionsAtClose, NoWindowSavesOverAFileAnotherOpenWindowHolds) {
    oneDialogAnswer = true;
    int refused = 0;
    for (const WrittenFile& h : kWrittenFiles) {
        SCOPED_TRACE(h.what);
        const QString path = pathOf(h);
        const KeptFile kept(h.fixedPath ? path : QString());
        closeAll();
        QPointer<QWidget> holder;
        for (const WrittenFile* k : aimedWriters()) {
            if (k == &h) continue;
            SCOPED_TRACE(k->what);
            QWidget* writer = k->window(*this);
            ASSERT_NE(writer, nullptr);
            holder = holderOf(*this, h, path, holder);
            ASSERT_TRUE(isShown(holder));
            if (writer == holder) continue; // one window of its kind: the holder itself
            const QByteArray before = bytes(path);
            messages.clear();
            const QStringList written = filesWrittenBy([&] { changeAndSave(*this, *k, writer, path); });
            EXPECT_EQ(bytes(path), before) << "written over the file the " << h.what << " holds";
            EXPECT_FALSE(written.contains(QFileInfo(path).canonicalFilePath()));
            EXPECT_TRUE(saysInUse(messages, path, "is open in", isDesignKind(h) && isDesignKind(*k)))
                << messages.join(QStringLiteral(" | ")).toStdString();
            ASSERT_TRUE(isShown(holder));
            EXPECT_EQ(h.held(holder), QFileInfo(path).fileName()) << "the holder let its file go";
            refused += bytes(path) == before;
            closeWriter(*this, writer, holder);
        }
        closeAll();
    }
    EXPECT_GE(refused, 80);
}

// A file a design runs on but does not hold (the zone file that keeps its
// zones once its loads window closed, and their hourly loads): every kind of
// window saving onto it is refused, naming the file and the design, and
// nothing is written; over every design kind, the files those it says it uses.
TEST_F(QuestionsAtClose, NoWindowSavesOverAFileAnOpenDesignUses) {
    oneDialogAnswer = true;
    int refused = 0;
    for (const DesignKindItem& kind : kDesignKindItems) {
        SCOPED_TRACE(kind.what);
        closeAll();
        QWidget* block = blockWithLoads(41000);
        QWidget* design = newDesign(kind);
        link(design);
        closeWriter(*this, block, nullptr);
        saveDesignAs(design,
                     documentsFolder() + QStringLiteral("/uses %1.cvn").arg(QLatin1String(kind.what)));
        const QPointer<QWidget> user = design;
        const auto* uses = dynamic_cast<const UsesFiles*>(design);
        ASSERT_NE(uses, nullptr);
        const std::vector<QString> used = uses->usedFiles();
        ASSERT_FALSE(used.empty()) << "the design uses no file of its own zones";
        for (const QString& path : used) {
            SCOPED_TRACE(path.toStdString());
            const QByteArray before = bytes(path);
            for (const WrittenFile* k : aimedWriters()) {
                SCOPED_TRACE(k->what);
                QWidget* writer = k->window(*this);
                ASSERT_NE(writer, nullptr);
                if (writer == user) continue;
                messages.clear();
                dialogAnswer = path;
                const QStringList written = filesWrittenBy([&] { changeAndSave(*this, *k, writer, path); });
                EXPECT_EQ(bytes(path), before) << "written over a file the design uses";
                EXPECT_FALSE(written.contains(QFileInfo(path).canonicalFilePath()));
                EXPECT_TRUE(saysInUse(messages, path, "is used by", false))
                    << messages.join(QStringLiteral(" | ")).toStdString();
                refused += bytes(path) == before;
                closeWriter(*this, writer, user);
                ASSERT_TRUE(isShown(user));
            }
        }
        closeAll();
    }
    EXPECT_GE(refused, 30);
}

// A file another window holds, opened by every kind of window that opens
// files: nothing is opened, the window that holds it comes forward, and the
// message names the file and the window (between designs, theirs).
TEST_F(QuestionsAtClose, OpeningAFileAnotherWindowHoldsBringsThatWindowForward) {
    oneDialogAnswer = true;
    int forward = 0;
    for (const WrittenFile& h : kWrittenFiles) {
        SCOPED_TRACE(h.what);
        const QString path = pathOf(h);
        const KeptFile kept(h.fixedPath ? path : QString());
        closeAll();
        QPointer<QWidget> holder;
        for (const WrittenFile* k : aimedWriters()) {
            if (k == &h) continue;
            SCOPED_TRACE(k->what);
            QWidget* opener = k->window(*this);
            ASSERT_NE(opener, nullptr);
            holder = holderOf(*this, h, path, holder);
            ASSERT_TRUE(isShown(holder));
            if (opener == holder) continue;
            // The user at work in the opener: the main window active, its
            // activations done.
            w->activateWindow();
            activate(opener);
            messages.clear();
            dialogAnswer = path;
            const QString heldBefore = k->held(opener);
            k->open(*this, opener, path);
            QApplication::processEvents();
            ASSERT_TRUE(isShown(holder));
            EXPECT_EQ(k->held(opener), heldBefore) << "the file was opened all the same";
            EXPECT_EQ(h.held(holder), QFileInfo(path).fileName());
            if (opensFromItsFolderAlone(*k, path)) {
                closeWriter(*this, opener, holder);
                continue;
            }
            EXPECT_EQ(w->ActiveForm(), holder.data()) << "the window holding the file is not brought forward";
            const QString opened = QStringLiteral("The file \"%1\" is already open in the window \"")
                                       .arg(QDir::toNativeSeparators(path));
            const bool designs = isDesignKind(h) && isDesignKind(*k);
            EXPECT_TRUE(std::any_of(messages.begin(), messages.end(), [&](const QString& m) {
                return m.startsWith(opened) || (designs && m == kAlreadyOpen);
            })) << messages.join(QStringLiteral(" | ")).toStdString();
            forward += w->ActiveForm() == holder.data();
            closeWriter(*this, opener, holder);
        }
        closeAll();
    }
    EXPECT_GE(forward, 70);
}

// An export (here File > Export File > Export IDF, a copy of the last IDF
// the program wrote) onto the file each kind of window holds writes nothing
// and names the file and the window.
TEST_F(QuestionsAtClose, NoExportWritesOverAFileAnOpenWindowHolds) {
    oneDialogAnswer = true;
    const QString idf = documentsFolder() + QStringLiteral("/IDF Files/GFunct5.idf");
    QDir().mkpath(QFileInfo(idf).absolutePath());
    QFile source(idf);
    ASSERT_TRUE(source.open(QIODevice::WriteOnly));
    source.write("! the last IDF written\r\n");
    source.close();
    int refused = 0;
    for (const WrittenFile& h : kWrittenFiles) {
        SCOPED_TRACE(h.what);
        const QString path = pathOf(h);
        const KeptFile kept(h.fixedPath ? path : QString());
        closeAll();
        const QPointer<QWidget> holder = holderOf(*this, h, path);
        ASSERT_TRUE(isShown(holder));
        const QByteArray before = bytes(path);
        messages.clear();
        dialogAnswer = path;
        QAction* item = w->menuItem(QStringLiteral("mnuFileExportIDF"));
        ASSERT_NE(item, nullptr);
        item->setEnabled(true);
        item->trigger();
        QApplication::processEvents();
        EXPECT_EQ(bytes(path), before) << "the export wrote over the file the " << h.what << " holds";
        EXPECT_TRUE(saysInUse(messages, path, "is open in", false))
            << messages.join(QStringLiteral(" | ")).toStdString();
        refused += bytes(path) == before;
        closeAll();
    }
    EXPECT_EQ(refused, int(std::size(kWrittenFiles)));
}

// A design that keeps its own zones (its loads window closed) writes them,
// at its save, into <design>.zon when no file is there. A zone manager still
// holding that file (gone from the disk since) keeps it: the save is
// refused before anything is written, naming the file and the window, over
// every design kind.
TEST_F(QuestionsAtClose, ADesignKeepingItsZonesWritesNoZoneFileAnOpenWindowHolds) {
    oneDialogAnswer = true;
    const WrittenFile& zones =
        *std::find_if(std::begin(kWrittenFiles), std::end(kWrittenFiles),
                      [](const WrittenFile& k) { return k.save == byCommand<kLoSave>; });
    for (const DesignKindItem& kind : kDesignKindItems) {
        SCOPED_TRACE(kind.what);
        closeAll();
        const QString stem =
            documentsFolder() + QStringLiteral("/own zones %1").arg(QLatin1String(kind.what));
        const QString zonePath = stem + QStringLiteral(".zon"), designPath = stem + QStringLiteral(".cvn");
        QWidget* block = blockWithLoads(41000);
        QWidget* design = newDesign(kind);
        link(design);
        closeWriter(*this, block, nullptr);
        ASSERT_GT(D(design)->zoneNumber(), 0) << "the design keeps no zones";
        const QPointer<QWidget> holder = holderOf(*this, zones, zonePath);
        ASSERT_TRUE(isShown(holder));
        ASSERT_TRUE(QFile::remove(zonePath));
        messages.clear();
        saveDesignAs(design, designPath);
        EXPECT_FALSE(QFile::exists(zonePath))
            << "the zones were written into the file the zone manager holds";
        EXPECT_FALSE(QFile::exists(designPath)) << "saved without its zones";
        EXPECT_TRUE(saysInUse(messages, zonePath, "is open in", false))
            << messages.join(QStringLiteral(" | ")).toStdString();
        EXPECT_EQ(zones.held(holder), QFileInfo(zonePath).fileName());
        // Once the zone manager is closed, the design is saved with its zones beside it.
        closeWriter(*this, holder, design);
        messages.clear();
        saveDesignAs(design, designPath);
        EXPECT_TRUE(QFile::exists(zonePath) && QFile::exists(designPath))
            << messages.join(QStringLiteral(" | ")).toStdString();
        closeAll();
    }
}

// A zone file of the oldest layout holds zone records alone (no monthly
// loads): a Monthly or an Hourly run of the borehole design linked to it is
// refused, and the refusal changes nothing of the loads window, so neither
// its zone file nor the design asks to be saved, however often it is run.
TEST_F(QuestionsAtClose, ARefusedRunOnAnOldZoneFileLeavesNothingToAsk) {
    const QString zon = documentsFolder() + QStringLiteral("/oldest layout.zon");
    const QByteArray oldest = oldestLayout();
    const struct {
        const char* what;
        int mode;
        const char* refusal;
    } runs[] = {{"Monthly", 1, "This feature requires monthly loads data"},
                {"Hourly", 2, "This feature requires hourly loads data"}};
    for (const auto& run : runs) {
        SCOPED_TRACE(run.what);
        QWidget* block = blockOnOldestLayout(zon);
        trigger("NewBorehole");
        QWidget* design = w->ActiveForm();
        ASSERT_NE(D(design), nullptr);
        link(design);
        ASSERT_FALSE(L(block)->holdsUnsavedZones());
        auto* box = in<QComboBox>(design, QStringLiteral("CATimeModeCbox_1"));
        box->setCurrentIndex(run.mode);
        emit box->activated(run.mode);
        for (int again = 0; again < 2; ++again) {
            messages.clear();
            questions.clear();
            calculate(design);
            ASSERT_EQ(messages.size(), 1) << messages.join(QStringLiteral(" | ")).toStdString();
            EXPECT_TRUE(messages[0].startsWith(QLatin1String(run.refusal))) << messages[0].toStdString();
            EXPECT_TRUE(questions.isEmpty()) << questions.join(QStringLiteral(" | ")).toStdString();
            EXPECT_FALSE(L(block)->holdsUnsavedZones()) << "the refused run changed the loads";
        }
        // The new design asks to be saved at its close; its loads do not.
        questions.clear();
        closeAll();
        EXPECT_FALSE(questions.join(u'\n').contains(QLatin1String("zone"), Qt::CaseInsensitive))
            << questions.join(QStringLiteral(" | ")).toStdString();
        EXPECT_EQ(bytes(zon), oldest);
    }
}

// ---- A design on a zone file of the oldest layout, opened again -----------------------------

namespace {

// How each kind of design is left on a zone file of the oldest layout, and a
// change that has its next Calculate refused: a fixed length (its run hands
// the loads window start and trial inlet temperatures, at which the heat
// pumps are rated again) whose field cannot carry the loads, or an input past
// its rule.
struct OldLayoutRun {
    const char* windowName;
    bool fixed;
    void (*refuse)(QWidget* design);
    const char* refusal; // how the refusal begins
};
const OldLayoutRun kOldLayoutRuns[] = {
    {"frmBHDesign", true,
     [](QWidget* x) {
         BoreholeDesign& d = dynamic_cast<frmBHDesign&>(*x).design();
         d.patternRows = {1.0, 1.0};
         d.numberOfBoreholes = 1;
         d.fixedBoreLength = 20; // ft
         d.gFunctionStale = true;
     },
     "The bore field cannot carry the design loads"},
    {"frmHZDesign", true,
     [](QWidget* x) { dynamic_cast<hz::frmHZDesign&>(*x).design().fixedAreaDimensions[1] = 2; }, // ft
     "The field cannot carry the design loads"},
    {"frmSWDesign", false,
     [](QWidget* x) { dynamic_cast<frmSWDesign&>(*x).design().headerLength[0] = 1e308; },
     "Header length must be between"},
};
const OldLayoutRun* oldLayoutRunOf(const DesignKindItem& k) {
    for (const OldLayoutRun& r : kOldLayoutRuns)
        if (QLatin1String(r.windowName) == QLatin1String(k.windowName)) return &r;
    return nullptr;
}

} // namespace

// A design of each kind saved linked to a zone file of the oldest layout,
// the zone file left as it was, then opened again: neither the design nor
// its loads window holds anything its file does not (the loads window keeps
// the heat pumps the file rated, 36 and 30 kBtu/h), and quitting asks
// nothing and writes neither file.
TEST_P(QuestionsAtCloseOf, ADesignReopenedOnAnOldZoneFileAsksNothing) {
    const OldLayoutRun* run = oldLayoutRunOf(GetParam());
    ASSERT_NE(run, nullptr) << "no way to leave a " << GetParam().what << " design on an old zone file";
    const QString zon = documentsFolder() + QStringLiteral("/oldest layout ") + GetParam().what + ".zon";
    QWidget* design = reopenedOnOldestLayout(GetParam(), run->fixed, zon);
    ASSERT_NE(D(design), nullptr);
    QWidget* block = loadsWindow();
    ASSERT_NE(block, nullptr);
    EXPECT_FALSE(L(block)->holdsUnsavedZones());
    EXPECT_FALSE(dynamic_cast<DesignFrame&>(*design).hasUnsavedChanges());
    ASSERT_EQ(L(block)->zoneNumber(), 1);
    EXPECT_EQ(zone(block, 0).pump()->capacity[0], 36);
    EXPECT_EQ(zone(block, 0).pump()->capacity[1], 30);
    const QByteArray savedDesignFile = bytes(documentsFolder() + QLatin1Char('/') + D(design)->FileName());
    EXPECT_TRUE(quitSayingYes());
    EXPECT_EQ(questions.join(QStringLiteral(" | ")).toStdString(), "");
    EXPECT_EQ(bytes(zon), oldestLayout());
    EXPECT_EQ(bytes(documentsFolder() + QStringLiteral("/oldest layout ") + GetParam().newItem + ".cvn"),
              savedDesignFile);
}

// The same design with a change its Calculate refuses, calculated twice: a
// refused run leaves its loads window as it was before it (the inlet
// temperatures, and the heat pumps as the zone file rated them, not as the
// catalogue rates them at a run's trial inlets), so the loads window does
// not ask to be saved, and the zone file keeps its bytes.
TEST_P(QuestionsAtCloseOf, ARefusedRunOnAReopenedOldZoneFileLeavesTheLoadsAsTheyWere) {
    const OldLayoutRun* run = oldLayoutRunOf(GetParam());
    ASSERT_NE(run, nullptr) << "no refused run of a " << GetParam().what << " design";
    const QString zon = documentsFolder() + QStringLiteral("/oldest layout ") + GetParam().what + ".zon";
    QWidget* design = reopenedOnOldestLayout(GetParam(), run->fixed, zon);
    ASSERT_NE(D(design), nullptr);
    QWidget* block = loadsWindow();
    ASSERT_NE(block, nullptr);
    ASSERT_FALSE(L(block)->holdsUnsavedZones());
    const double inlets[2] = {L(block)->inletTemp(0), L(block)->inletTemp(1)};
    run->refuse(design);
    for (int again = 0; again < 2; ++again) {
        SCOPED_TRACE(again == 0 ? "first run" : "second run");
        messages.clear();
        questions.clear();
        calculate(design);
        ASSERT_EQ(messages.size(), 1) << messages.join(QStringLiteral(" | ")).toStdString();
        EXPECT_TRUE(messages[0].startsWith(QLatin1String(run->refusal))) << messages[0].toStdString();
        EXPECT_TRUE(questions.isEmpty()) << questions.join(QStringLiteral(" | ")).toStdString();
        EXPECT_FALSE(L(block)->holdsUnsavedZones()) << "the refused run changed the loads";
        EXPECT_EQ(L(block)->inletTemp(0), inlets[0]);
        EXPECT_EQ(L(block)->inletTemp(1), inlets[1]);
        EXPECT_EQ(zone(block, 0).pump()->capacity[0], 36);
        EXPECT_EQ(zone(block, 0).pump()->capacity[1], 30);
    }
    // The design's change is asked about at its close; the loads are not.
    questions.clear();
    closeAll();
    EXPECT_FALSE(questions.join(u'\n').contains(QLatin1String("zone"), Qt::CaseInsensitive))
        << questions.join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(bytes(zon), oldestLayout());
}

// ---- A file changed outside the program --------------------------------------------------------

namespace {

// The question about a window's own file another program changed, as it
// begins; and the one about such a file gone.
QString changedOnDisk(const QString& path) {
    return QStringLiteral("The file \"%1\" was changed on the disk since this window read or saved it.")
        .arg(QDir::toNativeSeparators(path));
}
QString goneFromDisk(const QString& path) {
    return QStringLiteral("The file \"%1\" is no longer there: it was deleted or moved since this window")
        .arg(QDir::toNativeSeparators(path));
}

// Questions about a changed or vanished file answered with `answer`, every
// other question No; each question is kept.
void answerChangeQuestions(QuestionsAtClose& t, int answer) {
    setMsgBoxAnswerer([&t, answer](const MsgBoxCall& c) {
        t.messages << c.text;
        if ((c.style & 7) == vbOKOnly) return int(vbOK);
        t.questions << c.text;
        if (c.text.contains(QLatin1String(" was changed on the disk since ")) ||
            c.text.contains(QLatin1String(" is no longer there: ")))
            return answer;
        return int(vbNo);
    });
}

// Another program's write: the bytes given, at a time of change of their own.
void writeAsAnotherProgram(const QString& path, const QByteArray& bytes, int minutes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
    f.close();
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(
        f.setFileTime(QDateTime(QDate(2025, 6, 1), QTime(8, minutes)), QFileDevice::FileModificationTime));
}

// The window holding its file with one of its boxes changed by whole units
// (the piping window's flow, whose boxes read two decimals; the Grid
// Builder's offset, built again), saved onto that file.
void changeAndSaveOnto(QuestionsAtClose& t, const WrittenFile& k, QWidget* window, const QString& path,
                       int digit) {
    QLineEdit* box = firstBox(window);
    if (dynamic_cast<piping::frmPiping*>(window))
        box = window->findChild<QLineEdit*>(QStringLiteral("FLFlowRateText_0"));
    if (dynamic_cast<tools::frmGridBuilder*>(window)) {
        typeOver(window->findChild<QLineEdit*>(QStringLiteral("txtOffset_0")), QString::number(digit));
        t.click(window, "cmdAutoBuild");
    } else if (box) {
        bool number = false;
        const double shown = QString(box->text()).remove(u',').toDouble(&number);
        typeOver(box,
                 number ? QString::number(std::floor(shown) + digit) : box->text() + QString::number(digit));
    }
    // The series editor saves the series it holds (choosing it again would read it).
    if (auto* editor = dynamic_cast<frmHPEdit*>(window)) {
        editor->SaveCommand_Click();
        QApplication::processEvents();
        return;
    }
    k.save(t, window, path);
    QApplication::processEvents();
}

} // namespace

// Every file a window of the program saves (a design of each kind, a zone
// file of either loads window, a piping, finance, builder, conductivity,
// grid or heat pump series file), written by another program while the
// window holds it: the window's next save says so once, naming the file.
// Cancel writes nothing and the next save asks again; Yes writes what the
// window holds, and the saves after it ask nothing; a touch that leaves the
// bytes as they were says nothing; No takes the file's (the window then
// holds what its file holds: it closes without a question, the file as the
// other program left it); a file deleted is said so and written again. The
// kinds are those every window of the menus with a Save is found among
// (EveryWindowOfTheMenusThatSavesAFileClaimsIt).
TEST_F(QuestionsAtClose, AFileAnotherProgramWroteIsToldOnceAtTheNextSave) {
    oneDialogAnswer = true;
    for (const WrittenFile& k : kWrittenFiles) {
        SCOPED_TRACE(k.what);
        const QString path = pathOf(k);
        const KeptFile kept(k.fixedPath ? path : QString());
        QWidget* window = k.window(*this);
        ASSERT_NE(window, nullptr);
        k.save(*this, window, path);
        window = w->ActiveForm();
        const QByteArray first = bytes(path);
        ASSERT_FALSE(first.isEmpty());
        changeAndSaveOnto(*this, k, window, path, 1);
        const QByteArray second = bytes(path);
        ASSERT_NE(second, first) << "the change wrote nothing other";
        const auto askedOnly = [&](const QString& question) {
            return questions.size() == 1 && questions[0].startsWith(question);
        };

        // Cancel: nothing written, asked again.
        writeAsAnotherProgram(path, first, 1);
        questions.clear();
        answerChangeQuestions(*this, vbCancel);
        changeAndSaveOnto(*this, k, window, path, 2);
        EXPECT_TRUE(askedOnly(changedOnDisk(path))) << questions.join(QStringLiteral(" | ")).toStdString();
        EXPECT_EQ(bytes(path), first);
        // Yes: what the window holds is written, and not asked about again.
        questions.clear();
        answerChangeQuestions(*this, vbYes);
        changeAndSaveOnto(*this, k, window, path, 3);
        EXPECT_TRUE(askedOnly(changedOnDisk(path))) << questions.join(QStringLiteral(" | ")).toStdString();
        const QByteArray kept3 = bytes(path);
        EXPECT_NE(kept3, first);
        questions.clear();
        changeAndSaveOnto(*this, k, window, path, 4);
        EXPECT_TRUE(questions.isEmpty()) << questions.join(QStringLiteral(" | ")).toStdString();
        // Touched, its bytes as they were: nothing to tell.
        writeAsAnotherProgram(path, bytes(path), 2);
        changeAndSaveOnto(*this, k, window, path, 5);
        EXPECT_TRUE(questions.isEmpty()) << questions.join(QStringLiteral(" | ")).toStdString();
        // No: the file's taken; the window holds it as the file does.
        writeAsAnotherProgram(path, first, 3);
        answerChangeQuestions(*this, vbNo);
        changeAndSaveOnto(*this, k, window, path, 6);
        EXPECT_TRUE(askedOnly(changedOnDisk(path))) << questions.join(QStringLiteral(" | ")).toStdString();
        EXPECT_EQ(bytes(path), first);
        QWidget* taking = w->ActiveForm();
        ASSERT_NE(taking, nullptr);
        EXPECT_EQ(k.held(taking), QFileInfo(path).fileName());
        questions.clear();
        closeAll();
        EXPECT_TRUE(questions.isEmpty()) << "the file taken, the window still holds other: "
                                         << questions.join(QStringLiteral(" | ")).toStdString();
        // Deleted: said so, and written there again.
        window = k.window(*this);
        ASSERT_NE(window, nullptr);
        k.open(*this, window, path);
        window = w->ActiveForm();
        ASSERT_TRUE(QFile::remove(path));
        questions.clear();
        answerChangeQuestions(*this, vbOK);
        changeAndSaveOnto(*this, k, window, path, 7);
        EXPECT_TRUE(askedOnly(goneFromDisk(path))) << questions.join(QStringLiteral(" | ")).toStdString();
        EXPECT_TRUE(QFile::exists(path));
        closeAll();
    }
}

// Every file a window of the program saves (the kinds above), deleted, moved
// or written over by another program while the window holds it: the window
// then holds the only copy of its work, so its close asks once (Cancel keeps
// it open, No lets it go) though nothing in it changed. A touch that leaves
// the bytes as they were leaves nothing to ask.
TEST_F(QuestionsAtClose, AWindowWhoseFileWentOrWasWrittenOverAsksAtItsClose) {
    oneDialogAnswer = true;
    const struct Way {
        const char* what;
        void (*done)(const QString& path);
        bool asks;
    } ways[] = {
        {"deleted", [](const QString& p) { ASSERT_TRUE(QFile::remove(p)); }, true},
        {"moved", [](const QString& p) { ASSERT_TRUE(QFile::rename(p, p + QStringLiteral(".moved"))); },
         true},
        {"written over",
         [](const QString& p) {
             QByteArray other = QuestionsAtClose::bytes(p);
             other.append("\r\n");
             writeAsAnotherProgram(p, other, 9);
         },
         true},
        {"touched, its bytes as they were",
         [](const QString& p) { writeAsAnotherProgram(p, QuestionsAtClose::bytes(p), 10); }, false},
    };
    for (const WrittenFile& k : kWrittenFiles)
        for (const Way& way : ways) {
            SCOPED_TRACE(std::string(k.what) + ", its file " + way.what);
            const QString path = pathOf(k);
            const KeptFile kept(k.fixedPath ? path : QString());
            QFile::remove(path + QStringLiteral(".moved"));
            QWidget* window = k.window(*this);
            ASSERT_NE(window, nullptr);
            k.save(*this, window, path);
            QPointer<QWidget> held = w->ActiveForm();
            ASSERT_NE(held, nullptr);
            ASSERT_EQ(k.held(held), QFileInfo(path).fileName());
            ASSERT_NO_FATAL_FAILURE(way.done(path));
            questions.clear();
            answers = {vbCancel};
            subOf(held)->close();
            QApplication::processEvents();
            EXPECT_EQ(questions.size(), way.asks ? 1 : 0)
                << questions.join(QStringLiteral(" | ")).toStdString();
            EXPECT_EQ(held && held->isVisible(), way.asks) << (way.asks ? "closed unasked" : "kept open");
            if (held && held->isVisible()) {
                questions.clear();
                answers = {vbNo};
                subOf(held)->close();
                QApplication::processEvents();
                EXPECT_FALSE(held && held->isVisible()) << "No kept the window";
                EXPECT_EQ(questions.size(), 1) << questions.join(QStringLiteral(" | ")).toStdString();
            }
            answers.clear();
            closeAll();
        }
}
