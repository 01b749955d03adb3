#pragma once
// What a project report reads alike of the borehole, horizontal and surface
// water windows, written once: the window and its link, the project
// information and comments, the warning shown over the results, whether
// there are results of the current inputs, and the results, fluid, soil and
// extra power controls every kind has. Each kind's report source derives from
// ProjectReportBase<its report interface, its window> and adds what only its
// window shows.
//
// Every text is taken at the moment of printing from the controls the window
// hands over when the source is made (DesignReportControls: a box's text, a
// label's caption, the entry a combo box shows, a frame's title); a control
// the kind does not show ends the report with error 438. The linked loads
// window is handed over as the zone report source of its kind (zone manager
// or average block window).
//
// A report source reads the window it was made for and must not outlive it;
// make one for each report.

#include "contracts/core/DesignModule.h"
#include "contracts/core/ProjectReportSource.h"
#include "designframe/ui/DesignReportControls.h"

#include <QLabel>
#include <QWidget>
#include <memory>
#include <utility>

namespace cvn {

class LoadsModule;
class ZoneReportSource;

namespace designreport {

// The warning label over the results (rangeErrorLbl) while it is shown, else "".
QString shownWarning(const QLabel* warning);

// The linked loads window as a zone report source: the window itself when it
// is one, else the one the installed provider makes for it, kept for as long
// as the same loads window stays linked.
class LoadsHomeReport {
public:
    LoadsHomeReport();
    ~LoadsHomeReport();
    LoadsHomeReport(const LoadsHomeReport&) = delete;
    LoadsHomeReport& operator=(const LoadsHomeReport&) = delete;

    ZoneReportSource* of(LoadsModule* loads) const;

private:
    mutable std::unique_ptr<ZoneReportSource> m_home;
    mutable LoadsModule* m_homeOf = nullptr;
};

} // namespace designreport

// Source: BoreholeReportSource, HorizontalReportSource or
// SurfaceWaterReportSource. Window: the kind's window (a QWidget and a
// DesignModule).
template <class Source, class Window> class ProjectReportBase : public Source {
public:
    ProjectReportBase(Window& window, DesignReportControls controls) : w(window), c(std::move(controls)) {}

    // ---- Window and link ----
    WindowKind kind() const override { return w.kind(); }
    QString linkType() const override { return w.linkType(); }
    ZoneReportSource* reportLoadsHome() const override { return m_loadsHome.of(w.LoadsHome()); }
    int MetricCheck() const override { return w.MetricCheck(); }
    QString comments() const override { return w.projectInformation().comments; }
    QString designWarning() const override { return designreport::shownWarning(w.rangeErrorLbl); }
    ProjectInfo reportProjectInformation() const override { return w.projectInformation(); }

    // ---- Results: a run has left results, and an input changed since ----
    bool hasResults() const override { return w.resultsState() != ResultsState::None; }
    bool resultsStale() const override { return w.resultsState() == ResultsState::Stale; }

    // ---- Results panel ----
    QString CATotalLengthLabel(int i) const override {
        return reportcontrols::textOf(c.CATotalLengthLabel, i);
    }
    QString CAUnitInletLabel(int i) const override { return reportcontrols::textOf(c.CAUnitInletLabel, i); }
    QString CAUnitOutletLabel(int i) const override { return reportcontrols::textOf(c.CAUnitOutletLabel, i); }
    QString CATotalCapacityLabel(int i) const override {
        return reportcontrols::textOf(c.CATotalCapacityLabel, i);
    }
    QString CAPeakLoadLabel(int i) const override { return reportcontrols::textOf(c.CAPeakLoadLabel, i); }
    QString CAPeakDemandLabel(int i) const override { return reportcontrols::textOf(c.CAPeakDemandLabel, i); }
    QString CAPumpCOPLabel(int i) const override { return reportcontrols::textOf(c.CAPumpCOPLabel, i); }
    QString CASystemCOPLabel(int i) const override { return reportcontrols::textOf(c.CASystemCOPLabel, i); }
    QString CAFlowRateLabel(int i) const override { return reportcontrols::textOf(c.CAFlowRateLabel, i); }

    // ---- Fluid page ----
    QString FLFlowRateText() const override { return reportcontrols::textOf(c.FLFlowRateText); }
    QString FLFlowRateUnitsLabel() const override { return reportcontrols::textOf(c.FLFlowRateUnitsLabel); }
    QString FLPercentAntifreezeText() const override {
        return reportcontrols::textOf(c.FLPercentAntifreezeText);
    }
    QString FLFluidTypeCombo() const override { return reportcontrols::textOf(c.FLFluidTypeCombo); }
    QString FLSpecificHeatText() const override { return reportcontrols::textOf(c.FLSpecificHeatText); }
    QString FLSpecificHeatUnitsLabel() const override {
        return reportcontrols::textOf(c.FLSpecificHeatUnitsLabel);
    }
    QString FLFluidDensityText() const override { return reportcontrols::textOf(c.FLFluidDensityText); }
    QString FLDensityUnitsLabel() const override { return reportcontrols::textOf(c.FLDensityUnitsLabel); }

    // ---- Soil page ----
    QString SOGroundTempText() const override { return reportcontrols::textOf(c.SOGroundTempText); }
    QString SOGroundTempUnitsLabel() const override {
        return reportcontrols::textOf(c.SOGroundTempUnitsLabel);
    }
    QString SOSoilTypeCombo() const override { return reportcontrols::textOf(c.SOSoilTypeCombo); }

    // ---- Pipe size (element i of the window's array) ----
    QString PIPipeDiameterCombo(int i) const override {
        return reportcontrols::textOf(c.PIPipeDiameterCombo, i);
    }

    // ---- Extra power page ----
    QString EKWPumpPowerText(int i) const override { return reportcontrols::textOf(c.EKWPumpPowerText, i); }
    QString EKWPumpPowerUnitsLabel(int i) const override {
        return reportcontrols::textOf(c.EKWPumpPowerUnitsLabel, i);
    }

protected:
    Window& w;
    const DesignReportControls c;

private:
    designreport::LoadsHomeReport m_loadsHome;
};

} // namespace cvn
