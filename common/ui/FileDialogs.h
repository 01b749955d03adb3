#pragma once
// Open and save dialogs, answerable by tests. Filters are given in the
// program's "Description (*.ext)|*.ext|..." form and converted here.
//
// Every dialog behaves alike, whichever window asks:
// - the kind's filter comes first and "All Files" second (added when the
//   window gave none); "*.*" lists files without a point too;
// - a save dialog proposes the kind's extension and adds it to a chosen name
//   that lacks it;
// - a dialog never starts in, and a save never writes to, the program's own
//   folder: a relative start is taken from the documents folder, and a
//   folder that cannot be written is said so, the user then choosing another.

#include <QString>
#include <QStringList>
#include <functional>

class QFileDialog;
class QWidget;

namespace cvn {

struct FileDialogCall {
    bool save = false;
    QString title;
    QString filter;      // as the window gave it
    QString initialPath; // folder or file, as the dialog starts with it
};

// One entry of a filter: its text and its patterns ("*.cvn", "*").
struct FileFilterEntry {
    QString text;
    QStringList patterns;
    bool allFiles() const;
};
// The entries of a "text|pattern|text|pattern" filter in the order the
// dialogs show them: the kind's entry first, then "All Files". The kind is
// the first entry, or the last one of a filter that starts with "All Files"
// (the entry such a filter preselects).
QList<FileFilterEntry> fileFilterEntries(const QString& pipeFilter);
// A file kind a filter names ("Zone Files") in the user's language, from the
// one table of the kinds the program's dialogs name; empty for a kind that
// is not in it (whose filter then shows the kind as the window gave it).
QString fileKindText(const QString& english);
// The kinds of that table, as filters give them.
QStringList fileKindNames();
// Qt's filter string of a "text|pattern|text|pattern" filter, in that order.
QString qtFilter(const QString& pipeFilter);
// The kind's extension without the point ("cvn"); empty when the filter names none.
QString filterExtension(const QString& pipeFilter);
// The path with the kind's extension added when its name has no extension;
// a folder or an empty name is returned as it is.
QString withKindExtension(const QString& path, const QString& pipeFilter);

// The chosen path (absolute), or an empty string when the user cancelled.
QString GetOpenFileName(QWidget* parent, const QString& title, const QString& filter,
                        const QString& initialPath = QString());
QString GetSaveFileName(QWidget* parent, const QString& title, const QString& filter,
                        const QString& initialPath = QString());

// Puts the language library's texts on a file dialog's own labels and
// buttons (file name, file type, folder, Open or Save, Cancel).
void setFileDialogTexts(QFileDialog& dialog, bool save);
// Sizes an open or save dialog so that its folder list shows each file's
// size, type and date whole, and its side list each place's name, in
// whatever language; the dialog stays within a 1024 x 768 screen.
void fitFileDialog(QFileDialog& dialog);

// True when a file can be created in the folder.
bool folderWritable(const QString& folder);

// Tests: answer every file dialog with this function (empty answer = cancel).
using FileDialogAnswerer = std::function<QString(const FileDialogCall&)>;
void setFileDialogAnswerer(FileDialogAnswerer answerer);

} // namespace cvn
