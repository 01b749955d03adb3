#pragma once
// The borehole tests' standard design, shared by the core and the window
// tests: one Average Block zone with its heat pump on a 3 x 3 field of 6 in.
// bores 20 ft apart, in a soil of 1.2 Btu/(h ft °F) at 55 °F, with a fluid
// of water's density and specific heat at 3 gpm per ton entering at 90 °F
// (cooling) and 35 °F (heating). The heating side leaves its heat pump near
// 29 °F, so the fluid is named propylene glycol protected to 5 °F (32 % by
// weight); the sizing reads only its density and specific heat. Also the
// shipped sample heat pump catalogue, installed as the program's data.
#include "borehole/core/BoreholeDesign.h"
#include "borehole/core/QuendraRun.h"
#include "common/core/Folders.h"
#include "loads/core/LoadsModel.h"
#include "loads/core/Zone.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace cvn::test {

// The one zone: design-day gains per block of 60, 80, 70, 20 kBtu/h cooling
// and 40, 30, 35, 50 kBtu/h heating, 5 days a week, 1000 cooling and 800
// heating full-load hours, a heat pump of 96 / 72 kBtu/h drawing 7 / 6 kW.
inline void addBlockZone(BoreholeDesign& d) {
    d.ReDimZoneList(1);
    d.zoneNumber = 1;
    auto z = newZoneWithPump();
    const double cool[4] = {60, 80, 70, 20}, heat[4] = {40, 30, 35, 50};
    for (int b = 0; b < 4; ++b) {
        z->setGains(b, 0, cool[b]);
        z->setGains(b, 1, heat[b]);
    }
    z->setDays(5);
    z->setHours(0, 1000);
    z->setHours(1, 800);
    z->pump()->capacity[0] = 96;
    z->pump()->capacity[1] = 72;
    z->pump()->watts[0] = 7;
    z->pump()->watts[1] = 6;
    d.ZoneList[0] = z;
}

// The standard fluid, soil and field around whatever zones the design holds,
// over 10 years.
inline void standardField(BoreholeDesign& d) {
    d.flowRate = 3.0;
    d.inletTemp = {90, 35};
    d.fluidDensity = 62.4;
    d.specificHeat = 1.0;
    d.fluidType = 4;
    d.fluidName = QStringLiteral("Propylene Glycol");
    d.percentAntifreeze = 32;
    d.byWeightOn = true;
    d.freezingTemp = 5;
    d.boreholeResistance = 0.2;
    d.parallelLoop = 1;
    d.groundTemp = 55;
    d.boreholeDiameter = 6;
    d.numberOfYears = 10;
    d.soilDiffusivity = 0.75;
    d.soilConductivity = 1.2;
    d.patternRows = {3, 3};
    d.numberOfBoreholes = 9;
    d.separationDistance = 20;
    d.diffusionLimit = 30;
}

// One soil layer of clay, 100 ft thick (conductivity 0.8, diffusivity 0.5),
// chosen.
inline void oneClayLayer(BoreholeDesign& d) {
    BoreholeDesign::SoilLayer layer;
    layer.ID = 1;
    layer.name = QStringLiteral("Clay");
    layer.thickness = 100;
    layer.soilType.thermalConductivity = 0.8;
    layer.soilType.thermalDiffusivity = 0.5;
    d.soilLayers = {layer};
    d.soilLayerCount = 1;
    d.selectedSoilLayer = 0;
}

// The standard zone in the standard field, its g-function still to be worked out.
inline void standardBlockDesign(BoreholeDesign& d) {
    addBlockZone(d);
    standardField(d);
    d.gFunctionStale = true;
}

// The Average Block Loads window's loads as a linked design reads them: one
// block zone with hourly data and annual totals of 1 kBtu per mode, no
// peaks and no pump.
inline void fillBlockLoads(LoadsModel& block) {
    block.data.ReDimZoneList(0);
    block.data.ZoneList[0] = newZoneWithPump();
    block.data.zoneNumber = 1;
    block.data.includesHourlyData = true;
    block.blockZone()->setTotalLoads(0, 0, 1);
    block.blockZone()->setTotalLoads(0, 1, 1);
}

