#pragma once
// Reading the program's own sources for their shape: files as units, what a
// unit reaches of others (an include in quotes or angle brackets, or a
// window or one of its routines declared without its header), the heads of
// the classes and functions each file declares, and the rules the shape test
// holds the tree to. A rule returns its findings; a finding's key says what
// and where without a line number, so that a table of known exceptions keeps
// naming the same finding while the lines around it change.

#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace cvn::shape {

struct SourceFile {
    std::string path;               // relative to the tree's top, with '/'
    std::string unit;               // the path without its extension: Foo.h and Foo.cpp are one unit
    std::vector<std::string> lines; // as written
    std::string code; // the text with comments, literals' contents and preprocessor lines blanked
};

struct Tree {
    std::vector<SourceFile> files; // by path
    std::set<std::string> paths;
};

// Every source and header under root (any of the C++ extensions), but those
// of test folders and of build and hidden folders.
Tree readTree(const std::filesystem::path& root);
// A tree of the files given (path, text): the rules' own cases.
Tree treeOf(const std::vector<std::pair<std::string, std::string>>& files);

// Helpers of the source readers: a character of an identifier; a text with
// each run of white space made one blank, none at its ends; the parenthesis
// that closes the one at open (npos: none); a function head's tail after its
// parameters without the qualifiers that may stand there (const, noexcept
// with its condition, override, final, volatile, mutable, & and &&).
bool isIdent(char c);
std::string squeezed(const std::string& s);
std::size_t closingParen(const std::string& s, std::size_t open);
std::string withoutQualifiers(std::string tail);

struct Finding {
    std::string key;  // what and where, without a line number
    std::string text; // the finding as shown
};

// A unit reaches itself through others: it includes (in quotes or angle
// brackets) a header, or declares a window class or a routine a window's
// source defines, of a unit that reaches it back. One finding per step of
// each circle, keyed by the step; the steps in leftOut are not taken.
std::vector<Finding> reachCircles(const Tree& tree, const std::set<std::string>& leftOut = {});

// A file defines members of a class that another unit declares: the window
// and its pages calling each other. Any head counts: on one line, over
// several, or with a qualified name, in a source or a header.
std::vector<Finding> membersDefinedOutsideTheirUnit(const Tree& tree);

// A call by a member's name in a string: QMetaObject::invokeMethod handed a
// name (anything but a member pointer or a lambda), the SLOT and SIGNAL
// macros, and methods looked up by their signature.
std::vector<Finding> callsByName(const Tree& tree);

// A window under another name: an alias of a window class (using, typedef,
// #define), a class derived from a window, and a part of a window (a unit
// the window reaches, in a ui folder, neither a window nor app's) that names
// the window or a class the window derives from.
std::vector<Finding> windowsUnderOtherNames(const Tree& tree);

// Window and pane files, sources and headers alike, of a readable length
// (a window file at most 1000 lines, any other file of a ui folder at most
// 800) that open with a comment saying what they hold (after `#pragma once`
// in a header): at least three words.
std::vector<Finding> unreadableFiles(const Tree& tree);

} // namespace cvn::shape
