#pragma once
// Records of the heat-pump catalogue and of the heat pump chosen for a zone.
//
// Every record is a plain value with public members. Arrays have fixed bounds
// (cvn::VbArray): an index outside them, negative ones included, raises error
// 9 and nothing is read or stored. Two-index members are nested arrays indexed
// [first][second], e.g. coefficients.capacity[i][mode] and
// pump.ewt[p].flowRate[k].HeatMode[mode].capacity.
//
// All values are US customary: °F, source flow gpm, load-side flow cfm
// (water-to-air) or gpm (water-to-water), capacity kBtu/h, power kW, pressure
// drop ft of head. Mode 0 is cooling, 1 heating.
//
// Child records are held by value, so a record is never missing: the spare
// slots (ewt 6, eat 5, elf 5, flowRate 3, HeatMode 2) hold records of zeros.

#include "common/core/VbArray.h"

#include <QDate>
#include <QString>
#include <cstdint>

namespace cvn {

// A checked two-index table of doubles, every element 0.
inline VbArray<VbArray<double>> doubleTable(int upper1, int upper2) {
    VbArray<VbArray<double>> t(0, upper1);
    for (auto& row : t)
        row.redim(0, upper2);
    return t;
}

// The zero date of a new record (the date a zero date value stands for).
inline QDate zeroDate() {
    return QDate(1899, 12, 30);
}

// Fitted performance coefficients of one model. Coefficient i multiplies the
// i-th power of the variable; all tables are [i][mode], i 0..3, mode 0..1.
struct coefficients {
    // Made, copied and destroyed in PumpRecords.cpp: every source that copies one
    // would otherwise compile the whole tree of arrays again.
    coefficients();
    coefficients(const coefficients&);
    coefficients(coefficients&&) = default;
    coefficients& operator=(const coefficients&);
    coefficients& operator=(coefficients&&) = default;
    ~coefficients();

    // power correction factor, cubic in the load-side entering temperature (°F)
    VbArray<VbArray<double>> wattsCorrection = doubleTable(3, 1);
    // capacity correction factor, cubic in the load-side entering temperature (°F)
    VbArray<VbArray<double>> capacityCorrection = doubleTable(3, 1);
    // power correction factor, cubic in the load-side flow in percent of nominal
    VbArray<VbArray<double>> wattsFlowCorrection = doubleTable(3, 1);
    // capacity correction factor, cubic in the load-side flow in percent of nominal
    VbArray<VbArray<double>> capacityFlowCorrection = doubleTable(3, 1);
    // power (kW), quadratic in the source entering water temperature; i = 3 is spare
    VbArray<VbArray<double>> watts = doubleTable(3, 1);
    // capacity (kBtu/h), quadratic in the source entering water temperature; i = 3 is spare
    VbArray<VbArray<double>> capacity = doubleTable(3, 1);

    bool operator==(const cvn::coefficients&) const = default;
};

// One rating: capacity (cooling in mode 0, heating in mode 1) and power.
struct HeatMode {
    double watts = 0;    // kW
    double capacity = 0; // kBtu/h

    bool operator==(const cvn::HeatMode&) const = default;
};

// One rated source flow of a rating point: HeatMode[mode], mode 0..2 (2 spare).
struct flowRate {
    VbArray<cvn::HeatMode> HeatMode{0, 2};
    double flowRate = 0; // gpm

    bool operator==(const cvn::flowRate&) const = default;
};

// One source entering-water-temperature rating point: flowRate[k], k 0..3;
// k 0 and 1 are the two rated flows, k 2 is stored in the series file, k 3 spare.
struct ewt {
    VbArray<cvn::flowRate> flowRate{0, 3};
    double temperature = 0; // °F

    bool operator==(const cvn::ewt&) const = default;
};

// One load-side entering temperature correction point, per mode 0..2.
struct eat {
    VbArray<double> temperature{0, 2};        // °F
    VbArray<double> capacityCorrection{0, 2}; // factor, 1 = as rated
    VbArray<double> wattsCorrection{0, 2};    // factor, 1 = as rated

    bool operator==(const cvn::eat&) const = default;
};

// One load-side flow correction point: factors per mode 0..2, percent per mode 0..1.
struct elf {
    VbArray<double> capacityCorrection{0, 2};
    VbArray<double> wattsCorrection{0, 2};
    VbArray<double> percent{0, 1}; // percent of nominalFlow

