// The project file of a thermal response test (.qtc).
#include "conductivity/core/ConductivityFiles.h"
#include "fuzz/FuzzSupport.h"

#include <QDir>

using namespace cvn;
using namespace cvn::conductivity;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ConductivityTest test;
    const ProjectReadResult r =
        readProjectFile(fuzz::inputFile(data, size, QStringLiteral("test.qtc")), test);
    if (!r.ok) {
        if (r.error.isEmpty()) fuzz::broken("a refused file without a message");
        return 0;
    }
    // What was read is a test the evaluation takes, and it saves and reads back the same.
    if (test.refusedInput()) fuzz::broken("an input its rule refuses was read");
    const QString path = QDir(fuzz::documentsFolder()).filePath(QStringLiteral("again.qtc"));
    QString error;
    if (!writeProjectFile(test, path, &error)) fuzz::broken("a test that was read cannot be written");
    ConductivityTest back;
    const ProjectReadResult again = readProjectFile(path, back);
    if (!again.ok) fuzz::broken("a written test does not read back");
    if (back.results.state() != test.results.state() || !(back.results.value() == test.results.value()))
        fuzz::broken("the results do not read back the same");
    if (back.boreholeLength != test.boreholeLength || back.groundTemperature != test.groundTemperature ||
        back.intervalTime != test.intervalTime)
        fuzz::broken("the inputs do not read back the same");
    return 0;
}
