#pragma once
// What a loads window's zone files hold, as the window last wrote or read
// them: the one thing its unsaved loads are judged by. A loads window names
// one zone file at a time, but the loads it shows change hands (a design
// window gives its own loads back, naming the zone file they came from), so
// the record is kept for each zone file the window wrote or read, and once
// for the loads it held while it named none (a new or cleared window).
//
// A file written since by anything else (another window, another program),
// deleted or moved no longer holds what the window wrote or read: the loads
// then count as unsaved, for a close would lose them. A touch that leaves
// its bytes as they were is no change.

#include "common/core/SavedFile.h"

#include <QString>
#include <QStringList>
#include <map>

namespace cvn {

class SavedZoneFiles {
public:
    // The window wrote `lines` (as it holds them) to the zone file `file`, or
    // read it and would write it again as `lines`; empty `file`: what the
    // window holds while it names no zone file. `onDisk` is the file as it
    // lies on the disk (the name the window reads may differ in case), by
    // default `file` itself.
    void setSaved(const QString& file, const QStringList& lines, const QString& onDisk = QString());
    // The same by a digest of what the window wrote or read (one digest, by
    // one function, for all that the window writes).
    void setSavedDigest(const QString& file, const QByteArray& digest, const QString& onDisk = QString());
    // What the window would write now (`lines`) to the zone file it names
    // (`file`, empty for none) differs from what that file holds as the window
    // last wrote or read it; true for a file the window never wrote or read,
    // and for one changed on the disk since.
    bool differs(const QString& file, const QStringList& lines) const;
    bool differsFromDigest(const QString& file, const QByteArray& digest) const;
    // The window wrote or read the zone file `file` (a record is held).
    bool knows(const QString& file) const { return m_files.count(key(file)) != 0; }

private:
    struct Held {
        QByteArray digest;
        FileAsWritten onDisk; // the file's bytes as the window wrote or read them
    };
    static QString key(const QString& file);
    std::map<QString, Held> m_files;
    QByteArray m_none; // the digest of what the window held naming no file
};

} // namespace cvn
