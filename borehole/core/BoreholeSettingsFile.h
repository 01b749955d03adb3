#pragma once
// The user's borehole defaults file cvnbh.ini (documents folder). Its head
// and the designer details file cvndes.ini that a new design may take its
// designer values from are the design frame's (DesignFileHead.h).

#include "borehole/core/BoreholeDesign.h"
#include "common/core/FileVersion.h"
#include "common/core/TextFile.h"
#include "designframe/core/DesignFileHead.h"

#include <QString>
#include <QStringList>

namespace cvn {

inline const QString kBoreholeSettingsFileName = QStringLiteral("cvnbh.ini");

// The 74 lines of cvnbh.ini from the current inputs.
QStringList boreholeSettingsFileLines(const BoreholeDesign& d);

// Writes cvnbh.ini whole, or leaves the previous file; lines its reader
// would refuse are not written (the message names the input).
SettingsFileResult writeBoreholeSettingsFile(const QString& path, const BoreholeDesign& d);

// Reads cvnbh.ini into d. Every number line must be a number within its
// range (designRange); a file that ends early (error 62) or holds a bad value
// is refused with a message naming the file and the line, and d keeps what it
// held. When includeDesignerDetails is true and the
// whole file was read, the designer values then come from designerFile.
// With `refused`, a line a rule refused gives its file, line and input there.
SettingsFileResult readBoreholeSettingsFile(const QString& path, BoreholeDesign& d,
                                            bool includeDesignerDetails, const QString& designerFile,
                                            std::optional<InputRefusal>* refused = nullptr);

// The same from lines already read; fileName names the file in messages.
SettingsFileResult readBoreholeSettingsLines(const TextLines& lines, BoreholeDesign& d,
                                             const QString& fileName,
                                             std::optional<InputRefusal>* refused = nullptr);

// The number lines of cvnbh.ini read by a rule (FileFields.h), as the reader
// reads them, up to the first it refuses.
FileFields boreholeSettingsFileFields(const TextLines& lines);

} // namespace cvn
