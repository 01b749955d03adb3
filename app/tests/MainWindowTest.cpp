/*
 * Drives a real main window through its menus, toolbar, views, units, help pages and closing, and
 * checks what each click leads to. The tests that need a started program make a Started, which
 * puts a recording window manager in place, runs Form_Load with a chosen language library and
 * shows the window. A test then triggers an action and reads the result from the recorder's calls,
 * the registry's counters and flags, or the state of the actions. Opened addresses and message
 * boxes are read from logs shared by the whole process, so a test clears the log it reads before
 * it acts.
 */
#include "app/core/DesktopOpener.h"
#include "app/ui/ActiveWindowCommands.h"
#include "app/ui/Corvane.h"
#include "app/ui/frmBrowser.h"
#include "common/core/VbError.h"
#include "common/ui/AccessKeys.h"
#include "common/ui/MessageBox.h"

#include "AppTestSupport.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QStatusBar>
#include <QTest>
#include <QTextBrowser>
#include <QToolBar>
#include <QUrl>
#include <functional>
#include <gtest/gtest.h>

using namespace cvn;
using namespace cvn::app::test;

// Form_Load is not called here, so the title is the one the window is constructed with. After a
// start-up without a library it is a different one, as WithoutALibraryEveryLibraryCaptionSaysSo
// shows.
TEST(MainWindowTest, IsAMultipleDocumentFrameTitledCorvane) {
    Corvane w;
    w.show();
    EXPECT_EQ(w.windowTitle(), "Corvane");
    EXPECT_EQ(w.objectName(), "Corvane");
    ASSERT_NE(w.findChild<QMdiArea*>("MDIArea"), nullptr);
}

namespace {
// A main window after a start-up with the given library (0: none).
struct Started {
    // Starts the window in the order the tests rely on: recorder, Form_Load, show. A default start
    // has no library, which is enough for tests that go by object names and not by captions.
    explicit Started(int lcid = 0, QStringList args = {}) {
        // Before Form_Load, so that whatever the start-up asks of the window manager already goes
        // to the recorder. For the same reason calls may not be empty when a test begins, and
        // tests that compare it clear it first.
        recorder = installRecorder(w);
        w.Form_Load(optionsWithLibrary(lcid, std::move(args)));
        // The tests ask isVisible of the toolbar and of the window itself, and Qt answers yes only
        // for widgets that are really shown.
        w.show();
        // Lets the events posted by showing the window be handled before the first check.
        QApplication::processEvents();
    }
    Corvane w;
    // Not deleted here; used by the tests to read calls and activations and to supply windows of
    // their own.
    RecordingWindowManager* recorder;
    // Also finds menus and separators, by the name of their action. An unknown name gives null,
    // and most tests use the result directly, so a name passed here must exist.
    QAction* item(const char* name) { return w.menuItem(QString::fromLatin1(name)); }
};
} // namespace

// ---- Menus ---------------------------------------------------------------

TEST(MenusTest, TheMenuBarHoldsElevenMenusInOrder) {
    Started s;
    QStringList names;
    for (QAction* a : s.w.menuBar()->actions())
        names << a->objectName();
    // Compared as whole lists, so a missing, added or moved menu fails. Names are compared and not
    // captions, which keeps the test free of any language.
    EXPECT_EQ(names, QStringList({"File", "mnuView", "mnuLoads", "mnuHeatPumps", "mnuTools", "mnuUnits",
                                  "Tables", "mnuSettings", "mnuFeasibility", "Window", "Help"}));
    // The piping window's context menus exist but never show in the bar.
    for (const char* popup : {"mnuPipingPopup", "mnuPipingDisplayOptionsPopup", "mnuPurgingOptionsPopup"}) {
        // Asserted first because the next line reads through the pointer.
        ASSERT_NE(s.w.menu(popup), nullptr) << popup;
        EXPECT_FALSE(s.w.menuBar()->actions().contains(s.w.menu(popup)->menuAction()));
    }
}

// Every item of every menu is found by its name as a search of the whole
// window finds it, also once an item was renamed, deleted or added later.
TEST(MenusTest, EveryItemIsFoundByItsNameAsTheWindowHoldsIt) {
    Started s(1033);
    openToolWindow(s.w, QStringLiteral("frmTool")); // a window in the frame
    // The slow but plain way to find an item, against which menuItem is measured: a fresh search
    // of the window's whole tree of children at each call. Toolbar buttons are actions too and are
    // passed over, as menuItem is about the menus.
    const auto searched = [&](const QString& name) -> QAction* {
        for (QAction* a : s.w.findChildren<QAction*>(name))
            if (!a->objectName().startsWith(QLatin1String("tbrMain_"))) return a;
        return nullptr;
    };
    // Counts the comparisons made, so that the loop cannot pass by finding no items at all.
    int items = 0;
    for (QMenu* menu : s.w.findChildren<QMenu*>())
        for (QAction* a : menu->actions())
            if (!a->objectName().isEmpty() && !a->objectName().startsWith(QLatin1String("tbrMain_"))) {
                ++items;
                // Compares the pointers, not the names: where two actions carried one name, both
                // ways would have to choose the same one.
                EXPECT_EQ(s.w.menuItem(a->objectName()), searched(a->objectName()))
                    << a->objectName().toStdString();
            }
    EXPECT_GT(items, 100);
    // From here on the names change after start-up. A table of names filled once would still give
    // the old answers, so each step checks that the lookup follows the window.
    QAction* save = s.item("mnuFileSave");
    ASSERT_NE(save, nullptr);
    save->setObjectName(QStringLiteral("mnuFileSaveRenamed"));
    // The old name has to be forgotten as well as the new one learned.
    EXPECT_EQ(s.item("mnuFileSave"), nullptr);
    EXPECT_EQ(s.item("mnuFileSaveRenamed"), save);
    // The destructor of an action takes it out of its menu. Returning the old pointer after this
    // would hand out a deleted object.
    delete s.item("mnuFilePrint");
    EXPECT_EQ(s.item("mnuFilePrint"), nullptr);
    // The action enters the menu without a name and is given one a line later, so the lookup has
    // to notice the naming and not only the adding.
    QAction* later = s.w.menu("File")->addAction(QStringLiteral("Later"));
    later->setObjectName(QStringLiteral("mnuLater"));
    EXPECT_EQ(s.item("mnuLater"), later);
}

