// Function bodies by brace matching, and their lengths in lines.
#include "common/tests/FunctionLengths.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <regex>
#include <set>

namespace cvn::shape {
namespace {

// Whole-word prefix test: after the match the string must end or go on with a non-identifier
// character, so "inline" is found in "inline void f" but not in "inlined".
bool startsWithWord(const std::string& s, const std::string& word) {
    return s.rfind(word, 0) == 0 && (s.size() == word.size() || !isIdent(s[word.size()]));
}

// The head without what may stand before a declaration: access labels,
// Qt's class markers and template parameter lists.
std::string withoutPrefixes(std::string s) {
    // The lookahead after the colon keeps a head that begins with "::" intact; only a single colon
    // ends a label. Each match needs a marker or a colon, so it always shortens the string and the
    // loop ends.
    static const std::regex label(
        R"(^(?:(?:Q_OBJECT|Q_GADGET)\s*|(?:public|protected|private)?\s*(?:slots|Q_SLOTS|signals|Q_SIGNALS)?\s*:(?!:)\s*))");
    // Prefixes can stack, so passes repeat until one removes nothing: "Q_OBJECT public:
    // template<class T> T f()" loses the marker, then the label and the parameter list, leaving "T
    // f()". An unbalanced template list removes nothing.
    for (bool more = true; more;) {
        more = false;
        if (std::smatch m; std::regex_search(s, m, label) && m.length(0) > 0) {
            s = s.substr(m.length(0));
            more = true;
        }
        if (startsWithWord(s, "template")) {
            const auto open = s.find('<');
            int depth = 0;
            for (std::size_t i = open; open != std::string::npos && i < s.size(); ++i) {
                if (s[i] == '<') ++depth;
                if (s[i] == '>' && --depth == 0) {
                    s = squeezed(s.substr(i + 1));
                    more = true;
                    break;
                }
            }
        }
    }
    return s;
}

// What may follow a function's parameters before its body.
bool isFunctionTail(std::string tail) {
    // A lone colon starts a constructor's initialiser list, while "::" does not count. Whether
    // that list is complete is left to functionNameOf.
    tail = withoutQualifiers(tail);
    return tail.empty() || tail == "try" || tail.rfind("->", 0) == 0 || startsWithWord(tail, "requires") ||
           (tail[0] == ':' && (tail.size() < 2 || tail[1] != ':'));
}

// Words that can stand before a parenthesis exactly as a function name does; functionNameOf
// rejects a head whose candidate name is one of them.
const std::set<std::string> kNotNames = {"if",     "for",    "while",    "switch",   "catch",
                                         "return", "sizeof", "decltype", "alignas",  "static_assert",
                                         "new",    "delete", "throw",    "noexcept", "requires"};

// The name of the function whose head this is ("A::b", "operator==",
// "~A"), or none when the head is no function's.
std::optional<std::string> functionNameOf(const std::string& head) {
    std::string s = head;
    // Each further try drops one leading macro call, so at most two are skipped before the head is
    // given up.
    for (int tries = 0; tries < 3; ++tries) {
        // The parameters: the first parenthesis outside template brackets,
        // an operator's own symbols being its name.
        std::size_t paren = std::string::npos, nameBegin = std::string::npos;
        // Parentheses inside template brackets belong to a type: in "std::function<void(int)>
        // f(int a)" the first is passed over and the one after "f" is taken.
        int angle = 0;
        for (std::size_t i = 0; i < s.size(); ++i) {
            // Handled before the bracket counting, since the "<" of "operator<" would otherwise
            // raise the angle depth and hide the parameters.
            if (s.compare(i, 8, "operator") == 0 && (i == 0 || !isIdent(s[i - 1])) &&
                (i + 8 == s.size() || !isIdent(s[i + 8]))) {
                nameBegin = i;
                std::size_t j = i + 8;
                while (j < s.size() && s[j] == ' ')
                    ++j;
                // For "operator()(int a)" the first pair is part of the name, so the search for
                // the parameters starts behind it.
                if (s.compare(j, 2, "()") == 0) j += 2;
                while (j < s.size() && s[j] != '(')
                    ++j;
                paren = j;
                break;
            }
            if (s[i] == '<') ++angle;
            // The ">" of "->" closes no template bracket.
            if (s[i] == '>' && angle > 0 && (i == 0 || s[i - 1] != '-')) --angle;
            if (s[i] == '(' && angle == 0) {
                paren = i;
                break;
            }
        }
        if (paren == std::string::npos || paren >= s.size()) return std::nullopt;
        const auto close = closingParen(s, paren);
        if (close == std::string::npos) return std::nullopt;
        std::size_t end = paren;
        while (end > 0 && s[end - 1] == ' ')
            --end;
        if (nameBegin == std::string::npos) {
            nameBegin = end;
            while (nameBegin > 0 && isIdent(s[nameBegin - 1]))
                --nameBegin;
            // No identifier directly before the parenthesis, as with a lambda's "[](int a)", or
            // one that starts with a digit, means there is no function name here.
            if (nameBegin == end || std::isdigit(static_cast<unsigned char>(s[nameBegin])))
                return std::nullopt;
            if (nameBegin > 0 && s[nameBegin - 1] == '~') --nameBegin;
        }
        // Qualifiers: "A::B<T>::name".
        while (nameBegin >= 2 && s.compare(nameBegin - 2, 2, "::") == 0) {
            std::size_t at = nameBegin - 2;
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
            if (from == at) break;
            nameBegin = from;
        }
        const std::string name = squeezed(s.substr(nameBegin, end - nameBegin));
        const std::string prefix = s.substr(0, nameBegin);
        // An "=" before the name marks a variable whose initialiser contains a call, not a
        // function head.
        if (kNotNames.count(name) || prefix.find('=') != std::string::npos) return std::nullopt;
        const std::string tail = squeezed(s.substr(close + 1));
        // An initialiser list ends with its last initialiser, not in the
        // middle of one ("m_a{1}" opens a brace of its own).
        const bool initialisers = !tail.empty() && tail[0] == ':';
        // At the first brace of "A::A() : m_a{1}, m_b(2) {" the head ends in "m_a", so it is
        // refused. scanFile then puts "{}" in place of the initialiser, and at the last brace the
        // head ends in ")" and passes.
        if (isFunctionTail(tail) && (!initialisers || s.back() == ')' || s.back() == '}')) return name;
        // A macro without a semicolon before the head ("Q_DISABLE_COPY(X)"):
        // the head is what follows it.
        const bool macro = std::all_of(name.begin(), name.end(), [](char c) {
            return std::isupper(static_cast<unsigned char>(c)) ||
                   std::isdigit(static_cast<unsigned char>(c)) || c == '_';
        });
        if (!macro) return std::nullopt;
        s = squeezed(s.substr(close + 1));
    }
    return std::nullopt;
}

// Matches whole words only, so "class" is not found in "subclass" or "class_id", nor inside a
// parameter list.
bool hasWordOutsideParens(const std::string& s, const std::string& word) {
    int depth = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '(') ++depth;
        if (s[i] == ')') --depth;
        if (depth == 0 && s.compare(i, word.size(), word) == 0 && (i == 0 || !isIdent(s[i - 1])) &&
            (i + word.size() == s.size() || !isIdent(s[i + word.size()])))
            return true;
    }
    return false;
}

