#pragma once
// The zone-file procedures a loads window's zone-file pane asks for: open and
// save the window's zone file, take what it holds as saved, and tell whether
// its loads are unsaved, what its Save would write, which file it names and
// whether another program changed that file. zoneFileProceduresOf
// (ZoneFileCommands) binds them to a loads window.

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <utility>

namespace cvn {

struct ZoneFileProcedures {
    // Reads the zone file the window's data name; whether it was read.
    std::function<bool()> open;
    // Saves the zones (toItsFile: to the file the window names); whether they were written.
    std::function<bool(bool toItsFile)> save;
    // What the window holds is what its file holds (onDisk: the file as read).
    std::function<void(const QString& onDisk)> noteSaved;
    // The window holds loads its file does not.
    std::function<bool()> unsaved;
    // The lines the window's Save would write, when it can write them.
    std::function<std::optional<QStringList>()> content;
    // The zone file the window names.
    std::function<QString()> namedFile;
    // The file another program changed since the window last wrote or read
    // it, and how it lies now (both empty when none).
    std::function<std::pair<QString, QString>()> changedOutside;
};

} // namespace cvn
