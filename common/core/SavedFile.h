#pragma once
// Whether a window's close would lose anything: what its save would write,
// compared byte for byte with the file it would write it to. A window asks
// "Save ... before closing?" only when they differ, so a Calculate that gives
// the saved numbers again, or a run that was refused, asks nothing.

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>

namespace cvn {

// Writes a window's file (and any file it writes beside it) to `path`;
// false when it could not.
using FileWrite = std::function<bool(const QString& path)>;

// True when `write`, run into a private folder under the file name of
// `path`, writes exactly the bytes of `path` and of every other file it
// writes beside it. False for a path that is not a regular file, and
// whenever the write fails: then the window asks as it always would.
// Nothing beside `path` is touched.
bool writesSameAsFile(const QString& path, const FileWrite& write);

// The close rule every window with a file follows: marked changes ask, unless
// the window's file (a name it was read from or saved to; empty for none)
// holds what its save would write.
bool asksBeforeClosing(bool markedChanged, const QString& file, const FileWrite& write);

// A window's file as the window last wrote or read it, by the SHA-256 of its
// bytes: their size and time are not trusted, for another program's write in
// the same tick, of the same size, is a change too. A touch, its bytes as they
// were, is no change.
class FileAsWritten {
public:
    // The window has just written or read `path` (empty: it holds none).
    void take(const QString& path);
    // The file the window wrote or read no longer lies on the disk as it did
    // then: deleted, moved, made a folder, emptied or written over (also when
    // it was not there to be read when taken). False while it holds none.
    bool changed() const;
    const QString& path() const { return m_path; }

private:
    QString m_path;
    QByteArray m_digest; // empty: nothing readable was there
    // The size and time of change it had when its bytes were last read. A
    // file that still has them is not read again once its time lies further
    // back than the file system's clock steps (a write since would have
    // given it a later time), so a state query costs a look at the folder,
    // not the file's bytes; until then its bytes are compared.
    mutable qint64 m_size = -1;
    mutable QDateTime m_modified;
    mutable bool m_settled = false;
};

// What a window's file holds as the window last wrote or read it, or what a
// new window would write before any change: the one thing "unsaved" is judged
// by. A window holds unsaved changes exactly while what it would write now
// differs from what its file holds, so a value typed back, or a Calculate
// that gives the saved numbers again, leaves nothing to save; a cancelled or
// failed save anywhere changes it for no window. The file itself is part of
// it: once it is deleted, moved, made a folder or written over by anything
// else, the window holds the only copy of its work, and it is unsaved until
// the window writes or reads that file again (a file touched, its bytes as
// they were, is no change).
class SavedContent {
public:
    // The content a completed save wrote to `file`, or an open read from it
    // (as the window would write it again); `file` as it lies on the disk
    // now is what the window's work is kept in.
    void setSaved(const QStringList& lines, const QString& file) { take(digestOf(lines), file); }
    void setSaved(const QByteArray& bytes, const QString& file) { take(digestOf(bytes), file); }
    // The content a new window holds before any change: no file holds it.
    void setNew(const QStringList& lines) { take(digestOf(lines), QString()); }
    void setNew(const QByteArray& bytes) { take(digestOf(bytes), QString()); }
    // Nothing is held yet (the window has not been opened or made).
    bool isSet() const { return !m_digest.isEmpty(); }
    // What the window would write now differs from what its file holds:
    // other content, or its file no longer as the window wrote or read it
    // (true while none is held).
    bool differs(const QStringList& lines) const { return m_digest != digestOf(lines) || fileChanged(); }
    bool differs(const QByteArray& bytes) const { return m_digest != digestOf(bytes) || fileChanged(); }
    // The file the content was saved to or read from no longer lies on the
    // disk as it did then (false for a new window's, which has none).
    bool fileChanged() const { return m_file.changed(); }
    // The file the content was saved to or read from; empty for a new window.
    const QString& file() const { return m_file.path(); }
    // The SHA-256 of lines as a file of them holds them (CR LF after each).
    static QByteArray digestOf(const QStringList& lines);
    static QByteArray digestOf(const QByteArray& bytes);

private:
    void take(const QByteArray& digest, const QString& file) {
        m_digest = digest;
        m_file.take(file);
    }
    QByteArray m_digest;
    FileAsWritten m_file;
};

} // namespace cvn
