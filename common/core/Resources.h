#pragma once
// Texts and pictures of the user interface, fetched by number from the
// language library loaded at start-up.

#include "common/core/ResourceText.h"

#include <QImage>
#include <QLocale>
#include <QString>

namespace cvn {

// Library file base name of a Windows locale id: "CVN2018Lib" + upper-case hex
// (1033 -> "CVN2018Lib409", 3082 -> "CVN2018LibC0A").
QString resourceLibraryName(int lcid);
// Windows locale id of a Qt locale (en_US 1033, ja_JP 1041, es_ES 3082,
// zh_CN 2052, ko_KR 1042, zh_TW 1028, ...); 1033 when unknown.
int windowsLcid(const QLocale& locale);
// The Qt locale of a Windows locale id (the inverse of windowsLcid for the
// languages the program ships); English (United States) when unknown.
QLocale lcidLocale(int lcid);
// The locale id the program runs with: CORVANE_LCID when set, else the user's locale.
int userLcid();

// Load the language library of a locale id, falling back to English (1033).
// Libraries are looked for beside the program, in the build's library
// folder, and on the system's library path. Returns the locale id loaded, or
// 0 when no library could be loaded.
int loadResourceLibrary(int lcid);
// Load a library from an explicit file; true on success.
bool loadResourceLibraryFile(const QString& path);
void unloadResourceLibrary();
bool resourceLibraryLoaded();
int loadedResourceLcid();
// The file of the loaded library (empty when none is loaded), so that a
// program this one starts can load the same library.
QString loadedResourceLibraryFile();

// The help and table pages of the loaded language. A page's path: the
// application-data folder, the language's help folder (text 1100) and its
// ending (text 1102, "\" in English), then the page, as a path of this
// system and looked up case-insensitively.
QString languageHelpPage(const QString& page);
// The file name of a table page: the table ("FluidTables"), "Metric" in metric
// units, then the language marker (text 1101, "." in English) and "html".
QString languageTablePageName(const QString& table, bool metric);
// The picture of a resource id; with no library loaded, the splash picture
// given by setFallbackPicture. An id without a picture raises error 326.
QImage GetResourceImage(int id);
void setFallbackPicture(const QImage& image);

} // namespace cvn