// A class's name from its head: the last name before its bases or "final".
std::string classNameOf(const std::string& head) {
    std::string s = head;
    // Bases are cut off first because "final" stands before them: "class A final : public B"
    // becomes "class A final", then "class A", then "A". Double colons are skipped, so "struct
    // A::B : C" gives "A::B".
    for (std::size_t i = 0; i < s.size(); ++i)
        if (s[i] == ':' && (i + 1 >= s.size() || s[i + 1] != ':') && (i == 0 || s[i - 1] != ':')) {
            s = s.substr(0, i);
            break;
        }
    s = squeezed(s);
    if (s.size() > 6 && s.compare(s.size() - 6, 6, " final") == 0) s = squeezed(s.substr(0, s.size() - 6));
    std::size_t from = s.size();
    while (from > 0 && (isIdent(s[from - 1]) || s[from - 1] == ':'))
        --from;
    return s.substr(from);
}

// Inside Namespace and Class blocks scanFile goes on reading heads; inside Function and Other it
// only matches braces.
enum class Block { Namespace, Class, Function, Other };

// One entry of scanFile's stack of unclosed braces. The line is read back only when a Function
// closes.
struct Open {
    Block block;
    std::string className; // of a class
    std::string name;      // of a function
    std::size_t line;      // of a function's head
};

// Where in the head as written the function's own name stands: the last
// part of its qualified name followed by its parameters.
std::size_t nameAt(const std::string& head, const std::string& name) {
    const auto colons = name.rfind("::");
    std::string own = colons == std::string::npos ? name : name.substr(colons + 2);
    if (own.rfind("operator", 0) == 0) return head.find("operator");
    if (!own.empty() && own[0] == '~') own = own.substr(1);
    for (auto at = head.find(own); at != std::string::npos; at = head.find(own, at + 1)) {
        auto after = at + own.size();
        while (after < head.size() && std::isspace(static_cast<unsigned char>(head[after])))
            ++after;
        if ((at == 0 || !isIdent(head[at - 1])) && after < head.size() && head[after] == '(') return at;
    }
    return 0;
}

