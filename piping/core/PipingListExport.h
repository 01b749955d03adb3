#pragma once
// The comma-separated exports of the piping window's result lists (the list
// of required pipes, the circulation pump summary and the review list): the
// column headings on the first line, then one line per row in the order the
// list shows. Every field is quoted (a double quote inside is doubled) and
// followed by a comma; lines end in CR LF, the last one without. Numbers are
// written with '.' whatever the user's locale, from the cells' file texts.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

namespace cvn::piping {

struct PipingListRows {
    QStringList headers;
    std::vector<QStringList> rows; // first text the item, then its sub-items
};

// The file's text. With removeUnits, every sub-item (not the item, the first
// field) is cut before its first blank: "12.5 ft" is written as 12.5.
QByteArray PipingListExportText(const PipingListRows& list, bool removeUnits = false);
// Writes the file whole or not at all (an existing file is replaced only
// when the new one is complete). False with the reason in error.
bool WritePipingListExport(const QString& path, const PipingListRows& list, bool removeUnits, QString* error);
// The folder the export dialog proposes: the Piping folder of the documents folder.
QString pipingExportFolder();
// The proposed file name: "Untitled.csv".
QString pipingExportFileName();

} // namespace cvn::piping