TEST(MenusTest, ItemsOfTheFileMenuInOrder) {
    Started s;
    QStringList names;
    for (QAction* a : s.w.menu("File")->actions())
        names << a->objectName();
    // Hidden items and separators are part of the list, since actions() returns them too:
    // mnuNewProject is not visible but keeps its place between mnuFileOpen and mnuFileOpenProject.
    EXPECT_EQ(names, QStringList({"NewBorehole",
                                  "NewHorizontal",
                                  "NewEnergySlab",
                                  "NewSurfaceWater",
                                  "mnuFinance",
                                  "mnuThermalConductivity",
                                  "mnuPipingSystemBuilder",
                                  "mnuPiping",
                                  "mnuFileOpen",
                                  "mnuNewProject",
                                  "mnuFileOpenProject",
                                  "mnuFileSaveProject",
                                  "ArchiveProject",
                                  "Split1",
                                  "mnuFileSave",
                                  "mnuFileSaveAs",
                                  "Split7",
                                  "mnuExportFile",
                                  "Split2",
                                  "mnuFilePrint",
                                  "mnuFilePrintSetup",
                                  "Split8",
                                  "mnuFileExit"}));
}

TEST(MenusTest, ShortcutsAsTheMenusGiveThem) {
    Started s;
    // Written as text and parsed by QKeySequence, so the comparison is between key combinations
    // and not between spellings.
    const std::pair<const char*, const char*> cases[] = {
        {"mnuFileOpen", "Ctrl+O"},  {"mnuFileSave", "Ctrl+S"}, {"mnuFileSaveAs", "Ctrl+A"},
        {"mnuFilePrint", "Ctrl+P"}, {"mnuFileExit", "Ctrl+Q"}, {"mnuZoneManage", "Ctrl+M"}};
    for (auto [name, keys] : cases)
        EXPECT_EQ(s.item(name)->shortcut(), QKeySequence(QString::fromLatin1(keys))) << name;
}

TEST(MenusTest, StartStatesAfterStartUp) {
    Started s;
    // What needs an open design or a selection starts disabled. mnuExportAutoCadGrid is a submenu,
    // switched off as a whole, while the four items inside it stay enabled in the listing of the
    // menu tree.
    for (const char* off : {"mnuFileSave", "mnuFileSaveAs", "mnuFilePrint", "mnuFileExportIDF",
                            "mnuExportAPS", "mnuExportHybridMonthly", "mnuExportHybridHourly",
                            "mnuExportAutoCadGrid", "mnuPasteNode", "mnuPurgingAutoSizeHeaders"})
        EXPECT_FALSE(s.item(off)->isEnabled()) << off;
    for (const char* hidden : {"mnuNewProject", "mnuFileOpenProject", "mnuFileSaveProject", "ArchiveProject",
                               "mnuFilePrintSetup", "mnuOnlineForum", "mnuCheckForUpdates"})
        EXPECT_FALSE(s.item(hidden)->isVisible()) << hidden;
    EXPECT_FALSE(s.item("mnuOnlineForum")->isEnabled());
    // The menus alone are built with this item hidden and disabled, as the menu tree test lists
    // it; the start-up is what switches it on.
    EXPECT_TRUE(s.item("mnuGridBuilder")->isVisible());
    EXPECT_TRUE(s.item("mnuGridBuilder")->isEnabled());
    EXPECT_TRUE(s.item("mnuShowToolbar")->isChecked());
    EXPECT_TRUE(s.item("mnuCommercial")->isChecked());
    EXPECT_FALSE(s.item("mnuResidential")->isChecked());
    EXPECT_TRUE(s.item("mnuUseCustomReportLogo")->isChecked());
    EXPECT_FALSE(s.item("mnuIncludeDesignerDetailsInProjects")->isChecked());
    // Exactly one of the two is checked. Which one is left open here, so tests that depend on the
    // unit system set both marks themselves.
    EXPECT_NE(s.item("Metric")->isChecked(), s.item("English")->isChecked());
    // The Feasibility menu is named, not left as a placeholder.
    EXPECT_EQ(withoutAccessKey(s.w.menu("mnuFeasibility")->title()), "Feasibility");
}

