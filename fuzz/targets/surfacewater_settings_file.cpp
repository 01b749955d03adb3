// The surface water defaults file cvnsw.ini: a file is refused or read
// whole, and what it gives a design saves to a file that reads back the same.
// Fuzz target libraries: surfacewater_core
#include "common/core/TextFile.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/LineMutation.h"
#include "surfacewater/core/SurfaceWaterFiles.h"
#include "surfacewater/core/SurfaceWaterInputRules.h"

#include <QDir>

using namespace cvn;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString docs = fuzz::documentsFolder();
    SurfaceWaterDesign d;
    initializeDesign(d, docs);
    const QStringList before = surfaceWaterSettingsFileLines(d);
    const QString path = fuzz::inputFile(data, size, kSurfaceWaterSettingsFileName);
    const SettingsFileResult r = readSurfaceWaterSettingsFile(path, d, false, {});
    if (!r.ok) {
        if (r.message.isEmpty()) fuzz::broken("a refusal without a message");
        if (surfaceWaterSettingsFileLines(d) != before) fuzz::broken("a refused file changed the design");
        return 0;
    }
    // Every number line's rule (the reader's own list of them), for the
    // line-aware mutation.
    fuzz::setLineRulesOnce([&] { return surfaceWaterSettingsFileFields(TextLines::fromFile(path)).numbers; });
    const QStringList saved = surfaceWaterSettingsFileLines(d);
    QDir().mkpath(QDir(docs).filePath(QStringLiteral("again")));
    const QString again = QDir(docs).filePath(QStringLiteral("again/") + kSurfaceWaterSettingsFileName);
    if (!writeSurfaceWaterSettingsFile(again, d).ok) fuzz::broken("a design read cannot be saved");
    SurfaceWaterDesign back;
    initializeDesign(back, docs);
    if (!readSurfaceWaterSettingsFile(again, back, false, {}).ok)
        fuzz::broken("a saved file cannot be read back");
    if (surfaceWaterSettingsFileLines(back) != saved) fuzz::broken("a saved file reads back otherwise");
    fuzz::engineRan();
    return 0;
}
