// The source-shape rules: how the tree is read into units, declarations and
// what each unit reaches, and the findings of each rule.
#include "common/tests/SourceShape.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <regex>
#include <sstream>

namespace fs = std::filesystem;

namespace cvn::shape {
namespace {

const std::set<std::string> kSourceExtensions = {".cpp", ".h",   ".hpp", ".hh",  ".hxx", ".cc",
                                                 ".cxx", ".inc", ".inl", ".ipp", ".tpp"};

// Tested against the names of the folders directly under the root, so a "build" folder deeper in
// the tree is still read.
bool isSkippedFolder(const std::string& top) {
    // "build", "build-check" and the like; not "builder".
    return top == "build" || top.rfind("build-", 0) == 0 || (!top.empty() && top[0] == '.');
}

bool inTests(const std::string& path) {
    // Both tests need the slash after the name: "tests/A.cpp" and "common/tests/A.cpp" are left
    // out, "common/mytests/A.cpp" stays in.
    return path.rfind("tests/", 0) == 0 || path.find("/tests/") != std::string::npos;
}

bool isHeader(const std::string& path) {
    const auto ext = fs::path(path).extension().string();
    // Whatever is not one of the three source endings is a header. The index relies on this twice:
    // a window class counts only when a header declares it, and a window's routine only when a
    // source defines it.
    return ext != ".cpp" && ext != ".cc" && ext != ".cxx";
}

bool inUi(const std::string& path) {
    // The slash in front is part of the test, so the folder has to stand inside another one:
    // "app/ui/frmX.h" matches, "ui/frmX.h" does not.
    return path.find("/ui/") != std::string::npos;
}

// A unit is a path without its last extension, which makes a header and its source one node:
// "app/ui/frmX.h" and "app/ui/frmX.cpp" both give "app/ui/frmX". A dot in a folder's name is no
// extension, so "lib.d/notes" stays whole.
std::string unitOf(const std::string& path) {
    const auto slash = path.rfind('/');
    const auto dot = path.rfind('.');
    return dot == std::string::npos || (slash != std::string::npos && dot < slash) ? path
                                                                                   : path.substr(0, dot);
}

// Comments and preprocessor lines become blanks, a literal keeps its quotes
// and loses its contents; line breaks stay where they were.
std::string blanked(const std::string& text) {
    // The scan reads the untouched text and writes only into this copy, which keeps the same
    // length. A position or a line break found in the result therefore holds for the source too,
    // and lineAt and chunksOf depend on that.
    std::string out = text;
    const std::size_t n = text.size();
    // True while only white space has been seen on the current line, so that an indented "#" still
    // opens a directive and one in the middle of a line does not.
    bool lineStart = true;
    std::size_t i = 0;
    // The bound on n matters: stepping over a backslash at the very end of the text can put the
    // caller's end one past it.
    const auto blank = [&](std::size_t from, std::size_t to) {
        for (std::size_t k = from; k < to && k < n; ++k)
            if (out[k] != '\n') out[k] = ' ';
    };
    while (i < n) {
        const char c = text[i];
        const char next = i + 1 < n ? text[i + 1] : '\0';
        if (c == '\n') {
            lineStart = true;
            ++i;
            continue;
        }
        if (lineStart && c == '#') {
            // A line break after a backslash continues the directive, so a macro of several lines
            // is blanked whole. Otherwise the braces of its later lines would upset the scopes
            // that chunksOf counts.
            std::size_t j = i;
            while (j < n && !(text[j] == '\n' && (j == 0 || text[j - 1] != '\\')))
                ++j;
            blank(i, j);
            i = j;
            continue;
        }
        if (!std::isspace(static_cast<unsigned char>(c))) lineStart = false;
        if (c == '/' && next == '/') {
            std::size_t j = i;
            while (j < n && text[j] != '\n')
                ++j;
            blank(i, j);
            i = j;
        } else if (c == '/' && next == '*') {
            // A comment that is never closed blanks the rest of the file.
            const auto end = text.find("*/", i + 2);
            const std::size_t j = end == std::string::npos ? n : end + 2;
            blank(i, j);
            i = j;
        } else if (c == '"' && i > 0 && text[i - 1] == 'R' &&
                   (i < 2 || !isIdent(text[i - 2]) || text[i - 2] == '8' || text[i - 2] == 'u' ||
                    text[i - 2] == 'U' || text[i - 2] == 'L')) {
            // A raw literal ends only at its own delimiter, and a quote inside it means nothing.
            // In R"x(a)x" the text between the quote and the parenthesis is x, so the end looked
            // for is )x" and j lands on the last quote. Both quotes stay and what lies between
            // them is blanked. Without an opening parenthesis or an end, the blanks run to the end
            // of the file.
            const auto open = text.find('(', i);
            const std::string close =
                ")" + text.substr(i + 1, open == std::string::npos ? 0 : open - i - 1) + "\"";
            const auto end = open == std::string::npos ? std::string::npos : text.find(close, open);
            const std::size_t j = end == std::string::npos ? n : end + close.size() - 1;
            blank(i + 1, j);
            i = j + 1;
        } else if (c == '"' ||
                   (c == '\'' && !(i > 0 && std::isxdigit(static_cast<unsigned char>(text[i - 1])) &&
                                   std::isxdigit(static_cast<unsigned char>(next))))) {
            // An escaped character is stepped over as a pair, so the quote in "\"" does not end
            // the literal early. The search also stops at a line break, which keeps a stray quote
            // from swallowing the code below it.
            std::size_t j = i + 1;
            while (j < n && text[j] != c && text[j] != '\n')
                j += text[j] == '\\' ? 2 : 1;
            blank(i + 1, j);
            i = j + 1;
        } else {
            // The apostrophe of 1'000 comes here as well: with a hexadecimal digit on both sides
            // it separates digits and opens no literal.
            ++i;
        }
    }
    return out;
}

// Two readings of one file are kept. The lines hold the raw text, which the include, #define and
// top comment checks need because blanking removes just those; the code holds the blanked text
// from which declarations and names are read.
SourceFile fileOf(const std::string& path, const std::string& text) {
    SourceFile file;
    file.path = path;
    file.unit = unitOf(path);
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        file.lines.push_back(line);
    file.code = blanked(text);
    return file;
}

// ---- Declarations ---------------------------------------------------------

enum class Scope { Namespace, Class, Block };

// The text between two of ';', '{' and '}', the scope it stands in and the
// character that ends it.
struct Chunk {
    // Where the chunk's first character that is not white space stands. In a class that can be the
    // access label before a member, although the label is gone from the text.
    std::size_t line;
    std::string text; // whitespace squeezed
    // Either ';' or '{'. Text that runs into a '}' is dropped and makes no chunk.
    char end;
    // The scope around the chunk, not the one its own '{' opens: the head of a class at file level
    // carries Namespace, and the members inside it carry Class.
    Scope scope;
    bool anonymous; // inside an unnamed namespace
};

// The character after the word is checked so that "namespaces" does not pass for "namespace".
bool startsWithWord(const std::string& s, const std::string& word) {
    return s.rfind(word, 0) == 0 && (s.size() == word.size() || !isIdent(s[word.size()]));
}

// A hit inside a longer identifier is passed over and the search goes on from the next character:
// "frmX" is not found in "frmXy" or "afrmX", but is found in "frmXy, frmX".
bool hasWord(const std::string& s, const std::string& word) {
    for (auto at = s.find(word); at != std::string::npos; at = s.find(word, at + 1))
        if ((at == 0 || !isIdent(s[at - 1])) &&
            (at + word.size() == s.size() || !isIdent(s[at + word.size()])))
            return true;
    return false;
}

// A class head: class, struct or union (or enum) with no parenthesis after it.
std::size_t classKeywordAt(const std::string& head) {
    // The words are tried in this order, so "enum class Kind" yields the place of "class", not of
    // "enum". A parenthesis or an equals sign after the keyword rules it out: "struct P make(int)"
    // is a function and "struct P a[] = " a variable with an initialiser.
    for (const char* word : {"class", "struct", "union", "enum"}) {
        for (auto at = head.find(word); at != std::string::npos; at = head.find(word, at + 1)) {
            const auto end = at + std::string(word).size();
            if ((at == 0 || !isIdent(head[at - 1])) && (end == head.size() || !isIdent(head[end])) &&
                head.find('(', end) == std::string::npos && head.find('=', end) == std::string::npos)
                return at;
        }
    }
    return std::string::npos;
}

// A member's text without the access labels and Qt's markers before it
// ("Q_OBJECT public: explicit frmX(...)").
std::string withoutLabels(std::string s) {
    static const std::regex label(
        R"(^(?:(?:Q_OBJECT|Q_GADGET)\s*|(?:public|protected|private)?\s*(?:slots|Q_SLOTS|signals|Q_SIGNALS)?\s*:(?!:)\s*))");
    // Labels can stand one behind another, so the pattern is taken off until it no longer matches:
    // "Q_OBJECT public: explicit frmX(int)" loses the marker first, then "public:". The lookahead
    // after the colon keeps a leading "::name" whole.
    for (std::smatch m; std::regex_search(s, m, label) && m.length(0) > 0;)
        s = s.substr(m.length(0));
    return s;
}

// Walks blanked code once, gathering text until a ';', '{' or '}' and keeping a stack of the open
// braces. The input must have been through blanked first, since a brace in a comment or a literal
// would shift the scope of what follows.
std::vector<Chunk> chunksOf(const std::string& code) {
    struct Open {
        Scope scope;
        bool anonymous;
    };
    std::vector<Open> open;
    std::vector<Chunk> chunks;
    std::string text;
    std::size_t line = 1, startLine = 1;
    // An empty stack is file level, which counts as a namespace.
    const auto scopeNow = [&] { return open.empty() ? Scope::Namespace : open.back().scope; };
    const auto anonymousNow = [&] { return !open.empty() && open.back().anonymous; };
    for (const char c : code) {
        if (c == '\n') ++line;
        if (c != '{' && c != ';' && c != '}') {
            // White space before a chunk is skipped without starting it, so startLine is the line
            // of its first real character and not that of the previous chunk's end.
            if (text.empty() && std::isspace(static_cast<unsigned char>(c))) continue;
            if (text.empty()) startLine = line;
            text += c;
            continue;
        }
        // Labels are taken off only directly inside a class. The scope must be read before the
        // stack changes below, because the chunk belongs to the scope it stands in.
        const auto head = scopeNow() == Scope::Class ? withoutLabels(squeezed(text)) : squeezed(text);
        text.clear();
        if (c == '}') {
            // A closing brace with no partner is ignored, so unbalanced text cannot pop an empty
            // stack.
            if (!open.empty()) open.pop_back();
            continue;
        }
        // Nothing is recorded for an empty text, such as the one between the '}' and the ';' that
        // end a class, but an unnamed '{' still has to reach the push below to match its '}'.
        if (!head.empty()) chunks.push_back({startLine, head, c, scopeNow(), anonymousNow()});
        if (c == ';') continue;
        // Block is the answer for whatever the tests below do not recognise: function bodies,
        // braced initialisers, plain blocks. Being unnamed is inherited, so a named namespace
        // inside an unnamed one stays anonymous.
        Open next{Scope::Block, anonymousNow()};
        // An "inline namespace v1" is read as "namespace v1"; the 7 takes off "inline" and the
        // space that squeezing left after it.
        const auto inner = startsWithWord(head, "inline") ? head.substr(7) : head;
        if (scopeNow() == Scope::Namespace && startsWithWord(inner, "namespace")) {
            next.scope = Scope::Namespace;
            const auto name = squeezed(inner.substr(9));
            next.anonymous = next.anonymous || name.empty();
        } else if (scopeNow() == Scope::Namespace && startsWithWord(head, "extern") &&
                   head.find('"') != std::string::npos && head.find('(') == std::string::npos) {
            // A linkage block opens no scope of its own, so the functions in it are still at
            // namespace level. Blanking keeps the literal's quotes, which is how it is known here;
            // a head with a parenthesis is a single function with that linkage and its brace opens
            // a body.
            next.scope = Scope::Namespace;
        } else if (scopeNow() != Scope::Block && classKeywordAt(head) != std::string::npos) {
            // A class local to a function stays a Block, and its members are therefore never taken
            // for members of a class of the tree.
            next.scope = Scope::Class;
        }
        // One push for each '{', whatever it opens, keeps the pops in step.
        open.push_back(next);
    }
    return chunks;
}

// The index of the parenthesis that closes the one at open, or npos.

// The head of a function declaration or definition:
// "[prefix] [Qual::...]name(parameters) tail".
struct FunctionHead {
    std::vector<std::string> qualifiers; // components before the name, outermost first
    std::string name;
    bool typed = false;      // a return type (or a specifier) stands before the name
    bool isStatic = false;   // static, so of its own file
    bool definition = false; // a body, an initialiser list, or = default / = delete
};

// Words that can stand right before a parenthesis without naming a function. The comparison is
// with the whole name, so "operator==" is not caught by the entry "operator".
const std::set<std::string> kNotNames = {
    "if",       "for",           "while",    "switch",   "catch",    "return",    "sizeof",   "alignof",
    "decltype", "static_assert", "typeid",   "new",      "delete",   "throw",     "noexcept", "defined",
    "alignas",  "using",         "operator", "template", "requires", "co_return", "co_await"};

// Finds the parenthesis of the parameters, then reads leftwards for the name, the qualifiers and
// the prefix, and rightwards for the tail; it gives up at the first part no function head could
// have. "QString ns::A::title(int n) const" gives the name title, the qualifiers ns and A, and
// typed from the prefix "QString".
std::optional<FunctionHead> functionHeadOf(const Chunk& chunk) {
    const std::string& s = chunk.text;
    // The parameters' parenthesis: the first one outside template brackets
    // (an operator's own symbols are its name).
    std::size_t paren = std::string::npos;
    // Set only for an operator, and so also the mark by which the name is read one way or the
    // other below.
    std::size_t nameEnd = std::string::npos;
    // Parentheses inside template brackets are passed over: in "std::function<void(int)> make(int
    // n)" the one after void stands at depth 1, and the one after make is taken.
    int angle = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s.compare(i, 8, "operator") == 0 && (i == 0 || !isIdent(s[i - 1])) &&
            (i + 8 == s.size() || !isIdent(s[i + 8]))) {
            std::size_t j = i + 8;
            while (j < s.size() && s[j] == ' ')
                ++j;
            // The call operator has a pair of parentheses in its name, so in "operator()(int n)"
            // the second pair holds the parameters.
            if (s.compare(j, 2, "()") == 0) j += 2;
            while (j < s.size() && s[j] != '(')
                ++j;
            paren = j;
            nameEnd = j;
            break;
        }
        if (s[i] == '<') ++angle;
        if (s[i] == '>' && angle > 0) --angle;
        if (s[i] == '(' && angle == 0) {
            paren = i;
            break;
        }
    }
    // The second test is for an operator with no parenthesis after it, where the search above ran
    // to the end of the text.
    if (paren == std::string::npos || paren >= s.size()) return std::nullopt;
    FunctionHead head;
    std::size_t begin;
    if (nameEnd != std::string::npos) {
        begin = s.rfind("operator", nameEnd);
        head.name = squeezed(s.substr(begin, nameEnd - begin));
    } else {
        std::size_t end = paren;
        while (end > 0 && s[end - 1] == ' ')
            --end;
        begin = end;
        while (begin > 0 && isIdent(s[begin - 1]))
            --begin;
        // With no identifier before the parenthesis, as in "(*call)(x)", or with one that starts
        // with a digit, there is no name to read.
        if (begin == end || std::isdigit(static_cast<unsigned char>(s[begin]))) return std::nullopt;
        head.name = s.substr(begin, end - begin);
        if (begin > 0 && s[begin - 1] == '~') {
            --begin;
            head.name = "~" + head.name;
        }
    }
    if (kNotNames.count(head.name)) return std::nullopt;
    // Qualifiers, innermost first: "A::B<T>::name".
    for (;;) {
        // Each round takes one component to the left. For "A::B<T>::name" the first steps over
        // "::", walks back across "<T>" by counting brackets and puts B in front; the second puts
        // A before it. The last qualifier is then the one next to the name, which callers take for
        // the class.
        std::size_t at = begin;
        while (at > 0 && s[at - 1] == ' ')
            --at;
        if (at < 2 || s.compare(at - 2, 2, "::") != 0) break;
        at -= 2;
        while (at > 0 && s[at - 1] == ' ')
            --at;
        if (at > 0 && s[at - 1] == '>') {
            int depth = 0;
            while (at > 0) {
                --at;
                if (s[at] == '>') ++depth;
                if (s[at] == '<' && --depth == 0) break;
            }
        }
        std::size_t from = at;
        while (from > 0 && isIdent(s[from - 1]))
            --from;
        if (from == at) break; // "::name": the global namespace
        head.qualifiers.insert(head.qualifiers.begin(), s.substr(from, at - from));
        begin = from;
    }
    // What stands before the name has to read as a type or specifiers. The '=' in "int n =
    // count(x)" and the '.' in "list.append(x)" are outside the permitted characters, which sorts
    // expressions out from declarations.
    const std::string prefix = squeezed(s.substr(0, begin));
    for (const char c : prefix)
        if (!(isIdent(c) || c == ' ' || c == ':' || c == '<' || c == '>' || c == ',' || c == '*' ||
              c == '&' || c == '[' || c == ']'))
            return std::nullopt;
    // Statements such as "return count(x)" have a prefix made of permitted characters, so they are
    // turned away by the word.
    for (const char* word : {"return", "throw", "delete", "new", "else", "case", "goto", "co_return",
                             "typedef", "using", "friend", "co_yield"})
        if (hasWord(prefix, word)) return std::nullopt;
    head.isStatic = hasWord(prefix, "static");
    // False for a constructor, a destructor and a plain call "show(x);" alike. The index asks for
    // typed heads, which is what keeps calls from passing for declarations.
    head.typed = !prefix.empty();
    const auto close = closingParen(s, paren);
    if (close == std::string::npos) return std::nullopt;
    // What may follow the parameters: qualifiers, a trailing return type,
    // an initialiser list, then the body or = default / = delete.
    std::string tail = squeezed(s.substr(close + 1));
    tail = withoutQualifiers(tail);
    if (chunk.end == '{') {
        // Before a body, nothing, a function try block or a trailing return type may be left once
        // the qualifiers are gone.
        if (tail.empty() || tail == "try" || tail.rfind("->", 0) == 0) {
            head.definition = true;
        } else if (tail[0] == ':' && (tail.size() < 2 || tail[1] != ':')) {
            // With members set in braces the chunk already ends at the first of them: "A::A(int n)
            // : n_{n}" arrives as "A::A(int n) : n_", which still begins with a single colon.
            head.definition = true; // a constructor's initialiser list
        } else {
            return std::nullopt;
        }
    } else {
        if (tail == "= default" || tail == "= delete") {
            // A defaulted or deleted function counts as defined although it ends in ';'. A pure
            // virtual one, "= 0", passes the next test and stays a declaration.
            head.definition = true;
        } else if (!(tail.empty() || tail == "= 0" || tail.rfind("->", 0) == 0)) {
            return std::nullopt;
        }
    }
    return head;
}