TEST(MenusTest, EnglishLibraryCaptions) {
    // Skipped and not failed, as the captions cannot be checked without the library they come
    // from.
    if (!libraryBuilt(1033)) GTEST_SKIP() << "English library not built";
    Started s(1033);
    // The expected texts are without ampersands, and withoutAccessKey removes them from the
    // captions. The letter chosen as access key can therefore change without touching this table.
    const std::pair<const char*, const char*> cases[] = {
        {"File", "FILE"},
        {"NewBorehole", "New Borehole"},
        {"mnuFileSaveAs", "Save As"},
        {"mnuExportFile", "Export File"},
        {"mnuACenglishUnits", "English Units"},
        {"mnuACmetricUnits", "Metric Units"},
        {"mnuExportACGcentimeters", "Centimeters"},
        {"mnuZoneManage", "Zone Manager"},
        {"mnuPumpPowerCalc", "Pump Power Calculator"},
        {"mnuGridBuilder", "Grid Builder"},
        {"Conversions", "Conversions"},
        {"mnuIncludeDesignerDetailsInProjects", "Include Designer Details in Projects"},
        {"mnuHelp", "User Manual"},
        {"mnuDisplaySupply", "Pipe 1"},
        {"mnuDisplayReturn", "(Pipe 2)"},
        {"mnuDisplayTotalBranchPressureDrop", "Total Branch Pressure Drop"},
        {"mnuCommercial", "Commercial"},
        {"mnuResidential", "Residential"},
        {"mnuRemoveUnits", "Remove Units on Export"},
    };
    for (auto [name, text] : cases)
        EXPECT_EQ(withoutAccessKey(s.item(name)->text()), QString::fromUtf8(text)) << name;
    // The tool tips come from the library while the tags are fixed: button 11 has the tag "Zone
    // Management Module" and shows "Zone Manager". Button 17 joins the names of both unit systems
    // with a dash.
    EXPECT_EQ(s.w.toolbarButton(17)->toolTip(), "Metric - English");
    EXPECT_EQ(s.w.toolbarButton(11)->toolTip(), "Zone Manager");
    EXPECT_EQ(s.w.toolbarButton(27)->toolTip(), "New Grid Builder");
}

// The view and piping display items are the library's words in Japanese too.
TEST(MenusTest, JapaneseLibraryCaptionsOfTheViewAndDisplayItems) {
    if (!libraryBuilt(1041)) GTEST_SKIP() << "Japanese library not built";
    Started s(1041);
    // Japanese captions carry their key in parentheses behind the word, so withoutAccessKey has to
    // take off the whole bracket and not just the ampersand.
    EXPECT_EQ(withoutAccessKey(s.item("mnuCommercial")->text()), QStringLiteral("業務用"));
    EXPECT_EQ(withoutAccessKey(s.item("mnuResidential")->text()), QStringLiteral("住宅用"));
    EXPECT_EQ(withoutAccessKey(s.item("mnuRemoveUnits")->text()),
              QStringLiteral("エクスポート時に単位を除く"));
}

TEST(MenusTest, EveryMenuAndItemHasItsOwnAccessKeyInEveryLanguage) {
    for (int lcid : {1033, 1041, 3082, 2052, 1042}) {
        // Goes on with the next language, so one library that is not built does not keep the
        // others from being checked.
        if (!libraryBuilt(lcid)) continue;
        // A new window for each language, gone at the end of the round, so no caption of the
        // language before can remain.
        Started s(lcid);
        // Japanese, Chinese and Korean captions carry their key in parentheses.
        const bool eastAsian = lcid == 1041 || lcid == 2052 || lcid == 1042;
        // Level by level: every caption has a key, and no two share one.
        std::function<void(const QList<QAction*>&, const QString&)> level =
            [&](const QList<QAction*>& actions, const QString& where) {
                // One set for each level, as an access key only has to be unique among the entries
                // open beside each other: File and an item inside another menu may share a letter.
                QSet<int> keys;
                for (QAction* a : actions) {
                    // A note never chosen (no window open) takes no key.
                    if (a->isSeparator() || a->text().isEmpty() || a->property("cvnNoAccessKey").toBool())
                        continue;
                    // Gives Alt and the letter behind the ampersand, Alt+U for "G&uardar", and an
                    // empty sequence for a caption that marks no letter.
                    const QKeySequence key = QKeySequence::mnemonic(a->text());
                    EXPECT_FALSE(key.isEmpty())
                        << lcid << " " << where.toStdString() << " > " << a->text().toStdString();
                    // Latin-script languages mark a letter of the caption itself
                    // ("E&xit", "Save &As..."), never a key in parentheses.
                    if (!eastAsian) {
                        EXPECT_FALSE(a->text().contains(QLatin1String("(&")))
                            << lcid << " " << where.toStdString() << " > " << a->text().toStdString();
                    }
                    // An empty sequence has no first key to read, so a caption without a key is
                    // reported once above and left out of the comparison.
                    if (!key.isEmpty()) {
                        // Key and modifier are packed into one number for the set. In the Spanish
                        // File menu "G&uardar" enters Alt+U and "&Guardar como" Alt+G, so both
                        // pass; marking the G in both would fail at the second.
                        EXPECT_FALSE(keys.contains(key[0].toCombined()))
                            << lcid << " " << where.toStdString() << " > " << a->text().toStdString();
                        keys.insert(key[0].toCombined());
                    }
                    // Goes down with a new set and the caption of this menu as the place named in
                    // a failure. The function has to be a std::function with a declared type,
                    // because it calls itself.
                    if (a->menu()) level(a->menu()->actions(), a->text());
                }
            };
        // Starts at the bar, so the three popups of the piping window are not walked; their
        // captions carry no access keys.
        level(s.w.menuBar()->actions(), QStringLiteral("menu bar"));
        // Alt+F opens the File menu in English, Japanese, Chinese and
        // Korean; Spanish takes the first letter of its own caption
        // ("ARCHIVO": Alt+A).
        EXPECT_EQ(QKeySequence::mnemonic(s.w.menu("File")->title()),
                  QKeySequence(Qt::ALT | (lcid == 3082 ? Qt::Key_A : Qt::Key_F)))
            << lcid;
    }
}

