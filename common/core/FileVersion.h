#pragma once
// The first line of every data and settings file the program reads states the
// version of the program that wrote it ("Corvane Data File Version 10.0").
// One routine reads that line for every reader, so every file kind refuses the
// same headers in the same way: on line 1, naming the file.

#include "common/core/InputRules.h"

#include <QString>
#include <vector>

namespace cvn {

// Every kind of file whose first line states its version. A reader passes its
// kind to readVersionLine; the file-kind table test walks this list and the
// sources, so a reader of a kind not listed here fails it.
enum class VersionedFile {
    ZoneFile,             // *.zon
    BoreholeDesign,       // borehole design file
    BoreholeSettings,     // cvnbh.ini
    HorizontalDesign,     // horizontal design file
    HorizontalSettings,   // cvnhz.ini
    SurfaceWaterDesign,   // surface water design file
    SurfaceWaterSettings, // cvnsw.ini
    DesignerDetails,      // cvndes.ini
    ConductivityProject,  // *.qtc
    PipingDesign,         // *.qfd
    PipingSettings,       // cvnpp.ini
    FinanceProject,       // finance data file
    FinanceSettings,      // cvnfd.ini
    BuilderFile,          // piping system builder file
    GridFile,             // grid builder file
    PumpList,             // pump list file
    PumpSeries,           // heat pump series file
};

// The kinds in declaration order, with the name used in test messages.
struct VersionedFileKind {
    VersionedFile kind;
    const char* name;
};
const std::vector<VersionedFileKind>& versionedFileKinds();

// How a kind's first line may look besides "... Version <number>".
enum class VersionLineRule {
    Required,       // a line stating no version is refused
    HeaderOptional, // a line with no "Version" at all is no header: version 0 (line 1 is data)
};

// The version line 1 states: the number after the last "Version ", read whole
// ("10.12" is 10.12, not .12). Refused with InputRefused (file, line 1) when the
// line states no version (empty, garbage, "Version x"), unless the rule lets a
// file start without a header, and when it states a version later than
// `newest`, the version this program writes for the kind. Older versions are
// returned for the reader to branch on.
double readVersionLine(VersionedFile kind, const QString& line, const QString& fileName, double newest,
                       VersionLineRule rule = VersionLineRule::Required);

// The rule the number of a version line goes by: from 0 to `newest`, the
// version this program writes for the kind (readVersionLine refuses a
// later one).
InputRule versionLineRule(double newest);

// The version this program writes in the headers of its files (major.minor).
double programFileVersion();

} // namespace cvn
