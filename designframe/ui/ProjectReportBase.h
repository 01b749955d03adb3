#pragma once
// What a project report reads alike of the borehole, horizontal and surface
// water windows, written once: the window and its link, the project
// information and comments, the warning shown over the results, whether
// there are results of the current inputs, and the results, fluid, soil and
// extra power controls every kind has. Each kind's report source derives from
// ProjectReportBase<its report interface, its window> and adds what only its
// window shows.
//
// Every text is taken from the window's controls by their names at the
// moment of printing (a box's text, a label's caption, the entry a combo box
// shows, a frame's title). A control the window does not have ends the
// report with error 438. The linked loads window is handed over as the zone
// report source of its kind (zone manager or average block window).
//
// A report source reads the window it was made for and must not outlive it;
// make one for each report.

#include "common/ui/WindowControlText.h"
#include "contracts/core/DesignModule.h"
#include "contracts/core/ProjectReportSource.h"

#include <QWidget>
#include <memory>

namespace cvn {

class LoadsModule;
class ZoneReportSource;

namespace designreport {

// The warning label over the results (rangeErrorLbl) while it is shown, else "".
QString shownWarning(const QWidget& window);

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
    explicit ProjectReportBase(Window& window) : w(window) {}

    // ---- Window and link ----
    WindowKind kind() const override { return w.kind(); }
    QString linkType() const override { return w.linkType(); }
    ZoneReportSource* reportLoadsHome() const override { return m_loadsHome.of(w.LoadsHome()); }
    int MetricCheck() const override { return w.MetricCheck(); }
    QString comments() const override { return w.projectInformation().comments; }
    QString designWarning() const override { return designreport::shownWarning(w); }
    ProjectInfo reportProjectInformation() const override { return w.projectInformation(); }

    // ---- Results: a run has left results, and an input changed since ----
    bool hasResults() const override { return w.resultsState() != ResultsState::None; }
    bool resultsStale() const override { return w.resultsState() == ResultsState::Stale; }

    // ---- Results panel ----
    QString CATotalLengthLabel(int i) const override { return t("CATotalLengthLabel", i); }
    QString CAUnitInletLabel(int i) const override { return t("CAUnitInletLabel", i); }
    QString CAUnitOutletLabel(int i) const override { return t("CAUnitOutletLabel", i); }
    QString CATotalCapacityLabel(int i) const override { return t("CATotalCapacityLabel", i); }
    QString CAPeakLoadLabel(int i) const override { return t("CAPeakLoadLabel", i); }
    QString CAPeakDemandLabel(int i) const override { return t("CAPeakDemandLabel", i); }
    QString CAPumpCOPLabel(int i) const override { return t("CAPumpCOPLabel", i); }
    QString CASystemCOPLabel(int i) const override { return t("CASystemCOPLabel", i); }
    QString CAFlowRateLabel(int i) const override { return t("CAFlowRateLabel", i); }

    // ---- Fluid page ----
    QString FLFlowRateText() const override { return t("FLFlowRateText"); }
    QString FLFlowRateUnitsLabel() const override { return t("FLFlowRateUnitsLabel"); }
    QString FLPercentAntifreezeText() const override { return t("FLPercentAntifreezeText"); }
    QString FLFluidTypeCombo() const override { return t("FLFluidTypeCombo"); }
    QString FLSpecificHeatText() const override { return t("FLSpecificHeatText"); }
    QString FLSpecificHeatUnitsLabel() const override { return t("FLSpecificHeatUnitsLabel"); }
    QString FLFluidDensityText() const override { return t("FLFluidDensityText"); }
    QString FLDensityUnitsLabel() const override { return t("FLDensityUnitsLabel"); }

    // ---- Soil page ----
    QString SOGroundTempText() const override { return t("SOGroundTempText"); }
    QString SOGroundTempUnitsLabel() const override { return t("SOGroundTempUnitsLabel"); }
    QString SOSoilTypeCombo() const override { return t("SOSoilTypeCombo"); }

    // ---- Pipe size (element i of the window's array) ----
    QString PIPipeDiameterCombo(int i) const override { return t("PIPipeDiameterCombo", i); }

    // ---- Extra power page ----
    QString EKWPumpPowerText(int i) const override { return t("EKWPumpPowerText", i); }
    QString EKWPumpPowerUnitsLabel(int i) const override { return t("EKWPumpPowerUnitsLabel", i); }

protected:
    // The text of the window's control "name" (element index of an array).
    QString t(const char* name, int index = -1) const {
        return reporttext::text(w, QString::fromLatin1(name), index);
    }
    // A check box's or option button's value: 1 ticked, 0 not.
    int checked(const char* name, int index = -1) const {
        return reporttext::checkValue(w, QString::fromLatin1(name), index);
    }
    // Whether the window has the control at all.
    bool has(const char* name, int index = -1) const {
        return reporttext::findControl(w, QString::fromLatin1(name), index) != nullptr;
    }

    Window& w;

private:
    designreport::LoadsHomeReport m_loadsHome;
};

} // namespace cvn
