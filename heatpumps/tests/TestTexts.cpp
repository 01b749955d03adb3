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
    case 16001:
        return "%1: \"%2\" is not a number.";
    case 16789:
        return "column %1";
    case 21470:
        return "%1: \"%2\" holds a decimal comma where a decimal point belongs.";
    case 21471:
        return "the row holds %1 field(s) where the file's rows hold %2.";
    case 21472:
        return "%1: \"%2\" is not later than the line before (\"%3\"): the times of a test must go forward "
               "(a clock set back, as at the end of daylight saving time, repeats an hour).";
    case 21473:
        return "\"%1\" stands past the last of the record's %2 values (a number written with a decimal "
               "comma, such as \"12,5\", is two values; the file's numbers take a decimal point).";
    case 16002:
        return "%1 must be between %2 and %3.";
    case 16003:
        return "%1 must be at least %2.";
    case 16004:
        return "%1 must be at most %2.";
    case 16005:
        return "%1 must be greater than %2.";
    case 16006:
        return "%1 must be less than %2.";
    case 16007:
        return "%1 must be a whole number.";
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
    case 18920:
        return "Rated entering water temperature";
    case 18921:
        return "Rated flow rate";
    case 18922:
        return "Rated capacity";
    case 18923:
        return "Rated power";
    case 18924:
        return "Capacity coefficient";
    case 18925:
        return "Power coefficient";
    case 18926:
        return "Capacity correction coefficient";
    case 18927:
        return "Power correction coefficient";
    case 18928:
        return "Entering load temperature";
    case 18929:
        return "Capacity correction factor";
    case 18930:
        return "Power correction factor";
    case 18931:
        return "Flow factor";
    case 18932:
        return "Nominal load flow";
    case 18933:
        return "Load flow percent";
    case 18934:
        return "Recommended flow rate";
    case 18935:
        return "Recommended pressure drop";
    case 18130:
        return "Heat pump type";
    case 18937:
        return "Number of heat pumps";
    case 18938:
        return "Number of manufacturers";
    case 18939:
        return "Number of series";
    case 2839:
        return "Cooling";
    case 2840:
        return "Heating";
    case 19061:
        return "Test entering water temperature";
    case 19062:
        return "Test source flow rate";
    case 19063:
        return "Test load temperature";
    case 19064:
        return "Test load flow rate";
    case 19065:
        return "The series was not saved: pump \"%1\": %2";
    case 19066:
        return "%1 at %2 entering water and a load temperature of %3: %4 Check the ratings and corrections "
               "of "
               "this mode and calculate its coefficients again.";
    case 19067:
        return "the capacity is below 0 or not a number.";
    case 19068:
        return "the power is below 0 or not a number.";
    case 19069:
        return "the pump gives a capacity with no power.";
    case 19070:
        return "a COP of %1, above the %2 a heat pump can have.";
    case 19500:
        return "Heat pump \"%1\", %2: the %3 of %4 is outside its rated %5 to %6; the rating at %7 is used.";
    case 19501:
        return "Heat pump \"%1\", %2: a loop flow of %4 over a unit count of %3 gives a source flow per unit "
               "of %5, outside its rated %6 to %7; the rating at %8 is used.";
    case 19502:
        return "source entering water temperature";
    case 19503:
        return "source flow per unit";
    case 19504:
        return "load-side entering temperature";
    case 19505:
        return "load-side flow";
    case 19506:
        return "Heat pump \"%1\", %2: its fitted curves give a %3 of %4 at %5 entering water, outside the 0 "
               "to %6 its ratings allow.";
    case 19507:
        return "capacity";
    case 19508:
        return "power";
    case 19509:
        return "COP";
    case 19510:
        return "%1: with this value heat pump \"%2\" would have a %3 of %4 in %5 at %6 entering water.";
    case 19511:
        return "The pump \"%1\" has no ratings: enter a capacity and a power above 0 for cooling or heating.";
    case 19512:
        return "No heat pump gives a cooling capacity: the cooling load is met without heat pump power.";
    case 19513:
        return "No heat pump gives a heating capacity: the heating load is met without heat pump power.";
    case 19514:
        return "The heat pump \"%1\" could not be read from the catalogue: %2";
    case 19515:
        return "The heat pump \"%1\" × %2 was replaced by \"%3\" × %4.";
    case 19516:
        return "the series \"%1\" holds no pump of that name.";
    case 19740:
        return "Heat pump \"%1\" has fitted %2 curves but no %2 rating with a capacity and a power above 0, "
               "so no %2 capacity can be taken from them.";
    case 19741:
        return "Heat pump \"%1\" has %2 ratings at a rated source flow of 0: each rated flow must be above "
               "0.";
    case 19742:
        return "Heat pump \"%1\", %2: at %3 entering water and %4 its fitted curves give a %5 of %6 where "
               "its rating is %7, more than the %8 a fit may leave its ratings by.";
    case 19743:
        return "Heat pump \"%1\" has no %2 ratings: no %2 capacity is credited to it.";
    case 20613:
        return "Heat pump \"%1\", %2: the %3 of %4 is not the %5 it is rated at; that rating is used.";
    case 20614:
        return "Heat pump \"%1\", %2: a loop flow of %4 over a unit count of %3 gives a source flow per unit "
               "of %5, not the %6 it is rated at; that rating is used.";
    case 20001:
        return "Heat pump \"%1\", %2: at a %3 of %4 its fitted %5 correction curve gives a factor of %6 "
               "where its correction point is %7, more than the %8 a fit may leave its points by.";
    default:
        return nullptr;
    }
}

extern "C" __attribute__((visibility("default"))) const unsigned char* cvn_GetResourcePicture(int32_t,
                                                                                              int32_t* size) {
    if (size) *size = 0;
    return nullptr;
}
