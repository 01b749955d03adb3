// The shape of the program's own sources: no include or call circle between
// files, window and pane files of a readable length, each saying what it holds.
//
// A unit is a header and its source of the same stem (Foo.h and Foo.cpp).
//  - Include circle: unit A includes B's header and B, through any others,
//    includes A's (Tarjan's strongly connected components of the include graph).
//  - Call circle: a source file defines members of a class that another
//    unit's header declares, so the window and its "pages" call each other
//    (a pane is its own class, handed what it needs through an interface).
//  - Length: a window file (frm*.cpp, Corvane.cpp, DesignFrame.cpp) at most
//    1000 lines, every other source file in a ui folder at most 800.
//  - Every source file in a ui folder starts with a one-line `//` comment.
// Test folders and build folders are left out: a test may reach into any
// window it drives.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct SourceFile {
    std::string path;  // relative to the source tree, with '/'
    std::string unit;  // path without its extension
    std::vector<std::string> lines;
};

bool isSkippedFolder(const std::string& top) {
    // "build", "build-check" and the like; not "builder".
    return top == "build" || top.rfind("build-", 0) == 0 || (!top.empty() && top[0] == '.');
}

bool inTests(const std::string& path) {
    return path.rfind("tests/", 0) == 0 || path.find("/tests/") != std::string::npos;
}

std::vector<SourceFile> readTree(const fs::path& root) {
    std::vector<SourceFile> files;
    for (const auto& top : fs::directory_iterator(root)) {
        if (!top.is_directory() || isSkippedFolder(top.path().filename().string())) continue;
        for (const auto& entry : fs::recursive_directory_iterator(top.path())) {
            if (!entry.is_regular_file()) continue;
            const auto ext = entry.path().extension().string();
            if (ext != ".cpp" && ext != ".h") continue;
            SourceFile file;
            file.path = fs::relative(entry.path(), root).generic_string();
            if (inTests(file.path)) continue;
            file.unit = file.path.substr(0, file.path.size() - ext.size());
            std::ifstream in(entry.path());
            for (std::string line; std::getline(in, line);) file.lines.push_back(line);
            files.push_back(std::move(file));
        }
    }
    std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) { return a.path < b.path; });
    return files;
}

std::string unitOf(const std::string& path) {
    const auto dot = path.rfind('.');
    return dot == std::string::npos ? path : path.substr(0, dot);
}

// The project headers a file includes, as units (resolved from the tree's
// top, then from the file's own folder).
std::set<std::string> includedUnits(const SourceFile& file, const std::set<std::string>& paths) {
    static const std::regex include(R"(^\s*#\s*include\s*\"([^\"]+)\")");
    std::set<std::string> units;
    for (const auto& line : file.lines) {
        std::smatch m;
        if (!std::regex_search(line, m, include)) continue;
        std::string target = m[1].str();
        if (!paths.count(target)) {
            const auto slash = file.path.rfind('/');
            const std::string local =
                fs::path(file.path.substr(0, slash == std::string::npos ? 0 : slash + 1) + target)
                    .lexically_normal()
                    .generic_string();
            if (!paths.count(local)) continue;
            target = local;
        }
        const auto u = unitOf(target);
        if (u != file.unit) units.insert(u);
    }
    return units;
}

class SourceShape : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        files_ = readTree(CORVANE_SOURCE_DIR);
        for (const auto& f : files_) paths_.insert(f.path);
    }
    static std::vector<SourceFile> files_;
    static std::set<std::string> paths_;
};
std::vector<SourceFile> SourceShape::files_;
std::set<std::string> SourceShape::paths_;

TEST_F(SourceShape, TheTreeIsRead) {
    // A wrong source folder would pass every rule below.
    ASSERT_GT(files_.size(), 500u);
    EXPECT_TRUE(paths_.count("common/core/Format.h"));
    EXPECT_TRUE(paths_.count("builder/ui/frmPipingSystemBuilder.h"));
    EXPECT_FALSE(paths_.count("common/tests/SourceShapeTest.cpp"));
}