TEST(MenusTest, WithoutALibraryEveryLibraryCaptionSaysSo) {
    Started s(0);
    // Form_Load puts the library's title on the window, and without a library each text asked for
    // comes back as this one sentence.
    EXPECT_EQ(s.w.windowTitle(), "Error : No Local Data");
    EXPECT_EQ(withoutAccessKey(s.item("NewBorehole")->text()), "Error : No Local Data");
    EXPECT_EQ(s.w.toolbarButton(2)->toolTip(), "Error : No Local Data");
    // This caption is put together from two library texts with a space between them, so the
    // sentence appears twice.
    EXPECT_EQ(withoutAccessKey(s.item("mnuACenglishUnits")->text()),
              "Error : No Local Data Error : No Local Data");
}

TEST(MenusTest, EveryItemRoutesToItsCommand) {
    Started s;
    // The right column is the call as the recorder writes it down, which is not always the item's
    // name. The four grid exports share one command and differ by its number, 0 for feet to 3 for
    // centimeters, and the popup items carry "piping:" in front.
    const std::pair<const char*, const char*> cases[] = {
        {"NewBorehole", "NewBorehole"},
        {"NewHorizontal", "NewHorizontal"},
        {"NewEnergySlab", "NewEnergySlab"},
        {"NewSurfaceWater", "NewSurfaceWater"},
        {"mnuFinance", "mnuFinance"},
        {"mnuThermalConductivity", "mnuThermalConductivity"},
        {"mnuPipingSystemBuilder", "mnuPipingSystemBuilder"},
        {"mnuPiping", "mnuPiping"},
        {"mnuFileOpen", "mnuFileOpen"},
        {"mnuFileSave", "mnuFileSave"},
        {"mnuFileSaveAs", "mnuFileSaveAs"},
        {"mnuFilePrint", "mnuFilePrint"},
        {"mnuFileExportIDF", "mnuFileExportIDF"},
        {"mnuExportAPS", "mnuExportAPS"},
        {"mnuExportHybridMonthly", "mnuExportHybridMonthly"},
        {"mnuExportHybridHourly", "mnuExportHybridHourly"},
        {"mnuExportACGFeet", "WriteGridScript(0)"},
        {"mnuExportACGInches", "WriteGridScript(1)"},
        {"mnuExportACGMeters", "WriteGridScript(2)"},
        {"mnuExportACGcentimeters", "WriteGridScript(3)"},
        {"mnuAvgBlock", "mnuAvgBlock"},
        {"mnuZoneManage", "mnuZoneManage"},
        {"mnuLink", "mnuLink"},
        {"mnuUnlink", "mnuUnlink"},
        {"mnuMonthlyLoadsImport", "Import1(,0)"},
        {"EditAdd", "EditAdd"},
        {"mnuDiffCalc", "mnuDiffCalc"},
        {"mnuEqvHours", "mnuEqvHours"},
        {"mnuPumpPowerCalc", "mnupumpPowerCalc"},
        {"mnuGraphData", "mnuGraphData"},
        {"mnuGridBuilder", "mnuGridBuilder"},
        {"mnuCoaxialBTRCalculator", "mnuCoaxialBTRCalculator"},
        {"mnuAddPipePair", "piping:mnuAddPipePair"},
        {"mnuDisplayVelocity", "piping:mnuDisplayVelocity"},
        {"mnuPurgingAutoAdjustFlowRate", "piping:mnuPurgingAutoAdjustFlowRate"},
    };
    for (auto [name, call] : cases) {
        // Leaves only the calls of this one click to be compared.
        s.recorder->calls.clear();
        if (ActiveWindowCommands::items().contains(QString::fromLatin1(name))) {
            // Off without a design window in front, and no one else switches
            // them on: the command is reached through the item's own signal.
            EXPECT_FALSE(s.item(name)->isEnabled()) << name;
            // trigger() does nothing on a disabled action, so the signal is sent in its place. The
            // item stays disabled, as it would be with no design in front.
            emit s.item(name)->triggered(false);
        } else {
            s.item(name)->setEnabled(true); // items the windows enable later
            s.item(name)->trigger();
        }
        // The whole list is compared, so a click that runs its command twice or runs a second one
        // fails too.
        EXPECT_EQ(s.recorder->calls, QStringList{QString::fromLatin1(call)}) << name;
    }
}

TEST(MenusTest, ACommandWhoseWindowIsNotAvailableSaysSoAndHarmsNothing) {
    // Made without Started, whose recorder would accept the command. Here the manager the window
    // comes with has to answer.
    Corvane w; // the window manager of a build that knows no tool window
    w.Form_Load(optionsWithLibrary(0));
    w.show();
    w.menuItem("mnuFinance")->trigger();
    // The user is told in the status bar, and no exception reaches the test.
    EXPECT_TRUE(w.statusBar()->currentMessage().contains("not available"));
    // Neither the counter nor the flag may move when no window came of it. A flag left set would
    // claim a finance window that does not exist.
    EXPECT_EQ(w.registry().windowCounter, 0);
    EXPECT_FALSE(w.registry().frmFinanceWindowExists);
}

// ---- Toolbar ---------------------------------------------------------------