// A class head "class [attributes] Name [final] [: bases]" and its bases.
struct ClassHead {
    std::string name;
    std::vector<std::string> bases; // innermost component, without template arguments
    bool definition = false;        // with a body (else a declaration "class Name;")
    bool isFriend = false;
};

// Reads a head such as "class API frmX final : public cvn::Base<T>" into the name frmX and the
// base Base. Enumerations, unnamed classes and a class name used as a type behind other words give
// nothing.
std::optional<ClassHead> classHeadOf(const Chunk& chunk) {
    const std::string& s = chunk.text;
    const auto at = classKeywordAt(s);
    if (at == std::string::npos) return std::nullopt;
    ClassHead head;
    head.isFriend = hasWord(s.substr(0, at), "friend");
    if (s.compare(at, 4, "enum") == 0) return std::nullopt;
    // Only friend, template and typedef may stand before the keyword. This also turns away "enum
    // class Kind", for which the keyword found is "class" with "enum" in front of it.
    if (at > 0 && s.find_first_not_of(' ', 0) < at && !head.isFriend &&
        s.substr(0, at).find("template") == std::string::npos && !hasWord(s.substr(0, at), "typedef"))
        return std::nullopt; // "struct tm* x;": a class name as a type
    std::size_t i = s.find(' ', at);
    if (i == std::string::npos) return std::nullopt;
    // Names up to the base list (an export macro or an attribute may stand before the class's own).
    std::size_t colon = std::string::npos;
    // The base list starts at a colon standing alone; the neighbours are checked so that the "::"
    // of a qualified name is not taken for it.
    for (std::size_t k = i; k < s.size(); ++k) {
        if (s[k] == ':' && (k + 1 >= s.size() || s[k + 1] != ':') && (k == 0 || s[k - 1] != ':')) {
            colon = k;
            break;
        }
    }
    const std::string names = s.substr(i, colon == std::string::npos ? std::string::npos : colon - i);
    std::istringstream words(names);
    // The last plain identifier wins, which lets a macro stand before the class's name. Template
    // arguments end the reading: "struct hash<Key>" is named hash, and nothing after the bracket
    // can replace it.
    for (std::string w; words >> w;) {
        if (w == "final" || w.rfind("[[", 0) == 0 || w.rfind("alignas", 0) == 0) continue;
        const auto lt = w.find('<');
        w = w.substr(0, lt);
        const auto scope = w.rfind("::");
        if (scope != std::string::npos) w = w.substr(scope + 2);
        if (!w.empty() && std::all_of(w.begin(), w.end(), isIdent)) head.name = w;
        if (lt != std::string::npos) break;
    }
    if (head.name.empty()) return std::nullopt;
    head.definition = chunk.end == '{';
    if (colon != std::string::npos) {
        std::string bases = s.substr(colon + 1);
        int angle = 0;
        std::string current;
        const auto take = [&] {
            std::istringstream in(current);
            std::string last;
            for (std::string w; in >> w;)
                if (w != "public" && w != "protected" && w != "private" && w != "virtual") last += w;
            // Template arguments go before the qualifier is looked for, since they can hold "::"
            // themselves: "cvn::Base<ns::T>" becomes "cvn::Base" and then "Base".
            last = last.substr(0, last.find('<'));
            const auto scope = last.rfind("::");
            if (scope != std::string::npos) last = last.substr(scope + 2);
            if (!last.empty()) head.bases.push_back(last);
            current.clear();
        };
        for (const char c : bases) {
            // A comma inside template brackets belongs to one base: "Map<K, V>, Other" gives Map
            // and Other, not three names.
            if (c == '<') ++angle;
            if (c == '>' && angle > 0) --angle;
            if (c == ',' && angle == 0) {
                take();
                continue;
            }
            current += c;
        }
        // No comma follows the last base, so it is taken here.
        take();
    }
    return head;
}