// A single pass over the characters with a stack of open blocks. Every brace in file.code counts,
// with no exception for strings or comments, so the code must have balanced braces for the lengths
// to hold.
void scanFile(const SourceFile& file, std::vector<FunctionLength>& out) {
    std::vector<Open> open;
    std::string head;
    // Must stay as long as head: whatever appends to or clears one does the same to the other.
    std::vector<std::size_t> headLines; // the line of each character of the head
    std::size_t line = 1;
    // Once this holds, every new block is pushed as Other, so lambdas and local classes get no
    // entry of their own and their lines count towards the enclosing function.
    const auto inFunction = [&] {
        return std::any_of(open.begin(), open.end(), [](const Open& o) {
            return o.block == Block::Function || o.block == Block::Other;
        });
    };
    for (const char c : file.code) {
        if (c == '\n') ++line;
        if (inFunction()) {
            if (c == '{') open.push_back({Block::Other, {}, {}, line});
            if (c == '}' && !open.empty()) {
                const Open closed = open.back();
                open.pop_back();
                if (closed.block == Block::Function) {
                    std::string qualified;
                    // The function is already popped, so only enclosing classes add to the name,
                    // outermost first. Namespaces are left out, which gives a member defined in
                    // its class the same "A::b" as one defined outside it.
                    for (const Open& o : open)
                        if (o.block == Block::Class) qualified += o.className + "::";
                    out.push_back({file.path, qualified + closed.name, closed.line, line - closed.line + 1});
                    head.clear();
                    headLines.clear();
                }
            }
            continue;
        }
        if (c != '{' && c != ';' && c != '}') {
            if (head.empty() && std::isspace(static_cast<unsigned char>(c))) continue;
            head += c;
            headLines.push_back(line);
            continue;
        }
        // Only namespaces and classes can be open here, so a "}" closes one of those; the check
        // for an empty stack lets a stray brace pass.
        if (c == ';' || c == '}') {
            head.clear();
            headLines.clear();
            if (c == '}' && !open.empty()) open.pop_back();
            continue;
        }
        // A block opens outside any function.
        const std::string h = withoutPrefixes(squeezed(head));
        // Used for the namespace test alone, so that "inline namespace" is recognised; the later
        // tests still see the full head.
        const std::string inner = startsWithWord(h, "inline") ? squeezed(h.substr(6)) : h;
        Open next{Block::Other, {}, {}, line};
        // The parenthesis tells an extern "C" block from a single function defined with that
        // linkage, which must reach functionNameOf.
        if (startsWithWord(inner, "namespace") ||
            (startsWithWord(h, "extern") && h.find('"') != std::string::npos &&
             h.find('(') == std::string::npos)) {
            next.block = Block::Namespace;
        } else if (h.find('(') == std::string::npos && h.find('=') == std::string::npos &&
                   (hasWordOutsideParens(h, "class") || hasWordOutsideParens(h, "struct") ||
                    hasWordOutsideParens(h, "union")) &&
                   !hasWordOutsideParens(h, "enum")) {
            next.block = Block::Class;
            next.className = classNameOf(h);
        } else if (const auto name = functionNameOf(h)) {
            next.block = Block::Function;
            next.name = *name;
            const auto at = nameAt(head, *name);
            // If the name's position is outside the head, the line of the opening brace is used
            // instead.
            next.line = at < headLines.size() ? headLines[at] : line;
        }
        if (next.block == Block::Other) {
            // A table, an enum or a member's initialiser: matched and left,
            // its text kept in the head (a constructor's "m_a{1}" before its body).
            open.push_back(next);
            // Both characters get the opening brace's line, keeping headLines in step. A following
            // ";" clears the kept head, as after an enum.
            head += "{}";
            headLines.insert(headLines.end(), 2, line);
            continue;
        }
        open.push_back(next);
        head.clear();
        headLines.clear();
    }
}

} // namespace

// Entries follow the order of the files and, as recorded functions never nest, their order within
// each file. Overloads are listed separately under the same name.
std::vector<FunctionLength> functionLengths(const Tree& tree) {
    std::vector<FunctionLength> out;
    for (const SourceFile& file : tree.files)
        scanFile(file, out);
    return out;
}

// The limit itself is allowed: with 40, a function of 40 lines is left out and one of 41 is
// returned. Each call scans the whole tree again.
std::vector<FunctionLength> functionsLongerThan(const Tree& tree, std::size_t lines) {
    std::vector<FunctionLength> out;
    for (const FunctionLength& f : functionLengths(tree))
        if (f.lines > lines) out.push_back(f);
    return out;
}

} // namespace cvn::shape
