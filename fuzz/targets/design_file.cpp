// Borehole design files (.cvn): a file is refused or read whole; a design
// that is read holds only values the window's boxes accept, the results
// panel can form its texts from it in both unit systems, and a save of it
// reads back to the same lines. Linked to a block of loads, its Calculate
// (design day) ends with finite, non-negative lengths or a message, and
// nothing escapes it.
#include "borehole/core/BoreholeCalculation.h"
#include "borehole/core/BoreholeDesignFile.h"
#include "borehole/core/BoreholeInputRules.h"
#include "borehole/core/ResultsDisplay.h"
#include "common/core/VbError.h"
#include "designframe/core/LoadsDigestLine.h"
#include "fuzz/FuzzSupport.h"
#include "loads/core/LoadsModel.h"
#include "loads/core/Zone.h"

#include <QDir>

#include <cmath>

using namespace cvn;

namespace {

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

struct View : bh::CalculationView {
    bool metric() const override { return false; }
    void setResultsCaptions() override {}
    void showResults() override {}
    void markCalculationStale() override {}
    void highlightControllingSide(int) override {}
    void highlightFixedLengthResults() override {}
    void clearCalculationStale() override {}
    void hidePreviousTimeStepResults() override {}
    void resetLoadBalanceControls() override {}
    void arrangeTimeStepButtons(bool, bool, bool) override {}
    void colourTimeStepResults() override {}
    void showGraphButton() override {}
    void setProcessing(bool) override {}
    void setProgress(int, bool, double) override {}
    void setProgressCaption(const QString&) override {}
    void setCancelVisible(bool) override {}
    void setInletBoxes(double, double) override {}
    void setAnnualEnergy(double, double) override {}
    void copyBoreholeNumberCaption() override {}
    bool quendraInputBoxTicked() const override { return false; }
    void setBusy(bool) override {}
    void setDesignMethod(int) override {}
    void showComparison() override {}
};

// One zone of loads: gains per block of 60, 80, 70, 20 kBtu/h cooling and
// 40, 30, 35, 50 heating, 5 days a week, a heat pump of 96 / 72 kBtu/h.
void linkLoads(BoreholeDesign& d) {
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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    BoreholeDesign d;
    const BoreholeDesign before = d;
    const DesignFileResult r = readBoreholeDesignFile(
        fuzz::inputFile(data, size, QStringLiteral("House.cvn")), d, fuzz::documentsFolder());
    if (!r.ok) {
        if (r.message.isEmpty()) fuzz::broken("a refusal without a message");
        if (d.flowRate != before.flowRate || d.project.projectName != before.project.projectName)
            fuzz::broken("a refused file changed the design");
        return 0;
    }
    // Every value its input's rule takes.
    for (int m = 0; m < 2; ++m) {
        const bool sound =
            boreholeRule(m == 0 ? BhInput::CoolingInlet : BhInput::HeatingInlet).accepts(d.inletTemp[m]) &&
            boreholeRule(BhInput::OutletTemperature).accepts(d.unitOutletTemp[m]) &&
            boreholeRule(BhInput::LoadAirTemperature).accepts(d.inletLoadAirTemp[m]) &&
            boreholeRule(BhInput::LoadWaterTemperature).accepts(d.inletLoadWaterTemp[m]);
        if (!sound) fuzz::broken("a temperature outside its rule");
    }
    if (!boreholeRule(BhInput::RowsAcross).accepts(d.patternRows[0]) ||
        !boreholeRule(BhInput::RowsDown).accepts(d.patternRows[1]) || d.numberOfBoreholes < 0)
        fuzz::broken("a pattern outside its rule");
    if (!boreholeRule(BhInput::BoreholeResistance).accepts(d.boreholeResistance))
        fuzz::broken("a resistance outside its rule");
    for (double v : {d.totalLength[0], d.totalLength[1], d.minCondenserCapacity, d.coolingTowerHours})
        if (!std::isfinite(v)) fuzz::broken("a value that is not finite");
    // A save reads back the same, and its file opens again.
    const QStringList saved = boreholeDesignFileLines(d);
    BoreholeDesign back;
    if (!readBoreholeDesignLines(saved, back, fuzz::documentsFolder(), QStringLiteral("Again.cvn")).ok)
        fuzz::broken("a saved design cannot be read back");
    if (boreholeDesignFileLines(back) != saved) fuzz::broken("a saved design reads back otherwise");
    // The loads digest is read by its rule, and a save keeps it (or, for a
    // file older than the digest, writes the digest of the loads it holds).
    if (!d.loadsDigest.isEmpty() && !loadsDigestLineAccepted(QString::fromLatin1(d.loadsDigest)))
        fuzz::broken("a loads digest its rule refuses was read");
    if (back.loadsDigest.size() != 64 || back.loadsDigest != back.loadsDigest.toLower() ||
        (!d.loadsDigest.isEmpty() && back.loadsDigest != d.loadsDigest))
        fuzz::broken("a saved design does not keep its loads digest");
    const QString again = QDir(fuzz::documentsFolder()).filePath(QStringLiteral("Again.cvn"));
    if (!writeBoreholeDesignFile(again, d).ok) fuzz::broken("a design read cannot be saved");
    BoreholeDesign reopened;
    if (!readBoreholeDesignFile(again, reopened, fuzz::documentsFolder()).ok)
        fuzz::broken("a saved design file cannot be opened again");

    bh::DesignDayState state;
    bh::SimulationResults sim;
    const bh::TextSource text = [](int id) { return QString::number(id); };
    for (bool metric : {false, true}) {
        bh::ResultsDisplayContext context;
        context.metric = metric;
        bh::resultsPanelTexts(d, state, sim, context, text);
    }

    // Calculate (design day) with a block of loads.
    linkLoads(d);
    Host host;
    View view;
    const ResultsState stateBefore = d.results.state();
    bh::BoreholeCalculation calc(d, host, view);
    try {
        calc.calculate(0);
    } catch (const VbError& e) {
        fuzz::broken(qPrintable(QStringLiteral("an error escaped Calculate: ") + e.messageText()));
    }
    if (calc.lastRunCompleted()) {
        if (!d.results.isCurrent()) fuzz::broken("a completed run left the results not current");
        for (int m = 0; m < 2; ++m) {
            const double l = d.results.value().totalLength[m];
            if (!std::isfinite(l) || l < 0) fuzz::broken("a completed run shows a length that is no length");
        }
        const QStringList calculated = boreholeDesignFileLines(d);
        BoreholeDesign reread;
        if (!readBoreholeDesignLines(calculated, reread, fuzz::documentsFolder(), QStringLiteral("Again.cvn"))
                 .ok)
            fuzz::broken("a calculated design cannot be read back");
    } else {
        if (host.messages.isEmpty()) fuzz::broken("a run that stopped without a message");
        if (d.results.state() != stateBefore) fuzz::broken("a stopped run changed the state of the results");
    }
    return 0;
}
