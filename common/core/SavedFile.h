#pragma once
// Whether a window's close would lose anything: what its save would write,
// compared byte for byte with the file it would write it to. A window asks
// "Save ... before closing?" only when they differ, so a Calculate that gives
// the saved numbers again, or a run that was refused, asks nothing.

#include <QByteArray>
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

// What a window's file holds as the window last wrote or read it, or what a
// new window would write before any change: the one thing "unsaved" is judged
// by. A window holds unsaved changes exactly while what it would write now
// differs from it, so a value typed back, or a Calculate that gives the saved
// numbers again, leaves nothing to save; a cancelled or failed save anywhere
// changes it for no window.
class SavedContent {
public:
    // The content a completed save wrote, an open read (as the window would
    // write it again) or a new window holds.
    void setSaved(const QStringList& lines) { m_digest = digestOf(lines); }
    void setSaved(const QByteArray& bytes) { m_digest = digestOf(bytes); }
    // Nothing is held yet (the window has not been opened or made).
    bool isSet() const { return !m_digest.isEmpty(); }
    // What the window would write now differs from it (true while none is held).
    bool differs(const QStringList& lines) const { return m_digest != digestOf(lines); }
    bool differs(const QByteArray& bytes) const { return m_digest != digestOf(bytes); }
    // The SHA-256 of lines as a file of them holds them (CR LF after each).
    static QByteArray digestOf(const QStringList& lines);
    static QByteArray digestOf(const QByteArray& bytes);

private:
    QByteArray m_digest;
};

} // namespace cvn
