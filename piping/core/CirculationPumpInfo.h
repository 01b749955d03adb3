#pragma once
// One circulation pump of the piping network: its name, the unit it is
// linked to (by node key), its powers and the flow and head it must deliver.

#include "common/core/VbError.h"

#include <QString>
#include <array>
#include <memory>

namespace cvn::piping {

// Pump-curve coefficients (i 0..3, j 0..1); an index outside raises error 9.
class PumpCoefficients {
public:
    double& operator()(int i, int j) { return m_values[index(i, j)]; }
    double operator()(int i, int j) const { return m_values[index(i, j)]; }
    bool operator==(const PumpCoefficients&) const = default;

private:
    static size_t index(int i, int j) {
        if (i < 0 || i > 3 || j < 0 || j > 1) raise(ErrSubscript);
        return static_cast<size_t>(j * 4 + i);
    }
    std::array<double, 8> m_values{};
};

struct CirculationPumpInfo {
    QString name;
    QString associationKey;         // key of the linked unit; empty when unlinked
    QString associatedName;         // name of the linked unit; empty when unlinked
    double inputPower = 0;          // kW: pumpPower / (pumpMotorEfficiency / 100), 0 at efficiency 0
    double pumpPower = 0;           // kW
    double pumpMotorEfficiency = 0; // percent
    double flowRate = 0;            // gpm, flow of pipe 0 of the linked unit
    double pressureDrop = 0;        // ft of head, branch total of the linked unit
    PumpCoefficients coefficients;

    bool operator==(const CirculationPumpInfo&) const = default;
};

using CirculationPumpPtr = std::shared_ptr<CirculationPumpInfo>;

} // namespace cvn::piping
