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
    case 16000:
        return "The file \"%1\" was not opened: line %2: %3";
    case 16050:
        return "%1: \"%2\" does not stay in the folder \"%3\".";
    case 16051:
        return "%1: \"%2\" climbs out of its folder with \"..\".";
    case 16052:
        return "%1: no name is given.";
    case 16053:
        return "%1: \"%2\" is not a file name alone: it names a folder too.";
    case 16061:
        return "Heat pump series file";
    case 16202:
        return "the file was written by a newer version of the program (version %1); this version reads "
               "files up to version %2";
    case 16307:
        return "The first line holds no version: this is not a file of this kind.";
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
