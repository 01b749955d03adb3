#pragma once
// The surface water design file (.cvn) and the user's defaults file
// cvnsw.ini, line by line, with the file version that introduced each line
// and the value an older file gives. Both are written whole or not at all
// and read into a copy that is kept only when every line its version
// promises was read and held a value within its range.

#include "common/core/FileFields.h"
#include "designframe/core/DesignFileHead.h"
#include "designframe/core/LoadsDigestLine.h"
#include "designframe/core/RunDigestLine.h"
#include "loads/core/ZoneFile.h"
#include "surfacewater/core/SurfaceWaterDesign.h"
#include "surfacewater/core/SurfaceWaterInputRules.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace cvn {

inline const QString kSurfaceWaterDesignKind = QStringLiteral("Surface Water Design");
// The version a surface water design file is written in (10.1 added the
// digest of the carried loads after the results record, 10.2 the digest of
// the inputs of the record's run after it, RunDigestLine.h).
inline const QString kSurfaceWaterDesignFileVersion = QStringLiteral("10.2");
inline const QString kSurfaceWaterSettingsFileName = QStringLiteral("cvnsw.ini");

// ---- Design file ----

// Every line of the design file, head and body (94 body lines after the comments).
QStringList surfaceWaterDesignFileLines(const SurfaceWaterDesign& d);
DesignFileResult writeSurfaceWaterDesignFile(const QString& path, const SurfaceWaterDesign& d);
// Reads a surface water design file into d (inputs, results, loads link
// names, project information). documentsFolder gives the zone folder of
// files older than 7.4. A file cut short or holding a bad value leaves d as
// it was and says why.
DesignFileResult readSurfaceWaterDesignFile(const QString& path, SurfaceWaterDesign& d,
                                            const QString& documentsFolder);
// The number lines of a design file as the reader reads them (line and
// rule), up to the first it refuses, and among them the lines that hold an
// input's value, with that input. Every number line holds a number: an
// empty one is refused like any text. The results block, whose lines hold a
// pair of numbers each, is not among them; the text lines read by a rule
// (the loads digest) are listed apart.
struct SwInputLine {
    int line = 0;
    SwInput input{};
};
struct SurfaceWaterFileFields {
    FileFields numbers;
    std::vector<SwInputLine> inputs;
    TextFileFields texts;
};
SurfaceWaterFileFields surfaceWaterDesignFileFields(const TextLines& lines);
// With `fields`, notes the line and the rule of every number line it reads;
// with `refused`, a value a rule refused gives its file, line and input there.
DesignFileResult readSurfaceWaterDesignLines(const TextLines& lines, SurfaceWaterDesign& d,
                                             const QString& documentsFolder, const QString& fileName = {},
                                             SurfaceWaterFileFields* fields = nullptr,
                                             std::optional<InputRefusal>* refused = nullptr);

// Looks for the zone file of an opened design in its stored folder, the
// design file's folder, documents/zones and the design folder's zones; the
// folder where it is found becomes workingZoneDirectory. "" when none holds it.
inline QString findSurfaceWaterZoneFile(SurfaceWaterDesign& d, const QString& documentsFolder) {
    return findWorkingZoneFile(d, documentsFolder);
}

// ---- Settings file cvnsw.ini ----

QStringList surfaceWaterSettingsFileLines(const SurfaceWaterDesign& d);
SettingsFileResult writeSurfaceWaterSettingsFile(const QString& path, const SurfaceWaterDesign& d);
// Reads cvnsw.ini over the defaults of d; with includeDesignerDetails the
// designer's name, phone and e-mail then come from designerFile (cvndes.ini)
// when that file can be read.
SettingsFileResult readSurfaceWaterSettingsFile(const QString& path, SurfaceWaterDesign& d,
                                                bool includeDesignerDetails, const QString& designerFile);
// The lines of cvnsw.ini read as the file `fileName`; with `fields` and
// `refused` as the design file's reader has them.
SettingsFileResult readSurfaceWaterSettingsLines(const TextLines& lines, SurfaceWaterDesign& d,
                                                 const QString& fileName = {},
                                                 SurfaceWaterFileFields* fields = nullptr,
                                                 std::optional<InputRefusal>* refused = nullptr);
// The number lines of cvnsw.ini as its reader reads them, as for the design
// file: every one after the two head lines but the texts.
SurfaceWaterFileFields surfaceWaterSettingsFileFields(const TextLines& lines);

// ---- Saving ----

// The design conditions the zone file that keeps the design's zones records,
// and that file's lines (the zones the design counts, with their heat pumps).
ZoneFileConditions surfaceWaterZoneFileConditions(const SurfaceWaterDesign& d);
QStringList surfaceWaterZoneFileLines(const SurfaceWaterDesign& d);

// Why the design cannot be saved: a heat pump performance, worked out at an
// inlet temperature, that the zone file cannot hold (naming that inlet), or
// the first line of the design file, the settings file or the zone file
// that its own reader would refuse (naming the input). None when every file
// reads back. The writers above refuse such a file too, writing nothing.
std::optional<QString> surfaceWaterSaveRefusal(const SurfaceWaterDesign& d, bool metric = false);

// The first heat pump performance of the zones, worked out at the design's
// inlet temperatures, that the zone file cannot hold: the message naming
// the zone, the inlet at fault and the value. The inlet boxes refuse such an
// inlet on leaving, the save refuses the design.
std::optional<QString> pumpPerformanceAtInletRefusal(const std::vector<std::shared_ptr<Zone>>& zones,
                                                     const SurfaceWaterDesign& d, bool metric = false);

} // namespace cvn
