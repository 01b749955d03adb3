#pragma once
// Which open window of this program holds a file as its own or uses it, and
// what follows from it, in one place: a save, a Save As or an export onto a
// file that another open window holds or uses is refused, naming the file
// and that window, before anything is written; an open of a file another
// open window holds brings that window forward instead. The claims between
// running copies of the program (ClaimedFile.h) ask this first. Who holds
// what is asked of the windows open now by the finder the main window
// installs (app/ui/OpenWindowFiles.h: each window says what it holds and
// what it uses); without one, no window of this program holds any file.

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

namespace cvn {

// An open window that holds or uses a file.
struct WindowWithFile {
    QPointer<QWidget> window; // the window's own widget (a design, a loads window, ...)
    QString title;            // its title, as its frame shows it
    bool holds = false;       // its own file (else a file it uses)
};

// Finds the open window, other than the one `writer` lies in (none: every
// open window), that holds `path` as its own file, else (with `usedToo`)
// one that uses it.
using OpenWindowFinder =
    std::function<std::optional<WindowWithFile>(const QString& path, const QWidget* writer, bool usedToo)>;
// Installs the finder (none: no window holds any file).
void setOpenWindowFinder(OpenWindowFinder finder);

// The open window, other than the one `writer` lies in (none: every open
// window), that holds `path` as its own file, else one that uses it.
std::optional<WindowWithFile> windowWithFile(const QString& path, const QWidget* writer = nullptr);

// What a write of `path` refused for `other` says: the file and the window.
QString fileInUseText(const QString& path, const WindowWithFile& other);

// What a write is: a save of the window's file, or an export (a file of
// another kind than the window's own, which no window's file may become).
enum class WriteKind { Save, Export };

// Before the window `parent` lies in writes `path`, a file that is not its
// own: true (and said, naming the file and the window) when another open
// window holds or uses it (for an export: any open window, its own too);
// nothing is to be written then.
bool refusedAsInUse(QWidget* parent, const QString& path, WriteKind kind = WriteKind::Save);

// The file an export from the window `parent` lies in writes: asked in a
// save dialog (its title, filter and start as the export gives them), then
// refused as above, said, when any open window holds or uses it. Empty when
// nothing is to be written: the user cancelled (nothing said), or the file
// was refused. Every export asks its file here, and nowhere else: the save
// dialog alone is for a window's own file, which its save guards.
QString chooseExportFile(QWidget* parent, const QString& title, const QString& filter,
                         const QString& initialPath);

// Before the window `parent` lies in opens `path`, a file that is not its
// own: true when another open window holds it; that window is brought
// forward, and the message says so. Nothing is to be opened then.
bool refusedAsOpenElsewhere(QWidget* parent, const QString& path);

// Brings `window` (a child window's widget) forward, as the active child.
void bringForward(QWidget* window);

// The frame a user sees of a window: its child-window frame, else its own
// window; and its title as that frame shows it.
QWidget* frameOf(QWidget* window);
QString titleOf(QWidget* window);

} // namespace cvn
