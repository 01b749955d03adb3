#pragma once
// The question every window asks about a file another program changed on
// the disk since the window read or wrote it (common/core/KnownFiles.h), in
// one place: before a save onto its own file, and before a save or a run
// that rests on what it read of a file it uses (a design's zone, hourly
// loads and grid files). The question names the file and offers to keep what
// the window holds (Yes) or to take what the file holds (No); Cancel leaves
// everything as it was. Once answered, the file as it lies now is what the
// window knows of it, so a change is told once. Its save question goes with
// the claim questions (ClaimedFile.h), which it includes.

#include "common/core/KnownFiles.h"
#include "common/ui/ClaimedFile.h"

#include <QString>
#include <functional>

class QWidget;

namespace cvn {

// What the user chose about a changed file.
enum class ChangedFileChoice {
    Unchanged, // nothing to ask: the file is as the window last read or wrote it
    Kept,      // what the window holds is kept
    Taken,     // what the file holds was read into the window
    Cancelled, // nothing is done
};

// The command that meets the changed file.
enum class FileCommand { Save, Run };

// Before a save onto `path`, the window's own file. Changed: Yes keeps what
// the window holds (the save writes over the file, and notes it), No has
// `takeFile` read the file into the window as its open would (true when it
// did; nothing is saved then), Cancel saves nothing. No longer there: said,
// and OK writes it there again. A folder in its place: said, and nothing is
// saved (the window keeps what it holds, to be saved under another name).
// The save goes on for Unchanged and Kept.
ChangedFileChoice askBeforeWritingOver(QWidget* parent, KnownFiles& known, const QString& path,
                                       const std::function<bool()>& takeFile);

// Both questions before a save onto the window's own file `path`: its claim
// (claimForSave, common/ui/ClaimedFile.h, into `claim`) and a change on the
// disk since the window read or wrote it (askBeforeWritingOver). True when
// the save goes on; the window notes the file in `known` once written.
bool mayWriteOver(QWidget* parent, FileClaim& claim, KnownFiles& known, const QString& path,
                  const std::function<bool()>& takeFile);

// Before a save or a run that rests on what the window read of `path`, a
// file it uses but does not write. Changed: Yes keeps what the window holds
// (a run runs on it, a save saves it; the file stays as it is now), No has
// `takeFile` read it into the window again (false when it could not: the
// command stops), Cancel stops the command. A folder in its place: told
// once, OK goes on with what the window holds. No longer there: a run is
// refused naming it; a save says so and, on OK, goes on. The command goes
// on for every choice but Cancelled.
ChangedFileChoice askBeforeUsing(QWidget* parent, KnownFiles& known, const QString& path, FileCommand command,
                                 const std::function<bool()>& takeFile);

} // namespace cvn
