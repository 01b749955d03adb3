#pragma once
// What a window knows of the files it reads and writes: for each, its size,
// its time of change and the SHA-256 of its bytes as the window last read or
// wrote it. Another program (or another window) that writes one of them
// since is found by what lies on the disk now: a size or a time that differs
// and bytes that differ. A file touched, its bytes as they were, is no
// change (its new time is taken, so it is looked at once). A file that is no
// longer there (or is no file) is a change of its own.
//
// A window that runs on files it reads but does not save as its own (a
// design's zone, hourly loads and grid files) says which (UsesFiles), beside
// the files it saves (HoldsClaimedFiles, FileClaim.h).

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <map>
#include <vector>

namespace cvn {

// How a file lies on the disk against what a window last read or wrote of it.
enum class FileChange {
    None,    // as it was (or not known to the window)
    Changed, // other bytes
    Gone,    // nothing there, or no regular file
    Folder,  // a folder in its place
};

class KnownFiles {
public:
    // The window has just read or written `path`: it is known as it lies on
    // the disk now (nothing there: it is let go).
    void note(const QString& path);
    // The window no longer reads or writes `path`.
    void forget(const QString& path);
    bool knows(const QString& path) const;
    // `path` against what the window last read or wrote of it. A file whose
    // bytes are as they were is no change, whatever its time says.
    FileChange changeOf(const QString& path);
    // The files known, by their absolute paths.
    QStringList files() const;

private:
    struct State {
        qint64 size = -1;
        QDateTime modified;
        QByteArray digest;
    };
    static QString key(const QString& path);
    std::map<QString, State> m_files;
};

// The SHA-256 of a file's bytes; empty when it cannot be read.
QByteArray fileDigest(const QString& path);

// A window that runs on files it reads but does not save as its own (a
// design's zone file, hourly loads file and grid file) says which ones it
// uses now. Its Save and its runs look at each first: one changed on the
// disk since it was read is told, naming it, with the choice to keep what
// the window holds or to take what the file holds.
class UsesFiles {
public:
    virtual std::vector<QString> usedFiles() const = 0;

protected:
    ~UsesFiles() = default;
};

} // namespace cvn
