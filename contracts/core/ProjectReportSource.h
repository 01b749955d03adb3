#pragma once
// What the project reports read of the design window that prints.
//
// ProjectReportSource: the names the borehole (frmBHDesign), horizontal
// (frmHZDesign) and surface water (frmSWDesign) windows all answer. Every
// text is returned exactly as the window shows it at the moment of printing
// (a box's text, a label's caption, the entry shown in a combo box), in the
// window's current units and display patterns: the reports convert nothing
// they copy. "(i)" members are control arrays: element 0 cooling, 1 heating,
// 2 the row heading with its unit, unless said otherwise.
//
// BoreholeReportSource, HorizontalReportSource, SurfaceWaterReportSource:
// the further names of the borehole, horizontal and surface water windows.
//
// Members that also belong to DesignModule (linkType, MetricCheck,
// timeModeValue, GetGroundTemp, GetTemperaturePenalty, coaxialSourceMode and
// the time-step series) carry the same signature, so a window that
// implements both answers each of them once.

#include "contracts/core/ProjectInformation.h"
#include "contracts/core/WindowKind.h"

#include <QDate>
#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace cvn {

class ZoneReportSource;

class ProjectReportSource {
public:
    virtual ~ProjectReportSource() = default;

    // ---- Window and link ----
    // BoreholeDesign, HorizontalDesign or SurfaceWaterDesign.
    virtual WindowKind kind() const = 0;
    // "frmZoneManage", "frmAvgBlock", or "" when the window is not linked.
    virtual QString linkType() const = 0;
    // The linked loads window (LoadsHome); none when the window is not linked.
    virtual ZoneReportSource* reportLoadsHome() const = 0;
    // 1 when the window shows metric units.
    virtual int MetricCheck() const = 0;
    // The project comments.
    virtual QString comments() const = 0;
    // The warning the window shows over its results ("Design Invalid: ..."),
    // or "" when it shows none; the report prints it too.
    virtual QString designWarning() const { return {}; }
    // The date a report prints in its title: today's.
    virtual QDate reportDate() const { return QDate::currentDate(); }

    // ---- Information page ----
    // The project information as its boxes show it (INProjectNameText,
    // INDesignerNameText, INDateDTPicker, INStartDateDTPicker,
    // INClientNameText, INAddressLine1Text, INAddressLine2Text, INCityText,
    // INStateText, INZipText, INPhoneText, INFaxText, INEmailText).
    virtual ProjectInfo reportProjectInformation() const = 0;

    // ---- Results panel (captions of elements 0, 1 and 2) ----
    virtual QString CATotalLengthLabel(int i) const = 0;
    virtual QString CAUnitInletLabel(int i) const = 0;
    virtual QString CAUnitOutletLabel(int i) const = 0;
    virtual QString CATotalCapacityLabel(int i) const = 0;
    virtual QString CAPeakLoadLabel(int i) const = 0;
    virtual QString CAPeakDemandLabel(int i) const = 0;
    virtual QString CAPumpCOPLabel(int i) const = 0;
    virtual QString CASystemCOPLabel(int i) const = 0;
    virtual QString CAFlowRateLabel(int i) const = 0;

    // ---- Fluid page ----
    virtual QString FLFlowRateText() const = 0;
    virtual QString FLFlowRateUnitsLabel() const = 0;
    virtual QString FLPercentAntifreezeText() const = 0;
    virtual QString FLFluidTypeCombo() const = 0;
    virtual QString FLSpecificHeatText() const = 0;
    virtual QString FLSpecificHeatUnitsLabel() const = 0;
    virtual QString FLFluidDensityText() const = 0;
    virtual QString FLDensityUnitsLabel() const = 0;

    // ---- Soil page ----
    virtual QString SOGroundTempText() const = 0;
    virtual QString SOGroundTempUnitsLabel() const = 0;
    virtual QString SOSoilTypeCombo() const = 0;

    // ---- Pipe size: the borehole window's array (element 0, and 1 for the
    // second pipe of a coaxial bore); the horizontal window's single box
    // answers every index.
    virtual QString PIPipeDiameterCombo(int i) const = 0;

    // ---- Extra power page: element 0 circulation pumps, 2 additional power,
    // 3 cooling-tower pump, 5 cooling-tower fan; the unit captions ("kW").
    virtual QString EKWPumpPowerText(int i) const = 0;
    virtual QString EKWPumpPowerUnitsLabel(int i) const = 0;
};

// A borehole window's time-step series, indexed by step (1 ..
// numberOfTimeSteps; a step past a series' end reads 0).
struct TimeStepSeries {
    std::shared_ptr<const std::vector<int32_t>> time;
    // Power, Q, TBorehole, Tf, ExWT, EWT, MinEWT, MaxEWT.
    std::array<std::shared_ptr<const std::vector<double>>, 8> values;
};

