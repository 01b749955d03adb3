#pragma once
// The formats of load file the loads windows import, one entry a format:
// what the Import command's file dialog offers, how a path is recognised,
// the reader, and the fuzz target that reads it. The windows, the command,
// the fuzz targets' checks and the tests all read this list, so a new format
// is one entry here, its reader and its test row.

#include "loads/core/LoadsFiles.h"

#include <QString>
#include <span>

namespace cvn {

struct LoadsImportFormat {
    LoadsFileType type;
    const char* name;   // what the tests call it
    const char* filter; // its file dialog filter ("Text (*.x)|*.x")
    const char* family; // a filter shared with the formats of its family, or nullptr
    const char* sample; // a file name of the format, for the tests
    // Whether the last three characters of a path are this format's.
    bool (*matches)(const QString& ending);
    // Reads the whole file, raising the program's error where it cannot.
    void (*read)(const QString& path);
    // The resource of the Import Loads window's line naming the format;
    // 0 where that window does not read it.
    int importWindowTitle;
    const char* fuzzTarget; // the fuzz target that reads it, or nullptr
};

std::span<const LoadsImportFormat> loadsImportFormats();

// The format of a path by its last three characters; nullptr for none.
const LoadsImportFormat* loadsImportFormatOf(const QString& path);
const LoadsImportFormat* loadsImportFormat(LoadsFileType type);

// The file dialog filter of the formats: each family's filter before its
// first member, then each format's own. With importWindowOnly, only the
// formats the Import Loads window reads.
QString loadsImportFilter(bool importWindowOnly);

} // namespace cvn
