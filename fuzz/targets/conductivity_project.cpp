// The project file of a thermal response test (.qtc).
#include "conductivity/core/ConductivityFiles.h"
#include "fuzz/FuzzSupport.h"

using namespace cvn;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    conductivity::ConductivityTest test;
    (void)conductivity::readProjectFile(fuzz::inputFile(data, size, QStringLiteral("test.qtc")), test);
    return 0;
}
