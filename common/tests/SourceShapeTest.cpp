// The shape of the program's own sources: no unit reaching itself through
// others, no window and part calling each other, no call by a name in a
// string, no window under another name, and window and pane files (sources
// and headers alike) of a readable length that say what they hold. The rules
// are in SourceShape.cpp; here each is held over the tree, and each hole a
// rule closes is a case of its own over a small tree of a window and its
// pane. Test folders and build folders are left out: a test may reach into
// any window it drives.
#include "common/tests/SourceShape.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

using namespace cvn::shape;

namespace {

// ---- Known exceptions -------------------------------------------------------
// What the tree still does against a rule until the code moves: parts that
// are handed their window, or name it, until each is handed what it uses.
// Each entry is one finding's key; a rule's test fails on a finding not
// listed and on an entry no longer found, so these lists only shrink: remove
// an entry with the move that ends it.

// Steps back to a window that close a circle.
const std::vector<std::string> kStepsBackToTheirWindows = {
    // The loads windows' host hands out the Import Loads window
    // (LoadsHost::importWindow()), which itself runs on that host.
    "loads/ui/LoadsHost.h declares class frmImport1",
};

// Parts handed a class their window derives from: the window under another name.
const std::vector<std::string> kPartsHandedTheirWindows = {};

const Tree& sourceTree() {
    static const Tree tree = readTree(CORVANE_SOURCE_DIR);
    return tree;
}

std::set<std::string> keysOf(const std::vector<Finding>& found) {
    std::set<std::string> keys;
    for (const auto& f : found)
        keys.insert(f.key);
    return keys;
}

// The findings not known, and the known exceptions no longer found.
void expectOnlyKnown(const std::vector<Finding>& found, const std::vector<std::string>& known) {
    const std::set<std::string> listed(known.begin(), known.end());
    std::ostringstream unknown;
    for (const auto& f : found)
        if (!listed.count(f.key)) unknown << "  " << f.text << '\n';
    EXPECT_TRUE(unknown.str().empty()) << unknown.str();
    const auto keys = keysOf(found);
    std::ostringstream gone;
    for (const auto& k : known)
        if (!keys.count(k)) gone << "  " << k << '\n';
    EXPECT_TRUE(gone.str().empty()) << "known exceptions no longer found (remove them from the list):\n"
                                    << gone.str();
}

TEST(SourceShape, TheTreeIsRead) {
    // A wrong source folder would pass every rule below.
    const auto& tree = sourceTree();
    ASSERT_GT(tree.files.size(), 500u);
    EXPECT_TRUE(tree.paths.count("common/core/Format.h"));
    EXPECT_TRUE(tree.paths.count("builder/ui/frmPipingSystemBuilder.h"));
    EXPECT_TRUE(tree.paths.count("app/ui/Corvane.cpp"));
    EXPECT_FALSE(tree.paths.count("common/tests/SourceShapeTest.cpp"));
}

TEST(SourceShape, NoUnitReachesItselfThroughOthers) {
    const auto& tree = sourceTree();
    // Every known step still closes a circle, and without them none is left.
    const auto all = keysOf(reachCircles(tree));
    for (const auto& step : kStepsBackToTheirWindows)
        EXPECT_TRUE(all.count(step)) << "known exception no longer found (remove it from the list): " << step;
    const std::set<std::string> leftOut(kStepsBackToTheirWindows.begin(), kStepsBackToTheirWindows.end());
    expectOnlyKnown(reachCircles(tree, leftOut), {});
}

TEST(SourceShape, NoFileDefinesMembersOfAnotherUnitsClass) {
    expectOnlyKnown(membersDefinedOutsideTheirUnit(sourceTree()), {});
}

TEST(SourceShape, NothingIsCalledByAName) {
    expectOnlyKnown(callsByName(sourceTree()), {});
}

TEST(SourceShape, NoWindowGoesUnderAnotherName) {
    expectOnlyKnown(windowsUnderOtherNames(sourceTree()), kPartsHandedTheirWindows);
}

TEST(SourceShape, WindowAndPaneFilesAreOfAReadableLengthAndSayWhatTheyHold) {
    expectOnlyKnown(unreadableFiles(sourceTree()), {});
}

TEST(SourceShape, TheBoreholeCalculationSideFindsNoControlByItsName) {
    // The calculation side and the graphs keep the controls they build or
    // are handed in structs of their own: none looks one up by its name.
    static const std::regex lookup(R"(\b(findChild|findChildren)\b|\bobjectName\s*\(\s*\))");
    std::ostringstream found;
    int read = 0;
    for (const auto& f : sourceTree().files) {
        if (f.path.rfind("borehole/ui/calc/", 0) != 0 && f.unit != "borehole/ui/BHGraphs") continue;
        ++read;
        if (std::regex_search(f.code, lookup)) found << "  " << f.path << '\n';
    }
    EXPECT_GE(read, 10); // the folder and the graphs were read
    EXPECT_TRUE(found.str().empty()) << "controls found by their names in:\n" << found.str();
}

// The window folders whose parts may find controls by their names: the
// control-tree helpers every window shares (a walk over a window's controls
// to apply fonts, keys or a derived state, the frame's control<T>(name)).
// Every other folder <name>/ui/ of the tree is checked, a new one included.
const std::vector<std::string> kFoldersOfControlTreeHelpers = {
    "common/ui/",
};

// The window folders of the tree: each <name>/ui/ but those of the shared
// control-tree helpers.
std::vector<std::string> windowFolders(const Tree& tree) {
    std::set<std::string> folders;
    for (const auto& f : tree.files) {
        const auto slash = f.path.find('/');
        if (slash == std::string::npos || f.path.compare(slash, 4, "/ui/") != 0) continue;
        const std::string folder = f.path.substr(0, slash + 4);
        if (std::find(kFoldersOfControlTreeHelpers.begin(), kFoldersOfControlTreeHelpers.end(), folder) ==
            kFoldersOfControlTreeHelpers.end())
            folders.insert(folder);
    }
    return {folders.begin(), folders.end()};
}

// Where a part of a window folder still finds a control by its name, and why
// that is no part reaching another's control. Keyed by file and line as
// written (trimmed); this list only shrinks.
const std::vector<std::pair<std::string, std::string>> kControlsFoundByName = {
    {"app/ui/MainMenus.cpp: if (QAction* a = kept->data(); a && a->objectName() == name) return a;",
     "the main window's own menu items, kept by the names its menu table gives them"},
    {"app/ui/MainMenus.cpp: const auto all = m_window->findChildren<QAction*>(name);",
     "the main window's own menu items under a submenu's name, as its menu table names them"},
    {"app/ui/MainMenus.cpp: return m_window->findChild<QMenu*>(name);",
     "the main window's own menus, by the names its menu table gives them"},
    {"app/ui/MenuImage.cpp: const auto menus = window->menuBar()->findChildren<QMenu*>();",
     "every menu of the main window's own menu bar tells what it shows: a walk over all, none by name"},
    {"charts/ui/ChartWindow.cpp: for (QWidget* w : "
     "frmGraph->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {",
     "the options frame fits every control the chart window put in it: a walk over all, none by name"},
    {"charts/ui/ChartWindowFonts.cpp: QList<QWidget*> widgets = window->findChildren<QWidget*>();",
     "every control of a chart window takes the language's font: a walk over all, none by name"},
    {"charts/ui/frmGraph.cpp: const QList<QWidget*> all = findChildren<QWidget*>(QString(), "
     "Qt::FindDirectChildrenOnly);",
     "the graph window hides its own controls that do not print: a walk over all, none by name"},
    {"piping/ui/AutomationPane.cpp: if (b->edit()->objectName() == objectName) return b;",
     "the pane's own boxes, by the names its tests drive them by"},
    {"piping/ui/PipingTreeController.cpp: if (action->objectName() == name) action->setEnabled(enabled);",
     "the popup it is handed, its items named as the piping popup rules name them"},
    {"loads/ui/AvgBlockLayout.cpp: for (QWidget* w : frame->findChildren<QWidget*>()) {",
     "every control the builder put in a load frame keeps its own caption look: a walk over all, none by "
     "name"},
    {"loads/ui/ZoneManageLayout.cpp: for (QWidget* w : design->findChildren<QWidget*>()) {",
     "every control the builder put in the design-loads frame keeps its own caption look: a walk over all"},
    {"loads/ui/LoadsSaveCommand.cpp: for (QAbstractButton* b : m_root->findChildren<QAbstractButton*>())",
     "the Save command watches every button of its window (any click may change the loads), none by name"},
};

// The lines of a file's code that look a control up by its name: a search of
// a control tree, the frame's control<T>(name), the report's by-name readers,
// or a comparison with a control's name.
std::vector<Finding> controlsFoundByName(const Tree& tree, const std::vector<std::string>& folders) {
    static const std::regex lookup(
        R"(\b(findChild|findChildren)\b|\bcontrol\s*<|\breporttext\s*::\s*(text|control|findControl|checkValue)\b)"
        R"(|\bobjectName\s*\(\s*\)\s*([!=]=|\.\s*compare\b)|[!=]=\s*[\w.>()-]*\bobjectName\s*\(\s*\))");
    std::vector<Finding> found;
    for (const auto& f : tree.files) {
        if (std::none_of(folders.begin(), folders.end(),
                         [&](const std::string& folder) { return f.path.rfind(folder, 0) == 0; }))
            continue;
        std::istringstream code(f.code);
        std::string line;
        for (std::size_t i = 0; std::getline(code, line); ++i) {
            if (!std::regex_search(line, lookup)) continue;
            const std::string& written = f.lines[i];
            const auto first = written.find_first_not_of(" \t");
            const auto last = written.find_last_not_of(" \t\r");
            const std::string key = f.path + ": " + written.substr(first, last - first + 1);
            found.push_back({key, key});
        }
    }
    return found;
}

// A part of the borehole window reads a control's name: it looks a control up
// (findChild, findChildren, the frame's control<T>(name), the report's
// by-name readers) or reads a name, other than to see that none is set yet.
// One finding per file and kind of read, keyed with how often it occurs, so
// a second read of a known kind is a finding of its own.
std::vector<Finding> boreholeNameReads(const Tree& tree) {
    static const std::regex read(
        R"(\bfindChildren\b|\bfindChild\b|\bcontrol\s*<|\breporttext\s*::\s*(text|control|findControl|checkValue)\b)"
        R"(|\bobjectName\s*\(\s*\)(?!\s*\.\s*isEmpty\s*\())");
    std::vector<Finding> found;
    for (const auto& f : tree.files) {
        if (f.path.rfind("borehole/ui/", 0) != 0) continue;
        std::map<std::string, int> kinds;
        for (auto it = std::sregex_iterator(f.code.begin(), f.code.end(), read); it != std::sregex_iterator();
             ++it) {
            std::string kind = it->str();
            kind.erase(std::remove_if(kind.begin(), kind.end(), [](char c) { return c == ' ' || c == '\t'; }),
                       kind.end());
            ++kinds[kind];
        }
        for (const auto& [kind, count] : kinds) {
            const std::string key = f.path + " reads by name: " + kind + " x" + std::to_string(count);
            found.push_back({key, key});
        }
    }
    return found;
}

TEST(SourceShape, NoPartOfAWindowFolderFindsAControlByItsName) {
    // Each part keeps the controls it builds, and is handed values or hooks
    // for what others show: a lookup by name could reach any control of the
    // window. The windows' folders are all read (a wrong reading of the
    // tree would find none).
    const auto& tree = sourceTree();
    const std::vector<std::string> folders = windowFolders(tree);
    for (const char* folder : {"app/ui/", "borehole/ui/", "loads/ui/", "tools/ui/"})
        EXPECT_NE(std::find(folders.begin(), folders.end(), folder), folders.end()) << folder;
    EXPECT_EQ(std::find(folders.begin(), folders.end(), "common/ui/"), folders.end());
    std::vector<std::string> known;
    for (const auto& [key, reason] : kControlsFoundByName) {
        EXPECT_FALSE(reason.empty()) << key;
        known.push_back(key);
    }
    expectOnlyKnown(controlsFoundByName(tree, folders), known);
}

// Where the borehole window's parts still read a control's name, and why.
const std::vector<std::string> kBoreholeNameReads = {};

TEST(SourceShape, TheBoreholeWindowsPartsFindNoControlByItsName) {
    const auto& tree = sourceTree();
    int read = 0;
    for (const auto& f : tree.files)
        read += f.path.rfind("borehole/ui/", 0) == 0;
    EXPECT_GE(read, 40); // the window, its pages and its calculation side were read
    expectOnlyKnown(boreholeNameReads(tree), kBoreholeNameReads);
}

TEST(SourceShape, EveryWayOfReadingAControlsNameIsFound) {
    struct Case {
        const char* code;
        const char* kind; // none: no read
    };
    const Case cases[] = {
        {"auto* b = findChild<QPushButton*>(QStringLiteral(\"CACalculateCommand_0\"));", "findChild"},
        {"for (auto* l : w.findChildren<QLabel*>()) l->hide();", "findChildren"},
        {"if (auto* w = control<QWidget>(QStringLiteral(\"PIFrame_7\"))) w->show();", "control<"},
        {"if (auto* w = control <QWidget>(name)) w->show();", "control<"},
        {"return reporttext::text(w, name, index);", "reporttext::text"},
        {"return reporttext::checkValue(w, name);", "reporttext::checkValue"},
        {"if (!l) reporttext::missingControl();", nullptr},
        // The report base reads the controls it is handed (designframe/ui has no lookups).
        {"class Source : public ProjectReportBase<BoreholeReportSource, frmBHDesign> {};", nullptr},
        {"if (w->objectName() == name) return w;", "objectName()"},
        {"const QString n = w->objectName ( );", "objectName()"},
        {"if (e->objectName().isEmpty()) named(e, \"PASeparationText\", 1);", nullptr},
        {"e->setObjectName(QStringLiteral(\"PASeparationText_1\"));", nullptr},
        {"QPushButton* b = side.command(ResultsCommand::Calculate, 0);", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const std::string text = std::string("void f() {\n    ") + c.code + "\n}\n";
        const auto found = boreholeNameReads(treeOf({{"borehole/ui/BHDemo.cpp", text}}));
        if (!c.kind) {
            EXPECT_TRUE(found.empty()) << found.front().text;
            continue;
        }
        ASSERT_EQ(found.size(), 1u);
        EXPECT_EQ(found.front().key, std::string("borehole/ui/BHDemo.cpp reads by name: ") + c.kind + " x1");
    }
    // Outside the borehole window's folder the rule does not look.
    EXPECT_TRUE(
        boreholeNameReads(treeOf({{"loads/ui/Demo.cpp", "void f() { findChild<QWidget*>(); }\n"}})).empty());
}

TEST(SourceShape, EveryLookupByNameIsFoundInTheListedFolders) {
    const std::pair<const char*, bool> cases[] = {
        {"auto* b = findChild<QPushButton*>(QStringLiteral(\"CACalculateCommand_0\"));", true},
        {"for (auto* l : w.findChildren<QLabel*>()) l->hide();", true},
        {"if (auto* w = control <QWidget>(name)) w->show();", true},
        {"return reporttext::text(w, name, index);", true},
        {"return reporttext::checkValue(w, name);", true},
        {"if (w->objectName() == name) return w;", true},
        {"if (name != w->objectName()) continue;", true},
        {"if (!l) reporttext::missingControl();", false},
        {"e->setObjectName(QStringLiteral(\"PASeparationText_1\"));", false},
        {"QPushButton* b = side.command(ResultsCommand::Calculate, 0);", false},
    };
    for (const auto& [code, lookup] : cases) {
        SCOPED_TRACE(code);
        const std::string text = std::string("void f() {\n    ") + code + "\n}\n";
        EXPECT_EQ(controlsFoundByName(treeOf({{"piping/ui/Demo.cpp", text}}), {"piping/ui/"}).size(),
                  lookup ? 1u : 0u);
        // Outside the folders asked for the rule does not look.
        EXPECT_TRUE(controlsFoundByName(treeOf({{"demo/ui/Demo.cpp", text}}), {"piping/ui/"}).empty());
    }
}

// ---- The holes each rule closes ---------------------------------------------
// A window and its pane that keep every rule; each case changes or adds one
// file of it, and the rule it names must find what that file does.

using Files = std::vector<std::pair<std::string, std::string>>;

const Files kWindowAndPane = {
    {"demo/ui/frmDemo.h", R"(#pragma once
// The demo window: a pane and the command that reviews the design.

#include "demo/ui/DemoPane.h"

#include <QWidget>

namespace cvn {

class frmDemo : public QWidget {
public:
    void ReviewModuleDesign();

private:
    DemoPane pane;
};

} // namespace cvn
)"},
    {"demo/ui/frmDemo.cpp", R"(// The demo window's command and the routine it runs.
#include "demo/ui/frmDemo.h"

namespace cvn {

void ReviewDemo(int zone) {
    (void)zone;
}

void frmDemo::ReviewModuleDesign() {
    ReviewDemo(1);
    pane.show(1);
}

} // namespace cvn
)"},
    {"demo/ui/DemoPane.h", R"(#pragma once
// The demo pane: one value it shows.

#include <QObject>

namespace cvn {

class DemoPane : public QObject {
public:
    void show(int value);
    void refresh();
};

} // namespace cvn
)"},
    {"demo/ui/DemoPane.cpp", R"(// The demo pane: showing its value, now or once events are handled.
#include "demo/ui/DemoPane.h"

namespace cvn {

void DemoPane::show(int value) {
    QMetaObject::invokeMethod(this, [this, value] { (void)value; refresh(); }, Qt::QueuedConnection);
    QMetaObject::invokeMethod(this, &DemoPane::refresh, Qt::QueuedConnection);
}

void DemoPane::refresh() {}

} // namespace cvn
)"},
};

enum class Rule { Reach, Members, CallsByName, OtherNames, Readable };

std::vector<Finding> findingsOf(Rule rule, const Tree& tree) {
    switch (rule) {
    case Rule::Reach:
        return reachCircles(tree);
    case Rule::Members:
        return membersDefinedOutsideTheirUnit(tree);
    case Rule::CallsByName:
        return callsByName(tree);
    case Rule::OtherNames:
        return windowsUnderOtherNames(tree);
    case Rule::Readable:
        return unreadableFiles(tree);
    }
    return {};
}

// The window and pane with these files in place of (or beside) theirs.
Tree changed(const Files& files) {
    std::map<std::string, std::string> all(kWindowAndPane.begin(), kWindowAndPane.end());
    for (const auto& [path, text] : files)
        all[path] = text;
    return treeOf(Files(all.begin(), all.end()));
}

std::string linesOf(const std::string& first, int count) {
    std::string text = first;
    for (int i = 1; i < count; ++i)
        text += "int line" + std::to_string(i) + " = 0;\n";
    return text;
}

struct Hole {
    std::string name;
    Rule rule;
    Files files;
    std::string finding; // the key of what the rule must find
};

void PrintTo(const Hole& hole, std::ostream* os) {
    *os << hole.name;
}

const std::string kPaneWith = R"(// The demo pane: showing its value, now or once events are handled.
#include "demo/ui/DemoPane.h"
)";

const std::vector<Hole> kHoles = {
    {"WindowIncludedInQuotes",
     Rule::Reach,
     {{"demo/ui/DemoPane.cpp", kPaneWith + "#include \"demo/ui/frmDemo.h\"\n"}},
     "demo/ui/DemoPane.cpp includes demo/ui/frmDemo.h"},
    {"WindowIncludedInAngleBrackets",
     Rule::Reach,
     {{"demo/ui/DemoPane.cpp", kPaneWith + "#include <demo/ui/frmDemo.h>\n"}},
     "demo/ui/DemoPane.cpp includes demo/ui/frmDemo.h"},
    {"WindowClassDeclaredWithoutItsHeader",
     Rule::Reach,
     {{"demo/ui/DemoPane.h",
       "#pragma once\n// The demo pane: one value it shows.\nnamespace cvn {\nclass frmDemo;\n"
       "class DemoPane {\npublic:\n    void attach(frmDemo& window);\n};\n}\n"}},
     "demo/ui/DemoPane.h declares class frmDemo"},
    {"WindowRoutineDeclaredWithoutItsHeader",
     Rule::Reach,
     {{"demo/ui/DemoPane.cpp", kPaneWith + "namespace cvn {\nvoid ReviewDemo(int zone);\n"
                                           "void DemoPane::refresh() { ReviewDemo(2); }\n}\n"}},
     "demo/ui/DemoPane.cpp declares ReviewDemo, a routine of demo/ui/frmDemo"},
    {"MemberDefinedOverSeveralLines",
     Rule::Members,
     {{"demo/ui/DemoReview.cpp",
       "// The review, away from its window.\n#include \"demo/ui/frmDemo.h\"\n"
       "namespace cvn {\nvoid frmDemo::ReviewModuleDesign(\n) {\n    pane.show(2);\n}\n}\n"}},
     "demo/ui/DemoReview.cpp defines members of frmDemo"},
    {"MemberDefinedOnOneLine",
     Rule::Members,
     {{"demo/ui/DemoReview.cpp",
       "// The review, away from its window.\n#include \"demo/ui/frmDemo.h\"\n"
       "namespace cvn {\nvoid frmDemo::ReviewModuleDesign() { pane.show(2); }\n}\n"}},
     "demo/ui/DemoReview.cpp defines members of frmDemo"},
    {"MemberDefinedUnderAQualifiedName",
     Rule::Members,
     {{"demo/ui/DemoReview.cpp", "// The review, away from its window.\n#include \"demo/ui/frmDemo.h\"\n"
                                 "void cvn::frmDemo::ReviewModuleDesign()\n{\n    pane.show(2);\n}\n"}},
     "demo/ui/DemoReview.cpp defines members of frmDemo"},
    {"MemberDefinedInAHeader",
     Rule::Members,
     {{"demo/ui/DemoReview.h",
       "#pragma once\n// The review, away from its window.\n#include \"demo/ui/frmDemo.h\"\n"
       "inline void cvn::frmDemo::ReviewModuleDesign() { pane.show(2); }\n"}},
     "demo/ui/DemoReview.h defines members of frmDemo"},
    {"MemberDefinedWhereOnlyItsIncludersSeeItsClass",
     Rule::Members,
     {{"demo/ui/DemoReview.h",
       "#pragma once\n// The review, away from its window.\nnamespace cvn {\nclass frmDemo;\n"
       "inline void frmDemo::ReviewModuleDesign() { pane.show(2); }\n}\n"}},
     "demo/ui/DemoReview.h defines members of frmDemo"},
    {"SlotInvokedByItsName",
     Rule::CallsByName,
     {{"demo/ui/DemoPane.cpp",
       kPaneWith + "namespace cvn {\nvoid DemoPane::refresh() {\n"
                   "    QMetaObject::invokeMethod(parent(), \"ReviewModuleDesign\");\n}\n}\n"}},
     "demo/ui/DemoPane.cpp calls invokeMethod by a name"},
    {"SlotInvokedByANameHeldElsewhere",
     Rule::CallsByName,
     {{"demo/ui/DemoPane.cpp", kPaneWith + "namespace cvn {\nvoid DemoPane::refresh() {\n"
                                           "    QMetaObject::invokeMethod(\n        parent(),\n"
                                           "        m_command.toLatin1().constData());\n}\n}\n"}},
     "demo/ui/DemoPane.cpp calls invokeMethod by a name"},
    {"SlotConnectedByItsName",
     Rule::CallsByName,
     {{"demo/ui/DemoPane.cpp", kPaneWith +
                                   "namespace cvn {\nvoid DemoPane::refresh() {\n    connect(this, "
                                   "SIGNAL(destroyed()), parent(), SLOT(ReviewModuleDesign()));\n}\n}\n"}},
     "demo/ui/DemoPane.cpp connects by the SLOT macro's name"},
    {"SlotLookedUpByItsName",
     Rule::CallsByName,
     {{"demo/ui/DemoPane.cpp",
       kPaneWith +
           "namespace cvn {\nvoid DemoPane::refresh() {\n    const auto* meta = parent()->metaObject();\n"
           "    meta->method(meta->indexOfMethod(\"ReviewModuleDesign()\")).invoke(parent());\n}\n}\n"}},
     "demo/ui/DemoPane.cpp finds a method by its name (indexOfMethod)"},
    {"WindowUnderAUsingAlias",
     Rule::OtherNames,
     {{"demo/ui/DemoNames.h",
       "#pragma once\n// Another name of the demo window.\n#include \"demo/ui/frmDemo.h\"\n"
       "namespace cvn {\nusing DemoWindow = frmDemo;\n}\n"}},
     "demo/ui/DemoNames.h gives frmDemo another name: DemoWindow"},
    {"WindowUnderATypedef",
     Rule::OtherNames,
     {{"demo/ui/DemoNames.h",
       "#pragma once\n// Another name of the demo window.\n#include \"demo/ui/frmDemo.h\"\n"
       "typedef cvn::frmDemo* DemoWindowPointer;\n"}},
     "demo/ui/DemoNames.h gives frmDemo another name: DemoWindowPointer"},
    {"WindowUnderAMacro",
     Rule::OtherNames,
     {{"demo/ui/DemoNames.h",
       "#pragma once\n// Another name of the demo window.\n#include \"demo/ui/frmDemo.h\"\n"
       "#define DemoWindow cvn::frmDemo\n"}},
     "demo/ui/DemoNames.h gives frmDemo another name: DemoWindow"},
    {"WindowUnderAThinSubclass",
     Rule::OtherNames,
     {{"demo/ui/DemoNames.h",
       "#pragma once\n// Another name of the demo window.\n#include \"demo/ui/frmDemo.h\"\n"
       "namespace cvn {\nclass DemoWindow final : public frmDemo {};\n}\n"}},
     "demo/ui/DemoNames.h derives DemoWindow from the window frmDemo"},
    {"WindowHandedToItsPaneAsAnInterfaceItIs",
     Rule::OtherNames,
     {{"demo/ui/DemoCommands.h",
       "#pragma once\n// The commands the demo pane asks of others.\nnamespace cvn {\n"
       "class DemoCommands {\npublic:\n    virtual void ReviewModuleDesign() = 0;\n};\n}\n"},
      {"demo/ui/DemoPane.h",
       "#pragma once\n// The demo pane: one value it shows.\n#include \"demo/ui/DemoCommands.h\"\n"
       "namespace cvn {\nclass DemoPane {\npublic:\n    explicit DemoPane(DemoCommands& commands);\n"
       "};\n}\n"},
      {"demo/ui/frmDemo.h",
       "#pragma once\n// The demo window.\n#include \"demo/ui/DemoPane.h\"\n#include <QWidget>\n"
       "namespace cvn {\nclass frmDemo : public QWidget,\n                public DemoCommands {\n"
       "public:\n    void ReviewModuleDesign() override;\nprivate:\n    DemoPane pane{*this};\n"
       "};\n}\n"}},
     "demo/ui/DemoPane is handed DemoCommands"},
    {"WindowHandedToItsPaneByItsOwnName",
     Rule::OtherNames,
     {{"demo/ui/DemoPane.cpp", kPaneWith + "namespace cvn {\nvoid attachTo(class frmDemo& window);\n}\n"}},
     "demo/ui/DemoPane is handed frmDemo"},
    {"PaneSourceOfOverEightHundredLines",
     Rule::Readable,
     {{"demo/ui/DemoPane.cpp", linesOf(kPaneWith, 801)}},
     "demo/ui/DemoPane.cpp is too long"},
    {"PaneHeaderOfTwelveHundredLines",
     Rule::Readable,
     {{"demo/ui/DemoPane.h", linesOf("#pragma once\n// The demo pane: one value it shows.\n", 1200)}},
     "demo/ui/DemoPane.h is too long"},
    {"WindowHeaderOfTwelveHundredLines",
     Rule::Readable,
     {{"demo/ui/frmDemo.h", linesOf("#pragma once\n// The demo window and its command.\n", 1200)}},
     "demo/ui/frmDemo.h is too long"},
    {"OpeningCommentOfTwoSlashesAlone",
     Rule::Readable,
     {{"demo/ui/DemoPane.cpp", "//\n#include \"demo/ui/DemoPane.h\"\n"}},
     "demo/ui/DemoPane.cpp does not say what it holds"},
    {"OpeningCommentOfOneWord",
     Rule::Readable,
     {{"demo/ui/DemoPane.cpp", "// TODO\n#include \"demo/ui/DemoPane.h\"\n"}},
     "demo/ui/DemoPane.cpp does not say what it holds"},
    {"HeaderWithNoCommentAfterItsPragma",
     Rule::Readable,
     {{"demo/ui/DemoPane.h", "#pragma once\n//\nnamespace cvn {}\n"}},
     "demo/ui/DemoPane.h does not say what it holds"},
};

class ShapeHole : public ::testing::TestWithParam<Hole> {};

TEST_P(ShapeHole, IsFoundByItsRule) {
    const Hole& hole = GetParam();
    const auto keys = keysOf(findingsOf(hole.rule, changed(hole.files)));
    std::ostringstream listed;
    for (const auto& k : keys)
        listed << "  " << k << '\n';
    EXPECT_TRUE(keys.count(hole.finding)) << "expected: " << hole.finding << "\nfound:\n" << listed.str();
}

INSTANTIATE_TEST_SUITE_P(SourceShape, ShapeHole, ::testing::ValuesIn(kHoles),
                         [](const auto& info) { return info.param.name; });

TEST(SourceShape, TheWindowAndPaneOfTheCasesKeepEveryRule) {
    // Else a case could pass on what the files around its change do.
    const auto tree = changed({});
    for (const auto rule : {Rule::Reach, Rule::Members, Rule::CallsByName, Rule::OtherNames, Rule::Readable})
        expectOnlyKnown(findingsOf(rule, tree), {});
}

} // namespace
