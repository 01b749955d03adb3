/*
 * Reads one variable of an IES results file through a replaceable library and turns its values
 * from watts into kBtu/h. ReadAPSHourlyVariable takes the file name from apsState, calls whatever
 * library setApsLibrary installed, and leaves the number of values in apsValueCount. Until a
 * library is installed, the open call throws error 48, so the read ends there and the state stays
 * as it was.
 */
#include "loads/core/ApsReader.h"

#include "common/core/NumberText.h"
#include "common/core/Resources.h"
#include "common/core/TextFile.h"
#include "loads/core/LoadsIO.h"

#include <limits>

namespace cvn {

namespace {
[[noreturn]] void unavailable() {
    raise(48); // error in loading the library
}
} // namespace

int32_t UnavailableApsLibrary::APSOpenFile(const QByteArray&, int32_t&) {
    throw VbError(48,
                  ProgramText(16507, QStringLiteral("IES APS results files cannot be read on this system: "
                                                    "the IES results library is not available")));
}
int32_t UnavailableApsLibrary::APSGetResultsPerDay(int32_t&) {
    unavailable();
}
int32_t UnavailableApsLibrary::APSGetSimDays(int32_t&, int32_t&) {
    unavailable();
}
int32_t UnavailableApsLibrary::APSSelectVariableName(char, const QByteArray&) {
    unavailable();
}
int32_t UnavailableApsLibrary::APSGetResults(int32_t, int32_t, float*, int32_t) {
    unavailable();
}
void UnavailableApsLibrary::APSCloseFile() {}

namespace {
std::shared_ptr<ApsLibrary>& library() {
    static std::shared_ptr<ApsLibrary> lib = std::make_shared<UnavailableApsLibrary>();
    return lib;
}
} // namespace

void setApsLibrary(std::shared_ptr<ApsLibrary> lib) {
    // Null is swapped for the default, so apsLibrary() has an object to dereference.
    library() = lib ? std::move(lib) : std::make_shared<UnavailableApsLibrary>();
}
ApsLibrary& apsLibrary() {
    return *library();
}

ApsState& apsState() {
    static ApsState s;
    return s;
}

std::optional<VbArray<float>> ReadAPSHourlyVariable(const QString& variableName) {
    ApsState& st = apsState();
    ApsLibrary& lib = apsLibrary();
    const QString path = st.apsNameInHourlyFolder ? hourlyDataFolder() + st.apsFileName : st.apsFileName;

    int32_t mode = 129;
    lib.APSOpenFile(encodeWindows1252(path), mode);
    int32_t unused = 0;
    const int32_t perDay = lib.APSGetResultsPerDay(unused);
    int32_t first = 0, last = 0;
    lib.APSGetSimDays(first, last);
    lib.APSSelectVariableName('l', encodeWindows1252(variableName));

    // Both end days count, so days 1..365 at 24 values a day give 365 * 24 = 8760. The product is
    // taken in 64 bits so that the check below sees it before it is narrowed.
    const long long size = static_cast<long long>(perDay) * (static_cast<long long>(last) - first + 1);
    if (size > std::numeric_limits<int32_t>::max() || size < std::numeric_limits<int32_t>::min())
        raise(ErrOverflow);
    if (size < 1) raise(ErrSubscript);
    VbArray<float> buffer(1, static_cast<int>(size));

    const int32_t count = lib.APSGetResults(first, last, buffer.data().data(), static_cast<int32_t>(size));
    st.apsValueCount = count;
    lib.APSCloseFile();

    if (count > 8760 && count % 8760 == 0) {
        const double perHour = perDay / 24.0;
        const int step = CInt(perHour);
        const int bound = CInt(count);
        const int inner = CInt(perHour - 1);
        VbArray<float> hourly(1, 8760);
        int k = 0;
        // A step of 0 would keep m at 1 and the loop below would not end.
        if (step <= 0) raise(ErrInvalidCall); // fewer than half a value per hour: no groups
        // With 48 values a day perHour is 2: readings of 1000 and 3000 W sum to 4000 and give 4000
        // * 3.414 / 2000 = 6.828 kBtu/h, the mean of the hour.
        for (int m = 1; m <= bound; m += step) {
            float sum = 0;
            for (int i = 0; i <= inner; ++i)
                sum = static_cast<float>(sum + buffer[m + i]);
            ++k;
            hourly[k] = static_cast<float>(static_cast<double>(sum) * 3.414 / (perHour * 1000));
        }
        st.apsValueCount = static_cast<int32_t>(count / perHour);
        return hourly;
    }
    // Converted in place; apsValueCount, not the array's bound, tells how many elements were
    // converted.
    if (count <= 8760) {
        for (int i = 1; i <= count; ++i)
            buffer[i] = static_cast<float>(static_cast<double>(buffer[i]) * 3.414 / 1000);
        return buffer;
    }
    showLoadsMessage(GetResourceText(11801));
    return std::nullopt;
}

} // namespace cvn
