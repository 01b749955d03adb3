// A small language library for the engineering tests: the English texts of
// the catalogue names and the few captions the library fetches. The language
// marker (text 1101) is "." unless ENGINEERING_TEST_MARKER names another.
#include "common/core/ResourceLibraryAbi.h"

#include <cstdlib>
#include <map>
#include <string>

namespace {
const std::map<int, std::string>& texts() {
    static const std::map<int, std::string> t = {
        {2460, "SDR7-OD"},
        {2461, "SDR7.3-OD"},
        {2462, "SDR9-OD"},
        {2463, "SDR11-OD"},
        {2464, "SDR13.5-OD"},
        {2465, "SDR15.5-OD"},
        {2466, "SDR17-OD"},
        {2467, "SDR21-OD"},
        {2468, "SDR26-OD"},
        {2469, "SDR32.5-OD"},
        {2470, "SDR9"},
        {2471, "SDR11"},
        {2472, "SDR17"},
        {2473, "SCH40"},
        {2474, "SCH80"},
        {2475, "RAUPEX"},
        {2476, "COPPER"},
        {2477, "JAPAN1"},
        {2478, "JAPAN2"},
        {2479, "JAPAN3"},
        {2480, "JAPAN4"},
        {2481, "JAPAN5"},
        {2482, "JAPAN6"},
        {2483, "JAPAN7"},
        {2484, "JAPAN8"},
        {2485, "JAPAN9"},
        {2486, "JAPAN10"},
        {2487, "JAPAN11"},
        {2488, "JAPAN12"},
        {2489, "JAPAN13"},
        {2490, "SDR7"},
        {2491, "SDR7.3"},
        {2492, "SDR13.5"},
        {2493, "SDR15.5"},
        {2494, "SDR21"},
        {2495, "SDR26"},
        {2496, "SDR32.5"},
        {2497, "SCH40-OD"},
        {2498, "SCH80-OD"},
        {12240, "3/8 in. (10 mm)"},
        {12241, "1/2 in. (15 mm)"},
        {12242, "5/8 in. (17 mm)"},
        {12243, "3/4 in. (20 mm)"},
        {12244, "1 in. (25 mm)"},
        {12245, "1 1/4 in. (32 mm)"},
        {12246, "1 1/2 in. (40 mm)"},
        {12247, "2 in. (50 mm)"},
        {12248, "2 1/2 in. (65 mm)"},
        {12249, "3 in. (80 mm)"},
        {12250, "3 1/2 in. (90 mm)"},
        {12251, "4 in. (100 mm)"},
        {12252, "5 in. (125 mm)"},
        {12253, "6 in. (150 mm)"},
        {12254, "7 in. (175 mm)"},
        {12255, "8 in. (200 mm)"},
        {12256, "10 in. (250 mm)"},
        {12257, "12 in. (300 mm)"},
        {12258, "14 in. (350 mm)"},
        {12259, "16 in. (400 mm)"},
        {12260, "18 in. (450 mm)"},
        {12261, "20 in. (500 mm)"},
        {12262, "22 in. (550 mm)"},
        {12263, "24 in. (600 mm)"},
        {13116, "Balancing Valve"},
        {9052, "None"},
        {11204, "Other"},
        {12320, "Socket U-Bend"},
        {12321, "Socket 90 Elbow"},
        {12322, "Socket Tee - Branch"},
        {12323, "Socket Tee - Straight"},
        {12324, "Socket Reducer"},
        {12325, "Socket Joint"},
        {12326, "Socket Flange Adaptor"},
        {12335, "Butt U-Bend"},
        {12336, "Butt 90 Elbow"},
        {12337, "Butt Tee - Branch"},
        {12338, "Butt Tee - Straight"},
        {12339, "Butt Reducer"},
        {12340, "Butt Joint"},
        {12341, "Butt Flange Adaptor"},
        {14408, "Pile [Diameter | Wall]"},
        {14450, "300mm | 60mm"},
        {14451, "350mm | 60mm"},
        {14452, "400mm | 65mm"},
        {14453, "450mm | 70mm"},
        {14454, "500mm | 80mm"},
        {14455, "600mm | 90mm"},
        {14456, "800mm | 110mm"},
        {14457, "1000mm | 130mm"},
        {9049, "Calculation Failed: Results do not converge.  Please modify design and recalculate."},
        {9071, "Grid Data List"},
        {9072, "Point"},
        // Input rules and the grid-file reader.
        {16000, "The file \"%1\" was not opened: line %2: %3"},
        {16001, "%1: \"%2\" is not a number."},
        {16789, "column %1"},
        {21470, "%1: \"%2\" holds a decimal comma where a decimal point belongs."},
        {21471, "the row holds %1 field(s) where the file's rows hold %2."},
        {21472, "%1: \"%2\" is not later than the line before (\"%3\"): the times of a test must go forward "
                "(a clock set back, as at the end of daylight saving time, repeats an hour)."},
        {21473, "\"%1\" stands past the last of the record's %2 values (a number written with a decimal "
                "comma, such as \"12,5\", is two values; the file's numbers take a decimal point)."},
        {16002, "%1 must be between %2 and %3."},
        {16003, "%1 must be at least %2."},
        {16004, "%1 must be at most %2."},
        {16005, "%1 must be greater than %2."},
        {16006, "%1 must be less than %2."},
        {16007, "%1 must be a whole number."},
        {16202, "the file was written by a newer version of the program (version %1); this version reads "
                "files up to "
                "version %2"},
        {16717, "The header version of the grid file is not one this program reads."},
        {16718, "The unit line must be English or Metric."},
        {16719, "The grid file holds no borehole."},
        {16720, "The grid file holds more than 32767 boreholes."},
        {16721, "A borehole line must hold x,y with a point as the decimal mark."},
        {16722, "A borehole line must hold x,y,group,number with a point as the decimal mark."},
        {16723, "This borehole stands where the one on line %1 stands."},
        {19540, "The borehole at %1 stands where the one on line %2 at %3 stands."},
        {19541, "The borehole at %1 stands closer than the bore diameter to the one on line %2 at %3."},
        {16724, "Borehole x"},
        {16725, "Borehole y"},
        {16726, "Group"},
        {16727, "Borehole number"},
    };
    return t;
}
} // namespace

extern "C" __attribute__((visibility("default"))) const char* cvn_GetResourceString(int32_t id) {
    if (id == 1101) {
        const char* marker = std::getenv("ENGINEERING_TEST_MARKER");
        return marker ? marker : ".";
    }
    const auto it = texts().find(id);
    return it == texts().end() ? nullptr : it->second.c_str();
}

extern "C" __attribute__((visibility("default"))) const unsigned char* cvn_GetResourcePicture(int32_t,
                                                                                              int32_t* size) {
    if (size) *size = 0;
    return nullptr;
}
