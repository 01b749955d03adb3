// No function outside the tests is longer than 150 lines but those listed
// here, and the list only shrinks: a function split into named parts leaves
// it, a new long one fails the test. The scanner's own cases are small
// sources with their functions' lengths counted by hand.
#include "common/tests/FunctionLengths.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

using namespace cvn::shape;

namespace {

constexpr std::size_t kLongest = 150;

// ---- Known exceptions -------------------------------------------------------
// Functions over 150 lines, by file and name, until each is split into named
// parts. A function of the tree over the length and not listed fails the
// test, and so does an entry no longer found: remove it with the split.
// Every function is split now; the list stays empty.
const std::vector<std::string> kLongFunctions = {};

const Tree& sourceTree() {
    static const Tree tree = readTree(CORVANE_SOURCE_DIR);
    return tree;
}

// Each key with the number of times it is found (overloads share a name).
std::map<std::string, int> counted(const std::vector<std::string>& keys) {
    std::map<std::string, int> n;
    for (const auto& k : keys)
        ++n[k];
    return n;
}

// A source of one function: its head, `body` lines between the braces.
std::string bodyOf(int body) {
    std::string s;
    for (int i = 0; i < body; ++i)
        s += "    x += " + std::to_string(i) + ";\n";
    return s;
}

struct ScanCase {
    const char* what;
    std::string source;
    std::vector<std::pair<std::string, std::size_t>> functions; // name, lines, in order
};

} // namespace

TEST(FunctionLengths, FunctionsAreFoundAndCountedFromHeadToClosingBrace) {
    const std::vector<ScanCase> cases = {
        {"a free function: head, 3 lines, brace", "int f(int x) {\n" + bodyOf(3) + "}\n", {{"f", 5}}},
        {"counted from the line of its name, not of its return type",
         "static std::vector<int>\nf(int x) {\n" + bodyOf(2) + "}\n",
         {{"f", 4}}},
        {"a member defined outside its class keeps its qualifier",
         "namespace a {\nvoid K::g() const {\n" + bodyOf(4) + "}\n}\n",
         {{"K::g", 6}}},
        {"members defined in a class are named by the class",
         "class K : public B {\npublic:\n    int g() override {\n        return 1;\n    }\n"
         "    struct In {\n        void h() { }\n    };\n};\n",
         {{"K::g", 3}, {"K::In::h", 1}}},
        {"a lambda and a local block are the function's own lines",
         "void f() {\n    auto g = [](int) {\n        return 0;\n    };\n    if (x) {\n    }\n}\n",
         {{"f", 7}}},
        {"a table at namespace scope, an enum and a class's data are no functions",
         "const int t[] = {\n1,\n2};\nenum class E { A, B };\nstruct S { int a{0}; std::function<void()> "
         "f{}; };\n"
         "void f() {\n}\n",
         {{"f", 2}}},
        {"a constructor's braced initialisers stand before its body",
         "K::K(int a)\n    : m_a{a}, m_b(2) {\n" + bodyOf(3) + "}\n",
         {{"K::K", 6}}},
        {"braces in comments and literals count for nothing",
         "void f() {\n    // }\n    s = \"}\";\n    c = '}';\n    /* { */\n}\n",
         {{"f", 6}}},
        {"operators, destructors, templates and trailing return types",
         "bool operator==(A a, B b) {\n    return true;\n}\nK::~K() {\n}\n"
         "template <class T>\nauto g(T t) -> int {\n    return 0;\n}\n",
         {{"operator==", 3}, {"K::~K", 2}, {"g", 3}}},
        {"a macro without a semicolon before a member",
         "class K {\n    Q_OBJECT\n    Q_DISABLE_COPY(K)\npublic:\n    void f() noexcept {\n    }\n};\n",
         {{"K::f", 2}}},
    };
    for (const auto& c : cases) {
        const auto found = functionLengths(treeOf({{"a/A.cpp", c.source}}));
        std::vector<std::pair<std::string, std::size_t>> got;
        for (const auto& f : found)
            got.emplace_back(f.name, f.lines);
        EXPECT_EQ(got, c.functions) << c.what;
    }
}

TEST(FunctionLengths, OnlyThoseOverTheLengthAreLong) {
    const auto tree =
        treeOf({{"a/A.cpp", "void f() {\n" + bodyOf(148) + "}\nvoid g() {\n" + bodyOf(149) + "}\n"}});
    const auto longer = functionsLongerThan(tree, kLongest);
    ASSERT_EQ(longer.size(), 1u);
    EXPECT_EQ(longer[0].key(), "a/A.cpp g");
    EXPECT_EQ(longer[0].line, 151u);
    EXPECT_EQ(longer[0].lines, 151u);
}

TEST(FunctionLengths, NoFunctionOutsideTheTestsIsLongerThan150LinesButTheListedOnes) {
    ASSERT_GT(sourceTree().files.size(), 500u);
    std::vector<std::string> keys;
    std::map<std::string, std::size_t> lengths;
    for (const auto& f : functionsLongerThan(sourceTree(), kLongest)) {
        keys.push_back(f.key());
        lengths[f.key()] = f.lines;
    }
    const auto found = counted(keys);
    const auto known = counted(kLongFunctions);
    std::ostringstream unknown, gone;
    for (const auto& [key, n] : found)
        if (n > (known.count(key) ? known.at(key) : 0))
            unknown << "  \"" << key << "\", // " << lengths[key] << " lines\n";
    for (const auto& [key, n] : known)
        if (n > (found.count(key) ? found.at(key) : 0)) gone << "  " << key << '\n';
    EXPECT_TRUE(unknown.str().empty())
        << "functions over " << kLongest << " lines (split them into named parts):\n"
        << unknown.str();
    EXPECT_TRUE(gone.str().empty()) << "known exceptions no longer found (remove them from the list):\n"
                                    << gone.str();
}
