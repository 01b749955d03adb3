#pragma once
// Open and save dialogs, answerable by tests. Filters are given in the
// program's "Description (*.ext)|*.ext|..." form and converted here.

#include <QString>
#include <functional>

class QWidget;

namespace cvn {

struct FileDialogCall {
    bool save = false;
    QString title;
    QString filter;      // as the window gave it
    QString initialPath; // folder or file
};

// Qt's filter string of a "text|pattern|text|pattern" filter.
QString qtFilter(const QString& pipeFilter);

// The chosen path, or an empty string when the user cancelled.
QString GetOpenFileName(QWidget* parent, const QString& title, const QString& filter,
                        const QString& initialPath = QString());
QString GetSaveFileName(QWidget* parent, const QString& title, const QString& filter,
                        const QString& initialPath = QString());

// Tests: answer every file dialog with this function (empty answer = cancel).
using FileDialogAnswerer = std::function<QString(const FileDialogCall&)>;
void setFileDialogAnswerer(FileDialogAnswerer answerer);

} // namespace cvn
