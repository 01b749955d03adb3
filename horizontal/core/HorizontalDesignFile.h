#pragma once
// The horizontal design's files: the values of a new design, the design file
// (.cvn: the head shared by the design windows and the horizontal body, line
// by line, with the file version that introduced each group of lines and the
// value an older file gives) and the defaults file cvnhz.ini.
#include "common/core/FileFields.h"
#include "designframe/core/DesignFileHead.h"
#include "designframe/core/LoadsDigestLine.h"
#include "designframe/core/RunDigestLine.h"
#include "horizontal/core/HorizontalDesign.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace cvn::hz {

inline const QString kHorizontalDesignKind = QStringLiteral("Horizontal Design");
// The version a horizontal design file is written in (10.1 added the digest
// of the carried loads after the results record, 10.2 the digest of the
// inputs of the record's run after it, RunDigestLine.h).
inline const QString kHorizontalDesignFileVersion = QStringLiteral("10.2");
inline const QString kHorizontalSettingsFileName = QStringLiteral("cvnhz.ini");

// The values of a new design (files, link and results cleared, every input at
// its built-in default). documentsFolder gives the zone folder; today is the
// date of both project dates.
void InitializeDesign(HorizontalDesign& d, const QString& documentsFolder);

// The values an energy-slab design takes on top of the layout: one pipe
// configuration, two pipes, the straight arrangement.
void applyEnergySlabLayout(HorizontalDesign& d);

// ---- Design file ----------------------------------------------------------

// Every line of the horizontal design file, head and body, as written. The
// body's last line records the energy-slab mode (1 or 0); files without it
// open in the mode of the window that reads them.
QStringList horizontalDesignFileLines(const HorizontalDesign& d);

// Writes the design file whole, or leaves the previous file as it was. A
// design whose lines the reader would refuse is not written: the result's
// message is the reader's, naming the input.
DesignFileResult writeHorizontalDesignFile(const QString& path, const HorizontalDesign& d);
// The first line of a design file's (or cvnhz.ini's) lines that its reader
// refuses, with the input it names; none when it reads them all.
std::optional<InputRefusal> designFileRefusal(const TextLines& lines);
std::optional<InputRefusal> settingsFileRefusal(const TextLines& lines);

// Reads a horizontal design file into d. The file must end where its version
// says it ends (the energy-slab line is optional), every number line a number
// within its range; a refusal names the file and the line and leaves d as it
// was. slabModeInFile is set when the file records the energy-slab mode.
// With `fields`, notes every number the body reads by its rule; with
// `refused`, a value a rule refused gives its file, line and input there.
// documentsFolder: the documents folder (the zone folder of older files).
DesignFileResult readHorizontalDesignLines(const TextLines& lines, HorizontalDesign& d,
                                           const QString& documentsFolder, const QString& fileName = {},
                                           bool* slabModeInFile = nullptr, FileFields* fields = nullptr,
                                           std::optional<InputRefusal>* refused = nullptr);
// The number lines of the body as the reader reads them (line, rule and, on a
// line of several numbers, the number's place), up to the first it refuses.
// The optional energy-slab line and the results record are not among them.
FileFields horizontalDesignFileFields(const TextLines& lines);
// The text lines of the body read by a rule (the loads digest), as the
// reader reads them, up to the first it refuses.
TextFileFields horizontalDesignFileTextFields(const TextLines& lines);
DesignFileResult readHorizontalDesignFile(const QString& path, HorizontalDesign& d,
                                          const QString& documentsFolder, bool* slabModeInFile = nullptr);

// The zone file of an opened design is looked for by findWorkingZoneFile
// (DesignFileHead.h), as the other design windows look for theirs.

// ---- Defaults file cvnhz.ini ------------------------------------------------

QStringList horizontalSettingsFileLines(const HorizontalDesign& d);
SettingsFileResult writeHorizontalSettingsFile(const QString& path, const HorizontalDesign& d);
// Reads cvnhz.ini into d: a file cut short or holding a bad value is refused
// (d keeps what it held) with a message naming the file and the line. When
// includeDesignerDetails is true and the file was read whole, the designer
// values then come from designerFile (its failures leave them as they are).
SettingsFileResult readHorizontalSettingsFile(const QString& path, HorizontalDesign& d,
                                              bool includeDesignerDetails, const QString& designerFile);
// The lines of cvnhz.ini read as the file `fileName`; `fields` and `refused`
// as for the design file.
SettingsFileResult readHorizontalSettingsLines(const TextLines& lines, HorizontalDesign& d,
                                               const QString& fileName = {}, FileFields* fields = nullptr,
                                               std::optional<InputRefusal>* refused = nullptr);
// The number lines of cvnhz.ini as its reader reads them, up to the first it
// refuses; the truth lines (any number, true when not 0) are not among them.
FileFields horizontalSettingsFileFields(const TextLines& lines);

} // namespace cvn::hz