bool isWindowName(const std::string& name) {
    // A capital must follow the prefix: "frmX" is a window's name, "frm" and "frmat" are not.
    return name.size() > 3 && name.compare(0, 3, "frm") == 0 &&
           std::isupper(static_cast<unsigned char>(name[3]));
}

// ---- What the tree holds --------------------------------------------------

struct Include {
    std::size_t line;
    std::string target; // a path of the tree
};

// A step from one unit to another: an include, or a declaration of a window
// class or window routine without one.
struct Step {
    // The two are always different units, as each place that adds a step checks it. A circle of
    // steps therefore has at least two units.
    std::string from, to; // units
    // Names the step by files and not by position, so a key given to reachCircles to leave out
    // still fits after lines are added above it.
    std::string key;      // "<file> includes <path>" and the like
    std::size_t line;
};

// What the rules ask about the whole tree, built in three passes over the files. The order is
// fixed by need: classes and windows first, then the functions, which need them to tell members
// and window sources apart, then the steps, which need the windows and routines of the whole tree.
struct Index {
    // Held by reference, so the tree has to outlive its index.
    const Tree& tree;
    std::map<std::string, std::vector<Chunk>> chunks;        // by path
    std::map<std::string, std::vector<Include>> includes;    // by path
    std::map<std::string, std::set<std::string>> declaredIn; // class -> units declaring it with a body
    std::map<std::string, std::set<std::string>> basesOf;    // class -> its bases' names
    // One unit for each name: if two ui headers declare the same window class, the later file in
    // path order stays here, while windowUnits keeps both.
    std::map<std::string, std::string> windows;              // window class -> its unit
    std::set<std::string> windowUnits;
    std::map<std::string, std::set<std::string>> routines; // free function of a window's source -> units
    std::map<std::string, std::set<std::string>> definedFunctions; // free function -> units defining it
    std::vector<Step> steps;

