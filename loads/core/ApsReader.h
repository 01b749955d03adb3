#pragma once
// Hourly loads from IES APS results files. The files are read through the
// IES results library, which exists only for Windows: the library is reached
// through the ApsLibrary interface, whose default implementation answers that
// the format cannot be read on this system.

#include "common/core/VbArray.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>

namespace cvn {

// The calls of the IES results library, in the order the reader makes them.
class ApsLibrary {
public:
    virtual ~ApsLibrary() = default;
    // Opens the results file (8-bit path); mode holds 129.
    virtual int32_t APSOpenFile(const QByteArray& path, int32_t& mode) = 0;
    // Returns the number of stored values per simulated day.
    virtual int32_t APSGetResultsPerDay(int32_t& unused) = 0;
    // Sets the first and the last simulated day.
    virtual int32_t APSGetSimDays(int32_t& first, int32_t& last) = 0;
    // Selects a variable by kind ('l') and name ("chillers load").
    virtual int32_t APSSelectVariableName(char kind, const QByteArray& name) = 0;
    // Writes the values (watts) of the selected variable for days first..last
    // into buffer, which holds bufferSize values; returns how many it wrote.
    virtual int32_t APSGetResults(int32_t first, int32_t last, float* buffer, int32_t bufferSize) = 0;
    virtual void APSCloseFile() = 0;
};

// The default library: every file fails to open with error 48 and a
// description saying that IES APS files cannot be read on this system.
class UnavailableApsLibrary : public ApsLibrary {
public:
    int32_t APSOpenFile(const QByteArray& path, int32_t& mode) override;
    int32_t APSGetResultsPerDay(int32_t& unused) override;
    int32_t APSGetSimDays(int32_t& first, int32_t& last) override;
    int32_t APSSelectVariableName(char kind, const QByteArray& name) override;
    int32_t APSGetResults(int32_t first, int32_t last, float* buffer, int32_t bufferSize) override;
    void APSCloseFile() override;
};

// The library the reader uses; null restores the default.
void setApsLibrary(std::shared_ptr<ApsLibrary> library);
ApsLibrary& apsLibrary();

// Module state shared by the reader and its two callers.
struct ApsState {
    QString apsFileName;                           // full path, or a bare name in the hourly data folder
    bool apsNameInHourlyFolder = false;            // apsFileName is a name in the hourly data folder
    int32_t apsValueCount = 0;                     // number of values of the last result
    std::optional<VbArray<float>> apsChillersLoad; // index from 1
    std::optional<VbArray<float>> apsBoilersLoad;  // index from 1
};
ApsState& apsState();

// Reads every stored value of a variable, averages sub-hourly values to hours
// and converts watts to kBtu/h (x 3.414 / 1000). Returns the hourly values
// indexed from 1 or, when the count is above 8760 and no multiple of 8760,
// shows message 11801 and returns nothing. Sets apsValueCount. Errors
// (library failures, overflow of the 16-bit counts, indexes out of range)
// reach the caller.
std::optional<VbArray<float>> ReadAPSHourlyVariable(const QString& variableName);

} // namespace cvn
