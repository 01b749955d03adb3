#pragma once
// The length of every function the program's own sources define: bodies
// found by matching braces over the code (comments, literals and
// preprocessor lines blanked), a function being a brace block whose head
// has a parameter list and nothing after it but qualifiers, a trailing
// return type or a constructor's initialisers. Blocks inside a function
// (lambdas, local classes) count as the function's own lines; a class's or
// a namespace's members are looked at one by one; a table (`= {`), an enum
// or any other block outside a function is none.

#include "common/tests/SourceShape.h"

#include <string>
#include <vector>

namespace cvn::shape {

struct FunctionLength {
    std::string path;  // as in the tree
    std::string name;  // qualified as written and by the classes around it: "MainMenus::buildMenus"
    std::size_t line;  // of the head's first line
    std::size_t lines; // from the head's first line to the closing brace, both counted
    // "path name": what a list of known exceptions names, without a line number.
    std::string key() const { return path + ' ' + name; }
};

// Every function defined in the files, in file and line order.
std::vector<FunctionLength> functionLengths(const Tree& tree);

// Those longer than the given number of lines.
std::vector<FunctionLength> functionsLongerThan(const Tree& tree, std::size_t lines);

} // namespace cvn::shape
