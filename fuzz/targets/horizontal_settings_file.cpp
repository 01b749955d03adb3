// The horizontal defaults file cvnhz.ini: a file is refused or read whole; a
// design that takes it holds only values its input rules accept, and its
// save reads back the same.
// Fuzz target libraries: horizontal_core
#include "common/core/TextFile.h"
#include "engineering/core/FluidFreezing.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/LineMutation.h"
#include "horizontal/core/HorizontalDesignFile.h"
#include "horizontal/core/HorizontalInputRules.h"

#include <QDir>

using namespace cvn;
using namespace cvn::hz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString docs = fuzz::documentsFolder();
    HorizontalDesign d;
    InitializeDesign(d, docs);
    const QStringList before = horizontalSettingsFileLines(d);
    const QString path = fuzz::inputFile(data, size, kHorizontalSettingsFileName);
    const SettingsFileResult r =
        readHorizontalSettingsFile(path, d, false, QDir(docs).filePath(QStringLiteral("cvndes.ini")));
    if (!r.ok) {
        if (r.message.isEmpty()) fuzz::broken("a refusal without a message");
        if (horizontalSettingsFileLines(d) != before) fuzz::broken("a refused file changed the design");
        return 0;
    }
    // A strength past its published range opens as read and is told at the
    // open (Calculate refuses it); every other value read passes its rule.
    if (const auto why = ruleRefusal(d);
        why && why != strengthRangeRefusal(fluidOf(d), horizontalRule(HzInput::PercentAntifreeze).name))
        fuzz::broken("a value its rule refuses was read");
    // Every number line's rule (the reader's own list of them), for the
    // line-aware mutation.
    fuzz::setLineRulesOnce([&] { return horizontalSettingsFileFields(TextLines::fromFile(path)); });
    const QStringList saved = horizontalSettingsFileLines(d);
    const QString again = QDir(docs).filePath(QStringLiteral("again/") + kHorizontalSettingsFileName);
    QDir().mkpath(QDir(docs).filePath(QStringLiteral("again")));
    if (!writeHorizontalSettingsFile(again, d).ok) fuzz::broken("a design read cannot be saved");
    HorizontalDesign back;
    InitializeDesign(back, docs);
    if (!readHorizontalSettingsFile(again, back, false, {}).ok)
        fuzz::broken("a saved file cannot be read back");
    if (horizontalSettingsFileLines(back) != saved) fuzz::broken("a saved file reads back otherwise");
    fuzz::engineRan();
    return 0;
}