TEST(ToolbarTest, TwentySevenButtonsWithTheirTagsAndSeparators) {
    Started s;
    // Asserted, because the lines below read buttons by number up to 27.
    ASSERT_EQ(s.w.tbrMain()->actions().size(), 27);
    // The numbers count separators too, starting at 1. These nine have no tag, and the button
    // numbers in the other tests depend on them staying in place.
    for (int i : {1, 5, 9, 14, 16, 18, 21, 23, 25}) {
        EXPECT_TRUE(s.w.toolbarButton(i)->isSeparator()) << i;
        EXPECT_TRUE(s.w.toolbarTag(i).isEmpty()) << i;
    }
    const std::pair<int, const char*> tags[] = {
        {2, "Open Project"},           {3, "Save Project"},
        {4, "Print Project"},          {6, "New Borehole"},
        {7, "New Horizontal"},         {8, "New Surface Water"},
        {10, "Average Block Loads"},   {11, "Zone Management Module"},
        {12, "Link to Loads"},         {13, "Unlink from Loads"},
        {15, "Edit/Add Heat Pumps"},   {17, "Metric-English Conversion"},
        {19, "Piping System Builder"}, {20, "Piping Module"},
        {22, "Finance Module"},        {24, "Thermal Conductivity Module"},
        {27, "Grid Builder"}};
    for (auto [i, tag] : tags)
        EXPECT_EQ(s.w.toolbarTag(i), QString::fromLatin1(tag)) << i;
    // Save and print wait for a design, as their menu items do. Button 26 is hidden from the start
    // and remains so in both views, which the view test below checks again.
    EXPECT_FALSE(s.w.toolbarButton(3)->isEnabled());
    EXPECT_FALSE(s.w.toolbarButton(4)->isEnabled());
    EXPECT_FALSE(s.w.toolbarButton(26)->isVisible());
    EXPECT_TRUE(s.w.toolbarButton(27)->isVisible());
}

TEST(ToolbarTest, ButtonsRunTheCommandOfTheirTag) {
    Started s;
    const std::pair<int, const char*> cases[] = {
        {2, "mnuFileOpen"},    {3, "mnuFileSave"},    {4, "mnuFilePrint"},
        {6, "NewBorehole"},    {7, "NewHorizontal"},  {8, "NewSurfaceWater"},
        {10, "mnuAvgBlock"},   {11, "mnuZoneManage"}, {12, "mnuLink"},
        {13, "mnuUnlink"},     {15, "EditAdd"},       {19, "mnuPipingSystemBuilder"},
        {20, "mnuPiping"},     {22, "mnuFinance"},    {24, "mnuThermalConductivity"},
        {27, "mnuGridBuilder"}};
    // Calls the handler with the number instead of clicking, so buttons 3 and 4 are tested
    // although they start disabled. Button 17 is left to the next test, as it changes the unit
    // marks.
    for (auto [index, call] : cases) {
        s.recorder->calls.clear();
        s.w.tbrMain_ButtonClick(index);
        EXPECT_EQ(s.recorder->calls, QStringList{QString::fromLatin1(call)}) << index;
    }
    for (int index : {1, 26}) { // a separator, the button without a command
        s.recorder->calls.clear();
        s.w.tbrMain_ButtonClick(index);
        EXPECT_TRUE(s.recorder->calls.isEmpty()) << index;
    }
}

TEST(ToolbarTest, UnitButtonSwitchesToTheOtherSystemAndBack) {
    Started s;
    QAction* metric = s.item("Metric");
    QAction* english = s.item("English");
    // Sets a known start, as the unit system after start-up is not fixed by these tests.
    // setChecked only moves the mark; it does not send triggered and so runs no command.
    metric->setChecked(true);
    english->setChecked(false);
    // The one button works both ways: it goes to English because Metric is checked, and the second
    // click finds English checked and goes back.
    s.w.toolbarButton(17)->trigger();
    EXPECT_TRUE(english->isChecked());
    EXPECT_FALSE(metric->isChecked());
    s.w.toolbarButton(17)->trigger();
    EXPECT_TRUE(metric->isChecked());
    EXPECT_FALSE(english->isChecked());
}

TEST(ToolbarTest, ShowToolbarHidesAndShowsIt) {
    Started s;
    // The mark and the toolbar are checked together after each click, so that the menu cannot
    // claim the opposite of what is on the screen.
    s.item("mnuShowToolbar")->trigger();
    EXPECT_FALSE(s.w.tbrMain()->isVisible());
    EXPECT_FALSE(s.item("mnuShowToolbar")->isChecked());
    s.item("mnuShowToolbar")->trigger();
    EXPECT_TRUE(s.w.tbrMain()->isVisible());
    EXPECT_TRUE(s.item("mnuShowToolbar")->isChecked());
}

// ---- Views ---------------------------------------------------------------

