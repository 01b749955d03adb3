#pragma once
// The piping settings file "cvnfd.ini" in the documents folder: the pane
// arrangement, the flow mode shown, four display options, the fluid, the
// automation presets, the pipe size options and the analytic inputs of the
// last saved piping design. A new piping window starts from it.

#include "common/core/FileFields.h"
#include "piping/core/PipingDesign.h"

#include <QString>
#include <QStringList>

namespace cvn::piping {

// Window settings the file keeps besides the design's values.
struct PipingWindowSettings {
    bool treeViewPanesSideBySide = true;
    bool circuitMonitorShown = false;
    PipingDisplayMarks marks;
};

// <documents folder>/cvnfd.ini
QString pipingSettingsPath();

// The file's lines (117 with 22 pipe sizes).
QStringList pipingSettingsLines(const PipingDesign& design, const PipingWindowSettings& window);
// Writes the file whole or not at all; VbError 75 with the reason when it cannot be written.
void savePipingSettings(const QString& path, const PipingDesign& design, const PipingWindowSettings& window);
// Reads the file into design and window. A file cut short raises VbError
// 62, a value a piping input rule refuses InputRefused (file and line);
// design and window then stay as they were.
void readPipingSettings(const QString& path, PipingDesign& design, PipingWindowSettings& window);
// The number lines the reader reads by a rule in the settings file at
// `path`, as it reads them. The flag lines are not among them: any number
// is read there (true when 1, as files of older versions were written),
// and written again as 1 or 0.
FileFields pipingSettingsFields(const QString& path);

} // namespace cvn::piping