    bool operator==(const cvn::elf&) const = default;
};

// The manufacturer of a series.
struct PumpManufacturerInfo {
    QString mfgName;
    QString addressLine1; // street
    QString addressLine2; // city, state and zip
    QString country;
    QString phone;

    bool operator==(const cvn::PumpManufacturerInfo&) const = default;
};

// One series of a manufacturer.
struct PumpSeriesInfo {
    QString seriesName;
    QString FileName;               // series file name without ".hpd"
    QDate currentDate = zeroDate(); // entry date, no time of day

    bool operator==(const cvn::PumpSeriesInfo&) const = default;
};

// One heat pump model of the catalogue.
struct pump {
    // Made, copied and destroyed in PumpRecords.cpp: every source that copies one
    // would otherwise compile the whole tree of arrays again.
    pump();
    pump(const pump&);
    pump(pump&&) = default;
    pump& operator=(const pump&);
    pump& operator=(pump&&) = default;
    ~pump();

    double nominalFlow = 0; // cfm (water-to-air) or gpm (water-to-water); 0 = no load-flow correction
    cvn::coefficients coefficients;
    cvn::PumpManufacturerInfo mfgInfo;
    cvn::PumpSeriesInfo seriesInfo;
    VbArray<cvn::eat> eat{0, 5}; // points 0..4 used
    VbArray<cvn::elf> elf{0, 5}; // points 0..4 used
    VbArray<cvn::ewt> ewt{0, 6}; // points 0..2 heating, 3..5 cooling, 6 spare
    // flow factor [kind][mode]: kind 0 capacity, 1 power; rating at the second
    // rated flow over the rating at the first (1.0: no change with source flow)
    VbArray<VbArray<double>> flowCf = doubleTable(1, 1);
    int16_t pumpType = 0; // 0 water-to-air, 1 water-to-water
    QString name;
    VbArray<double> recommendedFlow{0, 1};         // gpm: 0 recommended, 1 minimum
    VbArray<double> recommendedPressureDrop{0, 1}; // ft of head: 0 at recommended, 1 at minimum flow

    bool operator==(const cvn::pump&) const = default;
};

// One manufacturer of the catalogue index with its series (at most 101).
struct PumpList {
    cvn::PumpManufacturerInfo mfgInfo;
    VbArray<cvn::PumpSeriesInfo> seriesInfo{0, 100}; // entries 0..seriesCount-1 filled
    int16_t seriesCount = 0;

    bool operator==(const cvn::PumpList&) const = default;
};

// The heat pump chosen for one zone and its performance at the zone's design
// conditions (all units of the zone together). Mode arrays 0..2, 2 spare.
struct MiniPump {
    int16_t customPump = 0; // 1 typed by hand, 0 taken from the catalogue
    int16_t number = 0;     // number of units
    // Nominal load-side flow, a whole number (cfm or gpm). Copy a catalogue
    // pump's nominalFlow with cvn::CInt (halves to even, error 6 outside 16 bits).
    int16_t nominalFlow = 0;
    int16_t pumpType = 0; // 0 water-to-air, 1 water-to-water
    QString name;
    QString mfgName;
    QString seriesName;
    VbArray<double> efficiency{0, 2}; // COP: capacity / (watts * 3.412)
    VbArray<double> watts{0, 2};      // kW
    VbArray<double> capacity{0, 2};   // kBtu/h
    VbArray<double> flowRate{0, 2};   // source flow, gpm
    VbArray<double> plf{0, 2};        // part-load factor: peak design-day load / capacity
    VbArray<double> elt{0, 2};        // load-side entering temperature of the rating (°F)
    VbArray<double> elf{0, 2};        // load-side flow of the rating (cfm or gpm)

    bool operator==(const cvn::MiniPump&) const = default;
};

// Replace target with a complete pump of the given type holding the default
// rating and correction points: source points 35, 50, 70, 75, 85, 95 °F,
// load-side temperature points by type, flow points 80..120 %, every
// correction factor 1, ratings and coefficients 0, flow factors 1, dated today.
void NewDefaultPump(pump& target, int16_t pumpType);

} // namespace cvn