    explicit Index(const Tree& t) : tree(t) {
        // Matched against the raw lines, because the blanked code has no directives left.
        static const std::regex include(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
        for (const auto& f : tree.files) {
            chunks[f.path] = chunksOf(f.code);
            for (std::size_t i = 0; i < f.lines.size(); ++i) {
                std::smatch m;
                if (!std::regex_search(f.lines[i], m, include)) continue;
                std::string target = m[2].str();
                // A target is first tried as a path from the root. Only a quoted one is then tried
                // from the file's own folder: "../core/A.h" in "app/ui/frmX.cpp" becomes
                // "app/core/A.h".
                if (!tree.paths.count(target) && m[1].str() == "\"") {
                    const auto slash = f.path.rfind('/');
                    target = fs::path(f.path.substr(0, slash == std::string::npos ? 0 : slash + 1) + target)
                                 .lexically_normal()
                                 .generic_string();
                }
                // Headers that are not files of the tree, such as those of Qt or the standard
                // library, drop out here and make no step.
                if (tree.paths.count(target)) includes[f.path].push_back({i + 1, target});
            }
            for (const auto& c : chunks[f.path]) {
                if (c.scope == Scope::Block) continue;
                const auto head = classHeadOf(c);
                if (!head || !head->definition) continue;
                declaredIn[head->name].insert(f.unit);
                for (const auto& b : head->bases)
                    basesOf[head->name].insert(b);
                // All three are needed: the name, the ui folder and the header. A class with such
                // a name inside a source file is not a window for these rules.
                if (isWindowName(head->name) && inUi(f.path) && isHeader(f.path)) {
                    windows[head->name] = f.unit;
                    windowUnits.insert(f.unit);
                }
            }
        }
        for (const auto& f : tree.files) {
            for (const auto& c : chunks[f.path]) {
                // Functions with external names only: unnamed namespaces are skipped here, static
                // functions and heads without a type by the next test.
                if (c.scope != Scope::Namespace || c.anonymous || c.end != '{') continue;
                const auto head = functionHeadOf(c);
                if (!head || !head->typed || head->isStatic || !head->definition) continue;
                // Only a qualifier that names a class of the tree makes a member. In "void
                // cvn::show()" the qualifier is a namespace, so show counts as a free function.
                if (!head->qualifiers.empty() && declaredIn.count(head->qualifiers.back()))
                    continue; // a member
                definedFunctions[head->name].insert(f.unit);
                if (windowUnits.count(f.unit) && !isHeader(f.path) && head->name != "main")
                    routines[head->name].insert(f.unit);
            }
        }
        for (const auto& f : tree.files) {
            for (const auto& inc : includes[f.path]) {
                const auto to = unitOf(inc.target);
                // A source including its own header stays inside its unit and is no step.
                if (to != f.unit) steps.push_back({f.unit, to, f.path + " includes " + inc.target, inc.line});
            }
            for (const auto& c : chunks[f.path]) {
                // Declaring a window's class without including its header is still reaching that
                // window, so it makes a step like an include. A friend declaration does not.
                if (c.scope != Scope::Block) {
                    const auto cls = classHeadOf(c);
                    if (cls && !cls->isFriend) {
                        const auto w = windows.find(cls->name);
                        if (w != windows.end() && w->second != f.unit)
                            steps.push_back(
                                {f.unit, w->second, f.path + " declares class " + cls->name, c.line});
                        // A text read as a class head is finished with, whether or not it named a
                        // window.
                        continue;
                    }
                }
                // Block scope is let through on purpose of the test: a routine can be declared
                // inside a function body, "void showIt();", and is then a step as well. The call
                // "showIt();" has no type before it and falls out at the next test.
                if (c.scope == Scope::Class || c.end != ';') continue;
                const auto head = functionHeadOf(c);
                if (!head || !head->typed || head->definition) continue;
                if (!head->qualifiers.empty() && declaredIn.count(head->qualifiers.back())) continue;
                const auto r = routines.find(head->name);
                if (r == routines.end()) continue;
                const auto own = definedFunctions.find(head->name);
                // A unit that defines a function of this name itself is declaring its own, not the
                // window's.
                if (own != definedFunctions.end() && own->second.count(f.unit)) continue;
                for (const auto& u : r->second)
                    if (u != f.unit)
                        steps.push_back(
                            {f.unit, u, f.path + " declares " + head->name + ", a routine of " + u, c.line});
            }
        }
    }
};

// Counts the line breaks before the position, starting at 1. It holds for blanked code because
// blanking leaves line breaks in place.
std::size_t lineAt(const std::string& text, std::size_t pos) {
    return 1 +
           static_cast<std::size_t>(std::count(text.begin(), text.begin() + static_cast<long>(pos), '\n'));
}

bool isWindowFile(const std::string& path) {
    // Goes by the file's name alone and asks for no capital after the prefix, unlike isWindowName.
    // It decides only which length limit applies.
    const auto name = fs::path(path).filename().string();
    const auto stem = fs::path(path).stem().string();
    return name.rfind("frm", 0) == 0 || stem == "Corvane" || stem == "DesignFrame";
}

// The units of a tree that hold at least one file of a ui folder.
std::set<std::string> uiUnits(const Tree& tree) {
    std::set<std::string> units;
    for (const auto& f : tree.files)
        if (inUi(f.path)) units.insert(f.unit);
    return units;
}

} // namespace

