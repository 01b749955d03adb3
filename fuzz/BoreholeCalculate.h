#pragma once
// What the borehole targets share: the design window and its Average Block
// Loads window as far as Calculate asks them, a block of loads, and the
// Calculate (design day) the window runs on a design that was read, saved
// and opened again.
#include "borehole/core/BoreholeCalculation.h"
#include "borehole/core/BoreholeDesignFile.h"
#include "borehole/core/BoreholeInputRules.h"
#include "borehole/core/PatternLayout.h"
#include "borehole/tests/QuietCalculationView.h"
#include "common/core/VbError.h"
#include "designframe/core/LinkedLoads.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/LineMutation.h"
#include "loads/core/LoadsModel.h"
#include "loads/core/Zone.h"

#include <QDir>

#include <cmath>

namespace cvn::fuzz::borehole {

// The window and its Average Block Loads window, as far as Calculate asks them.
struct Host : bh::CalculationHost {
    LoadsModel block;
    QStringList messages;
    Host() {
        block.data.ReDimZoneList(0);
        block.data.ZoneList[0] = newZoneWithPump();
        block.data.zoneNumber = 1;
    }
    int message(const QString& t, int) override {
        messages << t;
        return 7; // No
    }
    void animateLinkLights(int) override {}
    void processEvents() override {}
    bool zoneManagerOpen() const override { return false; }
    bool averageBlockOpen() const override { return true; }
    void transferLoadsVariablesIn() override {}
    void sendInletTemperatures(double, double) override {}
    LoadsModel* averageBlockLoads() override { return &block; }
    QString workingZoneFile() override { return QStringLiteral("block.zon"); }
    CalcStatus recalculateBoreholeResistance() override { return {}; }
    void refreshFluidAndPatternPages() override {}
    void checkHeatPumpInletRange() override {}
    void writeEnergyPlusFile() override {}
    void setExportApsEnabled(bool) override {}
    bool stripGraphButtonVisible() const override { return false; }
    QString documentsFolder() const override { return fuzz::documentsFolder(); }
};

using View = test::QuietCalculationView;

// One zone of loads: gains per block of 60, 80, 70, 20 kBtu/h cooling and
// 40, 30, 35, 50 heating, 5 days a week, a heat pump of 96 / 72 kBtu/h.
inline void linkLoads(BoreholeDesign& d) {
    d.linkType = QStringLiteral("frmAvgBlock");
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

// Every input's rule ends, for the line-aware mutation.
inline void addRuleEnds() {
    static const bool added = [] {
        for (const BhInput input : everyInput<BhInput>())
            fuzz::addRuleEnds(boreholeRule(input));
        return true;
    }();
    (void)added;
}

// Opens the written file again: its lines are those saved. Stops the
// process naming the first line that differs, or the refusal. With
// loadsFrom, the reopened design takes that design's loads back, as a
// window takes them from the zone file it names.
inline void sameFile(const QString& path, const QStringList& lines, const char* what,
                     const BoreholeDesign* loadsFrom = nullptr) {
    BoreholeDesign reopened;
    const DesignFileResult r = readBoreholeDesignFile(path, reopened, fuzz::documentsFolder());
    if (!r.ok) fuzz::broken(qPrintable(QString::fromUtf8(what) + QStringLiteral(": ") + r.message));
    if (loadsFrom) takeCarriedLoads(reopened, *loadsFrom);
    const QString difference = fuzz::firstDifference(lines, boreholeDesignFileLines(reopened));
    if (!difference.isEmpty())
        fuzz::broken(qPrintable(QString::fromUtf8(what) + QStringLiteral(", ") + difference));
}

// Calculate (design day) with a block of loads, the bore count as the
// pattern page forms it from the rows (a grid file gives its own), on a
// field of at most 400 bores. A
// completed run marks the engine reached and its results save to a file
// that opens again the same; a stopped one leaves a message.
inline void calculateDesignDay(BoreholeDesign& d) {
    const QString again = QDir(fuzz::documentsFolder()).filePath(QStringLiteral("Again.cvn"));
    linkLoads(d);
    if (d.useExternalGrid == 0) {
        try {
            d.numberOfBoreholes = rectangularBoreCount(d.patternRows[0], d.patternRows[1]);
        } catch (const VbError&) {
        }
    }
    // Every pair of bores is summed: a field of thousands of bores takes
    // seconds, as it does in the window, past a run's time limit in the
    // sanitizer build; the fuzzer's fields stop at 400 bores, as the grid
    // file target's layouts do.
    if (d.numberOfBoreholes > 400) return;
    Host host;
    View view;
    const ResultsState stateBefore = resultsStateOf(d);
    bh::BoreholeCalculation calc(d, host, view);
    try {
        calc.calculate(0);
    } catch (const VbError& e) {
        fuzz::broken(qPrintable(QStringLiteral("an error escaped Calculate: ") + e.messageText()));
    }
    if (calc.lastRunCompleted()) {
        fuzz::engineRan();
        if (!(resultsStateOf(d) == ResultsState::Current))
            fuzz::broken("a completed run left the results not current");
        for (int m = 0; m < 2; ++m) {
            const double l = d.results.value().totalLength[m];
            if (!std::isfinite(l) || l < 0) fuzz::broken("a completed run shows a length that is no length");
        }
        // Saved with its results as the window saves it (with the digest of
        // the loads it holds), the written file opens again the same.
        BoreholeDesign saving = d;
        saving.loadsDigest = loadsDigest(d, boreholeLoadsRules(d));
        const QStringList calculated = boreholeDesignFileLines(saving);
        const DesignFileResult saved = writeBoreholeDesignFile(again, saving);
        if (!saved.ok)
            fuzz::broken(qPrintable(QStringLiteral("a calculated design cannot be saved: ") + saved.message));
        sameFile(again, calculated, "a calculated design file does not open again the same", &d);
    } else {
        if (host.messages.isEmpty()) fuzz::broken("a run that stopped without a message");
        if (resultsStateOf(d) != stateBefore) fuzz::broken("a stopped run changed the state of the results");
    }
}

} // namespace cvn::fuzz::borehole
