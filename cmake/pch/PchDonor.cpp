// Builds one kind of precompiled header for the libraries that reuse it; the
// library itself is never linked into the program.
namespace corvane_pch_donor {}