// The catalogue holds p as the block zone's pump, and the zone is selected.
inline void setBlockCataloguePump(LoadsModel& block, pump p) {
    p.name = QStringLiteral("Block unit");
    p.seriesInfo.seriesName = QStringLiteral("Block series");
    block.catalogue.ReDimPreservePumpList(1, 0);
    block.catalogue.PumpList(0, 0) = p;
    block.catalogue.setSize(0, 1);
    block.blockZone()->pump()->name = p.name;
    block.blockZone()->pump()->seriesName = p.seriesInfo.seriesName;
    block.blockZone()->pump()->customPump = 0;
    block.blockZone()->pump()->number = 1;
    block.selectedZones = {0};
}

// A catalogue heat pump whose curves the coaxial simulators take. Heating:
// 20 + 0.3 F kBtu/h for 2 kW; cooling: 40 - 0.1 F kBtu/h for 2.5 + 0.01 F kW.
// Its ratings are what the curves give at the rated 35, 50 and 70 F
// (heating) and 75, 85 and 95 F (cooling) entering water, at the rated
// source flows of 3 and 12 gpm alike, with no load-side correction.
inline pump coaxialSimulatorPump() {
    pump p;
    NewDefaultPump(p, 0);
    for (int pt = 0; pt < 6; ++pt) {
        const double t = p.ewt[pt].temperature;
        for (int k = 0; k < 2; ++k) {
            p.ewt[pt].flowRate[k].flowRate = k == 0 ? 3 : 12;
            const int mode = pt < 3 ? 1 : 0;
            HeatMode& h = p.ewt[pt].flowRate[k].HeatMode[mode];
            h.capacity = mode == 1 ? 20 + 0.3 * t : 40 - 0.1 * t;
            h.watts = mode == 1 ? 2 : 2.5 + 0.01 * t;
        }
    }
    p.coefficients.capacity[0][1] = 20;
    p.coefficients.capacity[1][1] = 0.3;
    p.coefficients.watts[0][1] = 2;
    p.coefficients.capacity[0][0] = 40;
    p.coefficients.capacity[1][0] = -0.1;
    p.coefficients.watts[0][0] = 2.5;
    p.coefficients.watts[1][0] = 0.01;
    return p;
}

// The real coaxial simulators of this build, put where the window starts them.
inline void installBuiltSimulators(const QString& documents) {
    const bh::QuendraPaths p = bh::quendraPaths(documents, 0);
    QDir().mkpath(p.binFolder);
    for (const char* name : {"simQuendraCVN_false", "simQuendraCVN_true"}) {
        const QString from = QStringLiteral(CORVANE_BINARY_DIR "/quendra-bin/") + QLatin1String(name);
        ASSERT_TRUE(QFile::copy(from, QDir(p.binFolder).filePath(QLatin1String(name)))) << from.toStdString();
    }
}

// The shipped sample heat pump catalogue copied into the application-data
// folder, where the loads windows read it.
inline void installSampleCatalogue() {
    const QDir from(QStringLiteral(CORVANE_SOURCE_DIR "/heatpumps/catalogue/pumps"));
    const QString to = QDir(appDataPath()).filePath(QStringLiteral("pumps"));
    QDir(to).removeRecursively();
    QDir().mkpath(to);
    for (const QString& f : from.entryList(QDir::Files))
        ASSERT_TRUE(QFile::copy(from.filePath(f), QDir(to).filePath(f))) << f.toStdString();
}

// The coaxial bore of the bore page's "Manual" source: an inner pipe of
// 1.66 / 1.35 in in an outer pipe of 4.5 / 4.0 in, in a 6 in bore, its
// resistance worked out at the flow per bore (no automatic flow).
inline void makePlainCoaxial(BoreholeDesign& d) {
    d.configuration = 3;
    d.coaxialSourceMode = 0;
    d.borePipeDiameter = {{{1.66, 1.35}, {4.5, 4.0}}};
    d.boreholeDiameter = 6;
    d.groutConductivity = 1.0;
    d.viscosity = 3.73849e-05; // water at 32 F, as the fluid tables give it
    d.designTemp = 32;
    d.chkAutoAdjustFlow = 0;
    d.boreFlowRate = 3;
    d.fixedBoreLength = 300;
}

// The energy pile of the new design (1 m across, a 130 mm wall) around a
// single U-tube.
inline void makeEnergyPile(BoreholeDesign& d) {
    d.energyPileMode = true;
    d.pileSizeIndex = 0;
    d.pileDimension = {39.37007874, 5.1181102362};
    d.cementConductivity = 1.1555784;
}

} // namespace cvn::test