class BoreholeReportSource : public ProjectReportSource {
public:
    // ---- Results page ----
    // 0 Design Day, 1 Monthly, 2 Hourly.
    virtual int16_t timeModeValue() const = 0;
    // The design method as the method box shows it (CATimeModeCbox element 0).
    virtual QString CATimeModeCbox(int i) const = 0;
    // Average annual power row (elements 0, 1 values, 2 heading).
    virtual QString CAEnergyUsageLabel(int i) const = 0;
    // Elements 0, 1, 2; 5 and 6 the caption and value of the total bore count.
    virtual QString CABoreholeNumberLabel(int i) const = 0;
    virtual QString CABoreholeLengthLabel(int i) const = 0;
    virtual QString CASoilTempChangeLabel(int i) const = 0;
    // Hybrid shares of the peak and total loads, "30%" (0 cooling, 1 heating).
    virtual QString CAPercentPeakHybridLabel(int i) const = 0;
    virtual QString CAPercentTotalHybridLabel(int i) const = 0;
    // Cooling tower hours: element 0 the value, 2 the heading.
    virtual QString CACoolingTowerHoursLabel(int i) const = 0;
    // "Length sized for year 1 of 20" of the last Design Day sizing; empty
    // where no year governs (a fixed field, the time-step methods).
    virtual QString governingYearNote() const { return {}; }
    // Undisturbed ground temperature (°F) and the long-term temperature
    // penalty of a mode (°F, a difference) of the last sizing.
    virtual double GetGroundTemp() const = 0;
    virtual double GetTemperaturePenalty(int mode) const = 0;
    // Extremes of the average and the peak entering fluid temperature of the
    // last monthly or hourly simulation: x 0 maximum, 1 minimum; y 0 the
    // temperature (°F), 1 the time step at which it occurs.
    virtual double inletAvgMaxMin(int x, int y) const = 0;
    virtual double inletPkMaxMin(int x, int y) const = 0;
    // Whether an input changed (or a run did not complete) since the results
    // were calculated: they no longer belong to the design's inputs.
    virtual bool resultsStale() const = 0;
    // Whether the design was ever calculated (results current or stale).
    virtual bool hasResults() const { return true; }

    // ---- Soil page ----
    virtual QString SOThermalConductivityText() const = 0;
    virtual QString SOThermalConductivityUnitsLabel() const = 0;
    virtual QString SOThermalDiffusivityText() const = 0;
    virtual QString SOThermalDiffusivityUnitsLabel() const = 0;
    virtual QString SOTimeText(int i) const = 0;
    virtual QString SOTimeUnitsLabel(int i) const = 0;

    // ---- Bore page ----
    // 0 pipe type (such as "SDR 11"), 1 flow type (such as "Turbulent").
    virtual QString PIPipeResistanceCombo(int i) const = 0;
    virtual QString PIPipeResistanceText(int i) const = 0;
    virtual QString PIPipeResistanceUnitsLabel(int i) const = 0;
    // Configuration options 0 single, 1 double, 2 triple U-tube, 3 coaxial.
    virtual bool PIConfigurationOptionValue(int i) const = 0;
    virtual QString PIConfigurationOptionCaption(int i) const = 0;
    // Radial placement options 0 to 2.
    virtual bool PIPlacementOptionValue(int i) const = 0;
    virtual QString PIPlacementOptionCaption(int i) const = 0;
    virtual QString PIBoreholeDiameterText() const = 0;
    virtual QString PIBoreholeDiameterUnitsLabel(int i) const = 0;
    // 0 the bore's grout, 1 the grout inside an energy pile.
    virtual QString PIGroutConductivityText(int i) const = 0;
    virtual QString PIGroutThermalConductivityUnitsLabel(int i) const = 0;
    virtual QString PIThermalResistanceLabel() const = 0;
    virtual QString PIThermalResistanceText() const = 0;
    virtual QString PIThermalResistanceUnitsLabel() const = 0;
    // 0 manual, 1 and 2 the two coaxial probe products.
    virtual int coaxialSourceMode() const = 0;
    // Energy pile: size, external diameter (0) and wall thickness (1), concrete conductivity.
    virtual QString PIPileCombo() const = 0;
    virtual QString PIPileDiameterText(int i) const = 0;
    virtual QString PIPileDiameterUnitsLabel(int i) const = 0;
    virtual QString PICementConductivityText() const = 0;

