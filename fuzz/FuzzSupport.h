#pragma once
// Shared by the fuzz targets: one process-wide setup (a core application,
// private documents and application-data folders) and the file a target
// hands to its reader, since the readers take paths.

#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdint>

namespace cvn::fuzz {

// Writes the input bytes to a file of that name in the process's private
// folder and returns its path.
QString inputFile(const uint8_t* data, size_t size, const QString& name);

// Writes the input bytes to that path (its folder is made) and returns it.
QString writeInput(const uint8_t* data, size_t size, const QString& path);

// The private documents folder.
QString documentsFolder();

// Marks that this input reached the engine the window runs on what its
// reader read (and came back from it with results or a refusal of its own).
// The replay of a target's seeds asserts that every seed does.
void engineRan();
// Whether the input run last reached the engine; clears the mark.
bool takeEngineRan();

// Stops the process the way a sanitizer finding does: the reader accepted
// something that breaks its own promise.
[[noreturn]] void broken(const char* what);

// The first line two versions of a file differ in ("line 35: a | b"), for
// the message of a round trip that changed something; empty when equal.
QString firstDifference(const QStringList& written, const QStringList& reopened);

} // namespace cvn::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