bool isIdent(char c) {
    // The cast is needed because isalnum is undefined for negative values, which a plain char can
    // have for bytes beyond ASCII.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// Line breaks and tabs become a space too, so " a \n\t b " gives "a b". Exact comparisons such as
// the one with "= default" and the patterns for aliases count on there being single spaces only.
std::string squeezed(const std::string& s) {
    std::string out;
    for (const char c : s) {
        const bool space = std::isspace(static_cast<unsigned char>(c));
        if (space && (out.empty() || out.back() == ' ')) continue;
        out += space ? ' ' : c;
    }
    while (!out.empty() && out.back() == ' ')
        out.pop_back();
    return out;
}

// The index must be that of an opening parenthesis, which brings the depth to 1; the answer is
// where it returns to 0, so for "(a(b)c)d" from 0 it is 6.
std::size_t closingParen(const std::string& s, std::size_t open) {
    int depth = 0;
    for (std::size_t i = open; i < s.size(); ++i) {
        if (s[i] == '(') ++depth;
        if (s[i] == ')' && --depth == 0) return i;
    }
    return std::string::npos;
}

std::string withoutQualifiers(std::string tail) {
    // Runs over the words until a whole round removes nothing, as they can come in any order.
    // "const noexcept(true) override" ends empty, while "const -> int" keeps "-> int" for the
    // caller to judge.
    for (bool more = true; more;) {
        more = false;
        for (const char* word :
             {"const", "noexcept", "override", "final", "volatile", "mutable", "&&", "&"}) {
            const std::string w = word;
            // A word must end where its letters do, so "constant" keeps its start; the symbols
            // need no such check.
            const bool symbol = !isIdent(w[0]);
            if (tail.rfind(w, 0) == 0 && (symbol || tail.size() == w.size() || !isIdent(tail[w.size()]))) {
                tail = squeezed(tail.substr(w.size()));
                if (w == "noexcept" && !tail.empty() && tail[0] == '(') {
                    const auto e = closingParen(tail, 0);
                    tail = e == std::string::npos ? "" : squeezed(tail.substr(e + 1));
                }
                more = true;
            }
        }
    }
    return tail;
}

Tree treeOf(const std::vector<std::pair<std::string, std::string>>& files) {
    Tree tree;
    for (const auto& [path, text] : files)
        tree.files.push_back(fileOf(path, text));
    // Sorted so that findings and the index come out the same whatever order the files were given
    // in or the file system listed them.
    std::sort(tree.files.begin(), tree.files.end(),
              [](const auto& a, const auto& b) { return a.path < b.path; });
    for (const auto& f : tree.files)
        tree.paths.insert(f.path);
    return tree;
}

// Reads only what lies in folders under the root; files directly in the root are passed over. Test
// folders are left out at any depth.
Tree readTree(const fs::path& root) {
    std::vector<std::pair<std::string, std::string>> files;
    for (const auto& top : fs::directory_iterator(root)) {
        if (!top.is_directory() || isSkippedFolder(top.path().filename().string())) continue;
        for (const auto& entry : fs::recursive_directory_iterator(top.path())) {
            if (!entry.is_regular_file() || !kSourceExtensions.count(entry.path().extension().string()))
                continue;
            // Paths are relative and written with '/', whatever the platform, since the rules look
            // for parts such as "/ui/" and "app/" in them.
            const auto path = fs::relative(entry.path(), root).generic_string();
            if (inTests(path)) continue;
            std::ifstream in(entry.path(), std::ios::binary);
            std::ostringstream text;
            text << in.rdbuf();
            files.emplace_back(path, text.str());
        }
    }
    return treeOf(files);
}

// Reports each step whose two ends can reach one another. Steps with a key in leftOut are gone
// before the circles are looked for, so leaving out one step can clear others: with A to B and B
// to A, leaving out the second puts A and B in separate components and nothing is found.
std::vector<Finding> reachCircles(const Tree& tree, const std::set<std::string>& leftOut) {
    const Index index(tree);
    std::map<std::string, std::set<std::string>> graph;
    // Enters the unit as a node even when no step starts from it.
    for (const auto& f : tree.files)
        graph[f.unit];
    for (const auto& s : index.steps)
        if (!leftOut.count(s.key)) graph[s.from].insert(s.to);
    // Tarjan's strongly connected components.
    std::map<std::string, int> order, low, component;
    std::vector<std::string> stack;
    std::set<std::string> onStack;
    int next = 0, components = 0;
    std::map<int, std::vector<std::string>> members;
    std::function<void(const std::string&)> visit = [&](const std::string& v) {
        // order is the number given on the first visit; low is the smallest such number known to
        // be reachable within the units still on the stack.
        order[v] = low[v] = next++;
        stack.push_back(v);
        onStack.insert(v);
        for (const auto& w : graph[v]) {
            if (!order.count(w)) {
                visit(w);
                low[v] = std::min(low[v], low[w]);
            } else if (onStack.count(w)) {
                // Only a unit still on the stack can belong to the same circle. One already taken
                // off is in a finished component, and lowering to its number would join two that
                // are separate.
                low[v] = std::min(low[v], order[w]);
            }
        }
        // Equality marks the first visited unit of a component. If A is 0, B is 1 and B steps back
        // to A, B gets low 0 and returns here, and A then takes both off the stack.
        if (low[v] != order[v]) return;
        const int c = components++;
        std::string w;
        do {
            w = stack.back();
            stack.pop_back();
            onStack.erase(w);
            component[w] = c;
            members[c].push_back(w);
        } while (w != v);
    };
    std::vector<std::string> units;
    for (const auto& [u, edges] : graph)
        units.push_back(u);
    for (const auto& u : units)
        if (!order.count(u)) visit(u);

    std::vector<Finding> found;
    for (const auto& s : index.steps) {
        // A step inside one component always lies on a circle, as its target can get back to its
        // start. The step's two units differ, so a unit alone in its component is never reported.
        if (leftOut.count(s.key) || !component.count(s.to) || component[s.from] != component[s.to]) continue;
        auto circle = members[component[s.from]];
        std::sort(circle.begin(), circle.end());
        std::string text = s.key + " (line " + std::to_string(s.line) + "), a step of the circle of";
        for (const auto& u : circle)
            text += " " + u;
        found.push_back({s.key, text});
    }
    return found;
}

std::vector<Finding> membersDefinedOutsideTheirUnit(const Tree& tree) {
    const Index index(tree);
    std::vector<Finding> found;
    for (const auto& f : tree.files) {
        // Classes already reported for this file, so that ten members of one class give one
        // finding, at the first of them.
        std::set<std::string> named;
        for (const auto& c : index.chunks.at(f.path)) {
            if (c.scope != Scope::Namespace) continue;
            const auto head = functionHeadOf(c);
            if (!head || !head->definition || head->qualifiers.empty()) continue;
            // A class of another unit, whether this file sees it through its
            // includes or only through those of the files that include it;
            // a class its own unit declares is its own (a name of another
            // namespace is not it).
            const auto cls = head->qualifiers.back();
            const auto it = index.declaredIn.find(cls);
            // The insert stands last so that a class is noted only when it is reported. A
            // qualifier the tree declares no class for, a namespace for instance, ends at the
            // first test.
            if (it == index.declaredIn.end() || it->second.count(f.unit) || !named.insert(cls).second)
                continue;
            const auto key = f.path + " defines members of " + cls;
            found.push_back(
                {key, key + " (" + *it->second.begin() + ", line " + std::to_string(c.line) + ")"});
        }
    }
    return found;
}

// Looks for methods called or connected by their names in text, which the compiler cannot check.
// It searches blanked code, where a mention in a comment or a literal is gone but a literal's
// quotes still show that an argument is one.
std::vector<Finding> callsByName(const Tree& tree) {
    std::vector<Finding> found;
    for (const auto& f : tree.files) {
        const std::string& s = f.code;
        std::set<std::string> said;
        const auto add = [&](const std::string& what, std::size_t pos) {
            const auto key = f.path + " " + what;
            // One finding for each file and kind, placed at the first hit.
            if (said.insert(key).second)
                found.push_back({key, key + " (line " + std::to_string(lineAt(s, pos)) + ")"});
        };
        const auto wordAt = [&](std::size_t at, const std::string& w) {
            return (at == 0 || !isIdent(s[at - 1])) &&
                   (at + w.size() >= s.size() || !isIdent(s[at + w.size()]));
        };
        const auto callAt = [&](std::size_t at, const std::string& w) {
            std::size_t k = at + w.size();
            while (k < s.size() && std::isspace(static_cast<unsigned char>(s[k])))
                ++k;
            // Gives the place of the parenthesis, past any white space, or npos when the name is
            // not called here.
            return k < s.size() && s[k] == '(' ? k : std::string::npos;
        };
        const std::string invoke = "invokeMethod";
        for (auto at = s.find(invoke); at != std::string::npos; at = s.find(invoke, at + 1)) {
            const auto open = wordAt(at, invoke) ? callAt(at, invoke) : std::string::npos;
            if (open == std::string::npos) continue;
            // The second argument: what is called.
            int depth = 0;
            std::size_t k = open + 1;
            // Walks over the first argument to the comma that ends it. Commas in nested brackets
            // do not count: in "invokeMethod(find(a, b), "run")" the one between a and b is at
            // depth 1. A closing bracket at depth 0 means there is no second argument.
            for (; k < s.size(); ++k) {
                const char c = s[k];
                if (c == '(' || c == '[' || c == '{') ++depth;
                if (c == ')' || c == ']' || c == '}') {
                    if (depth == 0) break;
                    --depth;
                }
                if (c == ',' && depth == 0) break;
            }
            if (k >= s.size() || s[k] != ',') continue;
            ++k;
            while (k < s.size() && std::isspace(static_cast<unsigned char>(s[k])))
                ++k;
            // A pointer to a member starts with '&' and a lambda with '['. An argument that starts
            // otherwise, such as a literal or a macro, is taken as a name.
            if (k < s.size() && s[k] != '&' && s[k] != '[') add("calls invokeMethod by a name", at);
        }
        for (const std::string macro : {"SLOT", "SIGNAL"})
            for (auto at = s.find(macro); at != std::string::npos; at = s.find(macro, at + 1))
                if (wordAt(at, macro) && callAt(at, macro) != std::string::npos)
                    add("connects by the " + macro + " macro's name", at);
        for (const std::string lookup :
             {"indexOfMethod", "indexOfSlot", "indexOfSignal", "fromSignature", "connectSlotsByName"})
            for (auto at = s.find(lookup); at != std::string::npos; at = s.find(lookup, at + 1))
                if (wordAt(at, lookup)) add("finds a method by its name (" + lookup + ")", at);
        // Takes the call through metaObject() or staticMetaObject only, and needs the parenthesis
        // right after "method", so "methodCount()" is no match.
        static const std::regex byIndex(R"((metaObject\s*\(\s*\)\s*->|staticMetaObject\s*\.)\s*method\s*\()");
        for (std::sregex_iterator it(s.begin(), s.end(), byIndex), end; it != end; ++it)
            add("takes a method from the meta-object", static_cast<std::size_t>(it->position(0)));
    }
    return found;
}

// Works in two halves. The first goes through the whole tree for other names given to windows:
// aliases, typedefs, macros and derived classes. The second needs that list complete, and looks in
// the parts each window is built from for the window under any of those names.
std::vector<Finding> windowsUnderOtherNames(const Tree& tree) {
    const Index index(tree);
    std::vector<Finding> found;
    const auto windowNamed = [&](std::string type) -> std::string {
        // "const cvn::frmX*", "QPointer<frmX>": the window it names, or "".
        type.erase(std::remove(type.begin(), type.end(), ' '), type.end());
        // The spaces are gone by now, so a word is taken off as a prefix: "const cvn::frmX*" goes
        // through "constcvn::frmX*", "cvn::frmX*" and "cvn::frmX" to "frmX".
        for (const char* word : {"const", "typename", "class", "struct"})
            if (type.rfind(word, 0) == 0) type = type.substr(std::string(word).size());
        while (!type.empty() && (type.back() == '*' || type.back() == '&'))
            type.pop_back();
        const auto lt = type.find('<');
        // Looks into one pair of template brackets, so a smart pointer to a window names the
        // window. The const and the '*' are then taken off again, as the argument can have its
        // own.
        if (lt != std::string::npos && type.back() == '>') type = type.substr(lt + 1, type.size() - lt - 2);
        if (type.rfind("const", 0) == 0) type = type.substr(5);
        while (!type.empty() && (type.back() == '*' || type.back() == '&'))
            type.pop_back();
        const auto scope = type.rfind("::");
        if (scope != std::string::npos) type = type.substr(scope + 2);
        return index.windows.count(type) ? type : "";
    };
    std::map<std::string, std::set<std::string>> aliasesOf; // window -> other names
    for (const auto& f : tree.files) {
        for (const auto& c : index.chunks.at(f.path)) {
            if (c.end != ';') continue;
            // The chunk's text is squeezed and has lost its access labels, so an alias behind
            // "public:" in a class still starts with "using". A using directive has no '=' and
            // does not match.
            static const std::regex usingAlias(R"(^using (\w+) ?= ?(.+)$)");
            // The character before the last word must not belong to a word, which makes the second
            // group the whole new name: "typedef frmX* Win" splits into "frmX* " and "Win".
            static const std::regex typedefAlias(R"(^typedef (.+[^\w])(\w+)$)");
            std::smatch m;
            std::string name, window;
            if (std::regex_match(c.text, m, usingAlias)) {
                name = m[1].str();
                window = windowNamed(m[2].str());
            } else if (std::regex_match(c.text, m, typedefAlias)) {
                name = m[2].str();
                window = windowNamed(m[1].str());
            }
            if (window.empty()) continue;
            aliasesOf[window].insert(name);
            const auto key = f.path + " gives " + window + " another name: " + name;
            found.push_back({key, key + " (line " + std::to_string(c.line) + ")"});
        }
        // The replacement may hold only characters a type is written with, so a macro with a
        // longer body is passed over. Raw lines are read, as the code has its directives blanked.
        static const std::regex define(R"(^\s*#\s*define\s+(\w+)\s+([\w:<>*& ]+?)\s*$)");
        for (std::size_t i = 0; i < f.lines.size(); ++i) {
            std::smatch m;
            if (!std::regex_match(f.lines[i], m, define)) continue;
            const auto window = windowNamed(m[2].str());
            if (window.empty()) continue;
            aliasesOf[window].insert(m[1].str());
            const auto key = f.path + " gives " + window + " another name: " + m[1].str();
            found.push_back({key, key + " (line " + std::to_string(i + 1) + ")"});
        }
        for (const auto& c : index.chunks.at(f.path)) {
            if (c.scope == Scope::Block) continue;
            const auto head = classHeadOf(c);
            if (!head || !head->definition) continue;
            for (const auto& b : head->bases) {
                if (!index.windows.count(b)) continue;
                // A derived class stands for the window too, so it joins the other names that the
                // second half looks for.
                aliasesOf[b].insert(head->name);
                const auto key = f.path + " derives " + head->name + " from the window " + b;
                found.push_back({key, key + " (line " + std::to_string(c.line) + ")"});
            }
        }
    }
    // Each window's parts: the units of ui folders it reaches, through others
    // but not through another window or its host, that are neither windows nor
    // what the window is made of (the classes it derives from). A host is
    // what the main window implements for the windows (a class a class of
    // app/ derives from): a window hands itself to its host by its contracts.
    const auto ui = uiUnits(tree);
    std::set<std::string> hosts;
    for (const auto& f : tree.files) {
        // The hosts are found from what the classes under app/ derive from; a base the tree does
        // not declare, such as one of Qt's, adds no unit.
        if (f.path.rfind("app/", 0) != 0) continue;
        for (const auto& c : index.chunks.at(f.path)) {
            const auto head = c.scope == Scope::Block ? std::nullopt : classHeadOf(c);
            if (!head || !head->definition) continue;
            for (const auto& b : head->bases) {
                const auto d = index.declaredIn.find(b);
                if (d != index.declaredIn.end()) hosts.insert(d->second.begin(), d->second.end());
            }
        }
    }
    std::map<std::string, std::set<std::string>> stepsFrom;
    for (const auto& s : index.steps)
        stepsFrom[s.from].insert(s.to);
    std::map<std::string, std::set<std::string>> codeOf; // unit -> its files' code
    for (const auto& f : tree.files)
        codeOf[f.unit].insert(f.code);
    std::map<std::string, std::vector<std::string>> handed; // "<part> is handed <type>" -> whose
    for (const auto& [window, unit] : index.windows) {
        // What the window is: itself, its other names, and every class it
        // derives from that the tree declares.
        std::map<std::string, std::string> is = {{window, "the window " + window + " itself"}};
        std::vector<std::string> next = {window};
        while (!next.empty()) {
            const auto c = next.back();
            next.pop_back();
            const auto it = index.basesOf.find(c);
            if (it == index.basesOf.end()) continue;
            // Bases are followed to any depth, and a name already entered is not queued again,
            // which ends the walk even when two lines of descent meet. Bases the tree does not
            // declare stay out: a part may name a toolkit's widget class freely.
            for (const auto& b : it->second)
                if (index.declaredIn.count(b) && is.emplace(b, window + " derives from it").second)
                    next.push_back(b);
        }
        for (const auto& a : aliasesOf[window])
            is.emplace(a, "another name of " + window);
        // The units that declare those types. They are not parts, because a base class naturally
        // names itself.
        std::set<std::string> own;
        for (const auto& [name, why] : is) {
            const auto d = index.declaredIn.find(name);
            if (d != index.declaredIn.end()) own.insert(d->second.begin(), d->second.end());
        }
        std::set<std::string> seen = {unit};
        std::vector<std::string> todo = {unit};
        std::set<std::string> parts;
        while (!todo.empty()) {
            // A copy, since pop_back destroys the element it came from.
            const auto u = todo.back();
            todo.pop_back();
            for (const auto& v : stepsFrom[u]) {
                // The walk does not enter units outside the ui folders, other windows or hosts, so
                // what lies behind them counts only if another way leads to it. The insert comes
                // last and also ends circles of steps.
                if (!ui.count(v) || index.windowUnits.count(v) || hosts.count(v) || !seen.insert(v).second)
                    continue;
                todo.push_back(v);
                // A unit the window is made of is walked through but not listed, so what its base
                // class uses is still one of the window's parts.
                if (!own.count(v)) parts.insert(v);
            }
        }
        for (const auto& part : parts) {
            for (const auto& [name, why] : is) {
                const std::string& word = name; // a structured binding is no capture for clang 14
                const bool names = std::any_of(codeOf[part].begin(), codeOf[part].end(),
                                               [&](const std::string& code) { return hasWord(code, word); });
                // Several windows can share a part and a base class. The reasons gather under one
                // key, and the part gives one finding for that type.
                if (names) handed[part + " is handed " + name].push_back(why);
            }
        }
    }
    for (const auto& [key, whose] : handed) {
        std::string text = key + " (";
        for (std::size_t i = 0; i < whose.size(); ++i)
            text += (i ? "; " : "") + whose[i];
        found.push_back({key, text + "): a part is handed what it uses, never its window"});
    }
    return found;
}

std::vector<Finding> unreadableFiles(const Tree& tree) {
    std::vector<Finding> found;
    for (const auto& f : tree.files) {
        if (!inUi(f.path)) continue;
        // The limit itself is allowed: a part with 800 lines passes and one with 801 does not.
        // Blank lines and comments count, as these are the raw lines.
        const std::size_t limit = isWindowFile(f.path) ? 1000 : 800;
        if (f.lines.size() > limit)
            found.push_back({f.path + " is too long", f.path + ": " + std::to_string(f.lines.size()) +
                                                          " lines, at most " + std::to_string(limit)});
        auto first = f.lines.begin();
        if (first != f.lines.end() && squeezed(*first) == "#pragma once") ++first;
        int words = 0;
        if (first != f.lines.end() && first->rfind("//", 0) == 0) {
            std::istringstream in(first->substr(2));
            // A word needs a letter, so rulers and figures do not count: "// ---- 2 ----" has
            // none, "// The soil's layers" has three and passes. An empty file has none either and
            // is reported.
            for (std::string w; in >> w;)
                if (std::any_of(w.begin(), w.end(),
                                [](char c) { return std::isalpha(static_cast<unsigned char>(c)); }))
                    ++words;
        }
        if (words < 3)
            found.push_back(
                {f.path + " does not say what it holds",
                 f.path + ": no comment at its top saying what it holds (a line of three words or more)"});
    }
    return found;
}

} // namespace cvn::shape
