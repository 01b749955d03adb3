// A small language library for the tests: the English texts the heat-pump
// core fetches by number.
#include "common/core/ResourceLibraryAbi.h"

extern "C" __attribute__((visibility("default"))) const char* cvn_GetResourceString(int32_t id) {
    switch (id) {
    case 2455:
        return "Pump file is missing.";
    case 4510:
        return "Minimum of 3 fitting values required.";
    case 4511:
        return "WARNING";
    case 4512:
        return "Check input fitting values.";
    case 16707:
        return "Fitting error.";
    default:
        return nullptr;
    }
}

extern "C" __attribute__((visibility("default"))) const unsigned char* cvn_GetResourcePicture(int32_t,
                                                                                              int32_t* size) {
    if (size) *size = 0;
    return nullptr;
}