TEST_F(SourceShape, NoUnitIncludesItselfThroughOthers) {
    std::map<std::string, std::set<std::string>> graph;
    for (const auto& f : files_) {
        auto& edges = graph[f.unit];
        for (const auto& u : includedUnits(f, paths_)) edges.insert(u);
    }
    // Tarjan's strongly connected components.
    std::map<std::string, int> index, low;
    std::vector<std::string> stack;
    std::set<std::string> onStack;
    int next = 0;
    std::vector<std::vector<std::string>> circles;
    std::function<void(const std::string&)> visit = [&](const std::string& v) {
        index[v] = low[v] = next++;
        stack.push_back(v);
        onStack.insert(v);
        for (const auto& w : graph[v]) {
            if (!index.count(w)) {
                visit(w);
                low[v] = std::min(low[v], low[w]);
            } else if (onStack.count(w)) {
                low[v] = std::min(low[v], index[w]);
            }
        }
        if (low[v] != index[v]) return;
        std::vector<std::string> component;
        std::string w;
        do {
            w = stack.back();
            stack.pop_back();
            onStack.erase(w);
            component.push_back(w);
        } while (w != v);
        if (component.size() > 1) circles.push_back(component);
    };
    std::vector<std::string> units;
    for (const auto& [u, edges] : graph) units.push_back(u);
    for (const auto& u : units)
        if (!index.count(u)) visit(u);

    std::ostringstream found;
    for (auto& c : circles) {
        std::sort(c.begin(), c.end());
        found << "  include circle:";
        for (const auto& u : c) found << ' ' << u;
        found << '\n';
    }
    EXPECT_TRUE(circles.empty()) << found.str();
}

TEST_F(SourceShape, NoSourceDefinesMembersOfAnotherUnitsClass) {
    static const std::regex declaration(R"(^\s*(?:class|struct)\s+(\w+)\s*(?:final\s*)?[:{])");
    // A member's definition at the start of a line: "Type Class::name(" with no ';' after.
    static const std::regex definition(R"(^(?:[A-Za-z_][\w:<>,*& ]*[ *&])?(\w+)::(~?\w+)\s*\([^;]*$)");
    std::map<std::string, std::set<std::string>> declaredIn;
    for (const auto& f : files_) {
        if (f.path.size() < 2 || f.path.compare(f.path.size() - 2, 2, ".h") != 0) continue;
        for (const auto& line : f.lines) {
            std::smatch m;
            if (std::regex_search(line, m, declaration)) declaredIn[m[1].str()].insert(f.unit);
        }
    }
    // What each unit's headers include, directly or through others: a class a
    // source sees only through another header is still seen.
    std::map<std::string, std::set<std::string>> direct;
    for (const auto& f : files_)
        if (f.path.size() > 2 && f.path.compare(f.path.size() - 2, 2, ".h") == 0)
            direct[f.unit] = includedUnits(f, paths_);
    const auto reached = [&](const std::set<std::string>& from) {
        std::set<std::string> seen = from;
        std::vector<std::string> next(from.begin(), from.end());
        while (!next.empty()) {
            const auto u = next.back();
            next.pop_back();
            const auto it = direct.find(u);
            if (it == direct.end()) continue;
            for (const auto& v : it->second)
                if (seen.insert(v).second) next.push_back(v);
        }
        return seen;
    };
    std::ostringstream found;
    int count = 0;
    for (const auto& f : files_) {
        if (f.path.size() < 4 || f.path.compare(f.path.size() - 4, 4, ".cpp") != 0) continue;
        const auto included = reached(includedUnits(f, paths_));
        std::set<std::string> named;
        for (const auto& line : f.lines) {
            std::smatch m;
            if (!std::regex_search(line, m, definition)) continue;
            const auto cls = m[1].str();
            const auto it = declaredIn.find(cls);
            // Only a class this file sees through an include, and that its own
            // unit does not declare (a name of another namespace is not it).
            if (it == declaredIn.end() || it->second.count(f.unit) || named.count(cls)) continue;
            const bool seen = std::any_of(it->second.begin(), it->second.end(),
                                          [&](const std::string& u) { return included.count(u) > 0; });
            if (!seen) continue;
            named.insert(cls);
            ++count;
            found << "  call circle: " << f.path << " defines members of " << cls << " (" << *it->second.begin()
                  << ".h)\n";
        }
    }
    EXPECT_EQ(count, 0) << found.str();
}

TEST_F(SourceShape, WindowAndPaneFilesAreOfAReadableLengthAndSayWhatTheyHold) {
    std::ostringstream found;
    int count = 0;
    for (const auto& f : files_) {
        if (f.path.find("/ui/") == std::string::npos || f.path.size() < 4 ||
            f.path.compare(f.path.size() - 4, 4, ".cpp") != 0)
            continue;
        const auto name = fs::path(f.path).filename().string();
        const bool window = name.rfind("frm", 0) == 0 || name == "Corvane.cpp" || name == "DesignFrame.cpp";
        const std::size_t limit = window ? 1000 : 800;
        if (f.lines.size() > limit) {
            ++count;
            found << "  " << f.path << ": " << f.lines.size() << " lines, at most " << limit << '\n';
        }
        if (f.lines.empty() || f.lines.front().rfind("//", 0) != 0) {
            ++count;
            found << "  " << f.path << ": no one-line comment at its top saying what it holds\n";
        }
    }
    EXPECT_EQ(count, 0) << found.str();
}

}  // namespace