    // ---- Pattern page ----
    // 0 rows across, 1 rows down.
    virtual QString PAPatternRowsText(int i) const = 0;
    virtual QString PASeparationLabel(int i) const = 0;
    virtual QString PASeparationText(int i) const = 0;
    virtual QString PASeparationUnitsLabel(int i) const = 0;
    virtual QString PABoresPerParallelLoopLabel() const = 0;
    virtual QString PABoresPerParallelLoopText() const = 0;
    // The grid file name box; "No File" (resource 9037) when none is chosen.
    virtual QString PAFileNameText(int i) const = 0;
    // Whether the design lays its bores out from a grid file (or the Grid
    // Builder) rather than from its rows and separation.
    virtual bool gridFileChosen() const = 0;
    // Check boxes: 1 ticked.
    virtual int PAUseExternalFileCheck(int i) const = 0;
    virtual int PAFixedLengthModeCheck() const = 0;
    virtual QString PADepthOfInsulationText() const = 0;
    virtual QString PADepthOfInsulationUnitsLabel() const = 0;

    // ---- Time-step series of the last simulation (steps 1 .. numberOfTimeSteps),
    // in the units the simulation ran in; they fill the field temperature rows.
    virtual int32_t numberOfTimeSteps() const = 0;
    virtual int32_t timeCountIn(int step) const = 0;
    virtual double PowerIn(int step) const = 0;
    virtual double Qin(int step) const = 0;
    virtual double TBoreIn(int step) const = 0;
    virtual double TfIn(int step) const = 0;
    virtual double ExWTIn(int step) const = 0;
    virtual double EWTIn(int step) const = 0;
    virtual double MinEWTIn(int step) const = 0;
    virtual double MaxEWTIn(int step) const = 0;
    // The same series themselves, for a reader that keeps them past the
    // next calculation without a copy of its own; none where the source
    // holds no such series.
    virtual std::optional<TimeStepSeries> sharedTimeSteps() const { return std::nullopt; }
};

// The further names of the horizontal window (frmHZDesign).
class HorizontalReportSource : public ProjectReportSource {
public:
    // Whether a calculation has given results, and whether an input changed
    // since: the results panel then shows no results of the current inputs.
    virtual bool hasResults() const = 0;
    virtual bool resultsStale() const = 0;

    // ---- Results panel (elements 0 cooling, 1 heating, 2 the row heading) ----
    virtual QString CATrenchNumberLabel(int i) const = 0;
    virtual QString CATrenchLengthLabel(int i) const = 0;
    virtual QString CATotalPipeLengthLabel(int i) const = 0;
    virtual QString CAPipeLengthPerTrenchLabel(int i) const = 0;
    // Hybrid shares of the peak and total loads, "25%" (0 cooling, 1 heating).
    virtual QString CAPercentPeakHybridLabel(int i) const = 0;
    virtual QString CAPercentTotalHybridLabel(int i) const = 0;
    // Undisturbed ground temperature (°F) and the long-term temperature
    // penalty of a mode (°F, a difference) of the last sizing; 0 before any.
    virtual double GetGroundTemp() const = 0;
    virtual double GetTemperaturePenalty(int mode) const = 0;

    // ---- Soil page ----
    virtual QString SOThermalConductivityText() const = 0;
    virtual QString SOThermalConductivityUnitsLabel() const = 0;
    virtual QString SOThermalDiffusivityText() const = 0;
    virtual QString SOThermalDiffusivityUnitsLabel() const = 0;
    virtual QString SOAirTempSwingText() const = 0;
    // The soil page's temperature unit ("°F" or "°C").
    virtual QString SOSwingdegCLabel() const = 0;
    // Day of the extreme summer (0) and winter (1) day.
    virtual QString SODayText(int i) const = 0;

    // ---- Pipe page ----
    // 0 pipe type (such as "SDR 11"), 1 flow type (such as "Turbulent").
    virtual QString PIPipeResistanceCombo(int i) const = 0;
    virtual QString PIPipeResistanceText() const = 0;
    virtual QString PIPipeResistanceUnitsLabel() const = 0;

    // ---- Layout page ----
    // 0 trench separation, 1 depth, 2 width (with their units and captions);
    // text element 6 the number of trenches.
    virtual QString PASeparationText(int i) const = 0;
    virtual QString PASeparationUnitsLabel(int i) const = 0;
    virtual QString PASeparationLabel(int i) const = 0;
    // 1 when the fixed area mode is on.
    virtual int PAFixedLengthModeCheck() const = 0;
    // Element 1: the total field area with its unit.
    virtual QString PATotalAreaLabel(int i) const = 0;
    // Pipe configuration options 0 to 4 (one, two, three rows; vertical and
    // horizontal slinky): true on the chosen one.
    virtual bool PAConfigurationOption(int i) const = 0;
    // Element 3: the total number of pipes in a trench.
    virtual QString PAInTrenchConfigurationLabel(int i) const = 0;
    // 0 when the pipe rows are not offset.
    virtual int PAOffsetCheck() const = 0;
    // Slinky: 0 loop pitch, 1 loop diameter; standard: 1 vertical, 2
    // horizontal separation, each enabled only where the arrangement has it.
    virtual QString PAInTrenchConfigurationText(int i) const = 0;
    virtual bool PAInTrenchConfigurationTextEnabled(int i) const = 0;
    virtual QString PAInTrenchConfigurationUnitsLabel(int i) const = 0;
    // Element 0: the prediction time and its unit.
    virtual QString PATimeText(int i) const = 0;
    virtual QString PATimeUnitsLabel(int i) const = 0;
};

