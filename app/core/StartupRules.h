#pragma once
// The rules of the main window's start-up and frame that need no window:
// the command line, the unit system, the character set of a locale, where
// the splash window and the link-type dialog are placed, the version text,
// the addresses of the table pages, and the readers of the two files the
// start-up looks at (a design file's kind line and the designer details).

#include "app/core/DesignKinds.h"

#include <QPointF>
#include <QString>
#include <QStringList>

namespace cvn::app {

// ---- Command line -------------------------------------------------------

// The program's own switches, which never belong to the command line that
// names a design file.
bool isProgramSwitch(const QString& argument);
// The command line as the start-up keeps it: the arguments after the program
// name joined by single blanks (program switches left out), with every double
// quote removed and nothing trimmed.
QString commandLineFrom(const QStringList& argumentsAfterProgram);
// A command line opens a design file when it is not empty and its last three
// characters are exactly "cvn" (case-sensitive).
bool opensDesignFile(const QString& commandLine);
// The arguments with a design file named by a relative path made absolute
// against startFolder, the folder the program was started in (the start-up
// makes other folders current before it opens the file). Program switches
// and any other command line are returned as they are.
QStringList withAbsoluteDesignFile(const QStringList& argumentsAfterProgram, const QString& startFolder);

// ---- Language -----------------------------------------------------------

// The unit system the program starts in: metric unless the language marker
// (resource 1101) is exactly ".".
bool startsInMetric(const QString& languageMarker);
// Font character set of a Windows locale id: 1028 -> 136 (Big5), 1041 -> 128
// (Shift-JIS), 1042 -> 129 (Hangul), 2052 -> 134 (GB2312), any other -> 1.
int charSetOfLocale(int lcid);

// ---- Placement (twips; 15 twips per pixel at 96 dpi) ----------------------

constexpr double TwipsPerPixel = 15.0;
int twipsToPixels(double twips);
double pixelsToTwips(double pixels);

// Splash window in the main window's inner area of width W and height H:
// left = W/2 - 7635/2, top = H/2 - 6030/2 - H*0.1.
QPointF splashPosition(double innerWidth, double innerHeight);
// Link-type dialog over the main window (inner size, outer left and top):
// left = W/2 + left - 4035/2, top = H/2 + top - 2925/2 - H*0.1.
QPointF linkDialogPosition(double innerWidth, double innerHeight, double mainLeft, double mainTop);

// ---- Version ------------------------------------------------------------

struct ProgramVersion {
    int major = 0;
    int minor = 0;
    int revision = 0;
};
ProgramVersion programVersion();
// "<version word> <major>.<minor>.<revision>", numbers in plain decimal.
QString versionText(const QString& versionWord, const ProgramVersion& version);

// ---- Table pages --------------------------------------------------------

// The four pages of the Tables menu.
enum class TablePage { Fluid, Pipe, Soil, Conversion };
QString tablePageName(TablePage page);
// The page's path: application-data folder + help folder (resource 1100) +
// the rest of the folder (resource 1102) + page name + "Metric" for the
// fluid, pipe and soil pages in metric units + ".html". The texts joined
// with '\' in the library are turned into a path of this system. When that
// page is not there, the English page of the same name in "HelpFiles" is
// used where it exists.
QString tablePagePath(const QString& appDataFolder, const QString& helpFolder, const QString& helpFolderEnd,
                      TablePage page, bool metric);
// True when an address names a page on the web rather than a local file.
bool isWebAddress(const QString& address);

// ---- Design files -------------------------------------------------------

// The design kinds and the kind a design file's second line names:
// app/core/DesignKinds.h.

// Reads the first two lines of a design file. Raises VbError 53 when the
// file does not exist, 75 when it cannot be read and 62 when it has fewer
// than two lines.
DesignKind readDesignFileKind(const QString& path);

// ---- Designer details ---------------------------------------------------

struct DesignerDetails {
    QString designerName;  // line 4
    QString designerPhone; // line 11
    QString designerEmail; // line 13
    QString logoFileName;  // line 14
    // 0 when the file was read through; 53 when there is no file, 62 when it
    // ended before a line it is read for, 75 when it could not be read, 321
    // when its first line states no version or a newer one.
    int errorNumber = 0;
    QString message; // why, naming the file, when errorNumber is not 0
};
// The designer details file as the start-up reads it (the one reader of
// common/core/DesignerDetailsFile.h): from version 7 on lines 4, 11, 13 and
// 14 are kept. Lines read before the file ends keep their values; the others
// stay empty.
DesignerDetails readDesignerDetails(const QString& path);

} // namespace cvn::app
