#pragma once
// The user's borehole defaults file cvnbh.ini (documents folder) and the
// designer details file cvndes.ini that a new design may take its designer
// values from.

#include "borehole/core/BoreholeDesign.h"
#include "common/core/FileVersion.h"
#include "common/core/TextFile.h"

#include <QString>
#include <QStringList>

namespace cvn {

inline const QString kBoreholeSettingsFileName = QStringLiteral("cvnbh.ini");
inline const QString kDesignerDetailsFileName = QStringLiteral("cvndes.ini");

// Head of the three design windows' defaults files: the version line and the
// kind line ("Borehole Design", "Horizontal Design", "Surface Water Design").
void writeDesignDefaultsFileHeader(TextFileWriter& out, const QString& kind);
// Reads the two head lines; returns the version.
double readDesignDefaultsFileHeader(LineReader& in, VersionedFile kind);

// The 74 lines of cvnbh.ini from the current inputs.
QStringList boreholeSettingsFileLines(const BoreholeDesign& d);

struct SettingsFileResult {
    bool ok = true;
    int errorNumber = 0;
    QString message; // "description - number"
    // The failure is one the user is told about: a file that is there but
    // cut short, unreadable or holding a value that is refused.
    bool report() const { return !ok && errorNumber != 53; }
};

// Writes cvnbh.ini whole, or leaves the previous file.
SettingsFileResult writeBoreholeSettingsFile(const QString& path, const BoreholeDesign& d);

// Reads cvnbh.ini into d. Every number line must be a number within its
// range (designRange); a file that ends early (error 62) or holds a bad value
// is refused with a message naming the file and the line, and d keeps what it
// held. When includeDesignerDetails is true and the
// whole file was read, the designer values then come from designerFile.
SettingsFileResult readBoreholeSettingsFile(const QString& path, BoreholeDesign& d,
                                            bool includeDesignerDetails, const QString& designerFile);

// Reads designer name, phone and e-mail from cvndes.ini (lines 4, 11, 13
// from version 7 on; an older file gives nothing). The values read before a
// failure stay.
SettingsFileResult readDesignerDetails(const QString& path, ProjectInfo& info);

} // namespace cvn
