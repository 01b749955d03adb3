#pragma once
// The faces reports print in.
//
// A layout names the faces its language was drawn for (Arial, Times New
// Roman, Tahoma, ＭＳ Ｐゴシック, 微软雅黑, 굴림). Each of them maps to one free
// face of the same widths, loaded from its own files: Liberation Sans,
// Serif and Mono for the Latin faces, Noto Sans CJK for the Japanese,
// Chinese and Korean ones. The machine's own choice for a name ("Arial" may
// resolve to Nimbus Sans, DejaVu Sans or anything else) never enters, so a
// report gives the same pages on every machine that holds these files.
//
// The files are looked for in the folders listed in CORVANE_FONTS (separated
// by ':'), then where Debian installs them (fonts-liberation2, fonts-noto-cjk).
// Loading needs a QGuiApplication.

#include <QFont>
#include <QString>
#include <QStringList>

namespace cvn {

struct ReportFace {
    QString family;    // the family the files hold
    QStringList files; // file names, looked up in the font folders
    // Where the lines stand, in ems, where the face's own metrics differ
    // from those of the faces the layouts were drawn for (0: its own): the
    // baseline below a line's top, and the distance from line to line.
    double ascentEm = 0;
    double pitchEm = 0;
};

// The face a layout's face name prints in; unknown names print in the sans face.
const ReportFace& reportFaceFor(const QString& layoutFace);
// The folders searched for the faces' files, in order.
QStringList reportFontFolders();
// Loads every face's files (once per process); true when all were found.
bool loadReportFaces();
// The files that were not found (empty when every face is loaded).
QStringList missingReportFontFiles();
// The families a text in `layoutFace` prints with, first choice first: the
// face's own, then the CJK face of the language the texts are in (so that
// Japanese in an Arial caption never falls to the machine's choice). Empty
// when the faces could not be loaded: the caller then asks by the layout's name.
QStringList reportFamiliesFor(const QString& layoutFace, const QString& languageFace);

} // namespace cvn
