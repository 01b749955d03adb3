// The question about a file changed on the disk since a window read or wrote it.
#include "common/ui/ChangedFile.h"

#include "common/core/ResourceText.h"
#include "common/ui/MessageBox.h"

#include <QDir>

namespace cvn {

namespace {

constexpr int TextOwnChanged = 21170; // The file "%1" was changed on the disk since this window ...
constexpr int TextOwnGone = 21171;    // The file "%1" is no longer there ... OK: save it there again.
constexpr int TextUsedChangedSave = 21172;
constexpr int TextUsedChangedRun = 21173;
constexpr int TextUsedGoneSave = 21174;
constexpr int TextUsedGoneRun = 21175;
constexpr int TextOwnFolder = 21179;
constexpr int TextUsedFolderSave = 21180;
constexpr int TextUsedFolderRun = 21181;

QString text(int id, const char* english, const QString& path) {
    return ProgramText(id, QString::fromUtf8(english)).arg(QDir::toNativeSeparators(path));
}

} // namespace

ChangedFileChoice askBeforeWritingOver(QWidget* parent, KnownFiles& known, const QString& path,
                                       const std::function<bool()>& takeFile) {
    switch (known.changeOf(path)) {
    case FileChange::None:
        return ChangedFileChoice::Unchanged;
    case FileChange::Gone:
        if (MsgBox(parent,
                   text(TextOwnGone,
                        "The file \"%1\" is no longer there: it was deleted or moved since this window read "
                        "or saved it.\n\nOK: save it there again. Cancel: save nothing.",
                        path),
                   vbOKCancel | vbExclamation) != vbOK)
            return ChangedFileChoice::Cancelled;
        known.forget(path);
        return ChangedFileChoice::Kept;
    case FileChange::Folder:
        // Nothing can be written under its name: said, naming it, and
        // nothing is lost (the window keeps what it holds).
        MsgBox(parent,
               text(TextOwnFolder,
                    "The file \"%1\" is now a folder: nothing can be saved under its name, so nothing was "
                    "saved. This window keeps what it holds: save it under another name.",
                    path),
               vbOKOnly | vbExclamation);
        return ChangedFileChoice::Cancelled;
    case FileChange::Changed:
        break;
    }
    const int answer =
        MsgBox(parent,
               text(TextOwnChanged,
                    "The file \"%1\" was changed on the disk since this window read or saved it.\n\nYes: "
                    "keep what this window holds and save it over the file. No: take what the file holds "
                    "into this window instead (nothing is saved). Cancel: save nothing.",
                    path),
               vbYesNoCancel | vbExclamation);
    if (answer == vbYes) return ChangedFileChoice::Kept; // noted once it is written
    if (answer != vbNo) return ChangedFileChoice::Cancelled;
    if (!takeFile || !takeFile()) return ChangedFileChoice::Cancelled;
    known.note(path);
    return ChangedFileChoice::Taken;
}

bool mayWriteOver(QWidget* parent, FileClaim& claim, KnownFiles& known, const QString& path,
                  const std::function<bool()>& takeFile) {
    if (!claimForSave(parent, claim, path)) return false;
    const ChangedFileChoice choice = askBeforeWritingOver(parent, known, path, takeFile);
    return choice == ChangedFileChoice::Unchanged || choice == ChangedFileChoice::Kept;
}

ChangedFileChoice askBeforeUsing(QWidget* parent, KnownFiles& known, const QString& path, FileCommand command,
                                 const std::function<bool()>& takeFile) {
    const bool run = command == FileCommand::Run;
    switch (known.changeOf(path)) {
    case FileChange::None:
        return ChangedFileChoice::Unchanged;
    case FileChange::Gone:
        if (run) {
            MsgBox(parent,
                   text(TextUsedGoneRun,
                        "The file \"%1\" that this window uses is no longer there: it was deleted or moved "
                        "since it was read here. Nothing was run.",
                        path),
                   vbOKOnly | vbExclamation);
            return ChangedFileChoice::Cancelled;
        }
        if (MsgBox(parent,
                   text(TextUsedGoneSave,
                        "The file \"%1\" that this window uses is no longer there: it was deleted or moved "
                        "since it was read here.\n\nOK: save all the same (this window's file names it). "
                        "Cancel: save nothing.",
                        path),
                   vbOKCancel | vbExclamation) != vbOK)
            return ChangedFileChoice::Cancelled;
        known.forget(path);
        return ChangedFileChoice::Kept;
    case FileChange::Folder: {
        // Told once: on OK what the window read of it is all it rests on,
        // and the folder is not looked at again.
        const QString told =
            run ? text(TextUsedFolderRun,
                       "The file \"%1\" that this window uses is now a folder: what this window read of it "
                       "before is all there is.\n\nOK: run on what this window holds (the folder is not "
                       "looked at again). Cancel: run nothing.",
                       path)
                : text(TextUsedFolderSave,
                       "The file \"%1\" that this window uses is now a folder: what this window read of it "
                       "before is all there is.\n\nOK: save what this window holds (the folder is not "
                       "looked at again). Cancel: save nothing.",
                       path);
        if (MsgBox(parent, told, vbOKCancel | vbExclamation) != vbOK) return ChangedFileChoice::Cancelled;
        known.forget(path);
        return ChangedFileChoice::Kept;
    }
    case FileChange::Changed:
        break;
    }
    const QString question =
        run ? text(TextUsedChangedRun,
                   "The file \"%1\" that this window uses was changed on the disk since it was read "
                   "here.\n\nYes: keep what this window holds and run on it (the file stays as it is now). "
                   "No: take what the file holds into this window and run on that. Cancel: run nothing.",
                   path)
            : text(TextUsedChangedSave,
                   "The file \"%1\" that this window uses was changed on the disk since it was read "
                   "here.\n\nYes: keep what this window holds and save it (the file stays as it is now, and "
                   "is read again when this window's file is opened). No: take what the file holds into "
                   "this window, then save. Cancel: save nothing.",
                   path);
    const int answer = MsgBox(parent, question, vbYesNoCancel | vbExclamation);
    if (answer == vbYes) {
        known.note(path);
        return ChangedFileChoice::Kept;
    }
    if (answer != vbNo) return ChangedFileChoice::Cancelled;
    if (!takeFile || !takeFile()) return ChangedFileChoice::Cancelled;
    known.note(path);
    return ChangedFileChoice::Taken;
}

} // namespace cvn
