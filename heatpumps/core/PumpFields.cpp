#include "heatpumps/core/PumpFields.h"

#include "heatpumps/core/PumpRecords.h"

#include <cstring>

namespace cvn {

namespace {

using F = PumpFigure;

constexpr PumpFigureField kDesignResultsPanel[] = {
    {"CATotalCapacityLabel", F::Capacity, 0}, {"CATotalCapacityLabel", F::Capacity, 1},
    {"CAPeakDemandLabel", F::Demand, 0},      {"CAPeakDemandLabel", F::Demand, 1},
    {"CAPumpCOPLabel", F::Efficiency, 0},     {"CAPumpCOPLabel", F::Efficiency, 1},
    {"CASystemCOPLabel", F::Efficiency, 0},   {"CASystemCOPLabel", F::Efficiency, 1},
    {"CAEnergyUsageLabel", F::Energy, 0},     {"CAEnergyUsageLabel", F::Energy, 1},
};

constexpr PumpFigureField kDesignReport[] = {
    {"TotalCapacityCoolingTextLabel", F::Capacity, 0, "CATotalCapacityLabel"},
    {"TotalCapacityHeatingTextLabel", F::Capacity, 1, "CATotalCapacityLabel"},
    {"PeakDemandCoolingTextLabel", F::Demand, 0, "CAPeakDemandLabel"},
    {"PeakDemandHeatingTextLabel", F::Demand, 1, "CAPeakDemandLabel"},
    {"PumpCOPCoolingTextLabel", F::Efficiency, 0, "CAPumpCOPLabel"},
    {"PumpCOPHeatingTextLabel", F::Efficiency, 1, "CAPumpCOPLabel"},
    {"SystemCOPCoolingTextLabel", F::Efficiency, 0, "CASystemCOPLabel"},
    {"SystemCOPHeatingTextLabel", F::Efficiency, 1, "CASystemCOPLabel"},
    {"AverageAnnualPowerCoolingLabel", F::Energy, 0, "CAEnergyUsageLabel"},
    {"AverageAnnualPowerHeatingLabel", F::Energy, 1, "CAEnergyUsageLabel"},
};

constexpr PumpFigureField kZonePump[] = {
    {"Capacity Cool", F::Capacity, 0},  {"Capacity Heat", F::Capacity, 1},  {"Watts Cool", F::Power, 0},
    {"Watts Heat", F::Power, 1},        {"COP Cool", F::Efficiency, 0},     {"COP Heat", F::Efficiency, 1},
    {"PLF Cool", F::PartLoadFactor, 0}, {"PLF Heat", F::PartLoadFactor, 1},
};

constexpr PumpFigureField kZoneSummary[] = {
    {"totalCapacity", F::Capacity, 0}, {"totalCapacity", F::Capacity, 1}, {"peakDemand", F::Demand, 0},
    {"peakDemand", F::Demand, 1},      {"summaryCOP", F::Efficiency, 0},  {"summaryCOP", F::Efficiency, 1},
};

constexpr PumpFigureField kTimeStepResultFile[] = {
    {"Power", F::Energy, 2},
    {"Cooling Power", F::Energy, 0},
    {"Heating Power", F::Energy, 1},
};

constexpr PumpFigureField kFinanceImport[] = {
    {"installedCapacity", F::Capacity, 0},
    {"installedCapacity", F::Capacity, 1},
    {"unitEfficiency", F::Efficiency, 0},
    {"unitEfficiency", F::Efficiency, 1},
};

constexpr PumpFigureField kApsDataFile[] = {
    {"Power-Heating", F::Energy, 1},
    {"Power-Cooling", F::Energy, 0},
    {"Heating COP", F::Efficiency, 1},
    {"Cooling COP", F::Efficiency, 0},
};

} // namespace

std::span<const PumpFigureField> pumpFields(PumpFieldReader reader) {
    switch (reader) {
    case PumpFieldReader::DesignResultsPanel:
        return kDesignResultsPanel;
    case PumpFieldReader::DesignReport:
        return kDesignReport;
    case PumpFieldReader::ZonePump:
        return kZonePump;
    case PumpFieldReader::ZoneSummary:
        return kZoneSummary;
    case PumpFieldReader::TimeStepResultFile:
        return kTimeStepResultFile;
    case PumpFieldReader::FinanceImport:
        return kFinanceImport;
    case PumpFieldReader::ApsDataFile:
        return kApsDataFile;
    }
    return {};
}

const PumpFigureField* findPumpField(PumpFieldReader reader, const char* name, int mode) {
    for (const PumpFigureField& f : pumpFields(reader))
        if ((mode < 0 || f.mode == mode) && std::strcmp(f.name, name) == 0) return &f;
    return nullptr;
}

double zonePumpFigure(const MiniPump& units, const PumpFigureField& field) {
    const int m = field.mode == 1 ? 1 : 0;
    switch (field.figure) {
    case PumpFigure::Capacity:
        return units.capacity[m];
    case PumpFigure::Power:
    case PumpFigure::Demand:
        return units.watts[m];
    case PumpFigure::Efficiency:
        return units.efficiency[m];
    case PumpFigure::PartLoadFactor:
        return units.plf[m];
    case PumpFigure::Energy:
        break;
    }
    return 0.0;
}

} // namespace cvn