// The further names of the surface water window (frmSWDesign).
class SurfaceWaterReportSource : public ProjectReportSource {
public:
    // As HorizontalReportSource.
    virtual bool hasResults() const = 0;
    virtual bool resultsStale() const = 0;

    // ---- Results panel (elements 0 cooling, 1 heating, 2 the row heading) ----
    virtual QString CALoopLengthLabel(int i) const = 0;
    virtual QString CALoopNumberLabel(int i) const = 0;
    virtual QString CAMaxParallelLoopNumberLabel(int i) const = 0;
    virtual QString CAApproachTempLabel(int i) const = 0;
    virtual QString CALoopLossLabel(int i) const = 0;
    virtual QString CAHeaderLossLabel(int i) const = 0;
    virtual QString CATotalLossLabel(int i) const = 0;
    virtual QString CAPrimaryHeaderFlowRateLabel(int i) const = 0;
    virtual QString CABranchHeaderFlowRateLabel(int i) const = 0;
    virtual QString CACircuitFlowRateLabel(int i) const = 0;

    // ---- Fluid page: minimum circuit flow, 0 cooling, 1 heating ----
    virtual QString FLMinFlowText(int i) const = 0;
    virtual QString FLMinFlowUnitsLabel(int i) const = 0;

    // ---- Soil page ----
    virtual QString SOHeaderDepthText() const = 0;
    virtual QString SOHeaderDepthUnitsLabel() const = 0;
    virtual QString SOAirTempSwingText() const = 0;
    virtual QString SOSwingdegCLabel() const = 0;
    // 0 summer, 1 winter.
    virtual QString SODayText(int i) const = 0;
    virtual QString SOCorrectedTempText(int i) const = 0;

    // ---- Piping page ----
    virtual QString PILoopPipeSizeCombo() const = 0;
    virtual bool PISlinkyOptionValue(int i) const = 0;
    virtual QString PISlinkyOptionCaption(int i) const = 0;
    virtual QString PICoilOptionCaption(int i) const = 0;
    virtual QString PIHeadLossFrame() const = 0;
    virtual QString PILoopHeadLossText(int i) const = 0;
    virtual QString PILoopHeadLossUnitsLabel(int i) const = 0;
    virtual QString PIExtraEqvLengthText() const = 0;
    virtual QString PIExtraEqvLengthUnitsLabel() const = 0;
    // 0 primary, 1 branch header.
    virtual QString PIHeaderPipeSizeCombo(int i) const = 0;
    virtual QString PIHeaderNumberText(int i) const = 0;
    // 0 and 2 "In Water:", 1 and 3 "In Soil:".
    virtual QString PIHeaderLengthLabel(int i) const = 0;
    // 0 primary in water, 1 primary in soil, 2 branch in water, 3 branch in soil.
    virtual QString PIHeaderLengthText(int i) const = 0;
    virtual QString PIHeaderLengthUnitsLabel(int i) const = 0;
    // 0 primary, 1 branch.
    virtual QString PIHeaderHeadLossFrame(int i) const = 0;
    // 0 primary cooling, 1 primary heating, 2 branch cooling, 3 branch heating.
    virtual QString PIHeaderHeadLossText(int i) const = 0;
    virtual QString PIHeaderHeadLossUnitsLabel(int i) const = 0;

    // ---- Water page ----
    virtual QString WASurfaceWaterTypeCombo() const = 0;
    virtual QString WASurfaceAreaText() const = 0;
    virtual QString WASurfaceAreaUnitsLabel() const = 0;
    virtual QString WALoopPipeDepthText() const = 0;
    virtual QString WALoopPipeDepthUnitsLabel() const = 0;
    // 0 summer, 1 winter.
    virtual QString WALoopTempText(int i) const = 0;
    virtual QString WALoopTempUnitsLabel(int i) const = 0;
    virtual QString WAHeaderTempText(int i) const = 0;
    virtual QString WAHeaderTempUnitsLabel(int i) const = 0;
};

} // namespace cvn