TEST(ViewTest, ResidentialHidesTheCommercialCommandsAndCommercialBringsThemBack) {
    Started s;
    // Not only items: mnuHeatPumps is a whole menu and Split4 a separator. Split4 stands directly
    // above mnuMonthlyLoadsImport, the last item of its menu, and would be left as a line at the
    // end if it stayed.
    const char* items[] = {"mnuAvgBlock",
                           "mnuFinance",
                           "mnuPiping",
                           "mnuPipingSystemBuilder",
                           "mnuHeatPumps",
                           "mnuEqvHours",
                           "mnuMonthlyLoadsImport",
                           "Split4"};
    // The buttons do not simply follow the menu: 24 and 27 are hidden in the residential view,
    // while mnuThermalConductivity and mnuGridBuilder, which run the same commands, are in the
    // next list and stay visible.
    const int buttons[] = {10, 15, 19, 20, 22, 24, 27};
    const char* untouched[] = {"mnuThermalConductivity",
                               "mnuGridBuilder",
                               "mnuZoneManage",
                               "mnuLink",
                               "mnuUnlink",
                               "NewBorehole",
                               "mnuDiffCalc"};

    s.item("mnuResidential")->trigger();
    EXPECT_TRUE(s.item("mnuResidential")->isChecked());
    EXPECT_FALSE(s.item("mnuCommercial")->isChecked());
    for (const char* n : items)
        EXPECT_FALSE(s.item(n)->isVisible()) << n;
    for (int b : buttons)
        EXPECT_FALSE(s.w.toolbarButton(b)->isVisible()) << b;
    for (const char* n : untouched)
        EXPECT_TRUE(s.item(n)->isVisible()) << n;
    // Checked in both views, because bringing the commercial buttons back must not bring this one
    // with them.
    EXPECT_FALSE(s.w.toolbarButton(26)->isVisible());

    // Commercial while residential: back to commercial.
    s.item("mnuCommercial")->trigger();
    EXPECT_TRUE(s.item("mnuCommercial")->isChecked());
    EXPECT_FALSE(s.item("mnuResidential")->isChecked());
    // Everything that was hidden has to return, so the same two lists serve for both directions.
    for (const char* n : items)
        EXPECT_TRUE(s.item(n)->isVisible()) << n;
    for (int b : buttons)
        EXPECT_TRUE(s.w.toolbarButton(b)->isVisible()) << b;
    EXPECT_FALSE(s.w.toolbarButton(26)->isVisible());
}

TEST(ViewTest, ClickingTheCheckedViewSwitchesToTheOther) {
    Started s;
    // The two items are not a plain choice of one of two: a click on the checked one leads to the
    // other, where an exclusive group would leave things as they are.
    s.item("mnuCommercial")->trigger(); // commercial is in force
    EXPECT_TRUE(s.item("mnuResidential")->isChecked());
    s.item("mnuResidential")->trigger(); // residential is in force
    EXPECT_TRUE(s.item("mnuCommercial")->isChecked());
}

TEST(ViewTest, TheActiveDesignOrZoneWindowLaysItselfOutAgain) {
    Started s;
    s.item("mnuResidential")->trigger(); // no child window counted: nothing asked
    // Counted from the start of the program, so the start-up itself may not have activated any
    // window through the recorder either.
    EXPECT_EQ(s.recorder->activations, 0);
    openToolWindow(s.w, "frmBHDesign");
    s.item("mnuCommercial")->trigger();
    // The last call is read and not the whole list, as opening the window and switching the view
    // may have written others before it.
    EXPECT_EQ(s.recorder->calls.last(), "Form_Activate:frmBHDesign");
    openToolWindow(s.w, "frmFinance"); // an open finance window stays; it is not asked
    // The finance window is now in front. The count is taken after opening it, so only what the
    // view change does is measured.
    const int before = s.recorder->activations;
    s.item("mnuResidential")->trigger();
    EXPECT_EQ(s.recorder->activations, before);
    // The view change hides commands but closes no window.
    EXPECT_EQ(s.w.mdiArea()->subWindowList().size(), 3); // splash, borehole, finance
}

// ---- Units ---------------------------------------------------------------

TEST(UnitsTest, WithNoWindowOnlyTheMarksMove) {
    Started s;
    s.item("English")->setChecked(true);
    s.item("Metric")->setChecked(false);
    // Calls the handler directly, so Qt does not flip the mark first as a click would; moving both
    // marks is left to the handler.
    s.w.Metric_Click();
    EXPECT_TRUE(s.item("Metric")->isChecked());
    EXPECT_FALSE(s.item("English")->isChecked());
}

TEST(UnitsTest, OnlyTheActiveUnitTargetIsConverted) {
    Started s;
    s.item("English")->setChecked(true);
    s.item("Metric")->setChecked(false);
    // Two windows of the same name, so the test shows that the active one is chosen and not the
    // first one with a fitting name. The second is in front, having been opened last.
    FakeToolWindow* first = openToolWindow(s.w, "frmBHDesign");
    FakeToolWindow* second = openToolWindow(s.w, "frmBHDesign");
    s.item("Metric")->trigger();
    EXPECT_TRUE(second->metricCheck->isChecked());
    // The number of switches is counted besides the mark, since converting twice would leave the
    // same mark but change the values twice.
    EXPECT_EQ(second->unitSwitches, 1);
    EXPECT_FALSE(first->metricCheck->isChecked());
    // Metric again while Metric is checked: nothing at all.
    s.item("Metric")->trigger();
    EXPECT_EQ(second->unitSwitches, 1);
    EXPECT_TRUE(s.item("Metric")->isChecked());
    // One more switch makes 2. The repeated click on Metric in between has added nothing.
    s.item("English")->trigger();
    EXPECT_FALSE(second->metricCheck->isChecked());
    EXPECT_EQ(second->unitSwitches, 2);
}

TEST(UnitsTest, AWindowThatIsNoUnitTargetKeepsItsBox) {
    Started s;
    s.item("English")->setChecked(true);
    s.item("Metric")->setChecked(false);
    FakeToolWindow* chart = openToolWindow(s.w, "frmEcGraph2D");
    // The marks of the menu move all the same: only the window is left alone.
    s.w.Metric_Click();
    EXPECT_TRUE(s.item("Metric")->isChecked());
    EXPECT_FALSE(chart->metricCheck->isChecked());
}

// ---- Tables, help, settings ------------------------------------------------

