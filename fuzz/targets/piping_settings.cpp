// The piping settings file cvnfd.ini: read whole or refused (naming file
// and line) leaving the design as it was; what is read passes the input
// rules and saves to a file that reads back the same.
// Fuzz target libraries: piping_core
#include "common/core/InputRules.h"
#include "common/core/VbError.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/LineMutation.h"
#include "piping/core/PipingInputRules.h"
#include "piping/core/PipingSettingsFile.h"

#include <QDir>

using namespace cvn;
using namespace cvn::piping;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString path = fuzz::inputFile(data, size, QStringLiteral("cvnfd.ini"));
    PipingDesign d;
    PipingWindowSettings w;
    const QStringList before = pipingSettingsLines(d, w);
    try {
        readPipingSettings(path, d, w);
    } catch (const InputRefused& e) {
        if (e.refusal().what.isEmpty() || e.refusal().line <= 0)
            fuzz::broken("a refusal without line or reason");
        if (pipingSettingsLines(d, w) != before) fuzz::broken("a refused file changed the design");
        return 0;
    } catch (const VbError& e) {
        if (e.messageText().isEmpty()) fuzz::broken("an error without a message");
        if (pipingSettingsLines(d, w) != before) fuzz::broken("a refused file changed the design");
        return 0;
    }
    // A strength past its published range is read as it stands (Calculate
    // refuses it, naming the range); nothing else read is refused there.
    if (const auto refusal = firstPipingRefusal(d); refusal && refusal != strengthRefusal(d.fluid))
        fuzz::broken("a settings file gave a design Calculate refuses");
    // Every number line's rule (the reader's own list of them), for the
    // line-aware mutation.
    fuzz::setLineRulesOnce([&] { return pipingSettingsFields(path); });

    const QString copy = QDir(fuzz::documentsFolder()).filePath(QStringLiteral("copy.ini"));
    try {
        savePipingSettings(copy, d, w);
    } catch (const VbError&) {
        fuzz::broken("settings that were read cannot be saved");
    }
    PipingDesign back;
    PipingWindowSettings backWindow;
    try {
        readPipingSettings(copy, back, backWindow);
    } catch (const std::exception&) {
        fuzz::broken("saved settings cannot be read back");
    }
    QStringList a = pipingSettingsLines(back, backWindow);
    QStringList b = pipingSettingsLines(d, w);
    if (a != b) fuzz::broken("saved settings read back different");
    fuzz::engineRan();
    return 0;
}
