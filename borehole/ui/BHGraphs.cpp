// The borehole window's time series, its g-function map, its EnergyPlus
// object and its time graphs (the monthly, hourly and by-year charts).

#include "borehole/ui/BHGraphs.h"

#include "borehole/core/BoreholeDesign.h"
#include "borehole/core/EnergyPlusFile.h"
#include "borehole/core/GFunctionMap.h"
#include "borehole/core/TimeGraphs.h"
#include "borehole/ui/BHCalculationSide.h"
#include "borehole/ui/DesignHost.h"
#include "borehole/ui/frmEcGraph3DForm.h"
#include "common/core/Folders.h"
#include "common/core/NumberText.h"
#include "common/core/Resources.h"
#include "common/ui/LinkLights.h"
#include "common/ui/MessageBox.h"
#include "contracts/core/LoadsModule.h"
#include "designframe/core/LinkedPumps.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <optional>
#include <utility>

namespace cvn {

BHGraphs::BHGraphs(BoreholeDesign& design, DesignWindowHost& host, bool ownsHost, QWidget& window,
                   BHCalculationSide* calculation, const Controls& controls, Hooks hooks)
    : m_d(design), m_host(host), m_ownsHost(ownsHost), m_window(window), m_calc(calculation),
      m_controls(controls), m_hooks(std::move(hooks)) {}

frmEcGraph3DForm* BHGraphs::gMapWindow() const {
    return m_gMapWindow.data();
}

// ---- G-function map and EnergyPlus object ---------------------------------------------------

void BHGraphs::GMapButton_Click() {
    // Link lights running forwards and backwards after each bore while the window shows.
    auto animate = [this] {
        if (!m_window.isVisible()) {
            QCoreApplication::processEvents();
            return;
        }
        const int lights[4] = {0, 2, 4, 6};
        bool saved[4];
        for (int i = 0; i < 4; ++i)
            saved[i] = m_hooks.linkLightShown(lights[i]);
        auto step = [this](int light, int ms) {
            for (int l : {0, 2, 4, 6})
                m_hooks.showLinkLight(l, l == light);
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            waitProcessingEvents(ms / 1000.0);
        };
        for (int l : {0, 2, 4, 6})
            step(l, m_lightForwardMs);
        for (int l : {6, 4, 2, 0})
            step(l, m_lightBackMs);
        for (int i = 0; i < 4; ++i)
            m_hooks.showLinkLight(lights[i], saved[i]);
    };
    // The progress bar of the window's status strip follows the bores.
    const GMapInputs inputs = gMapInputsOf(m_d);
    const int bores = std::max(1, int(gMapLayout(inputs).boreCells.size()));
    int done = 0;
    QProgressBar* bar = m_controls.mapProgress;
    if (bar) {
        bar->setRange(0, 100);
        bar->setValue(0);
        bar->setFormat(ProgramText(15013, QStringLiteral("Calculating the g-function map...")) +
                       QStringLiteral(" %p%"));
        bar->show();
    }
    const GMapField map = computeGMapField(inputs, [&] {
        ++done;
        if (bar) bar->setValue(100 * done / bores);
        animate();
    });
    if (bar) {
        bar->hide();
        bar->resetFormat();
    }

    // Every map command opens a map window of its own; each closing clears
    // the main window's single flag and lowers its count.
    m_host.setGraph3DWindowExists(true);
    m_host.addToWindowCounter(1);
    auto* window = new frmEcGraph3DForm;
    window->Form_Load();
    DesignWindowHost* mapHost = &m_host;
    const bool ownHost = m_ownsHost;
    QPointer<QWidget> self(&m_window);
    window->onClosed = [mapHost, ownHost, self] {
        if (ownHost && !self) return; // that host went with its window
        mapHost->setGraph3DWindowExists(false);
        mapHost->addToWindowCounter(-1);
    };
    m_gMapWindow = window;
    m_host.showChildWindow(window);
    if (GMapChart* chart = window->ecGraph3D1())
        GraphGFunction(*chart, 200, 200, map, int16_t(m_d.useExternalGrid != 0 ? 1 : 0));
}

void BHGraphs::GraphGFunction(GMapChart& chart, double width, double height, const GMapField& map,
                              int16_t customGrid) {
    (void)customGrid; // the title follows the window's layout choice
    const GMapSurface s = gMapSurface(map, width, height);
    const QString title =
        gMapTitle(m_d, m_hooks.metric(), [](int id) { return ResourceTextOr(id, QString()); });
    chart.clear();
    chart.setTitle(title, QStringLiteral("font=Arial|bold|9"));
    // The axes say what they hold: the field's two directions and the
    // temperature change scaled from 0 (least) to 1 (most).
    chart.setAxisTitles(ProgramText(15014, QStringLiteral("Across the field")),
                        ProgramText(15015, QStringLiteral("Down the field")),
                        ProgramText(15016, QStringLiteral("Relative temperature change (0 to 1)")), 0x323232);
    const int points = GMapSurface::kGrid - 2; // 132
    std::vector<std::vector<float>> values(size_t(points), std::vector<float>(size_t(points), 0.0f));
    for (int i = 0; i < points; ++i)
        for (int j = 0; j < points; ++j)
            values[size_t(i)][size_t(j)] = s.at(i + 1, j + 1);
    chart.setSurface(points, -s.w3, s.w3, points, -s.h3, s.h3, values);
    chart.redraw();
}

void BHGraphs::IDFout() {
    if (m_chartingByYear) return; // the yearly runs of the by-year graph are no result of the design
    if (writeEnergyPlusFile(groundHeatExchangerFilePath(documentsPath()), m_d))
        m_host.setCommandEnabled(HostCommand::FileExportIDF, true);
}

// ---- Time graphs ------------------------------------------------------------------------------

void BHGraphs::updateGraphCommandsEnabled() {
    const bool charts = chartOpener() != nullptr;
    for (const auto* commands : {&m_controls.newGraph, &m_controls.graph, &m_controls.ecGraph})
        for (QPushButton* b : *commands)
            if (b) b->setEnabled(charts);
}

void BHGraphs::openResultsChart(ResultsGraphKind kind) {
    if (ChartOpener* charts = chartOpener())
        charts->openResultsGraph(kind, m_hooks.caption(), m_d.resultDataFileName);
}

void BHGraphs::CATimeNewGraphCommand_Click(int index) {
    switch (m_d.timeModeValue) {
    case 0:
        GraphTemperaturesByYear();
        break;
    case 1:
        CATimeGraphCommand_Click(index);
        break;
    case 2:
        CATimeEcGraphCommand_Click(index);
        break;
    default:
        break;
    }
}

void BHGraphs::CATimeGraphCommand_Click(int) {
    try {
        if (m_calc) m_calc->CATimeDataCommand_Click(0);
    } catch (const std::exception&) {
        // the simulation reports its own failures; the chart opens on what the window holds
    }
    const std::optional<int32_t> steps = monthlyGraphStepCount(m_d.numberOfYears);
    if (!steps) {
        MsgBox(&m_window, ResourceTextOr(9069, QStringLiteral("Please recalculate time data.")), vbOKOnly);
        return;
    }
    m_d.numberOfTimeSteps = *steps;
    m_d.graphType = 1;
    openResultsChart(ResultsGraphKind::Monthly);
}

void BHGraphs::CATimeEcGraphCommand_Click(int) {
    m_d.graphType = 0;
    openResultsChart(ResultsGraphKind::Hourly);
}

void BHGraphs::GraphTemperaturesByYear() {
    if (!m_calc) return;
    const double savedYears = m_d.numberOfYears;
    const int n = byYearWholeYears(savedYears);
    if (n < 1) return; // no year 1 to chart: the window stays as it was
    // Per year: the swing and mean of the inlet temperatures, and of the
    // units' power (kW, cooling and heating), each as that year's run found it.
    std::vector<double> S(size_t(n) + 1), M(size_t(n) + 1), powerS(size_t(n) + 1), powerM(size_t(n) + 1);
    m_controls.yearProgress->show();
    // The yearly runs chart the field; they are no result of the design,
    // which is back as it was after them (inputs, working values and
    // results), with the yearly curve the chart shows.
    const BoreholeDesign before = m_d;
    const auto putBack = [&] {
        const bool settingUnits = m_d.settingUnits;
        m_d = before;
        m_d.settingUnits = settingUnits;
    };
    // The runs hand their inlet temperatures to the loads window; a stopped
    // run gives it back its own.
    std::optional<BoreholeDesign::PerMode> loadsInlet;
    if (LoadsModule* lw = m_hooks.linkedLoads())
        loadsInlet = BoreholeDesign::PerMode{lw->inletTemp(0), lw->inletTemp(1)};
    const int N = 12 * n;
    // The yearly runs tell what lay outside the heat pumps' ratings once,
    // when the design's own inputs are back (nothing it told already).
    m_hooks.holdNotices(true);
    struct Release {
        const Hooks& hooks;
        ~Release() { hooks.releaseNotices(); }
    } release{m_hooks};
    // The yearly runs can be cancelled between two years with the Cancel button.
    m_byYearCancelled = false;
    m_chartingByYear = true;
    m_controls.cancel->show();
    auto stop = [&] {
        // A refused, failed or cancelled run: the window gets its own inputs
        // back and no chart opens.
        m_controls.cancel->hide();
        putBack();
        m_chartingByYear = false;
        m_d.settingUnits = false;
        if (LoadsModule* lw = m_hooks.linkedLoads(); lw && loadsInlet) {
            lw->setInletTemp(0, (*loadsInlet)[0]);
            lw->setInletTemp(1, (*loadsInlet)[1]);
            updateLinkedPumps(*lw);
        }
        m_hooks.resetProgressLabel();
        m_calc->ShowResults();
    };
    try {
        m_d.fixedLengthMode = true;
        for (int i = 1; i <= n; ++i) {
            m_d.inletTemp = {85.0, 40.0};
            m_d.numberOfYears = i;
            m_calc->CACalculateCommand_Click(0);
            QCoreApplication::processEvents(); // lets the Cancel button in
            if (!m_calc->lastCalculationCompleted() || m_byYearCancelled) {
                stop();
                return;
            }
            m_controls.yearProgress->setFixedWidth((2055 - int(Int(i * 2055.0 / n))) / 15); // twips to pixels
            const double c = m_d.inletTemp[0], h = m_d.inletTemp[1];
            S[size_t(i)] = c - h;
            M[size_t(i)] = (c + h) / 2;
            const double pc = m_d.heatPumpPower[0], ph = m_d.heatPumpPower[1];
            powerS[size_t(i)] = pc - ph;
            powerM[size_t(i)] = (pc + ph) / 2;
        }
        m_controls.cancel->hide();
        m_chartingByYear = false;
        S[0] = S[1];
        M[0] = M[1];
        powerS[0] = powerS[1];
        powerM[0] = powerM[1];
        m_hooks.resetProgressLabel();
        putBack();
        // The loads window gets the design's own inlet temperatures back.
        if (LoadsModule* lw = m_hooks.linkedLoads()) {
            lw->setInletTemp(0, m_d.inletTemp[0]);
            lw->setInletTemp(1, m_d.inletTemp[1]);
            updateLinkedPumps(*lw);
            m_d.settingUnits = true;
            m_hooks.transferLoadsIn();
            m_d.settingUnits = false;
        }
        // A sized field works its own sizing out again.
        if (!m_d.fixedLengthMode) m_calc->CACalculateCommand_Click(0);
    } catch (const std::exception&) {
        stop();
        return;
    }

    const std::vector<double> ewt = byYearEnteringWaterCurve(S, M, m_hooks.metric());
    for (auto* s : {&m_d.Qin, &m_d.TBoreIn, &m_d.TfIn, &m_d.ExWTIn, &m_d.MinEWTIn, &m_d.MaxEWTIn})
        s->assign(size_t(N) + 1, 0.0);
    m_d.EWTIn = ewt;
    // The units' power follows the same yearly wave between the cooling and
    // heating power the runs found (kW in both unit systems): the cooling
    // power where the curve is at its cooling inlet, the heating power at
    // its heating inlet.
    m_d.PowerIn = byYearEnteringWaterCurve(powerS, powerM, false);
    m_d.numberOfTimeSteps = N;
    // The open results graphs show the yearly curve now.
    designChanged();

    m_d.graphType = 1;
    openResultsChart(ResultsGraphKind::ByYear);
    // Its sizing again once the chart has its curve: no series steps stay behind.
    if (!m_d.fixedLengthMode) m_calc->CACalculateCommand_Click(0);

    m_hooks.showFluidUnits();
    m_calc->ShowResults();
    QCoreApplication::processEvents();
}

} // namespace cvn