TEST(TablesTest, EachClickOpensItsOwnBrowserWindowOnTheUnitPage) {
    if (!libraryBuilt(1033)) GTEST_SKIP() << "English library not built";
    Started s(1033);
    // Browser windows are not counted among the program's windows, so this number has to be the
    // same after opening two of them.
    const int counted = s.w.registry().windowCounter;
    s.item("Metric")->setChecked(true);
    s.item("English")->setChecked(false);
    // Clicked twice on purpose: unlike the designer information window, which opens once, each
    // click makes a browser of its own.
    s.item("FluidProperties")->trigger();
    s.item("FluidProperties")->trigger();
    const auto browsers = s.w.findChildren<frmBrowser*>();
    ASSERT_EQ(browsers.size(), 2);
    for (frmBrowser* b : browsers) {
        // Only the end of the address is compared, as the folder in front depends on where the
        // program runs.
        EXPECT_TRUE(b->StartingAddress.endsWith("/HelpFiles/FluidTablesMetric.html"))
            << b->StartingAddress.toStdString();
        EXPECT_EQ(b->windowTitle(), "Fluid Property Tables (Metric)");
    }
    EXPECT_EQ(s.w.registry().windowCounter, counted);

    // From here the pages are the ones for English units, whose names lack the word Metric.
    s.item("English")->trigger();
    s.item("SoilProperties")->trigger();
    s.item("Conversions")->trigger();
    QStringList addresses;
    // The two browsers from before are still open, so the list holds their page as well and is
    // searched, not compared.
    for (frmBrowser* b : s.w.findChildren<frmBrowser*>())
        addresses << QFileInfo(b->StartingAddress).fileName();
    EXPECT_TRUE(addresses.contains("SoilTables.html"));
    EXPECT_TRUE(addresses.contains("ConversionTable.html"));
    // A browser window disables the design commands while it is active.
    EXPECT_FALSE(s.item("mnuFileSave")->isEnabled());
    EXPECT_FALSE(s.w.toolbarButton(4)->isEnabled());
}

TEST(TablesTest, WebPagesGoToTheUsersBrowser) {
    Started s;
    // The log belongs to the process and keeps what earlier tests opened; the counts below hold
    // only from an empty one.
    cvn::app::clearDesktopOpenLog();
    s.item("mnuFeasibilityService")->trigger();
    ASSERT_EQ(cvn::app::desktopOpenLog().size(), 1);
    // No library is loaded in this test, and the address still has its scheme, so it cannot be one
    // of the library's texts.
    EXPECT_EQ(cvn::app::desktopOpenLog().first().scheme(), "https");
    s.item("mnuHelp")->trigger();
    ASSERT_EQ(cvn::app::desktopOpenLog().size(), 2);
    // The manual is a file on the disk and not a web page, so it is read back with toLocalFile.
    EXPECT_TRUE(cvn::app::desktopOpenLog().last().toLocalFile().endsWith("Documentation/CVNManual.pdf"));
}

TEST(SettingsTest, TheTwoSwitchesFlipTheirMarkAndFlag) {
    Started s;
    // Starts checked, so the first click switches it off and the second on again. The mark and the
    // registry's flag are compared each time, as nothing but the handler keeps them equal.
    s.item("mnuUseCustomReportLogo")->trigger();
    EXPECT_FALSE(s.item("mnuUseCustomReportLogo")->isChecked());
    EXPECT_FALSE(s.w.registry().loadReportLogoFromFile);
    s.item("mnuUseCustomReportLogo")->trigger();
    EXPECT_TRUE(s.item("mnuUseCustomReportLogo")->isChecked());
    EXPECT_TRUE(s.w.registry().loadReportLogoFromFile);
    // Starts unchecked, so a single click is enough to see both the mark and the flag go on.
    s.item("mnuIncludeDesignerDetailsInProjects")->trigger();
    EXPECT_TRUE(s.item("mnuIncludeDesignerDetailsInProjects")->isChecked());
    EXPECT_TRUE(s.w.registry().includeDesignerDetailsInProjects);
}

TEST(SettingsTest, DesignerInformationOpensOneWindowAndCountsIt) {
    Started s;
    // A wrong number on purpose. The test expects 1 after opening and not 5, so opening has to
    // count the windows that are there instead of adding one to the old number.
    s.w.registry().windowCounter = 4; // drifted: nothing is open
    int made = 0;
    // Hands the recorder a plain widget in place of the real window and counts how often one is
    // asked for.
    s.recorder->designerDetailsFactory = [&made] {
        ++made;
        auto* w = new QWidget;
        w->setObjectName("frmDesignerDetails");
        return w;
    };
    s.item("mnuDesignerInformation")->trigger();
    EXPECT_EQ(made, 1);
    EXPECT_TRUE(s.w.registry().frmDesignerDetailsExists);
    EXPECT_EQ(s.w.registry().windowCounter, 1);
    // The second click finds the window open: nothing new is made and the counter stays at 1.
    s.item("mnuDesignerInformation")->trigger();
    EXPECT_EQ(made, 1);
    EXPECT_EQ(s.w.registry().windowCounter, 1);
}

// ---- Exit ------------------------------------------------------------------

TEST(ExitTest, AWindowThatRefusesToCloseKeepsTheProgramOpen) {
    Started s;
    FakeToolWindow* design = openToolWindow(s.w, "frmBHDesign");
    // Stands for a design whose user answers the closing question with cancel.
    design->refuseClose = true;
    s.item("mnuFileExit")->trigger();
    EXPECT_TRUE(s.w.isVisible());
    design->refuseClose = false;
    s.item("mnuFileExit")->trigger();
    // The window is a member of Started and is hidden by closing, not deleted, so it can still be
    // asked.
    EXPECT_FALSE(s.w.isVisible());
}

