#pragma once
// The standard horizontal design of the tests: two zones with their heat
// pumps, four trenches 20 ft apart and 6 ft deep with two stacked pipes each,
// in an average soil. Its heating inlet of 35 F leaves the heat pumps near
// 29 F, so its loop carries an antifreeze (propylene glycol protected to
// 5 F); the sizing reads the density and specific heat given here.
#include "engineering/core/PipeResistance.h"
#include "horizontal/core/HorizontalCalculation.h"
#include "loads/core/Zone.h"

#include <QString>
#include <cmath>
#include <map>

namespace cvn::hz::test {

using cvn::hz::HorizontalDesign;

// Zone gains per block (kBtu/h), days per week, full-load hours, heat pump
// capacity (kBtu/h) and power (kW) per mode.
struct ZoneData {
    double cool[4], heat[4], days, hours[2], capacity[2], watts[2];
};

inline void setZones(HorizontalDesign& d, std::initializer_list<ZoneData> zones) {
    d.ZoneList.clear();
    for (const ZoneData& zd : zones) {
        auto z = cvn::newZoneWithPump();
        for (int b = 0; b < 4; ++b) {
            z->setGains(b, 0, zd.cool[b]);
            z->setGains(b, 1, zd.heat[b]);
        }
        z->setDays(zd.days);
        for (int m = 0; m < 2; ++m) {
            z->setHours(m, zd.hours[m]);
            z->pump()->capacity[m] = zd.capacity[m];
            z->pump()->watts[m] = zd.watts[m];
        }
        d.ZoneList.push_back(z);
    }
    d.zoneNumber = static_cast<int>(d.ZoneList.size());
}

inline HorizontalDesign standardDesign() {
    HorizontalDesign d;
    setZones(d, {
                    {{30, 40, 35, 10}, {20, 15, 18, 25}, 5, {1000, 800}, {48, 36}, {3.5, 3.0}},
                    {{12, 18, 24, 6}, {10, 8, 9, 14}, 7, {1200, 900}, {24, 18}, {2.0, 1.6}},
                });
    d.inletTemp = {90, 35};
    d.flowRate = 3.0;
    d.fluidDensity = 62.4;
    d.specificHeat = 1.0;
    d.fluidType = 4;
    d.fluidName = QStringLiteral("Propylene Glycol");
    d.percentAntifreeze = 32;
    d.freezingTemp = 5;
    d.groundTemperature = 55;
    d.soilConductivity = 0.75;
    d.soilDiffusivity = 0.62;
    d.airTemperatureSwing = 23;
    d.extremeDay = {225, 34};
    d.pipeDiameter = {1.315, 1.029};
    d.configuration = 2;
    d.pipeResistance = cvn::modCalculations::CalculatePipeResistance(2, 0, 0, 1.315, 1.029);
    d.configurationType = cvn::hz::OneColumn;
    d.pipeNumber = 2;
    d.trenchNumber = 4;
    d.trenchDimension = {20, 6, 8};
    d.pipeSeparation = {12, 12};
    d.numberOfYears = 10;
    d.fixedAreaDimensions = {80, 300};
    return d;
}

// English texts of the resource ids the engine uses; other ids show as their number.
inline QString englishText(int id) {
    static const std::map<int, QString> texts = {
        {2814, "Not linked or no load information entered."},
        {584, "Design loads exceed residential load limit."},
        {585,
         "The design loads are approaching those of a commercial system and may warrant a commercial-grade "
         "loads analysis."},
        {9049, "Calculation Failed: Results do not converge.  Please modify design and recalculate."},
        {3306, "m"},
        {3307, "ft"},
        {3514, "m^2"},
        {3515, "ft^2"},
        {5006, "Total Trench Length"},
        {14434, "Total Area"},
        {12855, "Optional Hybrid System: "},
        {9000, "On"},
        {9001, "Off"},
        {16150, "The thermal conductivity must be greater than zero."},
        {16151, "The soil thermal diffusivity must be greater than zero."},
        {16152, "The prediction time must be greater than zero."},
        {16153, "The pipe's outer diameter must be greater than its inner diameter."},
        {16154, "The system flow is zero."},
        {16155, "The fluid density and specific heat must be greater than zero."},
        {16180, "The energy slab needs at least one pipe line."},
        {16181, "The energy slab's pipe spacing must be greater than zero."},
        {16182, "Each trench needs at least one pipe."},
        {16183, "The field area holds no trench at this trench separation."},
        {16184, "The design needs at least one trench."},
        {16185, "The slinky loop pitch must be greater than zero."},
        {16186, "The field length must be greater than zero."},
    };
    const auto it = texts.find(id);
    return it != texts.end() ? it->second : QString::number(id);
}

// Cylinder-source G factor written out again for the checks.
inline double gFactor(double fo) {
    if (fo <= 0) return 0.13;
    const double g = fo < 10 ? (std::log10(fo) + 0.89947) / 7.09472 : (std::log10(fo) + 0.45247) / 5.60998;
    return g < 0 ? 0 : g;
}

// E1(x) by numerical integration of exp(-t)/t from x (a second method beside
// the library's rational approximations).
inline double expIntegral(double x) {
    // substitute t = x e^u: E1(x) = integral over u from 0 to inf of exp(-x e^u) du
    double sum = 0;
    const double h = 1e-4;
    for (double u = 0; u < 40; u += h) {
        const double f0 = std::exp(-x * std::exp(u)), f1 = std::exp(-x * std::exp(u + h));
        sum += (f0 + f1) * h / 2;
        if (f1 < 1e-18) break;
    }
    return sum;
}

} // namespace cvn::hz::test