TEST(WindowListTest, TheWindowMenuListsTheChildWindows) {
    Started s;
    openToolWindow(s.w, "frmBHDesign");
    openToolWindow(s.w, "frmZoneManage");
    QMenu* list = s.w.menu("Window");
    // The menu is filled when it is about to show, so the signal has to be sent before its entries
    // are read.
    emit list->aboutToShow();
    QStringList titles;
    for (QAction* a : list->actions())
        titles << a->text();
    // Numbered 1, 2, ... as desktop programs number them, the digit the access key.
    EXPECT_EQ(titles, QStringList({"&1 frmBHDesign", "&2 frmZoneManage"}));
    // The zone window was opened last and is in front; choosing the first entry has to bring the
    // other one forward.
    list->actions().first()->trigger();
    EXPECT_EQ(s.w.ActiveForm()->objectName(), "frmBHDesign");
}

// With no window open the menu holds one note, in the user's language and
// without an access key: it is never chosen.
TEST(WindowListTest, WithNoWindowTheMenuSaysSoInTheUsersLanguage) {
    for (int lcid : {1033, 1041, 3082, 2052, 1042}) {
        SCOPED_TRACE(lcid);
        if (!libraryBuilt(lcid)) GTEST_SKIP() << "library not built";
        Started s(lcid);
        QMenu* list = s.w.menu("Window");
        emit list->aboutToShow();
        ASSERT_EQ(list->actions().size(), 1);
        QAction* none = list->actions().first();
        // GetResourceText reads the library that Started has just loaded, so the expected note is
        // in the language of this round.
        EXPECT_EQ(none->text(), cvn::GetResourceText(19020));
        EXPECT_FALSE(none->text().contains(QLatin1Char('&')));
        // Disabled, so it cannot be chosen, which is why it needs no access key.
        EXPECT_FALSE(none->isEnabled());
    }
}

TEST(TablesTest, WebResourcesAndTutorialOpenTheLibraryAddresses) {
    if (!libraryBuilt(1033)) GTEST_SKIP() << "English library not built";
    Started s(1033);
    cvn::app::clearDesktopOpenLog();
    s.item("mnuWebResources")->trigger();
    s.item("mnuTutorial")->trigger();
    // Called directly on the window; the other two go through their menu items.
    s.w.mnuQuoteFromWeb_Click();
    ASSERT_EQ(cvn::app::desktopOpenLog().size(), 3);
    // The log keeps the order of opening, so each position belongs to one of the three calls
    // above.
    EXPECT_EQ(cvn::app::desktopOpenLog()[0], QUrl(cvn::GetResourceText(153)));
    EXPECT_EQ(cvn::app::desktopOpenLog()[1], QUrl(cvn::GetResourceText(156)));
    EXPECT_EQ(cvn::app::desktopOpenLog()[2], QUrl(cvn::GetResourceText(160)));
    // These addresses go to the desktop alone, where the property tables open browser windows
    // inside the frame.
    EXPECT_TRUE(s.w.findChildren<frmBrowser*>().isEmpty());
    EXPECT_FALSE(s.w.frmSplash_IsVisible());
}

#include "engineering/core/PipeDiameterList.h"
#include "engineering/core/Soils.h"

using namespace cvn;

TEST(EngineeringListsTest, StartUpFillsThePipeTableAndTheSoilList) {
    // Nothing is opened here: constructing and starting the main window is what fills both lists.
    Started s;
    // "Other" and the fourteen typical soils and rocks of the soil table page.
    EXPECT_EQ(cvn::modSoils::GetSoilCount(), 14);
    // Soils are numbered from 1, so 14 is the last one and not one past the end.
    EXPECT_EQ(cvn::modSoils::GetSoil(1)->name, "Heavy clay, 15 % water");
    EXPECT_EQ(cvn::modSoils::GetSoil(14)->name, "Shale, dry");
    for (int i = 1; i <= 14; ++i)
        EXPECT_GT(cvn::modSoils::GetSoil(i)->thermalConductivity, 0.0) << i;
    // The first number chooses the outside (0) or the inside (1) diameter of the same pipe.
    EXPECT_FLOAT_EQ(cvn::modPipeDiameterList::GetPipeDiameter(0, 4, 1), 1.315f); // SDR11, 1 in.
    // The wall is an eleventh of the outside diameter on both sides: 1.315 x 9/11 = 1.0759. The
    // comparison allows only the last few bits of a float to differ, so the table must hold the
    // rounded 1.076.
    EXPECT_FLOAT_EQ(cvn::modPipeDiameterList::GetPipeDiameter(1, 4, 1), 1.076f); // 1.315 x (1 - 2/11)
}

TEST(SettingsTest, RunningOutOfMemoryWhileOpeningAWindowIsReported) {
    Started s;
    cvn::clearMsgBoxLog();
    // The exception leaves the factory while the command is running, and the command has to catch
    // it: one that escaped would fail the test at the trigger.
    s.recorder->designerDetailsFactory = []() -> QWidget* { throw std::bad_alloc(); };
    s.item("mnuDesignerInformation")->trigger();
    ASSERT_EQ(cvn::msgBoxLog().size(), 1);
    // Compared with the text of error 7, out of memory, and not with a fixed sentence, so wording
    // and language may change.
    EXPECT_EQ(cvn::msgBoxLog().first().text, cvn::VbError(7).messageText());
    // The mask keeps the bits that choose the icon and drops those for the buttons.
    EXPECT_EQ(cvn::msgBoxLog().first().style & 0x70, cvn::vbExclamation);
    // No window came of it, so the flag has to be off; left on, the next click would take the
    // window for open and make none.
    EXPECT_FALSE(s.w.registry().frmDesignerDetailsExists);
}
